#pragma once

#include "Formulario.h"

#include <QString>

class BOSistema;
class ComboBox;
class ShapeFoco;
class TextBox;

// The frame of the point of sale's small dialogs: a tool window without
// control box in the program's background colour, Enter and Esc walking the
// controls, the typing rules by the control's name, a frame in the focus
// colour following the focus, and every handler's failure shown and logged
// under "<source>, <form>.<routine>" with the connection released.
class DialogoDoCaixa : public Formulario {
    Q_OBJECT

public:
    ~DialogoDoCaixa() override;

protected:
    DialogoDoCaixa(const char* nome, BOSistema& sistema, QWidget* pai);

    // Builds the table's controls (ShapeFoco among them).
    void montar(std::initializer_list<DefinicaoControle> tabela);
    void Form_KeyPress(int& KeyAscii) override;

    // "<form>.<routine>", the label of a routine's connection bracket.
    QString rotulo(const char* rotina) const;
    // The routine's body; a failure is reported and the routine ends.
    template <class F>
    void protegido(const char* rotina, F&& corpo)
    {
        try {
            corpo();
        } catch (...) {
            registrar(rotina);
        }
    }
    void registrar(const char* rotina);
    void relatarFalha(const char* rotina) override { registrar(rotina); }

    // The receipt types whose flag column is true, by name, each with its code.
    void carregarTiposRecebimento(ComboBox& lista, const char* flag);

    // The keys of a product-code field: digits and the editing keys pass,
    // "?" opens the product search and puts the chosen code in the field,
    // anything else is refused.
    void filtrarCodigoDeProduto(int& KeyAscii, TextBox& campo);
    // The display lines Linha(0) and Linha(1), centred in Arial 14 and the
    // settings' colour, over the settings' picture in Picture1.
    void aplicarPainelSuperior();
    // The bottom strip Picture3, a borderless panel `altura` twips tall kept
    // that far above the form's bottom edge; the table's rows name it as
    // their container, so it is made before the table. The focus it receives
    // goes on to the control named `foco`.
    void criarFaixaInferior(int altura, const char* foco);
    // Picture3 at its distance from the bottom edge and the banner Picture1,
    // with its display lines, 550 twips narrower than the form.
    void RedimensionarControles();
    void resizeEvent(QResizeEvent* e) override;
    // The program's background colour on the form and on every control that
    // paints a background of its own, fields and lists included.
    void aplicarCorDeFundo();
    int32_t empresa() const;
    // The chosen entry's item data; a list with none chosen raises 381.
    static int32_t itemEscolhido(const ComboBox& lista);

    BOSistema& m_sistema;

private:
    void RealcaFoco();
    void pesquisarProduto(TextBox& campo);

    const char* m_nome;
    ShapeFoco* m_foco = nullptr;
    QWidget* m_faixa = nullptr;
    int m_alturaDaFaixa = 0;
    const char* m_focoDaFaixa = nullptr;
    QMetaObject::Connection m_seguirFoco;
};
