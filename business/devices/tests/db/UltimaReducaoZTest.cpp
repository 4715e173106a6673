#include "DiaDaImpressoraNoBanco.h"

#include "BOReducaoZ.h"
#include "ErroLancado.h"
#include "IdentificacaoDoSimulador.h"
#include "VOReducaoZ.h"

namespace {

class UltimaReducaoZ : public DiaDaImpressoraNoBanco {
protected:
    Currency centavos(qint64 c) { return Currency::deUnidades(c * 100); }
};

TEST_F(UltimaReducaoZ, RegistroComOsNumerosDaImpressoraESlotsDeIss)
{
    vender(30, QStringLiteral("1700"));
    vender(12, QStringLiteral("0500"));
    vender(5, QStringLiteral("FF"));
    driver->ImprimirReducaoZ();
    const EstadoECF e = ecf.estado();
    const ReducaoZECF& z = e.memoriaFiscal.back();

    BOSistema outro;
    const std::shared_ptr<VOReducaoZ> vo = driver->DadosultimaReducaoZ(outro);
    EXPECT_EQ(vo->Dt_Movimento, Data::civil(z.movimento));
    EXPECT_EQ(vo->Cd_PessoaUsuaria, 1);
    EXPECT_EQ(vo->No_Impressora, e.caixa);
    EXPECT_EQ(vo->No_ContadorReducaoZ, z.crz);
    EXPECT_EQ(vo->Qt_ContReducoes, z.crz);
    EXPECT_EQ(vo->No_ContadorReinicioDeOperacao, z.cro);
    EXPECT_EQ(vo->Qt_ContOperacoes, z.cooFinal);
    EXPECT_EQ(vo->No_ContadorCupomFiscal, e.ccf);
    EXPECT_EQ(vo->Vl_GTotalFinal, centavos(z.gtFinal));
    EXPECT_EQ(vo->Vl_T01, centavos(3000));
    EXPECT_EQ(vo->Al_T01, centavos(1700));
    EXPECT_EQ(vo->Vl_T06, centavos(1200));
    EXPECT_EQ(vo->Al_T06, centavos(500));
    EXPECT_EQ(vo->Vl_SubTribICMS, centavos(500));
    EXPECT_EQ(vo->Tp_T06, No_TotalizadorECFIss);
    EXPECT_EQ(vo->Tp_T01, No_TotalizadorECFIcms);
    EXPECT_EQ(vo->Dt_EmissaoReducaoZ, Data::civil(z.emissao));
    EXPECT_EQ(vo->No_OrdemUsuario, e.usuario);
    EXPECT_EQ(vo->Ds_MarcaECF, e.marca);
    EXPECT_EQ(vo->Ds_ModeloECF, e.modelo);
    EXPECT_EQ(vo->Ds_TipoECF, e.tipo);
    EXPECT_EQ(vo->Ds_VersaoSoftwareBasicoECF, e.firmware);
    EXPECT_EQ(vo->Dt_InstalacaoSoftwareECF, e.instalacao);
    EXPECT_EQ(vo->No_CnpjEmpresaUsuariaECF, e.cnpj);
    EXPECT_EQ(vo->Cd_IEstadualEmpresaUsuariaECF, e.ie);
    EXPECT_FALSE(vo->Ic_PermiteDescontoISS);

    // The fiscal day stores it, and the printer's last stored reduction is
    // read back by company and printer.
    BOReducaoZ reducao;
    reducao.setObBOSistema(&sistema);
    reducao.setObVO(vo);
    reducao.Salvar();
    EXPECT_FALSE(driver->Ic_UltimaReducaoZAutomatica());
    executar(QStringLiteral("UPDATE ReducaoZ SET No_ModoEmissaoReducaoZ = 1"));
    EXPECT_TRUE(driver->Ic_UltimaReducaoZAutomatica());
}

TEST_F(UltimaReducaoZ, AntesDaPrimeiraReducaoSoOsNumerosDaResposta)
{
    BOSistema outro;
    ecf.limparChamadas();
    const std::shared_ptr<VOReducaoZ> vo = driver->DadosultimaReducaoZ(outro);
    EXPECT_TRUE(Data::ehZero(vo->Dt_Movimento));
    EXPECT_EQ(vo->Cd_PessoaUsuaria, 0);
    EXPECT_TRUE(vo->Ds_MarcaECF.isEmpty());
    EXPECT_EQ(ecf.funcoesChamadas(), QStringList({"DadosUltimaReducaoMFD"}));
    EXPECT_FALSE(driver->Ic_UltimaReducaoZAutomatica());
}

TEST_F(UltimaReducaoZ, CodigosDaBibliotecaNaCadeiaDoMembro)
{
    BOSistema outro;
    ecf.injetarCodigo(QStringLiteral("DadosUltimaReducaoMFD"), -8);
    const Erro e = teste::erroDe([&] { driver->DadosultimaReducaoZ(outro); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405F0u);
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.Ds_DadosUltimaReducaoZ,  -> BOECFBematechTermica.Ds_DadosUltimaReducaoZ");
}

TEST_F(UltimaReducaoZ, OrdemDoUsuarioLidaUmaVezDoArquivoDeRetorno)
{
    EXPECT_EQ(driver->No_OrdemUsuario(), "0001");
    ecf.limparChamadas();
    EXPECT_EQ(driver->No_OrdemUsuario(), "0001");
    EXPECT_TRUE(ecf.funcoesChamadas().isEmpty());
}

TEST_F(UltimaReducaoZ, IdentificacaoPelaTabelaDeModelos)
{
    executar(teste::identificacaoDoSimulador());
    EXPECT_EQ(driver->Cd_IdentificacaoECF(), "030502");
    executar(QStringLiteral("DELETE FROM IdentificacaoECF"));
    const Erro e = teste::erroDe([&] { driver->Cd_IdentificacaoECF(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Não localizado identificação do ECF, Tipo:ECF-IF")))
        << e.descricao().toStdString();
    EXPECT_TRUE(e.descricao().endsWith(QStringLiteral(" na tabela: IdentificacaoECF")));
}

}  // namespace
