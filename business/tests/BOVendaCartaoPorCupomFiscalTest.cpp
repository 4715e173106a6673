#include "BOSistema.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "Data.h"
#include "ValidacaoEsperada.h"

#include <gtest/gtest.h>

namespace {

using namespace teste;

const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
const QString impressora = QStringLiteral(") É obrigatório informar o número da impressora");
const QString cupom = QStringLiteral(") É obrigatório informar o Número do cupom fiscal");
const QString emissao = QStringLiteral(") É obrigatório informar a data de emissão");
const QString tipo = QStringLiteral(") É obrigatório informar o tipo de cartão");
const QString cartao = QStringLiteral(") É obrigatório informar o código do cartão");

void chaveDoCupom(VOVendaCartaoPorCupomFiscal& v)
{
    v.No_Impressora = 1;
    v.No_CupomFiscal = 10;
    v.setDt_Emissao(Data::civil(QDate(2024, 3, 5), QTime(0, 0)));
}

class VendaCartaoValidar : public ::testing::Test {
protected:
    void SetUp() override { venda.setObBOSistema(&sistema); }

    BOSistema sistema;
    BOVendaCartaoPorCupomFiscal venda;
};

}  // namespace

TEST_F(VendaCartaoValidar, RegistroVazioListaTudoDuasVezes)
{
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Inclusao,
                     {empresa, impressora, cupom, emissao, tipo, cartao, impressora, cupom, emissao, tipo, cartao});
}

// A query or a delete reaches the row by either key; writing needs both.
TEST_F(VendaCartaoValidar, ConsultaEExclusaoAceitamQualquerChave)
{
    venda.ObVO().Cd_PessoaUsuaria = 1;
    chaveDoCupom(venda.ObVO());
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Consulta, {});
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Exclusao, {});
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Inclusao, {tipo, cartao});

    venda.ObVO().Default();
    venda.ObVO().Cd_PessoaUsuaria = 1;
    venda.ObVO().Cd_TipoCartao = 2;
    venda.ObVO().Cd_Cartao = 3;
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Consulta, {});
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Alteracao, {impressora, cupom, emissao});

    venda.ObVO().Cd_Cartao = 0;
    esperarValidacao(venda, "BOVendaCartaoPorCupomFiscal", Consulta, {cartao});
}

TEST_F(VendaCartaoValidar, EValidoNuncaLanca)
{
    EXPECT_FALSE(venda.eValido(Alteracao));
    venda.ObVO().Cd_PessoaUsuaria = 1;
    chaveDoCupom(venda.ObVO());
    venda.ObVO().Cd_TipoCartao = 2;
    venda.ObVO().Cd_Cartao = 3;
    EXPECT_TRUE(venda.eValido(Alteracao));
}
