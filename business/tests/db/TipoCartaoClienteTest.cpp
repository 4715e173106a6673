#include "ClientesEVeiculos.h"

#include "BOCliente.h"
#include "BOTipoCartao.h"
#include "BOTipoCartaoCliente.h"
#include "VOCliente.h"
#include "VOTipoCartao.h"
#include "VOTipoCartaoCliente.h"

namespace {

// Card type 3 configured for customer 40, a customer of both companies
// with a different limit in each; the customer card type row names company
// 2, which the customer lookup does not use.
class TipoCartaoClienteTest : public ClientesEVeiculos {
protected:
    void preparar() override
    {
        ClientesEVeiculos::preparar();
        cliente(40, "TRANSPORTES ALFA", "11111111111180", 3, "500");
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_Pag, No_SituacaoCredito, "
                                "Vl_Limite) VALUES (2, 40, 3, 2, 900)"));
        executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas) "
                                "VALUES (3, 'FROTA', 2)"));
        executar(QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria, "
                                "No_Estabelecimento, No_ProcedimentoAutorizacao) VALUES (3, 40, 2, 12, 1)"));
        tipo.setObBOSistema(&sistema);
    }

    void empresa(int32_t codigo) { sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(codigo); }

    BOTipoCartao tipo;
};

TEST_F(TipoCartaoClienteTest, SistemaChegaAoClienteDoTipo)
{
    EXPECT_EQ(tipo.ObBOTipoCartaoCliente().ObBOSistema(), &sistema);
    BOTipoCartaoCliente solto;
    tipo.setObBOTipoCartaoCliente(std::shared_ptr<BOTipoCartaoCliente>(&solto, [](BOTipoCartaoCliente*) {}));
    tipo.setObBOSistema(&sistema);
    EXPECT_EQ(solto.ObBOSistema(), &sistema);
    EXPECT_EQ(solto.ObBOCliente().ObBOSistema(), &sistema);
}

// The customer follows the process's user company, not the record's own.
TEST_F(TipoCartaoClienteTest, ClienteLidoNaEmpresaDoProcesso)
{
    tipo.ObVO().Cd_TipoCartao = 3;
    BOTipoCartaoCliente& doTipo = tipo.ObBOTipoCartaoCliente();
    EXPECT_EQ(doTipo.ObVO().No_Estabelecimento, 12);

    const struct {
        int32_t empresa;
        int32_t cliente;  // the customer card type's Cd_Cliente
        int32_t lidoNaEmpresa;
        int32_t clienteLido;
        const char* limite;
    } casos[] = {
        {1, 40, 1, 40, "500"},
        {2, 40, 2, 40, "900"},
        {1, 40, 1, 40, "500"},
        {1, 41, 0, 0, "0"},  // no such customer: reset, no error
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "empresa " << caso.empresa << " cliente " << caso.cliente);
        empresa(caso.empresa);
        doTipo.ObVO().Cd_Cliente = caso.cliente;
        const VOCliente& c = doTipo.ObBOCliente().ObVO();
        EXPECT_EQ(c.Cd_PessoaUsuaria, caso.lidoNaEmpresa);
        EXPECT_EQ(c.Cd_Cliente(), caso.clienteLido);
        EXPECT_EQ(c.Vl_Limite, dinheiro(caso.limite));
    }
}

}  // namespace
