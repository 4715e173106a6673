#pragma once

#include "BO.h"
#include "DALPagamento.h"
#include "VOPagamento.h"

#include <memory>

class BOPagamentoPorCaixa;
class BOPagamentoPorLanCcBancaria;
class BOPagamentoPorLanCcPessoa;

// One payment of the user company. What it settles and how it was made are
// link rows of their own; the three means objects are kept on this
// payment's rows, looked up in the user company, and the one whose table has
// a row comes back filled.
class BOPagamento : public BO<VOPagamento, DALPagamento> {
public:
    BOPagamento();
    ~BOPagamento() override;

    void setObBOSistema(BOSistema* sistema) override;
    // Each get looks the means up again only when its record is not this
    // payment's; a means without a row comes back reset.
    BOPagamentoPorLanCcBancaria& ObBOPagamentoPorLanCcBancaria() const;
    void setObBOPagamentoPorLanCcBancaria(std::shared_ptr<BOPagamentoPorLanCcBancaria> meio);
    BOPagamentoPorLanCcPessoa& ObBOPagamentoPorLanCcPessoa() const;
    void setObBOPagamentoPorLanCcPessoa(std::shared_ptr<BOPagamentoPorLanCcPessoa> meio);
    BOPagamentoPorCaixa& ObBOPagamentoPorCaixa() const;
    void setObBOPagamentoPorCaixa(std::shared_ptr<BOPagamentoPorCaixa> meio);

    // Deletes the payment row; with Ic_ExcluirRelacionamento also its cash
    // link and that link's cash entry, the book recomputed. All of it or
    // nothing: a refusal undoes what was already deleted.
    void Excluir(bool Ic_ExcluirRelacionamento);

protected:
    // Nothing is refused on query and delete; the key only on update.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarPagamentoPorLanCcBancaria() const;
    void AtualizarPagamentoPorLanCcPessoa() const;
    void AtualizarPagamentoPorCaixa() const;
    void excluirMeioPorCaixa();

    std::shared_ptr<BOPagamentoPorLanCcBancaria> m_porLanCcBancaria;
    std::shared_ptr<BOPagamentoPorLanCcPessoa> m_porLanCcPessoa;
    std::shared_ptr<BOPagamentoPorCaixa> m_porCaixa;
};
