/*
 * Kills Varnelo while it closes a day, generates the fuel book or bills a customer, restarts it,
 * and checks whether the database holds the whole run or nothing of it. prepararODia and
 * guardarODia come first and leave two copies of the day and one picture of it. A call ending in
 * NaReferencia then does the same work in this process on the second copy and pictures the result.
 * After a kill, the station's picture is compared with the kept one or the reference's. A Corrida
 * carries the start and wait steps, so the timing and killing code is shared by the three runs.
 */
#include "TesteDasMortesDaRetaguarda.h"

#include "BOEmpresaUsuaria.h"
#include "BOCupomFiscal.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "BPFaturamento.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "FechamentoDoDia.h"
#include "TravaNoPostgreSQL.h"
#include "Recordset.h"
#include "VOCupomFiscal.h"
#include "VOSistema.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <iostream>

namespace teste {

namespace {

const QString Rotulo = QStringLiteral("TesteDasMortesDaRetaguarda");

// A system record reaching the database as the station's programs log in:
// the user company read.
template <class Banco>
void entrarComo(BOSistema& sistema, const Banco& banco)
{
    // The record is pointed at the database before AbrirConexao, which has only this record to
    // tell it where to connect.
    banco.apontar(sistema.ObVO());
    BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
    empresa.setObBOSistema(&sistema);
    empresa.ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    sistema.AbrirConexao(Rotulo);
    empresa.Consultar();
    sistema.FecharConexao(Rotulo);
}

}  // namespace

// The start and wait steps of the closing and the generation are inherited; a pointer to a base's
// method converts to one of this class, so they fit the same struct as the billing's own. `nome`
// only feeds failure messages.
const TesteDasMortesDaRetaguarda::Corrida TesteDasMortesDaRetaguarda::Fechamento = {
    "closing", &TesteDasMortesDaRetaguarda::iniciarFechamento, &TesteDasMortesDaRetaguarda::esperarFimDoFechamento};
const TesteDasMortesDaRetaguarda::Corrida TesteDasMortesDaRetaguarda::Geracao = {
    "fuel-book generation", &TesteDasMortesDaRetaguarda::iniciarGeracaoDoLivro, &TesteDasMortesDaRetaguarda::esperarFimDaGeracao};
const TesteDasMortesDaRetaguarda::Corrida TesteDasMortesDaRetaguarda::Faturamento = {
    "selective billing", &TesteDasMortesDaRetaguarda::iniciarFaturamento,
    &TesteDasMortesDaRetaguarda::esperarFimDoFaturamento};

// The environment variable is a member, so it is set after the base is built but before a test's
// body starts Varnelo. A program started earlier would not inherit it.
TesteDasMortesDaRetaguarda::TesteDasMortesDaRetaguarda(const QString& executavelZAV, const QString& ecfsim,
                                                       const QString& executavelVarnelo, const QString& cbc04sim,
                                                       const QString& executavelHidrax, const QString& cartaosim)
    : TesteDoMes(executavelZAV, ecfsim, executavelVarnelo, cbc04sim, executavelHidrax, cartaosim),
      m_tempoDoComando("VEXO_TEMPO_DO_COMANDO", QString::number(TravaNoPostgreSQL::TempoDoComandoDosProgramas))
{
}

void TesteDasMortesDaRetaguarda::prepararODia(bool comLivro)
{
    // A failed ASSERT in a called method returns from that method only. The wrapper makes this one
    // stop too, so that no later step runs on a half-made day.
    ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista}) {
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario)) << funcionario;
        // Queried again once concluded, as the office's road does: the
        // screen is at rest before the next shift is altered.
        ASSERT_NO_FATAL_FAILURE(consultarCaixa(funcionario)) << funcionario;
    }
    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    ASSERT_NO_FATAL_FAILURE(verificarDia());
    if (comLivro) {
        ASSERT_NO_FATAL_FAILURE(gerarLivro());
    }
}

// Two copies are needed because the reference's run changes its own, while the other must stay as
// kept to be restored before each kill. The copies are taken only once the killed programs'
// sessions are gone. Calling this again replaces both copies and the picture. A test that changes
// `m_retratar` must do so before this call, or the pictures compared later would not hold the same
// books.
void TesteDasMortesDaRetaguarda::guardarODia()
{
    // The idle programs go as a power cut would take them: nothing of the day is in flight.
    varnelo.matar();
    hidrax.matar();
    ASSERT_NO_FATAL_FAILURE(esperarSemSessoes());
    m_guardado.emplace(estacao.banco());
    m_copiaDaReferencia.emplace(estacao.banco());
    m_retratoGuardado = retratoDaEstacao();
}

void TesteDasMortesDaRetaguarda::fecharNaReferencia()
{
    // An ASSERT inside the lambda leaves the lambda alone: naReferencia still takes its picture,
    // and the recorded fatal failure is what tells the caller that the reference is no good.
    naReferencia([&](BOSistema& referencia) {
        QString texto;
        ASSERT_TRUE(FechamentoDoDia(referencia).fecharDia(Data::civil(diaVendido()), false, texto))
            << texto.toStdString();
    });
}

void TesteDasMortesDaRetaguarda::gerarLivroNaReferencia()
{
    naReferencia([&](BOSistema& referencia) {
        BOFecDiario dia;
        dia.setObBOSistema(&referencia);
        dia.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        dia.ObVO().Dt_FecDiario = Data::civil(diaVendido());
        QString texto;
        ASSERT_TRUE(dia.IncluirLmc(false, texto)) << texto.toStdString();
    });
}

QStringList TesteDasMortesDaRetaguarda::cuponsAFaturar(int32_t cliente)
{
    BOSistema sistema;
    estacao.banco().apontar(sistema.ObVO());
    BPFaturamento processo;
    processo.setObBOSistema(&sistema);
    sistema.AbrirConexao(Rotulo);
    QStringList cupons;
    // Each line joins three fields with single spaces, and faturarNaReferencia splits it at those
    // spaces. The ISO form keeps date and time together with a "T", so the third field stays
    // whole. The recordset ends with the loop, before the connection is closed.
    for (db::Recordset rs = processo.CuponsAFaturaSeletivoRs(EstacaoDemo::Empresa, cliente); !rs.Eof(); rs.MoveNext())
        cupons << QStringLiteral("%1 %2 %3").arg(rs.valor(QStringLiteral("No_Impressora")).paraString(),
                                                 rs.valor(QStringLiteral("No_CupomFiscal")).paraString(),
                                                 rs.valor(QStringLiteral("Dt_Emissao")).paraData().toString(Qt::ISODate));
    sistema.FecharConexao(Rotulo);
    return cupons;
}

void TesteDasMortesDaRetaguarda::faturarNaReferencia(int32_t cliente)
{
    // The list is read from the station, not from the reference's copy, so this must run while the
    // customer's coupons are still pending there. Once the station has billed them the list is
    // empty and the check below stops the run.
    const QStringList lista = cuponsAFaturar(cliente);
    ASSERT_FALSE(lista.isEmpty());
    naReferencia([&](BOSistema& referencia) {
        std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
        for (const QString& linha : lista) {
            auto cupom = std::make_shared<BOCupomFiscal>();
            cupom->setObBOSistema(&referencia);
            VOCupomFiscal& vo = cupom->ObVO();
            vo.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
            // For a line starting "2 57", section 0 gives printer 2 and section 1 gives coupon 57.
            // The printer number is narrowed to eight bits, so it has to lie between 0 and 255.
            vo.No_Impressora = static_cast<uint8_t>(linha.section(u' ', 0, 0).toInt());
            vo.No_CupomFiscal = linha.section(u' ', 1, 1).toInt();
            vo.setDt_Emissao(QDateTime::fromString(linha.section(u' ', 2, 2), Qt::ISODate));
            cupons.push_back(std::move(cupom));
        }
        BPFaturamento processo;
        processo.setObBOSistema(&referencia);
        // Within a connection of the caller's, as the screen bills.
        referencia.AbrirConexao(Rotulo);
        const int32_t conta = processo.FaturamentoSeletivo(cliente, cupons, EstacaoDemo::Gerente);
        // Closed before the result is checked, since a failing ASSERT would leave the lambda with
        // the connection still open.
        referencia.FecharConexao(Rotulo);
        ASSERT_NE(conta, 0);
    });
}

void TesteDasMortesDaRetaguarda::iniciarFaturamento()
{
    // Needs `m_clienteFaturado` set by the test, as it starts at 0. Choosing the coupons is part
    // of the start, so it counts in the times that medir and matarNoMomento work with.
    ASSERT_NO_FATAL_FAILURE(escolherCupons(retaguarda, m_clienteFaturado));
    pedirFaturamento(retaguarda);
}

void TesteDasMortesDaRetaguarda::esperarFimDoFaturamento()
{
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(QStringLiteral("FaturamentoSeletivo/cmdProximo0")).habilitado; },
                           PrazoDoDia))
        << texto(retaguarda.dialogosSemResposta()) << logDeErros();
}

// Needs guardarODia first, as the copy is dereferenced unchecked. The copy is not restored between
// calls, so a second run carries on from the first one's result, and its picture replaces the
// earlier one.
void TesteDasMortesDaRetaguarda::naReferencia(const std::function<void(BOSistema&)>& corrida)
{
    // On Varnelo's day: the run also books the stock of its today.
    noRelogioDaRetaguarda([&] {
        BOSistema referencia;
        entrarComo(referencia, *m_copiaDaReferencia);
        corrida(referencia);
        m_retratoDaReferencia = m_retratar(referencia);
    });
}

// The order matters: the program is killed and its sessions awaited before the database under them
// is replaced, and Varnelo starts only afterwards, so that it reads nothing from the previous
// case.
void TesteDasMortesDaRetaguarda::voltarAoDiaGuardado()
{
    varnelo.matar();
    ASSERT_NO_FATAL_FAILURE(esperarSemSessoes());
    m_guardado->restaurar();
    ASSERT_NO_FATAL_FAILURE(reiniciarVarnelo());
}

qint64 TesteDasMortesDaRetaguarda::medir(const Corrida& corrida)
{
    QElapsedTimer relogio;
    relogio.start();
    (this->*corrida.iniciar)();
    // The ASSERT macros return void and cannot be used in a method that returns a value, hence
    // this check by hand. After a failed start the wait is skipped and the time returned measures
    // no whole run, so callers should look at HasFatalFailure before using it.
    if (!HasFatalFailure())
        (this->*corrida.esperar)();
    return relogio.elapsed();
}

void TesteDasMortesDaRetaguarda::matarNoMomento(const Corrida& corrida, qint64 ms)
{
    QElapsedTimer relogio;
    // The clock starts before the run does, as in medir, so a moment taken from a measured length
    // means the same here. With `ms` 300 and a start that took 120, the sleep is 180; with a start
    // that took 350, the rest is -50 and the kill comes at once.
    relogio.start();
    ASSERT_NO_FATAL_FAILURE((this->*corrida.iniciar)());
    // The moment is the point of the case, not a wait for the program.
    const qint64 resta = ms - relogio.elapsed();
    if (resta > 0)
        QThread::msleep(static_cast<unsigned long>(resta));
    varnelo.matar();
}

void TesteDasMortesDaRetaguarda::matarNaGravacao(const Corrida& corrida, const QString& tabela, const QString& quando,
                                                 const std::function<void(TravaNoPostgreSQL&)>& naEspera)
{
    // Set before the run starts, so that the first matching write cannot slip past it.
    TravaNoPostgreSQL trava(estacao.banco(), tabela, quando);
    ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
    ASSERT_NO_FATAL_FAILURE((this->*corrida.iniciar)());
    int sessao = 0;
    // The condition also stores the waiting session's number, with 0 meaning that none waits yet.
    // The number is kept for the last wait, after the kill.
    ASSERT_TRUE(esperarAte([&] { return (sessao = trava.sessaoEsperando()) != 0; }, Prazo))
        << "the " << corrida.nome << " never reached " << tabela.toStdString() << "\n"
        << janelasDaRetaguarda() << texto(retaguarda.dialogosSemResposta());
    // Runs while the write is still held and Varnelo still alive. A fatal failure recorded in it
    // does not prevent the kill and the release below.
    if (naEspera)
        naEspera(trava);
    // Killed before the lock is freed: the other way round, the write would go on and the run
    // might commit before the kill. The session is awaited last because the server can outlive its
    // client, and the next step must not find it still holding the run's transaction.
    varnelo.matar();
    trava.soltar();
    ASSERT_TRUE(trava.esperarFimDaSessao(sessao, Prazo)) << "session " << sessao << " still on the server";
}

// Unlike voltarAoDiaGuardado, this restores nothing: Varnelo opens the database just as the kill
// left it, which is what the conferir methods go on to judge.
void TesteDasMortesDaRetaguarda::reiniciarDepoisDaMorte()
{
    ASSERT_NO_FATAL_FAILURE(esperarSemSessoes());
    ASSERT_NO_FATAL_FAILURE(reiniciarVarnelo());
}

void TesteDasMortesDaRetaguarda::fecharMortoNaGravacao(const QString& tabela, const QString& quando)
{
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    ASSERT_NO_FATAL_FAILURE(matarNaGravacao(Fechamento, tabela, quando));
    ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
    // False because Varnelo died with a write of the closing still waiting, so the run cannot have
    // committed.
    ASSERT_NO_FATAL_FAILURE(conferirFechamento(false));
}

void TesteDasMortesDaRetaguarda::fecharMortoNoMomento(qint64 ms)
{
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    ASSERT_NO_FATAL_FAILURE(matarNoMomento(Fechamento, ms));
    ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
    // True because a kill by the clock may land before or after the commit, and either whole state
    // is accepted.
    ASSERT_NO_FATAL_FAILURE(conferirFechamento(true));
}

void TesteDasMortesDaRetaguarda::conferirFechamento(bool podeTerFechado)
{
    // The company's last closing date alone decides which picture the station must match; the
    // comparison then shows whether the rest of the books agree with that date. Both the kept and
    // the reference's pictures must exist by now.
    const bool fechado = ultimoFechamento() == diaVendido();
    std::cout << "day " << (fechado ? "closed whole" : "open whole") << std::endl;
    if (fechado) {
        EXPECT_TRUE(podeTerFechado) << "killed before it could commit, the day cannot be closed";
        EXPECT_EQ(texto(diferencasDaReferencia()), "") << "closed whole";
    } else {
        EXPECT_EQ(texto(diferencasDoGuardado()), "") << "open whole";
        ASSERT_NO_FATAL_FAILURE(fecharDia());
        EXPECT_EQ(texto(diferencasDaReferencia()), "") << "closed again";
    }
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
}

void TesteDasMortesDaRetaguarda::conferirLivro(bool podeTerGerado)
{
    const int paginas = paginasDoDia();
    std::cout << "pages of the day: " << paginas << std::endl;
    // With three fuels, 0 or 3 pages pass; 1 or 2 mean a run stored in part, and the check stops
    // there because neither picture could match.
    ASSERT_TRUE(paginas == 0 || paginas == combustiveis()) << paginas << " pages of " << combustiveis();
    if (paginas != 0) {
        EXPECT_TRUE(podeTerGerado) << "killed before it could commit, the day cannot have pages";
        EXPECT_EQ(texto(diferencasDaReferencia()), "") << "generated whole";
        // The repeated request must be refused, and the comparison with the reference after this
        // block shows that it changed nothing either.
        ASSERT_NO_FATAL_FAILURE(pedirGeracaoDeNovo());
    } else {
        EXPECT_EQ(texto(diferencasDoGuardado()), "") << "nothing generated";
        ASSERT_NO_FATAL_FAILURE(gerarLivro());
    }
    EXPECT_EQ(texto(diferencasDaReferencia()), "");
    EXPECT_EQ(texto(paginasForaDeOrdem()), "");
    EXPECT_EQ(texto(divergenciasDoDiaVendido({false, true})), "");
}

void TesteDasMortesDaRetaguarda::esperarSemSessoes()
{
    // On any other database there is no session list to ask, so the method returns at once.
    if (!emPostgreSQL())
        return;
    // A session whose program died ends once the server notices.
    ASSERT_TRUE(esperarAte([&] {
        // The query leaves out only the connection that runs it. A second connection the test
        // itself kept open on this database would be counted and would hold the wait until its
        // deadline.
        return estacao
                   .ler(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                       "AND pid <> pg_backend_pid()"))
                   .paraLong()
               == 0;
    }, Prazo)) << texto(estacao.coluna(QStringLiteral("SELECT application_name || ' ' || state FROM pg_stat_activity "
                                                      "WHERE datname = current_database()")));
}

RetratoDoDia TesteDasMortesDaRetaguarda::retratoDaEstacao()
{
    // Read straight from the database through a fresh record, without going through Varnelo, so it
    // can be taken while no program runs.
    BOSistema sistema;
    estacao.banco().apontar(sistema.ObVO());
    return m_retratar(sistema);
}

QStringList TesteDasMortesDaRetaguarda::diferencasDoGuardado()
{
    return retratoDaEstacao().diferencas(*m_retratoGuardado);
}

QStringList TesteDasMortesDaRetaguarda::diferencasDaReferencia()
{
    // The reference's picture exists only after a run through naReferencia; without one this
    // dereferences an empty optional.
    return retratoDaEstacao().diferencas(*m_retratoDaReferencia);
}

QDate TesteDasMortesDaRetaguarda::ultimoFechamento()
{
    return estacao
        .ler(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1")
                 .arg(EstacaoDemo::Empresa))
        .paraData()
        .date();
}

int TesteDasMortesDaRetaguarda::paginasDoDia()
{
    return static_cast<int>(
        estacao
            .ler(QStringLiteral("SELECT COUNT(*) FROM Lmc WHERE Cd_PessoaUsuaria = %1 AND Dt_Lmc = %2")
                     .arg(EstacaoDemo::Empresa)
                     .arg(DialetoSql::date(Data::civil(diaVendido()))))
            .paraLong());
}

int TesteDasMortesDaRetaguarda::combustiveis()
{
    // Uses the same pump-sale flag as segundoCombustivel. conferirLivro relies on this count being
    // the number of pages a whole generation writes for the day.
    return static_cast<int>(
        estacao
            .ler(QStringLiteral("SELECT COUNT(*) FROM Produto WHERE Cd_PessoaUsuaria = %1 AND Fl_VendBomba <> 0")
                     .arg(EstacaoDemo::Empresa))
            .paraLong());
}

QStringList TesteDasMortesDaRetaguarda::paginasForaDeOrdem()
{
    QStringList d;
    const QDate dia = diaVendido();
    // The left join keeps a page whose fuel has none on the day before, so that gap is reported
    // instead of dropped. A fuel without a page on the day itself yields no row here;
    // conferirLivro catches that by its count.
    for (const QList<Variant>& pagina : estacao.linhas(
             QStringLiteral("SELECT D.Cd_Produto, D.No_Pagina, A.No_Pagina FROM Lmc D LEFT JOIN Lmc A ON "
                            "A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND A.Cd_Produto = D.Cd_Produto AND A.Dt_Lmc = %1 "
                            "WHERE D.Cd_PessoaUsuaria = %2 AND D.Dt_Lmc = %3 ORDER BY D.Cd_Produto")
                 .arg(DialetoSql::date(Data::civil(dia.addDays(-1))))
                 .arg(EstacaoDemo::Empresa)
                 .arg(DialetoSql::date(Data::civil(dia))))) {
        // After page 14 the day's page must be 15; on the first of a month it must be 2 whatever
        // the previous number was. Even then a missing previous page is reported.
        const long esperada = dia.day() == 1 ? 2 : pagina.at(2).paraLong() + 1;
        if (pagina.at(2).ehNull() || pagina.at(1).paraLong() != esperada)
            d << QStringLiteral("produto %1: página %2, a anterior %3")
                     .arg(pagina.at(0).paraString(), pagina.at(1).paraString(),
                          pagina.at(2).ehNull() ? QStringLiteral("não existe") : pagina.at(2).paraString());
    }
    return d;
}

QString TesteDasMortesDaRetaguarda::segundoCombustivel()
{
    // In the order the generation reads them: by company and code.
    QStringList daEmpresa;
    // The rows of all companies are read and filtered afterwards, which keeps the order of the
    // query for those of this company.
    for (const QList<Variant>& produto : estacao.linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_Produto FROM Produto "
                                                                       "WHERE Fl_VendBomba <> 0 "
                                                                       "ORDER BY Cd_PessoaUsuaria, Cd_Produto")))
        if (produto.at(0).paraLong() == EstacaoDemo::Empresa)
            daEmpresa << produto.at(1).paraString();
    // Index 1 is the second fuel; with fewer than two, value() gives an empty string instead of
    // failing, so the caller has to check for it.
    return daEmpresa.value(1);
}

void TesteDasMortesDaRetaguarda::pedirGeracaoDeNovo()
{
    // The OK is lined up before the menu command, ready for the message box that the command
    // brings up.
    ASSERT_EQ(retaguarda.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_EQ(retaguarda.menu(QStringLiteral("mnuLmcInclusao")).toStdString(), "");
    // No answer left pending means the box has appeared and taken its OK, so ultimaMensagem now
    // reads this refusal and not an earlier message.
    ASSERT_TRUE(esperarAte([&] { return retaguarda.respostasPendentes() == 0; }, Prazo))
        << janelasDaRetaguarda() << texto(retaguarda.dialogosSemResposta());
    EXPECT_EQ(ultimaMensagem().toStdString(),
              ("Lmc já foi gerado até " + diaVendido().toString(QStringLiteral("dd/MM/yyyy"))).toStdString());
}

void TesteDasMortesDaRetaguarda::pedirFaturamentoDeNovo()
{
    // The screen is opened before the OK is lined up, so the answer is left for the box that the
    // coupon search raises.
    ASSERT_NO_FATAL_FAILURE(abrirFaturamentoSeletivo(retaguarda));
    ASSERT_EQ(retaguarda.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(pedirCuponsDoCliente(retaguarda, m_clienteFaturado));
    ASSERT_TRUE(esperarAte([&] { return retaguarda.respostasPendentes() == 0; }, Prazo))
        << janelasDaRetaguarda() << texto(retaguarda.dialogosSemResposta());
    EXPECT_EQ(ultimaMensagem().toStdString(), "Não existe nenhum cupom fiscal para ser faturado.");
}

QString TesteDasMortesDaRetaguarda::ultimaMensagem()
{
    // With no dialog recorded the result is an empty string, which fails the callers' comparison;
    // last() must not be called on an empty array.
    const QJsonArray dialogos = retaguarda.dialogos();
    return dialogos.isEmpty() ? QString() : dialogos.last().toObject().value(QStringLiteral("texto")).toString();
}

}  // namespace teste
