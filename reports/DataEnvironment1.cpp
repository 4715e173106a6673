/*
 * Runs named report commands on one connection and returns their rows as nested levels. The
 * command is looked up in a catalogue shared by all instances, its SQL is built for the
 * connection's engine, the rows are read into memory, each relation adds a chapter to them, and
 * grouping comes last. The connection has to be opened with abrir before executar queries through
 * it.
 */
#include "DataEnvironment1.h"

#include "Command.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "Erro.h"

#include <QHash>
#include <utility>

namespace {

const QHash<QString, ComandoDeRelatorio>& catalogo()
{
    // Built once, on first use, and kept for the life of the program, so references into it stay
    // valid. Keys are lower case, which makes names match in any case; a later command with the
    // same key replaces the earlier one.
    static const QHash<QString, ComandoDeRelatorio> comandos = [] {
        QHash<QString, ComandoDeRelatorio> c;
        for (const auto& lista : {comandosDoCaixa(), comandosDoLmc(), comandosDaEmpresa(),
                                  comandosDeAbastecimentoDaEmpresa(), comandosDoProduto(), comandosDoFaturamento(),
                                  comandosDoVeiculo(), comandosDoFuncionario(),
                                  comandosDaContaAReceber(), comandosDoItemCupomFiscal(), comandosDoCartao(),
                                  comandosDaContaBanco(), comandosDoFornecedor()})
            for (const ComandoDeRelatorio& cmd : lista)
                c.insert(cmd.nome.toLower(), cmd);
        return c;
    }();
    return comandos;
}

}  // namespace

DataEnvironment1::DataEnvironment1(const VOSistema& sistema)
    : m_sistema(sistema), m_conexao(std::make_unique<db::Connection>())
{
}

// Defined here, where Connection is a complete type, because the unique_ptr must be able to delete
// it.
DataEnvironment1::~DataEnvironment1() = default;

void DataEnvironment1::abrir(const QString& stringConexao)
{
    m_conexao->setConnectionString(stringConexao);
    m_conexao->Open();
}

const ComandoDeRelatorio& DataEnvironment1::comando(const QString& nome)
{
    const auto achado = catalogo().constFind(nome.toLower());
    if (achado == catalogo().constEnd())
        throw Erro(3265, QStringLiteral("O item '%1' não foi encontrado na coleção.").arg(nome),
                   QStringLiteral("DataEnvironment1"));
    return *achado;
}

Conjunto DataEnvironment1::executar(const QString& nome, const QList<Variant>& valores)
{
    const ComandoDeRelatorio& c = comando(nome);
    const ContextoDoComando contexto{DialetoSql::de(m_conexao->motor()), m_sistema};
    // A command that groups can name its rows apart: CupomFiscal6_Grouping reads its rows as level
    // CupomFiscal6 and gives its own name to the groups.
    Conjunto linhas = consultar(c.sql(contexto), c.tipos, valores, c.linhas.isEmpty() ? c.nome : c.linhas);
    for (const ComandoDeRelatorio::Relacao& r : c.relacoes) {
        QList<int> tipos;
        QList<Variant> seus;
        // A relation picks its parameters by position among the command's: {2, 0} binds the third
        // value, then the first.
        for (const int i : r.parametros) {
            tipos << c.tipos.value(i);
            seus << valores.value(i);
        }
        // Appends one chapter to each row, which is why back() below is this relation's chapter.
        linhas.relacionar(consultar(r.sql(contexto), tipos, seus, r.nivel), r.pares);
        // Grouped within each row's own chapter, so the groups need not
        // carry the relation's columns.
        if (!r.agruparPor.isEmpty())
            for (Registro& pai : linhas.registros)
                pai.capitulos.back() = std::move(pai.capitulos.back()).agrupar(r.agruparPor, r.nivelDoGrupo);
    }
    if (c.agruparPor.isEmpty())
        return linhas;
    // Grouping waits for the relations because they match on columns of the ungrouped rows; those
    // rows take their chapters along when they move.
    return std::move(linhas).agrupar(c.agruparPor, c.nome);
}

Conjunto DataEnvironment1::consultar(const QString& sql, const QList<int>& tipos, const QList<Variant>& valores,
                                     const QString& nivel)
{
    db::Command comando(m_conexao.get(), sql);
    // The types decide how many parameters are bound: surplus values are ignored, and a missing
    // one is bound as a default Variant.
    for (int i = 0; i < tipos.size(); ++i)
        comando.adicionarParametro(tipos[i], valores.value(i));
    db::Recordset rs = comando.Execute();
    Conjunto c{nivel, {}, {}};
    const int colunas = rs.FieldCount();
    for (int i = 0; i < colunas; ++i)
        c.colunas << rs.Fields(i).Name();
    c.registros.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Registro r;
        r.valores.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            r.valores << rs.Fields(i).Value();
        c.registros << std::move(r);
    }
    return c;
}
