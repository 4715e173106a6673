#include "BancoFixture.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "Recordset.h"

#include <set>

using namespace db;
using teste::erroDe;

namespace {

// One text of several statements, the key 1 already stored.
struct Texto {
    const char* nome;
    const char* sql;
    int falha;                // the place of the statement that fails, from 1; 0 when none
    int instrucoes;           // in the text
    const char* falhou;       // the failed statement, as the error names it
    std::set<int> pelaConsulta;  // stored once the text ran through Recordset::Open
    std::set<int> pelaExecucao;  // through Execute
};

const Texto textos[] = {
    {"leitura e chave repetida", "SELECT 1 AS a; INSERT INTO Valores (Cd_Chave) VALUES (1)", 2, 2,
     "INSERT INTO Valores (Cd_Chave) VALUES (1)", {1}, {1}},
    {"leitura, gravação e chave repetida",
     "SELECT 1 AS a; INSERT INTO Valores (Cd_Chave) VALUES (7);\r\nINSERT INTO Valores (Cd_Chave) VALUES (1)", 3, 3,
     "INSERT INTO Valores (Cd_Chave) VALUES (1)", {1}, {1, 7}},
    {"leitura e gravação", "SELECT 1 AS a; INSERT INTO Valores (Cd_Chave) VALUES (7)", 0, 2, "", {1, 7}, {1, 7}},
    {"leitura e duas gravações",
     "SELECT 1 AS a; INSERT INTO Valores (Cd_Chave) VALUES (7); UPDATE Valores SET Ds_Texto = 'x;y' WHERE Cd_Chave = 7",
     0, 3, "", {1, 7}, {1, 7}},
    {"gravação e chave mudada para uma repetida",
     "INSERT INTO Valores (Cd_Chave) VALUES (7); UPDATE Valores SET Cd_Chave = 1 WHERE Cd_Chave = 7", 2, 2,
     "UPDATE Valores SET Cd_Chave = 1 WHERE Cd_Chave = 7", {1}, {1, 7}},
};

enum class Via { Consulta, Execucao };


}  // namespace

class TextoDeVariasInstrucoes : public BancoFixture {};

// Every statement of a text is run and its result read, in a transaction
// or not, on both engines: the first failure is reported naming its
// statement, and what is stored is what the caller was told. Through a
// record set the text runs whole or not at all, its first statement's rows
// read; Execute runs it statement by statement, those before the failed one
// kept.
TEST_F(TextoDeVariasInstrucoes, FalhaDeQualquerInstrucaoRelatadaEONomeadoEOGravado)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    for (const Texto& t : textos) {
        for (const Via via : {Via::Consulta, Via::Execucao}) {
            for (const bool naTransacao : {false, true}) {
                SCOPED_TRACE(std::string(t.nome) + (via == Via::Consulta ? ", por Recordset::Open" : ", por Execute")
                             + (naTransacao ? ", na transação" : ", fora de transação"));
                conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave <> 1"));
                if (naTransacao)
                    conexao.BeginTrans();
                const QString sql = QString::fromUtf8(t.sql);
                Recordset rs;
                const Erro e = teste::erroLancado([&] {
                    if (via == Via::Consulta)
                        rs.Open(sql, &conexao);
                    else
                        conexao.Execute(sql);
                });
                std::set<int> esperadas = via == Via::Consulta ? t.pelaConsulta : t.pelaExecucao;
                if (t.falha == 0) {
                    EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
                    if (via == Via::Consulta && rs.State() == adStateOpen && std::string(t.sql).starts_with("SELECT")) {
                        ASSERT_EQ(rs.RecordCount(), 1);
                        EXPECT_EQ(rs.Fields(QStringLiteral("a")).Value().paraLong(), 1);
                    }
                } else {
                    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade) << e.descricao().toStdString();
                    const QString lugar = QStringLiteral("instrução %1 de %2 do texto").arg(t.falha).arg(t.instrucoes);
                    const QString oQueFoiFeito = via == Via::Consulta
                                                     ? QStringLiteral("o texto todo foi desfeito")
                                                     : QStringLiteral("as anteriores foram executadas");
                    for (const QString& dito :
                         {QStringLiteral("\"%1\"").arg(QString::fromUtf8(t.falhou)), lugar, oQueFoiFeito})
                        EXPECT_TRUE(e.descricao().contains(dito)) << e.descricao().toStdString() << "\n  sem: "
                                                                  << dito.toStdString();
                }
                if (naTransacao) {
                    // The transaction goes on after the failure, and commits.
                    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (9)"));
                    conexao.CommitTrans();
                    esperadas.insert(9);
                }
                const std::set<int> guardadas = chaves();
                EXPECT_EQ(guardadas, esperadas);
                // The row's outcome, for the test report.
                QStringList lidas;
                for (const int k : guardadas)
                    lidas << QString::number(k);
                RecordProperty(QStringLiteral("%1 %2 %3")
                                   .arg(QString::fromUtf8(t.nome), via == Via::Consulta ? "Open" : "Execute",
                                        naTransacao ? "na transação" : "fora")
                                   .toStdString(),
                               QStringLiteral("dito: %1 | guardadas: %2")
                                   .arg(e.numero() ? e.descricao() : QStringLiteral("sucesso"), lidas.join(QLatin1Char(',')))
                                   .toStdString());
                if (HasFailure())
                    return;
            }
        }
    }
}

// A query with values is one prepared statement: a text of more is refused
// before anything is sent, on both engines.
TEST_F(TextoDeVariasInstrucoes, ConsultaComValoresDeVariasInstrucoesRecusadaAntesDeEnviar)
{
    for (const bool naTransacao : {false, true}) {
        SCOPED_TRACE(naTransacao ? "na transação" : "fora de transação");
        if (naTransacao)
            conexao.BeginTrans();
        Recordset rs;
        const Erro e = erroDe([&] {
            rs.Open(QStringLiteral("SELECT ? AS a; INSERT INTO Valores (Cd_Chave) VALUES (7)"), {Variant(1)},
                    &conexao);
        });
        EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando);
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("\"INSERT INTO Valores (Cd_Chave) VALUES (7)\"")))
            << e.descricao().toStdString();
        if (naTransacao)
            conexao.CommitTrans();
        EXPECT_EQ(chaves(), std::set<int>());
    }
}

// Statements sent together run whole or not at all, in a transaction or
// not, on both engines; a failure names its statement and its place, and
// the same statements without the failing one, sent again, are stored.
TEST_F(TextoDeVariasInstrucoes, InstrucoesJuntasGravamTodasOuNenhuma)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    const QStringList boas{QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (7)"),
                           QStringLiteral("UPDATE Valores SET Ds_Texto = 'a;b' WHERE Cd_Chave = 7 -- a nota"),
                           QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (8)")};
    QStringList comFalha = boas;
    comFalha.insert(2, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    for (const bool naTransacao : {false, true}) {
        SCOPED_TRACE(naTransacao ? "na transação" : "fora de transação");
        conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave <> 1"));
        if (naTransacao)
            conexao.BeginTrans();
        const Erro e = teste::erroLancado([&] { conexao.executarJuntas(comFalha); });
        EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
        for (const char* dito : {"\"INSERT INTO Valores (Cd_Chave) VALUES (1)\"", "instrução 3 de 4 do texto",
                                 "o texto todo foi desfeito"})
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(dito))) << e.descricao().toStdString();
        EXPECT_EQ(chaves(), std::set<int>({1}));
        conexao.executarJuntas(boas);
        if (naTransacao)
            conexao.CommitTrans();
        EXPECT_EQ(chaves(), std::set<int>({1, 7, 8}));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Ds_Texto FROM Valores WHERE Cd_Chave = 7"), &conexao);
        EXPECT_EQ(rs.Fields(0).Value().paraString(), QStringLiteral("a;b"));
    }
}
