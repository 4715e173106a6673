/*
 * Writes the file in one fixed pass: ExportaGAM wraps exportar, which prepares the stock, opens
 * the file and runs the record steps in file order. The counters in contagens are shared state:
 * they are cleared at the start and each builder run through gerar receives its own by reference.
 * The totals therefore have to come last. The daily records go through porDia, which gets a start
 * and a span for the bar.
 */
#include "BPExportacaoGam.h"

#include "Andamento.h"
#include "Erro.h"
#include "Relogio.h"

#include <cmath>

namespace {
constexpr const char* Classe = "BPExportacaoGam";
// Bar span handed to each of the three daily loops, which start at 2, 7 and 50.
constexpr double FaixaDoDia = 14;
}  // namespace

BPExportacaoGam::BPExportacaoGam() : ArquivoDoFiscoEstadual(Classe) {}

void BPExportacaoGam::setPercentualAndamento(double valor)
{
    // Halves go to the even neighbour under the default rounding mode: 2.5 shows 2 and 3.5 shows
    // 4.
    progresso().setValor(static_cast<int32_t>(std::nearbyint(valor)));
}

bool BPExportacaoGam::ExportaGAM()
{
    try {
        const bool escrito = relancarComFonte(Classe, "ExportaGAM", [&] { return exportar(); });
        encerrar();
        return escrito;
    } catch (...) {
        // The closing step runs on this path too, and the rethrow keeps the source text already
        // appended by relancarComFonte.
        encerrar();
        throw;
    }
}

bool BPExportacaoGam::exportar()
{
    contagens() = {};
    progresso().janela().Show();
    Relogio::atual().cederInterface();
    // Comes before the overwrite question, so a No arrives with the stock already prepared.
    PreparaEstoqueConsolidado(Dt_Final(), true, false, progresso().janela());
    setPercentualAndamento(0);
    progresso().setAcao(QStringLiteral("Abrindo arquivo de destino"));
    progresso().setTitulo(QStringLiteral("Exportação GAM"));
    if (!abrirArquivo())
        return false;
    setPercentualAndamento(1);
    progresso().setAcao(QStringLiteral("Crindo registro 10"));
    geraRegistro10();
    setPercentualAndamento(2);
    progresso().setAcao(QStringLiteral("Criando registros 11"));
    geraRegistro11();
    geraRegistro50();
    geraRegistro54();
    progresso().setAcao(QStringLiteral("Exportando os registros tipo 75"));
    setPercentualAndamento(33);
    Contagens& n = contagens();
    // One call covers the whole period, unlike the daily records around it.
    gerar([&](QString& t) { construtor().geraRegistro75(Dt_Inicial(), Dt_Final(), t, n.r75, true); });
    geraRegistro88();
    setPercentualAndamento(100);
    progresso().setAcao(QStringLiteral("Exportando os registros tipo 90"));
    geraRegistro90();
    concluido();
    return true;
}

void BPExportacaoGam::geraRegistro50()
{
    Contagens& n = contagens();
    porDia("geraRegistro50", 2, FaixaDoDia, QStringLiteral("Exportando os registros tipo 50 (notas fiscais)"),
           [&](const QDateTime& d) {
               gerar([&](QString& t) { construtor().geraRegistro50NfRecebida(d, t, n.r50, true); });
           });
}

void BPExportacaoGam::geraRegistro54()
{
    Contagens& n = contagens();
    porDia("geraRegistro54", 7, FaixaDoDia, QStringLiteral("Exportando os registros tipo 54 (notas fiscais)"),
           [&](const QDateTime& d) {
               gerar([&](QString& t) { construtor().geraRegistro54NfRecebida(d, t, n.r54, true); });
           });
}

void BPExportacaoGam::geraRegistro88()
{
    DALExportacaoFiscoEstadual& c = construtor();
    // One counter serves all five kinds of record 88.
    int32_t& n = contagens().r88;
    porDia("geraRegistro88", 50, FaixaDoDia, QStringLiteral("Exportando os registros tipo 88 (notas fiscais)"),
           [&](const QDateTime& d) {
               gerar([&](QString& t) { c.geraRegistro88cNfRecebida(d, t, n, true); });
               gerar([&](QString& t) { c.geraRegistro88dNfRecebida(d, t, n, true); });
               // Compares dates alone, so a time of day in Dt_Final cannot make the last day miss
               // its two extra records.
               if (d.date() == Dt_Final().date()) {
                   gerar([&](QString& t) { c.geraRegistro88e(t, n, true); });
                   gerar([&](QString& t) { c.geraRegistro88q(d, t, n, true); });
               }
               gerar([&](QString& t) { c.geraRegistro88t(d, t, n, true); });
           });
}
