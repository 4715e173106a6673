/*
 * Asks an external card manager to approve an agreement-card sale by exchanging text files in a
 * shared folder. Old files are cleared, a numeric request guarded by check digits is written, and
 * the reply file is polled until it answers for the same card or the wait ends. Both files are
 * then removed so that the next sale starts without them. The steps catch their own errors, log
 * them and answer false; only a request that could not be produced is raised again to the caller.
 */
#include "BOAutorizarCartaoConvenioP01.h"

#include "BOCartao.h"
#include "BOCupomFiscal.h"
#include "BOModuloDocumentos.h"
#include "BOModuloLog.h"
#include "BOSistema.h"
#include "BOTipoCartao.h"
#include "BOTipoCartaoCliente.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "Currency.h"
#include "Erro.h"
#include "ErrosMelvane.h"
#include "FormatoBR.h"
#include "MensagemProcessamento.h"
#include "Relogio.h"
#include "VOCupomFiscal.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

const char* const Classe = "BOAutorizarCartaoConvenioP01";
const QString Titulo = QStringLiteral("Aguardando SAGE");

// Taken by value so that a slice such as s.mid(9, 8) can be passed directly.
QString mod10(QString texto)
{
    return QString::number(BOModulo::DigitoVerificadorMod10(texto));
}

// Pads to five digits, 123 becoming "00123". Five is a minimum width, so the fixed positions of
// request and reply hold for codes up to 99999.
QString cincoDigitos(int32_t valor)
{
    return QStringLiteral("%1").arg(valor, 5, 10, QLatin1Char('0'));
}

void gravar(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // A short write counts as a failure too, so a partly accepted request is not reported as
    // written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi possível gravar ") + caminho);
}

void apagarSeExistir(const QString& caminho)
{
    // A file that is not there counts as deleted; only one that resists removal raises.
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi possível apagar ") + caminho);
}

// The card the sale was made with, as the card sale holds it.
BOVendaCartaoPorCupomFiscal& vendaCartao(BOCupomFiscal& cupom)
{
    return cupom.ObBOVendaCartaoPorCupomFiscal();
}

}  // namespace

QString BOAutorizarCartaoConvenioP01::pastaDeTroca()
{
    return Caminhos::juntar(Caminhos::raizDrive(), QStringLiteral("\\DADOS\\SISTEMAS"));
}

QString BOAutorizarCartaoConvenioP01::arquivoSolicitacao()
{
    return Caminhos::juntar(Caminhos::raizDrive(), QStringLiteral("\\DADOS\\SISTEMAS\\VENDADEB.CAL"));
}

QString BOAutorizarCartaoConvenioP01::arquivoRetorno()
{
    return Caminhos::juntar(Caminhos::raizDrive(), QStringLiteral("\\DADOS\\SISTEMAS\\RETORNO.CAL"));
}

void BOAutorizarCartaoConvenioP01::log(const QString& linha) const
{
    BOModulo::GravaLogSage(linha, m_sistema);
}

bool BOAutorizarCartaoConvenioP01::VendaCartaoConvenioAutorizada(BOCupomFiscal& ObBOCupomFiscal)
{
    return protegerMembroBO(m_sistema, Classe, "VendaCartaoConvenioAutorizada", [&] {
        log(QString(80, QLatin1Char('-')));
        // A reply that outlives its deletion would be judged as this
        // request's: its verdict goes with its data.
        if (!ApagarArquivoDeRetorno() && QFile::exists(arquivoRetorno()))
            ApagarDadosDeArquivoDeRetorno();
        // The result can be ignored, since gerarSolicitacao blanks and then overwrites a request
        // that could not be deleted.
        ApagarArquivoDeSolicitacao();
        QString mensagem;
        if (!gerarSolicitacao(ObBOCupomFiscal, mensagem))
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Erro na geração do arquivo de solicitação (") + mensagem + QLatin1Char(')'),
                       QStringLiteral("%1.VendaCartaoConvenioAutorizada").arg(QLatin1String(Classe)));
        // False stands alike for a refusal, a cancellation, giving up the wait and an error while
        // reading; the log tells them apart.
        const bool autorizado = buscarResposta(ObBOCupomFiscal, mensagem);
        ApagarArquivoDeRetorno();
        ApagarArquivoDeSolicitacao();
        return autorizado;
    });
}

// The check digits at 9 and 37 cover the whole text so far; the others keep
// their windows at 10-17, 19-26 and 28-35 whatever the values' widths.
QString BOAutorizarCartaoConvenioP01::montarSolicitacao(int32_t No_Estabelecimento, const QDateTime& Dt_Emissao,
                                                       int32_t Cd_TipoCartao, int32_t Cd_Cartao,
                                                       const Currency& Vl_TotalLiquido, int32_t No_CupomFiscal)
{
    // Example: establishment 7, 15/03/2024, card type 2, card 123, total 45.90 and coupon 4567.
    // The total becomes seven whole digits, a separator and two decimals, and the pieces below
    // skip the separator at index 7.
    const QString total = FormatoBR::numero(Vl_TotalLiquido, QStringLiteral("0000000.00"));
    QString s = QStringLiteral("%1").arg(No_Estabelecimento, 2, 10, QLatin1Char('0'))
                + FormatoBR::data(Dt_Emissao, QStringLiteral("ddmm"))
                + FormatoBR::data(Dt_Emissao, QStringLiteral("yyyy")).left(2);
    // For the example this digit covers "07150320": establishment, day and month, and century.
    s += QString::number(BOModulo::DigitoVerificadorMod10(s));
    // Adds "24", "2" and "00123", eight characters as long as the card type has one digit. A
    // longer type would move everything after it.
    s += FormatoBR::data(Dt_Emissao, QStringLiteral("yy")) + QString::number(Cd_TipoCartao) + cincoDigitos(Cd_Cartao);
    s += mod10(s.mid(9, 8));
    QString cartao = QString::number(Cd_Cartao);
    // Reckoned over the card code without its padding, "123" here, and placed at position 19,
    // where the next mod 10 window also covers it.
    s += QString::number(BOModulo::DigitoVerificadorMod11(cartao));
    // "0000045" here; the cents "90" follow after the next check digit, together with the coupon
    // as "004567".
    s += total.left(7);
    s += mod10(s.mid(18, 8));
    s += total.mid(8, 2) + QStringLiteral("%1").arg(No_CupomFiscal, 6, 10, QLatin1Char('0'));
    s += mod10(s.mid(27, 8));
    const uint8_t final = BOModulo::DigitoVerificadorMod11(s);
    // A last digit of 0 is sent as 1. The card's own mod 11 digit above gets no such replacement.
    return s + QString::number(final == 0 ? 1 : final);
}

bool BOAutorizarCartaoConvenioP01::gerarSolicitacao(BOCupomFiscal& ObBOCupomFiscal, QString& Ds_Mensagem)
{
    try {
        if (!QDir().mkpath(pastaDeTroca()))
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Não foi possível criar a pasta ") + pastaDeTroca());
        // A request that outlived its deletion is blanked first, so its old content is gone even
        // if building the new one fails.
        if (QFile::exists(arquivoSolicitacao()))
            ApagarDadosDeArquivoDeSolicitacao();
        const VOCupomFiscal& cupom = ObBOCupomFiscal.ObVO();
        BOVendaCartaoPorCupomFiscal& venda = vendaCartao(ObBOCupomFiscal);
        BOCartao& cartao = venda.ObBOCartao();
        const int32_t estabelecimento = cartao.ObBOTipoCartao().ObBOTipoCartaoCliente().ObVO().No_Estabelecimento;
        const QString solicitacao =
            montarSolicitacao(estabelecimento, cupom.Dt_Emissao(), venda.ObBOCartao().ObVO().Cd_TipoCartao,
                              venda.ObVO().Cd_Cartao, cupom.Vl_TotalLiquido, cupom.No_CupomFiscal);
        // Logged before writing, so the log holds the request even when the file cannot be
        // written.
        log(QStringLiteral("Solicitação:") + solicitacao);
        gravar(arquivoSolicitacao(), Cp1252::codificar(solicitacao) + "\r\n");
        Ds_Mensagem = QStringLiteral("Arquivo gerado com sucesso!");
        return true;
    } catch (...) {
        // The error text goes back through Ds_Mensagem, and VendaCartaoConvenioAutorizada puts it
        // in the exception it raises.
        registrarFalha("gerarSolicitacao", QStringLiteral("Erro no método que gera o arquivo de solicitação ("),
                       &Ds_Mensagem);
        return false;
    }
}

// Looks at the folder until a valid reply for this card comes, the cashier
// cancels, or, each time the wait reaches its bound, the cashier gives up;
// the dialog is repainted once a minute. A short rest between looks keeps
// the till's processor free.
bool BOAutorizarCartaoConvenioP01::buscarResposta(BOCupomFiscal& ObBOCupomFiscal, QString& Ds_Mensagem)
{
    // Created outside the try, so a failure here goes to the caller; the pointer destroys the
    // dialog on every way out.
    const std::unique_ptr<MensagemProcessamento> dialogo = MensagemProcessamento::criar();
    bool autorizado = false;
    try {
        Relogio& relogio = Relogio::atual();
        const VOCupomFiscal& cupom = ObBOCupomFiscal.ObVO();
        // Compares dates, not hours: a coupon issued at 23:59 is already an old pending one at
        // 00:01.
        const bool antiga = cupom.Dt_Emissao().date() < relogio.agora().date();
        avisar(*dialogo, (antiga ? QStringLiteral("Aguardando processamento SAGE (PENDENCIA ANTIGA). Cupom:")
                                 : QStringLiteral("Aguardando processamento SAGE. Cupom:"))
                             + FormatoBR::numero(static_cast<double>(cupom.No_CupomFiscal), QStringLiteral("000,000"))
                             + QStringLiteral(", emitido em:") + FormatoBR::data(cupom.Dt_Emissao(), QStringLiteral("dd/mm/yy"))
                             + QStringLiteral(", no valor de:")
                             + FormatoBR::numero(cupom.Vl_TotalLiquido, QStringLiteral("###,###,###,##0.00")));
        const QString cartaoEsperado = cincoDigitos(vendaCartao(ObBOCupomFiscal).ObVO().Cd_Cartao);
        // 0 waits without bound.
        const int limite = m_sistema->ObVO().Qt_SegundosEsperaGerenciadorCartao;
        QDateTime inicio = relogio.agora();
        QDateTime ultimoRepinte;
        QString ultimaLida;
        for (;;) {
            const QDateTime agora = relogio.agora();
            // Compares minute numbers rather than elapsed time, so 10:00:59 and 10:01:00 differ.
            // The invalid initial value makes the first pass repaint.
            if (!ultimoRepinte.isValid() || agora.toSecsSinceEpoch() / 60 != ultimoRepinte.toSecsSinceEpoch() / 60) {
                dialogo->Refresh();
                ultimoRepinte = agora;
            }
            // The interface gets its turn before the cancel flag is read, on each pass.
            relogio.cederInterface();
            if (dialogo->Ic_Cancelado()) {
                log(QStringLiteral("Cancelado pelo usuário"));
                CaixaMensagem::atual().mostrar(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"),
                                               vbOKOnly, vbInformation);
                break;
            }
            // True means that a reply for this card was read, not that it was approved; the
            // verdict is in autorizado.
            if (lerResposta(cartaoEsperado, *dialogo, ultimaLida, autorizado))
                break;
            // Tested after the reading, so a reply already there when the bound is reached still
            // counts. With a bound of 30 the question comes once 30 seconds have passed.
            if (limite > 0 && inicio.secsTo(relogio.agora()) >= limite) {
                if (!continuarAguardando(limite))
                    break;
                // Restarts after the answer, so the time the question stood open is not counted.
                inicio = relogio.agora();
            }
            relogio.dormir(Qt_MsEntreLeituras);
        }
    } catch (...) {
        registrarFalha("buscarResposta", QStringLiteral("Erro no método que processa o arquvo de retorno ("),
                       &Ds_Mensagem);
        // Needed because lerResposta sets the verdict before logging it: an error in between must
        // not leave an approval behind.
        autorizado = false;
    }
    return autorizado;
}

bool BOAutorizarCartaoConvenioP01::continuarAguardando(int limite) const
{
    const QString texto =
        QStringLiteral("O SAGE não respondeu em %1 segundos.\rDeseja continuar aguardando?").arg(limite);
    // Any answer other than Yes ends the wait, and the sale is then not authorized.
    if (CaixaMensagem::atual().mostrar(texto, Titulo, vbYesNo, vbQuestion) == vbYes)
        return true;
    log(QStringLiteral("Desistência após %1 segundos sem resposta").arg(limite));
    return false;
}

// Makes one look at the reply file. False means keep waiting and leaves autorizado untouched; true
// means the reply is for the expected card and its verdict is set. A file that exists but cannot
// be opened raises, which ends the wait in buscarResposta.
bool BOAutorizarCartaoConvenioP01::lerResposta(const QString& cartaoEsperado, MensagemProcessamento& dialogo,
                                               QString& ultimaLida, bool& autorizado)
{
    QFile f(arquivoRetorno());
    if (!f.exists())
        return false;
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi possível ler ") + arquivoRetorno());
    // Too short to hold a reply, such as one still being written or the two bytes that
    // ApagarDadosDeArquivoDeRetorno leaves.
    if (f.size() < 19)
        return false;
    QString linha = Cp1252::decodificar(f.readLine());
    while (linha.endsWith(QLatin1Char('\n')) || linha.endsWith(QLatin1Char('\r')))
        linha.chop(1);
    // The same file is read again on each pass, so a line is logged only when it differs from the
    // last one seen.
    if (linha != ultimaLida) {
        log(QStringLiteral("Resposta...:") + linha);
        ultimaLida = linha;
    }
    const int tamanho = static_cast<int>(linha.trimmed().size());
    if (tamanho != 19) {
        avisar(dialogo, QStringLiteral("Aguardando processamento SAGE, resposta recebida tem %1 caracteres, o correto "
                                       "seriam 19")
                            .arg(tamanho));
        return false;
    }
    // For card 123, characters 11 to 15 must be "00123". Another card's reply is left in place and
    // the wait goes on.
    const QString cartao = linha.mid(10, 5);
    if (cartao != cartaoEsperado) {
        avisar(dialogo, QStringLiteral("Aguardando processamento SAGE, foi recebido resposta do cartão: ") + cartao
                            + QStringLiteral(" esperado ") + cartaoEsperado);
        return false;
    }
    const QString codigo = linha.mid(15, 2);
    // Characters 16 and 17 carry the result, and only "00" approves.
    autorizado = codigo == QLatin1String("00");
    log((autorizado ? QStringLiteral("Autorizado, resposta:") : QStringLiteral("Não autorizado, resposta:")) + codigo);
    return true;
}

void BOAutorizarCartaoConvenioP01::avisar(MensagemProcessamento& dialogo, const QString& acao) const
{
    dialogo.setAcao(acao);
    dialogo.setCaption(Titulo);
    dialogo.Show();
    dialogo.Refresh();
    Relogio::atual().cederInterface();
}

// Answers false instead of raising, so that the caller can fall back on blanking the reply.
bool BOAutorizarCartaoConvenioP01::ApagarArquivoDeRetorno()
{
    try {
        apagarSeExistir(arquivoRetorno());
        return true;
    } catch (...) {
        registrarFalha("ApagarArquivoDeRetorno", QStringLiteral("Erro no método que apaga o arquivo de retorno ("));
        return false;
    }
}

bool BOAutorizarCartaoConvenioP01::ApagarArquivoDeSolicitacao()
{
    try {
        apagarSeExistir(arquivoSolicitacao());
        // Not tried when the deletion above raises; either failure gives false.
        apagarSeExistir(Caminhos::juntar(Caminhos::raizDrive(), QStringLiteral("\\DADOS\\SISTEMAS\\VENDADEB.TMP")));
        return true;
    } catch (...) {
        registrarFalha("ApagarArquivoDeSolicitacao",
                       QStringLiteral("Erro no método que apaga o arquivo de solicitação ("));
        return false;
    }
}

bool BOAutorizarCartaoConvenioP01::ApagarDadosDeArquivoDeSolicitacao()
{
    return apagarDados("ApagarDadosDeArquivoDeSolicitacao", arquivoSolicitacao(),
                       QStringLiteral("Apagado dados do arquivo de solicitação!"),
                       QStringLiteral("Erro no método que apaga os dados do arquivo de solicitação ("));
}

bool BOAutorizarCartaoConvenioP01::ApagarDadosDeArquivoDeRetorno()
{
    return apagarDados("ApagarDadosDeArquivoDeRetorno", arquivoRetorno(),
                       QStringLiteral("Apagado dados do arquivo de Retorno!"),
                       QStringLiteral("Erro no método que apaga os dados do arquivo de retorno ("));
}

// Overwrites the file with a bare line end instead of removing it, which can work where a deletion
// failed. The step name goes to the error log and the two texts to the exchange log.
bool BOAutorizarCartaoConvenioP01::apagarDados(const char* passo, const QString& caminho, const QString& feito,
                                               const QString& falha)
{
    try {
        gravar(caminho, "\r\n");
        log(feito);
        return true;
    } catch (...) {
        registrarFalha(passo, falha);
        return false;
    }
}

// No system object goes to the error log, so the running transaction and
// the connection stay as they are.
void BOAutorizarCartaoConvenioP01::registrarFalha(const char* passo, const QString& linha, QString* Ds_Mensagem)
{
    // Each caller is inside a catch block, which this needs to read the exception being handled.
    const Erro e = Erro::atual();
    BOModulo::GravaLogEMostraErro(e.numero(), e.descricao(), QStringLiteral("%1.%2").arg(QLatin1String(Classe), QLatin1String(passo)),
                                  QLatin1String(passo), false, QStringLiteral("Vexo.log"), Variant());
    log(linha + e.descricao() + QLatin1Char(')'));
    // The deleting and blanking steps pass no message; their callers get just the false.
    if (Ds_Mensagem)
        *Ds_Mensagem = e.descricao();
}
