/*
 * Runs the finance data classes against a test database and pins the error numbers, error sources,
 * generated field names and stored values they must give. A table of cases pairs a class, its key
 * fields and one member with the expected error, and a parameterized test hands each case to a
 * shared checker together with the fixture's system object. The remaining tests work on the
 * fixture directly: they break a table with SQL, or fill a record, call a member and look at the
 * record or count rows.
 */
#include "BancoDeFinancas.h"
#include "MembrosDoRegistro.h"

#include "DALBanco.h"
#include "DALCarCob.h"
#include "DALConBan.h"
#include "DALContaAPagar.h"
#include "DALContaAReceber.h"
#include "DALContaContabil.h"
#include "DALDespesa.h"

#include <memory>

namespace {

using namespace teste;

using P = QPair<const char*, Variant>;
constexpr int32_t semChave = ErroNumero::ChaveNaoInformada;
constexpr int32_t semLinha = ErroNumero::RegistroNaoEncontrado;

using Caso = CasoDeChave;

// Starts from a whole four-part account key and zeroes the one part named, so contaSem("Cd_Banco")
// gives company 1, bank 0, agency 10, account 500. The name must match exactly: a misspelt one
// returns the key whole, and the case would no longer be about a missing part.
const QList<P> contaSem(const char* campo)
{
    QList<P> r{P("Cd_PessoaUsuaria", 1), P("Cd_Banco", 341), P("Cd_Agencia", 10), P("Cd_Conta", 500)};
    // The loop takes a reference because the zero has to land in the list itself, not in a copy.
    for (P& p : r)
        if (qstrcmp(p.first, campo) == 0)
            p.second = 0;
    return r;
}

// The first block leaves a key part out or at 0 and expects semChave; the second gives a whole key
// whose code matches no row and expects semLinha. The closing flag follows the member, not the
// error: false for Consultar and AlterarSalvando, true for Alterar, Excluir and
// ConsultarRestaurando. DespesaSemNumero gives a Cd_SeqDespesa of 70 and is still refused, so that
// field does not stand in for No_Despesa.
const Caso casos[] = {
    {"CarCobSemEmpresaConsultar", criar<DALCarCob>, "DALCarCob", "CarCob", {P("Cd_CarCob", 5)}, Membro::Consultar,
     semChave, false},
    {"CarCobSemEmpresaAlterar", criar<DALCarCob>, "DALCarCob", "CarCob", {P("Cd_CarCob", 5)}, Membro::Alterar,
     semChave, true},
    {"CarCobSemEmpresaExcluir", criar<DALCarCob>, "DALCarCob", "CarCob", {P("Cd_CarCob", 5)}, Membro::Excluir,
     semChave, true},
    {"ConBanSemEmpresa", criar<DALConBan>, "DALConBan", "ConBan", contaSem("Cd_PessoaUsuaria"),
     Membro::ConsultarRestaurando, semChave, true},
    {"ConBanSemBanco", criar<DALConBan>, "DALConBan", "ConBan", contaSem("Cd_Banco"), Membro::AlterarSalvando,
     semChave, false},
    {"ConBanSemAgencia", criar<DALConBan>, "DALConBan", "ConBan", contaSem("Cd_Agencia"), Membro::Excluir, semChave,
     true},
    {"ConBanSemConta", criar<DALConBan>, "DALConBan", "ConBan", contaSem("Cd_Conta"), Membro::Consultar, semChave,
     false},
    {"BancoZero", criar<DALBanco>, "DALBanco", "Banco", {P("Nm_Banco", QStringLiteral("x"))}, Membro::Consultar,
     semChave, false},
    {"ContaAPagarSemNumero", criar<DALContaAPagar>, "DALContaAPagar", "ContaAPagar", {P("Cd_PessoaUsuaria", 1)},
     Membro::Excluir, semChave, true},
    {"ContaAReceberSemEmpresa", criar<DALContaAReceber>, "DALContaAReceber", "ContaAReceber",
     {P("Cd_ContaAReceber", 5)}, Membro::ConsultarRestaurando, semChave, true},
    {"ContaContabilSemConta", criar<DALContaContabil>, "DALContaContabil", "ContaContabil", {P("Cd_PessoaUsuaria", 1)},
     Membro::Alterar, semChave, true},
    {"DespesaSemNumero", criar<DALDespesa>, "DALDespesa", "Despesa", {P("Cd_PessoaUsuaria", 1), P("Cd_SeqDespesa", 70)},
     Membro::Excluir, semChave, true},

    {"BancoAusenteGuardaOCodigo", criar<DALBanco>, "DALBanco", "Banco", {P("Cd_Banco", 999)}, Membro::Consultar,
     semLinha, false},
    {"CarCobAusenteRestaura", criar<DALCarCob>, "DALCarCob", "CarCob", {P("Cd_PessoaUsuaria", 1), P("Cd_CarCob", 99)},
     Membro::ConsultarRestaurando, semLinha, true},
    {"ConBanAusenteSalvando", criar<DALConBan>, "DALConBan", "ConBan",
     {P("Cd_PessoaUsuaria", 1), P("Cd_Banco", 341), P("Cd_Agencia", 10), P("Cd_Conta", 999)},
     Membro::AlterarSalvando, semLinha, false},
    {"ContaAPagarAusente", criar<DALContaAPagar>, "DALContaAPagar", "ContaAPagar",
     {P("Cd_PessoaUsuaria", 1), P("No_ContasAPagar", 999)}, Membro::Alterar, semLinha, true},
    {"ContaAReceberAusente", criar<DALContaAReceber>, "DALContaAReceber", "ContaAReceber",
     {P("Cd_PessoaUsuaria", 1), P("Cd_ContaAReceber", 999)}, Membro::Consultar, semLinha, false},
    {"ContaContabilAusente", criar<DALContaContabil>, "DALContaContabil", "ContaContabil",
     {P("Cd_PessoaUsuaria", 1), P("Cd_ContaContabil", 999)}, Membro::ConsultarRestaurando, semLinha, true},
    {"DespesaAusente", criar<DALDespesa>, "DALDespesa", "Despesa", {P("Cd_PessoaUsuaria", 1), P("No_Despesa", 999)},
     Membro::Consultar, semLinha, false},
};

// Joins the database fixture to the case parameter; GoogleTest builds a new fixture object for
// each case, so no case sees the members left by another.
class ChavesDasFinancas : public BancoDeFinancas, public ::testing::WithParamInterface<Caso> {};

}  // namespace

TEST_P(ChavesDasFinancas, RecusaSemChaveOuSemLinha)
{
    conferirCasoDeChave(sistema, GetParam());
}

// The case's nome becomes the last part of the test name, as in
// Casos/ChavesDasFinancas.RecusaSemChaveOuSemLinha/BancoZero. GoogleTest wants these names unique
// and without spaces or punctuation, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, ChavesDasFinancas, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// An empty list stands for a class with no generated field. Despesa is the one class here with
// two, so a change to its numbering touches both names.
TEST_F(BancoDeFinancas, CamposGeradosDeCadaClasse)
{
    conferirCamposGerados({
        {criar<DALBanco>, {}},
        {criar<DALCarCob>, {QStringLiteral("Cd_CarCob")}},
        {criar<DALConBan>, {}},
        {criar<DALContaAPagar>, {QStringLiteral("No_ContasAPagar")}},
        {criar<DALContaAReceber>, {QStringLiteral("Cd_ContaAReceber")}},
        {criar<DALContaContabil>, {}},
        {criar<DALDespesa>, {QStringLiteral("No_Despesa"), QStringLiteral("Cd_SeqDespesa")}},
    });
}

// The database's own source comes first, then the member's piece.
TEST_F(BancoDeFinancas, FalhaDoBancoNoExcluirDoBanco)
{
    // With the table renamed away the delete fails inside the database, not on a key check. The
    // error comes back as a value, so the table gets its name back before anything is asserted.
    executar(QStringLiteral("ALTER TABLE Banco RENAME TO BancoGuardado"));
    DALBanco banco;
    banco.setObVOSistema(&sistema);
    banco.ObVO().Cd_Banco = 341;
    const Erro e = terminoDe([&] { banco.Excluir(); });
    executar(QStringLiteral("ALTER TABLE BancoGuardado RENAME TO Banco"));
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALBanco.Excluir"))) << e.fonte().toStdString();
    // A source of just " -> DALBanco.Excluir" would pass the check above; this one demands some
    // text in front of the arrow.
    EXPECT_FALSE(e.fonte().startsWith(QStringLiteral(" -> "))) << e.fonte().toStdString();
}

// A Null column leaves the record's value; a company of 0 is stored as the
// user company's; a bank code of 0 is written as Null, which the key refuses.
TEST_F(BancoDeFinancas, CopiaDaLinhaNasFinancas)
{
    executar(QStringLiteral("UPDATE ConBan SET Nm_Correntista = 'Posto', Nm_Gerente = NULL WHERE Cd_Conta = 500"));
    DALConBan conta;
    conta.setObVOSistema(&sistema);
    VOConBan& vo = conta.ObVO();
    daConta500(vo);
    // Set before the read so that a skipped Null can be told from one copied as an empty text.
    vo.Nm_Gerente = QStringLiteral("antes");
    conta.Consultar();
    EXPECT_EQ(vo.Nm_Correntista, QStringLiteral("Posto"));
    EXPECT_EQ(vo.Nm_Gerente, QStringLiteral("antes"));

    // The record just read is reused as a new account, so the 'antes' that survived the Null
    // column is also what Incluir must write.
    vo.Cd_PessoaUsuaria = 0;
    vo.Cd_Conta = 700;
    vo.Vl_LimiteChequeEsp = Currency::deUnidades(12345);
    conta.Incluir();
    EXPECT_EQ(contar(QStringLiteral("ConBan WHERE Cd_PessoaUsuaria = 1 AND Cd_Conta = 700 AND Nm_Gerente = 'antes'")), 1);

    DALCarCob carteira;
    carteira.setObVOSistema(&sistema);
    carteira.ObVO().Cd_CarCob = 5;
    carteira.ObVO().Nm_CarCob = QStringLiteral("Judicial");
    carteira.Incluir();
    EXPECT_EQ(contar(QStringLiteral("CarCob WHERE Cd_PessoaUsuaria = 1 AND Cd_CarCob = 5")), 1);

    DALBanco banco;
    banco.setObVOSistema(&sistema);
    banco.ObVO().Nm_Banco = QStringLiteral("Sem codigo");
    // The code is never set, so the insert goes out without a key; the count of 0 below relies on
    // the fixture leaving Banco empty.
    EXPECT_EQ(terminoDe([&] { banco.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(contar(QStringLiteral("Banco")), 0);
}
