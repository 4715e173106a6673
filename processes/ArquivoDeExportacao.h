#pragma once

#include <QCryptographicHash>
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
    // The points just before and just after the file takes its name.
    static constexpr const char* pontoAntesDoNome = "exportacao-vai-tomar-o-nome";
    static constexpr const char* pontoDepoisDoNome = "exportacao-tomou-o-nome";

    // 76 when the temporary cannot be created (a missing folder, a read-only
    // file under the name).
    void abrir(const QString& caminho);
    // The text and CR LF, in Windows-1252; 75 when the disk refuses it.
    void escreverLinha(const QString& texto);
    // The whole file under its name; 75 when the move fails.
    void concluir();
    // The same, the EAD signature of every byte written appended first as
    // the last line, so that the name never holds the new file unsigned. A
    // refused signature raises its error and leaves the name as it was.
    void concluirAssinado();
    // Every ending that did not conclude: the temporary removed.
    void descartar();

private:
    void escrever(const QByteArray& bytes);
    void tomarONome();

    QSaveFile m_arquivo;
    QCryptographicHash m_resumo{QCryptographicHash::Md5};
};
