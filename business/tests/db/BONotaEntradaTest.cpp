/*
 * Exercises incoming invoices against the database: how one is identified and read, what deleting
 * it takes along, and what concluding it checks and writes. A base fixture stores two invoices and
 * offers registro to load keys into the business object; one derived fixture adds ledger entries,
 * discharges and a payable for deletes, the other prepares a concluded invoice that passes its
 * rules. Tests depart from that state and compare the failures, the stored item columns or the
 * rows left. Two tests kill another process half-way to prove that an interrupted delete or
 * conclusion leaves the stored invoice whole.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOItemNotaEntrada.h"
#include "BOSistema.h"
#include "BONotaEntrada.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "PassoMorto.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

#include <functional>
#include <memory>

namespace {

using teste::erroDe;
using teste::esperarValidacao;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d));
}

// Suppliers 30 "ABC LTDA" and 31 "POSTO SUL"; invoice 4567 of supplier 30
// (entry 71, type 1) delivered on 05/03 with a shop item (product 10) and
// invoice 88 (entry 72) with a shop item only.
class BONotaEntradaTest : public BancoDoNegocio {
protected:
    // Products 10 and 30 differ in Fl_VendBomba, which marks 30 as the fuel. Reading the company
    // near the end fills the system's company record before bo is tied to the system.
    void preparar() override
    {
        for (const char* sql : {
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (30, 'ABC LTDA')",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (31, 'POSTO SUL')",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 30)",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 31)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) VALUES (1, 10, 'OLEO 1L', 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                 "VALUES (1, 30, 'DIESEL', 1, 1)",
             })
            executar(QString::fromUtf8(sql));
        nota(71, 4567);
        nota(72, 88);
        item(71, 1, 10);
        item(72, 1, 10);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        bo.setObBOSistema(&sistema);
    }

    void nota(int entrada, int numero)
    {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Cd_Operacao, Dt_Emissao, Dt_Entrega) VALUES (1, %1, %2, 30, 1, 10, %3, %3)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(DialetoSql::date(dia(5))));
    }
    // Written by SQL, so no Cardex row comes with the item; itemComLancamento below is the way to
    // get one.
    void item(int entrada, int numero, int32_t produto)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem) "
                                "VALUES (1, %1, %2, %3, '1102', '040', 10, 5, 50)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(produto));
    }
    void paginaDoLmc(int d)
    {
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES (1, 30, %1, %2)")
                     .arg(DialetoSql::date(dia(d)))
                     .arg(d));
    }

    // Default wipes what an earlier read or validation left in the record, then the given keys go
    // in; 0 stands for a key not given. The reference returned is the object's own record and
    // stays valid across Consultar, so tests read results through it.
    VONotaEntrada& registro(int32_t empresa, int32_t entrada, int32_t fornecedor, int32_t tipo, int32_t numero)
    {
        VONotaEntrada& vo = bo.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Entrada = entrada;
        vo.setCd_Fornecedor(fornecedor);
        vo.Cd_TipoNF = tipo;
        vo.No_Nota = numero;
        return vo;
    }

    BONotaEntrada bo;
};

// What identifies an invoice; a record with its entry number needs no
// supplier, type or number, and an open invoice nothing more.
TEST_F(BONotaEntradaTest, ChecagensDaIdentificacao)
{
    const QString empresa = QStringLiteral(") É obrigatório informar a empresa usuária");
    const QString fornecedor = QStringLiteral(") É obrigatório informar o código do fornecedor");
    const QString modelo = QStringLiteral(") É obrigatório informar modelo e série");
    const QString numero = QStringLiteral(") É obrigatório informar o número da nota");
    const QString invalido = QStringLiteral(") Fornecedor inválido");
    // Supplier 99 does not exist: it is refused for a new invoice and passes when the entry number
    // is given. Entry 72 with company 0 fails for the company alone.
    const struct {
        const char* nome;
        int32_t empresa, entrada, fornecedor, tipo, numero;
        QStringList falhas;
    } casos[] = {
        {"so empresa e entrada", 1, 72, 0, 0, 0, {}},
        {"nova sem fornecedor, modelo nem numero", 1, 0, 0, 0, 0, {fornecedor, modelo, numero}},
        {"nova de fornecedor inexistente", 1, 0, 99, 1, 5, {invalido}},
        {"com entrada, fornecedor inexistente", 1, 72, 99, 1, 5, {}},
        {"nova completa", 1, 0, 31, 1, 5, {}},
        {"sem empresa", 0, 72, 30, 1, 88, {empresa}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The five edit types share one list of failures while the invoice is not concluded; the
        // extra rules start once Ic_Concluido is set.
        for (const Tp_EdicaoEnum tipo :
             {teste::Omitido, teste::Inclusao, teste::Alteracao, teste::Consulta, teste::Exclusao}) {
            registro(c.empresa, c.entrada, c.fornecedor, c.tipo, c.numero);
            esperarValidacao(bo, "BONotaEntrada", tipo, c.falhas);
        }
    }
}

TEST_F(BONotaEntradaTest, ConsultarPorQualquerDasChaves)
{
    // With entry 0 the search falls to supplier, type and number; with an entry number those three
    // may stay 0 and are filled in by the read.
    VONotaEntrada& vo = registro(1, 0, 30, 1, 88);
    bo.Consultar();
    EXPECT_EQ(vo.No_Entrada, 72);
    registro(1, 71, 0, 0, 0);
    bo.Consultar();
    EXPECT_EQ(vo.No_Nota, 4567);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("ABC LTDA"));
}

// The supplier follows the record's code; one handed in that already holds
// the user company and the code is used as it is.
TEST_F(BONotaEntradaTest, FornecedorSegueOCodigoDaNota)
{
    VONotaEntrada& vo = registro(1, 71, 30, 1, 4567);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("ABC LTDA"));
    vo.setCd_Fornecedor(31);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("POSTO SUL"));
    // Code 99 has no supplier; the object must not go on showing POSTO SUL from the previous read.
    vo.setCd_Fornecedor(99);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QString());
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Cd_Fornecedor(), 0) << "its defaults, keys included";

    auto proprio = std::make_shared<BOFornecedor>();
    proprio->ObVO().Cd_PessoaUsuaria = 1;
    proprio->ObVO().setCd_Fornecedor(30);
    // A name the database does not have: if supplier 30 were read again it would turn into ABC
    // LTDA.
    proprio->ObVO().Nm_Pessoa = QStringLiteral("COMO VEIO");
    bo.setObBOFornecedor(proprio);
    vo.setCd_Fornecedor(30);
    EXPECT_EQ(&bo.ObBOFornecedor(), proprio.get());
    EXPECT_EQ(proprio->ObVO().Nm_Pessoa, QStringLiteral("COMO VEIO"));
    // The object handed in stops being enough here: code 31 no longer matches it, so the
    // supplier's name has to come from the database.
    vo.setCd_Fornecedor(31);
    EXPECT_EQ(bo.ObBOFornecedor().ObVO().Nm_Pessoa, QStringLiteral("POSTO SUL"));
}

// A fuel item and a delivery on or before the last fuel-book page.
TEST_F(BONotaEntradaTest, NotaDeCombustivelCobertaPeloLmc)
{
    // Delivery is on 05/03, so a last page of day 5 or 6 covers it and one of day 4 does not. Both
    // conditions are needed: pages without a fuel item, or fuel without pages, give false.
    const struct {
        const char* nome;
        bool combustivel;
        int ultimaPagina;  // 0: no page
        bool coberta;
    } casos[] = {
        {"entrega no dia da ultima pagina", true, 5, true},
        {"entrega antes dela", true, 6, true},
        {"entrega um dia depois", true, 4, false},
        {"sem pagina", true, 0, false},
        {"sem combustivel", false, 6, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Lmc"));
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Item = 2"));
        if (c.combustivel)
            item(71, 2, 30);
        if (c.ultimaPagina)
            paginaDoLmc(c.ultimaPagina);
        registro(1, 71, 0, 0, 0);
        bo.Consultar();
        EXPECT_EQ(bo.VerificarSeENotaDeCombustivelESeFoiFeitoLmc(), c.coberta);
    }
}

}  // namespace

// Invoice 71 with three items, two discharges and a payable; what the
// delete leaves behind.
class ExclusaoDaNotaEntradaTest : public BONotaEntradaTest {
protected:
    void preparar() override
    {
        BONotaEntradaTest::preparar();
        // Operation 10 keeps each item's ledger entry: item 1 gets its own.
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Entrada = 71"));
        // Three items inserted by the business object leave three Cardex rows, the figure the
        // tests compare after a refused delete.
        for (int n : {1, 2, 3})
            itemComLancamento(71, n);
        // Payable 9 reaches the invoice through ContaAPagarDeNotaEntrada by supplier, type and
        // number, not by entry number.
        for (const char* sql : {
                 "INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_Produto) VALUES (1, 1, 30)",
                 "INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_Produto) VALUES (1, 2, 30)",
                 "INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, Qt_UnidadeDescarga) "
                 "VALUES (1, 71, 1, 30, 100)",
                 "INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, Qt_UnidadeDescarga) "
                 "VALUES (1, 71, 2, 30, 200)",
                 "INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, Cd_TipoContaAPagar, Vl_Debito) "
                 "VALUES (1, 9, 30, 1, 50)",
                 "INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, Cd_TipoNF, "
                 "No_Nota) VALUES (1, 9, 30, 1, 4567)",
             })
            executar(QString::fromUtf8(sql));
        gravarEventos(bo, eventos);
    }

    // Saving by Incluir, unlike the SQL in item, gives the item its ledger entry. The invoice
    // number and delivery date repeat the header's values, 4567 and 05/03, so the item's record
    // agrees with the invoice.
    void itemComLancamento(int32_t entrada, int32_t numero)
    {
        BOItemNotaEntrada i;
        i.setObBOSistema(&sistema);
        VOItemNotaEntrada& vo = i.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Entrada = entrada;
        vo.No_Item = numero;
        vo.setCd_ProdutoItem(10);
        vo.Cd_CfopItem = QStringLiteral("1102");
        vo.No_SitTributaria = QStringLiteral("040");
        vo.Qt_UnidadeItem = 10;
        vo.Vl_UnitNota = 5;
        vo.Vl_TotalItem = 50;
        vo.No_Nota = 4567;
        vo.Dt_Entrega = dia(5);
        i.Incluir();
    }

    // Payment 5 covers payable 9 in full: 50.00 of principal and no late charge. The
    // PagamentoDeConta row is what ties the two together.
    void pagar()
    {
        executar(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Vl_Principal, Vl_MoraOuMulta, "
                                "Vl_Pagamento, Dt_Pagamento, No_PagamentoPor, No_PagamentoDe) VALUES (1, 5, 50, 0, 50, %1, 1, 1)")
                     .arg(DialetoSql::date(dia(6))));
        executar(QStringLiteral(
            "INSERT INTO PagamentoDeConta (Cd_Pagamento, Cd_PessoaUsuaria, No_ContasAPagar) VALUES (5, 1, 9)"));
    }

    // The invoice's rows left: header, items, discharges, payables, links.
    QList<int32_t> linhasDaNota71()
    {
        // Cardex is counted as a whole, with no filter. That works since invoice 72's item came by
        // SQL and has no entry there, so the rows are those of invoice 71. Untouched, the list
        // reads 1, 3, 3, 2, 1, 1.
        QList<int32_t> r;
        for (const char* sql : {"SELECT COUNT(*) AS v FROM NotaEntrada WHERE No_Entrada = 71",
                                "SELECT COUNT(*) AS v FROM ItemNotaEntrada WHERE No_Entrada = 71",
                                "SELECT COUNT(*) AS v FROM Cardex",
                                "SELECT COUNT(*) AS v FROM Descarga WHERE No_Entrada = 71",
                                "SELECT COUNT(*) AS v FROM ContaAPagar WHERE No_ContasAPagar = 9",
                                "SELECT COUNT(*) AS v FROM ContaAPagarDeNotaEntrada WHERE No_ContasAPagar = 9"})
            r << ler(QString::fromUtf8(sql)).paraLong();
        return r;
    }

    // A full read and not just the keys: deleting the header takes supplier, type and number too,
    // and Consultar fills them from the entry number.
    void lerNota71()
    {
        registro(1, 71, 0, 0, 0);
        bo.Consultar();
    }

    QStringList eventos;
};

TEST_F(ExclusaoDaNotaEntradaTest, ExcluiItensDescargasEContasComANota)
{
    lerNota71();
    bo.Excluir();
    EXPECT_EQ(linhasDaNota71(), (QList<int32_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM NotaEntrada")).paraLong(), 1) << "invoice 72 stays";
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaEntrada")).paraLong(), 1);
    // One event for the whole invoice: the deletes of items and discharges are not announced
    // through bo.
    EXPECT_EQ(eventos, QStringList{"RegistroExcluido"});
}

TEST_F(ExclusaoDaNotaEntradaTest, SemDependentesSoOCabecalho)
{
    // Invoice 73 shares supplier and type with 71, so a delete that matched too widely would show
    // in the counts of 71.
    nota(73, 99);
    registro(1, 73, 0, 0, 0);
    bo.Consultar();
    bo.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM NotaEntrada WHERE No_Entrada = 73")).paraLong(), 0);
    EXPECT_EQ(linhasDaNota71(), (QList<int32_t>{1, 3, 3, 2, 1, 1}));
    EXPECT_EQ(eventos, QStringList{"RegistroExcluido"});
}

// Refused before anything is deleted, not after the items and discharges.
TEST_F(ExclusaoDaNotaEntradaTest, ContaPagaRecusaComANotaInteira)
{
    pagar();
    lerNota71();
    const Erro e = erroDe([&] { bo.Excluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Existe pagamento(s) para esssa nota fiscal de entrada, verifique a(s) "
                                            "conta(s) a pagar."));
    // The text follows the error upwards: raised in ExcluirContasAPagar, it then passes through
    // Excluir, which adds its own name at the end.
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> BONotaEntrada.ExcluirContasAPagar,  -> BONotaEntrada.ExcluirContasAPagar"
                                        " -> BONotaEntrada.Excluir"));
    EXPECT_EQ(linhasDaNota71(), (QList<int32_t>{1, 3, 3, 2, 1, 1}));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
}

// The header is deleted by its four fields only: its children come back.
TEST_F(ExclusaoDaNotaEntradaTest, SemNumeroDaNotaFalhaNoCabecalhoComANotaInteira)
{
    lerNota71();
    // Cleared after the read, so the entry number still leads to the children and they go first;
    // the header then lacks a key, and the rollback has to bring them back.
    bo.ObVO().No_Nota = 0;
    EXPECT_EQ(erroDe([&] { bo.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(linhasDaNota71(), (QList<int32_t>{1, 3, 3, 2, 1, 1}));
    EXPECT_TRUE(eventos.isEmpty());
}

// Invoice 71 concluded: one item of product 10 (10 x 100.00, "040",
// operation 40 keeps no ledger), carrier 31, delivered on 05/03, the last
// closed day 04/03; as it stands it passes.
class ConclusaoDaNotaEntradaTest : public BONotaEntradaTest {
protected:
    void preparar() override
    {
        BONotaEntradaTest::preparar();
        // Closing day 4 leaves the delivery of 05/03 on the first open day, so the cases fail by
        // their own rule and not by the closed-day guard.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia(4))));
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Entrada = 71"));
        // Product 12, whole enough to be saved with the ST an item hands it.
        for (const char* sql : {
                 "INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST) VALUES (2, 'REVENDA', 0)",
                 "INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Nm_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                 "Cd_Nivel3) VALUES (1, 50, 'VENDAS', 3, 1, 2)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Cd_Unidade, "
                 "Cd_GrupoProduto, Cd_ContaMargemContribuicao, No_SitTributaria, No_TribIcms, Tx_BaseCalculo, Tx_Icms, "
                 "Vl_Preco) VALUES (1, 12, 'Filtro', 1, 2, 'UN', 1, 50, '000', 0, 100, 17, 25)",
             })
            executar(QString::fromUtf8(sql));
    }

    // Items 1, 2, ... of invoice 71 (of product 10 unless one is given), each "quantidade x preco" with the
    // given columns.
    void itens(const QStringList& definicoes)
    {
        // A definition such as "3x10;Vl_Frete=1.5" becomes quantity 3, price 10, total 30 and the
        // extra column Vl_Frete with 1.5. Values go into the SQL as written, so text values bring
        // their own quotes, as in '040'. Items are numbered from 1 in list order, and the old ones
        // are removed first so those numbers are free.
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Entrada = 71"));
        int n = 0;
        for (const QString& d : definicoes) {
            QStringList partes = d.split(QLatin1Char(';'));
            const QStringList qp = partes[0].split(QLatin1Char('x'));
            QString colunas, valores;
            // Added just when the definition names no product, since a column may not appear twice
            // in the INSERT.
            if (!d.contains(QLatin1String("Cd_ProdutoItem")))
                partes << QStringLiteral("Cd_ProdutoItem=10");
            for (const QString& extra : partes.mid(1)) {
                const QStringList kv = extra.split(QLatin1Char('='));
                colunas += QLatin1String(", ") + kv[0];
                valores += QLatin1String(", ") + kv[1];
            }
            const double q = qp[0].toDouble(), p = qp[1].toDouble();
            executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, "
                                    "Cd_CfopItem, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem%1) VALUES (1, 71, %2, "
                                    "'1556', %3, %4, %5%6)")
                         .arg(colunas)
                         .arg(++n)
                         .arg(q)
                         .arg(p)
                         .arg(q * p)
                         .arg(valores));
        }
    }

    // Consultar comes before the changes because it would overwrite them. What is set here stays
    // in memory until a test calls Alterar, and the two totals of 1000 fit one item of 10 x 100;
    // tests whose items add up to something else must set their own.
    VONotaEntrada& concluida()
    {
        VONotaEntrada& vo = registro(1, 71, 0, 0, 0);
        bo.Consultar();
        vo.Ic_Concluido = true;
        vo.Cd_Operacao = OperacaoEntradaCompraParaConsumo;
        vo.Dt_Saida = dia(5);
        vo.No_TipoFrete = 1;
        vo.setCd_ForFrete(31);
        vo.Vl_TotProd = Currency::deInteiro(1000);
        vo.Vl_Total = Currency::deInteiro(1000);
        return vo;
    }

    // A column never written (Null) reads 0.
    float doItem(int numero, const char* coluna)
    {
        const Variant v = ler(QStringLiteral("SELECT %1 AS v FROM ItemNotaEntrada WHERE No_Entrada = 71 AND No_Item = %2")
                                  .arg(QLatin1String(coluna))
                                  .arg(numero));
        return v.ehNull() ? 0.0f : v.paraSingle();
    }
};

Currency reais(const char* texto)
{
    return Currency::deTextoSql(QString::fromLatin1(texto));
}

TEST_F(ConclusaoDaNotaEntradaTest, RegrasDaNotaConcluida)
{
    const QString emissaoFutura = QStringLiteral(") Não é permitido data de emissão futura");
    const QString saidaAnterior = QStringLiteral(") A data de saída não pode ser anterior que a data de emissão");
    const QString entregaAnterior = QStringLiteral(") A data de entrega não pode ser anterior que a data de emissão");
    const QString st = QStringLiteral(") é impossível que a base seja menor que o imposto devido (ICMS ST)");
    const QString item040 = QStringLiteral("10x100;No_SitTributaria='040'");
    // Amounts of -0.01 leave the total off by 0.01, inside the 0.02 tolerance, so the sign rule is
    // what fails and the total rule stays quiet. An ST base of -0.01 is also below the ST of 0,
    // hence the second failure there; an ST of 0.01 over a base of 0 fails just that second rule.
    const struct {
        const char* nome;
        QStringList itens;
        // The emission case takes today's date from Relogio at 10:00. That is later than the exit
        // and delivery of 05/03/2024, so the two order rules fail along with the future-date rule.
        std::function<void(VONotaEntrada&)> mudar;
        QStringList falhas;
    } casos[] = {
        {"como esta", {item040}, [](VONotaEntrada&) {}, {}},
        // Without items: an item would ask the operation of its ledger first.
        {"sem operacao",
         {},
         [](VONotaEntrada& n) {
             // Products at 0 agree with the empty item list, and 5.00 of freight keeps the total
             // above zero; a total of 0 would bring in the failure about missing items, as in "sem
             // total".
             n.Cd_Operacao = OperacaoEntrada(0);
             n.Vl_TotProd = Currency();
             n.Vl_Frete = reais("5");
             n.Vl_Total = reais("5");
         },
         {") É obrigatório informar a operação"}},
        {"sem emissao", {item040}, [](VONotaEntrada& n) { n.Dt_Emissao = Data::zero(); },
         {") É obrigatório informar a data de emissão"}},
        {"emissao hoje as 10h", {item040},
         [](VONotaEntrada& n) { n.Dt_Emissao = Data::civil(Relogio::atual().agora().date(), QTime(10, 0)); },
         {emissaoFutura, saidaAnterior, entregaAnterior}},
        {"sem saida", {item040}, [](VONotaEntrada& n) { n.Dt_Saida = Data::zero(); },
         {") É obrigatório informar a data de saída"}},
        {"saida antes da emissao", {item040}, [](VONotaEntrada& n) { n.Dt_Saida = dia(4); }, {saidaAnterior}},
        {"saida futura", {item040}, [](VONotaEntrada& n) { n.Dt_Saida = Data::civil(QDate(2100, 1, 1)); },
         {") A data de saída não pode ser futura"}},
        {"entrega futura", {item040}, [](VONotaEntrada& n) { n.Dt_Entrega = Data::civil(QDate(2100, 1, 1)); },
         {") A data de entrega não pode ser futura"}},
        {"sem tipo de frete", {item040}, [](VONotaEntrada& n) { n.No_TipoFrete = 0; },
         {") É obrigatório informar o tipo de frete"}},
        {"sem transportador", {item040}, [](VONotaEntrada& n) { n.setCd_ForFrete(0); },
         {") É obrigatório informar o código do transportador"}},
        {"transportador desconhecido", {item040}, [](VONotaEntrada& n) { n.setCd_ForFrete(99); },
         {") Transportador inválido"}},
        {"frete no total", {item040},
         [](VONotaEntrada& n) {
             n.Vl_Frete = reais("50");
             n.Vl_Total = reais("1050");
         },
         {}},
        {"frete e 0,02 a menos", {item040},
         [](VONotaEntrada& n) {
             // The sum is 1000 + 50 = 1050.00; 1049.98 is 0.02 short and still passes, while
             // 1049.97 in the next case is 0.03 short and fails.
             n.Vl_Frete = reais("50");
             n.Vl_Total = reais("1049.98");
         },
         {}},
        {"frete e 0,03 a menos", {item040},
         [](VONotaEntrada& n) {
             n.Vl_Frete = reais("50");
             n.Vl_Total = reais("1049.97");
         },
         {QStringLiteral(") Os valores informados na NF estão inconsistentes, o soma de 'Total de produtos' + 'Valor "
                         "Frete' totaliza: 1.050,00, esse valor é diferente do valor total da nota: 1.049,97")}},
        {"desconto no total: tipo 2, produtos nao conferidos", {item040},
         [](VONotaEntrada& n) {
             // 1200 - 200 = 1000, the total already in the record. The items add up to 1000 and
             // not to 1200, which goes unreported in this case.
             n.Vl_TotProd = reais("1200");
             n.Vl_DescontoGeral = reais("200");
         },
         {}},
        {"ST fora do total: tipo 0, produtos nao conferidos", {"10x90;No_SitTributaria='060';Vl_IcmsStItem=100"},
         [](VONotaEntrada& n) {
             // The total of 1000 matches the products without the 100 of ST, so ST is taken as
             // left out of it. The items come to 900 against 1000 of products, again without a
             // failure. The base equals the tax, the lowest value its rule accepts.
             n.Vl_IcmsST = reais("100");
             n.Vl_BasCalIcmsST = reais("100");
         },
         {}},
        {"sem total", {item040}, [](VONotaEntrada& n) { n.Vl_Total = Currency(); },
         {QStringLiteral(") Os valores informados na NF estão inconsistentes, o soma de 'Total de produtos' totaliza: "
                         "1.000,00, esse valor é diferente do valor total da nota: 0,00"),
          QStringLiteral(") Não é permitido concluir a nota sem a digitação de itens")}},
        {"outras despesas negativas", {item040}, [](VONotaEntrada& n) { n.Vl_OutrasDespesas = reais("-0.01"); },
         {") O valor de outras despesas deverá ser maior que zero"}},
        {"desconto negativo", {item040}, [](VONotaEntrada& n) { n.Vl_DescontoGeral = reais("-0.01"); },
         {") O valor do desconto geral deverá ser maior que zero"}},
        {"acrescimo negativo", {item040}, [](VONotaEntrada& n) { n.Vl_AcrescimoGeral = reais("-0.01"); },
         {") O valor do acrescimo geral deverá ser maior que zero"}},
        {"base ST negativa", {item040}, [](VONotaEntrada& n) { n.Vl_BasCalIcmsST = reais("-0.01"); },
         {") O valor da base de calculo do ICMS deverá ser maior que zero", st}},
        {"base ST abaixo do imposto", {item040}, [](VONotaEntrada& n) { n.Vl_IcmsST = reais("0.01"); }, {st}},
        {"seguro negativo", {item040}, [](VONotaEntrada& n) { n.Vl_Seguro = reais("-0.01"); },
         {") O valor do seguro deverá ser maior que zero"}},
        {"ST dos itens 0,01 abaixo", {"10x100;No_SitTributaria='060';Vl_IcmsStItem=99.99"},
         [](VONotaEntrada& n) {
             // 99.99 against 100.00 is 0.01 apart and passes; the two cases below use 99.97. ST
             // now belongs to the total, 1000 + 100 = 1100.
             n.Vl_IcmsST = reais("100");
             n.Vl_BasCalIcmsST = reais("100");
             n.Vl_Total = reais("1100");
         },
         {}},
        {"ST dos itens 0,03 abaixo, anterior igual",
         {"10x100;No_SitTributaria='060';Cd_ProdutoItem=12;Vl_IcmsStItem=99.97;Vl_IcmsStAnterior=100;"
          "Vl_BaseCalculoIcmsStAnterior=500"},
         [](VONotaEntrada& n) {
             // The item's own ST is 0.03 short, but its earlier ST, Vl_IcmsStAnterior, is 100 and
             // equals the header's, which is enough to pass. Product 12 is used because the ST is
             // handed on to the product, which must then be complete enough to save.
             n.Vl_IcmsST = reais("100");
             n.Vl_BasCalIcmsST = reais("100");
             n.Vl_Total = reais("1100");
         },
         {}},
        {"ST dos itens 0,03 abaixo", {"10x100;No_SitTributaria='060';Vl_IcmsStItem=99.97"},
         [](VONotaEntrada& n) {
             n.Vl_IcmsST = reais("100");
             n.Vl_BasCalIcmsST = reais("100");
             n.Vl_Total = reais("1100");
         },
         {QStringLiteral(") Valor do ICMS substituição incorreto, o valor calculado pelos itens: 99,97 valor informado "
                         "na nota fiscal: 100,00")}},
        {"ICMS 1,50 abaixo", {"10x100;No_SitTributaria='000';Tx_Icms=17"},
         [](VONotaEntrada& n) {
             // 17% of 1000 is 170.00. A tax of 168.50 is 1.50 away and fails; 169.00 in the next
             // case is exactly 1.00 away and passes.
             n.Vl_BasCalIcms = reais("1000");
             n.Vl_Icms = reais("168.50");
         },
         {QStringLiteral(") Valor da base do Icms incorreto, o valor calculado pelos itens: 170,00 valor informado na "
                         "nota fiscal: 168,50")}},
        {"ICMS 1,00 abaixo", {"10x100;No_SitTributaria='000';Tx_Icms=17"},
         [](VONotaEntrada& n) {
             n.Vl_BasCalIcms = reais("1000");
             n.Vl_Icms = reais("169");
         },
         {}},
        {"base errada com e sem IPI: nada", {"10x100;No_SitTributaria='000';Tx_Icms=17"},
         [](VONotaEntrada& n) {
             // 900 matches the items' base neither with IPI nor without it, and then the tax is
             // not compared either: 1.00 against 170.00 raises nothing.
             n.Vl_BasCalIcms = reais("900");
             n.Vl_Icms = reais("1");
         },
         {}},
        {"descontos do item: 44,00 e 7,48",
         {"10x5;No_SitTributaria='000';Tx_Icms=17;Vl_DescontoItem=1;Tx_DescontoItem=10"},
         [](VONotaEntrada& n) {
             // 10 x 5 is 50; 10% takes 5 and the fixed discount 1, leaving 44.00. The header says
             // 45.00, so the products fail. With a base of 44 the tax is compared: 17% gives 7.48
             // against 0.00.
             n.Vl_TotProd = reais("45");
             n.Vl_Total = reais("45");
             n.Vl_BasCalIcms = reais("44");
         },
         {QStringLiteral(") Valor total do produto incorreto, o valor calculado pelos itens: 44,00 valor informado na "
                         "nota fiscal: 45,00"),
          QStringLiteral(") Valor da base do Icms incorreto, o valor calculado pelos itens: 7,48 valor informado na "
                         "nota fiscal: 0,00")}},
        {"040 fora da base", {"10x5;No_SitTributaria='040';Vl_DescontoItem=1;Tx_DescontoItem=10"},
         [](VONotaEntrada& n) {
             // The same discounts give 44.00, now matched by the header. Situation 040 puts
             // nothing in the ICMS base, so base and tax may stay 0.
             n.Vl_TotProd = reais("44");
             n.Vl_Total = reais("44");
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        itens(c.itens);
        // The items must be stored and the invoice read before the change is applied; concluida
        // would undo a change made earlier.
        c.mudar(concluida());
        // Both types run on the same record, so a second validation over what the first one wrote
        // has to give the same failures.
        for (const Tp_EdicaoEnum tipo : {teste::Omitido, teste::Alteracao})
            esperarValidacao(bo, "BONotaEntrada", tipo, c.falhas);
        EXPECT_EQ(bo.ObVO().Cd_Cfop, c.itens.isEmpty() ? QString() : QStringLiteral("1556 ")) << "the items' CFOPs";
    }
}

// Each item's per-unit share; the last takes what is left of the amount.
TEST_F(ConclusaoDaNotaEntradaTest, RateiosPorItem)
{
    const QString i040 = QStringLiteral(";No_SitTributaria='040'");
    // A share is the amount times the item's part of the products, divided by its quantity: 10 x
    // 60 / 100 = 6.00, over 10 units 0.6. The last item gets the 4.00 left, over 10 units 0.4.
    const struct {
        const char* nome;
        QStringList itens;
        std::function<void(VONotaEntrada&)> mudar;
        // Vl_FreteCTRC is shared into the item column Vl_Frete and stays outside the invoice
        // total. At 0 it writes 0 over the 1.5 and 2 already stored; at 10.00 it gives 3 over 3
        // units and 7 over 7, 1.0 each.
        const char* coluna;
        // Thirds show two precisions. A surcharge of 10.00 less 3.33 for the first item leaves
        // 6.67, and half of that is 3.335. A discount of 10.00 less 3.3333 leaves 6.6667, and half
        // of that is 3.33335.
        std::vector<float> partes;
    } casos[] = {
        {"desconto 10,00 sobre 60,00 e 40,00", {"10x6" + i040, "10x4" + i040},
         [](VONotaEntrada& n) { n.Vl_DescontoGeral = reais("10"); }, "Vl_RateioDescontoGeral", {0.6f, 0.4f}},
        {"acrescimo 10,00 sobre 60,00 e 40,00", {"10x6" + i040, "10x4" + i040},
         [](VONotaEntrada& n) { n.Vl_AcrescimoGeral = reais("10"); }, "Vl_RateioAcrescimoGeral", {0.6f, 0.4f}},
        {"acrescimo 10,00 sobre tres de 10,00", {"1x10" + i040, "1x10" + i040, "1x10" + i040},
         [](VONotaEntrada& n) { n.Vl_AcrescimoGeral = reais("10"); }, "Vl_RateioAcrescimoGeral",
         {3.333333f, 3.335f, 3.33f}},
        {"desconto 10,00 sobre tres de 10,00", {"1x10" + i040, "1x10" + i040, "1x10" + i040},
         [](VONotaEntrada& n) { n.Vl_DescontoGeral = reais("10"); }, "Vl_RateioDescontoGeral",
         {3.3333333f, 3.33335f, 3.3334f}},
        {"frete, seguro e despesas com o ST do item", {"3x10" + i040, "7x10;No_SitTributaria='060';Vl_IcmsStItem=7"},
         [](VONotaEntrada& n) {
             // 4 + 5 + 1 = 10 is shared over 30 and 70. Item 1 gets 3 over 3 units, 1.0. Item 2
             // gets 7 plus its own ST of 7, and 14 over 7 units is 2.0.
             n.Vl_Frete = reais("4");
             n.Vl_Seguro = reais("5");
             n.Vl_OutrasDespesas = reais("1");
             n.Vl_IcmsST = reais("7");
             n.Vl_BasCalIcmsST = reais("7");
         },
         "Vl_Despesas", {1.0f, 2.0f}},
        {"frete do conhecimento 0 limpa o frete dos itens",
         {"3x10;Vl_Frete=1.5" + i040, "7x10;Vl_Frete=2" + i040}, [](VONotaEntrada&) {}, "Vl_Frete", {0.0f, 0.0f}},
        {"frete do conhecimento 10,00", {"3x10" + i040, "7x10" + i040},
         [](VONotaEntrada& n) { n.Vl_FreteCTRC = reais("10"); }, "Vl_Frete", {1.0f, 1.0f}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        itens(c.itens);
        VONotaEntrada& n = concluida();
        n.Vl_TotProd = reais("100");
        n.Vl_Total = reais("100");
        c.mudar(n);
        // Worked out after the change, so the total agrees with whatever amounts the case set; a
        // mismatch would make Validar fail.
        n.Vl_Total = n.Vl_TotProd - n.Vl_DescontoGeral + n.Vl_AcrescimoGeral + n.Vl_Frete + n.Vl_Seguro
                     + n.Vl_OutrasDespesas + n.Vl_IcmsST;
        // Cases with three items of 10.00 add up to 30, not 100, so products and total are set
        // again.
        if (c.itens.size() == 3) {
            n.Vl_TotProd = reais("30");
            n.Vl_Total = reais("30") - n.Vl_DescontoGeral + n.Vl_AcrescimoGeral;
        }
        // Validar alone writes the shares to the item rows; nothing here calls Alterar.
        EXPECT_TRUE(bo.Validar(Tp_EdicaoAlteracao));
        for (size_t i = 0; i < c.partes.size(); ++i)
            EXPECT_EQ(doItem(static_cast<int>(i + 1), c.coluna), c.partes[i]) << "item " << i + 1;
    }
}

// The guard comes first and alone: the other rules' failures are not given.
TEST_F(ConclusaoDaNotaEntradaTest, DiaFechadoRecusaSozinho)
{
    itens({QStringLiteral("10x100;No_SitTributaria='040'")});
    for (const QDateTime& entrega : {dia(4), Data::zero()}) {
        VONotaEntrada& n = concluida();
        n.Dt_Entrega = entrega;
        // Two more faults are planted, no freight type and a total of 0, so that their absence
        // from the message proves the guard stops the rest.
        n.No_TipoFrete = 0;
        n.Vl_Total = Currency();
        const Erro e = erroDe([&] { bo.Validar(Tp_EdicaoAlteracao); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> BONotaEntrada.Validar,  -> BONotaEntrada.Validar"));
        EXPECT_TRUE(bo.Validar(Tp_EdicaoConsulta)) << "a query runs the first rules only";
    }
}

// The pump items against the discharges, product by product and in total,
// in the general number form.
TEST_F(ConclusaoDaNotaEntradaTest, DescargasContraItensDeCombustivel)
{
    executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_Produto) VALUES (1, 1, 30)"));
    const QString porProduto = QStringLiteral(
        "Divergencia entre item e descarga do produto:30, quantidade somada no(s) item(ns):5000, na(s) descarga(s):");
    const QString total = QStringLiteral(
        "Divergencia entre a soma dos itens e das descargas, quantidade somada no(s) item(ns):");
    // A discharge with no fuel item yields just the line for the totals, as no item product is
    // there to compare. With neither, both sums are 0 and the invoice passes. Lines are joined by
    // a carriage return, the product one first.
    const struct {
        const char* nome;
        bool combustivel;
        const char* descarga;  // nullptr: none
        QString mensagem;      // empty: passes
    } casos[] = {
        {"4999,5 descarregados", true, "4999.5",
         porProduto + QStringLiteral("4999,5\r") + total + QStringLiteral("5000, na(s) descarga(s):4999,5")},
        {"sem descarga", true, nullptr,
         porProduto + QStringLiteral("0\r") + total + QStringLiteral("5000, na(s) descarga(s):0")},
        {"descarga sem item de combustivel", false, "300", total + QStringLiteral("0, na(s) descarga(s):300")},
        {"nem uma nem outro", false, nullptr, {}},
        {"iguais", true, "5000", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Descarga"));
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Entrada = 71"));
        // 5000 x 0.2 = 1000 keeps the totals of concluida valid, so the quantities are what fails.
        // With product 10 the same 5000 counts as 0, since it is not a pump product.
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem) VALUES "
                                "(1, 71, 1, %1, '1556', '040', %2, 0.2, 1000)")
                     .arg(c.combustivel ? 30 : 10)
                     .arg(5000));
        if (c.descarga)
            executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                    "Qt_UnidadeDescarga) VALUES (1, 71, 1, 30, %1)")
                         .arg(QLatin1String(c.descarga)));
        concluida();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(bo.Validar(Tp_EdicaoAlteracao));
            continue;
        }
        const Erro e = erroDe([&] { bo.Validar(Tp_EdicaoAlteracao); });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao(), c.mensagem);
        EXPECT_TRUE(e.fonte().startsWith(QLatin1String(" -> BONotaEntrada.ConferirDescargaComItens,  -> "
                                                       "BONotaEntrada.ConferirDescargaComItens")))
            << e.fonte().toStdString();
    }
}

// A delete of 30 items killed after the items, before the discharges:
// nothing of it remains, ledger entries included.
TEST_F(ExclusaoDaNotaEntradaTest, MortaDepoisDosItensDeixaANotaInteira)
{
    const QString passo = QStringLiteral("exclusao da nota");
    // The test body runs in two processes. In the one started for this step the branch is taken:
    // it opens its own connection and begins the delete, which must die at the named point;
    // reaching FAIL means the point was passed.
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        BONotaEntrada nota;
        nota.setObBOSistema(&outro);
        nota.ObVO().Cd_PessoaUsuaria = 1;
        nota.ObVO().No_Entrada = 71;
        nota.Consultar();
        nota.Excluir();
        FAIL() << "the step went past its point";
    }
    // Stored by the first process before the other one starts: with the three from the setup they
    // make 30.
    for (int n = 4; n <= 30; ++n)
        itemComLancamento(71, n);
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "BONotaEntrada.Excluir.depoisDosItens", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(linhasDaNota71(), (QList<int32_t>{1, 30, 30, 2, 1, 1}));
    // The same delete then runs to its end, so the interrupted one left nothing behind that blocks
    // it.
    lerNota71();
    bo.Excluir();
    EXPECT_EQ(linhasDaNota71(), (QList<int32_t>{0, 0, 0, 0, 0, 0}));
}

// A refused conclusion leaves the items as they were stored, shares
// included; the record keeps what the validation wrote into it.
TEST_F(ConclusaoDaNotaEntradaTest, ConclusaoRecusadaNaoDeixaRateio)
{
    // 600 + 400 = 1000, less 10 gives the total of 990. The missing freight type is the one thing
    // wrong, so correcting it later is enough to conclude.
    itens({QStringLiteral("10x60;No_SitTributaria='040'"), QStringLiteral("10x40;No_SitTributaria='040'")});
    VONotaEntrada& n = concluida();
    n.Vl_DescontoGeral = reais("10");
    n.Vl_Total = reais("990");
    n.No_TipoFrete = 0;
    EXPECT_EQ(erroDe([&] { bo.Alterar(); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(doItem(1, "Vl_RateioDescontoGeral"), 0.0f);
    EXPECT_EQ(doItem(2, "Vl_RateioDescontoGeral"), 0.0f);
    EXPECT_EQ(n.Cd_Cfop, QStringLiteral("1556 "));
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());

    // The same record is used again after the refusal, without a new read. 10 x 600 / 1000 = 6.00,
    // over 10 units, gives the 0.6 now stored.
    n.No_TipoFrete = 1;
    bo.Alterar();
    EXPECT_FLOAT_EQ(doItem(1, "Vl_RateioDescontoGeral"), 0.6f);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Cfop AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraString(),
              QStringLiteral("1556 "));
}

// Killed after the discount and surcharge passes: neither the items nor
// the header keep anything of the conclusion.
TEST_F(ConclusaoDaNotaEntradaTest, MortaDepoisDoSegundoRateioNaoDeixaNada)
{
    const QString passo = QStringLiteral("conclusao da nota");
    const QStringList definicao = {QStringLiteral("10x60;No_SitTributaria='040'"),
                                   QStringLiteral("10x40;No_SitTributaria='040'")};
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        BONotaEntrada nota;
        nota.setObBOSistema(&outro);
        nota.ObVO().Cd_PessoaUsuaria = 1;
        nota.ObVO().No_Entrada = 71;
        nota.Consultar();
        // Freight type, carrier and totals stay as stored: the kill point lies inside Validar and
        // is reached without them.
        nota.ObVO().Ic_Concluido = true;
        nota.ObVO().Vl_DescontoGeral = reais("10");
        nota.ObVO().Vl_AcrescimoGeral = reais("10");
        nota.Alterar();
        FAIL() << "the step went past its point";
    }
    itens(definicao);
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "BONotaEntrada.Validar.depoisDoSegundoRateio", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    for (const char* coluna : {"Vl_RateioDescontoGeral", "Vl_RateioAcrescimoGeral"})
        for (int i : {1, 2})
            EXPECT_EQ(doItem(i, coluna), 0.0f) << coluna << " " << i;
    // Still Null, so the header was not updated, not even with a 0.
    EXPECT_TRUE(ler(QStringLiteral("SELECT Vl_DescontoGeral AS v FROM NotaEntrada WHERE No_Entrada = 71")).ehNull());
}

// Concluding brings each item's ledger entry in line with the operation:
// created for a purchase for resale, removed for one for consumption.
TEST_F(ConclusaoDaNotaEntradaTest, ConclusaoAcertaOLancamentoDoKardex)
{
    // An item put in by SQL starts with no ledger entry, so the count of 1 after the first Alterar
    // comes from the conclusion.
    itens({QStringLiteral("10x100;No_SitTributaria='040'")});
    const QString lancamentos = QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_Produto = 10");
    VONotaEntrada& n = concluida();
    n.Cd_Operacao = OperacaoEntradaCompraParaComercializacao;
    bo.Alterar();
    EXPECT_EQ(ler(lancamentos).paraLong(), 1);
    EXPECT_GT(doItem(1, "Cd_LancamentoCardex"), 0.0f);

    // The operation changes on an invoice already concluded, so the second Alterar has to take
    // back the entry and clear its code in the item.
    n.Cd_Operacao = OperacaoEntradaCompraParaConsumo;
    bo.Alterar();
    EXPECT_EQ(ler(lancamentos).paraLong(), 0);
    EXPECT_EQ(doItem(1, "Cd_LancamentoCardex"), 0.0f);
}
