/*
 * Runs the data access classes for entry notes, print layouts, fiscal codes and commitments
 * against a test database. The table of cases drives one parameterised test of incomplete keys and
 * absent rows; the other tests are written out one by one. The NotasFiscais fixture supplies SQL
 * helpers and ready-made access objects, and the two fixtures derived from it seed their own rows
 * and keep one access object whose record is refilled before each call. What was written is mostly
 * checked with plain SQL, so that the class under test does not vouch for itself.
 */
#include "BancoComCatalogo.h"
#include "MembrosDoRegistro.h"
#include "LinhasDeProdutos.h"
#include "ListaGravada.h"

#include "DALCFOP.h"
#include "DALEmpenho.h"
#include "DALGrupoNBM.h"
#include "DALItemEmpenho.h"
#include "DALItemNotaEntrada.h"
#include "DALLayOutCamposNotaFiscalSaida.h"
#include "DALLayOutNotaFiscalSaida.h"
#include "DALNotaEntrada.h"
#include "DALSerieNF.h"
#include "DALTipoNF.h"
#include "Erro.h"

#include <memory>

namespace {

using namespace teste;
using P = QPair<const char*, Variant>;
// The two outcomes the cases expect: semChave when the key is refused as incomplete, semLinha when
// the key is accepted but no row answers to it.
constexpr int32_t semChave = ErroNumero::ChaveNaoInformada;
constexpr int32_t semLinha = ErroNumero::RegistroNaoEncontrado;

using Caso = CasoDeChave;

// A note's key without No_Entrada. The cases below change one value of this list through com, so
// what sets a case apart stands in its own line.
const QList<P> nota{P("Cd_PessoaUsuaria", 1), P("Cd_TipoNF", 2), P("No_Nota", 9), P("Cd_Fornecedor", 30)};
const QList<P> campo{P("Cd_PessoaUsuaria", 1), P("Nm_Campo", QStringLiteral("Vl_Icms"))};
// Complete for DALEmpenho but one field short for DALItemEmpenho: the case ItemEmpenhoSemItem
// passes it unchanged and expects semChave, while ItemEmpenhoAusente adds No_Item and gets as far
// as semLinha.
const QList<P> empenho{P("Cd_PessoaUsuaria", 1), P("Cd_Cliente", 40), P("Id_Empenho", QStringLiteral("E-1"))};

// Gives a copy of the list with one field set. The list comes in by value, so the shared ones
// above stay as they are. com(nota, "Cd_TipoNF", 0) replaces the 2 already there; com(empenho,
// "No_Item", 1) finds no such field and appends it.
QList<P> com(QList<P> r, const char* campo, const Variant& valor)
{
    // The names are compared by their characters, since two equal literals need not share one
    // address. The loop takes references because the value is changed in place.
    for (P& p : r)
        if (qstrcmp(p.first, campo) == 0) {
            p.second = valor;
            return r;
        }
    r.append(P(campo, valor));
    return r;
}

// The final flag follows the member called: true for ConsultarRestaurando, Excluir and Alterar,
// false for Consultar and AlterarSalvando. Two refusals are easy to misread. Company and
// No_Entrada alone are not enough for DALNotaEntrada to delete, so that case expects semChave. A
// layout field with company 0 is refused by Consultar, yet AlterarSalvando takes the same record
// as a key and ends with semLinha; an empty Nm_Campo is refused by Alterar and Excluir alike.
const Caso casos[] = {
    {"NotaSemEmpresa", criar<DALNotaEntrada>, "DALNotaEntrada", "NotaEntrada",
     com(com(nota, "Cd_PessoaUsuaria", 0), "No_Entrada", 71), Membro::ConsultarRestaurando, semChave, true},
    {"NotaSemTipoNemEntrada", criar<DALNotaEntrada>, "DALNotaEntrada", "NotaEntrada", com(nota, "Cd_TipoNF", 0),
     Membro::Consultar, semChave, false},
    {"NotaSoEntradaNaoExclui", criar<DALNotaEntrada>, "DALNotaEntrada", "NotaEntrada",
     {P("Cd_PessoaUsuaria", 1), P("No_Entrada", 71)}, Membro::Excluir, semChave, true},
    {"NotaAusente", criar<DALNotaEntrada>, "DALNotaEntrada", "NotaEntrada", nota, Membro::Alterar, semLinha, true},
    {"ItemNotaSemItem", criar<DALItemNotaEntrada>, "DALItemNotaEntrada", "ItemNotaEntrada",
     {P("Cd_PessoaUsuaria", 1), P("No_Entrada", 71)}, Membro::AlterarSalvando, semChave, false},
    {"ItemNotaAusente", criar<DALItemNotaEntrada>, "DALItemNotaEntrada", "ItemNotaEntrada",
     {P("Cd_PessoaUsuaria", 1), P("No_Entrada", 71), P("No_Item", 1)}, Membro::ConsultarRestaurando, semLinha, true},
    {"LayOutSemEmpresa", criar<DALLayOutNotaFiscalSaida>, "DALLayOutNotaFiscalSaida", "LayOutNotaFiscalSaida",
     {P("Qt_LarguraPapel", 100)}, Membro::Excluir, semChave, true},
    {"LayOutAusenteRestaura", criar<DALLayOutNotaFiscalSaida>, "DALLayOutNotaFiscalSaida", "LayOutNotaFiscalSaida",
     {P("Cd_PessoaUsuaria", 2), P("Qt_LarguraPapel", 100)}, Membro::ConsultarRestaurando, semLinha, true},
    {"LayOutAusenteGuarda", criar<DALLayOutNotaFiscalSaida>, "DALLayOutNotaFiscalSaida", "LayOutNotaFiscalSaida",
     {P("Cd_PessoaUsuaria", 2), P("Qt_LarguraPapel", 100)}, Membro::Consultar, semLinha, false},
    {"CampoSemEmpresaConsultar", criar<DALLayOutCamposNotaFiscalSaida>, "DALLayOutCamposNotaFiscalSaida",
     "LayOutCamposNotaFiscalSaida", com(campo, "Cd_PessoaUsuaria", 0), Membro::Consultar, semChave, false},
    {"CampoSemNomeExcluir", criar<DALLayOutCamposNotaFiscalSaida>, "DALLayOutCamposNotaFiscalSaida",
     "LayOutCamposNotaFiscalSaida", com(campo, "Nm_Campo", QString()), Membro::Excluir, semChave, true},
    {"CampoSemEmpresaAlterarProcuraNaEmpresaZero", criar<DALLayOutCamposNotaFiscalSaida>,
     "DALLayOutCamposNotaFiscalSaida", "LayOutCamposNotaFiscalSaida", com(campo, "Cd_PessoaUsuaria", 0),
     Membro::AlterarSalvando, semLinha, false},
    {"CampoSemNomeAlterar", criar<DALLayOutCamposNotaFiscalSaida>, "DALLayOutCamposNotaFiscalSaida",
     "LayOutCamposNotaFiscalSaida", com(campo, "Nm_Campo", QString()), Membro::Alterar, semChave, true},
    {"SerieSemSerie", criar<DALSerieNF>, "DALSerieNF", "SerieNF", {P("Cd_PessoaUsuaria", 1)}, Membro::Alterar,
     semChave, true},
    {"SerieSemEmpresa", criar<DALSerieNF>, "DALSerieNF", "SerieNF", {P("Cd_Serie", 1)}, Membro::Excluir, semChave,
     true},
    {"SerieAusente", criar<DALSerieNF>, "DALSerieNF", "SerieNF", {P("Cd_PessoaUsuaria", 1), P("Cd_Serie", 9)},
     Membro::Consultar, semLinha, false},
    {"TipoZero", criar<DALTipoNF>, "DALTipoNF", "TipoNF", {P("Ds_TipoNF", QStringLiteral("x"))},
     Membro::ConsultarRestaurando, semChave, true},
    {"TipoAusente", criar<DALTipoNF>, "DALTipoNF", "TipoNF", {P("Cd_TipoNF", 9)}, Membro::AlterarSalvando, semLinha,
     false},
    {"CfopZero", criar<DALCFOP>, "DALCFOP", "CFOP", {P("Ds_Cfop", QStringLiteral("x"))}, Membro::Excluir, semChave,
     true},
    {"CfopAusente", criar<DALCFOP>, "DALCFOP", "CFOP", {P("Cd_Cfop", 5101)}, Membro::ConsultarRestaurando, semLinha,
     true},
    {"GrupoZero", criar<DALGrupoNBM>, "DALGrupoNBM", "GrupoNBM", {P("Nm_GrupoNBM", QStringLiteral("x"))},
     Membro::Alterar, semChave, true},
    {"GrupoAusente", criar<DALGrupoNBM>, "DALGrupoNBM", "GrupoNBM", {P("Cd_GrupoNBM", 9)}, Membro::Consultar,
     semLinha, false},
    {"EmpenhoSemIdentificador", criar<DALEmpenho>, "DALEmpenho", "Empenho", com(empenho, "Id_Empenho", QString()),
     Membro::Excluir, semChave, true},
    {"EmpenhoSemCliente", criar<DALEmpenho>, "DALEmpenho", "Empenho", com(empenho, "Cd_Cliente", 0),
     Membro::Consultar, semChave, false},
    {"EmpenhoAusente", criar<DALEmpenho>, "DALEmpenho", "Empenho", empenho, Membro::Alterar, semLinha, true},
    {"ItemEmpenhoSemItem", criar<DALItemEmpenho>, "DALItemEmpenho", "ItemEmpenho", empenho, Membro::Excluir, semChave,
     true},
    {"ItemEmpenhoAusente", criar<DALItemEmpenho>, "DALItemEmpenho", "ItemEmpenho", com(empenho, "No_Item", 1),
     Membro::Consultar, semLinha, false},
};

// Adds no rows of its own, so a semLinha case holds only while the new database has no row with
// that key. The absent layouts use company 2 for this reason: company 1 starts with a default one.
class ChavesDasNotas : public BancoComCatalogo, public ::testing::WithParamInterface<Caso> {};

// Shared by the tests written out below and by the two fixtures derived from it. It seeds nothing,
// so a test that needs rows inserts them itself.
class NotasFiscais : public BancoComCatalogo {
protected:
    // The default layout a new database holds for company 1 gives way to the case's.
    void semLayOutPadrao()
    {
        // The fields go before the layout they belong to: the database refuses to delete a layout
        // that still has fields, as a test below confirms.
        executar(QStringLiteral("DELETE FROM LayOutCamposNotaFiscalSaida"));
        executar(QStringLiteral("DELETE FROM LayOutNotaFiscalSaida"));
    }
    // The argument is whatever follows FROM, so a caller may pass a bare table name or a table
    // with its WHERE condition. The alias N gives the count a column name that ler can ask for.
    int contar(const QString& de)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS N FROM ") + de, QStringLiteral("N")).paraLong();
    }
    // Makes an access object already bound to the fixture's sistema; the caller owns it. A fresh
    // one starts with a fresh record, so nothing set in an earlier step reaches the next.
    template <class D> std::unique_ptr<D> novo()
    {
        auto dal = std::make_unique<D>();
        dal->setObVOSistema(&sistema);
        return dal;
    }
};

}  // namespace

TEST_P(ChavesDasNotas, RecusaSemChaveOuSemLinha)
{
    conferirCasoDeChave(sistema, GetParam());
}

// GoogleTest puts the case's nome into the test name, so a new case needs a nome that is unique in
// the table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ChavesDasNotas, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(NotasFiscais, SoANotaTemCampoGerado)
{
    // Pairs each class with the generated fields expected of it: No_Entrada for the entry note and
    // an empty list for the other nine. A class added to this group needs its line here too.
    conferirCamposGerados({
        {criar<DALNotaEntrada>, {QStringLiteral("No_Entrada")}},
        {criar<DALItemNotaEntrada>, {}},
        {criar<DALLayOutNotaFiscalSaida>, {}},
        {criar<DALLayOutCamposNotaFiscalSaida>, {}},
        {criar<DALSerieNF>, {}},
        {criar<DALTipoNF>, {}},
        {criar<DALCFOP>, {}},
        {criar<DALGrupoNBM>, {}},
        {criar<DALEmpenho>, {}},
        {criar<DALItemEmpenho>, {}},
    });
}

// A Null column leaves the property as it was; a company of 0 is stored as
// the user company's; a code of 0 is written as Null, which the key refuses;
// a key without a row deletes nothing.
TEST_F(NotasFiscais, CopiaDaLinhaEInclusao)
{
    executar(QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, No_LayOutNF) VALUES (1, 'NF-e', NULL)"));
    // Company 1 has a default layout in a new database, which has to go before the insert below
    // can give that company another.
    semLayOutPadrao();
    executar(QStringLiteral("INSERT INTO LayOutNotaFiscalSaida (Cd_PessoaUsuaria, Qt_LarguraPapel, "
                            "Qt_ComprimentoPapel, Qt_DistanciaDoTopoUltimoItem) VALUES (1, 12000, 16000, NULL)"));
    executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao) "
                            "VALUES (1, 40, 'E-1', NULL)"));

    auto tipo = novo<DALTipoNF>();
    tipo->ObVO().Cd_TipoNF = 1;
    // Set before the read on purpose. The column is Null, so 7 must survive Consultar, while
    // Ds_TipoNF, which has a value, is filled from the row.
    tipo->ObVO().No_LayOutNF = 7;
    tipo->Consultar();
    EXPECT_EQ(tipo->ObVO().Ds_TipoNF, QStringLiteral("NF-e"));
    EXPECT_EQ(tipo->ObVO().No_LayOutNF, 7);

    auto layout = novo<DALLayOutNotaFiscalSaida>();
    layout->ObVO().Cd_PessoaUsuaria = 1;
    // The same check on a number beside filled columns: the width arrives as 12000 and the 250
    // stays, because its column is Null.
    layout->ObVO().Qt_DistanciaDoTopoUltimoItem = 250;
    layout->Consultar();
    EXPECT_EQ(layout->ObVO().Qt_LarguraPapel, 12000);
    EXPECT_EQ(layout->ObVO().Qt_DistanciaDoTopoUltimoItem, 250);

    auto compromisso = novo<DALEmpenho>();
    // A reference to the record inside the access object, so the checks after Consultar see what
    // the read left there.
    VOEmpenho& vo = compromisso->ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Cliente = 40;
    vo.Id_Empenho = QStringLiteral("E-1");
    vo.Dt_Emissao = produtos::dia(3);
    compromisso->Consultar();
    EXPECT_EQ(vo.Dt_Emissao, produtos::dia(3));

    auto serie = novo<DALSerieNF>();
    // The company is left unset. The count below looks for the row under company 1, which is the
    // user's company.
    serie->ObVO().Cd_Serie = 4;
    serie->Incluir();
    EXPECT_EQ(contar(QStringLiteral("SerieNF WHERE Cd_PessoaUsuaria = 1 AND Cd_Serie = 4")), 1);
    serie->ObVO().Cd_Serie = 0;
    EXPECT_EQ(erroDe([&] { serie->Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);

    // Counted beforehand because a new database already has fiscal codes: the list test at the end
    // finds 5912 without inserting it. TipoNF needs no such care, as its only row is the one
    // inserted above.
    const int cfops = contar(QStringLiteral("CFOP"));
    auto cfop = novo<DALCFOP>();
    cfop->ObVO().Cd_Cfop = 1102;
    // Neither this call nor the one for type 9 is wrapped in erroDe, so an error on an absent row
    // would fail the test.
    cfop->Excluir();
    auto tipoAusente = novo<DALTipoNF>();
    tipoAusente->ObVO().Cd_TipoNF = 9;
    tipoAusente->Excluir();
    EXPECT_EQ(contar(QStringLiteral("TipoNF")), 1);
    EXPECT_EQ(contar(QStringLiteral("CFOP")), cfops);
}

// ---- The print layouts -------------------------------------------------------

class LayOutsDaNota : public NotasFiscais {
protected:
    // Leaves company 1 with one layout of 12000 by 16000 and one field, Vl_Icms, placed 20 from
    // the top. The tests rely on these counts and values.
    void SetUp() override
    {
        NotasFiscais::SetUp();
        // A skip raised in the base SetUp ends only that function. Without this return the
        // statements below would run in a test already marked as skipped.
        if (IsSkipped())
            return;
        semLayOutPadrao();
        // The layout is inserted before its field, the reverse of the order in which
        // semLayOutPadrao deletes them.
        executar(QStringLiteral("INSERT INTO LayOutNotaFiscalSaida (Cd_PessoaUsuaria, Qt_LarguraPapel, "
                                "Qt_ComprimentoPapel) VALUES (1, 12000, 16000)"));
        executar(QStringLiteral("INSERT INTO LayOutCamposNotaFiscalSaida (Cd_PessoaUsuaria, Nm_Campo, Qt_Caracter, "
                                "Qt_DistanciaTopoEmMilimetro, Qt_DistanciaEsquerdaEmMilimetro) "
                                "VALUES (1, 'Vl_Icms', 10, 20, 30)"));
        campos.setObVOSistema(&sistema);
    }
    // Refills the one record that campos holds and returns a reference to it, so each call
    // overwrites what the previous one set. Inside this class the name hides the list campo
    // declared at the top.
    VOLayOutCamposNotaFiscalSaida& campo(int32_t empresa, const QString& nome, int32_t topo)
    {
        VOLayOutCamposNotaFiscalSaida& vo = campos.ObVO();
        // Clears what the last call or read left behind, so that a test depends only on the values
        // given here.
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Nm_Campo = nome;
        vo.Qt_Caracter = 8;
        vo.Qt_DistanciaTopoEmMilimetro = topo;
        vo.Qt_DistanciaEsquerdaEmMilimetro = 5;
        return vo;
    }
    // Reads the stored distance straight from the table. It searches by field name alone, which is
    // enough while a single company has fields.
    int32_t topo(const QString& nome)
    {
        return ler(QStringLiteral("SELECT Qt_DistanciaTopoEmMilimetro AS T FROM LayOutCamposNotaFiscalSaida "
                                  "WHERE Nm_Campo = '%1'")
                       .arg(nome),
                   QStringLiteral("T"))
            .paraLong();
    }
    DALLayOutCamposNotaFiscalSaida campos;
};

TEST_F(LayOutsDaNota, SalvarAlteraOuInclui)
{
    // This key has a row, so Salvar must alter it: the distance goes from the 20 of SetUp to 99.
    campo(1, QStringLiteral("Vl_Icms"), 99);
    campos.Salvar();
    EXPECT_EQ(topo(QStringLiteral("Vl_Icms")), 99);

    // The first save of No_Km has no row to alter and inserts it with 40; the second, with the
    // same key, must change that row to 41.
    campo(1, QStringLiteral("No_Km"), 40);
    campos.Salvar();
    EXPECT_EQ(topo(QStringLiteral("No_Km")), 40);
    campo(1, QStringLiteral("No_Km"), 41);
    campos.Salvar();
    EXPECT_EQ(topo(QStringLiteral("No_Km")), 41);
    // Vl_Icms and No_Km. Three rows here would mean that a save had inserted where it should have
    // altered.
    EXPECT_EQ(contar(QStringLiteral("LayOutCamposNotaFiscalSaida")), 2);

    // Without a company: inserted under the user company, and refused by the
    // table when that company already has the field.
    campo(0, QStringLiteral("Cd_Veiculo"), 50);
    campos.Salvar();
    EXPECT_EQ(contar(QStringLiteral("LayOutCamposNotaFiscalSaida WHERE Cd_PessoaUsuaria = 1 AND "
                                    "Nm_Campo = 'Cd_Veiculo'")),
              1);
    campo(0, QStringLiteral("Cd_Veiculo"), 51);
    const Erro duplicado = erroDe([&] { campos.Salvar(); });
    EXPECT_EQ(duplicado.numero(), ErroNumero::ViolacaoIntegridade);
    // The source is a trail of members and the outermost comes last, so it ends with Salvar
    // whichever inner member was refused. Only the end is compared.
    EXPECT_TRUE(duplicado.fonte().endsWith(QStringLiteral(" -> DALLayOutCamposNotaFiscalSaida.Salvar")))
        << duplicado.fonte().toStdString();

    auto layout = novo<DALLayOutNotaFiscalSaida>();
    layout->ObVO().Cd_PessoaUsuaria = 1;
    // Loads the whole row first, so the record that Salvar receives differs from the stored one
    // only in the width. The query below needs no condition because SetUp leaves a single layout.
    layout->Consultar();
    layout->ObVO().Qt_LarguraPapel = 11000;
    layout->Salvar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_LarguraPapel AS L FROM LayOutNotaFiscalSaida"), QStringLiteral("L")).paraLong(),
              11000);
}

TEST_F(LayOutsDaNota, LayOutComCamposNaoSaiENomeLongoCortado)
{
    auto layout = novo<DALLayOutNotaFiscalSaida>();
    layout->ObVO().Cd_PessoaUsuaria = 1;
    // The field Vl_Icms from SetUp still belongs to this layout, so the database refuses the
    // delete and the row stays.
    EXPECT_EQ(erroDe([&] { layout->Excluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(contar(QStringLiteral("LayOutNotaFiscalSaida")), 1);

    const QString longo = QStringLiteral("Campo_de_nome_com_31_caracteres");
    // Guards the test's own premise: the name has to be exactly one character over the 30 that are
    // stored.
    ASSERT_EQ(longo.size(), 31);
    campo(1, longo, 12);
    campos.Incluir();
    EXPECT_EQ(topo(longo.left(30)), 12);
    // Incluir cut the name to 30 characters, but Consultar searches with the name as given. All 31
    // characters match no row; only the shortened name finds it.
    campo(1, longo, 13);
    EXPECT_EQ(erroDe([&] { campos.Consultar(); }).numero(), semLinha);
    // The 13 is a marker: the 12 expected after the read can only have come from the row.
    campo(1, longo.left(30), 13);
    campos.Consultar();
    EXPECT_EQ(campos.ObVO().Qt_DistanciaTopoEmMilimetro, 12);
}

TEST_F(LayOutsDaNota, AsDuasBandeirasNaoMudamAAlteracao)
{
    // The pairs cover each flag alone and both together. The distance written is 70, 71 and 70 in
    // turn, starting from a stored 20, so every pass has to write in order to pass.
    for (const auto& [responsabilidades, liberacao] : {std::pair{true, false}, {false, true}, {true, true}}) {
        campo(1, QStringLiteral("Vl_Icms"), responsabilidades ? 70 : 71);
        campos.Alterar(false, responsabilidades, liberacao);
        EXPECT_EQ(topo(QStringLiteral("Vl_Icms")), responsabilidades ? 70 : 71);
        auto layout = novo<DALLayOutNotaFiscalSaida>();
        layout->ObVO().Cd_PessoaUsuaria = 1;
        // The record is not read beforehand, so it holds just the key and the two sizes set here.
        // The widths written are 9100, 9000 and 9000.
        layout->ObVO().Qt_LarguraPapel = liberacao ? 9000 : 9100;
        layout->ObVO().Qt_ComprimentoPapel = 1;
        layout->Alterar(false, responsabilidades, liberacao);
        EXPECT_EQ(ler(QStringLiteral("SELECT Qt_LarguraPapel AS L FROM LayOutNotaFiscalSaida"), QStringLiteral("L"))
                      .paraLong(),
                  liberacao ? 9000 : 9100);
    }
}

// ---- The commitments ----------------------------------------------------------

class Empenhos : public NotasFiscais {
protected:
    void SetUp() override
    {
        NotasFiscais::SetUp();
        if (IsSkipped())
            return;
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        // Products 10 and 11 are the ones the helper empenho gives its items. Number 77 is left
        // out, because a test below needs a product without a row.
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(10, 0));
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(11, 0));
        dal.setObVOSistema(&sistema);
    }
    // Resets the record of the shared dal to nothing but a key and returns a reference to it, so a
    // test can add further fields before calling a member.
    VOEmpenho& chave(const QString& id)
    {
        VOEmpenho& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Cliente = 40;
        vo.Id_Empenho = id;
        return vo;
    }
    // Inserts a commitment and then its items, numbered from 1. Item 2 gets product 11 and the
    // others 10, so three items carry 10, 11 and 10; with itens at 0 only the commitment is
    // written.
    void empenho(const QString& id, int itens)
    {
        chave(id);
        dal.Incluir();
        for (int n = 1; n <= itens; ++n)
            item(id, n, n == 2 ? 11 : 10);
    }
    // Works on an access object of its own, so the key held in dal is left alone and the caller
    // can go on using it.
    void item(const QString& id, int numero, int32_t produto)
    {
        auto item = novo<DALItemEmpenho>();
        VOItemEmpenho& vo = item->ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Cliente = 40;
        vo.Id_Empenho = id;
        // The item number is a single byte: 255 is the highest that fits, and 256 would wrap to 0.
        vo.No_Item = static_cast<uint8_t>(numero);
        vo.Cd_Produto = produto;
        // Currency counts in ten-thousandths, so this is 1.2345. All four decimals are in use,
        // which lets a later read show whether the column kept them.
        vo.Qt_Unidade = Currency::deUnidades(12345);
        vo.Vl_Unitario = Currency::deInteiro(5);
        item->Incluir();
    }
    DALEmpenho dal;
};

TEST_F(Empenhos, ExcluirLevaOsItensEAusenteNaoApagaNada)
{
    empenho(QStringLiteral("E-1"), 3);
    empenho(QStringLiteral("E-2"), 0);
    empenho(QStringLiteral("E-3"), 1);
    // Three items, none at all, and a key that was never inserted. The last one must end without
    // an error, since nothing here catches one.
    for (const char* id : {"E-1", "E-2", "E-9"}) {
        SCOPED_TRACE(id);
        chave(QLatin1String(id));
        dal.Excluir();
        EXPECT_EQ(contar(QStringLiteral("Empenho WHERE Id_Empenho = '%1'").arg(QLatin1String(id))), 0);
        EXPECT_EQ(contar(QStringLiteral("ItemEmpenho WHERE Id_Empenho = '%1'").arg(QLatin1String(id))), 0);
    }
    // What remains is E-3 with its one item, so the deletes reached no other commitment's rows.
    EXPECT_EQ(contar(QStringLiteral("Empenho")), 1);
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 1);
}

// The key of a delete is tested before any statement: the connection is
// closed, so a statement would fail otherwise.
TEST_F(Empenhos, ChaveIncompletaNaoEnviaInstrucao)
{
    empenho(QStringLiteral("E-1"), 1);
    sistema.FecharConexao(QStringLiteral("Teste"));
    chave(QString());
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), semChave);
    // The same check for an item whose No_Item was never set, although the rest of its key matches
    // the stored row.
    auto item = novo<DALItemEmpenho>();
    item->ObVO().Cd_PessoaUsuaria = 1;
    item->ObVO().Cd_Cliente = 40;
    item->ObVO().Id_Empenho = QStringLiteral("E-1");
    EXPECT_EQ(erroDe([&] { item->Excluir(); }).numero(), semChave);
    // A refused Excluir also resets the record, so the identifier set above is gone.
    EXPECT_EQ(item->ObVO().Id_Empenho, QString());
    // The count needs the connection back. The item inserted at the start must still be there.
    sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 1);
}

TEST_F(Empenhos, TextosCortadosDataZeroNulaEQuantidadeComQuatroDecimais)
{
    // Each text is longer than its column takes: 20 characters are stored as 18, 260 as 250 and 25
    // as 20. The values go through vo into the record that dal inserts.
    VOEmpenho& vo = chave(QString(20, QLatin1Char('I')));
    vo.Ds_Observacao = QString(260, QLatin1Char('o'));
    vo.Ds_IdentificadorEmpenhoNaVenda = QString(25, QLatin1Char('v'));
    // A null QDateTime must reach the column as Null rather than as some first date.
    vo.Dt_Emissao = QDateTime();
    dal.Incluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT Id_Empenho FROM Empenho"), QStringLiteral("Id_Empenho")).paraString(),
              QString(18, QLatin1Char('I')));
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_Observacao FROM Empenho"), QStringLiteral("Ds_Observacao")).paraString().size(),
              250);
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_IdentificadorEmpenhoNaVenda AS D FROM Empenho"), QStringLiteral("D"))
                  .paraString()
                  .size(),
              20);
    EXPECT_TRUE(ler(QStringLiteral("SELECT Dt_Emissao FROM Empenho"), QStringLiteral("Dt_Emissao")).ehNull());

    // The item has to name its commitment by the 18 characters that were stored, not by the 20
    // that were typed.
    item(QString(18, QLatin1Char('I')), 1, 10);
    // A second object does the reading, so the quantity compared comes from the row and not from
    // the record that was written.
    auto lido = novo<DALItemEmpenho>();
    lido->ObVO().Cd_PessoaUsuaria = 1;
    lido->ObVO().Cd_Cliente = 40;
    lido->ObVO().Id_Empenho = QString(18, QLatin1Char('I'));
    lido->ObVO().No_Item = 1;
    lido->Consultar();
    EXPECT_EQ(lido->ObVO().Qt_Unidade, Currency::deUnidades(12345));
}

TEST_F(Empenhos, ItensPorNumeroComONomeDoProdutoPorUltimo)
{
    // The apostrophe would end a quoted SQL text early, so the query behind rsItens has to cope
    // with it for the rows to come back.
    const QString id = QStringLiteral("D'Avila");
    empenho(id, 0);
    // Inserted as 3, 1, 2, so the ascending order expected below has to come from the query.
    item(id, 3, 10);
    item(id, 1, 11);
    item(id, 2, 77);  // a product that has no row
    empenho(QStringLiteral("Outro"), 1);
    // The call before this one left the key of Outro in the shared record, so the wanted key is
    // set again. The item of Outro must not appear in the result.
    chave(id);
    db::Recordset rs = dal.rsItens();
    // Closed before a single row is read: the recordset must already hold its rows and work
    // without the connection.
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList lidos;
    for (; !rs.Eof(); rs.MoveNext())
        lidos << QStringLiteral("%1 %2").arg(rs.valor(QStringLiteral("No_Item")).paraLong()).arg(
            rs.valor(QStringLiteral("Nm_Produto")).paraString());
    // Item 2 is missing because product 77 has no row: the query leaves out an item whose product
    // cannot be found.
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("1 PRODUTO 11"), QStringLiteral("3 PRODUTO 10")}));
    EXPECT_EQ(rs.FieldCount(), 8);
    // The eighth and last column. The name is lowered first, so its letter case does not matter.
    EXPECT_EQ(rs.Fields(7).Name().toLower(), QStringLiteral("nm_produto"));
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// ---- The code lists ---------------------------------------------------------

TEST_F(NotasFiscais, ListasDeTiposCfopsEGrupos)
{
    // Code order and name order are opposites here: 1, 2, 3 reads Venda, Faturamento, Entrada. The
    // expected list therefore shows that types are sorted by code.
    executar(QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF) VALUES (3, 'Entrada'), (1, 'Venda'), "
                            "(2, 'Faturamento')"));
    executar(QStringLiteral("INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES (1102, 'Compra para comercializacao'), "
                            "(3102, 'Compra do exterior'), (2403, 'Compra com ST')"));
    executar(QStringLiteral("INSERT INTO GrupoNBM (Cd_GrupoNBM, Nm_GrupoNBM) VALUES (1, 'Bebidas'), (2, 'agua'), "
                            "(3, 'Cigarros')"));
    teste::ListaGravada lista;
    novo<DALTipoNF>()->CarregarComboBox(&lista);
    EXPECT_EQ(lista.itens(), (QStringList{QStringLiteral("SELECIONE ->=0"), QStringLiteral("Venda=1"),
                                          QStringLiteral("Faturamento=2"), QStringLiteral("Entrada=3")}));

    // The filter is a whole WHERE clause with spaces at both ends. It admits 1102 by range and
    // 2403 and 5912 by list, and leaves out 3102. The label sets a point after the first digit, so
    // 1102 reads 1.102.
    novo<DALCFOP>()->CarregarComboBox(
        &lista, QStringLiteral(" WHERE (Cd_Cfop BETWEEN 1000 AND 1500) OR Cd_Cfop IN (2403, 5912) "));
    EXPECT_EQ(lista.itens(),
              (QStringList{QStringLiteral("SELECIONE ->=0"), QStringLiteral("1.102 - Compra para comercializacao=1102"),
                           QStringLiteral("2.403 - Compra com ST=2403"),
                           QStringLiteral("5.912 - MERCADORIA RECEBIDA P/DEMONSTRAÇÃO (DE)=5912")}));

    // Groups are sorted by name without regard to case: agua comes before Bebidas, although a
    // capital B precedes a small a in character order.
    novo<DALGrupoNBM>()->CarregarComboBox(&lista);
    EXPECT_EQ(lista.itens(), (QStringList{QStringLiteral("SELECIONE ->=0"), QStringLiteral("agua=2"),
                                          QStringLiteral("Bebidas=1"), QStringLiteral("Cigarros=3")}));

    // With no row to show, even the SELECIONE entry is absent, and the entries from the previous
    // load are gone.
    novo<DALCFOP>()->CarregarComboBox(&lista, QStringLiteral(" WHERE Cd_Cfop = 1 "));
    EXPECT_TRUE(lista.itens().isEmpty());
    novo<DALTipoNF>()->CarregarComboBox(&lista, QStringLiteral(" WHERE Cd_TipoNF > 5 "));
    EXPECT_TRUE(lista.itens().isEmpty());
}
