/*
 * Checks that two pictures of the station's books differ exactly where a change was made to them.
 * The test takes a reference picture and a copy of the database, then for each case puts the copy
 * back, runs the case's statements, takes a new picture and compares the two. Expected lines are
 * given by their beginnings, which name the table and the side that has the row. The cases share
 * one station, so they depend on the copy being put back between them.
 */
#include "BOSistema.h"
#include "CopiaDoBanco.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "RetratoDoDia.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

// The demonstration station with one result posting and one stock entry.
class RetratoDoDiaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
        estacao.executar(lancamento(900, QStringLiteral("10.50")));
        estacao.executar(estoque(900, QStringLiteral("7")));
    }

    // Only builds the statement, so the case table can hold it as text and run it later. The value
    // is put into the SQL as written, hence the decimal point in 10.50.
    static QString lancamento(int numero, const QString& valor)
    {
        return QStringLiteral("INSERT INTO LanContaContabil (Cd_PessoaUsuaria, No_Lancamento, Cd_ContaContabil, "
                              "Dt_Lancamento, Nm_Historico, Vl_Lancamento, Fl_IncluidoPorFecDiario, "
                              "No_OrdemLancFecDiario) VALUES (1, %1, 301, '2027-05-10 00:00:00', 'VENDAS', %2, 1, 6)")
            .arg(numero)
            .arg(valor);
    }
    static QString estoque(int codigo, const QString& quantidade)
    {
        return QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                              "No_Tipo, Qt_Unidade, Vl_Unitario, Qt_Estoque) VALUES (1, %1, %2, '2027-05-10 00:00:00', "
                              "2, 1, 5.999, %3)")
            .arg(codigo)
            .arg(EstacaoDemo::Combustivel)
            .arg(quantidade);
    }

    // Uses a new BOSistema for each picture, pointed at the station's database before tirar reads
    // it. The picture is returned by value and is used after that object is gone.
    teste::RetratoDoDia retrato()
    {
        BOSistema sistema;
        estacao.banco().apontar(sistema.ObVO());
        return teste::RetratoDoDia::tirar(sistema);
    }

    teste::EstacaoDaEstrada estacao;
};

// Each change to the books shows as its rows on one side or the other,
// named by table; rows that differ only in the keys a run generates do not.
TEST_F(RetratoDoDiaTest, DiferencasPorTabelaSemAsChavesGeradas)
{
    // Taken before any case runs; it is the reference side of the comparisons below.
    const teste::RetratoDoDia antes = retrato();
    // Each case starts from the books as pictured.
    teste::CopiaDoBanco copia(estacao.banco());
    // An UPDATE of one row gives two lines, the new row and then the old one; an INSERT gives one.
    // Posting 901 with the same 10.50 as the deleted 900 gives none, since the number is not
    // compared. Posting 902 beside 900 gives one line though their figures are equal, so equal
    // rows are counted, not merged.
    const struct {
        const char* nome;
        QStringList comandos;
        QStringList comecos;  // of the difference lines, in order
    } casos[] = {
        {"nada muda", {}, {}},
        {"lançamento renumerado",
         {QStringLiteral("DELETE FROM LanContaContabil WHERE No_Lancamento = 900"), lancamento(901, QStringLiteral("10.50"))},
         {}},
        {"estoque com outro código", {QStringLiteral("DELETE FROM Cardex WHERE Cd_LancamentoCardex = 900"),
                                      estoque(77, QStringLiteral("7"))},
         {}},
        {"valor do lançamento", {QStringLiteral("UPDATE LanContaContabil SET Vl_Lancamento = 10.51")},
         {QStringLiteral("LanContaContabil, só neste: "), QStringLiteral("LanContaContabil, só na referência: ")}},
        {"lançamento a mais", {lancamento(902, QStringLiteral("10.50"))}, {QStringLiteral("LanContaContabil, só neste: ")}},
        {"estoque do lançamento", {QStringLiteral("UPDATE Cardex SET Qt_Estoque = 8")},
         {QStringLiteral("Cardex, só neste: "), QStringLiteral("Cardex, só na referência: ")}},
        {"registro do dia", {QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) "
                                            "VALUES (1, '2027-05-10 00:00:00', 'Realizado com sucesso!')")},
         {QStringLiteral("FecDiario, só neste: ")}},
        {"último dia fechado", {QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2027-05-10 00:00:00'")},
         {QStringLiteral("EmpresaUsuaria, só neste: "), QStringLiteral("EmpresaUsuaria, só na referência: ")}},
        {"página do livro", {QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES "
                                            "(1, %1, '2027-05-10 00:00:00', 5)").arg(EstacaoDemo::Combustivel)},
         {QStringLiteral("Lmc, só neste: ")}},
        {"diferença pendente", {QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = 7 WHERE Cd_SisTubulacao = 1")},
         {QStringLiteral("SisTubulacao, só neste: "), QStringLiteral("SisTubulacao, só na referência: ")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Without this the changes would add up: the stock case's two Cardex lines would still be
        // there in the day record case, which expects a single FecDiario line.
        copia.restaurar();
        for (const QString& sql : caso.comandos)
            estacao.executar(sql);
        const QStringList d = retrato().diferencas(antes);
        // Fatal, because the loop below indexes comecos by the positions of d.
        ASSERT_EQ(d.size(), caso.comecos.size()) << d.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < d.size(); ++i)
            EXPECT_TRUE(d.at(i).startsWith(caso.comecos.at(i))) << d.at(i).toStdString();
        // Compared the other way round, a row only in one picture is still one line, so the number
        // of lines must stay the same.
        EXPECT_EQ(antes.diferencas(retrato()).size(), d.size()) << "the sides swap";
    }
}

}  // namespace
