#include "DiaDaImpressoraNoBanco.h"

#include "BOCaixa.h"
#include "ErroLancado.h"

namespace {

class RelatoriosOperacionais : public DiaDaImpressoraNoBanco {
protected:
    int32_t registrados(const QString& condicao)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM LogDocumentoEmitidoECF WHERE Ds_TipoDocumento = 'RG' "
                                  "AND No_Impressora = 1 AND No_COO = %1 AND %2")
                       .arg(ecf.estado().coo)
                       .arg(condicao))
            .paraLong();
    }

    // Every piece sent as management reports since the journal was cleared.
    QByteArray pedacosImpressos() const
    {
        QByteArray todos;
        for (const auto& c : ecf.chamadas())
            if (c.funcao == QLatin1String("RelatorioGerencial"))
                todos += c.argumentos.value(0);
        return todos;
    }

    QByteArray impresso() const
    {
        for (auto c = ecf.chamadas().rbegin(); c != ecf.chamadas().rend(); ++c)
            if (c->funcao == QLatin1String("RelatorioGerencial"))
                return c->argumentos.value(0);
        return {};
    }
};

TEST_F(RelatoriosOperacionais, SemBicosImprimeOAvisoERegistraOTurno)
{
    BOCaixa caixa;
    caixa.setObBOSistema(&sistema);
    caixa.ObVO().Cd_PessoaUsuaria = 1;
    driver->ImprimirVolumeCombustivelVendidoCaixa(sistema, caixa);
    const QByteArray esperado = QByteArray(10, ' ') + "RELATORIO ENCERRANTES ATUAIS" + QByteArray(10, ' ') +
                                "BICO COMBUSTIVEL" + QByteArray(15, ' ') + ' ' + QByteArray(6, ' ') + "ENCERRANTE" +
                                "NAO ENCONTRADO BOMBAS CADASTRADAS" + QByteArray(15, ' ');
    EXPECT_EQ(impresso(), esperado);
    EXPECT_EQ(registrados(QStringLiteral("No_ContadorCDC = 0")), 1);
}

TEST_F(RelatoriosOperacionais, ImpressoraNaoCadastradaNadaImprime)
{
    sistema.ObVO().No_Ecf = 7;
    BOCaixa caixa;
    caixa.setObBOSistema(&sistema);
    ecf.limparChamadas();
    EXPECT_EQ(teste::numeroDoErro([&] { driver->ImprimirVolumeCombustivelVendidoCaixa(sistema, caixa, "TURNO 3"); }),
              ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(impresso().isEmpty());
}

TEST_F(RelatoriosOperacionais, CopiaDaSangriaCentradaERegistrada)
{
    EXPECT_TRUE(driver->ImprimirCopiaSangriaEmRelatorioGerencial(15, "DINHEIRO", Currency::deInteiro(1234) +
                                                                                     Currency::deUnidades(5000))
                    .isEmpty());
    const auto centro = [](const QByteArray& t) {
        const qsizetype falta = 48 - t.size();
        return QByteArray(falta / 2, ' ') + t + QByteArray(falta - falta / 2, ' ');
    };
    EXPECT_EQ(impresso(), centro("SANGRIA:15 EM DINHEIRO") + centro("VALOR:1.234,50"));
    EXPECT_EQ(registrados(QStringLiteral("No_ContadorGRG = %1").arg(ecf.estado().grg)), 1);
}

TEST_F(RelatoriosOperacionais, CopiaDeVendaACreditoComoOChamadorEscreveu)
{
    driver->ImprimirCopiaDeVendaACredito("CUPOM 12\r\nCLIENTE X");
    EXPECT_EQ(impresso(), "CUPOM 12\r\nCLIENTE X");
    EXPECT_EQ(registrados(QStringLiteral("1 = 1")), 1);
}

TEST_F(RelatoriosOperacionais, MeiosDePagamentoSemMovimentoTotaisZerados)
{
    const QDateTime dia = Data::civil(QDate(2026, 12, 1));
    driver->ImprimirRecebimentosECF(dia, dia.addDays(16), sistema);
    const QByteArray tracos(48, '-');
    const QByteArray esperado =
        tracos + QByteArray(15, ' ') + "MEIOS DE PAGAMENTO" + QByteArray(15, ' ') +
        (QByteArray(4, ' ') + "DATA DA ACUMULAÇÃO: 01/12/26 À 17/12/26" + QByteArray(5, ' ')) + tracos +
        "IDENTIFICAÇÃO       FISCAL         NAO FISCAL   " + tracos +
        ("NÃO ENCONTRADO MOVIMENTO PARA ESSE ECF" + QByteArray(10, ' ')) + tracos +
        "TOTAL ACUMULADO FISCAL:          R$" + QByteArray(9, ' ') + "0,00" +
        "TOTAL ACUMULADO NÃO FISCAL:      R$" + QByteArray(9, ' ') + "0,00";
    EXPECT_EQ(QString::fromLatin1(impresso()), QString::fromUtf8(esperado));
    EXPECT_EQ(registrados(QStringLiteral("1 = 1")), 1);
}

TEST_F(RelatoriosOperacionais, ControleDeEncerrantesSemBicosSoOCabecalho)
{
    const QDateTime dia = Data::civil(QDate(2026, 12, 17));
    driver->ImprimirVolumeCombustivelVendido(dia, dia, sistema);
    const QByteArray tracos(48, '-');
    const QByteArray esperado = QByteArray(12, ' ') + "CONTROLE DE ENCERRANTES" + QByteArray(13, ' ') +
                                QByteArray(10, ' ') + "PERÍODO: 17/12/26 À 17/12/26" + QByteArray(10, ' ') + tracos +
                                "Bo Bi Combustivel      EI         EF       Venda" +
                                "-- -- ------------- --------- ---------- -------" + tracos;
    EXPECT_EQ(QString::fromLatin1(impresso()), QString::fromUtf8(esperado));
    EXPECT_EQ(registrados(QStringLiteral("1 = 1")), 1);
}

// A pump registered without its labels prints its line with the labels
// zero-filled instead of stopping the report (and the day's closing that
// prints it before the reduction).
TEST_F(RelatoriosOperacionais, ControleDeEncerrantesDeBombaSemRotulos)
{
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade) "
                            "VALUES (1, 10, 'GASOLINA', 1, 'LT')"));
    executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto) "
                            "VALUES (1, 2, '05', 10)"));
    executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                            "Dt_Termino, No_EncerranteFechamento, Qt_Litros) VALUES "
                            "(1, 1, '05', '2026-12-16 18:00:00', 1260.5, 5), "
                            "(1, 2, '05', '2026-12-17 10:00:00', 1270.5, 10)"));
    const QDateTime dia = Data::civil(QDate(2026, 12, 17));
    driver->ImprimirVolumeCombustivelVendido(dia, dia, sistema);
    const QByteArray texto = impresso();
    const QByteArray linha = "00 00 GASOLINA       0001260,5 0001270,5    10,0";
    EXPECT_TRUE(texto.contains(linha)) << texto.toStdString();
    EXPECT_EQ(registrados(QStringLiteral("1 = 1")), 1);
}

TEST_F(RelatoriosOperacionais, IdentificacaoDoPafComAsImpressorasAutorizadas)
{
    sistema.ObVO().Ds_Laudo = QStringLiteral("LAUDO-123");
    ecf.limparChamadas();
    driver->ImprimirIdentificacaoPAFECF(sistema);
    const QString texto = QString::fromLatin1(pedacosImpressos());
    ASSERT_EQ(texto.size() % 48, 0);
    QStringList linhas;
    for (qsizetype i = 0; i < texto.size(); i += 48)
        linhas << texto.mid(i, 48);
    EXPECT_EQ(linhas.value(1).trimmed(), QStringLiteral("IDENTIFICAÇÃO DO PAF-ECF"));
    EXPECT_EQ(linhas.value(3), QStringLiteral("N.LAUDO..:LAUDO-123").leftJustified(48));
    const qsizetype titulo = linhas.indexOf(QStringLiteral("ECFs AUTORIZADOS").leftJustified(32).rightJustified(48));
    ASSERT_GT(titulo, 0);
    // 33 blanks to share: 16.5 on the left goes to the even 16.
    const auto centrada = [](const char* serie) { return QString(16, u' ') + serie + QString(17, u' '); };
    EXPECT_EQ(linhas.mid(titulo + 1),
              QStringList({centrada("BE0000SIM000001"), centrada("BE0000SIM000002"), QString(48, u'-')}));
    EXPECT_EQ(registrados(QStringLiteral("No_ContadorCDC = 0")), 1);
}

TEST_F(RelatoriosOperacionais, ConfiguracaoRecusadaAindaRegistrada)
{
    vender(10, QStringLiteral("FF"));
    ecf.injetarCodigo(QStringLiteral("ImprimeConfiguracoesImpressora"), -27);
    const int32_t antes = ecf.estado().coo;
    const Erro e = teste::erroDe([&] { driver->ImprimeConfiguracaoECF(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405F0u);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_COO AS v FROM LogDocumentoEmitidoECF")).paraLong(), antes + 1);

    executar(QStringLiteral("DELETE FROM LogDocumentoEmitidoECF"));
    driver->ImprimeConfiguracaoECF();
    EXPECT_EQ(ecf.estado().coo, antes + 1);
    EXPECT_EQ(registrados(QStringLiteral("1 = 1")), 1);
}

}  // namespace
