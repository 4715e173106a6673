/*
 * Checks the customer access class against a database: reading and saving a record split between a
 * person row and a customer row, finding people by document, and the updates made over a
 * customer's receivables and special prices. Tests fill the record owned by the access object
 * through cliente(), call one member, then compare that record and the stored rows with figures
 * worked out by hand. Two parts go beyond a single connection: a thread with its own station waits
 * on a document held by the first, and a child process is killed halfway through a save to show
 * that the two rows are written together or not at all.
 */
#include "BancoComCatalogo.h"

#include "DALCliente.h"
#include "DALContaAReceber.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDeTeste.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"
#include "TransacaoAberta.h"
#include "VOContaAReceber.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using teste::erroDe;

// Midnight of a day in 2024, in March unless told otherwise, so dia(1) is the day the test clock
// shows.
QDateTime dia(int d, int m = 3)
{
    return Data::civil(QDate(2024, m, d), QTime(0, 0));
}

// Customer 10 of company 1 (ANA, a CPF with an apostrophe, limit 500);
// person 20 (BETO) a customer of no company; company 2 beside the user's.
// The clock reads 01/03/2024 14:00.
class DALClienteTest : public BancoComDAL<DALCliente> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa) VALUES (2)"));
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (10, 'ANA', '111''222')"));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Vl_Limite, Cd_GrupoCliente) "
                                "VALUES (1, 10, 500, 1)"));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (20, 'BETO', '333')"));
    }
    // The reference is to the record inside `dal`, not to a copy: whatever a later call reads,
    // resets or finds shows through it. Default() comes first so that no field of an earlier case
    // takes part in the next.
    VOCliente& cliente(int32_t empresa, int32_t codigo)
    {
        VOCliente& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.setCd_Cliente(codigo);
        return vo;
    }
    int contar(const QString& sql)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql, QStringLiteral("N")).paraLong();
    }
    // An open receivable of `pessoa` written by hand; `bloqueio` is an SQL literal.
    void conta(int32_t empresa, int32_t numero, int32_t pessoa, const QString& bloqueio, const QString& resto = {},
               const QString& valores = {})
    {
        // Each row is in situation 1 with a balance of 100, the figure the read with totals
        // expects as invoiced. `resto` is glued to the last column name and `valores` to the last
        // value, so each must bring its own leading comma, and both must name the same number of
        // items.
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                "No_SituacaoPagamento, Vl_Saldo, Dt_BloqueioCredito%1) VALUES (%2, %3, %4, 1, 100, %5%6)")
                     .arg(resto)
                     .arg(empresa)
                     .arg(numero)
                     .arg(pessoa)
                     .arg(bloqueio, valores));
    }
    Variant daConta(int32_t empresa, int32_t numero, const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS V FROM ContaAReceber WHERE Cd_PessoaUsuaria = %2 AND "
                                  "Cd_ContaAReceber = %3")
                       .arg(QLatin1String(coluna))
                       .arg(empresa)
                       .arg(numero),
                   QStringLiteral("V"));
    }
};

// The person part, the customer row and, when asked, the four figures.
TEST_F(DALClienteTest, ConsultarComESemAcumulos)
{
    conta(1, 1, 10, QStringLiteral("NULL"));
    // An open coupon of 40 feeds the total still to be invoiced, while the receivable of 100 feeds
    // the invoiced one; different amounts show that the two are not swapped.
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Tp_Venda, Cd_Cliente, Fl_Fechada, Vl_TotalLiquido) VALUES (1, 1, 7, %1, 11, 10, 'N', 40)")
                 .arg(DialetoSql::date(dia(1))));
    for (const bool calcular : {true, false}) {
        SCOPED_TRACE(calcular);
        VOCliente& vo = cliente(1, 10);
        // A leftover figure is planted so that the pass without totals proves they are cleared:
        // the record must show zero there, not 7.
        vo.Vl_AcumuloFaturado = Currency::deInteiro(7);
        dal.Consultar(calcular, false);
        EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("ANA"));
        EXPECT_EQ(vo.Vl_Limite, Currency::deInteiro(500));
        EXPECT_EQ(vo.Vl_AcumuloFaturado, calcular ? Currency::deInteiro(100) : Currency());
        EXPECT_EQ(vo.Vl_AcumuloAFaturar, calcular ? Currency::deInteiro(40) : Currency());
        EXPECT_EQ(vo.Vl_AcumuloChequeEmitente, Currency());
        EXPECT_EQ(vo.Vl_AcumuloChequeTerceiro, Currency());
        EXPECT_EQ(dal.Ic_CalculadoAcumuloNaConsulta(), calcular);
    }
}

// A person without a customer row: the figures of his code are worked out,
// then the record is reset and the row reported missing.
TEST_F(DALClienteTest, PessoaSemClienteCalculaEReinicia)
{
    conta(1, 1, 20, QStringLiteral("NULL"));
    VOCliente& vo = cliente(1, 20);
    const Erro e = erroDe([&] { dal.Consultar(true, true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(Cliente)"));
    EXPECT_EQ(vo.Nm_Pessoa, QString());
    EXPECT_EQ(vo.Cd_Cliente(), 0);
    EXPECT_TRUE(dal.Ic_CalculadoAcumuloNaConsulta());
}

// Without a code the CPF/CNPJ finds the person, literally; a row found
// resets the record before the person part is copied in.
TEST_F(DALClienteTest, ConsultarPessoaPeloDocumento)
{
    // Code zero makes the read go by the document. The apostrophe is part of the stored text, so
    // the lookup has to quote it properly to find customer 10.
    VOCliente& vo = cliente(1, 0);
    vo.Cd_CgcCpf = QStringLiteral("111'222");
    vo.Vl_Salario = Currency::deInteiro(3);
    dal.Consultar(false, false);
    EXPECT_EQ(vo.Cd_Cliente(), 10);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("ANA"));
    EXPECT_EQ(vo.Vl_Limite, Currency::deInteiro(500));

    cliente(1, 20).Vl_Limite = Currency::deInteiro(3);
    dal.ConsultarPessoa();
    EXPECT_EQ(vo.Cd_PessoaUsuaria, 0) << "reset with the rest";
    EXPECT_EQ(vo.Vl_Limite, Currency());
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("BETO"));

    // The company is needed in every case: a code alone or a document alone, each with company
    // zero, is refused just as a record with neither code nor document is. The refusal comes from
    // the person's read, before the customer row is looked for.
    const struct {
        int32_t empresa;
        int32_t codigo;
        const char* documento;
    } semChave[] = {{1, 0, ""}, {0, 10, ""}, {0, 0, "333"}};
    for (const auto& c : semChave) {
        SCOPED_TRACE(c.codigo);
        cliente(c.empresa, c.codigo).Cd_CgcCpf = QLatin1String(c.documento);
        const Erro e = erroDe([&] { dal.Consultar(false, false); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_TRUE(e.fonte().contains(QLatin1String("DALCliente.ConsultarPessoa"))) << e.fonte().toStdString();
    }
}

// Each address takes the state and city of its street, else of its district
// (a street unknown, or of a city of no state, names none); the customer's
// own read keeps the state and city his row stores.
TEST_F(DALClienteTest, ConsultarPessoaTomaEstadoECidadeDoEndereco)
{
    executar(QStringLiteral("INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (1, 'MG', 'MINAS'), (2, 'SP', 'SP')"));
    // City 30 names state 99, which does not exist, so the references are lifted for this insert.
    // It serves the case of a street whose city leads to no state.
    semReferencias([&] {
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'BH'), "
                                "(20, 2, 'CAMPINAS'), (30, 99, 'SEM ESTADO')"));
    });
    executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Nm_Logradouro) VALUES (7, 20, 'R7'), "
                            "(8, 30, 'R8'), (9, 10, 'R9')"));
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (5, 10, 'B5'), (6, 20, 'B6')"));
    // Streets 7, 8 and 9 lie in cities 20, 30 and 10; districts 5 and 6 in cities 10 and 20. In
    // the first case street 7 gives city 20 and state 2 although district 5 would give city 10; in
    // the third, street 77 is unknown, so district 5 decides and gives city 10 and state 1.
    const struct {
        const char* caso;
        const char* endereco;  // street, district, billing street, billing district
        int32_t uf, cidade, ufCob, cidadeCob;
    } casos[] = {
        {"ruaAntesDoBairro", "7, 5, 9, 6", 2, 20, 1, 10},
        {"soBairro", "NULL, 6, NULL, 5", 2, 20, 1, 10},
        {"ruaDesconhecida", "77, 5, 0, 0", 1, 10, 0, 0},
        {"ruaDeCidadeSemEstado", "8, 6, 8, NULL", 2, 20, 0, 0},
        {"nenhum", "NULL, NULL, NULL, NULL", 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList v = QString::fromLatin1(c.endereco).split(QStringLiteral(", "));
        executar(QStringLiteral("UPDATE Pessoa SET Cd_Logradouro = %1, Cd_Bairro = %2, Cd_LogradouroCob = %3, "
                                "Cd_BairroCob = %4 WHERE Cd_Pessoa = 20")
                     .arg(v[0], v[1], v[2], v[3]));
        VOCliente& vo = cliente(1, 20);
        // None of the expected results is 55, so a zero found afterwards was written by the read
        // and is not just a field it left alone.
        vo.Cd_UF = vo.Cd_Cidade = vo.Cd_UFCob = vo.Cd_CidadeCob = 55;
        dal.ConsultarPessoa();
        EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("BETO"));
        EXPECT_EQ(vo.Cd_UF, c.uf);
        EXPECT_EQ(vo.Cd_Cidade, c.cidade);
        EXPECT_EQ(vo.Cd_UFCob, c.ufCob);
        EXPECT_EQ(vo.Cd_CidadeCob, c.cidadeCob);
    }
    // The person's address now leads to state 2 and city 20 while the customer row stores 1 and
    // 10, so the result tells which of the two the full read keeps.
    executar(QStringLiteral("UPDATE Pessoa SET Cd_Logradouro = 7, Cd_Bairro = 6 WHERE Cd_Pessoa = 10"));
    executar(QStringLiteral("UPDATE Cliente SET Cd_UF = 1, Cd_Cidade = 10 WHERE Cd_Cliente = 10"));
    VOCliente& vo = cliente(1, 10);
    dal.Consultar(false, false);
    EXPECT_EQ(vo.Cd_UF, 1);
    EXPECT_EQ(vo.Cd_Cidade, 10);
}

// Another person of the document than the record's own. A station holding
// the document makes the next one to hold it wait for its commit, whose
// lookup then sees the person the first stored.
TEST_F(DALClienteTest, OutraPessoaDoDocumentoDepoisDeQuemOSegura)
{
    VOCliente& vo = cliente(1, 20);
    vo.Cd_CgcCpf = QStringLiteral("333");
    EXPECT_FALSE(dal.CnpjOuCpfCadastradoComoOutraPessoa()) << "his own";
    // With code 10 in the record, person 20 counts as somebody else. The lookup also puts the code
    // it found into the record, replacing the one that was there.
    vo.setCd_Cliente(10);
    EXPECT_TRUE(dal.CnpjOuCpfCadastradoComoOutraPessoa());
    EXPECT_EQ(vo.Cd_Cliente(), 20);
    dal.TravarDocumento();  // outside a transaction: nothing to hold

    const QString documento = QStringLiteral("987.654.321-00");
    // The hold lasts as long as the transaction, so it must begin before the document is taken,
    // and the person is inserted while the document is still held.
    sistema.IniciarTransacao(QStringLiteral("A"));
    cliente(1, 0).Cd_CgcCpf = documento;
    dal.TravarDocumento();
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (31, 'DE A', '%1')").arg(documento));
    std::atomic<bool> aGravou = false;
    bool bViuAGravacao = false, bAchou = false;
    int32_t achado = 0;
    QString falhaB;
    // The second station needs a connection of its own, since the wait is between two
    // transactions. Its results are plain variables, read only after join().
    std::thread b([&] {
        try {
            EstacaoDeTeste estacao(banco);
            TransacaoAberta transacao(estacao.sistema, QStringLiteral("B"));
            DALCliente outro;
            outro.setObVOSistema(&estacao.sistema);
            outro.ObVO().Cd_PessoaUsuaria = 1;
            outro.ObVO().Cd_CgcCpf = documento;
            outro.TravarDocumento();
            // Read right after the hold is obtained: true means that B did not get past it before
            // A was about to commit.
            bViuAGravacao = aGravou;
            bAchou = outro.CnpjOuCpfCadastradoComoOutraPessoa();
            achado = outro.ObVO().Cd_Cliente();
            transacao.gravar();
        } catch (const Erro& e) {
            falhaB = QStringLiteral("%1 %2 %3").arg(e.numero()).arg(e.descricao(), e.fonte());
        }
    });
    // Time for B to reach the document and wait on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Set before the commit, not after it: the commit releases B, which could otherwise read the
    // flag while it was still false. However late B arrives, it finds the flag true.
    aGravou = true;
    sistema.GravarTransacao(QStringLiteral("A"));
    b.join();
    ASSERT_TRUE(falhaB.isEmpty()) << falhaB.toStdString();
    EXPECT_TRUE(bViuAGravacao);
    EXPECT_TRUE(bAchou);
    EXPECT_EQ(achado, 31);
}

// A document holding what reads as a marker of the statement it is put in
// (a box without a mask takes any text) is looked up as typed, by every
// lookup: only a person storing that very text is found, never one whose
// document the marker's substitution would spell, and no statement breaks.
TEST_F(DALClienteTest, DocumentoComPorcentoProcuradoComoDigitado)
{
    // These include texts that a careless substitution would produce: "12%4" with a 1 in place of
    // its marker becomes "121", the document of person 41. Others hold a marker as their real text
    // and must be found by it.
    const struct {
        int32_t pessoa;
        const char* documento;
    } gravados[] = {{41, "121"}, {42, "%1"}, {43, "50%1 OFF"}, {44, "1"}, {45, "0"}};
    for (const auto& g : gravados) {
        // Both values go in with a single arg() call, which does not look for markers in the text
        // it has just inserted; "%1" is therefore stored as it stands.
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (%1, 'P', '%2')")
                     .arg(QString::number(g.pessoa), QLatin1String(g.documento)));
        // Each person is a customer of company 1 too, so that the three lookups, the one limited
        // to customers included, have the same owner to find.
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, %1)").arg(g.pessoa));
    }
    const struct {
        const char* consulta;
        bool (DALCliente::*achou)();
    } consultas[] = {{"ComoPessoa", &DALCliente::CnpjOuCpfCadastradoComoPessoa},
                     {"ComoOutraPessoa", &DALCliente::CnpjOuCpfCadastradoComoOutraPessoa},
                     {"ComoCliente", &DALCliente::CnpjOuCpfCadastradoComoCliente}};
    const struct {
        const char* digitado;
        int32_t dono;  // 0: nobody's
    } casos[] = {{"12%4", 0}, {"%4", 0}, {"%2", 0}, {"%1", 42}, {"50%1 OFF", 43}, {"121", 41}};
    for (const auto& c : casos)
        for (const auto& q : consultas) {
            SCOPED_TRACE(std::string(c.digitado) + " " + q.consulta);
            VOCliente& vo = cliente(1, 0);
            vo.Cd_CgcCpf = QLatin1String(c.digitado);
            // A statement that breaks is recorded as a failure of its own case, and the remaining
            // texts and lookups still run.
            try {
                EXPECT_EQ((dal.*q.achou)(), c.dono != 0);
            } catch (const Erro& e) {
                ADD_FAILURE() << e.descricao().toStdString();
            }
            // The code found is checked as well as the answer: it is the owner's, or remains zero
            // when nobody stores the text.
            EXPECT_EQ(vo.Cd_Cliente(), c.dono);
        }
}

// Both rows updated; the person only: updated, the customer inserted;
// neither: both inserted, the person stamped with today.
TEST_F(DALClienteTest, SalvarAtualizaOuInclui)
{
    const struct {
        int32_t codigo;
        int pessoasAntes;
    } casos[] = {{10, 1}, {20, 1}, {30, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Confirms the starting point of the case, since a person row already present for code 30
        // would turn its insert into an update.
        ASSERT_EQ(contar(QStringLiteral("Pessoa WHERE Cd_Pessoa = %1").arg(c.codigo)), c.pessoasAntes);
        VOCliente& vo = cliente(1, c.codigo);
        vo.Nm_Pessoa = QStringLiteral("NOVO %1").arg(c.codigo);
        vo.Vl_Limite = Currency::deInteiro(900);
        dal.Salvar();
        EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = %1").arg(c.codigo),
                      QStringLiteral("Nm_Pessoa"))
                      .paraString(),
                  vo.Nm_Pessoa);
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Limite FROM Cliente WHERE Cd_PessoaUsuaria = 1 AND Cd_Cliente = %1")
                          .arg(c.codigo),
                      QStringLiteral("Vl_Limite"))
                      .paraCurrency(),
                  Currency::deInteiro(900));
    }
    // Only person 30 was inserted by the save. The clock reads 14:00, but the stamp holds the day
    // at midnight.
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Inclusao FROM Pessoa WHERE Cd_Pessoa = 30"), QStringLiteral("Dt_Inclusao"))
                  .paraData(),
              dia(1));
}

TEST_F(DALClienteTest, SalvarSemEmpresaGravaNaDoUsuario)
{
    cliente(0, 20);
    dal.Salvar();
    EXPECT_EQ(contar(QStringLiteral("Cliente WHERE Cd_PessoaUsuaria = 1 AND Cd_Cliente = 20")), 1);
    // The record again has no company, and this time the row of company 1 and customer 20 is
    // already there. The save ends in the key's refusal and does not update that row.
    cliente(0, 20);
    const Erro e = erroDe([&] { dal.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALCliente.Salvar"))) << e.fonte().toStdString();

    // The list returned is the caller's own: adding a name to it must not change what the next
    // call returns.
    QStringList primeira = dal.nomeCamposSequencial();
    primeira << QStringLiteral("outro");
    EXPECT_EQ(dal.nomeCamposSequencial(), QStringList{QStringLiteral("Cd_Cliente")});
}

// Earlier block dates move to the term in every company; later and empty
// ones (Null, or the zero date the receivable's insert writes) stay.
TEST_F(DALClienteTest, ConcederPrazo)
{
    const QString antes = DialetoSql::date(dia(5));
    conta(1, 1, 10, antes);
    conta(1, 2, 10, DialetoSql::date(dia(15)));
    conta(1, 3, 10, QStringLiteral("NULL"));
    conta(2, 4, 10, DialetoSql::date(dia(2)));
    conta(1, 5, 20, antes);
    // Receivable 6 goes in through its own access class because the zero date is what that insert
    // writes, while conta() can be given Null. Both forms of an empty block date are needed here.
    DALContaAReceber faturada;
    faturada.setObVOSistema(&sistema);
    VOContaAReceber& vo = faturada.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 6;
    vo.setCd_Pessoa(10);
    vo.No_SituacaoPagamento = 1;
    vo.setVl_Saldo(Currency::deInteiro(50));
    faturada.Incluir();
    const QDateTime zero = daConta(1, 6, "Dt_BloqueioCredito").paraData();
    ASSERT_EQ(zero, Data::zero()) << "the insert writes the empty date";

    cliente(1, 10);
    // The evening before the clock's day is already a past date. The refusal comes before any
    // update, so receivable 1 still has the 5th.
    const Erro e = erroDe([&] { dal.concederPrazo(Data::civil(QDate(2024, 2, 29), QTime(23, 0))); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QString::fromUtf8("Não é permitido informar uma data passada."));
    EXPECT_EQ(daConta(1, 1, "Dt_BloqueioCredito").paraData(), dia(5));

    EXPECT_TRUE(dal.concederPrazo(dia(10)));
    EXPECT_EQ(daConta(1, 1, "Dt_BloqueioCredito").paraData(), dia(10));
    EXPECT_EQ(daConta(1, 2, "Dt_BloqueioCredito").paraData(), dia(15));
    EXPECT_TRUE(daConta(1, 3, "Dt_BloqueioCredito").ehNull());
    EXPECT_EQ(daConta(2, 4, "Dt_BloqueioCredito").paraData(), dia(10));
    EXPECT_EQ(daConta(1, 5, "Dt_BloqueioCredito").paraData(), dia(5));
    EXPECT_EQ(daConta(1, 6, "Dt_BloqueioCredito").paraData(), Data::zero());

    // 08:00 is earlier than the clock's 14:00, so the comparison is by day and not by hour.
    EXPECT_TRUE(dal.concederPrazo(Data::civil(QDate(2024, 3, 1), QTime(8, 0)))) << "today is accepted";
}

// Days overdue from the due date to the update's day, interest past the
// free days to the cent (halves to even), the guarantor's mark; rows
// without a balance untouched, whatever the company or situation.
TEST_F(DALClienteTest, AtualizarDebito)
{
    // A rate of 3 is charged as 0.1 % a day. Row 2 owes 1000 for 10 days: 10.00 of interest,
    // 1010.00 in all; row 1 has 4 days forgiven, so 6 days give 1006.00. Row 9 earns half a cent
    // on 5.00, which rounds to the even 0 and stays 5.00; row 10 earns 1.5 cents on 15.00, which
    // rounds to 2 and gives 15.02.
    const struct {
        int32_t numero;
        int32_t pessoa;
        int32_t avalista;
        const char* saldo;
        const char* taxa;
        int diasAntes;  // the due date this many days before the update
        int liberar;
        int livres;  // the free days of the call that checks it
        int atraso;  // -99: untouched
        int64_t comJuros;  // cents
        int avalistaMarcado;
    } casos[] = {
        {1, 10, 0, "1000", "3", 10, 1, 4, 10, 100600, 0},
        {2, 10, 0, "1000", "3", 10, 0, 4, 10, 101000, 0},
        {3, 10, 0, "1000", "3", -5, 0, 4, -5, 100000, 0},
        {4, 10, 0, "1000", "3", 5, 1, 5, 5, 100000, 0},
        {5, 30, 10, "200", "3", 10, 0, 4, 10, 20200, 1},
        {6, 10, 30, "200", "3", 10, 0, 4, 10, 20200, 0},
        {7, 10, 0, "0", "3", 10, 0, 4, -99, 0, 0},
        {8, 10, 0, "-1", "3", 10, 0, 4, -99, 0, 0},
        {9, 10, 0, "5", "3", 1, 0, 4, 1, 500, 0},
        {10, 10, 0, "15", "3", 1, 0, 4, 1, 1502, 0},
    };
    const QDateTime atualizacao = dia(20);
    for (const auto& c : casos)
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                "Cd_PessoaAvalista, No_SituacaoPagamento, Vl_Saldo, Tx_Mora, Dt_VencPro, "
                                "Fl_LiberarXdiasJuros, Qt_DiasAtraso) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, -99)")
                     .arg(c.numero % 2 == 0 ? 2 : 1)
                     .arg(c.numero)
                     .arg(c.pessoa)
                     .arg(c.avalista == 0 ? QStringLiteral("NULL") : QString::number(c.avalista))
                     .arg(c.numero == 2 ? 3 : 1)
                     .arg(QLatin1String(c.saldo), QLatin1String(c.taxa), DialetoSql::dateTime(atualizacao.addDays(-c.diasAntes).addSecs(3600)))
                     .arg(c.liberar));
    cliente(1, 10);
    // Each pass updates every row again, but only the rows meant for that number of free days are
    // compared. Row 4, 5 days late, owes no interest when 5 are free.
    for (const int livres : {4, 5}) {
        EXPECT_TRUE(dal.atualizarDebito(atualizacao.addSecs(60), livres));
        for (const auto& c : casos) {
            if (c.livres != livres)
                continue;
            SCOPED_TRACE(c.numero);
            const int32_t empresa = c.numero % 2 == 0 ? 2 : 1;
            EXPECT_EQ(daConta(empresa, c.numero, "Qt_DiasAtraso").paraLong(), c.atraso);
            if (c.atraso == -99)
                continue;
            // A money unit is a ten-thousandth, so cents are multiplied by 100: 100600 cents
            // become 10060000 units, or 1006.0000.
            EXPECT_EQ(daConta(empresa, c.numero, "Vl_ComJuros").paraCurrency(), Currency::deUnidades(c.comJuros * 100));
            EXPECT_EQ(daConta(empresa, c.numero, "Ic_Avalista").paraLong(), c.avalistaMarcado);
        }
    }
}

// Every kind from the list price, three decimals at most, halves away from
// zero; what the customer's pass must not touch keeps its price of 9.
TEST_F(DALClienteTest, PrecosEspeciaisDoCliente)
{
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 20)"));
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (2, 10)"));
    const auto produto = [&](int empresa, int codigo, const char* preco) {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (%1, %2, 'P', %3)")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(QLatin1String(preco)));
    };
    for (int codigo = 1; codigo <= 5; ++codigo)
        produto(1, codigo, "2.599");
    // Price 1 raised by 0.05 % is 1.0005, an exact half at the third decimal. Price 0.05 less 0.10
    // goes below zero and is kept so, at -0.050.
    produto(1, 6, "1");
    produto(1, 7, "0.05");
    produto(1, 8, "2.599");
    produto(2, 1, "2.599");
    // The figures tell the kinds apart, from 2.599: kind 11 takes off a percentage (2.3391, so
    // 2.339), 12 takes off an amount (2.499), 21 adds a percentage (2.65098, so 2.651), 22 adds an
    // amount (2.649) and 30 is the price itself (2.500). An unknown kind, a product that does not
    // exist, another customer and another company keep 9.
    const struct {
        int empresa;
        int cliente;
        int produto;
        int tipo;
        const char* alteracao;
        int64_t milesimos;
    } casos[] = {
        {1, 10, 1, 11, "10", 2339},   {1, 10, 2, 12, "0.10", 2499}, {1, 10, 3, 21, "2", 2651},
        {1, 10, 4, 22, "0.05", 2649}, {1, 10, 5, 30, "2.5", 2500},  {1, 10, 6, 21, "0.05", 1001},
        {1, 10, 7, 12, "0.10", -50},  {1, 10, 99, 11, "10", 9000},  {1, 10, 8, 77, "10", 9000},
        {1, 20, 1, 11, "10", 9000},   {2, 10, 1, 11, "10", 9000},
    };
    // The references are lifted because one condition is for product 99, which has no product row.
    semReferencias([&] {
        for (const auto& c : casos)
            executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, "
                                    "Tp_Condicao, Vl_Alteracao, Vl_Preco) VALUES (%1, %2, %3, %4, %5, 9)")
                         .arg(c.empresa)
                         .arg(c.cliente)
                         .arg(c.produto)
                         .arg(c.tipo)
                         .arg(QLatin1String(c.alteracao)));
    });
    cliente(1, 10);
    EXPECT_TRUE(dal.AtualizarPrecoCondicaoEspecial());
    EXPECT_TRUE(aberta()) << "the caller's connection stays open";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Preco FROM CondEspecialPreco WHERE Cd_PessoaUsuaria = %1 AND "
                                     "Cd_Cliente = %2 AND Cd_Produto = %3")
                          .arg(c.empresa)
                          .arg(c.cliente)
                          .arg(c.produto),
                      QStringLiteral("Vl_Preco"))
                      .paraCurrency(),
                  Currency::deUnidades(c.milesimos * 10));
    }
}

// A child of the test binary saves a customer outside any transaction, as
// the point of sale's quick form does, and is killed between the person row
// and the customer row; before it stops it tells the name its own
// connection reads, which proves the person row was written.
class ClienteMortoTest : public DALClienteTest {
protected:
    // Runs in the child process. It is static, so it cannot use the fixture's own station or
    // `dal`; it opens the station described by the environment and makes its own access object.
    // The action must be installed before the step runs, since it is called when the save reaches
    // the stopping point, and it reads through the same connection because the person row may not
    // yet be visible to others.
    template <class F> static void noFilho(F&& passo)
    {
        std::unique_ptr<EstacaoDeTeste> estacao(EstacaoDeTeste::doAmbiente());
        VOSistema& s = estacao->sistema;
        PontoDeParada::instalarAcao([&](const char*) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = %1").arg(codigoDoFilho()),
                    &s.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
            std::printf("pessoa gravada: %s\n", rs.Eof() ? "nenhuma" : qPrintable(rs.valor(QStringLiteral("Nm_Pessoa")).paraString()));
            // A killed process does not flush its output buffers, so without this the parent could
            // miss the line it looks for.
            std::fflush(stdout);
        });
        DALCliente dal;
        dal.setObVOSistema(&s);
        passo(dal);
    }
    static int32_t codigoDoFilho() { return teste::PassoMorto::valor(QStringLiteral("VEXO_CLIENTE")).toInt(); }
    // The parent's side: passes the child the database to connect to and the customer's code
    // through the environment, and names the point between the person row and the customer row as
    // the place to die.
    teste::PassoMorto::Resultado matar(const QString& passo, int32_t codigo)
    {
        QMap<QString, QString> ambiente = EstacaoDeTeste::ambiente(banco);
        ambiente.insert(QStringLiteral("VEXO_CLIENTE"), QString::number(codigo));
        return teste::PassoMorto::matar(passo, DALPapelDePessoa::pontoEntrePessoaEPapel, ambiente);
    }
    QString nomeGravado(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = %1").arg(codigo),
                   QStringLiteral("Nm_Pessoa"))
            .paraString();
    }
};

TEST_F(ClienteMortoTest, ClienteAlteradoMortoFicaVelhoOuNovoInteiro)
{
    const QString passo = QStringLiteral("cliente-alterado");
    // The same test body serves both processes. The child takes this branch and should never leave
    // noFilho; reaching FAIL() means that the save passed the point without being stopped.
    if (teste::PassoMorto::ehOPasso(passo)) {
        noFilho([](DALCliente& dal) {
            VOCliente& vo = dal.ObVO();
            vo.Cd_PessoaUsuaria = 1;
            vo.setCd_Cliente(10);
            dal.Consultar(false, false);
            vo.Nm_Pessoa = QStringLiteral("ANA NOVA");
            vo.Vl_Limite = Currency::deInteiro(900);
            dal.Salvar();
        });
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = matar(passo, 10);
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    // Without this proof the old values found below could simply mean that the child died before
    // writing anything.
    EXPECT_TRUE(r.saida.contains(QLatin1String("pessoa gravada: ANA NOVA"))) << r.saida.toStdString();
    const Currency limite =
        ler(QStringLiteral("SELECT Vl_Limite FROM Cliente WHERE Cd_PessoaUsuaria = 1 AND Cd_Cliente = 10"),
            QStringLiteral("Vl_Limite"))
            .paraCurrency();
    const QString nome = nomeGravado(10);
    // Old name with old limit, or new name with new limit, is accepted. A new name beside the
    // limit of 500 would be a save cut in half.
    EXPECT_TRUE((nome == QLatin1String("ANA") && limite == Currency::deInteiro(500))
                || (nome == QLatin1String("ANA NOVA") && limite == Currency::deInteiro(900)))
        << nome.toStdString() << " " << limite.paraDouble();
}

TEST_F(ClienteMortoTest, ClienteNovoMortoNaoFicaPelaMetade)
{
    const QString passo = QStringLiteral("cliente-novo");
    // Shared by the child, which dies in it, and by the parent, which repeats it afterwards. It
    // therefore works on the access object it is given and captures nothing.
    const auto novo = [](DALCliente& dal) {
        VOCliente& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Cliente(40);
        vo.Nm_Pessoa = QStringLiteral("CARLOS");
        dal.IncluirComCodigoNovo();
    };
    if (teste::PassoMorto::ehOPasso(passo)) {
        noFilho(novo);
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = matar(passo, 40);
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QLatin1String("pessoa gravada: CARLOS"))) << r.saida.toStdString();
    // A new customer has no earlier state to fall back to, so nothing at all may remain: neither
    // the person row the child had already written nor a customer row.
    EXPECT_EQ(contar(QStringLiteral("Pessoa WHERE Cd_Pessoa = 40")), 0);
    EXPECT_EQ(contar(QStringLiteral("Cliente WHERE Cd_Cliente = 40")), 0);

    // The same insert now runs to its end with code 40, which shows that the dead process left
    // nothing behind that blocks the code.
    novo(dal);
    EXPECT_EQ(nomeGravado(40), QStringLiteral("CARLOS"));
    EXPECT_EQ(contar(QStringLiteral("Cliente WHERE Cd_PessoaUsuaria = 1 AND Cd_Cliente = 40")), 1);
}

}  // namespace
