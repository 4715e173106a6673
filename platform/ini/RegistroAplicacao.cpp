/*
 * Maps the three settings calls onto ArquivoIni documents, one file per application. Both changing
 * calls follow the same path: check the name, load, edit in memory, save. A failure at any of
 * these steps is thrown as an Erro carrying the name of the public routine, so an edit that is
 * refused never reaches the disk. Reading takes the shorter way through lerPerfil and throws only
 * for a bad application name.
 */
#include "RegistroAplicacao.h"

#include "ArquivoIni.h"
#include "Caminhos.h"
#include "Erro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

[[noreturn]] void argumentoInvalido(const char* rotina)
{
    throw Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("Chamada de procedimento ou argumento inválido"),
               QLatin1String(rotina));
}

// An application name is a file name of the folder, never a path.
QString arquivoChecado(const QString& aplicacao, const char* rotina)
{
    // The name is joined to the folder, so a separator or a leading dot, as in "../x", could lead
    // to a file elsewhere.
    if (aplicacao.trimmed().isEmpty() || aplicacao.contains(u'/') || aplicacao.contains(u'\\')
        || aplicacao.contains(QChar(u'\0')) || aplicacao.startsWith(u'.'))
        argumentoInvalido(rotina);
    return RegistroAplicacao::arquivoDe(aplicacao);
}

// The document of an application that a change is made to: an unreadable
// file is not overwritten.
ArquivoIni documentoParaAlterar(const QString& aplicacao, const char* rotina)
{
    // A missing file passes with an empty document: SaveSetting then creates it, while
    // DeleteSetting finds nothing to remove and throws.
    ArquivoIni ini(arquivoChecado(aplicacao, rotina));
    const ArquivoIni::Estado estado = ini.carregar();
    if (estado == ArquivoIni::Estado::Ilegivel || estado == ArquivoIni::Estado::Corrompido)
        throw Erro(ErroNumero::AcessoAoCaminho,
                   QStringLiteral("Não foi possível ler as configurações do usuário em %1: %2")
                       .arg(ini.caminho(), ini.motivo()),
                   QLatin1String(rotina));
    return ini;
}

void salvarDocumento(ArquivoIni& ini, const char* rotina,
                     GravacaoAtomica::Pasta pasta = GravacaoAtomica::Pasta::Sincronizada)
{
    // The result is not needed: if the folder could not be made, the save below fails and gives
    // the reason.
    QDir().mkpath(RegistroAplicacao::pasta());
    if (!ini.salvar(pasta))
        throw Erro(ErroNumero::AcessoAoCaminho,
                   QStringLiteral("Não foi possível gravar as configurações do usuário em %1: %2")
                       .arg(ini.caminho(), ini.motivo()),
                   QLatin1String(rotina));
}

}  // namespace

namespace RegistroAplicacao {

QString pasta()
{
    // The XDG rule: a relative path in the variable is ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // "/cfg" gives "/cfg/vexo"; "cfg" or an unset variable gives ".config/vexo" under the home
    // folder.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/vexo");
}

QString arquivoDe(const QString& aplicacao)
{
    return Caminhos::juntar(pasta(), aplicacao + QStringLiteral(".ini"));
}

QString nomeDoPrograma()
{
    // completeBaseName cuts only the last extension, so "a.b.exe" gives "a.b".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString GetSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& padrao)
{
    return ArquivoIni::lerPerfil(arquivoChecado(aplicacao, "GetSetting"), secao, chave, padrao);
}

void SaveSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& valor,
                 GravacaoAtomica::Pasta pasta)
{
    ArquivoIni ini = documentoParaAlterar(aplicacao, "SaveSetting");
    if (!ini.definir(secao, chave, valor))
        argumentoInvalido("SaveSetting");
    salvarDocumento(ini, "SaveSetting", pasta);
}

void DeleteSetting(const QString& aplicacao, const QString& secao, const QString& chave)
{
    ArquivoIni ini = documentoParaAlterar(aplicacao, "DeleteSetting");
    // Only a truly empty chave selects the section; a blank one is looked up as a key, is not
    // found and throws.
    if (!(chave.isEmpty() ? ini.apagarSecao(secao) : ini.apagarChave(secao, chave)))
        argumentoInvalido("DeleteSetting");
    salvarDocumento(ini, "DeleteSetting");
}

}  // namespace RegistroAplicacao
