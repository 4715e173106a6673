#include "Vexo.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "DialogMsgboxTTL.h"
#include "Caminhos.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "VOSistema.h"

#include <QHash>
#include <QPixmap>

namespace {

// The colours before the settings are read: a light blue frame on white.
constexpr int32_t RealceFocoInicial = 0xFFC0C0;
constexpr int32_t FundoInicial = 0xFFFFFF;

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

const std::shared_ptr<BOEmpresaUsuaria>& Vexo::empresaCompartilhada()
{
    return estado().empresa;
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
