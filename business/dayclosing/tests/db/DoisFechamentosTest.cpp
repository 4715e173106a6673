#include "DiaTrabalhadoDeTeste.h"

#include "Erro.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

const QString passoDoOutro = QStringLiteral("outro-fechamento");

// Two back offices close 31/03 at once: the second one's run starts while
// the first one holds the day (its company row read locked), waits, and
// then finds the day closed, or, when the first one failed a step, closes
// it again over the first one's work.
class DoisFechamentosTest : public DiaTrabalhadoDeTeste, public testing::WithParamInterface<bool> {
protected:
    void preparar() override
    {
        DiaTrabalhadoDeTeste::preparar();
        if (GetParam())
            executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1 WHERE Cd_Caixa = 2"));
    }
};

TEST_P(DoisFechamentosTest, ODiaEFechadoUmaVez)
{
    if (teste::PassoMorto::ehOPasso(passoDoOutro)) {
        BOSistema outro;
        outraRetaguarda(outro);
        std::printf("pronto\n");
        std::fflush(stdout);
        QString texto;
        try {
            const bool passou = FechamentoDoDia(outro).fecharDia(dia(31), false, texto);
            std::printf("fechado:%d\n", passou ? 1 : 0);
        } catch (const Erro& e) {
            std::printf("recusado:%s\n", e.descricao().toUtf8().constData());
        }
        std::fflush(stdout);
        return;
    }
    std::unique_ptr<teste::PassoEmOutroProcesso> outro;
    // The second back office starts once this one holds the day.
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (outro || std::strcmp(ponto, "FechamentoDoDia.antesDoPasso1") != 0)
            return;
        outro = std::make_unique<teste::PassoEmOutroProcesso>(passoDoOutro, banco);
        ASSERT_TRUE(outro->esperar("pronto\n"));
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    });
    sistema.FecharConexao(QStringLiteral("Tela"));
    QString texto;
    const bool passou = fechar(sistema, texto);
    PontoDeParada::instalarAcao({});
    ASSERT_TRUE(outro);
    QString saida;
    const bool terminou = outro->terminar(saida);
    sistema.AbrirConexao(QStringLiteral("Tela"));
    ASSERT_TRUE(terminou) << saida.toStdString();
    EXPECT_EQ(passou, !GetParam()) << texto.toStdString();
    if (GetParam()) {
        EXPECT_TRUE(saida.contains(QStringLiteral("fechado:0"))) << saida.toStdString();
        EXPECT_EQ(ultimoFechamento(), dia(30));
    } else {
        EXPECT_TRUE(saida.contains(QStringLiteral("recusado:O movimento desse dia foi fechado, operação não permitida.")))
            << saida.toStdString();
        EXPECT_EQ(ultimoFechamento(), dia(31));
    }
    EXPECT_EQ(registros().size(), 1);
    EXPECT_EQ(postagens().join(QLatin1Char('|')).toStdString(), postagensDoDia().toStdString());
    EXPECT_EQ(marco().join(QLatin1Char('|')).toStdString(), marcoDoDia().toStdString());
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF WHERE Dt_Movimento = %1").arg(sql(31))).paraLong(), 1);
}

INSTANTIATE_TEST_SUITE_P(Dias, DoisFechamentosTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "estragado" : "trabalhado"; });

}  // namespace
