/*
 * Plays the cashier on the sale program through its control channel and compares the software
 * printer with the station's database. A cash or card sale runs in order: iniciarZAV(), entrar(),
 * abrirVenda(), abrirCupom(), venderAbastecimento() and receber(), each relying on the screen the
 * one before left. The channel's commands answer with an empty text when taken and with a reason
 * otherwise, which is why steps compare against "". Since the screen changes some time after a
 * command, steps poll for the state they need, up to Prazo. Agreement between printer and database
 * is checked separately, by methods that return a result and assert nothing.
 */
#include "VendaNoZAV.h"

#include "ClienteDoCanal.h"
#include "ConferenciaDaVenda.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "EsperaComPrazo.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "ImpressoraDeSoftware.h"
#include "ProgramaEmProcesso.h"

#include <QDate>
#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace teste {

const QString VendaNoZAV::AcertadaSemNota = QStringLiteral("ACERTADA(S/EMISSÃO N.F.");

std::string texto(const QStringList& linhas)
{
    // One text with a line per entry, in the type gtest prints readably in a failure message.
    return linhas.join(QLatin1Char('\n')).toStdString();
}

VendaNoZAV::VendaNoZAV(ProgramaEmProcesso& zav, ClienteDoCanal& canal, EstacaoDaEstrada& estacao,
                       ImpressoraDeSoftware& impressora)
    : m_zav(zav)
    , m_canal(canal)
    , m_estacao(estacao)
    , m_impressora(impressora)
{
}

void VendaNoZAV::iniciarZAV()
{
    // A failed assertion returns from this method only, so a caller must check HasFatalFailure()
    // before going on to entrar().
    ASSERT_TRUE(m_zav.iniciar(m_estacao.ambiente()));
    ASSERT_TRUE(m_canal.conectar(QDir(m_estacao.pastaExecucao()).filePath(QStringLiteral("ZAV.canal")), Prazo));
}

bool VendaNoZAV::janelaVisivel(const QString& nome)
{
    return m_canal.janelas().contains(nome);
}

bool VendaNoZAV::controleVisivel(const QString& nome)
{
    return m_canal.ler(nome).visivel;
}

void VendaNoZAV::entrar(bool abrirCaixa)
{
    ASSERT_TRUE(esperarAte([&] { return janelaVisivel(QStringLiteral("Senha")); }, Prazo));
    if (abrirCaixa) {
        // The answer is queued before the click on cmdOk, so it is already there when the question
        // about opening the shift comes up.
        ASSERT_EQ(m_canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    }
    ASSERT_EQ(m_canal.escrever(QStringLiteral("Senha/Nm_Usuario"), EstacaoDemo::Login).toStdString(), "");
    ASSERT_EQ(m_canal.escrever(QStringLiteral("Senha/Ds_Senha"), EstacaoDemo::Senha).toStdString(), "");
    // Before dawn the login offers yesterday's shift: the cashier opens today's.
    ASSERT_EQ(m_canal.escrever(QStringLiteral("Senha/Dt_Abertura"),
                               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
                  .toStdString(),
              "");
    ASSERT_EQ(m_canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    // The login is over when it clears the password it took; the main
    // window shows a moment before.
    ASSERT_TRUE(esperarAte([&] {
        return janelaVisivel(QStringLiteral("Principal")) && m_canal.ler(QStringLiteral("Senha/Ds_Senha")).texto.isEmpty();
    }, Prazo)) << texto(m_canal.janelas());
}

void VendaNoZAV::abrirVenda()
{
    ASSERT_EQ(m_canal.menu(QStringLiteral("mnuVender")).toStdString(), "");
    // What is streamed after the assertion is evaluated only when it fails, so the dialogs and
    // logs are read at the moment of the failure.
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Tp_Venda")); }, Prazo))
        << m_canal.ler(QStringLiteral("CupomFiscal/Tp_Venda")).erro.toStdString() << texto(m_canal.janelas())
        << texto(dialogosSemResposta()) << logDeErros();
}

void VendaNoZAV::abrirCupom()
{
    ASSERT_EQ(m_canal.selecionar(QStringLiteral("CupomFiscal/Tp_Venda"), AcertadaSemNota).toStdString(), "");
    ASSERT_TRUE(
        esperarAte([&] { return m_canal.ler(QStringLiteral("CupomFiscal/cmdVenderItens")).habilitado; }, Prazo));
    // Returns once the click is taken, without waiting for the coupon: cupomAbertoGravado() is
    // what tells that it is open and saved.
    ASSERT_EQ(m_canal.clicar(QStringLiteral("CupomFiscal/cmdVenderItens")).toStdString(), "");
}

void VendaNoZAV::venderAbastecimento(int bomba, const QString& total)
{
    // The pump's field is waited for after this choice, and the total after the pump is typed, so
    // the item is concluded only once the expected dispensing has been loaded.
    ASSERT_EQ(m_canal.selecionar(QStringLiteral("CupomFiscal/Tp_NaturezaProduto"), QStringLiteral("COMBUSTÍVEL"))
                  .toStdString(),
              "");
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Cd_Bomba")); }, Prazo));
    ASSERT_EQ(m_canal.escrever(QStringLiteral("CupomFiscal/Cd_Bomba"), QString::number(bomba)).toStdString(), "");
    ASSERT_TRUE(
        esperarAte([&] { return m_canal.ler(QStringLiteral("CupomFiscal/Vl_Total")).texto.contains(total); }, Prazo))
        << m_canal.ler(QStringLiteral("CupomFiscal/Vl_Total")).texto.toStdString() << texto(dialogosSemResposta());
    if (abastecimentoAntesDoCaixa()) {
        // Queued only when the question is expected, and before the click that raises it.
        ASSERT_EQ(m_canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    }
    clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdConcluir(3)"));
}

void VendaNoZAV::clicarQuandoHabilitado(const QString& botao)
{
    QString recusa;
    // The click itself is the test: reading the button first and clicking afterwards would leave a
    // moment for the screen to turn it off in between. Polling ends at the first click taken, so
    // the button is pressed once, and the last refusal is kept for the message.
    ASSERT_TRUE(esperarAte([&] { return (recusa = m_canal.clicar(botao)).isEmpty(); }, Prazo)) << recusa.toStdString();
}

// The box keeps a dispensing's end to the minute: one of the shift's first
// minute reads as older than the shift, which the cashier is asked to confirm.
bool VendaNoZAV::abastecimentoAntesDoCaixa()
{
    const QDateTime termino =
        m_estacao.ler(QStringLiteral("SELECT Dt_Termino FROM Abastecimento WHERE De_EnderecoLogicoBico = '05'")).paraData();
    const QTime abertura = QTime::fromString(
        m_estacao.ler(QStringLiteral("SELECT Hr_Abertura FROM Caixa WHERE Cd_Funcionario = %1").arg(EstacaoDemo::Caixa))
            .paraString()
            .trimmed(),
        QStringLiteral("hh:mm:ss"));
    // The opening hour is placed on the dispensing's own date. A shift opened at 08:15:40 and a
    // dispensing ended at 08:15, kept as 08:15:00, give true; one ended at 08:16 gives false.
    return Data::civil(termino.date(), abertura) > termino;
}

void VendaNoZAV::receber(const QString& tipo, const QString& valor)
{
    ASSERT_TRUE(
        esperarAte([&] { return m_canal.ler(QStringLiteral("CupomFiscal/cmdReceberVenda")).habilitado; }, Prazo))
        << texto(dialogosSemResposta()) << logDeErros();
    ASSERT_EQ(m_canal.clicar(QStringLiteral("CupomFiscal/cmdReceberVenda")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Cd_TipoRecebimento")); }, Prazo));
    ASSERT_EQ(m_canal.selecionar(QStringLiteral("CupomFiscal/Cd_TipoRecebimento"), tipo).toStdString(), "");
    // The type chosen sets the value's field and dates the receipt today;
    // a value the cashier types goes in after that.
    ASSERT_TRUE(esperarAte([&] {
        return m_canal.ler(QStringLiteral("CupomFiscal/Cd_TipoRecebimento")).texto == tipo
            && m_canal.ler(QStringLiteral("CupomFiscal/Dt_Recebimento")).texto.contains(QRegularExpression(QStringLiteral("\\d")));
    }, Prazo));
    // The field may be set up again a moment later: the value is typed
    // while the field takes it and shows another.
    ASSERT_TRUE(esperarAte([&] {
        const ClienteDoCanal::Leitura campo = m_canal.ler(QStringLiteral("CupomFiscal/Vl_Recebimento"));
        // Nothing is typed when the field already shows the value, as with a card's proposed
        // amount. The comparison is of texts, so the value must be written just as the screen
        // shows it.
        if (campo.texto != valor && campo.habilitado)
            m_canal.escrever(QStringLiteral("CupomFiscal/Vl_Recebimento"), valor);
        return campo.texto == valor;
    }, Prazo)) << m_canal.ler(QStringLiteral("CupomFiscal/Vl_Recebimento")).texto.toStdString();
    clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdConcluir(4)"));
}

bool VendaNoZAV::cupomAbertoGravado()
{
    // One reading of the printer serves both checks, so the coupon found open is the one compared
    // with the database.
    const EstadoECF e = m_impressora.estado();
    return e.cupomAberto() && divergenciasDaVenda(e, m_estacao).isEmpty();
}

bool VendaNoZAV::impressoraEBancoConcordam(std::optional<size_t> itensAbertos)
{
    const EstadoECF e = m_impressora.estado();
    // Given 2, the coupon must be open with exactly 2 items; given 0, open and still empty. Only
    // with no count given must the coupon be closed.
    const bool fase = itensAbertos ? e.cupomAberto() && e.cupom.itens.size() == *itensAbertos : !e.cupomAberto();
    return fase && divergenciasDaVenda(e, m_estacao).isEmpty();
}

std::string VendaNoZAV::divergencias()
{
    // Reads the printer and the database anew, so after a failed wait it tells how they stand now,
    // which may differ from the last poll. Empty when they agree.
    return texto(divergenciasDaVenda(m_impressora.estado(), m_estacao));
}

QStringList VendaNoZAV::dialogosSemResposta()
{
    QStringList sem;
    for (const QJsonValue& d : m_canal.dialogos())
        if (!d.toObject().value(QStringLiteral("respondido")).toBool())
            sem << d.toObject().value(QStringLiteral("nome")).toString() + QStringLiteral(": ")
                       + d.toObject().value(QStringLiteral("texto")).toString();
    return sem;
}

std::string VendaNoZAV::logDeErros() const
{
    QByteArray logs;
    const QDir pasta(m_estacao.caminho(QStringLiteral("LogErros")));
    // With no folder or no log in it the list is empty, and so is the text returned.
    for (const QString& log : pasta.entryList({QStringLiteral("*.log")}, QDir::Files))
        logs += log.toUtf8() + ":\n" + conteudo(pasta.filePath(log));
    return logs.toStdString();
}

}  // namespace teste
