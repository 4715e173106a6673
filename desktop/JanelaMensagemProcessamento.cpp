/*
 * Puts the centred message label and the default cancel button on the animated wait window, and
 * hands a press of that button to cmdCancelar_Click; the text shown is kept only in the label.
 */
#include "JanelaMensagemProcessamento.h"

#include <QLabel>
#include <QPushButton>

JanelaMensagemProcessamento::JanelaMensagemProcessamento()
    : JanelaDeEspera(QStringLiteral(" "), 1965, Qt::Tool), m_acao(new QLabel(this))
{
    criarAnimacao();
    colocar(m_acao, "Acao", 150, 855, 5100, 525);
    m_acao->setAlignment(Qt::AlignCenter);
    m_acao->setWordWrap(true);
    auto* cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    colocar(cmdCancelar, "cmdCancelar", 1920, 1500, 1455, 375);
    cmdCancelar->setDefault(true);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

QString JanelaMensagemProcessamento::Acao() const
{
    return m_acao->text();
}

void JanelaMensagemProcessamento::setAcao(const QString& Acao)
{
    m_acao->setText(Acao);
}
