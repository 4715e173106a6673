#pragma once

#include <QDate>
#include <QString>
#include <vector>

class PostoDoMes;

namespace teste {
class BancoDeTeste;
}

namespace db {
class Connection;
}

// The month's reports at station scale on the engine the tests use
// (VEXO_TEST_BD): the bench station with its till and purchase invoices (31
// days; 2 at the small size: about 7,750 dispensings and 12,400 coupons with
// their items), its goods in two product groups, its receipts of three kinds,
// ten credit coupons a day of its customers billed one receivable each.
// The fuellings per day and product, the sales per group and day, every
// coupon of the period, the sale receipts by kind, the stock at the month's
// last day and the coupon mirror of the largest receivable, each from the
// report member to the page model and to a
// PDF file, beside the same rows read by one plain query and their texts
// drawn straight with QPainter on a QPdfWriter; the receipts' work table and
// the day's consolidated stock are prepared on both sides. Both paths of
// each must give the same texts. The station is written at the first use.
// Over a copy of the month's station (PostoDoMes) the same reports read its
// April, billed by the month's billing.

// One of the month's reports: its member and its plain path, each run once,
// and the columns whose texts both must give; the main window's entry that
// calls the member and the dialog it asks in, none where it has no entry.
struct RelatorioDoMes {
    const char* nome;
    void (*pelaClasse)();
    void (*aMao)();
    std::vector<const char*> colunas;
    const char* entrada = nullptr;
    const char* dialogo = nullptr;
};

class RelatoriosDoMes {
public:
    // The reports over a copy of the month's station as the steps before
    // left it, its ledger worked out; let go with this object.
    explicit RelatoriosDoMes(PostoDoMes& posto);
    ~RelatoriosDoMes();
    RelatoriosDoMes(const RelatoriosDoMes&) = delete;
    RelatoriosDoMes& operator=(const RelatoriosDoMes&) = delete;

    // What the office sets up for these reports: the goods in two product
    // groups, the receipts in cash, by card and by cheque, the company's
    // name in its person row.
    static void prepararNoPosto(db::Connection& c);
    // The database the reports read, and the first and last day they cover.
    static const teste::BancoDeTeste& bancoLido();
    static QDate primeiroDia();
    static QDate ultimoDia();

    static const std::vector<RelatorioDoMes>& todos();
    // The station's month written, outside any path's time.
    static void escrever();
    // The station let go and its database dropped before main returns: at
    // exit the thread's regular-expression stack goes before static objects
    // do, and the drop's new PostgreSQL connection runs a match on it.
    static void descartar();
    // Both paths of the report, each run, gave the same texts of each
    // column, and some; the counts printed otherwise.
    static bool concordam(const RelatorioDoMes& relatorio);
    // The member's texts of each column, trimmed, in their order, in a PDF's
    // text of the report; the first missing printed otherwise.
    static bool noTexto(const RelatorioDoMes& relatorio, const QString& texto);
    static void imprimirFaturados();
    // The report's ms by its entry (-1: it has none), its member and its
    // plain query.
    static void imprimirTempos(const RelatorioDoMes& relatorio, long long tela, long long membro, long long aMao);
};
