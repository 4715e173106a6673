#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOBairro.h"
#include "VOCidade.h"

using namespace tipos;

// Cities and districts, one register for every company. The codes of a
// district's city and a city's state are kept as given: no foreign key.
void declararTabelasEnderecos(Catalogo& c)
{
    colunasDoRegistro(c.tabela("Cidade"), VOCidade::Tabela(), {{"Nm_Cidade", VarChar(50)}}).chave({"Cd_Cidade"});

    colunasDoRegistro(c.tabela("Bairro"), VOBairro::Tabela(), {{"Nm_Bairro", VarChar(50)}}).chave({"Cd_Bairro"});
}
