#pragma once

#include <memory>
#include <vector>

// The month's fuel book at station scale (4 fuels, 12 nozzles, 4 pipe systems
// of 2 tanks, 250 dispensings and 400 coupons a day, a year of such days
// before it, the last closed day the month before; 3 days of history and 3
// of the month at the small size), on the engine the tests use
// (VEXO_TEST_BD): generated day by day through BOFecDiario.IncluirLmc,
// beside a hand-written generation that writes the same pages, losses and
// gains and pipe-system stock rows with plain statements, one transaction a
// day, in the steps the generation takes. Both databases must end alike.
// Both stations are written when it is made, under a clock stopped at the
// month's last day.
class LivroDoMes {
public:
    // A path's month: each day's ms and the fuels whose pages were refused.
    struct Mes {
        std::vector<double> ms;
        int recusadas = 0;
        double total() const;
    };

    LivroDoMes();
    ~LivroDoMes();
    LivroDoMes(const LivroDoMes&) = delete;
    LivroDoMes& operator=(const LivroDoMes&) = delete;

    // Each path once on its own station: the days build on one another.
    Mes pelaGeracao();
    Mes aMao();
    // Both stations' books, losses and gains and stock rows alike, the same
    // pages refused; the first difference printed.
    bool concordam(const Mes& peloLivro, const Mes& manualmente);

private:
    struct Postos;
    std::unique_ptr<Postos> m_postos;
};
