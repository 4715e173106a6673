/*
 * Collects the data of an adjustment between two receipt types: the type to reverse, the type to
 * add, an amount and two optional numbers. Nothing is stored here. Loading fills both lists from
 * the same query; "&Gravar e fechar" runs falhas and either shows the numbered errors or hides the
 * form. Ic_Cancelado carries the outcome, and the form is hidden rather than unloaded, so the
 * choices stay readable through tipoEstornar, tipoAcrescentar and texto.
 */
#include "AjusteRecebimento.h"

#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DALTiposRecebimento.h"
#include "EditingContext.h"
#include "FiltroDeTeclas.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "Recordset.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

namespace {

const char* const Nome = "AjusteRecebimento";

// Gives 0 when nothing is chosen. The index is tested first because -1 is no entry to read data
// from; falhas relies on the 0 to report a missing type.
int32_t codigoEscolhido(const ComboBox& lista)
{
    return lista.ListIndex() < 0 ? 0 : lista.ItemData(lista.ListIndex());
}

// A flag of the row; Null counts as not set.
bool marcado(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return !v.ehNull() && v.paraBoolean();
}

}  // namespace

AjusteRecebimento::AjusteRecebimento(QWidget* pai) : Formulario(pai)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Ajuste de tipo de recebimento"));
    construirControles({
        {"Lbl", TipoControle::Label, QStringLiteral("Tipo a estornar"), -1, {120, 120, 4200, 255}},
        {"Cd_TipoRecebimentoEstornar", TipoControle::ComboBox, {}, 0, {120, 360, 4200, 315}},
        {"Lbl", TipoControle::Label, QStringLiteral("Tipo a acrescentar"), -1, {120, 780, 4200, 255}},
        {"Cd_TipoRecebimentoAcrescentar", TipoControle::ComboBox, {}, 1, {120, 1020, 4200, 315}},
        {"Lbl", TipoControle::Label, QStringLiteral("Valor"), -1, {120, 1440, 4200, 255}},
        {"Vl_Ajuste", TipoControle::TextBox, {}, 2, {120, 1680, 2000, 315}},
        {"Lbl", TipoControle::Label, QStringLiteral("Cupom Fiscal (Opcional)"), -1, {120, 2100, 4200, 255}},
        {"No_CupomFiscal", TipoControle::TextBox, {}, 3, {120, 2340, 2000, 315}},
        {"Lbl", TipoControle::Label, QStringLiteral("Sangria (Opcional)"), -1, {120, 2760, 4200, 255}},
        {"No_Sangria", TipoControle::TextBox, {}, 4, {120, 3000, 2000, 315}},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 5, {120, 3540, 2040, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 6,
         {2280, 3540, 2040, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(4440, 4080);
    // The five labels share the name "Lbl", so a running Index, 0 to 4 in the order of
    // Controles(), tells them apart.
    int indice = 0;
    for (QWidget* w : Controles())
        if (w->objectName() == QLatin1String("Lbl"))
            w->setProperty("Index", indice++);
    setKeyPreview(true);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &AjusteRecebimento::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &AjusteRecebimento::cmdFecharSemGravar_Click);
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            RealcaFoco();
    });
}

AjusteRecebimento::~AjusteRecebimento() = default;

int32_t AjusteRecebimento::tipoEstornar() const
{
    return codigoEscolhido(*controle<ComboBox>("Cd_TipoRecebimentoEstornar"));
}

int32_t AjusteRecebimento::tipoAcrescentar() const
{
    return codigoEscolhido(*controle<ComboBox>("Cd_TipoRecebimentoAcrescentar"));
}

// Returns the text as typed, with no trimming or conversion; campo must name one of the form's
// text boxes.
QString AjusteRecebimento::texto(const char* campo) const { return controle<TextBox>(campo)->Text(); }

// Each list is loaded under its own guard, so a failure in the first doesn't keep the second from
// being tried. The result is true in either case.
bool AjusteRecebimento::Form_Load()
{
    HandlerFailure::guardar(Nome, "Form_Load", [&] {
        CarregarTiposRecebimento("CarregarTiposRecebimentoEstornar", *controle<ComboBox>("Cd_TipoRecebimentoEstornar"));
        CarregarTiposRecebimento("CarregarTiposRecebimentoAdicionar",
                                 *controle<ComboBox>("Cd_TipoRecebimentoAcrescentar"));
    });
    return true;
}

// The types offered at the sale or in collection, by name, less the TEF and
// TecBan card types; none chosen. A failure leaves the list as far as it got
// and the writer closes the connection.
void AjusteRecebimento::CarregarTiposRecebimento(const char* procedimento, ComboBox& lista)
{
    HandlerFailure::guardar(Nome, procedimento, [&] {
        BOSistema& sistema = EditingContext::ObBOSistema();
        DALTiposRecebimento tipos;
        tipos.setObVOSistema(&sistema.ObVO());
        sistema.AbrirConexao(QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(procedimento));
        db::Recordset& rs = tipos.ConsultarTodasRs();
        lista.Clear();
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant tef = rs.valor(QStringLiteral("Fl_eTefCRT"));
            const Variant tecban = rs.valor(QStringLiteral("Fl_eTecBanCRT"));
            // Null is handled differently by the two filters. A Null card flag drops the row, and
            // testing for it first keeps paraBoolean away from Null. In the next filter Null
            // merely means not set: with both card flags false, Fl_DisNaVenda Null and
            // Fl_DisCobranca true, the type is listed.
            if (tef.ehNull() || tecban.ehNull() || tef.paraBoolean() || tecban.paraBoolean())
                continue;
            if (!marcado(rs, "Fl_DisNaVenda") && !marcado(rs, "Fl_DisCobranca"))
                continue;
            lista.AddItem(rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString());
            // The code goes into the item data of the entry just added, which is where
            // codigoEscolhido reads it back.
            lista.setItemData(lista.NewIndex(), rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong());
        }
        lista.setCurrentIndex(-1);
        // Reached only after the last row has been read, since the loop still needs the recordset.
        sistema.FecharConexao(QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(procedimento));
    });
}

// The equality check needs an entry chosen in both lists, the first ones too.
QStringList AjusteRecebimento::falhas() const
{
    QStringList achadas;
    // Each text starts with ")" because the save handler puts the number in front. Checks don't
    // stop at the first failure, so the user sees them all at once.
    const auto se = [&](bool falhou, const char* texto) {
        if (falhou)
            achadas << QString::fromUtf8(texto);
    };
    const ComboBox& estornar = *controle<ComboBox>("Cd_TipoRecebimentoEstornar");
    const ComboBox& acrescentar = *controle<ComboBox>("Cd_TipoRecebimentoAcrescentar");
    se(tipoEstornar() <= 0, ") É obrigatório informar o tipo do recebimento a estornar");
    se(tipoAcrescentar() <= 0, ") É obrigatório informar o tipo do recebimento a acrescentar");
    // With nothing chosen, both codes are 0 and would compare as equal. The index tests prevent
    // that: two empty lists and an empty amount give three errors, not four.
    se(estornar.ListIndex() >= 0 && acrescentar.ListIndex() >= 0 && tipoEstornar() == tipoAcrescentar(),
       ") O tipo de recebimento de estorno e a acrescentar são iguais");
    double valor = 0;
    // The order matters: lerNumero fills valor, and the comparison runs only if the text was read
    // as a number. Comparing as Currency also refuses an amount that becomes zero in that type.
    se(!FormatoBR::lerNumero(texto("Vl_Ajuste"), valor) || Currency::deDouble(valor) == Currency(),
       ") É obrigatório informar o valor");
    return achadas;
}

void AjusteRecebimento::cmdGravarFechar_Click()
{
    HandlerFailure::guardar(Nome, "cmdGravarFechar_Click", [&] {
        const QStringList achadas = falhas();
        if (achadas.isEmpty()) {
            // Set before hide, so the outcome is already in place when the form disappears. The
            // receipt and withdrawal numbers are optional and reach this point unchecked.
            Ic_Cancelado = false;
            hide();
            return;
        }
        QStringList numeradas;
        // Numbers are padded to two digits and start at 01. Two missing types give "01) ..." and
        // "02) ...", joined by a comma and a line break, with a full stop after the last; a single
        // error gets the singular heading and title.
        for (int i = 0; i < achadas.size(); ++i)
            numeradas << QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')) + achadas[i];
        const bool uma = achadas.size() == 1;
        CaixaMensagem::atual().mostrar((uma ? QStringLiteral("Erro:\r") : QStringLiteral("Erros:\r"))
                                           + numeradas.join(QStringLiteral(",\r")) + QLatin1Char('.'),
                                       uma ? QStringLiteral("Erro") : QStringLiteral("Erros"), vbOKOnly, vbCritical);
    });
}

// Skips falhas, so the form can be left with incomplete or invalid fields.
void AjusteRecebimento::cmdFecharSemGravar_Click()
{
    Ic_Cancelado = true;
    hide();
}

// A close by the frame writes nothing: it counts as "&Fechar sem gravar".
void AjusteRecebimento::closeEvent(QCloseEvent* e)
{
    Ic_Cancelado = true;
    Formulario::closeEvent(e);
}

void AjusteRecebimento::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = FiltroDeTeclas::doLogin(KeyAscii, QApplication::focusWidget(),
                                       [this](bool frente) { focusNextPrevChild(frente); });
}

void AjusteRecebimento::RealcaFoco()
{
    semPropagarFalha([&] {
        auto* frame = controle<ShapeFoco>("ShapeFoco");
        // Hidden first, so that the early return leaves no frame around a control that has lost
        // the focus to another window.
        frame->hide();
        QWidget* ativo = QApplication::focusWidget();
        if (!ativo || !isAncestorOf(ativo))
            return;
        frame->setCor(EditingContext::CorRealceFoco());
        frame->envolverEmTwips(ativo, -25, -15, 50, 40);
    });
}

void AjusteRecebimento::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    // Runs at each showing, so a form that was hidden and is shown again starts at the first list,
    // not at the control last used.
    controle<QWidget>("Cd_TipoRecebimentoEstornar")->setFocus();
}
