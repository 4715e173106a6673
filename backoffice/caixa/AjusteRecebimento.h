#pragma once

#include "Formulario.h"

#include <cstdint>

class ComboBox;

// "Ajuste de tipo de recebimento": the receipt type to reverse, the one to
// add and the amount moved between them, with an optional coupon and
// withdrawal; it writes nothing, its opener reads the answer once it hid.
class AjusteRecebimento : public Formulario {
    Q_OBJECT

public:
    explicit AjusteRecebimento(QWidget* pai = nullptr);
    ~AjusteRecebimento() override;

    // False after "&Gravar e fechar" accepted the entries; true after
    // "&Fechar sem gravar" or a close by the window's frame.
    bool Ic_Cancelado = true;

    // The chosen types' codes (0 when none is chosen) and the typed texts.
    int32_t tipoEstornar() const;
    int32_t tipoAcrescentar() const;
    QString texto(const char* campo) const;

    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;
    // The first control of the tab order takes the focus at each showing.
    void showEvent(QShowEvent* e) override;
    void Form_KeyPress(int& KeyAscii) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void CarregarTiposRecebimento(const char* procedimento, ComboBox& lista);
    // The numbered failures of the entries; empty when they pass.
    QStringList falhas() const;
    void RealcaFoco();
};
