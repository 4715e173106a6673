#pragma once

#include "ConferenciaDosImpressos.h"
#include "TesteDaRetaguarda.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace teste {

class CaixaCBC04EmProcesso;

// The office's credit road over the real programs: a payment term and a
// credit customer registered by keys in Varnelo, his fuel sold on credit by
// plate at ZAV, and his coupons billed in Varnelo's selective wizard, its
// billed coupons report saved to PDF. The steps are its members; the
// billing's books end a scenario.
class TesteDoFaturamento : public TesteDaRetaguarda {
protected:
    static const QString Placa;
    static const QString PlacaGravada;  // as the till stores and prints it
    static const QString NomeDoCliente;
    // The windows of the selective and the automatic billing wizards.
    static const QString TelaSeletiva;
    static const QString TelaAutomatica;
    // A plate as typed ("ABC1234"), as the till stores it.
    static QString placaGravada(const QString& placa) { return placa.left(3) + u'-' + placa.mid(3); }

    TesteDoFaturamento(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo);

    // What a credit customer's screen asks of the station and no register
    // of this road types: a state and city with a street and a district,
    // a collection wallet; the company selling on credit by plate and
    // issuing the billing invoice, its fuels' nature with that invoice's CFOP.
    void prepararCredito();

    // In "Condição de pagamento", a fixed term of that many days included
    // by keys: its code.
    int32_t cadastrarCondicaoDePagamento(int dias);
    // In "Cliente", a person of that name and CPF with a credit limit on
    // that term included by keys, released, allowed signed coupons,
    // invoiced at billing: his code.
    int32_t cadastrarClienteACredito(const QString& limite, int32_t condicao, const QString& nome = NomeDoCliente,
                                     const QString& cpf = QStringLiteral("52998224725"));
    // Its first half: the screen opened in inclusion and the customer typed, not yet concluded.
    void digitarClienteACredito(const QString& limite, int32_t condicao, const QString& nome = NomeDoCliente,
                                const QString& cpf = QStringLiteral("52998224725"));

    // The credit prepared, the station's day open at ZAV and Varnelo logged
    // in; a 30-day term (its code into `condicao`) and a credit customer of
    // that limit typed in: his code.
    int32_t cadastrarClienteNoDia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax, const QString& limite,
                                  int32_t& condicao);

    // At ZAV, on the sale screen: the customer's plate and code typed on a
    // credit sale by plate, its coupon opened once his name shows (the
    // plate registered for him on its first sale).
    void abrirCupomACredito(int32_t cliente, const QString& placa = Placa, const QString& nome = NomeDoCliente);
    // The credit coupon concluded: done when the printer closed it and the database agrees.
    void concluirCupomACredito();
    // Dispensed at the box, sold on a credit coupon of its own and concluded.
    void venderACredito(CaixaCBC04EmProcesso& caixa, const QString& bico, int bomba, int32_t cliente,
                        int centilitros, const QString& total, const QString& placa = Placa,
                        const QString& nome = NomeDoCliente);
    // On the open credit coupon, the pump's pending dispensing of that total
    // asked as its next item and refused by the customer's limit: the
    // refusal's text, its box answered, the coupon still as it was (`itens`
    // items) and the dispensing still pending.
    QString recusarPeloLimite(int bomba, const QString& total, size_t itens);

    // In "Faturamento" > "Seletivo": the customer's code typed and his
    // pending coupons searched, every one chosen and billed; done once
    // "Pró&ximo >" is offered.
    void faturarSeletivamente(ClienteDoCanal& canal, int32_t cliente);
    void abrirFaturamentoSeletivo(ClienteDoCanal& canal);
    void buscarCuponsDoCliente(ClienteDoCanal& canal, int32_t cliente);
    // Its first half: the code typed and the search pressed, its answer not awaited.
    void pedirCuponsDoCliente(ClienteDoCanal& canal, int32_t cliente);
    // Each of the customer's pending coupons chosen by Space on its line.
    void escolherCupons(ClienteDoCanal& canal, int32_t cliente);
    // Either wizard's "&Faturar" asked by its access key and its question
    // confirmed; returns while the run goes on.
    void pedirFaturamento(ClienteDoCanal& canal);
    // In "Faturamento" > "Automatico": the customers to bill up to that
    // closing date, the date typed and searched by keys; the first line
    // chosen by Space, its total shown.
    void abrirFaturamentoAutomatico(ClienteDoCanal& canal);
    void buscarClientesAte(ClienteDoCanal& canal, const QDate& fechamento);
    void escolherPrimeiroCliente(ClienteDoCanal& canal, const QString& total);
    // Then "Pró&ximo >" and "Mo&strar Relatório" by keys, the report saved to that PDF.
    void mostrarRelatorioDoFaturamento(const QString& pdf);
    // At the run's end in that wizard, by keys: "Pró&ximo >" to the page of
    // slips, each of the run's `contas` receivables chosen by Space and
    // "Emi&tir Boleta"; "Pró&ximo >" to the page of invoices, all of them
    // chosen, and "Im&primir Nota Fiscal"; done once each print has ended
    // with a job on the print queue for each slip and invoice. The jobs join
    // `impressos`.
    void imprimirBoletasENotas(ClienteDoCanal& canal, const QString& janela, qint64 contas, qint64 notas);

    // The billing's books, one line per difference: each receivable of
    // the customer against its coupons (the debit their sum, each coupon
    // linked to it, and it to one invoice), the invoice's items against the
    // coupons' items, and the customer's debt (nothing left to bill, each
    // open receivable's balance its debit), from which his available limit follows.
    QStringList divergenciasDoFaturamento(int32_t cliente);
    // The customer's receivables, his coupons pending billing and his invoices.
    qint64 contasDoCliente(int32_t cliente);
    qint64 cuponsPendentes(int32_t cliente);
    qint64 notasDoCliente(int32_t cliente);

    // Every slip and invoice printed so far, in order.
    QList<DocumentoImpresso> impressos;

private:
    // A print button pressed by its access key on the page of that list:
    // done once it is offered again and the queue holds `trabalhos` jobs
    // more, which join `impressos` as of that kind.
    void imprimirNaPagina(ClienteDoCanal& canal, const QString& janela, const QString& tecla, const QString& botao,
                          qint64 trabalhos, DocumentoImpresso::Tipo tipo);
    // The rows of that table and condition (the company %1, the customer %2).
    qint64 contarDoCliente(const QString& deOnde, int32_t cliente);
};

}  // namespace teste
