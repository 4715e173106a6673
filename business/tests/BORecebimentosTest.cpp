#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "BOSistema.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;

class BORecebimentosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        colecao.setObBOSistema(&sistema);
        QObject::connect(&colecao, &BOColecaoBase::MudouAndamento,
                         [this](const QString& texto) { andamentos << texto; });
        for (const char* chave : {"1", "2", "3"})
            colecao.AdicionarRecebimento(recebimento(), QLatin1String(chave));
        andamentos.clear();
    }

    std::shared_ptr<BORecebimento> recebimento()
    {
        auto r = std::make_shared<BORecebimento>();
        criados.push_back(r);
        return r;
    }

    QStringList chaves()
    {
        QStringList lista;
        for (const auto& [chave, item] : colecao)
            lista << chave;
        return lista;
    }

    BOSistema sistema;
    BORecebimentos colecao;
    QStringList andamentos;
    std::vector<std::shared_ptr<BORecebimento>> criados;
};

TEST_F(BORecebimentosTest, SalvarNumaChaveDoMeioPassaOReciboParaOFim)
{
    const auto novo = recebimento();
    colecao.SalvarRecebimento(novo, QStringLiteral("2"));

    EXPECT_EQ(chaves(), QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(colecao.ConsultarRecebimento(QStringLiteral("2")), novo);
    EXPECT_EQ(andamentos.mid(0, 7),
              QStringList({QStringLiteral("Salvando Recebimento"), QStringLiteral("Consultando Recebimento"), QString(),
                           QStringLiteral("Removendo Recebimento"), QString(), QStringLiteral("Adicionando Recebimento"),
                           QString()}));
}

// Removing a key not held is no error; looking it up is (5); adding a key
// twice keeps the first receipt (457).
TEST_F(BORecebimentosTest, ChavesAusentesERepetidas)
{
    colecao.RemoverRecebimento(QStringLiteral("9"));
    EXPECT_EQ(andamentos, QStringList({QStringLiteral("Removendo Recebimento"), QString()}));
    EXPECT_EQ(colecao.De_Andamento(), QString());

    const Erro ausente = erroDe([&] { colecao.ConsultarRecebimento(QStringLiteral("9")); });
    EXPECT_EQ(ausente.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(ausente.fonte(), QStringLiteral(" -> BORecebimentos.ConsultarRecebimento"));
    EXPECT_EQ(colecao.De_Andamento(), QStringLiteral("Consultando Recebimento"));

    const auto primeiro = colecao.ConsultarRecebimento(QStringLiteral("1"));
    const Erro repetida = erroDe([&] { colecao.AdicionarRecebimento(recebimento(), QStringLiteral("1")); });
    EXPECT_EQ(repetida.numero(), ErroNumero::ChaveJaAssociada);
    EXPECT_EQ(colecao.ConsultarRecebimento(QStringLiteral("1")), primeiro);
    EXPECT_EQ(chaves(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

}  // namespace
