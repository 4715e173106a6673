#pragma once

#include "Documento.h"
#include "Renderizador.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace teste {

// Where one item of a page leaves ink when drawn alone on the page, in
// twips (a pixel of the picture is `escala` twips); empty when nowhere.
inline QRect tintaDoItem(const Documento& documento, const ItemDePagina& item, int escala = 5)
{
    Pagina so;
    so.itens << item;
    QImage imagem(documento.largura / escala, documento.altura / escala, QImage::Format_RGB32);
    QPainter painter(&imagem);
    Renderizador::desenharPagina(documento, so, painter);
    painter.end();
    QRect tinta;
    for (int y = 0; y < imagem.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(linha[x]) < 200)
                tinta |= QRect(x * escala, y * escala, escala, escala);
    }
    return tinta;
}

// The distance from one line of the item's text to the next.
inline int alturaDaLinha(const ItemDePagina& item)
{
    return QFontMetrics(Renderizador::fonteDe(item.fonte)).lineSpacing();
}

}  // namespace teste
