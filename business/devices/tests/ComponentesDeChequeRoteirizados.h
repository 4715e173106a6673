#pragma once

#include "ClienteCheckCheck.h"
#include "ComponenteIntDtc.h"
#include "Erro.h"

#include <QStringList>
#include <deque>
#include <memory>

// Scripted stand-ins of the cheque services' client components, installed
// while they live; each keeps a journal of what it was told.

// INTDTC: answers from a list, in order; each component made is journalled
// as "Banco <path>" and "VALIDA <document>".
class IntDtcRoteirizado {
public:
    IntDtcRoteirizado()
    {
        m_anterior = ComponenteIntDtc::instalar([this] { return std::make_unique<Componente>(*this); });
    }
    ~IntDtcRoteirizado() { ComponenteIntDtc::instalar(m_anterior); }
    IntDtcRoteirizado(const IntDtcRoteirizado&) = delete;
    IntDtcRoteirizado& operator=(const IntDtcRoteirizado&) = delete;

    std::deque<QString> respostas;
    QStringList diario;

private:
    class Componente : public ComponenteIntDtc {
    public:
        explicit Componente(IntDtcRoteirizado& dono) : m_dono(dono) {}
        void setBanco(const QString& caminho) override { m_dono.diario << QStringLiteral("Banco ") + caminho; }
        QString VALIDA(QString& documento) override
        {
            m_dono.diario << QStringLiteral("VALIDA ") + documento;
            const QString resposta = m_dono.respostas.empty() ? QString() : m_dono.respostas.front();
            if (!m_dono.respostas.empty())
                m_dono.respostas.pop_front();
            return resposta;
        }

    private:
        IntDtcRoteirizado& m_dono;
    };

    ComponenteIntDtc::Fabrica m_anterior;
};

// Check-Check: a server that connects and answers as scripted; every call
// journalled ("ProvedorTCPIP=...", "Connect", "CreateRequest 56: a|b|...").
class CheckCheckRoteirizado {
public:
    CheckCheckRoteirizado()
    {
        m_anterior = ClienteCheckCheck::instalar([this](int16_t a, int16_t b) -> std::unique_ptr<ClienteCheckCheck> {
            diario << QStringLiteral("Fabrica %1 %2").arg(a).arg(b);
            if (semServidor)
                return nullptr;
            return std::make_unique<Servidor>(*this);
        });
    }
    ~CheckCheckRoteirizado() { ClienteCheckCheck::instalar(m_anterior); }
    CheckCheckRoteirizado(const CheckCheckRoteirizado&) = delete;
    CheckCheckRoteirizado& operator=(const CheckCheckRoteirizado&) = delete;

    bool semServidor = false;
    int32_t conectar = 1;          // Connect's result
    bool conectarFalha4020 = false;
    int32_t transacao = 1;         // Transaction's result
    QString resposta;
    int32_t fim = 0;
    QStringList diario;

private:
    class Servidor : public ClienteCheckCheck {
    public:
        explicit Servidor(CheckCheckRoteirizado& dono) : d(dono) {}
        void CreateResponse() override { d.diario << QStringLiteral("CreateResponse"); }
        void definirTexto(const QString& p, const QString& v) override { d.diario << p + QLatin1Char('=') + v; }
        void definirInteiro(const QString& p, int16_t v) override { d.diario << p + QLatin1Char('=') + QString::number(v); }
        void setHistorico(double v) override { d.diario << QStringLiteral("Historico=") + QString::number(v); }
        void ProxyConfig(const QString& h, int16_t p, const QString& u, const QString& s) override
        {
            d.diario << QStringLiteral("ProxyConfig %1 %2 %3 %4").arg(h, QString::number(p), u, s);
        }
        int32_t Connect() override
        {
            d.diario << QStringLiteral("Connect");
            if (d.conectarFalha4020)
                throw Erro(4020, QStringLiteral("ja conectado"));
            return d.conectar;
        }
        int32_t Transaction() override
        {
            d.diario << QStringLiteral("Transaction");
            return d.transacao;
        }
        void Disconnect() override { d.diario << QStringLiteral("Disconnect"); }
        void CreateRequest(int32_t codigo, const QStringList& campos) override
        {
            d.diario << QStringLiteral("CreateRequest %1: %2").arg(codigo).arg(campos.join(u'|'));
        }
        QString textoDaResposta() override { return d.resposta; }
        int32_t fimDaResposta() override { return d.fim; }

    private:
        CheckCheckRoteirizado& d;
    };

    ClienteCheckCheck::Fabrica m_anterior;
};
