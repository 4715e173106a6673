#include "ChequesDeClientes.h"

#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "ErroLancado.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"

#include <gtest/gtest.h>

namespace {

class ConsultaCheque : public ChequesDeClientes {
protected:
    void preparar() override
    {
        ChequesDeClientes::preparar();
        sistema.ObBOEmpresaUsuaria().ObVO().Vl_PadraoLimiteCreditoCliente = dinheiro("1500");
        consulta.setObBOSistema(&sistema);
    }
};

TEST_F(ConsultaCheque, SalvarIncluiQuandoNaoHaLinhaEAlteraDepois)
{
    QStringList eventos;
    QObject::connect(&consulta, &EventosDeRegistro::RegistroIncluido, [&] { eventos << "incluido"; });
    QObject::connect(&consulta, &EventosDeRegistro::RegistroAlterado, [&] { eventos << "alterado"; });
    QObject::connect(&consulta, &EventosDeRegistro::RegistroSalvo, [&] { eventos << "salvo"; });
    preencher(consulta.ObVO(), "250", 0, false);
    consulta.ObVO().setNm_ResConsulta0(QStringLiteral("PRIMEIRA"));
    consulta.Salvar();
    EXPECT_EQ(eventos, QStringList({"incluido", "salvo"}));

    consulta.ObVO().setNm_ResConsulta0(QStringLiteral("SEGUNDA"));
    consulta.Salvar();
    EXPECT_EQ(eventos, QStringList({"incluido", "salvo", "alterado", "salvo"}));

    BOConsultaCheque lida;
    lida.setObBOSistema(&sistema);
    lida.ObVO().setCd_Cmc7(cmc7);
    lida.Consultar();
    EXPECT_EQ(lida.ObVO().Nm_ResConsulta0(), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(lida.ObVO().Vl_Cheque, dinheiro("250"));
}

// Existe validates as a query before it looks: a record with neither bank
// data nor CMC7 line is told every missing field.
TEST_F(ConsultaCheque, ExisteValidaAntesDeProcurar)
{
    const Erro e = teste::erroDe([&] { consulta.Existe(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erros:\r01) É obrigatório informar o código do banco,\r"
                                            "02) É obrigatório informar o código da agência,\r"
                                            "03) É obrigatório informar o código da conta,\r"
                                            "04) É obrigatório informar o número do documento,\r"
                                            "05) Não foi informado o cmc7 do cheque."));
    preencher(consulta.ObVO(), "250", 0, false);
    EXPECT_FALSE(consulta.Existe());
    consulta.Salvar();
    EXPECT_TRUE(consulta.Existe());
}

TEST_F(ConsultaCheque, CadaLeituraDoEmitenteEUmClienteNovoDoCadastro)
{
    clienteDeCheque(10, cpf, Perfil{.limite = "800"});
    preencher(consulta.ObVO(), "250", 0, false);
    const auto primeiro = consulta.ObBOClienteEmitente();
    const auto segundo = consulta.ObBOClienteEmitente();
    EXPECT_NE(primeiro, segundo);
    EXPECT_EQ(segundo->ObVO().Cd_Cliente(), 10);
    EXPECT_EQ(segundo->ObVO().Vl_Limite, dinheiro("800"));

    executar(QStringLiteral("UPDATE Cliente SET Vl_Limite = 900 WHERE Cd_Cliente = 10"));
    EXPECT_EQ(consulta.ObBOClienteEmitente()->ObVO().Vl_Limite, dinheiro("900"));
}

TEST_F(ConsultaCheque, DocumentoForaDoCadastroTemOLimitePadrao)
{
    preencher(consulta.ObVO(), "250", 0, true);
    const auto terceiro = consulta.ObBOClienteTerceiro();
    const VOCliente& vo = terceiro->ObVO();
    EXPECT_EQ(vo.Cd_Cliente(), 0);
    EXPECT_EQ(vo.No_SituacaoCredito, SituacaoCreditoADefinir);
    EXPECT_EQ(vo.Vl_Limite, dinheiro("1500"));
    EXPECT_EQ(vo.Cd_CgcCpf, outroCpf);
}

}  // namespace
