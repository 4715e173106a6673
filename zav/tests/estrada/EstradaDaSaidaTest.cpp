#include "BOSistema.h"
#include "CaminhosDaConstrucao.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "TesteDaEstrada.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// A field whose leaving reads the database, and what the cashier typed in it.
struct CampoDeSaida {
    const char* campo;
    const char* digitado;  // empty: nothing
    // The station sells the item of a bar code read, with no Enter, and
    // the lubricant has the code typed.
    bool enterAutomatico = false;
};

void PrintTo(const CampoDeSaida& c, std::ostream* os)
{
    *os << c.campo << " '" << c.digitado << '\'' << (c.enterAutomatico ? " enter automatico" : "");
}

const QString CodigoDeBarras = QStringLiteral("7891234567895");

// The sale screen's fields that read the database when left: the plate, and
// on the item step the bar code, empty, with a code no product has, or with
// the lubricant's on a station that sells it at once, and the product's code.
const CampoDeSaida CamposDeSaida[] = {
    {"Cd_Veiculo", "ABC1234"},
    {"Cd_CodBarras", ""},
    {"Cd_CodBarras", "7891234567895"},
    {"Cd_CodBarras", "7891234567895", true},
    {"Cd_Produto", "20"},
};

class EstradaDaSaida : public teste::TesteDaEstrada, public ::testing::WithParamInterface<CampoDeSaida> {
protected:
    EstradaDaSaida()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
        // With the office's rows: the lubricant the product's code names.
        movimentoDaEstacao = EstacaoDemo::Movimento::DoEscritorio;
    }

    QString foco() { return canal.ler(teste::ClienteDoCanal::Foco).nome; }

    void venderAoLerOCodigo()
    {
        estacao.executar(QStringLiteral("UPDATE Produto SET Cd_CodBarras = '%1' WHERE Cd_Produto = %2")
                             .arg(CodigoDeBarras)
                             .arg(EstacaoDemo::Lubrificante));
        ASSERT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Produto WHERE Cd_CodBarras = '%1'").arg(CodigoDeBarras))
                      .paraLong(),
                  1);
        const teste::VariavelDeAmbiente pasta{"VEXO_HOME", estacao.caminho()};
        BOSistema sistema;
        sistema.Consultar(false);
        sistema.ObVO().Ic_EnterAutomaticoVendaItem = sim;
        sistema.Salvar();
    }

    // By keys, as the cashier goes: the plate after the sale's condition;
    // on the item step of a new coupon the nature by the arrows and Enter to
    // "Produto", and for the bar code back to "Quant.", a quantity and Enter.
    void irAoCampo(const QString& campo)
    {
        if (campo == u"Cd_Veiculo") {
            ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Tab"), campo));
            return;
        }
        abrirCupom();
        ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
        ASSERT_TRUE(teste::esperarAte([&] { return foco() == u"Tp_NaturezaProduto"; }, Prazo)) << foco().toStdString();
        ASSERT_NO_FATAL_FAILURE(escolherNoFoco(canal, QStringLiteral("PRODUTO")));
        ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Return"), QStringLiteral("Cd_Produto")));
        if (campo == u"Cd_CodBarras") {
            ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Escape"), QStringLiteral("Cd_CodBarras")));
            ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Escape"), QStringLiteral("Qt_Unidade")));
            ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QStringLiteral("1")));
            ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Return"), campo));
        }
        ASSERT_EQ(foco(), campo);
    }
};

// "Sair" by its key, Ctrl+F6, typed with the focus in the field: the program
// ends by itself with 0, no box shows on the way, and the field's leaving
// stores nothing (no item, the coupon as it was opened).
TEST_P(EstradaDaSaida, SairComOFocoNoCampoTerminaComZeroSemGravar)
{
    const CampoDeSaida& c = GetParam();
    const QString campo = QString::fromLatin1(c.campo);
    if (c.enterAutomatico) {
        ASSERT_NO_FATAL_FAILURE(venderAoLerOCodigo());
    }
    iniciarZAV();
    entrar(true);
    abrirVenda();
    ASSERT_NO_FATAL_FAILURE(irAoCampo(campo));
    const QString digitado = QString::fromLatin1(c.digitado);
    if (!digitado.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, digitado));
        // The screen may shape what it takes (a plate's letters upper-cased, a mask).
        const auto lido = [&] { return canal.ler(QStringLiteral("CupomFiscal/") + campo).texto; };
        ASSERT_TRUE(teste::esperarAte([&] { return !lido().trimmed().isEmpty(); }, Prazo)) << foco().toStdString();
        ASSERT_EQ(foco(), campo) << lido().toStdString();
    }
    const auto linhas = [&](const char* tabela) {
        return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).paraLong();
    };
    const int64_t cupons = linhas("CupomFiscal");
    const int64_t itens = linhas("ItemCupomFiscal");

    ASSERT_EQ(canal.tecla(teste::ClienteDoCanal::Foco, QStringLiteral("Ctrl+F6")).toStdString(), "");
    ASSERT_TRUE(zav.esperarFim(Prazo)) << texto(dialogosSemResposta());
    EXPECT_EQ(zav.fim().toStdString(), "código 0") << logDeErros();
    EXPECT_EQ(linhas("ItemCupomFiscal"), itens);
    EXPECT_EQ(linhas("CupomFiscal"), cupons);
    EXPECT_EQ(impressora.estado().cupom.itens.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Campos, EstradaDaSaida, ::testing::ValuesIn(CamposDeSaida));

}  // namespace
