#pragma once

#include "BODivergenciaCaixa.h"
#include "EditingScreen.h"

// "Divergencia Caixa": the other credit or other debit of one divergence
// type for one shift, recorded, changed, or removed by saving 0. The opener
// sets the shift and the nature before the modal show and reads
// Ic_Cancelado once it hid.
class DivergenciaCaixa : public EditingScreen {
    Q_OBJECT

public:
    explicit DivergenciaCaixa(QWidget* pai = nullptr);
    ~DivergenciaCaixa() override;

    int32_t Cd_Caixa = 0;
    // 1 credit, 2 debit: the types offered.
    int32_t No_NaturezaDivergencia = 0;
    // False after a save; true after "&Fechar sem gravar" or a close by the
    // window's frame.
    bool Ic_Cancelado = false;

    BODivergenciaCaixa& ObBODivergenciaCaixa() { return m_divergencia; }

    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

public slots:
    // The dialog's state only lets the keystroke filter type.
    void mObcihGerenciamentoFormulario_MudouAndamento() override {}

protected:
    bool Form_Load() override;
    // The first control of the tab order takes the focus at each showing.
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuscarDados();
    // The shift and the chosen type into the record.
    int32_t copiarChave();
    // The stored divergence of the key read, a missing one only logged.
    void lerGuardada(const char* rotina);

    BODivergenciaCaixa m_divergencia;
};
