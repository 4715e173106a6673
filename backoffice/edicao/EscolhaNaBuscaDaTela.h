#pragma once

#include <QStringList>

class QString;
class QWidget;

// The generic search of the table, restricted by the condition, shown
// modally from the screen: the values of the row chosen (empty when closed
// without a choice), the keyboard back on the screen.
QStringList escolhaNaBuscaDaTela(QWidget& tela, const QString& tabela, const QString& condicao);
