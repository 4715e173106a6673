/*
 * Steps both logins share: filling the record with a password digest, looking the user up over a
 * connection that may have dropped, counting wrong passwords and dispatching the button. consultar
 * raises what it cannot cure. pressionarOk sorts the failures of the login it runs, keeping the
 * wrong password for itself and passing the rest on.
 */
#include "LoginDoUsuario.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "Erro.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "VOUsuario.h"

namespace {

constexpr int ReaberturasPorTentativa = 3;

}  // namespace

namespace LoginDoUsuario {

void definirSenha(VOUsuario& vo, const QString& senha)
{
    // The digest is copied out before the typed text is emptied and put back after it, so the
    // record ends with an empty text and still the digest of what was typed.
    vo.setDs_Senha(senha);
    const QString digest = vo.Ds_CriptoSenha;
    vo.setDs_Senha(QString());
    vo.Ds_CriptoSenha = digest;
}

void consultar(BOSistema& sistema, BOUsuario& usuario, const QString& rotulo)
{
    for (int reaberturas = 0;; ++reaberturas) {
        try {
            sistema.AbrirConexao(rotulo);
            usuario.Consultar(false);
            sistema.FecharConexao(rotulo);
            return;
        } catch (const Erro& e) {
            // With the limit at 3, failures at counts 0, 1 and 2 go round again and the one at
            // count 3 is raised, so the lookup is tried at most four times.
            const bool ligacaoCaiu = e.numero() == ErroNumero::ConexaoInvalida
                                     || sistema.ObVO().ConnectionDb().State() == db::adStateClosed;
            if (!ligacaoCaiu || reaberturas == ReaberturasPorTentativa)
                throw;
        }
    }
}

bool senhaInvalida(int tentativas)
{
    CaixaMensagem& caixa = CaixaMensagem::atual();
    caixa.mostrar(QStringLiteral("Senha invalida, %1 tentativa(s).").arg(tentativas), QStringLiteral("Erro Senha"),
                  vbOKOnly, vbCritical);
    if (tentativas < 3)
        return false;
    caixa.mostrar(QStringLiteral("É permitido no maximo 3 tentativas, programa abortado."),
                  QStringLiteral("3 tentativas com senha incorreta"), vbOKOnly, vbCritical);
    return true;
}

void pressionarOk(bool sair, bool entrar, const std::function<void()>& terminar, const std::function<void()>& modo,
                  TextBox& senha)
{
    if (sair) {
        terminar();
        return;
    }
    if (!entrar)
        return;
    try {
        modo();
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        senha.setText(QString());
        senha.setFocus();
    }
}

}  // namespace LoginDoUsuario
