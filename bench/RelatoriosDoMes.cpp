#include "RelatoriosDoMes.h"

#include "Andamento.h"
#include "BancoNaVersao.h"
#include "BOCupomFiscal.h"
#include "BPFaturamento.h"
#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "PostoComCaixa.h"
#include "RLEmpresaUsuaria.h"
#include "RLFaturamento.h"
#include "RLItemCupomFiscal.h"
#include "Recordset.h"
#include "TabelaDePreparo.h"
#include "VOCupomFiscal.h"

#include "Escala.h"
#include "PostoDoMes.h"
#include "RelatoriosDeBancada.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

// As the report benches' system object names the company.
const QString nomeDaEmpresa = QStringLiteral("POSTO DA BANCADA");
const int diasProprios = Escala::de(31, 2);
const QDate primeiroDiaProprio(2024, 3, 1);

// Each customer's pending coupons billed onto one receivable of his, by
// employee 5, through the portfolio the customer screen saves.
void faturarOsClientes(BOSistema& sistema)
{
    sistema.ObVO().ConnectionDb().Execute(QStringLiteral("UPDATE Cliente SET Cd_CarCob = 1, No_TipoPagamento = 2"));
    std::map<int32_t, std::vector<std::shared_ptr<BOCupomFiscal>>> porCliente;
    db::Recordset rs;
    // Only the coupons' keys are read, in a fixed order that becomes the order inside each
    // customer's list. The whole result is gathered first, so no coupon is billed while the rows
    // are still being walked.
    rs.Open(QStringLiteral("SELECT Cd_Cliente, No_Impressora, No_CupomFiscal, Dt_Emissao FROM CupomFiscal"
                           " WHERE Cd_PessoaUsuaria = 1 AND FL_Fechada = 'N' ORDER BY Dt_Emissao, No_Impressora,"
                           " No_CupomFiscal"),
            &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        auto cupom = std::make_shared<BOCupomFiscal>();
        cupom->setObBOSistema(&sistema);
        VOCupomFiscal& vo = cupom->ObVO();
        vo.Cd_PessoaUsuaria = 1;
        // Narrowed to eight bits, so printer numbers must stay between 0 and 255.
        vo.No_Impressora = static_cast<uint8_t>(rs.Fields(1).Value().paraLong());
        vo.No_CupomFiscal = rs.Fields(2).Value().paraLong();
        vo.setDt_Emissao(rs.Fields(3).Value().paraData());
        porCliente[rs.Fields(0).Value().paraLong()].push_back(std::move(cupom));
    }
    BPFaturamento processo;
    processo.setObBOSistema(&sistema);
    for (const auto& [cliente, cupons] : porCliente)
        processo.FaturamentoSeletivo(cliente, cupons, 5);
}

// The month's billed coupons and the largest receivable's.
struct Faturados {
    long long cupons = 0;
    long long doEspelho = 0;
};
// Filled by contaMaior and kept apart from the station, so the counts can still be printed after
// descartar.
Faturados faturados;

// The receivable that holds the most coupons.
int32_t contaMaior(db::Connection& c)
{
    // One pass both finds the receivable and fills faturados. With no billed coupon it returns 0.
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Cd_ContaAReceber, COUNT(*) FROM CupomFiscal WHERE Cd_PessoaUsuaria = 1"
                           " AND Cd_ContaAReceber IS NOT NULL GROUP BY Cd_ContaAReceber ORDER BY Cd_ContaAReceber"),
            &c, db::adOpenStatic, db::adLockReadOnly);
    int32_t conta = 0;
    long long maior = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const long long cupons = rs.Fields(1).Value().paraLong();
        faturados.cupons += cupons;
        // The strict comparison keeps the first of equals, and the rows come by code, so a tie
        // goes to the lowest: counts of 12, 30 and 30 on receivables 1, 2 and 3 give 2.
        if (cupons > maior) {
            maior = cupons;
            conta = rs.Fields(0).Value().paraLong();
        }
    }
    faturados.doEspelho = maior;
    return conta;
}

// The station the reports read, the days they cover and the receivable of
// the mirror.
struct Estacao {
    std::unique_ptr<BancoDeRelatorios> leitor;
    QDateTime primeiroDia;
    // Midnight at the start of the last day; an upper bound on timestamps needs fimDoMes or
    // endOfDay instead.
    QDateTime ultimoDia;
    int32_t contaDoEspelho = 0;
};

std::unique_ptr<Estacao> estacao;

// The ledger worked out once, outside the paths: both then time the same
// preparation.
std::unique_ptr<Estacao> abrir(std::unique_ptr<BancoDeRelatorios> leitor, const QDate& primeiro, int dias)
{
    auto e = std::make_unique<Estacao>();
    e->primeiroDia = Data::civil(primeiro);
    e->ultimoDia = e->primeiroDia.addDays(dias - 1);
    {
        const auto aberta = leitor->colchete();
        db::Connection& c = aberta->conexao();
        leitor->empresa->Consultar(false);
        leitor->empresa->PreparaEstoqueConsolidado(e->ultimoDia, *Andamento::criar(), true);
        // Counts receivables already in the database, so the billing must be done before abrir is
        // called.
        e->contaDoEspelho = contaMaior(c);
        PostoDeBancada::atualizarEstatisticas(c);
    }
    e->leitor = std::move(leitor);
    return e;
}

// The bench station's month with its purchase invoices, set up for the
// reports, its customers' credit coupons billed.
std::unique_ptr<Estacao> estacaoPropria()
{
    auto leitor = std::make_unique<BancoDeRelatorios>();
    // The bracket refers to the system object inside the reader and is held until this function
    // returns. Moving the unique_ptr into abrir does not move that object, so the reference stays
    // good to the end.
    auto aberta = leitor->colchete();
    db::Connection& c = aberta->conexao();
    TamanhoDoPosto tamanho;
    tamanho.notasFiscais = true;
    TamanhoDoCaixa caixa;
    caixa.faturamento.aFaturarPorDia = 10;
    PostoComCaixa posto(c, leitor->empresa->ObVO().Cd_PessoaUsuaria(), tamanho, caixa);
    posto.cadastrar();
    posto.escreverDias(primeiroDiaProprio, diasProprios);
    // The ledger rows' running values zeroed, as rows never recalculated
    // hold them: the recalculation leaves an empty one as it is.
    c.Execute(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 0, Vl_CustoMedio = 0, Vl_CredIcmsMedio = 0"));
    PostoComCaixa::tomarCodigosDoCardex(c);
    RelatoriosDoMes::prepararNoPosto(c);
    faturarOsClientes(leitor->sistema);
    return abrir(std::move(leitor), primeiroDiaProprio, diasProprios);
}

// Gives the station the constructor set, or builds the bench's own on first use. `estacao` stays
// empty while estacaoPropria runs, so nothing called from there may come back here, not even
// through sistema() or dialeto(): it would start another build, and that one another.
Estacao& banco()
{
    if (!estacao)
        estacao = estacaoPropria();
    return *estacao;
}

BOSistema& sistema()
{
    return banco().leitor->sistema;
}

// The texts each path gave, by what they are, to be compared at the end.
std::map<std::string, QStringList> textos;

// A report's member run, and the texts of its page model kept.
void pelaClasse(const char* relatorio, const std::function<void()>& membro,
                std::initializer_list<const char*> controles)
{
    // The texts are taken right after the run because the viewer keeps only the last report shown.
    // Running a report again overwrites its keys and does not add to them.
    membro();
    const Documento& d = *banco().leitor->visualizador.ultimo;
    for (const char* c : controles)
        textos[std::string(relatorio) + ".classe." + c] = doControle(d, QLatin1String(c));
}

// A column of the plain query and how its value is printed.
struct Coluna {
    // Serves both as the query's column name and as the key in `textos`, so it must equal the
    // report control's name or the two lists never meet.
    const char* nome;
    std::function<QString(const Variant&)> texto;
};

// The preparation the member runs first, when it has one, then the plain
// query over the report connection, each row's texts drawn on a QPdfWriter,
// a page each 60 rows, and kept.
void aMao(const char* relatorio, const QString& sql, const std::vector<Coluna>& colunas,
          const std::function<void()>& preparar = {})
{
    VOSistema& vo = sistema().ObVO();
    QTemporaryDir pasta;
    // Runs under a bracket of its own, released before the query opens the report connection, so
    // the query finds the prepared rows.
    if (preparar)
        banco().leitor->sobColchete(preparar);
    std::vector<QStringList> lidos(colunas.size());
    pdfAMao(vo, sql, pasta.filePath(QStringLiteral("a-mao.pdf")), [&](db::Recordset& rs, PdfAMao& arquivo, int linha) {
        if (linha > 0 && linha % 60 == 0)
            arquivo.pdf.newPage();
        for (size_t i = 0; i < colunas.size(); ++i) {
            const QString t = colunas[i].texto(rs.valor(QLatin1String(colunas[i].nome)));
            // Columns are 2500 units apart and rows 240: the second column of row 61 lands at x =
            // 800 + 2500 = 3300 and y = 1500 + 1 * 240 = 1740. The box is 2400 wide, leaving a gap
            // of 100 to the next.
            arquivo.painter.drawText(QRect(800 + static_cast<int>(i) * 2500, 1500 + (linha % 60) * 240, 2400, 240),
                                     Qt::AlignLeft, t);
            lidos[i] << t;
        }
    });
    // Stored only after the last row. A query with no rows stores empty lists, replacing an
    // earlier run's.
    for (size_t i = 0; i < colunas.size(); ++i)
        textos[std::string(relatorio) + ".base." + colunas[i].nome] = lidos[i];
}

QString comoTexto(const Variant& v)
{
    return v.ehNull() ? QString() : v.paraString();
}
std::function<QString(const Variant&)> comoNumero(const char* padrao)
{
    return [p = QString::fromUtf8(padrao)](const Variant& v) { return FormatoBR::numero(v.paraDouble(), p); };
}
QString comoDia(const Variant& v)
{
    return FormatoBR::data(v.paraData(), QStringLiteral("dd MMMM yyyy dddd"));
}

const DialetoSql& dialeto()
{
    return DialetoSql::de(sistema().ObVO().ConnectionDb().motor());
}

// The month to the last second of its last day, as the period dialog gives it.
QDateTime fimDoMes()
{
    return banco().ultimoDia.addSecs(24 * 60 * 60 - 1);
}

// `fim` comes as ready SQL because the columns differ: a date column takes the last day itself,
// while a timestamp needs the end of that day, or everything after its midnight would be left out.
// arg works on the literal alone, so the column name is not scanned for markers.
QString periodo(const QString& coluna, const QString& fim)
{
    return coluna + QStringLiteral(" BETWEEN %1 AND %2").arg(DialetoSql::date(banco().primeiroDia), fim);
}

void AbastecimentosPorDia()
{
    RLEmpresaUsuaria r;
    r.setObBOSistema(sistema());
    pelaClasse("abastecimentos",
               [&] { r.RelatorioAbastecimentoAgrupadosPorDia(banco().primeiroDia, fimDoMes()); },
               {"Dt_Abastecimento", "Nm_Produto", "Qt_Litros", "Vl_Total"});
}

void AbastecimentosAMao()
{
    const QString dia = dialeto().dayOf(QStringLiteral("A.Dt_Termino"));
    // Each fuelling's value is rounded before the sum, and that order matters: two of 10.004 give
    // 10.00 + 10.00 = 20.00, while rounding their sum of 20.008 would give 20.01.
    const QString sql =
        QStringLiteral("SELECT ") + dia
        + QStringLiteral(" AS Dt_Abastecimento, P.Nm_Produto, SUM(A.Qt_Litros) AS Qt_Litros, SUM(")
        + dialeto().roundToEven(QStringLiteral("A.Qt_Litros * A.Vl_Preco"), 2)
        + QStringLiteral(") AS Vl_Total FROM Abastecimento A"
                         " INNER JOIN Bomba B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"
                         " AND A.De_EnderecoLogicoBico = B.De_EnderecoLogicoBico"
                         " INNER JOIN Produto P ON B.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria"
                         " AND B.Cd_Produto = P.Cd_Produto"
                         " WHERE A.Cd_PessoaUsuaria = 1 AND ")
        + periodo(QStringLiteral("A.Dt_Termino"), DialetoSql::endOfDay(banco().ultimoDia))
        + QStringLiteral(" GROUP BY ") + dia
        + QStringLiteral(", P.Nm_Produto ORDER BY Dt_Abastecimento, P.Nm_Produto");
    // The day printed once, over its group.
    QString anterior;
    aMao("abastecimentos", sql,
         {{"Dt_Abastecimento",
           [&anterior](const Variant& v) {
               // exchange stores the new day and hands back the previous one: rows of days 1, 1, 2
               // give the first day, an empty text and the second day.
               const QString t = comoDia(v);
               return std::exchange(anterior, t) == t ? QString() : t;
           }},
          {"Nm_Produto", comoTexto},
          {"Qt_Litros", comoNumero("###,###,##0.0")},
          {"Vl_Total", comoNumero("###,###,###,##0.00 ")}});
    // The report prints a day once per group, so the blanks left by repeated days are dropped and
    // one text per day remains to compare.
    auto& dias = textos["abastecimentos.base.Dt_Abastecimento"];
    dias.removeAll(QString());
}

void VendasPorGrupo()
{
    RLItemCupomFiscal r;
    r.setObBOSistema(sistema());
    pelaClasse("vendas",
               [&] {
                   r.RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia(banco().primeiroDia, banco().ultimoDia);
               },
               {"Nm_GrupoProduto", "No_SitTributaria", "Vl_Total"});
}

void VendasAMao()
{
    // One string serves SELECT, GROUP BY and ORDER BY, so the three cannot drift apart. The day
    // groups and sorts the rows but is not itself compared.
    const QString chaves =
        QStringLiteral("C.Dt_Movimento, G.Nm_GrupoProduto, I.No_SitTributaria");
    // An item finds its coupon by company, printer, number and emission date together; joining on
    // less could match one item to several coupons and inflate the sum. An excluded item, or any
    // item of an excluded coupon, is left out.
    const QString sql =
        QStringLiteral("SELECT ") + chaves + QStringLiteral(", SUM(")
        + dialeto().roundToEven(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"), 2)
        + QStringLiteral(") AS Vl_Total FROM ItemCupomFiscal I INNER JOIN CupomFiscal C"
                         " ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND I.No_Impressora = C.No_Impressora"
                         " AND I.No_CupomFiscal = C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao"
                         " INNER JOIN Produto P ON I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria"
                         " AND I.Cd_Produto = P.Cd_Produto"
                         " INNER JOIN GrupoProduto G ON P.Cd_GrupoProduto = G.Cd_GrupoProduto"
                         " WHERE C.Cd_PessoaUsuaria = 1 AND I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 AND ")
        + periodo(QStringLiteral("C.Dt_Movimento"), DialetoSql::date(banco().ultimoDia))
        + QStringLiteral(" GROUP BY ") + chaves + QStringLiteral(" ORDER BY ") + chaves;
    aMao("vendas", sql,
         {{"Nm_GrupoProduto", comoTexto}, {"No_SitTributaria", comoTexto}, {"Vl_Total", comoNumero("###,###,##0.00")}});
}

void CuponsDoPeriodo()
{
    RLEmpresaUsuaria r;
    r.setObBOSistema(sistema());
    pelaClasse("cupons", [&] { r.RelatorioCupomFiscal(banco().primeiroDia, banco().ultimoDia); },
               {"No_CupomFiscal", "Dt_Emissao", "Hr_Emissao", "Vl_TotalLiquido"});
}

void CuponsAMao()
{
    // Ordered by movement date although the emission date is the one printed; sorting by the
    // printed one could put the texts out of step with the report.
    const QString sql = QStringLiteral("SELECT No_CupomFiscal, Dt_Emissao, Hr_Emissao, Vl_TotalLiquido FROM CupomFiscal"
                                       " WHERE Cd_PessoaUsuaria = 1 AND Ic_Excluido = 0 AND ")
                        + periodo(QStringLiteral("Dt_Movimento"), DialetoSql::date(banco().ultimoDia))
                        + QStringLiteral(" ORDER BY Dt_Movimento, No_Impressora, No_CupomFiscal");
    aMao("cupons", sql,
         {{"No_CupomFiscal", comoTexto},
          {"Dt_Emissao", [](const Variant& v) { return FormatoBR::data(v.paraData(), QStringLiteral("dd/mm/yy")); }},
          {"Hr_Emissao", comoTexto},
          {"Vl_TotalLiquido", comoNumero("###,###,###,##0.00")}});
}

void RecebimentosDasVendas()
{
    RLEmpresaUsuaria r;
    r.setObBOSistema(sistema());
    // RecebimentosAMao passes these same two bounds to its preparation; they must stay equal, or
    // the two paths would sum different periods.
    pelaClasse("recebimentos", [&] { r.RelatorioSomaRecebVendas(banco().primeiroDia, fimDoMes()); },
               {"Nm_TipoRecebimento", "Vl_SomaTipo", "Tx_ParticipacaoDaFormaNoGrupo"});
}

// The work table refilled as the member refills it, then read.
void RecebimentosAMao()
{
    BOSistema& s = sistema();
    // The query has no period of its own: what the table holds decides the result, so the refill
    // has to come first, and aMao runs it before opening the query.
    aMao("recebimentos", TabelaDePreparo(QStringLiteral("TempRelRecebimento4"), dialeto(), s.ObVO()).ler(),
         {{"Nm_TipoRecebimento", comoTexto},
          {"Vl_SomaTipo", comoNumero("###,###,###,##0.00")},
          {"Tx_ParticipacaoDaFormaNoGrupo", comoNumero("####0.0###%")}},
         [&s] {
             BOEmpresaUsuaria empresa;
             empresa.setObBOSistema(&s);
             empresa.rsRecebimentosDasVendas(banco().primeiroDia, fimDoMes());
         });
}

void EstoqueNaData()
{
    RLEmpresaUsuaria r;
    r.setObBOSistema(sistema());
    const auto andamento = Andamento::criar();
    pelaClasse("estoque", [&] { r.RelatorioCardexAntigo(banco().ultimoDia, true, true, *andamento); },
               {"Cd_Produto", "Nm_Produto", "Qt_Estoque", "Vl_TotalItem"});
}

// The company read again and, its month's last day being after the last
// closed one, the full preparation, as the member does them.
void EstoqueAMao()
{
    const auto andamento = Andamento::criar();
    // A fuel with a book page on the day stands at the page's closing.
    const QString estoque = QStringLiteral("COALESCE((SELECT L.Qt_TotEstFechamento FROM Lmc L WHERE L.Cd_PessoaUsuaria = "
                                           "E.Cd_PessoaUsuaria AND L.Cd_Produto = E.Cd_Produto AND L.Dt_Lmc = %1), "
                                           "E.Qt_Estoque)")
                                .arg(DialetoSql::date(banco().ultimoDia));
    // The stock expression goes in twice, as the quantity and as the factor of the average cost,
    // so the total follows the book page: a consolidated stock of 12000 with a page closing at
    // 11990 is printed and valued at 11990. Without a page, or with a null closing, COALESCE falls
    // back to the consolidated stock. The rounding is the dialect's `round`, not the roundToEven
    // of the sales queries.
    const QString sql =
        QStringLiteral("SELECT E.Cd_Produto, P.Nm_Produto, %1 AS Qt_Estoque, ").arg(estoque)
        + dialeto().round(QStringLiteral("%1 * E.Vl_CustoMedio").arg(estoque), 2)
        + QStringLiteral(" AS Vl_TotalItem FROM EstoqueConsolidado E INNER JOIN Produto P"
                         " ON E.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND E.Cd_Produto = P.Cd_Produto"
                         " INNER JOIN GrupoProduto G ON P.Cd_GrupoProduto = G.Cd_GrupoProduto"
                         " WHERE E.Cd_PessoaUsuaria = 1 AND E.Dt_Referencia = ")
        + DialetoSql::date(banco().ultimoDia) + QStringLiteral(" ORDER BY G.Nm_GrupoProduto, P.Nm_Produto");
    aMao("estoque", sql,
         {{"Cd_Produto", comoNumero("###,###,###")},
          {"Nm_Produto", comoTexto},
          {"Qt_Estoque", comoNumero("###,###,##0.0")},
          {"Vl_TotalItem", comoNumero("###,###,###,##0.00")}},
         [&andamento] {
             BOEmpresaUsuaria& empresa = *banco().leitor->empresa;
             empresa.Consultar(false);
             empresa.PreparaEstoqueConsolidado(banco().ultimoDia, *andamento, true);
         });
}

// The mirror's columns under their captions, as each is printed: the
// coupon's first, once over its items, then the item's.
struct ColunaDoEspelho {
    const char* legenda;
    Coluna coluna;
};
const std::vector<ColunaDoEspelho>& doEspelho()
{
    // The order carries meaning: the first colunasDoCupom entries form the coupon's header, and
    // the rest are the item columns from left to right.
    static const std::vector<ColunaDoEspelho> colunas = {
        {"IMPRESSORA", {"No_Impressora", comoTexto}},
        {"CUPOM", {"No_CupomFiscal", comoTexto}},
        {"DATA",
         {"Dt_Emissao", [](const Variant& v) { return FormatoBR::data(v.paraData(), QStringLiteral("dd/mm/yyyy")); }}},
        {"HORA", {"Hr_Emissao", comoTexto}},
        {"HODÔMETRO", {"No_Km", comoNumero("0")}},
        {"ID.CLIENTE", {"Nm_IdCupom", comoTexto}},
        {"PLACA", {"Cd_Veiculo", comoTexto}},
        {"PRODUTO/SERVIÇO", {"Nm_Produto", comoTexto}},
        {"QUANTIDADE", {"Qt_Unidade", comoNumero("###,##0.0#######")}},
        {"UNITÁRIO", {"Vl_UnitVenda", comoNumero("###,###,###,##0.000")}},
        {"TOTAL", {"Vl_Total", comoNumero("###,###,###,##0.00")}}};
    return colunas;
}
// Covers the entries from IMPRESSORA to PLACA and leaves four for the items. A column added to the
// header part must raise it.
constexpr size_t colunasDoCupom = 7;

void EspelhoDeCupom()
{
    RLFaturamento r;
    r.setObBOSistema(sistema());
    const int32_t conta = banco().contaDoEspelho;
    pelaClasse("espelho", [&] { r.RelatorioEspelhoDeCupom(conta, QString(), false); },
               {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Hr_Emissao", "No_Km", "Nm_IdCupom", "Cd_Veiculo",
                "Nm_Produto", "Qt_Unidade", "Vl_UnitVenda", "Vl_Total", "SomaCupomVl_Total"});
}

// Per coupon its header drawn once, its items under it and its total; a
// coupon that would not fit the page starts the next one.
void EspelhoAMao()
{
    const QString total = dialeto().roundToEven(QStringLiteral("B.Qt_Unidade * B.Vl_UnitVenda"), 2);
    // The quantity is worked back from the rounded total: 3.333 at 3.00 makes 9.999, rounded to
    // 10.00, and 10.00 / 3.00 prints as 3.33333333. With a price of zero that division is
    // impossible, so the stored quantity is used. The order keeps a coupon's rows together, which
    // the header logic below relies on.
    const QString sql =
        QStringLiteral("SELECT A.No_Impressora, A.No_CupomFiscal, A.Dt_Emissao, A.Hr_Emissao, A.No_Km,"
                       " A.Nm_IdCliente AS Nm_IdCupom, A.Cd_Veiculo, C.Nm_Produto,"
                       " CASE WHEN B.Vl_UnitVenda = 0 THEN B.Qt_Unidade ELSE ")
        + total + QStringLiteral(" / B.Vl_UnitVenda END AS Qt_Unidade, B.Vl_UnitVenda, ") + total
        + QStringLiteral(" AS Vl_Total FROM CupomFiscal A INNER JOIN ItemCupomFiscal B"
                         " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.No_Impressora = B.No_Impressora"
                         " AND A.No_CupomFiscal = B.No_CupomFiscal AND A.Dt_Emissao = B.Dt_Emissao"
                         " INNER JOIN Produto C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                         " AND B.Cd_Produto = C.Cd_Produto"
                         " WHERE A.Cd_PessoaUsuaria = 1 AND A.Cd_ContaAReceber = %1 AND A.Ic_Excluido = 0"
                         " AND B.Ic_Excluido = 0 ORDER BY A.Dt_Emissao, A.Cd_Veiculo, A.No_Impressora,"
                         " A.No_CupomFiscal, B.No_Item")
              .arg(banco().contaDoEspelho);
    const std::vector<ColunaDoEspelho>& colunas = doEspelho();
    VOSistema& vo = sistema().ObVO();
    QTemporaryDir pasta;
    constexpr int linhasPorPagina = 60;
    std::map<std::string, QStringList> lidos;
    // Counts printed lines on the current page, not query rows, since headers and totals take
    // lines too; the row number pdfAMao passes is ignored.
    int linha = 0;
    double soma = 0;
    QString cupom;
    const auto escrever = [&](PdfAMao& arquivo, int coluna, const QString& t) {
        arquivo.painter.drawText(QRect(800 + coluna * 1700, 1500 + linha * 240, 1650, 240), Qt::AlignLeft, t);
    };
    const auto fecharCupom = [&](PdfAMao& arquivo) {
        // Empty only before the first coupon, when there is no total to write. This also covers a
        // query with no rows, where pdfAMao still calls the closing function.
        if (cupom.isEmpty())
            return;
        const QString t = FormatoBR::numero(soma, QStringLiteral("###,###,###,##0.00"));
        escrever(arquivo, 2, QStringLiteral("TOTAL DO CUPOM"));
        escrever(arquivo, 3, t);
        lidos["SomaCupomVl_Total"] << t;
        linha += 2;
    };
    // fecharCupom is also handed over as the closing step, because the last coupon has no
    // following row to close it.
    pdfAMao(vo, sql, pasta.filePath(QStringLiteral("a-mao.pdf")), [&](db::Recordset& rs, PdfAMao& arquivo, int) {
        const auto campo = [&](int coluna, const Coluna& c) {
            const QString t = c.texto(rs.valor(QLatin1String(c.nome)));
            escrever(arquivo, coluna, t);
            lidos[c.nome] << t;
        };
        // A number could repeat on another printer or day, so the three together tell coupons
        // apart. With its slashes the key is never empty, so the first row always opens a coupon.
        const QString numero = rs.valor(QStringLiteral("No_Impressora")).paraString() + QLatin1Char('/')
                               + rs.valor(QStringLiteral("No_CupomFiscal")).paraString() + QLatin1Char('/')
                               + rs.valor(QStringLiteral("Dt_Emissao")).paraString();
        if (numero != cupom) {
            // Must come before `cupom`, `soma` and the page change: the total belongs to the
            // finished coupon and goes under its items.
            fecharCupom(arquivo);
            if (linha + 10 > linhasPorPagina) {
                arquivo.pdf.newPage();
                linha = 0;
            }
            cupom = numero;
            soma = 0;
            for (size_t i = 0; i < colunasDoCupom; ++i, ++linha) {
                escrever(arquivo, 0, QString::fromUtf8(colunas[i].legenda));
                campo(1, colunas[i].coluna);
            }
            for (size_t i = colunasDoCupom; i < colunas.size(); ++i)
                escrever(arquivo, static_cast<int>(i - colunasDoCupom), QString::fromUtf8(colunas[i].legenda));
            ++linha;
        }
        for (size_t i = colunasDoCupom; i < colunas.size(); ++i)
            campo(static_cast<int>(i - colunasDoCupom), colunas[i].coluna);
        // Adds the line totals already rounded to two places, so the coupon's total agrees with
        // the lines printed above it.
        soma += rs.valor(QStringLiteral("Vl_Total")).paraDouble();
        ++linha;
    }, fecharCupom);
    for (const auto& [nome, t] : lidos)
        textos["espelho.base." + nome] = t;
}

// The dialogs the main window asks a report's period or day in.
const char* const periodoDoRelatorio = "PeriodoDiaMesAno";
const char* const diaDoRelatorio = "DiaMesAno";

// Both paths of a report gave the same texts of each column, and some.
bool concordamNo(const char* relatorio, const std::vector<const char*>& colunas)
{
    bool iguais = true;
    for (const char* c : colunas) {
        // A path that has not run reads as an empty list. The second lookup may insert a key,
        // which in a std::map leaves the first reference valid.
        const QStringList& classe = textos[std::string(relatorio) + ".classe." + c];
        const QStringList& base = textos[std::string(relatorio) + ".base." + c];
        // Two empty lists count as a failure too. The loop goes on after a mismatch, so one call
        // names every column that differs.
        if (classe.isEmpty() || classe != base) {
            std::printf("%s.%s: %lld texts by the report, %lld by the plain query\n", relatorio, c,
                        static_cast<long long>(classe.size()), static_cast<long long>(base.size()));
            iguais = false;
        }
    }
    return iguais;
}

}  // namespace

RelatoriosDoMes::RelatoriosDoMes(PostoDoMes& posto)
{
    auto copia = std::make_unique<BancoDeRelatorios>(
        [&posto](const teste::BancoDeTeste& banco) { teste::copiarBanco(posto.banco(), banco); });
    estacao = abrir(std::move(copia), PostoDoMes::primeiroDia, PostoDoMes::dias());
}

RelatoriosDoMes::~RelatoriosDoMes()
{
    // The station is a global and not a member, so it has to be dropped here to end with this
    // object.
    descartar();
}

void RelatoriosDoMes::prepararNoPosto(db::Connection& c)
{
    PostoComCaixa::receberEmTresFormas(c);
    // The stock member reads it again for every report's header.
    // The connection's own dialect: the reports' one reads the station this
    // preparation is still making.
    c.Execute(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = %1 WHERE Cd_Pessoa = 1")
                  .arg(DialetoSql::de(c.motor()).text(nomeDaEmpresa)));
    // The plain sales and stock queries reach GrupoProduto by INNER JOIN, so a product without a
    // group would drop out of both.
    c.Execute(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'COMBUSTIVEIS')"));
    c.Execute(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (2, 'LOJA')"));
    // Leaves no product without a group: a null flag also falls to 2 through ELSE.
    c.Execute(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = CASE WHEN Fl_VendBomba = 1 THEN 1 ELSE 2 END"));
}

const teste::BancoDeTeste& RelatoriosDoMes::bancoLido()
{
    return banco().leitor->banco;
}

QDate RelatoriosDoMes::primeiroDia()
{
    return banco().primeiroDia.date();
}

QDate RelatoriosDoMes::ultimoDia()
{
    return banco().ultimoDia.date();
}

const std::vector<RelatorioDoMes>& RelatoriosDoMes::todos()
{
    // Each name must be the prefix under which its two functions store their texts, and the
    // columns the ones both of them keep, because concordam and noTexto look the texts up by these
    // strings alone. The last two fields are null together, for the receipts and the mirror.
    static const std::vector<RelatorioDoMes> relatorios = {
        {"abastecimentos", AbastecimentosPorDia, AbastecimentosAMao,
         {"Dt_Abastecimento", "Nm_Produto", "Qt_Litros", "Vl_Total"}, "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia",
         periodoDoRelatorio},
        {"vendas", VendasPorGrupo, VendasAMao, {"Nm_GrupoProduto", "No_SitTributaria", "Vl_Total"},
         "mnuContVendaPorGrupoAgrupadoDia", periodoDoRelatorio},
        {"cupons", CuponsDoPeriodo, CuponsAMao, {"No_CupomFiscal", "Dt_Emissao", "Hr_Emissao", "Vl_TotalLiquido"},
         "mnuRelAdmCupomFiscalGeralTodos", periodoDoRelatorio},
        {"recebimentos", RecebimentosDasVendas, RecebimentosAMao,
         {"Nm_TipoRecebimento", "Vl_SomaTipo", "Tx_ParticipacaoDaFormaNoGrupo"}, nullptr, nullptr},
        {"estoque", EstoqueNaData, EstoqueAMao, {"Cd_Produto", "Nm_Produto", "Qt_Estoque", "Vl_TotalItem"},
         "mnuRelatorioContEstPositivoENegativo", diaDoRelatorio},
        {"espelho", EspelhoDeCupom, EspelhoAMao,
         {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Hr_Emissao", "No_Km", "Nm_IdCupom", "Cd_Veiculo",
          "Nm_Produto", "Qt_Unidade", "Vl_UnitVenda", "Vl_Total", "SomaCupomVl_Total"},
         nullptr, nullptr},
    };
    return relatorios;
}

void RelatoriosDoMes::escrever()
{
    // Called for its side effect: the station is built now and not inside the first report's run.
    banco();
}

void RelatoriosDoMes::descartar()
{
    // The texts and the billed counts stay, so results can still be compared and printed. A later
    // call that needs the station builds the bench's own, even if a copied one was open before.
    estacao.reset();
}

bool RelatoriosDoMes::concordam(const RelatorioDoMes& relatorio)
{
    return concordamNo(relatorio.nome, relatorio.colunas);
}

bool RelatoriosDoMes::noTexto(const RelatorioDoMes& relatorio, const QString& texto)
{
    for (const char* c : relatorio.colunas) {
        // Each column is searched from the top, because the columns stand side by side on the
        // page, but within a column every text must come after the one before it.
        qsizetype depois = 0;
        for (const QString& dado : textos[std::string(relatorio.nome) + ".classe." + c]) {
            const QString t = dado.trimmed();
            depois = texto.indexOf(t, depois);
            if (depois < 0) {
                std::printf("%s.%s: \"%s\" is not in the screens' PDF\n", relatorio.nome, c, qPrintable(t));
                return false;
            }
            // Moving past the match stops one occurrence from serving two rows: two texts "10" in
            // "A 10 B 10" are found at 2 and then, searching on from 4, at 7.
            depois += t.size();
        }
    }
    // An empty PDF text fails even when the columns gave nothing to look for.
    return !texto.isEmpty();
}

void RelatoriosDoMes::imprimirFaturados()
{
    std::printf("billed coupons: %lld, %lld of them on the mirror's receivable\n", faturados.cupons,
                faturados.doEspelho);
}

void RelatoriosDoMes::imprimirTempos(const RelatorioDoMes& relatorio, long long tela, long long membro,
                                     long long aMao)
{
    // A negative time prints as a dash, for a report with no time from the screens; zero is a real
    // time and prints as "0 ms".
    const QByteArray telas = tela < 0 ? QByteArrayLiteral("-") : QByteArray::number(tela) + " ms";
    std::printf("  %s: screens %s, member %lld ms, plain query %lld ms\n", relatorio.nome, telas.constData(), membro,
                aMao);
}
