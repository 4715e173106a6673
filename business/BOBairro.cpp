#include "BOBairro.h"

#include "BOCidade.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOBairro::BOBairro() : BO("BOBairro"), m_cidade(std::make_shared<BOCidade>()) {}

BOBairro::~BOBairro() = default;

void BOBairro::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_cidade->setObBOSistema(sistema);
}

BOCidade& BOBairro::ObBOCidade() const
{
    AtualizarCidade();
    return *m_cidade;
}

void BOBairro::setObBOCidade(std::shared_ptr<BOCidade> cidade)
{
    m_cidade = std::move(cidade);
}

void BOBairro::AtualizarCidade() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarCidade", *m_cidade, "Cd_Cidade", ObVO().Cd_Cidade());
}

// The name and the city unless querying or deleting; a city code that names
// no city reads as an empty city.
void BOBairro::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_Bairro == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código do bairro"));
    falhas.se(gravando && ObVO().Nm_Bairro.isEmpty(), QStringLiteral(") É obrigatório informar o nome do bairro"));
    if (!gravando)
        return;
    const bool semCidade = ObVO().Cd_Cidade() == 0;
    falhas.se(!semCidade && ObBOCidade().ObVO().Nm_Cidade.isEmpty(), QStringLiteral(") Cidade inválida"));
    falhas.se(semCidade, QStringLiteral(") É obrigatório informar o código da cidade"));
}
