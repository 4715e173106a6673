#include "AcessoAEstacao.h"
#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <atomic>
#include <string>

namespace {

// The guide's set-up of a station on a server: its tables owned by a plain
// role that owns the database, each computer's login a member of it, and a
// reports role the administrator granted tables to, two of them with an
// option and a comment (the ledger, which the project's steps rebuild from
// another form, and the purchase items, which a step of the chain
// rebuilds). One login upgrades the station; the other then works on it as
// before.
// The station's stored version and who upgrades it: a member login of the
// owner, or the server's superuser.
struct Caso {
    int32_t versao;
    bool peloSuperusuario;
};

class AtualizacaoPorUmMembroDoDono : public PassoDeAtualizacao, public ::testing::WithParamInterface<Caso> {
protected:
    void TearDown() override
    {
        if (!m_papeis.isEmpty()) {
            try {
                bancoDoTeste().soltarSessoes();
                const QString papeis = m_papeis.join(QLatin1String(", "));
                bancoDoTeste().executarDeFora(
                    QStringLiteral("ALTER DATABASE %1 OWNER TO CURRENT_USER").arg(bancoDoTeste().nomeBanco()));
                bancoDoTeste().executarDeFora(QStringLiteral("REASSIGN OWNED BY %1 TO CURRENT_USER").arg(papeis));
                bancoDoTeste().executarDeFora(QStringLiteral("DROP OWNED BY %1").arg(papeis));
                QStringList remocoes;
                for (const QString& papel : m_papeis) remocoes << QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel);
                bancoDoTeste().administrar(remocoes);
            } catch (...) {
            }
        }
        PassoDeAtualizacao::TearDown();
    }

    bool naVersaoDoCaso()
    {
        const int32_t v = GetParam().versao;
        return v == teste::BancoDaConstrucaoAnterior::Versao ? naConstrucaoAnterior() : naVersao(v);
    }

    // `donoDoBanco`: the owner role owns the database, and so on a server
    // from 15 on may create in its public schema.
    void prepararOsPapeis(bool donoDoBanco = true)
    {
        static std::atomic<int> feitos{0};
        const QString sufixo = QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(++feitos);
        m_dono = QStringLiteral("dono_") + sufixo;
        m_caixa1 = QStringLiteral("caixa1_") + sufixo;
        m_caixa2 = QStringLiteral("caixa2_") + sufixo;
        m_relatorios = QStringLiteral("relatorios_") + sufixo;
        m_papeis = {m_caixa1, m_caixa2, m_relatorios, m_dono};
        bancoDoTeste().administrar({QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(m_dono),
                                    QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(m_relatorios),
                                    QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(m_caixa1, m_dono),
                                    QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(m_caixa2, m_dono)});
        if (donoDoBanco)
            bancoDoTeste().administrar(
                {QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(bancoDoTeste().nomeBanco(), m_dono)});
        executar(QStringLiteral("DO $$ DECLARE r record; BEGIN FOR r IN SELECT c.oid::regclass AS nome FROM pg_class c "
                                "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public' AND c.relkind "
                                "IN ('r', 'p', 'v') LOOP EXECUTE 'ALTER TABLE ' || r.nome || ' OWNER TO %1'; END LOOP; "
                                "END $$")
                     .arg(m_dono));
        executar(QStringLiteral("GRANT SELECT ON Cardex, Produto, Pessoa, ItemNotaEntrada TO %1").arg(m_relatorios));
        for (const char* tabela : {"Cardex", "ItemNotaEntrada"}) {
            executar(QStringLiteral("ALTER TABLE %1 SET (autovacuum_vacuum_scale_factor = 0.05)").arg(QLatin1String(tabela)));
            executar(QStringLiteral("COMMENT ON TABLE %1 IS 'tabela do posto'").arg(QLatin1String(tabela)));
        }
    }

    // A form the project's steps rebuild (the ledger's entry kind as text),
    // so that the one login's upgrade makes the table again.
    void cardexDeOutraForma()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        AlteradorDeEsquema(conexao()).alterarTipo(QStringLiteral("Cardex"), QStringLiteral("No_Tipo"), tipos::VarChar(3));
        sistema->FecharConexao(QStringLiteral("Teste"));
    }

    // Each table of the station with whether the owner owns it, its grants,
    // options (the fill factor a step declares aside) and comment, as "\dt+"
    // and "\dp" show them.
    QStringList tabelasComDono()
    {
        return linhas(QStringLiteral("SELECT c.relname, pg_get_userbyid(c.relowner) = '%1', "
                                     "COALESCE(pg_catalog.array_to_string(c.relacl, ' '), ''), "
                                     "COALESCE((SELECT string_agg(o, ' ') FROM unnest(c.reloptions) o WHERE o NOT LIKE "
                                     "'fillfactor=%'), ''), "
                                     "COALESCE(obj_description(c.oid, 'pg_class'), '') FROM pg_class c JOIN pg_namespace n "
                                     "ON n.oid = c.relnamespace WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p') "
                                     "ORDER BY c.relname")
                          .arg(m_dono));
    }
    // The same with the owner's name put for the role, as the grants' texts
    // name it.
    QStringList semNomes(QStringList linhas) const
    {
        for (QString& l : linhas) l.replace(m_dono, QStringLiteral("<dono>"));
        return linhas;
    }

    void comoLogin(const QString& login)
    {
        sistema->ObVO().Nm_UsuarioBD = login;
        sistema->ObVO().Ds_SenhaDB = QString();
    }

    QString m_dono, m_caixa1, m_caixa2, m_relatorios;
    QStringList m_papeis;
    teste::CaixaQueAnota caixas;
};

// A station at 307, at 507 with its ledger in another form, and one an
// earlier build left at 501 (whose missing tables step 502 makes),
// upgraded to the revision by the first login, or by the server's
// superuser: every table of the station belongs to the owner, with the
// grants, options and comments it held; the second login's start finds
// nothing missing and writes to the rebuilt and the new tables.
TEST_P(AtualizacaoPorUmMembroDoDono, TabelasFicamDoDonoEOOutroLoginTrabalha)
{
    if (!naVersaoDoCaso())
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite has no owners";
    if (GetParam().versao == 507) cardexDeOutraForma();
    prepararOsPapeis();
    const QStringList antes = semNomes(tabelasComDono());
    const QString cardex = antes.filter(QRegularExpression(QStringLiteral("^cardex[|]"))).value(0);
    ASSERT_TRUE(cardex.contains(QStringLiteral(" %1=r/<dono>|autovacuum_vacuum_scale_factor=0.05|tabela do posto")
                                    .arg(m_relatorios)))
        << cardex.toStdString();

    if (!GetParam().peloSuperusuario) comoLogin(m_caixa1);
    atualizarAte(BPAtualizarBancoDeDados::Revisao);

    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    const QStringList depois = semNomes(tabelasComDono());
    for (const QString& tabela : depois)
        EXPECT_EQ(tabela.section(QLatin1Char('|'), 1, 1).toStdString(), "True") << "dono de " << tabela.toStdString();
    for (const QString& tabela : antes) {
        const QString nome = tabela.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|');
        const QStringList agora = depois.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(nome)));
        if (!agora.isEmpty()) {
            EXPECT_EQ(agora.first(), tabela);
        }
    }

    comoLogin(m_caixa2);
    sistema->AbrirConexao(QStringLiteral("Teste"));
    const AcessoAEstacao acesso = AcessoAEstacao::ler(conexao());
    sistema->FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(acesso.falta().toStdString(), "");
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 13, 'GASOLINA')"));
    executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, "
                            "Qt_Unidade, Vl_Unitario, Nm_Doc) VALUES (1, 71, 13, '2031-12-31 23:59:00', 10, 5, 5.79, "
                            "'NF 18')"));
    executar(QStringLiteral("INSERT INTO TipoDivergenciaCaixa (Cd_TipoDivergenciaCaixa, Ds_DivergenciaCaixa) VALUES "
                            "(913, 'SOBRA')"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Doc FROM Cardex WHERE Cd_LancamentoCardex = 71")),
              QStringList{QStringLiteral("NF 18")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ds_DivergenciaCaixa FROM TipoDivergenciaCaixa WHERE "
                                    "Cd_TipoDivergenciaCaixa = 913")),
              QStringList{QStringLiteral("SOBRA")});
}

// The database another role's and its public schema closed to the owner
// (as 15 and later make it; on 13 the right taken from PUBLIC): an earlier
// build's station, whose missing tables the upgrade makes, is refused
// before its first step in words naming the GRANT, nothing changed; once
// the administrator has run it, the same login upgrades the station.
TEST_P(AtualizacaoPorUmMembroDoDono, EsquemaSemDireitoDeCriarDitoAntesDoPrimeiroPasso)
{
    if (GetParam().versao != teste::BancoDaConstrucaoAnterior::Versao || GetParam().peloSuperusuario)
        GTEST_SKIP() << "the station whose missing tables the upgrade makes, by a member login";
    if (!naVersaoDoCaso())
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite has no schema rights";
    prepararOsPapeis(false);
    executar(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
    const QStringList antes = semNomes(tabelasComDono());
    comoLogin(m_caixa1);
    const Erro e = teste::erroDe([&] { atualizarAte(BPAtualizarBancoDeDados::Revisao); });
    EXPECT_EQ(semNomes({e.descricao()}).value(0).toStdString(),
              "A atualização cria tabelas que a estação ainda não tem no esquema public, e <dono> não pode criar "
              "tabelas nele (CREATE). Nada foi alterado. O administrador do servidor dá esse direito com GRANT CREATE "
              "ON SCHEMA public TO <dono> e abra o programa outra vez.");
    EXPECT_EQ(versao(), teste::BancoDaConstrucaoAnterior::Versao);
    EXPECT_EQ(semNomes(tabelasComDono()), antes);

    bancoDoTeste().executarDeFora(QStringLiteral("GRANT CREATE ON SCHEMA public TO %1").arg(m_dono));
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
}

INSTANTIATE_TEST_SUITE_P(Estacoes, AtualizacaoPorUmMembroDoDono,
                         ::testing::Values(Caso{307, false}, Caso{507, false},
                                           Caso{teste::BancoDaConstrucaoAnterior::Versao, false}, Caso{507, true},
                                           Caso{teste::BancoDaConstrucaoAnterior::Versao, true}),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return "De" + std::to_string(info.param.versao) +
                                    (info.param.peloSuperusuario ? "PeloSuperusuario" : "");
                         });

}  // namespace
