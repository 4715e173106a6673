#pragma once

#include "EditingScreen.h"

#include <memory>

class BOCupomFiscal;
class FlexGrid;
class TextBox;
namespace db {
class Recordset;
}

// "Nota de Cupom": one outgoing invoice issued for coupon items of settled
// sales that no invoice covers yet. The items found by the search are moved
// one by one into the chosen grid; the invoice is built from their
// dispensings in one transaction and opened in a new invoice window. The
// screen has no edit mode: its state object stays idle with no rights.
class NotaFiscalDeCupom : public EditingScreen {
    Q_OBJECT

public:
    explicit NotaFiscalDeCupom(QWidget* pai = nullptr);
    ~NotaFiscalDeCupom() override;

    void cmdBuscar_Click();
    void cmdSelecionar_Click();
    void cmdExcluirDaSelecao_Click();
    void cmdIncluirNotaFiscal_Click();

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;

private:
    void construirPesquisa();
    void construirNotaFiscal();
    void ligarEventos();

    void ConfigurarGridCuponsDisponiveis();
    void ConfigurarGridSelecionados();
    void CarregarGridCuponsDisponiveis(db::Recordset& rs);
    void CalcularValorSelecionado();
    bool Validar();
    void Limpar();
    void ConfiguraCorDeFundo();

    // The selected row of one grid moved to the other; the header row
    // selected moves nothing.
    void mover(FlexGrid& de, FlexGrid& para, const char* handler);
    void nomeDoCliente(const char* codigo, const char* nome);
    void nomeDoProduto();
    void buscarPelaTecla(TextBox& campo, const QString& tabela, const QString& condicao);
    void abrirNotaEmitida(int32_t No_Nota);

    TextBox& texto(const char* nome) const;
    FlexGrid& GridItensDisponiveis() const;
    FlexGrid& GridSelecionados() const;

    std::unique_ptr<BOCupomFiscal> m_cupom;
};
