#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <span>
#include <vector>

// One row of a main window's menu tree, in menu order; nivel 0 is the menu
// bar. A row followed by deeper rows opens a sub-menu; "-" is a separator.
// grupo is the window's own mark of a row (what shows or hides it);
// aguardada marks a row whose command or window is not in the program yet.
template <class Janela>
struct LinhaDeMenu {
    int nivel;
    const char* nome;
    const char* texto;
    const char* atalho = nullptr;
    bool oculta = false;
    void (Janela::*comando)() = nullptr;
    int grupo = 0;
    bool aguardada = false;
};

namespace MenuPorTabela {

// The reason of a row whose command is not there yet.
inline const QString AindaNaoDisponivel = QStringLiteral("Ainda não disponível nesta versão.");

// Enables the entry, or disables it with that reason as its tooltip and as
// its status tip, which the status bar shows while the entry is
// highlighted, by mouse or by keyboard.
void tornarDisponivel(QAction& acao, bool disponivel);

// The row's entry under the menus opened so far (abertos, one per level,
// cut to the row's level): a menu of the bar or a sub-menu, which joins
// abertos; a separator; or a plain entry. Named, with its shortcut and
// visibility; an awaited row is disabled and says so, its menu showing
// tooltips.
QAction* criar(QMenuBar& barra, std::vector<QMenu*>& abertos, int nivel, const QString& nome, const QString& texto,
               bool abreSubmenu, const char* atalho, bool oculta, bool aguardada);

// Builds the table's menus on the window's bar, each command connected.
template <class Janela>
void construir(Janela& janela, QMenuBar& barra, std::span<const LinhaDeMenu<Janela>> tabela)
{
    std::vector<QMenu*> abertos;
    for (size_t i = 0; i < tabela.size(); ++i) {
        const LinhaDeMenu<Janela>& e = tabela[i];
        const bool abreSubmenu = i + 1 < tabela.size() && tabela[i + 1].nivel > e.nivel;
        QAction* acao = criar(barra, abertos, e.nivel, QString::fromUtf8(e.nome), QString::fromUtf8(e.texto),
                              abreSubmenu, e.atalho, e.oculta, e.aguardada);
        if (e.comando)
            QObject::connect(acao, &QAction::triggered, &janela, e.comando);
    }
}

}  // namespace MenuPorTabela
