#pragma once

#include "BaixaRapida.h"
#include "FormularioDoPontoDeVenda.h"

#include <cstdint>
#include <functional>
#include <memory>

class CheckBox;
class FlexGrid;
class QFrame;
class QGroupBox;
class QLabel;
class Timer;

// "Bombas": the pump monitor inside the main window. Every 2 s, while it is
// the active child window, it shows each pump as a tile coloured by the
// state letter the automation wrote into its row, and merges the pending
// dispensings into its grid so the selected row stays. A dispensing is sold
// from the grid through the quick write-off; a tile opens the release of its
// nozzle. It writes nothing itself.
class Bombas : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    static constexpr int Tiles = 20;

    // What the monitor reaches of the main window.
    struct Ligacoes {
        // Whether the main window's active child window is this one.
        std::function<bool(const QWidget*)> ativa;
        // The main window's nozzle release, modal, for that nozzle.
        std::function<void(uint8_t Cd_Bomba)> liberarBico;
        // The sale screen's quick sale of one dispensing, end to end.
        std::function<void(const BaixaRapida::Venda& venda)> baixaRapidaVenda;
    };

    explicit Bombas(Ligacoes ligacoes, QWidget* pai = nullptr);
    ~Bombas() override;

    void Form_Activate();
    void Form_Deactivate();
    void Timer_Timer();
    void AtualizarEstadoDasBombas();
    void AtualizarRelacaoAbastecimentos();
    void Fl_MostrarTodasPendencias_Click();
    void LiberarBico(uint8_t Cd_Bomba);
    // The selected row's dispensing sold through the quick write-off; a grid
    // without data rows opens nothing.
    void ChamarTelaBaixaRapida();

    Timer& TimerBombas() const { return *m_timer; }

protected:
    bool Form_Load() override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    class Mescla;

    void construirTile(int i);
    QFrame& tile(int i) const;
    // The check box's caption with the logged-in user's name.
    void legendaDoFiltro();
    // The two frames and the grid sized by the number of pump rows.
    void dimensionar(int bombas);
    void mostrarEstado(int Cd_Bomba, const QString& De_Status);
    // The step repeated up to three times, 100 ms apart, each failure logged
    // silently; the last one is also shown.
    template <class F>
    void repetindo(const char* rotina, F&& passo);

    Ligacoes m_ligacoes;
    Timer* m_timer = nullptr;
    FlexGrid* m_grade = nullptr;
    CheckBox* m_filtro = nullptr;
    QGroupBox* m_estado = nullptr;
    QGroupBox* m_pendentes = nullptr;
    // Loaded at the first write-off, kept while a cancelled one leaves it loaded.
    std::unique_ptr<BaixaRapida> m_baixaRapida;
};
