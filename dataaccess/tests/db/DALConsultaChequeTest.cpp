/*
 * Checks how a cheque consultation is found by bank data or by its CMC7 line, what a refusal does
 * to the record, and who opens the connection. The fixture stores two rows straight through SQL,
 * one valid and one with a line and a document that fail their checks. Tests fill the record of
 * dal through cheque() and then call one member. The count of two rows serves afterwards as proof
 * that refused calls wrote nothing.
 */
#include "BancoComCatalogo.h"

#include "DALConsultaCheque.h"
#include "DialetoSql.h"

namespace {

using teste::erroDe;

// A line that passes the CMC7 check: bank 1, branch 234, number 004567,
// account 0012345678.
const QString linhaA = QStringLiteral("001023460180045675300123456782");
// Holds an apostrophe and a backslash, the characters that SQL text literals may have to escape.
const QString contaB = QStringLiteral("O'Brien\\01");
// Not a valid CMC7 line, so it yields no bank data by itself and can only be matched as stored
// text.
const QString linhaB = QStringLiteral("sem-cmc7-valido");

class DALConsultaChequeTest : public BancoComDAL<DALConsultaCheque> {
protected:
    // The amounts tell the rows apart: 150 means the row of line A, 80.5 the row of line B. The
    // two documents differ only in the last digit, which makes the second one fail its check
    // digits.
    void dados() override
    {
        inserir(1, 234, QStringLiteral("0012345678"), QStringLiteral("004567"), linhaA, QStringLiteral("150"),
                QStringLiteral("11144477735"));
        // A document the record refuses, kept by another program.
        inserir(341, 10, contaB, QStringLiteral("77"), linhaB, QStringLiteral("80.5"),
                QStringLiteral("11144477736"));
    }

    // Writes by SQL rather than through the record, because the record would refuse the second
    // document. The amount goes in unquoted, so it must be a numeric literal with a decimal point.
    void inserir(int banco, int agencia, const QString& conta, const QString& documento, const QString& cmc7,
                 const QString& valor, const QString& cpf)
    {
        // How a backslash is read inside a literal depends on the engine, so the dialect of the
        // open connection does the quoting.
        const DialetoSql& dialeto = DialetoSql::de(sistema.ConnectionDb().motor());
        const auto texto = [&](const QString& t) { return dialeto.text(t); };
        // The texts enter through one arg() call with several arguments, which fills %3 to %7 in a
        // single pass. A percent sign inside a text is therefore not taken for a placeholder.
        executar(QStringLiteral("INSERT INTO ConsultaCheque (Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento, Cd_Cmc7, "
                                "Vl_Cheque, Cd_CgcCpf0, Nm_ResConsulta0, Fl_ReceberCheque) "
                                "VALUES (%1, %2, %3, %4, %5, %6, %7, 'APROVADO', 1)")
                     .arg(banco)
                     .arg(agencia)
                     .arg(texto(conta), texto(documento), texto(cmc7), valor, texto(cpf)));
    }

    // The record holding exactly these identifying fields (the line first:
    // a valid one fills the bank data, which the rest then overwrites).
    VOConsultaCheque& cheque(const QString& cmc7, int16_t banco = 0, int16_t agencia = 0, const QString& conta = {},
                             const QString& documento = {})
    {
        VOConsultaCheque& vo = dal.ObVO();
        // Clears what an earlier call left, such as the amount, so the record holds nothing but
        // the fields given here.
        vo.Default();
        vo.setCd_Cmc7(cmc7);
        vo.Cd_Banco = banco;
        vo.Cd_Agencia = agencia;
        vo.Cd_Conta = conta;
        vo.setNm_IdDocumento(documento);
        return vo;
    }

    int64_t linhas() { return ler(QStringLiteral("SELECT COUNT(*) AS n FROM ConsultaCheque"), QStringLiteral("n")).paraLong(); }
};

// Bank data wins over the line; a branch of 0 is missing bank data, so the
// line decides; the line alone fills the bank data from the row.
TEST_F(DALConsultaChequeTest, DadosBancariosAntesDaLinhaCmc7)
{
    struct Caso {
        const char* nome;
        QString cmc7;
        int16_t banco, agencia;
        QString conta, documento;
        Currency valor;
    };
    // In the second case account and document still match row B, but the branch of 0 makes the
    // bank data incomplete and the line leads to row A, hence 150.
    const Caso casos[] = {
        {"bank data of B, line of A", linhaA, 341, 10, contaB, QStringLiteral("77"), Currency::deDouble(80.5)},
        {"branch 0, line of A", linhaA, 341, 0, contaB, QStringLiteral("77"), Currency::deDouble(150)},
        {"line of B only", linhaB, 0, 0, {}, {}, Currency::deDouble(80.5)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        cheque(c.cmc7, c.banco, c.agencia, c.conta, c.documento);
        // Consultar runs without filling the record again, so it also depends on Existe having
        // left the key as it was.
        EXPECT_TRUE(dal.Existe());
        EXPECT_EQ(dal.Consultar().Vl_Cheque, c.valor);
    }
    // The record still holds the last case, which gave only the line of B. These values must have
    // come from the row.
    EXPECT_EQ(dal.ObVO().Cd_Banco, 341);
    EXPECT_EQ(dal.ObVO().Cd_Agencia, 10);
    EXPECT_EQ(dal.ObVO().Cd_Conta, contaB);
    EXPECT_EQ(dal.ObVO().Nm_IdDocumento(), QStringLiteral("77"));
}

// A stored CPF the record refuses is left empty; the columns after it are read.
TEST_F(DALConsultaChequeTest, DocumentoRecusadoFicaVazioEORestoELido)
{
    cheque(linhaB);
    const VOConsultaCheque& vo = dal.Consultar();
    EXPECT_EQ(vo.Cd_CgcCpf0(), QString());
    EXPECT_EQ(vo.Nm_ResConsulta0(), QStringLiteral("APROVADO"));
    EXPECT_TRUE(vo.Fl_ReceberCheque);
    EXPECT_EQ(vo.Cd_Conta, contaB);

    // The same column with a valid document is read back, so the empty value above is due to the
    // document and not to a column that is skipped.
    cheque(linhaA);
    EXPECT_EQ(dal.Consultar().Cd_CgcCpf0(), QStringLiteral("11144477735"));
}

// Without bank data or a line every member refuses; Excluir always resets
// the record, Consultar and Existe with their flag, Alterar unless saving.
TEST_F(DALConsultaChequeTest, SemIdentificacaoRecusaEmCadaMembro)
{
    struct Caso {
        const char* membro;
        std::function<void(DALConsultaCheque&)> chamar;
        // The expected outcome, not the argument passed. For Alterar the two are opposite: true
        // keeps the record and false resets it.
        bool restaura;
    };
    const Caso casos[] = {
        {"Excluir", [](DALConsultaCheque& d) { d.Excluir(); }, true},
        {"Consultar", [](DALConsultaCheque& d) { d.Consultar(false); }, false},
        {"Consultar", [](DALConsultaCheque& d) { d.Consultar(true); }, true},
        {"Existe", [](DALConsultaCheque& d) { d.Existe(false); }, false},
        {"Existe", [](DALConsultaCheque& d) { d.Existe(true); }, true},
        {"Alterar", [](DALConsultaCheque& d) { d.Alterar(false); }, true},
        {"Alterar", [](DALConsultaCheque& d) { d.Alterar(true); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.membro) + (c.restaura ? " resets" : " keeps"));
        // Neither way of identifying a row is complete: the line is empty and the branch is 0. The
        // amount of 12 is a marker that turns to 0 if the record is reset.
        cheque({}, 1, 0, QStringLiteral("conta"), QStringLiteral("9")).Vl_Cheque = Currency::deDouble(12);
        const Erro e = erroDe([&] { c.chamar(dal); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        const QString membro = QStringLiteral("DALConsultaCheque.") + QLatin1String(c.membro);
        // Both places of %1 take the same name, so Excluir gives " -> DALConsultaCheque.Excluir,
        // -> DALConsultaCheque.Excluir".
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> %1,  -> %1").arg(membro));
        EXPECT_EQ(dal.ObVO().Vl_Cheque, c.restaura ? Currency::deDouble(0) : Currency::deDouble(12));
        EXPECT_TRUE(aberta()) << "the caller's bracket stays open";
    }
    EXPECT_EQ(linhas(), 2);
}

// A complete key without a row is an answer, not an error. The flag that resets the record on a
// missing key has no effect here: amount and line stay in both passes.
TEST_F(DALConsultaChequeTest, ExisteSemLinhaRespondeFalsoSemTocarORegistro)
{
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        cheque(QStringLiteral("outra linha")).Vl_Cheque = Currency::deDouble(7);
        EXPECT_FALSE(dal.Existe(restaurar));
        EXPECT_EQ(dal.ObVO().Vl_Cheque, Currency::deDouble(7));
        EXPECT_EQ(dal.ObVO().Cd_Cmc7(), QStringLiteral("outra linha"));
    }
}

TEST_F(DALConsultaChequeTest, SemLinhaConsultarEAlterarRecusamComATabela)
{
    cheque(QStringLiteral("outra linha"));
    const Erro consulta = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(consulta.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(consulta.descricao(), QStringLiteral("Registro nao encontrado(ConsultaCheque)"));

    // The marker of 7 shows that Alterar without an argument resets the record when it finds no
    // row.
    cheque(QStringLiteral("outra linha")).Vl_Cheque = Currency::deDouble(7);
    const Erro alteracao = erroDe([&] { dal.Alterar(); });
    EXPECT_EQ(alteracao.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(alteracao.descricao(), QStringLiteral("Registro nao encontrado(ConsultaCheque)"));
    EXPECT_EQ(alteracao.fonte(), QStringLiteral(" -> DALConsultaCheque.Alterar,  -> DALConsultaCheque.Alterar"));
    EXPECT_EQ(dal.ObVO().Vl_Cheque, Currency::deDouble(0));
}

// Quotes and backslashes in the key reach the row as they are, through
// insert, update and delete.
TEST_F(DALConsultaChequeTest, IncluiAlteraEExcluiPelaChaveComAspas)
{
    // A wrong escape would break the statement or change the key, for instance by turning the two
    // closing apostrophes into one.
    const QString conta = QStringLiteral("a'b\\c''");
    cheque({}, 237, 1, conta, QStringLiteral("5'5")).Vl_Cheque = Currency::deDouble(33.25);
    dal.ObVO().Fl_Consultado = true;
    dal.Incluir();
    EXPECT_EQ(linhas(), 3);

    // Filling the record again sets the amount back to its default, so the 33.25 must be read from
    // the table.
    cheque({}, 237, 1, conta, QStringLiteral("5'5"));
    EXPECT_EQ(dal.Consultar().Vl_Cheque, Currency::deDouble(33.25));
    EXPECT_TRUE(dal.ObVO().Fl_Consultado);
    dal.ObVO().Vl_Cheque = Currency::deDouble(40);
    dal.Alterar();
    cheque({}, 237, 1, conta, QStringLiteral("5'5"));
    EXPECT_EQ(dal.Consultar().Vl_Cheque, Currency::deDouble(40));

    dal.Excluir();
    // Existe would refuse a record without a key, so this also relies on a successful Excluir
    // leaving the key in place.
    EXPECT_FALSE(dal.Existe());
    EXPECT_EQ(linhas(), 2);
}

// Consultar and Existe bracket the connection themselves and leave it as
// they found it, after a refusal too; the others need the caller's.
TEST_F(DALConsultaChequeTest, ConsultarEExisteAbremEFechamAConexao)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    ASSERT_FALSE(aberta());
    cheque(linhaA);
    EXPECT_TRUE(dal.Existe());
    EXPECT_EQ(dal.Consultar().Cd_Banco, 1);
    EXPECT_FALSE(aberta());
    // A key that matches no row: Existe answers false and Consultar fails, and in both cases the
    // connection must end up closed again.
    cheque(QStringLiteral("outra linha"));
    EXPECT_FALSE(dal.Existe(true));
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_FALSE(aberta());
    // The line is valid and its row exists, so the refusal that follows can only come from the
    // closed connection.
    cheque(linhaA);
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ObjetoFechado);
    // Opened again before counting; the row that Excluir could not reach must still be there.
    sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(linhas(), 2);
}

}  // namespace
