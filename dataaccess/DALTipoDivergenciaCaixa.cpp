#include "DALTipoDivergenciaCaixa.h"

#include "CarregadorDeCodigos.h"

DALTipoDivergenciaCaixa::DALTipoDivergenciaCaixa()
    : DAL("DALTipoDivergenciaCaixa", "TipoDivergenciaCaixa", {{{"Cd_TipoDivergenciaCaixa"}}},
          {"Cd_TipoDivergenciaCaixa"})
{
}

void DALTipoDivergenciaCaixa::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoDivergenciaCaixa", QStringLiteral("TipoDivergenciaCaixa"),
                                                QStringLiteral("Cd_TipoDivergenciaCaixa"),
                                                QStringLiteral("Ds_DivergenciaCaixa"),
                                                {.ordem = CarregadorDeCodigos::Forma::Ordem::PeloCodigo}};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
