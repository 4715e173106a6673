#pragma once

#include "EditingScreen.h"

#include <initializer_list>
#include <memory>
#include <utility>

class BOBase;
class ComboBox;
class TextBox;

// What sets one code-and-name register screen apart from the others.
struct DefinicaoDeCadastro {
    const char* nome;
    const char* titulo;  // UTF-8
    const char* chave;
    const char* tagDaChave;  // "PKI" typed by the user, "PKA" generated
    const char* campoDoNome;
    const char* busca;  // the search's key
    // The user's right flags of this area, any non-zero value granting;
    // none: every user may do everything.
    const char* areaDosDireitos;
    bool exportacao;
    const char* rotuloDoNome = "Nome";  // UTF-8
    int tamanhoDoNome = 30;
    DireitosDeEdicao::Teste testeDosDireitos = DireitosDeEdicao::QualquerNaoZero;
    bool impressao = false;
};

// The back office's register screen of a code and a name: the key box with
// its search button and "?" lookup, the name, the rights from the user's
// flags, and the conclusion through its business object. A screen with
// more fields adds them below the name with construirControles.
class RegisterScreen : public EditingScreen {
    Q_OBJECT

public:
    static constexpr int TopoDosCampos = 1200;
    static constexpr int EsquerdaDoCampo = 2050;
    static constexpr int AlturaDoCampo = 315;

    RegisterScreen(const DefinicaoDeCadastro& definicao, std::unique_ptr<BOBase> bo, QWidget* pai = nullptr);
    ~RegisterScreen() override;

    virtual void cmdBuscarDadosPersistidos_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    BOBase& objetoDeNegocio() const { return *m_bo; }
    // The list's entries, each text (UTF-8) with its item data.
    static void preencherLista(ComboBox& lista, std::initializer_list<std::pair<const char*, int>> entradas);
    // The focus frame and the screen's size, once every control is built.
    void terminarConstrucao(int largura, int altura);

    bool Form_Load() override;
    void teclaDaTela(int& KeyAscii) override;
    // The extra condition of the key's "?" search; none unless the screen gives one.
    virtual QString condicaoDaBusca() const { return {}; }

private:
    TextBox& chave() const;

    const DefinicaoDeCadastro& m_definicao;
    std::unique_ptr<BOBase> m_bo;
};
