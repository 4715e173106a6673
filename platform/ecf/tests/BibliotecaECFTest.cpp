#include "SimuladorDeTeste.h"

#include "BibliotecaECF.h"

#include <functional>
#include <vector>

using teste::SimuladorDeTeste;

namespace {

// Whatever a call takes: a text, answer buffers and integers.
struct Argumentos {
    QByteArray texto = "1";
    QByteArray a = QByteArray(20, ' ');
    QByteArray b = QByteArray(20, ' ');
    QByteArray c = QByteArray(20, ' ');
    qint16 x = 0;
    qint16 y = 0;
    qint16 z = 0;
};

// One call of every function of the interface, in its order.
const std::vector<std::function<int(SimuladorECF&, Argumentos&)>> chamadas = {
    [](SimuladorECF& s, Argumentos&) { return s.AbrePortaSerial(); },
    [](SimuladorECF& s, Argumentos&) { return s.FechaPortaSerial(); },
    [](SimuladorECF& s, Argumentos& g) { return s.RetornoImpressora(g.x, g.y, g.z); },
    [](SimuladorECF& s, Argumentos& g) { return s.VerificaEstadoImpressora(g.x, g.y, g.z); },
    [](SimuladorECF& s, Argumentos&) { return s.VerificaImpressoraLigada(); },
    [](SimuladorECF& s, Argumentos&) { return s.ResetaImpressora(); },
    [](SimuladorECF& s, Argumentos& g) { return s.VerificaTipoImpressora(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.MonitoramentoPapel(g.a); },
    [](SimuladorECF& s, Argumentos&) { return s.ProgramaHorarioVerao(); },
    [](SimuladorECF& s, Argumentos& g) { return s.AlteraSimboloMoeda(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.ProgramaAliquota(g.texto, 1); },
    [](SimuladorECF& s, Argumentos& g) { return s.NomeiaTotalizadorNaoSujeitoIcms(1, g.texto); },
    [](SimuladorECF& s, Argumentos&) { return s.ProgramaArredondamento(); },
    [](SimuladorECF& s, Argumentos&) { return s.LinhasEntreCupons(1); },
    [](SimuladorECF& s, Argumentos&) { return s.ForcaImpactoAgulhas(1); },
    [](SimuladorECF& s, Argumentos& g) { return s.HabilitaDesabilitaRetornoEstendidoMFD(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.VerificaCancelamentoCupom2HorasMFD(g.a); },
    [](SimuladorECF& s, Argumentos&) { return s.AtivaDesativaCancelamentoCupom2HorasMFD(1); },
    [](SimuladorECF& s, Argumentos&) { return s.AtivaDesativaVendaUmaLinhaMFD(1); },
    [](SimuladorECF& s, Argumentos& g) { return s.AbreCupom(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.AbreCupomMFD(g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) {
        return s.VendeItemDepartamento(g.texto, g.texto, g.texto, g.texto, g.texto, g.texto, g.texto, g.texto, g.texto);
    },
    [](SimuladorECF& s, Argumentos& g) {
        return s.VendeItem(g.texto, g.texto, g.texto, g.texto, g.texto, 1, g.texto, g.texto, g.texto);
    },
    [](SimuladorECF& s, Argumentos&) { return s.CancelaItemAnterior(); },
    [](SimuladorECF& s, Argumentos& g) { return s.CancelaItemGenerico(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.IniciaFechamentoCupom(g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.EfetuaFormaPagamento(g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.ValorPagoUltimoCupom(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.TerminaFechamentoCupom(g.texto); },
    [](SimuladorECF& s, Argumentos&) { return s.CancelaCupom(); },
    [](SimuladorECF& s, Argumentos&) { return s.LeituraX(); },
    [](SimuladorECF& s, Argumentos&) { return s.ImprimeConfiguracoesImpressora(); },
    [](SimuladorECF& s, Argumentos& g) { return s.ReducaoZ(g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalData(g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalReducao(g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalDataMFD(g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos&) { return s.RelatorioTipo60Mestre(); },
    [](SimuladorECF& s, Argumentos&) { return s.RelatorioTipo60Analitico(); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalSerialData(g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalSerialDataMFD(g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalReducaoMFD(g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalSerialReducaoMFD(g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.DataHoraReducao(g.a, g.b); },
    [](SimuladorECF& s, Argumentos& g) { return s.LeituraMemoriaFiscalSerialReducao(g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.DadosUltimaReducaoMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.FlagsFiscais3MFD(g.x); },
    [](SimuladorECF& s, Argumentos& g) { return s.DownloadMF(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.DownloadMFD(g.texto, g.texto, g.texto, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) {
        return s.FormatoDadosMFD(g.texto, g.texto, g.texto, g.texto, g.texto, g.texto, g.texto);
    },
    [](SimuladorECF& s, Argumentos& g) { return s.GeraRegistrosCAT52MFDEx(g.a, g.b, g.c); },
    [](SimuladorECF& s, Argumentos& g) { return s.Sangria(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.Suprimento(g.texto, g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.AbreComprovanteNaoFiscalVinculado(g.a, g.texto, g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.UsaComprovanteNaoFiscalVinculado(g.texto); },
    [](SimuladorECF& s, Argumentos& g) { return s.UsaComprovanteNaoFiscalVinculadoTEF(g.texto); },
    [](SimuladorECF& s, Argumentos&) { return s.FechaComprovanteNaoFiscalVinculado(); },
    [](SimuladorECF& s, Argumentos& g) { return s.RelatorioGerencial(g.texto); },
    [](SimuladorECF& s, Argumentos&) { return s.FechaRelatorioGerencial(); },
    [](SimuladorECF& s, Argumentos& g) { return s.RelatorioGerencialTEF(g.a); },
    [](SimuladorECF& s, Argumentos&) { return s.FinalizaModoTEF(); },
    [](SimuladorECF& s, Argumentos&) { return s.AcionaGaveta(); },
    [](SimuladorECF& s, Argumentos& g) { return s.VerificaEstadoGaveta(g.x); },
    [](SimuladorECF& s, Argumentos& g) { return s.FlagsFiscais(g.x); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroSerie(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroLoja(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroCaixa(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.ValorTotalizadorNaoFiscal(g.a, g.b); },
    [](SimuladorECF& s, Argumentos& g) { return s.ValorFormaPagamento(g.a, g.b); },
    [](SimuladorECF& s, Argumentos& g) { return s.Acrescimos(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.Cancelamentos(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.Descontos(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.SubTotal(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.GrandeTotal(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.DataMovimento(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.DataHoraImpressora(g.a, g.b); },
    [](SimuladorECF& s, Argumentos& g) { return s.DataHoraUltimoDocumentoMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.UltimoItemVendido(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroReducoes(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroCuponsCancelados(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroOperacoesNaoFiscais(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.NumeroCupom(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.ContadorCupomFiscalMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.ContadorRelatoriosGerenciaisMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.ContadorComprovantesCreditoMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.VerificaTotalizadoresParciais(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.VerificaIndiceAliquotasIss(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.MarcaModeloTipoImpressoraMFD(g.a, g.b, g.c); },
    [](SimuladorECF& s, Argumentos& g) { return s.VersaoFirmwareMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.DataHoraGravacaoUsuarioSWBasicoMFAdicional(g.a, g.b, g.c); },
    [](SimuladorECF& s, Argumentos& g) { return s.CNPJMFD(g.a); },
    [](SimuladorECF& s, Argumentos& g) { return s.InscricaoEstadualMFD(g.a); },
};

class FuncoesDaBiblioteca : public SimuladorDeTeste {};

// The tool refuses faults for names outside the list, so each function must
// be there under the name its calls are journalled and injected by.
TEST_F(FuncoesDaBiblioteca, AListaNomeiaCadaFuncaoComoOJornal)
{
    sim.limparChamadas();
    for (const auto& chamar : chamadas) {
        Argumentos argumentos;
        chamar(sim, argumentos);
    }
    EXPECT_EQ(sim.funcoesChamadas(), BibliotecaECF::funcoes());
}

}  // namespace
