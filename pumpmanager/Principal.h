#pragma once

#include "CicloAutomacao.h"
#include "PainelAutomacao.h"
#include "VersaoDoPrograma.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class BOSistema;
class GravadorDeLogDeErros;
class LinhaSerial;
class OptionButton;
class QAction;
class QLabel;
class QPlainTextEdit;
class QSystemTrayIcon;
class QToolButton;
class TextBox;
class Timer;

// "Automação": the manager's main window and its only long-lived object. Its
// load binds the box driver and starts the automation timer, whose ticks the
// cycle serves; the window itself only shows what the cycle writes, lives in
// the notification area (a tray icon toggles it) and asks before the
// program ends. Without a notification area it is kept minimised instead of
// hidden, so it can always be brought back.
class Principal : public QMainWindow, public PainelAutomacao {
    Q_OBJECT

public:
    // The line the driver talks on; none: the serial port of the settings.
    using FabricaDeLinha = std::function<std::unique_ptr<LinhaSerial>()>;

    Principal(BOSistema& sistema, GravadorDeLogDeErros& gravador, VersaoDoPrograma versao,
              FabricaDeLinha linha = {}, QWidget* pai = nullptr);
    ~Principal() override;

    static const QString TituloAplicacao;

    // Runs the load once; the window stays hidden.
    void Load();
    // True once the program was told to end (No to the not-configured
    // question, Yes to the exit question); the event loop is told as well.
    bool Encerrado() const { return m_encerrado; }
    // The system ending the program (a signal) has nobody to answer the
    // exit question: the unload alone, once.
    void encerrarSemPergunta();

    bool NovoCaminhoBD();
    void Atualiza_StatusBar();

    void cmdPlay_Click();
    void cmdPause_Click();
    void cmdLimparLog_Click();
    void vsNotifyTry_Click();
    void mnuConfiguracoesAutomacao_Click();
    void mnuConfiguracoesBancoDeDados_Click();
    void mnuLogErrosGenericos_Click();
    void mnuLogErrosLeituraAutomacao_Click();
    void mnuAjudaSobre_Click();

    CicloAutomacao& Ciclo() { return m_ciclo; }
    Timer& TimerAutomacao() const { return *m_timer; }
    QSystemTrayIcon& vsNotifyTry() const { return *m_bandeja; }
    bool BandejaDisponivel() const;

    // PainelAutomacao
    void imprimirNoLog(const QString& linha) override;
    void mostrarLeitura(CaixaDeLeitura caixa, const QString& texto) override;
    void selecionarLeitura(LeituraFeita leitura) override;
    void mostrarAbastecimento(const AbastecimentoMostrado& abastecimento) override;
    void mostrarUltimoEvento(int painel, const QString& hora) override;
    void mostrarAndamento(const QString& texto) override;
    void esconderSeMinimizada() override;
    void habilitarTimerAutomacao(bool habilitado) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    void construirMenus();
    void construirLeitura(QWidget* pai);
    void construirUltimoAbastecimento(QWidget* pai);
    void Form_Load();
    bool IniciarAutomacao();
    bool Form_QueryUnload();
    void Form_Unload();
    void Form_Resize();
    void mObBOSistema_MudouEstadoConexao(const QString& Nm_Metodo);
    void cmdConfiguracao_Click(const std::function<void()>& mostrarTela);
    void esconder();
    void encerrar();
    // The handler's failure into the general log and the log box.
    void registrar(const QString& rotulo);

    BOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
    VersaoDoPrograma m_versao;
    FabricaDeLinha m_linha;
    CicloAutomacao m_ciclo;
    Timer* m_timer = nullptr;
    QSystemTrayIcon* m_bandeja = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QToolButton* m_play = nullptr;
    QToolButton* m_pause = nullptr;
    QLabel* m_statusBar = nullptr;
    QLabel* m_andamento = nullptr;
    std::array<QLabel*, 3> m_ultimosEventos{};
    bool mIc_LogLimpo = false;
    bool mIc_Visivel = false;
    bool m_carregada = false;
    bool m_encerrado = false;
};
