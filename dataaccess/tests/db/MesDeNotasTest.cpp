/*
 * Fills the database with a month of generated invoices and checks the exported record lines
 * against plain SQL sums and counts. A fixed-seed generator yields the insert statements, the
 * fixture runs them, and the first test parses each day's text back into fields to add them up.
 * The second test runs the same statements on another engine and compares the raw texts one by
 * one. Both tests rely on the generator making the same draws in the same order each time.
 */
#include "NotasNoBanco.h"

#include "EstacaoNoOutroMotor.h"

#include <cmath>
#include <memory>

// A generated month of issued and received invoices: the lines' totals
// against plain queries, and the same bytes from both engines.
namespace {

using teste::dataDe;
using teste::insercao;
using teste::diaDe;
using teste::RegistroFiscalLido;

// Deterministic choices, so that both engines get the same month.
class Sorteio {
public:
    // Gives 0 to n - 1; n must be above zero, as it is the divisor. The unsigned state wraps
    // around by definition, and the result comes from the upper bits because the low bits of such
    // a generator repeat in short cycles.
    int ate(int n)
    {
        m_estado = m_estado * 1103515245u + 12345u;
        return static_cast<int>((m_estado >> 16) % static_cast<unsigned>(n));
    }
    // Taking the array by reference lets the compiler supply N, so a longer option list needs no
    // other change.
    template <class T, size_t N> const T& um(const T (&opcoes)[N]) { return opcoes[ate(static_cast<int>(N))]; }

private:
    // A new Sorteio starts from this same state, so two calls of mesGerado return equal lists.
    // Another seed, or one more draw anywhere, changes the rest of the month.
    uint32_t m_estado = 2024;
};

// Prices in quarters and whole quantities keep every product exact in
// binary floating point, so the plain queries sum what the lines sum.
QString preco(Sorteio& s)
{
    // Runs from 1.00 to 100.75: a draw of 7 gives 1 + 7 / 4 = 2.75. Two decimals hold a quarter in
    // full, so the text loses nothing.
    return QString::number(1 + s.ate(400) / 4.0, 'f', 2);
}

// The draws sit inside braced lists, which C++ evaluates from left to right, so the order of the
// columns is also the order of the draws. Moving a column that draws changes the values after it.
QStringList mesGerado()
{
    Sorteio s;
    QStringList sql;
    // Product 7 is listed twice and so has two chances in five.
    const char* produtos[] = {"7", "7", "8", "9", "10"};
    const char* cstsEmitidos[] = {"000", "060", "040", "020", "06"};
    const char* cfopsEmitidos[] = {"5102", "5405", "5656"};
    const char* cstsRecebidos[] = {"000", "020", "060", "040", "010"};
    const char* cfopsRecebidos[] = {"1102", "1652", "1403"};
    const char* taxas[] = {"0", "12.5", "17", "18", "25"};
    int nota = 1;
    for (int d = 1; d <= 31; ++d) {
        // The number runs on across the days: day d gets notes 2d - 1 and 2d, 62 in the month.
        for (int i = 0; i < 2; ++i, ++nota) {
            // Ic_Cancelada becomes 1 only on a draw of 0, about one note in ten.
            sql << insercao("NotaSaida", {{"Cd_PessoaUsuaria", "1"},
                                          {"Cd_TipoNF", "1"},
                                          {"No_Nota", QString::number(nota)},
                                          {"Cd_Pessoa", s.ate(2) ? "60" : "55"},
                                          {"Dt_Emissao", diaDe(d)},
                                          {"Ic_Cancelada", s.ate(10) ? "0" : "1"},
                                          {"Vl_IcmsST", preco(s)},
                                          {"Vl_IPI", "0"}});
            // The item count, 1 to 4, is drawn once in the loop's first part; in the condition it
            // would be drawn again on each pass.
            for (int item = 1, n = 1 + s.ate(4); item <= n; ++item)
                sql << insercao("ItemNotaSaida",
                                {{"Cd_PessoaUsuaria", "1"},
                                 {"Cd_TipoNF", "1"},
                                 {"No_Nota", QString::number(nota)},
                                 {"No_Item", QString::number(item)},
                                 {"Cd_Produto", QLatin1String(s.um(produtos))},
                                 {"Qt_Unidade", QString::number(1 + s.ate(40))},
                                 {"Vl_UnitVenda", preco(s)},
                                 {"Cd_CfopItem", teste::texto(QLatin1String(s.um(cfopsEmitidos)))},
                                 {"No_SitTributaria", teste::texto(QLatin1String(s.um(cstsEmitidos)))},
                                 {"Tx_Icms", QLatin1String(s.um(taxas))},
                                 {"Tx_BaseCalculo", s.ate(2) ? "100" : "0"},
                                 {"Vl_BaseCalculoIcmsStAnterior", s.ate(3) ? "0" : preco(s)},
                                 {"Vl_IcmsStAnterior", preco(s)}});
        }
        // One received note a day, with the day as its entry number. Its note number starts at
        // 9001, clear of the issued 1 to 62.
        const QString entrada = QString::number(d);
        sql << insercao("NotaEntrada", {{"Cd_PessoaUsuaria", "1"},
                                        {"No_Entrada", entrada},
                                        {"Cd_Fornecedor", "55"},
                                        {"Cd_TipoNF", "1"},
                                        {"No_Nota", QString::number(9000 + d)},
                                        {"Dt_Emissao", diaDe(d)},
                                        {"Dt_Entrega", diaDe(d)},
                                        {"Dt_Saida", diaDe(d)},
                                        {"Cd_ForFrete", s.ate(2) ? "70" : "NULL"},
                                        {"Cd_Veiculo1", "'ABC-1234'"},
                                        {"Cd_Veiculo2", s.ate(2) ? "'XYZ-9876'" : "NULL"},
                                        {"Vl_BasCalIcmsST", preco(s)},
                                        {"Vl_IcmsST", preco(s)},
                                        {"Vl_OutrasDespesas", "0"}});
        // Quantities go from 100 to 5000 in steps of 100, and the product is 7 or 8.
        for (int item = 1, n = 1 + s.ate(4); item <= n; ++item)
            sql << insercao("ItemNotaEntrada",
                            {{"Cd_PessoaUsuaria", "1"},
                             {"No_Entrada", entrada},
                             {"No_Item", QString::number(item)},
                             {"Cd_ProdutoItem", s.ate(2) ? "7" : "8"},
                             {"Qt_UnidadeItem", QString::number(100 * (1 + s.ate(50)))},
                             {"Vl_UnitNota", preco(s)},
                             {"Cd_CfopItem", teste::texto(QLatin1String(s.um(cfopsRecebidos)))},
                             {"No_SitTributaria", teste::texto(QLatin1String(s.um(cstsRecebidos)))},
                             {"Tx_Icms", QLatin1String(s.um(taxas))},
                             {"Vl_IcmsStItem", preco(s)},
                             {"Vl_IpiItem", "0"}});
        // The stock ranges from -2000 to 17999, so negative balances can occur too.
        sql << insercao("Cardex", {{"Cd_PessoaUsuaria", "1"},
                                   {"Cd_LancamentoCardex", QString::number(d)},
                                   {"Cd_Produto", s.ate(2) ? "7" : "8"},
                                   {"Dt_Emissao", diaDe(d)},
                                   {"Qt_Estoque", QString::number(s.ate(20000) - 2000)},
                                   {"Vl_CustoMedio", preco(s)}});
    }
    return sql;
}

// Every builder of the invoice and fuel records, day by day, each day's
// text on its own.
QStringList textosDoMes(DALExportacaoFiscoEstadual& dal)
{
    QStringList textos;
    // One count runs through all the builders, and its value is not compared here.
    int32_t n = 0;
    // The returned bool is dropped and an empty text is kept, so the list has a fixed length, 31
    // days of ten texts plus two, 312, and an index means the same builder and day on both
    // engines.
    const auto guardar = [&](const std::function<bool(QString&)>& gerar) {
        QString t;
        gerar(t);
        textos << t;
    };
    for (int d = 1; d <= 31; ++d) {
        const QDateTime dia = dataDe(d);
        guardar([&](auto& t) { return dal.geraRegistro50NfEmitida(dia, t, n, QStringLiteral("SP")); });
        guardar([&](auto& t) { return dal.geraRegistro50NfRecebida(dia, t, n); });
        guardar([&](auto& t) { return dal.geraRegistro53NfEmitida(dia, t, n, QStringLiteral("SP")); });
        guardar([&](auto& t) { return dal.geraRegistro54NfEmitida(dia, t, n); });
        guardar([&](auto& t) { return dal.geraRegistro54NfRecebida(dia, t, n); });
        guardar([&](auto& t) { return dal.geraRegistro88cNfRecebida(dia, t, n, true); });
        guardar([&](auto& t) { return dal.geraRegistro88cNfEmitida(dia, t, n); });
        guardar([&](auto& t) { return dal.geraRegistro88dNfRecebida(dia, t, n, true); });
        guardar([&](auto& t) { return dal.geraRegistro88dNfEmitida(dia, t, n); });
        guardar([&](auto& t) { return dal.geraRegistro88t(dia, t, n, true); });
    }
    guardar([&](auto& t) { return dal.geraRegistro88e(t, n); });
    guardar([&](auto& t) { return dal.geraRegistro88q(dataDe(31), t, n); });
    return textos;
}

class MesDeNotasTest : public teste::NotasNoBanco {
protected:
    void dados() override
    {
        // The common rows go in first, because the generated notes refer to their products and
        // people by code.
        NotasNoBanco::dados();
        for (const QString& comando : mesGerado())
            executar(comando);
    }

    // A sum of a plain query in the field's units (cents, thousandths).
    int64_t soma(const QString& sql, int escala)
    {
        // Rounds instead of cutting off, so a product that lands just under a whole unit is not
        // one short. A sum of 27.50 at scale 100 gives 2750.
        return std::llround(ler(sql, QStringLiteral("S")).paraDouble() * escala);
    }

    // The fields are added as integers, so no rounding builds up over the lines. With no filtro
    // the std::function is empty, tests false, and all lines count.
    int64_t somaDosCampos(const QList<RegistroFiscalLido>& lidas, const char* campo,
                          const std::function<bool(const RegistroFiscalLido&)>& filtro = {})
    {
        int64_t total = 0;
        for (const RegistroFiscalLido& l : lidas)
            if (!filtro || filtro(l))
                total += l.inteiro(QLatin1String(campo));
        return total;
    }

    // The text is new for each day, while contagem is the caller's and runs on over the month.
    QList<RegistroFiscalLido> doMes(const std::function<bool(const QDateTime&, QString&, int32_t&)>& gerar,
                                    int32_t& contagem)
    {
        QList<RegistroFiscalLido> lidas;
        for (int d = 1; d <= 31; ++d) {
            QString t;
            gerar(dataDe(d), t, contagem);
            lidas += lidos(t);
        }
        return lidas;
    }
};

TEST_F(MesDeNotasTest, TotaisDasLinhasComOsDoBanco)
{
    // Shared by the issued and received runs, so the check below also shows that the second run
    // adds to the count and does not restart it.
    int32_t n50 = 0;
    const QList<RegistroFiscalLido> emitidas50 =
        doMes([&](auto& d, auto& t, auto& n) { return dal.geraRegistro50NfEmitida(d, t, n, QStringLiteral("SP")); },
              n50);
    const QList<RegistroFiscalLido> recebidas50 =
        doMes([&](auto& d, auto& t, auto& n) { return dal.geraRegistro50NfRecebida(d, t, n); }, n50);
    EXPECT_EQ(n50, emitidas50.size() + recebidas50.size());
    // Notes 1 and 2 share day 1, while 17, 40 and 62 fall on days 9, 20 and 31. The lambda takes
    // the lines with the note's number, however many there are.
    for (int nota : {1, 2, 17, 40, 62}) {
        const auto daNota = [&](const RegistroFiscalLido& l) { return l.inteiro(QStringLiteral("Numero")) == nota; };
        EXPECT_EQ(somaDosCampos(emitidas50, "ValorTotal", daNota),
                  soma(QStringLiteral("SELECT SUM(I.Qt_Unidade * I.Vl_UnitVenda) AS S FROM ItemNotaSaida I "
                                      "WHERE I.No_Nota = %1")
                           .arg(nota),
                       100))
            << nota;
    }
    // The query has no condition on Ic_Cancelada, so cancelled notes count with their full value
    // on both sides.
    EXPECT_EQ(somaDosCampos(emitidas50, "ValorTotal"),
              soma(QStringLiteral("SELECT SUM(Qt_Unidade * Vl_UnitVenda) AS S FROM ItemNotaSaida"), 100));
    // An item with a rate of 0 adds nothing to the base, and one with a rate adds its whole value,
    // whichever Tx_BaseCalculo was drawn.
    EXPECT_EQ(somaDosCampos(emitidas50, "BaseDeCalculo"),
              soma(QStringLiteral("SELECT SUM(Qt_Unidade * Vl_UnitVenda) AS S FROM ItemNotaSaida WHERE Tx_Icms > 0"),
                   100));
    EXPECT_EQ(somaDosCampos(recebidas50, "ValorTotal"),
              soma(QStringLiteral("SELECT SUM(Qt_UnidadeItem * Vl_UnitNota) AS S FROM ItemNotaEntrada"), 100));
    // Among the received codes, 010 and 060 are the two whose value is expected under Outras.
    EXPECT_EQ(somaDosCampos(recebidas50, "Outras"),
              soma(QStringLiteral("SELECT SUM(Qt_UnidadeItem * Vl_UnitNota) AS S FROM ItemNotaEntrada "
                                  "WHERE No_SitTributaria IN ('010', '060')"),
                   100));

    int32_t n54 = 0;
    const QList<RegistroFiscalLido> emitidas54 =
        doMes([&](auto& d, auto& t, auto& n) { return dal.geraRegistro54NfEmitida(d, t, n); }, n54);
    // Issued items count here only when their product has No_Tipo 1; the line count and both sums
    // use the same join.
    const QString mercadorias = QStringLiteral("FROM ItemNotaSaida I INNER JOIN Produto P ON P.Cd_Produto = I.Cd_Produto "
                                               "WHERE P.No_Tipo = 1");
    EXPECT_EQ(emitidas54.size(), contar(QStringLiteral("ItemNotaSaida I INNER JOIN Produto P ON P.Cd_Produto = "
                                                       "I.Cd_Produto WHERE P.No_Tipo = 1")));
    EXPECT_EQ(somaDosCampos(emitidas54, "ValorDoProduto"),
              soma(QStringLiteral("SELECT SUM(I.Qt_Unidade * I.Vl_UnitVenda) AS S ") + mercadorias, 100));
    // Quantities are written in thousandths, so 3 units read back as 3000.
    EXPECT_EQ(somaDosCampos(emitidas54, "Quantidade"),
              soma(QStringLiteral("SELECT SUM(I.Qt_Unidade) AS S ") + mercadorias, 1000));
    const QList<RegistroFiscalLido> recebidas54 =
        doMes([&](auto& d, auto& t, auto& n) { return dal.geraRegistro54NfRecebida(d, t, n); }, n54);
    // No product condition on the received side: the number of lines equals the number of items.
    EXPECT_EQ(recebidas54.size(), contar(QStringLiteral("ItemNotaEntrada")));
    EXPECT_EQ(somaDosCampos(recebidas54, "ValorDoProduto"),
              soma(QStringLiteral("SELECT SUM(Qt_UnidadeItem * Vl_UnitNota) AS S FROM ItemNotaEntrada"), 100));
    EXPECT_EQ(n54, emitidas54.size() + recebidas54.size());

    int32_t n88 = 0;
    const QList<RegistroFiscalLido> combustivel88c =
        doMes([&](auto& d, auto& t, auto& n) { return dal.geraRegistro88cNfRecebida(d, t, n, true); }, n88);
    // Items of product 8 must give no line here, only those of product 7.
    EXPECT_EQ(combustivel88c.size(), contar(QStringLiteral("ItemNotaEntrada WHERE Cd_ProdutoItem = 7")));
    EXPECT_EQ(somaDosCampos(combustivel88c, "Quantidade"),
              soma(QStringLiteral("SELECT SUM(Qt_UnidadeItem) AS S FROM ItemNotaEntrada WHERE Cd_ProdutoItem = 7"),
                   1000));
}

// The month written again on the other engine gives the same bytes.
TEST_F(MesDeNotasTest, OsDoisMotoresEscrevemOsMesmosBytes)
{
    const QStringList aqui = textosDoMes(dal);
    // Guards against an empty success: two lists of empty texts would compare equal.
    ASSERT_GT(aqui.join(QString()).size(), 50000);

    EstacaoNoOutroMotor outro(catalogo, empresa);
    if (!outro.disponivel())
        GTEST_SKIP() << "the other engine is not reachable";
    // A second call of mesGerado yields the very statements the fixture ran here, and the common
    // rows again go first.
    for (const QString& comando : teste::linhasComuns() + mesGerado())
        outro.sistema().ConnectionDb().Execute(comando);
    DALExportacaoFiscoEstadual outroDal;
    outroDal.setObVOSistema(&outro.sistema());
    const QStringList la = textosDoMes(outroDal);
    // Has to stop the test on a difference, because the loop indexes both lists by the length of
    // one.
    ASSERT_EQ(la.size(), aqui.size());
    for (qsizetype i = 0; i < aqui.size(); ++i)
        EXPECT_EQ(la[i], aqui[i]) << "text " << i;
}

}  // namespace
