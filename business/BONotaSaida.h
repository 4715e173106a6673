#pragma once

#include "BO.h"
#include "DALNotaSaida.h"
#include "VONotaSaida.h"

#include <memory>

class BOCliente;
class BOItemNotaSaida;
class BOItensNotaSaida;
class BOPessoa;
class BOTipoNF;
class VOItemNotaSaida;
namespace db {
class Recordset;
}

// An invoice the station issues, with its items. Every validation, a query's
// too, recomputes the header's values from the stored items and registers
// the invoice's vehicle plate for the addressee; nothing is written on or
// before the company's last closed day. A new invoice is numbered by its
// type: from the general sequencer, or by the number the user gave.
class BONotaSaida : public BO<VONotaSaida, DALNotaSaida> {
public:
    BONotaSaida();
    ~BONotaSaida() override;

    // Also hands the system object to the related objects, the working item
    // object and the three item collections.
    void setObBOSistema(BOSistema* sistema) override;

    // The addressee, the carrier and the invoice type are new objects read
    // again at every access (a code of 0 gives the record's defaults); the
    // customer is kept and read again when the addressee changes. A code
    // naming no row leaves the object reset, with no error.
    BOPessoa& ObBOPessoa() const;
    void setObBOPessoa(std::shared_ptr<BOPessoa> pessoa);
    BOCliente& ObBOCliente() const;
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);
    BOPessoa& ObBOTransportador() const;
    void setObBOTransportador(std::shared_ptr<BOPessoa> transportador);
    BOTipoNF& ObBOTipoNF() const;
    void setObBOTipoNF(std::shared_ptr<BOTipoNF> tipo);

    // The working item object callers fill and insert item by item; returned
    // as held.
    BOItemNotaSaida& ObBOItemNotaSaida() const { return *m_item; }
    void setObBOItemNotaSaida(std::shared_ptr<BOItemNotaSaida> item);

    // The items of the last ConsultarItens: all, the products, the services.
    BOItensNotaSaida& ObBOItensNotaSaida() const { return *m_itens; }
    void setObBOItensNotaSaida(std::shared_ptr<BOItensNotaSaida> itens);
    BOItensNotaSaida& ObBOItensNotaSaidaSomenteProdutos() const { return *m_produtos; }
    void setObBOItensNotaSaidaSomenteProdutos(std::shared_ptr<BOItensNotaSaida> itens);
    BOItensNotaSaida& ObBOItensNotaSaidaSomenteServicos() const { return *m_servicos; }
    void setObBOItensNotaSaidaSomenteServicos(std::shared_ptr<BOItensNotaSaida> itens);

    // Numbered by the type held at that moment (the one of the last read of
    // ObBOTipoNF): under the system's numbering from the sequencer, with the
    // duplicate-key retry; under the user's, the sequence number is the
    // type's digits and the number as six digits, and a duplicate is
    // reported at once.
    void Incluir() override;
    // An update, else an insert; an invoice refused both ways stays
    // unwritten, with no error.
    Tp_EdicaoEnum Salvar();
    // Deletes the invoice's row (1) or cancels it, keeping the row without
    // its receivable (2); its items go either way, with the stock movements
    // they wrote when the operation moves stock. One unit of work.
    void Excluir(CdTipoExclusao No_TipoExclusao = CdTipoExclusaoLogica);

    // The header's totals of goods and services, ICMS and ISS bases and
    // values, and the net total with freight, IPI and other expenses, from
    // the invoice's stored items; on the caller's connection, writing nothing.
    void CalcularValores();
    // Cd_Cfop from the items' distinct CFOP codes, joined by a blank and
    // cut at 7 characters; "---" without items.
    void ConsultarCFOPs();
    // Fills the three collections anew with one item object per item, shared
    // by them, under the keys "0", "1", ...
    void ConsultarItens(TipoConsultaItensEnum Tp_Consulta = TodosItens);
    db::Recordset& rsItens(TipoConsultaItensEnum Tp_Consulta = TodosItens);
    // Printer and number of the coupons the invoice bills.
    db::Recordset ConsultarCupons();
    // Lowers every item's unit price by the factor that takes the net total
    // down by the discount, then recomputes the header. One unit of work: a
    // refused item leaves every item as it was.
    bool RatearDesconto(const Currency& Vl_Desconto);
    // A new invoice of operation 91 for the customer, one item per product,
    // price and taxes of the dispensings' coupon items, the coupons marked
    // with its number; the number. One unit of work.
    int32_t IncluirNotaSaidaDeAbastecimento(int32_t Cd_Cliente, const QString& InCd_Abastecimento);

    // Points of the test build inside the units of work.
    static constexpr const char* pontoItemRateado = "nota-saida-item-rateado";
    static constexpr const char* pontoItemDeAbastecimento = "nota-saida-item-de-abastecimento";

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // The CFOP summary and the earlier ICMS ST, before every write.
    void antesDeGravar() override;

private:
    void validar(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao);
    void numerarPeloUsuario();
    bool numeradaPeloSistema() const;
    void ExcluirItens();
    bool OperacaoBaixaEstoque() const;
    void AtualizarIcmsStAnterior();
    bool IncluirVeiculoCasoNaoEstejaCadastrado();
    void incluirItensDeAbastecimento(db::Recordset& agrupados);
    void atribuirCfop(VOItemNotaSaida& item);

    void AtualizarPessoa() const;
    void AtualizarCliente() const;
    void AtualizarTransportador() const;
    void AtualizarTipoNF() const;

    mutable std::shared_ptr<BOPessoa> m_pessoa;
    std::shared_ptr<BOCliente> m_cliente;
    mutable std::shared_ptr<BOPessoa> m_transportador;
    mutable std::shared_ptr<BOTipoNF> m_tipo;
    std::shared_ptr<BOItemNotaSaida> m_item;
    std::shared_ptr<BOItensNotaSaida> m_itens;
    std::shared_ptr<BOItensNotaSaida> m_produtos;
    std::shared_ptr<BOItensNotaSaida> m_servicos;
};
