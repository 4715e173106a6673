/*
 * Checks a person's current-account entry before it is read or written, and keeps the related
 * person in line with the entry's person code. Storing is left to the BO base, which works with
 * the rules given here.
 */
#include "BOLanCCPessoa.h"

#include "BOPessoa.h"
#include "BOSistema.h"
#include "DiaFechado.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOLanCCPessoa::BOLanCCPessoa() : BO("BOLanCCPessoa"), m_pessoa(std::make_shared<BOPessoa>()) {}

BOLanCCPessoa::~BOLanCCPessoa() = default;

void BOLanCCPessoa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_pessoa->setObBOSistema(sistema);
}

BOPessoa& BOLanCCPessoa::ObBOPessoa() const
{
    AtualizarPessoa();
    return *m_pessoa;
}

void BOLanCCPessoa::setObBOPessoa(std::shared_ptr<BOPessoa> pessoa)
{
    m_pessoa = std::move(pessoa);
}

void BOLanCCPessoa::AtualizarPessoa() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarPessoa", *m_pessoa, "Cd_Pessoa", ObVO().Cd_Pessoa());
}

// The date is not a rule: an entry without one is a closed day's.
void BOLanCCPessoa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // This refusal does not go through falhas, so it is settled before the field rules are looked
    // at.
    if (No_TipoEdicao != Tp_EdicaoConsulta)
        DiaFechado::recusar(sistema(), classe(), ObVO().Dt_Lancamento);
    const VOLanCcPessoa& vo = ObVO();
    // Every type but query and delete counts as writing, an omitted one included.
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(vo.Cd_Pessoa() == 0, QStringLiteral(") É obrigatório informar a pessoa"));
    // An insertion is exempt because its number need not exist yet.
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.No_LancamentoCcPessoa == 0,
              QStringLiteral(") É obrigatório informar o número do lançamento"));
    falhas.se(gravando && vo.Ds_Historico.isEmpty(), QStringLiteral(") É obrigatório informar o histórico do lançamento"));
    falhas.se(gravando && vo.Vl_Lancamento == Currency(), QStringLiteral(") É obrigatório informar o valor do lançamento"));
}
