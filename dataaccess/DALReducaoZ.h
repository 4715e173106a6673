#pragma once

#include "DAL.h"
#include "VOReducaoZ.h"

class Currency;

// The reductions Z of the printers, one row per company, movement day and
// printer. No member opens the shared connection: the caller holds it.
class DALReducaoZ : public DAL<VOReducaoZ> {
public:
    DALReducaoZ();

    // Reads into the record the company's printer reduction of the latest
    // movement day; 0x80040202 without one, the record left as it was.
    VOReducaoZ& ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora);
    // The same within the days of a period, both included; none raises
    // 0x80040202 (the record reset first when the flag is set).
    VOReducaoZ& ConsultarUltimaNoPeriodo(int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                                         const QDateTime& Dt_MovimentoInicial, const QDateTime& Dt_MovimentoFinal,
                                         bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // The record's printer's latest reduction on or before the record's day,
    // and its latest strictly before it; none raises 0x80040202 (the record
    // reset first when the flag is set).
    VOReducaoZ& ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    VOReducaoZ& ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Without a key this asks nothing and raises 0x80040201.
    bool Existe() override;
    // The record's printer's net sale of its movement day at one ICMS rate.
    Currency ConsultaVendaParaAliquota(const Currency& Pc_Aliquota);

private:
    QString sqlDaUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora, const QString& dias) const;
    QString sqlDoRegistroAte(const char* comparacao, const QString& limite, const char* ordem) const;
};
