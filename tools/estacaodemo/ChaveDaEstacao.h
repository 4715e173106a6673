#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The EAD signing key of a station on a server, for one program folder: every
// computer of the station signs with the same key. The database keeps the
// key's public part (no secret), so each computer's command tells the
// station's key from another; the private key stays a PEM file readable by
// its owner only, in each folder, never in the database, which every login
// of the station reads, nor in the settings. A second computer is given it
// as a file, copied from the first (the command's --chave).
class ChaveDaEstacao {
public:
    // How a computer gets the key of a station another computer prepared.
    static inline const QString ComoTrazer = QStringLiteral(
        "copie o arquivo chave-ead.pem da pasta do programa do computador que preparou a estação para este "
        "computador, legível só pelo dono (chmod 600), e rode de novo este comando com --chave ARQUIVO");

    // The key the program folder signs with: the file `dada` names when
    // given, else the folder's own (the file its settings name, or
    // chave-ead.pem), else a new one, made only for a station that records no
    // key (`registrada` empty, else the public key it records). None when the
    // station records a key and the folder has no key file. Refused, with
    // the reason and what to do, when the key is not the recorded one, or a
    // key file cannot be read as signing reads it.
    static ChaveDaEstacao escolher(const QString& dada, const QByteArray& registrada);

    // Puts the key in the folder's chave-ead.pem unless it is there already:
    // before the database records it, so that no kill loses a key the
    // station names. A failure is raised.
    void gravarNaPasta();
    // The folder's chave-ead.pem as it was before gravarNaPasta; a failure
    // adds nothing to the one being reported.
    void desfazer() noexcept;

    bool temChave() const { return !m_pem.isEmpty(); }
    // Whether the station had no key recorded and takes this one.
    bool nova() const { return m_nova; }
    const QByteArray& pem() const { return m_pem; }
    // Its public part, as PEM text: what the station's database records.
    const QByteArray& publica() const { return m_publica; }
    // The folder's file that holds the key once gravarNaPasta is done.
    QString arquivo() const;

private:
    ChaveDaEstacao(QString pasta, QByteArray pem, QByteArray publica, bool nova);

    QString m_pasta;
    QByteArray m_pem;
    QByteArray m_publica;
    bool m_nova = false;
    bool m_gravou = false;
    std::optional<QByteArray> m_anterior;  // the folder's file before gravarNaPasta
};
