#include "CatalogoDeTeste.h"
#include "Connection.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tipos;

struct CatalogoTest : ::testing::Test {
    CatalogoTest()
    {
        declararTabelasDeTeste(catalogo);
        catalogo.concluir();
    }
    Catalogo catalogo;
};

TEST_F(CatalogoTest, DdlDeCadaMotorCriaOPaiAntesDoFilho)
{
    const struct {
        db::Motor motor;
        QStringList esperado;
    } casos[] = {
        {db::Motor::PostgreSQL,
         {"CREATE TABLE Grupo (Cd_Grupo integer NOT NULL, Nm_Grupo varchar(30) NOT NULL, PRIMARY KEY (Cd_Grupo))",
          "CREATE UNIQUE INDEX Grupo_01 ON Grupo (Nm_Grupo)",
          "CREATE TABLE Amostra (Cd_Amostra integer NOT NULL, Qt_Itens smallint, No_Tipo smallint NOT NULL DEFAULT 0, "
          "Ic_Ativo smallint NOT NULL DEFAULT 1, Vl_Preco numeric(19,4), Tx_Fator double precision, Tx_Icms real, "
          "Dt_Cadastro timestamp(0), Nm_Amostra varchar(40) NOT NULL, Sg_UF varchar(2) DEFAULT 'SP', "
          "Cd_Grupo integer, PRIMARY KEY (Cd_Amostra), "
          "CONSTRAINT FK_Amostra_Grupo FOREIGN KEY (Cd_Grupo) REFERENCES Grupo (Cd_Grupo))",
          "CREATE INDEX Amostra_01 ON Amostra (Cd_Grupo, Dt_Cadastro)"}},
        {db::Motor::SQLite,
         {"CREATE TABLE Grupo (Cd_Grupo INT NOT NULL, Nm_Grupo TEXT NOT NULL, PRIMARY KEY (Cd_Grupo))",
          "CREATE UNIQUE INDEX Grupo_01 ON Grupo (Nm_Grupo)",
          "CREATE TABLE Amostra (Cd_Amostra INT NOT NULL, Qt_Itens INT, No_Tipo INT NOT NULL DEFAULT 0, "
          "Ic_Ativo INT NOT NULL DEFAULT 1, Vl_Preco NUMERIC, Tx_Fator REAL, Tx_Icms REAL, "
          "Dt_Cadastro TEXT, Nm_Amostra TEXT NOT NULL, Sg_UF TEXT DEFAULT 'SP', "
          "Cd_Grupo INT, PRIMARY KEY (Cd_Amostra), "
          "CONSTRAINT FK_Amostra_Grupo FOREIGN KEY (Cd_Grupo) REFERENCES Grupo (Cd_Grupo))",
          "CREATE INDEX Amostra_01 ON Amostra (Cd_Grupo, Dt_Cadastro)"}},
    };
    for (const auto& caso : casos) {
        const QStringList ddl = catalogo.ddl(caso.motor);
        ASSERT_EQ(ddl.size(), caso.esperado.size());
        for (int i = 0; i < ddl.size(); ++i) EXPECT_EQ(ddl[i], caso.esperado[i]);
    }
}

TEST_F(CatalogoTest, ColunasDaoOQueOCopiadorPrecisa)
{
    const struct {
        const char* nome;
        VarType tipo;
        int tipoAdo;
        int largura;
        bool anulavel;
    } esperado[] = {
        {"Cd_Amostra", VarType::Long, 3, 0, false},    {"Qt_Itens", VarType::Integer, 2, 0, true},
        {"No_Tipo", VarType::Byte, 17, 0, false},      {"Ic_Ativo", VarType::Boolean, 11, 0, false},
        {"Vl_Preco", VarType::Currency, 6, 0, true},   {"Tx_Fator", VarType::Double, 5, 0, true},
        {"Tx_Icms", VarType::Single, 4, 0, true},      {"Dt_Cadastro", VarType::Date, 135, 0, true},
        {"Nm_Amostra", VarType::String, 200, 40, false}, {"Sg_UF", VarType::String, 129, 2, true},
        {"Cd_Grupo", VarType::Long, 3, 0, true},
    };
    const db::ColunasDaTabela* tabela = catalogo.colunas(QStringLiteral("AMOSTRA"));
    ASSERT_NE(tabela, nullptr);
    const QList<db::InfoColuna>& colunas = tabela->lista();
    ASSERT_EQ(colunas.size(), int(std::size(esperado)));
    for (int i = 0; i < colunas.size(); ++i) {
        const db::InfoColuna& c = colunas[i];
        SCOPED_TRACE(esperado[i].nome);
        EXPECT_EQ(c.nome, QLatin1String(esperado[i].nome));
        EXPECT_EQ(c.tipo, esperado[i].tipo);
        EXPECT_EQ(c.tipoAdo, esperado[i].tipoAdo);
        EXPECT_EQ(c.largura, esperado[i].largura);
        EXPECT_EQ(c.anulavel, esperado[i].anulavel);
    }
    // Declared nullable, but a key column.
    EXPECT_FALSE(catalogo.colunas(QStringLiteral("grupo"))->lista().first().anulavel);
    EXPECT_EQ(catalogo.colunas(QStringLiteral("Inexistente")), nullptr);
}

TEST_F(CatalogoTest, ChavePrimariaParaOUpdate)
{
    EXPECT_EQ(catalogo.chavePrimaria(QStringLiteral("amostra")), QStringList{"Cd_Amostra"});
    EXPECT_TRUE(catalogo.chavePrimaria(QStringLiteral("Inexistente")).isEmpty());
}

TEST_F(CatalogoTest, NomeCanonicoDeColunasEApelidos)
{
    catalogo.registrarNomes({"Qt_Encontrados", "Vl_TotalGrupo"});
    const struct {
        const char* dado;
        const char* esperado;
    } casos[] = {
        {"nm_amostra", "Nm_Amostra"},
        {"cd_grupo", "Cd_Grupo"},  // in two tables, one spelling
        {"SG_UF", "Sg_UF"},
        {"qt_encontrados", "Qt_Encontrados"},
        {"vl_totalgrupo", "Vl_TotalGrupo"},
        {"expr_desconhecida", "expr_desconhecida"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(catalogo.nomeCanonico(QLatin1String(caso.dado)), QLatin1String(caso.esperado)) << caso.dado;
}

TEST_F(CatalogoTest, ApelidoComOutraGrafiaERecusado)
{
    catalogo.registrarNomes({"Nm_Amostra"});  // the same spelling is welcome
    const Erro e = teste::erroDe([&] { catalogo.registrarNomes({"NM_AMOSTRA"}); });
    EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_TRUE(e.descricao().contains(QLatin1String("Nm_Amostra")));
    EXPECT_EQ(catalogo.nomeCanonico(QStringLiteral("nm_amostra")), QStringLiteral("Nm_Amostra"));
}

TEST_F(CatalogoTest, TabelaDepoisDeConcluidoERecusada)
{
    EXPECT_THROW(catalogo.tabela(QStringLiteral("Tardia")), Erro);
}

// Each case adds one faulty declaration to the test tables.
TEST(CatalogoRecusa, DeclaracoesDefeituosas)
{
    const struct {
        const char* caso;
        std::function<void(Catalogo&)> declarar;
        const char* trecho;  // of the error's description
    } casos[] = {
        {"index name repeated in another table",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).indice("grupo_01", {"Cd_Outra"}); }, "grupo_01"},
        {"index named like a table",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).indice("Grupo", {"Cd_Outra"}); }, "Grupo"},
        {"column twice", [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).coluna("CD_OUTRA", Long); },
         "CD_OUTRA"},
        {"table without columns", [](Catalogo& c) { c.tabela("Outra"); }, "Outra"},
        {"text without width", [](Catalogo& c) { c.tabela("Outra").coluna("Nm_Outra", VarChar(0)); }, "Nm_Outra"},
        {"unknown key column", [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).chave({"Cd_Nada"}); },
         "Cd_Nada"},
        {"unknown index column",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).indice("Outra_01", {"Cd_Nada"}); }, "Cd_Nada"},
        {"index without columns",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).indice("Outra_01", {}); }, "Outra_01"},
        {"foreign key to an unknown table",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).estrangeira("FK_Outra", {"Cd_Outra"}, "Nada"); },
         "Nada"},
        {"foreign key to a parent without key",
         [](Catalogo& c) {
             c.tabela("Pai").coluna("Cd_Pai", Long);
             c.tabela("Outra").coluna("Cd_Pai", Long).estrangeira("FK_Outra", {"Cd_Pai"}, "Pai");
         },
         "FK_Outra"},
        {"foreign key to columns that are not unique",
         [](Catalogo& c) {
             c.tabela("Outra").coluna("Nm_Grupo", VarChar(30)).estrangeira("FK_Outra", {"Nm_Grupo"}, "Amostra",
                                                                          {"Nm_Amostra"});
         },
         "FK_Outra"},
        {"foreign key with a column too many",
         [](Catalogo& c) {
             c.tabela("Outra").coluna("Cd_Grupo", Long).coluna("Cd_Outra", Long).estrangeira(
                 "FK_Outra", {"Cd_Grupo", "Cd_Outra"}, "Grupo");
         },
         "FK_Outra"},
        {"foreign key name twice in a table",
         [](Catalogo& c) {
             c.tabela("Outra")
                 .coluna("Cd_Grupo", Long)
                 .estrangeira("FK_Outra", {"Cd_Grupo"}, "Grupo")
                 .estrangeira("FK_Outra", {"Cd_Grupo"}, "Grupo");
         },
         "FK_Outra"},
        {"foreign keys in a cycle",
         [](Catalogo& c) {
             c.tabela("Ovo").coluna("Cd_Ovo", Long).coluna("Cd_Galinha", Long).chave({"Cd_Ovo"}).estrangeira(
                 "FK_Ovo_Galinha", {"Cd_Galinha"}, "Galinha");
             c.tabela("Galinha").coluna("Cd_Galinha", Long).coluna("Cd_Ovo", Long).chave({"Cd_Galinha"}).estrangeira(
                 "FK_Galinha_Ovo", {"Cd_Ovo"}, "Ovo");
         },
         "cycle"},
        {"one column spelled two ways", [](Catalogo& c) { c.tabela("Outra").coluna("CD_GRUPO", Long); }, "CD_GRUPO"},
        {"identifier that needs quoting", [](Catalogo& c) { c.tabela("Outra").coluna("Nm Outra", Long); },
         "Nm Outra"},
        {"identifier longer than PostgreSQL keeps",
         [](Catalogo& c) { c.tabela("Outra").coluna(QString(64, QLatin1Char('x')), Long); }, "xxxxxxxx"},
        {"table name that needs quoting", [](Catalogo& c) { c.tabela("Outra;").coluna("Cd_Outra", Long); }, "Outra;"},
        {"reference row of an unknown column",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).linhasIniciais({"Cd_Nada"}, {{1}}); }, "Cd_Nada"},
        {"reference row with a value too many",
         [](Catalogo& c) { c.tabela("Outra").coluna("Cd_Outra", Long).linhasIniciais({"Cd_Outra"}, {{1, 2}}); },
         "Outra"},
        {"reference rows identified by a column they do not hold",
         [](Catalogo& c) {
             c.tabela("Outra").coluna("Cd_Outra", Long).coluna("Nm_Outra", VarChar(10)).linhasIniciais(
                 {"Cd_Outra"}, {{1}}).linhaIdentificadaPor({"Nm_Outra"});
         },
         "Nm_Outra"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Catalogo c;
        declararTabelasDeTeste(c);
        caso.declarar(c);
        const Erro e = teste::erroDe([&] { c.concluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
        EXPECT_TRUE(e.descricao().contains(QLatin1String(caso.trecho))) << e.descricao().toStdString();
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> Catalogo.concluir, "));
    }
}

TEST(CatalogoRecusa, TabelaDeclaradaDuasVezes)
{
    Catalogo c;
    c.tabela("Grupo").coluna("Cd_Grupo", Long);
    EXPECT_THROW(c.tabela("GRUPO"), Erro);
}

TEST(Catalogo, AutoReferenciaNaoImpedeACriacao)
{
    Catalogo c;
    c.tabela("Conta")
        .coluna("Cd_Conta", Long)
        .coluna("Cd_ContaPai", Long)
        .chave({"Cd_Conta"})
        .estrangeira("FK_Conta_Conta", {"Cd_ContaPai"}, "Conta");
    c.concluir();
    ASSERT_EQ(c.ordemDeCriacao().size(), 1u);
    EXPECT_TRUE(c.ddl(db::Motor::SQLite)
                    .first()
                    .endsWith(QLatin1String("FOREIGN KEY (Cd_ContaPai) REFERENCES Conta (Cd_Conta))")));
}

TEST(Catalogo, PadraoTemAVersaoEInstalaComoEsquemaAtual)
{
    Catalogo& padrao = Catalogo::padrao();
    const db::ColunasDaTabela* tabela = padrao.colunas(QStringLiteral("parametro"));
    ASSERT_NE(tabela, nullptr);
    const QList<db::InfoColuna>& colunas = tabela->lista();
    ASSERT_EQ(colunas.size(), 1);
    EXPECT_EQ(colunas.first().nome, QStringLiteral("No_VersaoBD"));
    EXPECT_EQ(colunas.first().tipo, VarType::Long);
    EXPECT_FALSE(colunas.first().anulavel);
    EXPECT_EQ(padrao.ddl(db::Motor::PostgreSQL).first(),
              QStringLiteral("CREATE TABLE Parametro (No_VersaoBD integer NOT NULL)"));

    const db::Esquema* anterior = db::Esquema::atual();
    padrao.tornarAtual();
    EXPECT_EQ(db::Esquema::atual(), &padrao);
    EXPECT_EQ(db::Esquema::atual()->nomeCanonico(QStringLiteral("no_versaobd")), QStringLiteral("No_VersaoBD"));
    db::Esquema::instalar(anterior);
}

}  // namespace
