#include "DALTipoCartao.h"

#include "CarregadorDeCodigos.h"

DALTipoCartao::DALTipoCartao() : DAL("DALTipoCartao", "TipoCartao", {{{"Cd_TipoCartao"}}}) {}

void DALTipoCartao::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoCartao", QStringLiteral("TipoCartao"), QStringLiteral("Cd_TipoCartao"),
                                                QStringLiteral("Nm_TipoCartao")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
