#include "ClienteDeCartao.h"

#include "BOBase.h"
#include "BOModuloLog.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "CamposDeRegistro.h"
#include "Cp1252.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ImpressoraFiscal.h"
#include "ObjetoValor.h"
#include "RegistroDeCampos.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"
#include "Variant.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <limits>
#include <optional>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString arquivoTroca = QStringLiteral("IntPos.001");
const QString arquivoStatus = QStringLiteral("IntPos.Sts");
const QString prefixoIdentificacao = QStringLiteral("001-000 = ");
constexpr int segundosDoStatus = 10;
constexpr int msEntreOlhadas = 500;

// Only one card operation at a time on the station's one screen.
bool g_operacaoEmAndamento = false;

const char* const cabecalhos[] = {"ATV", "ADM", "CHQ", "CRT", "CNC", "CNF", "NCN"};

bool numerico(const QString& texto)
{
    return !texto.isEmpty() && Variant(texto).ehNumerico();
}

QString valorDaLinha(const QStringList& linhas, const QString& prefixo, bool ultima)
{
    QString valor;
    for (const QString& linha : linhas) {
        if (linha.startsWith(prefixo)) {
            valor = linha.mid(prefixo.size());
            if (!ultima)
                break;
        }
    }
    return valor;
}

bool temLinha(const QStringList& linhas, const QString& prefixo)
{
    for (const QString& linha : linhas)
        if (linha.startsWith(prefixo))
            return true;
    return false;
}

// A reply of another request: its 001-000 value, on ten characters, is not
// the request's identification.
bool deOutraSolicitacao(const QStringList& linhas, const QString& identificacao)
{
    for (const QString& linha : linhas)
        if (linha.startsWith(prefixoIdentificacao))
            return linha.mid(10, 10) != identificacao;
    return false;
}

QStringList lerLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(ErroNumero::PermissaoNegada, QStringLiteral("Permissão negada"));
    QStringList linhas = Cp1252::decodificar(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r")));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The files of a folder that a name with wildcards matches, in any case.
QStringList correspondentes(const QString& caminho)
{
    const QFileInfo info(caminho);
    const QRegularExpression padrao(
        QRegularExpression::wildcardToRegularExpression(info.fileName(), QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression inteiro(QStringLiteral("\\A(?:%1)\\z").arg(padrao.pattern()),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList achados;
    if (!SistemaDeArquivos::pastaExiste(info.path()))
        return achados;
    for (const QString& nome : SistemaDeArquivos::arquivos(info.path()))
        if (inteiro.match(nome).hasMatch())
            achados << info.path() + QLatin1Char('/') + nome;
    return achados;
}

// "dd mm hh nn ss", day first; the manager gives no year. The year is the
// one, of the station's and the two beside it, that puts the moment nearest
// to now: a reply read on 2 January for a payment of 31 December 23:59 is of
// the year before, not eleven months ahead. A day and month that no year
// nearer than half a year makes a date (29 February far from a leap year)
// are refused, as any other date that is no date.
bool dataHoraSemAno(const QString& valor, QDateTime& resultado)
{
    constexpr qint64 meioAno = 183LL * 24 * 3600;
    if (valor.size() != 10 || !numerico(valor))
        return false;
    const QTime hora(valor.mid(4, 2).toInt(), valor.mid(6, 2).toInt(), valor.mid(8, 2).toInt());
    if (!hora.isValid())
        return false;
    const QDateTime agora = Data::civil(Relogio::atual().agora());
    std::optional<QDateTime> melhor;
    for (int ano = agora.date().year() - 1; ano <= agora.date().year() + 1; ++ano) {
        const QDate dia(ano, valor.mid(2, 2).toInt(), valor.left(2).toInt());
        if (!dia.isValid())
            continue;
        const QDateTime momento = Data::civil(dia, hora);
        if (!melhor || qAbs(agora.secsTo(momento)) < qAbs(agora.secsTo(*melhor)))
            melhor = momento;
    }
    if (!melhor || qAbs(agora.secsTo(*melhor)) > meioAno)
        return false;
    resultado = *melhor;
    return true;
}

bool dataDaLinha(const QString& valor, QDate& dia)
{
    if (valor.size() != 8 || !numerico(valor))
        return false;
    dia = QDate(valor.mid(4, 4).toInt(), valor.mid(2, 2).toInt(), valor.left(2).toInt());
    return dia.isValid();
}

}  // namespace

ClienteDeCartao::ClienteDeCartao(const PerfilDoGerenciador& perfil, BOBase& dono,
                                 std::function<ObjetoValor&()> registro)
    : m_perfil(perfil), m_dono(dono), m_registro(std::move(registro))
{
}

BOSistema& ClienteDeCartao::sistema() const
{
    if (!m_dono.ObBOSistema())
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_dono.ObBOSistema();
}

QString ClienteDeCartao::rotina(const char* nome) const
{
    return QLatin1String(m_perfil.classe) + QLatin1Char('.') + QLatin1String(nome);
}

void ClienteDeCartao::falhar(int32_t numero, const QString& descricao, const char* membro) const
{
    throw Erro(numero, descricao, rotina(membro));
}

template <class F>
auto ClienteDeCartao::comErro(const char* membro, int32_t numero, bool comCausa, F&& corpo) -> decltype(corpo())
{
    try {
        return corpo();
    } catch (...) {
        const Erro causa = Erro::atual();
        QString descricao = Erros::RetornaDescricaoErro(numero);
        if (comCausa)
            descricao += QLatin1Char(' ') + causa.descricao();
        throw Erro(numero, descricao, rotina(membro));
    }
}

QString ClienteDeCartao::naResposta(const QString& nome) const
{
    return QStringLiteral("C:") + m_perfil.pasta + QStringLiteral("\\resp\\") + nome;
}

QString ClienteDeCartao::noPedido(const QString& nome) const
{
    return QStringLiteral("C:") + m_perfil.pasta + QStringLiteral("\\req\\") + nome;
}

QString ClienteDeCartao::caminho(const QString& relativo) const
{
    QString r = relativo;
    if (r.startsWith(QLatin1String("C:"), Qt::CaseInsensitive))
        r = r.mid(2);
    return Caminhos::juntar(Caminhos::raizDrive(), r);
}

// ---------------------------------------------------------------- operations

bool ClienteDeCartao::exclusiva(const std::function<bool()>& operacao)
{
    if (g_operacaoEmAndamento) {
        emit m_dono.MostrarMensagem(
            QStringLiteral("Já existe uma operação de cartão em andamento; aguarde o seu término."),
            QStringLiteral("Mensagem ao operador"));
        return false;
    }
    g_operacaoEmAndamento = true;
    struct Fim {
        ~Fim() { g_operacaoEmAndamento = false; }
    } fim;
    return operacao();
}

bool ClienteDeCartao::operacao(int32_t& erros, bool soStatus, const std::function<bool()>& passos)
{
    try {
        if (!passos())
            return false;
        apagar(naResposta(arquivoStatus));
        if (!soStatus)
            apagar(naResposta(arquivoTroca));
        return true;
    } catch (...) {
        caminhoDeErro(erros);
        return false;
    }
}

void ClienteDeCartao::caminhoDeErro(int32_t& erros)
{
    const Erro e = Erro::atual();
    if (e.numero() == m_perfil.erroInativo) {
        if (erros == std::numeric_limits<int32_t>::max())
            throw Erro::doRuntime(ErroNumero::Overflow);
        if (++erros < 3) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Gerenciador Padrao nao está ativo."), m_perfil.tituloInativo,
                                           vbOKOnly, vbExclamation);
            apagar(noPedido(arquivoTroca));
        }
        return;
    }
    if (m_perfil.encerraTransacaoNoErro && m_dono.ObBOSistema()) {
        m_dono.ObBOSistema()->ObVO().CancelarTransacao(QStringLiteral("GravaLogEMostraErro"));
        m_dono.ObBOSistema()->FecharConexao(QStringLiteral("Erros.GravaLogEMostraErro"));
    }
    emit m_dono.MostrarMensagem(e.descricao(), QStringLiteral("Mensagem ao operador"));
}

bool ClienteDeCartao::ATV(RegistroDeCampos& r)
{
    return exclusiva([&] {
        bool ativo = false;
        try {
            GerarSolicitacao(1, r);
            ConfirmarRecebimentoSolicitacao(r);
            ativo = true;
        } catch (...) {
            const Erro e = Erro::atual();
            BOModulo::GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + rotina("ATV"),
                                          QStringLiteral("ATV"), true,
                                          QCoreApplication::applicationName() + QStringLiteral(".log"), Variant());
        }
        apagar(naResposta(arquivoStatus));
        apagar(naResposta(arquivoTroca));
        return ativo;
    });
}

bool ClienteDeCartao::GerenciadorEstaAtivo(RegistroDeCampos&& r)
{
    try {
        const bool ativo = ATV(r);
        ApagarArquivo(naResposta(arquivoTroca));
        return ativo;
    } catch (...) {
        falhar(m_perfil.erroAtivo, Erros::RetornaDescricaoErro(m_perfil.erroAtivo), "GerenciadorEstaAtivo");
    }
}

bool ClienteDeCartao::umaFase(ImpressoraFiscal* ecf, RegistroDeCampos& r, int32_t& erros, int codigo,
                              bool relatorio, const QString& forma)
{
    return exclusiva([&] {
        return operacao(erros, false, [&] {
            GerarSolicitacao(codigo, r);
            ConfirmarRecebimentoSolicitacao(r);
            const QStringList linhas = ProcessarResposta(r);
            PersistirSolicitacao(linhas);
            MostrarMensagens(linhas);
            if (!TemImpressao(linhas)) {
                apagar(naResposta(arquivoStatus));
                return true;
            }
            return imprimirEConfirmar(ecf, r, linhas, relatorio, forma);
        });
    });
}

bool ClienteDeCartao::duasFases(ImpressoraFiscal* ecf, RegistroDeCampos& r, int fase, int32_t& erros, int codigo,
                                const QString& forma)
{
    if (fase != Processar && fase != Imprimir)
        return true;
    return exclusiva([&] {
        if (fase == Processar)
            return operacao(erros, true, [&] {
                GerarSolicitacao(codigo, r);
                ConfirmarRecebimentoSolicitacao(r);
                const QStringList linhas = ProcessarResposta(r);
                MostrarMensagens(linhas);
                PersistirSolicitacao(linhas);
                return true;
            });
        return operacao(erros, false, [&] {
            const QStringList linhas = LerArquivo(arquivoTroca, Espera::Releitura);
            TransferirDadosDeArquivoParaVO(linhas);
            MostrarMensagens(linhas);
            if (!TemImpressao(linhas)) {
                apagar(naResposta(arquivoStatus));
                return true;
            }
            return imprimirEConfirmar(ecf, r, linhas, false, forma);
        });
    });
}

bool ClienteDeCartao::imprimirEConfirmar(ImpressoraFiscal* ecf, RegistroDeCampos& r, const QStringList& linhas,
                                         bool relatorio, const QString& forma)
{
    if (ImprimirSolicitacao(linhas, ecf, relatorio, forma))
        return CNF(ecf, r);
    int32_t erros = 0;
    desfazer(ecf, r, erros);
    return false;
}

bool ClienteDeCartao::CNF(ImpressoraFiscal*, RegistroDeCampos& r)
{
    int32_t erros = 0;
    return operacao(erros, false, [&] {
        const QStringList linhas = LerArquivo(arquivoTroca, Espera::Releitura);
        TransferirDadosDeArquivoParaVO(linhas);
        r.TiraDadosColecaoDeLinhas(linhas);
        GerarSolicitacao(6, r);
        ConfirmarRecebimentoSolicitacao(r);
        return true;
    });
}

bool ClienteDeCartao::NCN(ImpressoraFiscal* ecf, RegistroDeCampos& r, int32_t& erros)
{
    return exclusiva([&] { return desfazer(ecf, r, erros); });
}

bool ClienteDeCartao::desfazer(ImpressoraFiscal* ecf, RegistroDeCampos& r, int32_t& erros)
{
    return operacao(erros, false, [&] {
        const QStringList linhas = LerArquivo(arquivoTroca, Espera::Releitura);
        TransferirDadosDeArquivoParaVO(linhas);
        r.TiraDadosColecaoDeLinhas(linhas);
        if (r.valor(10).isEmpty())
            return true;
        GerarSolicitacao(7, r);
        ConfirmarRecebimentoSolicitacao(r);
        emit m_dono.MostrarMensagem(textoDesfeito(r), QStringLiteral("Mensagem ao Operador"));
        if (ecf) {
            ecf->FecharRelatorioGerencial();
            ecf->FecharComprovanteNaoFiscalVinculado();
        }
        return true;
    });
}

QString ClienteDeCartao::textoDesfeito(const RegistroDeCampos& r) const
{
    QString texto = QStringLiteral("Cancelada a transacao:") + crlf;
    if (!r.valor(10).isEmpty())
        texto += QStringLiteral("Rede:") + r.valor(10) + crlf;
    if (!r.valor(12).isEmpty())
        texto += QStringLiteral("Documento:") + r.valor(12) + crlf;
    if (numerico(r.valor(3)))
        texto += QStringLiteral("Valor:") + FormatoBR::numero(Variant(r.valor(3)).paraDouble() / 100,
                                                              QStringLiteral("###,###,###0.00"))
                 + crlf;
    return texto;
}

// ---------------------------------------------------------------- files

void ClienteDeCartao::GerarSolicitacao(int codigo, RegistroDeCampos& r)
{
    comErro(qPrintable(QStringLiteral("GerarSolicitacao") + m_perfil.sufixo), m_perfil.erroSolicitacao, false, [&] {
        if (codigo >= 1 && codigo <= 7)
            r.definir(0, QStringLiteral("000-000 = ") + QLatin1String(cabecalhos[codigo - 1]) + crlf);
        QString texto = r.valor(0);
        if (!numerico(r.valor(1)))
            r.definir(1, QString::number(GerarIdentificacao()));
        texto += prefixoIdentificacao + r.valor(1) + crlf;
        const auto linha = [&](int campo, const QString& valor) {
            texto += RegistroDeCampos::prefixo(campo) + valor + crlf;
        };
        if (codigo >= 3 && codigo <= 5) {
            const QString valor = r.valor(3);
            linha(3, numerico(valor) ? FormatoBR::numero(Variant(valor).paraDouble(), QStringLiteral("######000"))
                                     : valor);
        }
        if (codigo >= 5 && codigo <= 7) {
            linha(10, r.valor(10));
            linha(12, r.valor(12));
        }
        if (codigo == 7) {
            linha(22, r.valor(22));
            linha(23, r.valor(23));
        }
        if (codigo == 6 || codigo == 7)
            linha(27, r.valor(27));
        if (m_perfil.linhaDeTeste)
            texto += QStringLiteral("777-777 = Teste Redecard") + crlf;
        texto += QStringLiteral("999-999 = 0");
        EscreverArquivo(arquivoTroca, texto);
    });
}

void ClienteDeCartao::EscreverArquivo(const QString& nome, const QString& texto)
{
    comErro("EscreverArquivo", m_perfil.erroLeitura, true, [&] {
        const QString pastaWin = QStringLiteral("C:") + m_perfil.pasta + QStringLiteral("\\REQ\\");
        const QString temporarioWin = pastaWin + nome.left(nome.size() - 3) + QStringLiteral("tmp");
        // The manager's folders may not be there yet.
        for (const QString& sub : {QString(), QStringLiteral("\\REQ"), QStringLiteral("\\RESP")}) {
            const QString pasta = caminho(m_perfil.pasta + sub);
            if (!SistemaDeArquivos::pastaExiste(pasta))
                SistemaDeArquivos::criarPasta(pasta);
        }
        apagar(pastaWin + QStringLiteral("*.tmp"));
        const QString temporario = caminho(temporarioWin);
        SistemaDeArquivos::acrescentarArquivo(temporario, Cp1252::codificarComSubstituicao(texto + crlf));
        if (!SistemaDeArquivos::arquivoExiste(temporario))
            throw Erro(m_perfil.erroTemporario, Erros::RetornaDescricaoErro(m_perfil.erroTemporario)
                                                    + QStringLiteral(" Nao foi encontrado o arquivo:") + temporarioWin);
        log(QStringLiteral("Gravou Arquivo:") + temporarioWin, texto);
        apagar(pastaWin + nome);
        SistemaDeArquivos::renomearArquivo(temporario, caminho(pastaWin + nome));
        log(QStringLiteral("Renomeou Arquivo:") + temporarioWin + QStringLiteral(" Para: ") + pastaWin + nome, {});
        m_prazo = Relogio::atual().agora().addSecs(segundosDoStatus);
    });
}

void ClienteDeCartao::ConfirmarRecebimentoSolicitacao(RegistroDeCampos& r)
{
    comErro(qPrintable(QStringLiteral("ConfirmarRecebimentoSolicitacao") + m_perfil.sufixo), m_perfil.erroInativo,
            false, [&] {
        m_inicioEspera = Relogio::atual().agora();
        for (;;) {
            m_prazo = Relogio::atual().agora().addSecs(segundosDoStatus);
            const QStringList linhas = LerArquivo(arquivoStatus, Espera::Status);
            apagar(naResposta(arquivoStatus));
            if (!deOutraSolicitacao(linhas, r.valor(1)))
                return;
        }
    });
}

QStringList ClienteDeCartao::ProcessarResposta(RegistroDeCampos& r)
{
    try {
        m_inicioEspera = Relogio::atual().agora();
        for (;;) {
            m_prazo = QDateTime();
            const QStringList linhas = LerArquivo(arquivoTroca, Espera::Resposta);
            if (!r.valor(1).isEmpty() && deOutraSolicitacao(linhas, r.valor(1))) {
                apagar(naResposta(arquivoTroca));
                continue;
            }
            r.Reset();
            r.TiraDadosColecaoDeLinhas(linhas);
            return linhas;
        }
    } catch (...) {
        Erro e = Erro::atual();
        e.setFonte(rotina(qPrintable(QStringLiteral("ProcessarResposta") + m_perfil.sufixo)));
        throw e;
    }
}

QStringList ClienteDeCartao::LerArquivo(const QString& nome, Espera espera)
{
    return comErro("LerArquivo", m_perfil.erroLeitura, true, [&] {
        const QString arquivo = caminho(m_perfil.pasta + QStringLiteral("\\RESP\\") + nome);
        Relogio& relogio = Relogio::atual();
        for (;;) {
            if (SistemaDeArquivos::arquivoExiste(arquivo)) {
                const QStringList linhas = lerLinhas(arquivo);
                // The manager may still be writing the reply.
                if (nome != arquivoTroca || temLinha(linhas, QStringLiteral("999-999")))
                    return linhas;
            }
            const bool desistiu =
                espera == Espera::Releitura
                || [&] {
                       relogio.cederInterface();
                       if (!m_prazo.isNull() && relogio.agora() > m_prazo)
                           return true;
                       const int limite = sistema().ObVO().Qt_SegundosEsperaGerenciadorCartao;
                       if (limite > 0 && relogio.agora() > m_inicioEspera.addSecs(limite)) {
                           if (!continuarEsperando())
                               return true;
                           m_inicioEspera = relogio.agora();
                       }
                       return false;
                   }();
            if (desistiu)
                throw Erro(m_perfil.erroSemArquivo, Erros::RetornaDescricaoErro(m_perfil.erroSemArquivo), rotina("LerArquivo"));
            relogio.dormir(msEntreOlhadas);
        }
    });
}

bool ClienteDeCartao::continuarEsperando()
{
    const int segundos = sistema().ObVO().Qt_SegundosEsperaGerenciadorCartao;
    return CaixaMensagem::atual().mostrar(
               QStringLiteral("O gerenciador %1 não respondeu em %2 segundos.\r\nDeseja continuar aguardando?")
                   .arg(m_perfil.nomeGerenciador, QString::number(segundos)),
               QStringLiteral("Aguardando o gerenciador %1").arg(m_perfil.nomeGerenciador), vbYesNo, vbQuestion)
           == vbYes;
}

// A caller's deletion. While an operation waits, the files of the
// exchange are its own: they stay, and the answer is false.
bool ClienteDeCartao::ApagarArquivo(const QString& Nm_Arquivo)
{
    return !g_operacaoEmAndamento && apagar(Nm_Arquivo);
}

// A request the manager has not taken may be read as it is vanishing. A
// status nobody reads any more holds back the reply of a request the
// manager did take: it goes, so that reply comes and can be undone.
bool ClienteDeCartao::RetirarSolicitacao(RegistroDeCampos& r)
{
    if (g_operacaoEmAndamento)
        return false;
    apagar(naResposta(arquivoStatus));
    const QString pedido = caminho(noPedido(arquivoTroca));
    QStringList linhas;
    try {
        if (!SistemaDeArquivos::arquivoExiste(pedido))
            return false;
        linhas = lerLinhas(pedido);
    } catch (...) {
        if (SistemaDeArquivos::arquivoExiste(pedido))
            throw;
        return false;
    }
    apagar(noPedido(arquivoTroca));
    r.TiraDadosColecaoDeLinhas(linhas);
    return true;
}

bool ClienteDeCartao::apagar(const QString& Nm_Arquivo)
{
    const QString texto = Erros::RetornaDescricaoErro(m_perfil.textoApagar);
    const QDateTime limite = Relogio::atual().agora().addSecs(3);
    for (;;) {
        QStringList arquivos;
        try {
            arquivos = correspondentes(caminho(Nm_Arquivo));
            if (arquivos.isEmpty())
                return true;
        } catch (...) {
            falhar(m_perfil.erroApagar, texto + QLatin1Char(' ') + Erro::atual().descricao(), "ApagarArquivo");
        }
        if (Relogio::atual().agora() > limite)
            falhar(m_perfil.erroApagar, texto + QStringLiteral(" Nome do arquivo:") + Nm_Arquivo, "ApagarArquivo");
        try {
            for (const QString& a : arquivos)
                SistemaDeArquivos::apagarArquivo(a, false);
        } catch (...) {
            falhar(m_perfil.erroApagar, texto + QLatin1Char(' ') + Erro::atual().descricao(), "ApagarArquivo");
        }
        log(QStringLiteral("Apagou arquivo:") + Nm_Arquivo, {});
    }
}

void ClienteDeCartao::TransferirDadosDeArquivoParaVO(const QStringList& linhas)
{
    comErro("TransferirDadosDeArquivoParaVO", m_perfil.erroLeitura, true, [&] {
        ObjetoValor& vo = m_registro();
        const auto numero = [&](const char* propriedade, const QString& valor, bool byte) {
            if (!numerico(valor))
                return;
            const Variant v(valor);
            if (byte)
                vo.definir(QString::fromLatin1(propriedade), Variant(v.paraByte()));
            else
                vo.definir(QString::fromLatin1(propriedade), Variant(v.paraLong()));
        };
        for (const QString& linha : linhas) {
            const QString campo = linha.left(10);
            const QString valor = linha.mid(10);
            QDateTime momento;
            QDate dia;
            if (campo == QLatin1String("000-000 = "))
                vo.definir(u"Ds_TipoOperacao", Variant(valor));
            else if (campo == QLatin1String("001-000 = "))
                numero("No_Identificacao", valor, false);
            else if (campo == QLatin1String("009-000 = "))
                vo.definir(u"Ds_Status", Variant(valor));
            else if (campo == QLatin1String("010-000 = "))
                vo.definir(u"Nm_Rede", Variant(valor));
            else if (campo == QLatin1String("011-000 = "))
                numero("No_TipoTransacao", valor, true);
            else if (campo == QLatin1String("012-000 = ")) {
                if (numerico(valor))
                    vo.definir(u"No_Transacao", Variant(valor));
            } else if (campo == QLatin1String("013-000 = "))
                numero("No_Autorizacao", valor, false);
            else if (campo == QLatin1String("014-000 = "))
                numero("No_Lote", valor, false);
            else if (campo == QLatin1String("015-000 = ")) {
                if (dataHoraSemAno(valor, momento))
                    vo.definir(u"Hr_TransacaoHost", Variant(momento));
            } else if (campo == QLatin1String("016-000 = ")) {
                if (dataHoraSemAno(valor, momento))
                    vo.definir(u"Hr_TransacaoLocal", Variant(momento));
            } else if (campo == QLatin1String("017-000 = "))
                numero("No_TipoParcelamento", valor, true);
            else if (campo == QLatin1String("018-000 = "))
                numero("Qt_Parcelas", valor, true);
            else if (campo == QLatin1String("022-000 = ")) {
                if (dataDaLinha(valor, dia))
                    vo.definir(u"Dt_Transacao", Variant(Data::civil(dia)));
            } else if (campo == QLatin1String("023-000 = ")) {
                const QTime hora(valor.left(2).toInt(), valor.mid(2, 2).toInt(), valor.mid(4, 2).toInt());
                if (valor.size() == 6 && numerico(valor) && hora.isValid())
                    vo.definir(u"Dt_Transacao",
                               Variant(Data::civil(vo.obter(u"Dt_Transacao").paraData().date(), hora)));
            } else if (campo == QLatin1String("024-000 = ")) {
                // The post-dated payment's date: the record's own field.
                if (dataDaLinha(valor, dia))
                    vo.definir(u"Dt_PreDatado", Variant(Data::civil(dia)));
            }
        }
        vo.definir(u"Cd_PessoaUsuaria", Variant(sistema().ObVO().Cd_PessoaUsuaria));
    });
}

bool ClienteDeCartao::TemImpressao(const QStringList& linhas)
{
    for (const QString& linha : linhas)
        if (linha.startsWith(QLatin1String("028-000 = "))
            && CamposDeRegistro::digitosIniciais(QStringView(linha).mid(10)) > 0)
            return true;
    return false;
}

void ClienteDeCartao::PersistirSolicitacao(const QStringList& linhas)
{
    const QString rotulo = rotina(qPrintable(QStringLiteral("PersistirSolicitacao") + m_perfil.sufixo));
    try {
        TransferirDadosDeArquivoParaVO(linhas);
        sistema().AbrirConexao(rotulo);
        m_dono.Salvar();
        sistema().FecharConexao(rotulo);
    } catch (...) {
        Erro e = Erro::atual();
        if (m_dono.ObBOSistema())
            m_dono.ObBOSistema()->FecharConexao(rotulo);
        e.setFonte(rotulo);
        throw e;
    }
}

void ClienteDeCartao::MostrarMensagens(const QStringList& linhas)
{
    comErro("MostrarMensagens", m_perfil.erroInativo, false, [&] {
        Relogio& relogio = Relogio::atual();
        relogio.cederInterface();
        const QString mensagem = valorDaLinha(linhas, QStringLiteral("030-000 = "), true);
        const bool comVoucher = TemImpressao(linhas);
        for (const QString& titulo : {QStringLiteral("Mensagem ao Operador"), QStringLiteral("Mensagem ao Cliente")}) {
            if (mensagem.isEmpty())
                continue;
            if (comVoucher)
                emit m_dono.MostrarMensagemTTL(mensagem, titulo, 15);
            else
                emit m_dono.MostrarMensagem(mensagem, titulo);
            relogio.cederInterface();
        }
        relogio.cederInterface();
    });
}

bool ClienteDeCartao::ImprimirSolicitacao(const QStringList& linhas, ImpressoraFiscal* ecf, bool relatorio,
                                          const QString& forma)
{
    return comErro(qPrintable(QStringLiteral("ImprimirSolicitacao") + m_perfil.sufixo), m_perfil.erroInativo, false,
                   [&] {
        Relogio::atual().cederInterface();
        if (!TemImpressao(linhas))
            return true;
        if (!ecf)
            throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
        QString nome = forma;
        return ecf->ImprimirComprovanteTEF(linhas, m_perfil.vias(sistema().ObVO()), relatorio, nome);
    });
}

// ---------------------------------------------------------------- the rest

int32_t ClienteDeCartao::GerarIdentificacao()
{
    const QString arquivo = Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("\\IdentificacaoCartao.txt"));
    const QDateTime base = Data::civil(QDate(2000, 1, 1));
    const qint64 segundos = base.secsTo(Relogio::atual().agora());
    qint64 ultimo = 0;
    if (SistemaDeArquivos::arquivoExiste(arquivo)) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly))
            ultimo = QString::fromLatin1(f.readAll()).trimmed().toLongLong();
    }
    const qint64 proximo = std::max(segundos, ultimo + 1);
    if (proximo > std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    SistemaDeArquivos::gravarArquivo(arquivo, QByteArray::number(proximo) + "\r\n");
    return static_cast<int32_t>(proximo);
}

bool ClienteDeCartao::Ativar()
{
    try {
        const QString programa = caminho(m_perfil.programa);
        if (SistemaDeArquivos::arquivoExiste(programa)) {
            if (!QProcess::startDetached(programa, {}))
                throw Erro(ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado"));
            Relogio::atual().dormir(5000);
        }
        return true;
    } catch (...) {
        Erro e = Erro::atual();
        e.setDescricao(QStringLiteral("Nao foi possivel ativar ") + m_perfil.nomeAtivacao
                       + QStringLiteral(", provavelmente ele nao foi instalado ou nao esta funcionando corretamente, "
                                        "tente novamente, se o problema persistir, solicite orientacao ao suporte "
                                        "tecnico. Descricao do erro:")
                       + e.descricao());
        e.acrescentarFonte(QStringLiteral(" -> , vexo.Ativar") + m_perfil.sufixo + QStringLiteral(", "));
        throw e;
    }
}

void ClienteDeCartao::log(const QString& titulo, const QString& informacao)
{
    if (m_perfil.gravarLog(sistema().ObVO()))
        GravarLog(titulo, informacao, nullptr, m_perfil.arquivoLog);
}

bool ClienteDeCartao::GravarLog(const QString& Ds_Titulo, const QString& Ds_Informacao, const QStringList* Co_Linhas,
                                const QString& Nm_ArquivoLog)
{
    try {
        QString texto = QStringLiteral("Data....:")
                        + FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yyyy hh:nn:ss")) + crlf;
        if (!Ds_Titulo.isEmpty())
            texto += QStringLiteral("Título..:") + Ds_Titulo + crlf;
        if (!Ds_Informacao.isEmpty())
            texto += Ds_Informacao + crlf;
        if (Co_Linhas)
            for (const QString& linha : *Co_Linhas)
                texto += linha + crlf;
        texto += QString(90, QLatin1Char('*')) + crlf;
        SistemaDeArquivos::acrescentarArquivo(
            Caminhos::juntar(Caminhos::pastaPrograma(), QLatin1Char('\\') + Nm_ArquivoLog),
            Cp1252::codificarComSubstituicao(texto));
    } catch (...) {
        // A log that cannot be written never stops the exchange.
    }
    return m_perfil.gravarLog(sistema().ObVO());
}

void ClienteDeCartao::regras(FalhasDeValidacao& falhas, const ObjetoValor& transacao)
{
    falhas.se(transacao.obter(u"Cd_PessoaUsuaria").paraLong() == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(transacao.obter(u"Ds_TipoOperacao").paraString().isEmpty(),
              QStringLiteral(") É obrigatório informar a descrição da operação"));
    falhas.se(transacao.obter(u"No_Identificacao").paraLong() == 0,
              QStringLiteral(") É obrigatório informar o número da identificação"));
}
