#pragma once

#include <QString>

class QWidget;

// What the screens of a person (the user company, the customer) share: the
// person type's captions and mask, the code search and the Tab sent after it.
namespace PersonScreen {

// The document's mask and the captions of the fields the person type
// renames, by the type's code (1 natural, 2 legal, any other undefined).
struct TipoDePessoa {
    const char* mascara;
    const char* documento;
    const char* registro;
    const char* data;
    const char* filiacao;
};
const TipoDePessoa& tipoDePessoa(int codigo);

// A Tab key for the control that has the focus when it comes.
void enviarTab(QWidget& campo);

// The first column of the row chosen in the table's search shown modal;
// empty when closed without a choice.
QString codigoDaBusca(const QString& tabela, const QString& condicao);

}  // namespace PersonScreen
