#pragma once

#include <QByteArray>
#include <QString>

namespace teste {

// An environment variable set, or cleared by a null text, for as long as
// this lives; then back to what it was.
class VariavelDeAmbiente {
public:
    VariavelDeAmbiente(const char* nome, const QString& valor);
    ~VariavelDeAmbiente();
    VariavelDeAmbiente(const VariavelDeAmbiente&) = delete;
    VariavelDeAmbiente& operator=(const VariavelDeAmbiente&) = delete;

private:
    const char* m_nome;
    bool m_tinha;
    QByteArray m_anterior;
};

}  // namespace teste
