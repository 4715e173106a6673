#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QDateTime>

class CheckBox;
class ComboBox;
class DTPicker;
class GravadorDeLogDeErros;
class OptionButton;
class TextBox;
class VOSistema;

// "Opções ECF": the options of a fiscal-menu reading or download, asked
// before it runs: a printer, a filter by a COO range or by a date range,
// and a file with its browse button. The caller sets the three edit types
// (0 off, 1 on, 2 on and required), the caption and the file filter, shows
// it modally and reads the answers from its controls once it hides. Enter
// and Esc walk the controls; every other key passes.
class OpcoesECF : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    OpcoesECF(VOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai = nullptr);

    int TipoEdicaoImpressora() const { return m_impressora; }
    void setTipoEdicaoImpressora(int tipo);
    int TipoEdicaoFiltro() const { return m_filtro; }
    void setTipoEdicaoFiltro(int tipo);
    int TipoEdicaoCaminhoArquivo() const { return m_caminho; }
    void setTipoEdicaoCaminhoArquivo(int tipo);
    // The save dialog's file types as the callers give them, name and pattern
    // joined by "|" ("Arquivo Texto|*.txt"); made Qt's form when it opens.
    QString Filtro() const { return m_filtroDeArquivos; }
    void setFiltro(const QString& Filtro) { m_filtroDeArquivos = Filtro; }

    // The answers: false only after a valid OK.
    bool Fl_Cancelado() const;
    bool PorCOO() const;
    bool PorData() const;
    int32_t No_COOInicial() const;
    int32_t No_COOFinal() const;
    QDateTime Dt_Inicial() const;
    QDateTime Dt_Final() const;
    QString Nm_CaminhoEArquivo() const;
    uint8_t No_Impressora() const;

    void OKButton_Click();
    void CancelButton_Click();
    void cmdBuscarArquivo_Click();

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void ligarEventos();
    void escolher(OptionButton& opcao);
    void marcarCancelado(bool cancelado);
    // The first rule that refuses, with its message shown; true when none does.
    bool validar();
    bool recusar(const QString& mensagem, QWidget* foco);
    void posicionarLinhas();

    VOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
    int m_impressora = 1;
    int m_filtro = 1;
    int m_caminho = 1;
    QString m_filtroDeArquivos;
    ComboBox* m_listaImpressoras = nullptr;
    OptionButton* m_cancelado = nullptr;
    OptionButton* m_porCOO = nullptr;
    OptionButton* m_porData = nullptr;
    TextBox* m_cooInicial = nullptr;
    TextBox* m_cooFinal = nullptr;
    DTPicker* m_dataInicial = nullptr;
    DTPicker* m_dataFinal = nullptr;
    CheckBox* m_gerarArquivo = nullptr;
    TextBox* m_arquivo = nullptr;
};
