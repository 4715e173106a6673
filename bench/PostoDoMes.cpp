#include "PostoDoMes.h"

#include "BOSistema.h"
#include "BancoNaVersao.h"
#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "GravacaoOndeFalta.h"
#include "VOSistema.h"

#include "AtualizacaoDeBancada.h"
#include "Escala.h"
#include "ImpressaoDoMes.h"
#include "MesAFaturar.h"
#include "MesDoSintegra.h"
#include "PostoComCaixa.h"
#include "RelatoriosDoMes.h"

namespace {

const QString Rotulo = QStringLiteral("Bench");
constexpr int estoqueDeAbertura = 20000;  // of each pipe system, the eve's closing

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.combustiveis = 2;
    t.bicos = 8;
    t.sistemas = 2;
    t.abastecimentosPorDia = Escala::de(250, 24);
    // A purchase's ledger row stands on its invoice's item: the closing
    // takes away the rows that stand on nothing.
    t.notasFiscais = true;
    return t;
}

TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(350, 30);
    t.recebimentos = t.cupons;  // every cash sale settled
    t.digitados = 2;
    t.faturamento.aFaturarPorDia = Escala::de(20, 4);
    t.faturamento.clientes = 300;
    return t;
}

// The month's rows, every morning's reconciliation of the pipe systems too,
// without which the fuel book's command refuses the day.
void escreverOMes(db::Connection& c)
{
    PostoComCaixa posto(c, PostoDoMes::empresa, tamanhoDoPosto(), tamanhoDoCaixa());
    posto.cadastrar();
    posto.prepararFechamento(PostoDoMes::primeiroDia, PostoDoMes::dias(), estoqueDeAbertura);
    // The ledger rows' running values zeroed, as rows never recalculated hold them.
    c.Execute(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 0, Vl_CustoMedio = 0, Vl_CredIcmsMedio = 0"));
    for (int d = 0; d < PostoDoMes::dias(); ++d)
        for (const PostoDeBancada::SistemaDeTubulacao& s : posto.sistemas())
            c.Execute(QStringLiteral("INSERT INTO ConciliacaoEstoqueSisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, "
                                     "Dt_Conciliacao, Qt_Diferenca) VALUES (%1, %2, %3, 0)")
                          .arg(PostoDoMes::empresa)
                          .arg(s.codigo)
                          .arg(DialetoSql::dateTime(Data::civil(PostoDoMes::primeiroDia.addDays(d + 1), QTime(8, 0)))));
}

}  // namespace

const QDate PostoDoMes::primeiroDia(2025, 4, 1);

int PostoDoMes::dias()
{
    return Escala::de(30, 3);
}

PostoDoMes::PostoDoMes()
{
    // The earlier build's own small station gives way: its fuels and coupons
    // are not the month's.
    escreverNoBanco("o posto do mês", banco(), {escreverOMes, {}, true});
}

void PostoDoMes::prepararOsPassos()
{
    BOSistema sistema;
    banco().apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    db::Connection& c = sistema.ObVO().ConnectionDb();
    // The earlier build kept no invoice types, series or operation codes:
    // the station's are registered where the upgrade left none.
    GravacaoOndeFalta ondeFalta(c, {});
    for (const QString& sql : PostoDeBancada::codigosDasNotas(empresa))
        ondeFalta.executar(sql);
    MesAFaturar::prepararNoPosto(c);
    ImpressaoDoMes::prepararNoPosto(c);
    MesDoSintegra::prepararNoPosto(c);
    RelatoriosDoMes::prepararNoPosto(c);
    // The upgrade set the ledger's fill factor and left the month's rows on
    // the pages the earlier build packed; a station's days after its upgrade
    // are written at the setting, and so the month is written again here.
    if (c.motor() == db::Motor::PostgreSQL)
        c.Execute(QStringLiteral("VACUUM FULL Cardex"));
    // The upgrade rebuilt tables: their statistics taken afresh.
    PostoDeBancada::atualizarEstatisticas(c);
    sistema.FecharConexao(Rotulo);
}

void PostoDoMes::tomar(const teste::BancoDeTeste& deixado)
{
    teste::copiarBanco(deixado, banco());
}
