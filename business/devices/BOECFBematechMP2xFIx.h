#pragma once

#include "ImpressoraFiscal.h"

// The driver of the MP-2x FI printers (models 2 and 3): coupons open with
// the buyer's document alone, the needle impact is programmable, and the
// detail-tape functions of the thermal printers answer fixed values or do
// nothing.
class BOECFBematechMP2xFIx : public ImpressoraFiscal {
public:
    BOECFBematechMP2xFIx();

    void DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoEnum No_ImpactoImpressao) override;
    void ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                             QString& Ds_Tipo) override;
    int32_t No_ContadorCupomFiscal() override { return 0; }
    int16_t Qt_LinhasImpressasAposStatusPoucoPapel() override;

    void setIc_ModoEstendido(bool) override {}
    bool Ic_HabilitadoCancelamentoCupom2Horas() override { return true; }
    void DefinirCancelamentoCupom2Horas(bool) override {}
    QDateTime Dt_UltimoDocumento() override;
    int32_t No_ContadorGRG() override { return 0; }
    int32_t No_ContadorCDC() override { return 0; }
    bool Ic_PermiteDescontoISS() override { return false; }

    // Identification from fixed texts, the printer record and the user
    // company; the printer is not asked.
    QString Ds_LetraIndicativaMemoriaAdicional() override { return {}; }
    QString Ds_TipoECF() override { return QStringLiteral("ECF-IF"); }
    QString Ds_MarcaECF() override { return QStringLiteral("BEMATECH"); }
    QString Ds_ModeloECF() override;
    QString Ds_VersaoSoftwareBasicoECF() override;
    QDateTime Dt_InstalacaoSoftwareECF() override;
    QString No_CnpjEmpresaUsuariaECF() override;
    QString Cd_IEstadualEmpresaUsuariaECF() override;

protected:
    int abrirCupomNaBiblioteca(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa,
                               const QString& Ds_Endereco) override;
    void setIc_PermitirVendaDeItemEm1Linha(bool) override {}

private:
    QDateTime m_instalacao;
};
