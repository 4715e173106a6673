#pragma once

#include "PostoDeBancada.h"

// The bench station with the till's side of each day as well: its shifts
// (two by default, sharing 06:00 to 22:00 evenly, the last one until midnight),
// coupons of two printers with their items (a fuel item for each of the
// day's dispensings, the rest shop goods) and the items' stock-card rows,
// receipts of the settled sales with their links, the printers' summary maps
// (grand totals in line with the coupons), and every twelfth dispensing
// typed in. The rows follow from the size and the day alone.
struct TamanhoDoCaixa {
    int cupons = 400;
    int itensDeLoja = 350;  // shared out over the coupons after the fuel items
    int recebimentos = 300;
    int digitados = 20;
    int turnos = 2;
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
    };

    // The day's shift (from 1) of a moment of the day.
    int32_t turnoDaHora(const QTime& hora) const;
    void marcarDigitados();
    void escreverCaixas(const QDate& dia);
    void escreverCupons(const QDate& dia);
    void escreverRecebimentos(const QDate& dia, const std::vector<Cupom>& cupons);
    void escreverMapas(const QDate& dia, const double (&gtInicial)[2], const int32_t (&primeiro)[2]);

    const TamanhoDoCaixa m_caixa;
    int m_dias = 0;            // days written, for the shift codes and reduction counters
    double m_gt[2] = {0, 0};   // the printers' grand totals
    int32_t m_numero[2] = {0, 0};
    int32_t m_ultimoRecebimento = 0;
};
