#pragma once

#include <QDateTime>

class QWidget;

// The period a screen's report asks for, in the day picker over the screen:
// false, after "Relatório Cancelado pelo usuário", when the user cancels.
bool periodoDoRelatorio(QWidget& tela, QDateTime& inicio, QDateTime& fim);
