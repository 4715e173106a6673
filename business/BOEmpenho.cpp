/*
 * Validates a customer's commitment and works out its total from its stored items. Each validation
 * first runs CalcularValores, which reads the items through rsItens and puts their sum in the held
 * record, and the rules then judge that record. The customer is loaded afresh from the record's
 * Cd_Cliente whenever it is asked for.
 */
#include "BOEmpenho.h"

#include "BOCliente.h"
#include "BOItemEmpenho.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

BOEmpenho::BOEmpenho() : BO("BOEmpenho"), m_cliente(std::make_shared<BOCliente>()) {}

BOEmpenho::~BOEmpenho() = default;

void BOEmpenho::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
}

std::shared_ptr<BOCliente> BOEmpenho::ObBOCliente()
{
    AtualizarCliente();
    return m_cliente;
}

void BOEmpenho::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

void BOEmpenho::AtualizarCliente()
{
    m_cliente = std::make_shared<BOCliente>();
    m_cliente->setObBOSistema(ObBOSistema());
    atualizarClienteNaEmpresa(ObBOSistema(), classe(), *m_cliente, ObVO().Cd_Cliente);
}

void BOEmpenho::CalcularValores()
{
    naConexao("CalcularValores", [&] {
        Currency total;
        // Zeroed before the items are read, so a failed query doesn't leave a typed total in the
        // record.
        ObVO().Vl_Total = total;
        // Rounding goes item by item: two items of 1 x 1.004 give 1.00 + 1.00 = 2.00, not 2.01.
        for (db::Recordset rs = rsItens(TodosItens); !rs.Eof(); rs.MoveNext())
            total += BOItemEmpenho::totalDoItem(rs.valor(QStringLiteral("Qt_Unidade")).paraCurrency(),
                                                rs.valor(QStringLiteral("Vl_Unitario")).paraCurrency());
        ObVO().Vl_Total = total;
    });
}

db::Recordset BOEmpenho::rsItens(TipoConsultaItensEnum)
{
    return naConexao("RsItens", [&] { return dal().rsItens(); });
}

db::Recordset BOEmpenho::ConsultarCupons()
{
    return db::Recordset();
}

// The total is worked out before the rules, one of which reads it.
void BOEmpenho::regrasQueGravam(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao)
{
    CalcularValores();
    const VOEmpenho& vo = ObVO();
    // Inserts pass without a company code, which is what lets levaAInclusao turn a refused header
    // into one.
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da Cliente usuária"));
    falhas.se(vo.Cd_Cliente == 0, QStringLiteral(") É obrigatório informar o cliente"));
    falhas.se(vo.Id_Empenho.isEmpty(), QStringLiteral(") Não foi informado o número do empenho"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Dt_Emissao == Data::zero(), QStringLiteral(") Data de emissão não informada"));
    // A zero total is refused only once concluded, so an open commitment can be saved before its
    // items.
    falhas.se(vo.Vl_Total == Currency() && vo.Ic_Concluido, QStringLiteral(") Valor do empenho não informado"));
    falhas.se(vo.No_Situacao == 0, QStringLiteral(") Situação não informada "));
}

bool BOEmpenho::levaAInclusao(int32_t numero) const
{
    return numero == ErroNumero::Validacao || BO::levaAInclusao(numero);
}
