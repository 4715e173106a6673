/*
 * Builds and drives the customer screen: a header with code and name over seven pages, the first
 * four laid out from field tables. The constructor creates the controls, fills the fixed lists and
 * then wires the events; Form_Load adds the user's rights and the lists from the database.
 * m_cliente holds the record throughout, and a read is followed by selecting its cities and
 * loading its two RTF documents and inclusion date. During an inclusion the CPF/CNPJ is checked on
 * leaving its box and again around the save, which can turn the inclusion into an alteration or
 * bring in a known person.
 */
#include "Cliente.h"

#include "BOBairro.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogradouro.h"
#include "BOModuloDocumentos.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "FormatoBR.h"
#include "SelecaoDeData.h"
#include "TransacaoAberta.h"
#include "VOBairro.h"
#include "VOLogradouro.h"
#include "BOUsuario.h"
#include "ChecagemDoDocumento.h"
#include "CheckBox.h"
#include "CommonDialog.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "PessoaNaTela.h"
#include "EscolhaNaBuscaDaTela.h"
#include "PontoDeParada.h"
#include "PopUpImportacao.h"
#include "PopUpRelatorios.h"
#include "RLCliente.h"
#include "Relogio.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "RichTextBox.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

using PessoaNaTela::tipoDePessoa;
using PessoaNaTela::TipoDePessoa;

const char* const Nome = "Cliente";
const char* const Framework = "EdicaoDeFormularios";
using enum cihGerenciamentoFormulario::Andamento;
// These match the codes of the No_SituacaoCredito list. A situation above SituacaoBloqueada is
// therefore CANCELADO (4) or INSOLVENTE (5).
constexpr int32_t SituacaoLiberada = 2, SituacaoBloqueada = 3;

constexpr int Largura = 10350, Altura = 7305;
constexpr int TopoDasGuias = 1020;
const QRect Guias(345, TopoDasGuias, 9960, 6090);

using T = TipoControle;

// A caption over its field (or none), on one page, at a row 600 twips
// apart; the tab order is the table's.
struct Campo {
    const char* legenda;
    const char* texto;
    const char* campo;
    T tipo;
    int esquerda;
    int linha;
    int largura;
    int maxLength = 0;
};

// Top of a row's caption in twips; construirPaginas puts the field 240 below it. Row 2 has its
// caption at 120 + 2 * 660 = 1440 and its field at 1680.
constexpr int topoDaLinha(int linha) { return 120 + linha * 660; }

// The header's caption, code, search button and name take the tab indexes
// below it.
constexpr int ParadasDoCabecalho = 4;

// Entries without a caption are the name boxes that stand beside their code box. Moving an entry
// changes its tab stop, and a pin box takes the index right after the field it belongs to.
const Campo Geral[] = {
    {"Lbl(2)", "Tipo", "No_TipoPessoa", T::ComboBox, 120, 0, 1800},
    {"Lbl(3)", "CNPJ/CPF", "Cd_CgcCpf", T::MaskEdBox, 2040, 0, 2400},
    {"Lbl(61)", "Insc.Est/R.G", "Cd_IestRg", T::MaskEdBox, 4560, 0, 2400, 25},
    {"Lbl(4)", "Fantasia", "Nm_Fantasia", T::TextBox, 120, 1, 4800, 45},
    {"Lbl(5)", "Filiação/Contato", "Nm_Filiacao", T::TextBox, 5040, 1, 4680, 60},
    {"Lbl(6)", "Telefone(s)", "Cd_Telefone", T::MaskEdBox, 120, 2, 6600},
    {"Lbl(7)", "Data Fund/Nascim.", "Dt_FundNasc", T::MaskEdBox, 6840, 2, 1800},
    {"Lbl(8)", "UF", "Cd_Uf", T::ComboBox, 120, 3, 2400},
    {"Lbl(9)", "Cidade", "Cd_Cidade", T::ComboBox, 2880, 3, 3840},
    {"Lbl(10)", "Logradouro", "Cd_Logradouro", T::TextBox, 120, 4, 900},
    {nullptr, nullptr, "Nm_Logradouro", T::TextBox, 1080, 4, 4320},
    {"Lbl(11)", "Número", "No_Imovel", T::TextBox, 5760, 4, 1100, 45},
    {"Lbl(12)", "Complemento", "Ds_Complemento", T::TextBox, 6960, 4, 2760, 50},
    {"Lbl(13)", "Bairro", "Cd_Bairro", T::TextBox, 120, 5, 900},
    {nullptr, nullptr, "Nm_Bairro", T::TextBox, 1080, 5, 4320},
    {"Lbl(14)", "Cep", "Cd_Ep", T::MaskEdBox, 5760, 5, 1300},
};

const Campo Credito[] = {
    {"Lbl(15)", "Situação", "No_SituacaoCredito", T::ComboBox, 120, 0, 2400},
    {nullptr, nullptr, "cmdConcederPrazo", T::CommandButton, 2640, 0, 1800},
    {"Lbl(16)", "Observação", "Nm_Observacao", T::TextBox, 4680, 0, 5040, 30},
    {"Lbl(17)", "Permitido CF Assinado", "Fl_CupomAssinado", T::ComboBox, 120, 1, 2200},
    {"Lbl(18)", "Permitido CH Emissão", "Fl_ChequeEmissao", T::ComboBox, 2520, 1, 2200},
    {"Lbl(19)", "Permitido CH Pré", "Fl_ChequeEmissaoPreDatado", T::ComboBox, 4920, 1, 2200},
    {"Lbl(20)", "Permitido CH Terceiro", "Fl_ChequeTerceiro", T::ComboBox, 7320, 1, 2200},
    {"Lbl(21)", "Limite Crédito", "Vl_Limite", T::TextBox, 120, 2, 2200},
    {"Lbl(22)", "Acumulo CH emitente", "Vl_AcumuloChequeEmitente", T::TextBox, 120, 3, 2200},
    {"Lbl(23)", "Acumulo CH Terceiro", "Vl_AcumuloChequeTerceiro", T::TextBox, 2520, 3, 2200},
    {"Lbl(24)", "Acumulo a Faturar", "Vl_AcumuloAFaturar", T::TextBox, 4920, 3, 2200},
    {"Lbl(25)", "Acumulo Contas", "Vl_AcumuloFaturado", T::TextBox, 7320, 3, 2200},
    {"Lbl(26)", "Saldo Limite", "Vl_LimiteDisponivel", T::TextBox, 120, 4, 2200},
};

// The three "XX dias" captions are placeholders: legendasDosPrazos replaces them with the
// company's numbers of days, so their label names must stay in step with that method.
const Campo Cobranca[] = {
    {"Lbl(27)", "UF", "Cd_UFCob", T::ComboBox, 120, 0, 2400},
    {"Lbl(29)", "Cidade", "Cd_CidadeCob", T::ComboBox, 2880, 0, 3840},
    {"Lbl(30)", "Logradouro", "Cd_LogradouroCob", T::TextBox, 120, 1, 900},
    {nullptr, nullptr, "Nm_LogradouroCob", T::TextBox, 1080, 1, 4320},
    {"Lbl(33)", "Número", "No_ImovelCob", T::TextBox, 5760, 1, 1100, 45},
    {"Lbl(34)", "Complemento", "Ds_ComplementoCob", T::TextBox, 6960, 1, 2760, 20},
    {"Lbl(35)", "Bairro", "Cd_BairroCob", T::TextBox, 120, 2, 900},
    {nullptr, nullptr, "Nm_BairroCob", T::TextBox, 1080, 2, 4320},
    {"Lbl(36)", "Cep", "Cd_EpCob", T::MaskEdBox, 5760, 2, 1300},
    {"Lbl(37)", "Enviar 1ª carta cobr.", "Fl_CarCob1", T::ComboBox, 120, 4, 2200},
    {"Lbl(38)", "Enviar 2ª carta cobr.", "Fl_CarCob2", T::ComboBox, 2520, 4, 2200},
    {"Lbl(39)", "Enviar 3ª carta cobr.", "Fl_CarCob3", T::ComboBox, 4920, 4, 2200},
    {"Lbl(28)", "Cobrar após XX dias", "Fl_ProAdmCobranca", T::ComboBox, 120, 5, 2200},
    {"Lbl(31)", "Bloquear após XX dias", "Fl_BloqAutCredito", T::ComboBox, 2520, 5, 2200},
    {"Lbl(32)", "Cancelar após XX dias", "Fl_CanCredito", T::ComboBox, 4920, 5, 2200},
    {"Lbl(40)", "Consultar Cheque", "Fl_SempreConsultarCheque", T::ComboBox, 7320, 5, 2200},
};

// Tabbing follows the table, not the rows: after the four rates of row 1 the focus goes back up to
// No_TipoPagamento and Cd_CarCob on row 0.
const Campo Comercializacao[] = {
    {"Lbl(41)", "Codigo pagamento", "Cd_Pag", T::TextBox, 120, 0, 1700},
    {"Lbl(42)", "Grupo Cliente", "Cd_GrupoCliente", T::ComboBox, 2040, 0, 2880},
    {"Lbl(43)", "Desconto Fatura", "Tx_DesPag", T::MaskEdBox, 120, 1, 900},
    {"Lbl(44)", "Acréscimo Fatura", "Tx_AcrPag", T::MaskEdBox, 1800, 1, 900},
    {"Lbl(45)", "Desconto NF", "Tx_DesNf", T::MaskEdBox, 3480, 1, 900},
    {"Lbl(46)", "Acréscimo NF", "Tx_AcrNf", T::MaskEdBox, 5160, 1, 900},
    {"Lbl(47)", "Forma Pgto", "No_TipoPagamento", T::ComboBox, 5160, 0, 1800},
    {"Lbl(48)", "Carteira", "Cd_CarCob", T::ComboBox, 7200, 0, 2520},
    {"Lbl(49)", "Enviar NF", "No_TipoEnvioNF", T::ComboBox, 6840, 1, 1500},
    {"Lbl(50)", "ISS Retido", "Fl_IssRetido", T::ComboBox, 8520, 1, 1200},
    {"Lbl(51)", "Destacar ICMS ST NF", "Ic_DestacarIcmsST", T::ComboBox, 120, 2, 2040},
    {"Lbl(52)", "Exigir Hodometro CF", "Ic_ExigirHodometroNaVenda", T::ComboBox, 2400, 2, 2040},
    {"Lbl(53)", "Digitar campo extra", "Fl_DigCampoExtraCF", T::ComboBox, 4680, 2, 5040},
    {"Lbl(54)", "Descrição campo extra", "Te_LblCampoExtraCF", T::TextBox, 120, 3, 4800, 50},
    {"Lbl(55)", "Cartão Próprio", "No_LayOutArqImpCartoes", T::ComboBox, 5160, 3, 2400},
    {"Lbl(56)", "Mensagem na venda", "Nm_InfFreAba", T::TextBox, 120, 4, 9600, 150},
    {"Lbl(57)", "Observação NF fatura", "Ds_ObservacaoNfFatura", T::TextBox, 120, 5, 3480, 50},
    // As wide as its longest entry.
    {"Lbl(58)", "Permissão de venda", "No_RestricaoDeVenda", T::ComboBox, 3720, 5, 6000},
    {"Lbl(59)", "Cliente desde", "Dt_Inclusao", T::TextBox, 7800, 3, 1920},
};

// The index here is the page number, so the order must follow the tab captions in the constructor.
// The last three pages are not in the table; construirReferencias and
// construirAssinaturaEInstrucao build them.
const struct Pagina {
    const Campo* campos;
    size_t n;
} Paginas[] = {
    {Geral, std::size(Geral)},
    {Credito, std::size(Credito)},
    {Cobranca, std::size(Cobranca)},
    {Comercializacao, std::size(Comercializacao)},
};

// The pin box at the right of its list or code box.
const struct {
    const char* fixa;
    // The control the pin is placed beside. For a street that is the name box, because it stands
    // to the right of the code box.
    const char* campo;
    int pagina;
} Fixas[] = {
    {"FixaCd_UF", "Cd_Uf", 0},
    {"FixaCd_Cidade", "Cd_Cidade", 0},
    {"FixaCd_Logradouro", "Nm_Logradouro", 0},
    {"FixaCd_UFCob", "Cd_UFCob", 2},
    {"FixaCd_CidadeCob", "Cd_CidadeCob", 2},
    {"FixaCd_LogradouroCob", "Nm_LogradouroCob", 2},
};

// These are locked and taken out of the tab order: names that follow from a code, and credit
// totals the user does not type.
const char* const SomenteLeitura[] = {"Nm_Logradouro",          "Nm_Bairro",
                                      "Nm_LogradouroCob",       "Nm_BairroCob",
                                      "Vl_AcumuloChequeEmitente", "Vl_AcumuloChequeTerceiro",
                                      "Vl_AcumuloAFaturar",     "Vl_AcumuloFaturado",
                                      "Vl_LimiteDisponivel"};
const char* const ADireita[] = {"Vl_Limite",          "Vl_AcumuloChequeEmitente", "Vl_AcumuloChequeTerceiro",
                                "Vl_AcumuloAFaturar", "Vl_AcumuloFaturado",       "Vl_LimiteDisponivel"};
// Every name here must also be in Comercializacao: construirPaginas looks each one up there to
// place its "%" sign and uses the result without checking it.
const char* const Taxas[] = {"Tx_DesPag", "Tx_AcrPag", "Tx_DesNf", "Tx_AcrNf"};

// Both folders begin and end with a separator, because caminhoDoDocumento appends the file name
// directly to them.
const QString PastaDasAssinaturas = QStringLiteral("\\Assinaturas\\");
const QString PastaDasInstrucoes = QStringLiteral("\\IVenda\\Cliente\\");

const QString TelefoneDaReferencia = QStringLiteral("(&&)&&&&-&&&&");
const QString Cep = QStringLiteral("#####-###");

// The telephone box holds three numbers in one text, separated by slashes. Cd_CgcCpf is absent
// because its mask depends on the type of person and is set in No_TipoPessoa_Change.
const struct {
    const char* campo;
    const char* mascara;
} Mascaras[] = {
    {"Cd_Telefone", "(&&)&&&&-&&&&-&&&/(&&)&&&&-&&&&-&&&/(&&)&&&&-&&&&-&&&"},
    {"Dt_FundNasc", "##/##/####"},
    {"Cd_Ep", "#####-###"},
    {"Cd_EpCob", "#####-###"},
};

struct Entrada {
    int codigo;
    const char* texto;
};
// Each group of lists shares its entries. The codes are compared with the stored values in
// nenhumaEntradaSemOValor, so they must be exactly what the record holds: SIM is 1 in the Fl_
// credit and billing lists, but -1 in the last group.
const std::pair<std::vector<const char*>, std::vector<Entrada>> ListasFixas[] = {
    {{"No_TipoPessoa"}, {{0, "SELECIONE ->"}, {1, "FÍSICA"}, {2, "JURÍDICA"}}},
    {{"No_SituacaoCredito"},
     {{1, "A DEFINIR"}, {2, "LIBERADO"}, {3, "BLOQUEADO"}, {4, "CANCELADO"}, {5, "INSOLVENTE"}}},
    {{"No_RestricaoDeVenda"},
     {{0, "SELECIONE ->"},
      {1, "TODOS ITENS, DESDE QUE NÃO CONSTE PROIBIÇÃO DE VENDA"},
      {2, "SOMENTE ITENS QUE CONSTE LIBERAÇÃO DE VENDA"},
      {3, "ATRAVÉS DE EMPENHO"}}},
    {{"No_TipoEnvioNF"}, {{1, "NÃO"}, {11, "NA VENDA"}, {12, "NA FATURA"}}},
    {{"Fl_DigCampoExtraCF"},
     {{0, "NÃO"}, {1, "SIM (NÃO É OBRIGATÓRIO CADASTRAR)"}, {2, "SIM (É OBRIGATÓRIO CADASTRAR)"}}},
    {{"No_LayOutArqImpCartoes"}, {{0, "NENHUM"}, {1, "CARTÕES CALU"}}},
    {{"No_TipoPagamento"}, {{1, "BALCÃO"}, {2, "CARTEIRA"}, {3, "BANCÁRIA"}}},
    {{"Fl_CupomAssinado", "Fl_ChequeEmissao", "Fl_ChequeEmissaoPreDatado", "Fl_ChequeTerceiro"},
     {{0, "NÃO"}, {1, "SIM"}}},
    {{"Fl_CarCob1", "Fl_CarCob2", "Fl_CarCob3", "Fl_ProAdmCobranca", "Fl_BloqAutCredito", "Fl_CanCredito",
      "Fl_SempreConsultarCheque"},
     {{1, "SIM"}, {0, "NÃO"}}},
    {{"Fl_IssRetido", "Ic_DestacarIcmsST", "Ic_ExigirHodometroNaVenda"}, {{0, "NÃO"}, {-1, "SIM"}}},
};

// The controls each of the user's field flags enables.
const std::pair<const char*, std::vector<const char*>> DireitosDosCampos[] = {
    {"FlcClienteCobBloq_I",
     {"Fl_CarCob1", "Fl_CarCob2", "Fl_CarCob3", "Fl_ProAdmCobranca", "Fl_BloqAutCredito", "Fl_CanCredito",
      "Fl_SempreConsultarCheque"}},
    {"FlcClienteCom_I",
     {"Cd_Pag", "Tx_DesPag", "Tx_AcrPag", "Tx_DesNf", "Tx_AcrNf", "No_TipoPagamento", "No_TipoEnvioNF",
      "Fl_IssRetido"}},
    {"FlCClienteCred_I", {"No_SituacaoCredito", "Fl_ChequeEmissao", "Fl_ChequeEmissaoPreDatado", "Fl_ChequeTerceiro"}},
    {"FlCClienteLibVendaCupomAssinado_I", {"Fl_CupomAssinado"}},
};

// The field each page gives the focus to; on the first page the next one
// when it is disabled.
const std::vector<const char*> PrimeirosCampos[] = {
    {"No_TipoPessoa", "Cd_CgcCpf", "Cd_IestRg"},
    {"No_SituacaoCredito"},
    {"Cd_UFCob"},
    {"Cd_Pag"},
    {"Nm_RefPes1"},
    {"Rt_Assinatura"},
    {"Rt_IVenda"},
};

// The district and street code boxes of both addresses: the city that
// guards and narrows them, and the name they show.
struct Endereco {
    const char* codigo;
    const char* nome;
    const char* cidade;
    const char* mensagem;
    const char* titulo;
    const char* tabela;
    // Takes the customer rather than a district or street, because the main and the billing
    // address each have objects of their own inside it.
    std::function<QString(BOCliente&)> nomeDoRegistro;
};
const Endereco Enderecos[] = {
    {"Cd_Bairro", "Nm_Bairro", "Cd_Cidade", "Antes de informar o bairro selecione a cidade.", "Selecione cidade",
     "Bairro", [](BOCliente& c) { return c.ObBOBairro().ObVO().Nm_Bairro; }},
    {"Cd_Logradouro", "Nm_Logradouro", "Cd_Cidade", "Antes de informar o logradouro selecione a cidade.",
     "Selecione cidade", "Logradouro", [](BOCliente& c) { return c.ObBOLogradouro().ObVO().Nm_Logradouro; }},
    {"Cd_BairroCob", "Nm_BairroCob", "Cd_CidadeCob", "Antes de informar o bairro selecione a cidade de cobrança.",
     "Selecione cidade de cobrança", "Bairro", [](BOCliente& c) { return c.ObBOBairroCob().ObVO().Nm_Bairro; }},
    {"Cd_LogradouroCob", "Nm_LogradouroCob", "Cd_CidadeCob",
     "Antes de informar o logradouro selecione a Cidade Cobrança.", "Selecione Cidade Cobrança", "Logradouro",
     [](BOCliente& c) { return c.ObBOLogradouroCob().ObVO().Nm_Logradouro; }},
};

// Gives nullptr for any other control, which teclaDaTela uses to recognise an address box. The
// other callers pass codes taken from the table and dereference the result directly.
const Endereco* endereco(const QString& codigo)
{
    for (const Endereco& e : Enderecos)
        if (codigo == QLatin1String(e.codigo))
            return &e;
    return nullptr;
}

// The number the text begins with, rounded; 0 for text that begins with none.
int32_t numeroDoInicio(const QString& texto)
{
    // Only digits are taken, plus commas after the first character: "12,6abc" is cut to "12,6" and
    // gives 13, while "1.234" stops at the dot and gives 1. A leading minus sign gives 0. Exact
    // halves go to the even number under the default rounding mode, so "2,5" gives 2 and "3,5"
    // gives 4.
    int fim = 0;
    const QString t = texto.trimmed();
    while (fim < t.size() && (t[fim].isDigit() || (fim > 0 && t[fim] == QLatin1Char(','))))
        ++fim;
    double valor = 0;
    return FormatoBR::lerNumero(t.left(fim), valor) ? static_cast<int32_t>(std::nearbyint(valor)) : 0;
}



void aviso(const char* texto, const char* titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, icone);
}

// Builds the error for the caller to throw. Both values go into a single arg call, so a "%1"
// inside the path is not mistaken for a placeholder.
Erro falhaDoArquivo(const char* operacao, const QString& caminho)
{
    return Erro(ErroNumero::CaminhoNaoEncontrado,
                QStringLiteral("Não foi possível %1 o arquivo %2")
                    .arg(QLatin1String(operacao), QDir::toNativeSeparators(caminho)),
                QString());
}


BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

QString empresaAtual()
{
    return QString::number(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

bool flagDoUsuario(const char* nome)
{
    // Any value other than Fl_OpcaoPermitida denies the right.
    return EditingContext::ObBOUsuario().ObVO().obter(QString::fromLatin1(nome)).paraLong() == Fl_OpcaoPermitida;
}

int codigoEscolhido(const ComboBox& lista)
{
    // No selection gives 0, the code of the "SELECIONE ->" entries, so callers treat both as
    // nothing chosen.
    return lista.ListIndex() < 0 ? 0 : lista.ItemData(lista.ListIndex());
}

QString pagina(int i)
{
    return QStringLiteral("PictureTab%1").arg(i);
}

}  // namespace

Cliente::Cliente(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construirCabecalho();
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTabForm"), Guias,
                                  TabbedPages::numeradas({QStringLiteral("&Geral"), QStringLiteral("Cre&dito"),
                                                          QStringLiteral("Co&brança"), QStringLiteral("Comerciali&zação"),
                                                          QStringLiteral("Re&ferencias"), QStringLiteral("A&ssinatura"),
                                                          QStringLiteral("&Instrução de venda")}));
    guias->tabBar()->setObjectName(QStringLiteral("SSTabFormAbas"));
    // The tab strip takes no focus itself; SSTabForm_Click hands it to a field of the page that
    // opens.
    guias->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Read from the inside out: the four table pages are built first, starting at tab index 4,
    // then the references, then the signature and instruction pages. Each builder returns the next
    // free index to the following one.
    construirAssinaturaEInstrucao(construirReferencias(construirPaginas(ParadasDoCabecalho)));
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    // The lists are filled before ligarEventos, so adding entries does not set off the reactions
    // to a choice.
    preencherListasFixas();
    ligarEventos();
    definirTamanhoTwips(Largura, Altura);
    definirTitulo(QStringLiteral("Cliente"));
    definirObjetoDeNegocio(m_cliente);
    QStringList taxas;
    for (const char* taxa : Taxas)
        taxas << QLatin1String(taxa);
    definirFormatoNumerico(taxas, QStringLiteral("#0.00"));
    deixarForaDaMolduraDeFoco({QStringLiteral("SSTabForm"), QStringLiteral("Cd_UFCob"),
                               QStringLiteral("Cd_CidadeCob"), QStringLiteral("Cd_CarCob"),
                               QStringLiteral("Dt_Inclusao"), QStringLiteral("Nm_Logradouro"),
                               QStringLiteral("Nm_Bairro"), QStringLiteral("Nm_LogradouroCob"),
                               QStringLiteral("Nm_BairroCob"), QStringLiteral("FixaCd_UFCob"),
                               QStringLiteral("FixaCd_CidadeCob"), QStringLiteral("FixaCd_LogradouroCob"),
                               QStringLiteral("cmdBuscarDadosPersistidos")});
    publicarRelatorios();
    publicarRelatoriosMovimento();
    publicarMembro(QStringLiteral("ImportarCartaoConvenioCliente"), [this] { ImportarCartaoConvenioCliente(); });
}

// Defaulted here, where ChecagemDoDocumento and SelecaoDeData are complete types, which a
// unique_ptr needs in order to delete them.
Cliente::~Cliente() = default;

QSize Cliente::sizeHint() const
{
    return {Twips::pixels(Largura), Twips::pixels(Altura)};
}

void Cliente::construirCabecalho()
{
    // The header is created outside the pages, so the code and the name stay visible whichever
    // page is open.
    construirControles({
        {"Lbl(0)", T::Label, QStringLiteral("Código"), 0, {345, 120, 1200, 255}},
        {"Cd_Cliente", T::TextBox, {}, 1, {345, 360, 1200, 315}, QStringLiteral("PKA"), 9},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {1605, 330, 450, 375}},
        {"Lbl(1)", T::Label, QStringLiteral("Nome"), -1, {2175, 120, 1200, 255}},
        {"Nm_Pessoa", T::TextBox, {}, ParadasDoCabecalho - 1, {2175, 360, 6600, 315}, {}, 45},
    });
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

int Cliente::construirPaginas(int tabIndex)
{
    for (int p = 0; p < int(std::size(Paginas)); ++p) {
        // The page name is kept in a local variable because the control definitions receive only a
        // pointer to its characters.
        const QByteArray dentro = pagina(p).toLatin1();
        for (size_t i = 0; i < Paginas[p].n; ++i) {
            const Campo& c = Paginas[p].campos[i];
            const int topo = topoDaLinha(c.linha);
            // A caption gets at least 1600 twips even over a narrow field: Tx_DesPag is 900 wide,
            // too little for "Desconto Fatura".
            if (c.legenda)
                construirControles({{c.legenda, T::Label, QString::fromUtf8(c.texto), -1,
                                     {c.esquerda, topo, std::max(c.largura, 1600), 255}, {}, 0, dentro.constData()}});
            // cmdConcederPrazo is the one command button in the field tables, so its caption can
            // be fixed here.
            const QString caption = c.tipo == T::CommandButton ? QStringLiteral("Co&nceder prazo") : QString();
            construirControles({{c.campo, c.tipo, caption, tabIndex++, {c.esquerda, topo + 240, c.largura, 315}, {},
                                 c.maxLength, dentro.constData()}});
            // The pin goes 30 twips to the right of its field. For Nm_Logradouro that is 1080 +
            // 4320 + 30 = 5430, and with a width of 240 it ends at 5670, before the number box at
            // 5760.
            for (const auto& f : Fixas)
                if (f.pagina == p && qstrcmp(f.campo, c.campo) == 0) {
                    construirControles({{f.fixa, T::CheckBox, {}, tabIndex++,
                                         {c.esquerda + c.largura + 30, topo + 270, 240, 255}, {}, 0,
                                         dentro.constData()}});
                    controle<QWidget>(f.fixa)->setToolTip(QStringLiteral("Travar/destravar campo"));
                }
        }
    }
    for (const char* nome : Taxas) {
        const Campo* c = std::find_if(std::begin(Comercializacao), std::end(Comercializacao),
                                      [&](const Campo& x) { return qstrcmp(x.campo, nome) == 0; });
        const QByteArray rotulo = QByteArray("Pct") + nome;
        construirControles({{rotulo.constData(), T::Label, QStringLiteral("%"), -1,
                             {c->esquerda + c->largura + 45, topoDaLinha(c->linha) + 270, 200, 255}, {}, 0,
                             "PictureTab3"}});
    }
    // Row 3 of the billing page has no fields in the table, which leaves the space for this note.
    construirControles({{"LblNotaCobranca", T::Label,
                         QStringLiteral("Na hipótese do endereço de cobrança ser o mesmo do cadastro não é "
                                        "necessário informá-lo."),
                         -1, {120, topoDaLinha(3) + 120, 9600, 255}, {}, 0, "PictureTab2"}});
    for (const char* nome : SomenteLeitura) {
        ScreenControls::setLocked(controle<QWidget>(nome), true);
        ScreenControls::setTabStop(controle<QWidget>(nome), false);
    }
    for (const char* nome : ADireita)
        controle<QLineEdit>(nome)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Locked like the fields above, but it keeps its tab stop.
    ScreenControls::setLocked(controle<QWidget>("Dt_Inclusao"), true);
    for (const auto& m : Mascaras)
        controle<MaskEdBox>(m.campo)->setMask(QString::fromUtf8(m.mascara));
    controle<QWidget>("No_TipoPessoa")->setToolTip(QStringLiteral("Tipo do cliente Física ou Jurídica"));
    controle<QWidget>("Tx_DesNf")->setToolTip(QStringLiteral("Desconto na nota fiscal"));
    controle<QWidget>("Tx_AcrNf")->setToolTip(QStringLiteral("Acréscimo na nota fiscal"));
    return tabIndex;
}

int Cliente::construirReferencias(int tabIndex)
{
    for (const auto& [tipo, rotulo] : {std::pair{"Pes", "Pessoal"}, std::pair{"Com", "Comercial"}})
        for (int i = 1; i <= 3; ++i) {
            // Personal references take rows 0 to 2 and commercial ones rows 3 to 5. The second
            // commercial one is on row 3 + 2 - 1 = 4, with its box at 120 + 4 * 660 + 240 = 3000
            // twips.
            const int linha = (qstrcmp(tipo, "Pes") == 0 ? 0 : 3) + i - 1;
            const int topo = topoDaLinha(linha) + 240;
            const QByteArray legenda = QByteArray("LblRef") + tipo + QByteArray::number(i);
            // The names are put together from parts, as in Nm_RefPes1. PrimeirosCampos refers to
            // that one by its full name, so a change here has to be made there too.
            const QByteArray nome = QByteArray("Nm_Ref") + tipo + QByteArray::number(i);
            const QByteArray telefone = QByteArray("Tl_Ref") + tipo + QByteArray::number(i);
            construirControles({
                {legenda.constData(), T::Label, QStringLiteral("%1 %2").arg(QLatin1String(rotulo)).arg(i), -1,
                 {120, topo + 45, 1200, 255}, {}, 0, "PictureTab4"},
                {nome.constData(), T::TextBox, {}, tabIndex++, {1440, topo, 5400, 315}, {}, 45, "PictureTab4"},
                {telefone.constData(), T::MaskEdBox, {}, tabIndex++, {7080, topo, 1800, 315}, {}, 0, "PictureTab4"},
            });
            controle<MaskEdBox>(telefone.constData())->setMask(TelefoneDaReferencia);
        }
    return tabIndex;
}

void Cliente::construirAssinaturaEInstrucao(int tabIndex)
{
    construirControles({
        {"LblAssinatura", T::Label, QStringLiteral("Assinatura"), -1, {120, 120, 2400, 255}, {}, 0, "PictureTab5"},
        {"Rt_Assinatura", T::RichTextBox, {}, tabIndex, {120, 360, 9600, 4200}, {}, 0, "PictureTab5"},
        {"CmdDigAssinatura", T::CommandButton, QStringLiteral("Digi&talizar assinatura"), tabIndex + 1,
         {120, 4680, 2400, 375}, {}, 0, "PictureTab5"},
        {"LblIVenda", T::Label, QStringLiteral("Instrução de venda"), -1, {120, 120, 2400, 255}, {}, 0, "PictureTab6"},
        {"Rt_IVenda", T::RichTextBox, {}, tabIndex + 2, {120, 360, 9600, 5000}, {}, 0, "PictureTab6"},
    });
    controle<QWidget>("CmdDigAssinatura")->setEnabled(false);
}

void Cliente::preencherListasFixas()
{
    for (const auto& [nomes, entradas] : ListasFixas)
        for (const char* nome : nomes) {
            // The code is attached through NewIndex, the entry just added, so AddItem and
            // setItemData must stay together.
            ComboBox& l = lista(nome);
            for (const Entrada& e : entradas) {
                l.AddItem(QString::fromUtf8(e.texto));
                l.setItemData(l.NewIndex(), e.codigo);
            }
        }
    for (const char* nome : {"Cd_Uf", "Cd_Cidade", "Cd_UFCob", "Cd_CidadeCob"})
        static_cast<ControleVB*>(&lista(nome))->setTag(QStringLiteral("NL"));
}

void Cliente::ligarEventos()
{
    ligar(&lista("No_TipoPessoa"), &ComboBox::Click, "No_TipoPessoa_Click", &Cliente::No_TipoPessoa_Change);
    ligar(&lista("No_SituacaoCredito"), &ComboBox::Click, "No_SituacaoCredito_Click",
          &Cliente::No_SituacaoCredito_Change);
    // The signal brings only the new page, so the lambda remembers the one before, starting with
    // 0. Going from page 0 to 3 and then to 1 calls SSTabForm_Click with 0 and then with 3.
    ligar(&SSTabForm(), &TabbedPages::currentChanged, "SSTabForm_Click", [this, anterior = 0](int atual) mutable {
        SSTabForm_Click(std::exchange(anterior, atual));
    });
    // A stored number of 0 is emptied on entry, so that typing does not add digits to it.
    ligar(controle<QWidget>("No_Imovel"), GotFocus, "No_Imovel_GotFocus", [](QWidget& numero) {
        if (static_cast<TextBox&>(numero).Text() == QLatin1String("0"))
            static_cast<TextBox&>(numero).setText(QString());
    });
    ligar(controle<QWidget>("Cd_CgcCpf"), LostFocus, "Cd_CgcCpf_LostFocus", [this](QFocusEvent& e) {
        if (ChecagemDoDocumento::campoDeixado(e, *this))
            Cd_CgcCpf_LostFocus();
    });
    // Created here because it keeps a reference to the document box, which exists by now. Its
    // three reactions call back into this screen.
    m_documento = std::make_unique<ChecagemDoDocumento>(
        *controle<QWidget>("Cd_CgcCpf"),
        ChecagemDoDocumento::Reacoes{[this] { return Cd_CgcCpf_LostFocus(); },
                                     [this](int32_t cliente) { continuarComoAlteracao(cliente); },
                                     [this](int32_t pessoa) { trazerPessoa(pessoa); }});
    // The change signal also fires when code sets the text, so a code copied from a record or
    // picked in a search brings its name in the same way as a typed one.
    for (const Endereco& e : Enderecos)
        ligar(controle<QLineEdit>(e.codigo), &QLineEdit::textChanged, QByteArray(e.codigo) + "_Change",
              [this, codigo = e.codigo] { codigoENome(codigo); });
    ligar(&lista("Cd_Uf"), &ComboBox::Click, "Cd_Uf_Click", [this] { Cd_Uf_Change("Cd_Uf", "Cd_Cidade"); });
    ligar(&lista("Cd_UFCob"), &ComboBox::Click, "Cd_UFCob_Click",
          [this] { Cd_Uf_Change("Cd_UFCob", "Cd_CidadeCob"); });
    // Only the main city has a reaction that refills its street and district; choosing a billing
    // city changes no other field.
    ligar(&lista("Cd_Cidade"), &ComboBox::Click, "Cd_Cidade_Click", &Cliente::Cd_Cidade_Change);
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &Cliente::cmdBuscarDadosPersistidos_Click);
    ligar(controle<QPushButton>("cmdConcederPrazo"), &QPushButton::clicked, "cmdConcederPrazo_Click",
          &Cliente::cmdConcederPrazo_Click);
}

// ---- load ----

bool Cliente::Form_Load()
{
    // The customer object needs the system before anything is read or checked through it. Each of
    // the guarded steps stands apart, so that loading can go on past one that fails.
    semPropagarFalha([&] { m_cliente.setObBOSistema(&sistema()); });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlCCliente_C", "FlCCliente_I", "FlCCliente_A", "FlCCliente_E",
                                               DireitosDeEdicao::SomenteUm);
    });
    // These three are fixed for every user and must be set after doUsuario, whose result replaces
    // the whole object.
    direitos.Ic_PermitirImpressao = true;
    direitos.Ic_PermitirImportacao = true;
    direitos.Ic_PermitirExportacao = false;
    if (!iniciarEdicao(direitos))
        return false;
    // The lists are loaded before the form is cleared, so that clearing works on lists that
    // already have their entries.
    semPropagarFalha([&] { carregarListas(); });
    aplicarDireitosDosCampos();
    FacadeForm::LimparFormulario(*this);
    semPropagarFalha([&] { legendasDosPrazos(); });
    TabbedPages& guias = SSTabForm();
    // Starts with page 0 shown and enabled and the others disabled, the same arrangement
    // SSTabForm_Click keeps on every change of page.
    guias.setCurrentIndex(0);
    for (int i = 0; i < guias.count(); ++i)
        guias.pagina(i).setEnabled(i == 0);
    // Called directly once, so that the enabled fields and the focus match the starting state
    // without waiting for a change.
    mObcihGerenciamentoFormulario_MudouAndamento();
    return true;
}

void Cliente::carregarListas()
{
    // Each list loads in its own guard, so one that fails leaves the others usable. The city lists
    // are not here: Cd_Uf_Change loads them for the chosen state.
    for (const char* nome : {"Cd_Uf", "Cd_UFCob", "Cd_CarCob", "Cd_GrupoCliente"})
        semPropagarFalha([&] {
            ComboBox& combo = lista(nome);
            LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), combo, QString());
            combo.setListIndex(0);
        });
}

void Cliente::aplicarDireitosDosCampos()
{
    for (const auto& [flag, controles] : DireitosDosCampos) {
        // Denied unless proved otherwise: if reading the flag fails, the controls of that group
        // are disabled.
        bool permitido = false;
        semPropagarFalha([&] { permitido = flagDoUsuario(flag); });
        for (const char* nome : controles)
            semPropagarFalha([&] { controle<QWidget>(nome)->setEnabled(permitido); });
    }
}

// The company's numbers of days as they are now.
void Cliente::legendasDosPrazos()
{
    const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
    const std::pair<const char*, QString> legendas[] = {
        {"Lbl(28)", QStringLiteral("Cobrar após %1 dias").arg(empresa.Qt_ProAdmCobranca)},
        {"Lbl(31)", QStringLiteral("Bloquear após %1 dias").arg(empresa.Qt_BloqAutCredito)},
        {"Lbl(32)", QStringLiteral("Cancelar após %1 dias").arg(empresa.Qt_CanCredito)},
    };
    for (const auto& [rotulo, texto] : legendas)
        controle<QLabel>(rotulo)->setText(texto);
}

void Cliente::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// In twips: the tabs reach 600 above the screen's bottom and the
// instructions 500 above the tabs' bottom, within their page; a height
// that cannot be set is left as it was.
void Cliente::Form_Resize()
{
    // A resize may arrive while the controls are still being built, so both are looked up and
    // tested before use.
    TabbedPages* guias = findChild<TabbedPages*>(QStringLiteral("SSTabForm"));
    QWidget* instrucao = controle<QWidget>("Rt_IVenda");
    if (!guias || !instrucao)
        return;
    // At the design height this is 7305 - 1020 - 600 = 5685 twips for the tabs, and 5685 - 500 =
    // 5185 for the instruction box unless its page ends sooner. A height of zero or less is not
    // applied.
    const int altura = height() * Twips::PorPixel - guias->y() * Twips::PorPixel - 600;
    if (altura > 0)
        guias->resize(guias->width(), Twips::pixels(altura));
    // Qt's tab strip is taller than the form's sizes allow for: the box stops at its page's bottom.
    const int naPagina = guias->height() - guias->tabBar()->height() - instrucao->y() - Twips::pixels(120);
    const int instrucoes = std::min(Twips::pixels(altura - 500), naPagina);
    if (altura - 500 > 0 && instrucoes > 0)
        instrucao->resize(instrucao->width(), instrucoes);
}

// ---- state ----

void Cliente::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // Once the alteration the check made is left, the copy names the
    // inclusion the user began again.
    if (std::exchange(m_inclusaoContinuadaComoAlteracao, false))
        setNo_AndamentoParaConcluirEReiniciar(Inclusao);
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    // An extension of credit needs a stored customer, so the button is open only during an
    // alteration.
    controle<QWidget>("cmdConcederPrazo")->setEnabled(andamento() == Alteracao);
    const bool incluindo = andamento() == Inclusao;
    QWidget& tipo = lista("No_TipoPessoa");
    // The type and the document say who the person is, so they can be edited only while including.
    // After a read, cmdBuscarDadosPersistidos_Click may open the document box again.
    tipo.setEnabled(incluindo);
    controle<QWidget>("Cd_CgcCpf")->setEnabled(incluindo);
    // The last record may have been concluded on another page, whose
    // container alone is enabled: the type's page is shown through the
    // page switch, or the type could not take the focus.
    if (incluindo)
        SSTabForm().setCurrentIndex(0);
    QWidget& foco = incluindo ? tipo : *controle<QWidget>("Cd_Cliente");
    if (foco.isEnabled() && foco.isVisible())
        foco.setFocus(Qt::OtherFocusReason);
}

// A document still in its box when the conclusion is asked for was never
// checked, and a person of it would be stored again under a new code.
void Cliente::antesDaTransacao()
{
    if (m_documento->antesDaTransacao(andamento() == Inclusao))
        suspenderConclusao();
}

// Stored by another computer since the box's check, say: a customer of the
// company is asked about once the transaction is closed; a person other than
// the one the screen holds is brought in, for the next conclusion to make
// him a customer.
void Cliente::antesDeConcluir()
{
    // A separate customer object is used, so the lookups do not overwrite the record in m_cliente
    // that is about to be saved.
    BOCliente documento;
    documento.setObBOSistema(&sistema());
    VOCliente& vo = documento.ObVO();
    vo.Cd_CgcCpf = controle<MaskEdBox>("Cd_CgcCpf")->Text();
    vo.Cd_PessoaUsuaria = empresaAtual().toInt();
    // When trazerPessoa has brought someone in, his code is in this box. Passing it on lets the
    // check tell him from another person with the same document; an empty box gives 0.
    vo.setCd_Cliente(numeroDoInicio(controle<TextBox>("Cd_Cliente")->Text()));
    if (m_documento->naTransacao(andamento() == Inclusao, documento, &BOCliente::CnpjOuCpfCadastradoComoCliente))
        suspenderConclusao();
}

void Cliente::depoisDaSuspensao()
{
    // Does nothing unless the check inside the transaction found a customer with this document;
    // the code is used up here, so he is asked about once.
    m_documento->depoisDaTransacao();
}

// Concluir e Reiniciar after the document's check made it an alteration
// goes on including, as the user began.
int32_t Cliente::andamentoAoReiniciar() const
{
    return m_inclusaoContinuadaComoAlteracao ? Inclusao : EditingScreen::andamentoAoReiniciar();
}

// The record's own district name, a display value that no read fills, is
// copied after the district code whose reaction showed the name, and would
// leave it empty: every copy of a record, a fetch's or a person's brought
// in, ends with the names read again from the codes.
void Cliente::fimDaCopiaDoRegistro()
{
    // codigoENome sets each code on the record again and reads the name that belongs to it, for
    // the main and the billing address alike.
    for (const Endereco& e : Enderecos)
        codigoENome(e.codigo);
    nenhumaEntradaSemOValor();
}

// A value stored that a fixed list lacks (an older station's) shows as no
// entry, never as the entry the list showed before: a save that does not
// touch the list then leaves it as stored.
void Cliente::nenhumaEntradaSemOValor()
{
    const VOCliente& vo = m_cliente.ObVO();
    for (const auto& [nomes, entradas] : ListasFixas) {
        for (const char* nome : nomes) {
            // Values are compared as numbers with the list's codes. A stored 1 in
            // Ic_DestacarIcmsST, whose list has just 0 and -1, finds no match, and the box is left
            // without a selection.
            const Variant valor = vo.obter(QString::fromLatin1(nome));
            const bool naLista = std::any_of(entradas.begin(), entradas.end(),
                                             [&](const Entrada& e) { return valor.paraDouble() == e.codigo; });
            if (!naLista)
                controle<ComboBox>(nome)->setListIndex(-1);
        }
    }
}

// A file's failure reported inside the conclusion's transaction would roll
// the record back under the success message.
void Cliente::depoisDaGravacao(int32_t estado)
{
    // Other operations, such as a deletion, write no documents. The code box must still hold the
    // customer's code here, because the file names are taken from it.
    if (estado != Inclusao && estado != Alteracao)
        return;
    GravarAssinatura();
    GravarIVenda();
}

// ---- reports ----

void Cliente::Imprimir()
{
    relancarComFonte(Nome, "Imprimir", [&] {
        Relogio::atual().cederInterface();
        // Typing another code without searching leaves m_cliente on the former customer, and the
        // report would be about him. The menu opens only when the box and the record agree and a
        // record was read.
        const int32_t carregado = m_cliente.ObVO().Cd_Cliente();
        if (carregado == 0 || numeroDoInicio(controle<TextBox>("Cd_Cliente")->Text()) != carregado) {
            aviso("Antes de acessar os relatórios é necessário consultar o cliente.", "Consultar registro",
                  vbExclamation);
            return;
        }
        PopUpRelatorios::instancia().mostrar(QStringLiteral("mnuCliente"), *this);
    });
}

// The two reports the report library answers today, and those of the
// customer's accounts.
void Cliente::publicarRelatorios()
{
    using Relatorio = void (RLCliente::*)(BOCliente&);
    const std::pair<const char*, Relatorio> relatorios[] = {
        {"ClienteNotasFiscaisFaturamento", &RLCliente::RelatorioNotasFiscaisFaturamento},
        {"ClienteRecebimentoDeVenda", &RLCliente::RelatorioRecebimentoDeVenda},
    };
    for (const auto& [membro, relatorio] : relatorios)
        publicarRelatorio(membro, [this, relatorio](RLCliente& rl) { (rl.*relatorio)(m_cliente); });
    publicarRelatoriosDasContas();
}

// Each member runs under its own name with a report object of its own.
void Cliente::publicarRelatorio(const char* membro, std::function<void(RLCliente&)> chamar)
{
    // The stored function keeps `membro` as a plain pointer, so callers must pass a literal or
    // text that lives as long as the screen.
    publicarMembro(QLatin1String(membro), [this, membro, chamar] {
        HandlerFailure::guardar(Nome, membro, [&] {
            RLCliente rl;
            rl.setObBOSistema(sistema());
            chamar(rl);
        });
    });
}

void Cliente::legendaDosItensLiberados()
{
    // The caption names the exceptions to the chosen rule: code 1 sells everything except
    // prohibited items, so the report lists those. Position 0 is filler to let the code serve as
    // index; 0 or no choice keeps the caption as it was.
    const char* const legendas[] = {nullptr, "Itens com venda proibida", "Itens com venda permitida",
                                    "Empenhos pendentes"};
    const int codigo = codigoEscolhido(lista("No_RestricaoDeVenda"));
    if (codigo < 1 || codigo > 3)
        return;
    PopUpRelatorios::instancia()
        .item(QStringLiteral("mnuClienteItensComLiberacaoEOuBloqueioDeVenda"))
        ->setText(QString::fromUtf8(legendas[codigo]));
}

void Cliente::Form_Activate()
{
    // The menu is one shared instance and its caption may belong to another window's customer, so
    // it is set again whenever this screen becomes active.
    HandlerFailure::guardar(Nome, "Form_Activate", [&] { legendaDosItensLiberados(); });
}

// ---- card import ----

void Cliente::Importar()
{
    relancarComFonte(Nome, "Importar", [&] {
        Relogio::atual().cederInterface();
        PopUpImportacao::instancia().mostrar(QStringLiteral("mnuCliente"), *this, QPoint(400, 0));
    });
}

// A cancelled dialog imports nothing; a failing line leaves no card of the
// file stored.
void Cliente::ImportarCartaoConvenioCliente()
{
    HandlerFailure::guardar(Nome, "ImportarCartaoConvenioCliente", [&] {
        CommonDialog dialogo(this);
        dialogo.Filter = QStringLiteral("Arquivo texto (*.txt)|*.txt|");
        dialogo.FilterIndex = 1;
        dialogo.DialogTitle = QStringLiteral("Importação arquivos cartões");
        dialogo.ShowOpen();
        if (dialogo.FileName.isEmpty())
            return;
        // With no entry selected this gives 0, the same as "NENHUM".
        const auto layout = static_cast<TipoLayOutArqImpConvCartCliente>(codigoEscolhido(lista("No_LayOutArqImpCartoes")));
        const QString rotulo = QLatin1String(Nome) + QStringLiteral(".ImportarCartaoConvenioCliente");
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        TransacaoAberta transacao(sistema().ObVO(), rotulo);
        m_cliente.ImportarCartoesCliente(dialogo.FileName, layout);
        // Reached only if the import returned without throwing; an exception skips this line, the
        // closing and the success message.
        transacao.gravar();
        conexao.fechar();
        aviso("Importação concluída com sucesso!", "Importação concluída", vbInformation);
    });
}

// ---- documents ----

bool Cliente::GravarAssinatura() { return gravarDocumento("Rt_Assinatura", PastaDasAssinaturas, "GravarAssinatura"); }
bool Cliente::GravarIVenda() { return gravarDocumento("Rt_IVenda", PastaDasInstrucoes, "GravarIVenda"); }
bool Cliente::ConsultarAssinatura()
{
    return consultarDocumento("Rt_Assinatura", PastaDasAssinaturas, "ConsultarAssinatura");
}
bool Cliente::ConsultarIVenda() { return consultarDocumento("Rt_IVenda", PastaDasInstrucoes, "ConsultarIVenda"); }

// A code with "/" or ".." would name a file outside the folder.
QString Cliente::caminhoDoDocumento(const QString& pasta) const
{
    // The file name comes from the code in the box, not from m_cliente.
    const QString texto = controle<TextBox>("Cd_Cliente")->Text().trimmed();
    bool numero = !texto.isEmpty();
    for (const QChar c : texto)
        numero = numero && c.isDigit() && c.unicode() < 0x80;
    // An empty path means there is no usable code: gravarDocumento then writes nothing, and
    // consultarDocumento empties the box.
    if (!numero)
        return {};
    // The code is turned into a number and formatted again, so "007" and "7" both name 7.rtf.
    return Caminhos::juntar(sistema().ObVO().Ds_PathArquivos,
                            pasta + FormatoBR::numero(texto.toDouble(), QStringLiteral("###########0"))
                                + QStringLiteral(".rtf"));
}

bool Cliente::gravarDocumento(const char* caixa, const QString& pasta, const char* membro)
{
    return HandlerFailure::guardar(Nome, membro, [&] {
        const QString caminho = caminhoDoDocumento(pasta);
        if (caminho.isEmpty())
            return;
        QFile arquivo(caminho);
        const QByteArray conteudo = controle<RichTextBox>(caixa)->TextRTF() + "\r\n";
        // Opening with Truncate replaces the former document. Writing fewer bytes than asked is
        // reported as a failure, the same as not being able to open the file.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
            throw falhaDoArquivo("gravar", caminho);
    });
}

// A missing file is an empty document.
bool Cliente::consultarDocumento(const char* caixa, const QString& pasta, const char* membro)
{
    RichTextBox& box = *controle<RichTextBox>(caixa);
    return HandlerFailure::guardar(Nome, membro, [&] {
        const QString caminho = caminhoDoDocumento(pasta);
        QFile arquivo(caminho);
        // The box is emptied so that the former customer's text does not stay on the screen under
        // the new code, where the next save would store it as his.
        if (caminho.isEmpty() || !arquivo.exists()) {
            box.clear();
            return;
        }
        if (!arquivo.open(QIODevice::ReadOnly))
            throw falhaDoArquivo("ler", caminho);
        box.setTextRTF(arquivo.readAll());
    });
}

void Cliente::ConsultarDataDeInclusao()
{
    HandlerFailure::guardar(Nome, "ConsultarDataDeInclusao", [&] {
        // The date belongs to the person, not to the customer record, so a person object is read
        // with the customer's code; both share the same code.
        BOPessoa pessoa;
        pessoa.setObBOSistema(&sistema());
        pessoa.ObVO().Cd_Pessoa = m_cliente.ObVO().Cd_Cliente();
        ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".ConsultarDataDeInclusao"));
        pessoa.Consultar(false);
        conexao.fechar();
        // A person stored without the day has none to show, not the empty date's.
        const QDateTime inclusao = pessoa.ObVO().Dt_Inclusao;
        controle<TextBox>("Dt_Inclusao")
            ->setText(Data::ehZero(inclusao) ? QString() : FormatoBR::data(inclusao, QStringLiteral("dd/mm/yyyy")));
    });
}

// ---- pages and fields ----

// Only the shown page's controls can take the focus; its first field takes it.
void Cliente::SSTabForm_Click(int anterior)
{
    HandlerFailure::guardar(Nome, "SSTabForm_Click", [&] {
        TabbedPages& guias = SSTabForm();
        const int atual = guias.currentIndex();
        // The new page has to be enabled before one of its fields can take the focus, since a
        // control inside a disabled container counts as disabled.
        guias.pagina(anterior).setEnabled(false);
        guias.pagina(atual).setEnabled(true);
        // Outside an inclusion the type is disabled and the document usually is too, so page 0
        // falls through to Cd_IestRg. If no field of the list is enabled, the focus is left where
        // it is.
        for (const char* nome : PrimeirosCampos[atual]) {
            QWidget* campo = controle<QWidget>(nome);
            if (campo->isEnabled()) {
                campo->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });
}

void Cliente::No_TipoPessoa_Change()
{
    // One lookup by type gives the captions and the document mask together. The caption put on
    // Lbl(3) is read again by continuarComoAlteracao as the document's name in its message.
    const TipoDePessoa& t = tipoDePessoa(codigoEscolhido(lista("No_TipoPessoa")));
    const std::pair<const char*, const char*> legendas[] = {
        {"Lbl(3)", t.documento}, {"Lbl(61)", t.registro}, {"Lbl(7)", t.data}, {"Lbl(5)", t.filiacao}};
    for (const auto& [rotulo, legenda] : legendas)
        controle<QLabel>(rotulo)->setText(QString::fromUtf8(legenda));
    controle<MaskEdBox>("Cd_CgcCpf")->setMask(QString::fromUtf8(t.mascara));
}

// A cancelled or insolvent customer's situation is changed only by a user
// who may also block credit.
void Cliente::No_SituacaoCredito_Change()
{
    ComboBox& situacao = lista("No_SituacaoCredito");
    const QString texto = situacao.Text();
    // The choice rests on the text shown, so these words must match the entries in ListasFixas.
    // With just the credit flag, a LIBERADO customer can be changed and a CANCELADO one cannot;
    // without that flag the list is closed in every situation.
    const bool encerrada = texto == QLatin1String("INSOLVENTE") || texto == QLatin1String("CANCELADO");
    situacao.setEnabled(flagDoUsuario("FlCClienteCred_I") && (!encerrada || flagDoUsuario("FlcClienteCobBloq_I")));
}

// ---- field reactions ----

void Cliente::codigoENome(const char* codigo)
{
    // The code must be one of those in Enderecos, as the lookup is not checked.
    const Endereco& e = *endereco(QLatin1String(codigo));
    TextBox& nome = *controle<TextBox>(e.nome);
    try {
        // Setting the code has a guard of its own, so the name is still read if that step fails; a
        // failure in reading the name empties the box. An empty code box sets code 0.
        semPropagarFalha([&] {
            m_cliente.ObVO().definir(QString::fromLatin1(e.codigo), Variant(numeroDoInicio(controle<TextBox>(codigo)->Text())));
        });
        nome.setText(e.nomeDoRegistro(m_cliente));
    } catch (...) {
        nome.setText(QString());
    }
}

void Cliente::teclaDaTela(int& KeyAscii)
{
    QWidget* foco = QApplication::focusWidget();
    // A key of 0 has already been consumed, and without a focused control there is no field to
    // search for.
    if (!foco || KeyAscii == 0)
        return;
    const QString nome = foco->objectName();
    // The address boxes go their own way because their search depends on a city; returning here
    // keeps the key from the customer and payment searches below.
    if (const Endereco* e = endereco(nome)) {
        enderecoKeyPress(e->codigo, KeyAscii);
        return;
    }
    // The customer chosen is read at once; the payment terms go on.
    buscarCodigoNoCampo(KeyAscii, *this, *controle<TextBox>("Cd_Cliente"),
                        {.tabela = QStringLiteral("Cliente"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PeloAndamento,
                         .depois = [this](const QStringList&) { cmdBuscarDadosPersistidos_Click(); }})
        || buscarCodigoNoCampo(KeyAscii, *this, *controle<TextBox>("Cd_Pag"),
                               {.tabela = QStringLiteral("ConPag"), .daEmpresa = true});
}

void Cliente::enderecoKeyPress(const char* codigo, int& KeyAscii)
{
    const Endereco& e = *endereco(QLatin1String(codigo));
    const QByteArray rotina = QByteArray(codigo) + "_KeyPress";
    // Declared outside the guard, so that the test after it sees the result. It stays 0 if reading
    // the city fails, which also stops the search.
    int32_t cidade = 0;
    HandlerFailure::guardar(
        Nome, rotina.constData(),
        [&] {
            cidade = codigoEscolhido(lista(e.cidade));
            if (cidade > 0)
                return;
            // Without a city the key is swallowed, so no code can be typed; the user gets the
            // message and the focus moves to the city list.
            KeyAscii = 0;
            aviso(e.mensagem, e.titulo, vbInformation);
            lista(e.cidade).setFocus(Qt::OtherFocusReason);
        },
        {false, true});
    if (cidade <= 0)
        return;
    const QString tabela = QLatin1String(e.tabela);
    // Limits the search to the chosen city: for a district in city 15 the condition is
    // "Bairro.Cd_Cidade = 15".
    buscarCodigoNoCampo(KeyAscii, *this, *controle<TextBox>(codigo),
                        {.tabela = tabela, .condicao = tabela + QStringLiteral(".Cd_Cidade = ") + QString::number(cidade)});
}

void Cliente::Cd_Uf_Change(const char* estado, const char* cidade)
{
    ComboBox& cidades = lista(cidade);
    // Disabled before the state is examined, so with no state chosen the city list stays closed.
    cidades.setEnabled(false);
    const int32_t uf = codigoEscolhido(lista(estado));
    if (uf == 0)
        return;
    // The filter is built from the state's numeric code, for example " Where Cd_Uf = 35", and the
    // first city loaded becomes the selected one.
    cidades.setEnabled(true);
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), cidades,
                               QStringLiteral(" Where Cd_Uf = ") + QString::number(uf));
    cidades.setListIndex(0);
}

void Cliente::Cd_Cidade_Change()
{
    // While a record is being copied to the screen the city's reaction is off;
    // cmdBuscarDadosPersistidos_Click selects the city again once the copy is complete.
    if (m_carregando)
        return;
    HandlerFailure::guardar(Nome, "Cd_Cidade_Click", [&] {
        try {
            TextBox& logradouro = *controle<TextBox>("Cd_Logradouro");
            TextBox& bairro = *controle<TextBox>("Cd_Bairro");
            // Without a city there can be no street or district. Emptying the boxes also sets
            // their codes on the record to 0, through codigoENome.
            if (codigoEscolhido(lista("Cd_Cidade")) <= 0) {
                logradouro.setText(QString());
                bairro.setText(QString());
                return;
            }
            // The codes come back from the record, and each new text runs codigoENome, which fills
            // in the name.
            logradouro.setText(QString::number(m_cliente.ObVO().Cd_Logradouro()));
            bairro.setText(QString::number(m_cliente.ObVO().Cd_Bairro()));
        } catch (const Erro& e) {
            // A street or district that no longer exists is accepted silently; other errors go on
            // to the guard.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
        }
    });
}

bool Cliente::Cd_CgcCpf_LostFocus()
{
    const QString documento = controle<MaskEdBox>("Cd_CgcCpf")->Text();
    // Outside an inclusion, or with nothing typed besides the mask's marks, there is nothing to
    // check, and the answer is that the screen did not change.
    if (andamento() != Inclusao || BOModulo::RetiraMarcadoCnpjCpf(documento).trimmed().isEmpty())
        return false;
    const QString rotulo = QLatin1String(Nome) + QStringLiteral(".Cd_CgcCpf_LostFocus");
    // Becomes true only when both lookups ran and found nobody. A failure leaves it false, so the
    // method returns true and a conclusion waiting for the answer stops.
    bool deNinguem = false;
    HandlerFailure::guardar(Nome, "Cd_CgcCpf_LostFocus", [&] {
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        VOCliente& vo = m_cliente.ObVO();
        vo.Cd_CgcCpf = documento;
        vo.Cd_PessoaUsuaria = empresaAtual().toInt();
        // The customer lookup comes first: a customer is also a person, and the other order would
        // bring him in as someone new to the role. Either lookup leaves the code it found in vo.
        if (m_cliente.CnpjOuCpfCadastradoComoCliente())
            continuarComoAlteracao(vo.Cd_Cliente());
        else if (m_cliente.CnpjOuCpfCadastradoComoPessoa())
            trazerPessoa(vo.Cd_Cliente());
        else
            deNinguem = true;
        conexao.fechar();
    });
    return !deNinguem;
}

// The success message is chosen by the copy of the operation, which
// follows the state.
void Cliente::continuarComoAlteracao(int32_t cliente)
{
    controle<TextBox>("Cd_Cliente")->setText(QString::number(cliente));
    cmdBuscarDadosPersistidos_Click();
    // Read after the fetch, because the record's type of person may have changed this caption.
    const QString tipo = controle<QLabel>("Lbl(3)")->text();
    CaixaMensagem::atual().mostrar(QStringLiteral("Encontrado registro do ") + tipo
                                       + QStringLiteral(" no cadastro de cliente, inclusão não permitida, a operação "
                                                        "poderá ser continuada como alteração."),
                                   tipo + QStringLiteral(" Cadastrado"), vbOKOnly, vbExclamation);
    ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
    setNo_AndamentoParaConcluirEReiniciar(Alteracao);
    // Set last, since mObcihGerenciamentoFormulario_MudouAndamento clears it; set before the
    // change of state, it could be lost at once. It is used up at the next change of state, which
    // restores the inclusion.
    m_inclusaoContinuadaComoAlteracao = true;
    controle<QWidget>("Cd_IestRg")->setFocus(Qt::OtherFocusReason);
}

// The person row names no state nor city: the record takes those of his
// street or district, and the city's reaction refills street and district
// from the record.
void Cliente::trazerPessoa(int32_t pessoa)
{
    // The code goes to the box as well as to the record, because antesDeConcluir reads it from the
    // box. The state remains an inclusion, so a save makes this person a customer.
    controle<TextBox>("Cd_Cliente")->setText(QString::number(pessoa));
    VOCliente& vo = m_cliente.ObVO();
    vo.setCd_Cliente(pessoa);
    vo.Cd_PessoaUsuaria = empresaAtual().toInt();
    m_cliente.ConsultarPessoa(false);
    FacadeForm::TransferirBOParaForm(*this, m_cliente);
    // m_carregando is off here, so selecting a different main city runs Cd_Cidade_Change and
    // refills the street and district.
    SelecionarCidadesDoRegistro();
    controle<QWidget>("Cd_IestRg")->setFocus(Qt::OtherFocusReason);
}

// The flag is cleared on every path: a failed fetch does not leave the
// main city reaction off.
void Cliente::cmdBuscarDadosPersistidos_Click()
{
    // While this is set, Cd_Cidade_Change returns at once, so a city selected halfway through the
    // copy cannot rewrite the street and district.
    m_carregando = true;
    bool lido = false;
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { lido = FacadeForm::BuscarDadosPersistidos(*this, m_cliente, false); });
    m_carregando = false;
    // After a failed or empty search the cities, documents and date are left alone.
    if (!lido)
        return;
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click", [&] {
        // Runs with the flag already cleared, so that the reaction to the main city works for this
        // selection.
        SelecionarCidadesDoRegistro();
        legendaDosItensLiberados();
        ConsultarAssinatura();
        ConsultarIVenda();
        ConsultarDataDeInclusao();
        const QString documento = controle<MaskEdBox>("Cd_CgcCpf")->Text();
        // The document stays open for correction only when it is neither a valid CPF nor a valid
        // CNPJ.
        controle<QWidget>("Cd_CgcCpf")->setEnabled(!BOModulo::ValidarCPF(documento)
                                                   && !BOModulo::ValidarCnpj(documento));
    });
}

void Cliente::SelecionarCidadesDoRegistro()
{
    const std::pair<const char*, int32_t> cidades[] = {{"Cd_Cidade", m_cliente.ObVO().Cd_Cidade},
                                                       {"Cd_CidadeCob", m_cliente.ObVO().Cd_CidadeCob}};
    // The main and the billing city are handled apart, so a failure with one does not keep the
    // other from being selected.
    for (const auto& [nome, codigo] : cidades)
        semPropagarFalha([&] {
            ComboBox& l = lista(nome);
            if (l.ListCount() == 0) {
                l.clear();
                return;
            }
            // If the city is already selected nothing is done, and its reaction does not run a
            // second time.
            if (codigoEscolhido(l) == codigo)
                return;
            // If the list has no entry with this code, the selection stays as it was.
            for (int i = 0; i < l.ListCount(); ++i)
                if (l.ItemData(i) == codigo) {
                    l.setListIndex(i);
                    return;
                }
        });
}

void Cliente::cmdConcederPrazo_Click()
{
    const QString rotulo = QLatin1String(Nome) + QStringLiteral(".cmdConcederPrazo_Click");
    HandlerFailure::guardar(Nome, "cmdConcederPrazo_Click", [&] {
        // The dialog is created at the first use and kept for later ones; concederPrazo reads the
        // user's answer from it.
        if (!m_data)
            m_data = std::make_unique<SelecaoDeData>(this);
        m_data->MostrarModal();
        // Either right is enough for a customer up to BLOQUEADO (3). For CANCELADO (4) or
        // INSOLVENTE (5) the billing flag is required, whatever the credit flag says.
        const bool credito = flagDoUsuario("FlCClienteCred_I");
        const bool cobranca = flagDoUsuario("FlcClienteCobBloq_I");
        if (!credito && !cobranca) {
            aviso("Você não está autorizado a conceder prazo.", "Operação não permitida", vbExclamation);
            return;
        }
        if (m_cliente.ObVO().No_SituacaoCredito > SituacaoBloqueada && !cobranca) {
            aviso("Você não está autorizado a conceder prazo se o cliente estiver cancelado.",
                  "Operação não permitida", vbExclamation);
            return;
        }
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        if (concederPrazo(m_data->Data()->Value())) {
            // Reads the customer again so that the screen shows the new situation and dates, since
            // the save was made from the record and not from the fields.
            cmdBuscarDadosPersistidos_Click();
            aviso("Prazo concedido com sucesso.", "Prazo concedido", vbInformation);
        } else {
            aviso("Cancelado pelo usuário", "Cancelado pelo usuário", vbInformation);
        }
        conexao.fechar();
    });
}

// The moved block dates, the released situation and the save stand or
// fall together; the customer is written as the search read him.
bool Cliente::concederPrazo(const QDateTime& Dt_Prazo)
{
    // Closing the dialog without choosing a date changes nothing, and the caller reports the
    // cancellation. m_data must already exist, so this is called only after the dialog has been
    // shown.
    if (!m_data->Ic_Selecionou)
        return false;
    TransacaoAberta transacao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".cmdConcederPrazo_Click"));
    // The check runs before the dates and the situation are changed, so if it throws, the record
    // in memory is still as it was read.
    conferirAntesDeGravar(m_cliente);
    m_cliente.concederPrazo(Dt_Prazo);
    m_cliente.ObVO().No_SituacaoCredito = static_cast<Cd_SituacaoCreditoEnum>(SituacaoLiberada);
    PontoDeParada::aqui("Cliente.concederPrazo");
    m_cliente.Salvar();
    // Reached only after the dates were moved and the record saved; an exception in either step
    // skips it.
    transacao.gravar();
    return true;
}

// The name must be that of an existing ComboBox, because the result is dereferenced without a
// test.
ComboBox& Cliente::lista(const char* nome) const { return *controle<ComboBox>(nome); }
// Valid only once the constructor has created the tabs; Form_Resize may run earlier and therefore
// looks them up itself.
TabbedPages& Cliente::SSTabForm() const { return *findChild<TabbedPages*>(QStringLiteral("SSTabForm")); }
