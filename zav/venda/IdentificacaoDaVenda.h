#pragma once

#include "Currency.h"

#include <QObject>
#include <QString>
#include <functional>

class CupomFiscal;
namespace db {
class Recordset;
}

// The identification steps of the sale screen: the sale condition's field
// layout, the vehicle by its plate, the customer by code, search or quick
// registration, the agreement card, the seller, the credit balance and its
// limit guard, and the clearing of all of it for the next sale. Owned by
// the screen, whose fields and sale object it works on.
class IdentificacaoDaVenda : public QObject {
    Q_OBJECT

public:
    // Shows a rich-text file modally under a title when it holds text; the
    // main window's message display in the program.
    using MostrarMensagemRTTF = std::function<void(const QString& Ds_PathArquivo, const QString& Ds_Titulo)>;

    explicit IdentificacaoDaVenda(CupomFiscal& tela);

    // Follows the fields' changes, focus and clicks.
    void ligar();
    void setMostrarMensagemRTTF(MostrarMensagemRTTF mostrar) { m_mostrarRTTF = std::move(mostrar); }

    // The form's key handler hands over the keys of the code fields; 0 on
    // return consumes the key.
    void teclaDoCampo(const QString& campo, int& KeyAscii);

    // The fields the sale condition of the list asks for.
    void aplicarCondicao();

    // The available credit into the balance field; false when the amount
    // passes it on a sale with a plate, or the check failed.
    bool VerificarLimite(const Currency& Vl_VendaAtual);

    void Cd_Cliente_KeyPress(int& KeyAscii);
    void Cd_Cliente_GotFocus();
    void Cd_Cliente_LostFocus();
    void cmdIncluirCliente_Click();

    void Cd_Veiculo_Change();
    void Cd_Veiculo_GotFocus();
    void Cd_Veiculo_LostFocus();

    void cmdIdentificarTipo_Click();
    void cmdIdentificarCliente_Click();
    void cmdIdentificarVendedor_Click();
    // Whether the plate's vehicle and its customer may buy on credit and the
    // limit left; writes only the vehicle's identification.
    void CmdVerificarCredito_Click();

    void Cd_TipoCartao_Change();
    void Cd_Cartao_Change();

    void Cd_Vendedor_Change();
    void Cd_Vendedor_GotFocus();
    void Cd_Vendedor_KeyPress(int& KeyAscii);

    void Tp_Venda_GotFocus();
    void Tp_Venda_KeyPress();
    void No_Hodometro_Change();
    void Nm_IdCliente_Change();
    void Id_CampoExtraCF_Change();
    void Id_Empenho_Change();

    // The card's sales left waiting for approval offered to be asked again;
    // true when the sale may go on: none left, or fewer than its type allows.
    bool SolucaoPendenciasCartaoConvenio();
    // Lists the customer's open commitments and opens the list when any.
    void CarregarEmpenhos(db::Recordset& rs);

    void LimparIdentificacaoCliente();
    // Registers the sale's plate when no vehicle has it; true at its end.
    bool SalvarVeiculo();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    template <class F>
    bool protegido(const char* rotina, F&& corpo);
    void identificarCliente(const QString& conexao);
    void identificarVeiculo(const QString& conexao);
    void preencherComVeiculo();
    void verificarCredito(const QString& conexao);
    void confirmarMensagem(const QString& mensagem, const QString& titulo);
    void mostrarInstrucoes(const QString& arquivo, const QString& titulo);
    void incluirCliente();
    void buscarCliente();
    void buscarVendedor();
    void identificarCartao(const QString& conexao);
    bool resolverPendencias(const QString& conexao);
    bool aprovarPendencia(db::Recordset& rs, const QString& conexao);
    void abrirPassos(int primeiro, const char* foco);
    void enviarTab();
    template <class F>
    void seNaoIdentificado(F&& passo);
    template <class F>
    void semRegistro(F&& passo);
    bool verificarLimite(const Currency& Vl_VendaAtual);
    void selecionarPasso(int passo);
    void comunicar();
    int condicao() const;

    CupomFiscal& m_tela;
    MostrarMensagemRTTF m_mostrarRTTF;
    bool m_mensagemClienteConfirmada = false;
};
