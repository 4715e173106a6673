#include "BOLogradouro.h"

#include "BOCidade.h"
#include "BOTipoLogradouro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOLogradouro::BOLogradouro()
    : BO("BOLogradouro"), m_cidade(std::make_shared<BOCidade>()), m_tipo(std::make_shared<BOTipoLogradouro>())
{
}

BOLogradouro::~BOLogradouro() = default;

void BOLogradouro::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_cidade->setObBOSistema(sistema);
    m_tipo->setObBOSistema(sistema);
}

BOCidade& BOLogradouro::ObBOCidade() const
{
    AtualizarCidade();
    return *m_cidade;
}

void BOLogradouro::setObBOCidade(std::shared_ptr<BOCidade> cidade)
{
    m_cidade = std::move(cidade);
}

BOTipoLogradouro& BOLogradouro::ObBOTipoLogradouro() const
{
    AtualizarTipoLogradouro();
    return *m_tipo;
}

void BOLogradouro::setObBOTipoLogradouro(std::shared_ptr<BOTipoLogradouro> tipo)
{
    m_tipo = std::move(tipo);
}

void BOLogradouro::AtualizarCidade() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarCidade", *m_cidade, "Cd_Cidade", ObVO().Cd_Cidade());
}

void BOLogradouro::AtualizarTipoLogradouro() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoLogradouro", *m_tipo, "Cd_TipoLogradouro",
                       ObVO().Cd_TipoLogradouro());
}

// A query or a delete needs the code alone, an insert no code; a city code
// that names no city reads as an empty city.
void BOLogradouro::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_Logradouro == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código do logradouro"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(ObVO().Cd_TipoLogradouro() == 0, QStringLiteral(") É obrigatório informar o tipo do logradouro"));
    falhas.se(ObVO().Nm_Logradouro.isEmpty(), QStringLiteral(") É obrigatório informar o nome do logradouro"));
    const bool semCidade = ObVO().Cd_Cidade() == 0;
    falhas.se(!semCidade && ObBOCidade().ObVO().Nm_Cidade.isEmpty(), QStringLiteral(") Cidade inválida"));
    falhas.se(semCidade, QStringLiteral(") É obrigatório informar a cidade do logradouro"));
}
