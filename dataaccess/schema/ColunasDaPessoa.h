#pragma once

#include <QStringList>

// What a role row (supplier, employee, user company) leaves out: the person
// part its record carries, stored in Pessoa, and `exibidas`, the names its
// record shows beside its codes (never stored).
QStringList foraDaPessoa(QStringList exibidas = {});
