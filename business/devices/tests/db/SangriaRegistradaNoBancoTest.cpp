#include "DiaDaImpressoraNoBanco.h"

namespace {

using SangriaRegistradaNoBanco = DiaDaImpressoraNoBanco;

// The driver holds the printer record it made itself; a withdrawal it
// prints leaves exactly one row in the printer's document log.
TEST_F(SangriaRegistradaNoBanco, UmaLinhaNoLogDaImpressora)
{
    driver->SangrarCaixa(Currency::deInteiro(35));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT No_Impressora, No_COO, Ds_TipoDocumento, Ic_Sangria, Ic_Suprimento, Vl_Documento "
                           "FROM LogDocumentoEmitidoECF"),
            &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.valor("No_Impressora").paraLong(), 1);
    EXPECT_EQ(rs.valor("No_COO").paraLong(), ecf.estado().coo);
    EXPECT_EQ(rs.valor("Ds_TipoDocumento").paraString(), QStringLiteral("CN"));
    EXPECT_TRUE(rs.valor("Ic_Sangria").paraBoolean());
    EXPECT_FALSE(rs.valor("Ic_Suprimento").paraBoolean());
    EXPECT_EQ(rs.valor("Vl_Documento").paraCurrency(), Currency::deInteiro(35));
}

}  // namespace
