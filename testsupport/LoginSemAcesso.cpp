#include "LoginSemAcesso.h"

namespace teste {

namespace {

using Dono = LoginSemAcesso::Dono;

const QString DaTabelas = QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1");
const QString SemPermissao = QStringLiteral("não tem permissão nas suas tabelas");

QString notaDoDono(const QString& oQue)
{
    return QStringLiteral("O dono das tabelas, %2, ") + oQue
           + QStringLiteral(": o usuário %1 não é feito membro dele. Com esses direitos os programas usam a estação, "
                            "mas não a atualizam para uma versão nova, o que só o dono das tabelas faz; para isso o "
                            "administrador dá as tabelas a um papel comum e faz o usuário membro dele.");
}

// A login with every right on the tables but one.
LoginSemAcesso semODireito(const char* caso, const char* direito)
{
    return {caso,
            Dono::Superusuario,
            QStringLiteral("public"),
            {DaTabelas, QStringLiteral("REVOKE %1 ON Caixa FROM %2").arg(QLatin1String(direito), QStringLiteral("%1"))},
            SemPermissao,
            {DaTabelas},
            notaDoDono(QStringLiteral("é superusuário"))};
}

}  // namespace

const QList<LoginSemAcesso>& LoginSemAcesso::todos()
{
    static const QList<LoginSemAcesso> casos{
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
        {"membro NOINHERIT do dono", Dono::Comum, QStringLiteral("public"),
         {QStringLiteral("GRANT %2 TO %1"), QStringLiteral("ALTER ROLE %1 NOINHERIT")},
         QStringLiteral("é membro de %2, mas não herda os seus direitos (NOINHERIT)"),
         {QStringLiteral("ALTER ROLE %1 INHERIT")}, {}},
        {"membro NOINHERIT do superusuário", Dono::Superusuario, QStringLiteral("public"),
         {QStringLiteral("GRANT %2 TO %1"), QStringLiteral("ALTER ROLE %1 NOINHERIT")}, SemPermissao, {DaTabelas},
         notaDoDono(QStringLiteral("é superusuário"))},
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
    };
    return casos;
}

QString LoginSemAcesso::nomeDoDono(const QString& proprio, const QString& superusuario) const
{
    return dono == Dono::Superusuario ? superusuario : proprio;
}

QStringList LoginSemAcesso::papeis(const Nomes& n, const QString& senha) const
{
    const QString comSenha = QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'");
    QStringList comandos{comSenha.arg(n.login, senha)};
    if (dono == Dono::Superusuario)
        return comandos;
    const QString atributo = dono == Dono::CriaBancos        ? QStringLiteral(" CREATEDB")
                             : dono == Dono::CriaPapeis      ? QStringLiteral(" CREATEROLE")
                             : dono == Dono::IgnoraSeguranca ? QStringLiteral(" BYPASSRLS")
                                                             : QString();
    comandos << comSenha.arg(n.dono, senha) + atributo;
    if (dono == Dono::MembroDoSuperusuario)
        comandos << QStringLiteral("GRANT %1 TO %2").arg(n.superusuario, n.dono);
    comandos << QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(n.banco, n.dono);
    return comandos;
}

QStringList LoginSemAcesso::antesDaEstacao(const Nomes& n) const
{
    if (esquema == QLatin1String("public"))
        return {};
    return {QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %2").arg(esquema, n.dono),
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = %3").arg(n.dono, n.banco, esquema)};
}

QStringList LoginSemAcesso::depoisDaEstacao(const Nomes& n) const
{
    QStringList comandos;
    for (const QString& c : preparo) comandos << comNomes(c, n);
    return comandos;
}

QStringList LoginSemAcesso::remocao(const Nomes& n) const
{
    QStringList comandos{QStringLiteral("DROP ROLE IF EXISTS %1").arg(n.login)};
    if (dono != Dono::Superusuario)
        comandos << QStringLiteral("DROP ROLE IF EXISTS %1").arg(n.dono);
    return comandos;
}

QString LoginSemAcesso::comNomes(const QString& texto, const Nomes& n)
{
    return QString(texto).replace(QLatin1String("%1"), n.login).replace(QLatin1String("%2"), n.dono)
        .replace(QLatin1String("%3"), n.banco).replace(QLatin1String("%4"), n.superusuario);
}

}  // namespace teste
