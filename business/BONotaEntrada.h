#pragma once

#include "BO.h"
#include "DALNotaEntrada.h"
#include "VONotaEntrada.h"

#include <functional>
#include <memory>

class BOContaAPagar;
class BOFornecedor;
class BOItemNotaEntrada;

// A purchase invoice with its items, discharges and payables. Concluding it
// (Ic_Concluido) makes its validation bring the items' ledger entries in
// line, spread the header's discount, surcharge, freight, insurance and
// expenses over the items and hold the header against their totals. Each
// write is one unit of work: a refusal leaves the invoice as it was stored
// (inside a caller's transaction, the caller's to undo).
class BONotaEntrada : public BO<VONotaEntrada, DALNotaEntrada> {
public:
    BONotaEntrada();
    ~BONotaEntrada() override;

    // Also hands the system object to the supplier and the carrier.
    void setObBOSistema(BOSistema* sistema) override;

    // The supplier of the record's Cd_Fornecedor in the user company, read
    // again only when it holds another one; a code naming no supplier leaves
    // it empty.
    BOFornecedor& ObBOFornecedor() const;
    void setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor);
    // The same for the carrier of Cd_ForFrete.
    BOFornecedor& ObBOForFrete() const;
    void setObBOForFrete(std::shared_ptr<BOFornecedor> transportador);

    // Deletes the items (with their ledger entries), the discharges, the
    // payables and the header; a payable with payments refuses it before
    // anything is deleted. The record must hold the invoice as read.
    void Excluir() override;
    void Incluir() override;
    void Alterar(bool Ic_Salvando = false) override;

    // The invoice's items with their product's name and pump mark, by item
    // number; its discharges by tank; its payables. Detached, on the
    // caller's connection.
    db::Recordset ItensRs();
    db::Recordset DescargasRs();
    db::Recordset ContasAPagarRs();

    // True when an item of the invoice as stored is of a pump product and
    // its delivery is on or before the user company's last fuel-book page.
    bool VerificarSeENotaDeCombustivelESeFoiFeitoLmc();
    // The same question asked by an invoice's dependant (an item, a
    // discharge) of the invoice of its keys, read on its own under the
    // bracket "<classe>.VerificarSeENotaDeCombustivelESeFoiFeitoLmc"; an
    // invoice that cannot be read answers false.
    static bool coberturaDoLmc(BOSistema* sistema, const char* classe, int32_t Cd_PessoaUsuaria, int32_t No_Entrada);

protected:
    // The fields that identify the invoice; a record with its entry number
    // needs no supplier, type or number.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // A concluded invoice being written: the closed day, the items brought
    // in line, the header's own rules and its totals against the items',
    // the discharges last.
    void regrasQueGravam(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) override;

private:
    struct Rateio;

    void ExcluirItens();
    void ExcluirDescargas();
    void ExcluirContasAPagar();
    // Each payable of the invoice read, a paid one refused, then `acao`.
    void percorrerContasAPagar(const std::function<void(BOContaAPagar&)>& acao);

    bool ConferirLancamentoKardex();
    bool RateioDescontoAcrescimoGeral();
    bool RateioFreteSeguroDespesasAcessorias();
    bool RateioFreteCRTC();
    bool ratear(const char* membro, std::initializer_list<Rateio> passes);
    bool CalcularValoresNota();
    bool ConferirDescargaComItens();
    void AtualizarFornecedorDoFrete() const;

    // The header's rules; the kind of total its sums add up to (0 to 2).
    uint8_t regrasDoCabecalho(FalhasDeValidacao& falhas) const;
    void regrasDosTotais(FalhasDeValidacao& falhas, uint8_t tipoDeTotal) const;
    // The item object the invoice's procedures share, this invoice as its own.
    std::unique_ptr<BOItemNotaEntrada> itemDestaNota();
    // The member's body as one transaction of its own label.
    void emUmaUnidade(const char* membro, const std::function<void()>& corpo);

    bool temItemDeBomba();
    bool entregueAteOUltimoLmc();

    mutable std::shared_ptr<BOFornecedor> m_fornecedor;
    mutable std::shared_ptr<BOFornecedor> m_transportador;

    // The items' totals of the last calculation, in single precision.
    float Vl_BasCalIcmsItens = 0;
    float Vl_IcmsItens = 0;
    float Vl_IcmsStItens = 0;
    float Vl_IcmsStAnteriorItens = 0;
    float Vl_TotProdItens = 0;
    float Vl_IpiItens = 0;
    bool Ic_TemReducaoBaseIcms = false;
};
