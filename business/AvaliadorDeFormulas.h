#pragma once

#include "Planilha.h"

#include <map>
#include <optional>
#include <set>

// Works out the results of the formulas our workbooks hold, so that a saved
// file carries figures any spreadsheet program shows without recalculating:
// numbers, references to cells of the same worksheet ("E3", "$B$4"), + - * /
// with brackets, and SUM over ranges ("B4:E34"), cells and expressions. It
// reckons as the spreadsheet does: an empty cell counts as 0, a boolean as
// 1 or 0, a date as its day number, and SUM passes over the texts and
// booleans of the cells it covers. No general engine: any other function, a
// reference to another worksheet or to whole columns, a text in arithmetic,
// a division by zero or a circular reference leaves a formula without a
// result here.
class AvaliadorDeFormulas {
public:
    explicit AvaliadorDeFormulas(const Planilha& planilha);

    // The result of the formula in the cell; nullopt when the cell holds no
    // formula, or one beyond the shapes above.
    std::optional<double> resultado(Planilha::Posicao celula);

private:
    class Expressao;
    class Nivel;

    // These raise, for resultado() to catch, where a formula is beyond reach.
    // A cell as a term of arithmetic.
    double termo(Planilha::Posicao celula);
    // The sum of the numbers in the rectangle between two corners.
    double soma(Planilha::Posicao canto, Planilha::Posicao outroCanto);
    // The number a cell holds, nullopt for a text or a boolean.
    std::optional<double> numeroDe(Planilha::Posicao posicao, const Planilha::Celula& celula);

    const Planilha& m_planilha;
    std::map<Planilha::Posicao, std::optional<double>> m_resultados;
    std::set<Planilha::Posicao> m_emCurso;  // formulas being worked out, to catch a circle
    int m_profundidade = 0;                 // brackets and formulas nested, against a deep stack
};
