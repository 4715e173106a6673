#pragma once

#include "BO.h"
#include "DALContaAReceber.h"
#include "VOContaAReceber.h"

#include <memory>

class BOBanco;
class BOCliente;
class BOFuncionario;
class BOPessoa;
class BOTipoContaAReceber;

// One receivable of the user company: what a debtor (the "sacado") owes,
// with its document or cheque, dates, debit, payments and collection state.
// Every validation, a query's and a delete's too, keeps the payment
// situation and the credit-block date of the record and blocks the debtor
// and the guarantor whose block date has passed, writing their customer rows
// at once; the caller's transaction decides whether that stays when the
// receivable is then refused. A new one counts as insolvent the company's
// days after its extended due date, never before today. No transaction of
// its own.
class BOContaAReceber : public BO<VOContaAReceber, DALContaAReceber> {
public:
    BOContaAReceber();
    ~BOContaAReceber() override;

    // Also hands the system object to the seven related objects.
    void setObBOSistema(BOSistema* sistema) override;

    // Each read again only when it holds another key than the record's; one
    // not found is left reset and raises nothing, so it is read again at
    // the next access. The debtor's and the guarantor's person objects load
    // the customer of the same code too, and both are reset when either is
    // not found: a person who is no customer of the user company has no name.
    BOPessoa& ObBOPessoa() const;
    void setObBOPessoa(std::shared_ptr<BOPessoa> pessoa);
    BOPessoa& ObBOPessoaAvalista() const;
    void setObBOPessoaAvalista(std::shared_ptr<BOPessoa> pessoa);
    BOCliente& ObBOCliente() const;
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);
    BOCliente& ObBOClienteAvalista() const;
    void setObBOClienteAvalista(std::shared_ptr<BOCliente> cliente);
    BOTipoContaAReceber& ObBOTipoContaAReceber() const;
    void setObBOTipoContaAReceber(std::shared_ptr<BOTipoContaAReceber> tipo);
    BOFuncionario& ObBOFuncionario() const;
    void setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario);
    BOBanco& ObBOBanco() const;
    void setObBOBanco(std::shared_ptr<BOBanco> banco);

    // The receipts posted against the record's number, with the name of the
    // employee of each one's cash shift, positioned on the first; the
    // record's payments total becomes their sum.
    db::Recordset RecebimentosRs();
    // The balance with simple late interest (Tx_Mora percent a 30-day month)
    // up to Dt_Atualizacao, the company's grace days taken off when
    // Fl_LiberarXdiasJuros is set; uses nothing of the record. Any failure
    // gives 0 and raises nothing.
    Currency AtualizarSaldo(const Currency& Vl_Saldo, const QDateTime& Dt_Vencimento, const QDateTime& Dt_Atualizacao,
                            const Currency& Tx_Mora, uint8_t Fl_LiberarXdiasJuros);

    // The point of the test build right after a validation wrote the
    // customers' block, before anything else is written.
    static constexpr const char* pontoClienteBloqueado = "conta-a-receber-bloqueou-o-cliente";

protected:
    // The steps of every validation, in their order: the closed-day guard of
    // a delete, the insolvency date of an insert, the situation and the
    // block, the rules, and the cheque registration of a valid receivable of
    // a cheque type.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void validar(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao);
    void datarInsolvencia();
    void situarPagamento();
    void datarBloqueio();
    void bloquearClientes();
    void regrasDeGravacao(FalhasDeValidacao& falhas);
    void regrasDoDocumento(FalhasDeValidacao& falhas);
    void regrasDasPessoas(FalhasDeValidacao& falhas);
    void regrasDasDatasEValores(FalhasDeValidacao& falhas);
    void RegistrarCheque();
    bool AtualizaSaldoDevedor();

    void AtualizarPessoa() const;
    void AtualizarPessoaAvalista() const;
    void AtualizarCliente() const;
    void AtualizarClienteAvalista() const;
    void AtualizarTipoContaAReceber() const;
    void AtualizarFuncionario() const;
    void AtualizarBanco() const;
    void atualizarPessoaECliente(const char* procedimento, BOPessoa& pessoa, BOCliente& cliente,
                                 int32_t codigo) const;
    void atualizarCliente(const char* procedimento, BOCliente& cliente, int32_t codigo) const;

    std::shared_ptr<BOPessoa> m_pessoa;
    std::shared_ptr<BOPessoa> m_pessoaAvalista;
    std::shared_ptr<BOCliente> m_cliente;
    std::shared_ptr<BOCliente> m_clienteAvalista;
    std::shared_ptr<BOTipoContaAReceber> m_tipo;
    std::shared_ptr<BOFuncionario> m_funcionario;
    std::shared_ptr<BOBanco> m_banco;
};
