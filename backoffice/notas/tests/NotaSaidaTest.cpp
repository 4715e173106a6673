#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "BONotaSaida.h"
#include "ComboBox.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "NotaSaida.h"
#include "OptionButton.h"
#include "RLNotaSaida.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "VONotaSaida.h"

#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

namespace {

// A printer that records what it was asked to print.
struct ImpressoraQueGuarda : RLNotaSaida {
    static inline QList<int32_t> impressas;
    static inline bool recusar = false;
    void setObBOSistema(BOSistema*) override {}
    bool ImprimirNotaDestinadaCliente(BONotaSaida& nota) override
    {
        impressas << nota.ObVO().No_Nota;
        if (recusar)
            throw Erro(0x80040660, QStringLiteral("Não foi configurado o tipo da nota fiscal de faturamento"),
                       QStringLiteral("RLNotaSaida"));
        return true;
    }
};

}  // namespace

// The outgoing invoice screen on company 1 of state 35 (SP), today
// 05/03/2024. Invoice types: 1 numbered by the system and printed, 3
// numbered by the user, 5 numbered by the user and written by hand.
// Nature 1 has a CFOP pair of its own for each operation group; products
// 10 "OLEO" (nature 1, 12,50, ICMS 18, CST 000, 50 in stock) and 11
// "AVULSO" (no nature). People: 7 "ANA" of a district of Niterói (RJ), 8
// "BETO" of a district of Santos (SP), 9 "CAIO" without a district.
class NotaSaidaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (33, 'RJ', 'Rio de Janeiro')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (20, 'Niterói', 33)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (100, 'Centro', 10)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (200, 'Icaraí', 20)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Bairro) VALUES (7, 'ANA', 1, 200)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Bairro) VALUES (8, 'BETO', 1, 100)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa) VALUES (9, 'CAIO', 1)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (1, 'NF 1', 2, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (3, 'NF 3', 1, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (5, 'NF 5', 1, 1)",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPVendaEstadual, "
                 "Cd_CFOPVendaInterestadual, Cd_CFOPDevolucaoEstadual, Cd_CFOPDevolucaoInterestadual, "
                 "Cd_CFOPsimplesRemessaEstadual, Cd_CFOPsimplesRemessaInterestadual, Cd_CFOPNotaCupomEstadual, "
                 "Cd_CFOPNotaCupomInterestadual, Cd_CFOPRemessaConsertoEstadual, "
                 "Cd_CFOPRemessaConsertoInterestadual) VALUES (1, 'REVENDA', '5102', '6102', '5202', '6202', "
                 "'5949', '6949', '5929', '6929', '5915', '6915')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Qt_Estoque, "
                 "Vl_Preco, Tx_Icms, No_SitTributaria, Tx_BaseCalculo, Ic_Ativo) "
                 "VALUES (1, 10, 'OLEO', 1, 1, 50, 12.5, 18, '000', 100, 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Qt_Estoque, Vl_Preco, "
                 "Ic_Ativo) VALUES (1, 11, 'AVULSO', 1, 50, 0.375, 1)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('No_Nota', 100)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_SequencialNota', 500)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)"})
            executar(QString::fromUtf8(sql));
        empresaLida();
        ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_UF = 35;
        direitos(Todos);
    }

    void TearDown() override
    {
        RLNotaSaida::instalar({});
        TelaDeCaixaNoBanco::TearDown();
    }

    static inline const std::initializer_list<const char*> Todos = {"FlMNotaSaida_I", "FlMNotaSaida_A",
                                                                     "FlMNotaSaida_C", "FlMNotaSaida_E"};

    bool abrir()
    {
        tela = new NotaSaida;
        return janela->abrir(tela);
    }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    int32_t andamentoDoItem() const { return tela->ObcihGerenciamentoItem().No_Andamento(); }
    QString naTela(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    QWidget& w(const char* nome) const { return *tela->controle<QWidget>(nome); }
    TabbedPages& guias() const { return *tela->findChild<TabbedPages*>(QStringLiteral("SSTab1")); }
    FlexGrid& grade() const { return *tela->controle<FlexGrid>("GridItens"); }
    void menu(const char* item) { janela->menu(item); }

    // The entry of that item data chosen in the focused list by arrow keys.
    static void escolherNaLista(ComboBox& lista, int itemData)
    {
        ASSERT_EQ(foco(), lista.objectName());
        teclar(Qt::Key_Home);
        for (int i = 0; i < lista.ListCount() && lista.ItemData(lista.ListIndex()) != itemData; ++i)
            teclar(Qt::Key_Down);
        ASSERT_EQ(lista.ItemData(lista.ListIndex()), itemData);
    }
    // Tab until the field has the focus (no button pressed on the way).
    static bool tabPara(const QString& campo)
    {
        for (int i = 0; i < 60 && foco() != campo; ++i)
            teclar(Qt::Key_Tab);
        return foco() == campo;
    }
    // Escape until the field has the focus.
    static bool voltarPara(const QString& campo)
    {
        for (int i = 0; i < 60 && foco() != campo; ++i)
            teclar(Qt::Key_Escape);
        return foco() == campo;
    }
    // "Incluir", the type and the person typed, the operation chosen on the
    // tab "Geral", then the item editor's inclusion started from its button.
    void incluirAte(int tipo, const char* pessoa, int operacao)
    {
        menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
        escolherNaLista(*tela->controle<ComboBox>("Cd_TipoNF"), tipo);
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Pessoa")));
        digitar(QLatin1String(pessoa));
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Operacao")));
        escolherNaLista(*tela->controle<ComboBox>("Cd_Operacao"), operacao);
        ASSERT_TRUE(irPara(QStringLiteral("cmdIncluirItem")));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
    }
    // The product and quantity typed into the item, then the item concluded
    // from its button.
    void item(const char* produto, const char* quantidade)
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
        digitar(QLatin1String(produto));
        ASSERT_TRUE(irPara(QStringLiteral("Qt_Unidade")));
        digitar(QLatin1String(quantidade));
        ASSERT_TRUE(voltarPara(QStringLiteral("cmdConcluirItem")));
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    Variant daNota(const char* coluna, int32_t numero, int tipo = 1)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM NotaSaida WHERE Cd_TipoNF = %2 AND No_Nota = %3")
                       .arg(QLatin1String(coluna))
                       .arg(tipo)
                       .arg(numero));
    }
    void notaGuardada(int tipo, int32_t numero, const char* colunas = "", const char* valores = "")
    {
        executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, Cd_Operacao, "
                                "Dt_Emissao, Dt_Vencimento, Cd_SequencialNota, Vl_TotalLiquido%4) "
                                "VALUES (1, %1, %2, 8, 10, %3, %3, %2, 100%5)")
                     .arg(tipo)
                     .arg(numero)
                     .arg(DialetoSql::date(hoje))
                     .arg(QLatin1String(colunas), QLatin1String(valores)));
    }
    void itemGuardado(int tipo, int32_t numero, int noItem, const char* quantidade = "1", const char* preco = "100")
    {
        executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, "
                                "Cd_Produto, Qt_Unidade, Vl_UnitVenda, No_SitTributaria, Tx_BaseCalculo, Tx_Icms, "
                                "Cd_CfopItem) VALUES (1, %1, %2, %3, 10, %4, %5, '000', 100, 18, '5102')")
                     .arg(tipo)
                     .arg(numero)
                     .arg(noItem)
                     .arg(QLatin1String(quantidade), QLatin1String(preco)));
    }
    // The stored invoice searched by its key typed in the state given.
    void buscar(const char* comando, int tipo, int32_t numero)
    {
        menu(comando);
        escolherNaLista(*tela->controle<ComboBox>("Cd_TipoNF"), tipo);
        ASSERT_TRUE(irPara(QStringLiteral("No_Nota")));
        digitar(QString::number(numero));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    NotaSaida* tela = nullptr;
};

// Any of the four flags, of any value but 0, opens the screen; none
// refuses it once, logged, with no window and no further message.
TEST_F(NotaSaidaTest, DireitosPorFlag)
{
    struct Caso {
        const char* flag;
        int32_t valor;
        bool abre;
    };
    const Caso casos[] = {{"FlMNotaSaida_I", 1, true}, {"FlMNotaSaida_A", 2, true}, {"FlMNotaSaida_C", 1, true},
                          {"FlMNotaSaida_E", 2, true}, {"FlMNotaSaida_I", 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flag);
        direitos(Todos, 0);
        direitos({c.flag}, c.valor);
        if (!c.abre)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        ASSERT_EQ(abrir(), c.abre);
        EXPECT_EQ(caixas.pendentes(), 0u);
        if (c.abre)
            tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    const QByteArray log = teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                           + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                           + QStringLiteral("Varnelo.log"));
    EXPECT_EQ(log.count("Acesso negado"), 1);
}

// Idle: no tab can be chosen, the first is shown, the grid has its header
// and one empty row; the operation on "ESCOLHA ->".
TEST_F(NotaSaidaTest, TelaOciosa)
{
    ASSERT_TRUE(abrir());
    EXPECT_EQ(guias().currentIndex(), 0);
    EXPECT_FALSE(guias().isTabEnabled(0));
    EXPECT_FALSE(guias().isTabEnabled(1));
    EXPECT_EQ(grade().Rows(), 2);
    EXPECT_EQ(grade().TextMatrix(0, 2), QStringLiteral("Produto"));
    EXPECT_EQ(grade().TextMatrix(1, 1), QString());
    EXPECT_EQ(tela->quantidadeDeItens(), 0);
    EXPECT_EQ(tela->controle<ComboBox>("Cd_Operacao")->Text(), QStringLiteral("ESCOLHA ->"));
}

// A type the system numbers closes the number and the issue date while
// including, Enter passing them by; a type the user numbers leaves both open.
TEST_F(NotaSaidaTest, NumeracaoDoTipoNaInclusao)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
    EXPECT_TRUE(guias().isTabEnabled(1));
    EXPECT_FALSE(w("No_Nota").isEnabled());
    EXPECT_FALSE(w("Dt_Emissao").isEnabled());
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Dt_Vencimento"));

    ASSERT_TRUE(voltarPara(QStringLiteral("Cd_TipoNF")));
    escolherNaLista(*tela->controle<ComboBox>("Cd_TipoNF"), 3);
    EXPECT_TRUE(w("No_Nota").isEnabled());
    EXPECT_TRUE(w("Dt_Emissao").isEnabled());
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("No_Nota"));
}

// The item CFOP by the person's state and the operation, chosen when the
// product is typed.
TEST_F(NotaSaidaTest, CfopDoItem)
{
    struct Caso {
        const char* pessoa;
        int operacao;
        const char* produto;
        const char* cfop;
    };
    const Caso casos[] = {
        {"8", 81, "10", "5910"}, {"7", 81, "10", "6910"}, {"8", 93, "10", "5949"}, {"7", 93, "10", "6949"},
        {"8", 11, "10", "5102"}, {"7", 10, "10", "6102"}, {"8", 30, "10", "5202"}, {"7", 32, "10", "6202"},
        {"8", 91, "10", "5929"}, {"9", 10, "10", "6102"}, {"8", 10, "11", ""},     {"8", 81, "11", "5910"},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pessoa << " " << c.operacao << " " << c.produto);
        incluirAte(1, c.pessoa, c.operacao);
        digitar(QLatin1String(c.produto));
        EXPECT_EQ(naTela("Cd_CfopItem"), QLatin1String(c.cfop));
        menu("mnuEdicaoCancelar");
    }
}

// Operation 0 leaves the item's CFOP as it was.
TEST_F(NotaSaidaTest, OperacaoIndefinidaNaoMudaOCfop)
{
    ASSERT_TRUE(abrir());
    incluirAte(1, "8", 10);
    digitar(QStringLiteral("10"));
    ASSERT_EQ(naTela("Cd_CfopItem"), QStringLiteral("5102"));
    ASSERT_TRUE(voltarPara(QStringLiteral("Cd_TipoNF")));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Operacao")));
    EXPECT_TRUE(w("Cd_Operacao").isEnabled());
    escolherNaLista(*tela->controle<ComboBox>("Cd_Operacao"), 0);
    atalho(Qt::Key_I);
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    ASSERT_TRUE(tabPara(QStringLiteral("Cd_Produto")));
    teclar(Qt::Key_Backspace);
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("11"));
    EXPECT_EQ(naTela("Cd_CfopItem"), QStringLiteral("5102"));
}

// Quantity times unit price, rounded half to even; a zero emptied on entry.
TEST_F(NotaSaidaTest, TotalDoItem)
{
    struct Caso {
        const char* quantidade;
        const char* unitario;
        const char* total;
    };
    const Caso casos[] = {{"3", "0,375", "1,12"}, {"2", "0,125", "0,25"}, {"", "0,375", "0,00"}};
    ASSERT_TRUE(abrir());
    incluirAte(1, "8", 10);
    digitar(QStringLiteral("11"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        QTest::mouseClick(tela->controle<TextBox>("Vl_UnitVenda"), Qt::LeftButton);
        tela->controle<TextBox>("Vl_UnitVenda")->selectAll();
        digitar(QLatin1String(c.unitario));
        QTest::mouseClick(tela->controle<TextBox>("Qt_Unidade"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Qt_Unidade"));
        tela->controle<TextBox>("Qt_Unidade")->selectAll();
        teclar(Qt::Key_Delete);
        digitar(QLatin1String(c.quantidade));
        EXPECT_EQ(naTela("Vl_TotalItem"), QLatin1String(c.total));
    }
    // Leaving the quantity empty writes 0,0; entering it again empties it.
    tela->controle<TextBox>("Qt_Unidade")->selectAll();
    teclar(Qt::Key_Delete);
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("0,0"));
    ASSERT_TRUE(voltarPara(QStringLiteral("Qt_Unidade")));
    EXPECT_EQ(naTela("Qt_Unidade"), QString());
    digitar(QStringLiteral("2,5"));
    teclar(Qt::Key_Return);
    ASSERT_TRUE(voltarPara(QStringLiteral("Qt_Unidade")));
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("2,5"));
}

// The first item of a new invoice inserts the invoice, numbered by the
// system, and its item, leaves the header altering with its totals stored,
// and opens item 2; operation 81 moves no stock, 10 does.
TEST_F(NotaSaidaTest, PrimeiroItemDeUmaNotaNova)
{
    struct Caso {
        int operacao;
        int movimentos;
    };
    for (const Caso c : {Caso{81, 0}, Caso{10, 1}}) {
        SCOPED_TRACE(c.operacao);
        ASSERT_TRUE(abrir());
        incluirAte(1, "8", c.operacao);
        item("10", "2");
        const int32_t numero = naTela("No_Nota").toInt();
        ASSERT_GE(numero, 100);
        EXPECT_FALSE(w("No_Nota").isEnabled()) << "the system numbered it";
        EXPECT_EQ(andamento(), 2);
        EXPECT_EQ(andamentoDoItem(), 1);
        EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
        EXPECT_EQ(foco(), QStringLiteral("Cd_Produto"));
        EXPECT_EQ(grade().Rows(), 2);
        EXPECT_EQ(grade().TextMatrix(1, 2), QStringLiteral("OLEO"));
        EXPECT_EQ(grade().TextMatrix(1, 7), QStringLiteral("25,00"));
        EXPECT_EQ(daNota("Vl_TotalLiquido", numero).paraCurrency(), Currency::deInteiro(25));
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE No_Nota = %1").arg(numero)).paraLong(),
                  1);
        EXPECT_EQ(contar(QStringLiteral("Cardex"), QStringLiteral("Cd_Produto = 10")), c.movimentos);
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
        executar(QStringLiteral("DELETE FROM Cardex"));
    }
}

// Items 1, 2 and 5 listed propose item 4; deleting item 2 stores the
// totals without it.
TEST_F(NotaSaidaTest, ItensListadosEExclusao)
{
    notaGuardada(3, 40);
    for (int n : {1, 2, 5})
        itemGuardado(3, 40, n);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 40);
    ASSERT_EQ(grade().Rows(), 4);
    EXPECT_EQ(grade().TextMatrix(3, 1), QStringLiteral("5"));
    atalho(Qt::Key_I);
    ASSERT_EQ(foco(), QStringLiteral("cmdIncluirItem"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("4"));
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdCancelarItem")));
    teclar(Qt::Key_Return);
    EXPECT_EQ(andamentoDoItem(), 0);
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdExcluirItem")));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    digitar(QStringLiteral("2"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscaItem"));
    teclar(Qt::Key_Return);
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdConcluirItem")));
    teclar(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grade().Rows(), 3);
    EXPECT_EQ(daNota("Vl_TotalLiquido", 40, 3).paraCurrency(), Currency::deInteiro(200));
}

// A refused item rolls the new header back too; the buttons come back and
// the item state stays.
TEST_F(NotaSaidaTest, ItemRecusadoDesfazOCabecalho)
{
    ASSERT_TRUE(abrir());
    incluirAte(1, "8", 10);
    caixas.esperar(erro(QStringLiteral("Erro:\r01) Quantidade inválida.")), vbOK);
    item("10", "0");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_TRUE(w("cmdConcluirItem").isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
}

// The net total previewed from the typed freight, the stored one left in
// while the field is empty; a text that is not a number becomes 0,00.
TEST_F(NotaSaidaTest, PreviaDoTotal)
{
    notaGuardada(3, 41, ", Vl_Frete", ", 4");
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 41);
    ASSERT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("100,00"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Frete")));
    tela->controle<TextBox>("Vl_Frete")->selectAll();
    digitar(QStringLiteral("10,00"));
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("106,00"));
    tela->controle<TextBox>("Vl_Frete")->selectAll();
    teclar(Qt::Key_Delete);
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("100,00"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("Vl_Frete"), QStringLiteral("0,00"));
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("96,00"));
    ASSERT_TRUE(voltarPara(QStringLiteral("Vl_IPI")));
    tela->controle<TextBox>("Vl_IPI")->selectAll();
    digitar(QStringLiteral(","));
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("Vl_IPI"), QStringLiteral("0,00"));
}
