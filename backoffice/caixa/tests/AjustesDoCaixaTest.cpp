#include "TelaDeCaixaNoBanco.h"

#include "BOCaixa.h"
#include "Caixa.h"
#include "ComboBox.h"
#include "DivergenciaCaixa.h"
#include "PontoDeParada.h"
#include "TextBox.h"
#include "VOCaixa.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// A closed shift 4 on the screen, altering, for a user with the
// alteration right.
class AjustesDoCaixaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        direitos({"FlMFecCai_A"});
        executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2 WHERE Cd_Caixa = 4"));
    }
    void TearDown() override
    {
        PontoDeParada::instalarAcao({});
        TelaDeCaixaNoBanco::TearDown();
    }

    // The shift read by its key typed, as the cashier's office does.
    void abrirTurno()
    {
        empresaLida();
        tela = new Caixa;
        ASSERT_TRUE(janela->abrir(tela));
        janela->menu("mnuEdicaoAlterar");
        digitar(QStringLiteral("12"));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(tela->ObBOCaixa().ObVO().Cd_Caixa, turno);
    }
    // The tab's access key, then Tab up to the button, pressed with Space.
    void ajustar(Qt::Key guia, const char* botao)
    {
        teclar(guia, Qt::AltModifier);
        for (int i = 0; i < 30 && foco() != QLatin1String(botao); ++i)
            teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QLatin1String(botao));
        pressionar();
    }
    // Space on the button with the focus; the screen's window made active
    // again once the dialog it opened has gone, as the window system does.
    void pressionar()
    {
        teclar(Qt::Key_Space);
        QApplication::setActiveWindow(tela->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
    }
    // The receipt-type dialog answered by the keyboard: the first letters of
    // both types, the value, the optional coupon, then "&Gravar e fechar".
    void responderAjuste(const char* estornar, const char* acrescentar, const char* valor, const char* cupomDigitado = "",
                         const char* sangria = "")
    {
        modais.esperar(QStringLiteral("AjusteRecebimento"), [=](QDialog& d) {
            ativar(d);
            ASSERT_EQ(foco(), QStringLiteral("Cd_TipoRecebimentoEstornar"));
            digitar(QLatin1String(estornar));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(acrescentar));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(valor));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(cupomDigitado));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(sangria));
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
            teclar(Qt::Key_Return);
        });
    }
    // The modal dialog made the active window, as the window system does.
    static void ativar(QDialog& d)
    {
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    // The receipt insert stores no adjustment mark: they are known by their documents.
    int ajustes()
    {
        return contar(QStringLiteral("Recebimento"),
                      QStringLiteral("Nm_IdDocumentoRec IN ('ACR.AJUSTE', 'ESTORNO AJUSTE')"));
    }
    Variant doAjuste(const char* documento, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Recebimento WHERE Nm_IdDocumentoRec = '%2'")
                       .arg(QLatin1String(campo), QLatin1String(documento)));
    }
    Variant cupomDoAjuste(const char* documento)
    {
        return ler(QStringLiteral("SELECT C.No_CupomFiscal AS v FROM RecebimentoCupom C INNER JOIN Recebimento R ON "
                                  "C.No_Recebimento = R.No_Recebimento WHERE R.Nm_IdDocumentoRec = '%1'")
                       .arg(QLatin1String(documento)));
    }
    Currency recebidoNoTurno()
    {
        return ler(QStringLiteral("SELECT SUM(Vl_Recebimento) AS v FROM Recebimento WHERE Cd_Caixa = 4")).paraCurrency();
    }
    static Mensagem recusa(const char* texto)
    {
        return {QString::fromUtf8(texto), QStringLiteral("Ajuste não permitido"), vbOKOnly, vbCritical};
    }

    Caixa* tela = nullptr;
};

// The pair goes to the coupon typed, or the first settled sale (21 to 28)
// in issue order, or the first coupon.
TEST_F(AjustesDoCaixaTest, CupomDosRecebimentosDoAjuste)
{
    struct Caso {
        const char* nome;
        std::vector<int> vendas;  // coupons 101, 102, ... issued in this order
        const char* digitado;
        int32_t escolhido;
    };
    const Caso casos[] = {
        {"11, 21, 22", {11, 21, 22}, "", 102},
        {"todos 11", {11, 11}, "", 101},
        {"20 e 29 nunca", {20, 29, 11}, "", 101},
        {"digitado", {11, 21, 22}, "103", 103},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
        executar(QStringLiteral("DELETE FROM Recebimento"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        for (size_t i = 0; i < c.vendas.size(); ++i)
            cupom(101 + static_cast<int>(i), c.vendas[i], "40", true, turno,
                  QStringLiteral("1%1:00:00").arg(i).toLatin1().constData());
        abrirTurno();
        responderAjuste("D", "C", "30", c.digitado);
        caixas.esperar({QStringLiteral("Registro inserido com sucesso!"), QStringLiteral("Registro inserido"), vbOKOnly,
                        vbInformation},
                       vbOK);
        ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
        EXPECT_EQ(cupomDoAjuste("ACR.AJUSTE").paraLong(), c.escolhido);
        EXPECT_EQ(cupomDoAjuste("ESTORNO AJUSTE").paraLong(), c.escolhido);
        tela->close();
        QCoreApplication::processEvents();
    }
}

// 30,00 moved from type 1 to type 2: one receipt of each, both today,
// adjustments, the shift's receipts the same in total.
TEST_F(AjustesDoCaixaTest, AjusteDeTipoGravaOsDoisRecebimentos)
{
    cupom(7, 21, "50");
    recebimento(1, "50", 7);
    abrirTurno();
    responderAjuste("D", "C", "30", "", "7");
    caixas.esperar({QStringLiteral("Registro inserido com sucesso!"), QStringLiteral("Registro inserido"), vbOKOnly,
                    vbInformation},
                   vbOK);
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(ajustes(), 2);
    EXPECT_EQ(doAjuste("ACR.AJUSTE", "Cd_TipoRecebimento").paraLong(), 2);
    EXPECT_EQ(doAjuste("ACR.AJUSTE", "Vl_Recebimento").paraCurrency(), Currency::deInteiro(30));
    EXPECT_EQ(doAjuste("ESTORNO AJUSTE", "Cd_TipoRecebimento").paraLong(), 1);
    EXPECT_EQ(doAjuste("ESTORNO AJUSTE", "Vl_Recebimento").paraCurrency(), Currency::deInteiro(-30));
    for (const char* documento : {"ACR.AJUSTE", "ESTORNO AJUSTE"}) {
        SCOPED_TRACE(documento);
        EXPECT_EQ(doAjuste(documento, "Dt_Recebimento").paraData(), hoje);
        EXPECT_EQ(doAjuste(documento, "Cd_Caixa").paraLong(), turno);
        EXPECT_EQ(doAjuste(documento, "Tp_DocDebito").paraLong(), 20);
        EXPECT_EQ(doAjuste(documento, "No_Sangria").paraLong(), 7) << "the typed withdrawal";
        EXPECT_EQ(cupomDoAjuste(documento).paraLong(), 7);
    }
    EXPECT_EQ(recebidoNoTurno(), Currency::deInteiro(50));
}

// A failure between the two receipts leaves neither.
TEST_F(AjustesDoCaixaTest, FalhaNoSegundoRecebimentoNaoDeixaNenhum)
{
    cupom(7, 21, "50");
    recebimento(1, "50", 7);
    abrirTurno();
    PontoDeParada::instalarAcao([](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String("Caixa.cmdAjustarTipoDeRecebimento_Click"))
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falha do teste"), QStringLiteral("Teste"));
    });
    responderAjuste("D", "C", "30");
    caixas.esperar(erro(QStringLiteral("falha do teste")), vbOK);
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(ajustes(), 0);
    EXPECT_EQ(recebidoNoTurno(), Currency::deInteiro(50));
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State());
}

TEST_F(AjustesDoCaixaTest, AjusteDeTipoRecusado)
{
    abrirTurno();
    responderAjuste("D", "C", "30");
    caixas.esperar(recusa("Não existe cupom fiscal neste caixa, não é permitido fazer ajuste de recebimento."), vbOK);
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(ajustes(), 0);

    cupom(7, 21, "50");
    responderAjuste("D", "C", "30", "8");
    caixas.esperar(recusa("O cupom fiscal informado não pertence a este caixa."), vbOK);
    pressionar();
    EXPECT_EQ(ajustes(), 0);

    // A record that says conferred is refused before any dialog.
    tela->ObBOCaixa().ObVO().Cd_Situacao = Cd_SituacaoConferido;
    caixas.esperar(recusa("Caixa conferido, não é permitido fazer ajuste de recebimento. Caso tenha alterado é "
                          "necessário salvar primeiro."),
                   vbOK);
    pressionar();
    EXPECT_EQ(ajustes(), 0);
}

// A saved divergence of credit nature is recomputed into the shift and
// stored while its day is open; on a closed day only the divergence is.
TEST_F(AjustesDoCaixaTest, DivergenciaDeCreditoEntraNosTotais)
{
    for (const bool diaFechado : {false, true}) {
        SCOPED_TRACE(diaFechado ? "dia fechado" : "dia aberto");
        executar(QStringLiteral("DELETE FROM DivergenciaCaixa"));
        executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosCreditos = 0, Vl_TotCreditos = 0, Vl_Diferenca = 0"));
        fecharDia(diaFechado ? hoje : Data::civil(QDate(2024, 3, 1)));
        abrirTurno();
        ASSERT_EQ(tela->controle<TextBox>("Vl_TotCreditos")->Text(), QStringLiteral("0,00"));
        modais.esperar(QStringLiteral("DivergenciaCaixa"), [](QDialog& d) {
            ativar(d);
            ASSERT_EQ(foco(), QStringLiteral("Cd_TipoDivergenciaCaixa"));
            digitar(QStringLiteral("O"));
            teclar(Qt::Key_Return);
            digitar(QStringLiteral("  troco "));
            teclar(Qt::Key_Return);
            teclar(Qt::Key_End);
            for (int i = 0; i < 4; ++i)
                teclar(Qt::Key_Backspace);
            digitar(QStringLiteral("50"));
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
            teclar(Qt::Key_Return);
        });
        ajustar(Qt::Key_D, "cmdAjustarOutrosCreditos");
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Divergencia AS v FROM DivergenciaCaixa WHERE Cd_Caixa = 4 AND "
                                     "Cd_TipoDivergenciaCaixa = 2"))
                      .paraCurrency(),
                  Currency::deInteiro(50));
        const QString esperado = diaFechado ? QStringLiteral("0,00") : QStringLiteral("50,00");
        EXPECT_EQ(tela->controle<TextBox>("Vl_OutrosCreditos")->Text(), esperado);
        EXPECT_EQ(tela->controle<TextBox>("Vl_TotCreditos")->Text(), esperado);
        EXPECT_EQ(tela->controle<TextBox>("Vl_Diferenca")->Text(), esperado);
        EXPECT_EQ(doCaixa("Vl_OutrosCreditos").paraCurrency(), diaFechado ? Currency() : Currency::deInteiro(50));
        tela->close();
        QCoreApplication::processEvents();
    }
}

// "&Fechar sem gravar" and the window's close box write nothing and read
// nothing back.
TEST_F(AjustesDoCaixaTest, DialogoFechadoSemGravarNadaMuda)
{
    abrirTurno();
    executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosDebitos = 99 WHERE Cd_Caixa = 4"));
    modais.esperar(QStringLiteral("DivergenciaCaixa"), [](QDialog& d) { d.close(); });
    ajustar(Qt::Key_B, "cmdAjustarOutrosDebitos");
    modais.esperar(QStringLiteral("DivergenciaCaixa"), [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    pressionar();
    modais.esperar(QStringLiteral("AjusteRecebimento"), [](QDialog& d) { d.close(); });
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(tela->controle<TextBox>("Vl_OutrosDebitos")->Text(), QStringLiteral("0,00")) << "not read again";
    EXPECT_EQ(contar(QStringLiteral("DivergenciaCaixa")), 0);
    EXPECT_EQ(ajustes(), 0);
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace
