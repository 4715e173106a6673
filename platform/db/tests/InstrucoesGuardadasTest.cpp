#include "InstrucaoSQLite.h"
#include "LigacaoSQLite.h"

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
    const int abertasAntes = LigacaoSQLite::abertas();
    LigacaoSQLite ligacao;
    ASSERT_FALSE(ligacao.abrir(QStringLiteral(":memory:")).isValid());
    InstrucoesGuardadas& guardadas = ligacao.instrucoes();
    const auto preparar = [&](const QString& sql) {
        auto q = std::make_unique<InstrucaoSQLite>(ligacao.alca(), sql, true);
        EXPECT_TRUE(q->preparar());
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

    Instrucao& q = *guardadas.achar(constante);
    ASSERT_TRUE(q.executar() && q.proxima());
    EXPECT_EQ(q.valor(0).toString(), QStringLiteral("constante"));

    // Closing finalises every statement kept, or the handle would stay open.
    ligacao = LigacaoSQLite();
    EXPECT_EQ(LigacaoSQLite::abertas(), abertasAntes);
}
