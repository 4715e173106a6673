#pragma once

class Tabela;

// The fiscal operation codes the schema upgrade inserts (two at 318, two at
// 324, four at 328), written as reference rows of CFOP, so that a new
// database holds the codes an upgraded one holds.
class CfopsDosPassos {
public:
    // Those of the step run by stored version `versao` (317, 323 or 327);
    // every one when none is named.
    static Tabela& linhas(Tabela& cfop, int versao = 0);
};
