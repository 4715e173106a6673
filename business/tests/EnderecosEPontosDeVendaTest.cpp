#include "BOBairro.h"
#include "BOCidade.h"
#include "BOPonVen.h"
#include "BOPonVens.h"
#include "BOSistema.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "ValidacaoEsperada.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;

using teste::Alteracao;
using teste::Consulta;
using teste::esperarValidacao;
using teste::Exclusao;
using teste::Inclusao;
using teste::Omitido;

class EnderecosEPontosDeVendaTest : public ::testing::Test {
protected:
    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
};

TEST_F(EnderecosEPontosDeVendaTest, ValidarCidade)
{
    const QString semCodigo = QStringLiteral(") É obrigatório informar o código da cidade");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome da cidade");
    const QString semUF = QStringLiteral(") É obrigatório informar o código da UF");
    const struct {
        Tp_EdicaoEnum tipo;
        int32_t codigo;
        const char* nome;
        int32_t uf;
        QStringList itens;
    } casos[] = {
        {Inclusao, 0, "Santos", 35, {}},
        {Alteracao, 0, "Santos", 35, {semCodigo}},
        {Inclusao, 0, "", 0, {semNome, semUF}},
        {Alteracao, 0, "", 0, {semCodigo, semNome, semUF}},
        {Omitido, 0, "", 0, {semCodigo, semNome, semUF}},
        {Consulta, 4, "", 0, {}},
        {Exclusao, 4, "", 0, {}},
        {Exclusao, 0, "", 0, {semCodigo}},
        {Alteracao, -4, "  ", -1, {}},  // blanks are a name; any state code but 0
    };
    BOCidade bo;
    bo.setObBOSistema(&sistema);
    for (const auto& caso : casos) {
        bo.ObVO().Cd_Cidade = caso.codigo;
        bo.ObVO().Nm_Cidade = QString::fromUtf8(caso.nome);
        bo.ObVO().setCd_UF(caso.uf);
        esperarValidacao(bo, "BOCidade", caso.tipo, caso.itens);
    }
}

// Without a city code the district never reaches for its city; querying and
// deleting never look at the city at all (see the database tests for the rest).
TEST_F(EnderecosEPontosDeVendaTest, ValidarBairroSemConsultarCidade)
{
    const QString semCodigo = QStringLiteral(") É obrigatório informar o código do bairro");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome do bairro");
    const QString semCidade = QStringLiteral(") É obrigatório informar o código da cidade");
    const struct {
        Tp_EdicaoEnum tipo;
        int32_t codigo;
        const char* nome;
        int32_t cidade;
        QStringList itens;
    } casos[] = {
        {Inclusao, 0, "", 0, {semNome, semCidade}},
        {Alteracao, 0, "Centro", 0, {semCodigo, semCidade}},
        {Omitido, 3, "", 0, {semNome, semCidade}},
        {Consulta, 3, "", 9, {}},
        {Exclusao, 0, "", 9, {semCodigo}},
    };
    BOBairro bo;
    bo.setObBOSistema(&sistema);
    for (const auto& caso : casos) {
        bo.ObVO().Cd_Bairro = caso.codigo;
        bo.ObVO().Nm_Bairro = QString::fromUtf8(caso.nome);
        bo.ObVO().setCd_Cidade(caso.cidade);
        esperarValidacao(bo, "BOBairro", caso.tipo, caso.itens);
    }
}

TEST_F(EnderecosEPontosDeVendaTest, ValidarPonVen)
{
    const QString semCodigo = QStringLiteral(") É obrigatório informar o código do ponto de venda");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome do ponto de venda");
    const struct {
        Tp_EdicaoEnum tipo;
        int32_t codigo;
        const char* nome;
        QStringList itens;
    } casos[] = {
        {Consulta, 0, "Loja", {semCodigo}}, {Inclusao, 0, "", {semNome}},   {Inclusao, 0, "Loja", {}},
        {Alteracao, 0, "", {semCodigo, semNome}}, {Exclusao, 2, "", {}}, {Omitido, 2, "", {semNome}},
    };
    BOPonVen bo;
    bo.setObBOSistema(&sistema);
    for (const auto& caso : casos) {
        bo.ObVO().Cd_PonVen = caso.codigo;
        bo.ObVO().Nm_PonVen = QString::fromUtf8(caso.nome);
        esperarValidacao(bo, "BOPonVen", caso.tipo, caso.itens);
    }
}

class BOPonVensTest : public EnderecosEPontosDeVendaTest {
protected:
    void SetUp() override
    {
        lista.setObBOSistema(&sistema);
        QObject::connect(&lista, &BOPonVens::MudouAndamento, [this](const QString& t) { andamentos << t; });
    }

    std::shared_ptr<BOPonVen> ponto(const char* nome)
    {
        auto bo = std::make_shared<BOPonVen>();
        bo->ObVO().Nm_PonVen = QString::fromUtf8(nome);
        return bo;
    }

    QStringList chaves()
    {
        QStringList r;
        for (const auto& [chave, item] : lista)
            r << chave + QLatin1Char('=') + item->ObVO().Nm_PonVen;
        return r;
    }

    BOPonVens lista;
    QStringList andamentos;
};

TEST_F(BOPonVensTest, SalvarAcrescentaOuSubstituiNoFim)
{
    lista.AdicionarPonVen(ponto("A"), QStringLiteral("1"));
    lista.AdicionarPonVen(ponto("B"), QStringLiteral("2"));
    andamentos.clear();

    lista.SalvarPonVen(ponto("C"), QStringLiteral("3"));
    EXPECT_EQ(andamentos, (QStringList{"Salvando PonVen", "Consultando PonVen", "Adicionando PonVen", ""}));
    andamentos.clear();

    lista.SalvarPonVen(ponto("A2"), QStringLiteral("1"));
    EXPECT_EQ(andamentos, (QStringList{"Salvando PonVen", "Consultando PonVen", "", "Removendo PonVen", "",
                                       "Adicionando PonVen", ""}));
    EXPECT_EQ(chaves(), (QStringList{"2=B", "3=C", "1=A2"}));
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.ConsultarPonVen(QStringLiteral("1"))->ObVO().Nm_PonVen, QStringLiteral("A2"));
}

// Keys are compared as texts: "007" is not "7".
TEST_F(BOPonVensTest, ChaveAusenteFalhaCom5)
{
    lista.AdicionarPonVen(ponto("Sete"), QStringLiteral("7"));
    for (const char* membro : {"ConsultarPonVen", "RemoverPonVen"}) {
        SCOPED_TRACE(membro);
        const Erro e = erroDe([&] {
            if (QLatin1String(membro) == QLatin1String("ConsultarPonVen"))
                lista.ConsultarPonVen(QStringLiteral("007"));
            else
                lista.RemoverPonVen(QStringLiteral("007"));
        });
        EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOPonVens.") + QLatin1String(membro)))
            << e.fonte().toStdString();
    }
    EXPECT_EQ(lista.De_Andamento(), QStringLiteral("Removendo PonVen")) << "a failure keeps the entry text";
    EXPECT_EQ(lista.Count(), 1);
}

TEST_F(BOPonVensTest, AdicionarChaveExistenteFalhaCom457)
{
    lista.AdicionarPonVen(ponto("A"), QStringLiteral("1"));
    const Erro e = erroDe([&] { lista.AdicionarPonVen(ponto("B"), QStringLiteral("1")); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveJaAssociada);
    EXPECT_EQ(lista.De_Andamento(), QStringLiteral("Adicionando PonVen"));
    EXPECT_EQ(chaves(), QStringList{"1=A"});

    // The same text again raises no event.
    andamentos.clear();
    EXPECT_NO_THROW(lista.ConsultarPonVen(QStringLiteral("1")));
    EXPECT_EQ(andamentos, (QStringList{"Consultando PonVen", ""}));
}

TEST_F(BOPonVensTest, ColecaoTrocadaEhAMesmaERecriadaQuandoNenhuma)
{
    auto outra = std::make_shared<BOPonVens::Colecao_t>();
    outra->Add(ponto("X"), QStringLiteral("9"));
    lista.TrocarColecao(outra);
    lista.AdicionarPonVen(ponto("Y"), QStringLiteral("10"));
    EXPECT_EQ(outra->Count(), 2) << "the given collection itself, not a copy";
    EXPECT_EQ(lista.Colecao(), outra);

    lista.setColecao(nullptr);
    EXPECT_EQ(lista.Count(), 0);
    ASSERT_NE(lista.Colecao(), nullptr);
    EXPECT_NE(lista.Colecao(), outra);
}

}  // namespace
