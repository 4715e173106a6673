// A shop item sold 50 times (5 at the small size) in one coupon on SQLite,
// through the sale screen as the cashier sells it (the product code loaded
// into the item fields, the quantity and prices following, ">" of the item
// step: checks, the item's transaction, the software printer, the grand
// total, the coupon row, the list), beside the same item through the
// business layer alone (the item record filled, BOCupomFiscal.VenderItem,
// the printer's item and grand total, the coupon row, one transaction per
// item). The printer's pacing waits run on a fake clock. Prints the ratio of
// the two and the mean time per item through the screen.
#include "BOCaixa.h"
#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "BibliotecaECF.h"
#include "Catalogo.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "CupomFiscal.h"
#include "Currency.h"
#include "Data.h"
#include "ImpressoraFiscal.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VOCaixa.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"
#include "Vexo.h"

#include "Escala.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"
#include "SemCaixas.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const int itens = Escala::de(50, 5);

// The station of the sale screen tests: printer 1 (the software printer),
// shift 7 open, product 2 sold by the unit at one point of sale.
struct Estacao {
    teste::PastaDeProgramaTemporaria pasta;
    teste::VariavelDeAmbiente drive{"VEXO_DRIVE_C", pasta.caminho(QStringLiteral("drive_c"))};
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    teste::BancoDeTeste banco;
    SemCaixas caixas;
    SimuladorECF ecf{pasta.caminho(QStringLiteral("ecf")), pasta.caminho(QStringLiteral("drive_c"))};
    std::unique_ptr<CupomFiscal> tela;

    Estacao()
    {
        QDir().mkpath(pasta.caminho(QStringLiteral("drive_c")));
        BibliotecaECF::instalar(&ecf);
        Catalogo::padrao().tornarAtual();
        BOSistema sistema;
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        QDir().mkpath(vo.Ds_PathArquivos);
        sistema.Salvar();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = vo.ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        const QString serie = QStringLiteral("BE0000SIM000001");
        for (const QString& sql :
             {QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                             "Ic_VendeCombustiveis) VALUES ('47', 'Posto', 1)"),
              QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '47', Fl_PerTpVenda21 = 1, "
                             "No_TipoTelaInicialDeVendas = 1"),
              QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                             "No_SerieCriptografadaBLOWFISH, Cd_ModeloECF) VALUES (1, 1, '%1', '%2', 4)")
                  .arg(serie, sistema.Encriptar(const_cast<QString&>(serie))),
              QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, "
                             "Vl_Preco, No_SitTributaria, No_TribIcms, Ic_Ativo) VALUES (1, 2, 'OLEO MOTOR 1L', 1, "
                             "'UN', 15.9, '60', 6, 1)"),
              QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen) VALUES (1, 1, 'PISTA')"),
              QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Cd_Situacao) "
                             "VALUES (1, 7, 3, 1)")})
            c.Execute(sql);
        sistema.FecharConexao(QStringLiteral("Bench"));
        Vexo::IniciarVariaveisGlobais();
        Vexo::ConsultarSistema();
        banco.apontar(Vexo::ObBOSistema().ObVO());
        Vexo::ConsultarEmpresaUsuaria();
        Vexo::ConsultarAtividadeEconomica();
        auto caixa = std::make_unique<BOCaixa>();
        caixa->setObBOSistema(&Vexo::ObBOSistema());
        caixa->ObVO().Cd_PessoaUsuaria = 1;
        caixa->ObVO().Cd_Caixa = 7;
        Vexo::setObBOCaixa(std::move(caixa));
        tela = std::make_unique<CupomFiscal>();
        tela->resize(1200, 900);
        if (!tela->Load())
            std::abort();
        tela->show();
        QApplication::setActiveWindow(tela.get());
    }
    ~Estacao()
    {
        tela.reset();
        Vexo::Descarregar();
        BibliotecaECF::instalar(nullptr);
    }

    template <class T>
    T& controle(const char* nome) { return *tela->findChild<T*>(QLatin1String(nome)); }

    // A coupon of the settled sale opened, the last one cancelled.
    void novoCupom()
    {
        if (tela->AndamentoCupom() != 0)
            tela->CancelarCupom(true);
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
        controle<QPushButton>("cmdVenderItens").click();
    }
    int64_t itensNoBanco()
    {
        BOSistema& s = Vexo::ObBOSistema();
        s.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND No_CupomFiscal = %1")
                    .arg(tela->mObBOCupomFiscal().ObVO().No_CupomFiscal),
                &s.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const int64_t n = rs.Fields(0).Value().paraLong();
        s.FecharConexao(QStringLiteral("Bench"));
        return n;
    }
};

// Made at the first benchmark and dropped before the application ends.
std::unique_ptr<Estacao> aEstacao;

Estacao& estacao()
{
    if (!aEstacao)
        aEstacao = std::make_unique<Estacao>();
    return *aEstacao;
}

std::map<std::string, int64_t> vendidos;

// As the cashier: the product's code typed and left, ">" of the item step.
void BM_ItemPelaTela(benchmark::State& state)
{
    Estacao& e = estacao();
    for (auto _ : state) {
        state.PauseTiming();
        e.novoCupom();
        state.ResumeTiming();
        for (int n = 0; n < itens; ++n) {
            auto& natureza = e.controle<ComboBox>("Tp_NaturezaProduto");
            natureza.setListIndex(natureza.findText(QStringLiteral("PRODUTO")));
            e.controle<QLineEdit>("Qt_Unidade").setText(QStringLiteral("1"));
            e.controle<QLineEdit>("Cd_Produto").setText(QStringLiteral("2"));
            e.controle<QWidget>("Cd_Produto").setFocus();
            e.controle<QWidget>("Cd_PonVen").setFocus();
            if (!e.tela->Concluir(3))
                state.SkipWithError("the screen did not sell the item");
        }
        state.PauseTiming();
        vendidos["tela"] = e.itensNoBanco();
        state.ResumeTiming();
    }
}

// The same item filled in the coupon's item record and sold by the coupon
// object, the printer and the coupon row, one transaction per item.
void BM_ItemPeloNegocio(benchmark::State& state)
{
    Estacao& e = estacao();
    BOSistema& sistema = Vexo::ObBOSistema();
    for (auto _ : state) {
        state.PauseTiming();
        e.novoCupom();
        state.ResumeTiming();
        BOCupomFiscal& cupom = e.tela->mObBOCupomFiscal();
        ImpressoraFiscal& ecf = e.tela->mObBOImpressora();
        for (int n = 0; n < itens; ++n) {
            sistema.AbrirConexao(QStringLiteral("Bench"));
            sistema.ObVO().IniciarTransacao(QStringLiteral("Bench"));
            VOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal().ObVO();
            item.Default();
            item.setCd_Produto(2);
            const VOProduto& produto = cupom.ObBOItemCupomFiscal().ObBOProduto().ObVO();
            item.Cd_PessoaUsuaria = 1;
            item.No_Impressora = cupom.ObVO().No_Impressora;
            item.No_CupomFiscal = cupom.ObVO().No_CupomFiscal;
            item.Dt_Emissao = cupom.ObVO().Dt_Emissao();
            item.No_Item = uint8_t(ecf.No_UltimoItemVendido() + 1);
            item.Qt_Unidade = 1;
            item.Vl_UnitTabela = produto.Vl_Preco;
            item.Vl_UnitVenda = produto.Vl_Preco;
            item.No_Tipo = uint8_t(produto.No_Tipo);
            item.No_SitTributaria = produto.No_SitTributaria;
            item.No_TribIcms = QString::number(produto.No_TribIcms);
            item.Cd_Unidade = produto.Cd_Unidade;
            item.Cd_PonVen = 1;
            if (!cupom.VenderItem(false))
                state.SkipWithError("the coupon did not sell the item");
            ecf.VenderItem(item, produto, sistema.ObBOEmpresaUsuaria());
            const Currency gt = ecf.Vl_GTotal();
            e.tela->ObBOECF().AtualizarValorGT(gt);
            cupom.ObVO().Vl_GTotal = gt;
            cupom.ObVO().Vl_Cancelamentos = ecf.Vl_Cancelamentos();
            cupom.Salvar(false, false);
            sistema.ObVO().GravarTransacao(QStringLiteral("Bench"));
            sistema.FecharConexao(QStringLiteral("Bench"));
        }
        state.PauseTiming();
        vendidos["negocio"] = e.itensNoBanco();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ItemPelaTela)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ItemPeloNegocio)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    QApplication app(argc, argv);
    RelatorDeTempos relator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relator);
    aEstacao.reset();
    const bool concordam = vendidos["tela"] == itens && vendidos["negocio"] == itens;
    if (!concordam)
        std::printf("The paths disagree on the items sold: screen %lld, business %lld of %d\n",
                    static_cast<long long>(vendidos["tela"]), static_cast<long long>(vendidos["negocio"]), itens);
    double razao = 0;
    if (relator.razao("BM_ItemPelaTela", "BM_ItemPeloNegocio", razao)) {
        std::printf("item through the screen / through the business layer = %.2f (target: at most 4)\n", razao);
        std::printf("mean time per item through the screen = %.2f ms (target: under 50 ms on SQLite)\n",
                    relator.tempos["BM_ItemPelaTela"] / itens);
    }
    benchmark::Shutdown();
    return relator.status(concordam);
}
