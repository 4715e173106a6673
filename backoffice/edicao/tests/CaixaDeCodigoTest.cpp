#include "DigitacaoNoFoco.h"
#include "EscolhaNaBuscaDaTela.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>

namespace {

using teste::DigitacaoNoFoco;

// The test screen with its key box as a code box: the search answers what
// the test chose, and the screen counts what followed a code.
class TelaComBusca : public TelaDeTeste {
public:
    QStringList escolhido;
    int buscas = 0;
    int depois = 0;

protected:
    void teclaDaTela(int& KeyAscii) override
    {
        buscarCodigoNoCampo(KeyAscii, *this, *controle<TextBox>("Cd_Registro"),
                            {.depois = [this](const QStringList&) { ++depois; },
                             .escolher =
                                 [this] {
                                     ++buscas;
                                     return escolhido;
                                 }});
    }
};

class CaixaDeCodigo : public EdicaoNaJanela {
protected:
    void SetUp() override
    {
        EdicaoNaJanela::SetUp();
        tela = new TelaComBusca;
        tela->direitos.Ic_PermitirConsulta = tela->direitos.Ic_PermitirAlteracao = true;
        edicao->mostrarFilha(tela);
        QApplication::processEvents();
    }
    TextBox& campo(const char* nome) { return *tela->controle<TextBox>(nome); }

    TelaComBusca* tela = nullptr;
};

// "?" typed in the code box: emptied, the code chosen written back and the
// focus on with a Tab; closed without a choice, the box stays empty with
// the focus; in a box that is no code box, no search and the key typed.
TEST_F(CaixaDeCodigo, InterrogacaoNaCaixaDeCodigo)
{
    struct Caso {
        const char* caixa;
        QString antes;
        QStringList escolhido;
        QString depoisDaTecla;
        const char* focoDepois;
        int buscas;
        int depois;
    };
    const Caso casos[] = {
        {"Cd_Registro", QStringLiteral("5"), {QStringLiteral("7"), QStringLiteral("ANA")}, QStringLiteral("7"),
         "Nm_Registro", 1, 1},
        {"Cd_Registro", QStringLiteral("5"), {}, QString(), "Cd_Registro", 1, 0},
        {"Nm_Registro", QString(), {QStringLiteral("7")}, QStringLiteral("?"), "Nm_Registro", 0, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caixa + (" " + caso.escolhido.join(',')).toStdString());
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(2);
        campo("Cd_Registro").setEnabled(true);
        campo(caso.caixa).setFocus();
        QApplication::processEvents();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(caso.caixa));
        // What the box held before the key, typed over what an earlier case left.
        DigitacaoNoFoco::teclar(Qt::Key_End);
        for (qsizetype i = campo(caso.caixa).Text().size(); i > 0; --i)
            DigitacaoNoFoco::teclar(Qt::Key_Backspace);
        DigitacaoNoFoco::digitar(caso.antes);
        ASSERT_EQ(campo(caso.caixa).Text(), caso.antes);
        tela->escolhido = caso.escolhido;
        tela->buscas = tela->depois = 0;

        DigitacaoNoFoco::digitar(QStringLiteral("?"));
        QApplication::processEvents();

        EXPECT_EQ(campo(caso.caixa).Text(), caso.depoisDaTecla);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(caso.focoDepois));
        EXPECT_EQ(tela->buscas, caso.buscas);
        EXPECT_EQ(tela->depois, caso.depois);
    }
}

}  // namespace
