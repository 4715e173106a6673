/*
 * Decides whether a cheque may be received, from the customers' credit standing, an outside
 * consultation service and the credit limit. LiberarRecebimentoCheque drives it: it picks the
 * service, validates the record, loads the customers, then lets decidir run the local rules, the
 * consultation and the limits in that order. The steps share the record, where they leave the
 * receive flag and one result text each for issuer and guarantor, so their order matters. The
 * return value and the flag are separate answers, and a caller has to read both.
 */
#include "BOConsultaCheque.h"

#include "BOCliente.h"
#include "BOConsultaCheckCheckTCP.h"
#include "BOConsultaCheckExpressTCP.h"
#include "BOConsultaDataChequeDtcDll.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloDocumentos.h"
#include "BOSistema.h"
#include "Data.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "Modulo.h"
#include "ObjetoRelacionado.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {
// Label shared by the connection calls of the decision: consultarOuLiberar opens under it and
// fecharTextos closes under it.
const QString rotuloDecisao = QStringLiteral("BOConsultaCheque.LiberarRecebimentoCheque");
const QString consultaLocal = QStringLiteral("CONSULTA LOCAL. ");
const QString liberacaoAutomatica = QStringLiteral("LIB.AUTOMÁTICA. ");
const QString naoAutorizado = QStringLiteral("(Não Autorizado)");
const QString erroNaConsulta = QStringLiteral("Erro na consulta, tente novamente.");

// The load of a person who is not a customer of the user company.
bool clienteAusente(int32_t numero)
{
    // Callers rethrow any other number, so a failed connection, for instance, is not taken for an
    // unknown customer.
    return numero == ErroNumero::Validacao || numero == ErroNumero::ChaveNaoInformada
           || numero == ErroNumero::RegistroNaoEncontrado;
}

// A step of the decision: a row that is not found does not stop it.
template <class F>
void passo(F&& corpo)
{
    try {
        // When the body throws, an assignment inside it does not take place, and its target keeps
        // the value it had before the step.
        corpo();
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
    }
}

// The customer's read finds the person by code only: the document gives the
// code first. A document no person holds leaves the code 0 (key missing).
void lerPorDocumento(BOCliente& cliente)
{
    // The answer is ignored on purpose of the flow: with the code left at 0, the read below raises
    // the error that carregarCliente and its clienteAusente test wait for.
    cliente.CnpjOuCpfCadastradoComoPessoa();
    cliente.Consultar(true, false);
}

QDateTime hoje()
{
    // The time is cut off so that due dates compare by day; a cheque due today is neither overdue
    // nor post-dated, whatever the hour.
    return Data::semHora(Relogio::atual().agora());
}

// A person's document against its type; empty when it holds.
QString falhaDoDocumento(Tp_PessoaEnum tipo, QString documento, const QString& papel)
{
    if (tipo == Tp_PessoaFisica)
        return Modulo::ValidarCPF(documento) ? QString() : QStringLiteral(") O CPF informado é invalido");
    if (tipo == Tp_PessoaJuridica)
        return Modulo::ValidarCnpj(documento) ? QString() : QStringLiteral(") O CNPJ informado é invalido");
    // With neither type set there is no rule to test the number by, so the missing type is the
    // failure reported. papel names the side of the cheque in this message alone.
    return QStringLiteral(") Não foi informado o tipo de pessoa %1 do cheque").arg(papel);
}
}  // namespace

// A provider is created from the start, so m_provedor can be dereferenced even when
// prepararProvedor finds no service to adopt.
BOConsultaCheque::BOConsultaCheque()
    : BO("BOConsultaCheque"),
      m_emitente(std::make_shared<BOCliente>()),
      m_terceiro(std::make_shared<BOCliente>()),
      m_provedor(std::make_unique<BOConsultaDataChequeDtcDll>())
{
}

BOConsultaCheque::~BOConsultaCheque() = default;

void BOConsultaCheque::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_emitente->setObBOSistema(sistema);
    m_terceiro->setObBOSistema(sistema);
    m_provedor->setObBOSistema(sistema);
}

std::shared_ptr<BOCliente> BOConsultaCheque::ObBOClienteEmitente()
{
    // Nothing is cached: each call builds a new customer, reads it and replaces the held one.
    // Pointers from earlier calls stay valid but no longer refer to m_emitente, and changes made
    // through them do not reach it.
    return carregarCliente(m_emitente, ObVO().Cd_CgcCpf0(), "mObBO_MudouEmitente");
}

void BOConsultaCheque::setObBOClienteEmitente(std::shared_ptr<BOCliente> cliente)
{
    m_emitente = std::move(cliente);
}

std::shared_ptr<BOCliente> BOConsultaCheque::ObBOClienteTerceiro()
{
    return carregarCliente(m_terceiro, ObVO().Cd_CgcCpf1(), "AtualizarClienteTerceiro");
}

void BOConsultaCheque::setObBOClienteTerceiro(std::shared_ptr<BOCliente> cliente)
{
    m_terceiro = std::move(cliente);
}

std::shared_ptr<BOCliente> BOConsultaCheque::carregarCliente(std::shared_ptr<BOCliente>& lado,
                                                             const QString& documento, const char* procedimento)
{
    auto cliente = std::make_shared<BOCliente>();
    cliente->setObBOSistema(ObBOSistema());
    // The member is replaced before the load, so after an error it holds the new, possibly
    // unfilled customer and not the one of an earlier document.
    lado = cliente;
    protegido(procedimento, [&] {
        const int32_t empresa = empresaUsuaria(&sistema());
        // With neither a document nor a company there is nothing to search by; the caller gets an
        // empty customer, not null.
        if (documento.isEmpty() && empresa == 0)
            return;
        VOCliente& vo = cliente->ObVO();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_CgcCpf = documento;
        const QString rotulo = QStringLiteral("BOConsultaCheque.") + QLatin1String(procedimento);
        sistema().AbrirConexao(rotulo);
        try {
            lerPorDocumento(*cliente);
        } catch (const Erro& e) {
            if (!clienteAusente(e.numero()))
                throw;
            // Someone who is not a customer gets the company's default credit limit, so the limit
            // test has a figure to work with.
            vo.Vl_Limite = sistema().ObBOEmpresaUsuaria().ObVO().Vl_PadraoLimiteCreditoCliente;
            cliente->VerificarAcumulos();
        }
        sistema().FecharConexao(rotulo);
    });
    return cliente;
}

bool BOConsultaCheque::Existe()
{
    return protegido("Existe", [&] {
        // Validated as a read, so the bank data must be filled in, while the value, due date and
        // documents are not required.
        Validar(Tp_EdicaoConsulta);
        return dal().Existe();
    });
}

// A valid CMC7 line gives the bank data again before the tests.
void BOConsultaCheque::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VOConsultaCheque& vo = ObVO();
    // Assigning the line to itself is not idle: it runs the setter, which fills the bank fields
    // again. It must stay ahead of the tests that read them.
    vo.setCd_Cmc7(vo.Cd_Cmc7());
    falhas.se(vo.Cd_Banco == 0, QStringLiteral(") É obrigatório informar o código do banco"));
    falhas.se(vo.Cd_Agencia == 0, QStringLiteral(") É obrigatório informar o código da agência"));
    falhas.se(vo.Cd_Conta.isEmpty(), QStringLiteral(") É obrigatório informar o código da conta"));
    falhas.se(vo.Nm_IdDocumento().isEmpty(), QStringLiteral(") É obrigatório informar o número do documento"));
    // True when all five fields are empty, and then added to the single messages above. One filled
    // field, such as the bank, is enough to silence it.
    falhas.se(vo.Cd_Conta.isEmpty() && vo.Nm_IdDocumento().isEmpty() && vo.Cd_Cmc7().isEmpty() && vo.Cd_Agencia == 0
                  && vo.Cd_Banco == 0,
              QStringLiteral(") Não foi informado o cmc7 do cheque"));
    // An empty line is accepted, since the bank data may have been given by hand; just a line that
    // is present has to be valid.
    falhas.se(!vo.Cd_Cmc7().isEmpty() && !Modulo::ValidarCmc7(vo.Cd_Cmc7()),
              QStringLiteral(") O cmc7 informado é invalido"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.No_DigitoDocumento.isEmpty(), QStringLiteral(") É obrigatório informar o dígito do cheque"));
    falhas.se(vo.Vl_Cheque == Currency(), QStringLiteral(") É obrigatório informar o valor do cheque"));
    // Compared by day: a due date equal to today passes, yesterday's does not.
    falhas.se(Data::semHora(vo.Dt_Vencimento) < hoje(),
              QStringLiteral(") Data de deposito do cheque deve ser maior que a  data atual"));
    if (vo.Tp_Operacao == Tp_OperacaoChequeTerceiro) {
        const QString falha = falhaDoDocumento(vo.Cd_Tipo1, vo.Cd_CgcCpf1(), QStringLiteral("avalista"));
        falhas.se(!falha.isEmpty(), falha);
    }
    const QString falha = falhaDoDocumento(vo.Cd_Tipo0, vo.Cd_CgcCpf0(), QStringLiteral("emitente"));
    falhas.se(!falha.isEmpty(), falha);
}

// The flags and customers are set before decidir, which relies on them. The system passed in
// serves to tell which services are configured; connections, company settings and customers come
// from the object's own system.
bool BOConsultaCheque::LiberarRecebimentoCheque(BOSistema& ObBOSistema, OrdemObjetoConsultaCheque ObjetoConsulta)
{
    return protegido("LiberarRecebimentoCheque", [&] {
        passo([&] { prepararProvedor(ObjetoConsulta); });
        // This edit type is neither a read nor a deletion, so regras applies its full set,
        // including value, due date and documents.
        Validar(Tp_EdicaoOmitido);
        VOConsultaCheque& vo = ObVO();
        passo([&] { carregarParaDecisao(*m_emitente, vo.Cd_CgcCpf0(), rotuloDecisao); });
        if (vo.Tp_Operacao == Tp_OperacaoChequeTerceiro)
            passo([&] { carregarParaDecisao(*m_terceiro, vo.Cd_CgcCpf1(), rotuloDecisao); });
        passo([&] { vo.Ic_ConsultarCheque = ChequeDeveraSerConsultado(); });
        passo([&] { vo.Ic_VerificarLimite = LimiteDeveraSerVerificado(); });
        // The flag starts as true because the later steps lower it when they find a reason; a
        // value left from an earlier decision would otherwise decide this one.
        vo.Fl_ReceberCheque = true;
        bool resultado = false;
        try {
            resultado = decidir(ObBOSistema);
        } catch (...) {
            // A service that did not answer never leaves the cheque receivable.
            vo.Fl_ReceberCheque = false;
            throw;
        }
        fecharTextos(resultado);
        return resultado;
    });
}

void BOConsultaCheque::carregarParaDecisao(BOCliente& cliente, const QString& documento, const QString& rotulo)
{
    // Fills the held customer in place, whereas carregarCliente puts a new one in the member.
    VOCliente& vo = cliente.ObVO();
    vo.Cd_PessoaUsuaria = empresaUsuaria(&sistema());
    vo.Cd_CgcCpf = documento;
    sistema().AbrirConexao(rotulo);
    // A document no person holds is a customer not found.
    if (cliente.CnpjOuCpfCadastradoComoPessoa())
        cliente.Consultar(true, false);
    sistema().FecharConexao(rotulo);
}

bool BOConsultaCheque::decidir(BOSistema& argumento)
{
    bool liberado = true;
    passo([&] { liberado = regrasLocais(); });
    if (!liberado)
        return false;
    // passo discards what its body returns, so the refusal comes out through this variable. A
    // refused cheque ends here, before its limits are looked at.
    bool recusado = false;
    passo([&] { consultarOuLiberar(argumento, recusado); });
    if (recusado)
        return false;
    // The limits do not change the return value. A cheque above the available limit makes the
    // method return true with Fl_ReceberCheque false.
    passo([&] { verificarLimites(); });
    return true;
}

// Side 0 is the issuer and any other value the guarantor. The text replaces what was there, unlike
// the limit texts, which are appended.
void BOConsultaCheque::recusar(int lado, const QString& texto)
{
    VOConsultaCheque& vo = ObVO();
    vo.Fl_ReceberCheque = false;
    if (lado == 0)
        vo.setNm_ResConsulta0(texto);
    else
        vo.Nm_ResConsulta1 = texto;
}

// The first refusal ends the checks, so one reason is reported. Credit standing is tested for both
// sides before any permission to pay by cheque.
bool BOConsultaCheque::regrasLocais()
{
    const VOConsultaCheque& vo = ObVO();
    const bool proprio = vo.Tp_Operacao == Tp_OperacaoChequeEmitente;
    const bool deTerceiro = vo.Tp_Operacao == Tp_OperacaoChequeTerceiro;
    if (!ClienteEstaLiberado(*ObBOClienteEmitente())) {
        recusar(0, QStringLiteral("EMITENTE NÃO ESTÁ COM CRÉDITO LIBERADO."));
        return false;
    }
    if (deTerceiro && !ClienteEstaLiberado(*ObBOClienteTerceiro())) {
        recusar(1, QStringLiteral("AVALISTA NÃO ESTÁ COM CRÉDITO LIBERADO."));
        return false;
    }
    // The issuer's permission counts for an own cheque; with a third party's cheque it is the
    // guarantor who is tested below.
    if (proprio && !ClientePodePagarCheque(*ObBOClienteEmitente())) {
        recusar(0, QStringLiteral("EMIT.NAO AUT.PAGAR CH."));
        return false;
    }
    if (deTerceiro) {
        // Kept in a variable because both tests need the same customer and another call of the
        // accessor would read it again.
        const auto terceiro = ObBOClienteTerceiro();
        if (!ClientePodePagarCheque(*terceiro)) {
            recusar(1, QStringLiteral("AVAL.NAO AUT.PAGAR CH."));
            return false;
        }
        // A second, narrower permission: a guarantor with Fl_ChequeEmissao set and
        // Fl_ChequeTerceiro at 0 passes the test above and is refused here.
        if (terceiro->ObVO().Fl_ChequeTerceiro == 0) {
            recusar(1, QStringLiteral("AVAL.NAO AUT.PAG.CH.3º"));
            return false;
        }
    }
    // Post-dated means due on a later day than today, so a cheque due tomorrow needs this extra
    // permission and one due today does not.
    if (Data::semHora(vo.Dt_Vencimento) > hoje() && proprio && !ClientePodePagarChequePrazo(*ObBOClienteEmitente())) {
        recusar(0, QStringLiteral("EMIT.NAO AUT.PAGAR CH PRE."));
        return false;
    }
    return true;
}

void BOConsultaCheque::consultarOuLiberar(BOSistema& argumento, bool& recusado)
{
    VOConsultaCheque& vo = ObVO();
    const bool proprio = vo.Tp_Operacao == Tp_OperacaoChequeEmitente;
    // One configured service out of the two is enough, whichever of them was chosen for this
    // decision.
    const bool haProvedor = argumento.ObVO().Tp_ConsultaCredCliente != NenhumaConsultaDeCheque
                            || argumento.ObVO().Tp_ConsultaCredCliente2 != NenhumaConsultaDeCheque;
    if (vo.Ic_ConsultarCheque && haProvedor) {
        sistema().AbrirConexao(rotuloDecisao);
        vo.setNm_ResConsulta0(ConsultarCheque(*ObBOClienteEmitente()) + QStringLiteral(". "));
        if (!proprio)
            vo.Nm_ResConsulta1 = ConsultarCheque(*ObBOClienteTerceiro()) + QStringLiteral(". ");
        // ConsultarCheque reports a refusal through the flag, not through its text. For two sides,
        // a refusal of either one is enough.
        recusado = !vo.Fl_ReceberCheque;
        return;
    }
    // The text tells why no service was asked: one exists but this cheque did not need it, or none
    // is configured.
    const QString texto = haProvedor ? liberacaoAutomatica : consultaLocal;
    vo.setNm_ResConsulta0(texto);
    if (!proprio)
        vo.Nm_ResConsulta1 = texto;
    // ConsultarCheque stamps the record on the other path, so a decision made without a service is
    // stamped here.
    carimbar();
}

void BOConsultaCheque::verificarLimites()
{
    VOConsultaCheque& vo = ObVO();
    const QString fim = QStringLiteral(".");
    // Appends to the texts left by the consultation, so it has to run after consultarOuLiberar,
    // which overwrites them.
    if (!vo.Ic_VerificarLimite) {
        const QString semLimite = QStringLiteral("S/LIMITE.");
        vo.setNm_ResConsulta0(vo.Nm_ResConsulta0() + semLimite);
        if (vo.Tp_Operacao != Tp_OperacaoChequeEmitente)
            vo.Nm_ResConsulta1 += semLimite;
        return;
    }
    if (vo.Tp_Operacao == Tp_OperacaoChequeEmitente) {
        // Uses the member and not the accessor, which would replace the customer with a newly read
        // one.
        vo.setNm_ResConsulta0(vo.Nm_ResConsulta0() + VerificarLimite(*m_emitente) + fim);
        return;
    }
    // The customer with more limit left answers for the cheque, the
    // guarantor on a tie.
    const auto emitente = m_emitente;
    const auto terceiro = m_terceiro;
    // With 500.00 left for the issuer and 300.00 for the guarantor, the issuer is tested and both
    // texts carry the issuer's figures.
    if (emitente->ObVO().Vl_LimiteDisponivel() > terceiro->ObVO().Vl_LimiteDisponivel()) {
        vo.setNm_ResConsulta0(vo.Nm_ResConsulta0() + VerificarLimite(*emitente) + fim);
        vo.Nm_ResConsulta1 += VerificarLimite(*emitente) + fim;
        // Read after VerificarLimite, which reads the customer again. The cheque's own value is
        // not subtracted here.
        vo.Vl_LimiteRestante = emitente->ObVO().Vl_LimiteDisponivel();
    } else {
        vo.setNm_ResConsulta0(Modulo::semEspacos(vo.Nm_ResConsulta0()) + VerificarLimite(*terceiro) + fim);
        vo.Nm_ResConsulta1 = Modulo::semEspacos(vo.Nm_ResConsulta1) + VerificarLimite(*terceiro) + fim;
        vo.Vl_LimiteRestante = terceiro->ObVO().Vl_LimiteDisponivel();
    }
}

void BOConsultaCheque::fecharTextos(bool resultado)
{
    VOConsultaCheque& vo = ObVO();
    sistema().FecharConexao(rotuloDecisao);
    // Tests the flag and not resultado, so a cheque stopped by its limit gets the suffix too.
    if (!vo.Fl_ReceberCheque) {
        if (vo.Tp_Operacao == Tp_OperacaoChequeEmitente) {
            // An empty text means that no step left a reason, so the user is asked to try again
            // instead of seeing a bare refusal.
            vo.setNm_ResConsulta0(vo.Nm_ResConsulta0().isEmpty() ? erroNaConsulta : vo.Nm_ResConsulta0() + naoAutorizado);
        } else if (vo.Nm_ResConsulta0().isEmpty() && vo.Nm_ResConsulta1.isEmpty()) {
            vo.setNm_ResConsulta0(erroNaConsulta);
            vo.Nm_ResConsulta1 = erroNaConsulta;
        } else {
            vo.setNm_ResConsulta0(vo.Nm_ResConsulta0() + naoAutorizado);
            vo.Nm_ResConsulta1 += naoAutorizado;
        }
    }
    if (!resultado)
        vo.Fl_ReceberCheque = false;
    // Upper case comes last so that it also covers the suffix: "(Não Autorizado)" ends as "(NÃO
    // AUTORIZADO)".
    vo.setNm_ResConsulta0(vo.Nm_ResConsulta0().toUpper());
    vo.Nm_ResConsulta1 = vo.Nm_ResConsulta1.toUpper();
}

void BOConsultaCheque::carimbar()
{
    VOConsultaCheque& vo = ObVO();
    // The clock is read once for both fields; two readings around midnight could pair one day's
    // date with the next day's time.
    const QDateTime agora = Relogio::atual().agoraEmSegundos();
    const int16_t maquina = sistema().ObVO().No_Maquina;
    // The record keeps the machine number in one byte, and the cast would turn 256 into 0. The
    // test precedes the assignments, so an overflow leaves the record unstamped.
    if (maquina < 0 || maquina > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    vo.Dt_Consulta = Data::semHora(agora);
    vo.Hr_Consulta = FormatoBR::data(agora, QStringLiteral("hh:nn:ss"));
    vo.Tp_Consulta0 = QStringLiteral("S");
    vo.setTp_Consulta1(QStringLiteral("S"));
    vo.No_Maquina = static_cast<uint8_t>(maquina);
    vo.Fl_Consultado = true;
}

bool BOConsultaCheque::ClienteEstaLiberado(BOCliente& cliente)
{
    return protegido("ClienteEstaLiberado", [&] {
        const VOCliente& c = cliente.ObVO();
        // If the company accepts undefined credit, any standing numbered up to
        // SituacaoCreditoADefinir passes, not just that one.
        if (sistema().ObBOEmpresaUsuaria().ObVO().Ic_AceitarChClienteCreditoADefinir
            && c.No_SituacaoCredito <= SituacaoCreditoADefinir)
            return true;
        // A person without a customer code has no standing to hold against them and passes; a
        // customer needs released credit.
        return c.Cd_Cliente() <= 0 || c.No_SituacaoCredito == SituacaoCreditoLiberado;
    });
}

bool BOConsultaCheque::ClientePodePagarCheque(BOCliente& cliente)
{
    return protegido("ClientePodePagarCheque", [&] {
        const VOCliente& c = cliente.ObVO();
        // Any one of the three permissions will do, and people who are not customers pass as well.
        // The narrower permissions are left to regrasLocais.
        return sistema().ObBOEmpresaUsuaria().ObVO().Ic_AceitarChClienteNaoAutorizado || c.Cd_Cliente() <= 0
               || c.Fl_ChequeEmissao != 0 || c.Fl_ChequeEmissaoPreDatado != 0 || c.Fl_ChequeTerceiro != 0;
    });
}

bool BOConsultaCheque::ClientePodePagarChequePrazo(BOCliente& cliente)
{
    return protegido("ClientePodePagarChequePrazo", [&] {
        const VOCliente& c = cliente.ObVO();
        // Stricter than ClientePodePagarCheque: someone with customer code 0 fails unless the
        // company setting accepts them.
        return sistema().ObBOEmpresaUsuaria().ObVO().Ic_AceitarChPreClienteNaoCadastrado
               || (c.Cd_Cliente() != 0 && c.Fl_ChequeEmissaoPreDatado != 0);
    });
}

bool BOConsultaCheque::ChequeDeveraSerConsultado()
{
    return protegido("ChequeDeveraSerConsultado", [&] {
        const bool emitente = ObBOClienteEmitente()->ObVO().Fl_SempreConsultarCheque != 0;
        if (ObVO().Tp_Operacao != Tp_OperacaoChequeTerceiro)
            return emitente;
        // For a third party's cheque both sides must ask for consultation; if one of them does
        // not, the service is not called.
        return emitente && ObBOClienteTerceiro()->ObVO().Fl_SempreConsultarCheque != 0;
    });
}

bool BOConsultaCheque::LimiteDeveraSerVerificado()
{
    return protegido("LimiteDeveraSerVerificado", [&] {
        const VOCliente emitente = ObBOClienteEmitente()->ObVO();
        const bool semLimite = emitente.Vl_Limite == Currency();
        // A limit of 0 on a registered customer means no limit to check. An issuer with code 0 is
        // still checked, even when the limit is 0.
        if (ObVO().Tp_Operacao == Tp_OperacaoChequeEmitente)
            return !(emitente.Cd_Cliente() != 0 && semLimite);
        if (semLimite)
            return false;
        return !(ObBOClienteTerceiro()->ObVO().Vl_Limite == Currency() && emitente.Cd_Cliente() != 0);
    });
}

QString BOConsultaCheque::VerificarLimite(BOCliente& cliente)
{
    return protegido("VerificarLimite", [&] {
        VOConsultaCheque& vo = ObVO();
        cliente.ObVO().Cd_PessoaUsuaria = empresaUsuaria(&sistema());
        try {
            // Read again so that the limit is current. If the person is not a customer, the
            // figures already in the object are used, such as the default limit set by
            // carregarCliente.
            cliente.Consultar(true, false);
        } catch (const Erro& e) {
            if (!clienteAusente(e.numero()))
                throw;
        }
        const Currency disponivel = cliente.ObVO().Vl_LimiteDisponivel();
        const QString limite = FormatoBR::numero(disponivel, QStringLiteral("###,###,##0.00"));
        const QString fim = limite + QStringLiteral(" FORA O CH)");
        if (disponivel < Currency()) {
            vo.Fl_ReceberCheque = false;
            return QStringLiteral("LIM.ULTRAP.(") + fim;
        }
        // With 100.00 available, a cheque of 150.00 leaves -50.00 and is refused, while one of
        // exactly 100.00 leaves 0 and passes. The figure in the text is the limit before the
        // cheque.
        if (disponivel - vo.Vl_Cheque < Currency()) {
            vo.Fl_ReceberCheque = false;
            return QStringLiteral("LIM.MENOR CH(") + fim;
        }
        return QStringLiteral("LIM.DISP.(") + fim;
    });
}

QString BOConsultaCheque::ConsultarCheque(BOCliente& cliente)
{
    return protegido("ConsultarCheque", [&] {
        ProvedorConsultaCheque& provedor = *m_provedor;
        // The document comes from the customer passed in, so the same cheque can be consulted once
        // for each side.
        provedor.Consultar(sistema(), *this, cliente.ObVO().Cd_CgcCpf);
        QString texto;
        const auto acrescentar = [&](const QString& valor) {
            // The separator goes in just when something precedes it: "A" followed by "B" gives "A,
            // B", with no leading comma.
            if (!Modulo::semEspacos(texto).isEmpty())
                texto += QStringLiteral(", ");
            texto += valor;
        };
        if (!provedor.Ic_Liberado)
            ObVO().Fl_ReceberCheque = false;
        else
            acrescentar(provedor.Ds_RestricoesCCF);
        if (provedor.Ic_ChequeFurtado)
            acrescentar(provedor.Ds_ChequeFurtado);
        if (provedor.Ic_RestricoesCCF)
            acrescentar(provedor.Ds_RestricoesCCF);
        if (provedor.Ic_RestricoesNegativo)
            acrescentar(provedor.Ds_RestricoesNegativo);
        // Stamped after the service has answered; if the call throws, the record is not marked as
        // consulted by it.
        carimbar();
        return texto;
    });
}

void BOConsultaCheque::prepararProvedor(OrdemObjetoConsultaCheque ObjetoConsulta)
{
    const VOSistema& s = sistema().ObVO();
    // Stays at no consultation when the caller names neither service, which leads to the default
    // branch below.
    int tipo = NenhumaConsultaDeCheque;
    if (ObjetoConsulta == ObjetoPrimario)
        tipo = s.Tp_ConsultaCredCliente;
    else if (ObjetoConsulta == ObjetoSecundario)
        tipo = s.Tp_ConsultaCredCliente2;
    switch (tipo) {
    case DataChequeDtcDll:
        adotarProvedor(std::make_unique<BOConsultaDataChequeDtcDll>(), QStringLiteral("\\DataCheq\\Dtc.Mdb"));
        break;
    case CheckExpressTCP:
        adotarProvedor(std::make_unique<BOConsultaCheckExpressTCP>(), QStringLiteral("\\CheckExpress\\HTML"));
        break;
    case CheckCkeckTCP:
        adotarProvedor(std::make_unique<BOConsultaCheckCheckTCP>(), QStringLiteral("\\CheckCheck\\HTML"));
        break;
    // No new provider is adopted, and the one already held stays in place.
    default:
        break;
    }
}

void BOConsultaCheque::adotarProvedor(std::unique_ptr<ProvedorConsultaCheque> provedor, const QString& subpasta)
{
    // Signals are passed on to this object's own, so listeners connect once and need not know
    // which provider is in use.
    connect(provedor.get(), &ProvedorConsultaCheque::MostrarMensagem, this, &BOConsultaCheque::MostrarMensagem);
    connect(provedor.get(), &ProvedorConsultaCheque::MostrarMensagemTTL, this, &BOConsultaCheque::MostrarMensagemTTL);
    provedor->setObBOSistema(ObBOSistema());
    // The subfolder begins with a backslash, so the base path is expected without one at its end.
    provedor->Ds_CaminhoIntDtcMdb = sistema().ObVO().Ds_PathArquivos + subpasta;
    // Handed over last, once the provider is fully set up. The previous one is destroyed here, and
    // Qt drops its connections with it.
    m_provedor = std::move(provedor);
}
