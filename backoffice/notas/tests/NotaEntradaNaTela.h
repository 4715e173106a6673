/*
 * Puts the incoming invoice screen in a main window over a small set of stored rows and drives it
 * by keys, menu commands and clicks. SetUp() stores the rows and then makes the window; a test
 * next sets the user's rights, opens the screen with abrir() and only then uses the typing helpers
 * and the readers, which follow tela without checking it for null. A box or dialog that a step
 * will raise is queued before that step. A failed ASSERT_ inside a helper ends the helper alone,
 * so the calling test runs on unless it checks the state itself.
 */
#pragma once

#include "../../fiscal/tests/EscolhaNaBusca.h"
#include "../../fiscal/tests/JanelaDeEdicao.h"
#include "../../fiscal/tests/TelaFiscalNoBanco.h"

#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "DTPicker.h"
#include "FlexGrid.h"
#include "NotaEntrada.h"
#include "OptionButton.h"
#include "Retrato.h"
#include "TextBox.h"

#include <initializer_list>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// Suppliers 30 "ABC LTDA" and 31 "POSTO SUL" of company 1, 40 "OUTRA" of
// company 2; invoice types 1 "NF MODELO 1" and 2 "NF MODELO 2"; invoice
// 4567 of supplier 30 (entry 71, type 1, a purchase for consumption) delivered on
// 14/12/2026 with a shop item, entry 72 (number 88) the same with a diesel
// item, entry 73 (number 99) a donation; the screen in a bare main window.
class NotaEntradaNaTela : public TelaFiscalNoBanco {
protected:
    // Counted back from hoje, so with hoje on 17/12/2026 it gives 14/12/2026. The fuel book tests
    // place their pages relative to this day.
    static inline const QDateTime entrega = hoje.addDays(-3);

    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        // A skip in the base SetUp() returns from that function only; without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (30, 'ABC LTDA'), (31, 'POSTO SUL'), (40, 'OUTRA')",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 30), (1, 31), (2, 40)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF) VALUES (1, 'NF MODELO 1'), (2, 'NF MODELO 2')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                 "VALUES (1, 10, 'OLEO 1L', 1, 0)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                 "VALUES (1, 30, 'DIESEL', 1, 1)",
             })
            executar(QString::fromUtf8(sql));
        // Arguments are entry, number and entry type: 10 is the purchase the screen accepts, 20
        // the one its search refuses.
        nota(71, 4567, 10);
        nota(72, 88, 10);
        nota(73, 99, 20);
        item(71, 10);
        item(72, 30);
        item(73, 10);
        janela = std::make_unique<JanelaDeEdicao>();
    }
    void TearDown() override
    {
        // The window and the screen in it go first, while what the base class set up still stands.
        // After a skipped SetUp() the pointer is null and reset() does nothing.
        janela.reset();
        TelaFiscalNoBanco::TearDown();
    }

    void nota(int entrada, int numero, int tipoDeEntrada)
    {
        // Supplier 30, type 1 and company 1 are fixed. The marker %4 stands three times and one
        // arg() fills them all, so issue, exit and delivery fall on the same day. The total of 50
        // agrees with the single line that item() adds.
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                "Cd_TipoNF, Cd_Operacao, No_TipoEntrada, Dt_Emissao, Dt_Saida, Dt_Entrega, "
                                "Vl_TotProd, Vl_Total) VALUES (1, %1, %2, 30, 1, 40, %3, %4, %4, %4, 50, 50)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(tipoDeEntrada)
                     .arg(DialetoSql::date(entrega)));
    }
    void item(int entrada, int32_t produto)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem) "
                                "VALUES (1, %1, 1, %2, '1102', '040', 10, 5, 50)")
                     .arg(entrada)
                     .arg(produto));
    }
    void paginaDoLmc(const QDateTime& dia)
    {
        // The page is for DIESEL (product 30) and its number is always 1, so a test that needs
        // another day deletes the earlier page first.
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES (1, 30, %1, 1)")
                     .arg(DialetoSql::date(dia)));
    }

    // Pipe system 1 of DIESEL (product 30) with one tank per pair.
    void tanques(std::initializer_list<std::pair<int, int32_t>> tanqueEProduto)
    {
        // The pipe system is stored before the tanks that name it.
        executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Diferenca) "
                                "VALUES (1, 1, 30, 0)"));
        // The tank number comes first in the pair and its product second; the product is written
        // as given, so a tank can hold something other than the system's product 30.
        for (const auto& [tanque, produto] : tanqueEProduto)
            executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                                    "Tp_MedidaTanque, Qt_Capacidade) VALUES (1, %1, 1, %2, 1, 15000)")
                         .arg(tanque)
                         .arg(produto));
    }
    // The deletion asked and confirmed, then concluded from the main window.
    void excluirPelaJanela()
    {
        // Both answers are queued, in the order the boxes come up, before the command that raises
        // them. The caller still checks that none is left pending and what became of the rows.
        caixas.esperar({QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                        vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
        caixas.esperar({QStringLiteral("Registro excluído com sucesso!"), QStringLiteral("Registro excluído"), vbOKOnly,
                        vbInformation},
                       vbOK);
        janela->menu("mnuEdicaoConcluir");
    }

    void definirDireitos(int32_t I, int32_t A, int32_t C, int32_t E)
    {
        // Changes the logged user's own record, so it is called before abrir(), which is refused
        // when all four flags are zero.
        VOUsuario& u = usuario.ObVO();
        // Only the first pair is spelled out as std::pair; it fixes the element type that the bare
        // braces after it are converted to.
        for (const auto& [nome, valor] : {std::pair{"FlMNotaEntrada_I", I}, {"FlMNotaEntrada_A", A},
                                          {"FlMNotaEntrada_C", C}, {"FlMNotaEntrada_E", E}})
            u.definir(QString::fromLatin1(nome), Variant(valor));
    }
    bool abrir()
    {
        tela = new NotaEntrada;
        // Read before the window takes the screen in, since that may change its size.
        const QSize desenho = tela->size();
        if (janela->abrir(tela)) {
            // At its designed size, as the main window shows it.
            QWidget& sub = *tela->parentWidget();
            // The difference between the two sizes is the frame around the screen. If the frame
            // adds 16 by 40, a screen designed at 800 by 600 gets an outer size of 816 by 640.
            sub.resize(desenho + (sub.size() - tela->size()));
            return true;
        }
        // After a refusal no test can reach the screen through this pointer; the readers below
        // need a successful abrir().
        tela = nullptr;
        return false;
    }
    void abrirComTodos()
    {
        definirDireitos(1, 1, 1, 1);
        ASSERT_TRUE(abrir());
    }
    // The command, then type 1, the number and supplier 30 typed and the
    // search pressed, all by keys.
    void buscar(const char* comando, const char* numero)
    {
        janela->menu(comando);
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
        // One step down from the list's starting entry reaches the first type. The text is checked
        // at once, since a search with another type would look for another invoice.
        teclar(Qt::Key_Down);
        ASSERT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("No_Nota"));
        digitar(QLatin1String(numero));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Fornecedor"));
        digitar(QStringLiteral("30"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        // Space presses the focused button. Any box the search will show has to be queued before
        // buscar() is called.
        teclar(Qt::Key_Space);
    }
    // Enter until the control has the focus; false when it never comes.
    static bool irPara(const QString& controle)
    {
        // No key is sent when the focus is already there. The limit of 40 ends the loop when the
        // control is never reached, and the return compares once more so that the last Enter
        // counts too.
        for (int i = 0; i < 40 && foco() != controle; ++i)
            teclar(Qt::Key_Return);
        return foco() == controle;
    }
    static void apagar()
    {
        // Works on the focused box. From the end of the text, 16 Backspaces clear even a full
        // value box, which takes 14 characters.
        teclar(Qt::Key_End);
        for (int i = 0; i < 16; ++i)
            teclar(Qt::Key_Backspace);
    }
    static Caixa informacao(const char* texto) { return {QString::fromUtf8(texto), QStringLiteral("Registro existente"), vbOKOnly, vbInformation}; }

    // A button clicked, as the sub-editors' buttons are.
    void pressionar(const char* botao)
    {
        QTest::mouseClick(tela->controle<QPushButton>(botao), Qt::LeftButton);
        // Lets whatever the click left in the event queue run before the test looks at the result.
        QCoreApplication::processEvents();
    }
    // A new invoice 555 of the supplier, its type and number typed, and the
    // page of that access key brought forward.
    void novaNota555(const char* fornecedor, Qt::Key pagina, int indice)
    {
        // Counts on the command putting the focus on the type list, as buscar() checks; the keys
        // that follow go to whatever has the focus.
        janela->menu("mnuEdicaoIncluir");
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("555"));
        teclar(Qt::Key_Return);
        digitar(QLatin1String(fornecedor));
        // The supplier's box is not left by Enter: the page is changed by its Alt key with the
        // code just typed.
        teclar(pagina, Qt::AltModifier);
        ASSERT_EQ(guias().currentIndex(), indice);
    }
    // The cells of a grid's row but its hidden first one.
    QStringList linhaDaGrade(const char* grade, int linha) const
    {
        const FlexGrid& g = *tela->controle<FlexGrid>(grade);
        QStringList r;
        // Column 0 is skipped, so element 0 of the result is the grid's column 1.
        for (int c = 1; c < g.Cols(); ++c)
            r << g.TextMatrix(linha, c);
        return r;
    }

    QTabWidget& guias() const { return *tela->findChild<QTabWidget*>(QStringLiteral("SSTab1")); }
    ComboBox& lista(const char* nome) const { return *tela->controle<ComboBox>(nome); }
    QString texto(const char* nome) const { return tela->controle<QLineEdit>(nome)->text(); }
    QDate data(const char* nome) const { return tela->controle<DTPicker>(nome)->Value().date(); }
    // The screen's state: 0 idle, 1 including, 2 altering, 3 consulting, 4 deleting.
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    bool algumaGuiaHabilitada() const
    {
        for (int i = 0; i < guias().count(); ++i)
            if (guias().isTabEnabled(i))
                return true;
        return false;
    }

    std::unique_ptr<JanelaDeEdicao> janela;
    // Set by abrir() and null before it or after a refusal. A test that closes the screen calls
    // abrir() again before using it.
    NotaEntrada* tela = nullptr;
};
