/*
 * Builds a whole station in a temporary folder over a test database and gives the test SQL access
 * to it. A station is made in one step by preparar or prepararPeloComandoDoServidor, or in two by
 * configurar and later semear, with the programs' schema upgrade between them. Each of these ways
 * ends in crescer, which points m_sistema at the database and sets up the signing key. The SQL
 * helpers work through m_sistema, so they are called only after it has been pointed.
 */
#include "EstacaoDaEstrada.h"

#include "ArquivoDeChavePrivada.h"
#include "CaminhosDaConstrucao.h"
#include "Catalogo.h"
#include "Connection.h"
#include "Data.h"
#include "Erro.h"
#include "DialetoSql.h"
#include "Esquema.h"
#include "EstacaoDemo.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace teste {

namespace {
const QString Rotulo = QStringLiteral("EstacaoDaEstrada");
}

EstacaoDaEstrada::EstacaoDaEstrada()
    : m_esquemaAnterior(db::Esquema::atual())
    , m_feitaEm(Data::semHora(Relogio::atual().agora()))
{
    // The initialiser list has already read the schema in force, ahead of this call, so the
    // destructor can put it back. The station's day is read there too, once, so a clock the test
    // installs must be in place before the station is constructed.
    Catalogo::padrao().tornarAtual();
    for (const QString& pasta : {pastaExecucao(), raizDrive(), pastaImpressora()})
        QDir().mkpath(pasta);
    // The runtime folder is private, as the user's session makes it.
    QFile::setPermissions(pastaExecucao(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

EstacaoDaEstrada::~EstacaoDaEstrada()
{
    // The pointer is borrowed, not owned: the schema it names has to outlive the station.
    db::Esquema::instalar(m_esquemaAnterior);
}

void EstacaoDaEstrada::preparar(EstacaoDemo::Movimento movimento)
{
    EstacaoDemo::preparar(apontarBanco(), movimento);
    crescer();
}

void EstacaoDaEstrada::prepararPeloComandoDoServidor(const QProcessEnvironment& ambiente)
{
    // The command receives the same private key that crescer configures afterwards, so what the
    // station signs can still be checked by assinado.
    const QString chave = caminho(QStringLiteral("chave-dada.pem"));
    if (!ArquivoDeChavePrivada::gravar(chave, m_chave.pemPrivado))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("A chave da estação não pôde ser gravada em ") + chave, Rotulo);
    // These values replace any of the same name in the caller's environment. The password travels
    // here and not among the arguments.
    QProcessEnvironment doComando = ambiente;
    doComando.insert(QStringLiteral("VEXO_BIN"), pastaDosProgramas());
    doComando.insert(QStringLiteral("VEXO_HOME"), caminho());
    doComando.insert(QStringLiteral("PGPASSWORD"), m_banco.senha());
    doComando.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess comando;
    comando.setProcessEnvironment(doComando);
    comando.start(naPastaDasFontes(u"run.sh"), {QStringLiteral("--postgresql"), m_banco.servidor(), m_banco.nomeBanco(),
                                                 m_banco.usuario(), QStringLiteral("--chave"), chave});
    // With its input closed, a command that tries to read an answer meets the end of the input and
    // does not wait for one.
    comando.closeWriteChannel();
    constexpr int PrazoDoComando = 120000;  // ms: the station written under the sanitizers
    const bool terminou = comando.waitForFinished(PrazoDoComando);
    // A command that could not be started also lands here, as waitForFinished returns false for
    // it, and is reported as "sem fim".
    if (!terminou || comando.exitStatus() != QProcess::NormalExit || comando.exitCode() != 0) {
        comando.kill();
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("O comando do servidor não preparou a estação (%1): %2")
                       .arg(terminou ? QString::number(comando.exitCode()) : QStringLiteral("sem fim"),
                            QString::fromUtf8(comando.readAllStandardError())),
                   Rotulo);
    }
    crescer();
}

void EstacaoDaEstrada::configurar()
{
    // Only settings are written here; the key and the movement folder wait for semear, once the
    // schema is up to date.
    EstacaoDemo::configurar(apontarBanco());
    m_banco.apontar(m_sistema.ObVO());
}

void EstacaoDaEstrada::semear()
{
    EstacaoDemo::semear(apontarBanco());
    crescer();
}

EstacaoDemo::Banco EstacaoDaEstrada::apontarBanco()
{
    // The function returned holds this station's pointer, so it must not be kept beyond the
    // station's life.
    return [this](VOSistema& vo) {
        m_banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
    };
}

void EstacaoDaEstrada::crescer()
{
    // The demonstration's maker fills a system record of its own through apontarBanco; m_sistema
    // is a separate one and needs the database's settings too.
    m_banco.apontar(m_sistema.ObVO());
    m_chave.configurar(caminho());
    QDir().mkpath(pastaDoMovimento());
}

QProcessEnvironment EstacaoDaEstrada::ambiente(const QString& dispositivoDaCaixa) const
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("VEXO_HOME"), caminho());
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), pastaExecucao());
    ambiente.insert(QStringLiteral("VEXO_DRIVE_C"), raizDrive());
    ambiente.insert(QStringLiteral("VEXO_ECF"), pastaImpressora());
    ambiente.insert(QStringLiteral("VEXO_FILA_PDF"), pastaDaFila());
    // Without a device nothing is inserted, and a value inherited from the system's environment
    // stays.
    if (!dispositivoDaCaixa.isEmpty())
        ambiente.insert(QStringLiteral("VEXO_COM%1").arg(PortaDaCaixa), dispositivoDaCaixa);
    return ambiente;
}

QString EstacaoDaEstrada::cuponsDaEstrada(const QString& tabela) const
{
    // For a station made on 10 June, coupons count from 9 June on, but those of 9 June numbered
    // PrimeiroCupomACredito or higher are left out; on the 10th any number counts. With the alias
    // "c" each column is written as "c.Dt_Emissao".
    return QStringLiteral("%1Dt_Emissao >= %2 AND NOT (%1Dt_Emissao < %3 AND %1No_CupomFiscal >= %4)")
        .arg(tabela.isEmpty() ? QString() : tabela + u'.', DialetoSql::date(m_feitaEm.addDays(-1)),
             DialetoSql::date(m_feitaEm))
        .arg(EstacaoDemo::PrimeiroCupomACredito);
}

void EstacaoDaEstrada::iniciarLivroEm(const QDate& dia)
{
    m_sistema.AbrirConexao(Rotulo);
    EstacaoDemo::iniciarLivroEm(m_sistema.ObVO().ConnectionDb(), dia);
    m_sistema.FecharConexao(Rotulo);
}

void EstacaoDaEstrada::executar(const QString& sql)
{
    m_sistema.AbrirConexao(Rotulo);
    m_sistema.ObVO().ConnectionDb().Execute(sql);
    m_sistema.FecharConexao(Rotulo);
}

Variant EstacaoDaEstrada::ler(const QString& sql)
{
    m_sistema.AbrirConexao(Rotulo);
    db::Recordset rs;
    rs.Open(sql, &m_sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    // The value is taken before the recordset and the connection close.
    const Variant v = rs.Eof() ? Variant() : rs.Fields(0).Value();
    rs.Close();
    m_sistema.FecharConexao(Rotulo);
    return v;
}

QStringList EstacaoDaEstrada::coluna(const QString& sql)
{
    QStringList valores;
    for (const QList<Variant>& linha : linhas(sql))
        valores << linha.first().paraString();
    return valores;
}

QList<QList<Variant>> EstacaoDaEstrada::linhas(const QString& sql)
{
    m_sistema.AbrirConexao(Rotulo);
    db::Recordset rs;
    rs.Open(sql, &m_sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    QList<QList<Variant>> valores;
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<Variant> linha;
        for (int i = 0; i < rs.FieldCount(); ++i)
            linha << rs.Fields(i).Value();
        valores << linha;
    }
    rs.Close();
    m_sistema.FecharConexao(Rotulo);
    return valores;
}

}  // namespace teste
