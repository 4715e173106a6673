#include "DALBairro.h"

#include "CarregadorDeCodigos.h"

DALBairro::DALBairro() : DAL("DALBairro", "Bairro", {{{"Cd_Bairro"}}}, {"Cd_Bairro"}) {}

// No stored district has the code 0.
QString DALBairro::origemDaInclusao() const
{
    return QStringLiteral("Select * From Bairro Where Cd_Bairro = 0");
}

void DALBairro::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALBairro", QStringLiteral("Bairro"), QStringLiteral("Cd_Bairro"),
                                                QStringLiteral("Nm_Bairro")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
