/*
 * Runs one cheque consultation over the shared socket: Consultar connects, sends the request,
 * gathers the reply and has setDs_RetornoPesquisa turn its tagged fields into the verdict and the
 * result page. The request text comes from the derived service through montarPedido, and both
 * directions are Cp1252. The two waits turn the socket's rounds themselves and measure whole
 * seconds through Relogio. A failure at any step of the exchange closes the socket before the
 * error goes on.
 */
#include "ConsultaChequeTCP.h"

#include "BOConsultaCheque.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "Currency.h"
#include "FormatoBR.h"
#include "Cp1252.h"
#include "Erro.h"
#include "Modulo.h"
#include "Erros.h"
#include "Relogio.h"
#include "SocketConsultaCheque.h"
#include "VOSistema.h"

#include <QHash>
#include <cmath>

namespace {
constexpr int32_t ErroNaConsulta = ErroNumero::hr(0x80040268);
const QString separador = QStringLiteral("##");
const QChar retorno = QChar(13);

// The fields of a reply by tag; a tag written twice keeps its later value.
QHash<QString, QString> campos(const QString& resposta)
{
    QHash<QString, QString> lidos;
    QString tag;
    qsizetype inicio = -1;
    const qsizetype n = resposta.size();
    qsizetype p = 0;
    while (p < n) {
        // In "##H07123##R081" plus the carriage return, the second "##" closes H07 as "123", and
        // the last character of the text closes R08 as "1". That last character is never part of a
        // value, so the closing carriage return stays out.
        const bool marca = resposta.mid(p, 2) == separador;
        if (marca || p == n - 1) {
            if (inicio >= 0)
                lidos.insert(tag, resposta.mid(inicio, p - inicio));
            tag = resposta.mid(p + 2, 3);
            inicio = p + 5;
            p += 5;
        } else {
            ++p;
        }
    }
    return lidos;
}

bool completa(const QString& recebido)
{
    return !Modulo::semEspacos(recebido).isEmpty() && recebido.endsWith(retorno);
}
}  // namespace

ConsultaChequeTCP::ConsultaChequeTCP(const Servico& servico)
    : m_servico(servico),
      m_pagina(servico.classe, QLatin1String(servico.pastaDasPaginas), QStringLiteral(".HTM")),
      m_socket(&SocketConsultaCheque::doProcesso())
{
}

bool ConsultaChequeTCP::abrirConexao(BOSistema& sistema)
{
    return relancarComFonte(classe(), "AbrirConexao", [&] {
        const VOSistema& vo = sistema.ObVO();
        Relogio::atual().cederInterface();
        // A socket still closing is closed outright first, and its state is read again below, so
        // that the choice to connect rests on the state after the close. A connection already up
        // or under way is kept.
        if (socket().estado() == SocketConsultaCheque::Fechando)
            socket().fechar();
        const int estado = socket().estado();
        if (estado != SocketConsultaCheque::Conectado && estado != SocketConsultaCheque::Conectando
            && estado != SocketConsultaCheque::Aberto)
            socket().conectar(vo.No_IP, vo.No_PortaSocket);
        const QDateTime inicio = Relogio::atual().agoraEmSegundos();
        while (socket().estado() != SocketConsultaCheque::Conectado) {
            // The state is tested again right after the round, so a connection made in that round
            // is not judged by the failure and time checks that follow.
            socket().esperarRodada();
            if (socket().estado() == SocketConsultaCheque::Conectado)
                break;
            socket().lancarSeFalhou();
            prazoEsgotado(inicio, vo.Qt_TimeOut, m_servico.erroConexao, "AbrirConexao");
        }
        return true;
    });
}

void ConsultaChequeTCP::prazoEsgotado(const QDateTime& inicio, int16_t segundos, int32_t erro, const char* membro)
{
    // The limit itself is still allowed: with segundos 30, an elapsed 30 goes on waiting and 31
    // closes the socket and throws the error number the caller gave.
    if (inicio.secsTo(Relogio::atual().agoraEmSegundos()) <= segundos)
        return;
    socket().fechar();
    throw Erro(erro, Erros::RetornaDescricaoErro(erro),
               QLatin1String(classe()) + QLatin1Char('.') + QLatin1String(membro));
}

bool ConsultaChequeTCP::fecharConexao()
{
    return relancarComFonte(classe(), "FecharConexao", [&] {
        if (socket().estado() != SocketConsultaCheque::Fechado)
            socket().fechar();
        return true;
    });
}

QByteArray ConsultaChequeTCP::MontaStringConsulta(const QString& pCd_CgcCpf, BOConsultaCheque& consulta)
{
    return relancarComFonte(classe(), "MontaStringConsulta", [&] {
        if (pCd_CgcCpf.isEmpty())
            throw Erro(ErroNumero::Validacao,
                       QStringLiteral("Não foi informado CPNJ ou CPF para o método que monta a string de consulta"),
                       QLatin1String(classe()) + QStringLiteral(".MontaStringConsulta"));
        return Cp1252::codificar(montarPedido(pCd_CgcCpf, consulta));
    });
}

bool ConsultaChequeTCP::Consultar(BOSistema& mObBOSistema, BOConsultaCheque& mObBOConsultaCheque,
                                  const QString& pCd_CgcCpf)
{
    return relancarComFonte(classe(), "Consultar", [&] {
        // Lives until the lambda ends, so it spans the close on both the normal and the failing
        // way out.
        SocketConsultaCheque::Troca troca(socket());
        try {
            abrirConexao(mObBOSistema);
            // Must be stored before the reply is read: setDs_RetornoPesquisa falls back on it when
            // the reply's H15 is blank.
            No_Cmc7 = mObBOConsultaCheque.ObVO().Cd_Cmc7();
            socket().enviar(MontaStringConsulta(pCd_CgcCpf, mObBOConsultaCheque));
            setDs_RetornoPesquisa(esperarResposta(mObBOSistema.ObVO().Qt_TimeOut));
        } catch (...) {
            // An error reply (R08 "1") also comes through here, because setDs_RetornoPesquisa
            // throws inside the try.
            socket().fechar();
            throw;
        }
        fecharConexao();
        return true;
    });
}

QString ConsultaChequeTCP::esperarResposta(int16_t segundos)
{
    const QDateTime inicio = Relogio::atual().agoraEmSegundos();
    QString recebido;
    for (;;) {
        socket().esperarRodada();
        // Each block can be decoded by itself because Cp1252 uses one byte for a character, so a
        // split between two reads never cuts one.
        recebido += Cp1252::decodificar(socket().receber());
        if (recebido.size() > tamanhoMaximoResposta)
            throw Erro(ErroNaConsulta,
                       Erros::RetornaDescricaoErro(ErroNaConsulta) + QStringLiteral(" (resposta maior que %1 caracteres)")
                                                                         .arg(tamanhoMaximoResposta),
                       QLatin1String(classe()) + QStringLiteral(".Consultar"));
        // Tested before the socket's failure, so a service that sends its whole reply and drops
        // the connection at once still gets an answer through.
        if (completa(recebido))
            return recebido;
        socket().lancarSeFalhou();
        prazoEsgotado(inicio, segundos, m_servico.erroResposta, "Consultar");
    }
}

void ConsultaChequeTCP::setDs_RetornoPesquisa(const QString& resposta)
{
    relancarComFonte(classe(), "Ds_RetornoPesquisa", [&] {
        const QHash<QString, QString> lido = campos(resposta);
        const QString documento = lido.value(QStringLiteral("H07"));
        QString cmc7 = lido.value(QStringLiteral("H15"));
        if (Modulo::semEspacos(cmc7).isEmpty())
            cmc7 = No_Cmc7;
        const QString pagina = lido.value(QStringLiteral("HTM"));
        // Comes before the R08 test, so the reset applies to an error reply too.
        zerarResultado();
        if (lido.value(QStringLiteral("R08")) == QLatin1String("1")) {
            // The page is written before the throw, while m_retorno keeps the earlier reply, since
            // it is assigned further down.
            m_pagina.gravarPagina(ObBOSistema(), documento, cmc7, pagina);
            throw Erro(ErroNaConsulta, Erros::RetornaDescricaoErro(ErroNaConsulta)
                                           + QStringLiteral(" (TCP Check-Express - Retornou erro na string de retorno)"));
        }
        const bool objetivas = lido.value(QStringLiteral("R04")) == QLatin1String("N");
        const bool subjetivas = lido.value(QStringLiteral("R05")) == QLatin1String("N");
        if (objetivas && subjetivas) {
            Ic_Liberado = true;
            No_Autorizacao = numeroDeAutorizacao(lido.value(QStringLiteral("R01")));
            Ds_RestricoesCCF = QStringLiteral("NADA CONSTA, AUT.:") + QString::number(No_Autorizacao);
        } else {
            Ic_RestricoesCCF = objetivas || subjetivas;
            if (objetivas)
                Ds_RestricoesCCF = QStringLiteral("RESTRIcoES OBJETIVAS");
            if (subjetivas)
                Ds_RestricoesCCF = QStringLiteral("RESTRIcoES SUBJETIVAS");
            Ds_RestricoesCCF += lido.value(QStringLiteral("STR"));
        }
        m_retorno = resposta;
        m_pagina.gravarPagina(ObBOSistema(), documento, cmc7, pagina);
    });
}

QString ConsultaChequeTCP::ajustar(QString valor, int16_t largura, const QString& preenchimento, bool preencherAntes)
{
    // Alignment 1 puts the value on the right, so the fill comes before it; 0 puts it on the left.
    return BOModulo::FixaTamanhoVariavel(valor, largura, preenchimento, preencherAntes ? 1 : 0);
}

QString ConsultaChequeTCP::centavos(const Currency& valor)
{
    // The units are ten-thousandths, so dividing by 100 gives cents: 12.345 is 123450 units,
    // 1234.5 cents, and comes out as "1234", while 12.355 comes out as "1236".
    return QString::number(std::llrint(static_cast<double>(valor.unidades()) / 100.0));
}

QString ConsultaChequeTCP::diaMesAno(const QDateTime& data)
{
    return FormatoBR::data(data, QStringLiteral("ddmmyyyy"));
}
