#include "EstacaoNoServidor.h"

#include "BOSistema.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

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

EstacaoNoServidor::Resultado EstacaoNoServidor::preparar(EstacaoDemo::Movimento movimento)
{
    db::Connection conexao;
    abrirOuCriar(conexao);
    const bool jaTem = temEstacao(conexao);
    conexao.Close();
    if (!jaTem)
        prepararBanco(movimento);
    apontarPasta();
    return jaTem ? Resultado::JaPreparada : Resultado::Preparada;
}

void EstacaoNoServidor::abrir(db::Connection& conexao, const QString& banco) const
{
    VOSistema vo;
    this->banco()(vo);
    vo.Nm_BancoDeDados = banco;
    conexao.setConnectionString(vo.StringConexao());
    conexao.Open();
}

// A database the server lacks is created first; any other refusal is the
// server's own, as it gave it.
void EstacaoNoServidor::abrirOuCriar(db::Connection& conexao) const
{
    try {
        abrir(conexao, m_endereco.banco);
        return;
    } catch (const Erro&) {
        if (!criarSeAusente())
            throw;
    }
    abrir(conexao, m_endereco.banco);
}

// False when the server holds a database of that name, or cannot be asked.
bool EstacaoNoServidor::criarSeAusente() const
{
    db::Connection manutencao;
    try {
        abrir(manutencao, BancoDeManutencao);
    } catch (const Erro&) {
        return false;
    }
    if (!ler(manutencao, QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = %1")
                             .arg(DialetoSql::text(m_endereco.banco)))
             .paraLong()
             == 0) {
        manutencao.Close();
        return false;
    }
    const bool pode = ler(manutencao, QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = current_user "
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
    manutencao.Execute(criacao);
    manutencao.Close();
    return true;
}

// A station's database holds the version table; a database holding
// anything else, or not in UTF8, is not made one.
bool EstacaoNoServidor::temEstacao(db::Connection& conexao) const
{
    if (!CriadorBanco().bancoNovo(conexao))
        return true;
    const QString codificacao =
        ler(conexao, QStringLiteral("SELECT pg_encoding_to_char(encoding) FROM pg_database WHERE datname = "
                                    "current_database()"))
            .paraString();
    if (codificacao != QLatin1String("UTF8"))
        recusar(QStringLiteral("O banco \"%1\" do servidor %2 está na codificação %3; a estação precisa de um banco "
                               "em UTF8")
                    .arg(m_endereco.banco, m_endereco.servidor, codificacao));
    if (ler(conexao, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = "
                                    "current_schema()"))
            .paraLong()
        > 0)
        recusar(QStringLiteral("O banco \"%1\" do servidor %2 já tem tabelas e não é o de uma estação; escolha um "
                               "banco novo ou vazio")
                    .arg(m_endereco.banco, m_endereco.servidor));
    return false;
}

// The database was empty: a preparation that fails leaves it empty again,
// for the next try to prepare.
void EstacaoNoServidor::prepararBanco(EstacaoDemo::Movimento movimento) const
{
    try {
        EstacaoDemo::prepararBanco(banco(), movimento);
    } catch (...) {
        esvaziar();
        throw;
    }
}

// The catalogue's tables dropped; a failure here adds nothing to the one
// being reported.
void EstacaoNoServidor::esvaziar() const noexcept
{
    try {
        db::Connection conexao;
        abrir(conexao, m_endereco.banco);
        const auto& tabelas = Catalogo::padrao().ordemDeCriacao();
        for (auto t = tabelas.rbegin(); t != tabelas.rend(); ++t)
            conexao.Execute(QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE").arg((*t)->nome()));
        conexao.Close();
    } catch (...) {
    }
}

// A new folder gets the station's settings; a folder that has settings
// already keeps them but for the database's.
void EstacaoNoServidor::apontarPasta() const
{
    if (EstacaoDemo::configurar(banco()))
        return;
    BOSistema sistema;
    sistema.Consultar(false);
    banco()(sistema.ObVO());
    sistema.Salvar();
}
