#pragma once

#include "BOSistema.h"
#include "BancoDaConstrucaoAnterior.h"
#include "BancoNaVersao.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "ErroLancado.h"
#include "EsquemaNoBanco.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "Tabela.h"
#include "VOSistema.h"

#include <ostream>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The engine's type text for a catalogue kind.
inline QString tipoNoMotor(db::Motor motor, TipoColuna tipo)
{
    Tabela t(QStringLiteral("Tipo"));
    t.coluna(QStringLiteral("Coluna"), tipo);
    return FormaDaTabela::daDeclaracao(t, motor).colunas.value(0).tipo;
}

// The foreign keys of a table as "columns>parent", sorted, lower case.
inline QStringList estrangeirasComPai(const std::optional<FormaDaTabela>& t)
{
    QStringList nomes;
    for (const auto& e : t->estrangeiras)
        nomes << e.colunas.join(QLatin1Char(',')).toLower() + QLatin1Char('>') + e.tabelaPai.toLower();
    nomes.sort();
    return nomes;
}

inline bool temIndice(const std::optional<FormaDaTabela>& t, const char* nome)
{
    return std::any_of(t->indices.begin(), t->indices.end(),
                       [&](const auto& i) { return i.nome.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; });
}

// The type an engine holds a column in, "" when the table lacks it.
inline QString tipoDe(const std::optional<FormaDaTabela>& tabela, const QString& coluna)
{
    const FormaDaTabela::Coluna* c = tabela ? tabela->coluna(coluna) : nullptr;
    return c ? c->tipo : QString();
}

// A step's test: a database at the step's own stored version, the system
// record on it and the plain statements a case writes its rows with.
class PassoDeAtualizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
    }
    void TearDown() override { db::Esquema::instalar(m_esquemaAnterior); }

    // False (the test skips) when the engine under test is not reachable.
    bool naVersao(int32_t versao)
    {
        m_anterior.reset();
        m_banco = std::make_unique<teste::BancoNaVersao>(versao);
        if (!m_banco->disponivel())
            return false;
        sistema = std::make_unique<BOSistema>();
        m_banco->apontar(sistema->ObVO());
        return true;
    }
    // The database an earlier build of the program made, stamped 501.
    bool naConstrucaoAnterior()
    {
        m_banco.reset();
        m_anterior = std::make_unique<teste::BancoDaConstrucaoAnterior>();
        if (!m_anterior->disponivel())
            return false;
        sistema = std::make_unique<BOSistema>();
        m_anterior->apontar(sistema->ObVO());
        return true;
    }

    db::Connection& conexao() { return sistema->ObVO().ConnectionDb(); }
    const teste::BancoDeTeste& bancoDoTeste() const { return m_anterior ? m_anterior->banco() : m_banco->banco(); }
    bool postgres() { return sistema->ObVO().Cd_BD == 21; }

    void executar(const QString& sql)
    {
        sistema->AbrirConexao(Rotulo);
        conexao().Execute(sql);
        sistema->FecharConexao(Rotulo);
    }
    // Rows written where the foreign keys would want parents the case does
    // not need, in one transaction (SQLite takes the pragma only outside one).
    void semVerificar(const QStringList& sqls)
    {
        sistema->AbrirConexao(Rotulo);
        conexao().Execute(postgres() ? QStringLiteral("SET session_replication_role = replica")
                                     : QStringLiteral("PRAGMA foreign_keys = OFF"));
        conexao().BeginTrans();
        for (const QString& sql : sqls) conexao().Execute(sql);
        conexao().CommitTrans();
        conexao().Execute(postgres() ? QStringLiteral("SET session_replication_role = DEFAULT")
                                     : QStringLiteral("PRAGMA foreign_keys = ON"));
        sistema->FecharConexao(Rotulo);
    }
    // The group and account a product row names, for the cases that update
    // products: PostgreSQL checks a row's foreign keys again when the same
    // transaction updates it twice.
    void paisDoProduto()
    {
        semVerificar({QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto) VALUES (1)"),
                      QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (1, 1)")});
    }
    // Every row of the query, its values joined by "|" ("NULL" for a null).
    QStringList linhas(const QString& sql)
    {
        sistema->AbrirConexao(Rotulo);
        db::Recordset rs;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lidas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const Variant v = rs.Fields(i).Value();
                valores << (v.ehNull() ? QStringLiteral("NULL") : v.paraString());
            }
            lidas << valores.join(QLatin1Char('|'));
        }
        sistema->FecharConexao(Rotulo);
        return lidas;
    }
    std::optional<FormaDaTabela> tabela(const QString& nome)
    {
        sistema->AbrirConexao(Rotulo);
        auto forma = EsquemaNoBanco::lerTabela(conexao(), nome);
        sistema->FecharConexao(Rotulo);
        return forma;
    }
    int32_t versao() { return linhas(QStringLiteral("SELECT No_VersaoBD FROM Parametro")).value(0).toInt(); }
    // Each column held in the engine's type for its catalogue kind.
    struct TipoEsperado {
        const char* tabela;
        const char* coluna;
        TipoColuna tipo;
    };
    void conferirTipos(std::initializer_list<TipoEsperado> tipos)
    {
        for (const TipoEsperado& t : tipos)
            EXPECT_EQ(tipoDe(tabela(QLatin1String(t.tabela)), QLatin1String(t.coluna)),
                      tipoNoMotor(conexao().motor(), t.tipo))
                << t.tabela << "." << t.coluna;
    }
    // Each step run again from its own stored version fails and leaves it.
    void segundaVezFalha(std::initializer_list<int32_t> versoes)
    {
        for (const int32_t de : versoes) {
            executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = %1").arg(de));
            EXPECT_NE(teste::erroDe([&] { atualizarAte(de + 1); }).numero(), 0) << de;
            EXPECT_EQ(versao(), de);
        }
    }
    // A column a step adds or changes: its type, and the values the rows
    // stored before the step hold in it (in any order; none read when empty).
    struct ColunaDoPasso {
        const char* tabela;
        const char* coluna;
        TipoColuna tipo;
        QStringList valores;
    };
    void conferirColunas(std::initializer_list<ColunaDoPasso> colunas)
    {
        for (const ColunaDoPasso& c : colunas) {
            SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
            EXPECT_EQ(tipoDe(tabela(QLatin1String(c.tabela)), QLatin1String(c.coluna)), tipoNoMotor(conexao().motor(), c.tipo));
            if (c.valores.isEmpty())
                continue;
            QStringList lidos =
                linhas(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.coluna), QLatin1String(c.tabela)));
            QStringList esperados = c.valores;
            lidos.sort();
            esperados.sort();
            EXPECT_EQ(lidos, esperados);
        }
    }
    // Every difference between the database's schema and the catalogue's;
    // a chain stopped short of the revision has not had its keys mended by
    // the run's end, and is compared by its layout.
    QStringList diferencasDoCatalogo(EsquemaNoBanco::Comparacao comparacao = EsquemaNoBanco::Comparacao::Completa)
    {
        sistema->AbrirConexao(Rotulo);
        const QStringList diferencas = EsquemaNoBanco::diferencas(
            EsquemaNoBanco::ler(conexao()), EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao().motor()),
            comparacao);
        sistema->FecharConexao(Rotulo);
        return diferencas;
    }
    void atualizarAte(int32_t alvo) { teste::atualizarAte(*sistema, alvo); }
    QStringList diferencasDaConstrucaoAnterior()
    {
        return teste::BancoDaConstrucaoAnterior::diferencasNaRevisao(conexao().motor());
    }

    // The catalogue's tables that a new database fills.
    static QStringList tabelasDeReferencia()
    {
        QStringList nomes;
        for (const Tabela* t : Catalogo::padrao().ordemDeCriacao())
            if (!t->insercoesIniciais().isEmpty())
                nomes << t->nome();
        return nomes;
    }
    QStringList retratoDaReferencia()
    {
        sistema->AbrirConexao(Rotulo);
        const QStringList retrato = EsquemaNoBanco::retratoDasLinhas(conexao(), tabelasDeReferencia());
        sistema->FecharConexao(Rotulo);
        return retrato;
    }
    // The same tables of a database the catalogue makes today.
    static QStringList retratoDaReferenciaDeUmBancoNovo()
    {
        const teste::BancoDeTeste novo;
        BOSistema outro;
        novo.apontar(outro.ObVO());
        outro.AbrirConexao(QStringLiteral("Novo"));
        CriadorBanco().criar(outro.ObVO().ConnectionDb());
        const QStringList retrato = EsquemaNoBanco::retratoDasLinhas(outro.ObVO().ConnectionDb(), tabelasDeReferencia());
        outro.FecharConexao(QStringLiteral("Novo"));
        return retrato;
    }

    // From a stored version to the revision in one run, every step in turn,
    // the driver's boxes answered; then compared with a new database made
    // from the catalogue: the schema table by table, column by column, key
    // by key, the reference tables row by row, the stored version. Any
    // difference fails with its line.
    void cadeiaIgualAUmBancoNovo(int32_t de)
    {
        if (!naVersao(de))
            GTEST_SKIP() << "banco de teste indisponivel";
        const teste::CaixaQueAnota caixas;
        atualizarAte(Catalogo::VersaoAtual);
        EXPECT_EQ(versao(), Catalogo::VersaoAtual);
        for (const QString& linha : diferencasDoCatalogo()) ADD_FAILURE() << linha.toStdString();
        EXPECT_EQ(retratoDaReferencia().join(QLatin1Char('\n')).toStdString(),
                  retratoDaReferenciaDeUmBancoNovo().join(QLatin1Char('\n')).toStdString());
    }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 0))};
    std::unique_ptr<BOSistema> sistema;

private:
    static inline const QString Rotulo = QStringLiteral("Teste");
    std::unique_ptr<teste::BancoNaVersao> m_banco;
    std::unique_ptr<teste::BancoDaConstrucaoAnterior> m_anterior;
    const db::Esquema* m_esquemaAnterior = nullptr;
};

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

// Each difference fails with its line.
inline void semDiferencas(const QStringList& diferencas)
{
    for (const QString& linha : diferencas) ADD_FAILURE() << linha.toStdString();
}

inline QStringList minusculas(QStringList nomes)
{
    for (QString& nome : nomes) nome = nome.toLower();
    return nomes;
}

