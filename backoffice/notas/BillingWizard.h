#pragma once

#include "EditingScreen.h"

#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class Andamento;
class BPFaturamento;
namespace db {
class Recordset;
}
class Currency;
class Variant;
class BOSistema;
class ListBox;
class QPushButton;
class TabbedPages;

// The frame the two billing wizards share: four pages on one tab control,
// each with its fixed-width list under its column header and its buttons
// back and forward; the billing range the run leaves; the receivable and
// invoice pages with their printing loops; the refusal of a user without
// an employee code or the billing right; the layout. The first two pages
// are the wizard's own.
class BillingWizard : public EditingScreen {
    Q_OBJECT

public:
    BPFaturamento& ObBPFaturamento() const { return *m_processo; }
    int32_t Cd_ContaAReceberInicial() const { return m_inicial; }
    int32_t Cd_ContaAReceberFinal() const { return m_final; }

    // "##0.00%" of the step within the rows, nearest whole percent.
    static QString percentual(int passo, int linhas);
    // The text trimmed and fitted to the width (alinhamento 1: to the right).
    static QString fixo(QString texto, int largura, const char* preenchimento, int alinhamento);
    // "BAL", "CAR", "BAN" or "---".
    static QString pagamentoAbreviado(int tipo);
    // A line's three columns of the customer's portfolio: blanks for a
    // customer saved without one (his code stored Null).
    static QString carteira(const Variant& Cd_CarCob);
    // What a page 0 line carries: the values it was built from, the
    // amount under "valor" in ten-thousandths.
    static QVariantMap dadosDaLinha(std::initializer_list<std::pair<const char*, QVariant>> valores,
                                    const Currency& valor);

protected:
    // The progress window of a run over a list's lines: shown at once at
    // position 0, hidden and unloaded however the run ends.
    class Progresso {
    public:
        Progresso(const QString& legenda, const QString& acao, int linhas);
        ~Progresso();
        Progresso(const Progresso&) = delete;
        Progresso& operator=(const Progresso&) = delete;
        // A line being worked on.
        void linha(const QString& legenda, const QString& acao);
        // Past position 0: the bar and the percentage at the position.
        void passo(const QString& acao, int posicao);

    private:
        void mostrar();
        std::unique_ptr<Andamento> m_janela;
        int m_linhas;
    };

    // What differs between the wizards' frames.
    struct Desenho {
        int largura;             // the form's, in twips, for lines of that many characters
        const char* selecione;   // the caption over the page 0 list
        const char* relatorio;   // the report button's caption
        int esquerdaDaBusca;     // where the search button stands, in twips
    };
    BillingWizard(const char* nome, const QString& titulo, const Desenho& desenho, QWidget* pai);
    ~BillingWizard() override;

    // The load of both wizards, with the page 0 controls the wizard empties.
    bool carregarMoldura();
    // The page's header; the first two pages are the wizard's.
    virtual QString cabecalho(int pagina) const = 0;
    // Whether "&Faturar" goes on to its question; yes unless the wizard says otherwise.
    virtual bool podeFaturar() { return true; }
    // The run after Yes to the question; the frame reports what it raises.
    virtual void faturar() = 0;

    static bool pergunta(const QString& texto, const char* titulo);
    static void focar(QWidget& w);

    void mostrarPagina(int pagina);
    ListBox& lista(int pagina) const;
    QPushButton& botao(const char* nome) const;
    BOSistema& sistema() const;
    int32_t empresa() const;
    QString rotulo(const char* rotina) const;

    static QVariantMap dadosDe(const ListBox& lista, int linha);
    void AtualizarValorSelecionado();

    void setCd_ContaAReceberInicial(int32_t codigo) { m_inicial = codigo; }
    void setCd_ContaAReceberFinal(int32_t codigo) { m_final = codigo; }

    // The wizards' keystroke filter (the framework's asks for an edit state).
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construirPaginas(const Desenho& desenho);
    void construirPaginas0e1(const Desenho& desenho);
    void cmdFaturar_Click();
    // Page 1: the chosen page 0 lines, in order, all chosen.
    void PreencheListCupons();
    void ligarNavegacao();
    void ordenarTabulacao();
    void cmdAnterior_Click(int indice);
    void cmdProximo_Click(int indice);
    void SSTab1_Click();
    struct Impressao {
        const char* rotina;
        db::Recordset (BPFaturamento::*consulta)(int32_t, int32_t, int32_t);
        int pagina;
        const char* chave;
        bool selecionadas;
        const char* botao;
        std::function<QString(db::Recordset&, int32_t)> linha;
    };
    void preencherPaginaDaImpressao(const Impressao& impressao);
    void PreencheListBoletas();
    void PreencheListNotasFiscais();
    void cmdEmitirBoleta_Click();
    void cmdImprimirNotaFiscal_Click();
    void Form_Resize();
    TabbedPages& SSTab1() const;

    std::unique_ptr<BPFaturamento> m_processo;
    int32_t m_inicial = 0;
    int32_t m_final = 0;
    bool m_mostrada = false;
};
