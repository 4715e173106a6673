#include "CaixaMensagemQt.h"

#include "ExecutorModal.h"
#include "LarguraDoTitulo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <memory>
#include <vector>

namespace {

constexpr int LarguraMaximaDoTexto = 720;  // px

int caixasNaTela = 0;

struct Botao {
    const char* texto;
    QMessageBox::ButtonRole papel;
    RespostaMsgBox resposta;
};

// Each set's buttons in the order shown, with the texts of the stations'
// Portuguese Windows.
std::vector<Botao> botoesDe(BotoesMsgBox botoes)
{
    constexpr Botao ok{"OK", QMessageBox::AcceptRole, vbOK};
    constexpr Botao cancelar{"Cancelar", QMessageBox::RejectRole, vbCancel};
    constexpr Botao sim{"&Sim", QMessageBox::YesRole, vbYes};
    constexpr Botao nao{"&Não", QMessageBox::NoRole, vbNo};
    constexpr Botao repetir{"&Repetir", QMessageBox::AcceptRole, vbRetry};
    switch (botoes) {
    case vbOKCancel: return {ok, cancelar};
    case vbAbortRetryIgnore:
        return {{"&Anular", QMessageBox::RejectRole, vbAbort},
                repetir,
                {"&Ignorar", QMessageBox::AcceptRole, vbIgnore}};
    case vbYesNoCancel: return {sim, nao, cancelar};
    case vbYesNo: return {sim, nao};
    case vbRetryCancel: return {repetir, cancelar};
    default: return {ok};
    }
}

RespostaMsgBox respostaDeFuga(BotoesMsgBox botoes)
{
    switch (botoes) {
    case vbOKOnly: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return vbNo;
    default: return vbCancel;
    }
}

QMessageBox::Icon iconeQt(IconeMsgBox icone)
{
    switch (icone) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Characters typed while the box is up that none of its buttons answers:
// kept and typed, once the box closes, where the focus was when it opened,
// so a quick typist loses nothing to a box that came between two keys.
class TeclasDuranteACaixa : public QObject {
public:
    explicit TeclasDuranteACaixa(QMessageBox& caixa) : m_caixa(caixa), m_foco(QApplication::focusWidget())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TeclasDuranteACaixa() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!m_foco || !m_foco->isVisible())
            return;
        for (std::unique_ptr<QKeyEvent>& tecla : m_guardadas)
            QCoreApplication::postEvent(m_foco, tecla.release());
    }
    TeclasDuranteACaixa(const TeclasDuranteACaixa&) = delete;
    TeclasDuranteACaixa& operator=(const TeclasDuranteACaixa&) = delete;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !ehDaCaixa(alvo))
            return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        if (!caractereSemBotao(*tecla))
            return false;
        m_guardadas.emplace_back(tecla->clone());
        return true;
    }

private:
    bool ehDaCaixa(QObject* alvo) const
    {
        const auto* w = qobject_cast<QWidget*>(alvo);
        return w && (w == &m_caixa || m_caixa.isAncestorOf(w));
    }
    bool caractereSemBotao(const QKeyEvent& tecla) const
    {
        if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString texto = tecla.text();
        if (texto.isEmpty() || !texto.at(0).isPrint() || tecla.key() == Qt::Key_Space)
            return false;
        for (const QAbstractButton* b : m_caixa.buttons())
            if (const QKeySequence marcada = QKeySequence::mnemonic(b->text());
                !marcada.isEmpty() && marcada[0].key() == tecla.key())
                return false;
        return true;
    }

    QMessageBox& m_caixa;
    QPointer<QWidget> m_foco;
    std::vector<std::unique_ptr<QKeyEvent>> m_guardadas;
};

// Qt wraps a box's text at about 430 pixels, whatever its lines: a line a
// little longer, such as a statement an administrator is told to type, is
// shown whole on a wider box, up to a width that still reads as a box; a
// longer line wraps there. The box is as wide as its whole title too.
void alargar(QMessageBox& caixa, const QString& texto, const QString& titulo)
{
    auto* rotulo = caixa.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!rotulo)
        return;
    const QFontMetrics medida(rotulo->font());
    int maior = 0;
    for (const QString& linha : texto.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
        maior = qMax(maior, medida.horizontalAdvance(linha) + medida.averageCharWidth());
    const QScreen* tela = caixa.screen();
    const int limite = qMin(LarguraMaximaDoTexto, tela ? tela->availableGeometry().width() - 160 : LarguraMaximaDoTexto);
    rotulo->setMinimumWidth(qMin(qMax(maior, larguraDoTitulo(titulo)), limite));
}

}  // namespace

bool CaixaMensagemQt::naTela()
{
    return caixasNaTela > 0;
}

RespostaMsgBox CaixaMensagemQt::exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                                       IconeMsgBox icone, BotaoPadraoMsgBox padrao)
{
    QMessageBox caixa(iconeQt(icone), titulo, texto);
    caixa.setObjectName(QStringLiteral("CaixaMensagem"));
    alargar(caixa, texto, titulo);
    const std::vector<Botao> lista = botoesDe(botoes);
    std::vector<QPushButton*> criados;
    for (const Botao& b : lista)
        criados.push_back(caixa.addButton(QString::fromUtf8(b.texto), b.papel));
    const size_t indicePadrao = size_t(padrao / vbDefaultButton2);
    if (indicePadrao < criados.size())
        caixa.setDefaultButton(criados[indicePadrao]);
    {
        const TeclasDuranteACaixa teclas(caixa);
        const QScopedValueRollback<int> naTela(caixasNaTela, caixasNaTela + 1);
        ExecutorModal::executar(caixa);
    }
    for (size_t i = 0; i < criados.size(); ++i)
        if (caixa.clickedButton() == criados[i])
            return lista[i].resposta;
    return respostaDeFuga(botoes);
}
