/*
 * Runs the data access objects for purchase invoices and for their items against a database and
 * checks what reaches the tables. Each fixture seeds its rows in dados(), fills the record owned
 * by dal through chave(), calls a member of dal, and then compares that same record and the stored
 * row with the expected values. Because the record is shared, what one call leaves in it is the
 * input of the next, so tests call chave() again wherever a clean key matters. Plain SQL through
 * executar() and ler() sets up and reads the data without passing through the members under test.
 */
#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "DALItemNotaEntrada.h"
#include "DALNotaEntrada.h"
#include "Erro.h"

#include <functional>

namespace {

using teste::erroDe;

// The tests keep two refusals apart: a usable key that matches no row gives semLinha, while a key
// lacking a needed part gives semChave.
const int32_t semLinha = ErroNumero::RegistroNaoEncontrado;
const int32_t semChave = ErroNumero::ChaveNaoInformada;

// Invoice 4567 of supplier 30, type 2, entry 71; invoice 88 of the same
// supplier, entry 72. Products 10 (a shop good) and 11 (fuel).
class DALNotaEntradaTest : public BancoComDAL<DALNotaEntrada> {
protected:
    void dados() override
    {
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(10, 0));
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(11, 0));
        // Product 10 keeps the flag off, so queries that return or filter on Fl_VendBomba meet
        // both values.
        executar(QStringLiteral("UPDATE Produto SET Fl_VendBomba = 1 WHERE Cd_Produto = 11"));
        nota(71, 4567);
        nota(72, 88);
    }

    // Company 1, supplier 30, type 2 and total 100 are fixed, and tests rely on that 100 to prove
    // a row was left alone. The parameters come as entry then number, the reverse of the
    // placeholders.
    void nota(int32_t entrada, int32_t numero)
    {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, "
                                "No_Entrada, Vl_Total) VALUES (1, 30, 2, %1, %2, 100)")
                     .arg(numero)
                     .arg(entrada));
    }

    void item(int32_t entrada, int32_t numero, int32_t produto)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem) "
                                "VALUES (1, %1, %2, %3)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(produto));
    }

    // Resets the record inside dal and fills in the five key parts, with 0 standing for a part
    // that is missing. The reference returned is to that one record, so a test can call this again
    // without taking the result and still read the new state through its earlier vo.
    VONotaEntrada& chave(int32_t empresa, int32_t tipo, int32_t numero, int32_t fornecedor, int32_t entrada)
    {
        VONotaEntrada& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_TipoNF = tipo;
        vo.No_Nota = numero;
        vo.setCd_Fornecedor(fornecedor);
        vo.No_Entrada = entrada;
        return vo;
    }

    // Reads one column straight from the table, so a check does not depend on dal. The entry
    // number alone is enough to pick the row because the table does not allow it twice, even
    // across companies.
    Variant daNota(int32_t entrada, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 FROM NotaEntrada WHERE No_Entrada = %2").arg(QLatin1String(campo)).arg(entrada),
                   QLatin1String(campo));
    }
};

// The natural key wins over whatever entry number the record holds.
TEST_F(DALNotaEntradaTest, ChaveNaturalCompletaLeEAlteraPelaChaveNaturalEGuardaONumeroDeEntrada)
{
    // Entry 0 cannot identify anything, so getting 71 back shows that the row was found by
    // company, type, number and supplier and that the entry number was copied into the record.
    VONotaEntrada& vo = chave(1, 2, 4567, 30, 0);
    dal.Consultar();
    EXPECT_EQ(vo.No_Entrada, 71);
    EXPECT_EQ(vo.Vl_Total, Currency::deDouble(100));

    // The key is that of invoice 4567 but the entry number is that of the other invoice. The
    // update must land on entry 71, put 71 back into the record, and leave entry 72 at 100.
    chave(1, 2, 4567, 30, 72);
    vo.Vl_Total = Currency::deDouble(250);
    dal.Alterar();
    EXPECT_EQ(vo.No_Entrada, 71);
    EXPECT_EQ(Currency::deDouble(daNota(71, "Vl_Total").paraDouble()), Currency::deDouble(250));
    EXPECT_EQ(Currency::deDouble(daNota(72, "Vl_Total").paraDouble()), Currency::deDouble(100));
}

// What the item's reload holds: the company and the entry number.
TEST_F(DALNotaEntradaTest, SoEmpresaENumeroDeEntradaLeEAlteraMasNaoExclui)
{
    // With type, number and supplier at 0 the natural key is incomplete, so the read goes by
    // company and entry number. It fills in the rest of the key, which is why the update that
    // follows can save the record.
    VONotaEntrada& vo = chave(1, 0, 0, 0, 72);
    dal.Consultar();
    EXPECT_EQ(vo.No_Nota, 88);
    EXPECT_EQ(vo.Cd_Fornecedor(), 30);

    vo.Vl_Total = Currency::deDouble(7);
    dal.Alterar();
    EXPECT_EQ(Currency::deDouble(daNota(72, "Vl_Total").paraDouble()), Currency::deDouble(7));
    EXPECT_EQ(Currency::deDouble(daNota(71, "Vl_Total").paraDouble()), Currency::deDouble(100));

    // Found by its entry number, the row cannot take a record whose type is
    // missing: the table's key refuses the Null.
    chave(1, 0, 88, 30, 72);
    vo.Vl_Total = Currency::deDouble(9);
    EXPECT_EQ(erroDe([&] { dal.Alterar(); }).numero(), ErroNumero::ViolacaoIntegridade);
    // The refused update must not have written its 9, so the 7 saved earlier is still there.
    EXPECT_EQ(Currency::deDouble(daNota(72, "Vl_Total").paraDouble()), Currency::deDouble(7));
    // Same incomplete key, but entry 99 does not exist: no row is reached, so the error is the
    // missing row and not the integrity violation.
    chave(1, 0, 88, 30, 99);
    EXPECT_EQ(erroDe([&] { dal.Alterar(); }).numero(), semLinha);

    // Company and entry number are enough to read and update but not to delete. The refusal also
    // clears the record, so No_Entrada goes from 72 to 0, and both invoices stay.
    chave(1, 0, 0, 0, 72);
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), semChave);
    EXPECT_EQ(vo.No_Entrada, 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM NotaEntrada"), QStringLiteral("n")).paraLong(), 2);
}

// A delete that succeeds leaves the record filled, so No_Nota is still 88 afterwards; a refused
// one clears it.
TEST_F(DALNotaEntradaTest, ExcluiPelaChaveNatural)
{
    chave(1, 2, 88, 30, 0);
    dal.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM NotaEntrada"), QStringLiteral("n")).paraLong(), 1);
    EXPECT_EQ(dal.ObVO().No_Nota, 88);
}

// A key the record does not hold, or a row nobody has: the record is reset
// only when the member's flag asks for it.
TEST_F(DALNotaEntradaTest, ChaveIncompletaOuSemLinhaRecusaERestauraSoComABandeira)
{
    struct Caso {
        const char* nome;
        int32_t empresa, tipo, numero, fornecedor, entrada;
        int32_t erro;
    };
    // The company is needed by both ways of finding a row, so its absence is refused even with
    // everything else present. In the fourth case entry 71 does exist, yet the read fails: once
    // the natural key is complete there is no falling back to the entry number.
    const Caso casos[] = {
        {"sem empresa", 0, 2, 4567, 30, 71, semChave},
        {"sem tipo nem entrada", 1, 0, 4567, 30, 0, semChave},
        {"sem fornecedor nem entrada", 1, 2, 4567, 0, 0, semChave},
        {"chave natural sem linha", 1, 2, 9999, 30, 71, semLinha},
        {"entrada sem linha", 1, 0, 4567, 30, 99, semLinha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const bool restaurar : {false, true}) {
            VONotaEntrada& vo = chave(c.empresa, c.tipo, c.numero, c.fornecedor, c.entrada);
            const Erro consulta = erroDe([&] { dal.Consultar(restaurar); });
            EXPECT_EQ(consulta.numero(), c.erro);
            // No_Nota serves as the marker: 0 means the record was reset, the case's own number
            // means it was left untouched.
            EXPECT_EQ(vo.No_Nota, restaurar ? 0 : c.numero);
            // For a missing row the description must also end with the table name in parentheses.
            if (c.erro == semLinha) {
                EXPECT_TRUE(consulta.descricao().endsWith(QStringLiteral("(NotaEntrada)")))
                    << consulta.descricao().toStdString();
            }

            // The key is set again because the failed read may just have cleared it.
            chave(c.empresa, c.tipo, c.numero, c.fornecedor, c.entrada);
            // The flag of Alterar has the opposite sense to that of Consultar: Consultar(true)
            // resets the record on failure, and so does Alterar(false). Passing !restaurar makes
            // both calls expect the same outcome within one pass.
            EXPECT_EQ(erroDe([&] { dal.Alterar(!restaurar); }).numero(), c.erro);
            EXPECT_EQ(vo.No_Nota, restaurar ? 0 : c.numero);
        }
    }
}

TEST_F(DALNotaEntradaTest, IncluirGravaAEmpresaDoUsuarioENuloNoTransportadorZero)
{
    // The record holds company 0, yet the row must be stored under company 1. A carrier of 0
    // likewise must not be stored as 0 but as Null.
    VONotaEntrada& vo = chave(0, 2, 500, 30, 80);
    vo.setCd_ForFrete(0);
    vo.Dt_Entrega = produtos::dia(31);
    dal.Incluir();
    EXPECT_EQ(daNota(80, "Cd_PessoaUsuaria").paraLong(), 1);
    EXPECT_TRUE(daNota(80, "Cd_ForFrete").ehNull());
    EXPECT_EQ(daNota(80, "Dt_Entrega").paraData(), produtos::dia(31));
}

TEST_F(DALNotaEntradaTest, ONumeroDeEntradaEOCampoGerado)
{
    // Asking twice guards against a list of names that grows with each call; the second answer
    // must still hold a single name.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(dal.temCampoSequencial());
        EXPECT_EQ(dal.nomeCamposSequencial(), QStringList{QStringLiteral("No_Entrada")});
    }
}

TEST_F(DALNotaEntradaTest, ItensRsPorNumeroDeItemComNomeEMarcaDeBombaSoDaNota)
{
    // Items go in as 3, 1, 2 so that the order has to come from the query. The item of entry 72
    // would show up as a fourth row if the invoice were not filtered.
    item(71, 3, 11);
    item(71, 1, 10);
    item(71, 2, 11);
    item(72, 1, 10);
    chave(1, 0, 0, 0, 71);
    db::Recordset rs = dal.ItensRs();
    // Closing the connection before any row is read proves that the recordset holds its rows by
    // itself. The loop below also expects it to be on the first row already, as nothing rewinds
    // it.
    sistema.FecharConexao(QStringLiteral("Teste"));
    ASSERT_EQ(rs.RecordCount(), 3);
    const struct {
        int item;
        const char* nome;
        bool bomba;
    } esperados[] = {{1, "PRODUTO 10", false}, {2, "PRODUTO 11", true}, {3, "PRODUTO 11", true}};
    for (const auto& e : esperados) {
        EXPECT_EQ(rs.valor(QStringLiteral("No_Item")).paraLong(), e.item);
        EXPECT_EQ(rs.valor(QStringLiteral("Nm_Produto")).paraString(), QLatin1String(e.nome));
        EXPECT_EQ(rs.valor(QStringLiteral("Fl_VendBomba")).paraBoolean(), e.bomba);
        rs.MoveNext();
    }
    sistema.AbrirConexao(QStringLiteral("Teste"));

    // Entry 0 yields an empty recordset here and not an error, unlike the members that read or
    // change the invoice.
    chave(1, 0, 0, 0, 0);
    EXPECT_EQ(dal.ItensRs().RecordCount(), 0);
}

// The table itself keeps one invoice per company, supplier, type and number,
// and one entry number over every company.
TEST_F(DALNotaEntradaTest, ATabelaRecusaNotaRepetidaEEntradaRepetida)
{
    EXPECT_EQ(erroDe([&] {
                  executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, "
                                          "No_Nota, No_Entrada) VALUES (1, 30, 2, 4567, 90)"));
              }).numero(),
              ErroNumero::ViolacaoIntegridade);
    // Company 2 is registered first, so the next insert is not refused for want of its company.
    // Its natural key is new and it repeats only entry 71, which belongs to company 1.
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    EXPECT_EQ(erroDe([&] {
                  executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, "
                                          "No_Nota, No_Entrada) VALUES (2, 31, 3, 1, 71)"));
              }).numero(),
              ErroNumero::ViolacaoIntegridade);
    // Differs from invoice 4567 in type alone, 3 instead of 2, and has a free entry number, so it
    // is accepted and the count goes from 2 to 3.
    executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, "
                            "No_Entrada) VALUES (1, 30, 3, 4567, 91)"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM NotaEntrada"), QStringLiteral("n")).paraLong(), 3);
}

TEST_F(DALNotaEntradaTest, AListaDeCfopsCabeInteira)
{
    VONotaEntrada& vo = chave(1, 2, 4567, 30, 0);
    dal.Consultar();
    // Three codes of four digits, each followed by a space, make 15 characters. The column must
    // hold them all, including the last space.
    vo.Cd_Cfop = QStringLiteral("1102 1403 5912 ");
    dal.Alterar();
    // Clearing the record before reading makes sure the list compared comes from the table and not
    // from the earlier assignment.
    chave(1, 0, 0, 0, 71);
    dal.Consultar();
    EXPECT_EQ(vo.Cd_Cfop, QStringLiteral("1102 1403 5912 "));
}

class ConsultasDaNotaEntrada : public DALNotaEntradaTest {
protected:
    // Adds to the base rows, which must be in place first. Entry 73 has the company, supplier and
    // number of entry 71 and differs in type, so a query that ignores the type mixes the two
    // invoices.
    void dados() override
    {
        DALNotaEntradaTest::dados();
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(12, 0));
        executar(QStringLiteral("UPDATE Produto SET Fl_VendBomba = 1 WHERE Cd_Produto = 12"));
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, "
                                "No_Entrada) VALUES (1, 30, 3, 4567, 73)"));
    }
    // The quantity is text so that it reaches the SQL exactly as written, with a decimal point. A
    // null cfop becomes an unquoted NULL, any other value is quoted. The last arg() takes both
    // strings and replaces %4 and %5 in one pass.
    void itemCom(int32_t entrada, int32_t numero, int32_t produto, const char* quantidade, const char* cfop)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Qt_UnidadeItem, Cd_CfopItem) VALUES (1, %1, %2, %3, %4, %5)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(produto)
                     .arg(QLatin1String(quantidade), cfop ? QStringLiteral("'%1'").arg(QLatin1String(cfop))
                                                          : QStringLiteral("NULL")));
    }
    void descarga(int32_t entrada, int32_t tanque, int32_t produto, int litros)
    {
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, %1, %2, %3, %4)")
                     .arg(entrada)
                     .arg(tanque)
                     .arg(produto)
                     .arg(litros));
    }
    // Writes the account and then its link to invoice 4567; the invoice type is stored in the link
    // only. Every %1 takes the account number, so account 1 gets the document DUP-1.
    void contaDaNota(int32_t conta, int32_t tipo)
    {
        executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                "Cd_TipoContaAPagar, Id_DocumentoFornecedor, Vl_Debito) VALUES (1, %1, 30, 1, 'DUP-%1', 100)")
                     .arg(conta));
        executar(QStringLiteral("INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, "
                                "Cd_Fornecedor, Cd_TipoNF, No_Nota) VALUES (1, %1, 30, %2, 4567)")
                     .arg(conta)
                     .arg(tipo));
    }
    // Each row as its columns' values joined by "/", read after the
    // connection closed.
    QStringList linhas(const std::function<db::Recordset()>& consulta, const QStringList& campos)
    {
        db::Recordset rs = consulta();
        sistema.FecharConexao(QStringLiteral("Teste"));
        QStringList lidas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (const QString& c : campos)
                valores << rs.valor(c).paraString();
            lidas << valores.join(QLatin1Char('/'));
        }
        // Opened again for the next case, whose query runs through this same connection.
        sistema.AbrirConexao(QStringLiteral("Teste"));
        return lidas;
    }
};

TEST_F(ConsultasDaNotaEntrada, AsConsultasDaNota)
{
    // Pump items of entry 71 add up to 10 + 5.5 = 15.5, expected below as "15,5" because
    // paraString() writes a decimal comma. Product 10 is no pump product and stays out of that
    // sum.
    itemCom(71, 3, 11, "10", "1102");
    itemCom(71, 1, 11, "5.5", "1102");
    itemCom(71, 2, 10, "4", "1403");
    itemCom(72, 1, 12, "8", "5102");
    // Product 11 was unloaded into two tanks, 6000 + 9000 = 15000, inserted with the higher tank
    // first to test the order. Product 12 was unloaded for entry 72 only, so asking for it under
    // entry 71 gives no row at all, not a row with a zero sum.
    descarga(71, 3, 11, 6000);
    descarga(71, 1, 11, 9000);
    descarga(72, 2, 12, 800);
    contaDaNota(1, 2);
    contaDaNota(2, 3);
    // Set once for all the cases, which therefore depend on the queries leaving the key in the
    // record as it is.
    chave(1, 2, 4567, 30, 71);
    const struct {
        const char* nome;
        std::function<db::Recordset()> consulta;
        QStringList campos;
        QStringList esperadas;
    } casos[] = {
        {"itens por numero", [&] { return dal.ItensRs(); }, {"No_Item", "Nm_Produto", "Fl_VendBomba"},
         {"1/PRODUTO 11/True", "2/PRODUTO 10/False", "3/PRODUTO 11/True"}},
        {"combustiveis somados", [&] { return dal.ItensAgrupadoPorCombustivelRs(); },
         {"Cd_ProdutoItem", "SomaQt_UnidadeItem"}, {"11/15,5"}},
        {"descarga do produto", [&] { return dal.SomaDescargaDeUmProdutoRs(11); },
         {"Cd_ProdutoDescarga", "SomaDeQt_UnidadeDescarga"}, {"11/15000"}},
        {"sem descarga do produto", [&] { return dal.SomaDescargaDeUmProdutoRs(12); }, {"Cd_ProdutoDescarga"}, {}},
        {"descargas por tanque", [&] { return dal.DescargasRs(); }, {"No_Tanque", "Nm_Produto", "Qt_UnidadeDescarga"},
         {"1/PRODUTO 11/9000", "3/PRODUTO 11/6000"}},
        {"contas so do tipo da nota", [&] { return dal.ContasAPagarRs(); }, {"No_ContasAPagar", "Id_DocumentoFornecedor"},
         {"1/DUP-1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(linhas(c.consulta, c.campos), c.esperadas);
    }
}

TEST_F(ConsultasDaNotaEntrada, CfopsDosItensComSeuEspaco)
{
    itemCom(71, 1, 10, "1", "1102");
    itemCom(71, 2, 10, "1", "1102");
    itemCom(71, 3, 10, "1", "1403");
    itemCom(72, 1, 10, "1", "5102");
    chave(1, 0, 0, 0, 71);
    // Code 1102 appears on two items but counts once: two distinct codes of five characters each,
    // space included, make 10. Their order is left open, hence the contains() checks.
    const QString codigos = dal.CFOPsItens();
    EXPECT_EQ(codigos.size(), 10);
    EXPECT_TRUE(codigos.contains(QStringLiteral("1102 "))) << codigos.toStdString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("1403 "))) << codigos.toStdString();
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen);

    // The member must leave the connection as it found it: still open above, closed again here.
    // Entry 73 has no items and gives an empty string.
    sistema.FecharConexao(QStringLiteral("Teste"));
    chave(1, 0, 0, 0, 73);
    EXPECT_EQ(dal.CFOPsItens(), QString());
    EXPECT_NE(sistema.ConnectionDb().State(), db::adStateOpen);
    sistema.AbrirConexao(QStringLiteral("Teste"));

    // An item with a Null code contributes just the space: "5102 " has 5 characters, plus 1 makes
    // 6.
    itemCom(72, 2, 10, "1", nullptr);
    chave(1, 0, 0, 0, 72);
    const QString comNulo = dal.CFOPsItens();
    EXPECT_EQ(comNulo.size(), 6) << comNulo.toStdString();
    EXPECT_TRUE(comNulo.contains(QStringLiteral("5102 "))) << comNulo.toStdString();
}

class DALItemNotaEntradaTest : public BancoComDAL<DALItemNotaEntrada> {
protected:
    void dados() override
    {
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(10, 0));
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, "
                                "No_Entrada) VALUES (1, 30, 2, 4567, 71)"));
    }

    // Same scheme as the invoice fixture, with a key of company, entry and item number.
    VOItemNotaEntrada& chave(int32_t empresa, int32_t entrada, int32_t numero)
    {
        VOItemNotaEntrada& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Entrada = entrada;
        vo.No_Item = numero;
        return vo;
    }

    // Saves through dal.Incluir(), so these tests also depend on the insert. The record keeps the
    // values just saved, and callers set the key again before checking a read.
    VOItemNotaEntrada& novo(int32_t numero)
    {
        VOItemNotaEntrada& vo = chave(1, 71, numero);
        vo.setCd_ProdutoItem(10);
        vo.Qt_UnidadeItem = 2;
        vo.Vl_UnitNota = 10;
        vo.Cd_CfopItem = QStringLiteral("1102");
        dal.Incluir();
        return vo;
    }

    // The item number is enough to find the row because the fixture has a single invoice.
    Variant doItem(int32_t numero, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 FROM ItemNotaEntrada WHERE No_Item = %2").arg(QLatin1String(campo)).arg(numero),
                   QLatin1String(campo));
    }
};

TEST_F(DALItemNotaEntradaTest, SemLancamentoGravaNuloEALeituraNaoTocaNotaNemEntrega)
{
    novo(2);
    EXPECT_TRUE(doItem(2, "Cd_LancamentoCardex").ehNull());

    VOItemNotaEntrada& vo = chave(1, 71, 2);
    // These two are set before the read and must survive it: the read fills in the item's own
    // columns and leaves them alone.
    vo.No_Nota = 4567;
    vo.Dt_Entrega = produtos::dia(30);
    dal.Consultar();
    EXPECT_EQ(vo.Cd_ProdutoItem(), 10);
    EXPECT_EQ(vo.Cd_CfopItem, QStringLiteral("1102"));
    EXPECT_EQ(vo.No_Nota, 4567);
    EXPECT_EQ(vo.Dt_Entrega, produtos::dia(30));

    vo.Qt_UnidadeItem = 5;
    dal.Alterar();
    EXPECT_DOUBLE_EQ(doItem(2, "Qt_UnidadeItem").paraDouble(), 5);
}

TEST_F(DALItemNotaEntradaTest, ExcluirApagaALinhaEDeixaORegistro)
{
    novo(1);
    novo(2);
    chave(1, 71, 1);
    dal.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM ItemNotaEntrada"), QStringLiteral("n")).paraLong(), 1);
    EXPECT_EQ(dal.ObVO().No_Item, 1);
}

// Any part of the key 0: every member refuses; a delete always resets.
TEST_F(DALItemNotaEntradaTest, ChaveComParteZeroOuSemLinha)
{
    // The stored row is company 1, entry 71, item 1, so each case without a part zeroes exactly
    // one part of a key that would otherwise match.
    novo(1);
    struct Caso {
        const char* nome;
        int32_t empresa, entrada, item;
        int32_t erro;
    };
    const Caso casos[] = {
        {"sem item", 1, 71, 0, semChave},
        {"sem entrada", 1, 0, 1, semChave},
        {"sem empresa", 0, 71, 1, semChave},
        {"sem linha", 1, 71, 9, semLinha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VOItemNotaEntrada& vo = chave(c.empresa, c.entrada, c.item);
        const Erro consulta = erroDe([&] { dal.Consultar(false); });
        EXPECT_EQ(consulta.numero(), c.erro);
        if (c.erro == semLinha) {
            EXPECT_TRUE(consulta.descricao().endsWith(QStringLiteral("(ItemNotaEntrada)")));
        }
        EXPECT_EQ(vo.No_Entrada, c.entrada);
        // Runs on the record the read left intact. The false here makes Alterar reset it, so the
        // entry number drops to 0 and the key must be set again before the delete.
        EXPECT_EQ(erroDe([&] { dal.Alterar(false); }).numero(), c.erro);
        EXPECT_EQ(vo.No_Entrada, 0);
        if (c.erro == semChave) {
            chave(c.empresa, c.entrada, c.item);
            EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), semChave);
            EXPECT_EQ(vo.No_Entrada, 0);
        }
    }
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

}  // namespace
