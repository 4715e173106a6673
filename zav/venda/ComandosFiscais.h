#pragma once

#include "BOECF.h"
#include "BOMapaResumoECF.h"
#include "BOTEF.h"
#include "BOTecban.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class BOAtividadeEconomica;
class BOCaixa;
class BOCupomFiscal;
class BOSistema;
class BPAbrirDia;
class Currency;
class Erro;
class GravadorDeLogDeErros;
class ImpressoraFiscal;
class RecebimentoNaoLancado;

// The sale screen's commands on its fiscal printer, run inside the sale, at
// the first coupon of a day and from the main window's fiscal menus: the
// printer identity and grand-total check, the day and month openings and the
// reduction Z, summer time, the last coupon's cancellation, the readings,
// reports and memory downloads, and the card managers' administration. It
// holds what those commands read of the screen: the bound driver, the sale's
// coupon object, the system and activity objects, the printer data the
// screen caches, and the screen's printer record and card clients. Errors
// are reported under the screen's name, "CupomFiscal".
class ComandosFiscais {
public:
    // Every object is the screen's and outlives this one.
    ComandosFiscais(BOSistema& ObBOSistema, BOAtividadeEconomica& ObBOAtividadeEconomica,
                    ImpressoraFiscal& mObBOImpressora, BOCupomFiscal& mObBOCupomFiscal,
                    GravadorDeLogDeErros& gravador);

    // The screen replaces its coupon object at every new coupon.
    void setObBOCupomFiscal(BOCupomFiscal& mObBOCupomFiscal) { m_cupom = &mObBOCupomFiscal; }
    // The printer number the screen caches from the driver when it loads,
    // when a coupon opens and after a reduction Z; it keys the printer record
    // of the month opening and of the fuel report.
    void setNo_CheckOut(uint8_t No_CheckOut) { m_No_CheckOut = No_CheckOut; }
    // The printer's reduction counter the screen caches with the number.
    void setNo_ContadorReducoes(int32_t No_ContadorReducoes) { m_No_ContadorReducoes = No_ContadorReducoes; }
    // The open shift of the totaliser reports, asked for when they print.
    void setObBOCaixa(std::function<BOCaixa*()> caixa) { m_caixa = std::move(caixa); }
    // Whether the screen is running an automatic sale, when some members
    // pass their errors up instead of reporting them.
    void setIc_BaixaAutomatica(std::function<bool()> emAndamento) { m_baixaAutomatica = std::move(emAndamento); }
    BOECF& ObBOECF() { return m_ecf; }
    BOMapaResumoECF& ObBOMapaResumoECF() { return m_mapa; }
    BOTEF& ObBOTEF() { return m_tef; }
    BOTecban& ObBOTecBan() { return m_tecBan; }

    // True when the attached printer is the station's registered one, its
    // record is consistent and its grand total agrees with the database;
    // every refusal is raised (0x800405F2). The settings take the record's
    // printer number, serial and model first, whatever follows.
    bool ConfereSerieEGTdoECF();

    // The fiscal day opened on the printer and in the database, then the
    // month opening and the opening report; at most once a day of the
    // printer's clock, the opening stored at that clock's moment.
    // Errors are raised with " -> CupomFiscal.AbrirDia, " appended.
    void AbrirDia();
    // The opening at the first coupon after each reduction Z: when the
    // printer has no day, and when its last reduction is later than the last
    // opening stored for it (a document after a late reduction opened the
    // new day). True when it ran. A day the printer's clock has past its
    // 02:00:59 is refused before anything opens, in words that say the
    // reduction is due.
    bool AbrirDiaAposReducaoZ();
    // After the cashier's confirmation, the reduction Z and the day's
    // records by the day process; a printer with no movement is not asked
    // to reduce, the cashier told which day was closed. A failed step is
    // told with whether the day was reduced and what to do next. Errors are
    // raised likewise.
    void FecharDia();
    // A reduction Z the printer made that the database never stored (the
    // program ended right after it) stored now with its movement file, and
    // the cashier told. Errors are raised likewise.
    void RecuperarReducaoZ();

    // The day's summary map from the printer's reduction-Z figures, by the
    // configured printer model, stored when it names a movement day. A
    // printer that does not answer is asked again, ten times 100 ms apart.
    // Errors are raised, or dropped while an automatic sale runs.
    void GravarMapaResumo();

    // A reduction Z alone, after the cashier's confirmation: the movement
    // date the screen had cached before it, the zero date on No. The screen
    // refreshes its cache through the function given. Errors are reported.
    QDateTime ImprimirReducaoZ(const QDateTime& Dt_MovimentoECF, const std::function<void()>& BuferizarInformacoesECF);

    // When the printer's last movement in the database lies in an earlier
    // month than the printer's day: the fiscal-memory reading from that
    // month's first day to the printer's day and, on the thermal models, the detail memory and the fiscal memory in
    // files of the shared folder. Errors are reported, not raised.
    void AbrirMes();
    // The printer's summer time turned on or off after the cashier agreed,
    // only while the printer has no movement since its reduction Z.
    void EntradaSaidaHorarioVerao();

    // The last coupon of the printer cancelled on it and removed from the
    // database, committed only once the printer's cancellation total grew.
    // Refused with a message while the screen holds a coupon (any state but
    // 0). After any run that passes that check the screen is reset through
    // the function given. True when the printer cancelled and the removal was
    // committed; a commit that failed after the printer cancelled is reported
    // and gives false, so the next coupon opening finds the printer's
    // cancellation and removes the coupon.
    bool CancelarultimoCupom(int32_t AndamentoCupom, const std::function<void()>& reiniciarTela);

    // Documents that are no sale: X reading, paper-roll change, the printer's
    // configuration, the fuel totaliser reports, the means of payment and the
    // software's identification. Each reports its own errors.
    void ImprimirLeituraX();
    void TrocarBobina();
    void ImprimirConfiguracaoECF();
    void ImprimirVolumeCombustivelVendidoCaixa();
    // The shift change's totalisers, twice when the paper roll has one ply.
    void RelatorioEncerranteAberturaTurno(const QString& Ds_TituloRelatorio);
    void ImprimirVolumeCombustivelVendidoHoje();
    void ImprimirVolumeCombustivelVendido(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void ImprimirRecebimentosECF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void ImprimirIdentificacaoPAFECF();
    // The fuel report of the printer's last movement day in the database,
    // none without one. Errors are raised.
    void ImprimirVolumeCombustivelVendidoDiaAnterior();

    // Fiscal-memory reading and downloads; each reports its own errors.
    void ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void FazerDownloadEFormatarMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                          const QString& Ds_CaminhoENomeArquivoOrigem,
                                          const QString& Ds_CaminhoENomeArquivoDestino, bool Ic_AssinarDigitalmente,
                                          bool Ic_MostrarMensagemConcluido);
    void FazerDownloadMF(const QString& Ds_CaminhoENomeArquivoDestino, bool Ic_AssinarDigitalmente,
                         bool Ic_MostrarMensagemConcluido);
    // Readings printed, and saved as a signed mirror when a path is given
    // (type "c" complete, "s" simplified).
    void ImprimirEGravarLeituraMemoriaFiscalPorData(const QString& Ds_CaminhoENomeArquivo, const QDateTime& Dt_Inicial,
                                                    const QDateTime& Dt_Final, const QString& Ds_Tipo);
    void ImprimirEGravarLeituraMemoriaFiscalPorContador(const QString& Ds_CaminhoENomeArquivo, int32_t No_Inicial,
                                                        int32_t No_Final, const QString& Ds_Tipo);
    void ImprimirLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final);
    void DownloadMFDPorContador(const QString& Ds_CaminhoENomeArquivo, int32_t No_Inicial, int32_t No_Final);
    void DownloadMFDPorData(const QString& Ds_CaminhoENomeArquivo, const QDateTime& Dt_Inicial,
                            const QDateTime& Dt_Final);
    void DownloadArquivoMFD1704PorContador(const QString& Ds_CaminhoENomeArquivo, int32_t No_Inicial,
                                           int32_t No_Final);
    void DownloadArquivoMFD1704PorData(const QString& Ds_CaminhoENomeArquivo, const QDateTime& Dt_Inicial,
                                       const QDateTime& Dt_Final);
    void FazerDownloadEFormatarMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                              const QString& Ds_CaminhoENomeArquivoOrigem,
                                              const QString& Ds_CaminhoENomeArquivoDestino,
                                              bool Ic_AssinarDigitalmente);

    // The reply a card manager left neither confirmed nor undone is undone.
    // True when none was pending or the undo went through; errors are
    // reported and give false.
    bool ContinuaProcessamentoTEFAndamento();
    bool ContinuaProcessamentoTecBanAndamento();
    // A request a run that ended left for a manager no longer waited for
    // is taken back before the manager takes it, with the card's receipt
    // the printer never took; errors are reported.
    void RetirarSolicitacoesPendentes();
    // The managers' own functions, each after the undo of a pending reply.
    void TEFFuncoesAdministrativas();
    void TecBanFuncoesAdministrativas();
    bool TEFEstaAtivo();
    bool TecBanEstaAtivo();
    // The TEF cheque operation; its reply file is removed whatever happened.
    void TEFOperacaoCH();
    // A card sale cancelled on the TEF manager, with no undo before it; its
    // reply file is removed whatever happened.
    void TEFCancelamentoVenda();

private:
    // The day opening's steps on the printer and in the database, and its
    // report: the previous day's fuel report for a fuel seller (none after an
    // automatic reduction Z), an X reading for any other.
    void abrirDiaNaImpressoraENoBanco(BPAbrirDia& processo);
    void imprimirRelatorioDeAbertura();
    // Whether the printer reduced after the last opening stored for it. A
    // printer with no opening stored (a station before it kept them) has its
    // day taken as opened now.
    bool reduziuDepoisDaAbertura();
    void gravarAbertura(const QDateTime& relogioDaImpressora);
    void recusarComReducaoPendente(const QDateTime& movimento);
    void avisarDiaJaFechado();
    // The printer's reduction counter; none when it does not answer.
    std::optional<int32_t> reducoesDaImpressora();
    QString desfechoDoFechamento(const QDateTime& movimento, const QDateTime& gravada,
                                 const std::optional<int32_t>& antes);
    // The printer record keyed by the user company and the cached printer
    // number, read inside a bracket labelled with the member.
    void lerRegistroDaImpressora(const char* membro);
    QDateTime hoje() const;
    // A member that reports its own failure: logged and shown (with the
    // coupon and printer of the sale unless told otherwise), then cleared;
    // false after a failure.
    bool relatar(const char* membro, const std::function<void()>& corpo, bool comCupom = true);
    void reportar(const Erro& e, const char* membro, bool comCupom, bool fecharConexao);
    // The card members' report: an unloaded form (364) passes silently.
    bool relatarCartao(const char* membro, const std::function<void()>& corpo);
    // Removes the receipt of an undone card operation the printer never took.
    RecebimentoNaoLancado naoLancado();
    void mostrarConcluido(const QString& texto, const QString& titulo, const QString& caminho);
    void mostrarEspelhoDaLeitura(const QString& Ds_Tipo, const QString& caminho);
    int32_t usuarioDaImpressora();
    // The cancellation's database and printer steps; false when the
    // coupon was not found or the database refused without an error.
    bool excluirUltimoCupomECancelarNoECF(bool& cancelouNoECF);
    void esperarCancelamentoNoECF(const Currency& antes);
    // The summary map filled from the driver as the model says.
    void preencherMapaResumo(const std::function<void(const std::function<void()>&)>& passo);

    BOSistema& m_sistema;
    BOAtividadeEconomica& m_atividade;
    ImpressoraFiscal& m_impressora;
    BOCupomFiscal* m_cupom;
    GravadorDeLogDeErros& m_gravador;
    uint8_t m_No_CheckOut = 0;
    int32_t m_No_ContadorReducoes = 0;
    BOECF m_ecf;
    BOTEF m_tef;
    BOTecban m_tecBan;
    BOMapaResumoECF m_mapa;
    QDateTime mDt_UltimaAberturaDia;
    std::function<BOCaixa*()> m_caixa;
    std::function<bool()> m_baixaAutomatica;
};
