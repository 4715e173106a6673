#include "CriadorBanco.h"

#include "Connection.h"
#include "Erro.h"
#include "EsquemasDaEstacao.h"
#include "Recordset.h"

#include <QHash>

namespace {

// The station's index names, in lower case, each with whether the server
// may use it: an interrupted CREATE INDEX CONCURRENTLY leaves its index
// INVALID under its name, never read by a query nor built again by itself.
QHash<QString, bool> indicesDoBanco(db::Connection& conexao)
{
    const QString consulta =
        conexao.motor() == db::Motor::SQLite
            ? QStringLiteral("SELECT lower(name) AS Nm_Indice, 1 AS Fl_Valido FROM sqlite_master WHERE type = 'index'")
            : QStringLiteral("SELECT pg_catalog.lower(i.relname) AS Nm_Indice, CASE WHEN x.indisvalid THEN 1 ELSE 0 END AS Fl_Valido"
                             " FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid"
                             " JOIN pg_catalog.pg_namespace n ON n.oid = i.relnamespace WHERE n.nspname = %1")
                  .arg(db::EsquemasDaEstacao::doCaminho());
    db::Recordset rs;
    rs.Open(consulta, &conexao, db::adOpenStatic, db::adLockReadOnly);
    QHash<QString, bool> nomes;
    for (; !rs.Eof(); rs.MoveNext())
        nomes.insert(rs.valor(QStringLiteral("Nm_Indice")).paraString(),
                     rs.valor(QStringLiteral("Fl_Valido")).paraLong() != 0);
    return nomes;
}

// The rows a new database starts with: its version, where the catalogue
// has the tables, the user company 1 with its person row (every other column
// Null, which the company's record reads as its defaults), and the tables'
// reference rows.
QStringList linhasIniciais(const Catalogo& catalogo)
{
    QStringList comandos{QStringLiteral("INSERT INTO Parametro (No_VersaoBD) VALUES (%1)").arg(Catalogo::VersaoAtual)};
    if (catalogo.achar(QStringLiteral("Pessoa"))) {
        comandos << QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa) VALUES (1)");
        // The company holds person code 1; the people's counter starts past it.
        if (catalogo.achar(QStringLiteral("SequenciadorGeral")))
            comandos << QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_Pessoa', 2)");
    }
    if (catalogo.achar(QStringLiteral("EmpresaUsuaria")))
        comandos << QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (1)");
    return comandos + catalogo.insercoesIniciais();
}

// The first failure is the one worth reporting; a rollback that fails too adds nothing.
void desfazer(db::Connection& conexao) noexcept
{
    try {
        conexao.RollbackTrans();
    } catch (...) {
    }
}

}  // namespace

bool CriadorBanco::bancoNovo(db::Connection& conexao) const
{
    return relancarComFonte("CriadorBanco", "bancoNovo",
                            [&] { return db::EsquemasDaEstacao::ler(conexao).isEmpty(); });
}

QString CriadorBanco::deOutroPrograma(db::Connection& conexao)
{
    return relancarComFonte("CriadorBanco", "deOutroPrograma", [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT name AS Nm_Tabela FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                               "'sqlite%' ORDER BY name"),
                &conexao, db::adOpenStatic, db::adLockReadOnly);
        QStringList tabelas;
        for (; !rs.Eof(); rs.MoveNext()) tabelas << rs.valor(QStringLiteral("Nm_Tabela")).paraString();
        if (tabelas.isEmpty()) return QString();
        constexpr qsizetype nomeadas = 5;
        const QString lista = tabelas.mid(0, nomeadas).join(QLatin1String(", "))
                              + (tabelas.size() > nomeadas ? QStringLiteral(", ...") : QString());
        return QStringLiteral("não é o banco de uma estação: é de outro programa, com %1 (%2), e não tem as tabelas "
                              "do sistema; nada foi gravado nele.")
            .arg(tabelas.size() == 1 ? QStringLiteral("1 tabela") : QStringLiteral("%1 tabelas").arg(tabelas.size()),
                 lista);
    });
}

void CriadorBanco::criar(db::Connection& conexao) const
{
    relancarComFonte("CriadorBanco", "criar", [&] {
        const auto executar = [&] {
            for (const QString& comando : m_catalogo.ddl(conexao.motor())) conexao.Execute(comando);
            for (const QString& comando : linhasIniciais(m_catalogo)) conexao.Execute(comando);
        };
        if (conexao.emTransacao()) {
            executar();
            return;
        }
        conexao.BeginTrans();
        try {
            executar();
            conexao.CommitTrans();
        } catch (...) {
            desfazer(conexao);
            throw;
        }
    });
}

bool CriadorBanco::criarSeNovo(db::Connection& conexao) const
{
    return relancarComFonte("CriadorBanco", "criarSeNovo", [&] {
        if (!bancoNovo(conexao)) return false;
        criar(conexao);
        return true;
    });
}

// Two programs opening one database at once may both find an index missing
// or INVALID; IF EXISTS and IF NOT EXISTS let the later one pass.
QList<CriadorBanco::IndiceRefeito> CriadorBanco::criarIndicesAusentes(db::Connection& conexao) const
{
    return relancarComFonte("CriadorBanco", "criarIndicesAusentes", [&] {
        const QHash<QString, bool> existentes = indicesDoBanco(conexao);
        QList<IndiceRefeito> refeitos;
        for (const Tabela* t : m_catalogo.ordemDeCriacao())
            for (const Tabela::Indice& i : t->indices()) {
                const auto existente = existentes.constFind(i.nome.toLower());
                if (existente != existentes.cend() && *existente) continue;
                if (existente != existentes.cend()) {
                    conexao.Execute(QStringLiteral("DROP INDEX IF EXISTS ") + i.nome);
                    refeitos.append({t->nome(), i.nome});
                }
                conexao.Execute(t->criacaoDoIndice(i, true));
            }
        return refeitos;
    });
}
