#pragma once

#include "Formulario.h"

#include <QColor>

class BOSistema;
class GravadorDeLogDeErros;
class ShapeFoco;
class TextBox;

// "Aparência": the point of sale's colours and frame pictures. Each field is
// named as the settings property it holds (the colours as decimal numbers in
// hidden fields) and moves by that name; a small sample shows the choices.
// Only "Gravar e fechar" writes the settings file; the opener applies them.
class ConfiguracoesAparencia : public Formulario {
    Q_OBJECT

public:
    // corDoFoco: the focus colour in force, which this window's own frame uses.
    ConfiguracoesAparencia(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                           QWidget* pai = nullptr);

    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void BuscarDados();
    bool PersistirDados();
    void RealcarFoco();
    void escolherCor(const char* campo);
    void escolherImagem(const char* campo);
    void mostrarFigura(const char* previa, const QString& arquivo);
    void mostrarCor(const char* campo, const QString& texto);
    TextBox& campo(const char* nome) const;
    void registrar(const char* procedimento);

    BOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
    ShapeFoco* m_foco = nullptr;
};
