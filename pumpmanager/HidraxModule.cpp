#include "HidraxModule.h"

#include "ApagarLogErrosAntigo.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Caminhos.h"
#include "Erro.h"
#include "FimDaSessao.h"
#include "FormularioDialogo.h"
#include "JanelasAoEncerrar.h"
#include "PartidaDoBanco.h"
#include "Relogio.h"
#include "Splash.h"
#include "TituloDoPrograma.h"
#include "VOSistema.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QPalette>
#include <QStandardPaths>

namespace {

const QString NomeDoPrograma = QStringLiteral("Hidrax");
const QString RotuloEmpresa = QStringLiteral("ModuleHidraxConsultarEmpresaUsuaria");

// The folders every program of the station expects, parents first: under
// the program folder, under the shared folder and on drive C.
constexpr const char* pastaDoLog = "\\LogErros";
const char* const pastasDoPrograma[] = {pastaDoLog, "\\LogAutomacao"};
const char* const pastasCompartilhadas[] = {"\\Imagens",  "\\Assinaturas", "\\CheckExpress", "\\CheckExpress\\HTML",
                                            "\\DataCheq", "\\Temas",       "\\IVenda",       "\\IVenda\\Cliente",
                                            "\\IVenda\\Veiculo"};
const char* const pastasDoDrive[] = {"\\TEF_DIAL", "\\TEF_DIAL\\REQ", "\\TEF_DIAL\\RESP",
                                     "\\TEF_DISQ", "\\TEF_DISQ\\REQ", "\\TEF_DISQ\\RESP"};

// A folder that cannot be made (a bad name, no access, no path) is passed
// over: the other programs report what they miss.
void criarSeFaltar(const QString& base, const char* relativo)
{
    QDir().mkpath(Caminhos::juntar(base, QLatin1String(relativo)));
}

// A procedure of the module passes its failure on with " -> , ." and its
// own name.
template <class F>
void passarAdiante(const char* procedimento, F&& corpo)
{
    relancarComFonte(", ", procedimento, std::forward<F>(corpo));
}

}  // namespace

HidraxModule::HidraxModule(Principal::FabricaDeLinha linha)
    : m_linha(std::move(linha))
    , m_sistema(std::make_unique<BOSistema>())
    , m_log(*m_sistema, NomeDoPrograma, Principal::TituloAplicacao)
    , m_gravador(Programa::GerenciadorDeBombas, Principal::TituloAplicacao, NomeDoPrograma)
    , m_versao{QStringLiteral("Hidrax - Automação de Bombas"), VEXO_VERSAO_MAIOR, VEXO_VERSAO_MENOR,
               VEXO_VERSAO_REVISAO}
{
    TituloDoPrograma::definir(Principal::TituloAplicacao);
    m_gravador.setObBOSistema(m_sistema.get());
}

HidraxModule::~HidraxModule()
{
    esconderJanelasAoEncerrar();
}

QColor HidraxModule::CorRealceFoco()
{
    return QColor(Qt::yellow);
}

QColor HidraxModule::CorFundo()
{
    return QApplication::palette().color(QPalette::Button);
}

HidraxModule::Partida HidraxModule::Main(const QStringList& argumentos)
{
    if (!instanciaUnica())
        return Partida::Encerrada;
    try {
        m_splash = std::make_unique<Splash>(Programa::GerenciadorDeBombas, m_versao);
        m_splash->Mostrar();
        Relogio::atual().cederInterface();
        m_dialogo = FormularioDialogo::criar();
        m_dialogo->Show();
        MostrarAndamento(QStringLiteral("Iniciando variaveis"));
        IniciarVariaveisGlobais();
        MostrarAndamento(QStringLiteral("Consultando configurações do sistema"));
        ConsultarSistema();
        servidorDaLinhaDeComando(argumentos);
        // Before the database's test, so that its failure is logged.
        criarSeFaltar(Caminhos::pastaPrograma(), pastaDoLog);
        MostrarAndamento(QStringLiteral("Apagando log antigo"));
        ApagarLogErrosAntigo();
        MostrarAndamento(QStringLiteral("Abrindo banco de dados"));
        if (!abrirBanco())
            return Partida::Encerrada;
        MostrarAndamento(QStringLiteral("Verificando diretórios"));
        VerificarExistenciaTodosDiretorios();
        MostrarAndamento(QStringLiteral("Iniciando arquivos"));
        MostrarAndamento(QStringLiteral("Carregando formulário principal"));
        m_principal->Load();
        descarregarJanelasDePartida();
        return m_principal->Encerrado() ? Partida::Encerrada : Partida::Rodando;
    } catch (...) {
        const Erro e = Erro::atual();
        m_log.GravaLogEMostraErroEmPicture(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", .Main"),
                                           QStringLiteral("Main"), nullptr, true,
                                           GravadorDeLogDoGerenciador::sufixoErros, false);
        return Partida::Falhou;
    }
}

int HidraxModule::executar(const QStringList& argumentos)
{
    switch (Main(argumentos)) {
    case Partida::Rodando: break;
    case Partida::Encerrada: return 0;
    case Partida::Falhou: return 1;
    }
    const FimDaSessao fim([this] { m_principal->encerrarSemPergunta(); });
    return QApplication::exec();
}

// One manager per user: the lock is held as long as this process lives and
// is taken over when the process that held it died.
bool HidraxModule::instanciaUnica()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_trava = std::make_unique<QLockFile>(QDir(pasta).filePath(NomeDoPrograma + QStringLiteral(".lock")));
    return m_trava->tryLock(0);
}

void HidraxModule::MostrarAndamento(const QString& texto)
{
    m_dialogo->setLblMensagem(texto);
    m_dialogo->Refresh();
    Relogio::atual().cederInterface();
}

void HidraxModule::IniciarVariaveisGlobais()
{
    passarAdiante("IniciarVariaveisGlobais", [&] {
        m_empresa = std::make_shared<BOEmpresaUsuaria>();
        m_usuario = std::make_unique<BOUsuario>();
        m_empresa->setObBOSistema(m_sistema.get());
        m_usuario->setObBOSistema(m_sistema.get());
    });
}

void HidraxModule::ConsultarSistema()
{
    passarAdiante("ConsultarSistema", [&] { m_sistema->Consultar(false); });
}

// A server given on the command line becomes the default too and is saved
// at once; otherwise the default is used and nothing is written. A new
// installation without a server keeps the embedded database.
void HidraxModule::servidorDaLinhaDeComando(const QStringList& argumentos)
{
    VOSistema& vo = m_sistema->ObVO();
    const QString linha = argumentos.join(QLatin1Char(' '));
    if (!linha.isEmpty()) {
        vo.ServidorBdPadrao = linha;
        vo.ServidorBd = linha;
        m_sistema->Salvar();
        return;
    }
    if (vo.ServidorBdPadrao.trimmed().isEmpty())
        vo.ServidorBdPadrao = VOSistema().ServidorBdPadrao;
    vo.ServidorBd = vo.ServidorBdPadrao;
}

// The main window is created here, hidden, for its database-location
// dialog; it is loaded only once the database opened (an empty one counts
// as one that did not). False when the user gave up.
bool HidraxModule::abrirBanco()
{
    m_principal = std::make_unique<Principal>(*m_sistema, m_gravador, m_versao, m_linha);
    const auto registrando = [this](const std::function<void()>& passo) { return registrandoNaEmpresa(passo); };
    while (!PartidaDoBanco::testarNumaAbertura(*m_sistema, m_gravador, RotuloEmpresa, registrando,
                                               [this] { return ConsultarEmpresaUsuaria(); })) {
        if (!PartidaDoBanco::perguntarNovaFonte(m_sistema->ObVO(), QStringLiteral("Erro na abertura do banco de dados"),
                                                vbDefaultButton2))
            return false;
        m_principal->NovoCaminhoBD();
        ConsultarSistema();
    }
    return true;
}

bool HidraxModule::ConsultarEmpresaUsuaria()
{
    return registrandoNaEmpresa([&] {
        m_sistema->AbrirConexao(RotuloEmpresa);
        m_empresa->ObVO().setCd_PessoaUsuaria(m_sistema->ObVO().Cd_PessoaUsuaria);
        m_empresa->Consultar(false);
        m_sistema->setObBOEmpresaUsuaria(m_empresa);
        m_sistema->FecharConexao(RotuloEmpresa);
    });
}

// A failure of the company's read, its open included, is logged without a
// box and gives false.
bool HidraxModule::registrandoNaEmpresa(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        m_log.GravaLogEMostraErroEmPicture(e.numero(), e.descricao(),
                                           e.fonte() + QStringLiteral(", .ConsultarEmpresaUsuaria"),
                                           QStringLiteral("ConsultarEmpresaUsuaria"), nullptr, false,
                                           GravadorDeLogDoGerenciador::sufixoErros, false);
        return false;
    }
}

// Passes failures on under ", vexo." where the module's other procedures
// use ", .".
void HidraxModule::VerificarExistenciaTodosDiretorios()
{
    relancarComFonte(", vexo", "VerificarExistenciaTodosDiretorios", [&] {
        const QString compartilhada = m_sistema->ObVO().Ds_PathArquivos;
        if (compartilhada.trimmed().isEmpty() || !QDir(compartilhada).exists())
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi configurado o arquivo compartilhado."),
                       QStringLiteral("ModuleVarnelo.VerificarExistenciaTodosDiretorios"));
        for (const char* pasta : pastasDoPrograma)
            criarSeFaltar(Caminhos::pastaPrograma(), pasta);
        for (const char* pasta : pastasCompartilhadas)
            criarSeFaltar(compartilhada, pasta);
        for (const char* pasta : pastasDoDrive)
            criarSeFaltar(Caminhos::raizDrive(), pasta);
    });
}

void HidraxModule::descarregarJanelasDePartida()
{
    m_splash.reset();
    m_dialogo.reset();
}
