#include "QuadroDoPasso.h"

#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

QuadroDoPasso::QuadroDoPasso(BOSistema& sistema, const char* passo)
    : m_sistema(sistema),
      m_passo(passo),
      m_rotulo(BPAtualizarBancoDeDados::rotuloDoPasso(passo)),
      m_alterador(sistema.ObVO().ConnectionDb())
{
}

void QuadroDoPasso::abrir()
{
    m_sistema.AbrirConexao(m_rotulo);
}

void QuadroDoPasso::fechar()
{
    m_sistema.FecharConexao(m_rotulo);
}

void QuadroDoPasso::executar(const QString& sql)
{
    conexao().Execute(sql);
}

void QuadroDoPasso::adicionarColunas(const QString& tabela, const Colunas& colunas)
{
    abrir();
    for (const auto& [nome, tipo] : colunas) m_alterador.adicionarColuna(tabela, colunaNula(nome, tipo));
}

void QuadroDoPasso::criarIndices(const QList<IndiceDoPasso>& indices)
{
    for (const IndiceDoPasso& i : indices) {
        abrir();
        m_alterador.criarIndice(QLatin1String(i.tabela), {QLatin1String(i.nome), i.colunas});
    }
}

void QuadroDoPasso::ajustarAoCatalogo(const QStringList& tabelas, const Preenchimentos& regras)
{
    for (const QString& tabela : tabelas) {
        abrir();
        AlteradorDeEsquema::Copia copia = m_alterador.semNulos(tabela);
        for (const auto& r : regras)
            if (r.first == tabela) copia += r.second;
        m_alterador.ajustarAoCatalogo(tabela, copia);
    }
    fechar();
}

void QuadroDoPasso::executarCadaUm(const QStringList& sqls)
{
    for (const QString& sql : sqls) {
        abrir();
        executar(sql);
    }
}

db::Recordset QuadroDoPasso::ler(const QString& sql)
{
    db::Recordset rs;
    rs.CursorLocation = db::adUseClient;
    rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
    rs.setActiveConnection(nullptr);
    return rs;
}

db::Connection& QuadroDoPasso::conexao()
{
    return m_sistema.ObVO().ConnectionDb();
}

const DialetoSql& QuadroDoPasso::dialeto()
{
    return DialetoSql::de(conexao().motor());
}

QString QuadroDoPasso::data(const QDateTime& valor)
{
    const QString formato = m_sistema.ObVO().Ds_FormatoData;
    const QString texto = FormatoBR::data(valor, formato);
    const bool comHora = formato.contains(QLatin1Char('h'), Qt::CaseInsensitive);
    return QLatin1Char('\'') + texto + (comHora ? QString() : QStringLiteral(" 00:00:00")) + QLatin1Char('\'');
}

// Where a test build's test makes an operation fail as a lost link would.
void QuadroDoPasso::antesDaTentativa()
{
    PontoDeParada::aqui("BPAtualizarBancoDeDados.tentativaDoPasso");
}

void QuadroDoPasso::esperarParaTentarDeNovo()
{
    Relogio::atual().dormir(1000);
    abrir();
}

void QuadroDoPasso::tentar(const std::function<void()>& operacao, const std::function<bool(const Erro&)>& passaPor)
{
    const bool sqlite = conexao().motor() == db::Motor::SQLite;
    if (sqlite)
        executar(QStringLiteral("SAVEPOINT passo_tolerante"));
    try {
        operacao();
    } catch (const Erro& e) {
        if (sqlite)
            executar(QStringLiteral("ROLLBACK TO SAVEPOINT passo_tolerante"));
        if (passaPor && !passaPor(e)) {
            if (sqlite)
                executar(QStringLiteral("RELEASE SAVEPOINT passo_tolerante"));
            throw;
        }
    }
    if (sqlite)
        executar(QStringLiteral("RELEASE SAVEPOINT passo_tolerante"));
}
