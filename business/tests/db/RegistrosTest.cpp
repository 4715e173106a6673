/*
 * Tests saving, querying, deleting and validating the small registers against a database whose
 * rows the tests also read directly with SQL. One typed fixture runs the same life cycle over
 * three registers, each described by a small traits struct, so that insert, update and delete are
 * checked alike. A table of cases then checks which fields each edit type demands, and the last
 * fixtures cover how an insert draws its code, skips taken ones and gives up. Each fixture hands
 * its business objects the shared sistema before use, since the company code an insert falls back
 * on comes from there.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOCarCob.h"
#include "BOGrupoCliente.h"
#include "BOPDV.h"
#include "BOTituloEPatente.h"
#include "ErroLancado.h"
#include "Erros.h"

#include <functional>
#include <memory>

namespace {

using teste::erroDe;
using teste::esperarValidacao;

// The registers whose code the sequencer gives on insert: the table, the
// counter, the code's field, and a record's other fields in two versions.
struct RegistroPDV {
    using BO = BOPDV;
    static constexpr const char* tabela = "ZAV";
    static constexpr const char* campo = "Cd_ZAV";
    // Returns a reference, so the fixture sets the code before a call and reads back the drawn one
    // through the same function.
    static int32_t& codigo(VOPDV& vo) { return vo.Cd_ZAV; }
    // Leaves the code alone; callers set it separately through codigo().
    static void dados(VOPDV& vo, int versao)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_ZAV = versao == 1 ? QStringLiteral("Caixa 1") : QStringLiteral("Caixa da loja");
        // Version 2 empties this text, so the update has to overwrite a filled column with an
        // empty one.
        vo.Ds_InstanciaBancoDeDados = versao == 1 ? QStringLiteral("PDV01\\SQL") : QString();
        vo.Nm_BancoDeDados = versao == 1 ? QStringLiteral("ZAV_01") : QStringLiteral("ZAV_LOJA");
    }
};

struct RegistroGrupoCliente {
    using BO = BOGrupoCliente;
    static constexpr const char* tabela = "GrupoCliente";
    static constexpr const char* campo = "Cd_GrupoCliente";
    static int32_t& codigo(VOGrupoCliente& vo) { return vo.Cd_GrupoCliente; }
    static void dados(VOGrupoCliente& vo, int versao)
    {
        // The apostrophe in version 2 would end an SQL text literal early if it reached the
        // statement unescaped.
        vo.Nm_GrupoCliente = versao == 1 ? QStringLiteral("FROTISTAS") : QStringLiteral("FROTAS D'OESTE");
    }
};

struct RegistroCarCob {
    using BO = BOCarCob;
    static constexpr const char* tabela = "CarCob";
    static constexpr const char* campo = "Cd_CarCob";
    static int32_t& codigo(VOCarCob& vo) { return vo.Cd_CarCob; }
    static void dados(VOCarCob& vo, int versao)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_CarCob = versao == 1 ? QStringLiteral("Cobrança simples") : QStringLiteral("Cobrança em cartório");
    }
};

// A row's fields joined by "/".
QString camposDaLinha(db::Recordset& rs)
{
    // The order follows the SELECT's column list: company 2, code 7 and name "Caixa 1" give
    // "2/7/Caixa 1".
    QStringList campos;
    for (int i = 0; i < rs.FieldCount(); ++i)
        campos << rs.Fields(i).Value().paraString();
    return campos.join(QLatin1Char('/'));
}

// R supplies the names and fields that differ between registers. BO and VO are derived from it, so
// a new register needs only a struct with the same members and an entry in ComCodigoGerado.
template <class R>
class CadastrosComCodigoGeradoTest : public BancoDoNegocio {
protected:
    using BO = typename R::BO;
    using VO = std::remove_reference_t<decltype(std::declval<BO&>().ObVO())>;

    void preparar() override
    {
        // Matches the company that dados() writes into the records that have one.
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        bo.setObBOSistema(&sistema);
        gravarEventos(bo, eventos);
    }

    void preencher(int32_t codigo, int versao)
    {
        // Resetting first keeps values of the previous record out of fields that dados() does not
        // set.
        bo.ObVO().Default();
        R::dados(bo.ObVO(), versao);
        R::codigo(bo.ObVO()) = codigo;
    }

    // The row of the code read by another business object; flag and error
    // as its Consultar gives them.
    VO consultar(int32_t codigo, bool restaurar = false)
    {
        // A separate object makes the result come from the table and not from what bo still holds
        // in memory.
        BO leitor;
        leitor.setObBOSistema(&sistema);
        // Gives the company that validation demands for a query on ZAV and CarCob. It also fills
        // the fields with version 2, so after a version 1 save any field Consultar left unread
        // would differ from the saved record.
        R::dados(leitor.ObVO(), 2);
        R::codigo(leitor.ObVO()) = codigo;
        leitor.Consultar(restaurar);
        return leitor.ObVO();
    }

    // Takes a code, unlike the linhas(query, function) that the PDV test calls.
    int32_t linhas(int32_t codigo)
    {
        // The two names go in together and the code fills the remaining %3, giving for instance
        // "SELECT COUNT(*) AS v FROM ZAV WHERE Cd_ZAV = 50".
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1 WHERE %2 = %3")
                       .arg(QLatin1String(R::tabela), QLatin1String(R::campo))
                       .arg(codigo))
            .paraLong();
    }

    BO bo;
    QStringList eventos;
};

using ComCodigoGerado = ::testing::Types<RegistroPDV, RegistroGrupoCliente, RegistroCarCob>;
TYPED_TEST_SUITE(CadastrosComCodigoGeradoTest, ComCodigoGerado);

// A code with no row is saved under the sequencer's next code, not its own;
// saved again it is updated; deleted, its row goes.
TYPED_TEST(CadastrosComCodigoGeradoTest, SalvarIncluiComOCodigoDoSequenciadorEDepoisAltera)
{
    // No row has code 50, so the save falls through to an insert.
    this->preencher(50, 1);
    EXPECT_EQ(this->bo.Salvar(), Tp_EdicaoInclusao);
    // A copy is needed: codigo() returns a reference into the record, which the next preencher()
    // resets.
    const int32_t codigo = TypeParam::codigo(this->bo.ObVO());
    EXPECT_NE(codigo, 50);
    // The counter holds the next code to give, so after drawing 2 it reads 3.
    EXPECT_EQ(this->contador(QLatin1String(TypeParam::campo)).paraLong(), codigo + 1);
    EXPECT_EQ(this->linhas(50), 0);
    esperarIguais(this->consultar(codigo), this->bo.ObVO());

    this->preencher(codigo, 2);
    EXPECT_EQ(this->bo.Salvar(), Tp_EdicaoAlteracao);
    esperarIguais(this->consultar(codigo), this->bo.ObVO());
    EXPECT_EQ(this->contador(QLatin1String(TypeParam::campo)).paraLong(), codigo + 1) << "an update draws nothing";

    // The key comes from the record that the last save left in bo.
    this->bo.Excluir();
    EXPECT_EQ(this->linhas(codigo), 0);
    // The specific event comes before RegistroSalvo, and the first save reports no
    // RegistroAlterado although it ends in an insert. The reads in between leave no trace, as they
    // go through other objects.
    EXPECT_EQ(this->eventos, (QStringList{"RegistroIncluido", "RegistroSalvo", "RegistroAlterado", "RegistroSalvo",
                                          "RegistroExcluido"}));
}

// A missing row: the record as it was without the flag, reset with it.
TYPED_TEST(CadastrosComCodigoGeradoTest, ConsultarSemLinha)
{
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        typename TestFixture::BO leitor;
        leitor.setObBOSistema(&this->sistema);
        // Filled fields make both outcomes visible: a kept record differs from a reset one.
        TypeParam::dados(leitor.ObVO(), 1);
        TypeParam::codigo(leitor.ObVO()) = 77;
        // Copied before the call, because Consultar may reset the record it is compared with.
        const typename TestFixture::VO antes = leitor.ObVO();
        const Erro e = erroDe([&] { leitor.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QLatin1Char('(')
                                     + QLatin1String(TypeParam::tabela) + QLatin1Char(')'));
        // With the flag even the key 77 is gone, as the expected record is a newly constructed
        // one.
        esperarIguais(leitor.ObVO(), restaurar ? typename TestFixture::VO() : antes);
    }
}

// Each register's rules by edit type, in one table. A case names the
// fields it sets; the others keep their defaults (codes 0, texts empty).
class RegistrosValidarTest : public BancoDoNegocio {
protected:
    using Campos = std::vector<std::pair<const char*, Variant>>;

    // Returns a factory, not an object, so that cases of different classes fit in one table. The
    // field list is captured by value because the argument is gone by the time the factory runs.
    template <class B> std::function<std::unique_ptr<BOBase>()> com(Campos campos)
    {
        return [this, campos]() -> std::unique_ptr<BOBase> {
            auto bo = std::make_unique<B>();
            bo->setObBOSistema(&sistema);
            for (const auto& [nome, valor] : campos)
                bo->ObVO().definir(QString::fromLatin1(nome), valor);
            return bo;
        };
    }
};

TEST_F(RegistrosValidarTest, RegrasPorTipoDeEdicao)
{
    using namespace teste;
    // The texts start at the parenthesis because an item's number depends on its position: the
    // missing ZAV code comes second when the company is missing too, and first when the company is
    // given.
    const QString titCodigo = QStringLiteral(") É obrigatório informar o código do título ou patente");
    const QString titNome = QStringLiteral(") É obrigatório informar o nome do título ou patente");
    const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
    const QString zavCodigo = QStringLiteral(") É obrigatório informar o código do ZAV");
    const QString zavNome = QStringLiteral(") É obrigatório informar o nome do ZAV");
    const QString grupoCodigo = QStringLiteral(") É obrigatório informar o grupo de Cliente");
    const QString grupoNome = QStringLiteral(") É obrigatório informar o nome do grupo de Cliente");
    const QString carCodigo = QStringLiteral(") É obrigatório informar o código da carteira de contas a receber");
    const QString carNome = QStringLiteral(") É obrigatório informar o nome da carteira de contas a receber");
    const char* const titulo = "Nm_TituloEPatente";
    const char* const zav = "Nm_ZAV";
    const char* const grupo = "Nm_GrupoCliente";
    const char* const carteira = "Nm_CarCob";

    // The order of itens is the order of the messages, and an empty list means the record passes.
    // Blank names are not treated alike: a title or portfolio accepts " ", while a group refuses "
    // " and a tab. Omitido also differs: it demands a name for titles, terminals and groups, but
    // not for a portfolio that has its company and code.
    const struct {
        const char* classe;
        Tp_EdicaoEnum tipo;
        std::function<std::unique_ptr<BOBase>()> criar;
        QStringList itens;
    } casos[] = {
        // The title's code is needed even to insert.
        {"BOTituloEPatente", Inclusao, com<BOTituloEPatente>({}), {titCodigo, titNome}},
        {"BOTituloEPatente", Inclusao, com<BOTituloEPatente>({{"Cd_TituloEPatente", 3}, {titulo, " "}}), {}},
        {"BOTituloEPatente", Consulta, com<BOTituloEPatente>({{titulo, "Marechal"}}), {titCodigo}},
        {"BOTituloEPatente", Exclusao, com<BOTituloEPatente>({{titulo, "Marechal"}}), {titCodigo}},
        {"BOTituloEPatente", Consulta, com<BOTituloEPatente>({{"Cd_TituloEPatente", 3}}), {}},
        {"BOTituloEPatente", Omitido, com<BOTituloEPatente>({{"Cd_TituloEPatente", 3}}), {titNome}},
        {"BOTituloEPatente", Alteracao, com<BOTituloEPatente>({{"Cd_TituloEPatente", -1}, {titulo, "Cabo"}}), {}},

        {"BOPDV", Inclusao, com<BOPDV>({{zav, "Caixa 1"}}), {}},
        {"BOPDV", Inclusao, com<BOPDV>({}), {zavNome}},
        {"BOPDV", Consulta, com<BOPDV>({{zav, "Caixa 1"}}), {empresa, zavCodigo}},
        {"BOPDV", Consulta, com<BOPDV>({{"Cd_PessoaUsuaria", 1}, {"Cd_ZAV", 4}}), {}},
        {"BOPDV", Exclusao, com<BOPDV>({{"Cd_PessoaUsuaria", 1}}), {zavCodigo}},
        {"BOPDV", Alteracao, com<BOPDV>({{"Cd_ZAV", 4}}), {empresa, zavNome}},
        {"BOPDV", Omitido, com<BOPDV>({}), {empresa, zavCodigo, zavNome}},

        {"BOGrupoCliente", Inclusao, com<BOGrupoCliente>({{grupo, "GERAL"}}), {}},
        {"BOGrupoCliente", Inclusao, com<BOGrupoCliente>({{grupo, "  "}}), {grupoNome}},
        {"BOGrupoCliente", Alteracao, com<BOGrupoCliente>({}), {grupoCodigo, grupoNome}},
        {"BOGrupoCliente", Alteracao, com<BOGrupoCliente>({{"Cd_GrupoCliente", 2}, {grupo, " A "}}), {}},
        {"BOGrupoCliente", Consulta, com<BOGrupoCliente>({{grupo, "GERAL"}}), {grupoCodigo}},
        {"BOGrupoCliente", Exclusao, com<BOGrupoCliente>({{"Cd_GrupoCliente", 2}}), {}},
        {"BOGrupoCliente", Omitido, com<BOGrupoCliente>({{grupo, "\t"}}), {grupoCodigo, grupoNome}},

        // A portfolio's insert needs the name alone; query and delete no name.
        {"BOCarCob", Inclusao, com<BOCarCob>({{carteira, "Simples"}}), {}},
        {"BOCarCob", Inclusao, com<BOCarCob>({}), {carNome}},
        {"BOCarCob", Consulta, com<BOCarCob>({}), {empresa, carCodigo}},
        {"BOCarCob", Exclusao, com<BOCarCob>({}), {empresa, carCodigo}},
        {"BOCarCob", Alteracao, com<BOCarCob>({}), {empresa, carCodigo, carNome}},
        {"BOCarCob", Alteracao, com<BOCarCob>({{"Cd_PessoaUsuaria", 1}, {"Cd_CarCob", 2}, {carteira, " "}}), {}},
        {"BOCarCob", Omitido, com<BOCarCob>({{"Cd_PessoaUsuaria", 1}, {"Cd_CarCob", 2}}), {}},
    };
    for (const auto& caso : casos) {
        // A new object per case, so no field set for one case reaches the next.
        auto bo = caso.criar();
        esperarValidacao(*bo, caso.classe, caso.tipo, caso.itens);
    }
}

// Both failures reach the caller of the insert, which writes nothing.
TEST_F(RegistrosValidarTest, TituloSemCodigoNemNomeNaoEhIncluido)
{
    BOTituloEPatente titulo;
    titulo.setObBOSistema(&sistema);
    const Erro e = erroDe([&] { titulo.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // Two failures give the plural heading "Erros:", a comma after the first item and a full stop
    // after the last; a single failure is headed "Erro:".
    EXPECT_EQ(e.descricao(), QStringLiteral("Erros:\r01) É obrigatório informar o código do título ou patente,\r"
                                            "02) É obrigatório informar o nome do título ou patente."));
    // Each method the error passes through is added at the end, so the method the caller used
    // stands last.
    EXPECT_EQ(e.fonte(),
              QStringLiteral("BOTituloEPatente.Validar -> BOTituloEPatente.Validar -> BOTituloEPatente.Incluir"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM TituloEPatente")).paraLong(), 0);
}

class PDVTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        // Company 2, unlike the 1 of the other fixtures, shows in the stored row that the company
        // was taken from sistema.
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(2);
        pdv.setObBOSistema(&sistema);
    }

    BOPDV pdv;
};

// Neither key is needed: the row takes the user company and the next
// terminal code, which the record carries.
TEST_F(PDVTest, IncluirSemChavesTomaAEmpresaEOCodigoDoSequenciador)
{
    // The counter stores the next code to give: the insert takes 7 and leaves 8.
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_ZAV', 7)"));
    pdv.ObVO().Nm_ZAV = QStringLiteral("Caixa 1");
    pdv.Incluir();
    EXPECT_EQ(pdv.ObVO().Cd_ZAV, 7);
    EXPECT_EQ(contador(QStringLiteral("Cd_ZAV")).paraLong(), 8);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_ZAV, Nm_ZAV FROM ZAV"),
                     camposDaLinha),
              QStringList{QStringLiteral("2/7/Caixa 1")});
}

// A terminal code another station took is skipped.
TEST_F(PDVTest, CodigoOcupadoPulado)
{
    executar(QStringLiteral("INSERT INTO ZAV (Cd_PessoaUsuaria, Cd_ZAV, Nm_ZAV) VALUES (2, 1, 'Ocupado')"));
    pdv.ObVO().Nm_ZAV = QStringLiteral("Caixa 2");
    pdv.Incluir();
    // With no counter yet, the first code tried is 1, which is taken; the retry draws 2 and leaves
    // the counter at 3.
    EXPECT_EQ(pdv.ObVO().Cd_ZAV, 2);
    EXPECT_EQ(contador(QStringLiteral("Cd_ZAV")).paraLong(), 3);
}

class GrupoClienteTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        grupo.setObBOSistema(&sistema);
        gravarEventos(grupo, eventos);
    }

    // Counts the whole table, "GERAL" included, so an untouched database gives 1.
    int32_t grupos() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM GrupoCliente")).paraLong(); }

    BOGrupoCliente grupo;
    QStringList eventos;
};

// A new database holds group 1 "GERAL" and no counter: the first insert
// collides with it and lands on 2, whatever code the record held.
TEST_F(GrupoClienteTest, PrimeiraInclusaoPulaOGeral)
{
    // These two are assertions that stop the test, since the codes expected below depend on this
    // starting state.
    ASSERT_EQ(ler(QStringLiteral("SELECT Nm_GrupoCliente AS v FROM GrupoCliente WHERE Cd_GrupoCliente = 1"))
                  .paraString(),
              QStringLiteral("GERAL"));
    ASSERT_TRUE(contador(QStringLiteral("Cd_GrupoCliente")).ehEmpty());
    // 40 is free, so landing on 2 proves that an insert ignores the record's own code.
    grupo.ObVO().Cd_GrupoCliente = 40;
    grupo.ObVO().Nm_GrupoCliente = QStringLiteral("FROTISTAS");
    grupo.Incluir();
    EXPECT_EQ(grupo.ObVO().Cd_GrupoCliente, 2);
    EXPECT_EQ(contador(QStringLiteral("Cd_GrupoCliente")).paraLong(), 3);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_GrupoCliente AS v FROM GrupoCliente WHERE Cd_GrupoCliente = 2"))
                  .paraString(),
              QStringLiteral("FROTISTAS"));
    EXPECT_EQ(grupos(), 2);
    // The collision on code 1 raises no event, and a direct insert gives no RegistroSalvo, unlike
    // one reached through Salvar.
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// Eleven codes taken: the tenth retry is the last, and nothing is stored.
TEST_F(GrupoClienteTest, OnzeCodigosOcupadosFalham)
{
    // With "GERAL" on 1, codes 1 to 11 are taken: the first try uses 1 and the ten retries 2 to
    // 11. Code 12 would be free but is not reached.
    for (int codigo = 2; codigo <= 11; ++codigo)
        executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (%1, 'G%1')")
                     .arg(codigo));
    grupo.ObVO().Nm_GrupoCliente = QStringLiteral("NOVO");
    const Erro e = erroDe([&] { grupo.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    // Only the end of the path is compared; what the layers below put in front is left open.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALGrupoCliente.Incluir -> BOGrupoCliente.Incluir")))
        << e.fonte().toStdString();
    // A successful insert leaves the counter one past its code, whereas here it stays on the code
    // that failed.
    EXPECT_EQ(contador(QStringLiteral("Cd_GrupoCliente")).paraLong(), 11) << "the last code tried";
    EXPECT_EQ(grupos(), 11);
    EXPECT_TRUE(eventos.isEmpty());
}

// A save without code is refused by the update's validation, never inserted.
TEST_F(GrupoClienteTest, SalvarSemCodigoRecusado)
{
    grupo.ObVO().Nm_GrupoCliente = QStringLiteral("FROTISTAS");
    // The code is 0, so validation stops the save before it can find that no row exists. The
    // fallback to an insert needs a code, as with the 50 in the typed test.
    const Erro e = erroDe([&] { grupo.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) É obrigatório informar o grupo de Cliente."));
    EXPECT_EQ(grupos(), 1);
    // The counter is still absent, so no code was drawn either.
    EXPECT_TRUE(contador(QStringLiteral("Cd_GrupoCliente")).ehEmpty());
    EXPECT_TRUE(eventos.isEmpty());
}

class CarCobTest : public BancoDoNegocio {
protected:
    void preparar() override { sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1); }
};

// Two inserts in a row get consecutive codes, the first past the portfolio
// every database holds; a company 0 is stored as the user company's.
TEST_F(CarCobTest, DuasInclusoesCodigosConsecutivos)
{
    BOCarCob carteira;
    carteira.setObBOSistema(&sistema);
    QList<int32_t> codigos;
    for (const char* nome : {"Simples", "Cartório"}) {
        // The same object is reused, so the first insert's code, name and company must be cleared
        // before the second.
        carteira.ObVO().Default();
        // The literal is UTF-8, where "ó" takes two bytes; reading it as Latin-1 would store two
        // wrong characters.
        carteira.ObVO().Nm_CarCob = QString::fromUtf8(nome);
        carteira.Incluir();
        codigos << carteira.ObVO().Cd_CarCob;
    }
    // Stops the test before the indexing below if a code is missing.
    ASSERT_EQ(codigos.size(), 2);
    EXPECT_EQ(codigos[0], 2);
    EXPECT_EQ(codigos[1], codigos[0] + 1);
    // ORDER BY fixes the row order the list relies on: "1/1/CARTEIRA", "1/2/Simples",
    // "1/3/Cartório".
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob FROM CarCob ORDER BY Cd_CarCob"),
                     camposDaLinha),
              (QStringList{QStringLiteral("1/1/CARTEIRA"), QStringLiteral("1/%1/Simples").arg(codigos[0]),
                           QStringLiteral("1/%1/Cartório").arg(codigos[1])}));
}

}  // namespace
