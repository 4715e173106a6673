#include "QuadroDoPasso.h"

#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "ModuloOlvesk.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <QHash>
#include <QMutex>
#include <QSet>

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

namespace {

// The columns told in each system's running upgrade, by "table.column": a
// later step adjusting the table again keeps the column as it is.
QMutex mantidasDoSistema;
QHash<const BOSistema*, QSet<QString>>& mantidasContadas()
{
    static QHash<const BOSistema*, QSet<QString>> contadas;
    return contadas;
}

bool contarUmaVez(const BOSistema& sistema, const AlteradorDeEsquema::ColunaMantida& c)
{
    const QMutexLocker trava(&mantidasDoSistema);
    QSet<QString>& contadas = mantidasContadas()[&sistema];
    const QString chave = (c.tabela + QLatin1Char('.') + c.coluna).toLower();
    if (contadas.contains(chave)) return false;
    contadas.insert(chave);
    return true;
}

}  // namespace

void QuadroDoPasso::novaAtualizacao(const BOSistema& sistema)
{
    const QMutexLocker trava(&mantidasDoSistema);
    mantidasContadas().remove(&sistema);
}

// The administrator who widened a column, or the earlier build that declared
// it wider, reads why it stays so; the value itself is the station's.
void QuadroDoPasso::registrarColunasMantidas()
{
    for (const AlteradorDeEsquema::ColunaMantida& c : m_alterador.colunasMantidas()) {
        if (!contarUmaVez(m_sistema, c)) continue;
        ModuloOlvesk::GravaLogEMostraErro(
            ErroNumero::RegraDeNegocio,
            QStringLiteral("A coluna %1 da tabela %2 guarda valores que o tipo declarado %3 cortaria (o mais largo com "
                           "%4): a atualização manteve o tipo %5, e nenhum valor foi cortado.")
                .arg(c.coluna, c.tabela, c.tipoDeclarado, c.largura, c.tipoMantido),
            m_rotulo, QLatin1String(m_passo), false, ModuloOlvesk::NomeBiblioteca + QStringLiteral(".log"), false);
    }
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

void QuadroDoPasso::ajustarAoCatalogo(const QStringList& tabelas)
{
    for (const QString& tabela : tabelas) {
        abrir();
        m_alterador.ajustarAoCatalogo(tabela, semNulos(tabela));
    }
    fechar();
}

namespace {

// The NOT NULL columns without a default whose stored NULLs take what the
// record reads: the empty text, the 0. A payable's type is the exception:
// no type 0 exists, so it takes type 4 "OUTROS", and where a database lacks
// that type the NULL stays and the step fails rather than store a type
// that names nothing.
const QList<QPair<QString, AlteradorDeEsquema::Copia>>& oQueORegistroLe()
{
    const auto nuloVira = [](const char* valor) {
        return [valor](const char* coluna) {
            const QString nome = QLatin1String(coluna);
            return QPair<QString, QString>{nome, QStringLiteral("COALESCE(%1, %2)").arg(nome, QLatin1String(valor))};
        };
    };
    const auto vazio = nuloVira("''");
    const auto zero = nuloVira("0");
    static const QList<QPair<QString, AlteradorDeEsquema::Copia>> regras{
        {QStringLiteral("TipoCartao"), {vazio("Nm_TipoCartao")}},
        {QStringLiteral("Produto"), {vazio("Nm_Produto")}},
        {QStringLiteral("Cartao"), {zero("Cd_Cliente"), vazio("Nm_Pessoa")}},
        {QStringLiteral("ContaAPagar"),
         {zero("Cd_Fornecedor"),
          {QStringLiteral("Cd_TipoContaAPagar"),
           QStringLiteral("COALESCE(Cd_TipoContaAPagar, (SELECT T.Cd_TipoContaAPagar FROM TipoContaAPagar T "
                          "WHERE T.Cd_TipoContaAPagar = 4))")}}},
        {QStringLiteral("ECFRegistro60Mestre"), {vazio("Ds_ModeloECF")}},
        {QStringLiteral("TipoCartaoCliente"), {zero("Cd_Cliente"), zero("Cd_PessoaUsuaria")}},
    };
    return regras;
}

}  // namespace

AlteradorDeEsquema::Copia QuadroDoPasso::semNulos(const QString& tabela)
{
    AlteradorDeEsquema::Copia copia = m_alterador.semNulos(tabela);
    for (const auto& r : oQueORegistroLe())
        if (r.first.compare(tabela, Qt::CaseInsensitive) == 0) copia += r.second;
    return copia;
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
