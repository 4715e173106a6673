/*
 * Exercises the two adjustment dialogs of a cash shift, from the keys struck to the rows stored or
 * the choices handed back. The steps of a test are a lambda that runs while the modal dialog is
 * up, queued before the dialog is shown; its outcome is read afterwards from the dialog object,
 * which outlives its own closing, and from the table DivergenciaCaixa. An expected message box has
 * to be registered before the key that raises it. The divergence tests work on shift 4 and check
 * the database, while the receipt-type tests check the lists, the validation and the choices left
 * in the dialog.
 */
#include "TelaDeCaixaNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "AjusteRecebimento.h"
#include "ComboBox.h"
#include "DivergenciaCaixa.h"
#include "TextBox.h"

#include <QPushButton>

namespace {

// The divergence and receipt-type dialogs shown modally as their opener
// shows them, answered by the keyboard.
class DialogosDoCaixaTest : public TelaDeCaixaNoBanco {
protected:
    // The dialog made the active window, as the window system does, and
    // `passos` run while it is up; whether it opened.
    bool mostrar(Formulario& dialogo, const std::function<void()>& passos)
    {
        // Queued before MostrarModal, which does not come back until the dialog is closed; steps
        // placed after that call would find no dialog to act on.
        modais.esperar(dialogo.objectName(), [&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            passos();
            // Steps may leave the dialog up, as after a refused save, or stop early at a failed
            // ASSERT, which returns only from their own lambda. Closing it here lets MostrarModal
            // return and the test go on.
            if (d.isVisible())
                d.close();
        });
        return dialogo.MostrarModal();
    }
    // Each row becomes text and item data in one string, "BOLETO=4" for example, so a single list
    // comparison checks the names, the codes behind them and their order.
    static QStringList entradas(const ComboBox& lista)
    {
        QStringList r;
        for (int i = 0; i < lista.ListCount(); ++i)
            r << QStringLiteral("%1=%2").arg(lista.List(i), QString::number(lista.ItemData(i)));
        return r;
    }
    // Needs the focus on a line edit. With "" it only empties the field.
    static void apagarEDigitar(const char* texto)
    {
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(campo);
        teclar(Qt::Key_End);
        // The length is read once, before the first Backspace shortens the text: "150,00" gives
        // six strokes. The cursor must already be at the end, or Backspace would leave what stands
        // to its right.
        for (int n = static_cast<int>(campo->text().size()); n > 0; --n)
            teclar(Qt::Key_Backspace);
        digitar(QLatin1String(texto));
    }
    // Type 3 is "VENDAS SEM CUPOM", the one most of these tests edit; the shift is fixed at 4, the
    // same one guardarDivergencia writes to.
    Variant divergencia(const char* campo, int tipo = 3)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM DivergenciaCaixa WHERE Cd_Caixa = 4 AND "
                                  "Cd_TipoDivergenciaCaixa = %2")
                       .arg(QLatin1String(campo))
                       .arg(tipo));
    }
    void guardarDivergencia(int tipo, const char* valor, const char* descricao)
    {
        // The amount goes in bare, as a number, while the description carries its own SQL quotes,
        // so the text passed must not contain an apostrophe.
        inserir("DivergenciaCaixa", {{"Cd_Caixa", "4"}, {"Cd_TipoDivergenciaCaixa", QString::number(tipo)},
                                     {"Vl_Divergencia", QLatin1String(valor)},
                                     {"Ds_Divergencia", QStringLiteral("'%1'").arg(QLatin1String(descricao))}});
    }
    // The debit dialog of shift 4 with the type picked by its first letter.
    void abrirDebitos(DivergenciaCaixa& d, const std::function<void()>& passos)
    {
        // Shift and nature are set before the dialog is shown, because the type list depends on
        // the nature: 2 offers the types 3, 4 and 5.
        d.Cd_Caixa = turno;
        d.No_NaturezaDivergencia = 2;
        ASSERT_TRUE(mostrar(d, [&] {
            teste::fotografar(d, QStringLiteral("DivergenciaCaixa"));
            // The cut texts are joined and compared with "" instead of being counted, so a failure
            // prints which ones they are.
            EXPECT_EQ(teste::textosCortados(d).join(QStringLiteral("; ")).toStdString(), "");
            passos();
        }));
    }
};

// Each nature lists its types, under "SELECIONE ->".
TEST_F(DialogosDoCaixaTest, DivergenciasListamOsTiposDaNatureza)
{
    // The prompt row carries the code 0, which no real type uses; saving with it still chosen is
    // what DivergenciaRecusada sees refused.
    for (const auto& [natureza, esperadas] :
         {std::pair{1, QStringList{"SELECIONE ->=0", "CUPONS SEM VENDA=1", "OUTROS RECEBIMENTOS EM DINHEIRO=2"}},
          std::pair{2, QStringList{"SELECIONE ->=0", "VENDAS SEM CUPOM=3", "CONTAS RECEBIDAS SEM BAIXA=4",
                                   "CREDITO CLIENTES=5"}}}) {
        DivergenciaCaixa d;
        d.Cd_Caixa = turno;
        d.No_NaturezaDivergencia = natureza;
        ASSERT_TRUE(mostrar(d, [&] {
            EXPECT_EQ(entradas(*d.controle<ComboBox>("Cd_TipoDivergenciaCaixa")), esperadas);
            atalho(Qt::Key_F);
        }));
        // Leaving by this shortcut counts as cancelling, where a successful save leaves
        // Ic_Cancelado false.
        EXPECT_TRUE(d.Ic_Cancelado);
    }
    EXPECT_EQ(contar(QStringLiteral("DivergenciaCaixa")), 0);
}

// A stored divergence fills the fields when its type is chosen; 180,00
// replaces it, 0 removes it, a new amount of another type inserts it.
TEST_F(DialogosDoCaixaTest, DivergenciaGuardadaAlteradaExcluidaIncluida)
{
    guardarDivergencia(3, "150", "SEM CUPOM");
    struct Passo {
        const char* tipo;  // first letter of the type
        const char* valor;
        QString mostrado;
    };
    // The steps build on each other. The first finds the stored 150 and saves 180; the second
    // proves that by showing 180,00, then saves 0; the third picks type 4, the first entry
    // starting with C, which has no row and so shows 0,00.
    const Passo passos[] = {{"V", "180", QStringLiteral("150,00")}, {"V", "0", QStringLiteral("180,00")},
                            {"C", "25,5", QStringLiteral("0,00")}};
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.valor);
        // A new dialog for each step, so the amount shown has to come from the database and not
        // from what the previous step typed.
        DivergenciaCaixa d;
        abrirDebitos(d, [&] {
            digitar(QLatin1String(p.tipo));
            EXPECT_EQ(d.controle<TextBox>("Vl_Divergencia")->Text(), p.mostrado);
            // Enter goes from the type to the description, then to the amount.
            teclar(Qt::Key_Return);
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QStringLiteral("Vl_Divergencia"));
            apagarEDigitar(p.valor);
            atalho(Qt::Key_G);
        });
        EXPECT_FALSE(d.Ic_Cancelado);
    }
    EXPECT_EQ(contar(QStringLiteral("DivergenciaCaixa"), QStringLiteral("Cd_TipoDivergenciaCaixa = 3")), 0)
        << "0 deleted it";
    // Currency counts in ten-thousandths: 25,5 is 255000 units.
    EXPECT_EQ(divergencia("Vl_Divergencia", 4).paraCurrency(), Currency::deUnidades(255000));
    EXPECT_TRUE(caixas.mostradas().empty());
    // Three types were chosen, and only the last had no stored row; the log holds a single entry
    // for them, and no message box was shown.
    EXPECT_EQ(logDoDia().count(QStringLiteral("EdicaoDeFormularios.BuscarDados")), 1) << logDoDia().toStdString();
}

// The description is stored trimmed and in capitals.
TEST_F(DialogosDoCaixaTest, DescricaoGuardadaSemBrancos)
{
    DivergenciaCaixa d;
    abrirDebitos(d, [&] {
        digitar(QStringLiteral("V"));
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("  falta no troco  "));
        teclar(Qt::Key_Return);
        apagarEDigitar("12");
        // Enter on the amount reaches the save button, and Space presses it, so this test saves
        // through the button where the others use the shortcut.
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
        teclar(Qt::Key_Space);
    });
    EXPECT_EQ(divergencia("Ds_Divergencia").paraString(), QStringLiteral("FALTA NO TROCO"));
    EXPECT_EQ(divergencia("Vl_Divergencia").paraCurrency(), Currency::deInteiro(12));
}

// "SELECIONE ->" is refused by the business object, an empty value does not
// convert; the dialog stays open and nothing is written.
TEST_F(DialogosDoCaixaTest, DivergenciaRecusada)
{
    DivergenciaCaixa d;
    abrirDebitos(d, [&] {
        // Nothing has been picked yet, so the list still stands on its prompt row. This refusal
        // comes as a numbered validation list, whereas the empty amount further down fails in
        // conversion and shows a plain message.
        caixas.esperar(erro(QStringLiteral("Erro:\r01) É obrigatório informar o tipo da divergencia.")), vbOK);
        atalho(Qt::Key_G);
        EXPECT_TRUE(d.isVisible());
        digitar(QStringLiteral("V"));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        apagarEDigitar("");
        caixas.esperar(erro(QStringLiteral("Tipos incompatíveis")), vbOK);
        atalho(Qt::Key_G);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(contar(QStringLiteral("DivergenciaCaixa")), 0);
}

// A divergence another office changed after its type was chosen is not
// written over: the save is refused, the dialog stays up and nothing of it
// is stored; the type chosen again shows the other's amount, and the save
// stores the one typed.
TEST_F(DialogosDoCaixaTest, DivergenciaAlteradaEmOutroComputadorRecusada)
{
    guardarDivergencia(3, "150", "SEM CUPOM");
    DivergenciaCaixa d;
    // An ASSERT in here leaves only this lambda. The calls are therefore wrapped in
    // ASSERT_NO_FATAL_FAILURE, which stops the steps before they save from the wrong field.
    const auto escolherVendasSemCupom = [&](const char* mostrado) {
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoDivergenciaCaixa"));
        digitar(QStringLiteral("V"));
        EXPECT_EQ(d.controle<TextBox>("Vl_Divergencia")->Text(), QLatin1String(mostrado));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Vl_Divergencia"));
        apagarEDigitar("180");
    };
    abrirDebitos(d, [&] {
        ASSERT_NO_FATAL_FAILURE(escolherVendasSemCupom("150,00"));
        // The row changes after the dialog has read 150 and before the save, so what the dialog
        // read no longer matches what is stored.
        banco.executarDeFora(QStringLiteral("UPDATE DivergenciaCaixa SET Vl_Divergencia = 90 WHERE Cd_Caixa = 4 AND "
                                            "Cd_TipoDivergenciaCaixa = 3"));
        caixas.esperar(alteradoEmOutroComputador(), vbOK);
        atalho(Qt::Key_G);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(divergencia("Vl_Divergencia").paraCurrency(), Currency::deInteiro(90));
        // Five strokes at most, so a focus that never arrives cannot hang the test; the first
        // ASSERT of escolherVendasSemCupom then reports it.
        for (int i = 0; i < 5 && foco() != QLatin1String("Cd_TipoDivergenciaCaixa"); ++i)
            teclar(Qt::Key_Tab, Qt::ShiftModifier);
        // Moves the choice off "VENDAS SEM CUPOM", so that typing V is a real change of type and
        // the row is read again. The wait after it makes V start a new list search instead of
        // extending the last one.
        teclar(Qt::Key_Down);
        QTest::qWait(QApplication::keyboardInputInterval() + 20);
        ASSERT_NO_FATAL_FAILURE(escolherVendasSemCupom("90,00"));
        atalho(Qt::Key_G);
    });
    EXPECT_FALSE(d.Ic_Cancelado);
    EXPECT_EQ(divergencia("Vl_Divergencia").paraCurrency(), Currency::deInteiro(180));
}

// The receipt-type lists: the types of the sale or of collection, by name,
// no TEF nor TecBan card type, nothing chosen.
TEST_F(DialogosDoCaixaTest, AjusteListaOsTiposDaVendaOuCobranca)
{
    // Types 3 and 4 are both created with false, and only 4 then gets the collection flag:
    // "BOLETO" is listed and "A PRAZO" is not. Types 6 and 7 lack that false, so their card flags
    // alone keep them out.
    tipoDeRecebimento(3, "A PRAZO", false);
    tipoDeRecebimento(4, "BOLETO", false);
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_DisCobranca = 1 WHERE Cd_TipoRecebimento = 4"));
    tipoDeRecebimento(6, "TEF CREDITO");
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_eTefCRT = 1 WHERE Cd_TipoRecebimento = 6"));
    tipoDeRecebimento(7, "TECBAN");
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_eTecBanCRT = 1 WHERE Cd_TipoRecebimento = 7"));
    AjusteRecebimento d;
    ASSERT_TRUE(mostrar(d, [&] {
        teste::fotografar(d, QStringLiteral("AjusteRecebimento"));
        EXPECT_EQ(teste::textosCortados(d).join(QStringLiteral("; ")).toStdString(), "");
        // Sorted by name, which puts the codes in the order 4, 2, 1, 5.
        const QStringList esperadas{"BOLETO=4", "CARTAO=2", "DINHEIRO=1", "ESPECIE=5"};
        for (const char* lista : {"Cd_TipoRecebimentoEstornar", "Cd_TipoRecebimentoAcrescentar"}) {
            EXPECT_EQ(entradas(*d.controle<ComboBox>(lista)), esperadas) << lista;
            // Unlike the divergence types, these lists have no prompt row; -1 means that no entry
            // is selected.
            EXPECT_EQ(d.controle<ComboBox>(lista)->ListIndex(), -1) << lista;
        }
        atalho(Qt::Key_F);
    }));
    EXPECT_TRUE(d.Ic_Cancelado);
}

// The failures of "&Gravar e fechar", one box for all.
TEST_F(DialogosDoCaixaTest, AjusteValidaAsEscolhas)
{
    // The two choices are the letters typed into the lists, where "" leaves a list unselected; the
    // last two fields are the text and title of the box expected.
    struct Caso {
        const char* nome;
        const char* estornar;
        const char* acrescentar;
        const char* valor;
        QString texto;
        const char* titulo;
    };
    // The fragments start at the parenthesis because the number depends on how many failures come
    // before: the missing amount is 03 when everything is missing and 01 when it is alone. The
    // title turns plural along with the text.
    const QString estornar = QStringLiteral(") É obrigatório informar o tipo do recebimento a estornar");
    const QString acrescentar = QStringLiteral(") É obrigatório informar o tipo do recebimento a acrescentar");
    const QString valor = QStringLiteral(") É obrigatório informar o valor");
    const Caso casos[] = {
        {"nada", "", "", "",
         QStringLiteral("Erros:\r01") + estornar + QStringLiteral(",\r02") + acrescentar + QStringLiteral(",\r03") + valor
             + QLatin1Char('.'),
         "Erros"},
        {"só o valor falta", "D", "C", "", QStringLiteral("Erro:\r01") + valor + QLatin1Char('.'), "Erro"},
        {"valor zero", "D", "C", "0,00", QStringLiteral("Erro:\r01") + valor + QLatin1Char('.'), "Erro"},
        {"tipos iguais, os primeiros", "C", "C", "5",
         QStringLiteral("Erro:\r01) O tipo de recebimento de estorno e a acrescentar são iguais."), "Erro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AjusteRecebimento d;
        ASSERT_TRUE(mostrar(d, [&] {
            digitar(QLatin1String(c.estornar));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(c.acrescentar));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(c.valor));
            caixas.esperar({c.texto, QLatin1String(c.titulo), vbOKOnly, vbCritical}, vbOK);
            atalho(Qt::Key_G);
            EXPECT_TRUE(d.isVisible());
            atalho(Qt::Key_F);
        }));
        EXPECT_TRUE(d.Ic_Cancelado);
    }
    // The amount check refuses an empty field and zero, not a sign: -2,5 goes through.
    AjusteRecebimento negativo;
    ASSERT_TRUE(mostrar(negativo, [&] {
        digitar(QStringLiteral("D"));
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("C"));
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("-2.5"));
        EXPECT_EQ(negativo.texto("Vl_Ajuste"), QStringLiteral("-2,5"));
        atalho(Qt::Key_G);
    }));
    EXPECT_FALSE(negativo.Ic_Cancelado) << "a negative amount passes";
    // Read after the dialog has closed, so the codes chosen must survive the closing: D is
    // "DINHEIRO", 1, and C is "CARTAO", 2.
    EXPECT_EQ(negativo.tipoEstornar(), 1);
    EXPECT_EQ(negativo.tipoAcrescentar(), 2);
}

// The key filter by the field: "." is the comma of the amount, a letter is
// refused in the number fields, an apostrophe everywhere; Enter and Esc move.
TEST_F(DialogosDoCaixaTest, AjusteFiltraAsTeclas)
{
    const Mensagem soNumeros{QStringLiteral("Aqui so e permitido a digitacao de numeros"), QStringLiteral("Atencao"),
                             vbOKOnly, vbExclamation};
    const Mensagem proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                            vbOKOnly, vbExclamation};
    // A null `fica` marks a field that is a list, with no text to clear beforehand or compare
    // afterwards.
    struct Caso {
        const char* campo;
        const char* digitado;
        std::vector<Mensagem> caixasEsperadas;
        const char* fica;
    };
    // A refused key raises one box and is dropped, while the keys before it stay: "1a" leaves "1".
    // No_Sangria takes "-?" without a box, so the number filter does not cover it.
    const std::vector<Caso> casos{
        {"Cd_TipoRecebimentoEstornar", "'", {proibido}, nullptr},
        {"Vl_Ajuste", "1.5", {}, "1,5"},
        {"Vl_Ajuste", "1a", {soNumeros}, "1"},
        {"No_CupomFiscal", "7x", {soNumeros}, "7"},
        {"No_Sangria", "-?", {}, "-?"},
    };
    AjusteRecebimento d;
    ASSERT_TRUE(mostrar(d, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.campo << " " << c.digitado);
            // Presses nothing when the field already has the focus, as in the second Vl_Ajuste
            // case.
            for (int i = 0; i < 8 && foco() != QLatin1String(c.campo); ++i)
                teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QLatin1String(c.campo));
            // Without clearing, "1a" would be typed after the "1,5" of the case before.
            if (c.fica)
                apagarEDigitar("");
            for (const Mensagem& m : c.caixasEsperadas)
                caixas.esperar(m, vbOK);
            digitar(QLatin1String(c.digitado));
            if (c.fica) {
                EXPECT_EQ(d.controle<TextBox>(c.campo)->Text(), QLatin1String(c.fica));
            }
        }
        for (int i = 0; i < 8 && foco() != QStringLiteral("No_Sangria"); ++i)
            teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        EXPECT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
        // Esc steps back one field at a time; one more from the second list must land on the
        // first, with the dialog still up.
        for (int i = 0; i < 8 && foco() != QStringLiteral("Cd_TipoRecebimentoAcrescentar"); ++i)
            teclar(Qt::Key_Escape);
        teclar(Qt::Key_Escape);
        EXPECT_EQ(foco(), QStringLiteral("Cd_TipoRecebimentoEstornar"));
        EXPECT_TRUE(d.isVisible()) << "Esc does not close it";
        atalho(Qt::Key_F);
    }));
}

}  // namespace
