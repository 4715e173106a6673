#include "ItemSubEditor.h"

#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "OptionButton.h"
#include "PontoDeParada.h"
#include "Relogio.h"
#include "ScreenSnapshot.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "TransacaoAberta.h"
#include "cihGerenciamentoFormulario.h"

#include <QAbstractButton>
#include <QLabel>
#include <optional>

namespace {

using enum cihGerenciamentoFormulario::Andamento;

const char* const Framework = "EdicaoDeFormularios";

bool editando(int32_t andamento)
{
    return andamento == Inclusao || andamento == Alteracao || andamento == Exclusao;
}

QString legendaDe(int32_t andamento)
{
    switch (andamento) {
    case Inclusao: return QStringLiteral("Em Inclusão");
    case Alteracao: return QStringLiteral("Em Alteração");
    case Consulta: return QStringLiteral("Em Consulta");
    case Exclusao: return QStringLiteral("Em Exclusão");
    default: return {};
    }
}

}  // namespace

bool ItemSubEditor::Chave::preenchida(const QString& texto) const
{
    return tipo == Texto ? !texto.isEmpty() : TextoNumerico::codigoInicial(texto) > 0;
}

ItemSubEditor::ItemSubEditor(EditingScreen& tela, const QString& grupo, std::function<void()> limpar, Linha linha)
    : QObject(&tela), m_tela(tela), m_grupo(grupo), m_limpar(std::move(limpar)), m_linha(std::move(linha)),
      m_estado(std::make_unique<cihGerenciamentoFormulario>())
{
    connect(m_estado.get(), &cihGerenciamentoFormulario::MudouAndamento, this, [this] { mudouAndamento(); });
    const std::pair<const char*, std::function<void()>> cliques[] = {
        {"Incluir", [this] { incluir(); }},          {"Alterar", [this] { editar(Alteracao); }},
        {"Excluir", [this] { editar(Exclusao); }},   {"Concluir", [this] { concluir(); }},
        {"Cancelar", [this] { cancelar(); }},
    };
    for (const auto& [acao, clique] : cliques) {
        QWidget* b = botao(acao);
        b->setEnabled(false);
        const QByteArray rotina = QByteArray("cmd") + acao + m_grupo.toLatin1() + "_Click";
        // What a click raises is the screen's failure under the handler's name.
        connect(static_cast<QAbstractButton*>(b), &QAbstractButton::clicked, this, [this, rotina, clique] {
            HandlerFailure::guardar(m_tela.objectName().toLatin1().constData(), rotina.constData(), clique);
        });
    }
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
    if (m_cabecalho == Ocioso)
        setAndamento(Ocioso);
    habilitarBotoes();
}

void ItemSubEditor::incluir()
{
    if (m_linha.podeIncluir && !m_linha.podeIncluir())
        return;
    editar(Inclusao);
}

void ItemSubEditor::editar(int32_t andamento)
{
    setAndamento(andamento);
    m_linha.editar(andamento);
}

void ItemSubEditor::cancelar()
{
    setAndamento(Ocioso);
}

QWidget* ItemSubEditor::botao(const char* acao) const
{
    return m_tela.findChild<QWidget*>(QStringLiteral("cmd%1%2").arg(QLatin1String(acao), m_grupo));
}

QString ItemSubEditor::rotina() const
{
    return QStringLiteral("cmdConcluir%1_Click").arg(m_grupo);
}

void ItemSubEditor::concluir()
{
    const Formulario::BusyGuard ocupado(m_tela);
    const QString rotina = this->rotina();
    VOSistema& sistema = EditingContext::ObBOSistema().ObVO();
    ConexaoAberta conexao(sistema, m_tela.objectName() + QLatin1Char('.') + rotina);
    if (m_linha.validar && !m_linha.validar())
        return;
    QWidget& concluir = *botao("Concluir");
    QWidget& cancelar = *botao("Cancelar");
    bool recusado = false;
    bool gravado = false;
    std::optional<ScreenSnapshot> digitada;
    const bool concluiu = HandlerFailure::guardar(Framework, rotina.toLatin1().constData(), [&] {
        if (auto* concluido = m_tela.findChild<OptionButton*>(QStringLiteral("Ic_Concluido")))
            concluido->setValue(false);
        concluir.setEnabled(false);
        cancelar.setEnabled(false);
        digitada.emplace(m_tela);
        try {
            TransacaoAberta transacao(sistema, rotina);
            recusado = !gravar();
            if (recusado)
                return;
            transacao.gravar();
            gravado = true;
        } catch (Erro& e) {
            // A row another one now names (a bill paid elsewhere since the
            // search) is refused in the dispatcher's words for a deletion.
            if (e.numero() == ErroNumero::ViolacaoIntegridade && andamento() == Exclusao)
                e.setDescricao(ErroEdicao::descricaoDeIntegridade(Exclusao));
            throw;
        }
        alterarCabecalhoGuardado();
        m_linha.recarregar();
        setAndamento(Ocioso);
        Relogio::atual().cederInterface();
        setAndamento(Inclusao);
        Relogio::atual().cederInterface();
        m_linha.pronto();
    });
    if (concluiu && !recusado)
        return;
    // The saves loaded the screen from rows now rolled back.
    if (!concluiu && !gravado && digitada)
        digitada->restore();
    concluir.setEnabled(true);
    cancelar.setEnabled(true);
    if (concluir.isEnabled())
        concluir.setFocus(Qt::OtherFocusReason);
    if (!recusado)
        return;
    conexao.fechar();
    m_linha.cabecalhoRecusado();
}

// The header first, so the row takes its key; with totals the header just
// saved is altered, while the screen's state waits for the commit.
bool ItemSubEditor::gravar()
{
    const auto gravarCabecalho = [&](cihGerenciamentoFormulario& estado) {
        FacadeForm::ConcluirForm(m_tela, *m_tela.objetoDeNegocio(), estado, false, false);
    };
    if (!m_linha.gravarCabecalho)
        gravarCabecalho(*m_tela.ObcihGerenciamentoFormulario());
    else if (!m_linha.gravarCabecalho())
        return false;
    const auto parar = [&] {
        if (m_linha.pontoDeParada)
            PontoDeParada::aqui(m_linha.pontoDeParada);
    };
    if (!m_linha.totais)
        parar();
    m_linha.gravar();
    if (m_linha.totais) {
        m_linha.totais();
        parar();
        cihGerenciamentoFormulario alterado;
        alterado.setNo_Andamento(Alteracao);
        gravarCabecalho(alterado);
    }
    return true;
}

void ItemSubEditor::alterarCabecalhoGuardado()
{
    cihGerenciamentoFormulario& cabecalho = *m_tela.ObcihGerenciamentoFormulario();
    const Chave& chave = m_linha.chaveDoCabecalho;
    if (chave.preenchida(m_tela.findChild<TextBox*>(QLatin1String(chave.caixa))->Text())
        && cabecalho.No_Andamento() == Inclusao)
        cabecalho.setNo_Andamento(Alteracao);
}

void ItemSubEditor::mudouAndamento()
{
    if (auto* legenda = m_tela.findChild<QLabel*>(QStringLiteral("Andamento") + m_grupo))
        legenda->setText(legendaDe(andamento()));
    habilitarBotoes();
    if (andamento() == Ocioso)
        m_limpar();
}

// The header's inclusion or alteration opens the row's commands; a row
// being edited takes only its conclusion or cancellation.
void ItemSubEditor::habilitarBotoes()
{
    const bool cabecalhoEditado = m_cabecalho == Inclusao || m_cabecalho == Alteracao;
    const bool itemEditado = editando(andamento());
    for (const char* acao : {"Incluir", "Alterar", "Excluir"})
        botao(acao)->setEnabled(cabecalhoEditado && !itemEditado);
    for (const char* acao : {"Concluir", "Cancelar"})
        botao(acao)->setEnabled(itemEditado);
}
