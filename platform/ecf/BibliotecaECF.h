#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// The fiscal printer's library as the drivers see it: one method per library
// function, named as the function without its "Bematech_FI_" prefix.
//
// Conventions kept from the library:
// - texts go in as single-byte (Windows-1252) strings;
// - an answer is written into a buffer that the caller filled with blanks to
//   the answer's length; the library overwrites its first bytes and never
//   changes its size (a NUL it writes stays in the buffer);
// - a parameter documented as a "text variable" (printer type, paper
//   monitoring, names written back) may be resized by the library;
// - numbers go in as texts the caller formats or as 16-bit integers;
//   numeric answers fill 16-bit integers passed by reference;
// - every function returns the library's status code: 1 done, 0 communication
//   failed, -1 not executed, -2 invalid parameter, -3 tax rate not programmed,
//   -4 settings file or port name, -5 port not open, -6 printer off,
//   -8 status or return file not written, -24 payment form not programmed,
//   -27 printer status error; any other code means the command was carried
//   out.
// A library that cannot be loaded fails the call with a raised Erro.
class BibliotecaECF {
public:
    virtual ~BibliotecaECF() = default;

    // Lengths of the answer buffers.
    static constexpr int TamanhoValor = 14;               // money in cents
    static constexpr int TamanhoGrandeTotal = 18;
    static constexpr int TamanhoNumeroSerie = 15;
    static constexpr int TamanhoContador4 = 4;            // store, checkout, last item, reductions, cancelled
    static constexpr int TamanhoContador6 = 6;            // COO, CCF, GNF, GRG
    static constexpr int TamanhoData = 6;                 // ddmmyy
    static constexpr int TamanhoHora = 6;                 // hhmmss
    static constexpr int TamanhoDataHoraDocumento = 12;   // ddmmyyhhmmss
    static constexpr int TamanhoTotalizadoresParciais = 424;
    static constexpr int TamanhoIndicesIss = 48;
    static constexpr int TamanhoDadosUltimaReducao = 1278;
    static constexpr int MaximoTextoVinculado = 576;      // per call
    static constexpr int MaximoTextoVinculadoTEF = 618;
    static constexpr int MaximoMensagemFechamento = 490;

    // Port and status.
    virtual int AbrePortaSerial() = 0;
    virtual int FechaPortaSerial() = 0;
    virtual int RetornoImpressora(qint16& ack, qint16& st1, qint16& st2) = 0;
    // st1 carries the paper: 128 and above end of paper, 64 to 127 little paper.
    virtual int VerificaEstadoImpressora(qint16& ack, qint16& st1, qint16& st2) = 0;
    virtual int VerificaImpressoraLigada() = 0;
    virtual int ResetaImpressora() = 0;
    virtual int VerificaTipoImpressora(QByteArray& tipo) = 0;        // text variable: "1" to "4"
    virtual int MonitoramentoPapel(QByteArray& linhas) = 0;          // text variable: lines since little paper

    // Programming.
    virtual int ProgramaHorarioVerao() = 0;                          // toggles
    virtual int AlteraSimboloMoeda(const QByteArray& simbolo) = 0;
    virtual int ProgramaAliquota(const QByteArray& aliquota, qint16 vinculo) = 0;  // "1750"; 0 ICMS, 1 ISS
    virtual int NomeiaTotalizadorNaoSujeitoIcms(qint16 indice, const QByteArray& nome) = 0;
    virtual int ProgramaArredondamento() = 0;
    virtual int LinhasEntreCupons(qint16 linhas) = 0;
    virtual int ForcaImpactoAgulhas(qint16 forca) = 0;               // 1 to 3
    virtual int HabilitaDesabilitaRetornoEstendidoMFD(const QByteArray& flag) = 0;  // "1" / "0"
    virtual int VerificaCancelamentoCupom2HorasMFD(QByteArray& flag) = 0;           // 1-char buffer
    virtual int AtivaDesativaCancelamentoCupom2HorasMFD(qint16 ativar) = 0;
    virtual int AtivaDesativaVendaUmaLinhaMFD(qint16 ativar) = 0;

    // Fiscal coupon.
    virtual int AbreCupom(const QByteArray& cnpjCpf) = 0;
    virtual int AbreCupomMFD(const QByteArray& cnpjCpf, const QByteArray& nome,
                             const QByteArray& endereco) = 0;
    // aliquota: "FF", "II", "NN" or a rate "1700"; valorUnitario "00002,999";
    // quantidade "0010,334"; acrescimo and desconto "00,00"; unidade 2 chars.
    virtual int VendeItemDepartamento(const QByteArray& codigo, const QByteArray& descricao,
                                      const QByteArray& aliquota, const QByteArray& valorUnitario,
                                      const QByteArray& quantidade, const QByteArray& acrescimo,
                                      const QByteArray& desconto, const QByteArray& indiceDepartamento,
                                      const QByteArray& unidade) = 0;
    // tipoQuantidade "I" (whole) or "F" (thousandths: "0002500"); casasDecimais
    // of the unit price; tipoDesconto "$" or "%".
    virtual int VendeItem(const QByteArray& codigo, const QByteArray& descricao,
                          const QByteArray& aliquota, const QByteArray& tipoQuantidade,
                          const QByteArray& quantidade, qint16 casasDecimais,
                          const QByteArray& valorUnitario, const QByteArray& tipoDesconto,
                          const QByteArray& desconto) = 0;
    virtual int CancelaItemAnterior() = 0;
    virtual int CancelaItemGenerico(const QByteArray& numeroItem) = 0;   // "007"
    // acrescimoDesconto "A" or "D"; tipo "$" or "%"; valor "12.50".
    virtual int IniciaFechamentoCupom(const QByteArray& acrescimoDesconto, const QByteArray& tipo,
                                      const QByteArray& valor) = 0;
    virtual int EfetuaFormaPagamento(const QByteArray& forma, const QByteArray& valorCentavos) = 0;
    virtual int ValorPagoUltimoCupom(QByteArray& valor) = 0;            // 14, cents
    virtual int TerminaFechamentoCupom(const QByteArray& mensagem) = 0;
    virtual int CancelaCupom() = 0;                                      // open or last closed

    // Readings and the day.
    virtual int LeituraX() = 0;
    virtual int ImprimeConfiguracoesImpressora() = 0;
    virtual int ReducaoZ(const QByteArray& data, const QByteArray& hora) = 0;     // "dd/mm/yy", "hh:mm:ss"
    virtual int LeituraMemoriaFiscalData(const QByteArray& inicial, const QByteArray& final_) = 0;
    virtual int LeituraMemoriaFiscalReducao(const QByteArray& inicial, const QByteArray& final_) = 0;
    virtual int LeituraMemoriaFiscalDataMFD(const QByteArray& inicial, const QByteArray& final_,
                                            const QByteArray& tipo) = 0;             // "c" / "s"
    // Both write the return file "C:\Retorno.txt" before they return.
    virtual int RelatorioTipo60Mestre() = 0;
    virtual int RelatorioTipo60Analitico() = 0;
    // The same readings written into the return file instead of printed
    // (the MFD ones also by counters, with the type "c" / "s").
    virtual int LeituraMemoriaFiscalSerialData(const QByteArray& inicial, const QByteArray& final_) = 0;
    virtual int LeituraMemoriaFiscalSerialDataMFD(const QByteArray& inicial, const QByteArray& final_,
                                                  const QByteArray& tipo) = 0;
    virtual int LeituraMemoriaFiscalReducaoMFD(const QByteArray& inicial, const QByteArray& final_,
                                               const QByteArray& tipo) = 0;
    virtual int LeituraMemoriaFiscalSerialReducaoMFD(const QByteArray& inicial, const QByteArray& final_,
                                                     const QByteArray& tipo) = 0;
    // "ddmmyy" and "hhmmss" of the last reduction Z (zeros before the first).
    virtual int DataHoraReducao(QByteArray& data, QByteArray& hora) = 0;                 // 6, 6
    // The reading of the reductions "0001" to "0001" written into the return
    // file, the user's order after "Usuário:".
    virtual int LeituraMemoriaFiscalSerialReducao(const QByteArray& inicial, const QByteArray& final_) = 0;
    // The 37 comma-separated fields of the last reduction Z.
    virtual int DadosUltimaReducaoMFD(QByteArray& dados) = 0;                            // 1278
    virtual int FlagsFiscais3MFD(qint16& flags) = 0;     // 16 ISS discount allowed

    // Memory downloads and fiscal files, written at the paths given (paths
    // on drive C written the Windows way) before the call returns.
    virtual int DownloadMF(const QByteArray& arquivo) = 0;
    // tipo "1" dates "ddmmyyyy", "2" COO "000000"; usuario the user's order.
    virtual int DownloadMFD(const QByteArray& arquivo, const QByteArray& tipo, const QByteArray& inicial,
                            const QByteArray& final_, const QByteArray& usuario) = 0;
    // A detail-memory download as text: origin, destination, format "0",
    // then the range as DownloadMFD takes it.
    virtual int FormatoDadosMFD(const QByteArray& origem, const QByteArray& destino, const QByteArray& formato,
                                const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final_,
                                const QByteArray& usuario) = 0;
    // The CAT52 file of the day "dd/mm/yyyy" from a detail-memory download;
    // text variables: the download's path and the produced file's path come
    // back in the first and third.
    virtual int GeraRegistrosCAT52MFDEx(QByteArray& arquivo, QByteArray& data, QByteArray& destino) = 0;

    // Cash documents, vouchers, management reports and the drawer.
    virtual int Sangria(const QByteArray& valorCentavos) = 0;                     // "0000000002550"
    virtual int Suprimento(const QByteArray& valor, QByteArray& forma) = 0;       // "00000000025,50"
    virtual int AbreComprovanteNaoFiscalVinculado(QByteArray& forma, const QByteArray& valor,
                                                  const QByteArray& numeroCupom) = 0;
    virtual int UsaComprovanteNaoFiscalVinculado(const QByteArray& texto) = 0;
    virtual int UsaComprovanteNaoFiscalVinculadoTEF(const QByteArray& texto) = 0;
    virtual int FechaComprovanteNaoFiscalVinculado() = 0;
    virtual int RelatorioGerencial(const QByteArray& texto) = 0;
    virtual int FechaRelatorioGerencial() = 0;
    // TEF text: into the open linked voucher, else into the management
    // report, which it opens when none is open. A text variable: the text
    // comes back as printed.
    virtual int RelatorioGerencialTEF(QByteArray& texto) = 0;
    virtual int FinalizaModoTEF() = 0;
    virtual int AcionaGaveta() = 0;
    virtual int VerificaEstadoGaveta(qint16& estado) = 0;                         // 0 open, 1 closed

    // Queries. Each answer buffer has the length named beside it.
    virtual int FlagsFiscais(qint16& flags) = 0;         // 1 open coupon, 2 closing, 4 summer time, 8 day closed, 32 reduction pending
    virtual int NumeroSerie(QByteArray& serie) = 0;                       // 15
    virtual int NumeroLoja(QByteArray& loja) = 0;                         // 4
    virtual int NumeroCaixa(QByteArray& caixa) = 0;                       // 4
    virtual int ValorTotalizadorNaoFiscal(QByteArray& totalizador, QByteArray& valor) = 0;  // name, 14
    virtual int ValorFormaPagamento(QByteArray& forma, QByteArray& valor) = 0;              // name, 14
    virtual int Acrescimos(QByteArray& valor) = 0;                        // 14
    virtual int Cancelamentos(QByteArray& valor) = 0;                     // 14
    virtual int Descontos(QByteArray& valor) = 0;                         // 14
    virtual int SubTotal(QByteArray& valor) = 0;                          // 14
    virtual int GrandeTotal(QByteArray& valor) = 0;                       // 18
    virtual int DataMovimento(QByteArray& data) = 0;                      // 6, "000000" without a day
    virtual int DataHoraImpressora(QByteArray& data, QByteArray& hora) = 0;   // 6, 6
    virtual int DataHoraUltimoDocumentoMFD(QByteArray& dataHora) = 0;     // 12
    virtual int UltimoItemVendido(QByteArray& item) = 0;                  // 4
    virtual int NumeroReducoes(QByteArray& reducoes) = 0;                 // 4
    virtual int NumeroCuponsCancelados(QByteArray& cancelados) = 0;       // 4
    virtual int NumeroOperacoesNaoFiscais(QByteArray& gnf) = 0;           // 6
    virtual int NumeroCupom(QByteArray& coo) = 0;                         // 6
    virtual int ContadorCupomFiscalMFD(QByteArray& ccf) = 0;              // 6
    virtual int ContadorRelatoriosGerenciaisMFD(QByteArray& grg) = 0;     // 6
    virtual int ContadorComprovantesCreditoMFD(QByteArray& cdc) = 0;      // 4
    // Slots 1 to 16 at 1 + 14(n-1); exempt 225, not taxed 239, substitution
    // 253, withdrawals 379, supplies 393 (14 each); grand total 407 (18).
    virtual int VerificaTotalizadoresParciais(QByteArray& totalizadores) = 0;   // 424
    // Two-digit slot numbers of the ISS rates, "01,03," ... blank-filled.
    virtual int VerificaIndiceAliquotasIss(QByteArray& indices) = 0;            // 48

    // Identity.
    virtual int MarcaModeloTipoImpressoraMFD(QByteArray& marca, QByteArray& modelo, QByteArray& tipo) = 0;  // 15, 20, 7
    virtual int VersaoFirmwareMFD(QByteArray& versao) = 0;                // 6
    // "dd/mm/yyyy hh:mm:ss" of the user's and of the firmware's recording, and
    // the additional memory's letter (20, 20, 5 or 19, 19, 1).
    virtual int DataHoraGravacaoUsuarioSWBasicoMFAdicional(QByteArray& usuario, QByteArray& softwareBasico,
                                                           QByteArray& letra) = 0;
    virtual int CNPJMFD(QByteArray& cnpj) = 0;                            // 20
    virtual int InscricaoEstadualMFD(QByteArray& ie) = 0;                 // 20

    // The names of the functions above, as the journal and the fault
    // injection name them.
    static const QStringList& funcoes();

    // The library the drivers use: the one installed, or else the process's
    // software printer kept in VEXO_ECF (default: the program folder's "ecf").
    static BibliotecaECF& atual();
    // Installs a library (not owned; nullptr restores the default) and returns
    // the one it replaces.
    static BibliotecaECF* instalar(BibliotecaECF* biblioteca);
};
