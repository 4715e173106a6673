#include "BOModuloLog.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"
#include "TituloDoPrograma.h"
#include "VOSistema.h"

namespace {

constexpr int32_t falhaDeAutenticacao = static_cast<int32_t>(0x80040E4D);

const QString crlf = QStringLiteral("\r\n");

QString carimbo(const QDateTime& momento)
{
    return FormatoBR::data(momento, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

QString dataDoArquivo(const QDateTime& momento)
{
    return FormatoBR::data(momento, QStringLiteral("yyyy-mm-dd"));
}

// Characters the code page lacks are written as '?', as the runtime did.
void acrescentar(const QString& relativo, const QString& linhas)
{
    SistemaDeArquivos::acrescentarArquivo(Caminhos::juntar(Caminhos::pastaPrograma(), relativo),
                                          Cp1252::codificarComSubstituicao(linhas));
}

void mostrarErro(int32_t No_Erro, const QString& Ds_Erro)
{
    const QString texto = No_Erro == falhaDeAutenticacao ? QStringLiteral("Erro na conexão com o banco de dados") : Ds_Erro;
    CaixaMensagem::atual().mostrar(texto, TituloDoPrograma::atual(), vbOKOnly, vbCritical);
}

QString registroDeErro(const QDateTime& agora, const QString& Nm_Biblioteca, int32_t No_Erro, const QString& Ds_Erro,
                       const QString& Ds_Fonte)
{
    return QStringLiteral("Data....:") + carimbo(agora) + crlf
           + QStringLiteral("Arquivo.:") + Nm_Biblioteca + crlf
           + QStringLiteral("Erro....:") + QString::number(No_Erro) + QStringLiteral("-") + Ds_Erro + crlf
           + QStringLiteral("Fonte...:") + Ds_Fonte + crlf
           + crlf
           + crlf;
}

}  // namespace

namespace BOModulo {

void GravaLogEMostraErro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte,
                         const QString& /*Nm_Metodo*/, bool Ic_Mostrar, const QString& Nm_Arquivo,
                         const Variant& /*naoUsado*/)
{
    if (Ic_Mostrar)
        semPropagarFalha([&] { mostrarErro(No_Erro, Ds_Erro); });
    acrescentarRegistroDeErro(QStringLiteral("\\LogErros\\") + Nm_Arquivo, NomeBiblioteca, No_Erro, Ds_Erro, Ds_Fonte);
}

void acrescentarRegistroDeErro(const QString& relativo, const QString& Nm_Biblioteca, int32_t No_Erro,
                               const QString& Ds_Erro, const QString& Ds_Fonte)
{
    semPropagarFalha([&] {
        acrescentar(relativo, registroDeErro(Relogio::atual().agoraEmSegundos(), Nm_Biblioteca, No_Erro, Ds_Erro,
                                             Ds_Fonte));
    });
}

void GravaLogAutomacao(const QString& Ds_Texto)
{
    semPropagarFalha([&] {
        acrescentar(QStringLiteral("\\LogAutomacao\\") + dataDoArquivo(Relogio::atual().agora()), Ds_Texto + crlf);
    });
}

void GravaLogSage(const QString& Ds_Texto, const BOSistema* ObBOSistema)
{
    if (!ObBOSistema || !ObBOSistema->ObVO().Ic_GravarLog)
        return;
    semPropagarFalha([&] {
        const QDateTime agora = Relogio::atual().agoraEmSegundos();
        acrescentar(QStringLiteral("\\LogErros\\") + dataDoArquivo(agora) + QStringLiteral("Sage.txt"),
                    carimbo(agora) + QStringLiteral(" - ") + Ds_Texto + crlf);
    });
}

}  // namespace BOModulo
