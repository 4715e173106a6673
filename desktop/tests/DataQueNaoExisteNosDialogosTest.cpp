#include "CaixaMensagemRoteirizada.h"
#include "DTPicker.h"
#include "Data.h"
#include "DiaMesAno.h"
#include "DigitacaoNoFoco.h"
#include "PeriodoDiaMesAno.h"
#include "PeriodoDiaMesAnoHoraMinutoSegundo.h"
#include "RelogioFalso.h"
#include "SelecaoDeData.h"
#include "Retrato.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::DigitacaoNoFoco;

using Criador = std::unique_ptr<Formulario> (*)();
template <class Dialogo> std::unique_ptr<Formulario> criar() { return std::make_unique<Dialogo>(); }

const struct {
    Criador criar;
    // Enters from the first field to the picker.
    int enters;
    const char* seletor;
    const char* legenda;
    Qt::Key confirmar;
    const char* botao;  // whose access key that is
    // A real day that keeps the period in order (today is 15/02/2026).
    const char* corrigida;
    int dia;
} dialogos[] = {
    {criar<PeriodoDiaMesAno>, 0, "Dt_Inicial", "Data inicial", Qt::Key_O, "CmdOk", "01022026", 1},
    {criar<PeriodoDiaMesAno>, 1, "Dt_Final", "Data final", Qt::Key_O, "CmdOk", "28022026", 28},
    {criar<PeriodoDiaMesAnoHoraMinutoSegundo>, 2, "Dt_Final", "Data final", Qt::Key_O, "CmdOk", "28022026", 28},
    {criar<SelecaoDeData>, 0, "Data", "Data", Qt::Key_S, "cmdSelecionar", "28022026", 28},
    {criar<DiaMesAno>, 0, "Dt_Referencia", "Data", Qt::Key_O, "CmdOk", "28022026", 28},
};

CaixaMensagemRoteirizada::Caixa recusa(const char* legenda)
{
    return {QStringLiteral("O valor de %1 não é uma data válida.").arg(QString::fromUtf8(legenda)),
            QStringLiteral("Erro na data"), vbOKOnly, vbExclamation};
}

void redigitar(const char* data)
{
    DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
    DigitacaoNoFoco::digitar(QLatin1String(data));
}

}  // namespace

// A day its month lacks, typed into any picker of a date dialog: its
// confirmation key says so by the picker's caption and leaves the dialog
// open, the typed text kept and the focus back on it; the date typed again,
// the same key confirms with it.
TEST(DataQueNaoExisteNosDialogos, RecusadaPelaLegendaEDepoisAceita)
{
    RelogioFalso relogio{Data::civil(QDate(2026, 2, 15), QTime(10, 0))};
    for (size_t i = 0; i < std::size(dialogos); ++i) {
        const auto& c = dialogos[i];
        SCOPED_TRACE(c.seletor + std::to_string(i));
        CaixaMensagemRoteirizada caixa;
        const std::unique_ptr<Formulario> dialogo = c.criar();
        ASSERT_TRUE(dialogo->Mostrar());
        QApplication::setActiveWindow(dialogo.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
        for (int e = 0; e < c.enters; ++e)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.seletor));
        const DTPicker& seletor = *dialogo->controle<DTPicker>(c.seletor);
        redigitar("31022026");
        ASSERT_EQ(seletor.text(), QStringLiteral("31/02/2026"));

        caixa.esperar(recusa(c.legenda), vbOK);
        // A button's access key clicks it a moment later.
        DigitacaoNoFoco::teclar(c.confirmar, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return caixa.pendentes() == 0; }, 1000));
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(seletor.text(), QStringLiteral("31/02/2026"));
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.seletor));
        if (i == 0)
            teste::fotografar(*dialogo, QStringLiteral("PeriodoDataQueNaoExisteRecusada"));

        redigitar(c.corrigida);
        DigitacaoNoFoco::teclar(c.confirmar, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo->isVisible(); }, 1000));
        EXPECT_EQ(seletor.Value().date(), QDate(2026, 2, c.dia));
    }
}

// The confirmation pressed on its button, reached by Tab, so the focus has
// left the picker: the refusal gives the focus back to the picker, its
// text kept, so the date is typed again where it is wrong; typed again,
// the button confirms with it.
TEST(DataQueNaoExisteNosDialogos, RecusaNoBotaoDevolveOFocoAoSeletor)
{
    RelogioFalso relogio{Data::civil(QDate(2026, 2, 15), QTime(10, 0))};
    for (size_t i = 0; i < std::size(dialogos); ++i) {
        const auto& c = dialogos[i];
        SCOPED_TRACE(c.seletor + std::to_string(i));
        CaixaMensagemRoteirizada caixa;
        const std::unique_ptr<Formulario> dialogo = c.criar();
        ASSERT_TRUE(dialogo->Mostrar());
        QApplication::setActiveWindow(dialogo.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
        for (int e = 0; e < c.enters; ++e)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.seletor));
        const DTPicker& seletor = *dialogo->controle<DTPicker>(c.seletor);
        redigitar("31022026");
        // Tab goes through the picker's parts first, then on to the next controls.
        const auto irAoBotao = [&] {
            for (int t = 0; t < 12 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String(c.botao); ++t)
                DigitacaoNoFoco::teclar(Qt::Key_Tab);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.botao));
        };
        ASSERT_NO_FATAL_FAILURE(irAoBotao());
        ASSERT_EQ(seletor.text(), QStringLiteral("31/02/2026"));

        caixa.esperar(recusa(c.legenda), vbOK);
        DigitacaoNoFoco::teclar(Qt::Key_Space);
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(seletor.text(), QStringLiteral("31/02/2026"));
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), c.seletor) << "the focus back on the wrong date";

        redigitar(c.corrigida);
        ASSERT_NO_FATAL_FAILURE(irAoBotao());
        DigitacaoNoFoco::teclar(Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo->isVisible(); }, 1000));
        EXPECT_EQ(seletor.Value().date(), QDate(2026, 2, c.dia));
    }
}
