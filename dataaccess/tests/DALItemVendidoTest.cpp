#include "DALBomba.h"
#include "DALItemCupomFiscal.h"
#include "DALItemNotaSaida.h"
#include "DALProduto.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

template <class D> class DALItemVendidoTest : public testing::Test {};

using Itens = testing::Types<DALItemCupomFiscal, DALItemNotaSaida>;
TYPED_TEST_SUITE(DALItemVendidoTest, Itens);

// The item's system record goes on to its pump and product objects, also
// to ones a caller put in; putting one in hands it nothing.
TYPED_TEST(DALItemVendidoTest, SistemaVaiParaABombaEOProduto)
{
    VOSistema primeiro, outro, segundo;
    TypeParam item;
    item.setObVOSistema(&primeiro);
    EXPECT_EQ(&item.Ob_DALBomba().ObVOSistema(), &primeiro);
    EXPECT_EQ(&item.Ob_DALProduto().ObVOSistema(), &primeiro);

    auto bomba = std::make_shared<DALBomba>();
    auto produto = std::make_shared<DALProduto>();
    bomba->setObVOSistema(&outro);
    produto->setObVOSistema(&outro);
    item.setOb_DALBomba(bomba);
    item.setOb_DALProduto(produto);
    EXPECT_EQ(&item.Ob_DALBomba(), bomba.get());
    EXPECT_EQ(&item.Ob_DALProduto(), produto.get());
    EXPECT_EQ(&bomba->ObVOSistema(), &outro);
    EXPECT_EQ(&produto->ObVOSistema(), &outro);

    item.setObVOSistema(&segundo);
    EXPECT_EQ(&item.ObVOSistema(), &segundo);
    EXPECT_EQ(&bomba->ObVOSistema(), &segundo);
    EXPECT_EQ(&produto->ObVOSistema(), &segundo);
}

}  // namespace
