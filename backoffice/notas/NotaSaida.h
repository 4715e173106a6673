#pragma once

#include "Currency.h"
#include "EditingScreen.h"

#include <memory>
#include <optional>

class BOItemNotaSaida;
class BONotaSaida;
class ComboBox;
class FlexGrid;
class ItemSubEditor;
class QPushButton;
class TabbedPages;
class TextBox;

// "Nota de Saída": an outgoing invoice's header edited through the main
// window's toolbar, its items through a sub-editor of their own on the tab
// "&Itens". Each concluded item stores the header and the item in one
// transaction and opens the next inclusion at once.
class NotaSaida : public EditingScreen {
    Q_OBJECT

public:
    explicit NotaSaida(QWidget* pai = nullptr);
    ~NotaSaida() override;

    BONotaSaida& ObBONotaSaida() const { return *m_nota; }
    void setObBONotaSaida(std::shared_ptr<BONotaSaida> nota) { m_nota = std::move(nota); }
    BOItemNotaSaida& ObBOItemNotaSaida() const { return *m_item; }
    void setObBOItemNotaSaida(std::shared_ptr<BOItemNotaSaida> item) { m_item = std::move(item); }
    cihGerenciamentoFormulario& ObcihGerenciamentoItem() const;

    // The operation of the header's state; the print offer follows the
    // dispatcher's commit.
    void antesDeConcluir() override;
    void concluirOperacao() override;
    void ImprimirNotaSaida();
    // Loads the invoice of the key on the screen and applies its read-only rules.
    void cmdBuscarDadosPersistidos_Click();
    void LimparItem();
    void CarregarGridItens();
    // Where a test build may stop an item's conclusion: its header and item
    // written, the header's totals not yet.
    static constexpr const char* pontoDoItemConcluido = "nota-saida-item-concluido";

    // The rows the item grid listed last.
    int32_t quantidadeDeItens() const { return m_quantidadeDeItens; }

    void cmdBuscaItem_Click();
    void cmdRatearDesconto_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void construirGeral();
    void construirItens();
    void ligarEventos();
    void ligarFocos();
    void ligarTeclas();
    void Form_Resize();

    void Cd_TipoNF_Change();
    void Cd_Operacao_Change();
    void Cd_Pessoa_Change();
    void Cd_Transportador_Change();
    void Cd_Produto_Change();
    void Ic_Cancelada_Change();
    void Dt_Emissao_LostFocus();
    void cmdBuscarDadosPersistidos_GotFocus();
    void SSTab1_Click(int anterior);
    void buscarPelaTecla(TextBox& campo, const QString& tabela, const QString& condicao);

    void ConsultarCFOP();
    // The print offer for that invoice in that state.
    void imprimir(BONotaSaida& nota, int32_t estado);
    void DefinirBaixarEstoque();
    // The number field and the issue date by the type's numbering.
    void numeracaoDoTipo(bool pelaSistema);
    void iniciarItem(int32_t estado);
    void proporItem();
    void aplicarSomenteConsulta();
    void cancelada();
    // The discount asked until it is accepted; empty when the user gave up.
    std::optional<Currency> descontoPedido();
    void ratear(const Currency& desconto);
    Currency CalcularTotalLiquido() const;
    void totalDaNota();
    void totalDoItem();
    void reescrever(TextBox& campo, const QString& formato);

    int32_t andamentoDoItem() const;
    int32_t operacao() const;
    int32_t numeracao() const;
    TextBox& texto(const char* nome) const;
    ComboBox& lista(const char* nome) const;
    QPushButton& botao(const char* nome) const;
    FlexGrid& GridItens() const;
    TabbedPages& SSTab1() const;

    std::shared_ptr<BONotaSaida> m_nota;
    std::shared_ptr<BOItemNotaSaida> m_item;
    ItemSubEditor* m_itens = nullptr;
    int32_t m_quantidadeDeItens = 0;
    int m_guiaAnterior = 0;
};
