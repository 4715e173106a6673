#include "DiaDaImpressoraNoBanco.h"

#include "BOReducaoZ.h"
#include "DALExportacaoFiscoEstadual.h"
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
    EXPECT_TRUE(vo->Ic_PermiteDescontoISS);  // it takes a discount on ISS items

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

// A day with a withdrawal and a supply, then the reduction and the next
// day's first documents: the answer read after them gives the reduction's
// own withdrawal and supply totals and its counters as they stood, and the
// fiscal file's non-fiscal totalizer line carries the two totals' sum.
TEST_F(UltimaReducaoZ, SangriaSuprimentoEContadoresDaReducao)
{
    vender(30, QStringLiteral("1700"));
    driver->SangrarCaixa(Currency::deUnidades(123400));
    QString forma = QStringLiteral("Dinheiro");
    driver->SuprirCaixa(Currency::deUnidades(567800), forma);
    driver->RelatorioGerencial(QStringLiteral("FECHAMENTO DO CAIXA"));
    vender(9, QStringLiteral("1700"));
    ASSERT_TRUE(driver->CancelarUltimoCupom());
    driver->ImprimirReducaoZ();
    const EstadoECF z = ecf.estado();

    relogio.acertarComputador(Data::civil(QDate(2026, 12, 18), QTime(8, 0)));
    vender(7, QStringLiteral("1700"));
    driver->SangrarCaixa(Currency::deInteiro(1));
    driver->RelatorioGerencial(QStringLiteral("ABERTURA"));
    vender(3, QStringLiteral("1700"));
    ASSERT_TRUE(driver->CancelarUltimoCupom());
    const EstadoECF agora = ecf.estado();
    for (const auto& [nome, naReducao, atual] : {std::tuple{"GNF", z.gnf, agora.gnf}, {"CCF", z.ccf, agora.ccf},
                                                 {"GRG", z.grg, agora.grg}, {"cancelados", z.cancelados,
                                                                              agora.cancelados}})
        ASSERT_NE(naReducao, atual) << nome << ": the next day moves every counter on";

    BOSistema outro;
    const std::shared_ptr<VOReducaoZ> vo = driver->DadosultimaReducaoZ(outro);
    EXPECT_EQ(vo->Dt_Movimento, Data::civil(QDate(2026, 12, 17)));
    EXPECT_EQ(vo->Vl_TotalizadorSangria.unidades(), centavos(1234).unidades());
    EXPECT_EQ(vo->Vl_TotalizadorSuprimento.unidades(), centavos(5678).unidades());
    EXPECT_EQ(vo->No_ContadorGeralOperacoesNaoFiscais, z.gnf);
    EXPECT_EQ(vo->No_ContadorCupomFiscal, z.ccf);
    EXPECT_EQ(vo->No_ContadorGeralRelatorioGerencial, z.grg);
    EXPECT_EQ(vo->No_ContadorCupomFiscalCancelado, z.cancelados);
    EXPECT_EQ(vo->No_ContadorComprovantesDebitoOuCredito, z.cdc);

    BOReducaoZ reducao;
    reducao.setObBOSistema(&sistema);
    reducao.setObVO(vo);
    reducao.Salvar();
    DALExportacaoFiscoEstadual arquivo;
    arquivo.setObVOSistema(&sistema.ObVO());
    QString texto;
    int32_t registros = 0;
    ASSERT_TRUE(arquivo.geraRegistroR03(texto, 1, vo->Dt_Movimento, vo->Dt_Movimento, z.serie, z.letraMF,
                                        z.modelo, registros));
    const QStringList linhas = texto.split(QStringLiteral("\r\n")).filter(QStringLiteral("OPNF"));
    ASSERT_EQ(linhas.size(), 1) << texto.toStdString();
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("OPNF   0000000006912"))) << linhas[0].toStdString();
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
