/*
 * Opens the five day-task screens one after another over the back-office fixture and measures the
 * widgets as laid out, so a wording, font or size that no longer fits fails here. A table pairs a
 * screen's name with its factory; one loop shows the screen, hands it to the picture helper, then
 * checks texts, columns and control rectangles.
 */
#include "LivroNaRetaguarda.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "AbrirDia.h"
#include "ExcluirLmc.h"
#include "FecharDia.h"
#include "FlexGrid.h"
#include "GerarLmc.h"
#include "VerificarDia.h"

#include <QPushButton>
#include <QStyle>
#include <functional>
#include <memory>

namespace {

class TelasDoDiaNoTamanhoTest : public LivroNaRetaguarda {};

}  // namespace

// Each day screen at its fonts: every task text inside its column with the
// cell's margins, the columns inside the grid, and every control, the
// cancel button whole among them, inside the window.
TEST_F(TelasDoDiaNoTamanhoTest, TextosEBotaoCabemNaJanela)
{
    // Factories rather than ready screens: a screen is built on its own turn and destroyed before
    // the next one.
    const struct {
        const char* tela;
        std::function<std::unique_ptr<DayTaskScreen>()> criar;
    } casos[] = {
        {"FecharDia", [] { return std::make_unique<FecharDia>(); }},
        {"VerificarDia", [] { return std::make_unique<VerificarDia>(); }},
        {"GerarLmc", [] { return std::make_unique<GerarLmc>(); }},
        {"AbrirDia", [] { return std::make_unique<AbrirDia>(); }},
        {"ExcluirLmc", [] { return std::make_unique<ExcluirLmc>(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tela);
        const std::unique_ptr<DayTaskScreen> tela = caso.criar();
        ASSERT_TRUE(tela->Mostrar());
        teste::fotografar(*tela, QLatin1String(caso.tela));
        EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
        const FlexGrid& grade = tela->Grid();
        // The style's focus margin plus one pixel, on both sides: a style margin of 2 gives 2 * (2
        // + 1) = 6 pixels beyond the text.
        const int margens = 2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1);
        for (int linha = 1; linha < grade.Rows(); ++linha) {
            const QString texto = grade.TextMatrix(linha, 1);
            EXPECT_LE(grade.fontMetrics().horizontalAdvance(texto) + margens, grade.columnWidth(1))
                << texto.toStdString();
        }
        EXPECT_GE(grade.viewport()->width(), grade.columnWidth(0) + grade.columnWidth(1));
        // Direct children only, because geometry() is relative to the parent: a deeper widget's
        // rectangle cannot be compared with the screen's own.
        for (const QWidget* controle : tela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (controle->isHidden())
                continue;
            SCOPED_TRACE(controle->objectName().toStdString());
            EXPECT_TRUE(tela->rect().contains(controle->geometry()));
        }
        if (const auto* cancelar = tela->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))) {
            EXPECT_GE(cancelar->height(), cancelar->sizeHint().height());
            EXPECT_GE(cancelar->width(), cancelar->sizeHint().width());
        }
    }
}
