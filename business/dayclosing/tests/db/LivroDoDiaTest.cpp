#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "BOLmc.h"
#include "Erro.h"

#include <functional>

namespace {

class LivroDoDiaTest : public DiaDoLivroDeTeste {
protected:
    bool incluir(QString& texto, int d = 31)
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(d);
        return fechamento.IncluirLmc(false, texto);
    }
    bool excluir(QString& texto, int d = 31)
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(d);
        return fechamento.ExcluirLmc(texto);
    }
    VOLMC pagina(int32_t empresa = 1, int d = 31)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = empresa;
        lmc.ObVO().Cd_Produto = 10;
        lmc.ObVO().Dt_Lmc = dia(d);
        lmc.Consultar(false);
        return lmc.ObVO();
    }
    double pendente(int32_t empresa = 1, int sistemaDeTubulacao = 1)
    {
        return numero(QStringLiteral("SELECT Qt_Diferenca AS v FROM SisTubulacao WHERE Cd_PessoaUsuaria = %1 "
                                     "AND Cd_SisTubulacao = %2")
                          .arg(empresa)
                          .arg(sistemaDeTubulacao));
    }
    // "kind:quantity" of the company's fuel-book entries of 31/03.
    QStringList lancamentosDoLivro(int32_t empresa = 1)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COALESCE(Nm_Doc, '') AS Nm_Doc, No_Tipo, Qt_Unidade, COALESCE(Cd_SisTubulacao, 0) AS Cd_SisTubulacao FROM Cardex WHERE Cd_PessoaUsuaria = %1 "
                               "AND No_Tipo IN (11, 14, 21, 24) ORDER BY Cd_LancamentoCardex")
                    .arg(empresa),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas << QStringLiteral("%1 %2 %3 %4")
                          .arg(rs.valor(QStringLiteral("Nm_Doc")).paraString())
                          .arg(rs.valor(QStringLiteral("No_Tipo")).paraLong())
                          .arg(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong());
        return linhas;
    }
    QStringList estoques(int32_t empresa = 1)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Dt_Estoque, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, "
                               "Fl_CalcFecDiario FROM EstoqueSisTubulacao WHERE Cd_PessoaUsuaria = %1 ORDER BY Dt_Estoque")
                    .arg(empresa),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas << QStringLiteral("%1 %2+%3+%4-%5-%6=%7 %8")
                          .arg(rs.valor(QStringLiteral("Dt_Estoque")).paraData().date().toString(QStringLiteral("dd/MM")))
                          .arg(rs.valor(QStringLiteral("Qt_EstoqueAnt")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Entradas")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Sobras")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Saidas")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Perdas")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Estoque")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Fl_CalcFecDiario")).paraBoolean() ? 1 : 0);
        return linhas;
    }
};

TEST_F(LivroDoDiaTest, ODiaTrabalhadoGeraAPaginaOLancamentoEOsEstoques)
{
    QString texto;
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    EXPECT_EQ(texto, QString());

    const VOLMC p = pagina();
    EXPECT_EQ(p.No_Pagina, 41);
    EXPECT_EQ(p.Nm_EstAbeTanq1, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.Qt_EstAbeTanq1, 6200);
    EXPECT_DOUBLE_EQ(p.Qt_TotEstAbertura, 6200);
    EXPECT_EQ(p.No_NF1, 4567);
    EXPECT_EQ(p.No_TanqDes1, 1);
    EXPECT_DOUBLE_EQ(p.Qt_VolumeRec1, 5000);
    EXPECT_DOUBLE_EQ(p.Qt_TotVolumeRec, 5000);
    EXPECT_DOUBLE_EQ(p.Qt_VolumeDisp, 11200);
    const struct {
        int bico;
        double abertura, fechamento, afericoes, venda;
    } bicos[] = {{1, 10000, 10500, 0, 500}, {2, 20000, 20420, 20, 400}, {3, 30000, 30300, 0, 300}};
    const double encAbe[] = {p.No_EncAbe1, p.No_EncAbe2, p.No_EncAbe3};
    const double encFec[] = {p.No_EncFec1, p.No_EncFec2, p.No_EncFec3};
    const double afericoes[] = {p.Qt_Afericoes1, p.Qt_Afericoes2, p.Qt_Afericoes3};
    const double vendas[] = {p.Qt_Venda1, p.Qt_Venda2, p.Qt_Venda3};
    const int numeros[] = {p.No_Bico1, p.No_Bico2, p.No_Bico3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(numeros[i], bicos[i].bico);
        EXPECT_DOUBLE_EQ(encAbe[i], bicos[i].abertura);
        EXPECT_DOUBLE_EQ(encFec[i], bicos[i].fechamento);
        EXPECT_DOUBLE_EQ(afericoes[i], bicos[i].afericoes);
        EXPECT_DOUBLE_EQ(vendas[i], bicos[i].venda);
    }
    EXPECT_EQ(p.No_Tanque1, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.Qt_VendaDia, 1200);
    EXPECT_DOUBLE_EQ(p.Qt_EstoqueEscritural, 10000);
    EXPECT_EQ(p.Ds_Precos, QStringLiteral("(5,899)"));
    EXPECT_NEAR(p.Vl_VendasDia, 7196.78, 1e-6);
    EXPECT_NEAR(p.Vl_VendasAcuMes, 7196.78, 1e-6);
    EXPECT_EQ(p.Nm_EstFecTanq1, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.Qt_EstFecTanq1, 10052);
    EXPECT_DOUBLE_EQ(p.Qt_TotEstFechamento, 10052);
    EXPECT_DOUBLE_EQ(p.Qt_EstoqueFechamento, 10052);
    EXPECT_DOUBLE_EQ(p.Qt_PerdasSobras, 52);

    EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
    EXPECT_DOUBLE_EQ(pendente(), 148);
    EXPECT_EQ(estoques(), (QStringList{QStringLiteral("30/03 0+0+0-0-0=6200 0"),
                                       QStringLiteral("31/03 6200+5000+52-1200-0=10052 1"),
                                       QStringLiteral("01/04 10052+0+0-0-0=10052 0"),
                                       QStringLiteral("02/04 10052+0+0-0-0=10052 0")}));
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), 10052);
}

// Generated twice, withdrawn, refused on a closed day, and another
// company's book left alone throughout.
TEST_F(LivroDoDiaTest, GerarDuasVezesExcluirEDiaFechadoNaoTocamOutraEmpresa)
{
    empresa(2);
    combustivel(2, 10, QStringLiteral("GASOLINA DA OUTRA"));
    sistemaDeTubulacao(2, 1, 10, 70);
    tanque(2, 1, 1, 10, 1, 15000);
    paginaAnterior(2, 10, 7, 3000, {});
    estoqueAnterior(2, 1, 10, 3000);
    cardex(2, 10, 11, 9, 0);
    const QStringList daOutra = lancamentosDoLivro(2);
    const auto outraIntacta = [&] {
        EXPECT_EQ(lancamentosDoLivro(2), daOutra);
        EXPECT_DOUBLE_EQ(pendente(2), 70);
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Cd_PessoaUsuaria = 2")), 1);
        EXPECT_EQ(estoques(2), QStringList{QStringLiteral("30/03 0+0+0-0-0=3000 0")});
    };

    QString texto;
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Cd_PessoaUsuaria = 1 AND Dt_Lmc = %1").arg(sql(31))), 1);
    EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
    EXPECT_DOUBLE_EQ(pendente(), 148);
    outraIntacta();

    ASSERT_TRUE(excluir(texto)) << texto.toStdString();
    EXPECT_EQ(texto, QString());
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Cd_PessoaUsuaria = 1 AND Dt_Lmc = %1").arg(sql(31))), 0);
    EXPECT_EQ(lancamentosDoLivro(), QStringList());
    EXPECT_DOUBLE_EQ(pendente(), 200);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND No_Tipo IN (10, 20)")), 8);
    outraIntacta();

    ASSERT_TRUE(incluir(texto));
    const double paginas = numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc"));
    for (const bool gerando : {true, false}) {
        SCOPED_TRACE(gerando ? "gerar" : "excluir");
        QString fechado = QStringLiteral("antes");
        EXPECT_FALSE(gerando ? incluir(fechado, 30) : excluir(fechado, 30));
        EXPECT_FALSE(gerando ? incluir(fechado, 30) : excluir(fechado, 30));
        EXPECT_EQ(fechado, QStringLiteral("antes\r\n") + BOLmc::textoDiaFechado());
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc")), paginas);
        EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
        EXPECT_DOUBLE_EQ(pendente(), 148);
    }
    outraIntacta();
}

// The closing columns, the booking and the pending difference left, each
// from the worked day changed in one point.
struct CasoDeFechamento {
    const char* caso;
    std::function<void(DiaDoLivroDeTeste&)> mudar;
    QStringList colunas;
    QStringList lancamentos;
    double pendenteDoSistema1;
};

const CasoDeFechamento casosDeFechamento[] = {
        {"sobra pendente", [](DiaDoLivroDeTeste&) {}, {"1=10052"}, {"SOBRA 11 52 1"}, 148},
        {"perda pendente",
         [](DiaDoLivroDeTeste& t) { t.executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = -30")); },
         {"1=9975"}, {"PERDA 21 25 1"}, -5},
        {"nada pendente", [](DiaDoLivroDeTeste& t) { t.executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = 0")); },
         {"1=9975"}, {"PERDA 21 25 1"}, 25},
        {"dois tanques de 10.000 sob 15.000",
         [](DiaDoLivroDeTeste& t) {
             t.executar(QStringLiteral("UPDATE Tanque SET Qt_Capacidade = 10000"));
             t.tanque(1, 2, 1, 10, 2, 10000);
             t.executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                                       "(2, 1, 4000), (2, 2, 5070), (2, 3, 5085), (2, 4, 9990)"));
             t.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = 11200"));
         },
         {"1-2=15060"}, {"SOBRA 11 60 1"}, 140},
        {"estoque escritural negativo",
         [](DiaDoLivroDeTeste& t) { t.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = -3840")); },
         {"1=0"}, {"SOBRA 11 40 1"}, 160},
        {"tanque sem medidas conta o alvo",
         [](DiaDoLivroDeTeste& t) { t.executar(QStringLiteral("UPDATE Tanque SET Tp_MedidaTanque = 9")); },
         {"1=10060"}, {"SOBRA 11 60 1"}, 140},
        {"tres sistemas nas colunas 1 a 3",
         [](DiaDoLivroDeTeste& t) {
             for (int codigo : {3, 2}) {
                 t.sistemaDeTubulacao(1, codigo, 10, 0);
                 t.tanque(1, codigo, codigo, 10, 1, 15000);
                 t.estoqueAnterior(1, codigo, 10, 1000 * codigo + 0.4);
             }
         },
         {"1=10052", "2=1000", "3=1000"}, {"SOBRA 11 52 1", "PERDA 21 1000.4 2", "PERDA 21 2000.4 3"}, 148},
};

class EstoqueDeFechamentoTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeFechamento> {};

TEST_P(EstoqueDeFechamentoTest, ColunasLancamentoEPendente)
{
    const CasoDeFechamento& c = GetParam();
    {
        SCOPED_TRACE(c.caso);
        c.mudar(*this);
        QString texto;
        incluir(texto);
        const VOLMC p = pagina();
        QStringList colunas;
        const QString nomes[] = {p.Nm_EstFecTanq1, p.Nm_EstFecTanq2, p.Nm_EstFecTanq3};
        const double valores[] = {p.Qt_EstFecTanq1, p.Qt_EstFecTanq2, p.Qt_EstFecTanq3};
        for (int i = 0; i < 3; ++i)
            if (!nomes[i].isEmpty())
                colunas << nomes[i] + QStringLiteral("=") + QString::number(valores[i], 'g', 10);
        EXPECT_EQ(colunas, c.colunas);
        EXPECT_DOUBLE_EQ(p.Qt_TotEstFechamento, p.Qt_EstFecTanq1 + p.Qt_EstFecTanq2 + p.Qt_EstFecTanq3);
        EXPECT_DOUBLE_EQ(p.Qt_PerdasSobras, p.Qt_TotEstFechamento - p.Qt_EstoqueEscritural);
        EXPECT_EQ(lancamentosDoLivro(), c.lancamentos);
        EXPECT_DOUBLE_EQ(pendente(), c.pendenteDoSistema1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EstoqueDeFechamentoTest, testing::ValuesIn(casosDeFechamento),
                         [](const testing::TestParamInfo<CasoDeFechamento>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
