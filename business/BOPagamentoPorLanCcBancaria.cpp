#include "BOPagamentoPorLanCcBancaria.h"

#include "BOLanCcBancaria.h"
#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOPagamentoPorLanCcBancaria::BOPagamentoPorLanCcBancaria()
    : BO("BOPagamentoPorLanCcBancaria"), m_lancamento(std::make_shared<BOLanCcBancaria>())
{
}

BOPagamentoPorLanCcBancaria::~BOPagamentoPorLanCcBancaria() = default;

void BOPagamentoPorLanCcBancaria::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_lancamento->setObBOSistema(sistema);
}

BOLanCcBancaria& BOPagamentoPorLanCcBancaria::ObBOLanCcBancaria() const
{
    AtualizarLanCcBancaria();
    return *m_lancamento;
}

void BOPagamentoPorLanCcBancaria::setObBOLanCcBancaria(std::shared_ptr<BOLanCcBancaria> lancamento)
{
    m_lancamento = std::move(lancamento);
}

void BOPagamentoPorLanCcBancaria::AtualizarLanCcBancaria() const
{
    const VOPagamentoPorLanCcBancaria& meio = ObVO();
    VOLanCcBancaria& l = m_lancamento->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarLanCcBancaria",
        [&] { return l.No_LanCcBancaria != meio.No_LanCcBancaria || l.Cd_PessoaUsuaria != meio.Cd_PessoaUsuaria; },
        [&] {
            m_lancamento->setObBOSistema(ObBOSistema());
            l.Default();
            l.Cd_PessoaUsuaria = meio.Cd_PessoaUsuaria;
            l.No_LanCcBancaria = meio.No_LanCcBancaria;
            m_lancamento->Consultar(true);
        },
        [&] { l.Default(); });
}

// Complete: the company with the payment or with the entry, as every key
// form of the table has it.
void BOPagamentoPorLanCcBancaria::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOPagamentoPorLanCcBancaria& vo = ObVO();
    const bool completo = vo.Cd_PessoaUsuaria != 0 && (vo.Cd_Pagamento != 0 || vo.No_LanCcBancaria != 0);
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(!completo && vo.Cd_Pagamento == 0, QStringLiteral(") É obrigatório informar o código de pagamento"));
    falhas.se(!completo && vo.No_LanCcBancaria == 0, QStringLiteral(") É obrigatório informar o número de lançamento"));
}
