#pragma once

#include "EstacaoDoCaixa.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class BOCaixa;
class BOEmpresaUsuaria;
class BOFuncionario;
class BOSistema;
class BarraDeStatus;
class Bombas;
class ConsultaPreco;
class CupomFiscal;
class ItemTransfEmbalagem;
class QLabel;
class QMdiArea;
class QMenu;
class ComandosFiscais;
class ConsultaCheque;
class OpcoesECF;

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
    // What the cash windows work with, from the sale screen brought forward
    // (its driver and identity check); the cash commands open nothing until
    // it is given.
    // In place of the sale screen's driver and check (tests).
    void setEstacaoDoCaixa(std::function<EstacaoDoCaixa()> estacao) { m_estacaoDoCaixa = std::move(estacao); }

    bool NovoCaminhoBD();
    void Atualiza_StatusBar();
    void PersonalizarOpcoes();
    void ConfiguraCorDeFundo();
    // Shows a window as a child of the frame, maximised, with the focus.
    void MostrarFilha(QWidget* janela);
    // Closes every window of the program but this one.
    void FecharOutrasJanelas();

    // The one sale screen, loaded on first use and shown, maximised and with
    // the focus, while a cashier is logged in; 364 when it closed itself
    // while loading.
    CupomFiscal& CarregarCupomFiscal();

    void mnuVender_Click();

    // The cheque consultation screen, made the first time it is asked for;
    // the sale screen opens it preset through here.
    ConsultaCheque& TelaConsultaCheque();

    void mnuConsultaCliente_Click();
    void mnuConsultarCheque_Click();
    void mnuConfiguracaoConsultaCheque_Click();
    void mnuConfiguracaoConsultaCheque2_Click();
    void mnuConfiguracaoLeitorCmc7_Click();
    void mnuConsultarPrecoNomeProduto_Click();
    // One price query and one packaging transfer, shown again while they live.
    void mnuConsultarPrecoCodigoBarras_Click();
    void mnuTransferirEmbalagem_Click();
    // The cash windows, modal over the main window.
    void mnuSuprirCaixa_Click();
    void mnuSangrarCaixa_Click();
    // The printer commands: the sale screen brought up (loaded unshown before
    // a login) and the printer's identity checked first.
    void mnuCancelarVenda_Click();
    void mnuImpressoraCupomFiscalLeituraX_Click();
    // The readings and detail-memory files, after their options dialog.
    void mnuImpressoraCupomFiscalLeituraMemoriaFiscal_Click();
    void mnuFiscalLmfs_Click();
    void mnuFiscalEspelhoMFD_Click();
    void mnuFiscalArquivoMFD_Click();
    void mnuFiscalMeiosDePagamento_Click();
    // The movement of one printer in a period, into a signed file of the
    // folder chosen, named as the fiscal rules lay down.
    void mnuFiscalTabelaDeProdutos_Click();
    void mnuFiscalEstoque_Click();
    void mnuFiscalMovimentoPorECF_Click();
    void ExportarMovimentoECF2(const QString& Ds_CaminhoArquivo, int32_t No_Impressora, const QDateTime& Dt_Inicial,
                               const QDateTime& Dt_Final);
    void mnuFiscalIdentificacaoPAF_Click();
    void mnuImpressoraCupomFiscalESHorarioVerao_Click();
    void mnuImpressoraCupomFiscalTrocarBobina_Click();
    void mnuImpressoraCupomFiscalReducaoZ_Click();
    void mnuRelatorioGerencialConfiguracaoECF_Click();
    void mnuRelatorioGerencialCombustivelVendidoHoje_Click();
    void RelatorioEncerranteAberturaTurno(const QString& Ds_TituloRelatorio);
    // The card managers' functions, with the options and windows menus
    // disabled while they run.
    // The "Relatórios" entries: the cash reports of the logged-in cashier's
    // shift, through the window's error guard.
    void mnuRelatoriosCombustiveisVendidosSintetico_Click();
    void mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto_Click();
    void mnuRelatoriosResponsabilidades_Click();
    void mnuRelatoriosVeiculosBloqueados_Click();
    void mnuReimprimirNotaFiscal_Click();
    void mnuRelatoriosProdutosVendidosSintetico_Click();
    void mnuRelatoriosRecebimentosAnalitico_Click();
    void mnuRelatoriosRecebimentosSintetico_Click();
    void mnuRelatoriosServicosVendidosSintetico_Click();
    void mnuRelatoriosVendasACreditoAnalitico_Click();
    void mnuTEFFuncoesAdministrativas_Click();
    void mnuTEFVerificarEstaAtivo_Click();
    void mnuTecBanFuncoesAdministrativas_Click();
    void mnuTecBanVerificarEstaAtivo_Click();
    void mnuConfiguracaoAparencia_Click();
    void mnuConfiguracoesBancoDeDados_Click();
    void mnuConfiguracoesImpressoraDoc_Click();
    void mnuConfiguracoesImpressoraNotaFiscal_Click();
    // The printer's and card clients' settings, over the other windows closed.
    void mnuConfiguracaoECF_Click();
    void mnuConfiguracaoTEF_Click();
    void mnuConfiguracaoTecBan_Click();
    void mnuLogErros_Click();
    void mnuMudarSenha_Click();
    void mnuLogoff_Click();
    void mnuAjudaSobre_Click();
    void mnuVisualizarBombas_Click();
    void mnuResponsabilidades_Click();
    // The shift change, modal over this window; the login opens it too
    // after a new shift.
    void mnuResponsabilidadesAntiga_Click();
    // The nozzle release, modal over this window; a nozzle other than 0
    // comes filled in and locked.
    void LiberarBico(uint8_t Cd_Bomba);
    // The rich-text note of the file, modal over this window, under the
    // title; nothing when there is no file or it holds no text.
    void MostrarMensagemRTTF(const QString& Ds_PathArquivo, const QString& Ds_Titulo);
    void mnuSair_Click();

    QMdiArea& Frame() const { return *m_frame; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString arquivoDeExportacao(const QString& titulo);
    void concluirExportacao(bool escrito);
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
    template <class R>
    using MembroDoTurno = void (R::*)(BOSistema&, BOEmpresaUsuaria&, BOFuncionario&, BOCaixa&);
    template <class R>
    void relatorioDoTurno(const char* rotina, MembroDoTurno<R> membro);
    void registrar(const char* rotina, bool mostrar = true);
    void registrarSemMostrarRecusas(const char* rotina);
    // A printer command's body after the sale screen's identity check; an
    // unloaded screen or unbound driver (364, 91) is only logged.
    template <class F>
    void comandoFiscal(const char* rotina, F&& comando);
    // A card manager's function after the same check (and the movement
    // day's, when asked), the menus locked from the start or only once the
    // checks passed; an unloaded screen ends it silently.
    template <class F>
    void comandoDeCartao(const char* rotina, bool travarAntes, bool conferirMovimento, F&& funcao);
    void travarMenus(bool travados);
    // An options-dialog command: the dialog with that caption and file edit
    // type, then, unless cancelled, the member by COO or by date.
    void comandoComOpcoes(const char* rotina, const QString& caption, int TipoEdicaoCaminhoArquivo,
                          const std::function<void(ComandosFiscais&, const OpcoesECF&)>& porCOO,
                          const std::function<void(ComandosFiscais&, const OpcoesECF&)>& porData);
    EstacaoDoCaixa estacaoDoCaixa();

    QLabel* m_pictureEsquerda = nullptr;
    QMdiArea* m_frame = nullptr;
    QMenu* m_janelas = nullptr;
    QPointer<CupomFiscal> m_cupomFiscal;
    // The pump monitor while its child window lives.
    QPointer<Bombas> m_bombas;
    ConsultaCheque* m_consultaCheque = nullptr;
    Login m_login;
    std::function<void()> m_encerrar;
    std::function<EstacaoDoCaixa()> m_estacaoDoCaixa;
    QPointer<ConsultaPreco> m_consultaPreco;
    QPointer<ItemTransfEmbalagem> m_transferencia;
    std::unique_ptr<BarraDeStatus> m_barraDeStatus;
    bool m_carregada = false;
};
