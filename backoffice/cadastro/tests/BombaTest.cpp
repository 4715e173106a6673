/*
 * Tests the pump screen from the keyboard down to the database, and the reports opened from it. A
 * fixture seeds three products and the rights, then offers helpers that walk the fields by Enter,
 * type over them and read back the stored columns. Answers to message boxes and dialogs are queued
 * before the action that opens them, since that action does not return until they are closed. A
 * second fixture adds a nozzle with fuellings and a viewer that keeps the documents, so the
 * reports are checked by title and by codes.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "BOAutomacaoBomba.h"
#include "DTPicker.h"
#include "ErroLancado.h"
#include "PeriodoDiaMesAnoHoraMinutoSegundo.h"
#include "PopUpRelatorios.h"
#include "BOSistema.h"
#include "Bomba.h"
#include "ComboBox.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"
#include "Twips.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds the expected information box with a single OK button; the literals carry accents, so they
// are read as UTF-8.
Mensagem aviso(const char* texto, const char* titulo)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
}

// Products 1 "GASOLINA" at 2,50, 2 "DIESEL" at 1,234 and 3 "BRINDE" at 0 of
// company 1; the pump screen opened by a user with every pump right.
class BombaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip in the base SetUp leaves only that function, so it is checked here before
        // anything touches the database.
        if (IsSkipped())
            return;
        // Values are given as SQL text: the names carry their own quotes, the prices use a decimal
        // point whatever the screen shows.
        for (const auto& [codigo, nome, preco] :
             {std::tuple{1, "GASOLINA", "2.5"}, {2, "DIESEL", "1.234"}, {3, "BRINDE", "0"}})
            inserir("Produto", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Produto", QString::number(codigo)},
                                {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))}, {"No_Tipo", "1"},
                                {"Fl_VendBomba", "1"}, {"Vl_Preco", QLatin1String(preco)}});
        direitos({"FlCBombas_I", "FlCBombas_A", "FlCBombas_C", "FlCBombas_E"});
    }

    bool abrir()
    {
        // The company is read before the screen is built. Each call points tela at a new Bomba, so
        // a test that opens more than once closes the former one first.
        empresaLida();
        tela = new Bomba;
        return janela->abrir(tela);
    }
    void fechar()
    {
        // window() climbs from the screen to the main window, where the area holding the open
        // screens is found. After this tela is not used again until abrir replaces it.
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    void menu(const char* item) { janela->menu(item); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString naTela(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    // Enter up to the field, then what is typed into it, over its text.
    void preencher(const char* campo, const QString& texto)
    {
        // A failed ASSERT leaves just this helper, not the test, so the message names the field
        // that Enter did not reach.
        ASSERT_TRUE(irPara(QLatin1String(campo))) << campo;
        // With the text selected, typing replaces it. Empty text has nothing to type, so Backspace
        // removes the selection instead.
        tela->controle<TextBox>(campo)->selectAll();
        if (texto.isEmpty())
            teclar(Qt::Key_Backspace);
        else
            digitar(texto);
    }
    // Enter up to the list, then Down to the entry of that item data.
    void escolher(const char* lista, int itemData)
    {
        ASSERT_TRUE(irPara(QLatin1String(lista))) << lista;
        ComboBox& c = *tela->controle<ComboBox>(lista);
        teclar(Qt::Key_Home);
        // Starts at the first entry and presses Down at most ListCount times, so an item data the
        // list does not have ends in the ASSERT below and not in an endless loop.
        for (int i = 0; i < c.ListCount() && c.ItemData(c.ListIndex()) != itemData; ++i)
            teclar(Qt::Key_Down);
        ASSERT_EQ(c.ItemData(c.ListIndex()), itemData);
    }
    // The code typed into the focused key box and read by the search button.
    void lerPeloCodigo(const QString& codigo)
    {
        digitar(codigo);
        // Return leaves the code box for the search button and Space presses that button; the
        // check between them keeps Space from being typed into some other field.
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    Variant daBomba(const char* coluna, int codigo = 7)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Bomba WHERE Cd_Bomba = %2").arg(QLatin1String(coluna)).arg(codigo));
    }
    // What an inclusion types, up to its conclusion.
    struct Entrada {
        // The defaults make an inclusion that is accepted: product 1 at 2,50 less 5 % sells at
        // 2,375. A refusal case overrides only what it needs, and designated initializers must
        // follow this order of declaration.
        const char* codigo = "7";
        const char* produto = "1";
        int tipo = 3;
        const char* ajuste = "5";
        const char* abastecimento = "20";
        const char* computador = "caixa01";
        int responsabilidade = 1;
    };
    static const char* campoDoAjuste(int tipo)
    {
        // Indexed by the kind, 0 to 4. Kind 0 has no adjustment box and gives null, which
        // incluirPelasTeclas tests for before typing.
        const char* const campos[] = {nullptr, "Tx_Acrescimo", "Vl_Acrescimo", "Tx_Desconto", "Vl_Desconto"};
        return campos[tipo];
    }
    void incluirPelasTeclas(const Entrada& e)
    {
        // Follows the order in which Enter visits the fields. The kind comes before the adjustment
        // because only the box of the chosen kind is enabled. It stops short of concluding, so
        // each test decides how to end.
        menu("mnuEdicaoIncluir");
        digitar(QLatin1String(e.codigo));
        preencher("Cd_Produto", QLatin1String(e.produto));
        preencher("Qt_AbaMed", QLatin1String(e.abastecimento));
        escolher("Cd_AltPreco", e.tipo);
        if (e.tipo != 0)
            preencher(campoDoAjuste(e.tipo), QLatin1String(e.ajuste));
        preencher("Nm_ComputadorBaixaAutomatica", QLatin1String(e.computador));
        escolher("No_TipoControleResponsabilidade", e.responsabilidade);
    }

    // Null until abrir runs.
    Bomba* tela = nullptr;
};

// The totaliser box of the company's automation model, in the fields' column.
TEST_F(BombaTest, EncerrantePorModelo)
{
    struct Caso {
        const char* nome;
        int modelo;  // -1: no settings row
        bool cbc04, ims02;
    };
    const Caso casos[] = {{"sem automação", -1, false, false},
                          {"nenhuma", 0, false, false},
                          {"CBC04", 1, true, false},
                          {"IMS02", 2, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts without a row, which keeps "no settings" (-1) apart from a row that
        // holds model 0.
        executar(QStringLiteral("DELETE FROM AutomacaoBomba"));
        if (c.modelo >= 0)
            inserir("AutomacaoBomba", {{"Cd_PessoaUsuaria", "1"}, {"Cd_ModeloAutomacaoBombas", QString::number(c.modelo)}});
        // The settings are read again once they are said to have changed.
        emit ModuleVarnelo::ObBOSistema().ObBOAutomacaoBomba().RegistroAlterado();
        ASSERT_TRUE(abrir());
        for (const auto& [campo, visivel] : {std::pair{"No_UltEncerrante", c.cbc04}, {"No_UltEncerranteAutomacao", c.ims02}}) {
            QWidget& caixa = *tela->controle<QWidget>(campo);
            EXPECT_EQ(caixa.isVisible(), visivel) << campo;
            // Visibility is compared for both boxes in each case, so one box left showing beside
            // the other is caught. The position matters only for the one shown: both have their
            // left edge at 2050 twips.
            if (visivel) {
                EXPECT_EQ(caixa.x(), Twips::pixels(2050)) << campo;
            }
        }
        fechar();
    }
}

// The sale price previewed as the list price, the kind and the adjustment
// are typed; an adjustment too large to compute with shows none, without a
// word, until it fits.
TEST_F(BombaTest, PrecoDeVendaPrevisto)
{
    struct Caso {
        const char* nome;
        const char* produto;
        int tipo;
        const char* campo;
        const char* ajuste;
        const char* tabela;
        const char* venda;
    };
    // With product 1 at 2,50, 10 % more is 2,75 and 10 % less is 2,25. The fourteen-digit increase
    // still adds up, 12.345.678.901.234 + 2,50 = 12.345.678.901.236,50, while sixteen digits leave
    // the price empty. Kind 0 shows 0,00 and not the list price.
    const Caso casos[] = {
        {"acréscimo de 10 %", "1", 1, "Tx_Acrescimo", "10", "2,50", "2,75"},
        {"desconto de 0,05", "1", 4, "Vl_Desconto", "0,05", "2,50", "2,45"},
        {"acréscimo de 0,10", "1", 2, "Vl_Acrescimo", "0,1", "2,50", "2,60"},
        {"desconto de 10 %", "1", 3, "Tx_Desconto", "10", "2,50", "2,25"},
        {"três casas", "2", 1, "Tx_Acrescimo", "0", "1,234", "1,234"},
        {"ajuste apagado", "1", 1, "Tx_Acrescimo", "", "2,50", "2,50"},
        {"sem tipo", "1", 0, nullptr, nullptr, "2,50", "0,00"},
        {"preço de tabela zero", "3", 1, "Tx_Acrescimo", "10", "0,00", "0,00"},
        {"acréscimo que não cabe", "1", 2, "Vl_Acrescimo", "1234567890123456", "2,50", ""},
        {"acréscimo de 14 dígitos", "1", 2, "Vl_Acrescimo", "12345678901234", "2,50", "12.345.678.901.236,50"},
        {"percentual que não cabe", "1", 1, "Tx_Acrescimo", "1234567890123456", "2,50", ""},
        {"desconto que não cabe", "1", 4, "Vl_Desconto", "1234567890123456", "2,50", ""},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        menu("mnuEdicaoIncluir");
        // The code is never stored, as each case ends in a cancel, so the same 9 serves them all.
        digitar(QStringLiteral("9"));
        preencher("Cd_Produto", QLatin1String(c.produto));
        EXPECT_EQ(naTela("Vl_Preco"), QLatin1String(c.tabela));
        escolher("Cd_AltPreco", c.tipo);
        for (const char* campo : {"Tx_Acrescimo", "Vl_Acrescimo", "Tx_Desconto", "Vl_Desconto"}) {
            // Exactly the box of the chosen kind is open. Without a kind campo is null, the
            // comparison is not reached and all four boxes must be closed.
            const bool aberto = c.campo && QLatin1String(campo) == QLatin1String(c.campo);
            EXPECT_EQ(tela->controle<QWidget>(campo)->isEnabled(), aberto) << campo;
        }
        if (c.campo)
            preencher(c.campo, QLatin1String(c.ajuste));
        EXPECT_EQ(naTela("Vl_PrecoVenda"), QLatin1String(c.venda));
        menu("mnuEdicaoCancelar");
    }
    // Checked once after the loop, so it covers the amounts that do not fit as well.
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// An inclusion typed with kind 3 stores its rate and zeroes the other three,
// the price request set and the computer's name as typed; an alteration
// sets the request again.
TEST_F(BombaTest, InclusaoEAlteracaoPelasTeclas)
{
    ASSERT_TRUE(abrir());
    incluirPelasTeclas({});
    EXPECT_EQ(naTela("Nm_ComputadorBaixaAutomatica"), QStringLiteral("caixa01"));
    // Queued before the menu item, because the box is shown while Concluir is still running. The
    // count of pending answers going back to 0 proves that it did appear.
    caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 0);
    // The 5 typed is stored as a rate of 5, not as the fraction 0,05.
    EXPECT_EQ(daBomba("Tx_Desconto").paraCurrency(), Currency::deInteiro(5));
    for (const char* c : {"Tx_Acrescimo", "Vl_Acrescimo", "Vl_Desconto"})
        EXPECT_EQ(daBomba(c).paraCurrency(), Currency()) << c;
    EXPECT_EQ(daBomba("Cd_AltPreco").paraLong(), 3);
    EXPECT_EQ(daBomba("Cd_Produto").paraLong(), 1);
    EXPECT_EQ(daBomba("Nm_ComputadorBaixaAutomatica").paraString(), QStringLiteral("caixa01"));
    EXPECT_TRUE(daBomba("Fl_AlterarPrecoAutomacao").paraBoolean());

    // Cleared behind the screen's back, so the true read at the end can only come from the
    // alteration.
    executar(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 0"));
    menu("mnuEdicaoAlterar");
    lerPeloCodigo(QStringLiteral("7"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    // 2,50 less the stored 5 % is 2,375, shown with its third decimal.
    EXPECT_EQ(naTela("Vl_PrecoVenda"), QStringLiteral("2,375"));
    escolher("Cd_AltPreco", 4);
    preencher("Vl_Desconto", QStringLiteral("0,05"));
    EXPECT_EQ(naTela("Vl_PrecoVenda"), QStringLiteral("2,45"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(daBomba("Cd_AltPreco").paraLong(), 4);
    EXPECT_EQ(daBomba("Vl_Desconto").paraCurrency(), Currency::deDouble(0.05));
    // Going from kind 3 to kind 4 must also clear the rate stored by the inclusion, or the nozzle
    // would keep two adjustments.
    EXPECT_EQ(daBomba("Tx_Desconto").paraCurrency(), Currency());
    EXPECT_TRUE(daBomba("Fl_AlterarPrecoAutomacao").paraBoolean());
}

// What the automation stores on the nozzle after the screen's search stays
// when the screen's alteration is concluded.
TEST_F(BombaTest, AlteracaoMantemOQueAAutomacaoGravou)
{
    inserir("Bomba", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", "7"}, {"Cd_Produto", "1"}, {"Cd_AltPreco", "1"},
                      {"Tx_Acrescimo", "0"}, {"De_EnderecoLogicoBico", "'07'"}, {"No_UltEncerrante", "1000"},
                      {"No_EncerranteInicial", "500"}, {"No_UltimoSequencialAutomacaoConferido", "11"},
                      {"Nm_ComputadorBaixaAutomatica", "'CAIXA01'"}, {"No_TipoControleResponsabilidade", "1"}});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    lerPeloCodigo(QStringLiteral("7"));
    ASSERT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    // Runs between the screen's search and its conclusion: the screen read 1000, 500 and 11 while
    // the table now holds 1040, 520 and 12. Writing back what was read would undo the three.
    executar(QStringLiteral("UPDATE Bomba SET No_UltEncerrante = 1040, No_EncerranteInicial = 520, "
                            "No_UltimoSequencialAutomacaoConferido = 12 WHERE Cd_Bomba = 7"));
    // A field that does belong to the screen is changed, so the test also shows that the
    // alteration was really saved.
    preencher("Qt_AbaMed", QStringLiteral("35"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(daBomba("Qt_AbaMed").paraDouble(), 35.0);
    EXPECT_EQ(daBomba("No_UltEncerrante").paraDouble(), 1040.0);
    EXPECT_EQ(daBomba("No_EncerranteInicial").paraDouble(), 520.0);
    EXPECT_EQ(daBomba("No_UltimoSequencialAutomacaoConferido").paraLong(), 12);
    EXPECT_EQ(daBomba("De_EnderecoLogicoBico").paraString(), QStringLiteral("07"));
}

// What the pump's rules refuse, as typed; nothing is written and the screen
// keeps its state and fields.
TEST_F(BombaTest, RecusasDaInclusao)
{
    struct Caso {
        const char* nome;
        Entrada entrada;
        const char* item;
    };
    // Three of these are borders or follow from the prices: 150 % is above the limit of 100, a
    // discount of 2,5 equals product 1's price and so is not smaller, and 10 % on product 3's
    // price of 0 is still 0.
    const Caso casos[] = {
        {"sem produto", {.produto = ""}, ") É obrigatório informar o código do produto"},
        {"produto inexistente", {.produto = "55"}, ") Produto inválido"},
        {"sem tipo", {.tipo = 0}, ") É obrigatório informar o tipo de alteração do preço de tabela"},
        {"desconto acima de 100 %", {.ajuste = "150"},
         ") Não é permitido conceder desconto maior que 100% no preço de venda"},
        {"desconto do preço todo", {.tipo = 4, .ajuste = "2,5"},
         ") O valor do desconto deverá ser menor que o preço de tabela"},
        {"preço de tabela zero", {.produto = "3", .tipo = 1, .ajuste = "10"},
         ") O preço de venda deverá ser maior que zero"},
        {"sem computador", {.computador = ""}, ") É obrigatório informar o computador para baixa automática"},
        {"sem responsabilidade", {.responsabilidade = 0}, ") É obrigatório informar o controle de responsabilidade"},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        incluirPelasTeclas(c.entrada);
        // Concluir is called directly and not through the menu, so the error reaches the test with
        // its number and description instead of ending in a message box.
        const Erro e = teste::erroDe([&] { tela->Concluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        // Only the text from the parenthesis on is compared, so whatever precedes it in the
        // description does not matter.
        EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.item))) << e.descricao().toStdString();
        // State 1 is the inclusion still open: the person can correct the field and conclude
        // again. The cancel below clears the way for the next case.
        EXPECT_EQ(andamento(), 1);
        EXPECT_EQ(naTela("Cd_Produto"), QLatin1String(c.entrada.produto));
        EXPECT_EQ(contar(QStringLiteral("Bomba")), 0);
        menu("mnuEdicaoCancelar");
    }
}

// What a column cannot hold, typed: one box at Concluir names the field by
// its caption, nothing is written and the inclusion goes on; an empty
// average stays the zero it always was.
TEST_F(BombaTest, ValorQueAColunaNaoGuardaNomeiaOCampo)
{
    const char* const Dezesseis = "1234567890123456";
    struct Caso {
        const char* nome;
        Entrada entrada;
        const char* mensagem;  // none: included
    };
    // The case that succeeds has to stay last: it stores nozzle 7, after which the count of 0 rows
    // would fail for a refused case, and code 7 would be taken.
    const Caso casos[] = {
        {"abastecimento médio com letras", {.abastecimento = "abc"}, "O valor de Abastecimento médio não é um número."},
        {"abastecimento médio de 16 dígitos", {.abastecimento = Dezesseis},
         "O valor de Abastecimento médio é grande demais."},
        {"acréscimo percentual", {.tipo = 1, .ajuste = Dezesseis}, "O valor de Acréscimo % é grande demais."},
        {"acréscimo em valor", {.tipo = 2, .ajuste = Dezesseis}, "O valor de Acréscimo valor é grande demais."},
        {"desconto percentual", {.tipo = 3, .ajuste = Dezesseis}, "O valor de Desconto % é grande demais."},
        {"desconto em valor", {.tipo = 4, .ajuste = Dezesseis}, "O valor de Desconto valor é grande demais."},
        {"abastecimento médio vazio", {.abastecimento = ""}, nullptr},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The boxes shown so far are counted before typing, so the two comparisons below separate
        // a complaint made while typing, which must not come, from the single one at the
        // conclusion.
        const size_t antes = caixas.mostradas().size();
        incluirPelasTeclas(c.entrada);
        EXPECT_EQ(caixas.mostradas().size(), antes);
        caixas.esperar(c.mensagem ? erro(QString::fromUtf8(c.mensagem))
                                  : aviso("Registro incluído com sucesso!", "Registro incluído"),
                       vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(caixas.mostradas().size(), antes + 1);
        if (c.mensagem) {
            EXPECT_EQ(andamento(), 1);
            EXPECT_EQ(contar(QStringLiteral("Bomba")), 0);
            menu("mnuEdicaoCancelar");
        } else {
            EXPECT_EQ(daBomba("Qt_AbaMed").paraDouble(), 0.0);
        }
    }
}

// A code beyond a byte cannot be copied into the record: the field named
// by its caption, and nothing written.
TEST_F(BombaTest, CodigoAcimaDe255)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    // 255 is the largest value of a byte, so 256 is the first code that does not fit.
    digitar(QStringLiteral("256"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    // The error comes when the search button copies the code into the record, so the answer is
    // queued just before Space.
    caixas.esperar(erro(QString::fromUtf8("O valor de Código é grande demais.")), vbOK);
    teclar(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("Bomba")), 0);
    // The rejected code stays in the box to be corrected.
    EXPECT_EQ(naTela("Cd_Bomba"), QStringLiteral("256"));
}

// "?" in the product box: closed with no choice the box stays empty; a
// choice among the company's products fills the code and the name and moves
// on. An unknown nozzle in alteration is not found; a taken one refused on
// inclusion; a deletion answered No keeps it, Yes removes it.
TEST_F(BombaTest, BuscaDoProdutoEOCicloDoRegistro)
{
    // Nozzle 7 is there from the start for the taken code and for the deletion; the product search
    // uses code 8, which is never saved.
    inserir("Bomba", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", "7"}, {"Cd_Produto", "1"}, {"Cd_AltPreco", "1"},
                      {"De_EnderecoLogicoBico", "'07'"}, {"Nm_ComputadorBaixaAutomatica", "'CAIXA01'"},
                      {"No_TipoControleResponsabilidade", "1"}});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("8"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Produto")));
    // The handler has to be waiting before "?" is typed, since the search dialog opens during that
    // keystroke.
    modais.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Busca por Produto"));
        static_cast<BuscaGenerica&>(d).close();
    });
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    // The "?" itself must not stay in the box either.
    EXPECT_EQ(naTela("Cd_Produto"), QString());
    EXPECT_EQ(foco(), QStringLiteral("Cd_Produto"));
    auto legenda = std::make_shared<QString>();
    ::escolherNaBusca(modais, 1, QStringLiteral("2"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("2"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("DIESEL"));
    EXPECT_NE(foco(), QStringLiteral("Cd_Produto"));
    menu("mnuEdicaoCancelar");

    menu("mnuEdicaoAlterar");
    caixas.esperar({QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"), vbOKOnly,
                    vbCritical},
                   vbOK);
    lerPeloCodigo(QStringLiteral("9"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    // A code that is not found ends the alteration, so the inclusion below starts from the idle
    // state without a cancel.
    EXPECT_EQ(andamento(), 0);

    // The default entry uses code 7, the one already stored. Typing it raises nothing; the refusal
    // comes at the conclusion and leaves the inclusion open.
    incluirPelasTeclas({});
    caixas.esperar(erro(QStringLiteral("Registro existente, não permitido inclusão.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 1);
    menu("mnuEdicaoCancelar");

    menu("mnuEdicaoExcluir");
    lerPeloCodigo(QStringLiteral("7"));
    const Mensagem confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                            vbYesNo, vbQuestion, vbDefaultButton2};
    caixas.esperar(confirma, vbNo);
    // Answering No keeps both the row and the deletion under way, so the next Concluir asks again
    // without a new search.
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(contar(QStringLiteral("Bomba")), 1);
    // Two answers are queued in the order the boxes appear, first the question and then the notice
    // of success.
    caixas.esperar(confirma, vbYes);
    caixas.esperar(aviso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("Bomba")), 0);
}

// The screen as a person sees it, with no cut text.
TEST_F(BombaTest, Retrato)
{
    // Model 1 makes a totaliser box visible, so the picture and the check for cut text take it in
    // as well.
    inserir("AutomacaoBomba", {{"Cd_PessoaUsuaria", "1"}, {"Cd_ModeloAutomacaoBombas", "1"}});
    emit ModuleVarnelo::ObBOSistema().ObBOAutomacaoBomba().RegistroAlterado();
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("7"));
    preencher("Cd_Produto", QStringLiteral("1"));
    escolher("Cd_AltPreco", 1);
    teste::fotografar(*tela, QStringLiteral("Bomba"));
    // Compared as joined text rather than as a count, so a failure prints the captions that were
    // cut.
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

// Nozzle 7 at address "07" of product 1 with fuellings of today: 1 pending
// at 08:00, 2 pending at 10:00 and 3 settled at 09:00; read on the screen in
// query state, with the reports' viewer installed.
class RelatoriosDaBombaTest : public BombaTest {
protected:
    void SetUp() override
    {
        BombaTest::SetUp();
        if (IsSkipped())
            return;
        // The address is what ties the fuellings below to this nozzle, as they carry no nozzle
        // code.
        inserir("Bomba", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", "7"}, {"Cd_Produto", "1"}, {"Cd_AltPreco", "1"},
                          {"De_EnderecoLogicoBico", "'07'"}});
        // Code 3 lies between the other two in time, so a list ordered by time, 1, 3, 2, differs
        // from one ordered by code. Each is 10 litres at 2,50, 25 in total.
        for (const auto& [codigo, hora, baixado] : {std::tuple{1, "08:00:00", "0"}, {2, "10:00:00", "0"}, {3, "09:00:00", "1"}})
            inserir("Abastecimento", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Abastecimento", QString::number(codigo)},
                                      {"De_EnderecoLogicoBico", "'07'"}, {"Cd_Caixa", QString::number(turno)},
                                      {"Tp_OrigemRegistro", "1"},
                                      {"Dt_Termino", QStringLiteral("'2024-03-05 %1'").arg(QLatin1String(hora))},
                                      {"Qt_Litros", "10"}, {"Vl_Preco", "2.5"}, {"Vl_Total", "25"},
                                      {"Ic_Baixado", QLatin1String(baixado)}});
        // The viewer is a member of the fixture and dies with it, so the one installed before is
        // kept here for TearDown to put back.
        anterior = VisualizadorDeRelatorio::instalar(&visualizador);
        ASSERT_TRUE(abrir());
        menu("mnuEdicaoConsultar");
        lerPeloCodigo(QStringLiteral("7"));
    }
    void TearDown() override
    {
        // After a skip nothing was installed and anterior is still null, so restoring it would
        // remove a viewer that belongs to others.
        if (!IsSkipped())
            VisualizadorDeRelatorio::instalar(anterior);
        BombaTest::TearDown();
    }
    // Imprimir from the Edição menu, the item chosen in the menu that pops;
    // false when none popped.
    bool imprimir(const char* item)
    {
        bool popou = false;
        PopUpRelatorios& holder = PopUpRelatorios::instancia();
        // The connection lasts for one call only: the lambda refers to local variables of this
        // function, so it has to be disconnected before returning.
        const auto conexao = QObject::connect(&holder, &PopUpHolder::submenuVaiAparecer, [&](QMenu& m) {
            EXPECT_EQ(m.objectName(), QStringLiteral("mnuBomba"));
            // The signal comes before the menu is up. The zero timer waits for the menu's own
            // event loop, closes the menu there and then triggers the item; with the menu as
            // context, nothing runs if it is destroyed first.
            QTimer::singleShot(0, &m, [&m, &popou, &holder, item] {
                popou = true;
                m.close();
                holder.item(QLatin1String(item))->trigger();
            });
        });
        menu("mnuEdicaoImprimir");
        QObject::disconnect(conexao);
        return popou;
    }
    // The period dialog answered by keys: the initial day typed when given,
    // then Alt+O, or Escape to cancel.
    void periodo(const QString& diaInicial, bool cancelar = false)
    {
        // Call this before imprimir. The handler runs after this function has returned, when the
        // dialog opens, so it captures its two parameters by value.
        modais.esperar(QStringLiteral("PeriodoDiaMesAnoHoraMinutoSegundo"), [diaInicial, cancelar](QDialog& d) {
            // Offscreen, a dialog shown again is not made the active window.
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Inicial"));
            // Escape must close the dialog by itself, hence the return before anything is typed.
            if (cancelar) {
                DigitacaoNoFoco::teclar(Qt::Key_Escape);
                QTest::qWait(250);
                EXPECT_FALSE(d.isVisible());
                return;
            }
            if (!diaInicial.isEmpty())
                DigitacaoNoFoco::digitar(diaInicial);
            // The button answers its access key a moment later.
            DigitacaoNoFoco::teclar(Qt::Key_O, Qt::AltModifier);
            QTest::qWait(250);
            EXPECT_FALSE(d.isVisible());
        });
    }
    QString titulo() const
    {
        // Reads the first page of the latest document, so at least one must have been shown.
        // value(0) gives an empty string when the page has no title, which fails the comparison
        // without a crash.
        return visualizador.documentos.back()->paginas.at(0).textos(QStringLiteral("Nm_Relatorio")).value(0);
    }
    QStringList codigos() const
    {
        return visualizador.documentos.back()->paginas.at(0).textos(QStringLiteral("Cd_Abastecimento"));
    }

    teste::VisualizadorQueGuarda visualizador;
    VisualizadorDeRelatorio* anterior = nullptr;
};

// Before the nozzle is read, or with another code typed: the message, no menu.
TEST_F(RelatoriosDaBombaTest, ImprimirSoComABombaLida)
{
    const Mensagem antes{QStringLiteral("Antes de acessar os relatórios é necessário consultar a bomba."),
                         QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation};
    // SetUp has already read nozzle 7, so a new query is started: having read a nozzle earlier
    // does not count once another code, 8, is typed without a search.
    menu("mnuEdicaoConsultar");
    digitar(QStringLiteral("8"));
    caixas.esperar(antes, vbOK);
    EXPECT_FALSE(imprimir("mnuBombaAbastecimentoTodosPeriodo"));
    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoConsultar");
    // The second round types no code at all and must give the same message.
    caixas.esperar(antes, vbOK);
    EXPECT_FALSE(imprimir("mnuBombaAbastecimentoTodosPeriodo"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(visualizador.documentos.empty());
}

// Each report of today's proposed period; the second proposes the period
// chosen for the first; a cancelled period shows nothing.
TEST_F(RelatoriosDaBombaTest, TresRelatoriosDoPeriodo)
{
    struct Caso {
        const char* item;
        const char* prefixo;
        QStringList codigos;
    };
    // Pending leaves out fuelling 3, which is settled. The full list puts it between the others,
    // because 09:00 falls between 08:00 and 10:00.
    const Caso casos[] = {
        {"mnuBombaAbastecimentoPendentesPeriodo", "ABASTECIMENTOS PENDENTES BOMBA:7", {"1", "2"}},
        {"mnuBombaAbastecimentoTodosPeriodo", "ABASTECIMENTOS BOMBA:7", {"1", "3", "2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // An empty day accepts the period as proposed, the whole of 05/03/2024 from 00:00:00 to
        // 23:59:59.
        periodo({});
        ASSERT_TRUE(imprimir(c.item));
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        EXPECT_EQ(titulo(), QLatin1String(c.prefixo) + QStringLiteral(" - ENTRE:05/03/2024 00:00:00 E 05/03/2024 23:59:59"));
        EXPECT_EQ(codigos(), c.codigos);
        // Emptied so that the next pass again expects exactly one document.
        visualizador.documentos.clear();
    }
    // A day typed: the next report proposes it.
    periodo(QStringLiteral("04032024"));
    // The digits typed are day, month and year. Only the start moves, to 04/03/2024; the end stays
    // at 23:59:59 of the 5th.
    ASSERT_TRUE(imprimir("mnuBombaAbastecimentoTodosPeriodo"));
    EXPECT_EQ(titulo(), QStringLiteral("ABASTECIMENTOS BOMBA:7 - ENTRE:04/03/2024 00:00:00 E 05/03/2024 23:59:59"));
    periodo({});
    ASSERT_TRUE(imprimir("mnuBombaAbastecimentoTodosPeriodo"));
    // Nothing was typed this time, so the 4th can only come from the period chosen before.
    EXPECT_EQ(titulo(), QStringLiteral("ABASTECIMENTOS BOMBA:7 - ENTRE:04/03/2024 00:00:00 E 05/03/2024 23:59:59"));
    // Without this the earlier documents would hide whether the cancelled report showed one.
    visualizador.documentos.clear();
    periodo({}, true);
    // True even with the period cancelled: it tells that the menu popped up, not that a report
    // came out.
    ASSERT_TRUE(imprimir("mnuBombaAbastecimentoBaixadosPeriodo"));
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(caixas.pendentes(), 0u);
    // State 3 is the query, still open after four reports and a cancel.
    EXPECT_EQ(andamento(), 3);
}

// A failing report: one message, one record naming the report, the screen's
// member and the item; the screen as it was.
TEST_F(RelatoriosDaBombaTest, RelatorioQueFalhaRelatadoUmaVez)
{
    // No viewer to show the report in.
    VisualizadorDeRelatorio::instalar(nullptr);
    // The day's log may already hold records, so only the text added after this point is examined.
    const qsizetype antes = logDoDia().size();
    periodo({});
    // The absent viewer surfaces as the message for an object variable that is not set.
    caixas.esperar(erro(QStringLiteral("Variável de objeto ou variável do bloco With não definida")), vbOK);
    ASSERT_TRUE(imprimir("mnuBombaAbastecimentoBaixadosPeriodo"));
    const QString log = logDoDia().mid(antes);
    // The error passes through the report, the screen and the menu handler; a count of 1 shows
    // that they did not each write a record of their own.
    EXPECT_EQ(log.count(QStringLiteral("Erro...............:")), 1) << log.toStdString();
    // The source is listed from the inside out: the report's method, then the screen's member,
    // then the click that started it.
    EXPECT_TRUE(log.contains(QStringLiteral(" -> RLBomba.RelatorioAbastecimentoBaixadosPeriodo,  -> "
                                            "Bomba.BombaAbastecimentoBaixadosPeriodo, , "
                                            "PopUpRelatorios.mnuBombaAbastecimentoBaixadosPeriodo_Click")))
        << log.toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
    // The query stays open with nozzle 7 still in place, so another report can be asked for at
    // once.
    EXPECT_EQ(andamento(), 3);
    EXPECT_EQ(naTela("Cd_Bomba"), QStringLiteral("7"));
}

}  // namespace
