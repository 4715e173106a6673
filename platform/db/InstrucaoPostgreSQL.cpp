#include "InstrucaoPostgreSQL.h"
#include "PrazoDaResposta.h"
#include "TextoSql.h"
#include "ValorSql.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <charconv>
#include <libpq-fe.h>
#include <optional>

namespace db {

namespace {

bool ehDataOuHora(const QMetaType& tipo)
{
    const int id = tipo.id();
    return id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime;
}

constexpr Oid oidSimples = 700;  // float4

// The driver's own result of the query, whose row is the current one when it
// fetched row by row, or the whole result otherwise.
const PGresult* resultadoDoServidor(const QSqlQuery& q)
{
    const QVariant alca = q.result()->handle();
    // The driver names the type by its typedef or by the struct behind it.
    if (qstrcmp(alca.typeName(), "PGresult*") != 0 && qstrcmp(alca.typeName(), "pg_result*") != 0)
        return nullptr;
    return *static_cast<PGresult* const*>(alca.constData());
}

const char* textoDoServidor(const QSqlQuery& q, const PGresult* resultado, int i)
{
    if (!resultado)
        return nullptr;
    const int linha = PQntuples(resultado) == 1 ? 0 : q.at();
    return linha < PQntuples(resultado) ? PQgetvalue(resultado, linha, i) : nullptr;
}

// A single-precision value as the float the server holds. The driver reads
// its shortest decimal into a double (33.59961 for the float 33.599609375),
// where SQLite's arithmetic on the same stored floats gives the float itself.
std::optional<double> simplesDoServidor(const QSqlQuery& q, int i)
{
    const PGresult* resultado = resultadoDoServidor(q);
    if (!resultado || PQftype(resultado, i) != oidSimples)
        return std::nullopt;
    const char* texto = textoDoServidor(q, resultado, i);
    if (!texto)
        return std::nullopt;
    const char* fim = texto + qstrlen(texto);
    float f = 0;
    const auto [ate, erro] = std::from_chars(texto, fim, f);
    if (erro != std::errc() || ate != fim)
        return std::nullopt;
    return f;
}

thread_local qint64 t_idas = 0;

// A statement joined to others ends on a new line: a text that ends in a
// "--" comment would take the ';' and all that follows into it.
const QString separador = QStringLiteral("\n; ");

}  // namespace

InstrucaoPostgreSQL::InstrucaoPostgreSQL(const QSqlDatabase& banco, PrazoDaResposta& prazo, const QString& sql,
                                         bool guardada, const QStringList& antes, const QStringList& depois)
    : m_prazo(prazo),
      m_consulta(banco),
      m_sql(sql),
      m_texto(QStringList(antes + QStringList{sql} + depois).join(separador)),
      m_antes(static_cast<int>(antes.size())),
      m_guardada(guardada)
{
    Q_ASSERT(!guardada || (antes.isEmpty() && depois.isEmpty()));
    m_consulta.setForwardOnly(true);
}

InstrucaoPostgreSQL::~InstrucaoPostgreSQL()
{
    if (m_preparada)
        ++t_idas;
    // The driver reads what is left of the rows and lets go of a kept
    // statement on the server: waits too.
    const auto espera = m_prazo.esperar();
    m_consulta.clear();
}

qint64 InstrucaoPostgreSQL::idasAoServidor()
{
    return t_idas;
}

bool InstrucaoPostgreSQL::mudaASessao() const
{
    if (!m_mudaASessao)
        m_mudaASessao = TextoSql::mudaASessao(m_sql);
    return *m_mudaASessao;
}

bool InstrucaoPostgreSQL::preparar()
{
    if (!m_guardada)
        return true;
    ++t_idas;
    const auto espera = m_prazo.esperar();
    m_preparada = m_consulta.prepare(m_sql);
    return m_preparada;
}

void InstrucaoPostgreSQL::vincular(const QList<QVariant>& valores)
{
    for (qsizetype i = 0; i < valores.size(); ++i)
        m_consulta.bindValue(static_cast<int>(i), valores[i]);
}

bool InstrucaoPostgreSQL::executar()
{
    ++t_idas;
    m_resultado = 0;
    const auto espera = m_prazo.esperar();
    bool feita = m_guardada ? m_consulta.exec() : m_consulta.exec(m_texto);
    while (feita && m_resultado < m_antes) {
        ++m_resultado;
        feita = m_consulta.nextResult();
    }
    if (!feita)
        sairDaCopia();
    return feita;
}

// libpq answers every later read of results with the COPY itself until the
// program has exchanged its rows, so the driver's reading of what is left
// would never end. The rows the server sends are read and dropped, those it
// asks for refused, and the statement fails in words of its own.
void InstrucaoPostgreSQL::sairDaCopia()
{
    PGconn* const ligacao = m_prazo.ligacao();
    if (!ligacao || PQtransactionStatus(ligacao) != PQTRANS_ACTIVE)
        return;
    const auto espera = m_prazo.esperar();
    char* linha = nullptr;
    int lidos = PQgetCopyData(ligacao, &linha, 0);
    if (lidos == -2) {
        if (PQputCopyEnd(ligacao, "a conexão não atende COPY ... FROM STDIN") != 1)
            return;
        m_copia = QStringLiteral("o servidor pediu linhas ao programa (COPY ... FROM STDIN), o que a conexão não "
                                 "atende: ela recusou a cópia, e o servidor a desfez");
        return;
    }
    for (; lidos > 0; lidos = PQgetCopyData(ligacao, &linha, 0))
        PQfreemem(linha);
    m_copiaLida = true;
    m_copia = QStringLiteral("o servidor mandou linhas direto ao programa (COPY ... TO STDOUT), o que a conexão não "
                             "atende: elas foram lidas e descartadas");
}

QSqlError InstrucaoPostgreSQL::erro() const
{
    const QSqlError doDriver = m_consulta.lastError();
    return m_copia.isEmpty() ? doDriver : QSqlError(doDriver.driverText(), m_copia, doDriver.type());
}

bool InstrucaoPostgreSQL::proxima()
{
    const auto espera = m_prazo.esperar();
    return m_consulta.next();
}

void InstrucaoPostgreSQL::terminar()
{
    // Ending the run would clear the failure.
    if (falhou())
        return;
    const auto espera = m_prazo.esperar();
    // Every result is read, to its failure if any: the driver would drop
    // those after the first unread.
    do
        ++m_resultado;
    while (m_consulta.nextResult());
    if (falhou())
        sairDaCopia();
    else
        m_consulta.finish();
}

QByteArray InstrucaoPostgreSQL::etiqueta() const
{
    const PGresult* resultado = resultadoDoServidor(m_consulta);
    return resultado ? QByteArray(PQcmdStatus(const_cast<PGresult*>(resultado))) : QByteArray();
}

const std::vector<ColunaDoMotor>& InstrucaoPostgreSQL::colunas()
{
    const QSqlRecord registro = m_consulta.record();
    m_colunas.clear();
    for (int i = 0; i < registro.count(); ++i) {
        const QSqlField campo = registro.field(i);
        m_colunas.push_back({campo.name(), campo.metaType(), campo.length()});
    }
    return m_colunas;
}

QVariant InstrucaoPostgreSQL::valor(int i) const
{
    const QVariant lido = m_consulta.value(i);
    if (lido.isNull())
        return lido;
    if (lido.typeId() == QMetaType::Double) {
        const std::optional<double> simples = simplesDoServidor(m_consulta, i);
        return simples ? QVariant(*simples) : lido;
    }
    if (!ehDataOuHora(lido.metaType()))
        return lido;
    const char* texto = textoDoServidor(m_consulta, resultadoDoServidor(m_consulta), i);
    if (!texto)
        return lido;
    QDateTime data;
    return ValorSql::lerTextoDoMotor(QString::fromLatin1(texto), data) ? QVariant(data) : lido;
}

}  // namespace db
