#pragma once

#include "Formulario.h"

#include <memory>

class cihGerenciamentoFormulario;
class FlexGrid;
class TextBox;

// "Seleção de Produtos": a list of the company's products built one code at
// a time, handed back in Produtos as "code;name;bar code;price" entries
// joined by "|". Nothing in the program opens it yet.
class SelecionarProdutos : public Formulario {
    Q_OBJECT

public:
    explicit SelecionarProdutos(QWidget* pai = nullptr);
    ~SelecionarProdutos() override;

    // Set by the two closing buttons only.
    QString Produtos;

    void cmdIncluir_Click();
    void cmdExcluir_Click();
    void cmdConcluir_Click();
    void cmdCancelar_Click();
    void cmdConfirmarSelecao_Click();
    void cmdCancelarSelecao_Click();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    TextBox& texto(const char* nome) const;
    FlexGrid& grade() const;
    void mudouAndamento();
    void Cd_Produto_Change();
    void Cd_Produto_KeyPress(int& KeyAscii);
    void adicionar();
    void remover();
    void invalido(const char* texto, const char* titulo);

    std::unique_ptr<cihGerenciamentoFormulario> m_estado;
    QMetaObject::Connection m_foco;
};
