#pragma once

#include "Catalogo.h"

// A child declared before its parent, every logical type, a default on a
// nullable and on a NOT NULL column, a key column declared nullable, a
// unique and a plain index, and a foreign key to the parent's key.
inline void declararTabelasDeTeste(Catalogo& c)
{
    using namespace tipos;
    c.tabela("Amostra")
        .coluna("Cd_Amostra", Long, NaoNulo)
        .coluna("Qt_Itens", Integer)
        .coluna("No_Tipo", Byte, NaoNulo, "0")
        .coluna("Ic_Ativo", Bit, NaoNulo, "1")
        .coluna("Vl_Preco", Money)
        .coluna("Tx_Fator", Double)
        .coluna("Tx_Icms", Real)
        .coluna("Dt_Cadastro", DateTime)
        .coluna("Nm_Amostra", VarChar(40), NaoNulo)
        .coluna("Sg_UF", Char(2), Anulavel, "'SP'")
        .coluna("Cd_Grupo", Long)
        .chave({"Cd_Amostra"})
        .indice("Amostra_01", {"Cd_Grupo", "Dt_Cadastro"})
        .estrangeira("FK_Amostra_Grupo", {"Cd_Grupo"}, "Grupo");
    c.tabela("Grupo")
        .coluna("Cd_Grupo", Long)
        .coluna("Nm_Grupo", VarChar(30), NaoNulo)
        .chave({"Cd_Grupo"})
        .indiceUnico("Grupo_01", {"Nm_Grupo"});
}
