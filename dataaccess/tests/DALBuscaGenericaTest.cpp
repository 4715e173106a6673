#include "FormularioBuscaGenericaFalso.h"

#include "ColunaBusca.h"
#include "DALBuscaGenerica.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VOSistema.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

ColunaBusca coluna(const char* tabela, const char* campo, VarType tipo, bool ordenar = false)
{
    ColunaBusca c;
    c.Nm_Tabela = QString::fromUtf8(tabela);
    c.Nm_Campo = QString::fromUtf8(campo);
    c.No_TipoDado = tipo;
    c.Ic_EFiltro = true;
    c.Ic_OrdenarPorEssaColuna = ordenar;
    return c;
}

// Positions: 1 code (Long), 2 name (text, ordered), 3 price (money),
// 4 date (ordered), 5 a descriptor never written but for its field.
ColecaoColunaBusca colunasDeProduto()
{
    ColunaBusca nuncaEscrita;
    nuncaEscrita.Nm_Campo = QStringLiteral("Ds_Obs");
    return {coluna("Produto", "Cd_Produto", VarType::Long), coluna("", "Nm_Produto", VarType::String, true),
            coluna("", "Vl_Preco", VarType::Currency), coluna("Produto", "Dt_Cadastro", VarType::Date, true),
            nuncaEscrita};
}

struct BuscaGenericaTest : ::testing::Test {
    BuscaGenericaTest()
    {
        sistema.Cd_BD = BancoDadosAcess1997;
        dal.ObVOSistema = &sistema;
        dal.ColecaoAtributos = &colunas;
        dal.FormBuscaGenerica = &form;
        dal.Nm_Tabela = QStringLiteral("Produto");
    }

    void filtrar(int linha, int32_t atributo, const char* operador, const QString& procura)
    {
        form.filtros[linha] = {atributo, QString::fromUtf8(operador), procura};
    }

    Erro erroDoWhere()
    {
        return teste::erroDe([&] { dal.Ds_ClausulaWHERE(); });
    }

    VOSistema sistema;
    ColecaoColunaBusca colunas = colunasDeProduto();
    FormularioBuscaGenericaFalso form;
    DALBuscaGenerica dal;
};

TEST_F(BuscaGenericaTest, SelectQualificaCadaCampoEOrderBySoOsMarcados)
{
    EXPECT_EQ(dal.Ds_ClausulaSelect(), "SELECT Produto.Cd_Produto, Nm_Produto, Vl_Preco, Produto.Dt_Cadastro, Ds_Obs");
    EXPECT_EQ(dal.Ds_ClausulaOrderBy(), "ORDER BY Nm_Produto, Produto.Dt_Cadastro");
    colunas[1].Ic_OrdenarPorEssaColuna = false;
    colunas[3].Ic_OrdenarPorEssaColuna = false;
    EXPECT_EQ(dal.Ds_ClausulaOrderBy(), "");
    colunas[0].Nm_Tabela.clear();
    EXPECT_EQ(dal.Ds_ClausulaSelect(), "SELECT Cd_Produto, Nm_Produto, Vl_Preco, Produto.Dt_Cadastro, Ds_Obs");
    colunas.clear();
    EXPECT_EQ(dal.Ds_ClausulaSelect(), "SELECT ");
}

TEST_F(BuscaGenericaTest, FromLevaOJoinComoVeioEOEspacoMesmoSemJoin)
{
    EXPECT_EQ(dal.Ds_ClausulaFROM(), "FROM Produto ");
    dal.Ds_ClausulaJoin = QStringLiteral("\r       INNER JOIN Pessoa On Produto.Cd_Pessoa = Pessoa.Cd_Pessoa");
    EXPECT_EQ(dal.Ds_ClausulaFROM(), "FROM Produto \r       INNER JOIN Pessoa On Produto.Cd_Pessoa = Pessoa.Cd_Pessoa");
}

struct Filtro {
    int32_t atributo;
    const char* operador;
    const char* procura;
};

struct CasoWhere {
    const char* nome;
    int32_t cdBD;
    Filtro linha0;
    Filtro linha1;
    const char* complemento;
    const char* where;
};

void PrintTo(const CasoWhere& caso, std::ostream* os)
{
    *os << caso.nome;
}

constexpr Filtro nenhum{0, "CONTENDO", ""};

const CasoWhere casosWhere[] = {
    {"sem filtro nem complemento", 11, nenhum, nenhum, "", ""},
    {"atributo escolhido sem texto", 11, {2, "IGUAL A", ""}, nenhum, "", ""},
    {"texto sem atributo", 11, {0, "IGUAL A", "ABC"}, nenhum, "", ""},
    {"so o complemento", 11, nenhum, nenhum, "Produto.Cd_PessoaUsuaria = 1", "Where Produto.Cd_PessoaUsuaria = 1"},
    {"so a linha 1", 11, {0, "IGUAL A", "X"}, {2, "IGUAL A", "ABC"}, "", " WHERE Nm_Produto = 'ABC'"},
    {"espacos sao texto", 11, {2, "IGUAL A", " "}, nenhum, "", " WHERE Nm_Produto = ' '"},
    {"duas linhas e complemento", 11, {2, "IGUAL A", "X"}, {2, "CONTENDO", "y"}, "Produto.Ic_Ativo <> 0",
     " WHERE Nm_Produto = 'X' AND Nm_Produto LIKE '%Y%' ESCAPE '\\' And Produto.Ic_Ativo <> 0"},
    {"texto diferente", 11, {2, "DIFERENTE DE", "x"}, nenhum, "", " WHERE Nm_Produto <> 'x'"},
    {"texto iniciando", 11, {2, "INICIANDO COM", "ab"}, nenhum, "", " WHERE Nm_Produto LIKE 'AB%' ESCAPE '\\'"},
    {"texto terminando", 11, {2, "TERMINANDO COM", "ab"}, nenhum, "", " WHERE Nm_Produto LIKE '%AB' ESCAPE '\\'"},
    {"texto contendo no PostgreSQL", 21, {2, "CONTENDO", "ab"}, nenhum, "",
     " WHERE Nm_Produto ILIKE E'%AB%' ESCAPE E'\\\\'"},
    {"barra invertida e apostrofo dobrados no PostgreSQL", 21, {2, "IGUAL A", "c:\\D'A"}, nenhum, "",
     " WHERE Nm_Produto = E'c:\\\\D''A'"},
    {"barra invertida escapada e dobrada no PostgreSQL", 21, {2, "TERMINANDO COM", "a\\"}, nenhum, "",
     " WHERE Nm_Produto ILIKE E'%A\\\\\\\\' ESCAPE E'\\\\'"},
    {"operador desconhecido compara igual", 11, {2, " ", "ab"}, {4, " ", "05/01/2024"}, "",
     " WHERE Nm_Produto = 'ab' AND Produto.Dt_Cadastro = '2024-01-05 00:00:00'"},
    {"apostrofo dobrado", 11, {2, "IGUAL A", "D'AVILA"}, nenhum, "", " WHERE Nm_Produto = 'D''AVILA'"},
    {"curingas do usuario valem", 11, {2, "CONTENDO", "5%_x"}, nenhum, "",
     " WHERE Nm_Produto LIKE '%5%_X%' ESCAPE '\\'"},
    {"barra invertida e literal", 11, {2, "TERMINANDO COM", "a\\"}, nenhum, "",
     " WHERE Nm_Produto LIKE '%A\\\\' ESCAPE '\\'"},
    {"codigo comparado como texto", 11, {1, "IGUAL A", "12"}, nenhum, "",
     " WHERE CAST(Produto.Cd_Produto AS VARCHAR) = '12'"},
    {"codigo contendo", 21, {1, "CONTENDO", "12"}, nenhum, "",
     " WHERE CAST(Produto.Cd_Produto AS VARCHAR) ILIKE E'%12%' ESCAPE E'\\\\'"},
    {"descritor sem tipo e texto", 11, {5, "IGUAL A", "x"}, nenhum, "", " WHERE CAST(Ds_Obs AS VARCHAR) = 'x'"},
    {"dinheiro contendo compara igual", 11, {3, "CONTENDO", "12.5"}, nenhum, "", " WHERE Vl_Preco = 12.5000"},
    {"dinheiro diferente", 11, {3, "DIFERENTE DE", "-3"}, nenhum, "", " WHERE Vl_Preco <> -3.0000"},
    {"dinheiro iniciando compara igual", 11, {3, "INICIANDO COM", "+0.25"}, nenhum, "", " WHERE Vl_Preco = 0.2500"},
    {"data igual", 11, {4, "IGUAL A", "05/01/2024"}, nenhum, "",
     " WHERE Produto.Dt_Cadastro = '2024-01-05 00:00:00'"},
    {"data diferente", 11, {4, "DIFERENTE DE", "5/1/2024"}, nenhum, "",
     " WHERE Produto.Dt_Cadastro <> '2024-01-05 00:00:00'"},
    {"data contendo compara igual", 11, {4, "CONTENDO", "05/01/2024"}, nenhum, "",
     " WHERE Produto.Dt_Cadastro = '2024-01-05 00:00:00'"},
    {"data a partir de", 21, {4, "INICIANDO COM", "05/01/2024"}, nenhum, "",
     " WHERE Produto.Dt_Cadastro >= '2024-01-05 00:00:00'"},
    {"data ate", 11, {4, "TERMINANDO COM", "31/12/2023"}, nenhum, "",
     " WHERE Produto.Dt_Cadastro <= '2023-12-31 00:00:00'"},
    {"data invalida nao acha nada", 11, {4, "IGUAL A", "31/02/2024"}, nenhum, "", " WHERE Produto.Dt_Cadastro = NULL"},
    {"mascara vazia nao acha nada", 21, {4, "INICIANDO COM", "__/__/____"}, nenhum, "",
     " WHERE Produto.Dt_Cadastro >= NULL"},
};

class WhereTest : public BuscaGenericaTest, public ::testing::WithParamInterface<CasoWhere> {};

TEST_P(WhereTest, Clausula)
{
    const CasoWhere& caso = GetParam();
    sistema.Cd_BD = static_cast<CdBancoDadosEnum>(caso.cdBD);
    filtrar(0, caso.linha0.atributo, caso.linha0.operador, QString::fromUtf8(caso.linha0.procura));
    filtrar(1, caso.linha1.atributo, caso.linha1.operador, QString::fromUtf8(caso.linha1.procura));
    dal.Ds_ComplementoClausulaWHERE = QString::fromUtf8(caso.complemento);
    EXPECT_EQ(dal.Ds_ClausulaWHERE(), QString::fromUtf8(caso.where));
}

INSTANTIATE_TEST_SUITE_P(BuscaGenerica, WhereTest, ::testing::ValuesIn(casosWhere),
                         [](const auto& info) {
                             return QString::fromUtf8(info.param.nome)
                                 .replace(QLatin1Char(' '), QLatin1Char('_'))
                                 .toStdString();
                         });

// The statement split into its quoted literals and what lies outside them,
// each literal replaced by '?'; a quote left open fails the test.
struct Partes {
    QString esqueleto;
    QStringList literais;
};

Partes partes(const QString& sql)
{
    Partes p;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] != QLatin1Char('\'')) {
            p.esqueleto += sql[i];
            continue;
        }
        // E'...' as the server reads it: a backslash takes the character after it.
        const bool comEscapes = p.esqueleto.endsWith(QLatin1Char('E'));
        QString literal;
        for (++i;; ++i) {
            if (i >= sql.size()) {
                ADD_FAILURE() << "literal aberto em " << sql.toStdString();
                return p;
            }
            if (comEscapes && sql[i] == QLatin1Char('\\') && i + 1 < sql.size()) {
                literal += sql[++i];
                continue;
            }
            if (sql[i] == QLatin1Char('\'')) {
                if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char('\'')) {
                    literal += QLatin1Char('\'');
                    ++i;
                    continue;
                }
                break;
            }
            literal += sql[i];
        }
        p.literais << literal;
        p.esqueleto += QStringLiteral("'?'");
    }
    return p;
}

QStringList textosHostis()
{
    return {QStringLiteral("'"),
            QStringLiteral("''"),
            QStringLiteral("'; DROP TABLE Usuario; --"),
            QStringLiteral("' OR '1'='1"),
            QStringLiteral("%"),
            QStringLiteral("_"),
            QStringLiteral("100%_off"),
            QStringLiteral("\\"),
            QStringLiteral("\\'"),
            QStringLiteral("C:\\pasta\\"),
            QStringLiteral("/* x */ --"),
            QStringLiteral("a\r\nb;"),
            QString(20000, QLatin1Char('\'')) + QStringLiteral("fim")};
}

// Whatever the user types, the statement keeps its shape (the same text
// outside literals as for a plain word) and the typed text lies whole inside
// one literal, in the form its operator searches for.
TEST_F(BuscaGenericaTest, TextoHostilFicaDentroDeUmLiteral)
{
    struct Forma {
        int32_t atributo;
        const char* operador;
        const char* antes;
        const char* depois;
        bool maiusculas;
    };
    const Forma formas[] = {
        {2, "IGUAL A", "", "", false},        {2, "DIFERENTE DE", "", "", false},
        {2, "CONTENDO", "%", "%", true},      {2, "INICIANDO COM", "", "%", true},
        {2, "TERMINANDO COM", "%", "", true}, {1, "CONTENDO", "%", "%", true},
        {1, "IGUAL A", "", "", false},
    };
    for (const int32_t cdBD : {11, 21}) {
        sistema.Cd_BD = static_cast<CdBancoDadosEnum>(cdBD);
        for (const Forma& f : formas) {
            filtrar(0, f.atributo, f.operador, QStringLiteral("palavra"));
            const QString esqueleto = partes(dal.Ds_ClausulaWHERE()).esqueleto;
            for (const QString& hostil : textosHostis()) {
                SCOPED_TRACE(QStringLiteral("%1 %2 [%3]").arg(cdBD).arg(QString::fromUtf8(f.operador), hostil.left(40))
                                 .toStdString());
                filtrar(0, f.atributo, f.operador, hostil);
                const Partes p = partes(dal.Ds_ClausulaWHERE());
                EXPECT_EQ(p.esqueleto, esqueleto);
                QString esperado = f.maiusculas ? hostil.toUpper() : hostil;
                if (f.maiusculas)
                    esperado.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
                ASSERT_FALSE(p.literais.isEmpty());
                EXPECT_EQ(p.literais.first(), QString::fromUtf8(f.antes) + esperado + QString::fromUtf8(f.depois));
            }
        }
    }
}

// Accented letters are matched whatever their case: the pattern goes in
// capitals and the column's matching letters are folded; neither adds
// anything outside literals but that folding.
TEST_F(BuscaGenericaTest, LetrasAcentuadasNaoSaemDosLiterais)
{
    filtrar(0, 2, "CONTENDO", QStringLiteral("ação'"));
    const Partes p = partes(dal.Ds_ClausulaWHERE());
    EXPECT_TRUE(p.literais.contains(QStringLiteral("%AÇÃO'%")));
    EXPECT_FALSE(p.esqueleto.contains(QLatin1Char(';')));
    EXPECT_TRUE(p.esqueleto.contains(QRegularExpression(QStringLiteral("^ WHERE (REPLACE\\()+Nm_Produto"))))
        << p.esqueleto.toStdString();
}

TEST_F(BuscaGenericaTest, TextoHostilEmDataNaoEntraNaInstrucao)
{
    for (const QString& hostil : textosHostis()) {
        filtrar(0, 4, "IGUAL A", hostil);
        EXPECT_EQ(dal.Ds_ClausulaWHERE(), " WHERE Produto.Dt_Cadastro = NULL") << hostil.toStdString();
    }
}

// Money takes only what reads as a number with a decimal point; the rest is
// refused before any statement exists, with the text in the message.
TEST_F(BuscaGenericaTest, DinheiroQueNaoENumeroERecusado)
{
    QStringList naoNumeros = textosHostis();
    naoNumeros << QStringLiteral("abc") << QStringLiteral("1,5") << QStringLiteral("1.2.3") << QStringLiteral("-")
               << QStringLiteral(".") << QStringLiteral("1e5") << QStringLiteral(" ")
               << QStringLiteral("99999999999999999999");
    for (const QString& texto : naoNumeros) {
        filtrar(0, 3, "IGUAL A", texto);
        const Erro e = erroDoWhere();
        EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido) << texto.toStdString();
        EXPECT_EQ(e.descricao(), QStringLiteral("O texto procurado não é um número: ") + texto);
        EXPECT_EQ(e.fonte(), " -> DALBuscaGenerica.Ds_ClausulaWHERE,  -> DALBuscaGenerica.Ds_ClausulaWHERE");
    }
}

TEST_F(BuscaGenericaTest, AtributoForaDaColecaoFalhaComAFonteDaPropriedade)
{
    filtrar(1, 6, "IGUAL A", QStringLiteral("x"));
    const Erro e = erroDoWhere();
    EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(e.fonte(), " -> DALBuscaGenerica.Ds_ClausulaWHERE");
}

TEST_F(BuscaGenericaTest, SemFormularioOuColecaoFalhaComoObjetoNaoDefinido)
{
    dal.FormBuscaGenerica = nullptr;
    EXPECT_EQ(erroDoWhere().numero(), ErroNumero::ObjetoNaoDefinido);
    dal.ColecaoAtributos = nullptr;
    try {
        dal.Ds_ClausulaSelect();
        ADD_FAILURE() << "nenhum erro";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::ObjetoNaoDefinido);
        EXPECT_EQ(e.fonte(), " -> DALBuscaGenerica.Ds_ClausulaSelect");
    }
}

}  // namespace
