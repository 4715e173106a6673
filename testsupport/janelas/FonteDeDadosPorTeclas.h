#pragma once

#include "ExecutorModalRoteirizado.h"

namespace teste {

class BancoDeTeste;

// The "Fonte de Dados" screen answered by keys, once it holds the focus, as
// a manager does: the engine's entry of the list taken by its first letter,
// Tab to the server, the old text selected and the test database's own
// typed over it, then Alt+G ("Gravar e fechar"); the shared folder left as
// the screen shows it.
ExecutorModalRoteirizado::Resposta fonteDeDadosPorTeclas(const BancoDeTeste& banco);

}  // namespace teste
