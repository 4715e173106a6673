/*
 * Covers closing and deleting a shift's responsibility for a nozzle, starting from three
 * take-overs written through the access itself. The helpers abrir and fechar each reset and refill
 * the one record inside dal before their call, so nothing carries over between them. Results are
 * read by SQL, because closing doesn't bring them back into the record.
 */
#include "BancoComCatalogo.h"

#include "DALRespBomba.h"
#include "DialetoSql.h"

namespace {

using teste::erroDe;

// A fixed day, so the hour alone is enough to name a take-over in fechamento().
QDateTime as(int hora)
{
    return Data::civil(QDate(2024, 3, 5), QTime(hora, 0));
}

// Shift 5 took nozzle 1 over at 08:00 and again at 14:00; shift 6 holds it
// from 11:00.
class DALRespBombaTest : public BancoComDAL<DALRespBomba> {
protected:
    void dados() override
    {
        abrir(5, 1, as(8), 900);
        abrir(6, 1, as(11), 950);
        abrir(5, 1, as(14), 1000.5);
    }

    void abrir(int32_t caixa, int32_t bomba, const QDateTime& quando, double eletronico)
    {
        VORespBomba& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Caixa = caixa;
        vo.Cd_Bomba = bomba;
        vo.Dt_RespBomba = quando;
        vo.No_EncerranteEletronicoAbertura = eletronico;
        // The mechanical reading opens 3 above the electronic one, so a sale worked out from the
        // wrong opening would be off by 3.
        vo.No_EncerranteMecanicoAbertura = eletronico + 3;
        dal.Incluir();
    }

    // No moment is given: FecharResponsabilidade has to find the take-over to close from the shift
    // and the nozzle.
    void fechar(int32_t caixa, int32_t bomba, double eletronico, double mecanico)
    {
        VORespBomba& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Caixa = caixa;
        vo.Cd_Bomba = bomba;
        vo.No_EncerranteEletronicoFechamento = eletronico;
        vo.No_EncerranteMecanicoFechamento = mecanico;
        dal.FecharResponsabilidade();
    }

    // "electronic closing/mechanical closing/sold" of a responsibility.
    QString fechamento(int32_t caixa, int hora)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM RespBomba WHERE Cd_Caixa = %1 AND Dt_RespBomba = %2")
                    .arg(caixa)
                    .arg(DialetoSql::dateTime(as(hora))),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        // Joining the three figures lets one comparison check them together; a take-over not yet
        // closed reads 0/0/0.
        return QStringLiteral("%1/%2/%3")
            .arg(rs.valor(QStringLiteral("No_EncerranteEletronicoFechamento")).paraDouble())
            .arg(rs.valor(QStringLiteral("No_EncerranteMecanicoFechamento")).paraDouble())
            .arg(rs.valor(QStringLiteral("Qt_Venda")).paraDouble());
    }
};

// Only the shift's latest take-over of the nozzle is closed, and it sells
// the electronic difference whatever the mechanical readings say.
TEST_F(DALRespBombaTest, FecharAUltimaResponsabilidadeDoCaixaNoBico)
{
    // 1250.75 - 1000.5 = 250.25, from the opening at 14:00. The mechanical 7 lies far below its
    // opening of 1003.5, so a sale drawn from it would be negative.
    fechar(5, 1, 1250.75, 7);
    EXPECT_EQ(fechamento(5, 14), QStringLiteral("1250.75/7/250.25"));
    EXPECT_EQ(fechamento(5, 8), QStringLiteral("0/0/0"));
    EXPECT_EQ(fechamento(6, 11), QStringLiteral("0/0/0"));
    EXPECT_DOUBLE_EQ(dal.ObVO().Qt_Venda, 0) << "the record is left as it was";

    // Closed again, it takes the new readings.
    fechar(5, 1, 1300, 1301);
    // 1300 - 1000.5 = 299.5: the sale is counted again from the opening. Counted from the earlier
    // closing it would be 49.25.
    EXPECT_EQ(fechamento(5, 14), QStringLiteral("1300/1301/299.5"));
}

TEST_F(DALRespBombaTest, FecharSemCaixaOuSemResponsabilidadeNaoFazNada)
{
    // Shift 0 ends the call before the nozzle is looked at, so nozzle 0 passes here, while shift 5
    // with nozzle 0 at the end is an error. The next two calls have a full key but no take-over to
    // close, and do nothing.
    fechar(0, 0, 1, 1);
    fechar(7, 1, 1, 1);
    fechar(5, 2, 1, 1);
    EXPECT_EQ(fechamento(5, 14), QStringLiteral("0/0/0"));
    EXPECT_EQ(erroDe([&] { fechar(5, 0, 1, 1); }).numero(), ErroNumero::ChaveNaoInformada);
}

// The key builder writes a moment as its day, so these take-overs are at
// midnight.
TEST_F(DALRespBombaTest, ExcluirSoAChaveInteira)
{
    // The three rows differ by day or by nozzle, so a delete that ignored either part of the key
    // would take two of them, and the count below would be 1 instead of 2.
    abrir(7, 1, as(0), 1);
    abrir(7, 1, as(0).addDays(1), 2);
    abrir(7, 2, as(0), 3);
    VORespBomba& vo = dal.ObVO();
    vo.Cd_Caixa = 7;
    vo.Cd_Bomba = 1;
    vo.Dt_RespBomba = as(0);
    dal.Excluir();
    const auto contar = [&](const char* onde) {
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM RespBomba WHERE ") + QLatin1String(onde),
                   QStringLiteral("n"))
            .paraLong();
    };
    EXPECT_EQ(contar("Cd_Caixa = 7"), 2);
    EXPECT_EQ(contar("Cd_Caixa <> 7"), 3);
    vo.Cd_Caixa = 5;
    // The empty date counts as a missing part of the key, so the delete is refused and doesn't
    // fall back on shift and nozzle alone.
    vo.Dt_RespBomba = Data::zero();
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
}

}  // namespace
