#pragma once

#include <QIcon>

// The pictures of the fuel screens' picture buttons, drawn here.
namespace FigurasDosBotoes {

enum class Figura { Incluir, Alterar, Excluir, Concluir, Cancelar, Buscar };

QIcon figura(Figura qual);

}  // namespace FigurasDosBotoes
