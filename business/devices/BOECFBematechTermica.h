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
    bool Ic_PermiteDescontoISS() override;

    // Each identification answer is asked of the printer until it gives one,
    // then kept for the driver's life; the letter and the installation date
    // come from the printer record while it holds them.
    QString Ds_LetraIndicativaMemoriaAdicional() override;
    QString Ds_TipoECF() override;
    QString Ds_MarcaECF() override;
    QString Ds_ModeloECF() override;
    QString Ds_VersaoSoftwareBasicoECF() override;
    QDateTime Dt_InstalacaoSoftwareECF() override;
    QString No_CnpjEmpresaUsuariaECF() override;
    QString Cd_IEstadualEmpresaUsuariaECF() override;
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

private:
    // Brand, model and type, asked together; the one of the member.
    QString marcaModeloTipo(const char* membro, QString BOECFBematechTermica::*cache);
    // A text answer kept in its cache once given.
    QString textoGuardado(const char* membro, Consulta funcao, int tamanho, QString& cache);
    // The firmware's recording date and the letter, asked with buffers of
    // the widths given, after a reset; -1 resets again and raises.
    void gravacaoDoSoftwareBasico(const char* membro, int tamanhoData, int tamanhoLetra,
                                  const QString& naoExecutado);

    QString m_letraMemoriaAdicional = QStringLiteral("-");
    QString m_tipo;
    QString m_marca;
    QString m_modelo;
    QString m_versao;
    QDateTime m_instalacao;
    QString m_cnpj;
    QString m_inscricaoEstadual;
};
