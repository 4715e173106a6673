#pragma once

#include <array>
#include <functional>

class Formulario;
class QString;
class TextBox;

// The five billing periods of a payment term on its screen: each period's
// start, end, closing and payment day with the day's word beside it. The
// grid keeps the periods contiguous (each start the previous end plus one)
// and closes the term at the last day of the week or month, emptying and
// locking what follows. Each of the twenty number boxes reacts whenever its
// text changes, under the billing type the screen has at that moment.
class PeriodosDeFaturamento {
public:
    static constexpr int Periodos = 5;
    enum Coluna { De, A, Fechamento, Pagamento };
    static constexpr int Colunas = 4;

    // The boxes are the screen's own, named Qt_<Coluna><n> and
    // Nm_<Coluna><n>; `tipoDeFaturamento` gives the billing type of the
    // moment (1 weekly, 2 monthly, any other neither).
    PeriodosDeFaturamento(Formulario& tela, std::function<int()> tipoDeFaturamento);

    static QString nome(Coluna coluna, int periodo, bool palavra = false);

    // All twenty reactions, in column order (starts 1 to 5, ends, closing
    // days, payment days).
    void reagirATodos();
    // While a record is copied in, the reactions wait; at its end they run
    // once, silently: no end refused, and no box emptied or filled but a "0".
    void iniciarCopia();
    void terminarCopia();

private:
    enum class Modo { Normal, Retida, Silenciosa };

    TextBox& numero(Coluna coluna, int periodo) const { return *m_numeros[coluna][periodo - 1]; }
    TextBox& palavra(Coluna coluna, int periodo) const { return *m_palavras[coluna][periodo - 1]; }
    void reagir(Coluna coluna, int periodo);
    void reagirAoDia(Coluna coluna, int periodo);
    void reagirAoFim(int periodo);
    bool recusarFim(int periodo, const QString& texto);
    void mostrarPalavra(Coluna coluna, int periodo, double dia);
    void fecharSeguintes(int periodo);
    void abrirSeguintes(int periodo);
    void esvaziar(TextBox& caixa);

    std::function<int()> m_tipo;
    std::array<std::array<TextBox*, Periodos>, Colunas> m_numeros{};
    std::array<std::array<TextBox*, Periodos>, Colunas> m_palavras{};
    Modo m_modo = Modo::Normal;
};
