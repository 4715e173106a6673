#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

// The server object of the Check-Check service's client library: settings
// as named properties, connect, one transaction on the current request, its
// answer text and where the answer's rendering ends. Results other than 0
// mean success. This computer has no such library unless one is installed;
// without it, every use fails as a component that is not installed.
class ClienteCheckCheck {
public:
    virtual ~ClienteCheckCheck();

    // A fresh response object, marked to be filled.
    virtual void CreateResponse() = 0;
    virtual void definirTexto(const QString& propriedade, const QString& valor) = 0;
    virtual void definirInteiro(const QString& propriedade, int16_t valor) = 0;
    virtual void setHistorico(double valor) = 0;
    virtual void ProxyConfig(const QString& host, int16_t porta, const QString& usuario, const QString& senha) = 0;
    virtual int32_t Connect() = 0;
    virtual int32_t Transaction() = 0;
    virtual void Disconnect() = 0;
    // The request of a product, with its fields written in order.
    virtual void CreateRequest(int32_t codigo, const QStringList& campos) = 0;
    virtual QString textoDaResposta() = 0;
    virtual int32_t fimDaResposta() = 0;

    // The library's factory, given 0 and 1: the server, or none when it has
    // none to give.
    using Fabrica = std::function<std::unique_ptr<ClienteCheckCheck>(int16_t, int16_t)>;
    static std::unique_ptr<ClienteCheckCheck> criar(int16_t primeiro, int16_t segundo);
    // Installs the library's factory (an empty one restores the absent
    // library) and returns the one it replaces.
    static Fabrica instalar(Fabrica fabrica);
};
