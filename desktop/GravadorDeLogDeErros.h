#pragma once

#include "Programa.h"

#include <QString>
#include <cstdint>

class BOSistema;

// The programs' error log writer: releases the shared connection, shows the
// error when asked and appends a seven-line record to the program's day file
// "LogErros\yyyy-mm-dd" + Nm_ArquivoLog under the program folder, in
// Windows-1252 with CR LF. Each program makes one with its title and
// executable name. It never raises.
class GravadorDeLogDeErros {
public:
    // The pump manager shows the error's own text even for the database login
    // failure; the back office and the point of sale show it in plain words.
    GravadorDeLogDeErros(Programa programa, QString tituloAplicacao, QString nomeExecutavel);

    // The system object whose connection is released; none before it exists.
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // Nm_Procedimento and the seventh argument are taken for the callers'
    // sake and not used. True once it ran to its end, written or not.
    bool GravaLogEMostraErro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte,
                             const QString& Nm_Procedimento, bool Ic_MostrarMensagem, const QString& Nm_ArquivoLog,
                             bool naoUsado, bool Ic_FecharConexao);

    // The error being handled, as a window's handler reports it: its source
    // extended by ", " + janela + "." + rotina, the routine as the
    // procedure, the program's log, the connection released.
    void relatarNaJanela(const QString& janela, const QString& rotina, bool mostrar = true);
    // A window's handler body, its failure reported so.
    template <class F> void protegerNaJanela(const QString& janela, const QString& rotina, F&& corpo)
    {
        try {
            corpo();
        } catch (...) {
            relatarNaJanela(janela, rotina);
        }
    }

    // The executable name + ".log", the log name every caller passes.
    QString NomeArquivoLog() const { return m_nomeExecutavel + QStringLiteral(".log"); }
    // Today's file of the program, the one the log viewer opens.
    QString ArquivoDoDia() const;

private:
    void liberarConexao();
    void mostrar(int32_t No_Erro, const QString& Ds_Erro) const;
    QString registro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte, bool Ic_FecharConexao) const;
    QString estadoDaConexao() const;

    QString m_titulo;
    QString m_nomeExecutavel;
    Programa m_programa;
    BOSistema* m_sistema = nullptr;
};
