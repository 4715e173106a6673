#include "LigacaoSQLite.h"

#include <QFile>
#include <atomic>
#include <sqlite3.h>
#include <utility>

namespace db {

namespace {

std::atomic<int> abertasNoProcesso{0};

}  // namespace

LigacaoSQLite::~LigacaoSQLite()
{
    fechar();
}

LigacaoSQLite::LigacaoSQLite(LigacaoSQLite&& outra) noexcept
    : m_alca(std::exchange(outra.m_alca, nullptr)),
      m_instrucoes(std::exchange(outra.m_instrucoes, InstrucoesGuardadas()))
{
}

LigacaoSQLite& LigacaoSQLite::operator=(LigacaoSQLite&& outra) noexcept
{
    if (this != &outra) {
        fechar();
        m_alca = std::exchange(outra.m_alca, nullptr);
        m_instrucoes = std::exchange(outra.m_instrucoes, InstrucoesGuardadas());
    }
    return *this;
}

QSqlError LigacaoSQLite::abrir(const QString& arquivo, Abertura abertura)
{
    fechar();
    // One thread at a time uses a handle (see ReservaSQLite): the engine
    // needs no lock of its own around it.
    const int acesso = abertura == Abertura::SoLeitura ? SQLITE_OPEN_READONLY
                       : abertura == Abertura::Criando ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                       : SQLITE_OPEN_READWRITE;
    const int modo = acesso | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    sqlite3* alca = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &alca, modo, nullptr);
    if (rc != SQLITE_OK) {
        const QString motivo = alca ? QString::fromUtf8(sqlite3_errmsg(alca)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(alca);
        return QSqlError(QStringLiteral("Error opening database"), motivo, QSqlError::ConnectionError,
                         QString::number(rc));
    }
    sqlite3_extended_result_codes(alca, 1);
    m_alca = alca;
    ++abertasNoProcesso;
    return QSqlError();
}

void LigacaoSQLite::fechar()
{
    if (!m_alca)
        return;
    // The statements go before the handle they were prepared on; a
    // statement left unfinalised would keep the handle open, and the count
    // shows it.
    m_instrucoes.esquecerTodas();
    if (sqlite3_close(m_alca) == SQLITE_OK)
        --abertasNoProcesso;
    m_alca = nullptr;
}

int LigacaoSQLite::abertas()
{
    return abertasNoProcesso.load();
}

}  // namespace db
