#pragma once

#include "BO.h"
#include "DALLanCaixaGeral.h"
#include "EscritaNoLivro.h"
#include "VOLanCaixaGeral.h"

#include <functional>
#include <memory>

class BOCaixaGeral;

// One entry of the user company's general cash book. Every write keeps the
// book's running balances right from the entry's day on, the write and the
// recompute in one transaction (joining the caller's), so a failure or a
// kill between them leaves the book as before. An entry the system made is changed only by
// a caller that says it is the system (Ic_LancamentoEstaFeitoPeloSistema).
class BOLanCaixaGeral : public BO<VOLanCaixaGeral, DALLanCaixaGeral> {
public:
    BOLanCaixaGeral();
    ~BOLanCaixaGeral() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The balances of the user company's book, whatever company the entry has.
    BOCaixaGeral& ObBOCaixaGeral() const;

    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido, bool Ic_LancamentoEstaFeitoPeloSistema = false);
    void Excluir(bool Ic_LancamentoEstaFeitoPeloSistema = false);
    void Salvar(bool Ic_LancamentoEstaFeitoPeloSistema = false);
    void Alterar(bool Ic_Salvando = false) override;
    // An update whose new amount no longer matches a payment it settles is
    // refused before the row is written.
    void Alterar(bool Ic_Salvando, bool Ic_LancamentoEstaFeitoPeloSistema);
    void Incluir() override;
    void Incluir(bool Ic_LancamentoEstaFeitoPeloSistema);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    void depoisDaInclusao() override;

private:
    bool ExistePagamentoDeContaAPagarRelacionadaComValorDivergente();
    bool ExistePagamentoDeDespesaRelacionadaComValorDivergente();
    void recusarDivergencia();
    void recusarLancamentoDoSistema() const;
    void atualizarSaldo(const QDateTime& desde);
    void noLivro(const char* membro, EscritaNoLivro::Evento evento, const std::function<void()>& escrita);
    void alterarNoLivro(bool Ic_Salvando);

    std::unique_ptr<BOCaixaGeral> m_caixaGeral;
    bool m_peloSistema = false;
};
