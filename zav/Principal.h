#pragma once

#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;
class QMenu;
class ConsultaCheque;

// "ZAV - Ponto de Venda": the point of sale's main window. A frame for the
// child windows with the side picture, the program's menus and the status
// bar that follows the shared connection. Its load, run once when the login
// window loads it hidden, upgrades the database schema and shapes the menus
// by the company's activity and the card settings; closing it ends the
// program at once.
class Principal : public QMainWindow {
    Q_OBJECT

public:
    // What the change of user opens: the login window, its count of tries
    // set first, then shown without waiting.
    struct Login {
        std::function<void(int Qt_Tentativas)> setQt_Tentativas;
        std::function<void()> Mostrar;
    };

    explicit Principal(QWidget* pai = nullptr);
    ~Principal() override;

    // Runs the load sequence once; the window stays as it was (hidden).
    void Load();

    void setLogin(Login login) { m_login = std::move(login); }
    // Ends the program; the event loop's exit unless replaced (tests).
    void setEncerrar(std::function<void()> encerrar) { m_encerrar = std::move(encerrar); }

    bool NovoCaminhoBD();
    void Atualiza_StatusBar();
    void PersonalizarOpcoes();
    void ConfiguraCorDeFundo();
    // Shows a window as a child of the frame, maximised, with the focus.
    void MostrarFilha(QWidget* janela);
    // Closes every window of the program but this one.
    void FecharOutrasJanelas();

    // The cheque consultation screen, made the first time it is asked for;
    // the sale screen opens it preset through here.
    ConsultaCheque& TelaConsultaCheque();

    void mnuConsultaCliente_Click();
    void mnuConsultarCheque_Click();
    void mnuConfiguracaoConsultaCheque_Click();
    void mnuConfiguracaoConsultaCheque2_Click();
    void mnuConfiguracaoLeitorCmc7_Click();
    void mnuConsultarPrecoNomeProduto_Click();
    void mnuConfiguracaoAparencia_Click();
    void mnuConfiguracoesBancoDeDados_Click();
    void mnuConfiguracoesImpressoraDoc_Click();
    void mnuConfiguracoesImpressoraNotaFiscal_Click();
    void mnuLogErros_Click();
    void mnuMudarSenha_Click();
    void mnuLogoff_Click();
    void mnuAjudaSobre_Click();
    void mnuSair_Click();

    QMdiArea& Frame() const { return *m_frame; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void construirMenus();
    void construirBarraDeStatus();
    void Form_Load();
    // The side picture from the file named (empty: none); a file that gives
    // no picture raises.
    void CarregarPictureEsquerda(const QString& arquivo);
    void AtualizarBancoDeDados();
    void ConfigurarOpcoesAtividadeEconomica();
    void mObBOSistema_MudouEstadoConexao();
    void mnuJanelas_AboutToShow();
    void buscar(const QString& Nm_Tabela, const QString& condicao);
    void mostrar(const char* nome, bool visivel);
    void habilitar(const char* nome, bool habilitado);
    QLabel& painel(int indice) const;
    // The handler's body under the window's error guard.
    template <class F>
    void protegido(const char* rotina, F&& corpo);
    void registrar(const char* rotina);

    QLabel* m_pictureEsquerda = nullptr;
    QMdiArea* m_frame = nullptr;
    QMenu* m_janelas = nullptr;
    ConsultaCheque* m_consultaCheque = nullptr;
    Login m_login;
    std::function<void()> m_encerrar;
    bool m_carregada = false;
};
