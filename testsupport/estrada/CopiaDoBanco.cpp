#include "CopiaDoBanco.h"

#include "BancoDeTeste.h"
#include "Erro.h"
#include "ReservaSQLite.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <gtest/gtest.h>

namespace teste {

namespace {

std::atomic<int> copias{0};

// The files an SQLite database may stand in; the shared-memory index is
// rebuilt from them by the next connection.
const QStringList Partes = {QString(), QStringLiteral("-wal")};

// Copies the database file and its log from `de` to `para`, leaving none
// of `para`'s own behind.
void copiarArquivos(const QString& de, const QString& para)
{
    // Handles kept for reuse would still name the replaced file.
    db::ReservaSQLite::esvaziar();
    for (const QString& parte : Partes + QStringList{QStringLiteral("-shm")})
        QFile::remove(para + parte);
    for (const QString& parte : Partes) {
        if (QFile::exists(de + parte)) {
            ASSERT_TRUE(QFile::copy(de + parte, para + parte)) << (de + parte).toStdString();
        }
    }
}

}  // namespace

CopiaDoBanco::CopiaDoBanco(const BancoDeTeste& origem)
    : m_origem(origem)
{
    if (!emPostgreSQL()) {
        m_nome = QStringLiteral("%1.copia%2").arg(origem.servidor(), QString::number(++copias));
        copiarArquivos(origem.servidor(), m_nome);
        return;
    }
    m_nome = QStringLiteral("%1_copia%2").arg(origem.nomeBanco(), QString::number(++copias));
    origem.soltarSessoes();
    origem.administrar({QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_nome),
                        QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_nome, origem.nomeBanco())});
}

CopiaDoBanco::~CopiaDoBanco()
{
    if (!emPostgreSQL()) {
        db::ReservaSQLite::esvaziar();
        for (const QString& parte : Partes + QStringList{QStringLiteral("-shm")})
            QFile::remove(m_nome + parte);
        return;
    }
    try {
        m_origem.administrar({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_nome)});
    } catch (const Erro& e) {
        ADD_FAILURE() << "cópia " << m_nome.toStdString() << " não removida: " << e.descricao().toStdString();
    }
}

void CopiaDoBanco::restaurar()
{
    if (!emPostgreSQL()) {
        copiarArquivos(m_nome, m_origem.servidor());
        return;
    }
    m_origem.soltarSessoes();
    m_origem.administrar({QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_origem.nomeBanco()),
                          QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_origem.nomeBanco(), m_nome)});
}

void CopiaDoBanco::apontar(VOSistema& sistema) const
{
    m_origem.apontar(sistema);
    if (emPostgreSQL())
        sistema.Nm_BancoDeDados = m_nome;
    else
        sistema.ServidorBd = m_nome;
}

}  // namespace teste
