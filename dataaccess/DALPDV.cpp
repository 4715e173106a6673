#include "DALPDV.h"

#include "CarregadorDeCodigos.h"

DALPDV::DALPDV() : DAL("DALPDV", "ZAV", {{{"Cd_PessoaUsuaria", "Cd_ZAV"}}}, {"Cd_ZAV"}) {}

void DALPDV::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALPDV", QStringLiteral("ZAV"), QStringLiteral("Cd_ZAV"),
                                                QStringLiteral("Nm_ZAV")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
