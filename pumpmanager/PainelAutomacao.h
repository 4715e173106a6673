#pragma once

#include <QString>

// The read-state boxes of the frame "Leitura automação". Their texts are
// the cycle's own; the window only shows what it is given.
enum class CaixaDeLeitura {
    Qt_TentativaLeituraProximo,
    No_ProximoContadorAutomacao,
    Qt_TentativaLeituraEspecifico,
    No_ProximoContador,
    Qt_ErrosTentativaLeituraEspecifico,
};

// Which option button of that frame shows the kind of read made last.
enum class LeituraFeita {
    Fl_TentativaLeituraProximo,
    Fl_TentativaLeituraEspecifico,
};

// The boxes of the frame "Último abastecimento", already formatted.
struct AbastecimentoMostrado {
    QString No_Contador;
    QString De_EnderecoLogicoBico;
    QString Dt_Termino;
    QString Qt_TempoSegundos;
    QString Qt_Litros;
    QString Vl_Preco;
    QString Vl_Total;
    QString No_EncerranteFechamento;
};

// What the automation cycle writes into the manager's main window. The
// window implements it; tests record it. Message boxes do not come here:
// they go through the message-box seam.
class PainelAutomacao {
public:
    virtual ~PainelAutomacao() = default;

    // One new line at the log box's print position.
    virtual void imprimirNoLog(const QString& linha) = 0;
    virtual void mostrarLeitura(CaixaDeLeitura caixa, const QString& texto) = 0;
    // Selects the option button and repaints it at once.
    virtual void selecionarLeitura(LeituraFeita leitura) = 0;
    virtual void mostrarAbastecimento(const AbastecimentoMostrado& abastecimento) = 0;
    // StatusUltimosEventos: panel 1 "Busca", 2 "Envio", 3 "Conferencia".
    virtual void mostrarUltimoEvento(int painel, const QString& hora) = 0;
    // Panel 1 of StatusAndamento.
    virtual void mostrarAndamento(const QString& texto) = 0;
    // A minimised window goes to the notification area.
    virtual void esconderSeMinimizada() = 0;
    // TimerAutomacao.Enabled; its interval is the window's (play, pause).
    virtual void habilitarTimerAutomacao(bool habilitado) = 0;
};
