/*
 * Runs the upgrade to the current revision on test databases where an administrator added objects
 * of his own, and checks that it either stops before changing anything, in exact words, or carries
 * the object through. Two tables of cases are merged into one parameter list, and one
 * parameterized test takes each case through the same path: build the station, write its rows, add
 * the object, record what it shows, upgrade, compare. A second fixture does this for a foreign key
 * and also watches whether PostgreSQL wrote the ledger again. The order matters throughout: rows
 * go in before the object, and the pictures are taken before the upgrade.
 */
#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "PassoDeAtualizacao.h"

#include <string>

namespace {

// Tells the two kinds of station apart: a case at this version gets the earlier build's database,
// one at another version gets the database the chain of steps makes.
constexpr int32_t Anterior = teste::BancoDaConstrucaoAnterior::Versao;

// One object of an administrator's that a step's change meets, on a
// station at `versao` (an earlier build's 501, or 507): the statements that
// make it on each engine (none: the engine has no such object), what shows
// it standing, and on each engine the words the upgrade stops in before any
// change, or none where the upgrade carries it to the revision; then what
// the administrator runs as the words say.
struct Caso {
    // Goes into the test's name with the version behind it, so it holds letters and digits only,
    // and a name may repeat only under another version.
    const char* nome;
    // Also the version the station must still hold after the upgrade stops.
    int32_t versao;
    // One statement per line: comandos cuts the text at each newline, so no statement may hold
    // one. Adjacent literals without "\n" between them continue the same statement.
    const char* postgresql;
    const char* sqlite;
    // Also one statement per line. The last must be a query that answers at least one row while
    // the object stands; those before it are run again each time.
    const char* visto;
    // Compared with the error's whole description, so a changed comma fails the case. PostgreSQL
    // folds unquoted names to lower case, which is why the words say pessoa_telefones where the
    // statement says Pessoa_Telefones.
    const char* palavrasPostgreSQL;
    const char* palavrasSQLite;
    // Run as one statement, without cutting at newlines. It may be null only where no engine has
    // words, as the test returns before reaching it there.
    const char* remocao;
    // 0 asks for no minimum. The functions with a BEGIN ATOMIC body carry 140000, since PostgreSQL
    // accepts that syntax from release 14 on.
    int servidorMinimo = 0;  // server_version_num the object needs
};

// Step 507 widens the phone in place from the earlier build's 20
// characters; the ledger's entry kind, stored as text, comes to a number
// by the catalogue's adjustment at 508.
const char* const ViewTelefone = "CREATE VIEW Pessoa_Telefones AS SELECT Cd_Pessoa, Cd_Telefone FROM Pessoa";
// Reads through the view and not the table, so it fails if the upgrade loses the view; the order
// is fixed so that two answers can be compared as lists.
const char* const VistoTelefone = "SELECT Cd_Pessoa, Cd_Telefone FROM Pessoa_Telefones ORDER BY 1";
const char* const ViewTipo = "CREATE VIEW Cardex_Tipos AS SELECT Cd_LancamentoCardex, No_Tipo FROM Cardex";

// Joins literals at compile time, so each argument must be a string literal or a run of them. The
// cause comes without its full stop and the remedy without its ending, as both are added here.
#define PALAVRAS(motivo, remedio) motivo ". Nada foi alterado. " remedio " e abra o programa outra vez."
// Ends in a colon and a space, so the cause follows it directly inside PALAVRAS. The types are
// PostgreSQL's names, so this prefix serves only that engine's words.
#define TELEFONE "A atualização não pode mudar o tipo da coluna Pessoa.Cd_Telefone (de varchar(20) para varchar(53)): "
#define TIPO "A atualização não pode mudar o tipo da coluna Cardex.No_Tipo (de varchar(3) para smallint): "
// DEPOIS("ela pode ser criada") gives " (ela pode ser criada de novo depois da atualização)". The
// argument carries the gender: ela for a view or a rule, ele for a trigger (gatilho).
#define DEPOIS(pronome) " (" pronome " de novo depois da atualização)"

// '1.5' has exactly the three characters the text column takes. Only row 72 changes and row 71
// keeps '10', hence the "1 dos seus valores" in the words.
const char* const NumeroDoTipo = "UPDATE Cardex SET No_Tipo = '1.5' WHERE Cd_LancamentoCardex = 72";
// Shows the kinds as stored, so a '1.5' that the stopped upgrade had already turned into a number
// would show as a difference.
const char* const VistoDoTipo = "SELECT Cd_LancamentoCardex, No_Tipo FROM Cardex ORDER BY 1";
// The types are arguments because each engine names them its own way: varchar(3) to smallint on
// PostgreSQL, text to int on SQLite. The target is named twice, in the cause and in the remedy.
#define PALAVRAS_DO_NUMERO(de, para)                                                                                   \
    PALAVRAS("A atualização não pode mudar o tipo da coluna Cardex.No_Tipo (de " de " para " para "): 1 dos seus "    \
             "valores é um número que esse tipo não guarda como está (uma fração num número inteiro, mais casas "      \
             "decimais que as do tipo ou um número fora do seu alcance)",                                            \
             "Corrija esses valores da coluna Cardex.No_Tipo para números que " para " guarde")

// Null SQLite words beside SQLite statements mean that engine must carry the object; where the
// statements are null the case is skipped there and the words are not read. The view appears again
// at 507 without words, since the phone is already wide by then. In the widened case the phone
// text has 58 characters, more than the 53 of the declared type, so the row would not survive a
// change to that width.
const Caso Casos[] = {
    {"VisaoDoTelefone", Anterior, ViewTelefone, ViewTelefone, VistoTelefone,
     PALAVRAS(TELEFONE "a visão public.pessoa_telefones usa essa coluna",
              "Remova a visão public.pessoa_telefones" DEPOIS("ela pode ser criada")),
     nullptr, "DROP VIEW Pessoa_Telefones"},
    {"VisaoDoTelefone", 507, ViewTelefone, ViewTelefone, VistoTelefone, nullptr, nullptr, nullptr},
    // A phone the administrator widened keeps its width, so no type changes
    // under the view.
    {"VisaoDoTelefoneAlargado", Anterior,
     "ALTER TABLE Pessoa ALTER COLUMN Cd_Telefone TYPE varchar(80)\n"
     "UPDATE Pessoa SET Cd_Telefone = '(11) 3131-2931 ramal 204 ou 98765-4321, recado com Zulmira' WHERE Cd_Pessoa = 77\n"
     "CREATE VIEW Pessoa_Telefones AS SELECT Cd_Pessoa, Cd_Telefone FROM Pessoa",
     nullptr,
     "SELECT v.Cd_Pessoa, v.Cd_Telefone, pg_catalog.format_type(a.atttypid, a.atttypmod) FROM Pessoa_Telefones v, "
     "pg_attribute a WHERE a.attrelid = 'pessoa'::regclass AND a.attname = 'cd_telefone' ORDER BY 1",
     nullptr, nullptr, nullptr},
    {"RegraDoTelefone", Anterior,
     "CREATE TABLE Trocas (Cd_Chave integer)\n"
     "CREATE RULE Pessoa_Troca AS ON UPDATE TO Pessoa WHERE NEW.Cd_Telefone IS DISTINCT FROM OLD.Cd_Telefone DO ALSO "
     "INSERT INTO Trocas VALUES (NEW.Cd_Pessoa)",
     nullptr, "SELECT rulename FROM pg_rules WHERE tablename = 'pessoa'",
     PALAVRAS(TELEFONE "a regra pessoa_troca da tabela public.pessoa usa essa coluna",
              "Remova a regra pessoa_troca da tabela public.pessoa" DEPOIS("ela pode ser criada")),
     nullptr, "DROP RULE Pessoa_Troca ON Pessoa"},
    {"PoliticaDoTelefone", Anterior,
     "ALTER TABLE Pessoa ENABLE ROW LEVEL SECURITY\n"
     "CREATE POLICY Pessoa_ComTelefone ON Pessoa USING (Cd_Telefone IS NOT NULL)",
     nullptr, "SELECT policyname, qual FROM pg_policies WHERE tablename = 'pessoa'",
     PALAVRAS(TELEFONE "a política pessoa_comtelefone da tabela public.pessoa usa essa coluna",
              "Remova a política pessoa_comtelefone da tabela public.pessoa" DEPOIS("ela pode ser criada")),
     nullptr, "DROP POLICY Pessoa_ComTelefone ON Pessoa"},
    {"GatilhoDoTelefone", Anterior,
     "CREATE TABLE Trocas (Cd_Chave integer)\n"
     "CREATE FUNCTION troca() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN INSERT INTO Trocas VALUES (1); RETURN NEW; END'\n"
     "CREATE TRIGGER Pessoa_Troca BEFORE UPDATE ON Pessoa FOR EACH ROW WHEN (NEW.Cd_Telefone IS DISTINCT FROM "
     "OLD.Cd_Telefone) EXECUTE FUNCTION troca()",
     "CREATE TABLE Trocas (Cd_Chave integer)\n"
     "CREATE TRIGGER Pessoa_Troca AFTER UPDATE ON Pessoa FOR EACH ROW WHEN NEW.Cd_Telefone IS NOT OLD.Cd_Telefone "
     "BEGIN INSERT INTO Trocas VALUES (NEW.Cd_Pessoa); END",
     "DELETE FROM Trocas\nUPDATE Pessoa SET Cd_Telefone = '11 0000 0000' WHERE Cd_Pessoa = 77\n"
     "UPDATE Pessoa SET Cd_Telefone = '(11) 3131-2931' WHERE Cd_Pessoa = 77\n"
     "SELECT COUNT(*) FROM Trocas",
     PALAVRAS(TELEFONE "o gatilho pessoa_troca da tabela public.pessoa usa essa coluna",
              "Remova o gatilho pessoa_troca da tabela public.pessoa" DEPOIS("ele pode ser criado")),
     nullptr, "DROP TRIGGER Pessoa_Troca ON Pessoa"},
    {"ColunaGeradaDoTelefone", Anterior,
     "ALTER TABLE Pessoa ADD COLUMN Ds_Discagem varchar(60) GENERATED ALWAYS AS (replace(Cd_Telefone, ' ', '')) STORED",
     "ALTER TABLE Pessoa ADD COLUMN Ds_Discagem TEXT GENERATED ALWAYS AS (replace(Cd_Telefone, ' ', '')) VIRTUAL",
     "SELECT Cd_Pessoa, Ds_Discagem FROM Pessoa WHERE Cd_Pessoa = 77",
     PALAVRAS(TELEFONE "a coluna gerada ds_discagem da tabela public.pessoa usa essa coluna",
              "Remova a coluna gerada ds_discagem da tabela public.pessoa" DEPOIS("ela pode ser criada")),
     nullptr, "ALTER TABLE Pessoa DROP COLUMN Ds_Discagem"},
    {"FuncaoDoTelefone", Anterior,
     "CREATE FUNCTION telefone_de(p integer) RETURNS varchar LANGUAGE SQL BEGIN ATOMIC SELECT Cd_Telefone FROM Pessoa "
     "WHERE Cd_Pessoa = p; END",
     nullptr, "SELECT telefone_de(77)",
     PALAVRAS(TELEFONE "a função telefone_de(integer) usa essa coluna",
              "Remova a função telefone_de(integer)" DEPOIS("ela pode ser criada")),
     nullptr, "DROP FUNCTION telefone_de(integer)", 140000},
    {"HerdeiraDaPessoa", Anterior, "CREATE TABLE Pessoa_Arquivo () INHERITS (Pessoa)", nullptr,
     "SELECT pg_catalog.format_type(atttypid, atttypmod) FROM pg_attribute WHERE attrelid = 'pessoa_arquivo'::regclass "
     "AND attname = 'cd_telefone'",
     PALAVRAS("A atualização não pode alterar a tabela Pessoa: a tabela public.pessoa_arquivo herda dela",
              "Desfaça a herança com ALTER TABLE public.pessoa_arquivo NO INHERIT Pessoa (ela pode ser refeita depois "
              "da atualização)"),
     nullptr, "ALTER TABLE Pessoa_Arquivo NO INHERIT Pessoa"},
    {"ChaveDaIdentificacao", Anterior,
     "ALTER TABLE IdentificacaoDoCliente DROP CONSTRAINT identificacaodocliente_pkey\n"
     "ALTER TABLE IdentificacaoDoCliente ADD PRIMARY KEY (Cd_PessoaUsuaria, Cd_Cliente)\n"
     "CREATE TABLE Identificacao_Conferida (Cd_PessoaUsuaria integer, Cd_Cliente integer, CONSTRAINT "
     "FK_Conferida_Identificacao FOREIGN KEY (Cd_PessoaUsuaria, Cd_Cliente) REFERENCES IdentificacaoDoCliente "
     "(Cd_PessoaUsuaria, Cd_Cliente))",
     nullptr, "SELECT conname FROM pg_constraint WHERE conrelid = 'identificacao_conferida'::regclass",
     PALAVRAS("A atualização não pode mudar a chave primária da tabela IdentificacaoDoCliente para (Cd_PessoaUsuaria, "
              "Cd_Cliente, Id_CampoExtraCF): a chave estrangeira fk_conferida_identificacao da tabela "
              "public.identificacao_conferida se refere à chave de hoje (cd_pessoausuaria, cd_cliente)",
              "Remova a chave estrangeira com ALTER TABLE public.identificacao_conferida DROP CONSTRAINT "
              "fk_conferida_identificacao (ela pode ser criada de novo depois da atualização, sobre a nova chave)"),
     nullptr, "ALTER TABLE Identificacao_Conferida DROP CONSTRAINT FK_Conferida_Identificacao"},
    // A kind written as a fraction, which the integer kind would read as 0.
    {"NumeroQueAConversaoMudaria", Anterior, NumeroDoTipo, NumeroDoTipo, VistoDoTipo, PALAVRAS_DO_NUMERO("varchar(3)", "smallint"),
     PALAVRAS_DO_NUMERO("text", "int"), "UPDATE Cardex SET No_Tipo = '15' WHERE Cd_LancamentoCardex = 72"},
    {"NumeroQueAConversaoMudaria", 507, NumeroDoTipo, NumeroDoTipo, VistoDoTipo, PALAVRAS_DO_NUMERO("varchar(3)", "smallint"),
     PALAVRAS_DO_NUMERO("text", "int"), "UPDATE Cardex SET No_Tipo = '15' WHERE Cd_LancamentoCardex = 72"},
};

// The same objects over the ledger's entry kind, which the station holds
// as text, from either station.
struct CasoDoLedger {
    // These fields go into a Caso, so the rules for its texts hold here too: one statement per
    // line, the last line of visto a query with an answer.
    const char* nome;
    const char* postgresql;
    const char* sqlite;
    const char* visto;
    // There is no counterpart for SQLite: an object with SQLite statements in this table is
    // expected to pass the upgrade on that engine.
    const char* palavrasPostgreSQL;
    const char* remocao;
    int servidorMinimo = 0;
};

// Each entry runs twice, once per station. COUNT(*) queries suit objects with no rows, as they
// still answer one row. The trigger over the view is SQLite's alone; its query deletes product 91
// before inserting it, so it can run both before and after the upgrade without meeting its own
// row.
const CasoDoLedger CasosDoLedger[] = {
    {"VisaoDoTipo", ViewTipo, ViewTipo, "SELECT Cd_LancamentoCardex, No_Tipo FROM Cardex_Tipos ORDER BY 1",
     PALAVRAS(TIPO "a visão public.cardex_tipos usa essa coluna",
              "Remova a visão public.cardex_tipos" DEPOIS("ela pode ser criada")),
     "DROP VIEW Cardex_Tipos"},
    {"PoliticaDoTipo", "ALTER TABLE Cardex ENABLE ROW LEVEL SECURITY\n"
                       "CREATE POLICY Cardex_DeEntrada ON Cardex USING (No_Tipo <> '20')",
     nullptr, "SELECT policyname FROM pg_policies WHERE tablename = 'cardex'",
     PALAVRAS(TIPO "a política cardex_deentrada da tabela public.cardex usa essa coluna",
              "Remova a política cardex_deentrada da tabela public.cardex" DEPOIS("ela pode ser criada")),
     "DROP POLICY Cardex_DeEntrada ON Cardex"},
    {"GatilhoDoTipo", "CREATE TABLE Trocas (Cd_Chave integer)\n"
                      "CREATE FUNCTION troca() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN INSERT INTO Trocas VALUES (1); "
                      "RETURN NEW; END'\n"
                      "CREATE TRIGGER Cardex_Troca BEFORE UPDATE ON Cardex FOR EACH ROW WHEN (NEW.No_Tipo <> OLD.No_Tipo) "
                      "EXECUTE FUNCTION troca()",
     nullptr, "SELECT tgname FROM pg_trigger WHERE tgname = 'cardex_troca'",
     PALAVRAS(TIPO "o gatilho cardex_troca da tabela public.cardex usa essa coluna",
              "Remova o gatilho cardex_troca da tabela public.cardex" DEPOIS("ele pode ser criado")),
     "DROP TRIGGER Cardex_Troca ON Cardex"},
    {"ColunaGeradaDoTipo",
     "ALTER TABLE Cardex ADD COLUMN Ds_Tipo varchar(10) GENERATED ALWAYS AS ('tipo ' || No_Tipo) STORED", nullptr,
     "SELECT Cd_LancamentoCardex, Ds_Tipo FROM Cardex ORDER BY 1",
     PALAVRAS(TIPO "a coluna gerada ds_tipo da tabela public.cardex usa essa coluna",
              "Remova a coluna gerada ds_tipo da tabela public.cardex" DEPOIS("ela pode ser criada")),
     "ALTER TABLE Cardex DROP COLUMN Ds_Tipo"},
    {"FuncaoQueLeOLedger",
     "CREATE FUNCTION lancamentos() RETURNS bigint LANGUAGE SQL BEGIN ATOMIC SELECT COUNT(*) FROM Cardex; END", nullptr,
     "SELECT lancamentos()", nullptr, nullptr, 140000},
    // A check the kind's conversion breaks: a kind written in letters, which
    // becomes 0, and a kind whose text the number no longer reads as.
    {"VerificacaoQueOTipoConvertidoRecusa",
     "UPDATE Cardex SET No_Tipo = 'AJ' WHERE Cd_LancamentoCardex = 72\n"
     "ALTER TABLE Cardex ADD CONSTRAINT Cardex_TipoInformado CHECK (No_Tipo <> '0')",
     nullptr, "SELECT conname FROM pg_constraint WHERE conrelid = 'cardex'::regclass AND contype = 'c'",
     PALAVRAS(TIPO "a verificação cardex_tipoinformado da tabela public.cardex (CHECK ((no_tipo)::text <> '0'::text)) "
                   "recusaria 1 das suas linhas com os valores convertidos",
              "Remova a verificação com ALTER TABLE public.cardex DROP CONSTRAINT cardex_tipoinformado"
                  DEPOIS("ela pode ser criada")),
     "ALTER TABLE Cardex DROP CONSTRAINT Cardex_TipoInformado"},
    // One the converted kinds keep: the upgrade carries it.
    {"VerificacaoQueOTipoConvertidoGuarda",
     "ALTER TABLE Cardex ADD CONSTRAINT Cardex_TipoConhecido CHECK (No_Tipo IN ('10', '20'))", nullptr,
     "SELECT conname FROM pg_constraint WHERE conrelid = 'cardex'::regclass AND contype = 'c'", nullptr, nullptr},
    {"HerdeiraDoLedger", "CREATE TABLE Cardex_Arquivo () INHERITS (Cardex)", nullptr,
     "SELECT COUNT(*) FROM Cardex_Arquivo",
     PALAVRAS("A atualização não pode alterar a tabela Cardex: a tabela public.cardex_arquivo herda dela",
              "Desfaça a herança com ALTER TABLE public.cardex_arquivo NO INHERIT Cardex (ela pode ser refeita depois "
              "da atualização)"),
     "ALTER TABLE Cardex_Arquivo NO INHERIT Cardex"},
    {"LedgerHerdeiro", "CREATE TABLE Arquivo_Base ()\nALTER TABLE Cardex INHERIT Arquivo_Base", nullptr,
     "SELECT COUNT(*) FROM Arquivo_Base",
     PALAVRAS("A atualização não pode alterar a tabela Cardex: ela herda da tabela public.arquivo_base",
              "Desfaça a herança com ALTER TABLE Cardex NO INHERIT public.arquivo_base (ela pode ser refeita depois da "
              "atualização)"),
     "ALTER TABLE Cardex NO INHERIT Arquivo_Base"},
    // SQLite renames the rebuilt ledger into its name, reading every
    // trigger again: one elsewhere reading the view over it goes and comes
    // back with the view.
    {"GatilhoQueLeAVisao", nullptr,
     "CREATE VIEW Cardex_Tipos AS SELECT Cd_LancamentoCardex, No_Tipo FROM Cardex\n"
     "CREATE TABLE Trocas (Cd_Chave integer)\n"
     "CREATE TRIGGER Produto_Conta AFTER INSERT ON Produto BEGIN INSERT INTO Trocas SELECT COUNT(*) FROM Cardex_Tipos; "
     "END",
     "DELETE FROM Trocas\nDELETE FROM Produto WHERE Cd_Produto = 91\n"
     "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 91, 'ARLA')\n"
     "SELECT Cd_Chave FROM Trocas",
     nullptr, nullptr},
};

// The 12 cases with their own version come first, then the 10 ledger cases for each of the two
// stations, which makes 32 parameters on either engine; what an engine lacks is skipped when the
// test runs.
std::vector<Caso> parametros()
{
    std::vector<Caso> todos(std::begin(Casos), std::end(Casos));
    // The null in the seventh place is palavrasSQLite. The fields are filled by position, so a
    // field added in the middle of Caso shifts what each value here means.
    for (const int32_t versao : {Anterior, 507})
        for (const CasoDoLedger& c : CasosDoLedger)
            todos.push_back({c.nome, versao, c.postgresql, c.sqlite, c.visto, c.palavrasPostgreSQL, nullptr, c.remocao,
                             c.servidorMinimo});
    return todos;
}

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Caso; without
// it a failure would print the struct's bytes.
void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome << " de " << caso.versao;
}

// Null gives an empty list, which the test reads as an object the engine does not have. "A\nB"
// gives two statements; a newline at the end would add an empty third one, since split keeps empty
// parts.
QStringList comandos(const char* texto)
{
    return texto ? QString::fromUtf8(texto).split(QLatin1Char('\n')) : QStringList();
}

// The parameter is a whole case, and the members read it through GetParam, so they can be called
// only from inside a running test.
class ObjetosNoCaminho : public PassoDeAtualizacao, public ::testing::WithParamInterface<Caso> {
protected:
    // False when the station could not be built; the test then skips and does not fail.
    bool naVersaoDoCaso() { return GetParam().versao == Anterior ? naConstrucaoAnterior() : naVersao(GetParam().versao); }

    // A person with a phone and three ledger rows whose entry kind the
    // station holds as text, as an earlier build stored it.
    void linhasDoPosto()
    {
        // The alteration works on the open connection, so it stands between this opening and its
        // closing.
        sistema->AbrirConexao(QStringLiteral("Teste"));
        // Done at both versions, so the "de varchar(3)" in the expected words holds for either
        // station. It comes before the rows, which then enter with their kinds as text.
        AlteradorDeEsquema(conexao()).alterarTipo(QStringLiteral("Cardex"), QStringLiteral("No_Tipo"), tipos::VarChar(3));
        sistema->FecharConexao(QStringLiteral("Teste"));
        // The cases rely on these keys: person 77 is the one whose phone they change or read, and
        // ledger row 72 the one whose kind they spoil. Kinds '10' and '20' both convert to numbers
        // unharmed.
        semVerificar({QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_Telefone) VALUES "
                                     "(77, 'AUTO POSTO 31', '(11) 3131-2931')"),
                      QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES "
                                     "(1, 13, 'GASOLINA'), (1, 14, 'ETANOL')"),
                      QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                     "No_Tipo, Qt_Unidade, Vl_Unitario, Nm_Doc) VALUES "
                                     "(1, 71, 13, '2030-01-13 00:00:00', '10', 5, 5.79, 'NF 18'), "
                                     "(1, 72, 14, '2031-12-31 00:00:00', '20', 7, 4.5, 'NF 31')")});
    }

    // What the case's query shows, the statements before its last run first.
    QStringList visto()
    {
        QStringList consulta = comandos(GetParam().visto);
        // takeLast needs a list that is not empty, so a case may not leave visto null.
        const QString ultima = consulta.takeLast();
        // These may write. The phone trigger's query empties Trocas, changes the phone and puts it
        // back, so the count is that of its own two updates and not of earlier ones.
        for (const QString& sql : consulta) executar(sql);
        return linhas(ultima);
    }

    // The server answers one number, such as 140000. An empty answer becomes 0, which is below any
    // minimum and skips the case. SHOW is PostgreSQL's, so call this on that engine only.
    int versaoDoServidor() { return linhas(QStringLiteral("SHOW server_version_num")).value(0).toInt(); }

    // Schema and rows from the same moment, so a stop that altered a table but left its rows, or
    // the reverse, is still noticed.
    struct Retrato {
        EsquemaNoBanco esquema;
        QStringList linhas;
    };
    // Opens and closes the connection itself, so it must not be called with "Teste" already open.
    Retrato retrato()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        Retrato r{EsquemaNoBanco::ler(conexao()), {}};
        QStringList tabelas;
        // The catalogue describes the current revision, and an older station may lack some of its
        // tables; asking for the rows of those would fail. Tables outside the catalogue, such as
        // Trocas, have no rows pictured.
        for (const Tabela* t : Catalogo::padrao().ordemDeCriacao())
            if (r.esquema.tabela(t->nome())) tabelas << t->nome();
        r.linhas = EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas);
        sistema->FecharConexao(QStringLiteral("Teste"));
        return r;
    }
};

// Before its first step the upgrade finds the object the change would meet:
// it stops, the station at its version and nothing changed, in words that
// name the object and what the administrator does; once they did it the
// next start upgrades. Where the steps carry the object, the station comes
// to the revision with the object standing as it stood.
TEST_P(ObjetosNoCaminho, ParaAntesDeMudarOuChegaComOObjeto)
{
    const Caso& caso = GetParam();
    if (!naVersaoDoCaso())
        GTEST_SKIP() << "banco de teste indisponivel";
    const QStringList preparo = comandos(postgres() ? caso.postgresql : caso.sqlite);
    // Null statements for this engine arrive here as an empty list.
    if (preparo.isEmpty())
        GTEST_SKIP() << "o motor não tem esse objeto";
    // The engine is tested first, so SQLite never gets the SHOW query.
    if (postgres() && versaoDoServidor() < caso.servidorMinimo)
        GTEST_SKIP() << "o servidor não tem esse objeto";
    // Must come before the object: this changes the type of Cardex.No_Tipo, which PostgreSQL
    // refuses once a view or a generated column uses it, and the object's statements in turn
    // update rows 72 and 77.
    linhasDoPosto();
    for (const QString& sql : preparo) executar(sql);
    const QStringList antes = visto();
    // Two empty answers would be equal and prove nothing about the object.
    ASSERT_FALSE(antes.isEmpty());
    const char* palavras = postgres() ? caso.palavrasPostgreSQL : caso.palavrasSQLite;

    // No words on this engine means the upgrade must run to its end. The ledger's kinds may have
    // become numbers on the way, and the answer must still read the same: '10' before, 10 after.
    if (!palavras) {
        atualizarAte(BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(visto(), antes);
        return;
    }
    // Taken after the object and after the first visto, so neither counts as a change made by the
    // upgrade.
    const Retrato guardado = retrato();
    const Erro e = teste::erroDe([&] { atualizarAte(BPAtualizarBancoDeDados::Revisao); });
    EXPECT_EQ(e.descricao().toStdString(), palavras);
    // A stop in a later step, after earlier ones had stored their versions, would fail here even
    // with the right words.
    EXPECT_EQ(versao(), caso.versao);
    // Taken before visto runs again, because its statements may write to the station.
    const Retrato depois = retrato();
    semDiferencas(EsquemaNoBanco::diferencas(depois.esquema, guardado.esquema));
    EXPECT_EQ(depois.linhas, guardado.linhas);
    EXPECT_EQ(visto(), antes);

    // Does just what the words tell the administrator and nothing more, so the upgrade that
    // follows proves the advice is enough.
    executar(QString::fromUtf8(caso.remocao));
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
}

// The parameter is the station's version: 507 from the chain, or the earlier build's.
class EstrangeiraDoAdministrador : public PassoDeAtualizacao, public ::testing::WithParamInterface<int32_t> {
protected:
    // Name and full definition together, so a key that came back under its name but with other
    // columns would show. The name is sought in lower case, as PostgreSQL stored it. A missing key
    // gives an empty string.
    QString chave()
    {
        return linhas(QStringLiteral("SELECT conname, pg_catalog.pg_get_constraintdef(oid) FROM pg_constraint "
                                     "WHERE conrelid = 'cardex'::regclass AND conname = 'cardex_empresadoadministrador'"))
            .join(QLatin1Char(','));
    }
    // PostgreSQL gives a table a new relfilenode when it writes its rows again, and a copy swapped
    // into the name brings its own. The same number before and after therefore means the ledger
    // was not rewritten; changes to the catalogue alone leave it as it is.
    QString arquivoDoLedger()
    {
        return linhas(QStringLiteral("SELECT relfilenode FROM pg_class WHERE oid = 'cardex'::regclass")).join(QString());
    }
};

// A foreign key of the administrator's on the ledger's declared columns,
// under a name the system never gave: the ledger a chain's station holds
// as declared is not written again for it, and one an earlier build's
// station holds otherwise is rebuilt with it; it stands either way.
TEST_P(EstrangeiraDoAdministrador, FicaENaoFazReescreverATabela)
{
    if (!(GetParam() == Anterior ? naConstrucaoAnterior() : naVersao(GetParam())))
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite keeps no foreign key's name";
    // Only the earlier build's station gets the kind as text. The one at 507 keeps its declared
    // type, so nothing but the key could cause a rewrite there.
    if (GetParam() == Anterior) {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        AlteradorDeEsquema(conexao()).alterarTipo(QStringLiteral("Cardex"), QStringLiteral("No_Tipo"), tipos::VarChar(3));
        sistema->FecharConexao(QStringLiteral("Teste"));
    }
    executar(QStringLiteral("ALTER TABLE Cardex ADD CONSTRAINT Cardex_EmpresaDoAdministrador FOREIGN KEY "
                            "(Cd_PessoaUsuaria) REFERENCES EmpresaUsuaria (Cd_PessoaUsuaria)"));
    const QString antes = chave();
    ASSERT_FALSE(antes.isEmpty());
    // Read after the key was added, so it is the file the upgrade itself meets.
    const QString arquivo = arquivoDoLedger();

    atualizarAte(BPAtualizarBancoDeDados::Revisao);

    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    // The definition must match to the letter, whether the key was left alone or made again with a
    // rebuilt table.
    EXPECT_EQ(chave(), antes);
    // From the earlier build the kind goes from text to a number, which needs the rows written
    // again, so the file is compared for 507 alone.
    if (GetParam() == 507) {
        EXPECT_EQ(arquivoDoLedger(), arquivo);
    }
}

// Names the runs De507 and De501.
INSTANTIATE_TEST_SUITE_P(AtualizacaoComEstrangeira, EstrangeiraDoAdministrador, ::testing::Values(507, Anterior),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return "De" + std::to_string(info.param); });

// Names each run after its case and version, such as VisaoDoTelefoneDe501 and
// VisaoDoTelefoneDe507. GoogleTest refuses duplicate names, so a new case must differ in one of
// the two, across both tables.
INSTANTIATE_TEST_SUITE_P(AtualizacaoNoCaminho, ObjetosNoCaminho, ::testing::ValuesIn(parametros()),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nome) + "De" + std::to_string(info.param.versao);
                         });

}  // namespace
