#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// One 34-character dispensing record of the IMS02 box, decoded field by
// field. A field that does not decode is named in `falhas` and keeps its
// zero; a bad date gives the moment of reading.
struct RegistroAbastecimentoIMS02 {
    // 34 characters and the right check value of positions 2-31.
    bool integro = false;
    int64_t centesimosDeLitro = 0;
    int16_t Qt_TempoSegundos = 0;
    QString De_EnderecoLogicoBico;
    QDateTime Dt_Termino;
    QStringList falhas;

    double Qt_LitrosAutomacao() const { return static_cast<double>(centesimosDeLitro) / 100.0; }

    static RegistroAbastecimentoIMS02 decodificar(const QString& resposta, const QDateTime& agora);
};
