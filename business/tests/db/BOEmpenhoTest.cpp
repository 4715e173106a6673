/*
 * Tests a commitment header and its items: the rules for each edit type, the total worked out from
 * the stored items, and what saving and deleting leave in the tables. The header and item objects
 * are separate and meet through the database, so an item has to be inserted before the header's
 * calculation can count it. The helpers fill both records with the same company, customer and
 * number, which ties them together. Validation of the header recomputes the total as part of its
 * work, so several tests check the amount after a call that only validates or saves.
 */
#include "ClientesEVeiculos.h"

#include "../ValidacaoEsperada.h"
#include "BOCliente.h"
#include "BOEmpenho.h"
#include "BOItemEmpenho.h"
#include "BOProduto.h"

namespace {

using teste::erroDe;

class BOEmpenhoTest : public ClientesEVeiculos {
protected:
    void preparar() override
    {
        // This override replaces the base preparation, so it has to call it; customer 40 and
        // product 10, added next, are the defaults the record helpers use.
        ClientesEVeiculos::preparar();
        cliente(40, "AUTO VIACAO", "11.222.333/0001-81");
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 10, 'GASOLINA', 5)"));
        empenho.setObBOSistema(&sistema);
        item.setObBOSistema(&sistema);
    }
    // Resets the held record and fills everything but the total and the concluded flag. The
    // reference stays tied to that record, so a test can go on changing it between calls.
    VOEmpenho& cabecalho(int32_t empresa = 1, int32_t codigoCliente = 40)
    {
        VOEmpenho& vo = empenho.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_Cliente = codigoCliente;
        vo.Id_Empenho = QStringLiteral("E-1");
        vo.Dt_Emissao = dia(5);
        vo.No_Situacao = 1;
        return vo;
    }
    // Company, customer and number repeat those of cabecalho; an item with another key would not
    // count towards that header's total.
    VOItemEmpenho& itemDe(uint8_t numero, const char* quantidade, const char* unitario, int32_t produto = 10)
    {
        VOItemEmpenho& vo = item.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Cliente = 40;
        vo.Id_Empenho = QStringLiteral("E-1");
        vo.No_Item = numero;
        vo.Cd_Produto = produto;
        vo.Qt_Unidade = dinheiro(quantidade);
        vo.Vl_Unitario = dinheiro(unitario);
        return vo;
    }
    // The amount is compared as SQL text, which carries no trailing zeros: fifty cents read as 0.5
    // and nothing as 0.
    QString totalGravado()
    {
        return ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho WHERE Id_Empenho = 'E-1'"))
            .paraCurrency()
            .paraTextoSql();
    }
    int contar(const char* tabela)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(tabela))).paraLong();
    }
    QStringList itens(TipoConsultaItensEnum tipo)
    {
        QStringList r;
        for (db::Recordset rs = empenho.rsItens(tipo); !rs.Eof(); rs.MoveNext())
            r << rs.valor(QStringLiteral("No_Item")).paraString() + QLatin1Char(' ')
                     + rs.valor(QStringLiteral("Nm_Produto")).paraString();
        return r;
    }

    BOEmpenho empenho;
    BOItemEmpenho item;
};

const QString semEmpresa = QStringLiteral(") É obrigatório informar o código da Cliente usuária");
const QString semCliente = QStringLiteral(") É obrigatório informar o cliente");
const QString semData = QStringLiteral(") Data de emissão não informada");
const QString semValor = QStringLiteral(") Valor do empenho não informado");
const QString semSituacao = QStringLiteral(") Situação não informada ");

// A reset header keeps the number "0", so only its number rule passes; the
// company is not required on insert.
TEST_F(BOEmpenhoTest, RegrasDoCabecalho)
{
    struct Caso {
        bool resetado;
        Tp_EdicaoEnum tipo;
        QStringList itens;
    };
    // Queries and deletions ask for the key alone, so date and situation are missing from their
    // lists. No case expects the amount's message, since that rule applies to a concluded header
    // and none here is concluded.
    const Caso casos[] = {{true, teste::Inclusao, {semCliente, semData, semSituacao}},
                          {true, teste::Alteracao, {semEmpresa, semCliente, semData, semSituacao}},
                          {true, teste::Consulta, {semEmpresa, semCliente}},
                          {true, teste::Exclusao, {semEmpresa, semCliente}},
                          {false, teste::Inclusao, {}},
                          {false, teste::Alteracao, {semEmpresa}}};
    for (const Caso& c : casos) {
        if (c.resetado)
            empenho.ObVO().Default();
        else
            cabecalho(0);
        teste::esperarValidacao(empenho, "BOEmpenho", c.tipo, c.itens);
    }
}

TEST_F(BOEmpenhoTest, SemItensIncluiComTotalZeroMasNaoConclui)
{
    VOEmpenho& vo = cabecalho();
    // Without items the computed sum is 0, and it replaces this 99 before the row is written.
    vo.Vl_Total = Currency::deInteiro(99);
    empenho.Incluir();
    EXPECT_EQ(totalGravado(), QStringLiteral("0"));
    vo.Ic_Concluido = true;
    teste::esperarValidacao(empenho, "BOEmpenho", teste::Alteracao, {semValor});
}

// Each item's amount is rounded to cents, a half to the even cent, before
// the sum; the total a caller typed is replaced, a query recomputes too.
TEST_F(BOEmpenhoTest, TotalDosItensArredondadosSubstituiODigitado)
{
    cabecalho();
    empenho.Incluir();
    // 0.5 x 0.25 is 0.125, a tie that goes down to the even 0.12.
    itemDe(1, "0.5", "0.25");
    item.Incluir();
    empenho.CalcularValores();
    EXPECT_EQ(empenho.ObVO().Vl_Total, dinheiro("0.12"));
    // 1.5 x 0.25 is 0.375, a tie that goes up to 0.38, so the sum is 0.50. Taking each half
    // upwards would give 0.13 + 0.38 = 0.51.
    itemDe(2, "1.5", "0.25");
    item.Incluir();
    VOEmpenho& vo = empenho.ObVO();
    vo.Vl_Total = Currency::deInteiro(7);
    empenho.Alterar();
    EXPECT_EQ(totalGravado(), QStringLiteral("0.5"));
    vo.Vl_Total = Currency::deInteiro(7);
    EXPECT_TRUE(empenho.Validar(teste::Consulta));
    EXPECT_EQ(vo.Vl_Total, dinheiro("0.5"));
    // Concluding is accepted now because the items add up to more than zero.
    vo.Ic_Concluido = true;
    EXPECT_TRUE(empenho.Validar(teste::Alteracao));
}

// One rounding of the exact product to cents: a fifth place beyond the
// half takes it up, a tie goes to the even cent.
TEST_F(BOEmpenhoTest, TotalDoItemArredondadoUmaVez)
{
    // 0.5001 x 0.25 is 0.125025, just past the half, so 0.13. Cutting it to four places first
    // would leave 0.1250, a tie, and give 0.12. In the same way 0.0201 x 0.25 is 0.005025 and
    // gives 0.01, not 0. A negative quantity mirrors the positive one.
    const struct {
        const char* quantidade;
        const char* unitario;
        const char* total;
    } casos[] = {
        {"0.5001", "0.25", "0.13"}, {"0.5", "0.25", "0.12"},    {"1.5", "0.25", "0.38"},
        {"0.0201", "0.25", "0.01"}, {"3.3333", "1.5015", "5"}, {"-0.5001", "0.25", "-0.13"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BOItemEmpenho::totalDoItem(dinheiro(c.quantidade), dinheiro(c.unitario)), dinheiro(c.total))
            << c.quantidade << " x " << c.unitario;
    // The same amounts again through a stored item, so that the header's calculation is held to
    // the same rounding as totalDoItem.
    cabecalho();
    empenho.Incluir();
    itemDe(1, "0.5001", "0.25");
    item.Incluir();
    empenho.CalcularValores();
    EXPECT_EQ(empenho.ObVO().Vl_Total, dinheiro("0.13"));
}

TEST_F(BOEmpenhoTest, SalvarSemEmpresaIncluiNaEmpresaDoUsuario)
{
    // Company 0 is refused on an alteration but allowed on an insert, so the save ends as an
    // insert, and the row gets company 1.
    cabecalho(0);
    EXPECT_EQ(empenho.Salvar(), Tp_EdicaoInclusao);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_PessoaUsuaria AS v FROM Empenho WHERE Id_Empenho = 'E-1'")).paraLong(), 1);
}

// A header the insert refuses too is no save.
TEST_F(BOEmpenhoTest, SalvarSemClienteTerminaComOErroSemGravar)
{
    bool salvo = false;
    QObject::connect(&empenho, &BOEmpenho::RegistroSalvo, [&] { salvo = true; });
    // The company is filled in, so the missing customer is the only message expected.
    cabecalho(1, 0);
    const Erro e = erroDe([&] { empenho.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({semCliente}));
    EXPECT_FALSE(salvo);
    EXPECT_EQ(contar("Empenho"), 0);
}

// The company is required of an item on insert too; the product is no
// rule of the item's.
TEST_F(BOEmpenhoTest, ItemSemEmpresaRecusadoNaInclusao)
{
    itemDe(1, "1", "2").Cd_PessoaUsuaria = 0;
    teste::esperarValidacao(item, "BOItemEmpenho", teste::Inclusao,
                            {QStringLiteral(") É obrigatório informar a pessoa usuária")});
    itemDe(1, "1", "2", 0);
    EXPECT_TRUE(item.Validar(teste::Inclusao));
    // Number, quantity and price are all zero, and an insert names the three in that order. The
    // query below uses the same record and asks for the number alone.
    itemDe(1, "0", "0").No_Item = 0;
    teste::esperarValidacao(item, "BOItemEmpenho", teste::Inclusao,
                            {QStringLiteral(") Não foi informado o item do empenho"),
                             QStringLiteral(") Não foi informado a quantidade de produto"),
                             QStringLiteral(") Valor unitário não informado")});
    teste::esperarValidacao(item, "BOItemEmpenho", teste::Consulta,
                            {QStringLiteral(") Não foi informado o item do empenho")});
}

// The rules pass an item without product (its 0 written as Null); the
// database refuses it.
TEST_F(BOEmpenhoTest, ItemSemProdutoRecusadoPeloBanco)
{
    // The header is stored first, so a missing header cannot be what makes the database refuse the
    // item.
    cabecalho();
    empenho.Incluir();
    itemDe(1, "1", "2", 0);
    EXPECT_EQ(erroDe([&] { item.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(contar("ItemEmpenho"), 0);
}

TEST_F(BOEmpenhoTest, ItensDeQualquerTipoDeConsultaEExclusaoLevaOsItens)
{
    cabecalho();
    empenho.Incluir();
    // Inserted as 2 then 1, while the list expected below runs 1 then 2: the rows come in item
    // order, not in order of insertion.
    for (uint8_t n : {2, 1}) {
        itemDe(n, "1", "3");
        item.Incluir();
    }
    const QStringList todos{"1 GASOLINA", "2 GASOLINA"};
    // The type does not filter: even the services query returns both product items.
    for (const TipoConsultaItensEnum tipo : {TodosItens, SomenteProdutos, SomenteServicos})
        EXPECT_EQ(itens(tipo), todos) << tipo;
    // What comes back here is a closed recordset, not an open one without rows, so a caller has to
    // look at the state before reading.
    EXPECT_EQ(empenho.ConsultarCupons().State(), db::adStateClosed);
    empenho.Excluir();
    EXPECT_EQ(contar("ItemEmpenho"), 0);
    EXPECT_EQ(contar("Empenho"), 0);
}

// The customer object is a new one at every read; the product object is
// read again only when the item's product changed.
TEST_F(BOEmpenhoTest, ClienteLidoACadaLeituraEProdutoSoQuandoMuda)
{
    cabecalho();
    // Both pointers are held until the comparison, so the second object cannot take the address of
    // a freed first one.
    const std::shared_ptr<BOCliente> primeiro = empenho.ObBOCliente();
    const std::shared_ptr<BOCliente> segundo = empenho.ObBOCliente();
    EXPECT_NE(primeiro, segundo);
    EXPECT_EQ(segundo->ObVO().Nm_Pessoa, QStringLiteral("AUTO VIACAO"));
    // Code 0 gives an empty customer and raises nothing.
    empenho.ObVO().Cd_Cliente = 0;
    EXPECT_EQ(empenho.ObBOCliente()->ObVO().Cd_Cliente(), 0);
    EXPECT_TRUE(empenho.ObBOCliente()->ObVO().Nm_Pessoa.isEmpty());

    itemDe(1, "1", "1");
    EXPECT_EQ(item.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("GASOLINA"));
    // The row changes but the item's product code stays 10, so the name already loaded is still
    // the one returned.
    executar(QStringLiteral("UPDATE Produto SET Nm_Produto = 'ETANOL' WHERE Cd_Produto = 10"));
    EXPECT_EQ(item.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("GASOLINA"));
}

TEST_F(BOEmpenhoTest, CalculoQueFalhaFalhaAValidacao)
{
    cabecalho();
    // The header itself breaks no rule, so the error can only come from summing the items. Its
    // source keeps the calculation's label and ends with that of Validar, the outermost call.
    executar(QStringLiteral("DROP TABLE ItemEmpenho"));
    const Erro e = erroDe([&] { empenho.Validar(teste::Inclusao); });
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BOEmpenho.CalcularValores"))) << e.fonte().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BOEmpenho.Validar"))) << e.fonte().toStdString();
}

}  // namespace
