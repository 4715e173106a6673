#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

// Before any program handed its company in, the slot gives an empty one and
// keeps giving the same; it reads nothing and gives it no system object.
TEST(EmpresaNoSistemaTest, SemEmpresaEntregueDaUmaVaziaSempreAMesma)
{
    BOSistema sistema;
    BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
    EXPECT_EQ(&sistema.ObBOEmpresaUsuaria(), &empresa);
    EXPECT_EQ(empresa.ObBOSistema(), nullptr);
    EXPECT_EQ(empresa.ObVO().Cd_PessoaUsuaria(), 0);
    EXPECT_EQ(sistema.ObVO().ObVOEmpresaUsuaria(), &empresa.ObVO());
}

TEST(EmpresaNoSistemaTest, EmpresaEntregueLigadaAoRegistroDoSistema)
{
    BOSistema sistema;
    auto entregue = std::make_shared<BOEmpresaUsuaria>();
    sistema.setObBOEmpresaUsuaria(entregue);
    EXPECT_EQ(&sistema.ObBOEmpresaUsuaria(), entregue.get());
    EXPECT_EQ(sistema.ObVO().ObVOEmpresaUsuaria(), &entregue->ObVO());

    sistema.setObBOEmpresaUsuaria(nullptr);
    EXPECT_NE(&sistema.ObBOEmpresaUsuaria(), entregue.get()) << "a new empty company";
    EXPECT_EQ(sistema.ObVO().ObVOEmpresaUsuaria(), &sistema.ObBOEmpresaUsuaria().ObVO());
}

// The system record may outlive the system object; it must not keep a link
// to the company record released with it.
TEST(EmpresaNoSistemaTest, RegistroQueSobreviveNaoApontaParaEmpresaLiberada)
{
    std::shared_ptr<VOSistema> registro;
    {
        BOSistema sistema;
        registro = sistema.ObVOCompartilhado();
        sistema.ObBOEmpresaUsuaria();
    }
    EXPECT_EQ(registro->ObVOEmpresaUsuaria(), nullptr);
}

}  // namespace
