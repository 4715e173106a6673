#pragma once

#include "PastaDeProgramaTemporaria.h"
#include "RetaguardaPorTeclas.h"
#include "VisualizadorDeRelatorioQt.h"

#include <QDate>
#include <QString>

struct RelatorioDoMes;

namespace teste {
class BancoDeTeste;
}

// The month's reports through the back office's main window on a station's
// database, offscreen: each report's menu entry, its period or day dialog
// answered by keys at the focused widget, the preview saved through
// "Salvar PDF" to a file of its own.
class RelatoriosPelasTelas {
public:
    RelatoriosPelasTelas(const teste::BancoDeTeste& banco, const QDate& primeiroDia, const QDate& ultimoDia);
    RelatoriosPelasTelas(const RelatoriosPelasTelas&) = delete;
    RelatoriosPelasTelas& operator=(const RelatoriosPelasTelas&) = delete;

    // The report's entry picked and its dialog answered, the previews'
    // viewer installed meanwhile; the saved PDF file, empty when no preview
    // came (the boxes shown printed).
    QString imprimir(const RelatorioDoMes& relatorio);
    // A saved PDF's text, as pdftotext lays it out; empty for no file.
    static QString texto(const QString& pdf);

private:
    // The keys that answer the report's dialog with the month.
    void responder(const RelatorioDoMes& relatorio);

    QDate m_primeiroDia;
    QDate m_ultimoDia;
    teste::PastaDeProgramaTemporaria m_pasta;
    VisualizadorDeRelatorioQt m_visualizador;
    RetaguardaPorTeclas m_tela;
};
