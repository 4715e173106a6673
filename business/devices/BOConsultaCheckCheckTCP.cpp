#include "BOConsultaCheckCheckTCP.h"

#include "BOCliente.h"
#include "BOConsultaCheque.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "ClienteCheckCheck.h"
#include "Erro.h"
#include "MD5.h"
#include "RegistroAplicacao.h"
#include "VOConsultaCheque.h"
#include "VOSistema.h"

#include <QRegularExpression>
#include <cmath>

namespace {
constexpr const char* classe = "BOConsultaCheckCheckTCP";
constexpr int32_t ErroCheckCheck = ErroNumero::RegraDeNegocio;
constexpr int32_t ErroIgnoradoAoAbrir = 4020;
const QString titulo = QStringLiteral("Consulta Check-Check");

QString configuracao(const char* chave)
{
    return RegistroAplicacao::GetSetting(QStringLiteral("CheckCheck"), QStringLiteral("Configuracao"),
                                         QLatin1String(chave));
}

Erro falha(const char* membro, const char* descricao)
{
    return Erro(ErroCheckCheck, QString::fromUtf8(descricao), QLatin1String(classe) + QLatin1Char('.') + membro);
}

// A text as a 16-bit integer: 13 when it holds no number, 6 out of range.
int16_t inteiro16(const QString& texto)
{
    bool ok = false;
    const double valor = std::nearbyint(texto.trimmed().toDouble(&ok));
    if (!ok)
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    if (valor < -32768 || valor > 32767)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int16_t>(valor);
}

// Money as a plain number: decimal comma, no grouping, no trailing zeros.
QString valorGeral(const Currency& valor)
{
    return QString::number(valor.paraDouble(), 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")))
        .replace(u'.', u',');
}

// Runs a step of the opening; error 4020 lets the opening go on.
template <class F>
bool semErro4020(F&& passo)
{
    try {
        passo();
        return true;
    } catch (const Erro& e) {
        if (e.numero() != ErroIgnoradoAoAbrir)
            throw;
        return false;
    }
}

bool produtoComCmc7(int32_t codigo)
{
    return codigo == 56 || codigo == 57 || codigo == 58;
}

bool produtoCheck(int32_t codigo)
{
    return codigo == 55 || codigo == 86 || codigo == 87;
}
}  // namespace

BOConsultaCheckCheckTCP::BOConsultaCheckCheckTCP()
    : m_pagina(classe, QStringLiteral("\\CheckExpress\\HTML\\"), QStringLiteral(".htm"))
{
    try {
        m_servidor = ClienteCheckCheck::criar(0, 1);
    } catch (const Erro&) {
        return;
    }
    if (!m_servidor)
        throw Erro(ErroCheckCheck, QStringLiteral("Erro na criação do Objeto Servidor da consulta Check-Check"),
                   QLatin1String(classe) + QStringLiteral(".Class_Initialize"));
    try {
        // Every consultation starts disconnected.
        m_servidor->CreateResponse();
        m_servidor->Disconnect();
    } catch (const Erro&) {
    }
}

BOConsultaCheckCheckTCP::~BOConsultaCheckCheckTCP() = default;

ClienteCheckCheck& BOConsultaCheckCheckTCP::servidor() const
{
    if (!m_servidor)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_servidor;
}

void BOConsultaCheckCheckTCP::CarregarConfiguracoes()
{
    relancarComFonte(classe, "CarregarConfiguracoes", [&] {
        ClienteCheckCheck& s = servidor();
        const VOSistema& vo = ObBOSistema()->ObVO();
        s.definirTexto(QStringLiteral("ProvedorTCPIP"), vo.Nm_ProvedorCheck1.toUpper());
        s.definirInteiro(QStringLiteral("PortaTCPIP"), vo.No_PortaSocket);
        s.definirTexto(QStringLiteral("CodigoCliente"), vo.Ds_Login);
        s.definirTexto(QStringLiteral("SenhaCliente"), vo.Ds_Senha);
        s.definirTexto(QStringLiteral("SerialCliente"), vo.No_SerieConsultaCheque1);
        s.definirTexto(QStringLiteral("EmailCliente"), configuracao("EmailCliente"));
        s.setHistorico(valorInicial(configuracao("Historico")));
        s.definirTexto(QStringLiteral("Detalhe"), configuracao("Detalhe"));
        const QString proxy = configuracao("Proxy");
        const QString porta = configuracao("PortaProxy");
        if (porta != QLatin1String("0") && !proxy.isEmpty())
            s.ProxyConfig(proxy, inteiro16(porta), configuracao("UsuarioProxy"), configuracao("SenhaProxy"));
        s.definirInteiro(QStringLiteral("NivelRetornoEstado"), 1);
        s.definirInteiro(QStringLiteral("Criptografia"), 1);
        m_configuracoesCarregadas = true;
    });
}

bool BOConsultaCheckCheckTCP::AbrirConexao(BOSistema&)
{
    return relancarComFonte(classe, "AbrirConexao", [&] {
        semErro4020([&] { CarregarConfiguracoes(); });
        if (!m_configuracoesCarregadas)
            return true;
        bool conectado = true;
        semErro4020([&] { conectado = servidor().Connect() != 0; });
        if (!conectado)
            throw falha("AbrirConexao", "Falha na conexão Check-Check");
        emit MostrarMensagemTTL(QStringLiteral("Conexão realizada com sucesso"), titulo, 5);
        return true;
    });
}

bool BOConsultaCheckCheckTCP::FecharConexao(BOSistema&)
{
    return relancarComFonte(classe, "FecharConexao", [&] {
        servidor().Disconnect();
        return true;
    });
}

bool BOConsultaCheckCheckTCP::Consultar(BOSistema& mObBOSistema, BOConsultaCheque& pObBOConsultaCheque,
                                        const QString& pCd_CgcCpf)
{
    return relancarComFonte(classe, "Consultar", [&] {
        AbrirConexao(mObBOSistema);
        const VOConsultaCheque& cheque = pObBOConsultaCheque.ObVO();
        const bool emitente = pCd_CgcCpf == cheque.Cd_CgcCpf0();
        const auto produto = static_cast<int32_t>(emitente ? cheque.No_TipoConsulta0 : cheque.No_TipoConsulta1);
        int32_t codigo = 55;
        if (produto != 0)
            codigo = produto - 600;
        else if (emitente && pObBOConsultaCheque.ObBOClienteEmitente()->ObVO().Cd_Cliente() == 0)
            codigo = 56;
        MontaStringConsulta(pCd_CgcCpf, codigo, pObBOConsultaCheque);
        if (servidor().Transaction() == 0) {
            Ic_Liberado = false;
            throw falha("Consultar", "Falha na transação Check-Check");
        }
        emit MostrarMensagemTTL(QStringLiteral("Transação realizada com sucesso"), titulo, 2);
        if (codigo != 5) {
            QString chave = cheque.Cd_Cmc7() + pCd_CgcCpf;
            lerCodigoDaResposta(servidor().textoDaResposta().left(3), MD5::ObterMd5deTexto(chave).left(6));
        }
        m_detalhe = ObterDetalheConsulta();
        m_pagina.gravarDetalhe(ObBOSistema(), BOModulo::RetiraCaracteresNaoNumericos(pCd_CgcCpf), cheque.Cd_Cmc7(),
                               m_detalhe);
        FecharConexao(mObBOSistema);
        return true;
    });
}

void BOConsultaCheckCheckTCP::lerCodigoDaResposta(const QString& codigo, const QString& autorizacao)
{
    Ic_Liberado = codigo == QLatin1String("NC1") || codigo == QLatin1String("NC2");
    Ic_RestricoesCCF = !Ic_Liberado;
    if (codigo == QLatin1String("NC0"))
        Ds_RestricoesCCF = QStringLiteral("CONSTAM RESTRIÇÕES");
    else if (codigo == QLatin1String("NC1"))
        Ds_RestricoesCCF = QStringLiteral("NADA CONSTA AUTORIZAÇÃO:") + autorizacao;
    else if (codigo == QLatin1String("NC2"))
        Ds_RestricoesCCF =
            QStringLiteral("ATENÇÃO - CONSTAM INFORMAÇÕES COMPLEMENTARES NÃO RESTRITIVAS, AUTORIZAÇÃO:") + autorizacao;
    else
        Ds_RestricoesCCF = QStringLiteral("Erro");
}

void BOConsultaCheckCheckTCP::MontaStringConsulta(const QString& documento, int32_t codigo, BOConsultaCheque& consulta)
{
    relancarComFonte(classe, "MontaStringConsulta", [&] {
        if (documento.isEmpty())
            throw Erro(ErroNumero::Validacao,
                       QStringLiteral("Não foi informado CPNJ ou CPF para o método que monta a string de consulta"),
                       QLatin1String(classe) + QStringLiteral(".MontaStringConsulta"));
        const VOConsultaCheque& cheque = consulta.ObVO();
        const bool emitente = documento == cheque.Cd_CgcCpf0();
        const bool terceiro = !emitente && documento == cheque.Cd_CgcCpf1();
        const bool conhecido = emitente || terceiro;
        const Tp_PessoaEnum tipo = emitente ? cheque.Cd_Tipo0 : cheque.Cd_Tipo1;
        const QString doc = conhecido ? documento : QString();
        const QString letra = !conhecido ? QString() : tipo == Tp_PessoaFisica ? QStringLiteral("F") : QStringLiteral("J");
        const QString valor = conhecido ? valorGeral(cheque.Vl_Cheque) : QStringLiteral("0");
        const QString cmc7 = conhecido ? cheque.Cd_Cmc7() : QString();
        const QString ddd = !conhecido ? QStringLiteral("0")
                                       : QString::number(emitente ? cheque.No_DDD0 : cheque.No_DDD1);
        const QString telefone = !conhecido ? QStringLiteral("0")
                                            : QString::number(emitente ? cheque.No_Telefone0 : cheque.No_Telefone1);
        const QString v;
        if (codigo == 5)
            servidor().CreateRequest(codigo, {doc, letra, ddd, v, v, v, telefone, v, v, v});
        else if (produtoCheck(codigo))
            servidor().CreateRequest(codigo, {doc, letra, valor, ddd, v, telefone, v});
        else if (produtoComCmc7(codigo))
            servidor().CreateRequest(codigo, {doc, letra, valor, cmc7, ddd, v, telefone, v});
    });
}

QString BOConsultaCheckCheckTCP::ObterDetalheConsulta()
{
    return relancarComFonte(classe, "ObterDetalheConsulta", [&] {
        const QString resposta = servidor().textoDaResposta();
        const int32_t fim = servidor().fimDaResposta();
        if (fim < -32768 || fim > 32767)
            throw Erro::doRuntime(ErroNumero::Overflow);
        QString detalhe;
        for (int posicao = 8; posicao <= fim && posicao <= resposta.size(); ++posicao) {
            const QChar c = resposta.at(posicao - 1);
            if (c == u'%')
                detalhe += QStringLiteral("<BR>");
            else if (c == u'#')
                detalhe += QString(82, u'-');
            else
                detalhe += c;
        }
        return detalhe;
    });
}
