#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QDateTime>

class ComboBox;
class DTPicker;
class GravadorDeLogDeErros;
class QListWidget;
class VOSistema;

// "Opções ECF" of the movement export: a printer, a period and the folder
// to save in, picked from a drive list and a folder list. The caller sets
// the edit types and the caption, shows it modally and reads the answers
// once it hides. Enter and Esc walk the controls.
class OpcoesECF2 : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    OpcoesECF2(VOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai = nullptr);

    void setTipoEdicaoImpressora(int tipo);
    void setTipoEdicaoFiltro(int tipo);
    // Kept only: this dialog has no file to generate.
    void setTipoEdicaoCaminhoArquivo(int tipo) { m_caminho = tipo; }
    int TipoEdicaoCaminhoArquivo() const { return m_caminho; }

    bool Fl_Cancelado() const { return m_cancelado; }
    uint8_t No_Impressora() const;
    QDateTime Dt_Inicial() const;
    QDateTime Dt_Final() const;
    // The folder open in the folder list.
    QString Path() const { return m_pasta; }
    // Opens a folder in the folder list; false when it cannot be read.
    bool abrirPasta(const QString& pasta);

    void OKButton_Click();
    void CancelButton_Click();
    void Drive_Change();

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void impressoraDaPastaPrimeiro();
    bool recusar(const QString& mensagem, QWidget* foco);

    VOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
    int m_impressora = 1;
    int m_caminho = 1;
    bool m_cancelado = true;
    QString m_pasta;
    ComboBox* m_listaImpressoras = nullptr;
    ComboBox* m_drive = nullptr;
    QListWidget* m_dir = nullptr;
};
