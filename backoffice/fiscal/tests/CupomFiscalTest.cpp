/*
 * Drives the fiscal coupon screen with menu items and key presses and checks both what it shows
 * and what ends up in the database. The fixture adds a card sale to the base's coupon; a test that
 * searches first starts an operation, which puts the focus on the key fields, and then lets buscar
 * load the coupon. Changes go through the approval combo and are read back with SQL rather than
 * from the screen. Expected saving boxes are announced before the action that raises them, because
 * the action does not return until they are answered.
 */
#include "CupomNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "ComboBox.h"
#include "CupomFiscal.h"
#include "FlexGrid.h"
#include "JanelaDeEdicao.h"
#include "TextBox.h"

#include <QPointer>
#include <QToolBar>

namespace {

// Coupon 4700 sold on card 77 of card type 2, its sale not approved yet.
class CupomFiscalTest : public CupomNoBanco {
protected:
    void SetUp() override
    {
        CupomNoBanco::SetUp();
        // A skip ends only the SetUp that raised it, so without this check the inserts below would
        // run for a skipped test.
        if (IsSkipped())
            return;
        cupom(Tp_VendaACreditoCartao);
        executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas) "
                                "VALUES (2, 'FROTA', 3)"));
        // The name on the card differs from that of its customer 300, so a screen showing one in
        // place of the other is noticed.
        executar(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, "
                                "Cd_Cliente) VALUES (1, 2, 77, 'JOAO MOTORISTA', 300)"));
        item(1, 20, "1234");
        executar(QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) "
                                "VALUES (1, 1, %1, %2, 2, 77, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje)));
    }

    // Callers must stop on false: when Load refuses, janela.abrir has already deleted the screen
    // and tela must not be used.
    bool abrir()
    {
        tela = new CupomFiscal;
        return janela.abrir(tela);
    }
    // The key typed: printer, Enter, coupon, Enter over the issue date
    // (today), Space on the search button.
    static void buscar()
    {
        // Fails when no operation was started, before the keys land in some other field. A failed
        // assertion leaves this function only, not the calling test.
        ASSERT_EQ(foco(), QStringLiteral("No_Impressora"));
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        digitar(QString::number(numero));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
    }
    // Needs no WHERE as long as the table holds just the fixture's one sale.
    bool aprovadoGravado()
    {
        return ler(QStringLiteral("SELECT Ic_Aprovado AS v FROM VendaCartaoPorCupomFiscal")).paraLong() != 0;
    }

    // Tab until the approval has the focus, then the arrows until it shows `texto`.
    void escolher(const QString& texto)
    {
        // The limit of 40 Tabs ends the loop when the approval cannot be reached; the assertion
        // below then names the field that has the focus.
        for (int i = 0; i < 40 && foco() != QLatin1String("Ic_Aprovado"); ++i)
            teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Ic_Aprovado"));
        auto* aprovado = tela->controle<ComboBox>("Ic_Aprovado");
        // No key is sent when the text already shows. SIM lies one Down below NÃO, so from NÃO one
        // key is enough; from SIM the two Downs do not find NÃO and the Ups climb back to it.
        for (int i = 0; i < 4 && aprovado->Text() != texto; ++i)
            teclar(i < 2 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(aprovado->Text(), texto);
    }
    JanelaDeEdicao janela;
    // Not to be deleted here: once open, the screen belongs to its MDI sub-window.
    CupomFiscal* tela = nullptr;
};

TEST_F(CupomFiscalTest, ConsultadoComGradesENomes)
{
    direitos({"FlMCupomFiscal_C"});
    ASSERT_TRUE(abrir());
    janela.menu("mnuEdicaoConsultar");
    buscar();
    EXPECT_EQ(tela->controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("TRANSPORTES ALFA"));
    EXPECT_EQ(tela->controle<TextBox>("Nm_Vendedor")->Text(), QStringLiteral("MARIA VENDEDORA"));
    // The coupon row names no cashier, only shift 3; the name is reached through that shift's
    // employee 42.
    EXPECT_EQ(tela->controle<TextBox>("Nm_Funcionario")->Text(), QStringLiteral("JOAO DO CAIXA"));
    EXPECT_EQ(tela->controle<ComboBox>("Tp_Venda")->Text(), QStringLiteral("A CREDITO C/CARTÃO"));
    EXPECT_EQ(tela->controle<FlexGrid>("GridItens")->TextMatrix(1, 2), QStringLiteral("GASOLINA COMUM"));
    // No receipt is stored for this coupon, so the grid has its heading and a blank line.
    EXPECT_EQ(tela->controle<FlexGrid>("GridRecebimentos")->Rows(), 2) << "one empty row";
    EXPECT_TRUE(tela->controle<ComboBox>("Ic_Aprovado")->isVisible());
    EXPECT_EQ(tela->controle<ComboBox>("Ic_Aprovado")->Text(), QStringLiteral("NÃO"));
    teste::fotografar(*tela, QStringLiteral("CupomFiscal"));
    // Joined into one string so that a failure prints each cut text.
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

TEST_F(CupomFiscalTest, AprovacaoAlteradaEGravada)
{
    direitos({"FlMCupomFiscal_C", "FlMCupomFiscal_A"});
    ASSERT_TRUE(abrir());
    janela.menu("mnuEdicaoAlterar");
    buscar();
    auto* aprovado = tela->controle<ComboBox>("Ic_Aprovado");
    aprovado->setFocus();
    // A single Down from the stored NÃO has to land on SIM; escolher depends on the same order.
    teclar(Qt::Key_Down);
    ASSERT_EQ(aprovado->Text(), QStringLiteral("SIM"));
    // The first argument tells whether the save is refused, the second whether it concludes the
    // operation.
    esperarOSalvamento(false, true);
    janela.menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_TRUE(aprovadoGravado());
    EXPECT_EQ(ler(QStringLiteral("SELECT Tp_Venda AS v FROM CupomFiscal")).paraLong(),
              static_cast<int>(Tp_VendaACreditoCartao))
        << "the coupon itself is not written";
    // 0 means that no operation is running; an alteration in progress gives 2.
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 0);
}

// In an alteration, the approval changed, Enter to the last stop and Esc
// back past the first: the screen stays with the change, asking nothing,
// and "Concluir" stores it.
TEST_F(CupomFiscalTest, EscAlemDaPrimeiraParadaMantemAAlteracao)
{
    direitos({"FlMCupomFiscal_C", "FlMCupomFiscal_A"});
    ASSERT_TRUE(abrir());
    janela.menu("mnuEdicaoAlterar");
    buscar();
    escolher(QStringLiteral("SIM"));
    // Turns null if the screen is destroyed, so the test can find that out before it touches tela
    // again.
    const QPointer<CupomFiscal> aberta(tela);
    DigitacaoNoFoco::andarAteParar(Qt::Key_Return);
    const QStringList volta = DigitacaoNoFoco::escAlemDaPrimeiraParada();
    ASSERT_FALSE(aberta.isNull());
    // Proves that the way back passed through the changed field, without which the checks below
    // would say little.
    ASSERT_TRUE(volta.contains(QStringLiteral("Ic_Aprovado")));
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(foco(), volta.last());
    EXPECT_EQ(tela->controle<ComboBox>("Ic_Aprovado")->Text(), QStringLiteral("SIM"));
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    esperarOSalvamento(false, true);
    janela.menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_TRUE(aprovadoGravado());
}

// One search, then saves by one office and writes by another: each of
// this office's saves after its own is taken, each over another office's
// change refused with nothing of it stored (a change back to what the
// search found too), and the refusal's way out (a new search) saves. A
// save whose commit failed leaves the sale held as the search found it.
TEST_F(CupomFiscalTest, SalvarDeNovoDepoisDoProprioSalvar)
{
    enum class DeFora { Nada, Aprova, Desaprova, Apaga };
    // One save within a case. Steps share a single search, so each starts from what the steps
    // before it left on the screen and in the table.
    struct Passo {
        DeFora deFora;        // what another office does before the step
        const char* escolha;  // "SIM" or "NÃO", typed into the approval
        // Key_8 saves and stays in the alteration, Key_6 concludes it.
        Qt::Key opcao;        // the option's number after F2
        bool recusado;
        const char* gravado;  // Ic_Aprovado stored after it, "-" without a row
        bool semCommit = false;  // the step's commit fails once its write is read again
    };
    // In the last case the search reads 0 and the failed save leaves 0 stored. The other office
    // then stores 1, the very value this screen is about to write, and the save is still refused
    // because the sale is held as 0.
    const struct {
        const char* nome;
        std::vector<Passo> passos;
    } casos[] = {
        {"salvar duas vezes",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "1"}, {DeFora::Nada, "NÃO", Qt::Key_8, false, "0"},
          {DeFora::Nada, "SIM", Qt::Key_8, false, "1"}}},
        {"salvar e concluir",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "1"}, {DeFora::Nada, "NÃO", Qt::Key_6, false, "0"}}},
        {"outro aprova antes do primeiro salvar",
         {{DeFora::Aprova, "SIM", Qt::Key_8, true, "1"}}},
        {"outro apaga depois do proprio salvar",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "1"}, {DeFora::Apaga, "NÃO", Qt::Key_8, true, "-"}}},
        {"outro volta ao da consulta e salvar",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "1"}, {DeFora::Desaprova, "SIM", Qt::Key_8, true, "0"}}},
        {"outro volta ao da consulta e concluir",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "1"}, {DeFora::Desaprova, "SIM", Qt::Key_6, true, "0"}}},
        {"salvar desfeito e salvar de novo",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "0", true}, {DeFora::Nada, "SIM", Qt::Key_8, false, "1"},
          {DeFora::Nada, "NÃO", Qt::Key_6, false, "0"}}},
        {"salvar desfeito e outro grava o que ele gravaria",
         {{DeFora::Nada, "SIM", Qt::Key_8, false, "0", true}, {DeFora::Aprova, "SIM", Qt::Key_8, true, "1"}}},
    };
    direitos({"FlMCupomFiscal_C", "FlMCupomFiscal_A"});
    // MAX gives one row even over an empty table, so a deleted sale reads as -1 instead of as no
    // result.
    const QString venda = QStringLiteral("SELECT COALESCE(MAX(Ic_Aprovado), -1) AS v FROM VendaCartaoPorCupomFiscal");
    ASSERT_TRUE(abrir());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The screen is reused by all the cases, so the sale is put back to 0 before each search.
        executar(QStringLiteral("DELETE FROM VendaCartaoPorCupomFiscal"));
        executar(QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) "
                                "VALUES (1, 1, %1, %2, 2, 77, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje)));
        janela.opcao(Qt::Key_2);
        buscar();
        for (const Passo& p : caso.passos) {
            // Qt's codes for the digit keys equal their ASCII codes, so the trace shows 8 or 6.
            SCOPED_TRACE(static_cast<char>(p.opcao));
            // The foreign write comes after the search and any earlier save, and before this
            // step's own save, the span in which a conflict has to be noticed.
            if (p.deFora == DeFora::Aprova || p.deFora == DeFora::Desaprova)
                deOutroComputador(QStringLiteral("UPDATE VendaCartaoPorCupomFiscal SET Ic_Aprovado = %1")
                                      .arg(p.deFora == DeFora::Aprova ? 1 : 0));
            else if (p.deFora == DeFora::Apaga)
                deOutroComputador(QStringLiteral("DELETE FROM VendaCartaoPorCupomFiscal"));
            // The table's text is UTF-8; read as Latin-1, the Ã of NÃO would become two characters
            // and never match the combo.
            escolher(QString::fromUtf8(p.escolha));
            // A conclusion whose commit fails does not end the alteration, so it does not count as
            // one.
            const bool conclui = p.opcao == Qt::Key_6 && !p.semCommit;
            if (p.semCommit) {
                salvarSemCommit("VendaCartaoPorCupomFiscal", [&] { janela.opcao(p.opcao); });
            } else {
                esperarOSalvamento(p.recusado, conclui);
                janela.opcao(p.opcao);
            }
            EXPECT_EQ(caixas.pendentes(), size_t(0));
            const QString gravado = QLatin1String(p.gravado);
            EXPECT_EQ(ler(venda).paraLong(), gravado == QLatin1String("-") ? -1 : gravado.toInt());
            // Only an accepted conclusion goes back to 0; a plain save and a refusal both stay at
            // 2.
            EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), conclui && !p.recusado ? 0 : 2);
        }
        // Leaves out the case where the other office deleted the sale: it reads -1 and there is
        // nothing left to search.
        if (caso.passos.back().recusado && ler(venda).paraLong() >= 0) {
            // Searched again, the other office's value shows and this one saves.
            const bool aprovada = ler(venda).paraLong() == 1;
            // The refused alteration is still open and has to be cancelled before a new one can
            // start.
            janela.opcao(Qt::Key_9);
            janela.opcao(Qt::Key_2);
            buscar();
            EXPECT_EQ(tela->controle<ComboBox>("Ic_Aprovado")->Text(),
                      aprovada ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
            // The opposite of the stored value is chosen so that the write can be seen: a stored 1
            // takes NÃO and must end as 0.
            escolher(aprovada ? QStringLiteral("NÃO") : QStringLiteral("SIM"));
            janela.opcao(Qt::Key_8);
            EXPECT_EQ(caixas.pendentes(), size_t(0));
            EXPECT_EQ(ler(venda).paraLong(), aprovada ? 0 : 1);
        }
        if (tela->ObcihGerenciamentoFormulario()->No_Andamento() != 0)  // "Cancelar" is offered only while editing
            janela.opcao(Qt::Key_9);
    }
}

TEST_F(CupomFiscalTest, SoConsultaNaoOfereceAlteracao)
{
    direitos({"FlMCupomFiscal_C"});
    ASSERT_TRUE(abrir());
    EXPECT_TRUE(janela.edicao().botao(QStringLiteral("Consultar"))->isVisible());
    EXPECT_FALSE(janela.edicao().botao(QStringLiteral("Alterar"))->isVisible());
    EXPECT_FALSE(janela.edicao().botao(QStringLiteral("Incluir"))->isVisible());
    EXPECT_FALSE(janela.edicao().botao(QStringLiteral("Excluir"))->isVisible());
    // The menu item is checked apart from the toolbar button, as each is a separate way into the
    // alteration.
    EXPECT_FALSE(janela.edicao().itemDoMenu(QStringLiteral("mnuEdicaoAlterar"))->isVisible());
}

}  // namespace
