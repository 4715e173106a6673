/*
 * Takes a program from its first line to an open, usable database and to its exit code. executar
 * builds the application and the system object, iniciar settles which server to use, and abrir
 * tries it until it opens or the user gives up. A separate check, avisarSeSemEstacao, tells
 * whether an open database has the station's tables and the rights to use them; testarNumaAbertura
 * combines it with the reading of the company. Failures go to the log, and refusals the user can
 * act on are also shown in a box.
 */
#include "PartidaDoBanco.h"

#include "AcessoAEstacao.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Catalogo.h"
#include "CriadorBanco.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "InstalacaoDasJanelas.h"
#include "MapaErros.h"
#include "NovoCaminhoBD.h"
#include "VOSistema.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

// One attempt at opening, with any failure logged and turned into false. On success the connection
// stays open under the label, and the caller has to close it.
bool abriu(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& metodo)
{
    try {
        sistema.AbrirConexao(metodo);
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        // Worked out inside the handler because recusaDoArquivo looks at the current exception. It
        // is shown only after the log entry is written, and an empty text shows nothing.
        const QString recusa = PartidaDoBanco::recusaDoArquivo(sistema.ObVO());
        gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte(), metodo, false, gravador.NomeArquivoLog(),
                                     false, true);
        PartidaDoBanco::mostrarRecusaDoArquivo(recusa);
        return false;
    }
}

// Text and title of the box that explains why a database is not used.
struct Aviso {
    QString texto;
    QString titulo;
};

QString textoDoBancoVazio(const VOSistema& vo)
{
    // The SQLite database is named by its file, held in ServidorBd; a server database needs both
    // its name and its server.
    if (vo.Cd_BD == BancoDadosAcess1997)
        return QStringLiteral("O banco de dados SQLite \"%1\" está vazio: não tem as tabelas do sistema.").arg(vo.ServidorBd);
    // The command on a line of its own, so that the box does not break it.
    return QStringLiteral("O banco de dados \"%1\" do servidor \"%2\" está vazio: não tem as tabelas do sistema.\r\n"
                          "Prepare-o com o comando:\r\n%3")
        .arg(vo.Nm_BancoDeDados, vo.ServidorBd, QLatin1String(PartidaDoBanco::ComandoQuePreparaOServidor));
}

// Each statement on a line of its own, so that the box does not break one.
QString textoSemAcesso(const VOSistema& vo, const AcessoAEstacao& acesso)
{
    // All values go in with one arg call, so a percent sign and digit inside a name are not taken
    // for another placeholder. Alternatives are tested before the count: several commands of which
    // one is enough read "um destes comandos", a single one "o comando", and several that are all
    // needed "os comandos".
    QString texto = QStringLiteral("O banco de dados \"%1\" do servidor \"%2\" tem a estação %3, mas o "
                                   "usuário \"%4\" %5.\r\nO administrador do servidor resolve com %6:\r\n%7")
                        .arg(vo.Nm_BancoDeDados, vo.ServidorBd, acesso.onde(), vo.Nm_UsuarioBD, acesso.falta(),
                             acesso.umEntreVarios()           ? QStringLiteral("um destes comandos")
                             : acesso.comandos().size() == 1 ? QStringLiteral("o comando")
                                                             : QStringLiteral("os comandos"),
                             acesso.comandos().join(QLatin1String("\r\n")));
    if (!acesso.nota().isEmpty())
        texto += QLatin1String("\r\n") + acesso.nota();
    return texto;
}

// The station check failed on a database that opened: the server's own words
// go to the log alone.
QString textoDaConferenciaFalha(const VOSistema& vo)
{
    const QString banco = vo.Cd_BD == BancoDadosAcess1997
                              ? QStringLiteral("O banco de dados SQLite \"%1\"").arg(vo.ServidorBd)
                              : QStringLiteral("O banco de dados \"%1\" do servidor \"%2\"").arg(vo.Nm_BancoDeDados, vo.ServidorBd);
    return banco + QStringLiteral(" abriu, mas a leitura que confere se ele tem a estação e se o usuário \"%1\" pode "
                                  "usá-la falhou; o programa não usa esse banco, e nada foi gravado nele. O motivo que "
                                  "o banco deu ficou no log de erros do programa.")
                       .arg(vo.Nm_UsuarioBD);
}

// What keeps the open database from serving the program; none when it serves.
std::optional<Aviso> impedimento(db::Connection& conexao, const VOSistema& vo)
{
    // The tables are checked before the rights, since missing rights mean something only where the
    // station exists. The first obstacle found is the one reported.
    const AcessoAEstacao acesso = AcessoAEstacao::ler(conexao);
    if (!acesso.temEstacao()) {
        // Only an SQLite file is examined for another program's contents. For a server the text
        // stays empty, so a database without the station is reported as empty.
        const QString alheio = vo.Cd_BD == BancoDadosAcess1997 ? CriadorBanco::deOutroPrograma(conexao) : QString();
        if (alheio.isEmpty())
            return Aviso{textoDoBancoVazio(vo), QStringLiteral("Banco de dados vazio")};
        return Aviso{QStringLiteral("O banco de dados SQLite \"%1\" ").arg(vo.ServidorBd) + alheio,
                     QStringLiteral("Banco de dados de outro programa")};
    }
    if (!acesso.falta().isEmpty())
        return Aviso{textoSemAcesso(vo, acesso), QStringLiteral("Banco de dados sem permissão")};
    return std::nullopt;
}

}  // namespace

// True means that the database must not be used and that the user has been told. False also covers
// a connection that could not be opened, so it does not prove the database good.
bool PartidaDoBanco::avisarSeSemEstacao(BOSistema& sistema, GravadorDeLogDeErros& gravador)
{
    const QString rotulo = QStringLiteral("PartidaDoBanco.avisarSeSemEstacao");
    std::optional<Aviso> aviso;
    // Tells the two failures apart in the handler: still false when AbrirConexao threw, true when
    // the check itself did.
    bool aberto = false;
    try {
        sistema.AbrirConexao(rotulo);
        aberto = true;
        aviso = impedimento(sistema.ObVO().ConnectionDb(), sistema.ObVO());
    } catch (const Erro& e) {
        // A failed open is the caller's own open's to meet and report; a
        // check that failed on an open database keeps the program off it.
        if (aberto) {
            gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte(), rotulo, false, gravador.NomeArquivoLog(),
                                         false, false);
            aviso = Aviso{textoDaConferenciaFalha(sistema.ObVO()), QStringLiteral("Banco de dados recusado")};
        }
    }
    // Closes the opening made under this label before the box appears, so the connection is not
    // held by this check while the user reads. A failure to close does not change the answer.
    semPropagarFalha([&] { sistema.FecharConexao(rotulo); });
    if (aviso)
        mostrarRecusa(gravador, aviso->texto, aviso->titulo, rotulo);
    return aviso.has_value();
}

void PartidaDoBanco::mostrarRecusa(GravadorDeLogDeErros& gravador, const QString& texto, const QString& titulo,
                                   const QString& fonte)
{
    // The log keeps why the program would not use the database; the
    // shared connection stays as the caller holds it.
    gravador.GravaLogEMostraErro(ErroNumero::FalhaGenerica, texto, fonte, fonte, false, gravador.NomeArquivoLog(), false,
                                 false);
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbCritical);
}

// Must be called while an exception is being handled. The description is returned in two cases:
// the error's source starts with one of the three server prefixes, or the SQLite file exists and
// yet did not open. A missing SQLite file gives an empty text, so no refusal box is shown for it.
QString PartidaDoBanco::recusaDoArquivo(const VOSistema& vo)
{
    const Erro& e = Erro::atual();
    const bool doServidor = e.fonte().startsWith(db::MapaErros::fonteDaVersaoDoServidor())
                            || e.fonte().startsWith(db::MapaErros::fonteDoPoolSemSessao())
                            || e.fonte().startsWith(db::MapaErros::fonteDoCaminhoSombreado());
    const bool doArquivo = vo.Cd_BD == BancoDadosAcess1997 && QFileInfo(vo.ServidorBd).isFile();
    return doServidor || doArquivo ? e.descricao() : QString();
}

void PartidaDoBanco::mostrarRecusaDoArquivo(const QString& recusa)
{
    if (!recusa.isEmpty())
        CaixaMensagem::atual().mostrar(recusa, QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical);
}

// Opens once under the label, checks the station, reads the company and closes. The result is true
// only when all of it succeeded up to the reading; closing does not count.
bool PartidaDoBanco::testarNumaAbertura(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& rotulo,
                                         const Registro& registrando, const std::function<bool()>& lerEmpresa)
{
    QString recusa;
    // The refusal is noted inside the callback, while the exception is current, and the exception
    // is thrown again so that registrando can record it and answer false. The box waits until
    // registrando has returned.
    const bool aberto = registrando([&] {
        try {
            sistema.AbrirConexao(rotulo);
        } catch (...) {
            recusa = recusaDoArquivo(sistema.ObVO());
            throw;
        }
    });
    mostrarRecusaDoArquivo(recusa);
    if (!aberto)
        return false;
    // The company is read only if nothing stands in the way, because the tables it needs may be
    // missing. The check opens and closes under a label of its own, within the opening made above.
    const bool lida = !avisarSeSemEstacao(sistema, gravador) && lerEmpresa();
    semPropagarFalha([&] { sistema.FecharConexao(rotulo); });
    return lida;
}

bool PartidaDoBanco::iniciar(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& metodo,
                             const QString& servidor)
{
    VOSistema& vo = sistema.ObVO();
    // Kept before the settings are read, because Consultar may replace the default server.
    const QString embutido = vo.ServidorBdPadrao;
    // The server given by the caller wins, then the one in the settings, then the embedded one. A
    // stored name of blanks alone counts as none. The choice goes into both server fields, so the
    // opening and a later save agree.
    sistema.Consultar(false);
    // A new installation has no server file yet: its embedded database.
    if (!servidor.isEmpty())
        vo.ServidorBdPadrao = servidor;
    else if (vo.ServidorBdPadrao.trimmed().isEmpty())
        vo.ServidorBdPadrao = embutido;
    vo.ServidorBd = vo.ServidorBdPadrao;
    return abrir(sistema, gravador, metodo);
}

bool PartidaDoBanco::perguntarNovaFonte(const VOSistema& vo, const QString& titulo, BotaoPadraoMsgBox padrao)
{
    const QString pergunta = QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '")
                             + vo.ServidorBd.toUpper() + QStringLiteral("' voce gostaria de informar uma nova fonte?");
    return CaixaMensagem::atual().mostrar(pergunta, titulo, vbYesNo, vbQuestion, padrao) == vbYes;
}

// Ends in two ways only: the database opens, or the user answers no. The result of NovoCaminhoBD
// is not looked at, so cancelling that screen leads to another attempt and, if it fails, to the
// same question.
bool PartidaDoBanco::abrir(BOSistema& sistema, GravadorDeLogDeErros& gravador, const QString& metodo)
{
    while (!abriu(sistema, gravador, metodo)) {
        if (!perguntarNovaFonte(sistema.ObVO(), QCoreApplication::applicationName()))
            return false;
        NovoCaminhoBD(sistema, gravador);
    }
    return true;
}

// Returns 0 after a normal run, and 1 when the user gives up on the database or an Erro escapes.
// The callback may be empty; otherwise it runs with the connection open.
int PartidaDoBanco::executar(int argc, char** argv, Programa programa, const QString& executavel,
                             const std::function<void(BOSistema&)>& comBancoAberto)
{
    // The application object comes first because the windows and message boxes that follow need
    // it.
    QApplication app(argc, argv);
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
    const QString metodo = executavel + QStringLiteral(".Main");
    try {
        BOSistema sistema;
        GravadorDeLogDeErros gravador(programa, QStringLiteral("Vexo - ") + executavel, executavel);
        gravador.setObBOSistema(&sistema);
        // The first command line argument, if there is one, names the server; value(1) gives an
        // empty string when it is absent, and iniciar then falls back on the settings.
        if (!iniciar(sistema, gravador, metodo, app.arguments().value(1)))
            return 1;
        if (comBancoAberto)
            comBancoAberto(sistema);
        // Uses the same label that abrir opened under, which pairs the closing with that opening.
        sistema.FecharConexao(metodo);
        return 0;
    } catch (const Erro& e) {
        // Goes to the error stream, since the log writer has already been destroyed when this
        // handler runs.
        QTextStream(stderr) << "Erro " << Qt::hex << Qt::showbase << uint32_t(e.numero()) << ": " << e.descricao()
                            << Qt::endl << "Fonte: " << e.fonte() << Qt::endl;
        return 1;
    }
}
