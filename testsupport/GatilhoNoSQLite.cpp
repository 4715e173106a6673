#include "GatilhoNoSQLite.h"
#include "BancoDeTeste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace teste {

void criarGatilhoNoSQLite(const BancoDeTeste& banco, const QString& sql)
{
    const QString nome = QStringLiteral("gatilho");
    QString falha;
    {
        QSqlDatabase direta = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        direta.setDatabaseName(banco.servidor());
        if (direta.open()) {
            QSqlQuery q(direta);
            if (!q.exec(sql))
                falha = q.lastError().text();
        } else {
            falha = direta.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    ASSERT_TRUE(falha.isEmpty()) << falha.toStdString() << "\n" << sql.toStdString();
}

void criarRecusa(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar, const QString& quando,
                 const QString& condicao)
{
    const QString se = condicao.isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(condicao);
    if (banco.cdBD() == 21) {
        executar(QStringLiteral("CREATE FUNCTION recusa() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''recusado''; "
                                "END' LANGUAGE plpgsql"));
        executar(QStringLiteral("CREATE TRIGGER recusa %1 FOR EACH ROW%2 EXECUTE FUNCTION recusa()").arg(quando, se));
        return;
    }
    criarGatilhoNoSQLite(banco, QStringLiteral("CREATE TRIGGER recusa %1 FOR EACH ROW%2 BEGIN "
                                               "SELECT RAISE(ABORT, 'recusado'); END")
                                    .arg(quando, se));
}

void retirarRecusa(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar,
                   const QString& tabela)
{
    if (banco.cdBD() == 21) {
        executar(QStringLiteral("DROP TRIGGER recusa ON %1").arg(tabela));
        executar(QStringLiteral("DROP FUNCTION recusa()"));
        return;
    }
    executar(QStringLiteral("DROP TRIGGER recusa"));
}

void criarPendenciaNoCommit(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar,
                            const QString& quando)
{
    executar(QStringLiteral("CREATE TABLE Pendente (Cd_Pendente INTEGER PRIMARY KEY)"));
    executar(QStringLiteral("CREATE TABLE Adiada (Cd_Pendente INTEGER REFERENCES Pendente (Cd_Pendente) "
                            "DEFERRABLE INITIALLY DEFERRED)"));
    const QString escrita = QStringLiteral("INSERT INTO Adiada (Cd_Pendente) VALUES (99);");
    if (banco.cdBD() == 21) {
        executar(QStringLiteral("CREATE FUNCTION pendencia() RETURNS trigger AS 'BEGIN %1 RETURN NULL; END' "
                                "LANGUAGE plpgsql")
                     .arg(escrita));
        executar(QStringLiteral("CREATE TRIGGER pendencia %1 FOR EACH ROW EXECUTE FUNCTION pendencia()").arg(quando));
        return;
    }
    criarGatilhoNoSQLite(banco,
                         QStringLiteral("CREATE TRIGGER pendencia %1 FOR EACH ROW BEGIN %2 END").arg(quando, escrita));
}

void retirarPendenciaNoCommit(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar,
                              const QString& tabela)
{
    if (banco.cdBD() == 21) {
        executar(QStringLiteral("DROP TRIGGER pendencia ON %1").arg(tabela));
        executar(QStringLiteral("DROP FUNCTION pendencia()"));
    } else {
        executar(QStringLiteral("DROP TRIGGER pendencia"));
    }
    executar(QStringLiteral("DROP TABLE Adiada"));
    executar(QStringLiteral("DROP TABLE Pendente"));
}

}  // namespace teste
