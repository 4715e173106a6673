/*
 * Builds and saves the settings form shared by the card clients, with control names, title and
 * caption taken from the Nomes a derived class passes in. The constructor lays out the controls
 * and then fills the two yes/no lists. Saving runs in a fixed order: the copies are checked, the
 * base class persists the data, the caller's callback runs, and the form unloads. A step that
 * fails or throws keeps the later ones from running.
 */
#include "ConfiguracoesDeCartao.h"

#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "MesclaDePendentes.h"
#include "TextBox.h"

namespace {

// Nothing chosen until the stored value chooses its entry.
void simOuNao(ComboBox& lista)
{
    lista.AddItem(QStringLiteral("SIM"));
    lista.setItemData(0, 1);
    lista.AddItem(QStringLiteral("NÃO"));
    lista.setItemData(1, 0);
    lista.setListIndex(-1);
}

}  // namespace

// n.vias is kept as a pointer and read again at save time, so the text behind it must outlive the
// form, as a string literal does.
ConfiguracoesDeCartao::ConfiguracoesDeCartao(const Nomes& n, BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                             QColor corDoFoco, std::function<void()> PersonalizarOpcoes,
                                             QWidget* pai)
    : TelaDeConfiguracao(n.tela, sistema, gravador, corDoFoco, regrasDoPontoDeVenda(), pai),
      m_vias(n.vias),
      m_personalizarOpcoes(std::move(PersonalizarOpcoes))
{
    setWindowTitle(QString::fromUtf8(n.titulo));
    using T = TipoControle;
    montar({
        {n.gravarLog, T::ComboBox, {}, 2, QRect(120, 1560, 3000, 315)},
        {n.instalado, T::ComboBox, {}, 0, QRect(120, 330, 3000, 315)},
        {n.vias, T::TextBox, {}, 1, QRect(120, 945, 800, 285), {}, 2},
        {"cmdGravarFechar", T::CommandButton, QStringLiteral("&Gravar e fechar"), 3, QRect(120, 2010, 3000, 330)},
        {"cmdFecharSemGravar", T::CommandButton, QStringLiteral("&Fechar sem gravar"), 4,
         QRect(120, 2370, 3000, 330)},
        {"Lbl(0)", T::Label, QString::fromUtf8(n.rotuloInstalado), -1, QRect(120, 120, 3000, 195)},
        {"Lbl(1)", T::Label, QStringLiteral("Nº vias"), -1, QRect(120, 735, 3000, 195)},
        {"Lbl(2)", T::Label, QStringLiteral("Gravar log"), -1, QRect(120, 1350, 3000, 195)},
        {"ShapeFoco", T::ShapeFoco},
    });
    definirTamanhoTwips(3285, 2970);
    // The lists are looked up by name, so they can be filled only after montar has created them.
    simOuNao(*controle<ComboBox>(n.gravarLog));
    simOuNao(*controle<ComboBox>(n.instalado));
}

// The copies as the number their text begins with: 1 or 2, whatever the
// client's installed state.
void ConfiguracoesDeCartao::cmdGravarFechar_Click()
{
    TextBox& vias = *controle<TextBox>(m_vias);
    const double numero = MesclaDePendentes::valorInicial(vias.Text());
    if (numero < 1 || numero > 2) {
        vias.setText(QString());
        vias.setFocus();
        CaixaMensagem::atual().mostrar(QStringLiteral("Quantidade de vias inválida, digite um valor entre 1 e 2"),
                                       QStringLiteral("Quantidade de vias inválida"), vbOKOnly, vbExclamation);
        return;
    }
    try {
        // A false result leaves the form open and skips the callback, so the menus do not change
        // for data that was not persisted.
        if (!PersistirDados())
            return;
        // If the callback throws, the data is already persisted, but Unload is skipped: the error
        // is registered and the form stays open.
        m_personalizarOpcoes();
        Unload();
    } catch (...) {
        registrar(QStringLiteral("cmdGravarFechar_Click"));
    }
}
