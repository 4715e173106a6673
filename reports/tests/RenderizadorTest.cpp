#include "TintaDaPagina.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <gtest/gtest.h>

namespace {

ItemDePagina texto(const QString& t, Alinhamento a, int altura)
{
    ItemDePagina i;
    i.controle = QStringLiteral("Nm_Pessoa");
    i.area = QRect(1000, 1000, 2000, altura);
    i.texto = t;
    i.alinhamento = a;
    i.fonte = Fonte{QStringLiteral("Arial"), 8, false};
    return i;
}

const QString Longo = QStringLiteral("AUTO POSTO IRMAOS FERREIRA DE OLIVEIRA COMERCIO DE COMBUSTIVEIS LTDA");

// A text longer than its box of one line stays on that line, inside the
// box, cut at the edge it runs into; a short one is drawn whole; a box of
// three lines and a bit takes three whole lines.
TEST(RenderizadorTest, TextoDentroDaCaixaCortadoNaBorda)
{
    struct Caso {
        const char* nome;
        QString texto;
        Alinhamento alinhamento;
        bool chegaNaEsquerda, chegaNaDireita;
        int altura = 240;
        int linhas = 1;
    };
    const Caso casos[] = {
        {"longo à esquerda", Longo, Alinhamento::Esquerda, true, true},
        {"longo à direita", Longo, Alinhamento::Direita, true, true},
        {"longo ao centro", Longo, Alinhamento::Centro, true, true},
        {"curto à esquerda", QStringLiteral("MARIA"), Alinhamento::Esquerda, true, false},
        {"curto à direita", QStringLiteral("1.234,50"), Alinhamento::Direita, false, true},
        {"longo em três linhas", Longo + u' ' + Longo, Alinhamento::Esquerda, true, false, 680, 3},
    };
    const Documento documento;
    for (const Caso& c : casos) {
        const ItemDePagina item = texto(c.texto, c.alinhamento, c.altura);
        const QRect tinta = teste::tintaDoItem(documento, item);
        const int linha = teste::alturaDaLinha(item);
        ASSERT_FALSE(tinta.isEmpty()) << c.nome;
        EXPECT_TRUE(item.area.contains(tinta)) << c.nome;
        EXPECT_LT(tinta.bottom(), item.area.top() + c.linhas * linha) << c.nome;
        EXPECT_GT(tinta.bottom(), item.area.top() + (c.linhas - 1) * linha) << c.nome;
        EXPECT_EQ(tinta.left() < item.area.left() + 100, c.chegaNaEsquerda) << c.nome;
        if (c.linhas == 1) {
            EXPECT_EQ(tinta.right() > item.area.right() - 100, c.chegaNaDireita) << c.nome;
        }
    }
}

// A device that draws nothing and counts the state changes its painter
// hands on: the pen, the font and the clip, as a PDF page writes each one.
class MudancasDeEstado : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& estado) override
    {
        const DirtyFlags f = estado.state();
        canetas += f.testFlag(DirtyPen);
        fontes += f.testFlag(DirtyFont);
        cortes += f.testAnyFlags(DirtyClipRegion | DirtyClipPath | DirtyClipEnabled);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override { ++textos; }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    Type type() const override { return User; }

    int canetas = 0, fontes = 0, cortes = 0, textos = 0;
};

class PaginaContada : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable MudancasDeEstado motor;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 1190;
        case PdmHeight: return 1684;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 144;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// A page of short texts in one font, some of them bold, with a line among
// them and one text too long for its box: the pen is set for the line and
// back for the texts, the font only where it changes, and a clip only for
// the long text (its ink is the test above's).
TEST(RenderizadorTest, MudaCanetaFonteECorteSoQuandoPreciso)
{
    Pagina pagina;
    for (int n = 0; n < 40; ++n) {
        ItemDePagina i = texto(QStringLiteral("%1,50").arg(n), Alinhamento::Direita, 240);
        i.area.moveTop(1000 + n * 240);
        i.fonte.negrito = n >= 30;
        pagina.itens << i;
    }
    ItemDePagina linha;
    linha.tipo = ItemDePagina::Tipo::Linha;
    linha.area = QRect(1000, 11000, 2000, 0);
    pagina.itens.insert(20, linha);
    ItemDePagina longo = texto(Longo, Alinhamento::Esquerda, 240);
    longo.area.moveTop(12000);
    pagina.itens << longo;

    PaginaContada dispositivo;
    {
        QPainter painter(&dispositivo);
        Renderizador::desenharPagina(Documento(), pagina, painter);
    }
    const MudancasDeEstado& m = dispositivo.motor;
    EXPECT_EQ(m.textos, 41);
    // A few changes at the start, the line, the bold texts and the long
    // text's clip; none per text.
    EXPECT_LE(m.canetas, 6);
    EXPECT_LE(m.fontes, 5);
    EXPECT_LE(m.cortes, 8);
}

}  // namespace
