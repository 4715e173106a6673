#include "DALItemNotaSaida.h"

DALItemNotaSaida::DALItemNotaSaida()
    : DALItemVendido("DALItemNotaSaida", "ItemNotaSaida", {{{"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "No_Item"}}})
{
}

VOItemNotaSaida& DALItemNotaSaida::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    DALItemVendido::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    return protegido("Consultar", [&]() -> VOItemNotaSaida& {
        return ConsultarProduto(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

QString DALItemNotaSaida::origemDaInclusao() const
{
    return QStringLiteral("Select * From ItemNotaSaida Where Cd_PessoaUsuaria = 0 and No_Nota = 0 and Cd_TipoNF = 0 "
                          "and No_Item = 0");
}
