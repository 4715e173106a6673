/*
 * Draws a button's picture in code and returns it as an icon, with no image file involved. figura
 * prepares a transparent pixmap and an antialiased painter, desenhar chooses strokes and colours
 * by the value asked, and traco supplies the round-ended pens. Each call draws afresh and keeps
 * nothing between calls.
 */
#include "FigurasDosBotoes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace FigurasDosBotoes {

namespace {

// The coordinates in desenhar are written for a 20 by 20 square and are not scaled, so a change
// here alone would crop or shift the pictures.
constexpr int Lado = 20;

QPen traco(const QColor& cor, qreal largura = 3)
{
    return QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void desenhar(QPainter& p, Figura qual)
{
    const QColor verde(0x1E, 0x8C, 0x3A), vermelho(0xC0, 0x30, 0x30), azul(0x2A, 0x5C, 0xAA);
    switch (qual) {
    case Figura::Incluir:
        p.setPen(traco(verde));
        p.drawLine(QPointF(10, 4), QPointF(10, 16));
        p.drawLine(QPointF(4, 10), QPointF(16, 10));
        break;
    case Figura::Alterar: {
        // A pencil: its body along the diagonal, its point at the lower left.
        p.setPen(traco(azul, 1.2));
        p.setBrush(QColor(0xF2, 0xC1, 0x4E));
        QPainterPath lapis;
        lapis.moveTo(13, 3);
        lapis.lineTo(17, 7);
        lapis.lineTo(7, 17);
        lapis.lineTo(3, 17);
        lapis.lineTo(3, 13);
        lapis.closeSubpath();
        p.drawPath(lapis);
        p.drawLine(QPointF(11, 5), QPointF(15, 9));
        break;
    }
    case Figura::Excluir:
        p.setPen(traco(vermelho));
        p.drawLine(QPointF(4, 10), QPointF(16, 10));
        break;
    case Figura::Concluir:
        p.setPen(traco(verde));
        p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 5)}));
        break;
    case Figura::Cancelar:
        p.setPen(traco(vermelho));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case Figura::Buscar:
        p.setPen(traco(azul, 2));
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.setPen(traco(azul, 3));
        // The ring has centre (8, 8) and radius 5; the handle starts at (12, 12), about 5.7 from
        // that centre, so the two strokes touch.
        p.drawLine(QPointF(12, 12), QPointF(17, 17));
        break;
    }
}

}  // namespace

QIcon figura(Figura qual)
{
    QPixmap imagem(Lado, Lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    desenhar(p, qual);
    // Painting ends before the icon takes its copy of the pixmap.
    p.end();
    return QIcon(imagem);
}

}  // namespace FigurasDosBotoes
