#pragma once

#include "Erro.h"

#include <QString>

#include <functional>

namespace teste {

// The error f raises; a blank error when it raises none.
Erro erroLancado(const std::function<void()>& f);

// The error f raises; a test failure, and a blank error, when it raises none.
Erro erroDe(const std::function<void()>& f);

// The number of the error f raises; 0 when it raises none.
int32_t numeroDoErro(const std::function<void()>& f);

// The words an open of that connection string is refused with, as the
// programs show them; a test failure when it opens.
QString recusaDaAbertura(const QString& stringConexao);

// The same number, description and source.
void esperarMesmoErro(const Erro& e, const Erro& esperado);

}  // namespace teste
