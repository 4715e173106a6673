#pragma once

#include "BOContaAPagar.h"
#include "BODescarga.h"
#include "BOItemNotaEntrada.h"
#include "BONotaEntrada.h"
#include "EditingScreen.h"
#include "ItemSubEditor.h"

#include <QHash>

#include <array>
#include <optional>

class BOFornecedor;
class ComboBox;
class DTPicker;
class TabbedPages;
class TextBox;
class cihGerenciamentoFormulario;

// "Nota de Entrada": a supplier's invoice typed from the paper, its header
// always in view and its values on the page "&Geral" of the tab control
// SSTab1; fetched by type, number and supplier, refused when it is not a
// purchase, already stored or locked by the fuel book, and concluded inside
// the main window's transaction through the invoice object.
class NotaEntrada : public EditingScreen {
    Q_OBJECT

public:
    // Where a row's conclusion has saved the header and not yet the row.
    static constexpr const char* PontoCabecalhoGravado = "NotaEntrada.cabecalhoGravado";
    // Where a bill's conclusion has stored the payable and not yet its link.
    static constexpr const char* PontoContaGravada = "NotaEntrada.contaGravada";

    explicit NotaEntrada(QWidget* pai = nullptr);
    ~NotaEntrada() override;

    BONotaEntrada& ObBONotaEntrada() { return m_nota; }
    BOItemNotaEntrada& ObBOItemNotaEntrada() { return m_item; }
    cihGerenciamentoFormulario& ObcihGerenciamentoItem() const;
    // The item rows the grid's last load read.
    int32_t itensCarregados() const { return m_itensCarregados; }
    BODescarga& ObBODescarga() { return m_descarga; }
    cihGerenciamentoFormulario& ObcihGerenciamentoDescarga() const;
    BOContaAPagar& ObBOContaAPagar() { return m_conta; }
    cihGerenciamentoFormulario& ObcihGerenciamentoContaAPagar() const;

    void LimparItem();
    void CarregarGridItens();
    void cmdBuscaItem_Click();

    void LimparDescarga();
    void CarregarGridDescargas();
    void cmdBuscaItemDescarga_Click();

    void LimparContaAPagar();
    void CarregarGridContasAPagar();
    void cmdBuscaConta_Click();

    void antesDeConcluir() override;
    QString Avisos() override;

    void cmdBuscarDadosPersistidos_Click();
    void SSTab1_Click(int anterior);

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void construirGeral();
    void construirItens();
    void construirDescargas();
    void construirContasAPagar();
    // The five buttons of a sub-editor in one row of its page, with their
    // tab indexes.
    void construirBotoes(const char* grupo, const char* substantivo, const char* pagina, int esquerda, int topo,
                         const std::array<int, 5>& tabIndices);

    void valorComFormato(const char* nome, const QString& formato);
    void ligarEventos();
    void ligarFocos();
    void carregarListas();
    void Form_Resize();
    void habilitarGuias(bool habilitadas);

    // The fetch and its refusals; false when the screen fell back to idle.
    void buscar();
    bool FeitoLMCNaDataDeEntregaDessaNota();
    bool NotaEntradaTemCombustivel();
    void continuarEmConsulta(const QString& texto);

    void Cd_Fornecedor_Change();
    void Cd_ForFrete_Change();
    void mostrarNome(const char* codigo, const char* nome, void (VONotaEntrada::*definir)(int32_t),
                     BOFornecedor& (BONotaEntrada::*pessoa)() const);
    void No_Nota_KeyPress(int& KeyAscii);
    void Cd_TipoNF_GotFocus();
    void Dt_Emissao_LostFocus();
    void valorAoEntrar(TextBox& campo);
    void valorAoSair(TextBox& campo) const;

    // A row of one of the three sub-editors, with what they share: the
    // header's key, its save and the stop point between the header and the row.
    ItemSubEditor::Linha linhaDaNota(ItemSubEditor* NotaEntrada::*editor, ItemSubEditor::Linha linha);
    static void focarSeHabilitado(QWidget& w);
    // The header saved by a row's conclusion; false when a new invoice's
    // key is already stored (by another computer since the search).
    bool gravarCabecalho(cihGerenciamentoFormulario& cabecalho);

    // The items.
    void editarItem(int32_t andamento);
    void proporItem();
    void Cd_ProdutoItem_Change();
    void SugerirCFOP();
    void No_SitTributaria_Change();
    void Vl_IcmsStAnterior_Change();
    bool stAnterior() const;
    void PictureTab_GotFocus(int indice);

    // The discharges.
    void abrirTanque();
    void No_Tanque_Change();
    void Cd_ProdutoDescarga_Change();

    // The bills to pay.
    void editarConta(int32_t andamento);
    void gravarConta();
    void No_CodigoBarras_Change();
    void Cd_FPag_Click();
    void Cd_BancoContaAPagar_Change();
    QString linhaDigitada() const;
    std::optional<QDateTime> vencimentoDigitado() const;

    TextBox& texto(const char* nome) const;
    ComboBox& lista(const char* nome) const;
    DTPicker& data(const char* nome) const;
    TabbedPages& SSTab1() const;

    BONotaEntrada m_nota;
    BOItemNotaEntrada m_item;
    ItemSubEditor* m_itens = nullptr;
    int32_t m_itensCarregados = 0;
    BODescarga m_descarga;
    ItemSubEditor* m_descargas = nullptr;
    BOContaAPagar m_conta;
    ItemSubEditor* m_contas = nullptr;
    // The supplier of the bill the last search read: an altered or deleted
    // bill keeps its own.
    int32_t m_fornecedorDaConta = 0;
    // The value boxes and the format each shows when left.
    QHash<const QWidget*, QString> m_valores;
};
