#pragma once

#include "CaixaCBC04EmProcesso.h"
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
    static constexpr int DiasDoMes = 30;

    // A dispensing of Litros at the box's nozzle, on its pump.
    struct Bico {
        QString endereco;
        int bomba;
    };
    // A fuel invoice delivered on the day: its number and its one item.
    struct Compra {
        QString nota;
        ItemDaCompra item;
    };
    // The office's billing of the month's customer, once the day is closed.
    enum class Faturamento { Nenhum, Seletivo, Automatico };
    // What the station does on one day of the month.
    struct DiaDoMes {
        QList<Bico> emDinheiro;  // each sold in cash on a coupon of its own
        QList<Bico> aCredito;    // each sold on credit to the month's customer, a coupon each
        bool clienteNovo = false;  // the credit customer registered before the day's sales
        QList<Compra> compras;  // typed at the day's closing, before its tanks are measured
        Faturamento faturamento = Faturamento::Nenhum;
        bool repetido = false;  // a repeat of events the smoke run's days already hold

        // Nothing but cash sales, or a repeat: a day the smoke run may leave out.
        bool soEmDinheiro() const;
    };
    // The month's table, its first day first.
    static QList<DiaDoMes> diasDoMes();
    // The month's first day: the 1st of the first month after the
    // machine's today that has thirty days, so that the month is one
    // calendar month on any day the test runs.
    static QDate primeiroDiaDoMes();

    TesteDoMes(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
               const QString& cbc04sim, const QString& executavelHidrax);

    // The table's days at those indexes sold and closed in turn (a day
    // skipped is one without sales, closed with the next); each day's
    // books agreeing once it is closed. Each day's time into `duracoes` (ms).
    void venderEFecharOsDias(const QList<int>& dias);
    // The day of the table at that index sold at ZAV: its cash sales, the reduction Z, ZAV ended.
    void venderDia(int indice, const DiaDoMes& dia);
    // The sold day closed in Varnelo on its next day (its purchase typed
    // first, its billing once it is closed), then Varnelo ended.
    void fecharDiaNaRetaguarda(const DiaDoMes& dia);
    void fecharDiaNaRetaguarda() { fecharDiaNaRetaguarda(DiaDoMes()); }
    // The month's customer: a 30-day term and the credit customer typed in Varnelo, ZAV open.
    void cadastrarClienteDoMes();
    // The day's fuel invoice typed and concluded (the supplier registered at the first).
    void comprarNoDia(const Compra& compra);
    // The customer's pending coupons billed in the office's wizard of that kind.
    void faturarNoDia(Faturamento faturamento);

    CaixaCBC04EmProcesso caixa;
    ProgramaEmProcesso hidrax;
    QList<qint64> duracoes;
    int32_t clienteDoMes = 0;
    QString fornecedorDoMes;
};

}  // namespace teste
