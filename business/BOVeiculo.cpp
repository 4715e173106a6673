#include "BOVeiculo.h"

#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "ErrosQuintor.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"

#include <QStringList>

BOVeiculo::BOVeiculo() : BO("BOVeiculo"), m_cliente(std::make_shared<BOCliente>()) {}

BOVeiculo::~BOVeiculo() = default;

void BOVeiculo::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
}

BOCliente& BOVeiculo::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

void BOVeiculo::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

// Compared with the system's user company, not the vehicle's own.
void BOVeiculo::AtualizarCliente() const
{
    const int32_t codigo = ObVO().Cd_Cliente();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarCliente", *m_cliente,
        [&](const VOCliente& c) { return c.Cd_Cliente() != codigo; }, [&](VOCliente& c) { c.setCd_Cliente(codigo); },
        [](BOCliente& c) { c.Consultar(false, true); });
}

// The keys always; a released vehicle needs a registered customer, and every
// vehicle written needs its brand and colour.
void BOVeiculo::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOVeiculo& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Veiculo.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar a placa do veiculo"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const bool liberado = vo.No_SituacaoCredito == SituacaoCreditoLiberado;
    if (liberado && vo.Cd_Cliente() == 0) {
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do cliente"));
    } else {
        const bool semNome = ObBOCliente().ObVO().Nm_Pessoa.isEmpty();
        falhas.se(liberado && semNome, QStringLiteral(") Cliente inválido"));
    }
    falhas.se(vo.Nm_Marca.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar a marca/modelo do veiculo"));
    falhas.se(vo.Nm_Cor.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar a cor do veiculo"));
}

VOVeiculo& BOVeiculo::Consultar(bool Ic_CalcularAcumulo)
{
    return protegido("Consultar", [&]() -> VOVeiculo& {
        Validar(Tp_EdicaoConsulta);
        dal().Consultar(false, Data::zero(), false);
        if (Ic_CalcularAcumulo) {
            ConsultarCliente();
            dal().Consultar(true, Data::zero(), false);
        }
        return ObVO();
    });
}

bool BOVeiculo::ConsultarCliente()
{
    return protegido("ConsultarCliente", [&] {
        try {
            VOCliente& cliente = m_cliente->ObVO();
            cliente.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            cliente.setCd_Cliente(ObVO().Cd_Cliente());
            m_cliente->setObBOSistema(ObBOSistema());
            m_cliente->Consultar(false, false);
            if (cliente.Cd_Pag() != 0)
                ObVO().Dt_Faturamento = m_cliente->PegaDataProximoFaturamento();
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado
                && e.numero() != ErroNumero::Validacao)
                throw;
        }
        return false;
    });
}

bool BOVeiculo::VeiculoCadastrado()
{
    try {
        dal().Consultar(false, Data::zero(), false);
        return true;
    } catch (...) {
        return false;
    }
}

bool BOVeiculo::VendaPorCfACreditoLiberada(uint8_t No_Impressora, int32_t No_CupomFiscal,
                                           QDateTime& Dt_CupomFiscal)
{
    return protegido("VendaPorCfACreditoLiberada", [&] {
        const VOVeiculo& vo = ObVO();
        QStringList motivos;
        if (vo.No_SituacaoCredito != SituacaoCreditoLiberado)
            motivos << QStringLiteral("Venda bloqueada para veiculo");
        if (vo.Fl_AbastecerSomento1VezDia == 1 && VeiculoAbasteceuNoDia(No_Impressora, No_CupomFiscal, Dt_CupomFiscal))
            motivos << QStringLiteral("e permitido que o veiculo abasteca somente 1 vez ao dia, ele ja abasteceu em ")
                           + FormatoBR::data(Dt_CupomFiscal, QStringLiteral("dd/mm/yyyy"));
        if (!motivos.isEmpty())
            lancarRecusa(ErroNumero::VendaNaoLiberadaAoVeiculo, "BOVeiculo", "VendaPorCfACreditoLiberada",
                         Erros::RetornaDescricaoErro(ErroNumero::VendaNaoLiberadaAoVeiculo) + QLatin1Char(':')
                             + motivos.join(QStringLiteral(", ")) + QLatin1Char('.'));
        return true;
    });
}

bool BOVeiculo::VeiculoAbasteceuNoDia(uint8_t No_Impressora, int32_t No_CupomFiscal, QDateTime& Dt_CupomFiscal)
{
    return protegido("VeiculoAbasteceuNoDia", [&] {
        db::Recordset rs = dal().Rs_AbastecimentosVeiculoNoDia(Dt_CupomFiscal);
        bool abasteceu = false;
        for (; !abasteceu && !rs.Eof(); rs.MoveNext()) {
            abasteceu = rs.valor(QStringLiteral("No_Impressora")).paraByte() != No_Impressora
                        || rs.valor(QStringLiteral("No_CupomFiscal")).paraLong() != No_CupomFiscal
                        || rs.valor(QStringLiteral("Dt_Emissao")).paraData() != Dt_CupomFiscal;
        }
        rs.Close();
        return abasteceu;
    });
}

db::Recordset BOVeiculo::Rs_AbastecimentosVeiculoNoDia(QDateTime& Dt_Pesquisa)
{
    return protegido("Rs_AbastecimentosVeiculoNoDia", [&] { return dal().Rs_AbastecimentosVeiculoNoDia(Dt_Pesquisa); });
}
