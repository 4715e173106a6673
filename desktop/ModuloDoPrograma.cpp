/*
 * Holds the business objects of a running program and ties them to one system object, which they
 * reach through a plain pointer. The company is read first, because the activity's code comes from
 * it, and it is handed to the system object once its read has succeeded. The loaders run inside
 * relatar, which turns an exception into a log entry and false, while AtualizarBancoDeDados and
 * the folder routines let theirs go up to the caller.
 */
#include "ModuloDoPrograma.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPAtualizarBancoDeDados.h"
#include "Caminhos.h"
#include "ConexaoAberta.h"
#include "DialogMsgboxTTL.h"
#include "Erro.h"
#include "TituloDoPrograma.h"
#include "VOSistema.h"

#include <QFile>
#include <QPixmap>
#include <cerrno>
#include <sys/stat.h>

void ModuloDoPrograma::criarPasta(const QString& base, const char* relativo)
{
    const QByteArray caminho = QFile::encodeName(Caminhos::juntar(base, QLatin1String(relativo)));
    if (::mkdir(caminho.constData(), 0777) == 0)
        return;
    // These refusals are passed over silently. mkdir makes the last part of a path only, so a
    // missing parent gives ENOENT and the folder is simply not made.
    switch (errno) {
    case EEXIST:
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return;
    case EACCES:
    case EPERM:
    case EROFS: throw Erro::doRuntime(ErroNumero::PermissaoNegada);
    default: throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
    }
}

ModuloDoPrograma::ModuloDoPrograma(Programa programa, const QString& titulo, const QString& executavel)
    : m_sistema(std::make_unique<BOSistema>())
    , m_empresa(std::make_shared<BOEmpresaUsuaria>())
    , m_atividade(std::make_unique<BOAtividadeEconomica>())
    , m_usuario(std::make_unique<BOUsuario>())
    , m_gravador(programa, titulo, executavel)
    , m_corRealceFoco(VOSistema::CorRealceFocoInicial)
    , m_corFundo(VOSistema::CorFundoInicial)
{
    // The system object is declared first among the members and so destroyed last, which keeps the
    // pointers handed out here valid for as long as their holders live.
    TituloDoPrograma::definir(titulo);
    m_gravador.setObBOSistema(m_sistema.get());
    m_empresa->setObBOSistema(m_sistema.get());
    m_atividade->setObBOSistema(m_sistema.get());
    m_usuario->setObBOSistema(m_sistema.get());
}

ModuloDoPrograma::~ModuloDoPrograma() = default;

BOUsuario& ModuloDoPrograma::novoUsuario()
{
    // The former user object is destroyed here, so a reference obtained earlier from ObBOUsuario
    // must not be used after this call.
    m_usuario = std::make_unique<BOUsuario>();
    m_usuario->setObBOSistema(m_sistema.get());
    return *m_usuario;
}

void ModuloDoPrograma::entregarEmpresa()
{
    m_sistema->setObBOEmpresaUsuaria(m_empresa);
}

void ModuloDoPrograma::setObBOCaixa(std::unique_ptr<BOCaixa> caixa)
{
    m_caixa = std::move(caixa);
}

void ModuloDoPrograma::tomarCores(const VOSistema& vo)
{
    m_corRealceFoco = vo.No_CorRealceFoco;
    m_corFundo = vo.No_CorFundo;
}

QColor ModuloDoPrograma::corDoWindows(int32_t cor)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

QPixmap ModuloDoPrograma::CarregarFigura(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return {};
    QPixmap figura(Caminhos::doWindows(arquivo));
    if (figura.isNull())
        throw Erro::doRuntime(ErroNumero::ArquivoNaoEncontrado);
    return figura;
}

bool ModuloDoPrograma::ConsultarEmpresaUsuaria()
{
    return relatar("ConsultarEmpresaUsuaria", false, [this] {
        const QString rotulo = QStringLiteral("vexo.ConsultarEmpresaUsuaria");
        m_sistema->AbrirConexao(rotulo);
        m_empresa->ObVO().setCd_PessoaUsuaria(m_sistema->ObVO().Cd_PessoaUsuaria);
        m_empresa->Consultar(false);
        m_empresa->Alterar(false);
        m_sistema->FecharConexao(rotulo);
        // Reached only when the read, the write back and the closing all succeeded; after a
        // failure the system object keeps the company it had.
        entregarEmpresa();
    });
}

void ModuloDoPrograma::AtualizarBancoDeDados(const QString& rotulo, bool avisar)
{
    BPAtualizarBancoDeDados processo;
    processo.setObBOSistema(m_sistema.get());
    // The company read here is the one the system object holds, so it must have been given one
    // before, as entregarEmpresa does.
    BOEmpresaUsuaria& empresa = m_sistema->ObBOEmpresaUsuaria();
    empresa.ObVO().setCd_PessoaUsuaria(m_sistema->ObVO().Cd_PessoaUsuaria);
    ConexaoAberta conexao(m_sistema->ObVO(), rotulo);
    empresa.Consultar(false);
    // The connection opened for the company is closed before the update starts, so the update does
    // not run inside this opening.
    conexao.fechar();
    processo.Atualizar(avisar);
}

bool ModuloDoPrograma::ConsultarAtividadeEconomica()
{
    return relatar("ConsultarAtividadeEconomica", false, [this] {
        const QString rotulo = QStringLiteral("vexo.ConsultarAtividadeEconomica");
        // Takes the code from the company in memory, so ConsultarEmpresaUsuaria has to run first.
        m_atividade->ObVO().Cd_AtividadeEconomica = m_empresa->ObVO().Cd_AtividadeEconomica;
        m_sistema->AbrirConexao(rotulo);
        m_atividade->Consultar(false);
        m_sistema->FecharConexao(rotulo);
    });
}

void ModuloDoPrograma::MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos)
{
    if (Qt_Segundos == 0) {
        if (m_mensagemTTL)
            m_mensagemTTL->setQt_SegundosTTL(0);
        m_mensagemTTL.reset();
        return;
    }
    if (!m_mensagemTTL)
        m_mensagemTTL = std::make_unique<DialogMsgboxTTL>();
    // An existing box is reused, hidden while its texts change. The seconds come last because
    // nothing else here brings the box up, and by then the title and message are in place.
    m_mensagemTTL->hide();
    m_mensagemTTL->setDs_Titulo(Ds_Titulo);
    m_mensagemTTL->setDs_Mensagem(Ds_Mensagem);
    m_mensagemTTL->setQt_SegundosTTL(Qt_Segundos);
}

void ModuloDoPrograma::criarPastas(const QString& base, std::span<const char* const> pastas)
{
    // A parent must come before its children in the list: with "a/b" ahead of "a", the first is
    // passed over and only "a" is made.
    for (const char* pasta : pastas)
        criarPasta(base, pasta);
}

void ModuloDoPrograma::registrar(const char* rotina, bool mostrar)
{
    // Called from relatar's catch block, so the exception is still the current one while the log
    // writer works.
    m_gravador.relatarNaJanela(QStringLiteral("vexo"), QLatin1String(rotina), mostrar);
}
