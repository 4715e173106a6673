#include "Catalogo.h"
#include "Tabelas.h"

using namespace tipos;

// The ways a payment was made (cash book, bank account, person account), the
// books those entries belong to with their running balances, the company's
// bank accounts and the tax lines of an expense.
void declararTabelasPagamentos(Catalogo& c)
{
    c.tabela("ConBan")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Banco", Integer, NaoNulo)
        .coluna("Cd_Agencia", Integer, NaoNulo)
        .coluna("Cd_Conta", Long, NaoNulo)
        .coluna("Dv_Agencia", VarChar(2))
        .coluna("Dv_Conta", VarChar(2))
        .coluna("Nm_Correntista", VarChar(50))
        .coluna("Nm_Gerente", VarChar(50))
        .coluna("Cd_Telefone", VarChar(20))
        .coluna("Vl_LimiteChequeEsp", Money)
        .coluna("Cd_ClienteBanco", Long)
        .chave({"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"});

    // The shift's code is no key of Caixa, so it references nothing here.
    c.tabela("LanCaixaGeral")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_LancamentoCaixaGeral", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("Vl_Saldo", Money)
        .coluna("Vl_Lancamento", Money)
        .coluna("Ds_Historico", VarChar(200))
        .coluna("Ic_LancamentoFeitoPeloSistema", Bit)
        .coluna("Cd_Caixa", Long)
        .chave({"Cd_PessoaUsuaria", "No_LancamentoCaixaGeral"})
        .indice("XIF187LanCaixaGeral", {"Cd_PessoaUsuaria"})
        .indice("XIF220LanCaixaGeral", {"Cd_Caixa"})
        .estrangeira("R_254", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    c.tabela("LanCcBancaria")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .coluna("Cd_Banco", Integer, NaoNulo)
        .coluna("Cd_Agencia", Integer, NaoNulo)
        .coluna("Cd_Conta", Long, NaoNulo)
        .coluna("Cd_TipoLanCCBancaria", Byte)
        .coluna("Ic_Conciliado", Bit, NaoNulo)
        .coluna("Dt_LanRealizado", DateTime)
        .coluna("Dt_LanPrevisto", DateTime, NaoNulo)
        .coluna("Vl_Saldo", Money, NaoNulo)
        .coluna("Vl_Lancamento", Money, NaoNulo)
        .coluna("Id_Lancamento", VarChar(10))
        .coluna("Ds_Historico", VarChar(200))
        .coluna("Nm_Favorecido", VarChar(50))
        .chave({"Cd_PessoaUsuaria", "No_LanCcBancaria"})
        .indice("XIF165LanCcBancaria", {"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"})
        .indice("XIF166LanCcBancaria", {"Cd_TipoLanCCBancaria"})
        .indice("XIF189LanCcBancaria", {"Cd_PessoaUsuaria"})
        .estrangeira("R_256", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("R_231", {"Cd_TipoLanCCBancaria"}, "TipoLanCCBancaria")
        .estrangeira("R_230", {"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"}, "ConBan");

    // The expense that raised an entry is named by a code that is no key of
    // Despesa, so it references nothing here.
    c.tabela("LanCCPessoa")
        .coluna("Cd_Pessoa", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCcPessoa", Long, NaoNulo)
        .coluna("Ds_Historico", VarChar(60))
        .coluna("Vl_Lancamento", Money)
        .coluna("Vl_Saldo", Money)
        .coluna("Tp_Lancamento", Byte)
        .coluna("Fl_Digitado", Bit)
        .coluna("Cd_SeqDespesa", Long)
        .chave({"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"})
        .indice("LanCCFuncionario_02", {"Cd_SeqDespesa"})
        .indice("XIF327LanCCPessoa", {"Cd_Pessoa"})
        .indice("XIF84LanCCPessoa", {"Cd_SeqDespesa"})
        .estrangeira("R_228", {"Cd_Pessoa"}, "Pessoa");

    c.tabela("PagamentoPorCaixa")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCaixaGeral", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento", "Dt_Lancamento", "No_LancamentoCaixaGeral"})
        .indice("XIF176PagamentoPorCaixa", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF188PagamentoPorCaixa", {"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"})
        .estrangeira("R_241", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento")
        .estrangeira("R_255", {"Cd_PessoaUsuaria", "No_LancamentoCaixaGeral"}, "LanCaixaGeral");

    c.tabela("PagamentoPorLanCcBancaria")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento", "No_LanCcBancaria"})
        .indice("XIF172PagamentoPorLanCcBancaria", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF173PagamentoPorLanCcBancaria", {"No_LanCcBancaria", "Cd_PessoaUsuaria"})
        .estrangeira("R_238", {"Cd_PessoaUsuaria", "No_LanCcBancaria"}, "LanCcBancaria")
        .estrangeira("R_237", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento");

    // No program writes receipts' ties to bank entries any longer; stations
    // keep the ones they stored, and they still hold their entries.
    c.tabela("RecebimentoPorLanCcBancaria")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Recebimento", Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Recebimento", "No_LanCcBancaria"})
        .indice("XIF178RecebimentoPorLanCcBancaria", {"Cd_PessoaUsuaria", "No_Recebimento"})
        .indice("XIF179RecebimentoPorLanCcBancaria", {"No_LanCcBancaria", "Cd_PessoaUsuaria"})
        .estrangeira("R_245", {"Cd_PessoaUsuaria", "No_LanCcBancaria"}, "LanCcBancaria")
        .estrangeira("R_244", {"Cd_PessoaUsuaria", "No_Recebimento"}, "Recebimento");

    c.tabela("PagamentoPorLanCcPessoa")
        .coluna("Cd_Pessoa", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCcPessoa", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .chave({"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa", "Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF174PagamentoPorLanCcPessoa", {"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"})
        .indice("XIF175PagamentoPorLanCcPessoa", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .estrangeira("R_240", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento")
        .estrangeira("R_239", {"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"}, "LanCCPessoa");

    c.tabela("TributosDespesa")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Despesa", Long, NaoNulo)
        .coluna("Cd_Cfop", Long, NaoNulo)
        .coluna("No_SitTributaria", VarChar(3), NaoNulo)
        .coluna("Tx_Icms", Money, NaoNulo)
        .coluna("Vl_Icms", Money, NaoNulo)
        .coluna("Vl_TotalItem", Money, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Despesa", "Cd_Cfop", "No_SitTributaria", "Tx_Icms"})
        .indice("XIF212TributosDespesa", {"Cd_PessoaUsuaria", "No_Despesa"})
        .indice("XIF213TributosDespesa", {"Cd_Cfop"})
        .estrangeira("R_290", {"Cd_PessoaUsuaria", "No_Despesa"}, "Despesa")
        .estrangeira("R_291", {"Cd_Cfop"}, "CFOP");

    // The sum the cash book's check reads back.
    c.registrarNomes({"Vl_SaldoCalculado"});
}
