#pragma once

#include "BO.h"
#include "BOECFRegistro60Mestre.h"
#include "DALECF.h"
#include "EnumeracoesECF.h"
#include "VOECF.h"

namespace db {
class Recordset;
}

// A fiscal printer's record of the user company: its grand total kept
// enciphered in its row, the log of the documents the printer emitted, its
// identification code and its type-60 rows. The per-printer members act on
// the company and printer of the held record.
class BOECF : public BO<VOECF, DALECF> {
public:
    BOECF();

    void setObBOSistema(BOSistema* sistema) override;

    // The printer's type-60 master record of that movement day, loaded now;
    // an empty record (key included) when the day has none.
    BOECFRegistro60Mestre& ObBOECFRegistro60Mestre(const QDateTime& Dt_Movimento);
    // The same for the latest movement day of the printer's coupons.
    BOECFRegistro60Mestre& ObBOECFRegistro60MestreUltimoMovimento();

    // Stores the grand total; zero is refused (0x80040660) and nothing is
    // written. The held record keeps the total it last read.
    void AtualizarValorGT(const Currency& Vl_GTotal);
    // The highest grand total recorded on the printer's coupons, 0 without any.
    Currency ObterGTotalDeCupons();
    // When the point of sale last ran the printer's day opening (the zero
    // date for never), and its record.
    QDateTime Dt_UltimaAberturaDia();
    void GravarAberturaDoDia(const QDateTime& momento);

    db::Recordset Rs_VolumeCombustiveisVendidos(const QDateTime& Dt_Emissao);
    // The zero date when the printer has no coupon.
    QDateTime DataUltimoMovimento();
    db::Recordset Rs_Registro60Analitico(const QDateTime& Dt_Movimento);
    db::Recordset Rs_Registro60Mestre(const QDateTime& Dt_Movimento);

    // One row of the emitted-document log under the document type's code;
    // the insert brackets a connection of its own.
    void IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                       int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                       TipoDocumentoEcfEnum No_TipoDocumento, const QDateTime& Dt_Inicio,
                                       const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                       const Currency& Vl_Documento);
    // The identification rows of a printer model, detached.
    db::Recordset rsIdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                     const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF);
    // Brand, model and version codes of the model's first identification
    // row, each at least two digits; a model without one raises 0x80040660.
    QString Cd_IdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF);

    // Per receipt type name: the fiscal and non-fiscal amounts received in
    // the period, detached.
    db::Recordset rsRecebimentosPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);

    // The two-letter code the log stores for a document type; none for
    // an undefined one.
    static QString codigoDoDocumento(TipoDocumentoEcfEnum tipo);

protected:
    // Inserts and updates need a grand total.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarECFRegistro60Mestre(const QDateTime& Dt_Movimento);

    BOECFRegistro60Mestre m_registro60Mestre;
};
