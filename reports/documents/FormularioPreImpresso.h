#pragma once

#include <QString>
#include <functional>

class SuperficieDeImpressao;
class Variant;

// What every printing class of the pre-printed forms shares: values at
// whole-millimetre positions plus the document kind's margins, the printer
// chosen by its setting and the previous one made current again, the font,
// the paper prompt and the error convention of the class's members.
class FormularioPreImpresso {
public:
    // The class whose members print, for the error sources, and its margins.
    FormularioPreImpresso(const char* classe, int margemTopo, int margemEsquerda);

    // Millimetres plus the margin, at 56.7 twips each, halves to even.
    static int twips(int milimetros, int margem);

    // Prints the value at the position; a number with a blank before it (the
    // sign's place) and one after. Never fails: a value that cannot be
    // printed is simply missing from the page.
    bool ImprimirNaPosicao(int esquerda, int topo, const Variant& valor) const;

    // Remembers the current printer and makes current the first installed one
    // named as the setting, in capitals; none matching leaves the current one.
    void escolherImpressora(const QString& nomeDaConfiguracao);
    // Sets the font name and size, each refused value skipped.
    void definirFonte(const QString& nome, int tamanho) const;
    // The printer remembered, compared without regard to case, made current
    // again; none matching leaves the document's printer.
    void voltarParaImpressoraAnterior() const;

    // "Verifique o posicionamento do papel..." until Yes or Cancel: true for Yes.
    static bool papelPosicionado();

    // One step of a member: error 380 is cleared and the member goes on; any
    // other error is raised again with " -> Classe.Membro, " on its source.
    void passo(const char* membro, const std::function<void()>& corpo) const;
    // Runs the body with error 380 cleared.
    static void semValorInvalido(const std::function<void()>& corpo);

private:
    static SuperficieDeImpressao& superficie();

    const char* m_classe;
    int m_margemTopo;
    int m_margemEsquerda;
    QString m_anterior;
};
