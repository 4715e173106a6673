/*
 * Drives a family of data-access classes through one table of cases, so that each class is held to
 * the same contract for insert, read, update and delete. Each entry of classes() supplies a
 * factory, key values and the class's peculiarities; the generic tests build the object, fill its
 * record by property name and compare snapshots of the record before and after each call. The
 * fixture seeds the rows that foreign keys need and shares one system record, with its connection,
 * among the objects. Further tests cover what does not fit the table: generated numbers, other
 * companies' rows and refusals by the database.
 */
#include "BancoComCatalogo.h"

#include "Catalogo.h"
#include "Connection.h"
#include "DALContaDRE.h"
#include "DALDivergenciaCaixa.h"
#include "DALLanContaContabil.h"
#include "DALLanContaContabilConsolidado.h"
#include "DALLayoutCheque.h"
#include "DALLoteSaidaCheque.h"
#include "DALTipoCaixa.h"
#include "DALTipoCartao.h"
#include "DALTipoCartaoCliente.h"
#include "DALTipoContaAPagar.h"
#include "DALTipoContaAReceber.h"
#include "DALTipoDespesa.h"
#include "DALTipoDivergenciaCaixa.h"
#include "DALTipoLanCCBancaria.h"
#include "DALTipoSaidaCheque.h"
#include "Erro.h"

#include <functional>
#include <memory>

namespace {

using teste::erroDe;
using Valores = QList<QPair<const char*, Variant>>;

// Sets the listed properties and leaves the others as they were, so a key and a row can be laid
// one over the other and a later call can spoil one part of a full key.
void preencher(ObjetoValor& vo, const Valores& valores)
{
    for (const auto& [nome, valor] : valores) vo.definir(QString::fromLatin1(nome), valor);
}

// Every property as "name=value", to tell an untouched record from a reset one.
std::string retrato(const ObjetoValor& vo)
{
    // It walks the class's own property table, so a property added there is compared without a
    // change here.
    QStringList r;
    for (const DescritorPropriedade& p : vo.tabela().itens())
        r << QLatin1String(p.nome) + QLatin1Char('=') + p.obter(vo).paraString();
    return r.join(QLatin1Char(';')).toStdString();
}

// One class of the family as the table of cases drives it.
struct Classe {
    // The entries are positional aggregates, and trailing fields may be left out. A null texto or
    // codigoNulo skips its checks, but anulavel has to name a real column, since the tests look it
    // up without testing for null. semChave needs at least one record because one test takes its
    // first.
    const char* classe;
    const char* tabela;
    std::function<std::unique_ptr<DALBase>()> criar;
    Valores chave;                // finds the row the case stores
    QList<Valores> semChave;      // records each refused for their key
    Valores linha = {};           // the row's other values
    const char* texto = nullptr;  // a text column, cut to `largura`
    int largura = 0;
    const char* anulavel = nullptr;  // read back as Null, it keeps `guardado`
    Variant guardado = {};
    const char* codigoNulo = nullptr;  // a code whose 0 is stored as Null
    bool empresaDoUsuario = false;     // a company of 0 is stored as the user company
    bool leSemTestarChave = false;     // Consultar and Alterar look a code of 0 up
};

// Returns a maker and not an object, so each test, and each turn of a loop, starts from a record
// with its default values.
template <class D> std::function<std::unique_ptr<DALBase>()> fabrica()
{
    return [] { return std::make_unique<D>(); };
}

const QList<Classe>& classes()
{
    // Built on the first call and shared afterwards, so the entries must be treated as read-only.
    // To reach a late flag the ones before it have to be spelled out: DALTipoDespesa passes
    // nullptr and false to get to leSemTestarChave. DALLanContaContabil lists no record with an
    // account of 0, because that is answered as a missing row and not as a missing key;
    // LancamentoComOutraContaSoSeExclui covers it.
    static const QList<Classe> todas{
        {"DALTipoCaixa", "TipoCaixa", fabrica<DALTipoCaixa>(), {{"Cd_TipoCaixa", 7}}, {{{"Cd_TipoCaixa", 0}}}, {},
         "Nm_TipoCaixa", 40, "Nm_TipoCaixa", "ANTES"},
        // A negative shift code is a code like any other.
        {"DALDivergenciaCaixa", "DivergenciaCaixa", fabrica<DALDivergenciaCaixa>(),
         {{"Cd_Caixa", -1}, {"Cd_TipoDivergenciaCaixa", 2}},
         {{{"Cd_Caixa", 0}, {"Cd_TipoDivergenciaCaixa", 3}}, {{"Cd_Caixa", 15}, {"Cd_TipoDivergenciaCaixa", 0}}},
         {{"Vl_Divergencia", Currency::deDouble(8.5)}}, "Ds_Divergencia", 200, "Vl_Divergencia",
         Currency::deDouble(3)},
        {"DALTipoDivergenciaCaixa", "TipoDivergenciaCaixa", fabrica<DALTipoDivergenciaCaixa>(),
         {{"Cd_TipoDivergenciaCaixa", 9}}, {{{"Cd_TipoDivergenciaCaixa", 0}}}, {{"No_NaturezaDivergencia", 1}},
         "Ds_DivergenciaCaixa", 40, "No_NaturezaDivergencia", 1},
        {"DALTipoCartao", "TipoCartao", fabrica<DALTipoCartao>(), {{"Cd_TipoCartao", 8}}, {{{"Cd_TipoCartao", 0}}},
         {}, "Nm_TipoCartao", 20, "Qt_PendenciasPermitidas", 3},
        {"DALTipoCartaoCliente", "TipoCartaoCliente", fabrica<DALTipoCartaoCliente>(), {{"Cd_TipoCartao", 8}},
         {{{"Cd_TipoCartao", 0}}}, {{"Cd_PessoaUsuaria", 1}, {"Cd_Cliente", 3}}, nullptr, 0, "No_Estabelecimento", 55,
         nullptr, true},
        {"DALLanContaContabil", "LanContaContabil", fabrica<DALLanContaContabil>(),
         {{"Cd_PessoaUsuaria", 1}, {"Cd_ContaContabil", 310}, {"No_Lancamento", 40}},
         {{{"Cd_PessoaUsuaria", 1}, {"Cd_ContaContabil", 310}, {"No_Lancamento", 0}},
          {{"Cd_PessoaUsuaria", 0}, {"Cd_ContaContabil", 310}, {"No_Lancamento", 40}}},
         {{"Vl_Lancamento", Currency::deDouble(12)}}, "Nm_Historico", 250, "Vl_Lancamento", Currency::deDouble(4),
         nullptr, true},
        {"DALLanContaContabilConsolidado", "LanContaContabilConsolidado", fabrica<DALLanContaContabilConsolidado>(),
         {{"Cd_PessoaUsuaria", 1}, {"Cd_ContaContabil", 310}, {"No_Ano", 2008}, {"No_Mes", 5}},
         {{{"Cd_PessoaUsuaria", 0}, {"Cd_ContaContabil", 310}, {"No_Ano", 2008}, {"No_Mes", 5}},
          {{"Cd_PessoaUsuaria", 1}, {"Cd_ContaContabil", 0}, {"No_Ano", 2008}, {"No_Mes", 5}},
          {{"Cd_PessoaUsuaria", 1}, {"Cd_ContaContabil", 310}, {"No_Ano", 0}, {"No_Mes", 5}},
          {{"Cd_PessoaUsuaria", 1}, {"Cd_ContaContabil", 310}, {"No_Ano", 2008}, {"No_Mes", 0}}},
         {{"Vl_Resultado", Currency::deDouble(1)}}, nullptr, 0, "Vl_Resultado01", Currency::deDouble(9)},
        {"DALContaDRE", "ContaDRE", fabrica<DALContaDRE>(), {{"Cd_PessoaUsuaria", 1}, {"Cd_ContaDRE", 12}},
         {{{"Cd_PessoaUsuaria", 1}, {"Cd_ContaDRE", 0}}, {{"Cd_PessoaUsuaria", 0}, {"Cd_ContaDRE", 12}}},
         {{"Cd_Nivel1", uint8_t{3}}}, "Ds_ContaDRE", 25, "Cd_Nivel1", uint8_t{4}, "Cd_Nivel2", true},
        {"DALLoteSaidaCheque", "LoteSaidaCheque", fabrica<DALLoteSaidaCheque>(),
         {{"Cd_PessoaUsuaria", 1}, {"No_LoteSaidaCheque", 5}},
         {{{"Cd_PessoaUsuaria", 1}, {"No_LoteSaidaCheque", 0}}, {{"Cd_PessoaUsuaria", 0}, {"No_LoteSaidaCheque", 5}}},
         {{"Qt_ChequeMaior", int16_t{2}}}, nullptr, 0, "Qt_ChequeMaior", int16_t{6}, "Cd_Fornecedor", true},
        {"DALLayoutCheque", "LayoutCheque", fabrica<DALLayoutCheque>(), {{"Cd_Banco", int16_t{1}}},
         {{{"Cd_Banco", int16_t{0}}}}, {{"Qt_CaracteresValor", 12}}, nullptr, 0, "Qt_CaracteresValor", 30},
        {"DALTipoContaAReceber", "TipoContaAReceber", fabrica<DALTipoContaAReceber>(), {{"Cd_TipoContaAReceber", 3}},
         {{{"Cd_TipoContaAReceber", 0}}}, {{"Fl_Cobrar", true}}, "Nm_ContaReceber", 40, "Nm_MotivoReapresentar",
         "ANTES"},
        {"DALTipoContaAPagar", "TipoContaAPagar", fabrica<DALTipoContaAPagar>(), {{"Cd_TipoContaAPagar", 9}},
         {{{"Cd_TipoContaAPagar", 0}}}, {}, "Ds_ContaAPagar", 30, "Ds_ContaAPagar", "ANTES"},
        {"DALTipoDespesa", "TipoDespesa", fabrica<DALTipoDespesa>(), {{"Cd_Despesa", 4}}, {{{"Cd_Despesa", 0}}},
         {{"Tx_Provisao13", Currency::deDouble(0.0833)}}, "Nm_Despesa", 40, "Te_HistoricoComplementar", "ANTES",
         nullptr, false, true},
        {"DALTipoLanCCBancaria", "TipoLanCCBancaria", fabrica<DALTipoLanCCBancaria>(),
         {{"Cd_TipoLanCCBancaria", uint8_t{255}}}, {{{"Cd_TipoLanCCBancaria", uint8_t{0}}}},
         {{"Fl_DigitarNumero", true}}, "Nm_TipoLanCCBancaria", 40, "Fl_DigitarNumero", true, "Cd_ContaDespesa"},
        {"DALTipoSaidaCheque", "TipoSaidaCheque", fabrica<DALTipoSaidaCheque>(), {{"Cd_SaidaCheque", 6}},
         {{{"Cd_SaidaCheque", 0}}}, {{"No_Relatorio", uint8_t{2}}}, "Nm_SaidaCheque", 40, "No_Relatorio",
         uint8_t{7}, "Cd_Banco"},
    };
    return todas;
}

// The family's tables beside the rows their foreign keys name: bank 1 and
// the chart account 310 of company 1.
class DALContabilidadeTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        // A skip in the base SetUp returns from that function alone, so it has to be tested here
        // before any statement is run.
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (1, 'BANCO UM')"));
        executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (1, 310)"));
    }

    // The condition is appended as it stands, so it must bring its own WHERE; left empty, the
    // whole table is counted.
    int contar(const QString& tabela, const QString& condicao = {})
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS Qt_Linhas FROM %1 %2").arg(tabela, condicao),
                   QStringLiteral("Qt_Linhas"))
            .paraLong();
    }

    // The object gets the address of the fixture's sistema, not a connection of its own, so a test
    // that closes the connection there closes it for this object too. The caller owns the result.
    std::unique_ptr<DALBase> objeto(const Classe& c)
    {
        auto dal = c.criar();
        dal->setObVOSistema(&sistema);
        return dal;
    }

    // The member's own refusal: its number, and its source naming it twice.
    static void esperarRecusa(const Erro& e, int32_t numero, const Classe& c, const char* membro)
    {
        // For Consultar of DALTipoCaixa the source must be " -> DALTipoCaixa.Consultar,  ->
        // DALTipoCaixa.Consultar". The comparison is for equality, so a piece added by any other
        // member on the way would fail it.
        EXPECT_EQ(e.numero(), numero) << membro << " " << e.descricao().toStdString();
        const QString m = QStringLiteral(" -> %1.%2").arg(QLatin1String(c.classe), QLatin1String(membro));
        EXPECT_EQ(e.fonte(), m + QStringLiteral(", ") + m) << membro;
    }
};

TEST_F(DALContabilidadeTest, IncluirConsultarAlterarEExcluirPelaChaveDeCadaClasse)
{
    for (const Classe& c : classes()) {
        SCOPED_TRACE(c.classe);
        auto dal = objeto(c);
        ObjetoValor& vo = dal->ObVO();
        // Taken before any value is set: this is what a reset record has to look like at the end
        // of the turn.
        const std::string padrao = retrato(vo);
        // Some tables come with rows of their own, so the counts below are relative to this one.
        const int semeadas = contar(QLatin1String(c.tabela));
        preencher(vo, c.chave);
        preencher(vo, c.linha);
        // Five characters more than the column holds; a column of 40 is sent 45 and must give back
        // 40.
        if (c.texto)
            vo.definir(QString::fromLatin1(c.texto), QString(c.largura + 5, QLatin1Char('A')));
        dal->Incluir();
        // An assertion that ends the test, because the steps below need the stored row.
        ASSERT_EQ(contar(QLatin1String(c.tabela)), semeadas + 1);
        // Neither the key nor the row of such a class sets this code, so it goes in with the
        // record's default. The count covers the whole table, so no other row may hold Null in
        // that column.
        if (c.codigoNulo) {
            EXPECT_EQ(contar(QLatin1String(c.tabela), QStringLiteral("WHERE %1 IS NULL").arg(QLatin1String(c.codigoNulo))),
                      1)
                << "a code of 0 is stored as Null";
        }

        // Clearing the record and giving back just the key proves that the values compared below
        // came from the database and are not left over from the insert.
        vo.Default();
        preencher(vo, c.chave);
        dal->Consultar();
        for (const auto& [nome, valor] : c.linha)
            EXPECT_EQ(vo.obter(QString::fromLatin1(nome)).paraString(), valor.paraString()) << nome;
        if (c.texto) {
            EXPECT_EQ(vo.obter(QString::fromLatin1(c.texto)).paraString(), QString(c.largura, QLatin1Char('A')))
                << "cut to its column";
            vo.definir(QString::fromLatin1(c.texto), QStringLiteral("NOVO"));
            dal->Alterar();
            vo.Default();
            preencher(vo, c.chave);
            EXPECT_EQ(dal->Consultar().obter(QString::fromLatin1(c.texto)).paraString(), QStringLiteral("NOVO"));
        }

        // A column the table holds NOT NULL is never read back as Null.
        if (Catalogo::padrao().achar(QLatin1String(c.tabela))->achar(QLatin1String(c.anulavel))->anulavel) {
            // There is no WHERE, so rows the table came with are changed too; the checks that
            // follow in this turn do not depend on their values. The property is then set by hand
            // to a known value: for DALTipoCaixa the column is Null, the record says "ANTES", and
            // it must still say so after the read.
            executar(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(QLatin1String(c.tabela), QLatin1String(c.anulavel)));
            vo.definir(QString::fromLatin1(c.anulavel), c.guardado);
            dal->Consultar();
            EXPECT_EQ(vo.obter(QString::fromLatin1(c.anulavel)).paraString(), c.guardado.paraString())
                << "a Null column leaves its property as it was";
        }

        // The key has to survive a successful Excluir: the next calls expect a missing row, and a
        // cleared key would be refused as a missing key instead.
        dal->Excluir();
        EXPECT_EQ(contar(QLatin1String(c.tabela)), semeadas);
        const QString naoEncontrado = QStringLiteral("Registro nao encontrado(%1)").arg(QLatin1String(c.tabela));
        const std::string antes = retrato(vo);
        // The flags of the two members run in opposite directions. Consultar(false) and
        // Alterar(true) leave the record as it was when the row is missing, while Consultar(true)
        // and Alterar(false) reset it. The two that keep the record come first so that they can
        // share one key.
        Erro e = erroDe([&] { dal->Consultar(false); });
        esperarRecusa(e, ErroNumero::RegistroNaoEncontrado, c, "Consultar");
        EXPECT_EQ(e.descricao(), naoEncontrado);
        EXPECT_EQ(retrato(vo), antes);
        e = erroDe([&] { dal->Alterar(true); });
        esperarRecusa(e, ErroNumero::RegistroNaoEncontrado, c, "Alterar");
        EXPECT_EQ(e.descricao(), naoEncontrado);
        EXPECT_EQ(retrato(vo), antes);
        esperarRecusa(erroDe([&] { dal->Consultar(true); }), ErroNumero::RegistroNaoEncontrado, c, "Consultar");
        EXPECT_EQ(retrato(vo), padrao);
        // The refused Consultar(true) has just wiped the key; without it Alterar would stop at the
        // key test and not reach the missing row.
        preencher(vo, c.chave);
        esperarRecusa(erroDe([&] { dal->Alterar(false); }), ErroNumero::RegistroNaoEncontrado, c, "Alterar");
        EXPECT_EQ(retrato(vo), padrao);

        if (c.empresaDoUsuario) {
            // The record was reset by the last refusal, so key and row are filled again. The
            // company is zeroed after both, because one or the other sets it to 1.
            preencher(vo, c.chave);
            preencher(vo, c.linha);
            vo.definir(u"Cd_PessoaUsuaria", 0);
            dal->Incluir();
            EXPECT_EQ(contar(QLatin1String(c.tabela), QStringLiteral("WHERE Cd_PessoaUsuaria = 1")), 1)
                << "stored under the user company";
            EXPECT_EQ(vo.obter(u"Cd_PessoaUsuaria").paraLong(), 0) << "the record keeps its 0";
        }
    }
}

// With the connection closed, any statement would fail with the provider's
// error: the refusal comes first.
TEST_F(DALContabilidadeTest, ChaveIncompletaRecusadaAntesDeQualquerComando)
{
    // reinicia tells whether the refusal resets the record to its defaults or leaves it untouched.
    struct Membro {
        const char* nome;
        std::function<void(DALBase&)> chamar;
        bool reinicia;
        bool testaChave;  // false: looked up like any code where the class reads without a key test
    };
    // Excluir is marked as testing the key for every class, so even a class that looks up a code
    // of 0 in the other two members must refuse it here.
    const Membro membros[] = {
        {"Excluir", [](DALBase& d) { d.Excluir(); }, true, true},
        {"Consultar", [](DALBase& d) { d.Consultar(false); }, false, false},
        {"Consultar", [](DALBase& d) { d.Consultar(true); }, true, false},
        {"Alterar", [](DALBase& d) { d.Alterar(true); }, false, false},
        {"Alterar", [](DALBase& d) { d.Alterar(false); }, true, false},
    };
    for (const Classe& c : classes())
        for (const Valores& semChave : c.semChave)
            for (const Membro& m : membros) {
                SCOPED_TRACE(QStringLiteral("%1.%2 %3").arg(QLatin1String(c.classe), QLatin1String(m.nome),
                                                           semChave.first().second.paraString())
                                 .toStdString());
                // For DALTipoDespesa with code 0, Consultar and Alterar go to the database and
                // report a missing row, while Excluir reports a missing key. The first two
                // therefore need the connection open.
                const bool procura = c.leSemTestarChave && !m.testaChave;
                auto dal = objeto(c);
                ObjetoValor& vo = dal->ObVO();
                const std::string padrao = retrato(vo);
                preencher(vo, semChave);
                // A key of 0 may be the same as the default record. Giving one more property a
                // value makes the snapshots before and after a reset differ, so that reinicia is
                // really tested.
                vo.definir(QString::fromLatin1(c.anulavel), c.guardado);
                const std::string antes = retrato(vo);
                if (!procura)
                    sistema.FecharConexao(QStringLiteral("Teste"));
                // The error is caught here and checked after the connection is open again, so the
                // next turn starts with the connection it expects.
                const Erro e = erroDe([&] { m.chamar(*dal); });
                if (!procura)
                    sistema.AbrirConexao(QStringLiteral("Teste"));
                esperarRecusa(e, procura ? ErroNumero::RegistroNaoEncontrado : ErroNumero::ChaveNaoInformada, c, m.nome);
                EXPECT_EQ(retrato(vo), m.reinicia ? padrao : antes);
            }
}

// The two tables whose Existe refuses a missing key never touch the record.
TEST_F(DALContabilidadeTest, ExisteNaoMexeNoRegistro)
{
    for (const Classe& c : classes()) {
        // QLatin1String makes this a comparison of the text and not of the pointers.
        if (c.classe != QLatin1String("DALLayoutCheque") && c.classe != QLatin1String("DALLanContaContabilConsolidado"))
            continue;
        SCOPED_TRACE(c.classe);
        auto dal = objeto(c);
        ObjetoValor& vo = dal->ObVO();
        preencher(vo, c.chave);
        preencher(vo, c.linha);
        dal->Incluir();
        // The record now disagrees with the stored row: the layout has 12 in the table and 30 in
        // the record. An Existe that loaded the row would put the 12 back and change the snapshot.
        vo.definir(QString::fromLatin1(c.anulavel), c.guardado);
        const std::string antes = retrato(vo);
        EXPECT_TRUE(dal->Existe());
        EXPECT_EQ(retrato(vo), antes);
        // Deleted by a direct statement, so no member of the object has a chance to touch the
        // record.
        executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.tabela)));
        EXPECT_FALSE(dal->Existe());
        EXPECT_EQ(retrato(vo), antes);
        // Laid over a complete key, this zeroes one part: the bank for the layout, the company for
        // the consolidated entry. The connection is closed next, so the refusal has to come before
        // any query.
        preencher(vo, c.semChave.first());
        const std::string semChave = retrato(vo);
        sistema.FecharConexao(QStringLiteral("Teste"));
        const Erro e = erroDe([&] { dal->Existe(); });
        sistema.AbrirConexao(QStringLiteral("Teste"));
        esperarRecusa(e, ErroNumero::ChaveNaoInformada, c, "Existe");
        EXPECT_EQ(retrato(vo), semChave);
    }
}

// Company and number find an entry for the deletion; the reads and updates
// ask for its account too.
TEST_F(DALContabilidadeTest, LancamentoComOutraContaSoSeExclui)
{
    executar(QStringLiteral("INSERT INTO LanContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, No_Lancamento,"
                            " Nm_Historico) VALUES (1, 310, 40, 'JUROS')"));
    // 311 is another account and 0 is none given; both are looked up and not found, so an account
    // of 0 is not refused as a missing key.
    for (const int32_t conta : {311, 0}) {
        SCOPED_TRACE(conta);
        DALLanContaContabil dal;
        dal.setObVOSistema(&sistema);
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().No_Lancamento = 40;
        dal.ObVO().Cd_ContaContabil = conta;
        const std::function<void()> membros[] = {[&] { dal.Consultar(); }, [&] { dal.Alterar(true); }};
        // Both members run on the same record. The second can report a missing row only because
        // the refused Consultar() before it left company and number in place.
        for (const auto& membro : membros) {
            const Erro e = erroDe(membro);
            EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
            EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(LanContaContabil)"));
        }
        EXPECT_EQ(contar(QStringLiteral("LanContaContabil")), 1) << "nothing written";
    }
    // A new object whose account is not set: company and number are enough to delete the entry.
    DALLanContaContabil dal;
    dal.setObVOSistema(&sistema);
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().No_Lancamento = 40;
    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("LanContaContabil")), 0);
}

TEST_F(DALContabilidadeTest, LoteDeOutraEmpresaNuncaELido)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    executar(QStringLiteral("INSERT INTO LoteSaidaCheque (Cd_PessoaUsuaria, No_LoteSaidaCheque, Qt_ChequeMaior)"
                            " VALUES (2, 5, 3)"));
    DALLoteSaidaCheque dal;
    dal.setObVOSistema(&sistema);
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().No_LoteSaidaCheque = 5;
    EXPECT_EQ(teste::numeroDoErro([&] { dal.Consultar(); }), ErroNumero::RegistroNaoEncontrado);
    // Deleting a row that company 1 does not have raises no error, and company 2's batch with the
    // same number 5 stays.
    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("LoteSaidaCheque"), QStringLiteral("WHERE Cd_PessoaUsuaria = 2")), 1);
}

// A stored expense type of code 0 is read like any other; writing it back
// turns its code into Null, which the key refuses.
TEST_F(DALContabilidadeTest, TipoDeDespesaDeCodigoZeroELido)
{
    executar(QStringLiteral("INSERT INTO TipoDespesa (Cd_Despesa, Nm_Despesa) VALUES (0, 'SEM TIPO')"));
    DALTipoDespesa dal;
    dal.setObVOSistema(&sistema);
    // The code is not set anywhere in this test, so the lookup uses the record's default of 0.
    EXPECT_EQ(dal.Consultar().Nm_Despesa, QStringLiteral("SEM TIPO"));
    dal.ObVO().Nm_Despesa = QStringLiteral("OUTRO");
    EXPECT_EQ(teste::numeroDoErro([&] { dal.Alterar(); }), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Despesa FROM TipoDespesa"), QStringLiteral("Nm_Despesa")).paraString(),
              QStringLiteral("SEM TIPO"));
}

// The business layer numbers a new type from the sequencer's counter and
// tries again on a duplicate: inside one transaction the seeded codes are
// refused without harm and the first free one stays.
TEST_F(DALContabilidadeTest, CodigoGeradoPassaPelosSemeadosNumaTransacao)
{
    // The table already holds codes 1 to 5, so the first five inserts repeat a key and the sixth
    // is accepted. On a database that gives up the whole transaction after a failed statement, the
    // sixth would fail as well unless each refusal were undone by itself.
    DALTipoDivergenciaCaixa dal;
    dal.setObVOSistema(&sistema);
    sistema.IniciarTransacao(QStringLiteral("Teste"));
    for (int32_t codigo = 1; codigo <= 5; ++codigo) {
        SCOPED_TRACE(codigo);
        dal.ObVO().Default();
        dal.ObVO().Cd_TipoDivergenciaCaixa = codigo;
        dal.ObVO().Ds_DivergenciaCaixa = QStringLiteral("SOBRA DE TROCO");
        EXPECT_EQ(teste::numeroDoErro([&] { dal.Incluir(); }), ErroNumero::ViolacaoIntegridade);
    }
    // Only the code changes: the description set in the last turn is still in the record, since
    // the refused insert did not clear it.
    dal.ObVO().Cd_TipoDivergenciaCaixa = 6;
    dal.Incluir();
    sistema.GravarTransacao(QStringLiteral("Teste"));
    // The five codes already there and the new one, counted after the transaction is stored.
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("TipoDivergenciaCaixa")), 6);
    EXPECT_EQ(contar(QStringLiteral("TipoDivergenciaCaixa"), QStringLiteral("WHERE Ds_DivergenciaCaixa = 'SOBRA DE TROCO'")),
              1);
    // The test does not set this property after Default(), so the 2 stored is the record's
    // default.
    EXPECT_EQ(ler(QStringLiteral("SELECT No_NaturezaDivergencia FROM TipoDivergenciaCaixa WHERE Cd_TipoDivergenciaCaixa = 6"),
                  QStringLiteral("No_NaturezaDivergencia"))
                  .paraLong(),
              2);
}

TEST_F(DALContabilidadeTest, AlterarGuardaONumeroGerado)
{
    executar(QStringLiteral("INSERT INTO LanContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, No_Lancamento,"
                            " Nm_Historico) VALUES (1, 310, 40, 'JUROS')"));
    DALLanContaContabil lancamentos;
    lancamentos.setObVOSistema(&sistema);
    lancamentos.ObVO().Cd_PessoaUsuaria = 1;
    lancamentos.ObVO().Cd_ContaContabil = 310;
    lancamentos.ObVO().No_Lancamento = 40;
    lancamentos.ObVO().Nm_Historico = QStringLiteral("DESCONTOS");
    lancamentos.Alterar();
    // Number and new text are asked for together, so a row that had been renumbered by the update
    // would count as 0.
    EXPECT_EQ(contar(QStringLiteral("LanContaContabil"), QStringLiteral("WHERE No_Lancamento = 40 AND Nm_Historico = 'DESCONTOS'")),
              1);

    DALTipoDivergenciaCaixa tipos;
    tipos.setObVOSistema(&sistema);
    // Code 4 is one of those the table comes with, so the update has a row to find.
    tipos.ObVO().Cd_TipoDivergenciaCaixa = 4;
    tipos.ObVO().Ds_DivergenciaCaixa = QStringLiteral("RECEBIDAS");
    tipos.ObVO().No_NaturezaDivergencia = TipoLancamentoCredito;
    tipos.Alterar();
    EXPECT_EQ(tipos.ObVO().Cd_TipoDivergenciaCaixa, 4);
    EXPECT_EQ(contar(QStringLiteral("TipoDivergenciaCaixa"),
                     QStringLiteral("WHERE Cd_TipoDivergenciaCaixa = 4 AND Ds_DivergenciaCaixa = 'RECEBIDAS'"
                                    " AND No_NaturezaDivergencia = 1")),
              1);
}

// A plain TEST without the fixture: these members answer without a system record or a connection.
TEST(CamposSequenciais, CadaChamadaDaUmaColecaoNova)
{
    const struct {
        const char* classe;
        std::function<std::unique_ptr<DALBase>()> criar;
        QStringList campos;
    } casos[] = {
        {"DALTipoDivergenciaCaixa", fabrica<DALTipoDivergenciaCaixa>(), {"Cd_TipoDivergenciaCaixa"}},
        {"DALLanContaContabil", fabrica<DALLanContaContabil>(), {"No_Lancamento"}},
        {"DALTipoCaixa", fabrica<DALTipoCaixa>(), {}},
        {"DALLanContaContabilConsolidado", fabrica<DALLanContaContabilConsolidado>(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.classe);
        auto dal = c.criar();
        EXPECT_EQ(dal->temCampoSequencial(), !c.campos.isEmpty());
        QStringList primeira = dal->nomeCamposSequencial();
        EXPECT_EQ(primeira, c.campos);
        // Adding to the list received must not show in the next call. The second comparison would
        // also catch a member that appended its names to a list kept between calls, as that would
        // return them twice.
        primeira << QStringLiteral("Outro");
        EXPECT_EQ(dal->nomeCamposSequencial(), c.campos);
    }
}

// The database refuses what names a row it does not have, or repeats a key.
TEST_F(DALContabilidadeTest, RecusadosSemNadaGravado)
{
    // Company 2 owns income-statement account 5, and shift 4 already has a divergence of type 1:
    // the cases below collide with these rows or refer to them wrongly.
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    executar(QStringLiteral("INSERT INTO ContaDRE (Cd_PessoaUsuaria, Cd_ContaDRE) VALUES (2, 5)"));
    executar(QStringLiteral("INSERT INTO DivergenciaCaixa (Cd_Caixa, Cd_TipoDivergenciaCaixa, Vl_Divergencia)"
                            " VALUES (4, 1, 2)"));
    // tabela is the table counted before and after the attempt. The first three cases go through
    // the data-access classes and the last two straight to the database, so there the constraint
    // itself does the refusing.
    const struct {
        const char* caso;
        const char* tabela;
        std::function<void()> gravar;
    } casos[] = {
        {"a divergence of an unknown type", "DivergenciaCaixa",
         [&] {
             DALDivergenciaCaixa dal;
             dal.setObVOSistema(&sistema);
             dal.ObVO().Cd_Caixa = 4;
             dal.ObVO().Cd_TipoDivergenciaCaixa = 9;
             dal.Incluir();
         }},
        {"the same shift and type twice", "DivergenciaCaixa",
         [&] {
             DALDivergenciaCaixa dal;
             dal.setObVOSistema(&sistema);
             dal.ObVO().Cd_Caixa = 4;
             dal.ObVO().Cd_TipoDivergenciaCaixa = 1;
             dal.Incluir();
         }},
        {"a layout for an unknown bank", "LayoutCheque",
         [&] {
             DALLayoutCheque dal;
             dal.setObVOSistema(&sistema);
             dal.ObVO().Cd_Banco = 77;
             dal.Incluir();
         }},
        {"a payable of type 9", "ContaAPagar",
         [&] {
             executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                     "Cd_TipoContaAPagar) VALUES (1, 1, 30, 9)"));
         }},
        {"a chart account naming an income-statement account of another company", "ContaContabil",
         [&] {
             executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_ContaDRE)"
                                     " VALUES (1, 320, 5)"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int antes = contar(QLatin1String(c.tabela));
        EXPECT_EQ(teste::numeroDoErro(c.gravar), ErroNumero::ViolacaoIntegridade);
        EXPECT_EQ(contar(QLatin1String(c.tabela)), antes);
    }
    // The counterparts of the two refused statements. The same payable is accepted with type 3 in
    // place of 9, and account 320 may name income-statement account 5 when both belong to company
    // 2, so the refusals above came from those values and not from the rest of the row.
    executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, Cd_TipoContaAPagar)"
                            " VALUES (1, 1, 30, 3)"));
    executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_ContaDRE)"
                            " VALUES (2, 320, 5)"));
    // The one without is account 310 of company 1, inserted by SetUp with no income-statement
    // account.
    EXPECT_EQ(contar(QStringLiteral("ContaContabil"), QStringLiteral("WHERE Cd_ContaDRE IS NULL")), 1)
        << "an account without an income-statement account is bound to none";
}

}  // namespace
