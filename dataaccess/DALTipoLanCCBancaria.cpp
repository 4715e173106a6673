#include "DALTipoLanCCBancaria.h"

#include "CarregadorDeCodigos.h"

DALTipoLanCCBancaria::DALTipoLanCCBancaria()
    : DAL("DALTipoLanCCBancaria", "TipoLanCCBancaria", {{{"Cd_TipoLanCCBancaria"}}})
{
}

void DALTipoLanCCBancaria::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoLanCCBancaria", QStringLiteral("TipoLanCCBancaria"),
                                                QStringLiteral("Cd_TipoLanCCBancaria"),
                                                QStringLiteral("Nm_TipoLanCCBancaria")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
