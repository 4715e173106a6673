#pragma once

#include "ArquivoDeExportacao.h"
#include "DALExportacaoFiscoEstadual.h"
#include "ProgressoDaExportacao.h"

#include <array>
#include <QString>
#include <cstdint>
#include <functional>

class VOEmpresaUsuaria;
class BOSistema;

// What the PAF-ECF text exports share: the file path, the system object and
// the record builder, the progress window with its three properties, and the
// numbered steps that open the file, write each builder's text and close it.
// A class runs abrirArquivo, then its passoDeRegistro calls, then concluido;
// encerrar ends every export, whatever happened.
class ExportacaoPAFECF {
public:
    virtual ~ExportacaoPAFECF();
    ExportacaoPAFECF(const ExportacaoPAFECF&) = delete;
    ExportacaoPAFECF& operator=(const ExportacaoPAFECF&) = delete;

    // Full path and name of the file to write, set before the export.
    const QString& Ds_Caminho() const { return m_caminho; }
    void setDs_Caminho(const QString& Ds_Caminho) { m_caminho = Ds_Caminho; }

    // Whether the file takes its name signed (EAD): off unless set.
    void setIc_AssinarDigitalmente(bool assinar) { m_assinar = assinar; }

    // Part of the interface; the exports never write it.
    const QString& Nm_CampoErroCrítica() const { return m_campoErro; }
    void setNm_CampoErroCrítica(const QString& campo) { m_campoErro = campo; }
    // Checks nothing: always true.
    bool Validar() { return true; }

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Required before an export; hands the builder the system record.
    void setObBOSistema(BOSistema* sistema);

protected:
    explicit ExportacaoPAFECF(QString titulo);

    DALExportacaoFiscoEstadual& construtor() { return m_construtor; }
    BOSistema& sistema() const;

    // Shows the window and runs the opening step: the overwrite question
    // when asked and the file exists (No: false, the file untouched); then
    // the file begun beside the chosen one, an older one kept until concluido.
    bool abrirArquivo(bool Ic_ConfirmarAntesDeSobrescreverArquivo);
    // One record step: the progress text and 100, the builder, then its text
    // written with one CR LF when not empty. A builder's false shows the
    // record's failure box and answers false.
    bool passoDeRegistro(const QString& descricao, const QString& registro,
                         const std::function<bool(QString&)>& construir);
    // A file of the company's registers: the head record after the company
    // is read again under "<classe>.<metodo>", the detail records counted,
    // the tail with that count. The registros name the three in the failure
    // boxes. Any failure is logged and shown; false.
    using Cabeca = std::function<bool(QString&, const VOEmpresaUsuaria&)>;
    using Detalhe = std::function<bool(QString&, int32_t&, const VOEmpresaUsuaria&)>;
    using Cauda = std::function<bool(QString&, int32_t, const VOEmpresaUsuaria&)>;
    bool exportarRegistrosDaEmpresa(const char* classe, const char* metodo, const std::array<QString, 3>& registros,
                                    const Cabeca& cabeca, const Detalhe& detalhe, const Cauda& cauda);
    // After the last step: the whole file under the chosen name, signed
    // when asked; a refused signature raises its error, the name untouched.
    void concluido();
    // Every ending: a file not concluded discarded, the window closed.
    void encerrar();

private:
    QString m_titulo;
    QString m_caminho;
    QString m_campoErro;
    BOSistema* m_sistema = nullptr;
    bool m_assinar = false;
    DALExportacaoFiscoEstadual m_construtor;
    ProgressoDaExportacao m_progresso;
    ArquivoDeExportacao m_arquivo;
};
