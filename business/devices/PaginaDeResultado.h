#pragma once

#include <QString>

class BOSistema;

// The page of detail a cheque service returned, kept in the shared folder as
// one file per document and CMC7 line, so the consultation screen can find it
// again. A name part that could lead out of the folder writes nothing.
class PaginaDeResultado {
public:
    // pasta: the writer's folder under the shared folder, written the Windows
    // way with its closing backslash ("\CheckExpress\HTML\").
    PaginaDeResultado(const char* classe, QString pasta, QString extensao);

    // The services' pages: the file is made empty first, and the text goes in
    // only when document, CMC7 and text are all non-blank; true when it did.
    bool gravarPagina(BOSistema* sistema, const QString& documento, const QString& cmc7, const QString& pagina) const;
    // Whether a part of a page's name could lead out of its folder.
    static bool saiDaPasta(const QString& parte);
    // The detail of an answer, written even when empty; true when written.
    bool gravarDetalhe(BOSistema* sistema, const QString& documento, const QString& cmc7, const QString& detalhe) const;

private:
    bool gravar(BOSistema* sistema, const QString& documento, const QString& cmc7, const QString& texto,
                bool mesmoEmBranco) const;

    const char* m_classe;
    QString m_pasta;
    QString m_extensao;
};
