#pragma once

#include "CopiaDoBanco.h"
#include "RetratoDoDia.h"
#include "TesteDoMes.h"
#include "VariavelDeAmbiente.h"

#include <QString>
#include <functional>
#include <optional>

class BOSistema;

namespace teste {

class TravaNoPostgreSQL;

// Varnelo killed with SIGKILL in the middle of a day's run (the closing,
// the fuel book's generation or a customer's selective billing), then
// started again. The sold day is made ready for the run and kept aside; a
// second station made from the kept day does the run whole in this process
// and is the reference. Each kill starts from the kept day put back in place.
// It runs over the month's driver, so that a month's last day is killed too.
class TesteDasMortesDaRetaguarda : public TesteDoMes {
protected:
    // A run of the office's day, as the harness starts it and awaits its end.
    struct Corrida {
        const char* nome;
        void (TesteDasMortesDaRetaguarda::*iniciar)();
        void (TesteDasMortesDaRetaguarda::*esperar)();
    };
    static const Corrida Fechamento;
    static const Corrida Geracao;
    // On the billing screen with the customer's coupons listed: each one
    // chosen and billed, until "Pró&ximo >" is offered.
    static const Corrida Faturamento;

    TesteDasMortesDaRetaguarda(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
                               const QString& cbc04sim, const QString& executavelHidrax, const QString& cartaosim);

    // The day sold, each of its shifts closed and conferred, the tanks
    // reconciled and the day verified in Varnelo; its fuel book generated
    // too when asked.
    void prepararODia(bool comLivro);
    // Every program stopped, the day kept aside twice (to be put back, and
    // as the reference's database) and pictured as it stands.
    void guardarODia();
    // The reference's run, whole, through the business objects.
    void fecharNaReferencia();
    void gerarLivroNaReferencia();
    // The customer's pending coupons billed by the process, in the order the screen lists them.
    void faturarNaReferencia(int32_t cliente);
    // Those coupons: printer, number and issue day, one line each.
    QStringList cuponsAFaturar(int32_t cliente);

    // The kept day put back and Varnelo started on it, logged in.
    void voltarAoDiaGuardado();
    // The run done whole in Varnelo: its length (ms) from its start to its end's message.
    qint64 medir(const Corrida& corrida);
    // The run started and Varnelo killed when it has run that long (ms).
    void matarNoMomento(const Corrida& corrida, qint64 ms);
    // On PostgreSQL: the run started, held at the first write of `tabela`
    // that `quando` selects, and Varnelo killed while it waits there; the
    // lock then freed and the server's end of the dead session awaited.
    // `naEspera` looks at the database while the write waits.
    void matarNaGravacao(const Corrida& corrida, const QString& tabela, const QString& quando,
                         const std::function<void(TravaNoPostgreSQL&)>& naEspera = {});
    // After a kill: the dead sessions gone and Varnelo started again.
    void reiniciarDepoisDaMorte();
    // After a kill of the closing: the day closed whole, as the reference
    // closed it, or open whole, as it was kept (never closed when the kill
    // came before the run could commit); closed again it is the reference's.
    void conferirFechamento(bool podeTerFechado);
    // From the kept day, the closing killed as `matarNaGravacao` or
    // `matarNoMomento` kill it, Varnelo started again, and the day conferred.
    void fecharMortoNaGravacao(const QString& tabela, const QString& quando);
    void fecharMortoNoMomento(qint64 ms);
    // After a kill of the generation: pages of the day for every fuel or
    // for none; for none, the book as kept, generated again from the sold
    // day; the book then the reference's, its pages numbered on from the
    // day before.
    void conferirLivro(bool podeTerGerado);

    RetratoDoDia retratoDaEstacao();
    // The picture's differences from the day as kept, and from the reference's.
    QStringList diferencasDoGuardado();
    QStringList diferencasDaReferencia();
    QDate ultimoFechamento();
    // The day's fuel-book pages, and the fuels the station sells.
    int paginasDoDia();
    int combustiveis();
    // Where a page of the day does not follow its fuel's previous page
    // (number 2 on a month's first day), one line each.
    QStringList paginasForaDeOrdem();
    // The fuel the generation writes a page for second, as it lists them.
    QString segundoCombustivel();
    // The fuel book's inclusion asked again once the sold day has its
    // pages: refused at once, the message naming the book's last day.
    void pedirGeracaoDeNovo();
    // The customer's coupons searched again on the billing screen once he
    // is billed: none left, the screen says so.
    void pedirFaturamentoDeNovo();
    // The text of the last message box Varnelo showed.
    QString ultimaMensagem();

    // The books the pictures hold: the day's unless a test chooses the billing's.
    RetratoDoDia (*m_retratar)(BOSistema&) = &RetratoDoDia::tirar;
    // The customer the billing run bills.
    int32_t m_clienteFaturado = 0;

private:
    // Every program of a kill test holds a write as long as the test keeps it.
    VariavelDeAmbiente m_tempoDoComando;

    void iniciarFaturamento();
    void esperarFimDoFaturamento();
    // The run done on the reference's database, on Varnelo's day, and pictured.
    void naReferencia(const std::function<void(BOSistema&)>& corrida);
    // No session but the test's own on the station's database (PostgreSQL).
    void esperarSemSessoes();

    std::optional<CopiaDoBanco> m_guardado;
    std::optional<CopiaDoBanco> m_copiaDaReferencia;
    std::optional<RetratoDoDia> m_retratoGuardado;
    std::optional<RetratoDoDia> m_retratoDaReferencia;
};

}  // namespace teste
