// The Sintegra export of a month of the bench station (coupons of two
// printers, the forecourt's dispensings, purchase and billing invoices)
// beside the record builders called alone over the same month in the same
// order, each text kept in memory. Runs on the engine the tests use
// (VEXO_TEST_BD); prints both in ms and their ratio; fails when the file's
// lines are not the builders' lines and records 10, 11 and 90, or when the
// export showed any box.
#include "BOCidade.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogradouro.h"
#include "BOUF.h"
#include "VOUF.h"
#include "BOSistema.h"
#include "BPExportacaoSintegra.h"
#include "BancoDeTeste.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "DALExportacaoFiscoEstadual.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Variant.h"

#include "Escala.h"
#include "MesDoSintegra.h"
#include "RelatorDeTempos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

// Both benchmarks take their period from this one value, so with 30 days the loops run d = 0 to 29
// and the period ends at dia(29).
const int dias = MesDoSintegra::dias();

QDateTime dia(int d)
{
    return MesDoSintegra::dia(d);
}

// One database and one output folder serve both benchmarks. The order of the members matters:
// arquivo is built from pasta, which has to be declared before it.
struct Banco {
    teste::BancoDeTeste banco;
    BOSistema sistema;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath(QStringLiteral("sintegra.txt"));

    // The connection settings come before AbrirConexao. The month is written and the company read
    // while that connection is open, and the company needs its system and its code before
    // Consultar.
    Banco()
    {
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        Catalogo::padrao().tornarAtual();
        vo.AbrirConexao(QStringLiteral("Bench"));
        MesDoSintegra::escrever(vo.ConnectionDb());
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(MesDoSintegra::empresa);
        sistema.ObBOEmpresaUsuaria().Consultar();
        vo.FecharConexao(QStringLiteral("Bench"));
    }
};

// Built at the first call. Both benchmarks call it ahead of their timed loop, so writing the month
// is not measured.
Banco& banco()
{
    static Banco b;
    return b;
}

// -1 means not measured, which also covers a file that could not be opened. It keeps a benchmark
// that did not run apart from one that found no lines.
int64_t linhasDaExportacao = -1;
int64_t linhasDosConstrutores = -1;
int caixasMostradas = 0;

// The builders in the export's order, every text kept; their lines.
int64_t pelosConstrutores(DALExportacaoFiscoEstadual& dal, const QString& uf)
{
    // One counter per record type, passed on from call to call. Issued and received invoices share
    // c50 and c54.
    int32_t c50 = 0, c53 = 0, c54 = 0, c60m = 0, c60a = 0, c60d = 0, c60i = 0, c60r = 0, c74 = 0, c75 = 0;
    const QDateTime inicio = dia(0), fim = dia(dias - 1);
    QStringList textos;
    // Each call gets a fresh text, and a day without records adds none. The builder's result is
    // ignored, as the counters give the lines.
    const auto gerar = [&](const std::function<bool(QString&)>& construir) {
        QString t;
        construir(t);
        if (!t.isEmpty())
            textos << t;
    };
    // One loop over the days for each record type, so that every record 50 comes before the first
    // 53, and those before the 54s.
    for (int d = 0; d < dias; ++d) {
        gerar([&](QString& t) { return dal.geraRegistro50NfEmitida(dia(d), t, c50, uf); });
        gerar([&](QString& t) { return dal.geraRegistro50NfRecebida(dia(d), t, c50); });
    }
    for (int d = 0; d < dias; ++d)
        gerar([&](QString& t) { return dal.geraRegistro53NfEmitida(dia(d), t, c53, uf); });
    for (int d = 0; d < dias; ++d) {
        gerar([&](QString& t) { return dal.geraRegistro54NfEmitida(dia(d), t, c54); });
        gerar([&](QString& t) { return dal.geraRegistro54NfRecebida(dia(d), t, c54); });
    }
    for (db::Recordset rs = dal.rsRegistro60CF(inicio, fim); !rs.Eof(); rs.MoveNext()) {
        const QDateTime movimento = rs.valor(QStringLiteral("Dt_Movimento")).paraData();
        const auto impressora = static_cast<uint8_t>(rs.valor(QStringLiteral("No_Impressora")).paraLong());
        gerar([&](QString& t) { return dal.geraRegistro60_CF_M(movimento, impressora, t, c60m); });
        gerar([&](QString& t) { return dal.geraRegistro60_CF_A(movimento, impressora, t, c60a); });
        gerar([&](QString& t) { return dal.geraRegistro60_CF_D(movimento, impressora, t, c60d); });
        gerar([&](QString& t) { return dal.geraRegistro60_CF_I(movimento, impressora, t, c60i); });
    }
    gerar([&](QString& t) { return dal.geraRegistro60_CF_R(inicio, fim, t, c60r); });
    gerar([&](QString& t) { return dal.geraRegistro74(fim, t, c74, uf); });
    gerar([&](QString& t) { return dal.geraRegistro75(inicio, fim, t, c75); });
    // Keeps the optimiser from dropping texts that nothing else reads.
    benchmark::DoNotOptimize(textos);
    // The first operand is widened so that the whole sum is done in 64 bits.
    return int64_t{c50} + c53 + c54 + c60m + c60a + c60d + c60i + c60r + c74 + c75;
}

// Removing the old file and setting up the export object are part of the measured time. The boxes
// are gathered over all the iterations of the call.
void BM_ExportaSintegra(benchmark::State& state)
{
    Banco& b = banco();
    teste::CaixaQueAnota caixas;
    for (auto _ : state) {
        QFile::remove(b.arquivo);
        BPExportacaoSintegra exportacao;
        exportacao.setObBOSistema(&b.sistema);
        exportacao.setDt_Inicial(dia(0));
        exportacao.setDt_Final(dia(dias - 1));
        exportacao.setDs_Caminho(b.arquivo);
        if (!exportacao.ExportaSintegra())
            state.SkipWithError("a exportação falhou");
    }
    caixasMostradas = static_cast<int>(caixas.textos.size());
    for (const QString& t : caixas.textos)
        std::printf("box: %s\n", qPrintable(t));
    // The file is read as binary, so the CRLF pairs arrive intact and each counts as one line. It
    // is the last iteration's file, since each iteration removes the one before.
    QFile f(b.arquivo);
    if (f.open(QIODevice::ReadOnly))
        linhasDaExportacao = f.readAll().count("\r\n");
}

// The state comes from the company's address, read once outside the loop, so only the builders are
// timed.
void BM_ConstrutoresSozinhos(benchmark::State& state)
{
    Banco& b = banco();
    DALExportacaoFiscoEstadual dal;
    dal.setObVOSistema(&b.sistema.ObVO());
    const QString uf = b.sistema.ObBOEmpresaUsuaria().ObBOLogradouro().ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF;
    for (auto _ : state)
        linhasDosConstrutores = pelosConstrutores(dal, uf);
}

BENCHMARK(BM_ExportaSintegra)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConstrutoresSozinhos)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    std::printf("file lines %lld, builders' lines %lld + 3, boxes %d\n", static_cast<long long>(linhasDaExportacao),
                static_cast<long long>(linhasDosConstrutores), caixasMostradas);
    // With 5,000 builders' lines the file must have 5,003. A single box fails the run even when
    // the lines match.
    const bool concordam = linhasDosConstrutores >= 0 && linhasDaExportacao == linhasDosConstrutores + 3
                           && caixasMostradas == 0;
    double razao = 0;
    // The ratio is printed only when both times exist. It does not enter concordam, which judges
    // lines and boxes alone.
    if (relator.razao("BM_ExportaSintegra", "BM_ConstrutoresSozinhos", razao))
        std::printf("BPExportacaoSintegra, the month's export / its builders alone = %.2f (target: at most 1.5)\n",
                    razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
