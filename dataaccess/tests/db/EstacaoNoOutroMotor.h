#pragma once

#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "ConexaoDeTeste.h"
#include "CriadorBanco.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <memory>

// A station of the catalogue on the engine this run does not test (SQLite
// when it tests PostgreSQL, and the reverse), for a test that compares what
// both engines store: its database created for the user company, the shared
// connection open under "Teste" while it lives.
class EstacaoNoOutroMotor {
public:
    EstacaoNoOutroMotor(Catalogo& catalogo, VOEmpresaUsuaria& empresa)
        : m_motor("VEXO_TEST_BD", teste::emPostgreSQL() ? QStringLiteral("sqlite") : QStringLiteral("postgresql"))
    {
        if (!m_banco.disponivel())
            return;
        m_banco.apontar(m_sistema);
        m_sistema.setConnectionDb(std::make_unique<teste::ConexaoDeTeste>());
        m_sistema.setObVOEmpresaUsuaria(&empresa);
        m_sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(catalogo).criar(m_sistema.ConnectionDb());
    }
    ~EstacaoNoOutroMotor()
    {
        if (m_banco.disponivel())
            m_sistema.FecharConexao(QStringLiteral("Teste"));
    }
    EstacaoNoOutroMotor(const EstacaoNoOutroMotor&) = delete;
    EstacaoNoOutroMotor& operator=(const EstacaoNoOutroMotor&) = delete;

    // Whether the other engine is reachable; the test skips when it is not.
    bool disponivel() const { return m_banco.disponivel(); }
    VOSistema& sistema() { return m_sistema; }

private:
    teste::VariavelDeAmbiente m_motor;
    teste::BancoDeTeste m_banco;
    VOSistema m_sistema;
};
