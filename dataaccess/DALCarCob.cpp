#include "DALCarCob.h"

#include "CarregadorDeCodigos.h"

DALCarCob::DALCarCob() : DAL("DALCarCob", "CarCob", {{{"Cd_PessoaUsuaria", "Cd_CarCob"}}}, {"Cd_CarCob"}) {}

void DALCarCob::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALCarCob", QStringLiteral("CarCob"), QStringLiteral("Cd_CarCob"),
                                                QStringLiteral("Nm_CarCob")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
