#include "BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "LoteDeGravacao.h"
#include "RelogioFalso.h"
#include "TiposDeRecebimento.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"

namespace {

using teste::erroDe;

constexpr int32_t dinheiro = 1;
const QDateTime dia16 = Data::civil(QDate(2026, 12, 16));
const QDateTime dia17 = Data::civil(QDate(2026, 12, 17));

// Company 1 with the 16th closed; cash receipts 1 and 2 posted on the 17th
// and 3 on the 16th, all still in the drawer.
class SangriaEmLoteTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1")
                     .arg(DialetoSql::date(dia16)));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        recebimentos::gravarTipo(sistema, dinheiro, QStringLiteral("DINHEIRO"));
        for (const auto& [numero, dia] : {std::pair{1, dia17}, std::pair{2, dia17}, std::pair{3, dia16}})
            executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                    "Tp_DocDebito, No_Sangria, Vl_Recebimento, Vl_Amortizacao, Dt_Recebimento, "
                                    "Dt_Lancamento) VALUES (1, %1, %2, 10, 0, 30, 30, %3, %3)")
                         .arg(numero)
                         .arg(dinheiro)
                         .arg(DialetoSql::date(dia)));
    }

    int32_t sangriaDe(int32_t numero)
    {
        return ler(QStringLiteral("SELECT No_Sangria AS v FROM Recebimento WHERE No_Recebimento = %1").arg(numero))
            .paraLong();
    }
    void fecharDia(const QDateTime& dia)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia)));
    }

    RelogioFalso relogio{Data::civil(QDate(2026, 12, 17), QTime(10, 0))};
};

// The receipts a tick-all reads at once come keyed by their numbers, as
// stored; a number without a row is left out.
TEST_F(SangriaEmLoteTest, LidosDeUmaVezPeloNumero)
{
    executar(QStringLiteral("UPDATE Recebimento SET Vl_Recebimento = 12.5 WHERE No_Recebimento = 2"));
    BORecebimentos lidos;
    lidos.setObBOSistema(&sistema);
    lidos.ConsultarRecebimentos({2, 99, 1});
    ASSERT_EQ(lidos.Count(), 2);
    EXPECT_EQ(lidos.ConsultarRecebimento(QStringLiteral("1"))->ObVO().No_Recebimento(), 1);
    EXPECT_EQ(lidos.ConsultarRecebimento(QStringLiteral("2"))->ObVO().Vl_Recebimento,
              Currency::deTextoSql(QStringLiteral("12.5")));
}

// Stamped in one batch, the receipts share one reading of their type and of
// the closed day: a change made meanwhile counts only after the batch, and
// each receipt's own day is still checked against the day read.
TEST_F(SangriaEmLoteTest, LoteLeTipoEDiaFechadoUmaVez)
{
    BORecebimentos lidos;
    lidos.setObBOSistema(&sistema);
    lidos.ConsultarRecebimentos({1, 2, 3});
    for (auto& [chave, r] : lidos)
        r->ObVO().No_Sangria = 70;
    {
        LoteDeGravacao lote(sistema);
        lidos.ConsultarRecebimento(QStringLiteral("1"))->Sangrar();
        executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_AceitarValorPositivo = 0"));
        fecharDia(dia17);
        lidos.ConsultarRecebimento(QStringLiteral("2"))->Sangrar();
        const Erro e = erroDe([&] { lidos.ConsultarRecebimento(QStringLiteral("3"))->Sangrar(); });
        EXPECT_EQ(e.descricao(), QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
    }
    EXPECT_EQ(sangriaDe(1), 70);
    EXPECT_EQ(sangriaDe(2), 70);
    EXPECT_EQ(sangriaDe(3), 0);

    // Outside the batch the type is read again.
    fecharDia(dia16);
    executar(QStringLiteral("UPDATE Recebimento SET No_Sangria = 0 WHERE No_Recebimento = 2"));
    const Erro e = erroDe([&] { lidos.ConsultarRecebimento(QStringLiteral("2"))->Sangrar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("Nao e permitido valores positivos")))
        << e.descricao().toStdString();
    EXPECT_EQ(sangriaDe(2), 0);
}

}  // namespace
