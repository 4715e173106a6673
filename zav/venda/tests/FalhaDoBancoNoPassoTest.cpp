#include "ItensNoBanco.h"

#include "CaixaQueAnota.h"
#include "DigitacaoNoFoco.h"

namespace {

using teste::DigitacaoNoFoco;

// The sale's item step on a coupon already open, a database failure boxed
// in the middle of it: the table a step reads set aside, then put back.
class FalhaDoBancoNoPassoTest : public ItensNoBanco {
protected:
    void afastar(const char* tabela)
    {
        executarNoBanco({QStringLiteral("ALTER TABLE %1 RENAME TO %1Fora").arg(QLatin1String(tabela))});
    }
    void devolver(const char* tabela)
    {
        executarNoBanco({QStringLiteral("ALTER TABLE %1Fora RENAME TO %1").arg(QLatin1String(tabela))});
    }
};

// One case a step of the item's sale and the table it reads.
struct PassoComFalha {
    const char* nome;
    const char* tabela;
    // The cashier's keys that reach the step, from the focus "&Vender"
    // leaves after an item; the box comes on the last.
    std::function<void()> teclas;
    // Where the focus is left for the cashier to go on: a product sale
    // that stops not at the quantity starts at the bar code.
    const char* foco;
};

class FalhaDoBancoNoPasso : public FalhaDoBancoNoPassoTest, public ::testing::WithParamInterface<PassoComFalha> {};

// The box shown once, the item page left enabled with the focus on the
// step's control and the coupon open as it was; the table back, the
// cashier's keys from there sell the item on the same coupon.
TEST_P(FalhaDoBancoNoPasso, PassoHabilitadoComOFocoEORetomadaSegue)
{
    const PassoComFalha& p = GetParam();
    abrirVenda();
    natureza("PRODUTO");
    escrever("Qt_Unidade", QStringLiteral("1"));
    escrever("Cd_Produto", QStringLiteral("2"));
    passarPor("Cd_Produto");
    ASSERT_TRUE(concluirItem());
    const int coo = ecf.estado().coo;
    controle<QWidget>("cmdVenderItens").setFocus();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdVenderItens"));

    afastar(p.tabela);
    {
        teste::CaixaQueAnota anotadas;
        p.teclas();
        ASSERT_EQ(anotadas.textos.size(), 1) << anotadas.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(anotadas.textos[0].contains(QLatin1String(p.tabela), Qt::CaseInsensitive))
            << anotadas.textos[0].toStdString();
    }
    devolver(p.tabela);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 3);
    EXPECT_TRUE(controle<QWidget>("Tp_NaturezaProduto").isEnabled());
    EXPECT_TRUE(controle<QWidget>(p.foco).isEnabled());
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QString::fromLatin1(p.foco));

    // On from where the focus was left: the product's bar code typed there.
    DigitacaoNoFoco::digitar(CodigoDeBarras);
    EXPECT_EQ(texto("Cd_CodBarras"), CodigoDeBarras);
    passarPor("Cd_CodBarras");
    EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("OLEO MOTOR 1L"));
    ASSERT_TRUE(concluirItem());
    EXPECT_EQ(ecf.estado().coo, coo);
    EXPECT_EQ(ecf.estado().cupom.itens.size(), 2u);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal")), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaDoBancoNoPasso,
    ::testing::Values(
        // "&Vender" for the next item reads the shift again.
        PassoComFalha{"Turno", "Caixa", [] { DigitacaoNoFoco::teclar(Qt::Key_Space); }, "Cd_CodBarras"}),
    [](const ::testing::TestParamInfo<PassoComFalha>& info) { return std::string(info.param.nome); });

}  // namespace
