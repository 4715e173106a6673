#pragma once

#include "BOEmpresaUsuaria.h"
#include "EditingScreen.h"

#include <QHash>
#include <QSet>

class ComboBox;
class QScrollBar;
class TabbedPages;
class TextBox;

// "Empresa Usuaria": the user company's person data on the page "&Geral"
// and its operating options on the scrolling page "Opções", edited through
// the main window's toolbar and saved through the screen's own company
// object. The rights are those of the users screen.
class EmpresaUsuaria : public EditingScreen {
    Q_OBJECT

public:
    explicit EmpresaUsuaria(QWidget* pai = nullptr);
    ~EmpresaUsuaria() override;

    BOEmpresaUsuaria& ObBOPessoa() { return m_empresa; }

    void Imprimir() override;

    void cmdBuscarDadosPersistidos_Click();
    void No_TipoPessoa_Change();
    void Cd_Uf_Change();
    void Cd_Cidade_Change();
    void Cd_Logradouro_Change();
    void Cd_Bairro_Change();
    void SSTabForm_Click(int anterior);
    void VScrollPicOpcoes_Change();
    // The options window shows the active control (the panel scrolled in twips).
    void trazerParaAJanela(QWidget& controle);

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construirCabecalho();
    void construirGeral();
    void construirOpcoes();
    void construirOpcao(int linha);
    void ligarEventos();
    void ligarFocoDasOpcoes();
    void carregarListas();
    void prepararPainel();
    void Form_Resize();

    static void limitarNumero(const TextBox& campo, int& KeyAscii);
    void Cd_Pessoa_KeyPress(int& KeyAscii);
    // The street or district box: no key without a city; "?" searches the city's.
    void enderecoKeyPress(TextBox& campo, const char* tabela, int& KeyAscii);
    void contaKeyPress(TextBox& campo, uint8_t grupo, int& KeyAscii);
    void Cd_CgcCpf_LostFocus();
    void limiteAoEntrar(TextBox& campo);
    void limiteAoSair(TextBox& campo);

    TextBox& texto(const char* nome) const;
    ComboBox& lista(const char* nome) const;
    TabbedPages& SSTabForm() const;

    BOEmpresaUsuaria m_empresa;
    bool m_carregando = false;
    QWidget* m_janelaDasOpcoes = nullptr;
    QWidget* m_painel = nullptr;
    QScrollBar* m_rolagem = nullptr;
    // Each option's top within the panel, in twips.
    QHash<const QWidget*, int> m_topoDaOpcao;
    // The number boxes, whose typing stops at six characters.
    QSet<const QWidget*> m_numeros;
    // The options window's height in twips, as the last resize set it.
    int m_alturaDaJanela = 0;
};
