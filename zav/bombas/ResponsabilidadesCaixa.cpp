#include "ResponsabilidadesCaixa.h"

#include "BOBomba.h"
#include "BOBombas.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOPonVen.h"
#include "BOPonVens.h"
#include "BORespBomba.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "FormatoBR.h"
#include "ListBox.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOBomba.h"
#include "VOCaixa.h"
#include "VOFuncionario.h"
#include "VOPonVen.h"
#include "VORespBomba.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QPushButton>

namespace {

const char* const Nome = "ResponsabilidadesCaixa";

QString tresDigitos(int32_t codigo)
{
    return FormatoBR::numero(double(codigo), QStringLiteral("000"));
}

int32_t empresa()
{
    return Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

}  // namespace

ResponsabilidadesCaixa::ResponsabilidadesCaixa(RelatorioEncerrante relatorio, QWidget* pai)
    : FormularioDoPontoDeVenda(Nome, pai), m_relatorio(std::move(relatorio))
{
    setWindowTitle(QStringLiteral("Responsabilidades"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    construirControles({
        {"LblPontosDeVenda", TipoControle::Label, QStringLiteral("Pontos de venda assumidos"), -1,
         QRect(120, 120, 4200, 240)},
        {"ListPontosDeVenda", TipoControle::ListBox, {}, 0, QRect(120, 360, 4200, 1900)},
        {"LblBicos", TipoControle::Label, QStringLiteral("Bicos assumidos"), -1, QRect(120, 2400, 4200, 240)},
        {"ListBicos", TipoControle::ListBox, {}, 1, QRect(120, 2640, 4200, 1900)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 2,
         QRect(120, 4700, 4200, 375)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 3,
         QRect(120, 5120, 4200, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    m_listaBicos = controle<ListBox>("ListBicos");
    m_listaPontos = controle<ListBox>("ListPontosDeVenda");
    m_listaBicos->setSortingEnabled(true);
    m_listaPontos->setSortingEnabled(true);
    connect(m_listaBicos, &ListBox::ItemCheck, this, &ResponsabilidadesCaixa::ListBicos_ItemCheck);
    connect(m_listaPontos, &ListBox::ItemCheck, this, &ResponsabilidadesCaixa::ListPontosDeVenda_ItemCheck);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &ResponsabilidadesCaixa::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &ResponsabilidadesCaixa::cmdFecharSemGravar_Click);
    seguirFoco();
    definirTamanhoTwips(4560, 6000);
}

ResponsabilidadesCaixa::~ResponsabilidadesCaixa() = default;

int32_t ResponsabilidadesCaixa::turnoAberto() const
{
    return Vexo::ObBOCaixa()->ObVO().Cd_Caixa;
}

QString ResponsabilidadesCaixa::chave(const QString& item)
{
    return QString::number(item.left(3).toInt());
}

// Each list is filled on its own: a failed step leaves its list empty or
// partial and loading goes on.
bool ResponsabilidadesCaixa::Form_Load()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    m_bombas = std::make_unique<BOBombas>();
    m_bombas->setObBOSistema(&sistema);
    m_pontos = std::make_unique<BOPonVens>();
    m_pontos->setObBOSistema(&sistema);
    protegido("Form_Load", [&] {
        ConexaoAberta conexao(sistema.ObVO(), rotulo("Form_Load"));
        Tp_IndiceColecaoBombaEnum porCodigo = Tp_IndiceColecaoBombaCdBomba;
        m_bombas->ConsultarTodas(porCodigo);
        conexao.fechar();
        m_listaBicos->Clear();
        for (const auto& [codigo, bomba] : *m_bombas->Colecao()) {
            const VOBomba& vo = bomba->ObVO();
            if (vo.No_TipoControleResponsabilidade != NaTrocaDeTurno)
                continue;
            m_listaBicos->AddItem(tresDigitos(vo.Cd_Bomba));
            m_listaBicos->setSelected(m_listaBicos->NewIndex(), vo.Cd_Caixa == turnoAberto());
        }
    });
    protegido("Form_Load", [&] {
        ConexaoAberta conexao(sistema.ObVO(), rotulo("Form_Load"));
        m_pontos->ConsultarTodas();
        conexao.fechar();
        m_listaPontos->Clear();
        for (const auto& [codigo, ponto] : *m_pontos->Colecao()) {
            const VOPonVen& vo = ponto->ObVO();
            m_listaPontos->AddItem(tresDigitos(vo.Cd_PonVen) + QStringLiteral(" - ") + vo.Nm_PonVen);
            m_listaPontos->setSelected(m_listaPontos->NewIndex(), vo.Cd_Caixa == turnoAberto());
        }
    });
    return true;
}

void ResponsabilidadesCaixa::Form_Unload(bool&)
{
    m_bombas.reset();
    m_pontos.reset();
}

// What the open shift holds stays ticked: it leaves only when another shift takes it.
void ResponsabilidadesCaixa::manterMarcado(ListBox& lista, int Item, int32_t Cd_Caixa)
{
    if (lista.Selected(Item) || Cd_Caixa != turnoAberto())
        return;
    lista.setSelected(Item, true);
    CaixaMensagem::atual().mostrar(QStringLiteral("Voce nao pode desmarcar uma responsabilidade, essa "
                                                  "responsabilidade so saira de seu caixa quando outro assumir."),
                                   QStringLiteral("Operacao nao permitida"), vbOKOnly, vbExclamation);
}

void ResponsabilidadesCaixa::ListBicos_ItemCheck(int Item)
{
    protegido("ListBicos_ItemCheck", [&] {
        const auto bomba = m_bombas->ConsultarBomba({}, chave(m_listaBicos->List(Item)));
        manterMarcado(*m_listaBicos, Item, bomba->ObVO().Cd_Caixa);
    });
}

void ResponsabilidadesCaixa::ListPontosDeVenda_ItemCheck(int Item)
{
    protegido("ListPontosDeVenda_ItemCheck", [&] {
        const auto ponto = m_pontos->ConsultarPonVen(chave(m_listaPontos->List(Item)));
        manterMarcado(*m_listaPontos, Item, ponto->ObVO().Cd_Caixa);
    });
}

void ResponsabilidadesCaixa::cmdFecharSemGravar_Click()
{
    protegido("cmdFecharSemGravar_Click", [&] { Unload(); });
}

void ResponsabilidadesCaixa::habilitarBotoes(bool habilitados)
{
    for (const char* botao : {"cmdGravarFechar", "cmdFecharSemGravar"})
        controle<QWidget>(botao)->setEnabled(habilitados);
}

void ResponsabilidadesCaixa::cmdGravarFechar_Click()
{
    QStringList assumidos;
    bool concluida = false;
    protegido("cmdGravarFechar_Click", [&] { concluida = gravar(assumidos); });
    Vexo::ObBOSistema().FecharConexao(rotulo("cmdGravarFechar_Click"));
    if (!concluida) {
        habilitarBotoes(true);
        return;
    }
    Unload();
    const int32_t caixa = turnoAberto();
    RelatorioEncerranteAberturaTurno(QStringLiteral("TROCA TURNO-B:") + assumidos.join(QLatin1Char(','))
                                     + QStringLiteral("-CX:")
                                     + FormatoBR::numero(double(caixa), QStringLiteral("###,###,###"))
                                     + QLatin1Char('-') + Vexo::ObBOUsuario().ObBOFuncionario().ObVO().Nm_Pessoa);
}

// Nozzles handed over before a failure stay committed; the sale points are
// written only after every nozzle.
bool ResponsabilidadesCaixa::gravar(QStringList& assumidos)
{
    habilitarBotoes(false);
    for (int i = 0; i < m_listaBicos->ListCount(); ++i) {
        if (!m_listaBicos->Selected(i))
            continue;
        const QString codigo = chave(m_listaBicos->List(i));
        if (!assumirBico(*m_bombas->ConsultarBomba({}, codigo)))
            return false;
        assumidos << codigo;
    }
    BOSistema& sistema = Vexo::ObBOSistema();
    for (int i = 0; i < m_listaPontos->ListCount(); ++i) {
        if (!m_listaPontos->Selected(i))
            continue;
        BOPonVen& ponto = *m_pontos->ConsultarPonVen(chave(m_listaPontos->List(i)));
        ponto.ObVO().Cd_Caixa = turnoAberto();
        ConexaoAberta conexao(sistema.ObVO(), rotulo("cmdGravarFechar_Click"));
        ponto.Alterar(false);
        conexao.fechar();
    }
    return true;
}

bool ResponsabilidadesCaixa::assumirBico(BOBomba& bomba)
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDaGravacao = rotulo("cmdGravarFechar_Click");
    ConexaoAberta conexao(sistema.ObVO(), rotuloDaGravacao);
    TransacaoAberta transacao(sistema.ObVO(), rotuloDaGravacao);
    bomba.setObBOSistema(&sistema);
    VOBomba& vo = bomba.ObVO();
    bomba.Consultar(false);
    const int32_t anterior = vo.Cd_Caixa;
    if (anterior != turnoAberto()) {
        BORespBomba responsabilidade;
        responsabilidade.setObBOSistema(&sistema);
        VORespBomba& resp = responsabilidade.ObVO();
        const auto encerrantes = [&](double& eletronico, double& mecanico) {
            eletronico = bomba.UltimoEncerranteEletronico();
            mecanico = eletronico + vo.Qt_DiferencaEncerranteMecanico;
        };
        resp.Cd_PessoaUsuaria = empresa();
        resp.Cd_Caixa = anterior;
        resp.Cd_Bomba = vo.Cd_Bomba;
        encerrantes(resp.No_EncerranteEletronicoFechamento, resp.No_EncerranteMecanicoFechamento);
        if (anterior != 0)
            responsabilidade.FecharResponsabilidade();
        for (int tentativa = 1;; ++tentativa) {
            vo.Cd_Caixa = turnoAberto();
            vo.Ic_BaixaAutomatica = false;
            vo.Cd_Veiculo.clear();
            bomba.Alterar(true, true);
            bomba.Consultar(false);
            if (vo.Cd_Caixa == turnoAberto())
                break;
            if (tentativa == TentativasDaPassagem) {
                CaixaMensagem::atual().mostrar(QStringLiteral("Nao foi possivel gravar a responsabilidade na bomba"),
                                               QStringLiteral("Erro na alteracao da bomba"), vbOKOnly, vbCritical);
                return false;
            }
            Relogio::atual().dormir(EsperaEntreTentativas);
        }
        resp.Default();
        resp.Cd_PessoaUsuaria = empresa();
        resp.Cd_Caixa = vo.Cd_Caixa;
        resp.Cd_Bomba = vo.Cd_Bomba;
        resp.Dt_RespBomba = Relogio::atual().agoraEmSegundos();
        encerrantes(resp.No_EncerranteEletronicoAbertura, resp.No_EncerranteMecanicoAbertura);
        responsabilidade.Incluir();
    }
    transacao.gravar();
    conexao.fechar();
    return true;
}

void ResponsabilidadesCaixa::RelatorioEncerranteAberturaTurno(const QString& Ds_TituloRelatorio)
{
    protegido("RelatorioEncerranteAberturaTurno", [&] {
        if (m_relatorio)
            m_relatorio(Ds_TituloRelatorio);
    });
}
