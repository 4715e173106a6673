/*
 * Tests how generated fields get their numbers from the counter table. One routine reads a field's
 * counter into the record and a separate one moves the counter on, so a number is used up only
 * when the second is called. The tests follow both through a small record and a data access whose
 * generated fields are chosen per case, then check the shared person counter, the failures and the
 * opening and closing of the connection.
 */
#include "BancoDoNegocio.h"

#include "CamposSequenciais.h"
#include "ErroLancado.h"

#include <limits>

namespace {

using teste::erroDe;

// A record with two running numbers and a person code; the data access names
// whichever generated fields a test gives it and needs no table of its own.
#define VODOCUMENTOTESTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, No_Documento, vo::zero) \
    P(int32_t, No_Sequencia, vo::zero) \
    P(int32_t, Cd_Pessoa, vo::zero)

class VODocumentoTeste : public ObjetoValor {
    VO_PROPRIEDADES(VODOCUMENTOTESTE_PROPRIEDADES)
public:
    VODocumentoTeste() { Default(); }
};
VO_TABELA(VODocumentoTeste, VODOCUMENTOTESTE_PROPRIEDADES)

class DALDocumentoTeste : public DAL<VODocumentoTeste> {
public:
    // The key is fixed, but the generated fields come from the caller, so one class serves every
    // case, even field names the record does not have.
    explicit DALDocumentoTeste(QStringList campos)
        : DAL("DALDocumentoTeste", "DocumentoTeste", {{{"No_Documento"}}}, std::move(campos))
    {
    }
};

class CamposSequenciaisTest : public BancoDoNegocio {
protected:
    // The counters start from none, whatever a new database holds.
    void preparar() override { executar(QStringLiteral("DELETE FROM SequenciadorGeral")); }
    // Inserts and does not update, so it is for a name that has no counter yet.
    void definirContador(const QString& nome, int32_t valor)
    {
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('%1', %2)")
                     .arg(nome, QString::number(valor)));
    }
    int32_t contadores() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM SequenciadorGeral")).paraLong(); }
};

TEST_F(CamposSequenciaisTest, CadaCampoDoSeuContadorNaOrdem)
{
    // One field has a counter and the other does not, so a single call covers both paths.
    definirContador(QStringLiteral("No_Sequencia"), 7);
    DALDocumentoTeste dal({QStringLiteral("No_Documento"), QStringLiteral("No_Sequencia")});
    BOModulo::atribuirValorComposSequencial(dal, sistema);
    // A missing counter is created at 1 and that value is handed out; the existing one gives its
    // current 7, not 8.
    EXPECT_EQ(dal.ObVO().No_Documento, 1);
    EXPECT_EQ(dal.ObVO().No_Sequencia, 7);
    EXPECT_EQ(contador(QStringLiteral("No_Documento")).paraLong(), 1) << "created, not moved yet";

    BOModulo::incrementarValorComposSequencial(dal, sistema);
    EXPECT_EQ(contador(QStringLiteral("No_Documento")).paraLong(), 2);
    EXPECT_EQ(contador(QStringLiteral("No_Sequencia")).paraLong(), 8);
}

TEST_F(CamposSequenciaisTest, SemCampoGeradoNadaMuda)
{
    DALDocumentoTeste dal({});
    // A value of its own, to show that the record is left untouched and not reset.
    dal.ObVO().No_Documento = 5;
    BOModulo::atribuirValorComposSequencial(dal, sistema);
    BOModulo::incrementarValorComposSequencial(dal, sistema);
    EXPECT_EQ(dal.ObVO().No_Documento, 5);
    EXPECT_EQ(contadores(), 0);
}

// Customers, employees and suppliers draw from one person counter, whatever
// the letter case of the field's name.
TEST_F(CamposSequenciaisTest, CodigosDePessoaUsamOContadorCd_Pessoa)
{
    // Each turn uses one number, 1, 2 and 3, which leaves the counter at 4 for the calls after the
    // loop.
    int32_t esperado = 1;
    for (const char* campo : {"cd_cliente", "Cd_Funcionario", "CD_FORNECEDOR"}) {
        SCOPED_TRACE(campo);
        DALDocumentoTeste dal({QLatin1String(campo)});
        BOModulo::atribuirValorComposSequencial(dal, sistema);
        EXPECT_EQ(dal.ObVO().Cd_Pessoa, esperado);
        BOModulo::incrementarValorComposSequencial(dal, sistema);
        // The expectation is raised before the comparison: in the first turn 1 is assigned and the
        // counter must then read 2.
        EXPECT_EQ(contador(QStringLiteral("Cd_Pessoa")).paraLong(), ++esperado);
    }
    DALDocumentoTeste dal({});
    BOModulo::atribuirValorCompoSequencialPessoa(dal, sistema);
    EXPECT_EQ(dal.ObVO().Cd_Pessoa, 4);
    BOModulo::incrementarValorComposSequencialPessoa(sistema);
    EXPECT_EQ(contador(QStringLiteral("Cd_Pessoa")).paraLong(), 5);
    // One row in total proves that no counter was created under the customer, employee or supplier
    // names.
    EXPECT_EQ(contadores(), 1);
}

TEST_F(CamposSequenciaisTest, IncrementarSemContadorOuNoLimiteFalha)
{
    DALDocumentoTeste dal({QStringLiteral("No_Documento")});
    // Nothing was assigned before, so the counter does not exist; unlike assigning, incrementing
    // reports that.
    Erro e = erroDe([&] { BOModulo::incrementarValorComposSequencial(dal, sistema); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(
        QLatin1String(" -> BOSequenciadorGeral.Consultar -> BOModulo.incrementarValorComposSequencial, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(contadores(), 0) << "incrementing creates no counter";

    // At 2147483647 one more does not fit in 32 bits; the call must fail and leave the stored
    // value as it is.
    definirContador(QStringLiteral("No_Documento"), std::numeric_limits<int32_t>::max());
    e = erroDe([&] { BOModulo::incrementarValorComposSequencial(dal, sistema); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_EQ(contador(QStringLiteral("No_Documento")).paraLong(), std::numeric_limits<int32_t>::max());

    // There is still no Cd_Pessoa counter, so the person routine fails too, under its own label.
    e = erroDe([&] { BOModulo::incrementarValorComposSequencialPessoa(sistema); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> BOModulo.incrementarValorComposSequencialPessoa, ")))
        << e.fonte().toStdString();
}

// With no connection open the routine opens its own under its label and
// closes it at the end, also when it fails.
TEST_F(CamposSequenciaisTest, ColcheteDaRotina)
{
    QStringList estados;
    // As the context object it ends the connection when destroyed; declared after the list, it
    // goes first, so the lambda cannot write to a list that is gone.
    QObject ouvinte;  // leaves before the fixture closes its bracket
    QObject::connect(&sistema, &BOSistema::MudouEstadoConexao, &ouvinte,
                     [&](const QString& metodo) { estados << QStringLiteral("[%1]").arg(metodo); });
    // Closes the connection the fixture opened, so the routine finds none; the list is then
    // cleared of this closing.
    sistema.FecharConexao(QStringLiteral("Tela"));
    estados.clear();

    DALDocumentoTeste dal({QStringLiteral("No_Documento")});
    BOModulo::atribuirValorComposSequencial(dal, sistema);
    EXPECT_EQ(dal.ObVO().No_Documento, 1);
    EXPECT_EQ(estados, (QStringList{"[BOModulo.atribuirValorComposSequencial]", "[]"}));

    estados.clear();
    // This field has no counter, so the increment fails after the connection was opened; the same
    // pair of states must appear.
    DALDocumentoTeste outro({QStringLiteral("No_Outro")});
    EXPECT_EQ(erroDe([&] { BOModulo::incrementarValorComposSequencial(outro, sistema); }).numero(),
              ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(estados, (QStringList{"[BOModulo.incrementarValorComposSequencial]", "[]"}));
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    // Opens again under the label closed above, so the fixture finds its connection open when it
    // finishes.
    sistema.AbrirConexao(QStringLiteral("Tela"));
}

}  // namespace
