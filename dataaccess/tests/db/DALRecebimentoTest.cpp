/*
 * Exercises the receipt's access together with the coupon link that a sale's receipt owns, from
 * single inserts, reads, updates and deletes to the batch read and the search for a repeated
 * document. Cases fill the one record inside dal through recebimento(), which resets it first, so
 * calling it again between a write and a read wipes what was written. The link is written by a
 * call of its own after the receipt's insert, while reading and deleting a sale's receipt reach
 * the link by themselves. Row counts are taken by plain SQL, apart from the access under test.
 */
#include "BancoComCatalogo.h"

#include "DALRecebimento.h"
#include "Data.h"
#include "DialetoSql.h"
#include "VORecebimentoCupom.h"

namespace {

using teste::erroDe;

const QDateTime emissao = Data::civil(QDate(2026, 12, 17));

class DALRecebimentoTest : public BancoComDAL<DALRecebimento> {
protected:
    // A receipt of the given debit kind and document, paying coupon 55 of
    // printer 2 when it is a sale's.
    VORecebimento& recebimento(int32_t numero, uint8_t docDebito, const QString& documento = {})
    {
        // This is dal's own record, not a copy: what a caller changes through the returned
        // reference is what the next call on dal works with.
        VORecebimento& r = dal.ObVO();
        r.Default();
        r.Cd_PessoaUsuaria = 1;
        r.setNo_Recebimento(numero);
        r.Tp_DocDebito = docDebito;
        r.Nm_IdDocumentoRec = documento;
        // The flag follows the exact text, so a lower case "suprimento" leaves it false and the
        // receipt remains a sale's.
        r.Ic_Suprimento = documento == QLatin1String("SUPRIMENTO");
        r.setCd_TipoRecebimento(5);
        r.Vl_Recebimento = Currency::deDouble(10);
        r.Dt_Recebimento = emissao;
        r.setDt_Emissao(emissao);
        r.setNo_CupomFiscal(55);
        r.setNo_Impressora(2);
        return r;
    }

    // The table name goes into the statement as it is, and rows are counted by receipt number over
    // all companies.
    int64_t contar(const QString& tabela, int32_t numero)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE No_Recebimento = %2").arg(tabela).arg(numero),
                   QStringLiteral("n"))
            .paraLong();
    }
};

// A sale receipt goes in with its link, reads it back by the receipt alone
// and takes it out with it.
TEST_F(DALRecebimentoTest, RecebimentoDeVendaComOVinculo)
{
    recebimento(7, 20, QStringLiteral("CUPOM"));
    dal.Incluir();
    EXPECT_TRUE(dal.IncluirRecebimentoCupom());
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom"), 7), 1);

    // Debit kind and coupon are put to 0 so that the 20 and the 55 expected below can only come
    // from the rows. Coupon 0 also shows that the link is found without its own coupon number.
    recebimento(7, 0);
    dal.ObVO().setNo_CupomFiscal(0);
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Tp_DocDebito, 20);
    EXPECT_EQ(dal.ObVO().Vl_Recebimento, Currency::deDouble(10));
    EXPECT_EQ(dal.ObVO().No_CupomFiscal(), 55);
    EXPECT_EQ(dal.ObVO().No_Impressora(), 2);
    EXPECT_EQ(Data::semHora(dal.ObVO().Dt_Emissao()), emissao);

    // The delete works on the record just read: the kind 20 and the coupon 55 brought back lead it
    // to the link. With coupon 0 it would be refused for a missing key, as ErrosDeChaveEDeLinha
    // shows.
    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom"), 7), 0);
    EXPECT_EQ(contar(QStringLiteral("Recebimento"), 7), 0);
}

// Business objects hand the system record over through the base class; the
// link's own access must receive it too, or deleting a sale's receipt fails.
TEST_F(DALRecebimentoTest, RegistroDoSistemaDadoPelaBaseAlcancaOVinculo)
{
    recebimento(8, 20, QStringLiteral("CUPOM"));
    dal.Incluir();
    ASSERT_TRUE(dal.IncluirRecebimentoCupom());

    DALRecebimento outro;
    // The cast calls the setter as a holder of a plain DALBase would. A setter that merely hid the
    // base's one in the derived class would not be reached this way, and the link's access would
    // be left without the system record.
    static_cast<DALBase&>(outro).setObVOSistema(&sistema);
    outro.ObVO().Cd_PessoaUsuaria = 1;
    outro.ObVO().setNo_Recebimento(8);
    // Only the key was given, so this read must bring the kind and the coupon before the delete
    // can take the link out.
    outro.Consultar();
    outro.Excluir();
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom"), 8), 0);
    EXPECT_EQ(contar(QStringLiteral("Recebimento"), 8), 0);
}

// A supply and a receivable's receipt own no link: none is written, read
// or deleted, and both are deleted whole.
TEST_F(DALRecebimentoTest, SuprimentoERecebimentoDeContaSemVinculo)
{
    // A link row that carries receipt number 8 but belongs to coupon 99 of printer 3. Were the
    // supply's read or delete to look for links by receipt number, it would find this row, and the
    // count at the end would drop to 0.
    executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                            "Dt_Emissao, No_Recebimento) VALUES (1, 3, 99, %1, 8)")
                 .arg(DialetoSql::date(emissao)));
    // Receipt 8 has the sale's kind 20 and is set apart by its text alone; receipt 9 has a sale's
    // text and is set apart by kind 10. Either difference is enough for a receipt to own no link.
    for (const auto& [numero, docDebito, documento] :
         {std::tuple{8, 20, QStringLiteral("SUPRIMENTO")}, std::tuple{9, 10, QStringLiteral("CUPOM")}}) {
        SCOPED_TRACE(numero);
        // With coupon 0 there is no link key to write, yet IncluirRecebimentoCupom still answers
        // true below: having nothing to write counts as success.
        recebimento(numero, static_cast<uint8_t>(docDebito), documento).setNo_CupomFiscal(0);
        dal.Incluir();
        EXPECT_TRUE(dal.IncluirRecebimentoCupom());
        recebimento(numero, 0);
        dal.Consultar();
        EXPECT_EQ(dal.ObVO().Nm_IdDocumentoRec, documento);
        dal.Excluir();
        EXPECT_EQ(contar(QStringLiteral("Recebimento"), numero), 0);
    }
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom"), 8), 1) << "another program's link row stays";
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom"), 9), 0);
}

// Only the exact "SUPRIMENTO" is a supply: a sale receipt without its link
// is refused by the link's own error, its fields already read.
TEST_F(DALRecebimentoTest, VendaSemVinculoRecusadaPeloVinculo)
{
    recebimento(12, 20, QStringLiteral("suprimento"));
    dal.Incluir();
    recebimento(12, 0);
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(RecebimentoCupom)"));
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALRecebimento.Consultar"))) << e.fonte().toStdString();
    EXPECT_EQ(dal.ObVO().Tp_DocDebito, 20);
}

// Zero codes of bank, branch and shift are Null; other zeros stay 0; texts
// are cut to their widths and keep quotes and backslashes; money to cents.
TEST_F(DALRecebimentoTest, LinhaGravadaPeloInsert)
{
    // Seven characters, a backslash and 17 digits make 25, and the column keeps 20, so 12 digits
    // remain. The quote counts as one character; cutting after it had been doubled for SQL would
    // lose one digit more.
    VORecebimento& r = recebimento(20, 10, QStringLiteral("O'BRIEN\\12345678901234567"));
    r.Cd_Cmc7Rec = QString(35, u'7');
    r.Cd_ContaRec = QStringLiteral("C'") + QString(25, u'1');
    r.Cd_CgcCpf0 = QString(20, u'2');
    r.Vl_Recebimento = Currency::deDouble(1234.5);
    r.Vl_JurosRec = Currency::deDouble(-3);
    dal.Incluir();

    const auto coluna = [&](const char* nome) {
        return ler(QStringLiteral("SELECT %1 AS v FROM Recebimento WHERE No_Recebimento = 20").arg(QLatin1String(nome)),
                   QStringLiteral("v"));
    };
    // No_DocDebito goes with bank, branch and shift here: left unset by the test, it is stored as
    // Null as well.
    for (const char* nulo : {"Cd_BancoRec", "Cd_AgenciaRec", "Cd_Caixa", "No_DocDebito"})
        EXPECT_TRUE(coluna(nulo).ehNull()) << nulo;
    for (const char* zero : {"Qt_DiasAtraso", "No_Sangria", "Tp_Operacao"})
        EXPECT_EQ(coluna(zero).paraLong(), 0) << zero;
    EXPECT_EQ(coluna("Cd_Cmc7Rec").paraString(), QString(30, u'7'));
    EXPECT_EQ(coluna("Cd_ContaRec").paraString(), (QStringLiteral("C'") + QString(25, u'1')).left(20));
    EXPECT_EQ(coluna("Cd_CgcCpf0").paraString(), QString(18, u'2'));
    EXPECT_EQ(coluna("Nm_IdDocumentoRec").paraString(), QStringLiteral("O'BRIEN\\123456789012"));
    EXPECT_EQ(coluna("Cd_CgcCpf1").paraString(), QString());

    // The refill puts 10 in the value and resets the interest, so 1234.5 and -3 have to come from
    // the row.
    recebimento(20, 0);
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Vl_Recebimento, Currency::deDouble(1234.5));
    EXPECT_EQ(dal.ObVO().Vl_JurosRec, Currency::deDouble(-3));
    EXPECT_EQ(dal.ObVO().Nm_IdDocumentoRec, QStringLiteral("O'BRIEN\\123456789012"));
}

// A repeated key is refused, never answered as written.
TEST_F(DALRecebimentoTest, ChaveRepetidaNaoEhGravada)
{
    recebimento(30, 10);
    dal.Incluir();
    // The record still holds key 30 after the first insert, so the same call repeats the key.
    const Erro e = erroDe([&] { dal.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALRecebimento.Incluir"))) << e.fonte().toStdString();

    recebimento(31, 20, QStringLiteral("CUPOM"));
    dal.Incluir();
    dal.IncluirRecebimentoCupom();
    // The link's insert has to raise its refusal too; a plain false could be overlooked by a
    // caller that ignores the answer, as the line above does.
    EXPECT_EQ(erroDe([&] { dal.IncluirRecebimentoCupom(); }).numero(), ErroNumero::ViolacaoIntegridade);
}

// Three failures and what each leaves behind: a missing key and a missing row both clear the
// record here, while a refused link delete must leave the receipt's row in the table.
TEST_F(DALRecebimentoTest, ErrosDeChaveEDeLinha)
{
    recebimento(0, 20, QStringLiteral("CUPOM"));
    const Erro semChave = erroDe([&] { dal.Excluir(); });
    EXPECT_EQ(semChave.numero(), ErroNumero::ChaveNaoInformada);
    // The whole text is compared, so the method's name has to stand in it twice; other tests look
    // only at its ending.
    EXPECT_EQ(semChave.fonte(), QStringLiteral(" -> DALRecebimento.Excluir,  -> DALRecebimento.Excluir"));
    EXPECT_EQ(dal.ObVO().Tp_DocDebito, 0) << "reset";

    recebimento(40, 10).Vl_Recebimento = Currency::deDouble(3);
    // The true asks for the record to be reset when no row is found, so the 3 set above must be
    // gone afterwards. The failed read of receipt 12 in the test before last passes no flag, and
    // there the fields stay.
    const Erro semLinha = erroDe([&] { dal.Consultar(true); });
    EXPECT_EQ(semLinha.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(semLinha.descricao(), QStringLiteral("Registro nao encontrado(Recebimento)"));
    EXPECT_EQ(semLinha.fonte(), QStringLiteral(" -> DALRecebimento.Consultar,  -> DALRecebimento.Consultar"));
    EXPECT_EQ(dal.ObVO().Vl_Recebimento, Currency());

    // A sale receipt's link missing its coupon key: the receipt stays.
    recebimento(41, 20, QStringLiteral("CUPOM")).setNo_CupomFiscal(0);
    dal.Incluir();
    // Kind 20 makes the delete look for a link, and coupon 0 gives it no key to do so. Whatever
    // the delete does before the error, the receipt's row has to be there when it ends.
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(contar(QStringLiteral("Recebimento"), 41), 1);
}

// Plants receipts that share one document by plain SQL, so that Null and 0 can stand side by side
// in the bank columns. The access's own insert would store both as Null and the difference could
// not be tested.
class ExisteLancamentoDocumentoTest : public DALRecebimentoTest {
protected:
    void dados() override
    {
        // Type 5, document O'BRIEN: 7 with bank 341 branch 10 account 'A',
        // 8 without bank data and a Null account, 9 with bank and branch 0
        // written as 0; 10 of another company and type 6.
        inserir(1, 7, 5, "341", "10", "'A'");
        inserir(1, 8, 5, "NULL", "NULL", "NULL");
        inserir(1, 9, 5, "0", "0", "''");
        // Company 2 goes in before receipt 10, which names it.
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        inserir(2, 10, 6, "1", "1", "'B'");
    }

    // Bank, branch and account are pieces of SQL put into the statement unquoted, so the caller
    // writes NULL, a bare number or a text with its own quotes. The document's quote is already
    // doubled in the statement.
    void inserir(int32_t empresa, int32_t numero, int tipo, const char* banco, const char* agencia, const char* conta)
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Nm_IdDocumentoRec, Cd_BancoRec, Cd_AgenciaRec, Cd_ContaRec) "
                                "VALUES (%1, %2, %3, 'O''BRIEN', %4, %5, %6)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(tipo)
                     .arg(QLatin1String(banco), QLatin1String(agencia), QLatin1String(conta)));
    }
};

// A match needs the same type, document and bank data, while the company doesn't narrow the
// search. On an update the record's own number is left out, so receipt 7 doesn't clash with
// itself; on an insert the number is ignored and 7 is found.
TEST_F(ExisteLancamentoDocumentoTest, MesmoDocumentoDeOutroRecebimento)
{
    struct Caso {
        const char* nome;
        int32_t empresa, numero, tipo;
        int16_t banco, agencia;
        QString conta;
        Tp_EdicaoEnum edicao;
        bool existe;
    };
    // The Null case in numbers: record 8 on update leaves out row 8, and row 9 has the same
    // document but 0 in bank and branch, so nothing matches. As a new record with number 0, row 8
    // is no longer left out and its Nulls match.
    const Caso casos[] = {
        {"bank data of 7", 1, 0, 5, 341, 10, QStringLiteral("A"), Tp_EdicaoInclusao, true},
        {"7 itself on update", 1, 7, 5, 341, 10, QStringLiteral("A"), Tp_EdicaoAlteracao, false},
        {"7 itself on insert", 1, 7, 5, 341, 10, QStringLiteral("A"), Tp_EdicaoInclusao, true},
        {"number 0 on update", 1, 0, 5, 341, 10, QStringLiteral("A"), Tp_EdicaoAlteracao, true},
        {"other account", 1, 0, 5, 341, 10, QStringLiteral("Z"), Tp_EdicaoInclusao, false},
        {"no bank data: Null only, not 0", 1, 8, 5, 0, 0, {}, Tp_EdicaoAlteracao, false},
        {"no bank data, new", 1, 0, 5, 0, 0, {}, Tp_EdicaoInclusao, true},
        {"another company's row counts", 1, 0, 6, 1, 1, QStringLiteral("B"), Tp_EdicaoInclusao, true},
        {"another type", 1, 0, 6, 341, 10, QStringLiteral("A"), Tp_EdicaoInclusao, false},
    };
    // The search opens and closes the connection on its own, so the fixture's one is closed before
    // the loop and opened again after it. With it left open, the check after each case would prove
    // nothing.
    sistema.FecharConexao(QStringLiteral("Teste"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // This comes before the fields below because it resets the record and puts in company 1
        // and type 5, which the case then replaces.
        VORecebimento& r = recebimento(c.numero, 20, QStringLiteral("O'BRIEN"));
        r.Cd_PessoaUsuaria = c.empresa;
        r.setCd_TipoRecebimento(static_cast<uint8_t>(c.tipo));
        r.Cd_BancoRec = c.banco;
        r.Cd_AgenciaRec = c.agencia;
        r.Cd_ContaRec = c.conta;
        EXPECT_EQ(dal.ExisteLancamentoDocumento(c.edicao), c.existe);
        EXPECT_FALSE(aberta()) << "the member brackets the connection itself";
    }
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

}  // namespace

namespace {

// Every property but the linked record, which is compared on its own.
void esperarIguais(const ObjetoValor& lido, const ObjetoValor& sozinho)
{
    // The walk follows the descriptors of lido, so both arguments have to be the same kind of
    // value object. A property added to that table later is compared without a change here.
    for (const DescritorPropriedade& p : lido.tabela().itens()) {
        const QString nome = QString::fromLatin1(p.nome);
        if (p.tipo != VarType::Object) {
            EXPECT_TRUE(lido.obter(nome) == sozinho.obter(nome)) << p.nome;
        }
    }
}

// A withdrawal's tick-all reads its receipts together, each as Consultar
// reads it alone, by number; a number without its row, a sale receipt
// without its link and another company's receipt are left out.
TEST_F(DALRecebimentoTest, VariosRecebimentosLidosDeUmaVez)
{
    // The value equals the receipt number, so a row's data handed to the wrong receipt would show
    // in the comparison. A sale saved with vinculado false is a receipt whose link is missing.
    const auto gravar = [&](int32_t numero, uint8_t docDebito, const QString& documento, bool vinculado) {
        recebimento(numero, docDebito, documento).Vl_Recebimento = Currency::deDouble(numero);
        dal.Incluir();
        if (vinculado)
            dal.IncluirRecebimentoCupom();
    };
    gravar(21, 10, QStringLiteral("CONTA"), false);
    gravar(22, 20, QStringLiteral("CUPOM"), true);
    gravar(23, 20, QStringLiteral("CUPOM"), false);
    gravar(24, 20, QStringLiteral("SUPRIMENTO"), false);
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Tp_DocDebito, "
                            "Cd_TipoRecebimento, Vl_Recebimento) VALUES (2, 25, 10, 5, 7)"));

    // The batch read takes the company from dal's record and the numbers from its argument, so no
    // receipt number is set here.
    dal.ObVO().Default();
    dal.ObVO().Cd_PessoaUsuaria = 1;
    // Numbers go in out of order with the misses among them: 25 is company 2's, 99 has no row and
    // 23 is a sale without its link. What comes back is 21, 22, 24, and no miss raises an error,
    // unlike a single Consultar.
    const auto lidos = dal.ConsultarRecebimentos({25, 99, 24, 23, 22, 21});
    std::vector<int32_t> numeros;
    for (const auto& r : lidos)
        numeros.push_back(r->No_Recebimento());
    EXPECT_EQ(numeros, (std::vector<int32_t>{21, 22, 24}));
    for (const auto& lido : lidos) {
        SCOPED_TRACE(lido->No_Recebimento());
        // A new access for each receipt, so that nothing left from an earlier read can make the
        // two sides agree.
        DALRecebimento sozinho;
        static_cast<DALBase&>(sozinho).setObVOSistema(&sistema);
        sozinho.ObVO().Cd_PessoaUsuaria = 1;
        sozinho.ObVO().setNo_Recebimento(lido->No_Recebimento());
        sozinho.Consultar();
        esperarIguais(*lido, sozinho.ObVO());
        esperarIguais(*lido->ObVORecebimentoCupom(), *sozinho.ObVO().ObVORecebimentoCupom());
    }
    // Stops the test on a wrong size, since lidos[1] below could otherwise reach past the end.
    ASSERT_EQ(lidos.size(), 3u);
    EXPECT_EQ(lidos[1]->No_CupomFiscal(), 55) << "the sale receipt's link was read";
    EXPECT_TRUE(dal.ConsultarRecebimentos({}).empty());

    // Company 0 is a missing key and raises an error; it is not taken as a search over all
    // companies.
    dal.ObVO().Cd_PessoaUsuaria = 0;
    const Erro semEmpresa = erroDe([&] { dal.ConsultarRecebimentos({21}); });
    EXPECT_EQ(semEmpresa.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(semEmpresa.fonte(),
              QStringLiteral(" -> DALRecebimento.ConsultarRecebimentos,  -> DALRecebimento.ConsultarRecebimentos"));
}

}  // namespace

// The cash closing's adjustment receipts keep their flag: written by the
// insert, read back, and changed by an update.
TEST_F(DALRecebimentoTest, MarcaDeAjusteGravadaELida)
{
    // Both directions run, true to false and false to true, each on its own number, so a column
    // stuck at one value fails in one of the rounds.
    for (const bool ajuste : {true, false}) {
        SCOPED_TRACE(ajuste);
        const int32_t numero = ajuste ? 20 : 21;
        recebimento(numero, 10).Ic_AjusteTipoRecebimento = ajuste;
        dal.Incluir();
        // The column is read by SQL before Consultar is tried, so a failure tells a flag lost by
        // the insert from one lost by the read.
        EXPECT_EQ(ler(QStringLiteral("SELECT Ic_AjusteTipoRecebimento AS v FROM Recebimento WHERE No_Recebimento = %1")
                          .arg(numero),
                      QStringLiteral("v"))
                      .paraBoolean(),
                  ajuste);
        recebimento(numero, 0);
        dal.Consultar();
        EXPECT_EQ(dal.ObVO().Ic_AjusteTipoRecebimento, ajuste);

        // The update starts from the record just read, so the flag is the one field changed
        // between the two reads.
        dal.ObVO().Ic_AjusteTipoRecebimento = !ajuste;
        dal.Alterar();
        recebimento(numero, 0);
        dal.Consultar();
        EXPECT_EQ(dal.ObVO().Ic_AjusteTipoRecebimento, !ajuste);
    }
}
