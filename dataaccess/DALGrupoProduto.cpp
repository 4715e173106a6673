#include "DALGrupoProduto.h"

#include "CarregadorDeCodigos.h"

DALGrupoProduto::DALGrupoProduto()
    : DAL("DALGrupoProduto", "GrupoProduto", {{{"Cd_GrupoProduto"}}}, {"Cd_GrupoProduto"})
{
}

QString DALGrupoProduto::origemDaInclusao() const
{
    return QStringLiteral("Select * From GrupoProduto Where Cd_GrupoProduto = 0");
}

void DALGrupoProduto::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALGrupoProduto", QStringLiteral("GrupoProduto"), QStringLiteral("Cd_GrupoProduto"),
                                                QStringLiteral("Nm_GrupoProduto")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
