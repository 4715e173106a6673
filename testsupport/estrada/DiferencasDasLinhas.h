#pragma once

#include <QMap>
#include <QStringList>

namespace teste {

// Two pictures of books as sorted lines by table, compared as multisets:
// one line per row on one side only, named by its table and side; none
// when they agree.
QStringList diferencasDasLinhas(const QMap<QString, QStringList>& aqui, const QMap<QString, QStringList>& referencia);

}  // namespace teste
