#include "DALBanco.h"

#include "CarregadorDeCodigos.h"

DALBanco::DALBanco() : DAL("DALBanco", "Banco", {{{"Cd_Banco"}}}) {}

void DALBanco::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALBanco", QStringLiteral("Banco"), QStringLiteral("Cd_Banco"),
                                                QStringLiteral("Nm_Banco")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
