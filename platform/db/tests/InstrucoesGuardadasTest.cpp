#include "LigacaoQt.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace db;

namespace {

QString texto(int i)
{
    return QStringLiteral("SELECT %1").arg(i);
}

}  // namespace

// Past the limit the longest unused go: a text used all along stays while
// the sale's one-off texts come and go, and the newest are kept.
TEST(InstrucoesGuardadas, NoLimiteSaemAsMenosUsadasDeUltimamente)
{
    LigacaoQt ligacao("QSQLITE");
    ligacao.banco().setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(ligacao.banco().open());
    InstrucoesGuardadas& guardadas = ligacao.instrucoes();
    const auto preparar = [&](const QString& sql) {
        QSqlQuery q(ligacao.banco());
        EXPECT_TRUE(q.prepare(sql));
        guardadas.guardar(sql, std::move(q));
    };
    const QString constante = QStringLiteral("SELECT 'constante'");
    preparar(constante);
    const int avulsas = static_cast<int>(InstrucoesGuardadas::limite) * 2;
    for (int i = 0; i < avulsas; ++i) {
        preparar(texto(i));
        ASSERT_NE(guardadas.achar(constante), nullptr) << i;
        EXPECT_LE(guardadas.tamanho(), InstrucoesGuardadas::limite);
    }
    EXPECT_FALSE(guardadas.contem(texto(0)));
    EXPECT_TRUE(guardadas.contem(texto(avulsas - 1)));

    QSqlQuery& q = *guardadas.achar(constante);
    ASSERT_TRUE(q.exec() && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("constante"));
}
