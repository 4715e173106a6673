#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class ColunaBusca;
class DialetoSql;
class FormularioBuscaGenerica;
class VOSistema;

// The columns of a search in order; a column's position (from 1) is its
// identity: the item data of a filter attribute and its grid column.
using ColecaoColunaBusca = std::vector<ColunaBusca>;

// The data side of the generic search dialog: builds one SELECT from the
// search's columns, table, join, the dialog's two filter lines and the
// opening screen's extra condition, runs it on the shared connection and
// fills the dialog's grid row by row. The filter texts reach the statement
// only as literals (or checked numbers), never as SQL.
class DALBuscaGenerica {
public:
    // Not owned; the dialog keeps them alive while it searches.
    VOSistema* ObVOSistema = nullptr;
    const ColecaoColunaBusca* ColecaoAtributos = nullptr;
    FormularioBuscaGenerica* FormBuscaGenerica = nullptr;

    QString Nm_Tabela;
    // Written by the opening screen as SQL: appended unchanged.
    QString Ds_ComplementoClausulaWHERE;
    QString Ds_ClausulaJoin;

    // Computed on each read.
    QString Ds_ClausulaSelect() const;
    QString Ds_ClausulaFROM() const;
    QString Ds_ClausulaWHERE() const;
    QString Ds_ClausulaOrderBy() const;

    // Builds the statement, runs it and fills the dialog's grid. No row
    // found raises 0x80040202; any other failure is shown in a message box
    // first. Both are raised with this member appended to their source.
    void CarregarMSFlexGridDeBusca();

private:
    const ColecaoColunaBusca& colunas() const;
    const ColunaBusca& colunaNaPosicao(int32_t posicao) const;
    const DialetoSql& dialeto() const;
    QString clausulaWhere() const;
    bool linhaAtiva(int linha) const;
    QString condicao(int linha) const;
    QString instrucao() const;
    void preencherGrid();
};
