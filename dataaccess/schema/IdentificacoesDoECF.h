#pragma once

class Tabela;

// The printer types, brands, models and firmware versions with their codes
// that the fiscal printer's record looks its identification up in: the
// fifty-five BEMATECH rows, written as reference rows of IdentificacaoECF.
class IdentificacoesDoECF {
public:
    static Tabela& linhas(Tabela& identificacoes);
};
