// 1,000 connection brackets on the PostgreSQL server of the tests (20 at the
// small size), each an open, a one-row read and a close through the layer,
// so that the session waits in its reserve between them; beside the same
// brackets each closed for good (a login every time, what the reserve saves)
// and the same read on one plain Qt connection kept open (the floor), and
// the brackets through the reserve with 0.3 ms of the program's work after
// each close, beside that work alone (what a close leaves in flight is done
// meanwhile); and the brackets through the reserve whose first statement
// writes a row, with and without that work. Prints the reserve's ratio to
// each and the round trips of a bracket on each path; all must read the
// same rows.
#include "BancoDeTeste.h"
#include "Connection.h"
#include "InstrucaoPostgreSQL.h"
#include "Recordset.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int colchetes = Escala::de(1000, 20);
const QString consulta = QStringLiteral("SELECT Cd_Chave FROM Colchete WHERE Cd_Chave = 1");
const QString gravacao = QStringLiteral("UPDATE Colchete SET Cd_Chave = 1 WHERE Cd_Chave = 1");

teste::BancoDeTeste& banco()
{
    static teste::BancoDeTeste b;
    static const bool preparado = [] {
        if (!b.disponivel())
            return false;
        b.executarDeFora(QStringLiteral("CREATE TABLE Colchete (Cd_Chave INTEGER PRIMARY KEY)"));
        b.executarDeFora(QStringLiteral("INSERT INTO Colchete VALUES (1)"));
        return true;
    }();
    (void)preparado;
    return b;
}

std::map<std::string, long> lidos;
std::map<std::string, double> idasPorColchete;

// The program's work between brackets.
void trabalhar(qint64 microssegundos)
{
    QElapsedTimer t;
    t.start();
    while (t.nsecsElapsed() < microssegundos * 1000) {
    }
}

// The brackets through the layer; `deVez` closes each session for good,
// `trabalho` is the program's work after each close (µs), `grava` has each
// write a row before its read.
long pelaCamada(bool deVez, qint64 trabalho = 0, bool grava = false)
{
    db::Connection c;
    c.setConnectionString(banco().stringConexao());
    long total = 0;
    for (int i = 0; i < colchetes; ++i) {
        c.Open();
        if (grava)
            c.Execute(gravacao);
        db::Recordset rs;
        rs.Open(consulta, &c);
        total += rs.Fields(0).Value().paraLong();
        rs.Close();
        if (deVez)
            c.fecharDeVez();
        else
            c.Close();
        trabalhar(trabalho);
    }
    return total;
}

void medirCamada(benchmark::State& state, bool deVez, const char* nome, qint64 trabalho = 0, bool grava = false)
{
    long total = 0;
    const qint64 idas = db::InstrucaoPostgreSQL::idasAoServidor();
    for (auto _ : state)
        total = pelaCamada(deVez, trabalho, grava);
    idasPorColchete[nome] =
        double(db::InstrucaoPostgreSQL::idasAoServidor() - idas) / double(qMax<qint64>(state.iterations(), 1) * colchetes);
    lidos[nome] = total;
}

void BM_ColchetesNaReserva(benchmark::State& state)
{
    medirCamada(state, false, "reserva");
}

void BM_ColchetesComLogin(benchmark::State& state)
{
    medirCamada(state, true, "login");
}

constexpr qint64 trabalhoDoPrograma = 300;  // µs after each close

void BM_ColchetesNaReservaComTrabalho(benchmark::State& state)
{
    medirCamada(state, false, "trabalho", trabalhoDoPrograma);
}

void BM_ColchetesNaReservaComGravacao(benchmark::State& state)
{
    medirCamada(state, false, "gravação", 0, true);
}

void BM_ColchetesNaReservaComGravacaoETrabalho(benchmark::State& state)
{
    medirCamada(state, false, "gravação e trabalho", trabalhoDoPrograma, true);
}

void BM_SoOTrabalho(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < colchetes; ++i)
            trabalhar(trabalhoDoPrograma);
}

void BM_LeiturasNumaConexaoQt(benchmark::State& state)
{
    teste::BancoDeTeste& b = banco();
    long total = 0;
    {
        QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("colchetes"));
        qt.setHostName(b.servidor().section(QLatin1Char(':'), 0, 0));
        qt.setPort(b.servidor().section(QLatin1Char(':'), 1).toInt());
        qt.setDatabaseName(b.nomeBanco());
        qt.setUserName(b.usuario());
        qt.setPassword(b.senha());
        if (!qt.open()) {
            state.SkipWithError("a conexão do Qt não abriu");
            return;
        }
        for (auto _ : state) {
            total = 0;
            for (int i = 0; i < colchetes; ++i) {
                QSqlQuery q(qt);
                q.setForwardOnly(true);
                q.exec(consulta);
                total += q.next() ? q.value(0).toInt() : 0;
            }
        }
        qt.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("colchetes"));
    lidos["qt"] = total;
}

BENCHMARK(BM_ColchetesNaReserva)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ColchetesComLogin)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_LeiturasNumaConexaoQt)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ColchetesNaReservaComTrabalho)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ColchetesNaReservaComGravacao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ColchetesNaReservaComGravacaoETrabalho)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_SoOTrabalho)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    if (!banco().disponivel()) {
        std::printf("No PostgreSQL server for the tests (VEXO_PG_PORT): nothing measured\n");
        return 0;
    }
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = lidos["reserva"] == colchetes && lidos["login"] == colchetes && lidos["qt"] == colchetes
                           && lidos["trabalho"] == colchetes && lidos["gravação"] == colchetes
                           && lidos["gravação e trabalho"] == colchetes;
    if (!concordam)
        std::printf("The paths disagree on the rows read\n");
    relator.imprimirRazao("BM_ColchetesNaReserva", "BM_LeiturasNumaConexaoQt",
                          "brackets through the reserve / reads on one kept connection", 4);
    double ganho = 0;
    if (relator.razao("BM_ColchetesComLogin", "BM_ColchetesNaReserva", ganho))
        std::printf("brackets with a login each / brackets through the reserve = %.2f\n", ganho);
    for (const auto& [nome, idas] : idasPorColchete)
        std::printf("round trips of a bracket, %s: %.2f\n", nome.c_str(), idas);
    return relator.status(concordam);
}
