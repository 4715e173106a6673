#include "JanelaDeEspera.h"

#include "CancelButton.h"
#include "Caminhos.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QScreen>

JanelaDeEspera::JanelaDeEspera(const QString& caption, int alturaTwips, Qt::WindowType tipo)
    : QDialog(nullptr, tipo | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setFixedSize(Twips::pixels(LarguraTwips), Twips::pixels(alturaTwips));
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}

void JanelaDeEspera::colocar(QWidget* controle, const char* nome, int esquerda, int topo, int largura, int altura)
{
    controle->setObjectName(QLatin1String(nome));
    controle->setGeometry(Twips::retangulo(esquerda, topo, largura, altura));
}

void JanelaDeEspera::definirAlturaTwips(int alturaTwips)
{
    setFixedHeight(Twips::pixels(alturaTwips));
}

void JanelaDeEspera::criarAnimacao()
{
    auto* area = new QLabel(this);
    colocar(area, "Animacao", 120, 120, 5100, 705);
    area->setAlignment(Qt::AlignCenter);
    m_animacao = new QMovie(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("\\FileMove.Avi")), {}, area);
    area->setMovie(m_animacao);
    tocarAnimacao();
}

void JanelaDeEspera::tocarAnimacao()
{
    if (m_animacao && m_animacao->isValid())
        m_animacao->start();
}

void JanelaDeEspera::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
        CancelButton::press(*this);
    else
        QDialog::keyPressEvent(e);
}
