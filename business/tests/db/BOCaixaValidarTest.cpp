/*
 * Checks the rules a shift passes before it is inserted, altered or deleted, and what Alterar,
 * Incluir and Salvar leave behind. A table of cases drives Validar: each case changes the tables
 * or the record in memory, names an edit type, and gives the exact message expected or none. The
 * remaining tests go through the storing methods and look at recomputed totals, the cached
 * cashier, the order of events and the row counts. The fixture supplies the stored shift 4 and the
 * helpers that add rows to it.
 */
#include "TurnoDeTeste.h"

#include "BOFuncionario.h"
#include "ErroLancado.h"

#include <functional>

namespace {

using teste::erroDe;

// Stands without the "Erro:" heading and the numbering that the other refusals carry.
const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

class BOCaixaValidarTest : public TurnoDeTeste {};

// One row of the rule table. The name is printed through SCOPED_TRACE when an expectation of that
// case fails.
struct Caso {
    const char* nome;
    // Gets the fixture to add rows and the record to change fields. It runs after the tables are
    // emptied and the shift is read.
    std::function<void(BOCaixaValidarTest&, VOCaixa&)> preparar;
    Tp_EdicaoEnum tipo;
    bool ignorarPendentes;
    QString esperado;  // empty: passes
};

// The stored shift 4 judged for each edit type against the rows each case adds.
TEST_F(BOCaixaValidarTest, RegrasDoTurno)
{
    // The tolerance ends between 0.10, which passes, and 0.11, which is refused with the amount in
    // the message.
    const QString pendente011 = QStringLiteral(
        "Erro:\r01) Não é permitido fechar um caixa que tenha abastecimentos pendentes, valor pendente: 0,11.");
    const QString emAberto1234 = QStringLiteral(
        "Erro:\r01) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, cupom: 001.234, ECF: 1.");
    const std::vector<Caso> casos{
        {"dia fechado na alteração", [](auto& t, auto&) { t.fecharDia(t.hoje); }, Tp_EdicaoAlteracao, false,
         diaFechado},
        {"dia fechado na consulta", [](auto& t, auto&) { t.fecharDia(t.hoje); }, Tp_EdicaoConsulta, false, {}},
        {"pendente de 0,10", [](auto& t, auto&) { t.abastecimentoPendente(1, "0.10"); }, Tp_EdicaoAlteracao, false,
         {}},
        {"pendente de 0,11", [](auto& t, auto&) { t.abastecimentoPendente(1, "0.11"); }, Tp_EdicaoAlteracao, false,
         pendente011},
        {"pendente de 0,11 na inclusão", [](auto& t, auto&) { t.abastecimentoPendente(1, "0.11"); },
         Tp_EdicaoInclusao, false, pendente011},
        {"pendente ignorado", [](auto& t, auto&) { t.abastecimentoPendente(1, "500"); }, Tp_EdicaoAlteracao, true,
         {}},
        {"exclusão com pendências",
         [](auto& t, auto&) {
             // Both rows would refuse an update; a deletion looks at neither.
             t.abastecimentoPendente(1, "500");
             t.cupom(1234, "1234.50");
         },
         Tp_EdicaoExclusao, false, {}},
        {"cupom sem recebimento", [](auto& t, auto&) { t.cupom(1234, "1234.50"); }, Tp_EdicaoAlteracao, true,
         QStringLiteral("Erro:\r01) Encontrado divergência nos recebimentos do cupom:001.234 emitido em:05/03/2008 no "
                        "ECF:1. Valor total do cupom:1.234,50 não foi lançado nenhum recebimento.\r.")},
        {"cupom pago a menor",
         [](auto& t, auto&) {
             // One receipt of 30 against a coupon of 50: the message quotes both sums, unlike the
             // one for a coupon without receipts.
             t.cupom(7, "50");
             t.recebimento(1, "30", 7);
         },
         Tp_EdicaoAlteracao, true,
         QStringLiteral("Erro:\r01) Encontrado divergência nos recebimentos do cupom:000.007 emitido em:05/03/2008 no "
                        "ECF:1. Valor total do cupom:50,00 valor encontrado através da soma dos recebimentos:30,00.\r.")},
        {"fechado sem grupo",
         [](auto&, VOCaixa& vo) {
             // The missing group matters because the shift is closed; the next case leaves it open
             // and passes.
             vo.Cd_Situacao = Cd_SituacaoFechado;
             vo.Cd_TipoCaixa = 0;
         },
         Tp_EdicaoAlteracao, false, QStringLiteral("Erro:\r01) É obrigatório informar o grupo do caixa.")},
        {"aberto sem grupo", [](auto&, VOCaixa& vo) { vo.Cd_TipoCaixa = 0; }, Tp_EdicaoAlteracao, false, {}},
        {"fechado com cupom a crédito em aberto",
         [](auto& t, VOCaixa& vo) {
             vo.Cd_Situacao = Cd_SituacaoFechado;
             t.cupomEmAberto(1234, "11");
         },
         Tp_EdicaoAlteracao, false, emAberto1234},
        {"conferido com dois cupons em aberto",
         [](auto& t, VOCaixa& vo) {
             // This situation is held to the same rule as a closed shift. Two open coupons give
             // two numbered lines under "Erros:", coupon 1234 before coupon 8.
             vo.Cd_Situacao = Cd_SituacaoConferido;
             t.cupomEmAberto(1234, "11");
             t.cupomEmAberto(8, "12");
         },
         Tp_EdicaoAlteracao, false,
         QStringLiteral("Erros:\r01) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, cupom: "
                        "001.234, ECF: 1,\r02) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, "
                        "cupom: 000.008, ECF: 1.")},
        {"fechado com cupom em aberto na inclusão",
         [](auto& t, VOCaixa& vo) {
             vo.Cd_Situacao = Cd_SituacaoFechado;
             t.cupomEmAberto(1234, "11");
         },
         Tp_EdicaoInclusao, false, emAberto1234},
        {"aberto com cupom em aberto", [](auto& t, auto&) { t.cupomEmAberto(1234, "11"); }, Tp_EdicaoAlteracao,
         false, {}},
        {"fechado com cupom em aberto excluído",
         [](auto& t, VOCaixa& vo) {
             vo.Cd_Situacao = Cd_SituacaoFechado;
             // The last argument marks the coupon as deleted, which takes it out of the rule.
             t.cupomEmAberto(1234, "11", true);
         },
         Tp_EdicaoAlteracao, false, {}},
        {"fechado com cupom concluído",
         [](auto& t, VOCaixa& vo) {
             vo.Cd_Situacao = Cd_SituacaoFechado;
             t.cupomEmAberto(1234, "11");
             // Must follow cupomEmAberto, as it completes the coupons already there.
             t.concluirCupons();
         },
         Tp_EdicaoAlteracao, false, {}},
        {"fechado com cupom de outro turno em aberto",
         [](auto& t, VOCaixa& vo) {
             vo.Cd_Situacao = Cd_SituacaoFechado;
             // The coupon belongs to shift 99, so it does not hold back shift 4.
             t.cupomEmAberto(1234, "11", false, 99);
         },
         Tp_EdicaoAlteracao, false, {}},
        {"exclusão de fechado com cupom em aberto",
         [](auto& t, VOCaixa& vo) {
             vo.Cd_Situacao = Cd_SituacaoFechado;
             t.cupomEmAberto(1234, "11");
         },
         Tp_EdicaoExclusao, false, {}},
        {"funcionário desconhecido num turno guardado", [](auto&, VOCaixa& vo) { vo.setCd_Funcionario(99); },
         Tp_EdicaoAlteracao, false, {}},
        {"funcionário desconhecido num turno novo",
         [](auto&, VOCaixa& vo) {
             // With code 0 the record stands for a new shift. There the unknown cashier 99 is
             // refused, while the stored shift of the case before accepts him.
             vo.Cd_Caixa = 0;
             vo.No_Sequencial = 2;
             vo.setCd_Funcionario(99);
         },
         Tp_EdicaoInclusao, false, QStringLiteral("Erro:\r01) Funcionário inválido.")},
        {"turno novo sem funcionário, sequência nem código",
         [](auto&, VOCaixa& vo) {
             // Nothing identifies the shift, so three failures come together in one message.
             vo.Cd_Caixa = 0;
             vo.No_Sequencial = 0;
             vo.setCd_Funcionario(0);
         },
         Tp_EdicaoInclusao, false,
         QStringLiteral("Erros:\r01) É obrigatório informar o código do funcionário,\r"
                        "02) É obrigatório informar o sequêncial do caixa,\r"
                        "03) É obrigatório informar codigo do caixa quando as opções funcionário e sequencial são "
                        "omitidas.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The links go before the receipts and coupons they point to.
        executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
        executar(QStringLiteral("DELETE FROM Recebimento"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("DELETE FROM Abastecimento"));
        // Takes back the closing done by the first two cases; 20/02/2008 lies before the coupons'
        // day, 05/03/2008.
        fecharDia(Data::civil(QDate(2008, 2, 20)));
        // A new object for each case, so fields changed by one case do not reach the next.
        BOCaixa bo;
        bo.setObBOSistema(&sistema);
        // The read comes before preparar, or it would overwrite the fields the case has changed.
        lerTurno(bo);
        c.preparar(*this, bo.ObVO());
        // A refusal here would throw and end the whole test, so the cases after it would not run.
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(bo.Validar(c.tipo, c.ignorarPendentes));
            continue;
        }
        const Erro e = erroDe([&] { bo.Validar(c.tipo, c.ignorarPendentes); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), c.esperado);
    }
}

// The recomputation runs inside the validation: the record's totals are the
// tables', whatever the holder left in them.
TEST_F(BOCaixaValidarTest, AlteracaoGravaOsTotaisRecalculados)
{
    cupom(7, "50");
    recebimento(1, "50", 7);
    // Below the tolerance, so the update goes through and the pending total can still be checked.
    abastecimentoPendente(1, "0.05");
    // A false total: the stored value must be the 50 of the receipt, not this 999.
    caixa.ObVO().Vl_Recebimentos = Currency::deInteiro(999);
    caixa.Alterar(false, false);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Recebimentos AS v FROM Caixa WHERE Cd_Caixa = 4")).paraCurrency(),
              Currency::deInteiro(50));
    // The units are ten-thousandths: 500 of them are 0.05.
    EXPECT_EQ(caixa.ObVO().Vl_AbastecimentosPendentes, Currency::deUnidades(500));
}

// A shift not yet stored has no movement: rows of no shift (code 0) neither
// refuse it nor lose their receipts.
TEST_F(BOCaixaValidarTest, TurnoNovoNaoOlhaAsLinhasDoCodigoZero)
{
    // These rows carry shift code 0, the code a new shift has before it is stored. Taken for its
    // movement, the 25 pending would refuse the insert.
    abastecimentoPendente(1, "25", 0);
    recebimento(1, "10", 0, 0);
    cupom(9, "40", 0);
    BOCaixa novo;
    novo.setObBOSistema(&sistema);
    VOCaixa& vo = novo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.setCd_Funcionario(12);
    vo.No_Sequencial = 2;
    vo.Dt_Abertura = hoje;
    novo.Incluir();
    EXPECT_NE(vo.Cd_Caixa, 0);
    // The fixture's shift 4 and the new one.
    EXPECT_EQ(contar(QStringLiteral("Caixa")), 2);
    EXPECT_EQ(contar(QStringLiteral("Recebimento"), QStringLiteral("Cd_Caixa = 0")), 1);
}

// The cashier is read once for as long as the shift names the same one.
TEST_F(BOCaixaValidarTest, FuncionarioLidoUmaVezPorCaixa)
{
    EXPECT_EQ(caixa.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("ANA "));
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'OUTRA' WHERE Cd_Pessoa = 12"));
    // The name changed in the table but not in the object: the cashier's code is the same, so
    // there is no second read.
    EXPECT_EQ(caixa.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("ANA "));
    caixa.ObVO().setCd_Funcionario(99);
    // Code 99 has no employee, and the previous name must not linger.
    EXPECT_EQ(caixa.ObBOFuncionario().ObVO().Nm_Pessoa, QString());
    // Going back to 12 reads again, because the change to 99 dropped what was held; now the new
    // name shows.
    caixa.ObVO().setCd_Funcionario(12);
    EXPECT_EQ(caixa.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("OUTRA"));
}

// Salvar of a missing row inserts it: RegistroIncluido, then RegistroSalvo once.
TEST_F(BOCaixaValidarTest, SalvarSemLinhaInclui)
{
    BOCaixa novo;
    novo.setObBOSistema(&sistema);
    VOCaixa& vo = novo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.setCd_Funcionario(12);
    vo.No_Sequencial = 3;
    vo.Dt_Abertura = hoje;
    QStringList eventos;
    // All three events are recorded, so an unwanted RegistroAlterado from the failed update would
    // show in the list.
    QObject::connect(&novo, &BOCaixa::RegistroIncluido, [&] { eventos << QStringLiteral("incluido"); });
    QObject::connect(&novo, &BOCaixa::RegistroAlterado, [&] { eventos << QStringLiteral("alterado"); });
    QObject::connect(&novo, &BOCaixa::RegistroSalvo, [&] { eventos << QStringLiteral("salvo"); });
    novo.Salvar(false);
    EXPECT_EQ(eventos, (QStringList{"incluido", "salvo"}));
    EXPECT_EQ(contar(QStringLiteral("Caixa")), 2);
}

// Salvar's choice to ignore pending fuellings holds for its update only:
// when the row has vanished meanwhile, its insert is refused by the rule
// and nothing is stored.
TEST_F(BOCaixaValidarTest, SalvarIgnorandoPendentesSoNaAlteracao)
{
    abastecimentoPendente(1, "500");
    // The update passes with 500 pending and touches the existing row, so the count stays at one.
    caixa.Salvar(true);
    EXPECT_EQ(contar(QStringLiteral("Caixa")), 1);

    // The object still holds the shift, so the next Salvar finds no row to update and turns to the
    // insert.
    executar(QStringLiteral("DELETE FROM Caixa"));
    const Erro e = erroDe([&] { caixa.Salvar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) Não é permitido fechar um caixa que tenha abastecimentos "
                                            "pendentes, valor pendente: 500,00."));
    EXPECT_EQ(contar(QStringLiteral("Caixa")), 0);
}

}  // namespace
