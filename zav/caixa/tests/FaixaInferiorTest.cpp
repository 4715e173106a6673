#include "CaixaNoBanco.h"

#include "ConsultaPreco.h"
#include "ItemTransfEmbalagem.h"
#include "Twips.h"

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
