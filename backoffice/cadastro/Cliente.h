#pragma once

#include "BOCliente.h"
#include "EditingScreen.h"

class ComboBox;
class TabbedPages;

// "Cliente": a customer on a header and seven pages, edited through the
// main window's toolbar and saved through the screen's customer object.
class Cliente : public EditingScreen {
    Q_OBJECT

public:
    explicit Cliente(QWidget* pai = nullptr);
    ~Cliente() override;

    BOCliente& ObBOCliente() { return m_cliente; }

    void Concluir() override;
    // The designed size: the window opens at it and may be made smaller.
    QSize sizeHint() const override;

    void SSTabForm_Click(int anterior);
    void No_TipoPessoa_Change();
    void No_SituacaoCredito_Change();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void construirPaginas();
    void construirReferencias();
    void construirAssinaturaEInstrucao();
    void preencherListasFixas();
    void ligarEventos();
    void carregarListas();
    void aplicarDireitosDosCampos();
    void legendasDosPrazos();
    void Form_Resize();

    int32_t andamento() const;
    ComboBox& lista(const char* nome) const;
    TabbedPages& SSTabForm() const;

    BOCliente m_cliente;
};
