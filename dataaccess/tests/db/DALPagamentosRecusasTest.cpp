/*
 * Runs payment DAL objects against a test database and checks that a write breaking a reference or
 * repeating a key fails with ErroNumero::ViolacaoIntegridade and leaves the counted rows as they
 * were. One parameterised test walks a table of inserts, each giving its factory, its fields and
 * the rows to count afterwards. Single tests on the same fixture cover accepted inserts, deletes
 * blocked by a link, and the form in which values are stored. In each test the object receives
 * sistema and its record is filled before Incluir or Excluir is called.
 */
#include "BancoDePagamentos.h"

#include "Currency.h"
#include "DALContaAPagarDeDespesa.h"
#include "DALContaAPagarDeNotaEntrada.h"
#include "DALItemDespesa.h"
#include "DALLanCaixaGeral.h"
#include "DALLanCcBancaria.h"
#include "DALPagamento.h"
#include "DALPagamentoDeConta.h"
#include "DALPagamentoDeDespesa.h"
#include "DALPagamentoPorCaixa.h"
#include "DALPagamentoPorLanCcBancaria.h"
#include "DALPagamentoPorLanCcPessoa.h"
#include "DALTributosDespesa.h"
#include "Data.h"

#include <memory>

namespace {

using teste::erroDe;

// Midnight of day d of March 2024, so dia(1) equals the '2024-03-01 00:00:00' that the fixture
// writes as text and a link by date can match it.
QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

// Each instance has the same signature whatever D is, so the table of cases can hold plain
// function pointers.
template <class D> std::unique_ptr<DALBase> criar() { return std::make_unique<D>(); }

// A cash-book entry 100, a bank entry 200 and a person entry 300, each on
// the 1st, that links may name.
class RecusasDosPagamentos : public BancoDePagamentos {
protected:
    void SetUp() override
    {
        BancoDePagamentos::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the inserts
        // below would still run.
        if (IsSkipped())
            return;
        lancamentoDeCaixa(100, "2024-03-01 00:00:00", "10", "10");
        lancamentoBancario(200, 500);
        lancamentoDePessoa(10, "2024-03-01 00:00:00", 300, "10", "10");
    }
};

// An insert naming a row that does not exist.
struct LigacaoAusente {
    const char* nome;
    // A factory and not an object: the table is static data, built before a fixture exists, and
    // each test needs an object of its own.
    std::unique_ptr<DALBase> (*dal)();
    // Goes to contar as it stands, so it may carry a WHERE. LanCcBancaria needs one: the fixture's
    // entry 200 is already there, and a bare count would not be 0.
    const char* tabela;
    // Fields left out keep the record's defaults; an empty list inserts the defaults alone.
    QList<QPair<const char*, Variant>> registro;
};

using P = QPair<const char*, Variant>;

// Some cases miss by a single value. Person entry 300 exists on the 1st but the link gives dia(2),
// so the date alone breaks it. The two bank entries take type 9 or account 700, where the accepted
// insert further down has 3 and 500.
const LigacaoAusente ligacoesAusentes[] = {
    {"ContaInexistente", criar<DALPagamentoDeConta>, "PagamentoDeConta",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 99), P("Cd_Pagamento", 5)}},
    {"PagamentoInexistente", criar<DALPagamentoDeConta>, "PagamentoDeConta",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 1), P("Cd_Pagamento", 99)}},
    {"DespesaInexistente", criar<DALPagamentoDeDespesa>, "PagamentoDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 99), P("Cd_Pagamento", 5)}},
    {"ContaDaDespesaInexistente", criar<DALContaAPagarDeDespesa>, "ContaAPagarDeDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 99), P("No_Despesa", 7)}},
    {"LancamentoBancarioInexistente", criar<DALPagamentoPorLanCcBancaria>, "PagamentoPorLanCcBancaria",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5), P("No_LanCcBancaria", 999)}},
    {"LancamentoDaPessoaInexistente", criar<DALPagamentoPorLanCcPessoa>, "PagamentoPorLanCcPessoa",
     {P("Cd_Pessoa", 10), P("Dt_Lancamento", dia(2)), P("No_LancamentoCcPessoa", 300), P("Cd_PessoaUsuaria", 1),
      P("Cd_Pagamento", 5)}},
    {"LancamentoDeCaixaInexistente", criar<DALPagamentoPorCaixa>, "PagamentoPorCaixa",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Pagamento", 5), P("Dt_Lancamento", dia(1)), P("No_LancamentoCaixaGeral", 999)}},
    {"PorCaixaNosPadroes", criar<DALPagamentoPorCaixa>, "PagamentoPorCaixa", {}},
    {"ContaDaNotaInexistente", criar<DALContaAPagarDeNotaEntrada>, "ContaAPagarDeNotaEntrada",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 99), P("Cd_Fornecedor", 50), P("Cd_TipoNF", 1),
      P("No_Nota", 900)}},
    {"TipoDeLancamentoBancarioInexistente", criar<DALLanCcBancaria>, "LanCcBancaria WHERE No_LanCcBancaria = 210",
     {P("Cd_PessoaUsuaria", 1), P("No_LanCcBancaria", 210), P("Cd_Banco", 341), P("Cd_Agencia", 10),
      P("Cd_Conta", 500), P("Cd_TipoLanCCBancaria", 9), P("Dt_LanPrevisto", dia(1))}},
    {"ContaBancariaInexistente", criar<DALLanCcBancaria>, "LanCcBancaria WHERE No_LanCcBancaria = 210",
     {P("Cd_PessoaUsuaria", 1), P("No_LanCcBancaria", 210), P("Cd_Banco", 341), P("Cd_Agencia", 10),
      P("Cd_Conta", 700), P("Cd_TipoLanCCBancaria", 3), P("Dt_LanPrevisto", dia(1))}},
    {"DespesaDoTributoInexistente", criar<DALTributosDespesa>, "TributosDespesa",
     {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 99), P("Cd_Cfop", 5102), P("No_SitTributaria", QStringLiteral("060")),
      P("Tx_Icms", Currency::deInteiro(17))}},
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class LigacoesAusentes : public RecusasDosPagamentos, public ::testing::WithParamInterface<LigacaoAusente> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LigacaoAusente; without it a case would be printed as raw bytes.
void PrintTo(const LigacaoAusente& caso, std::ostream* os)
{
    *os << caso.nome;
}

}  // namespace

TEST_P(LigacoesAusentes, RecusadaSemNadaGuardado)
{
    const LigacaoAusente& caso = GetParam();
    std::unique_ptr<DALBase> dal = caso.dal();
    dal->setObVOSistema(&sistema);
    // Fields are set by name because only DALBase is known here, not the concrete record type.
    for (const auto& [nome, valor] : caso.registro)
        dal->ObVO().definir(QString::fromLatin1(nome), valor);
    const Erro e = erroDe([&] { dal->Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade) << e.descricao().toStdString();
    // The class differs from case to case, so only the method at the end of the source is
    // compared.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(".Incluir"))) << e.fonte().toStdString();
    EXPECT_EQ(contar(QLatin1String(caso.tabela)), 0);
}

// Each nome becomes the suffix of a test's name, so it must be unique and hold only ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, LigacoesAusentes, ::testing::ValuesIn(ligacoesAusentes),
                         [](const auto& info) { return std::string(info.param.nome); });

// The same entry of a type and account that exist is stored.
TEST_F(RecusasDosPagamentos, LancamentoBancarioDeTipoEContaExistentes)
{
    // Shows that type 3 and account 500 satisfy the references, so the two refused bank cases fail
    // for the one value they change and not for a field left unset.
    DALLanCcBancaria lancamento;
    lancamento.setObVOSistema(&sistema);
    VOLanCcBancaria& vo = lancamento.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_LanCcBancaria = 210;
    vo.Cd_Banco = 341;
    vo.Cd_Agencia = 10;
    vo.Cd_Conta = 500;
    vo.Cd_TipoLanCCBancaria = 3;
    vo.Dt_LanPrevisto = dia(1);
    lancamento.Incluir();
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria WHERE No_LanCcBancaria = 210")), 1);
}

TEST_F(RecusasDosPagamentos, PagamentoLigadoNaoSaiEEntradaDeCaixaPagaTambem)
{
    // One link row names both payment 5 and cash entry 100, so it blocks the delete at either end.
    executar(QStringLiteral("INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Lancamento, "
                            "No_LancamentoCaixaGeral) VALUES (1, 5, '2024-03-01 00:00:00', 100)"));
    DALPagamento pagamento;
    pagamento.setObVOSistema(&sistema);
    pagamento.ObVO().Cd_PessoaUsuaria = 1;
    pagamento.ObVO().Cd_Pagamento = 5;
    const Erro e = erroDe([&] { pagamento.Excluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    // The source is a chain: the arrow shows that the error arose in an inner call and that
    // Excluir added its own name on passing it on.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALPagamento.Excluir"))) << e.fonte().toStdString();
    EXPECT_EQ(contar(QStringLiteral("Pagamento WHERE Cd_Pagamento = 5")), 1);

    DALLanCaixaGeral lancamento;
    lancamento.setObVOSistema(&sistema);
    lancamento.ObVO().Cd_PessoaUsuaria = 1;
    lancamento.ObVO().No_LancamentoCaixaGeral = 100;
    EXPECT_EQ(erroDe([&] { lancamento.Excluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(contar(QStringLiteral("LanCaixaGeral")), 1);
}

TEST_F(RecusasDosPagamentos, PorCaixaInsereOsCodigosComoEstao)
{
    // A company of code 0 with what the link names, so that a 0 written as 0 is stored.
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (0)"));
    pagamentoDe(0, 5, "1");
    executar(QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento) "
                            "VALUES (0, 100, '2024-03-01 00:00:00')"));
    DALPagamentoPorCaixa porCaixa;
    porCaixa.setObVOSistema(&sistema);
    // Cd_PessoaUsuaria is left at its default of 0. The same default is refused in the
    // PorCaixaNosPadroes case; here the company, payment and cash entry of code 0 exist.
    porCaixa.ObVO().Cd_Pagamento = 5;
    porCaixa.ObVO().Dt_Lancamento = dia(1);
    porCaixa.ObVO().No_LancamentoCaixaGeral = 100;
    porCaixa.Incluir();
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorCaixa WHERE Cd_PessoaUsuaria = 0")), 1);
    EXPECT_EQ(porCaixa.ObVO().Cd_PessoaUsuaria, 0);

    // The same record a second time: a repeated key gives the same error number as a missing
    // reference.
    const Erro duplicado = erroDe([&] { porCaixa.Incluir(); });
    EXPECT_EQ(duplicado.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(duplicado.fonte().endsWith(QStringLiteral(" -> DALPagamentoPorCaixa.Incluir")));
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorCaixa")), 1);
}

// The item's own INSERT: its history as typed, cut to 200, its amount with
// two decimals.
TEST_F(RecusasDosPagamentos, ItemDaDespesaGuardaComoDigitado)
{
    // Currency::deUnidades counts ten-thousandths: 123456 is 12.3456 and is stored as 12.35,
    // rounded and not cut to 12.34; -75000 is -7.5. The apostrophe would end an SQL text literal
    // if it were not escaped.
    const struct {
        QString historico;
        Currency valor;
        QString historicoGuardado;
        const char* valorGuardado;
    } casos[] = {
        {QStringLiteral("D'Avila's"), Currency::deUnidades(123456), QStringLiteral("D'Avila's"), "12.35"},
        {QString(250, QLatin1Char('x')), Currency::deUnidades(-75000), QString(200, QLatin1Char('x')), "-7.5"},
        {QString(), Currency(), QString(), "0"},
    };
    int numero = 0;
    for (const auto& c : casos) {
        DALItemDespesa item;
        item.setObVOSistema(&sistema);
        item.ObVO().Cd_PessoaUsuaria = 1;
        item.ObVO().Cd_SeqDespesa = 70;
        // Items 1, 2 and 3 of expense 70, so the rows do not collide and the SELECT by number
        // finds just this one.
        item.ObVO().No_ItemDespesa = ++numero;
        item.ObVO().Nm_HistoricoComplementar = c.historico;
        item.ObVO().Vl_Lancamento = c.valor;
        item.Incluir();
        const QString onde = QStringLiteral("FROM ItemDespesa WHERE No_ItemDespesa = %1").arg(numero);
        EXPECT_EQ(ler(QStringLiteral("SELECT Nm_HistoricoComplementar ") + onde,
                      QStringLiteral("Nm_HistoricoComplementar")).paraString(),
                  c.historicoGuardado);
        EXPECT_EQ(DialetoSql::money(ler(QStringLiteral("SELECT Vl_Lancamento ") + onde,
                                        QStringLiteral("Vl_Lancamento")).paraCurrency()),
                  QLatin1String(c.valorGuardado));
    }
    EXPECT_EQ(contar(QStringLiteral("ItemDespesa")), 3);
    DALItemDespesa repetido;
    repetido.setObVOSistema(&sistema);
    repetido.ObVO().Cd_SeqDespesa = 70;
    repetido.ObVO().No_ItemDespesa = 1;
    EXPECT_EQ(erroDe([&] { repetido.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(contar(QStringLiteral("ItemDespesa")), 3);
}
