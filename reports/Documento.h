#pragma once

#include "Layout.h"

#include <QRect>

// A paginated report: pages of positioned texts, lines, boxes and images in
// twips from the page's top left, ready for any device.
struct ItemDePagina {
    enum class Tipo { Texto, Linha, Caixa, Imagem };
    Tipo tipo = Tipo::Texto;
    QString controle;  // the layout control it came from
    QRect area;
    QString texto;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    Fonte fonte;
    QColor preenchimento;
    QColor borda;
    QImage imagem;
};

struct Pagina {
    QList<ItemDePagina> itens;

    // The texts of the page in placing order; those of one control.
    QStringList textos() const;
    QStringList textos(const QString& controle) const;
};

struct Documento {
    static constexpr int LarguraA4 = 11906;
    static constexpr int AlturaA4 = 16838;

    QString legenda;
    int largura = LarguraA4;
    int altura = AlturaA4;
    QList<Pagina> paginas;
};
