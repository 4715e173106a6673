#pragma once

#include "EditingScreen.h"

#include <memory>

class AjusteRecebimento;
class BOCaixa;
class ComboBox;
class QTabWidget;
class TextBox;
namespace db {
class Recordset;
}

// "Caixa": one cashier's shift found by cashier, opening day and sequence,
// its totals as debits, credits and their tally, closed and conferred by
// the office. Leaving "ABERTO" while altering stores the shift at once;
// every other move of the situation waits for the conclusion. Four
// adjustments correct a closed shift, and its reports hang from the
// report pop-up's Caixa menu.
class Caixa : public EditingScreen {
    Q_OBJECT

public:
    explicit Caixa(QWidget* pai = nullptr);
    ~Caixa() override;

    BOCaixa& ObBOCaixa() const { return *m_caixa; }
    void setObBOCaixa(std::shared_ptr<BOCaixa> caixa) { m_caixa = std::move(caixa); }

    // Refuses unless the shift on the screen was queried, then pops up the
    // report menu.
    void Imprimir() override;
    void CalcularDiferenca();

    void Cd_Funcionario_Change();
    void Cd_Funcionario_KeyPress(int& KeyAscii);
    void Cd_Situacao_Change();
    void cmdBuscarDadosPersistidos_Click();
    void cmdAjustarTipoDeRecebimento_Click();
    void cmdAjustarVendasACredito_Click();
    void cmdAjustarOutrosCreditos_Click();
    void cmdAjustarOutrosDebitos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construir();
    void construirTotais();
    void ligarEventos();
    void Form_Resize();
    ComboBox& Cd_Situacao() const;
    TextBox& texto(const char* nome) const;
    QTabWidget& SSTab1() const;
    int32_t situacaoEscolhida() const;

    // The situation-change steps after the conference right.
    void mudarSituacao();
    void recusarConferencia();
    void mostrarTotais(int32_t escolhida);
    void habilitarAjustes(bool sim);
    void habilitarSituacao();
    // The shift as the screen shows it recomputed and, on a day not closed,
    // stored; then read back. After an adjustment its dialog stored, a
    // refusal of the shift begins by saying so (`ajusteGravado`).
    void atualizarTurno(const QString& rotulo, const QString& ajusteGravado = {});
    bool diaAberto() const;
    void corrigirTipoDeRecebimento();
    void ajustarDivergencia(const char* botao, int32_t natureza);
    void depoisDoAjuste(const char* botao, const char* handler);
    void gravarAjusteDeRecebimento(const AjusteRecebimento& ajuste, const db::Recordset& cupom);
    void focoNaDiferenca(TextBox& campo, bool entrando);

    // The report members, by the report pop-up's item names.
    void publicarRelatorios();
    bool recebimentosConferem();

    std::shared_ptr<BOCaixa> m_caixa;
    int32_t Cd_SituacaoAnterior = 0;
    bool Ic_BuscandoDados = false;
};
