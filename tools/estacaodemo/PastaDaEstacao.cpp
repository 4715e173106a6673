#include "PastaDaEstacao.h"

#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "EsquemaNoBanco.h"
#include "EsquemasDaEstacao.h"
#include "GravacaoAtomica.h"
#include "ReservaSQLite.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <optional>

namespace {

const QString Fonte = QStringLiteral("PastaDaEstacao");

// The files the engine keeps beside a database.
const QStringList Diarios = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

[[noreturn]] void recusar(const QString& motivo)
{
    throw Erro(ErroNumero::RegraDeNegocio, motivo, Fonte);
}

enum class Conteudo {
    DaEstacao,
    NascidoSemTabelas,  // born a station's, its preparation never committed
};

// The file looked at as the programs open it, which writes nothing to a
// file that is not a station's; the handle closed for good, since the
// file may be removed or named anew next.
template <class F> auto noArquivo(const QString& arquivo, F&& olhar)
{
    db::Connection conexao;
    conexao.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(arquivo));
    conexao.Open();
    const auto fechar = qScopeGuard([&] {
        conexao.Close();
        db::ReservaSQLite::esvaziar();
    });
    return olhar(conexao);
}

// What the file holds; refused, saying what it is, when it is no station's.
Conteudo conteudoDe(const QString& arquivo)
{
    QString motivo;
    try {
        const auto conteudo = noArquivo(arquivo, [&](db::Connection& conexao) -> std::optional<Conteudo> {
            if (!db::EsquemasDaEstacao::ler(conexao).isEmpty())
                return Conteudo::DaEstacao;
            const QString alheio = CriadorBanco::deOutroPrograma(conexao);
            motivo = QStringLiteral("o banco de dados SQLite \"%1\" ").arg(arquivo)
                     + (alheio.isEmpty() ? QStringLiteral("está vazio: não tem as tabelas do sistema.") : alheio);
            if (db::Connection::bancoSQLiteNasceuDaEstacao(arquivo) && EsquemaNoBanco::ler(conexao).tabelas().isEmpty())
                return Conteudo::NascidoSemTabelas;
            return std::nullopt;
        });
        if (conteudo)
            return *conteudo;
    } catch (...) {
        motivo = Erro::atual().descricao();
    }
    recusar(motivo + (motivo.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". "))
            + QStringLiteral("Mova-o para fora da pasta e rode de novo este comando."));
}

// The database with its journals; false when one of them stays.
bool removerComDiarios(const QString& arquivo)
{
    bool removidos = true;
    for (const QString& diario : Diarios)
        removidos = (!QFile::exists(arquivo + diario) || QFile::remove(arquivo + diario)) && removidos;
    return removidos && (!QFile::exists(arquivo) || QFile::remove(arquivo));
}

}  // namespace

PastaDaEstacao::PastaDaEstacao(const QString& pasta) : m_pasta(pasta) {}

QString PastaDaEstacao::naPasta(const QString& nome) const
{
    return QDir(m_pasta).filePath(nome);
}

QString PastaDaEstacao::banco() const
{
    return naPasta(QStringLiteral("Vexo.db"));
}

QString PastaDaEstacao::emPreparo() const
{
    return naPasta(QStringLiteral("Vexo.db.preparo"));
}

PastaDaEstacao::Estado PastaDaEstacao::estado() const
{
    if (QFile::exists(emPreparo()))
        return Estado::Interrompida;
    if (QFile::exists(naPasta(QStringLiteral("Vexo.ini"))))
        return Estado::Preparada;
    if (!QFile::exists(banco()))
        return Estado::Vazia;
    return conteudoDe(banco()) == Conteudo::DaEstacao ? Estado::SoOBanco : Estado::Interrompida;
}

void PastaDaEstacao::descartarSobra() const
{
    QStringList sobras{emPreparo()};
    if (!QFile::exists(emPreparo()) && QFile::exists(banco()) && conteudoDe(banco()) == Conteudo::NascidoSemTabelas)
        sobras << banco();
    for (const QString& sobra : std::as_const(sobras))
        if (!removerComDiarios(sobra))
            recusar(QStringLiteral("o banco %1, deixado por uma preparação interrompida, não pôde ser removido")
                        .arg(sobra));
}

void PastaDaEstacao::fecharEmPreparo() const
{
    db::ReservaSQLite::esvaziar();
    if (QFile::exists(emPreparo() + Diarios.first()))
        recusar(QStringLiteral("o banco %1 não pôde ser fechado por inteiro").arg(emPreparo()));
}

void PastaDaEstacao::concluir() const
{
    QString motivo;
    if (!GravacaoAtomica::renomear(emPreparo(), banco(), &motivo))
        recusar(QStringLiteral("o banco %1 não pôde tomar o nome %2 (%3)").arg(emPreparo(), banco(), motivo));
}
