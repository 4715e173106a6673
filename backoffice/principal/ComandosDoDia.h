#pragma once

#include "Enumeracoes.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class BOEmpresaUsuaria;
class BOSistema;
class QWidget;

// The main window's day commands: the conference, closing and reopening of
// days, the missing summary maps, the fuel book's generation and deletion,
// and the stock recalculation. Each works a period one day at a time
// and begins no transaction: every day stands or falls by itself.
class ComandosDoDia {
public:
    // janela owns the dialogs and task windows the commands show.
    explicit ComandosDoDia(QWidget& janela);

    void mnuMovConferenciaMovimentoDiario_Click();
    void mnuMovFechamentoDiario_Click();
    void mnuMovExclusaoFechamentoDiario_Click();
    void mnuMovGeracaoMapaResumoECF_Click();
    void mnuLmcInclusao_Click();
    void mnuLmcExclusao_Click();
    void mnuFerramentasRecalcularEstoque_Click();

private:
    // The presets of a period dialog: each day and whether it may change.
    struct Presets {
        QDateTime inicio;
        bool inicioLivre;
        QDateTime fim;
        bool fimLivre;
    };
    // The heads of a command's error mail, before the company's name and
    // before the failed day.
    struct Correio {
        const char* assunto;
        const char* corpo;
    };

    // The dialog preset and shown; false after its cancel (with the
    // command's message) or its own refusal of the period.
    template <class Dialogo>
    bool pedirPeriodo(Dialogo& periodo, const Presets& presets, const QString& cancelamento, QDateTime& inicio,
                      QDateTime& fim);
    // The task window shown and repainted, the interface let through, then
    // the day's operation on an empty report.
    template <class Tela, class Operacao>
    static bool rodarDia(Tela& tela, QString& relatorio, Operacao&& operacao);
    // The failure box of a day with the mail offer (No by default).
    void falhaDoDia(const QString& linha, const QString& titulo, const QDateTime& dia, const QString& relatorio,
                    const Correio& correio);
    // The last fuel-book day, counted as the last closed day is when the
    // company has no page.
    QDateTime ultimoDiaDoLivro(const char* procedimento);

    // The command's body under its error handler; the connection closed
    // under the command's label at its end, whatever happened.
    template <class F> void comando(const char* procedimento, F&& corpo);
    // The error being handled, reported under the command's name; an
    // unloaded window (364) is dropped.
    static void relatarFalha(const char* procedimento);

    // The day before the first movement, or the day before yesterday.
    QDateTime antesDoPrimeiroMovimento();
    // Refused with its message when the logged user lacks the right.
    static bool autorizado(Fl_OpcaoSenhaEnum direito);
    // The company row read again; the last closed day taken from it.
    void lerEmpresa(const char* procedimento);
    // Whether a day lies after the last closed one and before today; when
    // none does, the box that says so (nenhum, then why) and no period asked.
    bool haDiaEmAberto(const QString& nenhum, const QString& titulo) const;
    // Shows a broken rule's message (exclamation); whether the rule holds.
    static bool regra(bool cumprida, const QString& texto, const QString& titulo);

    static BOSistema& sistema();
    static BOEmpresaUsuaria& empresa();
    static QDateTime ontem();
    static QString rotulo(const char* procedimento);
    static QString data(const QDateTime& dia);

    QWidget& m_janela;
    // As the commands count it: a company that never closed a day has
    // closed the day before its first movement, or the day before yesterday.
    QDateTime m_ultimoFechado;
    bool m_nuncaFechou = false;
};
