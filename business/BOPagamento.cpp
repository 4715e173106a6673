#include "BOPagamento.h"

#include "BOLanCaixaGeral.h"
#include "BOPagamentoPorCaixa.h"
#include "BOPagamentoPorLanCcBancaria.h"
#include "BOPagamentoPorLanCcPessoa.h"
#include "BOSistema.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

BOPagamento::BOPagamento()
    : BO("BOPagamento"),
      m_porLanCcBancaria(std::make_shared<BOPagamentoPorLanCcBancaria>()),
      m_porLanCcPessoa(std::make_shared<BOPagamentoPorLanCcPessoa>()),
      m_porCaixa(std::make_shared<BOPagamentoPorCaixa>())
{
}

BOPagamento::~BOPagamento() = default;

void BOPagamento::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_porLanCcBancaria->setObBOSistema(sistema);
    m_porLanCcPessoa->setObBOSistema(sistema);
    m_porCaixa->setObBOSistema(sistema);
}

void BOPagamento::AtualizarPagamentoPorLanCcBancaria() const
{
    atualizarPeloPagamento(ObBOSistema(), classe(), "AtualizarPagamentoPorLanCcBancaria", *m_porLanCcBancaria,
                           ObVO().Cd_Pagamento);
}

void BOPagamento::AtualizarPagamentoPorLanCcPessoa() const
{
    atualizarPeloPagamento(ObBOSistema(), classe(), "AtualizarPagamentoPorLanCcPessoa", *m_porLanCcPessoa,
                           ObVO().Cd_Pagamento);
}

void BOPagamento::AtualizarPagamentoPorCaixa() const
{
    atualizarPeloPagamento(ObBOSistema(), classe(), "AtualizarPagamentoPorCaixa", *m_porCaixa,
                           ObVO().Cd_Pagamento);
}

BOPagamentoPorLanCcBancaria& BOPagamento::ObBOPagamentoPorLanCcBancaria() const
{
    AtualizarPagamentoPorLanCcBancaria();
    return *m_porLanCcBancaria;
}

void BOPagamento::setObBOPagamentoPorLanCcBancaria(std::shared_ptr<BOPagamentoPorLanCcBancaria> meio)
{
    m_porLanCcBancaria = std::move(meio);
}

BOPagamentoPorLanCcPessoa& BOPagamento::ObBOPagamentoPorLanCcPessoa() const
{
    AtualizarPagamentoPorLanCcPessoa();
    return *m_porLanCcPessoa;
}

void BOPagamento::setObBOPagamentoPorLanCcPessoa(std::shared_ptr<BOPagamentoPorLanCcPessoa> meio)
{
    m_porLanCcPessoa = std::move(meio);
}

BOPagamentoPorCaixa& BOPagamento::ObBOPagamentoPorCaixa() const
{
    AtualizarPagamentoPorCaixa();
    return *m_porCaixa;
}

void BOPagamento::setObBOPagamentoPorCaixa(std::shared_ptr<BOPagamentoPorCaixa> meio)
{
    m_porCaixa = std::move(meio);
}

void BOPagamento::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOPagamento& vo = ObVO();
    const bool chave = No_TipoEdicao != Tp_EdicaoInclusao;
    falhas.se(chave && vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(chave && vo.Cd_Pagamento == 0, QStringLiteral(") É obrigatório informar o código do pagamento"));
    falhas.se(vo.No_PagamentoDe == OmitidoPagamentoDe,
              QStringLiteral(") Não foi informado se esse pagamento é referente a uma conta ou despesa"));
    falhas.se(Data::ehZero(vo.Dt_Pagamento), QStringLiteral(") É obrigatório informar a data do pagamento"));
    falhas.se(vo.Vl_Pagamento == Currency(), QStringLiteral(") É obrigatório informar o valor do pagamento"));
    falhas.se(vo.Vl_Principal == Currency(), QStringLiteral(") É obrigatório informar o valor principal"));
}

// The cash link first, then the entry it names (still held by the means
// record after its row is gone), each only when there is one.
void BOPagamento::excluirMeioPorCaixa()
{
    if (ObBOPagamentoPorCaixa().ObVO().Cd_Pagamento > 0)
        ObBOPagamentoPorCaixa().Excluir();
    PontoDeParada::aqui("BOPagamento.Excluir");
    BOLanCaixaGeral& lancamento = ObBOPagamentoPorCaixa().ObBOLanCaixaGeral();
    if (lancamento.ObVO().No_LancamentoCaixaGeral > 0)
        lancamento.Excluir(false);
}

void BOPagamento::Excluir(bool Ic_ExcluirRelacionamento)
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOPagamento.Excluir"));
        if (Ic_ExcluirRelacionamento)
            excluirMeioPorCaixa();
        dal().Excluir();
        transacao.gravar();
        emit RegistroExcluido();
    });
}
