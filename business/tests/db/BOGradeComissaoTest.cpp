/*
 * Checks how commission rates, keyed by company, customer group, product group and function, are
 * validated, saved and listed through BOGradeComissao. The fixture stores the rows those codes
 * refer to, and each test fills the one object the fixture holds, calls it, then reads the table
 * back with SQL of its own. That way a wrong write cannot be hidden by the object's own reading.
 * The object takes the user company from the system it is given, so that link is made before any
 * test body runs.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOGradeComissao.h"

namespace {

using teste::erroDe;

class BOGradeComissaoTest : public BancoDoNegocio {
protected:
    // Company 1 is the user company here. Company 2 exists so that the listing test can store
    // rates of another company. Each kind of group gets two rows whose name order is the reverse
    // of their code order, which lets a test tell the two sortings apart.
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        grade.setObBOSistema(&sistema);
        for (const char* sql : {"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
                                "INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (5, 'VAREJO')",
                                "INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (6, 'FROTA')",
                                "INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (7, 'LUBRIFICANTE')",
                                "INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (8, 'ADITIVO')",
                                "INSERT INTO Funcao (Cd_Funcao, Nm_Funcao) VALUES (3, 'FRENTISTA')"})
            executar(QString::fromUtf8(sql));
    }
    // Refills the object's own record in place and returns a reference to it. Default() comes
    // first so that nothing left by an earlier save or case leaks into the next one; a value set
    // before this call is lost.
    VOGradeComissao& linha(int32_t empresa, int32_t grupoCliente, int32_t grupoProduto, int32_t funcao,
                           const char* taxa = "2.5")
    {
        VOGradeComissao& vo = grade.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_GrupoCliente = grupoCliente;
        vo.Cd_GrupoProduto = grupoProduto;
        vo.Cd_Funcao = funcao;
        vo.Tx_Comissao = Currency::deTextoSql(QLatin1String(taxa));
        return vo;
    }
    // Gives one text per stored row, such as "1/5/7/3 4.25" for company 1, customer group 5,
    // product group 7, function 3 and rate 4.25. The sorting leaves the function out, so rows that
    // differ only in it would come in no fixed order.
    QStringList gravadas()
    {
        return linhas(QStringLiteral("SELECT * FROM GradeComissao ORDER BY Cd_PessoaUsuaria, Cd_GrupoCliente, "
                                     "Cd_GrupoProduto"),
                      [](db::Recordset& rs) {
                          return QStringLiteral("%1/%2/%3/%4 %5")
                              .arg(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong())
                              .arg(rs.valor(QStringLiteral("Cd_GrupoCliente")).paraLong())
                              .arg(rs.valor(QStringLiteral("Cd_GrupoProduto")).paraLong())
                              .arg(rs.valor(QStringLiteral("Cd_Funcao")).paraLong())
                              .arg(rs.valor(QStringLiteral("Tx_Comissao")).paraCurrency().paraTextoSql());
                      });
    }

    BOGradeComissao grade;
};

// The company is required in every edit type but an insert, before the
// three codes.
TEST_F(BOGradeComissaoTest, RegrasPorTipoDeEdicao)
{
    // The texts start at the parenthesis because the number before it depends on the position: the
    // customer group is 01 when it fails first and 02 when the company fails before it.
    const QString semEmpresa = QStringLiteral(") É obrigatório informar o código da Cliente usuária");
    const QStringList semCodigos{QStringLiteral(") É obrigatório informar o grupo de cliente"),
                                 QStringLiteral(") É obrigatório informar o grupo do Produto"),
                                 QStringLiteral(") É obrigatório informar a função")};
    // One code fills the customer group, the product group and the function alike, so a case has
    // the three missing together or present together. An empty list of items means the validation
    // must pass.
    struct Caso {
        int32_t empresa, codigo;
        Tp_EdicaoEnum tipo;
        QStringList itens;
    };
    const Caso casos[] = {{1, 0, teste::Consulta, semCodigos},
                          {0, 0, teste::Consulta, QStringList{semEmpresa} + semCodigos},
                          {0, 0, teste::Inclusao, semCodigos},
                          {0, 5, teste::Inclusao, {}},
                          {0, 5, teste::Alteracao, {semEmpresa}},
                          {0, 5, teste::Omitido, {semEmpresa}},
                          {0, 5, teste::Exclusao, {semEmpresa}},
                          {1, 5, teste::Alteracao, {}}};
    for (const Caso& c : casos) {
        linha(c.empresa, c.codigo, c.codigo, c.codigo);
        teste::esperarValidacao(grade, "BOGradeComissao", c.tipo, c.itens);
    }
}

// Refused for its company alone by the update, the row is inserted under
// the user company; a second save updates it.
TEST_F(BOGradeComissaoTest, SalvarSemEmpresaIncluiNaEmpresaDoUsuario)
{
    QStringList eventos;
    // Connected without a context object, the lambda runs inside the emission, so the list is
    // complete as soon as Salvar returns.
    QObject::connect(&grade, &BOGradeComissao::RegistroSalvo, [&] { eventos << "salvo"; });
    // The rate of 0 is deliberate: it is a rate like any other, is not refused, and is stored as
    // "1/5/7/3 0".
    linha(0, 5, 7, 3, "0");
    EXPECT_EQ(grade.Salvar(), Tp_EdicaoInclusao);
    EXPECT_EQ(gravadas(), QStringList{"1/5/7/3 0"});
    // The record is filled anew, this time with company 1, the key the first save stored. The
    // update then finds the row, and the table still holds a single one.
    linha(1, 5, 7, 3, "4.25");
    EXPECT_EQ(grade.Salvar(), Tp_EdicaoAlteracao);
    EXPECT_EQ(gravadas(), QStringList{"1/5/7/3 4.25"});
    EXPECT_EQ(eventos, (QStringList{"salvo", "salvo"}));
}

// A row the insert refuses too is no save: the caller gets the error.
TEST_F(BOGradeComissaoTest, SalvarSemCodigosTerminaComOErroENadaGrava)
{
    bool salvo = false;
    QObject::connect(&grade, &BOGradeComissao::RegistroSalvo, [&] { salvo = true; });
    linha(0, 0, 0, 0);
    const Erro e = erroDe([&] { grade.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // The customer group comes as number 01, though the company is missing too. That shows the
    // error is the insert's: the update's rules would have put the company first.
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Erros:\r01) É obrigatório informar o grupo de cliente")))
        << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BOGradeComissao.Salvar"))) << e.fonte().toStdString();
    EXPECT_FALSE(salvo);
    EXPECT_TRUE(gravadas().isEmpty());
}

TEST_F(BOGradeComissaoTest, TodosOsRegistrosDeTodasAsEmpresasPelosNomes)
{
    // The four rates differ, so each one identifies its row in the list read back. The rows go in
    // neither by name nor by company, so the insertion order cannot pass for the expected one.
    for (const auto& [empresa, cliente, produto, taxa] :
         {std::tuple{1, 5, 7, "3"}, std::tuple{2, 5, 7, "1"}, std::tuple{2, 6, 8, "2"}, std::tuple{1, 5, 8, "9"}})
        executar(QStringLiteral("INSERT INTO GradeComissao (Cd_PessoaUsuaria, Cd_GrupoCliente, Cd_GrupoProduto, "
                                "Cd_Funcao, Tx_Comissao) VALUES (%1, %2, %3, 3, %4)")
                     .arg(empresa)
                     .arg(cliente)
                     .arg(produto)
                     .arg(QLatin1String(taxa)));
    db::Recordset rs = grade.rsTodosRegistros();
    QStringList lidas;
    for (; !rs.Eof(); rs.MoveNext())
        lidas << rs.valor(QStringLiteral("Nm_GrupoCliente")).paraString() + QLatin1Char(' ')
                     + rs.valor(QStringLiteral("Nm_GrupoProduto")).paraString() + QLatin1Char(' ')
                     + rs.valor(QStringLiteral("Nm_Funcao")).paraString() + QLatin1Char(' ')
                     + rs.valor(QStringLiteral("Tx_Comissao")).paraCurrency().paraTextoSql();
    // Names decide the order, not codes: FROTA is group 6 and comes before VAREJO, group 5. The
    // two VAREJO LUBRIFICANTE rows differ only in company and rate, and rate 1 of company 2 is
    // expected before rate 3 of company 1.
    EXPECT_EQ(lidas, (QStringList{"FROTA ADITIVO FRENTISTA 2", "VAREJO ADITIVO FRENTISTA 9",
                                  "VAREJO LUBRIFICANTE FRENTISTA 1", "VAREJO LUBRIFICANTE FRENTISTA 3"}));
}

}  // namespace
