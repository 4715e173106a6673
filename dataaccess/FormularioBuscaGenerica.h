#pragma once

#include <QStringList>
#include <cstdint>

// What the generic search reads from and writes to its dialog: the two
// filter lines and the result grid with its found count. The desktop's
// search window implements it over its controls (named in the comments);
// the library itself never sees a widget.
class FormularioBuscaGenerica {
public:
    static constexpr int LinhasDeFiltro = 2;

    virtual ~FormularioBuscaGenerica() = default;

    // Nm_AtributoPesquisa(linha): the item data of the chosen entry, which is
    // the position (from 1) of a search column; 0 for "SELECIONE ->" or when
    // no entry is chosen.
    virtual int32_t atributoPesquisa(int linha) const = 0;
    // Nm_Operador(linha): the operator's text.
    virtual QString operador(int linha) const = 0;
    // Ds_Procura(linha): the search text as typed.
    virtual QString procura(int linha) const = 0;

    // Grid: Rows = 1, keeping only the header row.
    virtual void manterSoCabecalho() = 0;
    // Grid: AddItem of one row; celulas[N] goes to grid column N (column 0
    // is the blank hidden one). Cells are passed whole, so a tab inside a
    // value never shifts the columns.
    virtual void adicionarLinha(const QStringList& celulas) = 0;
    // Qt_Encontrados: the count of rows found, as shown.
    virtual void mostrarEncontrados(const QString& texto) = 0;
};
