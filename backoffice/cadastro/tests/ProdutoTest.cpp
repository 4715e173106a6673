/*
 * Drives the product screen by menus and keys over a database filled by the fixture, then checks
 * the fields shown, the rows stored and the boxes raised. A test usually opens the screen, picks a
 * command, reads a product by its code, types over a field and concludes. Boxes and modal dialogs
 * are scripted before the action that raises them, and an empty queue afterwards shows that the
 * boxes came. A second fixture adds stock-card rows and transfers and reaches the reports through
 * the pop-up menu. Steps share one screen and database, so each starts from the state left before
 * it.
 */
#include "CadastroNoBanco.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"

#include "BOCardex.h"
#include "DialogMsgboxTTL.h"
#include "Documento.h"
#include "PopUpRelatorios.h"
#include "BOProduto.h"
#include "BuscaContaContabil.h"
#include "CaixaQueAnota.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "GatilhoNoSQLite.h"
#include "LinhasDoPatio.h"
#include "MaskEdBox.h"
#include "PeriodoPeloTeclado.h"
#include "Produto.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"
#include "VOCardex.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <string_view>

namespace {

// Builds a box with a single OK button, as the expected value for the scripted queue. The texts
// are UTF-8 literals, so they are decoded as such to keep their accents equal to the screen's.
Mensagem aviso(const char* texto, const char* titulo, IconeMsgBox icone = vbInformation)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, icone};
}

// Used twice: inside the question asked before saving and, when the answer is No, as the whole
// text of the error that follows. It is defined above the question because objects of one source
// file are initialised in order, and the question copies it.
const QString AvisoDoCodigoDeBarras =
    QStringLiteral("01) Por exigencia de legislação fiscal é obrigatório informar o código de barras, exceto nos casos "
                   "em que o produto não tenha essa informação");
// The second button is the default, which in a Yes/No box is No: a careless Enter does not save.
const Mensagem PerguntaDoCodigoDeBarras{QStringLiteral("Erro:\r") + AvisoDoCodigoDeBarras + QStringLiteral(".\r\rDeseja continuar?"),
                                        QStringLiteral("Confirmação"), vbYesNo, vbQuestion, vbDefaultButton2};

// The product screen of company 1 over its classification: group 1, NBM
// group 5, nature 2, the margin account 301 under group 3 (and 401 under
// group 4); product 7 "GASOLINA", a fuel taxed by substitution, stock 50
// at an average cost of 4 and an ICMS credit of 0,8, sold at 5.
class ProdutoTest : public CadastroNoBanco<Produto> {
protected:
    void SetUp() override
    {
        CadastroNoBanco::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be asked
        // for here before touching a database that may not be there.
        if (IsSkipped())
            return;
        direitos({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"});
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'COMBUSTIVEIS')"));
        executar(QStringLiteral("INSERT INTO GrupoNBM (Cd_GrupoNBM, Nm_GrupoNBM) VALUES (5, 'NBM CINCO')"));
        executar(QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza) VALUES (2, 'REVENDA')"));
        // Each string fills the last five columns: code, three levels and name. Account 301 has
        // first level 3 and account 401 first level 4, so the two groups can be told apart by
        // Cd_Nivel1; the summary accounts leave their lower levels Null.
        for (const char* conta : {"3, 3, Null, Null, 'RECEITAS'", "30, 3, 1, Null, 'VENDAS'",
                                  "301, 3, 1, 1, 'MARGEM'", "4, 4, Null, Null, 'DESPESAS'", "40, 4, 1, Null, 'GERAIS'",
                                  "401, 4, 1, 1, 'OUTRAS'"})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                                    "Cd_Nivel3, Nm_ContaContabil) VALUES (1, %1)")
                         .arg(QLatin1String(conta)));
        // Taxation 6, CST '060' and zero base and rate belong together: they are what the screen
        // itself sets for "COBRADO ANTERIORMENTE POR ST". The single arg() call fills the three %1
        // marks, since QString replaces every occurrence of the lowest-numbered mark. The bar code
        // is filled, so saving this product raises no question unless a test clears it.
        executar(QStringLiteral(
            "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, Cd_GrupoProduto, "
            "Cd_Natureza, Cd_ContaMargemContribuicao, No_SitTributaria, No_TribIcms, No_TribPis, No_TribCofins, "
            "Tx_BaseCalculo, Tx_Icms, Vl_Preco, Ic_Ativo, Cd_CodBarras, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio, "
            "Fl_VendBomba, Fl_Complemento, Ic_PermitidoVenderFracaoDeUnidade, No_CalculoValorTotal, No_TipoProducao) "
            "VALUES (1, 7, 'GASOLINA', 1, 'LT', 1, 2, 301, '060', 6, 0, 0, 0, 0, 5, %1, '7890001', 50, 4, 0.8, %1, 0, "
            "%1, 1, 2)")
                     .arg(DialetoSql::boolean(true)));
        empresaLida();
    }

    bool abrir() { return CadastroNoBanco::abrir(new Produto); }
    QString naTela(const char* campo) const
    {
        // The same name may belong to a masked box, a list or a plain text box, so the types are
        // tried in turn. The last look-up is not tested for null: the name must be that of a
        // control of one of the three kinds.
        if (auto* m = tela->controle<MaskEdBox>(campo))
            return m->Text();
        if (auto* l = tela->controle<ComboBox>(campo))
            return l->Text();
        return tela->controle<TextBox>(campo)->Text();
    }
    // Qt reports the effective state here: a field is also disabled when a container around it is.
    bool habilitado(const char* campo) const { return tela->controle<QWidget>(campo)->isEnabled(); }
    // Base, rate and CST as the ICMS taxation sets them: base and CST
    // always closed, the rate open only when taxed in full.
    void conferirTributacao(const char* base, bool aliquotaAberta, const char* aliquota, const char* cst) const
    {
        // The base and the CST must be closed in each case; only the rate and its caption follow
        // the flag. The texts are compared exactly, so "18,00" for a rate read from the row and
        // "0" for one set by the rule are different expectations.
        EXPECT_EQ(naTela("Tx_BaseCalculo"), QLatin1String(base));
        EXPECT_FALSE(habilitado("Tx_BaseCalculo"));
        EXPECT_FALSE(rotuloHabilitado("Tx_BaseCalculo"));
        EXPECT_EQ(naTela("Tx_Icms"), QLatin1String(aliquota));
        EXPECT_EQ(habilitado("Tx_Icms"), aliquotaAberta);
        EXPECT_EQ(rotuloHabilitado("Tx_Icms"), aliquotaAberta);
        EXPECT_EQ(naTela("No_SitTributaria"), QLatin1String(cst));
        EXPECT_FALSE(habilitado("No_SitTributaria"));
    }
    // The caption beside the field, switched with it.
    bool rotuloHabilitado(const char* campo) const
    {
        // The caption is found through its buddy, the field it is tied to, and not by name or
        // position. A field whose label has no buddy ends in the failure below, which lets the
        // test go on and returns false.
        for (QLabel* l : tela->findChildren<QLabel*>())
            if (l->buddy() == tela->controle<QWidget>(campo))
                return l->isEnabled();
        ADD_FAILURE() << "no caption for " << campo;
        return false;
    }
    Variant doProduto(const char* coluna, int32_t codigo = 7)
    {
        // The column goes into the SQL as text and the company is fixed at 1. The value comes from
        // the database and not from the screen, so it shows what was really stored.
        return ler(QStringLiteral("SELECT %1 AS v FROM Produto WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %2")
                       .arg(QLatin1String(coluna))
                       .arg(codigo));
    }
    // Escape, back in the tab order, until the field has the focus.
    static bool voltarPara(const QString& campo)
    {
        // The focus is checked before each key, so nothing is pressed when the field already has
        // it. The limit of 60 presses ends the loop when Escape never gets there, and the result
        // then is false.
        for (int i = 0; i < 60 && foco() != campo; ++i)
            teclar(Qt::Key_Escape);
        return foco() == campo;
    }
    void buscar(const char* comando, int32_t codigo = 7)
    {
        menu(comando);
        // The command must leave the focus in the code, because the number is typed into whatever
        // is focused. A failure here returns from this helper only: the test is marked failed, but
        // its caller goes on with the next line.
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
        lerPeloCodigo(QString::number(codigo));
    }
    // The focused text replaced by what is typed.
    static void sobrescrever(const QString& texto)
    {
        // End, then Shift+Home, selects the whole text wherever the cursor was, and Delete empties
        // it. The keys go to the focused field, so irPara or a similar step comes first. With an
        // empty text the field is simply left blank.
        teclar(Qt::Key_End);
        teclar(Qt::Key_Home, Qt::ShiftModifier);
        teclar(Qt::Key_Delete);
        if (!texto.isEmpty())
            digitar(texto);
    }
    // Nozzles "01" and "02" of product 7, "03" of product 8, none asking for a price.
    void bicos()
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 8, 'DIESEL', 6)"));
        const patio::Executar executarAqui = [this](const QString& sql) { executar(sql); };
        int32_t codigo = 0;
        for (const char* endereco : {"01", "02", "03"})
            patio::bomba(executarAqui, {.codigo = ++codigo, .endereco = endereco});
        // With no WHERE this gives the three nozzles to product 7 and clears their requests; the
        // next statement then moves "03" to product 8. In the opposite order "03" would come back
        // to product 7.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 7, Fl_AlterarPrecoAutomacao = %1")
                     .arg(DialetoSql::boolean(false)));
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 8 WHERE De_EnderecoLogicoBico = '03'"));
    }
    QString pedidosDePreco()
    {
        QStringList enderecos;
        db::Recordset rs;
        executar([&](db::Connection& c) {
            // Nozzles with a request pending are read in address order and joined by a blank, so a
            // test compares one string: "01 02" when both nozzles of product 7 are asked, an empty
            // one when none is.
            rs.Open(QStringLiteral("SELECT De_EnderecoLogicoBico FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0 "
                                   "ORDER BY De_EnderecoLogicoBico"),
                    &c, db::adOpenStatic, db::adLockReadOnly);
            for (; !rs.Eof(); rs.MoveNext())
                enderecos << rs.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString();
        });
        return enderecos.join(QLatin1Char(' '));
    }
    // A sale of the product committed by another computer through the stock ledger.
    void vendaEmOutroComputador(double quantidade)
    {
        // A second system object with its own connection to the same database plays the other
        // computer, so the screen under test is not told of the sale. It is declared before the
        // ledger object that receives its address, and therefore outlives it.
        BOSistema outra;
        banco.apontar(outra.ObVO());
        outra.ObVO().Cd_PessoaUsuaria = 1;
        BOCardex cardex;
        cardex.setObBOSistema(&outra);
        VOCardex& vo = cardex.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = 7;
        vo.No_Tipo = SaidaVendas;
        vo.Qt_Unidade = quantidade;
        vo.Vl_Unitario = 5;
        vo.Dt_Emissao = hoje;
        vo.setNm_Doc(QStringLiteral("CUPOM"));
        // The connection has to be open for the ledger to write and is closed before returning, so
        // the sale is already in the database when the caller reads it.
        outra.AbrirConexao(QStringLiteral("Outra"));
        cardex.Incluir(false);
        outra.FecharConexao(QStringLiteral("Outra"));
    }

};

// A new product typed field by field in tab order, every list chosen by
// arrow keys; then its price altered by Salvar and Concluir, queried and
// deleted (No, then Yes).
TEST_F(ProdutoTest, CicloDeEdicaoPelasTeclas)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    EXPECT_FALSE(habilitado("Cd_Produto")) << "the code is generated";
    ASSERT_EQ(foco(), QStringLiteral("Nm_Produto"));
    digitar(QStringLiteral("oleo 20w50"));
    // The fields in the order Return must visit them, each with its input. An empty entry leaves
    // the field as it is, one beginning with "v" means one Down key per letter, and anything else
    // is typed. So "vv" in Fl_VendBomba moves two places down the list and is stored as 0, while
    // "v" in Fl_Complemento moves one and is stored as 1.
    const std::pair<const char*, QString> passos[] = {
        {"Ic_Ativo", {}},           {"Cd_GrupoProduto", QStringLiteral("1")},
        {"Cd_GrupoNBM", QStringLiteral("5")}, {"Cd_Natureza", QStringLiteral("2")},
        {"Cd_ContaMargemContribuicao", QStringLiteral("301")},
        {"No_Tipo", QStringLiteral("v")},    {"No_TribPIS", QStringLiteral("v")},
        {"No_TribCofins", QStringLiteral("v")}, {"No_TribICMS", QStringLiteral("v")},
        {"Tx_Icms", QStringLiteral("17")},   {"Cd_Unidade", QStringLiteral("un")},
        {"No_TipoProducao", {}},          {"Cd_CodBarras", QStringLiteral("789100")},
        {"Fl_Complemento", QStringLiteral("v")}, {"Vl_Preco", QStringLiteral("12,5")},
        {"No_CalculoValorTotal", QStringLiteral("v")}, {"Ic_PermitidoVenderFracaoDeUnidade", QStringLiteral("vv")},
        {"Fl_VendBomba", QStringLiteral("vv")},
    };
    for (const auto& [campo, entrada] : passos) {
        SCOPED_TRACE(campo);
        teclar(Qt::Key_Return);
        // Stops at the first field out of order; going on would type the remaining entries into
        // the wrong fields.
        ASSERT_EQ(foco(), QLatin1String(campo));
        if (entrada.startsWith(QLatin1Char('v'))) {
            for (int i = 0; i < entrada.size(); ++i)
                teclar(Qt::Key_Down);
        } else if (!entrada.isEmpty()) {
            digitar(entrada);
        }
    }
    EXPECT_EQ(naTela("Nm_GrupoProduto"), QStringLiteral("COMBUSTIVEIS"));
    // Neither value was typed: both came with the choice of the ICMS taxation, one Down from
    // "SELECIONE ->".
    EXPECT_EQ(naTela("Tx_BaseCalculo"), QStringLiteral("100"));
    EXPECT_EQ(naTela("No_SitTributaria"), QStringLiteral("000"));
    caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), 0u);
    // The states seen in these tests are 0 for idle, 1 for an inclusion, 2 for an alteration and 3
    // for a query; 4 stands for a deletion.
    EXPECT_EQ(andamento(), 0);
    // The code is generated on saving, so the new row is found by its name, which was typed in
    // small letters and is stored in capitals. The rest of the test needs this code, hence the
    // assertion that it is not 0.
    const int32_t codigo =
        ler(QStringLiteral("SELECT Cd_Produto AS v FROM Produto WHERE Nm_Produto = 'OLEO 20W50'")).paraLong();
    ASSERT_NE(codigo, 0);
    EXPECT_EQ(doProduto("Cd_Unidade", codigo).paraString(), QStringLiteral("UN"));
    EXPECT_EQ(doProduto("No_SitTributaria", codigo).paraString(), QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(doProduto("Tx_Icms", codigo).paraDouble(), 17);
    EXPECT_DOUBLE_EQ(doProduto("Tx_BaseCalculo", codigo).paraDouble(), 100);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco", codigo).paraDouble(), 12.5);
    EXPECT_EQ(doProduto("Cd_GrupoNBM", codigo).paraLong(), 5);
    EXPECT_EQ(doProduto("No_Tipo", codigo).paraLong(), 1);
    EXPECT_EQ(doProduto("Fl_Complemento", codigo).paraLong(), 1);
    EXPECT_EQ(doProduto("Fl_VendBomba", codigo).paraLong(), 0);
    EXPECT_EQ(doProduto("No_CalculoValorTotal", codigo).paraLong(), 1);

    buscar("mnuEdicaoAlterar", codigo);
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("OLEO 20W50"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("13"));
    teclar(Qt::Key_Escape);
    // Counted just before the command, so the comparison sees only boxes raised by Salvar and not
    // the one of the inclusion above.
    const size_t mostradas = caixas.mostradas().size();
    menu("mnuEdicaoSalvar");
    EXPECT_EQ(caixas.mostradas().size(), mostradas) << "Salvar tells nothing";
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco", codigo).paraDouble(), 13);
    // Salvar stores the row but leaves the alteration open, so the second price is typed without
    // looking the product up again. Concluir ends it.
    EXPECT_EQ(andamento(), 2);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("13,25"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco", codigo).paraDouble(), 13.25);

    buscar("mnuEdicaoConsultar", codigo);
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("OLEO 20W50"));
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(andamento(), 0);

    buscar("mnuEdicaoExcluir", codigo);
    const Mensagem confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                            vbYesNo, vbQuestion, vbDefaultButton2};
    // No must leave both the row and the deletion pending: the next Concluir asks again with no
    // new look-up. The second time two boxes are scripted, the question and then the notice, in
    // the order they appear.
    caixas.esperar(confirma, vbNo);
    menu("mnuEdicaoConcluir");
    const QString doCodigo = QStringLiteral("Cd_Produto = %1").arg(codigo);
    EXPECT_EQ(contar(QStringLiteral("Produto"), doCodigo), 1);
    caixas.esperar(confirma, vbYes);
    caixas.esperar(aviso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("Produto"), doCodigo), 0);
}

// "?" in the code: closed without a choice nothing is read; a choice is
// read at once. An unknown code in states 2 to 4 is refused, idle.
TEST_F(ProdutoTest, BuscaECodigoDesconhecido)
{
    outraEmpresa(2, QStringLiteral("OUTRO POSTO"), true);
    // Product 70 belongs to company 2, while the screen works for company 1. If the search forgot
    // to filter by company, this name would appear in the list compared below.
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (2, 70, 'DO OUTRO')"));
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    QStringList listados;
    // The handler fills a local list by reference, so the dialog has to be answered before the
    // test leaves this scope. It reads the rows after running the search, starts at 1 to pass over
    // the heading row, and closes the dialog without choosing.
    modais.esperar(QStringLiteral("BuscaGenerica"), [&listados](QDialog& d) {
        auto& busca = static_cast<BuscaGenerica&>(d);
        busca.cmdPesquisar_Click();
        FlexGrid& grade = *busca.controle<FlexGrid>("Grid");
        for (int linha = 1; linha < grade.Rows(); ++linha)
            listados << grade.TextMatrix(linha, 2);
        busca.close();
    });
    digitar(QStringLiteral("?"));
    // Lets pending events run before the result is compared; the list is filled by the handler and
    // not by the key itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(listados, QStringList{QStringLiteral("GASOLINA")}) << "only the company's products";
    fecharABusca();
    EXPECT_EQ(naTela("Cd_Produto"), QString());
    EXPECT_EQ(naTela("Nm_Produto"), QString());
    // Closing the search leaves the alteration waiting for a code, which is why a product can be
    // chosen next without a new command.
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(escolherNaBusca(2, QStringLiteral("GASOLINA")), QStringLiteral("Busca por Produto"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("7"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    EXPECT_EQ(naTela("Nm_GrupoProduto"), QStringLiteral("COMBUSTIVEIS"));
    EXPECT_EQ(naTela("Nm_ContaContabil").isEmpty(), false);
    EXPECT_EQ(naTela("Vl_Preco"), QStringLiteral("5,000")) << "the price in its display format";
    for (const char* taxa : {"Tx_BaseCalculo", "Tx_Icms", "No_SitTributaria"})
        EXPECT_FALSE(habilitado(taxa)) << taxa << ": closed by substitution, as its choice closes it";
    EXPECT_EQ(foco(), QStringLiteral("Nm_Produto"));
    menu("mnuEdicaoCancelar");
    for (const char* comando : {"mnuEdicaoAlterar", "mnuEdicaoConsultar", "mnuEdicaoExcluir"}) {
        SCOPED_TRACE(comando);
        menu(comando);
        caixas.esperar(aviso("Registro não encontrado", "Registro inexistente", vbCritical), vbOK);
        lerPeloCodigo(QStringLiteral("99"));
        EXPECT_EQ(caixas.pendentes(), 0u);
        // An unknown code drops the screen back to idle, so the loop picks the next command with
        // no Cancelar between them.
        EXPECT_EQ(andamento(), 0);
    }
}

// The ICMS taxation chosen by arrow keys decides base, rate and CST;
// "SELECIONE ->" changes nothing.
TEST_F(ProdutoTest, RegraDoIcms)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    // The kind is set to product first, one Down from "SELECIONE ->", because a service would fix
    // and close the ICMS taxation.
    ASSERT_TRUE(irPara(QStringLiteral("No_Tipo")));
    teclar(Qt::Key_Down);
    ASSERT_TRUE(irPara(QStringLiteral("No_TribICMS")));
    struct Caso {
        Qt::Key tecla;
        const char* entrada;
        const char* base;
        bool aliquotaAberta;
        const char* aliquota;
        const char* cst;
    };
    // The cases are one walk along the list: each key starts from the choice the case before it
    // left, so they cannot be reordered. The first finds the rate blank and opens it. The closed
    // choices then write "0", and on the way back up "TRIBUTADO INTEGRALMENTE" reopens the rate
    // with that "0" still in it. "SELECIONE ->" keeps base 100, rate "0" and CST "000" from the
    // step before.
    const Caso casos[] = {
        {Qt::Key_Down, "TRIBUTADO INTEGRALMENTE", "100", true, "", "000"},
        {Qt::Key_Down, "COBRADO ANTERIORMENTE POR ST", "0", false, "0", "060"},
        {Qt::Key_Down, "ISENTA", "0", false, "0", "040"},
        {Qt::Key_Down, "NÃO TRIBUTADO", "0", false, "0", "041"},
        {Qt::Key_Up, "ISENTA", "0", false, "0", "040"},
        {Qt::Key_Up, "COBRADO ANTERIORMENTE POR ST", "0", false, "0", "060"},
        {Qt::Key_Up, "TRIBUTADO INTEGRALMENTE", "100", true, "0", "000"},
        {Qt::Key_Up, "SELECIONE ->", "100", true, "0", "000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        teclar(c.tecla);
        // Checked before the tax fields, so that a key landing on the wrong entry is reported as
        // such and not as a wrong rule.
        ASSERT_EQ(naTela("No_TribICMS"), QString::fromUtf8(c.entrada));
        conferirTributacao(c.base, c.aliquotaAberta, c.aliquota, c.cst);
    }
}

// A record read runs the rules in the form's order, then opens the lists:
// a service keeps base, rate and CST closed at its fixed taxes; a product
// shows them as choosing its taxation does (closed by substitution, the
// rate open when taxed in full), whichever rule the read ran last.
TEST_F(ProdutoTest, RegrasNoRegistroLido)
{
    // Product 9 is a service (No_Tipo 2) and product 10 a product taxed in full at 18. With
    // product 7, taxed by substitution, they cover the three ways a record read can leave the
    // rate.
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, No_TribIcms, "
                            "No_SitTributaria, Tx_BaseCalculo, Tx_Icms) VALUES (1, 9, 'LAVAGEM', 2, 8, '041', 0, 0)"));
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, No_TribIcms, "
                            "No_SitTributaria, Tx_BaseCalculo, Tx_Icms) VALUES (1, 10, 'FILTRO', 1, 0, '000', 100, 18)"));
    ASSERT_TRUE(abrir());
    struct Caso {
        int32_t codigo;
        const char* base;
        bool aliquotaAberta;
        const char* aliquota;
        const char* cst;
    };
    // The three are read one after the other on the same screen, so a state left by one would show
    // in the next: product 10 must open the rate that 9 and 7 left closed.
    for (const Caso& c : {Caso{9, "0", false, "0", "041"}, Caso{7, "0", false, "0", "060"}, Caso{10, "100", true, "18,00", "000"}}) {
        SCOPED_TRACE(c.codigo);
        buscar("mnuEdicaoAlterar", c.codigo);
        conferirTributacao(c.base, c.aliquotaAberta, c.aliquota, c.cst);
        // The lists are open after a read even for the service, unlike the choice of "SERVIÇO" by
        // keys, which closes them.
        for (const char* lista : {"No_TribPIS", "No_TribCofins", "No_TribICMS", "Fl_VendBomba", "No_Tipo"})
            EXPECT_TRUE(habilitado(lista)) << lista;
        menu("mnuEdicaoCancelar");
    }
}

// "SERVIÇO" fixes and closes the seven tax fields; "PRODUTO" opens the
// lists again with their values kept, base, rate and CST following the
// taxation kept ("NÃO TRIBUTADO": closed).
TEST_F(ProdutoTest, ServicoDepoisProduto)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("No_Tipo")));
    // Two Down keys pass "PRODUTO" and stop at "SERVIÇO"; the single Up further on goes back to
    // "PRODUTO".
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Down);
    ASSERT_EQ(naTela("No_Tipo"), QStringLiteral("SERVIÇO"));
    const std::pair<const char*, const char*> fixos[] = {
        {"No_TribPIS", "TRIBUTADO INTEGRALMENTE"}, {"No_TribCofins", "TRIBUTADO INTEGRALMENTE"},
        {"No_TribICMS", "NÃO TRIBUTADO"},          {"Tx_BaseCalculo", "0"},
        {"Tx_Icms", "0"},                          {"No_SitTributaria", "041"},
        {"Fl_VendBomba", "NÃO"}};
    for (const auto& [campo, valor] : fixos) {
        EXPECT_EQ(naTela(campo), QString::fromUtf8(valor)) << campo;
        EXPECT_FALSE(habilitado(campo)) << campo;
        EXPECT_FALSE(rotuloHabilitado(campo)) << campo;
    }
    teclar(Qt::Key_Up);
    ASSERT_EQ(naTela("No_Tipo"), QStringLiteral("PRODUTO"));
    for (const auto& [campo, valor] : fixos) {
        // Tells the fields ruled by the ICMS taxation from the lists. Tx_Icms and No_SitTributaria
        // stay closed, since the taxation kept is "NÃO TRIBUTADO", while No_TribPIS opens again.
        // The names are wrapped in string_view because comparing two const char* would compare
        // addresses.
        const bool pelaTributacao = std::string_view(campo).substr(0, 3) == "Tx_" || std::string_view(campo) == "No_SitTributaria";
        EXPECT_EQ(naTela(campo), QString::fromUtf8(valor)) << campo;
        EXPECT_EQ(habilitado(campo), !pelaTributacao) << campo;
        EXPECT_EQ(rotuloHabilitado(campo), !pelaTributacao) << campo;
    }
}

// The margins follow the price typed over the average cost of 4; a price
// too large to compute with shows none, without a word.
TEST_F(ProdutoTest, Margens)
{
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(naTela("Vl_Preco"), QStringLiteral("5,000")) << "the price shown with three decimals";
    EXPECT_EQ(naTela("Tx_MargemCusto"), QStringLiteral("25,00"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    // Price, margin over cost and margin over price, for a cost of 4. At 5 the gain of 1 is 25% of
    // 4 and 20% of 5; at 6 the gain of 2 is 50% of 4 and 33,333% of 6; at 4 both are zero. An
    // empty or zero price shows blanks and not 0,00.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"5", "25,00", "20,00"}, {"6", "50,00", "33,333"}, {"", "", ""}, {"0", "", ""},
        {"4", "0,00", "0,00"}, {"1234567890123456", "", ""}};
    for (const auto& [preco, custo, venda] : casos) {
        SCOPED_TRACE(preco);
        sobrescrever(QLatin1String(preco));
        EXPECT_EQ(naTela("Tx_MargemCusto"), QLatin1String(custo));
        EXPECT_EQ(naTela("Tx_MargemVenda"), QLatin1String(venda));
    }
    // Typing alone raised no box, not even for the sixteen-digit price. That price is still in the
    // field, so the Concluir below is what refuses it, and the count of 1 afterwards means a
    // single box.
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    caixas.esperar(erro(QString::fromUtf8("O valor de Preço Venda é grande demais.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco").paraDouble(), 5);
    // Changed behind the open screen, so the alteration is cancelled and the product read again.
    // With a cost of 0 there is nothing to divide by and the margin stays blank.
    executar(QStringLiteral("UPDATE Produto SET Vl_CustoMedio = 0"));
    menu("mnuEdicaoCancelar");
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(naTela("Tx_MargemCusto"), QString()) << "no average cost";
}

// A price the engines would not both keep as typed: "Concluir" names the
// field, stores nothing and leaves the alteration open; the box's three
// places round the second to the bound itself. The largest price below it
// is then stored as typed.
TEST_F(ProdutoTest, PrecoQueOsBancosNaoGuardamComoDigitadoNomeiaOCampo)
{
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    // The first is the bound itself, 100 thousand million. The second is below it as typed, but
    // three places turn 99999999999,9996 into 100000000000,000. The third is far above and carries
    // its own decimals.
    for (const char* recusado : {"100000000000", "99999999999,9996", "100000000000000,00"}) {
        SCOPED_TRACE(recusado);
        ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
        sobrescrever(QLatin1String(recusado));
        caixas.esperar(erro(QString::fromUtf8("O valor de Preço Venda é grande demais.")), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        // The refusal leaves the alteration open, so the loop types the next price without reading
        // the product again.
        EXPECT_EQ(andamento(), 2);
        EXPECT_EQ(doProduto("Vl_Preco").paraCurrency(), Currency::deInteiro(5));
    }
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("99999999999,999"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 0);
    // Currency counts in ten-thousandths: 99999999999,999 times 10000 is 999999999999990.
    // Comparing whole units shows a lost last digit that a comparison of doubles could hide.
    EXPECT_EQ(doProduto("Vl_Preco").paraCurrency().unidades(), 999'999'999'999'990);
}

// An amount the station worked out, shown where no one types: an average
// cost past the bound of a typed amount does not stop the alteration.
TEST_F(ProdutoTest, CustoCalculadoAlemDoDigitavelNaoImpedeAAlteracao)
{
    // The cost is above the 100 thousand million at which a typed price is refused, yet it is not
    // an input of this screen. Saving another field must neither refuse nor change it.
    executar(QStringLiteral("UPDATE Produto SET Vl_CustoMedio = 150000000000.25 WHERE Cd_Produto = 7"));
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("6"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(doProduto("Vl_Preco").paraCurrency(), Currency::deInteiro(6));
    // In ten-thousandths, 150000000000,25 is 1500000000002500: the cost is still the one set
    // above, to the last place.
    EXPECT_EQ(doProduto("Vl_CustoMedio").paraCurrency().unidades(), 1'500'000'000'002'500);
}

// The product's refusals listed by the main window; the screen keeps its
// state and what was typed, and nothing is stored.
TEST_F(ProdutoTest, RecusaMantemEstadoECampos)
{
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Nm_Produto")));
    sobrescrever(QStringLiteral("GASOLINA NOVA"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Unidade")));
    // The empty unit is what gets refused. The new name typed before it is valid, and serves to
    // show below that a refusal keeps it on the screen and out of the table.
    sobrescrever(QString());
    {
        // Notes the texts of the boxes instead of matching a scripted one, so a part of the
        // message is enough. The search begins at the closing bracket, leaving out the number
        // before it.
        teste::CaixaQueAnota anotadas;
        menu("mnuEdicaoConcluir");
        ASSERT_EQ(anotadas.textos.size(), 1);
        EXPECT_TRUE(anotadas.textos.front().contains(QStringLiteral(") É obrigatório informar o código da unidade")))
            << anotadas.textos.front().toStdString();
    }
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA NOVA"));
    EXPECT_EQ(naTela("Cd_Unidade"), QString());
    EXPECT_EQ(doProduto("Nm_Produto").paraString(), QStringLiteral("GASOLINA"));
    EXPECT_EQ(doProduto("Cd_Unidade").paraString(), QStringLiteral("LT"));
}

// A price shown with its thousands and three decimals is stored back as
// it was when only the name changes.
TEST_F(ProdutoTest, PrecoMostradoVoltaComoEra)
{
    // In the display the dot separates thousands and the comma decimals. Read the wrong way round,
    // "1.234,500" would not come back as 1234.5, although nobody touched the field.
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 1234.5"));
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(naTela("Vl_Preco"), QStringLiteral("1.234,500"));
    ASSERT_TRUE(irPara(QStringLiteral("Nm_Produto")));
    sobrescrever(QStringLiteral("GASOLINA ADITIVADA"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco").paraDouble(), 1234.5);
    EXPECT_EQ(doProduto("Nm_Produto").paraString(), QStringLiteral("GASOLINA ADITIVADA"));
}

// Each classification code shows its record's name as typed; an unknown
// code or letters show none; "?" in the account opens the tree of group 3
// and takes the account chosen.
TEST_F(ProdutoTest, Classificacoes)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    // Code field, name field, text typed and name expected. The unknown code comes right after a
    // good one, so the name left by the first must be wiped and not merely left unfilled.
    const std::tuple<const char*, const char*, const char*, const char*> casos[] = {
        {"Cd_GrupoProduto", "Nm_GrupoProduto", "1", "COMBUSTIVEIS"},
        {"Cd_GrupoProduto", "Nm_GrupoProduto", "9", ""},
        {"Cd_GrupoProduto", "Nm_GrupoProduto", "x", ""},
        {"Cd_GrupoNBM", "Nm_GrupoNBM", "5", "NBM CINCO"},
        {"Cd_GrupoNBM", "Nm_GrupoNBM", "6", ""},
        {"Cd_Natureza", "Nm_Natureza", "2", "REVENDA"},
        {"Cd_Natureza", "Nm_Natureza", "3", ""},
    };
    for (const auto& [codigo, nome, digitado, esperado] : casos) {
        SCOPED_TRACE(digitado);
        ASSERT_TRUE(irPara(QLatin1String(codigo)));
        sobrescrever(QLatin1String(digitado));
        EXPECT_EQ(naTela(nome), QLatin1String(esperado)) << codigo;
    }
    // The last text typed in the group was "x", and the later cases did not touch that field, so
    // the object still holds what the letters were read as.
    EXPECT_EQ(tela->ObBOProduto().ObVO().Cd_GrupoProduto(), 0) << "letters count as 0";
    // The focus is at Cd_Natureza, further on in the tab order, so the field is reached backwards
    // with Escape.
    ASSERT_TRUE(voltarPara(QStringLiteral("Cd_GrupoProduto")));
    EXPECT_EQ(escolherNaBusca(2, QStringLiteral("COMBUSTIVEIS")), QStringLiteral("Busca por Grupo de Mercadoria"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_GrupoProduto"), QStringLiteral("1"));
    EXPECT_EQ(naTela("Nm_GrupoProduto"), QStringLiteral("COMBUSTIVEIS"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_GrupoNBM")) << "the choice moves on";
    ASSERT_TRUE(irPara(QStringLiteral("Cd_ContaMargemContribuicao")));
    sobrescrever(QStringLiteral("301"));
    EXPECT_FALSE(naTela("Nm_ContaContabil").isEmpty());
    // Starts at a value no group has, so a dialog that never opened fails the comparison with 3
    // below.
    int grupo = -1;
    modais.esperar(QStringLiteral("BuscaContaContabil"), [&grupo](QDialog& d) {
        auto& busca = static_cast<BuscaContaContabil&>(d);
        // The group the tree is limited to is set by the screen before the dialog runs. The answer
        // goes back the same way: the account is put in its field before accept() ends the dialog.
        grupo = busca.Cd_Nivel1Mostrar;
        busca.Cd_ContaContabil = 301;
        d.accept();
    });
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(grupo, 3);
    EXPECT_EQ(naTela("Cd_ContaMargemContribuicao"), QStringLiteral("301"));
    // Choosing an account also moves on to the next field, as choosing a product group did.
    EXPECT_EQ(foco(), QStringLiteral("No_Tipo"));
}

// In the query state only the code takes keys: the code typed is read,
// a key in another field changes nothing.
TEST_F(ProdutoTest, ConsultaSoPeloCodigo)
{
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoConsultar");
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("7"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    for (const char* lista : {"Ic_Ativo", "No_Tipo", "No_TribICMS", "Vl_Preco", "Fl_VendBomba"})
        EXPECT_FALSE(habilitado(lista)) << lista;
    ASSERT_TRUE(irPara(QStringLiteral("Nm_Produto")));
    // One box is scripted for the three keys that follow: a letter, Home and Delete. The name must
    // be whole after them, so the Delete too has to be refused.
    caixas.esperar(aviso("Digitação permitida somente em procedimentos de inclusão ou alteração.",
                         "Digitação não permitida", vbCritical),
                   vbOK);
    digitar(QStringLiteral("x"));
    teclar(Qt::Key_Home);
    teclar(Qt::Key_Delete);
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoAlterar");
    // The lists closed by the query have to open again in an alteration on the same screen, so the
    // closing is undone and not left behind.
    EXPECT_TRUE(habilitado("No_Tipo"));
}

// The stock box: the first search runs no stock-card check; ticking the
// box (Alt+E) checks the card from the last closed day, reads the product
// again and shows its stock.
TEST_F(ProdutoTest, EstoqueMostradoConfereOCardex)
{
    // The values are SQL fragments, which is why the text carries its own quotes and the date
    // comes from the dialect. The row is a sale (20) of 2 units.
    inserir("Cardex", {{"Cd_PessoaUsuaria", "1"}, {"Cd_LancamentoCardex", "1"}, {"Cd_Produto", "7"},
                       {"Dt_Emissao", DialetoSql::date(Data::civil(QDate(2024, 3, 4)))}, {"No_Tipo", "20"},
                       {"Qt_Unidade", "2"}, {"Vl_Unitario", "5"}, {"Qt_Estoque", "10"}, {"Vl_CustoMedio", "4"},
                       {"Vl_CredIcmsMedio", "0.8"}, {"Nm_Doc", "'CUPOM'"}});
    // The opening stock of 60 differs from the 50 stored in the product, so the two ways of
    // reading the stock can be told apart: 50 means the card was not checked, 58 that it was.
    executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 60, Vl_CustoMedioInicial = 4, Vl_CredIcmsMedioInicial = 0.8"));
    empresaLida();
    ASSERT_TRUE(abrir());
    EXPECT_FALSE(tela->controle<QWidget>("Frame1")->isVisible());
    buscar("mnuEdicaoConsultar");
    EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque").paraDouble(), 50) << "no check on the first search";
    atalho(Qt::Key_E);
    EXPECT_EQ(tela->controle<CheckBox>("Ic_MostrarEstoque")->Value(), 1);
    EXPECT_TRUE(tela->controle<QWidget>("Frame1")->isVisible());
    // The opening 60 less the sale of 2 gives 58. The figure comes from the opening stock and the
    // quantity sold, not from the 10 written in the card row nor from the former 50.
    EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque").paraDouble(), 58) << "the card checked";
    EXPECT_EQ(naTela("Qt_Estoque"), QStringLiteral("58"));
    atalho(Qt::Key_E);
    EXPECT_FALSE(tela->controle<QWidget>("Frame1")->isVisible());
}

// The bar-code warning before saving a product: Yes saves, No stores
// nothing and shows the entry; services, an unchosen type, queries and
// deletions never warned.
TEST_F(ProdutoTest, AvisoDoCodigoDeBarras)
{
    ASSERT_TRUE(abrir());
    struct Caso {
        const char* nome;
        const char* codigoDeBarras;
        RespostaMsgBox resposta;  // 0: no question
        bool grava;
    };
    // Blanks alone count as no bar code, so the second case is asked like the first. The third has
    // one and needs no question. Each case starts from the row the one before it stored.
    const Caso casos[] = {
        {"VAZIO SIM", "", vbYes, true},
        {"BRANCOS NAO", "   ", vbNo, false},
        {"COM CODIGO", "123", RespostaMsgBox(0), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        buscar("mnuEdicaoAlterar");
        ASSERT_TRUE(irPara(QStringLiteral("Nm_Produto")));
        sobrescrever(QLatin1String(c.nome));
        ASSERT_TRUE(irPara(QStringLiteral("Cd_CodBarras")));
        sobrescrever(QLatin1String(c.codigoDeBarras));
        if (c.resposta)
            caixas.esperar(PerguntaDoCodigoDeBarras, c.resposta);
        // After No a second box tells the reason as an error, in place of the notice of success.
        // The boxes are scripted in the order they must come.
        if (c.resposta == vbNo)
            caixas.esperar(erro(AvisoDoCodigoDeBarras), vbOK);
        else
            caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        // The name typed is unique to the case, so finding it in the row means that this very save
        // went through.
        EXPECT_EQ(doProduto("Nm_Produto").paraString() == QLatin1String(c.nome), c.grava);
        EXPECT_EQ(andamento(), c.grava ? 0 : 2);
        if (!c.grava) {
            EXPECT_EQ(naTela("Nm_Produto"), QLatin1String(c.nome));
            // A refused save keeps the alteration open, and the next case has to begin from idle.
            menu("mnuEdicaoCancelar");
        }
    }
    // A service with no bar code is saved without a question.
    executar(QStringLiteral("UPDATE Produto SET Cd_CodBarras = Null, No_Tipo = 2, No_TribIcms = 8, "
                            "No_SitTributaria = '041', Fl_VendBomba = 0"));
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Nm_Produto")));
    sobrescrever(QStringLiteral("LAVAGEM"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doProduto("Nm_Produto").paraString(), QStringLiteral("LAVAGEM"));
    // Back to a product, now with no bar code: the kind that would be asked about on an
    // alteration. Concluding a query must still raise no question.
    executar(QStringLiteral("UPDATE Produto SET No_Tipo = 1"));
    buscar("mnuEdicaoConsultar");
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 0);
    int32_t exclusao = 4;
    EXPECT_TRUE(tela->ValidacaoNaoRestritiva(exclusao)) << "a deletion is never warned";
}

// An inclusion with an unchosen type is not warned; a refused warning
// reaches the dispatcher with the screen's steps in its source.
TEST_F(ProdutoTest, AvisoRecusadoNaFonte)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    int32_t inclusao = 1;
    // The bar code is blank here too; what spares the question is that no kind has been chosen
    // yet. One Down further on the kind is product, and the same blank is asked about.
    EXPECT_TRUE(tela->ValidacaoNaoRestritiva(inclusao)) << "type still SELECIONE ->";
    ASSERT_TRUE(irPara(QStringLiteral("No_Tipo")));
    teclar(Qt::Key_Down);
    caixas.esperar(PerguntaDoCodigoDeBarras, vbNo);
    // Concluir is called directly and not through the menu, so the error reaches the test as
    // thrown instead of ending in a box. That is why only the question is scripted above.
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80042D72));
    EXPECT_EQ(e.descricao(), AvisoDoCodigoDeBarras);
    // The source grows as the error climbs: the check that raised it comes first and Concluir
    // last. The separators, with their trailing commas and blanks, are part of the text compared.
    EXPECT_EQ(e.fonte(), QStringLiteral("Produto.ValidacaoNaoRestritiva -> Produto.ValidacaoNaoRestritiva,  -> Produto.Concluir, "));
    EXPECT_EQ(andamento(), 1);
}

// A sale committed by another computer after the screen read the product:
// altering the price by keys keeps the ledger's stock, average cost and
// ICMS credit; a price changed meanwhile is refused.
TEST_F(ProdutoTest, EstoqueDoCardexMantidoNaAlteracao)
{
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(naTela("Qt_Estoque"), QStringLiteral("50"));
    vendaEmOutroComputador(2);
    // The sale has to be in the row before the price is changed: 50 less 2. The screen was read
    // earlier and still holds 50.
    ASSERT_DOUBLE_EQ(doProduto("Qt_Estoque").paraDouble(), 48);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("5,49"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), 0u);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco").paraDouble(), 5.49);
    // Had the alteration written back everything the screen read, the stock would be 50 again and
    // the sale lost. It must be 48, with cost and credit untouched.
    EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque").paraDouble(), 48);
    EXPECT_DOUBLE_EQ(doProduto("Vl_CustoMedio").paraDouble(), 4);
    EXPECT_NEAR(doProduto("Vl_CredIcmsMedio").paraDouble(), 0.8, 1e-6);

    buscar("mnuEdicaoAlterar");
    // This time the other computer changes the very field being typed: the screen read 5,49, the
    // row now has 5.6. The save is refused and 5.6 stays, not 5.7.
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 5.6"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("5,7"));
    caixas.esperar(erro(QStringLiteral(
                       "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.")),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco").paraDouble(), 5.6);
}

// A new price concluded by keys asks the product's nozzles, and no other
// product's, for it; a failure after the product's row is written leaves
// neither the price nor a request (one transaction).
TEST_F(ProdutoTest, PrecoAlteradoPedidoAosBicosDoProduto)
{
    bicos();
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("5,5"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), 0u);
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco").paraDouble(), 5.5);
    EXPECT_EQ(pedidosDePreco(), QStringLiteral("01 02"));

    // The requests of the first save are cleared, so one left by the failed save could be seen. It
    // must be done before the trigger below exists, because the trigger refuses updates of this
    // table, this one included.
    executar(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = %1").arg(DialetoSql::boolean(false)));
    teste::criarRecusa(banco, [this](const QString& sql) { executar(sql); }, QStringLiteral("BEFORE UPDATE ON Bomba"));
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    sobrescrever(QStringLiteral("5,9"));
    teste::CaixaQueAnota anotadas;
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(anotadas.textos.size(), 1) << "the database's refusal shown once";
    // The first price, 5.5, has to be in the row still: the product is written before the nozzles,
    // so only undoing both together brings it back from 5.9.
    EXPECT_DOUBLE_EQ(doProduto("Vl_Preco").paraDouble(), 5.5);
    EXPECT_EQ(pedidosDePreco(), QString());
    EXPECT_EQ(andamento(), 2);
}

// The price selected whole by Ctrl+A, with no warning, and typed over with
// more decimals than its box shows: leaving the box shows it with three,
// and the conclusion stores that price, which a new look-up shows and the
// product's nozzles are asked for. Concluded with the focus still in the
// box, the price stored is the one the box will show too; a price that
// shows as the stored one stores it unchanged (the nozzles are asked on
// every save, as always).
TEST_F(ProdutoTest, PrecoGuardadoComoMostrado)
{
    bicos();
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
    auto& preco = *tela->controle<MaskEdBox>("Vl_Preco");
    teclar(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(preco.selectedText(), QStringLiteral("5,000"));
    teste::fotografar(*tela, QStringLiteral("ProdutoPrecoSelecionado"));
    digitar(QStringLiteral("6,1991234567890123456"));
    EXPECT_EQ(naTela("Vl_Preco"), QStringLiteral("6,1991234567890123456")) << "typed over the old price";
    EXPECT_EQ(caixas.mostradas().size(), 0u) << "no warning";
    teste::fotografar(*tela, QStringLiteral("ProdutoPrecoDigitado"));
    // Leaving the box is what rounds the text: until then it shows the digits as typed, afterwards
    // 6,199.
    teclar(Qt::Key_Tab);
    EXPECT_EQ(naTela("Vl_Preco"), QStringLiteral("6,199"));
    teste::fotografar(*tela, QStringLiteral("ProdutoPrecoDeixado"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), 0u);
    // Currency keeps four places, so a price taken straight from the digits typed would be 6.1991.
    // Equality with 6.199 shows that the rounding to three places came before the storing.
    EXPECT_EQ(doProduto("Vl_Preco").paraCurrency(), Currency::deDouble(6.199));
    EXPECT_EQ(pedidosDePreco(), QStringLiteral("01 02"));
    buscar("mnuEdicaoConsultar");
    EXPECT_EQ(naTela("Vl_Preco"), QStringLiteral("6,199"));
    menu("mnuEdicaoCancelar");

    // Here the box is never left before the conclusion. 7,12349 falls to 7,123 and 7,1235 rises to
    // 7,124, the half going up. 7,1231 shows as the 7,123 already stored, so the price does not
    // change, yet the nozzles must be asked again.
    const struct {
        const char* digitado;
        const char* mostrado;
        double guardado;
    } casos[] = {{"7,12349", "7,123", 7.123}, {"7,1231", "7,123", 7.123}, {"7,1235", "7,124", 7.124}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Clears the requests of the save before, so the "01 02" below can only come from this
        // one.
        executar(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = %1").arg(DialetoSql::boolean(false)));
        buscar("mnuEdicaoAlterar");
        ASSERT_TRUE(irPara(QStringLiteral("Vl_Preco")));
        teclar(Qt::Key_A, Qt::ControlModifier);
        digitar(QLatin1String(caso.digitado));
        caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
        menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(doProduto("Vl_Preco").paraCurrency(), Currency::deDouble(caso.guardado));
        EXPECT_EQ(pedidosDePreco(), QStringLiteral("01 02"));
        buscar("mnuEdicaoConsultar");
        EXPECT_EQ(naTela("Vl_Preco"), QLatin1String(caso.mostrado));
        menu("mnuEdicaoCancelar");
    }
}

// The self-closing messages shown while it lives: title and text, and
// whether one is still on the screen.
class MensagensQueSeFecham : public QObject {
public:
    // A filter on the application sees the events of its objects without being tied to a
    // particular dialog, so messages created later are caught as well. It has to be removed on
    // destruction, and the object lives just as long as messages are to be noted.
    MensagensQueSeFecham() { qApp->installEventFilter(this); }
    ~MensagensQueSeFecham() override { qApp->removeEventFilter(this); }

    bool algumaAberta() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DialogMsgboxTTL*>(w) && w->isVisible())
                return true;
        return false;
    }

    QStringList vistas;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        auto* m = qobject_cast<DialogMsgboxTTL*>(alvo);
        // Noted at the moment of showing, since the message may be gone by the time the test
        // looks. Title and text are joined by a bar, the text being that of the first label found.
        // False is returned in any case, so the events go on to their objects as usual.
        if (m && evento->type() == QEvent::Show)
            vistas << m->windowTitle() + QLatin1Char('|') + m->findChild<QLabel*>()->text();
        return false;
    }
};

// The product's reports, reached by the Imprimir command's pop-up: product
// 7's card rows of 4 March (a sale of 2 leaving 10) and a transfer each way
// with product 8.
class ProdutoRelatoriosTest : public ProdutoTest {
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 8, 'GALAO', 20)"));
        // The opening 60 again differs from the stored 50. With the two rows of product 7 below, a
        // check of the card gives 60 - 2 - 2 = 56.
        executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 60 WHERE Cd_Produto = 7"));
        // Entry, product, day of March 2024, document, kind, quantity and the stock after it. Rows
        // 2 and 3 are the outgoing sides (23) of the transfers written next, which point to them
        // by entry number.
        cartao(1, 7, 4, "CUPOM 11", 20, "2", "10");
        cartao(2, 8, 4, "TRANSF 1", 23, "1", "9");
        cartao(3, 7, 5, "TRANSF 2", 23, "2", "8");
        // Number, product out, product in, card entry, quantity in and quantity out. In the first,
        // 1 of product 8 becomes 4 of product 7; in the second, 2 of product 7 become 0.4 of
        // product 8. So product 7 stands once on each side.
        transferencia(1, 8, 7, 2, "4", "1");
        transferencia(2, 7, 8, 3, "0.4", "2");
    }
    void cartao(int lancamento, int produto, int d, const char* documento, int tipo, const char* quantidade,
                const char* estoque)
    {
        inserir("Cardex", {{"Cd_PessoaUsuaria", "1"}, {"Cd_LancamentoCardex", QString::number(lancamento)},
                           {"Cd_Produto", QString::number(produto)},
                           {"Dt_Emissao", DialetoSql::date(Data::civil(QDate(2024, 3, d)))},
                           {"Nm_Doc", QStringLiteral("'%1'").arg(QLatin1String(documento))},
                           {"No_Tipo", QString::number(tipo)}, {"Qt_Unidade", QLatin1String(quantidade)},
                           {"Vl_Unitario", "5"}, {"Tx_Icms", "0"}, {"Qt_Estoque", QLatin1String(estoque)},
                           {"Vl_CustoMedio", "4"},
                           {"Vl_CredIcmsMedio", "0.8"}});
    }
    void transferencia(int numero, int baixa, int entrada, int lancamento, const char* qtEntrada, const char* qtBaixa)
    {
        // Both card entries get the same number, and the row is given no date of its own: the days
        // seen in the report, 4 and 5 March, are those of the card rows.
        inserir("ItemTransfEmbalagem",
                {{"No_Transferencia", QString::number(numero)}, {"Cd_ProdutoBaixa", QString::number(baixa)},
                 {"Cd_ProdutoEntrada", QString::number(entrada)}, {"Cd_PessoaUsuaria", "1"},
                 {"Cd_LancamentoCardexBaixa", QString::number(lancamento)},
                 {"Cd_LancamentoCardexEntrada", QString::number(lancamento)},
                 {"Qt_UnidadeEntrada", QLatin1String(qtEntrada)}, {"Qt_UnidadeBaixa", QLatin1String(qtBaixa)}});
    }

    // Imprimir; when the pop-up comes, its item chosen. Whether it came.
    bool imprimir(const char* item = nullptr)
    {
        bool apareceu = false;
        QPoint onde;
        // The handler holds references to locals of this function, so the connection lasts only
        // for this call and is cut before they go out of scope. If the pop-up is refused, the
        // signal never comes and the flag stays false.
        const auto conexao = QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer,
                                              [&](QMenu& m) {
                                                  apareceu = true;
                                                  // The signal comes before the menu is on the screen,
                                                  // so the choice is put off until the event loop runs
                                                  // with the menu shown; only then is its position
                                                  // final. The menu is the timer's context, so the
                                                  // call is dropped should it be destroyed first. The
                                                  // item is triggered before the menu is closed, and
                                                  // dialogs it opens must already be scripted.
                                                  QTimer::singleShot(0, &m, [&m, &onde, item] {
                                                      onde = m.pos();
                                                      if (item)
                                                          PopUpRelatorios::instancia()
                                                              .item(QLatin1String(item))
                                                              ->trigger();
                                                      m.close();
                                                  });
                                              });
        menu("mnuEdicaoImprimir");
        QObject::disconnect(conexao);
        // The pop-up was a window of its own; the screen's window is made active again so that the
        // keys of the next steps reach it.
        QApplication::setActiveWindow(tela->window());
        if (apareceu) {
            EXPECT_EQ(onde, tela->mapToGlobal(QPoint(0, 0))) << "at the screen's top left";
        }
        return apareceu;
    }
    void periodo(const QString& inicio, const QString& fim, bool cancelar = false)
    {
        teste::responderPeriodo(modais, inicio, fim, cancelar);
    }
    QStringList corpo() const
    {
        // Texts of the first page of the latest document, from the heading "DATA" on, which leaves
        // out the title above the table. A document must have been shown before this is called.
        const QStringList t = visualizador.documentos.back()->paginas.value(0).textos();
        return t.mid(t.indexOf(QStringLiteral("DATA")));
    }
    QString titulo() const
    {
        return visualizador.documentos.back()->paginas.value(0).textos(QStringLiteral("Nm_Relatorio")).join(QString());
    }

    // Keeps the documents that the reports show. They add up from one report to the next, so a
    // test that counts them per case clears the list in between.
    teste::VisualizadorQueGuarda visualizador;
};

const Mensagem ConsultarAntes{QStringLiteral("Antes de acessar os relatórios é necessário consultar o produto."),
                              QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation};

// No pop-up on an empty screen nor for a code typed and not read.
TEST_F(ProdutoRelatoriosTest, ImprimirSoComOProdutoConsultado)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    caixas.esperar(ConsultarAntes, vbOK);
    EXPECT_FALSE(imprimir());
    lerPeloCodigo(QStringLiteral("7"));
    EXPECT_TRUE(imprimir());
    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoConsultar");
    // The code is typed but nothing reads it, so the screen has digits in the field and no product
    // behind them. This must be refused just as the empty screen was.
    digitar(QStringLiteral("8"));
    caixas.esperar(ConsultarAntes, vbOK);
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Each stock card: the waiting message with the last closed day shown and
// closed; the card checked only for a product whose stock is shown; the
// report of the days typed.
TEST_F(ProdutoRelatoriosTest, CartoesComAEsperaDoCardex)
{
    struct Caso {
        const char* item;
        bool estoqueMostrado;
        const char* titulo;
        QStringList corpo;
        double estoqueGuardado;
    };
    // The order matters, since both cases use the same rows: the first leaves the stored stock at
    // 50, while the second checks the card and writes 56. The analytic report printed without a
    // check shows the stocks 10 and 8 as the card rows have them.
    const Caso casos[] = {
        {"mnuProdutoCardex", false, "KARDEX (ANALÍTICO)- PRODUTO:GASOLINA(7) - ENTRE:04/03/2024 E 05/03/2024",
         {"DATA", "HISTÓRICO", "*TIPO", "QUANT.", "VAL.UNIT.", "ICMS", "ESTOQUE", "ICMS M.", "CUSTO MÉDIO",
          "04/03/2024", "-", "-", "-", "-", "-", "-", "-", "-", "CUPOM 11", "20", "2,0", "5,00", "0,00", "10,0",
          "0,80", "4,00", "05/03/2024", "-", "-", "-", "-", "-", "-", "-", "-", "TRANSF 2", "23", "2,0", "5,00",
          "0,00", "8,0", "0,80", "4,00"},
         50},
        {"mnuProdutoCardexSintetico", true, "KARDEX (SINTÉTICO)- PRODUTO:GASOLINA(7) - ENTRE:04/03/2024 E 05/03/2024",
         {"DATA", "QUANT.", "FORNECEDOR", "20", "-", "-", "04/03/2024", "2,0", "", "SOMA", "2,0", "23", "-", "-",
          "05/03/2024", "2,0", "", "SOMA", "2,0"},
         56},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(abrir());
        menu("mnuEdicaoConsultar");
        lerPeloCodigo(QStringLiteral("7"));
        // The flag is set straight in the object and not by the box on the screen, because ticking
        // the box would itself check the card before the report is asked for.
        tela->ObBOProduto().ObVO().Ic_MostrarEstoque = c.estoqueMostrado;
        MensagensQueSeFecham mensagens;
        // The days are typed without separators, as eight digits. The answer is scripted before
        // the menu is used, because the dialog opens while imprimir is still running.
        periodo(QStringLiteral("04032024"), QStringLiteral("05032024"));
        ASSERT_TRUE(imprimir(c.item));
        EXPECT_EQ(mensagens.vistas,
                  QStringList{QStringLiteral("Atualização Cardex|O último dia fechado foi: 01/03/2024, o atraso na "
                                             "realização do fechamento diário diminui a performance deste relatório. "
                                             "Aguarde, Atualizando Kardex.")});
        EXPECT_FALSE(mensagens.algumaAberta());
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        EXPECT_EQ(titulo(), QString::fromUtf8(c.titulo));
        QStringList esperado = c.corpo;
        // The legend of the movement kinds closes both reports, so it is added here and not
        // repeated in the cases.
        esperado << QStringLiteral("* [10 Compras | 11 Sobras | 12 Dev.vendas | 13 Transf.embalagem (entrada) | 20 "
                                   "Vendas | 21 Perdas | 23 Transf.embalagem (saida)");
        EXPECT_EQ(corpo(), esperado);
        EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque").paraDouble(), c.estoqueGuardado) << "checked only when shown";
        visualizador.documentos.clear();
        // The screen is closed because the loop opens a new one for the next case.
        fechar();
    }
}

// A cancelled period tells so and reads nothing.
TEST_F(ProdutoRelatoriosTest, PeriodoCancelado)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QStringLiteral("7"));
    for (const char* item : {"mnuProdutoCardex", "mnuProdutoCardexSintetico", "mnuProdutoTransfEmbalagem"}) {
        SCOPED_TRACE(item);
        MensagensQueSeFecham mensagens;
        // The days are left empty because a cancelled dialog is answered with Alt+C and nothing is
        // typed.
        periodo({}, {}, true);
        caixas.esperar(aviso("Relatório Cancelado pelo usuário", "Cancelado"), vbOK);
        ASSERT_TRUE(imprimir(item));
        EXPECT_EQ(caixas.pendentes(), 0u);
        // No waiting message means that the cancelling was noticed before the card was looked at,
        // and not only before the report was shown.
        EXPECT_TRUE(mensagens.vistas.isEmpty());
        EXPECT_TRUE(visualizador.documentos.empty());
    }
}

// The transfers of the product on either side, in the period typed.
TEST_F(ProdutoRelatoriosTest, TransferenciasDoProduto)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QStringLiteral("7"));
    periodo(QStringLiteral("01032024"), QStringLiteral("05032024"));
    ASSERT_TRUE(imprimir("mnuProdutoTransfEmbalagem"));
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(titulo(), QStringLiteral("TRANSFERENCIA EMBALAGEM PRODUTO:7-GASOLINA - PERÍODO:01/03/2024 A 05/03/2024"));
    const QStringList t = visualizador.documentos.back()->paginas.value(0).textos();
    // The heading "QUANT." appears once for each side of the transfer, so the rows begin after its
    // last occurrence. If it were missing, the index would be 0 and the whole page would be
    // compared.
    EXPECT_EQ(t.mid(t.lastIndexOf(QStringLiteral("QUANT.")) + 1),
              (QStringList{"1", "04/03/24", "1,0000", "8", "GALAO", "1,0", "7", "GASOLINA", "4,0", "2", "05/03/24",
                           "0,8000", "7", "GASOLINA", "2,0", "8", "GALAO", "0,4"}));
}

// A report that fails: its error shown once and logged once, no report,
// the screen as it was.
TEST_F(ProdutoRelatoriosTest, FalhaDoRelatorio)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QStringLiteral("7"));
    // Dropped only after the product was read, so the failure comes from the report's own query
    // and not from the screen.
    executar(QStringLiteral("DROP TABLE ItemTransfEmbalagem"));
    periodo(QStringLiteral("01032024"), QStringLiteral("05032024"));
    {
        teste::CaixaQueAnota anotadas;
        ASSERT_TRUE(imprimir("mnuProdutoTransfEmbalagem"));
        EXPECT_EQ(anotadas.textos.size(), 1);
    }
    EXPECT_TRUE(visualizador.documentos.empty());
    // Still in the query with the product shown: the failure of the report does not cancel what
    // the screen was doing.
    EXPECT_EQ(andamento(), 3);
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    EXPECT_EQ(logDoDia().count(QStringLiteral("RelatorioTransferenciaEmbalagem")), 1) << logDoDia().toStdString();
}

// The screen as a person sees it, with no cut text.
TEST_F(ProdutoTest, Retrato)
{
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar");
    // Shows the stock frame as well, so that its texts are in the picture and are measured for
    // cuts.
    atalho(Qt::Key_E);
    teste::fotografar(*tela, QStringLiteral("Produto"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
    // The station's settings never gave colours: the labels on white.
    EXPECT_EQ(tela->palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
