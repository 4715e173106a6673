#include "ChecagemDoDocumento.h"

#include "Formulario.h"

#include <QFocusEvent>
#include <QWidget>
#include <utility>

ChecagemDoDocumento::ChecagemDoDocumento(QWidget& documento, Reacoes reacoes)
    : m_documento(documento), m_reacoes(std::move(reacoes))
{
}

bool ChecagemDoDocumento::campoDeixado(const QEvent& evento, const Formulario& tela)
{
    const Qt::FocusReason motivo = static_cast<const QFocusEvent&>(evento).reason();
    return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && !tela.Ocupado();
}

// The toolbar, the menus and their keys conclude with the focus where it
// was: a document still in its box was never checked.
bool ChecagemDoDocumento::antesDaTransacao(bool incluindo)
{
    m_doPapel = 0;
    return incluindo && m_documento.hasFocus() && m_reacoes.aoDeixarACaixa();
}

void ChecagemDoDocumento::depoisDaTransacao()
{
    if (const int32_t dono = std::exchange(m_doPapel, 0))
        m_reacoes.continuarComoAlteracao(dono);
}
