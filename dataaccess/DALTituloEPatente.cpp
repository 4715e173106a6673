#include "DALTituloEPatente.h"

#include "CarregadorDeCodigos.h"

DALTituloEPatente::DALTituloEPatente()
    : DAL("DALTituloEPatente", "TituloEPatente",
          {{{"Cd_TituloEPatente"}}, {{"Nm_TituloEPatente"}, DALBase::UsoConsultar}})
{
}

void DALTituloEPatente::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTituloEPatente", QStringLiteral("TituloEPatente"),
                                                QStringLiteral("Cd_TituloEPatente"),
                                                QStringLiteral("Nm_TituloEPatente")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
