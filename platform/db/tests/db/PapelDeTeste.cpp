#include "PapelDeTeste.h"

#include "ReservaPostgreSQL.h"

#include <QCoreApplication>

PapelDeTeste::PapelDeTeste(const teste::BancoDeTeste& banco, const QString& prefixo, const QString& opcoes)
    : m_banco(banco), m_nome(prefixo + QString::number(QCoreApplication::applicationPid()))
{
    m_banco.administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_nome),
                         QStringLiteral("CREATE ROLE %1 %2").arg(m_nome, opcoes)});
}

PapelDeTeste::~PapelDeTeste()
{
    db::ReservaPostgreSQL::esvaziar();
    m_banco.executarDeFora(QStringLiteral("DROP OWNED BY %1").arg(m_nome));
    m_banco.administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_nome)});
}
