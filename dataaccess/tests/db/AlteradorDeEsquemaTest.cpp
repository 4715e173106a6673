#include "AlteradorDeEsquema.h"
#include "ArmazenamentoNoServidor.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "EsquemaNoBanco.h"
#include "MapaErros.h"
#include "PassoMorto.h"
#include "Recordset.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The changer leaves the keys of a rebuilt table for the upgrade's end to
// mend (PostgreSQL's NOT VALID, the copy's key name): its changes are judged
// by the layout.
template <class A, class B> QStringList diferencasDaForma(const A& a, const B& b)
{
    return EsquemaNoBanco::diferencas(a, b, EsquemaNoBanco::Comparacao::Estrutura);
}

using namespace tipos;
using Verificacao = AlteradorDeEsquema::Verificacao;

std::string juntas(const QStringList& linhas)
{
    return linhas.join(QLatin1Char('\n')).toStdString();
}

// A parent, a child with an index, a NOT NULL text and a default, and a
// grandchild pointing at the child (Neto.Cd_Pai 9 has no parent row); then
// the tables `mais` declares.
void declarar(Catalogo& c, const std::function<void(Catalogo&)>& mais = {})
{
    c.tabela("Pai").coluna("Cd_Pai", Long).coluna("Nm_Pai", VarChar(20)).chave({"Cd_Pai"});
    c.tabela("Filho")
        .coluna("Cd_Filho", Long)
        .coluna("Cd_Pai", Long)
        .coluna("Nm_Filho", VarChar(10), NaoNulo)
        .coluna("Qt_Filho", Integer, Anulavel, "0")
        .chave({"Cd_Filho"})
        .indice("Filho_01", {"Cd_Pai", "Nm_Filho"})
        .estrangeira("FK_Filho_Pai", {"Cd_Pai"}, "Pai");
    c.tabela("Neto")
        .coluna("Cd_Neto", Long)
        .coluna("Cd_Filho", Long)
        .coluna("Cd_Pai", Long)
        .chave({"Cd_Neto"})
        .estrangeira("FK_Neto_Filho", {"Cd_Filho"}, "Filho");
    if (mais) mais(c);
    c.concluir();
}

struct AlteradorDeEsquemaTest : ::testing::Test {
    void SetUp() override
    {
        if (!banco.disponivel()) GTEST_SKIP() << "database engine not reachable";
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
        Catalogo catalogo;
        declarar(catalogo);
        for (const QString& comando : catalogo.ddl(conexao.motor())) conexao.Execute(comando);
        conexao.Execute(QStringLiteral("INSERT INTO Pai VALUES (1, 'A'), (2, 'B')"));
        conexao.Execute(QStringLiteral("INSERT INTO Filho VALUES (10, 1, 'x', 3), (11, 2, 'y', NULL)"));
        conexao.Execute(QStringLiteral("INSERT INTO Neto VALUES (100, 10, 1), (101, 11, 9)"));
    }

    bool sqlite() const { return conexao.motor() == db::Motor::SQLite; }

    // As the upgrade runs a stored version: SQLite's foreign keys off around
    // the transaction, so that a rebuild neither checks nor cascades.
    void iniciar()
    {
        if (sqlite()) conexao.Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        conexao.BeginTrans();
    }
    void terminar(bool gravar)
    {
        if (gravar) conexao.CommitTrans();
        else conexao.RollbackTrans();
        if (sqlite()) conexao.Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    // The rows of a query, "v|v;v|v", Null as <null>.
    std::string linhas(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
        QStringList todas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const Variant v = rs.Fields(i).Value();
                valores << (v.ehNull() ? QStringLiteral("<null>") : v.paraString());
            }
            todas << valores.join(QLatin1Char('|'));
        }
        return todas.join(QLatin1Char(';')).toStdString();
    }

    // Rows written past the references (SQLite's are off in the transaction).
    void semReferencias(const std::function<void()>& escrever)
    {
        if (!sqlite()) conexao.Execute(QStringLiteral("SET session_replication_role = replica"));
        escrever();
        if (!sqlite()) conexao.Execute(QStringLiteral("SET session_replication_role = DEFAULT"));
    }

    QStringList retrato(bool doNeto = true)
    {
        QStringList tabelas{QStringLiteral("Pai")};
        if (doNeto) tabelas << QStringLiteral("Neto");
        return EsquemaNoBanco::retratoDasLinhas(conexao, tabelas);
    }

    teste::BancoDeTeste banco;
    db::Connection conexao;
    AlteradorDeEsquema alterador{conexao};
};

// Each operation inside a transaction: the schema read before and after
// differs by exactly the case's lines, the rows stay, and the rollback puts
// the schema back.
TEST_F(AlteradorDeEsquemaTest, CadaOperacaoMudaSoOQueDiz)
{
    const char* const linhasDoFilho = "10|1|x;11|2|y";
    const struct {
        const char* caso;
        std::function<void(AlteradorDeEsquema&)> operacao;
        QStringList diferencas;
        std::optional<QStringList> noSQLite;  // when SQLite shows otherwise
        const char* consulta;
        const char* linhas;
        bool mudaONeto = false;  // its rows' portrait changes with its columns
    } casos[] = {
        {"nullable column added", [](AlteradorDeEsquema& a) { a.adicionarColuna("Filho", {"Vl_Novo", Money, true, {}}); },
         {"Coluna filho.vl_novo: só em b"}, {}, "SELECT Cd_Filho, Vl_Novo FROM Filho ORDER BY 1", "10|<null>;11|<null>"},
        {"NOT NULL column with a default",
         [](AlteradorDeEsquema& a) { a.adicionarColuna("Filho", {"Qt_Novo", Integer, false, "0"}); },
         {"Coluna filho.qt_novo: só em b"}, {}, "SELECT Cd_Filho, Qt_Novo FROM Filho ORDER BY 1", "10|0;11|0"},
        {"plain column dropped", [](AlteradorDeEsquema& a) { a.removerColuna("Filho", "Qt_Filho"); },
         {"Coluna filho.qt_filho: só em a"}, {}, "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1",
         linhasDoFilho},
        {"indexed column dropped with its index", [](AlteradorDeEsquema& a) { a.removerColuna("Filho", "Nm_Filho"); },
         {"Coluna filho.nm_filho: só em a", "Índice filho.filho_01: só em a"}, {},
         "SELECT Cd_Filho, Cd_Pai, Qt_Filho FROM Filho ORDER BY 1", "10|1|3;11|2|<null>"},
        {"key column dropped with the key", [](AlteradorDeEsquema& a) { a.removerColuna("Neto", "Cd_Neto"); },
         {"Coluna neto.cd_neto: só em a", "Chave primária de neto: (cd_neto) em a, nenhuma em b"}, {},
         "SELECT Cd_Filho, Cd_Pai FROM Neto ORDER BY 1", "10|1;11|9", true},
        {"indexed column renamed", [](AlteradorDeEsquema& a) { a.renomearColuna("Filho", "Nm_Filho", "Ds_Filho"); },
         {"Coluna filho.nm_filho: só em a", "Coluna filho.ds_filho: só em b",
          "Índice filho.filho_01: colunas (cd_pai, nm_filho) em a, (cd_pai, ds_filho) em b"},
         {}, "SELECT Cd_Filho, Cd_Pai, Ds_Filho FROM Filho ORDER BY 1", linhasDoFilho},
        {"table renamed, its child following", [](AlteradorDeEsquema& a) { a.renomearTabela("Filho", "Crianca"); },
         {"Tabela filho: só em a", "Estrangeira neto (cd_filho): pai filho (cd_filho) em a, crianca (cd_filho) em b",
          "Tabela crianca: só em b"},
         {}, "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Crianca ORDER BY 1", linhasDoFilho},
        {"integer widened", [](AlteradorDeEsquema& a) { a.alterarTipo("Filho", "Qt_Filho", Long); },
         {"Coluna filho.qt_filho: tipo smallint em a, integer em b"}, QStringList(),
         "SELECT Cd_Filho, Qt_Filho FROM Filho ORDER BY 1", "10|3;11|<null>"},
        {"text widened", [](AlteradorDeEsquema& a) { a.alterarTipo("Filho", "Nm_Filho", VarChar(30)); },
         {"Coluna filho.nm_filho: tipo varchar(10) em a, varchar(30) em b"}, QStringList(),
         "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1", linhasDoFilho},
        {"number to text", [](AlteradorDeEsquema& a) { a.alterarTipo("Filho", "Qt_Filho", VarChar(5)); },
         {"Coluna filho.qt_filho: tipo smallint em a, varchar(5) em b"},
         QStringList{"Coluna filho.qt_filho: tipo int em a, text em b"},
         "SELECT Cd_Filho, Qt_Filho FROM Filho WHERE Qt_Filho = '3'", "10|3"},
        {"NOT NULL dropped", [](AlteradorDeEsquema& a) { a.alterarNulidade("Filho", "Nm_Filho", Anulavel); },
         {"Coluna filho.nm_filho: NOT NULL em a, NULL em b"}, {},
         "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1", linhasDoFilho},
        {"NOT NULL set", [](AlteradorDeEsquema& a) { a.alterarNulidade("Filho", "Cd_Pai", NaoNulo); },
         {"Coluna filho.cd_pai: NULL em a, NOT NULL em b"}, {},
         "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1", linhasDoFilho},
        {"key dropped", [](AlteradorDeEsquema& a) { a.removerChavePrimaria("Neto"); },
         {"Chave primária de neto: (cd_neto) em a, nenhuma em b"}, {}, "SELECT Cd_Neto FROM Neto ORDER BY 1",
         "100;101"},
        {"key made anew, its columns NOT NULL",
         [](AlteradorDeEsquema& a) {
             a.removerChavePrimaria("Neto");
             a.adicionarChavePrimaria("Neto", {"Cd_Neto", "Cd_Filho"});
         },
         {"Coluna neto.cd_filho: NULL em a, NOT NULL em b",
          "Chave primária de neto: (cd_neto) em a, (cd_neto, cd_filho) em b"},
         {}, "SELECT Cd_Neto FROM Neto ORDER BY 1", "100;101"},
        {"foreign key dropped after a rebuild",
         [](AlteradorDeEsquema& a) {
             a.alterarNulidade("Filho", "Nm_Filho", Anulavel);
             a.removerEstrangeira("Filho", "FK_Filho_Pai");
         },
         {"Coluna filho.nm_filho: NOT NULL em a, NULL em b", "Estrangeira filho (cd_pai): só em a"}, {},
         "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1", linhasDoFilho},
        {"foreign key to the parent's key, an orphan kept",
         [](AlteradorDeEsquema& a) {
             a.adicionarEstrangeira("Neto", {"FK_Neto_Pai", {"Cd_Pai"}, "Pai", {}}, Verificacao::SemVerificar);
         },
         {"Estrangeira neto (cd_pai): só em b"}, {}, "SELECT Cd_Neto, Cd_Pai FROM Neto ORDER BY 1", "100|1;101|9"},
        {"index created", [](AlteradorDeEsquema& a) { a.criarIndice("Filho", {"Filho_02", {"Nm_Filho", "Cd_Filho"}, true}); },
         {"Índice filho.filho_02: só em b"}, {}, "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1",
         linhasDoFilho},
        {"index dropped", [](AlteradorDeEsquema& a) { a.removerIndice("Filho_01"); }, {"Índice filho.filho_01: só em a"},
         {}, "SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1", linhasDoFilho},
    };
    const EsquemaNoBanco inicial = EsquemaNoBanco::ler(conexao);
    const QStringList retratoInicial = retrato();
    for (const auto& c : casos) {
        iniciar();
        c.operacao(alterador);
        const EsquemaNoBanco depois = EsquemaNoBanco::ler(conexao);
        const QStringList esperadas = sqlite() && c.noSQLite ? *c.noSQLite : c.diferencas;
        EXPECT_EQ(juntas(diferencasDaForma(inicial, depois)), juntas(esperadas)) << c.caso;
        EXPECT_EQ(linhas(QLatin1String(c.consulta)), c.linhas) << c.caso;
        EXPECT_EQ(juntas(retrato(!c.mudaONeto)), juntas(retratoInicial.mid(0, c.mudaONeto ? 1 : 2))) << c.caso;
        terminar(false);
        EXPECT_EQ(juntas(diferencasDaForma(inicial, EsquemaNoBanco::ler(conexao))), "") << c.caso;
    }
}

// The grandchild's layout as the catalogue would declare it; `ausente`
// adds a foreign key to a table the database lacks.
void declararBisneto(Catalogo& c, bool ausente)
{
    Tabela& t = c.tabela("Bisneto")
                    .coluna("Cd_Bisneto", Long)
                    .coluna("Cd_Pai", Long)
                    .coluna("Cd_Superior", Long)
                    .coluna("Cd_Outro", Long)
                    .coluna("Nm_Bisneto", VarChar(5), NaoNulo, "'N'")
                    .chave({"Cd_Bisneto"})
                    .indice("Bisneto_01", {"Cd_Pai", "Cd_Bisneto"})
                    .estrangeira("FK_Bisneto_Pai", {"Cd_Pai"}, "Pai")
                    .estrangeira("FK_Bisneto_Bisneto", {"Cd_Superior"}, "Bisneto");
    if (ausente) t.estrangeira("FK_Bisneto_Ausente", {"Cd_Outro"}, "Ausente");
}

// Keys and indexes folded in, parent columns taken from the parent's key,
// the foreign key to a missing table left out; the new table is what a
// catalogue without that key declares, rebuilt too, and its references hold.
TEST_F(AlteradorDeEsquemaTest, TabelaCriadaComSuasChavesEOsPaisQueExistem)
{
    Catalogo declarado;
    declarar(declarado, [](Catalogo& c) { declararBisneto(c, false); });
    Catalogo pedido;
    declararBisneto(pedido, true);

    const Tabela& bisneto = *pedido.achar(QStringLiteral("Bisneto"));
    iniciar();
    alterador.criarTabela(bisneto);
    terminar(true);
    const EsquemaNoBanco esperado = EsquemaNoBanco::doCatalogo(declarado, conexao.motor());
    EXPECT_EQ(juntas(diferencasDaForma(esperado, EsquemaNoBanco::ler(conexao))), "");
    // Rebuilt into the same layout: the reference to itself carried over.
    iniciar();
    alterador.reconstruir(QStringLiteral("Bisneto"), bisneto);
    terminar(true);
    EXPECT_EQ(juntas(diferencasDaForma(esperado, EsquemaNoBanco::ler(conexao))), "");
    conexao.Execute(QStringLiteral("INSERT INTO Bisneto (Cd_Bisneto, Cd_Pai) VALUES (1, 2)"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Bisneto FROM Bisneto")), "N");
    EXPECT_EQ(teste::numeroDoErro([&] {
                  conexao.Execute(QStringLiteral("INSERT INTO Bisneto (Cd_Bisneto, Cd_Pai) VALUES (2, 99)"));
              }),
              ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(teste::numeroDoErro([&] {
                  conexao.Execute(QStringLiteral("INSERT INTO Bisneto (Cd_Bisneto, Cd_Superior) VALUES (3, 7)"));
              }),
              ErroNumero::ViolacaoIntegridade);
}

// The parent rebuilt twice, the second time with a column taken from one of
// another name: its children still point at it and are still checked.
TEST_F(AlteradorDeEsquemaTest, PaiReconstruidoMantemAsReferenciasDosFilhos)
{
    const EsquemaNoBanco inicial = EsquemaNoBanco::ler(conexao);
    const QStringList filhos = EsquemaNoBanco::retratoDasLinhas(conexao, {QStringLiteral("Filho"), QStringLiteral("Neto")});
    Tabela largo("Pai");
    largo.coluna("Cd_Pai", Long)
        .coluna("Nm_Pai", VarChar(40))
        .coluna("Ds_Pai", VarChar(10), Anulavel, "'-'")
        .chave({"Cd_Pai"})
        .indice("Pai_01", {"Nm_Pai"});
    Tabela renomeado("Pai");
    renomeado.coluna("Cd_Pai", Long).coluna("Ds_Nome", VarChar(40)).chave({"Cd_Pai"}).indice("Pai_01", {"Ds_Nome"});

    iniciar();
    alterador.reconstruir(QStringLiteral("Pai"), largo);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Pai, Nm_Pai, Ds_Pai FROM Pai ORDER BY 1")), "1|A|-;2|B|-");
    const QStringList largura{QStringLiteral("Coluna pai.nm_pai: tipo varchar(20) em a, varchar(40) em b")};
    EXPECT_EQ(juntas(diferencasDaForma(inicial, EsquemaNoBanco::ler(conexao))),
              juntas((sqlite() ? QStringList() : largura) +
                     QStringList{QStringLiteral("Coluna pai.ds_pai: só em b"), QStringLiteral("Índice pai.pai_01: só em b")}));
    alterador.reconstruir(QStringLiteral("Pai"), renomeado, {{QStringLiteral("Ds_Nome"), QStringLiteral("Nm_Pai")}});
    terminar(true);

    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Pai, Ds_Nome FROM Pai ORDER BY 1")), "1|A;2|B");
    EXPECT_EQ(juntas(EsquemaNoBanco::retratoDasLinhas(conexao, {QStringLiteral("Filho"), QStringLiteral("Neto")})),
              juntas(filhos));
    const FormaDaTabela filho = *EsquemaNoBanco::lerTabela(conexao, QStringLiteral("Filho"));
    ASSERT_EQ(filho.estrangeiras.size(), 1);
    EXPECT_EQ(filho.estrangeiras[0].tabelaPai.toLower(), QStringLiteral("pai"));
    EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QStringLiteral("INSERT INTO Filho VALUES (12, 99, 'z', 1)")); }),
              ErroNumero::ViolacaoIntegridade);
    conexao.Execute(QStringLiteral("INSERT INTO Filho VALUES (12, 2, 'z', 1)"));
}

// A rebuild carries over rows its own foreign keys would refuse, on both
// engines, as the upgrade's rebuilds leave old rows unchecked; a new row is
// still checked.
TEST_F(AlteradorDeEsquemaTest, ReconstrucaoNaoVerificaAsLinhasCopiadas)
{
    Tabela largo("Filho");
    largo.coluna("Cd_Filho", Long)
        .coluna("Cd_Pai", Long)
        .coluna("Nm_Filho", VarChar(20), NaoNulo)
        .coluna("Qt_Filho", Integer, Anulavel, "0")
        .chave({"Cd_Filho"})
        .estrangeira("FK_Filho_Pai", {"Cd_Pai"}, "Pai");
    iniciar();
    semReferencias([&] { conexao.Execute(QStringLiteral("INSERT INTO Filho VALUES (12, 99, 'z', 1)")); });
    alterador.reconstruir(QStringLiteral("Filho"), largo);
    terminar(true);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Filho, Cd_Pai FROM Filho ORDER BY 1")), "10|1;11|2;12|99");
    EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QStringLiteral("INSERT INTO Filho VALUES (13, 98, 'w', 1)")); }),
              ErroNumero::ViolacaoIntegridade);
}

// A checking foreign key looks at its own columns only: an orphan refuses
// it with the integrity error, a Null or an orphan of another key does not.
TEST_F(AlteradorDeEsquemaTest, EstrangeiraQueVerificaRecusaOrfao)
{
    const struct {
        const char* caso;
        const char* preparo;  // nullptr: the rows as they are
        int32_t erro;
    } casos[] = {
        {"an orphan", nullptr, ErroNumero::ViolacaoIntegridade},
        {"its parent there", "UPDATE Neto SET Cd_Pai = 2 WHERE Cd_Neto = 101", 0},
        {"a Null", "UPDATE Neto SET Cd_Pai = NULL WHERE Cd_Neto = 101", 0},
        {"an orphan of another key", "UPDATE Neto SET Cd_Pai = 2, Cd_Filho = 77 WHERE Cd_Neto = 101", 0},
    };
    for (const auto& c : casos) {
        iniciar();
        if (c.preparo) semReferencias([&] { conexao.Execute(QLatin1String(c.preparo)); });
        const int32_t erro = teste::numeroDoErro([&] {
            alterador.adicionarEstrangeira(QStringLiteral("Neto"), {"FK_Neto_Pai", {"Cd_Pai"}, "Pai", {}},
                                           Verificacao::Verificar);
        });
        EXPECT_EQ(erro, c.erro) << c.caso;
        if (!erro) {
            const FormaDaTabela neto = *EsquemaNoBanco::lerTabela(conexao, QStringLiteral("Neto"));
            EXPECT_EQ(neto.estrangeiras.size(), 2) << c.caso;
        }
        terminar(false);
    }
}

// Work done, then a step that fails: rolled back, the schema and every
// row are as they were.
TEST_F(AlteradorDeEsquemaTest, FalhaNaTransacaoDesfeitaDeixaOEsquemaComoEstava)
{
    const EsquemaNoBanco inicial = EsquemaNoBanco::ler(conexao);
    const QStringList todas{QStringLiteral("Pai"), QStringLiteral("Filho"), QStringLiteral("Neto")};
    const QStringList retratoInicial = EsquemaNoBanco::retratoDasLinhas(conexao, todas);
    Tabela novoPai("Pai");
    novoPai.coluna("Cd_Pai", Long).coluna("Nm_Pai", VarChar(30)).chave({"Cd_Pai"});

    iniciar();
    alterador.adicionarColuna(QStringLiteral("Filho"), {"Vl_Novo", Money, true, {}});
    alterador.alterarNulidade(QStringLiteral("Filho"), QStringLiteral("Nm_Filho"), Anulavel);
    alterador.reconstruir(QStringLiteral("Pai"), novoPai);
    alterador.removerIndice(QStringLiteral("Filho_01"));
    EXPECT_EQ(teste::numeroDoErro([&] {
                  alterador.adicionarEstrangeira(QStringLiteral("Neto"), {"FK_Neto_Pai", {"Cd_Pai"}, "Pai", {}},
                                                 Verificacao::Verificar);
              }),
              ErroNumero::ViolacaoIntegridade);
    terminar(false);

    EXPECT_EQ(juntas(diferencasDaForma(inicial, EsquemaNoBanco::ler(conexao))), "");
    EXPECT_EQ(juntas(EsquemaNoBanco::retratoDasLinhas(conexao, todas)), juntas(retratoInicial));
}

// What names no object of the database, asks for a second key or takes a
// constraint's name again is refused with the command error on both
// engines (by the engine or by the helper before any rebuild), and the
// transaction goes on with the schema untouched.
TEST_F(AlteradorDeEsquemaTest, PedidoSemObjetoERecusadoSemMexerEmNada)
{
    const struct {
        const char* caso;
        std::function<void(AlteradorDeEsquema&)> operacao;
        const char* feito = "";  // what the case's first call did change
    } casos[] = {
        {"unknown foreign key", [](AlteradorDeEsquema& a) { a.removerEstrangeira("Filho", "FK_Nenhuma"); }},
        {"unknown foreign key required",
         [](AlteradorDeEsquema& a) { a.exigirEstrangeiras("Filho", {"FK_Filho_Pai", "FK_Nenhuma"}); }},
        {"unknown table", [](AlteradorDeEsquema& a) { a.alterarNulidade("Ausente", "Cd_Pai", NaoNulo); }},
        {"unknown column", [](AlteradorDeEsquema& a) { a.alterarTipo("Filho", "Cd_Nenhum", Double); }},
        {"unknown column dropped", [](AlteradorDeEsquema& a) { a.removerColuna("Filho", "Cd_Nenhum"); }},
        {"a second key", [](AlteradorDeEsquema& a) { a.adicionarChavePrimaria("Filho", {"Cd_Pai"}); }},
        {"no key to drop",
         [](AlteradorDeEsquema& a) {
             a.removerChavePrimaria("Neto");
             a.removerChavePrimaria("Neto");
         },
         "Chave primária de neto: (cd_neto) em a, nenhuma em b"},
        {"a foreign key's name taken",
         [](AlteradorDeEsquema& a) {
             a.adicionarEstrangeira("Filho", {"FK_Filho_Pai", {"Cd_Filho"}, "Pai", {"Cd_Pai"}}, Verificacao::SemVerificar);
         }},
        {"unknown parent",
         [](AlteradorDeEsquema& a) {
             a.adicionarEstrangeira("Neto", {"FK_Neto_Ausente", {"Cd_Pai"}, "Ausente", {"Cd_Pai"}},
                                    Verificacao::SemVerificar);
         }},
    };
    iniciar();
    for (const auto& c : casos) {
        const EsquemaNoBanco antes = EsquemaNoBanco::ler(conexao);
        EXPECT_EQ(teste::numeroDoErro([&] { c.operacao(alterador); }), db::ErroAdo::ErroNoComando) << c.caso;
        EXPECT_EQ(juntas(diferencasDaForma(antes, EsquemaNoBanco::ler(conexao))), c.feito) << c.caso;
    }
    terminar(false);
}

// Killed in a rebuild between the copy and the swap of the tables: the
// transaction never commits, so the table, its copy and every row are as
// they were.
TEST_F(AlteradorDeEsquemaTest, ReconstrucaoMortaNoMeioDeixaATabelaComoEstava)
{
    const QString passo = QStringLiteral("reconstrucao");
    const QString variavel = QStringLiteral("VEXO_BANCO_RECONSTRUIDO");
    if (teste::PassoMorto::ehOPasso(passo)) {
        db::Connection outra;
        outra.setConnectionString(teste::PassoMorto::valor(variavel));
        outra.Open();
        if (outra.motor() == db::Motor::SQLite) outra.Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        outra.BeginTrans();
        Tabela novoPai("Pai");
        novoPai.coluna("Cd_Pai", Long).coluna("Nm_Pai", VarChar(30)).chave({"Cd_Pai"});
        AlteradorDeEsquema(outra).reconstruir(QStringLiteral("Pai"), novoPai);
        FAIL() << "the rebuild went past its point";
    }
    const EsquemaNoBanco inicial = EsquemaNoBanco::ler(conexao);
    const QStringList todas{QStringLiteral("Pai"), QStringLiteral("Filho"), QStringLiteral("Neto")};
    const QStringList retratoInicial = EsquemaNoBanco::retratoDasLinhas(conexao, todas);

    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, "AlteradorDeEsquema.reconstruir", {{variavel, banco.stringConexao()}});
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();

    EXPECT_EQ(juntas(diferencasDaForma(inicial, EsquemaNoBanco::ler(conexao))), "");
    EXPECT_EQ(juntas(EsquemaNoBanco::retratoDasLinhas(conexao, todas)), juntas(retratoInicial));
}

}  // namespace

namespace {

// The child as declared, and changed as `mudar` says.
Tabela filho(const std::function<void(Tabela&)>& mudar = {})
{
    Tabela t(QStringLiteral("Filho"));
    t.coluna("Cd_Filho", Long).coluna("Cd_Pai", Long).coluna("Nm_Filho", VarChar(10), NaoNulo);
    t.coluna("Qt_Filho", Integer, Anulavel, "0");
    if (mudar) mudar(t);
    return t;
}

Tabela& chavesDoFilho(Tabela& t, const QStringList& chave = {"Cd_Filho"})
{
    return t.chave(chave).indice("Filho_01", {"Cd_Pai", "Nm_Filho"}).estrangeira("FK_Filho_Pai", {"Cd_Pai"}, "Pai");
}

// A table brought to its declaration: each case ends with the live table
// equal to the declared one and the rows kept (or filled by the rules),
// and a second run changes nothing.
TEST_F(AlteradorDeEsquemaTest, AjustadaADeclaracao)
{
    const struct {
        const char* caso;
        Tabela declaracao;
        AlteradorDeEsquema::Copia regras;
        const char* consulta;
        const char* linhas;
    } casos[] = {
        {"already declared", filho([](Tabela& t) { chavesDoFilho(t); }), {},
         "SELECT Cd_Filho, Cd_Pai, Nm_Filho, Qt_Filho FROM Filho ORDER BY 1", "10|1|x|3;11|2|y|<null>"},
        {"a nullable column missing", filho([](Tabela& t) { chavesDoFilho(t.coluna("Vl_Novo", Money)); }), {},
         "SELECT Cd_Filho, Vl_Novo FROM Filho ORDER BY 1", "10|<null>;11|<null>"},
        {"another key",
         [] {
             Tabela t(QStringLiteral("Neto"));
             t.coluna("Cd_Neto", Long).coluna("Cd_Filho", Long).coluna("Cd_Pai", Long);
             t.chave({"Cd_Neto", "Cd_Filho"}).estrangeira("FK_Neto_Filho", {"Cd_Filho"}, "Filho");
             return t;
         }(),
         {}, "SELECT Cd_Neto, Cd_Filho, Cd_Pai FROM Neto ORDER BY 1", "100|10|1;101|11|9"},
        {"a NOT NULL column filled by its rule",
         filho([](Tabela& t) { chavesDoFilho(t.coluna("Qt_Dobro", Integer, NaoNulo)); }),
         {{QStringLiteral("Qt_Dobro"), QStringLiteral("COALESCE(Qt_Filho, 0) * 2")}},
         "SELECT Cd_Filho, Qt_Dobro FROM Filho ORDER BY 1", "10|6;11|0"},
        {"a table missing, with its reference rows",
         [] {
             Tabela t(QStringLiteral("Novo"));
             t.coluna("Cd_Novo", Long).coluna("Nm_Novo", VarChar(10)).chave({"Cd_Novo"});
             t.linhasIniciais({"Cd_Novo", "Nm_Novo"}, {{1, "GERAL"}});
             return t;
         }(),
         {}, "SELECT Cd_Novo, Nm_Novo FROM Novo", "1|GERAL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        iniciar();
        alterador.ajustarADeclaracao(c.declaracao, c.regras);
        const FormaDaTabela declarada = FormaDaTabela::daDeclaracao(c.declaracao, conexao.motor());
        const auto forma = EsquemaNoBanco::lerTabela(conexao, c.declaracao.nome());
        ASSERT_TRUE(forma);
        FormaDaTabela esperada = declarada;
        for (auto& e : esperada.estrangeiras)
            if (e.colunasPai.isEmpty()) e.colunasPai = EsquemaNoBanco::lerTabela(conexao, e.tabelaPai)->chave;
        EXPECT_EQ(juntas(diferencasDaForma(*forma, esperada)), "");
        EXPECT_EQ(linhas(QLatin1String(c.consulta)), c.linhas);
        const EsquemaNoBanco antes = EsquemaNoBanco::ler(conexao);
        const QStringList retratoAntes = EsquemaNoBanco::retratoDasLinhas(conexao, {c.declaracao.nome()});
        alterador.ajustarADeclaracao(c.declaracao, c.regras);
        EXPECT_EQ(juntas(diferencasDaForma(antes, EsquemaNoBanco::ler(conexao))), "");
        EXPECT_EQ(EsquemaNoBanco::retratoDasLinhas(conexao, {c.declaracao.nome()}), retratoAntes);
        terminar(false);
    }
}

// A declared fill factor, as PostgreSQL reports the table's options: set in
// place on a table of the declared layout with no row written again (the
// same file, the same rows), no index marked for CLUSTER where none was, a
// station's own mark kept; set by a change of the layout, which the server
// makes in place (the same file); kept by a rebuild into a form that names
// none. A second adjustment writes nothing again. SQLite keeps no such
// setting and takes every case as a plain one.
TEST_F(AlteradorDeEsquemaTest, FatorDePreenchimentoDeclaradoEMantido)
{
    const auto comFator = [](Tabela& t) { chavesDoFilho(t).fatorDePreenchimento(70); };
    const Tabela declarada = filho(comFator);
    const Tabela comColuna = filho([&](Tabela& t) { comFator(t.coluna("Qt_Dobro", Integer, NaoNulo)); });
    const Tabela semFator = filho([](Tabela& t) { chavesDoFilho(t.coluna("Vl_Novo", Money)); });
    const struct {
        const char* caso;
        const char* antes;  // PostgreSQL only
        std::function<void()> mudar;
        const Tabela& final;
        const char* agrupadaPor;
        bool reescrita;
    } casos[] = {
        {"set in place", nullptr, [&] { alterador.ajustarADeclaracao(declarada); }, declarada, "", false},
        {"set in place, the station's clustering kept", "CLUSTER Filho USING Filho_01",
         [&] { alterador.ajustarADeclaracao(declarada); }, declarada, "filho_01", false},
        {"a layout changed in place", nullptr,
         [&] { alterador.ajustarADeclaracao(comColuna, {{QStringLiteral("Qt_Dobro"), QStringLiteral("0")}}); },
         comColuna, "", false},
        {"kept by a rebuild into a form naming none", nullptr,
         [&] {
             alterador.ajustarADeclaracao(declarada);
             alterador.reconstruir(QStringLiteral("Filho"), semFator);
         },
         semFator, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        iniciar();
        if (c.antes && !sqlite()) conexao.Execute(QLatin1String(c.antes));
        const qint64 arquivo = sqlite() ? 0 : teste::arquivoDaTabela(conexao, QStringLiteral("Filho"));
        c.mudar();
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Filho, Cd_Pai, Nm_Filho FROM Filho ORDER BY 1")), "10|1|x;11|2|y");
        if (!sqlite()) {
            EXPECT_EQ(teste::tabelasComOpcoes(conexao), QStringList{"filho|fillfactor=70"});
            const qint64 escrito = teste::arquivoDaTabela(conexao, QStringLiteral("Filho"));
            EXPECT_EQ(escrito != arquivo, c.reescrita) << arquivo << " -> " << escrito;
            EXPECT_EQ(linhas(QStringLiteral("SELECT i.relname FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid "
                                            "WHERE x.indrelid = to_regclass('filho') AND x.indisclustered")),
                      c.agrupadaPor);
            alterador.ajustarADeclaracao(c.final);
            EXPECT_EQ(teste::arquivoDaTabela(conexao, QStringLiteral("Filho")), escrito);
        }
        terminar(false);
    }
}

// Rows a new key or a new foreign key would refuse fail the change with
// their count, before anything is changed; none is dropped.
TEST_F(AlteradorDeEsquemaTest, AjusteQueRecusariaLinhasERecusado)
{
    conexao.Execute(QStringLiteral("INSERT INTO Filho VALUES (12, 1, 'x', 4)"));
    Tabela neto(QStringLiteral("Neto"));
    neto.coluna("Cd_Neto", Long)
        .coluna("Cd_Filho", Long)
        .coluna("Cd_Pai", Long)
        .chave({"Cd_Neto"})
        .estrangeira("FK_Neto_Filho", {"Cd_Filho"}, "Filho")
        .estrangeira("FK_Neto_Pai", {"Cd_Pai"}, "Pai");
    const struct {
        const char* caso;
        Tabela declaracao;
        const char* mensagem;
    } casos[] = {
        {"a key with a repeated value", filho([](Tabela& t) { chavesDoFilho(t, {"Cd_Pai", "Nm_Filho"}); }),
         "A tabela Filho tem 1 linhas que a nova chave recusa, solicite intervenção técnica."},
        {"a foreign key to a parent missing", neto,
         "A tabela Neto tem 1 linhas que a nova chave recusa, solicite intervenção técnica."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const EsquemaNoBanco antes = EsquemaNoBanco::ler(conexao);
        const QStringList linhasAntes = EsquemaNoBanco::retratoDasLinhas(conexao, {"Filho", "Neto"});
        iniciar();
        const Erro e = teste::erroDe([&] { alterador.ajustarADeclaracao(c.declaracao); });
        terminar(false);
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao().toStdString(), c.mensagem);
        EXPECT_EQ(juntas(diferencasDaForma(antes, EsquemaNoBanco::ler(conexao))), "");
        EXPECT_EQ(EsquemaNoBanco::retratoDasLinhas(conexao, {"Filho", "Neto"}), linhasAntes);
    }
}

}  // namespace
