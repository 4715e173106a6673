/*
 * Produces the file inside a single try, so a failure ends as a return value and not as an
 * exception. ExportaSintegra opens the file first, and exportar then runs the steps in file order,
 * moving the bar forward as it goes. Builders run through gerar and add to the counters in
 * contagens, which must be zero at the start and complete before record 90.
 */
#include "BPExportacaoSintegra.h"

#include "Andamento.h"
#include "Erro.h"
#include "ModuloOlvesk.h"
#include "Recordset.h"
#include "Variant.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* Classe = "BPExportacaoSintegra";
}  // namespace

BPExportacaoSintegra::BPExportacaoSintegra() : ArquivoDoFiscoEstadual(Classe) {}

void BPExportacaoSintegra::setPercentualAndamento(double valor)
{
    // The maximum is set anew before each value because the stock preparation is handed the same
    // window. A value of 0.4 rounds to 0 and is raised to 1; 100.6 rounds to 101 and is lowered to
    // 100.
    progresso().janela().setProgressoMax(100);
    progresso().setValor(std::clamp(static_cast<int32_t>(std::nearbyint(valor)), 1, 100));
}

void BPExportacaoSintegra::passo(double percentual, const QString& descricao, const std::function<void()>& corpo)
{
    // Set before the body runs, so the percentage marks the start of a step: the bar reads 57
    // while the 60R lines are still being built.
    setPercentualAndamento(percentual);
    progresso().setAcao(descricao);
    corpo();
}

bool BPExportacaoSintegra::ExportaSintegra()
{
    try {
        // Without this a second run on the same object would add to the counts of the first.
        contagens() = {};
        if (!abrirArquivo()) {
            encerrar();
            return false;
        }
        exportar();
        concluido();
        encerrar();
        return true;
    } catch (...) {
        // Has to stay inside the handler: only names are passed, and the exception can be reached
        // only as the one currently being handled.
        ModuloOlvesk::registrarFalhaDoMembro(Classe, "ExportaSintegra");
        encerrar();
        return false;
    }
}

void BPExportacaoSintegra::exportar()
{
    // Uses the same Dt_Final that record 74 receives below, so it must run before that step.
    PreparaEstoqueConsolidado(Dt_Final(), true, false, progresso().janela());
    progresso().janela().Show();
    progresso().setTitulo(QStringLiteral("Gerando arquivo Sintegra"));
    passo(1, QStringLiteral("Crindo registro 10"), [&] { geraRegistro10(); });
    passo(2, QStringLiteral("Criando registros 11"), [&] { geraRegistro11(); });
    // Each start is the previous start plus its span: 2, 15, 28, 41, and the last ends at 54. That
    // stays below the 57 of the next step, so a changed span needs the later starts moved too.
    geraRegistro50(2, 13);
    geraRegistro53(15, 13);
    geraRegistro54(28, 13);
    geraRegistro60_CF(41, 13);
    DALExportacaoFiscoEstadual& c = construtor();
    Contagens& n = contagens();
    passo(57, QStringLiteral("Exportando os registros tipo 60R"), [&] {
        gerar([&](QString& t) { c.geraRegistro60_CF_R(Dt_Inicial(), Dt_Final(), t, n.r60R); });
    });
    const QString uf = siglaUF();
    passo(68, QStringLiteral("Exportando os registros tipo 74"),
          [&] { gerar([&](QString& t) { c.geraRegistro74(Dt_Final(), t, n.r74, uf); }); });
    passo(92, QStringLiteral("Exportando os registros tipo 75"), [&] {
        gerar([&](QString& t) { c.geraRegistro75(Dt_Inicial(), Dt_Final(), t, n.r75, false); });
    });
    // Kept last because the totals need the counters of all the earlier records.
    passo(100, QStringLiteral("Exportando os registros tipo 90"), [&] { geraRegistro90(); });
}

void BPExportacaoSintegra::geraRegistro50(double inicio, double faixa)
{
    DALExportacaoFiscoEstadual& c = construtor();
    Contagens& n = contagens();
    // Read once before the loop, so all days get the same value.
    const QString uf = siglaUF();
    porDia("geraRegistro50", inicio, faixa, QStringLiteral("Exportando os registros tipo 50 (notas fiscais)"),
           [&](const QDateTime& d) {
               // Issued invoices come before received ones within a day, and both add to r50.
               gerar([&](QString& t) { c.geraRegistro50NfEmitida(d, t, n.r50, uf); });
               gerar([&](QString& t) { c.geraRegistro50NfRecebida(d, t, n.r50, false); });
           });
}

void BPExportacaoSintegra::geraRegistro53(double inicio, double faixa)
{
    DALExportacaoFiscoEstadual& c = construtor();
    Contagens& n = contagens();
    const QString uf = siglaUF();
    porDia("geraRegistro53", inicio, faixa, QStringLiteral("Exportando os registros tipo 53 (notas fiscais)"),
           [&](const QDateTime& d) { gerar([&](QString& t) { c.geraRegistro53NfEmitida(d, t, n.r53, uf); }); });
}

void BPExportacaoSintegra::geraRegistro54(double inicio, double faixa)
{
    DALExportacaoFiscoEstadual& c = construtor();
    Contagens& n = contagens();
    porDia("geraRegistro54", inicio, faixa, QStringLiteral("Exportando os registros tipo 54 (notas fiscais)"),
           [&](const QDateTime& d) {
               gerar([&](QString& t) { c.geraRegistro54NfEmitida(d, t, n.r54); });
               gerar([&](QString& t) { c.geraRegistro54NfRecebida(d, t, n.r54, false); });
           });
}

void BPExportacaoSintegra::geraRegistro60_CF(double inicio, double faixa)
{
    // This loop walks a record set instead of using porDia, so it adds its own name to the source
    // of a failure.
    relancarComFonte(Classe, "geraRegistro60_CF", [&] {
        DALExportacaoFiscoEstadual& c = construtor();
        Contagens& n = contagens();
        db::Recordset dias = c.rsRegistro60CF(Dt_Inicial(), Dt_Final());
        const auto total = static_cast<double>(dias.RecordCount());
        int64_t i = 0;
        for (; !dias.Eof(); dias.MoveNext()) {
            const QDateTime dia = dias.valor(QStringLiteral("Dt_Movimento")).paraData();
            const auto impressora = static_cast<uint8_t>(dias.valor(QStringLiteral("No_Impressora")).paraLong());
            // One row stands for one printer on one day; its four kinds are written together, in
            // this order, each with its own counter.
            gerar([&](QString& t) { c.geraRegistro60_CF_M(dia, impressora, t, n.r60M); });
            gerar([&](QString& t) { c.geraRegistro60_CF_A(dia, impressora, t, n.r60A); });
            gerar([&](QString& t) { c.geraRegistro60_CF_D(dia, impressora, t, n.r60D); });
            gerar([&](QString& t) { c.geraRegistro60_CF_I(dia, impressora, t, n.r60I); });
            // Counting the row before dividing lets the last one reach the end of the span: with 4
            // rows, the first gives 41 + 13 * 1 / 4 = 44.25, shown as 44, and the last gives 54.
            // An empty set skips the loop, so there is no division by zero.
            setPercentualAndamento(inicio + faixa * static_cast<double>(++i) / total);
            progresso().setAcao(QStringLiteral("Exportando os registros tipo 60 (Cupons fiscais)"));
        }
        dias.Close();
    });
}
