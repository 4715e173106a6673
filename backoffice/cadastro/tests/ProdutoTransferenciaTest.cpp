/*
 * Drives the screen of product transfer rules by keys and the Edição menu against a database, then
 * checks the stored rows, the focus and the message boxes. The fixture seeds products and two
 * rules and opens the screen; most tests start an operation from the menu, name the pair through
 * lerPar, set the factor and the choice, and conclude. An expected box has to be queued in caixas
 * before the action that raises it, and pendentes() at 0 afterwards shows that it came. When the
 * base fixture skips, SetUp returns early and tela stays null.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "ComboBox.h"
#include "FlexGrid.h"
#include "ErroLancado.h"
#include "ProdutoTransferencia.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"

namespace {

Mensagem aviso(const char* texto, const char* titulo)
{
    // The literals carry accents, so they are decoded as UTF-8; read as Latin-1, an accented
    // letter would turn into two characters and the text would not match the box.
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
}

// Company 1's boxes (30, at 12), cans (31, at 1) and bottles (32, at 2);
// company 2's product 90; the automatic rule 30 -> 32 and the manual 32 -> 31.
class ProdutoTransferenciaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip inside the base SetUp only returns from that function, so it has to be asked
        // about here before anything is inserted.
        if (IsSkipped())
            return;
        executar([](db::Connection& c) {
            produtos::cadastrosBasicos(c);
            produtos::empresa(c, 2);
            // Only the first entry names std::tuple: the element type of the list is deduced from
            // it, and the bare braces after it convert to that type.
            for (const auto& [empresa, codigo, preco] : {std::tuple{1, 30, 12}, {1, 31, 1}, {1, 32, 2}, {2, 90, 5}}) {
                produtos::Produto p = produtos::produto(codigo, 0);
                p.empresa = empresa;
                p.preco = Currency::deInteiro(preco);
                produtos::inserir(c, p);
            }
            // Company, written-off product, entered product, factor, automatic flag. Both factors
            // keep the value: 6 bottles at 2 make the 12 of a box, and 2 cans at 1 make the 2 of a
            // bottle.
            produtos::inserirRegra(c, 1, 30, 32, 6, true);
            produtos::inserirRegra(c, 1, 32, 31, 2, false);
        });
        // Granted before the screen opens, because opening is refused when none of the four is
        // set.
        direitos({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"});
        empresaLida();
        tela = new ProdutoTransferencia;
        // A fatal failure in SetUp keeps the test body from running, so the tests may use tela
        // without testing it for null.
        ASSERT_TRUE(janela->abrir(tela));
    }

    void menu(const char* item) { janela->menu(item); }
    // Seen in these tests as 0 when idle, 1 while including and 2 while altering.
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString naTela(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    // The pair typed in the code boxes, read by the search button.
    void lerPar(const char* baixa, const char* entrada)
    {
        // Keys go to whatever has the focus, so a menu item that starts an operation must come
        // first and leave the focus in Cd_ProdutoBaixa.
        digitar(QLatin1String(baixa));
        teclar(Qt::Key_Return);
        // A failed ASSERT leaves only this helper, not the test that called it, which goes on to
        // its next line.
        ASSERT_EQ(foco(), QStringLiteral("Cd_ProdutoEntrada"));
        digitar(QLatin1String(entrada));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        // Lets the events still queued run, so that callers find the fields already filled.
        QCoreApplication::processEvents();
    }
    // Picks the choice by its item data and not by its text: -1 is "SIM", 0 is "NÃO" and 255 is
    // "SELECIONE ->".
    void escolher(int itemData)
    {
        ASSERT_TRUE(irPara(QStringLiteral("Ic_TransferenciaAutomatica")));
        ComboBox& c = *tela->controle<ComboBox>("Ic_TransferenciaAutomatica");
        teclar(Qt::Key_Home);
        // Starts from the first item and goes down one at a time. The bound on i ends the walk
        // when no item carries itemData, and the assertion below then reports it.
        for (int i = 0; i < c.ListCount() && c.ItemData(c.ListIndex()) != itemData; ++i)
            teclar(Qt::Key_Down);
        ASSERT_EQ(c.ItemData(c.ListIndex()), itemData);
    }
    void fator(const QString& texto)
    {
        ASSERT_TRUE(irPara(QStringLiteral("Qt_FatorMultiplicacao")));
        // Selected first so that the typing replaces the old text: "3" over "2,00" has to give
        // "3".
        tela->controle<TextBox>("Qt_FatorMultiplicacao")->selectAll();
        digitar(texto);
    }
    // The next product search answered by a person: searched, the codes it
    // lists kept, the row of that code chosen by Enter.
    void escolherProduto(const QString& codigo, QStringList& listados)
    {
        // The handler runs later, when the search opens. It therefore copies codigo, whose
        // argument may be a temporary, and keeps a reference to listados, which must outlive the
        // search.
        modais.esperar(QStringLiteral("BuscaGenerica"), [codigo, &listados](QDialog& d) {
            auto& busca = static_cast<BuscaGenerica&>(d);
            EXPECT_EQ(busca.windowTitle(), QStringLiteral("Busca por Produto"));
            busca.cmdPesquisar_Click();
            FlexGrid& grade = *busca.controle<FlexGrid>("Grid");
            // Starts at 1 to pass over the heading row; column 1 holds the product code. If codigo
            // is not listed, the current row is left as it was and Enter takes that one.
            for (int linha = 1; linha < grade.Rows(); ++linha) {
                listados << grade.TextMatrix(linha, 1);
                if (grade.TextMatrix(linha, 1) == codigo)
                    grade.setRow(linha);
            }
            grade.setFocus();
            QTest::keyClick(&grade, Qt::Key_Return);
        });
    }
    Variant automatica(int32_t baixa, int32_t entrada) { return ler(produtos::sqlAutomatica(baixa, entrada)); }
    double fatorGuardado(int32_t baixa, int32_t entrada)
    {
        // Looks under company 1 alone, the owner of both seeded rules.
        return ler(QStringLiteral("SELECT Qt_FatorMultiplicacao AS v FROM ProdutoTransferencia WHERE Cd_PessoaUsuaria = 1 "
                                  "AND Cd_ProdutoBaixa = %1 AND Cd_ProdutoEntrada = %2")
                       .arg(baixa)
                       .arg(entrada))
            .paraDouble();
    }
    // Counts the rules of the whole table, so tests compare it before and after instead of
    // expecting a fixed number.
    int regras() { return contar(QStringLiteral("ProdutoTransferencia")); }

    ProdutoTransferencia* tela = nullptr;
};

// An automatic rule typed on inclusion clears the other automatic rule of
// its entered product; "NÃO" touches none; a rule read back shows its flag.
TEST_F(ProdutoTransferenciaTest, InclusaoAutomaticaLimpaAOutraRegra)
{
    struct Caso {
        const char* nome;
        int itemData;
        // Whether 30 -> 32, which enters the same product as the new rule, should still be
        // automatic afterwards.
        bool outraAutomatica;
    };
    const Caso casos[] = {{"não automática", 0, true}, {"automática", -1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both passes share one database: the 31 -> 32 saved by the pass before is removed and 30
        // -> 32 gets its flag back, or the second inclusion would meet a stored pair.
        executar(QStringLiteral("DELETE FROM ProdutoTransferencia WHERE Cd_ProdutoBaixa = 31"));
        executar(QStringLiteral("UPDATE ProdutoTransferencia SET Ic_TransferenciaAutomatica = 1 WHERE Cd_ProdutoBaixa = 30"));
        menu("mnuEdicaoIncluir");
        // 31 -> 32 is a free pair.
        lerPar("31", "32");
        EXPECT_EQ(naTela("Nm_ProdutoBaixa"), QStringLiteral("PRODUTO 31"));
        EXPECT_EQ(naTela("Nm_ProdutoEntrada"), QStringLiteral("PRODUTO 32"));
        // One bottle at 2 against a can at 1 is within the limit of 4 times, so the factor does
        // not get in the way.
        fator(QStringLiteral("1"));
        escolher(c.itemData);
        caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(automatica(31, 32).paraBoolean(), c.itemData != 0);
        EXPECT_EQ(automatica(30, 32).paraBoolean(), c.outraAutomatica);
        // 32 -> 31 was manual from the start and has to stay so in both cases.
        EXPECT_FALSE(automatica(32, 31).paraBoolean());
        menu("mnuEdicaoConsultar");
        lerPar("31", "32");
        EXPECT_EQ(tela->controle<ComboBox>("Ic_TransferenciaAutomatica")->Text(),
                  c.itemData != 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        menu("mnuEdicaoCancelar");
    }
}

// The factor's entered value may reach 4 times the written-off product's
// price, not more; "SELECIONE ->" is refused before anything is written.
TEST_F(ProdutoTransferenciaTest, FatorEEscolhaObrigatoria)
{
    struct Caso {
        const char* nome;
        const char* fator;
        int itemData;
        const char* recusa;  // none: saved
    };
    // 31 at 1 written off into 32 at 2: 2 units give 4,00.
    const Caso casos[] = {
        {"sem escolha", "1", 255, "Erro:\r01) É obrigatório informar se a transferência é automática."},
        {"acima de 4 vezes", "2,5", 0,
         "Erro:\r01) Erro no fator de transferencia, valor baixa: 1,00. Valor total da entrada: 5,00."},
        {"exatamente 4 vezes", "2", 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counted again on each pass, so the row added by a saved case does not upset the
        // comparison.
        const int antes = regras();
        menu("mnuEdicaoIncluir");
        lerPar("31", "32");
        fator(QLatin1String(c.fator));
        escolher(c.itemData);
        if (c.recusa)
            caixas.esperar(erro(QString::fromUtf8(c.recusa)), vbOK);
        else
            caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(regras(), antes + (c.recusa ? 0 : 1));
        // A refusal leaves the inclusion open with the factor exactly as typed, so it has to be
        // cancelled before the next pass can start one.
        if (c.recusa) {
            EXPECT_EQ(andamento(), 1);
            EXPECT_EQ(naTela("Qt_FatorMultiplicacao"), QLatin1String(c.fator));
            menu("mnuEdicaoCancelar");
        }
    }
}

// The mend refuses an alteration left on "SELECIONE ->" too, and the rule
// stays as stored.
TEST_F(ProdutoTransferenciaTest, AlteracaoSemEscolhaRecusada)
{
    menu("mnuEdicaoAlterar");
    lerPar("32", "31");
    ASSERT_EQ(naTela("Nm_ProdutoEntrada"), QStringLiteral("PRODUTO 31"));
    escolher(255);
    // Concluir is called directly, not through the menu, so that the error reaches the test and
    // its number can be checked.
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(andamento(), 2);
    EXPECT_FALSE(automatica(32, 31).paraBoolean());
    EXPECT_TRUE(automatica(30, 32).paraBoolean());
}

// The manual rule 32 -> 31 altered by Salvar then Concluir, queried and
// deleted (No, then Yes), all by keys and the Edição menu.
TEST_F(ProdutoTransferenciaTest, AlteracaoConsultaEExclusaoPelasTeclas)
{
    menu("mnuEdicaoAlterar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_ProdutoBaixa"));
    lerPar("32", "31");
    ASSERT_EQ(naTela("Qt_FatorMultiplicacao"), QStringLiteral("2,00"));
    fator(QStringLiteral("3"));
    // Salvar should show no box, so there is nothing to queue; the number of boxes shown so far is
    // compared instead.
    const size_t mostradas = caixas.mostradas().size();
    menu("mnuEdicaoSalvar");
    EXPECT_EQ(caixas.mostradas().size(), mostradas) << "Salvar tells nothing";
    EXPECT_DOUBLE_EQ(fatorGuardado(32, 31), 3);
    EXPECT_EQ(andamento(), 2) << "Salvar keeps the rule in hand";
    ASSERT_EQ(foco(), QStringLiteral("Ic_TransferenciaAutomatica"));
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    // A value different from the 3 that Salvar stored, so finding 4 proves that Concluir wrote
    // again.
    fator(QStringLiteral("4"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_DOUBLE_EQ(fatorGuardado(32, 31), 4);
    EXPECT_FALSE(automatica(32, 31).paraBoolean());
    EXPECT_TRUE(automatica(30, 32).paraBoolean()) << "a manual rule clears no other";
    EXPECT_EQ(andamento(), 0);

    menu("mnuEdicaoConsultar");
    lerPar("32", "31");
    EXPECT_EQ(naTela("Nm_ProdutoBaixa"), QStringLiteral("PRODUTO 32"));
    EXPECT_EQ(naTela("Qt_FatorMultiplicacao"), QStringLiteral("4,00"));
    EXPECT_EQ(tela->controle<ComboBox>("Ic_TransferenciaAutomatica")->Text(), QStringLiteral("NÃO"));
    // Concluding a query shows no box; it clears the fields and returns the screen to idle.
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(naTela("Qt_FatorMultiplicacao"), QString());

    const int antes = regras();
    menu("mnuEdicaoExcluir");
    lerPar("32", "31");
    // vbDefaultButton2 makes No the default answer of the question.
    const Mensagem confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                            vbYesNo, vbQuestion, vbDefaultButton2};
    caixas.esperar(confirma, vbNo);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(regras(), antes);
    // The pair is not typed again: after the No it is still on the screen, and a second conclusion
    // asks again.
    caixas.esperar(confirma, vbYes);
    caixas.esperar(aviso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(regras(), antes - 1);
    EXPECT_TRUE(automatica(30, 32).paraBoolean()) << "only the pair read is deleted";
    EXPECT_EQ(andamento(), 0);
}

// "?" in "Produto Baixa" offers the company's products and reads nothing;
// in "Produto Entrada" every company's, and the pair is read.
TEST_F(ProdutoTransferenciaTest, BuscasDosProdutos)
{
    menu("mnuEdicaoConsultar");
    QStringList daEmpresa;
    escolherProduto(QStringLiteral("32"), daEmpresa);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    // Sorted because the order in which the search lists the products is not what is being
    // checked.
    daEmpresa.sort();
    // Product 90 is missing because it belongs to company 2.
    EXPECT_EQ(daEmpresa, (QStringList{"30", "31", "32"}));
    EXPECT_EQ(naTela("Cd_ProdutoBaixa"), QStringLiteral("32"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_ProdutoEntrada"));
    EXPECT_EQ(naTela("Qt_FatorMultiplicacao"), QString()) << "nothing read yet";
    QStringList todas;
    escolherProduto(QStringLiteral("31"), todas);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(todas.contains(QStringLiteral("90")));
    EXPECT_EQ(naTela("Cd_ProdutoEntrada"), QStringLiteral("31"));
    EXPECT_EQ(naTela("Qt_FatorMultiplicacao"), QStringLiteral("2,00"));
    EXPECT_EQ(tela->controle<ComboBox>("Ic_TransferenciaAutomatica")->Text(), QStringLiteral("NÃO"));
}

// The clearing runs inside the conclusion's transaction: a save that fails
// after it (a pair already stored) leaves the other rule automatic.
TEST_F(ProdutoTransferenciaTest, FalhaDepoisDaLimpezaDesfazTudo)
{
    // 12 cans at 1 make the 12 of a box, so this rule keeps the value too.
    executar([](db::Connection& c) { produtos::inserirRegra(c, 1, 30, 31, 12, true); });
    // The pair stays stored but manual. The inclusion below then collides with it, and an
    // automatic flag found afterwards could only have come from the refused save.
    executar(QStringLiteral("UPDATE ProdutoTransferencia SET Ic_TransferenciaAutomatica = 0 WHERE Cd_ProdutoBaixa = 30 "
                            "AND Cd_ProdutoEntrada = 32"));
    menu("mnuEdicaoIncluir");
    lerPar("30", "32");
    // 6 bottles at 2 are 12, well under 4 times the 12 of a box, so the refusal comes from the
    // stored pair and not from the factor.
    fator(QStringLiteral("6"));
    escolher(-1);
    caixas.esperar(erro(QStringLiteral("Registro existente, não permitido inclusão.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(automatica(30, 31).paraBoolean());
    EXPECT_FALSE(automatica(30, 32).paraBoolean());
    EXPECT_EQ(andamento(), 1);
}

// A product flag of any non-zero value grants; none granted: refused.
TEST_F(ProdutoTransferenciaTest, DireitosDeQualquerValor)
{
    for (const int32_t valor : {0, 1, 2}) {
        SCOPED_TRACE(valor);
        // Takes back the four rights given in SetUp, leaving FlCProdutos_C with valor as the only
        // one that can grant.
        direitos({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"}, 0);
        direitos({"FlCProdutos_C"}, valor);
        if (valor == 0)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        // Opening has to fail only at 0; 2 grants just as 1 does.
        EXPECT_EQ(janela->abrir(new ProdutoTransferencia), valor != 0);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

// The screen as a person sees it, with no cut text.
TEST_F(ProdutoTransferenciaTest, Retrato)
{
    menu("mnuEdicaoAlterar");
    // The pair is read first so that the picture and the search for cut text cover filled fields.
    lerPar("30", "32");
    teste::fotografar(*tela, QStringLiteral("ProdutoTransferencia"));
    // Joining the texts makes a failure print each one that was cut.
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

}  // namespace
