#include "ItemSubEditor.h"

#include "EditingScreen.h"
#include "cihGerenciamentoFormulario.h"

#include <QLabel>

namespace {

bool editando(int32_t andamento)
{
    return andamento == 1 || andamento == 2 || andamento == 4;
}

QString legendaDe(int32_t andamento)
{
    switch (andamento) {
    case 1: return QStringLiteral("Em Inclusão");
    case 2: return QStringLiteral("Em Alteração");
    case 3: return QStringLiteral("Em Consulta");
    case 4: return QStringLiteral("Em Exclusão");
    default: return {};
    }
}

}  // namespace

ItemSubEditor::ItemSubEditor(EditingScreen& tela, const QString& grupo, std::function<void()> limpar)
    : QObject(&tela), m_tela(tela), m_grupo(grupo), m_limpar(std::move(limpar)),
      m_estado(std::make_unique<cihGerenciamentoFormulario>())
{
    connect(m_estado.get(), &cihGerenciamentoFormulario::MudouAndamento, this, [this] { mudouAndamento(); });
    for (const char* acao : {"Incluir", "Alterar", "Excluir", "Concluir", "Cancelar"})
        botao(acao)->setEnabled(false);
}

ItemSubEditor::~ItemSubEditor() = default;

int32_t ItemSubEditor::andamento() const
{
    return m_estado->No_Andamento();
}

void ItemSubEditor::setAndamento(int32_t andamento)
{
    m_estado->setNo_Andamento(andamento);
}

void ItemSubEditor::cabecalhoMudou(int32_t andamentoDoCabecalho)
{
    m_cabecalho = andamentoDoCabecalho;
    if (m_cabecalho == 0)
        setAndamento(0);
    habilitarBotoes();
}

QWidget* ItemSubEditor::botao(const char* acao) const
{
    return m_tela.findChild<QWidget*>(QStringLiteral("cmd%1%2").arg(QLatin1String(acao), m_grupo));
}

void ItemSubEditor::mudouAndamento()
{
    if (auto* legenda = m_tela.findChild<QLabel*>(QStringLiteral("Andamento") + m_grupo))
        legenda->setText(legendaDe(andamento()));
    habilitarBotoes();
    if (andamento() == 0)
        m_limpar();
}

// The header's inclusion or alteration opens the item's commands; an item
// being edited takes only its conclusion or cancellation.
void ItemSubEditor::habilitarBotoes()
{
    const bool cabecalhoEditado = m_cabecalho == 1 || m_cabecalho == 2;
    const bool itemEditado = editando(andamento());
    for (const char* acao : {"Incluir", "Alterar", "Excluir"})
        botao(acao)->setEnabled(cabecalhoEditado && !itemEditado);
    for (const char* acao : {"Concluir", "Cancelar"})
        botao(acao)->setEnabled(itemEditado);
}
