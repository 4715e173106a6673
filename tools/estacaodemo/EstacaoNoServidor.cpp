#include "EstacaoNoServidor.h"

#include "AcessoAEstacao.h"
#include "ArquivoDeChavePrivada.h"
#include "AssinaturaEAD.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "Catalogo.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "MapaErros.h"
#include "EsquemaNoBanco.h"
#include "EsquemasDaEstacao.h"
#include "PastaDaEstacao.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"
#include "UsoDaPasta.h"
#include "VOSistema.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <algorithm>

namespace {

const QString Fonte = QStringLiteral("EstacaoNoServidor");
// Where the server's databases are listed and a new one is created.
const QString BancoDeManutencao = QStringLiteral("postgres");

[[noreturn]] void recusar(const QString& motivo)
{
    throw Erro(ErroNumero::RegraDeNegocio, motivo, Fonte);
}

// A name between double quotes keeps the letters as typed, as libpq sends them.
QString identificador(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

Variant ler(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    const Variant valor = rs.Eof() ? Variant() : rs.Fields(0).Value();
    rs.Close();
    return valor;
}

// Holds the server's lock while in scope: unlocked, and the session logged
// out for good, never kept for a later open with the lock still held.
class Bloqueio {
public:
    explicit Bloqueio(db::Connection& conexao) : m_conexao(conexao) {}
    Bloqueio(const Bloqueio&) = delete;
    Bloqueio& operator=(const Bloqueio&) = delete;
    ~Bloqueio()
    {
        try {
            m_conexao.Execute(QStringLiteral("SELECT 1 FROM (SELECT pg_catalog.pg_advisory_unlock_all()) AS desbloqueio"));
        } catch (...) {
        }
        try {
            m_conexao.fecharDeVez();
        } catch (...) {
        }
    }

private:
    db::Connection& m_conexao;
};

const QString MarcaDaChavePublica = QStringLiteral("-----BEGIN PUBLIC KEY-----");

// The station's public key its database records, as the comment of the
// Parametro table of its schema; empty when it records none.
QByteArray chaveRegistrada(db::Connection& conexao)
{
    const QString texto =
        ler(conexao, QStringLiteral("SELECT COALESCE(pg_catalog.obj_description(c.oid, 'pg_class'), '') FROM "
                                    "pg_catalog.pg_class c JOIN "
                                    "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = %1 AND "
                                    "c.relname = 'parametro'")
                         .arg(db::EsquemasDaEstacao::doCaminho()))
            .paraString();
    return texto.startsWith(MarcaDaChavePublica) ? texto.toLatin1() : QByteArray();
}

// Only where the station records no key: another computer's is never
// written over.
void registrarChave(db::Connection& conexao, const ChaveDaEstacao& chave)
{
    if (!chaveRegistrada(conexao).isEmpty())
        recusar(QStringLiteral("a estação já registra a sua chave EAD; a desta pasta não foi gravada sobre ela"));
    const QString esquema =
        ler(conexao, QStringLiteral("SELECT pg_catalog.quote_ident(%1)").arg(db::EsquemasDaEstacao::doCaminho())).paraString();
    conexao.Execute(QStringLiteral("COMMENT ON TABLE %1.Parametro IS %2")
                        .arg(esquema, DialetoSql::de(db::Motor::PostgreSQL).text(QString::fromLatin1(chave.publica()))));
}

// The station's tables go to the login's current schema: a search path
// that leads to none it may use, or one it may not create in, or first to
// the session's temporary schema (where they would vanish with it), is told
// before anything is tried.
void recusarSemOndeCriar(db::Connection& conexao, const EstacaoNoServidor::Endereco& e)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT COALESCE(pg_catalog.quote_ident(pg_catalog.current_schema()), '') AS Ds_Esquema, "
                           "COALESCE(pg_catalog.current_schema(), '') AS Nm_Esquema, "
                           "COALESCE(pg_catalog.has_schema_privilege(pg_catalog.current_schema(), 'CREATE'), "
                           "false)::int AS Fl_Cria, "
                           "pg_catalog.current_setting('search_path') AS Ds_Caminho, "
                           "pg_catalog.quote_ident(current_user) AS Ds_Usuario, "
                           "current_user AS Nm_Usuario, pg_catalog.quote_ident(pg_catalog.current_database()) AS "
                           "Ds_Banco"),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    const QString esquema = rs.valor(QStringLiteral("Ds_Esquema")).paraString();
    const QString nome = rs.valor(QStringLiteral("Nm_Esquema")).paraString();
    const QString usuario = rs.valor(QStringLiteral("Ds_Usuario")).paraString();
    const QString caminho = rs.valor(QStringLiteral("Ds_Caminho")).paraString();
    const QString banco = rs.valor(QStringLiteral("Ds_Banco")).paraString();
    if (esquema.isEmpty())
        recusar(QStringLiteral("o usuário %1 não tem onde criar as tabelas da estação no banco \"%2\" do servidor %3: o "
                               "seu search_path (%4) não leva a um esquema que ele possa usar; o administrador do "
                               "servidor resolve com: ALTER ROLE %5 IN DATABASE %6 SET search_path = public")
                    .arg(e.usuario, e.banco, e.servidor, caminho, usuario, banco));
    const bool temporario = nome.startsWith(QLatin1String("pg_temp"));
    if (temporario
        || AcessoAEstacao::temporarioAntes(caminho, rs.valor(QStringLiteral("Nm_Usuario")).paraString(), nome))
        recusar(QStringLiteral("o usuário %1 criaria as tabelas da estação como temporárias no banco \"%2\" do "
                               "servidor %3, e elas sumiriam com a sessão: o seu search_path (%4) leva primeiro ao "
                               "esquema temporário da sessão (pg_temp); o administrador do servidor resolve com: ALTER "
                               "ROLE %5 IN DATABASE %6 SET search_path = %7")
                    .arg(e.usuario, e.banco, e.servidor, caminho, usuario, banco,
                         temporario ? QStringLiteral("public") : esquema));
    if (rs.valor(QStringLiteral("Fl_Cria")).paraLong() == 0)
        recusar(QStringLiteral("o usuário %1 não pode criar as tabelas da estação no esquema %2 do banco \"%3\" do "
                               "servidor %4 (CREATE); o administrador do servidor resolve com: GRANT CREATE ON SCHEMA %2 "
                               "TO %5")
                    .arg(e.usuario, esquema, e.banco, e.servidor, usuario));
}

}  // namespace

EstacaoDemo::Banco EstacaoNoServidor::banco() const
{
    return [e = m_endereco](VOSistema& vo) {
        vo.Cd_BD = BancoDadosSqlServer2000;
        vo.Provider = QStringLiteral("PostgreSQL");
        vo.ServidorBd = vo.ServidorBdPadrao = e.servidor;
        vo.Nm_BancoDeDados = e.banco;
        vo.Nm_UsuarioBD = e.usuario;
        vo.Ds_SenhaDB = e.senha;
    };
}

EstacaoNoServidor::Resultado EstacaoNoServidor::preparar(EstacaoDemo::Movimento movimento, const Aviso& aviso)
{
    // Always the folder's lock before the server's, as every command takes them.
    const QString programa = Caminhos::pastaPrograma();
    PastaDaEstacao pasta(programa);
    pasta.travar([&] {
        if (aviso)
            aviso(PastaDaEstacao::emEspera(programa));
    });
    // Then the programs' claim, before anything is written here or on the
    // server: a program that has the folder open would go on on the
    // database the settings no longer name.
    UsoDaPasta uso(programa);
    if (!uso.tomarSozinho())
        recusar(QStringLiteral("um programa desta pasta (ZAV, Varnelo ou Hidrax) está aberto e seguiria no banco "
                               "que ela nomeia agora; feche todos os programas da pasta %1 e rode de novo este comando")
                    .arg(programa));
    db::Connection conexao;
    abrirOuCriar(conexao);
    const Bloqueio bloqueio(conexao);
    bloquear(conexao, aviso);
    const Resultado resultado = prepararBloqueado(conexao, pasta, movimento);
    uso.manter();
    return resultado;
}

// The station's key goes to the folder before the database names it, and
// leaves it again if the database does not; once it does, the key stays,
// the station read back or not: the next run takes it as the station's.
EstacaoNoServidor::Resultado EstacaoNoServidor::prepararBloqueado(db::Connection& conexao, const PastaDaEstacao& pasta,
                                                                  EstacaoDemo::Movimento movimento)
{
    const bool jaTem = temEstacao(conexao);
    const bool daEstacao = jaTem && comAChaveDaEstacao(chaveRegistrada(conexao));
    ChaveDaEstacao chave = ChaveDaEstacao::escolher(m_chaveDada, jaTem ? chaveRegistrada(conexao) : QByteArray());
    chave.gravarNaPasta();
    PontoDeParada::aqui("EstacaoNoServidor.chaveNaPasta");
    try {
        if (!jaTem) {
            EstacaoDemo::prepararBanco(banco(), movimento, [&](db::Connection& c) { registrarChave(c, chave); });
            m_estacaoGravada = true;
            PontoDeParada::aqui("EstacaoNoServidor.estacaoGravada");
        } else if (chave.nova())
            registrarChave(conexao, chave);
    } catch (...) {
        chave.desfazer();
        throw;
    }
    if (!jaTem)
        lerDeVolta(chave);
    else
        m_impressora = registrarImpressora(daEstacao);
    PontoDeParada::aqui("EstacaoNoServidor.bancoGravado");
    apontarPasta(pasta, chave);
    m_arquivoDaChave = chave.temChave() ? chave.arquivo() : QString();
    m_chaveGuardada = chave.guardada();
    return jaTem ? Resultado::JaPreparada : Resultado::Preparada;
}

// The station is prepared only once a login of its own finds it whole,
// with its key: a session handed back from the reserve would still see
// what a temporary schema held for it.
void EstacaoNoServidor::lerDeVolta(const ChaveDaEstacao& chave) const
{
    db::ReservaPostgreSQL::esvaziar();
    db::Connection nova;
    abrir(nova, m_endereco.banco);
    const AcessoAEstacao acesso = AcessoAEstacao::ler(nova);
    QStringList faltas;
    if (!acesso.temEstacao())
        faltas << QStringLiteral("o banco não tem as suas tabelas");
    else if (!acesso.falta().isEmpty())
        faltas << QStringLiteral("o usuário %1 %2; o administrador do servidor resolve com: %3")
                      .arg(m_endereco.usuario, acesso.falta(), acesso.comandos().join(QLatin1String("; ")));
    else
        faltas << EsquemaNoBanco::diferencas(EsquemaNoBanco::ler(nova),
                                             EsquemaNoBanco::doCatalogo(Catalogo::padrao(), db::Motor::PostgreSQL),
                                             EsquemaNoBanco::Comparacao::Estrutura);
    if (faltas.isEmpty() && chaveRegistrada(nova) != chave.publica())
        faltas << QStringLiteral("o banco não registra a chave EAD desta pasta");
    nova.fecharDeVez();
    if (!faltas.isEmpty())
        recusar(QStringLiteral("a estação gravada no banco \"%1\" do servidor %2 não foi lida de volta inteira num novo "
                               "login: %3")
                    .arg(m_endereco.banco, m_endereco.servidor, faltas.mid(0, 5).join(QLatin1String("; "))));
}

void EstacaoNoServidor::abrir(db::Connection& conexao, const QString& banco) const
{
    VOSistema vo;
    this->banco()(vo);
    vo.Nm_BancoDeDados = banco;
    conexao.setConnectionString(vo.StringConexao());
    conexao.Open();
}

// The server's list of databases is read before the station's is opened:
// a login to a database the server lacks is refused, and a pooler then
// refuses every login to that database for its server_login_retry, the
// login just after the creation included.
void EstacaoNoServidor::abrirOuCriar(db::Connection& conexao)
{
    criarSeAusente();
    abrir(conexao, m_endereco.banco);
}

// Creates the database when the server lacks it and the user may create
// one; made meanwhile by another computer's command, it is that one's.
// Where the list cannot be read (no CONNECT on the maintenance database, a
// pooler that lists only the station's), the station's open says what the
// server says. Those refusals come at once; an open that waited out its
// connect time-out met a login taken and never answered (a pooler's full
// pool), and is told: the station's open would meet a database the
// server may lack, and its refusal would hide the wait.
void EstacaoNoServidor::criarSeAusente()
{
    db::Connection manutencao;
    QElapsedTimer espera;
    espera.start();
    try {
        abrir(manutencao, BancoDeManutencao);
    } catch (const Erro& e) {
        // The server answered, and is one the station does not run on: its
        // database list would not change that.
        if (e.fonte().startsWith(db::MapaErros::fonteDaVersaoDoServidor()))
            recusar(e.descricao());
        const int prazo = manutencao.ConnectionTimeout();
        if (prazo > 0 && espera.elapsed() >= std::max(prazo - 1, 1) * qint64(1000))
            recusar(QStringLiteral("a lista de bancos do servidor, lida no banco \"%1\", não respondeu: %2")
                        .arg(BancoDeManutencao, e.descricao()));
        return;
    }
    // Logged out, never kept: its session would hold a server session of
    // the pooler's pool for the maintenance database.
    const auto fim = qScopeGuard([&] {
        try {
            manutencao.fecharDeVez();
        } catch (...) {
        }
    });
    const QString existe =
        QStringLiteral("SELECT pg_catalog.count(*) FROM pg_catalog.pg_database WHERE datname = %1").arg(DialetoSql::de(db::Motor::PostgreSQL).text(m_endereco.banco));
    if (ler(manutencao, existe).paraLong() != 0)
        return;
    const bool pode = ler(manutencao, QStringLiteral("SELECT pg_catalog.count(*) FROM pg_catalog.pg_roles WHERE rolname = "
                                                     "current_user "
                                                     "AND (rolcreatedb OR rolsuper)"))
                          .paraLong()
                      > 0;
    const QString criacao =
        QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(identificador(m_endereco.banco));
    if (!pode)
        recusar(QStringLiteral("O banco \"%1\" não existe no servidor %2 e o usuário %3 não pode criá-lo; "
                               "o administrador do servidor o cria com: %4 OWNER %5")
                    .arg(m_endereco.banco, m_endereco.servidor, m_endereco.usuario, criacao,
                         identificador(m_endereco.usuario)));
    try {
        manutencao.Execute(criacao);
        m_bancoCriado = true;
    } catch (const Erro&) {
        if (ler(manutencao, existe).paraLong() == 0)
            throw;
    }
}

QString EstacaoNoServidor::remocaoDoBancoVazio() const
{
    return m_bancoCriado && !m_estacaoGravada ? QStringLiteral("DROP DATABASE %1").arg(identificador(m_endereco.banco))
                                              : QString();
}

// Waits, as long as it lasts, for another computer's preparation of the
// database: the lock is the server's, so it ends with that command however
// it ends.
void EstacaoNoServidor::bloquear(db::Connection& conexao, const Aviso& aviso) const
{
    if (ler(conexao, QStringLiteral("SELECT CASE WHEN pg_catalog.pg_try_advisory_lock(%1) THEN 1 ELSE 0 END").arg(ChaveDoBloqueio))
            .paraLong()
        == 1)
        return;
    if (aviso)
        aviso(QStringLiteral("Outro computador está preparando o banco \"%1\" do servidor %2; aguardando que termine")
                  .arg(m_endereco.banco, m_endereco.servidor));
    conexao.setCommandTimeout(0);
    ler(conexao, QStringLiteral("SELECT 1 FROM (SELECT pg_catalog.pg_advisory_lock(%1)) AS bloqueio").arg(ChaveDoBloqueio));
}

// A station is found in whatever schema of the database holds it, and is
// only pointed at by a login that may use it there; a database holding
// anything else, or not in UTF8, is not made one.
bool EstacaoNoServidor::temEstacao(db::Connection& conexao) const
{
    const AcessoAEstacao acesso = AcessoAEstacao::ler(conexao);
    if (acesso.temEstacao()) {
        if (!acesso.falta().isEmpty())
            recusar(QStringLiteral("o banco \"%1\" do servidor %2 já tem uma estação, %3, mas o usuário %4 "
                                   "%5; o administrador do servidor resolve com%6%7")
                        .arg(m_endereco.banco, m_endereco.servidor, acesso.onde(), m_endereco.usuario,
                             acesso.falta(),
                             (acesso.umEntreVarios() ? QStringLiteral(" um destes: ") : QStringLiteral(": "))
                                 + acesso.comandos().join(QLatin1String("; ")),
                             acesso.nota().isEmpty() ? QString() : QLatin1String(". ") + acesso.nota()));
        return true;
    }
    const QString codificacao =
        ler(conexao, QStringLiteral("SELECT pg_catalog.pg_encoding_to_char(encoding) FROM pg_catalog.pg_database "
                                    "WHERE datname = "
                                    "pg_catalog.current_database()"))
            .paraString();
    if (codificacao != QLatin1String("UTF8"))
        recusar(QStringLiteral("O banco \"%1\" do servidor %2 está na codificação %3; a estação precisa de um banco "
                               "em UTF8")
                    .arg(m_endereco.banco, m_endereco.servidor, codificacao));
    // The schema's catalogue lists every relation, whoever owns it and
    // whatever this role may read of it.
    if (ler(conexao, QStringLiteral("SELECT pg_catalog.count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON "
                                    "n.oid = c.relnamespace "
                                    "WHERE n.nspname = %1")
                         .arg(db::EsquemasDaEstacao::doCaminho()))
            .paraLong()
        > 0)
        recusar(QStringLiteral("O banco \"%1\" do servidor %2 já tem tabelas e não é o de uma estação; escolha um "
                               "banco novo ou vazio")
                    .arg(m_endereco.banco, m_endereco.servidor));
    recusarSemOndeCriar(conexao, m_endereco);
    return false;
}

// Whether the folder's key file, before this run, held the key the station
// records: the folder is one of the station's computers (the one that
// prepared it, though stopped before its settings were written, or one given
// the key before).
bool EstacaoNoServidor::comAChaveDaEstacao(const QByteArray& registrada)
{
    const QString arquivo = QDir(Caminhos::pastaPrograma()).filePath(AssinaturaEAD::ArquivoPadrao);
    QString motivo;
    const QByteArray pem = QFile::exists(arquivo) ? ArquivoDeChavePrivada::ler(arquivo, motivo) : QByteArray();
    return !registrada.isEmpty() && !pem.isEmpty() && AssinaturaEAD::chavePublica(pem, arquivo, motivo) == registrada;
}

// Under the server's lock, on a session of its own, which needs none.
ImpressoraDaPasta::Registro EstacaoNoServidor::registrarImpressora(bool daEstacao) const
{
    bool apontada = daEstacao;
    if (!apontada && QFile::exists(QDir(Caminhos::pastaPrograma()).filePath(QStringLiteral("Vexo.ini")))) {
        BOSistema daPasta;
        const VOSistema& antes = daPasta.Consultar(false);
        apontada = antes.Cd_BD == BancoDadosSqlServer2000 && antes.Nm_BancoDeDados == m_endereco.banco
                   && antes.ServidorBdPadrao == m_endereco.servidor;
    }
    const QString rotulo = QStringLiteral("EstacaoNoServidor.registrarImpressora");
    BOSistema naEstacao;
    banco()(naEstacao.ObVO());
    naEstacao.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    naEstacao.AbrirConexao(rotulo);
    const auto fim = qScopeGuard([&] { naEstacao.FecharConexao(rotulo); });
    return ImpressoraDaPasta::registrar(naEstacao, apontada ? ImpressoraDaPasta::Pasta::ApontadaParaEla
                                                            : ImpressoraDaPasta::Pasta::Nova);
}

// The database's settings, and the folder's printer of the station when
// this run gave it one.
EstacaoDemo::Banco EstacaoNoServidor::bancoDaPasta() const
{
    return [banco = banco(), numero = m_impressora.numero](VOSistema& vo) {
        banco(vo);
        if (numero != 0)
            vo.No_Ecf = numero;
    };
}

// A new folder gets the station's settings; a folder that has settings
// already keeps them but for the database's. Either way the key is named.
void EstacaoNoServidor::apontarPasta(const PastaDaEstacao& pasta, const ChaveDaEstacao& chave)
{
    if (EstacaoDemo::configurar(pasta, bancoDaPasta(), chave.pem()))
        return;
    BOSistema sistema;
    const VOSistema& antes = sistema.Consultar(false);
    if (antes.Cd_BD == BancoDadosAcess1997) {
        const QString nomeado = antes.ServidorBdPadrao.trimmed().isEmpty() ? pasta.banco() : antes.ServidorBdPadrao;
        m_bancoDeixado = QFile::exists(nomeado) ? nomeado : QString();
    }
    bancoDaPasta()(sistema.ObVO());
    sistema.Salvar();
    if (chave.temChave() && !AssinaturaEAD::instalarChave(Caminhos::pastaPrograma(), chave.pem()))
        recusar(QStringLiteral("a chave EAD da estação não pôde ser gravada em %1").arg(chave.arquivo()));
}
