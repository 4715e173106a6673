/*
 * Handles a reported error in a fixed order: it frees the database connection if asked, shows the
 * message box if asked, then appends a text record to a log file chosen by the day. Each of these
 * steps runs through semPropagarFalha separately. The window-level entry point gathers the current
 * error and passes it down the same path. The database steps depend on m_sistema and are skipped
 * while it is null.
 */
#include "GravadorDeLogDeErros.h"

#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "Connection.h"
#include "Cp1252.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"
#include "VOSistema.h"

namespace {

// The cast gives the negative value -2147217843, so it compares equal to the signed No_Erro.
constexpr int32_t falhaDeAutenticacao = static_cast<int32_t>(0x80040E4D);
const QString crlf = QStringLiteral("\r\n");
const QString rotuloCancelar = QStringLiteral("GravaLogEMostraErro");

// Nm_ArquivoLog follows the date directly, so any separator or extension has to come in it.
QString caminhoDoDia(const QDateTime& momento, const QString& Nm_ArquivoLog)
{
    return Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("\\LogErros\\")
                                                           + FormatoBR::data(momento, QStringLiteral("yyyy-mm-dd"))
                                                           + Nm_ArquivoLog);
}

}  // namespace

GravadorDeLogDeErros::GravadorDeLogDeErros(Programa programa, QString tituloAplicacao, QString nomeExecutavel)
    : m_titulo(std::move(tituloAplicacao))
    , m_nomeExecutavel(std::move(nomeExecutavel))
    , m_programa(programa)
{
}

bool GravadorDeLogDeErros::GravaLogEMostraErro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte,
                                                const QString& /*Nm_Procedimento*/, bool Ic_MostrarMensagem,
                                                const QString& Nm_ArquivoLog, bool /*naoUsado*/,
                                                bool Ic_FecharConexao)
{
    // Freed before the box, so no transaction stays open while the user leaves the message
    // unanswered.
    if (Ic_FecharConexao)
        liberarConexao();
    if (Ic_MostrarMensagem)
        semPropagarFalha([&] { mostrar(No_Erro, Ds_Erro); });
    semPropagarFalha([&] {
        // Built after the release above, so the connection state in the record is the one left by
        // it.
        const QString texto = registro(No_Erro, Ds_Erro, Ds_Fonte, Ic_FecharConexao);
        SistemaDeArquivos::acrescentarArquivo(caminhoDoDia(Relogio::atual().agora(), Nm_ArquivoLog),
                                              Cp1252::codificarComSubstituicao(texto));
    });
    // The result is constant and does not tell the caller whether the record was written.
    return true;
}

// Uses the default log name; records written under another Nm_ArquivoLog are in a different file.
QString GravadorDeLogDeErros::ArquivoDoDia() const
{
    return caminhoDoDia(Relogio::atual().agora(), NomeArquivoLog());
}

// A running transaction is rolled back whoever began it, and the connection
// closed whoever opened it. A close refused because a transaction still runs
// cancels it again and tries once more.
void GravadorDeLogDeErros::liberarConexao()
{
    if (!m_sistema)
        return;
    semPropagarFalha([&] { m_sistema->ObVO().CancelarTransacao(rotuloCancelar); });
    semPropagarFalha([&] {
        try {
            m_sistema->FecharConexao(QStringLiteral("Erros.GravaLogEMostraErro"));
        } catch (const Erro& e) {
            // Other errors leave through the outer semPropagarFalha without a second attempt.
            if (e.numero() != ErroNumero::TransacaoEmAndamento)
                throw;
            m_sistema->ObVO().CancelarTransacao(rotuloCancelar);
            m_sistema->FecharConexao(QStringLiteral("Erros.GravaLogEMostraErro"));
        }
    });
}

void GravadorDeLogDeErros::mostrar(int32_t No_Erro, const QString& Ds_Erro) const
{
    // Only the box gets the replacement text; the record keeps the original number and
    // description.
    const bool emPalavras = No_Erro == falhaDeAutenticacao && m_programa != Programa::GerenciadorDeBombas;
    CaixaMensagem::atual().mostrar(emPalavras ? QStringLiteral("Erro na conexão com o banco de dados") : Ds_Erro,
                                   m_titulo, vbOKOnly, vbCritical);
}

// Its time is taken now, after the box was closed.
QString GravadorDeLogDeErros::registro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte,
                                       bool Ic_FecharConexao) const
{
    const QDateTime agora = Relogio::atual().agoraEmSegundos();
    return QStringLiteral("Data...............:") + FormatoBR::data(agora, QStringLiteral("dd/mm/yyyy hh:nn:ss")) + crlf
           + QStringLiteral("Arquivo............:") + m_nomeExecutavel + crlf
           + QStringLiteral("Erro...............:") + QString::number(No_Erro) + QLatin1Char('-') + Ds_Erro + crlf
           + QStringLiteral("Fonte..............:") + Ds_Fonte + crlf
           + (Ic_FecharConexao ? QStringLiteral("Ação Log na Conexão:Fechar Conexão")
                               : QStringLiteral("Ação Log na Conexão:Não fechar Conexão")) + crlf
           + QStringLiteral("Estado conexão BD..:") + estadoDaConexao() + crlf
           + crlf;
}

QString GravadorDeLogDeErros::estadoDaConexao() const
{
    // With no m_sistema the state counts as closed; an open state of 1 reads "Aberta 1".
    const int estado = m_sistema ? m_sistema->ObVO().ConnectionDb().State() : db::adStateClosed;
    return estado == db::adStateClosed ? QStringLiteral("Fechada")
                                       : QStringLiteral("Aberta ") + QString::number(estado);
}

void GravadorDeLogDeErros::relatarNaJanela(const QString& janela, const QString& rotina, bool mostrar)
{
    const Erro e = Erro::atual();
    // The window and routine reach the log through the source, as in "Fonte, Tela.Form_Load",
    // because the procedure argument is ignored. The last argument asks for the connection to be
    // closed, so an error reported here also rolls back a running transaction, even when no box is
    // shown.
    GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + janela + QLatin1Char('.') + rotina,
                        rotina, mostrar, NomeArquivoLog(), false, true);
}
