#include "BancoFixture.h"
#include "ErroLancado.h"
#include "Command.h"
#include "MapaErros.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"
#include "TiposAdo.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <set>
#include <vector>

using namespace db;

namespace {

enum class Acao {
    Executar,       // Connection::Execute of the text
    Contando,       // Connection::Execute counting the rows, each statement kept prepared
    Consultar,      // Recordset::Open of the text
    ComValor,       // a kept statement: the key inserted through a "?"
    Iniciar,
    Gravar,
    Abrir,          // the connection opened again
    FalhaDoDriver,  // a statement of the driver's own fails on the connection, outside the layer
};

struct Passo {
    Acao acao;
    const char* sql = "";
    int chave = 0;
    int32_t erro = 0;     // the error the step must raise; 0 for none
    const char* dito = "";  // what its description must say
};

// A shape of statement that a layer reading it otherwise than its engine
// breaks: the steps after it show the earlier statement kept, or the
// failure reported.
struct Forma {
    const char* nome;
    bool sqlite;
    bool postgresql;
    std::vector<Passo> passos;
    std::set<int> guardadas;  // the keys stored at the end, beside key 1
    // Whether the driver's letting go of a kept statement fails on the
    // server: only where a statement the layer cannot read let go of them.
    bool soltasNoServidor = false;
};

constexpr int32_t repetida = ErroNumero::ViolacaoIntegridade;

const std::vector<Forma>& formas()
{
    static const std::vector<Forma> lista = {
        {"comentário de linha no fim, antes do ponto de salvamento",
         true,
         true,
         {{Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (2) -- a nota"},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (1)", 0, repetida},
          {Acao::Consultar, "SELECT COUNT(*) AS n FROM Valores -- outra nota"},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (1)", 0, repetida},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (3)"},
          {Acao::Gravar}},
         {2, 3}},
        {"DEALLOCATE ALL fora da transação",
         false,
         true,
         {{Acao::ComValor, "", 5},
          {Acao::Executar, "DEALLOCATE ALL"},
          {Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (2)"},
          {Acao::ComValor, "", 1, repetida},
          {Acao::ComValor, "", 3},
          {Acao::Gravar}},
         {2, 3, 5}},
        {"DEALLOCATE ALL na transação",
         false,
         true,
         {{Acao::ComValor, "", 5},
          {Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (2)"},
          {Acao::Executar, "DEALLOCATE ALL"},
          {Acao::ComValor, "", 1, repetida},
          {Acao::ComValor, "", 3},
          {Acao::Gravar}},
         {2, 3, 5}},
        // It also puts back the database's defaults of the settings the
        // layer's texts rely on: told, and the session given up.
        {"DISCARD ALL antes da transação",
         false,
         true,
         {{Acao::ComValor, "", 5},
          {Acao::Executar, "DISCARD ALL", 0, ErroAdo::ErroNoComando, "mudou o ajuste"},
          {Acao::Iniciar, "", 0, ErroNumero::ConexaoInvalida, "foi fechada"},
          {Acao::Abrir},
          {Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (2)"},
          {Acao::ComValor, "", 1, repetida},
          {Acao::ComValor, "", 3},
          {Acao::Gravar}},
         {2, 3, 5}},
        {"DEALLOCATE ALL dentro de um bloco, que a camada não lê",
         false,
         true,
         {{Acao::ComValor, "", 5},
          {Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (2)"},
          {Acao::Executar, "DO $$ BEGIN EXECUTE 'DEALLOCATE ALL'; END $$"},
          {Acao::ComValor, "", 1, repetida},
          {Acao::ComValor, "", 3},
          {Acao::Gravar}},
         {2, 3, 5},
         true},
        {"colchete de matriz com aspas antes do ponto e vírgula",
         false,
         true,
         {{Acao::Iniciar},
          {Acao::Executar,
           "SELECT ARRAY[']'] AS a; INSERT INTO Valores (Cd_Chave) VALUES (2); INSERT INTO Valores (Cd_Chave) "
           "VALUES (1)",
           0, repetida, "instrução 3 de 3"},
          {Acao::Gravar}},
         {2}},
        {"comentário dentro de comentário",
         false,
         true,
         {{Acao::Executar,
           "INSERT INTO Valores (Cd_Chave) VALUES (2) /* a /* b; */ c; */;\r\nINSERT INTO Valores (Cd_Chave) VALUES (3)"}},
         {2, 3}},
        {"comentário que não se aninha",
         true,
         false,
         {{Acao::Contando, "INSERT INTO Valores (Cd_Chave) VALUES (2) /* a /* b */; INSERT INTO Valores (Cd_Chave) "
                           "VALUES (3)"}},
         {2, 3}},
        {"gatilho com instruções no corpo",
         true,
         false,
         {{Acao::Executar,
           "CREATE TRIGGER Gatilho AFTER INSERT ON Valores WHEN NEW.Cd_Chave = 2 BEGIN\r\n"
           "INSERT INTO Valores (Cd_Chave) VALUES (20);\r\n"
           "UPDATE Valores SET Ds_Texto = CASE WHEN Cd_Chave = 20 THEN 'g;h' END WHERE Cd_Chave = 20; END;\r\n"
           "INSERT INTO Valores (Cd_Chave) VALUES (2)"},
          {Acao::Executar, "DROP TRIGGER Gatilho"}},
         {2, 20}},
        {"gravação que o servidor respondeu como desfeita",
         false,
         true,
         {{Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (2)"},
          {Acao::FalhaDoDriver},
          {Acao::Gravar, "", 0, ErroAdo::TransacaoPerdida, "respondeu ao COMMIT com ROLLBACK"},
          {Acao::Iniciar},
          {Acao::Executar, "INSERT INTO Valores (Cd_Chave) VALUES (3)"},
          {Acao::Gravar}},
         {3}},
    };
    return lista;
}

// The driver's warnings that a kept statement it let go of was not there.
int t_soltasNoServidor = 0;
QtMessageHandler t_anterior = nullptr;

void contarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto.contains(QLatin1String("Unable to free statement"))) {
        ++t_soltasNoServidor;
        return;
    }
    t_anterior(tipo, contexto, texto);
}



}  // namespace

class FormasDeInstrucao : public BancoFixture {
protected:
    void rodar(const Passo& p)
    {
        switch (p.acao) {
        case Acao::Executar: conexao.Execute(QString::fromUtf8(p.sql)); break;
        case Acao::Contando: {
            int linhas = 0;
            conexao.Execute(QString::fromUtf8(p.sql), linhas);
            EXPECT_EQ(linhas, 2);
            break;
        }
        case Acao::Consultar: {
            Recordset rs;
            rs.Open(QString::fromUtf8(p.sql), &conexao);
            break;
        }
        case Acao::ComValor: {
            Command c(&conexao, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)"));
            c.adicionarParametro(adInteger, int32_t(p.chave));
            c.Execute();
            break;
        }
        case Acao::Iniciar: conexao.BeginTrans(); break;
        case Acao::Gravar: conexao.CommitTrans(); break;
        case Acao::Abrir: conexao.Open(); break;
        case Acao::FalhaDoDriver: {
            QSqlQuery q(ligacaoDoDriver(conexao));
            EXPECT_FALSE(q.exec(QStringLiteral("SELECT 1 / 0")));
            break;
        }
        }
    }
};

// Each shape is read as its engine reads it, and what comes after it keeps
// the statement before it, or reports the failure: no commit reports
// success for what the engine did not store.
TEST_F(FormasDeInstrucao, CadaFormaLidaComoOMotorALe)
{
    const bool pg = teste::emPostgreSQL();
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    t_anterior = qInstallMessageHandler(contarAvisos);
    const auto restaurar = qScopeGuard([] { qInstallMessageHandler(t_anterior); });
    for (const Forma& f : formas()) {
        if (!(pg ? f.postgresql : f.sqlite))
            continue;
        SCOPED_TRACE(f.nome);
        // Each shape on a session of its own.
        conexao.fecharDeVez();
        ReservaPostgreSQL::esvaziar();
        conexao.Open();
        conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave <> 1"));
        t_soltasNoServidor = 0;
        QString ditos;  // the failures reported, for the test report
        for (size_t i = 0; i < f.passos.size(); ++i) {
            const Passo& p = f.passos[i];
            SCOPED_TRACE("passo " + std::to_string(i + 1));
            const Erro e = teste::erroLancado([&] { rodar(p); });
            if (e.numero())
                ditos += QStringLiteral(" | passo %1: %2").arg(i + 1).arg(e.descricao());
            EXPECT_EQ(e.numero(), p.erro) << e.descricao().toStdString();
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(p.dito))) << e.descricao().toStdString();
        }
        EXPECT_FALSE(conexao.emTransacao());
        const std::set<int> guardadas = chaves(QStringLiteral("Cd_Chave <> 1"));
        EXPECT_EQ(guardadas, f.guardadas);
        EXPECT_EQ(t_soltasNoServidor > 0, f.soltasNoServidor) << t_soltasNoServidor;
        QStringList lidas;
        for (const int k : guardadas)
            lidas << QString::number(k);
        RecordProperty(f.nome, QStringLiteral("guardadas: %1%2").arg(lidas.join(QLatin1Char(',')), ditos).toStdString());
        if (HasFailure())
            return;
    }
}
