#include "BOAutorizarCartaoConvenioP01.h"
#include "BOSistema.h"
#include "BOTipoCartao.h"
#include "BOTipoCartaoCliente.h"
#include "Currency.h"
#include "Data.h"
#include "PastaDeProgramaTemporaria.h"
#include "ValidacaoEsperada.h"

#include <gtest/gtest.h>

namespace {

using namespace teste;

QString pedido(int32_t estabelecimento, int32_t tipo, int32_t cartao, const char* total, int32_t cupom)
{
    return BOAutorizarCartaoConvenioP01::montarSolicitacao(estabelecimento, Data::civil(QDate(2009, 3, 15), QTime(0, 0)),
                                                           tipo, cartao, Currency::deTextoSql(QLatin1String(total)),
                                                           cupom);
}

TEST(SolicitacaoCartaoConvenio, DigitosEPosicoes)
{
    struct Caso {
        int32_t estabelecimento, tipo, cartao;
        const char* total;
        int32_t cupom;
        const char* esperado;
    } casos[] = {
        {12, 3, 4521, "87.60", 5678, "1215032020930452177000008716000567872"},
        // Cents alone and a short coupon number keep their zeros.
        {12, 3, 4521, "0.05", 7, "1215032020930452177000000050500000784"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        const QString s = pedido(c.estabelecimento, c.tipo, c.cartao, c.total, c.cupom);
        EXPECT_EQ(s, QLatin1String(c.esperado));
        EXPECT_EQ(s.size(), 37);
    }
}

// A wider value moves what follows it; the check digits keep their windows.
TEST(SolicitacaoCartaoConvenio, ValorLargoAlongaOPedido)
{
    const QString s = pedido(123, 3, 4521, "87.60", 5678);
    EXPECT_EQ(s.size(), 38);
    EXPECT_TRUE(s.startsWith(QStringLiteral("1231503208"))) << s.toStdString();
    EXPECT_EQ(s.mid(10, 2), QStringLiteral("09"));
}

// The validations of the two card-type records.
class TiposDeCartaoValidarTest : public ::testing::Test {
protected:
    template <class B> void ligar(B& bo) { bo.setObBOSistema(&sistema); }

    PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
};

TEST_F(TiposDeCartaoValidarTest, TipoCartao)
{
    BOTipoCartao tipo;
    ligar(tipo);
    const QString tipoFalta = QStringLiteral(") É obrigatório informar o tipo do cartão");
    const QString codigoFalta = QStringLiteral(") É obrigatório informar o código do cartão");
    const QString nomeFalta = QStringLiteral(") É obrigatório informar o nome do tipo de cartão");
    esperarValidacao(tipo, "BOTipoCartao", Consulta, {tipoFalta, codigoFalta});
    esperarValidacao(tipo, "BOTipoCartao", Inclusao, {tipoFalta, codigoFalta, nomeFalta});
    tipo.ObVO().Cd_TipoCartao = 7;
    esperarValidacao(tipo, "BOTipoCartao", Inclusao, {nomeFalta});
    esperarValidacao(tipo, "BOTipoCartao", Consulta, {});
}

TEST_F(TiposDeCartaoValidarTest, TipoCartaoCliente)
{
    BOTipoCartaoCliente tipo;
    ligar(tipo);
    tipo.ObVO().Cd_TipoCartao = 7;
    esperarValidacao(tipo, "BOTipoCartaoCliente", Alteracao,
                     {QStringLiteral(") É obrigatório informar o número do estabelecimento"),
                      QStringLiteral(") É obrigatório informar o código do procedimento da autorização")});
    esperarValidacao(tipo, "BOTipoCartaoCliente", Consulta, {});
    esperarValidacao(tipo, "BOTipoCartaoCliente", Exclusao, {});
}

}  // namespace
