// The station's month end to end in one process, on the engine the tests use
// (VEXO_TEST_BD), step after step on one station (PostoDoMes.h) as the office
// runs it: the earlier build's database holding the month upgraded; the
// month's billing on its last day; its invoices and slips printed; its thirty
// day closings with their fuel books; the month's Sintegra and GAM files; the
// month's reports to PDF. Each step starts from the station as the steps
// before it left it, and its paths run once each, in turn: through the
// screens offscreen (where the step has them), through the business calls
// those make, and by plain statements reading and writing the same figures;
// the paths must agree, or the bench stops there with the reason. Prints each
// step's times and both ratios, then the month's totals. Full size unless
// VEXO_BENCH_PEQUENO is set.
#include "AtualizacaoDeBancada.h"
#include "BPAtualizarBancoDeDados.h"
#include "BOSistema.h"
#include "BancoDaConstrucaoAnterior.h"
#include "BancoNaVersao.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Data.h"
#include "Erro.h"
#include "ModuleVarnelo.h"
#include "PastaDeProgramaTemporaria.h"
#include "Principal.h"
#include "RetratoDoBanco.h"
#include "VOSistema.h"

#include "ConexoesNoServidor.h"
#include "Escala.h"
#include "ExportacaoDoMes.h"
#include "FaturamentoDosClientes.h"
#include "FechamentosDoMes.h"
#include "ImpressaoDoMes.h"
#include "RelatoriosDoMes.h"
#include "RelatoriosPelasTelas.h"
#include "RetaguardaPorTeclas.h"
#include "PlataformaSemTela.h"
#include "PostoDoMes.h"
#include "RelogioFalso.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A step's ms by each path; -1 for a path the step does not have.
struct TemposDoPasso {
    qint64 tela = -1;
    qint64 negocio = -1;
    qint64 simples = -1;
    bool concordam = false;
    // The server sessions each path opened, where the step counts them.
    long long conexoesTela = -1;
    long long conexoesNegocio = -1;
    long long conexoesSimples = -1;
};

struct PassoDoMes {
    const char* nome;
    std::function<TemposDoPasso()> medir;
};

template <class F>
qint64 cronometrar(F&& f)
{
    QElapsedTimer relogio;
    relogio.start();
    f();
    return relogio.elapsed();
}

// Its ms, and in `conexoes` the server sessions it opened.
template <class F>
qint64 cronometrar(F&& f, long long& conexoes)
{
    qint64 ms = 0;
    conexoes = ConexoesNoServidor::durante([&] { ms = cronometrar(f); });
    return ms;
}

// The main window loaded offscreen on the database, hidden as the login
// loads it, its load running the upgrade, the driver's boxes answered as the
// business calls' are; its ms.
qint64 carregarAJanela(const teste::BancoDeTeste& banco)
{
    const teste::PastaDeProgramaTemporaria pasta;
    const teste::CaixaQueAnota caixas;
    ModuleVarnelo::IniciarVariaveisGlobais();
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    banco.apontar(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = PostoDoMes::empresa;
    qint64 ms = 0;
    {
        Principal janela;
        ms = cronometrar([&] { janela.MDIForm_Load(); });
    }
    ModuleVarnelo::Descarregar();
    for (const QString& texto : caixas.textos)
        std::printf("the main window's load showed: %s\n", qPrintable(texto.simplified()));
    return ms;
}

// The earlier build's database holding the month upgraded: by the driver's
// steps on the station itself, one stored version at a time beside each
// step's plain statements, and by the main window's load on a copy taken
// before; the copy must then hold the station's schema and rows.
TemposDoPasso atualizacao(PostoDoMes& posto)
{
    TemposDoPasso t;
    const teste::BancoDeTeste pelaJanela;
    teste::copiarBanco(posto.banco(), pelaJanela);
    const PassosMedidos passos = medirPassos("o posto do mês", posto.banco(), teste::BancoDaConstrucaoAnterior::Versao,
                                             BPAtualizarBancoDeDados::Revisao);
    t.negocio = t.simples = 0;
    for (const TempoDoPasso& p : passos.tempos) {
        t.negocio += p.ms;
        t.simples += p.msSimples;
    }
    t.tela = carregarAJanela(pelaJanela);
    const QStringList diferencas =
        teste::RetratoDoBanco::de(pelaJanela).diferencas(teste::RetratoDoBanco::de(posto.banco()));
    for (const QString& d : diferencas) std::printf("the main window's upgrade differs: %s\n", qPrintable(d));
    t.concordam = passos.ok() && !passos.tempos.empty() && diferencas.isEmpty();
    posto.prepararOsPassos();
    return t;
}

// The month's days closed in turn, each day's fuel book first, every path
// from its copy of the station; the business calls' copy is handed on.
TemposDoPasso fechamentos(PostoDoMes& posto)
{
    TemposDoPasso t;
    FechamentosDoMes mes(posto);
    FechamentosDoMes::Caminho telas = mes.pelasTelas();
    FechamentosDoMes::Caminho instrucoes = mes.porInstrucoes();
    const std::vector<FechamentosDoMes::Caminho> caminhos = {std::move(telas), mes.pelosObjetos(),
                                                             std::move(instrucoes)};
    t.tela = std::llround(caminhos[0].total());
    t.negocio = std::llround(caminhos[1].total());
    t.simples = std::llround(caminhos[2].total());
    t.concordam = FechamentosDoMes::concordam(caminhos);
    return t;
}

// The month's credit coupons billed on its last day at 20:00, each path
// from the month pending; the business calls run last and hand the station
// on.
TemposDoPasso faturamento(PostoDoMes& posto)
{
    TemposDoPasso t;
    const RelogioFalso relogio(Data::civil(PostoDoMes::ultimoDia(), QTime(20, 0)));
    FaturamentoDosClientes b(posto);
    bool pelaTela = false;
    b.desfazer();
    t.tela = cronometrar([&] { pelaTela = b.pelaTela(); }, t.conexoesTela);
    const auto tela = b.resultado();
    b.desfazer();
    t.simples = cronometrar([&] { b.porInstrucoes(); }, t.conexoesSimples);
    const auto instrucoes = b.resultado();
    b.desfazer();
    t.negocio = cronometrar([&] { b.peloProcesso(); }, t.conexoesNegocio);
    const auto processo = b.resultado();
    b.tela.reset();
    posto.tomar(b.banco);
    std::printf("customers billed: %zu\n", b.clientes().size());
    t.concordam = pelaTela & FaturamentoDosClientes::concordam("tela", tela, "processo", processo)
                  & FaturamentoDosClientes::concordam("processo", processo, "instrucoes", instrucoes)
                  & FaturamentoDosClientes::notasDosCupons("tela", tela)
                  & FaturamentoDosClientes::notasDosCupons("processo", processo)
                  & FaturamentoDosClientes::notasDosCupons("instrucoes", instrucoes);
    return t;
}

// The month's invoices and slips the billing left, to the PDF surface by the
// business objects and by the plain loop; the invoices again by the back
// office's reprint command, one each (no command reprints a slip), timed
// without the main window's load. The business objects' run hands the
// station on.
TemposDoPasso impressao(PostoDoMes& posto)
{
    TemposDoPasso t;
    ImpressaoDoMes mes(posto);
    QStringList nosso, base;
    try {
        t.negocio = cronometrar([&] { nosso = mes.pelosObjetos(); }, t.conexoesNegocio);
    } catch (const Erro& e) {
        std::printf("printing: %s\n", qPrintable(e.descricao() + e.fonte()));
        return t;
    }
    t.simples = cronometrar([&] { base = mes.aMao(); }, t.conexoesSimples);
    ImpressaoDoMes::Reimpressoes reimpressas;
    t.conexoesTela = ConexoesNoServidor::durante([&] { reimpressas = mes.pelasTelas(); });
    t.tela = reimpressas.ms;
    t.concordam = mes.concordam(nosso, base) & mes.notasIguais(reimpressas.diario, nosso);
    posto.tomar(mes.deixado());
    return t;
}

// One of the month's state files by its menu entry, by its export alone and
// by plain grouped queries, all on the station as the closings left it;
// the GAM file's days checked against the closings' fuel-book pages too.
TemposDoPasso arquivoDoMes(ExportacaoDoMes& mes, const char* nomeDaEntrada, ExportacaoDoMes::Arquivo qual)
{
    TemposDoPasso t;
    QAction* entrada = mes.entrada(nomeDaEntrada);
    if (!entrada) {
        std::printf("the menu entry %s is missing or disabled\n", nomeDaEntrada);
        return t;
    }
    QByteArray comando, exportacao;
    ExportacaoDoMes::Somas consultas;
    t.tela = cronometrar([&] { comando = mes.peloComando(entrada); }, t.conexoesTela);
    t.negocio = cronometrar([&] { exportacao = mes.exportar(qual); }, t.conexoesNegocio);
    t.simples = cronometrar([&] { consultas = mes.pelasConsultas(qual); }, t.conexoesSimples);
    t.concordam = mes.concordam(comando, exportacao, consultas, qual);
    return t;
}

// The month's reports to PDF on a copy of the month's station as the steps
// before left it, each by its main window's entry (where it has one), by its
// member and by its plain query.
TemposDoPasso relatorios(PostoDoMes& posto)
{
    TemposDoPasso t;
    t.tela = t.negocio = t.simples = 0;
    RelatoriosDoMes mes(posto);
    RelatoriosPelasTelas telas(RelatoriosDoMes::bancoLido(), RelatoriosDoMes::primeiroDia(),
                               RelatoriosDoMes::ultimoDia());
    const QStringList& tropecos = RetaguardaPorTeclas::tropecos();
    const qsizetype antes = tropecos.size();
    t.concordam = true;
    for (const RelatorioDoMes& r : RelatoriosDoMes::todos()) {
        QString pdf;
        const qint64 tela = r.entrada ? cronometrar([&] { pdf = telas.imprimir(r); }) : -1;
        const qint64 membro = cronometrar(r.pelaClasse);
        const qint64 aMao = cronometrar(r.aMao);
        RelatoriosDoMes::imprimirTempos(r, tela, membro, aMao);
        t.tela += std::max<qint64>(tela, 0);
        t.negocio += membro;
        t.simples += aMao;
        t.concordam &= RelatoriosDoMes::concordam(r)
                       && (!r.entrada || RelatoriosDoMes::noTexto(r, RelatoriosPelasTelas::texto(pdf)));
    }
    for (qsizetype i = antes; i < tropecos.size(); ++i)
        std::printf("  driving the reports: %s\n", qPrintable(tropecos[i]));
    t.concordam &= tropecos.size() == antes;
    RelatoriosDoMes::imprimirFaturados();
    return t;
}

void imprimirRazao(const char* texto, qint64 nosso, qint64 base, double alvo)
{
    if (nosso >= 0 && base > 0)
        std::printf("  %s = %.2f (target: at most %.2g)\n", texto, static_cast<double>(nosso) / base, alvo);
    else if (nosso >= 0 && base >= 0)
        std::printf("  %s: the baseline took under 1 ms\n", texto);
}

QByteArray ms(qint64 t)
{
    return t < 0 ? QByteArrayLiteral("-") : QByteArray::number(t) + " ms";
}

QByteArray contadas(long long conexoes)
{
    return conexoes < 0 ? QByteArrayLiteral("-") : QByteArray::number(conexoes);
}

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Catalogo::padrao().tornarAtual();
    if (!teste::BancoDeTeste().disponivel()) {
        std::printf("banco de teste indisponível\n");
        return 0;
    }
    PostoDoMes posto;
    std::unique_ptr<ExportacaoDoMes> arquivos;
    const auto arquivo = [&](const char* entrada, ExportacaoDoMes::Arquivo qual) {
        return [&arquivos, &posto, entrada, qual] {
            if (!arquivos)
                arquivos = std::make_unique<ExportacaoDoMes>(posto);
            TemposDoPasso t = arquivoDoMes(*arquivos, entrada, qual);
            // The last of the two files unloads the module before the reports.
            if (qual == ExportacaoDoMes::Arquivo::Gam)
                arquivos.reset();
            return t;
        };
    };
    const std::vector<PassoDoMes> passos = {
        {"the earlier build's database upgraded", [&posto] { return atualizacao(posto); }},
        {"the month's billing", [&posto] { return faturamento(posto); }},
        {"the month's invoices and slips printed", [&posto] { return impressao(posto); }},
        {"the month's thirty day closings and fuel books", [&posto] { return fechamentos(posto); }},
        {"the month's Sintegra file", arquivo("mnuExpFisSintegraInicial", ExportacaoDoMes::Arquivo::Sintegra)},
        {"the month's GAM file", arquivo("mnuExpFisGAM", ExportacaoDoMes::Arquivo::Gam)},
        {"the month's reports to PDF", [&posto] { return relatorios(posto); }},
    };
    TemposDoPasso total;
    total.tela = total.negocio = total.simples = 0;
    for (const PassoDoMes& passo : passos) {
        std::printf("== %s\n", passo.nome);
        TemposDoPasso t;
        const long long conexoes = ConexoesNoServidor::durante([&] { t = passo.medir(); });
        std::printf("%s: screens %s, business calls %s, plain statements %s\n", passo.nome, ms(t.tela).constData(),
                    ms(t.negocio).constData(), ms(t.simples).constData());
        if (conexoes >= 0)
            std::printf("%s: server connections: screens %s, business calls %s, plain statements %s, the whole step "
                        "%lld\n",
                        passo.nome, contadas(t.conexoesTela).constData(), contadas(t.conexoesNegocio).constData(),
                        contadas(t.conexoesSimples).constData(), conexoes);
        if (!t.concordam) {
            std::printf("%s: the paths disagree; the month stops here\n", passo.nome);
            return 1;
        }
        imprimirRazao("screens / business calls", t.tela, t.negocio, 1.5);
        imprimirRazao("business calls / plain statements", t.negocio, t.simples, 5);
        total.tela += std::max<qint64>(t.tela, 0);
        total.negocio += t.negocio;
        total.simples += t.simples;
    }
    std::printf("the month: screens %lld ms, business calls %lld ms, plain statements %lld ms, all %lld ms\n",
                static_cast<long long>(total.tela), static_cast<long long>(total.negocio),
                static_cast<long long>(total.simples),
                static_cast<long long>(total.tela + total.negocio + total.simples));
    return 0;
}
