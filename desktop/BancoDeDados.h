#pragma once

#include "Formulario.h"

class ComboBox;
class ShapeFoco;
class QLabel;
class QPushButton;
class TextBox;
class VOSistema;

// "Fonte de Dados": where the programs find their database (engine, server
// or data file) and the station's shared folder. It stores nothing itself:
// both buttons hide it and its opener reads the choice (NovoCaminhoBD).
class BancoDeDados : public Formulario {
    Q_OBJECT

public:
    explicit BancoDeDados(const VOSistema& sistema, QWidget* pai = nullptr);

    // True after "&Gravar e fechar", false after "Fechar sem gravar" or Esc.
    bool Fl_DigitadoOk = false;

    void Provider_Click();
    void cmdProcurar_Click();
    void cmdProcurarDs_PathArquivos_Click();
    void CmdOk_Click();
    void cmdCancel_Click();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void RealcaFoco(QWidget* controle);

    const VOSistema& m_sistema;
    ComboBox* m_provider = nullptr;
    QLabel* m_rotuloServidor = nullptr;
    TextBox* m_dataSource = nullptr;
    TextBox* m_pathArquivos = nullptr;
    QPushButton* m_procurar = nullptr;
    QPushButton* m_procurarPasta = nullptr;
    ShapeFoco* m_foco = nullptr;
};
