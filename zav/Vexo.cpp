#include "Vexo.h"

#include "ArquivosDoSistema.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Caminhos.h"
#include "DialogMsgboxTTL.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace {

// The colours before the settings are read: a light blue frame on white.
constexpr int32_t RealceFocoInicial = 0xFFC0C0;
constexpr int32_t FundoInicial = 0xFFFFFF;

// The folders every program of the station expects, parents first: under
// the program folder, under the shared folder and on drive C. Beside the
// TecBan manager's "TEF_DISQ" goes the "Tef_disc" its client really uses.
const char* const pastasDoPrograma[] = {"\\LogErros"};
const char* const pastasCompartilhadas[] = {"\\Imagens",
                                            "\\Assinaturas",
                                            "\\CheckExpress",
                                            "\\CheckExpress\\HTML",
                                            "\\DataCheq",
                                            "\\Temas",
                                            "\\IVenda",
                                            "\\IVenda\\Cliente",
                                            "\\IVenda\\Veiculo",
                                            "\\Fiscal",
                                            "\\Fiscal\\ECF",
                                            "\\Fiscal\\ECF\\Dados ReducaoZ",
                                            "\\Fiscal\\ECF\\MF",
                                            "\\Fiscal\\ECF\\MFD"};
const char* const pastasDoDrive[] = {"\\TEF_DIAL", "\\TEF_DIAL\\REQ", "\\TEF_DIAL\\RESP", "\\TEF_DISQ",
                                     "\\TEF_DISQ\\REQ", "\\TEF_DISQ\\RESP", "\\Tef_disc"};

// Each folder is made by itself, its parent before it. One already there, or
// whose name is bad or whose path cannot be reached, is passed over; any
// other refusal (no permission, a read-only or full disk) is raised.
void criarSeFaltar(const QString& base, const char* relativo)
{
    const QByteArray caminho = QFile::encodeName(Caminhos::juntar(base, QLatin1String(relativo)));
    if (::mkdir(caminho.constData(), 0777) == 0)
        return;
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

template <class F>
void passarAdiante(const char* rotina, F&& corpo)
{
    relancarComFonte("vexo", rotina, std::forward<F>(corpo));
}

const QHash<QChar, QChar>& acentos()
{
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        const auto trocar = [&t](const QString& de, char para) {
            for (const QChar c : de)
                t.insert(c, QLatin1Char(para));
        };
        trocar(QStringLiteral("'"), '-');
        trocar(QStringLiteral("ÁáãÃÂâ"), 'A');
        trocar(QStringLiteral("óÓÕõôÔ"), 'O');
        trocar(QStringLiteral("éÉêÊ"), 'E');
        trocar(QStringLiteral("íÍ"), 'I');
        trocar(QStringLiteral("úÚ"), 'U');
        trocar(QStringLiteral("çÇ"), 'C');
        return t;
    }();
    return tabela;
}

// An empty name clears the picture; a name that gives no picture is the
// runtime's missing file.
QPixmap carregarFigura(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return {};
    QPixmap figura(Caminhos::doWindows(arquivo));
    if (figura.isNull())
        throw Erro::doRuntime(ErroNumero::ArquivoNaoEncontrado);
    return figura;
}

}  // namespace

const QString Vexo::TituloAplicacao = QStringLiteral("Vexo - ZAV");
const QString Vexo::NomeExecutavel = QStringLiteral("ZAV");

struct Vexo::Estado {
    Estado()
        : gravador(Programa::PontoDeVenda, TituloAplicacao, NomeExecutavel)
    {
        gravador.setObBOSistema(sistema.get());
        empresa->setObBOSistema(sistema.get());
        atividade->setObBOSistema(sistema.get());
        usuario->setObBOSistema(sistema.get());
    }

    std::unique_ptr<BOSistema> sistema = std::make_unique<BOSistema>();
    std::shared_ptr<BOEmpresaUsuaria> empresa = std::make_shared<BOEmpresaUsuaria>();
    std::unique_ptr<BOAtividadeEconomica> atividade = std::make_unique<BOAtividadeEconomica>();
    std::unique_ptr<BOUsuario> usuario = std::make_unique<BOUsuario>();
    std::unique_ptr<BOCaixa> caixa;
    GravadorDeLogDeErros gravador;
    bool usuarioLogado = false;
    int32_t corRealceFoco = RealceFocoInicial;
    int32_t corFundo = FundoInicial;
    AparenciaDaPrincipal aparencia;
    std::unique_ptr<DialogMsgboxTTL> mensagemTTL;
};

std::unique_ptr<Vexo::Estado>& Vexo::estadoAtual()
{
    static std::unique_ptr<Estado> estado;
    return estado;
}

void Vexo::IniciarVariaveisGlobais()
{
    passarAdiante("IniciarVariaveisGlobais", [] {
        estadoAtual().reset();
        estadoAtual() = std::make_unique<Estado>();
    });
}

void Vexo::Descarregar()
{
    estadoAtual().reset();
}

Vexo::EstadoGuardado::EstadoGuardado() = default;
Vexo::EstadoGuardado::~EstadoGuardado() = default;

void Vexo::EstadoGuardado::trocar()
{
    std::swap(m_estado, estadoAtual());
}

bool Vexo::iniciado()
{
    return estadoAtual() != nullptr;
}

Vexo::Estado& Vexo::estado()
{
    Q_ASSERT_X(estadoAtual(), "Vexo", "IniciarVariaveisGlobais has not run");
    return *estadoAtual();
}

BOSistema& Vexo::ObBOSistema()
{
    return *estado().sistema;
}

BOEmpresaUsuaria& Vexo::ObBOEmpresaUsuaria()
{
    return *estado().empresa;
}

BOAtividadeEconomica& Vexo::ObBOAtividadeEconomica()
{
    return *estado().atividade;
}

BOUsuario& Vexo::ObBOUsuario()
{
    return *estado().usuario;
}

BOCaixa* Vexo::ObBOCaixa()
{
    return estado().caixa.get();
}

void Vexo::setObBOCaixa(std::unique_ptr<BOCaixa> caixa)
{
    estado().caixa = std::move(caixa);
}

GravadorDeLogDeErros& Vexo::gravador()
{
    return estado().gravador;
}

bool Vexo::Ic_UsuarioLogado()
{
    return estado().usuarioLogado;
}

void Vexo::setIc_UsuarioLogado(bool logado)
{
    estado().usuarioLogado = logado;
}

QColor Vexo::CorRealceFoco()
{
    return corDoWindows(estado().corRealceFoco);
}

QColor Vexo::CorFundo()
{
    return corDoWindows(estado().corFundo);
}

QColor Vexo::corDoWindows(int32_t cor)
{
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

void Vexo::ConsultarSistema()
{
    passarAdiante("ConsultarSistema", [] {
        Estado& e = estado();
        const VOSistema& vo = e.sistema->Consultar(false);
        e.corRealceFoco = vo.No_CorRealceFoco;
        e.corFundo = vo.No_CorFundo;
    });
}

namespace {

// A routine whose failure the error log writer takes (shown or not) and
// which then gives false.
template <class F>
bool relatar(const char* rotina, bool mostrar, F&& corpo)
{
    try {
        corpo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        GravadorDeLogDeErros& g = Vexo::gravador();
        g.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", vexo.") + QLatin1String(rotina),
                              QLatin1String(rotina), mostrar, g.NomeArquivoLog(), false, true);
        return false;
    }
}

}  // namespace

void Vexo::AtualizarVersaoEMd5ArquivoIni(const QString& versao)
{
    relatar("AtualizarVersaoEMd5ArquivoIni", true, [&] {
        BOSistema& sistema = ObBOSistema();
        if (sistema.ObVO().Ds_VersaoPAFECF == versao)
            return;
        VOSistema& vo = sistema.Consultar(false);
        vo.Ds_VersaoPAFECF = versao;
        const QString pasta = Caminhos::pastaPrograma();
        if (!ArquivosDoSistema::digerir(ArquivosDoSistema::programas(), pasta, vo)
            || !ArquivosDoSistema::digerir(ArquivosDoSistema::bibliotecas(), pasta, vo))
            return;
        sistema.Salvar();
    });
}

bool Vexo::VerificarExistenciaTodosDiretorios()
{
    return relatar("VerificarExistenciaTodosDiretorios", true, [] {
        const QString compartilhada = ObBOSistema().ObVO().Ds_PathArquivos;
        if (compartilhada.trimmed().isEmpty() || !QDir(compartilhada).exists())
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi configurado o arquivo compartilhado."));
        for (const char* pasta : pastasDoPrograma)
            criarSeFaltar(Caminhos::pastaPrograma(), pasta);
        for (const char* pasta : pastasCompartilhadas)
            criarSeFaltar(compartilhada, pasta);
        // The drive's root stands in for one that is always there.
        QDir().mkpath(Caminhos::raizDrive());
        for (const char* pasta : pastasDoDrive)
            criarSeFaltar(Caminhos::raizDrive(), pasta);
    });
}

bool Vexo::ConsultarEmpresaUsuaria()
{
    return relatar("ConsultarEmpresaUsuaria", false, [] {
        const QString rotulo = QStringLiteral("vexo.ConsultarEmpresaUsuaria");
        BOSistema& sistema = ObBOSistema();
        BOEmpresaUsuaria& empresa = ObBOEmpresaUsuaria();
        sistema.AbrirConexao(rotulo);
        empresa.ObVO().setCd_PessoaUsuaria(sistema.ObVO().Cd_PessoaUsuaria);
        empresa.Consultar(false);
        empresa.Alterar(false);
        sistema.FecharConexao(rotulo);
        sistema.setObBOEmpresaUsuaria(estado().empresa);
    });
}

bool Vexo::ConsultarAtividadeEconomica()
{
    return relatar("ConsultarAtividadeEconomica", false, [] {
        const QString rotulo = QStringLiteral("vexo.ConsultarAtividadeEconomica");
        BOAtividadeEconomica& atividade = ObBOAtividadeEconomica();
        atividade.ObVO().Cd_AtividadeEconomica = ObBOEmpresaUsuaria().ObVO().Cd_AtividadeEconomica;
        ObBOSistema().AbrirConexao(rotulo);
        atividade.Consultar(false);
        ObBOSistema().FecharConexao(rotulo);
    });
}

QString Vexo::RetirarAcentos(const QString& texto)
{
    QString resultado = texto;
    for (QChar& c : resultado)
        c = acentos().value(c, c);
    return resultado;
}

QPixmap Vexo::CarregarFigura(const QString& arquivo)
{
    return carregarFigura(arquivo);
}

void Vexo::setAparenciaDaPrincipal(AparenciaDaPrincipal aparencia)
{
    estado().aparencia = std::move(aparencia);
}

void Vexo::ConfigurarAparencia()
{
    passarAdiante("ConfigurarAparencia", [] {
        Estado& e = estado();
        const VOSistema& vo = e.sistema->ObVO();
        e.corRealceFoco = vo.No_CorRealceFoco;
        e.corFundo = vo.No_CorFundo;
        const QPixmap lateral = carregarFigura(vo.Nm_ArquivoFrameLateral);
        if (e.aparencia)
            e.aparencia(lateral, CorFundo());
    });
}

void Vexo::MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos)
{
    passarAdiante("MostrarMensagemTTL", [&] {
        std::unique_ptr<DialogMsgboxTTL>& caixa = estado().mensagemTTL;
        if (Qt_Segundos == 0) {
            if (caixa)
                caixa->setQt_SegundosTTL(0);
            caixa.reset();
            return;
        }
        if (!caixa)
            caixa = std::make_unique<DialogMsgboxTTL>();
        caixa->hide();
        caixa->setDs_Titulo(Ds_Titulo);
        caixa->setDs_Mensagem(Ds_Mensagem);
        caixa->setQt_SegundosTTL(Qt_Segundos);
    });
}
