#pragma once

#include "ConferenciaDoDia.h"
#include "ConferenciaDosArquivosFiscais.h"
#include "LeitorDeRegistrosFiscais.h"
#include "RegistroFiscalLido.h"
#include "TesteDaEstrada.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace teste {

class CaixaCBC04EmProcesso;

// The back office's day over the real programs: the sale road's station and
// steps sell the day (both fuels of the box sold at ZAV, the fiscal day closed
// with the reduction Z), then Varnelo starts offscreen on the same folder
// and database, its clock a day ahead so that the sold day is its
// yesterday, and is driven through its control channel. The office's steps
// are its members; a scenario ends with the day's books agreeing.
class TesteDaRetaguarda : public TesteDaEstrada {
protected:
    static constexpr int Litros = 10;  // of each dispensing of the day
    static constexpr int PrazoDoDia = 5 * Prazo;  // ms: a day run of the office under the sanitizers
    static const QString TotalDoAbastecimento;

    TesteDaRetaguarda(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo);

    // The road's day opened: the fuel book's start moved to its eve, Hidrax
    // and ZAV started, the cashier's shift opened, the sale screen shown.
    // Another day (a month's): the road's clock, ZAV's, Hidrax's (started
    // again) and the box's moved to it, the book's start left where the
    // month's first day put it when asked.
    void abrirODia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax);
    void abrirODia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax, const QDate& dia, bool inicioDoLivro);
    // Then at the box 10 l at nozzle "05"
    // (the first fuel, pump 2) and 10 l at "C5" (the second, pump 5), each
    // sold in cash on a coupon of its own; the reduction Z; ZAV ended.
    void venderODia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax);
    // The box's dispensing at that nozzle stored, pending, and sold at the
    // pump in cash, paid with 100,00; its total on the screen that one.
    void venderNoBico(CaixaCBC04EmProcesso& caixa, const QString& bico, int bomba,
                      const QString& total = TotalDoAbastecimento);
    // Its first half: the dispensing sold on a coupon of its own, not paid yet.
    void venderItemNoBico(CaixaCBC04EmProcesso& caixa, const QString& bico, int bomba,
                          const QString& total = TotalDoAbastecimento);
    // 10 l (or that many centilitres) at the box's nozzle, stored by Hidrax, pending.
    void abastecerNoBico(CaixaCBC04EmProcesso& caixa, const QString& bico, int centilitros = Litros * 100);
    // On the open coupon, the pump's pending dispensing sold as its next
    // item: done when the printer and the database hold `itens` items.
    void venderItemDaBomba(int bomba, size_t itens, const QString& total = TotalDoAbastecimento);
    // The coupon paid in cash (100,00 covers one item): done when the printer closed it.
    void pagarEmDinheiro(const QString& valor = QStringLiteral("100,00"));
    // A control of ZAV's sale screen clicked: done once that field has the focus.
    void clicarNoCampo(const QString& controle, const QString& campo);

    // Varnelo started a day after the road's clock, its channel connected.
    void iniciarVarnelo();
    // The step run in this process on Varnelo's clock, the road's a day
    // ahead, as a reference for what Varnelo does on its day.
    static void noRelogioDaRetaguarda(const std::function<void()>& passo);
    // Another Varnelo on the same folder, database and clock, its channel
    // in a runtime folder of its own (`pasta` under the station's), the
    // manager logged in there.
    void iniciarOutraRetaguarda(ProgramaEmProcesso& programa, ClienteDoCanal& outra, const QString& pasta);
    // The main window closed: done when Varnelo ended, with 0.
    void sairDaRetaguarda();
    // The station's manager logs in: the main window shows.
    void entrarNaRetaguarda();
    void entrarNaRetaguarda(ClienteDoCanal& canal);

    // A register's screen opened from the main window's menu: done once its window shows.
    void abrirCadastro(ClienteDoCanal& canal, const QString& menu, const QString& janela);
    // The register's command (altering or querying), then in the code's
    // field, once it has the focus, the record's code typed over what it
    // holds, Enter, Enter on the search button: done once the focus has
    // left the button and the screen shows the record in `campoLido`.
    void buscarNoCadastro(ClienteDoCanal& canal, const QString& comando, const QString& janela,
                          const QString& campoDoCodigo, const QString& codigo, const QString& campoLido);
    // The page of that access key (Alt+letter; none on a screen of one
    // page), then Tab until that field has the focus.
    void irAoCampo(ClienteDoCanal& canal, const QString& pagina, const QString& campo);
    // The focused field's text rubbed out from its end, one Backspace a character.
    void apagarNoFoco(ClienteDoCanal& canal);
    // The screen's conclusion asked (or the edit command given), its message
    // boxes answered in turn by those buttons when they come.
    void pedirConclusao(ClienteDoCanal& canal, const QStringList& botoes = {QStringLiteral("OK")},
                        const QString& comando = QStringLiteral("mnuEdicaoConcluir"));
    // The field reached (on the page of that access key, when given), then
    // its entry chosen, or its text replaced by the keys typed.
    void escolherEm(ClienteDoCanal& canal, const QString& pagina, const QString& campo, const QString& texto);
    void digitarEm(ClienteDoCanal& canal, const QString& pagina, const QString& campo, const QString& texto);
    // A field as a user fills it: its list's entry chosen, or its text typed.
    struct CampoDaTela {
        const char* campo;
        QString texto;
        bool lista;
    };
    // Each field in turn, on the page shown.
    void preencherCampos(ClienteDoCanal& canal, const QList<CampoDaTela>& campos);
    // The register's inclusion asked: done once its first field is enabled.
    void incluirNaTela(const QString& janela, const QString& primeiroCampo);
    // Concluded and answered "Registro incluído com sucesso!".
    void concluirInclusao();
    // The screen's edit given up ("Cancelar"); the next command waits until the menu offers it.
    void cancelarEdicao(ClienteDoCanal& canal);
    // The text of the last message box that conclusion showed, once all were answered; empty past the deadline.
    QString respostaDaConclusao(ClienteDoCanal& canal);
    // Each tank measured at the litres it holds (its last measure, or its
    // book's stock on the eve, less the day's dispensings of its fuel) in
    // "Conciliação dos Tanques", computed and concluded.
    void conciliarTanques();
    // In "Caixa Vendas/Recebimento Contas", altering: the shift of that
    // staff member opened on the sold day, sequence 1, found by its key,
    // given the forecourt's cash group when it has none, and moved to
    // "FECHADO" (stored at once), then to "CONFERIDO", concluded.
    void fecharEConferirCaixa(int32_t funcionario);
    // The same for each staff member with a shift of the sold day not yet
    // conferred: the cashier's, and the attendant's that holds the nozzles.
    void fecharEConferirCaixasDoDia();
    // Its two halves: up to "FECHADO" stored, then on the same screen "CONFERIDO" concluded.
    void fecharCaixa(int32_t funcionario);
    void conferirCaixa(int32_t funcionario);
    // The same screen's shift found for alteration and given the
    // forecourt's cash group when it has none; then the situation chosen.
    void alterarCaixa(int32_t funcionario);
    void escolherSituacao(const QString& situacao);
    // The shift found in "Caixa Vendas/Recebimento Contas" as a query.
    void consultarCaixa(int32_t funcionario);
    // The screen's "Resumo" from its report menu, saved to that PDF.
    void imprimirResumoDoCaixa(const QString& pdf);
    // The report window on top saved through "Salvar PDF" and its file dialog, then closed.
    void salvarRelatorioEmPdf(const QString& pdf);
    // "Conferência" of "Movimento Diário" for the sold day: every row of
    // the verification window green.
    void verificarDia();
    // The fuel book's inclusion for the sold day: "LMC Gerado com sucesso.".
    // Its two halves: the command asked and its period answered, returning
    // while the generation runs; then its end awaited.
    void gerarLivro();
    void iniciarGeracaoDoLivro();
    void esperarFimDaGeracao();
    // The day closing's inclusion for the sold day: "Realizado com sucesso!";
    // its two halves as the generation's.
    void fecharDia();
    void iniciarFechamento();
    void esperarFimDoFechamento();
    // "Relatório" > "Lmc" for the sold day, with page numbers, saved to that PDF.
    void imprimirLivro(const QString& pdf);
    // The main window's report entry, its dialogs answered by those steps, saved to that PDF.
    void imprimirRelatorio(const QString& menu, const QList<QPair<QString, QJsonArray>>& respostas, const QString& pdf);
    // The steps that answer the fuel book's print options: with page numbers.
    static QJsonArray livroComPaginas();
    // The steps that answer a period dialog with those days.
    static QJsonArray periodoDosDias(const QDate& inicio, const QDate& fim);
    // After a kill: Varnelo started again on the same folder and clock, logged in.
    void reiniciarVarnelo();
    // The closing of the sold day deleted: "Exclusão do fechamento concluída com sucesso.".
    void reabrirDia();
    // The first message box the last day command showed (its end message,
    // or its refusal); empty past the deadline (ms), at once with 0.
    QJsonObject caixaDoComando(int prazoMs);
    // The PDF's text as pdftotext lays it out.
    static QString textoDoPdf(const QString& pdf);
    // The situation a shift stores.
    int situacaoDoCaixa(int32_t funcionario);
    // The day sold, as Varnelo's yesterday.
    QDate diaVendido() const { return m_diaVendido; }
    // The lines of the day's check, and the harness's views for a failure's message.
    QStringList divergenciasDoDiaVendido(PartesDoDia partes = {});
    std::string janelasDaRetaguarda();

    ProgramaEmProcesso varnelo;
    ClienteDoCanal retaguarda;

private:
    // Waits until the named control of Varnelo shows; false past the deadline.
    bool esperarControle(const QString& nome);
    bool esperarControle(ClienteDoCanal& canal, const QString& nome);
    // The action asked again until Varnelo takes it (its control or item there, on, not behind a modal).
    void insistir(const std::function<QString()>& acao);
    void insistir(ClienteDoCanal& canal, const std::function<QString()>& acao);
    // The channel took the action (no refusal); else the dialogs left open and the error logs.
    void feito(const QString& recusa);
    using TesteDaEstrada::feito;
    void clicarNaRetaguarda(const QString& controle);
    void clicarNaRetaguarda(ClienteDoCanal& canal, const QString& controle);
    void clicarNoMenu(const QString& nome);
    void digitarNaRetaguarda(const QString& controle, const QString& texto);
    void digitarNaRetaguarda(ClienteDoCanal& canal, const QString& controle, const QString& texto);
    void medirTanque(int tanque, const QString& litros);
    // The litres in the tank after the sold day: its last measure before the
    // day's (its pipe system's stock on the eve when none) less the day's
    // dispensings of its fuel.
    double litrosNoTanque(int tanque);
    // The shift's key typed and searched, once the screen is in `comando`'s state.
    void buscarCaixa(const char* comando, int32_t funcionario);
    // The period dialog's answer for the sold day: each end written only
    // where the command leaves it free, then "Ok".
    static QJsonArray periodoDoDia(const QDate& dia, bool inicioLivre, bool fimLivre = true);
    // A day command from the main window, its dialogs' answers queued first;
    // the dialogs it runs are counted from here.
    void comandarDia(const QString& menu, const QList<QPair<QString, QJsonArray>>& respostas);
    // Waits until the command's task window shows, or a message box came
    // (then the window is not asserted, the box's text is).
    void esperarJanelaDoDia(const QString& janela);
    // The command's end message: its box waited for, its text asserted and its
    // "OK" clicked (with `antes`, run while the box is still up); then its task window gone.
    void esperarFimDoDia(const QString& janela, const QString& mensagem, const std::function<void()>& antes = {});
    // Whether the grid's colour of a task (#rrggbb) is the green of a passed
    // one, picture or fill; pending is yellow and failed red.
    static bool verde(const QString& cor);

    QDate m_diaVendido;
    qsizetype m_dialogosAntesDoComando = 0;
    // Each channel's dialogs run before its last conclusion was asked.
    QHash<const ClienteDoCanal*, qsizetype> m_dialogosAntesDaConclusao;
    // The cash-closing screen holds a shift queried or altered, not yet concluded.
    bool m_caixaEmUso = false;

protected:
    // The main window's menu command asked until Varnelo takes it.
    void pedirComando(ClienteDoCanal& canal, const QString& comando);
    // A button of a window clicked, as the mouse does ("Janela/botao").
    void clicarEm(ClienteDoCanal& canal, const QString& controle);
    // As conciliarTanques, each tank measured at its book's litres with
    // what it received that day (litres by tank number) added.
    void conciliarTanquesComEntradas(const QHash<int, int>& recebidos);
    // "Integração" > "Exportação" > "Sintegra" > "Inicial" for that period
    // (one month's days), saved to that file: the end message's text, its "OK" clicked.
    QString exportarSintegra(const QDate& inicio, const QDate& fim, const QString& arquivo);
    // The same for the export of that menu entry (the GAM's, Sintegra's rectifying edition).
    QString exportarDoMes(const QString& menu, const QDate& inicio, const QDate& fim, const QString& arquivo);
    // In "Produto / Serviço", altering the first fuel: its price typed over
    // and concluded.
    void mudarPreco(const QString& preco);
    // The first fuel's nozzles, and how many of them ask the box for a new price.
    QStringList bicosDoCombustivel();
    qint64 bicosPedindoPreco();
    // Every nozzle of the fuel at that price in the box (thousandths), none
    // asking any more; and what the box holds, for a failure's message.
    bool precoNaCaixa(CaixaCBC04EmProcesso& caixa, int milesimos);
    std::string precosNaCaixa(CaixaCBC04EmProcesso& caixa);
    // The file read back by the test's own reader; empty, with the failure, when it refuses it.
    static QList<RegistroFiscalLido> lerSintegra(const QString& arquivo);
    static QList<RegistroFiscalLido> lerArquivoFiscal(const QString& arquivo, LeitorDeRegistrosFiscais::Arquivo tipo);
};

}  // namespace teste
