#include "AchadosDoDia.h"

AchadosDoDia::AchadosDoDia(QString& Ds_Resultado, QString separador)
    : m_texto(Ds_Resultado), m_separador(std::move(separador))
{
}

void AchadosDoDia::anotar(const QString& entrada)
{
    if (!m_texto.isEmpty())
        m_texto += m_separador;
    m_texto += entrada;
    ++m_anotados;
}
