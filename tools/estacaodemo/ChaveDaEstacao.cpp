/*
 * Settles which private key a program folder signs with and swaps it into the folder's key file,
 * with a way back. escolher reads or generates the key and compares its public part with the one
 * the station records, without writing to the folder. gravarNaPasta then does the write,
 * remembering the earlier content and the copy set aside, and desfazer uses that memory to restore
 * the file, so it has an effect only after a successful gravarNaPasta on the same object.
 */
#include "ChaveDaEstacao.h"

#include "ArquivoDeChavePrivada.h"
#include "AssinaturaEAD.h"
#include "Caminhos.h"
#include "Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

const QString Fonte = QStringLiteral("ChaveDaEstacao");

[[noreturn]] void recusar(const QString& motivo)
{
    throw Erro(ErroNumero::RegraDeNegocio, motivo, Fonte);
}

struct Lida {
    QByteArray pem;
    QByteArray publica;
};

// The key of the file as signing reads it; refused with the reason.
Lida lerChave(const QString& caminho)
{
    QString motivo;
    Lida lida{ArquivoDeChavePrivada::ler(caminho, motivo), {}};
    // Skipped when the read failed, so the reason from the read is the one reported; the empty
    // public part then covers both failures.
    if (!lida.pem.isEmpty())
        lida.publica = AssinaturaEAD::chavePublica(lida.pem, caminho, motivo);
    if (lida.publica.isEmpty())
        recusar(motivo);
    return lida;
}

QString arquivoPadrao()
{
    return QDir(Caminhos::pastaPrograma()).filePath(AssinaturaEAD::ArquivoPadrao);
}

// The folder's own key file: the one its settings name, else the default one.
QString arquivoDaPasta()
{
    const QString nomeado = AssinaturaEAD::arquivoDaChave();
    return nomeado.isEmpty() ? arquivoPadrao() : nomeado;
}

// Settings are written only once the station is in the database: a folder
// without them was never pointed at a station.
bool temConfiguracoes(const QString& pasta)
{
    return QFile::exists(QDir(pasta).filePath(QStringLiteral("Vexo.ini")));
}

}  // namespace

ChaveDaEstacao::ChaveDaEstacao(QString pasta, QByteArray pem, QByteArray publica, bool nova, bool trocar)
    : m_pasta(std::move(pasta)), m_pem(std::move(pem)), m_publica(std::move(publica)), m_nova(nova), m_trocar(trocar)
{
}

ChaveDaEstacao ChaveDaEstacao::escolher(const QString& dada, const QByteArray& registrada)
{
    const QString pasta = Caminhos::pastaPrograma();
    const bool temRegistrada = !registrada.isEmpty();
    if (!dada.isEmpty()) {
        const Lida lida = lerChave(dada);
        // Compared as bytes of PEM text, so the recorded key must have the exact form chavePublica
        // produces.
        if (temRegistrada && lida.publica != registrada)
            recusar(QStringLiteral("a chave EAD de %1 não é a da estação deste banco; %2").arg(dada, ComoTrazer));
        return {pasta, lida.pem, lida.publica, !temRegistrada};
    }
    const QString propria = arquivoDaPasta();
    if (QFileInfo::exists(propria)) {
        const Lida lida = lerChave(propria);
        // Must precede the refusal below, which tests the same mismatch. The result carries no key
        // but sets trocar, which makes gravarNaPasta remove the file.
        if (temRegistrada && lida.publica != registrada && !temConfiguracoes(pasta))
            return {pasta, {}, {}, false, true};
        if (temRegistrada && lida.publica != registrada)
            recusar(QStringLiteral("o banco já tem uma estação, que assina com outra chave EAD que não a desta pasta "
                                   "(%1); %2")
                        .arg(propria, ComoTrazer));
        return {pasta, lida.pem, lida.publica, !temRegistrada};
    }
    // Without trocar, this keyless result makes gravarNaPasta return at once.
    if (temRegistrada)
        return {pasta, {}, {}, false};
    const QByteArray pem = ArquivoDeChavePrivada::gerarRSA(1024);
    QString motivo;
    const QByteArray publica = pem.isEmpty() ? QByteArray() : AssinaturaEAD::chavePublica(pem, Fonte, motivo);
    if (publica.isEmpty())
        recusar(QStringLiteral("a chave EAD da estação não pôde ser feita"));
    return {pasta, pem, publica, true};
}

QString ChaveDaEstacao::arquivo() const
{
    // The default name even when escolher read the key from a file the settings name;
    // gravarNaPasta then writes it here as well.
    return QDir(m_pasta).filePath(AssinaturaEAD::ArquivoPadrao);
}

// The copy is whole before the file changes: a kill in between leaves the
// earlier key twice, never lost.
void ChaveDaEstacao::gravarNaPasta()
{
    if (!temChave() && !m_trocar)
        return;
    QFile atual(arquivo());
    if (atual.open(QIODevice::ReadOnly))
        m_anterior = atual.readAll();
    atual.close();
    // An absent file leaves m_anterior without a value, which equals no key: with a key to write
    // the work goes on, with none there is nothing to remove.
    if (m_anterior == m_pem || (!m_anterior && !temChave()))
        return;
    if (m_anterior) {
        m_guardada = ArquivoDeChavePrivada::guardarAParte(arquivo());
        if (m_guardada.isEmpty())
            recusar(QStringLiteral("a chave EAD que estava em %1 não pôde ser guardada à parte; nada foi trocado")
                        .arg(arquivo()));
    }
    if (temChave() ? ArquivoDeChavePrivada::gravar(arquivo(), m_pem) : QFile::remove(arquivo())) {
        // Set only after the change succeeded, so desfazer leaves the file alone after a refusal.
        m_gravou = true;
        return;
    }
    // The exchange also clears the name, so guardada() doesn't point at a deleted copy.
    if (!m_guardada.isEmpty())
        QFile::remove(std::exchange(m_guardada, QString()));
    recusar((temChave() ? QStringLiteral("a chave EAD da estação não pôde ser gravada em %1")
                        : QStringLiteral("a chave EAD que não é a da estação não pôde ser tirada de %1"))
                .arg(arquivo()));
}

void ChaveDaEstacao::desfazer() noexcept
{
    if (!m_gravou)
        return;
    // Cleared first, so a second call does nothing.
    m_gravou = false;
    // An exception leaving a noexcept function would end the program.
    try {
        if (m_anterior)
            ArquivoDeChavePrivada::gravar(arquivo(), *m_anterior);
        else
            QFile::remove(arquivo());
        if (!m_guardada.isEmpty())
            QFile::remove(std::exchange(m_guardada, QString()));
    } catch (...) {
    }
}
