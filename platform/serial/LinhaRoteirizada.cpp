#include "LinhaRoteirizada.h"

#include "Erro.h"
#include "LinhaSerialQt.h"

void LinhaRoteirizada::abrir()
{
    if (m_falharAoAbrir)
        throw Erro(LinhaSerialQt::ErroAbrirPorta, QStringLiteral("No such file or directory"),
                   QStringLiteral("LinhaRoteirizada.abrir"));
    m_aberta = true;
    ++m_aberturas;
}

void LinhaRoteirizada::chegarTudo()
{
    for (const QByteArray& pedaco : std::as_const(m_aCaminho))
        m_recebido += pedaco;
    m_aCaminho.clear();
}

void LinhaRoteirizada::limparEntrada()
{
    chegarTudo();
    m_recebido.clear();
}

void LinhaRoteirizada::escrever(const QByteArray& bytes)
{
    chegarTudo();
    m_escritos.append(bytes);
    if (aoEscrever)
        m_aCaminho = aoEscrever(bytes);
}

QByteArray LinhaRoteirizada::lerTudo()
{
    ++m_leituras;
    if (!m_aCaminho.isEmpty())
        m_recebido += m_aCaminho.takeFirst();
    return std::exchange(m_recebido, {});
}
