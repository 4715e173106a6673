#include "AlteradorDeEsquema.h"

#include "AcertoDasChaves.h"
#include "Catalogo.h"
#include "Connection.h"
#include "Erro.h"
#include "EsquemaNoBanco.h"
#include "EsquemasDaEstacao.h"
#include "FormaDaTabela.h"
#include "LarguraGuardada.h"
#include "MapaErros.h"
#include "LinhasDoMotor.h"
#include "ObjetosDoAdministrador.h"
#include "PontoDeParada.h"

#include <algorithm>

namespace {

using LinhasDoMotor::texto;

// The table named by "?" in the station's schema, whatever the login's
// path puts before it.
QString tabelaDaEstacao()
{
    return QStringLiteral("pg_catalog.to_regclass(pg_catalog.quote_ident(%1) || '.' || ?)").arg(db::EsquemasDaEstacao::doCaminho());
}
// A table's layout decides whether it changes; a key left NOT VALID or named
// by an earlier rebuild is the end of the upgrade's to mend.
constexpr auto Estrutura = EsquemaNoBanco::Comparacao::Estrutura;

QString lista(const QStringList& nomes)
{
    return QLatin1String(" (") + nomes.join(QLatin1String(", ")) + QLatin1Char(')');
}

[[noreturn]] void recusar(const char* membro, const QString& motivo)
{
    throw Erro(db::ErroAdo::ErroNoComando, motivo, QLatin1String("AlteradorDeEsquema.") + QLatin1String(membro));
}

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ehTexto(const QString& tipo)
{
    return tipo.startsWith(QLatin1String("varchar")) || tipo.startsWith(QLatin1String("char")) || tipo == QLatin1String("text");
}

bool ehInteiro(const QString& tipo)
{
    return tipo.endsWith(QLatin1String("int")) || tipo == QLatin1String("integer");
}

bool ehNumero(const QString& tipo)
{
    return ehInteiro(tipo) || tipo.startsWith(QLatin1String("numeric")) || tipo == QLatin1String("real") ||
           tipo == QLatin1String("double precision");
}

// Whether the trimmed text `t` is written as a number of the kind: digits
// with an optional sign, and a point with digits after it for a fraction.
QString escritoComoNumero(const QString& t, bool inteiro, bool sqlite)
{
    if (!sqlite)
        return QStringLiteral("%1 OPERATOR(pg_catalog.~) '^[+-]{0,1}[0-9]+%2$'").arg(t, inteiro ? QString() : QStringLiteral("([.][0-9]+){0,1}"));
    const QString u = QStringLiteral("(CASE WHEN %1 GLOB '[+-]*' THEN SUBSTR(%1, 2) ELSE %1 END)").arg(t);
    if (inteiro) return QStringLiteral("(%1 GLOB '[0-9]*' AND %1 NOT GLOB '*[^0-9]*')").arg(u);
    return QStringLiteral("(%1 GLOB '[0-9]*' AND %1 NOT GLOB '*[^0-9.]*' AND %1 NOT GLOB '*.*.*' AND %1 NOT GLOB '*.')")
        .arg(u);
}

// A text column turned into a number: a text written as one is cast; any
// other (empty, blank, a letter) becomes 0, which the records already read
// for it, where PostgreSQL's cast would fail the step and SQLite's copy
// would leave a text in the number column. NULL stays NULL.
QString numeroDoTexto(const QString& coluna, const QString& tipo, bool sqlite)
{
    const QString t = QStringLiteral("TRIM(%1)").arg(coluna);
    return QStringLiteral("CASE WHEN %1 THEN CAST(%2 AS %3) WHEN %4 IS NULL THEN NULL ELSE 0 END")
        .arg(escritoComoNumero(t, ehInteiro(tipo), sqlite), t, tipo, coluna);
}

// A child's foreign key to a table being rebuilt on PostgreSQL, which ties
// it to the old table itself rather than to its name.
struct Filha {
    QString tabela;
    QString nome;
    QString definicao;  // "FOREIGN KEY (...) REFERENCES ...", with NOT VALID when it was
    QStringList colunasPai;  // the referenced columns
};

QList<Filha> filhasNoPostgreSQL(db::Connection& conexao, const QString& tabela)
{
    QList<Filha> filhas;
    LinhasDoMotor::paraCada(conexao,
                            QStringLiteral("SELECT t.relname AS Nm_Tabela, c.conname AS Nm_Estrangeira,"
                                           " pg_catalog.pg_get_constraintdef(c.oid) AS Ds_Definicao,"
                                           " pg_catalog.array_to_string(ARRAY(SELECT a.attname FROM"
                                           " pg_catalog.pg_attribute a WHERE a.attrelid = c.confrelid AND a.attnum ="
                                           " ANY (c.confkey)), ',') AS Nm_ColunasPai"
                                           " FROM pg_catalog.pg_constraint c"
                                           " JOIN pg_catalog.pg_class t ON t.oid = c.conrelid WHERE c.contype = 'f'"
                                           " AND c.confrelid = %1 AND c.conrelid <> c.confrelid")
                                .arg(tabelaDaEstacao()),
                            {Variant(tabela)}, [&](db::Recordset& rs) {
                                filhas.append({texto(rs, "Nm_Tabela"), texto(rs, "Nm_Estrangeira"),
                                               texto(rs, "Ds_Definicao"),
                                               texto(rs, "Nm_ColunasPai").split(QLatin1Char(','), Qt::SkipEmptyParts)});
                            });
    return filhas;
}

// The same column names in any order, as a foreign key may name a key's.
bool mesmoConjunto(QStringList a, QStringList b)
{
    for (QStringList* l : {&a, &b}) {
        for (QString& n : *l) n = n.toLower();
        l->sort();
    }
    return a == b;
}

// The column sets of the table's unique indexes, its key's among them.
QList<QStringList> unicosNoPostgreSQL(db::Connection& conexao, const QString& tabela)
{
    QList<QStringList> unicos;
    LinhasDoMotor::paraCada(conexao,
                            QStringLiteral("SELECT pg_catalog.array_to_string(ARRAY(SELECT a.attname FROM"
                                           " pg_catalog.pg_attribute a WHERE a.attrelid = x.indrelid AND a.attnum ="
                                           " ANY (x.indkey)), ',') AS Nm_Colunas FROM pg_catalog.pg_index x"
                                           " WHERE x.indrelid = %1 AND x.indisunique AND x.indpred IS NULL")
                                .arg(tabelaDaEstacao()),
                            {Variant(tabela)}, [&](db::Recordset& rs) {
                                unicos.append(texto(rs, "Nm_Colunas").split(QLatin1Char(','), Qt::SkipEmptyParts));
                            });
    return unicos;
}

// A foreign key that read the old key over columns neither the new key nor
// a unique index names cannot be made again, and the new key is what the
// step is for: the step stops, its transaction leaving the station as it
// was, naming each such key and what the administrator does, where the
// server would stop in its own words.
void recusarFilhasSemChave(db::Connection& conexao, const QString& tabela, const QList<Filha>& filhas,
                           const QStringList& chave)
{
    const QList<QStringList> unicos = filhas.isEmpty() ? QList<QStringList>() : unicosNoPostgreSQL(conexao, tabela);
    QStringList motivos;
    for (const Filha& f : filhas)
        if (std::none_of(unicos.begin(), unicos.end(), [&](const QStringList& u) { return mesmoConjunto(u, f.colunasPai); }))
            motivos << QStringLiteral("A atualização muda a chave da tabela %1 para%2, que não serve à chave estrangeira "
                                      "%3 da tabela %4: o administrador do servidor a remove (ALTER TABLE %4 DROP "
                                      "CONSTRAINT %3) ou a faz sobre a nova chave, e inicia de novo.")
                           .arg(tabela, lista(chave), f.nome, f.tabela);
    if (!motivos.isEmpty()) recusar("ajustarAoCatalogo", motivos.join(QLatin1Char(' ')));
}

// The layout without the column, and without the key, indexes and foreign
// keys that name it, as PostgreSQL's DROP COLUMN leaves a table.
FormaDaTabela semColuna(FormaDaTabela forma, const QString& coluna)
{
    const auto nomeia = [&](const QStringList& nomes) { return nomes.contains(coluna, Qt::CaseInsensitive); };
    forma.colunas.removeIf([&](const FormaDaTabela::Coluna& c) { return mesmoNome(c.nome, coluna); });
    if (nomeia(forma.chave)) forma.chave.clear();
    forma.indices.removeIf([&](const FormaDaTabela::Indice& i) { return nomeia(i.colunas); });
    forma.estrangeiras.removeIf([&](const FormaDaTabela::Estrangeira& e) { return nomeia(e.colunas); });
    return forma;
}

}  // namespace

void AlteradorDeEsquema::executar(const QString& sql)
{
    m_conexao.Execute(sql);
}

bool AlteradorDeEsquema::sqlite() const
{
    return m_conexao.motor() == db::Motor::SQLite;
}

FormaDaTabela AlteradorDeEsquema::formaAtual(const QString& tabela, const char* membro)
{
    std::optional<FormaDaTabela> forma = EsquemaNoBanco::lerTabela(m_conexao, tabela);
    if (!forma) recusar(membro, QStringLiteral("A tabela %1 não existe.").arg(tabela));
    forma->nome = tabela;
    return *forma;
}

QStringList AlteradorDeEsquema::chaveDoPai(const QString& tabelaPai, const char* membro)
{
    return formaAtual(tabelaPai, membro).chave;
}

FormaDaTabela AlteradorDeEsquema::formaDeclarada(const QString& tabela, const Tabela& declaracao)
{
    FormaDaTabela forma = FormaDaTabela::daDeclaracao(declaracao, m_conexao.motor());
    forma.nome = tabela;
    QList<FormaDaTabela::Estrangeira> estrangeiras;
    for (FormaDaTabela::Estrangeira e : forma.estrangeiras) {
        const bool propria = mesmoNome(e.tabelaPai, tabela);
        const std::optional<FormaDaTabela> pai =
            propria ? std::optional<FormaDaTabela>(forma) : EsquemaNoBanco::lerTabela(m_conexao, e.tabelaPai);
        if (!pai) continue;
        if (e.colunasPai.isEmpty()) e.colunasPai = pai->chave;
        estrangeiras.append(e);
    }
    forma.estrangeiras = estrangeiras;
    return forma;
}

void AlteradorDeEsquema::criarTabela(const Tabela& tabela)
{
    const FormaDaTabela forma = formaDeclarada(tabela.nome(), tabela);
    executar(forma.criacao());
    darAoDonoDe(forma.nome, QStringLiteral("Parametro"));
    for (const FormaDaTabela::Indice& i : forma.indices) executar(forma.criacaoDoIndice(i));
}

// A login that upgrades the station as a member of the role owning its
// tables creates each table as itself; every other login of the station,
// a member of that role as well, would then be refused the table. So the
// table goes to the owner of `referencia` in the same step, where the login
// may act as that owner (a superuser always may).
void AlteradorDeEsquema::darAoDonoDe(const QString& tabela, const QString& referencia)
{
    if (sqlite()) return;
    QString dono;
    LinhasDoMotor::paraCada(m_conexao,
                            QStringLiteral("SELECT pg_catalog.quote_ident(pg_catalog.pg_get_userbyid(c.relowner)) AS "
                                           "Ds_Dono FROM pg_catalog.pg_class c WHERE c.oid = %1 AND c.relowner <> "
                                           "(SELECT r.oid FROM pg_catalog.pg_roles r WHERE r.rolname = CURRENT_USER) "
                                           "AND pg_catalog.pg_has_role(c.relowner, 'MEMBER')")
                                .arg(tabelaDaEstacao()),
                            {Variant(referencia.toLower())}, [&](db::Recordset& rs) { dono = texto(rs, "Ds_Dono"); });
    if (!dono.isEmpty()) executar(QStringLiteral("ALTER TABLE %1 OWNER TO %2").arg(tabela, dono));
}

// A new table is created by the login and given to the owner (darAoDonoDe),
// and the server lets a table go only to an owner who may create in its
// schema: both must, or the step stops half-way in the server's words.
std::optional<ObjetosDoAdministrador::Impedimento> AlteradorDeEsquema::impedimentoDeCriarTabelas()
{
    if (sqlite()) return std::nullopt;
    QString esquema;
    QString quem;
    LinhasDoMotor::paraCada(
        m_conexao,
        QStringLiteral("SELECT pg_catalog.quote_ident(n.nspname) AS Nm_Esquema, CASE WHEN NOT "
                       "pg_catalog.has_schema_privilege(n.oid, 'CREATE') AND NOT pg_catalog.pg_has_role(c.relowner, "
                       "'MEMBER') THEN pg_catalog.quote_ident(CURRENT_USER::text) WHEN NOT "
                       "pg_catalog.has_schema_privilege(c.relowner, n.oid, 'CREATE') THEN "
                       "pg_catalog.quote_ident(pg_catalog.pg_get_userbyid(c.relowner)) END AS Nm_Papel "
                       "FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                       "WHERE c.oid = %1")
            .arg(tabelaDaEstacao()),
        {Variant(QStringLiteral("parametro"))}, [&](db::Recordset& rs) {
            esquema = texto(rs, "Nm_Esquema");
            quem = texto(rs, "Nm_Papel");
        });
    if (quem.isEmpty()) return std::nullopt;
    return ObjetosDoAdministrador::Impedimento{
        QStringLiteral("A atualização cria tabelas que a estação ainda não tem no esquema %1, e %2 não pode criar "
                       "tabelas nele (CREATE)")
            .arg(esquema, quem),
        QStringLiteral("O administrador do servidor dá esse direito com GRANT CREATE ON SCHEMA %1 TO %2").arg(esquema, quem)};
}

void AlteradorDeEsquema::adicionarColuna(const QString& tabela, const Coluna& coluna)
{
    executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(tabela, coluna.ddl(m_conexao.motor())));
}

void AlteradorDeEsquema::removerColuna(const QString& tabela, const QString& coluna)
{
    const QString direto = QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabela, coluna);
    if (!sqlite()) return executar(direto);
    const FormaDaTabela forma = formaAtual(tabela, "removerColuna");
    if (!forma.temColuna(coluna)) recusar("removerColuna", QStringLiteral("A coluna %1.%2 não existe.").arg(tabela, coluna));
    if (!forma.colunaRestrita(coluna)) return executar(direto);
    reconstruirForma(forma, semColuna(forma, coluna), {});
}

void AlteradorDeEsquema::removerColunas(const QString& tabela, const QStringList& colunas)
{
    if (sqlite()) {
        for (const QString& coluna : colunas) removerColuna(tabela, coluna);
        return;
    }
    QStringList clausulas;
    for (const QString& coluna : colunas) clausulas << QStringLiteral("DROP COLUMN ") + coluna;
    executar(QStringLiteral("ALTER TABLE %1 %2").arg(tabela, clausulas.join(QLatin1String(", "))));
}

void AlteradorDeEsquema::renomearColuna(const QString& tabela, const QString& de, const QString& para)
{
    executar(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(tabela, de, para));
}

void AlteradorDeEsquema::renomearTabela(const QString& de, const QString& para)
{
    executar(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(de, para));
}

void AlteradorDeEsquema::alterarTipo(const QString& tabela, const QString& coluna, TipoColuna tipo)
{
    const FormaDaTabela antiga = formaAtual(tabela, "alterarTipo");
    FormaDaTabela nova = antiga;
    FormaDaTabela::Coluna* c = nova.coluna(coluna);
    if (!c) recusar("alterarTipo", QStringLiteral("A coluna %1.%2 não existe.").arg(tabela, coluna));
    c->nome = coluna;  // for the words, as the step names it
    c->tipo = tipo.ddl(m_conexao.motor()).toLower();
    nova = manterLarguras(antiga, nova, tabela);
    // SQLite keeps no width: a widened text stays TEXT.
    if (nova.coluna(coluna)->tipo == antiga.coluna(coluna)->tipo) return;
    if (sqlite()) return reconstruirForma(antiga, nova, {});
    executar(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING %4")
                 .arg(tabela, coluna, nova.coluna(coluna)->tipo, origemPorNome(antiga, nova, coluna)));
}

void AlteradorDeEsquema::alterarNulidade(const QString& tabela, const QString& coluna, Nulidade nulidade)
{
    const bool naoNulo = nulidade == Nulidade::NaoNulo;
    if (!sqlite())
        return executar(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 %3")
                            .arg(tabela, coluna, naoNulo ? QStringLiteral("SET NOT NULL") : QStringLiteral("DROP NOT NULL")));
    const FormaDaTabela antiga = formaAtual(tabela, "alterarNulidade");
    FormaDaTabela nova = antiga;
    FormaDaTabela::Coluna* c = nova.coluna(coluna);
    if (!c) recusar("alterarNulidade", QStringLiteral("A coluna %1.%2 não existe.").arg(tabela, coluna));
    if (c->naoNulo == naoNulo) return;
    c->naoNulo = naoNulo;
    reconstruirForma(antiga, nova, {});
}

void AlteradorDeEsquema::adicionarChavePrimaria(const QString& tabela, const QStringList& colunas)
{
    if (!sqlite()) {
        return executar(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY").arg(tabela) + lista(colunas));
    }
    const FormaDaTabela antiga = formaAtual(tabela, "adicionarChavePrimaria");
    if (!antiga.chave.isEmpty())
        recusar("adicionarChavePrimaria", QStringLiteral("A tabela %1 já tem chave primária.").arg(tabela));
    FormaDaTabela nova = antiga;
    nova.chave = colunas;
    for (const QString& nome : colunas) {
        FormaDaTabela::Coluna* c = nova.coluna(nome);
        if (!c) recusar("adicionarChavePrimaria", QStringLiteral("A coluna %1.%2 não existe.").arg(tabela, nome));
        c->naoNulo = true;
    }
    reconstruirForma(antiga, nova, {});
}

void AlteradorDeEsquema::removerChavePrimaria(const QString& tabela)
{
    const QString nome = sqlite() ? QString() : nomeDaChavePostgreSQL(tabela);
    const FormaDaTabela antiga = formaAtual(tabela, "removerChavePrimaria");
    if (antiga.chave.isEmpty())
        recusar("removerChavePrimaria", QStringLiteral("A tabela %1 não tem chave primária.").arg(tabela));
    if (!sqlite()) return executar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, nome));
    FormaDaTabela nova = antiga;
    nova.chave.clear();
    reconstruirForma(antiga, nova, {});
}

void AlteradorDeEsquema::adicionarEstrangeira(const QString& tabela, const Tabela::Estrangeira& estrangeira,
                                              Verificacao verificacao)
{
    Tabela::Estrangeira e = estrangeira;
    if (e.colunasPai.isEmpty()) e.colunasPai = chaveDoPai(e.tabelaPai, "adicionarEstrangeira");
    const bool verificar = verificacao == Verificacao::Verificar;
    if (!sqlite())
        return executar(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY").arg(tabela, e.nome) +
                        lista(e.colunas) + QLatin1String(" REFERENCES ") + e.tabelaPai + lista(e.colunasPai) +
                        (verificar ? QString() : QStringLiteral(" NOT VALID")));
    const FormaDaTabela antiga = formaAtual(tabela, "adicionarEstrangeira");
    // A constraint's name is the table's once, as the servers keep it.
    if (std::any_of(antiga.estrangeiras.begin(), antiga.estrangeiras.end(),
                    [&](const FormaDaTabela::Estrangeira& f) { return mesmoNome(f.nome, e.nome); }))
        recusar("adicionarEstrangeira", QStringLiteral("A restrição %1 da tabela %2 já existe.").arg(e.nome, tabela));
    if (!EsquemaNoBanco::lerTabela(m_conexao, e.tabelaPai))
        recusar("adicionarEstrangeira", QStringLiteral("A tabela %1 não existe.").arg(e.tabelaPai));
    FormaDaTabela nova = antiga;
    nova.estrangeiras.append({e.nome, e.colunas, e.tabelaPai, e.colunasPai, true});
    reconstruirForma(antiga, nova, {});
    if (verificar) verificarEstrangeira(nova, e);
}

void AlteradorDeEsquema::removerEstrangeira(const QString& tabela, const QString& nome)
{
    if (!sqlite()) return executar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, nome));
    const FormaDaTabela antiga = formaAtual(tabela, "removerEstrangeira");
    FormaDaTabela nova = antiga;
    if (!nova.estrangeiras.removeIf([&](const FormaDaTabela::Estrangeira& e) { return mesmoNome(e.nome, nome); }))
        recusar("removerEstrangeira", QStringLiteral("A restrição %1 da tabela %2 não existe.").arg(nome, tabela));
    reconstruirForma(antiga, nova, {});
}

void AlteradorDeEsquema::exigirEstrangeiras(const QString& tabela, const QStringList& nomes)
{
    const FormaDaTabela forma = formaAtual(tabela, "removerEstrangeira");
    for (const QString& nome : nomes)
        if (std::none_of(forma.estrangeiras.begin(), forma.estrangeiras.end(),
                         [&](const FormaDaTabela::Estrangeira& e) { return mesmoNome(e.nome, nome); }))
            recusar("removerEstrangeira", QStringLiteral("A restrição %1 da tabela %2 não existe.").arg(nome, tabela));
}

void AlteradorDeEsquema::criarIndice(const QString& tabela, const Tabela::Indice& indice)
{
    executar(FormaDaTabela{tabela, {}, {}, {}, {}, {}, 0}.criacaoDoIndice({indice.nome, indice.unico, indice.colunas}));
}

void AlteradorDeEsquema::removerIndice(const QString& nome)
{
    executar(QStringLiteral("DROP INDEX ") + nome);
}

void AlteradorDeEsquema::reconstruir(const QString& tabela, const Tabela& novaForma, const Copia& copia)
{
    reconstruirForma(formaAtual(tabela, "reconstruir"), formaDeclarada(tabela, novaForma), copia);
}

void AlteradorDeEsquema::reconstruirForma(const FormaDaTabela& antiga, const FormaDaTabela& nova, const Copia& copia)
{
    reconstruirForma(antiga, nova, copia, doServidor(antiga));
}

// What a step's rebuild carries of a PostgreSQL table besides its layout
// and owner: the grants others hold on it, its comment and its storage
// options but the fill factor, which the rebuild keeps as it is. The
// columns' own grants and comments stay behind, the step's new form naming
// columns of its own.
ObjetosDoAdministrador AlteradorDeEsquema::doServidor(const FormaDaTabela& antiga)
{
    ObjetosDoAdministrador objetos;
    if (sqlite()) return objetos;
    const QString sql = QStringLiteral(
        "WITH c AS (SELECT c.oid, c.relowner, c.relacl, c.reloptions FROM pg_catalog.pg_class c WHERE c.oid = %1),"
        " quem AS (SELECT g.oid AS Cd_Papel, pg_catalog.quote_ident(g.rolname) AS Nm_Papel FROM pg_catalog.pg_roles g"
        " UNION ALL SELECT 0, 'PUBLIC')"
        " SELECT 'GRANT ' || a.privilege_type || ' ON TABLE %2 TO ' || q.Nm_Papel ||"
        " CASE WHEN a.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END AS Ds_Comando"
        " FROM c CROSS JOIN LATERAL pg_catalog.aclexplode(c.relacl) a JOIN quem q ON q.Cd_Papel = a.grantee"
        " WHERE a.grantee <> c.relowner"
        " UNION ALL SELECT 'COMMENT ON TABLE %2 IS ' || pg_catalog.quote_literal(d.description)"
        " FROM c JOIN pg_catalog.pg_description d ON d.objoid = c.oid AND d.objsubid = 0"
        " AND d.classoid = 'pg_catalog.pg_class'::pg_catalog.regclass"
        " UNION ALL SELECT 'ALTER TABLE %2 SET (' || pg_catalog.quote_ident(o.option_name) || ' = ' ||"
        " pg_catalog.quote_literal(o.option_value) || ')'"
        " FROM c CROSS JOIN LATERAL pg_catalog.pg_options_to_table(c.reloptions) o WHERE o.option_name <> 'fillfactor'");
    LinhasDoMotor::paraCada(m_conexao, sql.arg(tabelaDaEstacao(), antiga.nome), {Variant(antiga.nome.toLower())},
                            [&](db::Recordset& rs) { objetos.recriacoes << texto(rs, "Ds_Comando"); });
    return objetos;
}

void AlteradorDeEsquema::reconstruirForma(const FormaDaTabela& antiga, const FormaDaTabela& declarada, const Copia& copia,
                                          const ObjetosDoAdministrador& alheios)
{
    const FormaDaTabela nova = manterLarguras(antiga, declarada, declarada.nome);
    for (const QString& remocao : alheios.remocoes) executar(remocao);
    const QString temporaria = QStringLiteral("Tmp_") + nova.nome;
    const QList<Filha> filhas = sqlite() ? QList<Filha>() : filhasNoPostgreSQL(m_conexao, nova.nome);
    for (const Filha& f : filhas) executar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(f.tabela, f.nome));
    // A reference to itself names the copy, which both engines carry over
    // to the table's own name when the copy takes it.
    // On PostgreSQL the table's own foreign keys come after the copy, NOT
    // VALID: the rows carried over are not checked, as on SQLite, where the
    // caller's transaction has foreign keys off.
    FormaDaTabela emCriacao = nova;
    if (!sqlite()) emCriacao.estrangeiras.clear();
    // A new form that names no fill factor keeps the table's own.
    if (emCriacao.fatorDePreenchimento == 0) emCriacao.fatorDePreenchimento = antiga.fatorDePreenchimento;
    for (FormaDaTabela::Estrangeira& e : emCriacao.estrangeiras)
        if (mesmoNome(e.tabelaPai, nova.nome)) e.tabelaPai = temporaria;
    executar(emCriacao.criacao(temporaria, alheios.definicoes));
    darAoDonoDe(temporaria, antiga.nome);
    FormaDaTabela copiada = nova;
    copiada.colunas += alheios.colunas;
    copiarLinhas(antiga, copiada, temporaria, copia);
    PontoDeParada::aqui("AlteradorDeEsquema.reconstruir");
    executar(QStringLiteral("DROP TABLE ") + nova.nome);
    executar(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temporaria, nova.nome));
    for (const FormaDaTabela::Indice& i : nova.indices) executar(nova.criacaoDoIndice(i));
    if (!sqlite())
        for (const FormaDaTabela::Estrangeira& e : nova.estrangeiras)
            adicionarEstrangeira(nova.nome, {e.nome, e.colunas, e.tabelaPai, e.colunasPai}, Verificacao::SemVerificar);
    for (const QString& recriacao : alheios.recriacoes) executar(recriacao);
    for (const Filha& f : filhas)
        executar(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3").arg(f.tabela, f.nome, f.definicao));
}

FormaDaTabela AlteradorDeEsquema::manterLarguras(const FormaDaTabela& antiga, FormaDaTabela nova,
                                                const QString& nomeNasPalavras)
{
    for (FormaDaTabela::Coluna& c : nova.colunas) {
        const FormaDaTabela::Coluna* guardada = antiga.coluna(c.nome);
        if (!guardada) continue;
        const std::optional<QString> largura =
            LarguraGuardada::excedente(m_conexao, antiga.nome, guardada->nome, guardada->tipo, c.tipo);
        if (!largura) continue;
        m_mantidas.append({nomeNasPalavras, c.nome, c.tipo, guardada->tipo, *largura});
        c.tipo = guardada->tipo;
    }
    return nova;
}

// PostgreSQL does not assign a text to a number column: a column copied
// into another type is cast, as alterarTipo casts it in place.
QString AlteradorDeEsquema::origemPorNome(const FormaDaTabela& antiga, const FormaDaTabela& nova, const QString& coluna) const
{
    const QString antigo = antiga.coluna(coluna)->tipo;
    const QString tipo = nova.coluna(coluna)->tipo;
    if (antigo == tipo) return coluna;
    if (ehTexto(antigo) && ehNumero(tipo)) return numeroDoTexto(coluna, tipo, sqlite());
    return sqlite() ? coluna : QStringLiteral("CAST(%1 AS %2)").arg(coluna, tipo);
}

void AlteradorDeEsquema::copiarLinhas(const FormaDaTabela& antiga, const FormaDaTabela& nova, const QString& destino,
                                      const Copia& copia)
{
    QStringList colunas;
    QStringList origens;
    for (const FormaDaTabela::Coluna& c : nova.colunas) {
        const auto dada = std::find_if(copia.begin(), copia.end(), [&](const auto& o) { return mesmoNome(o.first, c.nome); });
        if ((dada == copia.end() && !antiga.temColuna(c.nome)) || c.gerada) continue;
        colunas << c.nome;
        origens << (dada == copia.end() ? origemPorNome(antiga, nova, c.nome) : dada->second);
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT 1 AS Fl_Linha FROM ") + antiga.nome + QLatin1Char(' ') + DialetoSql::limit(1), &m_conexao,
            db::adOpenStatic, db::adLockReadOnly);
    if (colunas.isEmpty() || rs.Eof()) return;
    executar(QLatin1String("INSERT INTO ") + destino + lista(colunas) + QLatin1String(" SELECT ") +
             origens.join(QLatin1String(", ")) + QLatin1String(" FROM ") + antiga.nome);
}

// SQLite adds a foreign key without looking at the rows; the check the
// server makes is asked of the engine for that key alone.
void AlteradorDeEsquema::verificarEstrangeira(const FormaDaTabela& tabela, const Tabela::Estrangeira& e)
{
    QMap<int, QStringList> colunas;  // by the engine's id of each foreign key to the parent
    LinhasDoMotor::paraCadaDoPragma(m_conexao, "foreign_key_list", tabela.nome, [&](db::Recordset& rs) {
        if (mesmoNome(texto(rs, "table"), e.tabelaPai))
            colunas[rs.valor(QStringLiteral("id")).paraLong()] << texto(rs, "from");
    });
    int id = -1;
    for (auto c = colunas.cbegin(); c != colunas.cend(); ++c)
        if (FormaDaTabela::mesmosNomes(c.value(), e.colunas)) id = c.key();
    bool orfa = false;
    LinhasDoMotor::paraCadaDoPragma(m_conexao, "foreign_key_check", tabela.nome, [&](db::Recordset& rs) {
        orfa = orfa || rs.valor(QStringLiteral("fkid")).paraLong() == id;
    });
    if (orfa)
        throw Erro(ErroNumero::ViolacaoIntegridade,
                   QStringLiteral("A instrução ALTER TABLE conflitou com a restrição FOREIGN KEY \"%1\". "
                                  "O conflito ocorreu na tabela \"%2\".")
                       .arg(e.nome, e.tabelaPai),
                   QStringLiteral("AlteradorDeEsquema.adicionarEstrangeira"));
}

QString AlteradorDeEsquema::nomeDaChavePostgreSQL(const QString& tabela)
{
    QString nome;
    LinhasDoMotor::paraCada(m_conexao,
                            QStringLiteral("SELECT conname AS Nm_Chave FROM pg_catalog.pg_constraint"
                                           " WHERE contype = 'p'"
                                           " AND conrelid = %1")
                                .arg(tabelaDaEstacao()),
                            {Variant(tabela)}, [&](db::Recordset& rs) { nome = texto(rs, "Nm_Chave"); });
    return nome;
}

const Tabela& AlteradorDeEsquema::doCatalogo(const QString& tabela, const char* membro)
{
    const Tabela* declaracao = Catalogo::padrao().achar(tabela);
    if (!declaracao) recusar(membro, QStringLiteral("A tabela %1 não está no catálogo.").arg(tabela));
    return *declaracao;
}

void AlteradorDeEsquema::ajustarAoCatalogo(const QString& tabela, const Copia& regras, const QStringList& semVerificar)
{
    ajustarADeclaracao(doCatalogo(tabela, "ajustarAoCatalogo"), regras, semVerificar);
}

void AlteradorDeEsquema::ajustarPreenchimentoAoCatalogo(const QString& tabela)
{
    const Tabela& declaracao = doCatalogo(tabela, "ajustarPreenchimentoAoCatalogo");
    const FormaDaTabela atual = formaAtual(tabela, "ajustarPreenchimentoAoCatalogo");
    ajustarPreenchimento(atual, FormaDaTabela::daDeclaracao(declaracao, m_conexao.motor()));
}

AlteradorDeEsquema::Copia AlteradorDeEsquema::semNulos(const QString& tabela, const QString& valor)
{
    const std::optional<FormaDaTabela> atual = EsquemaNoBanco::lerTabela(m_conexao, tabela);
    const FormaDaTabela declarada = FormaDaTabela::daDeclaracao(doCatalogo(tabela, "semNulos"), m_conexao.motor());
    Copia regras;
    for (const FormaDaTabela::Coluna& c : declarada.colunas) {
        const FormaDaTabela::Coluna* guardada = atual ? atual->coluna(c.nome) : nullptr;
        const QString padrao = c.padrao.isEmpty() ? valor : c.padrao;
        if (guardada && !guardada->naoNulo && c.naoNulo && !padrao.isEmpty())
            regras.append({c.nome, QStringLiteral("COALESCE(%1, %2)").arg(c.nome, padrao)});
    }
    return regras;
}

void AlteradorDeEsquema::recriarDoCatalogo(const QString& tabela)
{
    const Tabela& declaracao = doCatalogo(tabela, "recriarDoCatalogo");
    const std::optional<FormaDaTabela> atual = EsquemaNoBanco::lerTabela(m_conexao, tabela);
    if (!atual) return criarComLinhas(declaracao);
    if (EsquemaNoBanco::diferencas(*atual, formaDeclarada(atual->nome, declaracao), Estrutura).isEmpty()) return;
    // Emptied, the table keeps its owner, grants and the administrator's
    // indexes through the adjustment.
    executar(QStringLiteral("DELETE FROM ") + atual->nome);
    ajustarADeclaracao(declaracao);
    for (const QString& insercao : declaracao.insercoesIniciais()) executar(insercao);
}

void AlteradorDeEsquema::criarComLinhas(const Tabela& declaracao)
{
    criarTabela(declaracao);
    for (const QString& insercao : declaracao.insercoesIniciais()) executar(insercao);
}

// What the system does not name (an administrator's column, index,
// trigger, view) neither makes the table differ nor is changed; a rebuild
// carries it. A rebuild that could not make one of them again is refused
// before anything is changed.
void AlteradorDeEsquema::ajustarADeclaracao(const Tabela& declaracao, const Copia& regras, const QStringList& semVerificar)
{
    const std::optional<FormaDaTabela> lida = EsquemaNoBanco::lerTabela(m_conexao, declaracao.nome());
    if (!lida) return criarComLinhas(declaracao);
    const FormaDaTabela atual =
        ObjetosDoAdministrador::doDeclarado(*lida, formaDeclarada(lida->nome, declaracao), declaracao.retirados());
    const FormaDaTabela nova = manterLarguras(atual, formaDeclarada(lida->nome, declaracao), declaracao.nome());
    const Ajuste ajuste = ajusteNecessario(atual, nova, regras);
    if (ajuste == Ajuste::Nenhum) return ajustarPreenchimento(atual, nova);
    if (ajuste == Ajuste::SoColunas) {
        for (const Coluna& c : declaracao.colunas())
            if (!atual.temColuna(c.nome)) adicionarColuna(atual.nome, c);
        ajustarIndices(atual, nova, declaracao.retirados());
        return ajustarPreenchimento(atual, nova);
    }
    const auto recusarAjuste = [](const QString& motivo) {
        throw Erro(ErroNumero::RegraDeNegocio, motivo, QStringLiteral("AlteradorDeEsquema.ajustarAoCatalogo"));
    };
    if (const qint64 recusadas = linhasRecusadas(atual, nova, semVerificar))
        recusarAjuste(QStringLiteral("A tabela %1 tem %2 linhas que a nova chave recusa, solicite intervenção técnica.")
                    .arg(declaracao.nome(), QString::number(recusadas)));
    if (!sqlite()) {
        ajustarNoLugar(atual, nova, regras, declaracao.retirados());
        // What the clauses could not make so is rebuilt, as SQLite's table is.
        const FormaDaTabela noFim =
            ObjetosDoAdministrador::doDeclarado(formaAtual(atual.nome, "ajustarAoCatalogo"), nova, declaracao.retirados());
        ajustarPreenchimento(noFim, nova);
        if (EsquemaNoBanco::diferencas(noFim, nova, Estrutura).isEmpty()) return;
    }
    const std::optional<FormaDaTabela> antes = EsquemaNoBanco::lerTabela(m_conexao, declaracao.nome());
    const ObjetosDoAdministrador alheios = ObjetosDoAdministrador::ler(m_conexao, *antes, nova, declaracao.retirados());
    if (!alheios.impedimentos.isEmpty()) recusarAjuste(ObjetosDoAdministrador::palavras(alheios.impedimentos));
    reconstruirForma(*antes, nova, regras, alheios);
}

namespace {

bool mesmaEstrangeira(const FormaDaTabela::Estrangeira& a, const FormaDaTabela::Estrangeira& b)
{
    return FormaDaTabela::mesmosNomes(a.colunas, b.colunas) && mesmoNome(a.tabelaPai, b.tabelaPai);
}

bool entre(const QList<FormaDaTabela::Estrangeira>& lista, const FormaDaTabela::Estrangeira& e)
{
    return std::any_of(lista.begin(), lista.end(), [&](const auto& outra) { return mesmaEstrangeira(outra, e); });
}

const QString* regraDe(const AlteradorDeEsquema::Copia& regras, const QString& coluna)
{
    const auto r = std::find_if(regras.begin(), regras.end(), [&](const auto& o) { return mesmoNome(o.first, coluna); });
    return r == regras.end() ? nullptr : &r->second;
}

}  // namespace

// PostgreSQL changes the table where it stands, one ALTER TABLE clause per
// difference, so that whatever the server holds of it and the system does
// not declare (its owner, grants, row security and policies, identity and
// generated columns, publications, rules, statistics, comments, the names
// of its constraints) stays. The new columns are filled by their rules and
// the same-typed ones given theirs before any type changes, so that every
// rule reads the stored row; a changed type converts by the copy's rule
// (origemPorNome) or by the column's own rule. A new key drops the foreign
// keys that name the old one, the administrator's among them, and makes
// them again over it.
void AlteradorDeEsquema::ajustarNoLugar(const FormaDaTabela& atual, const FormaDaTabela& nova, const Copia& regras,
                                        const QStringList& retirados)
{
    const QString& t = atual.nome;
    const bool novaChave = !FormaDaTabela::mesmosNomes(atual.chave, nova.chave);
    const QList<Filha> filhas = novaChave ? filhasNoPostgreSQL(m_conexao, t) : QList<Filha>();
    for (const Filha& f : filhas) executar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(f.tabela, f.nome));
    for (const FormaDaTabela::Estrangeira& e : atual.estrangeiras)
        if (!entre(nova.estrangeiras, e)) removerEstrangeira(t, e.nome);
    if (novaChave && !atual.chave.isEmpty() && !atual.nomeDaChave.isEmpty())
        executar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(t, atual.nomeDaChave));

    QStringList novas;
    QStringList preenchimentos;
    QStringList mudancas;
    for (const FormaDaTabela::Coluna& c : nova.colunas) {
        const FormaDaTabela::Coluna* guardada = atual.coluna(c.nome);
        const QString* regra = regraDe(regras, c.nome);
        if (!guardada) {
            novas << QStringLiteral("ADD COLUMN %1 %2").arg(c.nome, c.tipo) +
                         (c.padrao.isEmpty() ? QString() : QLatin1String(" DEFAULT ") + c.padrao);
            if (regra) preenchimentos << QStringLiteral("%1 = %2").arg(c.nome, *regra);
            if (c.naoNulo) mudancas << QStringLiteral("ALTER COLUMN %1 SET NOT NULL").arg(c.nome);
            continue;
        }
        const bool outroTipo = guardada->tipo != c.tipo;
        if (regra && !outroTipo) preenchimentos << QStringLiteral("%1 = %2").arg(c.nome, *regra);
        if (!guardada->padrao.isEmpty() && (guardada->padrao != c.padrao || outroTipo))
            mudancas << QStringLiteral("ALTER COLUMN %1 DROP DEFAULT").arg(c.nome);
        if (outroTipo)
            mudancas << QStringLiteral("ALTER COLUMN %1 TYPE %2 USING %3")
                            .arg(c.nome, c.tipo, regra ? *regra : origemPorNome(atual, nova, c.nome));
        if ((guardada->padrao != c.padrao || outroTipo) && !c.padrao.isEmpty())
            mudancas << QStringLiteral("ALTER COLUMN %1 SET DEFAULT %2").arg(c.nome, c.padrao);
        if (guardada->naoNulo != c.naoNulo)
            mudancas << QStringLiteral("ALTER COLUMN %1 %2").arg(c.nome, c.naoNulo ? QStringLiteral("SET NOT NULL")
                                                                              : QStringLiteral("DROP NOT NULL"));
    }
    const auto alterar = [&](const QStringList& clausulas) {
        if (!clausulas.isEmpty()) executar(QStringLiteral("ALTER TABLE %1 %2").arg(t, clausulas.join(QLatin1String(", "))));
    };
    alterar(novas);
    if (!preenchimentos.isEmpty())
        executar(QStringLiteral("UPDATE %1 SET %2").arg(t, preenchimentos.join(QLatin1String(", "))));
    alterar(mudancas);
    QStringList retiradas;
    for (const FormaDaTabela::Coluna& c : atual.colunas)
        if (!nova.temColuna(c.nome)) retiradas << c.nome;
    if (!retiradas.isEmpty()) removerColunas(t, retiradas);
    PontoDeParada::aqui("AlteradorDeEsquema.ajustarNoLugar");

    if (novaChave && !nova.chave.isEmpty())
        executar(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY").arg(t, nova.nomeDaChave) + lista(nova.chave));
    // A child's key may name the columns of a declared unique index.
    ajustarIndices(ObjetosDoAdministrador::doDeclarado(formaAtual(t, "ajustarAoCatalogo"), nova, retirados), nova, retirados);
    recusarFilhasSemChave(m_conexao, t, filhas, nova.chave);
    for (const Filha& f : filhas)
        executar(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3").arg(f.tabela, f.nome, f.definicao));
    for (const FormaDaTabela::Estrangeira& e : nova.estrangeiras)
        if (!entre(atual.estrangeiras, e))
            adicionarEstrangeira(t, {e.nome, e.colunas, e.tabelaPai, e.colunasPai}, Verificacao::SemVerificar);
}

AlteradorDeEsquema::Ajuste AlteradorDeEsquema::ajusteNecessario(const FormaDaTabela& atual, const FormaDaTabela& nova,
                                                               const Copia& regras) const
{
    if (EsquemaNoBanco::diferencas(atual, nova, Estrutura).isEmpty()) return Ajuste::Nenhum;
    return soFaltamColunas(atual, nova, regras) ? Ajuste::SoColunas : Ajuste::Reconstrucao;
}

QList<ObjetosDoAdministrador::Impedimento> AlteradorDeEsquema::impedimentoDoAjuste(const QString& tabela,
                                                                                 Mudanca mudanca)
{
    const Tabela& declaracao = doCatalogo(tabela, "impedimentoDoAjuste");
    const std::optional<FormaDaTabela> lida = EsquemaNoBanco::lerTabela(m_conexao, tabela);
    if (!lida) return {};
    // Named as the catalogue names it, for the words.
    const FormaDaTabela declarada = formaDeclarada(declaracao.nome(), declaracao);
    const FormaDaTabela atual = ObjetosDoAdministrador::doDeclarado(*lida, declarada, declaracao.retirados());
    // A column kept wider than the declaration (manterLarguras) is not
    // changed, so nothing of the administrator's meets it; the pre-check
    // notes no kept column, the step does.
    const qsizetype notadas = m_mantidas.size();
    const FormaDaTabela nova = manterLarguras(atual, declarada, declaracao.nome());
    m_mantidas.resize(notadas);
    const Ajuste ajuste = ajusteNecessario(atual, nova, {});
    if (ajuste == Ajuste::Nenhum) return {};
    // PostgreSQL changes the table in place; only SQLite rebuilds it.
    const bool reconstruida = sqlite() && ajuste == Ajuste::Reconstrucao && mudanca == Mudanca::DoCatalogo;
    QList<ObjetosDoAdministrador::Impedimento> impedimentos =
        ObjetosDoAdministrador::noCaminho(m_conexao, *lida, atual, nova);
    impedimentos += ObjetosDoAdministrador::verificacoesRecusadas(
        m_conexao, *lida, atual, nova, [&](const QString& coluna) { return origemPorNome(atual, nova, coluna); });
    impedimentos += numerosQueAConversaoMuda(atual, nova);
    if (reconstruida) impedimentos += ObjetosDoAdministrador::ler(m_conexao, *lida, nova, declaracao.retirados()).impedimentos;
    return impedimentos;
}

// How many of a text column's values written as numbers (with a fraction
// or not) `tipo` would not hold as they are: a fraction an integer loses
// (SQLite keeps any number in any column but turns the fraction into 0
// too), and on PostgreSQL more decimals than the scale or a number past
// the range. A text that is no number becomes 0, as declared, uncounted.
qint64 AlteradorDeEsquema::numerosQueMudam(const QString& tabela, const QString& coluna, const QString& antigo,
                                           const QString& tipo)
{
    if (!ehTexto(antigo)) return 0;
    const QString t = QStringLiteral("TRIM(%1)").arg(coluna);
    QString muda;
    if (sqlite()) {
        if (!ehInteiro(tipo)) return 0;
        muda = QStringLiteral("CAST(%1 AS REAL) <> CAST(CAST(%1 AS REAL) AS INTEGER)").arg(t);
    } else {
        const std::optional<std::pair<QString, int>> limite = LarguraGuardada::limite(tipo);
        if (!limite) return 0;
        muda = QStringLiteral("pg_catalog.min_scale(CAST(%1 AS numeric)) > %2 OR pg_catalog.abs(CAST(%1 AS numeric)) >= %3")
                   .arg(t, QString::number(limite->second), limite->first);
    }
    return contar(QStringLiteral("SELECT %1(*) FROM %2 WHERE %3 AND (%4)")
                      .arg(contagem(), tabela, escritoComoNumero(t, false, sqlite()), muda));
}

// A number the copy's rule would read otherwise than it is written (a
// fraction into an integer becomes 0) or the server refuse (past the
// type's range) is a stored value changed: never converted, named instead.
QList<ObjetosDoAdministrador::Impedimento> AlteradorDeEsquema::numerosQueAConversaoMuda(const FormaDaTabela& atual,
                                                                                      const FormaDaTabela& nova)
{
    QList<ObjetosDoAdministrador::Impedimento> impedimentos;
    for (const FormaDaTabela::Coluna& c : nova.colunas) {
        const FormaDaTabela::Coluna* guardada = atual.coluna(c.nome);
        if (!guardada || guardada->tipo == c.tipo) continue;
        const qint64 valores = numerosQueMudam(atual.nome, guardada->nome, guardada->tipo, c.tipo);
        if (valores == 0) continue;
        const QString coluna = QStringLiteral("%1.%2").arg(nova.nome, c.nome);
        const QString quantos = valores == 1 ? QStringLiteral("1 dos seus valores é um número que esse tipo não guarda "
                                                              "como está")
                                             : QStringLiteral("%1 dos seus valores são números que esse tipo não guarda "
                                                              "como estão")
                                                   .arg(valores);
        impedimentos << ObjetosDoAdministrador::Impedimento{
            QStringLiteral("A atualização não pode mudar o tipo da coluna %1 (de %2 para %3): %4 (uma fração num número "
                           "inteiro, mais casas decimais que as do tipo ou um número fora do seu alcance)")
                .arg(coluna, guardada->tipo, c.tipo, quantos),
            QStringLiteral("Corrija esses valores da coluna %1 para números que %2 guarde").arg(coluna, c.tipo)};
    }
    return impedimentos;
}

// The declared indexes the table holds otherwise made again, those it lacks
// made, the retired ones dropped: a table that differs in its indexes alone
// keeps its rows where they are, and an index the system never named stays.
void AlteradorDeEsquema::ajustarIndices(const FormaDaTabela& atual, const FormaDaTabela& nova, const QStringList& retirados)
{
    const auto mesmo = [](const FormaDaTabela::Indice& a, const FormaDaTabela::Indice& b) {
        return mesmoNome(a.nome, b.nome) && a.unico == b.unico && FormaDaTabela::mesmosNomes(a.colunas, b.colunas);
    };
    const auto em = [&](const QList<FormaDaTabela::Indice>& lista, const FormaDaTabela::Indice& i) {
        return std::any_of(lista.begin(), lista.end(), [&](const auto& outro) { return mesmo(outro, i); });
    };
    const auto doSistema = [&](const FormaDaTabela::Indice& i) {
        return retirados.contains(i.nome, Qt::CaseInsensitive) ||
               std::any_of(nova.indices.begin(), nova.indices.end(), [&](const auto& d) { return mesmoNome(d.nome, i.nome); });
    };
    for (const FormaDaTabela::Indice& i : atual.indices)
        if (doSistema(i) && !em(nova.indices, i)) removerIndice(i.nome);
    for (const FormaDaTabela::Indice& i : nova.indices)
        if (!em(atual.indices, i)) executar(nova.criacaoDoIndice(i));
}

// The declared fill factor set on a table that holds its layout, in place
// and nothing written again: on PostgreSQL the setting takes a lock that the
// table's readers and writers pass (SHARE UPDATE EXCLUSIVE), so a till that
// sells meanwhile is not kept waiting; the pages written from then on keep
// the room, those stored before fill as they are written.
void AlteradorDeEsquema::ajustarPreenchimento(const FormaDaTabela& atual, const FormaDaTabela& nova)
{
    if (nova.fatorDePreenchimento == 0 || nova.fatorDePreenchimento == atual.fatorDePreenchimento) return;
    executar(QStringLiteral("ALTER TABLE %1 SET (fillfactor = %2)")
                 .arg(atual.nome, QString::number(nova.fatorDePreenchimento)));
    PontoDeParada::aqui("AlteradorDeEsquema.ajustarPreenchimento");
}

// Whether adding the columns the live table lacks, each nullable or with a
// default and none filled by a rule, and making its indexes the declared
// ones, makes it the declared one.
bool AlteradorDeEsquema::soFaltamColunas(const FormaDaTabela& atual, const FormaDaTabela& nova, const Copia& regras) const
{
    FormaDaTabela completa = atual;
    completa.indices = nova.indices;
    for (const FormaDaTabela::Coluna& c : nova.colunas) {
        if (atual.temColuna(c.nome)) continue;
        const bool regrada = std::any_of(regras.begin(), regras.end(), [&](const auto& r) { return mesmoNome(r.first, c.nome); });
        if (regrada || (c.naoNulo && c.padrao.isEmpty())) return false;
        completa.colunas.append(c);
    }
    return EsquemaNoBanco::diferencas(completa, nova, Estrutura).isEmpty();
}

// The stored rows the new layout would refuse: those beyond the first of
// each value of a new primary key, and those naming a parent that a new
// foreign key does not find (a column still to be filled is not counted).
qint64 AlteradorDeEsquema::linhasRecusadas(const FormaDaTabela& atual, const FormaDaTabela& nova,
                                           const QStringList& semVerificar)
{
    const auto todas = [&](const QStringList& colunas) {
        return std::all_of(colunas.begin(), colunas.end(), [&](const QString& c) { return atual.temColuna(c); });
    };
    qint64 recusadas = 0;
    if (!nova.chave.isEmpty() && !FormaDaTabela::mesmosNomes(atual.chave, nova.chave) && todas(nova.chave))
        recusadas += contar(QStringLiteral("SELECT %1(*) FROM %2").arg(contagem(), atual.nome))
                     - contar(QStringLiteral("SELECT %1(*) FROM (SELECT DISTINCT %2 FROM %3) Chaves")
                                  .arg(contagem(), nova.chave.join(QLatin1String(", ")), atual.nome));
    for (const FormaDaTabela::Estrangeira& e : nova.estrangeiras) {
        const bool jaExiste = std::any_of(atual.estrangeiras.begin(), atual.estrangeiras.end(), [&](const auto& a) {
            return FormaDaTabela::mesmosNomes(a.colunas, e.colunas) && mesmoNome(a.tabelaPai, e.tabelaPai);
        });
        if (jaExiste || !todas(e.colunas) || semVerificar.contains(e.nome, Qt::CaseInsensitive)) continue;
        recusadas += AcertoDasChaves::linhasRecusadas(m_conexao, atual.nome, e);
    }
    return recusadas;
}

QString AlteradorDeEsquema::contagem() const
{
    return DialetoSql::de(m_conexao.motor()).builtin("count");
}

qint64 AlteradorDeEsquema::contar(const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &m_conexao, db::adOpenStatic, db::adLockReadOnly);
    return static_cast<qint64>(rs.Fields(0).Value().paraDouble());
}
