#pragma once

#include <QString>

// The running program's version information, as its windows show it.
struct VersaoDoPrograma {
    QString descricao;  // the file description
    int maior = 0;
    int menor = 0;
    int revisao = 0;

    // "2.1.501"
    QString numeros() const { return QStringLiteral("%1.%2.%3").arg(maior).arg(menor).arg(revisao); }
};
