#pragma once

#include "BibliotecaECF.h"
#include "EstadoECF.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class TravaDeArquivo;

// A software fiscal printer behind the library interface. Its state lives in
// "estado.json" of its folder and is read and saved around every call (under
// a lock file), so a restarted program finds the printer as it left it and
// the command-line tool can change it, faults included, while a program runs.
// What it prints goes to "bobina.txt" (the tape), each call to "jornal.txt";
// return files go to the root of drive C ("Retorno.txt").
//
// A command the printer refuses (wrong document state, a day waiting for its
// reduction Z, no paper) flags ST1 and answers -27 while the extended return
// is on, 1 otherwise, as the library reports a status error.
//
// The printer never loses its memory quietly. A state file it cannot read or
// parse stops every call with a numbered error naming the file, which is
// never written over; no state file at all is a new printer from the factory.
// A folder where the state cannot be locked or saved fails the library's
// calls with 0, as a printer that stops answering, and the members that show
// or change the state with a numbered error naming the folder or file; a
// tape or journal that cannot be written fails the call with 0 as well.
class SimuladorECF : public BibliotecaECF {
public:
    // raizDrive: the folder standing for drive C; empty takes Caminhos::raizDrive().
    explicit SimuladorECF(QString pasta, QString raizDrive = {});
    ~SimuladorECF() override;
    SimuladorECF(const SimuladorECF&) = delete;
    SimuladorECF& operator=(const SimuladorECF&) = delete;

    // The station's printer folder: VEXO_ECF, or the program folder's "ecf".
    static QString pastaPadrao();

    QString pasta() const { return m_pasta; }
    QString arquivoEstado() const;
    QString arquivoBobina() const;
    QString arquivoJornal() const;
    QString arquivoRetorno() const;
    // The function whose next call holds its caller, set by segurarApos.
    QString arquivoSegurar() const;
    // Present while a caller is held; removing it lets the caller go on.
    QString arquivoSegurando() const;

    // Calls made through this object, in order, with their argument texts as
    // sent (answer buffers as the library left them) and the code returned.
    struct Chamada {
        QString funcao;
        QList<QByteArray> argumentos;
        int codigo = 0;
    };
    const std::vector<Chamada>& chamadas() const { return m_chamadas; }
    QStringList funcoesChamadas() const;
    void limparChamadas() { m_chamadas.clear(); }

    // The state as saved now.
    EstadoECF estado() const;
    // Changes the state under the lock and saves it.
    void alterar(const std::function<void(EstadoECF&)>& mudanca);

    // Faults. A code injected for a function is returned by its next calls
    // (one per injection) without the printer acting; a reply injected for a
    // function is written into the answer of its next call instead of the
    // printer's (integers: the text "a,b,c").
    void injetarCodigo(const QString& funcao, int codigo, int vezes = 1);
    void injetarResposta(const QString& funcao, const QByteArray& bytes);
    void injetarStatus(int st1, int st2);     // after the next accepted command
    void definirPapel(EstadoPapelECF papel);
    void definirLigada(bool ligada);
    void definirPortaIndisponivel(bool indisponivel);
    void definirBibliotecaAusente(bool ausente);
    // The next call of the function, done and saved, holds its caller until
    // arquivoSegurando() is removed: the moment to kill a program exactly.
    void segurarApos(const QString& funcao);
    QString seguraApos() const;
    void limparFalhas();

    bool portaAberta() const { return m_portaAberta; }
    // The printer's clock now.
    QDateTime relogio() const;

    // BibliotecaECF
    int AbrePortaSerial() override;
    int FechaPortaSerial() override;
    int RetornoImpressora(qint16& ack, qint16& st1, qint16& st2) override;
    int VerificaEstadoImpressora(qint16& ack, qint16& st1, qint16& st2) override;
    int VerificaImpressoraLigada() override;
    int ResetaImpressora() override;
    int VerificaTipoImpressora(QByteArray& tipo) override;
    int MonitoramentoPapel(QByteArray& linhas) override;

    int ProgramaHorarioVerao() override;
    int AlteraSimboloMoeda(const QByteArray& simbolo) override;
    int ProgramaAliquota(const QByteArray& aliquota, qint16 vinculo) override;
    int NomeiaTotalizadorNaoSujeitoIcms(qint16 indice, const QByteArray& nome) override;
    int ProgramaArredondamento() override;
    int LinhasEntreCupons(qint16 linhas) override;
    int ForcaImpactoAgulhas(qint16 forca) override;
    int HabilitaDesabilitaRetornoEstendidoMFD(const QByteArray& flag) override;
    int VerificaCancelamentoCupom2HorasMFD(QByteArray& flag) override;
    int AtivaDesativaCancelamentoCupom2HorasMFD(qint16 ativar) override;
    int AtivaDesativaVendaUmaLinhaMFD(qint16 ativar) override;

    int AbreCupom(const QByteArray& cnpjCpf) override;
    int AbreCupomMFD(const QByteArray& cnpjCpf, const QByteArray& nome,
                     const QByteArray& endereco) override;
    int VendeItemDepartamento(const QByteArray& codigo, const QByteArray& descricao,
                              const QByteArray& aliquota, const QByteArray& valorUnitario,
                              const QByteArray& quantidade, const QByteArray& acrescimo,
                              const QByteArray& desconto, const QByteArray& indiceDepartamento,
                              const QByteArray& unidade) override;
    int VendeItem(const QByteArray& codigo, const QByteArray& descricao, const QByteArray& aliquota,
                  const QByteArray& tipoQuantidade, const QByteArray& quantidade, qint16 casasDecimais,
                  const QByteArray& valorUnitario, const QByteArray& tipoDesconto,
                  const QByteArray& desconto) override;
    int CancelaItemAnterior() override;
    int CancelaItemGenerico(const QByteArray& numeroItem) override;
    int IniciaFechamentoCupom(const QByteArray& acrescimoDesconto, const QByteArray& tipo,
                              const QByteArray& valor) override;
    int EfetuaFormaPagamento(const QByteArray& forma, const QByteArray& valorCentavos) override;
    int ValorPagoUltimoCupom(QByteArray& valor) override;
    int TerminaFechamentoCupom(const QByteArray& mensagem) override;
    int CancelaCupom() override;

    int LeituraX() override;
    int ImprimeConfiguracoesImpressora() override;
    int ReducaoZ(const QByteArray& data, const QByteArray& hora) override;
    int LeituraMemoriaFiscalData(const QByteArray& inicial, const QByteArray& final_) override;
    int LeituraMemoriaFiscalReducao(const QByteArray& inicial, const QByteArray& final_) override;
    int LeituraMemoriaFiscalDataMFD(const QByteArray& inicial, const QByteArray& final_,
                                    const QByteArray& tipo) override;
    int RelatorioTipo60Mestre() override;
    int RelatorioTipo60Analitico() override;
    int LeituraMemoriaFiscalSerialData(const QByteArray& inicial, const QByteArray& final_) override;
    int LeituraMemoriaFiscalSerialDataMFD(const QByteArray& inicial, const QByteArray& final_,
                                          const QByteArray& tipo) override;
    int LeituraMemoriaFiscalReducaoMFD(const QByteArray& inicial, const QByteArray& final_,
                                       const QByteArray& tipo) override;
    int LeituraMemoriaFiscalSerialReducaoMFD(const QByteArray& inicial, const QByteArray& final_,
                                             const QByteArray& tipo) override;
    int DataHoraReducao(QByteArray& data, QByteArray& hora) override;
    int LeituraMemoriaFiscalSerialReducao(const QByteArray& inicial, const QByteArray& final_) override;
    int DadosUltimaReducaoMFD(QByteArray& dados) override;
    int FlagsFiscais3MFD(qint16& flags) override;
    int DownloadMF(const QByteArray& arquivo) override;
    int DownloadMFD(const QByteArray& arquivo, const QByteArray& tipo, const QByteArray& inicial,
                    const QByteArray& final_, const QByteArray& usuario) override;
    int FormatoDadosMFD(const QByteArray& origem, const QByteArray& destino, const QByteArray& formato,
                        const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final_,
                        const QByteArray& usuario) override;
    int GeraRegistrosCAT52MFDEx(QByteArray& arquivo, QByteArray& data, QByteArray& destino) override;

    int Sangria(const QByteArray& valorCentavos) override;
    int Suprimento(const QByteArray& valor, QByteArray& forma) override;
    int AbreComprovanteNaoFiscalVinculado(QByteArray& forma, const QByteArray& valor,
                                          const QByteArray& numeroCupom) override;
    int UsaComprovanteNaoFiscalVinculado(const QByteArray& texto) override;
    int UsaComprovanteNaoFiscalVinculadoTEF(const QByteArray& texto) override;
    int FechaComprovanteNaoFiscalVinculado() override;
    int RelatorioGerencial(const QByteArray& texto) override;
    int FechaRelatorioGerencial() override;
    int RelatorioGerencialTEF(QByteArray& texto) override;
    int FinalizaModoTEF() override;
    int AcionaGaveta() override;
    int VerificaEstadoGaveta(qint16& estado) override;

    int FlagsFiscais(qint16& flags) override;
    int NumeroSerie(QByteArray& serie) override;
    int NumeroLoja(QByteArray& loja) override;
    int NumeroCaixa(QByteArray& caixa) override;
    int ValorTotalizadorNaoFiscal(QByteArray& totalizador, QByteArray& valor) override;
    int ValorFormaPagamento(QByteArray& forma, QByteArray& valor) override;
    int Acrescimos(QByteArray& valor) override;
    int Cancelamentos(QByteArray& valor) override;
    int Descontos(QByteArray& valor) override;
    int SubTotal(QByteArray& valor) override;
    int GrandeTotal(QByteArray& valor) override;
    int DataMovimento(QByteArray& data) override;
    int DataHoraImpressora(QByteArray& data, QByteArray& hora) override;
    int DataHoraUltimoDocumentoMFD(QByteArray& dataHora) override;
    int UltimoItemVendido(QByteArray& item) override;
    int NumeroReducoes(QByteArray& reducoes) override;
    int NumeroCuponsCancelados(QByteArray& cancelados) override;
    int NumeroOperacoesNaoFiscais(QByteArray& gnf) override;
    int NumeroCupom(QByteArray& coo) override;
    int ContadorCupomFiscalMFD(QByteArray& ccf) override;
    int ContadorRelatoriosGerenciaisMFD(QByteArray& grg) override;
    int ContadorComprovantesCreditoMFD(QByteArray& cdc) override;
    int VerificaTotalizadoresParciais(QByteArray& totalizadores) override;
    int VerificaIndiceAliquotasIss(QByteArray& indices) override;

    int MarcaModeloTipoImpressoraMFD(QByteArray& marca, QByteArray& modelo, QByteArray& tipo) override;
    int VersaoFirmwareMFD(QByteArray& versao) override;
    int DataHoraGravacaoUsuarioSWBasicoMFAdicional(QByteArray& usuario, QByteArray& softwareBasico,
                                                   QByteArray& letra) override;
    int CNPJMFD(QByteArray& cnpj) override;
    int InscricaoEstadualMFD(QByteArray& ie) override;

private:
    struct Contexto;
    using Acao = std::function<int(Contexto&)>;
    // Where a call leaves its answers, for the journal and injected replies.
    struct Saidas {
        QList<QByteArray*> textos;
        QList<qint16*> inteiros;
    };

    // One call: lock, read the state, faults and gates, the action, injected
    // replies, save, tape and journal.
    int executar(const QString& funcao, const QList<QByteArray>& argumentos, const Acao& acao,
                 const Saidas& saidas = {});
    int atender(const QString& funcao, const QList<QByteArray>& argumentos, const Acao& acao, const Saidas& saidas);
    // Holds the caller when the call just done is the one asked for.
    void segurarSePedido(const QString& funcao) const;
    int despachar(Contexto& c, const QString& funcao, const Acao& acao);
    // A query answering one buffer with the given text.
    int responder(const QString& funcao, QByteArray& buffer, const std::function<QByteArray(const EstadoECF&)>& resposta);
    QString arquivoTrava() const;
    // The serial reading of the range into the return file.
    int gravarLeitura(const EstadoECF& e, const std::function<bool(const ReducaoZECF&)>& faixa);
    // A path the library was given: on drive C under this printer's drive.
    QString caminhoLocal(const QByteArray& caminho) const;
    // Takes the lock over the state, making the folder when it is missing.
    void travar(TravaDeArquivo& trava) const;
    // The state, and in lido the file's bytes (none before the first save).
    EstadoECF lerEstado(QByteArray& lido) const;
    [[noreturn]] void recusarEstado(int32_t numero, const QString& motivo) const;
    void gravarEstado(const EstadoECF& e, const QByteArray& lido) const;
    // Journals the call; the code returned, 0 when the journal refuses it.
    int registrar(const QString& funcao, const QList<QByteArray>& argumentos, const Saidas& saidas, int codigo);

    QString m_pasta;
    QString m_raizDrive;
    bool m_portaAberta = false;
    std::vector<Chamada> m_chamadas;
    // The state last parsed here and the file's bytes it was parsed from:
    // bytes equal to these give the same state without parsing them again.
    // Keyed by the whole content, so another process's save is always seen.
    mutable QByteArray m_bytesLidos;
    mutable EstadoECF m_estadoLido;
};
