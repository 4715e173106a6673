#include "SistemaDeArquivos.h"
#include "Data.h"
#include "Erro.h"
#include "GravacaoAtomica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path nativo(const QString& caminho)
{
    return fs::path(QFile::encodeName(caminho).toStdString());
}

[[noreturn]] void falhar(int32_t numero, const QString& caminho)
{
    Erro e = Erro::doRuntime(numero);
    e.setDescricao(e.descricao() + QStringLiteral(": ") + caminho);
    throw e;
}

// The runtime's number for what the system refused.
int32_t numeroDe(const std::error_code& ec)
{
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return ErroNumero::CaminhoNaoEncontrado;
    if (ec == std::errc::file_exists)
        return ErroNumero::ArquivoJaExiste;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted
        || ec == std::errc::read_only_file_system)
        return ErroNumero::PermissaoNegada;
    return ErroNumero::AcessoAoCaminho;
}

void verificar(const std::error_code& ec, const QString& caminho)
{
    if (ec)
        falhar(numeroDe(ec), caminho);
}

bool somenteLeitura(const QString& arquivo)
{
    std::error_code ec;
    const fs::perms p = fs::status(nativo(arquivo), ec).permissions();
    return !ec && (p & fs::perms::owner_write) == fs::perms::none;
}

void exigirArquivo(const QString& arquivo)
{
    if (!SistemaDeArquivos::arquivoExiste(arquivo))
        falhar(ErroNumero::ArquivoNaoEncontrado, arquivo);
}

void recusarSomenteLeitura(const QString& arquivo)
{
    if (somenteLeitura(arquivo))
        falhar(ErroNumero::PermissaoNegada, arquivo);
}

}  // namespace

namespace SistemaDeArquivos {

bool pastaExiste(const QString& caminho)
{
    return !caminho.isEmpty() && QFileInfo(caminho).isDir();
}

bool arquivoExiste(const QString& caminho)
{
    const QFileInfo info(caminho);
    return !caminho.isEmpty() && info.exists() && !info.isDir();
}

QStringList arquivos(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The wall-clock reading of the file's time, as the station's dates are kept.
QDateTime modificadoEm(const QString& arquivo)
{
    return Data::civil(QFileInfo(arquivo).lastModified());
}

void criarPasta(const QString& caminho)
{
    std::error_code ec;
    if (!fs::create_directory(nativo(caminho), ec) && !ec)
        falhar(ErroNumero::ArquivoJaExiste, caminho);
    verificar(ec, caminho);
}

void apagarArquivo(const QString& caminho, bool forcar)
{
    exigirArquivo(caminho);
    if (!forcar)
        recusarSomenteLeitura(caminho);
    std::error_code ec;
    fs::remove(nativo(caminho), ec);
    verificar(ec, caminho);
}

void renomearArquivo(const QString& de, const QString& para)
{
    exigirArquivo(de);
    if (QFileInfo::exists(para))
        falhar(ErroNumero::ArquivoJaExiste, para);
    std::error_code ec;
    fs::rename(nativo(de), nativo(para), ec);
    verificar(ec, para);
}

void substituirArquivo(const QString& de, const QString& para)
{
    exigirArquivo(de);
    recusarSomenteLeitura(para);
    std::error_code ec;
    fs::rename(nativo(de), nativo(para), ec);
    verificar(ec, para);
}

void copiarArquivo(const QString& de, const QString& para)
{
    exigirArquivo(de);
    recusarSomenteLeitura(para);
    std::error_code ec;
    fs::copy_file(nativo(de), nativo(para), fs::copy_options::overwrite_existing, ec);
    verificar(ec, para);
}

void gravarArquivo(const QString& caminho, const QByteArray& bytes)
{
    if (!pastaExiste(QFileInfo(caminho).absolutePath()))
        falhar(ErroNumero::CaminhoNaoEncontrado, caminho);
    if (!GravacaoAtomica::gravar(caminho, bytes))
        falhar(ErroNumero::PermissaoNegada, caminho);
}

void acrescentarArquivo(const QString& caminho, const QByteArray& bytes)
{
    if (!pastaExiste(QFileInfo(caminho).absolutePath()))
        falhar(ErroNumero::CaminhoNaoEncontrado, caminho);
    if (pastaExiste(caminho))
        falhar(ErroNumero::AcessoAoCaminho, caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        falhar(ErroNumero::PermissaoNegada, caminho);
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        falhar(ErroNumero::AcessoAoCaminho, caminho);
}

}  // namespace SistemaDeArquivos
