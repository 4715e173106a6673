#pragma once

#include "BOBairro.h"
#include "BOLogradouro.h"
#include "Formulario.h"
#include "TextBox.h"
#include "VOBairro.h"
#include "VOLogradouro.h"

#include <cstdint>
#include <functional>
#include <utility>

class ComboBox;
class QWidget;

// What the person screens (the company, the suppliers) share: the person
// page's fields, the person type's captions and mask, and the state, city,
// street and district cascade. Controls are reached by their names.
namespace PessoaNaTela {

// The document's mask and the captions of the fields the person type
// renames, by the type's code (1 natural, 2 legal, any other undefined).
struct TipoDePessoa {
    const char* mascara;
    const char* documento;
    const char* registro;
    const char* data;
    const char* filiacao;
};
const TipoDePessoa& tipoDePessoa(int codigo);

// A field of a page with its caption 240 twips above it.
struct Campo {
    const char* legenda;
    const char* textoDaLegenda;
    const char* campo;
    TipoControle tipo;
    int tabIndex;
    int esquerda;
    int linha;
    int largura;
    int maxLength = 0;
};

constexpr int topoDaLinha(int linha)
{
    return 120 + linha * 600;
}

// The caption (with that tab index) and the field, inside the page.
std::pair<DefinicaoControle, DefinicaoControle> definicoes(const Campo& c, const char* pagina, int tabIndexDaLegenda);

// The masks of the telephones, the date and the postal code.
void aplicarMascaras(Formulario& tela);
// "SELECIONE ->", "FÍSICA" (1) and "JURÍDICA" (2) in No_TipoPessoa.
void preencherTipos(ComboBox& tipo);
// The captions Lbl(3), Lbl(13), Lbl(7) and Lbl(5) and the mask of
// Cd_CgcCpf by the type's item data (1 an individual, 2 a company).
void mostrarTipoDePessoa(Formulario& tela, int itemData);

// The person type and the document typed only while including; the focus
// on the type then, on the key box (chave) otherwise.
void liberarTipoEDocumento(Formulario& tela, bool incluindo, const char* chave);

// The item data of the entry chosen; 0 when none is.
int itemEscolhido(const ComboBox& lista);
// The cities of the state chosen in Cd_Uf into Cd_Cidade, "SELECIONE ->"
// chosen; nothing for "SELECIONE ->" as state.
void carregarCidades(Formulario& tela);
// The record's street and district codes into their boxes once a city is
// chosen; both emptied without one.
void mostrarEnderecoDaCidade(Formulario& tela, int32_t Cd_Logradouro, int32_t Cd_Bairro);
// The typed code into the record (0 for text that is not a number) and the
// name it reads beside it; a failure leaves the name empty.
void mostrarNome(const TextBox& codigo, TextBox& nome, const std::function<QString(int32_t)>& ler);
// The street and district names of the codes typed, through the person's
// business object.
template <class BOPessoa> void mostrarLogradouro(Formulario& tela, BOPessoa& bo)
{
    mostrarNome(*tela.controle<TextBox>("Cd_Logradouro"), *tela.controle<TextBox>("Nm_Logradouro"),
                [&bo](int32_t codigo) {
                    bo.ObVO().setCd_Logradouro(codigo);
                    return bo.ObBOLogradouro().ObVO().Nm_Logradouro;
                });
}
template <class BOPessoa> void mostrarBairro(Formulario& tela, BOPessoa& bo)
{
    mostrarNome(*tela.controle<TextBox>("Cd_Bairro"), *tela.controle<TextBox>("Nm_Bairro"), [&bo](int32_t codigo) {
        bo.ObVO().setCd_Bairro(codigo);
        return bo.ObBOBairro().ObVO().Nm_Bairro;
    });
}
// A key in the street or district box (tabela "Logradouro" or "Bairro"):
// dropped with a message and the focus on the cities without a city; "?"
// searches the city's rows and puts the code chosen in the box. A failure
// is logged under the screen's name and the box's KeyPress.
void teclaDoEndereco(Formulario& tela, const char* nome, TextBox& campo, const char* tabela, int& KeyAscii);

}  // namespace PessoaNaTela
