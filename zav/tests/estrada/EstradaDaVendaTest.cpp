#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "ConferenciaDaVenda.h"
#include "ConteudoDeArquivo.h"
#include "Currency.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "TesteDaEstrada.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

const QString PerguntaDeCancelamento = QStringLiteral("Tem certeza que deseja cancelar esse cupom?");

class EstradaDaVenda : public teste::TesteDaEstrada {
protected:
    EstradaDaVenda()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
    }
};

// The cashier logs in, opens today's shift and reaches the sale screen with
// no coupon, every box on the way answered and no action refused.
TEST_F(EstradaDaVenda, LoginEAberturaDaTelaDeVenda)
{
    iniciarZAV();
    entrar(true);
    abrirVenda();
    // The one condition the station allows is the one offered.
    EXPECT_EQ(canal.ler(QStringLiteral("CupomFiscal/Tp_Venda")).texto.toStdString(), AcertadaSemNota.toStdString());
    EXPECT_FALSE(canal.ler(QStringLiteral("CupomFiscal/cmdCancelarVenda")).habilitado);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_EQ(canal.respostasPendentes(), 0);
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Cd_Funcionario = %1").arg(EstacaoDemo::Caixa))
                  .paraLong(),
              1);
}

// The quick registration by keys from the sale screen's "+": a CPF a
// supplier holds makes him the customer under his code, one person of the
// CPF, his row as stored and his street's state and city on the customer
// row; the sale screen shows his code.
TEST_F(EstradaDaVenda, ClienteRapidoComCpfDeFornecedor)
{
    estacao.executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, "
                                    "Cd_Bairro, Cd_Telefone) VALUES (60, 'CARLOS', 1, '111.444.777-35', %1, %2, "
                                    "'(11)2222-3333')")
                         .arg(EstacaoDemo::Logradouro)
                         .arg(EstacaoDemo::Bairro));
    estacao.executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (%1, 60)")
                         .arg(EstacaoDemo::Empresa));
    iniciarZAV();
    entrar(true);
    abrirVenda();
    using teste::ClienteDoCanal;
    ASSERT_EQ(canal
                  .responder(QStringLiteral("Cliente"),
                             {ClienteDoCanal::passo(QStringLiteral("teclas"), QStringLiteral("No_TipoPessoa"), QStringLiteral("F")),
                              ClienteDoCanal::passo(QStringLiteral("teclas"), QStringLiteral("Cd_CgcCpf"), QStringLiteral("11144477735")),
                              ClienteDoCanal::passo(QStringLiteral("teclas"), QStringLiteral("Nm_Pessoa"), QStringLiteral("ANA")),
                              ClienteDoCanal::passo(QStringLiteral("teclas"), QStringLiteral("Cd_Uf"), QStringLiteral("S")),
                              ClienteDoCanal::passo(QStringLiteral("teclas"), QStringLiteral("Cd_Cidade"), QStringLiteral("S")),
                              ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("cmdGravarFechar"))})
                  .toStdString(),
              "");
    ASSERT_EQ(canal.clicar(QStringLiteral("CupomFiscal/cmdIdentificarCliente")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"Cd_Cliente"; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_EQ(canal.teclas(ClienteDoCanal::Foco, QStringLiteral("+")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("CupomFiscal/Cd_Cliente")).texto == u"60"; },
                                  Prazo))
        << canal.ler(QStringLiteral("CupomFiscal/Cd_Cliente")).texto.toStdString() << texto(dialogosSemResposta())
        << logDeErros();
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Cd_CgcCpf = '111.444.777-35'")).paraLong(), 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = 60")).paraString().toStdString(),
              "CARLOS");
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Cd_Telefone FROM Pessoa WHERE Cd_Pessoa = 60")).paraString().toStdString(),
              "(11)2222-3333");
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Cd_Cidade FROM Cliente WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente = 60")
                              .arg(EstacaoDemo::Empresa))
                  .paraLong(),
              EstacaoDemo::Cidade);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT No_SituacaoCredito FROM Cliente WHERE Cd_Cliente = 60")).paraLong(), 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Fornecedor WHERE Cd_Fornecedor = 60")).paraLong(), 1);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
}

// A dispensing made on the box is stored by Hidrax and shows, pending, in
// the pump monitor of ZAV, the three on one database.
TEST_F(EstradaDaVenda, AbastecimentoDaCaixaPendenteNasBombas)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    iniciarZAV();
    entrar(true);
    ASSERT_EQ(canal.menu(QStringLiteral("mnuVisualizarBombas")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return controleVisivel(QStringLiteral("Bombas/MSFlexGrid1")); }, Prazo));
    // The attendant's dispensings, not only the cashier's.
    ASSERT_EQ(canal.clicar(QStringLiteral("Bombas/Fl_MostrarTodasPendencias")).toStdString(), "");

    ASSERT_EQ(caixa.abastecer(QStringLiteral("05"), 1000), 0);
    ASSERT_TRUE(teste::esperarAte([&] { return caixa.ponteiro() == 1; }, Prazo));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '05' "
                                         "AND Ic_Baixado = 0 AND Vl_Total = 59.99"))
                  .paraLong(),
              1);
    QString grade;
    EXPECT_TRUE(teste::esperarAte([&] {
        grade = canal.ler(QStringLiteral("Bombas/MSFlexGrid1")).texto;
        return grade.contains(QStringLiteral("59,99"));
    }, Prazo)) << grade.toStdString();
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_TRUE(hidrax.rodando());
}

// A coupon opened on the sale screen and cancelled with its button: the
// printer opened and cancelled it, and the database removed its row.
TEST_F(EstradaDaVenda, CupomAbertoECanceladoPeloBotao)
{
    iniciarZAV();
    entrar(true);
    abrirVenda();
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo))
        << texto(teste::divergenciasDaVenda(impressora.estado(), estacao)) << texto(dialogosSemResposta());
    const EstadoECF aberto = impressora.estado();
    EXPECT_TRUE(cancelarHabilitado());

    ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("CupomFiscal/cmdCancelarVenda")).toStdString(), "");
    // Done when the printer has no coupon and the database agrees.
    ASSERT_TRUE(teste::esperarAte([&] {
        const EstadoECF e = impressora.estado();
        return !e.cupomAberto() && teste::divergenciasDaVenda(e, estacao).isEmpty();
    }, Prazo)) << texto(teste::divergenciasDaVenda(impressora.estado(), estacao));
    const EstadoECF cancelado = impressora.estado();
    EXPECT_EQ(cancelado.cancelados, aberto.cancelados + 1);
    EXPECT_TRUE(impressora.bobina().contains(QStringLiteral("CUPOM CANCELADO")));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Ic_Excluido FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(aberto.coo))
                  .paraBoolean(),
              true);
    const QJsonArray dialogos = canal.dialogos();
    ASSERT_FALSE(dialogos.isEmpty());
    EXPECT_EQ(dialogos.last().toObject().value(QStringLiteral("texto")).toString(), PerguntaDeCancelamento);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_TRUE(teste::esperarAte([&] { return !cancelarHabilitado(); }, Prazo));
}

// The road of one fuel sale: the box's dispensing, stored by Hidrax, sold
// by its pump on the item step, paid in cash with change and concluded;
// tape, coupon, item, receipts, the settled dispensing and the grand total
// tell the same sale.
TEST_F(EstradaDaVenda, CombustivelDaCaixaVendidoEPagoEmDinheiroComTroco)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    abastecerEAbrirVenda(caixa, hidrax);
    const int64_t gtAntes = impressora.estado().gt;
    venderAbastecimentoEmDinheiro();

    const EstadoECF e = impressora.estado();
    ASSERT_EQ(e.cupom.faseAtual(), FaseCupomECF::Fechado);
    ASSERT_EQ(e.cupom.itens.size(), 1u);
    EXPECT_EQ(e.cupom.itens[0].descricao.toStdString(), "GASOLINA");
    EXPECT_EQ(e.cupom.itens[0].quantidadeMilesimos, 10000);
    EXPECT_EQ(e.cupom.liquido(), 5999);
    EXPECT_EQ(e.cupom.pagoNaForma(QStringLiteral("DINHEIRO")), 10000);
    EXPECT_EQ(e.cupom.troco(), 4001);
    EXPECT_EQ(e.gt - gtAntes, 5999);
    const QString bobina = impressora.bobina();
    EXPECT_TRUE(bobina.contains(QStringLiteral("GASOLINA"))) << bobina.toStdString();
    EXPECT_TRUE(bobina.contains(QStringLiteral("40,01"))) << bobina.toStdString();
    EXPECT_TRUE(bobina.contains(QStringLiteral("Bomba 02, Bico 1, EI "))) << bobina.toStdString();
    EXPECT_EQ(abastecimentoPendente(), 0);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT A.De_EnderecoLogicoBico FROM ItemCupomFiscal I INNER JOIN "
                                         "Abastecimento A ON A.Cd_Abastecimento = I.Cd_Abastecimento "
                                         "WHERE I.No_CupomFiscal = %1 AND I.Ic_Excluido = 0")
                              .arg(e.cupom.coo))
                  .paraString()
                  .toStdString(),
              "05");
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT R.Vl_Recebimento FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                         "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1 AND "
                                         "R.Vl_Recebimento < 0")
                              .arg(e.cupom.coo))
                  .paraCurrency(),
              Currency::deUnidades(-400100));
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_TRUE(hidrax.rodando());
}

// The fiscal menu's signed files, each written where the save dialog's
// typed name says, and then a sale in the same ZAV: the program stays up
// through the exports, every file is whole and signed, the sale concludes.
TEST_F(EstradaDaVenda, ArquivosAssinadosDoMenuFiscalEDepoisUmaVenda)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    // The stock's run reads the ledger's next entry number, which the
    // station holds before it has sold anything.
    iniciarZAV();
    entrar(true);
    const struct {
        const char* menu;
        const char* cabeca;
    } exportacoes[] = {{"mnuFiscalTabelaDeProdutos", "P1"}, {"mnuFiscalEstoque", "E1"}};
    for (const auto& e : exportacoes) {
        SCOPED_TRACE(e.menu);
        const QString arquivo = estacao.caminho(QLatin1String(e.menu) + QStringLiteral(".txt"));
        ASSERT_EQ(canal
                      .responder(QStringLiteral("DialogoSalvarArquivo"),
                                 {teste::ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("fileNameEdit"), arquivo),
                                  teste::ClienteDoCanal::passo(QStringLiteral("tecla"), QStringLiteral("fileNameEdit"),
                                                        QStringLiteral("Return"))})
                      .toStdString(),
                  "");
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
        ASSERT_EQ(canal.menu(QLatin1String(e.menu)).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return !zav.rodando() || canal.respostasPendentes() == 0; }, Prazo))
            << texto(dialogosSemResposta()) << logDeErros();
        ASSERT_TRUE(zav.rodando()) << logDeErros();
        const QByteArray bytes = teste::conteudo(arquivo);
        EXPECT_TRUE(bytes.startsWith(e.cabeca)) << bytes.left(40).constData();
        EXPECT_TRUE(estacao.assinado(bytes));
        const QJsonArray dialogos = canal.dialogos();
        ASSERT_FALSE(dialogos.isEmpty());
        EXPECT_EQ(dialogos.last().toObject().value(QStringLiteral("texto")).toString().toStdString(),
                  "Exportação concluída com sucesso!");
        // The main window, in use, stays on the screen.
        EXPECT_TRUE(janelaVisivel(QStringLiteral("Principal")));
    }
    abrirVenda();
    ASSERT_EQ(caixa.abastecer(QStringLiteral("05"), 1000), 0);
    ASSERT_TRUE(teste::esperarAte([&] { return abastecimentoPendente() == 1; }, Prazo));
    venderAbastecimentoEmDinheiro();
    EXPECT_EQ(impressora.estado().cupom.faseAtual(), FaseCupomECF::Fechado);
    EXPECT_EQ(abastecimentoPendente(), 0);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_TRUE(zav.rodando());
}

// The day of a fuel sale closed with the reduction Z of the fiscal menu:
// the printer's fiscal memory, the reduction's row and the day's movement
// file, signed, tell the same day. The printer the station installed
// carries the station's company as its user: its tape's heads, the
// reduction's row and the file's R01 name its CNPJ and state registration.
TEST_F(EstradaDaVenda, ReducaoZDoMenuFiscalFechaODia)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    abastecerEAbrirVenda(caixa, hidrax);
    venderAbastecimentoEmDinheiro();
    const EstadoECF vendido = impressora.estado();

    reduzirPeloMenuFiscal();
    const QDir movimento(estacao.pastaDoMovimento());

    // The sale's coupon is of the day closed, and the closing printed the
    // nozzles' report after it, before the reduction.
    const ReducaoZECF z = impressora.estado().memoriaFiscal.back();
    EXPECT_EQ(z.gtFinal, vendido.gt);
    EXPECT_EQ(z.totais.vendaBruta, 5999);
    EXPECT_LE(z.cooInicial, vendido.cupom.coo);
    EXPECT_LT(vendido.cupom.coo, z.cooFinal);
    EXPECT_TRUE(impressora.bobina().contains(QStringLiteral("CONTROLE DE ENCERRANTES")));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Vl_GTotalFinal FROM ReducaoZ")).paraCurrency(),
              Currency::deUnidades(vendido.gt * (Currency::Escala / 100)));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT No_ContadorReducaoZ FROM ReducaoZ")).paraLong(), z.crz);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Dt_Movimento FROM ReducaoZ")).paraData().date(), z.movimento);
    const QStringList arquivos = movimento.entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << texto(arquivos);
    EXPECT_TRUE(arquivos[0].endsWith(z.movimento.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".txt")))
        << arquivos[0].toStdString();
    const QByteArray doDia = teste::conteudo(movimento.filePath(arquivos[0]));
    EXPECT_TRUE(estacao.assinado(doDia));

    const QString bobina = impressora.bobina();
    QStringList cabecas;
    for (const QString& linha : bobina.split(u'\n'))
        if (linha.startsWith(QStringLiteral("CNPJ ")))
            cabecas << linha.simplified();
    ASSERT_FALSE(cabecas.isEmpty()) << bobina.left(400).toStdString();
    cabecas.removeDuplicates();
    const QString cabeca = QStringLiteral("CNPJ %1 IE %2").arg(EstacaoDemo::CnpjDaEmpresa, EstacaoDemo::InscricaoDaEmpresa);
    EXPECT_EQ(cabecas.join(u'\n').toStdString(), cabeca.toStdString());
    EXPECT_FALSE(bobina.contains(QStringLiteral("00000000000191"))) << bobina.left(400).toStdString();
    const auto daReducao = [&](const char* coluna) {
        return estacao.ler(QStringLiteral("SELECT %1 FROM ReducaoZ").arg(QLatin1String(coluna))).paraString().toStdString();
    };
    EXPECT_EQ(daReducao("No_CnpjEmpresaUsuariaECF"), "12345678000195");
    EXPECT_EQ(daReducao("Cd_IEstadualEmpresaUsuariaECF"), "110042490114");
    QList<QByteArray> r01;
    for (const QByteArray& linha : doDia.split('\n'))
        if (linha.startsWith("R01"))
            r01 << linha;
    ASSERT_EQ(r01.size(), 1) << doDia.left(400).constData();
    // After the serial, its letter, type, brand, model, basic software's
    // version, date and time, and the checkout: the user's CNPJ and state
    // registration.
    constexpr int cnpjDoUsuario = 3 + 20 + 1 + 7 + 20 + 20 + 10 + 8 + 6 + 3;
    EXPECT_EQ(r01[0].mid(cnpjDoUsuario, 28).toStdString(), "12345678000195110042490114  ");
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_EQ(canal.respostasPendentes(), 0);
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

class ZAVMortoNaImpressora : public EstradaDaVenda, public ::testing::WithParamInterface<const char*> {};

// ZAV killed with SIGKILL right after the printer took a call of the
// coupon's opening (the coupon open there, its row not yet saved), then
// started again by the cashier, who logs in and goes back to the sale
// screen: no coupon is lost or doubled and the printer and the database agree.
TEST_P(ZAVMortoNaImpressora, ReiniciadoImpressoraEBancoConcordam)
{
    iniciarZAV();
    entrar(true);
    abrirVenda();
    ASSERT_TRUE(impressora.segurarApos(QString::fromLatin1(GetParam())));
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return impressora.segurando(); }, Prazo)) << texto(dialogosSemResposta());
    zav.matar();
    ASSERT_EQ(impressora.ecfsim({QStringLiteral("soltar")}), 0);
    const EstadoECF antes = impressora.estado();

    iniciarZAV();
    entrar(false);
    abrirVenda();
    EXPECT_TRUE(teste::esperarAte([&] {
        return teste::divergenciasDaVenda(impressora.estado(), estacao).isEmpty();
    }, Prazo)) << texto(teste::divergenciasDaVenda(impressora.estado(), estacao)) << texto(dialogosSemResposta())
               << logDeErros();
    EXPECT_LE(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(antes.coo))
                  .paraLong(),
              1);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
}

INSTANTIATE_TEST_SUITE_P(Casos, ZAVMortoNaImpressora,
                         ::testing::Values("AbreCupomMFD", "NumeroCupom", "DataHoraImpressora"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Where ZAV is killed in a fuel sale: right after the printer took the
// call, with the steps that lead to it, and what the restart makes of the
// coupon the printer holds.
enum class Desfecho {
    Cancelado,    // the printer held what the database never stored
    Fechado,      // the printer closed the coupon the database concluded
    NoPagamento,  // taken up with its total struck, nothing paid yet
    Pago,         // taken up paid, the sale goes on to its conclusion
};

struct MorteNaVenda {
    const char* funcao;
    bool pagando;  // the payment step reached, the item sold before
    Desfecho desfecho;
};

class ZAVMortoNaVenda : public EstradaDaVenda, public ::testing::WithParamInterface<MorteNaVenda> {
protected:
    // "Vender" after the restart: the sale screen shown, on the step the
    // coupon taken up asks for.
    void voltarAVenda()
    {
        ASSERT_EQ(canal.menu(QStringLiteral("mnuVender")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/SSTabPassos")); }, Prazo))
            << texto(canal.janelas()) << texto(dialogosSemResposta()) << logDeErros();
    }
    // The restart's message that the coupon was cancelled, answered.
    void esperarCancelamentoAvisado()
    {
        EXPECT_EQ(canal.respostasPendentes(), 0);
        const QJsonArray dialogos = canal.dialogos();
        ASSERT_FALSE(dialogos.isEmpty());
        EXPECT_TRUE(dialogos.last().toObject().value(QStringLiteral("texto")).toString().contains(
            QStringLiteral("foi cancelado")))
            << dialogos.last().toObject().value(QStringLiteral("texto")).toString().toStdString();
    }
    // The coupon taken up paid, on the payment step, concluded as it stands.
    void concluirRetomado(const EstadoECF& antes)
    {
        ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(1); }, Prazo)) << divergencias();
        clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdTerminarCupom"));
        ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
            << divergencias() << texto(dialogosSemResposta()) << logDeErros();
        EXPECT_EQ(impressora.estado().cupom.coo, antes.coo);
        EXPECT_EQ(impressora.estado().cupom.troco(), 4001);
        EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                             "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1 AND "
                                             "R.Vl_Recebimento < 0")
                                  .arg(antes.coo))
                      .paraLong(),
                  1);
    }
};

// ZAV killed with SIGKILL while the printer holds it after the item, the
// closing's start, the payment line, between the conclusion's saves or
// after the closing text, then started again by the cashier, who logs in
// and goes back to the sale screen: no coupon is lost or doubled, the
// dispensing is settled once or free again, and the printer and the
// database agree.
TEST_P(ZAVMortoNaVenda, ReiniciadoNadaSePerdeNemDobra)
{
    const MorteNaVenda& morte = GetParam();
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    abastecerEAbrirVenda(caixa, hidrax);
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    if (morte.pagando) {
        venderAbastecimento(2, QStringLiteral("59,99"));
        ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(1); }, Prazo)) << divergencias();
        ASSERT_TRUE(impressora.segurarApos(QString::fromLatin1(morte.funcao)));
        receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00"));
    } else {
        ASSERT_TRUE(impressora.segurarApos(QString::fromLatin1(morte.funcao)));
        venderAbastecimento(2, QStringLiteral("59,99"));
    }
    ASSERT_TRUE(teste::esperarAte([&] { return impressora.segurando(); }, Prazo)) << texto(dialogosSemResposta());
    zav.matar();
    ASSERT_EQ(impressora.ecfsim({QStringLiteral("soltar")}), 0);
    const EstadoECF antes = impressora.estado();

    iniciarZAV();
    entrar(false);
    if (morte.desfecho == Desfecho::Cancelado) {
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    }
    voltarAVenda();
    EXPECT_TRUE(teste::esperarAte([&] { return teste::divergenciasDaVenda(impressora.estado(), estacao).isEmpty(); },
                                  Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    EXPECT_LE(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(antes.coo))
                  .paraLong(),
              1);
    switch (morte.desfecho) {
    case Desfecho::Cancelado:
        esperarCancelamentoAvisado();
        EXPECT_EQ(impressora.estado().cancelados, antes.cancelados + 1);
        EXPECT_EQ(abastecimentoPendente(), 1);
        break;
    case Desfecho::Fechado:
        EXPECT_EQ(impressora.estado().cancelados, antes.cancelados);
        EXPECT_EQ(abastecimentoPendente(), 0);
        break;
    case Desfecho::NoPagamento:
        EXPECT_TRUE(impressoraEBancoConcordam(1)) << divergencias();
        EXPECT_EQ(impressora.estado().cupom.faseAtual(), FaseCupomECF::Totalizado);
        EXPECT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("CupomFiscal/cmdTerminarCupom")).habilitado; },
                                      Prazo));
        EXPECT_FALSE(canal.ler(QStringLiteral("CupomFiscal/cmdVenderItens")).habilitado);
        EXPECT_EQ(abastecimentoPendente(), 0);
        break;
    case Desfecho::Pago:
        concluirRetomado(antes);
        EXPECT_EQ(abastecimentoPendente(), 0);
        break;
    }
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '05'"))
                  .paraLong(),
              1);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
}

std::string nomeDaMorte(const ::testing::TestParamInfo<MorteNaVenda>& info)
{
    return std::string(info.param.funcao);
}

// The item and the payment line: the printer took them while their rows
// were not committed. IniciaFechamentoCupom: the total struck, no payment
// yet. Cancelamentos: the change stored, the row not yet concluded.
// SubTotal: the row concluded, the printer's coupon paid and open.
// TerminaFechamentoCupom: the printer closed the coupon the row concluded.
INSTANTIATE_TEST_SUITE_P(Casos, ZAVMortoNaVenda,
                         ::testing::Values(MorteNaVenda{"VendeItemDepartamento", false, Desfecho::Cancelado},
                                           MorteNaVenda{"IniciaFechamentoCupom", true, Desfecho::NoPagamento},
                                           MorteNaVenda{"EfetuaFormaPagamento", true, Desfecho::Cancelado},
                                           MorteNaVenda{"Cancelamentos", true, Desfecho::Pago},
                                           MorteNaVenda{"SubTotal", true, Desfecho::Pago},
                                           MorteNaVenda{"TerminaFechamentoCupom", true, Desfecho::Fechado}),
                         nomeDaMorte);

}  // namespace
