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

}  // namespace

ChaveDaEstacao::ChaveDaEstacao(QString pasta, QByteArray pem, QByteArray publica, bool nova)
    : m_pasta(std::move(pasta)), m_pem(std::move(pem)), m_publica(std::move(publica)), m_nova(nova)
{
}

ChaveDaEstacao ChaveDaEstacao::escolher(const QString& dada, const QByteArray& registrada)
{
    const QString pasta = Caminhos::pastaPrograma();
    const bool temRegistrada = !registrada.isEmpty();
    if (!dada.isEmpty()) {
        const Lida lida = lerChave(dada);
        if (temRegistrada && lida.publica != registrada)
            recusar(QStringLiteral("a chave EAD de %1 não é a da estação deste banco; %2").arg(dada, ComoTrazer));
        return {pasta, lida.pem, lida.publica, !temRegistrada};
    }
    const QString propria = arquivoDaPasta();
    if (QFileInfo::exists(propria)) {
        const Lida lida = lerChave(propria);
        if (temRegistrada && lida.publica != registrada)
            recusar(QStringLiteral("o banco já tem uma estação, que assina com outra chave EAD que não a desta pasta "
                                   "(%1); %2")
                        .arg(propria, ComoTrazer));
        return {pasta, lida.pem, lida.publica, !temRegistrada};
    }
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
    return QDir(m_pasta).filePath(AssinaturaEAD::ArquivoPadrao);
}

void ChaveDaEstacao::gravarNaPasta()
{
    if (!temChave())
        return;
    QFile atual(arquivo());
    if (atual.open(QIODevice::ReadOnly))
        m_anterior = atual.readAll();
    atual.close();
    if (m_anterior == m_pem)
        return;
    if (!ArquivoDeChavePrivada::gravar(arquivo(), m_pem))
        recusar(QStringLiteral("a chave EAD da estação não pôde ser gravada em %1").arg(arquivo()));
    m_gravou = true;
}

void ChaveDaEstacao::desfazer() noexcept
{
    if (!m_gravou)
        return;
    m_gravou = false;
    try {
        if (m_anterior)
            ArquivoDeChavePrivada::gravar(arquivo(), *m_anterior);
        else
            QFile::remove(arquivo());
    } catch (...) {
    }
}
