#include "VOSistema.h"
#include "Caminhos.h"
#include "CapturaErro.h"
#include "Connection.h"
#include "Erro.h"
#include "GravaLogConexaoAberta.h"
#include "ParametrosConexao.h"
#include "Recordset.h"
#include "Relogio.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

// Whole seconds of an elapsed count, rounded down.
qint64 segundosInteiros(qint64 ms)
{
    return ms >= 0 ? ms / 1000 : -((999 - ms) / 1000);
}

// The developer's identification is deployment data: each deployment
// supplies its own, and these neutral placeholders stand until it does.
struct DadosDesenvolvedor {
    QString nome, cnpj, inscricaoEstadual, inscricaoMunicipal, endereco, telefone, contato;
};
const DadosDesenvolvedor desenvolvedorDaImplantacao = {
    QStringLiteral("Vexo Sistemas"),
    QStringLiteral("00.000.000/0000-00"),
    QStringLiteral("000000000"),
    QStringLiteral("000000"),
    QStringLiteral("Endereço a informar na implantação"),
    QStringLiteral("Telefone a informar na implantação"),
    QStringLiteral("Contato a informar na implantação"),
};

namespace padrao {

QString nomeBanco()
{
    return QStringLiteral("Vexo");
}

QString provider()
{
    return QStringLiteral("SQLite");
}

// A new installation runs on the embedded database file in the program folder.
QString bancoEmbutido()
{
    return Caminhos::pastaPrograma() + QLatin1Char('/') + nomeBanco() + QStringLiteral(".db");
}

QString pastaBkp()
{
    return Caminhos::pastaPrograma() + QStringLiteral("/Bkp");
}

QDateTime ontem()
{
    return Data::semHora(Relogio::atual().agora()).addDays(-1);
}

QString versao()
{
    return QStringLiteral("%1.%2.%3").arg(VEXO_VERSAO_MAIOR).arg(VEXO_VERSAO_MENOR).arg(VEXO_VERSAO_REVISAO);
}

}  // namespace padrao

const QString rotuloFechaQualquerDono = QStringLiteral("Erros.GravaLogEMostraErro");
const QString rotuloCancelaQualquerDono = QStringLiteral("GravaLogEMostraErro");
const QString rotuloDaRegraDoTempo = QStringLiteral("AbrirConexao");

// Whether an open that failed waited out the connection's time-out (a
// server that does not answer). The engines count that wait in whole
// seconds of the wall clock, so it may end up to a second short.
bool esperouOPrazo(const db::Connection& conexao, std::chrono::steady_clock::time_point inicio)
{
    const int segundos = conexao.ConnectionTimeout();
    return segundos > 0 && std::chrono::steady_clock::now() - inicio >= std::chrono::seconds(std::max(segundos - 1, 1));
}

// Runs one step of AbrirConexao; the database's generic failure repeats it
// after 100 ms, at most twice in all within one call. An open that waited out
// its time-out is not repeated: a start waits that long once an open.
template <class F>
void passoDaAbertura(int& falhasGenericas, F&& passo, const db::Connection* abrindo = nullptr)
{
    for (;;) {
        const auto inicio = std::chrono::steady_clock::now();
        try {
            passo();
            return;
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::FalhaGenerica || ++falhasGenericas >= 3
                || (abrindo && esperouOPrazo(*abrindo, inicio)))
                throw;
        }
        Relogio::atual().dormir(100);
    }
}

// Settings go into the connection strings quoted when they could change
// the string's other keys (a ';', a quote, blanks at the ends).
QString citar(const QString& valor)
{
    return db::ParametrosConexao::citar(valor);
}

}  // namespace

VO_TABELA(VOSistema, VOSISTEMA_PROPRIEDADES)

VOSistema::VOSistema()
{
    static std::atomic<int> criados = 0;
    m_ordem = ++criados;
    Default();
    // Settings never given colours show the programs' own: zero is black,
    // and black labels vanish on a black window.
    No_CorFundo = CorFundoInicial;
    No_CorRealceFoco = CorRealceFocoInicial;
}

VOSistema::~VOSistema() = default;

// Read-only: a write by name fails as a late-bound let of a get-only property did.
void VOSistema::setIc_DentroDeTransacao(bool)
{
    throw Erro(ErroNumero::PropriedadeSemLet,
               QStringLiteral("Procedimento Property Let não definido e procedimento Property Get não retornou um objeto"));
}

QString VOSistema::StringConexao() const
{
    switch (Cd_BD) {
    case BancoDadosAcess1997:
        return QStringLiteral("Provider=") + citar(Provider) + QStringLiteral(";Data Source=")
               + citar(ServidorBd) + QLatin1Char(';');
    case BancoDadosSqlServer2000:
        return QStringLiteral("Provider=PostgreSQL;Persist Security Info=False;User ID=") + citar(Nm_UsuarioBD)
               + QStringLiteral(";Password=") + citar(Ds_SenhaDB) + QStringLiteral(";Initial Catalog=")
               + citar(Nm_BancoDeDados) + QStringLiteral(";Data Source=") + citar(ServidorBd);
    }
    return {};
}

QString VOSistema::StringConexaoDataReport() const
{
    switch (Cd_BD) {
    case BancoDadosAcess1997:
        return StringConexao();
    case BancoDadosSqlServer2000:
        return QStringLiteral("Provider=PostgreSQL;Persist Security Info=True;Data Source=") + citar(ServidorBd)
               + QStringLiteral(";User ID=") + citar(Nm_UsuarioBD) + QStringLiteral(";Password=")
               + citar(Ds_SenhaDB) + QStringLiteral(";Initial Catalog=") + citar(Nm_BancoDeDados);
    }
    return {};
}

QString VOSistema::Nm_Computador()
{
    const QString nome = qEnvironmentVariable("COMPUTERNAME");
    return nome.isEmpty() ? QSysInfo::machineHostName() : nome;
}

QString VOSistema::Id_Preparador() const
{
    return QStringLiteral("%1/%2/%3").arg(Nm_Computador(), QCoreApplication::applicationName(), QString::number(m_ordem));
}

db::Connection& VOSistema::ConnectionDb()
{
    if (!m_conexao)
        m_conexao = std::make_unique<db::Connection>();
    return *m_conexao;
}

void VOSistema::setConnectionDb(std::unique_ptr<db::Connection> conexao)
{
    m_conexao = std::move(conexao);
}

bool VOSistema::AbrirConexao(const QString& Metodo)
{
    return relancarComFonte("VOSistema", "AbrirConexao", [&] {
        int falhasGenericas = 0;
        db::Connection& conexao = ConnectionDb();
        if (conexao.State() == db::adStateClosed) {
            passoDaAbertura(falhasGenericas, [&] { conexao.setConnectionString(StringConexao()); });
            passoDaAbertura(falhasGenericas, [&] { conexao.Open(); }, &conexao);
            Nm_MetodoAbriuConexao = Metodo;
            m_abriuConexaoMs = Relogio::atual().decorridoMs();
            m_idadeIsentaAnotada = false;
            MudouEstadoConexao(Metodo);
        } else {
            aplicarLimitesDeTempo(falhasGenericas);
        }
        return true;
    });
}

// Counted on the elapsed clock, in whole seconds as Now gave them: the pump
// manager sets the computer's clock forward, which must not age a connection.
int VOSistema::idadeDaConexao() const
{
    const qint64 agora = Relogio::atual().decorridoMs();
    return static_cast<int>(segundosInteiros(agora) - segundosInteiros(m_abriuConexaoMs));
}

// The opening as the log states it: the current time less the elapsed age.
QDateTime VOSistema::aberturaPeloDecorrido() const
{
    return Relogio::atual().agoraEmSegundos().addSecs(-idadeDaConexao());
}

bool VOSistema::isentoDaIdade() const
{
    return !m_isentoDaIdade.isEmpty() && m_Ic_DentroDeTransacao && Nm_MetodoAbriuConexao == m_isentoDaIdade
           && Nm_MetodoIniciouTransacao == m_isentoDaIdade;
}

// A nested open polices how long the connection has been held since its
// last fresh open; each rule reads the clock again.
void VOSistema::aplicarLimitesDeTempo(int& falhasGenericas)
{
    db::Connection& conexao = *m_conexao;
    if (isentoDaIdade()) {
        if (idadeDaConexao() >= 40 && !m_idadeIsentaAnotada) {
            m_idadeIsentaAnotada = true;
            GravaLogConexaoAberta(Nm_MetodoAbriuConexao, aberturaPeloDecorrido());
        }
        return;
    }
    if (idadeDaConexao() >= 180) {
        GravaLogConexaoAberta(Nm_MetodoAbriuConexao, aberturaPeloDecorrido());
        passoDaAbertura(falhasGenericas, [&] { CancelarTransacao(rotuloDaRegraDoTempo); });
        passoDaAbertura(falhasGenericas, [&] { conexao.fecharDeVez(); });
        Nm_MetodoAbriuConexao.clear();
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Conexão aberta a mais de %1 segundos.").arg(idadeDaConexao()),
                   QStringLiteral("VOSistema.AbrirConexao"));
    }
    if (idadeDaConexao() >= 60 && !m_Ic_DentroDeTransacao) {
        GravaLogConexaoAberta(Nm_MetodoAbriuConexao, aberturaPeloDecorrido());
        // A real reopen on a server: a session kept for reuse would carry the
        // age on.
        passoDaAbertura(falhasGenericas, [&] { conexao.fecharDeVez(); });
        passoDaAbertura(falhasGenericas, [&] { conexao.setConnectionString(StringConexao()); });
        passoDaAbertura(falhasGenericas, [&] { conexao.Open(); }, &conexao);
    } else if (idadeDaConexao() >= 40) {
        GravaLogConexaoAberta(Nm_MetodoAbriuConexao, aberturaPeloDecorrido());
    }
}

bool VOSistema::FecharConexao(const QString& vData)
{
    return relancarComFonte("VOSistema", "FecharConexao", [&] {
        db::Connection& conexao = ConnectionDb();
        const bool fechada = conexao.State() == db::adStateClosed;
        const bool podeFechar = vData == Nm_MetodoAbriuConexao || vData == rotuloFechaQualquerDono;
        if (!fechada && podeFechar && !m_Ic_DentroDeTransacao) {
            conexao.Close();
            Nm_MetodoAbriuConexao.clear();
            MudouEstadoConexao(Nm_MetodoAbriuConexao);
        } else if (fechada) {
            Nm_MetodoAbriuConexao.clear();
            MudouEstadoConexao(QString());
        }
        return true;
    });
}

bool VOSistema::IniciarTransacao(const QString& Metodo)
{
    return relancarComFonte("VOSistema", "IniciarTransacao", [&] {
        if (Nm_MetodoIniciouTransacao.isEmpty() || !m_Ic_DentroDeTransacao) {
            ConnectionDb().BeginTrans();
            m_Ic_DentroDeTransacao = true;
            Nm_MetodoIniciouTransacao = Metodo;
        }
        return true;
    });
}

// A commit or rollback that fails ends the transaction as well (the
// connection rolls back what the engine still holds), so the flag and the
// owner are cleared either way and the next begin begins one.
void VOSistema::encerrarTransacao(void (db::Connection::*encerrar)())
{
    m_Ic_DentroDeTransacao = false;
    Nm_MetodoIniciouTransacao.clear();
    try {
        (ConnectionDb().*encerrar)();
    } catch (...) {
        EncerrouTransacao(false);
        throw;
    }
    EncerrouTransacao(encerrar == &db::Connection::CommitTrans);
}

bool VOSistema::GravarTransacao(const QString& Metodo)
{
    return relancarComFonte("VOSistema", "GravarTransacao", [&] {
        if (Metodo == Nm_MetodoIniciouTransacao && m_Ic_DentroDeTransacao)
            encerrarTransacao(&db::Connection::CommitTrans);
        return true;
    });
}

bool VOSistema::CancelarTransacao(const QString& Metodo)
{
    return relancarComFonte("VOSistema", "CancelarTransacao", [&] {
        if (m_Ic_DentroDeTransacao && (Metodo == Nm_MetodoIniciouTransacao || Metodo == rotuloCancelaQualquerDono))
            encerrarTransacao(&db::Connection::RollbackTrans);
        return true;
    });
}

db::Recordset VOSistema::CarregarRs(const QString& strConexao, const QString& strSql) const
{
    try {
        db::Connection conexao;
        conexao.setConnectionString(strConexao);
        conexao.Open();
        db::Recordset rs;
        rs.CursorLocation = db::adUseClient;
        rs.CursorType = db::adOpenStatic;
        rs.LockType = db::adLockReadOnly;
        rs.Open(strSql, &conexao);
        rs.setActiveConnection(nullptr);
        if (conexao.State() != db::adStateClosed)
            conexao.Close();
        return rs;
    } catch (...) {
        // The private connection and the record set are already released here.
        errosCambrel().CapturaErro(QString());
        errosCambrel().LancaErro(QStringLiteral("VOSistema.CarregarRecordSet"));
    }
}
