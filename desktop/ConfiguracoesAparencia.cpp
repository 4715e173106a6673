/*
 * Builds the appearance settings window and keeps its live sample in step with the fields. The
 * constructor creates the sample's labels, lets montar lay out the fields and buttons, then ties
 * them together by object name through the tables below. A button's picker only writes text into
 * its field; the field's textChanged then repaints the matching part of the sample. A name in a
 * table therefore has to match the one given to montar or amostra.
 */
#include "ConfiguracoesAparencia.h"

#include "DialogosComuns.h"
#include "Erro.h"
#include "ExecutorModal.h"
#include "LegendaQueCabe.h"
#include "ModuloDoPrograma.h"
#include "TextBox.h"
#include "Twips.h"

#include <QColorDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// The frame's rules, with the point of sale's wording.
TelaDeConfiguracao::Regras regras()
{
    TelaDeConfiguracao::Regras r = TelaDeConfiguracao::regrasDoQuadro();
    r.avisoSoNumeros = QStringLiteral("Aqui so e permitido a digitacao de Números");
    return r;
}

// Each colour field, its button and the part of the sample it paints.
struct CampoDeCor {
    const char* campo;
    const char* botao;
    const char* previa;
    // Has to be a complete style sheet, as it replaces the label's whole style on each change.
    const char* regra;  // the sample's style, %1 the colour
};

// The signal handlers keep references to these rows, so the table has to live as long as any
// window does; a local array in the constructor would leave them dangling.
const CampoDeCor cores[] = {
    {"No_CorFrameSuperior", "cmdCorFrameSuperior", "CorFonteFrameSuperior",
     "QLabel { color: %1; background: transparent; }"},
    {"No_CorFundo", "cmdCorFundo", "Im_CorFundo", "QLabel { background: %1; border: 1px solid black; }"},
    {"No_CorRealceFoco", "cmdCorRealceFoco", "Realce", "QLabel { background: transparent; border: 2px solid %1; }"},
};

// The lines joining the captions to the parts of the preview they set.
struct Linha {
    const char* nome;
    // Position and size, not two corners; amostra converts them to pixels.
    QRect twips;
};

// Each line's ends meet its neighbours' edges, so moving a control means moving its line. Line2
// starts at 4215, the right edge of the caption (1320 + 2895), and its 225 twips take it to 4440,
// where lbl(7) begins.
const Linha linhas[] = {
    {"Line1", {2760, 675, 15, 255}},    // top picture: its field down to the top frame
    {"Line2", {4215, 1080, 225, 15}},   // top text colour: to the caption on the frame
    {"Line3", {4320, 2025, 150, 15}},   // background: to the window's fill
    {"Line4", {4020, 3285, 450, 15}},   // focus colour: to the focus frame
    {"Line5", {600, 3565, 15, 155}},    // side picture: its caption up to the side frame
};

struct CampoDeImagem {
    const char* campo;
    const char* botao;
    const char* previa;
};

// Referenced by the handlers for the window's whole life, like the colour table.
const CampoDeImagem imagens[] = {
    {"Nm_ArquivoFrameSuperior", "cmdImagemFrameSuperior", "FrameSuperior"},
    {"Nm_ArquivoFrameLateral", "cmdImagemFrameLateral", "FrameEsquerda"},
};

// The settings' way of keeping a colour, 0x00BBGGRR.
int32_t numeroDaCor(const QColor& cor)
{
    // Red takes the low byte and blue the high one, the reverse of Qt's own #rrggbb. Red 255,
    // green 128, blue 0 gives 255 + 128 * 256 = 33023.
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}

// Makes one part of the sample, owned by `pai`. The object name is what the handlers later find it
// by.
QLabel* amostra(QWidget* pai, const char* nome, QRect twips)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(Twips::retangulo(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
}

}  // namespace

ConfiguracoesAparencia::ConfiguracoesAparencia(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                                               QWidget* pai)
    : TelaDeConfiguracao("ConfiguracoesAparencia", sistema, gravador, corDoFoco, regras(), pai)
{
    setWindowTitle(QStringLiteral("Aparência"));
    // The preview sits under the fields, so the table's controls stay on top.
    auto* image1 = amostra(this, "Image1", {120, 840, 4185, 2730});
    image1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    image1->setStyleSheet(QStringLiteral("QLabel#Image1 { background: #d4d0c8; }"));
    // White holds only until the text of No_CorFundo changes and its rule replaces this style.
    amostra(this, "Im_CorFundo", {1230, 840, 3090, 2725})->setStyleSheet(QStringLiteral("background: white;"));
    // The picture is stretched to the label, whatever its own size, so the sample keeps its
    // proportions.
    amostra(this, "FrameEsquerda", {120, 840, 1115, 2725})->setScaledContents(true);
    amostra(this, "FrameSuperior", {1290, 930, 2955, 510})->setScaledContents(true);
    // Made after FrameSuperior because a later sibling is drawn on top; the other way round the
    // picture would cover the caption.
    QLabel* legenda = amostra(this, "CorFonteFrameSuperior", {1320, 1000, 2895, 150});
    legenda->setText(QStringLiteral("Comunicação com cliente"));
    legenda->setAlignment(Qt::AlignCenter);
    // Arial 8.25 as the form has it, held to the label's 150 twips.
    QFont arial(QStringLiteral("Arial"));
    // A size in pixels keeps the text within the label whatever the screen's font scaling; a size
    // in points would grow with it.
    arial.setPixelSize(Twips::pixels(150));
    legenda->setFont(arial);
    // Has no style of its own yet: the border appears once No_CorRealceFoco receives a colour.
    amostra(this, "Realce", {3465, 3240, 555, 105});
    for (const Linha& l : linhas)
        amostra(this, l.nome, l.twips)->setStyleSheet(QStringLiteral("background: black;"));
    montar({
        {"lbl(6)", TipoControle::Label, QStringLiteral("Imagem frame superior"), -1, QRect(120, 150, 3000, 195)},
        {"Nm_ArquivoFrameSuperior", TipoControle::TextBox, {}, 0, QRect(120, 360, 5145, 315)},
        {"cmdImagemFrameSuperior", TipoControle::CommandButton, QStringLiteral("..."), 1,
         QRect(5355, 360, 315, 315)},
        {"lbl(7)", TipoControle::Label, QStringLiteral("Cor fonte frame superior"), -1, QRect(4440, 975, 1725, 195)},
        {"cmdCorFrameSuperior", TipoControle::CommandButton, QStringLiteral("..."), 2, QRect(4440, 1185, 315, 315)},
        {"No_CorFrameSuperior", TipoControle::TextBox, {}, -1, QRect(4800, 1185, 600, 315)},
        {"lbl(1)", TipoControle::Label, QStringLiteral("Cor fundo"), -1, QRect(4470, 1920, 1695, 195)},
        {"cmdCorFundo", TipoControle::CommandButton, QStringLiteral("..."), 3, QRect(4470, 2130, 315, 315)},
        {"No_CorFundo", TipoControle::TextBox, {}, -1, QRect(4845, 2130, 600, 315)},
        {"lbl(0)", TipoControle::Label, QStringLiteral("Cor Realce do foco"), -1, QRect(4470, 2880, 1695, 195)},
        {"cmdCorRealceFoco", TipoControle::CommandButton, QStringLiteral("..."), 4, QRect(4470, 3090, 315, 315)},
        {"No_CorRealceFoco", TipoControle::TextBox, {}, -1, QRect(4845, 3090, 600, 315)},
        {"lbl(5)", TipoControle::Label, QStringLiteral("Imagem frame lateral"), -1, QRect(120, 3720, 3000, 195)},
        {"Nm_ArquivoFrameLateral", TipoControle::TextBox, {}, 5, QRect(120, 3930, 5145, 315)},
        {"cmdImagemFrameLateral", TipoControle::CommandButton, QStringLiteral("..."), 6,
         QRect(5385, 3930, 315, 315)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 7,
         QRect(120, 4485, 3000, 315)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 8,
         QRect(120, 4890, 3000, 315)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    LegendaQueCabe::ajustar(*controle<QLabel>("lbl(7)"));
    definirTamanhoTwips(6195, 5385);
    // Runs after montar, which creates the fields and buttons looked up here.
    for (const CampoDeCor& c : cores) {
        campo(c.campo).hide();
        // The sample listens to the field and not to the button, so a value written by any other
        // code is shown too. Text that is no number counts as 0. The colour's name, in the form
        // #rrggbb, takes the place of %1 in the rule.
        connect(&campo(c.campo), &TextBox::textChanged, this, [this, &c](const QString& texto) {
            controle<QLabel>(c.previa)->setStyleSheet(
                QString::fromLatin1(c.regra).arg(ModuloDoPrograma::corDoWindows(texto.toInt()).name()));
        });
        connect(controle<QPushButton>(c.botao), &QPushButton::clicked, this, [this, &c] { escolherCor(c.campo); });
    }
    for (const CampoDeImagem& i : imagens) {
        // Here too the field drives the sample, so a path typed by hand is tried at each change,
        // including while it is still incomplete.
        connect(&campo(i.campo), &TextBox::textChanged, this,
                [this, &i](const QString& texto) { mostrarFigura(i.previa, texto); });
        connect(controle<QPushButton>(i.botao), &QPushButton::clicked, this, [this, &i] { escolherImagem(i.campo); });
    }
}

// The result is dereferenced at once, so `nome` has to be a TextBox that montar has already
// created.
TextBox& ConfiguracoesAparencia::campo(const char* nome) const
{
    return *controle<TextBox>(nome);
}

// A cancelled dialog leaves the field as it was.
void ConfiguracoesAparencia::escolherCor(const char* nome)
{
    semPropagarFalha([&] {
        TextBox& texto = campo(nome);
        // Opens on the colour the field holds now, so accepting without a change writes the same
        // colour back.
        QColorDialog dialogo(ModuloDoPrograma::corDoWindows(texto.Text().toInt()), this);
        dialogo.setObjectName(QStringLiteral("DialogoCor"));
        dialogo.setWindowTitle(QStringLiteral("Selecione a cor"));
        // Storing the number as decimal text is enough: the field's textChanged repaints the
        // sample.
        if (ExecutorModal::executar(dialogo) == QDialog::Accepted)
            texto.setText(QString::number(numeroDaCor(dialogo.currentColor())));
    });
}

void ConfiguracoesAparencia::escolherImagem(const char* nome)
{
    semPropagarFalha([&] {
        const QString arquivo = DialogosComuns::abrirArquivo(
            this, QStringLiteral("Selecione o arquivo de imagem"),
            QStringLiteral("Figuras (*.bmp *.dib *.gif *.jpg *.wmf *.emf *.ico *.cur)"), QString());
        // An empty name means no file was chosen; writing it would wipe the field and, with it,
        // the picture in the sample.
        if (!arquivo.isEmpty())
            campo(nome).setText(arquivo);
    });
}

// An empty name clears the sample; a file that gives no picture leaves it
// as it was.
void ConfiguracoesAparencia::mostrarFigura(const char* previa, const QString& arquivo)
{
    // The picture is loaded before setPixmap is entered, so a load that throws never reaches the
    // label.
    semPropagarFalha([&] { controle<QLabel>(previa)->setPixmap(ModuloDoPrograma::CarregarFigura(arquivo)); });
}
