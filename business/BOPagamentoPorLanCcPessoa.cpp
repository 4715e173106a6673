#include "BOPagamentoPorLanCcPessoa.h"

#include "BOLanCCPessoa.h"
#include "BOSistema.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOPagamentoPorLanCcPessoa::BOPagamentoPorLanCcPessoa()
    : BO("BOPagamentoPorLanCcPessoa"), m_lancamento(std::make_shared<BOLanCCPessoa>())
{
}

BOPagamentoPorLanCcPessoa::~BOPagamentoPorLanCcPessoa() = default;

void BOPagamentoPorLanCcPessoa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_lancamento->setObBOSistema(sistema);
}

BOLanCCPessoa& BOPagamentoPorLanCcPessoa::ObBOLanCcPessoa() const
{
    AtualizarLanCcPessoa();
    return *m_lancamento;
}

void BOPagamentoPorLanCcPessoa::setObBOLanCcPessoa(std::shared_ptr<BOLanCCPessoa> lancamento)
{
    m_lancamento = std::move(lancamento);
}

void BOPagamentoPorLanCcPessoa::AtualizarLanCcPessoa() const
{
    const VOPagamentoPorLanCcPessoa& meio = ObVO();
    VOLanCcPessoa& l = m_lancamento->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarLanCcPessoa",
        [&] {
            return l.No_LancamentoCcPessoa != meio.No_LancamentoCcPessoa || l.Cd_Pessoa() != meio.Cd_Pessoa
                   || l.Dt_Lancamento != meio.Dt_Lancamento;
        },
        [&] {
            m_lancamento->setObBOSistema(ObBOSistema());
            l.Default();
            l.setCd_Pessoa(meio.Cd_Pessoa);
            l.Dt_Lancamento = meio.Dt_Lancamento;
            l.No_LancamentoCcPessoa = meio.No_LancamentoCcPessoa;
            m_lancamento->Consultar(true);
        },
        [&] { l.Default(); });
}

void BOPagamentoPorLanCcPessoa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VOPagamentoPorLanCcPessoa& vo = ObVO();
    const bool semPagamento = vo.Cd_Pagamento == 0;
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(semPagamento && vo.Cd_Pessoa == 0, QStringLiteral(") É obrigatório informar o código da pessoa"));
    falhas.se(semPagamento && Data::ehZero(vo.Dt_Lancamento),
              QStringLiteral(") É obrigatório informar a data de lançamento"));
    falhas.se(semPagamento && vo.No_LancamentoCcPessoa == 0,
              QStringLiteral(") É obrigatório informar o número do lançamento na conta corrente pessoa"));
    falhas.se(semPagamento, QStringLiteral(") É obrigatório informar o código do pagamento"));
}
