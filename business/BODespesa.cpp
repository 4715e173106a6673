#include "BODespesa.h"

#include "BOContaAPagar.h"
#include "BOContaAPagarDeDespesa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOLanCCPessoa.h"
#include "BOLanCaixaGeral.h"
#include "BOLanCcBancaria.h"
#include "BOPagamentoDeDespesa.h"
#include "BOPagamentoPorCaixa.h"
#include "BOPagamentoPorLanCcBancaria.h"
#include "BOPagamentoPorLanCcPessoa.h"
#include "BOSistema.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

BODespesa::BODespesa()
    : BO("BODespesa"),
      m_fornecedor(std::make_shared<BOFornecedor>()),
      m_pagamento(std::make_shared<BOPagamentoDeDespesa>()),
      m_contaAPagar(std::make_shared<BOContaAPagarDeDespesa>())
{
}

BODespesa::~BODespesa() = default;

void BODespesa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_pagamento->setObBOSistema(sistema);
    m_contaAPagar->setObBOSistema(sistema);
}

BOFornecedor& BODespesa::ObBOFornecedor() const
{
    AtualizarFornecedor();
    return *m_fornecedor;
}

void BODespesa::setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor)
{
    m_fornecedor = std::move(fornecedor);
}

BOPagamentoDeDespesa& BODespesa::ObBOPagamentoDeDespesa() const
{
    AtualizarPagamentoDeDespesa();
    return *m_pagamento;
}

void BODespesa::setObBOPagamentoDeDespesa(std::shared_ptr<BOPagamentoDeDespesa> ligacao)
{
    m_pagamento = std::move(ligacao);
}

BOContaAPagarDeDespesa& BODespesa::ObBOContaAPagarDeDespesa() const
{
    AtualizarContaAPagarDeDespesa();
    return *m_contaAPagar;
}

void BODespesa::setObBOContaAPagarDeDespesa(std::shared_ptr<BOContaAPagarDeDespesa> ligacao)
{
    m_contaAPagar = std::move(ligacao);
}

void BODespesa::AtualizarFornecedor() const
{
    const int32_t codigo = ObVO().Cd_Fornecedor();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFornecedor", *m_fornecedor,
        [&](const VOFornecedor& f) { return f.Cd_Fornecedor() != codigo; },
        [&](VOFornecedor& f) { f.setCd_Fornecedor(codigo); }, [](BOFornecedor& f) { f.Consultar(true); },
        reaberturasDaAtualizacao);
}

namespace {

// A link of the expense, found by the user company and the expense number
// alone: the first the database returns.
template <class L>
void atualizarLigacao(BOSistema* sistema, const char* procedimento, L& ligacao, int32_t No_Despesa)
{
    atualizarNaEmpresa(
        sistema, "BODespesa", procedimento, ligacao, [&](const auto& l) { return l.No_Despesa != No_Despesa; },
        [&](auto& l) { l.No_Despesa = No_Despesa; }, [](L& l) { l.Consultar(true); }, reaberturasDaAtualizacao);
}

// A key column of a counterpart's key set; an empty one reads as 0.
int32_t numero(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() || v.ehEmpty() ? 0 : v.paraLong();
}

bool vazio(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() || v.ehEmpty();
}

QDateTime data(const db::Recordset& rs, const char* campo)
{
    return rs.valor(QLatin1String(campo)).paraData();
}

// The sum of a column's non-null values.
Currency somaDe(db::Recordset rs, const QString& campo)
{
    Currency soma;
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant v = rs.valor(campo);
        if (!v.ehNull())
            soma += v.paraCurrency();
    }
    return soma;
}

}  // namespace

void BODespesa::AtualizarPagamentoDeDespesa() const
{
    atualizarLigacao(ObBOSistema(), "AtualizarPagamentoDeDespesa", *m_pagamento, ObVO().No_Despesa);
}

void BODespesa::AtualizarContaAPagarDeDespesa() const
{
    atualizarLigacao(ObBOSistema(), "AtualizarContaAPagarDeDespesa", *m_contaAPagar, ObVO().No_Despesa);
}

// The closed day refuses at once, before any rule; a query reads neither it
// nor the company.
void BODespesa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VODespesa& vo = ObVO();
    if (No_TipoEdicao != Tp_EdicaoConsulta)
        DiaFechado::recusar(sistema(), classe(), vo.Dt_Lancamento);
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(No_TipoEdicao >= Tp_EdicaoAlteracao && vo.No_Despesa == 0,
              QStringLiteral(") É obrigatório informar o número da despesa"));
    const bool gravando = No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
    if (gravando && vo.Ic_Concluido)
        const_cast<BODespesa*>(this)->regrasDoConcluido(falhas);
}

void BODespesa::regrasDoConcluido(FalhasDeValidacao& falhas)
{
    const VODespesa& vo = ObVO();
    falhas.se(vo.Cd_Fornecedor() != 0 && ObBOFornecedor().ObVO().Nm_Pessoa.isEmpty(),
              QStringLiteral(") Fornecedor inválido"));
    falhas.se(vo.Vl_Total == Currency(), QStringLiteral(") É obrigatório informar o valor da despesa"));
    if (sistema().ObBOEmpresaUsuaria().ObVO().Ic_ExigirDigitacaoContrapartidaDespesa) {
        Currency contrapartida = ObterValorContrapartida();
        if (contrapartida < Currency())
            contrapartida = -contrapartida;
        falhas.se(contrapartida != vo.Vl_Total, QStringLiteral(") Contrapartida não confere com o valor da despesa"));
    }
    const Currency tributos = ObterValorTributos();
    falhas.se(tributos > Currency() && tributos != vo.Vl_Total,
              QStringLiteral(") O valor dos tributos não confere com o valor da despesa"));
}

db::Recordset& BODespesa::rsItens()
{
    return naConexao("RsItens", [&]() -> db::Recordset& { return dal().rsItens(); });
}

// An item without a value stops the sum there.
void BODespesa::CalcularValores()
{
    protegido("CalcularValores", [&] {
        VODespesa& vo = ObVO();
        vo.Vl_Total = Currency();
        db::Recordset& itens = dal().rsItens();
        for (; !itens.Eof(); itens.MoveNext()) {
            const Variant valor = itens.valor(QStringLiteral("Vl_Lancamento"));
            if (valor.ehNull())
                throw Erro::doRuntime(ErroNumero::UsoInvalidoDeNull);
            vo.Vl_Total += valor.paraCurrency();
        }
        itens.Close();
    });
}

db::Recordset BODespesa::ContasAPagarRs()
{
    return protegido("ContasAPagarRs", [&] { return dal().ContasAPagarRs(); });
}

db::Recordset BODespesa::ContaCorrenteRs()
{
    return protegido("ContaCorrenteRs", [&] { return dal().ContaCorrenteRs(); });
}

db::Recordset BODespesa::CaixaGeralRs()
{
    return protegido("CaixaGeralRs", [&] { return dal().CaixaGeralRs(); });
}

db::Recordset BODespesa::LanCCBancariaRs()
{
    return protegido("LanCCBancariaRs", [&] { return dal().LanCCBancariaRs(); });
}

db::Recordset BODespesa::TributosDespesaRs()
{
    return protegido("TributosDespesaRs", [&] { return dal().TributosDespesaRs(); });
}

Currency BODespesa::ObterValorContrapartida()
{
    return naConexao("ObterValorContrapartida",
                     [&] { return somaDe(dal().ObterContrapartidaRs(), QStringLiteral("SomaDeVl_Pagamento")); });
}

Currency BODespesa::ObterValorTributos()
{
    return naConexao("ObterValorTributos",
                     [&] { return somaDe(dal().ObterValorTributosRs(), QStringLiteral("SomaDeVl_TotalItem")); });
}

db::Recordset BODespesa::ObterChavesParaExclusaoLancamentoContaBancaria()
{
    return protegido("ObterChavesParaExclusaoLancamentoContaBancaria",
                     [&] { return dal().ObterChavesParaExclusaoLancamentoContaBancaria(); });
}

db::Recordset BODespesa::ObterChavesParaExclusaoLancamentoContaCorrentePessoa()
{
    return protegido("ObterChavesParaExclusaoLancamentoContaCorrentePessoa",
                     [&] { return dal().ObterChavesParaExclusaoLancamentoContaCorrentePessoa(); });
}

db::Recordset BODespesa::ObterChavesParaExclusaoLancamentoCaixa()
{
    return protegido("ObterChavesParaExclusaoLancamentoCaixa",
                     [&] { return dal().ObterChavesParaExclusaoLancamentoCaixa(); });
}

db::Recordset BODespesa::ObterChavesParaExclusaoContaAPagar()
{
    return protegido("ObterChavesParaExclusaoContaAPagar",
                     [&] { return dal().ObterChavesParaExclusaoContaAPagar(); });
}

// No transaction of its own: rows deleted before a refusal stay deleted
// unless the caller rolls back. The payments and tax rows stay.
void BODespesa::Excluir()
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        ExcluirContrapartidaPorContaCorrenteBancaria();
        ExcluirContrapartidaPorContaCorrentePessoa();
        ExcluirContrapartidaPorCaixa();
        ExcluirContrapartidaPorContaAPagar();
        dal().Excluir();
        emit RegistroExcluido();
    });
}

void BODespesa::removerContrapartidas(const char* procedimento, db::Recordset (DALDespesa::*chaves)(),
                                      std::initializer_list<Passo> passos)
{
    protegido(procedimento, [&] {
        abrirConexao(procedimento);
        db::Recordset rs = (dal().*chaves)();
        fecharConexao(procedimento);
        for (const Passo& passo : passos) {
            if (rs.RecordCount() > 0)
                rs.MoveFirst();
            for (; !rs.Eof(); rs.MoveNext()) {
                abrirConexao(procedimento);
                passo(rs);
                fecharConexao(procedimento);
            }
        }
    });
}

namespace {

// The target object of one pass, given the system object once and reset
// before each row's keys.
template <class B>
B& alvo(B& objeto)
{
    objeto.ObVO().Default();
    return objeto;
}

// The payment link of a row, by the expense's company, number and payment.
void chaveDoPagamento(BOPagamentoDeDespesa& p, const db::Recordset& rs)
{
    VOPagamentoDeDespesa& vo = alvo(p).ObVO();
    vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
    vo.No_Despesa = numero(rs, "No_Despesa");
    vo.Cd_Pagamento = numero(rs, "Cd_Pagamento");
}

}  // namespace

// A key row whose record is gone is passed over.
void BODespesa::ExcluirContrapartidaPorContaCorrenteBancaria()
{
    BOPagamentoPorLanCcBancaria meio;
    BOLanCcBancaria lancamento;
    BOPagamentoDeDespesa pagamento;
    meio.setObBOSistema(ObBOSistema());
    lancamento.setObBOSistema(ObBOSistema());
    pagamento.setObBOSistema(ObBOSistema());
    removerContrapartidas(
        "ExcluirContrapartidaPorContaCorrenteBancaria", &DALDespesa::ObterChavesParaExclusaoLancamentoContaBancaria,
        {[&](const db::Recordset& rs) {
             VOPagamentoPorLanCcBancaria& vo = alvo(meio).ObVO();
             vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
             vo.Cd_Pagamento = numero(rs, "Cd_Pagamento");
             vo.No_LanCcBancaria = numero(rs, "No_LanCcBancaria");
             if ((vo.Cd_Pagamento > 0 || vo.No_LanCcBancaria > 0) && meio.Existe())
                 meio.Excluir();
         },
         [&](const db::Recordset& rs) {
             VOLanCcBancaria& vo = alvo(lancamento).ObVO();
             vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
             vo.No_LanCcBancaria = numero(rs, "No_LanCcBancaria");
             if (vo.No_LanCcBancaria > 0 && lancamento.Existe())
                 lancamento.Excluir();
         },
         [&](const db::Recordset& rs) {
             chaveDoPagamento(pagamento, rs);
             const VOPagamentoDeDespesa& vo = pagamento.ObVO();
             if ((vo.No_Despesa > 0 || vo.Cd_Pagamento > 0) && pagamento.Existe())
                 pagamento.Excluir();
         }});
}

// A key row whose record cannot be read stops the removal.
void BODespesa::ExcluirContrapartidaPorContaCorrentePessoa()
{
    BOPagamentoPorLanCcPessoa meio;
    BOLanCCPessoa lancamento;
    BOPagamentoDeDespesa pagamento;
    meio.setObBOSistema(ObBOSistema());
    lancamento.setObBOSistema(ObBOSistema());
    pagamento.setObBOSistema(ObBOSistema());
    removerContrapartidas(
        "ExcluirContrapartidaPorContaCorrentePessoa",
        &DALDespesa::ObterChavesParaExclusaoLancamentoContaCorrentePessoa,
        {[&](const db::Recordset& rs) {
             VOPagamentoPorLanCcPessoa& vo = alvo(meio).ObVO();
             vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
             vo.Cd_Pessoa = numero(rs, "Cd_Pessoa");
             vo.Dt_Lancamento = data(rs, "Dt_Lancamento");
             vo.No_LancamentoCcPessoa = numero(rs, "No_LancamentoCcPessoa");
             vo.Cd_Pagamento = numero(rs, "Cd_Pagamento");
             meio.Consultar(false);
             meio.Excluir();
         },
         [&](const db::Recordset& rs) {
             VOLanCcPessoa& vo = alvo(lancamento).ObVO();
             vo.setCd_Pessoa(numero(rs, "Cd_Pessoa"));
             vo.Dt_Lancamento = data(rs, "Dt_Lancamento");
             vo.No_LancamentoCcPessoa = numero(rs, "No_LancamentoCcPessoa");
             lancamento.Consultar(false);
             lancamento.Excluir();
         },
         [&](const db::Recordset& rs) {
             chaveDoPagamento(pagamento, rs);
             pagamento.Consultar(false);
             pagamento.Excluir();
         }});
}

// Read after the bank and person links are gone, the key set lists the
// payment links left; the last pass deletes each of them.
void BODespesa::ExcluirContrapartidaPorCaixa()
{
    BOPagamentoPorCaixa meio;
    BOLanCaixaGeral lancamento;
    BOPagamentoDeDespesa pagamento;
    meio.setObBOSistema(ObBOSistema());
    lancamento.setObBOSistema(ObBOSistema());
    pagamento.setObBOSistema(ObBOSistema());
    const auto comLancamento = [](const db::Recordset& rs) {
        return !vazio(rs, "Cd_PessoaUsuaria") && !vazio(rs, "No_LancamentoCaixaGeral");
    };
    removerContrapartidas(
        "ExcluirContrapartidaPorCaixa", &DALDespesa::ObterChavesParaExclusaoLancamentoCaixa,
        {[&](const db::Recordset& rs) {
             if (!comLancamento(rs) || vazio(rs, "Cd_Pagamento"))
                 return;
             VOPagamentoPorCaixa& vo = alvo(meio).ObVO();
             vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
             vo.Cd_Pagamento = numero(rs, "Cd_Pagamento");
             vo.No_LancamentoCaixaGeral = numero(rs, "No_LancamentoCaixaGeral");
             meio.Consultar(false);
             meio.Excluir();
         },
         [&](const db::Recordset& rs) {
             if (!comLancamento(rs))
                 return;
             VOLanCaixaGeral& vo = alvo(lancamento).ObVO();
             vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
             vo.No_LancamentoCaixaGeral = numero(rs, "No_LancamentoCaixaGeral");
             lancamento.Consultar(false);
             lancamento.Excluir(false);
         },
         [&](const db::Recordset& rs) {
             if (vazio(rs, "Cd_PessoaUsuaria") || vazio(rs, "No_Despesa") || vazio(rs, "Cd_Pagamento"))
                 return;
             chaveDoPagamento(pagamento, rs);
             pagamento.Consultar(false);
             pagamento.Excluir();
         }});
}

// The links before the payables they point to.
void BODespesa::ExcluirContrapartidaPorContaAPagar()
{
    BOContaAPagarDeDespesa ligacao;
    BOContaAPagar conta;
    ligacao.setObBOSistema(ObBOSistema());
    conta.setObBOSistema(ObBOSistema());
    removerContrapartidas("ExcluirContrapartidaPorContaAPagar", &DALDespesa::ObterChavesParaExclusaoContaAPagar,
                          {[&](const db::Recordset& rs) {
                               VOContaAPagarDeDespesa& vo = alvo(ligacao).ObVO();
                               vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
                               vo.No_ContasAPagar = numero(rs, "No_ContasAPagar");
                               vo.No_Despesa = numero(rs, "No_Despesa");
                               ligacao.Consultar(false);
                               ligacao.Excluir();
                           },
                           [&](const db::Recordset& rs) {
                               VOContaAPagar& vo = alvo(conta).ObVO();
                               vo.Cd_PessoaUsuaria = numero(rs, "Cd_PessoaUsuaria");
                               vo.No_ContasAPagar = numero(rs, "No_ContasAPagar");
                               conta.Consultar(false);
                               conta.Excluir();
                           }});
}
