#include "BOPagamentoDeConta.h"

#include "BOPagamento.h"
#include "BOSistema.h"
#include "DALContaAPagar.h"
#include "Erro.h"
#include "ObjetoRelacionado.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

BOPagamentoDeConta::BOPagamentoDeConta() : BO("BOPagamentoDeConta"), m_pagamento(std::make_shared<BOPagamento>()) {}

BOPagamentoDeConta::~BOPagamentoDeConta() = default;

void BOPagamentoDeConta::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_pagamento->setObBOSistema(sistema);
}

BOPagamento& BOPagamentoDeConta::ObBOPagamento() const
{
    AtualizarPagamento();
    return *m_pagamento;
}

void BOPagamentoDeConta::setObBOPagamento(std::shared_ptr<BOPagamento> pagamento)
{
    m_pagamento = std::move(pagamento);
}

void BOPagamentoDeConta::AtualizarPagamento() const
{
    atualizarPeloPagamento(ObBOSistema(), classe(), "AtualizarPagamento", *m_pagamento, ObVO().Cd_Pagamento);
}

namespace {

void recusarSe(bool falhou, const char* texto)
{
    if (falhou)
        throw Erro(ErroNumero::RegraDeNegocio, QString::fromUtf8(texto),
                   QStringLiteral(" -> BOPagamentoDeConta.Validar, "));
}

}  // namespace

void BOPagamentoDeConta::regras(FalhasDeValidacao&, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOPagamentoDeConta& vo = ObVO();
    recusarSe(vo.Cd_PessoaUsuaria == 0, "É obrigatório informar o código da pessoa usuária");
    recusarSe(vo.No_ContasAPagar == 0, "É obrigatório informar o número da conta a pagar");
    recusarSe(vo.Cd_Pagamento == 0, "É obrigatório informar o código de pagamento");
    if (No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao)
        recusarSe(ObBOPagamento().ObVO().Vl_Pagamento > Currency(),
                  "Não é permitido pagamento positivo para conta a pagar");
}

void BOPagamentoDeConta::comContaTravada(const char* membro, const std::function<void()>& escrita)
{
    TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOPagamentoDeConta.") + QLatin1String(membro));
    DALContaAPagar conta;
    conta.setObVOSistema(&sistema().ObVO());
    conta.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
    conta.ObVO().No_ContasAPagar = ObVO().No_ContasAPagar;
    conta.ColunasGravadas();
    escrita();
    transacao.gravar();
}

void BOPagamentoDeConta::Excluir()
{
    comContaTravada("Excluir", [&] { BO::Excluir(); });
}

void BOPagamentoDeConta::Alterar(bool Ic_Salvando)
{
    comContaTravada("Alterar", [&] { BO::Alterar(Ic_Salvando); });
}

void BOPagamentoDeConta::Incluir()
{
    comContaTravada("Incluir", [&] { BO::Incluir(); });
}
