#include "CaixaMensagemRoteirizada.h"
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

using namespace tipos;

const teste::CaixaMensagemRoteirizada::Caixa AvisoAntes{
    QStringLiteral("Será iniciado atualização da estrutura do banco de dados, esse processo poderá demorar alguns minutos"),
    QStringLiteral("Atualização do banco de dados"), vbOKOnly, vbInformation};
const teste::CaixaMensagemRoteirizada::Caixa AvisoDepois{
    QStringLiteral("Atualização da estrutura do banco de dados realizada com sucesso!"),
    QStringLiteral("Atualização do banco de dados"), vbOKOnly, vbInformation};

class AtualizarVersoes229a266 : public PassoDeAtualizacao {
protected:
    // The driver's notices around step 245: the after one only when it ended.
    void avisosDo245(bool terminou)
    {
        caixas.esperar(AvisoAntes, vbOK);
        if (terminou)
            caixas.esperar(AvisoDepois, vbOK);
    }
    teste::CaixaMensagemRoteirizada caixas;
};

// The receipts numbered up to 500000 flagged 0 (10000 by two ranges), the
// ones above left NULL; products, companies, printers and shifts given
// their first values; the slots 17 to 20 in order.
TEST_F(AtualizarVersoes229a266, ColunasEValoresIniciais)
{
    if (!naVersao(228))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    semVerificar({
        "INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento) VALUES (1, 0), (1, 10000), (1, 500000), (1, 500001), "
        "(1, 600000)",
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo) VALUES (1, 1, 'A', 1, 0, 1, 1)",
        "INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)",
        "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa) VALUES (1, 1)",
    });
    avisosDo245(true);
    atualizarAte(266);
    EXPECT_EQ(versao(), 266);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Recebimento, Ic_AjusteTipoRecebimento FROM Recebimento ORDER BY 1")),
              (QStringList{"0|False", "10000|False", "500000|False", "500001|NULL", "600000|NULL"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_DiferencaInventarioEstoque FROM Produto")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_TipoTelaInicialDeVendas FROM EmpresaUsuaria")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_ModeloECF, Tp_T20, Al_T17 FROM ECF")), QStringList{"2|NULL|NULL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_DescontoCF FROM Caixa")), QStringList{"0"});
    QStringList doMapa;
    const auto mapa = tabela(QStringLiteral("MapaResumoECF"));
    for (const auto& c : mapa->colunas)
        if (c.nome.contains(QLatin1String("_T1"), Qt::CaseInsensitive)
            || c.nome.contains(QLatin1String("_T2"), Qt::CaseInsensitive))
            if (c.nome.right(2).toInt() >= 17)
                doMapa << c.nome.toLower();
    EXPECT_EQ(doMapa, (QStringList{"tp_t17", "vl_t17", "al_t17", "tp_t18", "vl_t18", "al_t18", "tp_t19", "vl_t19",
                                   "al_t19", "tp_t20", "vl_t20", "al_t20"}));
    conferirTipos({
        {"Recebimento", "Ic_AjusteTipoRecebimento", Bit}, {"Produto", "Qt_DiferencaInventarioEstoque", Double},
        {"ECF", "Tp_T18", Byte},                          {"ECF", "Al_T18", Money},
        {"MapaResumoECF", "Vl_T19", Money},               {"Pessoa", "Dt_Inclusao", DateTime},
        {"EmpresaUsuaria", "No_TipoTelaInicialDeVendas", Long}, {"ECF", "Cd_ModeloECF", Long},
        {"Caixa", "Vl_DescontoCF", Money},                {"ECFRegistro60Mestre", "Ds_ModeloECF", VarChar(5)},
        {"ECFRegistro60Analitico", "Ds_Transferiu", Char(1)},
    });
    const auto mestre = tabela(QStringLiteral("ECFRegistro60Mestre"));
    EXPECT_EQ(minusculas(mestre->chave), (QStringList{"cd_pessoausuaria", "no_impressora", "dt_movimento"}));
    ASSERT_EQ(mestre->estrangeiras.size(), 1);
    EXPECT_EQ(mestre->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("ecf"));
    const auto analitico = tabela(QStringLiteral("ECFRegistro60Analitico"));
    EXPECT_EQ(minusculas(analitico->chave),
              (QStringList{"cd_pessoausuaria", "no_impressora", "ds_tiporegistro", "dt_movimento"}));
    ASSERT_EQ(analitico->estrangeiras.size(), 1);
    EXPECT_EQ(analitico->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("ecfregistro60mestre"));
}

// A person's date of entry: the earliest of a receivable and a coupon; by
// an empty document number, the receipt with an empty one; a person with
// none of them, the server's time of the run.
TEST_F(AtualizarVersoes229a266, DataDeInclusaoDaPessoa)
{
    if (!naVersao(244))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO Pessoa (Cd_Pessoa, Cd_CgcCpf) VALUES (10, '111'), (11, ''), (12, '999')",
        "INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Dt_Emissao) "
        "VALUES (1, 1, 10, '2005-07-01 00:00:00')",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_Cliente) "
        "VALUES (1, 1, 1, '2006-03-10 00:00:00', 10)",
        "INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_CgcCpf0, Dt_Lancamento) "
        "VALUES (1, 1, '', '2004-02-03 00:00:00')",
    });
    avisosDo245(true);
    atualizarAte(245);
    EXPECT_EQ(versao(), 245);
    const QStringList datas = linhas(QStringLiteral("SELECT Cd_Pessoa, Dt_Inclusao FROM Pessoa WHERE Cd_Pessoa >= 10 ORDER BY 1"));
    ASSERT_EQ(datas.size(), 3);
    EXPECT_EQ(datas[0], QStringLiteral("10|01/07/2005"));
    EXPECT_EQ(datas[1], QStringLiteral("11|03/02/2004"));
    // The time of the run: this year's date, not one of the sources'.
    EXPECT_TRUE(datas[2].startsWith(QLatin1String("12|"))) << datas[2].toStdString();
    EXPECT_GE(datas[2].mid(9, 4).toInt(), 2024) << datas[2].toStdString();
}

// A register-60 table made before fails its step and leaves 258; a second
// run of any step fails at its first statement.
TEST_F(AtualizarVersoes229a266, SegundaVezFalha)
{
    if (!naVersao(266))
        GTEST_SKIP() << "banco de teste indisponivel";
    segundaVezFalha({228, 239, 243, 254, 255, 258, 265});
    avisosDo245(false);
    segundaVezFalha({244});
}

}  // namespace
