#include "DALTipoContaAReceber.h"

#include "CarregadorDeCodigos.h"

DALTipoContaAReceber::DALTipoContaAReceber()
    : DAL("DALTipoContaAReceber", "TipoContaAReceber", {{{"Cd_TipoContaAReceber"}}})
{
}

void DALTipoContaAReceber::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoContaAReceber", QStringLiteral("TipoContaAReceber"),
                                                QStringLiteral("Cd_TipoContaAReceber"),
                                                QStringLiteral("Nm_ContaReceber")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
