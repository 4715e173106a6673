#pragma once

#include <QString>

// The day screens' three state pictures (pending, passed, failed), drawn
// here into the shared folder's "Imagens": amarelo.bmp, verde.bmp and
// vermelho.bmp. False when one could not be written.
namespace FigurasDosEstados {

bool desenhar(const QString& pastaCompartilhada);

}  // namespace FigurasDosEstados
