#include "BOAtividadeEconomica.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Catalogo.h"
#include "ConteudoDeArquivo.h"
#include "DALECF.h"
#include "EstacaoDemo.h"
#include "Esquema.h"
#include "ImpressoraFiscal.h"
#include "PastaDeProgramaTemporaria.h"
#include "VOECF.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class EstacaoDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
    }
    void TearDown() override { db::Esquema::instalar(m_esquemaAnterior); }

    QString banco() const { return pasta.caminho(QStringLiteral("Vexo.db")); }
    QByteArray configuracoes() const
    {
        return teste::conteudo(pasta.caminho(QStringLiteral("Vexo.ini")))
               + teste::conteudo(pasta.caminho(QStringLiteral("Source")));
    }

    teste::PastaDeProgramaTemporaria pasta;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// What the point of sale reads at its start is there: its settings point at
// the embedded database and a shared folder that exists, the company sells
// fuel, the demo login passes the login's own password check and the
// printer row names the software printer, its serial also enciphered, under
// a model that has a driver.
TEST_F(EstacaoDemoTest, PreparaOQueAPartidaEOLoginLeem)
{
    ASSERT_TRUE(EstacaoDemo::preparar());
    BOSistema sistema;
    const VOSistema& vo = sistema.Consultar(false);
    EXPECT_EQ(vo.ServidorBdPadrao, banco());
    EXPECT_EQ(vo.Cd_PessoaUsuaria, EstacaoDemo::Empresa);
    EXPECT_TRUE(QDir(vo.Ds_PathArquivos).exists());
    EXPECT_EQ(vo.No_CorFundo, 0xFFFFFF) << "windows not black";
    EXPECT_EQ(vo.No_CorRealceFoco, 0xFFC0C0);
    sistema.ObVO().ServidorBd = vo.ServidorBdPadrao;

    const QString rotulo = QStringLiteral("Teste");
    sistema.AbrirConexao(rotulo);
    BOEmpresaUsuaria empresa;
    empresa.setObBOSistema(&sistema);
    empresa.ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    empresa.Consultar(false);
    BOAtividadeEconomica atividade;
    atividade.setObBOSistema(&sistema);
    atividade.ObVO().Cd_AtividadeEconomica = empresa.ObVO().Cd_AtividadeEconomica;
    EXPECT_TRUE(atividade.Consultar(false).Ic_VendeCombustiveis);

    BOUsuario usuario;
    usuario.setObBOSistema(&sistema);
    usuario.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    usuario.ObVO().Nm_Usuario = EstacaoDemo::Login;
    usuario.ObVO().setDs_Senha(EstacaoDemo::Senha);
    EXPECT_TRUE(usuario.SenhaConfere());
    EXPECT_EQ(usuario.ObVO().Cd_Usuario, EstacaoDemo::Usuario);
    EXPECT_EQ(usuario.ObVO().Cd_Funcionario(), EstacaoDemo::Caixa);
    EXPECT_EQ(usuario.ObVO().FlMCupomFiscal_I, 1);

    DALECF impressora;
    impressora.setObVOSistema(&sistema.ObVO());
    impressora.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    impressora.ObVO().No_Impressora = vo.No_Ecf;
    impressora.Consultar(false);
    EXPECT_EQ(impressora.ObVO().No_Serie, QStringLiteral("BE0000SIM000001"));
    QString cifrada = impressora.ObVO().No_SerieCriptografadaBLOWFISH;
    EXPECT_EQ(sistema.Desencriptar(cifrada), QStringLiteral("BE0000SIM000001")) << "the sale screen binds by it";
    EXPECT_NE(ImpressoraFiscal::criar(impressora.ObVO().Cd_ModeloECF), nullptr) << "a model with a driver";
    sistema.FecharConexao(rotulo);
}

// A second run, or a folder that already holds a database, changes nothing.
TEST_F(EstacaoDemoTest, PastaJaPreparadaOuComBancoFicaComoEsta)
{
    ASSERT_TRUE(EstacaoDemo::preparar());
    const QByteArray ini = configuracoes();
    const QByteArray dados = teste::conteudo(banco());
    EXPECT_FALSE(EstacaoDemo::preparar());
    EXPECT_EQ(configuracoes(), ini);
    EXPECT_EQ(teste::conteudo(banco()), dados);

    QFile::remove(pasta.caminho(QStringLiteral("Vexo.ini")));
    EXPECT_FALSE(EstacaoDemo::preparar());
    EXPECT_FALSE(QFile::exists(pasta.caminho(QStringLiteral("Vexo.ini"))));
    EXPECT_EQ(teste::conteudo(banco()), dados);
}

}  // namespace
