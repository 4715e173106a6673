#include "Partida.h"

#include "ApagarLogErrosAntigo.h"
#include "BOPDV.h"
#include "BOSistema.h"
#include "BPImportarMovimentoCaixa.h"
#include "CaixaMensagem.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "InstalacaoDaImpressao.h"
#include "ModuloDoPrograma.h"
#include "NovoCaminhoBD.h"
#include "PartidaDoBanco.h"
#include "Relogio.h"
#include "Splash.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

void recusar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbCritical);
}

// A failure before the module's objects exist still reaches the program's log.
void relatarFalha(const Erro& e)
{
    const QString fonte = e.fonte() + QStringLiteral(", vexo.Main");
    if (Vexo::iniciado()) {
        GravadorDeLogDeErros& g = Vexo::gravador();
        g.GravaLogEMostraErro(e.numero(), e.descricao(), fonte, QStringLiteral("Main"), true, g.NomeArquivoLog(),
                              false, true);
        return;
    }
    GravadorDeLogDeErros g(Programa::PontoDeVenda, Vexo::TituloAplicacao, Vexo::NomeExecutavel);
    g.GravaLogEMostraErro(e.numero(), e.descricao(), fonte, QStringLiteral("Main"), true, g.NomeArquivoLog(), false,
                          true);
}

// Whether the terminal's register names the database this program opened:
// the same SQLite file, or the same server and database name.
bool ehOBancoAberto(const VOPDV& terminal, const VOSistema& vo)
{
    if (terminal.Ds_InstanciaBancoDeDados.trimmed().isEmpty())
        return false;
    if (vo.Cd_BD == BancoDadosAcess1997) {
        const QString arquivo = QFileInfo(vo.ServidorBd).canonicalFilePath();
        return !arquivo.isEmpty() && QFileInfo(terminal.Ds_InstanciaBancoDeDados).canonicalFilePath() == arquivo;
    }
    return terminal.Ds_InstanciaBancoDeDados.compare(vo.ServidorBd, Qt::CaseInsensitive) == 0
        && terminal.Nm_BancoDeDados.compare(vo.Nm_BancoDeDados, Qt::CaseInsensitive) == 0;
}

}  // namespace

Partida::Partida(AbrirLogin abrirLogin, VersaoDoPrograma versao)
    : m_abrirLogin(std::move(abrirLogin))
    , m_versao(std::move(versao))
{
}

Partida::~Partida() = default;

VersaoDoPrograma Partida::versaoDoPrograma()
{
    return {QStringLiteral("ZAV - Frente de Caixa"), VEXO_VERSAO_MAIOR, VEXO_VERSAO_MENOR, VEXO_VERSAO_REVISAO};
}

Partida::Resultado Partida::Main(const QStringList& argumentos)
{
    instalarImpressaoDosDocumentos();
    if (!instanciaUnica()) {
        recusar(QStringLiteral("O ZAV está sendo executado, não é permitido abrir mais de uma vez."),
                QStringLiteral("ZAV está sendo executado"));
        return Resultado::Encerrada;
    }
    Resultado resultado = Resultado::Falhou;
    try {
        resultado = iniciar(argumentos);
    } catch (...) {
        relatarFalha(Erro::atual());
    }
    m_splash.reset();
    return resultado;
}

// One point of sale per user: the lock is held as long as this process
// lives and is taken over when the process that held it died.
bool Partida::instanciaUnica()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_trava = std::make_unique<QLockFile>(QDir(pasta).filePath(Vexo::NomeExecutavel + QStringLiteral(".lock")));
    return m_trava->tryLock(0);
}

Partida::Resultado Partida::iniciar(const QStringList& argumentos)
{
    Vexo::IniciarVariaveisGlobais();
    m_splash = std::make_unique<Splash>(Programa::PontoDeVenda, m_versao);
    m_splash->Mostrar();
    Relogio::atual().cederInterface();
    Vexo::ConsultarSistema();
    Vexo::AtualizarVersaoEMd5ArquivoIni(m_versao.numeros());
    if (!versaoConfere())
        return Resultado::Encerrada;
    servidorDaLinhaDeComando(argumentos);
    if (!empresaConfigurada() || !pastasProntas())
        return Resultado::Encerrada;
    ApagarLogErrosAntigo();
    if (!bancoAberto())
        return Resultado::Encerrada;
    prepararBancoProprio();
    Vexo::ConsultarAtividadeEconomica();
    m_abrirLogin();
    return Resultado::Rodando;
}

// Only a failed recording leaves another version in the settings.
bool Partida::versaoConfere() const
{
    const QString gravada = Vexo::ObBOSistema().ObVO().Ds_VersaoPAFECF;
    if (gravada == m_versao.numeros())
        return true;
    recusar(QStringLiteral("Divergencia de versão, aplicativo:") + m_versao.numeros() + QStringLiteral(", Vexo.ini:")
                + gravada
                + QStringLiteral(", solicite orientação ao suporte técnico, é necessário revisar todas configurações "
                                 "relacionados ao software, inclusive MD5 do principal executável."),
            QStringLiteral("Erro na configuração"));
    return false;
}

// A server given on the command line becomes the default too and is saved
// at once (with whatever the settings record holds in memory); otherwise
// the default is used. A new installation without a server file keeps the
// embedded database.
void Partida::servidorDaLinhaDeComando(const QStringList& argumentos)
{
    BOSistema& sistema = Vexo::ObBOSistema();
    VOSistema& vo = sistema.ObVO();
    const QString linha = argumentos.join(QLatin1Char(' '));
    if (!linha.isEmpty()) {
        vo.ServidorBdPadrao = linha;
        vo.ServidorBd = linha;
        sistema.Salvar();
        return;
    }
    if (vo.ServidorBdPadrao.trimmed().isEmpty())
        vo.ServidorBdPadrao = VOSistema().ServidorBdPadrao;
    vo.ServidorBd = vo.ServidorBdPadrao;
}

bool Partida::empresaConfigurada() const
{
    if (Vexo::ObBOSistema().ObVO().Cd_PessoaUsuaria != 0)
        return true;
    recusar(QStringLiteral("Não foi configurado corretamente o código da empresa usuário no arquivo .ini, solicite "
                           "intervenção técnica."),
            QStringLiteral("Erro configuração empresa usuária"));
    return false;
}

bool Partida::pastasProntas()
{
    while (!Vexo::VerificarExistenciaTodosDiretorios()) {
        const RespostaMsgBox resposta = CaixaMensagem::atual().mostrar(
            QStringLiteral("Não foi configurado o caminho compartilhado, voce gostaria de informa-lo?"),
            QStringLiteral("Erro na abertura do diretório compartilhado"), vbYesNo, vbQuestion, vbDefaultButton2);
        if (!novoCaminho(resposta == vbYes))
            return false;
    }
    return true;
}

// The folder tree is not checked again once the database is pointed
// elsewhere. An empty database counts as one that did not open; a refused
// login as any other failure. One open a round.
bool Partida::bancoAberto()
{
    const auto registrando = [](const std::function<void()>& passo) {
        return Vexo::modulo().relatar("ConsultarEmpresaUsuaria", false, passo);
    };
    while (!PartidaDoBanco::testarNumaAbertura(Vexo::ObBOSistema(), Vexo::gravador(),
                                               QStringLiteral("vexo.ConsultarEmpresaUsuaria"), registrando,
                                               [] { return Vexo::ConsultarEmpresaUsuaria(); })) {
        if (!novoCaminho(PartidaDoBanco::perguntarNovaFonte(
                Vexo::ObBOSistema().ObVO(), QStringLiteral("Erro na abertura do banco de dados"), vbDefaultButton2)))
            return false;
    }
    return true;
}

// A Yes opens the database-location screen (which also holds the shared
// folder) and reads the settings again; the caller then tries once more.
bool Partida::novoCaminho(bool aceito)
{
    if (!aceito)
        return false;
    NovoCaminhoBD(Vexo::ObBOSistema(), Vexo::gravador());
    Vexo::ConsultarSistema();
    return true;
}

// Before its first sale a terminal on a database of its own draws its codes
// from its range, so the office's import never meets them; on the
// station's database (the register names another one) nothing is written.
void Partida::prepararBancoProprio()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const VOSistema& vo = sistema.ObVO();
    if (vo.Cd_ZAV == 0)
        return;
    BOPDV terminal;
    terminal.setObBOSistema(&sistema);
    terminal.ObVO().Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
    terminal.ObVO().Cd_ZAV = vo.Cd_ZAV;
    const QString rotulo = QStringLiteral("Partida.prepararBancoProprio");
    sistema.AbrirConexao(rotulo);
    const bool registrado = terminal.Existe();
    if (registrado)
        terminal.Consultar(false);
    sistema.FecharConexao(rotulo);
    if (!registrado || !ehOBancoAberto(terminal.ObVO(), vo))
        return;
    BPImportarMovimentoCaixa importacao;
    importacao.setObBOSistema(&sistema);
    importacao.PrepararBancoDoTerminal(terminal.ObVO().Ds_InstanciaBancoDeDados, terminal.ObVO().Nm_BancoDeDados,
                                       vo.Cd_ZAV);
}
