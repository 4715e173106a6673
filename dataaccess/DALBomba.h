#pragma once

#include "DAL.h"
#include "VOBomba.h"

#include <QHash>

class QDateTime;
namespace db {
class Recordset;
}

// The nozzles of the user company, found by their number or, without one,
// by their logical address on the automation box; no generated key.
//
// Three programs write a nozzle's row, each after reading it: an update
// writes only the columns whose value the record changed since this object
// last read or wrote that row, so a request or a release another program
// stored in between is not put back.
class DALBomba : public DAL<VOBomba> {
public:
    // In an update, between the row's read and its write.
    static constexpr const char* pontoAntesDaGravacao = "DALBomba.Alterar.antesDaGravacao";

    DALBomba();

    VOBomba& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    void Alterar(bool Ic_Salvando = false) override;
    // The register, totaliser and request columns always; the release
    // columns (shift, vehicle, payment, preset, discount, authorisation,
    // odometer) only when either flag is set. A blank vehicle is Null.
    void Alterar(bool Ic_Salvando, bool Ic_GravarResponsabilidades, bool Ic_GravarLiberacaoBomba);
    void Incluir() override;
    // Alterar, or Incluir when the record has no key or no row.
    void Salvar(bool Ic_GravarResponsabilidades = false);
    // The record's No_UltEncerrante alone, written into the row of its
    // company and number in one statement on the caller's open connection;
    // a row that is gone raises 0x80040202 as Alterar does.
    void GravarUltEncerrante();

    // The end of the nozzle's latest dispensing; the empty date without one.
    QDateTime DataUltimoAbastecimento();
    // The nozzle's pending dispensings with the name of their shift's
    // cashier, the smallest amount first; a record without an address is
    // read by number first.
    db::Recordset Rs_AbastecimentosPendentes();
    // The nozzle's dispensings from the last confirmed code on that ended
    // after the company's last closing, in the order they ended; detached.
    db::Recordset Rs_AbastecimentosNaoConferido();
    // The closing totaliser of the nozzle's last dispensing before the day;
    // 0 without one.
    double EncerranteAnteriorAoDia(const QDateTime& Dt_Verificacao);
    // The nozzle's dispensings of the day, in the order they ended; detached.
    db::Recordset Rs_AbastecimentoNaoVerificado(const QDateTime& Dt_Verificacao);
    // The closing totaliser of the user company's nozzle's latest
    // dispensing; 0 without one. Brackets its own connection.
    double UltimoEncerranteEletronico();
    // The code of the user company's nozzle's latest dispensing when it is a
    // record the manager gave up (`Tp_OrigemRegistroPerdido`), with its
    // settled flag, litres, price and closing totaliser; empty otherwise. Detached.
    db::Recordset Rs_UltimoAbastecimentoPerdido();
    // The lost dispensing's figures as the totaliser measured them,
    // written only while it is still pending; whether it was.
    bool AcertarAbastecimentoPerdido(int32_t Cd_Abastecimento, double Qt_Litros, double Qt_LitrosAutomacao,
                                     const Currency& Vl_Total, double No_EncerranteFechamento);
    // The numbers of the user company's nozzles, in rising order; detached.
    db::Recordset Rs_BicosDaEmpresa();
    // Writes each letter into De_Status of the user company's row of that
    // logical address, unless the row already carries it; the letters are
    // bound, never spliced. Runs on the caller's open connection.
    void GravarStatus(const QList<std::pair<QString, QString>>& enderecosELetras);
    // Marks the authorisation request on the record's nozzle unless one is
    // already pending there, in one statement, so of two stations releasing
    // the nozzle at once only one gets it; false when one was pending. A
    // missing nozzle raises 0x80040202. Runs on the caller's open connection.
    bool ReservarLiberacao();

private:
    // The record's values of the columns as this object last read or wrote
    // the row of that company and number.
    struct Lido {
        int32_t empresa = 0;
        int32_t bomba = 0;
        QHash<QString, Variant> valores;
    };

    void lembrar(const QStringList& colunas);
    bool mudou(const QString& coluna, db::Recordset& rs) const;
    // The nozzle's dispensings: the condition on its company and address.
    QString doBico(const QString& alias = {}) const;
    // The closing totaliser of the nozzle's first dispensing in that order
    // among those meeting the condition; 0 without one.
    double encerrante(const QString& condicao, const QString& ordem) const;

    Lido m_lido;
};
