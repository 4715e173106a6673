/*
 * Drives the dialog that turns units of an out product into units of an in product. The work runs
 * as a chain of text changes: leaving the out bar code fills the out code, whose change looks the
 * product up and counts its rules; a single rule fills the in code, whose change looks that
 * product up and recomputes the in quantity. The steps share the rule object in m_transferencia,
 * so its keys are set before each query. m_controleDigitado holds the last field that got a key,
 * which decides when a typed out code is looked up.
 */
#include "ItemTransfEmbalagem.h"

#include "BOEmpresaUsuaria.h"
#include "BOItemTransfEmbalagem.h"
#include "BOProduto.h"
#include "BOProdutoTransferencia.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Relogio.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemTransfEmbalagem.h"
#include "VOProduto.h"
#include "VOProdutoTransferencia.h"
#include "VOSistema.h"
#include "Variant.h"
#include "Vexo.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const Nome = "ItemTransfEmbalagem";
constexpr int AlturaDaFaixa = 3000;

const QString PromptCodigoDeBarras = QStringLiteral("PASSE O PRODUTO PELA LEITORA OU DIGITE O CÓDIGO DE BARRAS");

// The error numbers taken as "no such record", an ordinary answer while the cashier is still
// filling the screen. Any other number is a real failure, to be raised or registered by the
// caller.
bool naoEncontrado(int32_t numero)
{
    return numero == ErroNumero::Validacao || numero == ErroNumero::ChaveNaoInformada
           || numero == ErroNumero::RegistroNaoEncontrado;
}

bool numerico(const TextBox& campo)
{
    return Variant(campo.Text()).ehNumerico();
}

// The number a field holds, 0 when it holds none.
double valorDe(const TextBox& campo)
{
    return numerico(campo) ? Variant(campo.Text()).paraDouble() : 0;
}

}  // namespace

// Builds the controls first, then keeps pointers to the fields, then connects them; the later
// steps need the controls that montar creates.
ItemTransfEmbalagem::ItemTransfEmbalagem(BOSistema& sistema, QWidget* pai) : DialogoDoCaixa(Nome, sistema, pai)
{
    setWindowTitle(QStringLiteral("Transferência de Embalagem"));
    criarFaixaInferior(AlturaDaFaixa, "Qt_UnidadeBaixa");
    // Each entry names its container last, and the positions count from that container: both
    // product rows sit at 480 and still do not overlap, because one is inside fraBaixa and the
    // other inside fraEntrada.
    montar({
        {"Picture1", TipoControle::Label, {}, -1, {120, 60, 8810, 780}},
        {"Linha(0)", TipoControle::Label, {}, -1, {120, 60, 8810, 375}},
        {"Linha(1)", TipoControle::Label, {}, -1, {120, 450, 8810, 375}},
        {"fraBaixa", TipoControle::Frame, QStringLiteral("Saída"), -1, {120, 180, 9000, 900}, {}, 0, "Picture3"},
        {"fraEntrada", TipoControle::Frame, QStringLiteral("Entrada"), -1, {120, 1200, 9000, 900}, {}, 0, "Picture3"},
        {"Lbl(0)", TipoControle::Label, QStringLiteral("Código de Barras"), -1, {120, 240, 1800, 255}, {}, 0, "fraBaixa"},
        {"Lbl(1)", TipoControle::Label, QStringLiteral("Produto"), -1, {2040, 240, 4200, 255}, {}, 0, "fraBaixa"},
        {"Lbl(2)", TipoControle::Label, QStringLiteral("Quant."), -1, {6360, 240, 1200, 255}, {}, 0, "fraBaixa"},
        {"Lbl(3)", TipoControle::Label, QStringLiteral("Preço"), -1, {7680, 240, 1200, 255}, {}, 0, "fraBaixa"},
        {"Cd_CodBarrasBaixa", TipoControle::TextBox, {}, 0, {120, 480, 1800, 315}, {}, 13, "fraBaixa"},
        {"Cd_ProdutoBaixa", TipoControle::TextBox, {}, 1, {2040, 480, 900, 315}, {}, 6, "fraBaixa"},
        {"Nm_ProdutoBaixa", TipoControle::TextBox, {}, 2, {3000, 480, 3240, 315}, {}, 40, "fraBaixa"},
        {"Qt_UnidadeBaixa", TipoControle::TextBox, {}, 3, {6360, 480, 1200, 315}, {}, 0, "fraBaixa"},
        {"Vl_PrecoBaixa", TipoControle::TextBox, {}, 4, {7680, 480, 1200, 315}, {}, 40, "fraBaixa"},
        {"Lbl(4)", TipoControle::Label, QStringLiteral("Código de Barras"), -1, {120, 240, 1800, 255}, {}, 0, "fraEntrada"},
        {"Lbl(5)", TipoControle::Label, QStringLiteral("Produto"), -1, {2040, 240, 4200, 255}, {}, 0, "fraEntrada"},
        {"Lbl(6)", TipoControle::Label, QStringLiteral("Quant."), -1, {6360, 240, 1200, 255}, {}, 0, "fraEntrada"},
        {"Lbl(7)", TipoControle::Label, QStringLiteral("Preço"), -1, {7680, 240, 1200, 255}, {}, 0, "fraEntrada"},
        {"Cd_CodBarrasEntrada", TipoControle::TextBox, {}, 5, {120, 480, 1800, 315}, {}, 13, "fraEntrada"},
        {"Cd_ProdutoEntrada", TipoControle::TextBox, {}, 6, {2040, 480, 900, 315}, {}, 6, "fraEntrada"},
        {"Nm_ProdutoEntrada", TipoControle::TextBox, {}, 7, {3000, 480, 3240, 315}, {}, 40, "fraEntrada"},
        {"Qt_UnidadeEntrada", TipoControle::TextBox, {}, 8, {6360, 480, 1200, 315}, {}, 13, "fraEntrada"},
        {"Vl_PrecoEntrada", TipoControle::TextBox, {}, 9, {7680, 480, 1200, 315}, {}, 40, "fraEntrada"},
        {"cmdConcluir", TipoControle::CommandButton, QStringLiteral("C&oncluir "), 10, {5880, 2220, 1500, 375}, {}, 0,
         "Picture3"},
        {"cmdCancelar", TipoControle::CommandButton, QStringLiteral("&Cancelar"), 11, {7500, 2220, 1500, 375}, {}, 0,
         "Picture3"},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(9360, 3900);
    const auto campo = [this](const char* nome) { return controle<TextBox>(nome); };
    m_baixa = {campo("Cd_CodBarrasBaixa"), campo("Cd_ProdutoBaixa"), campo("Nm_ProdutoBaixa"), campo("Vl_PrecoBaixa")};
    m_entrada = {campo("Cd_CodBarrasEntrada"), campo("Cd_ProdutoEntrada"), campo("Nm_ProdutoEntrada"),
                 campo("Vl_PrecoEntrada")};
    m_qtBaixa = campo("Qt_UnidadeBaixa");
    m_qtEntrada = campo("Qt_UnidadeEntrada");
    // These fields are written by the code alone. The in quantity is among them because it must
    // stay the product of the out quantity and the rule's factor.
    for (TextBox* t : {m_baixa.nome, m_baixa.preco, m_entrada.nome, m_entrada.preco, m_qtEntrada})
        t->setLocked(true);
    for (TextBox* t : {m_baixa.codBarras, m_baixa.codigo, m_qtBaixa, m_entrada.codBarras, m_entrada.codigo}) {
        ligar(t, GotFocus, t->objectName().toLatin1() + "_GotFocus", [this, t] { aoGanharFoco(t); });
        ligar(t, LostFocus, t->objectName().toLatin1() + "_LostFocus", [this, t] { aoPerderFoco(t); });
    }
    // textChanged fires for setText as well as for typing, which is what carries a bar code or a
    // single rule on to the next lookup. It does not fire when the new text equals the old one, so
    // a step that must run in that case has to be called outright.
    connect(m_baixa.codigo, &QLineEdit::textChanged, this, &ItemTransfEmbalagem::Cd_ProdutoBaixa_Change);
    connect(m_entrada.codigo, &QLineEdit::textChanged, this, &ItemTransfEmbalagem::Cd_ProdutoEntrada_Change);
    connect(m_qtBaixa, &QLineEdit::textChanged, this, &ItemTransfEmbalagem::CalculaQtEntradaPelaSaida);
    ligar(controle<QPushButton>("cmdConcluir"), &QPushButton::clicked,
          "cmdConcluir_Click", &ItemTransfEmbalagem::cmdConcluir_Click);
    ligar(controle<QPushButton>("cmdCancelar"), &QPushButton::clicked,
          "cmdCancelar_Click", &ItemTransfEmbalagem::cmdCancelar_Click);
}

ItemTransfEmbalagem::~ItemTransfEmbalagem() = default;

bool ItemTransfEmbalagem::Form_Load()
{
    // Three guarded steps instead of one, so that a failure in the panel or in the colour does not
    // keep the rule object from being created. The form opens whatever the outcome, hence the null
    // test in CalculaQtEntradaPelaSaida.
    protegido("Form_Load", [&] { aplicarPainelSuperior(); });
    protegido("Form_Load", [&] {
        m_transferencia = std::make_unique<BOProdutoTransferencia>();
        m_transferencia->setObBOSistema(&m_sistema);
    });
    protegido("Form_Load", [&] { aplicarCorDeFundo(); });
    return true;
}

void ItemTransfEmbalagem::Form_Unload(bool&)
{
    m_transferencia.reset();
}

// The code fields take digits alone, "?" opening the product search; the
// last field typed in tells a typed out code from one a step put there.
void ItemTransfEmbalagem::Form_KeyPress(int& KeyAscii)
{
    // Noted before the key is dealt with, so that Cd_ProdutoBaixa_Change can already see who
    // caused the change. Enter counts as a key here too.
    QWidget* ativo = focusWidget();
    for (TextBox* t : {m_baixa.codBarras, m_baixa.codigo, m_qtBaixa, m_entrada.codBarras, m_entrada.codigo})
        if (ativo == t)
            m_controleDigitado = t->objectName();
    // Null when the focus is on something other than a TextBox; null differs from both code
    // fields, so such a key goes to the base class.
    auto* codigo = qobject_cast<TextBox*>(ativo);
    if (codigo != m_baixa.codigo && codigo != m_entrada.codigo) {
        DialogoDoCaixa::Form_KeyPress(KeyAscii);
        return;
    }
    // Enter and Esc keep the dialog's common handling; the other keys pass through the product
    // code filter.
    if (KeyAscii == 13 || KeyAscii == 27)
        DialogoDoCaixa::Form_KeyPress(KeyAscii);
    else
        filtrarCodigoDeProduto(KeyAscii, *codigo);
}

void ItemTransfEmbalagem::aoGanharFoco(QObject* campo)
{
    QLabel* prompt = controle<QLabel>("Linha(0)");
    if (campo == m_baixa.codBarras || campo == m_entrada.codBarras)
        prompt->setText(PromptCodigoDeBarras);
    else if (campo == m_baixa.codigo)
        prompt->setText(QStringLiteral("DIGITE O CÓDIGO DO PRODUTO"));
    else if (campo == m_entrada.codigo)
        prompt->setText(QStringLiteral("DIGITE O CODIGO DO PRODUTO"));
    else if (campo == m_qtBaixa)
        prompt->setText(QStringLiteral("DIGITE A QUANTIDADE DE SAÍDA."));
    // An out code already filled in hands the focus back to the bar code field, so it is not
    // edited in place.
    if (campo == m_baixa.codigo && numerico(*m_baixa.codigo))
        m_baixa.codBarras->setFocus();
}

void ItemTransfEmbalagem::aoPerderFoco(QObject* campo)
{
    if (campo == m_baixa.codBarras)
        Cd_CodBarrasBaixa_LostFocus();
    else if (campo == m_entrada.codBarras)
        Cd_CodBarrasEntrada_LostFocus();
    else if (campo == m_baixa.codigo)
        Cd_ProdutoBaixa_LostFocus();
    else if (campo == m_entrada.codigo)
        Cd_ProdutoEntrada_LostFocus();
}

// Looks the product up by one key and fills the line from the answer. The bar code path also
// writes the code, which sets off the line's Change handler, so a call can run other lookups
// before it returns.
bool ItemTransfEmbalagem::consultarProduto(Linha& linha, bool porCodigo, const char* rotina)
{
    BOProduto produto;
    produto.setObBOSistema(&m_sistema);
    VOProduto& vo = produto.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = empresa();
    // A code field without a number is asked for as product 0, since valorDe gives 0 for it.
    if (porCodigo)
        vo.Cd_Produto = int32_t(valorDe(*linha.codigo));
    else
        vo.Cd_CodBarras = linha.codBarras->Text();
    try {
        ConexaoAberta conexao(m_sistema.ObVO(), rotulo(rotina));
        produto.Consultar(false, true);
        conexao.fechar();
    } catch (const Erro& e) {
        // Only the "no such record" numbers become false. The rest go up to the protegido of the
        // calling handler.
        if (naoEncontrado(e.numero()))
            return false;
        throw;
    }
    // The code must be written before the name and the price: its change runs
    // Cd_ProdutoBaixa_Change or Cd_ProdutoEntrada_Change, which blank both. In the other order the
    // line would end up with a code and no name, and camposValidos would refuse it.
    if (!porCodigo)
        linha.codigo->setText(QString::number(vo.Cd_Produto));
    linha.nome->setText(vo.Nm_Produto);
    linha.preco->setText(FormatoBR::numero(vo.Vl_Preco, QStringLiteral("###,###,##0.00")));
    return true;
}

void ItemTransfEmbalagem::produtoNaoEncontrado()
{
    CaixaMensagem::atual().mostrar(QStringLiteral("Produto nao encontrado, tecle enter."), Vexo::TituloAplicacao,
                                   vbOKOnly, vbSemIcone);
}

// The line is blanked first so that nothing of the previous product stays beside the new bar code.
// Blanking the code also makes the later setText a real change, even when the same product is read
// twice, and so the rules are counted again.
void ItemTransfEmbalagem::Cd_CodBarrasBaixa_LostFocus()
{
    protegido("ConsultarPreco", [&] {
        for (TextBox* t : {m_baixa.codigo, m_baixa.nome, m_baixa.preco})
            t->setText(QString());
        if (consultarProduto(m_baixa, false, "ConsultarPreco")) {
            // A quantity already typed is kept; otherwise one unit is assumed, and writing it
            // recomputes the in quantity.
            if (!numerico(*m_qtBaixa))
                m_qtBaixa->setText(QStringLiteral("1"));
            return;
        }
        // Leaving the field blank is no mistake, so it gets no message. Either way the out code is
        // enabled, since a single rule may have disabled it, and the product can then be given by
        // code.
        if (!m_baixa.codBarras->Text().isEmpty())
            produtoNaoEncontrado();
        m_baixa.codBarras->setText(QString());
        m_baixa.codigo->setEnabled(true);
    });
}

void ItemTransfEmbalagem::Cd_CodBarrasEntrada_LostFocus()
{
    protegido("ConsultarPreco", [&] {
        for (TextBox* t : {m_entrada.codigo, m_entrada.nome, m_entrada.preco})
            t->setText(QString());
        if (consultarProduto(m_entrada, false, "ConsultarPreco")) {
            // The change of the in code has normally computed the quantity by now; this covers the
            // case where it is still without a number.
            if (!numerico(*m_qtEntrada))
                CalculaQtEntradaPelaSaida();
            return;
        }
        if (!m_entrada.codBarras->Text().isEmpty())
            CaixaMensagem::atual().mostrar(QStringLiteral("Produto não encontrado"),
                                           QStringLiteral("Produto não encontrado"), vbOKOnly, vbExclamation);
        m_entrada.codBarras->setText(QString());
    });
}

// Name and price go at once because they belong to the old code. While the code is being typed the
// lookup waits for the field to be left: typing 123 does not look up 1 and 12 on the way. A code
// written by another step is looked up here, without a message.
void ItemTransfEmbalagem::Cd_ProdutoBaixa_Change()
{
    m_baixa.nome->setText(QString());
    m_baixa.preco->setText(QString());
    m_transferenciaUnica = false;
    if (m_controleDigitado != m_baixa.codigo->objectName())
        avaliarProdutoBaixa(false);
}

void ItemTransfEmbalagem::Cd_ProdutoBaixa_LostFocus()
{
    // A code that came from the bar code was already evaluated by the Change handler, so only a
    // typed one is handled here.
    if (m_controleDigitado != m_baixa.codigo->objectName())
        return;
    m_baixa.nome->setText(QString());
    m_baixa.preco->setText(QString());
    if (numerico(*m_baixa.codigo))
        avaliarProdutoBaixa(true);
}

// Looks up the out product, counts its rules and sets the in side to match. With exactly one rule
// the pair is settled and its code fields are closed; with none or several the in product is left
// for the cashier to give.
void ItemTransfEmbalagem::avaliarProdutoBaixa(bool avisarSeNaoEncontrar)
{
    protegido("Cd_ProdutoBaixa_Change", [&] {
        if (!consultarProduto(m_baixa, true, "Cd_ProdutoBaixa_Change")) {
            if (avisarSeNaoEncontrar)
                produtoNaoEncontrado();
            return;
        }
        VOProdutoTransferencia& regra = m_transferencia->ObVO();
        regra.Cd_PessoaUsuaria = empresa();
        // The count is asked for by company and out product, and the single rule's in product is
        // read from this same object further down.
        regra.Cd_ProdutoBaixa = int32_t(valorDe(*m_baixa.codigo));
        ConexaoAberta conexao(m_sistema.ObVO(), rotulo("Cd_ProdutoBaixa_Change"));
        const int32_t regras = m_transferencia->QuantidadeProdutoTransferencia();
        // Closed before the fields are written, because those writes start lookups that open
        // connections of their own.
        conexao.fechar();
        m_transferenciaUnica = regras == 1;
        for (TextBox* t : {m_entrada.codBarras, m_entrada.codigo, m_baixa.codigo})
            t->setEnabled(!m_transferenciaUnica);
        if (m_transferenciaUnica) {
            m_qtBaixa->setFocus();
            // Writing the code runs Cd_ProdutoEntrada_Change, which fills the in product's name
            // and price.
            m_entrada.codigo->setText(QString::number(regra.Cd_ProdutoEntrada));
        } else {
            m_entrada.codBarras->setText(QString());
            m_entrada.codigo->setText(QString());
        }
        // Needed even though the in code's change computes too: when the new out product leads to
        // the same in code, setText changes nothing and no signal comes.
        CalculaQtEntradaPelaSaida();
    });
}

// Unlike the out code, this one is looked up at each change, typed or not, and a miss is silent
// because the code may be half typed. The message waits for Cd_ProdutoEntrada_LostFocus.
void ItemTransfEmbalagem::Cd_ProdutoEntrada_Change()
{
    m_entrada.nome->setText(QString());
    m_entrada.preco->setText(QString());
    protegido("Cd_ProdutoEntrada_Change", [&] {
        consultarProduto(m_entrada, true, "Cd_ProdutoEntrada_Change");
        CalculaQtEntradaPelaSaida();
    });
}

void ItemTransfEmbalagem::Cd_ProdutoEntrada_LostFocus()
{
    m_entrada.nome->setText(QString());
    m_entrada.preco->setText(QString());
    if (!numerico(*m_entrada.codigo))
        return;
    protegido("Cd_ProdutoEntrada_Change", [&] {
        if (!consultarProduto(m_entrada, true, "Cd_ProdutoEntrada_Change"))
            produtoNaoEncontrado();
    });
}

// Reads the rule of the pair on screen into m_transferencia, where the caller finds the factor. A
// missing rule comes out as an exception, which the two callers treat differently: the calculation
// leaves the quantity blank, Concluir tells the cashier.
void ItemTransfEmbalagem::consultarRegra(const char* rotina)
{
    VOProdutoTransferencia& regra = m_transferencia->ObVO();
    regra.Cd_PessoaUsuaria = empresa();
    regra.Cd_ProdutoBaixa = int32_t(valorDe(*m_baixa.codigo));
    regra.Cd_ProdutoEntrada = int32_t(valorDe(*m_entrada.codigo));
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo(rotina));
    m_transferencia->Consultar(false);
    conexao.fechar();
}

// A failure other than a missing rule is given one more try on a connection
// opened again.
void ItemTransfEmbalagem::CalculaQtEntradaPelaSaida()
{
    // Blanked before anything else, so no early return can leave a quantity computed for another
    // pair or another out quantity.
    m_qtEntrada->setText(QString());
    // The names are tested as well as the codes because a name is what shows that the lookup found
    // the product; a code alone may be half typed.
    const bool completo = numerico(*m_qtBaixa) && numerico(*m_baixa.codigo) && numerico(*m_entrada.codigo)
                          && !m_baixa.nome->Text().trimmed().isEmpty() && !m_entrada.nome->Text().trimmed().isEmpty();
    if (!completo || !m_transferencia)
        return;
    for (int tentativa = 0;; ++tentativa) {
        try {
            consultarRegra("CalculaQtEntradaPelaSaida");
            const Currency fator = m_transferencia->ObVO().Qt_FatorMultiplicacao;
            // An out quantity of 2 under a factor of 12 gives 24. A factor of zero leaves the
            // field blank, and camposValidos then refuses the transfer.
            if (fator != Currency())
                m_qtEntrada->setText(Variant(Variant(m_qtBaixa->Text()).paraCurrency() * fator).paraString());
            return;
        } catch (...) {
            if (naoEncontrado(Erro::atual().numero()))
                return;
            if (tentativa > 0) {
                // Registered and not raised, since this runs inside text changes; the quantity
                // stays blank.
                registrar("CalculaQtEntradaPelaSaida");
                return;
            }
        }
    }
}

bool ItemTransfEmbalagem::camposValidos()
{
    const QString saida = QStringLiteral("Codigo do produto de saida nao foi informado ou e invalido");
    const QString entrada = QStringLiteral("Codigo do produto de entrada nao foi informado ou e invalido");
    // The checks run in this order and the first that fails wins. A numeric code whose product was
    // not found passes the code test and fails on the blank name, with the same message and the
    // same field to mend.
    const struct {
        bool falha;
        QString mensagem;
        TextBox* campo;
    } regras[] = {
        {!numerico(*m_qtBaixa), QStringLiteral("Quantidade de saida do produto nao foi informada ou e invalida"),
         m_qtBaixa},
        {!numerico(*m_baixa.codigo), saida, m_baixa.codigo},
        {m_baixa.nome->Text().trimmed().isEmpty(), saida, m_baixa.codigo},
        {!numerico(*m_qtEntrada), QStringLiteral("Quantidade de entrada do produto nao foi informada ou e invalida"),
         m_qtEntrada},
        {!numerico(*m_entrada.codigo), entrada, m_entrada.codigo},
        {m_entrada.nome->Text().trimmed().isEmpty(), entrada, m_entrada.codigo},
    };
    for (const auto& r : regras)
        if (r.falha) {
            CaixaMensagem::atual().mostrar(r.mensagem, QStringLiteral("Erro de validacao"), vbOKOnly, vbExclamation);
            r.campo->setFocus();
            return false;
        }
    return true;
}

// The ledger movements and the row go in one transaction: all or nothing.
void ItemTransfEmbalagem::cmdConcluir_Click()
{
    VOSistema& sistema = m_sistema.ObVO();
    try {
        ConexaoAberta conexao(sistema, rotulo("cmdConcluir_Click"));
        TransacaoAberta transacao(sistema, QStringLiteral("cmdConcluir_Click"));
        // The rule is read before the fields are checked, so a pair without a rule gets the
        // message of the catch below and not one about its fields.
        consultarRegra("cmdConcluir_Click");
        // Returns before transacao.gravar, with nothing written yet.
        if (!camposValidos())
            return;
        BOItemTransfEmbalagem item;
        item.setObBOSistema(&m_sistema);
        VOItemTransfEmbalagem& vo = item.ObVO();
        vo.Cd_PessoaUsuaria = empresa();
        vo.Dt_Transferencia = Data::semHora(Relogio::atual().agora());
        // The codes and quantities come from the screen; the in quantity is the one
        // CalculaQtEntradaPelaSaida worked out.
        vo.Cd_ProdutoBaixa = int32_t(valorDe(*m_baixa.codigo));
        vo.Qt_UnidadeBaixa = Variant(m_qtBaixa->Text()).paraCurrency().paraDouble();
        vo.Cd_ProdutoEntrada = int32_t(valorDe(*m_entrada.codigo));
        vo.Qt_UnidadeEntrada = Variant(m_qtEntrada->Text()).paraCurrency().paraDouble();
        item.Incluir(m_sistema.ObBOEmpresaUsuaria().ObVO().Ic_BloquearVendaQuandoEstoqueForNegativo);
        transacao.gravar();
        conexao.fechar();
    } catch (...) {
        const int32_t numero = Erro::atual().numero();
        // Narrower than naoEncontrado: a Validacao error is registered here instead of being told
        // as a missing rule.
        if (numero != ErroNumero::ChaveNaoInformada && numero != ErroNumero::RegistroNaoEncontrado) {
            registrar("cmdConcluir_Click");
            return;
        }
        CaixaMensagem::atual().mostrar(QStringLiteral("Não encontrado registro para essa transferencia."),
                                       QStringLiteral("Não encontado registro para essa transferencia"), vbOKOnly,
                                       vbExclamation);
        m_entrada.codBarras->setText(QString());
        return;
    }
    // Reached only after the commit, as the catch returns in both its branches; after a failure
    // the fields stay filled for another try.
    LimparTransferencia();
    if (m_baixa.codBarras->isVisible() && m_baixa.codBarras->isEnabled())
        m_baixa.codBarras->setFocus();
}

void ItemTransfEmbalagem::cmdCancelar_Click()
{
    protegido("cmdCancelar_Click", [&] {
        LimparTransferencia();
        m_baixa.codBarras->setFocus();
    });
}

// Brings the screen back to one unit out and no products. Clearing the codes sets off their Change
// handlers, so each field is cleared under its own guard and a failure in one does not leave the
// others filled.
void ItemTransfEmbalagem::LimparTransferencia()
{
    m_qtBaixa->setText(QStringLiteral("1"));
    for (TextBox* t : {m_baixa.codBarras, m_baixa.codigo, m_baixa.nome, m_baixa.preco, m_qtEntrada,
                       m_entrada.codBarras, m_entrada.codigo, m_entrada.nome, m_entrada.preco})
        semPropagarFalha([&] { t->setText(QString()); });
    // A single rule closes this field, and the next transfer must be able to start from it.
    m_baixa.codigo->setEnabled(true);
}
