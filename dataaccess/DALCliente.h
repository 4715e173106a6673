#pragma once

#include "DAL.h"
#include "DALPapelDePessoa.h"
#include "Recordset.h"
#include "VOCliente.h"

// A customer of the user company: its person row in Pessoa and its customer
// row in Cliente, keyed by the company and the customer code, which is the
// person code and is generated. A read may also work out the four figures of
// the credit the customer has in use; they live in the record only.
class DALCliente : public DAL<VOCliente, DALPapelDePessoa> {
public:
    DALCliente();

    // The person row (resetting the record on failure when the flag is set),
    // the user company into the record, then the customer row with, when
    // asked, the credit figures, worked out also when the customer row is
    // missing, before the record is reset and 0x80040202 raised.
    VOCliente& Consultar(bool Ic_CalcularAcumulo, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    // Whether a person holding exactly the record's CPF/CNPJ is a customer of
    // the record's company; the record then takes that customer's code.
    bool CnpjOuCpfCadastradoComoCliente();
    // The family's read, as the editing screens make it, with the credit
    // figures: the customer screen shows them beside the limit.
    VOCliente& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // The person row by Cd_Pessoa when the company and the code are set, else
    // by the CPF/CNPJ text when the company is set and the text is not empty
    // (else 0x80040201); a row found resets the whole record, then fills its
    // person part, and the state and city of each address (which the person
    // row does not keep) from its street, else its district.
    VOCliente& ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // SalvarCliente under its own label.
    void Salvar();
    // Updates the whole customer or, when a key is 0 or the customer row is
    // missing, saves the person row again and inserts the customer row.
    void SalvarCliente();

    // The own cheques and the cheques of other issuers passed on in the last
    // five days and today, the credit sales not yet invoiced and the open
    // receivables, into the record; then the flag below is set.
    void VerificarAcumulos();
    // The balance of the customer's open receivables due before today.
    Currency ValorDasContasVencida();
    // Every column of the customer's open commitments (No_Situacao 1),
    // detached from the connection, in the database's order.
    db::Recordset rsEmpenhoPendente();
    // The quantity of the product committed to the customer under the open
    // commitment of that identifier; 0 without one.
    Currency ConsultarQtEmpenhoPendenteProduto(int32_t Cd_Produto, const QString& Id_Empenho);
    // The quantity of the product on the customer's credit coupons under
    // that identifier not yet closed nor billed; 0 without one.
    Currency ConsultarQtVendaPendenteProduto(int32_t Cd_Produto, const QString& Id_Empenho);
    // The customer's open commitments in the user company concluded; false,
    // raising nothing, when the update failed.
    bool AlterarEmpenhosParaConcluido();

    // Moves the credit-block date of the person's receivables in every company
    // forward to Dt_Prazo; an empty date (Null or 30/12/1899) and one already
    // on or after it stay. A past day is refused with 0x80040660.
    bool concederPrazo(const QDateTime& Dt_Prazo);
    // The days overdue and the balance with interest as of Dt_Atualizacao of
    // every receivable with a balance the customer owes or guarantees: simple
    // interest at the monthly rate on 30-day months past the free days (when
    // the receivable grants them), to the cent, halves to even.
    bool atualizarDebito(const QDateTime& Dt_Atualizacao, int32_t Qt_DiasSemCobrarJuros);
    // The stored price of the customer's special price conditions worked out
    // again from the list prices (see PrecoCondicaoEspecial).
    bool AtualizarPrecoCondicaoEspecial();

    bool Ic_CalculadoAcumuloNaConsulta() const { return m_calculadoAcumulo; }
    void setIc_CalculadoAcumuloNaConsulta(bool valor) { m_calculadoAcumulo = valor; }

private:
    // The person row into the record, as ConsultarPessoa without the cities.
    void lerPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    VOCliente& ConsultarCliente(bool Ic_CalcularAcumulo, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    void AcumulosChequeEmitente();
    void AcumulosChequeTerceiro();
    void AcumulosAFaturar();
    void AcumulosFaturados();
    // The cheques received in the last five days and today whose issuer (or
    // whose passer-on) column holds the customer's CPF/CNPJ.
    Currency chequesEmCompensacao(const char* colunaDoDocumento);
    // The sum of the query's one column, its markers taking the values; 0 for no row or Null.
    Currency soma(const QString& sql, const QList<Variant>& valores);

    bool m_calculadoAcumulo = false;
};
