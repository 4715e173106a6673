#include "ProcessosDoServidor.h"
#include "SistemaNoBancoDeTeste.h"
#include "VariavelDeAmbiente.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

struct FixtureNoBanco : teste::SistemaNoBancoDeTeste {
    void TestBody() override {}
};

}  // namespace

// A fixture on a PostgreSQL server that does not make its database is not
// built: its words name the server and the server's reason, and no set-up or
// test goes on over a database that is not there.
TEST(BancoDeTeste, ServidorQueNaoFazOBancoDetemAFixtureComPalavras)
{
    const int porta = teste::portaLivre();
    ASSERT_NE(porta, 0);
    const teste::VariavelDeAmbiente motor("VEXO_TEST_BD", QStringLiteral("postgresql"));
    const teste::VariavelDeAmbiente host("VEXO_PG_HOST", QStringLiteral("127.0.0.1"));
    const teste::VariavelDeAmbiente endereco("VEXO_PG_PORT", QString::number(porta));
    const std::string servidor = "127.0.0.1:" + std::to_string(porta);
    try {
        const FixtureNoBanco fixture;
        ADD_FAILURE() << "a fixture foi feita sem o seu banco em " << servidor;
    } catch (const std::runtime_error& e) {
        const std::string dito = e.what();
        EXPECT_NE(dito.find("o banco de teste não pôde ser criado no PostgreSQL de teste em " + servidor + ": "),
                  std::string::npos)
            << dito;
        EXPECT_NE(dito.find("Connection refused"), std::string::npos) << dito;
    }
}
