/*
 * Checks the duplicate warnings for payables, the storage of large payable numbers and the queries
 * that list how a payable was paid. The duplicate cases are a table run by one parameterised test;
 * the other tests use the same fixture directly. That fixture gives the payables of the base their
 * bar codes and documents and adds payables, payments and postings. The key always travels in the
 * record of dal, which must be filled before a query or check.
 */
#include "BancoDeFinancas.h"

#include "DALContaAPagar.h"

namespace {

// Chooses both the dal check to call and the record field that receives the value.
enum class Verificacao { CodigoBarras, Documento };

// One call and its expected answer. The number is that of the payable being edited, with 0 for one
// that has none yet.
struct Duplicata {
    const char* nome;
    Verificacao verificacao;
    int32_t empresa;
    int32_t numero;
    int32_t fornecedor;
    const char* valor;  // the bar code or the document
    Tp_EdicaoEnum edicao;
    bool existe;
    // On a hit this is only the number that follows the fixed text; on a miss it is the whole
    // expected text.
    const char* mensagem;  // Ds_Resultado afterwards
    // True where the check must answer without any SQL. The default lets the other rows of the
    // table leave it out.
    bool semInstrucao = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the name of the case instead of its bytes.
void PrintTo(const Duplicata& d, std::ostream* os)
{
    *os << d.nome;
}

// The number is appended with a dot between thousands, so payable 1234 ends the message as
// "número:1.234".
const char* const barras = "Esse código de barras foi cadastrado anteriormente, conta número:";
const char* const documento = "Esse número de documento foi cadastrado anteriormente, conta número:";
// Put into the result before the call. A check that finds nothing must leave it there.
const char* const intocado = "antes";

using V = Verificacao;
// Bar codes are searched across companies: 999 of company 2 is found from company 1, while
// document NF-X is not. The bar code check leaves out the payable's own number in either mode, as
// the two cases for 40000 and for payable 1 show. The document check does so only on a change:
// NF-1 with number 1 is a miss under Tp_EdicaoAlteracao and a hit under Tp_EdicaoInclusao.
const Duplicata duplicatas[] = {
    {"BarrasVazioSemInstrucao", V::CodigoBarras, 1, 0, 50, "", Tp_EdicaoInclusao, false, intocado, true},
    {"DocumentoVazioSemInstrucao", V::Documento, 1, 0, 50, "", Tp_EdicaoInclusao, false, intocado, true},
    {"FornecedorZeroSemInstrucao", V::Documento, 1, 0, 0, "NF-1", Tp_EdicaoInclusao, false, intocado, true},
    {"BarrasDeOutraEmpresaComMilhar", V::CodigoBarras, 1, 0, 50, "999", Tp_EdicaoInclusao, true, "1.234"},
    {"BarrasPropriaDeixadaDeFora", V::CodigoBarras, 1, 1, 50, "111", Tp_EdicaoAlteracao, false, intocado},
    {"BarrasDeOutraConta", V::CodigoBarras, 1, 2, 50, "111", Tp_EdicaoAlteracao, true, "1"},
    {"BarrasComApostrofo", V::CodigoBarras, 1, 0, 50, "A'B", Tp_EdicaoInclusao, true, "2"},
    {"BarrasDoNumero40000", V::CodigoBarras, 1, 0, 50, "400", Tp_EdicaoInclusao, true, "40.000"},
    {"BarrasDo40000DeixadoDeFora", V::CodigoBarras, 1, 40000, 50, "400", Tp_EdicaoInclusao, false, intocado},
    {"DocumentoAlteracaoSemAPropria", V::Documento, 1, 1, 50, "NF-1", Tp_EdicaoAlteracao, false, intocado},
    {"DocumentoInclusaoAchaAPropria", V::Documento, 1, 1, 50, "NF-1", Tp_EdicaoInclusao, true, "1"},
    {"DocumentoDeOutroFornecedor", V::Documento, 1, 0, 51, "NF-1", Tp_EdicaoInclusao, false, intocado},
    {"DocumentoDeOutraEmpresa", V::Documento, 1, 0, 50, "NF-X", Tp_EdicaoInclusao, false, intocado},
    {"DocumentoComApostrofo", V::Documento, 1, 0, 50, "D'1", Tp_EdicaoInclusao, true, "2"},
};

// Payables 1 (bar code 111, document NF-1) and 2 (A'B, D'1) of company 1,
// 40000 of company 1 (400) and 1234 of company 2 (999, NF-X), all of
// supplier 50. Payable 1 is paid by payment 5 through cash entry 100 and
// by payment 6 through bank entry 200.
class ContasAPagar : public FinancasComDAL<DALContaAPagar> {
protected:
    void dados() override
    {
        // Payables 1 and 2 already exist, so they are updated. These values carry their own SQL
        // quotes with inner apostrophes doubled: 'A''B' is stored as A'B. The loop below adds the
        // quotes in its statement instead.
        for (const auto& [numero, codigo, doc] :
             {std::tuple{1, "'111'", "'NF-1'"}, std::tuple{2, "'A''B'", "'D''1'"}})
            executar(QStringLiteral("UPDATE ContaAPagar SET No_CodigoBarras = %2, Id_DocumentoFornecedor = %3 "
                                    "WHERE No_ContasAPagar = %1")
                         .arg(numero)
                         .arg(QLatin1String(codigo), QLatin1String(doc)));
        for (const auto& [empresa, numero, codigo, doc] :
             {std::tuple{1, 40000, "400", "NF-400"}, std::tuple{2, 1234, "999", "NF-X"}})
            executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                    "Cd_TipoContaAPagar, No_CodigoBarras, Id_DocumentoFornecedor) "
                                    "VALUES (%1, %2, 50, 1, '%3', '%4')")
                         .arg(empresa)
                         .arg(numero)
                         .arg(QLatin1String(codigo), QLatin1String(doc)));
        // Both payments belong to payable 1. Payable 2 gets none and serves the test of empty
        // results.
        for (int pagamento : {5, 6})
            executar(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Pagamento) "
                                    "VALUES (1, 1, %1)").arg(pagamento));
        // The cash entry is stored before the row that links payment 5 to it; that link repeats
        // both the date and the number of the entry.
        lancamentoDeCaixa(100, "2024-03-01 00:00:00", "-10");
        executar(QStringLiteral("INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Lancamento, "
                                "No_LancamentoCaixaGeral) VALUES (1, 5, '2024-03-01 00:00:00', 100)"));
        // The 3 and the CH-9 return in the bank query as the type name "TIPO 3" and as
        // Id_Lancamento.
        lancamentoBancario(200, 500, 3, QStringLiteral("CH-9"));
        executar(QStringLiteral("INSERT INTO PagamentoPorLanCcBancaria (Cd_PessoaUsuaria, Cd_Pagamento, "
                                "No_LanCcBancaria) VALUES (1, 6, 200)"));
    }
};

// Adds the parameter to the common fixture, so the cases run against the same payables.
class DuplicatasDaConta : public ContasAPagar, public ::testing::WithParamInterface<Duplicata> {};

}  // namespace

TEST_P(DuplicatasDaConta, AchaAOutraContaENomeiaAPrimeira)
{
    const Duplicata& d = GetParam();
    VOContaAPagar& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = d.empresa;
    vo.No_ContasAPagar = d.numero;
    vo.Cd_Fornecedor = d.fornecedor;
    (d.verificacao == V::CodigoBarras ? vo.No_CodigoBarras : vo.Id_DocumentoFornecedor) = QString::fromUtf8(d.valor);
    // A statement on a closed connection would fail: the checks that need
    // none answer without one.
    if (d.semInstrucao)
        sistema.FecharConexao(QStringLiteral("Teste"));
    // The expected texts contain accents and are stored as UTF-8 bytes, so they are decoded
    // explicitly.
    QString resultado = QString::fromUtf8(intocado);
    // Only the document check is told whether the payable is new or being changed; the bar code
    // check works from the record alone.
    const bool existe = d.verificacao == V::CodigoBarras ? dal.ExisteCodigoBarras(resultado)
                                                         : dal.ExisteDocumentoFornecedor(resultado, d.edicao);
    if (d.semInstrucao)
        sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(existe, d.existe);
    // A hit joins the fixed text and the number, as in "número:40.000"; a miss expects the preset
    // text unchanged.
    const QString esperado = d.existe ? QString::fromUtf8(d.verificacao == V::CodigoBarras ? barras : documento)
                                            + QLatin1String(d.mensagem)
                                      : QString::fromUtf8(d.mensagem);
    EXPECT_EQ(resultado, esperado);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Casos, DuplicatasDaConta, ::testing::ValuesIn(duplicatas),
                         [](const auto& info) { return std::string(info.param.nome); });

// Past 16 bits: the number is stored, read back and found as it was.
TEST_F(ContasAPagar, NumeroAlemDe32767GuardadoELido)
{
    VOContaAPagar& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    // Does not fit a signed 16-bit integer, where it would wrap to 40001 - 65536 = -25535.
    vo.No_ContasAPagar = 40001;
    vo.Cd_Fornecedor = 50;
    vo.Cd_TipoContaAPagar = 1;
    vo.Vl_Debito = Currency::deInteiro(12);
    dal.Incluir();
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar WHERE No_ContasAPagar = 40001")), 1);
    // Clears the record, so the number and amount compared below must come from the stored row and
    // not from what was set before.
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_ContasAPagar = 40001;
    dal.Consultar();
    EXPECT_EQ(vo.No_ContasAPagar, 40001);
    EXPECT_EQ(vo.Vl_Debito, Currency::deInteiro(12));
}

// Each posting query lists only its own way of paying; the payments and
// their sum take both. Every set is read after the connection closed.
TEST_F(ContasAPagar, PagaEmCaixaEPeloBancoCadaConsultaComOSeu)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().No_ContasAPagar = 1;
    // All five sets are fetched while the connection is open, so none of them may depend on it
    // once it is closed.
    db::Recordset pagamentos = dal.PagamentosRs();
    db::Recordset caixa = dal.CaixaGeralRs();
    db::Recordset banco = dal.LanCCBancariaRs();
    db::Recordset pessoa = dal.ContaCorrenteRs();
    db::Recordset soma = dal.SomaDosPagamentosRs();
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(pagamentos.RecordCount(), 2);
    EXPECT_EQ(coluna(caixa, QStringLiteral("No_LancamentoCaixaGeral")), QStringList{QStringLiteral("100")});
    // Puts the cursor back on the first row after coluna has used the set. The bank set needs no
    // such step because its single values are read before coluna is called.
    caixa.MoveFirst();
    EXPECT_EQ(caixa.valor(QStringLiteral("Cd_Pagamento")).paraLong(), 5);
    EXPECT_EQ(banco.valor(QStringLiteral("Nm_TipoLanCcBancaria")).paraString(), QStringLiteral("TIPO 3"));
    EXPECT_EQ(banco.valor(QStringLiteral("Id_Lancamento")).paraString(), QStringLiteral("CH-9"));
    EXPECT_EQ(coluna(banco, QStringLiteral("No_LanCcBancaria")), QStringList{QStringLiteral("200")});
    // Eof and BOF are true together only for a set without rows: neither payment went through the
    // account of a person.
    EXPECT_TRUE(pessoa.Eof() && pessoa.BOF());
    EXPECT_EQ(soma.valor(QStringLiteral("Vl_TotalPagamento")).paraCurrency(), Currency::deInteiro(20));
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// A payable without payments gives empty lists, but its sum is still one row whose value is Null.
// Code that uses the sum must test for Null before it treats it as money.
TEST_F(ContasAPagar, SemPagamentoConjuntosVaziosESomaNula)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().No_ContasAPagar = 2;
    // The four queries share one signature, so pointers to members let a single loop call them.
    for (auto consulta : {&DALContaAPagar::PagamentosRs, &DALContaAPagar::CaixaGeralRs,
                          &DALContaAPagar::LanCCBancariaRs, &DALContaAPagar::ContaCorrenteRs}) {
        db::Recordset rs = (dal.*consulta)();
        EXPECT_TRUE(rs.Eof() && rs.BOF());
    }
    db::Recordset soma = dal.SomaDosPagamentosRs();
    EXPECT_EQ(soma.RecordCount(), 1);
    EXPECT_TRUE(soma.valor(QStringLiteral("Vl_TotalPagamento")).ehNull());
}
