/*
 * Plays the card programs by polling files: each public atender call looks once at both managers'
 * folders and at the agreement-card file. A manager's request moves from its file into a Pendente
 * with due times fixed at that moment, and avancar then writes the status and the reply over one
 * or more looks, holding the reply until the status file has been taken away. TEF and TecBan
 * advance independently but share the journal and the transaction counter. There is no lock, so
 * calls on one object must not overlap.
 */
#include "GerenciadorCartaoSimulado.h"

#include "Caminhos.h"
#include "Cp1252.h"
#include "Data.h"
#include "FormatoBR.h"
#include "Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString crlf = QStringLiteral("\r\n");

// A file that cannot be opened gives empty text, which atenderConvenio relies on when there is no
// request.
QString lerTexto(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Cp1252::decodificar(f.readAll());
}

void gravarTexto(const QString& caminho, const QString& texto, bool acrescentar = false)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    // The bitwise or binds tighter than the conditional, so appending opens with Append alone,
    // which in Qt implies writing.
    if (f.open(acrescentar ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(Cp1252::codificarComSubstituicao(texto));
}

// The first line with the prefix wins: "003-000 = " on "003-000 = 1500" gives "1500". A missing
// line and an empty value both give an empty string.
QString campo(const QString& texto, const QString& prefixo)
{
    for (const QString& linha : texto.split(crlf))
        if (linha.startsWith(prefixo))
            return linha.mid(prefixo.size());
    return {};
}

}  // namespace

GerenciadorCartaoSimulado::GerenciadorCartaoSimulado(QString raiz) : m_raiz(std::move(raiz))
{
    // Indexing creates the two entries. ultimaResposta reads the map with at(), which throws for a
    // missing key, so they must exist from the start.
    m_estado[Gerenciador::TEF];
    m_estado[Gerenciador::TecBan];
}

QString GerenciadorCartaoSimulado::pasta(Gerenciador g) const
{
    return g == Gerenciador::TEF ? QStringLiteral("\\TEF_DIAL") : QStringLiteral("\\Tef_disc");
}

QString GerenciadorCartaoSimulado::arquivo(Gerenciador g, const QString& sub, const QString& nome) const
{
    return Caminhos::juntar(m_raiz, pasta(g) + QLatin1Char('\\') + sub + QLatin1Char('\\') + nome);
}

QString GerenciadorCartaoSimulado::arquivoJornal() const
{
    return Caminhos::juntar(m_raiz, QStringLiteral("\\jornal-cartao.txt"));
}

std::vector<QString> GerenciadorCartaoSimulado::solicitacoes(Gerenciador g) const
{
    std::vector<QString> textos;
    for (const Solicitacao& s : m_jornal)
        if (s.gerenciador == g)
            textos.push_back(s.texto);
    return textos;
}

void GerenciadorCartaoSimulado::atender()
{
    atender(Gerenciador::TEF);
    atender(Gerenciador::TecBan);
    atenderConvenio();
}

// A request taken on this look is advanced on the same look, so an immediate status appears at
// once. While one is pending, a newer request file is left in the folder.
void GerenciadorCartaoSimulado::atender(Gerenciador g)
{
    Estado& e = m_estado[g];
    if (!e.pendente)
        tomarSolicitacao(g, e);
    if (e.pendente)
        avancar(g, e, Relogio::atual().agora());
}

void GerenciadorCartaoSimulado::registrar(Gerenciador g, const QString& texto)
{
    // Indexed by the enum's value, so the order must follow Gerenciador.
    static const QString nomes[] = {QStringLiteral("TEF"), QStringLiteral("TecBan"), QStringLiteral("Convenio")};
    const QDateTime agora = Relogio::atual().agora();
    m_jornal.push_back({g, texto, agora});
    gravarTexto(arquivoJornal(),
                FormatoBR::data(agora, QStringLiteral("dd/mm/yyyy hh:nn:ss"))
                    + QLatin1Char(' ') + nomes[static_cast<int>(g)] + crlf + texto,
                true);
}

// The manager takes a complete request and removes it, as the real one does.
void GerenciadorCartaoSimulado::tomarSolicitacao(Gerenciador g, Estado& e)
{
    const QString caminho = arquivo(g, QStringLiteral("REQ"), QStringLiteral("IntPos.001"));
    // A manager that is not running leaves the request where it is.
    if (!QFile::exists(caminho) || e.roteiro.status == Roteiro::Status::Nunca)
        return;
    const QString texto = lerTexto(caminho);
    QFile::remove(caminho);
    registrar(g, texto);
    const QDateTime agora = Relogio::atual().agora();
    Pendente p;
    p.operacao = campo(texto, QStringLiteral("000-000 = "));
    p.identificacao = campo(texto, QStringLiteral("001-000 = "));
    p.valor = campo(texto, QStringLiteral("003-000 = "));
    const Roteiro& r = e.roteiro;
    // The due times are fixed here and the reply's delay counts from the status: late status 500
    // ms and reply 2000 ms put the reply 2500 ms after this moment. Programming a new script later
    // moves neither time, but a reply not yet built takes its contents from the new script.
    p.statusEm = agora.addMSecs(r.status == Roteiro::Status::Atrasado ? r.msAteStatus : 0);
    // The stray flags start as true when the script wants no stray answer, so avancar skips that
    // step.
    p.statusEstranhoEscrito = r.status != Roteiro::Status::PrimeiroDeOutraSolicitacao;
    // An operation outside this list gets a status and no reply. The last entry matches a request
    // without an operation, since Qt compares null and empty strings as equal.
    static const QStringList comResposta = {QStringLiteral("ADM"), QStringLiteral("CHQ"), QStringLiteral("CRT"),
                                            QStringLiteral("CNC"), QString()};
    p.temResposta = comResposta.contains(p.operacao) && r.resposta != Roteiro::Resposta::Nunca;
    p.respostaEm = p.statusEm.addMSecs(r.msAteResposta);
    p.respostaEstranhaEscrita = !r.respostaDeOutraSolicitacaoAntes;
    e.pendente = p;
}

// Writes at most one file per look and returns. With every option on, the order is stray status,
// status, stray reply, first half, second half.
void GerenciadorCartaoSimulado::avancar(Gerenciador g, Estado& e, const QDateTime& agora)
{
    // Refers into the optional, so nothing may use p after a reset.
    Pendente& p = *e.pendente;
    const QString sts = arquivo(g, QStringLiteral("RESP"), QStringLiteral("IntPos.Sts"));
    const QString resp = arquivo(g, QStringLiteral("RESP"), QStringLiteral("IntPos.001"));
    const auto status = [&](const QString& id) {
        gravarTexto(sts, QStringLiteral("000-000 = ") + p.operacao + crlf + QStringLiteral("001-000 = ") + id + crlf
                             + QStringLiteral("999-999 = 0") + crlf);
    };
    if (!p.statusEscrito) {
        // A status still in the folder holds back the next one, so a stray status has to be
        // removed before the real one is written.
        if (agora < p.statusEm || QFile::exists(sts))
            return;
        if (!p.statusEstranhoEscrito) {
            status(QStringLiteral("77777"));
            p.statusEstranhoEscrito = true;
            return;
        }
        status(p.identificacao);
        p.statusEscrito = true;
        if (!p.temResposta)
            e.pendente.reset();
        return;
    }
    // The reply comes once the status was taken.
    if (QFile::exists(sts) || agora < p.respostaEm || (QFile::exists(resp) && p.pedacosEscritos == 0))
        return;
    if (!p.respostaEstranhaEscrita) {
        // The stray reply carries the fixed number 1 and leaves m_numeroTransacao untouched.
        gravarTexto(resp, resposta(p.operacao, QStringLiteral("88888"), p.valor, e.roteiro, agora, 1));
        p.respostaEstranhaEscrita = true;
        return;
    }
    // Built once and kept, so both halves come from the same text and the counter moves once per
    // reply. The first reply gets 1001.
    if (p.resposta.isEmpty())
        p.resposta = resposta(p.operacao, p.identificacao, p.valor, e.roteiro, agora, ++m_numeroTransacao);
    const QString& texto = p.resposta;
    // The reply file's presence holds back only the first write. Once pedacosEscritos is 1, the
    // second half is appended although the first is still there.
    if (e.roteiro.respostaEmPedacos && p.pedacosEscritos == 0) {
        gravarTexto(resp, texto.left(texto.size() / 2));
        p.pedacosEscritos = 1;
        return;
    }
    if (p.pedacosEscritos == 1)
        gravarTexto(resp, texto.mid(texto.size() / 2), true);
    else
        gravarTexto(resp, texto);
    // Has to come before the reset, which destroys the string texto refers to.
    e.ultimaResposta = texto;
    e.pendente.reset();
}

QString GerenciadorCartaoSimulado::resposta(const QString& operacao, const QString& identificacao,
                                            const QString& valor, const Roteiro& roteiro, const QDateTime& agora,
                                            int numeroTransacao)
{
    // Any other value counts as a refusal: status "5", the refusal message, and none of the
    // authorisation, cheque, time or voucher lines.
    const bool aprovada = roteiro.resposta == Roteiro::Resposta::Aprovada;
    const auto linha = [](const QString& prefixo, const QString& valor) { return prefixo + valor + crlf; };
    QString t = linha(QStringLiteral("000-000 = "), operacao) + linha(QStringLiteral("001-000 = "), identificacao);
    if (!valor.isEmpty())
        t += linha(QStringLiteral("003-000 = "), valor);
    t += linha(QStringLiteral("009-000 = "), aprovada ? roteiro.statusAprovada : QStringLiteral("5"));
    t += linha(QStringLiteral("010-000 = "), roteiro.rede);
    t += linha(QStringLiteral("011-000 = "), QStringLiteral("10"));
    t += linha(QStringLiteral("012-000 = "), QString::number(numeroTransacao));
    if (aprovada) {
        t += linha(QStringLiteral("013-000 = "), QString::number(500000 + numeroTransacao));
        const Roteiro::Cheque& cheque = roteiro.cheque;
        // The bank decides for the whole group: once it is given, the six lines are written even
        // where a value is empty, and only the date is tested by itself.
        if (!cheque.banco.isEmpty()) {
            for (const auto& [numero, valor] : {std::pair{"006", &cheque.tipoPessoa}, {"007", &cheque.documento},
                                                {"033", &cheque.banco}, {"034", &cheque.agencia},
                                                {"036", &cheque.conta}, {"038", &cheque.numero}})
                t += linha(QStringLiteral("%1-000 = ").arg(QLatin1String(numero)), *valor);
            if (!cheque.data.isEmpty())
                t += linha(QStringLiteral("008-000 = "), cheque.data);
        }
        const QDateTime local = roteiro.momentoLocal.isValid() ? roteiro.momentoLocal : agora;
        const QString diaEHora = QStringLiteral("ddmmhhnnss");
        t += linha(QStringLiteral("015-000 = "), FormatoBR::data(local.addSecs(roteiro.segundosDoHost), diaEHora));
        t += linha(QStringLiteral("016-000 = "), FormatoBR::data(local, diaEHora));
        t += linha(QStringLiteral("022-000 = "), FormatoBR::data(local, QStringLiteral("ddmmyyyy")));
        t += linha(QStringLiteral("023-000 = "), FormatoBR::data(local, QStringLiteral("hhnnss")));
        if (!roteiro.preDatado.isEmpty())
            t += linha(QStringLiteral("024-000 = "), roteiro.preDatado);
        t += linha(QStringLiteral("027-000 = "), QStringLiteral("FIN") + QString::number(numeroTransacao));
        t += linha(QStringLiteral("028-000 = "), QString::number(roteiro.linhasDeComprovante));
        for (int i = 1; i <= roteiro.linhasDeComprovante; ++i)
            t += linha(QStringLiteral("029-%1 = ").arg(i, 3, 10, QLatin1Char('0')),
                       QStringLiteral("\"%1 VIA %2\"").arg(roteiro.rede, QString::number(i)));
    }
    t += linha(QStringLiteral("030-000 = "), aprovada ? roteiro.mensagem : QStringLiteral("TRANSACAO NEGADA"));
    t += QStringLiteral("999-999 = 0") + crlf;
    return t;
}

// The agreement-card administrator answers a request with the card it
// names (positions 13 to 17) and the programmed code.
void GerenciadorCartaoSimulado::atenderConvenio()
{
    const QString pedido = Caminhos::juntar(m_raiz, QStringLiteral("\\DADOS\\SISTEMAS\\VENDADEB.CAL"));
    const QString linha = lerTexto(pedido).section(crlf, 0, 0);
    // A line of any other length is not answered, so one still being written waits for a later
    // look. An answered line is not answered again while it stays in the file. Once the file is
    // gone the memory is cleared, and the same request can then be made anew.
    if (linha.size() != 37 || linha == m_ultimoConvenio) {
        if (!QFile::exists(pedido))
            m_ultimoConvenio.clear();
        return;
    }
    m_ultimoConvenio = linha;
    registrar(Gerenciador::Convenio, linha + crlf);
    // Characters 11 and 12 of the request are dropped. With the code "00" the answer has 10 + 5 +
    // 2 + 2 = 19 characters before the line end.
    gravarTexto(Caminhos::juntar(m_raiz, QStringLiteral("\\DADOS\\SISTEMAS\\RETORNO.CAL")),
                linha.left(10) + linha.mid(12, 5) + m_codigoConvenio + QStringLiteral("00") + crlf);
}
