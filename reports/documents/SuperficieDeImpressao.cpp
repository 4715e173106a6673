/*
 * Collects positioned texts into pages and draws them on a print job, all in twips. The first
 * Print or NewPage opens the job on the current printer; EndDoc draws the last page and hands the
 * job over, while KillDoc drops it. An existing painter is the sign of an open job. The derived
 * class supplies the page device and decides what sending or abandoning means.
 */
#include "SuperficieDeImpressao.h"

#include "Erro.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

SuperficieDeImpressao* instalada = nullptr;

// Twips: the surface draws on a 1440-dpi logical window.
constexpr double TwipsPorPolegada = 1440.0;

Erro semImpressora()
{
    return Erro(SuperficieDeImpressao::ErroDeImpressora, QStringLiteral("Nenhuma impressora disponível"));
}

Erro valorInvalido()
{
    return Erro(SuperficieDeImpressao::ValorDePropriedadeInvalido, QStringLiteral("Valor de propriedade inválido"));
}

// A point is 20 twips and one logical pixel is one twip, so 10 points become a pixel size of 200.
// This is also why TextWidth comes out in twips.
QFont fonteEmTwips(const QString& nome, int pontos)
{
    QFont fonte(nome);
    fonte.setPixelSize(pontos * 20);
    return fonte;
}

}  // namespace

SuperficieDeImpressao::SuperficieDeImpressao() = default;

SuperficieDeImpressao::~SuperficieDeImpressao()
{
    // Clears the pointer only if this surface is still the installed one, so destroying a replaced
    // surface leaves its successor in place.
    if (instalada == this)
        instalada = nullptr;
}

SuperficieDeImpressao& SuperficieDeImpressao::atual()
{
    if (!instalada)
        throw semImpressora();
    return *instalada;
}

SuperficieDeImpressao* SuperficieDeImpressao::instalar(SuperficieDeImpressao* superficie)
{
    return std::exchange(instalada, superficie);
}

void SuperficieDeImpressao::tornarAtual(const QString& nome)
{
    if (!impressoras().contains(nome))
        throw valorInvalido();
    m_atual = nome;
    anotar(QStringLiteral("impressora ") + nome);
}

void SuperficieDeImpressao::setFontName(const QString& nome)
{
    const QStringList familias = QFontDatabase::families();
    if (!familias.contains(nome, Qt::CaseInsensitive))
        throw valorInvalido();
    m_fonte = nome;
    anotar(QStringLiteral("fonte %1 %2").arg(m_fonte, QString::number(m_tamanho)));
}

void SuperficieDeImpressao::setFontSize(int pontos)
{
    if (pontos < 1 || pontos > 255)
        throw valorInvalido();
    m_tamanho = pontos;
    anotar(QStringLiteral("fonte %1 %2").arg(m_fonte, QString::number(m_tamanho)));
}

void SuperficieDeImpressao::Print(const QString& texto)
{
    comecarSeFechado();
    // The page break put off by NewPage happens here: the finished page is drawn before the device
    // moves on, then the new text is added.
    if (std::exchange(m_novaPagina, false)) {
        m_pagina.desenhar(*m_pintor);
        m_dispositivo->newPage();
    }
    m_pagina.acrescentar(QPointF(m_x, m_y), texto, fonteEmTwips(m_fonte, m_tamanho));
    anotar(QStringLiteral("texto %1 %2 %3").arg(m_x).arg(m_y).arg(texto));
}

double SuperficieDeImpressao::TextWidth(const QString& texto) const
{
    return QFontMetricsF(fonteEmTwips(m_fonte, m_tamanho)).horizontalAdvance(texto);
}

void SuperficieDeImpressao::NewPage()
{
    comecarSeFechado();
    // Only a mark, so two calls without a text between them make one break, and EndDoc clears it
    // without adding a page.
    m_novaPagina = true;
    anotar(QStringLiteral("pagina"));
}

void SuperficieDeImpressao::EndDoc()
{
    if (!m_pintor)
        return;
    // The last page is drawn while the painter is active, and the painter ends before the job is
    // handed over.
    m_pagina.desenhar(*m_pintor);
    m_pintor->end();
    m_pintor.reset();
    m_dispositivo = nullptr;
    m_novaPagina = false;
    concluirTrabalho();
    anotar(QStringLiteral("fim"));
}

void SuperficieDeImpressao::KillDoc()
{
    if (!m_pintor)
        return;
    abandonarTrabalho();
    m_pagina.descartar();
    if (m_pintor->isActive())
        m_pintor->end();
    m_pintor.reset();
    m_dispositivo = nullptr;
    m_novaPagina = false;
    anotar(QStringLiteral("descartado"));
}

void SuperficieDeImpressao::anotar(const QString&)
{
}

void SuperficieDeImpressao::comecarSeFechado()
{
    if (m_pintor)
        return;
    // A machine without printers has none current: said so, rather than a
    // failure to start on a printer with no name.
    if (m_atual.isEmpty())
        throw semImpressora();
    m_dispositivo = &abrirTrabalho(m_atual);
    // Kept local until begin succeeds, so a failed start leaves no painter behind and the next
    // text tries again.
    auto pintor = std::make_unique<QPainter>();
    if (!pintor->begin(m_dispositivo)) {
        m_dispositivo = nullptr;
        abandonarTrabalho();
        throw Erro(ErroDeImpressora, QStringLiteral("Não foi possível iniciar a impressão em ") + m_atual);
    }
    pintor->scale(escalaDoDispositivo(), escalaDoDispositivo());
    m_pintor = std::move(pintor);
}

double SuperficieDeImpressao::escalaDoDispositivo() const
{
    // Device dots per twip: at 600 dpi the factor is 600 / 1440, so 1440 twips cover 600 dots. The
    // horizontal resolution serves both axes.
    return m_dispositivo->logicalDpiX() / TwipsPorPolegada;
}
