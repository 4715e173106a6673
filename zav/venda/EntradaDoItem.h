#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

class ComboBox;
class CupomFiscal;
class Currency;
class QWidget;
class VOItemCupomFiscal;

// The sale screen's item in entry: the nature switch, the product found by
// code, bar code or search, the pump's pending dispensings, and the
// quantity and price fields kept in step with the coupon's item record.
// Every field rule runs on each change of its field's text, typed or
// written by another rule, and ends by refreshing the customer banner.
// Failures go to the screen's trap under the rule's name.
class EntradaDoItem {
public:
    explicit EntradaDoItem(CupomFiscal& tela);
    ~EntradaDoItem();
    EntradaDoItem(const EntradaDoItem&) = delete;
    EntradaDoItem& operator=(const EntradaDoItem&) = delete;

    // Binds the rules to the fields' changes, keys and focus.
    void ligar();
    // The key rules of the item fields; KeyAscii 0 drops the key.
    void KeyPress(const QString& controle, int& KeyAscii);

    // Quantity, prices and totals.
    void CalcularTotais();
    void LimparItem();
    void Qt_Unidade_Change();
    void Vl_UnitTabela_Change();
    void Vl_AltAut_Change();
    void Vl_UnitVenda_Change();
    void Vl_AltDig_Change();
    void Qt_Unidade_GotFocus();
    void Qt_Unidade_LostFocus();

    // Nature and product.
    void Tp_NaturezaProduto_Change();
    void Cd_Produto_LostFocus();
    void Cd_CodBarras_LostFocus();
    void Cd_CodBarras_GotFocus();
    void Cd_Produto_Change();
    void Cd_PonVen_Change();

    // Fuel by pump.
    void Cd_Bomba_Change();
    void Vl_Total_Change();
    // Loads a known dispensing of a pump as the cashier would pick it; false
    // when the pump no longer lists it as pending.
    bool escolherAbastecimento(uint8_t Cd_Bomba, int32_t Cd_Abastecimento);
    // The item's quantity from the listed total, as the printer charges it.
    void quantidadePeloTotal();

    bool ehCombustivel() const;
    bool ehProduto() const;
    // The station's single point of sale chosen, the list closed; false
    // when it has several.
    bool escolherPontoUnico();

private:
    VOItemCupomFiscal& item() const;
    QString texto(const char* nome) const;
    void setTexto(const char* nome, const QString& valor);
    ComboBox& lista(const char* nome) const;
    QWidget& controle(const char* nome) const;
    bool numero(const char* nome) const;
    Currency quantia(const char* nome) const;
    void comunicar();
    // Runs a rule under the screen's trap, then refreshes the banner.
    template <class F>
    void regra(const char* nome, F&& corpo);
    template <class F>
    bool protegido(const char* nome, F&& corpo);

    void regraDePreco(const char* campo, Currency VOItemCupomFiscal::*destino, const char* nome);
    void listarTotalBruto(const Currency& bruto);
    void buscarProduto(const QString& complemento);
    void consultarProdutoDoItem();
    void mostrarProduto(const QString& Nm_Produto, const Currency& Vl_Preco, bool porCodigo);
    void descontoPorUnidade();
    void copiarProdutoNoItem();
    void escolherPontoDeVenda();
    void Cd_Bomba_KeyPress(int& KeyAscii);
    void Cd_Produto_KeyPress(int& KeyAscii);
    bool somenteDigitos(int& KeyAscii);
    void limparBomba();
    void listarPendentes();

    CupomFiscal& m_tela;
    QMetaObject::Connection m_seguirFoco;
    // The entry of the point of sale last chosen, none yet.
    int m_pontoEscolhido = 0;
};
