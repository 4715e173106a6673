#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"

namespace {

// From an old station's database to the revision in one run, every step in
// turn, the driver's boxes answered; then the schema compared with the
// catalogue's, table by table, column by column, key by key: any difference
// fails with its line.
TEST_F(PassoDeAtualizacao, CadeiaAteARevisaoIgualAoCatalogo)
{
    for (const int32_t de : {307}) {
        SCOPED_TRACE(de);
        if (!naVersao(de))
            GTEST_SKIP() << "banco de teste indisponivel";
        const teste::CaixaQueAnota caixas;
        atualizarAte(BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
        semDiferencas(diferencasDoCatalogo());
    }
}

}  // namespace
