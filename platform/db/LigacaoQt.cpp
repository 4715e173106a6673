#include "LigacaoQt.h"

#include <atomic>
#include <utility>

namespace db {

namespace {

QString nomeUnico()
{
    static std::atomic<unsigned> contador{0};
    return QStringLiteral("vexo.db.%1").arg(++contador);
}

}  // namespace

LigacaoQt::LigacaoQt(const char* driver)
    : m_nome(nomeUnico()), m_banco(QSqlDatabase::addDatabase(QLatin1String(driver), m_nome))
{
}

LigacaoQt::~LigacaoQt()
{
    fechar();
}

LigacaoQt::LigacaoQt(LigacaoQt&& outra) noexcept
    : m_nome(std::exchange(outra.m_nome, QString())),
      m_banco(std::exchange(outra.m_banco, QSqlDatabase())),
      m_prazo(std::move(outra.m_prazo)),
      m_instrucoes(std::exchange(outra.m_instrucoes, InstrucoesGuardadas()))
{
}

LigacaoQt& LigacaoQt::operator=(LigacaoQt&& outra) noexcept
{
    if (this != &outra) {
        fechar();
        m_nome = std::exchange(outra.m_nome, QString());
        m_banco = std::exchange(outra.m_banco, QSqlDatabase());
        m_prazo = std::move(outra.m_prazo);
        m_instrucoes = std::exchange(outra.m_instrucoes, InstrucoesGuardadas());
    }
    return *this;
}

void LigacaoQt::fechar()
{
    if (m_nome.isEmpty())
        return;
    // The statements go before the handle they were prepared on.
    m_instrucoes.esquecerTodas();
    m_banco.close();
    // Qt removes a name only once no copy of its connection is left.
    m_banco = QSqlDatabase();
    QSqlDatabase::removeDatabase(std::exchange(m_nome, QString()));
}

}  // namespace db
