#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "ErroLancado.h"
#include "IndiceNoBanco.h"
#include "Esquema.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

const QString Teste = QStringLiteral("Teste");

// A new database of the engine under test whose Parametro rows the case
// sets, the shared connection closed as the main windows leave it.
class BPAtualizarBancoDeDadosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        banco.apontar(sistema.ObVO());
        sistema.AbrirConexao(Teste);
        CriadorBanco().criar(conexao());
        sistema.FecharConexao(Teste);
        bp.setObBOSistema(&sistema);
    }
    void TearDown() override
    {
        if (!IsSkipped())
            db::Esquema::instalar(m_esquemaAnterior);
    }

    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    void executar(const QString& sql)
    {
        sistema.AbrirConexao(Teste);
        conexao().Execute(sql);
        sistema.FecharConexao(Teste);
    }
    void gravarVersao(const QString& valor) { executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = ") + valor); }

    // Every row's stored version, as text ("NULL" for a null).
    QStringList versoes()
    {
        sistema.AbrirConexao(Teste);
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_VersaoBD FROM Parametro"), &conexao(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lidas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant v = rs.valor(QStringLiteral("No_VersaoBD"));
            lidas << (v.ehNull() ? QStringLiteral("NULL") : QString::number(v.paraLong()));
        }
        sistema.FecharConexao(Teste);
        return lidas;
    }

    bool fechada() { return conexao().State() == db::adStateClosed && !conexao().emTransacao(); }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 0))};
    teste::BancoDeTeste banco;
    BOSistema sistema;
    teste::CaixaMensagemRoteirizada caixas;
    BPAtualizarBancoDeDados bp;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// At the revision nothing is shown or written; only the connection time-out
// is put back (15 for one that read 0), the command time-out untouched.
TEST_F(BPAtualizarBancoDeDadosTest, NaRevisaoSoRepoeOTempoDeConexao)
{
    for (const auto& [lido, posto] : {std::pair{0, 15}, std::pair{40, 40}}) {
        conexao().setConnectionTimeout(lido);
        conexao().setCommandTimeout(77);
        bp.Atualizar(true);
        EXPECT_EQ(conexao().ConnectionTimeout(), posto);
        EXPECT_EQ(conexao().CommandTimeout(), 77);
        EXPECT_TRUE(fechada());
    }
    EXPECT_EQ(versoes(), QStringList{QStringLiteral("501")});
}

// A newer database is reported when asked, with both time-outs left alone;
// not asked, nothing is shown. Nothing is written either way.
TEST_F(BPAtualizarBancoDeDadosTest, BancoMaisNovoSoAvisa)
{
    gravarVersao(QStringLiteral("502"));
    conexao().setConnectionTimeout(0);
    conexao().setCommandTimeout(77);
    caixas.esperar({QStringLiteral("Existe uma nova versão do Vexo disponível, a utilização dessa versão poderá "
                                   "provocar erros imprevisíveis, solicite atualização o mais breve possível."),
                    QStringLiteral("Atualizar versão"), vbOKOnly, vbExclamation},
                   vbOK);
    bp.Atualizar(true);
    EXPECT_EQ(conexao().ConnectionTimeout(), 0);
    EXPECT_EQ(conexao().CommandTimeout(), 77);
    EXPECT_TRUE(fechada());

    bp.Atualizar(false);
    EXPECT_EQ(conexao().ConnectionTimeout(), 15);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_EQ(versoes(), QStringList{QStringLiteral("502")});
}

// A database in use made without an index of the catalogue gets it at the
// run; one newer than the programs is left as it is.
TEST_F(BPAtualizarBancoDeDadosTest, IndiceAusenteDoCatalogoECriado)
{
    for (const auto& [versao, criado] : {std::pair{"501", true}, std::pair{"502", false}}) {
        SCOPED_TRACE(versao);
        gravarVersao(QLatin1String(versao));
        executar(QStringLiteral("DROP INDEX Cardex_Dia"));
        bp.Atualizar(false);
        EXPECT_TRUE(fechada());
        sistema.AbrirConexao(Teste);
        EXPECT_EQ(teste::temIndice(conexao(), QStringLiteral("Cardex_Dia")), criado);
        sistema.FecharConexao(Teste);
        if (!criado)
            continue;
        bp.Atualizar(false);
        EXPECT_TRUE(fechada()) << "a second run finds it there";
    }
}

TEST_F(BPAtualizarBancoDeDadosTest, SemLinhaDeVersaoLanca)
{
    executar(QStringLiteral("DELETE FROM Parametro"));
    const Erro e = teste::erroDe([&] { bp.Atualizar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Não existe registro de controle de versão na tabela de Parametro, "
                                            "solicite intervenção técnica."));
    EXPECT_EQ(e.fonte().toStdString(),
              " -> BPAtualizarBancoDeDados.Atualizar,  -> BPAtualizarBancoDeDados.Atualizar");
    EXPECT_TRUE(fechada());
    EXPECT_TRUE(versoes().isEmpty());
}

// Versions without a step only write the next number, into every row; the
// first row decides where the run starts.
TEST_F(BPAtualizarBancoDeDadosTest, VersoesSemPassoSobemUmaAUma)
{
    gravarVersao(QStringLiteral("500"));
    executar(QStringLiteral("INSERT INTO Parametro (No_VersaoBD) VALUES (3)"));
    conexao().setConnectionTimeout(20);
    conexao().setCommandTimeout(77);
    bp.Atualizar(false);
    EXPECT_EQ(versoes(), (QStringList{QStringLiteral("501"), QStringLiteral("501")}));
    EXPECT_EQ(conexao().ConnectionTimeout(), 20);
    EXPECT_EQ(conexao().CommandTimeout(), 20) << "both take the saved connection time-out";
    EXPECT_TRUE(fechada());
}

// Each stored version is committed by itself: from 477 the run raises the
// versions without a step one by one and stops at 499, whose step this
// program lacks; that iteration is rolled back and the time-outs stay at
// the iteration's.
TEST_F(BPAtualizarBancoDeDadosTest, VersaoComPassoAusenteParaESeguraOQueSubiu)
{
    gravarVersao(QStringLiteral("477"));
    const Erro e = teste::erroDe([&] { bp.Atualizar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.fonte().toStdString(),
              " -> BPAtualizarBancoDeDados.AtualizarVersao500,  -> BPAtualizarBancoDeDados.Atualizar");
    EXPECT_EQ(versoes(), QStringList{QStringLiteral("499")});
    EXPECT_EQ(conexao().ConnectionTimeout(), 600);
    EXPECT_EQ(conexao().CommandTimeout(), 600);
    EXPECT_TRUE(fechada());
}

}  // namespace
