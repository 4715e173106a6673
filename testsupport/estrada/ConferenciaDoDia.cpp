/*
 * Recomputes what the shifts, the daily closing and the fuel book stored, from the coupons,
 * receipts, fuellings and ledger entries underneath, and reports each difference as a line of
 * text. Shifts are compared column by column with sums of their rows. A book page is checked
 * nozzle by nozzle against the fuellings and the previous page, then as a whole against the day's
 * sold items, and its loss or gain against the ledger. The checks append to one shared list, to
 * which the purchase and sale checks declared elsewhere add their own lines.
 */
#include "ConferenciaDoDia.h"

#include "ConferenciaDasCompras.h"
#include "ConferenciaDaVenda.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <cmath>

namespace teste {

namespace {

constexpr int Bicos = 10;  // the nozzle slots of a page
// Shared by litres and money held as doubles: a gap of 0.004 passes, one of 0.01 doesn't. Shift
// totals don't use it, being compared exactly as Currency.
constexpr double Tolerancia = 0.005;

// A SUM over no rows gives NULL, which has to count as zero here: a shift without receipts is an
// ordinary one.
Currency dinheiro(const Variant& v)
{
    return v.ehNull() || v.ehEmpty() ? Currency() : v.paraCurrency();
}

// The same reading for quantities and codes; an unfilled nozzle column thus becomes 0, which the
// page check takes as an unused slot.
double numero(const Variant& v)
{
    return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble();
}

// The day's span of a date column, as SQL.
QString noDia(const char* coluna, const QDate& dia)
{
    // Half open, so that a time late in the evening still falls in the day: for the 10th, from the
    // 10th at midnight up to but not including the 11th.
    return QStringLiteral("%1 >= %2 AND %1 < %3")
        .arg(QLatin1String(coluna), DialetoSql::date(Data::civil(dia)), DialetoSql::date(Data::civil(dia.addDays(1))));
}

// A sold item's value as the shift and the book count it: its quantity at
// its price, to the cent.
Currency valorDoItem(const QList<Variant>& linha)
{
    // Each item is brought to the cent before it is added. Two items worth 1.004 each sum to 2.00,
    // while rounding only their sum would give 2.01.
    return Currency::deDouble(numero(linha.at(0)) * dinheiro(linha.at(1)).paraDouble(), 2);
}

// Starts at FROM and ends inside the WHERE with a trailing space, so that callers put their
// columns before it and go on with AND. An item counts when neither it nor its coupon is excluded.
// The coupon is matched on company, printer, number and issue date together; leaving one out could
// pair an item with another coupon and count it twice.
const QString ItensVivos = QStringLiteral(
    "FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND "
    "C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
    "INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND P.Cd_Produto = I.Cd_Produto "
    "WHERE I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 ");

// The totals of one shift, rebuilt from its rows. Supplies and received bills are also part of the
// receipts, since those sum all receipt rows of the shift; counted once as debit and once within
// the receipts as credit, they cancel out. Fuel 100, products 20 and discounts 5 make debits of
// 115, met by receipts of 90 and credit sales of 25.
struct TotaisDoTurno {
    Currency combustiveis, produtos, servicos, descontos, recebimentos, suprimentos, contasRecebidas, vendaCredito,
        pendentes, outrosDebitos, outrosCreditos;

    Currency debitos() const
    {
        return produtos + servicos + combustiveis + contasRecebidas + pendentes + suprimentos - descontos + outrosDebitos;
    }
    Currency creditos() const { return recebimentos + vendaCredito + outrosCreditos; }
};

// Item values are added up in code because of the rounding per item; the other totals are plain
// SQL sums over the shift's rows.
TotaisDoTurno somarTurno(EstacaoDaEstrada& estacao, int32_t caixa)
{
    TotaisDoTurno t;
    for (const QList<Variant>& item :
         estacao.linhas(QStringLiteral("SELECT I.Qt_Unidade, I.Vl_UnitVenda, P.No_Tipo, P.Fl_VendBomba %1"
                                       "AND C.Cd_Caixa = %2 AND P.No_Tipo IN (1, 2)")
                            .arg(ItensVivos)
                            .arg(caixa))) {
        // Type 2 goes to services whatever its pump flag says; the flag only splits type 1 into
        // fuels and other products.
        Currency& destino = item.at(2).paraLong() == 2 ? t.servicos
                            : item.at(3).paraLong() != 0 ? t.combustiveis
                                                         : t.produtos;
        destino += valorDoItem(item);
    }
    // Each statement passed in must hold %1 for the shift; a sum without rows comes back as zero.
    const auto soma = [&](const QString& sql) { return dinheiro(estacao.ler(sql.arg(caixa))); };
    t.descontos = soma(QStringLiteral("SELECT SUM(Vl_DescontoCF) FROM CupomFiscal WHERE Cd_Caixa = %1 AND Ic_Excluido = 0"));
    t.recebimentos = soma(QStringLiteral("SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1"));
    t.suprimentos =
        soma(QStringLiteral("SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1 AND Ic_Suprimento <> 0"));
    t.contasRecebidas =
        soma(QStringLiteral("SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1 AND Tp_DocDebito = 10"));
    t.vendaCredito = soma(QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE Cd_Caixa = %1 AND "
                                         "Ic_Excluido = 0 AND Tp_Venda BETWEEN 10 AND 20"));
    t.pendentes = soma(QStringLiteral("SELECT SUM(Vl_Total) FROM Abastecimento WHERE Cd_Caixa = %1 AND Ic_Baixado = 0"));
    // Ends at the equals sign so that the nature can be appended; %1 stays open until the sum
    // fills in the shift.
    const QString divergencias = QStringLiteral(
        "SELECT SUM(D.Vl_Divergencia) FROM DivergenciaCaixa D INNER JOIN TipoDivergenciaCaixa T ON "
        "T.Cd_TipoDivergenciaCaixa = D.Cd_TipoDivergenciaCaixa WHERE D.Cd_Caixa = %1 AND T.No_NaturezaDivergencia = ");
    t.outrosDebitos = soma(divergencias + QString::number(TipoLancamentoDebito));
    t.outrosCreditos = soma(divergencias + QString::number(TipoLancamentoCredito));
    return t;
}

// Covers every shift of the company that isn't open, not just those of the day under check. Open
// shifts are left out, so their stored totals may lag behind their rows.
void conferirTurnos(EstacaoDaEstrada& estacao, QStringList& d)
{
    // This text serves as the SELECT list and, split at each comma and space, as the names in the
    // messages. Its order must match the expected values below, shifted by one for the leading
    // shift code: expected value 3, the discounts, is compared with column 4, Vl_DescontoCF. A new
    // column needs its value at the same place in both.
    const QString colunas = QStringLiteral(
        "Cd_Caixa, Vl_TotCombustiveisVend, Vl_TotProdutosVend, Vl_TotServicos, Vl_DescontoCF, Vl_Recebimentos, "
        "Vl_Suprimento, Vl_TotContasRec, Vl_VendaCredito, Vl_AbastecimentosPendentes, Vl_OutrosDebitos, "
        "Vl_OutrosCreditos, Vl_TotDebitos, Vl_TotCreditos");
    for (const QList<Variant>& turno :
         estacao.linhas(QStringLiteral("SELECT %1 FROM Caixa WHERE Cd_PessoaUsuaria = %2 AND Cd_Situacao <> %3 "
                                       "ORDER BY Cd_Caixa")
                            .arg(colunas)
                            .arg(EstacaoDemo::Empresa)
                            .arg(static_cast<int>(Cd_SituacaoAberto)))) {
        const int32_t caixa = turno.at(0).paraLong();
        const TotaisDoTurno t = somarTurno(estacao, caixa);
        const Currency esperados[] = {t.combustiveis, t.produtos,     t.servicos,       t.descontos,
                                      t.recebimentos, t.suprimentos,  t.contasRecebidas, t.vendaCredito,
                                      t.pendentes,    t.outrosDebitos, t.outrosCreditos, t.debitos(),
                                      t.creditos()};
        const QStringList nomes = colunas.split(QStringLiteral(", "));
        for (int i = 0; i < static_cast<int>(std::size(esperados)); ++i) {
            const Currency guardado = dinheiro(turno.at(i + 1));
            if (guardado != esperados[i])
                d << QStringLiteral("caixa %1: %2 guardado %3, as linhas somam %4")
                         .arg(caixa)
                         .arg(nomes.at(i + 1), guardado.paraTextoSql(), esperados[i].paraTextoSql());
        }
    }
}

void conferirFechamento(EstacaoDaEstrada& estacao, const QDate& dia, bool ultimoFechado, QStringList& d)
{
    const QStringList registro = estacao.coluna(
        QStringLiteral("SELECT Ds_Resultado FROM FecDiario WHERE Cd_PessoaUsuaria = %1 AND Dt_FecDiario = %2")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(dia))));
    // Comparing whole lists demands exactly one record with this text: no record, a second one or
    // another message all differ.
    if (registro != QStringList{QStringLiteral("Realizado com sucesso!")})
        d << QStringLiteral("fechamento de %1: %2").arg(dia.toString(Qt::ISODate), registro.join(QStringLiteral(" | ")));
    // The company row holds a single last closing date, so it can be compared only when the day
    // checked is the latest one closed.
    if (!ultimoFechado)
        return;
    const QDate ultimo =
        estacao.ler(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1")
                        .arg(EstacaoDemo::Empresa))
            .paraData()
            .date();
    if (ultimo != dia)
        d << QStringLiteral("último fechamento %1, e não %2").arg(ultimo.toString(Qt::ISODate), dia.toString(Qt::ISODate));
}

bool difere(double a, double b)
{
    return std::fabs(a - b) > Tolerancia;
}

// The nozzles' columns of a page, slot by slot.
QString colunasDosBicos(const char* prefixo)
{
    // For the prefix No_Bico this gives No_Bico1, No_Bico2 and so on up to No_Bico10. The page
    // check finds its values by position, so the ascending order matters.
    QStringList c;
    for (int n = 1; n <= Bicos; ++n)
        c << QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(n);
    return c.join(QStringLiteral(", "));
}

// One nozzle slot of the day's page, with the previous page's closing totaliser.
struct LinhaDoBico {
    // Filled and unpacked by position, so a change in the order of these fields must be made in
    // the page check and in the nozzle check too.
    int32_t bomba;
    double abertura, fechamento, vendido, anterior;
};

// Follows the totaliser from the previous page's closing to the last fuelling that ended in the
// day. From 1000 to 1250 with 20 litres of calibration, the page must open at 1000, close at 1250
// and have sold 230. The three comparisons are independent, so one bad slot can give three lines.
void conferirBico(EstacaoDaEstrada& estacao, const QDate& dia, const QString& rotulo, const LinhaDoBico& l,
                  QStringList& d)
{
    const auto [bomba, abertura, fechamento, vendido, anterior] = l;
    const QString doBico = QStringLiteral("FROM Abastecimento A INNER JOIN Bomba B ON B.Cd_PessoaUsuaria = "
                                          "A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico "
                                          "WHERE B.Cd_Bomba = %1 AND %2")
                               .arg(bomba)
                               .arg(noDia("A.Dt_Termino", dia));
    // The descending order puts the day's last fuelling first, the higher code deciding between
    // two that ended at the same moment.
    const Variant ultimo = estacao.ler(QStringLiteral("SELECT A.No_EncerranteFechamento %1 ORDER BY A.Dt_Termino DESC, "
                                                      "A.Cd_Abastecimento DESC")
                                           .arg(doBico));
    // A nozzle without fuellings in the day is expected to close where the previous page closed,
    // and so to have sold nothing.
    const double esperadoNoFim = ultimo.ehEmpty() ? anterior : numero(ultimo);
    const double afericoes = numero(estacao.ler(QStringLiteral("SELECT SUM(A.Qt_Litros) %1 AND A.Ic_Afericao <> 0").arg(doBico)));
    if (difere(abertura, anterior))
        d << QStringLiteral("%1 bico %2: abre em %3, a página anterior fechou em %4").arg(rotulo).arg(bomba).arg(abertura).arg(anterior);
    if (difere(fechamento, esperadoNoFim))
        d << QStringLiteral("%1 bico %2: fecha em %3, o último abastecimento em %4")
                 .arg(rotulo)
                 .arg(bomba)
                 .arg(fechamento)
                 .arg(esperadoNoFim);
    if (difere(vendido, esperadoNoFim - anterior - afericoes))
        d << QStringLiteral("%1 bico %2: vendeu %3, o encerrante correu %4 com %5 de aferições")
                 .arg(rotulo)
                 .arg(bomba)
                 .arg(vendido)
                 .arg(esperadoNoFim - anterior)
                 .arg(afericoes);
}

void conferirPagina(EstacaoDaEstrada& estacao, const QDate& dia, int32_t produto, QStringList& d)
{
    const QString rotulo = QStringLiteral("LMC do produto %1").arg(produto);
    const QString deProduto = QStringLiteral("FROM Lmc WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 AND ")
                                  .arg(EstacaoDemo::Empresa)
                                  .arg(produto);
    // Four blocks of ten columns, then two totals. With Bicos at 10, positions 0 to 9 are the
    // nozzle codes, 10 to 19 the openings, 20 to 29 the closings, 30 to 39 the litres sold, 40 the
    // day's litres and 41 the day's value.
    const QString colunas = QStringLiteral("%1, %2, %3, %4, Qt_VendaDia, Vl_VendasDia")
                                .arg(colunasDosBicos("No_Bico"), colunasDosBicos("No_EncAbe"),
                                     colunasDosBicos("No_EncFec"), colunasDosBicos("Qt_Venda"));
    const auto paginas = estacao.linhas(QStringLiteral("SELECT %1 %2 Dt_Lmc = %3")
                                            .arg(colunas, deProduto, DialetoSql::date(Data::civil(dia))));
    // Without exactly one page there is nothing definite to compare, so this one line replaces the
    // checks below.
    if (paginas.size() != 1) {
        d << QStringLiteral("%1: %2 páginas em %3").arg(rotulo).arg(paginas.size()).arg(dia.toString(Qt::ISODate));
        return;
    }
    // The nearest earlier page, which need not be that of the day before. Its closings are the
    // starting point of every nozzle, hence the return when there is none.
    const auto anteriores = estacao.linhas(
        QStringLiteral("SELECT %1 %2 Dt_Lmc < %3 ORDER BY Dt_Lmc DESC").arg(colunasDosBicos("No_EncFec"), deProduto,
                                                                           DialetoSql::date(Data::civil(dia))));
    if (anteriores.isEmpty()) {
        d << QStringLiteral("%1: sem página anterior").arg(rotulo);
        return;
    }
    const QList<Variant>& p = paginas.first();
    double vendido = 0;
    for (int n = 0; n < Bicos; ++n) {
        // The previous closing is taken from the same slot number, so a nozzle is expected to keep
        // its slot from one page to the next.
        const LinhaDoBico linha{static_cast<int32_t>(numero(p.at(n))), numero(p.at(Bicos + n)), numero(p.at(2 * Bicos + n)),
                                numero(p.at(3 * Bicos + n)), numero(anteriores.first().at(n))};
        if (linha.bomba == 0)
            continue;
        conferirBico(estacao, dia, rotulo, linha, d);
        vendido += linha.vendido;
    }
    double litros = 0;
    Currency valor;
    for (const QList<Variant>& item :
         estacao.linhas(QStringLiteral("SELECT I.Qt_Unidade, I.Vl_UnitVenda %1AND I.Cd_Produto = %2 AND %3")
                            .arg(ItensVivos)
                            .arg(produto)
                            .arg(noDia("C.Dt_Emissao", dia)))) {
        litros += numero(item.at(0));
        valor += valorDoItem(item);
    }
    // Both the nozzles' sum and the page's own total are held against the sold items, so a line
    // appears whichever of the two strays.
    if (difere(vendido, litros) || difere(numero(p.at(4 * Bicos)), litros))
        d << QStringLiteral("%1: bicos venderam %2, página diz %3, itens do dia somam %4")
                 .arg(rotulo)
                 .arg(vendido)
                 .arg(numero(p.at(4 * Bicos)))
                 .arg(litros);
    if (difere(numero(p.at(4 * Bicos + 1)), valor.paraDouble()))
        d << QStringLiteral("%1: valor do dia %2, itens do dia somam %3")
                 .arg(rotulo)
                 .arg(numero(p.at(4 * Bicos + 1)))
                 .arg(valor.paraTextoSql());
}

// Each pipe system of the fuel closes at a strapping volume of its tanks;
// what lies between the day's measure (taken the day after) and that
// closing stock stays pending on the pipe system, and the day's result
// books the fuel's loss or gain at the quantity of its ledger entry.
void conferirPerdasESobras(EstacaoDaEstrada& estacao, const QDate& dia, int32_t produto, bool ultimoFechado,
                           QStringList& d)
{
    const QString data = DialetoSql::date(Data::civil(dia));
    // The inner join limits the check to pipe systems with a stock row dated that day.
    const auto sistemas = estacao.linhas(
        QStringLiteral("SELECT S.Cd_SisTubulacao, S.Qt_Diferenca, E.Qt_Estoque FROM SisTubulacao S INNER JOIN "
                       "EstoqueSisTubulacao E ON E.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND "
                       "E.Cd_SisTubulacao = S.Cd_SisTubulacao WHERE S.Cd_PessoaUsuaria = %1 AND S.Cd_Produto = %2 "
                       "AND E.Dt_Estoque = %3 ORDER BY S.Cd_SisTubulacao")
            .arg(EstacaoDemo::Empresa)
            .arg(produto)
            .arg(data));
    for (const QList<Variant>& s : sistemas) {
        const auto sistema = static_cast<int32_t>(numero(s.at(0)));
        const double fechamento = numero(s.at(2));
        const QString rotulo = QStringLiteral("sistema de tubulação %1").arg(sistema);
        const QString dosTanques = QStringLiteral("FROM Tanque T WHERE T.Cd_PessoaUsuaria = %1 AND T.Cd_SisTubulacao = %2")
                                       .arg(EstacaoDemo::Empresa)
                                       .arg(sistema);
        // Takes for each tank the largest volume in its strapping table that doesn't exceed the
        // closing stock. With a single tank, a closing of 5000 that is in the table returns 5000;
        // one of 5003 between entries 4990 and 5010 returns 4990 and is reported.
        const double naTabela = numero(estacao.ler(
            QStringLiteral("SELECT SUM((SELECT MAX(M.Qt_Litros) FROM MedidaTanque M WHERE M.Tp_MedidaTanque = "
                           "T.Tp_MedidaTanque AND M.Qt_Litros <= %1)) %2")
                .arg(fechamento)
                .arg(dosTanques)));
        if (difere(naTabela, fechamento))
            d << QStringLiteral("%1: fecha em %2, fora da tabela dos tanques").arg(rotulo).arg(fechamento);
        // NULL when no tank of the system was measured the day after, in which case the pending
        // litres aren't checked. Measured 5012 against a closing of 5000, the system must hold 12
        // pending; a measure below the closing makes it negative.
        const Variant medida = estacao.ler(
            QStringLiteral("SELECT SUM(C.Qt_Estoque) FROM ConciliacaoEstoqueTanques C WHERE C.Cd_PessoaUsuaria = %1 "
                           "AND %2 AND C.No_Tanque IN (SELECT T.No_Tanque %3)")
                .arg(EstacaoDemo::Empresa)
                .arg(noDia("C.Dt_Conciliacao", dia.addDays(1)), dosTanques));
        // The pending litres are the pipe system's now: those of the last closed day.
        if (ultimoFechado && !medida.ehNull() && !medida.ehEmpty() && difere(numero(s.at(1)), numero(medida) - fechamento))
            d << QStringLiteral("%1: medido %2, fecha em %3, pendente %4")
                     .arg(rotulo)
                     .arg(numero(medida))
                     .arg(fechamento)
                     .arg(numero(s.at(1)));
    }
    // Type 11 adds and type 21 subtracts, giving a signed figure like the book's: a single type 21
    // entry of 8 litres must meet -8 on the page. No entry at all reads as 0 and agrees with a
    // page without loss or gain.
    const double noCardex = numero(estacao.ler(
        QStringLiteral("SELECT SUM(CASE WHEN No_Tipo = 11 THEN Qt_Unidade ELSE -Qt_Unidade END) FROM Cardex WHERE "
                       "Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 AND Dt_Emissao = %3 AND No_Tipo IN (11, 21)")
            .arg(EstacaoDemo::Empresa)
            .arg(produto)
            .arg(data)));
    const double doLivro = numero(estacao.ler(QStringLiteral("SELECT Qt_PerdasSobras FROM Lmc WHERE Cd_PessoaUsuaria = "
                                                             "%1 AND Cd_Produto = %2 AND Dt_Lmc = %3")
                                                  .arg(EstacaoDemo::Empresa)
                                                  .arg(produto)
                                                  .arg(data)));
    if (difere(noCardex, doLivro))
        d << QStringLiteral("LMC do produto %1: perdas e sobras %2, o cardex lançou %3").arg(produto).arg(doLivro).arg(noCardex);
}
}  // namespace

// Shifts, purchases and sales are checked on every call; the closing record and the fuel book only
// when the caller asks for those parts. The result keeps the order of the checks.
QStringList divergenciasDoDia(const EstadoECF& impressora, EstacaoDaEstrada& estacao, const QDate& dia,
                              PartesDoDia partes)
{
    QStringList d;
    conferirTurnos(estacao, d);
    if (partes.fechamento)
        conferirFechamento(estacao, dia, partes.ultimoFechado, d);
    const QString combustiveis = QStringLiteral("SELECT Cd_Produto FROM Produto WHERE Cd_PessoaUsuaria = %1 AND "
                                                "Fl_VendBomba <> 0 ORDER BY Cd_Produto")
                                     .arg(EstacaoDemo::Empresa);
    // Without the book the list is empty and the loop does nothing; with it, each pump product of
    // the company must have its page, even one that sold nothing that day.
    for (const QString& produto : partes.livro ? estacao.coluna(combustiveis) : QStringList()) {
        conferirPagina(estacao, dia, produto.toInt(), d);
        conferirPerdasESobras(estacao, dia, produto.toInt(), partes.ultimoFechado, d);
    }
    d += divergenciasDasCompras(estacao, dia, partes.livro);
    d += divergenciasDaVenda(impressora, estacao);
    return d;
}

}  // namespace teste
