/*
 * Cuts the incoming byte stream into frames, passes each to the derived box's responder and turns
 * the answer into the pieces the line will carry. Programmed faults wait in a queue and each
 * non-empty answer uses up the oldest, so a frame that gets no answer leaves the queue as it was.
 * receber, injetar and diario take the same mutex, which lets one thread program faults while
 * another feeds bytes.
 */
#include "CaixaSimulada.h"

#include <QHash>

#include <cctype>

QList<QByteArray> CaixaSimulada::receber(const QByteArray& bytes)
{
    std::lock_guard trava(m_trava);
    m_entrada += bytes;
    QList<QByteArray> pedacos;
    // Bytes after the last ")" stay in m_entrada for the next call: "(&A" and then ")(&S)" give
    // the frames "(&A)" and "(&S)".
    for (qsizetype fim = m_entrada.indexOf(')'); fim >= 0; fim = m_entrada.indexOf(')')) {
        const QString quadro = QString::fromLatin1(m_entrada.left(fim + 1));
        m_entrada.remove(0, fim + 1);
        m_diario << quadro;
        const QString resposta = responder(quadro);
        if (!resposta.isEmpty())
            pedacos += comFalha(resposta);
    }
    return pedacos;
}

QList<QByteArray> CaixaSimulada::comFalha(const QString& resposta)
{
    const QByteArray bytes = resposta.toLatin1();
    if (m_falhas.isEmpty())
        return {bytes};
    switch (m_falhas.takeFirst()) {
    case Falha::Silencio: return {};
    case Falha::Atraso: return {"", "", bytes};
    case Falha::Partida: return {bytes.left(bytes.size() / 2), bytes.mid(bytes.size() / 2)};
    case Falha::CheckErrado: {
        QByteArray errado = bytes;
        // The last byte is ")", so size - 2 is the last check digit. It becomes '0', or '1' if it
        // was '0', and so always differs. The answer must have at least two bytes.
        errado[errado.size() - 2] = errado[errado.size() - 2] == '0' ? '1' : '0';
        return {errado};
    }
    case Falha::DigitoErrado: return {comDigitoErrado(bytes)};
    case Falha::Lixo: return {"\x01#@!garbage"};
    case Falha::RespostaDeErro: return {respostaDeErro(resposta).toLatin1()};
    }
    return {bytes};
}

QByteArray CaixaSimulada::comDigitoErrado(QByteArray resposta)
{
    // Starts past the opening "(" and stops before the last three bytes, the two check digits and
    // ")". A 9 wraps to 0.
    for (qsizetype i = 1; i < resposta.size() - 3; ++i) {
        if (std::isdigit(static_cast<unsigned char>(resposta[i]))) {
            resposta[i] = static_cast<char>('0' + (resposta[i] - '0' + 1) % 10);
            break;
        }
    }
    return resposta;
}

void CaixaSimulada::injetar(Falha falha, int vezes)
{
    std::lock_guard trava(m_trava);
    for (int i = 0; i < vezes; ++i)
        m_falhas << falha;
}

QStringList CaixaSimulada::diario() const
{
    std::lock_guard trava(m_trava);
    return m_diario;
}

std::optional<CaixaSimulada::Falha> CaixaSimulada::falhaDeNome(const QString& nome)
{
    static const QHash<QString, Falha> falhas{{"silencio", Falha::Silencio}, {"atraso", Falha::Atraso},
                                              {"partida", Falha::Partida},   {"check", Falha::CheckErrado},
                                              {"digito", Falha::DigitoErrado},
                                              {"lixo", Falha::Lixo},         {"erro", Falha::RespostaDeErro}};
    const auto f = falhas.constFind(nome);
    return f == falhas.constEnd() ? std::nullopt : std::optional<Falha>(*f);
}
