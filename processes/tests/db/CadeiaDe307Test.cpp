#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"

namespace {

// From the version-307 database to the revision in one run, every step in
// turn, the driver's boxes answered; then compared with a new database made
// from the catalogue: the schema table by table, column by column, key by
// key, the reference tables row by row, the stored version. Any difference
// fails with its line.
TEST_F(PassoDeAtualizacao, CadeiaDe307AteARevisaoIgualAUmBancoNovo)
{
    if (!naVersao(307))
        GTEST_SKIP() << "banco de teste indisponivel";
    const teste::CaixaQueAnota caixas;
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    semDiferencas(diferencasDoCatalogo());
    EXPECT_EQ(retratoDaReferencia().join(QLatin1Char('\n')).toStdString(),
              retratoDaReferenciaDeUmBancoNovo().join(QLatin1Char('\n')).toStdString());
}

}  // namespace
