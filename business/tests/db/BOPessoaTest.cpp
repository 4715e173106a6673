/*
 * Runs BOPessoa against a test database and checks what reaches the Pessoa table, which errors
 * come out and which events are raised. Tests fill the record held by the object, through
 * empresa() or field by field, call one operation, then read the row back with SQL or inspect the
 * error's number, text and source trail. The record is shared state: validation may change it, a
 * query overwrites it, and the four address objects refresh from the codes it holds when they are
 * asked for. The connection is opened under the name "Tela", so a test that closes it uses that
 * name and reopens it before running more SQL.
 */
#include "CadastroDePessoas.h"

#include "../ValidacaoEsperada.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOLogradouro.h"
#include "BOPessoa.h"
#include "BOUF.h"
#include "Catalogo.h"
#include "ErroLancado.h"
#include "Recordset.h"
#include "Tabela.h"

namespace {

using teste::erroDe;

// Compared as the whole description, so one text must serve an empty registration, one of another
// state and a missing street alike.
const QString inscricaoRecusada = QStringLiteral("A Inscrição estadual não foi informada, ou está inconsistente");

// Santos (SP) holds street 1000, Niterói (RJ) street 2000; 110042490114 is
// a well-formed São Paulo registration.
class BOPessoaTest : public CadastroDePessoas {
protected:
    // A skip raised in the base SetUp leaves that function but not this one, so the flag is tested
    // before the object is wired. The event recorder is attached last and appends to eventos,
    // which starts empty for each test.
    void SetUp() override
    {
        CadastroDePessoas::SetUp();
        if (IsSkipped())
            return;
        pessoa.setObBOSistema(&sistema);
        gravarEventos(pessoa, eventos);
    }

    // Fills the record in memory and writes nothing. Default() comes first so that a type, billing
    // street or name left by an earlier table row or query cannot reach the next case; the billing
    // codes therefore stay at their default unless the caller sets them afterwards.
    void empresa(int32_t codigo, const char* inscricao, int32_t logradouro)
    {
        pessoa.ObVO().Default();
        pessoa.ObVO().Cd_Pessoa = codigo;
        pessoa.ObVO().Nm_Pessoa = QStringLiteral("Auto Posto Ltda");
        pessoa.ObVO().No_TipoPessoa = Tp_PessoaJuridica;
        pessoa.ObVO().Cd_CgcCpf = QStringLiteral("11.222.333/0001-81");
        pessoa.ObVO().Cd_IEstRg = QString::fromUtf8(inscricao);
        pessoa.ObVO().setCd_Logradouro(logradouro);
    }

    // Gives an Empty variant when the person has no row, which is how the tests tell "not written"
    // or "deleted" from a stored type.
    Variant tipoGravado(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT No_TipoPessoa AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(codigo));
    }

    BOPessoa pessoa;
    QStringList eventos;
};

// Undefined type 0 becomes 1 in every mode tried but the query. Type 2 is checked against the
// state of the main street, except on query and deletion, and except when the registration without
// its outer blanks is exactly ISENTO in capitals.
TEST_F(BOPessoaTest, ValidarTipoEInscricaoEstadual)
{
    using namespace teste;
    // The street columns tell the two addresses apart: main 0 with billing 1000 is refused
    // although Santos would match, so the billing street does not stand in. Street 3000 has no row
    // and ends in the same refusal, not in a record-not-found error.
    const struct {
        const char* caso;
        Tp_EdicaoEnum edicao;
        uint8_t tipo;
        const char* inscricao;
        int32_t logradouro, logradouroCob;
        bool recusada;
        uint8_t tipoDepois;
    } casos[] = {
        {"indefinida vira fisica ao incluir", Inclusao, 0, "", 0, 0, false, 1},
        {"indefinida vira fisica ao alterar", Alteracao, 0, "123", 0, 0, false, 1},
        {"indefinida vira fisica sem tipo", Omitido, 0, "", 0, 0, false, 1},
        {"consulta nao muda o tipo", Consulta, 0, "", 0, 0, false, 0},
        {"exclusao nao confere", Exclusao, 2, "", 0, 0, false, 2},
        {"consulta nao confere", Consulta, 2, "isento", 2000, 0, false, 2},
        {"fisica nao confere", Inclusao, 1, "", 0, 0, false, 1},
        {"ISENTO com brancos nao vai a conferencia", Inclusao, 2, "  ISENTO ", 0, 0, false, 2},
        {"isento minusculo conferido", Inclusao, 2, "isento", 1000, 0, true, 2},
        {"Isento misto conferido", Alteracao, 2, "Isento", 1000, 0, true, 2},
        {"inscricao vazia", Inclusao, 2, "", 1000, 0, true, 2},
        {"inscricao de SP em Santos", Inclusao, 2, "110.042.490.114", 1000, 0, false, 2},
        {"inscricao de SP em Niteroi", Alteracao, 2, "110042490114", 2000, 0, true, 2},
        {"sem logradouro principal", Inclusao, 2, "110042490114", 0, 1000, true, 2},
        {"logradouro inexistente", Omitido, 2, "110042490114", 3000, 1000, true, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // empresa() sets the company type, so the row's own type and billing street must be
        // written after it, or types 0 and 1 would never be tried.
        empresa(7, c.inscricao, c.logradouro);
        pessoa.ObVO().No_TipoPessoa = c.tipo;
        pessoa.ObVO().Cd_LogradouroCob = c.logradouroCob;
        if (c.recusada) {
            const Erro e = erroDe([&] { pessoa.Validar(c.edicao); });
            EXPECT_EQ(e.numero(), ErroNumero::InscricaoEstadualInconsistente);
            EXPECT_EQ(e.descricao(), inscricaoRecusada);
            // The trail names Validar twice, and callers add their own name after it, as the
            // insert test below shows. The comparison is exact, so a change in how the error is
            // passed on breaks it.
            EXPECT_EQ(e.fonte(), QStringLiteral("BOPessoa.Validar -> BOPessoa.Validar"));
        } else {
            EXPECT_TRUE(pessoa.Validar(c.edicao));
        }
        EXPECT_EQ(pessoa.ObVO().No_TipoPessoa, c.tipoDepois);
        EXPECT_EQ(pessoa.ObVO().Cd_IEstRg, QString::fromUtf8(c.inscricao)) << "the registration as typed";
    }
}

// The type made 1 reaches the row; a refused company writes nothing.
TEST_F(BOPessoaTest, IncluirGravaOTipoMudadoERecusaAInscricao)
{
    // The registration and street would pass as a company; the type is then cleared so that
    // Incluir has to change it to 1 through its own validation.
    empresa(8, "110042490114", 1000);
    pessoa.ObVO().No_TipoPessoa = Tp_PessoaNaoDefinida;
    pessoa.Incluir();
    EXPECT_EQ(tipoGravado(8).paraLong(), Tp_PessoaFisica);

    // The same registration that fits Santos is refused here because street 2000 lies in Rio de
    // Janeiro.
    empresa(9, "110042490114", 2000);
    const Erro e = erroDe([&] { pessoa.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::InscricaoEstadualInconsistente);
    EXPECT_EQ(e.fonte(), QStringLiteral("BOPessoa.Validar -> BOPessoa.Validar -> BOPessoa.Incluir"));
    EXPECT_TRUE(tipoGravado(9).ehEmpty()) << "no row";
    // One event for two insert calls: the refused one must fail before the event is raised.
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});
}

// A stored company whose registration no longer passes is still read and
// deleted.
TEST_F(BOPessoaTest, ConsultaEExclusaoNuncaValidadas)
{
    // Written by SQL to get past Validar: '999' on a Niterói street would be refused by an insert
    // or a change.
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_IEstRg, Cd_Logradouro) "
                            "VALUES (4, 'Posto Velho', 2, '999', 2000)"));
    pessoa.ObVO().Cd_Pessoa = 4;
    EXPECT_EQ(pessoa.Consultar().Nm_Pessoa, QStringLiteral("Posto Velho"));
    // Deletes with the record the query has just loaded. The event list then holds the deletion
    // alone, so reading raises no recorded event.
    pessoa.Excluir();
    EXPECT_TRUE(tipoGravado(4).ehEmpty());
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroExcluido")});
}

// Without a code the person is found by the CPF or CNPJ as stored; with
// neither, the record is reset before the error.
TEST_F(BOPessoaTest, ConsultarPorDocumento)
{
    // The document is stored with its punctuation and searched with the same text; nothing here
    // shows that bare digits would find it.
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (6, 'Ana', '123.456.789-09')"));
    pessoa.ObVO().Cd_CgcCpf = QStringLiteral("123.456.789-09");
    EXPECT_EQ(pessoa.Consultar(true).Cd_Pessoa, 6);
    EXPECT_EQ(pessoa.ObVO().Nm_Pessoa, QStringLiteral("Ana"));

    // The name is a marker: with neither code nor document the query fails, and the marker must be
    // gone afterwards, which shows the reset happened before the error left.
    pessoa.ObVO().Default();
    pessoa.ObVO().Nm_Pessoa = QStringLiteral("sem chave");
    EXPECT_EQ(erroDe([&] { pessoa.Consultar(true); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(pessoa.ObVO().Nm_Pessoa.isEmpty());
}

// Each address object follows its own field of the record: read once per
// code, left empty for 0 or a code without row, and then looked for again.
TEST_F(BOPessoaTest, EnderecosSeguemOsCodigos)
{
    // Each row pairs a way to set one code with a way to read the name through the matching
    // address object; the table, field and key names build the UPDATE that changes the row behind
    // the object's back. The getters run inside the nome functions, so the refresh happens at
    // every call of e.nome(), not when the table is built.
    const struct {
        const char* caso;
        std::function<void(VOPessoa&, int32_t)> definir;
        std::function<QString()> nome;
        const char* tabela;
        const char* campo;
        const char* chave;
        int32_t codigo, outro;
    } enderecos[] = {
        {"logradouro", [](VOPessoa& v, int32_t c) { v.setCd_Logradouro(c); },
         [&] { return pessoa.ObBOLogradouro().ObVO().Nm_Logradouro; }, "Logradouro", "Nm_Logradouro",
         "Cd_Logradouro", 1000, 2000},
        {"bairro", [](VOPessoa& v, int32_t c) { v.setCd_Bairro(c); },
         [&] { return pessoa.ObBOBairro().ObVO().Nm_Bairro; }, "Bairro", "Nm_Bairro", "Cd_Bairro", 100, 200},
        {"logradouro de cobranca", [](VOPessoa& v, int32_t c) { v.Cd_LogradouroCob = c; },
         [&] { return pessoa.ObBOLogradouroCob().ObVO().Nm_Logradouro; }, "Logradouro", "Nm_Logradouro",
         "Cd_Logradouro", 2000, 1000},
        {"bairro de cobranca", [](VOPessoa& v, int32_t c) { v.Cd_BairroCob = c; },
         [&] { return pessoa.ObBOBairroCob().ObVO().Nm_Bairro; }, "Bairro", "Nm_Bairro", "Cd_Bairro", 200, 100},
    };
    for (const auto& e : enderecos) {
        SCOPED_TRACE(e.caso);
        // Renaming the row directly makes a kept value and a fresh read give different names. The
        // arg overload used takes strings and replaces all markers in one pass, which is why the
        // code is turned into text first.
        const auto renomear = [&](int32_t codigo, const QString& nome) {
            executar(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4 = %5")
                         .arg(QLatin1String(e.tabela), QLatin1String(e.campo), nome, QLatin1String(e.chave),
                              QString::number(codigo)));
        };
        // Returns every code to 0, so each address starts empty whatever the previous pass left in
        // its object.
        pessoa.ObVO().Default();
        EXPECT_TRUE(e.nome().isEmpty()) << "code 0: empty, no error";
        e.definir(pessoa.ObVO(), e.codigo);
        const QString lido = e.nome();
        EXPECT_FALSE(lido.isEmpty());
        renomear(e.codigo, QStringLiteral("Renomeado"));
        EXPECT_EQ(e.nome(), lido) << "same code: no second query";
        // The unknown code has to empty the object and also drop what it remembers: going back to
        // the first code must query again and see "Renomeado", not the name read earlier.
        e.definir(pessoa.ObVO(), 9999);
        EXPECT_TRUE(e.nome().isEmpty()) << "no such row";
        e.definir(pessoa.ObVO(), e.codigo);
        EXPECT_EQ(e.nome(), QStringLiteral("Renomeado")) << "read again after another code";
        // Puts the first name back, since the main and billing rows of this table read from the
        // same two tables.
        renomear(e.codigo, lido);
    }
    // The connection was open all along, so the refreshes must have used it without taking over
    // its ownership from "Tela".
    EXPECT_EQ(sistema.ObVO().Nm_MetodoAbriuConexao, QStringLiteral("Tela"));
}

// The state of a company's registration comes down the main street's chain.
TEST_F(BOPessoaTest, LogradouroChegaAUF)
{
    // Street 2000 leads to its city, Niterói, and from there to RJ, each object refreshing from
    // the code held by the one before. The billing street stays empty because its code is still 0:
    // the two street objects are separate.
    pessoa.ObVO().setCd_Logradouro(2000);
    EXPECT_EQ(pessoa.ObBOLogradouro().ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF, QStringLiteral("RJ"));
    EXPECT_TRUE(pessoa.ObBOLogradouroCob().ObVO().Nm_Logradouro.isEmpty());
}

// An object handed in is used from then on, given the system object at its
// next refresh.
TEST_F(BOPessoaTest, EnderecoTrocadoEhUsado)
{
    // The order of checks matters: handing the object in does not yet give it the system object,
    // the getter does so when it refreshes. The address comparison shows that this very object is
    // used, not a copy.
    auto dado = std::make_shared<BOBairro>();
    pessoa.setObBOBairroCob(dado);
    EXPECT_EQ(dado->ObBOSistema(), nullptr);
    pessoa.ObVO().Cd_BairroCob = 100;
    EXPECT_EQ(&pessoa.ObBOBairroCob(), dado.get());
    EXPECT_EQ(dado->ObBOSistema(), &sistema);
    EXPECT_EQ(dado->ObVO().Nm_Bairro, QStringLiteral("Gonzaga"));
}

// A real failure of a refresh reaches the reader under the refresher's name;
// with the connection closed the refresh opens and closes its own.
TEST_F(BOPessoaTest, FalhaDaAtualizacaoEColcheteProprio)
{
    // With no connection open, the refresh must read the row and leave the state closed again, so
    // a screen that merely shows an address does not hold a connection.
    sistema.FecharConexao(QStringLiteral("Tela"));
    pessoa.ObVO().Cd_BairroCob = 200;
    EXPECT_EQ(pessoa.ObBOBairroCob().ObVO().Nm_Bairro, QStringLiteral("Icaraí"));
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    sistema.AbrirConexao(QStringLiteral("Tela"));

    // Dropping the table makes the query fail for a reason other than a missing row. A missing row
    // is turned into an empty object, as the unknown code 9999 shows, while this error has to come
    // through.
    executar(QStringLiteral("DROP TABLE Logradouro"));
    pessoa.ObVO().Cd_LogradouroCob = 1000;
    const Erro e = erroDe([&] { pessoa.ObBOLogradouroCob(); });
    EXPECT_NE(e.numero(), ErroNumero::RegistroNaoEncontrado);
    // Only the end of the trail is compared, because its start belongs to the layers below
    // BOLogradouro.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("BOLogradouro.Consultar -> BOPessoa.AtualizarLogradouroCob")))
        << e.fonte().toStdString();
}

// Every person with every column, still readable once the connection is gone.
TEST_F(BOPessoaTest, TodasAsPessoasDesligadas)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_Telefone) VALUES (1, 'Ana', '3222')"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_Telefone) VALUES (2, 'Bia', '3333')"));
    db::Recordset rs = pessoa.RsTodasPessoas();
    // Closed before the first row is read, so the loop works only if the recordset carries its own
    // data.
    sistema.FecharConexao(QStringLiteral("Tela"));
    QStringList lidas;
    for (; !rs.Eof(); rs.MoveNext())
        lidas << rs.valor(QStringLiteral("Nm_Pessoa")).paraString() + QLatin1Char('/')
                     + rs.valor(QStringLiteral("Cd_Telefone")).paraString();
    sistema.AbrirConexao(QStringLiteral("Tela"));
    // No row order is assumed from the query, so the list is sorted before it is compared.
    lidas.sort();
    EXPECT_EQ(lidas, (QStringList{QStringLiteral("Ana/3222"), QStringLiteral("Bia/3333")}));
    // Every column of the table, the municipal registration (in no record) too.
    const Tabela* tabela = Catalogo::padrao().achar(QStringLiteral("Pessoa"));
    // The expected count comes from the catalogue, so a column added there must also be returned
    // by the query.
    EXPECT_EQ(rs.FieldCount(), static_cast<int>(tabela->colunas().size()));
}

}  // namespace
