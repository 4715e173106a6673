#pragma once

#include "GravacaoAtomica.h"

#include <QString>
#include <QStringList>
#include <optional>

// A settings file in the Windows profile form, with the Windows profile
// rules: a line "[name]" opens a section, a line "key=value" below it holds
// one value; section and key names match without regard to letter case (the
// first match wins); values are read with their blanks trimmed and at most
// 254 characters; a write changes one line in place, or adds the key at the
// end of its section, or the section at the end of the file, and leaves every
// other line (comments, unknown keys, their order) as it was. The file is
// Windows-1252 text with CR LF line ends, saved through GravacaoAtomica; one
// that an editor saved as UTF-8 with a byte-order mark is read as such and
// saved back as Windows-1252, without the mark.
//
// The document lives in memory between carregar() and salvar(), so a caller
// that writes many keys rewrites the file once. lerPerfil and gravarPerfil are
// the one-call forms (one file operation per key).
class ArquivoIni {
public:
    enum class Estado { Lido, Ausente, Ilegivel, Corrompido };
    static constexpr qsizetype limitePerfil = 254;

    explicit ArquivoIni(QString caminho);

    const QString& caminho() const { return m_caminho; }
    // Why the last carregar() or salvar() failed.
    const QString& motivo() const { return m_motivo; }

    // Replaces the document with the file's content. A missing file gives an
    // empty document; a file that cannot be read, or holds NUL bytes (binary,
    // or blocks zeroed by a crash), leaves the document empty and says so.
    Estado carregar();
    bool salvar(GravacaoAtomica::Pasta pasta = GravacaoAtomica::Pasta::Sincronizada);

    // The value, trimmed and cut to limite characters (a negative limite: no
    // cut); nullopt when the section or the key is missing. A key present
    // with an empty value gives the empty text.
    std::optional<QString> ler(QStringView secao, QStringView chave, qsizetype limite = limitePerfil) const;
    // False, and nothing changed, for a name or value one line cannot hold
    // (line breaks, NUL, "]" in a section name, "=" in a key, empty names).
    bool definir(QStringView secao, QStringView chave, QStringView valor);
    bool apagarChave(QStringView secao, QStringView chave);
    bool apagarSecao(QStringView secao);

    // The profile functions: the default when the key is missing or the file
    // unreadable; a write reports whether it reached the file.
    static QString lerPerfil(const QString& caminho, QStringView secao, QStringView chave,
                             const QString& padrao = {});
    static bool gravarPerfil(const QString& caminho, QStringView secao, QStringView chave, QStringView valor);

private:
    struct Trecho {
        qsizetype cabecalho;  // index of the "[name]" line
        qsizetype fim;        // one past its last non-blank line
    };
    std::optional<Trecho> acharSecao(QStringView secao) const;
    std::optional<qsizetype> acharChave(const Trecho& trecho, QStringView chave) const;

    QString m_caminho;
    QStringList m_linhas;
    QString m_motivo;
};
