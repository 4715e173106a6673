#pragma once

#include "Planilha.h"
#include "Variant.h"

// A number as a person types it into a spreadsheet cell that an import
// reads: a number cell as it is; a text by the pt-BR rule, strictly: an
// optional sign, digits whose thousands may be grouped by "." in threes
// ("1.234,5", "12.345.678"), at most one decimal comma, blanks around them
// ignored. "7.5" or "1.23" (a dot that groups no thousands), "R$ 3,00",
// "1e1" or a text of blanks are no number, nor is a date or a boolean. An
// empty cell or an empty text holds nothing typed.
//
// Variant's own text conversion is laxer (it drops every dot): an import
// that reads it would take "7.5" for 75.
class NumeroDigitado {
public:
    NumeroDigitado(const Planilha& planilha, int linha, int coluna);

    bool vazio() const { return m_estado == Estado::Vazio; }
    bool ehNumero() const { return m_estado == Estado::Numero; }
    // The number typed, 0 for nothing typed; type mismatch (13), naming the
    // cell and its text, when what was typed is no number.
    double paraDouble() const;
    // As paraDouble, a text read exactly to four decimals, half to even.
    Currency paraCurrency() const;

private:
    enum class Estado { Vazio, Numero, Invalido };

    void exigirNumero() const;

    Variant m_celula;
    QString m_endereco;
    Estado m_estado = Estado::Vazio;
    double m_valor = 0;
    QString m_textoSql;  // a number typed as text, with a decimal point and no grouping
};
