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

// Places in the screen's twips: the columns line up with the header above
// the tabs; a page's container sets them off by its own place (origem).
constexpr int TopoDoCabecalho = 1650;
constexpr int TopoDaPrimeiraLinha = 2000;
constexpr int DistanciaDasLinhas = 350;
constexpr int LadoDaCaixa = 200;
int esquerdaDaLegenda(int bloco);
int esquerdaDaCaixa(int bloco, int coluna);
// Where a page's container stands in the screen's twips: the tab control's
// left, and high enough for the headers to open the page.
constexpr int EsquerdaDaOrigem = 345;
constexpr int TopoDaOrigem = 1300;

}  // namespace GradeDeDireitos
