#include "CadastroDeTeste.h"

#include "BOSistema.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

namespace {

using teste::erroDe;

const QString semCodigo = QStringLiteral(") É obrigatório informar o código do cadastro");
const QString semNome = QStringLiteral(") É obrigatório informar o nome do cadastro");

class ValidarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bo.setObBOSistema(&sistema);
        gravarEventos(bo, eventos);
    }

    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
    BOCadastroTeste bo;
    QStringList eventos;
};

struct Caso {
    Tp_EdicaoEnum tipo;
    int32_t codigo;
    const char* nome;
    QStringList falhas;  // empty: valid
};

TEST_F(ValidarTest, RegrasPorTipoDeEdicaoNumaSoMensagem)
{
    const Caso casos[] = {
        {Tp_EdicaoInclusao, 0, "", {semNome}},
        {Tp_EdicaoInclusao, 0, "Ana", {}},
        {Tp_EdicaoAlteracao, 0, "", {semCodigo, semNome}},
        {Tp_EdicaoAlteracao, 7, "Ana", {}},
        {Tp_EdicaoConsulta, 0, "", {semCodigo}},
        {Tp_EdicaoConsulta, 7, "", {}},
        {Tp_EdicaoExclusao, 7, "", {}},
        {Tp_EdicaoOmitido, 0, "", {semCodigo, semNome}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << caso.tipo << ", codigo " << caso.codigo);
        bo.ObVO().Cd_Cadastro = caso.codigo;
        bo.ObVO().Nm_Cadastro = QString::fromUtf8(caso.nome);
        if (caso.falhas.isEmpty()) {
            EXPECT_TRUE(bo.Validar(caso.tipo));
            continue;
        }
        const Erro e = erroDe([&] { bo.Validar(caso.tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        const QString esperada = caso.falhas.size() == 1
                                     ? QStringLiteral("Erro:\r01") + caso.falhas[0] + QLatin1Char('.')
                                     : QStringLiteral("Erros:\r01") + caso.falhas[0] + QStringLiteral(",\r02")
                                           + caso.falhas[1] + QLatin1Char('.');
        EXPECT_EQ(e.descricao(), esperada);
        EXPECT_EQ(e.fonte(), QStringLiteral("BOCadastroTeste.Validar -> BOCadastroTeste.Validar"));
    }
}

TEST_F(ValidarTest, RecusaChegaPelaCadeiaDeMembrosSemEvento)
{
    const struct {
        const char* membro;
        std::function<void()> chamar;
    } membros[] = {
        {"Incluir", [&] { bo.Incluir(); }},
        {"Alterar", [&] { bo.Alterar(); }},
        {"Excluir", [&] { bo.Excluir(); }},
        {"Consultar", [&] { bo.Consultar(); }},
        {"Salvar", [&] { bo.Salvar(); }},
    };
    for (const auto& m : membros) {
        SCOPED_TRACE(m.membro);
        const Erro e = erroDe(m.chamar);
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        QString fonte = QStringLiteral("BOCadastroTeste.Validar -> BOCadastroTeste.Validar");
        if (QLatin1String(m.membro) == QLatin1String("Salvar"))
            fonte += QStringLiteral(" -> BOCadastroTeste.Alterar");  // a save tries the update first
        EXPECT_EQ(e.fonte(), fonte + QStringLiteral(" -> BOCadastroTeste.") + QLatin1String(m.membro));
    }
    EXPECT_TRUE(eventos.isEmpty()) << eventos.join(u',').toStdString();
    EXPECT_EQ(bo.acesso().tentativas, 0);
}

// The handler needs the system object to release the member's bracket.
TEST(ValidarSemSistemaTest, FalhaSemObBOSistemaComErro91)
{
    BOCadastroTeste bo;
    EXPECT_EQ(erroDe([&] { bo.Validar(Tp_EdicaoAlteracao); }).numero(), ErroNumero::ObjetoNaoDefinido);
}

TEST_F(ValidarTest, RegistroCompartilhadoComQuemOEntrega)
{
    auto registro = std::make_shared<VOCadastroTeste>();
    registro->Nm_Cadastro = QStringLiteral("Bia");
    bo.setObVO(registro);
    EXPECT_EQ(&bo.ObVO(), registro.get());
    EXPECT_EQ(&bo.acesso().ObVO(), registro.get()) << "the data access works on the same record";
    EXPECT_TRUE(bo.Validar(Tp_EdicaoInclusao));
}

}  // namespace
