#include "DALTipoCaixa.h"

#include "CarregadorDeCodigos.h"

DALTipoCaixa::DALTipoCaixa() : DAL("DALTipoCaixa", "TipoCaixa", {{{"Cd_TipoCaixa"}}}) {}

void DALTipoCaixa::CarregarComboBox(ListaDeCodigos* Ob_ComboBox)
{
    static const CarregadorDeCodigos carregador{
        "DALTipoCaixa", QStringLiteral("TipoCaixa"), QStringLiteral("Cd_TipoCaixa"), QStringLiteral("Nm_TipoCaixa"),
        {.semLinhasEhErro = true, .ordem = CarregadorDeCodigos::Forma::Ordem::DoServidor}};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox);
}
