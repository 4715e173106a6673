#include "CaixaMensagemRoteirizada.h"

#include <gtest/gtest.h>
#include <ostream>

namespace teste {

// Found by gtest's messages through the argument's namespace.
std::ostream& operator<<(std::ostream& s, const CaixaMensagemRoteirizada::Caixa& c)
{
    return s << "{texto \"" << c.texto.toStdString() << "\", título \"" << c.titulo.toStdString()
             << "\", botões " << c.botoes << ", ícone " << c.icone << ", padrão " << c.padrao << "}";
}

}  // namespace teste

namespace {

// The answers a box can give, the one that backs out first.
std::vector<RespostaMsgBox> respostasDe(BotoesMsgBox botoes)
{
    switch (botoes) {
    case vbOKCancel: return {vbCancel, vbOK};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbCancel, vbNo, vbYes};
    case vbYesNo: return {vbNo, vbYes};
    case vbRetryCancel: return {vbCancel, vbRetry};
    default: return {vbOK};
    }
}

}  // namespace

namespace teste {

CaixaMensagemRoteirizada::CaixaMensagemRoteirizada()
    : m_anterior(CaixaMensagem::instalar(this))
{
}

CaixaMensagemRoteirizada::~CaixaMensagemRoteirizada()
{
    CaixaMensagem::instalar(m_anterior);
    for (const Esperada& e : m_roteiro)
        ADD_FAILURE() << "caixa de mensagem esperada e não mostrada: " << e.caixa;
}

void CaixaMensagemRoteirizada::esperar(const Caixa& caixa, RespostaMsgBox resposta)
{
    const std::vector<RespostaMsgBox> possiveis = respostasDe(caixa.botoes);
    if (std::find(possiveis.begin(), possiveis.end(), resposta) == possiveis.end())
        ADD_FAILURE() << "a resposta " << resposta << " não é um botão de " << caixa;
    m_roteiro.push_back({caixa, resposta});
}

RespostaMsgBox CaixaMensagemRoteirizada::exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                                                IconeMsgBox icone, BotaoPadraoMsgBox padrao)
{
    const Caixa mostrada{texto, titulo, botoes, icone, padrao};
    m_mostradas.push_back(mostrada);
    if (m_roteiro.empty()) {
        ADD_FAILURE() << "caixa de mensagem inesperada: " << mostrada;
        return respostasDe(botoes).front();
    }
    const Esperada esperada = m_roteiro.front();
    m_roteiro.pop_front();
    if (!(esperada.caixa == mostrada)) {
        ADD_FAILURE() << "caixa de mensagem diferente da esperada:\n  mostrada " << mostrada << "\n  esperada "
                      << esperada.caixa;
        return respostasDe(botoes).front();
    }
    return esperada.resposta;
}

}  // namespace teste
