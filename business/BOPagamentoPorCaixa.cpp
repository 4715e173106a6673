#include "BOPagamentoPorCaixa.h"

#include "BOLanCaixaGeral.h"
#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOPagamentoPorCaixa::BOPagamentoPorCaixa()
    : BO("BOPagamentoPorCaixa"), m_lancamento(std::make_shared<BOLanCaixaGeral>())
{
}

BOPagamentoPorCaixa::~BOPagamentoPorCaixa() = default;

void BOPagamentoPorCaixa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_lancamento->setObBOSistema(sistema);
}

BOLanCaixaGeral& BOPagamentoPorCaixa::ObBOLanCaixaGeral() const
{
    AtualizarLanCaixaGeral();
    return *m_lancamento;
}

void BOPagamentoPorCaixa::setObBOLanCaixaGeral(std::shared_ptr<BOLanCaixaGeral> lancamento)
{
    m_lancamento = std::move(lancamento);
}

void BOPagamentoPorCaixa::AtualizarLanCaixaGeral() const
{
    const VOPagamentoPorCaixa& meio = ObVO();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarLanCaixaGeral", *m_lancamento,
        [&](const VOLanCaixaGeral& l) {
            return l.Dt_Lancamento != meio.Dt_Lancamento || l.No_LancamentoCaixaGeral != meio.No_LancamentoCaixaGeral;
        },
        [&](VOLanCaixaGeral& l) {
            l.Dt_Lancamento = meio.Dt_Lancamento;
            l.No_LancamentoCaixaGeral = meio.No_LancamentoCaixaGeral;
        },
        [](BOLanCaixaGeral& l) { l.Consultar(true); }, 0, false);
}

void BOPagamentoPorCaixa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(ObVO().Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(ObVO().Cd_Pagamento == 0, QStringLiteral(") É obrigatório informar o código de pagamento"));
}
