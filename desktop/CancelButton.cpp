/*
 * Finds a window's cancel button by its caption and clicks it on request.
 */
#include "CancelButton.h"

#include <QPushButton>

namespace {

bool isCancelCaption(QString caption)
{
    // "&Cancelar" becomes "Cancelar"; the comparison is then exact, case included.
    caption.remove(QLatin1Char('&'));
    return caption == QLatin1String("Cancela") || caption == QLatin1String("Cancelar")
        || caption == QLatin1String("Cancel") || caption == QLatin1String("Fechar sem gravar");
}

}  // namespace

namespace CancelButton {

QPushButton* of(const QWidget& janela)
{
    // Searches nested containers too; isVisibleTo ignores whether the window itself is hidden.
    for (QPushButton* botao : janela.findChildren<QPushButton*>())
        if (botao->isVisibleTo(&janela) && botao->isEnabled() && isCancelCaption(botao->text()))
            return botao;
    return nullptr;
}

bool press(const QWidget& janela)
{
    QPushButton* botao = of(janela);
    if (!botao)
        return false;
    botao->click();
    return true;
}

}  // namespace CancelButton
