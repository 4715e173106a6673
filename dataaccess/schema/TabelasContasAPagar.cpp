#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOBanco.h"
#include "VOContaAPagar.h"

using namespace tipos;

// Payables, the payments made and the links saying what each paid, with the
// banks the payables name.
void declararTabelasContasAPagar(Catalogo& c)
{
    colunasDoRegistro(c.tabela("Banco"), VOBanco::Tabela(), {{"Nm_Banco", VarChar(40)}}).chave({"Cd_Banco"});

    // The payable's type is 32-bit in the table though the record holds a
    // byte. The record's document text, expense sequence and screen fields
    // have no column. Supplier and type are NOT NULL: the payable's rules
    // refuse a 0 in either before any write. A payable stored without a type
    // is upgraded to type 4 "OUTROS", not to the 0 its record reads: no type
    // 0 exists and R_246 would refuse it.
    colunasDoRegistro(c.tabela("ContaAPagar"), VOContaAPagar::Tabela(),
                      {{"Id_DocumentoFornecedor", VarChar(25)},
                       {"No_CodigoBarras", VarChar(47)},
                       {"Cd_TipoContaAPagar", Long}},
                      {"Cd_SeqDespesa", "Ds_Documento", "Nm_FormularioEdicao", "Ic_BaixandoConta"})
        .coluna("No_SeqDespesa", Long)
        .naoNulas({"Cd_Fornecedor", "Cd_TipoContaAPagar"})
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("ContasAPagar_02", {"No_SeqDespesa"})
        .indice("XIF122ContaAPagar", {"Cd_PessoaUsuaria"})
        .indice("XIF123ContaAPagar", {"Cd_BancoContaAPagar"})
        .indice("XIF128ContaAPagar", {"Cd_Fornecedor", "Cd_PessoaUsuaria"})
        .indice("XIF180ContaAPagar", {"Cd_TipoContaAPagar"})
        .estrangeira("R_246", {"Cd_TipoContaAPagar"}, "TipoContaAPagar")
        .retirados({"R_157", "R_158", "R_162"});

    c.tabela("Pagamento")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("Vl_Principal", Money, NaoNulo)
        .coluna("Vl_MoraOuMulta", Money, NaoNulo)
        .coluna("Vl_Pagamento", Money, NaoNulo)
        .coluna("Dt_Pagamento", DateTime, NaoNulo)
        .coluna("No_PagamentoPor", Long, NaoNulo)
        .coluna("No_PagamentoDe", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF167Pagamento", {"Cd_PessoaUsuaria"})
        .indice("Pagamento_01", {"Cd_PessoaUsuaria"})
        .estrangeira("FK_Pagamento_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .retirados({"R_232"});

    // A link row is its key: each pair once, and neither end can go while
    // the link names it.
    c.tabela("PagamentoDeConta")
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Pagamento"})
        .indice("XIF168PagamentoDeConta", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF169PagamentoDeConta", {"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("PagamentoDeConta_01", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("PagamentoDeConta_02", {"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .estrangeira("FK_PagamentoDeConta_ContaAPagar", {"Cd_PessoaUsuaria", "No_ContasAPagar"}, "ContaAPagar")
        .estrangeira("FK_PagamentoDeConta_Pagamento", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento")
        .retirados({"R_233", "R_234"});

    c.tabela("PagamentoDeDespesa")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("No_Despesa", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Despesa", "Cd_Pagamento"})
        .indice("XIF170PagamentoDeDespesa", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF171PagamentoDeDespesa", {"Cd_PessoaUsuaria", "No_Despesa"})
        .estrangeira("R_235", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento")
        .estrangeira("R_236", {"Cd_PessoaUsuaria", "No_Despesa"}, "Despesa");

    c.tabela("ContaAPagarDeDespesa")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .coluna("No_Despesa", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "No_Despesa"})
        .indice("XIF177ContaAPagarDeDespesa", {"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("XIF178ContaAPagarDeDespesa", {"Cd_PessoaUsuaria", "No_Despesa"})
        .estrangeira("R_242", {"Cd_PessoaUsuaria", "No_ContasAPagar"}, "ContaAPagar")
        .estrangeira("R_243", {"Cd_PessoaUsuaria", "No_Despesa"}, "Despesa");

    c.tabela("ContaAPagarDeNotaEntrada")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .coluna("Cd_Fornecedor", Long, NaoNulo)
        .coluna("Cd_TipoNF", Byte, NaoNulo)
        .coluna("No_Nota", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"})
        .indice("XIF204ContaAPagarDeNotaEntrada", {"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("XIF205ContaAPagarDeNotaEntrada", {"Cd_PessoaUsuaria", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"})
        .estrangeira("R_247", {"Cd_PessoaUsuaria", "No_ContasAPagar"}, "ContaAPagar")
        .estrangeira("R_248", {"Cd_PessoaUsuaria", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"}, "NotaEntrada");
}
