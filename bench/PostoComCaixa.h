#pragma once

#include "PostoDeBancada.h"

#include <map>

// The bench station with the till's side of each day as well: its shifts
// (two by default, sharing 06:00 to 22:00 evenly, the last one until midnight),
// coupons of two printers with their items (a fuel item for each of the
// day's dispensings, the rest shop goods) and the items' stock-card rows,
// receipts of the settled sales with their links, the printers' summary maps
// (grand totals in line with the coupons), and every twelfth dispensing
// typed in. The rows follow from the size and the day alone.
//
// With billing on, every coupon is instead a credit sale by plate, billed
// the same day: customers with their vehicles (odometer readings rising
// from coupon to coupon, a consumption on each fuel item), each day's
// coupons shared in turn among that day's receivables, and a fleet
// customer whose vehicles take every n-th coupon of the month onto one
// receivable of its own (code 1), its debit brought up to date each day.
// With the invoices of the station on as well, each day's receivable has
// its billing invoice (items per product and price; the coupons moved the
// stock).
//
// With billing off, `aFaturarPorDia` of each day's credit coupons may go to
// the customers instead, closed on their day, due 20 days after and left on
// no receivable: the first customer takes every other one of them.
struct TamanhoDoFaturamento {
    int contasPorDia = 0;  // 0 bills nothing
    int aFaturarPorDia = 0;
    int clientes = 50;
    int veiculosPorCliente = 3;
    int veiculosDaFrota = 12;
    int frotaACada = 30;
};

struct TamanhoDoCaixa {
    int cupons = 400;
    int itensDeLoja = 350;  // shared out over the coupons after the fuel items
    int recebimentos = 300;
    int digitados = 20;
    int turnos = 2;
    TamanhoDoFaturamento faturamento;
};

class PostoComCaixa : public PostoDeBancada {
public:
    PostoComCaixa(db::Connection& conexao, int32_t empresa, const TamanhoDoPosto& tamanho = {},
                  const TamanhoDoCaixa& caixa = {});

    // The registers and the shop's goods.
    void cadastrar();
    // What a first closing of those days needs, then the days themselves.
    void prepararFechamento(const QDate& primeiroDia, int dias, double estoque);

    static constexpr int32_t primeiroProdutoDaLoja = 101;
    static constexpr int produtosDaLoja = 8;
    // Billing: the fleet customer, then the others in code order, and the
    // fleet's receivable; a day's receivables follow it.
    static constexpr int32_t clienteDaFrota = 600;
    static constexpr int32_t contaDaFrota = 1;
    // The fleet's n-th vehicle (from 0) and customer c's (from 0).
    static QString veiculoDaFrota(int n);
    static QString veiculoDoCliente(int c, int n);
    // A customer's address: in the state, or out of it.
    static int32_t logradouro(int32_t cliente);
    // The receipts written so far paid in cash, by card and by cheque in
    // turn, with those three kinds of receipt.
    static void receberEmTresFormas(db::Connection& conexao);
    // The ledger codes written so far taken: the system's next one follows them.
    static void tomarCodigosDoCardex(db::Connection& conexao);

protected:
    void escreverDia(const QDate& dia) override;
    int32_t caixaDoAbastecimento(const QDateTime& termino) const override;

private:
    struct Cupom {
        int impressora;
        int32_t numero;
        QString hora;
        int32_t caixa;
        int tipoDeVenda;
        double total = 0;
        double gt = 0;  // the printer's grand total after it
        // Billed: the customer (0, none), vehicle, odometer, identification
        // typed, receivable and the vehicle's consumption.
        int32_t cliente = 0;
        QString veiculo = {};
        int32_t km = 0;
        QString identificacao = {};
        int32_t conta = 0;
        double kmPorLitro = 0;
        struct Item {
            int32_t produto;
            double quantidade;
            double unitario;
        };
        std::vector<Item> itens = {};
    };
    struct Conta {
        int32_t cliente;
        double debito = 0;
    };

    // The day's shift (from 1) of a moment of the day.
    int32_t turnoDaHora(const QTime& hora) const;
    void marcarDigitados();
    void escreverCaixas(const QDate& dia);
    void escreverCupons(const QDate& dia);
    void escreverRecebimentos(const QDate& dia, const std::vector<Cupom>& cupons);
    bool faturando() const { return m_caixa.faturamento.contasPorDia > 0; }
    bool comClientes() const { return faturando() || m_caixa.faturamento.aFaturarPorDia > 0; }
    void escreverClientes();
    // The k-th coupon of the day sold on credit to its customer's vehicle.
    void faturar(Cupom& c, int k);
    // The k-th coupon of the day, a credit one, left to bill when its turn comes.
    void deixarAFaturar(Cupom& c, int k);
    // The vehicle's n-th odometer reading and consumption onto the coupon.
    void rodar(Cupom& c, int k, int n);
    void escreverContas(const QDate& dia, const std::vector<Cupom>& cupons);
    // The billing invoice of each of the day's receivables.
    void escreverNotas(const QDate& dia, const std::vector<Cupom>& cupons);
    void escreverMapas(const QDate& dia, const double (&gtInicial)[2], const int32_t (&primeiro)[2]);

    const TamanhoDoCaixa m_caixa;
    int m_dias = 0;            // days written, for the shift codes and reduction counters
    double m_gt[2] = {0, 0};   // the printers' grand totals
    int32_t m_numero[2] = {0, 0};
    int32_t m_ultimoRecebimento = 0;
    std::map<QString, int32_t> m_odometros;  // per vehicle
    double m_debitoDaFrota = 0;
    int32_t m_ultimaNota = 0;
};
