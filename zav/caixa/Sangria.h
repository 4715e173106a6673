#pragma once

#include "DialogoDoCaixa.h"
#include "EstacaoDoCaixa.h"

#include <QList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class BORecebimento;
class BORecebimentos;
class ComboBox;
class Currency;
class QListWidget;
class TextBox;

// "Sangria": money taken out of the open shift's drawer and registered as
// the fiscal printer's withdrawal. The cashier ticks the shift's receipts of
// a type still in the drawer, each stamped at the save with the withdrawal's
// coupon counter (COO), or, for cash when the company does not withdraw cash
// by receipt, types the amount. The stamps are committed once the printer's
// counter moved; the second copy on a management report comes after. A
// press with no type, no tick or no amount says what is missing and keeps
// the screen open.
class Sangria : public DialogoDoCaixa {
    Q_OBJECT

public:
    explicit Sangria(EstacaoDoCaixa estacao, QWidget* pai = nullptr);
    ~Sangria() override;

    void Cd_TipoRecebimento_Click();
    void ListRecebimentos_ItemCheck(int Item);
    void optMarcar_Click(int Index);
    void Vl_Total_GotFocus();
    void Vl_Total_LostFocus();
    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void showEvent(QShowEvent* e) override;

private:
    void IniciarObjetosBO();
    void aplicarLayout(bool porValorDigitado);
    void zerarTotais();
    // The chosen entry's type code; no entry chosen raises 381.
    uint8_t tipoEscolhido() const;
    bool porLancamento() const;
    // The withdrawal printed for the amount shown; its COO. A counter that
    // did not move raises 0x800405F9.
    int32_t registrarNoECF(const Currency& valor);
    std::optional<std::pair<QString, QWidget*>> nadaAGravar() const;
    void sangrarMarcados();
    void imprimirSegundaVia(int32_t No_Sangria, const Currency& valor);
    void somar(const Currency& valor, int quantidade);
    void habilitarGravacao(bool habilitar);
    // The receipt of a ticked or unticked row, as stored now.
    std::shared_ptr<BORecebimento> lerRecebimento(int32_t numero);

    EstacaoDoCaixa m_estacao;
    std::unique_ptr<BORecebimentos> m_recebimentos;
    // A tick-all's rows still to read, and those read but not yet reached.
    QList<int32_t> m_aLer;
    std::map<int32_t, std::shared_ptr<BORecebimento>> m_lidos;
    bool m_interromperMarcacao = false;
    bool m_preenchendo = false;
    ComboBox* m_tipo = nullptr;
    TextBox* m_valor = nullptr;
    TextBox* m_quantidade = nullptr;
    QListWidget* m_lista = nullptr;
};
