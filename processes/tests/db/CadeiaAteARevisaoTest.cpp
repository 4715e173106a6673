/*
 * Runs one shared upgrade-chain comparison twice, from stored versions 307 and 18.
 */
#include "PassoDeAtualizacao.h"

namespace {

TEST_F(PassoDeAtualizacao, CadeiaDe307AteARevisaoIgualAUmBancoNovo) { cadeiaIgualAUmBancoNovo(307); }

TEST_F(PassoDeAtualizacao, CadeiaDe18AteARevisaoIgualAUmBancoNovo) { cadeiaIgualAUmBancoNovo(18); }

}  // namespace
