/*
 * Builds a dialog with two check boxes that exclude each other and opens with the all-customers
 * box ticked. Only ticking a box clears the other one.
 */
#include "FiltroRelatorioClientes.h"

#include "CheckBox.h"

FiltroRelatorioClientes::FiltroRelatorioClientes(QWidget* pai) : ReportFilterDialog(pai)
{
    setObjectName(QStringLiteral("FiltroRelatorioClientes"));
    setWindowTitle(QStringLiteral("Filtro Relatório de Clientes"));
    construirControles({
        {"OKButton", TipoControle::CommandButton, QStringLiteral("OK"), 0, {3600, 120, 1215, 375}},
        {"CancelButton", TipoControle::CommandButton, QStringLiteral("Cancel"), 1, {3600, 600, 1215, 375}},
        {"chkTodos", TipoControle::CheckBox, QStringLiteral("Todos"), 2, {240, 180, 3200, 300}},
        {"chkIncluirClienteCupomFiscalLiberado", TipoControle::CheckBox, QStringLiteral("Somente Permitido CF Assinado"),
         3, {240, 600, 3200, 300}},
    });
    definirTamanhoTwips(4995, 1140);
    m_todos = controle<CheckBox>("chkTodos");
    m_assinado = controle<CheckBox>("chkIncluirClienteCupomFiscalLiberado");
    // Set before the clicks are wired, so this first tick runs neither handler below.
    m_todos->setValue(1);
    ligarBotoes();
    ligar(m_todos, &CheckBox::Click, "chkTodos_Click", &FiltroRelatorioClientes::chkTodos_Click);
    ligar(m_assinado, &CheckBox::Click, "chkIncluirClienteCupomFiscalLiberado_Click",
          &FiltroRelatorioClientes::chkIncluirClienteCupomFiscalLiberado_Click);
}

void FiltroRelatorioClientes::chkTodos_Click()
{
    // Clearing does nothing here. Should setValue(0) raise the other box's Click, its handler
    // finds 0 and stops, so the two can't call each other endlessly.
    if (m_todos->Value() == 1)
        m_assinado->setValue(0);
}

void FiltroRelatorioClientes::chkIncluirClienteCupomFiscalLiberado_Click()
{
    if (m_assinado->Value() == 1)
        m_todos->setValue(0);
}
