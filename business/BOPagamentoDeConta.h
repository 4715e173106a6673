#pragma once

#include "BO.h"
#include "DALPagamentoDeConta.h"
#include "VOPagamentoDeConta.h"

#include <functional>
#include <memory>

class BOPagamento;

// Which payable a payment pays: the link row alone. Its rules stop at the
// first that fails; a payable's payment must not be positive. Every write
// first holds the payable's row in its transaction, so two stations paying
// one payable take turns and the second one's payable sees both payments.
class BOPagamentoDeConta : public BO<VOPagamentoDeConta, DALPagamentoDeConta> {
public:
    BOPagamentoDeConta();
    ~BOPagamentoDeConta() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The payment of the link's number in the user company, looked up again
    // only when it is another; reset when there is none.
    BOPagamento& ObBOPagamento() const;
    void setObBOPagamento(std::shared_ptr<BOPagamento> pagamento);

    void Excluir() override;
    void Alterar(bool Ic_Salvando = false) override;
    void Incluir() override;

protected:
    // Raises 0x80040660 with the first failed rule's text alone.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarPagamento() const;
    // `escrita` in a transaction (the caller's when one runs) that holds the
    // payable's row first.
    void comContaTravada(const char* membro, const std::function<void()>& escrita);

    std::shared_ptr<BOPagamento> m_pagamento;
};
