#include "GravacaoInterrompida.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace teste {

void copiarNoMeioDeUmaGravacao(const QString& origem, const QString& destino)
{
    sqlite3* alca = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(origem).constData(), &alca, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const int rc = sqlite3_exec(alca,
                                "CREATE TABLE GravacaoInterrompida (Id INTEGER PRIMARY KEY, Valor BLOB);"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                                " INSERT INTO GravacaoInterrompida SELECT i, randomblob(1000) FROM n;"
                                "PRAGMA cache_size = 2; BEGIN; UPDATE GravacaoInterrompida SET Valor = randomblob(1000)",
                                nullptr, nullptr, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(alca);
    if (rc == SQLITE_OK) {
        EXPECT_TRUE(QFile::copy(origem, destino));
        EXPECT_TRUE(QFile::copy(origem + QStringLiteral("-journal"), destino + QStringLiteral("-journal")))
            << "the write did not spill under a rollback journal";
    }
    sqlite3_exec(alca, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(alca);
}

}  // namespace teste
