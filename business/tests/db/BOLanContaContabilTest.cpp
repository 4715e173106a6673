/*
 * Checks ledger-account entries and their monthly consolidated rows against the database. Entries
 * are followed from the record to the stored row: the amount is rounded to cents, the number is
 * assigned, and the keys demanded depend on the edit type. For the consolidated rows, months are
 * stored by SQL first, and an insert or update must then fill twelve columns with the results of
 * the preceding months. The fixture keeps one business object of each kind tied to the system
 * record, and the tests reuse it, so fields are reset before most steps.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOLanContaContabil.h"
#include "BOLanContaContabilConsolidado.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"

#include <vector>

namespace {

using teste::erroDe;
using teste::esperarValidacao;

// The texts start at the bracket because the number before it depends on the failure's place in
// the list: the date comes third on an insert and fourth on an update.
const QString pessoa = QStringLiteral(") É obrigatório informar codigo da pessoa usuária");
const QString numero = QStringLiteral(") É obrigatório informar o número do lançamento");
const QString conta = QStringLiteral(") É obrigatório informar o código da conta contábil");
const QString data = QStringLiteral(") É obrigatório informar a data do lançamento");

class BOLanContaContabilTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // Account 311 is there to hold a month that must not leak into account 310's figures.
        for (int32_t codigo : {310, 311})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (1, %1)")
                         .arg(codigo));
        lancamento.setObBOSistema(&sistema);
        consolidado.setObBOSistema(&sistema);
    }

    // Hands back the object's own record, so a test can change a field after the defaults are in,
    // as with the number 77 below.
    VOLanContaContabil& preencher(const char* valor)
    {
        VOLanContaContabil& vo = lancamento.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_ContaContabil = 310;
        vo.Dt_Lancamento = Data::civil(QDate(2027, 4, 15));
        vo.Vl_Lancamento = Currency::deTextoSql(QLatin1String(valor));
        return vo;
    }

    QString guardado(int32_t numeroDoLancamento)
    {
        return ler(QStringLiteral("SELECT Vl_Lancamento AS v FROM LanContaContabil WHERE No_Lancamento = %1")
                       .arg(numeroDoLancamento))
            .paraCurrency()
            .paraTextoSql();
    }

    // A stored month of account 310.
    void mes(int ano, int numeroDoMes, const char* resultado)
    {
        executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano, "
                                "No_Mes, Vl_Resultado) VALUES (1, 310, %1, %2, %3)")
                     .arg(ano)
                     .arg(numeroDoMes)
                     .arg(QLatin1String(resultado)));
    }

    BOLanContaContabil lancamento;
    BOLanContaContabilConsolidado consolidado;
};

// Stored to the cent, half to the even cent, numbered by the sequencer over
// any number the caller put there; zero and negative amounts pass.
TEST_F(BOLanContaContabilTest, IncluirGuardaOValorEmCentavos)
{
    // 10.125 sits halfway and goes to the even 10.12, 10.135 to the even 10.14; 10.1251 is past
    // the half and goes up to 10.13. -0.005 ends as plain 0, with no sign in the text read back.
    const struct {
        const char* valor;
        const char* esperado;
    } casos[] = {{"10.125", "10.12"}, {"10.135", "10.14"}, {"10.1251", "10.13"},
                 {"-10.125", "-10.12"}, {"0", "0"},       {"-0.005", "0"}};
    int32_t anterior = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        preencher(c.valor).No_Lancamento = 77;
        lancamento.Incluir();
        const int32_t novo = lancamento.ObVO().No_Lancamento;
        EXPECT_GT(novo, anterior);
        EXPECT_NE(novo, 77);
        anterior = novo;
        EXPECT_EQ(lancamento.ObVO().Vl_Lancamento, Currency::deTextoSql(QLatin1String(c.esperado)));
        EXPECT_EQ(guardado(novo), QLatin1String(c.esperado));
    }
}

// Every edit type brings the amount to cents before its rules, even when
// they then fail.
TEST_F(BOLanContaContabilTest, ValidarArredondaERegrasPorTipo)
{
    // An insert does not ask for the number, since the sequencer gives it. A query and a delete
    // ask for company and number; the account a read needs is not among the rules, as the next
    // test shows.
    const struct {
        Tp_EdicaoEnum tipo;
        QStringList itens;
    } casos[] = {
        {teste::Inclusao, {pessoa, conta, data}},
        {teste::Alteracao, {pessoa, numero, conta, data}},
        {teste::Omitido, {pessoa, numero, conta, data}},
        {teste::Consulta, {pessoa, numero}},
        {teste::Exclusao, {pessoa, numero}},
    };
    for (const auto& c : casos) {
        // Each pass rounds the record's amount, so 10.135 has to be put back before the next type
        // can show the rounding again.
        lancamento.ObVO().Default();
        lancamento.ObVO().Vl_Lancamento = Currency::deTextoSql(QStringLiteral("10.135"));
        esperarValidacao(lancamento, "BOLanContaContabil", c.tipo, c.itens);
        EXPECT_EQ(lancamento.ObVO().Vl_Lancamento, Currency::deTextoSql(QStringLiteral("10.14")));
    }
    preencher("0").No_Lancamento = 5;
    // With the keys present, a zero amount and an empty history raise no failure.
    lancamento.ObVO().Nm_Historico.clear();
    esperarValidacao(lancamento, "BOLanContaContabil", teste::Alteracao, {});
}

// Company and number delete an entry; a read also needs its account.
TEST_F(BOLanContaContabilTest, ExcluirPelaEmpresaENumeroConsultarPelaConta)
{
    preencher("5");
    lancamento.Incluir();
    const int32_t n = lancamento.ObVO().No_Lancamento;

    BOLanContaContabil outro;
    outro.setObBOSistema(&sistema);
    outro.ObVO().Cd_PessoaUsuaria = 1;
    outro.ObVO().No_Lancamento = n;
    outro.ObVO().Vl_Lancamento = Currency::deTextoSql(QStringLiteral("0.125"));
    // The missing account gives record not found, not a validation failure: the rules let it pass
    // and the search finds no row. The amount in the record was already rounded by then, 0.125 to
    // 0.12.
    EXPECT_EQ(teste::numeroDoErro([&] { outro.Consultar(); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(outro.ObVO().Vl_Lancamento, Currency::deTextoSql(QStringLiteral("0.12")));
    outro.ObVO().Cd_ContaContabil = 310;
    EXPECT_EQ(outro.Consultar().Vl_Lancamento, Currency::deInteiro(5));

    // An entry not stored yet is not inserted by Salvar.
    preencher("1");
    // preencher set the number back to 0, and Salvar answers with the rules of an update, which
    // ask for it.
    const Erro e = erroDe([&] { lancamento.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({numero}));

    outro.ObVO().Cd_ContaContabil = 0;
    outro.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM LanContaContabil")).paraLong(), 0);
}

TEST_F(BOLanContaContabilTest, ConsolidadoValidaAsQuatroChaves)
{
    esperarValidacao(consolidado, "BOLanContaContabilConsolidado", teste::Consulta,
                     {pessoa, conta, QStringLiteral(") É obrigatório informar o ano do lançamento"),
                      QStringLiteral(") É obrigatório informar o mês do lançamento")});
    VOLanContaContabilConsolidado& vo = consolidado.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaContabil = 310;
    // Presence is what these rules look at: -1 and 13 are not 0, so they pass as year and month.
    vo.No_Ano = -1;
    vo.No_Mes = 13;
    esperarValidacao(consolidado, "BOLanContaContabilConsolidado", teste::Inclusao, {});
}

// The twelve months before, whatever the caller put there: January reads
// December before and January a year before; a missing month is 0; the
// record's own month and other accounts feed nothing.
TEST_F(BOLanContaContabilTest, DozeMesesAnterioresAoIncluirEAlterar)
{
    // For January 2009, column 01 is December 2008 (12), column 11 February 2008 (2) and column 12
    // January 2008 (101). December 2007 is thirteen months back and its 99 must not appear;
    // account 311's 50 would fall in column 02 if accounts were mixed.
    mes(2009, 1, "1");
    mes(2008, 12, "12");
    mes(2008, 2, "2");
    mes(2008, 1, "101");
    mes(2007, 12, "99");
    executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano, "
                            "No_Mes, Vl_Resultado) VALUES (1, 311, 2008, 11, 50)"));
    VOLanContaContabilConsolidado& vo = consolidado.ObVO();
    const auto preencherMes = [&] {
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_ContaContabil = 310;
        vo.No_Ano = 2009;
        vo.No_Mes = 1;
        vo.Vl_Resultado = Currency::deInteiro(7);
        // 555 is a value no stored month holds, so a column left unwritten shows at once.
        for (int i = 1; i <= 12; ++i)
            vo.definir(QStringLiteral("Vl_Resultado%1").arg(i, 2, 10, QLatin1Char('0')), Currency::deInteiro(555));
    };
    const std::vector<int> esperados{12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 101};
    const auto conferir = [&] {
        for (int i = 1; i <= 12; ++i) {
            const QString coluna = QStringLiteral("Vl_Resultado%1").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(vo.obter(coluna).paraCurrency(), Currency::deInteiro(esperados[size_t(i - 1)])) << i;
            EXPECT_EQ(ler(QStringLiteral("SELECT %1 AS v FROM LanContaContabilConsolidado WHERE Cd_ContaContabil = 310 "
                                         "AND No_Ano = 2009 AND No_Mes = 1")
                              .arg(coluna))
                          .paraCurrency(),
                      Currency::deInteiro(esperados[size_t(i - 1)]))
                << i;
        }
    };
    // Takes out the January 2009 row stored above, so the insert does not meet a row with its own
    // key.
    executar(QStringLiteral("DELETE FROM LanContaContabilConsolidado WHERE No_Ano = 2009"));
    preencherMes();
    consolidado.Incluir();
    conferir();
    preencherMes();
    consolidado.Alterar();
    conferir();
    preencherMes();
    // The row exists by now, so Salvar reports an update.
    EXPECT_EQ(consolidado.Salvar(), Tp_EdicaoAlteracao);
    conferir();
}

// A month 13 passes the rules and reads months 12 down to 1 of its year.
TEST_F(BOLanContaContabilTest, MesTrezeLeOAnoInteiro)
{
    // Month m holds the value m, so column i must read 13 - i: 12 in column 01 down to 1 in column
    // 12. The 99 of December 2008 would appear if the window reached one month further back.
    for (int m = 1; m <= 12; ++m)
        mes(2009, m, QByteArray::number(m).constData());
    mes(2008, 12, "99");
    VOLanContaContabilConsolidado& vo = consolidado.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaContabil = 310;
    vo.No_Ano = 2009;
    vo.No_Mes = 13;
    consolidado.Incluir();
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(vo.obter(QStringLiteral("Vl_Resultado%1").arg(i, 2, 10, QLatin1Char('0'))).paraCurrency(),
                  Currency::deInteiro(13 - i))
            << i;
}

// The month goes for the system record's company, whatever company the
// record names; a year or month of 0 deletes nothing.
TEST_F(BOLanContaContabilTest, ExcluirTodosMesAnoDaEmpresaDoSistema)
{
    mes(2009, 3, "1");
    mes(2009, 4, "1");
    // Both rows belong to company 1; naming company 2 in the record would leave them alone if its
    // company were used.
    consolidado.ObVO().Cd_PessoaUsuaria = 2;
    int excluidos = 0;
    QObject::connect(&consolidado, &EventosDeRegistro::RegistroExcluido, [&] { ++excluidos; });
    consolidado.ExcluirTodosMesAno(2009, 3);
    EXPECT_EQ(excluidos, 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM LanContaContabilConsolidado")).paraLong(), 1);
    const Erro e = erroDe([&] { consolidado.ExcluirTodosMesAno(2009, 0); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOLanContaContabilConsolidado.ExcluirTodosMesAno")));
    EXPECT_EQ(excluidos, 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM LanContaContabilConsolidado")).paraLong(), 1);
}

}  // namespace
