/*
 * Removes outdated error logs in two passes, first by name in the drive root and then by age in
 * the log folder. Both run inside one error wrapper, so a failure in the first pass leaves the
 * second undone.
 */
#include "ApagarLogErrosAntigo.h"

#include "Caminhos.h"
#include "Erro.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"

#include <QDir>

namespace {

constexpr int diasGuardados = 7;

void apagarLogsSoltosDaRaiz()
{
    const QString raiz = Caminhos::raizDrive();
    if (!SistemaDeArquivos::pastaExiste(raiz))
        return;
    // The pattern goes by name alone: "20051231.log" matches, "20101231.log" does not.
    for (const QString& nome : SistemaDeArquivos::arquivos(raiz))
        if (QDir::match(QStringLiteral("200*.log"), nome))
            SistemaDeArquivos::apagarArquivo(Caminhos::juntar(raiz, nome), false);
}

void apagarLogsVelhos()
{
    const QString pasta = Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("\\LogErros"));
    if (!SistemaDeArquivos::pastaExiste(pasta))
        return;
    const QDate hoje = Relogio::atual().agora().date();
    for (const QString& nome : SistemaDeArquivos::arquivos(pasta)) {
        const QString arquivo = Caminhos::juntar(pasta, nome);
        // Whole dates are compared, so the hour plays no part. A file without a valid date gives 0
        // days and stays.
        if (SistemaDeArquivos::modificadoEm(arquivo).date().daysTo(hoje) > diasGuardados)
            SistemaDeArquivos::apagarArquivo(arquivo, false);
    }
}

}  // namespace

void ApagarLogErrosAntigo()
{
    relancarComFonte("Erros", "ApagarLogErrosAntigo", [] {
        apagarLogsSoltosDaRaiz();
        apagarLogsVelhos();
    });
}
