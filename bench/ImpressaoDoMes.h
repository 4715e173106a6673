#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// The month's invoices and slips printed on pre-printed forms, on the engine
// the tests use (VEXO_TEST_BD): the bench station billing ten receivables a
// day (30 days; 2 at the small size: about 300 invoices of their coupons'
// products and 300 slips), each invoice loaded and printed by layout 1 with
// the form a new database holds, each receivable loaded and its slip printed
// on bank 237's form, all on the PDF surface; beside a plain loop that reads
// the same rows (the invoices' and the receivables' headers once, each
// invoice's items and coupons by one query) and draws the same texts at the
// same positions straight on a QPdfWriter, one file per sheet. Both keep a
// journal of what they print, which must be equal.
class ImpressaoDoMes {
public:
    ImpressaoDoMes();
    ~ImpressaoDoMes();
    ImpressaoDoMes(const ImpressaoDoMes&) = delete;
    ImpressaoDoMes& operator=(const ImpressaoDoMes&) = delete;

    // Each path's journal of what it printed; an error raised by the
    // business objects goes through.
    QStringList pelosObjetos();
    QStringList aMao();

    // The journals equal line by line, with invoices and slips in them; the
    // first difference or the counts printed.
    static bool concordam(const QStringList& nosso, const QStringList& base);

private:
    struct Banco;
    std::unique_ptr<Banco> m_banco;
    std::vector<int32_t> m_notas, m_contas;
};
