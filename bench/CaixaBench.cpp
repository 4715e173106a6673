// One cash shift of 1,000 coupons (40 at the small size), each with a fuel
// item and a shop item and a receipt linked to it, on the engine the tests
// use (VEXO_TEST_BD): DALCaixa.CalcularCaixa and
// GerarDadosParaResumoDeCaixa, beside one hand-written query of the same
// sale and receipt totals over the same rows. Prints the ratio of each to
// the query.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALCaixa.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Data.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int cupons = Escala::de(1000, 40);
// Shift number that preencher stamps on the coupons and receipts and that the DAL and both SQL
// texts filter by, so the paths look at the same rows.
const int32_t turno = 4;

// Each coupon n gets two items, a receipt numbered n and the row linking them. The receipts are 30
// each, so at 1,000 coupons they come to 30,000, which is 300,000,000 in the ten-thousandths the
// results are kept in.
void preencher(db::Connection& c)
{
    // One transaction holds the 5,001 inserts of the full size (one for the products, five per
    // coupon), so they are not committed one by one.
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                             "VALUES (1, 1, 'GASOLINA', 1, 1), (1, 2, 'AGUA', 1, 0)"));
    const QString dia = DALModulo::DateSemHoraToSql(Data::civil(QDate(2026, 12, 17)));
    for (int n = 1; n <= cupons; ++n) {
        // Every fifth coupon has Tp_Venda 11 and the others 21, so 200 of 1,000 take the first
        // value. The 30 is a fixed figure, not the sum of the items, and the hand-written query
        // reads sales from the items instead.
        c.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                 "Dt_Movimento, Cd_Caixa, Tp_Venda, Vl_TotalLiquido, Vl_DescontoCF) "
                                 "VALUES (1, 1, %1, %2, %2, %3, %4, 30, 0.5)")
                      .arg(n)
                      .arg(dia)
                      .arg(turno)
                      .arg(n % 5 == 0 ? 11 : 21));
        // The counter serves as item number and product code alike, so item 1 is the product
        // flagged Fl_VendBomba and item 2 the other. Quantities run from 1.5 to 3.0 in steps of
        // 0.25: coupon 1 gets 1.75, and 1.75 x 5.96 is exactly 10.43. Changing the price or the
        // step can bring in fractions of a cent, and the totals would then depend on how each path
        // rounds.
        for (int i = 1; i <= 2; ++i)
            c.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                     "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda) "
                                     "VALUES (1, 1, %1, %2, %3, %3, %4, 5.96)")
                          .arg(n)
                          .arg(dia)
                          .arg(i)
                          .arg(1.5 + (n % 7) * 0.25));
        c.Execute(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Cd_TipoRecebimento, "
                                 "Tp_DocDebito, Nm_IdDocumentoRec, No_Sangria, Vl_Recebimento) "
                                 "VALUES (1, %1, %2, 5, 20, 'CUPOM', 0, 30)")
                      .arg(n)
                      .arg(turno));
        c.Execute(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %1)")
                      .arg(n)
                      .arg(dia));
    }
    c.CommitTrans();
}

// System, company and DAL are wired to each other by address, so the object has to stay where it
// was built, which the static in banco() ensures.
struct Banco {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    DALCaixa dal;

    Banco()
    {
        banco.apontar(sistema);
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        Catalogo::padrao().tornarAtual();
        // The schema can only be created, and the rows written, through an open connection. It is
        // left open here because the benchmarks use ConnectionDb() directly.
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        preencher(sistema.ConnectionDb());
        dal.setObVOSistema(&sistema);
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Cd_Caixa = turno;
    }
};

Banco& banco()
{
    // Built on the first call and shared by the benchmarks. Each of them calls banco() before its
    // timed loop, so creating and filling the database is not measured.
    static Banco b;
    return b;
}

// What the paths must agree on, in ten-thousandths.
std::map<std::string, int64_t> resultado;

// The same DAL object is recalculated on each iteration and the last totals are the ones compared,
// so totals that added up from one run to the next would show as a disagreement.
void BM_CalcularCaixa(benchmark::State& state)
{
    DALCaixa& dal = banco().dal;
    for (auto _ : state) {
        dal.CalcularCaixa();
        // Fuel and shop sales are added together because the single query sums the items without
        // telling the products apart.
        resultado["dalVendas"] = (dal.ObVO().Vl_TotCombustiveisVend + dal.ObVO().Vl_TotProdutosVend).unidades();
        resultado["dalRecebimentos"] = dal.ObVO().Vl_Recebimentos.unidades();
    }
}

void BM_GerarDadosParaResumoDeCaixa(benchmark::State& state)
{
    DALCaixa& dal = banco().dal;
    for (auto _ : state)
        dal.GerarDadosParaResumoDeCaixa();
    // The summary leaves its figures in a table, so the receipts are read back from group 7.1 once
    // the timed loop is over. Rows piling up over the iterations would make this sum a multiple of
    // the expected one.
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT SUM(Valor3) AS Soma FROM TempRelCaixa14 WHERE Cd_Caixa = %1 AND Cd_Grupo = '7.1'")
                .arg(turno),
            &banco().sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    resultado["resumoRecebimentos"] = rs.Fields(0).Value().paraCurrency().unidades();
}

// The same sale and receipt totals in one query.
void BM_ConsultaUnica(benchmark::State& state)
{
    // Quarter litres at a price in cents divisible by four: no item rounds.
    const QString sql = QStringLiteral(
        "SELECT (SELECT SUM(%2)\n"
        "        FROM ItemCupomFiscal I JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\n"
        "         AND C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = I.No_CupomFiscal\n"
        "         AND C.Dt_Emissao = I.Dt_Emissao\n"
        "        WHERE C.Cd_Caixa = %1 AND C.Ic_Excluido = 0 AND I.Ic_Excluido = 0),\n"
        "       (SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1)")
                            .arg(turno)
                            .arg(DialetoSql::de(banco().sistema.ConnectionDb().motor())
                                     .roundToEven(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"), 2));
    // Opening the recordset and reading both fields fall inside the timing, while the SQL text is
    // built once beforehand.
    for (auto _ : state) {
        db::Recordset rs;
        rs.Open(sql, &banco().sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        resultado["sqlVendas"] = rs.Fields(0).Value().paraCurrency().unidades();
        resultado["sqlRecebimentos"] = rs.Fields(1).Value().paraCurrency().unidades();
    }
}

BENCHMARK(BM_CalcularCaixa)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_GerarDadosParaResumoDeCaixa)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultaUnica)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // A path that did not run reads as 0 from the map. The last condition keeps empty results from
    // passing as agreement, since zeros would match each other.
    const bool concordam = resultado["dalVendas"] == resultado["sqlVendas"]
                           && resultado["dalRecebimentos"] == resultado["sqlRecebimentos"]
                           && resultado["resumoRecebimentos"] == resultado["sqlRecebimentos"]
                           && resultado["sqlRecebimentos"] != 0;
    if (!concordam)
        std::printf("The paths disagree on the shift's totals\n");
    for (const char* nosso : {"BM_CalcularCaixa", "BM_GerarDadosParaResumoDeCaixa"}) {
        double razao = 0;
        // The ratio is printed only when razao reports that it has one, and nosso + 3 skips the
        // "BM_" prefix. The target is not checked here: status is given the agreement alone.
        if (relator.razao(nosso, "BM_ConsultaUnica", razao))
            std::printf("%s / one query = %.2f (target: at most 3)\n", nosso + 3, razao);
    }
    benchmark::Shutdown();
    return relator.status(concordam);
}
