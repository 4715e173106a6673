/*
 * Checks districts with the city each one refers to, and the points of sale of a company with
 * their collection. A district looks its city up by code when the city is read, so the first group
 * changes the Cidade table by SQL between reads to tell a held city from a fresh one. The second
 * group makes company 1 the system's current company, loads its points of sale into a collection
 * and compares the items with the stored rows.
 */
#include "BancoDoNegocio.h"
#include "BOBairro.h"
#include "BOCidade.h"
#include "BOPonVen.h"
#include "BOPonVens.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"

namespace {

using teste::erroDe;

class EnderecosTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)"));
        bairro.setObBOSistema(&sistema);
    }

    // Changes the row behind the district's back, so a later read of the old name proves that no
    // query was made.
    void renomearCidade(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("UPDATE Cidade SET Nm_Cidade = '%1' WHERE Cd_Cidade = %2")
                     .arg(QLatin1String(nome), QString::number(codigo)));
    }

    BOBairro bairro;
};

// New codes come from the sequencer; the row holds what was given.
TEST_F(EnderecosTest, IncluirGeraOCodigo)
{
    BOCidade cidade;
    cidade.setObBOSistema(&sistema);
    cidade.ObVO().Nm_Cidade = QStringLiteral("São Vicente");
    cidade.ObVO().setCd_UF(35);
    cidade.Incluir();
    EXPECT_NE(cidade.ObVO().Cd_Cidade, 0);

    bairro.ObVO().Nm_Bairro = QStringLiteral("Gonzaga");
    bairro.ObVO().setCd_Cidade(cidade.ObVO().Cd_Cidade);
    bairro.Incluir();
    EXPECT_NE(bairro.ObVO().Cd_Bairro, 0);

    // A second object shares nothing with the first, so both names must come from the database,
    // the city's through the code stored in the district.
    BOBairro lido;
    lido.setObBOSistema(&sistema);
    lido.ObVO().Cd_Bairro = bairro.ObVO().Cd_Bairro;
    lido.Consultar();
    EXPECT_EQ(lido.ObVO().Nm_Bairro, QStringLiteral("Gonzaga"));
    EXPECT_EQ(lido.ObBOCidade().ObVO().Nm_Cidade, QStringLiteral("São Vicente"));
}

TEST_F(EnderecosTest, SalvarSemCodigoNaoInclui)
{
    // A city without a code is refused by Salvar and not inserted; new rows go through Incluir,
    // which gets the code. The one row counted is the Santos of preparar.
    BOCidade cidade;
    cidade.setObBOSistema(&sistema);
    cidade.ObVO().Nm_Cidade = QStringLiteral("Guarujá");
    cidade.ObVO().setCd_UF(35);
    EXPECT_EQ(erroDe([&] { cidade.Salvar(); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cidade")).paraLong(), 1);
}

TEST_F(EnderecosTest, SistemaChegaACidade)
{
    // The city is handed over before the district has a system object; setting the system
    // afterwards must pass it on to the city already held.
    BOBairro outro;
    auto cidade = std::make_shared<BOCidade>();
    outro.setObBOCidade(cidade);
    outro.setObBOSistema(&sistema);
    EXPECT_EQ(cidade->ObBOSistema(), &sistema);
}

// A city once found is not read again while the code stays.
TEST_F(EnderecosTest, CidadeLidaUmaVezPorCodigo)
{
    bairro.ObVO().setCd_Cidade(10);
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Nm_Cidade, QStringLiteral("Santos"));
    renomearCidade(10, "Santos SP");
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Nm_Cidade, QStringLiteral("Santos")) << "no second query";

    // Code 0 empties the held city. Going back to 10 is then a change of code, so the row is read
    // again and the new name appears.
    bairro.ObVO().setCd_Cidade(0);
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Cd_Cidade, 0);
    EXPECT_TRUE(bairro.ObBOCidade().ObVO().Nm_Cidade.isEmpty());
    bairro.ObVO().setCd_Cidade(10);
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Nm_Cidade, QStringLiteral("Santos SP"));
}

// A code that names no city leaves an empty city, and is looked up again.
TEST_F(EnderecosTest, CidadeInexistenteFicaVaziaEEhProcuradaDeNovo)
{
    bairro.ObVO().setCd_Cidade(20);
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Cd_Cidade, 0);
    EXPECT_TRUE(bairro.ObBOCidade().ObVO().Nm_Cidade.isEmpty());
    // The code stays at 20 throughout; only the row is new. A failed lookup is not remembered, so
    // the next read finds the city.
    executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (20, 'Bertioga', 35)"));
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Nm_Cidade, QStringLiteral("Bertioga"));
}

// The refresh brackets its own lookup when the caller holds no connection.
TEST_F(EnderecosTest, CidadeLidaComAConexaoFechada)
{
    // With the connection closed, the lookup must open it, read and close it again, leaving it as
    // the caller had it; the state is checked after each read.
    sistema.FecharConexao(QStringLiteral("Tela"));
    ASSERT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    EXPECT_TRUE(bairro.ObBOCidade().ObVO().Nm_Cidade.isEmpty());
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    bairro.ObVO().setCd_Cidade(10);
    EXPECT_EQ(bairro.ObBOCidade().ObVO().Nm_Cidade, QStringLiteral("Santos"));
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    // Opened again so that the test leaves the connection as it found it.
    sistema.AbrirConexao(QStringLiteral("Tela"));
}

// A city object handed in is used from then on: given the district's system
// object and reloaded at the next read.
TEST_F(EnderecosTest, CidadeTrocadaEhRecarregada)
{
    auto dada = std::make_shared<BOCidade>();
    dada->ObVO().Cd_Cidade = 99;
    dada->ObVO().Nm_Cidade = QStringLiteral("Outra");
    bairro.setObBOCidade(dada);
    // Handing the city over does nothing to it yet: it gets its system object and loses its old
    // code 99 and name only when the district's city is next read.
    EXPECT_EQ(dada->ObBOSistema(), nullptr);
    bairro.ObVO().setCd_Cidade(10);
    EXPECT_EQ(&bairro.ObBOCidade(), dada.get());
    EXPECT_EQ(dada->ObBOSistema(), &sistema);
    EXPECT_EQ(dada->ObVO().Nm_Cidade, QStringLiteral("Santos"));
}

TEST_F(EnderecosTest, ValidarBairroConfereACidade)
{
    const QString invalida = QStringLiteral("Erro:\r01) Cidade inválida.");
    bairro.ObVO().Cd_Bairro = 4;
    bairro.ObVO().Nm_Bairro = QStringLiteral("Centro");
    // No city has code 20, so both inserting and changing the district are refused.
    bairro.ObVO().setCd_Cidade(20);
    for (const Tp_EdicaoEnum tipo : {Tp_EdicaoInclusao, Tp_EdicaoAlteracao}) {
        const Erro e = erroDe([&] { bairro.Validar(tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), invalida);
    }
    bairro.ObVO().setCd_Cidade(10);
    EXPECT_TRUE(bairro.Validar(Tp_EdicaoConsulta));
    EXPECT_TRUE(bairro.Validar(Tp_EdicaoExclusao));
    // The new city object is empty, so this passes only if Validar first loads city 10 into it.
    bairro.setObBOCidade(std::make_shared<BOCidade>());
    EXPECT_TRUE(bairro.Validar(Tp_EdicaoInclusao));

    bairro.ObVO().Nm_Bairro.clear();
    const Erro e = erroDe([&] { bairro.Validar(Tp_EdicaoInclusao); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) É obrigatório informar o nome do bairro."));
}

// Querying and deleting leave the city object alone.
TEST_F(EnderecosTest, ValidarConsultaNaoLeCidade)
{
    // The new city object serves as a witness: had Validar refreshed the city, it would have taken
    // code 10 and the district's system object.
    auto dada = std::make_shared<BOCidade>();
    bairro.setObBOCidade(dada);
    bairro.ObVO().Cd_Bairro = 4;
    bairro.ObVO().setCd_Cidade(10);
    bairro.Validar(Tp_EdicaoConsulta);
    bairro.Validar(Tp_EdicaoExclusao);
    EXPECT_EQ(dada->ObVO().Cd_Cidade, 0);
    EXPECT_EQ(dada->ObBOSistema(), nullptr);
}

// Any failure but a missing city reaches the reader, naming the refresh.
TEST_F(EnderecosTest, FalhaDoBancoChegaAoLeitor)
{
    // Without the table the query itself fails, which must not be taken for a city that does not
    // exist and turned into an empty one.
    executar(QStringLiteral("DROP TABLE Cidade"));
    bairro.ObVO().setCd_Cidade(10);
    const Erro e = erroDe([&] { bairro.ObBOCidade(); });
    EXPECT_NE(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("BOCidade.Consultar -> BOBairro.AtualizarCidade")))
        << e.fonte().toStdString();
}

class PonVenTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // A second company, so that tests can store points of sale that the list of company 1 must
        // leave out.
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        empresa.setCd_PessoaUsuaria(1);
        // The system keeps the address of this fixture's member, which is destroyed before the
        // base class; TearDown takes it away again first.
        sistema.ObVO().setObVOEmpresaUsuaria(&empresa);
        lista.setObBOSistema(&sistema);
        QObject::connect(&lista, &BOPonVens::MudouAndamento, [this](const QString& t) { andamentos << t; });
    }
    void TearDown() override
    {
        if (!IsSkipped())
            sistema.ObVO().setObVOEmpresaUsuaria(nullptr);
        BancoDoNegocio::TearDown();
    }

    // `caixa` goes into the SQL unquoted, so the default stores a null and "7" stores a number.
    void inserir(int32_t empresaDoPonto, int32_t codigo, const char* nome, const char* caixa = "NULL")
    {
        executar(QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen, Cd_Caixa) "
                                "VALUES (%1, %2, '%3', %4)")
                     .arg(empresaDoPonto)
                     .arg(codigo)
                     .arg(QLatin1String(nome), QLatin1String(caixa)));
    }

    // One text for each item, as code=name/shift, in the order in which the collection gives them,
    // so a single comparison covers both order and content.
    QStringList itens()
    {
        QStringList r;
        for (const auto& [chave, item] : lista)
            r << QStringLiteral("%1=%2/%3").arg(chave, item->ObVO().Nm_PonVen, QString::number(item->ObVO().Cd_Caixa));
        return r;
    }

    VOEmpresaUsuaria empresa;
    BOPonVens lista;
    QStringList andamentos;
};

TEST_F(PonVenTest, IncluirGeraCodigoECaixaZeroFicaNulo)
{
    BOPonVen bo;
    bo.setObBOSistema(&sistema);
    bo.ObVO().Cd_PessoaUsuaria = 1;
    bo.ObVO().Nm_PonVen = QStringLiteral("Loja");
    bo.Incluir();
    ASSERT_NE(bo.ObVO().Cd_PonVen, 0);
    // The shift was left at 0 in the object and must be stored as null; a real shift such as 5 is
    // stored as it is.
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM PonVen")).ehNull());

    bo.ObVO().Cd_Caixa = 5;
    bo.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM PonVen")).paraLong(), 5);

    BOPonVen semCodigo;
    semCodigo.setObBOSistema(&sistema);
    semCodigo.ObVO().Cd_PessoaUsuaria = 1;
    semCodigo.ObVO().Nm_PonVen = QStringLiteral("Pista");
    // Without a code Salvar is refused, so the table still holds just the row inserted above.
    EXPECT_EQ(erroDe([&] { semCodigo.Salvar(); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM PonVen")).paraLong(), 1);
}

TEST_F(PonVenTest, ConsultarTodasSemLinhasNadaMuda)
{
    // The only row belongs to company 2, so for company 1 the load finds nothing, adds no item and
    // sends no progress message.
    inserir(2, 1, "Outra empresa");
    lista.ConsultarTodas();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_TRUE(andamentos.isEmpty());
}

// The company's rows by code, null shifts as 0; a second load replaces the
// items of rows still there and keeps those whose rows are gone.
TEST_F(PonVenTest, ConsultarTodasDaEmpresaPorCodigo)
{
    // Code 12 is stored before code 3 and must come after it in the list: the order is by number,
    // not by insertion or as text.
    inserir(1, 12, "Pista", "7");
    inserir(1, 3, "Loja");
    inserir(2, 5, "Outra empresa");
    lista.ConsultarTodas();
    EXPECT_EQ(itens(), (QStringList{"3=Loja/0", "12=Pista/7"}));
    EXPECT_EQ(lista.ConsultarPonVen(QStringLiteral("12"))->ObBOSistema(), &sistema);

    // The row of code 3 is gone but its item stays in the collection, while the item of code 12
    // takes the new name.
    executar(QStringLiteral("DELETE FROM PonVen WHERE Cd_PonVen = 3"));
    executar(QStringLiteral("UPDATE PonVen SET Nm_PonVen = 'Pista 2' WHERE Cd_PonVen = 12"));
    lista.ConsultarTodas();
    EXPECT_EQ(itens(), (QStringList{"3=Loja/0", "12=Pista 2/7"}));
}

// An item taken from the collection saves its shift through its own Alterar.
TEST_F(PonVenTest, ItemAlteradoPorSiMesmo)
{
    inserir(1, 4, "Loja");
    lista.ConsultarTodas();
    // The item received its system object when the collection was loaded, so it can save itself
    // without going back through the list.
    std::shared_ptr<BOPonVen> item = lista.ConsultarPonVen(QStringLiteral("4"));
    item->ObVO().Cd_Caixa = 33;
    item->Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM PonVen WHERE Cd_PonVen = 4")).paraLong(), 33);
}

TEST_F(PonVenTest, SemEmpresaFalha)
{
    // With no current company the query cannot be built for one. The error starts in the data
    // layer and takes on the collection's name as it passes through.
    sistema.ObVO().setObVOEmpresaUsuaria(nullptr);
    const Erro e = erroDe([&] { lista.ConsultarTodas(); });
    EXPECT_EQ(e.numero(), ErroNumero::ObjetoNaoDefinido);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALPonVens.ConsultarTodasRs -> BOPonVens.ConsultarTodas")))
        << e.fonte().toStdString();
}

}  // namespace
