#include "BOReducaoZ.h"

#include "Erro.h"

#include <optional>

BOReducaoZ::BOReducaoZ() : BO("BOReducaoZ") {}

VOReducaoZ& BOReducaoZ::ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora)
{
    return protegido("ConsultarUltima", [&]() -> VOReducaoZ& {
        Validar(Tp_EdicaoConsulta);
        return dal().ConsultarUltima(Cd_PessoaUsuaria, No_Impressora);
    });
}

VOReducaoZ& BOReducaoZ::ConsultarUltimaNoPeriodo(int32_t Cd_PessoaUsuaria, int32_t No_Impressora,
                                                 const QDateTime& Dt_MovimentoInicial,
                                                 const QDateTime& Dt_MovimentoFinal,
                                                 bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarUltimaNoPeriodo", [&]() -> VOReducaoZ& {
        Validar(Tp_EdicaoConsulta);
        return dal().ConsultarUltimaNoPeriodo(Cd_PessoaUsuaria, No_Impressora, Dt_MovimentoInicial,
                                              Dt_MovimentoFinal, Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

void BOReducaoZ::Alterar(bool Ic_Salvando)
{
    // The duplicate leaves in place of the handler's re-raise, so its chain
    // names this member once.
    std::optional<Erro> duplicada;
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        try {
            dal().Alterar(Ic_Salvando);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ViolacaoIntegridade)
                throw;
            duplicada = e;
            return;
        }
        emit RegistroAlterado();
    });
    if (duplicada)
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Erro de integridade referencial, provavelmente já existe mapa resumo para essa "
                                  "impressora com número de contador de reduções igual nesta mesma data."),
                   duplicada->fonte() + QStringLiteral(" -> BOReducaoZ.Alterar, "));
}
