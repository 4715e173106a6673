#include "DALGrupoCliente.h"

#include "CarregadorDeCodigos.h"

DALGrupoCliente::DALGrupoCliente()
    : DAL("DALGrupoCliente", "GrupoCliente", {{{"Cd_GrupoCliente"}}}, {"Cd_GrupoCliente"})
{
}

void DALGrupoCliente::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALGrupoCliente", QStringLiteral("GrupoCliente"),
                                                QStringLiteral("Cd_GrupoCliente"), QStringLiteral("Nm_GrupoCliente")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
