#include "DALLayOutCamposNotaFiscalSaida.h"

DALLayOutCamposNotaFiscalSaida::DALLayOutCamposNotaFiscalSaida()
    : DALSalvavel("DALLayOutCamposNotaFiscalSaida", "LayOutCamposNotaFiscalSaida",
                  {{{"Cd_PessoaUsuaria", "Nm_Campo"}, UsoConsultar | UsoExcluir},
                   {.colunas = {"Cd_PessoaUsuaria", "Nm_Campo"}, .usos = UsoAlterar, .exigidas = QStringList{"Nm_Campo"}}})
{
}
