#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Connection.h"
#include "GravacaoOndeFalta.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString Rotulo = QStringLiteral("GravacaoOndeFalta");

// A statement run over rows already there, and the rows after it.
struct Caso {
    const char* nome;
    QStringList antes;
    QString sql;
    QStringList ajustadas;
    QStringList depois;  // "Grupo: cd|nm" then "Medida: tp|qt", each table in order
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

class GravacaoOndeFaltaTest : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "no database server";
        banco.apontar(sistema.ObVO());
        sistema.AbrirConexao(Rotulo);
        conexao().Execute(QStringLiteral("CREATE TABLE Grupo (Cd INTEGER NOT NULL, Nm VARCHAR(40), PRIMARY KEY (Cd))"));
        conexao().Execute(QStringLiteral("CREATE TABLE Medida (Tp INTEGER, Qt INTEGER)"));
    }
    void TearDown() override
    {
        if (banco.disponivel())
            sistema.FecharConexao(Rotulo);
    }

    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
    QStringList linhas()
    {
        QStringList lidas;
        for (const char* sql :
             {"SELECT 'Grupo', Cd, Nm FROM Grupo ORDER BY Cd", "SELECT 'Medida', Tp, Qt FROM Medida ORDER BY Tp, Qt"}) {
            db::Recordset rs;
            rs.Open(QString::fromLatin1(sql), &conexao(), db::adOpenStatic, db::adLockReadOnly);
            for (; !rs.Eof(); rs.MoveNext()) {
                const Variant qt = rs.Fields(2).Value();
                lidas << rs.Fields(0).Value().paraString() + QStringLiteral(": ") + rs.Fields(1).Value().paraString()
                             + u'|' + (qt.ehNull() ? QStringLiteral("NULL") : qt.paraString());
            }
        }
        return lidas;
    }

    teste::BancoDeTeste banco;
    BOSistema sistema;
};

TEST_P(GravacaoOndeFaltaTest, CadaLinhaSoOndeFalta)
{
    const Caso& caso = GetParam();
    for (const QString& sql : caso.antes)
        conexao().Execute(sql);
    GravacaoOndeFalta(conexao(), caso.ajustadas).executar(caso.sql);
    EXPECT_EQ(linhas().join(u'\n').toStdString(), caso.depois.join(u'\n').toStdString());
}

const QString Velho = QStringLiteral("INSERT INTO Grupo (Cd, Nm) VALUES (1, 'VELHO')");
const QString DoisGrupos = QStringLiteral("INSERT INTO Grupo (Cd, Nm) VALUES (1, 'NOVO, (1)'), (2, 'C')");

INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoOndeFaltaTest,
    ::testing::Values(
        Caso{"faltando", {}, DoisGrupos, {}, {"Grupo: 1|NOVO, (1)", "Grupo: 2|C"}},
        Caso{"presenteFica", {Velho}, DoisGrupos, {}, {"Grupo: 1|VELHO", "Grupo: 2|C"}},
        Caso{"presenteNumaAjustada", {Velho}, DoisGrupos, {QStringLiteral("GRUPO")},
             {"Grupo: 1|NOVO, (1)", "Grupo: 2|C"}},
        Caso{"semChaveSoAIgual",
             {QStringLiteral("INSERT INTO Medida (Tp, Qt) VALUES (1, 10)"),
              QStringLiteral("INSERT INTO Medida (Tp, Qt) VALUES (0, NULL)")},
             QStringLiteral("INSERT INTO Medida (Tp, Qt) VALUES (1, 10), (1, 20), (0, Null)"),
             {QStringLiteral("Medida")},
             {"Medida: 0|NULL", "Medida: 1|10", "Medida: 1|20"}},
        Caso{"outraInstrucaoComoEsta", {Velho}, QStringLiteral("UPDATE Grupo SET Nm = 'X' WHERE Cd = 1"), {},
             {"Grupo: 1|X"}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
