/*
 * Follows a card sale's authorisation from BOCupomFiscal down to the exchange of files with the
 * card administrator's program. A request file is written, the reply file is looked for until it
 * decides, the bound runs out or the operator cancels, and the outcome shows in the result, the
 * day's log, the waiting dialog and the files left behind. A fake clock drives the waiting: its
 * hook plays the other program between looks, so hours pass without real delay. Replies, delays
 * and message box answers must therefore be set before the call.
 */
#include "BancoDoNegocio.h"

#include "../EsperasGravadas.h"
#include "BOAutorizarCartaoConvenioP01.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "CaixaMensagemRoteirizada.h"
#include "Caminhos.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "PastaSemEscrita.h"
#include "RelogioFalso.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOVendaCartaoPorCupomFiscal.h"

#include <QDir>
#include <QFile>

namespace {

using teste::erroDe;

// The request without its line end, compared as a whole; changing the fixture's card, coupon,
// merchant or amount may call for another text.
const QString pedidoDoExemplo = QStringLiteral("1215032020930452177000008716000567872");
// The same day as the fake clock, so the coupon does not count as an old pending one.
const QDateTime emissao = Data::civil(QDate(2009, 3, 15), QTime(0, 0));

// A missing file and an empty one both come back as no bytes.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncating keeps the tail of a longer earlier reply out of a shorter one. A failed ASSERT leaves
// this helper but not the test that called it.
void gravarArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// Company 1's card 4521 of type 3, whose customer card type (merchant 12)
// authorises by the file exchange, sold on coupon 5678 of printer 1 issued
// 15/03/2009 for 87.60. The card administrator's program is a stand-in that
// answers `resposta` once it finds the request, noting what it read.
class AutorizacaoCartaoConvenioTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The tests read the card log, so logging has to be on.
        sistema.ObVO().Ic_GravarLog = true;
        sistema.ObVO().Qt_SegundosEsperaGerenciadorCartao = limite;
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, No_PessoaImpressaNoCupom, "
                                "Qt_PendenciasPermitidas) VALUES (3, 'FROTA', 1, 2)"));
        procedimento(1);
        executar(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, "
                                "Cd_Cliente) VALUES (1, 3, 4521, 'TRANSPORTES ALFA', 40)"));
        // The sale starts unapproved; the test of an earlier approval saves it again as approved.
        vendaNoBanco(false);

        preparar(cupom);
        // The waiting code gives way to the clock between looks, and this hook is where the reply
        // gets written; without it no answer would come.
        relogio.aoCeder = [this] { programaDoCartao(); };
    }

    // Also used for further coupon objects. The key, printer 1, coupon 5678 and the 15th, matches
    // the sale saved by vendaNoBanco, which is how the coupon finds its card.
    void preparar(BOCupomFiscal& c)
    {
        c.setObBOSistema(&sistema);
        VOCupomFiscal& vo = c.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.No_CupomFiscal = 5678;
        vo.setDt_Emissao(emissao);
        vo.Vl_TotalLiquido = Currency::deTextoSql(QStringLiteral("87.60"));
    }

    void procedimento(int32_t No_ProcedimentoAutorizacao)
    {
        // Clearing the table first leaves a single row for the card type, so a test can switch the
        // procedure repeatedly. Procedure 1 leads to the exchange of files; 0 and 2 do not.
        executar(QStringLiteral("DELETE FROM TipoCartaoCliente"));
        executar(QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria, "
                                "No_Estabelecimento, No_ProcedimentoAutorizacao) VALUES (3, 40, 1, 12, %1)")
                     .arg(No_ProcedimentoAutorizacao));
    }

    // The card sale of coupon 5678 issued that day, the coupon's row set
    // down first when missing.
    void vendaNoBanco(bool aprovada, const QDateTime& dia = emissao)
    {
        const QString data = DialetoSql::date(dia);
        // The coupon's row is inserted once per day, so a second call for the same day keeps it
        // and just saves the sale again.
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE Dt_Emissao = %1").arg(data)).paraLong() == 0)
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, Dt_Movimento) VALUES (1, 1, 5678, %1, %1)")
                         .arg(data));
        BOVendaCartaoPorCupomFiscal venda;
        venda.setObBOSistema(&sistema);
        VOVendaCartaoPorCupomFiscal& v = venda.ObVO();
        v.Cd_PessoaUsuaria = 1;
        v.No_Impressora = 1;
        v.No_CupomFiscal = 5678;
        v.setDt_Emissao(dia);
        v.Cd_TipoCartao = 3;
        v.Cd_Cartao = 4521;
        v.Ic_Aprovado = aprovada;
        venda.Salvar();
    }

    // Answers once the request has waited `demora`.
    void programaDoCartao()
    {
        // Nothing happens without a scripted reply, before the request exists, or while a reply
        // still lies in the folder. So a reply the waiting code does not accept is written once
        // and stays.
        const QString pedido = BOAutorizarCartaoConvenioP01::arquivoSolicitacao();
        if (resposta.isEmpty() || !QFile::exists(pedido) || QFile::exists(BOAutorizarCartaoConvenioP01::arquivoRetorno()))
            return;
        // The delay counts from the first sight of the request, not from the start of the test.
        if (!pedidoVisto.isValid())
            pedidoVisto = relogio.agora();
        if (pedidoVisto.secsTo(relogio.agora()) < demora)
            return;
        // Copied now because both files are gone once the exchange has ended.
        pedidoLido = lerArquivo(pedido);
        gravarArquivo(BOAutorizarCartaoConvenioP01::arquivoRetorno(), resposta);
    }

    // The card-system log of the day, without the time stamps.
    QStringList logDoCartao()
    {
        // The first 22 characters of each line are the time stamp. With no log file the list is
        // empty, so a test that calls last() relies on something having been logged.
        QStringList linhas;
        const QString texto = QString::fromLatin1(lerArquivo(pasta.logErros() + QStringLiteral("/2009-03-15Sage.txt")));
        for (const QString& linha : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            linhas << linha.mid(22);
        return linhas;
    }

    // A missing folder also gives an empty list; tests that need it never created ask for the
    // folder itself.
    QStringList arquivosDeTroca() const
    {
        return QDir(BOAutorizarCartaoConvenioP01::pastaDeTroca()).entryList(QDir::Files);
    }

    // The box asked each time the wait reaches its bound.
    void aoLimite(RespostaMsgBox resposta)
    {
        // Each call prepares one box, so a test calls this once per bound it expects to reach. The
        // 30 in the text is limite written out, as in desistencia, and has to change with it.
        caixas.esperar({QStringLiteral("O SAGE não respondeu em 30 segundos.\rDeseja continuar aguardando?"),
                        QStringLiteral("Aguardando SAGE"), vbYesNo, vbQuestion},
                       resposta);
    }

    static constexpr int limite = 30;
    RelogioFalso relogio{Data::civil(QDate(2009, 3, 15), QTime(10, 0))};
    teste::CaixaMensagemRoteirizada caixas;
    EsperasGravadas dialogos;
    BOCupomFiscal cupom;
    QByteArray resposta;
    // Seconds between seeing the request and answering it.
    int demora = 0;
    QDateTime pedidoVisto;
    QByteArray pedidoLido;
};

// The rule of 80 hyphens that precedes each request in the log.
const QString tracos(80, QLatin1Char('-'));
// Shows the formats in use: coupon 5678 padded and grouped as 005.678, a two-digit year and a
// decimal comma.
const QString aguardando = QStringLiteral(
    "Acao=Aguardando processamento SAGE. Cupom:005.678, emitido em:15/03/09, no valor de:87,60");
const QString desistencia = QStringLiteral("Desistência após 30 segundos sem resposta");

TEST_F(AutorizacaoCartaoConvenioTest, AprovadaPeloProgramaDoCartao)
{
    // Characters 11 to 15 carry the card, 04521, and the next two the answer, 00 for approved. The
    // line end does not count towards the 19 characters.
    resposta = "0123456789045210099\r\n";

    EXPECT_TRUE(cupom.VendaCartaoConvenioAutorizada());

    EXPECT_EQ(pedidoLido, (pedidoDoExemplo + QStringLiteral("\r\n")).toLatin1());
    EXPECT_EQ(logDoCartao(), QStringList({tracos, QStringLiteral("Solicitação:") + pedidoDoExemplo,
                                          QStringLiteral("Resposta...:0123456789045210099"),
                                          QStringLiteral("Autorizado, resposta:00")}));
    EXPECT_TRUE(dialogos.chamadas.contains(QStringLiteral("Caption=Aguardando SAGE")));
    EXPECT_TRUE(dialogos.chamadas.contains(aguardando));
    EXPECT_EQ(dialogos.chamadas.last(), QStringLiteral("Unload"));
    EXPECT_TRUE(arquivosDeTroca().isEmpty());
    // The reply is there at the first look, so the wait ends without a sleep.
    EXPECT_TRUE(relogio.sonos().empty());
}

TEST_F(AutorizacaoCartaoConvenioTest, RecusadaPeloProgramaDoCartao)
{
    // Differs from the approval in the answer, 05 instead of 00, and comes without a line end,
    // which is accepted too.
    resposta = "0123456789045210599";

    EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());

    EXPECT_EQ(logDoCartao().last(), QStringLiteral("Não autorizado, resposta:05"));
    EXPECT_TRUE(arquivosDeTroca().isEmpty());
}

// A reply for another card stays where it is and is read again at every
// look; at each bound the cashier chooses to wait on or to give up.
TEST_F(AutorizacaoCartaoConvenioTest, RespostaDeOutroCartaoAteODesistir)
{
    resposta = "0123456789099990099";
    // Two bounds, two answers: waiting on starts another 30 seconds, and giving up at the second
    // ends the call after 60.
    aoLimite(vbYes);
    aoLimite(vbNo);

    EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());

    EXPECT_EQ(Data::civil(QDate(2009, 3, 15), QTime(10, 0)).secsTo(relogio.agora()), 2 * limite);
    // The unchanged reply is read at each look but logged once.
    EXPECT_EQ(logDoCartao(), QStringList({tracos, QStringLiteral("Solicitação:") + pedidoDoExemplo,
                                          QStringLiteral("Resposta...:0123456789099990099"), desistencia}));
    EXPECT_TRUE(dialogos.chamadas.contains(
        QStringLiteral("Acao=Aguardando processamento SAGE, foi recebido resposta do cartão: 09999 esperado 04521")));
    EXPECT_TRUE(arquivosDeTroca().isEmpty());
}

// A reply later than the bound still counts when the cashier waits on.
TEST_F(AutorizacaoCartaoConvenioTest, RespostaDepoisDoLimiteAguardada)
{
    resposta = "0123456789045210099";
    // 35 seconds, past the first bound and within the second stretch, so one box is enough.
    demora = limite + 5;
    aoLimite(vbYes);

    EXPECT_TRUE(cupom.VendaCartaoConvenioAutorizada());
    EXPECT_EQ(logDoCartao().last(), QStringLiteral("Autorizado, resposta:00"));
}

// A wait setting of 0 has no bound: the cashier is never asked, and a
// reply long in coming still decides.
TEST_F(AutorizacaoCartaoConvenioTest, EsperaZeroNaoTemLimite)
{
    sistema.ObVO().Qt_SegundosEsperaGerenciadorCartao = 0;
    resposta = "0123456789045210099";
    // An hour on the fake clock; no box is prepared, since none may appear.
    demora = 3600;

    EXPECT_TRUE(cupom.VendaCartaoConvenioAutorizada());

    EXPECT_GE(Data::civil(QDate(2009, 3, 15), QTime(10, 0)).secsTo(relogio.agora()), demora);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(logDoCartao().last(), QStringLiteral("Autorizado, resposta:00"));
}

// An earlier sale's approval of the same card that the folder does not let
// go is emptied before the request, so only the program's new answer
// decides: here a refusal.
TEST_F(AutorizacaoCartaoConvenioTest, RespostaAntigaQueNaoSeApagaNaoDecide)
{
    const QString pasta = BOAutorizarCartaoConvenioP01::pastaDeTroca();
    QDir().mkpath(pasta);
    // Both files are put there before the folder is locked: a locked folder takes no new names and
    // lets none go, but files already in it can still be rewritten.
    gravarArquivo(BOAutorizarCartaoConvenioP01::arquivoRetorno(), "0123456789045210099\r\n");
    gravarArquivo(BOAutorizarCartaoConvenioP01::arquivoSolicitacao(), "\r\n");
    teste::PastaSemEscrita travada(pasta);
    // Some systems or accounts ignore the lock, and the case cannot arise there.
    if (!travada.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos não trava a pasta";
    relogio.aoCeder = [olhadas = 0]() mutable {
        if (++olhadas == 3)
            gravarArquivo(BOAutorizarCartaoConvenioP01::arquivoRetorno(), "0123456789045210599\r\n");
    };

    EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());

    const QStringList log = logDoCartao();
    EXPECT_TRUE(log.contains(QStringLiteral("Apagado dados do arquivo de Retorno!"))) << log.join(u'\n').toStdString();
    // The folder still refuses the deletions after the verdict.
    EXPECT_TRUE(log.contains(QStringLiteral("Não autorizado, resposta:05"))) << log.join(u'\n').toStdString();
}

TEST_F(AutorizacaoCartaoConvenioTest, CanceladoPeloOperador)
{
    // Cancels once the request exists, so the cancellation falls within the wait and not before
    // it.
    relogio.aoCeder = [this] {
        if (QFile::exists(BOAutorizarCartaoConvenioP01::arquivoSolicitacao()))
            dialogos.cancelar();
    };
    caixas.esperar({QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"), vbOKOnly, vbInformation},
                   vbOK);

    EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());

    EXPECT_EQ(logDoCartao().last(), QStringLiteral("Cancelado pelo usuário"));
    EXPECT_TRUE(dialogos.chamadas.contains(aguardando + QStringLiteral(" - Cancelando.")));
    EXPECT_TRUE(arquivosDeTroca().isEmpty());
}

TEST_F(AutorizacaoCartaoConvenioTest, RespostasIncompletasNaoDecidem)
{
    // A null aviso marks a reply too short to be read, which leaves neither a log line nor a
    // warning in the dialog.
    struct Caso {
        QByteArray conteudo;
        const char* aviso;
    } casos[] = {
        {"012345678904521009", nullptr},  // 18 bytes: not even read
        {"012345678904521009912\r\n",
         "Acao=Aguardando processamento SAGE, resposta recebida tem 21 caracteres, o correto seriam 19"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conteudo.constData());
        resposta = caso.conteudo;
        // Dialog calls, clock and, at the end of the pass, the log file are reset, so one case's
        // traces are not counted in the next.
        dialogos.chamadas.clear();
        relogio.definir(Data::civil(QDate(2009, 3, 15), QTime(10, 0)));
        // Neither reply decides, so refusing to wait on at the first bound is what ends each pass.
        aoLimite(vbNo);

        EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());

        const bool lida = caso.aviso != nullptr;
        EXPECT_EQ(logDoCartao().filter(QStringLiteral("Resposta...:")).size(), lida ? 1 : 0);
        if (lida) {
            EXPECT_TRUE(dialogos.chamadas.contains(QLatin1String(caso.aviso)));
        }
        QFile::remove(pasta.logErros() + QStringLiteral("/2009-03-15Sage.txt"));
    }
}

TEST_F(AutorizacaoCartaoConvenioTest, CupomAntigoAvisaPendencia)
{
    // One day before the clock's date is enough for the coupon to be announced as an old pending
    // one. Sale and coupon object must both carry that date to match.
    const QDateTime vespera = Data::civil(QDate(2009, 3, 14), QTime(0, 0));
    vendaNoBanco(false, vespera);
    cupom.ObVO().setDt_Emissao(vespera);
    resposta = "0123456789045210099";

    EXPECT_TRUE(cupom.VendaCartaoConvenioAutorizada());
    EXPECT_TRUE(dialogos.chamadas.contains(QStringLiteral(
        "Acao=Aguardando processamento SAGE (PENDENCIA ANTIGA). Cupom:005.678, emitido em:14/03/09, no valor de:87,60")));
}

// Only procedure 0 is noted in the log; neither asks the program.
TEST_F(AutorizacaoCartaoConvenioTest, OutroProcedimentoNaoFazTroca)
{
    for (int32_t outro : {0, 2}) {
        SCOPED_TRACE(outro);
        procedimento(outro);
        // A valid approval is ready, so asking the program by mistake would show up as a true
        // result.
        resposta = "0123456789045210099";
        BOCupomFiscal outroCupom;
        preparar(outroCupom);

        EXPECT_FALSE(outroCupom.VendaCartaoConvenioAutorizada());

        EXPECT_FALSE(QDir(BOAutorizarCartaoConvenioP01::pastaDeTroca()).exists());
        EXPECT_TRUE(dialogos.chamadas.isEmpty());
    }
    // Two passes but one line, the one from procedure 0.
    EXPECT_EQ(logDoCartao(), QStringList{QStringLiteral("Para esse tipo de cartão, não é necessário autorização")});
}

TEST_F(AutorizacaoCartaoConvenioTest, SemTipoDeCartaoDoClienteNaoFazTroca)
{
    // Without the customer's row there is no procedure to follow: the answer is false, with no
    // error and no exchange.
    executar(QStringLiteral("DELETE FROM TipoCartaoCliente"));

    EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());
    EXPECT_FALSE(QDir(BOAutorizarCartaoConvenioP01::pastaDeTroca()).exists());
}

// An approval already given is noted, and the program is asked again.
TEST_F(AutorizacaoCartaoConvenioTest, JaAprovadaPerguntaDeNovo)
{
    vendaNoBanco(true);
    resposta = "0123456789045210599";

    EXPECT_FALSE(cupom.VendaCartaoConvenioAutorizada());

    const QStringList log = logDoCartao();
    // Guards the indexed reads below, which need two lines.
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("Cartão tinha sido aprovado anteriormente"));
    EXPECT_EQ(log[1], tracos);
    // The new refusal wins over the approval stored with the sale.
    EXPECT_EQ(log.last(), QStringLiteral("Não autorizado, resposta:05"));
}

TEST_F(AutorizacaoCartaoConvenioTest, PedidoQueNaoSeGravaELevantadoComAsFontes)
{
    QDir().mkpath(Caminhos::raizDrive());
    // A plain file takes the name of a folder on the exchange path, so the folder cannot be made
    // and writing the request fails.
    gravarArquivo(Caminhos::juntar(Caminhos::raizDrive(), QStringLiteral("\\DADOS")), "um arquivo, não uma pasta");

    const Erro e = erroDe([&] { cupom.VendaCartaoConvenioAutorizada(); });

    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Erro na geração do arquivo de solicitação (")))
        << e.descricao().toStdString();
    // The same member stands twice at the head because the error passes through two levels of that
    // object; the sale and the coupon then add their own names on the way up.
    EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BOAutorizarCartaoConvenioP01.VendaCartaoConvenioAutorizada -> "
                                                    "BOAutorizarCartaoConvenioP01.VendaCartaoConvenioAutorizada")))
        << e.fonte().toStdString();
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BOVendaCartaoPorCupomFiscal.VendaCartaoConvenioAutorizada")));
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BOCupomFiscal.VendaCartaoConvenioAutorizada")));
    // The request fails before the waiting dialog is touched, while the log still records the
    // failure.
    EXPECT_TRUE(dialogos.chamadas.isEmpty());
    EXPECT_TRUE(logDoCartao().last().startsWith(QStringLiteral("Erro no método que gera o arquivo de solicitação (")));
}

}  // namespace
