/*
 * Opens coupons through the sale screen and compares three places afterwards: the screen's step,
 * the printer's state and the CupomFiscal rows. Where a message is expected, it is scripted before
 * the call that shows it, and the count of pending boxes tells whether it appeared. AndamentoCupom
 * is expected to be 1 with a coupon under way and 0 after a refused opening. The cases cover
 * dates, clock, paper, the state of the Caixa row, a failing sale condition and a restart with a
 * coupon open.
 */
#include "TelaDeVendaNoBanco.h"

#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "ComboBox.h"
#include "EstadoECF.h"
#include "VOCupomFiscal.h"
#include "VOSistema.h"

#include <QPushButton>
#include <QTabWidget>
#include <optional>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// Adds short names for the printer's state and the paper setting; the screen, printer, clock and
// message boxes come from the base fixture.
class AberturaDoCupomTest : public TelaDeVendaNoBanco {
protected:
    // The computer's date in these tests. The expected texts spell it out as 05/03/2024, so
    // changing it means changing them too.
    const QDate hoje{2024, 3, 5};

    void printer(const std::function<void(EstadoECF&)>& mudar) { ecf.alterar(mudar); }
    bool coupomAbertoNaImpressora() const { return ecf.estado().cupomAberto(); }
    void guardarLinhasDePapel(int linhas) { Vexo::ObBOSistema().ObVO().Qt_LinhasECFAposStatusPoucoPapel = int16_t(linhas); }
};

// The printer's day may be one day off the computer's; its clock fifteen
// minutes; the lines printed after the low-paper warning the setting's.
TEST_F(AberturaDoCupomTest, DatasRelogioEPapelDaImpressora)
{
    // The printer's date here is hoje plus the two days of the "doisDias" case: 5 + 2 gives
    // 07/03/2024.
    const QString divergencia = QStringLiteral("Data da impressora:07/03/2024 Data do computador:05/03/2024. Não é "
                                               "permitido essa diferença, é obrigatório corrigir uma dessas datas.");
    // The screen's answer and the printer's state are separate columns because they can differ: at
    // 16 minutes the opening is refused although the printer already holds an open coupon. The
    // paper cases run against a limit of 10 lines: model 2 passes with 10 and is refused with 11,
    // with the count in the message, while model 4 is refused after a single line. Model 3 at 11
    // lines gets the text without the count.
    const struct {
        const char* nome;
        int diasDoMovimento;
        int minutosDoRelogio;
        int linhas;
        int modelo;
        std::optional<Caixa> aviso;
        bool abre;
        bool cupomNaImpressora;
    } casos[] = {
        {"umDia", 1, 0, 0, 4, std::nullopt, true, true},
        {"doisDias", 2, 0, 0, 4, Caixa{divergencia, QStringLiteral("Divergencia de datas"), vbOKOnly, vbExclamation},
         false, false},
        {"relogioQuinzeMinutos", 0, -15, 0, 4, std::nullopt, true, true},
        {"relogioDezesseisMinutos", 0, 16, 0, 4,
         Caixa{QStringLiteral("Diferença de 16 minutos entre o horário da impressora e do computador, o fisco "
                              "permite no máximo 15 minutos."),
               QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
         false, true},
        {"papelNoLimite", 0, 0, 10, 2, std::nullopt, true, true},
        {"poucoPapelNaTermica", 0, 0, 1, 4,
         Caixa{QStringLiteral("Pouco papel, é obrigatório a substituição da bobina."), QStringLiteral("Pouco papel"),
               vbOKOnly, vbExclamation},
         false, false},
        {"papelAlemDoLimiteMP20", 0, 0, 11, 2,
         Caixa{QStringLiteral("Foram Impressas 11 linhas após status de pouco papel, é obrigatório a substituição "
                              "da bobina."),
               QStringLiteral("Pouco papel"), vbOKOnly, vbExclamation},
         false, false},
        {"papelAlemDoLimiteMP25", 0, 0, 11, 3,
         Caixa{QStringLiteral("Pouco papel, é obrigatório a substituição da bobina."), QStringLiteral("Pouco papel"),
               vbOKOnly, vbExclamation},
         false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The paper state follows from the line count: 0 lines means enough paper, 1 or more means
        // low paper.
        ecf.definirPapel(caso.linhas > 0 ? EstadoPapelECF::Pouco : EstadoPapelECF::Suficiente);
        // Earlier cases may leave a coupon open, so the document is cleared directly in the
        // printer's state. Without this the next case would not start from a closed printer.
        printer([&](EstadoECF& e) {
            if (e.documentoAberto() != DocumentoECF::Nenhum)
                e.documento = static_cast<int>(DocumentoECF::Nenhum);
            e.haCupom = false;
            e.movimento = hoje.addDays(caso.diasDoMovimento);
            // The offset is held in seconds: -15 minutes becomes -900 and 16 becomes 960.
            e.deslocamentoSegundos = caso.minutosDoRelogio * 60;
            e.linhasAposPoucoPapel = caso.linhas;
        });
        modelo(caso.modelo);
        iniciarModulo();
        guardarLinhasDePapel(10);
        ASSERT_TRUE(abrirTela());
        identificarCliente(5);
        if (caso.aviso)
            caixas.esperar(*caso.aviso, vbOK);
        // Read before the opening, which advances the counter: from 100, the new coupon's row
        // would be number 101. In the 16-minute case the printer opens a coupon, yet no row may
        // exist under that number.
        const int cooAntes = ecf.estado().coo;
        EXPECT_EQ(tela->AbrirCupom(), caso.abre);
        EXPECT_EQ(tela->AndamentoCupom(), caso.abre ? 1 : 0);
        EXPECT_EQ(coupomAbertoNaImpressora(), caso.cupomNaImpressora);
        EXPECT_EQ(coupons(QStringLiteral("No_CupomFiscal = %1").arg(cooAntes + 1)), caso.abre ? 1 : 0);
        EXPECT_EQ(caixas.pendentes(), 0u);
        // The screen goes away before the next case changes the printer's state and starts the
        // module again.
        tela.reset();
    }
}

TEST_F(AberturaDoCupomTest, CupomAbertoGuardaOQueAImpressoraDiz)
{
    ASSERT_TRUE(abrirTela());
    identificarCliente(5);
    controle<QPushButton>("cmdVenderItens").click();
    ASSERT_EQ(tela->AndamentoCupom(), 1);
    // A copy taken after the opening, so the screen's object, the printer's coupon and the
    // database row are all compared with one moment.
    const EstadoECF e = ecf.estado();
    ASSERT_TRUE(e.cupomAberto());
    const VOCupomFiscal& vo = tela->mObBOCupomFiscal().ObVO();
    EXPECT_EQ(vo.No_CupomFiscal, e.coo);
    EXPECT_EQ(vo.No_ContadorCupomFiscal, e.ccf);
    EXPECT_EQ(vo.No_Impressora, 1);
    EXPECT_EQ(e.cupom.cnpjCpf, QStringLiteral("11222333000181"));
    EXPECT_EQ(e.cupom.nome, QStringLiteral("TRANSPORTES ALFA"));
    EXPECT_EQ(vo.Tp_Venda, Tp_VendaACreditoRequisicao);
    EXPECT_EQ(vo.Dt_Movimento, Data::civil(hoje));
    // Indexes start at 0, so this is the fourth page. The buttons checked next are those of a
    // coupon open with no item sold yet.
    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 3);
    EXPECT_FALSE(controle<QWidget>("cmdReceberVenda").isEnabled());
    EXPECT_TRUE(controle<QWidget>("cmdTerminarCupom").isEnabled());
    EXPECT_TRUE(controle<QWidget>("cmdCancelarVenda").isEnabled());
    EXPECT_FALSE(controle<QWidget>("cmdIdentificarTipo").isEnabled());
    // Shared end of the queries below. The row is counted first, so the column reads have exactly
    // one row to come from.
    const QString linha = QStringLiteral(" FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(e.coo);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*)") + linha).paraLong(), 1);
    const struct {
        const char* coluna;
        Variant valor;
    } colunas[] = {
        {"No_Impressora", 1}, {"FL_Fechada", QStringLiteral("N")}, {"Cd_Cfop", QStringLiteral("N")},
        {"Cd_Caixa", 7},      {"Tp_Venda", 13},
        {"Cd_Cliente", 5},    {"Ic_CupomConcluido", false},
    };
    for (const auto& c : colunas) {
        const Variant lido = lerDoBanco(QStringLiteral("SELECT %1").arg(QLatin1String(c.coluna)) + linha);
        // Numbers, texts and booleans are compared as text so that one loop serves them all. Null
        // gets its own word, which keeps it from matching an empty string.
        EXPECT_EQ(lido.ehNull() ? QStringLiteral("(null)") : lido.paraString(), c.valor.paraString()) << c.coluna;
    }
}

// The sale condition that fails to apply while a coupon is open is reported
// under its own name, and the opening asked for the next item goes on.
TEST_F(AberturaDoCupomTest, CondicaoQueFalhaNaoInterrompeAAbertura)
{
    ASSERT_TRUE(abrirTela());
    identificarCliente(5);
    controle<QPushButton>("cmdVenderItens").click();
    ASSERT_EQ(tela->AndamentoCupom(), 1);
    // This box is expected with an empty text; the second one carries the sequence message.
    const Caixa semCondicao{QString(), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
    const Caixa foraDaSequencia{QStringLiteral("Procedimento fora da sequencia"), QStringLiteral("Vexo - ZAV"),
                                vbOKOnly, vbCritical};
    // Both boxes are scripted ahead because clearing the selection shows them within the call
    // itself.
    caixas.esperar(semCondicao, vbOK);
    caixas.esperar(foraDaSequencia, vbOK);
    controle<ComboBox>("Tp_Venda").setListIndex(-1);
    // The pair is scripted again since AbrirCupom applies the condition once more. It still
    // returns true, and the coupon already open stays open.
    caixas.esperar(semCondicao, vbOK);
    caixas.esperar(foraDaSequencia, vbOK);
    EXPECT_TRUE(tela->AbrirCupom());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(coupomAbertoNaImpressora());
}

TEST_F(AberturaDoCupomTest, CaixaFechadoOuConferidoNaoVende)
{
    const struct {
        int situacao;
        const char* texto;
        const char* titulo;
    } casos[] = {
        {2, "Este caixa esta fechado, nao podera haver venda nesse.", "Caixa fechado"},
        {3, "Este caixa esta conferido, nao podera haver venda nesse.", "Caixa conferido"},
    };
    // The screen is opened once, before the table changes, so each refusal has to come from the
    // state found when AbrirCupom runs.
    ASSERT_TRUE(abrirTela());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.situacao);
        executarNoBanco({QStringLiteral("UPDATE Caixa SET Cd_Situacao = %1").arg(caso.situacao)});
        caixas.esperar({QString::fromUtf8(caso.texto), QString::fromUtf8(caso.titulo), vbOKOnly, vbInformation}, vbOK);
        // Clears the record of earlier printer calls, so the absence of AbreCupomMFD speaks for
        // this opening alone: the refusal comes before the printer is asked to open anything.
        ecf.limparChamadas();
        EXPECT_FALSE(tela->AbrirCupom());
        EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("AbreCupomMFD")));
        EXPECT_EQ(tela->AndamentoCupom(), 0);
    }
}

// The program ended with a coupon open: the next screen goes on selling
// into that coupon, with its row still the only one, on every model. (An
// empty coupon the thermal printers cancel at the reset.)
TEST_F(AberturaDoCupomTest, ProgramaInterrompidoComCupomAbertoVoltaAoPassoDosItens)
{
    for (const int m : {2, 3, 4, 7}) {
        SCOPED_TRACE(m);
        modelo(m);
        iniciarModulo();
        ASSERT_TRUE(abrirTela());
        identificarCliente(5);
        ASSERT_TRUE(tela->AbrirCupom());
        // The item keeps the coupon from being empty at the restart. The grand total stored next
        // is an integer in hundredths on the printer: 12345 is passed on as 123.45.
        venderItem(1, 10);
        // The printer's grand total as the item sale records it.
        tela->ObBOECF().AtualizarValorGT(
            Currency::deTextoSql(QString::number(double(ecf.estado().gt) / 100, 'f', 2)));
        // Coupon number and row count from before the restart. Both must be unchanged afterwards,
        // which shows that the coupon was resumed and no second one was opened or stored.
        const int coo = ecf.estado().coo;
        const int cupons = coupons();
        relogio.avancar(60 * 1000);
        ASSERT_TRUE(reiniciarPrograma());
        EXPECT_EQ(tela->AndamentoCupom(), 1);
        EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 3);
        EXPECT_EQ(controle<ComboBox>("Tp_Venda").Text(), QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
        EXPECT_EQ(ecf.estado().coo, coo);
        EXPECT_TRUE(ecf.estado().cupomAberto());
        EXPECT_EQ(coupons(), cupons);
        // Leaves the printer without a coupon for the next model, whose pass opens a new one; the
        // check stops the test if the cancelling did not work.
        tela->CancelarCupom(true);
        ASSERT_FALSE(ecf.estado().cupomAberto());
    }
}

}  // namespace
