#include "ObjetoRelacionado.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Erro.h"
#include "ErrosMelvane.h"

bool faltaDeLinha(int32_t numero)
{
    return numero == ErroNumero::Validacao || numero == ErroNumero::ChaveNaoInformada
           || numero == ErroNumero::RegistroNaoEncontrado;
}

int32_t empresaUsuaria(BOSistema* sistema)
{
    return sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

void atualizarRelacionado(BOSistema* sistema, const char* classe, const char* procedimento,
                          const std::function<bool()>& desatualizado, const std::function<void()>& ler,
                          const std::function<void()>& limpar, int reaberturas)
{
    protegerMembroBO(sistema, classe, procedimento, [&] {
        if (!sistema)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        const QString rotulo = QLatin1String(classe) + QLatin1Char('.') + QLatin1String(procedimento);
        sistema->AbrirConexao(rotulo);
        if (desatualizado()) {
            for (int reaberta = 0;; ++reaberta) {
                try {
                    ler();
                } catch (const Erro& e) {
                    if (e.numero() == ErroNumero::ConexaoInvalida && reaberta < reaberturas) {
                        sistema->AbrirConexao(rotulo);
                        continue;
                    }
                    if (!faltaDeLinha(e.numero()))
                        throw;
                    limpar();
                }
                break;
            }
        }
        sistema->FecharConexao(rotulo);
    });
}
