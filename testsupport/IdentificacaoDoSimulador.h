#pragma once

#include <QString>

namespace teste {

// The statement that registers the printer simulator's identification
// texts under the code it reports (03 05 02): a new database holds that
// code for a BEMATECH model, whose texts it takes.
inline QString identificacaoDoSimulador()
{
    return QStringLiteral("UPDATE IdentificacaoECF SET Ds_TipoECF = 'ECF-IF', Ds_MarcaECF = 'VEXO', "
                          "Ds_ModeloECF = 'SIMULADOR ECF', Ds_VersaoSoftwareBasicoECF = '010000' "
                          "WHERE Cd_MarcaECF = 3 AND Cd_Modelo = 5 AND Cd_Versao = 2");
}

}  // namespace teste
