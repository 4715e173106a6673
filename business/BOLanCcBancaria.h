#pragma once

#include "BO.h"
#include "DALLanCcBancaria.h"
#include "EscritaNoLivro.h"
#include "VOLanCcBancaria.h"

#include <functional>
#include <memory>

class BOConBan;
class BOPagamentoPorLanCcBancaria;
class BOTipoLanCCBancaria;

// One entry of a bank account of the user company, planned and then
// realised. Nothing realised on or before the last closed day is written;
// the entry's type fixes the amount's sign and the document number's rules;
// every write and the recompute of the account's running balances stand or
// fall together, in one transaction (the caller's when one runs).
class BOLanCcBancaria : public BO<VOLanCcBancaria, DALLanCcBancaria> {
public:
    BOLanCcBancaria();
    ~BOLanCcBancaria() override;

    void setObBOSistema(BOSistema* sistema) override;
    // Each read again when the held one is another; one not found is left
    // reset and raises nothing.
    BOConBan& ObBOConBan() const;
    void setObBOConBan(std::shared_ptr<BOConBan> conta);
    BOTipoLanCCBancaria& ObBOTipoLanCcBancaria() const;
    void setObBOTipoLanCcBancaria(std::shared_ptr<BOTipoLanCCBancaria> tipo);
    // A new link object, the caller's, holding the entry's payment link;
    // reset (no payment) when there is none.
    std::unique_ptr<BOPagamentoPorLanCcBancaria> ObBOPagamentoPorLanCcBancaria() const;

    // The payment link first (its row refers to the entry), then the entry.
    void Excluir() override;
    // Whether the row exists; the record then holds it.
    bool Existe() override { return existeLendo(); }
    bool ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao);
    void Alterar(bool Ic_Salvando = false) override;
    void Incluir() override;

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    void depoisDaInclusao() override;

private:
    void regrasDeGravacao(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao);
    void aplicarSinalDoTipo();
    void atualizarSaldo();
    void noLivro(const char* membro, EscritaNoLivro::Evento evento, const std::function<void()>& escrita);
    void AtualizarConBan() const;
    void AtualizarTipoLanCcBancaria() const;

    std::shared_ptr<BOConBan> m_conta;
    std::shared_ptr<BOTipoLanCCBancaria> m_tipo;
};
