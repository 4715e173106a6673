/*
 * Keeps the back office's one Estado behind static functions and runs the start. Main hands the
 * arguments to an Inicio, which runs the steps in order, most of them through passo, and stops at
 * the first that answers false. IniciarVariaveisGlobais has to come first, since the accessors
 * reach the objects through estado(). EditingContext and BuilderBusca are lent pointers to those
 * objects, so Descarregar clears both before it destroys the state.
 */
#include "ModuleVarnelo.h"

#include "ApagarLogErrosAntigo.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BuilderBusca.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "Data.h"
#include "EditingContext.h"
#include "Erro.h"
#include "InstalacaoDaImpressao.h"
#include "ModuloDoPrograma.h"
#include "PartidaDoBanco.h"
#include "Relogio.h"
#include "Splash.h"
#include "VOSistema.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {

// The folders the back office expects, parents first: under the program
// folder, under the shared folder and under the drive root, with the
// "Tef_disc" the point of sale's card client uses beside them.
const char* const pastasDoPrograma[] = {"\\LogErros"};
const char* const pastasCompartilhadas[] = {"\\Imagens",  "\\Assinaturas", "\\Fotos",           "\\CheckExpress",
                                            "\\CheckExpress\\HTML", "\\DataCheq", "\\Temas", "\\Inventario",
                                            "\\IVenda",   "\\IVenda\\Cliente", "\\IVenda\\Veiculo"};
const char* const pastasDoDrive[] = {"\\TEF_DIAL", "\\TEF_DIAL\\REQ", "\\TEF_DIAL\\RESP", "\\TEF_DISQ",
                                     "\\TEF_DISQ\\REQ", "\\TEF_DISQ\\RESP", "\\Tef_disc"};

// Given to AbrirConexao and to each FecharConexao here, so the test connection is opened and
// closed under one name.
const QString rotuloDoTeste = QStringLiteral("Main.Main");

// A procedure of the module that passes its failure on with its place.
template <class F>
void passarAdiante(const char* rotina, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        // Whatever was thrown leaves as an Erro. A failure in ConsultarSistema gains " -> ,
        // vexo.ConsultarSistema, " in its source, while passo goes on to decide by its number.
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> , vexo.%1, ").arg(QLatin1String(rotina)));
        throw e;
    }
}

// A bad name, an unreachable path or a refused creation (a read-only
// medium) passes that folder over.
void criarPassando(const QString& base, std::span<const char* const> pastas)
{
    for (const char* pasta : pastas) {
        try {
            ModuloDoPrograma::criarPasta(base, pasta);
        } catch (const Erro& e) {
            // A number on this list moves on to the next folder, so a refused "\\IVenda" still
            // lets "\\IVenda\\Cliente" be tried. Any other number leaves the loop, and the
            // remaining folders are not made.
            const int32_t n = e.numero();
            if (n != 52 && n != ErroNumero::PermissaoNegada && n != ErroNumero::AcessoAoCaminho
                && n != ErroNumero::CaminhoNaoEncontrado)
                throw;
        }
    }
}

// True only for Yes. The second button, No, is the default, so Enter alone declines.
bool sim(const QString& texto, const QString& titulo)
{
    return CaixaMensagem::atual().mostrar(texto, titulo, vbYesNo, vbQuestion, vbDefaultButton2) == vbYes;
}

}  // namespace

const QString ModuleVarnelo::TituloAplicacao = QStringLiteral("Vexo - Retaguarda");
const QString ModuleVarnelo::NomeExecutavel = QStringLiteral("Varnelo");

VersaoDoPrograma ModuleVarnelo::versaoDoPrograma()
{
    return {TituloAplicacao, VEXO_VERSAO_MAIOR, VEXO_VERSAO_MENOR, VEXO_VERSAO_REVISAO};
}

// Adds to the common module what this program keeps for itself. At most one is held, owned by
// estadoAtual(), and whatever was set on it is lost when IniciarVariaveisGlobais builds another.
struct ModuleVarnelo::Estado : ModuloDoPrograma {
    Estado()
        : ModuloDoPrograma(Programa::Retaguarda, TituloAplicacao, NomeExecutavel)
        , ajuda(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("\\VexoVarnelo.chm")))
    {
    }

    // Worked out once, when the state is built; whether the file exists is not checked.
    QString ajuda;
    // Empty until setFundoDaPrincipal is called, and empty again in a new Estado, so it has to be
    // given anew after IniciarVariaveisGlobais.
    std::function<void(const QColor&)> fundo;
};

std::unique_ptr<ModuleVarnelo::Estado>& ModuleVarnelo::estadoAtual()
{
    // Built on the first call, so it does not depend on the order in which static objects of
    // different sources are initialised. The reference lets callers replace or empty it; null
    // means not started or already unloaded.
    static std::unique_ptr<Estado> estado;
    return estado;
}

ModuleVarnelo::Estado& ModuleVarnelo::estado()
{
    // The check exists only in builds with Qt's assertions on. Code that may run without a state
    // asks iniciado() first, as relatar and encerrar do.
    Q_ASSERT_X(estadoAtual(), "ModuleVarnelo", "IniciarVariaveisGlobais has not run");
    return *estadoAtual();
}

void ModuleVarnelo::IniciarVariaveisGlobais()
{
    passarAdiante("IniciarVariaveisGlobais", [] {
        // The lent pointers go before the objects they point at, and the old state goes before the
        // new one is built, so two never coexist. If the construction throws, there is no state
        // and iniciado() answers false.
        EditingContext::limpar();
        estadoAtual().reset();
        estadoAtual() = std::make_unique<Estado>();
        Estado& e = *estadoAtual();
        e.entregarEmpresa();
        // These are borrowed: the Estado stays the owner, and the pointers hold only until the
        // next reset.
        EditingContext::setObBOSistema(&e.ObBOSistema());
        EditingContext::setObBOUsuario(&e.ObBOUsuario());
        EditingContext::setGravador(&e.gravador());
    });
}

// The owner is destroyed last, after everything that borrows from it has let go. With no state in
// place the final reset does nothing, so unloading twice is harmless to it.
void ModuleVarnelo::Descarregar()
{
    EditingContext::limpar();
    // The searches hold the module's objects, which go with it.
    BuilderBusca::instancia().liberar();
    BuilderBusca::instancia().setObBOSistema(nullptr);
    BuilderBusca::instancia().setObGravador(nullptr);
    estadoAtual().reset();
}

bool ModuleVarnelo::iniciado()
{
    return estadoAtual() != nullptr;
}

BOSistema& ModuleVarnelo::ObBOSistema()
{
    return estado().ObBOSistema();
}

BOEmpresaUsuaria& ModuleVarnelo::ObBOEmpresaUsuaria()
{
    return estado().ObBOEmpresaUsuaria();
}

BOAtividadeEconomica& ModuleVarnelo::ObBOAtividadeEconomica()
{
    return estado().ObBOAtividadeEconomica();
}

BOUsuario& ModuleVarnelo::ObBOUsuario()
{
    return estado().ObBOUsuario();
}

BOUsuario& ModuleVarnelo::novoUsuario()
{
    BOUsuario& usuario = estado().novoUsuario();
    // EditingContext has its own pointer to the user, set at the start. It must move together with
    // the module's, or the framework would go on working with the previous user.
    EditingContext::setObBOUsuario(&usuario);
    return usuario;
}

BOCaixa* ModuleVarnelo::ObBOCaixa()
{
    return estado().ObBOCaixa();
}

void ModuleVarnelo::setObBOCaixa(std::unique_ptr<BOCaixa> caixa)
{
    estado().setObBOCaixa(std::move(caixa));
}

GravadorDeLogDeErros& ModuleVarnelo::gravador()
{
    return estado().gravador();
}

ModuloDoPrograma& ModuleVarnelo::modulo()
{
    return estado();
}

QColor ModuleVarnelo::CorRealceFoco()
{
    return estado().CorRealceFoco();
}

QColor ModuleVarnelo::CorFundo()
{
    return estado().CorFundo();
}

QString ModuleVarnelo::HelpFile()
{
    return estado().ajuda;
}

// The screens of the framework take the colours too.
void ModuleVarnelo::tomarCores(const VOSistema& vo)
{
    ModuloDoPrograma& m = estado();
    m.tomarCores(vo);
    // Read back from the module, so this has to follow m.tomarCores; before it, the framework
    // would get the previous colours.
    EditingContext::setCorRealceFoco(m.CorRealceFoco());
    EditingContext::setCorFundo(m.CorFundo());
}

void ModuleVarnelo::ConsultarSistema()
{
    passarAdiante("ConsultarSistema", [] {
        tomarCores(ObBOSistema().Consultar(false));
        // The searches get their objects here and not in IniciarVariaveisGlobais, so they need
        // this call first. Running it again after a change of database hands over the same
        // objects.
        BuilderBusca::instancia().setObBOSistema(&ObBOSistema());
        BuilderBusca::instancia().setObGravador(&gravador());
    });
}

void ModuleVarnelo::VerificarExistenciaTodosDiretorios()
{
    passarAdiante("VerificarExistenciaTodosDiretorios", [] {
        // Comes from the settings in memory, so ConsultarSistema must have run.
        const QString compartilhada = ObBOSistema().ObVO().Ds_PathArquivos;
        // isDir is false for a missing path, for a plain file and for a path below a file, such as
        // "Vexo.ini/x". RegraDeNegocio is the number that makes passo ask for another folder. The
        // test precedes every creation, so a start given up at that question has made no folder.
        if (compartilhada.trimmed().isEmpty() || !QFileInfo(compartilhada).isDir())
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi configurado o arquivo compartilhado."),
                       QStringLiteral("ModuleVarnelo.VerificarExistenciaTodosDiretorios"));
        criarPassando(Caminhos::pastaPrograma(), pastasDoPrograma);
        criarPassando(compartilhada, pastasCompartilhadas);
        // The drive's root stands in for one that is always there.
        QDir().mkpath(Caminhos::raizDrive());
        criarPassando(Caminhos::raizDrive(), pastasDoDrive);
    });
}

bool ModuleVarnelo::ConsultarEmpresaUsuaria()
{
    return estado().ConsultarEmpresaUsuaria();
}

bool ModuleVarnelo::ConsultarAtividadeEconomica()
{
    return estado().ConsultarAtividadeEconomica();
}

void ModuleVarnelo::setFundoDaPrincipal(std::function<void(const QColor&)> fundo)
{
    estado().fundo = std::move(fundo);
}

void ModuleVarnelo::ConfigurarAparencia()
{
    passarAdiante("ConfigurarAparencia", [] {
        Estado& e = estado();
        // Takes the record in memory without reading the settings again, unlike ConsultarSistema.
        tomarCores(e.ObBOSistema().ObVO());
        if (e.fundo)
            e.fundo(e.CorFundo());
    });
}

void ModuleVarnelo::MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos)
{
    relancarComFonte("BOModulo", "MostrarMensagemTTL", [&] {
        estado().MostrarMensagemTTL(Ds_Mensagem, Ds_Titulo, Qt_Segundos);
        // A timed message is followed by one yield to the interface; with 0 seconds there is none.
        if (Qt_Segundos != 0)
            Relogio::atual().cederInterface();
    });
}

bool ModuleVarnelo::EUltimoDiaDoMes(const QDateTime& Dt_Data)
{
    bool ultimo = false;
    // The time of day plays no part. 2024-02-28 gives the 29th, still month 2, so false;
    // 2024-02-29 gives March, so true; 31 December compares 1 with 12, also true. An invalid date
    // has month 0 on both sides and gives false.
    passarAdiante("EUltimoDiaDoMes", [&] { ultimo = Dt_Data.date().addDays(1).month() != Dt_Data.date().month(); });
    return ultimo;
}

QString ModuleVarnelo::NomeDiaDaSemana(int32_t No_Dia)
{
    static const char* const nomes[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    // Days count from 1 and the table from 0: 7 reads nomes[6], "Sábado". The range is tested
    // before the index is used, so 0 and 8 give an empty text.
    return No_Dia >= 1 && No_Dia <= 7 ? QString::fromUtf8(nomes[No_Dia - 1]) : QString();
}

QString ModuleVarnelo::NomeDiaDoMes(int32_t No_Dia)
{
    // As the payment terms have always printed them, "Trêz" and "Vinte e Trê" included.
    static const char* const nomes[] = {
        "Um",           "Dois",           "Trêz",          "Quatro",        "Cinco",         "Seis",
        "Sete",         "Oito",           "Nove",          "Dez",           "Onze",          "Doze",
        "Treze",        "Quatorze",       "Quinze",        "Dezesseis",     "Dezessete",     "Dezoito",
        "Dezenove",     "Vinte",          "Vinte e Um",    "Vinte e Dois",  "Vinte e Trê",   "Vinte e Quatro",
        "Vinte e Cinco", "Vinte e Seis",  "Vinte e Sete",  "Vinte e Oito",  "Vinte e Nove",  "Trinta",
        "Trinta e Um"};
    // 23 reads nomes[22]. The limit of 31 is the table's length, and the two must change together.
    return No_Dia >= 1 && No_Dia <= 31 ? QString::fromUtf8(nomes[No_Dia - 1]) : QString();
}

// ---- Start ----

namespace {

// Main's steps under its handling of failures by number.
class Inicio {
public:
    explicit Inicio(const ModuleVarnelo::Ligacoes& ligacoes) : m_ligacoes(ligacoes) {}

    ModuleVarnelo::Resultado executar(const QStringList& argumentos)
    {
        // Each && lets the next step run only if the one before answered true. The settings are
        // read before the command line overrides their server, and that server is saved before the
        // folders are checked, so it survives a No there. The test connection is closed before the
        // login opens. True does not mean that each step succeeded: passo also answers true after
        // an unspecified failure.
        const bool seguiu = passo([] { ModuleVarnelo::IniciarVariaveisGlobais(); }) && mostrarSplash()
                            && passo([] { ModuleVarnelo::ConsultarSistema(); })
                            && passo([&] { servidorDaLinhaDeComando(argumentos.join(QLatin1Char(' '))); })
                            && passo([] { ModuleVarnelo::VerificarExistenciaTodosDiretorios(); })
                            && passo([] { ApagarLogErrosAntigo(); }) && bancoAberto()
                            && passo([] { ModuleVarnelo::ObBOSistema().FecharConexao(rotuloDoTeste); })
                            && passo([&] { m_ligacoes.abrirLogin(); });
        encerrar();
        // m_resultado counts only when a step answered false, and by then desistir or relatar has
        // set it.
        return seguiu ? ModuleVarnelo::Resultado::Rodando : m_resultado;
    }

private:
    bool mostrarSplash()
    {
        m_splash = std::make_unique<Splash>(Programa::Retaguarda, ModuleVarnelo::versaoDoPrograma());
        m_splash->Mostrar();
        // Gives the splash a chance to be drawn before the next steps occupy the thread.
        Relogio::atual().cederInterface();
        return true;
    }

    static void servidorDaLinhaDeComando(const QString& linha)
    {
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        VOSistema& vo = sistema.ObVO();
        // Without arguments the saved default becomes the current server and nothing is written.
        // With "SERVIDOR" and "1", the text "SERVIDOR 1" becomes both, and is saved for later
        // starts.
        if (linha.isEmpty()) {
            vo.ServidorBd = vo.ServidorBdPadrao;
            return;
        }
        vo.ServidorBdPadrao = linha;
        vo.ServidorBd = linha;
        sistema.Salvar();
    }

    // The test connection; while it does not open the user may point at
    // another database.
    bool bancoAberto()
    {
        for (;;) {
            // Starts false in each round because passo answers true even when an unspecified
            // failure cut the body short; the database then counts as not open.
            bool aberto = false;
            if (!passo([&] { aberto = abrirOTeste(); }))
                return false;
            // vazio needs the open connection, so it is asked second. On success the connection
            // stays open, and the next step in executar closes it.
            if (aberto && !vazio())
                return true;
            const QString servidor = ModuleVarnelo::ObBOSistema().ObVO().ServidorBd.toUpper();
            if (!sim(QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '") + servidor
                         + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                     QStringLiteral("Erro na abertura do banco de dados")))
                return desistir();
            // Whether a location was saved is not looked at: the settings are read again and the
            // opening retried either way, so closing the screen without saving leads back to the
            // question. Only a No, or a failure that passo does not let by, ends the loop without
            // a database.
            if (!passo([&] {
                    m_ligacoes.novoCaminhoBD();
                    ModuleVarnelo::ConsultarSistema();
                }))
                return false;
        }
    }

    // A login the server refuses counts as a failed open, as a server that
    // cannot be reached or an SQLite file refused: the manager is asked for
    // another source (a folder whose stored login is wrong is not locked
    // out), and the log keeps why; a refused SQLite file is shown first.
    bool abrirOTeste()
    {
        QString recusa;
        try {
            return ModuleVarnelo::ObBOSistema().AbrirConexao(rotuloDoTeste);
        } catch (...) {
            const Erro e = Erro::atual();
            // Only these two numbers become a plain false; the rest go on to passo. FalhaGenerica
            // has to be caught here, since passo would let it by without a record in the log.
            if (e.numero() != ErroNumero::FalhaLogin && e.numero() != ErroNumero::FalhaGenerica)
                throw;
            GravadorDeLogDeErros& g = ModuleVarnelo::gravador();
            // Where relatar passes true for the fifth argument, this passes false: the failure is
            // only logged, as bancoAberto's question follows.
            g.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", vexo.Main"),
                                  QStringLiteral("Main"), false, g.NomeArquivoLog(), false, true);
            recusa = PartidaDoBanco::recusaDoArquivo(ModuleVarnelo::ObBOSistema().ObVO());
        }
        // Runs after the handler has ended, so the exception is no longer in flight while a box is
        // open, and the log is already written.
        PartidaDoBanco::mostrarRecusaDoArquivo(recusa);
        return false;
    }

    // An empty database, or a station the login may not use, counts as one
    // that did not open: the test connection is closed, so that a new source
    // is opened afresh.
    static bool vazio()
    {
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        // A true answer comes with its own box, which the user therefore sees before bancoAberto's
        // question.
        if (!PartidaDoBanco::avisarSeSemEstacao(sistema, ModuleVarnelo::gravador()))
            return false;
        sistema.FecharConexao(rotuloDoTeste);
        return true;
    }

    // A step run again after the folder question's Yes; an unspecified
    // failure lets the next step run; any other failure is reported and
    // ends the start.
    template <class F> bool passo(F&& corpo)
    {
        // Since the body may run several times, it must bear being repeated from its beginning.
        for (;;) {
            try {
                corpo();
                return true;
            } catch (...) {
                const Erro e = Erro::atual();
                // The body may have stopped halfway here, so a caller that needs its outcome must
                // hold a default for that case, as bancoAberto does with aberto.
                if (e.numero() == ErroNumero::FalhaGenerica)
                    return true;
                if (e.numero() != ErroNumero::RegraDeNegocio) {
                    relatar(e);
                    return false;
                }
                // RegraDeNegocio is taken as a bad shared folder. After a Yes the body runs again
                // even if the screen was closed without saving; it then fails the same way and the
                // question returns, until a good folder or a No.
                if (!pastaNova())
                    return desistir();
            }
        }
    }

    bool pastaNova()
    {
        // Upper case is for the message only; the stored path keeps its letters.
        const QString pasta = ModuleVarnelo::ObBOSistema().ObVO().Ds_PathArquivos.toUpper();
        if (!sim(QStringLiteral("Ocorreu um erro na abertura do diretorio compartilhado, a diretório atual e '") + pasta
                     + QStringLiteral("' voce gostaria de informar um novo caminho?"),
                 QStringLiteral("Erro na abertura do diretório compartilhado")))
            return false;
        m_ligacoes.novoCaminhoBD();
        return true;
    }

    // Answers false so that a step can record the user's refusal and stop the chain in one return.
    bool desistir()
    {
        m_resultado = ModuleVarnelo::Resultado::Encerrada;
        return false;
    }

    void relatar(const Erro& e)
    {
        // Set before the check below, so a failure inside IniciarVariaveisGlobais, which may leave
        // no state and so no recorder, still ends as Falhou.
        m_resultado = ModuleVarnelo::Resultado::Falhou;
        if (!ModuleVarnelo::iniciado())
            return;
        GravadorDeLogDeErros& g = ModuleVarnelo::gravador();
        g.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", vexo.Main"),
                              QStringLiteral("Main"), true, g.NomeArquivoLog(), false, true);
    }

    // Every way out: the splash gone and the test connection closed (which
    // does nothing once closed).
    void encerrar()
    {
        m_splash.reset();
        // Without a state there is no system object to ask. A failure while closing is held back
        // so that it cannot replace the result of the start.
        if (ModuleVarnelo::iniciado())
            semPropagarFalha([] { ModuleVarnelo::ObBOSistema().FecharConexao(rotuloDoTeste); });
    }

    // A reference, not a copy: the caller's Ligacoes must outlive this object, as it does in Main.
    const ModuleVarnelo::Ligacoes& m_ligacoes;
    std::unique_ptr<Splash> m_splash;
    ModuleVarnelo::Resultado m_resultado = ModuleVarnelo::Resultado::Falhou;
};

}  // namespace

ModuleVarnelo::Resultado ModuleVarnelo::Main(const QStringList& argumentos, const Ligacoes& ligacoes)
{
    // Comes before the steps, so the printers are in place when the last one opens the login.
    instalarImpressaoDosDocumentos();
    Inicio inicio(ligacoes);
    return inicio.executar(argumentos);
}
