#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// One 52-character dispensing record of the CBC04 box, decoded field by
// field. A field that does not decode is named in `falhas` and keeps its
// zero; a bad date gives the moment of reading, an amount that is not a
// number the price times the volume when both decode.
struct RegistroAbastecimentoCBC04 {
    // "00" in positions 48-49 and the right check value of positions 2-49.
    bool integro = false;
    Currency Vl_Total;
    Currency Vl_Preco;
    double Qt_LitrosAutomacao = 0.0;
    int16_t Qt_TempoSegundos = 0;
    QString De_EnderecoLogicoBico;
    QDateTime Dt_Termino;
    int16_t No_Contador = 0;
    double encerranteDaCaixa = 0.0;  // litres, before the nozzle's restarts
    QStringList falhas;

    // With `conferir` false the fields of a 52-character record that fails
    // its tests are still read, for a person to judge (`integro` stays false).
    static RegistroAbastecimentoCBC04 decodificar(const QString& resposta, const QDateTime& agora,
                                                  bool conferir = true);
};
