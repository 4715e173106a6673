#pragma once

#include <vector>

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

// One of the month's reports: its member and its plain path, each run once,
// and the columns whose texts both must give.
struct RelatorioDoMes {
    const char* nome;
    void (*pelaClasse)();
    void (*aMao)();
    std::vector<const char*> colunas;
};

class RelatoriosDoMes {
public:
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
    static void imprimirFaturados();
};
