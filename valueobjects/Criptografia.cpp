#include "Criptografia.h"

#include "CapturaErro.h"
#include "ComponenteCifra.h"
#include "Erros.h"
#include "ProtegerMembro.h"
#include "RegistroAplicacao.h"
#include "Variant.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// The last-error property is 32 bits; the report takes 16, and a code that
// does not fit fails with overflow.
void relatarUltimoErro(const ComponenteCifra& componente, const QString& fonte)
{
    if (componente.LastError() != ComponenteCifra::semErro)
        Erros::DispararErroActiveCript(fonte, Variant(componente.LastError()).paraInteger());
}

void brancoSeVazio(QString& texto)
{
    if (texto.isEmpty())
        texto = QStringLiteral(" ");
}

}  // namespace

namespace Criptografia {

QString ChaveConfigurada()
{
    const QString doAmbiente = qEnvironmentVariable("VEXO_CHAVE_CIFRA");
    if (!doAmbiente.isEmpty())
        return doAmbiente;
    const QString doUsuario = RegistroAplicacao::GetSetting(QStringLiteral("Vexo"), QStringLiteral("Cifra"),
                                                            QStringLiteral("Chave"));
    return doUsuario.isEmpty() ? QString::fromLatin1(ChavePadrao) : doUsuario;
}

QString cifrarCom(ComponenteCifra& componente, const QString& texto)
{
    const QString cifrado = componente.Encrypt(texto, CodigoAlgoritmo, ChaveConfigurada());
    relatarUltimoErro(componente, QStringLiteral("Encriptar"));
    return cifrado;
}

QString decifrarCom(ComponenteCifra& componente, const QString& cifrado)
{
    const QString texto = componente.Decrypt(cifrado, CodigoAlgoritmo, ChaveConfigurada());
    relatarUltimoErro(componente, QStringLiteral("Desencriptar"));
    return texto;
}

QString Encriptar(QString& texto)
{
    return protegerMembro(errosCambrel(), "Criptografia", "Encriptar", [&] {
        brancoSeVazio(texto);
        ComponenteCifra componente;
        return cifrarCom(componente, texto);
    });
}

QString Desencriptar(QString& texto)
{
    return protegerMembro(errosCambrel(), "Criptografia", "Desencriptar", [&] {
        brancoSeVazio(texto);
        ComponenteCifra componente;
        return decifrarCom(componente, texto);
    });
}

QString ObterMd5deArquivo(const QString& caminho)
{
    return protegerMembro(errosCambrel(), "Criptografia", "ObterMd5deArquivo", [&] {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro::doRuntime(arquivo.exists() ? ErroNumero::AcessoAoCaminho : ErroNumero::ArquivoNaoEncontrado);
        QCryptographicHash md5(QCryptographicHash::Md5);
        if (!md5.addData(&arquivo))
            throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
        return QString::fromLatin1(md5.result().toHex());
    });
}

}  // namespace Criptografia
