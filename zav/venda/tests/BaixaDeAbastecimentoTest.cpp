#include "ItensNoBanco.h"

#include "BOAbastecimento.h"
#include "BOEmpresaUsuaria.h"
#include "VOAbastecimento.h"
#include "VOEmpresaUsuaria.h"

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa CupomComItens{
    QStringLiteral("Existe um cupom aberto, por essa razão não é possível executar baixa automática."),
    QStringLiteral("Existe cupom aberto"), vbOKOnly, vbExclamation};

// Pump 1 is written off automatically by this computer and pump 2, with an
// older marked dispensing, by another; the shift's cashier 3 may issue
// coupons. Cash is receipt type 5, of payment type 3 and due type 1.
class BaixaDeAbastecimentoTest : public ItensNoBanco {
protected:
    void SetUp() override
    {
        ItensNoBanco::SetUp();
        if (IsSkipped())
            return;
        const auto executar = [this](const QString& sql) { executarNoBanco({sql}); };
        patio::funcionario(executar, 3, "CAIXA TRES", 30);
        patio::bomba(executar, {.codigo = 2, .endereco = "42", .computador = "OUTRO"});
        patio::abastecimento(executar, {.codigo = 201, .endereco = "42", .termino = "2024-03-05 08:00:00",
                                        .litros = 2, .total = 10, .caixa = 7, .automatica = true,
                                        .encerrante = 500});
        executarNoBanco({QStringLiteral("UPDATE Bomba SET Cd_Produto = 1, Nm_ComputadorBaixaAutomatica = '%1' "
                                        "WHERE Cd_Bomba = 1")
                             .arg(VOSistema::Nm_Computador()),
                         QStringLiteral("UPDATE Bomba SET Cd_Produto = 1 WHERE Cd_Bomba = 2"),
                         QStringLiteral("UPDATE Abastecimento SET Ic_BaixaAutomatica = 1, No_TipoPagamento = 3, "
                                        "No_TipoVencimento = 1 WHERE Cd_Abastecimento IN (101, 103)"),
                         QStringLiteral("UPDATE TipoRecebimento SET No_TipoPagamento = 3, No_TipoVencimento = 1")});
    }

    db::Recordset proximo()
    {
        BOAbastecimento abastecimento;
        abastecimento.setObBOSistema(&Vexo::ObBOSistema());
        abastecimento.ObVO().Cd_PessoaUsuaria = 1;
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs = abastecimento.ConsultarProximoAbastecimentosBaixaAutomatica();
        Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
        return rs;
    }
};

// The oldest marked dispensing of this computer's pumps is sold as the
// coupon's item in a transaction of its own, which stays when a later step
// of the automatic sale fails; the failure reaches the caller with the
// member in its source and leaves the screen out of the automatic sale.
TEST_F(BaixaDeAbastecimentoTest, AutomaticaVendeOMaisAntigoDesteComputador)
{
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong(), 101);
    try {
        tela->BaixaAutomaticaVenda(rs);
        ADD_FAILURE() << "the payment step is not there yet and must fail the sale";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.fonte().contains(QStringLiteral(" -> CupomFiscal.BaixaAutomaticaVenda, "))) << e.fonte().toStdString();
    }
    EXPECT_FALSE(tela->Ic_BaixaAutomaticaEmAndamento());
    EXPECT_EQ(doItem("Cd_Abastecimento").paraLong(), 101);
    EXPECT_TRUE(baixado(101));
    EXPECT_FALSE(baixado(201)) << "another computer's dispensing";
    EXPECT_EQ(proximo().valor(QStringLiteral("Cd_Abastecimento")).paraLong(), 103);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// With no receipt type for cash available in sales the automatic sale
// fails before anything is opened.
TEST_F(BaixaDeAbastecimentoTest, AutomaticaSemTipoDeRecebimentoFalhaSemVender)
{
    executarNoBanco({QStringLiteral("UPDATE TipoRecebimento SET Fl_DisNaVenda = 0")});
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    try {
        tela->BaixaAutomaticaVenda(rs);
        ADD_FAILURE() << "no receipt type to pay with";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    }
    EXPECT_FALSE(tela->Ic_BaixaAutomaticaEmAndamento());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
}

// The quick sale refuses a screen whose coupon holds items.
TEST_F(BaixaDeAbastecimentoTest, RapidaRecusaCupomComItens)
{
    abrirVenda();
    natureza("PRODUTO");
    escrever("Qt_Unidade", QStringLiteral("1"));
    escrever("Cd_Produto", QStringLiteral("2"));
    passarPor("Cd_Produto");
    ASSERT_TRUE(concluirItem());
    caixas.esperar(CupomComItens, vbOK);
    EXPECT_FALSE(tela->BaixaRapidaVenda(1, 102, 21, 0, QString(), 0, 5, QString(), QString(), QDateTime()));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 1);
    EXPECT_FALSE(baixado(102));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A dispensing its pump does not list (another pump's) is not sold.
TEST_F(BaixaDeAbastecimentoTest, RapidaNaoVendeAbastecimentoForaDaLista)
{
    ASSERT_TRUE(abrirTela());
    EXPECT_FALSE(tela->BaixaRapidaVenda(1, 201, 21, 0, QString(), 0, 5, QString(), QString(), QDateTime()));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Cd_Abastecimento = 201")), 0);
    EXPECT_FALSE(baixado(201));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace
