#include "ItensNoBanco.h"

#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "JanelasFilhas.h"
#include "ListBox.h"
#include "Retrato.h"
#include "VOECF.h"
#include "VendaDoItem.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <functional>
#include <vector>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class VendaDeItensTest : public ItensNoBanco {
protected:
    void TearDown() override
    {
        BuilderBusca::instancia().liberar();
        BuilderBusca::instancia().setObBOSistema(nullptr);
        BuilderBusca::instancia().setObGravador(nullptr);
        ItensNoBanco::TearDown();
    }
};

// A pump's pending dispensings by total, the smallest loaded; with no litres
// from the box the quantity is the thousandth nearest the listed total over
// the dispensing's price that the printer charges that total for.
TEST_F(VendaDeItensTest, CombustivelPelaBombaListaPendentesECarregaOPrimeiro)
{
    executarNoBanco({QStringLiteral("UPDATE Abastecimento SET Vl_Preco = 2.499 WHERE Cd_Abastecimento = 103")});
    abrirVenda();
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    EXPECT_EQ(entradas(), (QStringList{QStringLiteral("          5,00 - 05/03/24 09:10:00 - "),
                                        QStringLiteral("         50,00 - 05/03/24 09:20:00 - "),
                                        QStringLiteral("        120,00 - 05/03/24 09:00:00 - ")}));
    EXPECT_EQ(dispensings(), (QList<int>{102, 103, 101}));
    EXPECT_EQ(texto("Cd_Produto"), QStringLiteral("1"));
    EXPECT_EQ(texto("Vl_UnitTabela"), QStringLiteral("5,00"));
    EXPECT_EQ(texto("Qt_Unidade"), QStringLiteral("1"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().Cd_Abastecimento, 102);
    controle<ComboBox>("Vl_Total").setListIndex(1);
    EXPECT_EQ(texto("Vl_UnitTabela"), QStringLiteral("2,499"));
    EXPECT_EQ(texto("Vl_UnitVenda"), QStringLiteral("2,499"));
    EXPECT_EQ(texto("Qt_Unidade"), QStringLiteral("20,008"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().Qt_Unidade, 20.008);
}

// The fuel item sold: its row, the stock card, the write-off, the list and
// the printer's tape tell the same item.
TEST_F(VendaDeItensTest, CombustivelVendidoConcordaEmTodosOsRegistros)
{
    abrirVenda();
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    controle<ComboBox>("Vl_Total").setListIndex(1);
    ASSERT_EQ(texto("Qt_Unidade"), QStringLiteral("10"));
    const qint64 gtAntes = ecf.estado().gt;
    ASSERT_TRUE(concluirItem());
    EXPECT_EQ(doItem("Cd_Abastecimento").paraLong(), 103);
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 10);
    EXPECT_EQ(doItem("Vl_UnitTabela").paraCurrency(), Currency::deInteiro(5));
    EXPECT_TRUE(baixado(103));
    EXPECT_FALSE(baixado(102));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex WHERE Cd_Produto = 1 AND Cd_LancamentoCardex = %1")
                         .arg(doItem("Cd_LancamentoCardex").paraLong())),
              1);
    EXPECT_EQ(ecf.estado().gt - gtAntes, 5000);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_GTotal FROM CupomFiscal")).paraCurrency(),
              Currency::deUnidades(ecf.estado().gt * 100));
    EXPECT_EQ(linhaDaLista(1), QStringLiteral("01|1|DIESEL|LT|10,000|5,000|50,00"));
    EXPECT_TRUE(bobina().contains(QStringLiteral("DIESEL")));
    EXPECT_EQ(texto("Cd_Bomba"), QString()) << "the item fields are cleared for the next";
    EXPECT_EQ(entradas(), QStringList{QStringLiteral(" ")});
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The cashier's keyboard sells a dispensing: "&Vender" leaves the focus on
// the nature, Enter leads to the pump field, pump field and list are in
// sight, Enter from the list reaches the item's ">", and Enter there sells
// the item the list loaded.
TEST_F(VendaDeItensTest, CombustivelVendidoPeloTecladoComOsCamposAVista)
{
    using teste::DigitacaoNoFoco;
    abrirVenda();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_NaturezaProduto"));
    natureza("COMBUSTÍVEL");
    auto& bomba = controle<QLineEdit>("Cd_Bomba");
    auto& lista = controle<ComboBox>("Vl_Total");
    EXPECT_FALSE(bomba.visibleRegion().isEmpty());
    EXPECT_FALSE(lista.visibleRegion().isEmpty());
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Bomba"));
    DigitacaoNoFoco::digitar(QStringLiteral("1"));
    EXPECT_EQ(bomba.text(), QStringLiteral("1"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Total"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    QWidget* concluir = QApplication::focusWidget();
    ASSERT_EQ(concluir, &controle<QWidget>("cmdConcluir(3)"));
    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 3);
    EXPECT_EQ(concluir->visibleRegion().boundingRect().size(), concluir->size()) << "the mouse reaches it too";
    EXPECT_EQ(texto("Vl_TotalLiquido"), QStringLiteral("5,00")) << "what the printer will charge";
    const qint64 gtAntes = ecf.estado().gt;
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(ecf.estado().gt - gtAntes, 500);
    EXPECT_TRUE(baixado(102));
    EXPECT_FALSE(baixado(103));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A dispensing the pump manager gave up (102, R$ 5,00) is listed as lost for
// the cashier to confirm at the pump, sold by keys like any other, and
// written off once by its item, so no longer pending.
TEST_F(VendaDeItensTest, PerdidoPeloGerenciadorListadoEVendidoUmaVez)
{
    using teste::DigitacaoNoFoco;
    executarNoBanco({QStringLiteral("UPDATE Abastecimento SET Tp_OrigemRegistro = %1 WHERE Cd_Abastecimento = 102")
                         .arg(Tp_OrigemRegistroPerdido)});
    abrirVenda();
    natureza("COMBUSTÍVEL");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Bomba"));
    DigitacaoNoFoco::digitar(QStringLiteral("1"));
    EXPECT_EQ(entradas(), (QStringList{QStringLiteral("          5,00 - 05/03/24 09:10:00 - PERDIDO: CONFIRA NA BOMBA"),
                                        QStringLiteral("         50,00 - 05/03/24 09:20:00 - "),
                                        QStringLiteral("        120,00 - 05/03/24 09:00:00 - ")}));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Total"));
    teste::fotografar(*tela, QStringLiteral("zav-abastecimento-perdido"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    const qint64 gtAntes = ecf.estado().gt;
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(ecf.estado().gt - gtAntes, 500);
    EXPECT_TRUE(baixado(102));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Cd_Abastecimento = 102")), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE Ic_Baixado = 0 AND Tp_OrigemRegistro = %1")
                         .arg(Tp_OrigemRegistroPerdido)),
              0);
}

// A fast cashier's Enter keys (leave the pump, leave the list, ">") arrive
// while the pump's reading lets events run: they wait for the reading and
// then sell, as typed, the dispensing it loaded, with the pump's pipe
// system on the item and on its stock-card row.
TEST_F(VendaDeItensTest, TeclasDuranteALeituraDaBombaVendemComOSistemaDaBomba)
{
    using teste::DigitacaoNoFoco;
    executarNoBanco({QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto) "
                                    "VALUES (1, 4, 1)"),
                     QStringLiteral("UPDATE Bomba SET Cd_SisTubulacao = 4 WHERE Cd_Bomba = 1")});
    abrirVenda();
    natureza("COMBUSTÍVEL");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Bomba"));
    const auto& pendentes = controle<QWidget>("Vl_Total");
    // Each case sells the smallest dispensing still pending.
    const struct {
        const char* quando;
        std::function<bool()> chegou;
        int32_t abastecimento;
        qint64 centavos;
    } casos[] = {
        {"once the reading has begun", [&] { return !pendentes.isEnabled(); }, 102, 500},
        {"once the list holds the dispensings", [&] { return dispensings().contains(103); }, 103, 5000},
        {"once the dispensing is loaded",
         [&] { return tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().Cd_Abastecimento == 101; }, 101, 12000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quando);
        natureza("COMBUSTÍVEL");
        controle<QWidget>("Cd_Bomba").setFocus();
        bool teclou = false;
        relogio.aoCeder = [&] {
            if (teclou || !c.chegou())
                return;
            teclou = true;
            for (int i = 0; i < 3; ++i)
                DigitacaoNoFoco::teclar(Qt::Key_Return);
        };
        const qint64 gtAntes = ecf.estado().gt;
        DigitacaoNoFoco::digitar(QStringLiteral("1"));
        relogio.aoCeder = nullptr;
        ASSERT_TRUE(teclou);
        EXPECT_EQ(ecf.estado().gt - gtAntes, c.centavos);
        const int No_Item =
            contar(QStringLiteral("SELECT COALESCE(MAX(No_Item), 0) FROM ItemCupomFiscal WHERE Ic_Excluido = 0"));
        ASSERT_GT(No_Item, 0);
        EXPECT_EQ(doItem("Cd_Abastecimento", No_Item).paraLong(), c.abastecimento);
        EXPECT_EQ(doItem("Cd_SisTubulacao", No_Item).paraLong(), 4);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Cd_SisTubulacao FROM Cardex WHERE Cd_LancamentoCardex = %1")
                                 .arg(doItem("Cd_LancamentoCardex", No_Item).paraLong()))
                      .paraLong(),
                  4);
        EXPECT_TRUE(baixado(c.abastecimento));
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

// Whatever runs while the listing lets events run, once the pump read has
// listed its dispensings, finds the pump's pipe system already on the item.
TEST_F(VendaDeItensTest, OSistemaDaBombaJaNoItemQuandoALeituraCede)
{
    executarNoBanco({QStringLiteral("UPDATE Bomba SET Cd_SisTubulacao = 4 WHERE Cd_Bomba = 1")});
    abrirVenda();
    natureza("COMBUSTÍVEL");
    const VOItemCupomFiscal& item = tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO();
    std::vector<int> sistemasVistos;
    relogio.aoCeder = [&] {
        if (dispensings().contains(102))
            sistemasVistos.push_back(item.Cd_SisTubulacao);
    };
    controle<QWidget>("Cd_Bomba").setFocus();
    teste::DigitacaoNoFoco::digitar(QStringLiteral("1"));
    relogio.aoCeder = nullptr;
    ASSERT_FALSE(sistemasVistos.empty());
    EXPECT_EQ(sistemasVistos, std::vector<int>(sistemasVistos.size(), 4));
}

// Quantity and prices as typed or written, and the totals they make.
TEST_F(VendaDeItensTest, QuantidadePrecosETotais)
{
    abrirVenda();
    natureza("PRODUTO");
    const struct {
        const char* nome;
        const char* quantidade;
        const char* tabela;
        const char* venda;
        const char* liquido;
        const char* bruto;
        double noItem;
    } casos[] = {
        {"dobroComDesconto", "2", "1,50", "1,25", "2,50", "3,00", 2},
        {"milhar", "1000", "1,5", "1,5", "1.500,00", "1.500,00", 1000},
        {"meioCentavoAoPar", "1", "0,125", "0,125", "0,12", "0,12", 1},
        {"meioCentavoAoParAcima", "1", "0,135", "0,135", "0,14", "0,14", 1},
        // The printer charges one thousandth, as its command carries it.
        {"quantidadeDeQuatroCasas", "0,00124", "1000", "1000", "1,00", "1,00", 0.00124},
        {"milharComPontoNaoENumero", "1.234,5", "2", "2", "0,00", "0,00", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->LimparItem();
        escrever("Qt_Unidade", QString());
        escrever("Vl_UnitTabela", QString::fromUtf8(c.tabela));
        escrever("Vl_UnitVenda", QString::fromUtf8(c.venda));
        escrever("Qt_Unidade", QString::fromUtf8(c.quantidade));
        EXPECT_EQ(texto("Vl_TotalLiquido"), QString::fromUtf8(c.liquido));
        EXPECT_EQ(entradas(), QStringList{QString::fromUtf8(c.bruto)});
        EXPECT_DOUBLE_EQ(tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().Qt_Unidade, c.noItem);
    }
    // Typed, the point is the decimal comma; the field empties as it is entered.
    auto& quantidade = controle<QLineEdit>("Qt_Unidade");
    quantidade.setFocus();
    EXPECT_EQ(quantidade.text(), QString());
    QTest::keyClicks(&quantidade, QStringLiteral("1.5"));
    EXPECT_EQ(quantidade.text(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().Qt_Unidade, 1.5);
    EXPECT_EQ(texto("Vl_TotalLiquido"), QStringLiteral("3,00"));
}

// A quantity typed past what an amount may be, sixteen digits or the bound
// itself: the item's ">" names the field before anything reaches the
// printer, stores nothing and gives the field back to the cashier, with
// no bare overflow on the way; the quantity typed again sells the item,
// and the next item sells too.
TEST_F(VendaDeItensTest, QuantidadeGrandeDemaisNomeiaOCampoEAVendaSegue)
{
    using teste::DigitacaoNoFoco;
    abrirVenda();
    natureza("PRODUTO");
    const Caixa grandeDemais{QString::fromUtf8("O valor de Quant. é grande demais."),
                             QString::fromUtf8("Valor inválido"), vbOKOnly, vbExclamation};
    // From the quantity to the item's ">" by the bar code, as the cashier goes.
    const auto ateOConcluir = [&](const QString& quantidade) {
        DigitacaoNoFoco::digitar(quantidade);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_CodBarras"));
        DigitacaoNoFoco::digitar(CodigoDeBarras);
        for (int i = 0; i < 3 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
        EXPECT_EQ(texto("Cd_Produto"), QString::number(Oleo));
    };
    const int linhasAntes = linhasDaLista();
    controle<QWidget>("Qt_Unidade").setFocus();
    for (const char* digitado : {"1234567890123456", "100000000000"}) {
        SCOPED_TRACE(digitado);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
        ASSERT_NO_FATAL_FAILURE(ateOConcluir(QString::fromLatin1(digitado)));
        caixas.esperar(grandeDemais, vbOK);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
        EXPECT_EQ(texto("Qt_Unidade"), QString()) << "emptied for typing, as the field is entered";
        EXPECT_EQ(chamadasDe("VendeItem") + chamadasDe("VendeItemDepartamento"), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
        EXPECT_EQ(linhasDaLista(), linhasAntes);
        EXPECT_EQ(tela->AndamentoCupom(), 1);
    }
    ASSERT_NO_FATAL_FAILURE(ateOConcluir(QStringLiteral("2")));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")), 1);
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 2);
    EXPECT_EQ(linhaDaLista(1), QStringLiteral("01|2|OLEO MOTOR 1L|UN|2,000|15,900|31,80"));
    controle<QWidget>("Qt_Unidade").setFocus();
    ASSERT_NO_FATAL_FAILURE(ateOConcluir(QStringLiteral("1")));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")), 2);
    EXPECT_EQ(linhaDaLista(2), QStringLiteral("02|2|OLEO MOTOR 1L|UN|1,000|15,900|15,90"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The quantity is held to what the printer's sale command takes, its
// pattern "0000.000" for goods and "0000" for services once rounded to it:
// beyond that the item's ">" refuses it by the field's caption before the
// printer, storing nothing; at the bound the item sells, printed and
// stored (single precision) as typed. The goods go by bar code, the
// service by its code.
TEST_F(VendaDeItensTest, QuantidadeAteOPadraoDoECFVendidaComoDigitada)
{
    using teste::DigitacaoNoFoco;
    // The oil sold by fractions too, and services taxed at the printer's
    // ISS rate.
    executarNoBanco({QStringLiteral("UPDATE Produto SET Ic_PermitidoVenderFracaoDeUnidade = 1 WHERE Cd_Produto = 2"),
                     QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5")});
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    const Caixa grandeDemais{QString::fromUtf8("O valor de Quant. é grande demais."),
                             QString::fromUtf8("Valor inválido"), vbOKOnly, vbExclamation};
    const struct {
        const char* digitado;
        bool servico;
        const char* naLista;  // the item's quantity on the list, or refused
    } casos[] = {
        {"123456789", false, nullptr},    {"10000", false, nullptr},   {"9999,9995", false, nullptr},
        {"9999,999", false, "9.999,999"}, {"1,5", false, "1,500"},   {"10000", true, nullptr},
        {"9999,5", true, nullptr},        {"9999", true, "9.999,000"},
    };
    int vendidos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.servico ? " (service)" : " (goods)"));
        natureza("PRODUTO");
        controle<QWidget>("Qt_Unidade").setFocus();
        DigitacaoNoFoco::digitar(QString::fromUtf8(c.digitado));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_CodBarras"));
        if (c.servico) {
            controle<QWidget>("Cd_Produto").setFocus();
            DigitacaoNoFoco::digitar(QStringLiteral("3"));
        } else {
            DigitacaoNoFoco::digitar(CodigoDeBarras);
        }
        for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
        ASSERT_EQ(texto("Cd_Produto"), c.servico ? QStringLiteral("3") : QString::number(Oleo));
        if (!c.naLista)
            caixas.esperar(grandeDemais, vbOK);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        EXPECT_EQ(caixas.pendentes(), 0u);
        if (!c.naLista) {
            EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
        } else {
            ++vendidos;
            const QStringList linha = linhaDaLista(vendidos).split(u'|');
            ASSERT_GT(linha.size(), 4);
            EXPECT_EQ(linha[4], QString::fromUtf8(c.naLista));
            EXPECT_EQ(FormatoBR::numero(doItem("Qt_Unidade", vendidos).paraDouble(), QStringLiteral("#,##0.000")),
                      QString::fromUtf8(c.naLista))
                << "stored as printed";
        }
        EXPECT_EQ(chamadasDe("VendeItem") + chamadasDe("VendeItemDepartamento"), vendidos);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), vendidos);
        EXPECT_EQ(tela->AndamentoCupom(), 1);
    }
}

// A service sold by fractions under half a unit would be charged none: the
// item's ">" refuses it by the item's rule, nothing printed or stored, and
// the cashier, typing half a unit instead, sells it charged as one.
TEST_F(VendaDeItensTest, ServicoCobradoComoNadaRecusadoEDepoisVendido)
{
    using teste::DigitacaoNoFoco;
    executarNoBanco({QStringLiteral("UPDATE Produto SET Ic_PermitidoVenderFracaoDeUnidade = 1 WHERE Cd_Produto = 3"),
                     QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5")});
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    const int linhasAntes = linhasDaLista();
    natureza("PRODUTO");
    ASSERT_NO_FATAL_FAILURE(ateOConcluirPeloCodigo(QStringLiteral("0,4"), QStringLiteral("3")));
    caixas.esperar({QStringLiteral("Erro:\r01) Serviço é cobrado em unidades inteiras, informe quantidade de no mínimo 1."),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(chamadasDe("VendeItem"), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
    EXPECT_EQ(linhasDaLista(), linhasAntes);
    EXPECT_EQ(tela->AndamentoCupom(), 1);

    natureza("PRODUTO");
    ASSERT_NO_FATAL_FAILURE(ateOConcluirPeloCodigo(QStringLiteral("0,5"), QStringLiteral("3")));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(chamadasDe("VendeItem"), 1);
    EXPECT_EQ(linhaDaLista(1), QStringLiteral("01|3|LAVAGEM|SV|1,000|30,000|30,00"));
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 1);
}

// What the list shows is what the printer charged and what is stored: a
// service sold by fractions goes to the printer as a whole quantity (2,5
// as 3, 1,4 as 1), goods whose amount has more than cents go with the
// quantity raised to fit them (2 at 3,459 as 2,001). Typed by keys, the
// item's "Total Pr.Venda" before ">", and the gross total the customer's
// display shows, already read what the printer will charge, the display
// with a service's charged units beside it (goods' typed quantity times
// the price rounds to the same total); each line of the list equals the
// printer's item and the stored item, and the lines add up to the
// printer's coupon; the list read again says the same.
TEST_F(VendaDeItensTest, ListaMostraOQueOECFCobrou)
{
    using teste::DigitacaoNoFoco;
    executarNoBanco({QStringLiteral("UPDATE Produto SET Ic_PermitidoVenderFracaoDeUnidade = 1, Vl_Preco = 3.459 "
                                    "WHERE Cd_Produto = 2"),
                     QStringLiteral("UPDATE Produto SET Ic_PermitidoVenderFracaoDeUnidade = 1 WHERE Cd_Produto = 3"),
                     QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5")});
    ASSERT_NO_FATAL_FAILURE(iniciarModulo());
    abrirVenda();
    // A printer that has sold before: its grand total is what the till
    // reads the charge from.
    ecf.alterar([](EstadoECF& e) { e.gt = 1234567; });
    const struct {
        const char* digitado;
        bool servico;
        const char* linha;  // the list's line as charged
        const char* visor;  // the display's second line before ">"
    } casos[] = {
        {"2", false, "01|2|OLEO MOTOR 1L|UN|2,001|3,459|6,92", "2,0 X 3,459 = 6,92"},
        {"2,5", true, "02|3|LAVAGEM|SV|3,000|30,000|90,00", "3,0 X 30 = 90,00"},
        {"1,4", true, "03|3|LAVAGEM|SV|1,000|30,000|30,00", "1,0 X 30 = 30,00"},
    };
    const auto doECF = [](const ItemCupomECF& i) {
        return QStringList{FormatoBR::numero(double(i.quantidadeMilesimos) / 1000, QStringLiteral("#,##0.000")),
                           FormatoBR::numero(double(i.unitarioMilesimos) / 1000, QStringLiteral("#,##0.000")),
                           FormatoBR::numero(double(i.valor) / 100, QStringLiteral("##,##0.00"))};
    };
    int vendidos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        natureza("PRODUTO");
        controle<QWidget>("Qt_Unidade").setFocus();
        DigitacaoNoFoco::digitar(QString::fromUtf8(c.digitado));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_CodBarras"));
        if (c.servico) {
            DigitacaoNoFoco::teclar(Qt::Key_Tab);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Produto"));
            DigitacaoNoFoco::digitar(QStringLiteral("3"));
        } else {
            DigitacaoNoFoco::digitar(CodigoDeBarras);
        }
        for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
        const QString antesDoConcluir = texto("Vl_TotalLiquido");
        const QStringList brutoAntes = entradas();
        EXPECT_EQ(controle<QLabel>("Linha(1)").text().toStdString(), c.visor)
            << "the display beside the charged total";
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ++vendidos;
        ASSERT_EQ(ecf.estado().cupom.itens.size(), size_t(vendidos));
        const QStringList linha = linhaDaLista(vendidos).split(u'|');
        EXPECT_EQ(linha.join(u'|').toStdString(), c.linha);
        EXPECT_EQ(antesDoConcluir.toStdString(), doECF(ecf.estado().cupom.itens.back()).value(2).toStdString())
            << "\"Total Pr.Venda\" before \">\" read what the printer charged";
        EXPECT_EQ(brutoAntes, QStringList{doECF(ecf.estado().cupom.itens.back()).value(2)})
            << "the customer's display read it too";
        ASSERT_EQ(linha.size(), 7);
        EXPECT_EQ(linha.mid(4).join(u'|').toStdString(), doECF(ecf.estado().cupom.itens.back()).join(u'|').toStdString())
            << "the list's line as the printer's";
        const double quantidade = doItem("Qt_Unidade", vendidos).paraDouble();
        EXPECT_EQ(FormatoBR::numero(quantidade, QStringLiteral("#,##0.000")).toStdString(), linha[4].toStdString())
            << "stored as listed";
        EXPECT_EQ(FormatoBR::numero(quantidade * doItem("Vl_UnitTabela", vendidos).paraDouble(),
                                    QStringLiteral("##,##0.00"))
                      .toStdString(),
                  linha[6].toStdString());
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
    // The lines add up to what the printer's coupon charges, and to the coupon stored.
    double somaDasLinhas = 0;
    for (int i = 1; i <= vendidos; ++i) {
        double valor = 0;
        ASSERT_TRUE(FormatoBR::lerNumero(linhaDaLista(i).section(u'|', 6), valor));
        somaDasLinhas += valor;
    }
    EXPECT_EQ(qRound64(somaDasLinhas * 100), ecf.estado().cupom.bruto());
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_Total FROM CupomFiscal")).paraCurrency(),
              Currency::deUnidades(ecf.estado().cupom.bruto() * 100));
    QStringList vendidas;
    for (int i = 1; i <= vendidos; ++i)
        vendidas << linhaDaLista(i);
    // A click on the list reads it again.
    auto& grade = controle<FlexGrid>("MSHLstItens");
    grade.setRowCount(grade.rowCount() - 1);
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(grade.model()->index(1, 2)).center());
    ASSERT_EQ(linhasDaLista(), vendidos + 2);
    for (int i = 1; i <= vendidos; ++i)
        EXPECT_EQ(linhaDaLista(i).toStdString(), vendidas.value(i - 1).toStdString()) << "read again from the coupon's items";
}

// A price field that is no number shows "0"; the keyed alteration comes
// off the table price, and one that is no number brings it back.
TEST_F(VendaDeItensTest, PrecoInvalidoEAlteracaoDigitada)
{
    abrirVenda();
    natureza("PRODUTO");
    const VOItemCupomFiscal& item = tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO();
    const struct {
        const char* nome;
        const char* tabela;
        const char* alteracao;
        const char* venda;
        const char* alteracaoFinal;
    } casos[] = {
        {"desconto", "2,599", "0,1", "2,499", "0,1"},
        {"acrescimo", "2,599", "-0,1", "2,699", "-0,1"},
        {"naoNumero", "2,50", "x", "2,50", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->LimparItem();
        escrever("Vl_UnitTabela", QString::fromUtf8(c.tabela));
        escrever("Vl_UnitVenda", QString::fromUtf8(c.tabela));
        escrever("Vl_AltDig", QString::fromUtf8(c.alteracao));
        EXPECT_EQ(texto("Vl_UnitVenda"), QString::fromUtf8(c.venda));
        EXPECT_EQ(texto("Vl_AltDig"), QString::fromUtf8(c.alteracaoFinal));
        EXPECT_EQ(item.Vl_UnitVenda, Variant(QString::fromUtf8(c.venda)).paraCurrency());
    }
    escrever("Vl_UnitTabela", QStringLiteral("abc"));
    EXPECT_EQ(texto("Vl_UnitTabela"), QStringLiteral("0"));
    EXPECT_EQ(item.Vl_UnitTabela, Currency());
    escrever("Qt_Unidade", QStringLiteral("3"));
    tela->LimparItem();
    EXPECT_EQ(texto("Qt_Unidade"), QStringLiteral("1"));
    EXPECT_EQ(texto("Vl_TotalLiquido"), QStringLiteral("0,00"));
    natureza("COMBUSTÍVEL");
    tela->LimparItem();
    EXPECT_EQ(texto("Qt_Unidade"), QString());
    EXPECT_EQ(texto("Vl_TotalLiquido"), QString());
}

// A product reached by its code, by its bar code or through the search
// is sold with its price, unit and point of sale.
TEST_F(VendaDeItensTest, ProdutoPorCodigoCodigoDeBarrasEBusca)
{
    BuilderBusca::instancia().setObBOSistema(&Vexo::ObBOSistema());
    BuilderBusca::instancia().setObGravador(&Vexo::gravador());
    teste::ExecutorModalRoteirizado modais;
    abrirVenda();
    const struct {
        const char* nome;
        std::function<void()> escolher;
    } caminhos[] = {
        {"codigo", [&] { escrever("Cd_Produto", QStringLiteral("2")); passarPor("Cd_Produto"); }},
        {"codigoDeBarras", [&] { escrever("Cd_CodBarras", CodigoDeBarras); passarPor("Cd_CodBarras"); }},
        {"busca",
         [&] {
             modais.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) {
                 auto& busca = static_cast<BuscaGenerica&>(d);
                 busca.cmdPesquisar_Click();
                 FlexGrid& grade = *busca.controle<FlexGrid>("Grid");
                 for (int linha = 1; linha < grade.Rows(); ++linha)
                     if (grade.TextMatrix(linha, 1) == QLatin1String("2"))
                         grade.setRow(linha);
                 grade.setFocus();
                 QTest::keyClick(&grade, Qt::Key_Return);
             });
             controle<QWidget>("Cd_CodBarras").setFocus();
             QTest::keyClick(&controle<QWidget>("Cd_CodBarras"), '?');
         }},
    };
    int numero = 0;
    for (const auto& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        natureza("PRODUTO");
        escrever("Qt_Unidade", QStringLiteral("1"));
        caminho.escolher();
        EXPECT_EQ(texto("Cd_Produto"), QStringLiteral("2"));
        EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("OLEO MOTOR 1L"));
        EXPECT_EQ(texto("Vl_UnitTabela"), QStringLiteral("15,9"));
        EXPECT_EQ(texto("Cd_PonVen"), QStringLiteral("PISTA"));
        ASSERT_TRUE(concluirItem());
        ++numero;
        EXPECT_EQ(doItem("Cd_Produto", numero).paraLong(), Oleo);
        EXPECT_EQ(doItem("Vl_UnitVenda", numero).paraCurrency(), Variant(QStringLiteral("15,9")).paraCurrency());
        EXPECT_EQ(doItem("Cd_PonVen", numero).paraLong(), 1);
        EXPECT_EQ(linhaDaLista(numero), QStringLiteral("0%1|2|OLEO MOTOR 1L|UN|1,000|15,900|15,90").arg(numero));
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex WHERE Cd_Produto = 2")), 3);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The item step's boxes as the cashier reads them: each sale condition a
// company may allow and each nature whole in its closed list, and a long
// product name, read by its code typed and Enter, from its start.
TEST_F(VendaDeItensTest, CaixasMostramOTextoInteiroEONomeDesdeOComeco)
{
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 1, Fl_PerTpVenda12 = 1, "
                                    "Fl_PerTpVenda13 = 1, Fl_PerTpVenda21 = 1, Fl_PerTpVenda22 = 1"),
                     QStringLiteral("UPDATE Produto SET Nm_Produto = 'FLUIDO DE FREIO 500ML DOT4 SINTETICO' "
                                    "WHERE Cd_Produto = 2")});
    abrirVenda();
    for (const auto& [nome, entradas] : {std::pair{"Tp_Venda", 5}, {"Tp_NaturezaProduto", 2}}) {
        const auto& lista = controle<ComboBox>(nome);
        QStyleOptionComboBox opcao;
        opcao.initFrom(&lista);
        opcao.frame = lista.hasFrame();
        // The closed box draws its entry a pixel in from each side of its place.
        const int lugar =
            lista.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &lista).width() - 2;
        ASSERT_EQ(lista.ListCount(), entradas) << nome;
        for (int i = 0; i < lista.ListCount(); ++i)
            EXPECT_LE(lista.fontMetrics().horizontalAdvance(lista.List(i)), lugar)
                << nome << ": " << lista.List(i).toStdString();
    }
    natureza("PRODUTO");
    ASSERT_NO_FATAL_FAILURE(ateOConcluirPeloCodigo(QStringLiteral("1"), QString::number(Oleo)));
    const auto& nomeDoProduto = controle<QLineEdit>("Nm_Produto");
    ASSERT_EQ(nomeDoProduto.text(), QStringLiteral("FLUIDO DE FREIO 500ML DOT4 SINTETICO"));
    EXPECT_EQ(nomeDoProduto.cursorPosition(), 0);
    // The text scrolled to its start puts the place before its first letter at the box's left.
    EXPECT_LE(nomeDoProduto.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
              nomeDoProduto.contentsRect().left() + 4)
        << "shown from its start";
}

// A bar code with no product says so and leaves the code field alone; a
// fuel typed by code on the product nature is refused.
TEST_F(VendaDeItensTest, CodigosRecusados)
{
    abrirVenda();
    natureza("PRODUTO");
    escrever("Cd_Produto", QStringLiteral("2"));
    passarPor("Cd_Produto");
    caixas.esperar({QStringLiteral("Código de barras não cadastrado."), QStringLiteral("Vexo - ZAV"), vbOKOnly,
                    vbInformation},
                   vbOK);
    escrever("Cd_CodBarras", QStringLiteral("999"));
    passarPor("Cd_CodBarras");
    EXPECT_EQ(texto("Cd_CodBarras"), QString());
    EXPECT_EQ(texto("Cd_Produto"), QStringLiteral("2"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().Cd_Produto(), 0);
    caixas.esperar({QStringLiteral("Nao e permitido vender combustivel atraves da opcao produto"),
                    QStringLiteral("Operacao nao permitida"), vbOKOnly, vbExclamation},
                   vbOK);
    escrever("Cd_Produto", QStringLiteral("1"));
    passarPor("Cd_Produto");
    EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("OLEO MOTOR 1L"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The printer charged 24,99 for 10 litres at 2,50: the item keeps the
// quantity the printer sold.
TEST_F(VendaDeItensTest, GrandeTotalMenorCorrigeAQuantidade)
{
    executarNoBanco({QStringLiteral("UPDATE Abastecimento SET Vl_Preco = 2.5, Vl_Total = 25 WHERE Cd_Abastecimento = 102")});
    abrirVenda();
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    ASSERT_EQ(texto("Qt_Unidade"), QStringLiteral("10"));
    grandeTotalDesviado(1);
    ASSERT_TRUE(concluirItem());
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 9.996);
    EXPECT_TRUE(baixado(102));
}

// A printer that refuses the item twice: one more try, then the failure
// reported and nothing of the item kept.
TEST_F(VendaDeItensTest, ItemRecusadoPelaImpressoraTentaDeNovoEDesfaz)
{
    abrirVenda();
    natureza("PRODUTO");
    escrever("Qt_Unidade", QStringLiteral("1"));
    escrever("Cd_Produto", QStringLiteral("2"));
    passarPor("Cd_Produto");
    ecf.injetarCodigo(QStringLiteral("VendeItemDepartamento"), 0, 2);
    ecf.limparChamadas();
    caixas.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(concluirItem());
    EXPECT_EQ(chamadasDe("VendeItemDepartamento"), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex")), 0);
    EXPECT_EQ(ecf.estado().cupom.itens.size(), 0u);
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QStringLiteral("CupomFiscal.VenderItem (Cupom:")));
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QStringLiteral("Tentativa:2)")));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The printer took the item and a later step failed: the database rolls
// back and the printer's item is cancelled.
TEST_F(VendaDeItensTest, FalhaDepoisDaImpressoraCancelaOItemNela)
{
    abrirVenda();
    natureza("PRODUTO");
    escrever("Qt_Unidade", QStringLiteral("1"));
    escrever("Cd_Produto", QStringLiteral("2"));
    passarPor("Cd_Produto");
    ecf.injetarCodigo(QStringLiteral("Cancelamentos"), 0, 2);
    ecf.limparChamadas();
    caixas.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    caixas.esperar({QStringLiteral("O item anterior não foi registrado com sucesso, tente vender esse item novamente, "
                                   "se o problema persistir solicite orientação ao suporte técnico. Escolha <sim> "
                                   "para continuar?"),
                    QStringLiteral("Erro na venda do item"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    EXPECT_FALSE(concluirItem());
    EXPECT_EQ(chamadasDe("CancelaItemAnterior"), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex")), 0);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A grand total that never reaches the one before the item: the wait ends
// on the clock with a numbered error, and nothing of the item is written.
TEST_F(VendaDeItensTest, GrandeTotalQueNuncaVemTerminaComErro)
{
    abrirVenda();
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    grandeTotalDesviado(100000);
    caixas.esperar({QStringLiteral("O grande total do ECF não confirmou o registro do item em 10 segundos."),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    const qint64 antes = relogio.decorridoMs();
    EXPECT_FALSE(concluirItem());
    EXPECT_GE(relogio.decorridoMs() - antes, 2 * VendaDoItem::EsperaMaximaDoGrandeTotalMs);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
    EXPECT_FALSE(baixado(102));
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QString::number(ErroNumero::hr(0x80040660))));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A dispensing another terminal sold meanwhile: asked until acknowledged,
// and only the other coupon holds it.
TEST_F(VendaDeItensTest, AbastecimentoBaixadoNoutroTerminal)
{
    abrirVenda();
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    BOSistema outro;
    banco.apontar(outro.ObVO());
    outro.AbrirConexao(QStringLiteral("Outro"));
    outro.ObVO().ConnectionDb().Execute(
        QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = 102"));
    outro.FecharConexao(QStringLiteral("Outro"));
    const Caixa baixadoJa{QStringLiteral("Esse abastecimento já foi baixado, escolha 'sim' para continuar."),
                          QStringLiteral("Abastecimento baixado"), vbYesNo, vbExclamation, vbDefaultButton2};
    caixas.esperar(baixadoJa, vbNo);
    caixas.esperar(baixadoJa, vbYes);
    EXPECT_FALSE(concluirItem());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
    EXPECT_EQ(ecf.estado().cupom.itens.size(), 0u);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace

namespace {

class EscolhaDeAbastecimentosTest : public ItensNoBanco {
protected:
    void teclarInterrogacao()
    {
        auto& bomba = controle<QWidget>("Cd_Bomba");
        bomba.setFocus();
        QTest::keyClick(&bomba, '?');
    }
};

// "?" in the pump field of a company that does not allow choosing many
// dispensings: the refusal, and the field left empty.
TEST_F(EscolhaDeAbastecimentosTest, SemPermissaoRecusa)
{
    abrirVenda();
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    caixas.esperar({QStringLiteral("Não é permitido selecionar muitos abastecimentos"),
                    QStringLiteral("Operação não permitida"), vbOKOnly, vbExclamation},
                   vbOK);
    teclarInterrogacao();
    EXPECT_EQ(texto("Cd_Bomba"), QString());
    EXPECT_TRUE(controle<QWidget>("cmdVenderItens").isVisible());
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The dispensings ticked in the picker are sold one after the other as
// items of the coupon, in the picker's order.
TEST_F(EscolhaDeAbastecimentosTest, MarcadosNoSeletorSaoVendidos)
{
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa = 1")});
    iniciarModulo();
    abrirVenda();
    natureza("COMBUSTÍVEL");
    teste::ExecutorModalRoteirizado modais;
    modais.esperar(QStringLiteral("Abastecimentos"), [](QDialog& d) {
        auto& lista = *d.findChild<ListBox*>(QStringLiteral("ListAbastecimentos"));
        for (int i = 0; i < lista.ListCount(); ++i) {
            const QString codigo = lista.List(i).mid(5, 7).trimmed();
            if (codigo == QLatin1String("102") || codigo == QLatin1String("103"))
                lista.setSelected(i, true);
        }
        d.findChild<QPushButton*>(QStringLiteral("cmdGravarFechar"))->click();
    });
    teclarInterrogacao();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")), 2);
    EXPECT_TRUE(baixado(102));
    EXPECT_TRUE(baixado(103));
    EXPECT_FALSE(baixado(101));
    EXPECT_EQ(ecf.estado().cupom.itens.size(), 2u);
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace

namespace {

// A plate credit sale of customer 5, whose products are limited: the item
// goes on only when the customer may take it.
TEST_F(VendaDeItensTest, RestricaoDoClienteNaVendaACredito)
{
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda12 = 1"),
                     QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Nm_Marca) VALUES (1, 'ABC1234', 5, 2, 0, 'VOLVO')"),
                     QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Situacao, "
                                    "Ds_IdentificadorEmpenhoNaVenda) VALUES (1, 5, 'EMP7', 1, 'OBRA')"),
                     QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, "
                                    "Cd_Produto, Qt_Unidade) VALUES (1, 5, 'EMP7', 1, 2, 5)")});
    iniciarModulo();
    const Caixa naoPermitido{QStringLiteral("Não permitido venda desse produto para esse cliente"),
                             QStringLiteral("Venda não permitida"), vbOKOnly, vbExclamation};
    constexpr int semLinha = -1;
    const struct {
        const char* caso;
        int restricao;
        int permitir;  // the oil's restriction row
        const char* quantidade;
        std::vector<Caixa> caixas;
    } casos[] = {
        {"liberado", 2, 1, "1", {}},
        {"sem liberacao", 2, semLinha, "1", {naoPermitido}},
        {"bloqueado", 1, 0, "1", {naoPermitido}},
        {"tipo nao definido", 0, semLinha, "1", {naoPermitido}},
        {"dentro do empenho", 3, semLinha, "5", {}},
        {"alem do empenho", 3, semLinha, "6",
         {{QStringLiteral("Não existe quantidade suficiente, Foi empenhado 5,0 unidades desse produto, entretanto já "
                          "foi vendido 0,0. Quantidade disponível 5,0."),
           QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executarNoBanco({QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = %1 WHERE Cd_Cliente = 5")
                             .arg(c.restricao),
                         QStringLiteral("DELETE FROM RestricaoDeVenda"), QStringLiteral("DELETE FROM ItemCupomFiscal")});
        if (c.permitir != semLinha)
            executarNoBanco({QStringLiteral("INSERT INTO RestricaoDeVenda (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, "
                                            "No_PermitirVenda) VALUES (1, 5, 2, %1)")
                                 .arg(c.permitir)});
        ASSERT_TRUE(abrirTela());
        tela->show();
        QApplication::setActiveWindow(tela.get());
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("A CREDITO C/PLACA")));
        identificarCliente(5);
        tela->Cd_Cliente_LostFocus();
        auto& empenhos = controle<ComboBox>("Id_Empenho");
        if (empenhos.ListCount() > 0)
            empenhos.setListIndex(0);
        tela->mObBOCupomFiscal().ObVO().Cd_Veiculo = QStringLiteral("ABC1234");
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        natureza("PRODUTO");
        escrever("Qt_Unidade", QString::fromLatin1(c.quantidade));
        escrever("Cd_Produto", QString::number(Oleo));
        passarPor("Cd_Produto");
        const auto antes = std::ssize(caixas.mostradas());
        for (const Caixa& caixa : c.caixas)
            caixas.esperar(caixa, vbOK);
        EXPECT_EQ(concluirItem(), c.caixas.empty());
        EXPECT_EQ(std::vector<Caixa>(caixas.mostradas().begin() + antes, caixas.mostradas().end()), c.caixas);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Cd_Produto = 2")),
                  c.caixas.empty() ? 1 : 0);
        tela->CancelarCupom(true);
    }
}

}  // namespace


// The item's ">" clicked with the mouse, on the sale screen shown as the
// program shows it, in the main window's frame: a quantity past what the
// printer takes is refused by its field's name, as by Enter, nothing
// printed or stored; the quantity typed again, the click sells the item,
// on the tape and in the list.
TEST_F(VendaDeItensTest, CliqueNoConcluirRecusaPeloNomeOuVende)
{
    using teste::DigitacaoNoFoco;
    abrirVenda();
    QMdiArea area;
    area.resize(1300, 950);
    const auto devolver = qScopeGuard([&] {
        tela->hide();
        tela->setParent(nullptr);
    });
    JanelasFilhas::mostrar(area, tela.get());
    area.show();
    QApplication::setActiveWindow(&area);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    natureza("PRODUTO");
    controle<QWidget>("Cd_CodBarras").setFocus();
    DigitacaoNoFoco::digitar(CodigoDeBarras);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(texto("Nm_Produto"), QStringLiteral("OLEO MOTOR 1L"));
    auto& quantidade = controle<QWidget>("Qt_Unidade");
    auto& concluir = controle<QWidget>("cmdConcluir(3)");
    const Caixa grandeDemais{QString::fromUtf8("O valor de Quant. é grande demais."),
                             QString::fromUtf8("Valor inválido"), vbOKOnly, vbExclamation};
    QTest::mouseClick(&quantidade, Qt::LeftButton);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
    DigitacaoNoFoco::digitar(QStringLiteral("10000"));
    caixas.esperar(grandeDemais, vbOK);
    QTest::mouseClick(&concluir, Qt::LeftButton);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Qt_Unidade");
    EXPECT_EQ(chamadasDe("VendeItemDepartamento"), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);

    QTest::mouseClick(&quantidade, Qt::LeftButton);
    DigitacaoNoFoco::digitar(QStringLiteral("2"));
    QTest::mouseClick(&concluir, Qt::LeftButton);
    EXPECT_EQ(caixas.pendentes(), 0u);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    EXPECT_EQ(ecf.estado().cupom.itens[0].quantidadeMilesimos, 2000);
    EXPECT_EQ(doItem("Qt_Unidade").paraDouble(), 2);
    EXPECT_EQ(linhaDaLista(1).toStdString(), "01|2|OLEO MOTOR 1L|UN|2,000|15,900|31,80");
}

// The cashier's keyboard way for a product by its code alone: the nature
// chosen (which empties "Quant."), the product's code typed, Tab to
// "Ponto de venda", Enter to the ">" and Enter on it. The quantity never
// typed is refused by the field's name, nothing printed or stored; the
// bar code field then proposes 1, and Enter on to the ">" sells it.
TEST_F(VendaDeItensTest, ProdutoSemQuantidadeRecusadoPeloNomeEDepoisVendido)
{
    using teste::DigitacaoNoFoco;
    abrirVenda();
    natureza("PRODUTO");
    ASSERT_EQ(texto("Qt_Unidade"), QString());
    controle<QWidget>("Cd_Produto").setFocus();
    DigitacaoNoFoco::digitar(QString::number(Oleo));
    DigitacaoNoFoco::teclar(Qt::Key_Tab);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_PonVen");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdConcluir(3)");
    caixas.esperar({QString::fromUtf8("O valor de Quant. não foi informado."), QString::fromUtf8("Valor inválido"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(chamadasDe("VendeItemDepartamento"), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_CodBarras");
    EXPECT_EQ(texto("Cd_Produto"), QString::number(Oleo)) << "the item kept for the retry";

    for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdConcluir(3)");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    EXPECT_EQ(ecf.estado().cupom.itens[0].quantidadeMilesimos, 1000);
    EXPECT_EQ(linhaDaLista(1).toStdString(), "01|2|OLEO MOTOR 1L|UN|1,000|15,900|15,90");
}

namespace {

// The keys of "Produto" typed on "235" with the cursor before the 5: Delete
// (its text the DEL character, as the X keyboard sends it, or none) and
// Backspace edit the code with no word; a letter and Ctrl+A are refused by
// the field's box, the code as it was.
TEST_F(VendaDeItensTest, TeclasDeEdicaoNoProduto)
{
    using teste::DigitacaoNoFoco;
    const Caixa soNumeros{QStringLiteral("Aqui so e permitido a digitacao de Números"),
                          QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation};
    const struct {
        const char* nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QString texto;
        const char* depois;
        bool recusada;
    } casos[] = {
        {"Delete do teclado X", Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)), "23", false},
        {"Delete sem texto", Qt::Key_Delete, Qt::NoModifier, QString(), "23", false},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), "25", false},
        {"letra", Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), "235", true},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), "235", true},
    };
    abrirVenda();
    natureza("PRODUTO");
    auto& produto = controle<QLineEdit>("Cd_Produto");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        produto.setFocus();
        produto.clear();
        DigitacaoNoFoco::digitar(QStringLiteral("235"));
        DigitacaoNoFoco::teclar(Qt::Key_Left);
        if (c.recusada)
            caixas.esperar(soNumeros, vbOK);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), c.tecla, c.texto, c.modificadores);
        EXPECT_EQ(produto.text().toStdString(), c.depois);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_Produto");
    }
    EXPECT_EQ(caixas.mostradas().size(), 2u);
}

// One Tab past the item's ">" reaches "&Vender" with one motor oil typed
// and not yet sold: Enter there asks before the item goes. "Não" (the
// default) keeps it and goes back to ">", where Enter sells it; "Sim"
// starts the next item, as "&Vender" does, nothing sold.
class VenderComItemDigitado : public VendaDeItensTest, public ::testing::WithParamInterface<RespostaMsgBox> {};

TEST_P(VenderComItemDigitado, PerguntaAntesDeDescartar)
{
    using teste::DigitacaoNoFoco;
    abrirVenda();
    natureza("PRODUTO");
    controle<QWidget>("Qt_Unidade").setFocus();
    DigitacaoNoFoco::digitar(QStringLiteral("1"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_Produto");
    DigitacaoNoFoco::digitar(QString::number(Oleo));
    for (int i = 0; i < 3 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Tab);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdConcluir(3)");
    DigitacaoNoFoco::teclar(Qt::Key_Tab);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdVenderItens");
    caixas.esperar({QStringLiteral("O item digitado ainda não foi vendido. Deseja descartá-lo?"),
                    QStringLiteral("Item não vendido"), vbYesNo, vbQuestion, vbDefaultButton2},
                   GetParam());
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(chamadasDe("VendeItemDepartamento"), 0);
    if (GetParam() == vbYes) {
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_CodBarras");
        EXPECT_EQ(texto("Cd_Produto"), QString());
        EXPECT_EQ(texto("Nm_Produto"), QString());
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
        return;
    }
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdConcluir(3)");
    EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("OLEO MOTOR 1L"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(ecf.estado().cupom.itens.size(), 1u);
    EXPECT_EQ(ecf.estado().cupom.itens[0].descricao, QStringLiteral("OLEO MOTOR 1L"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Cd_Produto = %1").arg(Oleo)), 1);
    // Sold, the item is gone from the fields: "&Vender" asks nothing.
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_CodBarras");
}

INSTANTIATE_TEST_SUITE_P(Respostas, VenderComItemDigitado, ::testing::Values(vbNo, vbYes),
                         [](const auto& info) { return std::string(info.param == vbYes ? "Sim" : "Nao"); });

// A coupon, with a fuel item the keyboard sold and with none, is cancelled
// as the cashier does it, "Cance&lar" by its access key and "Sim": the
// printer's row keeps the printer's grand total, so the screen loaded
// again passes its check.
TEST_F(VendaDeItensTest, CupomCanceladoPeloTecladoGuardaOGrandeTotalDaImpressora)
{
    using teste::DigitacaoNoFoco;
    for (const bool comItem : {true, false}) {
        SCOPED_TRACE(comItem ? "com item" : "sem itens");
        abrirVenda();
        if (comItem) {
            natureza("COMBUSTÍVEL");
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            DigitacaoNoFoco::digitar(QStringLiteral("1"));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
            const qint64 gtAntes = ecf.estado().gt;
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(ecf.estado().gt - gtAntes, 500);
        }
        const int cancelados = ecf.estado().cancelados;
        caixas.esperar({QStringLiteral("Tem certeza que deseja cancelar esse cupom?"),
                        QStringLiteral("Cancelar cupom"), vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
        DigitacaoNoFoco::teclar(Qt::Key_L, Qt::AltModifier);
        // The button clicks itself a moment after its key.
        QElapsedTimer espera;
        espera.start();
        while (caixas.pendentes() > 0 && espera.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(caixas.pendentes(), 0u);
        ASSERT_EQ(ecf.estado().cancelados, cancelados + 1);
        EXPECT_EQ(tela->AndamentoCupom(), 0);
        VOECF registro;
        registro.Ds_GTotalCriptografado =
            lerDoBanco(QStringLiteral("SELECT Ds_GTotalCriptografado FROM ECF")).paraString();
        EXPECT_EQ(registro.Vl_GTotal(), Currency::deUnidades(ecf.estado().gt * 100));

        const size_t mostradas = caixas.mostradas().size();
        EXPECT_TRUE(abrirTela());
        EXPECT_EQ(caixas.mostradas().size(), mostradas) << caixas.mostradas().back().texto.toStdString();
    }
}

}  // namespace
