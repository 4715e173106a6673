#include "DALUF.h"

#include "CarregadorDeCodigos.h"

DALUF::DALUF() : DAL("DALUF", "UF", {{{"Cd_UF"}}, {{"Ds_SiglaUF"}, UsoConsultar}}) {}

// No stored state has the code 0.
QString DALUF::origemDaInclusao() const
{
    return QStringLiteral("Select * From UF Where Cd_UF = 0");
}

void DALUF::CarregarComboBox(ListaDeCodigos* Ob_ComboBox)
{
    static const CarregadorDeCodigos carregador{"DALUF", QStringLiteral("UF"), QStringLiteral("Cd_UF"),
                                                QStringLiteral("Nm_UF"), {.semLinhasEhErro = true}};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox);
}
