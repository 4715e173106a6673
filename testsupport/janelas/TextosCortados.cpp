#include "TextosCortados.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace teste {

namespace {

constexpr int Folga = 2;

int larguraDoTexto(const QLabel& rotulo)
{
    return rotulo.fontMetrics().horizontalAdvance(QString(rotulo.text()).remove(QLatin1Char('&')));
}

bool mesmaLinha(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}

// A label another control covers (a message behind a tab control) is not read.
bool naFrente(const QWidget& tela, const QLabel& rotulo)
{
    return tela.childAt(rotulo.mapTo(&tela, QPoint(1, rotulo.height() / 2))) == &rotulo;
}

}  // namespace

QStringList textosCortados(const QWidget& tela)
{
    QList<const QLabel*> rotulos;
    for (const QLabel* r : tela.findChildren<QLabel*>())
        if (r->isVisible() && !r->text().isEmpty() && r->pixmap().isNull() && !r->wordWrap() && naFrente(tela, *r))
            rotulos << r;
    QStringList cortados;
    for (const QLabel* r : rotulos) {
        const int largura = larguraDoTexto(*r);
        if (largura > r->contentsRect().width())
            cortados << QStringLiteral("%1: text %2 px in %3 px").arg(r->objectName()).arg(largura).arg(r->width());
        const QRect texto(r->mapTo(&tela, QPoint(0, 0)), QSize(largura + Folga, r->height()));
        for (const QLabel* outro : rotulos) {
            const QRect lugar(outro->mapTo(&tela, QPoint(0, 0)), outro->size());
            if (outro != r && lugar.left() > texto.left() && mesmaLinha(texto, lugar) && texto.right() >= lugar.left())
                cortados << QStringLiteral("%1: runs into %2").arg(r->objectName(), outro->objectName());
        }
    }
    return cortados;
}

QStringList botoesCortados(const QWidget& tela)
{
    QStringList cortados;
    for (const QPushButton* b : tela.findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        opcao.text = b->text();
        const int dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, b).width();
        const int margem = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opcao, b);
        const int largura = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        if (largura + margem > dentro)
            cortados << QStringLiteral("%1: text %2 px in %3 px").arg(b->objectName()).arg(largura).arg(dentro);
    }
    return cortados;
}

}  // namespace teste
