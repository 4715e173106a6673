#pragma once

#include "ArquivoDeExportacao.h"
#include "DALExportacaoFiscoEstadual.h"
#include "Enumeracoes.h"
#include "ProgressoDaExportacao.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

class Andamento;
class BOSistema;

// What the Sintegra and GAM files share: the period, the contact, the path
// and the system object; the period's check; the stock of the last day
// brought up to date; records 10, 11 and 90; the day loops over the
// builders; the file and the progress window. A subclass runs its own order
// of steps and its own percentage rule.
class ArquivoDoFiscoEstadual {
public:
    // The lines written per record type; each export starts them at zero.
    struct Contagens {
        int32_t r50 = 0, r53 = 0, r54 = 0, r60M = 0, r60A = 0, r60D = 0, r60I = 0, r60R = 0, r74 = 0, r75 = 0,
                r88 = 0;
    };

    virtual ~ArquivoDoFiscoEstadual();
    ArquivoDoFiscoEstadual(const ArquivoDoFiscoEstadual&) = delete;
    ArquivoDoFiscoEstadual& operator=(const ArquivoDoFiscoEstadual&) = delete;

    // The property Validar refused ("Dt_Inicial" or "Ds_Caminho"); an
    // accepted check leaves it as it was.
    const QString& Nm_CampoErroCrítica() const { return m_campoErro; }
    void setNm_CampoErroCrítica(const QString& campo) { m_campoErro = campo; }
    // The contact of record 11.
    const QString& Nm_Funcionario() const { return m_funcionario; }
    void setNm_Funcionario(const QString& nome) { m_funcionario = nome; }
    const QDateTime& Dt_Inicial() const { return m_inicial; }
    void setDt_Inicial(const QDateTime& data) { m_inicial = data; }
    // Also the stock date of records 74, 75 and 88Q.
    const QDateTime& Dt_Final() const { return m_final; }
    void setDt_Final(const QDateTime& data) { m_final = data; }
    // sim marks the file as a total rectification in record 10.
    Tp_BytesimNao Ic_Retificacao() const { return m_retificacao; }
    void setIc_Retificacao(Tp_BytesimNao retificacao) { m_retificacao = retificacao; }
    const QString& Ds_Caminho() const { return m_caminho; }
    void setDs_Caminho(const QString& caminho) { m_caminho = caminho; }

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Also hands the builder the system record.
    void setObBOSistema(BOSistema* sistema);

    // One month at most, first day not after the last, and an existing
    // file: otherwise a warning box, Nm_CampoErroCrítica set and false.
    bool Validar();
    // The consolidated stock of the day rebuilt from the ledger, or, for a
    // day not after the last closed one, copied as the ledger held it; the
    // two flags do not change what it does.
    void PreparaEstoqueConsolidado(const QDateTime& Dt_Referencia, bool Ic_IncluirEstoquePositivo,
                                   bool Ic_IncluirEstoqueNegativo, Andamento& ObAndamento);

protected:
    explicit ArquivoDoFiscoEstadual(const char* classe);

    BOSistema& sistema() const;
    DALExportacaoFiscoEstadual& construtor() { return m_construtor; }
    Contagens& contagens() { return m_contagens; }
    ProgressoDaExportacao& progresso() { return m_progresso; }
    // The state of the city of the company's street.
    QString siglaUF();

    // The overwrite question (No: false, nothing touched), then the file
    // begun beside the chosen one; an older file stays until concluido.
    bool abrirArquivo();
    // A non-empty text and CR LF, in Windows-1252.
    void escrever(const QString& texto);
    // A builder called with a new text, the text written when not empty.
    void gerar(const std::function<void(QString&)>& construir);
    void geraRegistro10();
    void geraRegistro11();
    // The pairs 50, 53, 54, 60, 74, 75, 88 with lines, then 99 with all.
    void geraRegistro90();
    // For each day of the period's dates, the builders of the day, then the
    // percentage (inicio + faixa x i / n, when the period has more than one
    // day) and the step's text. Raised with " -> <classe>.<membro>, ".
    void porDia(const char* membro, double inicio, double faixa, const QString& descricao,
                const std::function<void(const QDateTime&)>& doDia);

    // The subclass's rule turns the value into the bar's.
    virtual void setPercentualAndamento(double valor) = 0;
    // Every ending: a file not concluded discarded, the window unloaded.
    void encerrar();
    // After the last line: the whole file under the chosen name.
    void concluido() { m_arquivo.concluir(); }

private:
    const char* m_classe;
    QString m_campoErro;
    QString m_funcionario;
    QDateTime m_inicial;
    QDateTime m_final;
    Tp_BytesimNao m_retificacao = Nao;
    QString m_caminho;
    BOSistema* m_sistema = nullptr;
    DALExportacaoFiscoEstadual m_construtor;
    Contagens m_contagens;
    ProgressoDaExportacao m_progresso;
    ArquivoDeExportacao m_arquivo;
};
