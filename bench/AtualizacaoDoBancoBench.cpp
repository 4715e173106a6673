// The schema upgrade over a year of one station, on the engine under test
// (VEXO_TEST_BD): the bench station's year written, over the columns each
// layout holds, into a database of the version-18 layout and into one an
// earlier build made (stamped 501), each then brought to the revision by
// the driver one stored version at a time. Beside each step, on a copy of
// the database at the same version, the plain statements that make the
// same change sent directly (see AtualizacaoDeBancada.h); the two schemas must
// agree. Prints each step's ms, the plain statements' ms and their ratio,
// and the totals; fails when a step fails, the schemas disagree or the
// database then differs from the catalogue.

#include "AtualizacaoDeBancada.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoDaConstrucaoAnterior.h"
#include "BancoNaVersao.h"
#include "Catalogo.h"
#include "Escala.h"
#include "EstacaoAntiga.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The year upgraded from its stored version to the revision; false when a
// step fails, the plain statements disagree or the schema then differs from
// the catalogue's.
bool medir(const char* nome, const teste::BancoDeTeste& banco, int32_t de)
{
    escreverNoBanco(nome, banco);
    if (!medirPassos(nome, banco, de, BPAtualizarBancoDeDados::Revisao).ok())
        return false;
    // The comparison the upgrade's tests make, with what the earlier build's
    // rows are known to leave.
    const QStringList diferencas = teste::EstacaoAntiga::diferencasDoCatalogo(banco);
    for (const QString& linha : diferencas) std::printf("%s: difere do catálogo: %s\n", nome, qPrintable(linha));
    return diferencas.isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Catalogo::padrao().tornarAtual();
    const teste::BancoNaVersao antigo(18);
    if (!antigo.disponivel()) {
        std::printf("banco de teste indisponível\n");
        return 0;
    }
    // One argument, "18" or "anterior", measures that database alone. The
    // test run's small size takes the earlier build's database only: the
    // chain from 18, 488 steps each beside its statements, outlasts a smoke
    // run under the sanitizers, and the upgrade's tests walk that chain.
    const QString so = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool semCadeia = so == QLatin1String("anterior") || (so.isEmpty() && Escala::pequena());
    const bool cadeia = semCadeia || medir("da versão 18", antigo.banco(), 18);
    const teste::BancoDaConstrucaoAnterior anterior;
    const bool construcao = so == QLatin1String("18") ||
                            medir("da construção anterior", anterior.banco(), teste::BancoDaConstrucaoAnterior::Versao);
    return cadeia && construcao ? 0 : 1;
}
