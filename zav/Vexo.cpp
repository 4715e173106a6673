/*
 * Gives the rest of the program static access to one shared state object, which holds the system,
 * company, user and shift objects, the colours and the logged-in flag. IniciarVariaveisGlobais
 * creates that state and must run before the accessors that go through estado(); Descarregar
 * destroys it, and EstadoGuardado can swap it for another. Routines wrapped in passarAdiante let a
 * failure go on to the caller, while those wrapped in relatar leave it to the module to report and
 * answer with a bool.
 */
#include "Vexo.h"

#include "ArquivosDoSistema.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Caminhos.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "ModuloDoPrograma.h"
#include "VOSistema.h"

#include <QDir>
#include <QHash>
#include <QPixmap>
#include <utility>

namespace {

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

// Adds "vexo" and the routine's name as the source of an error that leaves the body, so the caller
// who handles it can tell where it came from.
template <class F>
void passarAdiante(const char* rotina, F&& corpo)
{
    relancarComFonte("vexo", rotina, std::forward<F>(corpo));
}

const QHash<QChar, QChar>& acentos()
{
    // Filled once, on the first call, and shared by later ones.
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        const auto trocar = [&t](const QString& de, char para) {
            for (const QChar c : de)
                t.insert(c, QLatin1Char(para));
        };
        // Not an accent, but replaced as well: the apostrophe becomes a hyphen.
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

}  // namespace

// Estado's constructor reads both strings, so IniciarVariaveisGlobais must not be called while
// static objects are still being initialised.
const QString Vexo::TituloAplicacao = QStringLiteral("Vexo - ZAV");
const QString Vexo::NomeExecutavel = QStringLiteral("ZAV");

struct Vexo::Estado : ModuloDoPrograma {
    Estado()
        : ModuloDoPrograma(Programa::PontoDeVenda, TituloAplicacao, NomeExecutavel)
    {
    }

    bool usuarioLogado = false;
    // May be empty; ConfigurarAparencia tests it before the call. Like the flag above, it is lost
    // when the state is created anew.
    AparenciaDaPrincipal aparencia;
};

// Returns the pointer itself by reference so that callers can create, drop or swap the state. It
// is null before the start and after Descarregar.
std::unique_ptr<Vexo::Estado>& Vexo::estadoAtual()
{
    static std::unique_ptr<Estado> estado;
    return estado;
}

void Vexo::IniciarVariaveisGlobais()
{
    passarAdiante("IniciarVariaveisGlobais", [] {
        // The old state is destroyed before the new one is built; assignment alone would have both
        // alive for a moment. If the construction throws, no state is left.
        estadoAtual().reset();
        estadoAtual() = std::make_unique<Estado>();
    });
}

void Vexo::Descarregar()
{
    estadoAtual().reset();
}

// Defined here, where Estado is a complete type, because destroying the held pointer needs its
// full definition.
Vexo::EstadoGuardado::EstadoGuardado() = default;
Vexo::EstadoGuardado::~EstadoGuardado() = default;

// Exchanges the held state with the current one, so a second call puts things back as they were,
// provided nothing replaced either in between.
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
    // Checked in debug builds; the order of calls is for the caller to keep. iniciado() is the way
    // to ask without tripping this.
    Q_ASSERT_X(estadoAtual(), "Vexo", "IniciarVariaveisGlobais has not run");
    return *estadoAtual();
}

BOSistema& Vexo::ObBOSistema()
{
    return estado().ObBOSistema();
}

BOEmpresaUsuaria& Vexo::ObBOEmpresaUsuaria()
{
    return estado().ObBOEmpresaUsuaria();
}

BOAtividadeEconomica& Vexo::ObBOAtividadeEconomica()
{
    return estado().ObBOAtividadeEconomica();
}

BOUsuario& Vexo::ObBOUsuario()
{
    return estado().ObBOUsuario();
}

// A pointer, unlike its neighbours, because there may be no shift yet; callers that can run before
// a login have to test it.
BOCaixa* Vexo::ObBOCaixa()
{
    return estado().ObBOCaixa();
}

// Takes ownership. Pointers to the previous shift must not be used after this.
void Vexo::setObBOCaixa(std::unique_ptr<BOCaixa> caixa)
{
    estado().setObBOCaixa(std::move(caixa));
}

ModuloDoPrograma& Vexo::modulo()
{
    return estado();
}

GravadorDeLogDeErros& Vexo::gravador()
{
    return estado().gravador();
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
    return estado().CorRealceFoco();
}

QColor Vexo::CorFundo()
{
    return estado().CorFundo();
}

// Goes to the module's class and not to the state, so it also works before
// IniciarVariaveisGlobais.
QColor Vexo::corDoWindows(int32_t cor)
{
    return ModuloDoPrograma::corDoWindows(cor);
}

void Vexo::ConsultarSistema()
{
    passarAdiante("ConsultarSistema", [] {
        estado().tomarCores(ObBOSistema().Consultar(false));
    });
}

namespace {

template <class F>
bool relatar(const char* rotina, bool mostrar, F&& corpo)
{
    return Vexo::modulo().relatar(rotina, mostrar, std::forward<F>(corpo));
}

}  // namespace

void Vexo::AtualizarVersaoEMd5ArquivoIni(const QString& versao)
{
    relatar("AtualizarVersaoEMd5ArquivoIni", true, [&] {
        BOSistema& sistema = ObBOSistema();
        // An unchanged version ends the routine before any file is digested or anything is saved.
        if (sistema.ObVO().Ds_VersaoPAFECF == versao)
            return;
        VOSistema& vo = sistema.Consultar(false);
        vo.Ds_VersaoPAFECF = versao;
        const QString pasta = Caminhos::pastaPrograma();
        // Programs come first, then libraries; if either step fails, Salvar is not reached and the
        // stored record keeps its old version and digests.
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
        // The blank test is needed besides exists(), because Qt takes an empty path as the working
        // directory, which exists. Both come before the first folder is made, so a missing shared
        // folder leaves nothing half created.
        if (compartilhada.trimmed().isEmpty() || !QDir(compartilhada).exists())
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Não foi configurado o arquivo compartilhado."));
        ModuloDoPrograma::criarPastas(Caminhos::pastaPrograma(), pastasDoPrograma);
        ModuloDoPrograma::criarPastas(compartilhada, pastasCompartilhadas);
        // The drive's root stands in for one that is always there.
        QDir().mkpath(Caminhos::raizDrive());
        ModuloDoPrograma::criarPastas(Caminhos::raizDrive(), pastasDoDrive);
    });
}

bool Vexo::ConsultarEmpresaUsuaria()
{
    return estado().ConsultarEmpresaUsuaria();
}

bool Vexo::ConsultarAtividadeEconomica()
{
    return estado().ConsultarAtividadeEconomica();
}

QString Vexo::RetirarAcentos(const QString& texto)
{
    QString resultado = texto;
    // One character in, one out, so the length is kept. Listed letters come out as capitals while
    // the rest stay as they are: "ação" becomes "aCAo", and "d'água" becomes "d-Agua".
    for (QChar& c : resultado)
        c = acentos().value(c, c);
    return resultado;
}

QPixmap Vexo::CarregarFigura(const QString& arquivo)
{
    return ModuloDoPrograma::CarregarFigura(arquivo);
}

void Vexo::setAparenciaDaPrincipal(AparenciaDaPrincipal aparencia)
{
    estado().aparencia = std::move(aparencia);
}

void Vexo::ConfigurarAparencia()
{
    passarAdiante("ConfigurarAparencia", [] {
        Estado& e = estado();
        const VOSistema& vo = e.ObBOSistema().ObVO();
        // Done before the callback, so that CorFundo() already gives the new colour. The record is
        // the one in memory; unlike ConsultarSistema, nothing is queried here.
        e.tomarCores(vo);
        const QPixmap lateral = ModuloDoPrograma::CarregarFigura(vo.Nm_ArquivoFrameLateral);
        if (e.aparencia)
            e.aparencia(lateral, CorFundo());
    });
}

void Vexo::MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_Segundos)
{
    passarAdiante("MostrarMensagemTTL", [&] { estado().MostrarMensagemTTL(Ds_Mensagem, Ds_Titulo, Qt_Segundos); });
}
