#pragma once

#include "BONotaEntrada.h"
#include "EditingScreen.h"

#include <QSet>

class BOFornecedor;
class ComboBox;
class DTPicker;
class TabbedPages;
class TextBox;

// "Nota de Entrada": a supplier's invoice typed from the paper, its header
// always in view and its values on the page "&Geral" of the tab control
// SSTab1; fetched by type, number and supplier, refused when it is not a
// purchase, already stored or locked by the fuel book, and concluded inside
// the main window's transaction through the invoice object.
class NotaEntrada : public EditingScreen {
    Q_OBJECT

public:
    explicit NotaEntrada(QWidget* pai = nullptr);
    ~NotaEntrada() override;

    BONotaEntrada& ObBONotaEntrada() { return m_nota; }

    void Concluir() override;
    QString Avisos() override;

    void cmdBuscarDadosPersistidos_Click();
    void SSTab1_Click(int anterior);

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void construirGeral();
    void ligarEventos();
    void carregarListas();
    void Form_Resize();
    void habilitarGuias(bool habilitadas);

    // The fetch and its refusals; false when the screen fell back to idle.
    void buscar();
    bool FeitoLMCNaDataDeEntregaDessaNota();
    bool NotaEntradaTemCombustivel();
    void continuarEmConsulta(const QString& texto);

    void Cd_Fornecedor_Change();
    void Cd_ForFrete_Change();
    void mostrarNome(const char* codigo, const char* nome, void (VONotaEntrada::*definir)(int32_t),
                     BOFornecedor& (BONotaEntrada::*pessoa)() const);
    void codigoKeyPress(TextBox& campo, int& KeyAscii);
    void No_Nota_KeyPress(int& KeyAscii);
    void Cd_TipoNF_GotFocus();
    void Dt_Emissao_LostFocus();
    void valorAoEntrar(TextBox& campo);
    static void valorAoSair(TextBox& campo);

    int32_t andamento() const;
    TextBox& texto(const char* nome) const;
    ComboBox& lista(const char* nome) const;
    DTPicker& data(const char* nome) const;
    TabbedPages& SSTab1() const;

    BONotaEntrada m_nota;
    QSet<const QWidget*> m_valores;
};
