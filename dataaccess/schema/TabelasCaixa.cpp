#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCaixa.h"
#include "VOIdentificacaoDoCliente.h"
#include "VOVendaCartaoPorCupomFiscal.h"

using namespace tipos;

// Cashier shifts, and what the sale at the cash desk keeps beside a coupon:
// the agreement-card sale of the coupon and the customers' registered
// extra-field values.
void declararTabelasCaixa(Catalogo& c)
{
    colunasDoRegistro(c.tabela("Caixa"), VOCaixa::Tabela(),
                      {{"Hr_Fechamento", VarChar(8)}, {"Hr_Abertura", VarChar(8)}})
        .chave({"Cd_PessoaUsuaria", "Cd_Caixa"})
        .estrangeira("FK_Caixa_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    colunasDoRegistro(c.tabela("VendaCartaoPorCupomFiscal"), VOVendaCartaoPorCupomFiscal::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"});

    colunasDoRegistro(c.tabela("IdentificacaoDoCliente"), VOIdentificacaoDoCliente::Tabela(),
                      {{"Nm_IdentificacaoDoCliente", VarChar(50)}, {"Id_CampoExtraCF", VarChar(50)}})
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Id_CampoExtraCF"});
}
