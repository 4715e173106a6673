/*
 * Runs a card payment or a guaranteed cheque in two phases, with templates shared by the TEF and
 * TecBan clients and a Cliente holding what differs. The first phase checks the amount, commits a
 * receipt, sends the request and prints the payment line; the second concludes the sale and sends
 * the client's second request. The second runs only when the first succeeded, and both work on the
 * screen's current coupon. An Operacao records how far the first phase got, and from it the
 * closing steps choose between committing, rolling back, deleting the receipt and undoing the
 * card.
 */
#include "CartaoDaVenda.h"

#include "BOConsultaCheque.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "BOSistema.h"
#include "BOTEF.h"
#include "BOTecban.h"
#include "BOTipoRecebimento.h"
#include "CaixaMensagem.h"
#include "ComandosFiscais.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "ImpressoraFiscal.h"
#include "PagamentoDaVenda.h"
#include "Relogio.h"
#include "VOConsultaCheque.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"
#include "VOSistema.h"
#include "VOTEF.h"
#include "VOTecBan.h"
#include "VOTipoRecebimento.h"
#include "Variant.h"
#include "Vexo.h"
#include "registroTEF.h"
#include "registroTecBan.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <type_traits>

namespace {

// The retries are shared by the steps of one IniciarOperacao, not granted to each: a step failing
// from the start runs six times, but if an earlier step used two retries, a later one has three
// left.
constexpr int TentativasPorOperacao = 5;
// A refused or failed request is never tried again.
constexpr uint8_t SemRepeticao = 10;

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

int32_t empresa()
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// The value in cents, halves to the even cent.
QString centavos(const Currency& valor)
{
    // The units are ten-thousandths. 12.345 is 123450 units: 1234 cents and a rest of 50, and as
    // 1234 is even it stays. 12.355 is 123550 units: 1235 is odd, so it becomes 1236. Division
    // truncates toward zero, so the rounding is meant for the positive values valorAceito lets
    // through.
    const int64_t unidades = valor.unidades();
    int64_t c = unidades / 100;
    const int64_t resto = unidades % 100;
    if (resto > 50 || (resto == 50 && c % 2 != 0))
        ++c;
    return QString::number(c);
}

OperacaoVendaTEF operacaoDeVenda(BOTEF&, int operacao)
{
    return OperacaoVendaTEF(operacao);
}

OperacaoVendaTecBan operacaoDeVenda(BOTecban&, int operacao)
{
    return OperacaoVendaTecBan(operacao);
}

// The digits laid into the mask's "&" places from the right; the mask's
// other characters stay.
QString mascararDaDireita(const QString& digitos, const QString& mascara)
{
    // "12345678901" in "&&&.&&&.&&&-&&" gives "123.456.789-01". When the digits run out, the
    // remaining places vanish but the punctuation stays, so "901" gives "..9-01"; digits beyond
    // the places are dropped from the left.
    QString texto;
    qsizetype proximo = digitos.size() - 1;
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        if (mascara[i] != QLatin1Char('&'))
            texto.prepend(mascara[i]);
        else if (proximo >= 0)
            texto.prepend(digitos[proximo--]);
    }
    return texto;
}

}  // namespace

// What differs between the two card clients.
struct CartaoDaVenda::Cliente {
    // The first three are routine names used in the log; iniciar also names the transaction and
    // the connection, so opening and closing must use the same one.
    const char* receber;
    const char* iniciar;
    const char* concluir;
    const char* nome;
    // The client's reply file, deleted when the request is refused.
    QString resposta;
    // When set, fechar also deletes the client's own operation if the request call returned true
    // but the payment did not succeed.
    bool excluirOperacaoRecusada;
    // Called when a card already approved has to be undone, because a step failed or the sale did
    // not conclude.
    bool (ComandosFiscais::*desfazer)();
    // A guaranteed cheque: its own request, "P1" also accepts it, and the
    // reply completes the receipt and records the consultation.
    bool cheque = false;
};

// Progress of one IniciarOperacao. gravado means the receipt is committed, so a rollback no longer
// removes it; pedido is what the request call returned; aprovado means the reply's status was
// accepted; sucesso is set only when pedir went through to the end.
struct CartaoDaVenda::Operacao {
    uint8_t tentativas = 0;
    bool gravado = false;
    bool pedido = false;
    bool aprovado = false;
    bool sucesso = false;
};

CartaoDaVenda::CartaoDaVenda(CupomFiscal& tela, PagamentoDaVenda& pagamento)
    : m_tela(tela)
    , m_pagamento(pagamento)
{
}

bool CartaoDaVenda::ReceberTefCRT()
{
    static const Cliente tef{"ReceberTefCRT", "IniciarOperacaoTefCRT", "ConcluirOperacaoTefCRT", "TEF",
                             QStringLiteral("C:\\tef_dial\\resp\\IntPos.001"), false,
                             &ComandosFiscais::ContinuaProcessamentoTEFAndamento};
    return receber<BOTEF, registroTEF>(tef, m_tela.comandosFiscais().ObBOTEF());
}

bool CartaoDaVenda::ReceberTecBanCRT()
{
    static const Cliente tecBan{"ReceberTecBanCRT", "IniciarOperacaoTecBanCRT", "ConcluirOperacaoTecBanCRT", "TecBan",
                                QStringLiteral("C:\\Tef_Disc\\resp\\IntPos.001"), true,
                                &ComandosFiscais::ContinuaProcessamentoTecBanAndamento};
    return receber<BOTecban, registroTecBan>(tecBan, m_tela.comandosFiscais().ObBOTecBan());
}

bool CartaoDaVenda::ReceberTecBanCHQ()
{
    static const Cliente cheque{"ReceberTecBanCHQ", "IniciarOperacaoTecBanCHQ", "ConcluirOperacaoTecBanCHQ", "TecBan",
                                QStringLiteral("C:\\Tef_Disc\\resp\\IntPos.001"), true,
                                &ComandosFiscais::ContinuaProcessamentoTecBanAndamento, true};
    return receber<BOTecban, registroTecBan>(cheque, m_tela.comandosFiscais().ObBOTecBan());
}

template <class C, class R>
bool CartaoDaVenda::solicitar(const Cliente& c, C& cliente, R& registro, int operacao)
{
    // The cheque branch is compiled only for the TecBan client, so the TEF client needs no CHQ
    // method.
    if constexpr (std::is_same_v<C, BOTecban>) {
        if (c.cheque)
            return cliente.CHQ(&m_tela.mObBOImpressora(), registro, operacaoDeVenda(cliente, operacao));
    }
    return cliente.CRT(&m_tela.mObBOImpressora(), registro, operacaoDeVenda(cliente, operacao));
}

void CartaoDaVenda::ouvir(BOTEF& tef, BOTecban& tecBan)
{
    ouvir(tef, "mObBOTEF");
    ouvir(tecBan, "mObBOTecBan");
}

void CartaoDaVenda::ouvir(EventosDeRegistro& cliente, const char* nome)
{
    const QByteArray mensagem = QByteArray(nome) + "_MostrarMensagem";
    const QByteArray mensagemTTL = QByteArray(nome) + "_MostrarMensagemTTL";
    // The routine name is captured by value because the handler outlives this call. The screen is
    // the connection's context, so this object must live as long as the screen can still receive
    // messages. Calling ouvir twice for one client would show each message twice.
    QObject::connect(&cliente, &EventosDeRegistro::MostrarMensagem, &m_tela,
                     [this, mensagem](const QString& texto, const QString& titulo) {
                         m_tela.protegerRotina(mensagem.constData(), [&] { MostrarMensagem(texto, titulo); });
                     });
    QObject::connect(&cliente, &EventosDeRegistro::MostrarMensagemTTL, &m_tela,
                     [this, mensagemTTL](const QString& texto, const QString& titulo, int16_t segundos) {
                         m_tela.protegerRotina(mensagemTTL.constData(),
                                               [&] { MostrarMensagemTTL(texto, titulo, segundos); });
                     });
}

// What the manager has for the customer goes to the customer display; the
// rest waits for the cashier.
void CartaoDaVenda::MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo)
{
    // The title is compared in upper case and must match as a whole. A customer message returns
    // without opening a dialog, so the card operation does not wait for the cashier.
    if (Ds_Titulo.toUpper() == QLatin1String("MENSAGEM AO CLIENTE")) {
        m_tela.campo<QLabel>("Linha(0)").setText(Ds_Mensagem.toUpper());
        m_tela.campo<QLabel>("Linha(1)").clear();
        return;
    }
    CaixaMensagem::atual().mostrar(Ds_Mensagem, Ds_Titulo, vbOKOnly, vbInformation);
}

void CartaoDaVenda::MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_SegundosTTL)
{
    Vexo::MostrarMensagemTTL(Ds_Mensagem, Ds_Titulo, Qt_SegundosTTL);
    Relogio::atual().cederInterface();
}

void CartaoDaVenda::registrar(const Erro& e, const QString& rotina, bool mostrar)
{
    const VOCupomFiscal& vo = m_tela.mObBOCupomFiscal().ObVO();
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    // For a routine ReceberTefCRT on coupon 12 of printer 1, the source reads "<source>,
    // CupomFiscal.ReceberTefCRT(Cupom:12 ECF:1)". The four values go in through a single arg call,
    // so a percent mark inside the source text is not taken for a placeholder.
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                 QStringLiteral("%1, CupomFiscal.%2(Cupom:%3 ECF:%4)")
                                     .arg(e.fonte(), rotina, QString::number(vo.No_CupomFiscal),
                                          QString::number(vo.No_Impressora)),
                                 rotina, mostrar, gravador.NomeArquivoLog(), false, true);
}

// Its failures are shown and logged, never passed on.
template <class C, class R>
bool CartaoDaVenda::receber(const Cliente& c, C& cliente)
{
    bool recebido = false;
    try {
        int32_t numero = 0;
        recebido = IniciarOperacao<C, R>(c, cliente, numero) && ConcluirOperacao<C, R>(c, cliente);
    } catch (...) {
        registrar(Erro::atual(), QLatin1String(c.receber), true);
    }
    if (!recebido)
        m_tela.focar("Cd_TipoRecebimento");
    return recebido;
}

// An operation that fails is run again, 100 ms later, while the call has
// retries left.
template <class F>
auto CartaoDaVenda::repetir(Operacao& o, F&& passo) -> decltype(passo())
{
    // Only an exception causes another run; a step that returns false hands that result back at
    // once. A step may therefore run several times from its beginning and must tolerate that.
    for (;;) {
        try {
            return passo();
        } catch (...) {
            if (o.tentativas >= TentativasPorOperacao)
                throw;
            ++o.tentativas;
            Relogio::atual().dormir(100);
        }
    }
}

template <class C, class R>
bool CartaoDaVenda::IniciarOperacao(const Cliente& c, C& cliente, int32_t& No_Recebimento)
{
    Operacao o;
    try {
        o.sucesso = pedir<C, R>(c, cliente, o, No_Recebimento);
    } catch (...) {
        desistir(c, o, Erro::atual());
    }
    try {
        // Runs however pedir ended, after desistir if it threw, so that the transaction and the
        // connection are settled. A failure here is logged and leaves sucesso as it was.
        repetir(o, [&] { fechar(c, cliente, o); });
    } catch (...) {
        registrar(Erro::atual(), QLatin1String(c.iniciar), false);
    }
    return o.sucesso;
}

// Every other means of payment comes before the card.
bool CartaoDaVenda::valorAceito(const Cliente& c)
{
    // Text that is not a number is rewritten as 0 and so falls into the refusal below.
    auto& campo = m_tela.campo<QLineEdit>("Vl_Recebimento");
    if (!Variant(campo.text()).ehNumerico())
        campo.setText(QStringLiteral("0"));
    const Currency valor = Variant(campo.text()).paraCurrency();
    if (valor <= Currency()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Valor do recebimento invalido, e necessario valor maior que zero."),
                                       QStringLiteral("Valor recebimento invalido"), vbOKOnly, vbExclamation);
        return false;
    }
    if (!m_tela.IniciarFechamentoCupom())
        return false;
    m_pagamento.acertarData();
    const QString pago = m_tela.campo<QLineEdit>("Vl_PagoCupom").text();
    // With a total of 100.00 and 30.00 already paid, 70.00 or more goes on and 69.99 is refused.
    // The amount due is read only after the coupon's closing has begun.
    if (valor < m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido - Variant(pago).paraCurrency()) {
        CaixaMensagem::atual().mostrar(
            QStringLiteral("Valor invalido, nao e permitido valores menores que o total devido, caso exista outras "
                           "formas de pagamento diferente de %1 elas devem ser digitadas primeiro.")
                .arg(QLatin1String(c.nome)),
            QStringLiteral("Valor de recebimento invalido"), vbOKOnly, vbInformation);
        return false;
    }
    return true;
}

// Up to the payment line: false where the request stops.
template <class C, class R>
bool CartaoDaVenda::pedir(const Cliente& c, C& cliente, Operacao& o, int32_t& No_Recebimento)
{
    if (!valorAceito(c))
        return false;
    m_pagamento.preencherRecebimento();
    const QString conexao = QStringLiteral("CupomFiscal.%1").arg(QLatin1String(c.iniciar));
    if (!sistema().AbrirConexao(conexao))
        return false;
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    BORecebimento& recebimento = cupom.ObBORecebimento();
    VOSistema& ajustes = sistema().ObVO();
    // The receipt has its own transaction, committed before the card is asked, because its number
    // identifies the request. If Incluir returns false, the open transaction is left for fechar to
    // cancel.
    ajustes.IniciarTransacao(QLatin1String(c.iniciar));
    recebimento.ObVO().Cd_PessoaUsuaria = empresa();
    recebimento.ObVO().setNo_Recebimento(0);
    if (!repetir(o, [&] { return recebimento.Incluir(false); }))
        return false;
    ajustes.GravarTransacao(QLatin1String(c.iniciar));
    // Set only after the commit: from here on a failed payment has to delete the receipt instead
    // of rolling it back.
    o.gravado = true;
    No_Recebimento = recebimento.ObVO().No_Recebimento();
    const Currency valor = recebimento.ObVO().Vl_Recebimento;
    R registro;
    registro.setC001_Identificacao(QString::number(No_Recebimento));
    registro.setC003_Valor(centavos(valor));
    cliente.ObVO().Cd_PessoaUsuaria = empresa();
    // The card may take minutes: the connection is not held across the wait.
    sistema().FecharConexao(conexao);
    // Operation 1 is this first request; ConcluirOperacao sends operation 2 once the sale is
    // concluded.
    o.pedido = solicitar(c, cliente, registro, 1);
    // The steps below use the database again, whether they delete the receipt or complete it.
    sistema().AbrirConexao(conexao);
    const QString status = registro.C009_StatusTransacao();
    if (!o.pedido || (status != QLatin1String("0") && !(c.cheque && status == QLatin1String("P1")))) {
        cliente.ApagarArquivo(c.resposta);
        repetir(o, [&] { recebimento.Excluir(); });
        // With the count at 10, past the limit of 5, repetir passes on the first failure in fechar
        // instead of trying again.
        o.tentativas = SemRepeticao;
        return false;
    }
    // Set before the cheque, printer and coupon steps, so that an exception in one of them reaches
    // desistir with the card marked as approved and gets it undone.
    o.aprovado = true;
    if constexpr (std::is_same_v<R, registroTecBan>) {
        if (c.cheque)
            repetir(o, [&] { completarCheque(registro); });
    }
    const QString forma = c.cheque ? QStringLiteral("CHEQUE") : ajustes.Ds_FormaPagamentoTEF;
    if (!repetir(o, [&] { return m_tela.mObBOImpressora().LancarRecebimento(forma, valor); }))
        return false;
    repetir(o, [&] { m_pagamento.juntarAoCupom(); });
    auto& pago = m_tela.campo<QLineEdit>("Vl_PagoCupom");
    // valorAceito takes this field as the sum already paid, so it grows only after the line is
    // printed and the receipt joined to the coupon.
    pago.setText(FormatoBR::numero(Variant(pago.text()).paraCurrency() + valor, QStringLiteral("0.00")));
    return true;
}

// The guaranteed cheque's data into the receipt, its consultation recorded
// as released, both saved.
void CartaoDaVenda::completarCheque(const registroTecBan& registro)
{
    // Fills the receipt first, as the consultation is then copied from it. Since repetir may run
    // the whole method again, each run assigns the same fields anew before saving.
    BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
    VORecebimento& vo = recebimento.ObVO();
    vo.Cd_PessoaUsuaria = empresa();
    vo.Cd_BancoRec = Variant(registro.C033_Banco()).paraInteger();
    vo.Cd_AgenciaRec = Variant(registro.C034_Agencia()).paraInteger();
    vo.Cd_ContaRec = registro.C036_ContaCorrente();
    vo.Nm_IdDocumentoRec = registro.C038_NumeroDoCheque();
    vo.Tp_Operacao = 1;
    const QString pessoa = registro.C006_TipoPessoa();
    // Any other person type leaves the receipt's type and document as they were.
    if (pessoa == QLatin1String("F") || pessoa == QLatin1String("J")) {
        const bool fisica = pessoa == QLatin1String("F");
        vo.Cd_Tipo0 = fisica ? Tp_PessoaFisica : Tp_PessoaJuridica;
        vo.Cd_Tipo1 = Tp_PessoaFisica;
        vo.Cd_CgcCpf0 = mascararDaDireita(registro.C007_DocumentoPessoa(),
                                          fisica ? QStringLiteral("&&&.&&&.&&&-&&") : QStringLiteral("&&.&&&.&&&/&&&&-&&"));
    }
    BOConsultaCheque& consulta = recebimento.ObBOConsultaCheque();
    VOConsultaCheque& c = consulta.ObVO();
    c.Tp_Operacao = Tp_OperacaoEnum(vo.Tp_Operacao);
    c.Cd_Banco = vo.Cd_BancoRec;
    c.Cd_Agencia = vo.Cd_AgenciaRec;
    c.Cd_Conta = vo.Cd_ContaRec;
    c.setNm_IdDocumento(vo.Nm_IdDocumentoRec);
    c.Cd_Tipo0 = Tp_PessoaEnum(vo.Cd_Tipo0);
    c.Cd_Tipo1 = Tp_PessoaEnum(vo.Cd_Tipo1);
    c.setCd_CgcCpf0(vo.Cd_CgcCpf0);
    c.setCd_CgcCpf1(vo.Cd_CgcCpf1);
    c.Vl_Cheque = vo.Vl_Recebimento;
    c.Dt_Vencimento = vo.Dt_Recebimento;
    // One reading of the clock serves both date and time, so they cannot fall on different sides
    // of midnight.
    const QDateTime agora = Relogio::atual().agora();
    c.Dt_Consulta = Data::semHora(agora);
    c.Hr_Consulta = FormatoBR::data(agora, QStringLiteral("hh:nn:ss"));
    c.Fl_Consultado = true;
    c.Fl_ReceberCheque = true;
    c.setNm_ResConsulta0(QStringLiteral("NADA CONSTA, RECEBIMENTO AUTORIZADO ") + registro.C013_CodigoAutorizacao());
    consulta.Salvar();
    recebimento.Salvar(false);
}

template <class C>
void CartaoDaVenda::fechar(const Cliente& c, C& cliente, Operacao& o)
{
    const QString conexao = QStringLiteral("CupomFiscal.%1").arg(QLatin1String(c.iniciar));
    VOSistema& ajustes = sistema().ObVO();
    // The connection may already be closed, as when the amount was refused or the request failed
    // during the wait; then there is no transaction to end.
    if (ajustes.ConnectionDb().State() != 0) {
        if (o.sucesso)
            ajustes.GravarTransacao(QLatin1String(c.iniciar));
        else
            ajustes.CancelarTransacao(QLatin1String(c.iniciar));
    }
    BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
    if (o.sucesso) {
        const VOTipoRecebimento& tipo = recebimento.ObBOTipoRecebimento().ObVO();
        if (tipo.Fl_AvisarParaAnotaNUmero)
            CaixaMensagem::atual().mostrar(
                QStringLiteral("Anote o Número: %1 NO %2")
                    .arg(FormatoBR::numero(double(recebimento.ObVO().No_Recebimento()), QStringLiteral("###,###,##0")),
                         tipo.Nm_TipoRecebimento),
                QStringLiteral("Anotar Número no recebimento"), vbOKOnly, vbInformation);
        m_tela.setAndamentoCupom(2);
    } else if (o.gravado) {
        // The committed receipt is out of the rollback's reach, so it is deleted over a connection
        // opened again for that. The client's operation goes first, and only where Cliente asks
        // for it.
        sistema().AbrirConexao(conexao);
        if (c.excluirOperacaoRecusada && o.pedido)
            cliente.Excluir();
        recebimento.Excluir();
        sistema().FecharConexao(conexao);
    }
    sistema().FecharConexao(conexao);
}

// Past its retries the request gives up: logged only, an approved card
// undone.
void CartaoDaVenda::desistir(const Cliente& c, Operacao& o, const Erro& e)
{
    registrar(e, QLatin1String(c.iniciar), false);
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    // The receipt is taken out of the coupon's list by its number, and only while the connection
    // is open.
    if (sistema().ObVO().ConnectionDb().State() != 0)
        cupom.ObBORecebimentos().RemoverRecebimento(QString::number(cupom.ObBORecebimento().ObVO().No_Recebimento()));
    if (o.aprovado) {
        const QString texto = QStringLiteral("Problemas de comunicação com a impressora");
        const QString titulo = QStringLiteral("Problema comunicação impressora");
        CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
        Vexo::MostrarMensagemTTL(texto, titulo, 0);
        (m_tela.comandosFiscais().*c.desfazer)();
    }
    m_tela.setAndamentoCupom(1);
}

// The sale concluded, then the voucher and the confirmation; a sale that
// does not conclude undoes the card. Failures are only logged.
template <class C, class R>
bool CartaoDaVenda::ConcluirOperacao(const Cliente& c, C& cliente)
{
    bool concluida = false;
    // The guard enables the menus again on each way out: the early return, an exception or the
    // normal end.
    const auto menus = qScopeGuard([this] { m_tela.habilitarMenusDaPrincipal(true); });
    try {
        if (!m_tela.ConcluirVenda()) {
            (m_tela.comandosFiscais().*c.desfazer)();
            return false;
        }
        m_tela.habilitarMenusDaPrincipal(false);
        R registro;
        concluida = solicitar(c, cliente, registro, 2);
        // The payment fields are cleared only once the second request succeeded. The result is
        // already set, so a failure while clearing is logged and the method still returns true.
        if (concluida)
            m_pagamento.LimparRecebimento();
    } catch (...) {
        registrar(Erro::atual(), QLatin1String(c.concluir), false);
    }
    return concluida;
}
