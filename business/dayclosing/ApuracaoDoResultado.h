#pragma once

#include <cstdint>

class BOSistema;
class DALFecDiario;
class VOEmpresaUsuaria;
namespace db {
class Recordset;
}

// The result postings of the day-closing record's company and day, and on
// the last day of a month the month's consolidation. Each step runs under
// the day-closing object's name ("BOFecDiario.<step>"), brackets every
// query, insert and delete by itself and begins no transaction.
class ApuracaoDoResultado {
public:
    ApuracaoDoResultado(BOSistema& sistema, DALFecDiario& dal);

    // Removes the day's earlier postings and books them again, then
    // consolidates; True, or the first failing step's error.
    bool ApurarResultado();

    // One posting step: its query, order and what each row books.
    struct PassoDeLancamento;

private:
    bool ExcluirTodosLancamentosIncFecDiario();
    bool lancar(const PassoDeLancamento& p);
    // The month of a month-end day rebuilt from its postings, with a row
    // for every level-1 and level-2 account summing its level-3 accounts.
    bool IncluirResultadoConsolidado();
    bool IncluirSomaResultadoConsolidadoNivel1();
    bool IncluirSomaResultadoConsolidadoNivel2();
    // One level step: each account of `contas` gets the sum that `soma`
    // reads for its row.
    bool somarNivel(const char* passo, db::Recordset (DALFecDiario::*contas)(),
                    db::Recordset (*soma)(DALFecDiario&, const db::Recordset&));

    // A step's body under its error handler, and one bracket of it.
    template <class F> auto passo(const char* nome, F&& corpo) -> decltype(corpo());
    template <class F> auto noColchete(const char* nome, F&& corpo) -> decltype(corpo());

    const VOEmpresaUsuaria& empresa() const;

    BOSistema& m_sistema;
    DALFecDiario& m_dal;
};
