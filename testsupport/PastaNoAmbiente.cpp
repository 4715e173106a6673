#include "PastaNoAmbiente.h"

namespace teste {

PastaNoAmbiente::PastaNoAmbiente(const char* variavel) : m_variavel(variavel, m_pasta.path()) {}

}  // namespace teste
