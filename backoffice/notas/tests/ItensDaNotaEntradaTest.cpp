#include "NotaEntradaNaTela.h"

#include "BOItemNotaEntrada.h"

#include "CaixaQueAnota.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"

namespace {

// Besides the invoices: CFOP codes within the list (1102, 2102, and 1556,
// 2556, 1949, 2949, which every new database holds) and one outside it (3102); nature 1 buying as 1102 / 2102 and
// carrying the ST, nature 2 buying as 3102 without it; products 1, 12 and
// 123 of natures 1, 2 and 1, the shop product 10 of none; company and
// supplier 30 in state 35, supplier 31 in state 41.
class ItensDaNotaEntradaTest : public NotaEntradaNaTela {
protected:
    void SetUp() override
    {
        NotaEntradaNaTela::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES (1102, 'COMPRA COMERC'), (2102, 'COMPRA COMERC FORA'), "
                 "(3102, 'COMPRA EXTERIOR')",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPCompraEstadual, "
                 "Cd_CFOPCompraInterestadual, Ic_DestacarIcmsST) VALUES (1, 'REVENDA', '1102', '2102', 1), "
                 "(2, 'IMPORTADO', '3102', '3102', 0)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba, Cd_Natureza) "
                 "VALUES (1, 1, 'UM', 1, 0, 1), (1, 12, 'DOZE', 1, 0, 2), (1, 123, 'CENTO E VINTE E TRES', 1, 0, 1)",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF) VALUES (35, 'SP'), (41, 'PR')",
                 "UPDATE EmpresaUsuaria SET Cd_UF = 35",
                 "UPDATE Fornecedor SET Cd_UF = 35 WHERE Cd_Fornecedor = 30",
                 "UPDATE Fornecedor SET Cd_UF = 41 WHERE Cd_Fornecedor = 31",
             })
            executar(QString::fromUtf8(sql));
        sistema.AbrirConexao(QStringLiteral("Teste"));
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Teste"));
        ASSERT_EQ(sistema.ObBOEmpresaUsuaria().ObVO().Cd_UF, 35);
    }

    // A new invoice 555 of the supplier typed, its operation chosen by keys
    // on page "Geral", and the items page brought forward.
    void novaNota(const char* fornecedor, int operacao)
    {
        novaNota555(fornecedor, Qt::Key_G, 0);
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Operacao")));
        for (int i = 0; i < operacao; ++i)
            teclar(Qt::Key_Down);
        teclar(Qt::Key_I, Qt::AltModifier);
        ASSERT_EQ(guias().currentIndex(), 2);
    }
    // The item typed field by field after the include button.
    void incluirItem(const char* produto, const char* cst, const char* quantidade, const char* unitario,
                     const char* total)
    {
        pressionar("cmdIncluirItem");
        ASSERT_EQ(foco(), QStringLiteral("Cd_ProdutoItem"));
        digitar(QLatin1String(produto));
        for (const auto& [campo, valor] : {std::pair{"No_SitTributaria", cst}, {"Qt_UnidadeItem", quantidade},
                                           {"Vl_UnitNota", unitario}, {"Vl_TotalItem", total}}) {
            ASSERT_TRUE(irPara(QLatin1String(campo)));
            digitar(QLatin1String(valor));
        }
        teclar(Qt::Key_Return);
    }
    QStringList linhaDaGrade(int linha) const { return NotaEntradaNaTela::linhaDaGrade("GridItens", linha); }
    int linhasDaGrade() const { return tela->controle<FlexGrid>("GridItens")->Rows(); }
    int32_t andamentoDoItem() const { return tela->ObcihGerenciamentoItem().No_Andamento(); }
    QString cfop() const { return QString::number(lista("Cd_CfopItem").ItemData(lista("Cd_CfopItem").ListIndex())); }
    int entradaDa555() { return ler(QStringLiteral("SELECT No_Entrada AS v FROM NotaEntrada WHERE No_Nota = 555")).paraLong(); }
};

// A new invoice: the grid's one empty row; the first item stores header
// (not concluded) and item, turns the invoice to alteration and proposes
// item 2 in an enabled number box.
TEST_F(ItensDaNotaEntradaTest, PrimeiroItemDeUmaNotaNova)
{
    abrirComTodos();
    EXPECT_EQ(linhasDaGrade(), 2);
    EXPECT_EQ(linhaDaGrade(1), QStringList(13, QString()));
    novaNota("30", 2);
    EXPECT_EQ(foco(), QStringLiteral("cmdIncluirItem"));
    incluirItem("10", "040", "10", "5", "50");
    EXPECT_EQ(texto("Nm_ProdutoItem"), QStringLiteral("OLEO 1L"));
    EXPECT_EQ(cfop(), QStringLiteral("1556"));
    EXPECT_EQ(tela->controle<QLabel>("AndamentoItem")->text(), QStringLiteral("Em Inclusão"));
    pressionar("cmdConcluirItem");
    EXPECT_TRUE(caixas.mostradas().empty());
    const int entrada = entradaDa555();
    ASSERT_GT(entrada, 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Ic_Concluido AS v FROM NotaEntrada WHERE No_Nota = 555")).paraLong(), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"),
                     QStringLiteral("No_Entrada = %1 AND No_Item = 1 AND Cd_ProdutoItem = 10 AND Cd_CfopItem = '1556'")
                         .arg(entrada)),
              1);
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(texto("No_Entrada"), QString::number(entrada));
    EXPECT_EQ(texto("No_Item"), QStringLiteral("2"));
    EXPECT_TRUE(tela->controle<QWidget>("No_Item")->isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("Cd_ProdutoItem"));
    EXPECT_EQ(texto("Nm_ProdutoItem"), QString());
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_EQ(linhasDaGrade(), 2);
    EXPECT_EQ(linhaDaGrade(1), (QStringList{"1", "OLEO 1L", "1556", "040", "10,0", "5,00", "50,00", "0,00", "0,0",
                                            "0,0", "0,0", "0,00", "0,00"}));
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-itens"));
}

// Another computer stores the same new invoice first: this screen's first
// item is refused as the search refuses a stored invoice, no database text
// shown, and the screen goes on to query that invoice; nothing typed here
// is stored.
TEST_F(ItensDaNotaEntradaTest, NotaNovaGuardadaAntesEmOutroComputador)
{
    abrirComTodos();
    novaNota("30", 2);
    incluirItem("10", "040", "10", "5", "50");
    banco.executarDeFora(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                     "Cd_TipoNF, Cd_Operacao, No_TipoEntrada, Dt_Emissao, Dt_Saida, Dt_Entrega, "
                                     "Vl_TotProd, Vl_Total) VALUES (1, 90, 555, 30, 1, 40, 10, %1, %1, %1, 80, 80)")
                          .arg(DialetoSql::date(entrega)));
    caixas.esperar(informacao("Já existe registro dessa nota fiscal no banco de dados, não é permitdo inclusão, o "
                              "sistema vai continuar com consulta."),
                   vbOK);
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 1);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 90")), 0);
    EXPECT_EQ(andamento(), 3);
    EXPECT_EQ(texto("No_Entrada"), QStringLiteral("90"));
    EXPECT_EQ(texto("Vl_Total"), QStringLiteral("80,00"));
    EXPECT_EQ(andamentoDoItem(), 0);
}

// The count of stored items, not the highest number, gives the next one:
// with item 2 deleted the proposed 3 exists, and its refusal takes back
// the header's save of the same conclusion.
TEST_F(ItensDaNotaEntradaTest, NumeroRepetidoDesfazOCabecalho)
{
    executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                            "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem) "
                            "VALUES (1, 71, 3, 10, '1556', '040', 1, 5, 5)"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    EXPECT_EQ(linhasDaGrade(), 3);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Seguro")));
    digitar(QStringLiteral("7"));
    teclar(Qt::Key_I, Qt::AltModifier);
    incluirItem("10", "040", "1", "5", "5");
    EXPECT_EQ(texto("No_Item"), QStringLiteral("3"));
    {
        // The database's own refusal text.
        teste::CaixaQueAnota recusa;
        pressionar("cmdConcluirItem");
        ASSERT_EQ(recusa.textos.size(), qsizetype(1));
        EXPECT_TRUE(recusa.textos[0].contains(QStringLiteral("ItemNotaEntrada"))) << recusa.textos[0].toStdString();
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Vl_Seguro, 0) AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraDouble(), 0.0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 71")), 2);
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_EQ(texto("Nm_ProdutoItem"), QStringLiteral("OLEO 1L")) << "the item stays as typed";
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
    EXPECT_TRUE(tela->controle<QWidget>("cmdCancelarItem")->isEnabled());
    pressionar("cmdCancelarItem");
    EXPECT_EQ(texto("Nm_ProdutoItem"), QString());
    pressionar("cmdIncluirItem");
    EXPECT_TRUE(tela->controle<QWidget>("No_Item")->isEnabled());
}

// Key by key the products 1, 12 and 123 are looked up, each suggesting
// its CFOP; a code outside the list leaves the selection.
TEST_F(ItensDaNotaEntradaTest, ProdutoPorTecla)
{
    abrirComTodos();
    novaNota("30", 1);
    pressionar("cmdIncluirItem");
    const struct {
        const char* tecla;
        const char* nome;
        const char* cfop;
    } casos[] = {{"1", "UM", "1102"}, {"2", "DOZE", "1102"}, {"3", "CENTO E VINTE E TRES", "1102"}};
    for (const auto& c : casos) {
        digitar(QLatin1String(c.tecla));
        EXPECT_EQ(texto("Nm_ProdutoItem"), QString::fromUtf8(c.nome)) << c.tecla;
        EXPECT_EQ(cfop(), QLatin1String(c.cfop)) << c.tecla;
    }
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The suggestion by operation, nature and states.
TEST_F(ItensDaNotaEntradaTest, SugestaoDoCfop)
{
    const struct {
        const char* fornecedor;
        int operacao;  // position in the list
        const char* produto;
        const char* cfop;
    } casos[] = {
        {"30", 5, "1", "1949"}, {"31", 5, "1", "2949"}, {"30", 2, "123", "1556"}, {"31", 2, "123", "2556"},
        {"30", 1, "1", "1102"}, {"31", 1, "1", "2102"}, {"", 1, "1", "2102"},     {"30", 3, "123", "1102"},
    };
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fornecedor << " " << c.operacao << " " << c.produto);
        novaNota(c.fornecedor, c.operacao);
        pressionar("cmdIncluirItem");
        digitar(QLatin1String(c.produto));
        EXPECT_EQ(cfop(), QLatin1String(c.cfop));
        janela->menu("mnuEdicaoCancelar");
    }
    novaNota("30", 1);
    pressionar("cmdIncluirItem");
    digitar(QStringLiteral("1"));
    ASSERT_EQ(cfop(), QStringLiteral("1102"));
    digitar(QStringLiteral("2"));
    EXPECT_EQ(cfop(), QStringLiteral("1102")) << "3102 is not in the list";
}

// The ST charged earlier: CST 10, 30 or 60 of a nature carrying it shows
// its own value in the item's value's place.
TEST_F(ItensDaNotaEntradaTest, StAnterior)
{
    const struct {
        const char* produto;
        const char* cst;
        bool anterior;
    } casos[] = {{"1", "060", true}, {"1", "10", true}, {"1", "030", true}, {"12", "060", false},
                 {"1", "160", false}, {"1", "040", false}};
    abrirComTodos();
    novaNota("30", 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.produto << " " << c.cst);
        pressionar("cmdIncluirItem");
        digitar(QLatin1String(c.produto));
        ASSERT_TRUE(irPara(QStringLiteral("No_SitTributaria")));
        digitar(QLatin1String(c.cst));
        EXPECT_EQ(tela->controle<QWidget>("Vl_BaseCalculoIcmsStAnterior")->isEnabled(), c.anterior);
        EXPECT_EQ(tela->controle<QWidget>("Vl_IcmsStAnterior")->isVisible(), c.anterior);
        EXPECT_EQ(tela->controle<QWidget>("Vl_IcmsSTItem")->isVisible(), !c.anterior);
        EXPECT_EQ(texto(c.anterior ? "Vl_IcmsSTItem" : "Vl_IcmsStAnterior"), QStringLiteral("0"));
        if (c.anterior) {
            EXPECT_EQ(tela->controle<QWidget>("Vl_IcmsStAnterior")->geometry(),
                      tela->controle<QWidget>("Vl_IcmsSTItem")->geometry());
            teste::fotografar(*tela, QStringLiteral("NotaEntrada-itens-st"));
        }
        pressionar("cmdCancelarItem");
        EXPECT_EQ(texto("No_SitTributaria"), QString());
        EXPECT_EQ(texto("Vl_IcmsStAnterior"), QString());
    }
    // The product changed after the CST switches nothing.
    pressionar("cmdIncluirItem");
    digitar(QStringLiteral("1"));
    ASSERT_TRUE(irPara(QStringLiteral("No_SitTributaria")));
    digitar(QStringLiteral("060"));
    ASSERT_TRUE(tela->controle<QWidget>("Vl_IcmsStAnterior")->isVisible());
    tela->controle<QWidget>("Cd_ProdutoItem")->setFocus();
    teclar(Qt::Key_End);
    digitar(QStringLiteral("2"));
    EXPECT_EQ(texto("Nm_ProdutoItem"), QStringLiteral("DOZE"));
    EXPECT_TRUE(tela->controle<QWidget>("Vl_IcmsStAnterior")->isVisible());
}

// The item's number boxes as left and as entered again.
TEST_F(ItensDaNotaEntradaTest, FormatosAoSair)
{
    const struct {
        const char* campo;
        const char* digitado;
        const char* mostrado;
    } casos[] = {{"Qt_UnidadeItem", "1234.5", "1.234,5"}, {"Vl_UnitNota", "12,5", "12,50"},
                 {"Vl_TotalItem", "-", "0,00"},           {"Vl_DescontoItem", "0,123", "0,123"},
                 {"Tx_DescontoItem", "2,3", "2,3"},       {"Tx_Icms", "18", "18,0"},
                 {"Vl_IPIItem", "1,5", "1,50"}};
    abrirComTodos();
    novaNota("30", 1);
    pressionar("cmdIncluirItem");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        ASSERT_TRUE(irPara(QLatin1String(c.campo))) << foco().toStdString();
        digitar(QLatin1String(c.digitado));
        teclar(Qt::Key_Return);
        EXPECT_EQ(texto(c.campo), QLatin1String(c.mostrado));
    }
    for (int i = 0; i < 5; ++i)
        teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("Vl_TotalItem"));
    EXPECT_EQ(texto("Vl_TotalItem"), QString()) << "0,00 is emptied on entry";
}

// A refused item: the validation's text in the box, the fields kept, the
// header not stored.
TEST_F(ItensDaNotaEntradaTest, ItemRecusado)
{
    abrirComTodos();
    novaNota("30", 2);
    incluirItem("10", "040", "10", "5", "49");
    caixas.esperar(erro(QStringLiteral("Erro:\r01) Valor total do item é inválido , valor total digitado: 49,00, "
                                       "calculado (Quantidade x Preço): 50,00.")),
                   vbOK);
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(texto("Vl_TotalItem"), QStringLiteral("49,00"));
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
}

// An item value too large for its column: one box at the item's
// conclusion naming the field, the header not stored.
TEST_F(ItensDaNotaEntradaTest, ValorQueNaoCabeRecusaUmaVezPeloCampo)
{
    const char* const Dezesseis = "1234567890123456";
    const struct {
        const char* quantidade;
        const char* unitario;
        const char* total;
        const char* legenda;
    } casos[] = {{Dezesseis, "5", "50", "Quantidade"},
                 {"10", Dezesseis, "50", "Valor Unitário"},
                 {"10", "5", Dezesseis, "Valor Total"}};
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda);
        novaNota("30", 2);
        incluirItem("10", "040", c.quantidade, c.unitario, c.total);
        const size_t antes = caixas.mostradas().size();
        caixas.esperar(erro(QStringLiteral("O valor de %1 é grande demais.").arg(QString::fromUtf8(c.legenda))), vbOK);
        pressionar("cmdConcluirItem");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(caixas.mostradas().size(), antes + 1);
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
        EXPECT_EQ(andamento(), 1);
        janela->menu("mnuEdicaoCancelar");
    }
}

// Searching and altering an item leaves the header's freight alone, and
// the item keeps its own share of it.
TEST_F(ItensDaNotaEntradaTest, FreteDoCabecalhoIntacto)
{
    executar(QStringLiteral("UPDATE NotaEntrada SET Vl_Frete = 30 WHERE No_Entrada = 71"));
    executar(QStringLiteral("UPDATE ItemNotaEntrada SET Vl_Frete = 4 WHERE No_Entrada = 71"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(texto("Vl_Frete"), QStringLiteral("30,00"));
    teclar(Qt::Key_I, Qt::AltModifier);
    pressionar("cmdAlterarItem");
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    digitar(QStringLiteral("1"));
    pressionar("cmdBuscaItem");
    EXPECT_EQ(foco(), QStringLiteral("Cd_ProdutoItem"));
    EXPECT_EQ(texto("Nm_ProdutoItem"), QStringLiteral("OLEO 1L"));
    EXPECT_EQ(texto("Vl_Frete"), QStringLiteral("30,00"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_UnidadeItem")));
    teclar(Qt::Key_End);
    for (int i = 0; i < 8; ++i)
        teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("5"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_TotalItem")));
    teclar(Qt::Key_End);
    for (int i = 0; i < 8; ++i)
        teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("25"));
    teclar(Qt::Key_Return);
    pressionar("cmdConcluirItem");
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_UnidadeItem AS v FROM ItemNotaEntrada WHERE No_Entrada = 71")).paraDouble(),
              5.0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Frete AS v FROM ItemNotaEntrada WHERE No_Entrada = 71")).paraDouble(), 4.0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Frete AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraDouble(), 30.0);
    EXPECT_EQ(texto("Vl_Frete"), QStringLiteral("30,00"));
}

// Deleting: an item of an invoice that moves no stock goes by its number;
// the only item gone, the grid shows one empty row and proposes 1.
TEST_F(ItensDaNotaEntradaTest, ExclusaoDoItem)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    teclar(Qt::Key_I, Qt::AltModifier);
    pressionar("cmdExcluirItem");
    EXPECT_EQ(tela->controle<QLabel>("AndamentoItem")->text(), QStringLiteral("Em Exclusão"));
    digitar(QStringLiteral("1"));
    pressionar("cmdConcluirItem");
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 71")), 0);
    EXPECT_EQ(linhaDaGrade(1), QStringList(13, QString()));
    EXPECT_EQ(texto("No_Item"), QStringLiteral("1"));
}

// An item of a purchase for resale moves stock: deleting it by its number
// alone is refused and nothing goes.
TEST_F(ItensDaNotaEntradaTest, ExclusaoDeItemQueMoveEstoque)
{
    executar(QStringLiteral("UPDATE NotaEntrada SET Cd_Operacao = 10 WHERE No_Entrada = 71"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    teclar(Qt::Key_I, Qt::AltModifier);
    pressionar("cmdExcluirItem");
    digitar(QStringLiteral("1"));
    caixas.esperar(erro(QStringLiteral("Erros:\r01) Produto não informado,\r02) Quantidade do item é inválida,\r03) "
                                       "Valor unitário inválido,\r04) Alíquota de ICMS inválida , , para situação "
                                       "tributária:000 é obrigatório informar a alíquota de ICMS.")),
                   vbOK);
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 71")), 1);
}

// A new invoice's first item killed after the header's insert, before the
// item's: neither is left.
TEST_F(ItensDaNotaEntradaTest, PrimeiroItemMortoNoMeio)
{
    const QString passo = QStringLiteral("primeiro item da nota de entrada");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirComTodos();
        novaNota("30", 2);
        incluirItem("10", "040", "10", "5", "50");
        pressionar("cmdConcluirItem");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, NotaEntrada::PontoCabecalhoGravado, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada")), 3);
    EXPECT_EQ(contar(QStringLiteral("Cardex")), 0);
}

// A purchase item killed after its stock-ledger entry, before its row:
// neither the entry, the row nor the new invoice's header is left.
TEST_F(ItensDaNotaEntradaTest, ItemDeCompraMortoDepoisDoLancamento)
{
    const QString passo = QStringLiteral("item de compra depois do lancamento");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirComTodos();
        novaNota("30", 1);
        incluirItem("10", "040", "10", "5", "50");
        pressionar("cmdConcluirItem");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, BOItemNotaEntrada::PontoLancamentoGravado, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada")), 3);
    EXPECT_EQ(contar(QStringLiteral("Cardex")), 0);
}

// The conclusion of an invoice of 30 items killed while its freight is
// apportioned over them: neither the mark nor any share is stored.
TEST_F(ItensDaNotaEntradaTest, ConclusaoMortaNoRateio)
{
    executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Entrada = 71"));
    for (int n = 1; n <= 30; ++n)
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem, Vl_Frete) "
                                "VALUES (1, 71, %1, 10, '1556', '040', 1, 5, 5, 0)")
                     .arg(n));
    // Delivered after the last closed day.
    executar(QStringLiteral("UPDATE NotaEntrada SET Vl_TotProd = 150, Vl_Frete = 30, Vl_Total = 180, No_TipoFrete = 1, "
                            "Cd_ForFrete = 31, Dt_Emissao = %1, Dt_Saida = %1, Dt_Entrega = %1 WHERE No_Entrada = 71")
                 .arg(DialetoSql::date(hoje)));
    const QString passo = QStringLiteral("conclusao da nota de entrada");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirComTodos();
        buscar("mnuEdicaoAlterar", "4567");
        janela->menu("mnuEdicaoConcluir");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "BONotaEntrada.Validar.depoisDoSegundoRateio", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Ic_Concluido, 0) AS v FROM NotaEntrada WHERE No_Entrada = 71"))
                  .paraLong(),
              0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 71 AND Vl_Frete = 0")), 30);
}

}  // namespace
