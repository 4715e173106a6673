#include "ClienteDoPostgreSQL.h"
#include "ClientesFalsosDoPostgreSQL.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

struct Programa {
    const char* pasta;  // the version folder's name
    const char* nome;
};

// Which client works with a server, among version folders whose programs
// tell "<folder>.4" and PATH's program.
struct CasoCliente {
    const char* nome;
    const char* programa;
    int servidor;  // server_version_num
    std::vector<Programa> pastas;
    const char* path;       // the version PATH's program tells; nullptr: none there
    const char* escolhido;  // the folder chosen, "PATH"; nullptr: refused
    const char* recusa;     // the refusal's words up to the package's name
};

const CasoCliente casosCliente[] = {
    {"DaVersaoDoServidor", "pg_dump", 150018, {{"14", "pg_dump"}, {"15", "pg_dump"}, {"16", "pg_dump"}}, "17.2", "15",
     nullptr},
    {"AMaisProximaDasMaisNovas", "pg_dump", 160004,
     {{"15", "pg_dump"}, {"18", "pg_dump"}, {"17", "pg_dump"}, {"9.6", "pg_dump"}}, "18.1", "17", nullptr},
    {"PastaSemOPrograma", "pg_restore", 140023, {{"14", "pg_dump"}, {"15", "pg_restore"}, {"16", "pg_restore"}},
     nullptr, "15", nullptr},
    {"DoPathQuandoNenhumaPastaServe", "pg_dump", 180007, {{"15", "pg_dump"}}, "18.1", "PATH", nullptr},
    {"PathComAVersaoDoDebian", "pg_dump", 170012, {}, "17.2 (Debian 17.2-1.pgdg120+1)", "PATH", nullptr},
    {"RecusaNomeiaOMaisNovoDoComputador", "pg_dump", 180007, {{"13", "pg_dump"}, {"15", "pg_dump"}}, "16.4", nullptr,
     "O servidor PostgreSQL é da versão 18.7, mas o pg_dump mais novo deste computador é o da versão 16"},
    {"RecusaComOPathMaisAntigo", "pg_dump", 130023, {{"15", "pg_restore"}}, "12.22", nullptr,
     "O servidor PostgreSQL é da versão 13.23, mas o pg_dump mais novo deste computador é o da versão 12"},
    {"RecusaSemNenhum", "pg_restore", 160004, {{"16", "pg_dump"}}, nullptr, nullptr,
     "O servidor PostgreSQL é da versão 16.4, mas este computador não tem o pg_restore"},
};

void PrintTo(const CasoCliente& c, std::ostream* os)
{
    *os << c.nome;
}

class ClienteDoPostgreSQLTest : public ::testing::TestWithParam<CasoCliente> {
protected:
    void SetUp() override { ClienteDoPostgreSQL::definirPastaDasVersoes(falsos.pastaDasVersoes()); }
    void TearDown() override { ClienteDoPostgreSQL::definirPastaDasVersoes({}); }

    teste::ClientesFalsosDoPostgreSQL falsos;
};

TEST_P(ClienteDoPostgreSQLTest, EscolheOClienteDaVersaoDoServidorOuMaisNovo)
{
    const CasoCliente& c = GetParam();
    const QString programa = QString::fromUtf8(c.programa);
    std::map<QString, QString> caminhos;
    for (const Programa& p : c.pastas) {
        const QString pasta = QString::fromUtf8(p.pasta);
        caminhos[pasta] = falsos.naPasta(pasta, QString::fromUtf8(p.nome), pasta + QStringLiteral(".4"));
    }
    if (c.path)
        caminhos[QStringLiteral("PATH")] = falsos.noPath(programa, QString::fromUtf8(c.path));

    if (c.escolhido) {
        EXPECT_EQ(ClienteDoPostgreSQL::programa(programa, c.servidor).toStdString(),
                  caminhos[QString::fromUtf8(c.escolhido)].toStdString());
        return;
    }
    const Erro e = teste::erroDe([&] { ClienteDoPostgreSQL::programa(programa, c.servidor); });
    const QString major = QString::number(c.servidor / 10000);
    EXPECT_EQ(e.numero(), ErroNumero::ArquivoNaoEncontrado);
    EXPECT_EQ(e.descricao().toStdString(),
              QStringLiteral("%1; é preciso o da versão do servidor ou de uma mais nova: instale o pacote "
                             "postgresql-client-%2 (apt install postgresql-client-%2). Nada foi gravado.")
                  .arg(QString::fromUtf8(c.recusa), major)
                  .toStdString());
    EXPECT_EQ(e.fonte(), QStringLiteral("CopiaDoBanco"));
}

INSTANTIATE_TEST_SUITE_P(Casos, ClienteDoPostgreSQLTest, ::testing::ValuesIn(casosCliente),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
