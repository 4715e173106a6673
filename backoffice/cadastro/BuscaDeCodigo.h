#pragma once

#include <QString>
#include <functional>

class QWidget;
class TextBox;

// What the register screens' code boxes share: the code a text names and
// the generic search that fills one.
namespace BuscaDeCodigo {

// The whole number the text begins with, rounded (0 when none); beyond the
// 32-bit range the platform's overflow.
int32_t codigoDoTexto(const QString& texto);

// The first column of the row chosen in the table's search under that
// condition; empty when none was chosen. The keyboard comes back to the
// screen the search was asked from.
QString escolher(QWidget& tela, const QString& tabela, const QString& condicao);

// "Produto.Cd_PessoaUsuaria = " and the user company's code: the company's
// products in the product search.
QString produtosDaEmpresa();

// "?" typed in a code box: the key swallowed, the box emptied and given the
// code chosen in the table's search, the focus back on it and, when one was
// chosen, a Tab queued and `depois` run. A failure goes to the log only,
// under the screen's name and the routine.
void buscarNoCampo(int& KeyAscii, QWidget& tela, TextBox& codigo, const char* rotina, const QString& tabela,
                   const QString& condicao, const std::function<void()>& depois = {});

}  // namespace BuscaDeCodigo
