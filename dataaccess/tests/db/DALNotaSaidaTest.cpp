/*
 * Checks the data access objects for sales invoices and their items: reading, updating,
 * cancelling, deleting and the queries for items, coupons and codes. Both fixtures take their
 * products from produtosENatureza(). Invoices are seeded through dal.Incluir() itself while
 * invoice items go in by SQL, so the invoice tests all rest on that insert working. As the record
 * belongs to dal, tests plant marker values in it to see whether a call overwrote, kept or reset
 * them.
 */
#include "BancoComCatalogo.h"
#include "Data.h"

#include "Currency.h"
#include "DALItemNotaSaida.h"
#include "DALModulo.h"
#include "DALNotaSaida.h"

#include <functional>

namespace {

using teste::erroDe;

const QDateTime dia = Data::civil(QDate(2024, 3, 5), QTime(0, 0));

Currency reais(double v)
{
    return Currency::deDouble(v);
}

// Products: 40 goods, 41 a service, both of nature 1; 42 without a nature.
void produtosENatureza(const std::function<void(const QString&)>& executar)
{
    // The statement runner comes in as a parameter because this free function serves two fixtures,
    // each with its own executar().
    executar(QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Ic_DestacarIcmsST) VALUES (1, 1)"));
    // Product 40 has a rate of 25, which the item tests look for. Product 42 is of kind 1 like
    // product 40, so only its Null nature can keep it out of a list.
    const char* produtos[] = {"(1, 40, 'GASOLINA', 1, 1, 'LT', '060', 25, 100)",
                              "(1, 41, 'LAVAGEM', 2, 1, 'SV', '090', 0, 0)",
                              "(1, 42, 'AVULSO', 1, Null, 'UN', '000', 18, 100)"};
    for (const char* valores : produtos)
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, "
                                "Cd_Unidade, No_SitTributaria, Tx_Icms, Tx_BaseCalculo) VALUES ")
                 + QLatin1String(valores));
}

class DALNotaSaidaTest : public BancoComDAL<DALNotaSaida> {
protected:
    void dados() override
    {
        produtosENatureza([&](const QString& sql) { executar(sql); });
        nota(1, 10, 500, 7);
        nota(1, 11, 501, 8);
        // Items 1, 2 and 3 of invoice 10 get products 40, 41 and 42. Two carry code 5405 and the
        // last 5102, which gives the code query a duplicate to remove.
        for (int item = 1; item <= 3; ++item)
            itemDe(10, item, 40 + item - 1, item == 3 ? "5102" : "5405");
        itemDe(11, 1, 40, "5405");
    }

    // An invoice of type `tipo` with its sequence number and receivable.
    VONotaSaida& nota(uint8_t tipo, int32_t numero, int32_t sequencial, int32_t contaAReceber)
    {
        VONotaSaida& vo = chave(tipo, numero);
        vo.Cd_SequencialNota = sequencial;
        vo.Cd_ContaAReceber = contaAReceber;
        vo.Dt_Emissao = dia;
        vo.Vl_Total = reais(123.45);
        // The apostrophe would end an SQL text early if it were not escaped, so reading it back
        // whole checks the insert's quoting.
        vo.Nm_Observacao = QStringLiteral("D'Avila");
        dal.Incluir();
        return vo;
    }

    // Resets the record of dal and sets the key. The receivable goes back to its default too, so
    // tests that search by it must assign it afterwards.
    VONotaSaida& chave(uint8_t tipo, int32_t numero, int32_t empresa = 1)
    {
        VONotaSaida& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.setCd_TipoNF(tipo);
        vo.No_Nota = numero;
        return vo;
    }

    // No check is made that the product exists, which lets a test add an item pointing at a
    // missing one.
    void itemDe(int32_t numero, int item, int produto, const char* cfop)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, "
                                "Cd_CfopItem) VALUES (1, 1, %1, %2, %3, '%4')")
                     .arg(numero)
                     .arg(item)
                     .arg(produto)
                     .arg(QLatin1String(cfop)));
    }

    // The argument begins with the table name and may go on with a WHERE clause.
    int contar(const QString& condicao)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM ") + condicao, QStringLiteral("n")).paraLong();
    }

    // Rewinds before reading and leaves the recordset past its last row, so a caller that wants to
    // read it again must call MoveFirst().
    std::vector<int> coluna(db::Recordset& rs, const char* nome)
    {
        std::vector<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r.push_back(rs.valor(QLatin1String(nome)).paraLong());
        return r;
    }
};

TEST_F(DALNotaSaidaTest, LeAlteraMantendoOsCamposSequenciais)
{
    chave(1, 10);
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Cd_SequencialNota, 500);
    EXPECT_EQ(dal.ObVO().Vl_Total, reais(123.45));
    EXPECT_EQ(dal.ObVO().Nm_Observacao, QStringLiteral("D'Avila"));
    EXPECT_EQ(dal.ObVO().Ic_DestacadoIcmsST, NaoFoiDestacadoIcmsST);

    // The sequence number cannot be changed by an update: the 999 is dropped, the stored 500
    // returns to the record, and the new total is still saved.
    dal.ObVO().Cd_SequencialNota = 999;
    dal.ObVO().Vl_Total = reais(1);
    dal.Alterar();
    EXPECT_EQ(dal.ObVO().Cd_SequencialNota, 500) << "the stored value comes back into the record";
    EXPECT_EQ(contar(QStringLiteral("NotaSaida WHERE No_Nota = 10 AND Cd_SequencialNota = 500 AND Vl_Total = 1")), 1);
    EXPECT_TRUE(dal.temCampoSequencial());
    EXPECT_EQ(dal.nomeCamposSequencial(), (QStringList{"Cd_SequencialNota", "No_Nota"}));
}

// By the key, else by company, type and receivable, else by company and
// receivable.
TEST_F(DALNotaSaidaTest, ConsultarPelaContaAReceber)
{
    // Number 0 leaves the key incomplete, so type 1 with receivable 8 leads to invoice 11.
    VONotaSaida& vo = chave(1, 0);
    vo.Cd_ContaAReceber = 8;
    EXPECT_EQ(dal.Consultar().No_Nota, 11);
    // As vo is a reference, this assignment clears the record inside dal. With no type either, the
    // search is left with the company and the receivable.
    vo = VONotaSaida();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 7;
    EXPECT_EQ(dal.Consultar().No_Nota, 10);

    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        // No number and no receivable leaves nothing to search by. The total of 5 is the marker:
        // it stays when restaurar is false and returns to zero when it is true.
        chave(1, 0).Vl_Total = reais(5);
        EXPECT_EQ(erroDe([&] { dal.Consultar(restaurar); }).numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(dal.ObVO().Vl_Total, restaurar ? Currency() : reais(5));
        // This key is complete, but invoice 10 is of type 1, so the failure is a missing row
        // instead of a missing key.
        chave(2, 10).Vl_Total = reais(5);
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(NotaSaida)"));
        EXPECT_EQ(dal.ObVO().Vl_Total, restaurar ? Currency() : reais(5));
    }
}

// Cancelling by the receivable alone: the invoice stays, cancelled and
// unlinked, its items go; a Null read later leaves the record's value.
TEST_F(DALNotaSaidaTest, CancelamentoPelaContaAReceber)
{
    VONotaSaida& vo = dal.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 7;
    dal.Excluir(CdTipoExclusaoLogica);
    EXPECT_EQ(contar(QStringLiteral("NotaSaida WHERE No_Nota = 10 AND Ic_Cancelada = 1 AND Cd_ContaAReceber IS NULL")),
              1);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida WHERE No_Nota = 10")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida WHERE No_Nota = 11")), 1);
    EXPECT_EQ(contar(QStringLiteral("NotaSaida WHERE No_Nota = 11 AND Ic_Cancelada = 0")), 1);

    // Cancelling set the stored receivable to Null. The 55 planted here must outlast the read,
    // because a Null column does not overwrite the record.
    chave(1, 10).Cd_ContaAReceber = 55;
    dal.Consultar();
    EXPECT_TRUE(dal.ObVO().Ic_Cancelada);
    EXPECT_EQ(dal.ObVO().Cd_ContaAReceber, 55);

    // A receivable no invoice carries: nothing changes.
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 99;
    const Erro e = erroDe([&] { dal.Excluir(CdTipoExclusaoLogica); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    // The source grows as the error passes up, with the member that failed first and its caller
    // after it.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALNotaSaida.ExcluirLogica -> DALNotaSaida.Excluir")));
    EXPECT_EQ(contar(QStringLiteral("NotaSaida WHERE Ic_Cancelada = 1")), 1);
}

TEST_F(DALNotaSaidaTest, ExclusaoFisicaEOutrosTipos)
{
    // Values 0 and 3 raise no error and remove no invoice, so both are still counted.
    for (const int tipo : {0, 3}) {
        chave(1, 10);
        dal.Excluir(static_cast<CdTipoExclusao>(tipo));
    }
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 2);

    chave(1, 10);
    // The physical delete takes the items along: of the four seeded, the three of invoice 10 go
    // and the one of invoice 11 remains.
    dal.Excluir(CdTipoExclusaoFisica);
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 1);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 1);

    chave(1, 0).Vl_Total = reais(3);
    EXPECT_EQ(erroDe([&] { dal.ExcluirFisica(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(dal.ObVO().Vl_Total, Currency()) << "a delete always resets";
}

// Items in number order with the product's kind and name; the nature join
// leaves out the item whose product has none.
TEST_F(DALNotaSaidaTest, ItensPorTipoDeProduto)
{
    itemDe(10, 4, 99, "5405");  // no product row
    chave(1, 10);
    db::Recordset& todos = dal.Rs_ItensTodos();
    // Item 3 is left out because product 42 has no nature, and item 4 because product 99 does not
    // exist.
    EXPECT_EQ(coluna(todos, "No_Item"), (std::vector<int>{1, 2}));
    todos.MoveFirst();
    EXPECT_EQ(todos.valor("Nm_Produto").paraString(), QStringLiteral("GASOLINA"));
    EXPECT_TRUE(todos.valor("Ic_DestacarIcmsST").paraBoolean());
    // Product 42 is also of kind 1, but without a nature it is missing from this list as well.
    EXPECT_EQ(coluna(dal.Rs_ItensProdutos(), "Cd_Produto"), std::vector<int>{40});
    db::Recordset& servicos = dal.Rs_ItensServicos();
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(coluna(servicos, "No_Tipo"), std::vector<int>{2}) << "detached: readable once the connection closed";
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(DALNotaSaidaTest, CuponsDaNotaECFOPs)
{
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber) VALUES (1, 7)"));
    // The receivable and the invoice number arrive as SQL text, so "Null" is inserted as a real
    // Null.
    const auto cupom = [&](int numero, const char* conta, const char* nota) {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Cd_ContaAReceber, No_NF) VALUES (1, 2, %1, %2, %3, %4)")
                     .arg(numero)
                     .arg(DALModulo::DateSemHoraToSql(dia), QLatin1String(conta), QLatin1String(nota)));
    };
    cupom(30, "7", "Null");
    cupom(20, "7", "10");  // billed on the receivable and carrying the number: twice
    cupom(25, "Null", "10");
    cupom(40, "8", "11");

    // The query needs both the number and the receivable in the record. Coupon 30 matches by
    // receivable, 25 by number and 20 by both, while 40 belongs to the other invoice; the result
    // comes in coupon order, not insertion order.
    chave(1, 10).Cd_ContaAReceber = 7;
    db::Recordset rs = dal.ConsultarCupons();
    EXPECT_EQ(coluna(rs, "No_CupomFiscal"), (std::vector<int>{20, 20, 25, 30}));

    chave(1, 10);
    db::Recordset& cfops = dal.ConsultarCFOPs();
    QStringList lidos;
    for (; !cfops.Eof(); cfops.MoveNext())
        lidos << cfops.valor("Cd_CfopItem").paraString();
    // Sorted here so that the check does not depend on the order in which the query returns the
    // codes.
    lidos.sort();
    EXPECT_EQ(lidos, (QStringList{"5102", "5405"}));
}

class DALItemNotaSaidaTest : public BancoComDAL<DALItemNotaSaida> {
protected:
    void dados() override { produtosENatureza([&](const QString& sql) { executar(sql); }); }

    // The rate of 12 differs on purpose from the 25 of product 40, so a read shows which of the
    // two ended up in the record.
    VOItemNotaSaida& item(uint8_t numero, int32_t produto = 40)
    {
        VOItemNotaSaida& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_TipoNF(1);
        vo.No_Nota = 10;
        vo.No_Item = numero;
        vo.setCd_Produto(produto);
        vo.Qt_Unidade = 3;
        vo.Vl_UnitVenda = reais(5.5);
        vo.Tx_Icms = 12;
        vo.Cd_CfopItem = QStringLiteral("5405");
        vo.Cd_Abastecimento = 77;  // no column
        return vo;
    }
};

// The row read back, with the product's current rate over the stored one.
TEST_F(DALItemNotaSaidaTest, IncluiLeAlteraEExclui)
{
    item(1);
    dal.Incluir();
    // The fields are zeroed first, so whatever is found after the read was put there by it.
    // Cd_Abastecimento stays 0 because the 77 given at insertion was not stored.
    item(1).Tx_Icms = 0;
    dal.ObVO().Qt_Unidade = 0;
    dal.ObVO().Cd_Abastecimento = 0;
    dal.Consultar();
    EXPECT_DOUBLE_EQ(dal.ObVO().Qt_Unidade, 3);
    EXPECT_EQ(dal.ObVO().Cd_CfopItem, QStringLiteral("5405"));
    EXPECT_FLOAT_EQ(dal.ObVO().Tx_Icms, 25) << "the product's rate";
    EXPECT_EQ(dal.ObVO().No_SitTributaria, QStringLiteral("060"));
    EXPECT_EQ(dal.ObVO().Cd_Abastecimento, 0);

    dal.ObVO().Qt_Unidade = 4;
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Unidade FROM ItemNotaSaida"), QStringLiteral("Qt_Unidade")).paraDouble(), 4);
    item(1);
    dal.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM ItemNotaSaida"), QStringLiteral("n")).paraLong(), 0);
    EXPECT_FALSE(dal.temCampoSequencial());
}

TEST_F(DALItemNotaSaidaTest, SemChaveSemLinhaESemProduto)
{
    // Item number 0 makes the key incomplete, and the record is rebuilt for each member as a
    // refusal may have cleared it.
    for (const auto& membro : std::vector<std::function<void()>>{
             [&] { dal.Consultar(); }, [&] { dal.Alterar(); }, [&] { dal.Excluir(); }}) {
        item(0);
        EXPECT_EQ(erroDe(membro).numero(), ErroNumero::ChaveNaoInformada);
    }

    item(1);
    dal.Incluir();
    executar(QStringLiteral("UPDATE ItemNotaSaida SET Cd_Produto = 0"));
    // The record asks for product 99 and quantity 0, but the row's values replace both before the
    // product lookup. The lookup then finds product 0 and refuses it as a missing key.
    item(1, 99).Qt_Unidade = 0;
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada) << "product 0 read from the row";
    EXPECT_DOUBLE_EQ(dal.ObVO().Qt_Unidade, 3) << "the row was copied first";

    // Now the item row exists and its product does not. The error still names ItemNotaSaida, and
    // the source shows that it came from the product lookup.
    executar(QStringLiteral("UPDATE ItemNotaSaida SET Cd_Produto = 99"));
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        item(1);
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(ItemNotaSaida)"));
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALItemNotaSaida.ConsultarProduto -> DALItemNotaSaida.Consultar")));
        EXPECT_EQ(dal.ObVO().No_Nota, restaurar ? 0 : 10);
    }
}

}  // namespace
