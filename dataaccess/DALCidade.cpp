#include "DALCidade.h"

#include "CarregadorDeCodigos.h"

DALCidade::DALCidade() : DAL("DALCidade", "Cidade", {{{"Cd_Cidade"}}}, {"Cd_Cidade"}) {}

// No stored city has the code 0.
QString DALCidade::origemDaInclusao() const
{
    return QStringLiteral("Select * From Cidade Where Cd_Cidade = 0");
}

void DALCidade::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALCidade", QStringLiteral("Cidade"), QStringLiteral("Cd_Cidade"),
                                                QStringLiteral("Nm_Cidade")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
