#include "LoginSemAcesso.h"

namespace teste {

namespace {

using Dono = LoginSemAcesso::Dono;

// The %1 stays in the text until comNomes fills in the login. It covers schema public alone, so a
// case whose station lives in another schema writes its own grant.
const QString DaTabelas = QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1");
const QString SemPermissao = QStringLiteral("não tem permissão nas suas tabelas");

// Wraps a reason in the sentence shared by the owners whom the login must not join. The result is
// still a template: "é superusuário" gives "O dono das tabelas, %2, é superusuário: o usuário %1
// não é feito membro dele...".
QString notaDoDono(const QString& oQue)
{
    // Joined with + and not arg(), which would take %1 and %2 for its own; this also lets oQue
    // carry a placeholder, as the %4 of the superuser's member does.
    return QStringLiteral("O dono das tabelas, %2, ") + oQue
           + QStringLiteral(": o usuário %1 não é feito membro dele. Com esses direitos os programas usam a estação, "
                            "mas não a atualizam para uma versão nova, o que só o dono das tabelas faz; para isso o "
                            "administrador dá as tabelas a um papel comum e faz o usuário membro dele.");
}

// A login with every right on the tables but one.
LoginSemAcesso semODireito(const char* caso, const char* direito)
{
    // The grant must come before the REVOKE, or it would give the right back. The second argument
    // puts a literal %1 in the command, so "SELECT" yields "REVOKE SELECT ON Caixa FROM %1", ready
    // for comNomes.
    return {caso,
            Dono::Superusuario,
            QStringLiteral("public"),
            {DaTabelas, QStringLiteral("REVOKE %1 ON Caixa FROM %2").arg(QLatin1String(direito), QStringLiteral("%1"))},
            SemPermissao,
            {DaTabelas},
            notaDoDono(QStringLiteral("é superusuário"))};
}

// The station's owner a member of a predefined role that reaches the server,
// told as such; the login gets the tables' grants and never that role.
LoginSemAcesso membroDe(const char* caso, const char* papel, const char* oQueFaz, int desde = 13)
{
    // The role's name goes into the note here, before notaDoDono adds its own %1 and %2; the other
    // way round, arg() would write the role where the login belongs. The name also becomes
    // predefinido, which papeis grants to the owner. desde is the first server version the case
    // applies to, 14 for the two roles over all data.
    const QString nome = QLatin1String(papel);
    return {caso, Dono::Comum, QStringLiteral("public"), {}, SemPermissao, {DaTabelas},
            notaDoDono(QStringLiteral("é membro de %1, %2").arg(nome, QString::fromUtf8(oQueFaz))),
            nome, {}, nome, desde};
}

// A function or aggregate of schema sombra in the place of pg_catalog's
// same one, each raising on its first call with its name.
QString sombra(const char* objeto, const char* assinatura, const char* retorno)
{
    // An aggregate's step function is called passo_count, say, but its error must name what the
    // reader called: without the prefix the message is "SOMBRA LIDA: count". Names without the
    // prefix pass unchanged.
    const QString nome = QString::fromLatin1(objeto).remove(QStringLiteral("passo_"));
    return QStringLiteral("CREATE FUNCTION sombra.%1(%2) RETURNS %3 LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                          "'SOMBRA LIDA: %4'; END $$")
        .arg(QLatin1String(objeto), QLatin1String(assinatura), QLatin1String(retorno), nome);
}

// Over no rows it answers as pg_catalog's does (`inicial`, or NULL).
QStringList agregado(const char* nome, const char* argumentos, const char* estado, const char* passo,
                     const char* inicial = nullptr)
{
    // The step function comes first because CREATE AGGREGATE requires its SFUNC to exist. Not
    // being STRICT, it is called even with a NULL state, so the first row raises. For count the
    // pair is sombra.passo_count(bigint) and sombra.count(*) with STYPE = bigint, INITCOND = '0'.
    const QString funcao = QStringLiteral("passo_%1").arg(QLatin1String(nome));
    // With no INITCOND the state starts as NULL, which is what min or max return over no rows;
    // count needs its '0'.
    const QString comInicial = inicial ? QStringLiteral(", INITCOND = '%1'").arg(QLatin1String(inicial)) : QString();
    return {sombra(funcao.toLatin1().constData(), passo, estado),
            QStringLiteral("CREATE AGGREGATE sombra.%1(%2) (SFUNC = sombra.%3, STYPE = %4%5)")
                .arg(QLatin1String(nome), QLatin1String(argumentos), funcao, QLatin1String(estado), comInicial)};
}

// Each case, in the form of a server that fixes a membership's inheritance
// when granted (16 on) or not.
QList<LoginSemAcesso> casos(bool herancaPelaConcessao)
{
    // A login member of %2 that does not inherit its rights: by the grant,
    // or by its own NOINHERIT where the grant follows it.
    const QStringList semHeranca =
        herancaPelaConcessao ? QStringList{QStringLiteral("GRANT %2 TO %1 WITH INHERIT FALSE")}
                             : QStringList{QStringLiteral("GRANT %2 TO %1"), QStringLiteral("ALTER ROLE %1 NOINHERIT")};
    // An owner with far-reaching powers is answered with table grants and a note, while a plain
    // owner, or one that merely creates databases, is answered with membership (GRANT %2 TO %1).
    // In the shadow case pg_catalog is listed after sombra on purpose: left out of search_path,
    // PostgreSQL searches it first and the shadows would not be reached. Both forms of the list
    // must keep the same cases in the same order; herancaPelaConcessao may change only their
    // contents.
    return {
        {"sem grant, estação do superusuário", Dono::Superusuario, QStringLiteral("public"), {}, SemPermissao,
         {DaTabelas}, notaDoDono(QStringLiteral("é superusuário"))},
        {"sem grant, dono que cria bancos", Dono::CriaBancos, QStringLiteral("public"), {}, SemPermissao,
         {QStringLiteral("GRANT %2 TO %1")},
         QStringLiteral("Como membro de %2, que pode criar bancos de dados, o usuário %1 também poderá criá-los (SET "
                        "ROLE %2).")},
        {"sem grant, dono que cria papéis", Dono::CriaPapeis, QStringLiteral("public"), {}, SemPermissao, {DaTabelas},
         notaDoDono(QStringLiteral("pode criar papéis (CREATEROLE)"))},
        {"sem grant, dono que ignora a segurança por linha", Dono::IgnoraSeguranca, QStringLiteral("public"), {},
         SemPermissao, {DaTabelas}, notaDoDono(QStringLiteral("ignora a segurança por linha (BYPASSRLS)"))},
        {"sem grant, dono membro do superusuário", Dono::MembroDoSuperusuario, QStringLiteral("public"), {},
         SemPermissao, {DaTabelas}, notaDoDono(QStringLiteral("pode agir como superusuário (SET ROLE %4)"))},
        {"membro NOINHERIT do dono", Dono::Comum, QStringLiteral("public"), semHeranca,
         herancaPelaConcessao ? QStringLiteral("é membro de %2, mas não herda os seus direitos (INHERIT FALSE)")
                              : QStringLiteral("é membro de %2, mas não herda os seus direitos (NOINHERIT)"),
         {herancaPelaConcessao ? QStringLiteral("GRANT %2 TO %1 WITH INHERIT TRUE")
                               : QStringLiteral("ALTER ROLE %1 INHERIT")},
         {}},
        {"membro NOINHERIT do superusuário", Dono::Superusuario, QStringLiteral("public"), semHeranca, SemPermissao,
         {DaTabelas}, notaDoDono(QStringLiteral("é superusuário"))},
        {"esquema próprio do login", Dono::Comum, QStringLiteral("public"),
         {QStringLiteral("GRANT %2 TO %1"), QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %1")},
         QStringLiteral("não chega a ela pelo seu search_path (\"$user\", public)"),
         {QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = public")}, {}},
        {"estação no esquema do dono", Dono::Comum, QStringLiteral("posto"), {QStringLiteral("GRANT %2 TO %1")},
         QStringLiteral("não chega a ela pelo seu search_path (\"$user\", public)"),
         {QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = posto")}, {}},
        {"pg_temp antes do esquema da estação", Dono::Comum, QStringLiteral("public"),
         {QStringLiteral("GRANT %2 TO %1"), QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = pg_temp, public")},
         QStringLiteral("não chega a ela pelo seu search_path (pg_temp, public)"),
         {QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = public")}, {}},
        {"search_path vazio", Dono::Comum, QStringLiteral("public"),
         {QStringLiteral("GRANT %2 TO %1"), QStringLiteral("ALTER ROLE %1 SET search_path = ''")},
         QStringLiteral("não chega a ela pelo seu search_path (vazio)"),
         {QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = public")}, {}},
        {"sombras das funções dos leitores no caminho, antes do catálogo", Dono::Comum, QStringLiteral("public"),
         LoginSemAcesso::sombrasDosLeitores()
             + QStringList{QStringLiteral("GRANT USAGE ON SCHEMA sombra TO %1"), QStringLiteral("GRANT %2 TO %1"),
                           QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = sombra, pg_catalog, public")},
         QStringLiteral("não chega a ela pelo seu search_path (sombra, pg_catalog, public)"),
         {QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = public")}, {}},
        {"sem USAGE no esquema", Dono::Comum, QStringLiteral("posto"),
         {QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA posto TO %1"),
          QStringLiteral("ALTER ROLE %1 IN DATABASE %3 SET search_path = posto")},
         QStringLiteral("não tem acesso ao esquema posto (USAGE)"), {QStringLiteral("GRANT USAGE ON SCHEMA posto TO %1")},
         {}},
        semODireito("sem SELECT", "SELECT"),
        semODireito("sem INSERT", "INSERT"),
        semODireito("sem UPDATE", "UPDATE"),
        semODireito("sem DELETE", "DELETE"),
        {"sem TEMPORARY no banco", Dono::Superusuario, QStringLiteral("public"),
         {DaTabelas, QStringLiteral("REVOKE TEMPORARY ON DATABASE %3 FROM PUBLIC")},
         QStringLiteral("não pode criar tabelas temporárias no banco (TEMPORARY)"),
         {QStringLiteral("GRANT TEMPORARY ON DATABASE %3 TO %1")}, {}},
        membroDe("sem grant, dono membro de pg_execute_server_program", "pg_execute_server_program",
                 "que executa programas no servidor como o usuário do sistema do PostgreSQL"),
        membroDe("sem grant, dono membro de pg_read_server_files", "pg_read_server_files",
                 "que lê os arquivos do servidor"),
        membroDe("sem grant, dono membro de pg_write_server_files", "pg_write_server_files",
                 "que grava arquivos no servidor"),
        membroDe("sem grant, dono membro de pg_read_all_data", "pg_read_all_data",
                 "que lê todas as tabelas de todos os bancos do servidor", 14),
        membroDe("sem grant, dono membro de pg_write_all_data", "pg_write_all_data",
                 "que grava em todas as tabelas de todos os bancos do servidor", 14),
        {"sem grant, dono com REPLICATION", Dono::Replica, QStringLiteral("public"), {}, SemPermissao, {DaTabelas},
         notaDoDono(QStringLiteral("pode copiar todos os bancos do servidor por replicação (REPLICATION)")), {}, {},
         QStringLiteral("%2")},
        {"sem grant, dono membro de um papel com REPLICATION", Dono::MembroDeUmPapel, QStringLiteral("public"), {},
         SemPermissao, {DaTabelas},
         notaDoDono(QStringLiteral("pode agir como %2_papel, que copia todos os bancos do servidor por replicação "
                                   "(SET ROLE %2_papel)")),
         {}, QStringLiteral("REPLICATION"), QStringLiteral("%2_papel")},
        // Unlike the cluster's first superuser, such a role has neither
        // CREATEROLE nor BYPASSRLS.
        {"sem grant, dono membro de um papel feito SUPERUSER", Dono::MembroDeUmPapel, QStringLiteral("public"), {},
         SemPermissao, {DaTabelas}, notaDoDono(QStringLiteral("pode agir como superusuário (SET ROLE %2_papel)")), {},
         QStringLiteral("SUPERUSER"), QStringLiteral("%2_papel")},
        // Every database's owner holds pg_database_owner there.
        {"sem grant, dono comum do banco", Dono::Comum, QStringLiteral("public"), {}, SemPermissao,
         {QStringLiteral("GRANT %2 TO %1")}, {}},
        {"sem grant, dono membro de pg_monitor", Dono::Comum, QStringLiteral("public"), {}, SemPermissao,
         {QStringLiteral("GRANT %2 TO %1")}, {}, QStringLiteral("pg_monitor")},
    };
}

}  // namespace

// Gives sixteen commands to run in order: the schema, five functions, then two commands for each
// of five aggregates. The login still needs USAGE on sombra, which the case using this list grants
// separately.
QStringList LoginSemAcesso::sombrasDosLeitores()
{
    // In agregado the step's arguments are the state followed by the aggregate's inputs:
    // string_agg(text, text) has a step of (text, text, text), and count(*), having no input, a
    // step of bigint alone.
    return QStringList{QStringLiteral("CREATE SCHEMA sombra"), sombra("lower", "text", "text"),
                       sombra("left", "text, integer", "text"), sombra("unnest", "anyarray", "SETOF anyelement"),
                       sombra("pg_advisory_lock", "bigint", "void"), sombra("pg_advisory_unlock", "bigint", "boolean")}
           + agregado("count", "*", "bigint", "bigint", "0") + agregado("min", "text", "text", "text, text")
           + agregado("max", "integer", "integer", "integer, integer")
           + agregado("bool_or", "boolean", "boolean", "boolean, boolean")
           + agregado("string_agg", "text, text", "text", "text, text, text");
}

// Version 15 gets the list with ALTER ROLE ... NOINHERIT, 16 the one with WITH INHERIT FALSE.
// Cases whose predefined role the server lacks stay in the list; ausenteNa tells them apart.
const QList<LoginSemAcesso>& LoginSemAcesso::todos(int versao)
{
    // Both lists are built on the first call and live until the program ends, so references to
    // them, and to their cases, stay valid.
    static const QList<LoginSemAcesso> antesDo16 = casos(false);
    static const QList<LoginSemAcesso> desdeO16 = casos(true);
    return versao >= 16 ? desdeO16 : antesDo16;
}

int LoginSemAcesso::quantos()
{
    // Any version would do, since the two lists differ in contents and not in length.
    return int(todos(16).size());
}

// An empty answer means the case can run on that server; otherwise the text is the reason it
// cannot.
QString LoginSemAcesso::ausenteNa(int versao) const
{
    if (versao >= desde)
        return {};
    // For version 13 and a case from 14 on: "o PostgreSQL 13 não tem o papel pg_read_all_data, que
    // vem com o 14". It reads predefinido, so a case that raises desde must set that too.
    return QStringLiteral("o PostgreSQL %1 não tem o papel %2, que vem com o %3")
        .arg(QString::number(versao), predefinido, QString::number(desde));
}

// Must agree with papeis and remocao: for a superuser's station the owner is the existing
// superuser, which they neither create nor drop.
QString LoginSemAcesso::nomeDoDono(const QString& proprio, const QString& superusuario) const
{
    return dono == Dono::Superusuario ? superusuario : proprio;
}

// Commands for an administrator to run in order, with the database already there: each role is
// created before a GRANT or ALTER names it.
QStringList LoginSemAcesso::papeis(const Nomes& n, const QString& senha) const
{
    const QString comSenha = QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'");
    QStringList comandos{comSenha.arg(n.login, senha)};
    // The superuser already exists and keeps the station, so the login is the one role to make.
    if (dono == Dono::Superusuario)
        return comandos;
    // The remaining kinds get no attribute of their own; what sets them apart comes from the
    // grants below. The leading space separates the attribute from the quoted password it is
    // appended to.
    const QString atributo = dono == Dono::CriaBancos        ? QStringLiteral(" CREATEDB")
                             : dono == Dono::CriaPapeis      ? QStringLiteral(" CREATEROLE")
                             : dono == Dono::IgnoraSeguranca ? QStringLiteral(" BYPASSRLS")
                             : dono == Dono::Replica         ? QStringLiteral(" REPLICATION")
                                                             : QString();
    comandos << comSenha.arg(n.dono, senha) + atributo;
    if (dono == Dono::MembroDoSuperusuario)
        comandos << QStringLiteral("GRANT %1 TO %2").arg(n.superusuario, n.dono);
    // The attribute sits on a second role, since PostgreSQL does not pass role attributes on
    // through membership: the owner has to SET ROLE to use it. For an owner "x" and REPLICATION:
    // CREATE ROLE x_papel REPLICATION, then GRANT x_papel TO x.
    if (dono == Dono::MembroDeUmPapel)
        comandos << QStringLiteral("CREATE ROLE %1_papel %2").arg(n.dono, atributoDoPapel)
                 << QStringLiteral("GRANT %1_papel TO %1").arg(n.dono);
    if (!predefinido.isEmpty())
        comandos << QStringLiteral("GRANT %1 TO %2").arg(predefinido, n.dono);
    // Owning the database lets the owner create schemas in it, and from version 14 makes it an
    // implicit member of pg_database_owner.
    comandos << QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(n.banco, n.dono);
    return comandos;
}

// Run after papeis, as both commands name the owner, and before the owner connects to create the
// tables: a role's search_path setting takes effect only in new sessions.
QStringList LoginSemAcesso::antesDaEstacao(const Nomes& n) const
{
    if (esquema == QLatin1String("public"))
        return {};
    // With the schema first in the owner's path, tables created without a schema name land there
    // and not in public.
    return {QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %2").arg(esquema, n.dono),
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = %3").arg(n.dono, n.banco, esquema)};
}

// Has to wait for the station's tables: GRANT ... ON ALL TABLES reaches just those that exist when
// it runs, and the REVOKE on Caixa needs that table.
QStringList LoginSemAcesso::depoisDaEstacao(const Nomes& n) const
{
    QStringList comandos;
    for (const QString& c : preparo) comandos << comNomes(c, n);
    return comandos;
}

// The database must be gone first, as PostgreSQL refuses to drop a role that still owns objects or
// holds rights. IF EXISTS lets it run after a setup that stopped halfway.
QStringList LoginSemAcesso::remocao(const Nomes& n) const
{
    QStringList comandos{QStringLiteral("DROP ROLE IF EXISTS %1").arg(n.login)};
    // For a superuser's station n.dono is the server's own superuser, which must survive the test.
    if (dono != Dono::Superusuario)
        comandos << QStringLiteral("DROP ROLE IF EXISTS %1").arg(n.dono);
    if (dono == Dono::MembroDeUmPapel)
        comandos << QStringLiteral("DROP ROLE IF EXISTS %1_papel").arg(n.dono);
    return comandos;
}

// Replaces by number and not with arg(), which hands its arguments to the placeholders present by
// rank: in "ALTER ROLE %1 IN DATABASE %3" the second argument, the owner, would land in %3. The
// passes run one after another over the same text, so a name must not itself contain a placeholder
// such as %2.
QString LoginSemAcesso::comNomes(const QString& texto, const Nomes& n)
{
    return QString(texto).replace(QLatin1String("%1"), n.login).replace(QLatin1String("%2"), n.dono)
        .replace(QLatin1String("%3"), n.banco).replace(QLatin1String("%4"), n.superusuario);
}

}  // namespace teste
