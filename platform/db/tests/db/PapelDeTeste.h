#pragma once

#include "BancoDeTeste.h"

#include <QString>

// A role of the test's own on the server, dropped with what it owns.
class PapelDeTeste {
public:
    PapelDeTeste(const teste::BancoDeTeste& banco, const QString& prefixo, const QString& opcoes);
    ~PapelDeTeste();
    PapelDeTeste(const PapelDeTeste&) = delete;
    PapelDeTeste& operator=(const PapelDeTeste&) = delete;
    const QString& nome() const { return m_nome; }

private:
    const teste::BancoDeTeste& m_banco;
    QString m_nome;
};
