#include "ConferenciaDaVenda.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "EstadoECF.h"
#include "Relogio.h"

#include <gtest/gtest.h>

namespace {

// A coupon left open on the road's printer, issued that many days from
// today, numbered past the printer's counter (which has printed nothing).
struct CupomAntigo {
    const char* nome;
    int dias;
    const char* divergencias;
};

void PrintTo(const CupomAntigo& cupom, std::ostream* os)
{
    *os << cupom.nome;
}

class ConferenciaDaVenda : public ::testing::TestWithParam<CupomAntigo> {
protected:
    teste::EstacaoDaEstrada estacao;
};

// The sale check reads the road's own coupons: those from the day before
// the station was made on; an older station's earlier coupon on the same
// printer number is another printer's.
TEST_P(ConferenciaDaVenda, SoOsCuponsDaEstradaContamContraAImpressora)
{
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    const QDateTime dia = Data::semHora(Relogio::atual().agora()).addDays(GetParam().dias);
    estacao.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, Vl_Total, Ic_CupomConcluido, Ic_Excluido) VALUES (%1, %2, 100, %3, "
                                    "10, 0, 0)")
                         .arg(EstacaoDemo::Empresa)
                         .arg(EstacaoDemo::Impressora)
                         .arg(DialetoSql::date(dia)));
    EXPECT_EQ(teste::divergenciasDaVenda(EstadoECF(), estacao).join(u'\n').toStdString(), GetParam().divergencias);
}

INSTANTIATE_TEST_SUITE_P(
    Cupons, ConferenciaDaVenda,
    ::testing::Values(CupomAntigo{"deUmMesAntes", -30, ""}, CupomAntigo{"deDoisDiasAntes", -2, ""},
                      CupomAntigo{"deOntem", -1,
                                  "nenhum cupom aberto na impressora; 1 abertos no banco\n"
                                  "cupom 100 no banco além do COO 0 da impressora"},
                      CupomAntigo{"deHoje", 0,
                                  "nenhum cupom aberto na impressora; 1 abertos no banco\n"
                                  "cupom 100 no banco além do COO 0 da impressora"}),
    [](const ::testing::TestParamInfo<CupomAntigo>& info) { return std::string(info.param.nome); });

}  // namespace
