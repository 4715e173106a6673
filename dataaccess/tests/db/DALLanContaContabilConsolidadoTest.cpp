#include "BancoComCatalogo.h"

#include "DALLanContaContabilConsolidado.h"

namespace {

using teste::erroDe;

class DALLanContaContabilConsolidadoTest : public BancoComDAL<DALLanContaContabilConsolidado> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        for (const int empresa : {1, 2})
            for (const int conta : {310, 311})
                executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (%1, %2)")
                             .arg(empresa)
                             .arg(conta));
    }

    void resultado(int empresa, int conta, int ano, int mes)
    {
        executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano,"
                                " No_Mes, Vl_Resultado) VALUES (%1, %2, %3, %4, 1)")
                     .arg(empresa)
                     .arg(conta)
                     .arg(ano)
                     .arg(mes));
    }

    QStringList restantes()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM LanContaContabilConsolidado"), &sistema.ConnectionDb());
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1/%2/%3/%4")
                     .arg(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong())
                     .arg(rs.valor(QStringLiteral("Cd_ContaContabil")).paraLong())
                     .arg(rs.valor(QStringLiteral("No_Ano")).paraLong())
                     .arg(rs.valor(QStringLiteral("No_Mes")).paraLong());
        r.sort();
        return r;
    }
};

TEST_F(DALLanContaContabilConsolidadoTest, InstrucaoComOsValoresEmTresCasas)
{
    VOLanContaContabilConsolidado& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaContabil = 310;
    vo.No_Ano = 2008;
    vo.No_Mes = 5;
    vo.Vl_Resultado = Currency::deDouble(1234.5);
    QString zeros;
    for (int i = 0; i < 12; ++i) zeros += QStringLiteral(",0.000");
    EXPECT_EQ(dal.instrucaoInsert(),
              QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria,Cd_ContaContabil,No_Ano,No_Mes,"
                             "Vl_Resultado,Vl_Resultado01,Vl_Resultado02,Vl_Resultado03,Vl_Resultado04,Vl_Resultado05,"
                             "Vl_Resultado06,Vl_Resultado07,Vl_Resultado08,Vl_Resultado09,Vl_Resultado10,"
                             "Vl_Resultado11,Vl_Resultado12)Values (1,310,2008,5,1234.500")
                  + zeros + QLatin1Char(')'));

    const struct {
        double valor;
        const char* escrito;
    } valores[] = {{-12.34, "-12.340"}, {10.1234, "10.123"}, {0, "0.000"}};
    for (const auto& v : valores) {
        vo.Vl_Resultado12 = Currency::deDouble(v.valor);
        EXPECT_TRUE(dal.instrucaoInsert().endsWith(QStringLiteral(",%1)").arg(QLatin1String(v.escrito))))
            << dal.instrucaoInsert().toStdString();
    }
    vo.Cd_PessoaUsuaria = 0;
    EXPECT_TRUE(dal.instrucaoInsert().contains(QLatin1String("Values (0,310,2008,5,"))) << "a zero company stays 0";
}

TEST_F(DALLanContaContabilConsolidadoTest, IncluirGravaPelaInstrucao)
{
    VOLanContaContabilConsolidado& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 2;
    vo.Cd_ContaContabil = 311;
    vo.No_Ano = 2008;
    vo.No_Mes = 5;
    vo.Vl_Resultado = Currency::deDouble(10.1234);
    vo.Vl_Resultado03 = Currency::deDouble(-7);
    sistema.LockType = 0;  // no record set is opened
    dal.Incluir();
    EXPECT_EQ(restantes(), QStringList{"2/311/2008/5"});
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Resultado FROM LanContaContabilConsolidado"), QStringLiteral("Vl_Resultado"))
                  .paraCurrency(),
              Currency::deDouble(10.123));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Resultado03 FROM LanContaContabilConsolidado"),
                  QStringLiteral("Vl_Resultado03"))
                  .paraCurrency(),
              Currency::deDouble(-7));
    const Erro e = erroDe([&] { dal.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALLanContaContabilConsolidado.Incluir"))) << e.fonte().toStdString();
}

// Only the month of the system record's company goes, whatever the record names.
TEST_F(DALLanContaContabilConsolidadoTest, ExcluirTodosMesAnoSoDaEmpresaDoSistema)
{
    for (const int empresa : {1, 2})
        for (const int conta : {310, 311}) {
            resultado(empresa, conta, 2008, 5);
            resultado(empresa, conta, 2008, 6);
            resultado(empresa, conta, 2007, 5);
        }
    dal.ObVO().Cd_PessoaUsuaria = 2;
    dal.ObVO().Cd_ContaContabil = 311;
    sistema.Cd_PessoaUsuaria = 1;
    dal.ExcluirTodosMesAno(2008, 5);
    EXPECT_EQ(restantes(), (QStringList{"1/310/2007/5", "1/310/2008/6", "1/311/2007/5", "1/311/2008/6", "2/310/2007/5",
                                        "2/310/2008/5", "2/310/2008/6", "2/311/2007/5", "2/311/2008/5", "2/311/2008/6"}));
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 2);
    EXPECT_EQ(dal.ObVO().Cd_ContaContabil, 311);

    sistema.Cd_PessoaUsuaria = 2;
    dal.ExcluirTodosMesAno(2007, 5);
    EXPECT_EQ(restantes().size(), 8);
    dal.ExcluirTodosMesAno(2001, 1);  // a month without rows
    EXPECT_EQ(restantes().size(), 8);
}

TEST_F(DALLanContaContabilConsolidadoTest, ExcluirTodosMesAnoSemAnoOuMesRecusa)
{
    resultado(1, 310, 2008, 5);
    for (const auto& [ano, mes] : {std::pair{0, 5}, std::pair{2008, 0}}) {
        SCOPED_TRACE(ano);
        dal.ObVO().Cd_ContaContabil = 310;
        sistema.FecharConexao(QStringLiteral("Teste"));  // a statement would fail otherwise
        const Erro e = erroDe([&] { dal.ExcluirTodosMesAno(ano, mes); });
        sistema.AbrirConexao(QStringLiteral("Teste"));
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALLanContaContabilConsolidado.ExcluirTodosMesAno,  -> "
                                            "DALLanContaContabilConsolidado.ExcluirTodosMesAno"));
        EXPECT_EQ(dal.ObVO().Cd_ContaContabil, 0) << "the record is reset";
    }
    EXPECT_EQ(restantes().size(), 1);
}

}  // namespace
