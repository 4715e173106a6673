#include "CaixaNoBanco.h"

#include "ConsultaPreco.h"
#include "ItemTransfEmbalagem.h"
#include "Twips.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QApplication>
#include <QLabel>

namespace {

using FaixaInferiorTest = CaixaNoBanco;

// However the screen is sized, the bottom strip keeps its height above the
// bottom edge and the banner with its display lines ends 550 twips short of
// the right edge; the strip hands the focus it receives on to its field.
TEST_F(FaixaInferiorTest, AcompanhaATelaEPassaOFoco)
{
    const struct {
        const char* tela;
        std::function<std::unique_ptr<Formulario>()> abrir;
        int altura;
        const char* foco;
    } casos[] = {
        {"ConsultaPreco", [] { return std::make_unique<ConsultaPreco>(Vexo::ObBOSistema()); }, 1500, "Cd_CodBarras"},
        {"ItemTransfEmbalagem", [] { return std::make_unique<ItemTransfEmbalagem>(Vexo::ObBOSistema()); }, 3000,
         "Qt_UnidadeBaixa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        auto janela = c.abrir();
        ASSERT_TRUE(janela->Mostrar());
        auto* faixa = janela->controle<QWidget>("Picture3");
        for (const QSize tamanho : {QSize(1024, 700), QSize(640, 480), janela->size()}) {
            janela->resize(tamanho);
            EXPECT_EQ(faixa->geometry(), QRect(0, janela->height() - Twips::pixels(c.altura), janela->width(),
                                               Twips::pixels(c.altura)));
            for (const char* nome : {"Picture1", "Linha(0)", "Linha(1)"})
                EXPECT_EQ(janela->controle<QWidget>(nome)->width(), janela->width() - Twips::pixels(550)) << nome;
        }
        QApplication::setActiveWindow(janela.get());
        faixa->setFocus();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.foco));
    }
}

}  // namespace

namespace {

using CorDeFundoTest = CaixaNoBanco;

// The program's background colour reaches the form and every control with
// a background of its own: fields, labels, frames and the bottom strip.
TEST_F(CorDeFundoTest, TelaEControlesNaCorDoPrograma)
{
    VOSistema& ajustes = Vexo::ObBOSistema().ObVO();
    const int32_t corAnterior = ajustes.No_CorFundo;
    ajustes.No_CorFundo = 0x00CCEEFF;  // Windows' blue, green, red
    Vexo::ConfigurarAparencia();
    const QColor cor(0xFF, 0xEE, 0xCC);
    const struct {
        const char* tela;
        std::function<std::unique_ptr<Formulario>()> abrir;
        std::vector<const char*> controles;
    } casos[] = {
        {"ConsultaPreco", [] { return std::make_unique<ConsultaPreco>(Vexo::ObBOSistema()); },
         {"Cd_CodBarras", "Cd_CodBarrasAnterior", "Cd_Produto", "Lbl(0)", "Picture3"}},
        {"ItemTransfEmbalagem", [] { return std::make_unique<ItemTransfEmbalagem>(Vexo::ObBOSistema()); },
         {"Cd_CodBarrasBaixa", "Qt_UnidadeBaixa", "Nm_ProdutoEntrada", "fraEntrada", "Lbl(4)", "Picture3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        auto janela = c.abrir();
        ASSERT_TRUE(janela->Mostrar());
        EXPECT_EQ(janela->palette().color(QPalette::Window), cor);
        for (const char* nome : c.controles) {
            const QWidget* w = janela->controle<QWidget>(nome);
            EXPECT_EQ(w->palette().color(w->backgroundRole()), cor) << nome;
        }
    }
    ajustes.No_CorFundo = corAnterior;
    Vexo::ConfigurarAparencia();
}

}  // namespace
