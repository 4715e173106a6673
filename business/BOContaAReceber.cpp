#include "BOContaAReceber.h"

#include "BOBanco.h"
#include "BOCliente.h"
#include "BOConsultaCheque.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOTipoContaAReceber.h"
#include "Data.h"
#include "DiaFechado.h"
#include "FalhasDeValidacao.h"
#include "Modulo.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

#include <cmath>

namespace {

QDateTime hoje()
{
    return Data::semHora(Relogio::atual().agora());
}

bool gravando(Tp_EdicaoEnum No_TipoEdicao)
{
    return No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
}

}  // namespace

BOContaAReceber::BOContaAReceber()
    : BO("BOContaAReceber"),
      m_pessoa(std::make_shared<BOPessoa>()),
      m_pessoaAvalista(std::make_shared<BOPessoa>()),
      m_cliente(std::make_shared<BOCliente>()),
      m_clienteAvalista(std::make_shared<BOCliente>()),
      m_tipo(std::make_shared<BOTipoContaAReceber>()),
      m_funcionario(std::make_shared<BOFuncionario>()),
      m_banco(std::make_shared<BOBanco>())
{
}

BOContaAReceber::~BOContaAReceber() = default;

void BOContaAReceber::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_pessoa->setObBOSistema(sistema);
    m_pessoaAvalista->setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
    m_clienteAvalista->setObBOSistema(sistema);
    m_tipo->setObBOSistema(sistema);
    m_funcionario->setObBOSistema(sistema);
    m_banco->setObBOSistema(sistema);
}

BOPessoa& BOContaAReceber::ObBOPessoa() const
{
    AtualizarPessoa();
    return *m_pessoa;
}

void BOContaAReceber::setObBOPessoa(std::shared_ptr<BOPessoa> pessoa)
{
    m_pessoa = std::move(pessoa);
}

BOPessoa& BOContaAReceber::ObBOPessoaAvalista() const
{
    AtualizarPessoaAvalista();
    return *m_pessoaAvalista;
}

void BOContaAReceber::setObBOPessoaAvalista(std::shared_ptr<BOPessoa> pessoa)
{
    m_pessoaAvalista = std::move(pessoa);
}

BOCliente& BOContaAReceber::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

void BOContaAReceber::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

BOCliente& BOContaAReceber::ObBOClienteAvalista() const
{
    AtualizarClienteAvalista();
    return *m_clienteAvalista;
}

void BOContaAReceber::setObBOClienteAvalista(std::shared_ptr<BOCliente> cliente)
{
    m_clienteAvalista = std::move(cliente);
}

BOTipoContaAReceber& BOContaAReceber::ObBOTipoContaAReceber() const
{
    AtualizarTipoContaAReceber();
    return *m_tipo;
}

void BOContaAReceber::setObBOTipoContaAReceber(std::shared_ptr<BOTipoContaAReceber> tipo)
{
    m_tipo = std::move(tipo);
}

BOFuncionario& BOContaAReceber::ObBOFuncionario() const
{
    AtualizarFuncionario();
    return *m_funcionario;
}

void BOContaAReceber::setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario)
{
    m_funcionario = std::move(funcionario);
}

BOBanco& BOContaAReceber::ObBOBanco() const
{
    AtualizarBanco();
    return *m_banco;
}

void BOContaAReceber::setObBOBanco(std::shared_ptr<BOBanco> banco)
{
    m_banco = std::move(banco);
}

// ---- Related objects ----

void BOContaAReceber::atualizarCliente(const char* procedimento, BOCliente& cliente, int32_t codigo) const
{
    atualizarNaEmpresa(
        ObBOSistema(), classe(), procedimento, cliente, [&](const VOCliente& c) { return c.Cd_Cliente() != codigo; },
        [&](VOCliente& c) { c.setCd_Cliente(codigo); }, [](BOCliente& c) { c.Consultar(true, false); });
}

// The customer is read after the person, under the person's refresher,
// unless it already holds that code of the user company.
void BOContaAReceber::atualizarPessoaECliente(const char* procedimento, BOPessoa& pessoa, BOCliente& cliente,
                                              int32_t codigo) const
{
    BOSistema* sistema = ObBOSistema();
    atualizarRelacionado(
        sistema, classe(), procedimento, [&] { return pessoa.ObVO().Cd_Pessoa != codigo; },
        [&] {
            pessoa.setObBOSistema(sistema);
            pessoa.ObVO().Default();
            pessoa.ObVO().Cd_Pessoa = codigo;
            pessoa.Consultar(true);
            VOCliente& c = cliente.ObVO();
            if (c.Cd_PessoaUsuaria == empresaUsuaria(sistema) && c.Cd_Cliente() == codigo)
                return;
            cliente.setObBOSistema(sistema);
            c.Default();
            c.Cd_PessoaUsuaria = empresaUsuaria(sistema);
            c.setCd_Cliente(codigo);
            cliente.Consultar(true, false);
        },
        [&] {
            pessoa.ObVO().Default();
            cliente.ObVO().Default();
        });
}

void BOContaAReceber::AtualizarPessoa() const
{
    atualizarPessoaECliente("AtualizarPessoa", *m_pessoa, *m_cliente, ObVO().Cd_Pessoa());
}

void BOContaAReceber::AtualizarPessoaAvalista() const
{
    atualizarPessoaECliente("AtualizarPessoaAvalista", *m_pessoaAvalista, *m_clienteAvalista,
                            ObVO().Cd_PessoaAvalista());
}

void BOContaAReceber::AtualizarCliente() const
{
    atualizarCliente("AtualizarCliente", *m_cliente, ObVO().Cd_Pessoa());
}

void BOContaAReceber::AtualizarClienteAvalista() const
{
    atualizarCliente("AtualizarClienteAvalista", *m_clienteAvalista, ObVO().Cd_PessoaAvalista());
}

void BOContaAReceber::AtualizarTipoContaAReceber() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoContaAReceber", *m_tipo, "Cd_TipoContaAReceber",
                       ObVO().Cd_TipoContaAReceber());
}

void BOContaAReceber::AtualizarFuncionario() const
{
    const int32_t codigo = ObVO().Cd_Funcionario();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFuncionario", *m_funcionario,
        [&](const VOFuncionario& f) { return f.Cd_Funcionario() != codigo; },
        [&](VOFuncionario& f) { f.setCd_Funcionario(codigo); }, [](BOFuncionario& f) { f.Consultar(true); });
}

void BOContaAReceber::AtualizarBanco() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarBanco", *m_banco, "Cd_Banco", ObVO().Cd_Banco);
}

// ---- Validation ----

// An omitted edit type is an update in every step.
void BOContaAReceber::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const_cast<BOContaAReceber*>(this)->validar(
        falhas, No_TipoEdicao == Tp_EdicaoOmitido ? Tp_EdicaoAlteracao : No_TipoEdicao);
}

void BOContaAReceber::validar(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao)
{
    if (No_TipoEdicao == Tp_EdicaoExclusao)
        DiaFechado::recusar(sistema(), classe(), ObVO().Dt_Lanc);
    if (No_TipoEdicao == Tp_EdicaoInclusao)
        datarInsolvencia();
    situarPagamento();
    if (ObVO().No_SituacaoPagamento == 3) {
        ObVO().Dt_BloqueioCredito = Data::zero();
    } else {
        datarBloqueio();
        bloquearClientes();
    }
    falhas.se(ObVO().Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar código da Empresa usuária"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && ObVO().Cd_ContaAReceber == 0,
              QStringLiteral(") É obrigatório informar código da conta a receber"));
    if (!gravando(No_TipoEdicao))
        return;
    regrasDeGravacao(falhas);
    if (falhas.vazia() && ObBOTipoContaAReceber().ObVO().Fl_DigCmc7)
        RegistrarCheque();
}

void BOContaAReceber::datarInsolvencia()
{
    VOContaAReceber& vo = ObVO();
    const QDateTime insolvencia = vo.Dt_VencPro.addDays(sistema().ObBOEmpresaUsuaria().ObVO().Qt_DiasConCobIns);
    vo.Dt_IncInsoluvel = insolvencia < hoje() ? hoje() : insolvencia;
}

// From the balance the record holds before the payments are summed again;
// a balance above the debit, or below zero, is open.
void BOContaAReceber::situarPagamento()
{
    VOContaAReceber& vo = ObVO();
    const Currency saldo = vo.Vl_Saldo();
    if (saldo == Currency())
        vo.No_SituacaoPagamento = 3;
    else if (saldo >= vo.Vl_Debito || saldo < Currency())
        vo.No_SituacaoPagamento = 1;
    else
        vo.No_SituacaoPagamento = 2;
}

// A debtor, or a guarantor who is a customer, who is not blocked
// automatically leaves the receivable without a block date; otherwise the
// date is the company's days after the extended due date, or a later one
// already in the record.
void BOContaAReceber::datarBloqueio()
{
    VOContaAReceber& vo = ObVO();
    const VOCliente& devedor = ObBOCliente().ObVO();
    const VOCliente& avalista = ObBOClienteAvalista().ObVO();
    if (devedor.Fl_BloqAutCredito == 0 || (!avalista.Nm_Pessoa.isEmpty() && avalista.Fl_BloqAutCredito == 0)) {
        vo.Dt_BloqueioCredito = Data::zero();
        return;
    }
    const QDateTime calculada = vo.Dt_VencPro.addDays(sistema().ObBOEmpresaUsuaria().ObVO().Qt_BloqAutCredito);
    if (Data::ehZero(vo.Dt_BloqueioCredito) || calculada > vo.Dt_BloqueioCredito)
        vo.Dt_BloqueioCredito = calculada;
}

// A block date already passed blocks the debtor and a guarantor who is a
// customer, each written at once through his own validation.
void BOContaAReceber::bloquearClientes()
{
    const QDateTime bloqueio = ObVO().Dt_BloqueioCredito;
    if (Data::ehZero(bloqueio) || bloqueio >= hoje())
        return;
    BOCliente& devedor = ObBOCliente();
    devedor.ObVO().No_SituacaoCredito = SituacaoCreditoBloqueado;
    devedor.Alterar(false);
    BOCliente& avalista = ObBOClienteAvalista();
    if (!avalista.ObVO().Nm_Pessoa.isEmpty() && avalista.ObVO().Cd_Pessoa() != 0) {
        avalista.ObVO().No_SituacaoCredito = SituacaoCreditoBloqueado;
        avalista.Alterar(false);
    }
    PontoDeParada::aqui(pontoClienteBloqueado);
}

void BOContaAReceber::regrasDeGravacao(FalhasDeValidacao& falhas)
{
    regrasDoDocumento(falhas);
    regrasDasPessoas(falhas);
    regrasDasDatasEValores(falhas);
}

// What the receivable's type asks of the cheque or document; an unknown
// type asks nothing.
void BOContaAReceber::regrasDoDocumento(FalhasDeValidacao& falhas)
{
    const VOContaAReceber& vo = ObVO();
    const VOTipoContaAReceber& tipo = ObBOTipoContaAReceber().ObVO();
    if (tipo.Fl_DigCmc7) {
        falhas.se(vo.Cd_Cmc7.isEmpty(), QStringLiteral(") É obrigatório informar o CMC7 do cheque"));
        falhas.se(!vo.Cd_Cmc7.isEmpty() && !Modulo::ValidarCmc7(vo.Cd_Cmc7),
                  QStringLiteral(") O CMC7 digitado é inválido"));
    }
    if (tipo.Fl_DigBanco) {
        falhas.se(vo.Cd_Banco == 0, QStringLiteral(") É obrigatório informar o banco"));
        falhas.se(vo.Cd_Banco != 0 && ObBOBanco().ObVO().Nm_Banco.isEmpty(), QStringLiteral(") Banco inválido."));
    }
    falhas.se(tipo.Fl_DigAgencia && vo.Cd_Agencia == 0, QStringLiteral(") É obrigatório informar a agência"));
    falhas.se(tipo.Fl_DigConta && vo.Cd_Conta.isEmpty(), QStringLiteral(")É obrigatório informar a conta corrente"));
}

void BOContaAReceber::regrasDasPessoas(FalhasDeValidacao& falhas)
{
    const VOContaAReceber& vo = ObVO();
    falhas.se(vo.Cd_Pessoa() == 0, QStringLiteral(") É obrigatório informar o código do sacado"));
    falhas.se(vo.Cd_Pessoa() != 0 && ObBOPessoa().ObVO().Nm_Pessoa.isEmpty(), QStringLiteral(") Sacado inválido"));
    falhas.se(vo.Cd_PessoaAvalista() != 0 && ObBOPessoaAvalista().ObVO().Nm_Pessoa.isEmpty(),
              QStringLiteral(") Avalista inválido"));
    falhas.se(vo.Cd_TipoContaAReceber() == 0, QStringLiteral(") É obrigatório informar o tipo de conta a receber"));
    falhas.se(ObBOTipoContaAReceber().ObVO().Fl_DigNumero && vo.Nm_IdDocumento.isEmpty(),
              QStringLiteral(") É obrigatório informar o número do documento"));
    falhas.se(vo.Cd_CarCob == 0, QStringLiteral(") É obrigatório informar a carteira de cobrança"));
}

// The balance is judged on the payments summed from the receipts.
void BOContaAReceber::regrasDasDatasEValores(FalhasDeValidacao& falhas)
{
    const VOContaAReceber& vo = ObVO();
    falhas.se(Data::ehZero(vo.Dt_Emissao), QStringLiteral(") É obrigatório informar a data de emissão"));
    falhas.se(Data::ehZero(vo.Dt_Vencimento), QStringLiteral(") É obrigatório informar a data de vencimento"));
    falhas.se(vo.Dt_Emissao > vo.Dt_Vencimento,
              QStringLiteral(") A data de emissão deverá ser menor que a data de vencimento"));
    falhas.se(vo.Dt_VencPro < vo.Dt_Vencimento,
              QStringLiteral(") Data de vencimento prorrogado menor que data de vencimento"));
    falhas.se(vo.Vl_Debito == Currency(), QStringLiteral(") É obrigatório informar o valor do débito"));
    AtualizaSaldoDevedor();
    falhas.se(vo.Vl_Saldo() < Currency(), QStringLiteral(") O valor do saldo não poderá ser negativo"));
    falhas.se(Data::ehZero(vo.Dt_Lanc), QStringLiteral(") É obrigatório informar a data de lançamento"));
    falhas.se(vo.Cd_Funcionario() == 0,
              QStringLiteral(") É obrigatório informar o código do funcionário que fez a inclusão"));
    falhas.se(vo.Cd_Origem == 0, QStringLiteral(") É obrigatório informar a origem"));
}

// The cheque of the receivable joins the consulted cheques, unconsulted,
// unless it is there already. The document number is set again after the
// CMC7 line, which sets it from the line.
void BOContaAReceber::RegistrarCheque()
{
    const VOContaAReceber& vo = ObVO();
    const VOPessoa& devedor = ObBOPessoa().ObVO();
    BOConsultaCheque cheque;
    cheque.setObBOSistema(&sistema());
    VOConsultaCheque& c = cheque.ObVO();
    c.Cd_Banco = vo.Cd_Banco;
    c.Cd_Agencia = vo.Cd_Agencia;
    c.setNm_IdDocumento(vo.Nm_IdDocumento);
    c.Cd_Conta = vo.Cd_Conta;
    c.setCd_CgcCpf0(devedor.Cd_CgcCpf);
    c.setCd_CgcCpf1(QString());
    c.setCd_Cmc7(vo.Cd_Cmc7);
    c.Cd_Tipo0 = static_cast<Tp_PessoaEnum>(devedor.No_TipoPessoa);
    c.Cd_Tipo1 = Tp_PessoaNaoDefinida;
    c.Dt_Vencimento = hoje();
    c.Fl_Consultado = false;
    c.setNm_IdDocumento(vo.Nm_IdDocumento);
    c.setNm_ResConsulta0(QStringLiteral("NÃO CONSULTADO, LANÇADO EM CONTA A RECEBER"));
    c.Vl_Cheque = vo.Vl_Debito;
    if (!cheque.Existe())
        cheque.Incluir();
}

// ---- Payments and balance ----

bool BOContaAReceber::AtualizaSaldoDevedor()
{
    RecebimentosRs();
    return true;
}

db::Recordset BOContaAReceber::RecebimentosRs()
{
    return naConexao("RecebimentosRs", [&] {
        db::Recordset recebimentos = dal().RecebimentosRs();
        Currency total;
        for (; !recebimentos.Eof(); recebimentos.MoveNext())
            total += recebimentos.valor(QStringLiteral("Vl_Amortizacao")).paraCurrency();
        ObVO().Vl_Pagamentos = total;
        if (recebimentos.RecordCount() > 0)
            recebimentos.MoveFirst();
        return recebimentos;
    });
}

// Worked out in double precision in this order, the days late whole and the
// interest rounded to the cent, each half to even.
Currency BOContaAReceber::AtualizarSaldo(const Currency& Vl_Saldo, const QDateTime& Dt_Vencimento,
                                         const QDateTime& Dt_Atualizacao, const Currency& Tx_Mora,
                                         uint8_t Fl_LiberarXdiasJuros)
{
    try {
        double dias = Data::paraDias(Dt_Atualizacao) - Data::paraDias(Dt_Vencimento);
        if (Fl_LiberarXdiasJuros != 0)
            dias -= sistema().ObBOEmpresaUsuaria().ObVO().Qt_DiasSemCobrarJuros;
        const double diasDeAtraso = std::nearbyint(dias);
        if (diasDeAtraso <= 0)
            return Vl_Saldo;
        const double juros = Vl_Saldo.paraDouble() * (Tx_Mora.paraDouble() / 30 / 100 * diasDeAtraso);
        return Vl_Saldo + Currency::deDouble(juros, 2);
    } catch (const Erro&) {
        return Currency();
    }
}
