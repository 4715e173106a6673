/*
 * Builds grouped report commands from a level name: "Caixa5" gives rows of level Caixa5 within the
 * command Caixa5_Grouping, with no related chapters; plain SQL goes through textoFixo to the main
 * overload.
 */
#include "ComandoDeRelatorio.h"

ComandoDeRelatorio comandoAgrupado(const char* linhas, QList<int> tipos, ComandoDeRelatorio::Texto sql, QStringList por)
{
    const QString nivel = QString::fromUtf8(linhas);
    return {nivel + QStringLiteral("_Grouping"), std::move(tipos), std::move(sql), nivel, std::move(por), {}};
}

ComandoDeRelatorio comandoAgrupado(const char* linhas, QList<int> tipos, const QString& sql, QStringList por)
{
    return comandoAgrupado(linhas, std::move(tipos), textoFixo(sql), std::move(por));
}

ComandoDeRelatorio::Texto textoFixo(const QString& sql)
{
    return [sql](const ContextoDoComando&) { return sql; };
}
