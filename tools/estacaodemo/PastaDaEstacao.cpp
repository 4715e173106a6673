/*
 * Works out what a station's folder holds and takes a new database through its last steps. The
 * lock from travar comes first, and the other methods do not check for it; then leftovers are
 * discarded, the work file is closed, renamed to Vexo.db and read back. Looks inside a database go
 * through noArquivo, which lets go of the file before its result is used, so the file can be
 * removed or renamed next. Refusals made here are thrown by recusar as business-rule errors.
 */
#include "PastaDaEstacao.h"

#include "BOSistema.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "EsquemaNoBanco.h"
#include "EsquemasDaEstacao.h"
#include "GravacaoAtomica.h"
#include "PastaSemDireito.h"
#include "Recordset.h"
#include "ReservaSQLite.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A file that is neither has no value here: conteudoDe throws for it instead of returning.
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
    // Runs after olhar has produced its result, and also when it throws. The result must therefore
    // not depend on the connection still being open.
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
            // Both tests are needed, because descartarSobra deletes a Vexo.db given this value: a
            // file that has any table is refused instead, even if it was born a station's.
            if (db::Connection::bancoSQLiteNasceuDaEstacao(arquivo) && EsquemaNoBanco::ler(conexao).tabelas().isEmpty())
                return Conteudo::NascidoSemTabelas;
            return std::nullopt;
        });
        if (conteudo)
            return *conteudo;
    } catch (...) {
        // A journal of an unfinished write, or a folder the user may not
        // write (nor move the file out of): the refusal says what to do.
        motivo = Erro::atual().descricao();
        const QString semDireito = db::PastaSemDireito::motivo(arquivo);
        if (QFile::exists(arquivo + QStringLiteral("-journal")) || (!semDireito.isEmpty() && motivo.contains(semDireito)))
            throw;
    }
    // Reached for a file that is no station's and for an opening error not rethrown above. The
    // full stop is added only where the reason lacks one.
    recusar(motivo + (motivo.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". "))
            + QStringLiteral("Mova-o para fora da pasta e rode de novo este comando."));
}

// The database with its journals; false when one of them stays.
bool removerComDiarios(const QString& arquivo)
{
    // Each journal is tried even after one fails, because removidos is tested last in the
    // expression. The database goes only when no journal is left; otherwise it stays, and a later
    // run can still find it and try again.
    bool removidos = true;
    for (const QString& diario : Diarios)
        removidos = (!QFile::exists(arquivo + diario) || QFile::remove(arquivo + diario)) && removidos;
    return removidos && (!QFile::exists(arquivo) || QFile::remove(arquivo));
}

}  // namespace

// The lock is only set up here; nothing is held until travar is called.
PastaDaEstacao::PastaDaEstacao(const QString& pasta) : m_pasta(pasta), m_trava(pasta) {}

void PastaDaEstacao::travar(const std::function<void()>& aoEsperar)
{
    // The folder is made before the lock on it is tried. mkpath also succeeds when the folder
    // already exists.
    if (!QDir().mkpath(m_pasta) || !m_trava.travar(aoEsperar))
        recusar(QStringLiteral("a pasta %1 não pôde ser criada ou aberta").arg(m_pasta));
}

QString PastaDaEstacao::emEspera(const QString& pasta)
{
    return QStringLiteral("Outra preparação da pasta %1 está em andamento; aguardando que termine").arg(pasta);
}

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

// Read as the programs read them: the embedded database with no file named
// is the folder's own.
bool PastaDaEstacao::configuracoesNomeiamOBanco() const
{
    BOSistema sistema;
    const VOSistema& vo = sistema.Consultar(false);
    // With any other engine the settings point away from this folder's file, and estado answers
    // Preparada without opening a database.
    if (vo.Cd_BD != BancoDadosAcess1997)
        return false;
    const QString nomeado = vo.ServidorBdPadrao.trimmed();
    // An empty name means the folder's own file. Otherwise absolute paths are compared as text,
    // without following symbolic links.
    return nomeado.isEmpty() || QFileInfo(nomeado).absoluteFilePath() == QFileInfo(banco()).absoluteFilePath();
}

PastaDaEstacao::Estado PastaDaEstacao::estado() const
{
    const QString ini = naPasta(QStringLiteral("Vexo.ini"));
    const bool configurada = QFile::exists(ini);
    if (configurada && !configuracoesNomeiamOBanco())
        return Estado::Preparada;
    // Vexo.db is judged before the work file: with a whole station and a leftover side by side,
    // the answer describes the station, and temSobra tells of the leftover.
    if (QFile::exists(banco())) {
        if (conteudoDe(banco()) == Conteudo::NascidoSemTabelas)
            return Estado::Interrompida;
        return configurada ? Estado::Preparada : Estado::SoOBanco;
    }
    // Comes before the refusal below, since a preparation stopped just short of the rename can
    // leave settings and a work file but no Vexo.db.
    if (temSobra())
        return Estado::Interrompida;
    if (configurada)
        recusar(QStringLiteral("as configurações da pasta (%1) apontam para o banco %2, que não existe. Se ele foi "
                               "movido, traga-o de volta para %2; para começar de novo com uma estação de "
                               "demonstração nova, remova também %1 e rode de novo este comando.")
                    .arg(ini, banco()));
    return Estado::Vazia;
}

bool PastaDaEstacao::temSobra() const
{
    return QFile::exists(emPreparo());
}

void PastaDaEstacao::descartarSobra() const
{
    QStringList sobras{emPreparo()};
    // conteudoDe throws for a file that is not a station's, and it does so before the loop below
    // has removed anything.
    if (QFile::exists(banco()) && conteudoDe(banco()) == Conteudo::NascidoSemTabelas)
        sobras << banco();
    for (const QString& sobra : std::as_const(sobras))
        if (!removerComDiarios(sobra))
            recusar(QStringLiteral("o banco %1, deixado por uma preparação interrompida, não pôde ser removido")
                        .arg(sobra));
}

void PastaDaEstacao::fecharEmPreparo() const
{
    // SQLite normally folds the -wal into the database and deletes it when the last handle closes,
    // so a file still there means the close was not complete. Diarios must keep "-wal" as its
    // first entry.
    db::ReservaSQLite::esvaziar();
    if (QFile::exists(emPreparo() + Diarios.first()))
        recusar(QStringLiteral("o banco %1 não pôde ser fechado por inteiro").arg(emPreparo()));
}

void PastaDaEstacao::concluir() const
{
    QString motivo;
    // Only the main file changes its name, so fecharEmPreparo has to come first: data still in a
    // -wal would be left behind under the old name.
    if (!GravacaoAtomica::renomear(emPreparo(), banco(), &motivo))
        recusar(QStringLiteral("o banco %1 não pôde tomar o nome %2 (%3)").arg(emPreparo(), banco(), motivo));
}

void PastaDaEstacao::conferir(const QString& login) const
{
    db::ReservaSQLite::esvaziar();
    const QStringList faltas = noArquivo(banco(), [&](db::Connection& conexao) {
        QStringList diferencas = EsquemaNoBanco::diferencas(
            EsquemaNoBanco::doCatalogo(Catalogo::padrao(), db::Motor::SQLite), EsquemaNoBanco::ler(conexao),
            EsquemaNoBanco::Comparacao::Estrutura);
        // Returns early because the query below needs the Usuario table, which may be among what
        // is missing.
        if (!diferencas.isEmpty())
            return diferencas;
        db::Recordset usuario;
        usuario.Open(QStringLiteral("SELECT COUNT(*) FROM Usuario WHERE Nm_Usuario = '%1'").arg(login), &conexao,
                     db::adOpenStatic, db::adLockReadOnly);
        // Exactly one row passes; none or several are reported.
        if (usuario.Fields(0).Value().paraLong() != 1)
            diferencas << QStringLiteral("o usuário %1 não está lá").arg(login);
        usuario.Close();
        return diferencas;
    });
    // The message carries at most the first five differences: of twelve, seven are left out.
    if (!faltas.isEmpty())
        recusar(QStringLiteral("a estação gravada em %1 não foi lida de volta inteira: %2")
                    .arg(banco(), faltas.mid(0, 5).join(QStringLiteral("; "))));
}
