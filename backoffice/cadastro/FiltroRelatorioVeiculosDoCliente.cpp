/*
 * Offers three option buttons in one frame and turns the chosen one into the credit situation to
 * list. It opens on the option for all, so an untouched dialog answers 0.
 */
#include "FiltroRelatorioVeiculosDoCliente.h"

#include "Enumeracoes.h"
#include "OptionButton.h"

FiltroRelatorioVeiculosDoCliente::FiltroRelatorioVeiculosDoCliente(QWidget* pai) : ReportFilterDialog(pai)
{
    setObjectName(QStringLiteral("FiltroRelatorioVeiculosDoCliente"));
    setWindowTitle(QStringLiteral("Filtro Relatório de Veículos"));
    // The tops place the options, not their order here: OptTodos at 320 comes first, then
    // OptBloqueados at 660 and OptLiberados at 1000.
    construirControles({
        {"OKButton", TipoControle::CommandButton, QStringLiteral("OK"), 0, {3240, 180, 1215, 375}},
        {"CancelButton", TipoControle::CommandButton, QStringLiteral("Cancel"), 1, {3240, 660, 1215, 375}},
        {"Frame1", TipoControle::Frame, QStringLiteral("Situação"), 2, {120, 120, 2900, 1380}},
        {"OptBloqueados", TipoControle::OptionButton, QStringLiteral("Bloqueados"), 3, {240, 660, 2500, 300}, {}, 0,
         "Frame1"},
        {"OptLiberados", TipoControle::OptionButton, QStringLiteral("Liberados"), 4, {240, 1000, 2500, 300}, {}, 0,
         "Frame1"},
        {"OptTodos", TipoControle::OptionButton, QStringLiteral("Todos"), 5, {240, 320, 2500, 300}, {}, 0, "Frame1"},
    });
    definirTamanhoTwips(4635, 1635);
    m_todos = controle<OptionButton>("OptTodos");
    m_liberados = controle<OptionButton>("OptLiberados");
    m_bloqueados = controle<OptionButton>("OptBloqueados");
    m_todos->setValue(true);
    ligarBotoes();
}

int16_t FiltroRelatorioVeiculosDoCliente::No_SituacaoCredito() const
{
    if (m_todos->Value())
        return 0;
    if (m_liberados->Value())
        return SituacaoCreditoLiberado;
    if (m_bloqueados->Value())
        return SituacaoCreditoBloqueado;
    // With no option chosen the answer is the same as for all, so the caller still gets a defined
    // number.
    return 0;
}
