#include "Renderizador.h"

#include "Erro.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace Renderizador {

namespace {

constexpr int TwipsPorPonto = 20;

int alinhamentoDe(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Direita: return Qt::AlignRight;
    case Alinhamento::Centro: return Qt::AlignHCenter;
    case Alinhamento::Esquerda: break;
    }
    return Qt::AlignLeft;
}

// As the designer's fixed-height controls: inside the box, cut at its
// edges, never over the next control. A box of one line keeps the text on
// it; a taller box takes as many whole lines as it holds. A line that fits
// its box is drawn without the clip, whose saved state every page would
// otherwise carry once per text.
void desenharTexto(QPainter& painter, const ItemDePagina& i)
{
    const QFontMetrics medidas(painter.font());
    const int linha = medidas.lineSpacing();
    const int linhas = linha > 0 ? i.area.height() / linha : 1;
    QRect caixa = i.area;
    int quebra = Qt::TextSingleLine;
    if (linhas > 1) {
        caixa.setHeight(linhas * linha);
        quebra = Qt::TextWordWrap;
    }
    const int opcoes = alinhamentoDe(i.alinhamento) | Qt::AlignTop | quebra;
    if (quebra == Qt::TextSingleLine && medidas.height() <= caixa.height()
        && medidas.boundingRect(caixa, opcoes, i.texto).width() <= caixa.width()) {
        painter.drawText(caixa, opcoes, i.texto);
        return;
    }
    painter.save();
    painter.setClipRect(caixa, Qt::IntersectClip);
    painter.drawText(caixa, opcoes, i.texto);
    painter.restore();
}

// A line, box or picture in the item's border colour.
void desenharForma(QPainter& painter, const ItemDePagina& i)
{
    painter.setPen(QPen(i.borda.isValid() ? i.borda : QColor(Qt::black), TwipsPorPonto / 2));
    switch (i.tipo) {
    case ItemDePagina::Tipo::Texto: break;
    case ItemDePagina::Tipo::Linha:
        painter.drawLine(i.area.topLeft(), i.area.topLeft() + QPoint(i.area.width(), i.area.height()));
        break;
    case ItemDePagina::Tipo::Caixa:
        painter.setBrush(i.preenchimento.isValid() ? QBrush(i.preenchimento) : QBrush(Qt::NoBrush));
        painter.drawRect(i.area);
        painter.setBrush(Qt::NoBrush);
        break;
    case ItemDePagina::Tipo::Imagem: painter.drawImage(i.area, i.imagem); break;
    }
}

}  // namespace

QFont fonteDe(const Fonte& f)
{
    QFont fonte(f.familia);
    fonte.setPixelSize(qMax(1, qRound(f.tamanho * TwipsPorPonto)));
    fonte.setBold(f.negrito);
    fonte.setUnderline(f.sublinhado);
    return fonte;
}

void desenharPagina(const Documento& documento, const Pagina& pagina, QPainter& painter)
{
    painter.save();
    painter.setWindow(0, 0, documento.largura, documento.altura);
    painter.fillRect(QRect(0, 0, documento.largura, documento.altura), Qt::white);
    // The font changes only when a text needs another one, and the pen stays
    // black across texts: each change is written into the page.
    const Fonte* fonte = nullptr;
    for (const ItemDePagina& i : pagina.itens) {
        if (i.tipo != ItemDePagina::Tipo::Texto) {
            desenharForma(painter, i);
            continue;
        }
        painter.setPen(Qt::black);
        if (!fonte || !(*fonte == i.fonte))
            painter.setFont(fonteDe(i.fonte));
        fonte = &i.fonte;
        desenharTexto(painter, i);
    }
    painter.restore();
}

void desenharDocumento(const Documento& documento, QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&dispositivo);
    for (qsizetype p = 0; p < documento.paginas.size(); ++p) {
        if (p > 0)
            dispositivo.newPage();
        desenharPagina(documento, documento.paginas[p], painter);
    }
}

void salvarPdf(const Documento& documento, const QString& caminho)
{
    QPdfWriter pdf(caminho);
    pdf.setTitle(documento.legenda);
    desenharDocumento(documento, pdf);
    if (!QFileInfo(caminho).exists())
        throw Erro(ErroNumero::AcessoAoCaminho, QStringLiteral("Erro de acesso ao caminho/arquivo"),
                   QStringLiteral("Renderizador"));
}

}  // namespace Renderizador
