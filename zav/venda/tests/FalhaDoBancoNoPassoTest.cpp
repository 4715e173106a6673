#include "ItensNoBanco.h"
#include "PagamentoNoBanco.h"

#include "CaixaQueAnota.h"
#include "DigitacaoNoFoco.h"

#include <QElapsedTimer>
#include <functional>

namespace {

using teste::DigitacaoNoFoco;

class FalhaDoBancoNoPassoTest;

// A step of the next item on a coupon open with one item sold, and the
// table it reads, set aside so that the step's read fails and boxes it.
struct PassoComFalha {
    const char* nome;
    const char* tabela;
    // From the focus "&Vender" leaves after an item, to where the next key
    // reads the table.
    void (*chegar)(FalhaDoBancoNoPassoTest&);
    // The cashier's keys that bring the box.
    void (*falhar)(FalhaDoBancoNoPassoTest&);
    // Where the focus is left for the cashier to go on.
    const char* foco;
    // The table back, the cashier's keys from there, the item's own fields
    // last: the item then sold through the step's ">".
    void (*seguir)(FalhaDoBancoNoPassoTest&);
};

class FalhaDoBancoNoPassoTest : public ItensNoBanco, public ::testing::WithParamInterface<PassoComFalha> {
public:
    void afastar(const char* tabela)
    {
        executarNoBanco({QStringLiteral("ALTER TABLE %1 RENAME TO %1Fora").arg(QLatin1String(tabela))});
    }
    void devolver(const char* tabela)
    {
        executarNoBanco({QStringLiteral("ALTER TABLE %1Fora RENAME TO %1").arg(QLatin1String(tabela))});
    }
    void oleo()
    {
        natureza("PRODUTO");
        escrever("Qt_Unidade", QStringLiteral("1"));
        escrever("Cd_Produto", QStringLiteral("2"));
        passarPor("Cd_Produto");
    }
    // The pump's number typed again where the focus is: its dispensings listed.
    void bombaDeNovo()
    {
        DigitacaoNoFoco::teclar(Qt::Key_Backspace);
        DigitacaoNoFoco::digitar(QStringLiteral("1"));
        EXPECT_EQ(dispensings(), (QList<int>{102, 103, 101}));
    }
    using ItensNoBanco::controle;
    using ItensNoBanco::natureza;
    using ItensNoBanco::texto;
    using ItensNoBanco::CodigoDeBarras;
};

// The failure boxed; the coupon open as it was, on the item page, the
// page and the step's field enabled and the focus on that field; the
// table back, the cashier goes on from there and the item is sold on the
// same coupon, its second.
TEST_P(FalhaDoBancoNoPassoTest, PassoHabilitadoComOFocoEORetomadaSegue)
{
    const PassoComFalha& p = GetParam();
    abrirVenda();
    oleo();
    ASSERT_TRUE(concluirItem());
    const int coo = ecf.estado().coo;
    controle<QWidget>("cmdVenderItens").setFocus();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdVenderItens");
    p.chegar(*this);
    ASSERT_FALSE(HasFatalFailure());

    afastar(p.tabela);
    {
        teste::CaixaQueAnota anotadas;
        p.falhar(*this);
        devolver(p.tabela);
        // Each statement on the table set aside tells of it.
        ASSERT_FALSE(anotadas.textos.isEmpty());
        for (const QString& t : anotadas.textos)
            EXPECT_TRUE(t.contains(QLatin1String(p.tabela), Qt::CaseInsensitive)) << t.toStdString();
    }
    EXPECT_EQ(tela->AndamentoCupom(), 1) << logDe(QStringLiteral("ZAV.log")).toStdString();
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 3);
    EXPECT_TRUE(controle<QWidget>("PicturePassos(3)").isEnabled());
    EXPECT_TRUE(controle<QWidget>(p.foco).isEnabled());
    for (const char* botao : {"cmdVenderItens", "cmdCancelarItem", "cmdCancelarVenda"})
        EXPECT_FALSE(controle<QWidget>(botao).isHidden()) << botao;
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), p.foco);

    p.seguir(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(concluirItem());
    EXPECT_EQ(ecf.estado().coo, coo);
    EXPECT_EQ(ecf.estado().cupom.itens.size(), 2u);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex")), 2);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaDoBancoNoPassoTest,
    ::testing::Values(
        // "&Vender" for the next item reads the shift again; a product sale
        // that stops not at the quantity starts at the bar code.
        PassoComFalha{"Turno", "Caixa", [](FalhaDoBancoNoPassoTest&) {},
                      [](FalhaDoBancoNoPassoTest&) { DigitacaoNoFoco::teclar(Qt::Key_Space); }, "Cd_CodBarras",
                      [](FalhaDoBancoNoPassoTest&) {
                          DigitacaoNoFoco::digitar(FalhaDoBancoNoPassoTest::CodigoDeBarras);
                          DigitacaoNoFoco::teclar(Qt::Key_Tab);
                      }},
        // The fuel nature chosen, the pump's number typed: its dispensings read.
        PassoComFalha{"Bomba", "Abastecimento",
                      [](FalhaDoBancoNoPassoTest& t) {
                          DigitacaoNoFoco::teclar(Qt::Key_Space);
                          t.natureza("COMBUSTÍVEL");
                          t.controle<QWidget>("Cd_Bomba").setFocus();
                      },
                      [](FalhaDoBancoNoPassoTest&) { DigitacaoNoFoco::digitar(QStringLiteral("1")); }, "Cd_Bomba",
                      [](FalhaDoBancoNoPassoTest& t) { t.bombaDeNovo(); }},
        // The product's item confirmed with ">": its row written.
        PassoComFalha{"Item", "ItemCupomFiscal",
                      [](FalhaDoBancoNoPassoTest& t) {
                          DigitacaoNoFoco::teclar(Qt::Key_Space);
                          t.oleo();
                          t.controle<QWidget>("cmdConcluir(3)").setFocus();
                      },
                      [](FalhaDoBancoNoPassoTest&) { DigitacaoNoFoco::teclar(Qt::Key_Space); }, "Cd_CodBarras",
                      [](FalhaDoBancoNoPassoTest&) {
                          DigitacaoNoFoco::digitar(FalhaDoBancoNoPassoTest::CodigoDeBarras);
                          DigitacaoNoFoco::teclar(Qt::Key_Tab);
                      }}),
    [](const ::testing::TestParamInfo<PassoComFalha>& info) { return std::string(info.param.nome); });

class FalhaDoBancoNoPagamentoTest : public PagamentoNoBanco {
protected:
    // Alt+R typed where the focus is, as the cashier presses "&Receber";
    // the button clicks itself a moment later.
    void receberPeloTeclado()
    {
        DigitacaoNoFoco::teclar(Qt::Key_R, Qt::AltModifier);
        QElapsedTimer espera;
        espera.start();
        while (espera.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// The receipt's type chosen while its table cannot be read: the box shown
// once, the payment page enabled with the focus on the type's list and the
// coupon still selling; the table back, the type chosen again there, the
// value typed and confirmed, the sale is paid once and concluded.
TEST_F(FalhaDoBancoNoPagamentoTest, TipoDoRecebimentoHabilitadoComOFocoEORetomadaSegue)
{
    abrirVenda({100});
    mostrarTela();
    controle<QWidget>("cmdReceberVenda").setFocus();
    ASSERT_NO_FATAL_FAILURE(receberPeloTeclado());
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_TipoRecebimento");
    executarNoBanco({QStringLiteral("ALTER TABLE TipoRecebimento RENAME TO TipoRecebimentoFora")});
    {
        teste::CaixaQueAnota anotadas;
        escolher(QStringLiteral("DINHEIRO"));
        executarNoBanco({QStringLiteral("ALTER TABLE TipoRecebimentoFora RENAME TO TipoRecebimento")});
        ASSERT_EQ(anotadas.textos.size(), 1) << anotadas.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(anotadas.textos[0].contains(QLatin1String("TipoRecebimento"), Qt::CaseInsensitive))
            << anotadas.textos[0].toStdString();
    }
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(controle<QWidget>("PicturePassos(4)").isEnabled());
    EXPECT_TRUE(controle<QWidget>("Cd_TipoRecebimento").isEnabled());
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_TipoRecebimento");

    escolher(QStringLiteral("DINHEIRO"));
    sairDaLista();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Vl_Recebimento");
    DigitacaoNoFoco::digitar(QStringLiteral("100"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdConcluir(4)");
    DigitacaoNoFoco::teclar(Qt::Key_Space);
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_TRUE(concluido());
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace
