#pragma once

#include "ObjetosDoAdministrador.h"
#include "Tabela.h"

#include <QList>
#include <QPair>

struct FormaDaTabela;
namespace db {
class Connection;
}

// The portable DDL of the schema upgrade, given in the catalogue's kinds and
// run inside the caller's transaction (DDL is transactional on both
// engines, so a failure rolled back leaves the schema as it was).
// PostgreSQL changes a table with ALTER TABLE wherever it can. SQLite uses
// ALTER TABLE only to add, rename and drop a plain column and rebuilds the
// table for every other change: the new layout created as Tmp_<table> with
// its keys inside, the rows copied by column name, the old table dropped,
// the copy renamed to the old name, its indexes created again. The old table
// is never renamed first: SQLite would point the children's references at
// the renamed table. On SQLite the caller turns foreign_keys off before its
// transaction, so that a rebuild neither checks nor cascades (SQLite ignores
// that pragma inside a transaction).
//
// A failing statement raises the engine's error as it is; a refusal of the
// helper itself has its member as source.
class AlteradorDeEsquema {
public:
    // Where columns of the new layout take their values from when not from
    // the old column of the same name: a column and an SQL expression over
    // the old row (an old column's name, as a rule).
    using Copia = QList<QPair<QString, QString>>;
    // Whether a foreign key added to a table with rows checks them (SQL
    // Server's WITH CHECK) or leaves them as they are (WITH NOCHECK).
    enum class Verificacao { Verificar, SemVerificar };
    // A column whose stored values the declared type would cut or round,
    // kept in the wider type it holds: `largura` the widest in words
    // (LarguraGuardada), never the value.
    struct ColunaMantida {
        QString tabela;
        QString coluna;
        QString tipoDeclarado;
        QString tipoMantido;
        QString largura;
    };

    explicit AlteradorDeEsquema(db::Connection& conexao) : m_conexao(conexao) {}

    // The table with its key, the foreign keys whose parent tables exist
    // (a foreign key without parent columns takes the parent's key), then its
    // indexes; on PostgreSQL it belongs to the owner of the station's other
    // tables (Parametro's), as a table a rebuild makes belongs to the old
    // table's.
    void criarTabela(const Tabela& tabela);
    void adicionarColuna(const QString& tabela, const Coluna& coluna);
    // Indexes, the key and foreign keys that name the column go with it.
    void removerColuna(const QString& tabela, const QString& coluna);
    // The columns dropped together: on PostgreSQL in one statement, so that
    // one missing column leaves every other in place.
    void removerColunas(const QString& tabela, const QStringList& colunas);
    void renomearColuna(const QString& tabela, const QString& de, const QString& para);
    void renomearTabela(const QString& de, const QString& para);
    // The stored values converted to the new type, as a rebuild's copy
    // converts them (a text not written as a number becomes 0). A column
    // holding a value the new type would cut or round keeps its type
    // (colunasMantidas).
    void alterarTipo(const QString& tabela, const QString& coluna, TipoColuna tipo);
    void alterarNulidade(const QString& tabela, const QString& coluna, Nulidade nulidade);
    // The key's columns become NOT NULL.
    void adicionarChavePrimaria(const QString& tabela, const QStringList& colunas);
    void removerChavePrimaria(const QString& tabela);
    // A checking foreign key fails with 0x80040E2F on a row whose parent is missing.
    void adicionarEstrangeira(const QString& tabela, const Tabela::Estrangeira& estrangeira, Verificacao verificacao);
    void removerEstrangeira(const QString& tabela, const QString& nome);
    // Refuses as removerEstrangeira does when the table lacks one of the
    // named foreign keys: a step that names the keys a rebuild replaces
    // fails on a database without them.
    void exigirEstrangeiras(const QString& tabela, const QStringList& nomes);
    void criarIndice(const QString& tabela, const Tabela::Indice& indice);
    void removerIndice(const QString& nome);
    // The table rebuilt into the layout `novaForma` declares, on both
    // engines, its rows copied by column name (and as `copia` says); the
    // children's foreign keys keep pointing at it. Every rebuild keeps the
    // table's fill factor where the new form declares none.
    void reconstruir(const QString& tabela, const Tabela& novaForma, const Copia& copia = {});
    // The table brought to its declaration (ajustarAoCatalogo: the system
    // catalogue's): nothing when it matches; created with its reference
    // rows when absent; the missing nullable or defaulted columns added and
    // the indexes dropped or made when that is all it differs in, and a
    // declared fill factor it lacks set in place, no row written again
    // (the pages written from then on keep the room); otherwise rebuilt,
    // the columns both forms hold copied by name and `regras` filling the
    // others, and on PostgreSQL changed in place instead, one clause per
    // difference, the table itself never made again (what the clauses could
    // not bring to the declaration is rebuilt). Rows the new key or a new
    // foreign key would refuse are never dropped: the change is refused
    // with 0x80040660 and their count, before anything is changed. The foreign keys named in `semVerificar` leave
    // the rows already there unchecked (SQL Server's WITH NOCHECK); new rows
    // are checked.
    void ajustarADeclaracao(const Tabela& declaracao, const Copia& regras = {}, const QStringList& semVerificar = {});
    void ajustarAoCatalogo(const QString& tabela, const Copia& regras = {}, const QStringList& semVerificar = {});
    // How the steps bring a table to its declaration: ajustarAoCatalogo's
    // way, or column by column in place (alterarTipo, adicionarColuna),
    // never rebuilding it.
    enum class Mudanca { DoCatalogo, EmColunas };
    // What of an administrator's stands in the way of bringing the table to
    // its declaration (ObjetosDoAdministrador::noCaminho, and where SQLite
    // rebuilds it an object the rebuild could not make again); empty when
    // nothing does. Changes nothing, so that an upgrade asks it of every
    // table before its first step.
    QList<ObjetosDoAdministrador::Impedimento> impedimentoDoAjuste(const QString& tabela,
                                                                   Mudanca mudanca = Mudanca::DoCatalogo);
    // Where the upgrade makes a table the station lacks (PostgreSQL): the
    // login, and the station's owner the new table goes to, may create
    // tables in the station's schema; else why not, and the GRANT that
    // gives the right. Changes nothing.
    std::optional<ObjetosDoAdministrador::Impedimento> impedimentoDeCriarTabelas();
    // The catalogue's fill factor set on the live table in place, and
    // nothing else: the columns, keys and indexes the station holds, its own
    // or short of the declaration, stay as they are and no row is written
    // again, so on PostgreSQL the table is held only in the mode its readers
    // and writers pass (SHARE UPDATE EXCLUSIVE). SQLite keeps no such
    // setting: nothing is changed there.
    void ajustarPreenchimentoAoCatalogo(const QString& tabela);
    // The fills that let ajustarAoCatalogo make NOT NULL the columns the
    // table holds nullable: the declared default, or `valor` where the
    // catalogue declares none (a column the table lacks takes the default
    // from the copy itself).
    Copia semNulos(const QString& tabela, const QString& valor = {});
    // A table whose rows are written again at every use (a report's work
    // table) emptied and brought to its catalogue declaration when it
    // differs from it, its reference rows written again; created when
    // absent.
    void recriarDoCatalogo(const QString& tabela);

    // The columns every change so far kept wider than declared, so that no
    // stored value was cut: such a column is the administrator's from then
    // on, and no later adjustment changes it.
    const QList<ColunaMantida>& colunasMantidas() const { return m_mantidas; }

private:
    qint64 numerosQueMudam(const QString& tabela, const QString& coluna, const QString& antigo, const QString& tipo);
    // The retyped text columns whose numbers the conversion would change, each named with its count.
    QList<ObjetosDoAdministrador::Impedimento> numerosQueAConversaoMuda(const FormaDaTabela& atual,
                                                                        const FormaDaTabela& nova);
    enum class Ajuste { Nenhum, SoColunas, Reconstrucao };

    void executar(const QString& sql);
    bool sqlite() const;
    FormaDaTabela formaAtual(const QString& tabela, const char* membro);
    FormaDaTabela formaDeclarada(const QString& tabela, const Tabela& declaracao);
    QStringList chaveDoPai(const QString& tabelaPai, const char* membro);
    void reconstruirForma(const FormaDaTabela& antiga, const FormaDaTabela& nova, const Copia& copia);
    // The same carrying the administrator's objects.
    void reconstruirForma(const FormaDaTabela& antiga, const FormaDaTabela& nova, const Copia& copia,
                          const ObjetosDoAdministrador& alheios);
    // `nova` with each column whose stored values its type would cut or
    // round given the type `antiga` holds it in, each noted.
    FormaDaTabela manterLarguras(const FormaDaTabela& antiga, FormaDaTabela nova, const QString& nomeNasPalavras);
    QString origemPorNome(const FormaDaTabela& antiga, const FormaDaTabela& nova, const QString& coluna) const;
    void copiarLinhas(const FormaDaTabela& antiga, const FormaDaTabela& nova, const QString& destino, const Copia& copia);
    void verificarEstrangeira(const FormaDaTabela& tabela, const Tabela::Estrangeira& estrangeira);
    bool soFaltamColunas(const FormaDaTabela& atual, const FormaDaTabela& nova, const Copia& regras) const;
    Ajuste ajusteNecessario(const FormaDaTabela& atual, const FormaDaTabela& nova, const Copia& regras) const;
    void ajustarNoLugar(const FormaDaTabela& atual, const FormaDaTabela& nova, const Copia& regras,
                        const QStringList& retirados);
    void ajustarIndices(const FormaDaTabela& atual, const FormaDaTabela& nova, const QStringList& retirados);
    void ajustarPreenchimento(const FormaDaTabela& atual, const FormaDaTabela& nova);
    qint64 linhasRecusadas(const FormaDaTabela& atual, const FormaDaTabela& nova, const QStringList& semVerificar);
    const Tabela& doCatalogo(const QString& tabela, const char* membro);
    void criarComLinhas(const Tabela& declaracao);
    void darAoDonoDe(const QString& tabela, const QString& referencia);
    ObjetosDoAdministrador doServidor(const FormaDaTabela& antiga);
    qint64 contar(const QString& sql);
    // The count aggregate, named past any look-alike on the login's path.
    QString contagem() const;
    QString nomeDaChavePostgreSQL(const QString& tabela);

    db::Connection& m_conexao;
    QList<ColunaMantida> m_mantidas;
};
