#include "Connection.h"
#include "ParametrosConexao.h"

#include <gtest/gtest.h>

using db::ParametrosConexao;

TEST(ParametrosConexao, LeChavesSemCaixaValoresAparadosECitados)
{
    struct Caso {
        const char* texto;
        const char* chave;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Provider=SQLite;Data Source=/tmp/a.db;", "Data Source", "/tmp/a.db"},
        {"provider = PostgreSQL ; DATA SOURCE= host:5433 ;", "Data Source", "host:5433"},
        {"Provider=SQLite;Data Source=\"/tmp/a;b.db\";", "Data Source", "/tmp/a;b.db"},
        {"Password='it''s; secret' ;User ID=x", "Password", "it's; secret"},
        {"Password=\"a\"\"b\"", "Password", "a\"b"},
        {"Password=\" padded \";", "Password", " padded "},
        {"Password=a=b;", "Password", "a=b"},
        {"User ID=sa; Password=;Initial Catalog=Vexo", "Password", ""},
        {"User ID=sa; Password=;Initial Catalog=Vexo", "Initial Catalog", "Vexo"},
        {"Provider=SQLOLEDB.1;Persist Security Info=False;Provider=SQLite", "Provider", "SQLite"},
        {"lixo;Provider=SQLite", "Provider", "SQLite"},
        {"", "Provider", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ParametrosConexao::ler(QString::fromUtf8(c.texto)).valor(QString::fromUtf8(c.chave)),
                  QString::fromUtf8(c.esperado))
            << c.texto;
}

TEST(ParametrosConexao, MotorHostEPorta)
{
    struct Caso {
        const char* texto;
        std::optional<db::Motor> motor;
        const char* host;
        int porta;
    };
    const Caso casos[] = {
        {"Provider=sqlite;Data Source=vexo.db", db::Motor::SQLite, "vexo.db", 5432},
        {"Provider=PostgreSQL;Data Source=10.0.0.5", db::Motor::PostgreSQL, "10.0.0.5", 5432},
        {"Provider=POSTGRESQL;Data Source=servidor:6543", db::Motor::PostgreSQL, "servidor", 6543},
        {"Provider=PostgreSQL;Data Source=servidor,6543", db::Motor::PostgreSQL, "servidor", 6543},
        {"Provider=PostgreSQL;Data Source=servidor:abc", db::Motor::PostgreSQL, "servidor", 0},
        {"Provider=SQLOLEDB.1;Data Source=x", std::nullopt, "x", 5432},
        {"Data Source=x", std::nullopt, "x", 5432},
    };
    for (const Caso& c : casos) {
        const ParametrosConexao p = ParametrosConexao::ler(QString::fromUtf8(c.texto));
        EXPECT_EQ(p.motor(), c.motor) << c.texto;
        EXPECT_EQ(p.host(), QString::fromUtf8(c.host)) << c.texto;
        EXPECT_EQ(p.porta(5432), c.porta) << c.texto;
    }
}

TEST(ParametrosConexao, CitarDevolveOMesmoValor)
{
    for (const char* valor : {"simples", "a;b", "it's", "x\"y", " borda ", ""}) {
        const QString v = QString::fromUtf8(valor);
        const QString texto = QStringLiteral("Password=%1;User ID=u").arg(ParametrosConexao::citar(v));
        EXPECT_EQ(ParametrosConexao::ler(texto).password(), v) << valor;
        EXPECT_EQ(ParametrosConexao::ler(texto).userId(), QStringLiteral("u")) << valor;
    }
}
