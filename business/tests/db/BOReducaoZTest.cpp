/*
 * Checks how BOReducaoZ saves one reduction per printer and day, finds the last one in a period
 * and reports a duplicate counter. Rows are written by salvar() through a separate object, so the
 * fixture's own reduction object changes only when a test queries with it. That separation lets a
 * test see what a failed query leaves in the record.
 */
#include "BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "BOReducaoZ.h"
#include "Currency.h"
#include "Data.h"
#include "ErroLancado.h"
#include "VOReducaoZ.h"

namespace {

// All days fall in one month, so a higher number is a later date.
QDateTime dia(int d)
{
    return Data::civil(QDate(2026, 12, d));
}

// The company's printers 1 and 2, and a reduction object on the station.
class ReducoesZ : public BancoDoNegocio {
protected:
    // The station's company and its printers are in place before any reduction is saved. Printer 2
    // is there so that a search which ignores the printer gives a wrong counter.
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        for (int numero : {1, 2})
            executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, %1)").arg(numero));
        reducao.setObBOSistema(&sistema);
    }

    // Uses a new object at every call, so whether to insert or change must be decided from the
    // table and not from what an earlier save left in memory. The grand total follows the counter,
    // 7 giving 700, and the result tells which of the two was done.
    Tp_EdicaoEnum salvar(int impressora, int d, int contador)
    {
        BOReducaoZ outra;
        outra.setObBOSistema(&sistema);
        VOReducaoZ& vo = outra.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = impressora;
        vo.Dt_Movimento = dia(d);
        vo.Qt_ContReducoes = contador;
        vo.Vl_GTotalFinal = Currency::deInteiro(contador * 100);
        return outra.Salvar();
    }

    BOReducaoZ reducao;
};

// Printer and day are the same in both calls, so the second must change the row: one row is left,
// with counter 8.
TEST_F(ReducoesZ, SalvarIncluiUmaVezEDepoisAltera)
{
    EXPECT_EQ(salvar(1, 10, 7), Tp_EdicaoInclusao);
    EXPECT_EQ(salvar(1, 10, 8), Tp_EdicaoAlteracao);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ReducaoZ")).paraLong(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContReducoes AS v FROM ReducaoZ")).paraLong(), 8);
}

TEST_F(ReducoesZ, UltimaDoPeriodoComOsLimitesIncluidos)
{
    salvar(1, 5, 1);
    salvar(1, 8, 2);
    salvar(1, 12, 3);
    // Printer 2's counter 40 on day 9 lies inside the periods 1..10, 6..12 and 8..11; if it were
    // picked, the check would show 40.
    salvar(2, 9, 40);
    struct Caso {
        int inicio;
        int fim;
        int contador;
    };
    // 5..5 needs both limits included, 6..12 the last day and 8..11 the first. 1..10 holds days 5
    // and 8 and must give the later, counter 2.
    for (const Caso& c : {Caso{1, 10, 2}, Caso{5, 5, 1}, Caso{6, 12, 3}, Caso{1, 7, 1}, Caso{8, 11, 2}}) {
        const VOReducaoZ& vo = reducao.ConsultarUltimaNoPeriodo(1, 1, dia(c.inicio), dia(c.fim));
        EXPECT_EQ(vo.Qt_ContReducoes, c.contador) << c.inicio << ".." << c.fim;
        EXPECT_EQ(vo.No_Impressora, 1);
    }
}

TEST_F(ReducoesZ, PeriodoVazioRestauraOuMantemORegistro)
{
    salvar(1, 5, 1);
    reducao.ConsultarUltimaNoPeriodo(1, 1, dia(1), dia(5));
    // The query of 1..5 above loaded counter 1. With false the failed query leaves that record in
    // place; with true, further down, it is reset to counter 0 and a zero date. The error is the
    // same either way.
    const Erro mantido = teste::erroDe([&] { reducao.ConsultarUltimaNoPeriodo(1, 1, dia(6), dia(9), false); });
    EXPECT_EQ(mantido.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(mantido.fonte().endsWith(QStringLiteral(" -> BOReducaoZ.ConsultarUltimaNoPeriodo")))
        << mantido.fonte().toStdString();
    EXPECT_EQ(reducao.ObVO().Qt_ContReducoes, 1);
    EXPECT_EQ(teste::numeroDoErro([&] { reducao.ConsultarUltimaNoPeriodo(1, 1, dia(6), dia(9), true); }),
              ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(reducao.ObVO().Qt_ContReducoes, 0);
    EXPECT_TRUE(Data::ehZero(reducao.ObVO().Dt_Movimento));
}

TEST_F(ReducoesZ, ChaveDuplicadaNaAlteracaoFalaDoMapaResumo)
{
    // A station whose database keeps one reduction counter per printer.
    executar(QStringLiteral("CREATE UNIQUE INDEX UX_ReducaoZ_Contador ON ReducaoZ (No_Impressora, Qt_ContReducoes)"));
    // The index allows counter 7 once for printer 1, and day 10 takes it.
    salvar(1, 10, 7);
    salvar(1, 11, 8);
    // Day 11 already has a row, so this is a change and not an insert; moving its counter from 8
    // to 7 collides with day 10. The database's refusal must come out as a business-rule error
    // with its own text.
    const Erro e = teste::erroDe([&] { salvar(1, 11, 7); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro de integridade referencial, provavelmente já existe mapa resumo "
                                            "para essa impressora com número de contador de reduções igual nesta "
                                            "mesma data."));
    // The comma and the double blank before the arrow are part of the trail and are compared as
    // they stand.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOReducaoZ.Alterar,  -> BOReducaoZ.Salvar")))
        << e.fonte().toStdString();
    // The refused change must leave day 11 with its counter 8.
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContReducoes AS v FROM ReducaoZ WHERE Dt_Movimento = %1")
                      .arg(QStringLiteral("'2026-12-11 00:00:00'")))
                  .paraLong(),
              8);
}

}  // namespace
