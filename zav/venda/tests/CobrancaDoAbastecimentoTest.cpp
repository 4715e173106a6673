#include "ItensNoBanco.h"

#include "BOCaixa.h"
#include "BOSistema.h"
#include "DigitacaoNoFoco.h"
#include "FormatoBR.h"
#include "VOCaixa.h"
#include "Vexo.h"

namespace {

using teste::DigitacaoNoFoco;

// A dispensing as the pump box measures and totals it: its litres at its
// price, halves of a cent up.
struct Abastecido {
    const char* nome;
    const char* litros;
    const char* preco;
    const char* total;
    const char* quantidade;  // as the item entry shows it and the tape prints it
};

void PrintTo(const Abastecido& a, std::ostream* os)
{
    *os << a.nome;
}

// Pump 1's one pending dispensing, the case's, sold by the cashier's keys:
// the nature, Enter to the pump, "1", Enter to the list, Enter to the
// item's ">" and Enter there.
class CobrancaDoAbastecimento : public ItensNoBanco, public ::testing::WithParamInterface<Abastecido> {
protected:
    void SetUp() override
    {
        ItensNoBanco::SetUp();
        if (IsSkipped())
            return;
        const Abastecido& a = GetParam();
        executarNoBanco({QStringLiteral("DELETE FROM Abastecimento WHERE Cd_Abastecimento <> 102"),
                         QStringLiteral("UPDATE Abastecimento SET Qt_LitrosAutomacao = %1, Vl_Preco = %2, Vl_Total = %3")
                             .arg(QLatin1String(a.litros), QLatin1String(a.preco), QLatin1String(a.total)),
                         QStringLiteral("UPDATE Produto SET Vl_Preco = %1 WHERE Cd_Produto = 1")
                             .arg(QLatin1String(a.preco))});
    }
};

// The printer charges the pump's total, the tape printing the quantity of
// the item entry beside the price; the coupon's total and its item's
// quantity by its price and the shift's fuel sold are the same amount.
TEST_P(CobrancaDoAbastecimento, ItemCobradoOTotalDaBomba)
{
    const Abastecido& a = GetParam();
    const Currency total = Currency::deTextoSql(QLatin1String(a.total));
    const QString reais = FormatoBR::numero(total, QStringLiteral("###,##0.00"));
    abrirVenda();
    natureza("COMBUSTÍVEL");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Bomba"));
    DigitacaoNoFoco::digitar(QStringLiteral("1"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Total"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
    const QString quantidade = QString::fromLatin1(a.quantidade);
    EXPECT_EQ(texto("Qt_Unidade"), FormatoBR::numero(QString(quantidade).replace(u',', u'.').toDouble(), QString()));
    EXPECT_EQ(texto("Vl_TotalLiquido"), reais) << "what the printer will charge";
    const qint64 gtAntes = ecf.estado().gt;
    DigitacaoNoFoco::teclar(Qt::Key_Return);

    EXPECT_EQ(ecf.estado().gt - gtAntes, total.unidades() / 100);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    EXPECT_EQ(ecf.estado().cupom.itens.front().valor, total.unidades() / 100);
    const QString linha = QStringLiteral("%1 LT X %2").arg(quantidade, QString::fromLatin1(a.preco).replace(u'.', u','));
    EXPECT_TRUE(bobina().contains(linha)) << linha.toStdString() << "\n" << bobina().toStdString();
    EXPECT_TRUE(baixado(102));
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_TotalLiquido FROM CupomFiscal")).paraCurrency(), total);
    EXPECT_EQ(Currency::deTextoSql(QLatin1String(a.preco)).vezes(doItem("Qt_Unidade").paraDouble(), 2), total);
    EXPECT_EQ(caixas.pendentes(), 0u);

    BOSistema& programa = Vexo::ObBOSistema();
    programa.AbrirConexao(QStringLiteral("Turno"));
    BOCaixa turno;
    turno.setObBOSistema(&programa);
    turno.ObVO().Cd_PessoaUsuaria = 1;
    turno.ObVO().Cd_Caixa = 7;
    turno.CalcularCaixa();
    programa.FecharConexao(QStringLiteral("Turno"));
    EXPECT_EQ(turno.ObVO().Vl_TotCombustiveisVend, total);
}

// 5,05, 5,01 and 5,02 l at 5,999 and both at 6,289 were charged a cent over
// the pump when the quantity was raised until its amount cut equalled it
// rounded; 10,01 l was charged as the pump by that rule too.
INSTANTIATE_TEST_SUITE_P(
    Abastecimentos, CobrancaDoAbastecimento,
    ::testing::Values(Abastecido{"CincoLitrosECinco", "5.05", "5.999", "30.29", "5,050"},
                      Abastecido{"CincoLitrosEUm", "5.01", "5.999", "30.05", "5,010"},
                      Abastecido{"CincoLitrosEDois", "5.02", "5.999", "30.11", "5,020"},
                      Abastecido{"DezLitrosEUm", "10.01", "5.999", "60.05", "10,010"},
                      Abastecido{"UmLitro", "1", "6.289", "6.29", "1,000"},
                      Abastecido{"UmLitroESete", "1.07", "6.289", "6.73", "1,070"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
