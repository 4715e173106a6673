#include "BOSistema.h"
#include "CaixaMensagemRoteirizada.h"
#include "Caminhos.h"
#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "ShapeFoco.h"
#include "TelaDeConfiguracao.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const QString Titulo = QStringLiteral("Vexo - Teste");

// A screen of the frame with a field of each kind, one named like no
// setting and one the focus frame passes over.
class TelaDeTeste : public TelaDeConfiguracao {
public:
    TelaDeTeste(BOSistema& sistema, GravadorDeLogDeErros& gravador)
        : TelaDeConfiguracao("TelaDeTeste", sistema, gravador, Qt::red, regrasDoQuadro(), nullptr)
    {
        montar({
            {"Nm_ArquivoFrameLateral", TipoControle::TextBox, {}, 0, QRect(120, 120, 3000, 285)},
            {"No_CorFundo", TipoControle::TextBox, {}, 1, QRect(120, 500, 1500, 285)},
            {"Nm_Inexistente", TipoControle::TextBox, {}, 2, QRect(120, 900, 1500, 285)},
            {"Qt_TamanhoFonteImpressoraNF", TipoControle::ComboBox, {}, 3, QRect(120, 1300, 1500, 315)},
            {"PicFundo", TipoControle::TextBox, {}, 4, QRect(120, 1700, 1500, 285)},
            {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 5,
             QRect(120, 2100, 3000, 330)},
            {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 6,
             QRect(120, 2500, 3000, 330)},
            {"ShapeFoco", TipoControle::ShapeFoco},
        });
        auto* tamanhos = controle<ComboBox>("Qt_TamanhoFonteImpressoraNF");
        for (int tamanho : {8, 10, 12}) {
            tamanhos->AddItem(QString::number(tamanho));
            tamanhos->setItemData(tamanhos->NewIndex(), tamanho);
        }
        tamanhos->setCurrentIndex(-1);
    }
};

class TelaDeConfiguracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BOSistema gravado;
        gravado.ObVO().Nm_ArquivoFrameLateral = QStringLiteral("C:\\FUNDO.BMP");
        gravado.ObVO().No_CorFundo = 255;
        gravado.ObVO().Qt_TamanhoFonteImpressoraNF = 10;
        gravado.Salvar();
        gravador.setObBOSistema(&sistema);
    }

    QByteArray arquivo() const
    {
        return teste::conteudo(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("Vexo.ini")));
    }

    // The settings as the file holds them.
    static std::unique_ptr<BOSistema> lido()
    {
        auto outro = std::make_unique<BOSistema>();
        outro->Consultar(false);
        return outro;
    }

    void abrir()
    {
        ASSERT_TRUE(tela.Load());
        tela.show();
        tela.activateWindow();
        QApplication::setActiveWindow(&tela);
    }

    TextBox& caixa(const char* nome) { return *tela.controle<TextBox>(nome); }
    ComboBox& tamanhos() { return *tela.controle<ComboBox>("Qt_TamanhoFonteImpressoraNF"); }
    QWidget* focado() { return QApplication::focusWidget(); }

    teste::PastaDeProgramaTemporaria pasta;
    teste::CaixaMensagemRoteirizada caixas;
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, Titulo, QStringLiteral("Varnelo")};
    TelaDeTeste tela{sistema, gravador};
};

// Each field shows the setting of its name and saves into it; the list goes
// by item data; a field named like no setting is left alone, without a word.
TEST_F(TelaDeConfiguracaoTest, CarregaEGravaPeloNome)
{
    abrir();
    EXPECT_EQ(caixa("Nm_ArquivoFrameLateral").Text(), QStringLiteral("C:\\FUNDO.BMP"));
    EXPECT_EQ(caixa("No_CorFundo").Text(), QStringLiteral("255"));
    EXPECT_EQ(tamanhos().ListIndex(), 1);
    EXPECT_EQ(caixa("Nm_Inexistente").Text(), QString());

    caixa("Nm_ArquivoFrameLateral").setText(QStringLiteral("D:\\LADO.BMP"));
    caixa("No_CorFundo").setText(QStringLiteral("65280"));
    caixa("Nm_Inexistente").setText(QStringLiteral("QUALQUER"));
    tamanhos().setListIndex(2);
    QTest::mouseClick(tela.controle<QPushButton>("cmdGravarFechar"), Qt::LeftButton);
    EXPECT_FALSE(tela.isVisible());
    const auto gravado = lido();
    EXPECT_EQ(gravado->ObVO().Nm_ArquivoFrameLateral, QStringLiteral("D:\\LADO.BMP"));
    EXPECT_EQ(gravado->ObVO().No_CorFundo, 65280);
    EXPECT_EQ(gravado->ObVO().Qt_TamanhoFonteImpressoraNF, 12);
}

// Closing without saving writes nothing; the record keeps what the load read.
TEST_F(TelaDeConfiguracaoTest, FecharSemGravarNaoEscreve)
{
    const QByteArray antes = arquivo();
    abrir();
    caixa("No_CorFundo").setText(QStringLiteral("1"));
    QTest::mouseClick(tela.controle<QPushButton>("cmdFecharSemGravar"), Qt::LeftButton);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(arquivo(), antes);
    EXPECT_EQ(sistema.ObVO().No_CorFundo, 255);
}

// A field that cannot go into its setting is shown and logged under the
// save; the save stops there, the file is not written and the screen stays.
TEST_F(TelaDeConfiguracaoTest, FalhaAoGravarParaSemEscrever)
{
    struct Caso {
        const char* nome;
        std::function<void(TelaDeTeste&)> preparar;
        QString erro;
    };
    const Caso casos[] = {
        {"texto que nao e numero",
         [](TelaDeTeste& t) { t.controle<TextBox>("No_CorFundo")->setText(QStringLiteral("AB")); },
         QStringLiteral("Tipos incompatíveis")},
        {"numero grande demais",
         [](TelaDeTeste& t) { t.controle<TextBox>("No_CorFundo")->setText(QStringLiteral("99999999999")); },
         QStringLiteral("Estouro")},
        {"lista sem escolha",
         [](TelaDeTeste& t) { t.controle<ComboBox>("Qt_TamanhoFonteImpressoraNF")->setCurrentIndex(-1); },
         QStringLiteral("Índice de matriz de propriedade inválido")},
    };
    const QByteArray antes = arquivo();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TelaDeTeste outra(sistema, gravador);
        ASSERT_TRUE(outra.Load());
        outra.show();
        outra.controle<TextBox>("Nm_ArquivoFrameLateral")->setText(QStringLiteral("D:\\OUTRO.BMP"));
        caso.preparar(outra);
        for (int vez = 0; vez < 2; ++vez)
            caixas.esperar({caso.erro, Titulo, vbOKOnly, vbCritical}, vbOK);
        EXPECT_FALSE(outra.PersistirDados());
        outra.cmdGravarFechar_Click();
        EXPECT_TRUE(outra.isVisible());
        EXPECT_EQ(arquivo(), antes);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    // The record keeps what the stopped saves had set until the next load.
    EXPECT_EQ(sistema.ObVO().Nm_ArquivoFrameLateral, QStringLiteral("D:\\OUTRO.BMP"));
    const QString log = QString::fromLatin1(teste::conteudo(gravador.ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QLatin1String(", TelaDeTeste.PersistirDados\r\n"))) << log.toStdString();
}

// Typed letters arrive as capitals, numbers-only fields refuse letters, the
// four forbidden characters are refused; pasted text is not filtered.
TEST_F(TelaDeConfiguracaoTest, RegrasDeDigitacao)
{
    const Caixa soNumeros{QStringLiteral("Aqui so e permitido a digitacao de numeros"), QStringLiteral("Atencao"),
                          vbOKOnly, vbExclamation};
    const Caixa proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                         vbOKOnly, vbExclamation};
    struct Caso {
        const char* campo;
        QString digitado;
        QString fica;
        std::vector<Caixa> avisos;
    };
    const Caso casos[] = {
        {"Nm_ArquivoFrameLateral", QStringLiteral("c:\\abc"), QStringLiteral("C:\\ABC"), {}},
        {"Nm_ArquivoFrameLateral", QStringLiteral("a'b_c"), QStringLiteral("ABC"), {proibido, proibido}},
        {"No_CorFundo", QStringLiteral("1a2.3"), QStringLiteral("123"), {soNumeros, soNumeros}},
        {"No_CorFundo", QStringLiteral("-4,5?"), QStringLiteral("-4,5?"), {}},
        {"Nm_Inexistente", QStringLiteral("x%y"), QStringLiteral("XY"), {proibido}},
    };
    abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        TextBox& campo = caixa(caso.campo);
        campo.setFocus();
        campo.clear();
        for (const Caixa& aviso : caso.avisos)
            caixas.esperar(aviso, vbOK);
        QTest::keyClicks(&campo, caso.digitado);
        EXPECT_EQ(campo.Text(), caso.fica);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    TextBox& nome = caixa("Nm_ArquivoFrameLateral");
    nome.setFocus();
    nome.clear();
    QApplication::clipboard()->setText(QStringLiteral("a'b"));
    QTest::keyClick(&nome, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nome.Text(), QStringLiteral("a'b"));
}

// Enter walks forward and Esc back as Tab and Shift+Tab, round the ends;
// Esc never closes the screen; Enter on a command button presses it. The
// frame, in the focus colour, follows the focus 25 twips left and 15 above
// the control, 50 wider and 40 higher, but never around a picture.
TEST_F(TelaDeConfiguracaoTest, EnterEscEQuadroDeFoco)
{
    abrir();
    const ShapeFoco& foco = *tela.controle<ShapeFoco>("ShapeFoco");
    caixa("Nm_ArquivoFrameLateral").setFocus();
    QTest::keyClick(focado(), Qt::Key_Escape);
    EXPECT_EQ(focado()->objectName(), QStringLiteral("cmdFecharSemGravar"));
    EXPECT_TRUE(tela.isVisible());
    QTest::keyClick(focado(), Qt::Key_Tab);
    EXPECT_EQ(focado()->objectName(), QStringLiteral("Nm_ArquivoFrameLateral"));
    // The field sits at 120, 120, 3000 by 285 twips.
    EXPECT_TRUE(foco.isVisible());
    EXPECT_EQ(foco.geometry(), QRect(6, 7, 203, 22));
    EXPECT_TRUE(foco.styleSheet().contains(QColor(Qt::red).name()));
    QTest::keyClick(focado(), Qt::Key_Return);
    EXPECT_EQ(focado()->objectName(), QStringLiteral("No_CorFundo"));
    EXPECT_EQ(foco.geometry().topLeft(), QPoint(6, 32));
    caixa("PicFundo").setFocus();
    EXPECT_EQ(focado()->objectName(), QStringLiteral("PicFundo"));
    EXPECT_FALSE(foco.isVisible());
    tela.controle<QWidget>("cmdFecharSemGravar")->setFocus();
    QTest::keyClick(focado(), Qt::Key_Return);
    EXPECT_FALSE(tela.isVisible()) << "\"Fechar sem gravar\" pressed";
}

}  // namespace
