/*
 * Fills and reacts on the controls of a person form that the caller passes in; the functions keep
 * no state of their own, and the choices live in the controls. The person type's item data picks a
 * set of captions and a document mask. A state chosen in Cd_Uf loads Cd_Cidade, and the city
 * chosen there decides whether the street and district boxes show codes and take keys. The
 * controls named here must therefore exist on the form before these functions run.
 */
#include "PessoaNaTela.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EscolhaNaBuscaDaTela.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "Relogio.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

const struct {
    const char* campo;
    const char* mascara;
} Mascaras[] = {
    {"Cd_Telefone", "(&&)&&&&-&&&&-&&&/(&&)&&&&-&&&&-&&&/(&&)&&&&-&&&&-&&&"},
    {"Dt_FundNasc", "##/##/####"},
    {"Cd_Ep", "#####-###"},
};

// NewIndex names the row AddItem has just put in, so the item data has to be set right after it,
// before another row is added.
void adicionar(ComboBox& lista, const QString& texto, int itemData)
{
    lista.AddItem(texto);
    lista.setItemData(lista.NewIndex(), itemData);
}

}  // namespace

namespace PessoaNaTela {

const TipoDePessoa& tipoDePessoa(int codigo)
{
    static constexpr TipoDePessoa Fisica{"###.###.###-##", "CPF", "R.G", "Data Nascimento", "Filiação"};
    static constexpr TipoDePessoa Juridica{"##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"};
    static constexpr TipoDePessoa Indefinida{"", "CPF/CNPJ", "Insc.Est/R.G", "Data Fund/Nascim.",
                                             "Filiação/Contato"};
    return codigo == 1 ? Fisica : codigo == 2 ? Juridica : Indefinida;
}

std::pair<DefinicaoControle, DefinicaoControle> definicoes(const Campo& c, const char* pagina, int tabIndexDaLegenda)
{
    const int topo = topoDaLinha(c.linha);
    // Row 2 gives a top of 120 + 2 * 600 = 1320: the caption sits there and the field 240 lower,
    // at 1560. The caption is at least 1500 wide, so a narrow field does not narrow its caption as
    // well.
    return {{c.legenda, TipoControle::Label, QString::fromUtf8(c.textoDaLegenda), tabIndexDaLegenda,
             {c.esquerda, topo, std::max(c.largura, 1500), 255}, {}, 0, pagina},
            {c.campo, c.tipo, {}, c.tabIndex, {c.esquerda, topo + 240, c.largura, 315}, {}, c.maxLength, pagina}};
}

void aplicarMascaras(Formulario& tela)
{
    for (const auto& m : Mascaras)
        tela.controle<MaskEdBox>(m.campo)->setMask(QString::fromUtf8(m.mascara));
}

void preencherTipos(ComboBox& tipo)
{
    adicionar(tipo, QStringLiteral("SELECIONE ->"), 0);
    adicionar(tipo, QStringLiteral("FÍSICA"), 1);
    adicionar(tipo, QStringLiteral("JURÍDICA"), 2);
    tipo.setToolTip(QStringLiteral("Tipo do cliente Física ou Jurídica"));
}

void mostrarTipoDePessoa(Formulario& tela, int itemData)
{
    const TipoDePessoa& t = tipoDePessoa(itemData);
    const std::pair<const char*, const char*> legendas[] = {
        {"Lbl(3)", t.documento}, {"Lbl(13)", t.registro}, {"Lbl(7)", t.data}, {"Lbl(5)", t.filiacao}};
    for (const auto& [rotulo, legenda] : legendas)
        tela.controle<QLabel>(rotulo)->setText(QString::fromUtf8(legenda));
    tela.controle<MaskEdBox>("Cd_CgcCpf")->setMask(QString::fromUtf8(t.mascara));
}

void liberarTipoEDocumento(Formulario& tela, bool incluindo, const char* chave)
{
    QWidget& tipo = *tela.controle<QWidget>("No_TipoPessoa");
    tipo.setEnabled(incluindo);
    tela.controle<QWidget>("Cd_CgcCpf")->setEnabled(incluindo);
    QWidget& foco = incluindo ? tipo : *tela.controle<QWidget>(chave);
    // A disabled or hidden box is passed over, which leaves the focus where it was.
    if (foco.isEnabled() && foco.isVisible())
        foco.setFocus(Qt::OtherFocusReason);
}

int itemEscolhido(const ComboBox& lista)
{
    // No row chosen counts as 0, the item data of the "SELECIONE ->" type, so callers test one
    // number for both cases.
    return lista.ListIndex() < 0 ? 0 : lista.ItemData(lista.ListIndex());
}

void carregarCidades(Formulario& tela)
{
    const int estado = itemEscolhido(*tela.controle<ComboBox>("Cd_Uf"));
    // Without a state the city list keeps its rows and its enabled state as they were.
    if (estado == 0)
        return;
    tela.controle<QWidget>("Lbl(9)")->setEnabled(true);
    ComboBox& cidades = *tela.controle<ComboBox>("Cd_Cidade");
    cidades.setEnabled(true);
    LoadCombo::CarregaComboBox(EditingContext::ObBOSistema().ObVO(), EditingContext::gravador(), cidades,
                               QStringLiteral(" Where Cd_Uf = ") + QString::number(estado));
    // An empty result has no row 0 to choose.
    if (cidades.ListCount() > 0)
        cidades.setListIndex(0);
}

void mostrarEnderecoDaCidade(Formulario& tela, int32_t Cd_Logradouro, int32_t Cd_Bairro)
{
    const bool temCidade = itemEscolhido(*tela.controle<ComboBox>("Cd_Cidade")) > 0;
    tela.controle<TextBox>("Cd_Logradouro")->setText(temCidade ? QString::number(Cd_Logradouro) : QString());
    tela.controle<TextBox>("Cd_Bairro")->setText(temCidade ? QString::number(Cd_Bairro) : QString());
}

void mostrarNome(const TextBox& codigo, TextBox& nome, const std::function<QString(int32_t)>& ler)
{
    try {
        // The number is rounded before the cast, which would otherwise cut the fraction: 7.6 gives
        // 8, not 7.
        nome.setText(ler(static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(codigo.Text())))));
    } catch (...) {
        nome.setText(QString());
    }
}

void teclaDoEndereco(Formulario& tela, const char* nome, TextBox& campo, const char* tabela, int& KeyAscii)
{
    const QByteArray rotina = campo.objectName().toLatin1() + "_KeyPress";
    // Set inside the guarded block and read after it. It stays 0 if the block fails before reading
    // the list, so the search below is then skipped, as it is without a city.
    int cidade = 0;
    HandlerFailure::guardar(
        nome, rotina.constData(),
        [&] {
            ComboBox& cidades = *tela.controle<ComboBox>("Cd_Cidade");
            cidade = itemEscolhido(cidades);
            if (cidade > 0)
                return;
            KeyAscii = 0;
            const bool bairro = qstrcmp(tabela, "Bairro") == 0;
            CaixaMensagem::atual().mostrar(bairro ? QStringLiteral("Antes de informar o bairro selecione a cidade.")
                                                  : QStringLiteral("Antes de informar o logradouro selecione a cidade."),
                                           QStringLiteral("Selecione cidade"), vbOKOnly, vbInformation);
            cidades.setFocus(Qt::OtherFocusReason);
            Relogio::atual().cederInterface();
        },
        {false, true});
    if (cidade <= 0)
        return;
    const QString t = QLatin1String(tabela);
    // The city narrows the search: for Bairro and city 12 the condition reads "Bairro.Cd_Cidade =
    // 12".
    buscarCodigoNoCampo(KeyAscii, tela, campo, {.tabela = t, .condicao = t + QStringLiteral(".Cd_Cidade = ") + QString::number(cidade)});
}

}  // namespace PessoaNaTela
