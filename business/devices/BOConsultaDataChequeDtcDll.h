#pragma once

#include "ProvedorConsultaCheque.h"

// The local cheque database, read through the INTDTC component at the path
// Ds_CaminhoIntDtcMdb. It writes no page; opening and closing do nothing.
class BOConsultaDataChequeDtcDll : public ProvedorConsultaCheque {
    Q_OBJECT
public:
    bool AbrirConexao(BOSistema&) { return true; }
    bool FecharConexao(BOSistema&) { return true; }
    bool Consultar(BOSistema& mObBOSistema, BOConsultaCheque& mObBOConsultaCheque,
                   const QString& pCd_CgcCpf) override;

    // The last answer read in full.
    const QString& Ds_RetornoPesquisa() const { return m_retorno; }
    // Reads an answer by its positions: 1 "N" failed, 16 "N" released with
    // the authorisation at 17 to 22, else 42 "S" stolen and 43 the class of
    // bounced cheques. A failed or empty answer raises 0x80040268.
    void setDs_RetornoPesquisa(const QString& resposta);

private:
    QString m_retorno;
};
