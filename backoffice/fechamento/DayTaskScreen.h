#pragma once

#include "Erro.h"
#include "Formulario.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class FechamentoDoDia;
class FlexGrid;
class QDateTime;
class QPushButton;

enum EstadoTarefaEnum : uint8_t {
    EstadoTarefaNaoAplicavel = 0,
    EstadoTarefaPendente = 1,
    EstadoTarefaConcluida = 2,
    EstadoTarefaComErro = 3,
};

struct Tarefa {
    uint8_t No_Estado = EstadoTarefaNaoAplicavel;
    QString Ds_Tarefa;
};

// What the screens that run a day's numbered tasks share: the grid of one
// row per applicable task with its state picture, the task table, the
// height rule, the failure paragraphs of the day's text, the cancel by
// number 999 and the one day run of the whole program at a time.
class DayTaskScreen : public Formulario {
    Q_OBJECT

public:
    static constexpr int32_t Cancelamento = 999;

    ~DayTaskScreen() override;

    FlexGrid& Grid() const { return *m_grid; }
    const Tarefa& tarefa(int numero) const { return m_tarefas.at(static_cast<size_t>(numero)); }
    int16_t Qt_Tarefas() const { return m_qtTarefas; }
    // The form's height in twips as the frame set it, window frame included.
    int Height() const { return m_altura; }

    void cmdCancelar_Click() { No_TarefaAtual = Cancelamento; }
    // The number of the task running, or the cancel.
    int32_t tarefaAtual() const { return No_TarefaAtual; }

    // One task of the table: its number, its text and whether it applies
    // only to a company that sells fuel.
    struct DefinicaoTarefa {
        int numero;
        QString texto;
        bool soCombustivel;
    };
    // The closing run's steps as tasks, the closing's own three too when asked.
    static QList<DefinicaoTarefa> tarefasDoFechamento(bool comFechamento);

protected:
    // How the window follows the grid's rows: the form's height is
    // 250 per row plus alemDasLinhas; with a cancel button the grid and the
    // button follow too.
    struct Medidas {
        int alemDasLinhas;
        bool comCancelar;
    };

    // entradas is the table's last number: numbers without a task stay not applicable.
    DayTaskScreen(const char* nome, const QString& caption, QList<DefinicaoTarefa> tarefas, int entradas,
                  Medidas medidas, QWidget* pai);

    void LimparGrid();
    void CarregarTarefaNoGrid();
    void AtualizarGrid();
    // The three above and the window sized to the grid.
    void reconstruir();

    bool Form_Load() override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    virtual void Form_Activate() {}
    void Form_Paint();

    bool vendeCombustivel() const;
    bool aplicavel(int numero) const { return tarefa(numero).No_Estado != EstadoTarefaNaoAplicavel; }
    bool cancelado() const { return No_TarefaAtual >= Cancelamento; }
    // The task's outcome in the grid; a failure appends its paragraph to
    // the day's text.
    void marcar(int numero, bool passou, const QString& textoDaTarefa, QString& Ds_ResultadoDoDia);
    void marcarEstado(int numero, EstadoTarefaEnum estado);
    void setCaptionDoDia(const QString& inicio, const QDateTime& Dt_Dia);
    // Where a screen puts what stands beside the cancel button (twips from the top).
    virtual void posicionarAbaixoDaGrade(int /*topo*/) {}

    // The task of that number, on the day's text.
    using Trabalho = std::function<bool(int numero, QString& Ds_ResultadoDaTarefa)>;
    // passes passes from No_TarefaAtual 1: each runs the task of the current
    // number when it applies and marks it, unless a cancel came meanwhile,
    // which ends the run unmarked. The day's text is copied out after each
    // task that ran. True when every task that ran passed.
    bool percorrerTarefas(int passes, QString& Ds_ResultadoDoDia, QString& Ds_Resultado, const Trabalho& trabalho);
    // The grid follows the closing run's reports: each step that ran is
    // marked and the day's text copied out, unless a cancel came while it
    // ran; the cancel stops the run before its next step.
    void acompanhar(FechamentoDoDia& fechamento, QString& Ds_Resultado);

    // The body of a day's entry member: refused while another day run of the
    // program is going on, its errors raised again with " -> " and sufixo
    // appended to their source.
    template <class F>
    bool rodarDia(const QString& sufixo, F&& corpo);

    int32_t No_TarefaAtual = 1;

private:
    class RunInProgress;
    void mostrarEstado(int linha, uint8_t estado);
    void dimensionar();
    int larguraDosTextos() const;
    // Each frame procedure raises its errors again under its own name.
    template <class F>
    void procedimento(const char* nome, F&& corpo);
    static void recusarSeOutroDiaRoda();
    // The error being handled, its source extended by " -> " and sufixo.
    static Erro comFonte(const QString& sufixo);

    FlexGrid* m_grid = nullptr;
    QPushButton* m_cancelar = nullptr;
    QList<DefinicaoTarefa> m_definicoes;
    std::vector<Tarefa> m_tarefas;
    int16_t m_qtTarefas = 0;
    Medidas m_medidas;
    int m_altura = 0;
    static bool s_diaEmAndamento;

    friend class RunInProgress;
};

class DayTaskScreen::RunInProgress {
public:
    RunInProgress();
    ~RunInProgress();
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;
};

template <class F>
bool DayTaskScreen::rodarDia(const QString& sufixo, F&& corpo)
{
    try {
        recusarSeOutroDiaRoda();
        RunInProgress emAndamento;
        return corpo();
    } catch (...) {
        throw comFonte(sufixo);
    }
}
