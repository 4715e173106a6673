/*
 * Runs BODescarga against a test database to pin down when a fuel discharge may be added, altered,
 * saved or deleted. Each test starts from the rows of preparar(), fills the discharge with
 * preencher(), then either asks for the validation of an edit type or runs the operation and reads
 * the table back. Whether the fuel book blocks a discharge turns on the invoice's delivery date,
 * which entregarNoDia() moves, and on the products among the invoice's items. The events gathered
 * in eventos add up over a test, so an expected list covers everything run up to that point.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BODescarga.h"
#include "BOProduto.h"
#include "BOTanque.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"

namespace {

using teste::Alteracao;
using teste::Consulta;
using teste::esperarValidacao;
using teste::Exclusao;
using teste::Inclusao;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d));
}

// An entry of the numbered validation list, hence the leading bracket; esperarValidacao() and
// mensagemDeValidacao() take it in this form. The insertion's refusal below is a whole message by
// itself and is compared as it stands.
const QString lmcFeito = QStringLiteral(") Foi gerado LMC para essa data");
const QString recusaDaInclusao = QStringLiteral("Erro na inclusão do item, já foi gerado LMC para essa data.");

// Company 1's fuel book ends on 05/03. Invoice 74 (entry 74) holds an item of
// Diesel 30, sold at the pump, and invoice 71 only Óleo 10; both delivered on
// 05/03. Tank 1 holds Diesel, tank 2 Gasolina 31. Invoice 74 discharged 1000
// litres into tank 1, invoice 71 into tank 1 too.
class BODescargaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The entry number fills both No_Entrada and No_Nota, and the same day serves as issue and
        // delivery date. entregarNoDia() later changes the delivery date alone.
        for (int entrada : {71, 74})
            executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                    "Cd_TipoNF, Cd_Operacao, Dt_Emissao, Dt_Entrega) VALUES (1, %1, %1, 30, 1, 10, %2, %2)")
                         .arg(entrada)
                         .arg(DialetoSql::date(dia(5))));
        // The discharge of invoice 71 records Diesel although the invoice's only item is Óleo.
        // This lets the tests show that the guard looks at the invoice's items and not at the
        // product of the discharge.
        for (const char* sql : {
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) VALUES (1, 10, 'Óleo', 0)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) VALUES (1, 30, 'Diesel', 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) "
                 "VALUES (1, 31, 'Gasolina', 1)",
                 "INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_Produto) VALUES (1, 1, 30)",
                 "INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_Produto) VALUES (1, 2, 31)",
                 "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Qt_UnidadeItem) "
                 "VALUES (1, 74, 1, 30, 1000)",
                 "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Qt_UnidadeItem) "
                 "VALUES (1, 71, 1, 10, 20)",
                 "INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, Qt_UnidadeDescarga) "
                 "VALUES (1, 74, 1, 30, 1000)",
                 "INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, Qt_UnidadeDescarga) "
                 "VALUES (1, 71, 1, 30, 20)",
             })
            executar(QString::fromUtf8(sql));
        // The only page of the book, for Diesel on the 5th, sets the limit the tests work around:
        // a delivery on the 4th or 5th is covered, one on the 6th is not.
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES (1, 30, %1, 1)")
                     .arg(DialetoSql::date(dia(5))));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        descarga.setObBOSistema(&sistema);
        gravarEventos(descarga, eventos);
    }

    // Default() comes first so that nothing of the previous case survives. Setting the tank does
    // not load it: the product given here stands until ObBOTanque() is called, which may replace
    // it with the tank's fuel. The returned reference is descarga's own VO, so changes made
    // through it reach the object under test.
    VODescarga& preencher(int32_t entrada, uint8_t tanque, int32_t produto = 30, float quantidade = 500,
                          int32_t empresa = 1)
    {
        VODescarga& vo = descarga.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Entrada = entrada;
        vo.setNo_Tanque(tanque);
        vo.setCd_ProdutoDescarga(produto);
        vo.Qt_UnidadeDescarga = quantidade;
        return vo;
    }
    void entregarNoDia(int32_t entrada, int d)
    {
        executar(QStringLiteral("UPDATE NotaEntrada SET Dt_Entrega = %1 WHERE No_Entrada = %2")
                     .arg(DialetoSql::date(dia(d)))
                     .arg(entrada));
    }
    int descargas(int32_t entrada, int tanque)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Descarga WHERE No_Entrada = %1 AND No_Tanque = %2")
                       .arg(entrada)
                       .arg(tanque))
            .paraLong();
    }

    BODescarga descarga;
    QStringList eventos;
};

// The guard of a change and of a deletion, inside the screen's transaction:
// a pump product's invoice delivered on the fuel book's last day is
// refused, a day later it passes; an invoice without one, or one that does
// not exist, is never refused.
TEST_F(BODescargaTest, LivroDeCombustivelGuardaAlteracaoEExclusao)
{
    ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
    // Day 4 shows that days before the book's last one are covered too. Entry 99 has no invoice,
    // so entregarNoDia() updates no row for it, and validation still has to pass.
    const struct {
        int32_t entrada;
        int entrega;
        bool recusada;
    } casos[] = {
        {74, 5, true},
        {74, 4, true},
        {74, 6, false},
        {71, 5, false},
        {99, 5, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "entrada " << caso.entrada << " entregue em " << caso.entrega);
        entregarNoDia(caso.entrada, caso.entrega);
        for (Tp_EdicaoEnum tipo : {Alteracao, Exclusao}) {
            preencher(caso.entrada, 1);
            // An empty list means that the validation has to succeed.
            esperarValidacao(descarga, "BODescarga", tipo, caso.recusada ? QStringList{lmcFeito} : QStringList{});
        }
    }
    // The refusal reaches the members and leaves the row.
    entregarNoDia(74, 5);
    // The 900 differs from the stored 1000, so the quantity read below would give away an update
    // that got through; the row count does the same for the deletion.
    preencher(74, 1, 30, 900);
    EXPECT_EQ(teste::erroDe([&] { descarga.Alterar(); }).descricao(), teste::mensagemDeValidacao({lmcFeito}));
    EXPECT_EQ(teste::erroDe([&] { descarga.Excluir(); }).descricao(), teste::mensagemDeValidacao({lmcFeito}));
    EXPECT_EQ(descargas(74, 1), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_UnidadeDescarga AS v FROM Descarga WHERE No_Entrada = 74")).paraDouble(), 1000);
    EXPECT_TRUE(eventos.isEmpty()) << eventos.join(QLatin1Char(' ')).toStdString();
    // A day later both run.
    entregarNoDia(74, 6);
    preencher(74, 1, 30, 900);
    descarga.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_UnidadeDescarga AS v FROM Descarga WHERE No_Entrada = 74")).paraDouble(), 900);
    descarga.Excluir();
    EXPECT_EQ(descargas(74, 1), 0);
    // The two refused calls left no event, so the list holds just the successful update and
    // deletion, in that order.
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("RegistroAlterado"), QStringLiteral("RegistroExcluido")}));
    sistema.ObVO().CancelarTransacao(QStringLiteral("Tela"));
}

// A covered discharge is refused before its row is written, so nothing
// stays with or without the caller's transaction; an uncovered one is
// written.
TEST_F(BODescargaTest, InclusaoCobertaPeloLivroNaoGravaLinha)
{
    for (bool comTransacao : {true, false}) {
        SCOPED_TRACE(comTransacao ? "na transação" : "sem transação");
        if (comTransacao) {
            ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
        }
        // Entry 74 has no discharge in tank 2 beforehand, so a count of zero afterwards proves
        // that no row was written.
        preencher(74, 2, 31);
        const Erro e = teste::erroDe([&] { descarga.Incluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), recusaDaInclusao);
        EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BODescarga.Incluir"))) << e.fonte().toStdString();
        // Counted before the rollback: inside the transaction a written row would still be visible
        // here, so zero means never inserted and not merely undone.
        EXPECT_EQ(descargas(74, 2), 0);
        EXPECT_TRUE(eventos.isEmpty());
        if (comTransacao)
            sistema.ObVO().CancelarTransacao(QStringLiteral("Tela"));
    }
    EXPECT_EQ(descargas(74, 2), 0);
    // Invoice 71 was delivered on the same covered day, but it has no pump product among its
    // items, so the insertion goes through.
    preencher(71, 2, 31);
    descarga.Incluir();
    EXPECT_EQ(descargas(71, 2), 1);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// Saving a new covered discharge stops at its update's validation.
TEST_F(BODescargaTest, SalvarDeNovaDescargaCobertaParaNaAlteracao)
{
    preencher(74, 2, 31);
    const Erro e = teste::erroDe([&] { descarga.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // Salvar() goes through Alterar() first, even for a row that does not exist yet. That is why
    // the error carries the validation list and not the separate message that Incluir() gives.
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({lmcFeito}));
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BODescarga.Alterar"))) << e.fonte().toStdString();
    EXPECT_EQ(descargas(74, 2), 0);

    // Uncovered: a new one inserted, then the stored one updated.
    preencher(71, 2, 31);
    // The return value tells which way Salvar() went. The second call finds the row stored by the
    // first and updates it with the quantity 7.
    EXPECT_EQ(descarga.Salvar(), Tp_EdicaoInclusao);
    descarga.ObVO().Qt_UnidadeDescarga = 7;
    EXPECT_EQ(descarga.Salvar(), Tp_EdicaoAlteracao);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_UnidadeDescarga AS v FROM Descarga WHERE No_Entrada = 71 AND No_Tanque = 2"))
                  .paraDouble(),
              7);
    // Each Salvar() raises two events: that of the insertion or update it performed, then
    // RegistroSalvo.
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("RegistroIncluido"), QStringLiteral("RegistroSalvo"),
                                    QStringLiteral("RegistroAlterado"), QStringLiteral("RegistroSalvo")}));
}

// The rules of the uncovered invoice 71 by edit type.
TEST_F(BODescargaTest, Regras)
{
    const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
    const QString entrada = QStringLiteral(") Número de entrada inválido");
    const QString tanque = QStringLiteral(") Número do tanque inválido");
    const QString semProduto = QStringLiteral(") Código do produto de descarga inválido");
    const QString produtoInvalido = QStringLiteral(") Produto inválido");
    const QString quantidade = QStringLiteral(") Quantidade de descarga inválida");
    // Company 0 is refused except on insertion. A quantity of zero is refused but -5 passes.
    // Product 0 and the unknown product 77 give different messages. A query or deletion accepts
    // product 0 and quantity 0, since those are not part of the key. The row with several failures
    // also fixes their order: entry, tank, product, quantity.
    const struct {
        int32_t empresa, entrada;
        uint8_t tanque;
        int32_t produto;
        float quantidade;
        Tp_EdicaoEnum tipo;
        QStringList itens;
    } casos[] = {
        {0, 71, 1, 30, 500, Inclusao, {}},
        {0, 71, 1, 30, 500, Alteracao, {empresa}},
        {0, 71, 1, 30, 500, Consulta, {empresa}},
        {0, 71, 1, 30, 500, Exclusao, {empresa}},
        {1, 71, 1, 30, -5, Inclusao, {}},
        {1, 71, 1, 30, 0, Inclusao, {quantidade}},
        {1, 71, 1, 30, 0, Alteracao, {quantidade}},
        {1, 71, 1, 0, 500, Inclusao, {semProduto}},
        {1, 71, 1, 77, 500, Alteracao, {produtoInvalido}},
        {1, 0, 0, 0, 0, Inclusao, {entrada, tanque, semProduto, quantidade}},
        {1, 0, 0, 0, 0, Consulta, {entrada, tanque}},
        {1, 71, 1, 0, 0, Consulta, {}},
        {1, 71, 1, 0, 0, Exclusao, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "produto " << caso.produto << " quantidade " << caso.quantidade);
        // The company is the first field of a case but the last argument of preencher().
        preencher(caso.entrada, caso.tanque, caso.produto, caso.quantidade, caso.empresa);
        esperarValidacao(descarga, "BODescarga", caso.tipo, caso.itens);
    }
}

// The product follows Cd_ProdutoDescarga; a tank read again brings its fuel,
// an unchanged or unknown tank leaves the product as it is.
TEST_F(BODescargaTest, ProdutoETanqueRelacionados)
{
    preencher(71, 1, 10);
    EXPECT_EQ(descarga.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("Óleo"));
    // This call loads tank 1 and writes its fuel over the product: 10 becomes 30, and
    // ObBOProduto() then follows to Diesel.
    EXPECT_EQ(descarga.ObBOTanque().ObVO().No_Tanque, 1);
    EXPECT_EQ(descarga.ObVO().Cd_ProdutoDescarga(), 30);
    EXPECT_EQ(descarga.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("Diesel"));

    // The order of the cases matters, as each starts with the tank the previous one left loaded.
    // The first finds tank 1 already read above and keeps 10; the last comes back to tank 1 after
    // the unknown tank 9, so it is read again and 10 turns into 30.
    const struct {
        uint8_t tanque;
        int32_t antes, depois;
    } casos[] = {
        {1, 10, 10},  // unchanged tank: not read again
        {2, 10, 31},
        {9, 10, 10},  // no such tank
        {9, 12, 12},
        {1, 10, 30},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "tanque " << int(caso.tanque));
        descarga.ObVO().setCd_ProdutoDescarga(caso.antes);
        descarga.ObVO().setNo_Tanque(caso.tanque);
        // Called for its effect alone: the tank is loaded on access, and only then can the product
        // change.
        descarga.ObBOTanque();
        EXPECT_EQ(descarga.ObVO().Cd_ProdutoDescarga(), caso.depois);
    }
}

}  // namespace
