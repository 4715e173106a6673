#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOConciliacaoEstoqueSisTubulacao.h"
#include "VOConciliacaoEstoqueTanques.h"
#include "VOEstoqueSisTubulacao.h"
#include "VOLMC.h"
#include "VOMedidaTanque.h"
#include "VOSisTubulacao.h"
#include "VOTanque.h"

using namespace tipos;

namespace {

// The tank labels and tank lists of a fuel-book page, and its price line.
TiposProprios textosDoLmc()
{
    TiposProprios tipos{{"Ds_Precos", VarChar(40)}};
    for (int i = 1; i <= 6; ++i) {
        tipos.insert(QStringLiteral("Nm_EstAbeTanq%1").arg(i), VarChar(20));
        tipos.insert(QStringLiteral("Nm_EstFecTanq%1").arg(i), VarChar(20));
    }
    for (int i = 1; i <= 10; ++i)
        tipos.insert(QStringLiteral("No_Tanque%1").arg(i), VarChar(20));
    return tipos;
}

}  // namespace

// Fuel book pages, pipe systems with their tanks, day stock and stock
// reconciliations.
void declararTabelasLmc(Catalogo& c)
{
    colunasDoRegistro(c.tabela("SisTubulacao"), VOSisTubulacao::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_SisTubulacao"})
        .retirados({"Pro_SisTub"});

    // A tank's number belongs to its company; its pipe system and product
    // may be left out.
    colunasDoRegistro(c.tabela("Tanque"), VOTanque::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_Tanque"})
        .estrangeira("R_199", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto");

    // Strapping tables, shared by every company: litres held at each height.
    colunasDoRegistro(c.tabela("MedidaTanque"), VOMedidaTanque::Tabela(), {})
        .chave({"Tp_MedidaTanque", "Qt_Centimetros"});

    // A tank's measured stock at one reconciliation moment.
    colunasDoRegistro(c.tabela("ConciliacaoEstoqueTanques"), VOConciliacaoEstoqueTanques::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_Tanque", "Dt_Conciliacao"})
        .indice("XIF159ConciliacaoEstoqueTanques", {"Cd_PessoaUsuaria", "No_Tanque"})
        .estrangeira("R_222", {"Cd_PessoaUsuaria", "No_Tanque"}, "Tanque");

    colunasDoRegistro(c.tabela("EstoqueSisTubulacao"), VOEstoqueSisTubulacao::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Dt_Estoque", "Cd_SisTubulacao"})
        .estrangeira("Pro_EstSisTub", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto");

    colunasDoRegistro(c.tabela("ConciliacaoEstoqueSisTubulacao"), VOConciliacaoEstoqueSisTubulacao::Tabela(),
                      {{"Qt_Diferenca", Double}})
        .chave({"Cd_PessoaUsuaria", "Cd_SisTubulacao", "Dt_Conciliacao"})
        .indice("XIF214ConciliacaoEstoqueSisTubulacao", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"})
        .estrangeira("R_295", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"},
                     "SisTubulacao");

    // One page per fuel and day; the observation lines the printed book
    // carries have no property in the record.
    Tabela& lmc = colunasDoRegistro(c.tabela("Lmc"), VOLMC::Tabela(), textosDoLmc());
    for (int i = 1; i <= 5; ++i)
        lmc.coluna(QStringLiteral("Ds_Observacao%1").arg(i), VarChar(50));
    lmc.chave({"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Lmc"})
        .estrangeira("Pro_Lmc", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto");

    // The names the fuel book's day sums give their columns.
    c.registrarNomes({"SomaQt_Litros", "SomaDeVl_Venda"});
}
