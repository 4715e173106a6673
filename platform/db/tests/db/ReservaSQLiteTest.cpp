#include "BancoFixture.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "OutroCliente.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "ReservaSQLite.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <thread>

using namespace db;
using teste::erroDe;

namespace {

// A per-handle setting the layer never touches: it survives a close only
// where the same native handle serves the next open.
struct Marca {
    QString marcar, ler, valor;
};

Marca marca()
{
    if (teste::emPostgreSQL())
        return {QStringLiteral("SET work_mem = '4321kB'"), QStringLiteral("SHOW work_mem"), QStringLiteral("4321kB")};
    return {QStringLiteral("PRAGMA cache_size = -4321"), QStringLiteral("PRAGMA cache_size"), QStringLiteral("-4321")};
}

}  // namespace

class ReservaDeConexoes : public BancoFixture {
protected:
    static void marcar(Connection& c) { c.Execute(marca().marcar); }
    static bool marcada(Connection& c) { return valorDe(c, marca().ler) == marca().valor; }
    void inserir(Connection& c, int chave)
    {
        c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave));
    }
    void abrir(Connection& c) const
    {
        c.setConnectionString(banco->stringConexao());
        c.Open();
    }
};

class ReservaSQLiteBanco : public ReservaDeConexoes {
protected:
    void SetUp() override
    {
        if (teste::emPostgreSQL())
            GTEST_SKIP() << "SQLite only";
        ReservaDeConexoes::SetUp();
    }
};

// A clean close leaves the SQLite handle for the next open; a handle that
// holds temporary tables is not kept, nor a server's session whose setting
// the program changed (the mark itself, there).
TEST_F(ReservaDeConexoes, FecharLimpoDeixaOManipuloParaAProximaAbertura)
{
    struct Caso {
        const char* nome;
        QString preparar;
        bool reusado;
    };
    for (const Caso& c : {Caso{"limpa", QString(), !teste::emPostgreSQL()},
                          Caso{"com tabela temporária", QStringLiteral("CREATE TEMP TABLE Rascunho (a INTEGER)"), false}}) {
        SCOPED_TRACE(c.nome);
        marcar(conexao);
        if (!c.preparar.isEmpty())
            conexao.Execute(c.preparar);
        conexao.Close();
        conexao.Open();
        EXPECT_EQ(marcada(conexao), c.reusado);
        if (!c.preparar.isEmpty())
            conexao.Execute(c.preparar);  // a new handle has none
        conexao.Close();
        ReservaSQLite::esvaziar();
        conexao.Open();
    }
}

// Settings a PRAGMA changed are applied again, and the busy wait follows the
// connection's time-out.
TEST_F(ReservaSQLiteBanco, ManipuloReusadoTemOsAjustesDeUmNovo)
{
    struct Caso {
        const char* nome;
        bool mexer;
        int commandTimeout;
    };
    for (const Caso& caso : {Caso{"PRAGMAs run on it", true, 7}, Caso{"time-out changed only", false, 9}}) {
        SCOPED_TRACE(caso.nome);
        if (caso.mexer)
            for (const char* sql : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = OFF",
                                    "PRAGMA foreign_keys = OFF", "PRAGMA busy_timeout = 1"})
                conexao.Execute(QLatin1String(sql));
        marcar(conexao);
        conexao.Close();
        conexao.setCommandTimeout(caso.commandTimeout);
        conexao.Open();

        ASSERT_TRUE(marcada(conexao));
        struct Ajuste {
            const char* pragma;
            QString valor;
        };
        for (const Ajuste& a : {Ajuste{"PRAGMA journal_mode", QStringLiteral("wal")},
                                Ajuste{"PRAGMA synchronous", QStringLiteral("2")},
                                Ajuste{"PRAGMA foreign_keys", QStringLiteral("1")},
                                Ajuste{"PRAGMA busy_timeout", QString::number(caso.commandTimeout * 1000)}})
            EXPECT_EQ(valorDe(conexao, QLatin1String(a.pragma)), a.valor) << a.pragma;
    }
}

// A restore puts another file in the path: the handle of the old one must
// not serve it.
TEST_F(ReservaSQLiteBanco, ArquivoSubstituidoNaoEServidoPeloManipuloAntigo)
{
    const QString arquivo = banco->servidor();
    const QString copia = QFileInfo(arquivo).dir().filePath(QStringLiteral("copia.db"));
    inserir(conexao, 1);
    conexao.Execute(QStringLiteral("VACUUM INTO '%1'").arg(copia));
    inserir(conexao, 2);
    marcar(conexao);
    conexao.Close();

    for (const char* sufixo : {"-wal", "-shm"})
        std::filesystem::remove((arquivo + QLatin1String(sufixo)).toStdString());
    std::filesystem::rename(copia.toStdString(), arquivo.toStdString());
    conexao.Open();

    EXPECT_FALSE(marcada(conexao));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
}

TEST_F(ReservaSQLiteBanco, ManipuloGuardadoPorMaisDeUmMinutoEFechado)
{
    RelogioFalso relogio;
    struct Caso {
        qint64 espera;  // ms between the close and the open
        bool reusado;
    };
    for (const Caso& c : {Caso{0, true}, Caso{60'000, true}, Caso{61'000, false}, Caso{-1'000, false}}) {
        SCOPED_TRACE(c.espera);
        marcar(conexao);
        conexao.Close();
        relogio.avancar(c.espera);
        conexao.Open();
        EXPECT_EQ(marcada(conexao), c.reusado);
        conexao.Execute(QStringLiteral("PRAGMA cache_size = -2000"));
    }
}

TEST_F(ReservaSQLiteBanco, ManipuloServeUmaConexaoPorVezESoNaSuaThread)
{
    marcar(conexao);
    conexao.Close();

    bool marcadaNaOutraThread = true;
    std::thread outra([&] {
        Connection c;
        abrir(c);
        marcadaNaOutraThread = marcada(c);
    });
    outra.join();
    EXPECT_FALSE(marcadaNaOutraThread);

    Connection a;
    Connection b;
    abrir(a);
    abrir(b);
    EXPECT_TRUE(marcada(a));
    EXPECT_FALSE(marcada(b));
    inserir(a, 1);
    inserir(b, 2);
    EXPECT_EQ(valorDe(a, QStringLiteral("SELECT COUNT(*) FROM Valores")), QStringLiteral("2"));
}

// A connection that ends inside its transaction rolls it back and closes its
// handle; a close refused there leaves everything as it was.
TEST_F(ReservaSQLiteBanco, ConexaoComTransacaoNaoDeixaOManipulo)
{
    marcar(conexao);
    conexao.BeginTrans();
    inserir(conexao, 1);
    EXPECT_EQ(erroDe([&] { conexao.Close(); }).numero(), ErroNumero::TransacaoEmAndamento);
    EXPECT_TRUE(conexao.emTransacao());
    EXPECT_TRUE(marcada(conexao));

    {
        Connection emTransacao;
        abrir(emTransacao);
        marcar(emTransacao);
        conexao.RollbackTrans();
        emTransacao.BeginTrans();
        inserir(emTransacao, 2);
    }
    Connection depois;
    abrir(depois);
    EXPECT_FALSE(marcada(depois));
    EXPECT_EQ(valorDe(depois, QStringLiteral("SELECT COUNT(*) FROM Valores")), QStringLiteral("0"));
}

// A program's PRAGMA that sets what the next open would not set again: the
// next bracket on the handle handed on reads, field by field, what a new
// handle reads, and its write is stored (another client reads it).
TEST_F(ReservaSQLiteBanco, ManipuloDeixadoPorUmPragmaEPassadoAdianteComoUmNovo)
{
    const char* const pragmas[] = {
        "PRAGMA query_only = ON",          "PRAGMA case_sensitive_like = ON",    "PRAGMA recursive_triggers = ON",
        "PRAGMA ignore_check_constraints = ON", "PRAGMA reverse_unordered_selects = ON", "PRAGMA temp_store = MEMORY",
        "PRAGMA legacy_alter_table = ON",  "PRAGMA main.query_only = 1",        "PRAGMA trusted_schema = OFF",
    };
    const QStringList sondas = {
        QStringLiteral("PRAGMA query_only"),          QStringLiteral("SELECT 'a' LIKE 'A'"),
        QStringLiteral("PRAGMA recursive_triggers"),  QStringLiteral("PRAGMA ignore_check_constraints"),
        QStringLiteral("PRAGMA reverse_unordered_selects"), QStringLiteral("PRAGMA temp_store"),
        QStringLiteral("PRAGMA legacy_alter_table"),  QStringLiteral("PRAGMA trusted_schema"),
        QStringLiteral("PRAGMA foreign_keys"),        QStringLiteral("PRAGMA synchronous"),
        QStringLiteral("PRAGMA journal_mode"),
    };
    const auto lidas = [&](Connection& c) {
        QStringList valores;
        for (const QString& s : sondas)
            valores << valorDe(c, s);
        return valores.join(QStringLiteral(" | ")).toStdString();
    };
    OutroCliente outro(*banco);
    ASSERT_EQ(outro.falha(), "");
    int chave = 0;
    for (const char* pragma : pragmas) {
        SCOPED_TRACE(pragma);
        conexao.Execute(QString::fromUtf8(pragma));
        conexao.Close();
        conexao.Open();
        const std::string retomado = lidas(conexao);
        Connection novo;
        abrir(novo);
        EXPECT_EQ(retomado, lidas(novo));
        novo.Close();
        ++chave;
        const Erro gravada = teste::erroLancado([&] { inserir(conexao, chave); });
        EXPECT_EQ(gravada.numero(), 0) << gravada.descricao().toStdString();
        EXPECT_EQ(outro.chaves().count(chave), 1u);
        RecordProperty(pragma, retomado);
    }
}
