/*
 * Rewrites the captions and document mask of a person screen from one of three constant rows, so
 * switching type leaves no caption of the former one behind.
 */
#include "TipoDePessoaNaTela.h"

#include "Formulario.h"
#include "MaskEdBox.h"

#include <QLabel>
#include <utility>

namespace {

struct TipoDePessoa {
    const char* mascara;
    const char* documento;
    const char* registro;
    const char* data;
    const char* filiacao;
};
constexpr TipoDePessoa Fisica{"###.###.###-##", "CPF", "R.G", "Data Nascimento", "Filiação"};
constexpr TipoDePessoa Juridica{"##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"};
constexpr TipoDePessoa Indefinida{"", "CPF/CNPJ", "Insc.Est/R.G", "Data Fund/Nascim.", "Filiação/Contato"};

}  // namespace

void mostrarTipoDePessoa(Formulario& tela, int itemData)
{
    // Item data 2 gives the CNPJ row; 0, -1 or 3 fall to the neutral row, so no value is refused.
    const TipoDePessoa& t = itemData == 1 ? Fisica : itemData == 2 ? Juridica : Indefinida;
    const std::pair<const char*, const char*> legendas[] = {
        {"Lbl(3)", t.documento}, {"Lbl(13)", t.registro}, {"Lbl(7)", t.data}, {"Lbl(5)", t.filiacao}};
    // The captions are UTF-8 bytes; a Latin-1 conversion would garble "Filiação".
    for (const auto& [rotulo, legenda] : legendas)
        tela.controle<QLabel>(rotulo)->setText(QString::fromUtf8(legenda));
    tela.controle<MaskEdBox>("Cd_CgcCpf")->setMask(QString::fromUtf8(t.mascara));
}
