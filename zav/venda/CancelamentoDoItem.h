#pragma once

#include <cstdint>

class CupomFiscal;

// One item of the open coupon cancelled by its number: its row marked
// deleted, its stock movement removed and a fuel item's dispensing pending
// again, in one transaction committed only once the printer cancelled it.
class CancelamentoDoItem {
public:
    // A step that keeps finding a database object already open runs again
    // at most this many times.
    static constexpr int RepeticoesDeObjetoAberto = 3;

    explicit CancelamentoDoItem(CupomFiscal& tela);

    void cmdCancelarItem_Click();
    void CancelarItem(uint8_t No_Item, bool Ic_CancelarNoECF);

private:
    void pedirNumero();
    void atualizarTela();
    template <class F>
    void repetindo(F&& passo);

    CupomFiscal& m_tela;
};
