#pragma once

#include <QList>
#include <QString>
#include <utility>

// The nozzle rows' state letters from the CBC04 pump-state and nozzle-list
// replies: pairs of (logical address, letter) in the order they are written.
namespace StatusBombasCBC04 {
using Atualizacoes = QList<std::pair<QString, QString>>;

// Every nozzle (0 to 3) of every pump code 0x04 to 0x23 whose letter differs
// from the previous reply's at that position; none when the reply repeats.
Atualizacoes doStatus(const QString& resposta, const QString& anterior);
// "B" for the other three nozzles of every listed nozzle's pump.
Atualizacoes dosBicosListados(const QString& resposta);
}  // namespace StatusBombasCBC04
