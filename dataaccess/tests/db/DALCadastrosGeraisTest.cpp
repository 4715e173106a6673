#include "BancoComCatalogo.h"

#include "DALFuncao.h"
#include "DALGradeComissao.h"
#include "DALGrupoCliente.h"
#include "DALGrupoProduto.h"
#include "DALHorarioTrabalho.h"
#include "DALPessoa.h"
#include "DALTituloEPatente.h"
#include "MembrosDoRegistro.h"

#include <memory>

namespace {

using teste::erroDe;
using teste::Membro;
using teste::chamar;
using teste::reiniciado;

template <class D> std::unique_ptr<DALBase> criar() { return std::make_unique<D>(); }

// One register class: its key columns (a company part holds 1, the others
// the code under test), a column the test writes and reads back, and the
// rows a code needs elsewhere before its row can be stored.
struct Classe {
    const char* classe;
    const char* tabela;
    std::unique_ptr<DALBase> (*dal)();
    QStringList chave;
    const char* campo;
    Variant antes;
    Variant depois;
    QStringList sequenciais;
    bool comPais = false;
};

void PrintTo(const Classe& c, std::ostream* os)
{
    *os << c.classe;
}

const Classe classes[] = {
    {"DALFuncao", "Funcao", criar<DALFuncao>, {"Cd_Funcao"}, "Nm_Funcao", "Frentista", "Gerente", {}},
    {"DALGrupoProduto", "GrupoProduto", criar<DALGrupoProduto>, {"Cd_GrupoProduto"}, "Nm_GrupoProduto",
     "Lubrificantes", "Filtros", {"Cd_GrupoProduto"}},
    {"DALHorarioTrabalho", "HorarioTrabalho", criar<DALHorarioTrabalho>, {"Cd_PessoaUsuaria", "Cd_HorarioTrabalho"},
     "Qt_MinutosTrabalhado", int16_t(480), int16_t(360), {}},
    {"DALGradeComissao", "GradeComissao", criar<DALGradeComissao>,
     {"Cd_PessoaUsuaria", "Cd_GrupoCliente", "Cd_GrupoProduto", "Cd_Funcao"}, "Tx_Comissao",
     Currency::deUnidades(15000), Currency::deUnidades(27500), {}, true},
    {"DALTituloEPatente", "TituloEPatente", criar<DALTituloEPatente>, {"Cd_TituloEPatente"},
     "Nm_AbreviacaoTituloEPatente", "Cel", "Mal", {}},
    {"DALGrupoCliente", "GrupoCliente", criar<DALGrupoCliente>, {"Cd_GrupoCliente"}, "Nm_GrupoCliente", "Frotas",
     "Taxistas", {"Cd_GrupoCliente"}},
};

class RegistrosGerais : public BancoComCatalogo, public ::testing::WithParamInterface<Classe> {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        dal = GetParam().dal();
        dal->setObVOSistema(&sistema);
    }

    // The grid's row names a customer group, a product group and a function of its code.
    void paisDaGrade(int32_t k)
    {
        executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (%1, 'G')").arg(k));
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (%1, 'P')").arg(k));
        executar(QStringLiteral("INSERT INTO Funcao (Cd_Funcao, Nm_Funcao) VALUES (%1, 'F')").arg(k));
    }
    // The record holding the key of code k (its company 1), and the column's value.
    void registro(int32_t k, const Variant& valor, int32_t empresa = 1)
    {
        ObjetoValor& vo = dal->ObVO();
        vo.Default();
        for (const QString& coluna : GetParam().chave)
            vo.definir(coluna, coluna == QLatin1String("Cd_PessoaUsuaria") ? empresa : k);
        vo.definir(QString::fromLatin1(GetParam().campo), valor);
    }
    QString ondeDaChave(int32_t k) const
    {
        QStringList termos;
        for (const QString& coluna : GetParam().chave)
            termos << QStringLiteral("%1 = %2").arg(coluna).arg(coluna == QLatin1String("Cd_PessoaUsuaria") ? 1 : k);
        return QStringLiteral("%1 WHERE %2").arg(QLatin1String(GetParam().tabela), termos.join(QStringLiteral(" AND ")));
    }
    int contar(const QString& sql)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql, QStringLiteral("N")).paraLong();
    }
    QString lido(int32_t k)
    {
        return ler(QStringLiteral("SELECT %1 AS V FROM %2").arg(QLatin1String(GetParam().campo), ondeDaChave(k)),
                   QStringLiteral("V"))
            .paraString();
    }

    std::unique_ptr<DALBase> dal;
};

struct Chamada {
    Membro membro;
    const char* nome;
    bool reiniciaSemChave;
    bool reiniciaSemLinha;
};

const Chamada chamadas[] = {
    {Membro::Consultar, "Consultar", false, false},
    {Membro::ConsultarRestaurando, "Consultar", true, true},
    {Membro::Alterar, "Alterar", true, true},
    {Membro::AlterarSalvando, "Alterar", false, false},
    {Membro::Excluir, "Excluir", true, false},
};

}  // namespace

// Large, wide and negative codes are keys like any other; a company part of
// 0 is stored as the user company's; a second delete finds nothing, silently.
TEST_P(RegistrosGerais, CodigosGrandesENegativosSaoChaves)
{
    const Classe& c = GetParam();
    for (const int32_t k : {256, 70000, -5}) {
        SCOPED_TRACE(k);
        if (c.comPais)
            paisDaGrade(k);
        registro(k, c.antes, 0);
        dal->Incluir();
        ASSERT_EQ(contar(ondeDaChave(k)), 1);

        registro(k, Variant());
        dal->Consultar();
        EXPECT_EQ(dal->ObVO().obter(QString::fromLatin1(c.campo)).paraString(), c.antes.paraString());

        registro(k, c.depois);
        dal->Alterar();
        EXPECT_EQ(lido(k), c.depois.paraString());
        for (const QString& gerado : c.sequenciais)
            EXPECT_EQ(dal->ObVO().obter(gerado).paraLong(), k) << "the stored code written back";

        dal->Excluir();
        EXPECT_EQ(contar(ondeDaChave(k)), 0);
        dal->Excluir();
    }
    EXPECT_EQ(dal->temCampoSequencial(), !c.sequenciais.isEmpty());
    QStringList primeira = dal->nomeCamposSequencial();
    primeira << QStringLiteral("outro");
    EXPECT_EQ(dal->nomeCamposSequencial(), c.sequenciais) << "a new collection on each call";
}

// Any key part of 0 is refused before a statement runs (the connection is
// closed), each member resetting the record or keeping it by its rule; a
// key without a row names the table.
TEST_P(RegistrosGerais, SemChaveOuSemLinha)
{
    const Classe& c = GetParam();
    const auto novo = c.dal();
    for (const Chamada& chamada : chamadas) {
        SCOPED_TRACE(static_cast<int>(chamada.membro));
        const QString em = QStringLiteral(" -> %1.%2").arg(QLatin1String(c.classe), QLatin1String(chamada.nome));
        for (const QString& zerada : c.chave) {
            SCOPED_TRACE(zerada.toStdString());
            registro(7, c.antes);
            dal->ObVO().definir(zerada, 0);
            sistema.FecharConexao(QStringLiteral("Teste"));
            const Erro e = erroDe([&] { chamar(*dal, chamada.membro); });
            sistema.AbrirConexao(QStringLiteral("Teste"));
            EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
            EXPECT_EQ(e.fonte(), em + QStringLiteral(", ") + em);
            EXPECT_EQ(reiniciado(dal->ObVO(), novo->ObVO()), chamada.reiniciaSemChave);
        }
        registro(999, c.antes);
        if (chamada.membro == Membro::Excluir) {
            dal->Excluir();
            EXPECT_FALSE(reiniciado(dal->ObVO(), novo->ObVO())) << "an absent row is deleted silently";
            continue;
        }
        const Erro e = erroDe([&] { chamar(*dal, chamada.membro); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(%1)").arg(QLatin1String(c.tabela)));
        EXPECT_EQ(e.fonte(), em + QStringLiteral(", ") + em);
        EXPECT_EQ(reiniciado(dal->ObVO(), novo->ObVO()), chamada.reiniciaSemLinha);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, RegistrosGerais, ::testing::ValuesIn(classes),
                         [](const auto& info) { return std::string(info.param.classe).substr(3); });

namespace {

class DALTituloEPatenteTest : public BancoComDAL<DALTituloEPatente> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO TituloEPatente (Cd_TituloEPatente, Nm_TituloEPatente, "
                                "Nm_AbreviacaoTituloEPatente) VALUES (4, 'Capitão d''Armas', 'Cap')"));
        executar(QStringLiteral("INSERT INTO TituloEPatente (Cd_TituloEPatente, Nm_TituloEPatente, "
                                "Nm_AbreviacaoTituloEPatente) VALUES (5, 'Doutor', 'Dr')"));
    }
};

// Without a code the name finds the title; it never selects a row to change.
TEST_F(DALTituloEPatenteTest, ConsultarPeloNomeSemCodigo)
{
    VOTituloEPatente& vo = dal.ObVO();
    vo.Nm_TituloEPatente = QString::fromUtf8("Capitão d'Armas");
    dal.Consultar();
    EXPECT_EQ(vo.Cd_TituloEPatente, 4);
    EXPECT_EQ(vo.Nm_AbreviacaoTituloEPatente, QStringLiteral("Cap"));

    vo.Default();
    vo.Nm_TituloEPatente = QStringLiteral("Doutor");
    vo.Nm_AbreviacaoTituloEPatente = QStringLiteral("Dout.");
    EXPECT_EQ(erroDe([&] { dal.Alterar(true); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_AbreviacaoTituloEPatente AS A FROM TituloEPatente WHERE "
                                 "Cd_TituloEPatente = 5"),
                  QStringLiteral("A"))
                  .paraString(),
              QStringLiteral("Dr"));
}

class DALGradeComissaoTest : public BancoComDAL<DALGradeComissao> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa) VALUES (2)"));
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (2, 'AUTO')"));
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'Oleos')"));
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (2, 'Filtros')"));
        executar(QStringLiteral("INSERT INTO Funcao (Cd_Funcao, Nm_Funcao) VALUES (1, 'Frentista')"));
    }
    void linha(int32_t empresa, int32_t grupo, int32_t produto, int32_t funcao, int taxa)
    {
        executar(QStringLiteral("INSERT INTO GradeComissao (Cd_PessoaUsuaria, Cd_GrupoCliente, Cd_GrupoProduto, "
                                "Cd_Funcao, Tx_Comissao) VALUES (%1, %2, %3, %4, %5)")
                     .arg(empresa)
                     .arg(grupo)
                     .arg(produto)
                     .arg(funcao)
                     .arg(taxa));
    }
    static QStringList linhas(db::Recordset& rs)
    {
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1/%2/%3/%4")
                     .arg(rs.valor(QStringLiteral("Nm_GrupoCliente")).paraString(),
                          rs.valor(QStringLiteral("Nm_GrupoProduto")).paraString(),
                          rs.valor(QStringLiteral("Nm_Funcao")).paraString(),
                          QString::number(rs.valor(QStringLiteral("Tx_Comissao")).paraCurrency().paraDouble()));
        return r;
    }
};

// Every company's rows, by the three names; a row whose group is gone is not listed.
TEST_F(DALGradeComissaoTest, TodosOsRegistrosPelosNomes)
{
    db::Recordset vazio = dal.rsTodosRegistros();
    EXPECT_TRUE(vazio.BOF() && vazio.Eof());
    vazio.Close();

    linha(1, 1, 1, 1, 3);
    linha(1, 2, 2, 1, 5);
    linha(2, 1, 1, 1, 4);
    linha(1, 1, 2, 1, 2);
    semReferencias([&] { linha(1, 9, 1, 1, 9); });
    db::Recordset rs = dal.rsTodosRegistros();
    EXPECT_EQ(linhas(rs), (QStringList{"AUTO/Filtros/Frentista/5", "GERAL/Filtros/Frentista/2",
                                       "GERAL/Oleos/Frentista/3", "GERAL/Oleos/Frentista/4"}));
    rs.MoveFirst();
    EXPECT_NE(erroDe([&] { rs.Fields(QStringLiteral("Tx_Comissao")).setValue(Variant(Currency::deInteiro(1))); })
                  .numero(),
              0)
        << "read-only";
}

// The database guards the grid's references: a row must name stored groups
// and a function, and a group or function the grid names cannot go.
TEST_F(DALGradeComissaoTest, ReferenciasDaGrade)
{
    VOGradeComissao& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_GrupoCliente = 9;
    vo.Cd_GrupoProduto = 1;
    vo.Cd_Funcao = 1;
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS N FROM GradeComissao"), QStringLiteral("N")).paraLong(), 0);

    linha(1, 1, 2, 1, 3);
    DALFuncao funcao;
    funcao.setObVOSistema(&sistema);
    funcao.ObVO().Cd_Funcao = 1;
    const Erro e = erroDe([&] { funcao.Excluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALFuncao.Excluir"))) << e.fonte().toStdString();
    DALGrupoProduto grupo;
    grupo.setObVOSistema(&sistema);
    grupo.ObVO().definir(u"Cd_GrupoProduto", 2);
    EXPECT_EQ(erroDe([&] { grupo.Excluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS N FROM Funcao"), QStringLiteral("N")).paraLong(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS N FROM GrupoProduto"), QStringLiteral("N")).paraLong(), 2);
}

class DALPessoaTodasTest : public BancoComDAL<DALPessoa> {};

// The whole table as a detached set: empty at both ends when there is no
// person, readable with the connection closed, refusing changes.
TEST_F(DALPessoaTodasTest, TodasAsPessoasDesligadas)
{
    for (const char* tabela : {"CarCob", "LayOutCamposNotaFiscalSaida", "LayOutNotaFiscalSaida", "EmpresaUsuaria"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    executar(QStringLiteral("DELETE FROM Pessoa"));
    db::Recordset vazio = dal.RsTodasPessoas();
    EXPECT_TRUE(vazio.BOF());
    EXPECT_TRUE(vazio.Eof());

    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (3, 'Ana')"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (70000, 'Rui')"));
    db::Recordset rs = dal.RsTodasPessoas();
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList nomes;
    for (; !rs.Eof(); rs.MoveNext())
        nomes << rs.valor(QStringLiteral("Nm_Pessoa")).paraString();
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"Ana", "Rui"}));
    rs.MoveFirst();
    EXPECT_NE(erroDe([&] {
                  rs.Fields(QStringLiteral("Nm_Pessoa")).setValue(Variant("Outro"));
                  rs.Update();
              }).numero(),
              0);
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

}  // namespace
