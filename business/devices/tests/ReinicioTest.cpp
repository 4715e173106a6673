/*
 * Checks what becomes of an open coupon when the program and the printer restart in the middle of
 * a sale. Each test binds a driver through vincular, opens a coupon, destroys the driver, restarts
 * the simulated printer and binds a new driver of the same model. The new driver has no memory of
 * the first, so what it reports about the coupon must come from outside the old object. The
 * outcome depends on the model and on whether an item was sold.
 */
#include "ImpressoraDeTeste.h"

#include "BOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOProduto.h"

using namespace teste;

namespace {

class Reinicio : public ImpressoraDeTeste {
protected:
    Reinicio()
    {
        produto.Nm_Produto = QStringLiteral("OLEO");
        produto.No_Tipo = TipoProdutos;
        produto.No_TribIcms = 6;
        produto.Cd_Unidade = QStringLiteral("UN");
        item.setCd_Produto(9);
        // One unit at 20 makes each sale worth exactly 20, which the totals below count on.
        item.Qt_Unidade = 1;
        item.Vl_UnitTabela = Currency::deInteiro(20);
    }

    // The sale screen binding its driver at start.
    std::unique_ptr<ImpressoraFiscal> vincular(int32_t modelo)
    {
        auto driver = criar(modelo);
        driver->FecharPortaSerial();
        driver->AbrirPortaSerial();
        driver->ResetarImpressora();
        driver->DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoForte);
        driver->ProgramarParaModoArredondamento();
        return driver;
    }

    BOEmpresaUsuaria empresa;
    VOProduto produto;
    VOItemCupomFiscal item;
};

TEST_F(Reinicio, CupomComItensSobreviveAoProgramaEESeguidoAteOFechamento)
{
    auto driver = vincular(ModeloECFBematechMP2000FITH);
    driver->AbrirCupomFiscal("12345678909", "", "");
    driver->VenderItem(item, produto, empresa);
    // Read before the driver is destroyed, to prove later that the same coupon goes on and no new
    // one was opened.
    const int32_t coo = driver->No_Cupom();
    driver.reset();
    reiniciarImpressora();

    driver = vincular(ModeloECFBematechMP2000FITH);
    ASSERT_TRUE(driver->CupomFiscalEstaAberto());
    EXPECT_EQ(driver->No_Cupom(), coo);
    EXPECT_EQ(driver->No_UltimoItemVendido(), 1);
    EXPECT_EQ(driver->Vl_SubTotal(), Currency::deInteiro(20));
    driver->VenderItem(item, produto, empresa);
    driver->IniciarFechamentoDeCupom(Currency(), Currency());
    // The item sold before the restart and the one sold after it make 20 + 20 = 40, so this
    // payment covers the coupon exactly.
    EXPECT_TRUE(driver->LancarRecebimento("Dinheiro", Currency::deInteiro(40)));
    QString mensagem;
    EXPECT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
    EXPECT_FALSE(driver->CupomFiscalEstaAberto());
    EXPECT_EQ(driver->Vl_GTotal(), Currency::deInteiro(40));
}

TEST_F(Reinicio, CupomAbertoSemItensECanceladoQuandoATermicaEVinculada)
{
    auto driver = vincular(ModeloECFBematechMP3000FITH);
    driver->AbrirCupomFiscal("", "", "");
    driver.reset();
    reiniciarImpressora();

    driver = vincular(ModeloECFBematechMP3000FITH);
    // No test line cancels the coupon: it is already closed, and counted as cancelled, once
    // vincular returns.
    EXPECT_FALSE(driver->CupomFiscalEstaAberto());
    EXPECT_EQ(driver->Qt_CuponsCancelados(), 1);
}

TEST_F(Reinicio, MP2xRetomaOCupomAbertoSemItensSemCancelar)
{
    auto driver = vincular(ModeloECFBematechMP20FI2);
    driver->AbrirCupomFiscal("", "", "");
    driver.reset();
    reiniciarImpressora();

    driver = vincular(ModeloECFBematechMP20FI2);
    EXPECT_TRUE(driver->CupomFiscalEstaAberto());
    // The resumed coupon must also accept a sale, and its numbering starts at 1 because nothing
    // was sold before.
    driver->VenderItem(item, produto, empresa);
    EXPECT_EQ(driver->No_UltimoItemVendido(), 1);
}

}  // namespace
