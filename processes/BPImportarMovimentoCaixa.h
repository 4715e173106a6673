#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class BOSistema;
class QDateTime;

// Brings one cash shift of a point of sale that keeps a database of its own
// into the station's database: its dispensings, customers, vehicles,
// coupons, items, receipts and their links, all or nothing.
class BPImportarMovimentoCaixa {
public:
    // Where a test build may stop the import: its coupons and items written,
    // its receipts not yet.
    static constexpr const char* pontoDosCuponsGravados = "BPImportarMovimentoCaixa.cuponsGravados";

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // 0 once the whole shift is stored, in one transaction; every failure is
    // raised with " -> BPImportarMovimentoCaixa.Importar, " appended and
    // leaves the station as it was. Before anything is written (0x80040660):
    // codes the station lacks must lie in the range of terminal Cd_ZAV, the
    // links, items and coupons may name only the shift's own receipts,
    // dispensings and customers, and every item's product the station's.
    // A stored value of another type than its property's is left out of its
    // row, which comes, and written to the error log.
    int32_t Importar(const QString& Ds_InstanciaBancoDeDados, const QString& Nm_BancoDeDados, int32_t Cd_Caixa,
                     int32_t Cd_ZAV);

    // Raises every counter of the terminal's sequencer below its range to
    // the range's first code, creating the counters the import checks;
    // never lowers one.
    void PrepararBancoDoTerminal(const QString& Ds_InstanciaBancoDeDados, const QString& Nm_BancoDeDados,
                                 int32_t Cd_ZAV);

    // The user company's shifts opened on the day in the terminal's
    // database, by the employee's name: each code with "NAME-SEQ:n".
    using Turnos = std::vector<std::pair<int32_t, QString>>;
    Turnos CaixasDoTerminal(const QString& Ds_InstanciaBancoDeDados, const QString& Nm_BancoDeDados,
                            const QDateTime& Dt_Abertura) const;

    // The first and last code of terminal Cd_ZAV; "O ZAV n não tem faixa de
    // códigos disponível." (0x80040660) outside 1 to 114.
    static int32_t inicioDaFaixa(int32_t Cd_ZAV);
    static int32_t fimDaFaixa(int32_t Cd_ZAV);

private:
    // The terminal's database as the station reaches its own engine; the
    // password never leaves this text.
    QString conexaoDoTerminal(const QString& Ds_InstanciaBancoDeDados, const QString& Nm_BancoDeDados) const;

    BOSistema* m_sistema = nullptr;
};
