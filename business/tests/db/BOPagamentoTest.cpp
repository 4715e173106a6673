/*
 * Runs BOPagamento against a test database and checks its validation, numbering, lazy reading of
 * payment means and deletion. A fixture seeds one small cash book and one payment paid from it,
 * and the tests change rows with plain SQL behind the object's back, then look at what the object
 * returns or leaves in the tables. Deletion is judged by three things together: row counts, the
 * cash book's running balances and the list of events raised. The last test repeats a deletion in
 * a second process that is killed halfway, to show that the work is kept or lost as a whole.
 */
#include "FinancasDeTeste.h"

#include "BOLanCaixaGeral.h"
#include "BOPagamento.h"
#include "BOPagamentoPorCaixa.h"
#include "BOPagamentoPorLanCcBancaria.h"
#include "BOPagamentoPorLanCcPessoa.h"
#include "PassoMorto.h"

namespace {

using teste::erroDe;

const QString semEmpresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
const QString semCodigo = QStringLiteral(") É obrigatório informar o código do pagamento");
const QString semDestino = QStringLiteral(") Não foi informado se esse pagamento é referente a uma conta ou despesa");
const QString semData = QStringLiteral(") É obrigatório informar a data do pagamento");
const QString semValor = QStringLiteral(") É obrigatório informar o valor do pagamento");
const QString semPrincipal = QStringLiteral(") É obrigatório informar o valor principal");

// Company 1's cash book: entry 1 of 100.00 today, entry 2 of -30.00
// tomorrow, entry 3 of 50.00 the day after (balances 100.00, 70.00,
// 120.00); payment 5 of -30.00 made by entry 2, held by `pagamento`.
class BOPagamentoTest : public FinancasDeTeste {
protected:
    // The order matters: the link row written by porCaixa names both payment 5 and entry 2, so
    // those rows go in first. The object gets its system before the tests use it, and its key is
    // set last to point at payment 5.
    void preparar() override
    {
        FinancasDeTeste::preparar();
        livroDeTresLancamentos();
        // The base class must be named here because the member `pagamento` hides the base method
        // of the same name; an unqualified call would try to call the object.
        FinancasDeTeste::pagamento(5, "-30");
        porCaixa(5, 1, 2);
        pagamento.setObBOSistema(&sistema);
        gravarEventos(pagamento, eventos);
        pagamento.ObVO().Cd_PessoaUsuaria = 1;
        pagamento.ObVO().Cd_Pagamento = 5;
    }
    // Writes the link row directly, without the business objects. `dias` counts from today and has
    // to give the day of the entry being linked: entry 2 is tomorrow's, so its link uses 1, and
    // entry 3 uses 2.
    void porCaixa(int32_t codigo, int dias, int32_t lancamento)
    {
        inserir("PagamentoPorCaixa",
                {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", QString::number(codigo)},
                 {"Dt_Lancamento", DialetoSql::date(hoje.addDays(dias))},
                 {"No_LancamentoCaixaGeral", QString::number(lancamento)}});
    }
    // Counts whole tables, not just the rows of one payment, so an unwanted deletion elsewhere
    // shows too. Untouched, the fixture gives 1, 1 and 3.
    QString restantes()
    {
        return QStringLiteral("Pagamento:%1 PagamentoPorCaixa:%2 LanCaixaGeral:%3")
            .arg(contar(QStringLiteral("Pagamento")))
            .arg(contar(QStringLiteral("PagamentoPorCaixa")))
            .arg(contar(QStringLiteral("LanCaixaGeral")));
    }

    BOPagamento pagamento;
    QStringList eventos;
};

// The payment's own fields, the key only on update; nothing on query and delete.
TEST_F(BOPagamentoTest, RegrasPorTipoDeEdicao)
{
    struct Caso {
        const char* nome;
        bool preenchido;
        Tp_EdicaoEnum edicao;
        QStringList itens;
    };
    const QStringList campos{semDestino, semData, semValor, semPrincipal};
    // Omitido expects the same six messages as Alteracao. The last case fills the four fields but
    // not the key, so the two key messages remain alone.
    const Caso casos[] = {
        {"vazio, inclusao", false, teste::Inclusao, campos},
        {"vazio, alteracao", false, teste::Alteracao, QStringList{semEmpresa, semCodigo} + campos},
        {"vazio, omitido", false, teste::Omitido, QStringList{semEmpresa, semCodigo} + campos},
        {"vazio, consulta", false, teste::Consulta, {}},
        {"vazio, exclusao", false, teste::Exclusao, {}},
        {"negativos, inclusao", true, teste::Inclusao, {}},
        {"negativos sem chave, alteracao", true, teste::Alteracao, {semEmpresa, semCodigo}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new object for each case keeps the values filled in by one case from reaching the
        // next.
        BOPagamento bo;
        bo.setObBOSistema(&sistema);
        if (c.preenchido) {
            // A negative amount counts as informed, even one cent below zero: the check must not
            // treat -0.01 as missing.
            bo.ObVO().Vl_Pagamento = Currency::deInteiro(-60);
            bo.ObVO().Vl_Principal = Currency::deTextoSql(QStringLiteral("-0.01"));
            bo.ObVO().No_PagamentoDe = PagamentoDeDespesa;
            bo.ObVO().Dt_Pagamento = hoje;
        }
        teste::esperarValidacao(bo, "BOPagamento", c.edicao, c.itens);
    }
}

// The number comes from the general sequencer; a number already taken is
// passed over and the next one stored.
TEST_F(BOPagamentoTest, IncluirNumeraPeloSequenciadorEPassaUmNumeroTomado)
{
    // The counter row is replaced so that numbering starts at 5 whatever was there before. Number
    // 5 belongs to the fixture's payment, so Incluir moves on to 6 and leaves the counter at 7,
    // the next number to give out.
    executar(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_Pagamento'"));
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_Pagamento', 5)"));
    BOPagamento novo;
    novo.setObBOSistema(&sistema);
    // A reference to the object's own record, so the number assigned by Incluir can be read from
    // it afterwards. The company is not set here, yet the row must be found under company 1.
    VOPagamento& vo = novo.ObVO();
    vo.Vl_Pagamento = vo.Vl_Principal = Currency::deInteiro(-60);
    vo.No_PagamentoDe = PagamentoDeConta;
    vo.No_PagamentoPor = PagamentoPorCaixa;
    vo.Dt_Pagamento = hoje;
    novo.Incluir();
    EXPECT_EQ(vo.Cd_Pagamento, 6);
    EXPECT_EQ(dinheiro(QStringLiteral("SELECT Vl_Pagamento AS v FROM Pagamento WHERE Cd_PessoaUsuaria = 1 AND "
                                      "Cd_Pagamento = 6")),
              Currency::deInteiro(-60));
    EXPECT_EQ(contador(QStringLiteral("Cd_Pagamento")).paraLong(), 7);
}

// A means is read once while its record is this payment's, and read at every
// get while the payment has no row of it.
TEST_F(BOPagamentoTest, MeioLidoUmaVezQuandoExiste)
{
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().No_LancamentoCaixaGeral, 2);
    // Changes the row without the object knowing. Still getting 2 afterwards shows that the second
    // get did not go to the database.
    executar(QStringLiteral("UPDATE PagamentoPorCaixa SET No_LancamentoCaixaGeral = 3"));
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().No_LancamentoCaixaGeral, 2) << "read again";
    EXPECT_EQ(&pagamento.ObBOPagamentoPorCaixa(), &pagamento.ObBOPagamentoPorCaixa());

    FinancasDeTeste::pagamento(6, "-10");
    // With the key moved to 6, the record held for payment 5 no longer matches and must be
    // dropped. Payment 6 has no link yet, so a blank record with key 0 comes back instead of the
    // old one.
    pagamento.ObVO().Cd_Pagamento = 6;
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().Cd_Pagamento, 0);
    // The blank result must not be remembered as an answer: once the link exists, the next get has
    // to find it.
    porCaixa(6, 2, 3);
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().No_LancamentoCaixaGeral, 3) << "not read again";
}

// The means are looked up in the user company, whatever company the payment names.
TEST_F(BOPagamentoTest, MeioLidoNaEmpresaUsuaria)
{
    // Loads company 1's link first, so the later gets must also notice that the held record
    // belongs to another company.
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().No_LancamentoCaixaGeral, 2);
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (2, 'FILIAL')"));
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    // Company 2 gets a payment with the same number 5 but linked to entry 9, so the entry number
    // tells which company was read. The link goes in last, after the payment and entry it names.
    inserir("Pagamento", {{"Cd_PessoaUsuaria", "2"}, {"Cd_Pagamento", "5"}, {"Vl_Principal", "-1"},
                          {"Vl_MoraOuMulta", "0"}, {"Vl_Pagamento", "-1"}, {"Dt_Pagamento", DialetoSql::date(hoje)},
                          {"No_PagamentoPor", "3"}, {"No_PagamentoDe", "1"}});
    inserir("LanCaixaGeral", {{"Cd_PessoaUsuaria", "2"}, {"No_LancamentoCaixaGeral", "9"},
                              {"Dt_Lancamento", DialetoSql::date(hoje)}, {"Ds_Historico", "'FILIAL'"},
                              {"Vl_Lancamento", "-1"}, {"Vl_Saldo", "-1"}});
    inserir("PagamentoPorCaixa", {{"Cd_PessoaUsuaria", "2"}, {"Cd_Pagamento", "5"},
                                  {"Dt_Lancamento", DialetoSql::date(hoje)}, {"No_LancamentoCaixaGeral", "9"}});
    // Only the system's company changes; the payment's own record still says 1.
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(2);
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().Cd_PessoaUsuaria, 2);
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().No_LancamentoCaixaGeral, 9);
}

// Each means is looked up by the payment alone: the one with a row comes back filled.
TEST_F(BOPagamentoTest, SoOMeioComLinhaVoltaPreenchido)
{
    FinancasDeTeste::pagamento(7, "-40");
    contaBancaria();
    tipoLancamentoBancario(3, "'DEBITO'", true, true);
    inserir("LanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"No_LanCcBancaria", "71"}, {"Cd_Banco", "341"},
                              {"Cd_Agencia", "10"}, {"Cd_Conta", "500"}, {"Cd_TipoLanCCBancaria", "3"},
                              {"Ic_Conciliado", "0"}, {"Dt_LanPrevisto", DialetoSql::date(hoje)},
                              {"Vl_Lancamento", "-40"}, {"Vl_Saldo", "-40"}});
    inserir("PagamentoPorLanCcBancaria",
            {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "7"}, {"No_LanCcBancaria", "71"}});
    // The fixture's cash link for payment 5 is still in the table, so the cash lookup for 7 must
    // come back blank and not pick up that row.
    pagamento.ObVO().Cd_Pagamento = 7;
    EXPECT_EQ(pagamento.ObBOPagamentoPorLanCcBancaria().ObVO().No_LanCcBancaria, 71);
    EXPECT_EQ(pagamento.ObBOPagamentoPorLanCcPessoa().ObVO().Cd_Pagamento, 0);
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().Cd_Pagamento, 0);
    EXPECT_EQ(pagamento.ObBOPagamentoPorCaixa().ObVO().No_LancamentoCaixaGeral, 0);
}

// Without the flag only the payment row goes, and the database refuses it
// while its cash link names it; with the flag the link, the entry with the
// book recomputed, then the payment, and one event.
TEST_F(BOPagamentoTest, ExcluirComESemRelacionamento)
{
    // Payment 6 has no link, so the deletion without the flag succeeds and the counts return to
    // the fixture's.
    FinancasDeTeste::pagamento(6, "-10");
    pagamento.ObVO().Cd_Pagamento = 6;
    pagamento.Excluir(false);
    EXPECT_EQ(restantes(), QStringLiteral("Pagamento:1 PagamentoPorCaixa:1 LanCaixaGeral:3"));

    pagamento.ObVO().Cd_Pagamento = 5;
    EXPECT_EQ(erroDe([&] { pagamento.Excluir(false); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(restantes(), QStringLiteral("Pagamento:1 PagamentoPorCaixa:1 LanCaixaGeral:3"));

    pagamento.Excluir(true);
    EXPECT_EQ(restantes(), QStringLiteral("Pagamento:0 PagamentoPorCaixa:0 LanCaixaGeral:2"));
    // Each item reads number:value/balance. With the -30.00 of entry 2 gone, entry 3 goes from
    // 120.00 to 100.00 + 50.00 = 150.00.
    EXPECT_EQ(livroDoCaixa(), QStringLiteral("1:100.00/100.00 3:50.00/150.00"));
    // One event is for payment 6 and one for payment 5; the refused attempt in between adds none,
    // nor does removing the entry.
    EXPECT_EQ(eventos, (QStringList{"RegistroExcluido", "RegistroExcluido"}));
}

// A payment with no cash link loses its row only.
TEST_F(BOPagamentoTest, ExcluirSemMeioPorCaixaSoOPagamento)
{
    FinancasDeTeste::pagamento(6, "-10");
    pagamento.ObVO().Cd_Pagamento = 6;
    // The flag is set although there is nothing linked to remove, which must not be an error.
    pagamento.Excluir(true);
    EXPECT_EQ(restantes(), QStringLiteral("Pagamento:1 PagamentoPorCaixa:1 LanCaixaGeral:3"));
    EXPECT_EQ(livroDoCaixa(), QStringLiteral("1:100.00/100.00 2:-30.00/70.00 3:50.00/120.00"));
}

// An entry the system made refuses its removal: the link deleted before it
// comes back, and no event is raised.
TEST_F(BOPagamentoTest, LancamentoDoSistemaRecusaTudo)
{
    lancamentoDeCaixa(57, 1, "-20", "0", true);
    FinancasDeTeste::pagamento(8, "-20");
    porCaixa(8, 1, 57);
    pagamento.ObVO().Cd_Pagamento = 8;
    // The book is captured as it stands after entry 57 was put in by hand, and compared whole
    // after the refusal.
    const QString antes = livroDoCaixa();
    const Erro e = erroDe([&] { pagamento.Excluir(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Lançamento:57 foi gerado pelo sistema, não é permitido edição pelo usuário"));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BOPagamento.Excluir"))) << e.fonte().toStdString();
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorCaixa"), QStringLiteral("Cd_Pagamento = 8")), 1);
    EXPECT_EQ(contar(QStringLiteral("LanCaixaGeral"), QStringLiteral("No_LancamentoCaixaGeral = 57")), 1);
    EXPECT_EQ(contar(QStringLiteral("Pagamento"), QStringLiteral("Cd_Pagamento = 8")), 1);
    EXPECT_EQ(livroDoCaixa(), antes);
    EXPECT_TRUE(eventos.isEmpty());
}

// Killed after the link's delete and before the entry's: nothing is gone.
TEST_F(BOPagamentoTest, MortoEntreOMeioEOLancamentoNaoTiraNada)
{
    const QString passo = QStringLiteral("excluirPagamento");
    // This body runs in two processes. The one started for the step enters this branch, opens its
    // own connection and deletes payment 5; reaching FAIL means Excluir returned without being
    // killed.
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        BOPagamento bo;
        bo.setObBOSistema(&outro);
        bo.ObVO().Cd_PessoaUsuaria = 1;
        bo.ObVO().Cd_Pagamento = 5;
        bo.Excluir(true);
        FAIL() << "the step went past its point";
    }
    // The other process receives this test's database through its environment, so both work on the
    // same rows.
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "BOPagamento.Excluir", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    // Checked before the tables, because rows left intact prove nothing if the other process
    // stopped for another reason before reaching the point.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(restantes(), QStringLiteral("Pagamento:1 PagamentoPorCaixa:1 LanCaixaGeral:3"));
    EXPECT_EQ(livroDoCaixa(), QStringLiteral("1:100.00/100.00 2:-30.00/70.00 3:50.00/120.00"));
}

}  // namespace
