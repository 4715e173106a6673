#include "GrupoProduto.h"

#include "BOGrupoProduto.h"

namespace {

const DefinicaoDeCadastro Definicao{"GrupoProduto", "Grupo Produto / Serviço", "Cd_GrupoProduto", "PKA",
                                    "Nm_GrupoProduto", "GrupoProduto", "FlCProdutos", true};

}  // namespace

GrupoProduto::GrupoProduto(QWidget* pai) : RegisterScreen(Definicao, std::make_unique<BOGrupoProduto>(), pai)
{
    terminarConstrucao(6600, 1700);
}

BOGrupoProduto& GrupoProduto::ObBOGrupoProduto() const { return static_cast<BOGrupoProduto&>(objetoDeNegocio()); }
