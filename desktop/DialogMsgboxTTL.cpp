/*
 * Shows a message window that a repeating timer closes. Setting the text only fills and resizes
 * the box; setting the seconds restarts the count and shows or unloads the window. Each tick
 * compares the clock with the time noted at the first tick, so ticks are not counted.
 */
#include "DialogMsgboxTTL.h"

#include "Relogio.h"
#include "Timer.h"
#include "Twips.h"

#include <QLabel>

namespace {
constexpr int LarguraTwips = 6000;
constexpr int AlturaTwips = 1500;
constexpr int AlturaLongaTwips = 3000;
constexpr int TextoLongo = 150;
}

DialogMsgboxTTL::DialogMsgboxTTL(QWidget* pai)
    : Formulario(pai)
    , m_timer(new Timer(this, "tmrFechar"))
{
    setObjectName(QStringLiteral("DialogMsgboxTTL"));
    construirControles({
        {.nome = "lblMensagem", .tipo = TipoControle::Label, .twips = {240, 240, LarguraTwips - 480, AlturaTwips - 480}},
    });
    m_mensagem = controle<QLabel>("lblMensagem");
    m_mensagem->setWordWrap(true);
    m_mensagem->setAlignment(Qt::AlignCenter);
    definirTamanhoTwips(LarguraTwips, AlturaTwips);
    m_timer->setInterval(500);
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::Disparou, this, &DialogMsgboxTTL::tmrFechar_Timer);
}

void DialogMsgboxTTL::setDs_Mensagem(const QString& Ds_Mensagem)
{
    // A text of 150 characters keeps the 1500 twip height; one of 151 gets 3000, and the label
    // grows from 1020 to 2520.
    const int altura = Ds_Mensagem.size() > TextoLongo ? AlturaLongaTwips : AlturaTwips;
    definirTamanhoTwips(LarguraTwips, altura);
    m_mensagem->setGeometry(Twips::retangulo(240, 240, LarguraTwips - 480, altura - 480));
    m_mensagem->setText(Ds_Mensagem);
}

void DialogMsgboxTTL::setQt_SegundosTTL(int Qt_SegundosTTL)
{
    m_segundos = Qt_SegundosTTL;
    // An invalid time means no tick has come yet; the next one starts the count.
    m_primeiroTique = {};
    m_timer->setEnabled(Qt_SegundosTTL > 0);
    if (Qt_SegundosTTL > 0)
        Mostrar();
    else
        Unload();
}

void DialogMsgboxTTL::tmrFechar_Timer()
{
    const QDateTime agora = Relogio::atual().agora();
    if (!m_primeiroTique.isValid())
        m_primeiroTique = agora;
    // Widened before multiplying, so a large number of seconds cannot overflow an int.
    if (m_primeiroTique.msecsTo(agora) >= qint64(m_segundos) * 1000) {
        m_timer->setEnabled(false);
        Unload();
    }
}
