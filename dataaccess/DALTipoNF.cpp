#include "DALTipoNF.h"

#include "CarregadorDeCodigos.h"

DALTipoNF::DALTipoNF() : DAL("DALTipoNF", "TipoNF", {{{"Cd_TipoNF"}}}) {}

void DALTipoNF::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoNF", QStringLiteral("TipoNF"), QStringLiteral("Cd_TipoNF"),
                                                QStringLiteral("Ds_TipoNF"),
                                                {.ordem = CarregadorDeCodigos::Forma::Ordem::PeloCodigo}};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
