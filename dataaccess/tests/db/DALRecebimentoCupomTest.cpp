/*
 * Drives the coupon link's insert through a table of keys, reading accepted rows back and making
 * sure that refused ones left nothing behind. The cases share the one record inside dal, so each
 * case sets again the fields it writes.
 */
#include "BancoComCatalogo.h"

#include "DALRecebimentoCupom.h"
#include "Data.h"

namespace {

using teste::erroDe;

class DALRecebimentoCupomTest : public BancoComDAL<DALRecebimentoCupom> {
protected:
    // Counts by receipt number alone, whatever the company, so a row written under a wrong company
    // would be counted too.
    int64_t linhasDoRecebimento(int32_t numero)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM RecebimentoCupom WHERE No_Recebimento = %1").arg(numero),
                   QStringLiteral("n"))
            .paraLong();
    }
};

// The link's insert writes the record as it stands: a 0 code is Null, which
// the link's key refuses, the company's included (no user company stands in
// for it), while the empty date is a date like any other.
TEST_F(DALRecebimentoCupomTest, IncluirEscreveZerosComoNuloEADataVaziaComoData)
{
    struct Caso {
        const char* nome;
        int32_t empresa;
        uint8_t impressora;
        QDateTime emissao;
        bool gravado;
    };
    const QDateTime dia = Data::civil(QDate(2026, 12, 17));
    const std::vector<Caso> casos{
        {"every field given", 1, 2, dia, true},
        {"the empty date", 1, 2, Data::zero(), true},
        {"company 0", 0, 2, dia, false},
        {"printer 0", 1, 0, dia, false},
        {"company 0, printer 0 and the empty date", 0, 0, Data::zero(), false},
    };
    // Each case takes the next receipt number, so the zero count after a refusal can't be upset by
    // a row of an earlier case.
    int32_t numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VORecebimentoCupom& v = dal.ObVO();
        v.Cd_PessoaUsuaria = c.empresa;
        v.No_Impressora = c.impressora;
        v.No_CupomFiscal = 55;
        v.Dt_Emissao = c.emissao;
        v.No_Recebimento = ++numero;
        if (c.gravado) {
            dal.Incluir();
            // Clearing the record first means the values checked can only come from the row. Only
            // company and receipt number are given back, so the read has to find the coupon by
            // those two.
            v.Default();
            v.Cd_PessoaUsuaria = 1;
            v.No_Recebimento = numero;
            dal.Consultar();
            EXPECT_EQ(v.No_Impressora, c.impressora);
            EXPECT_EQ(v.No_CupomFiscal, 55);
            EXPECT_EQ(v.Dt_Emissao, c.emissao);
        } else {
            const Erro e = erroDe([&] { dal.Incluir(); });
            EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
            EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALRecebimentoCupom.Incluir"))) << e.fonte().toStdString();
            EXPECT_EQ(linhasDoRecebimento(numero), 0);
        }
    }
}

}  // namespace
