#include "../CatalogoDeTeste.h"
#include "BancoDeTeste.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "EsquemaNoBanco.h"
#include "Tabelas.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace tipos;

// Lines as one text, which a failure prints readably.
std::string juntas(const QStringList& linhas)
{
    return linhas.join(QLatin1Char('\n')).toStdString();
}

struct EsquemaNoBancoTest : ::testing::Test {
    void SetUp() override
    {
        if (!banco.disponivel()) GTEST_SKIP() << "database engine not reachable";
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
    }

    db::Motor motor() const { return conexao.motor(); }

    teste::BancoDeTeste banco;
    db::Connection conexao;
};

// Two parents, and a child with a key, a unique and a plain index, a foreign
// key, a NOT NULL text and defaults of both kinds; a case changes one field.
struct Familia {
    TipoColuna tipoDoNome = VarChar(10);
    Nulidade nulidadeDoNome = NaoNulo;
    TipoColuna tipoDaQuantidade = Integer;
    QString padraoDaQuantidade = QStringLiteral("0");
    QString padraoDoTipo = QStringLiteral("'N'");
    QStringList chave{QStringLiteral("Cd_Filho")};
    QStringList indice01{QStringLiteral("Cd_Pai"), QStringLiteral("Nm_Filho")};
    bool indice02Unico = true;
    const char* pai = "Pai";
    bool comEstrangeira = true;
    bool comColunaNova = false;
    bool comIndiceNovo = false;
    bool comTabelaNova = false;

    void declarar(Catalogo& c) const
    {
        c.tabela("Pai").coluna("Cd_Pai", Long).chave({"Cd_Pai"});
        c.tabela("Outro").coluna("Cd_Pai", Long).chave({"Cd_Pai"});
        Tabela& filho = c.tabela("Filho");
        filho.coluna("Cd_Filho", Long)
            .coluna("Cd_Pai", Long)
            .coluna("Nm_Filho", tipoDoNome, nulidadeDoNome)
            .coluna("Qt_Filho", tipoDaQuantidade, Anulavel, padraoDaQuantidade)
            .coluna("Fl_Tipo", VarChar(1), Anulavel, padraoDoTipo)
            .chave(chave)
            .indice("Filho_01", indice01);
        if (indice02Unico) filho.indiceUnico("Filho_02", {"Nm_Filho"});
        else filho.indice("Filho_02", {"Nm_Filho"});
        if (comEstrangeira) filho.estrangeira("FK_Filho_Pai", {"Cd_Pai"}, QLatin1String(pai));
        if (comColunaNova) filho.coluna("Vl_Novo", Money);
        if (comIndiceNovo) filho.indice("Filho_03", {"Qt_Filho"});
        if (comTabelaNova) c.tabela("Neto").coluna("Cd_Neto", Long);
        c.concluir();
    }
};

TEST_F(EsquemaNoBancoTest, BancoNovoLidoDeVoltaEOQueOCatalogoDeclara)
{
    Catalogo catalogo;
    for (auto declarar : gruposDeTabelas) declarar(catalogo);
    declararTabelasDeTeste(catalogo);
    catalogo.concluir();
    CriadorBanco(catalogo).criar(conexao);

    const EsquemaNoBanco lido = EsquemaNoBanco::ler(conexao);
    const EsquemaNoBanco declarado = EsquemaNoBanco::doCatalogo(catalogo, motor());
    EXPECT_EQ(juntas(EsquemaNoBanco::diferencas(lido, declarado)), "");
    EXPECT_EQ(lido.tabelas().size(), declarado.tabelas().size());

    // Read back, not only declared: the engine's own words for a few columns.
    const FormaDaTabela* amostra = lido.tabela(QStringLiteral("AMOSTRA"));
    ASSERT_NE(amostra, nullptr);
    const bool sqlite = motor() == db::Motor::SQLite;
    EXPECT_EQ(amostra->coluna(QStringLiteral("vl_preco"))->tipo, sqlite ? "numeric" : "numeric(19,4)");
    EXPECT_EQ(amostra->coluna(QStringLiteral("Nm_Amostra"))->tipo, sqlite ? "text" : "varchar(40)");
    EXPECT_EQ(amostra->coluna(QStringLiteral("Sg_UF"))->padrao, QStringLiteral("'SP'"));
    EXPECT_EQ(amostra->coluna(QStringLiteral("No_Tipo"))->padrao, QStringLiteral("0"));
    EXPECT_TRUE(amostra->coluna(QStringLiteral("Cd_Amostra"))->naoNulo);
    EXPECT_FALSE(amostra->coluna(QStringLiteral("Qt_Itens"))->naoNulo);
    ASSERT_EQ(amostra->estrangeiras.size(), 1);
    EXPECT_EQ(amostra->estrangeiras[0].nome.toLower(), QStringLiteral("fk_amostra_grupo"));
    EXPECT_TRUE(FormaDaTabela::mesmosNomes(amostra->estrangeiras[0].colunasPai, {QStringLiteral("Cd_Grupo")}));
}

// Each single change of the child, made in the database (a transaction
// rolled back), read back and set against the declaration it departs from:
// exactly its own lines. SQLite keeps no text width and one integer type, so
// a widening shows on PostgreSQL only.
TEST_F(EsquemaNoBancoTest, CadaMudancaDaSuaLinha)
{
    Catalogo base;
    Familia().declarar(base);
    const EsquemaNoBanco declarado = EsquemaNoBanco::doCatalogo(base, motor());

    const struct {
        const char* caso;
        std::function<void(Familia&)> mudar;
        QStringList linhas;
        std::optional<QStringList> noSQLite;  // when SQLite shows otherwise
    } casos[] = {
        {"nothing changed", [](Familia&) {}, {}, {}},
        {"column added", [](Familia& f) { f.comColunaNova = true; }, {"Coluna filho.vl_novo: só em b"}, {}},
        {"text widened", [](Familia& f) { f.tipoDoNome = VarChar(20); },
         {"Coluna filho.nm_filho: tipo varchar(10) em a, varchar(20) em b"}, QStringList()},
        {"integer widened", [](Familia& f) { f.tipoDaQuantidade = Long; },
         {"Coluna filho.qt_filho: tipo smallint em a, integer em b"}, QStringList()},
        {"type changed", [](Familia& f) { f.tipoDaQuantidade = Double; },
         {"Coluna filho.qt_filho: tipo smallint em a, double precision em b"},
         QStringList{"Coluna filho.qt_filho: tipo int em a, real em b"}},
        {"NOT NULL dropped", [](Familia& f) { f.nulidadeDoNome = Anulavel; },
         {"Coluna filho.nm_filho: NOT NULL em a, NULL em b"}, {}},
        {"number default changed", [](Familia& f) { f.padraoDaQuantidade = QStringLiteral("1"); },
         {"Coluna filho.qt_filho: padrão 0 em a, 1 em b"}, {}},
        {"negative default", [](Familia& f) { f.padraoDaQuantidade = QStringLiteral("-1"); },
         {"Coluna filho.qt_filho: padrão 0 em a, -1 em b"}, {}},
        {"text default changed", [](Familia& f) { f.padraoDoTipo = QStringLiteral("'S'"); },
         {"Coluna filho.fl_tipo: padrão 'N' em a, 'S' em b"}, {}},
        {"default dropped", [](Familia& f) { f.padraoDoTipo.clear(); },
         {"Coluna filho.fl_tipo: padrão 'N' em a, nenhum em b"}, {}},
        {"index column order", [](Familia& f) { f.indice01 = QStringList{"Nm_Filho", "Cd_Pai"}; },
         {"Índice filho.filho_01: colunas (cd_pai, nm_filho) em a, (nm_filho, cd_pai) em b"}, {}},
        {"uniqueness dropped", [](Familia& f) { f.indice02Unico = false; },
         {"Índice filho.filho_02: único em a, não único em b"}, {}},
        {"index added", [](Familia& f) { f.comIndiceNovo = true; }, {"Índice filho.filho_03: só em b"}, {}},
        {"foreign key's parent", [](Familia& f) { f.pai = "Outro"; },
         {"Estrangeira filho (cd_pai): pai pai (cd_pai) em a, outro (cd_pai) em b"}, {}},
        {"foreign key dropped", [](Familia& f) { f.comEstrangeira = false; },
         {"Estrangeira filho (cd_pai): só em a"}, {}},
        {"table added", [](Familia& f) { f.comTabelaNova = true; }, {"Tabela neto: só em b"}, {}},
        {"key widened", [](Familia& f) { f.chave << QStringLiteral("Cd_Pai"); },
         {"Coluna filho.cd_pai: NULL em a, NOT NULL em b",
          "Chave primária de filho: (cd_filho) em a, (cd_filho, cd_pai) em b"}, {}},
    };
    for (const auto& c : casos) {
        Familia familia;
        c.mudar(familia);
        Catalogo mudado;
        familia.declarar(mudado);
        conexao.BeginTrans();
        for (const QString& comando : mudado.ddl(motor())) conexao.Execute(comando);
        const EsquemaNoBanco lido = EsquemaNoBanco::ler(conexao);
        conexao.RollbackTrans();
        const QStringList esperadas = motor() == db::Motor::SQLite && c.noSQLite ? *c.noSQLite : c.linhas;
        EXPECT_EQ(juntas(EsquemaNoBanco::diferencas(declarado, lido)), juntas(esperadas)) << c.caso;
    }
}

// One row changed, then put back: only its table's line moves, and back.
// The rows' stored order does not count.
TEST_F(EsquemaNoBancoTest, RetratoMudaComUmaLinhaMudada)
{
    conexao.Execute(QStringLiteral("CREATE TABLE Tanque (Cd_Tanque INT NOT NULL, Qt_Volume REAL, Nm_Tanque VARCHAR(10), "
                                   "PRIMARY KEY (Cd_Tanque))"));
    conexao.Execute(QStringLiteral("CREATE TABLE Bico (Cd_Bico INT NOT NULL, Nm_Bico VARCHAR(10), PRIMARY KEY (Cd_Bico))"));
    conexao.Execute(QStringLiteral("INSERT INTO Tanque VALUES (1, 1000.5, 'GASOLINA'), (2, 300, NULL)"));
    conexao.Execute(QStringLiteral("INSERT INTO Bico VALUES (1, 'B1'), (2, 'B2')"));
    const QStringList tabelas{QStringLiteral("Tanque"), QStringLiteral("Bico")};
    const QStringList antes = EsquemaNoBanco::retratoDasLinhas(conexao, tabelas);
    ASSERT_EQ(antes.size(), 2);
    EXPECT_TRUE(antes[0].startsWith(QLatin1String("Tanque: 2 linhas, "))) << antes[0].toStdString();

    const struct {
        const char* caso;
        const char* mudanca;
        const char* volta;
    } casos[] = {
        {"a number", "UPDATE Tanque SET Qt_Volume = 1000.25 WHERE Cd_Tanque = 1",
         "UPDATE Tanque SET Qt_Volume = 1000.5 WHERE Cd_Tanque = 1"},
        {"a Null written", "UPDATE Tanque SET Nm_Tanque = NULL WHERE Cd_Tanque = 1",
         "UPDATE Tanque SET Nm_Tanque = 'GASOLINA' WHERE Cd_Tanque = 1"},
        {"Null turned empty", "UPDATE Tanque SET Nm_Tanque = '' WHERE Cd_Tanque = 2",
         "UPDATE Tanque SET Nm_Tanque = NULL WHERE Cd_Tanque = 2"},
        {"a row lost", "DELETE FROM Tanque WHERE Cd_Tanque = 2", "INSERT INTO Tanque VALUES (2, 300, NULL)"},
    };
    for (const auto& c : casos) {
        conexao.Execute(QLatin1String(c.mudanca));
        const QStringList mudado = EsquemaNoBanco::retratoDasLinhas(conexao, tabelas);
        EXPECT_NE(mudado[0], antes[0]) << c.caso;
        EXPECT_EQ(mudado[1], antes[1]) << c.caso;
        conexao.Execute(QLatin1String(c.volta));
        EXPECT_EQ(juntas(EsquemaNoBanco::retratoDasLinhas(conexao, tabelas)), juntas(antes)) << c.caso;
    }
}

}  // namespace
