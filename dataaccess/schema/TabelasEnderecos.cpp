#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOBairro.h"
#include "VOCidade.h"
#include "VOLogradouro.h"
#include "VOTipoLogradouro.h"
#include "VOUF.h"

using namespace tipos;

// The address registers, one for every company: states, cities, districts,
// street types and streets. The codes one row keeps of another (a district's
// city, a city's state, a street's city, type and title) are kept as given:
// no foreign key.
void declararTabelasEnderecos(Catalogo& c)
{
    // The caller gives a state's code; an abbreviation may repeat.
    colunasDoRegistro(c.tabela("UF"), VOUF::Tabela(), {{"Nm_UF", VarChar(40)}, {"Ds_SiglaUF", VarChar(2)}})
        .chave({"Cd_UF"});

    colunasDoRegistro(c.tabela("Cidade"), VOCidade::Tabela(), {{"Nm_Cidade", VarChar(50)}}).chave({"Cd_Cidade"});

    colunasDoRegistro(c.tabela("Bairro"), VOBairro::Tabela(), {{"Nm_Bairro", VarChar(50)}}).chave({"Cd_Bairro"});

    // The caller gives a street type's code.
    colunasDoRegistro(c.tabela("TipoLogradouro"), VOTipoLogradouro::Tabela(),
                      {{"Ds_AbreviadoTipoLogradouro", VarChar(10)}, {"Nm_TipoLogradouro", VarChar(30)}})
        .chave({"Cd_TipoLogradouro"});

    colunasDoRegistro(c.tabela("Logradouro"), VOLogradouro::Tabela(), {{"Nm_Logradouro", VarChar(60)}})
        .chave({"Cd_Logradouro"});
}
