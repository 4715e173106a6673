#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

// The outside card programs of a station, simulated over the folder that
// stands for its drive C: the TEF manager (TEF_DIAL), the TecBan manager
// (Tef_disc) and the agreement-card administrator (DADOS\SISTEMAS). Each
// call of atender() is one look at the folders: it takes a request, writes
// the status and the reply when their time on the installed clock has come,
// so tests run it on the fake clock's yield and the tool on a timer. Every
// request taken is kept in a journal, in memory and in "jornal-cartao.txt"
// of the root.
class GerenciadorCartaoSimulado {
public:
    enum class Gerenciador { TEF, TecBan, Convenio };

    // How the manager answers the requests from now on.
    struct Roteiro {
        // Nunca: the manager is not running and takes no request.
        enum class Status { Imediato, Atrasado, Nunca, PrimeiroDeOutraSolicitacao };
        enum class Resposta { Aprovada, Recusada, Nunca };
        Status status = Status::Imediato;
        int msAteStatus = 0;
        Resposta resposta = Resposta::Aprovada;
        int msAteResposta = 0;
        bool respostaEmPedacos = false;           // two writes on successive looks
        bool respostaDeOutraSolicitacaoAntes = false;
        int linhasDeComprovante = 3;              // 029 lines; 0: no voucher
        QString mensagem = QStringLiteral("TRANSACAO APROVADA");
        QString rede = QStringLiteral("REDECARD");
        // The status of an approved reply, and a guaranteed cheque's data
        // (lines 006, 007, 033, 034, 036 and 038) when the bank is given,
        // with its date "ddmmyyyy" (line 008) when that is given too.
        QString statusAprovada = QStringLiteral("0");
        // The station's moment of an approved payment (016, 022 and 023),
        // the clock's when not given; the host's (015) lies the given
        // seconds from it, as the network's clock seldom agrees; and the
        // post-dated payment's day "ddmmyyyy" (024), when given.
        QDateTime momentoLocal;
        int segundosDoHost = -4;
        QString preDatado;
        struct Cheque {
            QString tipoPessoa, documento, banco, agencia, conta, numero, data;
        } cheque;
    };

    struct Solicitacao {
        Gerenciador gerenciador;
        QString texto;        // the request as written, line ends included
        QDateTime recebida;
    };

    explicit GerenciadorCartaoSimulado(QString raiz);

    void programar(Gerenciador g, const Roteiro& roteiro) { m_estado[g].roteiro = roteiro; }
    // The agreement card's answer: "00" authorises.
    void programarConvenio(const QString& codigoResposta) { m_codigoConvenio = codigoResposta; }

    void atender();

    const std::vector<Solicitacao>& jornal() const { return m_jornal; }
    // The requests to one manager, as written.
    std::vector<QString> solicitacoes(Gerenciador g) const;
    // The last reply written, as its lines.
    QString ultimaResposta(Gerenciador g) const { return m_estado.at(g).ultimaResposta; }
    QString arquivoJornal() const;

    // A reply of the manager's, built for the request: what atender writes.
    static QString resposta(const QString& operacao, const QString& identificacao, const QString& valor,
                            const Roteiro& roteiro, const QDateTime& agora, int numeroTransacao);

private:
    struct Pendente {
        QString operacao;
        QString identificacao;
        QString valor;
        QDateTime statusEm;
        bool statusEstranhoEscrito = false;
        bool statusEscrito = false;
        bool temResposta = false;
        QDateTime respostaEm;
        bool respostaEstranhaEscrita = false;
        int pedacosEscritos = 0;
        QString resposta;
    };
    struct Estado {
        Roteiro roteiro;
        std::optional<Pendente> pendente;
        QString ultimaResposta;
    };

    QString pasta(Gerenciador g) const;
    QString arquivo(Gerenciador g, const QString& sub, const QString& nome) const;
    void atender(Gerenciador g);
    void tomarSolicitacao(Gerenciador g, Estado& e);
    void avancar(Gerenciador g, Estado& e, const QDateTime& agora);
    void atenderConvenio();
    void registrar(Gerenciador g, const QString& texto);

    QString m_raiz;
    std::map<Gerenciador, Estado> m_estado;
    std::vector<Solicitacao> m_jornal;
    QString m_codigoConvenio = QStringLiteral("00");
    QString m_ultimoConvenio;
    int m_numeroTransacao = 1000;
};
