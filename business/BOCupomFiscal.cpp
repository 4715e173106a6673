/*
 * Runs one fiscal coupon of a sale: its record, its twelve related objects, its validation and its
 * totals. The getters refill a related object from the record's keys, so changing a key in the
 * record is enough to change the object. Validation sums the items into the record and raises its
 * collected failures together, while m_totaisAtualizados keeps a sum still current from being made
 * twice. Saving, selling, credit release, invoicing and due dates go to helper objects built for
 * each call around this coupon or its record. setObBOSistema must come before any work that
 * reaches the database.
 */
#include "BOCupomFiscal.h"

#include "AjusteDoCupom.h"
#include "BOCaixa.h"
#include "BOCartao.h"
#include "BOCliente.h"
#include "BOConPag.h"
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOIdentificacaoDoCliente.h"
#include "BOItemCupomFiscal.h"
#include "BOModuloLog.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "BOSistema.h"
#include "BOTipoCartao.h"
#include "BOTipoCartaoCliente.h"
#include "BOVeiculo.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "Currency.h"
#include "Data.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "ErrosMelvane.h"
#include "FalhasDeValidacao.h"
#include "FaturamentoDoCupom.h"
#include "FormatoBR.h"
#include "LiberacaoDeVenda.h"
#include "NotaDoCupom.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"
#include "RegistroDoCupom.h"
#include "RelacaoDeAbastecimentos.h"
#include "Relogio.h"
#include "VendaDeItem.h"
#include "VOConPag.h"
#include "VOCupomFiscal.h"
#include <QHash>

namespace {

// Prefix of the connection labels, also handed to the validation errors, the closed-day refusal
// and the loading of related objects.
constexpr const char* Classe = "BOCupomFiscal";

// Gives for instance "BOCupomFiscal.CalcularConsumo". The opening and the closing of a connection
// pass the same member, so that their labels match.
QString rotulo(const char* membro)
{
    return QLatin1String(Classe) + QLatin1Char('.') + QLatin1String(membro);
}

// Credit sales are the values 11 to 19. Both limits are outside: 10 and 20 are neither credit nor
// settled.
bool aCredito(Tp_VendaEnum t)
{
    return t > 10 && t < 20;
}

// Settled sales are the values 21 to 29, those whose receipts must equal the net total once the
// coupon is concluded.
bool acertada(Tp_VendaEnum t)
{
    return t > 20 && t < 30;
}

}  // namespace

BOCupomFiscal::BOCupomFiscal()
    : m_vo(std::make_shared<VOCupomFiscal>()), m_dal(std::make_unique<DALCupomFiscal>()),
      m_cliente(std::make_shared<BOCliente>()), m_veiculo(std::make_shared<BOVeiculo>()),
      m_vendedor(std::make_shared<BOFuncionario>()), m_contaAReceber(std::make_shared<BOContaAReceber>()),
      m_funcionario(std::make_shared<BOFuncionario>()), m_nota(std::make_shared<BONotaSaida>()),
      m_caixa(std::make_shared<BOCaixa>()), m_item(std::make_shared<BOItemCupomFiscal>()),
      m_recebimentos(std::make_shared<BORecebimentos>()), m_recebimento(std::make_shared<BORecebimento>()),
      m_vendaCartao(std::make_shared<BOVendaCartaoPorCupomFiscal>()),
      m_identificacao(std::make_shared<BOIdentificacaoDoCliente>())
{
    // The listeners attach to objects made in the initialiser list, so they can only be connected
    // here. The data access receives the same shared record, not a second one: what it loads is
    // what the coupon's rules read.
    seguirRegistro();
    seguirItem();
    seguirRecebimento();
    m_dal->setObVO(m_vo);
}

// The record is shared and may outlive the coupon, while its listener holds a bare pointer to this
// object. Left connected, a later change of the discount would call into a destroyed coupon. The
// Qt connections need no such care, since Qt drops them with either end.
BOCupomFiscal::~BOCupomFiscal()
{
    m_vo->mudouDescontoCF.desconectar(m_ouvinteDesconto);
}

// Raises an error naming the absent object instead of dereferencing null, so that work begun
// before setObBOSistema ends in a readable message.
BOSistema& BOCupomFiscal::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_sistema;
}

void BOCupomFiscal::abrirConexao(const char* membro) const
{
    sistema().AbrirConexao(rotulo(membro));
}

void BOCupomFiscal::fecharConexao(const char* membro) const
{
    sistema().FecharConexao(rotulo(membro));
}

// Null is accepted and passed on as null. The system reaches the related objects held at this
// moment; the setters further down do not hand it to an object swapped in later, which must bring
// its own or wait for another call of this method.
void BOCupomFiscal::setObBOSistema(BOSistema* sistema)
{
    m_dal->setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
    m_sistema = sistema;
    m_cliente->setObBOSistema(sistema);
    m_veiculo->setObBOSistema(sistema);
    m_vendedor->setObBOSistema(sistema);
    m_contaAReceber->setObBOSistema(sistema);
    m_funcionario->setObBOSistema(sistema);
    m_nota->setObBOSistema(sistema);
    m_caixa->setObBOSistema(sistema);
    m_item->setObBOSistema(sistema);
    m_recebimentos->setObBOSistema(sistema);
    m_recebimento->setObBOSistema(sistema);
    m_vendaCartao->setObBOSistema(sistema);
    m_identificacao->setObBOSistema(sistema);
}

// ---- The record and the relays ----

void BOCupomFiscal::setObVO(std::shared_ptr<VOCupomFiscal> vo)
{
    // The old record must be disconnected while m_vo still points at it, because m_ouvinteDesconto
    // belongs to that record's signal. The new one must not be null: it is used at once for the
    // new listener. Both the coupon and the data access are moved to it, or they would work on
    // different records.
    m_vo->mudouDescontoCF.desconectar(m_ouvinteDesconto);
    m_vo = std::move(vo);
    seguirRegistro();
    m_dal->setObVO(m_vo);
}

// The handle is kept because setObVO and the destructor need it to remove exactly this listener.
void BOCupomFiscal::seguirRegistro()
{
    m_ouvinteDesconto = m_vo->mudouDescontoCF.conectar([this] { mObVO_mudouDescontoCF(); });
}

// Insert, update, delete and save of the item all end in the same handler. The handles are kept in
// m_ouvinteItem so that the item can be replaced without leaving listeners behind.
void BOCupomFiscal::seguirItem()
{
    const auto mudou = [this] { mObBOItemCupomFiscal_RegistroMudou(); };
    BOItemCupomFiscal* item = m_item.get();
    m_ouvinteItem[0] = connect(item, &EventosDeRegistro::RegistroIncluido, this, mudou);
    m_ouvinteItem[1] = connect(item, &EventosDeRegistro::RegistroAlterado, this, mudou);
    m_ouvinteItem[2] = connect(item, &EventosDeRegistro::RegistroExcluido, this, mudou);
    m_ouvinteItem[3] = connect(item, &EventosDeRegistro::RegistroSalvo, this, mudou);
}

// The receipt's messages are sent on as the coupon's own signals, so whoever listens to the coupon
// sees them without knowing the receipt object.
void BOCupomFiscal::seguirRecebimento()
{
    BORecebimento* recebimento = m_recebimento.get();
    m_ouvinteRecebimento[0] =
        connect(recebimento, &EventosDeRegistro::MostrarMensagem, this, &EventosDeRegistro::MostrarMensagem);
    m_ouvinteRecebimento[1] =
        connect(recebimento, &EventosDeRegistro::MostrarMensagemTTL, this, &EventosDeRegistro::MostrarMensagemTTL);
}

// The old item is shared and may go on living elsewhere. Its listeners are removed first, or its
// changes would still be taken for changes of this coupon's items. The new item must not be null,
// since it is connected at once.
void BOCupomFiscal::setObBOItemCupomFiscal(std::shared_ptr<BOItemCupomFiscal> item)
{
    for (const auto& c : m_ouvinteItem)
        disconnect(c);
    m_item = std::move(item);
    seguirItem();
}

// Same order as for the item: an old receipt object still held elsewhere would otherwise keep
// sending its messages through this coupon.
void BOCupomFiscal::setObBORecebimento(std::shared_ptr<BORecebimento> recebimento)
{
    for (const auto& c : m_ouvinteRecebimento)
        disconnect(c);
    m_recebimento = std::move(recebimento);
    seguirRecebimento();
}

void BOCupomFiscal::setObBORecebimentos(std::shared_ptr<BORecebimentos> recebimentos)
{
    m_recebimentos = std::move(recebimentos);
}

// ---- Related objects ----

namespace {

// A related object of the coupon, under the coupon's labels.
template <class R, class Difere, class Chave, class Ler>
void atualizar(BOSistema* sistema, const char* procedimento, R& relacionado, Difere difere, Chave chave, Ler ler)
{
    // The three callables share one key: difere tells whether the held record has another one,
    // chave writes the coupon's into it, and ler reads the row. A new related object must compare
    // in difere the same fields that chave writes, or it would be read at every get or stay on an
    // old row.
    atualizarNaEmpresa(sistema, Classe, procedimento, relacionado, difere, chave, ler);
}

// The true asks for defaults in place of a row not found, so that the data of the object's earlier
// key is not taken for that of the new one.
template <class R> void lerRestaurando(R& relacionado)
{
    relacionado.Consultar(true);
}

}  // namespace

void BOCupomFiscal::AtualizarCliente() const
{
    // With customer 12 held and 15 in the coupon, the comparison answers true, 15 is written into
    // the held record and the row is read. At the next get 15 equals 15 and nothing is read.
    const int32_t codigo = m_vo->Cd_Cliente();
    atualizar(
        m_sistema, "AtualizarCliente", *m_cliente, [&](const VOCliente& c) { return c.Cd_Cliente() != codigo; },
        [&](VOCliente& c) { c.setCd_Cliente(codigo); }, [](BOCliente& c) { c.Consultar(true, false); });
}

void BOCupomFiscal::AtualizarVeiculo() const
{
    // The plate is compared exactly, letter case and blanks included, so a plate typed another way
    // counts as another vehicle and is read again.
    const QString placa = m_vo->Cd_Veiculo;
    atualizar(
        m_sistema, "AtualizarVeiculo", *m_veiculo, [&](const VOVeiculo& v) { return v.Cd_Veiculo != placa; },
        [&](VOVeiculo& v) { v.Cd_Veiculo = placa; }, [](BOVeiculo& v) { v.Consultar(true); });
}

void BOCupomFiscal::AtualizarFuncionario() const
{
    const int32_t codigo = m_vo->Cd_Funcionario;
    atualizar(
        m_sistema, "AtualizarFuncionario", *m_funcionario,
        [&](const VOFuncionario& f) { return f.Cd_Funcionario() != codigo; },
        [&](VOFuncionario& f) { f.setCd_Funcionario(codigo); }, lerRestaurando<BOFuncionario>);
}

void BOCupomFiscal::AtualizarVendedor() const
{
    // The seller has its own object although it is of the same class as the coupon's employee.
    // With a shared one, alternating gets would overwrite each other and read the table each time
    // the two codes differ.
    const int32_t codigo = m_vo->Cd_Vendedor;
    atualizar(
        m_sistema, "AtualizarVendedor", *m_vendedor,
        [&](const VOFuncionario& f) { return f.Cd_Funcionario() != codigo; },
        [&](VOFuncionario& f) { f.setCd_Funcionario(codigo); }, lerRestaurando<BOFuncionario>);
}

void BOCupomFiscal::AtualizarContaAReceber() const
{
    const int32_t codigo = m_vo->Cd_ContaAReceber;
    atualizar(
        m_sistema, "AtualizarContaAReceber", *m_contaAReceber,
        [&](const VOContaAReceber& c) { return c.Cd_ContaAReceber != codigo; },
        [&](VOContaAReceber& c) { c.Cd_ContaAReceber = codigo; }, lerRestaurando<BOContaAReceber>);
}

// The invoice follows the coupon's number and the user company's billing
// invoice type.
void BOCupomFiscal::AtualizarNotaSaida() const
{
    const int32_t numero = m_vo->No_NF;
    // Evaluated inside the callables, so the company's type is the one in force at each get: when
    // it changes, the held invoice no longer matches and is read again under the new type.
    const auto tipo = [this] { return m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_TipoNfFaturamento; };
    atualizar(
        m_sistema, "AtualizarNotaSaida", *m_nota,
        [&](const VONotaSaida& n) { return n.Cd_TipoNF() != tipo() || n.No_Nota != numero; },
        [&](VONotaSaida& n) {
            n.setCd_TipoNF(tipo());
            n.No_Nota = numero;
        },
        lerRestaurando<BONotaSaida>);
}

void BOCupomFiscal::AtualizarCaixa() const
{
    const int32_t codigo = m_vo->Cd_Caixa;
    atualizar(
        m_sistema, "AtualizarCaixa", *m_caixa, [&](const VOCaixa& c) { return c.Cd_Caixa != codigo; },
        [&](VOCaixa& c) { c.Cd_Caixa = codigo; }, lerRestaurando<BOCaixa>);
}

void BOCupomFiscal::AtualizarVendaCartaoPorCupomFiscal() const
{
    const VOCupomFiscal& cupom = *m_vo;
    atualizar(
        m_sistema, "AtualizarVendaCartaoPorCupomFiscal", *m_vendaCartao,
        [&](const VOVendaCartaoPorCupomFiscal& v) {
            // The key has three parts, and a difference in any one is enough: coupon 500 of
            // printer 1 and coupon 500 of printer 2 are different sales, as are two of the same
            // number on different dates.
            return v.No_Impressora != cupom.No_Impressora || v.No_CupomFiscal != cupom.No_CupomFiscal ||
                   v.Dt_Emissao() != cupom.Dt_Emissao();
        },
        [&](VOVendaCartaoPorCupomFiscal& v) {
            v.No_Impressora = cupom.No_Impressora;
            v.No_CupomFiscal = cupom.No_CupomFiscal;
            v.setDt_Emissao(cupom.Dt_Emissao());
        },
        lerRestaurando<BOVendaCartaoPorCupomFiscal>);
}

// Read at every get: the customer may register the typed value meanwhile.
void BOCupomFiscal::AtualizarIdentificacaoDoCliente() const
{
    const VOCupomFiscal& cupom = *m_vo;
    atualizar(
        m_sistema, "AtualizarIdentificacaoDoCliente", *m_identificacao,
        [](const VOIdentificacaoDoCliente&) { return true; },
        [&](VOIdentificacaoDoCliente& i) {
            // The customer's code and the typed value together form the key. The value goes in as
            // typed, although the rules trim it when they test whether it is empty.
            i.Cd_Cliente = cupom.Cd_Cliente();
            i.Id_CampoExtraCF = cupom.Id_CampoExtraCF;
        },
        lerRestaurando<BOIdentificacaoDoCliente>);
}

// The reference is to the object held, which is refilled in place: after the coupon's customer
// code changes, the next get also changes what an earlier reference shows. Copy the fields needed
// across such a change.
BOCliente& BOCupomFiscal::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

// The coupon takes over the given customer's code. Without this the next get would find two
// different codes and overwrite the object just given with the coupon's old customer.
void BOCupomFiscal::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
    m_vo->setCd_Cliente(m_cliente->ObVO().Cd_Cliente());
}

BOVendaCartaoPorCupomFiscal& BOCupomFiscal::ObBOVendaCartaoPorCupomFiscal() const
{
    AtualizarVendaCartaoPorCupomFiscal();
    return *m_vendaCartao;
}

void BOCupomFiscal::setObBOVendaCartaoPorCupomFiscal(std::shared_ptr<BOVendaCartaoPorCupomFiscal> venda)
{
    m_vendaCartao = std::move(venda);
}

BOVeiculo& BOCupomFiscal::ObBOVeiculo() const
{
    AtualizarVeiculo();
    return *m_veiculo;
}

void BOCupomFiscal::setObBOVeiculo(std::shared_ptr<BOVeiculo> veiculo)
{
    m_veiculo = std::move(veiculo);
    // As with the customer, the coupon takes the plate, so that the next get keeps the vehicle
    // just given.
    m_vo->Cd_Veiculo = m_veiculo->ObVO().Cd_Veiculo;
}

BOFuncionario& BOCupomFiscal::ObBOFuncionario() const
{
    AtualizarFuncionario();
    return *m_funcionario;
}

// Unlike the customer's and the vehicle's setters, this one leaves the coupon's code as it is. An
// object holding another code is therefore refilled with the coupon's employee at the next get;
// set Cd_Funcionario too when the employee itself is to change. The seller, receivable, invoice
// and till setters work the same way.
void BOCupomFiscal::setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario)
{
    m_funcionario = std::move(funcionario);
}

BOFuncionario& BOCupomFiscal::ObBOVendedor() const
{
    AtualizarVendedor();
    return *m_vendedor;
}

void BOCupomFiscal::setObBOVendedor(std::shared_ptr<BOFuncionario> vendedor)
{
    m_vendedor = std::move(vendedor);
}

BOContaAReceber& BOCupomFiscal::ObBOContaAReceber() const
{
    AtualizarContaAReceber();
    return *m_contaAReceber;
}

void BOCupomFiscal::setObBOContaAReceber(std::shared_ptr<BOContaAReceber> conta)
{
    m_contaAReceber = std::move(conta);
}

BONotaSaida& BOCupomFiscal::ObBONotaSaida() const
{
    AtualizarNotaSaida();
    return *m_nota;
}

void BOCupomFiscal::setObBONotaSaida(std::shared_ptr<BONotaSaida> nota)
{
    m_nota = std::move(nota);
}

BOCaixa& BOCupomFiscal::ObBOCaixa() const
{
    AtualizarCaixa();
    return *m_caixa;
}

void BOCupomFiscal::setObBOCaixa(std::shared_ptr<BOCaixa> caixa)
{
    m_caixa = std::move(caixa);
}

BOIdentificacaoDoCliente& BOCupomFiscal::ObBOIdentificacaoDoCliente() const
{
    AtualizarIdentificacaoDoCliente();
    return *m_identificacao;
}

void BOCupomFiscal::setObBOIdentificacaoDoCliente(std::shared_ptr<BOIdentificacaoDoCliente> identificacao)
{
    m_identificacao = std::move(identificacao);
}

// ---- Validation ----

// A coupon of a day already closed may only be queried or billed.
void BOCupomFiscal::verificarDiaFechado(Tp_EdicaoEnum No_TipoEdicao, bool Ic_Faturando)
{
    // Insert, update, delete and an omitted edit type are all checked. The emission date decides,
    // not Dt_Movimento, and billing skips the check whatever the edit type.
    if (!Ic_Faturando && No_TipoEdicao != Tp_EdicaoConsulta)
        DiaFechado::recusar(sistema(), Classe, m_vo->Dt_Emissao());
}

// Answers true or raises, never false. The closed-day check comes first and stands alone; the
// failures after it are gathered, so the user sees them in one message. On a write the record's
// totals may have changed when it returns.
bool BOCupomFiscal::Validar(Tp_EdicaoEnum No_TipoEdicao, bool Ic_Faturando, bool Ic_ImportandoDados)
{
    return protegido("Validar", [&] {
        verificarDiaFechado(No_TipoEdicao, Ic_Faturando);
        const VOCupomFiscal& v = *m_vo;
        FalhasDeValidacao falhas;
        // Only an insert may come without the company's code; for the other edit types it is part
        // of finding the coupon.
        falhas.se(v.Cd_PessoaUsuaria == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
                  QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
        falhas.se(v.No_Impressora == 0, QStringLiteral(") É obrigatório informar o número da impressora"));
        falhas.se(v.No_CupomFiscal == 0, QStringLiteral(") É obrigatório informar o número do cupom fiscal"));
        // Read for every edit type, a query included, because the arguments of the message below
        // are worked out before the condition is looked at.
        const VOCaixa& caixa = ObBOCaixa().ObVO();
        // Deleting a coupon that is worth something needs its till still open. One with a total of
        // zero can be deleted after the till has closed.
        falhas.se(v.Vl_Total > Currency() && No_TipoEdicao == Tp_EdicaoExclusao &&
                      caixa.Cd_Situacao != Cd_SituacaoAberto,
                  QStringLiteral(") Não é permitido excluir esse registro porque o caixa correspondente não está "
                                 "aberto, funcionário:%1, data de abertura:%2, sequencial:%3, caixa:%4")
                      .arg(caixa.Cd_Funcionario())
                      .arg(FormatoBR::data(caixa.Dt_Abertura, QStringLiteral("dd/mm/yyyy")))
                      .arg(caixa.No_Sequencial)
                      .arg(caixa.Cd_Caixa));
        // Written as "neither query nor delete" so that an omitted edit type gets the full checks
        // of a write.
        if (No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao)
            regrasDeGravacao(falhas, No_TipoEdicao, Ic_ImportandoDados);
        // Raises when at least one rule failed, so the answer below is reached only by a valid
        // coupon.
        falhas.lancarSeHouver(Classe);
        return true;
    });
}

// The checks of an insert, an update or an omitted edit type, in their
// order; they bring the totals up to date on the way.
void BOCupomFiscal::regrasDeGravacao(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao, bool Ic_ImportandoDados)
{
    const VOCupomFiscal& v = *m_vo;
    const bool credito = aCredito(v.Tp_Venda);
    if (credito) {
        if (v.Cd_Cliente() != 0) {
            const VOCliente& cliente = ObBOCliente().ObVO();
            // An empty name stands for a customer that was not found. The authorisation is tested
            // only when there is a name, so an unknown customer gives one message and not two.
            falhas.se(cliente.Nm_Pessoa.isEmpty(), QStringLiteral(") Pessoa inválida"));
            falhas.se(!cliente.Nm_Pessoa.isEmpty() && cliente.Fl_CupomAssinado == 0,
                      QStringLiteral(") Cliente não autorizado a operar com cupom fiscal a crédito"));
        } else {
            falhas.se(true, QStringLiteral(") Para cupons a crédito é obrigatório informar o código do cliente"));
        }
        // The billing and due dates are demanded only of a concluded credit coupon. One still
        // being sold may lack them until DefinirFechamentoEVencimento or a similar step has dated
        // it.
        falhas.se(v.Ic_CupomConcluido && Data::ehZero(v.Dt_Fechamento),
                  QStringLiteral(") É obrigatório informar a data de faturamento"));
        falhas.se(v.Ic_CupomConcluido && Data::ehZero(v.Dt_Vencimento),
                  QStringLiteral(") É obrigatório informar data de vencimento"));
    }
    falhas.se(Data::ehZero(v.Dt_Emissao()), QStringLiteral(") É obrigatório informar a data de emissão"));
    falhas.se(Data::ehZero(v.Dt_Movimento), QStringLiteral(") É obrigatório informar a data de movimento"));
    // Equal dates pass, which the sales dated by DefinirFechamentoEVencimento on their emission
    // day rely on. The rule holds for every kind of sale, not only credit.
    falhas.se(v.Dt_Vencimento < v.Dt_Fechamento,
              QStringLiteral(") A data de vencimento não pode ser menor que a data de faturamento"));
    falhas.se(v.Hr_Emissao.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar a hora da emissão"));
    falhas.se(v.Cd_Veiculo.trimmed().isEmpty() && v.Tp_Venda == Tp_VendaACreditoPlaca,
              QStringLiteral(") Para cupons a crédito é obrigatório informar a placa do veiculo"));
    // Read once and used twice: here to refuse receipts on a credit sale, and in regrasDosTotais
    // to compare them with the net total.
    const Currency recebido = m_dal->ConsultarTotalRecebimentos();
    falhas.se(credito && recebido > Currency(),
              QStringLiteral(") Não é permitido recebimento para venda a crédito, o cupom deverá ser cancelado"));
    regrasDosTotais(falhas, No_TipoEdicao, Ic_ImportandoDados, recebido);
    regrasDoCampoExtra(falhas);
    regrasDoFaturamento(falhas);
}

// A concluded coupon is always summed again; a settled one must have been
// paid exactly, and a concluded one must be worth something.
void BOCupomFiscal::regrasDosTotais(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao, bool Ic_ImportandoDados,
                                    const Currency& recebido)
{
    const VOCupomFiscal& v = *m_vo;
    // Clearing the flag forces the sum below to run. Otherwise AtualizarSomaDosItens could return
    // at once and the comparison with the receipts would use the earlier figures.
    if (v.Ic_CupomConcluido)
        m_totaisAtualizados = false;
    // Three cases: imported data keeps the totals it came with and is not checked; an open coupon
    // is summed, if its sum is out of date, but not checked; a concluded one goes on to the sum
    // and both checks.
    if (Ic_ImportandoDados || !v.Ic_CupomConcluido) {
        if (!Ic_ImportandoDados)
            AtualizarSomaDosItens(TodosItens, false);
        return;
    }
    AtualizarSomaDosItens(TodosItens, false);
    const QString formato = QStringLiteral("###,###,##0.00");
    // The net total already has the coupon's discount taken off. The match must be exact: 50.00
    // received for a net of 49.90 is refused just as 49.80 would be.
    falhas.se(acertada(v.Tp_Venda) && recebido != v.Vl_TotalLiquido,
              QStringLiteral(") O valor recebido:%1 não confere com o valor do cupom:%2")
                  .arg(FormatoBR::numero(recebido, formato), FormatoBR::numero(v.Vl_TotalLiquido, formato)));
    // A discount can bring this about as well as a coupon without items: 10.00 of items with 10.00
    // of discount gives a net of 0.00 and is refused. An omitted edit type is not held to this
    // rule.
    falhas.se(
        (No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao) && v.Vl_TotalLiquido == Currency(),
        QStringLiteral(") O valor total do cupom é inválido:%1").arg(FormatoBR::numero(v.Vl_TotalLiquido, formato)));
}

// The customer's extra identification: typed when the customer asks for it,
// and registered beforehand when the customer restricts it.
void BOCupomFiscal::regrasDoCampoExtra(FalhasDeValidacao& falhas)
{
    const VOCliente& cliente = ObBOCliente().ObVO();
    const QString rotuloDoCampo = cliente.Te_LblCampoExtraCF.trimmed();
    // The early return leaves one message for an empty field. Without it a customer who requires
    // registration would also be told that the empty value is not registered.
    if (m_vo->Id_CampoExtraCF.trimmed().isEmpty() && cliente.Fl_DigCampoExtraCF != 0) {
        falhas.se(true, QStringLiteral(") É obrigatório informar ") + rotuloDoCampo);
        return;
    }
    const bool naoRegistrada = ObBOIdentificacaoDoCliente().ObVO().Nm_IdentificacaoDoCliente.trimmed().isEmpty();
    // The customer's setting has three outcomes here: 0 asks for nothing, 2 wants the value typed
    // and already registered, and another value only wants it typed. A registration without a name
    // counts as none.
    falhas.se(cliente.Fl_DigCampoExtraCF == 2 && naoRegistrada,
              QStringLiteral(") No cadastro do cliente consta que é obrigatório cadastrar a ") + rotuloDoCampo +
                  QStringLiteral(" antes de utilizá-la."));
}

// A billed coupon names its receivable, and the receivable's debtor is the
// coupon's customer.
void BOCupomFiscal::regrasDoFaturamento(FalhasDeValidacao& falhas)
{
    const VOCupomFiscal& v = *m_vo;
    // The billed mark and the receivable's number must go together, so each without the other is
    // refused. A change that sets or clears one has to do the same with the other before
    // validating.
    const bool faturado = v.FL_Fechada == QLatin1String("S");
    const bool comConta = v.Cd_ContaAReceber != 0;
    falhas.se(faturado && !comConta,
              QStringLiteral(") O cupom consta como faturado mas não existe número da conta a receber"));
    falhas.se(!faturado && comConta,
              QStringLiteral(") O cupom não consta como faturado mas existe número da conta a receber"));
    // The receivable is read only when the coupon is billed and has a number, as the earlier
    // conditions stop the expression before the getter is called.
    falhas.se(faturado && comConta && ObBOContaAReceber().ObVO().Cd_Pessoa() != v.Cd_Cliente(),
              QStringLiteral(") A pessoa do cupom fiscal é diferente da pessoa da conta a receber"));
}

// ---- Totals ----

bool BOCupomFiscal::AtualizarSomaDosItens(TipoConsultaItensEnum Tp_Consulta, bool Ic_ObrigatorioRefreshBd)
{
    // While the flag is set the call returns at once and ignores both arguments, even the one
    // asking for a fresh read. Whoever needs a new sum must have the flag cleared first, as
    // regrasDosTotais does.
    if (m_totaisAtualizados)
        return true;
    return naConexao("AtualizarSomaDosItens", [&] {
        // Only the product's ICMS taxation counts here: a product repeated
        // over the coupon's items is read once.
        BOProduto produto;
        produto.setObBOSistema(&sistema());
        QHash<int32_t, uint8_t> lidas;
        const auto tributacaoIcms = [&](int32_t codigo) {
            if (const auto lida = lidas.constFind(codigo); lida != lidas.cend())
                return *lida;
            VOProduto& p = produto.ObVO();
            p.Cd_PessoaUsuaria = empresaUsuaria(m_sistema);
            p.Cd_Produto = codigo;
            produto.Consultar(false, false);
            return lidas[codigo] = p.No_TribIcms;
        };
        Recordset itens = m_dal->ConsultarItens(Tp_Consulta, Ic_ObrigatorioRefreshBd);
        VOCupomFiscal& v = *m_vo;
        // The rows are added onto these fields, so without the reset a second run would double
        // them. The coupon's discount is not among them: it is given from outside and taken off
        // after the loop.
        v.Vl_TotProd = v.Vl_BasCalIcms = v.Vl_Icms = v.Vl_Isentas = v.Vl_NaoTributadoICMS = v.Vl_SubTrib = Currency();
        v.Vl_TotSer = v.Vl_BasCalIss = v.Vl_Iss = v.Vl_Total = v.Vl_TotalLiquido = v.Vl_DesAcr = Currency();
        // The two are true together only for an empty set, which has no first row to go to; the
        // loop then ends at once and the totals stay zero.
        if (!itens->BOF() || !itens->Eof())
            itens->MoveFirst();
        for (; !itens->Eof(); itens->MoveNext())
            somarItem(*itens, tributacaoIcms);
        // Must follow the loop, when the net total holds the full sale price of the items. Taking
        // the discount off inside it would repeat it for each row.
        v.Vl_TotalLiquido = v.Vl_TotalLiquido - v.Vl_DescontoCF();
        // What remains is the difference between table and sale prices, without the coupon's
        // discount. Table 100.00, sale 95.00 and discount 5.00 give a net of 90.00 and here 100.00
        // - 90.00 - 5.00 = 5.00. Items sold above the table price make it negative.
        v.Vl_DesAcr = v.Vl_Total - v.Vl_TotalLiquido - v.Vl_DescontoCF();
        // Set last, so that a sum broken off by an error is not taken for a current one and the
        // next call starts again from zero.
        m_totaisAtualizados = true;
        return true;
    });
}

// One item row into the coupon's totals: every item at table and sale price,
// a product by its product's ICMS taxation, a service under the company's
// ISS rate. Each amount is the exact product rounded once to the cent, a
// tie to the even one, as the printer charges it.
void BOCupomFiscal::somarItem(db::Recordset& item, const std::function<uint8_t(int32_t)>& tributacaoIcms)
{
    VOCupomFiscal& v = *m_vo;
    const uint8_t tributacao = tributacaoIcms(int32_t(item.valor(QStringLiteral("Cd_Produto")).paraLong()));
    const Currency quantidade = item.valor(QStringLiteral("Qt_Unidade")).paraCurrency();
    // A price of 3.599 and a quantity of 12.345 make 44.429655, kept as 44.43; 0.25 times 0.5
    // makes 0.125, a tie, kept as 0.12. Rounding each row before adding makes the totals the sum
    // of the item lines, which a single rounding at the end would not ensure.
    const Currency tabela = item.valor(QStringLiteral("Vl_UnitTabela")).paraCurrency().vezesSobre(quantidade, 1, 2);
    const Currency venda = item.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency().vezesSobre(quantidade, 1, 2);
    const auto tipo = item.valor(QStringLiteral("No_Tipo")).paraByte();
    if (tipo == TipoProdutos) {
        v.Vl_TotProd += venda;
        const Currency icms = Currency::deDouble(item.valor(QStringLiteral("Tx_Icms")).paraSingle());
        const Currency base = Currency::deDouble(item.valor(QStringLiteral("Tx_BaseCalculo")).paraSingle());
        // Every product is already in Vl_TotProd; the switch adds it to at most one taxation
        // group. A row of taxation 0 or 2 with a zero rate, or one of a code not listed, enters no
        // group, so the groups need not add up to the product total.
        switch (tributacao) {
        case 0:
        case 2:
            if (icms > Currency()) {
                v.Vl_BasCalIcms += venda.vezesSobre(base, 100, 2);
                v.Vl_Icms += venda.vezesSobre(icms, 100, 2);
            }
            break;
        case 4:
            v.Vl_Isentas += venda;
            break;
        case 8:
            v.Vl_NaoTributadoICMS += venda;
            break;
        case 6:
            v.Vl_SubTrib += venda;
            break;
        default:
            break;
        }
    } else if (tipo == TipoServicos) {
        v.Vl_TotSer += venda;
        // The rate belongs to the company, not to the item. At 5 percent a service of 150.00 adds
        // 150.00 to the base and 7.50 to the tax; with a rate of zero neither changes.
        const Currency iss = m_sistema->ObBOEmpresaUsuaria().ObVO().Tx_Iss;
        if (iss > Currency()) {
            v.Vl_BasCalIss += venda;
            v.Vl_Iss += venda.vezesSobre(iss, 100, 2);
        }
    }
    // Outside the two branches on purpose of the totals: a row of some other type still counts in
    // the coupon's value, though in neither the product nor the service total.
    v.Vl_Total += tabela;
    v.Vl_TotalLiquido += venda;
}

// ---- Items, receipts and dispensings ----

BOCupomFiscal::Recordset BOCupomFiscal::rsItens()
{
    return naConexao("rsItens", [&] { return m_dal->ConsultarItens(TodosItens, false); });
}

void BOCupomFiscal::setIc_adoRsItensAtualizado(bool valor)
{
    m_dal->setIc_adoRsItensAtualizado(valor);
}

BOCupomFiscal::Recordset BOCupomFiscal::adorsItens()
{
    return m_dal->adorsItens();
}

db::Recordset BOCupomFiscal::adorsRecebimentos()
{
    return m_dal->adorsRecebimentos();
}

Currency BOCupomFiscal::ConsultarTotalRecebimentos()
{
    return naConexao("ConsultarTotalRecebimentos", [&] { return m_dal->ConsultarTotalRecebimentos(); });
}

db::Recordset BOCupomFiscal::rsAbastecimentos()
{
    return naConexao("rsAbastecimentos", [&] { return m_dal->rsAbastecimentos(); });
}

// The coupon's items in item order, each through a private item object so
// that its write-offs are reversed; the first refusal stops the run.
bool BOCupomFiscal::ExcluirItens()
{
    return protegido("ExcluirItens", [&] {
        // The coupon's own m_item is left alone: its record keeps what it held, and the handler
        // connected to it does not run for each row deleted here.
        BOItemCupomFiscal item;
        item.setObBOSistema(&sistema());
        Recordset itens = m_dal->ConsultarItens(TodosItens, false);
        if (!itens->BOF() || !itens->Eof())
            itens->MoveFirst();
        for (; !itens->Eof(); itens->MoveNext()) {
            VOItemCupomFiscal& i = item.ObVO();
            i.Cd_PessoaUsuaria = empresaUsuaria(m_sistema);
            i.No_Impressora = itens->valor(QStringLiteral("No_Impressora")).paraByte();
            i.No_CupomFiscal = itens->valor(QStringLiteral("No_CupomFiscal")).paraLong();
            i.Dt_Emissao = itens->valor(QStringLiteral("Dt_Emissao")).paraData();
            i.No_Item = itens->valor(QStringLiteral("No_Item")).paraByte();
            // The item is read under its full key before the delete, so that Excluir works on a
            // loaded record and not on a bare key or on the data of the previous row.
            item.Consultar(m_vo->Tp_Venda, false);
            // The items before the refused one have already been deleted, and nothing here
            // restores them. On false the caller must treat the run as partial and decide about
            // its transaction.
            if (!item.Excluir(m_vo->Tp_Venda))
                return false;
        }
        return true;
    });
}

bool BOCupomFiscal::ExcluirItem(uint8_t No_Item)
{
    return protegido("ExcluirItem", [&] {
        const VOCupomFiscal& v = *m_vo;
        // Uses the coupon's own item, unlike ExcluirItens, so the listeners connected in
        // seguirItem hear of the change. Afterwards m_item holds this item's key.
        VOItemCupomFiscal& i = m_item->ObVO();
        i.Cd_PessoaUsuaria = v.Cd_PessoaUsuaria;
        i.No_Impressora = v.No_Impressora;
        i.No_CupomFiscal = v.No_CupomFiscal;
        i.Dt_Emissao = v.Dt_Emissao();
        i.No_Item = No_Item;
        m_item->Consultar(v.Tp_Venda, false);
        if (!m_item->Excluir(v.Tp_Venda))
            return false;
        // The held item set still contains the deleted row. It is marked out of date before the
        // sum asks for the items, or that row could be counted again.
        m_dal->setIc_adoRsItensAtualizado(false);
        AtualizarSomaDosItens(TodosItens, true);
        return true;
    });
}

bool BOCupomFiscal::ExcluirRecebimentos()
{
    return protegido("ExcluirRecebimentos", [&] { return m_dal->ExcluirRecebimentos(); });
}

// ---- End of the sale ----

// Kilometres per litre since the vehicle's previous reading; 0 whenever it
// cannot be worked out. A reading below the previous one is written as the
// negative figure it gives.
void BOCupomFiscal::CalcularConsumo()
{
    protegido("CalcularConsumo", [&] {
        // Wraps one read in its own opening and closing of the connection, so that nothing stays
        // open between the steps.
        const auto lido = [&](auto ler) {
            abrirConexao("CalcularConsumo");
            const float valor = ler();
            fecharConexao("CalcularConsumo");
            return valor;
        };
        float consumo = 0;
        // Without an odometer reading or a plate there is nothing to compare, so neither read is
        // made and the figure stays 0.
        if (m_vo->No_Km != 0 && !m_vo->Cd_Veiculo.isEmpty()) {
            const float anterior = lido([&] { return static_cast<float>(m_dal->No_UltimoKm()); });
            // The litres are looked up only when there is a previous reading, and the test below
            // keeps the division from meeting zero. From 50000 to 50400 km with 40 litres gives
            // 400 / 40 = 10 km per litre.
            const float litros = anterior > 0 ? lido([&] { return m_dal->Qt_Combustivel(); }) : 0.0f;
            if (litros > 0) {
                const auto distancia = static_cast<float>(static_cast<double>(m_vo->No_Km) - anterior);
                consumo = distancia / litros;
            }
        }
        // Written in every case, the 0 too, so that a figure from an earlier calculation does not
        // stay on the coupon.
        abrirConexao("CalcularConsumo");
        m_dal->GravarConsumoCombustivel(consumo);
        fecharConexao("CalcularConsumo");
    });
}

// The log lines only tell what the card sale will find; the answer is the
// card sale's either way.
bool BOCupomFiscal::VendaCartaoConvenioAutorizada()
{
    return protegido("VendaCartaoConvenioAutorizada", [&] {
        BOVendaCartaoPorCupomFiscal& venda = ObBOVendaCartaoPorCupomFiscal();
        if (venda.ObVO().Ic_Aprovado)
            BOModulo::GravaLogSage(QStringLiteral("Cartão tinha sido aprovado anteriormente"), m_sistema);
        // This chain of getters goes from the card sale to its card, the card's type and that
        // type's terms for the customer. A procedure of 0 only writes the log line; the call below
        // is made all the same.
        if (venda.ObBOCartao().ObBOTipoCartao().ObBOTipoCartaoCliente().ObVO().No_ProcedimentoAutorizacao == 0)
            BOModulo::GravaLogSage(QStringLiteral("Para esse tipo de cartão, não é necessário autorização"),
                                   m_sistema);
        return venda.VendaCartaoConvenioAutorizada(*this);
    });
}

QString BOCupomFiscal::ObterRelacaoAbastecimentos(int16_t Qt_Colunas)
{
    return protegido("ObterRelacaoAbastecimentos", [&] {
        db::Recordset rs = rsAbastecimentos();
        QList<AbastecimentoDoCupom> abastecimentos;
        // A pump without its labels must not stop the coupon's closing.
        const auto rotulo = [&rs](const QString& campo) {
            // A null label becomes an empty text. The two counters below are read without this
            // step, since it is only the labels that may be absent.
            const Variant v = rs.valor(campo);
            return v.ehNull() ? QString() : v.paraString();
        };
        if (!rs.BOF() || !rs.Eof())
            rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext())
            abastecimentos.append({rotulo(QStringLiteral("Ds_Bomba")), rotulo(QStringLiteral("Ds_Bico")),
                                   rs.valor(QStringLiteral("No_EncerranteAbertura")).paraDouble(),
                                   rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble()});
        return relacaoDeAbastecimentos(abastecimentos, Qt_Colunas);
    });
}

// ---- Record operations ----

bool BOCupomFiscal::Excluir()
{
    // The helper lives for this one call and works on this coupon, so what is to last must be in
    // the coupon or its record. The other record operations below follow the same pattern.
    return protegido("Excluir", [&] { return RegistroDoCupom(*this).excluir(); });
}

bool BOCupomFiscal::ConsultarUltimo()
{
    return protegido("ConsultarUltimo", [&] { return RegistroDoCupom(*this).consultarUltimo(); });
}

VOCupomFiscal& BOCupomFiscal::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    // The return type is spelled out because a lambda would otherwise deduce a plain value and
    // return a copy; the caller must get the coupon's own record, to read and change in place.
    return protegido("Consultar",
                     [&]() -> VOCupomFiscal& { return RegistroDoCupom(*this).consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro); });
}

void BOCupomFiscal::Salvar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_ImportandoDados)
{
    protegido("Salvar",
              [&] { RegistroDoCupom(*this).salvar(Ic_GerarNotaFiscalSeOTipoDoCupomExigir, Ic_ImportandoDados); });
}

void BOCupomFiscal::Alterar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_Salvando, bool Ic_FaturandoCupom,
                            bool Ic_ImportandoDados)
{
    protegido("Alterar", [&] {
        // Four flags of the same type follow one another, and the compiler accepts them in any
        // order. They must stay in the order of the signature here and in every call.
        RegistroDoCupom(*this).alterar(Ic_GerarNotaFiscalSeOTipoDoCupomExigir, Ic_Salvando, Ic_FaturandoCupom,
                                       Ic_ImportandoDados);
    });
}

void BOCupomFiscal::Incluir(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_ImportandoDados)
{
    protegido("Incluir",
              [&] { RegistroDoCupom(*this).incluir(Ic_GerarNotaFiscalSeOTipoDoCupomExigir, Ic_ImportandoDados); });
}

// ---- The sale ----

void BOCupomFiscal::Ajustar()
{
    protegido("Ajustar", [&] { AjusteDoCupom(*this).ajustar(); });
}

// The argument is a reference that can be written to, so the caller has the available limit beside
// the yes or no.
bool BOCupomFiscal::VendaEstaLiberada(Currency& Vl_LimiteDisponivel)
{
    return protegido("VendaEstaLiberada",
                     [&] { return LiberacaoDeVenda(*this).vendaEstaLiberada(Vl_LimiteDisponivel); });
}

bool BOCupomFiscal::LimiteDisponivelSuficiente(Currency& Vl_LimiteDisponivel)
{
    return protegido("LimiteDisponivelSuficiente", [&] {
        // Takes the customer and the vehicle as held, not through their getters, so nothing is
        // read again. Both must already be loaded for this coupon and the net total must be up to
        // date, or the limit is judged on other data.
        return LiberacaoDeVenda::limiteDisponivelSuficiente(m_cliente->ObVO(), m_veiculo->ObVO(),
                                                            m_vo->Vl_TotalLiquido, Vl_LimiteDisponivel);
    });
}

bool BOCupomFiscal::RecebimentosLiberados()
{
    return true;
}

bool BOCupomFiscal::VenderItem(bool Ic_BloquearVendaQuandoCardexForNegativo)
{
    return protegido("VenderItem",
                     [&] { return VendaDeItem(*this).vender(Ic_BloquearVendaQuandoCardexForNegativo); });
}

void BOCupomFiscal::VerificarCondicaoEspecialPreco()
{
    protegido("VerificarCondicaoEspecialPreco", [&] { VendaDeItem(*this).verificarCondicaoEspecialPreco(); });
}

void BOCupomFiscal::IncluirNotaFiscal()
{
    protegido("IncluirNotaFiscal", [&] { NotaDoCupom(*this).incluirNota(); });
}

void BOCupomFiscal::IncluirItemNotaFiscal()
{
    protegido("IncluirItemNotaFiscal", [&] { NotaDoCupom(*this).incluirItens(); });
}

void BOCupomFiscal::ExcluirNotaFiscal()
{
    protegido("ExcluirNotaFiscal", [&] { NotaDoCupom(*this).excluirNota(); });
}

// ---- Billing and due dates ----

void BOCupomFiscal::VerificarFaturamentoEVencimento()
{
    naConexao("VerificarFaturamentoEVencimento", [&] {
        // The customer as held: its reader already followed the coupon.
        BOCliente& cliente = clienteMantido();
        // Read again even when already held, so that a payment condition changed in the customer's
        // register meanwhile takes effect on this coupon.
        cliente.Consultar(true, false);
        BOConPag& condicao = cliente.ObBOConPag();
        condicao.ObVO().Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        // The condition is found by the company and the customer's payment code. Both parts are
        // written before the read, which would otherwise look for whatever key the object had
        // before.
        condicao.ObVO().Cd_ConPag = cliente.ObVO().Cd_Pag();
        condicao.Consultar(false);
        // The dates are worked out from today by the application's clock, not from the emission
        // date, and are written into the coupon's record. A test can rely on the same clock
        // instead of the machine's.
        FaturamentoDoCupom(*m_vo).aplicarCondicao(condicao.ObVO(), Relogio::atual().agora().date());
        return true;
    });
}

void BOCupomFiscal::DefinirFechamentoEVencimento()
{
    VOCupomFiscal& vo = *m_vo;
    // Only these two kinds of sale take the customer's payment condition. The others are billed
    // and due on the day of emission: a sale of 10 March gets 10 March for both, which also meets
    // the rule that the due date is not before the billing date.
    if (vo.Tp_Venda == Tp_VendaACreditoCartao || vo.Tp_Venda == Tp_VendaACreditoPlaca) {
        VerificarFaturamentoEVencimento();
        return;
    }
    vo.Dt_Fechamento = vo.Dt_Emissao();
    vo.Dt_Vencimento = vo.Dt_Emissao();
}

void BOCupomFiscal::EncontrarDataFaturamentoEVencimento(const QDateTime& Dt_Emissao, uint8_t No_ultimoDiaPeriodo,
                                                        uint8_t No_DiaFaturamento, const QString& Tp_Fechamento,
                                                        uint8_t No_DiaVencimento)
{
    protegido("EncontrarDataFaturamentoEVencimento", [&] {
        // Only the day of Dt_Emissao counts; its time is dropped. The terms come from the
        // arguments and not from the customer, and the dates found are left in the coupon's
        // record, as nothing is returned.
        FaturamentoDoCupom(*m_vo).encontrarDatas(Dt_Emissao.date(), No_ultimoDiaPeriodo, No_DiaFaturamento,
                                                 Tp_Fechamento, No_DiaVencimento);
    });
}

// ---- Queries for invoicing and invoice marks ----

db::Recordset BOCupomFiscal::Rs_CuponsNaoConcluidos(const QDateTime& Dt_UltimoMovimento, int32_t No_Impressora)
{
    return protegido("Rs_CuponsNaoConcluidos",
                     [&] { return m_dal->Rs_CuponsNaoConcluidos(Dt_UltimoMovimento, No_Impressora); });
}

db::Recordset BOCupomFiscal::ItensPeloKardexRs(const QString& inCd_LancamentoCardex)
{
    return protegido("ItensPeloKardexRs", [&] { return m_dal->ItensPeloKardexRs(inCd_LancamentoCardex); });
}

db::Recordset BOCupomFiscal::ItensPeloKardexSomadosPorProdutoRs(const QString& inCd_LancamentoCardex)
{
    return protegido("ItensPeloKardexSomadosPorProdutoRs",
                     [&] { return m_dal->ItensPeloKardexSomadosPorProdutoRs(inCd_LancamentoCardex); });
}

db::Recordset BOCupomFiscal::CuponsSemEmissaoDeNfRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Produto,
                                                    const QDateTime& Dt_EmissaoInicial,
                                                    const QDateTime& Dt_EmissaoFinal,
                                                    const Currency& Qt_UnidadeInicial,
                                                    const Currency& Qt_UnidadeFinal, const Currency& Vl_UnitVenda,
                                                    int32_t Cd_Cliente, int32_t Cd_TipoRecebimento,
                                                    int32_t Qt_Recebimento)
{
    return protegido("CuponsSemEmissaoDeNfRs", [&] {
        return m_dal->CuponsSemEmissaoDeNfRs(Cd_PessoaUsuaria, Cd_Produto, Dt_EmissaoInicial, Dt_EmissaoFinal,
                                             Qt_UnidadeInicial, Qt_UnidadeFinal, Vl_UnitVenda, Cd_Cliente,
                                             Cd_TipoRecebimento, Qt_Recebimento);
    });
}

db::Recordset BOCupomFiscal::ObterItensPeloCodigoAbastecimento(const QString& InCd_Abastecimento)
{
    return naConexao("ObterItensPeloCodigoAbastecimento",
                     [&] { return m_dal->ObterItensPeloCodigoAbastecimento(InCd_Abastecimento); });
}

void BOCupomFiscal::AssociarCupomANotaFiscalPeloCodigoAbastecimento(int32_t No_Nota,
                                                                   const QString& InCd_Abastecimento)
{
    protegido("AssociarCupomANotaFiscalPeloCodigoAbastecimento", [&] {
        db::Recordset cupons = m_dal->ObterCuponsFiscaisPeloCodigoAbastecimento(InCd_Abastecimento);
        for (cupons.MoveFirst(); !cupons.Eof(); cupons.MoveNext()) {
            // Starts each coupon from a clean record, so that no field of the previous one is
            // carried along with the new key. The record the caller had in this object is lost:
            // after the run it holds only the key and the invoice number of the last coupon.
            m_vo->Default();
            m_vo->Cd_PessoaUsuaria = cupons.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            m_vo->No_Impressora = cupons.valor(QStringLiteral("No_Impressora")).paraByte();
            m_vo->No_CupomFiscal = cupons.valor(QStringLiteral("No_CupomFiscal")).paraLong();
            m_vo->setDt_Emissao(cupons.valor(QStringLiteral("Dt_Emissao")).paraData());
            // Opened only after the four key fields are filled, because the update finds its row
            // through the record shared with the data access.
            abrirConexao("AssociarCupomANotaFiscalPeloCodigoAbastecimento");
            // Straight to the row: no validation, closed-day check or event.
            m_dal->AssociarANotaFiscal(No_Nota);
            // Set after the update, so that the record never shows an invoice number which failed
            // to reach the row.
            m_vo->No_NF = No_Nota;
            fecharConexao("AssociarCupomANotaFiscalPeloCodigoAbastecimento");
        }
    });
}

void BOCupomFiscal::AlterarParaFaturado(int32_t Cd_ContaAReceber, const QDateTime& Dt_EfeFechamento,
                                        int32_t Cd_FuncionarioEfeFechamento, const QDateTime& Dt_Vencimento,
                                        const QDateTime& Dt_Fechamento)
{
    protegido("AlterarParaFaturado", [&] {
        m_dal->AlterarParaFaturado(Cd_ContaAReceber, Dt_EfeFechamento, Cd_FuncionarioEfeFechamento, Dt_Vencimento,
                                   Dt_Fechamento);
        // Sent only once the update has succeeded. Billing is announced as a removal: those who
        // listen to RegistroExcluido hear of it, those who listen only to RegistroAlterado do not.
        emit RegistroExcluido();
    });
}
