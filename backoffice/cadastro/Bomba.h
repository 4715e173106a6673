#pragma once

#include "EditingScreen.h"

#include <memory>

class BOBomba;
class QDateTime;
class RLBomba;
class TextBox;

// "Bomba": a pump nozzle with its fuel, the rule its sale price follows from
// the fuel's list price, and what the automation and the point of sale keep
// on it, shown and never written back by an alteration. Every save queues
// the nozzle's price for the automation.
class Bomba : public EditingScreen {
    Q_OBJECT

public:
    explicit Bomba(QWidget* pai = nullptr);
    ~Bomba() override;

    BOBomba& ObBOBomba() const { return *m_bomba; }

    void antesDeConcluir() override;
    // The pump reports' menu at the mouse, once the nozzle shown is the one read.
    void Imprimir() override;
    // Each asks the period (the one chosen last, as the dialog keeps it) and
    // shows its report of the nozzle read; a cancelled period shows nothing.
    void BombaAbastecimentoTodosPeriodo();
    void BombaAbastecimentoBaixadosPeriodo();
    void BombaAbastecimentoPendentesPeriodo();
    void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    bool teclasEmMaiusculas() const override;

private:
    void construir();
    void ligarEventos();
    TextBox& texto(const char* nome) const;
    int tipoDeAlteracao() const;

    void Cd_Produto_Change();
    void Cd_Produto_KeyPress(int& KeyAscii);
    void GerenciarCamposDeAlteracao();
    void CalcularPrecoDeVenda();
    void mostrarEncerrantePorModelo();
    using Relatorio = void (RLBomba::*)(BOBomba&, const QDateTime&, const QDateTime&);
    void relatorioDoPeriodo(const char* membro, Relatorio relatorio);

    std::shared_ptr<BOBomba> m_bomba;
};
