#pragma once

#include "BillingWizard.h"

#include <memory>

class BOPessoa;
class TextBox;

// The billing of a chosen subset of one customer's pending credit coupons
// into one receivable (and its invoice when the settings ask), then the
// report of the billed coupons, the bank slip and the invoice of the run.
class FaturamentoSeletivo : public BillingWizard {
    Q_OBJECT

public:
    explicit FaturamentoSeletivo(QWidget* pai = nullptr);
    ~FaturamentoSeletivo() override;

    BOPessoa& ObBOPessoa() const { return *m_pessoa; }

protected:
    bool Form_Load() override;
    QString cabecalho(int pagina) const override;
    bool podeFaturar() override;
    void faturar() override;

private:
    void construirPagina0();
    void ligarEventos();
    void Cd_Pessoa_Change();
    void buscarPessoa();
    void cmdBuscarDadosPersistidos_Click();
    void concluirEmpenhos();
    void cmdMostrarRelatorio_Click();
    TextBox& texto(const char* nome) const;

    std::unique_ptr<BOPessoa> m_pessoa;
};
