#pragma once

#include "BO.h"
#include "DALECF.h"
#include "RegistroECF.h"
#include "VOECF.h"

namespace db {
class Recordset;
}

// A fiscal printer's record of the user company, as the drivers hold it:
// read by its key, and the log of the documents the printer emitted.
class BOECF : public BO<VOECF, DALECF>, public RegistroECF {
public:
    BOECF();

    void setObBOSistema(BOSistema* sistema) override;
    BOSistema* ObBOSistema() const override { return BOBase::ObBOSistema(); }
    VOECF& ObVO() override { return BO::ObVO(); }
    VOECF& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro) override;
    // One row of the emitted-document log under the document type's code;
    // the insert brackets a connection of its own.
    void IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                       int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                       TipoDocumentoEcfEnum No_TipoDocumento, const QDateTime& Dt_Inicio,
                                       const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                       const Currency& Vl_Documento) override;
    // The identification rows of a printer model, detached, in a bracket
    // of its own.
    db::Recordset rsIdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                     const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF);

    // Per receipt type name: the fiscal and non-fiscal amounts received in
    // the period, detached; in a bracket of its own.
    db::Recordset rsRecebimentosPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);

    // The two-letter code the log stores for a document type; none for
    // an undefined one.
    static QString codigoDoDocumento(TipoDocumentoEcfEnum tipo);
};
