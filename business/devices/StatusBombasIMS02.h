#pragma once

#include <QList>
#include <QString>
#include <utility>

// The pumps' letters from the IMS02 status reply: positions 2, 3 and 5 mark
// which of pumps 1 to 6 are dispensing ("A"); every other pump up to 15 is
// free ("L").
namespace StatusBombasIMS02 {
using Atualizacoes = QList<std::pair<QString, QString>>;

constexpr int Bombas = 15;

// The 15 letters, pump 1 first.
QString letras(const QString& resposta);
// (logical address, letter) of every pump whose letter differs from the
// previous letters' (every pump while there are none), pump 1 first.
Atualizacoes mudancas(const QString& letras, const QString& anteriores);
}  // namespace StatusBombasIMS02
