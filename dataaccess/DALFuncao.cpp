#include "DALFuncao.h"

#include "CarregadorDeCodigos.h"

DALFuncao::DALFuncao() : DAL("DALFuncao", "Funcao", {{{"Cd_Funcao"}}})
{
}

void DALFuncao::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALFuncao", QStringLiteral("Funcao"), QStringLiteral("Cd_Funcao"),
                                                QStringLiteral("Nm_Funcao")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
