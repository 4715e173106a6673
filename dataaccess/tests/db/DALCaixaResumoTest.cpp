/*
 * Checks the rows that GerarDadosParaResumoDeCaixa leaves in TempRelCaixa14, compared as text in
 * the order they were written. The first fixture seeds shifts 4 and 5 almost alike, and two
 * DALCaixa objects, each on a connection of its own, prepare one shift apiece. A further
 * connection reads the rows back, so a test sees only what has been committed. Some expected lines
 * come from totals set by hand on the shift record, others from the seeded tables. The derived
 * fixture adds detail rows to shift 4 on top of the same seed and checks the groups they produce.
 */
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
    // Values handed to inserir are SQL text, so strings bring their own quotes and numbers do not.
    void dados() override
    {
        // The case's own cash in place of the catalogue's.
        this->executar(QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = 5"));
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "5"}, {"Nm_TipoRecebimento", "'DINHEIRO'"}});
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "7"}, {"Nm_TipoRecebimento", "'CHEQUE'"}});
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 1);
        for (const int caixa : {4, 5}) {
            // Numbers derive from the shift so that the two never collide: shift 4 gets coupon 40
            // and receipts 41 to 44, shift 5 gets coupon 50 and receipts 51 to 54.
            const int base = caixa * 10;
            // Type 5 appears with No_Sangria 2 once and with 0 twice, so group 7.1 has to split by
            // both columns: shift 4 shows cheque 30, cash 20 and cash 10 + 4 = 14.
            recebimento(base + 1, caixa, 7, 0, "30");
            recebimento(base + 2, caixa, 5, 2, "20");
            recebimento(base + 3, caixa, 5, 0, "10");
            // The last amount is the shift's own code, which makes the receipt totals 64 and 65
            // and exposes lines taken from the wrong shift. The temporary QByteArray lives until
            // the call returns, so the pointer stays valid.
            recebimento(base + 4, caixa, 5, 0, QByteArray::number(caixa).constData());
            // 12 with -2 gives the net 10, which must show both in the credit sales line of group
            // 0.2 and in group 8.1.
            cupom(1, base, emissao, {{"Cd_Caixa", QString::number(caixa)}, {"Tp_Venda", "11"},
                                     {"Vl_Total", "12"}, {"Vl_DesAcr", "-2"}, {"Vl_TotalLiquido", "10"}});
            // Neither item names a pump or a point of sale. The derived fixture depends on that:
            // these two count in the totals of group 0.1 but must not appear in its groups 1.3 and
            // 2.1.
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
        // The second record is pointed at the test database before its connection opens. From then
        // on segundo works through outro and dal through sistema, which gives the two shifts
        // separate sessions.
        banco.apontar(outro);
        outro.setObVOEmpresaUsuaria(&empresa);
        outro.AbrirConexao(QStringLiteral("Outro"));
        segundo.setObVOSistema(&outro);
        turno(dal.ObVO(), 4);
        turno(segundo.ObVO(), 5);
    }

    void TearDown() override
    {
        // Closes what dados() opened, ahead of the base class's own teardown. A test marked as
        // skipped goes straight to the base.
        if (!IsSkipped())
            outro.FecharConexao(QStringLiteral("Outro"));
        teste::CuponsNoBanco<DALCaixa>::TearDown();
    }

    // The amount travels as text, so a value of sixteen digits reaches the statement without
    // passing through a double.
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

    // Totals are put on the record by hand instead of being calculated, because the summary takes
    // them from there: 100 + 1.2345 becomes the heading -101,23 and 120 + 2 becomes 122. The four
    // decimals of the shortage make the rounding to cents visible.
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
                // Null is spelled out so that an absent value and a zero stay apart: the services
                // line expects null, null and 0.
                campos << (v.ehNull() ? QStringLiteral("null") : v.paraString());
            }
            linhas << campos.join(u'|');
        }
        return linhas;
    }

    // Only two lines depend on the shift: the receipts total, 60 + 4 = 64 for shift 4, and the
    // cash with No_Sangria 0, 10 + 4 = 14. All the rest is the same for both.
    static QStringList esperado(int caixa)
    {
        // The label stops at 80 characters. "VENDAS SEM CUPOM - " takes 19 of them, so 61 remain
        // of the hundred X in the seeded description.
        const QString x = QString(80 - 19, u'X');
        return {"0.0|0|DÉBITOS|null|null|-101,23",
                "0.0|0|CRÉDITOS|null|null|122",
                // 0,5 x 0,25 = 0,125, the even 0,12 as the printer charged it.
                "0.1|1|1 - VENDAS DE COMBUSTIVEIS|null|null|0,12",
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

    // segundo holds the address of outro, so outro is declared first: members are destroyed in
    // reverse order and segundo goes before the record it points to.
    VOSistema outro;
    DALCaixa segundo;
};

// Each shift's summary holds its own lines in order, whoever prepares the
// other and however often.
TEST_F(DALCaixaResumoTest, DuasConexoesCadaUmaComOSeuCaixa)
{
    // Each shift is prepared twice, alternating with the other. Comparing whole lists catches
    // lines left over from the first run as well as lines lost to the other shift's run.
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
    // This first summary commits before the transaction below opens, so that there is an earlier
    // one for the reader to find.
    dal.GerarDadosParaResumoDeCaixa();
    sistema.IniciarTransacao(QStringLiteral("Teste"));
    dal.GerarDadosParaResumoDeCaixa();
    // Must finish while the other preparation is still uncommitted. If it had to wait for that
    // transaction's locks the test would hang, since the commit comes later on this same thread.
    segundo.GerarDadosParaResumoDeCaixa();
    EXPECT_EQ(relatorio(5), esperado(5));
    // The data did not change, so both summaries read alike. The comparison therefore shows that
    // the reader gets one whole set, neither emptied nor doubled by the open transaction.
    EXPECT_EQ(relatorio(4), esperado(4)) << "the earlier summary until the new one commits";
    sistema.GravarTransacao(QStringLiteral("Teste"));
    EXPECT_EQ(relatorio(4), esperado(4));
}

// A line of sixteen digits comes whole beside the item lines, whose sums of
// quantities and unrounded values are not exact decimals.
TEST_F(DALCaixaResumoTest, LinhaDeDezesseisDigitosInteira)
{
    // Receipt 45 follows the seeded 41 to 44. The sum is 123456789012.3456 + 64 =
    // 123456789076.3456, and a text limited to fifteen digits would lose its end.
    recebimento(45, 4, 5, 0, "123456789012.3456");
    dal.GerarDadosParaResumoDeCaixa();
    // Index 9 comes after two headings and seven debit lines. On a shorter report value() returns
    // an empty string, so the test fails without reading out of range.
    EXPECT_EQ(relatorio(4).value(9).toStdString(), "0.2|7|7 - RECEBIMENTOS|null|null|123456789076,3456");
}

// What stands behind the fuel, product, service and receivable lines of
// shift 4: pump take-overs, a calibration, items sold through pumps, items
// of product groups at a point of sale, and a receivable's receipt.
class DALCaixaResumoDetalhesTest : public DALCaixaResumoTest {
protected:
    // The base seed runs first because the update of product 2 below needs the row it inserts.
    void dados() override
    {
        DALCaixaResumoTest::dados();
        produto(3, "LAVAGEM", 2);
        inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", "1"}, {"Nm_GrupoProduto", "'LUBRIFICANTES'"}});
        inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", "2"}, {"Nm_GrupoProduto", "'SERVICOS'"}});
        executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 1 WHERE Cd_Produto = 2"));
        executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 2 WHERE Cd_Produto = 3"));
        inserir(QStringLiteral("PonVen"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_PonVen", "1"}, {"Nm_PonVen", "'LOJA'"}});
        for (const auto& [bomba, bico] : {std::pair{"1", "'01'"}, std::pair{"2", "'02'"}})
            inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", bomba},
                                              {"De_EnderecoLogicoBico", bico}, {"Cd_Produto", "1"}});
        // Closing less opening gives the sale: 500 - 400 = 100. The 06:30 row goes in before the
        // 05:15 one, so the report must sort by time and cannot rely on insertion order.
        responsabilidade("1", "'2026-12-17 06:30:00'", "500", "400", "100");
        responsabilidade("1", "'2026-12-17 05:15:00'", "300", "250", "50");
        responsabilidade("2", "'2026-12-17 07:00:00'", "1100.5", "1000", "100.5");
        // Two fuellings equal except for Ic_Afericao: only 90 may appear in group 1.2. They carry
        // a nozzle address and no pump code, so Bomba is what links '01' to pump 1.
        for (const auto& [codigo, afericao] : {std::pair{"90", "1"}, std::pair{"91", "0"}})
            inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Abastecimento", codigo},
                                                      {"De_EnderecoLogicoBico", "'01'"}, {"Cd_Caixa", "4"},
                                                      {"Ic_Afericao", afericao}, {"Qt_Litros", "20"},
                                                      {"Vl_Preco", "5"}, {"Vl_Total", "100"}});
        cupom(1, 41, emissao, {{"Cd_Caixa", "4"}, {"Tp_Venda", "21"}});
        // Items 1 to 3 name a pump and feed group 1.3. Items 4 to 6 name a point of sale and feed
        // groups 2.1 and 3.1, split by the kind of product.
        item(1, 41, emissao, 1, 1, "10", "5.5", {{"Cd_Bomba", "1"}});
        item(1, 41, emissao, 2, 1, "0.5", "0.25", {{"Cd_Bomba", "1"}});
        item(1, 41, emissao, 3, 1, "2", "5.5", {{"Cd_Bomba", "2"}});
        item(1, 41, emissao, 4, 2, "2", "3", {{"Cd_PonVen", "1"}});
        item(1, 41, emissao, 5, 2, "1", "3", {{"Cd_PonVen", "1"}});
        item(1, 41, emissao, 6, 3, "1", "15", {{"Cd_PonVen", "1"}});
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "20"}, {"Nm_Pessoa", "'JOAO'"}});
        inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", "300"}, {"Cd_Pessoa", "20"}});
        // Interest 2 plus amortization 48 makes the 50 received, the three values of the line in
        // group 4.1. No_DocDebito leads to account 300 and from there to the person's name.
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", "49"}, {"Cd_Caixa", "4"},
                                                {"Cd_TipoRecebimento", "5"}, {"Tp_DocDebito", "10"},
                                                {"No_DocDebito", "300"}, {"Vl_JurosRec", "2"},
                                                {"Vl_Amortizacao", "48"}, {"Vl_Recebimento", "50"}});
    }

    void responsabilidade(const char* bomba, const char* quando, const char* fechamento, const char* abertura,
                          const char* venda)
    {
        inserir(QStringLiteral("RespBomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", "4"}, {"Cd_Bomba", bomba},
                                              {"Dt_RespBomba", quando},
                                              {"No_EncerranteEletronicoFechamento", fechamento},
                                              {"No_EncerranteEletronicoAbertura", abertura}, {"Qt_Venda", venda}});
    }

    // The report's lines of one group.
    QStringList grupo(const QStringList& linhas, const QString& codigo)
    {
        QStringList r;
        for (const QString& l : linhas)
            if (l.startsWith(codigo + u'|'))
                r << l;
        return r;
    }
};

TEST_F(DALCaixaResumoDetalhesTest, GruposDeCombustiveisProdutosServicosEContas)
{
    dal.GerarDadosParaResumoDeCaixa();
    const QStringList linhas = relatorio(4);
    EXPECT_EQ(grupo(linhas, QStringLiteral("1.1")),
              (QStringList{"1.1|1|1 - GASOLINA - 05:15:00|300|250|50", "1.1|1|1 - GASOLINA - 06:30:00|500|400|100",
                           "1.1|2|2 - GASOLINA - 07:00:00|1100,5|1000|100,5"}));
    // The fuelling's code fills a field of 30 characters: two digits and 28 spaces.
    EXPECT_EQ(grupo(linhas, QStringLiteral("1.2")),
              (QStringList{"1.2|1|1 - GASOLINA - 90" + QString(28, u' ') + "|20|5|100"}));
    // Sorted before comparing, so the order among the items of one pump is left open.
    QStringList combustiveis = grupo(linhas, QStringLiteral("1.3"));
    combustiveis.sort();
    // 0,5 x 0,25 is 0,125: the even 0,12, as the printer charged it.
    EXPECT_EQ(combustiveis, (QStringList{"1.3|1|1 - GASOLINA|0,5|0,25|0,12", "1.3|1|1 - GASOLINA|10|5,5|55",
                                         "1.3|2|2 - GASOLINA|2|5,5|11"}));
    // Two sales of 2 and 1 at price 3 join in one line of 3 units and 9. Coupon 40's two units
    // have no point of sale; counting them would give 5 and 15.
    EXPECT_EQ(grupo(linhas, QStringLiteral("2.1")), (QStringList{"2.1|1|LUBRIFICANTES - OLEO - 2|3|3|9"}));
    EXPECT_EQ(grupo(linhas, QStringLiteral("3.1")), (QStringList{"3.1|1|SERVICOS - LAVAGEM - 3|1|15|15"}));
    EXPECT_EQ(grupo(linhas, QStringLiteral("4.1")), (QStringList{"4.1|1|JOAO - 20 - Conta:300|2|48|50"}));

    // Consecutive equal codes collapse into one entry, so a group interrupted by another would
    // show up twice in this list.
    QStringList codigos;
    for (const QString& l : linhas)
        if (codigos.isEmpty() || codigos.last() != l.section(u'|', 0, 0))
            codigos << l.section(u'|', 0, 0);
    EXPECT_EQ(codigos, (QStringList{"0.0", "0.1", "0.2", "1.1", "1.2", "1.3", "2.1", "3.1", "4.1", "6.1", "7.1", "8.1",
                                    "9.1"}))
        << "groups in rising code, each in one run";
}

}  // namespace
