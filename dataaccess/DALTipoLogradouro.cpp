#include "DALTipoLogradouro.h"

#include "CarregadorDeCodigos.h"

DALTipoLogradouro::DALTipoLogradouro()
    : DAL("DALTipoLogradouro", "TipoLogradouro", {{{"Cd_TipoLogradouro"}}, {{"Nm_TipoLogradouro"}, UsoConsultar}})
{
}

void DALTipoLogradouro::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoLogradouro", QStringLiteral("TipoLogradouro"),
                                                QStringLiteral("Cd_TipoLogradouro"),
                                                QStringLiteral("Nm_TipoLogradouro")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
