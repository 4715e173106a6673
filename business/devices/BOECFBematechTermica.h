#pragma once

#include "ImpressoraFiscal.h"

#include <functional>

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
    // The type of a reading is lower-cased in the caller's text.
    void ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                QString& Ds_Tipo) override;
    void GravarLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                              QString& Ds_Tipo) override;
    void ImprimirLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo) override;
    void GravarLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_Tipo) override;

    void DownloadMF(QString& Ds_CaminhoENomeArquivo, bool Ic_AssinarDigitalmente) override;
    void DownloadMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_CaminhoENomeArquivo,
                                int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente) override;
    void DownloadMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final, QString& Ds_CaminhoENomeArquivo,
                            int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente) override;
    void DownloadArquivoMFD1704PorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_CaminhoENomeArquivo,
                                           bool Ic_AssinarDigitalmente) override;
    // One download of the whole range into "C:\Temp.Mfd", left in place,
    // then one CAT52 file per day: the path itself for one day, else the
    // path up to its first "." with " dd-mm-yyyy.txt".
    void DownloadArquivoMFD1704PorData(QDateTime Dt_Inicial, QDateTime Dt_Final, QString Ds_CaminhoENomeArquivo,
                                       bool Ic_AssinarDigitalmente) override;
    void FormatarDownloadMFDPorContador(int32_t No_Inicial, int32_t No_Final, QString& Ds_CaminhoENomeArquivoOrigem,
                                        QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                        bool Ic_AssinarDigitalmente) override;
    void FormatarDownloadMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                    QString& Ds_CaminhoENomeArquivoOrigem, QString& Ds_CaminhoENomeArquivoDestino,
                                    int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente) override;
    // The origin and destination files go before the download; the date
    // download is signed when asked, the COO one never.
    void FazerDownloadEFormatarMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                          QString& Ds_CaminhoENomeArquivoOrigem,
                                          QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                          bool Ic_AssinarDigitalmente) override;
    void FazerDownloadEFormatarMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                              QString& Ds_CaminhoENomeArquivoOrigem,
                                              QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                              bool Ic_AssinarDigitalmente) override;

protected:
    int abrirCupomNaBiblioteca(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa,
                               const QString& Ds_Endereco) override;
    void conferirItemRegistrado() override;
    void conferirLeituraX() override;
    void antesDeResetar() override;
    void setIc_PermitirVendaDeItemEm1Linha(bool permitir) override;

private:
    // A reading of the type given ("c" / "s"): the library call with the
    // type's text, the pause of 2 seconds and the ladder (-8 refused when
    // the reading is written to a file).
    void lerMemoriaFiscal(const char* membro, QString& Ds_Tipo, bool gravando,
                          const std::function<int(QByteArray&)>& chamar);
    // The detail-memory range as the library takes it: kind "1" with dates
    // "ddmmyyyy" or kind "2" with COO "000000".
    struct FaixaMFD {
        QByteArray tipo, inicial, final_;
    };
    static FaixaMFD faixa(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    static FaixaMFD faixa(int32_t No_Inicial, int32_t No_Final);
    void baixarMFD(const char* membro, const FaixaMFD& f, QString& Ds_CaminhoENomeArquivo, int32_t Cd_UsuarioECF,
                   bool Ic_AssinarDigitalmente);
    void formatarMFD(const char* membro, const FaixaMFD& f, QString& origem, QString& destino,
                     int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente);
    // Clears the two files the download and format will write; an empty
    // path refused, the origin's file already gone for an empty destination.
    void prepararDownloadEFormato(const char* membro, const QString& origem, const QString& destino);
    // The CAT52 file of one day from the download into the target.
    void gerarCat52DoDia(const char* membro, const QDate& dia, QByteArray& download, QString& trabalho,
                         const QString& alvo, bool Ic_AssinarDigitalmente);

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
