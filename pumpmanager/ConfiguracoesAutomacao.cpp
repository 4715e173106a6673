/*
 * Builds the settings window from one table of controls and moves values between those controls
 * and the settings record by matching object names with property names. Form_Load fills the fields
 * through BuscarDados; the save button runs PersistirDados, which reads the row again, lays the
 * fields over it and stores it, and the window unloads only if that succeeds. Both call
 * lerAutomacao inside a ColcheteDoGerenciador, after m_sistema.Consultar, because the company code
 * comes from the system object. A failure in either ends in registrar.
 */
#include "ConfiguracoesAutomacao.h"

#include "BOAutomacaoBomba.h"
#include "BOSistema.h"
#include "ColcheteDoGerenciador.h"
#include "ComboBox.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QPushButton>

namespace {

const char* const Nome = "ConfiguracoesAutomacao";

struct Opcao {
    const char* texto;
    int valor;
};

// nome must equal the object name of a combo box in the constructor's table, since the constructor
// finds the control by it.
struct Lista {
    const char* nome;
    std::initializer_list<Opcao> opcoes;
};

// The model list has no entry for the IMS02 box: a record holding it shows
// no model.
const Lista listas[] = {
    {"Cd_ModeloAutomacaoBombas", {{"NENHUMA", 0}, {"COMPANY CBC 04", 1}}},
    {"No_CompativelPreset", {{"SIM", 1}, {"NÃO", 0}}},
    {"No_PortaAutomacao",
     {{"COM 1", 1}, {"COM 2", 2}, {"COM 3", 3}, {"COM 4", 4}, {"COM 5", 5}, {"COM 6", 6}, {"COM 7", 7},
      {"COM 8", 8}, {"COM 9", 9}}},
    {"No_ModoEncontrarQuantidade", {{"DIVISAO TOTAL POR PREÇO", 0}, {"QUANTIDADE RECEBIDA AUTOMAÇÃO", 1}}},
};

// PersistirDados skips a field whose store raises this number and goes on with the next one.
constexpr int32_t ValorDePropriedadeInvalido = 380;

// Selects by stored value, not by row. The selection is cleared first, so a value outside the list
// shows as no choice: port 12 matches none of 1 to 9 and leaves the index at -1.
void preencher(ComboBox& lista, const Variant& valor)
{
    lista.setCurrentIndex(-1);
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.ItemData(i) == valor.paraLong()) {
            lista.setListIndex(i);
            return;
        }
}

// A list without a choice stores nothing: only the list's own values reach the record.
void copiar(const QWidget& controle, ObjetoValor& vo)
{
    // Controls that are neither text box nor list fall through without a write. The uint8_t cast
    // keeps the low eight bits, which leaves the list values, 0 to 9, unchanged.
    const QString nome = controle.objectName();
    if (const auto* texto = qobject_cast<const TextBox*>(&controle))
        vo.definir(nome, Variant(texto->Text()));
    else if (const auto* lista = qobject_cast<const ComboBox*>(&controle); lista && lista->ListIndex() >= 0)
        vo.definir(nome, Variant(int32_t(uint8_t(lista->ItemData(lista->ListIndex())))));
}

}  // namespace

ConfiguracoesAutomacao::ConfiguracoesAutomacao(BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                               QColor corDoFoco, QWidget* pai)
    : Formulario(pai), m_sistema(sistema), m_gravador(gravador)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Configurações"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    // An editing control must carry the exact name of its settings property; with another name it
    // would be neither filled nor saved. The names also tie the table to the list filling and the
    // button connections below, so the controls have to be built first.
    construirControles({
        {"Frame1", TipoControle::Frame, QStringLiteral("Automação"), -1, QRect(120, 60, 4695, 4470)},
        {"Label1", TipoControle::Label, QStringLiteral("Marca / Modelo"), -1, QRect(150, 270, 4000, 195), {}, 0,
         "Frame1"},
        {"Cd_ModeloAutomacaoBombas", TipoControle::ComboBox, {}, 0, QRect(150, 480, 4395, 315), {}, 0, "Frame1"},
        {"Label2", TipoControle::Label, QStringLiteral("Bombas compatível com preset"), -1,
         QRect(150, 870, 4000, 195), {}, 0, "Frame1"},
        {"No_CompativelPreset", TipoControle::ComboBox, {}, 1, QRect(150, 1080, 4395, 315), {}, 0, "Frame1"},
        {"Label3", TipoControle::Label, QStringLiteral("Contador"), -1, QRect(150, 1470, 4000, 195), {}, 0,
         "Frame1"},
        {"No_ContadorAutomacaoBombas", TipoControle::TextBox, {}, 2, QRect(150, 1680, 4395, 315), {}, 0, "Frame1"},
        {"Label4", TipoControle::Label, QStringLiteral("Tempo conferência perdas (minutos)"), -1,
         QRect(150, 2070, 4000, 195), {}, 0, "Frame1"},
        {"Qt_TempoVerificarAbastecimentosPerdidos", TipoControle::TextBox, {}, 3, QRect(150, 2280, 4395, 315), {},
         0, "Frame1"},
        {"Label5", TipoControle::Label, QStringLiteral("Abastecimentos perdidos"), -1, QRect(150, 2670, 4000, 195),
         {}, 0, "Frame1"},
        {"Qt_AbastecimentosPerdidos", TipoControle::TextBox, {}, 4, QRect(150, 2880, 4395, 315), {}, 0, "Frame1"},
        {"Label6", TipoControle::Label, QStringLiteral("Porta de comunicação"), -1, QRect(150, 3270, 4000, 195), {},
         0, "Frame1"},
        {"No_PortaAutomacao", TipoControle::ComboBox, {}, 5, QRect(150, 3480, 4395, 315), {}, 0, "Frame1"},
        {"Label7", TipoControle::Label, QStringLiteral("Modo encontrar Quantidade"), -1,
         QRect(150, 3870, 4000, 195), {}, 0, "Frame1"},
        {"No_ModoEncontrarQuantidade", TipoControle::ComboBox, {}, 6, QRect(150, 4080, 4395, 315), {}, 0,
         "Frame1"},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 7,
         QRect(120, 4650, 2295, 375)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 8,
         QRect(2520, 4650, 2295, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    // The size leaves a margin of 120 around the controls: 120 + 4695 + 120 = 4935 across, and
    // 4650 + 375 + 120 = 5145 down.
    definirTamanhoTwips(4935, 5145);
    setFixedSize(size());
    for (const Lista& l : listas) {
        auto* lista = controle<ComboBox>(l.nome);
        for (const Opcao& o : l.opcoes) {
            lista->AddItem(QString::fromUtf8(o.texto));
            // The value is tied to the item just added because row and value differ: "SIM" is row
            // 0 but stores 1.
            lista->setItemData(lista->NewIndex(), o.valor);
        }
        // Adding the first item to an empty combo box selects it; without this reset an unread
        // field would look like a real choice and be saved.
        lista->setCurrentIndex(-1);
    }
    m_foco = controle<ShapeFoco>("ShapeFoco");
    m_foco->setStyleSheet(
        QStringLiteral("ShapeFoco { border: 2px solid %1; background: transparent; }").arg(corDoFoco.name()));
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &ConfiguracoesAutomacao::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &ConfiguracoesAutomacao::cmdFecharSemGravar_Click);
    // The signal covers the whole application, so focus moving to another window, or to none,
    // leaves the frame where it is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && isAncestorOf(agora))
            RealcaFoco();
    });
}

// A failure of the reading is shown and the screen opens with the fields
// filled so far.
bool ConfiguracoesAutomacao::Form_Load()
{
    BuscarDados();
    return true;
}

void ConfiguracoesAutomacao::BuscarDados()
{
    try {
        // Comes before lerAutomacao, which takes the company code from the system object.
        m_sistema.Consultar(false);
        ColcheteDoGerenciador colchete(m_sistema.ObVO(), QStringLiteral("ConfiguracoesAutomacao.BuscarDados"));
        const ObjetoValor& vo = lerAutomacao().ObVO();
        // Closed before the controls are touched, so the connection is not held while they fill;
        // if the close raises, no field is filled.
        colchete.fechar();
        for (QWidget* controle : Controles()) {
            // Labels, the frame and the buttons have no property of their name and are passed
            // over.
            if (!vo.temPropriedade(controle->objectName()))
                continue;
            const Variant valor = vo.obter(controle->objectName());
            if (auto* texto = qobject_cast<TextBox*>(controle))
                texto->setText(valor.paraString());
            else if (auto* lista = qobject_cast<ComboBox*>(controle))
                preencher(*lista, valor);
        }
    } catch (...) {
        registrar(QStringLiteral("BuscarDados"));
    }
}

// Gives true only when both the save and the close went through. Any other outcome is logged and
// gives false, which keeps the window open.
bool ConfiguracoesAutomacao::PersistirDados()
{
    try {
        m_sistema.Consultar(false);
        ColcheteDoGerenciador colchete(m_sistema.ObVO(), QStringLiteral("ConfiguracoesAutomacao.PersistirDados"));
        // The row is read afresh before the fields are laid over it, so properties without a
        // control keep their stored values.
        BOAutomacaoBomba& automacao = lerAutomacao();
        VOAutomacaoBomba& vo = automacao.ObVO();
        for (QWidget* controle : Controles()) {
            if (!vo.temPropriedade(controle->objectName()))
                continue;
            // Guarded field by field: a value refused with ValorDePropriedadeInvalido leaves that
            // property as it was read, while any other error leaves the loop before Salvar and
            // nothing is stored.
            try {
                copiar(*controle, vo);
            } catch (const Erro& e) {
                if (e.numero() != ValorDePropriedadeInvalido)
                    throw;
            }
        }
        vo.Nm_ComputadorAutomacao = m_sistema.ObVO().Nm_Computador();
        automacao.Salvar();
        colchete.fechar();
        return true;
    } catch (...) {
        registrar(QStringLiteral("PersistirDados"));
        return false;
    }
}

// A refused save is shown and the screen stays open with what was typed.
// A company without its row yet (a new installation) edits the defaults,
// and the save inserts the row. The object is held from here to the save:
// the system object reads a missing row again at each use.
BOAutomacaoBomba& ConfiguracoesAutomacao::lerAutomacao()
{
    BOAutomacaoBomba& automacao = m_sistema.ObBOAutomacaoBomba();
    VOAutomacaoBomba& vo = automacao.ObVO();
    const int32_t empresa = m_sistema.ObVO().Cd_PessoaUsuaria;
    // The company code is the key of the read, so it has to be in the object before Consultar.
    vo.Cd_PessoaUsuaria = empresa;
    try {
        automacao.Consultar(false);
    } catch (const Erro& e) {
        // Only a missing row turns into defaults; any other failure goes to the caller, which logs
        // it. Otherwise a failed read would pass for a new installation.
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        vo.Default();
        // Set again after Default() so that the insert carries the company's code whatever the
        // defaults put there.
        vo.Cd_PessoaUsuaria = empresa;
    }
    return automacao;
}

void ConfiguracoesAutomacao::cmdGravarFechar_Click()
{
    if (PersistirDados())
        Unload();
}

void ConfiguracoesAutomacao::cmdFecharSemGravar_Click()
{
    Unload();
}

// Enter and Esc walk the fields as Tab and Shift+Tab: Esc never closes it.
void ConfiguracoesAutomacao::Form_KeyPress(int& KeyAscii)
{
    // 13 (Enter) moves forward and 27 (Esc) moves back; the key is then handed back as 0.
    if (KeyAscii == 13 || KeyAscii == 27) {
        focusNextPrevChild(KeyAscii == 13);
        KeyAscii = 0;
        return;
    }
    QWidget* ativo = focusWidget();
    if (!ativo)
        return;
    try {
        // The cast gives null when the focused control is not a list. If the filter throws, the
        // assignment never happens and the key stays as typed.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo->objectName(), qobject_cast<ComboBox*>(ativo));
    } catch (...) {
    }
}

void ConfiguracoesAutomacao::RealcaFoco()
{
    // Hidden first, so that the early returns below leave no frame around the previous control.
    m_foco->hide();
    QWidget* ativo = focusWidget();
    if (!ativo || !ativo->parentWidget())
        return;
    // The first three letters decide, case included: cmdGravarFechar gives "cmd" and gets the
    // frame, while a name starting with "Pic" or "SST" gets none.
    const QString prefixo = ativo->objectName().left(3);
    if (prefixo == QLatin1String("Pic") || prefixo == QLatin1String("SST"))
        return;
    m_foco->envolver(ativo);
}

// Call it only from inside a catch block, because Erro::atual() takes the error being handled.
// membro extends the source, as in ", ConfiguracoesAutomacao.BuscarDados".
void ConfiguracoesAutomacao::registrar(const QString& membro)
{
    const Erro e = Erro::atual();
    m_gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                   e.fonte() + QStringLiteral(", ") + QLatin1String(Nome) + QLatin1Char('.') + membro,
                                   membro, true, m_gravador.NomeArquivoLog(), false, false);
}
