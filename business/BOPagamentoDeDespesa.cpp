#include "BOPagamentoDeDespesa.h"

#include "BOPagamento.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOPagamentoDeDespesa::BOPagamentoDeDespesa()
    : BO("BOPagamentoDeDespesa"), m_pagamento(std::make_shared<BOPagamento>())
{
}

BOPagamentoDeDespesa::~BOPagamentoDeDespesa() = default;

void BOPagamentoDeDespesa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_pagamento->setObBOSistema(sistema);
}

BOPagamento& BOPagamentoDeDespesa::ObBOPagamento() const
{
    AtualizarPagamento();
    return *m_pagamento;
}

void BOPagamentoDeDespesa::setObBOPagamento(std::shared_ptr<BOPagamento> pagamento)
{
    m_pagamento = std::move(pagamento);
}

void BOPagamentoDeDespesa::AtualizarPagamento() const
{
    atualizarPeloPagamento(ObBOSistema(), classe(), "AtualizarPagamento", *m_pagamento, ObVO().Cd_Pagamento);
}

void BOPagamentoDeDespesa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOPagamentoDeDespesa& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.No_Despesa == 0, QStringLiteral(") É obrigatório informar o número da Despesa"));
    falhas.se(vo.Cd_Pagamento == 0, QStringLiteral(") É obrigatorio informar o código de Pagamento"));
}
