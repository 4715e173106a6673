#include "BOCidade.h"

#include "BOUF.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOCidade::BOCidade() : BO("BOCidade"), m_uf(std::make_shared<BOUF>()) {}

BOCidade::~BOCidade() = default;

void BOCidade::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_uf->setObBOSistema(sistema);
}

BOUF& BOCidade::ObBOUF() const
{
    AtualizarUF();
    return *m_uf;
}

void BOCidade::setObBOUF(std::shared_ptr<BOUF> uf)
{
    m_uf = std::move(uf);
}

void BOCidade::AtualizarUF() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarUF", *m_uf, "Cd_UF", ObVO().Cd_UF());
}

// An insert goes without the code, which it generates; a query or a delete
// needs the code alone. The state is not looked up.
void BOCidade::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_Cidade == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código da cidade"));
    falhas.se(gravando && ObVO().Nm_Cidade.isEmpty(), QStringLiteral(") É obrigatório informar o nome da cidade"));
    falhas.se(gravando && ObVO().Cd_UF() == 0, QStringLiteral(") É obrigatório informar o código da UF"));
}
