#include "LoginNoBanco.h"

#include "Erro.h"
#include "OptionButton.h"
#include "Timer.h"
#include "VOCaixa.h"
#include "VOUsuario.h"

namespace {

// The login left in "&Baixar vendas automaticamente" on a station whose
// pump 1 is written off by this computer and pump 2 by another; every
// dispensing is of the shift 9 of ANA, employee 42. The sale screen's automatic sale is
// stood in for by one that records the dispensing and settles it, or fails.
class BaixaAutomaticaTest : public LoginNoBanco {
protected:
    void SetUp() override
    {
        LoginNoBanco::SetUp();
        if (IsSkipped())
            return;
        const auto sql = [this](const QString& s) { executar(s); };
        patio::bomba(sql, {.codigo = 1, .endereco = "41", .computador = "ESTE"});
        patio::bomba(sql, {.codigo = 2, .endereco = "42", .computador = "OUTRO"});
        executar(QStringLiteral("UPDATE Bomba SET Nm_ComputadorBaixaAutomatica = '%1' WHERE Cd_Bomba = 1")
                     .arg(VOSistema::Nm_Computador()));
        executar(QStringLiteral("UPDATE Usuario SET FlMCupomFiscal_I = 1"));
        gravarCaixa(9, 1, hoje, Cd_SituacaoAberto);
        for (const auto& [codigo, endereco, termino, marcado] :
             {std::tuple{101, "41", "2024-03-05 10:00:05", true}, {102, "41", "2024-03-05 10:00:01", true},
              {103, "41", "2024-03-05 09:30:00", false}, {201, "42", "2024-03-05 09:00:00", true}})
            patio::abastecimento(sql, {.codigo = codigo, .endereco = endereco, .termino = termino, .caixa = 9,
                                       .automatica = marcado});
        auto l = ligacoes();
        l.descarregarTelaDeVenda = [this] { ++descargas; };
        l.venderAutomaticamente = [this](db::Recordset& rs) {
            const int32_t codigo = rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong();
            vendidos << codigo;
            EXPECT_EQ(Vexo::ObBOCaixa()->ObVO().Cd_Caixa, 9);
            EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("ANA"));
            if (falhar)
                throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Venda recusada"), QStringLiteral("CupomFiscal"));
            executar(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = %1").arg(codigo));
            return true;
        };
        janela = std::make_unique<Senha>(l);
        carregar();
        janela->OptEntrada(2).setValue(true);
        janela->OptEntrada_Click(2);
    }
    void tick() { janela->TimerEmissaoAutomatica().tick(); }

    QList<int32_t> vendidos;
    int descargas = 0;
    bool falhar = false;
};

// One dispensing a tick, the oldest first; another computer's and an
// unmarked one never; the timer back on after each tick.
TEST_F(BaixaAutomaticaTest, UmPorVezOMaisAntigoPrimeiro)
{
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_TRUE(janela->TimerEmissaoAutomatica().Enabled());
        EXPECT_TRUE(janela->OptEntrada(2).isEnabled());
    }
    EXPECT_EQ(vendidos, (QList<int32_t>{102, 101}));
    EXPECT_EQ(descargas, 3);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A failed sale is shown and logged; the timer comes back and the same
// dispensing is tried again at the next tick.
TEST_F(BaixaAutomaticaTest, FalhaERelatadaEOTimerVolta)
{
    falhar = true;
    caixas.esperar(caixas::erro(QStringLiteral("Venda recusada")), vbOK);
    tick();
    EXPECT_TRUE(janela->TimerEmissaoAutomatica().Enabled());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("CupomFiscal, Senha.BaixaAutomaticaVenda")));
    falhar = false;
    tick();
    EXPECT_EQ(vendidos, (QList<int32_t>{102, 102}));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace
