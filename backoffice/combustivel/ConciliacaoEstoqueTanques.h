#pragma once

#include "BOConciliacaoEstoqueTanques.h"
#include "EditingScreen.h"

#include <QList>
#include <functional>
#include <memory>

class FlexGrid;
class QPushButton;
class TabbedPages;
class TextBox;
class cihGerenciamentoFormulario;

// "Conciliação de Estoques dos Tanques": the stock measured in each tank at
// one moment (the opening of the screen), turned from the gauge reading
// through the tank's strapping table, compared per pipe system with the
// stock the system computed for the day, and concluded by storing each
// pipe system's difference and its reconciliation row, all or none.
// The main window's edit commands offer nothing here: the screen's own
// buttons drive the entry of one measurement.
class ConciliacaoEstoqueTanques : public EditingScreen {
    Q_OBJECT

public:
    explicit ConciliacaoEstoqueTanques(QWidget* pai = nullptr);
    ~ConciliacaoEstoqueTanques() override;

    BOConciliacaoEstoqueTanques& ObBOConciliacaoEstoqueTanques() { return m_conciliacao; }
    cihGerenciamentoFormulario& ObcihGerenciamentoConciliacaoEstoqueTanques() const { return *m_estadoMedida; }

    void CarregarGridConciliacaoEstoqueTanques();
    void CarregarGridDiferencas();

    void cmdIncluir_Click();
    void cmdAlterar_Click();
    void cmdExcluir_Click();
    void cmdCancelar_Click();
    void cmdConcluir_Click();
    void cmdBuscaRecebimento_Click();
    void cmdApurar_Click();
    void cmdAnterior_Click();
    void cmdConcluirConciliacao_Click();

    void No_Tanque_Change();
    void Qt_Centimetros_Change();
    void CalcularEstoqueTotal();

public slots:
    void mObcihGerenciamentoConciliacaoEstoqueTanques_MudouAndamento();

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construir();
    void construirPaginas();
    void ligarEventos();
    void iniciarOperacao(int32_t andamento);
    void LimparCamposMedida();
    // The measurement being typed concluded; false, the focus on ✓ or the
    // total, when it was refused.
    bool concluirMedida();
    // The reconciliation object set to the user company and this moment,
    // as the grids read it.
    BOConciliacaoEstoqueTanques& conciliacaoDeAgora();
    // Each pipe system's difference and reconciliation row, in one transaction.
    void gravarDiferencas();
    void formatarAoEntrar(TextBox& campo);
    void formatarAoSair(TextBox& campo);
    void mostrarPagina(int pagina);
    QDateTime momento() const;
    TextBox& campo(const char* nome) const;

    BOConciliacaoEstoqueTanques m_conciliacao;
    std::unique_ptr<cihGerenciamentoFormulario> m_estadoMedida;
    TabbedPages* m_paginas = nullptr;
};
