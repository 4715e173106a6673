#include "BOCliente.h"
#include "BOCondEspecialPreco.h"
#include "BOSistema.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;

Currency dinheiro(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

// Each price worked out by hand; the halves go to the even neighbour.
TEST(PrecoDeVenda, CadaTipoDeCondicao)
{
    const struct {
        const char* caso;
        int32_t tipo;
        const char* alteracao;
        const char* tabela;
        const char* preco;
    } casos[] = {
        {"desconto 10%", 11, "10", "5", "4.5"},
        {"desconto em valor", 12, "0.3", "5", "4.7"},
        {"acrescimo 10%", 21, "10", "5", "5.5"},
        {"acrescimo em valor", 22, "0.25", "5", "5.25"},
        {"preco fixo", 30, "4.899", "5", "4.899"},
        {"sem condicao", 0, "10", "5", "0"},
        {"tipo desconhecido", 13, "10", "5", "0"},
        // 3.3333 x 1.03 = 3.433299
        {"acrescimo arredondado", 21, "3", "3.3333", "3.4333"},
        // 4.899 x 87.5 = 428.6625; / 100 = 4.286625
        {"desconto arredondado", 11, "12.5", "4.899", "4.2866"},
        // 0.0101 x 0.5 / 100 = 0.0000505, rounded once: above the half
        {"desconto, meio no produto", 11, "99.5", "0.0101", "0.0001"},
        // 0.0001 x 50 = 0.005; / 100 = 0.00005 goes to 0.0000
        {"desconto, meio na divisao", 11, "50", "0.0001", "0"},
        // 1 x 1.00025 = 1.00025 goes to 1.0002; 2 x 1.000025 = 2.00005 to 2.0000
        {"acrescimo, meio par abaixo", 21, "0.025", "1", "1.0002"},
        {"acrescimo, meio par abaixo 2", 21, "0.0025", "2", "2"},
        {"desconto de 100%", 11, "100", "5", "0"},
        {"desconto acima de 100%", 11, "150", "5", "-2.5"},
        {"desconto maior que o preco", 12, "6", "5", "-1"},
    };
    BOCondEspecialPreco condicao;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        condicao.ObVO().Tp_Condicao = static_cast<Tp_CondicaoEnum>(c.tipo);
        condicao.ObVO().Vl_Alteracao = dinheiro(c.alteracao);
        EXPECT_EQ(condicao.PrecoDeVenda(dinheiro(c.tabela)).paraTextoSql(), dinheiro(c.preco).paraTextoSql());
    }
}

TEST(PrecoDeVenda, EstouroFalhaComORotuloDoMembro)
{
    BOCondEspecialPreco condicao;
    condicao.ObVO().Tp_Condicao = Tp_CondicaoAcrescimoPercentual;
    condicao.ObVO().Vl_Alteracao = Currency::deInteiro(900'000'000'000'000);
    // A system object lets the handler close its bracket on the way out.
    BOSistema sistema;
    condicao.setObBOSistema(&sistema);
    const Erro e = erroDe([&] { condicao.PrecoDeVenda(Currency::deInteiro(900'000'000'000'000)); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCondEspecialPreco.PrecoDeVenda"))) << e.fonte().toStdString();
}

// The customer's release works on the record alone: every reason in the
// order of the tests, joined by ", ", ended by ".".
TEST(VendaACreditoLiberada, MotivosNaOrdem)
{
    const struct {
        const char* caso;
        uint8_t cupomAssinado;
        int16_t conPag;
        Cd_SituacaoCreditoEnum situacao;
        const char* motivos;
    } casos[] = {
        {"liberado", 1, 3, SituacaoCreditoLiberado, nullptr},
        {"situacao fora da lista", 1, 3, static_cast<Cd_SituacaoCreditoEnum>(9), nullptr},
        {"a definir", 1, 3, SituacaoCreditoADefinir,
         "situacão do crédito nao foi definida para liberado ou cancelado."},
        {"tres motivos", 0, 0, SituacaoCreditoInsolvente,
         "não autorizado comprar com cupom fiscal assinado, não definido a forma de pagamento, situacão do crédito "
         "encontra-se insolvente."},
        {"sem prazo e bloqueado", 1, 0, SituacaoCreditoBloqueado,
         "não definido a forma de pagamento, Credito do cliente encontra-se bloqueado."},
        {"cancelado", 1, 3, SituacaoCreditoCancelado, "situação do crédito encontra-se cancelado."},
    };
    BOSistema sistema;
    BOCliente cliente;
    cliente.setObBOSistema(&sistema);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        VOCliente& vo = cliente.ObVO();
        vo.Fl_CupomAssinado = c.cupomAssinado;
        vo.setCd_Pag(c.conPag);
        vo.No_SituacaoCredito = c.situacao;
        if (!c.motivos) {
            EXPECT_TRUE(cliente.VendaACreditoLiberada());
            continue;
        }
        const Erro e = erroDe([&] { cliente.VendaACreditoLiberada(); });
        EXPECT_EQ(e.numero(), ErroNumero::VendaNaoLiberadaAoCliente);
        EXPECT_EQ(e.descricao(), QStringLiteral("Venda nao liberado ao cliente, ") + QString::fromUtf8(c.motivos));
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> BOCliente.VendaACreditoLiberada,  -> BOCliente.VendaACreditoLiberada"));
    }
}

}  // namespace
