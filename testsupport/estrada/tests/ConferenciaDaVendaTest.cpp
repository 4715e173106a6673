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

// Coupon 100 of the road's printer on that day, and its item 1 of that
// quantity, as the database holds them.
void cupom100(teste::EstacaoDaEstrada& estacao, const QDateTime& dia, int concluido)
{
    estacao.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, Vl_Total, Ic_CupomConcluido, Ic_Excluido) VALUES (%1, %2, 100, %3, "
                                    "10, %4, 0)")
                         .arg(EstacaoDemo::Empresa)
                         .arg(EstacaoDemo::Impressora)
                         .arg(DialetoSql::date(dia))
                         .arg(concluido));
}

void itemDoCupom100(teste::EstacaoDaEstrada& estacao, const QDateTime& dia, const QString& quantidade)
{
    estacao.executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Ic_Excluido) VALUES "
                                    "(%1, %2, 100, %3, 1, %4, %5, 10, 0)")
                         .arg(EstacaoDemo::Empresa)
                         .arg(EstacaoDemo::Impressora)
                         .arg(DialetoSql::date(dia))
                         .arg(EstacaoDemo::Lubrificante)
                         .arg(quantidade));
}

// The printer with coupon 100 open on one item of that many thousandths.
EstadoECF impressoraComOCupom100(qint64 milesimos)
{
    EstadoECF impressora;
    impressora.coo = 100;
    impressora.documento = static_cast<int>(DocumentoECF::Cupom);
    impressora.haCupom = true;
    impressora.cupom.coo = 100;
    impressora.cupom.itens.push_back(ItemCupomECF{1, QString::number(EstacaoDemo::Lubrificante), QStringLiteral("OLEO"),
                                                  QStringLiteral("F"), milesimos, 10000, 1000, QStringLiteral("UN")});
    return impressora;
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
    cupom100(estacao, Data::semHora(Relogio::atual().agora()).addDays(GetParam().dias), 0);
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

// The road's printer with coupon 100 open on one item, as the database
// holds it today; an older station's coupon 100 of a month before, with
// an item of its own, is another printer's and counts on neither side.
TEST(ConferenciaDaVendaComCupomAntigo, OMesmoNumeroDeOutraImpressoraNaoConta)
{
    teste::EstacaoDaEstrada estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    for (const auto& [dia, concluido] : {std::pair{hoje.addDays(-30), 1}, std::pair{hoje, 0}}) {
        cupom100(estacao, dia, concluido);
        itemDoCupom100(estacao, dia, QStringLiteral("1"));
    }
    EXPECT_EQ(teste::divergenciasDaVenda(impressoraComOCupom100(1000), estacao).join(u'\n').toStdString(), "");
}

// The open coupon's item as the printer sold it, and the database's row of
// it: the quantity agrees to the thousandth or the check names both.
TEST(ConferenciaDaVendaDasQuantidades, ItemComOutraQuantidadeNoBancoDiverge)
{
    teste::EstacaoDaEstrada estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    cupom100(estacao, hoje, 0);
    const struct {
        const char* nome;
        const char* noBanco;  // Qt_Unidade as the row stores it
        qint64 naImpressora;
        const char* divergencias;
    } casos[] = {
        {"igual", "9999.999", 9'999'999, ""},
        {"fracaoIgual", "4.167", 4'167, ""},
        {"arredondadaNoBanco", "123456792", 123'456'789'000,
         "item 1 do cupom 100 com 123456789000 milésimos na impressora e 123456792000 no banco"},
        {"outra", "2", 1'000, "item 1 do cupom 100 com 1000 milésimos na impressora e 2000 no banco"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        estacao.executar(QStringLiteral("DELETE FROM ItemCupomFiscal"));
        itemDoCupom100(estacao, hoje, QLatin1String(c.noBanco));
        EXPECT_EQ(teste::divergenciasDaVenda(impressoraComOCupom100(c.naImpressora), estacao).join(u'\n').toStdString(),
                  c.divergencias);
    }
}

}  // namespace

namespace {

// The open coupon 100 with a second item the printer cancelled: the
// database's live items are the printer's not cancelled, so the item row
// still live beside it is the one the check names.
TEST(ConferenciaDaVendaDosItens, ItemCanceladoNaImpressoraNaoConta)
{
    teste::EstacaoDaEstrada estacao;
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    estacao.preparar();
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    cupom100(estacao, hoje, 0);
    itemDoCupom100(estacao, hoje, QStringLiteral("1"));
    EstadoECF impressora = impressoraComOCupom100(1000);
    ItemCupomECF cancelado = impressora.cupom.itens.front();
    cancelado.numero = 2;
    cancelado.cancelado = true;
    impressora.cupom.itens.push_back(cancelado);
    EXPECT_EQ(teste::divergenciasDaVenda(impressora, estacao).join(u'\n').toStdString(), "");
    impressora.cupom.itens.back().cancelado = false;
    EXPECT_EQ(teste::divergenciasDaVenda(impressora, estacao).join(u'\n').toStdString(),
              "cupom 100 com 2 itens na impressora e 1 no banco");
}

}  // namespace
