#pragma once

#include "BO.h"
#include "DALContaAPagar.h"
#include "VOContaAPagar.h"

#include <memory>

class BOContaAPagarDeDespesa;
class BOContaAPagarDeNotaEntrada;
class BOFornecedor;
class BOTipoContaAPagar;

// One bill a user company owes a supplier. Every insert and update takes
// the amount paid, the open balance and the situation from the stored
// payments, and checks the bank, due date and value against the boleto's
// typed line. A payable raised by a purchase invoice or an expense has its
// debt changed only from that document's screen.
class BOContaAPagar : public BO<VOContaAPagar, DALContaAPagar> {
public:
    BOContaAPagar();
    ~BOContaAPagar() override;

    void setObBOSistema(BOSistema* sistema) override;
    // Each read again when the held one is another; one not found is left
    // reset and raises nothing.
    BOFornecedor& ObBOFornecedor() const;
    void setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor);
    BOTipoContaAPagar& ObBOTipoContaAPagar() const;
    void setObBOTipoContaAPagar(std::shared_ptr<BOTipoContaAPagar> tipo);
    BOContaAPagarDeNotaEntrada& ObBOContaAPagarDeNotaEntrada() const;
    void setObBOContaAPagarDeNotaEntrada(std::shared_ptr<BOContaAPagarDeNotaEntrada> ligacao);
    BOContaAPagarDeDespesa& ObBOContaAPagarDeDespesa() const;
    void setObBOContaAPagarDeDespesa(std::shared_ptr<BOContaAPagarDeDespesa> ligacao);

    // Deletes the payable's invoice and expense links (whether or not it has
    // them), then the payable; no transaction of its own.
    void Excluir() override;

    db::Recordset ContaCorrenteRs();
    db::Recordset CaixaGeralRs();
    db::Recordset LanCCBancariaRs();
    db::Recordset SomaDosPagamentosRs();
    // The amount paid, positive (payments of payables are negative).
    Currency TotalDePagamentos();

    // Names a screen that may change the debt of the payables it raised.
    static constexpr const char* formularioNotaEntrada = "NotaEntrada";
    static constexpr const char* formularioDespesa = "Despesa";

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void regrasDeGravacao(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao);
    void regrasDoCodigoDeBarras(FalhasDeValidacao& falhas);
    void regrasDoValor(FalhasDeValidacao& falhas);
    void regraDaTravaDoDebito(FalhasDeValidacao& falhas);
    void recalcularPagamentos();
    bool VOFoiAlterado();
    void AtualizarFornecedor() const;
    void AtualizarTipoContaAPagar() const;
    void AtualizarContaAPagarDeNotaEntrada() const;
    void AtualizarContaAPagarDeDespesa() const;

    std::shared_ptr<BOFornecedor> m_fornecedor;
    std::shared_ptr<BOTipoContaAPagar> m_tipo;
    std::shared_ptr<BOContaAPagarDeNotaEntrada> m_deNotaEntrada;
    std::shared_ptr<BOContaAPagarDeDespesa> m_deDespesa;
};
