#pragma once

class PastaDeTrabalho;

// The spreadsheet application a task leaves open in front of the user with
// a workbook it filled: the programs install one (the desktop shows the
// workbook for the user to keep, save or print); tests install their own.
// With none installed the application cannot be started: error 429.
class AplicacaoPlanilha {
public:
    virtual ~AplicacaoPlanilha() = default;

    // Shows the workbook, its active worksheet in front; nothing is saved.
    virtual void mostrar(const PastaDeTrabalho& pasta) = 0;

    // Installs the process's application (nullptr removes it); returns the
    // one it replaces.
    static AplicacaoPlanilha* instalar(AplicacaoPlanilha* aplicacao);
    // The installed application; raises 429 when there is none.
    static AplicacaoPlanilha& atual();
};
