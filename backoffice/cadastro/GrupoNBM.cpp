/*
 * Sets up the NBM group screen: RegisterScreen gets the definition and a BOGrupoNBM it owns, which
 * the accessor hands back as its concrete type.
 */
#include "GrupoNBM.h"

#include "BOGrupoNBM.h"

namespace {

const DefinicaoDeCadastro Definicao{"GrupoNBM", "Grupo NBM", "Cd_GrupoNBM", "PKI", "Nm_GrupoNBM", "GrupoNBM",
                                    "FlCProdutos", false};

}  // namespace

GrupoNBM::GrupoNBM(QWidget* pai) : RegisterScreen(Definicao, std::make_unique<BOGrupoNBM>(), pai)
{
    terminarConstrucao(6600, 1700);
}

BOGrupoNBM& GrupoNBM::ObBOGrupoNBM() const { return static_cast<BOGrupoNBM&>(objetoDeNegocio()); }
