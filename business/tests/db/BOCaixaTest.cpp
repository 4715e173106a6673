#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BancoDoNegocio.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"

namespace {

using teste::erroDe;

const QDateTime hoje = Data::civil(QDate(2024, 3, 5));
const QDateTime ontem = hoje.addDays(-1);
const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

// Company 1, whose last closed day the test moves; cashier 7's shift 1.
class BOCaixaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        fecharDia(ontem.addDays(-10));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (7, 'CAIXA')"));
        executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 7)"));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        caixa.setObBOSistema(&sistema);
        VOCaixa& vo = caixa.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Funcionario(7);
        vo.No_Sequencial = 1;
        vo.Dt_Abertura = hoje;
        vo.Hr_Abertura = QStringLiteral("09:15:00");
    }

    void fecharDia(const QDateTime& dia)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(dia)));
    }
    int32_t caixas() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Caixa")).paraLong(); }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 15))};
    BOCaixa caixa;
};

// Closing the day the shift opened, or a later one, refuses its insert with
// that message alone, read from the company row at that moment; a query of
// it still succeeds.
TEST_F(BOCaixaTest, DiaFechadoRecusaInclusaoMasNaoConsulta)
{
    fecharDia(hoje);
    const Erro e = erroDe([&] { caixa.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), diaFechado);
    EXPECT_EQ(caixas(), 0);

    fecharDia(ontem);
    caixa.Incluir();
    EXPECT_EQ(caixas(), 1);
    EXPECT_NE(caixa.ObVO().Cd_Caixa, 0);

    fecharDia(hoje.addDays(1));
    BOCaixa lido;
    lido.setObBOSistema(&sistema);
    lido.ObVO().Cd_PessoaUsuaria = 1;
    lido.ObVO().setCd_Funcionario(7);
    lido.ObVO().No_Sequencial = 1;
    lido.ObVO().Dt_Abertura = hoje;
    lido.Consultar();
    EXPECT_EQ(lido.ObVO().Cd_Caixa, caixa.ObVO().Cd_Caixa);
    EXPECT_EQ(lido.ObVO().Hr_Abertura, QStringLiteral("09:15:00"));
    EXPECT_EQ(erroDe([&] { lido.Alterar(); }).descricao(), diaFechado);
}

// A new shift with neither cashier, sequence nor code names nothing: the
// three lines come in one message and nothing is written.
TEST_F(BOCaixaTest, ChaveIncompletaListaAsTresFalhas)
{
    caixa.ObVO().setCd_Funcionario(0);
    caixa.ObVO().No_Sequencial = 0;
    const Erro e = erroDe([&] { caixa.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Erros:\r01) É obrigatório informar o código do funcionário,\r"
                             "02) É obrigatório informar o sequêncial do caixa,\r"
                             "03) É obrigatório informar codigo do caixa quando as opções funcionário e sequencial "
                             "são omitidas."));
    EXPECT_EQ(caixas(), 0);
}

// Only a shift that is no longer open needs its cash group.
TEST_F(BOCaixaTest, CaixaFechadoExigeGrupo)
{
    caixa.ObVO().Cd_Situacao = Cd_SituacaoFechado;
    EXPECT_EQ(erroDe([&] { caixa.Incluir(); }).descricao(),
              QStringLiteral("Erro:\r01) É obrigatório informar o grupo do caixa."));
    caixa.ObVO().Cd_TipoCaixa = 1;
    caixa.Incluir();
    EXPECT_EQ(caixas(), 1);
}

}  // namespace
