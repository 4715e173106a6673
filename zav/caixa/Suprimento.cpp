/*
 * Shows the dialog that puts cash into the open shift's drawer, storing one receipt row and
 * printing the matching document on the fiscal printer. Loading checks the printer, fills the type
 * list and creates the receipt object; unloading drops that object. Saving fills the receipt from
 * the typed amount and the station's shift, inserts it inside a transaction, sends the printer
 * command and only then commits. The chosen type reaches the printer as text, while the stored row
 * carries the fixed cash code.
 */
#include "Suprimento.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "Data.h"
#include "ImpressoraFiscal.h"
#include "Relogio.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOCaixa.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"
#include "VOSistema.h"
#include "ValorDigitado.h"
#include "Variant.h"

#include <QLabel>
#include <QPushButton>

namespace {
const char* const Nome = "Suprimento";
constexpr uint8_t Dinheiro = 5;
constexpr uint8_t PagamentoDeVenda = 20;
const QString DocumentoDeSuprimento = QStringLiteral("SUPRIMENTO");
}  // namespace

// The base is initialised before m_estacao, so estacao.sistema is read while the parameter is
// still whole, ahead of the move.
Suprimento::Suprimento(EstacaoDoCaixa estacao, QWidget* pai)
    : DialogoDoCaixa(Nome, *estacao.sistema, pai), m_estacao(std::move(estacao))
{
    setWindowTitle(QStringLiteral("Suprimento"));
    montar({
        {"Lbl(1)", TipoControle::Label, QStringLiteral("Tipo do suprimento"), -1, {120, 120, 4200, 255}},
        {"Cd_TipoRecebimento", TipoControle::ComboBox, {}, 0, {120, 360, 4200, 315}},
        {"Lbl(2)", TipoControle::Label, QStringLiteral("Valor"), -1, {120, 720, 1800, 255}},
        {"Vl_Total", TipoControle::TextBox, {}, 1, {120, 960, 1800, 315}},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 2,
         {120, 1410, 4200, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 3,
         {120, 1800, 4200, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(4560, 2650);
    m_tipo = controle<ComboBox>("Cd_TipoRecebimento");
    m_valor = controle<TextBox>("Vl_Total");
    m_valor->setAlignment(Qt::AlignRight);
    m_valor->setText(QStringLiteral("0"));
    ligar(m_valor, GotFocus, "Vl_Total_GotFocus", &Suprimento::Vl_Total_GotFocus);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &Suprimento::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &Suprimento::cmdFecharSemGravar_Click);
}

Suprimento::~Suprimento() = default;

// The printer must pass the identity check before anything shows.
bool Suprimento::Form_Load()
{
    // Starts false so that a check that does not run to its end counts as a refusal and the form
    // does not load.
    bool conferida = false;
    protegido("Form_Load", [&] { conferida = m_estacao.ConfereSerieEGTdoECF(); });
    if (!conferida)
        return false;
    protegido("CarregarTiposRecebimento", [&] { carregarTiposRecebimento(*m_tipo, "Fl_DisParaSuprimento"); });
    protegido("IniciarObjetosBO", [&] { IniciarObjetosBO(); });
    return true;
}

void Suprimento::Form_Unload(bool&)
{
    m_recebimento.reset();
}

void Suprimento::showEvent(QShowEvent* e)
{
    DialogoDoCaixa::showEvent(e);
    m_tipo->setFocus();
}

// Runs at each load because Form_Unload releases the previous receipt object.
void Suprimento::IniciarObjetosBO()
{
    m_recebimento = std::make_unique<BORecebimento>();
    m_recebimento->setObBOSistema(&m_sistema);
}

// The cashier types into an empty field.
void Suprimento::Vl_Total_GotFocus()
{
    // Text that is not a number becomes "0" first, so the conversion below gets a numeric text.
    // "abc" turns into "0" and then into an empty field, while "12" stays as typed.
    if (!Variant(m_valor->Text()).ehNumerico())
        m_valor->setText(QStringLiteral("0"));
    if (Variant(m_valor->Text()).paraCurrency() == Currency())
        m_valor->setText(QString());
}

void Suprimento::prepararRecebimento(const Currency& valor)
{
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    const VOCaixa& turno = m_estacao.caixa->ObVO();
    VORecebimento& r = m_recebimento->ObVO();
    r.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    r.Tp_DocDebito = PagamentoDeVenda;
    r.No_DocDebito = 0;
    // The type is cash whatever the list shows; the cashier's choice is not written to the row.
    r.setCd_TipoRecebimento(Dinheiro);
    r.Nm_IdDocumentoRec = DocumentoDeSuprimento;
    r.Ic_Suprimento = true;
    r.Dt_Recebimento = hoje;
    r.setDt_Emissao(hoje);
    r.Dt_Lancamento = hoje;
    r.Vl_Recebimento = valor;
    // The whole amount counts as principal: a supply of 50 stores 50 received, 50 amortised and no
    // interest.
    r.Vl_Amortizacao = valor;
    r.Vl_JurosRec = Currency();
    // Cashier and shift both come from the station's open shift, so the row belongs to the drawer
    // that gets the money.
    r.Cd_Funcionario = turno.Cd_Funcionario();
    r.Cd_Caixa = turno.Cd_Caixa;
}

void Suprimento::habilitarBotoes(bool habilitar)
{
    for (const char* nome : {"cmdGravarFechar", "cmdFecharSemGravar"})
        controle<QWidget>(nome)->setEnabled(habilitar);
}

// The row goes in before the printer's command and stays only once the
// printer's counter moved.
void Suprimento::cmdGravarFechar_Click()
{
    // Refused before anything is stored or printed, the form kept for the fix.
    if (ValorDigitado::recusadoAlemDoDigitavel(m_valor->Text(), controle<QLabel>("Lbl(2)")->text())) {
        m_valor->setFocus();
        return;
    }
    protegido("cmdGravarFechar_Click", [&] {
        VOSistema& sistema = m_sistema.ObVO();
        ConexaoAberta conexao(sistema, rotulo("cmdGravarFechar_Click"));
        // Declared after the connection, so on any exit it is destroyed first, while the
        // connection object still exists.
        TransacaoAberta transacao(sistema, QStringLiteral("cmdGravarFechar_Click"));
        const Variant texto(m_valor->Text());
        // Zero, negative or non-numeric text leaves here, before the insert and the printer
        // command.
        if (!texto.ehNumerico() || texto.paraCurrency() <= Currency())
            return;
        habilitarBotoes(false);
        const Currency valor = texto.paraCurrency();
        prepararRecebimento(valor);
        m_recebimento->Incluir(false);
        QString forma = m_tipo->Text();
        m_estacao.registrarNoECF([&](ImpressoraFiscal& driver) { driver.SuprirCaixa(valor, forma); },
                                 QStringLiteral("Erro no registro do suprimento no ECF"),
                                 rotulo("cmdGravarFechar_Click"));
        // Reached only when the printer step returned without raising; an exception there skips
        // the commit.
        transacao.gravar();
        conexao.fechar();
    });
    Unload();
    // Kept outside the guarded block so the buttons come back even when the save stopped halfway,
    // after they had been disabled.
    habilitarBotoes(true);
}

void Suprimento::cmdFecharSemGravar_Click()
{
    Unload();
}
