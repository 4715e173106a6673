#pragma once

#include "CouponEditingFace.h"
#include "EditingScreen.h"

#include "Enumeracoes.h"

#include <QStringList>
#include <functional>
#include <memory>

class BOCupomFiscal;
class BOItemCupomFiscal;
class ComboBox;
class FlexGrid;
class QTabWidget;

// What the back office's coupon screens share: the coupon's key, header,
// totals, identification, cash shift, seller, items and receipts on the
// tabs "&Geral" and "&Itens/Recebimentos", the hidden fields the transfers
// by name fill, the look-ups of the names, the two grids and the card
// approval. A screen adds its own commands.
class CouponScreenBase : public EditingScreen {
    Q_OBJECT

public:
    ~CouponScreenBase() override;

    BOCupomFiscal& ObBOCupomFiscal() const { return *m_cupom; }
    void setObBOCupomFiscal(std::shared_ptr<BOCupomFiscal> cupom);
    BOItemCupomFiscal& ObBOItemCupomFiscal() const { return *m_item; }
    void setObBOItemCupomFiscal(std::shared_ptr<BOItemCupomFiscal> item);

    // The grids again from the coupon whose key the record holds.
    void CarregarGridItens();
    void CarregarGridRecebimentos();

    void Cd_Cliente_Change();
    void Cd_Vendedor_Change();
    void Cd_Caixa_Change();
    void Fl_Fechada_Change();

protected:
    // The screen `nome` with the shared controls.
    CouponScreenBase(const char* nome, QWidget* pai, Opcoes opcoes);

    // The business objects made and handed the program's system object.
    void criarObjetosDeNegocio();
    // The coupon of the key on the screen read and shown with its grids
    // and its card approval; false when it was not found.
    bool buscarCupom();
    // The approval of a card sale shown; any other sale hides it.
    void mostrarAprovacao();
    // Tp_Venda with the sale conditions `permitida` lets through, in the
    // list's order; stops at the first failure.
    void carregarCondicoes(const std::function<bool(Tp_VendaEnum)>& permitida);
    void selecionarGuiaGeral();

    // Whether the screen lets the user change the coupon's own fields.
    virtual bool camposDoCupomEditaveis() const { return true; }
    // A key the date picker's KeyDown keeps from the form (true: swallowed).
    virtual bool teclaDoSeletorDeData(QWidget& seletor, int KeyCode);

    ComboBox& Tp_Venda() const { return *m_tpVenda; }
    ComboBox& Ic_Aprovado() const { return *m_aprovado; }
    QTabWidget& SSTab1() const { return *m_guias; }
    CouponEditingFace& face() { return *m_face; }

    static int32_t valorNumerico(const QString& texto);

private:
    void construir();
    void ligarEventos();
    void ligarFocoComMoldura(const char* n);
    void reformatarValor(QWidget& campo);

    const char* m_nome;
    std::shared_ptr<BOCupomFiscal> m_cupom;
    std::shared_ptr<BOItemCupomFiscal> m_item;
    std::unique_ptr<CouponEditingFace> m_face;
    ComboBox* m_tpVenda = nullptr;
    ComboBox* m_aprovado = nullptr;
    QTabWidget* m_guias = nullptr;
};
