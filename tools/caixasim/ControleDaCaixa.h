#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>

class CaixaSimulada;

// A simulator's run: the box behind a pseudo-terminal, its device printed
// first (to point a COM port at, VEXO_COM<n>), then commands on standard
// input. Every box takes
//   falha <silencio|atraso|partida|check|lixo|erro>
//   diario                              the frames received so far
// and its own commands, which answer false when they do not know the line.
namespace ControleDaCaixa {
using Comandos = std::function<bool(const QStringList& partes, QTextStream& saida)>;

int servir(CaixaSimulada& caixa, const Comandos& proprios);
}  // namespace ControleDaCaixa
