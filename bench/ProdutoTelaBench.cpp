// The product screen on a month of the bench station (the tests' database,
// VEXO_TEST_BD): about 12,000 coupons, 7,000 dispensings and 300 invoices,
// the last closed day a month back. A fuel product searched with its stock
// shown (the stock card checked from the last closed day) and its price
// altered and concluded through the screen, beside BOProduto's
// ConferirECorrigirEstoqueCardex, Consultar and Alterar called plainly on a
// copy. Prints both in ms and their ratio; both must leave the same rows.
#include "BOContaContabil.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CheckBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "MaskEdBox.h"
#include "PostoComCaixa.h"
#include "Produto.h"
#include "Recordset.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"
#include "SemCaixas.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const QDate primeiroDia(2025, 1, 1);
const int dias = Escala::de(30, 2);
const QString NovoPreco = QStringLiteral("6,789");

struct Bancada : TelaDeBancada<Produto> {
    int32_t produto = 0;
    QDateTime ultimoFechado;

    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        TamanhoDoPosto posto;
        posto.abastecimentosPorDia = 235;
        TamanhoDoCaixa caixa;
        caixa.cupons = 400;
        caixa.faturamento.contasPorDia = 10;
        PostoComCaixa estacao(conexao(), 1, posto, caixa);
        estacao.cadastrar();
        estacao.escreverDias(primeiroDia, dias);
        produto = estacao.combustiveis().front().produto;
        ultimoFechado = Data::civil(primeiroDia.addDays(-1));
        classificar();
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"});
        // The stock box ticked once on the fuel read, as the office leaves it.
        alterando();
        tela->controle<TextBox>("Cd_Produto")->setText(QString::number(produto));
        tela->controle<CheckBox>("Ic_MostrarEstoque")->setValue(1);
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    // The fuel's classification and taxes, so that its alteration passes the
    // product's validation; the day closing a month back.
    void classificar()
    {
        conexao().Execute(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'COMBUSTIVEIS')"));
        conexao().Execute(QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza) VALUES (1, 'REVENDA')"));
        for (const char* conta : {"3, 3, Null, Null, 'RECEITAS'", "30, 3, 1, Null, 'VENDAS'", "301, 3, 1, 1, 'MARGEM'"})
            conexao().Execute(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                             "Cd_Nivel2, Cd_Nivel3, Nm_ContaContabil) VALUES (1, %1)")
                                  .arg(QLatin1String(conta)));
        conexao().Execute(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 1, Cd_Natureza = 1, "
                                         "Cd_ContaMargemContribuicao = 301, No_SitTributaria = '060', No_TribIcms = 6, "
                                         "No_TribPis = 0, No_TribCofins = 0, Tx_BaseCalculo = 0, Tx_Icms = 0, "
                                         "Vl_Preco = 6.5, Ic_Ativo = %1, Cd_CodBarras = '7890000000001', "
                                         "Fl_Complemento = 0, Ic_PermitidoVenderFracaoDeUnidade = %1, "
                                         "No_CalculoValorTotal = 1, No_TipoProducao = 2 WHERE Cd_Produto = %2")
                              .arg(DialetoSql::boolean(true))
                              .arg(produto));
        conexao().Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1")
                              .arg(DialetoSql::date(ultimoFechado)));
    }

    // An alteration begun as the toolbar begins it, the screen cleared.
    void alterando()
    {
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(2);
    }
    // The price put back and the nozzles' requests cleared before each run.
    void reporPreco()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        conexao().Execute(QStringLiteral("UPDATE Produto SET Vl_Preco = 6.5 WHERE Cd_Produto = %1").arg(produto));
        conexao().Execute(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = %1")
                              .arg(DialetoSql::boolean(false)));
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
    // The rows the two paths must leave alike: the product's figures, the
    // nozzles asked for a price, the ledger's running stock.
    QString linhas()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        QStringList r;
        for (const QString& sql :
             {QStringLiteral("SELECT Vl_Preco, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio FROM Produto WHERE "
                             "Cd_Produto = %1"),
              QStringLiteral("SELECT COUNT(*), 0, 0, 0 FROM Bomba WHERE Cd_Produto = %1 AND Fl_AlterarPrecoAutomacao <> 0"),
              QStringLiteral("SELECT COUNT(*), SUM(Qt_Estoque), SUM(Vl_CustoMedio), 0 FROM Cardex WHERE Cd_Produto = %1")}) {
            db::Recordset rs;
            rs.Open(sql.arg(produto), &conexao(), db::adOpenStatic, db::adLockReadOnly);
            for (int i = 0; i < 4; ++i) {
                const Variant v = rs.Fields(i).Value();
                r << (v.ehNull() ? QStringLiteral("Null") : QString::number(v.paraDouble(), 'f', 4));
            }
            rs.Close();
        }
        sistema.FecharConexao(QStringLiteral("Bench"));
        return r.join(QLatin1Char('|'));
    }
};

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

std::map<std::string, QString> gravado;

// The fuel's code searched with its stock shown, the new price typed and
// the alteration concluded in the dispatcher's transaction.
void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    Produto& tela = *b.tela;
    SemCaixas caixas(QStringLiteral("Registro alterado com sucesso!"));
    for (auto _ : state) {
        state.PauseTiming();
        b.reporPreco();
        b.alterando();
        state.ResumeTiming();
        tela.controle<TextBox>("Cd_Produto")->setText(QString::number(b.produto));
        tela.cmdBuscarDadosPersistidos_Click();
        tela.controle<MaskEdBox>("Vl_Preco")->setText(NovoPreco);
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        TransacaoAberta transacao(b.sistema.ObVO(), QStringLiteral("Bench"));
        tela.Concluir();
        transacao.gravar();
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["tela"] = b.linhas();
}

// The same check, read and save through BOProduto plainly.
void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    BOProduto copia;
    copia.setObBOSistema(&b.sistema);
    for (auto _ : state) {
        state.PauseTiming();
        b.reporPreco();
        state.ResumeTiming();
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        VOProduto& vo = copia.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = b.produto;
        vo.Ic_MostrarEstoque = true;
        copia.ConferirECorrigirEstoqueCardex(b.ultimoFechado);
        copia.Consultar();
        vo.Vl_Preco = Variant(NovoPreco).paraCurrency();
        TransacaoAberta transacao(b.sistema.ObVO(), QStringLiteral("Bench"));
        copia.Alterar();
        transacao.gravar();
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["objeto"] = b.linhas();
}

BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    QApplication app(argc, argv);
    RelatorDeTempos relator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relator);
    aBancada.reset();
    const bool concordam = !gravado["tela"].isEmpty() && gravado["tela"] == gravado["objeto"]
                        && gravado["tela"].startsWith(QLatin1String("6.7890|"));
    if (!concordam)
        std::printf("The paths disagree: %s / %s\n", qPrintable(gravado["tela"]), qPrintable(gravado["objeto"]));
    double razao = 0;
    if (relator.razao("BM_PelaTela", "BM_PeloObjeto", razao))
        std::printf("fuel searched with its stock and its price altered through the screen / through BOProduto = %.2f "
                    "(target: at most 1.5)\n",
                    razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
