#include "AplicacaoDoPrograma.h"
#include "CaixaMensagemRoteirizada.h"
#include "Cp1252.h"
#include "ConteudoDeArquivo.h"
#include "DigitacaoNoFoco.h"
#include "Erro.h"
#include "Formulario.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "TextBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::DigitacaoNoFoco;

// A form whose field's change handler fails at its fourth character.
class FormularioQueFalha : public Formulario {
public:
    FormularioQueFalha()
    {
        setObjectName(QStringLiteral("FormularioQueFalha"));
        construirControles({
            {.nome = "Qt_Litros", .tipo = TipoControle::TextBox, .tabIndex = 0, .twips = {120, 120, 3000, 315}},
        });
        ligar(controle<TextBox>("Qt_Litros"), &QLineEdit::textChanged, "Qt_Litros_Change",
              &FormularioQueFalha::Qt_Litros_Change);
    }

    void Qt_Litros_Change()
    {
        ++mudancas;
        if (controle<TextBox>("Qt_Litros")->Text().size() == 4)
            throw Erro::doRuntime(ErroNumero::Overflow, QStringLiteral("Currency.deDouble"));
    }

    int mudancas = 0;
};

// The program's writer for the application object while the test runs.
class GravadorDoPrograma {
public:
    GravadorDoPrograma()
    {
        AplicacaoDoPrograma::definirGravador([this]() -> GravadorDeLogDeErros& { return gravador; });
    }
    ~GravadorDoPrograma() { AplicacaoDoPrograma::definirGravador({}); }
    QByteArray log() const { return teste::conteudo(gravador.ArquivoDoDia()); }

    teste::PastaDeProgramaTemporaria pasta;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo")};
};

}  // namespace

// A handler connected through the form's trap that raises, reached by
// typing, neither ends the program nor loses the error: it is shown and
// logged under the handler's name, and the field goes on taking keys.
TEST(AplicacaoDoPrograma, FalhaDeUmTratadorDaTelaEMostradaERegistradaEOProgramaSegue)
{
    GravadorDoPrograma programa;
    CaixaMensagemRoteirizada caixa;
    FormularioQueFalha f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* campo = f.controle<TextBox>("Qt_Litros");
    campo->setFocus();
    caixa.esperar({QStringLiteral("Estouro"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical}, vbOK);
    DigitacaoNoFoco::digitar(QStringLiteral("12345"));
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(campo->Text(), QStringLiteral("12345"));
    EXPECT_EQ(f.mudancas, 5);
    const QByteArray log = programa.log();
    EXPECT_TRUE(log.contains("Erro...............:6-Estouro\r\n")) << log.constData();
    EXPECT_TRUE(log.contains("Fonte..............:Currency.deDouble, FormularioQueFalha.Qt_Litros_Change\r\n"))
        << log.constData();
}

// A slot that the event loop runs and that raises past every trap reaches
// the application object, which logs and shows it under the window and the
// object it ran for; the loop goes on with the next event.
TEST(AplicacaoDoPrograma, FalhaQueEscapaDoTratadorEMostradaERegistradaEOLacoSegue)
{
    ASSERT_NE(qobject_cast<AplicacaoDoPrograma*>(qApp), nullptr);
    GravadorDoPrograma programa;
    CaixaMensagemRoteirizada caixa;
    QWidget janela;
    janela.setObjectName(QStringLiteral("Principal"));
    QObject* alvo = new QObject(&janela);
    alvo->setObjectName(QStringLiteral("tmrLeitura"));
    bool seguinte = false;
    QMetaObject::invokeMethod(
        alvo, [] { throw Erro(ErroNumero::DivisaoPorZero, QStringLiteral("Divisão por zero"), QStringLiteral("Leitura")); },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(alvo, [&] { seguinte = true; }, Qt::QueuedConnection);
    caixa.esperar({QStringLiteral("Divisão por zero"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical},
                  vbOK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seguinte; }, 1000));
    EXPECT_EQ(caixa.pendentes(), 0u);
    const QByteArray log = programa.log();
    EXPECT_TRUE(log.contains(Cp1252::codificar(QStringLiteral("Erro...............:11-Divisão por zero\r\n")))) << log.constData();
    EXPECT_TRUE(log.contains("Fonte..............:Leitura, Principal.tmrLeitura\r\n")) << log.constData();
}
