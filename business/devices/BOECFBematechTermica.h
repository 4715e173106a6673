#pragma once

#include "ImpressoraFiscal.h"

// The driver of the thermal printers with a detail-tape memory (models 4 and
// 7): it opens coupons with the buyer's name and address, checks the
// printer's status after items and X readings, and reaches the detail-tape
// functions of the library.
class BOECFBematechTermica : public ImpressoraFiscal {
public:
    BOECFBematechTermica();

    void DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoEnum No_ImpactoImpressao) override;
    void ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                             QString& Ds_Tipo) override;
    int32_t No_ContadorCupomFiscal() override;
    int16_t Qt_LinhasImpressasAposStatusPoucoPapel() override;

    void setIc_ModoEstendido(bool ligado) override;
    bool Ic_HabilitadoCancelamentoCupom2Horas() override;
    void DefinirCancelamentoCupom2Horas(bool Ic_Cancelar) override;
    QDateTime Dt_UltimoDocumento() override;
    int32_t No_ContadorGRG() override;
    // The fiscal-memory reading between two dates, complete ("c") or
    // simplified ("s"); the type is lower-cased in the caller's text.
    void ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                QString& Ds_Tipo);

protected:
    int abrirCupomNaBiblioteca(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa,
                               const QString& Ds_Endereco) override;
    void conferirItemRegistrado() override;
    void conferirLeituraX() override;
    void antesDeResetar() override;
    void setIc_PermitirVendaDeItemEm1Linha(bool permitir) override;
};
