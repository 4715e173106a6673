/*
 * Drives the outgoing invoice screen by keys and menu against a real database and checks what it
 * shows, what it stores and which boxes it raises. A test usually inserts rows, opens the screen,
 * scripts the expected boxes in `caixas`, and only then presses the key that raises them, because
 * the boxes appear while that key is handled. It then compares the widgets with what SQL reads
 * back. `andamento()` gives the screen's state as a number: 1 while including, 2 once the new
 * invoice is stored and being edited, 3 when only consulting.
 */
#include "NotaSaidaNaTela.h"
#include "RecusaDaConclusao.h"

#include "CaixasAnotadas.h"
#include "FilaEmPdf.h"
#include "InstalacaoDaImpressao.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "Retrato.h"

namespace {

// Kept as UTF-8 bytes: `aviso()` decodes its text itself, while `pergunta()` takes a QString, so
// the question below is decoded where it is used.
const char* const CanceladaDoSistema = "Essa nota fiscal foi cancelada, é permitido somente consulta";
const char* const PerguntaDaCancelada = "Essa nota foi cancelada, deseja excluí-la e iniciar uma inclusão?";

}  // namespace

// A cancelled invoice of a type the system numbers: only consulted, told
// once outside a query.
TEST_F(NotaSaidaTest, CanceladaDoSistema)
{
    // The extra columns and values start with a comma because they are spliced right after the
    // last column and the last value of the INSERT; both lists must have the same length and
    // order.
    notaGuardada(1, 60, ", Ic_Cancelada", ", 1");
    struct Caso {
        const char* comando;
        bool avisa;
    };
    ASSERT_TRUE(abrir());
    for (const Caso c : {Caso{"mnuEdicaoAlterar", true}, Caso{"mnuEdicaoConsultar", false},
                         Caso{"mnuEdicaoExcluir", true}}) {
        SCOPED_TRACE(c.comando);
        // Scripted before the search, since `buscar()` handles the events that raise the box. The
        // query case scripts none.
        if (c.avisa)
            caixas.esperar(aviso(CanceladaDoSistema, "Nota fiscal cancelada"), vbOK);
        buscar(c.comando, 1, 60);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(andamento(), 3);
        EXPECT_EQ(tela->controle<QLabel>("LblCancelada")->text(), QStringLiteral("Cancelada"));
        // All three commands run on the same open screen, so each search is cancelled before the
        // next menu command.
        menu("mnuEdicaoCancelar");
    }
}

// A cancelled invoice of a number the user types, met while including:
// asked once whether to delete it; Yes deletes it and includes anew, No
// only consults it; the focus on the person either way.
TEST_F(NotaSaidaTest, CanceladaDoUsuarioNaInclusao)
{
    for (const bool excluir : {false, true}) {
        SCOPED_TRACE(excluir);
        // Of an operation that moves no stock.
        notaGuardada(3, 61, ", Ic_Cancelada", ", 1", 11);
        itemGuardado(3, 61, 1);
        ASSERT_TRUE(abrir());
        caixas.esperar(pergunta(QString::fromUtf8(PerguntaDaCancelada), "Mudar stauts da nota?"), excluir ? vbYes : vbNo);
        buscar("mnuEdicaoIncluir", 3, 61);
        EXPECT_EQ(caixas.pendentes(), 0u);
        // Yes leaves the screen including (1) with the old rows gone; No leaves it consulting (3)
        // with header and item untouched.
        EXPECT_EQ(andamento(), excluir ? 1 : 3);
        EXPECT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
        EXPECT_EQ(contar(QStringLiteral("NotaSaida"), QStringLiteral("No_Nota = 61")), excluir ? 0 : 1);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida"), QStringLiteral("No_Nota = 61")), excluir ? 0 : 1);
        EXPECT_EQ(tela->controle<QLabel>("LblCancelada")->text(), excluir ? QString() : QStringLiteral("Cancelada"));
        fechar();
        // The No pass leaves invoice 61 stored. Both tables are emptied so that the next pass can
        // insert the same key and its counts see only its own rows.
        executar(QStringLiteral("DELETE FROM ItemNotaSaida"));
        executar(QStringLiteral("DELETE FROM NotaSaida"));
    }
}

// An invoice made from coupons and as services: both told, then only
// consulted; the discount offered only for a number the user types,
// outside a query.
TEST_F(NotaSaidaTest, SomenteConsultaEDesconto)
{
    // Both flags are set on one invoice, so a single search has to give both notices.
    notaGuardada(1, 62, ", Fl_FatVariosCupons, Fl_NfServicosDeCupom", ", 1, 1");
    notaGuardada(3, 63);
    notaGuardada(1, 64);
    ASSERT_TRUE(abrir());
    caixas.esperar(aviso("Essa nota fiscal foi gerada automaticamente através de faturamento de cupons fiscais, é "
                         "permitido somente consulta.",
                         "Permitido somente consulta"),
                   vbOK);
    caixas.esperar(aviso("Essa nota fiscal foi gerada automaticamente referente a serviço, é permitido somente "
                         "consulta.",
                         "Permitido somente consulta"),
                   vbOK);
    buscar("mnuEdicaoAlterar", 1, 62);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 3);
    menu("mnuEdicaoCancelar");
    struct Caso {
        const char* comando;
        int tipo;
        int32_t numero;
        bool oferece;
    };
    // Each refused case differs from the first in one respect: the second opens the same invoice
    // as a query, the third alters an invoice whose type the system numbers.
    for (const Caso c : {Caso{"mnuEdicaoAlterar", 3, 63, true}, Caso{"mnuEdicaoConsultar", 3, 63, false},
                         Caso{"mnuEdicaoAlterar", 1, 64, false}}) {
        SCOPED_TRACE(testing::Message() << c.comando << " " << c.tipo);
        buscar(c.comando, c.tipo, c.numero);
        // `isVisibleTo(tela)` asks whether the button would show if the screen did, so the answer
        // doesn't depend on the window being exposed; a hidden page in between still counts. On
        // failure the message gives the button's own flag, the state, the current tab and the
        // focus, to tell those causes apart.
        EXPECT_EQ(w("cmdRatearDesconto").isVisibleTo(tela), c.oferece)
            << w("cmdRatearDesconto").isHidden() << " " << andamento() << " " << guias().currentIndex() << " " << foco().toStdString();
        menu("mnuEdicaoCancelar");
        EXPECT_FALSE(w("cmdRatearDesconto").isVisibleTo(tela));
    }
}

// The discount refused until it is below the total, and confirmed before
// it is spread; 10,00 over 100,00 stored and shown.
TEST_F(NotaSaidaTest, RateioDoDesconto)
{
    // The header's total is 100 and its only item is 1 x 100, so the two agree before any
    // discount.
    notaGuardada(3, 41);
    itemGuardado(3, 41, 1);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 41);
    ASSERT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("100,00"));
    const Mensagem cancelado = aviso("Cancelado pelo usuário", "Cancelado", vbExclamation);
    struct Caso {
        QStringList respostas;
        QList<Mensagem> avisos;
    };
    // An empty answer stands for Escape. A refused value makes the box ask again, so each list of
    // answers ends with an empty one, and each list of notices with the cancellation. For example
    // "150,5" is refused, shown as 150,50, and then Escape cancels.
    const Caso casos[] = {
        {{QString()}, {cancelado}},
        {{QStringLiteral("abc"), QString()}, {aviso("Valor inválido", "Inválido", vbExclamation), cancelado}},
        {{QStringLiteral("100"), QString()},
         {aviso("Desconto de 100,00 igual ao total da nota.", "Inválido", vbExclamation), cancelado}},
        {{QStringLiteral("150,5"), QString()},
         {aviso("Desconto de 150,50 maior que o total da nota.", "Inválido", vbExclamation), cancelado}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respostas.join(QLatin1Char('|')).toStdString());
        // Answers and notices are all queued before the key press, because the whole exchange runs
        // inside it: nothing may be pending as soon as `teclar()` returns.
        for (const QString& r : c.respostas)
            responderDesconto(r);
        for (const Mensagem& m : c.avisos)
            caixas.esperar(m, vbOK);
        ASSERT_TRUE(irPara(QStringLiteral("cmdRatearDesconto")));
        teclar(Qt::Key_Space);
        EXPECT_EQ(caixas.pendentes(), 0u);
        // Closing a dialog can leave the screen's window inactive, and the next round's keys need
        // it active.
        reativar();
    }
    const Mensagem confirma =
        pergunta(QStringLiteral("Confirma rateio de desconto no valor de 10,00 ?"), "Confirmação de valor", vbDefaultButton2);
    // No goes first and must leave 100 stored, so that Yes starts from the same total and ends at
    // 90.
    for (const bool sim : {false, true}) {
        responderDesconto(QStringLiteral("10"));
        caixas.esperar(confirma, sim ? vbYes : vbNo);
        ASSERT_TRUE(irPara(QStringLiteral("cmdRatearDesconto")));
        teclar(Qt::Key_Space);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(daNota("Vl_TotalLiquido", 41, 3).paraCurrency(), Currency::deInteiro(sim ? 90 : 100));
        reativar();
    }
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("90,00"));
    // With a single item of quantity 1, the whole discount falls on its unit price: 100 - 10 = 90.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_UnitVenda AS v FROM ItemNotaSaida WHERE No_Nota = 41")).paraCurrency(),
              Currency::deInteiro(90));
}

// A header refused after its lines took the discount: neither stays, the
// refusal is shown and the stored invoice shown again.
TEST_F(NotaSaidaTest, RateioRecusadoNoCabecalhoDesfazOsItens)
{
    // Operation 0 is what gets the header refused; the item itself is valid, so its price can be
    // changed before the refusal comes.
    notaGuardada(3, 42, "", "", 0);
    itemGuardado(3, 42, 1);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 42);
    responderDesconto(QStringLiteral("10"));
    caixas.esperar(pergunta(QStringLiteral("Confirma rateio de desconto no valor de 10,00 ?"), "Confirmação de valor",
                            vbDefaultButton2),
                   vbYes);
    caixas.esperar(erro(QStringLiteral("Erro:\r01) Operação não informada ou inválida.")), vbOK);
    ASSERT_TRUE(irPara(QStringLiteral("cmdRatearDesconto")));
    teclar(Qt::Key_Space);
    EXPECT_EQ(caixas.pendentes(), 0u);
    // Still 100 and not 90: the item's new price was undone together with the header.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_UnitVenda AS v FROM ItemNotaSaida WHERE No_Nota = 42")).paraCurrency(),
              Currency::deInteiro(100));
    EXPECT_EQ(daNota("Vl_TotalLiquido", 42, 3).paraCurrency(), Currency::deInteiro(100));
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("100,00"));
}

// The discount spread over an invoice another office changed after the
// search is refused: neither its lines nor its header take it, the other's
// change stays and the stored invoice is shown again; read again and spread
// again, it is stored over the other's change.
TEST_F(NotaSaidaTest, RateioSobreMudancaDeOutroComputadorRecusado)
{
    notaGuardada(3, 43);
    itemGuardado(3, 43, 1);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 43);
    // Written after the search, so the screen still holds the row as it was before. The column
    // changed is one the discount doesn't touch, which shows that the refusal concerns the whole
    // record and not only the totals.
    banco.executarDeFora(QStringLiteral("UPDATE NotaSaida SET Nm_Observacao = 'DO OUTRO' WHERE No_Nota = 43"));
    const Mensagem confirma =
        pergunta(QStringLiteral("Confirma rateio de desconto no valor de 10,00 ?"), "Confirmação de valor", vbDefaultButton2);
    // An ASSERT inside a lambda returns from the lambda only, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto ratear = [&](const std::vector<Mensagem>& depois) {
        responderDesconto(QStringLiteral("10"));
        caixas.esperar(confirma, vbYes);
        for (const Mensagem& m : depois)
            caixas.esperar(m, vbOK);
        ASSERT_TRUE(irPara(QStringLiteral("cmdRatearDesconto")));
        teclar(Qt::Key_Space);
        EXPECT_EQ(caixas.pendentes(), 0u);
    };
    ASSERT_NO_FATAL_FAILURE(ratear({erro(QStringLiteral(
        "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."))}));
    // Reads the database at each call, so the same check serves after the refusal and after the
    // second spread.
    const auto unitario = [&] {
        return ler(QStringLiteral("SELECT Vl_UnitVenda AS v FROM ItemNotaSaida WHERE No_Nota = 43")).paraCurrency();
    };
    EXPECT_EQ(unitario(), Currency::deInteiro(100));
    EXPECT_EQ(daNota("Vl_TotalLiquido", 43, 3).paraCurrency(), Currency::deInteiro(100));
    EXPECT_EQ(naTela("Nm_Observacao"), QStringLiteral("DO OUTRO"));

    reativar();
    // The refusal already showed the other's text, but the test still cancels and searches again,
    // as the message asks, before the second spread.
    menu("mnuEdicaoCancelar");
    buscar("mnuEdicaoAlterar", 3, 43);
    // No box is expected after the confirmation this time.
    ASSERT_NO_FATAL_FAILURE(ratear({}));
    EXPECT_EQ(unitario(), Currency::deInteiro(90));
    EXPECT_EQ(daNota("Vl_TotalLiquido", 43, 3).paraCurrency(), Currency::deInteiro(90));
    // The second search brought in the other's text, so storing the discount keeps it.
    EXPECT_EQ(daNota("Nm_Observacao", 43, 3).paraString(), QStringLiteral("DO OUTRO"));
}

// The print offer comes after the dispatcher's commit, for an inclusion or
// an alteration of a printed type while a printer is installed; the
// printer's refusal leaves the concluded invoice stored.
TEST_F(NotaSaidaTest, ImpressaoDepoisDaConclusao)
{
    struct Caso {
        const char* nome;
        int tipo;
        bool impressora;
        RespostaMsgBox resposta;  // vbOK: no question
        bool recusa;
    };
    const Caso casos[] = {
        {"impressa", 3, true, vbYes, false},   {"nao", 3, true, vbNo, false},
        {"manuscrita", 5, true, vbOK, false},  {"sem impressora", 3, false, vbOK, false},
        {"recusada", 3, true, vbYes, true},
    };
    // Incremented before use, so the five cases store invoices 81 to 85 and need no cleaning
    // between them.
    int32_t numero = 80;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++numero;
        // The recorder's members are static and outlive each printer the factory makes, so they
        // are reset for each case.
        ImpressoraQueGuarda::impressas.clear();
        ImpressoraQueGuarda::recusar = c.recusa;
        // An empty factory stands for no printer installed.
        RLNotaSaida::instalar(c.impressora ? RLNotaSaida::Fabrica([] { return std::make_unique<ImpressoraQueGuarda>(); })
                                           : RLNotaSaida::Fabrica());
        ASSERT_TRUE(abrir());
        incluirAte(c.tipo, "8", 10, numero);
        item("10", "2");
        // Concluding the item has already stored the invoice, hence 2, yet the conclusion below
        // still announces an inclusion.
        ASSERT_EQ(andamento(), 2);
        caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        if (c.resposta != vbOK)
            caixas.esperar(pergunta(QStringLiteral("Deseja imprimir essa nota fiscal?"), "Deseja imprimir?"),
                           c.resposta);
        if (c.recusa)
            caixas.esperar(erro(QStringLiteral("Não foi configurado o tipo da nota fiscal de faturamento")), vbOK);
        menu("mnuEdicaoConcluir");
        // The success notice has been shown by now, but the offer waits for the event loop.
        // Pending here: 0 when nothing is asked, 1 for the question alone, 2 when the printer's
        // error is to follow; `processEvents()` then brings them down to 0.
        EXPECT_EQ(caixas.pendentes(), c.resposta == vbOK ? 0u : 1u + c.recusa) << "asked after the commit";
        QCoreApplication::processEvents();
        EXPECT_EQ(caixas.pendentes(), 0u);
        // The recorder notes the number before it throws, so the refused case lists its invoice
        // too.
        EXPECT_EQ(ImpressoraQueGuarda::impressas, c.resposta == vbYes ? std::vector<int32_t>{numero} : std::vector<int32_t>{});
        EXPECT_TRUE(daNota("Ic_Concluido", numero, c.tipo).paraBoolean());
        fechar();
    }
}

// With the program's printers, Yes to the offer prints the invoice just
// stored on the billing type's layout, here on the PDF queue.
TEST_F(NotaSaidaTest, ImpressaNaFilaDoPrograma)
{
    const teste::FilaEmPdf fila;
    instalarImpressaoDosDocumentos();
    executar(QStringLiteral("UPDATE TipoNF SET No_LayOutNF = 2 WHERE Cd_TipoNF = 3"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_TipoNfFaturamento = 3 WHERE Cd_PessoaUsuaria = 1"));
    // Called after the UPDATE so that the company is read with its new billing type.
    empresaLida();
    ModuleVarnelo::ObBOSistema().ObVO().Nm_ImpressoraNF = teste::FilaEmPdf::Nome;
    ASSERT_TRUE(abrir());
    incluirAte(3, "8", 10, 81);
    item("10", "2");
    caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    caixas.esperar(pergunta(QStringLiteral("Deseja imprimir essa nota fiscal?"), "Deseja imprimir?"), vbYes);
    menu("mnuEdicaoConcluir");
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QStringList impressas = fila.textos();
    ASSERT_EQ(impressas.size(), 1);
    // The person's name, the item's product and number 81 as the layout prints it, padded to six
    // digits with a separator.
    for (const char* texto : {"BETO", "OLEO", "000.081"})
        EXPECT_TRUE(impressas.front().contains(QLatin1String(texto))) << texto << impressas.front().toStdString();
    fechar();
}

// A deletion asks nothing about printing.
TEST_F(NotaSaidaTest, ExclusaoNaoOfereceImpressao)
{
    // A printer is installed, so the missing question can't be put down to having none.
    RLNotaSaida::instalar([] { return std::make_unique<ImpressoraQueGuarda>(); });
    notaGuardada(3, 90, "", "", 11);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoExcluir", 3, 90);
    caixas.esperar(pergunta(QStringLiteral("Confirma a exclusão desse registro?"), "Confirma exclusão?",
                            vbDefaultButton2),
                   vbYes);
    caixas.esperar(aviso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
    menu("mnuEdicaoConcluir");
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.pendentes(), 0u);
    // This deletion keeps the row and marks it cancelled, unlike that of an already cancelled
    // invoice met while including, which removes it.
    EXPECT_TRUE(daNota("Ic_Cancelada", 90, 3).paraBoolean());
}

// Killed between the item's statements and the header's recomputed
// totals: both are gone, or both stored with the totals of the stored items.
TEST_F(NotaSaidaTest, ItemConcluidoMortoNoMeio)
{
    const QString passo = QStringLiteral("item da nota");
    // This branch is the step played in the other process: it points itself at the test's database
    // through the environment and should be killed while `item()` concludes the item. Reaching
    // FAIL means that it wasn't.
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(ModuleVarnelo::ObBOSistema().ObVO());
        ASSERT_TRUE(abrir());
        incluirAte(3, "8", 10, 77);
        item("10", "2");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(passo, NotaSaida::pontoDoItemConcluido,
                                                                    teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    // Without a death at that exact point, the checks below would prove nothing about a half-done
    // conclusion.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    const int notas = contar(QStringLiteral("NotaSaida"));
    // Either outcome passes, 0 and 0 or 1 and 1; a header without its item, or the reverse, fails.
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), notas);
    if (notas == 1) {
        // The totals are calculated afresh for the stored invoice and compared with the stored
        // ones, so a header saved before its totals were recomputed would fail.
        BONotaSaida nota;
        nota.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        nota.ObVO().Cd_PessoaUsuaria = 1;
        nota.ObVO().setCd_TipoNF(3);
        nota.ObVO().No_Nota = 77;
        executar([&](db::Connection&) { nota.CalcularValores(); });
        EXPECT_EQ(daNota("Vl_TotalLiquido", 77, 3).paraCurrency(), nota.ObVO().Vl_TotalLiquido);
    }
}

namespace {

class ItemDaNotaRecusado : public NotaSaidaTest, public testing::WithParamInterface<RecusaDaConclusao::Onde> {
protected:
    // One text of the header's and the item's boxes, taken before and after the refusal to show
    // that nothing typed was lost.
    std::string digitados() const
    {
        return caixasNaTela(*tela, {"No_Nota", "Cd_Pessoa", "Nm_Pessoa", "Cd_Cfop", "No_Item", "Cd_Produto",
                                    "Nm_ProdutoItem", "Vl_UnitVenda", "Qt_Unidade", "Vl_TotalItem"});
    }
};

// The header's save with its totals, or the commit, refused on a new
// invoice's first item: the refusal shown, nothing stored, invoice and item
// still as typed, both still included; with the refusal gone, concluding
// the item again stores both and lists the item.
TEST_P(ItemDaNotaRecusado, ConcluidoDeNovoDepoisDaRecusa)
{
    ASSERT_TRUE(abrir());
    RecusaDaConclusao recusa(GetParam(), banco, [this](const QString& sql) { executar(sql); }, "NotaSaida",
                             NotaSaida::pontoDoItemConcluido);
    incluirAte(3, "8", 10, 77);
    // Typed step by step instead of with `item()`, which would also press the button: the snapshot
    // has to be taken between the typing and the key.
    digitar(QStringLiteral("10"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_Unidade")));
    digitar(QStringLiteral("2"));
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdConcluirItem")));
    const std::string antes = digitados();
    {
        // Takes the boxes in place of `caixas` while it lives, so the refusal's text can be
        // examined freely. The block ends before the second attempt, whose boxes go to `caixas`
        // again.
        teste::CaixasAnotadas recusada;
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_EQ(recusada.textos.size(), 1) << recusada.textos.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(recusa.explica(recusada.textos[0])) << recusada.textos[0].toStdString();
        EXPECT_EQ(recusada.titulos[0], ModuleVarnelo::TituloAplicacao);
    }
    // The name carries the parameter, so the two refusals don't overwrite each other's picture.
    teste::fotografar(*tela,
                      QStringLiteral("NotaSaidaRecusada-") + QLatin1String(RecusaDaConclusao::nomeDe(GetParam())));
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 0);
    EXPECT_EQ(contar(QStringLiteral("Cardex")), 0);
    // The 50 put in stock by `SetUp()`: the 2 units typed were not taken.
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")).paraDouble(), 50);
    EXPECT_EQ(digitados(), antes);
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(andamentoDoItem(), 1);
    // The focus stays on the button, which is why the second attempt needs only another Space.
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
    EXPECT_EQ(grade().TextMatrix(1, 2), QString());

    recusa.retirar();
    teclar(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    // 2 units at 12,50.
    EXPECT_EQ(daNota("Vl_TotalLiquido", 77, 3).paraCurrency(), Currency::deInteiro(25));
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida"), QStringLiteral("No_Nota = 77 AND No_Item = 1")), 1);
    // Exactly one stock movement: the refused attempt left none behind to be doubled.
    EXPECT_EQ(contar(QStringLiteral("Cardex"), QStringLiteral("Cd_Produto = 10")), 1);
    EXPECT_EQ(andamento(), 2);
    ASSERT_EQ(grade().Rows(), 2);
    EXPECT_EQ(grade().TextMatrix(1, 2), QStringLiteral("OLEO"));
    EXPECT_EQ(grade().TextMatrix(1, 7), QStringLiteral("25,00"));
    // The item editor is including again, already on item 2, while the invoice itself has moved on
    // to 2.
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Recusas, ItemDaNotaRecusado,
                         testing::Values(RecusaDaConclusao::NaGravacaoDosTotais, RecusaDaConclusao::NoCommit),
                         RecusaDaConclusao::nome);

}  // namespace
