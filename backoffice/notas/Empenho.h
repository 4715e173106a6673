#pragma once

#include "BOEmpenho.h"
#include "BOItemEmpenho.h"
#include "EditingScreen.h"

#include <memory>

class ItemSubEditor;
class TextBox;
class cihGerenciamentoFormulario;

// "Empenho": what one customer may take, product by product, at the unit
// prices agreed. The header is edited through the main window's toolbar;
// its items one by one below it, each concluded with the header and the
// header's new total in one transaction, so the stored total is always
// the stored items'.
class Empenho : public EditingScreen {
    Q_OBJECT

public:
    // Where an item's conclusion has written the header and the item and
    // not yet the header's new total.
    static constexpr const char* PontoItemGravado = "Empenho.itemGravado";

    explicit Empenho(QWidget* pai = nullptr);
    ~Empenho() override;

    BOEmpenho& ObBOEmpenho() { return m_empenho; }
    BOItemEmpenho& ObBOItemEmpenho() { return m_item; }
    cihGerenciamentoFormulario& ObcihGerenciamentoItem() const;
    // The item rows the grid's last load showed.
    int32_t itensCarregados() const { return m_itensCarregados; }

    void antesDeConcluir() override;
    void cmdBuscarDadosPersistidos_Click();
    void CarregarGridItens();
    void LimparItem();
    void CalcularTotalItem();
    void cmdBuscaItem_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;

private:
    void construir();
    void construirItens();
    void editarItem(int32_t andamento);
    void proporItem();
    bool cabeMaisUmItem();
    bool cadastrarCondicaoEspecial();
    void Cd_Produto_Change();
    void Cd_Cliente_Change();
    void Id_Empenho_KeyPress();
    void Vl_Total_LostFocus();
    void Qt_Unidade_Foco(bool entrou);
    void Vl_TotalItem_GotFocus();
    TextBox& caixa(const char* nome) const;

    BOEmpenho m_empenho;
    BOItemEmpenho m_item;
    ItemSubEditor* m_itens = nullptr;
    int32_t m_itensCarregados = 0;
};
