/*
 * Compares two ways of finding a row by its key: ColunasGravadas, which returns stored columns,
 * and Consultar, which reads the whole record. The cases are data: a Tabela gives the rows to
 * insert and a factory for its DAL, and its Registro list gives keys with the code each must lead
 * to. The single test inserts the rows of all the tables first, then tries each key outside and
 * inside a transaction. Both calls take the key from the DAL's own record, so it has to be filled
 * before them.
 */
#include "BancoComCatalogo.h"

#include "DALAbastecimento.h"
#include "DALCaixa.h"
#include "DALCupomFiscal.h"
#include "DALLanContaContabil.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"

#include <functional>
#include <memory>
#include <vector>

// The tables whose key finds its row by a rule of their own, beside rows
// the plain key columns would take for it: the stored columns a screen
// compares before it writes are those of the row Consultar reads, in and
// out of a transaction.
namespace {

using teste::numeroDoErro;

using Valores = std::vector<std::pair<QString, Variant>>;

struct Registro {
    const char* caso;
    // Property names and values, set on the record in this order after it has been reset.
    Valores chave;
    // 0 can mean "none" because no row in the cases has that code.
    int32_t codigo;  // the code of the row Consultar finds; 0: none
};

struct Tabela {
    const char* tabela;
    // A factory instead of an object, so that each DAL lives only while its table is being tested.
    std::function<std::unique_ptr<DALBase>()> criar;
    QStringList linhas;
    // Used twice: as the column asked of ColunasGravadas and as the property read after Consultar.
    const char* coluna;  // the row's code
    std::vector<Registro> registros;
};

template <class D> std::function<std::unique_ptr<DALBase>()> criar()
{
    return [] { return std::make_unique<D>(); };
}

// Days are given by number within March 2024, so dia(5) is 5 March.
QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d));
}

// The same day as an SQL literal in the dialect's form. Rows use data and keys use dia, which
// keeps the two in step.
QString data(int d)
{
    return DialetoSql::date(dia(d));
}

class ColunasGravadasPelaChaveTest : public BancoComCatalogo {};

TEST_F(ColunasGravadasPelaChaveTest, LinhaDaConsulta)
{
    // Each neighbour row is a trap. In Abastecimento the key reads 1234.57 at nozzle 01: row 5
    // stores 1234.567, which rounds to that, while row 6 stores exactly 1234.57 at nozzle 02. An
    // exact comparison would miss row 5, and one that ignored the nozzle could take row 6.
    const std::vector<Tabela> tabelas{
        // The same cashier and number on two days, the earlier day's first.
        {"Caixa",
         criar<DALCaixa>(),
         {QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura) "
                         "VALUES (1, 3, 12, 1, %1)")
              .arg(data(4)),
          QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura) "
                         "VALUES (1, 4, 12, 1, %1)")
              .arg(data(5))},
         "Cd_Caixa",
         {{"hoje",
           {{"Cd_PessoaUsuaria", 1}, {"Cd_Funcionario", 12}, {"No_Sequencial", uint8_t(1)}, {"Dt_Abertura", dia(5)}},
           4},
          {"ontem",
           {{"Cd_PessoaUsuaria", 1}, {"Cd_Funcionario", 12}, {"No_Sequencial", uint8_t(1)}, {"Dt_Abertura", dia(4)}},
           3},
          {"outro dia",
           {{"Cd_PessoaUsuaria", 1}, {"Cd_Funcionario", 12}, {"No_Sequencial", uint8_t(1)}, {"Dt_Abertura", dia(6)}},
           0}}},
        // A deleted coupon beside a live one.
        {"CupomFiscal",
         criar<DALCupomFiscal>(),
         {QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                         "Ic_Excluido) VALUES (1, 1, 10, %1, 1)")
              .arg(data(5)),
          QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                         "Ic_Excluido) VALUES (1, 1, 11, %1, 0)")
              .arg(data(5))},
         "No_CupomFiscal",
         {{"excluido",
           {{"Cd_PessoaUsuaria", 1}, {"No_Impressora", uint8_t(1)}, {"No_CupomFiscal", 10}, {"Dt_Emissao", dia(5)}},
           0},
          {"vivo",
           {{"Cd_PessoaUsuaria", 1}, {"No_Impressora", uint8_t(1)}, {"No_CupomFiscal", 11}, {"Dt_Emissao", dia(5)}},
           11}}},
        // An entry asked for under another account.
        {"LanContaContabil",
         criar<DALLanContaContabil>(),
         {QStringLiteral("INSERT INTO LanContaContabil (Cd_PessoaUsuaria, No_Lancamento, Cd_ContaContabil) "
                         "VALUES (1, 7, 20)")},
         "No_Lancamento",
         {{"da conta", {{"Cd_PessoaUsuaria", 1}, {"No_Lancamento", 7}, {"Cd_ContaContabil", 20}}, 7},
          {"de outra conta", {{"Cd_PessoaUsuaria", 1}, {"No_Lancamento", 7}, {"Cd_ContaContabil", 21}}, 0}}},
        // A reading stored past the two decimals the record keeps, and the
        // same reading at another nozzle.
        {"Abastecimento",
         criar<DALAbastecimento>(),
         {QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                         "No_EncerranteFechamento) VALUES (1, 5, '01', 1234.567)"),
          QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                         "No_EncerranteFechamento) VALUES (1, 6, '02', 1234.57)")},
         "Cd_Abastecimento",
         {{"pelo bico",
           {{"Cd_PessoaUsuaria", 1}, {"De_EnderecoLogicoBico", "01"}, {"No_EncerranteFechamento", 1234.57}},
           5},
          {"pelo codigo", {{"Cd_PessoaUsuaria", 1}, {"Cd_Abastecimento", 6}}, 6}}},
    };
    // The rows name things this test does not insert, such as cashier 12 and account 20, hence
    // semReferencias around them.
    semReferencias([&] {
        for (const Tabela& t : tabelas)
            for (const QString& sql : t.linhas)
                executar(sql);
    });
    for (const Tabela& t : tabelas) {
        std::unique_ptr<DALBase> dal = t.criar();
        dal->setObVOSistema(&sistema);
        // A reference to the DAL's own record, so what chave writes here is what the DAL's calls
        // read.
        ObjetoValor& vo = dal->ObVO();
        const QString coluna = QLatin1String(t.coluna);
        for (const Registro& r : t.registros)
            for (const bool naTransacao : {false, true}) {
                SCOPED_TRACE(testing::Message() << t.tabela << " " << r.caso << " " << naTransacao);
                // Default comes first because the record still holds the previous key and what
                // Consultar read. Without it, "pelo codigo" would keep nozzle 01 from the case
                // before.
                const auto chave = [&] {
                    vo.Default();
                    for (const auto& [nome, valor] : r.chave)
                        vo.definir(nome, valor);
                };
                if (naTransacao)
                    sistema.IniciarTransacao(QStringLiteral("Teste"));
                chave();
                const std::vector<Variant> colunas = dal->ColunasGravadas({coluna});
                // No row must mean an empty result from the first call and an error from the
                // second.
                if (r.codigo == 0) {
                    EXPECT_TRUE(colunas.empty());
                    EXPECT_EQ(numeroDoErro([&] { dal->Consultar(); }), ErroNumero::RegistroNaoEncontrado);
                } else {
                    EXPECT_EQ(colunas.size(), 1u);
                    // EXPECT does not stop the test, so front is guarded against an empty result;
                    // the 0 then fails the comparison, as codigo is not 0 in this branch.
                    EXPECT_EQ(colunas.empty() ? 0 : colunas.front().paraLong(), r.codigo);
                    // The key is set again so that Consultar starts from it whatever the first
                    // call left in the record.
                    chave();
                    dal->Consultar();
                    EXPECT_EQ(vo.obter(coluna).paraLong(), r.codigo);
                }
                // Ends the transaction begun above, so the next key starts outside one.
                if (naTransacao)
                    sistema.CancelarTransacao(QStringLiteral("Teste"));
            }
    }
}

}  // namespace
