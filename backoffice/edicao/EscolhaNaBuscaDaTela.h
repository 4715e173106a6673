#pragma once

#include <QStringList>

class QString;
class QWidget;

// The generic search of the table, restricted by the condition, shown
// modally: the values of the row chosen (empty when closed without a
// choice); 91 when the table has no search.
QStringList escolhaNaBusca(const QString& tabela, const QString& condicao);

// The same from a screen, the keyboard back on the screen afterwards.
QStringList escolhaNaBuscaDaTela(QWidget& tela, const QString& tabela, const QString& condicao);
