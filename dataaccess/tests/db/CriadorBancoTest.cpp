/*
 * Creates databases from a catalogue of tables and checks what ends up in them: the version, the
 * reference rows, the constraints, the indexes and the storage options. Most tests call criar on
 * the fixture's open connection and read the result back with plain SQL. Some use the creator's
 * default catalogue, while others declare extra tables, close the catalogue with concluir and hand
 * it to the creator. The last tests cover failure and transactions: a creation that fails must
 * leave nothing of its own, and one inside a caller's transaction must share its fate.
 */
#include "../CatalogoDeTeste.h"
#include "ArmazenamentoNoServidor.h"
#include "BancoDeTeste.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "IndiceNoBanco.h"
#include "Recordset.h"
#include "Tabelas.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture object for each test, so banco and conexao are not carried over
// from one test to the next.
struct CriadorBancoTest : ::testing::Test {
    void SetUp() override
    {
        // The skip returns from here, so the connection is never opened and the test body does not
        // run.
        if (!banco.disponivel()) GTEST_SKIP() << "database engine not reachable";
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
    }

    // Reads one value from a query that must give exactly one row; the SQL is printed when the
    // count is different.
    Variant ler(const QString& sql, const QString& campo)
    {
        db::Recordset rs;
        rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
        EXPECT_EQ(rs.RecordCount(), 1) << sql.toStdString();
        return rs.valor(campo);
    }

    // The teste:: prefix is needed because this member hides the function of the same name.
    bool temIndice(const QString& nome) { return teste::temIndice(conexao, nome); }

    // Going through ler, this also checks that Parametro holds a single row.
    int32_t versao()
    {
        return ler(QStringLiteral("SELECT No_VersaoBD FROM Parametro"), QStringLiteral("No_VersaoBD")).paraLong();
    }

    // Declared before the connection on purpose of order: members are destroyed in reverse, so
    // conexao goes away while banco still exists.
    teste::BancoDeTeste banco;
    db::Connection conexao;
};

// The system's groups plus the test tables, whose DDL uses every type.
struct CatalogoCompleto : Catalogo {
    // concluir must come after the last declaration, once the system's groups and the test tables
    // are all in.
    CatalogoCompleto()
    {
        for (auto declarar : gruposDeTabelas) declarar(*this);
        declararTabelasDeTeste(*this);
        concluir();
    }
};

TEST_F(CriadorBancoTest, BancoNovoRecebeAVersaoAtual)
{
    CriadorBanco criador;
    EXPECT_TRUE(criador.bancoNovo(conexao));
    criador.criar(conexao);
    // With no transaction open beforehand, criar must not leave one running.
    EXPECT_FALSE(conexao.emTransacao());
    EXPECT_FALSE(criador.bancoNovo(conexao));
    EXPECT_EQ(versao(), Catalogo::VersaoAtual);
}

// A new database holds the reference rows an upgraded one gets from its
// steps: the CFOP codes, the divergence types with the later text of type 4,
// the printer identifications and company 1's default invoice layout.
TEST_F(CriadorBancoTest, BancoNovoTemAsLinhasDosPassos)
{
    CriadorBanco().criar(conexao);
    // Turns each row into its values joined by '|', such as "80|133". The values are read as whole
    // numbers, so it only suits numeric columns.
    const auto coluna = [&](const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
        QStringList valores;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i) campos << QString::number(rs.Fields(i).Value().paraLong());
            valores << campos.join(QLatin1Char('|'));
        }
        return valores;
    };
    EXPECT_EQ(coluna(QStringLiteral("SELECT Cd_Cfop FROM CFOP ORDER BY Cd_Cfop")),
              (QStringList{"1551", "1556", "1949", "2551", "2556", "2949", "5912", "5913"}));
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_DivergenciaCaixa FROM TipoDivergenciaCaixa WHERE Cd_TipoDivergenciaCaixa = 4"),
                  QStringLiteral("Ds_DivergenciaCaixa"))
                  .paraString(),
              QStringLiteral("CONTAS RECEBIDAS SEM BAIXA"));
    // Comparing with a list of one element checks the number of rows along with the value.
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM IdentificacaoECF WHERE Cd_MarcaECF = 3 "
                                    "AND Ds_MarcaECF = 'BEMATECH'")),
              QStringList{"55"});
    // There is no WHERE, so a layout row for another company would make this fail too.
    EXPECT_EQ(coluna(QStringLiteral("SELECT Cd_PessoaUsuaria, Qt_LarguraPapel, Qt_ComprimentoPapel, "
                                    "Qt_DistanciaDoTopoUltimoItem, Qt_DistanciaDoTopoPrimeiroItem, "
                                    "Qt_DistanciaDoTopoLinhaObservacao, No_LocalNFCanhoto FROM LayOutNotaFiscalSaida")),
              QStringList{"1|8000|0|111|52|115|1"});
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM LayOutCamposNotaFiscalSaida WHERE Cd_PessoaUsuaria = 1")),
              QStringList{"40"});
    EXPECT_EQ(coluna(QStringLiteral("SELECT Qt_DistanciaEsquerdaEmMilimetro, Qt_DistanciaTopoEmMilimetro "
                                    "FROM LayOutCamposNotaFiscalSaida WHERE Nm_Campo = 'Vl_IcmsST'")),
              QStringList{"80|133"});
}

// A new station's stock ledger leaves room on each page for the closings'
// updates, as the server reports the table's options; no other table holds
// any, and SQLite's tables are created as they always were.
TEST_F(CriadorBancoTest, BancoNovoGuardaOCardexComFolgaNasPaginas)
{
    CriadorBanco().criar(conexao);
    // SQLite keeps the text of each CREATE in sqlite_master, so a search there shows that the
    // option was never written.
    if (conexao.motor() == db::Motor::SQLite) {
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE sql LIKE '%fillfactor%'"),
                      QStringLiteral("n"))
                      .paraLong(),
                  0);
        return;
    }
    // A fillfactor of 80 leaves a fifth of each page free when rows are inserted. Comparing the
    // whole list is what proves that no other table carries an option.
    EXPECT_EQ(teste::tabelasComOpcoes(conexao), QStringList{"cardex|fillfactor=80"});
}

TEST_F(CriadorBancoTest, CriarSeNovoAbreOBancoExistenteSemMexerNele)
{
    CriadorBanco criador;
    EXPECT_TRUE(criador.criarSeNovo(conexao));
    // 400 serves as a mark: if the second call created or updated anything in the version row, the
    // number would not survive. The return value tells the caller whether a database was created.
    conexao.Execute(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 400"));
    EXPECT_FALSE(criador.criarSeNovo(conexao));
    EXPECT_EQ(versao(), 400);
}

TEST_F(CriadorBancoTest, DdlDeTodosOsTiposEAceitoEAsRestricoesValem)
{
    CatalogoCompleto catalogo;
    CriadorBanco(catalogo).criar(conexao);
    EXPECT_EQ(versao(), Catalogo::VersaoAtual);

    // The group goes in first because the sample row names it through a foreign key.
    conexao.Execute(QStringLiteral("INSERT INTO Grupo (Cd_Grupo, Nm_Grupo) VALUES (1, 'Lubrificantes')"));
    // No_Tipo, Ic_Ativo and Sg_UF are left out so that the values read back below, 0, true and SP,
    // can only come from the column defaults.
    conexao.Execute(QStringLiteral(
        "INSERT INTO Amostra (Cd_Amostra, Qt_Itens, Vl_Preco, Tx_Fator, Tx_Icms, Dt_Cadastro, Nm_Amostra, Cd_Grupo) "
        "VALUES (7, -3, 12.3456, 0.125, 0.5, '2009-03-05 14:05:09', 'Oleo 20W50', 1)"));
    const QString amostra = QStringLiteral("SELECT * FROM Amostra WHERE Cd_Amostra = 7");
    EXPECT_EQ(ler(amostra, QStringLiteral("No_Tipo")).paraLong(), 0);
    EXPECT_TRUE(ler(amostra, QStringLiteral("Ic_Ativo")).paraBoolean());
    EXPECT_EQ(ler(amostra, QStringLiteral("Sg_UF")).paraString(), QStringLiteral("SP"));
    EXPECT_EQ(ler(amostra, QStringLiteral("Qt_Itens")).paraLong(), -3);
    EXPECT_EQ(ler(amostra, QStringLiteral("Vl_Preco")).paraCurrency(), Currency::deDouble(12.3456));
    EXPECT_EQ(ler(amostra, QStringLiteral("Nm_Amostra")).paraString(), QStringLiteral("Oleo 20W50"));

    // Each statement breaks a single rule, some of them against group 1 and sample 7 stored above.
    // The null keys matter because SQLite accepts a null in many primary keys unless the column is
    // also NOT NULL.
    const struct {
        const char* caso;
        const char* sql;
    } recusados[] = {
        {"unknown parent", "INSERT INTO Amostra (Cd_Amostra, Nm_Amostra, Cd_Grupo) VALUES (8, 'x', 99)"},
        {"repeated key", "INSERT INTO Amostra (Cd_Amostra, Nm_Amostra) VALUES (7, 'x')"},
        {"null key", "INSERT INTO Amostra (Cd_Amostra, Nm_Amostra) VALUES (NULL, 'x')"},
        {"null in a NOT NULL column", "INSERT INTO Amostra (Cd_Amostra, Nm_Amostra) VALUES (9, NULL)"},
        {"repeated unique index", "INSERT INTO Grupo (Cd_Grupo, Nm_Grupo) VALUES (2, 'Lubrificantes')"},
        {"null key declared nullable", "INSERT INTO Grupo (Cd_Grupo, Nm_Grupo) VALUES (NULL, 'Filtros')"},
    };
    // Whatever the rule broken, the caller must see the same error number.
    for (const auto& r : recusados)
        EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QLatin1String(r.sql)); }), ErroNumero::ViolacaoIntegridade)
            << r.caso;
}

// Declared child first: the parent's rows still go in before the rows that
// name them, texts with their quotes and Nulls as they are.
TEST_F(CriadorBancoTest, LinhasIniciaisDosPaisAntesDasDosFilhos)
{
    using namespace tipos;
    Catalogo catalogo;
    for (auto declarar : gruposDeTabelas) declarar(catalogo);
    // Part 1 names family 7, so inserting in declaration order would be refused by the foreign
    // key. The key also refers to Familia by name before that table is declared, so concluir can
    // only come after both.
    catalogo.tabela("Peca")
        .coluna("Cd_Peca", Long)
        .coluna("Cd_Familia", Long)
        .chave({"Cd_Peca"})
        .estrangeira("FK_Peca_Familia", {"Cd_Familia"}, "Familia")
        .linhasIniciais({"Cd_Peca", "Cd_Familia"}, {{1, 7}});
    // The apostrophe would end the SQL literal early if it were not escaped, and the null must
    // arrive as a real null, not as a text.
    catalogo.tabela("Familia")
        .coluna("Cd_Familia", Long)
        .coluna("Nm_Familia", VarChar(30))
        .chave({"Cd_Familia"})
        .linhasIniciais({"Cd_Familia", "Nm_Familia"}, {{7, "OLHO D'AGUA"}, {8, Variant::null()}});
    catalogo.concluir();
    CriadorBanco(catalogo).criar(conexao);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Familia FROM Familia WHERE Cd_Familia = 7"), QStringLiteral("Nm_Familia"))
                  .paraString(),
              QStringLiteral("OLHO D'AGUA"));
    EXPECT_TRUE(ler(QStringLiteral("SELECT Nm_Familia FROM Familia WHERE Cd_Familia = 8"), QStringLiteral("Nm_Familia"))
                    .ehNull());
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Familia FROM Peca"), QStringLiteral("Cd_Familia")).paraLong(), 7);
}

// The reference rows written again into a database in use: only a row
// whose identifying columns no stored row holds (the key, or the columns
// the table names), and only where the parent it names is stored; the
// stored rows stay as they are.
TEST_F(CriadorBancoTest, LinhasAusentesSoOndeFaltamComSeusPais)
{
    using namespace tipos;
    Catalogo catalogo;
    for (auto declarar : gruposDeTabelas) declarar(catalogo);
    catalogo.tabela("Familia")
        .coluna("Cd_Familia", Long)
        .coluna("Nm_Familia", VarChar(30))
        .chave({"Cd_Familia"})
        .linhasIniciais({"Cd_Familia", "Nm_Familia"}, {{7, "OLHO D'AGUA"}});
    // The key is shop and part, but linhaIdentificadaPor names the part alone. A stored row (2, 1)
    // therefore counts as the reference row (1, 1, 7), and nothing is added beside it.
    catalogo.tabela("Peca")
        .coluna("Cd_Loja", Long)
        .coluna("Cd_Peca", Long)
        .coluna("Cd_Familia", Long)
        .chave({"Cd_Loja", "Cd_Peca"})
        .estrangeira("FK_Peca_Familia", {"Cd_Familia"}, "Familia")
        .linhasIniciais({"Cd_Loja", "Cd_Peca", "Cd_Familia"}, {{1, 1, 7}})
        .linhaIdentificadaPor({"Cd_Peca"});
    catalogo.concluir();
    CriadorBanco(catalogo).criar(conexao);
    // Reads rows as text joined by '|', with a null shown as NULL so that it differs from an empty
    // text.
    const auto linhas = [&](const char* sql) {
        QStringList lidas;
        db::Recordset rs;
        rs.Open(QLatin1String(sql), &conexao, db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.FieldCount(); ++i)
                valores << (rs.Fields(i).Value().ehNull() ? QStringLiteral("NULL") : rs.Fields(i).Value().paraString());
            lidas << valores.join(QLatin1Char('|'));
        }
        return lidas;
    };
    // antes changes the stored rows; familias and pecas are what must be there after the missing
    // rows are written. In the second case the stored RIO and the null family stay, because the
    // rows are matched by their identifying columns and not by their other values.
    const struct {
        const char* caso;
        QStringList antes;
        QStringList familias;
        QStringList pecas;
    } casos[] = {
        {"sem linhas", {"DELETE FROM Peca", "DELETE FROM Familia"}, {"7|OLHO D'AGUA"}, {"1|1|7"}},
        {"as guardadas ficam", {"UPDATE Familia SET Nm_Familia = 'RIO'", "UPDATE Peca SET Cd_Familia = NULL"},
         {"7|RIO"}, {"1|1|NULL"}},
        {"o codigo em outra loja", {"DELETE FROM Peca", "INSERT INTO Peca (Cd_Loja, Cd_Peca) VALUES (2, 1)"},
         {"7|OLHO D'AGUA"}, {"2|1|NULL"}},
        {"sem o pai", {"DELETE FROM Peca", "DELETE FROM Familia"}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& sql : c.antes) conexao.Execute(sql);
        // With no family left, only the part's row is written again.
        const bool semPai = c.familias.isEmpty();
        // Families come before parts, so that a part can find the parent just written. In "sem o
        // pai" the family is left out, and the insertion for the part must then write nothing and
        // raise nothing.
        for (const char* tabela : {"Familia", "Peca"}) {
            if (semPai && QLatin1String(tabela) == QLatin1String("Familia"))
                continue;
            for (const QString& sql : catalogo.achar(QLatin1String(tabela))->insercoesDasLinhasAusentes())
                conexao.Execute(sql);
        }
        EXPECT_EQ(linhas("SELECT Cd_Familia, Nm_Familia FROM Familia ORDER BY 1"), c.familias);
        EXPECT_EQ(linhas("SELECT Cd_Loja, Cd_Peca, Cd_Familia FROM Peca ORDER BY 1, 2"), c.pecas);
        // Puts the reference rows back for the next case: parts are deleted before the families
        // they name, and the refill goes the other way round.
        conexao.Execute(QStringLiteral("DELETE FROM Peca"));
        conexao.Execute(QStringLiteral("DELETE FROM Familia"));
        for (const char* tabela : {"Familia", "Peca"})
            for (const QString& sql : catalogo.achar(QLatin1String(tabela))->insercoesIniciais()) conexao.Execute(sql);
    }
}

// A database made before these indexes joined the catalogue gets them, the
// unique one refusing a repeat; a second pass finds nothing to do.
TEST_F(CriadorBancoTest, IndicesAusentesDoBancoEmUsoSaoCriados)
{
    CatalogoCompleto catalogo;
    CriadorBanco criador(catalogo);
    criador.criar(conexao);
    // Dropping the two indexes imitates an older database. The ASSERT matters: if a drop had no
    // effect, finding the index later would prove nothing.
    for (const char* nome : {"Cardex_Dia", "Grupo_01"}) {
        conexao.Execute(QStringLiteral("DROP INDEX ") + QLatin1String(nome));
        ASSERT_FALSE(temIndice(QLatin1String(nome))) << nome;
    }
    // Stored before the indexes are rebuilt, so the unique one is built over existing data and
    // must then refuse the second Filtros.
    conexao.Execute(QStringLiteral("INSERT INTO Grupo (Cd_Grupo, Nm_Grupo) VALUES (1, 'Filtros')"));
    criador.criarIndicesAusentes(conexao);
    EXPECT_TRUE(temIndice(QStringLiteral("Cardex_Dia")));
    EXPECT_TRUE(temIndice(QStringLiteral("Grupo_01")));
    EXPECT_TRUE(temIndice(QStringLiteral("Cardex_ProdutoData"))) << "one already there is kept";
    EXPECT_EQ(teste::numeroDoErro([&] {
                  conexao.Execute(QStringLiteral("INSERT INTO Grupo (Cd_Grupo, Nm_Grupo) VALUES (2, 'Filtros')"));
              }),
              ErroNumero::ViolacaoIntegridade);
    // Must pass without an error, although creating an index under a name already taken would
    // normally fail.
    criador.criarIndicesAusentes(conexao);
    EXPECT_TRUE(temIndice(QStringLiteral("Cardex_Dia")));
}

TEST_F(CriadorBancoTest, FalhaNaCriacaoNaoDeixaNada)
{
    // This table takes a name that the catalogue also declares, which makes the creation fail.
    conexao.Execute(QStringLiteral("CREATE TABLE Amostra (Cd_Amostra INT)"));
    CatalogoCompleto catalogo;
    CriadorBanco criador(catalogo);
    const Erro e = teste::erroDe([&] { criador.criar(conexao); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> CriadorBanco.criar, "))) << e.fonte().toStdString();
    EXPECT_FALSE(conexao.emTransacao());
    // The leftover Amostra is still there, so bancoNovo does not ask for a completely empty
    // database, only for one without the creator's own work.
    EXPECT_TRUE(criador.bancoNovo(conexao));
}

// Inside the caller's transaction the tables are the caller's: still
// running after the creation, they go with its rollback and stay with its
// commit, beside its own rows.
TEST_F(CriadorBancoTest, NaTransacaoDeQuemChamaCaiOuFicaComEla)
{
    CriadorBanco criador;
    // The rollback pass has to come first: it leaves the database new, so criar can run again.
    // After a commit the tables would already exist.
    for (const bool gravar : {false, true}) {
        SCOPED_TRACE(gravar);
        conexao.BeginTrans();
        criador.criar(conexao);
        // If criar had ended the caller's transaction, the commit or rollback below would no
        // longer decide anything, so the test stops here.
        ASSERT_TRUE(conexao.emTransacao());
        conexao.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa) VALUES (2)"));
        if (gravar)
            conexao.CommitTrans();
        else
            conexao.RollbackTrans();
        EXPECT_EQ(criador.bancoNovo(conexao), !gravar);
    }
    // One person comes from the creation itself and one from the insert of the committed pass; the
    // rolled back pass adds none.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS Qt FROM Pessoa"), QStringLiteral("Qt")).paraLong(), 2);
}

}  // namespace
