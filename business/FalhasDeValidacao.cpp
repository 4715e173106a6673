#include "FalhasDeValidacao.h"

#include "Erro.h"

void FalhasDeValidacao::se(bool falhou, const QString& item)
{
    if (!falhou)
        return;
    if (!m_texto.isEmpty())
        m_texto += QStringLiteral(",\r");
    ++m_quantidade;
    m_texto += QStringLiteral("%1").arg(m_quantidade, 2, 10, QLatin1Char('0')) + item;
}

void FalhasDeValidacao::lancarSeHouver(const char* classe) const
{
    if (vazia())
        return;
    const QString titulo = m_quantidade == 1 ? QStringLiteral("Erro:") : QStringLiteral("Erros:");
    throw Erro(ErroNumero::Validacao, titulo + QLatin1Char('\r') + m_texto + QLatin1Char('.'),
               QLatin1String(classe) + QStringLiteral(".Validar"));
}
