#include "ConfiguracoesAparencia.h"

#include "DialogosComuns.h"
#include "Erro.h"
#include "ExecutorModal.h"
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
    const char* regra;  // the sample's style, %1 the colour
};

const CampoDeCor cores[] = {
    {"No_CorFrameSuperior", "cmdCorFrameSuperior", "CorFonteFrameSuperior",
     "QLabel { color: %1; background: transparent; }"},
    {"No_CorFundo", "cmdCorFundo", "Im_CorFundo", "QLabel { background: %1; border: 1px solid black; }"},
    {"No_CorRealceFoco", "cmdCorRealceFoco", "Realce", "QLabel { background: red; border: 2px solid %1; }"},
};

struct CampoDeImagem {
    const char* campo;
    const char* botao;
    const char* previa;
};

const CampoDeImagem imagens[] = {
    {"Nm_ArquivoFrameSuperior", "cmdImagemFrameSuperior", "FrameSuperior"},
    {"Nm_ArquivoFrameLateral", "cmdImagemFrameLateral", "FrameEsquerda"},
};

// The settings' way of keeping a colour, 0x00BBGGRR.
int32_t numeroDaCor(const QColor& cor)
{
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}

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
    // The sample sits under the fields, so the table's controls stay on top.
    auto* image1 = amostra(this, "Image1", {120, 120, 3000, 2400});
    image1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    image1->setStyleSheet(QStringLiteral("QLabel#Image1 { background: #d4d0c8; }"));
    amostra(this, "Im_CorFundo", {1020, 600, 2040, 1860})->setStyleSheet(QStringLiteral("background: white;"));
    amostra(this, "FrameEsquerda", {180, 600, 780, 1860})->setScaledContents(true);
    amostra(this, "FrameSuperior", {180, 180, 2880, 360})->setScaledContents(true);
    QLabel* legenda = amostra(this, "CorFonteFrameSuperior", {180, 180, 2880, 360});
    legenda->setText(QStringLiteral("Comunicação com cliente"));
    legenda->setAlignment(Qt::AlignCenter);
    legenda->setFont(QFont(QStringLiteral("Arial"), 8));
    amostra(this, "Realce", {1500, 1380, 1080, 120});
    montar({
        {"Label1", TipoControle::Label, QStringLiteral("Imagem frame superior"), -1, QRect(3300, 120, 3600, 195)},
        {"Nm_ArquivoFrameSuperior", TipoControle::TextBox, {}, 0, QRect(3300, 330, 3120, 315)},
        {"cmdImagemFrameSuperior", TipoControle::CommandButton, QStringLiteral("..."), 1,
         QRect(6480, 330, 420, 315)},
        {"No_CorFrameSuperior", TipoControle::TextBox, {}, -1, QRect(3300, 780, 600, 315)},
        {"Label2", TipoControle::Label, QStringLiteral("Cor fonte frame superior"), -1, QRect(3300, 840, 3000, 195)},
        {"cmdCorFrameSuperior", TipoControle::CommandButton, QStringLiteral("..."), 2, QRect(6480, 780, 420, 315)},
        {"No_CorFundo", TipoControle::TextBox, {}, -1, QRect(3300, 1200, 600, 315)},
        {"Label3", TipoControle::Label, QStringLiteral("Cor fundo"), -1, QRect(3300, 1260, 3000, 195)},
        {"cmdCorFundo", TipoControle::CommandButton, QStringLiteral("..."), 3, QRect(6480, 1200, 420, 315)},
        {"No_CorRealceFoco", TipoControle::TextBox, {}, -1, QRect(3300, 1620, 600, 315)},
        {"Label4", TipoControle::Label, QStringLiteral("Cor Realce do foco"), -1, QRect(3300, 1680, 3000, 195)},
        {"cmdCorRealceFoco", TipoControle::CommandButton, QStringLiteral("..."), 4, QRect(6480, 1620, 420, 315)},
        {"Label5", TipoControle::Label, QStringLiteral("Imagem frame lateral"), -1, QRect(3300, 2040, 3600, 195)},
        {"Nm_ArquivoFrameLateral", TipoControle::TextBox, {}, 5, QRect(3300, 2250, 3120, 315)},
        {"cmdImagemFrameLateral", TipoControle::CommandButton, QStringLiteral("..."), 6,
         QRect(6480, 2250, 420, 315)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 7,
         QRect(2760, 2760, 2000, 375)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 8,
         QRect(4900, 2760, 2000, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(7080, 3300);
    for (const CampoDeCor& c : cores) {
        campo(c.campo).hide();
        connect(&campo(c.campo), &TextBox::textChanged, this, [this, &c](const QString& texto) {
            controle<QLabel>(c.previa)->setStyleSheet(
                QString::fromLatin1(c.regra).arg(ModuloDoPrograma::corDoWindows(texto.toInt()).name()));
        });
        connect(controle<QPushButton>(c.botao), &QPushButton::clicked, this, [this, &c] { escolherCor(c.campo); });
    }
    for (const CampoDeImagem& i : imagens) {
        connect(&campo(i.campo), &TextBox::textChanged, this,
                [this, &i](const QString& texto) { mostrarFigura(i.previa, texto); });
        connect(controle<QPushButton>(i.botao), &QPushButton::clicked, this, [this, &i] { escolherImagem(i.campo); });
    }
}

TextBox& ConfiguracoesAparencia::campo(const char* nome) const
{
    return *controle<TextBox>(nome);
}

// A cancelled dialog leaves the field as it was.
void ConfiguracoesAparencia::escolherCor(const char* nome)
{
    semPropagarFalha([&] {
        TextBox& texto = campo(nome);
        QColorDialog dialogo(ModuloDoPrograma::corDoWindows(texto.Text().toInt()), this);
        dialogo.setObjectName(QStringLiteral("DialogoCor"));
        dialogo.setWindowTitle(QStringLiteral("Selecione a cor"));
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
        if (!arquivo.isEmpty())
            campo(nome).setText(arquivo);
    });
}

// An empty name clears the sample; a file that gives no picture leaves it
// as it was.
void ConfiguracoesAparencia::mostrarFigura(const char* previa, const QString& arquivo)
{
    semPropagarFalha([&] { controle<QLabel>(previa)->setPixmap(ModuloDoPrograma::CarregarFigura(arquivo)); });
}
