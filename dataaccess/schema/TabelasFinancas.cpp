#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCarCob.h"

using namespace tipos;

// The collection portfolios of each user company, and the names of the sums
// the payable and expense queries give.
void declararTabelasFinancas(Catalogo& c)
{
    // The code comes from the general sequencer, so it is unique across
    // companies, though the key keeps the company: any company's portfolio
    // of the reference row's code stands for it.
    colunasDoRegistro(c.tabela("CarCob"), VOCarCob::Tabela(), {{"Nm_CarCob", VarChar(40)}})
        .chave({"Cd_PessoaUsuaria", "Cd_CarCob"})
        .estrangeira("FK_CarCob_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        // A portfolio for the customers on credit of a new station; a first
        // portfolio registered after it takes the sequencer's next free code.
        .linhasIniciais({"Cd_PessoaUsuaria", "Cd_CarCob", "Nm_CarCob"}, {{1, 1, "CARTEIRA"}})
        .linhaIdentificadaPor({"Cd_CarCob"});

    c.registrarNomes({"Vl_TotalPagamento", "SomaDeVl_Pagamento", "SomaDeVl_TotalItem"});
}
