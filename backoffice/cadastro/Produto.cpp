/*
 * Runs the register screen of a product or service on top of RegisterScreen, with a BOProduto as
 * the record behind it. The constructor builds the controls, links their signals and publishes the
 * reports, in that order. From then on the lists drive the form: the item type opens or fixes the
 * tax fields, and the ICMS taxation sets base, rate and CST. Typed classification codes go
 * straight into the record, which then supplies the names shown beside them. The state of the form
 * manager decides which lists are enabled and which keys are dropped, and the stock card is
 * checked before a record is read or a card report printed.
 */
#include "Produto.h"

#include "BOContaContabil.h"
#include "BOEmpresaUsuaria.h"
#include "BOGrupoNBM.h"
#include "BOGrupoProduto.h"
#include "BONaturezaProduto.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BuscaContaContabil.h"
#include "EscolhaNaBuscaDaTela.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "Currency.h"
#include "Data.h"
#include "DTPicker.h"
#include "MaskEdBox.h"
#include "ModuleVarnelo.h"
#include "PeriodoDoRelatorio.h"
#include "PopUpRelatorios.h"
#include "RLItemTransfEmbalagem.h"
#include "RLProduto.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace {

const char* const Nome = "Produto";

const DefinicaoDeCadastro Definicao{"Produto", "Produto / Serviço", "Cd_Produto", "PKA", "Nm_Produto", "Produto",
                                    "FlCProdutos", false, "Descrição", 40, DireitosDeEdicao::SomenteUm, true};

using enum cihGerenciamentoFormulario::Andamento;
// These are the item data given to PRODUTO and SERVIÇO when construir fills No_Tipo; both places
// have to change together.
constexpr int ItemProduto = 1;
constexpr int ItemServico = 2;
// Item data of "SELECIONE ->" in the lists where 0 is already a real answer, such as No_TribICMS,
// where 0 means fully taxed. No row of RegrasDoIcms has it, so an open choice applies no rule.
constexpr int SemEscolha = 255;
// Number of the error thrown when the user answers no to the warnings of ValidacaoNaoRestritiva.
constexpr int32_t AvisoRecusado = ErroNumero::hr(0x80042D72);

// Two columns of rows below the name; the label 50 twips under its field's top.
constexpr int Largura = 11200;
constexpr int EsquerdaDoRotulo = 100;
constexpr int Campo = RegisterScreen::EsquerdaDoCampo;
constexpr int RotuloDaDireita = 5600;
constexpr int CampoDaDireita = 7550;
constexpr int Altura = RegisterScreen::AlturaDoCampo;
constexpr int LarguraDoRotulo = 1950;
constexpr int ListaDaEsquerda = 3400;
constexpr int ListaDaDireita = 3500;
// Width that ends a name box, which starts at Campo + 1200, level with the lists of the right
// column: 7550 + 3500 = 11050.
constexpr int NomeRelacionado = CampoDaDireita + ListaDaDireita - Campo - 1200;
// Row 0 starts at 1150 and row 14 at 1150 + 400 * 14 = 6750. A row added at the end also needs the
// height passed to terminarConstrucao to grow.
constexpr int topo(int linha) { return 1150 + 400 * linha; }
constexpr int rotulo(int linha) { return topo(linha) + 50; }

// Shown from the record only: the ledger and the purchases keep them.
const QStringList SomenteExibidos = {
    QStringLiteral("Qt_Estoque"),           QStringLiteral("Qt_Venda"),
    QStringLiteral("Vl_CustoMedio"),        QStringLiteral("Vl_CustoUltimo"),
    QStringLiteral("Tx_IcmsStAnterior"),    QStringLiteral("Vl_BaseCalculoIcmsStAnterior"),
    QStringLiteral("Vl_CredIcmsMedioInicial"), QStringLiteral("Vl_CustoMedioInicial"),
    QStringLiteral("Qt_EstoqueInicial"),
};

// Enabled in every state but the query.
const char* const ListasDoEstado[] = {"Ic_Ativo",       "No_Tipo",        "No_TribPIS",
                                      "No_TribCofins",  "No_TribICMS",    "No_TipoProducao",
                                      "Fl_Complemento", "No_CalculoValorTotal", "Ic_PermitidoVenderFracaoDeUnidade",
                                      "Fl_VendBomba",   "Vl_Preco"};

// The fields a service takes fixed, in the order they are set.
const char* const CamposDoProduto[] = {"No_TribPIS", "No_TribCofins", "No_TribICMS", "Tx_BaseCalculo",
                                       "Tx_Icms",    "No_SitTributaria", "Fl_VendBomba"};

// What one ICMS taxation imposes on the tax fields. The item is matched against the item data of
// No_TribICMS; aliquota true leaves the rate open with the text it has, false sets it to 0 and
// closes it.
struct RegraDoIcms {
    int item;
    const char* base;  // null: the base kept enabled with its text
    bool aliquota;
    const char* cst;
};
const RegraDoIcms RegrasDoIcms[] = {
    {0, "100", true, "000"},
    {6, "0", false, "060"},
    {4, "0", false, "040"},
    {8, "0", false, "041"},
};

// Ties a code box to the box that shows its name and to the table searched for it. Adding a row
// also needs a branch in nomeRelacionado, where a code it does not test for is taken as the
// account.
struct Classificacao {
    const char* codigo;
    const char* nome;
    const char* busca;  // null: the account tree
};
const Classificacao Classificacoes[] = {
    {"Cd_GrupoProduto", "Nm_GrupoProduto", "GrupoProduto"},
    {"Cd_GrupoNBM", "Nm_GrupoNBM", "GrupoNBM"},
    {"Cd_Natureza", "Nm_Natureza", "NaturezaProduto"},
    {"Cd_ContaMargemContribuicao", "Nm_ContaContabil", nullptr},
};
// Handed to the account picker as Cd_Nivel1Mostrar when a contribution margin account is searched.
constexpr uint8_t GrupoDasContas = 3;

// Null means that the control is not a classification box. teclaDaTela uses that as its test,
// while mostrarNome and buscarClassificacao dereference the result and so take only codes from the
// table.
const Classificacao* classificacao(const QString& campo)
{
    for (const Classificacao& c : Classificacoes)
        if (campo == QLatin1String(c.codigo))
            return &c;
    return nullptr;
}

// Takes no code value: the related objects are reached through the product's business object, so
// the typed code must be in the record before this is called, as mostrarNome does.
QString nomeRelacionado(BOProduto& bo, const QString& codigo)
{
    if (codigo == QLatin1String("Cd_GrupoProduto"))
        return bo.ObBOGrupoProduto().ObVO().Nm_GrupoProduto;
    if (codigo == QLatin1String("Cd_GrupoNBM"))
        return bo.ObBOGrupoNBM().ObVO().Nm_GrupoNBM;
    if (codigo == QLatin1String("Cd_Natureza"))
        return bo.ObBONaturezaProduto().ObVO().Nm_Natureza;
    // Reached for the contribution margin account, the one classification without a test above.
    // Its name is the description of the account's levels instead of a single field.
    return bo.ObBOContaMargemContribuicao().DescricaoNiveisConta();
}

BOSistema& sistema() { return EditingContext::ObBOSistema(); }
VOEmpresaUsuaria& empresa() { return sistema().ObBOEmpresaUsuaria().ObVO(); }

int32_t numeroDoTexto(const QString& texto)
{
    const double numero = std::round(TextoNumerico::numeroInicial(texto));
    // The range is tested on the double, because casting a value that does not fit in int32_t is
    // undefined. The test is symmetric, so -2147483648 is refused too.
    if (std::abs(numero) > 2147483647.0)
        throw Erro(ErroNumero::Overflow, QStringLiteral("Estouro"), QLatin1String(Nome));
    return static_cast<int32_t>(numero);
}

// Keys that change a box without typing a character: the query state drops them outside the code.
bool teclaDeEdicao(int keyCode) { return (keyCode >= 33 && keyCode <= 40) || keyCode == 45 || keyCode == 46; }

}  // namespace

Produto::Produto(QWidget* pai) : RegisterScreen(Definicao, std::make_unique<BOProduto>(), pai)
{
    // The controls must exist before their signals can be linked. Linking after the lists are
    // filled also keeps the change handlers from running while construir is still at work.
    construir();
    ligarEventos();
    publicarRelatorios();
    definirSomenteExibicao(SomenteExibidos);
    definirFormatoNumerico({QStringLiteral("Vl_Preco")}, QStringLiteral("#,##0.000"));
}

// The focus leaves the controls as they go: the rate's check must not see it.
Produto::~Produto() { disconnect(m_foco); }

// The cast holds because the constructor hands RegisterScreen a BOProduto; a different object
// there would make it undefined.
BOProduto& Produto::ObBOProduto() const { return static_cast<BOProduto&>(objetoDeNegocio()); }

void Produto::construir()
{
    using T = TipoControle;
    const QString pct = QStringLiteral("%");
    // Each position is left, top, width and height. Controls that name Frame1 as parent are
    // measured from the frame's corner, hence Campo - EsquerdaDoRotulo: with the frame at
    // EsquerdaDoRotulo, the stock box lines up with the Campo column. The captions share the name
    // "Lbl", so they are told apart by their text further down.
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Unid/Produção"), -1, {RotuloDaDireita, rotulo(8), LarguraDoRotulo, 255}},
        {"No_TipoProducao", T::ComboBox, {}, 25, {CampoDaDireita + 500, topo(8), ListaDaDireita - 500, Altura}},
        {"No_CalculoValorTotal", T::ComboBox, {}, 31, {Campo + 1050, topo(11), ListaDaEsquerda - 1050, Altura}},
        {"FixaCd_GrupoNBM", T::CheckBox, {}, 9, {Campo + 850, topo(2), 315, Altura}},
        {"Nm_GrupoNBM", T::TextBox, {}, 10, {Campo + 1200, topo(2), NomeRelacionado, Altura}, QStringLiteral("Relacionamento")},
        {"Lbl", T::Label, QStringLiteral("NBM (Opcional)"), -1, {EsquerdaDoRotulo, rotulo(2), LarguraDoRotulo, 255}},
        {"Cd_GrupoNBM", T::TextBox, {}, 8, {Campo, topo(2), 800, Altura}, QStringLiteral("TemFixa")},
        {"Lbl", T::Label, QStringLiteral("Situação"), -1, {EsquerdaDoRotulo, rotulo(0), LarguraDoRotulo, 255}},
        {"Ic_Ativo", T::ComboBox, {}, 4, {Campo, topo(0), ListaDaEsquerda, Altura}},
        {"Ic_MostrarEstoque", T::CheckBox, QStringLiteral("Mostrar &Estoque"), 42, {CampoDaDireita, topo(14) + 50, 2500, Altura},
         QStringLiteral("Relacionamento")},
        {"Frame1", T::Frame, {}, 41, {EsquerdaDoRotulo, topo(14), 6900, 420}},
        {"Lbl", T::Label, QStringLiteral("Estoque"), -1, {0, 90, LarguraDoRotulo, 255}, {}, 0, "Frame1"},
        {"Qt_Estoque", T::TextBox, {}, 43, {Campo - EsquerdaDoRotulo, 40, 1200, Altura}, {}, 0, "Frame1"},
        {"Lbl", T::Label, QStringLiteral("Estoque para"), -1, {3350, 90, 1300, 255}, {}, 0, "Frame1"},
        {"Qt_Venda", T::TextBox, {}, 44, {4700, 40, 800, Altura}, {}, 0, "Frame1"},
        {"Lbl", T::Label, QStringLiteral("dias"), -1, {5600, 90, 600, 255}, {}, 0, "Frame1"},
        {"Tx_IcmsStAnterior", T::TextBox, {}, 40, {CampoDaDireita + 1300, topo(13), 700, Altura}},
        {"Lbl", T::Label, pct, -1, {CampoDaDireita + 2050, rotulo(13), 200, 255}},
        {"Lbl", T::Label, QStringLiteral("Base ICMS ST"), -1, {RotuloDaDireita, rotulo(13), LarguraDoRotulo, 255}},
        {"Vl_BaseCalculoIcmsStAnterior", T::TextBox, {}, 36, {CampoDaDireita, topo(13), 1250, Altura}},
        {"Lbl", T::Label, QStringLiteral("Preço Custo (Último)"), -1, {RotuloDaDireita, rotulo(10), LarguraDoRotulo, 255}},
        {"Vl_CustoUltimo", T::TextBox, {}, 29, {CampoDaDireita, topo(10), 1250, Altura}},
        {"Lbl", T::Label, QStringLiteral("Vender fração de Unid."), -1, {RotuloDaDireita, rotulo(11), LarguraDoRotulo, 255}},
        {"Ic_PermitidoVenderFracaoDeUnidade", T::ComboBox, {}, 32, {CampoDaDireita, topo(11), ListaDaDireita, Altura}},
        {"Vl_CredIcmsMedioInicial", T::TextBox, {}, 37},
        {"Vl_CustoMedioInicial", T::TextBox, {}, 38},
        {"Qt_EstoqueInicial", T::TextBox, {}, 39},
        {"Lbl", T::Label, QStringLiteral("Margem Venda"), -1, {RotuloDaDireita, rotulo(12), LarguraDoRotulo, 255}},
        {"Tx_MargemVenda", T::TextBox, {}, 34, {CampoDaDireita, topo(12), 1250, Altura}},
        {"Lbl", T::Label, pct, -1, {CampoDaDireita + 1300, rotulo(12), 200, 255}},
        {"FixaCd_ContaMargemContribuicao", T::CheckBox, {}, 15, {Campo + 850, topo(4), 315, Altura}},
        {"Nm_ContaContabil", T::TextBox, {}, 16, {Campo + 1200, topo(4), NomeRelacionado, Altura}, QStringLiteral("Relacionamento")},
        {"Lbl", T::Label, QStringLiteral("Conta Margem Contrib."), -1, {EsquerdaDoRotulo, rotulo(4), LarguraDoRotulo, 255}},
        {"Cd_ContaMargemContribuicao", T::TextBox, {}, 14, {Campo, topo(4), 800, Altura}, QStringLiteral("TemFixa")},
        {"Lbl", T::Label, QStringLiteral("Complemento Faturam."), -1, {RotuloDaDireita, rotulo(9), LarguraDoRotulo, 255}},
        {"Fl_Complemento", T::ComboBox, {}, 27, {CampoDaDireita, topo(9), ListaDaDireita, Altura}},
        {"Lbl", T::Label, QStringLiteral("Base de cálculo"), -1, {EsquerdaDoRotulo, rotulo(7), LarguraDoRotulo, 255}},
        {"Tx_BaseCalculo", T::TextBox, {}, 21, {Campo, topo(7), 1250, Altura}},
        {"Lbl", T::Label, pct, -1, {Campo + 1300, rotulo(7), 200, 255}},
        {"Lbl", T::Label, QStringLiteral("Alíquota"), -1, {RotuloDaDireita, rotulo(7), LarguraDoRotulo, 255}},
        {"Tx_Icms", T::TextBox, {}, 22, {CampoDaDireita, topo(7), 1250, Altura}},
        {"Lbl", T::Label, pct, -1, {CampoDaDireita + 1300, rotulo(7), 200, 255}},
        {"Lbl", T::Label, QStringLiteral("Tributação ICMS"), -1, {RotuloDaDireita, rotulo(6), LarguraDoRotulo, 255}},
        {"No_TribICMS", T::ComboBox, {}, 20, {CampoDaDireita, topo(6), ListaDaDireita, Altura}},
        {"Lbl", T::Label, QStringLiteral("Tributação COFINS"), -1, {EsquerdaDoRotulo, rotulo(6), LarguraDoRotulo, 255}},
        {"No_TribCofins", T::ComboBox, {}, 19, {Campo, topo(6), ListaDaEsquerda, Altura}},
        {"Lbl", T::Label, QStringLiteral("Tributação PIS"), -1, {RotuloDaDireita, rotulo(5), LarguraDoRotulo, 255}},
        {"No_TribPIS", T::ComboBox, {}, 18, {CampoDaDireita, topo(5), ListaDaDireita, Altura}},
        {"FixaCd_Natureza", T::CheckBox, {}, 12, {Campo + 850, topo(3), 315, Altura}},
        {"Nm_Natureza", T::TextBox, {}, 13, {Campo + 1200, topo(3), NomeRelacionado, Altura}, QStringLiteral("Relacionamento")},
        {"Lbl", T::Label, QStringLiteral("Natureza"), -1, {EsquerdaDoRotulo, rotulo(3), LarguraDoRotulo, 255}},
        {"Cd_Natureza", T::TextBox, {}, 11, {Campo, topo(3), 800, Altura}, QStringLiteral("TemFixa")},
        {"Lbl", T::Label, QStringLiteral("É combustível"), -1, {EsquerdaDoRotulo, rotulo(13), LarguraDoRotulo, 255}},
        {"Fl_VendBomba", T::ComboBox, {}, 35, {Campo, topo(13), ListaDaEsquerda, Altura}},
        {"Lbl", T::Label, QStringLiteral("Tipo"), -1, {EsquerdaDoRotulo, rotulo(5), LarguraDoRotulo, 255}},
        {"No_Tipo", T::ComboBox, {}, 17, {Campo, topo(5), ListaDaEsquerda, Altura}},
        {"Cd_Unidade", T::TextBox, {}, 24, {CampoDaDireita, topo(8), 450, Altura}, {}, 2},
        {"Lbl", T::Label, QStringLiteral("Código de Barras"), -1, {EsquerdaDoRotulo, rotulo(9), LarguraDoRotulo, 255}},
        {"Cd_CodBarras", T::TextBox, {}, 26, {Campo, topo(9), 2900, Altura}, {}, 14},
        {"Lbl", T::Label, QStringLiteral("CST"), -1, {EsquerdaDoRotulo, rotulo(8), LarguraDoRotulo, 255}},
        {"No_SitTributaria", T::TextBox, {}, 23, {Campo, topo(8), 600, Altura}, {}, 3},
        {"Lbl", T::Label, QStringLiteral("Preço Custo (Médio)"), -1, {EsquerdaDoRotulo, rotulo(10), LarguraDoRotulo, 255}},
        {"Vl_CustoMedio", T::TextBox, {}, 28, {Campo, topo(10), 1250, Altura}},
        {"Lbl", T::Label, QStringLiteral("Margem Custo"), -1, {EsquerdaDoRotulo, rotulo(12), LarguraDoRotulo, 255}},
        {"Tx_MargemCusto", T::TextBox, {}, 33, {Campo, topo(12), 1250, Altura}},
        {"Lbl", T::Label, pct, -1, {Campo + 1300, rotulo(12), 200, 255}},
        {"Lbl", T::Label, QStringLiteral("Grupo"), -1, {EsquerdaDoRotulo, rotulo(1), LarguraDoRotulo, 255}},
        {"Cd_GrupoProduto", T::TextBox, {}, 5, {Campo, topo(1), 800, Altura}, QStringLiteral("TemFixa")},
        {"Nm_GrupoProduto", T::TextBox, {}, 7, {Campo + 1200, topo(1), NomeRelacionado, Altura}, QStringLiteral("Relacionamento")},
        {"FixaCd_GrupoProduto", T::CheckBox, {}, 6, {Campo + 850, topo(1), 315, Altura}},
        {"Lbl", T::Label, QStringLiteral("Preço Venda"), -1, {EsquerdaDoRotulo, rotulo(11), LarguraDoRotulo, 255}},
        {"Vl_Preco", T::MaskEdBox, {}, 30, {Campo, topo(11), 1000, Altura}},
    });

    // The number beside each text is its item data, which the handlers compare; the position in
    // the list carries no meaning for them. A text can be reworded or moved freely, but a changed
    // number also has to change in the constants and rules above.
    preencherLista(lista("No_TipoProducao"), {{"PRODUÇÃO TERCEIRO", 2}, {"PRODUÇÃO PRÓPRIA", 1}});
    preencherLista(lista("No_CalculoValorTotal"), {{"SELECIONE ->", 0}, {"ARREDONDAMENTO", 1}, {"TRUNCAMENTO", 2}});
    preencherLista(lista("Ic_Ativo"), {{"ATIVO", -1}, {"INATIVO OU P/CONSUMO", 0}});
    // The undecided entry takes 255 here because 0 already stands for NÃO.
    preencherLista(lista("Ic_PermitidoVenderFracaoDeUnidade"), {{"SELECIONE ->", 255}, {"SIM", -1}, {"NÃO", 0}});
    preencherLista(lista("Fl_Complemento"), {{"SELECIONE ->", 255}, {"SIM", 1}, {"NÃO", 0}});
    preencherLista(lista("No_TribICMS"), {{"SELECIONE ->", 255},
                                          {"TRIBUTADO INTEGRALMENTE", 0},
                                          {"COBRADO ANTERIORMENTE POR ST", 6},
                                          {"ISENTA", 4},
                                          {"NÃO TRIBUTADO", 8}});
    // PIS and COFINS offer the same entries. Item data 0 must stay among them, since
    // No_Tipo_Change chooses it for a service.
    for (const char* pisCofins : {"No_TribCofins", "No_TribPIS"})
        preencherLista(lista(pisCofins),
                       {{"SELECIONE ->", 255}, {"TRIBUTADO INTEGRALMENTE", 0}, {"COBRADO ANTERIORMENTE POR ST", 6}});
    preencherLista(lista("Fl_VendBomba"), {{"SELECIONE ->", 255}, {"SIM", -1}, {"NÃO", 0}});
    preencherLista(lista("No_Tipo"), {{"SELECIONE ->", 0}, {"PRODUTO", 1}, {"SERVIÇO", 2}});

    // Each caption beside its field, so a rule switches them together.
    const std::pair<const char*, const char*> rotulos[] = {
        {"Base de cálculo", "Tx_BaseCalculo"}, {"Tributação PIS", "No_TribPIS"},
        {"Tributação COFINS", "No_TribCofins"}, {"Tributação ICMS", "No_TribICMS"},
        {"CST", "No_SitTributaria"},           {"Alíquota", "Tx_Icms"},
        {"É combustível", "Fl_VendBomba"}};
    // The buddy is what habilitarComRotulo later follows from a field to its caption. The match is
    // by exact text, so rewording one of these captions in the table above without doing so here
    // leaves it enabled when its field is disabled. The "%" labels get no buddy and do not follow.
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("Lbl")))
        for (const auto& [legenda, campo] : rotulos)
            if (l->text() == QString::fromUtf8(legenda))
                l->setBuddy(controle<QWidget>(campo));

    for (const char* pino : {"FixaCd_GrupoProduto", "FixaCd_GrupoNBM", "FixaCd_Natureza", "FixaCd_ContaMargemContribuicao"}) {
        auto* fixa = controle<CheckBox>(pino);
        fixa->setToolTip(QStringLiteral("Pemite ou não a edição do campo"));
        ScreenControls::setTabStop(fixa, false);
    }
    // Locked and taken out of the Tab order: the names come from the related records, the margins
    // from calcularMargens, and the others are shown from the record.
    for (const char* somenteLeitura : {"Nm_GrupoNBM", "Nm_ContaContabil", "Nm_Natureza", "Nm_GrupoProduto", "Qt_Estoque",
                                       "Qt_Venda", "Tx_IcmsStAnterior", "Vl_BaseCalculoIcmsStAnterior", "Vl_CustoUltimo",
                                       "Tx_MargemVenda", "Vl_CustoMedio", "Tx_MargemCusto"}) {
        ScreenControls::setLocked(controle<QWidget>(somenteLeitura), true);
        ScreenControls::setTabStop(controle<QWidget>(somenteLeitura), false);
    }
    // The CST is locked but keeps its place in the Tab order; its text comes from the ICMS rule,
    // for example "060" for tax collected earlier.
    ScreenControls::setLocked(controle<QWidget>("No_SitTributaria"), true);
    ScreenControls::setTabStop(controle<QWidget>("Ic_MostrarEstoque"), false);
    controle<QWidget>("No_SitTributaria")->setToolTip(QStringLiteral("Código da classificação fiscal"));
    // Both start closed. The rate opens when a taxation that allows one is chosen, and choosing
    // PRODUTO goes through the same rule.
    for (const char* base : {"Tx_BaseCalculo", "Tx_Icms"})
        controle<QWidget>(base)->setEnabled(false);
    // Frame1 holds the stock figures and appears when Ic_MostrarEstoque is ticked. The three
    // initial values were created without a position, and this screen does not show them.
    for (const char* oculto : {"Vl_CredIcmsMedioInicial", "Vl_CustoMedioInicial", "Qt_EstoqueInicial", "Frame1"})
        controle<QWidget>(oculto)->hide();
    // The height leaves room below the last row: topo(15) + 300 = 7150 + 300 = 7450.
    terminarConstrucao(Largura, topo(15) + 300);
}

void Produto::ligarEventos()
{
    ligar(&lista("No_TribICMS"), &QComboBox::currentIndexChanged, "No_TribICMS_Change", &Produto::No_TribICMS_Change);
    ligar(&lista("No_Tipo"), &QComboBox::currentIndexChanged, "No_Tipo_Change", &Produto::No_Tipo_Change);
    // Both margins depend on the cost and the price, so a change in either one recalculates the
    // pair. This covers text set by code as well as typed text, since textChanged is sent for
    // both.
    for (const char* margem : {"Vl_CustoMedio", "Vl_Preco"})
        ligar(controle<QLineEdit>(margem), &QLineEdit::textChanged, "CalcularMargens", [this] {
            HandlerFailure::guardar(Nome, "CalcularMargens", [&] { calcularMargens(); });
        });
    // Capturing c by reference is sound because it names an element of the static table, which
    // outlives the screen. The lookup runs on each change of the text, so half-typed codes are
    // looked up too.
    for (const Classificacao& c : Classificacoes)
        ligar(controle<TextBox>(c.codigo), &QLineEdit::textChanged, QByteArray(c.codigo) + "_Change",
              [this, &c] { mostrarNome(c.codigo); });
    ligar(controle<CheckBox>("Ic_MostrarEstoque"), &CheckBox::Click, "Ic_MostrarEstoque_Click",
          &Produto::Ic_MostrarEstoque_Click);
    // focusChanged belongs to the application and reports moves between widgets anywhere in it, so
    // the handler first checks that the rate box is the one gaining the focus. The connection is
    // kept in m_foco because the destructor has to cut it before the controls go.
    m_foco = ligar(qApp, &QApplication::focusChanged, "Tx_Icms_GotFocus", [this](QWidget*, QWidget* agora) {
        if (agora == controle<QWidget>("Tx_Icms"))
            Tx_Icms_GotFocus();
    });
}

ComboBox& Produto::lista(const char* nome) const { return *controle<ComboBox>(nome); }

// Switches a field and the captions whose buddy it is. A field without such a caption is just
// switched itself. The buddies are set in construir, so this has to run after it.
void Produto::habilitarComRotulo(const char* campo, bool habilitado)
{
    QWidget* w = controle<QWidget>(campo);
    w->setEnabled(habilitado);
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("Lbl")))
        if (l->buddy() == w)
            l->setEnabled(habilitado);
}

// Without a form manager the screen does not count as being in the query state, so keys pass and
// the lists stay enabled.
bool Produto::emConsulta() const
{
    const cihGerenciamentoFormulario* estado = ObcihGerenciamentoFormulario();
    return estado && estado->No_Andamento() == Consulta;
}

// Goes by the state alone and takes no account of the item type or the taxation. The rules that
// close single fields are in No_Tipo_Change and No_TribICMS_Change.
void Produto::habilitarListas()
{
    for (const char* nome : ListasDoEstado)
        controle<QWidget>(nome)->setEnabled(!emConsulta());
}

void Produto::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // The base class reacts to the new state first; the lists are set last so that this screen's
    // choice for them is the one that stands.
    RegisterScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    habilitarListas();
}

// In the query state only the code takes keys; "?" searches in the code and the classification boxes.
void Produto::teclaDaTela(int& KeyAscii)
{
    const QString ativo = ScreenControls::ativo(*this).objectName();
    // The focused control decides, not the one the key was meant for. Setting KeyAscii to 0 drops
    // the key, and the return keeps it from the searches and from the base class.
    if (emConsulta() && ativo != QLatin1String("Cd_Produto")) {
        KeyAscii = 0;
        return;
    }
    if (classificacao(ativo)) {
        buscarClassificacao(classificacao(ativo)->codigo, KeyAscii);
        return;
    }
    RegisterScreen::teclaDaTela(KeyAscii);
}

// Companion of teclaDaTela for keys that type no character: there the typed characters are
// dropped, here the ones teclaDeEdicao names. Without it a box could still be changed in the query
// state.
void Produto::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    if (emConsulta() && teclaDeEdicao(KeyCode) && ScreenControls::ativo(*this).objectName() != QLatin1String("Cd_Produto"))
        KeyCode = 0;
}

// Limits the product search to the user company; for company 7 the condition reads
// "Produto.Cd_PessoaUsuaria = 7".
QString Produto::condicaoDaBusca() const
{
    return QStringLiteral("Produto.Cd_PessoaUsuaria = ") + QString::number(empresa().Cd_PessoaUsuaria());
}

void Produto::cmdBuscarDadosPersistidos_Click()
{
    // Declared outside the guarded block, so it lasts until a failure inside has been dealt with.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Nome, "cmdBuscarDadosPersistidos_Click", [&] { buscarRegistro(); });
}

// The stock card checked first (only for a product whose stock is shown), then the record read.
void Produto::buscarRegistro()
{
    BOProduto& bo = ObBOProduto();
    ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".cmdBuscarDadosPersistidos_Click"));
    // The check below takes only a date, so company and product reach it through the record; both
    // have to be set before the call. The code comes from the box, and one too large for int32_t
    // throws here, before the stock is checked.
    bo.ObVO().Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
    bo.ObVO().Cd_Produto = numeroDoTexto(controle<TextBox>("Cd_Produto")->Text());
    bo.ConferirECorrigirEstoqueCardex(empresa().Dt_UltimoFechamento);
    // The connection serves the stock check only and is closed before the facade reads the record.
    conexao.fechar();
    FacadeForm::BuscarDadosPersistidos(*this, bo);
    // Filling No_Tipo can run No_Tipo_Change, which opens the tax lists whatever the state is, so
    // the lists are set by the state once more after the read.
    habilitarListas();
}

// Applies the rule of the chosen taxation to base, rate and CST. Item 6 gives base "0", rate "0"
// and CST "060" with the three closed; item 0 gives base "100" and CST "000" and leaves the rate
// open with its text. Without a matching rule, as for "SELECIONE ->", the fields stay as they are.
void Produto::No_TribICMS_Change()
{
    ComboBox& icms = lista("No_TribICMS");
    const int item = icms.ListIndex() < 0 ? SemEscolha : icms.ItemData(icms.ListIndex());
    for (const RegraDoIcms& r : RegrasDoIcms) {
        if (r.item != item)
            continue;
        controle<TextBox>("Tx_BaseCalculo")->setText(QLatin1String(r.base));
        habilitarComRotulo("Tx_BaseCalculo", false);
        // A rate left from an earlier taxation must not stay behind in a box the user can no
        // longer edit. Where a rate applies, the typed one is kept.
        if (!r.aliquota)
            controle<TextBox>("Tx_Icms")->setText(QStringLiteral("0"));
        habilitarComRotulo("Tx_Icms", r.aliquota);
        controle<TextBox>("No_SitTributaria")->setText(QLatin1String(r.cst));
        habilitarComRotulo("No_SitTributaria", false);
    }
}

// A product opens the tax fields and lets the ICMS taxation narrow them again; a service fixes
// them. With "SELECIONE ->" or no row chosen, the item is 0 and the fields keep their present
// state.
void Produto::No_Tipo_Change()
{
    ComboBox& tipo = lista("No_Tipo");
    const int item = tipo.ListIndex() < 0 ? 0 : tipo.ItemData(tipo.ListIndex());
    if (item == ItemProduto) {
        // Must come before No_TribICMS_Change: this loop also opens base, rate and CST, and the
        // rule then closes those its taxation does not leave free. In the reverse order they would
        // all stay open.
        for (const char* campo : CamposDoProduto)
            habilitarComRotulo(campo, true);
        // Base, rate and CST follow the taxation whichever rule ran last,
        // so a product read shows them as choosing its taxation does.
        No_TribICMS_Change();
        return;
    }
    if (item != ItemServico)
        return;
    // Chooses a row by item data, because the position differs from it: in No_TribICMS the value 8
    // belongs to the fifth entry. If no row has the value, the list keeps its choice.
    const auto escolher = [&](const char* nome, int itemData) {
        ComboBox& l = lista(nome);
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.ItemData(i) == itemData)
                l.setListIndex(i);
    };
    // A service is fully taxed for PIS and COFINS (0) and not taxed for ICMS (8). When this
    // changes the ICMS list, No_TribICMS_Change runs from its signal and writes base "0", rate "0"
    // and CST "041".
    const std::pair<const char*, int> fixos[] = {{"No_TribPIS", 0}, {"No_TribCofins", 0}, {"No_TribICMS", 8}};
    for (const auto& [nome, itemData] : fixos) {
        escolher(nome, itemData);
        habilitarComRotulo(nome, false);
    }
    // Written here as well, so base and rate are 0 and closed even when the ICMS list already
    // stood at 8 and sent no change.
    for (const char* taxa : {"Tx_BaseCalculo", "Tx_Icms"}) {
        controle<TextBox>(taxa)->setText(QStringLiteral("0"));
        habilitarComRotulo(taxa, false);
    }
    habilitarComRotulo("No_SitTributaria", false);
    // Item data 0 is NÃO: a service is not fuel, and the list is closed on that answer.
    escolher("Fl_VendBomba", 0);
    habilitarComRotulo("Fl_VendBomba", false);
}

// Shows the gain as a percentage of the cost and of the price. With a cost of 80 and a price of
// 100 the difference is 20, which is 25 % over the cost and 20 % over the price. A price below the
// cost gives negative margins.
void Produto::calcularMargens()
{
    TextBox& margemCusto = *controle<TextBox>("Tx_MargemCusto");
    TextBox& margemVenda = *controle<TextBox>("Tx_MargemVenda");
    // Emptied first, so the early return leaves both boxes blank instead of showing margins of the
    // previous values.
    margemCusto.setText(QString());
    margemVenda.setText(QString());
    const Variant custo(controle<TextBox>("Vl_CustoMedio")->Text());
    const Variant preco(controle<MaskEdBox>("Vl_Preco")->Text());
    // Each value is a divisor in one of the two margins, so a zero in either leaves both blank, as
    // does a text that is not a number.
    if (!custo.ehNumerico() || !preco.ehNumerico() || custo.paraDouble() == 0 || preco.paraDouble() == 0)
        return;
    // Over the cost or over the price.
    const auto margem = [&](const Variant& base) {
        return TextoNumerico::previa([&] {
            const Currency diferenca = preco.paraCurrency() - custo.paraCurrency();
            return FormatoBR::numero(diferenca.paraDouble() / base.paraCurrency().paraDouble() * 100,
                                     QStringLiteral("###,###,##0.00#"));
        });
    };
    margemCusto.setText(margem(custo));
    margemVenda.setText(margem(preco));
}

// Any failure on the way shows no name.
void Produto::mostrarNome(const char* codigo)
{
    // Looked up before the try, so codigo has to be one of the codes in Classificacoes.
    TextBox& nome = *controle<TextBox>(classificacao(QLatin1String(codigo))->nome);
    try {
        // The typed code goes into the record first, because nomeRelacionado finds the name
        // through it. Typing in the box therefore changes the record at once, even when the name
        // then turns out empty.
        ObBOProduto().ObVO().definir(QString::fromLatin1(codigo), numeroDoTexto(controle<TextBox>(codigo)->Text()));
        nome.setText(nomeRelacionado(ObBOProduto(), QLatin1String(codigo)));
    } catch (...) {
        nome.setText(QString());
    }
}

// A classification without a table of its own is an account of the chart.
void Produto::buscarClassificacao(const char* campo, int& KeyAscii)
{
    // The caller must pass a code from Classificacoes; teclaDaTela does so by testing the focused
    // control first.
    const Classificacao& c = *classificacao(QLatin1String(campo));
    BuscaDoCodigo busca{.tabela = QLatin1String(c.busca)};
    // An account has no table name to search by, so the picker of the chart is handed in as the
    // way to choose. It is created when the choice is asked for and lives only for that call.
    if (!c.busca)
        busca.escolher = [this] {
            BuscaContaContabil picker(sistema(), EditingContext::gravador(), this);
            picker.Cd_Nivel1Mostrar = GrupoDasContas;
            picker.MostrarModal();
            // Account 0 means that nothing was picked and is returned as an empty list, so 0 is
            // not taken for a code.
            return picker.Cd_ContaContabil != 0 ? QStringList{QString::number(picker.Cd_ContaContabil)} : QStringList();
        };
    buscarCodigoNoCampo(KeyAscii, *this, *controle<TextBox>(campo), busca);
}

void Produto::Ic_MostrarEstoque_Click()
{
    const bool mostrar = controle<CheckBox>("Ic_MostrarEstoque")->Value() == 1;
    // The flag has to be in the record before the read, since the stock check applies only to a
    // product whose stock is shown.
    ObBOProduto().ObVO().Ic_MostrarEstoque = mostrar;
    if (mostrar)
        cmdBuscarDadosPersistidos_Click();
    // Shown after the read, so the frame does not appear with the figures from before it.
    // Unticking hides the frame without reading again.
    controle<QWidget>("Frame1")->setVisible(mostrar);
}

void Produto::Tx_Icms_GotFocus()
{
    TextBox& codigo = *controle<TextBox>("Cd_Produto");
    // A rate is of no use before a product code is given, so the focus goes back to the code box.
    // The test for enabled keeps the focus on the rate when the code cannot be typed.
    if (codigo.Text().isEmpty() && codigo.isEnabled())
        codigo.setFocus();
}

// Collects warnings the user may override. It returns true when there are none or when the user
// accepts them; a refusal leaves as an error, so false is not a result callers need to handle.
bool Produto::ValidacaoNaoRestritiva(int32_t& No_TipoEdicao)
{
    try {
        QStringList avisos;
        ComboBox& tipo = lista("No_Tipo");
        const bool produto = tipo.ListIndex() >= 0 && tipo.ItemData(tipo.ListIndex()) == ItemProduto;
        // The bar code is asked for only while a product is being included or altered; a service,
        // or an item whose type is not chosen, passes without a warning. Blanks alone count as
        // empty.
        if ((No_TipoEdicao == Inclusao || No_TipoEdicao == Alteracao) && produto
            && controle<TextBox>("Cd_CodBarras")->Text().trimmed().isEmpty())
            avisos << QStringLiteral("01) Por exigencia de legislação fiscal é obrigatório informar o código de barras, "
                                     "exceto nos casos em que o produto não tenha essa informação");
        if (avisos.isEmpty())
            return true;
        const QString lista = avisos.join(QStringLiteral(",\r"));
        const QString texto = (avisos.size() == 1 ? QStringLiteral("Erro:") : QStringLiteral("Erros:"))
                              + QStringLiteral("\r") + lista + QStringLiteral(".\r\rDeseja continuar?");
        // The second button, no, is the default, so pressing Enter without reading does not accept
        // the warnings.
        if (CaixaMensagem::atual().mostrar(texto, QStringLiteral("Confirmação"), vbYesNo, vbQuestion, vbDefaultButton2)
            == vbYes)
            return true;
        // Thrown inside the try on purpose: the catch below adds this method to the error's
        // source, as it does for other failures. The description carries the warnings without the
        // question.
        throw Erro(AvisoRecusado, lista, QLatin1String(Nome) + QStringLiteral(".ValidacaoNaoRestritiva"));
    } catch (...) {
        // The exception in flight is turned into an Erro, so callers receive one type whatever was
        // thrown.
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> %1.ValidacaoNaoRestritiva, ").arg(QLatin1String(Nome)));
        throw e;
    }
}

void Produto::antesDeConcluir()
{
    // A local copy, because the validation takes its argument by non-const reference. The result
    // is not looked at: a refusal comes as an exception, which leaves this method before it
    // returns normally.
    int32_t andamento = ObcihGerenciamentoFormulario()->No_Andamento();
    ValidacaoNaoRestritiva(andamento);
}

// ---- reports ----

void Produto::publicarRelatorios()
{
    // The published calls hold this, so they may be used only while the screen exists.
    publicarMembro(QStringLiteral("RelatorioCardex"), [this] { RelatorioCardex(); });
    publicarMembro(QStringLiteral("RelatorioCardexSintetico"), [this] { RelatorioCardexSintetico(); });
    publicarMembro(QStringLiteral("RelatorioTransferenciaEmbalagem"), [this] { RelatorioTransferenciaEmbalagem(); });
}

void Produto::Imprimir()
{
    relancarComFonte(Nome, "Imprimir", [&] {
        Relogio::atual().cederInterface();
        const int32_t lido = ObBOProduto().ObVO().Cd_Produto;
        // The reports work on the record, so the code in the box must still be the one read. With
        // product 15 read and 16 typed over it the message appears, as it does when nothing was
        // read and the record's code is 0.
        if (lido == 0 || numeroDoTexto(controle<TextBox>("Cd_Produto")->Text()) != lido) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Antes de acessar os relatórios é necessário consultar o produto."),
                                           QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation);
            return;
        }
        PopUpRelatorios::instancia().mostrar(QStringLiteral("mnuProduto"), *this);
    });
}

// The card checked from the last closed day first, under a waiting message
// that a failing check leaves to close itself.
void Produto::relatorioDoCartao(const char* nome, MembroDoCartao membro)
{
    HandlerFailure::guardar(Nome, nome, [&] {
        QDateTime inicio, fim;
        // A period that is not confirmed ends the report before the stock is checked and before a
        // message is shown.
        if (!periodoDoRelatorio(*this, inicio, fim))
            return;
        // Kept in a local so that the date in the message and the date the check starts from are
        // the same.
        const QDateTime ultimoFechado = empresa().Dt_UltimoFechamento;
        ModuleVarnelo::MostrarMensagemTTL(
            QStringLiteral("O último dia fechado foi: ") + FormatoBR::data(ultimoFechado, QStringLiteral("dd/mm/yyyy"))
                + QStringLiteral(", o atraso na realização do fechamento diário diminui a performance deste relatório. "
                                 "Aguarde, Atualizando Kardex."),
            QStringLiteral("Atualização Cardex"), 300);
        Relogio::atual().cederInterface();
        ObBOProduto().ConferirECorrigirEstoqueCardex(ultimoFechado);
        // Takes the waiting message down before the report opens. A check that throws skips this
        // line along with the report.
        ModuleVarnelo::MostrarMensagemTTL(QString(), QString(), 0);
        // The report object lives for this call only, and it needs the system object before the
        // member is run on it.
        RLProduto relatorio;
        relatorio.setObBOSistema(sistema());
        (relatorio.*membro)(ObBOProduto(), inicio, fim);
    });
}

// The two card reports differ only in the RLProduto member passed on; the name identifies the
// handler when a failure is reported.
void Produto::RelatorioCardex() { relatorioDoCartao("RelatorioCardex", &RLProduto::RelatorioCardex); }

void Produto::RelatorioCardexSintetico()
{
    relatorioDoCartao("RelatorioCardexSintetico", &RLProduto::RelatorioCardexSintetico);
}

// Every transfer of the period with the product on either side.
void Produto::RelatorioTransferenciaEmbalagem()
{
    // Unlike the card reports, this one does not check the stock card first and takes the product
    // from the box instead of the record.
    HandlerFailure::guardar(Nome, "RelatorioTransferenciaEmbalagem", [&] {
        QDateTime inicio, fim;
        if (!periodoDoRelatorio(*this, inicio, fim))
            return;
        const QString codigo = controle<TextBox>("Cd_Produto")->Text();
        // Converted before the report is created, so a code out of range stops here. The text
        // itself is kept for the heading.
        const int32_t produto = numeroDoTexto(codigo);
        const QString dia = QStringLiteral("dd/mm/yyyy");
        RLItemTransfEmbalagem relatorio;
        relatorio.setObBOSistema(sistema());
        // The heading joins code and name, such as "15-" followed by the product's name. The same
        // product number is passed twice, as both ends, so a single product is covered. The dates
        // go in as dd/mm/yyyy text, which drops the time of day.
        relatorio.RelatorioTransferenciaDeEmbalagem(
            empresa().Cd_PessoaUsuaria(), codigo.trimmed() + QLatin1Char('-') + controle<TextBox>("Nm_Produto")->Text(),
            Currency(), Currency(), produto, produto, Variant(FormatoBR::data(inicio, dia)),
            Variant(FormatoBR::data(fim, dia)));
    });
}
