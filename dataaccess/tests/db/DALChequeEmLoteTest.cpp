/*
 * Exercises reads, inserts, updates and deletes of batch cheques against a database that starts
 * with one stored cheque, batch 3 with receipt 7, and a second receipt, 8, still free. The tests
 * fill the record the access object owns through cheque(), call a member on it, then look at that
 * same record, at the error raised and at the row count. What a failure leaves in the record
 * matters as much as the error, since a save goes on to insert from it.
 */
#include "BancoComCatalogo.h"

#include "DALChequeEmLote.h"
#include "Data.h"
#include "DialetoSql.h"

namespace {

using teste::erroDe;

const QDateTime compensacao = Data::civil(QDate(2026, 12, 21));

class DALChequeEmLoteTest : public BancoComDAL<DALChequeEmLote> {
protected:
    void dados() override
    {
        for (const int numero : {7, 8})
            executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento) VALUES (1, %1)")
                         .arg(numero));
        // Comes after the receipts because the table refuses a cheque whose receipt is absent.
        executar(QStringLiteral("INSERT INTO ChequeEmLote (Cd_PessoaUsuaria, No_LoteSaidaCheque, No_Recebimento, "
                                "Dt_Compensacao) VALUES (1, 3, 7, %1)")
                     .arg(DialetoSql::date(compensacao)));
    }

    // Returns the access object's own record, emptied first: what is set through the reference is
    // what the next call uses, and nothing of the previous case remains.
    VOChequeEmLote& cheque(int32_t lote, int32_t recebimento)
    {
        VOChequeEmLote& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_LoteSaidaCheque = lote;
        vo.No_Recebimento = recebimento;
        return vo;
    }

    int64_t linhas() { return ler(QStringLiteral("SELECT COUNT(*) AS n FROM ChequeEmLote"), QStringLiteral("n")).paraLong(); }
};

TEST_F(DALChequeEmLoteTest, ChaveIncompletaRecusaEmCadaMembro)
{
    struct Caso {
        const char* membro;
        std::function<void(DALChequeEmLote&)> chamar;
        bool restaura;
    };
    // The same flag works in opposite ways: true makes Consultar reset the record, but makes
    // Alterar keep it for the insert that follows.
    const Caso casos[] = {
        {"Excluir", [](DALChequeEmLote& d) { d.Excluir(); }, true},
        {"Consultar", [](DALChequeEmLote& d) { d.Consultar(false); }, false},
        {"Consultar", [](DALChequeEmLote& d) { d.Consultar(true); }, true},
        {"Alterar", [](DALChequeEmLote& d) { d.Alterar(false); }, true},
        {"Alterar", [](DALChequeEmLote& d) { d.Alterar(true); }, false},
    };
    for (const Caso& c : casos) {
        for (const auto& [lote, recebimento] : {std::pair{0, 7}, std::pair{3, 0}}) {
            SCOPED_TRACE(std::string(c.membro) + (c.restaura ? " resets" : " keeps"));
            // The date is no part of the key, so finding it zero after the refusal shows that the
            // whole record was reset.
            cheque(lote, recebimento).Dt_Compensacao = compensacao;
            const Erro e = erroDe([&] { c.chamar(dal); });
            EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
            EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALChequeEmLote.%1,  -> DALChequeEmLote.%1").arg(QLatin1String(c.membro)));
            EXPECT_EQ(Data::ehZero(dal.ObVO().Dt_Compensacao), c.restaura);
        }
    }
    EXPECT_EQ(linhas(), 1);
}

// What the batch's save relies on: an absent cheque leaves the record for the
// insert; a Null clearing date read back leaves the record's date alone.
TEST_F(DALChequeEmLoteTest, SalvarAusenteIncluiEDataNulaNaoApaga)
{
    cheque(3, 8);
    const Erro e = erroDe([&] { dal.Alterar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(ChequeEmLote)"));
    EXPECT_EQ(dal.ObVO().No_Recebimento, 8);
    dal.Incluir();  // zero clearing date: stored as Null
    EXPECT_TRUE(ler(QStringLiteral("SELECT Dt_Compensacao FROM ChequeEmLote WHERE No_Recebimento = 8"),
                    QStringLiteral("Dt_Compensacao"))
                    .ehNull());
    cheque(3, 8).Dt_Compensacao = compensacao;
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Dt_Compensacao, compensacao);

    cheque(3, 7);
    EXPECT_EQ(dal.Consultar().Dt_Compensacao, compensacao);
    // The read left key 3/7 in the record, so this insert repeats a stored row. The refusal keeps
    // that key, which is the one Excluir then deletes by, leaving only the row of receipt 8.
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    dal.Excluir();
    dal.Excluir();  // no row left: no error
    EXPECT_EQ(linhas(), 1);
    cheque(3, 7);
    const Erro semLinha = erroDe([&] { dal.Consultar(true); });
    EXPECT_EQ(semLinha.descricao(), QStringLiteral("Registro nao encontrado(ChequeEmLote)"));
    EXPECT_EQ(dal.ObVO().No_Recebimento, 0);
}

// A cheque of a receipt that does not exist is refused by the table.
TEST_F(DALChequeEmLoteTest, RecebimentoInexistenteRecusado)
{
    cheque(3, 99);
    const Erro e = erroDe([&] { dal.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALChequeEmLote.Incluir"))) << e.fonte().toStdString();
    EXPECT_EQ(linhas(), 1);
}

}  // namespace
