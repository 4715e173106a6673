#include "BOTipoRecebimento.h"

#include "FalhasDeValidacao.h"

BOTipoRecebimento::BOTipoRecebimento() : BO("BOTipoRecebimento") {}

VOTipoRecebimento& BOTipoRecebimento::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                                                bool Ic_SomenteDisponivelNaVenda)
{
    return protegido("Consultar", [&]() -> VOTipoRecebimento& {
        Validar(Tp_EdicaoConsulta);
        return dal().Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro, Ic_SomenteDisponivelNaVenda);
    });
}

// A type given by its payment kind alone can still be looked up.
void BOTipoRecebimento::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_TipoRecebimento == 0 && ObVO().No_TipoPagamento == PagamentoIndefinido,
              QStringLiteral(") É obrigatório informar o código do tipo de recebimento"));
    falhas.se(gravando && ObVO().Nm_TipoRecebimento.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do tipo de recebimento"));
}
