#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Formulario;
class QWidget;
class TextBox;

// The generic search of the table, restricted by the condition, shown
// modally: the values of the row chosen (empty when closed without a
// choice); 91 when the table has no search.
QStringList escolhaNaBusca(const QString& tabela, const QString& condicao);

// The same from a screen, the keyboard back on the screen afterwards.
QStringList escolhaNaBuscaDaTela(QWidget& tela, const QString& tabela, const QString& condicao);

// "<tabela>.Cd_PessoaUsuaria = " and the user company's code: the search
// kept to the company's rows.
QString condicaoDaEmpresa(const QString& tabela);

// What a code box searches when "?" is typed in it, and what follows a
// code chosen.
struct BuscaDoCodigo {
    // How the focus goes on once a code came back: a Tab queued to the box
    // before `depois`; a Tab queued to the control with the focus after it;
    // after it, a Tab queued to the control with the focus while altering
    // and the focus back on the box while querying; or left to `depois`.
    enum Seguir { TabNoCampo, TabNoFoco, PeloAndamento, PelaTela };

    QString tabela = {};
    QString condicao = {};
    // The search kept to the company's rows (condicaoDaEmpresa of the
    // table) in place of condicao, read when the key comes.
    bool daEmpresa = false;
    Seguir seguir = TabNoCampo;
    // The screen's steps with the row chosen (the code is in the box).
    std::function<void(const QStringList&)> depois = {};
    // The screen's own picker in place of the table's search.
    std::function<QStringList()> escolher = {};
};

// A screen's code search, the one way every code box takes "?": when the
// key is "?" and the focus is on `campo` the key is swallowed, the box
// emptied, the search shown, the keyboard back on the screen and the focus
// on the box, the first value of the row chosen put in it; with a code the
// focus goes on as `busca` says. A failure goes to the log only, under the
// screen's name and "<box>_KeyPress". False, the key untouched, for any
// other key or box, so a screen names its code boxes one after the other:
//   void Tela::teclaDaTela(int& KeyAscii)
//   {
//       buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Produto"), {.tabela = "Produto", .daEmpresa = true})
//           || buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Pessoa"), {.tabela = "Pessoa"});
//   }
bool buscarCodigoNoCampo(int& KeyAscii, Formulario& tela, TextBox& campo, const BuscaDoCodigo& busca);
