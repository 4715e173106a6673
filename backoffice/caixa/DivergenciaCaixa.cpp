/*
 * Runs a small modal dialog that records one credit or debit divergence of a shift in a single
 * record, m_divergencia. Choosing a type puts the key (shift and type) in that record, reads the
 * stored divergence and shows its description and value. Saving reads the record again, lays the
 * typed values over it, and stores or deletes it in one transaction. A failure on the way leaves
 * the dialog open; otherwise it hides itself and Ic_Cancelado tells the opener how it ended. The
 * shift and the nature must be set before Form_Load, which builds the type list from the nature.
 */
#include "DivergenciaCaixa.h"

#include "BOSistema.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

namespace {

const char* const Nome = "DivergenciaCaixa";
const char* const Framework = "EdicaoDeFormularios";
using enum cihGerenciamentoFormulario::Andamento;

BOSistema& sistema() { return EditingContext::ObBOSistema(); }

// Names the routine to the connection and the transaction: rotulo("BuscarDados") gives
// "DivergenciaCaixa.BuscarDados".
QString rotulo(const char* rotina) { return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(rotina); }

}  // namespace

DivergenciaCaixa::DivergenciaCaixa(QWidget* pai) : EditingScreen(pai, SemCopiaDoAndamento)
{
    setObjectName(QLatin1String(Nome));
    construirControles({
        {"lblCd_TipoDivergenciaCaixa", TipoControle::Label, QStringLiteral("Tipo"), -1, {120, 120, 5400, 255}},
        {"Cd_TipoDivergenciaCaixa", TipoControle::ComboBox, {}, 0, {120, 360, 5400, 315}},
        {"lblDs_Divergencia", TipoControle::Label, QStringLiteral("Descrição"), -1, {120, 780, 5400, 255}},
        {"Ds_Divergencia", TipoControle::TextBox, {}, 1, {120, 1020, 5400, 315}, {}, 200},
        {"lblVl_Divergencia", TipoControle::Label, QStringLiteral("Valor"), -1, {120, 1440, 2000, 255}},
        {"Vl_Divergencia", TipoControle::TextBox, {}, 2, {120, 1680, 2000, 315}},
        {"Linha", TipoControle::Frame, {}, -1, {60, 2160, 5520, 15}},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 3,
         {1080, 2340, 2160, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 4,
         {3360, 2340, 2160, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    controle<QWidget>("Linha")->setProperty("Index", 1);
    definirTamanhoTwips(5640, 2880);
    definirTitulo(QStringLiteral("Divergencia Caixa"));
    ligar(controle<ComboBox>("Cd_TipoDivergenciaCaixa"), &ComboBox::Click, "Cd_TipoDivergenciaCaixa_Click",
          &DivergenciaCaixa::BuscarDados);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &DivergenciaCaixa::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &DivergenciaCaixa::cmdFecharSemGravar_Click);
    // focusChanged belongs to the application and fires for widgets of other windows too, so each
    // connection reacts only when its own button loses or gains the focus. Going from one button
    // to the other satisfies both connections and repaints twice.
    for (const char* botao : {"cmdGravarFechar", "cmdFecharSemGravar"})
        ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this, botao](QWidget* a, QWidget* d) {
            QWidget* w = controle<QWidget>(botao);
            if (a == w || d == w)
                FacadeForm::RealcaFoco(*this);
        });
}

DivergenciaCaixa::~DivergenciaCaixa() = default;

// Any failure of a step is passed over and the next one runs.
bool DivergenciaCaixa::Form_Load()
{
    semPropagarFalha([&] { m_divergencia.setObBOSistema(&sistema()); });
    semPropagarFalha([&] { FacadeForm::ConfigurarFiguraDeFundo(*this, sistema()); });
    // The condition is put together once, here: with a nature of 1 it reads "Where
    // No_NaturezaDivergencia = 1". Changing the nature after the load does not change the types
    // offered.
    semPropagarFalha([&] {
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(),
                                   *controle<ComboBox>("Cd_TipoDivergenciaCaixa"),
                                   QStringLiteral("Where No_NaturezaDivergencia = ") + QString::number(No_NaturezaDivergencia));
    });
    semPropagarFalha([&] { FacadeForm::LimparFormulario(*this); });
    setObcihGerenciamentoFormulario(std::make_unique<cihGerenciamentoFormulario>());
    ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
    instalarFiltroDeTeclas();
    return true;
}

// Returns the chosen type so that BuscarDados can tell a real choice from 0. Only the key is
// written; description and value in the record stay as they were.
int32_t DivergenciaCaixa::copiarChave()
{
    const int tipo = ErroEdicao::itemDataEscolhido(*controle<ComboBox>("Cd_TipoDivergenciaCaixa"), {});
    VODivergenciaCaixa& vo = m_divergencia.ObVO();
    vo.Cd_Caixa = Cd_Caixa;
    vo.Cd_TipoDivergenciaCaixa = tipo;
    return vo.Cd_TipoDivergenciaCaixa;
}

void DivergenciaCaixa::lerGuardada(const char* rotina)
{
    try {
        ConexaoAberta conexao(sistema().ObVO(), rotulo(rotina));
        m_divergencia.Consultar(false);
        conexao.fechar();
    } catch (...) {
        const Erro e = Erro::atual();
        // Only a missing record is an ordinary outcome, since the first divergence of a type has
        // nothing stored yet. Other errors go on to the caller's guard, so a failed read is not
        // mistaken for an empty divergence.
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        HandlerFailure::relatar(e, Framework, rotina, {false, true});
        m_divergencia.ObVO().Default();
    }
}

// What the type's choice reads is what its save may write over.
void DivergenciaCaixa::BuscarDados()
{
    HandlerFailure::guardar(Framework, "BuscarDados", [&] {
        if (copiarChave() == 0) {
            // With no type there is no key to read by, so the fields are filled from a default
            // record and no connection is opened.
            m_divergencia.ObVO().Default();
        } else {
            ConexaoAberta conexao(sistema().ObVO(), rotulo("BuscarDados"));
            // Comes before the read on purpose: it goes with conferirAntesDeGravar in the save,
            // which checks the record against what this choice found.
            guardarDaConsulta(m_divergencia);
            lerGuardada("BuscarDados");
            conexao.fechar();
        }
        const VODivergenciaCaixa& vo = m_divergencia.ObVO();
        controle<TextBox>("Ds_Divergencia")->setText(vo.Ds_Divergencia);
        controle<TextBox>("Vl_Divergencia")->setText(FormatoBR::numero(vo.Vl_Divergencia, QStringLiteral("###,###,###0.00")));
    });
}

// A value of 0 removes the divergence; any other is stored. A divergence
// another computer changed since the type was chosen is refused, the
// dialog left open for the type to be chosen again.
void DivergenciaCaixa::cmdGravarFechar_Click()
{
    HandlerFailure::guardar(Framework, "cmdGravarFechar_Click", [&] {
        copiarChave();
        lerGuardada("cmdGravarFechar_Click");
        // The key is copied a second time because lerGuardada applies Default() to the record when
        // nothing is stored. The first copy serves the read, this one serves the save.
        copiarChave();
        double valor = 0;
        // Text that is no number raises a type error here, before the transaction opens, so
        // nothing has been written.
        if (!FormatoBR::lerNumero(controle<TextBox>("Vl_Divergencia")->Text(), valor))
            ErroEdicao::lancar(ErroEdicao::TipoIncompativel);
        VODivergenciaCaixa& vo = m_divergencia.ObVO();
        vo.Vl_Divergencia = Currency::deDouble(valor);
        vo.Ds_Divergencia = controle<TextBox>("Ds_Divergencia")->Text().trimmed();
        const QString rotina = rotulo("cmdGravarFechar_Click");
        ConexaoAberta conexao(sistema().ObVO(), rotina);
        TransacaoAberta transacao(sistema().ObVO(), rotina);
        // Checked inside the transaction and before either write; a refusal leaves by exception,
        // so neither gravar nor hide is reached.
        conferirAntesDeGravar(m_divergencia);
        if (vo.Vl_Divergencia == Currency())
            m_divergencia.Excluir();
        else
            m_divergencia.Salvar();
        transacao.gravar();
        conexao.fechar();
        // Set only after the commit and the closing, so the opener sees false from this handler
        // only when the divergence was really written or removed.
        Ic_Cancelado = false;
        hide();
    });
}

void DivergenciaCaixa::cmdFecharSemGravar_Click()
{
    Ic_Cancelado = true;
    hide();
}

// A close by the frame writes nothing: it counts as "&Fechar sem gravar".
void DivergenciaCaixa::closeEvent(QCloseEvent* e)
{
    Ic_Cancelado = true;
    EditingScreen::closeEvent(e);
}

void DivergenciaCaixa::showEvent(QShowEvent* e)
{
    EditingScreen::showEvent(e);
    controle<QWidget>("Cd_TipoDivergenciaCaixa")->setFocus();
}
