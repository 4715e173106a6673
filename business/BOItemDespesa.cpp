/*
 * Keeps the rules of an expense item and pairs the item with its ledger account. The account is
 * refreshed lazily: a read through ObBOContaContabil compares the held account with the item's
 * code and the user company, and queries only on a difference. The validation uses that same path,
 * so checking a record for writing may read the database.
 */
#include "BOItemDespesa.h"

#include "BOContaContabil.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOItemDespesa::BOItemDespesa() : BO("BOItemDespesa"), m_conta(std::make_shared<BOContaContabil>()) {}

BOItemDespesa::~BOItemDespesa() = default;

BOContaContabil& BOItemDespesa::ObBOContaContabil() const
{
    AtualizarContaContabil();
    return *m_conta;
}

void BOItemDespesa::setObBOContaContabil(std::shared_ptr<BOContaContabil> conta)
{
    // The pointer must not be null. The next ObBOContaContabil still compares keys, so an account
    // object holding another code or company is overwritten with the item's account.
    m_conta = std::move(conta);
}

// The account is looked up in the chart of the process's user company, not
// the item's own company.
void BOItemDespesa::AtualizarContaContabil() const
{
    protegerMembroBO(ObBOSistema(), classe(), "AtualizarContaContabil", [&] {
        const int32_t empresa = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        VOContaContabil& conta = m_conta->ObVO();
        if (conta.Cd_ContaContabil == ObVO().Cd_ContaContabil() && conta.Cd_PessoaUsuaria == empresa)
            return;
        m_conta->setObBOSistema(ObBOSistema());
        // Clearing first drops the former account's name; regras takes an empty name to mean that
        // the account does not exist.
        conta.Default();
        conta.Cd_PessoaUsuaria = empresa;
        conta.Cd_ContaContabil = ObVO().Cd_ContaContabil();
        falsoSeFaltarLinha([&] {
            m_conta->Consultar(true);
            return true;
        });
    });
}

// Query and delete need only the key; the expense code is not asked on insert.
void BOItemDespesa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOItemDespesa& vo = ObVO();
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.Cd_SeqDespesa == 0,
              QStringLiteral(") É obrigatório informar código da despesa"));
    falhas.se(vo.No_ItemDespesa == 0, QStringLiteral(") É obrigatório informar o número do item de despesa"));
    if (!gravando)
        return;
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    const bool semConta = vo.Cd_ContaContabil() == 0;
    // The account is read only when a code was given, so an item yields either the invalid-account
    // message or the missing-code one, not both.
    falhas.se(!semConta && ObBOContaContabil().ObVO().Nm_ContaContabil.isEmpty(),
              QStringLiteral(") Conta despesa inválida"));
    falhas.se(semConta, QStringLiteral(") É obrigatório informar o código da conta contabil"));
    falhas.se(vo.Nm_HistoricoComplementar.isEmpty(), QStringLiteral(") É obrigatório informar o histórico complementar"));
    falhas.se(vo.Vl_Lancamento == Currency(), QStringLiteral(") É obrigatório informar o valor do lançamento"));
}
