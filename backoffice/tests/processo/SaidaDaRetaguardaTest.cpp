#include "CaminhosDaConstrucao.h"
#include "EsperaComPrazo.h"
#include "TesteDaRetaguarda.h"

#include <gtest/gtest.h>

namespace {

// A register screen whose document field reads the database when left.
struct TelaDeSaida {
    const char* menu;
    const char* janela;
};

const TelaDeSaida TelasDeSaida[] = {
    {"mnuCadCliente", "Cliente"},
    {"mnuCadFornecedor", "Fornecedor"},
};

constexpr auto CpfDeNinguem = "39053344705";

class SaidaDaRetaguarda : public teste::TesteDaRetaguarda, public ::testing::WithParamInterface<TelaDeSaida> {
protected:
    SaidaDaRetaguarda()
        : TesteDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"),
                            teste::programaConstruido(u"Varnelo"))
    {
    }
};

// The manager includes a person, types a CPF no one has into "CNPJ/CPF"
// and, the focus still there, closes the main window: the program ends by
// itself with 0, and no one of that CPF is stored.
TEST_P(SaidaDaRetaguarda, FecharComOFocoNoDocumentoTerminaComZeroSemGravar)
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(
        abrirCadastro(retaguarda, QLatin1String(GetParam().menu), QLatin1String(GetParam().janela)));
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoIncluir")));
    ASSERT_TRUE(teste::esperarAte(
        [&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == u"No_TipoPessoa"; }, Prazo))
        << retaguarda.ler(teste::ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("FÍSICA")));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_CgcCpf")));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Home")));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, QLatin1String(CpfDeNinguem)));
    ASSERT_TRUE(teste::esperarAte([&] {
        const teste::ClienteDoCanal::Leitura foco = retaguarda.ler(teste::ClienteDoCanal::Foco);
        return foco.nome == u"Cd_CgcCpf" && foco.texto == u"390.533.447-05";
    }, Prazo)) << retaguarda.ler(teste::ClienteDoCanal::Foco).texto.toStdString();

    ASSERT_NO_FATAL_FAILURE(sairDaRetaguarda());
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Cd_CgcCpf = '390.533.447-05'")).paraLong(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Telas, SaidaDaRetaguarda, ::testing::ValuesIn(TelasDeSaida));

}  // namespace
