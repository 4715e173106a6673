/*
 * Handles one reported error in a fixed order: release the connection, show the box, append to the
 * day file, echo to the panel. Each step runs in its own semPropagarFalha, so a step that fails
 * does not keep the next from running. The file name is worked out again at each write, so records
 * after midnight go to a new file.
 */
#include "GravadorDeLogDoGerenciador.h"

#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "PainelAutomacao.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"
#include "VOSistema.h"

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString rotuloCancelar = QStringLiteral("GravaLogEMostraErro");
const QString rotuloFechar = QStringLiteral("Erros.GravaLogEMostraErro");

}  // namespace

GravadorDeLogDoGerenciador::GravadorDeLogDoGerenciador(BOSistema& sistema, QString nomeDoPrograma,
                                                       QString tituloAplicacao)
    : m_sistema(sistema)
    , m_programa(std::move(nomeDoPrograma))
    , m_titulo(std::move(tituloAplicacao))
{
}

void GravadorDeLogDoGerenciador::GravaLogEMostraErroEmPicture(int32_t No_Erro, const QString& Ds_Erro,
                                                              const QString& Ds_Fonte, const QString& /*Nm_Rotina*/,
                                                              PainelAutomacao* caixa, bool Ic_MostrarMensagem,
                                                              const QString& Nm_Sufixo, bool Ic_CancelarTransacao)
{
    // Released before the box opens, so neither connection nor transaction waits for the user to
    // answer.
    liberarConexao(Ic_CancelarTransacao);
    if (Ic_MostrarMensagem)
        semPropagarFalha([&] {
            // Only the box replaces the text of a login failure; the file and the panel still get
            // Ds_Erro.
            const QString texto = No_Erro == ErroNumero::FalhaLogin
                                      ? QStringLiteral("Erro na conexão com o banco de dados")
                                      : Ds_Erro;
            CaixaMensagem::atual().mostrar(texto, m_titulo, vbOKOnly, vbCritical);
        });
    semPropagarFalha([&] {
        SistemaDeArquivos::acrescentarArquivo(ArquivoDoDia(Nm_Sufixo),
                                              Cp1252::codificarComSubstituicao(registro(No_Erro, Ds_Erro, Ds_Fonte)));
    });
    if (caixa)
        semPropagarFalha([&] { caixa->imprimirNoLog(QString::number(No_Erro) + QLatin1Char('-') + Ds_Erro.toUpper()); });
}

QString GravadorDeLogDoGerenciador::ArquivoDoDia(const QString& Nm_Sufixo) const
{
    // Nothing separates date and program: with "Hidrax" and sufixoOperacao the name is
    // yyyy-mm-ddHidrax_Operacao.log.
    return Caminhos::juntar(Caminhos::pastaPrograma(),
                            QStringLiteral("\\LogErros\\")
                                + FormatoBR::data(Relogio::atual().agora(), QStringLiteral("yyyy-mm-dd")) + m_programa
                                + Nm_Sufixo);
}

// The connection closes whoever opened it; a close refused because a
// transaction still runs rolls it back and tries once more.
void GravadorDeLogDoGerenciador::liberarConexao(bool Ic_CancelarTransacao)
{
    // Guarded apart from the close, which is therefore tried even when the rollback fails.
    if (Ic_CancelarTransacao)
        semPropagarFalha([&] { m_sistema.ObVO().CancelarTransacao(rotuloCancelar); });
    semPropagarFalha([&] {
        try {
            m_sistema.FecharConexao(rotuloFechar);
        } catch (const Erro& e) {
            // Only a running transaction earns the second try. Any other error, or a failure of
            // that try, ends in the outer semPropagarFalha.
            if (e.numero() != ErroNumero::TransacaoEmAndamento)
                throw;
            m_sistema.ObVO().CancelarTransacao(rotuloCancelar);
            m_sistema.FecharConexao(rotuloFechar);
        }
    });
}

QString GravadorDeLogDoGerenciador::registro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte) const
{
    const QDateTime agora = Relogio::atual().agoraEmSegundos();
    // Four filled lines, then two empty ones that part the records: the first of the three final
    // breaks ends the "Fonte" line.
    return QStringLiteral("Data....:") + FormatoBR::data(agora, QStringLiteral("dd/mm/yyyy hh:nn:ss")) + crlf
           + QStringLiteral("Arquivo.:") + m_programa + crlf
           + QStringLiteral("Erro....:") + QString::number(No_Erro) + QLatin1Char('-') + Ds_Erro + crlf
           + QStringLiteral("Fonte...:") + Ds_Fonte + crlf + crlf + crlf;
}
