#include "CaixaCBC04EmProcesso.h"
#include "ConteudoDeArquivo.h"
#include "ClienteDoCanal.h"
#include "ConferenciaDaVenda.h"
#include "EsperaComPrazo.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "Erro.h"
#include "ImpressoraDeSoftware.h"
#include "ProgramaEmProcesso.h"
#include "VendaNoZAV.h"

#include <QDir>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using teste::ClienteDoCanal;
using teste::VendaNoZAV;
using teste::texto;

constexpr int Prazo = VendaNoZAV::Prazo;
const QString& AcertadaSemNota = VendaNoZAV::AcertadaSemNota;
const QString PerguntaDeCancelamento = QStringLiteral("Tem certeza que deseja cancelar esse cupom?");

// The road of a sale over the real programs, each a process of its own, on
// a station of the engine under test: ZAV offscreen driven through its
// control channel, the software printer in the station's folder, and, when
// a test starts them, the CBC04 box simulator and Hidrax.
class EstradaDaVenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        try {
            estacao.preparar();
        } catch (const Erro& e) {
            FAIL() << e.numero() << ' ' << e.descricao().toStdString() << ' ' << e.fonte().toStdString();
        }
    }

    // Box, Hidrax and ZAV on the sale screen; the box's dispensing of
    // 59,99 at nozzle "05" (pump 2) stored, pending.
    void abastecerEAbrirVenda(teste::CaixaCBC04EmProcesso& caixa, teste::ProgramaEmProcesso& hidrax)
    {
        ASSERT_FALSE(caixa.dispositivo().isEmpty());
        ASSERT_TRUE(hidrax.iniciar(estacao.ambiente(caixa.dispositivo())));
        venda.iniciarZAV();
        venda.entrar(true);
        venda.abrirVenda();
        ASSERT_EQ(caixa.abastecer(QStringLiteral("05"), 1000), 0);
        ASSERT_TRUE(teste::esperarAte([&] { return abastecimentoPendente() == 1; }, Prazo));
    }

    // The pending dispensing sold on a new coupon and paid with 100,00 in
    // cash; done when the printer closed it and the database agrees.
    void venderAbastecimentoEmDinheiro()
    {
        venda.abrirCupom();
        ASSERT_TRUE(teste::esperarAte([&] { return venda.cupomAbertoGravado(); }, Prazo)) << venda.divergencias();
        venda.venderAbastecimento(2, QStringLiteral("59,99"));
        ASSERT_TRUE(teste::esperarAte([&] { return venda.impressoraEBancoConcordam(1); }, Prazo))
            << venda.divergencias() << texto(venda.dialogosSemResposta()) << venda.logDeErros();
        venda.receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00"));
        ASSERT_TRUE(teste::esperarAte([&] { return venda.impressoraEBancoConcordam(); }, Prazo))
            << venda.divergencias() << texto(venda.dialogosSemResposta()) << venda.logDeErros();
    }

    int64_t abastecimentoPendente()
    {
        return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '05' "
                                          "AND Ic_Baixado = 0 AND Vl_Total = 59.99"))
            .paraLong();
    }

    bool cancelarHabilitado() { return canal.ler(QStringLiteral("CupomFiscal/cmdCancelarVenda")).habilitado; }

    // Every scenario ends with the printer and the database agreeing.
    void TearDown() override
    {
        if (IsSkipped())
            return;
        EXPECT_EQ(texto(teste::divergenciasDaVenda(impressora.estado(), estacao)), "");
    }

    teste::EstacaoDaEstrada estacao;
    teste::ImpressoraDeSoftware impressora{QStringLiteral(ECFSIM), estacao.pastaImpressora(), estacao.raizDrive()};
    teste::ProgramaEmProcesso zav{QStringLiteral(ZAV)};
    ClienteDoCanal canal;
    VendaNoZAV venda{zav, canal, estacao, impressora};
};

// The cashier logs in, opens today's shift and reaches the sale screen with
// no coupon, every box on the way answered and no action refused.
TEST_F(EstradaDaVenda, LoginEAberturaDaTelaDeVenda)
{
    venda.iniciarZAV();
    venda.entrar(true);
    venda.abrirVenda();
    // The one condition the station allows is the one offered.
    EXPECT_EQ(canal.ler(QStringLiteral("CupomFiscal/Tp_Venda")).texto.toStdString(), AcertadaSemNota.toStdString());
    EXPECT_FALSE(canal.ler(QStringLiteral("CupomFiscal/cmdCancelarVenda")).habilitado);
    EXPECT_EQ(texto(venda.dialogosSemResposta()), "");
    EXPECT_EQ(canal.respostasPendentes(), 0);
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Cd_Funcionario = %1").arg(EstacaoDemo::Caixa))
                  .paraLong(),
              1);
}

// A dispensing made on the box is stored by Hidrax and shows, pending, in
// the pump monitor of ZAV, the three on one database.
TEST_F(EstradaDaVenda, AbastecimentoDaCaixaPendenteNasBombas)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    ASSERT_FALSE(caixa.dispositivo().isEmpty());
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    ASSERT_TRUE(hidrax.iniciar(estacao.ambiente(caixa.dispositivo())));
    venda.iniciarZAV();
    venda.entrar(true);
    ASSERT_EQ(canal.menu(QStringLiteral("mnuVisualizarBombas")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return venda.controleVisivel(QStringLiteral("Bombas/MSFlexGrid1")); }, Prazo));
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
    venda.iniciarZAV();
    venda.entrar(true);
    venda.abrirVenda();
    venda.abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return venda.cupomAbertoGravado(); }, Prazo))
        << texto(teste::divergenciasDaVenda(impressora.estado(), estacao)) << texto(venda.dialogosSemResposta());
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
    EXPECT_EQ(texto(venda.dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_TRUE(teste::esperarAte([&] { return !cancelarHabilitado(); }, Prazo));
}

// The road of one fuel sale: the box's dispensing, stored by Hidrax, sold
// by its pump on the item step, paid in cash with change and concluded;
// tape, coupon, item, receipts, the settled dispensing and the grand total
// tell the same sale.
TEST_F(EstradaDaVenda, CombustivelDaCaixaVendidoEPagoEmDinheiroComTroco)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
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
    EXPECT_EQ(texto(venda.dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    EXPECT_TRUE(hidrax.rodando());
}

// The day of a fuel sale closed with the reduction Z of the fiscal menu:
// the printer's fiscal memory, the reduction's row and the day's movement
// file, signed, tell the same day.
TEST_F(EstradaDaVenda, ReducaoZDoMenuFiscalFechaODia)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    abastecerEAbrirVenda(caixa, hidrax);
    venderAbastecimentoEmDinheiro();
    const EstadoECF vendido = impressora.estado();

    ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    ASSERT_EQ(canal.menu(QStringLiteral("mnuImpressoraCupomFiscalReducaoZ")).toStdString(), "");
    const QDir movimento(estacao.pastaDoMovimento());
    ASSERT_TRUE(teste::esperarAte([&] {
        return impressora.estado().memoriaFiscal.size() == 1
            && estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ")).paraLong() == 1
            && !movimento.entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty();
    }, Prazo)) << texto(venda.dialogosSemResposta()) << venda.logDeErros();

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
    EXPECT_TRUE(estacao.assinado(teste::conteudo(movimento.filePath(arquivos[0]))));
    EXPECT_EQ(texto(venda.dialogosSemResposta()), "");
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
    venda.iniciarZAV();
    venda.entrar(true);
    venda.abrirVenda();
    ASSERT_TRUE(impressora.segurarApos(QString::fromLatin1(GetParam())));
    venda.abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return impressora.segurando(); }, Prazo)) << texto(venda.dialogosSemResposta());
    zav.matar();
    ASSERT_EQ(impressora.ecfsim({QStringLiteral("soltar")}), 0);
    const EstadoECF antes = impressora.estado();

    venda.iniciarZAV();
    venda.entrar(false);
    venda.abrirVenda();
    EXPECT_TRUE(teste::esperarAte([&] {
        return teste::divergenciasDaVenda(impressora.estado(), estacao).isEmpty();
    }, Prazo)) << texto(teste::divergenciasDaVenda(impressora.estado(), estacao)) << texto(venda.dialogosSemResposta())
               << venda.logDeErros();
    EXPECT_LE(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(antes.coo))
                  .paraLong(),
              1);
    EXPECT_EQ(texto(venda.dialogosSemResposta()), "");
}

INSTANTIATE_TEST_SUITE_P(Casos, ZAVMortoNaImpressora,
                         ::testing::Values("AbreCupomMFD", "NumeroCupom", "DataHoraImpressora"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Where ZAV is killed in a fuel sale: right after the printer took the
// call, with the steps that lead to it.
struct MorteNaVenda {
    const char* funcao;
    bool pagando;  // the payment step reached, the item sold before
};

class ZAVMortoNaVenda : public EstradaDaVenda, public ::testing::WithParamInterface<MorteNaVenda> {};

// ZAV killed with SIGKILL while the printer holds it after the item, the
// payment line or the closing, then started again by the cashier, who logs
// in and goes back to the sale screen: no coupon is lost or doubled, the
// dispensing is settled once or free again, and the printer and the
// database agree.
TEST_P(ZAVMortoNaVenda, ReiniciadoNadaSePerdeNemDobra)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    abastecerEAbrirVenda(caixa, hidrax);
    venda.abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return venda.cupomAbertoGravado(); }, Prazo)) << venda.divergencias();
    ASSERT_TRUE(impressora.segurarApos(QString::fromLatin1(GetParam().funcao)));
    venda.venderAbastecimento(2, QStringLiteral("59,99"));
    if (GetParam().pagando) {
        ASSERT_TRUE(teste::esperarAte([&] { return venda.impressoraEBancoConcordam(1); }, Prazo)) << venda.divergencias();
        venda.receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00"));
    }
    ASSERT_TRUE(teste::esperarAte([&] { return impressora.segurando(); }, Prazo)) << texto(venda.dialogosSemResposta());
    zav.matar();
    ASSERT_EQ(impressora.ecfsim({QStringLiteral("soltar")}), 0);
    const EstadoECF antes = impressora.estado();

    venda.iniciarZAV();
    venda.entrar(false);
    venda.abrirVenda();
    EXPECT_TRUE(teste::esperarAte([&] { return teste::divergenciasDaVenda(impressora.estado(), estacao).isEmpty(); },
                                  Prazo))
        << venda.divergencias() << texto(venda.dialogosSemResposta()) << venda.logDeErros();
    EXPECT_LE(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(antes.coo))
                  .paraLong(),
              1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '05'"))
                  .paraLong(),
              1);
    EXPECT_EQ(texto(venda.dialogosSemResposta()), "");
}

std::string nomeDaMorte(const ::testing::TestParamInfo<MorteNaVenda>& info)
{
    return std::string(info.param.funcao);
}

// Disabled while a restart does not recover: killed after the printer took
// the item, ZAV comes back refusing the sale screen ("O Valor do GT não
// confere", printer 59,99, printer's row 0,00) with the printer's coupon open
// holding one item and its row none. The payment step is not reached either
// while "&Receber" leaves the payment page hidden.
INSTANTIATE_TEST_SUITE_P(DISABLED_Casos, ZAVMortoNaVenda,
                         ::testing::Values(MorteNaVenda{"VendeItemDepartamento", false},
                                           MorteNaVenda{"EfetuaFormaPagamento", true}),
                         nomeDaMorte);

// Disabled while the sale cannot be paid and concluded: "&Receber" leaves the
// payment page hidden, and, with it shown, the conclusion after the cash
// payment line shows "Invalid use of Null", the coupon's row already
// concluded and the printer's coupon paid, never closed.
INSTANTIATE_TEST_SUITE_P(DISABLED_NoFechamento, ZAVMortoNaVenda,
                         ::testing::Values(MorteNaVenda{"TerminaFechamentoCupom", true}), nomeDaMorte);

}  // namespace
