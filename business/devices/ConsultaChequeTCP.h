#pragma once

#include "PaginaDeResultado.h"
#include "ProvedorConsultaCheque.h"

#include <QByteArray>
#include <QDateTime>

class Currency;

class SocketConsultaCheque;

// A cheque service reached over the process's one TCP connection: connect,
// send one request, gather the reply up to its closing carriage return,
// read its tagged fields ("##", a three-letter tag, the value) into the
// verdict and keep its page. The waits end at Qt_TimeOut whole seconds on
// the clock, at once when the service drops the connection; a failed
// exchange closes the connection, so a late reply is never read as the next
// one's.
class ConsultaChequeTCP : public ProvedorConsultaCheque {
    Q_OBJECT
public:
    // Longest reply read; a longer one fails as an answer in error.
    static constexpr int tamanhoMaximoResposta = 32762;

    bool Consultar(BOSistema& mObBOSistema, BOConsultaCheque& mObBOConsultaCheque,
                   const QString& pCd_CgcCpf) override;

    // The last reply read in full.
    const QString& Ds_RetornoPesquisa() const { return m_retorno; }
    // Reads a reply into the verdict and writes its page; R08 "1" writes the
    // page and raises 0x80040268.
    void setDs_RetornoPesquisa(const QString& resposta);

    // What sets one service apart: its class name, the numbers of its two
    // time-outs and the folder of its pages.
    struct Servico {
        const char* classe;
        int32_t erroConexao;
        int32_t erroResposta;
        const char* pastaDasPaginas;
    };

    // The value trimmed, cut or filled to its width (see FixaTamanhoVariavel):
    // preencherAntes puts the fill on the left.
    static QString ajustar(QString valor, int16_t largura, const QString& preenchimento, bool preencherAntes);
    // The amount in cents, rounded half to even.
    static QString centavos(const Currency& valor);
    // Day, month and year run together, "ddmmyyyy".
    static QString diaMesAno(const QDateTime& data);

protected:
    explicit ConsultaChequeTCP(const Servico& servico);

    bool abrirConexao(BOSistema& sistema);
    bool fecharConexao();
    // The request about pCd_CgcCpf, as its bytes; an empty document raises
    // 0x80040661.
    QByteArray MontaStringConsulta(const QString& pCd_CgcCpf, BOConsultaCheque& consulta);
    virtual QString montarPedido(const QString& pCd_CgcCpf, BOConsultaCheque& consulta) = 0;

    SocketConsultaCheque& socket() const { return *m_socket; }
    const char* classe() const { return m_servico.classe; }

private:
    QString esperarResposta(int16_t segundos);
    void prazoEsgotado(const QDateTime& inicio, int16_t segundos, int32_t erro, const char* membro);

    Servico m_servico;
    PaginaDeResultado m_pagina;
    SocketConsultaCheque* m_socket;
    QString m_retorno;
};
