#pragma once

#include "CaixaCBC04EmProcesso.h"
#include "GerenciadorDeCartaoEmProcesso.h"
#include "TesteDasComprasDaRetaguarda.h"

#include <QDate>
#include <QList>
#include <QString>

namespace teste {

// A month of the station over the real programs, read from a table of days
// by one loop: day k sold at ZAV with its clock (and the box's and
// Hidrax's) k days past the month's first, then closed in Varnelo on the
// day after (its shifts closed and conferred, its tanks reconciled, the day
// verified, its fuel book generated, the day closed). The box lives through
// the month; Hidrax starts again on each day's clock. The credit road's and
// the purchases' steps are the month's too.
class TesteDoMes : public TesteDasComprasDaRetaguarda {
protected:
    // A month of 31 days, so that its last day is the table's: its closing
    // is the month-end one, which books the fuel book against the ledger.
    static constexpr int DiasDoMes = 31;
    // The table's indexes of the day a credit sale goes past a limit, and of
    // the day the first fuel's price changes.
    static constexpr int DiaDoLimite = 2;
    static constexpr int DiaDoPreco = 9;

    // A dispensing of Litros (or that many centilitres) at the box's nozzle,
    // on its pump, of that total at the day's price.
    struct Bico {
        QString endereco;
        int bomba = 0;
        QString total = TotalDoAbastecimento;
        int centilitros = Litros * 100;
    };
    // A dispensing sold on credit by plate to the month's customer at that index.
    struct ACredito {
        Bico bico;
        int cliente;
    };
    // The month's credit customers, registered on its first day.
    struct ClienteDoMes {
        QString nome;
        QString cpf;
        QString placa;
        QString limite;
    };
    static const QList<ClienteDoMes>& clientesDoMes();
    // The month's shop product, typed in on its first day: what each field
    // gets, as typed or chosen, and the units its cash coupons sell.
    struct ProdutoDoMes {
        QString nome;
        QString unidade;
        QString preco;
        QString codigoDeBarras;
        QString tributacao;  // of ICMS, PIS and COFINS, as their lists show it
        QString cst;         // the one the ICMS choice sets
        int unidades;
        QString total;  // of those units, as the till shows it
    };
    static const ProdutoDoMes& produtoDoMes();
    // What the station does on one day of the month.
    // A fuel invoice delivered on the day: its number and its one item.
    struct Compra {
        QString nota;
        ItemDaCompra item;
    };
    // The office's billing of the month's customers once the day is closed:
    // the first customer's in the selective wizard, every one's in the automatic.
    enum class Faturamento { Nenhum, Seletivo, Automatico };
    struct DiaDoMes {
        QList<Bico> emDinheiro;  // each sold in cash on a coupon of its own
        QList<Bico> noCartao;    // each paid by TEF card on a coupon of its own
        QList<ACredito> aCredito;  // each on a credit coupon of its own
        bool cadastros = false;    // the credit customers registered in Varnelo before the sales
        bool produto = false;      // the shop product registered in Varnelo before the sales
        bool naLoja = false;       // the shop product sold by code beside the day's first cash dispensing
        QString precoNovo{};       // the first fuel's price typed in Varnelo before the sales
        // On the day's first credit coupon, a second dispensing of that total
        // refused by the customer's limit, then sold in cash.
        Bico alemDoLimite{};
        QList<Compra> compras{};  // typed at the day's closing, before its tanks are measured
        Faturamento faturamento = Faturamento::Nenhum;
        bool repetido = false;  // a repeat of events the smoke run's days already hold

        // Nothing but the daily sales, or a repeat: a day the smoke run may leave out.
        bool soVendasDoDia() const;
    };
    // The month's table, its first day first.
    static QList<DiaDoMes> diasDoMes();
    // The month's first day: the 1st of the first month after the test's
    // day that has thirty-one days, so that the month is one calendar month
    // on any day the test runs.
    QDate primeiroDiaDoMes() const;

    TesteDoMes(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
               const QString& cbc04sim, const QString& executavelHidrax, const QString& cartaosim);

    // The table's days at those indexes sold and closed in turn (a day
    // skipped is one without sales, closed with the next); each day's
    // books agreeing once it is closed. Each day's time into `duracoes` (ms).
    void venderEFecharOsDias(const QList<int>& dias);
    // The day of the table at that index sold at ZAV: its cash sales, the reduction Z, ZAV ended.
    void venderDia(int indice, const DiaDoMes& dia);
    // The sold day closed in Varnelo on its next day, then Varnelo ended.
    void fecharDiaNaRetaguarda(const DiaDoMes& dia);
    void fecharDiaNaRetaguarda() { fecharDiaNaRetaguarda(DiaDoMes()); }
    // Varnelo started on the sold day's next day, logged in, the day's
    // shifts closed and conferred, its tanks reconciled and the day verified.
    // The day's purchases typed first, the tanks reconciled with their receipts.
    void conferirDiaNaRetaguarda(const QList<Compra>& compras = {});
    // The index of the month's last calendar day, the table's last.
    int ultimoDiaDoMes() const;

    // The month's end in Varnelo, once its last day is closed, after its
    // Sintegra (that file, read as those records): the rectifying edition and the GAM exported
    // from "Integração" > "Exportação", read back and checked against the
    // database; then the month's reports printed and read back (each PDF and
    // its text kept in the folder VEXO_MES_RELATORIOS names, if any).
    void conferirRetificacaoEGam(const QString& arquivo, const QList<RegistroFiscalLido>& sintegra, const QDate& primeiro,
                                 const QDate& ultimo);
    void imprimirRelatoriosDoMes(const QDate& primeiro, const QDate& ultimo);
    // Every billing invoice and receivable of the month printed once, each
    // job against its row (the jobs kept in VEXO_MES_RELATORIOS's folder too).
    void conferirImpressos();

    // What a report of the month asks before it prints.
    enum class Pergunta { Periodo, PeriodoDoLivro, UltimoDia, Nenhuma };
    // A figure the report prints: the database's (a query and its
    // decimals), or any figure where the query is empty.
    struct Figura {
        QString sql;
        int casas;
    };
    // A line of figures: the pattern before them (a regular expression) and
    // the figures after it, in order.
    struct LinhaDeFiguras {
        QString rotulo;
        QList<Figura> figuras;
    };
    // A report of the month: its main window entry, what it asks, its title
    // as printed ("{inicio}" and "{fim}" the period's days) and its lines of figures.
    struct RelatorioDoMes {
        QString menu;
        Pergunta pergunta;
        QString titulo;
        QList<LinhaDeFiguras> linhas;
    };
    QList<RelatorioDoMes> relatoriosDoMes(const QDate& primeiro, const QDate& ultimo);
    // The fuel book's pages the text prints and the database holds, as "page product day" lines.
    static QStringList paginasImpressas(const QString& texto);
    QStringList paginasDoLivro(const QDate& primeiro, const QDate& ultimo);

    // The company's tolerated loss or gain of a fuel-book day, before the month's first sale.
    void tolerarPerdasESobras();
    // In Varnelo, on the day's clock, the credit prepared before ZAV
    // started: the month's payment term and its credit customers typed in
    // (their codes into `clientes`).
    void cadastrarClientesDoMes();
    // In Varnelo, the first fuel's new price typed in: done once the box has it at every nozzle.
    void mudarPrecoNaRetaguarda(const QString& preco);
    // The dispensing sold and paid by TEF card: done when the printer, the
    // database and the card manager agree (the operation confirmed).
    void venderNoCartao(const Bico& bico);
    // The dispensing sold on a credit coupon of its own to the customer;
    // with `alemDoLimite`'s nozzle, that one refused on the coupon first
    // (the refusal's available credit the limit less his live items) and
    // sold in cash once the coupon is concluded.
    void venderACreditoNoDia(const ACredito& venda, const Bico& alemDoLimite);
    // The day's fuel invoice typed and concluded (the supplier registered at the first).
    void comprarNoDia(const Compra& compra);
    // The customers' pending coupons billed in the office's wizard of that
    // kind, then the run's slips and invoices printed from it.
    void faturarNoDia(Faturamento faturamento);

    // In Varnelo, the shop product typed field by field into "Produto /
    // Serviço" and concluded, its row read back as typed (its code into
    // `produtoDaLoja`); its group and nature written first, as a station
    // holds them, its margin account the station's shop account.
    void cadastrarProdutoDoMes();
    void prepararLoja();
    void conferirProdutoGravado();
    // One cash coupon: the shop product's units typed by code, then the dispensing.
    void venderComLoja(const Bico& bico);

    CaixaCBC04EmProcesso caixa;
    ProgramaEmProcesso hidrax;
    GerenciadorDeCartaoEmProcesso cartao;
    QList<int32_t> clientes;
    int32_t produtoDaLoja = 0;
    QString fornecedorDoMes;
    QList<qint64> duracoes;
};

}  // namespace teste
