#pragma once

#include "Variant.h"

#include <QString>
#include <map>
#include <utility>

// One worksheet of a workbook (PastaDeTrabalho): cells by A1 address or by
// row and column (both from 1), column widths and protection. Cells hold
// numbers (as doubles), texts, booleans and dates; a text beginning with "="
// is kept as a formula, which is not evaluated here: its value is the result
// the file held when it was read, Empty when written here. A saved file
// carries each formula's result as AvaliadorDeFormulas works it out.
//
// A bad address or column (5), a text over 32,767 characters (5) or an
// object (13) is refused when set.
class Planilha {
public:
    static constexpr int MaxLinhas = 1048576;
    static constexpr int MaxColunas = 16384;
    static constexpr double LarguraPadrao = 8.43;

    struct Celula {
        Variant valor;
        QString formula;  // with its leading "=", empty for a plain value
    };
    using Posicao = std::pair<int, int>;  // row, column

    explicit Planilha(QString nome);

    const QString& nome() const { return m_nome; }

    // Range(endereco).Value: an empty cell reads as Empty.
    Variant valor(const QString& endereco) const;
    Variant valor(int linha, int coluna) const;
    // Empty, Null or "" clear the cell.
    void definirValor(const QString& endereco, const Variant& valor);
    void definirValor(int linha, int coluna, const Variant& valor);
    // The formula of a cell, "" for a plain value.
    QString formula(const QString& endereco) const;
    // A cell as a file holds it: a formula with its last result.
    void definirCelula(int linha, int coluna, Celula celula);
    const std::map<Posicao, Celula>& celulas() const { return m_celulas; }

    // Columns(letras).ColumnWidth, in characters; 0 hides the column.
    double larguraColuna(const QString& letras) const;
    void definirLarguraColuna(const QString& letras, double largura);
    void definirLarguraColuna(int coluna, double largura);
    const std::map<int, double>& larguras() const { return m_larguras; }

    // Protect with a password ("" protects without one). A sheet read
    // protected from a file keeps its protection but not its password.
    void proteger(const QString& senha);
    bool protegida() const { return m_protegida; }
    const QString& senha() const { return m_senha; }

    // "AB12" -> 12, 28 (case-insensitive, "$" allowed); raises 5 when it is
    // no single cell of the sheet.
    static Posicao posicaoDe(const QString& endereco);
    // "AB" -> 28; 0 when the letters name no column of the sheet.
    static int colunaDeLetras(QStringView letras);
    // 12, 28 -> "AB12", for a cell of the sheet.
    static QString enderecoDe(int linha, int coluna);

private:
    QString m_nome;
    std::map<Posicao, Celula> m_celulas;
    std::map<int, double> m_larguras;
    bool m_protegida = false;
    QString m_senha;
};
