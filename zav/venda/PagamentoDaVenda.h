#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class CartaoDaVenda;
class Currency;
class ChequeDaVenda;
class CupomFiscal;
class Erro;
class QWidget;

// The sale screen's payment step: the receipt-type list and the fields each
// type opens, the received value and the change, "&Receber" and "Co&ncluir",
// and the recording of one non-card receipt at a time with its payment line
// on the printer. Owned by the screen; it reaches the screen's controls by
// name and its coupon and printer through the screen's public members.
class PagamentoDaVenda : public QObject {
public:
    // Asks the cashier for a text: prompt, title and the text proposed; the
    // empty text when the cashier cancels.
    using PedirTexto = std::function<QString(const QString&, const QString&, const QString&)>;

    PagamentoDaVenda(CupomFiscal& tela, ChequeDaVenda& cheque);
    ~PagamentoDaVenda() override;

    void setPedirTexto(PedirTexto pedir) { m_pedirTexto = std::move(pedir); }

    // The receipt-type choice: the type record loaded, the value and date
    // proposed and the fields the type asks for opened.
    void Cd_TipoRecebimento_Change();
    // One receipt of the step; true when it was recorded.
    bool ReceberVenda();
    void cmdReceberVenda_Click();
    void cmdTerminarCupom_Click();
    // The payment fields emptied and the receipt record reset, after each
    // recorded receipt and for a new coupon.
    void LimparRecebimento();

    // Shared with the card payments: the receipt record filled from the
    // step's fields and the open shift; a date field that holds no date set
    // to today; a recorded receipt joined to the coupon's receipts.
    void preencherRecebimento();
    void acertarData();
    void juntarAoCupom();
    CartaoDaVenda& cartao() { return *m_cartao; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct Recebimento;

    QString texto(const char* nome) const;
    void setTexto(const char* nome, const QString& valor);
    void mostrarPagina();
    void comunicar();
    QString hoje() const;
    QDateTime dataDoRecebimento() const;
    QString valorDevido() const;

    void ligarEventos();
    void Cd_TipoRecebimento_GotFocus();
    void Cd_TipoRecebimento_LostFocus();
    void encaminharFoco();
    void focoDoCampo(const QString& nome, bool entrou);
    void ajustarCamposDoTipo();
    void focarPeloTipo();
    void Dt_Recebimento_Change();
    void Dt_Recebimento_Foco();
    void Nm_IdDocumentoRec_Change();
    void Tp_Operacao_Change();
    void Vl_Recebimento_Change();
    bool semSinalDeMenos(const QString& tecla, const QString& recusa);
    void Tx_Desconto_Change();
    void Tx_Desconto_Foco(bool entrou);
    void Vl_Recebimento_GotFocus();
    void Vl_Recebimento_LostFocus();

    void concluir();
    void perguntarDesconto();
    bool semCupomAberto();
    bool confirmarDesconto(const Currency& percentual);
    bool ReceberNaoTEF();
    bool valorAceito();
    void preencherCheque();
    bool gravarRecebimento(Recebimento& r);
    bool lancarNaImpressora(Recebimento& r);
    void falhaDoRecebimento(Recebimento& r, Erro e);
    void fecharRecebimento(Recebimento& r);
    void registrarRecebimento(const Erro& e, const Recebimento& r, bool fechar);

    CupomFiscal& m_tela;
    ChequeDaVenda& m_cheque;
    std::unique_ptr<CartaoDaVenda> m_cartao;
    PedirTexto m_pedirTexto;
    // True while a receipt is being recorded: the events it lets run must
    // not start a second one inside its transaction.
    bool m_recebendo = false;
    // Where Qt took the focus off the receipt-type list, until the list's
    // routing has moved it on.
    QPointer<QWidget> m_passagem;
};
