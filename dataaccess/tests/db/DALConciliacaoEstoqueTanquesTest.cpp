/*
 * Checks on a database how tank measurements and pipe-system differences are stored, found and
 * compared when moments lie one second apart. Each fixture supplies its seed rows in dados() and
 * has a helper that fills the single record held by dal. The dal call that follows takes its key
 * and values from that record. Calls can overwrite or reset the record, so the tests fill it again
 * before they rely on it.
 */
#include "BancoComCatalogo.h"

#include "DALConciliacaoEstoqueSisTubulacao.h"
#include "DALConciliacaoEstoqueTanques.h"
#include "DALModulo.h"
#include "Data.h"

#include <tuple>

namespace {

using teste::erroDe;

// The day, hour and minute are fixed and only the second varies: momento(9) is 14:05:09 on
// 05/03/2024 and momento(10) the second after it.
QDateTime momento(int segundo) { return Data::civil(QDate(2024, 3, 5), QTime(14, 5, segundo)); }

// Company 1: pipe system 1 (fuel 1) holds tanks 1 and 2, pipe system 2
// (fuel 2) tank 3, pipe system 3 (fuel 1) tank 4, which has no day stock.
// The day stock of 05/03 is 9000 and 4000; the day before held other figures.
class DALConciliacaoEstoqueTanquesTest : public BancoComDAL<DALConciliacaoEstoqueTanques> {
protected:
    // Rows go in before the rows that refer to them: products, pipe systems, tanks, then day
    // stock. The order also holds where the database enforces references.
    void dados() override
    {
        for (int produto : {1, 2})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) "
                                    "VALUES (1, %1, 'COMBUSTIVEL %1')")
                         .arg(produto));
        // Only the first element spells out its type. The element type of the list is deduced from
        // it, and the bare braces that follow are converted to that type.
        for (const auto& [sistema, produto] : {std::pair{1, 1}, {2, 2}, {3, 1}})
            executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto) "
                                    "VALUES (1, %1, %2)")
                         .arg(sistema)
                         .arg(produto));
        for (const auto& [tanque, sistema, produto] : {std::tuple{1, 1, 1}, {2, 1, 1}, {3, 2, 2}, {4, 3, 1}})
            executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto) "
                                    "VALUES (1, %1, %2, %3)")
                         .arg(tanque)
                         .arg(sistema)
                         .arg(produto));
        // The rows of day 4 hold 1, so a query that took the wrong day would show it: system 1
        // would differ by 9500 - 1 = 9499 instead of 500. Cd_Produto is 1 even for system 2, whose
        // own fuel is 2, so the product name expected for system 2 cannot come from this column.
        for (const auto& [dia, sistema, estoque] : {std::tuple{5, 1, 9000}, {5, 2, 4000}, {4, 1, 1}, {4, 3, 1}})
            executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                    "Cd_Produto, Qt_Estoque) VALUES (1, %1, %2, 1, %3)")
                         .arg(DALModulo::DateSemHoraToSql(Data::civil(QDate(2024, 3, dia))))
                         .arg(sistema)
                         .arg(estoque));
    }

    // Fills the record in memory and touches no table; a dal call must follow. The whole key is
    // set each time, so it also works after a refused call has reset the record.
    VOConciliacaoEstoqueTanques& medida(int tanque, const QDateTime& quando, float estoque)
    {
        VOConciliacaoEstoqueTanques& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        // The cast keeps the low 8 bits, so tank numbers must stay within 0 to 255.
        vo.setNo_Tanque(static_cast<uint8_t>(tanque));
        vo.Dt_Conciliacao = quando;
        vo.Qt_Estoque = estoque;
        return vo;
    }

    // Stores four measurements at second 9 and one at second 10, then leaves the record on tank 1
    // at second 9. Tests that query right after it depend on that last moment.
    void medirTudo()
    {
        // Inserted in the order 3, 1, 2, 4, so the order by tank that MedidasRs must deliver does
        // not match the order of insertion.
        for (const auto& [tanque, estoque] : {std::pair{3, 3900.f}, {1, 5000.f}, {2, 4500.f}, {4, 700.f}}) {
            medida(tanque, momento(9), estoque);
            dal.Incluir();
        }
        // A neighbour one second later. A query that matched only the day or the minute would add
        // it to system 1 and give 9600 instead of 9500.
        medida(1, momento(10), 100);
        dal.Incluir();
        // Not stored: it only sets the key that the next query reads.
        medida(1, momento(9), 0);
    }
};

// One row per pipe system with a day stock: physical is the sum of its
// tanks at the moment, the system stock that of the moment's day.
TEST_F(DALConciliacaoEstoqueTanquesTest, DiferencaPorSistemaDeTubulacao)
{
    medirTudo();
    db::Recordset rs = dal.DiferencasRs();
    struct Linha {
        int sistema;
        const char* produto;
        double fisico;
        double sistemaEstoque;
        double diferenca;
    };
    // System 1 has 5000 + 4500 = 9500 against 9000, which gives 500. System 2 has 3900 against
    // 4000, which gives -100. System 3 has 700 in tank 4 but no stock on day 5, so the set must
    // end after two rows.
    for (const Linha& l : {Linha{1, "COMBUSTIVEL 1", 9500, 9000, 500}, Linha{2, "COMBUSTIVEL 2", 3900, 4000, -100}}) {
        SCOPED_TRACE(l.sistema);
        // An assertion that stops the test, because reading values past the end of the set would
        // tell nothing.
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong(), l.sistema);
        EXPECT_EQ(rs.valor(QStringLiteral("Nm_Produto")).paraString(), QLatin1String(l.produto));
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_EstoqueFisico")).paraDouble(), l.fisico);
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_EstoqueSistema")).paraDouble(), l.sistemaEstoque);
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_Diferenca")).paraDouble(), l.diferenca);
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
}

// The measurements of the moment only, by tank, with the product's name; the
// set is read after the connection is closed.
TEST_F(DALConciliacaoEstoqueTanquesTest, MedidasDoMomentoPorTanque)
{
    medirTudo();
    db::Recordset rs = dal.MedidasRs();
    sistema.FecharConexao(QStringLiteral("Teste"));
    for (const auto& [tanque, estoque] : {std::pair{1, 5000.0}, {2, 4500.0}, {3, 3900.0}, {4, 700.0}}) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.valor(QStringLiteral("No_Tanque")).paraLong(), tanque);
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_Estoque")).paraDouble(), estoque);
        EXPECT_EQ(rs.valor(QStringLiteral("Nm_Produto")).paraString(),
                  tanque == 3 ? QStringLiteral("COMBUSTIVEL 2") : QStringLiteral("COMBUSTIVEL 1"));
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// A measurement is found, changed and deleted only at its exact second.
TEST_F(DALConciliacaoEstoqueTanquesTest, MomentoAoSegundo)
{
    medirTudo();
    // Tank 2 was measured at second 9 only, so this key has no row although tank 1 has one at that
    // second. The -1 shows that a plain Consultar that finds nothing leaves the record as it was.
    medida(2, momento(10), -1);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).descricao(),
              QStringLiteral("Registro nao encontrado(ConciliacaoEstoqueTanques)"));
    EXPECT_FLOAT_EQ(dal.ObVO().Qt_Estoque, -1);
    medida(1, momento(10), 0);
    EXPECT_FLOAT_EQ(dal.Consultar().Qt_Estoque, 100);

    // Changes second 9 and deletes second 10 of the same tank. Reading 5100 afterwards proves that
    // neither statement reached the other's row.
    medida(1, momento(9), 5100);
    dal.Alterar();
    medida(1, momento(10), 0);
    dal.Excluir();
    medida(1, momento(9), 0);
    EXPECT_FLOAT_EQ(dal.Consultar().Qt_Estoque, 5100);
    medida(1, momento(10), 0);
    // With true the failed read resets the record, so the company goes from 1 back to 0.
    EXPECT_EQ(erroDe([&] { dal.Consultar(true); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 0);

    // The record was just reset, so the key is filled again. The row of second 9 still exists, and
    // inserting it once more must be refused.
    medida(1, momento(9), 0);
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::hr(0x80040E2F));
}

// The stored columns a screen compares before it writes are those of the
// row of the exact second, never of the day's midnight, in and out of a
// transaction (the row locked).
TEST_F(DALConciliacaoEstoqueTanquesTest, ColunasGravadasDoMomentoAoSegundo)
{
    medirTudo();
    // A row at midnight of the same day with stock 1. A lookup that dropped the time would return
    // 1 instead of 100 or 5000.
    medida(1, Data::civil(QDate(2024, 3, 5)), 1);
    dal.Incluir();
    // The record gets stock 0 first, so a figure that comes back must have been read from the
    // table.
    const auto estoque = [&](int tanque, int segundo) {
        medida(tanque, momento(segundo), 0);
        return dal.ColunasGravadas({QStringLiteral("Qt_Estoque")});
    };
    for (const bool naTransacao : {false, true}) {
        SCOPED_TRACE(naTransacao);
        if (naTransacao)
            sistema.IniciarTransacao(QStringLiteral("Teste"));
        EXPECT_EQ(estoque(1, 10), std::vector<Variant>{Variant(100.f)});
        EXPECT_EQ(estoque(1, 9), std::vector<Variant>{Variant(5000.f)});
        // An empty vector means that no row has this key: tank 2 has nothing at second 10 and tank
        // 1 nothing at second 11.
        EXPECT_TRUE(estoque(2, 10).empty());
        EXPECT_TRUE(estoque(1, 11).empty());
        if (naTransacao)
            sistema.CancelarTransacao(QStringLiteral("Teste"));
    }
}

// Each pass blanks one of the three key parts, and both Alterar and Excluir must refuse. The last
// read still finds 5000, so no refused call changed the row.
TEST_F(DALConciliacaoEstoqueTanquesTest, ChaveIncompleta)
{
    medirTudo();
    // The missing date is taken from a newly built record, so the test does not depend on which
    // value stands for no date.
    const std::vector<std::function<void(VOConciliacaoEstoqueTanques&)>> faltas{
        [](VOConciliacaoEstoqueTanques& vo) { vo.Cd_PessoaUsuaria = 0; },
        [](VOConciliacaoEstoqueTanques& vo) { vo.setNo_Tanque(0); },
        [](VOConciliacaoEstoqueTanques& vo) { vo.Dt_Conciliacao = VOConciliacaoEstoqueTanques().Dt_Conciliacao; }};
    for (const auto& faltar : faltas) {
        faltar(medida(1, momento(9), 7));
        // Alterar(true) comes first because it keeps the record, stock 7 and incomplete key
        // included, which Excluir then meets. Excluir resets it, hence the 0.
        EXPECT_EQ(erroDe([&] { dal.Alterar(true); }).numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_FLOAT_EQ(dal.ObVO().Qt_Estoque, 7);
        EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_FLOAT_EQ(dal.ObVO().Qt_Estoque, 0);
    }
    medida(1, momento(9), 0);
    EXPECT_FLOAT_EQ(dal.Consultar().Qt_Estoque, 5000);
}

class DALConciliacaoEstoqueSisTubulacaoTest : public BancoComDAL<DALConciliacaoEstoqueSisTubulacao> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao) VALUES (1, 2)"));
    }
    // Plays the part of medida for the differences: it sets the full key and the value in memory,
    // always for pipe system 2.
    VOConciliacaoEstoqueSisTubulacao& diferenca(int segundo, float valor)
    {
        VOConciliacaoEstoqueSisTubulacao& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_SisTubulacao(2);
        vo.Dt_Conciliacao = momento(segundo);
        vo.Qt_Diferenca = valor;
        return vo;
    }
};

// Two differences one second apart are separate rows. Second 9 is deleted after second 10 was
// changed from 25 to 30, and the 30 must survive.
TEST_F(DALConciliacaoEstoqueSisTubulacaoTest, UmaDiferencaPorMomento)
{
    diferenca(9, -100);
    dal.Incluir();
    diferenca(10, 25);
    dal.Incluir();
    // The 0 overwrites the value in the record, so the -100 expected next can only come from the
    // table.
    diferenca(9, 0);
    EXPECT_FLOAT_EQ(dal.Consultar().Qt_Diferenca, -100);
    diferenca(10, 30);
    dal.Alterar();
    diferenca(9, 0);
    dal.Excluir();
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).descricao(),
              QStringLiteral("Registro nao encontrado(ConciliacaoEstoqueSisTubulacao)"));
    diferenca(10, 0);
    EXPECT_FLOAT_EQ(dal.Consultar().Qt_Diferenca, 30);
}

}  // namespace
