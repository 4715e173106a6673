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
    // station records a key and the folder has no key file, or only the key
    // of a preparation killed before it committed (a folder with no
    // settings yet whose key is not the recorded one): that key is then set
    // aside. Refused, with the reason and what to do, when the key is not
    // the recorded one in a folder that has settings, or a key file cannot
    // be read as signing reads it.
    static ChaveDaEstacao escolher(const QString& dada, const QByteArray& registrada);

    // Puts the key in the folder's chave-ead.pem unless it is there already:
    // before the database records it, so that no kill loses a key the
    // station names. Another key the file held is first copied to a file of
    // its own (guardada), never lost. A failure is raised.
    void gravarNaPasta();
    // The folder's chave-ead.pem as it was before gravarNaPasta, and no copy
    // of it left; a failure adds nothing to the one being reported.
    void desfazer() noexcept;

    bool temChave() const { return !m_pem.isEmpty(); }
    // Whether the station had no key recorded and takes this one.
    bool nova() const { return m_nova; }
    const QByteArray& pem() const { return m_pem; }
    // Its public part, as PEM text: what the station's database records.
    const QByteArray& publica() const { return m_publica; }
    // The folder's file that holds the key once gravarNaPasta is done.
    QString arquivo() const;
    // Where gravarNaPasta put the other key the folder held; empty when it
    // held none.
    const QString& guardada() const { return m_guardada; }

private:
    ChaveDaEstacao(QString pasta, QByteArray pem, QByteArray publica, bool nova, bool trocar = false);

    QString m_pasta;
    QByteArray m_pem;
    QByteArray m_publica;
    bool m_nova = false;
    bool m_trocar = false;  // the folder's file goes even when no key takes its place
    bool m_gravou = false;
    QString m_guardada;
    std::optional<QByteArray> m_anterior;  // the folder's file before gravarNaPasta
};
