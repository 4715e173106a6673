#pragma once

#include <span>

// The company's operating options, one row each on the company screen's
// options page, in their tab order.
namespace OpcoesDaEmpresa {

enum class Tipo {
    SimNao,        // "NÃO" 0, "SIM" -1 (a boolean column)
    SimNaoUm,      // "NÃO" 0, "SIM" 1 (a byte column)
    Numero,        // right-aligned, at most 6 characters typed
    TextoADireita, // right-aligned text
    DataExibida,   // shown only, out of the tab order
    Texto,         // a text box as wide as a sentence
    Lista,         // a drop-down list of its own entries
};

struct Opcao {
    const char* nome;
    const char* legenda;
    Tipo tipo;
    // The control's width in twips where the kind's own does not hold.
    int largura = 0;
};

std::span<const Opcao> linhas();

// The place of each row, in twips: rows 350 apart from the panel's top,
// the captions at the left and the controls at 7 500.
constexpr int AlturaDaLinha = 350;
constexpr int EsquerdaDoControle = 7500;
constexpr int AlturaDoControle = 315;
constexpr int LarguraDoPainel = 13800;
constexpr int AlturaDoPainel = 22575;

}  // namespace OpcoesDaEmpresa
