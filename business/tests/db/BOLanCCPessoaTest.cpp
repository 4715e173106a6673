/*
 * Runs the rules for a person's current-account entries, and for payments made through that
 * account or through cash, against the fixture's database. An entry is filled in memory, saved by
 * its business object and then read back, counted or deleted, so both the record and the stored
 * row are checked. Moving the closed day with fecharDia between steps decides which writes are
 * refused. The payment tests first store an entry and then reach it through the means, which looks
 * it up from the keys in its own record.
 */
#include "TurnoDeTeste.h"

#include "BOLanCCPessoa.h"
#include "BOLanCaixaGeral.h"
#include "BOPagamentoPorCaixa.h"
#include "BOPagamentoPorLanCcPessoa.h"
#include "BOPessoa.h"
#include "ErroLancado.h"

namespace {

using teste::erroDe;

const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

// Person 12 (ANA) and her current account on the fixture's company.
class BOLanCCPessoaTest : public TurnoDeTeste {
protected:
    // Starts from Default, so a record reused within a test carries no number or balance over from
    // its previous insert.
    void preencher(BOLanCCPessoa& l, const QDateTime& dia, const char* valor)
    {
        l.setObBOSistema(&sistema);
        VOLanCcPessoa& vo = l.ObVO();
        vo.Default();
        vo.setCd_Pessoa(12);
        vo.Dt_Lancamento = dia;
        vo.Ds_Historico = QStringLiteral("ADIANTAMENTO");
        vo.Vl_Lancamento = Currency::deTextoSql(QLatin1String(valor));
    }
};

TEST_F(BOLanCCPessoaTest, DiaFechadoAteOUltimoFechamento)
{
    const QDateTime fechado = Data::civil(QDate(2008, 3, 1));
    fecharDia(fechado);
    BOLanCCPessoa l;
    preencher(l, fechado, "-25");
    EXPECT_EQ(erroDe([&] { l.Incluir(); }).descricao(), diaFechado);
    // The closing is a moment, not a whole day: midnight itself is refused and one second later is
    // accepted.
    preencher(l, fechado.addSecs(1), "-25");
    l.Incluir();
    EXPECT_EQ(contar(QStringLiteral("LanCcPessoa")), 1);
    executar(QStringLiteral("DELETE FROM LanCcPessoa"));

    const QDateTime diaSeguinte = fechado.addDays(1);
    preencher(l, diaSeguinte, "-25");
    l.Incluir();
    const int32_t numero = l.ObVO().No_LancamentoCcPessoa;
    fecharDia(diaSeguinte);
    BOLanCCPessoa lido;
    lido.setObBOSistema(&sistema);
    lido.ObVO().setCd_Pessoa(12);
    lido.ObVO().Dt_Lancamento = diaSeguinte;
    lido.ObVO().No_LancamentoCcPessoa = numero;
    // A closed day does not stop a query, so the entry is still read; the delete that follows is
    // refused.
    lido.Consultar();
    EXPECT_EQ(lido.ObVO().Vl_Lancamento, Currency::deInteiro(-25));
    EXPECT_EQ(erroDe([&] { lido.Excluir(); }).descricao(), diaFechado);

    // The closing moves back to 29/02/2008, so the entry of 02/03 is open again. The record
    // without a date is refused all the same: an unset date counts as closed.
    fecharDia(fechado.addDays(-1));
    BOLanCCPessoa semData;
    semData.setObBOSistema(&sistema);
    semData.ObVO().setCd_Pessoa(12);
    semData.ObVO().No_LancamentoCcPessoa = numero;
    EXPECT_EQ(erroDe([&] { semData.Excluir(); }).descricao(), diaFechado);
    lido.Excluir();
    EXPECT_EQ(contar(QStringLiteral("LanCcPessoa")), 0);
}

// The record keeps the caller's balance; the row holds the one written.
TEST_F(BOLanCCPessoaTest, SaldoDoRegistroEDaLinha)
{
    BOLanCCPessoa l;
    preencher(l, hoje, "40");
    l.Incluir();
    preencher(l, hoje, "-15");
    // 40 - 15 = 25 is what the second row must hold; 999 would show up on the read if the caller's
    // balance were stored.
    l.ObVO().Vl_Saldo = Currency::deInteiro(999);
    l.Incluir();
    EXPECT_EQ(l.ObVO().Vl_Saldo, Currency::deInteiro(999));
    l.Consultar();
    EXPECT_EQ(l.ObVO().Vl_Saldo, Currency::deInteiro(25));
    EXPECT_EQ(l.ObBOPessoa().ObVO().Nm_Pessoa, QStringLiteral("ANA "));
}

TEST_F(BOLanCCPessoaTest, Regras)
{
    BOLanCCPessoa l;
    l.setObBOSistema(&sistema);
    l.ObVO().Dt_Lancamento = hoje;
    EXPECT_EQ(erroDe([&] { l.Validar(Tp_EdicaoInclusao); }).descricao(),
              QStringLiteral("Erros:\r01) É obrigatório informar a pessoa,\r"
                             "02) É obrigatório informar o histórico do lançamento,\r"
                             "03) É obrigatório informar o valor do lançamento."));
    // The three fields are still missing here, yet the message is the closed day alone, so that
    // check runs before the others and ends the validation.
    l.ObVO().Dt_Lancamento = Data::zero();
    EXPECT_EQ(erroDe([&] { l.Validar(Tp_EdicaoInclusao); }).descricao(), diaFechado);
    EXPECT_EQ(erroDe([&] { l.Validar(Tp_EdicaoConsulta); }).descricao(),
              QStringLiteral("Erros:\r01) É obrigatório informar a pessoa,\r"
                             "02) É obrigatório informar o número do lançamento."));
}

// A person means needs its company and payment on every edit type; without
// the payment it lists the entry's missing key fields too.
TEST_F(BOLanCCPessoaTest, MeioPorContaCorrente)
{
    BOPagamentoPorLanCcPessoa meio;
    meio.setObBOSistema(&sistema);
    EXPECT_EQ(erroDe([&] { meio.Validar(Tp_EdicaoConsulta); }).descricao(),
              QStringLiteral("Erros:\r01) É obrigatório informar o código da pessoa usuária,\r"
                             "02) É obrigatório informar o código da pessoa,\r"
                             "03) É obrigatório informar a data de lançamento,\r"
                             "04) É obrigatório informar o número do lançamento na conta corrente pessoa,\r"
                             "05) É obrigatório informar o código do pagamento."));
    BOLanCCPessoa l;
    preencher(l, hoje, "40");
    l.Incluir();
    VOPagamentoPorLanCcPessoa& vo = meio.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Pagamento = 3;
    vo.Cd_Pessoa = 12;
    vo.Dt_Lancamento = hoje;
    vo.No_LancamentoCcPessoa = l.ObVO().No_LancamentoCcPessoa;
    // The payment row is put in by SQL with number 3, the one the means names in its record.
    inserir("Pagamento", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "3"}, {"Vl_Principal", "40"},
                          {"Vl_MoraOuMulta", "0"}, {"Vl_Pagamento", "40"}, {"Dt_Pagamento", DialetoSql::date(hoje)},
                          {"No_PagamentoPor", "3"}, {"No_PagamentoDe", "2"}});
    meio.Incluir();
    EXPECT_EQ(meio.ObBOLanCcPessoa().ObVO().Vl_Lancamento, Currency::deInteiro(40));
    // Changing the key alone makes the next access look the entry up again; the 40.00 read before
    // must not survive.
    vo.No_LancamentoCcPessoa = 0;
    EXPECT_EQ(meio.ObBOLanCcPessoa().ObVO().Vl_Lancamento, Currency()) << "an entry not found leaves it reset";
}

// The cash means reads its entry in the user company's book; a delete or
// query is never refused by its rules.
TEST_F(BOLanCCPessoaTest, MeioPorCaixa)
{
    BOLanCaixaGeral l;
    l.setObBOSistema(&sistema);
    l.ObVO().Cd_PessoaUsuaria = 1;
    l.ObVO().Dt_Lancamento = hoje;
    l.ObVO().Ds_Historico = QStringLiteral("PAGAMENTO");
    l.ObVO().Vl_Lancamento = Currency::deInteiro(-80);
    l.Incluir();
    BOPagamentoPorCaixa meio;
    meio.setObBOSistema(&sistema);
    EXPECT_TRUE(meio.Validar(Tp_EdicaoExclusao));
    EXPECT_EQ(erroDe([&] { meio.Validar(Tp_EdicaoInclusao); }).descricao(),
              QStringLiteral("Erros:\r01) É obrigatório informar o código da pessoa usuária,\r"
                             "02) É obrigatório informar o código de pagamento."));
    // The means gets no company of its own here, and the entry of company 1 is still found by date
    // and number.
    meio.ObVO().Dt_Lancamento = hoje;
    meio.ObVO().No_LancamentoCaixaGeral = l.ObVO().No_LancamentoCaixaGeral;
    EXPECT_EQ(meio.ObBOLanCaixaGeral().ObVO().Vl_Lancamento, Currency::deInteiro(-80));
    EXPECT_EQ(meio.ObBOLanCaixaGeral().ObVO().Ds_Historico, QStringLiteral("PAGAMENTO"));
}

}  // namespace
