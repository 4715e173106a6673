#pragma once

#include "EnumeracoesECF.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class BOCaixa;
namespace db {
class Recordset;
}
class BOECF;
class BOEmpresaUsuaria;
class BOSistema;
class BibliotecaECF;
class Currency;
class VOItemCupomFiscal;
class VOMapaResumoECF;
class VOProduto;
class VOReducaoZ;
class VOSistema;

// The fiscal-printer driver the programs hold, whatever the printer model:
// one object per point-of-sale process, created for the model the settings
// name (criar). It holds the system object, the printer record and the time
// before which no command may go to the printer; everything about documents
// is asked of the printer when needed. Each member waits for that time, calls
// the printer library, turns its return code into a numbered error and
// raises its failures with " -> <class>.<member>" appended to their source.
// What the printer models share lives here; each model's class adds what
// differs.
class ImpressoraFiscal {
public:
    virtual ~ImpressoraFiscal();
    ImpressoraFiscal(const ImpressoraFiscal&) = delete;
    ImpressoraFiscal& operator=(const ImpressoraFiscal&) = delete;

    // The driver of a printer model (2 and 3 MP-2x FI, 4 and 7 thermal);
    // none for any other model.
    static std::unique_ptr<ImpressoraFiscal> criar(int32_t Cd_ModeloECF);

    const char* nomeDaClasse() const { return m_classe; }

    // Object state and port.
    virtual void setObBOSistema(BOSistema* sistema);
    virtual BOSistema* ObBOSistema() const { return m_sistema; }
    // The printer record: the driver makes its own at birth, and one set
    // here only takes its place. Read by the station's printer and user
    // company the first time it is asked for without a printer number.
    virtual void setObBOECF(std::shared_ptr<BOECF> registro);
    virtual BOECF& ObBOECF();
    virtual uint8_t Qt_Colunas() const { return 48; }
    virtual void AbrirPortaSerial();
    virtual void FecharPortaSerial();

    // Day opening and programming.
    virtual bool AbrirDia();
    virtual void EntradaSaidaHorarioVerao();
    virtual void AlterarsimboloMoeda(const QString& Cd_simbolo);
    virtual void ProgramarAliquota(const Currency& Pc_Aliquota, Ic_TipoAliquotaEnum Ic_TipoAliquota);
    virtual void NomearTotalizadorNaoSujeitoIcms(uint8_t No_Totalizador, const QString& De_Totalizador);
    virtual void ProgramarParaModoArredondamento();
    virtual void DefinirQuantidadeLinhasEntreCupom(uint8_t Qt_Linhas);
    virtual void DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoEnum No_ImpactoImpressao) = 0;

    // Coupon opening and items. VenderItem takes the item's record, its
    // product's record and the user company; it may raise the item's quantity.
    virtual void AbrirCupomFiscal(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa, const QString& Ds_Endereco);
    virtual bool CupomFiscalEstaAberto();
    // The number of the empty coupon the driver cancelled so the printer
    // could be reset, which its caller still has to close in the database;
    // 0 when none. Each such coupon is given once.
    int32_t tomarCupomCanceladoNoReinicio();
    // Whether the printer's open coupon has its total struck: no more items,
    // only payments and the closing text.
    virtual bool FechamentoDoCupomIniciado();
    virtual void VenderItem(VOItemCupomFiscal& ObVOItem, const VOProduto& ObVOProduto,
                            BOEmpresaUsuaria& mObBOEmpresaUsuaria);
    virtual void VenderItemPP(int32_t Cd_Produto, const Currency& Qt_Unidade, const Currency& Vl_Unitario,
                              const QString& Nm_Produto, const QString& Ds_Tributacao);
    virtual void CancelarVendaItemAnterior();
    virtual void CancelarVendaItemEspecifico(uint8_t No_Item);

    // Closing, payment and cancellation.
    virtual void IniciarFechamentoDeCupom(const Currency& Vl_Desconto, const Currency& Vl_Acrescimo);
    virtual bool LancarRecebimento(const QString& Ds_FormaPagamento, const Currency& Vl_Pagamento);
    virtual Currency ValorPagoCupom();
    virtual bool TerminarFechamentoDeCupom(QString& Ds_Mensagem);
    virtual bool CancelarUltimoCupom();

    // Readings, reduction Z and checks.
    virtual void ImprimirLeituraX();
    virtual void ImprimirReducaoZ();
    virtual void ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                     QString& Ds_Tipo) = 0;
    virtual void ImprimirLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final);
    virtual bool VerificarSeEstaLigada();
    virtual void ResetarImpressora();

    // Cash withdrawal and supply, linked vouchers, drawer.
    virtual void SangrarCaixa(const Currency& Vl_Sangria);
    virtual void SuprirCaixa(const Currency& Vl_Suprimento, QString& Ds_Forma);
    virtual void EmitirComprovanteNaoFiscalVinculadoParaUltimoCupom(QString& Ds_FormaPagamento,
                                                                    const QString& De_Texto);
    virtual bool AbrirComprovanteNaoFiscalVinculadoUltimoCupom(QString& Ds_FormaPagamento);
    virtual bool UsarComprovanteNaoFiscalVinculado(const QString& Ds_Texto);
    virtual bool UsarComprovanteNaoFiscalVinculadoTEF(QString& De_Texto);
    virtual bool FecharComprovanteNaoFiscalVinculado();
    // The voucher of a card manager's reply, Qt_Vias times: as a management
    // report, or linked to the last coupon's payment of the form, falling
    // back to the report when the operator asks to try again.
    virtual bool ImprimirComprovanteTEF(const QStringList& Co_Linhas, uint8_t Qt_Vias, bool Ic_ImprimirLeituraXAntes,
                                        QString& Nm_FormaPagamento);
    // One piece of text into the TEF report, opening it when none is open;
    // the text comes back as it was sent.
    virtual bool AbrirOuUsarRelatorioGerencialTEF(QString& Ds_Texto);
    virtual bool FecharRelatorioGerencial();
    virtual void AbrirGaveta();
    virtual bool GavetaEstaAberta();

    // Identity, counters, clock, totals and state.
    virtual QString No_SerieFabricacao();
    virtual uint8_t No_Filial();
    virtual Tp_EstadoGavetaEnum No_EstadoGaveta();
    virtual uint8_t No_CheckOut();
    virtual Currency Vl_TotalizadorNaoFiscal(QString& Ds_Totalizador);
    virtual Currency Vl_FormaPagamento(QString& Ds_FormaPagamento);
    virtual Tp_ECFEnum Ds_RetornoImpressora();
    virtual Currency Vl_Acrescimos();
    virtual QDateTime Dt_Movimento();
    virtual QDateTime Dt_HoraImpressora();
    virtual bool Ic_HorarioVerao();
    virtual uint8_t No_UltimoItemVendido();
    virtual int32_t No_ContadorReducoes();
    virtual int32_t Qt_CuponsCancelados();
    virtual int32_t Qt_OperacoesNaoFiscais();
    virtual int32_t No_Cupom();
    virtual int32_t No_ContadorCupomFiscal() = 0;
    virtual Currency Vl_Cancelamentos();
    virtual Currency Vl_Descontos();
    virtual Currency Vl_GTotal();
    virtual int16_t Qt_LinhasImpressasAposStatusPoucoPapel() = 0;
    virtual Currency Vl_SubTotal();
    virtual Currency Vl_Totalizador(No_TotalizadorECFEnum No_TipoTotalizador);
    virtual Tp_EstadoPapelEnum No_EstadoPapel();
    virtual void VerificarindicesISS(VOMapaResumoECF& ObVOMapaResumoECF);
    virtual bool TeveSucessoUltimoComando();

    // The fiscal-side members the members above rely on.
    virtual void setIc_ModoEstendido(bool ligado) = 0;
    virtual bool Ic_HabilitadoCancelamentoCupom2Horas() = 0;
    virtual void DefinirCancelamentoCupom2Horas(bool Ic_Cancelar) = 0;
    virtual QDateTime Dt_UltimoDocumento() = 0;
    virtual int32_t No_ContadorGNF();
    virtual int32_t No_ContadorGRG() = 0;
    virtual int32_t No_ContadorCDC();
    // The date and time of the last reduction Z, and the user's order in
    // the printer (from its serial fiscal-memory reading, kept once found).
    virtual QDateTime Dt_UltimaReducaoZ();
    virtual QString No_OrdemUsuario();
    virtual bool Ic_PermiteDescontoISS() = 0;
    // Whether the latest reduction Z stored for this printer was made by the
    // printer on its own; false when none is stored.
    virtual bool Ic_UltimaReducaoZAutomatica();

    // Identification of the printer, its firmware and its user.
    virtual QString Ds_LetraIndicativaMemoriaAdicional() = 0;
    virtual QString Ds_TipoECF() = 0;
    virtual QString Ds_MarcaECF() = 0;
    virtual QString Ds_ModeloECF() = 0;
    virtual QString Ds_VersaoSoftwareBasicoECF() = 0;
    virtual QDateTime Dt_InstalacaoSoftwareECF() = 0;
    virtual QString No_CnpjEmpresaUsuariaECF() = 0;
    virtual QString Cd_IEstadualEmpresaUsuariaECF() = 0;
    // The code of brand, model and version in the identification table, two
    // digits each ("030502").
    virtual QString Cd_IdentificacaoECF();

    // The whole text as one management report, sent in pieces of 576
    // characters; the report's document number.
    virtual int32_t RelatorioGerencial(const QString& Ds_Texto);
    // Operational reports printed as management reports and logged under
    // the station's printer, which must be registered.
    virtual void ImprimirCopiaDeVendaACredito(const QString& Texto);
    // Always the empty text; errors pass through unchanged.
    virtual QString ImprimirCopiaSangriaEmRelatorioGerencial(int32_t No_Sangria, const QString& Nm_TipoRecebimento,
                                                             const Currency& Vl_Sangria);
    // The current totaliser of each nozzle that dispensed, as the automation
    // box in use keeps it.
    virtual void ImprimirVolumeCombustivelVendidoCaixa(BOSistema& ObBOSistema, BOCaixa& ObBOCaixa,
                                                       const QString& Ds_TituloRelatorio = {});
    // The printer's configuration as it prints it, logged even when refused.
    virtual void ImprimeConfiguracaoECF();
    // The point-of-sale software's identification (report number,
    // developer, programs and their digests) and the company's registered
    // printers, as a management report.
    virtual void ImprimirIdentificacaoPAFECF(BOSistema& mObBOSistema);
    // Per nozzle of the user company: the opening and closing totalisers of
    // the days and the litres dispensed in them.
    virtual void ImprimirVolumeCombustivelVendido(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                  BOSistema& mObBOSistema);
    // Per receipt type: what paid this printer's coupons and the cash
    // supplies of the days, with both totals.
    virtual void ImprimirRecebimentosECF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                         BOSistema& mObBOSistema);

    // Fiscal-memory readings of a range of dates or of reduction counters,
    // complete ("c") or simplified ("s"): printed, written by the printer
    // into its return file, or both and then saved at the path given and
    // signed.
    virtual void ImprimirEGravaLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                           QString& Ds_Tipo, QString& Ds_CaminhoENomeArquivo);
    virtual void ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                        QString& Ds_Tipo) = 0;
    virtual void GravarLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                      QString& Ds_Tipo) = 0;
    virtual void ImprimirEGravaLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo,
                                                               QString& Ds_CaminhoENomeArquivo);
    virtual void ImprimirLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                            QString& Ds_Tipo) = 0;
    virtual void GravarLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo) = 0;

    // Downloads of the fiscal memory and of the detail memory into files,
    // the detail memory as text, and the CAT52 files of its days; each
    // signed when asked.
    virtual void DownloadMF(QString& Ds_CaminhoENomeArquivo, bool Ic_AssinarDigitalmente) = 0;
    virtual void DownloadMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_CaminhoENomeArquivo,
                                        int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente) = 0;
    virtual void DownloadMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                    QString& Ds_CaminhoENomeArquivo, int32_t Cd_UsuarioECF,
                                    bool Ic_AssinarDigitalmente) = 0;
    virtual void DownloadArquivoMFD1704PorContador(int32_t No_Inicial, int32_t No_Final,
                                                   QString& Ds_CaminhoENomeArquivo, bool Ic_AssinarDigitalmente) = 0;
    virtual void DownloadArquivoMFD1704PorData(QDateTime Dt_Inicial, QDateTime Dt_Final,
                                               QString Ds_CaminhoENomeArquivo, bool Ic_AssinarDigitalmente) = 0;
    virtual void FormatarDownloadMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                QString& Ds_CaminhoENomeArquivoOrigem,
                                                QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                                bool Ic_AssinarDigitalmente) = 0;
    virtual void FormatarDownloadMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                            QString& Ds_CaminhoENomeArquivoOrigem,
                                            QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                            bool Ic_AssinarDigitalmente) = 0;
    virtual void FazerDownloadEFormatarMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                  QString& Ds_CaminhoENomeArquivoOrigem,
                                                  QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                                  bool Ic_AssinarDigitalmente) = 0;
    virtual void FazerDownloadEFormatarMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                      QString& Ds_CaminhoENomeArquivoOrigem,
                                                      QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                                      bool Ic_AssinarDigitalmente) = 0;

    // The last reduction Z as a new record: the printer's figures, and, when
    // its movement date reads, the company, counters, identification and
    // service-tax slots. The system object given is not used.
    virtual std::shared_ptr<VOReducaoZ> DadosultimaReducaoZ(BOSistema& ObBOSistema);
    // Marks the record's service-tax slots; the same record back.
    virtual VOReducaoZ& VerificarIndicesISSReducaoZ(VOReducaoZ& ObVOReducaoZ);

    // The type-60 reports, written by the printer into its return file.
    virtual bool RelatorioTipo60Analitico();
    virtual bool RelatorioTipo60Mestre();
    // The day's type-60 master record, and then its analytic records, read
    // from the return file and stored for the user company. No return file
    // stores nothing; a master whose date does not read stores nothing.
    virtual void GeraRegistro60Mestre();
    virtual void GeraRegistro60Analitico();

protected:
    explicit ImpressoraFiscal(const char* classe);
    // The creation steps that need the model's own members; each model's
    // constructor runs them last. A step that fails is passed over.
    void iniciar();

    BibliotecaECF& biblioteca() const;
    // The system object; an unset object's error without one.
    BOSistema& sistemaDoDriver() const;
    // Spins (sleeping on the clock seam) until the next-command time.
    void AguardarParaEnviarProximoComando();
    // The next-command time becomes the clock's reading plus segundos.
    void adiarProximoComando(int segundos);

    // The rungs of a return-code ladder: which library codes raise.
    enum Degrau : uint32_t {
        Zero = 1u << 0,            // 0x800405EE behind "Problemas ao acessar ..."
        ZeroSemPrefixo = 1u << 1,  // 0x800405EE with the table text alone
        MenosUm = 1u << 2,         // reset, then 0x800405FE
        MenosDois = 1u << 3,
        MenosTres = 1u << 4,
        MenosQuatro = 1u << 5,
        MenosCinco = 1u << 6,
        MenosSeis = 1u << 7,
        MenosOito = 1u << 8,
        MenosVinteQuatro = 1u << 9,
        MenosVinteSete = 1u << 10,
        Padrao = Zero | MenosDois | MenosQuatro | MenosCinco | MenosVinteSete,
    };
    // Raises the error of a rung the code matches; any other code returns.
    void aplicarRetorno(int codigo, const char* membro, uint32_t degraus = Padrao);
    void recusarAliquotaDeIss(const Currency& Tx_Iss, const char* membro);
    // The Boolean members: the five failure codes give False, others True.
    static bool aceito(int codigo);
    // A refusal of the driver: 0x80040660 with the description, the source
    // as the ladder writes it.
    [[noreturn]] void recusar(const char* membro, const QString& descricao) const;
    // A refusal whose source is "<class>.<member>" alone.
    [[noreturn]] void recusarSemCadeia(int32_t numero, const char* membro, const QString& descricao) const;

    // After a command: 0x80040660 when the printer says it failed.
    void conferirExecucao(const char* membro);
    // The station's printer record for a report's log, read to make sure it
    // exists; then the report printed and logged, with a pause before the
    // counters are read.
    std::shared_ptr<BOECF> registroDoRelatorio(BOSistema& sistema, const QString& rotulo);
    void imprimirERegistrar(BOECF& registro, const QString& texto, int pausaMs);
    // The ladder of the readings and downloads that write files: -8 is the
    // file the printer could not write.
    void conferirArquivoGravado(int codigo, const char* membro);
    // A text for a reading's bound: "dd/mm/yy", or the counter in four digits.
    static QByteArray limiteDaLeitura(const QDateTime& data);
    static QByteArray limiteDaLeitura(int32_t contador);
    // The reset and 0x800405FE of a command the printer did not execute.
    [[noreturn]] void naoExecutado(const char* membro, const QString& descricao);

    // The error path of a member that holds no connection: " -> <class>.<member>"
    // appended to the source.
    template <class F>
    auto comFonte(const char* membro, F&& corpo) -> decltype(corpo());

    // The member's error path: capture, release of the member's connection
    // label, re-raise with the member appended.
    template <class F>
    auto noMembro(const char* membro, F&& corpo) -> decltype(corpo());

    // One query: wait, call with a buffer of tamanho blanks, ladder; the reply.
    using Consulta = int (BibliotecaECF::*)(QByteArray&);
    QByteArray consultar(const char* membro, Consulta funcao, int tamanho, uint32_t degraus = Padrao);
    // One command without arguments: wait, call, ladder.
    using Comando = int (BibliotecaECF::*)();
    void comandar(const char* membro, Comando funcao, uint32_t degraus = Padrao);
    int64_t consultarInteiro(const char* membro, Consulta funcao, int tamanho, int64_t minimo, int64_t maximo,
                             uint32_t degraus = Padrao);
    Currency consultarValor(const char* membro, Consulta funcao, int tamanho);
    Currency consultarValorNomeado(const char* membro, int (BibliotecaECF::*funcao)(QByteArray&, QByteArray&),
                                   QString& nome);

    // Hooks where the models differ inside a shared member.
    virtual int abrirCupomNaBiblioteca(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa,
                                       const QString& Ds_Endereco) = 0;
    virtual void conferirItemRegistrado() {}
    virtual void conferirLeituraX() {}
    virtual void antesDeResetar() {}
    void cupomCanceladoNoReinicio(int32_t No_Cupom) { m_cupomCanceladoNoReinicio = No_Cupom; }
    virtual void setIc_PermitirVendaDeItemEm1Linha(bool permitir) = 0;
    // The wait between the totalisers' report and the counters read after it.
    virtual int pausaAposEncerrantesAtuais() const { return 1000; }
    // Columns 4 and 5 of a nozzle's line in the totalisers of a period.
    virtual QString bicoDoControleDeEncerrantes(const db::Recordset& rs);

private:
    // The two routes of a voucher: 1 printed, 2 the operator gave up, 3 the
    // operator wants it again, 0 ended before either.
    int ImprimirComprovanteTEFVinculado(const QStringList& Co_Linhas, uint8_t Qt_Vias, QString& Nm_FormaPagamento);
    int ImprimirComprovanteTEFNaoVinculado(const QStringList& Co_Linhas, uint8_t Qt_Vias);
    // Asks whether to print again: 3 yes, 2 no.
    int perguntarSeImprimeDeNovo(bool naoResponde);
    void registrarFalhaDoComprovante(const char* membro, bool mostrar);
    const VOSistema& ajustes() const;
    // Whether the printer's fiscal flags hold that bit, read for the member.
    bool temFlagFiscal(const char* membro, qint16 bit);
    void registrarDocumentoDeCaixa(const char* membro, bool sangria, const Currency& valor,
                                   const std::function<int()>& enviar);
    // The movement day of a document just issued, for its log row.
    QDateTime diaDoDocumento(const QDateTime& emissao);

    const char* m_classe;
    BOSistema* m_sistema = nullptr;
    std::shared_ptr<BOECF> m_registro;
    QDateTime m_proximoComando;
    QString m_ordemUsuario;
    int32_t m_cupomCanceladoNoReinicio = 0;
};

#include "Erro.h"
#include "ErrosMelvane.h"

template <class F>
auto ImpressoraFiscal::comFonte(const char* membro, F&& corpo) -> decltype(corpo())
{
    try {
        return corpo();
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> %1.%2").arg(QLatin1String(m_classe), QLatin1String(membro)));
        throw e;
    }
}

template <class F>
auto ImpressoraFiscal::noMembro(const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembroBO(m_sistema, m_classe, membro, std::forward<F>(corpo));
}
