#include "LoginDoUsuario.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "Connection.h"
#include "Erro.h"
#include "VOSistema.h"
#include "VOUsuario.h"

namespace {

constexpr int ReaberturasPorTentativa = 3;

}  // namespace

namespace LoginDoUsuario {

void definirSenha(VOUsuario& vo, const QString& senha)
{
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
            const bool ligacaoCaiu = e.numero() == ErroNumero::ConexaoInvalida
                                     || sistema.ObVO().ConnectionDb().State() == db::adStateClosed;
            if (!ligacaoCaiu || reaberturas == ReaberturasPorTentativa)
                throw;
        }
    }
}

}  // namespace LoginDoUsuario
