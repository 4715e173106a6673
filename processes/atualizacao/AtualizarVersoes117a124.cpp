#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Tabela.h"

using namespace tipos;

namespace {


Tabela lanContaContabilConsolidado()
{
    Tabela t(QStringLiteral("LanContaContabilConsolidado"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_ContaContabil", Long, NaoNulo)
        .coluna("No_Ano", Long, NaoNulo)
        .coluna("No_Mes", Long, NaoNulo)
        .coluna("Vl_Resultado", Money);
    for (int mes = 1; mes <= 12; ++mes) t.coluna(QStringLiteral("Vl_Resultado%1").arg(mes, 2, 10, QLatin1Char('0')), Money);
    t.chave({"Cd_PessoaUsuaria", "Cd_ContaContabil", "No_Ano", "No_Mes"})
        .indice("XIF163LanContaContabilConsolidado", {"Cd_PessoaUsuaria", "Cd_ContaContabil"})
        .estrangeira("R_227", {"Cd_PessoaUsuaria", "Cd_ContaContabil"}, "ContaContabil");
    return t;
}

Tabela lanCCPessoa()
{
    Tabela t(QStringLiteral("LanCCPessoa"));
    t.coluna("Cd_Pessoa", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCcPessoa", Long, NaoNulo)
        .coluna("Ds_Historico", VarChar(60))
        .coluna("Vl_Lancamento", Money)
        .coluna("Vl_Saldo", Money)
        .coluna("Tp_Lancamento", Byte)
        .coluna("Fl_Digitado", Bit)
        .coluna("Cd_SeqDespesa", Long)
        .chave({"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"})
        .indice("XIF327LanCCPessoa", {"Cd_Pessoa"})
        .indice("XIF84LanCCPessoa", {"Cd_SeqDespesa"})
        .indice("LanCCFuncionario_02", {"Cd_SeqDespesa"})
        .estrangeira("R_228", {"Cd_Pessoa"}, "Pessoa");
    // Des_LanCCFun would name Despesa's Cd_SeqDespesa, which is no key of
    // Despesa: left out, as no engine can keep it.
    return t;
}

}  // namespace

// The chart of accounts' keys under fixed names and the consolidated
// results per account, year and month; what exists already is passed over.
void BPAtualizarBancoDeDados::AtualizarVersao117()
{
    QuadroDoPasso p(*m_sistema, "AtualizarVersao117");
    tolerante(p, {
                     indice("ContaContabil", "XIF138ContaContabil", {"Cd_Despesa"}),
                     indice("ContaContabil", "XIF162ContaContabil", {"Cd_PessoaUsuaria", "Cd_ContaDRE"}),
                     indice("ContaContabil", "XIF26ContaContabil", {"Cd_PessoaUsuaria"}),
                     indice("ContaContabil", "ContaContabil_01", {"Cd_Nivel1", "Cd_Nivel2", "Cd_Nivel3"}),
                     chave("ContaContabil", {"Cd_PessoaUsuaria", "Cd_ContaContabil"}),
                     estrangeira("ContaContabil", "R_226", {"Cd_PessoaUsuaria", "Cd_ContaDRE"}, "ContaDRE"),
                     estrangeira("ContaContabil", "R_177", {"Cd_Despesa"}, "TipoDespesa"),
                     estrangeira("ContaContabil", "EmpUsu_ConCon", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                     criarTabela(lanContaContabilConsolidado()),
                 });
}

// The dispensings' keys, indexes and foreign keys, and the columns the user
// company and the receipt types no longer keep; failures are passed over.
void BPAtualizarBancoDeDados::AtualizarVersao120()
{
    QuadroDoPasso p(*m_sistema, "AtualizarVersao120");
    tolerante(
        p, {
               chave("Abastecimento", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}),
               estrangeira("ItemCupomFiscal", "Aba_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento"),
               indice("Abastecimento", "XIF1Abastecimento", {"Cd_PessoaUsuaria"}),
               indice("Abastecimento", "XIF11Abastecimento", {"Cd_Veiculo", "Cd_PessoaUsuaria"}),
               indice("Abastecimento", "XIF123Abastecimento", {"De_EnderecoLogicoBico"}),
               indice("Abastecimento", "XIF13Abastecimento", {"Cd_Caixa"}),
               indice("Abastecimento", "XIF5Abastecimento", {"Cd_Banco", "Cd_Agencia", "Cd_Conta", "Nm_IdDocumento"}),
               indice("Abastecimento", "Abastecimento_03", {"Dt_Termino", "De_EnderecoLogicoBico"}),
               indice("Abastecimento", "Abastecimento_04", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "Ic_Baixado"}),
               indice("Abastecimento", "XIE4Abastecimento", {"Cd_Cmc7"}),
               // R_161 (to Bomba's nozzle address) and Cai_Aba (to Caixa's shift
               // code alone) name parent columns that are no key of their
               // tables: no engine can keep them, so they are left out.
               estrangeira("Abastecimento", "ConChe_Abas", {"Cd_Banco", "Cd_Agencia", "Cd_Conta", "Nm_IdDocumento"},
                           "ConsultaCheque"),
               estrangeira("Abastecimento", "Vei_Aba", {"Cd_PessoaUsuaria", "Cd_Veiculo"}, "Veiculo"),
               estrangeira("Abastecimento", "EmpUsu_Abas", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
               [](QuadroDoPasso& q) {
                   q.alterador().removerColunas(QStringLiteral("EmpresaUsuaria"),
                                    {"Qt_MaxItens", "Qt_MaxPro", "Qt_MaxSer", "No_SeqDespesa", "No_SeqItemDespesa",
                                     "No_SeqLanCCFuncionario", "No_SeqLanCCBancaria", "No_SeqContasAPagar",
                                     "No_SeqLanBancoHoras"});
               },
               [](QuadroDoPasso& q) {
                   q.alterador().adicionarColuna(QStringLiteral("EmpresaUsuaria"),
                                     colunaNula(QStringLiteral("Cd_ContaContabilInadiplencia"), Long));
               },
               [](QuadroDoPasso& q) {
                   q.alterador().removerColunas(QStringLiteral("TipoRecebimento"),
                                    {"Cd_ContaContabilVendaAcertada", "Cd_ContaContabilVendaACredito"});
               },
           });
}

// The employees' current account gives way to the current account of any
// person, empty.
void BPAtualizarBancoDeDados::AtualizarVersao121()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao121").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { p.executar(QStringLiteral("DROP TABLE LanCCFuncionario\r")); },
                 [&] { p.alterador().criarTabela(lanCCPessoa()); });
    });
}

// A batch's cheque tied to its receipt; the invoices' other expenses.
void BPAtualizarBancoDeDados::AtualizarVersao124()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao124").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { estrangeira("ChequeEmLote", "R_229", {"Cd_PessoaUsuaria", "No_Recebimento"}, "Recebimento")(p); },
                 [&] {
                     p.alterador().adicionarColuna(QStringLiteral("NotaSaida"),
                                                   colunaNula(QStringLiteral("Vl_OutrasDespesas"), Money));
                 });
    });
}
