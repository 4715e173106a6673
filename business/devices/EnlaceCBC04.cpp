/*
 * Writes frames to a serial line opened on first use and gathers a reply in a limited number of
 * reads; the text comes back even when incomplete, and the static checks tell the caller whether
 * it is framed.
 */
#include "EnlaceCBC04.h"

#include "Cp1252.h"
#include "LinhaSerial.h"
#include "Relogio.h"

EnlaceCBC04::EnlaceCBC04(std::unique_ptr<LinhaSerial> linha) : m_linha(std::move(linha)) {}

EnlaceCBC04::~EnlaceCBC04()
{
    if (m_linha->aberta())
        m_linha->fechar();
}

void EnlaceCBC04::abrirSeFechada()
{
    if (!m_linha->aberta())
        m_linha->abrir();
}

void EnlaceCBC04::enviar(const QString& quadro)
{
    abrirSeFechada();
    m_linha->escrever(Cp1252::codificar(quadro));
}

QString EnlaceCBC04::trocar(const QString& quadro, const EsperaCBC04& espera)
{
    abrirSeFechada();
    if (espera.limparAntes)
        m_linha->limparEntrada();
    m_linha->escrever(Cp1252::codificar(quadro));
    Relogio& relogio = Relogio::atual();
    if (espera.cederAposEscrever)
        relogio.cederInterface();
    QString juntado;
    for (int i = 0; i < espera.leituras; ++i) {
        if (espera.cederAntesDeLer)
            relogio.cederInterface();
        juntado += Cp1252::decodificar(m_linha->lerTudo());
        // The pause follows the last read too: with the status wait, 5 reads of 100 ms, a silent
        // box costs about half a second and gives an empty text.
        if (juntado.endsWith(QLatin1Char(')')))
            break;
        relogio.dormir(espera.pausaMs);
    }
    return juntado;
}

bool EnlaceCBC04::emoldurada(const QString& resposta)
{
    return resposta.startsWith(QLatin1Char('(')) && resposta.endsWith(QLatin1Char(')'));
}

bool EnlaceCBC04::emolduradaCom(const QString& resposta, int tamanho)
{
    return resposta.size() == tamanho && emoldurada(resposta);
}
