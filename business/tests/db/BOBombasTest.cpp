/*
 * Loads, searches, saves and reloads a collection of nozzles kept under text keys, which are
 * addresses or codes. The fixture writes the rows and gives the collection its sistema, whose
 * company limits what a load brings. Tests then compare the keys in the order of iteration, so
 * both the choice of key and the place of a nozzle are checked.
 */
#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "BOBomba.h"
#include "BOBombas.h"
#include "BOEmpresaUsuaria.h"
#include "ErroLancado.h"

namespace {

using teste::erroDe;

// Company 1: nozzles 1 at "05", 2 at "0A", 7 at "12"; company 2 has its own
// nozzle 4, which no load of company 1 brings.
class BOBombasTest : public BancoDoNegocio {
protected:
    void SetUp() override
    {
        // A skip in the base SetUp ends just that function, so it must be asked about here before
        // any row is written.
        BancoDoNegocio::SetUp();
        if (IsSkipped())
            return;
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        const patio::Executar ex = [this](const QString& sql) { executar(sql); };
        patio::empresa(ex, 2);
        // The rows go in as 7, 1, 2, so the sorted keys expected later can't come from the order
        // of insertion.
        patio::bomba(ex, {.codigo = 7, .endereco = "12"});
        patio::bomba(ex, {.codigo = 1, .endereco = "05"});
        patio::bomba(ex, {.codigo = 2, .endereco = "0A"});
        patio::bomba(ex, {.empresa = 2, .codigo = 4, .endereco = "04"});
        bombas.setObBOSistema(&sistema);
    }

    QStringList chaves()
    {
        QStringList lista;
        for (const auto& [chave, bomba] : bombas)
            lista << chave;
        return lista;
    }

    BOBombas bombas;
};

TEST_F(BOBombasTest, PorEnderecoLogico)
{
    // tipo goes in as 3 and afterwards holds the kind of key that the load used, here the address.
    Tp_IndiceColecaoBombaEnum tipo = static_cast<Tp_IndiceColecaoBombaEnum>(3);
    bombas.ConsultarTodas(tipo);
    EXPECT_EQ(tipo, Tp_IndiceColecaoBombaDeLogica);
    EXPECT_EQ(chaves(), (QStringList{"05", "0A", "12"}));
    // Addresses are normalised for the search: "5" finds "05" and "0a" finds "0A".
    EXPECT_EQ(bombas.ConsultarBomba(QStringLiteral("5"))->ObVO().Cd_Bomba, 1);
    EXPECT_EQ(bombas.ConsultarBomba(QStringLiteral("0a"))->ObVO().Cd_Bomba, 2);
    // With address keys a search by code alone is refused, as is one with neither argument.
    EXPECT_EQ(erroDe([&] { bombas.ConsultarBomba({}, QStringLiteral("7")); }).numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(erroDe([&] { bombas.ConsultarBomba(); }).numero(), ErroNumero::ArgumentoInvalido);
}

TEST_F(BOBombasTest, PorCodigo)
{
    Tp_IndiceColecaoBombaEnum tipo = Tp_IndiceColecaoBombaCdBomba;
    bombas.ConsultarTodas(tipo);
    EXPECT_EQ(chaves(), (QStringList{"1", "2", "7"}));
    EXPECT_EQ(bombas.ConsultarBomba({}, QStringLiteral("7"))->ObVO().De_EnderecoLogicoBico(), QStringLiteral("12"));
    // Codes get no such padding: "07" isn't the key "7".
    EXPECT_EQ(erroDe([&] { bombas.ConsultarBomba({}, QStringLiteral("07")); }).numero(),
              ErroNumero::ArgumentoInvalido);

    // Added without a key, a nozzle goes under its address all the same.
    auto avulsa = std::make_shared<BOBomba>();
    avulsa->ObVO().setDe_EnderecoLogicoBico(QStringLiteral("09"));
    bombas.AdicionarBomba(avulsa);
    EXPECT_EQ(bombas.ConsultarBomba(QStringLiteral("9")), avulsa);
    EXPECT_EQ(erroDe([&] { bombas.AdicionarBomba(avulsa); }).numero(), ErroNumero::ChaveJaAssociada);
}

// Saved without a key kind, a nozzle goes under its code; each member
// announces its own progress text and clears it on leaving.
TEST_F(BOBombasTest, SalvarSemTipoDeChavePeloCodigoComOsTextosDeAndamento)
{
    QStringList textos;
    QObject::connect(&bombas, &BOColecaoBase::MudouAndamento, [&](const QString& texto) { textos << texto; });
    auto bomba = std::make_shared<BOBomba>();
    bomba->ObVO().Cd_Bomba = 7;
    bomba->ObVO().setDe_EnderecoLogicoBico(QStringLiteral("12"));
    // This first save finds no key "7", so the nozzle is just added. The second one finds it,
    // removes it and adds it again, which gives the extra texts and still one key.
    bombas.SalvarBomba(bomba);
    EXPECT_EQ(chaves(), QStringList{QStringLiteral("7")});
    EXPECT_EQ(textos, (QStringList{"Salvando bomba", "Consultando bomba", "Adicionando bomba", ""}));

    textos.clear();
    bombas.SalvarBomba(bomba);
    EXPECT_EQ(chaves(), QStringList{QStringLiteral("7")});
    EXPECT_EQ(textos, (QStringList{"Salvando bomba", "Consultando bomba", "", "Removendo bomba", "",
                                   "Adicionando bomba", ""}));
}

// A second load replaces the nozzles it brings, at the end, and keeps the
// others.
TEST_F(BOBombasTest, RecarregarSemEsvaziar)
{
    auto avulsa = std::make_shared<BOBomba>();
    bombas.AdicionarBomba(avulsa, QStringLiteral("XX"));
    bombas.ConsultarTodas();
    // Holding the pointer keeps the old object alive, so the later comparison can't be fooled by a
    // reused memory address.
    const std::shared_ptr<BOBomba> primeira = bombas.ConsultarBomba(QStringLiteral("05"));
    executar(QStringLiteral("DELETE FROM Bomba WHERE Cd_Bomba = 2"));
    bombas.ConsultarTodas();
    // After the first load the order is XX, 05, 0A, 12. The second brings 05 and 12, which move to
    // the end, while 0A stays although its row is gone.
    EXPECT_EQ(chaves(), (QStringList{"XX", "0A", "05", "12"}));
    EXPECT_NE(bombas.ConsultarBomba(QStringLiteral("05")), primeira);
    EXPECT_EQ(bombas.ConsultarBomba(QStringLiteral("XX")), avulsa);
}

}  // namespace
