// 1,000 shop items sold through the business layer on SQLite, each in its own
// transaction as the sale screen sells it (BOCupomFiscal.VenderItem: the
// item's checks and commission, the stock-ledger entry moving the product's
// stock, the item row), five coupons of 200 items (two of 10 at the small
// size); beside the same rows
// written by plain statements (the ledger counter, the ledger row, the
// product's stock and the item row, one transaction per item). Prints the
// ratio of the two and the mean time per item. No printer is involved.
#include "../dataaccess/tests/db/LinhasDeProdutos.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BOSistema.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "DialetoSql.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int itens = Escala::de(1000, 20);
const int itensPorCupom = Escala::de(200, 10);
constexpr int32_t produto = 10;
const QString rotulo = QStringLiteral("Bench");

// One database per path, so neither sees the other's rows.
struct Banco {
    QTemporaryDir pasta;
    BOSistema sistema;
    int32_t proximoCupom = 1;

    explicit Banco(const char* nome)
    {
        VOSistema& vo = sistema.ObVO();
        vo.Cd_BD = BancoDadosAcess1997;
        vo.Provider = QStringLiteral("SQLite");
        vo.ServidorBd = pasta.path() + QLatin1Char('/') + QLatin1String(nome);
        db::Connection::criarBancoSQLite(vo.ServidorBd);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(rotulo);
        db::Connection& c = con();
        CriadorBanco(Catalogo::padrao()).criar(c);
        c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_InicialContEstoque = %1")
                      .arg(DialetoSql::date(produtos::dia(1))));
        produtos::cadastrosBasicos(c);
        produtos::Produto p = produtos::produto(produto, 1e7);
        p.preco = Currency::deInteiro(5);
        p.custoMedio = Currency::deInteiro(3);
        produtos::inserir(c, p);
        c.Execute(QStringLiteral("UPDATE Produto SET No_SitTributaria = '00', Ic_Ativo = 1"));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
    }

    db::Connection& con() { return sistema.ObVO().ConnectionDb(); }
    void transacao() { sistema.ObVO().IniciarTransacao(rotulo); }
    void gravar() { sistema.ObVO().GravarTransacao(rotulo); }
};

void preencherItem(VOItemCupomFiscal& vo, const VOCupomFiscal& cupom, uint8_t noItem)
{
    vo.Default();
    vo.No_Impressora = cupom.No_Impressora;
    vo.No_Item = noItem;
    vo.setCd_Produto(produto);
    vo.Qt_Unidade = 1;
    vo.Vl_UnitTabela = Currency::deInteiro(5);
    vo.Vl_UnitVenda = Currency::deInteiro(5);
    vo.No_SitTributaria = QStringLiteral("00");
    vo.Cd_Unidade = QStringLiteral("UN");
    vo.No_TribIcms = QStringLiteral("T");
    vo.Tx_Icms = 17.5f;
    vo.Tx_BaseCalculo = 100;
    vo.Cd_PonVen = 1;
}

// The stock left after each path: both must have sold the same.
std::map<std::string, double> estoqueFinal;

double estoque(Banco& b)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_Produto = %1").arg(produto), &b.con(),
            db::adOpenStatic, db::adLockReadOnly);
    return rs.valor(QStringLiteral("Qt_Estoque")).paraDouble();
}

void BM_VenderItemPeloNegocio(benchmark::State& state)
{
    static Banco banco("negocio.db");
    BOCupomFiscal cupom;
    cupom.setObBOSistema(&banco.sistema);
    for (auto _ : state) {
        for (int i = 0; i < itens; ++i) {
            const int noItem = i % itensPorCupom + 1;
            if (noItem == 1) {
                VOCupomFiscal& vo = cupom.ObVO();
                vo.Default();
                vo.Cd_PessoaUsuaria = 1;
                vo.No_Impressora = 1;
                vo.No_CupomFiscal = banco.proximoCupom++;
                vo.setDt_Emissao(produtos::dia(5));
                vo.Dt_Movimento = produtos::dia(5);
                vo.Hr_Emissao = QStringLiteral("10:00:00");
                vo.Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
                cupom.Salvar();
            }
            banco.transacao();
            preencherItem(cupom.ObBOItemCupomFiscal().ObVO(), cupom.ObVO(), static_cast<uint8_t>(noItem));
            if (!cupom.VenderItem(true))
                state.SkipWithError("item refused");
            banco.gravar();
        }
    }
    estoqueFinal["negocio"] = estoque(banco);
    state.counters["itens"] = benchmark::Counter(state.iterations() * itens);
}

// The same rows by hand: the ledger counter moved on, the ledger row with
// the stock after it, the product's stock, the item row with its entry.
void BM_VenderItemPorInstrucoes(benchmark::State& state)
{
    static Banco banco("instrucoes.db");
    db::Connection& c = banco.con();
    c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 1)"));
    const QString data = DialetoSql::date(produtos::dia(5));
    int32_t lancamento = 1;
    double saldo = estoque(banco);
    for (auto _ : state) {
        for (int i = 0; i < itens; ++i) {
            const int noItem = i % itensPorCupom + 1;
            if (noItem == 1) {
                c.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                         "Dt_Emissao, Dt_Movimento, Hr_Emissao, Tp_Venda) "
                                         "VALUES (1, 1, %1, %2, %2, '10:00:00', 21)")
                              .arg(banco.proximoCupom++)
                              .arg(data));
            }
            banco.transacao();
            saldo -= 1;
            c.Execute(QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = No_Sequencial + 1 "
                                     "WHERE Nm_Atributo = 'Cd_LancamentoCardex'"));
            c.Execute(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Dt_Emissao, Nm_Doc, "
                                     "No_Tipo, Qt_Unidade, Vl_Unitario, Tx_Icms, Qt_Estoque, Vl_CustoMedio, "
                                     "Vl_CredIcmsMedio, Cd_Produto) VALUES (1, %1, %2, 'CF-1-%3-%4', 2, 1, 5, 17.5, "
                                     "%5, 3, 0, %6)")
                          .arg(lancamento)
                          .arg(data)
                          .arg(banco.proximoCupom - 1)
                          .arg(noItem)
                          .arg(DialetoSql::number(saldo))
                          .arg(produto));
            c.Execute(QStringLiteral("UPDATE Produto SET Qt_Estoque = %1 WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %2")
                          .arg(DialetoSql::number(saldo))
                          .arg(produto));
            c.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                     "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitTabela, Vl_UnitVenda, "
                                     "No_SitTributaria, Cd_Unidade, No_TribIcms, Tx_Icms, Tx_BaseCalculo, Cd_PonVen, "
                                     "Cd_LancamentoCardex, Cd_Cfop) "
                                     "VALUES (1, 1, %1, %2, %3, %4, 1, 5, 5, '00', 'UN', 'T', 17.5, 100, 1, %5, '')")
                          .arg(banco.proximoCupom - 1)
                          .arg(data)
                          .arg(noItem)
                          .arg(produto)
                          .arg(lancamento));
            ++lancamento;
            banco.gravar();
        }
    }
    estoqueFinal["instrucoes"] = estoque(banco);
    state.counters["itens"] = benchmark::Counter(state.iterations() * itens);
}

BENCHMARK(BM_VenderItemPeloNegocio)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VenderItemPorInstrucoes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = estoqueFinal["negocio"] == estoqueFinal["instrucoes"];
    if (!concordam)
        std::printf("The two paths left different stock: %.0f and %.0f\n", estoqueFinal["negocio"],
                    estoqueFinal["instrucoes"]);
    double razao = 0;
    if (relator.razao("BM_VenderItemPeloNegocio", "BM_VenderItemPorInstrucoes", razao)) {
        std::printf("business layer / plain statements = %.2f (target: at most 5)\n", razao);
        std::printf("mean time per item through the business layer: %.3f ms (target: well under 10 ms)\n",
                    relator.tempos["BM_VenderItemPeloNegocio"] / itens);
    }
    benchmark::Shutdown();
    return relator.status(concordam);
}
