#pragma once

#include "Enumeracoes.h"

#include <QDateTime>
#include <QString>
#include <functional>

class BOCupomFiscal;
class BOECF;
class BOSistema;
class ImpressoraFiscal;
namespace db {
class Recordset;
}

// Opening and closing of a point of sale's fiscal day on its printer: the
// printer's last reduction Z stored, the unfinished coupons of its last day
// removed, the reduction Z and the fuel-volume report printed, and the
// signed reduction-Z movement file written into the shared folder's
// "\Fiscal\ECF\Dados ReducaoZ\". The sale screen holds the connection around
// each call; every bracket here is labelled "BPAbrirDia.<member>".
class BPAbrirDia {
public:
    BOSistema* ObBOSistema() const { return m_sistema; }
    // Set before any other call; not owned.
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // Stores the printer's last reduction Z (read up to three times, one
    // second after each reading without a date; none ends the opening
    // quietly), removes the unfinished coupons and writes the movement file
    // of that day. No_TipoEdicaoReducaoZ receives whether the reduction was
    // inserted or updated. Failures are raised with " -> BPAbrirDia.AbrirDia, "
    // appended.
    void AbrirDia(BOSistema& ObBOSistema, BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora,
                  BOCupomFiscal& ObBOCupomFiscal, Tp_EdicaoEnum& No_TipoEdicaoReducaoZ);
    // Prints the reduction Z with the fuel-volume report before it (while
    // the printer's clock still has the day take documents) or after it,
    // stores the day's type-60 rows and the reduction, and writes its
    // movement file. Every step runs; a failed one is logged with
    // "- Passo:n" and handed back in Ds_MensagemErro as a line
    // "Passo:n - description". The stored reduction's movement date, also
    // when the report after it failed; the zero date when none was stored.
    QDateTime FecharDia(BOSistema& ObBOSistema, BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora,
                        QString& Ds_MensagemErro);
    // A reduction Z the printer made and the database never stored (the
    // run ended right after printing it): the day's type-60 rows, the
    // reduction's row and its signed movement file written from the
    // printer's data. The reduction's movement date; the zero date when the
    // printer tells none or the database already holds it. Failures are
    // raised with " -> BPAbrirDia.RecuperarReducaoZ, " appended.
    QDateTime RecuperarReducaoZ(BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora);
    // Writes the settings' printer's movement file of the period and signs
    // it, under a temporary name put in place of the file's only once
    // signed: the name never holds a partial or unsigned file. A printer
    // number 0 in the settings becomes 1 for the rest of the run. A failed
    // export raises 0x80042D72.
    bool ExportarMovimentoECF(const QString& Ds_CaminhoENomeArquivo, const QDateTime& Dt_Inicial,
                              const QDateTime& Dt_Final);

    // Whether the printer's day waits for its reduction Z at the printer's
    // clock: a movement day takes documents until 02:00:59 of the next day.
    static bool reducaoPendente(const QDateTime& Dt_Movimento, const QDateTime& Dt_HoraImpressora);

    // The movement file's name: the printer's identification code, 14
    // characters of its serial number (the last 14, or the serial padded
    // with blanks) and the movement day "ddmmyyyy", with ".txt".
    static QString nomeDoArquivo(const QString& Cd_IdentificacaoECF, const QString& No_Serie,
                                 const QDateTime& Dt_Movimento);

private:
    QDateTime GravarDadosDaUltimaReducaoZ(ImpressoraFiscal& ObBOImpressora, Tp_EdicaoEnum& No_TipoEdicaoReducaoZ);
    // The printer's last reduction, dated, has no row.
    bool ultimaReducaoSemRegistro(ImpressoraFiscal& ObBOImpressora);
    // The day's type-60 rows, the printer's last reduction and its movement
    // file; Dt_Reducao takes the reduction's day as soon as it is stored.
    void registrarReducaoZ(BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora, QDateTime& Dt_Reducao);
    void ExcluirCuponsNaoConcluidos(BOSistema& ObBOSistema, BOCupomFiscal& ObBOCupomFiscal);
    // Removes the coupon of the row, all its rows or none; the caller's
    // coupon record is left as it was.
    void excluirCupom(BOSistema& ObBOSistema, const db::Recordset& cupom);
    // The day's movement file, its path built from the printer and the day.
    void gravarMovimento(BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora, const QDateTime& Dt_Movimento);
    // One numbered step of the closing: a failure is logged, added to the
    // message and answered false.
    bool passoDoFechamento(int numero, QString& Ds_MensagemErro, const std::function<void()>& passo);
    BOSistema& sistema() const;

    BOSistema* m_sistema = nullptr;
};
