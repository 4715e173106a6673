#include "TrocaSenha.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "TextBox.h"
#include "VOSistema.h"

namespace {

const char* const Nome = "TrocaSenha";

TelaDeConfiguracao::Regras regras()
{
    TelaDeConfiguracao::Regras r;
    r.avisoSoNumeros = QStringLiteral("Aqui so e permitido a digitacao de Números");
    r.listasLivres = true;
    r.cederAposTecla = false;
    r.cederAposRealce = false;
    return r;
}

// The digest the user record stores for a password. A text the digest
// cannot take has none, and so matches no stored one.
QString digestDe(const QString& senha)
{
    VOUsuario calculo;
    try {
        calculo.setDs_Senha(senha);
    } catch (...) {
        return {};
    }
    return calculo.Ds_CriptoSenha;
}

void recusar(const QString& texto, TextBox& campo)
{
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Senha nao confere"), vbOKOnly, vbCritical);
    campo.setFocus();
}

}  // namespace

TrocaSenha::TrocaSenha(BOSistema& sistema, BOUsuario& usuario, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                       QWidget* pai)
    : TelaDeConfiguracao(Nome, sistema, gravador, corDoFoco, regras(), pai), m_usuario(usuario)
{
    setWindowTitle(QStringLiteral("Troca senha"));
    montar({
        {"Lbl(2)", TipoControle::Label, QStringLiteral("Senha atual"), -1, QRect(100, 315, 2000, 195)},
        {"Ds_Senha", TipoControle::TextBox, {}, 0, QRect(100, 525, 2000, 285), {}, 12},
        {"Lbl(3)", TipoControle::Label, QStringLiteral("Nova senha"), -1, QRect(100, 915, 2000, 195)},
        {"Nm_NovaSenha1", TipoControle::TextBox, {}, 1, QRect(100, 1125, 2000, 285), {}, 12},
        {"Lbl(0)", TipoControle::Label, QStringLiteral("Nova Senha (confirmação)"), -1, QRect(100, 1560, 2350, 195)},
        {"Nm_NovaSenha2", TipoControle::TextBox, {}, 2, QRect(100, 1800, 2000, 285), {}, 12},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 3,
         QRect(100, 2370, 2000, 330)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 4,
         QRect(100, 2760, 2000, 330)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    // Wide enough for the confirmation label in the screen's font.
    definirTamanhoTwips(2500, 3435);
    m_senhaAtual = controle<TextBox>("Ds_Senha");
    m_novaSenha1 = controle<TextBox>("Nm_NovaSenha1");
    m_novaSenha2 = controle<TextBox>("Nm_NovaSenha2");
    for (TextBox* campo : {m_senhaAtual, m_novaSenha1, m_novaSenha2}) {
        campo->setEchoMode(QLineEdit::Password);
        campo->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
}

void TrocaSenha::cmdGravarFechar_Click()
{
    if (!confere())
        return;
    try {
        gravar();
    } catch (...) {
        registrar(QStringLiteral("cmdGravarFechar_Click"));
        return;
    }
    Unload();
}

// The current password against the stored digest, then the two new ones.
bool TrocaSenha::confere()
{
    if (digestDe(m_senhaAtual->Text().trimmed()) != m_usuario.ObVO().Ds_CriptoSenha) {
        recusar(QStringLiteral("Senha atual nao confere."), *m_senhaAtual);
        return false;
    }
    if (m_novaSenha2->Text().trimmed() != m_novaSenha1->Text().trimmed()) {
        recusar(QStringLiteral("A nova senha primeiro campo nao confere com a do segundo."), *m_novaSenha1);
        return false;
    }
    return true;
}

// The new password as typed, blanks included. A refused save gives the
// user record back the password just checked, so the program and the row
// agree on it.
void TrocaSenha::gravar()
{
    ConexaoAberta colchete(m_sistema.ObVO(), QStringLiteral("TrocaSenha.cmdGravarFechar_Click"));
    VOUsuario& usuario = m_usuario.ObVO();
    try {
        usuario.setDs_Senha(m_novaSenha1->Text());
        m_usuario.Salvar();
    } catch (...) {
        usuario.setDs_Senha(m_senhaAtual->Text().trimmed());
        throw;
    }
    colchete.fechar();
}

// The typed passwords do not outlive the screen.
void TrocaSenha::Form_Unload(bool&)
{
    for (TextBox* campo : {m_senhaAtual, m_novaSenha1, m_novaSenha2})
        campo->clear();
}
