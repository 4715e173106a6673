#include "LegendaDoControle.h"

#include "ShapeFoco.h"

#include <QLabel>
#include <cstdlib>
#include <utility>

namespace {

// The text as read: "&" marks the access key, "&&" stands for "&".
QString semMarca(const QString& texto)
{
    QString lido;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'&' && i + 1 < texto.size())
            ++i;
        lido += texto[i];
    }
    lido = lido.trimmed();
    while (lido.endsWith(u':'))
        lido.chop(1);
    return lido.trimmed();
}

bool naLinha(const QRect& de, const QRect& linha)
{
    const int meio = de.center().y();
    return meio >= linha.top() && meio <= linha.bottom();
}

// Whether any field the user sees in the control's panel, but the control,
// passes the test on its geometry.
template <class Teste> bool algumCampo(const QWidget& controle, Teste&& teste)
{
    for (const QWidget* s : controle.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (s != &controle && !s->isHidden() && !qobject_cast<const QLabel*>(s) && !qobject_cast<const ShapeFoco*>(s)
            && teste(s->geometry()))
            return true;
    }
    return false;
}

// A control the user sees between a caption at its left and the field.
bool algoEntre(const QWidget& controle, const QRect& rotulo)
{
    const QRect r = controle.geometry();
    return algumCampo(controle, [&](const QRect& g) {
        return naLinha(g, r) && g.center().x() > rotulo.right() && g.center().x() < r.left();
    });
}

// A label just after another field of its line, nearer that field's end
// than `distancia` (how far it is from the control): that field's unit,
// "%", and no caption of the control.
bool segueOutroCampo(const QWidget& controle, const QRect& rotulo, int distancia)
{
    return algumCampo(controle, [&](const QRect& g) {
        return naLinha(rotulo, g) && g.right() < rotulo.left() && rotulo.left() - g.right() < distancia;
    });
}

const QLabel* rotuloAEsquerda(const QWidget& controle, const QList<QLabel*>& rotulos)
{
    const QRect r = controle.geometry();
    const QLabel* achado = nullptr;
    for (const QLabel* l : rotulos) {
        const QRect g = l->geometry();
        if (naLinha(g, r) && g.center().x() < r.left() && (!achado || g.right() > achado->geometry().right()))
            achado = l;
    }
    if (!achado)
        return nullptr;
    const QRect g = achado->geometry();
    return algoEntre(controle, g) || segueOutroCampo(controle, g, r.left() - g.right()) ? nullptr : achado;
}

// The nearest label over the control that spans part of it, the one
// starting nearest its left edge among those of one line.
const QLabel* rotuloAcima(const QWidget& controle, const QList<QLabel*>& rotulos)
{
    const QRect r = controle.geometry();
    const QLabel* achado = nullptr;
    std::pair<int, int> melhor;
    for (const QLabel* l : rotulos) {
        const QRect g = l->geometry();
        const int distancia = r.top() - g.bottom();
        if (g.top() >= r.top() || g.bottom() > r.top() + r.height() / 2 || distancia > 2 * r.height()
            || g.left() >= r.right() || g.right() <= r.left() || segueOutroCampo(controle, g, std::max(distancia, 1)))
            continue;
        const std::pair<int, int> chave{std::max(distancia, 0), std::abs(g.left() - r.left())};
        if (!achado || chave < melhor) {
            achado = l;
            melhor = chave;
        }
    }
    return achado;
}

}  // namespace

QString legendaDoControle(const QWidget& controle)
{
    for (const QLabel* l : controle.window()->findChildren<QLabel*>())
        if (l->buddy() == &controle && !semMarca(l->text()).isEmpty())
            return semMarca(l->text());
    QList<QLabel*> rotulos;
    if (const QWidget* painel = controle.parentWidget())
        for (QLabel* l : painel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            // A label the screen hid names no field it shows.
            if (!semMarca(l->text()).isEmpty() && (!l->isHidden() || controle.isHidden()))
                rotulos << l;
    const QLabel* rotulo = rotuloAEsquerda(controle, rotulos);
    if (!rotulo)
        rotulo = rotuloAcima(controle, rotulos);
    if (rotulo)
        return semMarca(rotulo->text());
    return controle.toolTip().isEmpty() ? controle.objectName() : controle.toolTip();
}
