#pragma once

#include "ImpressoraFiscal.h"

#include <functional>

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

    // Readings: the simplified type is refused; none is saved to a file.
    void ImprimirEGravaLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                   QString& Ds_Tipo, QString& Ds_CaminhoENomeArquivo) override;
    void ImprimirEGravaLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo,
                                                       QString& Ds_CaminhoENomeArquivo) override;
    void ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                QString& Ds_Tipo) override;
    void GravarLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                              QString& Ds_Tipo) override;
    void ImprimirLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo) override;
    void GravarLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo) override;

    // No detail memory: every download refuses, touching no file.
    void DownloadMF(QString&, bool) override { naoSuportado("DownloadMF"); }
    void DownloadMFDPorContador(int32_t, int32_t, QString&, int32_t, bool) override
    {
        naoSuportado("DownloadMFDPorContador");
    }
    void DownloadMFDPorData(const QDateTime&, const QDateTime&, QString&, int32_t, bool) override
    {
        naoSuportado("DownloadMFDPorData");
    }
    void DownloadArquivoMFD1704PorContador(int32_t, int32_t, QString&, bool) override
    {
        naoSuportado("DownloadArquivoMFD1704PorContador");
    }
    void DownloadArquivoMFD1704PorData(QDateTime, QDateTime, QString, bool) override
    {
        naoSuportado("DownloadArquivoMFD1704PorData");
    }
    void FormatarDownloadMFDPorContador(int32_t, int32_t, QString&, QString&, int32_t, bool) override
    {
        naoSuportado("FormatarDownloadMFDPorContador");
    }
    void FormatarDownloadMFDPorData(const QDateTime&, const QDateTime&, QString&, QString&, int32_t, bool) override
    {
        naoSuportado("FormatarDownloadMFDPorData");
    }
    void FazerDownloadEFormatarMFDPorData(const QDateTime&, const QDateTime&, QString&, QString&, int32_t,
                                          bool) override
    {
        naoSuportado("FazerDownloadEFormatarMFDPorData");
    }
    void FazerDownloadEFormatarMFDPorContador(int32_t, int32_t, QString&, QString&, int32_t, bool) override
    {
        naoSuportado("FazerDownloadEFormatarMFDPorContador");
    }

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
    int pausaAposEncerrantesAtuais() const override { return 0; }
    // The nozzle's code in two digits or more, neither cut nor filled.
    QString bicoDoControleDeEncerrantes(const db::Recordset& rs) override;

private:
    // 0x80040601 under the member's frame, the description after the
    // table's text.
    void naoSuportado(const char* membro, const QString& complemento = {});
    // The simplified type refused, then the reading with the bounds given.
    void lerMemoriaFiscal(const char* membro, const QString& Ds_Tipo, bool gravando, bool pausar,
                          const std::function<int()>& chamar);

    QDateTime m_instalacao;
};
