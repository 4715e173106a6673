#pragma once

#include "BOPapelDePessoa.h"
#include "DALCliente.h"
#include "VOCliente.h"

#include <QDateTime>
#include <memory>

class BOBairro;
class BOCartao;
class BOTipoCartaoCliente;
class BOCidade;
class BOConPag;
class BOLogradouro;

// A customer of a user company, a person whose customer code is the person
// code, with the credit questions a sale asks: the credit figures in use, the
// release of a credit sale and the closing date of the billing period of
// today under the customer's payment terms. Its validation completes the
// record: an undefined person type becomes a natural person, an empty
// billing address takes the main one, the state registration loses its
// outer blanks and a company's "ISENTA" becomes "ISENTO".
class BOCliente : public BOPapelDePessoa<VOCliente, DALCliente> {
public:
    BOCliente();
    ~BOCliente() override;

    // Also hands the system object to the payment terms, the city and the
    // billing district and street.
    void setObBOSistema(BOSistema* sistema) override;

    // The district and the street of the billing address, following
    // Cd_BairroCob and Cd_LogradouroCob as the main ones follow theirs.
    BOBairro& ObBOBairroCob() const;
    void setObBOBairroCob(std::shared_ptr<BOBairro> bairro);
    BOLogradouro& ObBOLogradouroCob() const;
    void setObBOLogradouroCob(std::shared_ptr<BOLogradouro> logradouro);

    // The payment terms of the record's company and Cd_Pag, read only when
    // the object holds other keys; a code of 0 or one that names no terms
    // leaves it empty and raises nothing.
    BOConPag& ObBOConPag() const;
    void setObBOConPag(std::shared_ptr<BOConPag> conPag);

    // Validates for a query, then, inside its own connection bracket, reads
    // the person and the customer row of the user company into the record,
    // with the credit figures when asked.
    VOCliente& Consultar(bool Ic_CalcularAcumulo = true, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Whether the record's customer can be read with its credit figures; any
    // failure is a no.
    bool ClienteCadastrado();
    // Whether a person holding exactly the record's CPF/CNPJ text is a
    // customer of the record's company; the record then takes that
    // customer's code.
    bool CnpjOuCpfCadastradoComoCliente();
    // The four credit figures into the record.
    void VerificarAcumulos();
    Currency ValorDasContasVencida();
    // True when the customer, as the record holds it, may buy on credit;
    // otherwise 0x80040269 with every reason found. Never false.
    bool VendaACreditoLiberada();
    // Moves the credit-block date of the customer's receivables forward to
    // Dt_Prazo; a past day is refused (0x80040660) and nothing is written.
    // Runs in the caller's bracket.
    bool concederPrazo(const QDateTime& Dt_Prazo);
    // The days overdue and the balance with interest as of Dt_Atualizacao of
    // the receivables he owes or guarantees, past the user company's days
    // without interest. Runs in the caller's bracket.
    bool atualizarDebito(const QDateTime& Dt_Atualizacao);
    // His special prices worked out again from the list prices, in a bracket
    // of their own.
    bool AtualizarPrecoCondicaoEspecial();
    // Reads the customer again and its payment terms, and answers the closing
    // date of the billing period that holds today; the empty date for fixed
    // terms, terms of no type, or a today no period holds.
    QDateTime PegaDataProximoFaturamento();
    // Whether the product may go on a sale to the record's customer, by his
    // kind of restriction: the product's restriction row, or what the
    // chosen commitment still covers, whose refusals are raised (0x80040660)
    // with the quantities; any other kind refuses.
    bool VendaDeProdutoPermitida(int32_t Cd_Produto, const Currency& Qt_Unidade, const QString& Id_Empenho);
    bool VendaDeProdutoPermitidaControlePorRestricao(int32_t Cd_Produto);
    // Warns (MostrarMensagemTTL) when fewer than 1000 units stay committed.
    bool VendaDeProdutoPermitidaControlePorEmpenho(int32_t Cd_Produto, const Currency& Qt_Unidade,
                                                   const QString& Id_Empenho);
    // Every open commitment of the customer concluded; true whatever happened.
    bool AlterarEmpenhosParaConcluido();
    // The city of the record's Cd_Cidade, read only when the object holds
    // another code; a code that names no city leaves it empty.
    BOCidade& ObBOCidade() const;
    void setObBOCidade(std::shared_ptr<BOCidade> cidade);
    // The main address in one line: street type, street, number and
    // complement, then district, city and state; empty without a street
    // part. Reads only through the related objects.
    QString ObterEnderecoCompleto();
    // The customer's open commitments, read inside its own bracket and
    // readable after it closes.
    db::Recordset rsEmpenhoPendente();
    // Stores the agreement cards of the file at Ds_Path, written in the
    // layout given, for this customer; a layout other than CALU is refused
    // (0x80040660). See ImportarCartoesCALU.
    bool ImportarCartoesCliente(const QString& Ds_Path, TipoLayOutArqImpConvCartCliente No_LayOutArqImpCartoes);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarConPag() const;
    bool permissaoDePagamento() const;
    void regrasDoDocumento(FalhasDeValidacao& falhas) const;
    void regrasDasTaxasEDoPagamento(FalhasDeValidacao& falhas) const;
    void copiarEnderecoDeCobranca() const;
    void regrasDoEndereco(FalhasDeValidacao& falhas) const;
    // Whether any rule of the billing address but its state failed.
    bool regrasDaCobranca(FalhasDeValidacao& falhas) const;
    void regraDaInscricaoEstadual(FalhasDeValidacao& falhas) const;
    QDateTime dataDoProximoFaturamento();
    // The closing date of the period ending on day `fim` (of the month for
    // "D", of the week from Sunday 1 for "S") that holds today, closing on
    // day `fechamento`.
    static QDateTime EncontrarDataFaturamento(const QDate& hoje, int fim, int fechamento, const QString& tipo);

    // Refused (0x80040660) unless a link of card types 1 to 4 names this
    // customer; a missing file reads nothing. Each line saves the card of a
    // type linked to him, and counts as ignored one linked to another; the
    // first failing line ends the import, its error naming the line, the
    // cards before it kept (no transaction). Shows its progress.
    bool ImportarCartoesCALU(const QString& Ds_Path);
    // How many of the links of card types 1 to 4 name this customer.
    int tiposVinculados(BOTipoCartaoCliente& vinculo) const;
    void importarArquivo(const QString& Ds_Path, BOCartao& cartao, BOTipoCartaoCliente& vinculo);
    // Whether the line's card was saved (or ignored, of another customer).
    bool importarLinha(const QByteArray& linha, BOCartao& cartao, BOTipoCartaoCliente& vinculo);

    std::shared_ptr<BOConPag> m_conPag;
    std::shared_ptr<BOCidade> m_cidade;
    std::shared_ptr<BOBairro> m_bairroCob;
    std::shared_ptr<BOLogradouro> m_logradouroCob;
};
