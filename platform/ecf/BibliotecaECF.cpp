/*
 * Decides which printer library the drivers talk to and holds the list of function names. One
 * process-wide pointer selects the library: while it is null, calls go to a software printer
 * created on first demand, otherwise to the installed object. The pointer is read again at each
 * request, so an installation takes effect from the next request on, while a reference obtained
 * earlier keeps pointing at the previous library.
 */
#include "BibliotecaECF.h"

#include "SimuladorECF.h"

#include <memory>

namespace {

// Not owned: whoever installs a library must keep it alive until another one, or nullptr, takes
// its place, because atual() dereferences this pointer without further checks.
BibliotecaECF* g_instalada = nullptr;

// The station's own printer when nothing else was installed: the software
// printer in VEXO_ECF, or in the program folder's "ecf".
BibliotecaECF& padrao()
{
    // Created at the first request that finds nothing installed, so a process that installs its
    // own library beforehand never builds the simulator. The folder is read at that moment only.
    // The object then lasts until the process ends, and removing an installed library brings back
    // this same simulator with the state it had.
    static std::unique_ptr<SimuladorECF> simulador;
    if (!simulador)
        simulador = std::make_unique<SimuladorECF>(SimuladorECF::pastaPadrao());
    return *simulador;
}

}  // namespace

const QStringList& BibliotecaECF::funcoes()
{
    // Built once, at the first call, and shared by reference afterwards. Nothing ties the texts to
    // the virtual methods, so a method added, renamed or removed in the class needs the same
    // change here by hand.
    static const QStringList nomes{
        QStringLiteral("AbrePortaSerial"), QStringLiteral("FechaPortaSerial"), QStringLiteral("RetornoImpressora"),
        QStringLiteral("VerificaEstadoImpressora"), QStringLiteral("VerificaImpressoraLigada"),
        QStringLiteral("ResetaImpressora"), QStringLiteral("VerificaTipoImpressora"),
        QStringLiteral("MonitoramentoPapel"), QStringLiteral("ProgramaHorarioVerao"),
        QStringLiteral("AlteraSimboloMoeda"), QStringLiteral("ProgramaAliquota"),
        QStringLiteral("NomeiaTotalizadorNaoSujeitoIcms"), QStringLiteral("ProgramaArredondamento"),
        QStringLiteral("LinhasEntreCupons"), QStringLiteral("ForcaImpactoAgulhas"),
        QStringLiteral("HabilitaDesabilitaRetornoEstendidoMFD"),
        QStringLiteral("VerificaCancelamentoCupom2HorasMFD"),
        QStringLiteral("AtivaDesativaCancelamentoCupom2HorasMFD"), QStringLiteral("AtivaDesativaVendaUmaLinhaMFD"),
        QStringLiteral("AbreCupom"), QStringLiteral("AbreCupomMFD"), QStringLiteral("VendeItemDepartamento"),
        QStringLiteral("VendeItem"), QStringLiteral("CancelaItemAnterior"), QStringLiteral("CancelaItemGenerico"),
        QStringLiteral("IniciaFechamentoCupom"), QStringLiteral("EfetuaFormaPagamento"),
        QStringLiteral("ValorPagoUltimoCupom"), QStringLiteral("TerminaFechamentoCupom"),
        QStringLiteral("CancelaCupom"), QStringLiteral("LeituraX"), QStringLiteral("ImprimeConfiguracoesImpressora"), QStringLiteral("ReducaoZ"),
        QStringLiteral("LeituraMemoriaFiscalData"), QStringLiteral("LeituraMemoriaFiscalReducao"),
        QStringLiteral("LeituraMemoriaFiscalDataMFD"), QStringLiteral("RelatorioTipo60Mestre"),
        QStringLiteral("RelatorioTipo60Analitico"),
        QStringLiteral("LeituraMemoriaFiscalSerialData"), QStringLiteral("LeituraMemoriaFiscalSerialDataMFD"),
        QStringLiteral("LeituraMemoriaFiscalReducaoMFD"), QStringLiteral("LeituraMemoriaFiscalSerialReducaoMFD"),
        QStringLiteral("DataHoraReducao"), QStringLiteral("LeituraMemoriaFiscalSerialReducao"),
        QStringLiteral("DadosUltimaReducaoMFD"), QStringLiteral("FlagsFiscais3MFD"), QStringLiteral("DownloadMF"),
        QStringLiteral("DownloadMFD"), QStringLiteral("FormatoDadosMFD"), QStringLiteral("GeraRegistrosCAT52MFDEx"),
        QStringLiteral("Sangria"), QStringLiteral("Suprimento"),
        QStringLiteral("AbreComprovanteNaoFiscalVinculado"), QStringLiteral("UsaComprovanteNaoFiscalVinculado"),
        QStringLiteral("UsaComprovanteNaoFiscalVinculadoTEF"), QStringLiteral("FechaComprovanteNaoFiscalVinculado"),
        QStringLiteral("RelatorioGerencial"), QStringLiteral("FechaRelatorioGerencial"),
        QStringLiteral("RelatorioGerencialTEF"), QStringLiteral("FinalizaModoTEF"),
        QStringLiteral("AcionaGaveta"), QStringLiteral("VerificaEstadoGaveta"), QStringLiteral("FlagsFiscais"),
        QStringLiteral("NumeroSerie"), QStringLiteral("NumeroLoja"), QStringLiteral("NumeroCaixa"),
        QStringLiteral("ValorTotalizadorNaoFiscal"), QStringLiteral("ValorFormaPagamento"),
        QStringLiteral("Acrescimos"), QStringLiteral("Cancelamentos"), QStringLiteral("Descontos"),
        QStringLiteral("SubTotal"), QStringLiteral("GrandeTotal"), QStringLiteral("DataMovimento"),
        QStringLiteral("DataHoraImpressora"), QStringLiteral("DataHoraUltimoDocumentoMFD"),
        QStringLiteral("UltimoItemVendido"), QStringLiteral("NumeroReducoes"),
        QStringLiteral("NumeroCuponsCancelados"), QStringLiteral("NumeroOperacoesNaoFiscais"),
        QStringLiteral("NumeroCupom"), QStringLiteral("ContadorCupomFiscalMFD"),
        QStringLiteral("ContadorRelatoriosGerenciaisMFD"), QStringLiteral("ContadorComprovantesCreditoMFD"), QStringLiteral("VerificaTotalizadoresParciais"),
        QStringLiteral("VerificaIndiceAliquotasIss"), QStringLiteral("MarcaModeloTipoImpressoraMFD"),
        QStringLiteral("VersaoFirmwareMFD"), QStringLiteral("DataHoraGravacaoUsuarioSWBasicoMFAdicional"),
        QStringLiteral("CNPJMFD"), QStringLiteral("InscricaoEstadualMFD")
    };
    return nomes;
}

BibliotecaECF& BibliotecaECF::atual()
{
    return g_instalada ? *g_instalada : padrao();
}

// Meant to be used in pairs: keep the returned pointer and pass it back to undo the installation.
// A returned nullptr means the default was in use, and passing that nullptr back restores it, so
// nested installations unwind correctly in reverse order.
BibliotecaECF* BibliotecaECF::instalar(BibliotecaECF* biblioteca)
{
    BibliotecaECF* anterior = g_instalada;
    g_instalada = biblioteca;
    return anterior;
}
