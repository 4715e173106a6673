#pragma once

#include "CaixaMensagem.h"
#include "Currency.h"
#include "ChequeDaVenda.h"
#include "Formulario.h"
#include "TelaDoCliente.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class BaixaDeAbastecimento;
namespace db {
class Recordset;
}
class BOCupomFiscal;
class BOECF;
class CancelamentoDoItem;
class ComandosFiscais;
class ComboBox;
class Currency;
class EntradaDoItem;
class Erro;
class FlexGrid;
class IdentificacaoDaVenda;
class ImpressoraFiscal;
class LeitorCmc7;
class ListaDeItens;
class PagamentoDaVenda;
class RLNotaSaida;
class QLabel;
class QPushButton;
class TabbedPages;
class ShapeFoco;
class TextBox;
class VOItemCupomFiscal;
class VendaDoItem;
class VinculoDaImpressora;

// "Atendimento": the cashier's sale screen. One fiscal coupon at a time is
// opened on the printer, filled with items, paid and concluded in five steps
// (sale condition and vehicle, customer, seller, items, payment). The screen
// binds the fiscal-printer driver when it loads, so the printer commands of
// the other windows go through it, also while it stays hidden.
class CupomFiscal : public Formulario {
    Q_OBJECT

public:
    // What the screen does to the main window's menus: the change of user
    // while payments are recorded, and the options and windows menus while
    // a sale concludes. The main window sets it; nothing is done without it.
    struct MenusDaPrincipal {
        std::function<void(bool)> habilitarTrocaDeUsuario;
        std::function<void(bool)> habilitarOpcoesEJanelas;
    };

    explicit CupomFiscal(QWidget* pai = nullptr);
    ~CupomFiscal() override;

    void setMenusDaPrincipal(MenusDaPrincipal menus) { m_menus = std::move(menus); }

    // The panel of step `passo` (0 to 4) of the step tabs.
    QWidget& painelDoPasso(int passo) const;

    // 0 no coupon, 1 a coupon open and selling, 2 payments being recorded.
    // Every change to 1 is checked against the sale condition's demands;
    // a refusal is raised and the state kept.
    int32_t AndamentoCupom() const { return m_andamento; }
    void setAndamentoCupom(int32_t valor);
    // After a failure boxed on step `passo` (3, the item; 4, the payment) of
    // an open coupon: the step buttons in sight, that step's page enabled
    // and shown, the focus on its first field, for the cashier to try again
    // there.
    void voltarAoPasso(int passo);

    BOCupomFiscal& mObBOCupomFiscal() const { return *m_cupom; }
    // The bound printer driver; 91 while none is bound.
    ImpressoraFiscal& mObBOImpressora() const;
    // The fiscal commands on the bound printer; 91 while none is bound.
    ComandosFiscais& comandosFiscais() const;
    BOECF& ObBOECF();
    bool BuferizarInformacoesECF();
    uint8_t No_CheckOutECF() const;
    int32_t No_ContadorReducoesECF() const;
    QDateTime Dt_MovimentoECF() const;
    bool Ic_ComprovanteVinculadoECF() const;

    bool Ic_BaixaAutomaticaEmAndamento() const { return m_baixaAutomatica; }
    void setIc_BaixaAutomaticaEmAndamento(bool emAndamento) { m_baixaAutomatica = emAndamento; }

    // Opens the coupon of the sale on the printer and stores its row, after
    // the shift, day, date, identity and paper checks; true when a coupon is
    // open. Refusals are shown; failures reported.
    bool AbrirCupom();
    // Removes the open coupon from the database and, when asked, cancels it
    // on the printer, as one transaction committed after the printer agreed.
    void CancelarCupom(bool Ic_CancelarNoECF);
    // The last coupon cancelled on the printer and in the database, the
    // screen then ready for a new coupon; refused while a coupon is open.
    bool CancelarultimoCupom();

    // Finishes the sale in progress on the printer and in the database and
    // prepares the screen for the next; false when it did not conclude.
    bool ConcluirVenda();
    // Starts the coupon's closing on the printer with its discount, unless
    // payments already started it.
    bool IniciarFechamentoCupom();

    void cmdVenderItens_Click();
    void cmdCancelarVenda_Click();

    // The identification steps, done by IdentificacaoDaVenda.
    void setMostrarMensagemRTTF(std::function<void(const QString& arquivo, const QString& titulo)> mostrar);
    bool VerificarLimite(Currency Vl_VendaAtual);
    void Cd_Vendedor_Change();
    void Cd_Cliente_LostFocus();
    void Cd_Veiculo_LostFocus();
    void LimparIdentificacaoCliente();
    bool SolucaoPendenciasCartaoConvenio();
    void cmdIdentificarTipo_Click();
    void cmdIdentificarCliente_Click();
    void cmdIdentificarVendedor_Click();
    void ComunicarComCliente(uint8_t situacao);
    void RealcarFoco();

    // The item step: the sale of the item in entry, the ">" of each page,
    // the item step opened with or without a coupon, the item fields and the
    // item list emptied, the nature switch.
    bool VenderItem();
    bool Concluir(int passo);
    void HabilitarVendaDeItem(bool venderJa);
    void LimparItem();
    void LimparMSHLstItens();
    void Tp_NaturezaProduto_Change();
    // One item of the open coupon cancelled, on the printer too when asked.
    void CancelarItem(uint8_t No_Item, bool Ic_CancelarNoECF);
    // A pending dispensing sold as a coupon of its own: from the pump
    // monitor's quick dialog, or from the row of the automatic sale.
    bool BaixaRapidaVenda(uint8_t pCd_Bomba, int32_t pCd_Abastecimento, int32_t pTp_Venda, int32_t pNo_Km,
                          const QString& pCd_Veiculo, int32_t pCd_Cliente, int32_t pCd_TipoRecebimento,
                          const QString& pCd_Cmc7Rec, const QString& pNm_IdDocumentoRec,
                          const QDateTime& pDt_Recebimento);
    bool BaixaAutomaticaVenda(db::Recordset& adoRsABaixaAutomatica);
    // The payment step, kept by PagamentoDaVenda.
    bool ReceberVenda();
    void cmdReceberVenda_Click();
    void cmdTerminarCupom_Click();
    void LimparRecebimento();
    void Cd_TipoRecebimento_Change();
    void Vl_PagoCupom_Change();
    void ConfigurarSerial();
    void Cd_Cmc7Rec_LostFocus();
    void MostrarFrmConsultaCheque();
    // How the main window shows its cheque-consultation screen.
    void setTelaDeConsultaCheque(ChequeDaVenda::TelaDeConsulta consulta);
    LeitorCmc7* Serial() const;
    void habilitarMenusDaPrincipal(bool habilitados) { habilitarMenus(habilitados); }
    // How the discount percentage is asked for; an input box unless replaced.
    void setPedirTexto(std::function<QString(const QString&, const QString&, const QString&)> pedir);
    // The handlers' trap for the steps kept outside the screen; tratarErro
    // is called from inside a catch; registrarFalha only logs, never raises.
    bool protegerRotina(const char* rotina, const std::function<void()>& corpo);
    void tratarErro(const char* rotina);
    void registrarFalha(const Erro& e, const char* rotina, bool mostrar);
    // The screen's control of that name and class, for the screen and the
    // steps kept outside it; 91 when there is none.
    template <class T>
    T& campo(const char* nome) const
    {
        T* c = qobject_cast<T*>(controleNomeado(nome));
        if (!c)
            c = findChild<T*>(QLatin1String(nome));
        if (!c)
            semControle();
        return *c;
    }
    // Whether the control can take the focus, its page brought forward if
    // need be; and the focus given to it so, when it can.
    bool usavel(const char* nome) const;
    bool usableItself(const char* nome) const;
    void focar(const char* nome, Qt::FocusReason razao = Qt::OtherFocusReason);
    // Whether the field holds a number the cashier may not type, one past
    // what both engines keep as typed (Currency::digitavel); such a number
    // is refused by the field's caption and the focus given back to it.
    bool recusadoPorGrandeDemais(const char* nome);
    // Whether the quantity typed is beyond what the printer's sale command
    // takes for the item's product (9.999,999, or 9.999 for a service),
    // refused as above.
    bool quantidadeRecusada();

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void paintEvent(QPaintEvent* e) override;
    // The lower part laid out as the size changes, before the next paint: a
    // press that repaints a button never moves it from under the mouse.
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class IdentificacaoDaVenda;

    void construirTela();
    void ligarEventos();
    [[noreturn]] static void semControle();
    // The screen's control of that name, looked up once: a search of the
    // whole widget tree at every read and write of a field weighed on each
    // item and payment.
    QObject* controleNomeado(const char* nome) const;
    QString texto(const char* nome) const;
    void setTexto(const char* nome, const QString& valor);
    // The caption of the field, its label "Lbl<field>".
    QString legendaDe(const char* nome);
    int passoDe(const QWidget& controle) const;
    bool passoOculto(int passo) const;
    int codigoDaCondicao() const;

    // The set-up's steps and its failure policy.
    bool carregar();
    template <class F>
    bool passoDaCarga(F&& passo);
    bool selecionarPrimeira(const char* lista);
    bool direitoDeVender();
    bool RetomarCupomDaImpressora();
    void ConfigurarCorDeFundo();
    void ConfigurarOpcoesAtividadeEconomica();
    bool RedimensionarControles();
    void Form_Paint();
    void descarregar();

    // Members of the identification, item and payment steps the coupon's
    // life calls.
    void CarregarPontosDeVenda();
    void CarregarCondicoesDeVenda();
    void CarregarTiposRecebimento();
    void Tp_Venda_Change();
    void applySaleCondition();
    void MostrarTelaInicialDeVendas();
    void GravarTroco();
    void Vl_TrocoCupom_Change();

    // The coupon's state.
    bool ValidarMudancaAndamentoCupom(int32_t valor);
    bool validarAcertadaComNota();
    bool validarCreditoPorPlaca();
    bool validarCreditoPorCartao();
    void conferirVeiculo();
    bool creditoLiberado();
    RespostaMsgBox perguntar(const QString& texto, const QString& titulo);
    bool GerenciaBotoes();
    void ReiniciarCupomFiscal();
    void ConfigurarConexaoBO();
    void novoCupom();
    void SSTabPassos_Click();
    // antes: the widget the focus came from.
    void CorrecaoErroFoco_GotFocus(int indice, const QWidget* antes);
    void cmdConcluir_GotFocus(int indice);

    // The conclusion.
    struct Conclusao;
    bool concluir(Conclusao& c);
    bool conferirPagamento();
    QString textoFinal();
    bool vincularImpressora();
    void completarRegistroDoCupom();
    template <class F>
    bool operacao(Conclusao& c, F&& passo);
    bool gravarCupom(Conclusao& c, bool gerarNota);
    void reabrirRegistroDoCupom();
    void terminarConclusao(Conclusao& c);
    // The invoice of a sale that asks for it printed at the till.
    void imprimirNotaDaVenda();
    void OcultarBotoes();
    void ExibirBotoes();
    void habilitarMenus(bool habilitados);

    // The coupon's opening.
    bool abrirCupom();
    bool ObterInformacaoImpressora();
    bool caixaAceitaVenda();
    bool datasConferem();
    bool papelSuficiente();
    void prepararRegistroDoCupom();
    void VerificarCancelamentoNoECF();
    bool CancelarUltimoCupomSomenteNoBD(BOCupomFiscal& ObBOUltimoCupomFiscal);
    void fecharCupomCanceladoNoReinicio();
    bool cancelarCupom(bool Ic_CancelarNoECF, bool& transacaoIniciada);
    void registrarOperacao(const QString& texto);

    // The handlers' trap: the failure shown and logged under the member, or
    // passed on unchanged while the automatic sale drives the screen.
    template <class F>
    bool protegido(const char* rotina, F&& corpo);
    // The same trap for a routine whose failure never reaches its caller,
    // not even the automatic sale.
    template <class F>
    void relatado(const char* rotina, F&& corpo);
    void tratar(const char* rotina);
    void registrar(const Erro& e, const char* rotina, bool mostrar);

    void mObBOCupomFiscal_MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo);

    // The item step's collaborators reach the fields, the trap and the
    // coupon's state as the screen's own members do.
    friend class EntradaDoItem;
    friend class VendaDoItem;
    friend class CancelamentoDoItem;
    friend class BaixaDeAbastecimento;
    // The row of an item just sold, from its record as the printer charged
    // it and as it is stored, or the list read again.
    void AtualizarMSHLstItens(const VOItemCupomFiscal& item, const QString& Nm_Produto, const QString& Cd_Unidade);
    void AtualizarMSHLstItens();
    // The pending-dispensing picker, its choice sold at once.
    void escolherAbastecimentos();

    std::unique_ptr<BOCupomFiscal> m_cupom;
    std::unique_ptr<BOCupomFiscal> m_cupomAnterior;
    std::unique_ptr<RLNotaSaida> m_ObRLNotaSaida;
    std::unique_ptr<VinculoDaImpressora> m_impressora;
    std::unique_ptr<ComandosFiscais> m_fiscais;
    std::unique_ptr<ListaDeItens> m_lista;
    std::unique_ptr<EntradaDoItem> m_entrada;
    std::unique_ptr<VendaDoItem> m_venda;
    std::unique_ptr<CancelamentoDoItem> m_cancelamento;
    std::unique_ptr<BaixaDeAbastecimento> m_baixa;
    std::unique_ptr<IdentificacaoDaVenda> m_identificacao;
    std::unique_ptr<ChequeDaVenda> m_cheque;
    std::unique_ptr<PagamentoDaVenda> m_pagamento;
    MenusDaPrincipal m_menus;
    TabbedPages* m_passos = nullptr;
    ShapeFoco* m_foco = nullptr;
    QMetaObject::Connection m_seguirFoco;
    TelaDoCliente::Linhas m_linhas;
    int32_t m_andamento = 0;
    // The printer's coupon is past its items: a failed receipt puts the
    // coupon back to 1, and the printer refuses a second closing start.
    bool m_fechamentoIniciado = false;
    bool m_baixaAutomatica = false;
    bool m_abrindoCupom = false;
    // The coupon found open at the set-up had its total struck on the printer.
    bool m_retomarNoPagamento = false;
    int m_tentativasDaCarga = 0;
    bool m_comunicando = false;
    int m_situacaoPendente = -1;
    // The paid sale's total and change stay on the display, over the reset
    // for the next sale, until the cashier starts that sale.
    bool m_trocoEmExibicao = false;
    bool vendaPaga() const;
    void manterTrocoNaTela();
    void liberarTrocoDaTela();
    mutable QHash<QString, QPointer<QObject>> m_controlesNomeados;
};
