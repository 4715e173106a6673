/*
 * Checks a supplier kept as two rows, one in Pessoa and one in Fornecedor under the same number,
 * but read and written through a single record. The tests seed rows with plain SQL, set the key in
 * the record the fixture's dal owns, call a member, and then look at the tables with SQL or at the
 * record itself. That record is shared by all steps of a test, so each step that needs a clean
 * start resets it first.
 */
#include "BancoComCatalogo.h"

#include "DALFornecedor.h"
#include "Data.h"
#include "RelogioFalso.h"

namespace {

using teste::erroDe;

const QString semRegistro = QStringLiteral("Registro nao encontrado(Fornecedor)");

class DALFornecedorTest : public BancoComDAL<DALFornecedor> {
protected:
    // The document goes into a quoted SQL literal, so its quotes are doubled: 12'3 is sent as
    // '12''3'. The name is inserted as it is and must hold no quote.
    void pessoa(int32_t codigo, const char* nome, const char* documento)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf, No_TipoPessoa) "
                                "VALUES (%1, '%2', '%3', 2)")
                     .arg(codigo)
                     .arg(QLatin1String(nome),
                          QString::fromUtf8(documento).replace(QStringLiteral("'"), QStringLiteral("''"))));
    }
    // Adds only the role row; the tests insert the person first. The company stands on this row
    // and not on the person, so it decides whose supplier the person is.
    void fornecedor(int32_t empresaDoPapel, int32_t codigo)
    {
        executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_Banco) "
                                "VALUES (%1, %2, 341)")
                     .arg(empresaDoPapel)
                     .arg(codigo));
    }
    int32_t contar(const QString& tabela, int32_t codigo)
    {
        // Any table other than Pessoa is counted by Cd_Fornecedor. The company is not part of the
        // filter, so the count covers the suppliers of all companies.
        const QString campo = tabela == u"Pessoa" ? QStringLiteral("Cd_Pessoa") : QStringLiteral("Cd_Fornecedor");
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = %3").arg(tabela, campo).arg(codigo),
                   QStringLiteral("n"))
            .paraLong();
    }
    // Resets the record before setting the key, so fields from an earlier step do not leak into
    // the next. It returns the dal's own record: references taken earlier in a test show the new
    // contents too.
    VOFornecedor& chave(int32_t codigo)
    {
        VOFornecedor& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Fornecedor(codigo);
        return vo;
    }

};

// A new person gets its row, stamped with the day alone, and the supplier row
// under the same number; both parts read back into one record.
TEST_F(DALFornecedorTest, IncluirGravaAPessoaEDepoisOFornecedor)
{
    // Half a minute before midnight shows that the time is cut off, not rounded: the stamp must be
    // 00:00 of the 9th, not of the 10th.
    RelogioFalso relogio(Data::civil(QDate(2026, 3, 9), QTime(23, 59, 30)));
    VOFornecedor& vo = chave(40);
    vo.Nm_Pessoa = QStringLiteral("Distribuidora Sul");
    vo.Cd_CgcCpf = QStringLiteral("11.222.333/0001-81");
    vo.No_TipoPessoa = 2;
    vo.Cd_Banco = 237;
    vo.Cd_Cidade = 10;
    vo.Nm_Observacao = QStringLiteral("entrega às terças");
    dal.Incluir();

    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Inclusao AS d FROM Pessoa WHERE Cd_Pessoa = 40"), QStringLiteral("d"))
                  .paraData(),
              Data::civil(QDate(2026, 3, 9), QTime(0, 0)));
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), 40), 1);

    // This is the same record as vo, emptied here, so the values compared below can only come from
    // the database.
    VOFornecedor& lido = chave(40);
    dal.Consultar();
    EXPECT_EQ(lido.Nm_Pessoa, QStringLiteral("Distribuidora Sul"));
    EXPECT_EQ(lido.Cd_CgcCpf, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(lido.Cd_Banco, 237);
    EXPECT_EQ(lido.Cd_Cidade, 10);
    EXPECT_EQ(lido.Nm_Observacao, QStringLiteral("entrega às terças"));
}

// An existing person becomes a supplier under its own code: its row is
// updated, not doubled, and keeps its inclusion day.
TEST_F(DALFornecedorTest, IncluirPessoaExistenteAtualizaSuaLinha)
{
    pessoa(7, "Antigo", "123");
    // The helper leaves this column out, so a known old day is written; a fresh stamp by Incluir
    // would show up against it.
    executar(QStringLiteral("UPDATE Pessoa SET Dt_Inclusao = '2020-01-02 00:00:00' WHERE Cd_Pessoa = 7"));
    VOFornecedor& vo = chave(7);
    vo.Nm_Pessoa = QStringLiteral("Novo nome");
    dal.Incluir();
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), 7), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS n FROM Pessoa WHERE Cd_Pessoa = 7"), QStringLiteral("n"))
                  .paraString(),
              QStringLiteral("Novo nome"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Inclusao AS d FROM Pessoa WHERE Cd_Pessoa = 7"), QStringLiteral("d"))
                  .paraData()
                  .date(),
              QDate(2020, 1, 2));
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), 7), 1);
}

TEST_F(DALFornecedorTest, FornecedorRepetidoEhChaveDuplicada)
{
    pessoa(7, "Antigo", "123");
    fornecedor(1, 7);
    // A name different from the stored one is what gives away a change to the person that outlived
    // the refused insert.
    chave(7).Nm_Pessoa = QStringLiteral("Outro Nome");
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    // The supplier already there keeps its person as it was.
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = 7"), QStringLiteral("Nm_Pessoa"))
                  .paraString(),
              QStringLiteral("Antigo"));
}

TEST_F(DALFornecedorTest, AlterarGravaAsDuasLinhas)
{
    pessoa(7, "Antigo", "123");
    fornecedor(1, 7);
    VOFornecedor& vo = chave(7);
    // Loading both rows first means that the fields not touched here go back with the values they
    // had; then one field of each table is changed.
    dal.Consultar();
    vo.Nm_Pessoa = QStringLiteral("Renomeado");
    vo.Cd_Banco = 1;
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS n FROM Pessoa WHERE Cd_Pessoa = 7"), QStringLiteral("n"))
                  .paraString(),
              QStringLiteral("Renomeado"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Banco AS b FROM Fornecedor WHERE Cd_Fornecedor = 7"), QStringLiteral("b"))
                  .paraLong(),
              1);
}

// Without its person row a supplier is not altered: nothing is inserted, and
// the record is kept only while saving.
TEST_F(DALFornecedorTest, AlterarSemPessoaNaoInsere)
{
    for (const bool salvando : {false, true}) {
        // The key is set again on each pass because the first, not saving, empties the record.
        VOFornecedor& vo = chave(9);
        vo.Nm_Pessoa = QStringLiteral("Sem linha");
        const Erro e = erroDe([&] { dal.Alterar(salvando); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), semRegistro);
        EXPECT_EQ(vo.Nm_Pessoa.isEmpty(), !salvando);
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), 9), 0);
    }
}

// The person part is read resetting the record whatever the caller asked; the
// supplier row follows the caller's flag.
TEST_F(DALFornecedorTest, ConsultarFaltasDeLinha)
{
    // No person has code 9, so the first read already fails and wipes even the key, although the
    // caller passed false.
    VOFornecedor& vo = chave(9);
    vo.Nm_Observacao = QStringLiteral("x");
    Erro e = erroDe([&] { dal.Consultar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), semRegistro);
    EXPECT_EQ(vo.Cd_Fornecedor(), 0);
    EXPECT_TRUE(vo.Nm_Observacao.isEmpty());

    pessoa(9, "So pessoa", "9");
    // Now the person exists and only the supplier row is missing. The key must be set again after
    // the wipe; the failed read then leaves the person's name loaded and the caller's remark in
    // place.
    chave(9).Nm_Observacao = QStringLiteral("x");
    e = erroDe([&] { dal.Consultar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("So pessoa"));
    EXPECT_EQ(vo.Nm_Observacao, QStringLiteral("x"));

    EXPECT_EQ(erroDe([&] { chave(0); dal.Consultar(false); }).numero(), ErroNumero::ChaveNaoInformada);
}

// The person part alone, over the supplier's own fields.
TEST_F(DALFornecedorTest, ConsultarPessoaPreservaOFornecedor)
{
    pessoa(7, "Antigo", "123");
    VOFornecedor& vo = chave(7);
    // No supplier row exists for 7, so 33 lives only in the record and would be lost if the person
    // read reset it.
    vo.Cd_Banco = 33;
    EXPECT_EQ(&dal.ConsultarPessoa(false), &vo);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("Antigo"));
    EXPECT_EQ(vo.Cd_Banco, 33);

    // A company of 0 is refused even for the person part, and with false the name read before
    // stays in the record.
    vo.Cd_PessoaUsuaria = 0;
    EXPECT_EQ(erroDe([&] { dal.ConsultarPessoa(false); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("Antigo"));
}

// Excluir removes the role row and leaves the person. When a code of 0 is refused, the record is
// emptied all the same.
TEST_F(DALFornecedorTest, ExcluirDeixaAPessoa)
{
    pessoa(7, "Antigo", "123");
    fornecedor(1, 7);
    chave(7);
    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), 7), 0);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), 7), 1);

    chave(0).Nm_Pessoa = QStringLiteral("x");
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(dal.ObVO().Nm_Pessoa.isEmpty());
}

// The supplier lookup is limited to the record's company, the person lookup is not. For "999" with
// company 1, person 8 is a supplier of company 2 only, so the first answers false, the second
// true, and the record ends with code 8. With company 0 both answer false although the document
// exists, and an empty document finds nobody.
TEST_F(DALFornecedorTest, DocumentoCadastrado)
{
    pessoa(7, "Da empresa", "11.222.333/0001-81");
    fornecedor(1, 7);
    pessoa(8, "De outra empresa", "999");
    fornecedor(2, 8);
    pessoa(9, "Aspas", "12'3");

    struct Caso {
        const char* documento;
        int32_t empresaDoRegistro;
        bool comoFornecedor;
        bool comoPessoa;
        int32_t codigo;  // what the record holds afterwards
    } casos[] = {
        {"11.222.333/0001-81", 1, true, true, 7},
        {"11222333000181", 1, false, false, 0},  // compared exactly
        {"999", 1, false, true, 8},
        {"12'3", 1, false, true, 9},
        {"", 1, false, false, 0},
        {"999", 0, false, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        // Starting from code 0 makes the code checked at the end the work of the lookups: 0 when
        // neither finds anyone, otherwise the same number as supplier and as person.
        VOFornecedor& vo = chave(0);
        vo.Cd_PessoaUsuaria = c.empresaDoRegistro;
        vo.Cd_CgcCpf = QString::fromUtf8(c.documento);
        EXPECT_EQ(dal.CnpjOuCpfCadastradoComoFornecedor(), c.comoFornecedor);
        EXPECT_EQ(dal.CnpjOuCpfCadastradoComoPessoa(), c.comoPessoa);
        EXPECT_EQ(vo.Cd_Fornecedor(), c.codigo);
        EXPECT_EQ(vo.Cd_Pessoa(), c.codigo);
    }
}

// The answer depends on the record at the moment of the call: with code 0 the number is to be
// generated, while a code already given, such as 3, is kept. The key must therefore be set before
// asking.
TEST_F(DALFornecedorTest, CodigoGeradoQuandoZero)
{
    chave(0);
    EXPECT_TRUE(dal.temCampoSequencial());
    EXPECT_EQ(dal.nomeCamposSequencial(), QStringList{QStringLiteral("Cd_Fornecedor")});
    chave(3);
    EXPECT_FALSE(dal.temCampoSequencial());
}

}  // namespace
