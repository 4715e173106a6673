#pragma once

#include <QDateTime>

class QWidget;

// The period a screen's report asks for, in the day picker over the screen:
// false, after "Relatório Cancelado pelo usuário", when the user cancels;
// false too, with `recusarInvertido`, once the picker refused a final day
// before the initial one.
bool periodoDoRelatorio(QWidget& tela, QDateTime& inicio, QDateTime& fim, bool recusarInvertido = false);
