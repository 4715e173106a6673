#pragma once

#include "Documento.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// The preview of one report: its own top-level window, not modal, titled
// with the layout's caption, that pages and zooms through the document,
// prints it on the printer chosen in "Imprimir" and saves it as a PDF file.
class JanelaDeRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit JanelaDeRelatorio(std::shared_ptr<const Documento> documento);

    int paginaAtual() const { return m_pagina; }
    void irPara(int pagina);  // from 0; kept within the document

    void cmdImprimir_Click();
    void cmdSalvarPdf_Click();

    // Where a document goes once its printer is chosen: the printing
    // system's printer of that name, unless a test installs its own.
    using Impressao = std::function<void(const Documento&, const QString& impressora)>;
    static Impressao instalarImpressao(Impressao impressao);

private:
    void mostrarPagina();
    QPushButton* botao(const char* nome, const QString& texto, std::function<void()> acao);

    std::shared_ptr<const Documento> m_documento;
    int m_pagina = 0;
    QLabel* m_imagem = nullptr;
    QLabel* m_posicao = nullptr;
    QComboBox* m_zoom = nullptr;
};
