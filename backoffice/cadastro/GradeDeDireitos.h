#pragma once

#include <span>

// The users screen's rights: one box per right of the user record, on the
// pages "Ca&dastro" (0), "Mo&vimento" (1) and "Re&latório" (2), in a left
// (0) and a right (1) block of rows, in the columns I, A, C, E (0 to 3).
// The table's order is the tab order; its boxes, the captions of its rows
// and the headers over its columns are all built from it.
namespace GradeDeDireitos {

struct Direito {
    const char* nome;
    int pagina;
    int bloco;
    int linha;
    int coluna;
    const char* legenda;
};

std::span<const Direito> direitos();

// Places in twips within a page's container.
constexpr int TopoDoCabecalho = 1650;
constexpr int TopoDaPrimeiraLinha = 2000;
constexpr int DistanciaDasLinhas = 350;
constexpr int LadoDaCaixa = 200;
int esquerdaDaLegenda(int bloco);
int esquerdaDaCaixa(int bloco, int coluna);

}  // namespace GradeDeDireitos
