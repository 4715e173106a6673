#include "SimuladorDeTeste.h"

using teste::SimuladorDeTeste;

namespace {

class CupomNoSimulador : public SimuladorDeTeste {};

TEST_F(CupomNoSimulador, UmCupomCompletoMoveContadoresGrandeTotalETotaisDoDia)
{
    ASSERT_EQ(sim.AbreCupomMFD("12345678909", "FULANO", "RUA A, 1"), 1);
    EXPECT_EQ(flags() & 1, 1);
    // 10.334 x 2.999 = 30.991666: 30.99
    ASSERT_EQ(sim.VendeItemDepartamento("123          ", "GASOLINA COMUM", "1700", "00002,999", "0010,334", "00,00",
                                        "00,00", "1", "LI"), 1);
    ASSERT_EQ(sim.VendeItem("77", "LAVAGEM", "0500", "I", "0001", 3, "10,00", "$", "00,00"), 1);
    EXPECT_EQ(numero(&SimuladorECF::SubTotal, 14), 4099);
    EXPECT_EQ(numero(&SimuladorECF::UltimoItemVendido, 4), 2);

    ASSERT_EQ(sim.IniciaFechamentoCupom("D", "$", "0.99"), 1);
    EXPECT_EQ(flags() & 3, 3);
    EXPECT_EQ(numero(&SimuladorECF::SubTotal, 14), 4000);
    ASSERT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "5000"), 1);
    ASSERT_EQ(sim.TerminaFechamentoCupom("Obrigado pela preferencia"), 1);

    EXPECT_EQ(flags(), 0);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
    EXPECT_EQ(numero(&SimuladorECF::ContadorCupomFiscalMFD, 6), 1);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 4099);
    EXPECT_EQ(numero(&SimuladorECF::Descontos, 14), 99);
    EXPECT_EQ(numero(&SimuladorECF::ValorPagoUltimoCupom, 14), 5000);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("010324"));
    QByteArray forma = "dinheiro";
    QByteArray valor(14, ' ');
    ASSERT_EQ(sim.ValorFormaPagamento(forma, valor), 1);
    EXPECT_EQ(valor, QByteArray("00000000004000"));  // 50,00 received less 10,00 change
    const QByteArray parciais = resposta(&SimuladorECF::VerificaTotalizadoresParciais, 424);
    EXPECT_EQ(parciais.mid(0, 14).toLongLong(), 3099);     // T01 17,00
    EXPECT_EQ(parciais.mid(5 * 14, 14).toLongLong(), 1000);  // T06 ISS 5,00
    EXPECT_EQ(parciais.mid(406, 18).toLongLong(), 4099);
    EXPECT_TRUE(bobina().contains(QStringLiteral("TROCO R$")));
    EXPECT_TRUE(bobina().contains(QStringLiteral("Obrigado pela preferencia")));
}

struct Arredondamento {
    bool modoArredondamento;
    const char* quantidade;
    const char* unitario;
    qint64 centavos;
};

class ValorDoItem : public SimuladorDeTeste, public ::testing::WithParamInterface<Arredondamento> {};

TEST_P(ValorDoItem, CortaOuArredondaConformeOModoProgramado)
{
    const Arredondamento& caso = GetParam();
    if (caso.modoArredondamento) {
        ASSERT_EQ(sim.ProgramaArredondamento(), 1);
    }
    ASSERT_EQ(sim.AbreCupom(""), 1);
    ASSERT_EQ(sim.VendeItemDepartamento("1", "ITEM", "FF", caso.unitario, caso.quantidade, "00,00", "00,00", "1", "UN"), 1);
    EXPECT_EQ(numero(&SimuladorECF::SubTotal, 14), caso.centavos);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorDoItem,
                         ::testing::Values(Arredondamento{false, "0002,000", "00003,459", 691},
                                           Arredondamento{true, "0002,000", "00003,459", 692},
                                           Arredondamento{true, "0000,500", "00006,970", 348},   // 3.485: half to even
                                           Arredondamento{true, "0001,500", "00002,330", 350})); // 3.495

TEST_F(CupomNoSimulador, ComandosForaDeFaseSaoRecusadosComStatus)
{
    EXPECT_EQ(sim.VendeItemDepartamento("1", "ITEM", "1700", "00001,000", "0001,000", "00,00", "00,00", "1", "UN"), -27);
    EXPECT_NE(st1(), 0);
    abrirCupomComItem();
    EXPECT_EQ(st1(), 0);
    EXPECT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "1000"), -27);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    ASSERT_EQ(sim.IniciaFechamentoCupom("A", "$", "00000000000.00"), 1);
    EXPECT_EQ(sim.VendeItemDepartamento("1", "ITEM", "1700", "00001,000", "0001,000", "00,00", "00,00", "1", "UN"), -27);
    EXPECT_EQ(sim.TerminaFechamentoCupom("sem pagar"), -27);
    ASSERT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "500"), 1);
    EXPECT_EQ(sim.TerminaFechamentoCupom("faltam 5,00"), -27);
    EXPECT_EQ(flags() & 1, 1);
}

TEST_F(CupomNoSimulador, ParametrosInvalidosAliquotaEFormaNaoProgramadas)
{
    abrirCupomComItem();
    EXPECT_EQ(sim.VendeItemDepartamento("1", "ITEM", "1900", "00001,000", "0001,000", "00,00", "00,00", "1", "UN"), -3);
    EXPECT_EQ(sim.VendeItemDepartamento("1", "ITEM", "1700", "00001,000", "1 unidade", "00,00", "00,00", "1", "UN"), -2);
    EXPECT_EQ(sim.VendeItemDepartamento("1", "UMA DESCRICAO DE TRINTA LETRAS", "1700", "00001,000", "0001,000",
                                        "00,00", "00,00", "1", "UN"), -2);
    EXPECT_EQ(sim.CancelaItemGenerico("7"), -2);
    ASSERT_EQ(sim.IniciaFechamentoCupom("A", "$", "00000000000.00"), 1);
    EXPECT_EQ(sim.EfetuaFormaPagamento("VALE REFEICAO", "1000"), -24);
    EXPECT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "-1000"), -2);
    EXPECT_EQ(numero(&SimuladorECF::SubTotal, 14), 1000);
}

TEST_F(CupomNoSimulador, CancelarItensSomaNosCancelamentosSemTocarOGrandeTotal)
{
    abrirCupomComItem("00010,000");
    ASSERT_EQ(sim.VendeItemDepartamento("2", "OLEO", "II", "00025,000", "0002,000", "00,00", "00,00", "1", "UN"), 1);
    ASSERT_EQ(sim.VendeItemDepartamento("3", "FILTRO", "NN", "00005,000", "0001,000", "00,00", "00,00", "1", "UN"), 1);
    ASSERT_EQ(sim.CancelaItemGenerico("001"), 1);
    ASSERT_EQ(sim.CancelaItemAnterior(), 1);
    EXPECT_EQ(sim.CancelaItemGenerico("001"), -27);
    EXPECT_EQ(sim.CancelaItemGenerico("009"), -2);
    EXPECT_EQ(numero(&SimuladorECF::SubTotal, 14), 5000);
    EXPECT_EQ(numero(&SimuladorECF::Cancelamentos, 14), 1500);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 6500);
    const QByteArray parciais = resposta(&SimuladorECF::VerificaTotalizadoresParciais, 424);
    EXPECT_EQ(parciais.mid(0, 14).toLongLong(), 0);
    EXPECT_EQ(parciais.mid(224, 14).toLongLong(), 5000);  // I
    EXPECT_EQ(parciais.mid(238, 14).toLongLong(), 0);     // N
}

TEST_F(CupomNoSimulador, CancelarOCupomAbertoNaoGeraDocumentoNovo)
{
    abrirCupomComItem("00012,340");
    ASSERT_EQ(sim.CancelaCupom(), 1);
    EXPECT_EQ(flags() & 1, 0);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
    EXPECT_EQ(numero(&SimuladorECF::Cancelamentos, 14), 1234);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1234);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCuponsCancelados, 4), 1);
    EXPECT_EQ(sim.CancelaCupom(), -27);  // nothing left to cancel
}

TEST_F(CupomNoSimulador, CancelarOUltimoCupomEstornaFormasEContaUmDocumento)
{
    abrirCupomComItem("00020,000");
    ASSERT_EQ(sim.IniciaFechamentoCupom("A", "$", "00000000000.00"), 1);
    ASSERT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "3000"), 1);
    ASSERT_EQ(sim.TerminaFechamentoCupom(""), 1);
    ASSERT_EQ(sim.CancelaCupom(), 1);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 2);
    EXPECT_EQ(numero(&SimuladorECF::Cancelamentos, 14), 2000);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 2000);
    QByteArray forma = "Dinheiro";
    QByteArray valor(14, ' ');
    sim.ValorFormaPagamento(forma, valor);
    EXPECT_EQ(valor.toLongLong(), 0);
    EXPECT_EQ(sim.CancelaCupom(), -27);
    EXPECT_TRUE(bobina().contains(QStringLiteral("CUPOM FISCAL CANCELADO")));
}

TEST_F(CupomNoSimulador, OUltimoCupomSoSeCancelaLogoApósOuDentroDeDuasHoras)
{
    ASSERT_EQ(sim.AtivaDesativaCancelamentoCupom2HorasMFD(0), 1);
    abrirCupomComItem();
    fecharCupom();
    ASSERT_EQ(sim.Sangria("0000000000100"), 1);
    EXPECT_EQ(sim.CancelaCupom(), -27);

    ASSERT_EQ(sim.AtivaDesativaCancelamentoCupom2HorasMFD(1), 1);
    relogio.avancar(2 * 3600 * 1000 + 1000);
    EXPECT_EQ(sim.CancelaCupom(), -27);
    relogio.avancar(-2000);
    EXPECT_EQ(sim.CancelaCupom(), 1);
}

TEST_F(CupomNoSimulador, VinculadoSoDepoisDoCupomPagoNaForma)
{
    abrirCupomComItem("00030,000");
    fecharCupom("Cartao");
    QByteArray dinheiro = "Dinheiro";
    EXPECT_EQ(sim.AbreComprovanteNaoFiscalVinculado(dinheiro, "", ""), -27);
    QByteArray cartao = "CARTAO";
    ASSERT_EQ(sim.AbreComprovanteNaoFiscalVinculado(cartao, "", ""), 1);
    EXPECT_EQ(cartao, QByteArray("Cartao"));
    EXPECT_EQ(sim.UsaComprovanteNaoFiscalVinculado(QByteArray(577, 'x')), -2);
    EXPECT_EQ(sim.UsaComprovanteNaoFiscalVinculado("VIA DO CLIENTE\r\nAUTORIZACAO 123"), 1);
    EXPECT_EQ(sim.UsaComprovanteNaoFiscalVinculadoTEF(QByteArray(618, 'y')), 1);
    ASSERT_EQ(sim.FechaComprovanteNaoFiscalVinculado(), 1);
    EXPECT_EQ(sim.FechaComprovanteNaoFiscalVinculado(), -27);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 2);
    EXPECT_EQ(numero(&SimuladorECF::NumeroOperacoesNaoFiscais, 6), 1);
    EXPECT_TRUE(bobina().contains(QStringLiteral("AUTORIZACAO 123")));
}

TEST_F(CupomNoSimulador, ReinicioNoMeioDoCupomMantemOCupomAberto)
{
    abrirCupomComItem("00010,000");
    {
        SimuladorECF outro(pastaImpressora(), raizDrive());
        qint16 f = 0;
        EXPECT_EQ(outro.FlagsFiscais(f), -5);  // a new process opens its port first
        ASSERT_EQ(outro.AbrePortaSerial(), 1);
        ASSERT_EQ(outro.FlagsFiscais(f), 1);
        EXPECT_EQ(f & 1, 1);
        ASSERT_EQ(outro.VendeItemDepartamento("2", "ARLA", "1700", "00005,000", "0001,000", "00,00", "00,00", "1", "UN"), 1);
        QByteArray item(4, ' ');
        outro.UltimoItemVendido(item);
        EXPECT_EQ(item, QByteArray("0002"));
    }
    fecharCupom();
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1500);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
}

TEST_F(CupomNoSimulador, GavetaAbreEFicaAbertaAteAlguemFechar)
{
    qint16 estado = -1;
    ASSERT_EQ(sim.VerificaEstadoGaveta(estado), 1);
    EXPECT_EQ(estado, 1);
    ASSERT_EQ(sim.AcionaGaveta(), 1);
    sim.VerificaEstadoGaveta(estado);
    EXPECT_EQ(estado, 0);
}

}  // namespace
