#include "DALTipoContaAPagar.h"

#include "CarregadorDeCodigos.h"

DALTipoContaAPagar::DALTipoContaAPagar() : DAL("DALTipoContaAPagar", "TipoContaAPagar", {{{"Cd_TipoContaAPagar"}}}) {}

void DALTipoContaAPagar::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoContaAPagar", QStringLiteral("TipoContaAPagar"),
                                                QStringLiteral("Cd_TipoContaAPagar"),
                                                QStringLiteral("Ds_ContaAPagar")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
