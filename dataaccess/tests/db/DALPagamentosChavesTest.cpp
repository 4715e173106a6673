/*
 * Checks which row each payment class reaches, or why it refuses, according to the key fields that
 * are filled. Each case in the table describes one call; the fixture inserts the rows those cases
 * count on, and a single test sets the record by property name, makes the call and compares the
 * error, the state of the record and what is left in the tables. The numbers in the table and
 * those in SetUp belong together: a row added or changed in one shifts the counts expected in the
 * other.
 */
#include "BancoDePagamentos.h"

#include "Currency.h"
#include "DALContaAPagarDeDespesa.h"
#include "DALContaAPagarDeNotaEntrada.h"
#include "DALLanCaixaGeral.h"
#include "DALLanCcBancaria.h"
#include "DALLanCcPessoa.h"
#include "DALPagamento.h"
#include "DALPagamentoDeConta.h"
#include "DALPagamentoDeDespesa.h"
#include "DALPagamentoPorCaixa.h"
#include "DALPagamentoPorLanCcBancaria.h"
#include "DALPagamentoPorLanCcPessoa.h"
#include "DALTributosDespesa.h"
#include "Data.h"
#include "MembrosDoRegistro.h"

#include <functional>
#include <memory>

namespace {

using teste::Membro;
using teste::chamar;
using teste::nomeDe;
using teste::reiniciado;

// The error f ends with; a blank one when it ends well.
Erro terminoDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        // Only an Erro is turned into a result. Any other exception passes through and fails the
        // test.
        return e;
    }
    // The number of this blank error is compared with the 0 that a case has by default, so ending
    // well needs no separate flag.
    return {};
}

// Midnight on a day of March 2024. SetUp writes the same dates as text, so dia(1) matches the rows
// stored as 2024-03-01 00:00:00; any other time of day would miss them.
QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

// One plain function per class, so its address fits the pointer in Caso and the test can handle
// every class through DALBase.
template <class D> std::unique_ptr<DALBase> criar() { return std::make_unique<D>(); }

// One call of a member on a record holding `registro`: the error it ends
// with (0: none), whether it reset the record, and what it left: the count
// of `contagem` (rows of a table and condition) or the record's
// `propriedade`, or Existe's answer.
struct Caso {
    const char* nome;
    // A way to make the object rather than the object itself, because the test needs two: one to
    // call and one left untouched for comparison.
    std::unique_ptr<DALBase> (*dal)();
    // Goes into the expected error source, so it must match the spelling the class uses for
    // itself.
    const char* classe;
    const char* tabela;  // as the not-found description names it
    // Fields left out keep the value of a new record, which is how a case presents a key with a
    // part missing.
    QList<QPair<const char*, Variant>> registro;
    Membro membro;
    // The remaining members have defaults, so a case can stop here and then expects no reset and
    // checks neither a count nor a property.
    int32_t erro = 0;
    bool reinicia = false;
    // Null means nothing is counted. The text may carry a WHERE condition after the table name.
    const char* contagem = nullptr;
    // The expected count or, for Existe, the expected answer: 1 or 0.
    int linhas = 0;
    // Null means no property is compared. This check is separate from the count, so a case may use
    // either or both.
    const char* propriedade = nullptr;
    double valor = 0;
    const char* recusadoEm = nullptr;  // the member that raised the error, when another
};

// GoogleTest finds this function by the argument's type and prints the case's nome when a test
// fails, instead of the raw bytes of the structure.
void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

using P = QPair<const char*, Variant>;
// The anonymous namespace keeps these names, like Caso and casos, apart from the same names in
// DALNotasFiscaisTest.cpp.
constexpr int32_t semChave = ErroNumero::ChaveNaoInformada;
constexpr int32_t semLinha = ErroNumero::RegistroNaoEncontrado;

// Several classes accept more than one key, and the counts show which one was used. Shift 42 has
// two of the five cash postings, so deleting by shift leaves 3; with number 103 given as well,
// only that posting goes and 4 stay. Bank postings differ between members: with account -5,
// Consultar still finds posting 200 and returns its account 500, while Excluir looks for the
// account as given and removes nothing. Alterar in DALPagamentoDeDespesa and
// DALPagamentoPorLanCcBancaria wants the whole key, though Excluir or Consultar accepts part of
// it.
const Caso casos[] = {
    {"PagamentoConsulta", criar<DALPagamento>, "DALPagamento", "Pagamento",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 6)}, Membro::Consultar, 0, false, nullptr, 0, "Vl_Pagamento", 10},
    {"PagamentoSemCodigo", criar<DALPagamento>, "DALPagamento", "Pagamento",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 0), P("Vl_Pagamento", Currency::deInteiro(3))}, Membro::Consultar, semChave},
    {"PagamentoAusenteRestaura", criar<DALPagamento>, "DALPagamento", "Pagamento",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 99)}, Membro::ConsultarRestaurando, semLinha, true},
    {"PagamentoAusenteAlteradoSalvando", criar<DALPagamento>, "DALPagamento", "Pagamento",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 99)}, Membro::AlterarSalvando, semLinha},
    {"PagamentoAusenteExcluidoEmSilencio", criar<DALPagamento>, "DALPagamento", "Pagamento",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 99)}, Membro::Excluir, 0, false, "Pagamento", 3},
    {"PagamentoSemEmpresaExcluirRestaura", criar<DALPagamento>, "DALPagamento", "Pagamento",
     {P("Cd_PessoaUsuaria", 0), P("Cd_Pagamento", 5)}, Membro::Excluir, semChave, true, "Pagamento", 3},

    {"ContaPagaAusenteNaoExclui", criar<DALPagamentoDeConta>, "DALPagamentoDeConta", "PagamentoDeConta",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 2), P("Cd_Pagamento", 6), P("Cd_Fornecedor", 4)},
     Membro::Excluir, semLinha, false, "PagamentoDeConta", 3, nullptr, 0, "Consultar"},
    {"ContaPagaExcluiSoOPar", criar<DALPagamentoDeConta>, "DALPagamentoDeConta", "PagamentoDeConta",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 1), P("Cd_Pagamento", 5)}, Membro::Excluir, 0, false,
     "PagamentoDeConta", 2},
    {"ContaPagaSemConta", criar<DALPagamentoDeConta>, "DALPagamentoDeConta", "PagamentoDeConta",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 0), P("Cd_Pagamento", 5)}, Membro::ConsultarRestaurando,
     semChave, true},
    {"ContaPagaLidaGuardaFornecedor", criar<DALPagamentoDeConta>, "DALPagamentoDeConta", "PagamentoDeConta",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 2), P("Cd_Pagamento", 5), P("Cd_Fornecedor", 4)},
     Membro::Consultar, 0, false, nullptr, 0, "Cd_Fornecedor", 4},

    {"DespesaPagaPorPagamento", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa", "PagamentoDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5)}, Membro::Excluir, 0, false, "PagamentoDeDespesa", 1},
    {"DespesaPagaPorDespesa", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa", "PagamentoDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 7)}, Membro::Excluir, 0, false, "PagamentoDeDespesa", 1},
    {"DespesaPagaLidaPorDespesa", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa", "PagamentoDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 9)}, Membro::Consultar, 0, false, nullptr, 0, "Cd_Pagamento", 5},
    {"DespesaPagaAlterarPedeAChaveToda", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa",
     "PagamentoDeDespesa", {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5)}, Membro::Alterar, semChave, true},
    {"DespesaPagaAlterarPelaChaveToda", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa",
     "PagamentoDeDespesa", {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 9), P("Cd_Pagamento", 5)}, Membro::Alterar,
     0, false, "PagamentoDeDespesa", 3},
    {"DespesaPagaAusente", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa", "PagamentoDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 9), P("Cd_Pagamento", 6)}, Membro::Alterar, semLinha, true},
    {"DespesaPagaSemEmpresa", criar<DALPagamentoDeDespesa>, "DALPagamentoDeDespesa", "PagamentoDeDespesa",
     {P("Cd_PessoaUsuaria", 0), P("No_Despesa", 9), P("Cd_Pagamento", 5)}, Membro::Excluir, semChave, true,
     "PagamentoDeDespesa", 3},

    {"ContaDaDespesaMudaDe7Para9", criar<DALContaAPagarDeDespesa>, "DALContaAPagarDeDespesa",
     "ContaAPagarDeDespesa", {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 1), P("No_Despesa", 9)},
     Membro::Alterar, 0, false, "ContaAPagarDeDespesa WHERE No_ContasAPagar = 1 AND No_Despesa = 9", 1},
    {"ContaDaDespesaSaiDe7", criar<DALContaAPagarDeDespesa>, "DALContaAPagarDeDespesa", "ContaAPagarDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 1), P("No_Despesa", 9)}, Membro::Alterar, 0, false,
     "ContaAPagarDeDespesa WHERE No_Despesa = 7", 1},
    {"ContaDaDespesaExcluiPelaConta", criar<DALContaAPagarDeDespesa>, "DALContaAPagarDeDespesa",
     "ContaAPagarDeDespesa", {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 2), P("No_Despesa", 9)},
     Membro::Excluir, 0, false, "ContaAPagarDeDespesa", 1},
    {"ContaDaDespesaLidaPelaDespesa", criar<DALContaAPagarDeDespesa>, "DALContaAPagarDeDespesa",
     "ContaAPagarDeDespesa", {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 9)}, Membro::ConsultarRestaurando, semLinha,
     true},
    {"ContaDaDespesaSemEmpresa", criar<DALContaAPagarDeDespesa>, "DALContaAPagarDeDespesa", "ContaAPagarDeDespesa",
     {P("Cd_PessoaUsuaria", 0), P("No_ContasAPagar", 1)}, Membro::AlterarSalvando, semChave},

    {"PorCaixaPeloPagamentoVence", criar<DALPagamentoPorCaixa>, "DALPagamentoPorCaixa", "PagamentoPorCaixa",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5), P("Dt_Lancamento", dia(2)), P("No_LancamentoCaixaGeral", 102)},
     Membro::Excluir, 0, false, "PagamentoPorCaixa", 2},
    {"PorCaixaPeloLancamento", criar<DALPagamentoPorCaixa>, "DALPagamentoPorCaixa", "PagamentoPorCaixa",
     {P("Cd_PessoaUsuaria", 1), P("Dt_Lancamento", dia(1)), P("No_LancamentoCaixaGeral", 100)}, Membro::Excluir, 0,
     false, "PagamentoPorCaixa", 1},
    {"PorCaixaDataZeroIncompleta", criar<DALPagamentoPorCaixa>, "DALPagamentoPorCaixa", "PagamentoPorCaixa",
     {P("Cd_PessoaUsuaria", 1), P("No_LancamentoCaixaGeral", 100)}, Membro::ConsultarRestaurando, semChave, true},
    {"PorCaixaAlterarLeOGuardado", criar<DALPagamentoPorCaixa>, "DALPagamentoPorCaixa", "PagamentoPorCaixa",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 8), P("Dt_Lancamento", dia(1)), P("No_LancamentoCaixaGeral", 100)},
     Membro::Alterar, 0, false, nullptr, 0, "No_LancamentoCaixaGeral", 102},
    {"PorCaixaAlterarAusenteNaoRestaura", criar<DALPagamentoPorCaixa>, "DALPagamentoPorCaixa", "PagamentoPorCaixa",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 9), P("Dt_Lancamento", dia(2))}, Membro::Alterar, semLinha, false,
     nullptr, 0, nullptr, 0, "Consultar"},

    {"PorBancoChaveToda", criar<DALPagamentoPorLanCcBancaria>, "DALPagamentoPorLanCcBancaria",
     "PagamentoPorLanCcBancaria", {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5), P("No_LanCcBancaria", 200)},
     Membro::Excluir, 0, false, "PagamentoPorLanCcBancaria WHERE Cd_Pagamento = 5", 1},
    {"PorBancoPeloLancamento", criar<DALPagamentoPorLanCcBancaria>, "DALPagamentoPorLanCcBancaria",
     "PagamentoPorLanCcBancaria", {P("Cd_PessoaUsuaria", 1), P("No_LanCcBancaria", 201), P("Cd_Conta", 77)},
     Membro::Consultar, 0, false, nullptr, 0, "Cd_Pagamento", 5},
    {"PorBancoContaForaDaTabela", criar<DALPagamentoPorLanCcBancaria>, "DALPagamentoPorLanCcBancaria",
     "PagamentoPorLanCcBancaria", {P("Cd_PessoaUsuaria", 1), P("No_LanCcBancaria", 201), P("Cd_Conta", 77)},
     Membro::Consultar, 0, false, nullptr, 0, "Cd_Conta", 77},
    {"PorBancoAlterarPedeAChaveToda", criar<DALPagamentoPorLanCcBancaria>, "DALPagamentoPorLanCcBancaria",
     "PagamentoPorLanCcBancaria", {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5)}, Membro::Alterar, semChave, true},

    {"CaixaPeloTurnoExcluiOTurno", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Caixa", 42)}, Membro::Excluir, 0, false, "LanCaixaGeral", 3},
    {"CaixaNumeroVenceOTurno", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("No_LancamentoCaixaGeral", 103), P("Cd_Caixa", 42)}, Membro::Excluir, 0, false,
     "LanCaixaGeral", 4},
    {"CaixaExisteSemChaveRecusa", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("Vl_Lancamento", Currency::deInteiro(3))}, Membro::Existe, semChave, false},
    {"CaixaExistePeloTurno", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Caixa", 42)}, Membro::Existe, 0, false, nullptr, 1},
    {"CaixaNaoExiste", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Caixa", 43)}, Membro::Existe, 0, false, nullptr, 0},
    {"CaixaAlterarPeloTurnoRecusa", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Caixa", 42)}, Membro::Alterar, semChave, true},
    {"CaixaLidoPeloNumero", criar<DALLanCaixaGeral>, "DALLanCaixaGeral", "LanCaixaGeral",
     {P("Cd_PessoaUsuaria", 1), P("No_LancamentoCaixaGeral", 101)}, Membro::Consultar, 0, false, nullptr, 0,
     "Vl_Lancamento", -20},

    {"BancoContaNegativaLeEstreita", criar<DALLanCcBancaria>, "DALLanCcBancaria", "LanCcBancaria",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Banco", 341), P("Cd_Agencia", 10), P("Cd_Conta", -5),
      P("No_LanCcBancaria", 200)},
     Membro::Consultar, 0, false, nullptr, 0, "Cd_Conta", 500},
    {"BancoContaNegativaExcluiLarga", criar<DALLanCcBancaria>, "DALLanCcBancaria", "LanCcBancaria",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Banco", 341), P("Cd_Agencia", 10), P("Cd_Conta", -5),
      P("No_LanCcBancaria", 202)},
     Membro::Excluir, 0, false, "LanCcBancaria", 3},
    {"BancoOutraContaNaoAcha", criar<DALLanCcBancaria>, "DALLanCcBancaria", "LanCcBancaria",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Banco", 341), P("Cd_Agencia", 10), P("Cd_Conta", 600),
      P("No_LanCcBancaria", 200)},
     Membro::Alterar, semLinha, true},
    {"BancoOutraContaNaoExclui", criar<DALLanCcBancaria>, "DALLanCcBancaria", "LanCcBancaria",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Banco", 341), P("Cd_Agencia", 10), P("Cd_Conta", 600),
      P("No_LanCcBancaria", 202)},
     Membro::Excluir, 0, false, "LanCcBancaria", 3},
    {"BancoSemBancoLeEstreita", criar<DALLanCcBancaria>, "DALLanCcBancaria", "LanCcBancaria",
     {P("Cd_PessoaUsuaria", 1), P("No_LanCcBancaria", 201)}, Membro::Consultar, 0, false, nullptr, 0, "Cd_Conta",
     600},
    {"BancoSemEmpresa", criar<DALLanCcBancaria>, "DALLanCcBancaria", "LanCcBancaria",
     {P("Cd_PessoaUsuaria", 0), P("No_LanCcBancaria", 200)}, Membro::Excluir, semChave, true, "LanCcBancaria", 3},

    {"PessoaLida", criar<DALLanCcPessoa>, "DALLanCcPessoa", "LanCcPessoa",
     {P("Cd_Pessoa", 10), P("Dt_Lancamento", dia(1)), P("No_LancamentoCcPessoa", 300)}, Membro::Consultar, 0, false,
     nullptr, 0, "Vl_Lancamento", 25},
    {"PessoaSemData", criar<DALLanCcPessoa>, "DALLanCcPessoa", "LanCcPessoa",
     {P("Cd_Pessoa", 10), P("No_LancamentoCcPessoa", 300)}, Membro::Excluir, semChave, true, "LanCCPessoa", 2},
    {"PessoaAusenteRestaura", criar<DALLanCcPessoa>, "DALLanCcPessoa", "LanCcPessoa",
     {P("Cd_Pessoa", 10), P("Dt_Lancamento", dia(5)), P("No_LancamentoCcPessoa", 300)},
     Membro::ConsultarRestaurando, semLinha, true},

    {"PorPessoaAusenteNaoExclui", criar<DALPagamentoPorLanCcPessoa>, "DALPagamentoPorLanCcPessoa",
     "PagamentoPorLanCcPessoa",
     {P("Cd_Pessoa", 10), P("Dt_Lancamento", dia(1)), P("No_LancamentoCcPessoa", 301), P("Cd_PessoaUsuaria", 1),
      P("Cd_Pagamento", 5)},
     Membro::Excluir, semLinha, false, "PagamentoPorLanCcPessoa", 2, nullptr, 0, "Consultar"},
    {"PorPessoaChaveTodaExcluiSoEla", criar<DALPagamentoPorLanCcPessoa>, "DALPagamentoPorLanCcPessoa",
     "PagamentoPorLanCcPessoa",
     {P("Cd_Pessoa", 10), P("Dt_Lancamento", dia(1)), P("No_LancamentoCcPessoa", 300), P("Cd_PessoaUsuaria", 1),
      P("Cd_Pagamento", 5)},
     Membro::Excluir, 0, false, "PagamentoPorLanCcPessoa", 1},
    {"PorPessoaPeloPagamento", criar<DALPagamentoPorLanCcPessoa>, "DALPagamentoPorLanCcPessoa",
     "PagamentoPorLanCcPessoa", {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5), P("Cd_Pessoa", 10)},
     Membro::Excluir, 0, false, "PagamentoPorLanCcPessoa WHERE Cd_Pagamento = 5", 0},
    {"PorPessoaSemPagamento", criar<DALPagamentoPorLanCcPessoa>, "DALPagamentoPorLanCcPessoa",
     "PagamentoPorLanCcPessoa", {P("Cd_Pessoa", 10), P("Dt_Lancamento", dia(1)), P("No_LancamentoCcPessoa", 300),
                                 P("Cd_PessoaUsuaria", 1)},
     Membro::AlterarSalvando, semChave},

    {"NotaPelaConta", criar<DALContaAPagarDeNotaEntrada>, "DALContaAPagarDeNotaEntrada", "ContaAPagarDeNotaEntrada",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 2)}, Membro::Consultar, 0, false, nullptr, 0, "No_Nota", 901},
    {"NotaExcluirPedeAChaveToda", criar<DALContaAPagarDeNotaEntrada>, "DALContaAPagarDeNotaEntrada",
     "ContaAPagarDeNotaEntrada", {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 2)}, Membro::Excluir, semChave,
     true, "ContaAPagarDeNotaEntrada", 2},
    {"NotaAusenteAlterar", criar<DALContaAPagarDeNotaEntrada>, "DALContaAPagarDeNotaEntrada",
     "ContaAPagarDeNotaEntrada",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 2), P("Cd_Fornecedor", 50), P("Cd_TipoNF", 1),
      P("No_Nota", 900)},
     Membro::AlterarSalvando, semLinha},

    {"TributoDe12e25Lido", criar<DALTributosDespesa>, "DALTributosDespesa", "TributosDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 7), P("Cd_Cfop", 5102), P("No_SitTributaria", QStringLiteral("060")),
      P("Tx_Icms", Currency::deUnidades(122500))},
     Membro::Consultar, 0, false, nullptr, 0, "Vl_Icms", 1.5},
    {"TributoDe12e25Alterado", criar<DALTributosDespesa>, "DALTributosDespesa", "TributosDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 7), P("Cd_Cfop", 5102), P("No_SitTributaria", QStringLiteral("060")),
      P("Tx_Icms", Currency::deUnidades(122500)), P("Vl_Icms", Currency::deInteiro(4))},
     Membro::Alterar, 0, false, "TributosDespesa WHERE Vl_Icms = 4", 1},
    {"TributoDe12e25Excluido", criar<DALTributosDespesa>, "DALTributosDespesa", "TributosDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 7), P("Cd_Cfop", 5102), P("No_SitTributaria", QStringLiteral("060")),
      P("Tx_Icms", Currency::deUnidades(122500))},
     Membro::Excluir, 0, false, "TributosDespesa", 1},
    // A rate of 0 is part of the key: such a line is looked for, not refused.
    {"TributoSemTaxaProcuradoPelaChave", criar<DALTributosDespesa>, "DALTributosDespesa", "TributosDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 7), P("Cd_Cfop", 5102), P("No_SitTributaria", QStringLiteral("060"))},
     Membro::ConsultarRestaurando, semLinha, true},
    {"TributoSemSituacao", criar<DALTributosDespesa>, "DALTributosDespesa", "TributosDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 7), P("Cd_Cfop", 5102), P("Tx_Icms", Currency::deInteiro(17))},
     Membro::ConsultarRestaurando, semChave, true},
};

// The links of the cases: two per end where a partial key must reach both.
class ChavesDosPagamentos : public BancoDePagamentos, public ::testing::WithParamInterface<Caso> {
protected:
    // Inserts the postings and notes before the links that name them. Where a partial key is
    // tested, the rows overlap so that a member using the wrong key would reach a different number
    // of them.
    void SetUp() override
    {
        // Must run first: the payments that the links below refer to are not inserted here, yet a
        // case reads payment 6 with a value of 10.
        BancoDePagamentos::SetUp();
        // A skip in the base SetUp does not end this one, so it has to leave by itself before
        // running any statement.
        if (IsSkipped())
            return;
        // Payment 5 settles two accounts and account 1 is settled by two payments. Deleting the
        // pair 1 and 5 must therefore leave 2 rows; a delete by either half alone would leave 1.
        for (const auto& [conta, pagamento] : {std::pair{1, 5}, std::pair{2, 5}, std::pair{1, 6}})
            executar(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Pagamento) "
                                    "VALUES (1, %1, %2)").arg(conta).arg(pagamento));
        // Payment 5 has expenses 7 and 9, and expense 7 also has payment 6. Deleting by payment 5
        // leaves one row, and so does deleting by expense 7. Expense 9 has a single payment, so a
        // read by expense alone has one possible answer.
        for (const auto& [despesa, pagamento] : {std::pair{7, 5}, std::pair{9, 5}, std::pair{7, 6}})
            executar(QStringLiteral("INSERT INTO PagamentoDeDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Pagamento) "
                                    "VALUES (1, %1, %2)").arg(despesa).arg(pagamento));
        // Both accounts start on expense 7 and none on 9. Altering account 1 to expense 9 thus
        // leaves one row on each, and a search for expense 9 before that finds nothing.
        for (int conta : {1, 2})
            executar(QStringLiteral("INSERT INTO ContaAPagarDeDespesa (Cd_PessoaUsuaria, No_ContasAPagar, No_Despesa) "
                                    "VALUES (1, %1, 7)").arg(conta));
        lancamentoDeCaixa(100, "2024-03-01 00:00:00", "50");
        // The negative amount is read back as -20 by the case that looks a posting up by its
        // number.
        lancamentoDeCaixa(101, "2024-03-01 00:00:00", "-20");
        lancamentoDeCaixa(102, "2024-03-02 00:00:00", "10");
        // Postings 103 and 104 share shift 42 but fall on different days, so a delete by shift has
        // to reach past a single date.
        lancamentoDeCaixa(103, "2024-03-02 00:00:00", "1", "NULL", 42);
        lancamentoDeCaixa(104, "2024-03-03 00:00:00", "2", "NULL", 42);
        // Payments 5 and 6 share posting 100, so deleting by that posting leaves only the row of
        // payment 8. The second number is the day and follows a fixed 0 in the date text, so it
        // must be a single digit.
        for (const auto& [pagamento, data, numero] :
             {std::tuple{5, 1, 100}, std::tuple{6, 1, 100}, std::tuple{8, 2, 102}})
            executar(QStringLiteral("INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Lancamento, "
                                    "No_LancamentoCaixaGeral) VALUES (1, %1, '2024-03-0%2 00:00:00', %3)")
                         .arg(pagamento).arg(data).arg(numero));
        // Postings 200 and 202 belong to account 500 and 201 to account 600. Asking for posting
        // 200 under account 600 therefore finds no row, although both numbers exist.
        lancamentoBancario(200, 500);
        lancamentoBancario(201, 600);
        lancamentoBancario(202, 500);
        // Payment 5 has postings 200 and 201, and posting 200 also serves payment 6. Deleting the
        // pair 5 and 200 must leave payment 5 with one row. Posting 201 has one payment, which the
        // read by posting expects to be 5.
        for (const auto& [pagamento, numero] : {std::pair{5, 200}, std::pair{6, 200}, std::pair{5, 201}})
            executar(QStringLiteral("INSERT INTO PagamentoPorLanCcBancaria (Cd_PessoaUsuaria, Cd_Pagamento, "
                                    "No_LanCcBancaria) VALUES (1, %1, %2)").arg(pagamento).arg(numero));
        // Two postings of person 10 on different days. The date is part of their key: posting 300
        // asked for on day 5 is not found, and without a date it is refused.
        lancamentoDePessoa(10, "2024-03-01 00:00:00", 300, "25");
        lancamentoDePessoa(10, "2024-03-02 00:00:00", 301, "5");
        // Day 1 ties posting 300 to payment 5, and day 2 ties 301 to payment 6. A case that asks
        // for 301 with payment 5 on day 1 matches neither row, and its delete must end with both
        // still there.
        for (const auto& [data, numero] : {std::pair{1, 300}, std::pair{2, 301}})
            executar(QStringLiteral("INSERT INTO PagamentoPorLanCcPessoa (Cd_Pessoa, Dt_Lancamento, "
                                    "No_LancamentoCcPessoa, Cd_PessoaUsuaria, Cd_Pagamento) "
                                    "VALUES (10, '2024-03-0%1 00:00:00', %2, 1, %3)")
                         .arg(data).arg(numero).arg(data == 1 ? 5 : 6));
        for (const auto& [conta, nota] : {std::pair{1, 900}, std::pair{2, 901}}) {
            // The single argument fills both places marked %1, so the note's number and its entry
            // number are the same: 900 or 901.
            executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, "
                                    "No_Entrada) VALUES (1, 50, 1, %1, %1)")
                         .arg(nota));
            // Account 1 gets note 900 and account 2 gets note 901. Reading by account 2 alone must
            // return 901, and asking for account 2 with note 900 must find no row.
            executar(QStringLiteral("INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, "
                                    "Cd_Fornecedor, Cd_TipoNF, No_Nota) VALUES (1, %1, 50, 1, %2)")
                         .arg(conta).arg(nota));
        }
        // Inserted before the tax lines because they refer to this fiscal code.
        executar(QStringLiteral("INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES (5102, 'Venda de mercadoria')"));
        // The two lines are alike in every column but the rate, so only the rate tells them apart.
        // A case asks for 12.25 as 122500 ten-thousandths, and deleting it must leave the line of
        // 17. No line has a rate of 0, so a search without a rate ends as not found.
        for (const char* taxa : {"12.25", "17"})
            executar(QStringLiteral("INSERT INTO TributosDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Cfop, "
                                    "No_SitTributaria, Tx_Icms, Vl_Icms, Vl_TotalItem) "
                                    "VALUES (1, 7, 5102, '060', %1, 1.5, 100)").arg(QLatin1String(taxa)));
    }
};

}  // namespace

TEST_P(ChavesDosPagamentos, AchaOuRecusaComoAChaveDiz)
{
    const Caso& caso = GetParam();
    // Held through the base class, so the same steps serve every class in the table.
    std::unique_ptr<DALBase> dal = caso.dal();
    dal->setObVOSistema(&sistema);
    // Values are set by property name, so a name in a case has to be one the record knows. The
    // sistema is bound before this, ahead of the call.
    for (const auto& [nome, valor] : caso.registro)
        dal->ObVO().definir(QString::fromLatin1(nome), valor);
    // Keeps its 0 when the call throws. It is only compared for Existe, and only when no error was
    // expected.
    int resposta = 0;
    const Erro e = terminoDe([&] { resposta = chamar(*dal, caso.membro); });
    // The description and the source are printed on failure, since the number alone does not tell
    // which member was refused.
    EXPECT_EQ(e.numero(), caso.erro) << e.descricao().toStdString() << e.fonte().toStdString();
    // A second object of the same class, never called, shows what a reset record looks like.
    // Nothing has to list the initial values of each class.
    const std::unique_ptr<DALBase> novo = caso.dal();
    // Checked for calls that succeed as well: none of those cases expects its record to be reset.
    EXPECT_EQ(reiniciado(dal->ObVO(), novo->ObVO()), caso.reinicia);
    if (caso.erro != 0) {
        // A member that reads the row first fails inside that read. For such cases recusadoEm
        // names the inner member, and otherwise it is the member called.
        const QString recusou = QLatin1String(caso.recusadoEm ? caso.recusadoEm : nomeDe(caso.membro));
        const QString em = QStringLiteral(" -> %1.%2").arg(QLatin1String(caso.classe), recusou);
        // The refusing member stands twice, parted by a comma. For PagamentoSemCodigo the step is
        // " -> DALPagamento.Consultar", given once before the comma and once after it.
        QString fonte = em + QStringLiteral(", ") + em;
        // When the refusal came from an inner member, the one called adds its own step at the end.
        // Deleting an absent PagamentoDeConta gives the Consultar step twice and then " ->
        // DALPagamentoDeConta.Excluir".
        if (caso.recusadoEm)
            fonte += QStringLiteral(" -> %1.%2").arg(QLatin1String(caso.classe), QLatin1String(nomeDe(caso.membro)));
        // The whole text is compared, so an extra or missing step in the trail fails the case, as
        // does a change in spacing.
        EXPECT_EQ(e.fonte(), fonte);
        // Only this error names the table in its description, so for the others the text is not
        // compared. The name comes from tabela and not from classe.
        if (caso.erro == semLinha) {
            EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(%1)").arg(QLatin1String(caso.tabela)));
        }
    }
    // For Existe without an error linhas is the answer itself: 1 for shift 42, which has postings,
    // and 0 for shift 43, which has none.
    if (caso.membro == Membro::Existe && caso.erro == 0) {
        EXPECT_EQ(resposta, caso.linhas);
    } else if (caso.contagem) {
        // Runs after a refusal too. A delete refused for lack of a company must leave all 3
        // payments in place.
        EXPECT_EQ(contar(QLatin1String(caso.contagem)), caso.linhas);
    }
    // Reads the record after the call. A case can show that a stored value replaced the one set,
    // as when posting 100 turns into 102, or that a field outside the table kept its value, such
    // as account 77.
    if (caso.propriedade) {
        EXPECT_DOUBLE_EQ(dal->ObVO().obter(QString::fromLatin1(caso.propriedade)).paraDouble(), caso.valor);
    }
}

// Each nome becomes part of a test name, so it must be unique within this table and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, ChavesDosPagamentos, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });
