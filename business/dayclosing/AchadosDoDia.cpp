/*
 * Adds findings to a text owned by the caller, which must outlive the object, and counts them
 * apart from that text.
 */
#include "AchadosDoDia.h"

#include "Recordset.h"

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

bool AchadosDoDia::relatar(db::Recordset& linhas, QString& Ds_Resultado, const QString& separador,
                           const std::function<QString(const db::Recordset&)>& entrada)
{
    AchadosDoDia achados(Ds_Resultado, separador);
    for (; !linhas.Eof(); linhas.MoveNext())
        achados.anotar(entrada(linhas));
    // The count goes by rows, so even a row whose entry is empty makes this False.
    return achados.nenhum();
}
