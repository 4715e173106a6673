#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Recordset;
}

// The pending dispensings merged into what a window shows (a grid, a list)
// without rebuilding it, so the user's selection and ticks stay: lines are
// only inserted, marked as written off and removed. The window says how its
// lines are counted, keyed, inserted, marked and removed; lines are counted
// from 0 here.
class MesclaDePendentes {
public:
    static inline const QString Baixado = QStringLiteral("***BAIXADO***");

    virtual ~MesclaDePendentes() = default;

    // The rows (highest code first) merged in exactly as many steps as there
    // are rows: a newer code is inserted before the line, an older line is
    // marked, an equal one kept. Then the marked lines and those beyond the
    // rows' count go. Rows a pass does not reach because marked lines used
    // its steps come with a later pass.
    void mesclar(db::Recordset& rs);

    // The leading number of a text, "." as decimal point, 0 when there is
    // none ("12abc" is 12): the key of a line, the odometer typed.
    static double valorInicial(const QString& texto);

protected:
    virtual int linhas() const = 0;
    virtual QString chave(int linha) const = 0;
    // The line of the record set's current row put at that place.
    virtual void inserir(int linha, const db::Recordset& rs) = 0;
    virtual void marcar(int linha) = 0;
    virtual void remover(int linha) = 0;
};
