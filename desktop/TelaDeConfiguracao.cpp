#include "TelaDeConfiguracao.h"

#include "BOSistema.h"
#include "ComboBox.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "Relogio.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int32_t ValorDePropriedadeInvalido = 380;
constexpr int32_t IndiceDePropriedadeInvalido = 381;

bool vinculado(const QWidget& controle, const VOSistema& vo)
{
    return (qobject_cast<const TextBox*>(&controle) || qobject_cast<const ComboBox*>(&controle))
           && vo.temPropriedade(controle.objectName());
}

// The first entry carrying the value; none leaves the list as it was.
void selecionar(ComboBox& lista, const Variant& valor)
{
    const int32_t procurado = valor.paraLong();
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.ItemData(i) == procurado) {
            lista.setListIndex(i);
            return;
        }
}

// A list without a choice has no item data to give.
void copiar(const QWidget& controle, VOSistema& vo, bool listaPorInteiro)
{
    const QString nome = controle.objectName();
    if (const auto* texto = qobject_cast<const TextBox*>(&controle)) {
        vo.definir(nome, Variant(texto->Text()));
        return;
    }
    const auto& lista = static_cast<const ComboBox&>(controle);
    if (lista.ListIndex() < 0)
        throw Erro(IndiceDePropriedadeInvalido, QStringLiteral("Índice de matriz de propriedade inválido"));
    const Variant valor(int32_t(lista.ItemData(lista.ListIndex())));
    vo.definir(nome, listaPorInteiro ? valor : Variant(valor.paraByte()));
}

}  // namespace

TelaDeConfiguracao::Regras TelaDeConfiguracao::regrasDoQuadro()
{
    Regras r;
    r.avisoSoNumeros = FiltroDeTeclas::AvisoSoNumeros;
    return r;
}

TelaDeConfiguracao::Regras TelaDeConfiguracao::regrasDoPontoDeVenda()
{
    Regras r;
    r.avisoSoNumeros = QStringLiteral("Aqui so e permitido a digitacao de Números");
    r.listasLivres = true;
    r.relerAntesDeGravar = true;
    return r;
}

TelaDeConfiguracao::Regras TelaDeConfiguracao::regrasTolerantes(const QString& avisoSoNumeros)
{
    Regras r;
    r.avisoSoNumeros = avisoSoNumeros;
    r.listasLivres = true;
    r.relerAntesDeGravar = true;
    r.seguirAposFalhaAoGravar = true;
    return r;
}

TelaDeConfiguracao::TelaDeConfiguracao(const char* nome, BOSistema& sistema, GravadorDeLogDeErros& gravador,
                                       QColor corDoFoco, Regras regras, QWidget* pai)
    : Formulario(pai), m_sistema(sistema), m_nome(nome), m_gravador(gravador), m_regras(std::move(regras)),
      m_corDoFoco(corDoFoco)
{
    setObjectName(QLatin1String(nome));
    // A tool window with no control box: only its buttons close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    m_seguirFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const auto seguido = [this](QWidget* w) { return w && isAncestorOf(w) && segueFoco(*w); };
        if (seguido(antes) || seguido(agora))
            RealcaFoco();
    });
}

// The focus leaves the controls while they are destroyed.
TelaDeConfiguracao::~TelaDeConfiguracao()
{
    disconnect(m_seguirFoco);
}

void TelaDeConfiguracao::montar(std::initializer_list<DefinicaoControle> tabela)
{
    construirControles(tabela);
    m_foco = controle<ShapeFoco>("ShapeFoco");
    m_foco->setCor(m_corDoFoco);
    m_foco->hide();
    connect(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked, this,
            &TelaDeConfiguracao::cmdGravarFechar_Click);
    connect(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked, this,
            &TelaDeConfiguracao::cmdFecharSemGravar_Click);
}

// A failure of the reading is shown and the screen opens all the same.
bool TelaDeConfiguracao::Form_Load()
{
    BuscarDados();
    return true;
}

void TelaDeConfiguracao::BuscarDados()
{
    try {
        m_sistema.Consultar(false);
        const VOSistema& vo = m_sistema.ObVO();
        for (QWidget* controle : Controles()) {
            if (!vinculado(*controle, vo))
                continue;
            const Variant valor = vo.obter(controle->objectName());
            if (auto* texto = qobject_cast<TextBox*>(controle))
                texto->setText(valor.paraString());
            else
                selecionar(static_cast<ComboBox&>(*controle), valor);
        }
    } catch (...) {
        registrar(QStringLiteral("BuscarDados"));
    }
}

bool TelaDeConfiguracao::PersistirDados()
{
    if (m_regras.relerAntesDeGravar && !passoDaGravacao([this] { m_sistema.Consultar(false); }))
        return false;
    VOSistema& vo = m_sistema.ObVO();
    for (QWidget* controle : Controles())
        if (vinculado(*controle, vo) && !passoDaGravacao([&] { copiar(*controle, vo, m_regras.listasPorInteiro); }))
            return false;
    return passoDaGravacao([this] { m_sistema.Salvar(); });
}

// Whether the save goes on after the step. A value the property refuses is
// passed over; any other failure is reported, and ends the save unless the
// screen goes on after failures.
bool TelaDeConfiguracao::passoDaGravacao(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        if (e.numero() == ValorDePropriedadeInvalido)
            return true;
        registrar(e, QStringLiteral("PersistirDados"));
        return m_regras.seguirAposFalhaAoGravar;
    }
}

void TelaDeConfiguracao::cmdGravarFechar_Click()
{
    try {
        if (PersistirDados())
            Unload();
        if (m_regras.relerAposGravarFechar)
            m_sistema.Consultar(false);
    } catch (...) {
        registrar(QStringLiteral("cmdGravarFechar_Click"));
    }
}

void TelaDeConfiguracao::cmdFecharSemGravar_Click()
{
    Unload();
}

// Enter and Esc walk the fields as Tab and Shift+Tab: Esc never closes it.
void TelaDeConfiguracao::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13 || KeyAscii == 27) {
        focusNextPrevChild(KeyAscii == 13);
        KeyAscii = 0;
        return;
    }
    const QWidget* ativo = focusWidget();
    try {
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo ? ativo->objectName() : QString(),
                                           m_regras.listasLivres && qobject_cast<const ComboBox*>(ativo),
                                           m_regras.avisoSoNumeros);
    } catch (...) {
    }
    if (KeyAscii != 0 && m_regras.cederAposTecla)
        Relogio::atual().cederInterface();
}

bool TelaDeConfiguracao::segueFoco(const QWidget& controle) const
{
    return qobject_cast<const TextBox*>(&controle) || qobject_cast<const ComboBox*>(&controle)
           || qobject_cast<const QPushButton*>(&controle);
}

// Pictures and tab strips never get the frame.
void TelaDeConfiguracao::RealcaFoco()
{
    m_foco->hide();
    QWidget* ativo = focusWidget();
    if (!ativo || !ativo->parentWidget())
        return;
    const QString prefixo = ativo->objectName().left(3);
    if (prefixo == QLatin1String("Pic") || prefixo == QLatin1String("SST"))
        return;
    m_foco->envolverEmTwips(ativo, -25, -15, 50, 40);
    if (m_regras.cederAposRealce)
        Relogio::atual().cederInterface();
}

void TelaDeConfiguracao::registrar(const QString& membro)
{
    registrar(Erro::atual(), membro);
}

void TelaDeConfiguracao::registrar(const Erro& e, const QString& membro)
{
    m_gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                   e.fonte() + QStringLiteral(", ") + QLatin1String(m_nome) + QLatin1Char('.') + membro,
                                   membro, true, m_gravador.NomeArquivoLog(), false, true);
}
