#include "VendaDeItemDeTeste.h"

#include "BOEmpresaUsuaria.h"
#include "Erro.h"
#include "TransacaoAberta.h"

#include <latch>
#include <thread>

namespace {

class VendaConcorrenteDeAbastecimentoTest : public VendaDeItemDeTeste {
protected:
    // One station selling the dispensing on its own coupon, in the sale's
    // transaction, on its own connection and thread; true when it sold it.
    bool vender(std::latch& largada, int32_t numeroDoCupom, QString& falha)
    {
        BOSistema estacao;
        apontar(estacao);
        estacao.ObBOEmpresaUsuaria().setObBOSistema(&estacao);
        estacao.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        estacao.ObBOEmpresaUsuaria().ObVO().Dt_InicialContEstoque = produtos::dia(1);
        estacao.AbrirConexao(QStringLiteral("Tela"));
        BOItemCupomFiscal bo;
        bo.setObBOSistema(&estacao);
        preencher(bo, combustivel, 20, 1, numeroDoCupom, 7);
        bool vendido = false;
        largada.arrive_and_wait();
        try {
            TransacaoAberta transacao(estacao.ObVO(), QStringLiteral("Tela"));
            vendido = bo.Incluir(Tp_VendaAcertadaSemEmissaoNF);
            transacao.gravar();
        } catch (const Erro& e) {
            falha = e.descricao();
        }
        estacao.FecharConexao(QStringLiteral("Tela"));
        return vendido;
    }
};

// Two stations sell the same dispensing at the same moment: one sale holds
// it, the other is refused and leaves nothing behind.
TEST_F(VendaConcorrenteDeAbastecimentoTest, SoUmaVendaLevaOAbastecimento)
{
    cupom(4522);
    abastecimento(7, 20);
    bool vendidoA = false, vendidoB = false;
    QString falhaA, falhaB;
    {
        std::latch largada(2);
        std::thread a([&] { vendidoA = vender(largada, 4521, falhaA); });
        std::thread b([&] { vendidoB = vender(largada, 4522, falhaB); });
        a.join();
        b.join();
    }
    EXPECT_NE(vendidoA, vendidoB) << falhaA.toStdString() << " | " << falhaB.toStdString();
    const QString falha = vendidoA ? falhaB : falhaA;
    EXPECT_EQ(falha, QStringLiteral("Este abastecimento ja foi baixado, operacao nao permitida"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE Cd_Abastecimento = 7")).paraLong(), 1);
    EXPECT_TRUE(baixado(7));
    EXPECT_EQ(lancamentos(combustivel), 1);
    EXPECT_DOUBLE_EQ(estoque(combustivel), 980);
}

}  // namespace
