#pragma once

#include "BOFornecedor.h"
#include "EditingScreen.h"

#include <memory>

class ChecagemDoDocumento;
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
    void antesDaTransacao() override;
    void antesDeConcluir() override;
    void depoisDaSuspensao() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void publicarRelatorios();
    void construirGeral();
    void construirConta();
    void ligarEventos();
    void carregarListas();

    void No_TipoPessoa_Change();
    // While including: the supplier of the document typed fetched, told and
    // altered, or a person of it brought in to become a supplier. True when
    // one was, or the lookup failed and said so: the screen changed under
    // the user, who is to see it before anything is stored.
    bool Cd_CgcCpf_LostFocus();
    void continuarComoAlteracao(int32_t fornecedor);
    void trazerPessoa(int32_t pessoa);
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
    std::unique_ptr<ChecagemDoDocumento> m_documento;
    bool Ic_CarregandoRegistro = false;
};
