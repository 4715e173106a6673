/*
 * Runs a sold day end to end: sells fuel on the till, then operates the back office through a
 * channel of clicks, keys, menu commands and queued answers. The date of the sale is kept in
 * m_diaVendido, and later steps build their periods and queries from it, so the day has to be
 * opened before they run. Steps poll with a deadline until the screen, the database or both show
 * the result, because the programs work in their own time. Commands that open dialogs have the
 * answers queued first and are then followed by counting the dialogs listed since. The overloads
 * that take a channel serve a second back office, while those without one use the shared
 * retaguarda.
 */
#include "TesteDaRetaguarda.h"

#include "CaixaCBC04EmProcesso.h"
#include "ConferenciaDoDia.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "LeitorDeRegistrosFiscais.h"
#include "PrazosDeEspera.h"
#include "RelogioAdiantado.h"
#include "TextoDoPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace teste {

namespace {
// Window names as the channel knows them. A control is addressed as window/control, so these are
// joined with "/cmdIncluir" and the like; focus readings instead give the control's name alone.
const QString Conciliacao = QStringLiteral("ConciliacaoEstoqueTanques");
const QString TelaDoCaixa = QStringLiteral("Caixa");
const QString Relatorio = QStringLiteral("JanelaDeRelatorio");
const QString GrupoDaPista = QStringLiteral("PISTA");
const QString Incluido = QStringLiteral("Registro incluído com sucesso!");
}

const QString TesteDaRetaguarda::TotalDoAbastecimento = QStringLiteral("59,99");

TesteDaRetaguarda::TesteDaRetaguarda(const QString& executavelZAV, const QString& ecfsim,
                                     const QString& executavelVarnelo)
    : TesteDaEstrada(executavelZAV, ecfsim)
    , varnelo(executavelVarnelo)
{
}

// Sells on the day the road's clock already shows, as the first day of the book.
void TesteDaRetaguarda::abrirODia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax)
{
    abrirODia(caixa, hidrax, diaDaEstrada.hoje(), true);
}

// The clock is moved and m_diaVendido set before any program starts, since the programs take their
// date at launch and the later queries filter by this field. Both tills and forecourt are up, and
// a sale screen open, when this returns.
void TesteDaRetaguarda::abrirODia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax, const QDate& dia,
                                  bool inicioDoLivro)
{
    diaDaEstrada.irPara(dia);
    m_diaVendido = dia;
    // The book begins on the eve of the sale: sold on the 10th, it starts on the 9th. For a
    // further day of the same book the caller passes false, and the start stays where it was.
    if (inicioDoLivro)
        estacao.iniciarLivroEm(m_diaVendido.addDays(-1));
    // A fatal assertion returns only from the function that holds it. The wrapper makes this
    // function stop too, instead of going on with a program that did not start.
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    iniciarZAV();
    entrar(true);
    abrirVenda();
}

// One whole day at the till: two supplies from different nozzles, each paid in cash, then the
// fiscal reduction and the exit. The nozzle and the pump number are passed apart because they need
// not look alike: "05" goes with pump 2, "C5" with pump 5.
void TesteDaRetaguarda::venderODia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax)
{
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, QStringLiteral("05"), 2));
    ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, QStringLiteral("C5"), 5));
    reduzirPeloMenuFiscal();
    // The reduction is called without the wrapper, so a fatal failure in it, or in the steps
    // before it, is caught here before the till is left.
    ASSERT_FALSE(HasFatalFailure());
    sairDoZAV();
}

void TesteDaRetaguarda::venderNoBico(CaixaCBC04EmProcesso& caixa, const QString& bico, int bomba, const QString& total)
{
    ASSERT_NO_FATAL_FAILURE(venderItemNoBico(caixa, bico, bomba, total));
    pagarEmDinheiro();
}

// Leaves the coupon open with its single item, so that a test can go on with something other than
// a cash payment. It expects exactly one item on the coupon, hence no coupon already under way.
void TesteDaRetaguarda::venderItemNoBico(CaixaCBC04EmProcesso& caixa, const QString& bico, int bomba,
                                         const QString& total)
{
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, bico));
    abrirCupom();
    // The open coupon has to be stored before an item is asked for, or the item could be sent
    // while the till is still opening it.
    ASSERT_TRUE(esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(bomba, 1, total));
}

// Supplies fuel at a nozzle and waits until the database holds it as not yet sold. A negative
// answer from the box fails the step at once.
void TesteDaRetaguarda::abastecerNoBico(CaixaCBC04EmProcesso& caixa, const QString& bico, int centilitros)
{
    ASSERT_GE(caixa.abastecer(bico, centilitros), 0);
    // The count must be exactly one, so the nozzle may have no other unsold supply when this is
    // called: with one left from before, the count would reach 2 and the wait would run out.
    ASSERT_TRUE(esperarAte([&] {
        return estacao
                   .ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '%1' AND "
                                       "Ic_Baixado = 0")
                            .arg(bico))
                   .paraLong()
               == 1;
    }, Prazo)) << logDeErros();
}

// itens is how many items the coupon should hold after this one, not how many to sell: a second
// item on the same coupon is sold with 2.
void TesteDaRetaguarda::venderItemDaBomba(int bomba, size_t itens, const QString& total)
{
    venderAbastecimento(bomba, total);
    ASSERT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(itens); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
}

// Pays in cash and waits for the printer and the database to agree again, this time with no item
// count given.
void TesteDaRetaguarda::pagarEmDinheiro(const QString& valor)
{
    receber(QStringLiteral("DINHEIRO"), valor);
    ASSERT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
}

// The control clicked and the field that receives the focus may have different names, so both are
// given: controle without its window, which is added here, and campo as the focus reading reports
// it.
void TesteDaRetaguarda::clicarNoCampo(const QString& controle, const QString& campo)
{
    ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(QStringLiteral("CupomFiscal/") + controle));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == campo; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
}

// The back office runs UmDia ahead of the road's clock, so what it dates falls on the day after
// the sale. The channel is only connected here; logging in is a separate step.
void TesteDaRetaguarda::iniciarVarnelo()
{
    ASSERT_TRUE(varnelo.iniciar(diaDaEstrada.ambiente(estacao.ambiente(), UmDia)));
    ASSERT_TRUE(retaguarda.conectar(QDir(estacao.pastaExecucao()).filePath(QStringLiteral("Varnelo.canal")), Prazo));
}

// Runs a step of this process under the same advance the back office was started with, so that
// dates taken here match the ones it writes. The advance is held by a local object and so covers
// the whole of passo.
void TesteDaRetaguarda::noRelogioDaRetaguarda(const std::function<void()>& passo)
{
    // Over the road's clock, which this process runs on.
    const RelogioAdiantado relogio(UmDia);
    passo();
}

bool TesteDaRetaguarda::esperarControle(const QString& nome)
{
    return esperarControle(retaguarda, nome);
}

bool TesteDaRetaguarda::esperarControle(ClienteDoCanal& canal, const QString& nome)
{
    return esperarAte([&] { return canal.ler(nome).visivel; }, Prazo);
}

void TesteDaRetaguarda::insistir(const std::function<QString()>& acao)
{
    insistir(retaguarda, acao);
}

// Repeats an action until it is accepted, which it tells by returning an empty text; any other
// text is the refusal. The action may therefore run many times, and must be one that changes
// nothing when refused. Use feito for a request that should be accepted on its first try.
void TesteDaRetaguarda::insistir(ClienteDoCanal& canal, const std::function<QString()>& acao)
{
    // Kept outside the lambda so that the failure message can show the last refusal.
    QString recusa;
    ASSERT_TRUE(esperarAte([&] { return (recusa = acao()).isEmpty(); }, Prazo))
        << recusa.toStdString() << texto(canal.janelas());
}

void TesteDaRetaguarda::clicarNaRetaguarda(const QString& controle)
{
    clicarNaRetaguarda(retaguarda, controle);
}

void TesteDaRetaguarda::clicarNaRetaguarda(ClienteDoCanal& canal, const QString& controle)
{
    insistir(canal, [&] { return canal.clicar(controle); });
}

void TesteDaRetaguarda::clicarNoMenu(const QString& nome)
{
    insistir([&] { return retaguarda.menu(nome); });
}

// Checks the result of a request already made: the argument is evaluated before the call, so
// nothing is repeated here, unlike in insistir.
void TesteDaRetaguarda::feito(const QString& recusa)
{
    feito(retaguarda, recusa);
}

void TesteDaRetaguarda::digitarNaRetaguarda(const QString& controle, const QString& texto)
{
    digitarNaRetaguarda(retaguarda, controle, texto);
}

// Sends the text as keys to a named control, in a single try, so the control must already be
// enabled. Callers wait for that first where the screen takes time.
void TesteDaRetaguarda::digitarNaRetaguarda(ClienteDoCanal& canal, const QString& controle, const QString& texto)
{
    feito(canal, canal.teclas(controle, texto));
}

// Closes the main window and waits for the process to end by itself. The exit code is compared as
// text, so an abnormal end shows its own description in the failure.
void TesteDaRetaguarda::sairDaRetaguarda()
{
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.fechar(QStringLiteral("Principal"))));
    ASSERT_TRUE(varnelo.esperarFim(Prazo)) << janelasDaRetaguarda();
    EXPECT_EQ(varnelo.fim().toStdString(), "código 0") << logDeErros();
}

void TesteDaRetaguarda::entrarNaRetaguarda()
{
    entrarNaRetaguarda(retaguarda);
}

// Logs in as the manager on the given channel. It serves any back office that has just been
// started and shows its password window.
void TesteDaRetaguarda::entrarNaRetaguarda(ClienteDoCanal& canal)
{
    ASSERT_TRUE(esperarControle(canal, QStringLiteral("Senha/cmdOk"))) << texto(canal.janelas());
    clicarNaRetaguarda(canal, QStringLiteral("Senha/OptEntrada(1)"));
    // The user name is enabled only some time after the entry option is clicked; keys sent earlier
    // would be refused.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(QStringLiteral("Senha/Nm_Usuario")).habilitado; }, Prazo));
    digitarNaRetaguarda(canal, QStringLiteral("Senha/Nm_Usuario"), EstacaoDemo::LoginDoGerente);
    digitarNaRetaguarda(canal, QStringLiteral("Senha/Ds_Senha"), EstacaoDemo::Senha);
    clicarNaRetaguarda(canal, QStringLiteral("Senha/cmdOk"));
    // Logged in means that the main window is there and the password window is gone. Both are
    // looked up in the same list, so the two facts belong to one moment.
    ASSERT_TRUE(esperarAte([&] {
        const QStringList janelas = canal.janelas();
        return janelas.contains(QStringLiteral("Principal")) && !janelas.contains(QStringLiteral("Senha"));
    }, Prazo)) << texto(canal.janelas()) << texto(canal.dialogosSemResposta());
}

// Starts a second back office beside the first and logs it in. Both name their channel file
// "Varnelo.canal", so this one gets a runtime folder of its own; sharing the folder would make the
// two meet on one path. The caller owns the program and the channel, and passes the channel to the
// overloads that take one.
void TesteDaRetaguarda::iniciarOutraRetaguarda(ProgramaEmProcesso& programa, ClienteDoCanal& outra, const QString& pasta)
{
    const QString execucao = estacao.caminho(pasta);
    ASSERT_TRUE(QDir().mkpath(execucao));
    // The channel's folder must be the user's alone, as the runtime folder is.
    QFile::setPermissions(execucao, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A copy of the station's environment in which only the runtime folder differs, so the other
    // settings are the same for both programs.
    QProcessEnvironment ambiente = estacao.ambiente();
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao);
    ASSERT_TRUE(programa.iniciar(diaDaEstrada.ambiente(ambiente, UmDia)));
    ASSERT_TRUE(outra.conectar(QDir(execucao).filePath(QStringLiteral("Varnelo.canal")), Prazo));
    entrarNaRetaguarda(outra);
}

// The menu command is insisted on, since it may be refused while the screen is still busy; then
// the window itself is waited for.
void TesteDaRetaguarda::abrirCadastro(ClienteDoCanal& canal, const QString& menu, const QString& janela)
{
    insistir(canal, [&] { return canal.menu(menu); });
    ASSERT_TRUE(esperarControle(canal, janela)) << texto(canal.janelas()) << texto(canal.dialogosSemResposta());
}

// Looks a record up by its code using the keyboard alone: command, code, Return to reach the
// search button, Space to press it. The screen must already be open. campoLido is a field that the
// search fills, which shows that the record came; mudarPreco, for example, searches by Cd_Produto
// and reads Nm_Produto.
void TesteDaRetaguarda::buscarNoCadastro(ClienteDoCanal& canal, const QString& comando, const QString& janela,
                                         const QString& campoDoCodigo, const QString& codigo, const QString& campoLido)
{
    const QString lido = janela + u'/' + campoLido;
    insistir(canal, [&] { return canal.menu(comando); });
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == campoDoCodigo; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString() << texto(canal.dialogosSemResposta());
    // Text already in the field would be joined to the code typed, so it is removed first.
    ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, codigo));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"cmdBuscarDadosPersistidos"; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
    // Read, the screen moves the focus on from the search button.
    ASSERT_TRUE(esperarAte([&] {
        const ClienteDoCanal::Leitura foco = canal.ler(ClienteDoCanal::Foco);
        // A reading that failed has no button name either and would pass for a moved focus, hence
        // the test of its error first.
        return foco.erro.isEmpty() && foco.nome != u"cmdBuscarDadosPersistidos" && !canal.ler(lido).texto.isEmpty();
    }, Prazo)) << texto(canal.dialogosSemResposta());
}

// Takes the focus to a field as a person would. pagina is the key that turns to the page, not the
// page's name; when empty, the walk starts on the current page from wherever the focus stands.
void TesteDaRetaguarda::irAoCampo(ClienteDoCanal& canal, const QString& pagina, const QString& campo)
{
    if (!pagina.isEmpty()) {
        const QString antes = canal.ler(ClienteDoCanal::Foco).nome;
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, pagina));
        // The page's own first field may be the one that had the focus.
        esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome != antes; }, prazo::MudancaQuePodeNaoVir);
    }
    // Tab walks the screen's fields in their order; a screen has fewer than these.
    constexpr int Campos = 60;
    // The channel takes keys in turn from its event loop: each Tab is seen
    // to move the focus before the next is asked, or the walk overshoots.
    const auto ondeEsta = [&] {
        const ClienteDoCanal::Leitura foco = canal.ler(ClienteDoCanal::Foco);
        // Name and part together: inside a date, Tab moves from one part to the next while the
        // name stays the same, so the name alone would make the focus look stuck.
        return std::pair(foco.nome, foco.parte);
    };
    // No Tab is sent when the focus is already on the field. If the field is not reached within
    // the limit, the comparison after the loop fails and shows where the walk stopped.
    for (int i = 0; i < Campos && canal.ler(ClienteDoCanal::Foco).nome != campo; ++i) {
        const auto antes = ondeEsta();
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Tab")));
        // A Tab always moves it, to the next field or to a date's next part:
        // a late move waited for, never a second Tab sent past it.
        esperarAte([&] { return ondeEsta() != antes; }, prazo::Janela);
    }
    ASSERT_EQ(canal.ler(ClienteDoCanal::Foco).nome.toStdString(), campo.toStdString());
}

// Goes to the end and sends one Backspace for each character. The length is read once, before the
// first key: a text of 5 characters gets 5 keys. Readings taken during the loop could lag behind
// the keys and give a wrong count.
void TesteDaRetaguarda::apagarNoFoco(ClienteDoCanal& canal)
{
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("End")));
    for (qsizetype i = canal.ler(ClienteDoCanal::Foco).texto.size(); i > 0; --i)
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Backspace")));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).texto.isEmpty(); }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).texto.toStdString();
}

// Asks the screen to conclude its record, with the answers to the message boxes queued beforehand
// in the order the boxes will come. respostaDaConclusao then reads the result and must be given
// the same channel object, because its address is the key to the count kept here.
void TesteDaRetaguarda::pedirConclusao(ClienteDoCanal& canal, const QStringList& botoes, const QString& comando)
{
    // Taken before the command, so that messages from earlier conclusions are not mistaken for
    // this one's.
    m_dialogosAntesDaConclusao[&canal] = canal.dialogos().size();
    for (const QString& botao : botoes)
        ASSERT_NO_FATAL_FAILURE(feito(canal, canal.responderCaixa(botao)));
    insistir(canal, [&] { return canal.menu(comando); });
}

void TesteDaRetaguarda::escolherEm(ClienteDoCanal& canal, const QString& pagina, const QString& campo,
                                    const QString& texto)
{
    ASSERT_NO_FATAL_FAILURE(irAoCampo(canal, pagina, campo));
    escolherNoFoco(canal, texto);
}

// Types a text into a field reached by Tab, replacing what it holds.
void TesteDaRetaguarda::digitarEm(ClienteDoCanal& canal, const QString& pagina, const QString& campo,
                                   const QString& texto)
{
    ASSERT_NO_FATAL_FAILURE(irAoCampo(canal, pagina, campo));
    // A masked field shows its mask alone when empty: typed from its start.
    const QString antes = canal.ler(ClienteDoCanal::Foco).texto;
    // Only letters and digits count as content. A field showing "01/02" is erased first, while one
    // showing "__/__" is taken as empty and its mask left alone.
    if (std::any_of(antes.begin(), antes.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
        ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
    }
    // An empty masked field may have its cursor anywhere in the mask, so typing is made to begin
    // at the first position.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Home")));
    digitarNoFoco(canal, texto);
}

// Fills several fields of the current page; no page key is sent. A list field has its entry
// chosen, any other is typed into. Each field is reached from the one before, so giving them in
// the screen's order keeps the walks short.
void TesteDaRetaguarda::preencherCampos(ClienteDoCanal& canal, const QList<CampoDaTela>& campos)
{
    for (const CampoDaTela& c : campos) {
        // Adds the field's name to any failure inside this pass, as the calls below are the same
        // for every field.
        SCOPED_TRACE(c.campo);
        if (c.lista) {
            ASSERT_NO_FATAL_FAILURE(escolherEm(canal, {}, QLatin1String(c.campo), c.texto));
        } else {
            ASSERT_NO_FATAL_FAILURE(digitarEm(canal, {}, QLatin1String(c.campo), c.texto));
        }
    }
}

void TesteDaRetaguarda::incluirNaTela(const QString& janela, const QString& primeiroCampo)
{
    // After a conclusion the menu comes back once the screen left its record.
    insistir([&] { return retaguarda.menu(QStringLiteral("mnuEdicaoIncluir")); });
    // The screen is ready for a new record once its first field can be typed into; the accepted
    // menu command alone does not show that.
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(janela + u'/' + primeiroCampo).habilitado; }, Prazo))
        << texto(retaguarda.dialogosSemResposta());
}

// The message must match in full. When none comes in time the answer is empty, and the comparison
// fails as well.
void TesteDaRetaguarda::concluirInclusao()
{
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    ASSERT_EQ(respostaDaConclusao(retaguarda).toStdString(), Incluido.toStdString())
        << texto(retaguarda.dialogosSemResposta());
}

void TesteDaRetaguarda::cancelarEdicao(ClienteDoCanal& canal)
{
    insistir(canal, [&] { return canal.menu(QStringLiteral("mnuEdicaoCancelar")); });
}

// Waits for the end of the conclusion asked for by pedirConclusao and returns the text of the last
// dialog, or an empty text when the time runs out. With 3 dialogs before, a warning and an end
// message make 5, and the fifth is returned.
QString TesteDaRetaguarda::respostaDaConclusao(ClienteDoCanal& canal)
{
    QString resposta;
    esperarAte([&] {
        // One request: the list and the count of the same moment.
        const QJsonObject estado = canal.pedir({{QStringLiteral("acao"), QStringLiteral("dialogos")}});
        const QJsonArray dialogos = estado.value(QStringLiteral("dialogos")).toArray();
        // After a warning alone, one queued answer is still pending, so the wait goes on to the
        // final message. A reply without the pending count reads as -1 and is not taken for an
        // empty queue.
        if (estado.value(QStringLiteral("pendentes")).toInt(-1) != 0 ||
            dialogos.size() <= m_dialogosAntesDaConclusao.value(&canal))
            return false;
        resposta = dialogos.last().toObject().value(QStringLiteral("texto")).toString();
        return true;
    }, PrazoDoDia);
    return resposta;
}

void TesteDaRetaguarda::medirTanque(int tanque, const QString& litros)
{
    clicarNaRetaguarda(Conciliacao + QStringLiteral("/cmdIncluir"));
    // The tank number can be typed only after the inclusion has begun on the screen.
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(Conciliacao + QStringLiteral("/No_Tanque")).habilitado; }, Prazo));
    digitarNaRetaguarda(Conciliacao + QStringLiteral("/No_Tanque"), QString::number(tanque));
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.tecla(Conciliacao + QStringLiteral("/No_Tanque"), QStringLiteral("Return"))));
    // No gauge reading: the tank's litres are typed.
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.tecla(Conciliacao + QStringLiteral("/Qt_Centimetros"), QStringLiteral("Return"))));
    digitarNaRetaguarda(Conciliacao + QStringLiteral("/Qt_EstoqueTanque"), litros);
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.tecla(Conciliacao + QStringLiteral("/Qt_EstoqueTanque"), QStringLiteral("Return"))));
    clicarNaRetaguarda(Conciliacao + QStringLiteral("/cmdConcluir"));
    // The measure is dated when it is taken, on the day after the sold one.
    // The row is stored before the screen has reloaded its grid: the next
    // step waits, as the person does, for the tank listed and the screen back at rest.
    const auto listado = [&] {
        // The grid is read as text, one line per row with tabs between columns. The tank's number
        // is in the second column: "a", tab, "2" matches tank 2.
        const QStringList linhas = retaguarda.ler(Conciliacao + QStringLiteral("/GridConciliacaoEstoqueTanques")).texto.split(u'\n');
        return std::any_of(linhas.begin(), linhas.end(),
                           [&](const QString& l) { return l.section(u'\t', 1, 1) == QString::number(tanque); });
    };
    // The measure's day runs from one midnight to the next: sold on the 10th, it must be dated
    // from the 11th up to, but not including, the 12th. Exactly one row is expected, so a tank is
    // measured once for each sold day.
    ASSERT_TRUE(esperarAte([&] {
        return estacao
                       .ler(QStringLiteral("SELECT COUNT(*) FROM ConciliacaoEstoqueTanques WHERE No_Tanque = %1 AND "
                                           "Dt_Conciliacao >= %2 AND Dt_Conciliacao < %3")
                                .arg(tanque)
                                .arg(DialetoSql::date(Data::civil(m_diaVendido.addDays(1))),
                                     DialetoSql::date(Data::civil(m_diaVendido.addDays(2)))))
                       .paraLong()
                   == 1
               && listado() && retaguarda.ler(Conciliacao + QStringLiteral("/cmdIncluir")).habilitado;
    }, Prazo)) << texto(retaguarda.dialogosSemResposta());
    EXPECT_EQ(estacao
                  .ler(QStringLiteral("SELECT Qt_Estoque FROM ConciliacaoEstoqueTanques WHERE No_Tanque = %1 AND "
                                      "Dt_Conciliacao >= %2 AND Dt_Conciliacao < %3")
                           .arg(tanque)
                           .arg(DialetoSql::date(Data::civil(m_diaVendido.addDays(1))),
                                DialetoSql::date(Data::civil(m_diaVendido.addDays(2)))))
                  .paraDouble(),
              litros.toDouble())
        << "the tank's measure stored as typed";
}

void TesteDaRetaguarda::conciliarTanques()
{
    conciliarTanquesComEntradas({});
}

// Measures every tank at the litres the records lead to, so that the reconciliation finds no loss
// or gain beyond rounding. recebidos maps a tank's number to the litres delivered to it; a tank
// not in the map counts as having received 0.
void TesteDaRetaguarda::conciliarTanquesComEntradas(const QHash<int, int>& recebidos)
{
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.menu(QStringLiteral("mnuMovConciliacaoEstoquesDeCombustiveis"))));
    ASSERT_TRUE(esperarControle(Conciliacao + QStringLiteral("/cmdIncluir"))) << janelasDaRetaguarda();
    // Each measure is worked out before it is typed and sent as a whole number: 4980 litres
    // expected and 3000 received are entered as "7980".
    for (const QString& tanque : estacao.coluna(QStringLiteral("SELECT No_Tanque FROM Tanque ORDER BY No_Tanque")))
        ASSERT_NO_FATAL_FAILURE(medirTanque(
            tanque.toInt(), QString::number(litrosNoTanque(tanque.toInt()) + recebidos.value(tanque.toInt()), 'f', 0)));
    // The button that concludes appears only after the calculation, and the window closes once the
    // conclusion is done.
    clicarNaRetaguarda(Conciliacao + QStringLiteral("/cmdApurar"));
    ASSERT_TRUE(esperarControle(Conciliacao + QStringLiteral("/cmdConcluirConciliacao")))
        << texto(retaguarda.dialogosSemResposta());
    clicarNaRetaguarda(Conciliacao + QStringLiteral("/cmdConcluirConciliacao"));
    ASSERT_TRUE(esperarAte([&] { return !retaguarda.ler(Conciliacao).visivel; }, Prazo))
        << texto(retaguarda.dialogosSemResposta());
}

// Computes what a tank should hold at the end of the sold day: its last known stock less that
// day's supplies. With 5000 litres measured and 20 supplied it gives 4980. Deliveries are not
// included; the caller adds them.
double TesteDaRetaguarda::litrosNoTanque(int tanque)
{
    const QString dia = DialetoSql::date(Data::civil(m_diaVendido));
    // A piece shared by two queries. It relies on their naming SisTubulacao's or
    // EstoqueSisTubulacao's row S, and it already ends in a WHERE, so further conditions follow
    // with AND.
    const QString doTanque = QStringLiteral("INNER JOIN Tanque T ON T.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND "
                                            "T.Cd_SisTubulacao = S.Cd_SisTubulacao WHERE T.No_Tanque = %1")
                                 .arg(tanque);
    // The last day's measure was taken on the sold day; a measure of this day, on the next.
    Variant antes = estacao.ler(QStringLiteral("SELECT Qt_Estoque FROM ConciliacaoEstoqueTanques WHERE No_Tanque = %1 "
                                               "AND Dt_Conciliacao < %2 ORDER BY Dt_Conciliacao DESC")
                                    .arg(tanque)
                                    .arg(DialetoSql::date(Data::civil(m_diaVendido.addDays(1)))));
    // With no earlier measure, as on the first day of the book, the opening stock is the newest
    // one recorded before the sold day.
    if (antes.ehNull() || antes.ehEmpty())
        antes = estacao.ler(QStringLiteral("SELECT S.Qt_Estoque FROM EstoqueSisTubulacao S %1 AND S.Dt_Estoque < %2 "
                                           "ORDER BY S.Dt_Estoque DESC")
                                .arg(doTanque, dia));
    // Supplies are matched to the tank by product, so those of every nozzle with that product are
    // added up. The day is decided by when the supply ended: one ending after midnight belongs to
    // the next day.
    const Variant vendidos = estacao.ler(
        QStringLiteral("SELECT SUM(A.Qt_Litros) FROM Abastecimento A INNER JOIN Bomba B ON B.De_EnderecoLogicoBico = "
                       "A.De_EnderecoLogicoBico WHERE B.Cd_Produto = (SELECT S.Cd_Produto FROM SisTubulacao S %1) AND "
                       "A.Dt_Termino >= %2 AND A.Dt_Termino < %3")
            .arg(doTanque, dia, DialetoSql::date(Data::civil(m_diaVendido.addDays(1)))));
    // The sum over no supplies is null in SQL and stands for 0 litres sold.
    return antes.paraDouble() - (vendidos.ehNull() || vendidos.ehEmpty() ? 0.0 : vendidos.paraDouble());
}

// Reads the shift's state from the database, not from the screen. The opening date is compared for
// equality with midnight of the sold day, so it relies on shifts being stored with no time of day.
int TesteDaRetaguarda::situacaoDoCaixa(int32_t funcionario)
{
    return static_cast<int>(
        estacao
            .ler(QStringLiteral("SELECT Cd_Situacao FROM Caixa WHERE Cd_Funcionario = %1 AND Dt_Abertura = %2")
                     .arg(funcionario)
                     .arg(QLatin1Char('\'') + m_diaVendido.toString(Qt::ISODate) + QStringLiteral(" 00:00:00'")))
            .paraLong());
}

// Brings an employee's first shift of the sold day onto the Caixa screen, under the menu command
// given. It copes with a screen that is closed, idle, or still holding a shift from an earlier
// call.
void TesteDaRetaguarda::buscarCaixa(const char* comando, int32_t funcionario)
{
    if (!retaguarda.ler(TelaDoCaixa + QStringLiteral("/Cd_Funcionario")).visivel) {
        ASSERT_NO_FATAL_FAILURE(feito(retaguarda.menu(QStringLiteral("mnuCadCaixa"))));
        ASSERT_TRUE(esperarControle(TelaDoCaixa + QStringLiteral("/Cd_Funcionario"))) << janelasDaRetaguarda();
    } else if (m_caixaEmUso) {
        // A shift still queried or altered is left first ("Cancelar" is offered only then).
        clicarNoMenu(QStringLiteral("mnuEdicaoCancelar"));
    }
    // Cleared until the new shift has been read; consultarCaixa and alterarCaixa set it again only
    // after this function succeeds.
    m_caixaEmUso = false;
    ASSERT_NO_FATAL_FAILURE(clicarNoMenu(QLatin1String(comando)));
    const QString campo = TelaDoCaixa + QStringLiteral("/Cd_Funcionario");
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(campo).habilitado; }, Prazo));
    digitarNaRetaguarda(campo, QString::number(funcionario));
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.tecla(campo, QStringLiteral("Return"))));
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.escrever(TelaDoCaixa + QStringLiteral("/Dt_Abertura"),
                                  m_diaVendido.toString(QStringLiteral("dd/MM/yyyy")))
                  ));
    digitarNaRetaguarda(TelaDoCaixa + QStringLiteral("/No_Sequencial"), QStringLiteral("1"));
    clicarNaRetaguarda(TelaDoCaixa + QStringLiteral("/cmdBuscarDadosPersistidos"));
    // The code expected on the screen comes from the employee's most recent shift numbered 1,
    // without a filter by date. The sold day must therefore be the last one on which this employee
    // opened a till.
    const QString caixa = estacao
                              .ler(QStringLiteral("SELECT Cd_Caixa FROM Caixa WHERE Cd_Funcionario = %1 AND "
                                                  "No_Sequencial = 1 ORDER BY Dt_Abertura DESC")
                                       .arg(funcionario))
                              .paraString();
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(TelaDoCaixa + QStringLiteral("/Cd_Caixa")).texto == caixa; }, Prazo))
        << retaguarda.ler(TelaDoCaixa + QStringLiteral("/Cd_Caixa")).texto.toStdString()
        << texto(retaguarda.dialogosSemResposta());
}

// The shift stays on the screen in consultation, and the flag makes the next search cancel it
// first.
void TesteDaRetaguarda::consultarCaixa(int32_t funcionario)
{
    ASSERT_NO_FATAL_FAILURE(buscarCaixa("mnuEdicaoConsultar", funcionario));
    m_caixaEmUso = true;
}

// Leaves the shift open for alteration, which escolherSituacao needs in order to change its state.
void TesteDaRetaguarda::alterarCaixa(int32_t funcionario)
{
    ASSERT_NO_FATAL_FAILURE(buscarCaixa("mnuEdicaoAlterar", funcionario));
    m_caixaEmUso = true;
    // A shift the till opened has no cash group yet: the forecourt's is chosen.
    const QString grupo = TelaDoCaixa + QStringLiteral("/Cd_TipoCaixa");
    // Chosen only when it differs, so a shift that already has the group is not touched.
    if (retaguarda.ler(grupo).texto != GrupoDaPista) {
        ASSERT_NO_FATAL_FAILURE(feito(retaguarda.selecionar(grupo, GrupoDaPista)));
    }
}

void TesteDaRetaguarda::escolherSituacao(const QString& situacao)
{
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.selecionar(TelaDoCaixa + QStringLiteral("/Cd_Situacao"), situacao)));
}

// conferirCaixa does no search of its own: it goes on with the shift that fecharCaixa left open on
// the screen, so the order matters and no other shift may be looked up in between.
void TesteDaRetaguarda::fecharEConferirCaixa(int32_t funcionario)
{
    ASSERT_NO_FATAL_FAILURE(fecharCaixa(funcionario));
    conferirCaixa(funcionario);
}

// Takes each employee with a shift on the sold day that is not yet checked. The list is read in
// full before the loop, because each pass changes the very state it is filtered by. With no such
// shift, nothing is done.
void TesteDaRetaguarda::fecharEConferirCaixasDoDia()
{
    const QStringList funcionarios = estacao.coluna(
        QStringLiteral("SELECT DISTINCT Cd_Funcionario FROM Caixa WHERE Cd_PessoaUsuaria = %1 AND Dt_Abertura = %2 "
                       "AND Cd_Situacao <> %3 ORDER BY Cd_Funcionario")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(diaVendido())))
            .arg(Cd_SituacaoConferido));
    for (const QString& funcionario : funcionarios)
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario.toInt()));
}

// Choosing the closed state is enough to store it: no conclusion is asked for here, and the
// database is expected to change all the same.
void TesteDaRetaguarda::fecharCaixa(int32_t funcionario)
{
    ASSERT_NO_FATAL_FAILURE(alterarCaixa(funcionario));
    ASSERT_NO_FATAL_FAILURE(escolherSituacao(QStringLiteral("FECHADO")));
    // Stored before the screen has read the shift again: the screen is done
    // once it offers the closed shift's adjustments.
    ASSERT_TRUE(esperarAte([&] {
        return situacaoDoCaixa(funcionario) == Cd_SituacaoFechado
               && retaguarda.ler(TelaDoCaixa + QStringLiteral("/cmdAjustarOutrosDebitos")).habilitado;
    }, Prazo)) << texto(retaguarda.dialogosSemResposta());
}

// Unlike closing, checking is stored only when the edition is concluded from the menu.
void TesteDaRetaguarda::conferirCaixa(int32_t funcionario)
{
    ASSERT_NO_FATAL_FAILURE(escolherSituacao(QStringLiteral("CONFERIDO")));
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.menu(QStringLiteral("mnuEdicaoConcluir"))));
    // The conclusion takes the screen out of the shift, so the next search must not ask for a
    // cancel that is no longer offered.
    m_caixaEmUso = false;
    ASSERT_TRUE(esperarAte([&] { return situacaoDoCaixa(funcionario) == Cd_SituacaoConferido; }, Prazo))
        << texto(retaguarda.dialogosSemResposta());
}

// Prints the shift now on the screen, so one must have been read before. The kind of summary is
// chosen from a second menu, which is insisted on because it may not be ready right after the
// first command.
void TesteDaRetaguarda::imprimirResumoDoCaixa(const QString& pdf)
{
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.menu(QStringLiteral("mnuEdicaoImprimir"))));
    ASSERT_NO_FATAL_FAILURE(clicarNoMenu(QStringLiteral("mnuResumoCaixa")));
    salvarRelatorioEmPdf(pdf);
}

// Saves the report window's content and closes it. The path should be that of a file not yet
// there, since the wait looks for a size above 0 and a missing file has size 0.
void TesteDaRetaguarda::salvarRelatorioEmPdf(const QString& pdf)
{
    ASSERT_TRUE(esperarControle(Relatorio + QStringLiteral("/cmdSalvarPdf"))) << janelasDaRetaguarda();
    // The answer to the save dialog is queued before the button that opens it is clicked; an empty
    // reply means the queue took it.
    ASSERT_EQ(retaguarda
                  .responder(QStringLiteral("DialogoSalvarArquivo"),
                             {ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("fileNameEdit"), pdf),
                              ClienteDoCanal::passo(QStringLiteral("tecla"), QStringLiteral("fileNameEdit"),
                                                    QStringLiteral("Return"))})
                  .toStdString(),
              "");
    clicarNaRetaguarda(Relatorio + QStringLiteral("/cmdSalvarPdf"));
    // The size shows that writing has begun, and the empty queue that the save dialog has used its
    // answer.
    ASSERT_TRUE(esperarAte([&] { return QFileInfo(pdf).size() > 0 && retaguarda.respostasPendentes() == 0; }, Prazo))
        << texto(retaguarda.dialogosSemResposta());
    // Closed once saved, so that the next report is the one on top.
    ASSERT_NO_FATAL_FAILURE(feito(retaguarda.fechar(Relatorio)));
    ASSERT_TRUE(esperarAte([&] { return !retaguarda.ler(Relatorio).visivel; }, Prazo)) << janelasDaRetaguarda();
}

// Builds the steps that answer a period dialog for a single day. A date the dialog does not let
// the user change is left out: with only the start free, as in reabrirDia, the steps are
// Dt_Inicial and CmdOk.
QJsonArray TesteDaRetaguarda::periodoDoDia(const QDate& dia, bool inicioLivre, bool fimLivre)
{
    const QString data = dia.toString(QStringLiteral("dd/MM/yyyy"));
    QJsonArray passos;
    if (inicioLivre)
        passos.append(ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Inicial"), data));
    if (fimLivre)
        passos.append(ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Final"), data));
    passos.append(ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("CmdOk")));
    return passos;
}

// Gives a menu command whose dialogs are answered from the queue. The order is fixed: wait for an
// empty queue, note how many dialogs were seen, queue the answers, then click. An answer left from
// an earlier command could otherwise go to one of this command's dialogs.
void TesteDaRetaguarda::comandarDia(const QString& menu, const QList<QPair<QString, QJsonArray>>& respostas)
{
    // A window left by the last command may still be going away.
    ASSERT_TRUE(esperarAte([&] {
        const QJsonObject r = retaguarda.pedir({{QStringLiteral("acao"), QStringLiteral("dialogos")}});
        // Noted on every try from the same reply as the pending count, so the value kept is that
        // of the moment the queue was found empty.
        m_dialogosAntesDoComando = r.value(QStringLiteral("dialogos")).toArray().size();
        // A failed reply has no pending count and would read as 0, so its "ok" is tested too.
        return r.value(QStringLiteral("ok")).toBool() && r.value(QStringLiteral("pendentes")).toInt() == 0;
    }, Prazo)) << "answers left queued: " << texto(retaguarda.dialogosSemResposta());
    for (const auto& [dialogo, passos] : respostas)
        ASSERT_NO_FATAL_FAILURE(feito(retaguarda.responder(dialogo, passos)));
    clicarNoMenu(menu);
}

// Finds the first message box shown since the last comandarDia, skipping other dialogs such as the
// period's. It returns an empty object when there is none; callers pass 0 to look without waiting.
QJsonObject TesteDaRetaguarda::caixaDoComando(int prazoMs)
{
    QJsonObject caixa;
    esperarAte([&] {
        const QJsonArray dialogos = retaguarda.dialogos();
        // The list keeps earlier dialogs as well. With 4 before the command and 6 now, only
        // indexes 4 and 5 are looked at.
        for (qsizetype i = m_dialogosAntesDoComando; i < dialogos.size(); ++i)
            if (dialogos.at(i).toObject().value(QStringLiteral("nome")).toString() == u"CaixaMensagem") {
                caixa = dialogos.at(i).toObject();
                return true;
            }
        return false;
    }, prazoMs);
    return caixa;
}

// Waits for the command to open its window or to answer with a message box instead. A box without
// the window means that the command was turned down, and its text becomes the failure message.
void TesteDaRetaguarda::esperarJanelaDoDia(const QString& janela)
{
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(janela).visivel || !caixaDoComando(0).isEmpty(); }, Prazo))
        << janelasDaRetaguarda() << texto(retaguarda.dialogosSemResposta());
    const QJsonObject caixa = caixaDoComando(0);
    ASSERT_TRUE(caixa.isEmpty() || retaguarda.ler(janela).visivel)
        << caixa.value(QStringLiteral("texto")).toString().toStdString();
}

// Waits for the final message, which must match in full, then confirms it and sees the window
// close. antes runs while the message is still open, the last moment at which the window's content
// can be read.
void TesteDaRetaguarda::esperarFimDoDia(const QString& janela, const QString& mensagem,
                                       const std::function<void()>& antes)
{
    const QJsonObject caixa = caixaDoComando(PrazoDoDia);
    ASSERT_FALSE(caixa.isEmpty()) << "no end message; " << janelasDaRetaguarda();
    ASSERT_EQ(caixa.value(QStringLiteral("texto")).toString().toStdString(), mensagem.toStdString());
    if (antes)
        antes();
    clicarNaRetaguarda(QStringLiteral("CaixaMensagem/OK"));
    ASSERT_TRUE(esperarAte([&] { return !retaguarda.ler(janela).visivel; }, Prazo)) << janelasDaRetaguarda();
}

// Tells whether a "#rrggbb" colour is mainly green: "#20C040" gives 32, 192 and 64, and passes. A
// grey, with its three parts equal, does not, nor does a text of another form.
bool TesteDaRetaguarda::verde(const QString& cor)
{
    if (cor.size() != 7 || !cor.startsWith(u'#'))
        return false;
    const auto componente = [&](int i) { return QStringView(cor).mid(1 + 2 * i, 2).toInt(nullptr, 16); };
    return componente(1) > componente(0) && componente(1) > componente(2);
}

void TesteDaRetaguarda::verificarDia()
{
    const QString janela = QStringLiteral("VerificarDia");
    ASSERT_NO_FATAL_FAILURE(comandarDia(QStringLiteral("mnuMovConferenciaMovimentoDiario"),
                                        {{QStringLiteral("PeriodoDiaMesAno"), periodoDoDia(m_diaVendido, true)}}));
    // The grid is read before the message is confirmed, since the window goes away afterwards. Its
    // checks do not stop the step, so the message is still confirmed when one of them fails.
    ASSERT_NO_FATAL_FAILURE(esperarFimDoDia(janela, QStringLiteral("Verificação concluída."), [&] {
        // Every task of the day's check that a fuel station runs, each shown passed.
        constexpr int TarefasDaVerificacao = 13;
        const QStringList linhas = retaguarda.ler(janela + QStringLiteral("/Grid")).texto.split(u'\n');
        QStringList tarefas;
        // The first line is the header. In the others the first column holds the colour and the
        // rest names the task.
        for (const QString& linha : linhas.mid(1))
            if (verde(linha.section(u'\t', 0, 0)))
                tarefas << linha.section(u'\t', 1);
        EXPECT_EQ(tarefas.size(), TarefasDaVerificacao) << linhas.join(u'\n').toStdString();
        // The first count shows that no task is missing, this one that no row is in another
        // colour: 13 green rows among 14 would pass the first and fail here.
        EXPECT_EQ(tarefas.size(), linhas.size() - 1) << linhas.join(u'\n').toStdString();
    }));
}

// Start and end are also separate calls, so that a test can act while the book is being generated.
// The same holds for the day's closing.
void TesteDaRetaguarda::gerarLivro()
{
    ASSERT_NO_FATAL_FAILURE(iniciarGeracaoDoLivro());
    esperarFimDaGeracao();
}

// Only the end date is written, as the start of the period is not free for this command.
void TesteDaRetaguarda::iniciarGeracaoDoLivro()
{
    ASSERT_NO_FATAL_FAILURE(comandarDia(QStringLiteral("mnuLmcInclusao"),
                                        {{QStringLiteral("PeriodoDiaMesAno"), periodoDoDia(m_diaVendido, false)}}));
    esperarJanelaDoDia(QStringLiteral("GerarLmc"));
}

void TesteDaRetaguarda::esperarFimDaGeracao()
{
    esperarFimDoDia(QStringLiteral("GerarLmc"), QStringLiteral("LMC Gerado com sucesso."));
}

void TesteDaRetaguarda::fecharDia()
{
    ASSERT_NO_FATAL_FAILURE(iniciarFechamento());
    esperarFimDoFechamento();
}

// The closing has a period dialog of its own, with a name other than the one used by the book and
// the check; an answer queued under the wrong name would not meet its dialog.
void TesteDaRetaguarda::iniciarFechamento()
{
    ASSERT_NO_FATAL_FAILURE(comandarDia(QStringLiteral("mnuMovFechamentoDiario"),
                                        {{QStringLiteral("PeriodoFechamentoDiario"), periodoDoDia(m_diaVendido, false)}}));
    esperarJanelaDoDia(QStringLiteral("FecharDia"));
}

void TesteDaRetaguarda::esperarFimDoFechamento()
{
    esperarFimDoDia(QStringLiteral("FecharDia"), QStringLiteral("Fechamento concluído com sucesso."));
}

// Two dialogs come before the report, the period and then the print options, and the answers are
// queued in that order.
void TesteDaRetaguarda::imprimirLivro(const QString& pdf)
{
    imprimirRelatorio(QStringLiteral("mnuRelAdmLMC"),
                      {{QStringLiteral("PeriodoDiaMesAno"), periodoDoDia(m_diaVendido, true)},
                       {QStringLiteral("OpcoesImpressaoLmc"), livroComPaginas()}},
                      pdf);
}

void TesteDaRetaguarda::imprimirRelatorio(const QString& menu, const QList<QPair<QString, QJsonArray>>& respostas,
                                          const QString& pdf)
{
    ASSERT_NO_FATAL_FAILURE(comandarDia(menu, respostas));
    salvarRelatorioEmPdf(pdf);
}

QJsonArray TesteDaRetaguarda::livroComPaginas()
{
    return {ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("OptSim")),
            ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("OKButton"))};
}

QJsonArray TesteDaRetaguarda::periodoDosDias(const QDate& inicio, const QDate& fim)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return {ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Inicial"), inicio.toString(formato)),
            ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Final"), fim.toString(formato)),
            ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("CmdOk"))};
}

// Starts the program again and logs in, on the same process and channel objects, so the earlier
// run must have ended. m_caixaEmUso needs no reset: with the Caixa screen closed, buscarCaixa
// opens it without looking at the flag.
void TesteDaRetaguarda::reiniciarVarnelo()
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    entrarNaRetaguarda();
}

// Undoes the closing of the sold day, so that day must have been closed. The dialog takes only a
// start date here.
void TesteDaRetaguarda::reabrirDia()
{
    ASSERT_NO_FATAL_FAILURE(
        comandarDia(QStringLiteral("mnuMovExclusaoFechamentoDiario"),
                    {{QStringLiteral("PeriodoDiaMesAno"), periodoDoDia(m_diaVendido, true, false)}}));
    esperarFimDoDia(QStringLiteral("AbrirDia"), QStringLiteral("Exclusão do fechamento concluída com sucesso."));
}

QString TesteDaRetaguarda::textoDoPdf(const QString& pdf)
{
    // Qualified because the member of the same name hides the free function, which also takes the
    // deadline.
    return teste::textoDoPdf(pdf, Prazo);
}

// Compares the printer's state with the database for the sold day; partes selects what is
// compared.
QStringList TesteDaRetaguarda::divergenciasDoDiaVendido(PartesDoDia partes)
{
    return divergenciasDoDia(impressora.estado(), estacao, m_diaVendido, partes);
}

std::string TesteDaRetaguarda::janelasDaRetaguarda()
{
    return texto(retaguarda.janelas());
}

void TesteDaRetaguarda::pedirComando(ClienteDoCanal& canal, const QString& comando)
{
    insistir(canal, [&] { return canal.menu(comando); });
}

QString TesteDaRetaguarda::exportarSintegra(const QDate& inicio, const QDate& fim, const QString& arquivo)
{
    return exportarDoMes(QStringLiteral("mnuExpFisSintegraInicial"), inicio, fim, arquivo);
}

// Runs an export and returns the text of its end message, empty if none comes in time; the caller
// judges whether it tells of success. As the function returns a value, it cannot use fatal
// assertions, which need a void function.
QString TesteDaRetaguarda::exportarDoMes(const QString& menu, const QDate& inicio, const QDate& fim,
                                         const QString& arquivo)
{
    const QJsonArray periodo = periodoDosDias(inicio, fim);
    const QJsonArray salvar{
        ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("fileNameEdit"), arquivo),
        ClienteDoCanal::passo(QStringLiteral("tecla"), QStringLiteral("fileNameEdit"), QStringLiteral("Return"))};
    // The end message is answered from the queue, after the period and the file.
    comandarDia(menu,
                {{QStringLiteral("PeriodoDiaMesAno"), periodo},
                 {QStringLiteral("DialogoSalvarArquivo"), salvar},
                 {QStringLiteral("CaixaMensagem"), {ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("OK"))}}});
    // The box has its answer queued and may already be gone by now. It is still found, because the
    // list of dialogs is searched and not the open windows.
    const QJsonObject caixa = caixaDoComando(PrazoDoDia);
    EXPECT_TRUE(esperarAte([&] { return retaguarda.respostasPendentes() == 0; }, Prazo));
    return caixa.value(QStringLiteral("texto")).toString();
}

QList<RegistroFiscalLido> TesteDaRetaguarda::lerSintegra(const QString& arquivo)
{
    return lerArquivoFiscal(arquivo, LeitorDeRegistrosFiscais::Arquivo::Sintegra);
}

// Reads the whole file and splits it into records. Contents the reader rejects become a test
// failure showing the reason and the file, with an empty list returned, so the caller must not
// take an empty list for an empty file.
QList<RegistroFiscalLido> TesteDaRetaguarda::lerArquivoFiscal(const QString& arquivo,
                                                              LeitorDeRegistrosFiscais::Arquivo tipo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QByteArray bytes = f.readAll();
    try {
        return LeitorDeRegistrosFiscais::lerArquivo(bytes, tipo);
    } catch (const std::invalid_argument& e) {
        ADD_FAILURE() << e.what() << "\n" << bytes.toStdString();
        return {};
    }
}

void TesteDaRetaguarda::clicarEm(ClienteDoCanal& canal, const QString& controle)
{
    clicarNaRetaguarda(canal, controle);
}

// Changes the price of the demonstration's fuel on the Produto screen, which must already be open.
// preco is typed as a person would write it, in the screen's own format.
void TesteDaRetaguarda::mudarPreco(const QString& preco)
{
    ASSERT_NO_FATAL_FAILURE(buscarNoCadastro(retaguarda, QStringLiteral("mnuEdicaoAlterar"), QStringLiteral("Produto"),
                                             QStringLiteral("Cd_Produto"), QString::number(EstacaoDemo::Combustivel),
                                             QStringLiteral("Nm_Produto")));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Vl_Preco")));
    ASSERT_NO_FATAL_FAILURE(apagarNoFoco(retaguarda));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, preco));
    // The demonstration's fuel has no bar code: the warning is answered "Sim".
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda, {QStringLiteral("&Sim"), QStringLiteral("OK")}));
    ASSERT_EQ(respostaDaConclusao(retaguarda).toStdString(), "Registro alterado com sucesso!");
}

QStringList TesteDaRetaguarda::bicosDoCombustivel()
{
    return estacao.coluna(QStringLiteral("SELECT De_EnderecoLogicoBico FROM Bomba WHERE Cd_Produto = %1 ORDER BY "
                                         "De_EnderecoLogicoBico")
                              .arg(EstacaoDemo::Combustivel));
}

// Counts the fuel's nozzles still flagged for a price change. It falls to 0 once the flag has been
// cleared for each of them.
qint64 TesteDaRetaguarda::bicosPedindoPreco()
{
    return estacao
        .ler(QStringLiteral("SELECT COUNT(*) FROM Bomba WHERE Cd_Produto = %1 AND Fl_AlterarPrecoAutomacao <> 0")
                 .arg(EstacaoDemo::Combustivel))
        .paraLong();
}

// True when no nozzle is waiting for a change and the box gives exactly this price for each one;
// suited to being polled after mudarPreco.
bool TesteDaRetaguarda::precoNaCaixa(CaixaCBC04EmProcesso& caixa, int milesimos)
{
    const QStringList bicos = bicosDoCombustivel();
    // The test for an empty list is needed because all_of is true when there is nothing to test,
    // which would pass for a price already in place.
    return !bicos.isEmpty() && bicosPedindoPreco() == 0
           && std::all_of(bicos.begin(), bicos.end(), [&](const QString& b) { return caixa.preco(b) == milesimos; });
}

// Describes the same facts that precoNaCaixa tests, for a failure message, in the form "05=5999
// C5=5999, pedindo: 0".
std::string TesteDaRetaguarda::precosNaCaixa(CaixaCBC04EmProcesso& caixa)
{
    QStringList precos;
    for (const QString& b : bicosDoCombustivel())
        precos << b + u'=' + QString::number(caixa.preco(b));
    return (precos.join(u' ') + QStringLiteral(", pedindo: %1").arg(bicosPedindoPreco())).toStdString();
}

}  // namespace teste
