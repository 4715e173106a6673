#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"

#include <QDir>
#include <QFile>

#include <string>

namespace {

// An administrator's own objects on a table the catalogue's adjustment
// rebuilds: a filled column with a check, an index, a trigger that fills
// the column on a new row and a view over it; on PostgreSQL also a grant,
// a comment and a storage option. `chave` names the row's own code column.
struct TabelaDoAdministrador {
    const char* tabela;
    const char* chave;
    const char* indice;
    const char* colunaDoIndice;
    // A new row, without the administrator's column.
    const char* novaLinha;
};

const TabelaDoAdministrador Tabelas[] = {
    {"Cardex", "Cd_LancamentoCardex", "Cardex_DocDoAdministrador", "Nm_Doc",
     "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
     "Vl_Unitario) VALUES (1, 90, 13, '2031-12-25 00:00:00', 10, 1, 9)"},
    {"Produto", "Cd_Produto", "Produto_ConferenciaDoAdministrador", "Ds_Conferencia",
     "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 90, 'ARLA')"},
};

class AtualizacaoComObjetosDoAdministrador : public PassoDeAtualizacao, public ::testing::WithParamInterface<int32_t> {
protected:
    bool naVersaoDoCaso()
    {
        return GetParam() == teste::BancoDaConstrucaoAnterior::Versao ? naConstrucaoAnterior() : naVersao(GetParam());
    }

    // Three products and three ledger rows of theirs, on days and amounts
    // that tell them apart.
    void linhasDoPosto()
    {
        semVerificar({QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES "
                                     "(1, 13, 'GASOLINA'), (1, 14, 'ETANOL'), (1, 15, 'DIESEL')"),
                      QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                     "No_Tipo, Qt_Unidade, Vl_Unitario, Nm_Doc) VALUES "
                                     "(1, 71, 13, '2030-01-13 00:00:00', 10, 5, 5.79, 'NF 18'), "
                                     "(1, 72, 14, '2031-12-31 00:00:00', 10, 7, 4.5, 'NF 31'), "
                                     "(1, 73, 15, '2029-05-18 00:00:00', 20, 11, 6.01, 'CF 5')")});
    }

    void gatilho(const TabelaDoAdministrador& t)
    {
        const QString tabela = QLatin1String(t.tabela);
        if (!postgres()) {
            executar(QStringLiteral("CREATE TRIGGER %1_Conferencia AFTER INSERT ON %1 FOR EACH ROW WHEN "
                                    "NEW.Ds_Conferencia IS NULL BEGIN UPDATE %1 SET Ds_Conferencia = 'gatilho' "
                                    "WHERE rowid = NEW.rowid; END")
                         .arg(tabela));
            return;
        }
        executar(QStringLiteral("CREATE OR REPLACE FUNCTION conferencia_do_administrador() RETURNS trigger LANGUAGE "
                                "plpgsql AS 'BEGIN NEW.Ds_Conferencia := COALESCE(NEW.Ds_Conferencia, ''gatilho''); "
                                "RETURN NEW; END'"));
        executar(QStringLiteral("CREATE TRIGGER %1_Conferencia BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                "conferencia_do_administrador()")
                     .arg(tabela));
    }

    // The ledger and the products as an earlier build stored them (the
    // entry's kind as text, the product's name nullable), which the
    // project's steps rebuild into the declared form.
    void formaAnterior()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        AlteradorDeEsquema alterador(conexao());
        alterador.alterarTipo(QStringLiteral("Cardex"), QStringLiteral("No_Tipo"), tipos::VarChar(3));
        alterador.alterarNulidade(QStringLiteral("Produto"), QStringLiteral("Nm_Produto"), tipos::Anulavel);
        sistema->FecharConexao(QStringLiteral("Teste"));
    }

    void comoOAdministradorDeixou()
    {
        formaAnterior();
        linhasDoPosto();
        for (const TabelaDoAdministrador& t : Tabelas) {
            const QString tabela = QLatin1String(t.tabela);
            const QString chave = QLatin1String(t.chave);
            executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN Ds_Conferencia VARCHAR(20) CHECK (Ds_Conferencia <> '')")
                         .arg(tabela));
            executar(QStringLiteral("UPDATE %1 SET Ds_Conferencia = 'conf-' || CAST(%2 AS VARCHAR(10))").arg(tabela, chave));
            executar(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(QLatin1String(t.indice), tabela, QLatin1String(t.colunaDoIndice)));
            gatilho(t);
            executar(QStringLiteral("CREATE VIEW %1_Conferida AS SELECT %2, Ds_Conferencia FROM %1").arg(tabela, chave));
            if (!postgres())
                continue;
            executar(QStringLiteral("GRANT SELECT ON %1 TO PUBLIC").arg(tabela));
            executar(QStringLiteral("COMMENT ON COLUMN %1.Ds_Conferencia IS 'conferência do administrador'").arg(tabela));
            executar(QStringLiteral("ALTER TABLE %1 SET (autovacuum_vacuum_scale_factor = 0.05)").arg(tabela));
        }
    }

    // What the administrator sees of their objects: the column's values, the
    // view's rows and, on PostgreSQL, the grant, the comment and the option.
    QStringList vistoPeloAdministrador()
    {
        QStringList visto;
        for (const TabelaDoAdministrador& t : Tabelas) {
            const QString tabela = QLatin1String(t.tabela);
            const QString chave = QLatin1String(t.chave);
            visto << linhas(QStringLiteral("SELECT '%1', %2, Ds_Conferencia FROM %1 ORDER BY %2").arg(tabela, chave));
            visto << linhas(QStringLiteral("SELECT 'visão', %2, Ds_Conferencia FROM %1_Conferida ORDER BY %2").arg(tabela, chave));
            if (!postgres())
                continue;
            visto << linhas(QStringLiteral("SELECT CASE WHEN has_table_privilege('public', '%1', 'SELECT') THEN "
                                           "'público lê' ELSE 'público não lê' END")
                                .arg(tabela.toLower()));
            visto << linhas(QStringLiteral("SELECT col_description('%1'::regclass, a.attnum) FROM pg_attribute a "
                                           "WHERE a.attrelid = '%1'::regclass AND a.attname = 'ds_conferencia'")
                                .arg(tabela.toLower()));
            visto << linhas(QStringLiteral("SELECT o FROM pg_class c, unnest(c.reloptions) o WHERE c.oid = "
                                           "'%1'::regclass AND o LIKE 'autovacuum%'")
                                .arg(tabela.toLower()));
        }
        return visto;
    }

    // The declared schema, and beside it each table's column and index of
    // the administrator's (a check, trigger and view are not compared).
    QStringList esperadoDoCatalogo()
    {
        QStringList esperado = GetParam() == teste::BancoDaConstrucaoAnterior::Versao ? diferencasDaConstrucaoAnterior()
                                                                                     : QStringList();
        for (const TabelaDoAdministrador& t : Tabelas) {
            const QString tabela = QString::fromLatin1(t.tabela).toLower();
            esperado << QStringLiteral("Coluna %1.ds_conferencia: só em a").arg(tabela)
                     << QStringLiteral("Índice %1.%2: só em a").arg(tabela, QString::fromLatin1(t.indice).toLower());
        }
        esperado.sort();
        return esperado;
    }
    QStringList diferencasOrdenadas()
    {
        QStringList d = diferencasDoCatalogo();
        d.sort();
        return d;
    }

    // The triggers fill a new row's column and the checks refuse an empty one.
    void gatilhosEVerificacoes()
    {
        for (const TabelaDoAdministrador& t : Tabelas) {
            SCOPED_TRACE(t.tabela);
            const QString tabela = QLatin1String(t.tabela);
            executar(QLatin1String(t.novaLinha));
            EXPECT_EQ(linhas(QStringLiteral("SELECT Ds_Conferencia FROM %1 WHERE %2 = 90").arg(tabela, QLatin1String(t.chave))),
                      QStringList{QStringLiteral("gatilho")});
            EXPECT_NE(teste::numeroDoErro([&] {
                          executar(QStringLiteral("UPDATE %1 SET Ds_Conferencia = '' WHERE %2 = 90")
                                       .arg(tabela, QLatin1String(t.chave)));
                      }),
                      0);
        }
    }

    teste::CaixaQueAnota caixas;
};

// A station at 507 and one an earlier build left at 501, their ledger and
// products in a form the project's steps rebuild, each with an
// administrator's objects on both tables, upgraded to the revision: every
// declared change made (the ledger's entry kind a number, the product's
// name NOT NULL), and every object of theirs standing with the values it
// held.
TEST_P(AtualizacaoComObjetosDoAdministrador, FicaOQueOAdministradorCriou)
{
    if (!naVersaoDoCaso())
        GTEST_SKIP() << "banco de teste indisponivel";
    comoOAdministradorDeixou();
    const QStringList antes = vistoPeloAdministrador();
    ASSERT_EQ(antes.count(QStringLiteral("Cardex|72|conf-72")), 1) << antes.join(QLatin1Char('\n')).toStdString();

    atualizarAte(BPAtualizarBancoDeDados::Revisao);

    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(diferencasOrdenadas(), esperadoDoCatalogo());
    EXPECT_EQ(vistoPeloAdministrador(), antes);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Nm_Doc, No_Tipo + 1, Qt_Unidade FROM Cardex ORDER BY 1")),
              (QStringList{QStringLiteral("71|NF 18|11|5"), QStringLiteral("72|NF 31|11|7"),
                           QStringLiteral("73|CF 5|21|11")}));
    gatilhosEVerificacoes();
}

// A view over the administrator's view of the ledger: on SQLite the rebuild
// could not make the first again, so the upgrade stops before changing
// anything and says why in words; once the administrator drops the view in
// the way, the next start upgrades, their first view standing. PostgreSQL
// changes the ledger in place, under both views, which stand as they were.
TEST_P(AtualizacaoComObjetosDoAdministrador, VisaoSobreVisaoParaAntesDeMudarETentaDeNovo)
{
    if (!naVersaoDoCaso())
        GTEST_SKIP() << "banco de teste indisponivel";
    comoOAdministradorDeixou();
    executar(QStringLiteral("CREATE VIEW Cardex_Resumo AS SELECT COUNT(*) AS Qt_Conferidas FROM Cardex_Conferida"));
    if (postgres()) {
        const QStringList visto = vistoPeloAdministrador();
        atualizarAte(BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(diferencasOrdenadas(), esperadoDoCatalogo());
        EXPECT_EQ(vistoPeloAdministrador(), visto);
        EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_Conferidas FROM Cardex_Resumo")), QStringList{QStringLiteral("3")});
        return;
    }
    sistema->AbrirConexao(QStringLiteral("Teste"));
    const EsquemaNoBanco esquema = EsquemaNoBanco::ler(conexao());
    const QStringList tabelas{QStringLiteral("Cardex"), QStringLiteral("Produto")};
    const QStringList retrato = EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas);
    sistema->FecharConexao(QStringLiteral("Teste"));
    const QStringList visto = vistoPeloAdministrador();

    const Erro e = teste::erroDe([&] { atualizarAte(BPAtualizarBancoDeDados::Revisao); });

    EXPECT_EQ(e.descricao().toStdString(),
              "A atualização não pode reconstruir a tabela Cardex: a visão Cardex_Conferida, que lê essa tabela, é lida "
              "por outras visões (Cardex_Resumo). Nada foi alterado. Remova a visão Cardex_Resumo (ela pode ser criada "
              "de novo depois da atualização) e abra o programa outra vez.");
    EXPECT_EQ(versao(), GetParam());
    sistema->AbrirConexao(QStringLiteral("Teste"));
    semDiferencas(EsquemaNoBanco::diferencas(EsquemaNoBanco::ler(conexao()), esquema));
    EXPECT_EQ(EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas), retrato);
    sistema->FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(vistoPeloAdministrador(), visto);

    executar(QStringLiteral("DROP VIEW Cardex_Resumo"));
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(diferencasOrdenadas(), esperadoDoCatalogo());
    EXPECT_EQ(vistoPeloAdministrador(), visto);
}

class AtualizacaoComIndiceInvalido : public PassoDeAtualizacao {
protected:
    QString validade()
    {
        return linhas(QStringLiteral("SELECT CASE WHEN x.indisvalid THEN 'válido' ELSE 'inválido' END || ' ' || "
                                     "CASE WHEN x.indisunique THEN 'único' ELSE 'não único' END FROM pg_index x "
                                     "JOIN pg_class i ON i.oid = x.indexrelid WHERE i.relname = 'cardex_04'"))
            .join(QLatin1Char(','));
    }
    QString registrado()
    {
        QFile log(QDir(pasta.logErros()).filePath(QStringLiteral("2024-03-05Olvesk.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
};

// A declared index whose concurrent build an administrator began and the
// server interrupted (a unique build meeting two equal rows), left INVALID
// under its declared name: the next start builds it again as declared and
// says so in the error log, once; the start after builds nothing.
TEST_F(AtualizacaoComIndiceInvalido, CriacaoInterrompidaRefeitaNaPartida)
{
    if (!naVersao(BPAtualizarBancoDeDados::Revisao))
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite holds no index INVALID";
    semVerificar({QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                 "No_Tipo, Qt_Unidade, Vl_Unitario) VALUES (1, 1, 13, '2030-01-13 00:00:00', 10, 5, 5.79), "
                                 "(1, 2, 13, '2031-12-31 00:00:00', 10, 7, 4.5)")});
    executar(QStringLiteral("DROP INDEX Cardex_04"));
    EXPECT_NE(teste::numeroDoErro([&] {
                  executar(QStringLiteral("CREATE UNIQUE INDEX CONCURRENTLY Cardex_04 ON Cardex (Cd_PessoaUsuaria, "
                                          "No_Tipo, Cd_Produto)"));
              }),
              0);
    ASSERT_EQ(validade().toStdString(), "inválido único");

    atualizarAte(BPAtualizarBancoDeDados::Revisao);

    EXPECT_EQ(validade().toStdString(), "válido não único");
    semDiferencas(diferencasDoCatalogo());
    const QString palavras = QStringLiteral("O índice Cardex_04 da tabela Cardex estava inválido no servidor (uma criação "
                                            "interrompida) e foi criado de novo.");
    EXPECT_EQ(registrado().count(palavras), 1) << registrado().toStdString();
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(registrado().count(palavras), 1);
}

INSTANTIATE_TEST_SUITE_P(Estacoes, AtualizacaoComObjetosDoAdministrador,
                         ::testing::Values(507, teste::BancoDaConstrucaoAnterior::Versao),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "De" + std::to_string(info.param);
                         });

}  // namespace
