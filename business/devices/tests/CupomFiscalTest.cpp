/*
 * Drives sales coupons through the driver, from opening and selling to discount, payment, closing
 * and cancelling, against a simulated printer. The tests check both sides: the exact argument
 * texts sent to each printer function and the state or error that comes back. Many skip the
 * opening and queue return code 1 instead, so that a single command is accepted without an open
 * coupon. Selling may change the caller's item and closing may shorten the caller's message, so
 * several tests look at those objects after the call.
 */
#include "ImpressoraDeTeste.h"

#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOProduto.h"

#include <tuple>

using namespace teste;

namespace {

// Holds a company, a product and an item ready to sell; a test changes just the fields it is
// about.
class CupomFiscal : public ImpressoraDeTeste {
protected:
    CupomFiscal()
    {
        // The company's rate taxes services, while goods use the product's own Tx_Icms.
        empresa.ObVO().Tx_Iss = Currency::deInteiro(5);
        produto.Nm_Produto = QStringLiteral("GASOLINA COMUM");
        produto.No_Tipo = TipoProdutos;
        produto.Tx_Icms = Currency::deInteiro(17);
        produto.Cd_Unidade = QStringLiteral("LITRO");
        item.setCd_Produto(123);
        // Chosen so that cutting and rounding differ: 10.333 x 2.999 = 30.988667, which is 30.98
        // cut and 30.99 rounded. That makes VenderItem adjust the quantity.
        item.Qt_Unidade = 10.333;
        item.Vl_UnitTabela = Currency::deUnidades(29990);
    }

    BOEmpresaUsuaria empresa;
    VOProduto produto;
    VOItemCupomFiscal item;
};

TEST_F(CupomFiscal, CupomCompletoDaAberturaAoPagamentoEFechamento)
{
    auto driver = termica();
    driver->AbrirCupomFiscal("12345678909", "FULANO DE TAL", "RUA A, 1");
    EXPECT_EQ(argumentosDe("AbreCupomMFD"), QList<QByteArray>({"12345678909", "FULANO DE TAL", "RUA A, 1"}));
    EXPECT_TRUE(driver->CupomFiscalEstaAberto());
    EXPECT_EQ(driver->No_UltimoItemVendido(), 0);

    driver->VenderItem(item, produto, empresa);
    // The raised quantity is written back into the caller's item: 10.334 is the first step of
    // 0.001 whose amount, cut to centavos, reaches 30.99.
    EXPECT_DOUBLE_EQ(item.Qt_Unidade, 10.334);
    // All arguments go as text: the code padded to 13, 17 % as 1700, price and quantity with a
    // comma and three decimals, and the unit cut to two letters.
    EXPECT_EQ(argumentosDe("VendeItemDepartamento"),
              QList<QByteArray>({"123          ", "GASOLINA COMUM", "1700", "00002,999", "0010,334", "00,00", "00,00",
                                 "1", "LI"}));
    EXPECT_EQ(driver->No_UltimoItemVendido(), 1);
    // 10.334 x 2.999 = 30.991666
    EXPECT_EQ(driver->Vl_SubTotal(), Currency::deUnidades(309900));

    // 9900 units are R$ 0,99, which leaves R$ 30,00 to pay.
    driver->IniciarFechamentoDeCupom(Currency::deUnidades(9900), Currency());
    EXPECT_EQ(argumentosDe("IniciaFechamentoCupom"), QList<QByteArray>({"D", "$", "0.99"}));
    // Blanks around the name are trimmed before sending, and the amount goes in centavos.
    EXPECT_TRUE(driver->LancarRecebimento("  Dinheiro  ", Currency::deInteiro(50)));
    EXPECT_EQ(argumentosDe("EfetuaFormaPagamento"), QList<QByteArray>({"Dinheiro", "5000"}));
    QString mensagem = QStringLiteral("Obrigado pela preferencia");
    EXPECT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));

    EXPECT_FALSE(driver->CupomFiscalEstaAberto());
    // This is the money handed over, not the R$ 30,00 due.
    EXPECT_EQ(driver->ValorPagoCupom(), Currency::deInteiro(50));
    // The grand total takes the gross 30.99; the discount is kept in its own total.
    EXPECT_EQ(driver->Vl_GTotal(), Currency::deUnidades(309900));
    EXPECT_EQ(driver->Vl_Descontos(), Currency::deUnidades(9900));
    EXPECT_EQ(driver->No_Cupom(), 1);
    EXPECT_EQ(driver->No_ContadorCupomFiscal(), 1);
    EXPECT_EQ(driver->Dt_Movimento(), Data::civil(QDate(2024, 3, 1), QTime(0, 0)));
    // The payment and each closing step hold the next command one second.
    EXPECT_EQ(esperado(), 4000);
}

// On the printer set to round, as the till sets it, a pump's item is sent
// with the quantity it comes with, which the till chose for the pump's
// total (5,01 l at 5,999: 30,05); other goods are raised until their amount
// cut equals it rounded (5,011: 30,06).
TEST_F(CupomFiscal, ItemDaBombaVaiComAQuantidadeDada)
{
    auto driver = termica();
    // Set before the coupon opens, so that the simulator rounds item amounts: 5.01 x 5.999 =
    // 30.05499 becomes 30.05.
    driver->ProgramarParaModoArredondamento();
    driver->AbrirCupomFiscal("", "", "");
    item.Vl_UnitTabela = Currency::deUnidades(59990);
    // The subtotals add up, as both items go on one coupon: 30.05, then 30.05 + 30.06 = 60.11.
    for (const auto& [naBomba, quantidade, subtotal] :
         {std::tuple{true, "0005,010", 300500LL}, std::tuple{false, "0005,011", 601100LL}}) {
        produto.Fl_VendBomba = naBomba;
        // Set on each pass because VenderItem may have raised it in place.
        item.Qt_Unidade = 5.01;
        driver->VenderItem(item, produto, empresa);
        EXPECT_EQ(argumentosDe("VendeItemDepartamento").value(4), QByteArray(quantidade));
        EXPECT_EQ(driver->Vl_SubTotal(), Currency::deUnidades(subtotal)) << quantidade;
    }
}

TEST_F(CupomFiscal, MP2xAbreSoComODocumentoDoComprador)
{
    auto driver = mp2x();
    driver->AbrirCupomFiscal("12345678909", "FULANO", "RUA A");
    // The buyer's name and address are dropped on this model; the thermal driver sends all three
    // through AbreCupomMFD.
    EXPECT_EQ(argumentosDe("AbreCupom"), QList<QByteArray>({"12345678909"}));
    EXPECT_EQ(vezes("AbreCupomMFD"), 0);
    // Still 0 with a coupon open, as this model's driver does not count coupons.
    EXPECT_EQ(driver->No_ContadorCupomFiscal(), 0);
}

TEST_F(CupomFiscal, SemPapelNaoAbreOCupom)
{
    auto driver = termica();
    sim->definirPapel(EstadoPapelECF::Fim);
    const Erro e = erroDe([&] { driver->AbrirCupomFiscal("", "", ""); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), "Impressora sem papel.");
    EXPECT_EQ(e.fonte(), "BOECFBematechTermica.AbrirCupomFiscal -> BOECFBematechTermica.AbrirCupomFiscal");
    // The paper is checked before the command, so nothing has been opened when the error arrives.
    EXPECT_EQ(vezes("AbreCupomMFD"), 0);
}

TEST_F(CupomFiscal, AberturaAceitaSemCupomAbertoERecusada)
{
    auto driver = mp2x();
    // The queued code reports success but opens nothing in the simulator. The driver must not
    // trust the code alone: it looks for the open coupon and throws when there is none.
    sim->injetarCodigo("AbreCupom", 1);
    esperarErro([&] { driver->AbrirCupomFiscal("", "", ""); }, 0x80040660,
                "Erro, não foi possível abrir o cupom fiscal.");
}

TEST_F(CupomFiscal, PoucoPapelDepoisDoItemAvisaComOItemJaRegistrado)
{
    auto driver = mp2x();
    driver->AbrirCupomFiscal("", "", "");
    // Set after the opening, so that the warning comes from the sale.
    sim->definirPapel(EstadoPapelECF::Pouco);
    const Erro e = erroDe([&] { driver->VenderItem(item, produto, empresa); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040600u);
    EXPECT_EQ(e.descricao(), "Bobina acabando");
    EXPECT_EQ(e.fonte(), "BOECFBematechMP2xFIx.VenderItem -> BOECFBematechMP2xFIx.VenderItem");
    // The exception is a warning: the item is already on the coupon, and a caller that sold it
    // again would register it twice.
    EXPECT_EQ(driver->No_UltimoItemVendido(), 1);
}

// One tax case: the kind of product and its ICMS situation, then the printer function and tax code
// they must lead to.
struct Tributacao {
    int tipo;
    int tribIcms;
    const char* funcao;
    const char* codigo;
};

// Joins the ready-made item of CupomFiscal to the parameter, so each case sets two product fields
// and nothing else.
class TributacaoDoItem : public CupomFiscal, public ::testing::WithParamInterface<Tributacao> {};

TEST_P(TributacaoDoItem, MercadoriasPelaSituacaoEServicosPeloIssDaEmpresa)
{
    auto driver = mp2x();
    produto.No_Tipo = static_cast<TipoProdutoServico>(GetParam().tipo);
    produto.No_TribIcms = static_cast<uint8_t>(GetParam().tribIcms);
    // Queued under the expected function, so a sale sent through the other one would not get this
    // code.
    sim->injetarCodigo(GetParam().funcao, 1);
    driver->VenderItem(item, produto, empresa);
    EXPECT_EQ(argumentosDe(GetParam().funcao).value(2), QByteArray(GetParam().codigo));
}

// Situations 6, 4 and 8 send a fixed two-letter code, and 0 sends the product's rate, 1700. The
// last row keeps situation 6 but is a service: it goes through VendeItem with the company's 5 % as
// 0500.
INSTANTIATE_TEST_SUITE_P(Casos, TributacaoDoItem,
                         ::testing::Values(Tributacao{1, 6, "VendeItemDepartamento", "FF"},
                                           Tributacao{1, 4, "VendeItemDepartamento", "II"},
                                           Tributacao{1, 8, "VendeItemDepartamento", "NN"},
                                           Tributacao{1, 0, "VendeItemDepartamento", "1700"},
                                           Tributacao{2, 6, "VendeItem", "0500"}));

TEST_F(CupomFiscal, ServicoVaiComQuantidadeInteiraEUnidadeDeMedidaNenhuma)
{
    auto driver = termica();
    produto.No_Tipo = TipoServicos;
    // Longer than the 29 characters the description is cut to.
    produto.Nm_Produto = QString(40, QLatin1Char('X'));
    // Services are sent as whole units, so 2.5 goes up to 3 and is sent as 0003 with type I. 2.5 x
    // 10 is exact, so no centavo adjustment is involved.
    item.Qt_Unidade = 2.5;
    item.Vl_UnitTabela = Currency::deInteiro(10);
    sim->injetarCodigo("VendeItem", 1);
    driver->VenderItem(item, produto, empresa);
    EXPECT_EQ(argumentosDe("VendeItem"), QList<QByteArray>({"123          ", QByteArray(29, 'X'), "0500", "I", "0003",
                                                            "3", "00010,000", "$", "00,00"}));
}

TEST_F(CupomFiscal, UnidadesCortadasOuCompletadasADuasLetras)
{
    auto driver = mp2x();
    // A longer unit is cut and a shorter one is filled with blanks, so the argument is two
    // characters wide even for a product with no unit.
    for (const auto& [unidade, enviada] : {std::pair{"LITRO", "LI"}, {"L", "L "}, {"", "  "}}) {
        produto.Cd_Unidade = QString::fromLatin1(unidade);
        sim->injetarCodigo("VendeItemDepartamento", 1);
        driver->VenderItem(item, produto, empresa);
        EXPECT_EQ(argumentosDe("VendeItemDepartamento").value(8), QByteArray(enviada));
    }
}

TEST_F(CupomFiscal, ProdutoSemTipoNaoEnviaNadaETerminaComFalhaDeComunicacao)
{
    auto driver = mp2x();
    // With neither goods nor service to choose from, no sale function is called, and the driver
    // reports this as a communication error.
    produto.No_Tipo = TipoIndefino;
    item.Qt_Unidade = 2;
    item.Vl_UnitTabela = Currency::deUnidades(34590);
    esperarErro([&] { driver->VenderItem(item, produto, empresa); }, 0x800405EE,
                "Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao");
    EXPECT_TRUE(funcoes().isEmpty());
    // The quantity is adjusted before the type is looked at, so the item changes even though the
    // sale fails: 2 x 3.459 = 6.918 needs 6.92, which 2.001 reaches with 6.921459.
    EXPECT_DOUBLE_EQ(item.Qt_Unidade, 2.001);
}

TEST_F(CupomFiscal, AliquotaNaoProgramadaERecusada)
{
    auto driver = mp2x();
    driver->AbrirCupomFiscal("", "", "");
    // 12.34 %, a rate the simulated printer does not have programmed.
    produto.Tx_Icms = Currency::deUnidades(123400);
    esperarErro([&] { driver->VenderItem(item, produto, empresa); }, 0x800405F3, "Aliquota nao cadastrada");
}

// A service at a rate the printer has no slot for is refused with the
// rate it lacks and where the company's rate is set, the ladder's text
// first; at the slot's rate it sells.
TEST_F(CupomFiscal, ServicoNaAliquotaQueAImpressoraNaoTemDizOndeSeInforma)
{
    produto.No_Tipo = TipoServicos;
    item.Qt_Unidade = 2;
    // The text is the rate as the message must show it, with a comma and two decimals; a zero rate
    // is refused like any other unknown one.
    const struct {
        Currency taxa;
        const char* texto;
    } casos[] = {
        {Currency(), "0,00"},
        {Currency::deUnidades(35000), "3,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        auto driver = mp2x();
        driver->AbrirCupomFiscal("", "", "");
        empresa.ObVO().Tx_Iss = c.taxa;
        esperarErro([&] { driver->VenderItem(item, produto, empresa); }, 0x800405F3,
                    QStringLiteral("Aliquota nao cadastrada: a impressora fiscal não tem a alíquota de ISS da "
                                   "empresa, %1 %. Ela é informada na retaguarda, em \"Configuração\" › "
                                   "\"Empresa Usuária\", com \"Alterar\", na página \"Opções\", "
                                   "\"Alíquota de ISS\".")
                        .arg(QLatin1String(c.texto)));
        // The refusal comes before the item is registered, so the coupon stays empty.
        EXPECT_EQ(driver->No_UltimoItemVendido(), 0);
        // Ends the coupon left open by the refused sale, so that the next pass can open its own.
        driver->CancelarUltimoCupom();
    }
    auto driver = mp2x();
    driver->AbrirCupomFiscal("", "", "");
    empresa.ObVO().Tx_Iss = Currency::deInteiro(5);
    driver->VenderItem(item, produto, empresa);
    EXPECT_EQ(argumentosDe("VendeItem").value(2), QByteArray("0500"));
    EXPECT_EQ(driver->No_UltimoItemVendido(), 1);
}

TEST_F(CupomFiscal, TermicaConfereOStatusDepoisDoItemEMP2xNao)
{
    for (int32_t modelo : {ModeloECFBematechMP2000FITH, ModeloECFBematechMP20FI2}) {
        auto driver = criar(modelo);
        // The sale itself is accepted; what differs between the models is whether the driver asks
        // for the status afterwards.
        sim->injetarCodigo("VendeItemDepartamento", 1);
        sim->injetarResposta("RetornoImpressora", "6,2,0");
        // The expected behaviour follows the driver class that criar() picked for the model
        // number.
        const bool termica = QByteArray(driver->nomeDaClasse()).contains("Termica");
        if (termica)
            esperarErro([&] { driver->VenderItem(item, produto, empresa); }, 0x80040660,
                        "Erro no resgistro do item no ECF");
        else
            EXPECT_NO_THROW(driver->VenderItem(item, produto, empresa));
        EXPECT_EQ(vezes("RetornoImpressora"), termica ? 1 : 0);
        // Drops the status answer that the MP2x driver leaves unread, and the call log with it.
        // Without this the thermal driver's one status query would still be counted when the MP2x
        // is expected to have made none.
        sim->limparFalhas();
        sim->limparChamadas();
    }
}

TEST_F(CupomFiscal, VenderItemPPEnviaQuantidadeInteiraOuEmMilesimos)
{
    auto driver = mp2x();
    struct Caso {
        int64_t milesimos;
        const char* tipo;
        const char* quantidade;
    };
    for (const Caso& c : {Caso{2500, "F", "0002500"}, Caso{2000, "I", "2"}, Caso{0, "F", "0000000"},
                          Caso{250, "F", "0000250"}}) {
        sim->injetarCodigo("VendeItem", 1);
        // Currency counts ten-thousandths, hence thousandths times 10.
        driver->VenderItemPP(77, Currency::deUnidades(c.milesimos * 10), Currency::deUnidades(25000), "AGUA", "FF");
        EXPECT_EQ(argumentosDe("VendeItem"),
                  QList<QByteArray>({"77", "AGUA", "FF", c.tipo, c.quantidade, "3", "2,5", "$", "00000000"}));
    }
}

TEST_F(CupomFiscal, CancelamentoDeItensPeloNumeroEmTresDigitos)
{
    auto driver = mp2x();
    driver->AbrirCupomFiscal("", "", "");
    // The first sale raises the item to 10.334. That quantity already gives 30.99 both cut and
    // rounded, so the other six leave it alone and all seven cost the same.
    for (int i = 0; i < 7; ++i)
        driver->VenderItem(item, produto, empresa);
    // Removes item 7, the last one sold; the next call removes item 2.
    driver->CancelarVendaItemAnterior();
    driver->CancelarVendaItemEspecifico(2);
    EXPECT_EQ(argumentosDe("CancelaItemGenerico"), QList<QByteArray>({"002"}));
    // Five items of 30.99 remain.
    EXPECT_EQ(driver->Vl_SubTotal(), Currency::deUnidades(5 * 309900));
    for (const auto& [numero, texto] : {std::pair{7, "007"}, {123, "123"}}) {
        // Item 7 is already cancelled and 123 was never sold, so the queued code has the calls
        // accepted and leaves the number's format to be checked.
        sim->injetarCodigo("CancelaItemGenerico", 1);
        driver->CancelarVendaItemEspecifico(static_cast<uint8_t>(numero));
        EXPECT_EQ(argumentosDe("CancelaItemGenerico"), QList<QByteArray>({texto}));
    }
}

// One closing case: the discount and increase given, then the letter and amount text that must be
// sent.
struct Fechamento {
    int64_t desconto;   // ten-thousandths
    int64_t acrescimo;
    const char* tipo;
    const char* valor;
};

// Built on the plain fixture, since starting the close needs no product or item.
class InicioDoFechamento : public ImpressoraDeTeste, public ::testing::WithParamInterface<Fechamento> {};

// One command carries one adjustment, so the driver sends the difference: D when the discount is
// larger than the increase, otherwise A.
TEST_P(InicioDoFechamento, DescontoOuAcrescimoPelaDiferenca)
{
    auto driver = mp2x();
    sim->injetarCodigo("IniciaFechamentoCupom", 1);
    driver->IniciarFechamentoDeCupom(Currency::deUnidades(GetParam().desconto),
                                     Currency::deUnidades(GetParam().acrescimo));
    EXPECT_EQ(argumentosDe("IniciaFechamentoCupom"), QList<QByteArray>({GetParam().tipo, "$", GetParam().valor}));
}

// 2.50 off and 4.00 on give A 1.50, and a discount of -3.00 turns into A 3.00. Equal values give A
// with the zero-filled text. Halves go to the even centavo: 0.125 becomes 0.12 and 0.135 becomes
// 0.14. The letter is chosen before rounding, so 0.004 is still D, with 0.00.
INSTANTIATE_TEST_SUITE_P(Casos, InicioDoFechamento,
                         ::testing::Values(Fechamento{100000, 0, "D", "10.00"},
                                           Fechamento{0, 0, "A", "00000000000.00"},
                                           Fechamento{70000, 70000, "A", "00000000000.00"},
                                           Fechamento{25000, 40000, "A", "1.50"},
                                           Fechamento{-30000, 0, "A", "3.00"},
                                           Fechamento{1250, 0, "D", "0.12"},
                                           Fechamento{1350, 0, "D", "0.14"},
                                           Fechamento{40, 0, "D", "0.00"},
                                           Fechamento{12345670000, 0, "D", "1234567.00"}));

TEST_F(CupomFiscal, PagamentoEmCentavosAoParEFormaCortadaEm16)
{
    auto driver = mp2x();
    // Half centavos go to the even neighbour, as in the discount: 12.5 becomes 12 and 13.5 becomes
    // 14.
    for (const auto& [valor, centavos] : {std::pair<int64_t, const char*>{1000000, "10000"}, {1250, "12"}, {1350, "14"}}) {
        sim->injetarCodigo("EfetuaFormaPagamento", 1);
        EXPECT_TRUE(driver->LancarRecebimento(QStringLiteral("CARTAO DE CREDITO VISA"), Currency::deUnidades(valor)));
        EXPECT_EQ(argumentosDe("EfetuaFormaPagamento"), QList<QByteArray>({"CARTAO DE CREDIT", centavos}));
    }
}

TEST_F(CupomFiscal, FormaDePagamentoNaoProgramada)
{
    auto driver = termica();
    // The same code -24 has three outcomes: a message about the payment form here, the general
    // status text in ValorPagoCupom, and no error at all when finishing the coupon.
    sim->injetarCodigo("EfetuaFormaPagamento", -24);
    esperarErro([&] { driver->LancarRecebimento("FIADO", Currency::deInteiro(1)); }, 0x800405F0,
                "Forma de pagamento não programada");
    sim->injetarCodigo("ValorPagoUltimoCupom", -24);
    esperarErro([&] { driver->ValorPagoCupom(); }, 0x800405F0, "Erro no Status da impressora");
    sim->injetarCodigo("TerminaFechamentoCupom", -24);
    QString mensagem;
    EXPECT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
}

TEST_F(CupomFiscal, PoucoPapelDepoisDoPagamentoChegaComoAviso)
{
    auto driver = mp2x();
    sim->injetarCodigo("EfetuaFormaPagamento", 1);
    // The payment command has been accepted by the time the paper is checked, so the exception
    // warns of little paper and does not undo the payment.
    sim->definirPapel(EstadoPapelECF::Pouco);
    const Erro e = erroDe([&] { driver->LancarRecebimento("Dinheiro", Currency::deInteiro(1)); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040600u);
    EXPECT_EQ(e.fonte(), "BOECFBematechMP2xFIx.LancarRecebimento -> BOECFBematechMP2xFIx.LancarRecebimento");
    // With no paper at all the payment returns true and does not throw; only the little-paper
    // state raises the warning here.
    sim->definirPapel(EstadoPapelECF::Fim);
    sim->injetarCodigo("EfetuaFormaPagamento", 1);
    EXPECT_TRUE(driver->LancarRecebimento("Dinheiro", Currency::deInteiro(1)));
}

TEST_F(CupomFiscal, MensagemDeFechamentoCortadaEm490TambemParaQuemChamou)
{
    auto driver = mp2x();
    sim->injetarCodigo("TerminaFechamentoCupom", 1);
    // One character over the limit. The argument is cut in place, so the caller can see how much
    // of the message was sent.
    QString mensagem(491, QLatin1Char('m'));
    driver->TerminarFechamentoDeCupom(mensagem);
    EXPECT_EQ(mensagem.size(), 490);
    EXPECT_EQ(argumentosDe("TerminaFechamentoCupom").value(0), QByteArray(490, 'm'));
}

TEST_F(CupomFiscal, CancelarOCupomAbertoEDepoisOUltimoFechado)
{
    auto driver = termica();
    driver->AbrirCupomFiscal("", "", "");
    driver->VenderItem(item, produto, empresa);
    // First case: the coupon is still open, and cancelling closes it and counts it as cancelled.
    EXPECT_TRUE(driver->CancelarUltimoCupom());
    EXPECT_FALSE(driver->CupomFiscalEstaAberto());
    EXPECT_EQ(driver->Qt_CuponsCancelados(), 1);

    driver->AbrirCupomFiscal("", "", "");
    driver->VenderItem(item, produto, empresa);
    driver->IniciarFechamentoDeCupom(Currency(), Currency());
    driver->LancarRecebimento("Dinheiro", Currency::deInteiro(40));
    QString mensagem;
    driver->TerminarFechamentoDeCupom(mensagem);
    // Both totals are taken before the cancellation, because the first cancelled coupon may
    // already have left its mark on them.
    const Currency gt = driver->Vl_GTotal();
    const Currency cancelados = driver->Vl_Cancelamentos();
    // Called for its effect: it clears the waiting time gathered so far, so that the check at the
    // end measures the cancellation alone.
    esperado();
    EXPECT_TRUE(driver->CancelarUltimoCupom());
    // Cancelling a closed coupon adds its full 30.99 to the cancellations and leaves the grand
    // total as it was.
    EXPECT_EQ(driver->Vl_Cancelamentos() - cancelados, Currency::deUnidades(309900));
    EXPECT_EQ(driver->Vl_GTotal(), gt);
    EXPECT_EQ(driver->Qt_CuponsCancelados(), 2);
    // The cancellation holds nothing back after it.
    EXPECT_EQ(esperado(), 0);
}

TEST_F(CupomFiscal, CupomAbertoPeloBitMaisBaixoDasFlags)
{
    auto driver = mp2x();
    // An odd value means an open coupon: 255 is open and 254 is not. -1 has the lowest bit set as
    // well, but negative flags count as closed.
    for (const auto& [flags, aberto] : {std::pair{"1", true}, {"3", true}, {"255", true}, {"0", false}, {"2", false},
                                        {"254", false}, {"-1", false}}) {
        sim->injetarResposta("FlagsFiscais", flags);
        EXPECT_EQ(driver->CupomFiscalEstaAberto(), aberto) << flags;
    }
}

}  // namespace
