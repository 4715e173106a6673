/*
 * Holds an outgoing invoice's rules, writing and arithmetic. The header's totals are never trusted
 * from the caller: validation recalculates them from the item rows in the database, with the
 * invoice's record in ObVO() as the state the methods share. Inclusion runs validation, derived
 * fields, numbering and insertion in that order, as the row written is whatever the earlier steps
 * left in that record. Deleting, spreading a discount and billing dispensings change items one at
 * a time inside a transaction that is kept only if its last line is reached. Person, carrier, type
 * and customer are refreshed from the record's codes when asked for.
 */
#include "BONotaSaida.h"

#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BOItensNotaSaida.h"
#include "BOLogradouro.h"
#include "BOCidade.h"
#include "BONaturezaProduto.h"
#include "BOPessoa.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BOTipoNF.h"
#include "BOVeiculo.h"
#include "CamposSequenciais.h"
#include "Data.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "LinhaNoRegistro.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOCidade.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemNotaSaida.h"
#include "VONaturezaProduto.h"
#include "VOTipoNF.h"
#include "VOVeiculo.h"

#include <limits>
#include <vector>

namespace {

// A number of an item row; Null as 0.
double numero(const db::Recordset& item, const char* campo)
{
    const Variant v = item.valor(QLatin1String(campo));
    return v.ehNull() ? 0.0 : v.paraDouble();
}

// A text of a row; Null as the empty text.
QString texto(const db::Recordset& linha, const char* campo)
{
    const Variant v = linha.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : v.paraString();
}

// Rounded to the cent, halves to the even digit.
Currency centavos(double valor)
{
    return Currency::deDouble(valor, 2);
}

// The strict rules are for a concluded invoice about to be written; a draft, a query and a
// deletion pass with the basic ones.
bool concluidaGravando(const VONotaSaida& nota, Tp_EdicaoEnum No_TipoEdicao)
{
    return nota.Ic_Concluido && No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
}

// The state of a person's main street's city; 0 when not given.
int32_t estadoDe(BOLogradouro& logradouro)
{
    return logradouro.ObBOCidade().ObVO().Cd_UF();
}

}  // namespace

// The held objects exist from the start because setObBOSistema dereferences them without a null
// test, as do the getter of the customer and the procedures that use m_item. A null pointer must
// therefore not be handed to their setters.
BONotaSaida::BONotaSaida()
    : BO("BONotaSaida"),
      m_pessoa(std::make_shared<BOPessoa>()),
      m_cliente(std::make_shared<BOCliente>()),
      m_transportador(std::make_shared<BOPessoa>()),
      m_tipo(std::make_shared<BOTipoNF>()),
      m_item(std::make_shared<BOItemNotaSaida>()),
      m_itens(std::make_shared<BOItensNotaSaida>()),
      m_produtos(std::make_shared<BOItensNotaSaida>()),
      m_servicos(std::make_shared<BOItensNotaSaida>())
{
}

BONotaSaida::~BONotaSaida() = default;

// The related objects query through the system object too, so it has to reach them before they are
// used. The setters further down do not pass it on: an object handed in later must already have
// it, or this must be called again.
void BONotaSaida::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_item->setObBOSistema(sistema);
    for (BOItensNotaSaida* itens : {m_itens.get(), m_produtos.get(), m_servicos.get()})
        itens->setObBOSistema(sistema);
    m_tipo->setObBOSistema(sistema);
    m_pessoa->setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
    m_transportador->setObBOSistema(sistema);
}

// ---- Related objects ----

BOPessoa& BONotaSaida::ObBOPessoa() const
{
    // The refresh puts a new BOPessoa in m_pessoa, so a reference from an earlier call dangles
    // unless someone else shares that object. The carrier and the type behave the same way.
    AtualizarPessoa();
    return *m_pessoa;
}

// The object lasts until the next ObBOPessoa(), which replaces it with one read by the invoice's
// code.
void BONotaSaida::setObBOPessoa(std::shared_ptr<BOPessoa> pessoa)
{
    m_pessoa = std::move(pessoa);
}

BOCliente& BONotaSaida::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

// Unlike the person, this object stays in use: AtualizarCliente reads into it and reads again when
// its Cd_Cliente differs from the invoice's Cd_Pessoa.
void BONotaSaida::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

BOPessoa& BONotaSaida::ObBOTransportador() const
{
    AtualizarTransportador();
    return *m_transportador;
}

void BONotaSaida::setObBOTransportador(std::shared_ptr<BOPessoa> transportador)
{
    m_transportador = std::move(transportador);
}

BOTipoNF& BONotaSaida::ObBOTipoNF() const
{
    AtualizarTipoNF();
    return *m_tipo;
}

void BONotaSaida::setObBOTipoNF(std::shared_ptr<BOTipoNF> tipo)
{
    m_tipo = std::move(tipo);
}

// This becomes the working object of ExcluirItens and incluirItensDeAbastecimento, which overwrite
// its record item after item.
void BONotaSaida::setObBOItemNotaSaida(std::shared_ptr<BOItemNotaSaida> item)
{
    m_item = std::move(item);
}

// Held until the next ConsultarItens, which puts new lists in place of all three.
void BONotaSaida::setObBOItensNotaSaida(std::shared_ptr<BOItensNotaSaida> itens)
{
    m_itens = std::move(itens);
}

void BONotaSaida::setObBOItensNotaSaidaSomenteProdutos(std::shared_ptr<BOItensNotaSaida> itens)
{
    m_produtos = std::move(itens);
}

void BONotaSaida::setObBOItensNotaSaidaSomenteServicos(std::shared_ptr<BOItensNotaSaida> itens)
{
    m_servicos = std::move(itens);
}

namespace {

// A new object in place of the held one, given the system object, then
// read by its code.
template <class R>
void lerNovo(std::shared_ptr<R>& held, BOSistema* sistema, const char* classe, const char* procedimento,
             const char* campo, int32_t codigo)
{
    // Starting from an empty object means that nothing of the formerly held record can remain,
    // whatever the read finds.
    held = std::make_shared<R>();
    held->setObBOSistema(sistema);
    atualizarPorCodigo(sistema, classe, procedimento, *held, campo, codigo);
}

}  // namespace

void BONotaSaida::AtualizarPessoa() const
{
    lerNovo(m_pessoa, ObBOSistema(), classe(), "AtualizarPessoa", "Cd_Pessoa", ObVO().Cd_Pessoa());
}

void BONotaSaida::AtualizarTransportador() const
{
    lerNovo(m_transportador, ObBOSistema(), classe(), "AtualizarTransportador", "Cd_Pessoa",
            ObVO().Cd_Transportador());
}

void BONotaSaida::AtualizarTipoNF() const
{
    lerNovo(m_tipo, ObBOSistema(), classe(), "AtualizarTipoNF", "Cd_TipoNF", ObVO().Cd_TipoNF());
}

void BONotaSaida::AtualizarCliente() const
{
    BOCliente& cliente = *m_cliente;
    // The invoice's Cd_Pessoa doubles as the customer's code, completed by the user company to
    // form the key.
    const int32_t codigo = ObVO().Cd_Pessoa();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarCliente", [&] { return cliente.ObVO().Cd_Cliente() != codigo; },
        [&] {
            // Default() comes before the keys because it would wipe them, and it clears what the
            // previous customer left.
            cliente.ObVO().Default();
            cliente.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            cliente.ObVO().setCd_Cliente(codigo);
            cliente.Consultar(true, false);
        },
        [&] { cliente.ObVO().Default(); });
}

// ---- Validation ----

void BONotaSaida::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // The rules are const by the signature they override, yet this validation rewrites the totals
    // and may tidy the vehicle code or register a vehicle. The cast holds as long as no
    // BONotaSaida is itself declared const.
    const_cast<BONotaSaida*>(this)->validar(falhas, No_TipoEdicao);
}

void BONotaSaida::validar(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao)
{
    // Comes first so that the net total tested below is the one the stored items give, not the one
    // the caller put in the record.
    CalcularValores();
    IncluirVeiculoCasoNaoEstejaCadastrado();
    const VONotaSaida& nota = ObVO();
    // A query may look at an invoice of a closed day; inclusion, change and deletion are checked
    // against the issue date.
    if (No_TipoEdicao != Tp_EdicaoConsulta)
        DiaFechado::recusar(sistema(), classe(), nota.Dt_Emissao);
    // Type and number are demanded only from an invoice without a receivable; one that carries
    // Cd_ContaAReceber passes without them.
    const bool semConta = nota.Cd_ContaAReceber == 0;
    const QString operacao = QStringLiteral(") Operação não informada ou inválida");
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && nota.Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(nota.Cd_TipoNF() == 0 && semConta,
              QStringLiteral(") É obrigatório informar o modelo e série da nota fiscal"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && nota.No_Nota == 0 && semConta,
              QStringLiteral(") É obrigatório informar o número da nota fiscal"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && nota.Cd_Operacao == OperacaoIndefinida, operacao);
    // The remaining rules would refuse an invoice still being filled in, whose net total is zero
    // until it has an item or another amount.
    if (!concluidaGravando(nota, No_TipoEdicao))
        return;
    falhas.se(nota.Vl_TotalLiquido == Currency(), QStringLiteral(") Valor total líquido inválido"));
    const bool exigePessoa = ObBOTipoNF().ObVO().Ic_ObrigatorioDigPessoa;
    // The order of the tests saves a read: the person is fetched only when the type demands one
    // and a code was given. An empty name then stands for a code that brought nobody.
    const bool semNome = exigePessoa && nota.Cd_Pessoa() != 0 && ObBOPessoa().ObVO().Nm_Pessoa.isEmpty();
    falhas.se(semNome, QStringLiteral(") Pessoa inválida"));
    falhas.se(exigePessoa && nota.Cd_Pessoa() == 0, QStringLiteral(") A Pessoa não foi informada"));
    falhas.se(semNome, QStringLiteral(") Código de pessoa inválido"));
    falhas.se(nota.Dt_Emissao == Data::zero(), QStringLiteral(") Data de emissão inválida"));
    falhas.se(nota.Dt_Vencimento == Data::zero(), QStringLiteral(") Data de vencimento inválida"));
    falhas.se(nota.Cd_Operacao == OperacaoIndefinida, operacao);
}

// ---- Writing ----

void BONotaSaida::antesDeGravar()
{
    // Both fill the record from the stored items, so they have to run before the header is
    // written.
    ConsultarCFOPs();
    AtualizarIcmsStAnterior();
}

bool BONotaSaida::numeradaPeloSistema() const
{
    // Asks the type object as it is held, without the refresh ObBOTipoNF() makes, so asking at
    // each step of an inclusion costs no query.
    return m_tipo->ObVO().Tp_Numeracao == ControladaPeloSistema;
}

// "3" and "000012" give 3000012; past 32 bits it is the overflow.
void BONotaSaida::numerarPeloUsuario()
{
    VONotaSaida& nota = ObVO();
    // The padding keeps pairs apart for numbers of up to six digits: without it type 1 with number
    // 23 and type 12 with number 3 would both give 123, while with it they give 1000023 and
    // 12000003.
    const QString digitos =
        QString::number(nota.Cd_TipoNF()) + QStringLiteral("%1").arg(nota.No_Nota, 6, 10, QLatin1Char('0'));
    bool ok = false;
    const qlonglong valor = digitos.toLongLong(&ok);
    // Type 2147 with number 483647 gives 2147483647, the largest value accepted; number 483648
    // raises Overflow. Text that does not convert, such as one with a minus sign in the middle,
    // ends the same way.
    if (!ok || valor > std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    nota.Cd_SequencialNota = static_cast<int32_t>(valor);
}

void BONotaSaida::Incluir()
{
    protegido("Incluir", [&] {
        uint8_t retentativas = 0;
        // Steps of a system-numbered invoice go through passoDaInclusao with one counter for the
        // whole inclusion; with the user's own numbering each step simply runs and its error
        // leaves at once.
        const auto passo = [&](const std::function<void()>& executar) {
            if (numeradaPeloSistema())
                passoDaInclusao(retentativas, executar);
            else
                executar();
        };
        passo([&] { Validar(Tp_EdicaoInclusao); });
        passo([&] { antesDeGravar(); });
        passo([&] {
            if (numeradaPeloSistema())
                BOModulo::atribuirValorComposSequencial(dal(), sistema());
            else
                numerarPeloUsuario();
        });
        passo([&] { dal().Incluir(); });
        // The sequence is advanced after the row is in, so an insertion that fails is not followed
        // by a used-up number.
        if (numeradaPeloSistema())
            passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        emit RegistroIncluido();
    });
}

namespace {

// A refused validation, a missing key or a missing row.
bool recusaDoSalvar(int32_t numero)
{
    return numero == ErroNumero::Validacao || numero == ErroNumero::ChaveNaoInformada
           || numero == ErroNumero::RegistroNaoEncontrado;
}

// Gives false for a refusal and lets other errors through, so that Salvar does not mistake a
// failed connection for a row that has yet to be included.
bool gravou(const std::function<void()>& gravar)
{
    try {
        gravar();
        return true;
    } catch (const Erro& e) {
        if (!recusaDoSalvar(e.numero()))
            throw;
        return false;
    }
}

}  // namespace

// The till saves its coupon's invoice this way inside a sale already
// printed: a refusal there must not undo the sale.
Tp_EdicaoEnum BONotaSaida::Salvar()
{
    return protegido("Salvar", [&] {
        Tp_EdicaoEnum tipo = Tp_EdicaoAlteracao;
        // The change is tried first, and a refusal, such as a row not found, leads to an
        // inclusion. The second result is not looked at: Tp_EdicaoInclusao tells that an inclusion
        // was attempted, and RegistroSalvo is emitted in either case.
        if (!gravou([&] { Alterar(true); })) {
            tipo = Tp_EdicaoInclusao;
            gravou([&] { Incluir(); });
        }
        emit RegistroSalvo();
        return tipo;
    });
}

void BONotaSaida::Excluir(CdTipoExclusao No_TipoExclusao)
{
    protegido("Excluir", [&] {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BONotaSaida.Excluir"));
        Validar(Tp_EdicaoExclusao);
        // The items go while their header still exists, in the same transaction, so a failure in
        // the header's deletion does not commit the items' deletion alone.
        ExcluirItens();
        dal().Excluir(No_TipoExclusao);
        transacao.gravar();
        // Emitted after gravar(), so listeners are not told of a deletion that failed.
        emit RegistroExcluido();
    });
}

void BONotaSaida::ExcluirItens()
{
    protegido("ExcluirItens", [&] {
        // The numbers are copied out and the connection closed before the first deletion, so no
        // row is removed while the recordset that lists it is still being walked.
        std::vector<uint8_t> numeros;
        abrirConexao("ExcluirItens");
        for (db::Recordset& itens = rsItens(TodosItens); !itens.Eof(); itens.MoveNext())
            numeros.push_back(static_cast<uint8_t>(numero(itens, "No_Item")));
        fecharConexao("ExcluirItens");
        const VONotaSaida& nota = ObVO();
        for (const uint8_t No_Item : numeros) {
            VOItemNotaSaida& item = m_item->ObVO();
            item.Cd_PessoaUsuaria = nota.Cd_PessoaUsuaria;
            item.No_Nota = nota.No_Nota;
            item.setCd_TipoNF(nota.Cd_TipoNF());
            item.No_Item = No_Item;
            m_item->Consultar(false);
            // Set after Consultar, which fills the record and could otherwise replace the mark
            // with its own value.
            item.Ic_BaixarEstoque = OperacaoBaixaEstoque();
            m_item->Excluir();
        }
    });
}

// An operation not listed answers false, among them OperacaoNotaCupom, which the invoices made
// from dispensings carry. A new operation that should count has to be added here.
bool BONotaSaida::OperacaoBaixaEstoque() const
{
    switch (ObVO().Cd_Operacao) {
    case OperacaoVendaComercializacao:
    case OperacaoDevolucaoCompras:
    case OperacaoDevolucaoMercParaDemo:
    case OperacaoReclamacaoGarantia:
        return true;
    default:
        return false;
    }
}

// ---- Values ----

void BONotaSaida::CalcularValores()
{
    protegido("CalcularValores", [&] {
        VONotaSaida& nota = ObVO();
        // The loop adds to these fields, so without the reset a second call, as in RatearDesconto,
        // would double them. Other expenses, IPI and freight are left alone because they are the
        // record's own input.
        for (Currency* total : {&nota.Vl_TotalLiquido, &nota.Vl_Total, &nota.Vl_TotProd, &nota.Vl_BasCalIcms,
                                &nota.Vl_Icms, &nota.Vl_TotSer, &nota.Vl_BasCalIss, &nota.Vl_Iss, &nota.Vl_IssRetido})
            *total = Currency();
        const double Tx_Iss = sistema().ObBOEmpresaUsuaria().ObVO().Tx_Iss.paraDouble();
        db::Recordset& itens = dal().ConsultarItens(TodosItens);
        for (; !itens.Eof(); itens.MoveNext()) {
            // Each item is rounded before it is added: 10.5 units at 3.459 make 36.3195, which
            // enters the totals as 36.32.
            const Currency valor = centavos(numero(itens, "Vl_UnitVenda") * numero(itens, "Qt_Unidade"));
            const auto tipo = static_cast<int>(numero(itens, "No_Tipo"));
            if (tipo == 1) {
                nota.Vl_TotProd += valor;
                const QString sit = texto(itens, "No_SitTributaria");
                // Products with another tax situation still count in Vl_TotProd and the net total,
                // but add nothing to the ICMS base.
                if (sit == QLatin1String("000") || sit == QLatin1String("020")) {
                    // For an item of 200.00 with Tx_BaseCalculo 60 and Tx_Icms 18, the base grows
                    // by 120.00 and the ICMS by 21.60. The base is rounded to the cent per item;
                    // the tax is accumulated without centavos().
                    const Currency base = centavos(numero(itens, "Tx_BaseCalculo") / 100 * valor.paraDouble());
                    nota.Vl_BasCalIcms += base;
                    nota.Vl_Icms = Currency::deDouble(nota.Vl_Icms.paraDouble()
                                                      + numero(itens, "Tx_Icms") / 100 * base.paraDouble());
                }
            } else if (tipo == 2) {
                nota.Vl_TotSer += valor;
                nota.Vl_BasCalIss += valor;
                // Worked out again from the accumulated base instead of added per item, which
                // avoids piling up roundings: three services of 10.08 at 3% give 0.91 on 30.24,
                // whereas 0.30 three times would give 0.90.
                nota.Vl_Iss = centavos(nota.Vl_BasCalIss.paraDouble() * (Tx_Iss / 100));
            }
            // Outside the type tests, so an item that is neither product nor service still counts
            // here.
            nota.Vl_TotalLiquido += valor;
        }
        nota.Vl_TotalLiquido = nota.Vl_TotalLiquido + nota.Vl_OutrasDespesas + nota.Vl_IPI + nota.Vl_Frete;
    });
}

// Only products whose nature states the earlier ST; a Null amount is
// passed over.
void BONotaSaida::AtualizarIcmsStAnterior()
{
    naConexao("AtualizarIcmsStAnterior", [&] {
        VONotaSaida& nota = ObVO();
        // Starting from zero keeps a repeated write from adding the amounts twice; with no
        // qualifying item both remain zero.
        nota.Vl_BaseCalculoIcmsStAnterior = Currency();
        nota.Vl_IcmsStAnterior = Currency();
        const auto somar = [](Currency& total, const Variant& v) {
            if (!v.ehNull())
                total += v.paraCurrency();
        };
        for (db::Recordset& itens = rsItens(SomenteProdutos); !itens.Eof(); itens.MoveNext()) {
            const Variant destacar = itens.valor(QStringLiteral("Ic_DestacarIcmsST"));
            if (destacar.ehNull() || !destacar.paraBoolean())
                continue;
            somar(nota.Vl_BaseCalculoIcmsStAnterior, itens.valor(QStringLiteral("Vl_BaseCalculoIcmsStAnterior")));
            somar(nota.Vl_IcmsStAnterior, itens.valor(QStringLiteral("Vl_IcmsStAnterior")));
        }
    });
}

// Lowers the unit prices by one common factor. With items worth 200.00, no other amounts and a
// discount of 20.00, the factor is 0.9 and a price of 5.00 becomes 4.50. The answer is true or an
// exception, never false.
bool BONotaSaida::RatearDesconto(const Currency& Vl_Desconto)
{
    return protegido("RatearDesconto", [&] {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BONotaSaida.RatearDesconto"));
        // A separate item object leaves the record held in m_item as it was.
        BOItemNotaSaida item;
        item.setObBOSistema(ObBOSistema());
        std::vector<uint8_t> numeros;
        abrirConexao("RatearDesconto");
        CalcularValores();
        const Currency liquido = ObVO().Vl_TotalLiquido;
        const Currency alvo = liquido - Vl_Desconto;
        for (db::Recordset& itens = dal().Rs_ItensTodos(); !itens.Eof(); itens.MoveNext())
            numeros.push_back(static_cast<uint8_t>(numero(itens, "No_Item")));
        fecharConexao("RatearDesconto");
        // Checked before any price is touched, as the factor divides by the net total.
        if (liquido == Currency())
            throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
        // The factor passes through Currency and takes its precision, so the new total can differ
        // slightly from the target.
        const double fator = Currency::deDouble(alvo.paraDouble() / liquido.paraDouble()).paraDouble();
        const VONotaSaida& nota = ObVO();
        for (const uint8_t No_Item : numeros) {
            abrirConexao("RatearDesconto");
            VOItemNotaSaida& vo = item.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = nota.Cd_PessoaUsuaria;
            vo.setCd_TipoNF(nota.Cd_TipoNF());
            vo.No_Nota = nota.No_Nota;
            vo.No_Item = No_Item;
            item.Consultar(false);
            // The new price is divided by the quantity, so zero is refused; the throw comes before
            // gravar(), and prices already changed are not committed.
            if (vo.Qt_Unidade == 0)
                throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
            vo.Vl_UnitVenda =
                Currency::deDouble(fator * (vo.Vl_UnitVenda.paraDouble() * vo.Qt_Unidade) / vo.Qt_Unidade);
            item.Alterar(false);
            fecharConexao("RatearDesconto");
            PontoDeParada::aqui(pontoItemRateado);
        }
        // Leaves the totals of the new prices in the record; this method does not itself call
        // Alterar for the header.
        abrirConexao("RatearDesconto");
        CalcularValores();
        fecharConexao("RatearDesconto");
        transacao.gravar();
        return true;
    });
}

// ---- Lists ----

void BONotaSaida::ConsultarCFOPs()
{
    protegido("ConsultarCFOPs", [&] {
        QStringList codigos;
        for (db::Recordset& cfops = dal().ConsultarCFOPs(); !cfops.Eof(); cfops.MoveNext())
            codigos << texto(cfops, "Cd_CfopItem");
        const QString juntos = codigos.join(QLatin1Char(' '));
        // An invoice without items gets "---". Otherwise the codes are cut to seven characters,
        // enough for two three-character codes and their space, as in "512 612".
        ObVO().Cd_Cfop = juntos.isEmpty() ? QStringLiteral("---") : juntos.left(7);
    });
}

void BONotaSaida::ConsultarItens(TipoConsultaItensEnum Tp_Consulta)
{
    naConexao("ConsultarItens", [&] {
        db::Recordset& rs = dal().ConsultarItens(Tp_Consulta);
        // New lists, not emptied ones, so a caller still sharing an earlier list keeps its
        // contents.
        m_itens = std::make_shared<BOItensNotaSaida>();
        m_produtos = std::make_shared<BOItensNotaSaida>();
        m_servicos = std::make_shared<BOItensNotaSaida>();
        for (BOItensNotaSaida* itens : {m_itens.get(), m_produtos.get(), m_servicos.get()})
            itens->setObBOSistema(ObBOSistema());
        for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
            auto item = std::make_shared<BOItemNotaSaida>();
            item->setObBOSistema(ObBOSistema());
            copiarLinhaNoRegistro(rs, item->ObVO());
            // The key is the row's position in the whole query and is shared by the partial lists:
            // with product, service, product, the products have keys 0 and 2. The item object is
            // shared as well, so a change made through one list shows in the other.
            const QString chave = QString::number(i);
            m_itens->AdicionarItemNotaSaida(item, chave);
            if (item->ObVO().No_Tipo == 1)
                m_produtos->AdicionarItemNotaSaida(item, chave);
            else if (item->ObVO().No_Tipo == 2)
                m_servicos->AdicionarItemNotaSaida(item, chave);
        }
    });
}

db::Recordset& BONotaSaida::rsItens(TipoConsultaItensEnum Tp_Consulta)
{
    // The explicit return type keeps this a reference to the data layer's own recordset; without
    // it the lambda would return a copy.
    return naConexao("RsItens", [&]() -> db::Recordset& { return dal().ConsultarItens(Tp_Consulta); });
}

db::Recordset BONotaSaida::ConsultarCupons()
{
    return naConexao("ConsultarCupons", [&] { return dal().ConsultarCupons(); });
}

// ---- From dispensings ----

int32_t BONotaSaida::IncluirNotaSaidaDeAbastecimento(int32_t Cd_Cliente, const QString& InCd_Abastecimento)
{
    return protegido("IncluirNotaSaidaDeAbastecimento", [&] {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BONotaSaida.IncluirNotaSaidaDeAbastecimento"));
        BOCupomFiscal cupom;
        cupom.setObBOSistema(ObBOSistema());
        db::Recordset agrupados = cupom.ObterItensPeloCodigoAbastecimento(InCd_Abastecimento);
        const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
        BOCliente cliente;
        cliente.setObBOSistema(ObBOSistema());
        cliente.ObVO().Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        cliente.ObVO().setCd_Cliente(Cd_Cliente);
        cliente.Consultar(true, false);

        VONotaSaida& nota = ObVO();
        nota.Default();
        nota.Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        nota.setCd_TipoNF(empresa.Cd_TipoNfFaturamento);
        nota.setCd_Pessoa(Cd_Cliente);
        // Date and time come from one clock reading, so an invoice made around midnight cannot
        // pair one day's date with the other's time.
        const QDateTime agora = Relogio::atual().agora();
        nota.Dt_Emissao = Data::semHora(agora);
        nota.Dt_Vencimento = nota.Dt_Emissao;
        nota.Hr_Emissao = agora.toString(QStringLiteral("HH:mm:ss"));
        nota.Vl_Total = nota.Vl_TotProd = nota.Vl_TotalLiquido = Currency();
        nota.Cd_ContaAReceber = 0;
        nota.Cd_Cfop = QStringLiteral("-");
        // Validation refuses an undefined operation, so one must be set before Incluir().
        nota.Cd_Operacao = OperacaoNotaCupom;
        nota.Fl_FatVariosCupons = nota.Fl_FatUnicoCupom = false;
        nota.Nm_IdCliente = QStringLiteral("TRIBUTADO PELOS CUPONS FISCAIS");
        nota.Nm_Observacao = cliente.ObVO().Ds_ObservacaoNfFatura;
        // The header goes first because the items and the coupons need its number. Its totals can
        // only be calculated once the items are stored, hence the later Alterar; the coupons are
        // linked last, and all of it stands or falls with the transaction.
        Incluir();
        incluirItensDeAbastecimento(agrupados);
        CalcularValores();
        Alterar(false);
        cupom.AssociarCupomANotaFiscalPeloCodigoAbastecimento(nota.No_Nota, InCd_Abastecimento);
        transacao.gravar();
        return nota.No_Nota;
    });
}

void BONotaSaida::incluirItensDeAbastecimento(db::Recordset& agrupados)
{
    const VONotaSaida& nota = ObVO();
    VOItemNotaSaida& item = m_item->ObVO();
    int numeroDoItem = 0;
    for (; !agrupados.Eof(); agrupados.MoveNext()) {
        // The item number is one byte: the 256th group raises Overflow instead of wrapping round
        // to item 0.
        if (++numeroDoItem > std::numeric_limits<uint8_t>::max())
            throw Erro::doRuntime(ErroNumero::Overflow);
        item.Cd_PessoaUsuaria = nota.Cd_PessoaUsuaria;
        item.setCd_TipoNF(nota.Cd_TipoNF());
        item.No_Nota = nota.No_Nota;
        item.No_Item = static_cast<uint8_t>(numeroDoItem);
        item.setCd_Produto(static_cast<int32_t>(numero(agrupados, "Cd_Produto")));
        item.Qt_Unidade = numero(agrupados, "SomaDeQt_Unidade");
        item.Vl_UnitVenda = agrupados.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency();
        item.No_SitTributaria = texto(agrupados, "No_SitTributaria");
        item.Tx_Icms = static_cast<float>(numero(agrupados, "Tx_Icms"));
        item.Fl_IssRetido = numero(agrupados, "Fl_IssRetido") != 0;
        item.Tx_BaseCalculo = static_cast<float>(numero(agrupados, "Tx_BaseCalculo"));
        item.No_TribIcms = texto(agrupados, "No_TribIcms");
        // Has to follow setCd_Produto, because the product's nature is reached through this same
        // item.
        atribuirCfop(item);
        // The item object is reused from row to row, so links left by an earlier item are cleared
        // explicitly.
        item.Cd_SisTubulacao = 0;
        item.Cd_LancamentoCardex = 0;
        item.Cd_Abastecimento = 0;
        m_item->Incluir();
        PontoDeParada::aqui(pontoItemDeAbastecimento);
    }
}

// The interstate pair for an addressee in a state other than the company's.
void BONotaSaida::atribuirCfop(VOItemNotaSaida& item)
{
    const int32_t estado = estadoDe(ObBOPessoa().ObBOLogradouro());
    // A state of 0 means the addressee's is not known, and the invoice is then treated as
    // in-state. With the company in state 1, an addressee in state 2 gets the interstate pair, one
    // in state 1 or 0 the other.
    const bool interestadual = estado != 0 && estado != estadoDe(sistema().ObBOEmpresaUsuaria().ObBOLogradouro());
    const VONaturezaProduto& natureza = m_item->ObBOProduto().ObBONaturezaProduto().ObVO();
    item.Cd_CfopItem = interestadual ? natureza.Cd_CFOPNotaCupomInterestadual : natureza.Cd_CFOPNotaCupomEstadual;
    item.Cd_CompCFOP =
        interestadual ? natureza.Cd_CompCFOPNotaCupomInterestadual : natureza.Cd_CompCFOPNotaCupomEstadual;
}

bool BONotaSaida::IncluirVeiculoCasoNaoEstejaCadastrado()
{
    VONotaSaida& nota = ObVO();
    // A vehicle code of blanks becomes the empty text and needs no lookup.
    if (nota.Cd_Veiculo.trimmed().isEmpty()) {
        nota.Cd_Veiculo = QString();
        return true;
    }
    static const char* const membro = "IncluirVeiculoCasoNaoEstejaCadastrado";
    try {
        abrirConexao(membro);
        BOVeiculo veiculo;
        veiculo.setObBOSistema(ObBOSistema());
        VOVeiculo& vo = veiculo.ObVO();
        vo.Cd_PessoaUsuaria = nota.Cd_PessoaUsuaria;
        vo.Cd_Veiculo = nota.Cd_Veiculo;
        bool falta = false;
        try {
            veiculo.Consultar(false);
        } catch (const Erro& e) {
            // Only a missing row leads to registration; another error must go on, or a failed read
            // would be taken for an unknown vehicle.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            falta = true;
        }
        if (falta) {
            // The keys are set again in case the failed read altered the record; the invoice's
            // person becomes the vehicle's customer.
            vo.Cd_PessoaUsuaria = nota.Cd_PessoaUsuaria;
            vo.Cd_Veiculo = nota.Cd_Veiculo;
            vo.setCd_Cliente(nota.Cd_Pessoa());
            vo.Nm_Cor = QStringLiteral("-");
            vo.Nm_Marca = QStringLiteral("-");
            vo.No_SituacaoCredito = 3;
            vo.Ds_SituacaoCredito = QStringLiteral("INCLUSÃO AUTOMÁTICA P/EMISSÃO DE NOTA FISCAL");
            veiculo.Salvar();
        }
        fecharConexao(membro);
    } catch (const Erro& e) {
        // The connection opened above is closed on the error path too, and the error goes on with
        // this member added to its source, so the path it took can be followed.
        fecharConexao(membro);
        throw Erro(e.numero(), e.descricao(), e.fonte() + QStringLiteral("->BONotaSaida.") + QLatin1String(membro));
    }
    return true;
}
