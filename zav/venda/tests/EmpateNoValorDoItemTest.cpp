#include "ItensNoBanco.h"

#include "BOMapaResumoECF.h"
#include "BOReducaoZ.h"
#include "DigitacaoNoFoco.h"
#include "FormatoBR.h"
#include "ImpressoraFiscal.h"
#include "VOMapaResumoECF.h"

#include <QLabel>

namespace {

using teste::DigitacaoNoFoco;

// An item whose price by its quantity is an exact half cent, or near one.
struct ItemNoEmpate {
    const char* nome;
    const char* quantidade;
    const char* preco;
    const char* total;  // as the printer charges it, and the screen shows it
};

void PrintTo(const ItemNoEmpate& c, std::ostream* os)
{
    *os << c.nome;
}

// Goods at 17 % (product 4) sold by keys at a price of three places: the
// quantity, Enter, Tab past the bar code, the code, Enter up to ">" and
// Enter there; then "&Receber", Down to cash, Enter, a 10,00 note typed
// and Enter twice.
class EmpateNoValorDoItem : public ItensNoBanco, public ::testing::WithParamInterface<ItemNoEmpate> {
protected:
    static constexpr int32_t Agua = 4;

    void SetUp() override
    {
        ItensNoBanco::SetUp();
        if (IsSkipped())
            return;
        executarNoBanco({QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, "
                                        "Cd_Unidade, Vl_Preco, No_SitTributaria, No_TribIcms, Tx_Icms, "
                                        "Tx_BaseCalculo, Ic_Ativo) VALUES (1, %1, 'AGUA MINERAL', 1, 'UN', %2, "
                                        "'00', 0, 17, 100, 1)")
                             .arg(Agua)
                             .arg(QLatin1String(GetParam().preco)),
                         QStringLiteral("UPDATE TipoRecebimento SET Fl_AceitarValorPositivo = 1, "
                                        "Fl_PermitirTrocoNaVenda = 1 WHERE Cd_TipoRecebimento = 5")});
    }

    Variant doCupom(const char* coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE Ic_Excluido = 0").arg(QLatin1String(coluna)));
    }
};

// The coupon stores what the printer charged, a tie to the even cent, so
// the sale concludes without the box that cancels it, the change counted
// from that total; the day reduced, its map built from the coupons carries
// that total in the 17 % slot and is stored.
TEST_P(EmpateNoValorDoItem, VendidoPorTeclasConcluidoEMapeado)
{
    const ItemNoEmpate& c = GetParam();
    const Currency total = Currency::deTextoSql(QLatin1String(c.total));
    abrirVenda();
    natureza("PRODUTO");
    ASSERT_NO_FATAL_FAILURE(ateOConcluirPeloCodigo(QString::fromLatin1(c.quantidade), QString::number(Agua)));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    EXPECT_EQ(doCupom("Vl_TotalLiquido").paraCurrency(), total);

    QTest::mouseClick(&controle<QPushButton>("cmdReceberVenda"), Qt::LeftButton);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_TipoRecebimento"));
    auto& tipos = controle<ComboBox>("Cd_TipoRecebimento");
    for (int i = 0; i < 5 && tipos.Text() != QLatin1String("DINHEIRO"); ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Down);
    ASSERT_EQ(tipos.Text(), QStringLiteral("DINHEIRO"));
    QTest::keyClick(&tipos, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Recebimento"));
    DigitacaoNoFoco::teclar(Qt::Key_End);
    DigitacaoNoFoco::teclar(Qt::Key_Home, Qt::ShiftModifier);
    DigitacaoNoFoco::digitar(QStringLiteral("10,00"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(4)"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);

    EXPECT_EQ(caixas.mostradas().size(), 0u) << caixas.mostradas().front().texto.toStdString();
    EXPECT_TRUE(doCupom("Ic_CupomConcluido").paraBoolean());
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(ecf.estado().gt, total.unidades() / 100);
    EXPECT_EQ(doCupom("Vl_TotProd").paraCurrency(), total);
    EXPECT_EQ(controle<QLabel>("Linha(1)").text(),
              QStringLiteral("TROCO:") + FormatoBR::numero(Currency::deInteiro(10) - total, QStringLiteral("###,##0.00")));

    // The day reduced that night, the printer opened the next morning, and
    // the back office's map built on its own connection.
    const QDateTime movimento = doCupom("Dt_Movimento").paraData();
    ImpressoraFiscal& impressora = tela->mObBOImpressora();
    relogio.definir(Data::civil(movimento.date(), QTime(22, 0)));
    impressora.ImprimirReducaoZ();
    relogio.definir(Data::civil(movimento.date().addDays(1), QTime(7, 0)));
    ASSERT_TRUE(impressora.AbrirDia());
    BOSistema& programa = Vexo::ObBOSistema();
    programa.AbrirConexao(QStringLiteral("Retaguarda"));
    BOReducaoZ reducao;
    reducao.setObBOSistema(&programa);
    reducao.setObVO(impressora.DadosultimaReducaoZ(programa));
    reducao.Salvar();
    BOMapaResumoECF mapa;
    mapa.setObBOSistema(&programa);
    VOMapaResumoECF& m = mapa.ObVO();
    m.Cd_PessoaUsuaria = 1;
    m.No_Impressora = 1;
    m.Dt_Movimento = movimento;
    mapa.ObterDadosMapaResumo();
    mapa.Incluir();
    programa.FecharConexao(QStringLiteral("Retaguarda"));
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM MapaResumoECF")).paraLong(), 1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_GTotalFinal - Vl_GTotalInicial FROM MapaResumoECF")).paraCurrency(),
              total);
    Currency na17;
    for (int n = 1; n <= 16; ++n) {
        const QString slot = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (m.obter(QStringLiteral("Al_T") + slot).paraCurrency() == Currency::deInteiro(17))
            na17 = m.obter(QStringLiteral("Vl_T") + slot).paraCurrency();
    }
    EXPECT_EQ(na17, total);
}

INSTANTIATE_TEST_SUITE_P(Itens, EmpateNoValorDoItem,
                         ::testing::Values(ItemNoEmpate{"TresDe1175", "3", "1.175", "3.52"},
                                           ItemNoEmpate{"SeteDe1155", "7", "1.155", "8.08"},
                                           ItemNoEmpate{"TresDe1165ParaCima", "3", "1.165", "3.50"},
                                           ItemNoEmpate{"ForaDoEmpate", "3", "1.176", "3.53"}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
