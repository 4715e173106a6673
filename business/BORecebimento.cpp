/*
 * Checks, computes and stores receipts, keeping the receipt type, cheque consultation, till and
 * card clients in step with the record's codes. Data flows through the one record of ObVO(): the
 * checks not only read it but also fill, clear and recompute its fields, so their order matters.
 * An inclusion runs the rules, then the card operation, takes a number, stores the row and its
 * coupon link, and last moves the sequence on. The m_importando flag, set for the length of a call
 * by the overloads that take it, turns off the type rules, the numbering and the link. A refresh
 * reads a related object again only when its key no longer matches the record.
 */
#include "BORecebimento.h"

#include "BOCaixa.h"
#include "BOConsultaCheque.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloDocumentos.h"
#include "BOModuloTexto.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOTEF.h"
#include "BOTecban.h"
#include "BOTipoRecebimento.h"
#include "CamposSequenciais.h"
#include "Data.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "Erros.h"
#include "FalhasDeValidacao.h"
#include "LoteDeGravacao.h"
#include "Modulo.h"
#include "ObjetoRelacionado.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

#include <QScopedValueRollback>
#include <cmath>

namespace {

constexpr uint8_t docDebitoConta = 10;  // the receipt of an account receivable
constexpr uint8_t docDebitoVenda = 20;  // the payment of a sale
// With this Tp_Operacao, regrasDoCheque also checks the second person, Cd_Tipo1 and Cd_CgcCpf1.
constexpr uint8_t operacaoChequeTerceiro = 3;
// Both are raised by ChequeFoiConsultadoELiberado: this one when no consultation of the cheque is
// found, the next when the consultation refuses it.
constexpr int32_t chequeNaoConsultado = ErroNumero::hr(0x8004026B);
constexpr int32_t chequeNaoAutorizado = ErroNumero::hr(0x8004026C);
const QString suprimento = QStringLiteral("SUPRIMENTO");
const QString diferencaDeCupom = QStringLiteral("DIFERENÇA CUPOM");
const QString troco = QStringLiteral("TROCO CF:");

// Texts the system writes itself into a type's closed document field.
bool documentoDoSistema(const QString& documento)
{
    // The first two texts must match whole; troco is matched by its start because DocumentoDoTroco
    // puts a coupon number after it.
    return documento == suprimento || documento == diferencaDeCupom || documento.startsWith(troco);
}

// The bank data of such a cheque come from the card client's reply.
bool garantidoPorCartao(const VOTipoRecebimento& tipo)
{
    return tipo.Fl_eTefCHQ || tipo.Fl_eTecBanCHQ;
}

// Rounded half to even to cents, the rule of every Currency rounding.
Currency centavos(Currency valor)
{
    return valor.arredondado(2);
}

// Today at midnight, so that a receipt date without a time of day can equal it.
QDateTime hoje()
{
    return Data::semHora(Relogio::atual().agora());
}

}  // namespace

BORecebimento::BORecebimento()
    : BO("BORecebimento"), m_tipo(std::make_shared<BOTipoRecebimento>()), m_caixa(std::make_shared<BOCaixa>()),
      m_tecban(std::make_shared<BOTecban>())
{
    // Goes through the setter rather than the initialiser list, since the setter also connects the
    // client's messages to this object's signals.
    setObBOTEF(std::make_shared<BOTEF>());
}

BORecebimento::~BORecebimento() = default;

void BORecebimento::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    dal().setObVOSistema(sistema ? &sistema->ObVO() : nullptr);  // and to the receipt's link
    m_tipo->setObBOSistema(sistema);
    // The consultation may not have been built yet; consulta() then hands it the system object
    // when it builds it.
    if (m_consulta)
        m_consulta->setObBOSistema(sistema);
    m_caixa->setObBOSistema(sistema);
    m_tef->setObBOSistema(sistema);
    m_tecban->setObBOSistema(sistema);
}

// The client must not be null, as the refresh and setObBOSistema use it unchecked. The new client
// gets the system object at the next setObBOSistema or when its transaction is read.
void BORecebimento::setObBOTEF(std::shared_ptr<BOTEF> tef)
{
    // The former client is shared and may live on elsewhere; without this its messages would still
    // be passed on through this receipt.
    if (m_tef)
        m_tef->disconnect(this);
    m_tef = std::move(tef);
    connect(m_tef.get(), &EventosDeRegistro::MostrarMensagem, this, &EventosDeRegistro::MostrarMensagem);
    connect(m_tef.get(), &EventosDeRegistro::MostrarMensagemTTL, this, &EventosDeRegistro::MostrarMensagemTTL);
}

BOTipoRecebimento& BORecebimento::ObBOTipoRecebimento() const
{
    AtualizarTipoRecebimento();
    return *m_tipo;
}

BOConsultaCheque& BORecebimento::ObBOConsultaCheque() const
{
    AtualizarConsultaCheque();
    return consulta();
}

// Built at its first use: few receipts are cheques, and a consultation
// brings its issuer with the issuer's address.
BOConsultaCheque& BORecebimento::consulta() const
{
    if (!m_consulta) {
        m_consulta = std::make_shared<BOConsultaCheque>();
        m_consulta->setObBOSistema(ObBOSistema());
    }
    return *m_consulta;
}

BOCaixa& BORecebimento::ObBOCaixa() const
{
    AtualizarCaixa();
    return *m_caixa;
}

void BORecebimento::AtualizarTipoRecebimento() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoRecebimento", *m_tipo, "Cd_TipoRecebimento",
                       ObVO().Cd_TipoRecebimento());
}

void BORecebimento::AtualizarConsultaCheque() const
{
    const VORecebimento& r = ObVO();
    // Taken through consulta(), because ObBOConsultaCheque() would call this method again without
    // end.
    VOConsultaCheque& c = consulta().ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarConsultaCheque",
        [&] {
            // Bank, agency, account and document together identify the cheque; a change in one of
            // them is enough to read it again.
            return c.Cd_Banco != r.Cd_BancoRec || c.Cd_Agencia != r.Cd_AgenciaRec || c.Cd_Conta != r.Cd_ContaRec
                   || c.Nm_IdDocumento() != r.Nm_IdDocumentoRec;
        },
        [&] {
            consulta().setObBOSistema(ObBOSistema());
            // Clears what is left of the former cheque before the new key goes in, so that no
            // field of it outlives the change.
            c.Default();
            c.Cd_Banco = r.Cd_BancoRec;
            c.Cd_Agencia = r.Cd_AgenciaRec;
            c.Cd_Conta = r.Cd_ContaRec;
            c.setNm_IdDocumento(r.Nm_IdDocumentoRec);
            consulta().Consultar(true);
        },
        [&] { c.Default(); });
}

void BORecebimento::AtualizarCaixa() const
{
    const VORecebimento& r = ObVO();
    VOCaixa& c = m_caixa->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarCaixa",
        [&] { return c.Cd_PessoaUsuaria != r.Cd_PessoaUsuaria || c.Cd_Caixa != r.Cd_Caixa; },
        [&] {
            m_caixa->setObBOSistema(ObBOSistema());
            c.Default();
            c.Cd_PessoaUsuaria = r.Cd_PessoaUsuaria;
            c.Cd_Caixa = r.Cd_Caixa;
            m_caixa->Consultar(true);
        },
        [&] { c.Default(); });
}

BOTEF& BORecebimento::ObBOTEF() const
{
    AtualizarTEF();
    return *m_tef;
}

BOTecban& BORecebimento::ObBOTecBan() const
{
    AtualizarTecBan();
    return *m_tecban;
}

void BORecebimento::AtualizarTEF() const
{
    atualizarTransacao("AtualizarTEF", *m_tef);
}

void BORecebimento::AtualizarTecBan() const
{
    atualizarTransacao("AtualizarTecBan", *m_tecban);
}

// A transaction number that is not a number names no receipt: it is read
// again.
template <class B>
void BORecebimento::atualizarTransacao(const char* procedimento, B& cliente) const
{
    auto& t = cliente.ObVO();
    const int32_t numero = ObVO().No_Recebimento();
    atualizarRelacionado(
        ObBOSistema(), classe(), procedimento,
        [&] {
            bool numerico = false;
            // The transaction number is text and is compared as a number, so a stored "000123"
            // still matches receipt 123 and is not read again.
            const qlonglong transacao = t.No_Transacao.toLongLong(&numerico);
            return !numerico || transacao != numero;
        },
        [&] {
            cliente.setObBOSistema(ObBOSistema());
            t.Default();
            t.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
            t.No_Transacao = QString::number(numero);
            cliente.Consultar(true);
        },
        [&] { t.Default(); });
}

// Coupon 1234 gives "TROCO CF:1234". The text must keep this start, or documentoDoSistema no
// longer knows it and regrasDosDocumentos clears it from types that ask for no document number.
QString BORecebimento::DocumentoDoTroco(int32_t No_CupomFiscal)
{
    return troco + QString::number(No_CupomFiscal);
}

bool BORecebimento::Validar(Tp_EdicaoEnum No_TipoEdicao, bool Ic_ImportandoDados)
{
    // The flag is read by regras and falls back to its former value when the call ends, also by an
    // exception. Incluir calls BO::Validar directly, which leaves the flag as its own caller set
    // it.
    const QScopedValueRollback importando(m_importando, Ic_ImportandoDados);
    return BO::Validar(No_TipoEdicao);
}

// Nothing may be written on or before the company's last closed day.
void BORecebimento::guardarDiaFechado(Tp_EdicaoEnum No_TipoEdicao) const
{
    // An inclusion is stamped with the present moment before the test below, so a launch date set
    // by the caller is overwritten. The other editions are tested on the date the record holds.
    if (No_TipoEdicao == Tp_EdicaoInclusao)
        ObVO().Dt_Lancamento = Relogio::atual().agora();
    if (No_TipoEdicao != Tp_EdicaoConsulta)
        DiaFechado::recusar(sistema(), classe(), Data::semHora(ObVO().Dt_Lancamento));
}

void BORecebimento::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // Stands before the early return so that a deletion is tested against the closed day too; a
    // query passes through it untested.
    guardarDiaFechado(No_TipoEdicao);
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    VORecebimento& r = ObVO();
    // The checks are const, but the amortisation and the duplicate look-up are not; the former
    // writes its results into the record.
    auto* eu = const_cast<BORecebimento*>(this);
    // Validating the receipt of an account is also what computes its amortisation, interest and
    // days late. A zero amount makes the calculation return false, so such a receipt fails both
    // here and on the next line.
    falhas.se(r.Tp_DocDebito == docDebitoConta && !eu->CalculaValorAmortizado(No_TipoEdicao, r.Ic_CreditarJuros),
              QStringLiteral(") Erro na função de cálculo do valor amortizado"));
    falhas.se(r.Vl_Recebimento == Currency(), QStringLiteral(") Valor invalido para o recebimento"));
    falhas.se(r.Cd_TipoRecebimento() == 0, QStringLiteral(") Código de origem do recebimento inválido"));
    // An imported receipt or an adjustment of the type skips the date, document, sign, duplicate
    // and cheque rules alike; the checks above still hold for it.
    if (!m_importando && !r.Ic_AjusteTipoRecebimento)
        regrasDoTipo(falhas, No_TipoEdicao);
}

// A type that cannot be read stops the validation with its own error.
const VOTipoRecebimento& BORecebimento::lerTipoParaValidar() const
{
    const auto ler = [&]() -> VOTipoRecebimento& {
        BOTipoRecebimento& bo = ObBOTipoRecebimento();
        // The code is set again in case the refresh left the object empty, so that the read looks
        // for the receipt's own type.
        bo.ObVO().Cd_TipoRecebimento = ObVO().Cd_TipoRecebimento();
        return bo.Consultar(false);
    };
    // Within an open batch the type comes from the batch, which is handed ler to read it with. The
    // row is copied into the related object, and the reference returned is to that copy.
    LoteDeGravacao* lote = LoteDeGravacao::aberto(sistema());
    if (!lote)
        return ler();
    // The related object holds the batch's row too, so it is not read again.
    return m_tipo->ObVO() = lote->tipoRecebimento(ObVO().Cd_TipoRecebimento(), ler);
}

void BORecebimento::regrasDoTipo(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VORecebimento& r = ObVO();
    const VOTipoRecebimento& tipo = lerTipoParaValidar();
    const QString& nome = tipo.Nm_TipoRecebimento;

    // Read once, so that the three date rules compare with the same day even around midnight.
    const QDateTime dia = hoje();
    const bool semData = Data::ehZero(r.Dt_Recebimento);
    falhas.se(semData, QStringLiteral(") A data de recebimento é inválida"));
    falhas.se(!tipo.Fl_AceitarDataAtual && r.Dt_Recebimento == dia,
              QStringLiteral(") Nao permitido data atual para ") + nome);
    falhas.se(!tipo.Fl_AceitarDataPassada && r.Dt_Recebimento < dia,
              QStringLiteral(") & Nao permitido data anterior para ") + nome);
    falhas.se(!tipo.Fl_AceitarDataFutura && r.Dt_Recebimento > dia,
              QStringLiteral(") &  nao permitido data futura para ") + nome);
    // Must come before the cheque rules, which test the bank data that this call fills from the
    // CMC7 line or clears.
    regrasDosDocumentos(falhas, tipo);
    falhas.se(tipo.Fl_DigOperacao && r.Tp_Operacao == 0, QStringLiteral(") Operacao nao informada ou invalida"));
    falhas.se(!tipo.Fl_AceitarValorNegativo && r.Vl_Recebimento < Currency(),
              QStringLiteral(") Nao e permitido valores negativos"));
    falhas.se(!tipo.Fl_AceitarValorPositivo && r.Vl_Recebimento > Currency(),
              QStringLiteral(") Nao e permitido valores positivos"));
    // The look-up runs only for a type that refuses duplicates; the others cost no query.
    falhas.se(!tipo.Fl_AceitarDuplicidade
                  && const_cast<BORecebimento*>(this)->ExisteLancamentoDocumento(No_TipoEdicao),
              QStringLiteral(") Esse documento ja foi utilizado em outro recebimento"));
    if (tipo.Fl_eCheque && !garantidoPorCartao(tipo))
        regrasDoCheque(falhas);
}

// A valid CMC7 line fills the bank data before they are checked. Data the
// type neither asks for nor reads from the line are leftovers of the
// cashier's typing and are cleared; the card client's cheque data and the
// system's own document texts are kept.
void BORecebimento::regrasDosDocumentos(FalhasDeValidacao& falhas, const VOTipoRecebimento& tipo) const
{
    VORecebimento& r = ObVO();
    if (tipo.Fl_DigCmc7) {
        const bool valido = Modulo::ValidarCmc7(r.Cd_Cmc7Rec);
        falhas.se(!valido, QStringLiteral(") &  Cmc7 do recebimento é inválido"));
        if (valido) {
            // Positions count from 0: 0 to 2 hold the bank, 3 to 6 the agency, 11 to 16 the
            // document and 19 to 28 the account. Bank and agency become numbers, so "001" is
            // stored as 1; document and account stay text and keep their leading zeros.
            r.Cd_BancoRec = static_cast<int16_t>(r.Cd_Cmc7Rec.mid(0, 3).toInt());
            r.Cd_AgenciaRec = static_cast<int16_t>(r.Cd_Cmc7Rec.mid(3, 4).toInt());
            r.Nm_IdDocumentoRec = r.Cd_Cmc7Rec.mid(11, 6);
            r.Cd_ContaRec = r.Cd_Cmc7Rec.mid(19, 10);
        }
    }
    // A type that reads the CMC7 line clears nothing, even when the line is invalid. For a type
    // with none of these flags but Fl_DigBanco, bank 341 is required and kept, while a typed
    // agency 1234 goes back to 0.
    const bool limpar = !tipo.Fl_DigCmc7 && !garantidoPorCartao(tipo);
    if (tipo.Fl_DigBanco)
        falhas.se(r.Cd_BancoRec == 0, QStringLiteral(") Codigo do banco nao informado ou invalido"));
    else if (limpar)
        r.Cd_BancoRec = 0;
    if (tipo.Fl_DigAgencia)
        falhas.se(r.Cd_AgenciaRec == 0, QStringLiteral(") Codigo da agencia nao informado ou invalido"));
    else if (limpar)
        r.Cd_AgenciaRec = 0;
    if (tipo.Fl_DigConta)
        falhas.se(r.Cd_ContaRec.isEmpty(), QStringLiteral(") Codigo da conta nao informado ou invalido"));
    else if (limpar)
        r.Cd_ContaRec.clear();
    // With the flag off, a typed "1234" is cleared but "TROCO CF:1234" or "SUPRIMENTO" stays.
    if (tipo.Fl_DigNumero)
        falhas.se(r.Nm_IdDocumentoRec.isEmpty(), QStringLiteral(") Número do recebimento é inválido"));
    else if (limpar && !documentoDoSistema(r.Nm_IdDocumentoRec))
        r.Nm_IdDocumentoRec.clear();
}

// A cheque not guaranteed through a card client: its bank data, its issuer
// and, when it is another person's cheque, that person's document. A sale's
// cheque must have been consulted and released; that verdict replaces every
// other failure.
void BORecebimento::regrasDoCheque(FalhasDeValidacao& falhas) const
{
    VORecebimento& r = ObVO();
    const QString cpfOuCnpj = QStringLiteral(")CPF ou CNPJ inválido");
    // These four hold whatever the type asks for. A cheque type therefore needs Fl_DigCmc7 or all
    // four of the bank, agency, account and number flags: a field it does not ask for was cleared
    // just before and fails here, save a document text of the system.
    falhas.se(r.Cd_BancoRec == 0, QStringLiteral(") Codigo do banco nao informado ou invalido"));
    falhas.se(r.Cd_AgenciaRec == 0, QStringLiteral(") Codigo da agencia nao informado ou invalido"));
    falhas.se(r.Cd_ContaRec.isEmpty(), QStringLiteral(")Codigo da conta nao informado ou invalido"));
    falhas.se(r.Nm_IdDocumentoRec.isEmpty(), QStringLiteral(")Número do recebimento é inválido"));
    // An undefined person type gives this failure alone, since the CPF and CNPJ checks each apply
    // to their own type.
    falhas.se(r.Cd_Tipo0 == Tp_PessoaNaoDefinida, QStringLiteral(")Tipo do emitente nao informado ou invalido"));
    falhas.se(r.Cd_Tipo0 == Tp_PessoaFisica && !BOModulo::ValidarCPF(r.Cd_CgcCpf0),
              QStringLiteral(")CPF/CPNJ do emitente nao informado ou invalido"));
    falhas.se(r.Cd_Tipo0 == Tp_PessoaJuridica && !BOModulo::ValidarCnpj(r.Cd_CgcCpf0), cpfOuCnpj);
    if (r.Tp_Operacao == operacaoChequeTerceiro) {
        falhas.se(r.Cd_Tipo1 == Tp_PessoaNaoDefinida, QStringLiteral(")Tipo do avalista nao informado ou invalido"));
        falhas.se(r.Cd_Tipo1 == Tp_PessoaFisica && !BOModulo::ValidarCPF(r.Cd_CgcCpf1), cpfOuCnpj);
        falhas.se(r.Cd_Tipo1 == Tp_PessoaJuridica && !BOModulo::ValidarCnpj(r.Cd_CgcCpf1),
                  QStringLiteral(")CPF/CNPJ do avalista nao informado ou invalido"));
    }
    // A receipt that does not say what it pays is taken as one of an account, and its cheque is
    // not looked up.
    if (r.Tp_DocDebito == 0)
        r.Tp_DocDebito = docDebitoConta;
    else if (r.Tp_DocDebito == docDebitoVenda)
        const_cast<BORecebimento*>(this)->ChequeFoiConsultadoELiberado();
}

bool BORecebimento::ChequeFoiConsultadoELiberado()
{
    const QString fonte = QLatin1String(classe()) + QStringLiteral(".ChequeFoiConsultadoELiberado");
    try {
        return protegido("ChequeFoiConsultadoELiberado", [&] {
            // Uses consulta() rather than the refreshing accessor, which reads nothing while the
            // key is unchanged: the verdict has to come from the row as it stands now.
            VOConsultaCheque& c = consulta().ObVO();
            const VORecebimento& r = ObVO();
            c.Cd_Banco = r.Cd_BancoRec;
            c.Cd_Agencia = r.Cd_AgenciaRec;
            c.Cd_Conta = r.Cd_ContaRec;
            c.setNm_IdDocumento(r.Nm_IdDocumentoRec);
            // With false a missing row raises an error instead of giving an empty record; the
            // catch below depends on that.
            consulta().Consultar(false);
            if (c.Fl_Consultado && !c.Fl_ReceberCheque)
                throw Erro(chequeNaoAutorizado, Erros::RetornaDescricaoErro(chequeNaoAutorizado), fonte);
            return true;
        });
    } catch (const Erro& e) {
        // Only a missing consultation is turned into chequeNaoConsultado. Other errors,
        // chequeNaoAutorizado among them, go up as they are.
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        throw Erro(chequeNaoConsultado, Erros::RetornaDescricaoErro(chequeNaoConsultado), fonte);
    }
}

// Gives back remarks without refusing the receipt; the list is empty when there is nothing to
// tell.
QString BORecebimento::Avisos(Tp_EdicaoEnum)
{
    return protegido("Avisos", [&] {
        const QString rotulo = QLatin1String(classe()) + QStringLiteral(".Avisos");
        FalhasDeValidacao avisos;
        BOPessoa pessoa;
        pessoa.setObBOSistema(&sistema());
        sistema().AbrirConexao(rotulo);
        const QString digitos = BOModulo::RetiraCaracteresNaoNumericos(ObVO().Cd_CgcCpf0);
        // A field without digits, or with a single 0, holds no document and calls for no remark.
        if (!digitos.isEmpty() && digitos != QLatin1String("0")) {
            pessoa.ObVO().Cd_CgcCpf = ObVO().Cd_CgcCpf0;
            bool cadastrada = true;
            try {
                // A person found without a name counts as not registered, just like one not found;
                // any other read error goes up.
                cadastrada = !pessoa.Consultar(false).Nm_Pessoa.isEmpty();
            } catch (const Erro& e) {
                if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                    throw;
                cadastrada = false;
            }
            avisos.se(!cadastrada, QStringLiteral(") Pessoa não cadastrada como cliente"));
        }
        sistema().FecharConexao(rotulo);
        return avisos.itens();
    });
}

bool BORecebimento::ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("ExisteLancamentoDocumento", [&] { return dal().ExisteLancamentoDocumento(No_TipoEdicao); });
}

// The rate is a percentage a month of 30 days; a late payment's interest is
// taken out of the amount, an early one's credit added to what it pays off.
bool BORecebimento::CalculaValorAmortizado(Tp_EdicaoEnum No_TipoEdicao, bool Ic_CreditarJuros)
{
    return protegido("CalculaValorAmortizado", [&] {
        VORecebimento& r = ObVO();
        const Currency V = r.Vl_Recebimento;
        const double T = r.Tx_MoraRec.paraDouble();
        r.Vl_Amortizacao = Currency();
        // Returns with the amortisation at zero, which regras reports as a failure of the
        // calculation.
        if (Data::ehZero(r.Dt_Recebimento) || V == Currency())
            return false;
        // A missing due date becomes today and stays so in the record; a receipt dated today is
        // then 0 days late.
        if (Data::ehZero(r.Dt_VencPro))
            r.Dt_VencPro = hoje();
        // Positive when late, negative when early. Rounding drops the part of a day that times
        // within the dates would add.
        r.Qt_DiasAtraso = static_cast<int16_t>(
            std::nearbyint(Data::paraDias(r.Dt_Recebimento) - Data::paraDias(r.Dt_VencPro)));
        // The record keeps the real count; only d, the days that bear interest, is reduced below.
        int32_t d = r.Qt_DiasAtraso;
        // With 5 free days, 12 days late are charged as 7. An early payment, say -3, comes out as
        // 0 and so loses its credit too.
        if (r.Fl_LiberarXdiasJuros == 1)
            d = std::max(0, d - sistema().ObBOEmpresaUsuaria().ObVO().Qt_DiasSemCobrarJuros);
        const bool gravando = No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
        // An early payment earns credit on saving only when Ic_CreditarJuros asks for it; outside
        // an inclusion or alteration the credit is computed regardless.
        if (gravando && d < 0 && !Ic_CreditarJuros)
            d = 0;
        if (T == 0 || d == 0) {
            r.Vl_Amortizacao = V;
        } else if (d > 0) {
            // The amount paid already contains the interest, hence the division by p + 100. At 3 %
            // a month and 10 days late p is 1, so of 1000.00 the interest is 1000 * 1 / 101 = 9.90
            // and 990.10 is paid off.
            const double p = d * (T / 30 / 100) * 100;
            const Currency juros = Currency::deDouble(V.paraDouble() * p / (p + 100), 2);
            r.Vl_Amortizacao = centavos(V - juros);
        } else {
            // d is negative here, and the -1 makes q positive. At 3 % a month and 10 days early q
            // is 1, h is about 0.9901 and m about 990.10, so 1000.00 pays off 1009.90.
            const Currency q = Currency::deDouble((T / 30) * d * -1, 2);
            const double h = 1 - q.paraDouble() / (100 + q.paraDouble());
            const Currency m = Currency::deDouble(V.paraDouble() * h);
            r.Vl_Amortizacao = centavos((V - m) + V);
        }
        // Taken as the difference, so that both parts add up to the amount to the cent; for an
        // early payment it is negative, -9.90 in the example above.
        r.Vl_JurosRec = V - r.Vl_Amortizacao;
        // A rate of 100 or more is refused here, after the results have been written to the
        // record.
        return r.Vl_Amortizacao != Currency() && T < 100 && r.Vl_Amortizacao + r.Vl_JurosRec == V;
    });
}

void BORecebimento::Alterar(bool Ic_Salvando)
{
    // Leaves m_importando as it stands, which lets the overload below set it and then come through
    // here.
    BO::Alterar(Ic_Salvando);
}

void BORecebimento::Alterar(bool Ic_Salvando, bool Ic_ImportandoDados)
{
    const QScopedValueRollback importando(m_importando, Ic_ImportandoDados);
    Alterar(Ic_Salvando);
}

void BORecebimento::Salvar(bool Ic_ImportandoDados)
{
    // Set around the base's whole save, so that the rules run within it see the flag.
    const QScopedValueRollback importando(m_importando, Ic_ImportandoDados);
    BO::Salvar();
}

bool BORecebimento::Incluir(bool Ic_ImportandoDados)
{
    const QScopedValueRollback importando(m_importando, Ic_ImportandoDados);
    Incluir();
    // Failure leaves as an exception, so false is never returned.
    return true;
}

void BORecebimento::Sangrar()
{
    protegido("Sangrar", [&] {
        // Validated as an alteration, which tests the closed day on the receipt's own launch date;
        // validating as an inclusion would stamp it with the present moment.
        Validar(Tp_EdicaoAlteracao);
        if (!dal().GravarNo_Sangria())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("O recebimento %1 já foi sangrado, operação não permitida.")
                           .arg(ObVO().No_Recebimento()));
    });
}

// An imported receipt brings its number and its coupon link, which the
// import stores itself; its number still moves the sequence on.
// The link is not retried under a fresh number: the row is already stored
// under the number it has, so the link would name a receipt that is not
// there and leave the row without its coupon. Its failure goes up, for the
// caller's transaction to take the row back.
void BORecebimento::Incluir()
{
    protegido("Incluir", [&] {
        // Declared outside the steps, so that each of them is handed the same counter rather than
        // starting one of its own.
        uint8_t retentativas = 0;
        const auto passo = [&](const std::function<void()>& executar) { passoDaInclusao(retentativas, executar); };
        // The rules come first, so an error they raise stops the receipt before the card operation
        // starts.
        passo([&] {
            BO::Validar(Tp_EdicaoInclusao);
            OperacaoTEF();
        });
        // The number has to be in the record before the row is stored and the coupon link made.
        if (!m_importando)
            passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        passo([&] { dal().Incluir(); });
        if (!m_importando)
            dal().IncluirRecebimentoCupom();
        // Reached only once the row and, outside an import, its link are stored; an error before
        // this point leaves the sequence where it was and the signal unsent.
        passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        emit RegistroIncluido();
    });
}
