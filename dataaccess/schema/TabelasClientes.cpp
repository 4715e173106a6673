#include "Catalogo.h"
#include "ColunasDaPessoa.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCliente.h"
#include "VOContaAReceber.h"
#include "VOEmpenho.h"
#include "VOItemEmpenho.h"
#include "VORestricaoDeVenda.h"

using namespace tipos;

namespace {

TiposProprios textosDoCliente()
{
    TiposProprios tipos{{"Ic_MascaraCampoExtraCF", VarChar(30)}, {"Te_LblCampoExtraCF", VarChar(30)},
                        {"Nm_EMailAtualizacao", VarChar(100)},   {"Nm_EMailContasPagar", VarChar(100)},
                        {"Nm_Observacao", VarChar(255)},         {"Nm_InfFreAba", VarChar(255)},
                        {"Ds_ObservacaoNfFatura", VarChar(255)}};
    for (const char* referencia : {"Pes", "Com", "Ban"}) {
        for (int i = 1; i <= 3; ++i) {
            tipos.insert(QStringLiteral("Nm_Ref%1%2").arg(QLatin1String(referencia)).arg(i), VarChar(40));
            tipos.insert(QStringLiteral("Tl_Ref%1%2").arg(QLatin1String(referencia)).arg(i), VarChar(20));
        }
    }
    tipos.insert(QStringLiteral("TL_RefBan1"), VarChar(20));
    return tipos;
}

}  // namespace

// Customers and their receivables.
void declararTabelasClientes(Catalogo& c)
{
    // The person part lives in Pessoa under the customer's code; the credit
    // figures the record works out and the address names it shows are not
    // stored.
    colunasDoRegistro(c.tabela("Cliente"), VOCliente::Tabela(), textosDoCliente(),
                      foraDaPessoa({"Ds_SiglaUF", "Nm_Cidade", "Nm_Bairro", "Ds_Endereco", "Vl_AcumuloTotal",
                                    "Vl_LimiteDisponivel", "Ic_ClienteTemLimite"}))
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF153Cliente", {"Cd_PessoaUsuaria", "Cd_Pag"})
        .indice("XIF192Cliente", {"Cd_GrupoCliente"})
        .estrangeira("FK_Cliente_GrupoCliente", {"Cd_GrupoCliente"}, "GrupoCliente")
        .retirados({"R_215", "R_259"});

    // The balance is stored as the record works it out (debit less payments),
    // so the collection queries filter on it.
    colunasDoRegistro(c.tabela("ContaAReceber"), VOContaAReceber::Tabela(),
                      {{"Tp_ProCarCob", VarChar(1)},
                       {"Nm_IdDocumento", VarChar(20)},
                       {"Cd_Conta", VarChar(20)},
                       {"Cd_Cmc7", VarChar(30)},
                       {"Ds_Observacao", VarChar(255)}})
        // Written as zero by the receivable's insert; no property of the record.
        .coluna("Vl_ComJuros", Money)
        .coluna("Qt_DiasAtraso", Integer)
        .coluna("Ic_Avalista", Bit)
        .chave({"Cd_PessoaUsuaria", "Cd_ContaAReceber"})
        .indice("XIF160ContaAReceber", {"Cd_PessoaAvalista"})
        .indice("ContaAReceber_01", {"Cd_Pessoa"})
        .retirados({"R_223"});

    // A customer's commitments: what he may buy under each identifier, open
    // (1) until concluded (2). Whether one is concluded is the situation's.
    colunasDoRegistro(c.tabela("Empenho"), VOEmpenho::Tabela(),
                      {{"Ds_Observacao", VarChar(250)},
                       {"Id_Empenho", VarChar(18)},
                       {"Ds_IdentificadorEmpenhoNaVenda", VarChar(20)}},
                      {"Ic_Concluido"})
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"})
        .indice("XIF184Empenho", {"Cd_PessoaUsuaria"})
        .indice("XIF186Empenho", {"Cd_PessoaUsuaria", "Cd_Cliente"})
        .retirados({"R_250", "R_252"});

    // The products of a commitment and the quantity committed of each; an
    // item always names a product.
    colunasDoRegistro(c.tabela("ItemEmpenho"), VOItemEmpenho::Tabela(),
                      {{"Id_Empenho", VarChar(18)}, {"Qt_Unidade", Double}})
        .naoNulas({"Cd_Produto"})
        .chave({"No_Item", "Id_Empenho", "Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF183ItemEmpenho", {"Id_Empenho", "Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF186ItemEmpenho", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .estrangeira("R_249", {"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"}, "Empenho")
        .retirados({"R_253"});

    // Whether one product may be sold to one customer: 0 blocks it. The
    // business object checks the customer and the product, as for the
    // commitments, so the customer table keeps no dependants.
    colunasDoRegistro(c.tabela("RestricaoDeVenda"), VORestricaoDeVenda::Tabela(), {{"No_PermitirVenda", Long}})
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Cd_Produto"})
        .indice("XIF156RestricaoDeVenda", {"Cd_PessoaUsuaria"})
        .indice("XIF157RestricaoDeVenda", {"Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF158RestricaoDeVenda", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .retirados({"R_218", "R_219", "R_220"});
}
