#include "CaixaMensagemQt.h"

#include "ExecutorModal.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {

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
        return {{"&Anular", QMessageBox::RejectRole, vbAbort}, repetir, {"&Ignorar", QMessageBox::AcceptRole, vbIgnore}};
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

}  // namespace

RespostaMsgBox CaixaMensagemQt::exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                                       IconeMsgBox icone, BotaoPadraoMsgBox padrao)
{
    QMessageBox caixa(iconeQt(icone), titulo, texto);
    caixa.setObjectName(QStringLiteral("CaixaMensagem"));
    const std::vector<Botao> lista = botoesDe(botoes);
    std::vector<QPushButton*> criados;
    for (const Botao& b : lista)
        criados.push_back(caixa.addButton(QString::fromUtf8(b.texto), b.papel));
    const size_t indicePadrao = size_t(padrao / vbDefaultButton2);
    if (indicePadrao < criados.size())
        caixa.setDefaultButton(criados[indicePadrao]);
    ExecutorModal::executar(caixa);
    for (size_t i = 0; i < criados.size(); ++i)
        if (caixa.clickedButton() == criados[i])
            return lista[i].resposta;
    return respostaDeFuga(botoes);
}
