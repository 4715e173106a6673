#include "TextosDaPagina.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

bool cruzam(double inicioA, double fimA, double inicioB, double fimB)
{
    return inicioA < fimB && inicioB < fimA;
}

}  // namespace

void TextosDaPagina::acrescentar(QPointF posicao, const QString& texto, const QFont& fonte)
{
    const QString tinta = texto.trimmed();
    if (tinta.isEmpty())
        return;
    const QFontMetricsF medida(fonte);
    // Blanks that fill a field on the right leave no ink, so they take no room.
    const double inicio = medida.horizontalAdvance(texto.left(texto.indexOf(tinta.front())));
    m_textos.append({posicao, texto, tinta, fonte, inicio, inicio + medida.horizontalAdvance(tinta), medida.height()});
}

void TextosDaPagina::desenhar(QPainter& pintor)
{
    for (Texto& t : m_textos)
        encaixarNaAltura(t);
    for (Texto& t : m_textos)
        encaixarNaLargura(t);
    for (const Texto& t : std::as_const(m_textos)) {
        pintor.save();
        pintor.setFont(t.fonte);
        pintor.translate(t.posicao + QPointF(t.deslocamento, 0));
        pintor.scale(t.escala * t.estreitamento, t.escala);
        const bool soATinta = t.deslocamento != 0 || t.estreitamento != 1;
        pintor.drawText(QPointF(0, QFontMetricsF(t.fonte).ascent()), soATinta ? t.tinta : t.texto);
        pintor.restore();
    }
    m_textos.clear();
}

// The nearest text below whose ink shares some of this one's columns.
void TextosDaPagina::encaixarNaAltura(Texto& t) const
{
    double espaco = t.altura;
    for (const Texto& o : m_textos)
        if (o.posicao.y() > t.posicao.y() &&
            cruzam(t.posicao.x(), t.posicao.x() + t.largura, o.posicao.x(), o.posicao.x() + o.largura))
            espaco = std::min(espaco, o.posicao.y() - t.posicao.y());
    t.escala = espaco / t.altura;
}

// The nearest text to the right whose line, as drawn, shares this one's;
// half a blank kept between them, so the two still read apart. A text
// aligned to the right by blanks first gives up its blanks, so its ink ends
// where the room does in its own width; only what still does not fit is
// drawn narrower.
void TextosDaPagina::encaixarNaLargura(Texto& t) const
{
    const double largura = t.largura * t.escala;
    const double separacao = QFontMetricsF(t.fonte).horizontalAdvance(QLatin1Char(' ')) * t.escala / 2;
    double espaco = largura;
    for (const Texto& o : m_textos)
        if (o.posicao.x() > t.posicao.x() && o.posicao.x() < t.posicao.x() + largura + separacao &&
            cruzam(t.posicao.y(), t.posicao.y() + t.altura * t.escala, o.posicao.y(),
                   o.posicao.y() + o.altura * o.escala))
            espaco = std::min(espaco, o.posicao.x() - t.posicao.x() - separacao);
    // Fields closer than that leave nothing to squeeze into.
    if (espaco >= largura || espaco <= 0)
        return;
    const double tinta = (t.largura - t.inicio) * t.escala;
    if (tinta <= espaco)
        t.deslocamento = espaco - tinta;
    else
        t.estreitamento = espaco / tinta;
}
