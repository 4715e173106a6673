#include "JanelaFormularioDialogo.h"

#include <QLabel>
#include <QPushButton>

JanelaFormularioDialogo::JanelaFormularioDialogo()
    : JanelaDeEspera(QStringLiteral("Mensagem"), AlturaSemBotaoTwips),
      m_lblTitulo(new QLabel(QStringLiteral("Aguarde ..."), this)),
      m_lblMensagem(new QLabel(this)),
      m_cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    colocar(m_lblTitulo, "LblTitulo", 120, 90, 5175, 480);
    QFont grande = m_lblTitulo->font();
    grande.setPointSize(16);
    grande.setBold(true);
    m_lblTitulo->setFont(grande);
    colocar(m_lblMensagem, "LblMensagem", 120, 630, 5175, 705);
    m_lblMensagem->setWordWrap(true);
    colocar(m_cmdCancelar, "cmdCancelar", 2100, 1470, 1215, 375);
    m_cmdCancelar->hide();
    connect(m_cmdCancelar, &QPushButton::clicked, this, &JanelaFormularioDialogo::cmdCancelar_Click);
}

void JanelaFormularioDialogo::setLblTitulo(const QString& Caption)
{
    m_lblTitulo->setText(Caption);
}

void JanelaFormularioDialogo::setLblMensagem(const QString& Caption)
{
    m_lblMensagem->setText(Caption);
}

void JanelaFormularioDialogo::setIc_MostrarBotaoCancelamento(bool mostrar)
{
    m_mostrarBotao = mostrar;
    m_cmdCancelar->setVisible(mostrar);
    definirAlturaTwips(mostrar ? AlturaComBotaoTwips : AlturaSemBotaoTwips);
}

void JanelaFormularioDialogo::cmdCancelar_Click()
{
    m_lblMensagem->setText(QStringLiteral("Cancelando."));
    m_cancelar = true;
}
