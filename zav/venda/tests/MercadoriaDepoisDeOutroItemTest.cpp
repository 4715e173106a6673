#include "ItensNoBanco.h"

#include "BOEmpresaUsuaria.h"
#include "DigitacaoNoFoco.h"
#include "VOEmpresaUsuaria.h"

#include <QKeySequence>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// What the coupon holds before the goods.
enum class Antes { ServicoVendido, ServicoRecusado, CombustivelVendido };

// On the station's one point of sale, an item of another kind on the
// coupon, then the motor oil typed straight into the item fields: its
// quantity, Enter, Tab past the bar code, its code, Enter up to ">".
class MercadoriaDepoisDeOutroItem : public ItensNoBanco, public ::testing::WithParamInterface<Antes> {
protected:
    // The quantity typed, then the product's code; Enter up to ">" and Enter there.
    void venderPeloCodigo(const QString& quantidade, const QString& codigo)
    {
        ASSERT_NO_FATAL_FAILURE(ateOConcluirPeloCodigo(quantidade, codigo));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    }
    // Pump 1's first pending dispensing, 5,00, by keys from the pump field.
    void venderCombustivel()
    {
        natureza("COMBUSTÍVEL");
        controle<QWidget>("Cd_Bomba").setFocus();
        DigitacaoNoFoco::digitar(QStringLiteral("1"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Total"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    }
};

// Whatever came before it, a service sold, a service the printer refused
// (the company has no ISS rate of its slots) or a fuel item, the goods
// sell at once with the coupon's point of sale, no box, the printer and
// the database holding them.
TEST_P(MercadoriaDepoisDeOutroItem, VendeNoPontoDeVendaDoCupom)
{
    if (GetParam() == Antes::ServicoVendido)
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5")});
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    const auto& pontos = controle<ComboBox>("Cd_PonVen");
    ASSERT_EQ(pontos.ListIndex(), 1) << "the coupon's opening chose the station's single point of sale";
    size_t itens = 0;
    switch (GetParam()) {
    case Antes::ServicoVendido:
    case Antes::ServicoRecusado:
        natureza("PRODUTO");
        if (GetParam() == Antes::ServicoRecusado)
            caixas.esperar({QStringLiteral("Aliquota nao cadastrada: a impressora fiscal não tem a alíquota de ISS "
                                           "da empresa, 0,00 %. Ela é informada na retaguarda, em \"Configuração\" › "
                                           "\"Empresa Usuária\", com \"Alterar\", na página \"Opções\", "
                                           "\"Alíquota de ISS\"."),
                            QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                           vbOK);
        ASSERT_NO_FATAL_FAILURE(venderPeloCodigo(QStringLiteral("2"), QStringLiteral("3")));
        itens = GetParam() == Antes::ServicoVendido ? 1 : 0;
        break;
    case Antes::CombustivelVendido:
        ASSERT_NO_FATAL_FAILURE(venderCombustivel());
        itens = 1;
        natureza("PRODUTO");
        break;
    }
    ASSERT_EQ(ecf.estado().cupom.itens.size(), itens);
    ASSERT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(pontos.ListIndex(), 0) << "the item before sold at no point of sale";

    ASSERT_NO_FATAL_FAILURE(venderPeloCodigo(QStringLiteral("1"), QString::number(Oleo)));
    EXPECT_EQ(caixas.mostradas().size(), GetParam() == Antes::ServicoRecusado ? 1u : 0u);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), itens + 1);
    EXPECT_EQ(ecf.estado().cupom.itens.back().descricao, QStringLiteral("OLEO MOTOR 1L"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND Cd_Produto = %1 "
                                    "AND Cd_PonVen = 1")
                         .arg(Oleo)),
              1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex WHERE Cd_Produto = %1").arg(Oleo)), 1);
}

// A station with two points of sale: none is chosen for the coupon, so the
// cashier picks "LOJA" by the arrows for the first motor oil; a service
// sells at none; the motor oil typed straight after it sells at "LOJA"
// again, the point the cashier chose last, with nothing chosen anew.
TEST_F(MercadoriaDepoisDeOutroItem, DepoisDoServicoNoUltimoPontoEscolhido)
{
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5"),
                     QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen) VALUES (1, 2, 'LOJA')")});
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    const auto& pontos = controle<ComboBox>("Cd_PonVen");
    ASSERT_EQ(pontos.ListCount(), 3);
    natureza("PRODUTO");
    controle<QWidget>("Qt_Unidade").setFocus();
    DigitacaoNoFoco::digitar(QStringLiteral("1"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::teclar(Qt::Key_Tab);
    DigitacaoNoFoco::digitar(QString::number(Oleo));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_PonVen"));
    for (int i = 0; i < 3 && pontos.Text() != QLatin1String("LOJA"); ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Down);
    ASSERT_EQ(pontos.Text(), QStringLiteral("LOJA"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(venderPeloCodigo(QStringLiteral("2"), QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(venderPeloCodigo(QStringLiteral("1"), QString::number(Oleo)));
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 3u);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND COALESCE(Cd_PonVen, 0) = 0 "
                                    "AND Cd_Produto = 3")),
              1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND Cd_PonVen = 2 "
                                    "AND Cd_Produto = %1")
                         .arg(Oleo)),
              2);
}

// Fuel after the goods, by keys alone: Enter on "&Vender" leads to the bar
// code with the nature kept; Esc twice goes back past "Quant." to the
// nature, Up chooses "COMBUSTÍVEL", Enter leads to the pump; pump 1, Enter
// to its first dispensing, Enter to ">", Enter sells it.
TEST_F(MercadoriaDepoisDeOutroItem, CombustivelDepoisDaMercadoriaPorTeclas)
{
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    natureza("PRODUTO");
    ASSERT_NO_FATAL_FAILURE(venderPeloCodigo(QStringLiteral("1"), QString::number(Oleo)));
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    const auto passo = [](Qt::Key tecla, const char* foco) {
        DigitacaoNoFoco::teclar(tecla);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), foco) << QKeySequence(tecla).toString().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "Cd_CodBarras"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Escape, "Qt_Unidade"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Escape, "Tp_NaturezaProduto"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Up, "Tp_NaturezaProduto"));
    ASSERT_EQ(texto("Tp_NaturezaProduto"), QStringLiteral("COMBUSTÍVEL"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "Cd_Bomba"));
    DigitacaoNoFoco::digitar(QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "Vl_Total"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "cmdConcluir(3)"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 2u);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND Cd_Produto = 1")), 1);
}

// Goods after fuel, by keys alone: the dispensing sold, Enter on "&Vender"
// opens the next item on the nature, Enter leads to "Bomba" and Esc back to
// the nature; Down chooses "PRODUTO", Enter leads to "Produto"; the motor
// oil's code typed, Enter up to ">" and Enter sell it.
TEST_F(MercadoriaDepoisDeOutroItem, MercadoriaDepoisDoCombustivelPorTeclas)
{
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    ASSERT_EQ(texto("Tp_NaturezaProduto"), QStringLiteral("COMBUSTÍVEL"));
    const auto passo = [](Qt::Key tecla, const char* foco) {
        DigitacaoNoFoco::teclar(tecla);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), foco) << QKeySequence(tecla).toString().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(venderCombustivel());
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdVenderItens"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "Tp_NaturezaProduto"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "Cd_Bomba"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Escape, "Tp_NaturezaProduto"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Down, "Tp_NaturezaProduto"));
    ASSERT_EQ(texto("Tp_NaturezaProduto"), QStringLiteral("PRODUTO"));
    ASSERT_NO_FATAL_FAILURE(passo(Qt::Key_Return, "Cd_Produto"));
    DigitacaoNoFoco::digitar(QString::number(Oleo));
    for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 2u);
    EXPECT_EQ(ecf.estado().cupom.itens.back().descricao, QStringLiteral("OLEO MOTOR 1L"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND Cd_Produto = %1")
                         .arg(Oleo)),
              1);
}

INSTANTIATE_TEST_SUITE_P(Itens, MercadoriaDepoisDeOutroItem,
                         ::testing::Values(Antes::ServicoVendido, Antes::ServicoRecusado, Antes::CombustivelVendido),
                         [](const auto& info) {
                             switch (info.param) {
                             case Antes::ServicoVendido: return std::string("ServicoVendido");
                             case Antes::ServicoRecusado: return std::string("ServicoRecusado");
                             case Antes::CombustivelVendido: break;
                             }
                             return std::string("CombustivelVendido");
                         });

}  // namespace
