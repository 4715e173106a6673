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

}  // namespace teste
