#pragma once

#include "BOFornecedor.h"
#include "EditingScreen.h"

class ComboBox;
class TabbedPages;
class TextBox;

// "Fornecedor": the station's suppliers, a person of the shared register
// with its address on the page "Geral" and its bank account on "Co&nta
// Banco"; a CPF or CNPJ typed while including is looked up among the
// company's suppliers (the inclusion turns into an alteration) and among
// all persons (the person's data is taken). Only a right flag of 1 grants.
class Fornecedor : public EditingScreen {
    Q_OBJECT

public:
    explicit Fornecedor(QWidget* pai = nullptr);
    ~Fornecedor() override;

    BOFornecedor& ObBOFornecedor() { return m_fornecedor; }

    void Imprimir() override;

    void cmdBuscarDadosPersistidos_Click();
    void SSTabForm_Click(int anterior);
    // The pop-up's "Despesas": the period asked, then the company's
    // expenses bought from the supplier shown.
    void RelDespesasFornecedor();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void publicarRelatorios();
    void construirGeral();
    void construirConta();
    void ligarEventos();
    void carregarListas();

    void No_TipoPessoa_Change();
    void Cd_CgcCpf_LostFocus();
    void Cd_Uf_Change();
    void Cd_Cidade_Change();
    void Cd_Logradouro_Change();
    void Cd_Bairro_Change();
    void Cd_Fornecedor_KeyPress(int& KeyAscii);
    void enderecoKeyPress(TextBox& campo, const char* tabela, int& KeyAscii);
    void PosicionarCidade();
    void mostrarPaginaDe(const QWidget& controle);

    TextBox& texto(const char* nome) const;
    ComboBox& lista(const char* nome) const;
    TabbedPages& SSTabForm() const;

    BOFornecedor m_fornecedor;
    bool Ic_CarregandoRegistro = false;
};
