#include "JanelaAndamento.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int AlturaClienteTwips = 1920;
// The heights the task asks for are the whole window's; the frame takes
// what the client area of the window without the button leaves of it.
constexpr int MolduraTwips = Andamento::AlturaSemBotaoTwips - AlturaClienteTwips;

}  // namespace

JanelaAndamento::JanelaAndamento()
    : JanelaDeEspera(QStringLiteral(" "), AlturaClienteTwips),
      m_acao(new QLabel(this)),
      m_progresso(new QProgressBar(this)),
      m_percentual(new QLabel(QStringLiteral("%"), this)),
      m_cmdCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    criarAnimacao();
    colocar(m_acao, "Acao", 150, 850, 5100, 500);
    m_acao->setWordWrap(true);
    colocar(m_progresso, "Progresso", 120, 1350, 5100, 255);
    m_progresso->setTextVisible(false);
    m_progresso->setRange(0, int(m_max));
    colocar(m_percentual, "Percentual", 150, 1620, 5100, 180);
    m_percentual->setAlignment(Qt::AlignCenter);
    colocar(m_cmdCancelar, "cmdCancelar", 2160, 1920, 1215, 350);
    m_cmdCancelar->hide();
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void JanelaAndamento::setAcao(const QString& Acao)
{
    m_acao->setText(Acao);
}

void JanelaAndamento::setProgressoMax(float Max)
{
    m_max = Max;
    // A task with nothing to count sets 0: an empty bar, not Qt's busy one.
    m_progresso->setRange(0, std::max(1, qRound(Max)));
}

void JanelaAndamento::setProgressoValue(float Value)
{
    m_progresso->setValue(qRound(Value));
}

void JanelaAndamento::setPercentual(const QString& Caption)
{
    m_percentual->setText(Caption);
}

void JanelaAndamento::ajustarBotaoCancelar(bool visivel, int alturaTwips)
{
    m_cmdCancelar->setVisible(visivel);
    definirAlturaTwips(alturaTwips - MolduraTwips);
}
