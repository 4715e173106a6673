#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// What every simulated automation box shares: frames gathered from the bytes
// written up to their ")", each journalled and answered in pieces, one per
// read of the line, so faults (silence, lateness, a split, a bad check value,
// garbage, error replies) are pieces too. Safe to use from two threads.
class CaixaSimulada {
public:
    // DigitoErrado spoils the answer's first digit before its check value and
    // leaves the check value the unspoiled answer had.
    enum class Falha { Silencio, Atraso, Partida, CheckErrado, DigitoErrado, Lixo, RespostaDeErro };

    virtual ~CaixaSimulada() = default;

    // The pieces answering the bytes written; a frame may arrive over several
    // writes.
    QList<QByteArray> receber(const QByteArray& bytes);
    // The next `vezes` answers suffer the fault.
    void injetar(Falha falha, int vezes = 1);
    QStringList diario() const;

    // The answer with its first digit before the check value moved on by
    // one, the check value left as it was.
    static QByteArray comDigitoErrado(QByteArray resposta);

    // The fault a control command names: silencio, atraso, partida, check,
    // digito, lixo or erro.
    static std::optional<Falha> falhaDeNome(const QString& nome);

protected:
    // The answer to one whole frame, empty for none; runs under m_trava.
    virtual QString responder(const QString& quadro) = 0;
    // The box's error reply in place of that answer.
    virtual QString respostaDeErro(const QString& resposta) const = 0;

    mutable std::mutex m_trava;

private:
    QList<QByteArray> comFalha(const QString& resposta);

    QByteArray m_entrada;
    QStringList m_diario;
    QList<Falha> m_falhas;
};
