/*
 * Runs a report the way a user at the keyboard would and leaves its preview as a PDF. The dialog's
 * answer is handed over first, then the menu entry is picked, and the preview is saved under the
 * report's name, ready for its text to be read back.
 */
#include "RelatoriosPelasTelas.h"

#include "TextoDoPdf.h"

#include "RelatoriosDoMes.h"

#include <cstdio>

namespace {

constexpr int prazoDoTexto = 60000;  // ms: pdftotext over the month's coupons

using Teclas = RetaguardaPorTeclas;

}  // namespace

// m_tela's initializer uses m_pasta, so the folder must stay declared before it in the class.
RelatoriosPelasTelas::RelatoriosPelasTelas(const teste::BancoDeTeste& banco, const QDate& primeiroDia,
                                           const QDate& ultimoDia)
    : m_primeiroDia(primeiroDia),
      m_ultimoDia(ultimoDia),
      m_tela(banco, m_pasta.caminho(QStringLiteral("compartilhado")), {})
{
}

// The period's first day, Enter to the last, Alt+O; the day's alike.
void RelatoriosPelasTelas::responder(const RelatorioDoMes& relatorio)
{
    // Any other dialog gets just the last day; the flag is captured by value because the keys may
    // run after this returns.
    const bool periodo = QLatin1String(relatorio.dialogo) == QLatin1String("PeriodoDiaMesAno");
    m_tela.esperar(QLatin1String(relatorio.dialogo), [this, periodo] {
        if (periodo) {
            Teclas::digitarData(m_primeiroDia);
            Teclas::teclar(Qt::Key_Return);
        }
        Teclas::digitarData(m_ultimoDia);
        Teclas::teclar(Qt::Key_O, Qt::AltModifier);
    });
}

QString RelatoriosPelasTelas::imprimir(const RelatorioDoMes& relatorio)
{
    responder(relatorio);
    VisualizadorDeRelatorio* anterior = VisualizadorDeRelatorio::instalar(&m_visualizador);
    m_tela.menu(relatorio.entrada);
    VisualizadorDeRelatorio::instalar(anterior);
    const QString pdf = m_pasta.caminho(QLatin1String(relatorio.nome) + QStringLiteral(".pdf"));
    const bool salvo = m_tela.salvarPrevia(pdf);
    // Taken even after a good save, so boxes are printed beside a valid PDF too.
    const QString caixas = m_tela.tirarCaixas();
    if (!caixas.isEmpty())
        std::printf("%s by its entry: %s\n", relatorio.nome, qPrintable(caixas));
    return salvo ? pdf : QString();
}

QString RelatoriosPelasTelas::texto(const QString& pdf)
{
    return pdf.isEmpty() ? QString() : teste::textoDoPdf(pdf, prazoDoTexto);
}
