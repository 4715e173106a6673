#pragma once

#include <QString>
#include <cstdint>

class BOSistema;
class PainelAutomacao;

// The manager's short log record: releases the shared connection, shows the
// error when asked and appends six lines to the day file
// "LogErros\yyyy-mm-dd" + program + suffix under the program folder, echoing
// "number-DESCRIPTION" into the window's log box when one is given. It never
// raises. The long record is the desktop's GravadorDeLogDeErros.
class GravadorDeLogDoGerenciador {
public:
    GravadorDeLogDoGerenciador(BOSistema& sistema, QString nomeDoPrograma, QString tituloAplicacao);

    // The general error log, the operation log and the automation-read log.
    static inline const QString sufixoErros = QStringLiteral(".log");
    static inline const QString sufixoOperacao = QStringLiteral("_Operacao.log");
    static inline const QString sufixoErroAutomacao = QStringLiteral("_ErroAutomacao.log");

    // Nm_Rotina is taken for the callers' sake and written nowhere.
    void GravaLogEMostraErroEmPicture(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte,
                                      const QString& Nm_Rotina, PainelAutomacao* caixa, bool Ic_MostrarMensagem,
                                      const QString& Nm_Sufixo, bool Ic_CancelarTransacao);

    // Today's file of that suffix, written or not.
    QString ArquivoDoDia(const QString& Nm_Sufixo) const;
    const QString& nomeDoPrograma() const { return m_programa; }

private:
    void liberarConexao(bool Ic_CancelarTransacao);
    QString registro(int32_t No_Erro, const QString& Ds_Erro, const QString& Ds_Fonte) const;

    BOSistema& m_sistema;
    QString m_programa;
    QString m_titulo;
};
