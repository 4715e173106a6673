/*
 * Shows the pending dispensings in a fixed-width list, refreshes it from the database on a timer
 * and gives back the codes of the ticked lines. Timer_Timer opens the connection and calls
 * atualizar, which merges the rows into the list through Mescla instead of refilling it. A line's
 * code is kept nowhere but in its text: linha writes it at a fixed position and chaveDaLinha cuts
 * it out again, for the merge and for Retorno. The buttons set m_fechadoSemVender and hide the
 * form, so its list can still be read afterwards.
 */
#include "Abastecimentos.h"

#include "BOAbastecimentos.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "FormatoBR.h"
#include "ListBox.h"
#include "MesclaDePendentes.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Timer.h"
#include "Variant.h"
#include "Vexo.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const Nome = "Abastecimentos";

constexpr int TeclaEnter = 13;
constexpr int TeclaEsc = 27;
constexpr int RepeticoesDaAtualizacao = 3;
constexpr int EsperaEntreRepeticoes = 100;

// The key of a line: its positions 6 to 12.
QString chaveDaLinha(const QString& linha)
{
    // Index 5 comes after the three characters of the pump and the two spaces that linha writes.
    // Pump 4 with code 1234 starts the line as "004     1234", and the cut gives "   1234",
    // leading spaces kept.
    return linha.mid(5, 7);
}

// The value trimmed, cut to its leftmost characters or filled on the left.
QString alinhado(QString valor, int largura, const char* preenchimento = " ")
{
    return BOModulo::FixaTamanhoVariavel(valor, int16_t(largura), QLatin1String(preenchimento), 1);
}

}  // namespace

// Lets the merge work straight on the list box. A line marked Baixado has lost its code, so chave
// gives its whole text instead of a piece cut from it; marcar replaces the text and not the row,
// so the rows below keep their index.
class Abastecimentos::Mescla : public MesclaDePendentes {
public:
    explicit Mescla(ListBox& lista) : m_lista(lista) {}

protected:
    int linhas() const override { return m_lista.ListCount(); }
    QString chave(int linha) const override
    {
        const QString texto = m_lista.List(linha);
        return texto == Baixado ? texto : chaveDaLinha(texto);
    }
    void inserir(int linha, const db::Recordset& rs) override { m_lista.AddItem(Abastecimentos::linha(rs), linha); }
    void marcar(int linha) override { m_lista.setList(linha, Baixado); }
    void remover(int linha) override { m_lista.RemoveItem(linha); }

private:
    ListBox& m_lista;
};

Abastecimentos::Abastecimentos(QWidget* pai) : FormularioDoPontoDeVenda(Nome, pai)
{
    setWindowTitle(QStringLiteral("Abastecimentos"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    construirControles({
        {"Lbl(1)", TipoControle::Label, QStringLiteral("Abastecimentos Pendentes"), -1, QRect(120, 120, 6400, 240)},
        {"Lbl(0)", TipoControle::Label,
         QStringLiteral("  BICO ABASTEC    LITROS     TOTAL TERMINO           FUNC"), -1,
         QRect(120, 420, 6400, 255)},
        {"ListAbastecimentos", TipoControle::ListBox, {}, 0, QRect(120, 675, 6400, 4900)},
        {"Ic_AtualizarAutomaticamente", TipoControle::CheckBox, {}, 1, QRect(120, 5700, 6400, 255)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("Fechar e &Vender"), 2,
         QRect(120, 6120, 3100, 420)},
        {"cmdGravarSemVender", TipoControle::CommandButton, QStringLiteral("&Fechar sem Vender"), 3,
         QRect(3420, 6120, 3100, 420)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    m_lista = controle<ListBox>("ListAbastecimentos");
    m_automatico = controle<CheckBox>("Ic_AtualizarAutomaticamente");
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::Monospace);
    fixa.setPointSizeF(8.25);
    m_lista->setFont(fixa);
    controle<QLabel>("Lbl(0)")->setFont(fixa);
    controle<QLabel>("Lbl(0)")->setFrameShape(QFrame::Box);
    // Ticked before Click is connected and before m_timer exists, since the Click handler uses
    // m_timer.
    m_automatico->setValue(1);
    m_timer = new Timer(this, "Timer");
    m_timer->setInterval(2000);
    connect(m_timer, &Timer::Disparou, this, &Abastecimentos::Timer_Timer);
    connect(m_lista, &ListBox::ItemCheck, this, &Abastecimentos::ListAbastecimentos_ItemCheck);
    connect(m_automatico, &CheckBox::Click, this, &Abastecimentos::Ic_AtualizarAutomaticamente_Click);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &Abastecimentos::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdGravarSemVender"), &QPushButton::clicked,
          "cmdGravarSemVender_Click", &Abastecimentos::cmdGravarSemVender_Click);
    seguirFoco();
    definirTamanhoTwips(6795, 7080);
}

Abastecimentos::~Abastecimentos() = default;

// Clears the mark of an earlier closing and fills the list at once instead of waiting for the
// first tick. That refresh also leaves the timer enabled.
bool Abastecimentos::Form_Load()
{
    protegido("Form_Load", [&] {
        m_fechadoSemVender = false;
        Timer_Timer();
    });
    return true;
}

QString Abastecimentos::linha(const db::Recordset& rs)
{
    const auto v = [&rs](const char* campo) { return rs.valor(QLatin1String(campo)); };
    // The widths 3+2+7+1+9+1+9+1+17+1+4 make 55. They line up with the headings in Lbl(0), and the
    // first three also fix where chaveDaLinha cuts.
    return alinhado(v("Cd_Bomba").paraString(), 3, "0") + QStringLiteral("  ")
           + alinhado(v("Cd_Abastecimento").paraString(), 7) + QLatin1Char(' ')
           + alinhado(FormatoBR::numero(v("Qt_Litros").paraDouble(), QStringLiteral("###,##0.000")), 9)
           + QLatin1Char(' ')
           + alinhado(FormatoBR::numero(v("Vl_Total").paraCurrency(), QStringLiteral("###,###,##0.00")), 9)
           + QLatin1Char(' ')
           + alinhado(FormatoBR::data(v("Dt_Termino").paraData(), QStringLiteral("dd/mm/yy hh:nn:ss")), 17)
           + QLatin1Char(' ') + alinhado(v("Cd_Funcionario").paraString(), 4);
}

// Silent repetitions, each on a bracket opened again after 100 ms; the
// failure that outlasts them is shown. The list stays as far as it got.
void Abastecimentos::Timer_Timer()
{
    // Off during the refresh, because atualizar yields to the interface and another tick could
    // otherwise enter here again.
    m_timer->setEnabled(false);
    m_automatico->setText(QStringLiteral("Atualizar lista dos abastecimentos pendentes a cada 2 segundos, última:")
                          + FormatoBR::data(Relogio::atual().agora(), QStringLiteral("hh:nn:ss")));
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDaAtualizacao = rotulo("Timer_Timer");
    // Runs 0 to 3: four attempts with three waits between them, so at most 300 ms go in waiting.
    for (int repeticao = 0;; ++repeticao) {
        try {
            sistema.AbrirConexao(rotuloDaAtualizacao);
            atualizar();
            break;
        } catch (...) {
            if (repeticao == RepeticoesDaAtualizacao) {
                registrar("Timer_Timer");
                break;
            }
            Relogio::atual().dormir(EsperaEntreRepeticoes);
        }
    }
    m_timer->setEnabled(true);
    // Reached after a success and after the last failure alike, as both leave the loop by break.
    sistema.FecharConexao(rotuloDaAtualizacao);
}

// Runs inside the connection Timer_Timer opened and lets failures go up to its retry loop. The
// recordset is a reference obtained from abastecimentos, which stays in scope until the merge has
// read it.
void Abastecimentos::atualizar()
{
    BOAbastecimentos abastecimentos;
    abastecimentos.setObBOSistema(&Vexo::ObBOSistema());
    db::Recordset& rs = abastecimentos.ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs();
    Mescla(*m_lista).mesclar(rs);
    Relogio::atual().cederInterface();
}

void Abastecimentos::ListAbastecimentos_ItemCheck(int Item)
{
    protegido("ListAbastecimentos_ItemCheck", [&] {
        // The count already includes the line just ticked: the tenth gives 10 and stays, the
        // eleventh gives 11 and is taken back. Should that fire ItemCheck again, the count is 10
        // and the handler ends here.
        if (m_lista->SelCount() <= MaximoMarcados)
            return;
        m_lista->setSelected(Item, false);
        CaixaMensagem::atual().mostrar(QStringLiteral("É permitido no máximo 10 abastecimentos de cada vez."),
                                       QStringLiteral("Seleção não permitida"), vbOKOnly, vbExclamation);
    });
}

void Abastecimentos::Ic_AtualizarAutomaticamente_Click()
{
    m_timer->setEnabled(m_automatico->Value() == 1);
}

void Abastecimentos::cmdGravarFechar_Click()
{
    protegido("cmdGravarFechar_Click", [&] {
        m_fechadoSemVender = false;
        hide();
    });
}

void Abastecimentos::cmdGravarSemVender_Click()
{
    protegido("cmdGravarSemVender_Click", [&] {
        m_fechadoSemVender = true;
        hide();
    });
}

std::optional<QStringList> Abastecimentos::Retorno()
{
    QStringList codigos;
    const bool coletado = protegido("Retorno", [&] {
        // Leaves only the lambda, so closing without selling gives an empty list; nullopt is kept
        // for a failure.
        if (m_fechadoSemVender)
            return;
        for (int i = 0; i < m_lista->ListCount(); ++i)
            if (m_lista->Selected(i))
                codigos << chaveDaLinha(m_lista->List(i));
    });
    return coletado ? std::optional(codigos) : std::nullopt;
}

// Enter and Esc press the two buttons; the other keys meet the point of
// sale's filter.
void Abastecimentos::Form_KeyPress(int& KeyAscii)
{
    // Both keys are taken before the base filter sees them, and the 0 marks them as used up.
    if (KeyAscii == TeclaEnter || KeyAscii == TeclaEsc) {
        KeyAscii == TeclaEnter ? cmdGravarFechar_Click() : cmdGravarSemVender_Click();
        KeyAscii = 0;
        return;
    }
    FormularioDoPontoDeVenda::Form_KeyPress(KeyAscii);
}
