/*
 * Tests whether BOCliente lets a customer buy a product, under restriction rows and under
 * commitments. The helpers write customers, restrictions, commitments and coupons straight into
 * the tables, and tipo then loads customer 7 into the object that is asked. Answers are compared
 * as a returned flag, a raised error or the warnings that the connected signal collects in avisos.
 * Tests that run several cases on commitments call limpar between them, since rows and warnings
 * would otherwise add up.
 */
#include "ClientesEVeiculos.h"

#include "BOCliente.h"
#include "ErroLancado.h"

#include <optional>
#include <vector>

namespace {

using teste::erroDe;

// Customer 7 of company 1 buying products 40 and 41.
class VendaDeProdutoPermitidaTest : public ClientesEVeiculos {
protected:
    void SetUp() override
    {
        ClientesEVeiculos::SetUp();
        // The base may have skipped the test, in which case there is no prepared database to
        // insert into.
        if (IsSkipped())
            return;
        cliente(7, "Transportes Lima", "11.222.333/0001-81");
        cliente(8, "Frota Norte", "44.555.666/0001-81");
        for (int32_t produto : {40, 41})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) "
                                    "VALUES (1, %1, 'Diesel S10')")
                         .arg(produto));
        bo.setObBOSistema(&sistema);
        // Title, text and seconds are joined into one string, so a single comparison of avisos
        // checks all three as well as the number of warnings.
        QObject::connect(&bo, &BOCliente::MostrarMensagemTTL,
                         [this](const QString& texto, const QString& titulo, int16_t segundos) {
                             avisos.push_back(titulo + QStringLiteral("|") + texto + QStringLiteral("|")
                                              + QString::number(segundos));
                         });
    }

    void tipo(int restricao)
    {
        // The kind is written before Consultar, and the key is set before it too, so that the
        // object loads customer 7 with the kind just stored.
        executar(QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = %1 WHERE Cd_Cliente = 7").arg(restricao));
        bo.ObVO().Cd_PessoaUsuaria = 1;
        bo.ObVO().setCd_Cliente(7);
        bo.Consultar(false, false);
    }

    void restricao(int32_t produto, int permitir)
    {
        // A permitir of 0 makes a blocking row and 1 a releasing one; the row belongs to customer
        // 7.
        executar(QStringLiteral("INSERT INTO RestricaoDeVenda (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, "
                                "No_PermitirVenda) VALUES (1, 7, %1, %2)")
                     .arg(produto)
                     .arg(permitir));
    }

    // A commitment of the customer with one item per quantity, all of product 40.
    void empenho(const QString& id, int situacao, const std::vector<const char*>& quantidades, int32_t cliente = 7)
    {
        // In situacao, 1 is an open commitment and 2 a concluded one. The identifier passes
        // through the dialect's text quoting because one case uses an apostrophe in it.
        executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Situacao, "
                                "Ds_IdentificadorEmpenhoNaVenda) VALUES (1, %1, %2, %3, 'OBRA')")
                     .arg(QString::number(cliente), DialetoSql::de(teste::motorEmTeste()).text(id),
                          QString::number(situacao)));
        // Items are numbered from 1 and share product 40, so {"3000", "2000"} becomes items 1 and
        // 2 with 5000 committed in total.
        int item = 0;
        for (const char* q : quantidades)
            executar(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, "
                                    "Cd_Produto, Qt_Unidade) VALUES (1, %1, %2, %3, 40, %4)")
                         .arg(QString::number(cliente), DialetoSql::de(teste::motorEmTeste()).text(id),
                              QString::number(++item), QLatin1String(q)));
    }

    // The defaults describe a coupon that counts as sold under commitment E-1: type 12, not closed
    // and with no account. A case overrides just the field it is about. Designated initializers
    // must follow the order of declaration, so moving a field here breaks the cases that name
    // several.
    struct Venda {
        const char* quantidade;
        const char* id = "E-1";
        int tpVenda = 12;
        const char* fechada = "N";
        int32_t conta = 0;
        int32_t produto = 40;
        int32_t cliente = 7;
    };
    // A coupon of one item.
    void venda(const Venda& v)
    {
        // The counter runs on through limpar, so no two coupons of a test share a number.
        const int32_t numero = ++m_cupons;
        // The commitment a coupon names stands in the register, as the
        // coupon's key to it asks; one made here is concluded and empty.
        executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Situacao, "
                                "Ds_IdentificadorEmpenhoNaVenda) SELECT 1, %1, '%2', 2, 'OUTRA' WHERE NOT EXISTS "
                                "(SELECT 1 FROM Empenho WHERE Cd_PessoaUsuaria = 1 AND Cd_Cliente = %1 AND "
                                "Id_Empenho = '%2')")
                     .arg(v.cliente)
                     .arg(QLatin1String(v.id)));
        // The coupon goes in after its commitment and before its item. A conta of 0 is stored as
        // Null, which stands for a sale not yet billed.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Cd_Cliente, Tp_Venda, Fl_Fechada, Cd_ContaAReceber, Id_Empenho) "
                                "VALUES (1, 1, %1, %2, %3, %4, '%5', %6, '%7')")
                     .arg(numero)
                     .arg(data(5))
                     .arg(v.cliente)
                     .arg(v.tpVenda)
                     .arg(QLatin1String(v.fechada))
                     .arg(v.conta == 0 ? QStringLiteral("Null") : QString::number(v.conta))
                     .arg(QLatin1String(v.id)));
        // The number and date repeat those of the coupon above, as they are part of the key that
        // joins the two.
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade) VALUES (1, 1, %1, %2, 1, %3, %4)")
                     .arg(numero)
                     .arg(data(5))
                     .arg(v.produto)
                     .arg(QLatin1String(v.quantidade)));
    }

    void limpar()
    {
        // Rows that refer to others go first: items before their coupon or commitment, and coupons
        // before the commitment they name. Customers, products and restrictions stay for the next
        // case.
        for (const char* tabela : {"ItemCupomFiscal", "CupomFiscal", "ItemEmpenho", "Empenho"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        avisos.clear();
    }

    BOCliente bo;
    QStringList avisos;

private:
    int32_t m_cupons = 0;
};

// By the customer's kind, with no row, a blocking row or a releasing row for
// the product; kinds outside 1 to 3 refuse everything.
TEST_F(VendaDeProdutoPermitidaTest, PorRestricao)
{
    restricao(40, 0);
    restricao(41, 1);
    // Kind 1 refuses only a product with a blocking row, while kind 2 permits only one with a
    // releasing row. Product 42, without a row, is what tells them apart: permitted under 1 and
    // refused under 2.
    const struct {
        int tipo;
        bool semLinha, bloqueado, liberado;
    } casos[] = {
        {1, true, false, true},
        {2, false, false, true},
        {0, false, false, false},
        {4, false, false, false},
    };
    // Product 42 has no row; it need not exist for the kinds that read none.
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 42, 'Arla')"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        tipo(c.tipo);
        EXPECT_EQ(bo.VendaDeProdutoPermitida(42, dinheiro("1"), QString()), c.semLinha);
        EXPECT_EQ(bo.VendaDeProdutoPermitida(40, dinheiro("1"), QString()), c.bloqueado);
        EXPECT_EQ(bo.VendaDeProdutoPermitida(41, dinheiro("1"), QString()), c.liberado);
    }
    // The warning about remaining quantity belongs to the control by commitment, so none may
    // appear for these kinds.
    EXPECT_TRUE(avisos.isEmpty());
}

// A product no register holds is the restriction's validation error, not an
// answer; the bracket is closed behind it.
TEST_F(VendaDeProdutoPermitidaTest, ProdutoDesconhecidoNaRestricao)
{
    tipo(1);
    // The outer bracket is closed before the call, so that a connection found open afterwards
    // could only have been left by the call itself.
    sistema.FecharConexao(QStringLiteral("Tela"));
    const Erro e = erroDe([&] { bo.VendaDeProdutoPermitida(99, dinheiro("1"), QString()); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // Matching from the parenthesis on leaves the start of the description free.
    EXPECT_TRUE(e.descricao().contains(QStringLiteral(") Produto inválido"))) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BOCliente.VendaDeProdutoPermitida"))) << e.fonte().toStdString();
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    // Reopens the bracket closed above, leaving the connection as the test found it.
    sistema.AbrirConexao(QStringLiteral("Tela"));
}

// Committed E (the open commitment's items of the product), sold V (the
// credit coupons under it not closed nor billed) and the item Q.
TEST_F(VendaDeProdutoPermitidaTest, PorEmpenho)
{
    const QString semEmpenho = QStringLiteral("Não consta empenho para esse produto.");
    // The remainder is E - V - Q. With 5000 committed, selling 4000 leaves 1000 and gives no
    // warning, while 4000.5 leaves 999.5 and does. With 1500 committed and 1200 sold, 300 are
    // available and an item of 400 is refused.
    const struct {
        const char* caso;
        std::vector<const char*> empenhado;
        int situacao;
        std::vector<Venda> vendas;
        const char* item;
        const char* id;
        // Without a value, the case expects no warning at all; "0,000" is a permitted sale that
        // uses up the commitment.
        std::optional<QString> aviso;  // the remaining quantity warned of
        // In the case of sales that do not count, six coupons of 900 each differ from a counting
        // one in a single field. Only the last, of 100, is deducted, so 1400 exactly exhausts the
        // 1500; counting even one of the others would leave 500 and refuse the sale.
        QString recusa;                 // empty when permitted
        const char* criado = "E-1";     // the commitment's identifier
    } casos[] = {
        {"sobram 2000", {"3000", "2000"}, 1, {}, "3000", "E-1", {}, {}},
        {"sobram 1000", {"3000", "2000"}, 1, {}, "4000", "E-1", {}, {}},
        {"sobram 999,5", {"3000", "2000"}, 1, {}, "4000.5", "E-1", QStringLiteral("999,500"), {}},
        {"esgota", {"1500"}, 1, {{.quantidade = "1000"}}, "500", "E-1", QStringLiteral("0,000"), {}},
        {"nenhum escolhido", {"1500"}, 1, {}, "1", "", {}, semEmpenho},
        {"concluido", {"1500"}, 2, {}, "1", "E-1", {}, semEmpenho},
        {"outro identificador", {"1500"}, 1, {}, "1", "E-2", {}, semEmpenho},
        {"nada disponivel", {"1500"}, 1, {{.quantidade = "1500"}}, "1", "E-1", {},
         QStringLiteral("Não existe quantidade disponível, Foi empenhado 1.500,0 unidades desse produto, entretanto "
                        "já foi vendido 1.500,0.")},
        {"insuficiente", {"1500"}, 1, {{.quantidade = "1200"}}, "400", "E-1", {},
         QStringLiteral("Não existe quantidade suficiente, Foi empenhado 1.500,0 unidades desse produto, entretanto "
                        "já foi vendido 1.200,0. Quantidade disponível 300,0.")},
        {"vendas que nao contam", {"1500"}, 1,
         {{.quantidade = "900", .conta = 3},
          {.quantidade = "900", .fechada = "S"},
          {.quantidade = "900", .tpVenda = 21},
          {.quantidade = "900", .produto = 41},
          {.quantidade = "900", .id = "E-2"},
          {.quantidade = "900", .cliente = 8},
          {.quantidade = "100", .fechada = "-"}},
         "1400", "E-1", QStringLiteral("0,000"), {}},
        {"identificador com aspas", {"10"}, 1, {}, "10", "O'BRA", QStringLiteral("0,000"), {}, "O'BRA"},
    };
    tipo(3);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        limpar();
        // The commitment precedes the sales because venda creates a concluded, empty one for an
        // identifier it does not find.
        empenho(QString::fromUtf8(c.criado), c.situacao, c.empenhado);
        // Customer 8 holds an open commitment with the same identifier and a huge quantity. A sum
        // that ignored the customer would permit the refused cases and change the quantities in
        // the messages.
        empenho(QStringLiteral("E-1"), 1, {"99999"}, 8);
        for (const Venda& v : c.vendas)
            venda(v);
        const auto vender = [&] { return bo.VendaDeProdutoPermitida(40, dinheiro(c.item), QString::fromUtf8(c.id)); };
        // An empty recusa means that the sale must be permitted; otherwise the same call must
        // raise a business-rule error with exactly that text.
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(vender());
        } else {
            const Erro e = erroDe([&] { vender(); });
            EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
            EXPECT_EQ(e.descricao(), c.recusa);
            EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BOCliente.VendaDeProdutoPermitidaControlePorEmpenho")))
                << e.fonte().toStdString();
        }
        // The whole list is compared, so a refused sale must not warn and a permitted one may warn
        // at most once.
        const QStringList esperados =
            c.aviso ? QStringList{QStringLiteral("Empenho terminando|Atenção, existem somente ") + *c.aviso
                                  + QStringLiteral(" unidades empenhadas para esse produto.|40")}
                    : QStringList{};
        EXPECT_EQ(avisos, esperados);
    }
}

// Only the customer's open commitments in the user company are concluded.
TEST_F(VendaDeProdutoPermitidaTest, AlterarEmpenhosParaConcluido)
{
    tipo(3);
    // With no commitment to conclude the call still succeeds.
    EXPECT_TRUE(bo.AlterarEmpenhosParaConcluido());
    empenho(QStringLiteral("E-1"), 1, {"10"});
    empenho(QStringLiteral("E-2"), 1, {"10"});
    // The same identifier under customer 8 must stay open, which shows that the update is bound to
    // the customer and not to the identifier alone.
    empenho(QStringLiteral("E-1"), 1, {"10"}, 8);
    EXPECT_TRUE(bo.AlterarEmpenhosParaConcluido());
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Empenho WHERE Cd_Cliente = 7 AND No_Situacao = 2"))
                  .paraLong(),
              2);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Situacao AS v FROM Empenho WHERE Cd_Cliente = 8")).paraLong(), 1);
    // Once concluded, the commitments must also be gone from the pending list.
    EXPECT_EQ(bo.rsEmpenhoPendente().RecordCount(), 0);
}

}  // namespace
