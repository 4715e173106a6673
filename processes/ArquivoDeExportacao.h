#pragma once

#include <QSaveFile>
#include <QString>

// An export's file, written whole or not at all: the lines go to a temporary
// file beside the chosen one, which takes the chosen name only when the
// export concludes. A failure, a kill or a power cut part-way leaves an
// older file of that name as it was, and no file where there was none.
class ArquivoDeExportacao {
public:
    // The point an export passes after each line, before its conclusion.
    static constexpr const char* pontoLinhaEscrita = "exportacao-escreveu-uma-linha";

    // 76 when the temporary cannot be created (a missing folder, a read-only
    // file under the name).
    void abrir(const QString& caminho);
    // The text and CR LF, in Windows-1252; 75 when the disk refuses it.
    void escreverLinha(const QString& texto);
    // The whole file under its name; 75 when the move fails.
    void concluir();
    // Every ending that did not conclude: the temporary removed.
    void descartar();

private:
    QSaveFile m_arquivo;
};
