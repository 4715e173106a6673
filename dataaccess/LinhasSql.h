#pragma once

#include <QString>
#include <initializer_list>

// A statement written as fixed lines, each ended by the class's line end: a
// carriage return alone, or CR LF where a "--" comment must end with its line.
namespace LinhasSql {

inline QString juntar(std::initializer_list<QString> linhas, const QString& fim)
{
    QString sql;
    for (const QString& linha : linhas)
        sql += linha + fim;
    return sql;
}

inline QString comCR(std::initializer_list<QString> linhas)
{
    return juntar(linhas, QStringLiteral("\r"));
}

inline QString comCRLF(std::initializer_list<QString> linhas)
{
    return juntar(linhas, QStringLiteral("\r\n"));
}

}  // namespace LinhasSql
