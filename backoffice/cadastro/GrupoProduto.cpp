#include "GrupoProduto.h"

#include "BOGrupoProduto.h"

namespace {

// "Exportar" is not offered yet: the group's stock-count export it runs is
// not part of this build, and the button would only raise an error.
const DefinicaoDeCadastro Definicao{"GrupoProduto", "Grupo Produto / Serviço", "Cd_GrupoProduto", "PKA",
                                    "Nm_GrupoProduto", "GrupoProduto", "FlCProdutos", false};

}  // namespace

GrupoProduto::GrupoProduto(QWidget* pai) : RegisterScreen(Definicao, std::make_unique<BOGrupoProduto>(), pai)
{
    terminarConstrucao(6600, 1700);
}

BOGrupoProduto& GrupoProduto::ObBOGrupoProduto() const { return static_cast<BOGrupoProduto&>(objetoDeNegocio()); }
