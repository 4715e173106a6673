#pragma once

#include "BOCliente.h"
#include "EditingScreen.h"

#include <functional>

class ChecagemDoDocumento;
class ComboBox;
class RLCliente;
class SelecaoDeData;
class TabbedPages;
class TextBox;

// "Cliente": a customer on a header and seven pages, edited through the
// main window's toolbar and saved through the screen's customer object.
class Cliente : public EditingScreen {
    Q_OBJECT

public:
    explicit Cliente(QWidget* pai = nullptr);
    ~Cliente() override;

    BOCliente& ObBOCliente() { return m_cliente; }

    void antesDaTransacao() override;
    void antesDeConcluir() override;
    void depoisDaSuspensao() override;
    int32_t andamentoAoReiniciar() const override;
    // The names of the district and street codes copied, read once the
    // whole record is on the screen.
    void fimDaCopiaDoRegistro() override;
    void nenhumaEntradaSemOValor();
    // The signature and sale instructions written after a stored inclusion
    // or alteration, each failure reported naming its file.
    void depoisDaGravacao(int32_t andamento) override;
    // The customer's report menu, once the code typed is the customer loaded.
    void Imprimir() override;
    // The customer's import menu.
    void Importar() override;
    // The cards of a file of the layout chosen, for the customer loaded:
    // all of them or none.
    void ImportarCartaoConvenioCliente();
    // The medium envelope with the billing address.
    void ImprimirEnvelopeComEndereco();

    // The signature and sale-instruction documents of the code typed, in
    // the shared folder; true unless a failure was reported.
    bool GravarAssinatura();
    bool GravarIVenda();
    bool ConsultarAssinatura();
    bool ConsultarIVenda();
    // The designed size: the window opens at it and may be made smaller.
    QSize sizeHint() const override;

    void SSTabForm_Click(int anterior);
    void No_TipoPessoa_Change();
    void No_SituacaoCredito_Change();
    void Cd_Uf_Change(const char* estado, const char* cidade);
    void Cd_Cidade_Change();
    void cmdBuscarDadosPersistidos_Click();
    void cmdConcederPrazo_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void Form_Activate() override;
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The header holds the tab indexes up to the name's; each builder of a
    // page numbers its fields from the index given on, with no gap, and
    // gives the index after its last: Enter and Esc stop at a gap.
    void construirCabecalho();
    int construirPaginas(int tabIndex);
    int construirReferencias(int tabIndex);
    void construirAssinaturaEInstrucao(int tabIndex);
    void preencherListasFixas();
    void ligarEventos();
    void carregarListas();
    void aplicarDireitosDosCampos();
    void legendasDosPrazos();
    void Form_Resize();

    // The code box's number into the record and the name it reads beside it.
    void codigoENome(const char* codigo);
    // No key before a city; "?" searches the city's districts or streets.
    void enderecoKeyPress(const char* codigo, int& KeyAscii);
    // While including: the customer of the number typed fetched and altered,
    // or a person of it brought in to become a customer. True when it
    // brought one in, or failed and said so: the screen changed under the
    // user, who is to see it before anything is stored.
    bool Cd_CgcCpf_LostFocus();
    // The customer of the document fetched, told and altered.
    void continuarComoAlteracao(int32_t cliente);
    // The person of the document brought in to become a customer.
    void trazerPessoa(int32_t pessoa);
    void SelecionarCidadesDoRegistro();
    void ConsultarDataDeInclusao();
    void publicarRelatorios();
    // The customer's history and register reports and the envelope.
    void publicarRelatoriosMovimento();
    // Street type, street, number or " S/N", complement: of the billing address.
    QString linhaDoEndereco() const;
    void publicarRelatorio(const char* membro, std::function<void(RLCliente&)> chamar);
    // The receivables, credit coupons and special prices.
    void publicarRelatoriosDasContas();
    // A step before a report, in the bracket "Cliente." and the member.
    void passoNoColchete(const char* membro, const std::function<void()>& passo);
    // The sale-permission entry names the report menu's item of the
    // permitted or forbidden items.
    void legendaDosItensLiberados();
    // The document's path for the code typed; empty for a code that is no
    // whole number, which names no file.
    QString caminhoDoDocumento(const QString& pasta) const;
    bool gravarDocumento(const char* caixa, const QString& pasta, const char* membro);
    bool consultarDocumento(const char* caixa, const QString& pasta, const char* membro);
    // The extension's steps in one transaction; false when the user cancelled.
    bool concederPrazo(const QDateTime& Dt_Prazo);

    ComboBox& lista(const char* nome) const;
    TabbedPages& SSTabForm() const;

    BOCliente m_cliente;
    std::unique_ptr<SelecaoDeData> m_data;
    std::unique_ptr<ChecagemDoDocumento> m_documento;
    bool m_carregando = false;
    // The document's check turned the inclusion begun into an alteration.
    bool m_inclusaoContinuadaComoAlteracao = false;
};
