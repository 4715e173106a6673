/*
 * Plays a month of a fuel station's trade day by day and checks the back office's books, bills,
 * fiscal files and printed reports against the database. A table built by diasDoMes says what each
 * day holds; venderEFecharOsDias walks the indexes it is given, selling each day at the till and
 * then closing that day in the back office. The days lean on each other: day 0 registers the
 * credit customers and the shop product, whose codes are kept in clientes and produtoDaLoja and
 * used by the later sales, billing and reports. The month-end checks recompute their expected
 * values by query and look for them in the exported files and in the text of the PDFs. Most steps
 * are gtest assertions that leave the method at the first fatal failure, so callers wrap them to
 * stop as well.
 */
#include "TesteDoMes.h"

#include "ConferenciaDosArquivosFiscais.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "FormatoBR.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace teste {

namespace {

// Compared with the whole message that exportarDoMes returns, so accents and punctuation count.
const std::string Exportado = "Exportação concluída com sucesso!";
const QString TelaDoProduto = QStringLiteral("Produto");
// The shop product's group and nature, none of the demonstration's; its
// margin account is the station's shop account, which no screen makes.
constexpr int32_t GrupoDaLoja = 3;
constexpr int32_t NaturezaDaLoja = 3;
constexpr int32_t ContaDaLoja = EstacaoDemo::ContaDaMargemDaLoja;

}  // namespace

// cartao takes its folder from estacao while it is being built, so estacao has to be constructed
// before it.
TesteDoMes::TesteDoMes(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
                       const QString& cbc04sim, const QString& executavelHidrax, const QString& cartaosim)
    : TesteDasComprasDaRetaguarda(executavelZAV, ecfsim, executavelVarnelo)
    , caixa(cbc04sim)
    , hidrax(executavelHidrax)
    , cartao(cartaosim, estacao.raizDrive())
{
}

// Limits that hold a month of the customers' daily sales. Made on first
// use: the credit road's names are statics of another file.
const QList<TesteDoMes::ClienteDoMes>& TesteDoMes::clientesDoMes()
{
    // The order matters: cadastrarClientesDoMes stores the codes in clientes in this same order,
    // and a credit sale uses one index for both lists. Index 0 is also the customer that is billed
    // selectively and refused over the limit. The limits are kept as the text typed on the screen,
    // with a decimal comma.
    static const QList<ClienteDoMes> clientes = {
        {NomeDoCliente, QStringLiteral("52998224725"), Placa, QStringLiteral("2500,00")},
        {QStringLiteral("JOAO PRAZO"), QStringLiteral("11144477735"), QStringLiteral("DEF5678"),
         QStringLiteral("2500,00")},
    };
    return clientes;
}

const TesteDoMes::ProdutoDoMes& TesteDoMes::produtoDoMes()
{
    // The total is typed here, not calculated: 2 units at 12,50 make 25,00, so a new price or
    // quantity needs a new total. The tax choice and the code 060 go together too, since the
    // screen is expected to show the second once the first is chosen.
    static const ProdutoDoMes produto{QStringLiteral("ADITIVO RADIADOR 1L"),
                                      QStringLiteral("UN"),
                                      QStringLiteral("12,50"),
                                      QStringLiteral("7891000315507"),
                                      QStringLiteral("COBRADO ANTERIORMENTE POR ST"),
                                      QStringLiteral("060"),
                                      2,
                                      QStringLiteral("25,00")};
    return produto;
}

// Tells a day of plain sales from one that also carries a registration, a price change, a refused
// sale, a purchase or billing. The shop sale does not count as an extra, as diasDoMes puts it on
// every day.
bool TesteDoMes::DiaDoMes::soVendasDoDia() const
{
    // A day marked repetido answers true whatever else it holds: day 21 has a purchase and still
    // counts.
    return repetido || (!cadastros && !produto && precoNovo.isEmpty() && alemDoLimite.endereco.isEmpty() && compras.isEmpty()
                        && faturamento == Faturamento::Nenhum);
}

// Builds the table anew on each call, indexed from 0 for the month's first day. Each day starts
// from the same set of sales, and the lines after the loop add the special events to single days.
// The fixed indexes reach 21, so DiasDoMes has to be at least 22.
QList<TesteDoMes::DiaDoMes> TesteDoMes::diasDoMes()
{
    const Bico antes{QStringLiteral("05"), 2};  // the first fuel
    // 64,99 is 10 l at the 6,499 set on DiaDoPreco; the two texts have to change together.
    const Bico depois{QStringLiteral("05"), 2, QStringLiteral("64,99")};
    const Bico segundo{QStringLiteral("C5"), 5};  // the second
    QList<DiaDoMes> dias;
    for (int i = 0; i < DiasDoMes; ++i) {
        // DiaDoPreco itself already sells at the new price, because venderDia changes the price
        // before the day's first sale.
        const Bico& primeiro = i < DiaDoPreco ? antes : depois;
        // The number beside each credit sale's nozzle is the customer's index in clientesDoMes:
        // the first fuel goes to customer 0 and the second to customer 1.
        dias << DiaDoMes{{primeiro, segundo}, {segundo}, {{primeiro, 0}, {segundo, 1}}};
        dias.last().naLoja = true;
    }
    dias[0].cadastros = true;
    dias[0].produto = true;
    // 400 l of the first fuel, past what the first customer has left.
    dias[DiaDoLimite].alemDoLimite = Bico{QStringLiteral("45"), 3, QStringLiteral("2.399,60"), 40000};
    // From this day on 400 l of the first fuel come to 2.599,60. The refused sale is written as
    // 2.399,60, which is 5,999 a litre, so DiaDoLimite has to come before DiaDoPreco.
    dias[DiaDoPreco].precoNovo = QStringLiteral("6,499");
    // Each tank holds 15.000 l: the second purchase goes to the second fuel's.
    dias[7].compras = {{QStringLiteral("8108"), combustivelComprado()}};
    // Bills the first customer alone; the second one's coupons stay pending for the automatic run
    // on the last day, along with what the first buys after this day.
    dias[14].faturamento = Faturamento::Seletivo;
    dias[21].compras = {{QStringLiteral("8122"), {EstacaoDemo::SegundoCombustivel, TanqueDoCombustivel + 1,
                                                  LitrosComprados, PrecoDeCompra, TotalDaCompra}}};
    // Makes soVendasDoDia answer true for this day in spite of its purchase.
    dias[21].repetido = true;
    // Billed by the automatic run once the last day is closed.
    dias[DiasDoMes - 1].faturamento = Faturamento::Automatico;
    return dias;
}

// Finds the first day of the nearest later month that has at least DiasDoMes days. The current
// month is not considered, even when today is its first day, since the loop moves on before it
// tests. If DiasDoMes were 31, a run in January would pass over February and take March. Starting
// from day 1 keeps addMonths from shortening the day in a short month.
QDate TesteDoMes::primeiroDiaDoMes() const
{
    const QDate hoje = diaDaEstrada.diaDoTeste();
    QDate primeiro(hoje.year(), hoje.month(), 1);
    do
        primeiro = primeiro.addMonths(1);
    while (primeiro.daysInMonth() < DiasDoMes);
    return primeiro;
}

// Runs the days named by index, each one sold at the till and then closed in the back office.
// Index 0 has to be run before the others on the same station: it makes the customers and the
// product they sell to and sell. An index outside the table breaks the precondition of at().
void TesteDoMes::venderEFecharOsDias(const QList<int>& dias)
{
    const QList<DiaDoMes> tabela = diasDoMes();
    // Done once, before the first day opens the till; the manager itself is started anew in
    // venderDia for each day.
    GerenciadorDeCartaoEmProcesso::instalar(estacao);
    QElapsedTimer relogio;
    for (const int i : dias) {
        SCOPED_TRACE(primeiroDiaDoMes().addDays(i).toString(Qt::ISODate).toStdString());
        relogio.start();
        ASSERT_NO_FATAL_FAILURE(venderDia(i, tabela.at(i)));
        ASSERT_NO_FATAL_FAILURE(fecharDiaNaRetaguarda(tabela.at(i)));
        // Reached only when both halves of the day passed their fatal checks, so a day that
        // stopped halfway leaves no entry. The time is in milliseconds and covers the selling and
        // the closing together.
        duracoes << relogio.elapsed();
    }
}

// One day at the till, from opening it on the day's date to the reduction and the exit.
// Registrations and the price change come before the sales because the sales depend on them: the
// shop item needs produtoDaLoja, the credit sales need clientes, and the totals from DiaDoPreco on
// assume the new price.
void TesteDoMes::venderDia(int indice, const DiaDoMes& dia)
{
    if (indice == 0)
        tolerarPerdasESobras();
    // The till reads the company's credit settings when it starts.
    if (dia.cadastros)
        prepararCredito();
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax, primeiroDiaDoMes().addDays(indice), indice == 0));
    // The card manager dates its replies on the day sold, as the till's clock runs.
    ASSERT_TRUE(cartao.iniciar(diaDaEstrada.ambiente(estacao.ambiente())));
    if (dia.cadastros) {
        ASSERT_NO_FATAL_FAILURE(cadastrarClientesDoMes());
    }
    if (dia.produto) {
        ASSERT_NO_FATAL_FAILURE(cadastrarProdutoDoMes());
    }
    if (!dia.precoNovo.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(mudarPrecoNaRetaguarda(dia.precoNovo));
    }
    // Only the first cash sale of the day takes the shop product along; the others are fuel alone.
    for (qsizetype i = 0; i < dia.emDinheiro.size(); ++i) {
        const Bico& bico = dia.emDinheiro.at(i);
        if (i == 0 && dia.naLoja)
            ASSERT_NO_FATAL_FAILURE(venderComLoja(bico));
        else
            ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, bico.endereco, bico.bomba, bico.total));
    }
    for (const Bico& bico : dia.noCartao)
        ASSERT_NO_FATAL_FAILURE(venderNoCartao(bico));
    // The sale past the limit rides on the day's first credit sale, which is customer 0's. The
    // others get an empty Bico, whose blank address tells venderACreditoNoDia that there is
    // nothing to refuse.
    for (qsizetype i = 0; i < dia.aCredito.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(venderACreditoNoDia(dia.aCredito.at(i), i == 0 ? dia.alemDoLimite : Bico{}));
    reduzirPeloMenuFiscal();
    // The reduction is called without a wrapper, so a fatal failure inside it would not stop this
    // method by itself; this line does.
    ASSERT_FALSE(HasFatalFailure());
    sairDoZAV();
}

// Half a percent of a day's book, as a station sets it: with none, the
// closings, snapped to the 50-l strapping volumes, never take back the
// measure's difference left pending, and the book drifts under the tanks.
void TesteDoMes::tolerarPerdasESobras()
{
    estacao.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.5 WHERE Cd_PessoaUsuaria = %1")
                         .arg(EstacaoDemo::Empresa));
}

// Closes in the back office the day that venderDia has just sold. The steps share one session,
// opened in conferirDiaNaRetaguarda and left at the end here: check the day, generate the book,
// close the day, compare, and only then bill, so the billing works on a closed day.
void TesteDoMes::fecharDiaNaRetaguarda(const DiaDoMes& dia)
{
    ASSERT_NO_FATAL_FAILURE(conferirDiaNaRetaguarda(dia.compras));
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    if (dia.faturamento != Faturamento::Nenhum) {
        ASSERT_NO_FATAL_FAILURE(faturarNoDia(dia.faturamento));
    }
    sairDaRetaguarda();
}

// Gives an index counted from 0, like those of diasDoMes: a month of 31 days answers 30. The month
// may be longer than DiasDoMes, in which case this is past the table's last entry.
int TesteDoMes::ultimoDiaDoMes() const
{
    return primeiroDiaDoMes().daysInMonth() - 1;
}

// Opens the back office and leaves it open for the caller. Purchases are entered before the tanks
// are reconciled, because the reconciliation has to be told the litres that came in.
void TesteDoMes::conferirDiaNaRetaguarda(const QList<Compra>& compras)
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    for (const Compra& compra : compras)
        ASSERT_NO_FATAL_FAILURE(comprarNoDia(compra));
    ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixasDoDia());
    // Litres received by tank. A tank not seen yet starts from 0, so two purchases for one tank
    // add up, and a day without purchases passes an empty table.
    QHash<int, int> recebidos;
    for (const Compra& compra : compras)
        recebidos[compra.item.tanque] += compra.item.litros;
    ASSERT_NO_FATAL_FAILURE(conciliarTanquesComEntradas(recebidos));
    ASSERT_NO_FATAL_FAILURE(verificarDia());
}

// Enters one purchase, dated on the day sold. The supplier is registered with the first purchase
// and kept in fornecedorDoMes, so later purchases use the same one.
void TesteDoMes::comprarNoDia(const Compra& compra)
{
    if (fornecedorDoMes.isEmpty())
        fornecedorDoMes = cadastrarFornecedor();
    // cadastrarFornecedor returns a value and cannot be wrapped like the other steps, so its fatal
    // failures are picked up here, before the returned text is used.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(fornecedorDoMes.isEmpty()) << "the supplier stored";
    numeroDaNota = compra.nota;
    ASSERT_NO_FATAL_FAILURE(digitarCompra(fornecedorDoMes, diaVendido(), {compra.item}));
    ASSERT_EQ(concluirCompra().toStdString(), "Registro incluído com sucesso!");
}

// Bills the pending coupons, of the first customer alone or of all of them, and then prints the
// bills and invoices that came out of it. The number of documents to print is not assumed: it is
// the growth of the two tables between a count before and a count after the billing.
void TesteDoMes::faturarNoDia(Faturamento faturamento)
{
    const QList<int32_t> faturados = faturamento == Faturamento::Seletivo ? clientes.mid(0, 1) : clientes;
    const auto pendentes = [&] {
        qint64 n = 0;
        for (const int32_t c : faturados)
            n += cuponsPendentes(c);
        return n;
    };
    // Without pending coupons the wait for zero further down would pass at once and prove nothing.
    // It also stops an empty customer list before first() is called on it.
    ASSERT_NE(pendentes(), 0) << "coupons to bill";
    const auto contasENotas = [&] {
        const QString empresa = QStringLiteral(" WHERE Cd_PessoaUsuaria = %1").arg(EstacaoDemo::Empresa);
        return qMakePair(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ContaAReceber") + empresa).paraLong(),
                         estacao.ler(QStringLiteral("SELECT COUNT(*) FROM NotaSaida") + empresa).paraLong());
    };
    const QPair<qint64, qint64> antes = contasENotas();
    if (faturamento == Faturamento::Seletivo) {
        ASSERT_NO_FATAL_FAILURE(faturarSeletivamente(retaguarda, faturados.first()));
    } else {
        QStringList codigos;
        for (const int32_t c : faturados)
            codigos << QString::number(c);
        // The common tail of three queries: latest closing date, total and number of lines. A
        // coupon counts as unbilled when its account is null or 0, and all three have to use the
        // same condition to describe the same set.
        const QString aFaturar = QStringLiteral("FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente IN (%2) AND "
                                                "(Cd_ContaAReceber IS NULL OR Cd_ContaAReceber = 0)")
                                     .arg(EstacaoDemo::Empresa)
                                     .arg(codigos.join(u','));
        // Searching up to the latest closing date among the pending coupons takes in all of them,
        // so the total shown can be compared with the whole sum.
        const QDate fechamento = estacao.ler(QStringLiteral("SELECT MAX(Dt_Fechamento) ") + aFaturar).paraData().date();
        const QString total = FormatoBR::numero(estacao.ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) ") + aFaturar)
                                                    .paraCurrency(),
                                                QStringLiteral("###,###,##0.00"));
        // One line per customer and closing date: each chosen, the last one's total the sum.
        const qint64 linhas =
            estacao.ler(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT Cd_Cliente, Dt_Fechamento ") + aFaturar
                        + QStringLiteral(") L"))
                .paraLong();
        ASSERT_NO_FATAL_FAILURE(abrirFaturamentoAutomatico(retaguarda));
        ASSERT_NO_FATAL_FAILURE(buscarClientesAte(retaguarda, fechamento));
        // Starts from 1 because the last line is left for escolherPrimeiroCliente, which also gets
        // the expected total. Two customers with one closing date each give 2 lines: one is chosen
        // here and the other there. With a single line the loop does not run.
        for (qint64 i = 1; i < linhas; ++i) {
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Space")));
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Ctrl+Down")));
        }
        ASSERT_NO_FATAL_FAILURE(escolherPrimeiroCliente(retaguarda, total));
        ASSERT_NO_FATAL_FAILURE(pedirFaturamento(retaguarda));
    }
    // The billing is finished when the database shows no pending coupon; the tables are counted
    // again only after that, or the difference could miss documents still being written.
    ASSERT_TRUE(esperarAte([&] { return pendentes() == 0; }, PrazoDoDia))
        << texto(retaguarda.dialogosSemResposta()) << logDeErros();
    const QPair<qint64, qint64> depois = contasENotas();
    ASSERT_NO_FATAL_FAILURE(imprimirBoletasENotas(retaguarda,
                                                  faturamento == Faturamento::Seletivo ? TelaSeletiva : TelaAutomatica,
                                                  depois.first - antes.first, depois.second - antes.second));
}

// Exports the rectifying edition and compares it with the records already read from the first one,
// then exports the GAM and checks its period and contents. The first file has to exist still,
// since removing it is asserted, and it is gone when the method returns.
void TesteDoMes::conferirRetificacaoEGam(const QString& arquivo, const QList<RegistroFiscalLido>& sintegra,
                                         const QDate& primeiro, const QDate& ultimo)
{
    ASSERT_FALSE(sintegra.isEmpty());
    // The save dialog opens on the last file, which a typed name would race with: each is gone first.
    ASSERT_TRUE(QFile::remove(arquivo));
    EXPECT_EQ(sintegra.first().texto(QStringLiteral("Finalidade")).toStdString(), "1") << "the first edition";
    const QString retificacao = estacao.caminho(QStringLiteral("sintegra-retificacao.txt"));
    ASSERT_EQ(exportarDoMes(QStringLiteral("mnuExpFisSintegraRetificacao"), primeiro, ultimo, retificacao).toStdString(),
              Exportado);
    const QList<RegistroFiscalLido> retificados = lerSintegra(retificacao);
    ASSERT_EQ(retificados.size(), sintegra.size());
    EXPECT_EQ(retificados.first().texto(QStringLiteral("Finalidade")).toStdString(), "2") << "the rectifying edition";
    // Starts from 1 because the first record is the one that differs, its Finalidade going from 1
    // to 2. The rest are compared line by line, in order; the size check above keeps the index
    // within both lists.
    for (qsizetype i = 1; i < retificados.size(); ++i)
        EXPECT_EQ(retificados.at(i).linha().toStdString(), sintegra.at(i).linha().toStdString()) << "the same records";

    ASSERT_TRUE(QFile::remove(retificacao));
    const QString gam = estacao.caminho(QStringLiteral("gam.txt"));
    ASSERT_EQ(exportarDoMes(QStringLiteral("mnuExpFisGAM"), primeiro, ultimo, gam).toStdString(), Exportado);
    const QList<RegistroFiscalLido> registros = lerArquivoFiscal(gam, LeitorDeRegistrosFiscais::Arquivo::Gam);
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_EQ(registros.first().data(QStringLiteral("DataInicial")), primeiro);
    EXPECT_EQ(registros.first().data(QStringLiteral("DataFinal")), ultimo);
    EXPECT_EQ(texto(divergenciasDoGam(estacao, registros, primeiro, ultimo)), "");
}

// Describes each report to print: its menu, what it asks for, its title, and the lines whose
// figures must appear in it. Most figures are kept as SQL and run later by
// imprimirRelatoriosDoMes, but the fuelling total, the product names and the reconciliation lines
// are read here. The month's sales and closings therefore have to be finished before the call.
QList<TesteDoMes::RelatorioDoMes> TesteDoMes::relatoriosDoMes(const QDate& primeiro, const QDate& ultimo)
{
    const QString empresa = QStringLiteral("Cd_PessoaUsuaria = %1 AND ").arg(EstacaoDemo::Empresa);
    const QString abastecido = QStringLiteral(" FROM Abastecimento WHERE ") + empresa
                               + periodoSql(primeiro, ultimo, "Dt_Termino");
    const QString cupons = QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE ") + empresa
                           + QStringLiteral("Ic_Excluido = 0 AND ") + periodoSql(primeiro, ultimo, "Dt_Emissao");
    const QString entregues = QStringLiteral("SELECT SUM(Vl_Total) FROM NotaEntrada WHERE ") + empresa
                              + periodoSql(primeiro, ultimo, "Dt_Entrega");
    const QString saidas = QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM NotaSaida WHERE ") + empresa
                           + QStringLiteral("Ic_Cancelada = 0 AND ") + periodoSql(primeiro, ultimo, "Dt_Emissao");
    const QString recebidos = QStringLiteral("SELECT SUM(Qt_TotVolumeRec) FROM Lmc WHERE ") + empresa
                              + periodoSql(primeiro, ultimo, "Dt_Lmc");
    // Each product's last stock-card row up to the last day, at its average cost.
    const QString estoque =
        QStringLiteral("SELECT SUM(K.Qt_Estoque * K.Vl_CustoMedio) FROM Cardex K WHERE K.Cd_PessoaUsuaria = %1 AND "
                       "K.Cd_LancamentoCardex = (SELECT L.Cd_LancamentoCardex FROM Cardex L WHERE L.Cd_PessoaUsuaria = "
                       "K.Cd_PessoaUsuaria AND L.Cd_Produto = K.Cd_Produto AND L.Dt_Emissao < %2 ORDER BY "
                       "L.Dt_Emissao DESC, L.Cd_LancamentoCardex DESC LIMIT 1)")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(ultimo.addDays(1))));
    // The report prints each fuelling's litres times its price, rounded
    // to the cent, summed: recomputed here, not read from the stored totals.
    double litrosVezesPreco = 0;
    // Rounding each row before adding matters. Two fuellings of 10,01 l at 6,499 are 65,05499
    // each: rounded one by one they print 130,10, while rounding the sum would give 130,11.
    for (const QList<Variant>& a : estacao.linhas(QStringLiteral("SELECT Qt_Litros, Vl_Preco") + abastecido))
        litrosVezesPreco += std::round(a.at(0).paraDouble() * a.at(1).paraDouble() * 100) / 100;
    // The computed total is wrapped in a SELECT of a constant, so it goes through the same path as
    // the figures that come from tables.
    const QString totalDosAbastecimentos = QStringLiteral("SELECT %1").arg(litrosVezesPreco, 0, 'f', 2);
    // A figure without SQL stands for a column that must hold some number but whose value is not
    // checked. It keeps the columns after it in their places.
    const Figura qualquer{QString(), 1};
    QList<LinhaDeFiguras> precos;
    // The list prints a price's third decimal only where it has one.
    QList<QPair<int32_t, int>> comPreco{{EstacaoDemo::Combustivel, 3}, {EstacaoDemo::SegundoCombustivel, 3}};
    // The shop product is expected in the list only after conferirProdutoGravado has stored its
    // code, so a run without it checks the fuels alone.
    if (produtoDaLoja != 0)
        comPreco << qMakePair(produtoDaLoja, 2);
    // Builds a pattern with the code and the name, then any other text of the line, and the price
    // after it. The name is escaped because it goes into a regular expression.
    for (const auto& [produto, casas] : comPreco) {
        const QString doProduto = QStringLiteral(" FROM Produto WHERE ") + empresa + QStringLiteral("Cd_Produto = %1").arg(produto);
        const QString nome = estacao.ler(QStringLiteral("SELECT Nm_Produto") + doProduto).paraString().trimmed();
        precos << LinhaDeFiguras{QStringLiteral("\\b%1 %2\\b[^\\n]*").arg(produto).arg(QRegularExpression::escape(nome)),
                                 {{QStringLiteral("SELECT Vl_Preco") + doProduto, casas}}};
    }
    // Each reconciliation of the period on a line: its fuel, pipe system, end and difference.
    QList<LinhaDeFiguras> conciliacoes;
    // Here the whole line is put in the label and the figure list stays empty, as the fuel, moment
    // and difference have to be found side by side. The four texts are replaced in one call, so a
    // percent sign in a name cannot be taken for a placeholder. A period without reconciliations
    // leaves only the title to check.
    for (const QList<Variant>& c : estacao.linhas(
             QStringLiteral("SELECT P.Nm_Produto, C.Cd_SisTubulacao, C.Dt_Conciliacao, C.Qt_Diferenca FROM "
                            "ConciliacaoEstoqueSisTubulacao C INNER JOIN SisTubulacao S ON S.Cd_PessoaUsuaria = "
                            "C.Cd_PessoaUsuaria AND S.Cd_SisTubulacao = C.Cd_SisTubulacao INNER JOIN Produto P ON "
                            "P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND P.Cd_Produto = S.Cd_Produto WHERE "
                            "C.Cd_PessoaUsuaria = %1 AND %2")
                 .arg(EstacaoDemo::Empresa)
                 .arg(periodoSql(primeiro, ultimo, "C.Dt_Conciliacao"))))
        conciliacoes << LinhaDeFiguras{
            QStringLiteral("%1\\s+%2\\s+%3\\s+%4")
                .arg(QRegularExpression::escape(c.at(0).paraString().trimmed()), QString::number(c.at(1).paraLong()),
                     QRegularExpression::escape(c.at(2).paraData().toString(QStringLiteral("dd/MM/yy HH:mm:ss"))),
                     QRegularExpression::escape(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(c.at(3).paraDouble(), 'f', 3))),
            {}};
    // The labels are regular expressions, not plain text: the entry invoices' total has no word
    // before it and is found by the line break it follows. The marks {inicio} and {fim} in the
    // titles are filled in by imprimirRelatoriosDoMes.
    return {
        {QStringLiteral("mnuRelAdmLMC"), Pergunta::PeriodoDoLivro,
         QStringLiteral("Livro de Movimentação de Combustíveis (LMC)"), {}},
        {QStringLiteral("mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia"), Pergunta::Periodo,
         QStringLiteral("ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:{inicio} A {fim}"),
         {{QStringLiteral("TOTAL"), {{QStringLiteral("SELECT SUM(Qt_Litros)") + abastecido, 1},
                                     {totalDosAbastecimentos, 2}}}}},
        {QStringLiteral("mnuRelAdmCupomFiscalGeralTodos"), Pergunta::Periodo,
         QStringLiteral("CUPONS FISCAIS - ENTRE:{inicio} E {fim}"), {{QStringLiteral("TOTAL"), {{cupons, 2}}}}},
        {QStringLiteral("mnuRelAdmNotaEntradaPorPeriodoEntrega"), Pergunta::Periodo,
         QStringLiteral("NOTAS FISCAIS DE ENTRADA - ENTREGA ENTRE:{inicio} E {fim}"),
         {{QStringLiteral("\\n"), {{entregues, 2}}}}},
        {QStringLiteral("mnuRelAdmNotaSaida"), Pergunta::Periodo, QStringLiteral("NOTAS FISCAIS DE SAÍDA - ENTRE:{inicio} E {fim}"),
         {{QStringLiteral("TOTAL"), {{saidas, 2}}}}},
        {QStringLiteral("mnuRelConciliacaoEstoquesDeCombustiveis"), Pergunta::Periodo,
         QStringLiteral("CONCILIAÇÃO ESTOQUE COMBUSTÍVEIS - PERÍODO:{inicio} E {fim}"), conciliacoes},
        {QStringLiteral("mnuRelEstoqueCombustiveisPeriodo"), Pergunta::Periodo,
         QStringLiteral("ESTOQUE TANQUES ENTRE:{inicio} E {fim}"),
         {{QStringLiteral("SOMA GERAL"),
           {{recebidos, 1}, qualquer, {QStringLiteral("SELECT SUM(Qt_Litros)") + abastecido, 1}, qualquer}}}},
        {QStringLiteral("mnuRelatorioContEstPositivoENegativo"), Pergunta::UltimoDia,
         QStringLiteral("ESTOQUE EXISTENTE EM:{fim}"), {{QStringLiteral("VALOR TOTAL"), {{estoque, 2}}}}},
        {QStringLiteral("mnuRelAdmPrecos"), Pergunta::Nenhuma, QStringLiteral("RELAÇÃO DE PRODUTOS COM PREÇO"), precos},
    };
}

// Takes from the printed book one text per page: number, product and date, as in "12 GASOLINA
// COMUM dd/MM/yyyy". The result is meant to equal that of paginasDoLivro, so the two have to keep
// the same parts, spacing and order.
QStringList TesteDoMes::paginasImpressas(const QString& texto)
{
    // From the page number it skips as few lines as it can to the one with the product and the
    // date. The product's name ends at the first run of two or more spaces before the numeric
    // code, so single spaces inside a name are kept.
    static const QRegularExpression pagina(
        QStringLiteral("fl\\.nº\\.\\s+(\\d+)[^\\n]*\\n(?:[^\\n]*\\n)*?[^\\n]*Produto:\\s+(\\S[^\\n]*?)\\s{2,}\\d+\\s+Data:\\s+(\\S+)"));
    QStringList paginas;
    for (auto it = pagina.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        paginas << m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3);
    }
    // Sorted as text, so page 10 comes before page 2. That does no harm, since paginasDoLivro
    // sorts in the same way and only equality matters.
    paginas.sort();
    return paginas;
}

// The pages the book should have, read from the Lmc table and written just as paginasImpressas
// writes the printed ones. Names are trimmed because the printed one is captured without its
// trailing spaces.
QStringList TesteDoMes::paginasDoLivro(const QDate& primeiro, const QDate& ultimo)
{
    QStringList paginas;
    for (const QList<Variant>& l : estacao.linhas(
             QStringLiteral("SELECT L.No_Pagina, P.Nm_Produto, L.Dt_Lmc FROM Lmc L INNER JOIN Produto P ON "
                            "P.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND P.Cd_Produto = L.Cd_Produto WHERE "
                            "L.Cd_PessoaUsuaria = %1 AND %2")
                 .arg(EstacaoDemo::Empresa)
                 .arg(periodoSql(primeiro, ultimo, "L.Dt_Lmc"))))
        paginas << QStringLiteral("%1 %2 %3")
                       .arg(l.at(0).paraLong())
                       .arg(l.at(1).paraString().trimmed(), l.at(2).paraData().date().toString(QStringLiteral("dd/MM/yyyy")));
    paginas.sort();
    return paginas;
}

// Prints each report to a PDF, reads its text back and looks for the title and the figures. The
// checks on contents are not fatal, so one wrong report does not hide the next, but a failure to
// print stops the run.
void TesteDoMes::imprimirRelatoriosDoMes(const QDate& primeiro, const QDate& ultimo)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // Set this variable to an existing folder to keep the PDFs and their text. QFile::copy does
    // not replace a file, so PDFs left there by an earlier run stay as they were.
    const QString guardar = qEnvironmentVariable("VEXO_MES_RELATORIOS");
    for (const RelatorioDoMes& r : relatoriosDoMes(primeiro, ultimo)) {
        SCOPED_TRACE(r.menu.toStdString());
        QList<QPair<QString, QJsonArray>> respostas;
        // The book asks two questions, the period and then its printing options, so it gets an
        // answer here and another in the next condition. Pergunta::Nenhuma matches none of the
        // three and the list stays empty.
        if (r.pergunta == Pergunta::Periodo || r.pergunta == Pergunta::PeriodoDoLivro)
            respostas << qMakePair(QStringLiteral("PeriodoDiaMesAno"), periodoDosDias(primeiro, ultimo));
        if (r.pergunta == Pergunta::PeriodoDoLivro)
            respostas << qMakePair(QStringLiteral("OpcoesImpressaoLmc"), livroComPaginas());
        if (r.pergunta == Pergunta::UltimoDia)
            respostas << qMakePair(
                QStringLiteral("DiaMesAno"),
                QJsonArray{ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Referencia"),
                                                 ultimo.toString(formato)),
                           ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("CmdOk"))});
        const QString pdf = estacao.caminho(r.menu + QStringLiteral(".pdf"));
        ASSERT_NO_FATAL_FAILURE(imprimirRelatorio(r.menu, respostas, pdf));
        const QString lido = textoDoPdf(pdf);
        if (!guardar.isEmpty()) {
            QFile::copy(pdf, guardar + u'/' + r.menu + QStringLiteral(".pdf"));
            QFile texto(guardar + u'/' + r.menu + QStringLiteral(".txt"));
            if (texto.open(QIODevice::WriteOnly))
                texto.write(lido.toUtf8());
        }
        const QString titulo = QString(r.titulo)
                                   .replace(QStringLiteral("{inicio}"), primeiro.toString(formato))
                                   .replace(QStringLiteral("{fim}"), ultimo.toString(formato));
        EXPECT_TRUE(lido.contains(titulo)) << titulo.toStdString() << "\n" << lido.toStdString();
        if (r.pergunta == Pergunta::PeriodoDoLivro) {
            EXPECT_EQ(paginasImpressas(lido).join(u'\n').toStdString(),
                      paginasDoLivro(primeiro, ultimo).join(u'\n').toStdString())
                << "each day's page of each fuel, numbered";
        }
        for (const LinhaDeFiguras& l : r.linhas) {
            // The pattern is the label followed by each figure after white space, in the order of
            // the columns. A total of 1234.5 with one decimal is looked for as 1.234,5, the
            // Brazilian form, and escaped so that the point matches only a point.
            QString padrao = l.rotulo;
            for (const Figura& f : l.figuras)
                padrao += QStringLiteral("\\s+")
                          + (f.sql.isEmpty() ? QStringLiteral("[\\d.,]+")
                                             : QRegularExpression::escape(
                                                   brasil.toString(numeroDe(estacao, f.sql), 'f', f.casas)));
            EXPECT_TRUE(lido.contains(QRegularExpression(padrao))) << padrao.toStdString() << "\n" << lido.toStdString();
        }
    }
}

// Compares the bills and invoices collected in impressos over the month with those in the
// database. It belongs after the last billing, as it expects the documents of the whole station
// and not of one day.
void TesteDoMes::conferirImpressos()
{
    const QString guardar = qEnvironmentVariable("VEXO_MES_RELATORIOS");
    // With the variable unset the loop does not run. Kept files are numbered from 1 in the order
    // of impressos, such as impresso-01-nota.pdf.
    for (qsizetype i = 0; i < impressos.size() && !guardar.isEmpty(); ++i)
        QFile::copy(impressos.at(i).pdf, guardar + QStringLiteral("/impresso-%1-%2.pdf")
                                                       .arg(i + 1, 2, 10, QLatin1Char('0'))
                                                       .arg(impressos.at(i).tipo == DocumentoImpresso::Tipo::Nota
                                                                ? QStringLiteral("nota")
                                                                : QStringLiteral("boleta")));
    const auto chaves = [&](const QString& sql) {
        QList<int32_t> r;
        for (const QString& c : estacao.coluna(sql.arg(EstacaoDemo::Empresa)))
            r << c.toInt();
        return r;
    };
    // The join keeps only the invoices of the type the company has set for billing; invoices of
    // other types are not expected among the printed ones.
    const QList<int32_t> notas = chaves(QStringLiteral(
        "SELECT N.No_Nota FROM NotaSaida N INNER JOIN EmpresaUsuaria E ON E.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND "
        "E.Cd_TipoNfFaturamento = N.Cd_TipoNF WHERE N.Cd_PessoaUsuaria = %1 ORDER BY N.No_Nota"));
    const QList<int32_t> contas =
        chaves(QStringLiteral("SELECT Cd_ContaAReceber FROM ContaAReceber WHERE Cd_PessoaUsuaria = %1 ORDER BY 1"));
    // With no invoice in the database the comparison would have none to look for, and a month
    // without billing could pass.
    EXPECT_FALSE(notas.isEmpty());
    EXPECT_EQ(texto(divergenciasDosImpressos(estacao, impressos, notas, contas)), "");
}

void TesteDoMes::cadastrarClientesDoMes()
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    // One payment condition serves all the customers, so it is registered once, before the loop.
    const int32_t condicao = cadastrarCondicaoDePagamento(30);
    ASSERT_NE(condicao, 0);
    for (const ClienteDoMes& c : clientesDoMes()) {
        // The menu opens another customer window each time, and the channel
        // reads the first one; typed on one open screen, the next customer
        // keeps the last one's billing state and city, which his conclusion
        // refuses. Each on a Varnelo of its own.
        if (!clientes.isEmpty()) {
            sairDaRetaguarda();
            ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
            ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        }
        const int32_t codigo = cadastrarClienteACredito(c.limite, condicao, c.nome, c.cpf);
        ASSERT_NE(codigo, 0) << c.nome.toStdString();
        // Added only after the code proved not to be 0. The position in the list is what ties the
        // code to its entry in clientesDoMes.
        clientes << codigo;
    }
    sairDaRetaguarda();
}

// Changes the price on the product screen and waits until the till has it. Returning earlier would
// let the day's first sale go out at the old price, with a total other than the one in the table.
void TesteDoMes::mudarPrecoNaRetaguarda(const QString& preco)
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadProdutoServico"), QStringLiteral("Produto")));
    ASSERT_NO_FATAL_FAILURE(mudarPreco(preco));
    // Dropping the comma turns 6,499 into 6499 thousandths. This is right only for a price written
    // with three decimals: 6,50 would become 650.
    const int milesimos = QString(preco).remove(u',').toInt();
    ASSERT_TRUE(esperarAte([&] { return precoNaCaixa(caixa, milesimos); }, Prazo)) << precosNaCaixa(caixa);
    sairDaRetaguarda();
}

// Writes the shop's group and nature straight into the database. It has to come before the product
// screen is filled in, where their codes are typed and the group's name LOJA is expected to
// appear.
void TesteDoMes::prepararLoja()
{
    for (const QString& sql : {
             QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (%1, 'LOJA')").arg(GrupoDaLoja),
             QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPCompraEstadual, "
                            "Cd_CFOPCompraInterestadual, Cd_CFOPVendaEstadual, Cd_CFOPVendaInterestadual) VALUES (%1, "
                            "'REVENDA DE MERCADORIAS', '1102', '2102', '5102', '6102')")
                 .arg(NaturezaDaLoja),
         })
        estacao.executar(sql);
}

// Registers the shop product on the screen as a user would, then checks the stored row. Without
// the last check produtoDaLoja would stay unset, and the shop sales would stop at their first
// assertion.
void TesteDoMes::cadastrarProdutoDoMes()
{
    prepararLoja();
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadProdutoServico"), TelaDoProduto));
    ASSERT_NO_FATAL_FAILURE(incluirNaTela(TelaDoProduto, QStringLiteral("Nm_Produto")));
    const ProdutoDoMes& p = produtoDoMes();
    // The last value of each entry is true for the fields chosen from a list and false for those
    // typed in. The group's name and the tax situation are not filled in, since the screen derives
    // them from other fields.
    const QList<CampoDaTela> campos{
        {"Nm_Produto", p.nome, false},
        {"Cd_GrupoProduto", QString::number(GrupoDaLoja), false},
        {"Cd_Natureza", QString::number(NaturezaDaLoja), false},
        {"Cd_ContaMargemContribuicao", QString::number(ContaDaLoja), false},
        {"No_Tipo", QStringLiteral("PRODUTO"), true},
        {"No_TribPIS", p.tributacao, true},
        {"No_TribCofins", p.tributacao, true},
        {"No_TribICMS", p.tributacao, true},
        {"Cd_Unidade", p.unidade, false},
        {"Cd_CodBarras", p.codigoDeBarras, false},
        {"Fl_Complemento", QStringLiteral("NÃO"), true},
        {"Vl_Preco", p.preco, false},
        {"No_CalculoValorTotal", QStringLiteral("ARREDONDAMENTO"), true},
        {"Ic_PermitidoVenderFracaoDeUnidade", QStringLiteral("NÃO"), true},
        {"Fl_VendBomba", QStringLiteral("NÃO"), true},
    };
    ASSERT_NO_FATAL_FAILURE(preencherCampos(retaguarda, campos));
    // The group's name shown from its code, the CST from the ICMS choice.
    EXPECT_EQ(retaguarda.ler(TelaDoProduto + QStringLiteral("/Nm_GrupoProduto")).texto.toStdString(), "LOJA");
    EXPECT_EQ(retaguarda.ler(TelaDoProduto + QStringLiteral("/No_SitTributaria")).texto.toStdString(), p.cst.toStdString());
    ASSERT_NO_FATAL_FAILURE(concluirInclusao());
    ASSERT_NO_FATAL_FAILURE(conferirProdutoGravado());
    sairDaRetaguarda();
}

// Compares the stored row with what was typed, and also sets produtoDaLoja, which venderComLoja
// and the price list need.
void TesteDoMes::conferirProdutoGravado()
{
    const ProdutoDoMes& p = produtoDoMes();
    const QString doProduto = QStringLiteral(" FROM Produto WHERE Cd_PessoaUsuaria = %1 AND Nm_Produto = '%2'")
                                  .arg(EstacaoDemo::Empresa)
                                  .arg(p.nome);
    // Fatal because the queries that follow look the product up by name; with two rows of that
    // name they could read either one.
    ASSERT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*)") + doProduto).paraLong(), 1) << "one row of the name typed";
    produtoDaLoja = static_cast<int32_t>(estacao.ler(QStringLiteral("SELECT Cd_Produto") + doProduto).paraLong());
    const QString preco = QString(p.preco).replace(u',', u'.');
    const struct {
        const char* coluna;
        QString esperado;
    } textos[] = {
        {"Cd_Unidade", p.unidade}, {"Cd_CodBarras", p.codigoDeBarras}, {"No_SitTributaria", p.cst},
    };
    for (const auto& t : textos)
        EXPECT_EQ(estacao.ler(QStringLiteral("SELECT %1").arg(QLatin1String(t.coluna)) + doProduto).paraString().trimmed().toStdString(),
                  t.esperado.toStdString())
            << t.coluna;
    // The lists' choices as their codes: ST on ICMS, PIS and COFINS; a
    // product, not a fuel, of whole units, rounded.
    const struct {
        const char* coluna;
        double esperado;
    } numeros[] = {
        {"Vl_Preco", preco.toDouble()},
        {"Cd_GrupoProduto", GrupoDaLoja},
        {"Cd_Natureza", NaturezaDaLoja},
        {"Cd_ContaMargemContribuicao", ContaDaLoja},
        {"No_Tipo", 1},
        {"No_TribIcms", 6},
        {"No_TribPIS", 6},
        {"No_TribCofins", 6},
        {"Tx_Icms", 0},
        {"Fl_VendBomba", 0},
        {"Fl_Complemento", 0},
        {"Ic_PermitidoVenderFracaoDeUnidade", 0},
        {"No_CalculoValorTotal", 1},
    };
    for (const auto& n : numeros)
        EXPECT_EQ(numeroDe(estacao, QStringLiteral("SELECT %1").arg(QLatin1String(n.coluna)) + doProduto), n.esperado)
            << n.coluna;
}

// A cash coupon with two items: the shop product first and the fuel second, which is why the
// pump's item is given as number 2. The fuel is dispensed before the coupon is opened, and the
// items wait until the open coupon is in the database.
void TesteDoMes::venderComLoja(const Bico& bico)
{
    ASSERT_NE(produtoDaLoja, 0) << "the shop product is registered on the month's first day";
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, bico.endereco));
    abrirCupom();
    ASSERT_TRUE(esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    const ProdutoDoMes& p = produtoDoMes();
    ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo({produtoDaLoja, p.unidades, p.nome, p.total}, 1));
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(bico.bomba, 2, bico.total));
    pagarEmDinheiro();
}

// Sells fuel on the card and checks three things: the printer and the database agree, the card
// manager got its messages, and the stored transaction is dated on the day sold.
void TesteDoMes::venderNoCartao(const Bico& bico)
{
    // Counted before the sale, so that only this sale's messages are looked at. With 4 earlier
    // ones, the charge is at index 4 and its confirmation at index 5.
    const qsizetype pedidos = cartao.pedidosTEF().size();
    ASSERT_NO_FATAL_FAILURE(venderItemNoBico(caixa, bico.endereco, bico.bomba, bico.total));
    ASSERT_NO_FATAL_FAILURE(receber(GerenciadorDeCartaoEmProcesso::TipoTEF, bico.total));
    // The card's request and its confirmation, nothing left in the manager's folder.
    ASSERT_TRUE(esperarAte([&] {
        return impressoraEBancoConcordam() && cartao.pedidosTEF().size() == pedidos + 2 && !cartao.respostaNaPasta();
    }, Prazo)) << divergencias() << texto(cartao.pedidosTEF()) << texto(dialogosSemResposta()) << logDeErros();
    // The charge's row: the network's moment, the station's and the
    // transaction's date all on the day sold.
    const QString cobranca = cartao.pedidosTEF().value(pedidos);
    // The charge starts with the four characters skipped by mid(4) below; what follows them is the
    // number that identifies its row.
    ASSERT_TRUE(cobranca.startsWith(QStringLiteral("CRT "))) << cobranca.toStdString();
    const QList<Variant> momentos =
        estacao
            .linhas(QStringLiteral("SELECT Hr_TransacaoHost, Hr_TransacaoLocal, Dt_Transacao FROM TEF WHERE "
                                   "Cd_PessoaUsuaria = %1 AND No_Identificacao = %2")
                        .arg(EstacaoDemo::Empresa)
                        .arg(cobranca.mid(4).toInt()))
            .value(0);
    // Looking up a row that is not there gives an empty list, so the missing transaction fails
    // here rather than leaving the date loop with nothing to check.
    ASSERT_EQ(momentos.size(), 3) << cobranca.toStdString();
    for (const Variant& momento : momentos)
        EXPECT_EQ(momento.paraData().date(), hojeNoZAV())
            << cobranca.toStdString() << ": " << momento.paraData().toString(Qt::ISODate).toStdString();
}

// Sells on credit to one of the month's customers. When alemDoLimite has an address, the same
// coupon is also offered a second dispensing that the limit must refuse; the coupon is then closed
// with its first item and the refused fuel is sold for cash. Each dispensing thus ends up in a
// sale.
void TesteDoMes::venderACreditoNoDia(const ACredito& venda, const Bico& alemDoLimite)
{
    ASSERT_LT(venda.cliente, clientes.size()) << "the credit customers are registered on the month's first day";
    const ClienteDoMes& c = clientesDoMes().at(venda.cliente);
    const int32_t cliente = clientes.at(venda.cliente);
    const Bico& b = venda.bico;
    if (alemDoLimite.endereco.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(venderACredito(caixa, b.endereco, b.bomba, cliente, b.centilitros, b.total, c.placa, c.nome));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, b.endereco, b.centilitros));
    ASSERT_NO_FATAL_FAILURE(abrirCupomACredito(cliente, c.placa, c.nome));
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(b.bomba, 1, b.total));
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, alemDoLimite.endereco, alemDoLimite.centilitros));
    // Sums the items of the customer's coupons that are not excluded, including the one just sold
    // on the coupon still open, which is why it is read after that item. Coupons already billed
    // count as well, and nothing is taken off for payments.
    const Currency comprado = estacao
                                  .ler(QStringLiteral("SELECT SUM(I.Qt_Unidade * I.Vl_UnitVenda) FROM ItemCupomFiscal I "
                                                      "INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                                                      "AND C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = "
                                                      "I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao WHERE "
                                                      "C.Cd_Cliente = %1 AND C.Ic_Excluido = 0 AND I.Ic_Excluido = 0")
                                               .arg(cliente))
                                  .paraCurrency();
    // The limit's text loses its thousands points and gets a decimal point, so 2500,00 is read as
    // 2500.00. For 2.399,60 to be refused, less than that must be left, so by this day the
    // customer must have bought for more than 100,40.
    const Currency disponivel = Currency::deTextoSql(QString(c.limite).remove(u'.').replace(u',', u'.')) - comprado;
    const QString recusa = recusarPeloLimite(alemDoLimite.bomba, alemDoLimite.total, 1);
    // recusarPeloLimite returns the message and cannot be wrapped, so its fatal failures are
    // caught here before the text is compared.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(recusa.toStdString(), ("Limite de credito insuficiente, valor disponivel "
                                     + FormatoBR::numero(disponivel, QStringLiteral("###,###,##0.00")))
                                        .toStdString());
    ASSERT_NO_FATAL_FAILURE(concluirCupomACredito());
    // The customer pays the refused dispensing in cash, with notes the till gives change for.
    abrirCupom();
    ASSERT_TRUE(esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    // Item number 1 again, because this is a new coupon. The 2400,00 handed over next for 2.399,60
    // leaves 0,40 of change.
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(alemDoLimite.bomba, 1, alemDoLimite.total));
    pagarEmDinheiro(QStringLiteral("2400,00"));
}

}  // namespace teste
