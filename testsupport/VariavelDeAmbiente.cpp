#include "VariavelDeAmbiente.h"

namespace teste {

VariavelDeAmbiente::VariavelDeAmbiente(const char* nome, const QString& valor)
    : m_nome(nome), m_tinha(qEnvironmentVariableIsSet(nome)), m_anterior(qgetenv(nome))
{
    if (valor.isNull())
        qunsetenv(nome);
    else
        qputenv(nome, valor.toLocal8Bit());
}

VariavelDeAmbiente::~VariavelDeAmbiente()
{
    if (m_tinha)
        qputenv(m_nome, m_anterior);
    else
        qunsetenv(m_nome);
}

}  // namespace teste
