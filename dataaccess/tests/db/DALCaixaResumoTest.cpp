#include "CuponsDeTeste.h"

#include "BancoDeTeste.h"
#include "DALCaixa.h"

namespace {

using teste::reais;

const QString emissao = teste::dia(17, 12, 2026);

// Shifts 4 and 5 with receipts, a credit sale and divergences each; a
// second system record reaches the same database on a connection of its own.
class DALCaixaResumoTest : public teste::CuponsNoBanco<DALCaixa> {
protected:
    void dados() override
    {
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "5"}, {"Nm_TipoRecebimento", "'DINHEIRO'"}});
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "7"}, {"Nm_TipoRecebimento", "'CHEQUE'"}});
        inserir(QStringLiteral("TipoDivergenciaCaixa"), {{"Cd_TipoDivergenciaCaixa", "1"},
                                                         {"Ds_DivergenciaCaixa", "'CUPONS SEM VENDA'"},
                                                         {"No_NaturezaDivergencia", "1"}});
        inserir(QStringLiteral("TipoDivergenciaCaixa"), {{"Cd_TipoDivergenciaCaixa", "3"},
                                                         {"Ds_DivergenciaCaixa", "'VENDAS SEM CUPOM'"},
                                                         {"No_NaturezaDivergencia", "2"}});
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 1);
        for (const int caixa : {4, 5}) {
            const int base = caixa * 10;
            recebimento(base + 1, caixa, 7, 0, "30");
            recebimento(base + 2, caixa, 5, 2, "20");
            recebimento(base + 3, caixa, 5, 0, "10");
            recebimento(base + 4, caixa, 5, 0, QByteArray::number(caixa).constData());
            cupom(1, base, emissao, {{"Cd_Caixa", QString::number(caixa)}, {"Tp_Venda", "11"},
                                     {"Vl_Total", "12"}, {"Vl_DesAcr", "-2"}, {"Vl_TotalLiquido", "10"}});
            item(1, base, emissao, 1, 1, "0.5", "0.25");
            item(1, base, emissao, 2, 2, "2", "3");
            inserir(QStringLiteral("DivergenciaCaixa"), {{"Cd_Caixa", QString::number(caixa)},
                                                         {"Cd_TipoDivergenciaCaixa", "3"},
                                                         {"Ds_Divergencia", QStringLiteral("'%1'").arg(QString(100, u'X'))},
                                                         {"Vl_Divergencia", "6"}});
            inserir(QStringLiteral("DivergenciaCaixa"), {{"Cd_Caixa", QString::number(caixa)},
                                                         {"Cd_TipoDivergenciaCaixa", "1"},
                                                         {"Ds_Divergencia", "'SOBRA'"},
                                                         {"Vl_Divergencia", "4"}});
        }
        banco.apontar(outro);
        outro.setObVOEmpresaUsuaria(&empresa);
        outro.AbrirConexao(QStringLiteral("Outro"));
        segundo.setObVOSistema(&outro);
        turno(dal.ObVO(), 4);
        turno(segundo.ObVO(), 5);
    }

    void TearDown() override
    {
        if (!IsSkipped())
            outro.FecharConexao(QStringLiteral("Outro"));
        teste::CuponsNoBanco<DALCaixa>::TearDown();
    }

    void recebimento(int numero, int caixa, int tipo, int sangria, const char* valor)
    {
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"},
                                                {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", QString::number(caixa)},
                                                {"Cd_TipoRecebimento", QString::number(tipo)},
                                                {"No_Sangria", QString::number(sangria)},
                                                {"Tp_DocDebito", "20"},
                                                {"Vl_Recebimento", valor}});
    }

    static void turno(VOCaixa& c, int32_t codigo)
    {
        c.Cd_PessoaUsuaria = 1;
        c.Cd_Caixa = codigo;
        c.Vl_TotDebitos = reais("100");
        c.Vl_FaltaSangria = reais("1.2345");
        c.Vl_TotCreditos = reais("120");
        c.Vl_SobraSangria = reais("2");
        c.Vl_OutrosDebitos = reais("6");
        c.Vl_OutrosCreditos = reais("4");
    }

    // What the report reads of a shift, through a connection of its own:
    // "group|item|text|value1|value2|value3" in the order written.
    QStringList relatorio(int32_t caixa)
    {
        VOSistema leitor;
        banco.apontar(leitor);
        db::Recordset rs = leitor.CarregarRs(
            banco.stringConexao(),
            QStringLiteral("SELECT * FROM TempRelCaixa14 WHERE Cd_Caixa = %1 ORDER BY No_Ordem").arg(caixa));
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (const char* c : {"Cd_Grupo", "Cd_Item", "Nm_Item", "Valor1", "Valor2", "Valor3"}) {
                const Variant v = rs.valor(QLatin1String(c));
                campos << (v.ehNull() ? QStringLiteral("null") : v.paraString());
            }
            linhas << campos.join(u'|');
        }
        return linhas;
    }

    static QStringList esperado(int caixa)
    {
        const QString x = QString(80 - 19, u'X');
        return {"0.0|0|DÉBITOS|null|null|-101,23",
                "0.0|0|CRÉDITOS|null|null|122",
                "0.1|1|1 - VENDAS DE COMBUSTIVEIS|null|null|0,13",
                "0.1|2|2 - VENDAS DE PRODUTOS|null|null|6",
                "0.1|3|3 - VENDAS DE SERVIÇOS|null|null|0",
                "0.1|4|4 - CONTAS RECEBIDAS|null|null|0",
                "0.1|5|5 - SUPRIMENTOS|null|null|0",
                "0.1|6|6 - OUTROS DÉBITOS|null|null|6",
                "0.1|7|7 - FALTA NAS SANGRIAS|null|null|1,23",
                "0.2|7|7 - RECEBIMENTOS|null|null|" + QString::number(60 + caixa),
                "0.2|8|8 - VENDAS A CRÉDITO|null|null|10",
                "0.2|9|9 - OUTROS CRÉDITOS|null|null|4",
                "0.2|10|10 - SOBRA NAS SANGRIAS|null|null|2",
                "6.1|1|VENDAS SEM CUPOM - " + x + "|0|0|6",
                "7.1|1|CHEQUE - 0|null|1|30",
                "7.1|1|DINHEIRO - 0|null|2|" + QString::number(10 + caixa),
                "7.1|1|DINHEIRO - 2|null|1|20",
                "8.1|1|null|12|-2|10",
                "9.1|1|CUPONS SEM VENDA - SOBRA|0|0|4"};
    }

    VOSistema outro;
    DALCaixa segundo;
};

// Each shift's summary holds its own lines in order, whoever prepares the
// other and however often.
TEST_F(DALCaixaResumoTest, DuasConexoesCadaUmaComOSeuCaixa)
{
    dal.GerarDadosParaResumoDeCaixa();
    segundo.GerarDadosParaResumoDeCaixa();
    dal.GerarDadosParaResumoDeCaixa();
    segundo.GerarDadosParaResumoDeCaixa();
    EXPECT_EQ(relatorio(4), esperado(4));
    EXPECT_EQ(relatorio(5), esperado(5));
}

// On the server the two preparations overlap: one still open in its
// transaction while the other writes and commits.
TEST_F(DALCaixaResumoTest, PreparacoesSobrepostasNoServidor)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite lets one writer at a time";
    dal.GerarDadosParaResumoDeCaixa();
    sistema.IniciarTransacao(QStringLiteral("Teste"));
    dal.GerarDadosParaResumoDeCaixa();
    segundo.GerarDadosParaResumoDeCaixa();
    EXPECT_EQ(relatorio(5), esperado(5));
    EXPECT_EQ(relatorio(4), esperado(4)) << "the earlier summary until the new one commits";
    sistema.GravarTransacao(QStringLiteral("Teste"));
    EXPECT_EQ(relatorio(4), esperado(4));
}

}  // namespace
