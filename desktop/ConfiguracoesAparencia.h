#pragma once

#include "TelaDeConfiguracao.h"

class TextBox;

// "Aparência": the point of sale's colours and frame pictures. The colours
// live as decimal numbers in hidden fields named as their settings; a small
// sample shows every choice at once. Only "Gravar e fechar" writes the
// settings file; the opener applies them.
class ConfiguracoesAparencia : public TelaDeConfiguracao {
    Q_OBJECT

public:
    // corDoFoco: the focus colour in force, which this window's own frame uses.
    ConfiguracoesAparencia(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                           QWidget* pai = nullptr);

private:
    void escolherCor(const char* campo);
    void escolherImagem(const char* campo);
    void mostrarFigura(const char* previa, const QString& arquivo);
    TextBox& campo(const char* nome) const;
};
