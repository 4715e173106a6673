/*
 * Drives the sale screen on a database through a credit sale by plate and checks when AbrirCupom
 * refuses it. The fixture switches the company's option on before the module starts;
 * venderPorPlaca then brings the screen to the point of opening the coupon. The tests queue the
 * boxes they expect before calling AbrirCupom, and read the outcome from its result,
 * AndamentoCupom and the database.
 */
#include "TelaDeVendaNoBanco.h"

#include "ComboBox.h"
#include "EstadoECF.h"

#include <QPushButton>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// A move into selling checked by the sale condition: credit by plate here.
class CondicaoDeVendaTest : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // UPDATE would still run for a skipped test.
        if (IsSkipped())
            return;
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda12 = 1")});
        iniciarModulo();
    }

    // The plate sale's screen with the customer and the plate identified.
    void venderPorPlaca(const QString& placa)
    {
        ASSERT_TRUE(abrirTela());
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("A CREDITO C/PLACA")));
        identificarCliente(5);
        tela->mObBOCupomFiscal().ObVO().Cd_Veiculo = placa;
    }
    // The plate in the query is fixed, so it finds only a row for ABC1234. An Empty result is how
    // the tests see that no vehicle was recorded.
    Variant doVeiculo(const QString& coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM Veiculo WHERE Cd_Veiculo = 'ABC1234'").arg(coluna));
    }
    static Caixa erro(const QString& texto) { return {texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}; }
};

TEST_F(CondicaoDeVendaTest, SemPlacaNaoVende)
{
    venderPorPlaca(QString());
    caixas.esperar(erro(QStringLiteral("Placa não informado ou inválida")), vbOK);
    EXPECT_FALSE(tela->AbrirCupom());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(coupons(), 0);
}

TEST_F(CondicaoDeVendaTest, VeiculoNaoCadastradoSemDireitoDeCadastrarNaoPergunta)
{
    Vexo::ObBOUsuario().ObVO().FlCVeiculos_I = Fl_OpcaoProibida;
    venderPorPlaca(QStringLiteral("ABC1234"));
    // Customer 5 was identified, yet the refusal for an unregistered plate names the customer. It
    // is the only box queued: the question about registering is not expected.
    caixas.esperar(erro(QStringLiteral("Cliente não informado ou inválido")), vbOK);
    EXPECT_FALSE(tela->AbrirCupom());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(doVeiculo(QStringLiteral("Cd_Veiculo")).ehEmpty());
}

TEST_F(CondicaoDeVendaTest, VeiculoCadastradoNaHoraSaiLiberado)
{
    Vexo::ObBOUsuario().ObVO().FlCVeiculos_I = Fl_OpcaoPermitida;
    venderPorPlaca(QStringLiteral("ABC1234"));
    caixas.esperar({QStringLiteral("Veículo não cadastrado, cadastrar?"), QStringLiteral("Cadastrar veículo?"), vbYesNo,
                    vbQuestion, vbDefaultButton2},
                   vbYes);
    EXPECT_TRUE(tela->AbrirCupom());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    // Yes is the only answer given, so credit status 2, the brand "-" and customer 5 are filled in
    // without further input.
    EXPECT_EQ(doVeiculo(QStringLiteral("No_SituacaoCredito")).paraLong(), 2);
    EXPECT_EQ(doVeiculo(QStringLiteral("Nm_Marca")).paraString(), QStringLiteral("-"));
    EXPECT_EQ(doVeiculo(QStringLiteral("Cd_Cliente")).paraLong(), 5);
}

TEST_F(CondicaoDeVendaTest, NaoAoCadastroRecusaPeloCliente)
{
    Vexo::ObBOUsuario().ObVO().FlCVeiculos_I = Fl_OpcaoPermitida;
    venderPorPlaca(QStringLiteral("ABC1234"));
    caixas.esperar({QStringLiteral("Veículo não cadastrado, cadastrar?"), QStringLiteral("Cadastrar veículo?"), vbYesNo,
                    vbQuestion, vbDefaultButton2},
                   vbNo);
    caixas.esperar(erro(QStringLiteral("Cliente não informado ou inválido")), vbOK);
    EXPECT_FALSE(tela->AbrirCupom());
    EXPECT_TRUE(doVeiculo(QStringLiteral("Cd_Veiculo")).ehEmpty());
}

}  // namespace
