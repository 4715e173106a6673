// The outgoing invoice screens on a month of the bench station to bill
// (some 12,000 credit coupons of 300 customers and the fleet), on the
// engine the tests use (VEXO_TEST_BD):
// - the fleet customer's 400 pending coupons listed in the selective
//   billing wizard and billed through it offscreen, every line chosen,
//   beside BPFaturamento.FaturamentoSeletivo called alone with the same
//   coupons; each run starts from the month pending again;
// - an invoice of 40 items typed through the outgoing invoice screen, each
//   item concluded with its header in one transaction and the invoice shown
//   again, beside the business-object calls the screen makes, made plainly;
//   the invoice is taken out before each run.
// Prints each in ms and the ratios; both paths of each must leave the same rows.
#include "BOBairro.h"
#include "BOCidade.h"
#include "BOCupomFiscal.h"
#include "BOItemNotaSaida.h"
#include "BONaturezaProduto.h"
#include "BONotaSaida.h"
#include "BOPessoa.h"
#include "BOProduto.h"
#include "ComboBox.h"
#include "Data.h"
#include "FaturamentoSeletivo.h"
#include "NotaSaida.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TextBox.h"
#include "VOCidade.h"
#include "VOCupomFiscal.h"
#include "VONaturezaProduto.h"
#include "VOItemNotaSaida.h"
#include "VONotaSaida.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "FaturamentoNaBancada.h"
#include "LinhasDoBanco.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

const int rodadas = Escala::de(5, 1);
const int dias = Escala::de(30, 2);
const int Itens = Escala::de(40, 4);
constexpr int32_t Frota = MesAFaturar::clienteDaFrota;
constexpr int32_t Comprador = PostoComCaixa::clienteDaFrota + 1;
// A sale that moves no stock: taking the invoice out leaves the month as it was.
constexpr int Operacao = 11;

struct Bancada : FaturamentoNaBancada<FaturamentoSeletivo> {
    struct Cupom {
        uint8_t impressora;
        int32_t numero;
        QDateTime emissao;
    };
    std::vector<Cupom> daFrota;
    int doMes = 0;  // the month's pending coupons
    std::unique_ptr<NotaSaida> nota;

    Bancada() : FaturamentoNaBancada(dias)
    {
        naConexao([&] {
            // The shop's goods sold on invoices: their nature gets the sale's codes.
            conexao().Execute(QStringLiteral("UPDATE NaturezaProduto SET Cd_CFOPVendaEstadual = '5102', "
                                             "Cd_CFOPVendaInterestadual = '6102' WHERE Cd_Natureza = 1"));
            conexao().Execute(QStringLiteral("UPDATE Produto SET Cd_Natureza = 1 WHERE Cd_Produto >= %1")
                                  .arg(PostoComCaixa::primeiroProdutoDaLoja));
            doMes = MesAFaturar::pendentes(conexao());
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT No_Impressora, No_CupomFiscal, Dt_Emissao FROM CupomFiscal WHERE "
                                   "Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2 ORDER BY Dt_Emissao, No_Impressora, "
                                   "No_CupomFiscal")
                        .arg(empresa)
                        .arg(Frota),
                    &conexao(), db::adOpenStatic, db::adLockReadOnly);
            for (; !rs.Eof(); rs.MoveNext())
                daFrota.push_back({static_cast<uint8_t>(rs.Fields(0).Value().paraLong()),
                                   rs.Fields(1).Value().paraLong(), rs.Fields(2).Value().paraData()});
        });
    }

    // Each invoice typed on an invoice screen opened for it.
    void abrirANota()
    {
        nota.reset();
        nota = abrir<NotaSaida>({"FlMNotaSaida_I", "FlMNotaSaida_A", "FlMNotaSaida_C", "FlMNotaSaida_E"});
    }

    // The bench's invoice taken out and the numbers back where they started.
    void semANota()
    {
        naConexao([&] {
            for (const char* sql :
                 {"DELETE FROM ItemNotaSaida", "DELETE FROM NotaSaida",
                  "DELETE FROM SequenciadorGeral WHERE Nm_Atributo IN ('No_Nota', 'Cd_SequencialNota')",
                  "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('No_Nota', 1)",
                  "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_SequencialNota', 1)"})
                conexao().Execute(QLatin1String(sql));
        });
    }
    // The invoice as stored: its header and its items.
    QString aNota()
    {
        QString texto;
        naConexao([&] {
            texto = linhasDoBanco(conexao(), QStringLiteral("SELECT Cd_TipoNF, No_Nota, Cd_SequencialNota, Cd_Pessoa, "
                                                            "Cd_Operacao, Dt_Emissao, Dt_Vencimento, Vl_TotProd, "
                                                            "Vl_Total, Vl_TotalLiquido, Vl_BasCalIcms, Vl_Icms, "
                                                            "Ic_Concluido, Ic_Cancelada FROM NotaSaida"))
                    + QLatin1Char('\n')
                    + linhasDoBanco(conexao(), QStringLiteral("SELECT No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, "
                                                              "Cd_CfopItem, No_SitTributaria, Tx_Icms, "
                                                              "Cd_LancamentoCardex FROM ItemNotaSaida ORDER BY No_Item"));
        });
        return texto;
    }

    static int32_t produto(int n) { return PostoComCaixa::primeiroProdutoDaLoja + n % PostoComCaixa::produtosDaLoja; }
    static QString quantidade(int n) { return QString::number(1 + n % 3); }
    static double unitario(int n) { return 4.25 + 0.25 * (n % 4); }
};

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

std::map<std::string, Bancada::Deixado> faturado;
std::map<std::string, QString> notas;

void BM_SeletivoPelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    b.faturarPelaTela(state, [&b] { b.tela->controle<TextBox>("Cd_Pessoa")->setText(QString::number(Frota)); });
    faturado["tela"] = b.deixado();
}

void BM_SeletivoSozinho(benchmark::State& state)
{
    Bancada& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazer();
        state.ResumeTiming();
        std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
        for (const Bancada::Cupom& c : b.daFrota) {
            auto cupom = std::make_shared<BOCupomFiscal>();
            cupom->setObBOSistema(&b.sistema);
            VOCupomFiscal& vo = cupom->ObVO();
            vo.Cd_PessoaUsuaria = Bancada::empresa;
            vo.No_Impressora = c.impressora;
            vo.No_CupomFiscal = c.numero;
            vo.setDt_Emissao(c.emissao);
            cupons.push_back(std::move(cupom));
        }
        b.naConexao([&] { b.processo.FaturamentoSeletivo(Frota, cupons, Bancada::funcionario); });
    }
    faturado["sozinho"] = b.deixado();
}

void escolher(ComboBox& lista, int itemData)
{
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.ItemData(i) == itemData)
            lista.setListIndex(i);
}

void BM_ItensPelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.semANota();
        // The wizard closed: one screen open, as a user works.
        b.tela.reset();
        b.abrirANota();
        NotaSaida& tela = *b.nota;
        const auto texto = [&tela](const char* nome, const QString& valor) {
            tela.controle<TextBox>(nome)->setText(valor);
        };
        state.ResumeTiming();
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(1);
        escolher(*tela.controle<ComboBox>("Cd_TipoNF"), PostoDeBancada::tipoDeVenda);
        texto("Cd_Pessoa", QString::number(Comprador));
        escolher(*tela.controle<ComboBox>("Cd_Operacao"), Operacao);
        tela.findChild<QPushButton*>(QStringLiteral("cmdIncluirItem"))->click();
        for (int n = 0; n < Itens; ++n) {
            texto("Cd_Produto", QString::number(Bancada::produto(n)));
            texto("Vl_UnitVenda", QString::number(Bancada::unitario(n), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
            texto("Qt_Unidade", Bancada::quantidade(n));
            tela.findChild<QPushButton*>(QStringLiteral("cmdConcluirItem"))->click();
        }
        if (tela.quantidadeDeItens() != Itens) {
            std::printf("The screen lists %d items\n", tela.quantidadeDeItens());
            state.SkipWithError("items refused");
            break;
        }
    }
    notas["tela"] = b.aNota();
}

void BM_ItensPeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    BOSistema& sistema = b.sistema;
    const QString rotulo = QStringLiteral("Bench");
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    for (auto _ : state) {
        state.PauseTiming();
        b.semANota();
        state.ResumeTiming();
        BONotaSaida nota;
        nota.setObBOSistema(&sistema);
        VONotaSaida& cabecalho = nota.ObVO();
        cabecalho.Cd_PessoaUsuaria = Bancada::empresa;
        cabecalho.setCd_TipoNF(PostoDeBancada::tipoDeVenda);
        cabecalho.setCd_Pessoa(Comprador);
        cabecalho.Cd_Operacao = static_cast<OperacaoNotaSaida>(Operacao);
        cabecalho.Dt_Emissao = cabecalho.Dt_Vencimento = hoje;
        for (int n = 0; n < Itens; ++n) {
            BOItemNotaSaida item;
            item.setObBOSistema(&sistema);
            VOItemNotaSaida& vo = item.ObVO();
            vo.Cd_PessoaUsuaria = Bancada::empresa;
            vo.setCd_TipoNF(PostoDeBancada::tipoDeVenda);
            // The product typed is read with its nature, and the buyer's
            // state for the operation's code.
            vo.setCd_Produto(Bancada::produto(n));
            vo.Cd_CfopItem = item.ObBOProduto().ObBONaturezaProduto().ObVO().Cd_CFOPVendaEstadual;
            benchmark::DoNotOptimize(nota.ObBOPessoa().ObBOBairro().ObBOCidade().ObVO().Cd_UF());
            vo.Dt_Emissao = hoje;
            vo.No_Item = static_cast<uint8_t>(n + 1);
            vo.Qt_Unidade = Bancada::quantidade(n).toDouble();
            vo.Vl_UnitVenda = Currency::deDouble(Bancada::unitario(n));
            vo.Ic_BaixarEstoque = false;
            sistema.AbrirConexao(rotulo);
            sistema.ObVO().IniciarTransacao(rotulo);
            // The header written and searched again, the item likewise, the
            // totals worked out, then the header once more.
            if (n == 0) {
                nota.Incluir();
            } else {
                nota.Consultar();
                nota.Alterar();
            }
            nota.Consultar();
            vo.No_Nota = cabecalho.No_Nota;
            item.Incluir();
            item.Consultar();
            nota.CalcularValores();
            nota.Consultar();
            nota.Alterar();
            nota.Consultar();
            sistema.ObVO().GravarTransacao(rotulo);
            // The invoice shown again with its items.
            nota.Consultar();
            for (db::Recordset& rs = nota.rsItens(TodosItens); !rs.Eof(); rs.MoveNext())
                benchmark::DoNotOptimize(rs.Fields(0).Value());
            sistema.FecharConexao(rotulo);
        }
    }
    notas["objeto"] = b.aNota();
}

BENCHMARK(BM_SeletivoPelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_SeletivoSozinho)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_ItensPelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_ItensPeloObjeto)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    RelatorDeTempos relator;
    int doMes = 0, daFrota = 0;
    relator.executarEm<QApplication>(argc, argv, [&] {
        if (aBancada) {
            doMes = aBancada->doMes;
            daFrota = static_cast<int>(aBancada->daFrota.size());
        }
        aBancada.reset();
    });
    // The fleet's coupons billed, the rest of the month still pending.
    const Bancada::Deixado& tela = faturado["tela"];
    const Bancada::Deixado& sozinho = faturado["sozinho"];
    std::printf("coupons left pending: the screen %d, the process %d (of %d, %d of the fleet)\n", tela.pendentes,
                sozinho.pendentes, doMes, daFrota);
    const bool faturamento = MesAFaturar::concordam(tela.faturado, sozinho.faturado) && daFrota > 0
                             && tela.pendentes == doMes - daFrota && sozinho.pendentes == tela.pendentes;
    const bool itens = MesAFaturar::concordam(notas["tela"], notas["objeto"]);
    std::printf("invoice: %s\n", qPrintable(notas["tela"].left(300)));
    relator.imprimirRazao("BM_SeletivoPelaTela", "BM_SeletivoSozinho",
                          "fleet's coupons billed through the selective wizard / FaturamentoSeletivo alone", 1.5);
    relator.imprimirRazao("BM_ItensPelaTela", "BM_ItensPeloObjeto",
                          "invoice items concluded through the screen / through the objects", 1.5);
    benchmark::Shutdown();
    return relator.status(faturamento && itens);
}
