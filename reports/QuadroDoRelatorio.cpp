/*
 * Carries one report from its command to the preview. The static entry points each build a frame
 * on the stack, let `preparar` connect, fetch the rows and dress the layout, apply what is
 * particular to them and end in `mostrar`. `m_layout` is empty until `criarLayout` runs, so every
 * step that sets a font, logo or caption must come after it.
 */
#include "QuadroDoRelatorio.h"

#include "BOBomba.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Paginador.h"
#include "Relogio.h"
#include "VOSistema.h"
#include "VisualizadorDeRelatorio.h"

#include <QFileInfo>

namespace {

const QString CabecalhoDePagina = QStringLiteral("PageHeader");

}  // namespace

QuadroDoRelatorio::QuadroDoRelatorio(BOSistema& sistema) : m_sistema(sistema), m_dados(sistema.ObVO()) {}

void QuadroDoRelatorio::conectar()
{
    m_dados.abrir(m_sistema.ObVO().StringConexaoDataReport());
}

void QuadroDoRelatorio::executar(const QString& comando, const QList<Variant>& valores)
{
    m_linhas = m_dados.executar(comando, valores);
}

Layout& QuadroDoRelatorio::criarLayout(Fabrica fabrica)
{
    // Replaces any earlier layout along with its captions; the reference returned points into this
    // frame.
    m_layout = fabrica();
    return *m_layout;
}

void QuadroDoRelatorio::aplicarFonte()
{
    // Changes the family alone, leaving the size as the layout has it; a blank setting keeps the
    // layout's family too.
    const QString fonte = m_sistema.ObVO().Nm_FonteImpressoraDoc;
    if (!fonte.trimmed().isEmpty())
        m_layout->fonte.familia = fonte;
}

void QuadroDoRelatorio::aplicarLogo()
{
    // A shared folder written with a closing backslash still names the folder.
    QString pasta = m_sistema.ObVO().Ds_PathArquivos;
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString caminho = Caminhos::juntar(pasta, QStringLiteral("\\Imagens\\Logomarca.Bmp"));
    // Having no logo file is an ordinary case and the report goes on without one; a file that
    // exists but does not load as an image raises the error below.
    if (!QFileInfo(caminho).isFile())
        return;
    QImage imagem(caminho);
    if (imagem.isNull())
        throw Erro(481, QStringLiteral("Imagem inválida"), QStringLiteral("LoadPicture"));
    m_layout->secao(CabecalhoDePagina).controle(QStringLiteral("LogoMarca")).imagem = imagem;
}

void QuadroDoRelatorio::aplicarEmpresa()
{
    legenda(QStringLiteral("Nm_Empresa"), m_sistema.ObBOEmpresaUsuaria().ObVO().Nm_Pessoa);
}

void QuadroDoRelatorio::aplicarTitulo(const QString& titulo)
{
    legenda(QStringLiteral("Nm_Relatorio"), titulo);
}

void QuadroDoRelatorio::legenda(const QString& controle, const QString& texto)
{
    // The paginator scans captions for page markers, so a "%d" or "%p" inside this text would be
    // replaced on the page.
    m_layout->secao(CabecalhoDePagina).controle(controle).legenda = texto;
}

void QuadroDoRelatorio::aplicarTurno(BOFuncionario& funcionario, BOCaixa& caixa)
{
    legenda(QStringLiteral("Nm_Funcionario"),
            QString::number(funcionario.ObVO().Cd_Funcionario()) + QStringLiteral(" - ") + funcionario.ObVO().Nm_Pessoa);
    legenda(QStringLiteral("Dt_Abertura"), FormatoBR::data(caixa.ObVO().Dt_Abertura, QStringLiteral("dd/mm/yyyy")));
    legenda(QStringLiteral("No_Sequencial"), QString::number(caixa.ObVO().No_Sequencial));
}

void QuadroDoRelatorio::mostrar()
{
    // The paginator refers to `*m_layout` just within this expression. The finished pages are
    // shared, so they can outlive the frame, which the entry points destroy on return.
    auto documento = std::make_shared<Documento>(Paginador(*m_layout, Relogio::atual().agoraEmSegundos()).paginar(m_linhas));
    VisualizadorDeRelatorio::atual().mostrar(documento);
}

void QuadroDoRelatorio::preparar(Fabrica fabrica, const QString& comando, const QList<Variant>& valores,
                                 const std::optional<QString>& titulo, bool comFonte)
{
    conectar();
    executar(comando, valores);
    criarLayout(fabrica);
    if (comFonte)
        aplicarFonte();
    aplicarLogo();
    aplicarEmpresa();
    // An absent title keeps the layout's text, whereas an empty string would blank it.
    if (titulo)
        aplicarTitulo(*titulo);
}

void QuadroDoRelatorio::turno(BOSistema& sistema, BOFuncionario& funcionario, BOCaixa& caixa, const DoTurno& d)
{
    QuadroDoRelatorio q(sistema);
    q.preparar(d.fabrica, d.comando, d.valores, d.titulo, d.comFonte);
    // Comes after `preparar`, as the captions are written into the layout created there.
    if (d.comTurno)
        q.aplicarTurno(funcionario, caixa);
    q.mostrar();
}

void QuadroDoRelatorio::inteiro(BOSistema& sistema, Fabrica fabrica, const QString& comando,
                                const QList<Variant>& valores, const std::optional<QString>& titulo,
                                const Ajuste& ajustar)
{
    QuadroDoRelatorio q(sistema);
    q.preparar(fabrica, comando, valores, titulo, true);
    // Runs last, so a member's own settings override the font, logo and captions already applied.
    if (ajustar)
        ajustar(q.layout());
    q.mostrar();
}

void QuadroDoRelatorio::daBomba(BOSistema& sistema, Fabrica fabrica, const QString& comando, const char* prefixo,
                                BOBomba& bomba, const QDateTime& inicio, const QDateTime& fim)
{
    // In these patterns "n" stands for minutes, "mm" being the month.
    const QString momento = QStringLiteral("dd/mm/yyyy hh:Nn:ss");
    const uint8_t codigo = bomba.ObVO().Cd_Bomba;
    // The values go by position: start, end, then pump. The title is built from the same three, so
    // heading and rows speak of the same period.
    inteiro(sistema, fabrica, comando, {inicio, fim, codigo},
            QString::fromUtf8(prefixo) + FormatoBR::numero(double(codigo), QStringLiteral("##0"))
                + QStringLiteral(" - ENTRE:") + FormatoBR::data(inicio, momento) + QStringLiteral(" E ")
                + FormatoBR::data(fim, momento));
}

QString QuadroDoRelatorio::tituloDoCaixa(const QString& prefixo, int32_t caixa, const QString& sufixo)
{
    // The closing 0 of the pattern makes code 0 print as a digit instead of nothing.
    return prefixo + FormatoBR::numero(double(caixa), QStringLiteral("###,###,##0")) + sufixo;
}
