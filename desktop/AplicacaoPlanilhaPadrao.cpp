/*
 * Saves a workbook under a fresh temporary name and passes that file to the opener function. The
 * default constructor plugs in the desktop's opener; the other takes any function with the same
 * signature.
 */
#include "AplicacaoPlanilhaPadrao.h"

#include "Erro.h"
#include "PastaDeTrabalho.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

namespace {

// A name of its own in the temporary folder, kept after the call.
QString novoArquivo()
{
    QTemporaryFile arquivo(QDir::temp().filePath(QStringLiteral("PastaXXXXXX.xlsx")));
    // Without this the destructor would delete the file on return. The object also closes it
    // there, leaving the reserved name free for salvarComo to write to.
    arquivo.setAutoRemove(false);
    if (!arquivo.open())
        throw Erro::doRuntime(ErroNumero::PermissaoNegada);
    return arquivo.fileName();
}

}  // namespace

AplicacaoPlanilhaPadrao::AplicacaoPlanilhaPadrao() : AplicacaoPlanilhaPadrao(&QDesktopServices::openUrl) {}

AplicacaoPlanilhaPadrao::AplicacaoPlanilhaPadrao(Abridor abrir) : m_abrir(std::move(abrir)) {}

void AplicacaoPlanilhaPadrao::mostrar(const PastaDeTrabalho& pasta)
{
    const QString caminho = novoArquivo();
    // A failed save and a refused opening both end in the handler, so neither leaves a file
    // behind.
    try {
        pasta.salvarComo(caminho);
        if (!m_abrir(QUrl::fromLocalFile(caminho)))
            throw Erro(429, QStringLiteral("ActiveX component can't create object"));
    } catch (...) {
        QFile::remove(caminho);  // nobody will open it
        throw;
    }
}
