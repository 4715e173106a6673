#include "BOContaAPagar.h"

#include "BOContaAPagarDeDespesa.h"
#include "BOContaAPagarDeNotaEntrada.h"
#include "BOFornecedor.h"
#include "BOSistema.h"
#include "BOTipoContaAPagar.h"
#include "Data.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "LinhaDigitavel.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

BOContaAPagar::BOContaAPagar()
    : BO("BOContaAPagar"),
      m_fornecedor(std::make_shared<BOFornecedor>()),
      m_tipo(std::make_shared<BOTipoContaAPagar>()),
      m_deNotaEntrada(std::make_shared<BOContaAPagarDeNotaEntrada>()),
      m_deDespesa(std::make_shared<BOContaAPagarDeDespesa>())
{
}

BOContaAPagar::~BOContaAPagar() = default;

void BOContaAPagar::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_fornecedor->setObBOSistema(sistema);
    m_tipo->setObBOSistema(sistema);
    m_deNotaEntrada->setObBOSistema(sistema);
    m_deDespesa->setObBOSistema(sistema);
}

BOFornecedor& BOContaAPagar::ObBOFornecedor() const
{
    AtualizarFornecedor();
    return *m_fornecedor;
}

void BOContaAPagar::setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor)
{
    m_fornecedor = std::move(fornecedor);
}

BOTipoContaAPagar& BOContaAPagar::ObBOTipoContaAPagar() const
{
    AtualizarTipoContaAPagar();
    return *m_tipo;
}

void BOContaAPagar::setObBOTipoContaAPagar(std::shared_ptr<BOTipoContaAPagar> tipo)
{
    m_tipo = std::move(tipo);
}

BOContaAPagarDeNotaEntrada& BOContaAPagar::ObBOContaAPagarDeNotaEntrada() const
{
    AtualizarContaAPagarDeNotaEntrada();
    return *m_deNotaEntrada;
}

void BOContaAPagar::setObBOContaAPagarDeNotaEntrada(std::shared_ptr<BOContaAPagarDeNotaEntrada> ligacao)
{
    m_deNotaEntrada = std::move(ligacao);
}

BOContaAPagarDeDespesa& BOContaAPagar::ObBOContaAPagarDeDespesa() const
{
    AtualizarContaAPagarDeDespesa();
    return *m_deDespesa;
}

void BOContaAPagar::setObBOContaAPagarDeDespesa(std::shared_ptr<BOContaAPagarDeDespesa> ligacao)
{
    m_deDespesa = std::move(ligacao);
}

void BOContaAPagar::AtualizarFornecedor() const
{
    const int32_t codigo = ObVO().Cd_Fornecedor;
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFornecedor", *m_fornecedor,
        [&](const VOFornecedor& f) { return f.Cd_Fornecedor() != codigo; },
        [&](VOFornecedor& f) { f.setCd_Fornecedor(codigo); }, [](BOFornecedor& f) { f.Consultar(true); });
}

void BOContaAPagar::AtualizarTipoContaAPagar() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoContaAPagar", *m_tipo, "Cd_TipoContaAPagar",
                       ObVO().Cd_TipoContaAPagar);
}

namespace {

// A link of the payable, found by the payable's company and number alone.
template <class L>
void atualizarLigacao(const BOContaAPagar& conta, const char* procedimento, L& ligacao)
{
    const VOContaAPagar& vo = conta.ObVO();
    auto& l = ligacao.ObVO();
    atualizarRelacionado(
        conta.ObBOSistema(), "BOContaAPagar", procedimento,
        [&] { return l.Cd_PessoaUsuaria != vo.Cd_PessoaUsuaria || l.No_ContasAPagar != vo.No_ContasAPagar; },
        [&] {
            ligacao.setObBOSistema(conta.ObBOSistema());
            l.Default();
            l.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
            l.No_ContasAPagar = vo.No_ContasAPagar;
            ligacao.Consultar(true);
        },
        [&] { l.Default(); });
}

bool gravando(Tp_EdicaoEnum tipo)
{
    return tipo != Tp_EdicaoConsulta && tipo != Tp_EdicaoExclusao;
}

}  // namespace

void BOContaAPagar::AtualizarContaAPagarDeNotaEntrada() const
{
    atualizarLigacao(*this, "AtualizarContaAPagarDeNotaEntrada", *m_deNotaEntrada);
}

void BOContaAPagar::AtualizarContaAPagarDeDespesa() const
{
    atualizarLigacao(*this, "AtualizarContaAPagarDeDespesa", *m_deDespesa);
}

// The rules write into the record as they go (the clearing of payment form
// 1, the totals, the situation), and what they wrote stays even when they
// then refuse.
void BOContaAPagar::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOContaAPagar& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório codigo da pessoa usuaria"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.No_ContasAPagar == 0,
              QStringLiteral(") É obrigatório informar o número de contas a pagar"));
    if (gravando(No_TipoEdicao))
        const_cast<BOContaAPagar*>(this)->regrasDeGravacao(falhas, No_TipoEdicao);
}

void BOContaAPagar::regrasDeGravacao(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao)
{
    VOContaAPagar& vo = ObVO();
    if (No_TipoEdicao == Tp_EdicaoAlteracao)
        regraDaTravaDoDebito(falhas);
    falhas.se(vo.Cd_Fornecedor != 0 && ObBOFornecedor().ObVO().Nm_Pessoa.isEmpty(),
              QStringLiteral(") Fornecedor inválido"));
    falhas.se(vo.Cd_Fornecedor == 0, QStringLiteral(") É obrigatório informar o fornecedor"));
    falhas.se(vo.Cd_TipoContaAPagar == 0, QStringLiteral(") É obrigatório informar o tipo da conta a pagar"));
    falhas.se(vo.Cd_FPag == 0, QStringLiteral(") É obrigatório informar a forma de pagamento"));
    if (vo.Cd_FPag == 1) {
        vo.No_CodigoBarras.clear();
        vo.Cd_BancoContaAPagar = 0;
    }
    // The data access names the other payable in the rule's text.
    QString outra;
    if (No_TipoEdicao == Tp_EdicaoInclusao && !vo.No_CodigoBarras.isEmpty() && dal().ExisteCodigoBarras(outra))
        falhas.se(true, QStringLiteral(") ") + outra);
    const bool comDocumento = No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
    if (comDocumento && !vo.Id_DocumentoFornecedor.isEmpty() && dal().ExisteDocumentoFornecedor(outra, No_TipoEdicao))
        falhas.se(true, QStringLiteral(") ") + outra);
    regrasDoCodigoDeBarras(falhas);
    regrasDoValor(falhas);
}

// Bank, due date and value against the boleto's typed line.
void BOContaAPagar::regrasDoCodigoDeBarras(FalhasDeValidacao& falhas)
{
    const VOContaAPagar& vo = ObVO();
    const bool comLinha = !vo.No_CodigoBarras.isEmpty();
    const LinhaDigitavel linha(vo.No_CodigoBarras);
    const bool semBanco = vo.Cd_FPag == 2 && vo.Cd_BancoContaAPagar == 0;
    falhas.se(semBanco, QStringLiteral(") Para cobrança bancária é obrigatório informar o banco"));
    falhas.se(!semBanco && comLinha
                  && linha.banco() != QStringLiteral("%1").arg(vo.Cd_BancoContaAPagar, 3, 10, QLatin1Char('0')),
              QStringLiteral(") O banco informado não confere com o obtido através do código de barras"));
    const bool semVencimento = Data::ehZero(vo.Dt_Vencimento);
    falhas.se(semVencimento, QStringLiteral(") Data de vencimento não foi informada"));
    falhas.se(!semVencimento && comLinha && linha.fatorDeVencimento() != 0
                  && linha.vencimento(vo.Dt_Vencimento) != vo.Dt_Vencimento,
              QStringLiteral(") Data de vencimento informada não confere com a obtida através do código de barras"));
    const bool semDebito = vo.Vl_Debito == Currency();
    falhas.se(semDebito, QStringLiteral(") Valor do débito não informado"));
    Currency valorDaLinha;
    falhas.se(!semDebito && comLinha && linha.valor(valorDaLinha) && valorDaLinha > Currency()
                  && valorDaLinha != vo.Vl_Debito,
              QStringLiteral(") O Valor do débito informado não confere com a obtido através do código de barras"));
}

void BOContaAPagar::regrasDoValor(FalhasDeValidacao& falhas)
{
    VOContaAPagar& vo = ObVO();
    const bool comDebito = vo.Vl_Debito > Currency();
    falhas.se(comDebito && vo.Vl_MoraDiaria >= vo.Vl_Debito,
              QStringLiteral(") O Valor da mora diária deve ser menor que o valor do débito"));
    falhas.se(comDebito && vo.Vl_MoraMulta >= vo.Vl_Debito,
              QStringLiteral(") O Valor da multa deve ser menor que o valor do débito"));
    const bool negativo = vo.Vl_Debito < Currency();
    falhas.se(negativo, QStringLiteral(") O valor do débito inválido, informe valor maior que zero"));
    if (!negativo) {
        recalcularPagamentos();
        falhas.se(vo.Vl_Pagamentos > vo.Vl_Debito, QStringLiteral(") Pagamento superior ao valor do débito"));
    }
    if (vo.Vl_SaldoDebito == Currency())
        vo.No_Situacao = 3;
    else
        vo.No_Situacao = vo.Vl_SaldoDebito < vo.Vl_Debito ? 2 : 1;
}

void BOContaAPagar::recalcularPagamentos()
{
    VOContaAPagar& vo = ObVO();
    vo.Vl_Pagamentos = TotalDePagamentos();
    vo.Vl_SaldoDebito = vo.Vl_Debito - vo.Vl_Pagamentos;
}

// Only a change of the debt counts; the invoice link decides before the
// expense link.
void BOContaAPagar::regraDaTravaDoDebito(FalhasDeValidacao& falhas)
{
    if (!VOFoiAlterado())
        return;
    const int32_t numero = ObVO().No_ContasAPagar;
    const QString& formulario = ObVO().Nm_FormularioEdicao;
    const int32_t daNota = ObBOContaAPagarDeNotaEntrada().ObVO().No_ContasAPagar;
    if (daNota != 0 && daNota == numero) {
        falhas.se(formulario != QLatin1String(formularioNotaEntrada),
                  QStringLiteral(") Conta referente a nota de entrada, nesse caso a alteração só é permitida a partir "
                                 "da nota fiscal de origem"));
        return;
    }
    const int32_t daDespesa = ObBOContaAPagarDeDespesa().ObVO().No_ContasAPagar;
    falhas.se(daDespesa != 0 && daDespesa == numero && formulario != QLatin1String(formularioDespesa),
              QStringLiteral(") Conta referente a despesa, nesse caso a alteração só é permitida a partir da nota "
                             "fiscal de origem"));
}

bool BOContaAPagar::VOFoiAlterado()
{
    return naConexao("VOFoiAlterado", [&] {
        BOContaAPagar guardada;
        guardada.setObBOSistema(ObBOSistema());
        guardada.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        guardada.ObVO().No_ContasAPagar = ObVO().No_ContasAPagar;
        guardada.Consultar(false);
        return guardada.ObVO().Vl_Debito != ObVO().Vl_Debito;
    });
}

void BOContaAPagar::Excluir()
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        const auto semFalha = [](const auto& passo) {
            try {
                passo();
            } catch (const Erro&) {
            }
        };
        semFalha([&] { ObBOContaAPagarDeNotaEntrada().Excluir(); });
        semFalha([&] { ObBOContaAPagarDeDespesa().Excluir(); });
        dal().Excluir();
        emit RegistroExcluido();
    });
}

db::Recordset BOContaAPagar::ContaCorrenteRs()
{
    return protegido("ContaCorrenteRs", [&] { return dal().ContaCorrenteRs(); });
}

db::Recordset BOContaAPagar::CaixaGeralRs()
{
    return protegido("CaixaGeralRs", [&] { return dal().CaixaGeralRs(); });
}

db::Recordset BOContaAPagar::LanCCBancariaRs()
{
    return protegido("LanCCBancariaRs", [&] { return dal().LanCCBancariaRs(); });
}

db::Recordset BOContaAPagar::SomaDosPagamentosRs()
{
    return protegido("SomaDosPagamentosRs", [&] { return dal().SomaDosPagamentosRs(); });
}

Currency BOContaAPagar::TotalDePagamentos()
{
    return protegido("TotalDePagamentos", [&] {
        db::Recordset rs = dal().SomaDosPagamentosRs();
        if (rs.Eof())
            return Currency();
        const Variant soma = rs.valor(QStringLiteral("Vl_TotalPagamento"));
        return soma.ehNull() ? Currency() : -soma.paraCurrency();
    });
}
