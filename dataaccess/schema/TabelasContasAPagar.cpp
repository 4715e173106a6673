#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOBanco.h"
#include "VOContaAPagar.h"
#include "VOContaAPagarDeDespesa.h"
#include "VOContaAPagarDeNotaEntrada.h"
#include "VOPagamento.h"
#include "VOPagamentoDeConta.h"
#include "VOPagamentoDeDespesa.h"

using namespace tipos;

// Payables, the payments made and the links saying what each paid, with the
// banks the payables name.
void declararTabelasContasAPagar(Catalogo& c)
{
    colunasDoRegistro(c.tabela("Banco"), VOBanco::Tabela(), {{"Nm_Banco", VarChar(40)}}).chave({"Cd_Banco"});

    // The number is 32-bit in the table though the record holds 16 bits. The
    // record's document text, expense sequence and screen fields have no
    // column.
    colunasDoRegistro(c.tabela("ContaAPagar"), VOContaAPagar::Tabela(),
                      {{"Id_DocumentoFornecedor", VarChar(25)},
                       {"No_CodigoBarras", VarChar(47)},
                       {"No_ContasAPagar", Long},
                       {"Cd_TipoContaAPagar", Long}},
                      {"Cd_SeqDespesa", "Ds_Documento", "Nm_FormularioEdicao", "Ic_BaixandoConta"})
        .coluna("No_SeqDespesa", Long)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("XIF180ContaAPagar", {"Cd_TipoContaAPagar"})
        .estrangeira("R_246", {"Cd_TipoContaAPagar"}, "TipoContaAPagar");

    colunasDoRegistro(c.tabela("Pagamento"), VOPagamento::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento"});

    colunasDoRegistro(c.tabela("PagamentoDeConta"), VOPagamentoDeConta::Tabela(), {}, {"Cd_Fornecedor"})
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento", "No_ContasAPagar"});

    colunasDoRegistro(c.tabela("PagamentoDeDespesa"), VOPagamentoDeDespesa::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento", "No_Despesa"});

    colunasDoRegistro(c.tabela("ContaAPagarDeDespesa"), VOContaAPagarDeDespesa::Tabela(), {}, {"Cd_Fornecedor"})
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "No_Despesa"});

    colunasDoRegistro(c.tabela("ContaAPagarDeNotaEntrada"), VOContaAPagarDeNotaEntrada::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"});
}
