// 200 fresh logins on the PostgreSQL server of the tests (10 at the small
// size), each an open through the layer, a one-row read and a close for
// good (no session kept for the next), directly and through a pgbouncer of
// the guide's settings in session mode; beside each, the same login by
// libpq alone with its `SELECT 1` (the floor: what any client pays for a
// login and one round trip). Prints the layer's ratio to the floor on each
// path, and each path's time per login; all must read the same rows. The
// targets are half as much again as the layer's ratios were before its
// login checked what another client left on a pooled session (about 2.2
// direct and 8 through the pooler on the tests' machine).
#include "BancoDeTeste.h"
#include "Connection.h"
#include "ParametrosConexao.h"
#include "PgBouncerTemporario.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const int logins = Escala::de(200, 10);

teste::BancoDeTeste& banco()
{
    static teste::BancoDeTeste b;
    return b;
}

// The guide's pooler before the tests' server, started once.
teste::PgBouncerTemporario* pooler()
{
    static std::unique_ptr<teste::PgBouncerTemporario> p = [] {
        auto novo = std::make_unique<teste::PgBouncerTemporario>();
        if (!teste::PgBouncerTemporario::instalado()
            || !novo->iniciar(banco().servidor(), QStringLiteral("session"), banco().usuario(), banco().senha(), 4))
            novo.reset();
        return novo;
    }();
    return p.get();
}

QString servidorDo(bool peloPooler)
{
    return peloPooler ? pooler()->servidor() : banco().servidor();
}

std::map<std::string, long> lidos;

long pelaCamada(bool peloPooler)
{
    const QString servidor = servidorDo(peloPooler);
    db::Connection c;
    using db::ParametrosConexao;
    c.setConnectionString(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
                              .arg(ParametrosConexao::citar(servidor), ParametrosConexao::citar(banco().nomeBanco()),
                                   ParametrosConexao::citar(banco().usuario()),
                                   ParametrosConexao::citar(banco().senha())));
    long total = 0;
    for (int i = 0; i < logins; ++i) {
        c.Open();
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT 1"), &c);
        total += rs.Fields(0).Value().paraLong();
        rs.Close();
        c.fecharDeVez();
    }
    return total;
}

long peloLibpq(bool peloPooler)
{
    const QString servidor = servidorDo(peloPooler);
    const QByteArray conexao = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                   .arg(servidor.section(u':', 0, 0), servidor.section(u':', 1), banco().nomeBanco(),
                                        banco().usuario(), banco().senha())
                                   .toUtf8();
    long total = 0;
    for (int i = 0; i < logins; ++i) {
        PGconn* ligacao = PQconnectdb(conexao.constData());
        if (PQstatus(ligacao) == CONNECTION_OK) {
            PGresult* r = PQexec(ligacao, "SELECT 1");
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
                total += std::atol(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        PQfinish(ligacao);
    }
    return total;
}

template <long (*caminho)(bool)>
void medir(benchmark::State& state, bool peloPooler, const char* nome)
{
    if (peloPooler && !pooler()) {
        state.SkipWithError("o pgbouncer não está instalado ou não iniciou");
        return;
    }
    long total = 0;
    for (auto _ : state)
        total = caminho(peloPooler);
    lidos[nome] = total;
}

void BM_LoginDiretoPelaCamada(benchmark::State& state)
{
    medir<pelaCamada>(state, false, "camada direta");
}

void BM_LoginDiretoPeloLibpq(benchmark::State& state)
{
    medir<peloLibpq>(state, false, "libpq direto");
}

void BM_LoginPeloPoolerPelaCamada(benchmark::State& state)
{
    medir<pelaCamada>(state, true, "camada pelo pooler");
}

void BM_LoginPeloPoolerPeloLibpq(benchmark::State& state)
{
    medir<peloLibpq>(state, true, "libpq pelo pooler");
}

BENCHMARK(BM_LoginDiretoPelaCamada)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_LoginDiretoPeloLibpq)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_LoginPeloPoolerPelaCamada)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_LoginPeloPoolerPeloLibpq)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    if (!banco().disponivel()) {
        std::printf("No PostgreSQL server for the tests (VEXO_PG_PORT): nothing measured\n");
        return 0;
    }
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    db::ReservaPostgreSQL::esvaziar();
    bool concordam = true;
    for (const auto& [nome, total] : lidos) {
        std::printf("%s: %ld linhas lidas\n", nome.c_str(), total);
        concordam = concordam && total == logins;
    }
    std::printf("logins: %d por iteração\n", logins);
    for (const auto& [nome, tempo] : relator.tempos)
        std::printf("%s: %.3f ms por login\n", nome.c_str(), tempo / logins);
    relator.imprimirRazao("BM_LoginDiretoPelaCamada", "BM_LoginDiretoPeloLibpq",
                          "login direto pela camada / login do libpq com SELECT 1", 3.3);
    relator.imprimirRazao("BM_LoginPeloPoolerPelaCamada", "BM_LoginPeloPoolerPeloLibpq",
                          "login pelo pooler pela camada / login do libpq com SELECT 1", 12);
    return relator.status(concordam);
}
