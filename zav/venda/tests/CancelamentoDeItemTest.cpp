#include "ItensNoBanco.h"

#include "ExecutorModalRoteirizado.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// A coupon of three items: the oil, the fuel of dispensing 102 and the oil
// again; the cashier cancels one by the number typed in the input box.
class CancelamentoDeItemTest : public ItensNoBanco {
protected:
    void SetUp() override
    {
        ItensNoBanco::SetUp();
        if (IsSkipped())
            return;
        abrirVenda();
        venderOleo();
        natureza("COMBUSTÍVEL");
        escrever("Cd_Bomba", QStringLiteral("1"));
        ASSERT_TRUE(concluirItem());
        venderOleo();
        ASSERT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")), 3);
    }
    // As the cashier does between items: "&Vender", then the product.
    void venderOleo()
    {
        controle<QPushButton>("cmdVenderItens").click();
        natureza("PRODUTO");
        escrever("Qt_Unidade", QStringLiteral("1"));
        escrever("Cd_Produto", QStringLiteral("2"));
        passarPor("Cd_Produto");
        ASSERT_TRUE(concluirItem());
    }
    // "&Excluir Item" pressed and the number typed.
    void excluir(const QString& resposta)
    {
        modais.esperar(QStringLiteral("CaixaDeEntrada"), [resposta](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("Resposta"))->setText(resposta);
            d.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        controle<QPushButton>("cmdCancelarItem").click();
    }
    int itensVivos() { return contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0")); }
    int itensNaImpressora()
    {
        int n = 0;
        for (const auto& item : ecf.estado().cupom.itens)
            n += item.cancelado ? 0 : 1;
        return n;
    }

    teste::ExecutorModalRoteirizado modais;
};

// Item 2 leaves the coupon everywhere; its dispensing is offered again and
// the other items keep their numbers.
TEST_F(CancelamentoDeItemTest, SegundoDeTresSaiDeTudoEOAbastecimentoVoltaAFicarPendente)
{
    ASSERT_TRUE(baixado(102));
    const int cardexAntes = contar(QStringLiteral("SELECT COUNT(*) FROM Cardex"));
    excluir(QStringLiteral("2,4"));
    EXPECT_EQ(itensVivos(), 2);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Ic_Excluido FROM ItemCupomFiscal WHERE No_Item = 2")).paraLong(), -1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex")), cardexAntes - 1);
    EXPECT_FALSE(baixado(102));
    EXPECT_EQ(itensNaImpressora(), 2);
    EXPECT_EQ(linhaDaLista(1).left(2), QStringLiteral("01"));
    EXPECT_EQ(linhaDaLista(2).left(2), QStringLiteral("03"));
    EXPECT_EQ(texto("Vl_TotalLiquido"), QStringLiteral("31,8"));
    EXPECT_TRUE(tela->isEnabled());
    natureza("COMBUSTÍVEL");
    escrever("Cd_Bomba", QStringLiteral("1"));
    EXPECT_EQ(dispensings().first(), 102) << "the pump entry offers it again";
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// After "&Excluir Item" the customer sees the coupon without the item: its
// subtotal, whichever step but the payment is on show, and what is still
// due on the payment step.
TEST_F(CancelamentoDeItemTest, TelaDoClienteMostraOCupomSemOItem)
{
    const struct {
        const char* caso;
        int aba;  // clicked before, -1 for "&Receber"
        const char* primeira;
        const char* segunda;
    } casos[] = {
        {"item", 3, "BEM-VINDO", "SUB-TOTAL 20,90"},
        {"primeiro passo", 0, "BEM-VINDO", "SUB-TOTAL 15,90"},
        {"pagamento", -1, "TOTAL DEVIDO:0,00", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto* abas = controle<QTabWidget>("SSTabPassos").tabBar();
        if (c.aba >= 0)
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(c.aba).center());
        else
            QTest::mouseClick(&controle<QPushButton>("cmdReceberVenda"), Qt::LeftButton);
        // The last item alive: the numbers stay as sold.
        excluir(QString::number(itensVivos()));
        EXPECT_EQ(controle<QLabel>("Linha(0)").text().toStdString(), c.primeira);
        EXPECT_EQ(controle<QLabel>("Linha(1)").text().toStdString(), c.segunda);
    }
}

// Answers that cancel nothing: each refused in its own words, the coupon,
// the stock and the printer untouched.
TEST_F(CancelamentoDeItemTest, NumerosRecusadosNaoMudamNada)
{
    const auto erro = [](const char* texto) {
        return Caixa{QString::fromUtf8(texto), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
    };
    const struct {
        const char* resposta;
        std::optional<Caixa> aviso;
    } casos[] = {
        {"256", erro("Estouro")},
        {"-1", erro("Estouro")},
        {"9", erro("Registro nao encontrado(ItemCupomFiscal)")},
        {"dois",
         Caixa{QStringLiteral("O Número do item digitado e invalido"), QStringLiteral("Item invalido"), vbOKOnly,
               vbExclamation}},
        {"  ", std::nullopt},
    };
    const int cardexAntes = contar(QStringLiteral("SELECT COUNT(*) FROM Cardex"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        if (c.aviso)
            caixas.esperar(*c.aviso, vbOK);
        excluir(QString::fromUtf8(c.resposta));
        EXPECT_EQ(itensVivos(), 3);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex")), cardexAntes);
        EXPECT_EQ(itensNaImpressora(), 3);
        EXPECT_TRUE(baixado(102));
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

// The printer switched off: its error reported, the item kept in the
// database and in the list.
TEST_F(CancelamentoDeItemTest, ImpressoraDesligadaDeixaOItem)
{
    ecf.definirLigada(false);
    caixas.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    excluir(QStringLiteral("2"));
    ecf.definirLigada(true);
    EXPECT_EQ(itensVivos(), 3);
    EXPECT_TRUE(baixado(102));
    EXPECT_EQ(linhaDaLista(2).left(2), QStringLiteral("02"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace
