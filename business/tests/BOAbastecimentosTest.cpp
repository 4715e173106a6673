/*
 * Fills a BOAbastecimentos with small fuelings and checks its keys, its order, the progress texts
 * it sends and the errors it raises. The fixture links the list to a BOSistema and records the
 * texts of MudouAndamento in andamentos, so a test can compare them with what a call should
 * announce. Order matters in the comparisons, since chaves() walks the list from first to last.
 * The error tests catch the Erro and look at its number and at the end of its source.
 */
#include "BOAbastecimento.h"
#include "BOAbastecimentos.h"
#include "BOSistema.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;

class BOAbastecimentosTest : public ::testing::Test {
protected:
    // The lambda writes to andamentos through this, so texts pile up from the first call of a test
    // onward.
    void SetUp() override
    {
        lista.setObBOSistema(&sistema);
        QObject::connect(&lista, &BOAbastecimentos::MudouAndamento, [this](const QString& t) { andamentos << t; });
    }

    // Sets just the code and the nozzle address: the code gives the default key, and the address
    // tells two items of the same code apart.
    static std::shared_ptr<BOAbastecimento> abastecimento(int32_t codigo, const char* bico)
    {
        auto bo = std::make_shared<BOAbastecimento>();
        bo->ObVO().Cd_Abastecimento = codigo;
        bo->ObVO().De_EnderecoLogicoBico = QLatin1String(bico);
        return bo;
    }

    // Gives "key=address" for each item in list order, as in "7=04", so one comparison covers
    // keys, contents and position.
    QStringList chaves()
    {
        QStringList r;
        for (const auto& [chave, item] : lista)
            r << chave + QLatin1Char('=') + item->ObVO().De_EnderecoLogicoBico;
        return r;
    }

    // Members are built in this order and destroyed in reverse, so the folder is there before
    // sistema and goes after it.
    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
    BOAbastecimentos lista;
    QStringList andamentos;
};

// Without a key the item goes under the decimal text of its code.
TEST_F(BOAbastecimentosTest, ChaveEhOCodigoEmTexto)
{
    lista.AdicionarAbastecimento(abastecimento(7, "04"));
    lista.AdicionarAbastecimento(abastecimento(1375, "44"), QStringLiteral("outra"));
    EXPECT_EQ(chaves(), (QStringList{"7=04", "outra=44"}));
    EXPECT_EQ(lista.ConsultarAbastecimento(7)->ObVO().De_EnderecoLogicoBico, QStringLiteral("04"));
    // The item of code 1375 sits under "outra"; the search by code looks for the key "1375" and
    // finds nothing.
    EXPECT_EQ(erroDe([&] { lista.ConsultarAbastecimento(1375); }).numero(), ErroNumero::ArgumentoInvalido);
    lista.RemoverAbastecimento(7);
    EXPECT_EQ(lista.Count(), 1);
}

TEST_F(BOAbastecimentosTest, SalvarSubstituiOuAcrescentaNoFim)
{
    lista.AdicionarAbastecimento(abastecimento(7, "04"));
    lista.AdicionarAbastecimento(abastecimento(8, "05"));
    // Drops the texts of the two additions above, leaving those of the save alone to be compared.
    andamentos.clear();

    lista.SalvarAbastecimento(abastecimento(7, "C4"));
    // Saving announces itself once; the lookup, the removal and the addition it calls then each
    // send their text followed by an empty one.
    EXPECT_EQ(andamentos, (QStringList{"Salvando Abastecimento", "Consultando Abastecimento", "",
                                       "Removendo Abastecimento", "", "Adicionando Abastecimento", ""}));
    EXPECT_EQ(lista.ConsultarAbastecimento(7)->ObVO().De_EnderecoLogicoBico, QStringLiteral("C4"));

    lista.SalvarAbastecimento(abastecimento(9, "06"));
    // Replacing is a removal and an addition, so 7 moved behind 8; 9 was not in the list and
    // simply went to the end.
    EXPECT_EQ(chaves(), (QStringList{"8=05", "7=C4", "9=06"}));
}

TEST_F(BOAbastecimentosTest, FalhasDaColecaoNomeiamOMembro)
{
    lista.AdicionarAbastecimento(abastecimento(7, "04"));
    struct Caso {
        const char* membro;
        int32_t numero;
        std::function<void()> chamar;
    };
    const Caso casos[] = {
        {"ConsultarAbastecimento", ErroNumero::ArgumentoInvalido, [&] { lista.ConsultarAbastecimento(70); }},
        {"RemoverAbastecimento", ErroNumero::ArgumentoInvalido, [&] { lista.RemoverAbastecimento(70); }},
        {"AdicionarAbastecimento", ErroNumero::ChaveJaAssociada,
         [&] { lista.AdicionarAbastecimento(abastecimento(7, "05")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.membro);
        const Erro e = erroDe(c.chamar);
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOAbastecimentos.") + QLatin1String(c.membro)))
            << e.fonte().toStdString();
    }
    // The refused addition changed nothing: 7 still has the address "04", not "05".
    EXPECT_EQ(chaves(), QStringList{"7=04"});
}

TEST_F(BOAbastecimentosTest, ColecaoTrocadaEhAMesma)
{
    auto outra = std::make_shared<BOAbastecimentos::Colecao_t>();
    outra->Add(abastecimento(1, "04"), QStringLiteral("1"));
    lista.TrocarColecao(outra);
    lista.AdicionarAbastecimento(abastecimento(2, "05"));
    // The list works on the collection it was handed, not on a copy, so an item added through it
    // shows up in outra.
    EXPECT_EQ(outra->Count(), 2);
    EXPECT_EQ(lista.Colecao(), outra);
}

// A list that fails (here on the connection nobody opened) names the member
// after the data access.
TEST_F(BOAbastecimentosTest, FalhaDaListaNomeiaOMembro)
{
    for (const char* membro :
         {"ConsultarAbastecimentoPendentesRs", "ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs"}) {
        SCOPED_TRACE(membro);
        const Erro e = erroDe([&] {
            if (QLatin1String(membro) == QLatin1String("ConsultarAbastecimentoPendentesRs"))
                lista.ConsultarAbastecimentoPendentesRs(3, false);
            else
                lista.ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs();
        });
        // Which number the failure carries is left open; it just has to be an error.
        EXPECT_NE(e.numero(), 0);
        EXPECT_TRUE(e.fonte().contains(QStringLiteral("DALAbastecimentos.") + QLatin1String(membro)))
            << e.fonte().toStdString();
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOAbastecimentos.") + QLatin1String(membro)))
            << e.fonte().toStdString();
    }
}

}  // namespace
