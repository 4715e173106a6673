#include "CadastroDeTeste.h"

#include "BOSistema.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "VOSistema.h"

#include <QFile>

namespace {

using teste::erroDe;

const QString viasInvalidas =
    QStringLiteral("Erro:\r01) NUmero de vias para TEF invalida ou nao informada (Minimo 1, Maximo 2).");
const QString fonteDoValidar = QStringLiteral("BOSistema.Validar -> BOSistema.Validar, ");

class BOSistemaTest : public ::testing::Test {
protected:
    void escreverIni(const QByteArray& conteudo)
    {
        QFile f(pasta.caminho(QStringLiteral("Vexo.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
};

TEST_F(BOSistemaTest, ValidarExigeUmaOuDuasViasComTEF)
{
    const struct {
        uint8_t temTEF;
        uint8_t vias;
        bool valido;
    } casos[] = {
        {1, 0, false}, {1, 3, false}, {1, 255, false}, {1, 1, true}, {1, 2, true}, {0, 0, true}, {2, 0, true},
    };
    for (const auto& caso : casos) {
        for (const Tp_EdicaoEnum tipo : {Tp_EdicaoOmitido, Tp_EdicaoInclusao, Tp_EdicaoConsulta, Tp_EdicaoExclusao}) {
            SCOPED_TRACE(testing::Message() << int(caso.temTEF) << "/" << int(caso.vias) << " tipo " << tipo);
            sistema.ObVO().Ic_TemTEF = caso.temTEF;
            sistema.ObVO().No_ViasTEF = caso.vias;
            if (caso.valido) {
                EXPECT_TRUE(sistema.Validar(tipo));
                continue;
            }
            const Erro e = erroDe([&] { sistema.Validar(tipo); });
            EXPECT_EQ(e.numero(), ErroNumero::Validacao);
            EXPECT_EQ(e.descricao(), viasInvalidas);
            EXPECT_EQ(e.fonte(), fonteDoValidar);
        }
    }
}

TEST_F(BOSistemaTest, ConsultarLeAsConfiguracoesNoProprioRegistro)
{
    escreverIni("[Persistencia]\r\nNm_BancoDeDados=Posto Central\r\n");
    EXPECT_EQ(&sistema.Consultar(), &sistema.ObVO());
    EXPECT_EQ(sistema.ObVO().Nm_BancoDeDados, QStringLiteral("Posto Central"));
}

TEST_F(BOSistemaTest, ConsultarRecusadoNaoLeNada)
{
    escreverIni("[Persistencia]\r\nNm_BancoDeDados=Posto Central\r\n");
    const QString antes = sistema.ObVO().Nm_BancoDeDados;
    sistema.ObVO().Ic_TemTEF = 1;
    sistema.ObVO().No_ViasTEF = 0;
    const Erro e = erroDe([&] { sistema.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.fonte(), fonteDoValidar + QStringLiteral(" -> BOSistema.Consultar, "));
    EXPECT_EQ(sistema.ObVO().Nm_BancoDeDados, antes);
}

TEST_F(BOSistemaTest, SalvarAvisaSoDepoisDeGravar)
{
    int salvos = 0;
    QObject::connect(&sistema, &BOSistema::RegistroSalvo, [&] { ++salvos; });
    sistema.ObVO().Nm_BancoDeDados = QStringLiteral("Gravado");
    sistema.Salvar();
    EXPECT_EQ(salvos, 1);

    sistema.ObVO().Ds_SenhaDB = QString(174, u'x');  // too long once enciphered: the store refuses it
    const Erro e = erroDe([&] { sistema.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALSistema.Salvar -> BOSistema.Salvar, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(salvos, 1);

    BOSistema outro;
    outro.Consultar();
    EXPECT_EQ(outro.ObVO().Nm_BancoDeDados, QStringLiteral("Gravado"));
}

TEST_F(BOSistemaTest, CifraDeVazioUsaUmBrancoNaVariavelDoChamador)
{
    QString vazio;
    const QString cifrado = sistema.Encriptar(vazio);
    EXPECT_EQ(vazio, QStringLiteral(" "));
    QString decifrar = cifrado;
    EXPECT_EQ(sistema.Desencriptar(decifrar), QStringLiteral(" "));

    QString outroVazio;
    QString branco = QStringLiteral(" ");
    const Erro deVazio = erroDe([&] { sistema.Desencriptar(outroVazio); });
    const Erro deBranco = erroDe([&] { sistema.Desencriptar(branco); });
    EXPECT_EQ(outroVazio, QStringLiteral(" "));
    EXPECT_EQ(deVazio.numero(), deBranco.numero()) << "an empty text is deciphered as one blank";
    EXPECT_EQ(deVazio.descricao(), deBranco.descricao());
}

// The relay follows whichever record is held, and a record that outlives the
// system object no longer reaches it.
TEST_F(BOSistemaTest, MudouEstadoConexaoSegueORegistroAtual)
{
    QStringList recebidos;
    QObject::connect(&sistema, &BOSistema::MudouEstadoConexao,
                     [&](const QString& metodo) { recebidos << QStringLiteral("[%1]").arg(metodo); });
    auto primeiro = sistema.ObVOCompartilhado();
    primeiro->MudouEstadoConexao(QStringLiteral("BOBanco.Incluir"));
    EXPECT_TRUE(sistema.FecharConexao(QStringLiteral("Tela")));  // closed already: the record tells it anyway
    EXPECT_EQ(recebidos, (QStringList{"[BOBanco.Incluir]", "[]"}));

    auto segundo = std::make_shared<VOSistema>();
    sistema.setObVO(segundo);
    EXPECT_EQ(&sistema.ObVO(), segundo.get());
    primeiro->MudouEstadoConexao(QStringLiteral("antigo"));
    segundo->MudouEstadoConexao(QStringLiteral("novo"));
    EXPECT_EQ(recebidos.last(), QStringLiteral("[novo]"));
    EXPECT_EQ(recebidos.size(), 3);

    {
        BOSistema passageiro;
        passageiro.setObVO(segundo);
    }
    segundo->MudouEstadoConexao(QStringLiteral("depois"));  // no listener left behind
    EXPECT_EQ(recebidos.last(), QStringLiteral("[depois]"));
}

}  // namespace
