#pragma once

#include "Planilha.h"

#include <QString>
#include <vector>

// The spreadsheet component: a workbook held in memory, saved as .xlsx and
// read back from one. Worksheets are reached by position (from 1) or by name.
//
//   PastaDeTrabalho pasta;                       // Workbooks.Add
//   Planilha& contagem = pasta.planilha(1);
//   contagem.definirValor("A2", "GRUPO");
//   contagem.definirValor("H3", "= E3 - D3");   // a formula
//   contagem.definirLarguraColuna("B", 0);       // hidden
//   pasta.planilha(2).proteger(senha);
//   pasta.salvarComo(caminho);                   // SaveAs
//   const PastaDeTrabalho lida = PastaDeTrabalho::abrir(caminho);
//   const Variant v = lida.planilha(1).valor("A2");
//
// Errors: 9 a worksheet that does not exist, 53 a missing file, 321 a file
// that is no readable workbook (the description says what is wrong and
// where), 76 a missing folder, 70 a folder or file that refuses writing.
class PastaDeTrabalho {
public:
    // A new workbook: the worksheets "Plan1", "Plan2" and "Plan3", the first active.
    PastaDeTrabalho();
    // Worksheets in their order, none of them sharing a name; `ativa` from 1.
    PastaDeTrabalho(std::vector<Planilha> planilhas, int ativa);

    static PastaDeTrabalho abrir(const QString& caminho);
    // Replaces any file at the path whole, or leaves it as it was.
    void salvarComo(const QString& caminho) const;

    int quantidadePlanilhas() const { return static_cast<int>(m_planilhas.size()); }
    Planilha& planilha(int posicao);
    const Planilha& planilha(int posicao) const;
    // The name compared without regard to case.
    Planilha& planilha(const QString& nome);
    const Planilha& planilha(const QString& nome) const;

    // Worksheets(n).Activate: the worksheet shown when the file is opened.
    void ativar(int posicao);
    int ativa() const { return m_ativa; }

private:
    int indiceDe(int posicao) const;
    int indiceDe(const QString& nome) const;

    std::vector<Planilha> m_planilhas;
    int m_ativa = 1;
};
