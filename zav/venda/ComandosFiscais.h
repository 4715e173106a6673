#pragma once

#include "BOECF.h"
#include "BOTEF.h"
#include "BOTecban.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

class BOAtividadeEconomica;
class BOCupomFiscal;
class BOSistema;
class BPAbrirDia;
class GravadorDeLogDeErros;
class ImpressoraFiscal;

// The sale screen's commands on its fiscal printer that run inside the sale
// and at the first coupon of a day: the printer identity and grand-total
// check, the day opening with the month opening and the previous day's fuel
// report, the day closing, and the undo of a card operation left pending by
// either card manager. It holds what those commands read of the screen: the
// bound driver, the sale's coupon object, the system and activity objects,
// the printer data the screen caches, and the screen's printer record and
// card clients. Errors are reported under the screen's name, "CupomFiscal".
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
    BOECF& ObBOECF() { return m_ecf; }
    BOTEF& ObBOTEF() { return m_tef; }
    BOTecban& ObBOTecBan() { return m_tecBan; }

    // True when the attached printer is the station's registered one, its
    // record is consistent and its grand total agrees with the database;
    // every refusal is raised (0x800405F2). The settings take the record's
    // printer number, serial and model first, whatever follows.
    bool ConfereSerieEGTdoECF();

    // The fiscal day opened on the printer and in the database, then the
    // month opening and the opening report; at most once a calendar day.
    // Errors are raised with " -> CupomFiscal.AbrirDia, " appended.
    void AbrirDia();
    // After the cashier's confirmation, the reduction Z and the day's
    // records by the day process. Errors are raised likewise.
    void FecharDia();

    // When the printer's last movement in the database lies in an earlier
    // month: the fiscal-memory reading from that month's first day to today
    // and, on the thermal models, the detail memory and the fiscal memory in
    // files of the shared folder. Errors are reported, not raised.
    void AbrirMes();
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

    // The reply a card manager left neither confirmed nor undone is undone.
    // True when none was pending or the undo went through; errors are
    // reported and give false.
    bool ContinuaProcessamentoTEFAndamento();
    bool ContinuaProcessamentoTecBanAndamento();

private:
    // The day opening's steps on the printer and in the database, and its
    // report: the previous day's fuel report for a fuel seller (none after an
    // automatic reduction Z), an X reading for any other.
    void abrirDiaNaImpressoraENoBanco(BPAbrirDia& processo);
    void imprimirRelatorioDeAbertura();
    // The printer record keyed by the user company and the cached printer
    // number, read inside a bracket labelled with the member.
    void lerRegistroDaImpressora(const char* membro);
    QDateTime hoje() const;
    // A member that reports its own failure: logged and shown with the
    // coupon and printer of the sale, then cleared; false after a failure.
    bool relatar(const char* membro, const std::function<void()>& corpo);
    void mostrarConcluido(const QString& texto, const QString& titulo, const QString& caminho);

    BOSistema& m_sistema;
    BOAtividadeEconomica& m_atividade;
    ImpressoraFiscal& m_impressora;
    BOCupomFiscal* m_cupom;
    GravadorDeLogDeErros& m_gravador;
    uint8_t m_No_CheckOut = 0;
    BOECF m_ecf;
    BOTEF m_tef;
    BOTecban m_tecBan;
    QDateTime mDt_UltimaAberturaDia;
};
