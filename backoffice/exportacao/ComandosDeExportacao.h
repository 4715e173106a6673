#pragma once

#include "Enumeracoes.h"

#include <QString>

class CommonDialog;
class QWidget;

// The main window's fiscal file commands: the product register, the GAM
// file and the Sintegra file in its initial and rectifying editions. Each
// asks for its month and its file, hands them to the export and says how it
// ended; the export shows its own failures.
class ComandosDeExportacao {
public:
    // janela owns the period dialog; dialogo is the main window's file dialog.
    ComandosDeExportacao(QWidget& janela, CommonDialog& dialogo);

    void mnuExpFisProdutos_Click();
    void mnuExpFisGAM_Click();
    void mnuExpFisSintegraInicial_Click();
    void mnuExpFisSintegraRetificacao_Click();

private:
    // A month's export: the period (one month of one year), the closed-day
    // check when asked, the file, then the export object set up and run.
    template <class Exportacao>
    void doMes(const char* procedimento, const QString& arquivo, Tp_BytesimNao Ic_Retificacao, bool exigirFechamento,
               bool (Exportacao::*exportar)());
    // The save dialog for a text file; false when it was cancelled.
    bool escolherArquivo(const QString& titulo);
    // The closing box of an export.
    static void concluida(bool escrito);
    // The command's body; what it raises is reported under its name.
    template <class F> static void comando(const char* procedimento, F&& corpo);

    QWidget& m_janela;
    CommonDialog& m_dialogo;
};
