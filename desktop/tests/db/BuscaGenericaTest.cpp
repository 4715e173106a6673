/*
 * Works the generic search window as a user would: picks a filter, types the text, clicks the
 * search button, and reads back the grid, the counter and the returned columns. The windows come
 * from the BuilderBusca singleton, which borrows the fixture's BOSistema and error writer and
 * gives them up in TearDown. The table-driven cases go through procurar, which also expects a
 * message box when a search should find nothing. One case repeats its searches over a direct login
 * and over a pooler, and checks the stored data through a separate connection.
 */
#include "BancoComCatalogo.h"

#include "BOSistema.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagemRoteirizada.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ComboBox.h"
#include "ExecutorModalRoteirizado.h"
#include "FlexGrid.h"
#include "GravadorDeLogDeErros.h"
#include "MaskEdBox.h"
#include "PgBouncerTemporario.h"
#include "ReservaPostgreSQL.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using teste::CaixaMensagemRoteirizada;

// Products and customers of company 1, and one of each of company 2 that the
// openers' condition keeps out.
struct Hostil {
    // Both the key given to the builder and the table name that abrir puts before Cd_PessoaUsuaria
    // in the opener's condition.
    const char* chave;
    // The caption as the attribute box lists it, decoded as UTF-8 because some captions have
    // accents.
    const char* atributo;
    // Read as Latin-1, so it has to stay plain ASCII, unlike the caption and the text.
    const char* operador;
    // Typed key by key just as it stands, with no SQL escaping. A "\\" in the source is a single
    // backslash for the window.
    const char* texto;
    // The order counts, as the list is compared whole with the grid from top to bottom; products
    // come by name, not by code.
    QStringList achados;  // empty: nothing found, which the window says
};

class BuscaGenericaTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        bo.setObVO(std::shared_ptr<VOSistema>(&sistema, [](VOSistema*) {}));
        // The builder is a singleton and outlives each test, so it is lent this fixture's objects
        // here and must not keep them past TearDown.
        BuilderBusca::instancia().setObBOSistema(&bo);
        BuilderBusca::instancia().setObGravador(&gravador);
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (2, 'Posto Dois')"));
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        // Company, code, name and price. The names are pasted between quotes in the SQL, so a
        // quote is doubled here: D''Agua is stored as D'Agua. Product 14 belongs to company 2 and
        // would turn up in a search for "%" if the opener's condition were lost.
        const char* produtos[][4] = {
            {"1", "10", "Gasolina Comum", "5.49"}, {"1", "11", "D''Agua Mineral", "2"},
            {"1", "12", "50% OFF", "1"},           {"1", "13", "Oleo_2T", "30"},
            {"2", "14", "Gasolina Vizinha", "5"},
        };
        // The arg call with several arguments fills all the places in one pass, so a percent sign
        // inside an inserted name cannot be taken for a place marker.
        for (const auto& p : produtos)
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                    "VALUES (%1, %2, '%3', %4)")
                         .arg(QLatin1String(p[0]), QLatin1String(p[1]), QString::fromUtf8(p[2]), QLatin1String(p[3])));
        // Customer 21 holds "1 OR 1=1" as plain data in Cd_CgcCpf. An equality search for that
        // text must find this one row, whereas the same text run as a condition would match every
        // row.
        const char* clientes[][4] = {
            {"1", "20", "Ana O''Hara", "111.222.333-44"},
            {"1", "21", "Bruno Lima", "1 OR 1=1"},
            {"1", "22", "Carla Souza", "555.666.777-88"},
            {"2", "23", "Ana Vizinha", "999.888.777-66"},
        };
        for (const auto& c : clientes) {
            // A customer is two rows with the same code: the name and Cd_CgcCpf are in Pessoa, the
            // tie to the company is in Cliente.
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (%1, '%2', '%3')")
                         .arg(QLatin1String(c[1]), QString::fromUtf8(c[2]), QLatin1String(c[3])));
            executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (%1, %2)")
                         .arg(QLatin1String(c[0]), QLatin1String(c[1])));
        }
    }

    void TearDown() override
    {
        // The builder lets go of its windows while bo and gravador are still alive, and only then
        // are its pointers to them cleared. GoogleTest also runs TearDown after a skipped SetUp,
        // when nothing was lent; the calls are the same then.
        BuilderBusca::instancia().liberar();
        BuilderBusca::instancia().setObBOSistema(nullptr);
        BuilderBusca::instancia().setObGravador(nullptr);
        BancoComCatalogo::TearDown();
    }

    // Asks the builder for the window of a key, limited to company 1, and shows it without a modal
    // loop so that the test can go on driving it. The key doubles as the table name in the
    // condition, so it must name a table that has Cd_PessoaUsuaria.
    BuscaGenerica& abrir(const char* chave)
    {
        BuscaGenerica* busca = BuilderBusca::instancia().FactoryBusca(
            QLatin1String(chave), QStringLiteral("%1.Cd_PessoaUsuaria = 1").arg(QLatin1String(chave)));
        EXPECT_NE(busca, nullptr);
        busca->show();
        return *busca;
    }

    // The first filter line as the user fills it: attribute and operator
    // picked, the text typed, then "&Pesquisar" clicked.
    static void filtrar(BuscaGenerica& busca, const QString& atributo, const QString& operador, const QString& texto)
    {
        const QList<ComboBox*> atributos = busca.findChildren<ComboBox*>(QStringLiteral("Nm_AtributoPesquisa"));
        const QList<ComboBox*> operadores = busca.findChildren<ComboBox*>(QStringLiteral("Nm_Operador"));
        // The attribute is picked before the text is typed, because it decides the field's mask:
        // with a date attribute the keys 31022009 become 31/02/2009.
        atributos.at(0)->setListIndex(atributos.at(0)->findText(atributo));
        operadores.at(0)->setListIndex(operadores.at(0)->findText(operador));
        MaskEdBox* procura = busca.findChildren<MaskEdBox*>(QStringLiteral("Ds_Procura")).at(0);
        // The same window may be searched several times in a row, and without this the new keys
        // would join the earlier text.
        procura->clear();
        QTest::keyClicks(procura, texto);
        QTest::mouseClick(busca.controle<QPushButton>("cmdPesquisar"), Qt::LeftButton);
    }

    // Column 1 of every row found.
    static QStringList codigos(const BuscaGenerica& busca)
    {
        const FlexGrid& grid = *busca.controle<FlexGrid>("Grid");
        QStringList r;
        // Row 0 holds the headings, so the data starts at 1 and a grid with headings alone gives
        // an empty list.
        for (int linha = 1; linha < grid.Rows(); ++linha)
            r << grid.TextMatrix(linha, 1);
        return r;
    }

    // The case's filter typed into the window of its key: it finds the codes
    // the case names and counts them, or says it found nothing.
    void procurar(const Hostil& caso)
    {
        SCOPED_TRACE(std::string(caso.chave) + " " + caso.operador + " " + caso.texto);
        CaixaMensagemRoteirizada caixa;
        // The box is scripted only for a case that should find nothing. Its text carries the key,
        // for example "Registro nao encontrado(Produto)".
        if (caso.achados.isEmpty())
            caixa.esperar({QStringLiteral("Registro nao encontrado(%1)").arg(QLatin1String(caso.chave)),
                           QStringLiteral("Vexo - Teste"), vbOKOnly, vbCritical},
                          vbOK);
        BuscaGenerica& busca = abrir(caso.chave);
        filtrar(busca, QString::fromUtf8(caso.atributo), QLatin1String(caso.operador), QString::fromUtf8(caso.texto));
        EXPECT_EQ(codigos(busca), caso.achados);
        EXPECT_EQ(busca.controle<QLabel>("Qt_Encontrados")->text(),
                  caso.achados.isEmpty() ? QStringLiteral("0") : QString::number(caso.achados.size()));
        // Nothing left pending means that the scripted box did appear; an empty grid without the
        // message would fail here.
        EXPECT_EQ(caixa.pendentes(), 0u);
        // The window is only hidden. The builder still holds it, and the next case with the same
        // key asks for it again.
        busca.hide();
    }

    int contar(const char* tabela)
    {
        // Counts without any company condition, so the rows of company 2 are included: five
        // products and four customers after SetUp.
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(tabela)), QStringLiteral("n"))
            .paraLong();
    }

    BOSistema bo;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Teste"), QStringLiteral("Teste")};
};

// Every text reaches the database as a literal of its own: quotes, SQL and a
// code that reads as a condition find only what holds them as typed. "%" and
// "_" keep their wildcard meaning under CONTENDO and are plain characters
// under IGUAL A.
TEST_F(BuscaGenericaTest, FiltrosHostisCasamLiteralmenteEATabelaFicaIntacta)
{
    // CONTENDO "%" returns the four products of company 1 in name order: 50% OFF, D'Agua Mineral,
    // Gasolina Comum, Oleo_2T. Under IGUAL A the same "%" finds nothing, as no product has that
    // name. "31/02/2009" is ordinary text for a description, so it is searched and not refused as
    // a date.
    const Hostil casos[] = {
        {"Produto", "DESCRIÇÃO", "IGUAL A", "D'Agua Mineral", {"11"}},
        {"Produto", "DESCRIÇÃO", "CONTENDO", "'", {"11"}},
        {"Produto", "DESCRIÇÃO", "IGUAL A", "%", {}},
        {"Produto", "DESCRIÇÃO", "IGUAL A", "50% OFF", {"12"}},
        {"Produto", "DESCRIÇÃO", "CONTENDO", "%", {"12", "11", "10", "13"}},
        {"Produto", "DESCRIÇÃO", "IGUAL A", "_", {}},
        {"Produto", "DESCRIÇÃO", "CONTENDO", "o_2", {"13"}},
        {"Produto", "DESCRIÇÃO", "CONTENDO", "'; DROP TABLE Produto; --", {}},
        {"Produto", "DESCRIÇÃO", "IGUAL A", "31/02/2009", {}},
        {"Cliente", "NOME", "CONTENDO", "O'Hara", {"20"}},
        {"Cliente", "CPF/CNPJ", "IGUAL A", "1 OR 1=1", {"21"}},
        {"Cliente", "CPF/CNPJ", "CONTENDO", "' OR '1'='1", {}},
        {"Cliente", "NOME", "CONTENDO", "'; DROP TABLE Produto; --", {}},
        {"Cliente", "NOME", "CONTENDO", "_", {"20", "21", "22"}},
    };
    for (const Hostil& caso : casos) {
        procurar(caso);
        // Counted after each search and not once at the end, so that a lost table or row is traced
        // to the text that caused it.
        EXPECT_EQ(contar("Produto"), 5);
        EXPECT_EQ(contar("Cliente"), 4);
    }
}

// Behind a pgbouncer in session mode that drops the login's options
// (ignore_startup_parameters = options), on a database defaulting
// standard_conforming_strings = off: a typed text that would close its
// literal under that setting finds nothing and runs nothing, CONTENDO finds
// as on a direct login, a trailing "\" is searched as typed, and such a
// text written by the dialect's literal is stored as typed, as on a direct
// login to the same database. Another connection, direct, reads what is
// stored.
TEST_F(BuscaGenericaTest, AtravesDeUmPoolerOTextoDigitadoNaoRodaComoSql)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "o pooler é de um servidor";
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    // Gives every customer the same limit, so the DISTINCT list read after each search is a single
    // value as long as no typed UPDATE has run.
    executar(QStringLiteral("UPDATE Cliente SET Vl_Limite = 500"));
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                            "VALUES (1, 15, %1, 9)")
                 .arg(DialetoSql::de(db::Motor::PostgreSQL).text(QStringLiteral("Filtro c:\\"))));
    // A default set by ALTER DATABASE reaches only sessions that start afterwards. That is why the
    // loop below closes the connection and logs in again before it searches.
    const QString alterar = QStringLiteral("ALTER DATABASE %1 SET ").arg(banco.nomeBanco());
    banco.administrar({alterar + QStringLiteral("standard_conforming_strings = off"),
                       alterar + QStringLiteral("IntervalStyle = sql_standard"),
                       alterar + QStringLiteral("extra_float_digits = 0")});
    db::Connection direta;
    direta.setConnectionString(banco.stringConexao());
    direta.Open();
    // Gives the first field of the first row as text, read over the direct connection. The checks
    // therefore do not depend on the session being tested, and they see only what was committed.
    const auto guardado = [&](const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, &direta);
        return rs.Fields(0).Value().paraString().toStdString();
    };
    // Confirms the trailing backslash is stored before the searches for product 15 rely on it.
    ASSERT_EQ(guardado(QStringLiteral("SELECT Nm_Produto FROM Produto WHERE Cd_Produto = 15")), "Filtro c:\\");
    teste::PgBouncerTemporario pooler;
    // In session mode a client keeps one server session for as long as it is connected, so the
    // setting read by SHOW also holds for the searches that follow it.
    ASSERT_TRUE(pooler.iniciar(banco.servidor(), QStringLiteral("session"), banco.usuario(), banco.senha(), 2))
        << pooler.relato().toStdString();
    // Doubling the quote alone would turn the first text into '\'';UPDATE and so on. With
    // standard_conforming_strings off, \' is an escaped quote and the next quote ends the literal,
    // so the UPDATE would run. With the setting on, the backslash is a plain character and the
    // doubled quote stays inside the literal.
    const Hostil casos[] = {
        {"Cliente", "NOME", "IGUAL A",
         "\\';UPDATE CLIENTE SET VL_LIMITE=999999;SELECT 1 FROM PESSOA,CLIENTE WHERE TRUE--", {}},
        {"Cliente", "NOME", "CONTENDO", "O'Hara", {"20"}},
        {"Cliente", "NOME", "CONTENDO", "\\'", {}},
        {"Produto", "DESCRIÇÃO", "IGUAL A", "Filtro c:\\", {"15"}},
        {"Produto", "DESCRIÇÃO", "CONTENDO", "c:\\", {"15"}},
    };
    // The same database over two routes. The direct login carries its own session options, which
    // win over the altered default and keep the setting on; the pooler drops them, and the default
    // of off applies.
    const struct {
        const char* nome;
        QString servidor;
        const char* strings;  // standard_conforming_strings as the session has it
    } caminhos[] = {{"direto", banco.servidor(), "on"}, {"pelo pooler", pooler.servidor(), "off"}};
    for (const auto& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        sistema.FecharConexao(QStringLiteral("Teste"));
        // Emptied after the close and before the address changes, so that the connection opened
        // next is a new login over this route and not an earlier session used again.
        db::ReservaPostgreSQL::esvaziar();
        sistema.ServidorBd = caminho.servidor;
        sistema.AbrirConexao(QStringLiteral("Teste"));
        // Proves that the route gives the session it is meant to give; with the setting on in both
        // rounds the second would add nothing to the first.
        EXPECT_EQ(ler(QStringLiteral("SHOW standard_conforming_strings"), QStringLiteral("standard_conforming_strings"))
                      .paraString()
                      .toStdString(),
                  caminho.strings);
        // Written by a literal of the dialect, as the data-access classes write one.
        const int codigo = caminho.strings == std::string("on") ? 16 : 17;
        // Has a backslash before a quote at the start and another as its last character, right
        // before the quote that closes the literal. Both must come back unchanged.
        const QString digitado = QStringLiteral("\\';UPDATE CLIENTE SET VL_LIMITE=1;--\\");
        // The direct route stores this as product 16 and the pooler route as 17, so the two rounds
        // do not collide. The text goes in with the last arg call, so nothing in it can be taken
        // for a place marker.
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, %1, %2, 9)")
                     .arg(codigo)
                     .arg(DialetoSql::de(db::Motor::PostgreSQL).text(digitado)));
        EXPECT_EQ(guardado(QStringLiteral("SELECT Nm_Produto FROM Produto WHERE Cd_Produto = %1").arg(codigo)),
                  digitado.toStdString());
        for (const Hostil& caso : casos) {
            procurar(caso);
            // The cast shows four decimals, so an unchanged table gives "500.0000"; a limit
            // altered for some customers would add a second value to the list.
            EXPECT_EQ(guardado(QStringLiteral("SELECT string_agg(DISTINCT CAST(Vl_Limite AS TEXT), ' ') FROM Cliente")),
                      "500.0000");
            // The five products of SetUp plus product 15. Codes 16 and 17 are left out because
            // their number depends on the round.
            EXPECT_EQ(guardado(QStringLiteral("SELECT COUNT(*) FROM Produto WHERE Cd_Produto < 16")), "6");
        }
    }
    // The fixture closes its connection after the pooler is gone.
    sistema.FecharConexao(QStringLiteral("Teste"));
    // No session that runs through the pooler may stay in the reserve, since the pooler object
    // ends with this test and the connection opened next goes straight to the server.
    db::ReservaPostgreSQL::esvaziar();
    sistema.ServidorBd = banco.servidor();
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// A date that the calendar does not have is refused before any search.
TEST_F(BuscaGenericaTest, DataInexistenteERecusadaComMensagem)
{
    // Called with an empty condition, unlike abrir, which would limit the search to company 1.
    BuscaGenerica* busca = BuilderBusca::instancia().FactoryBusca(QStringLiteral("NotaEntrada"), {});
    ASSERT_NE(busca, nullptr);
    busca->show();
    CaixaMensagemRoteirizada caixa;
    // This box carries the application's name and an exclamation icon, while the "nothing found"
    // box has the error writer's title and vbCritical.
    caixa.esperar({QStringLiteral("Data inválida: 31/02/2009"), QCoreApplication::applicationName(), vbOKOnly,
                   vbExclamation},
                  vbOK);
    filtrar(*busca, QStringLiteral("EMISSÃO"), QStringLiteral("IGUAL A"), QStringLiteral("31022009"));
    EXPECT_EQ(busca->findChildren<MaskEdBox*>(QStringLiteral("Ds_Procura")).at(0)->Text(),
              QStringLiteral("31/02/2009"))
        << "the date mask";
    EXPECT_TRUE(codigos(*busca).isEmpty());
}

TEST_F(BuscaGenericaTest, MesmaJanelaSoParaAMesmaChaveECondicao)
{
    BuilderBusca& builder = BuilderBusca::instancia();
    const QString daEmpresa = QStringLiteral("Produto.Cd_PessoaUsuaria = 1");
    BuscaGenerica* primeira = builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa);
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->windowTitle(), QStringLiteral("Busca por Produto"));
    EXPECT_EQ(builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa), primeira);

    BuscaGenerica* cliente = builder.FactoryBusca(QStringLiteral("Cliente"), QStringLiteral("Cliente.Cd_PessoaUsuaria = 1"));
    EXPECT_NE(cliente, primeira);
    EXPECT_EQ(cliente->windowTitle(), QStringLiteral("Busca por Cliente"));
    EXPECT_EQ(builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa), primeira) << "one window per key";

    // The extra condition makes the builder set up the window again, so primeira is not used from
    // here on. The checks read the condition from the window returned instead of comparing
    // pointers.
    BuscaGenerica* ativos =
        builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa + QStringLiteral(" And Produto.Ic_Ativo <> 0"));
    EXPECT_NE(ativos, nullptr);
    EXPECT_EQ(ativos->Ds_ComplementoClausulaWHERE(), daEmpresa + QStringLiteral(" And Produto.Ic_Ativo <> 0"));
    EXPECT_EQ(builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa)->Ds_ComplementoClausulaWHERE(), daEmpresa)
        << "a changed condition builds the window again";

    // An unloaded window must not be handed out as it is: the next request with the same key and
    // condition has to return a loaded one.
    BuscaGenerica* descarregada = builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa);
    descarregada->Unload();
    EXPECT_TRUE(builder.FactoryBusca(QStringLiteral("Produto"), daEmpresa)->Carregado());

    // A key without a search window gives null, and not a window with nothing in it.
    EXPECT_EQ(builder.FactoryBusca(QStringLiteral("Cidade"), {}), nullptr);
}

// Payment terms are searched by billing type within the company: the grid
// heads the code, the type and the four days of each of the five periods,
// and only the code is returned.
TEST_F(BuscaGenericaTest, CondicaoDePagamentoDaEmpresa)
{
    // Company, code, type and Qt_Pagamento5. Only the last of the twenty period columns gets a
    // value here, which is enough to tell whether the grid's final column shows the right field.
    const char* condicoes[][4] = {{"1", "30", "1", "5"}, {"1", "31", "2", "10"}, {"1", "32", "1", "15"},
                                  {"2", "33", "1", "20"}};
    for (const auto& c : condicoes)
        executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento, Qt_Pagamento5) "
                                "VALUES (%1, %2, %3, %4)")
                     .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]), QLatin1String(c[3])));
    BuscaGenerica& busca = abrir("ConPag");
    EXPECT_EQ(busca.windowTitle(), QStringLiteral("Busca por Condição de Pagamento"));
    // Type 1 fits terms 30, 32 and 33, but 33 belongs to company 2 and the opener's condition
    // keeps it out.
    filtrar(busca, QStringLiteral("TIPO"), QStringLiteral("IGUAL A"), QStringLiteral("1"));
    EXPECT_EQ(codigos(busca), (QStringList{"30", "32"}));

    const FlexGrid& grid = *busca.controle<FlexGrid>("Grid");
    // Column 0, then the code and the type, then four columns for each of five periods: 1 + 2 + 20
    // = 23. It is an ASSERT because the reads below count on these columns.
    ASSERT_EQ(grid.Cols(), 1 + 2 + 20);
    QStringList cabecalho;
    for (int coluna = 1; coluna < grid.Cols(); ++coluna)
        cabecalho << grid.TextMatrix(0, coluna);
    EXPECT_EQ(cabecalho.mid(0, 6), (QStringList{"Código", "Tipo", "De 1", "A 1", "Fech. 1", "Pag. 1"}));
    EXPECT_EQ(cabecalho.last(), QStringLiteral("Pag. 5"));
    // Row 2 is term 32, the second one found, and the 15 is its Qt_Pagamento5.
    EXPECT_EQ(grid.TextMatrix(2, grid.Cols() - 1), QStringLiteral("15"));
}

// Commitments are searched by their customer's name and return the number
// with the customer's code.
TEST_F(BuscaGenericaTest, EmpenhoPeloNomeDoCliente)
{
    // Number, customer, total and situation. The INSERT takes the customer first, so e[1] is
    // passed before e[0].
    const char* empenhos[][4] = {{"E-1", "20", "150.5", "1"}, {"E-2", "22", "80", "2"}, {"E-3", "21", "10", "1"}};
    for (const auto& e : empenhos)
        executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao, Vl_Total, "
                                "No_Situacao) VALUES (1, %1, '%2', %3, %4, %5)")
                     .arg(QLatin1String(e[1]), QLatin1String(e[0]),
                          DialetoSql::date(Data::civil(QDate(2024, 3, 5))), QLatin1String(e[2]), QLatin1String(e[3])));
    BuscaGenerica& busca = abrir("Empenho");
    EXPECT_EQ(busca.windowTitle(), QStringLiteral("Busca Empenho"));
    filtrar(busca, QStringLiteral("NOME CLIENTE"), QStringLiteral("CONTENDO"), QStringLiteral("a"));
    // All three customers have an "a" in their names. The result follows the commitment number; by
    // customer name E-3 (Bruno) would come before E-2 (Carla).
    EXPECT_EQ(codigos(busca), (QStringList{"E-1", "E-2", "E-3"}));
    filtrar(busca, QStringLiteral("NOME CLIENTE"), QStringLiteral("CONTENDO"), QStringLiteral("Souza"));
    ASSERT_EQ(codigos(busca), QStringList{"E-2"});
    FlexGrid& grid = *busca.controle<FlexGrid>("Grid");
    QStringList linha;
    for (int coluna = 0; coluna < grid.Cols(); ++coluna)
        linha << grid.TextMatrix(0, coluna) + QLatin1Char('=') + grid.TextMatrix(1, coluna);
    // Each entry pairs a heading with its value in row 1, and mid(1) leaves out column 0. The
    // total 80 is shown as 80,00 and the date with the day first.
    EXPECT_EQ(linha.mid(1), (QStringList{"Nº do Empenho=E-2", "Codigo=22", "Nome Cliente=Carla Souza",
                                         "Data=05/03/2024", "Valor=80,00", "Sit=2"}));
    grid.setFocus();
    // Return chooses the current row, so the row has to be set before the key is sent.
    grid.setRow(1);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(busca.Retorno(), (QStringList{"E-2", "22"}));
}

// The opener shows the window modally, asks the builder again and reads the
// chosen row's code; Esc leaves every returned column empty.
TEST_F(BuscaGenericaTest, RetornoDaLinhaEscolhida)
{
    const QString condicao = QStringLiteral("Cliente.Cd_PessoaUsuaria = 1");
    // The three scripts are used in the order they are queued, one for each MostrarModal below: a
    // double click, then Return, then Esc.
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) {
        auto& busca = static_cast<BuscaGenerica&>(d);
        filtrar(busca, QStringLiteral("NOME"), QStringLiteral("CONTENDO"), QStringLiteral("a"));
        ASSERT_EQ(codigos(busca), (QStringList{"20", "21", "22"}));
        FlexGrid& grid = *busca.controle<FlexGrid>("Grid");
        // item counts rows without the headings, so its row 1 is the second customer found, 21.
        // setRow in the next script does count them, and its row 3 is customer 22.
        const QRect celula = grid.visualItemRect(grid.item(1, 2));
        // A double click begins with a click of its own.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    });
    executor.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) {
        auto& busca = static_cast<BuscaGenerica&>(d);
        FlexGrid& grid = *busca.controle<FlexGrid>("Grid");
        grid.setFocus();
        // This script makes no search: it relies on the builder returning the same window, still
        // filled with the three rows of the first run.
        grid.setRow(3);
        QTest::keyClick(&grid, Qt::Key_Return);
    });
    executor.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });

    BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->MostrarModal();
    // The choice lives in the window, so asking again with the same key and condition must give
    // the window just closed; one built anew would have no choice to return.
    EXPECT_EQ(BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->Retorno(),
              QStringList{"21"});
    BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->MostrarModal();
    EXPECT_EQ(BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->Retorno(),
              QStringList{"22"});
    BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->MostrarModal();
    // Esc returns one empty column, not an empty list, and it also clears the 22 left by the run
    // before.
    EXPECT_EQ(BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->Retorno(),
              QStringList{""});
}

}  // namespace
