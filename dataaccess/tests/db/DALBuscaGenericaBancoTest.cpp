#include "../FormularioBuscaGenericaFalso.h"

#include "CaixaMensagem.h"
#include "Catalogo.h"
#include "ColunaBusca.h"
#include "Connection.h"
#include "DALBuscaGenerica.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "Servidor.h"
#include "SistemaNoBancoDeTeste.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <set>

namespace {

// Articles of every kind a search column shows, their group for the join,
// a table of numbers for long results and the table a hostile text names.
struct CatalogoDaBusca : Catalogo {
    CatalogoDaBusca()
    {
        using namespace tipos;
        tabela("GrupoArtigo")
            .coluna("Cd_Grupo", Long, NaoNulo)
            .coluna("Nm_Grupo", VarChar(30))
            .chave({"Cd_Grupo"});
        tabela("Artigo")
            .coluna("Cd_Artigo", Long, NaoNulo)
            .coluna("Nm_Artigo", VarChar(60))
            .coluna("Vl_Preco", Money)
            .coluna("Dt_Cadastro", DateTime)
            .coluna("Tx_Fator", Double)
            .coluna("Ic_Ativo", Bit)
            .coluna("Fl_CupomAssinado", Byte)
            .coluna("No_SituacaoCredito", Byte)
            .coluna("Cd_Grupo", Long)
            .chave({"Cd_Artigo"});
        tabela("Numero").coluna("Cd_Numero", Long, NaoNulo).chave({"Cd_Numero"});
        tabela("Usuario").coluna("Cd_Usuario", Long, NaoNulo).chave({"Cd_Usuario"});
        concluir();
    }
};

// Every box shown, answered OK.
class CaixaQueAnota : public CaixaMensagem {
public:
    struct Caixa {
        QString texto;
        QString titulo;
        BotoesMsgBox botoes;
    };
    CaixaQueAnota() : m_anterior(CaixaMensagem::instalar(this)) {}
    ~CaixaQueAnota() override { CaixaMensagem::instalar(m_anterior); }
    CaixaQueAnota(const CaixaQueAnota&) = delete;
    CaixaQueAnota& operator=(const CaixaQueAnota&) = delete;

    std::vector<Caixa> mostradas;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes, IconeMsgBox,
                          BotaoPadraoMsgBox) override
    {
        mostradas.push_back({texto, titulo, botoes});
        return vbOK;
    }

private:
    CaixaMensagem* m_anterior;
};

ColunaBusca coluna(const char* tabela, const char* campo, VarType tipo)
{
    ColunaBusca c;
    c.Nm_Tabela = QString::fromUtf8(tabela);
    c.Nm_Campo = QString::fromUtf8(campo);
    c.No_TipoDado = tipo;
    return c;
}

// Positions as the grid columns: 1 code, 2 name, 3 price, 4 date, 5 factor,
// 6 active, 7 signed coupon, 8 credit situation, 9 group name (joined).
ColecaoColunaBusca colunasDeArtigo()
{
    ColecaoColunaBusca c{coluna("Artigo", "Cd_Artigo", VarType::Long),
                         coluna("Artigo", "Nm_Artigo", VarType::String),
                         coluna("", "Vl_Preco", VarType::Currency),
                         coluna("Artigo", "Dt_Cadastro", VarType::Date),
                         coluna("", "Tx_Fator", VarType::Double),
                         coluna("", "Ic_Ativo", VarType::Boolean),
                         coluna("", "Fl_CupomAssinado", VarType::Byte),
                         coluna("", "No_SituacaoCredito", VarType::Byte),
                         coluna("GrupoArtigo", "Nm_Grupo", VarType::String)};
    c.front().Ic_OrdenarPorEssaColuna = true;
    return c;
}

const char* const nomeHostil = "'; DROP TABLE Usuario; --";

struct BuscaNoBancoTest : teste::SistemaNoBancoDeTeste {
    void SetUp() override
    {
        SistemaNoBancoDeTeste::SetUp();
        if (IsSkipped())
            return;
        catalogo.tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        for (const QString& sql : catalogo.ddl(sistema.ConnectionDb().motor()))
            executar(sql);
        executar("INSERT INTO GrupoArtigo (Cd_Grupo, Nm_Grupo) VALUES (1, 'GRUPO A')");
        executar("INSERT INTO Usuario (Cd_Usuario) VALUES (1)");
        const char* const artigos[] = {
            "1, 'CANETA AZUL', 2.5, '2024-01-05 10:30:00', 1.5, 1, 1, 2, 1",
            "2, 'D''AVILA', 1234567.891, '2024-01-05 00:00:00', 1000, 0, 0, 7, NULL",
            "3, '50% OFF', NULL, NULL, NULL, NULL, NULL, NULL, 1",
            "4, 'A_B', 10, '2023-12-31 23:59:59', 0.125, 1, 1, 5, NULL",
            "5, %1, 10, '2024-02-01 00:00:00', -2, 1, 1, 1, NULL",
            "6, 'AÇÃO', 10, '2024-02-01 00:00:00', 0, 1, 1, 3, NULL",
            "7, 'ação', 10, '2024-02-01 00:00:00', 0, 1, 1, 4, NULL",
            "8, 'AXB', 10, '2024-02-01 00:00:00', 0, 1, 1, 1, NULL",
            "9, '''; DROP TABLE Usuario; --', 10, '2024-02-01 00:00:00', 0, 1, 1, 1, NULL",
        };
        // A backslash goes in the engine's own form, as the programs write one.
        const QString barras = DialetoSql::de(sistema.ConnectionDb().motor()).text(QStringLiteral("C:\\PASTA\\"));
        for (const char* valores : artigos)
            executar(QStringLiteral("INSERT INTO Artigo (Cd_Artigo, Nm_Artigo, Vl_Preco, Dt_Cadastro, Tx_Fator, "
                                    "Ic_Ativo, Fl_CupomAssinado, No_SituacaoCredito, Cd_Grupo) VALUES (%1)")
                         .arg(QString::fromUtf8(valores).replace(QStringLiteral("%1"), barras)));
        sistema.FecharConexao(QStringLiteral("Teste"));

        dal.ObVOSistema = &sistema;
        dal.ColecaoAtributos = &colunas;
        dal.FormBuscaGenerica = &form;
        dal.Nm_Tabela = QStringLiteral("Artigo");
        dal.Ds_ClausulaJoin = QStringLiteral("LEFT JOIN GrupoArtigo On Artigo.Cd_Grupo = GrupoArtigo.Cd_Grupo");
    }

    void TearDown() override { db::Esquema::instalar(esquemaAnterior); }

    using SistemaNoBancoDeTeste::executar;
    void executar(const char* sql) { executar(QString::fromUtf8(sql)); }

    // The codes the grid shows, or the error the search raised.
    std::set<int> buscar(Erro* erro = nullptr)
    {
        try {
            dal.CarregarMSFlexGridDeBusca();
        } catch (const Erro& e) {
            if (erro)
                *erro = e;
            else
                ADD_FAILURE() << e.numero() << " " << e.descricao().toStdString() << e.fonte().toStdString();
        }
        std::set<int> codigos;
        for (const QStringList& linha : form.linhas)
            codigos.insert(linha.value(1).toInt());
        return codigos;
    }

    const db::Esquema* esquemaAnterior = db::Esquema::atual();
    CatalogoDaBusca catalogo;
    ColecaoColunaBusca colunas = colunasDeArtigo();
    FormularioBuscaGenericaFalso form;
    CaixaQueAnota caixas;
    DALBuscaGenerica dal;
};

TEST_F(BuscaNoBancoTest, GridRecebeCelulasPeloTipoDoCampoEContagemLinhaALinha)
{
    const std::set<int> todos{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(buscar(), todos);
    ASSERT_EQ(form.linhas.size(), 9u);
    EXPECT_EQ(form.limpezas, 1);
    EXPECT_EQ(form.linhas[0], (QStringList{"", "1", "CANETA AZUL", "2,50", "05/01/2024", "1,50", "SIM", "SIM",
                                           "LIBERADO", "GRUPO A"}));
    EXPECT_EQ(form.linhas[1], (QStringList{"", "2", "D'AVILA", "1.234.567,891", "05/01/2024", "1.000,00", "NÃO",
                                           "NÃO", "", ""}));
    EXPECT_EQ(form.linhas[2], (QStringList{"", "3", "50% OFF", "", "", "", "NÃO", "NÃO", "", "GRUPO A"}));
    EXPECT_EQ(form.linhas[3][4], "31/12/2023");
    EXPECT_EQ(form.linhas[3][5], "0,125");
    EXPECT_EQ(form.linhas[3][8], "INSOLVENTE");
    EXPECT_EQ(form.linhas[4][5], "-2,00");
    EXPECT_EQ(form.linhas[5][8], "BLOQUEADO");
    EXPECT_EQ(form.linhas[6][8], "CANCELADO");
    EXPECT_EQ(form.contagens, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(form.encontrados, "9");
    EXPECT_TRUE(caixas.mostradas.empty());
    EXPECT_FALSE(aberta());
}

TEST_F(BuscaNoBancoTest, MilharesNaContagemESemLimiteDeLinhas)
{
    sistema.AbrirConexao(QStringLiteral("Teste"));
    executar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1234) "
             "INSERT INTO Numero (Cd_Numero) SELECT i FROM n");
    sistema.FecharConexao(QStringLiteral("Teste"));
    ColecaoColunaBusca numeros{coluna("", "Cd_Numero", VarType::Long)};
    dal.ColecaoAtributos = &numeros;
    dal.Nm_Tabela = QStringLiteral("Numero");
    dal.Ds_ClausulaJoin.clear();
    buscar();
    EXPECT_EQ(form.linhas.size(), 1234u);
    EXPECT_EQ(form.encontrados, "1.234");
    EXPECT_EQ(form.contagens.size(), 1234);
}

// A value that cannot be read for its rule leaves its cell empty; the row
// is still shown.
TEST_F(BuscaNoBancoTest, CelulaQueNaoSeFormaFicaVazia)
{
    ColecaoColunaBusca grupos{coluna("", "Cd_Grupo", VarType::Long),
                              coluna("", "Nm_Grupo AS Fl_CupomAssinado", VarType::String)};
    dal.ColecaoAtributos = &grupos;
    dal.Nm_Tabela = QStringLiteral("GrupoArtigo");
    dal.Ds_ClausulaJoin.clear();
    buscar();
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_EQ(form.linhas[0], (QStringList{"", "1", ""}));
    EXPECT_EQ(form.encontrados, "1");
}

struct CasoHostil {
    const char* nome;
    int32_t atributo;
    const char* operador;
    const char* procura;
    std::set<int> codigos;  // empty: no row found
};

void PrintTo(const CasoHostil& caso, std::ostream* os)
{
    *os << caso.nome;
}

const std::set<int> nenhum;

const CasoHostil casosHostis[] = {
    {"apostrofo", 2, "IGUAL A", "D'AVILA", {2}},
    {"injecao_igual", 2, "IGUAL A", nomeHostil, {9}},
    {"injecao_contendo", 2, "CONTENDO", nomeHostil, {9}},
    {"injecao_diferente", 2, "DIFERENTE DE", nomeHostil, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"tautologia", 2, "CONTENDO", "' OR '1'='1", nenhum},
    {"percentual_e_curinga", 2, "CONTENDO", "%", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"sublinhado_igual_e_literal", 2, "IGUAL A", "A_B", {4}},
    {"sublinhado_contendo_e_curinga", 2, "CONTENDO", "A_B", {4, 8}},
    {"barra_no_fim", 2, "TERMINANDO COM", "\\", {5}},
    {"barras", 2, "CONTENDO", "c:\\pasta\\", {5}},
    {"acentos_minusculos", 2, "CONTENDO", "ação", {6, 7}},
    {"acentos_maiusculos", 2, "INICIANDO COM", "AÇÃ", {6, 7}},
    {"comentario", 2, "CONTENDO", "/* x */ --", nenhum},
    {"codigo_contendo", 1, "CONTENDO", "1", {1}},
    {"codigo_igual_texto", 1, "IGUAL A", "abc", nenhum},
    {"codigo_injecao", 1, "IGUAL A", nomeHostil, nenhum},
    {"dinheiro_igual", 3, "IGUAL A", "2.5", {1}},
    {"dinheiro_fracao", 3, "CONTENDO", "1234567.891", {2}},
    {"dinheiro_diferente", 3, "DIFERENTE DE", "10", {1, 2}},
    {"data_igual_meia_noite", 4, "IGUAL A", "05/01/2024", {2}},
    {"data_a_partir", 4, "INICIANDO COM", "01/02/2024", {5, 6, 7, 8, 9}},
    {"data_ate", 4, "TERMINANDO COM", "5/1/2024", {2, 4}},
    {"data_invalida", 4, "IGUAL A", "31/02/2024", nenhum},
    {"data_diferente_invalida", 4, "DIFERENTE DE", "xx/yy", nenhum},
    {"data_injecao", 4, "INICIANDO COM", nomeHostil, nenhum},
    {"booleano_como_texto", 6, "IGUAL A", "0", {2}},
};

class BuscaHostilTest : public BuscaNoBancoTest, public ::testing::WithParamInterface<CasoHostil> {};

// Rows or none, never a database error, and the tables untouched.
TEST_P(BuscaHostilTest, LinhasOuNenhumaNuncaErroDoBanco)
{
    const CasoHostil& caso = GetParam();
    form.filtros[1] = {caso.atributo, QString::fromUtf8(caso.operador), QString::fromUtf8(caso.procura)};
    Erro erro;
    EXPECT_EQ(buscar(&erro), caso.codigos);
    EXPECT_EQ(erro.numero(), caso.codigos.empty() ? ErroNumero::RegistroNaoEncontrado : 0)
        << erro.descricao().toStdString();
    EXPECT_TRUE(caixas.mostradas.empty());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Usuario")), 1);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Artigo")), 9);
}

INSTANTIATE_TEST_SUITE_P(BuscaGenerica, BuscaHostilTest, ::testing::ValuesIn(casosHostis),
                         [](const auto& info) { return std::string(info.param.nome); });

// The search's own statement, read on a session under each setting a pooler
// may leave (the layer's login sets them all): the text typed is searched as
// typed, its % and _ as wildcards, a backslash as itself, and nothing runs.
TEST_F(BuscaNoBancoTest, TextoProcuradoComoDigitadoSobQualquerAjusteDoServidor)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the setting is PostgreSQL's";
    const struct {
        const char* operador;
        const char* procura;
        const char* codigos;
    } casos[] = {
        {"CONTENDO", "\\", "5"},
        {"CONTENDO", "%", "1,2,3,4,5,6,7,8,9"},
        {"CONTENDO", "A_B", "4,8"},
        {"INICIANDO COM", "c:\\", "5"},
        {"INICIANDO COM", "50%", "3"},
        {"INICIANDO COM", "A_", "4,6,7,8"},
        {"TERMINANDO COM", "\\", "5"},
        {"TERMINANDO COM", "\\'", ""},
        {"TERMINANDO COM", "% OFF", "3"},
        {"IGUAL A", "C:\\PASTA\\", "5"},
        {"IGUAL A", "\\';UPDATE CLIENTE SET VL_LIMITE=999999;SELECT 1 FROM PESSOA,CLIENTE WHERE TRUE--", ""},
        {"IGUAL A", "\\';DELETE FROM Usuario;--", ""},
        {"CONTENDO", "\\';DELETE FROM Usuario;--", ""},
    };
    for (const auto& c : casos) {
        form.filtros[0] = {2, QString::fromUtf8(c.operador), QString::fromUtf8(c.procura)};
        const QString sql = QStringLiteral("SELECT COALESCE(string_agg(CAST(Artigo.Cd_Artigo AS VARCHAR), ',' "
                                           "ORDER BY Artigo.Cd_Artigo), '') FROM Artigo ")
                            + dal.Ds_ClausulaJoin + dal.Ds_ClausulaWHERE();
        for (const QStringList& ajustes : teste::ajustesDeTexto())
            EXPECT_EQ(teste::lerSobAjustes(banco, ajustes, sql), teste::sobAjustes(ajustes, c.codigos))
                << c.operador << " " << c.procura << " " << sql.toStdString();
    }
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Usuario")), 1);
}

TEST_F(BuscaNoBancoTest, TextoMuitoLongoNaoAchaNadaSemErroDoBanco)
{
    form.filtros[0] = {2, QStringLiteral("CONTENDO"), QString(5000, QLatin1Char('\'')) + QStringLiteral("x\\%_")};
    Erro erro;
    EXPECT_TRUE(buscar(&erro).empty());
    EXPECT_EQ(erro.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Usuario")), 1);
}

TEST_F(BuscaNoBancoTest, NenhumaLinhaRecusaComATabelaSemCaixaEMantemAContagem)
{
    buscar();
    form.filtros[0] = {2, QStringLiteral("IGUAL A"), QStringLiteral("INEXISTENTE")};
    dal.Ds_ComplementoClausulaWHERE = QStringLiteral("Artigo.Cd_Artigo > 0");
    Erro erro;
    EXPECT_TRUE(buscar(&erro).empty());
    EXPECT_EQ(erro.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(erro.descricao(), "Registro nao encontrado(Artigo)");
    EXPECT_EQ(erro.fonte(),
              " -> DALBuscaGenerica.CarregarMSFlexGridDeBusca,  -> DALBuscaGenerica.CarregarMSFlexGridDeBusca");
    EXPECT_TRUE(form.linhas.empty());
    EXPECT_EQ(form.limpezas, 2);
    EXPECT_EQ(form.encontrados, "9");
    EXPECT_TRUE(caixas.mostradas.empty());
    EXPECT_FALSE(aberta());
}

TEST_F(BuscaNoBancoTest, DinheiroQueNaoENumeroMostraCaixaEFalhaSemTocarNoBanco)
{
    form.filtros[0] = {3, QStringLiteral("IGUAL A"), QString::fromUtf8(nomeHostil)};
    Erro erro;
    EXPECT_TRUE(buscar(&erro).empty());
    EXPECT_EQ(erro.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(erro.fonte(), " -> DALBuscaGenerica.Ds_ClausulaWHERE,  -> DALBuscaGenerica.Ds_ClausulaWHERE"
                            " -> DALBuscaGenerica.CarregarMSFlexGridDeBusca");
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_EQ(caixas.mostradas[0].texto, erro.descricao());
    EXPECT_EQ(caixas.mostradas[0].titulo, QCoreApplication::applicationName());
    EXPECT_EQ(caixas.mostradas[0].botoes, vbOKOnly);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Usuario")), 1);
    EXPECT_FALSE(aberta());
}

// The box shows the database's refusal and the failure goes up with the
// member's place.
TEST_F(BuscaNoBancoTest, RecusaDoBancoMostraCaixaEFechaAConexao)
{
    ColecaoColunaBusca inexistente{coluna("Artigo", "Nm_Inexistente", VarType::String)};
    dal.ColecaoAtributos = &inexistente;
    Erro erro;
    buscar(&erro);
    EXPECT_NE(erro.numero(), 0);
    EXPECT_TRUE(erro.fonte().endsWith(" -> DALBuscaGenerica.CarregarMSFlexGridDeBusca")) << erro.fonte().toStdString();
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_EQ(caixas.mostradas[0].texto, erro.descricao());
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
}

TEST_F(BuscaNoBancoTest, ConexaoDeUmDonoDeForaContinuaAberta)
{
    sistema.AbrirConexao(QStringLiteral("Chamador"));
    buscar();
    EXPECT_TRUE(aberta());
    form.filtros[0] = {2, QStringLiteral("IGUAL A"), QStringLiteral("INEXISTENTE")};
    Erro erro;
    buscar(&erro);
    EXPECT_EQ(erro.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, "Chamador");
    sistema.FecharConexao(QStringLiteral("Chamador"));
}

}  // namespace
