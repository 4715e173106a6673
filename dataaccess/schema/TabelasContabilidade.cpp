#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOContaDRE.h"
#include "VOLanContaContabil.h"
#include "VOLanContaContabilConsolidado.h"
#include "VOLayoutCheque.h"
#include "VOLoteSaidaCheque.h"
#include "VOTipoCaixa.h"
#include "VOTipoContaAPagar.h"
#include "VOTipoContaAReceber.h"
#include "VOTipoDespesa.h"
#include "VOTipoLanCCBancaria.h"
#include "VOTipoSaidaCheque.h"

using namespace tipos;

// The accounting ledgers (entries, monthly results, the income-statement
// chart), the outgoing cheque batches with each bank's cheque layout, and the
// finance code tables shared by every user company.
void declararTabelasContabilidade(Catalogo& c)
{
    colunasDoRegistro(c.tabela("TipoCaixa"), VOTipoCaixa::Tabela(), {{"Nm_TipoCaixa", VarChar(40)}})
        .chave({"Cd_TipoCaixa"});

    // Numbered by one counter for every company and account, so the company
    // and the number find an entry; the history is wide enough for the day
    // closing's sale and expense texts, which carry a product or supplier
    // name and the expense's complement.
    colunasDoRegistro(c.tabela("LanContaContabil"), VOLanContaContabil::Tabela(), {{"Nm_Historico", VarChar(250)}})
        .chave({"Cd_PessoaUsuaria", "No_Lancamento"})
        .indice("XIE1LanContaContabil", {"Cd_PessoaUsuaria", "Dt_Lancamento"});

    colunasDoRegistro(c.tabela("LanContaContabilConsolidado"), VOLanContaContabilConsolidado::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_ContaContabil", "No_Ano", "No_Mes"})
        .indice("XIF163LanContaContabilConsolidado", {"Cd_PessoaUsuaria", "Cd_ContaContabil"})
        .estrangeira("R_227", {"Cd_PessoaUsuaria", "Cd_ContaContabil"}, "ContaContabil");

    // A level the account does not use is Null; the record's expense links
    // have no column.
    colunasDoRegistro(c.tabela("ContaDRE"), VOContaDRE::Tabela(), {{"Ds_ContaDRE", VarChar(25)}},
                      {"Cd_Despesa", "Cd_LancDespesa"})
        .chave({"Cd_PessoaUsuaria", "Cd_ContaDRE"})
        .indice("XIF161ContaDRE", {"Cd_PessoaUsuaria"})
        .estrangeira("R_225", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    colunasDoRegistro(c.tabela("LoteSaidaCheque"), VOLoteSaidaCheque::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_LoteSaidaCheque"});

    colunasDoRegistro(c.tabela("LayoutCheque"), VOLayoutCheque::Tabela(), {})
        .chave({"Cd_Banco"})
        .estrangeira("R_299", {"Cd_Banco"}, "Banco");

    colunasDoRegistro(c.tabela("TipoContaAReceber"), VOTipoContaAReceber::Tabela(),
                      {{"Nm_ContaReceber", VarChar(40)},
                       {"Nm_Descricao", VarChar(100)},
                       {"Nm_MotivoReapresentar", VarChar(100)},
                       {"Nm_Mensagem", VarChar(255)}})
        .chave({"Cd_TipoContaAReceber"})
        // The type the billing gives every receivable it writes.
        .linhasIniciais({"Cd_TipoContaAReceber", "Nm_ContaReceber", "Nm_Descricao"},
                        {{1, "FATURA", "FATURA DOS CUPONS A CRÉDITO"}});

    colunasDoRegistro(c.tabela("TipoContaAPagar"), VOTipoContaAPagar::Tabela(), {{"Ds_ContaAPagar", VarChar(30)}})
        .chave({"Cd_TipoContaAPagar"})
        .linhasIniciais({"Cd_TipoContaAPagar", "Ds_ContaAPagar"}, {{1, "DM-DUPLICATA MERCANTIL"},
                                                                   {2, "NP-NOTA PROMISSORIA"},
                                                                   {3, "CH-CHEQUE"},
                                                                   {4, "OUTROS"}});

    colunasDoRegistro(c.tabela("TipoDespesa"), VOTipoDespesa::Tabela(),
                      {{"Nm_Despesa", VarChar(40)}, {"Te_HistoricoComplementar", VarChar(100)}})
        .chave({"Cd_Despesa"});

    colunasDoRegistro(c.tabela("TipoLanCCBancaria"), VOTipoLanCCBancaria::Tabela(),
                      {{"Nm_TipoLanCCBancaria", VarChar(40)}})
        .chave({"Cd_TipoLanCCBancaria"});

    colunasDoRegistro(c.tabela("TipoSaidaCheque"), VOTipoSaidaCheque::Tabela(), {{"Nm_SaidaCheque", VarChar(40)}})
        .chave({"Cd_SaidaCheque"});
}
