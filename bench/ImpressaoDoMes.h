#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class PostoDoMes;
namespace db {
class Connection;
}
namespace teste {
class BancoDeTeste;
}

// The month's invoices and slips printed on pre-printed forms, on the engine
// the tests use (VEXO_TEST_BD): the bench station billing ten receivables a
// day (30 days; 2 at the small size: about 300 invoices of their coupons'
// products and 300 slips), or the month's station after its billing, each
// invoice loaded and printed by layout 1 with the form a new database holds,
// each receivable loaded and its slip printed on bank 237's form, all on the
// PDF surface; beside a plain loop that reads the same rows (the invoices'
// and the receivables' headers once, each invoice's items and coupons by one
// query) and draws the same texts at the same positions straight on a
// QPdfWriter, one file per sheet. Both keep a journal of what they print,
// which must be equal; so must the back office's reprints of the invoices.
class ImpressaoDoMes {
public:
    // What the forms need that a station lacks: the goods' nature, the
    // street types, districts and addresses, bank 237's slip settings, the
    // sale type's invoices on layout 1. The rows another step's set-up may
    // have written first are left as they are.
    static void prepararNoPosto(db::Connection& conexao);

    ImpressaoDoMes();
    // On a copy of the month's station after its billing.
    explicit ImpressaoDoMes(const PostoDoMes& posto);
    ~ImpressaoDoMes();
    ImpressaoDoMes(const ImpressaoDoMes&) = delete;
    ImpressaoDoMes& operator=(const ImpressaoDoMes&) = delete;

    // Each path's journal of what it printed; an error raised by the
    // business objects goes through.
    QStringList pelosObjetos();
    QStringList aMao();
    // The invoices alone, one reprint each through the back office's main
    // window driven by keys; after pelosObjetos. Timed without the window's
    // load.
    struct Reimpressoes {
        QStringList diario;
        qint64 ms = 0;
    };
    Reimpressoes pelasTelas();

    // The station as the business objects left it, its connection closed
    // for the next step to take it; no path runs after.
    const teste::BancoDeTeste& deixado();

    // The journals equal line by line, with invoices and slips in them and
    // every document printed at least once; the first difference or the
    // counts printed.
    bool concordam(const QStringList& nosso, const QStringList& base) const;
    // The reprints' journal is the business objects' of the invoices, with
    // nothing gone wrong while driving; the counts printed.
    bool notasIguais(const QStringList& tela, const QStringList& nosso) const;

private:
    void listar();

    struct Banco;
    std::unique_ptr<Banco> m_banco;
    std::vector<int32_t> m_notas, m_contas;
    qsizetype m_linhasDasNotas = -1;  // of the business objects' journal
};
