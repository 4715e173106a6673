#pragma once

#include "Formulario.h"

#include <QColor>

class BOSistema;
class GravadorDeLogDeErros;
class ShapeFoco;
class BOAutomacaoBomba;

// "Configurações": the pump-automation settings of the user company. Each
// editing control is named as the settings property it shows and values
// move by those names. Saving makes this computer the automation computer.
class ConfiguracoesAutomacao : public Formulario {
    Q_OBJECT

public:
    ConfiguracoesAutomacao(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                           QWidget* pai = nullptr);

    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void BuscarDados();
    BOAutomacaoBomba& lerAutomacao();
    bool PersistirDados();
    void RealcaFoco();
    void registrar(const QString& membro);

    BOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
    ShapeFoco* m_foco = nullptr;
};
