/*
 * Withdraws receipts from the cash drawer and registers the withdrawal on the fiscal printer. It
 * works in two ways: an amount typed for type Dinheiro, or a sum of receipts ticked in a list,
 * which also serves Dinheiro when the company setting asks for it. Choosing the type picks the
 * layout and loads the list; each tick adds a receipt to m_recebimentos or takes it out and moves
 * the totals with it. Saving sends the total to the printer and, for ticked receipts, stamps the
 * collection in one transaction. The list, the collection and the totals must therefore agree at
 * all times.
 */
#include "Sangria.h"

#include "BOEmpresaUsuaria.h"
#include "BOModuloTexto.h"
#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "BOCaixa.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "DALRecebimentos.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "ImpressoraFiscal.h"
#include "LoteDeGravacao.h"
#include "OptionButton.h"
#include "Recordset.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "Twips.h"
#include "VOCaixa.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"
#include "ValorDigitado.h"
#include "Variant.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const char* const Nome = "Sangria";
// The one receipt type that can be withdrawn as a typed amount; tipoEscolhido is compared with it
// both when the layout is chosen and when the withdrawal is saved.
constexpr uint8_t Dinheiro = 5;
const QString FormatoValor = QStringLiteral("###,###,##0.00");
constexpr int Largura = 4560;

// Where the buttons go and how tall the form is in each layout.
struct Layout {
    int gravar;
    int fechar;
    int altura;
};
// In twips. With the typed amount the buttons move up to 1410, just below the amount box, which
// ends at 960 + 315 = 1275. With the list they stay at 5850, below the options that end at 5280 +
// 255 = 5535.
constexpr Layout PorValorDigitado{1410, 1800, 2650};
constexpr Layout PorMarcacao{5850, 6240, 7150};

// Number, document in 6 and amount in 9 columns.
QString entrada(const db::Recordset& rs)
{
    QString documento = rs.valor(QStringLiteral("Nm_IdDocumentoRec")).paraString();
    // No thousands separator, so that amounts up to six digits and two decimals fill exactly the
    // nine columns: 123456 and 78 cents take 6 + 1 + 2. The columns line up because the list uses
    // a fixed width font.
    QString valor = FormatoBR::numero(rs.valor(QStringLiteral("Vl_Recebimento")).paraCurrency(), QStringLiteral("#####0.00"));
    return QString::number(rs.valor(QStringLiteral("No_Recebimento")).paraLong()) + QLatin1Char(' ')
           + BOModulo::FixaTamanhoVariavel(documento, 6, QStringLiteral(" "), 0) + QLatin1Char(' ')
           + BOModulo::FixaTamanhoVariavel(valor, 9, QStringLiteral(" "), 1);
}

}  // namespace

// The base class is initialised before the member, so *estacao.sistema is read before estacao is
// moved from.
Sangria::Sangria(EstacaoDoCaixa estacao, QWidget* pai)
    : DialogoDoCaixa(Nome, *estacao.sistema, pai), m_estacao(std::move(estacao))
{
    setWindowTitle(QStringLiteral("Sangria"));
    montar({
        {"Lbl(1)", TipoControle::Label, QStringLiteral("Tipo do recebimento"), -1, {120, 120, 4200, 255}},
        {"Cd_TipoRecebimento", TipoControle::ComboBox, {}, 0, {120, 360, 4200, 315}},
        {"Lbl(2)", TipoControle::Label, QStringLiteral("Valor"), -1, {120, 720, 1800, 255}},
        {"Vl_Total", TipoControle::TextBox, {}, 1, {120, 960, 1800, 315}},
        {"Lbl(3)", TipoControle::Label, QStringLiteral("Quantidade"), -1, {2160, 720, 1500, 255}},
        {"Qt_Total", TipoControle::TextBox, {}, 2, {2160, 960, 1200, 315}},
        {"Lbl(0)", TipoControle::Label, QStringLiteral("Recebimentos"), -1, {120, 1380, 4200, 255}},
        {"optMarcar(0)", TipoControle::OptionButton, QStringLiteral("&Marcar todos"), 4, {120, 5280, 2000, 255}},
        {"optMarcar(1)", TipoControle::OptionButton, QStringLiteral("&Desmarcar todos"), 5, {2280, 5280, 2000, 255}},
        {"optMarcar(2)", TipoControle::OptionButton, {}, -1, {120, 5520, 100, 100}},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 6,
         {120, PorMarcacao.gravar, 4200, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 7,
         {120, PorMarcacao.fechar, 4200, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(Largura, PorMarcacao.altura);
    m_tipo = controle<ComboBox>("Cd_TipoRecebimento");
    m_valor = controle<TextBox>("Vl_Total");
    m_quantidade = controle<TextBox>("Qt_Total");
    for (TextBox* t : {m_valor, m_quantidade})
        t->setAlignment(Qt::AlignRight);
    // Starts as a sum that is not typed, out of the Tab path; aplicarLayout opens it when the
    // amount is to be typed.
    m_valor->setLocked(true);
    m_valor->setFocusPolicy(Qt::ClickFocus);
    ligar(m_valor, GotFocus, "Vl_Total_GotFocus", &Sangria::Vl_Total_GotFocus);
    ligar(m_valor, LostFocus, "Vl_Total_LostFocus", &Sangria::Vl_Total_LostFocus);

    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("ListRecebimentos"));
    m_lista->setFont(QFont(QStringLiteral("Courier New"), 8));
    m_lista->setGeometry(Twips::retangulo(120, 1620, 4200, 3600));
    // The list is created apart from montar, so its place between the quantity and the options is
    // set by hand.
    setTabOrder(m_quantidade, m_lista);
    setTabOrder(m_lista, controle<OptionButton>("optMarcar(0)"));
    // itemChanged fires for any change to an item, its flags and data included, not just for the
    // tick. While the list is being filled m_preenchendo holds these signals back; without it each
    // new row would be taken for a click.
    connect(m_lista, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_preenchendo)
            ListRecebimentos_ItemCheck(m_lista->row(item));
    });
    // Never shown: it is chosen at the end of a complete pass, so that neither of the visible
    // options stays marked.
    controle<OptionButton>("optMarcar(2)")->hide();
    for (int i : {0, 1}) {
        auto* opcao = controle<OptionButton>(i == 0 ? "optMarcar(0)" : "optMarcar(1)");
        connect(opcao, &OptionButton::Click, this, [this, i] { optMarcar_Click(i); });
    }
    connect(m_tipo, &ComboBox::Click, this, &Sangria::Cd_TipoRecebimento_Click);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &Sangria::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &Sangria::cmdFecharSemGravar_Click);
}

Sangria::~Sangria() = default;

// The printer must pass the identity check before anything shows.
bool Sangria::Form_Load()
{
    // Stays false when the check itself fails, so an error keeps the form shut just as a refusal
    // does.
    bool conferida = false;
    protegido("Form_Load", [&] { conferida = m_estacao.ConfereSerieEGTdoECF(); });
    if (!conferida)
        return false;
    protegido("Form_Load", [&] {
        m_lista->clear();
        zerarTotais();
    });
    protegido("CarregarTiposRecebimento", [&] {
        carregarTiposRecebimento(*m_tipo, "Fl_DisNaVenda");
        // The first arrow key then chooses the first type, the only one of a
        // station that withdraws cash alone.
        m_tipo->setCurrentIndex(-1);
    });
    protegido("IniciarObjetosBO", [&] { IniciarObjetosBO(); });
    return true;
}

void Sangria::Form_Unload(bool&)
{
    m_recebimentos.reset();
}

void Sangria::showEvent(QShowEvent* e)
{
    DialogoDoCaixa::showEvent(e);
    m_tipo->setFocus();
}

// Starts an empty collection, dropping the receipts gathered so far. It must go along with a
// cleared list and zeroed totals.
void Sangria::IniciarObjetosBO()
{
    m_recebimentos = std::make_unique<BORecebimentos>();
    m_recebimentos->setObBOSistema(&m_sistema);
}

void Sangria::zerarTotais()
{
    m_valor->setText(QStringLiteral("0"));
    m_quantidade->setText(QStringLiteral("0"));
}

uint8_t Sangria::tipoEscolhido() const
{
    return Variant(itemEscolhido(*m_tipo)).paraByte();
}

// With this setting on, Dinheiro is withdrawn by ticking receipts like the other types, and the
// typed layout is never applied.
bool Sangria::porLancamento() const
{
    return m_sistema.ObBOEmpresaUsuaria().ObVO().Ic_FazerSangriaDeDinheiroPorLancamento;
}

// The typed amount shows the type and the amount alone, editable.
void Sangria::aplicarLayout(bool porValorDigitado)
{
    for (const char* nome : {"Lbl(3)", "Qt_Total", "Lbl(0)", "optMarcar(0)", "optMarcar(1)"})
        controle<QWidget>(nome)->setVisible(!porValorDigitado);
    m_lista->setVisible(!porValorDigitado);
    // Besides stopping the typing, the lock tells the two ways apart later: nadaAGravar,
    // cmdGravarFechar_Click and Vl_Total_GotFocus read an unlocked field as a typed amount.
    m_valor->setLocked(!porValorDigitado);
    m_valor->setFocusPolicy(porValorDigitado ? Qt::StrongFocus : Qt::ClickFocus);
    const Layout& l = porValorDigitado ? PorValorDigitado : PorMarcacao;
    for (const auto& [nome, topo] : {std::pair{"cmdGravarFechar", l.gravar}, std::pair{"cmdFecharSemGravar", l.fechar}})
        controle<QPushButton>(nome)->move(controle<QPushButton>(nome)->x(), Twips::pixels(topo));
    definirTamanhoTwips(Largura, l.altura);
}

void Sangria::Cd_TipoRecebimento_Click()
{
    protegido("Cd_TipoRecebimento_Change", [&] {
        const uint8_t tipo = tipoEscolhido();
        // When the company withdraws by receipt the layout is left as the constructor made it,
        // which is the one with the list.
        if (!porLancamento()) {
            aplicarLayout(tipo == Dinheiro);
            // A typed amount needs no list, so no receipts are read.
            if (tipo == Dinheiro)
                return;
        }
        BOSistema& sistema = m_sistema;
        ConexaoAberta conexao(sistema.ObVO(), rotulo("Cd_TipoRecebimento_Change"));
        VOTipoRecebimento registroDoTipo;
        registroDoTipo.Cd_TipoRecebimento = tipo;
        DALRecebimentos recebimentos;
        recebimentos.setObVOSistema(&sistema.ObVO());
        db::Recordset& rs = recebimentos.ConsultarRecebimentosNaoSangradosDoCaixa(
            m_estacao.caixa->ObVO(), registroDoTipo, sistema.ObVO().No_Ecf);
        // Collection, list and totals start over together. A receipt kept from the previous type
        // would be stamped without being on the list or in the amount printed.
        IniciarObjetosBO();
        m_preenchendo = true;
        m_lista->clear();
        zerarTotais();
        const int16_t maximo = sistema.ObVO().Qt_MaximaRecebimentoPorSangria;
        int contador = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            // The warning comes on the first row beyond the limit, before it is added. With a
            // maximum of 50, fifty receipts fill the list in silence, and a fifty-first brings the
            // message and ends the loop.
            if (++contador > maximo) {
                CaixaMensagem::atual().mostrar(
                    QStringLiteral("No grid foram mostrados somente os %1 primeiros recebimentos, faça a sangria "
                                   "desses e repita essa operação para os restantes")
                        .arg(maximo),
                    QStringLiteral("Sangria parcial"), vbOKOnly, vbExclamation);
                break;
            }
            // Given the list as parent, the item goes to its end and is owned by it; clear()
            // deletes it.
            auto* item = new QListWidgetItem(entrada(rs), m_lista);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The tick handler takes the receipt's number from here and does not have to parse the
            // row's text.
            item->setData(Qt::UserRole, rs.valor(QStringLiteral("No_Recebimento")).paraLong());
        }
        m_preenchendo = false;
        conexao.fechar();
    });
    // Repeated outside the guarded block: a failure halfway through the loading skips the reset
    // above, and the ticks would then be ignored.
    m_preenchendo = false;
}

// The two fields are themselves the running totals, read back and rewritten each time. Ticking
// receipts of 10 and 5 shows 15 and 2; unticking the 10 passes -10 and -1 and leaves 5 and 1.
void Sangria::somar(const Currency& valor, int quantidade)
{
    m_valor->setText(FormatoBR::numero(Variant(m_valor->Text()).paraCurrency() + valor, FormatoValor));
    m_quantidade->setText(QString::number(Variant(m_quantidade->Text()).paraLong() + quantidade));
}

// Runs for a click on a row and for each row that optMarcar_Click changes. The receipt is read in
// both directions, because unticking needs its amount to subtract.
void Sangria::ListRecebimentos_ItemCheck(int Item)
{
    BOSistema& sistema = m_sistema;
    try {
        QListWidgetItem* item = m_lista->item(Item);
        const bool marcado = item->checkState() == Qt::Checked;
        const int32_t numero = item->data(Qt::UserRole).toInt();
        ConexaoAberta conexao(sistema.ObVO(), rotulo("ListRecebimentos_ItemCheck"));
        auto recebimento = lerRecebimento(numero);
        VORecebimento& vo = recebimento->ObVO();
        const QString chave = QString::number(numero);
        if (marcado) {
            // The withdrawal is not printed yet, so the receipt takes the number after the
            // printer's current coupon: with the counter at 100 it is stamped 101.
            vo.No_Sangria = m_estacao.driver->No_Cupom() + 1;
            // Added before the totals move, so a failure here leaves the sum without a receipt
            // that is not in the collection.
            m_recebimentos->AdicionarRecebimento(recebimento, chave);
            somar(vo.Vl_Recebimento, 1);
        } else {
            m_recebimentos->RemoverRecebimento(chave);
            somar(-vo.Vl_Recebimento, -1);
        }
        conexao.fechar();
    } catch (...) {
        if (Erro::atual().numero() != ErroNumero::ChaveNaoInformada) {
            registrar("ListRecebimentos_ItemCheck");
            return;
        }
        CaixaMensagem::atual().mostrar(
            QStringLiteral("Devido a falta de memória não foi possível realizar a operação por completo, é "
                           "recomendado concluir essa sangria parcialmente e repetir a operação com os "
                           "recebimentos restantes"),
            QStringLiteral("Memória insuficiente"), vbOKOnly, vbExclamation);
        // optMarcar_Click looks at this after each row and stops there. Errors that are only
        // registered do not set it, and the pass goes on.
        m_interromperMarcacao = true;
    }
}

// A tick-all reads its rows' receipts in one query at its first tick; a
// receipt that query did not bring is read alone, with its own error.
std::shared_ptr<BORecebimento> Sangria::lerRecebimento(int32_t numero)
{
    BOSistema& sistema = m_sistema;
    if (!m_aLer.isEmpty()) {
        BORecebimentos lidos;
        lidos.setObBOSistema(&sistema);
        // The pending numbers are emptied before the query runs. If it fails, the next rows do not
        // repeat it and are read one by one.
        lidos.ConsultarRecebimentos(std::exchange(m_aLer, {}));
        for (auto& [chave, lido] : lidos)
            m_lidos[lido->ObVO().No_Recebimento()] = lido;
    }
    // Taken out of the cache as it is handed over, so each receipt read by the batch serves a
    // single tick.
    if (auto lido = m_lidos.extract(numero))
        return std::move(lido.mapped());
    auto recebimento = std::make_shared<BORecebimento>();
    recebimento->setObBOSistema(&sistema);
    VORecebimento& vo = recebimento->ObVO();
    vo.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.setNo_Recebimento(numero);
    recebimento->Consultar(false);
    return recebimento;
}

// One connection serves every lookup of the loop.
void Sangria::optMarcar_Click(int Index)
{
    BOSistema& sistema = m_sistema;
    protegido("optMarcar_Click", [&] {
        ConexaoAberta conexao(sistema.ObVO(), rotulo("optMarcar_Click"));
        const BusyGuard ocupado(*this);
        // Option 0 ticks, option 1 unticks.
        const Qt::CheckState alvo = Index == 0 ? Qt::Checked : Qt::Unchecked;
        const int total = m_lista->count();
        // Only the rows that will change are queued: with five rows and two of them ticked,
        // ticking all reads three receipts.
        for (int i = 0; i < total; ++i)
            if (m_lista->item(i)->checkState() != alvo)
                m_aLer.append(m_lista->item(i)->data(Qt::UserRole).toInt());
        bool interrompido = false;
        for (int i = 0; i < total && !interrompido; ++i) {
            QListWidgetItem* item = m_lista->item(i);
            // Changing the state calls ListRecebimentos_ItemCheck right away, through itemChanged,
            // and that is where the collection and the totals are updated.
            if (item->checkState() != alvo)
                item->setCheckState(alvo);
            interrompido = std::exchange(m_interromperMarcacao, false);
        }
        if (!interrompido)
            controle<OptionButton>("optMarcar(2)")->setValue(true);
        conexao.fechar();
    });
    // Cleared outside the guarded block, so after a failure or an interrupted pass as well. What
    // was left would otherwise be used by a later tick, with data read long before.
    m_aLer.clear();
    m_lidos.clear();
}

// A zero is blanked so that the cashier types the amount without erasing it first. A locked field
// holds the sum of the ticks and is left alone.
void Sangria::Vl_Total_GotFocus()
{
    const Variant valor(m_valor->Text());
    if (!m_valor->Locked() && valor.ehNumerico() && valor.paraCurrency() == Currency())
        m_valor->setText(QString());
}

void Sangria::Vl_Total_LostFocus()
{
    // Covers the field blanked on focus and left that way, as well as text that is not a number:
    // both go back to zero, which nadaAGravar then refuses.
    if (!Variant(m_valor->Text()).ehNumerico())
        m_valor->setText(QStringLiteral("0"));
    m_valor->setText(FormatoBR::numero(Variant(m_valor->Text()).paraCurrency(), FormatoValor));
}

// Gives back the number that the second copy is printed with.
int32_t Sangria::registrarNoECF(const Currency& valor)
{
    return m_estacao.registrarNoECF([&](ImpressoraFiscal& driver) { driver.SangrarCaixa(valor); },
                                    QStringLiteral("Erro no registro da sangria no ECF"),
                                    rotulo("cmdGravarFechar_Click"));
}

void Sangria::imprimirSegundaVia(int32_t No_Sangria, const Currency& valor)
{
    // The second button is the default, so a plain Enter answers no and prints nothing.
    if (CaixaMensagem::atual().mostrar(QStringLiteral("Imprimir 2ª via da sangria em relatório gerencial?"),
                                       QStringLiteral("Imprimir 2ª via da sangria"), vbYesNo, vbQuestion,
                                       vbDefaultButton2)
        == vbYes)
        m_estacao.driver->ImprimirCopiaSangriaEmRelatorioGerencial(No_Sangria, m_tipo->Text(), valor);
}

// Closes both buttons and the two tick options while the marked receipts are being written, so
// that the press cannot be repeated nor the marks changed in bulk meanwhile.
void Sangria::habilitarGravacao(bool habilitar)
{
    for (const char* nome : {"cmdGravarFechar", "cmdFecharSemGravar", "optMarcar(0)", "optMarcar(1)"})
        controle<QWidget>(nome)->setEnabled(habilitar);
}

// One batch: the closed day and the receipt type are read once for all.
void Sangria::sangrarMarcados()
{
    LoteDeGravacao lote(m_sistema);
    for (auto& [chave, recebimento] : *m_recebimentos)
        recebimento->Sangrar();
}

// What keeps the press from recording anything, said before the printer is
// asked, with the field to mend; none when there is an amount to withdraw.
std::optional<std::pair<QString, QWidget*>> Sangria::nadaAGravar() const
{
    // The type is asked for first, because it decides whether the amount is typed or ticked.
    if (m_tipo->ListIndex() < 0)
        return std::pair{QStringLiteral("Escolha o tipo do recebimento da sangria."), static_cast<QWidget*>(m_tipo)};
    const Variant valor(m_valor->Text());
    if (valor.ehNumerico() && valor.paraCurrency() > Currency())
        return std::nullopt;
    // With no amount above zero, the lock decides what to ask for: an open field wants typing, a
    // locked one wants receipts ticked.
    if (!m_valor->Locked())
        return std::pair{QStringLiteral("Digite o valor da sangria, maior que zero."), static_cast<QWidget*>(m_valor)};
    return std::pair{QStringLiteral("Marque os recebimentos da sangria."), static_cast<QWidget*>(m_lista)};
}

// The stamps are written only where no other withdrawal took the receipt
// and are committed as soon as the printer's counter moved, so neither a
// later failure nor the copy's can leave printed money in the drawer.
void Sangria::cmdGravarFechar_Click()
{
    // A typed amount, not a sum of the ticked receipts, is refused before the
    // printer is asked, the form kept for the fix.
    if (!m_valor->Locked()
        && ValorDigitado::recusadoAlemDoDigitavel(m_valor->Text(), controle<QLabel>("Lbl(2)")->text())) {
        m_valor->setFocus();
        return;
    }
    if (const auto motivo = nadaAGravar()) {
        CaixaMensagem::atual().mostrar(motivo->first, windowTitle(), vbOKOnly, vbExclamation);
        motivo->second->setFocus();
        return;
    }
    protegido("cmdGravarFechar_Click", [&] {
        // Read once, so the printer and the second copy get the same amount.
        const Currency valor = Variant(m_valor->Text()).paraCurrency();
        int32_t coo = 0;
        // The same test that opened the typed layout. There are no receipts to stamp here, so the
        // printer's register is all there is to do.
        if (!porLancamento() && tipoEscolhido() == Dinheiro) {
            coo = registrarNoECF(valor);
        } else {
            VOSistema& sistema = m_sistema.ObVO();
            ConexaoAberta conexao(sistema, rotulo("cmdGravarFechar_Click"));
            TransacaoAberta transacao(sistema, QStringLiteral("cmdGravarFechar_Click"));
            habilitarGravacao(false);
            // The stamps come before the printer: if a receipt cannot be stamped, the exception
            // leaves the block with nothing printed and nothing committed.
            sangrarMarcados();
            // An exception here skips transacao.gravar, so the stamps are not committed for a
            // withdrawal that the printer did not register.
            coo = registrarNoECF(valor);
            transacao.gravar();
            conexao.fechar();
        }
        // Asked for after the commit in the receipts branch, with the transaction and the
        // connection already closed, so the cashier's answer holds up neither.
        imprimirSegundaVia(coo, valor);
    });
    // Reached after a failure too, since protegido deals with it: the controls are opened again
    // and the form closes either way. Only the refusals above, which return earlier, keep it open.
    habilitarGravacao(true);
    Unload();
}

void Sangria::cmdFecharSemGravar_Click()
{
    Unload();
}
