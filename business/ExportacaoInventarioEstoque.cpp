#include "ExportacaoInventarioEstoque.h"

#include "Andamento.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "ConexaoAberta.h"
#include "DALEmpresaUsuaria.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "PassoDeAndamento.h"
#include "PastaDeTrabalho.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <QDir>
#include <QFileInfo>

const QString ExportacaoInventarioEstoque::Rotulo = QStringLiteral("BOEmpresaUsuaria.GerarArquivoExcelInventarioEstoque");

namespace {

constexpr int primeiraLinha = 3;

}  // namespace

bool ExportacaoInventarioEstoque::Selecao::aceita(int32_t Cd_Produto, int32_t Cd_GrupoProduto) const
{
    const Selecao todos;
    const bool porProduto = Cd_ProdutoInicial != todos.Cd_ProdutoInicial || Cd_ProdutoFinal != todos.Cd_ProdutoFinal;
    const bool porGrupo = Cd_GrupoProdutoInicial != todos.Cd_GrupoProdutoInicial
                          || Cd_GrupoProdutoFinal != todos.Cd_GrupoProdutoFinal;
    return (!porProduto || (Cd_Produto >= Cd_ProdutoInicial && Cd_Produto <= Cd_ProdutoFinal))
           && (!porGrupo || (Cd_GrupoProduto >= Cd_GrupoProdutoInicial && Cd_GrupoProduto <= Cd_GrupoProdutoFinal));
}

ExportacaoInventarioEstoque::ExportacaoInventarioEstoque(BOSistema& sistema, DALEmpresaUsuaria& dal,
                                                         Andamento& ObAndamento)
    : m_sistema(sistema), m_dal(dal), m_andamento(ObAndamento)
{
}

QString ExportacaoInventarioEstoque::exportar(const QDateTime& Dt_Referencia, const Selecao& selecao)
{
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    db::Recordset estoque = m_dal.rsEstoqueConsolidado(Dt_Referencia, orderByEstoqueConsolidadoNm_GrupoENm_Produto);
    conexao.fechar();
    // One moment for the title and the file name.
    const QDateTime momento = Relogio::atual().agoraEmSegundos();

    m_andamento.setProgressoValue(1);
    m_andamento.setProgressoMax(float(estoque.RecordCount()));
    m_andamento.Show();

    PastaDeTrabalho pasta;
    pasta.ativar(1);
    Planilha& contagem = pasta.planilha(1);
    Planilha& controle = pasta.planilha(2);
    escreverCabecalhos(contagem, controle, momento);
    int linha = primeiraLinha;
    for (int registro = primeiraLinha; !estoque.Eof(); estoque.MoveNext(), ++registro) {
        PassoDeAndamento::mostrarLinha(m_andamento, QStringLiteral("Gerando planilha Excel"), registro - 1, false);
        if (selecao.aceita(estoque.valor(QStringLiteral("Cd_Produto")).paraLong(),
                           estoque.valor(QStringLiteral("Cd_GrupoProduto")).paraLong()))
            escreverLinha(contagem, controle, linha++, estoque);
    }
    controle.proteger(m_sistema.ObVO().Ds_SenhaProtecaoInventario);

    const QString caminho = Caminhos::juntar(m_sistema.ObVO().Ds_PathArquivos,
                                             QStringLiteral("\\Inventario\\")
                                                 + FormatoBR::data(momento, QStringLiteral("yyyy-mm-dd hh-Nn-Ss"))
                                                 + QStringLiteral(".xlsx"));
    // The shared folder's count folder is made when missing: the program's
    // start makes it, but nothing keeps it there.
    const QString pastaDoInventario = QFileInfo(caminho).path();
    if (!QDir().mkpath(pastaDoInventario))
        throw Erro(ErroNumero::CaminhoNaoEncontrado,
                   QStringLiteral("A pasta do inventário não existe e não pôde ser criada: ") + pastaDoInventario,
                   Rotulo);
    pasta.salvarComo(caminho);
    return caminho;
}

void ExportacaoInventarioEstoque::escreverCabecalhos(Planilha& contagem, Planilha& controle, const QDateTime& momento)
{
    contagem.definirValor(QStringLiteral("A1"), QStringLiteral("PLANILHA PARA INVENTÁRIO DE ESTOQUE, EMITIDO EM ")
                                                    + FormatoBR::data(momento, QStringLiteral("dd/mm/yy hh:Nn:ss")));
    const char* const cabecalhos[] = {"GRUPO", "CODIGO", "PRODUTO", "ESTOQUE FISICO", "ESTOQUE SISTEMA",
                                      "CUSTO", "TOTAL", "DIFERENÇA"};
    for (int coluna = 1; coluna <= 8; ++coluna)
        contagem.definirValor(2, coluna, QString::fromUtf8(cabecalhos[coluna - 1]));
    // Code, cost and total are on the sheet but out of sight.
    const std::pair<const char*, double> larguras[] = {{"A", 17}, {"C", 40}, {"D", 17}, {"E", 17},
                                                       {"H", 17}, {"B", 0},  {"F", 0},  {"G", 0}};
    for (const auto& [coluna, largura] : larguras)
        contagem.definirLarguraColuna(QLatin1String(coluna), largura);
    controle.definirValor(QStringLiteral("A1"), QStringLiteral("GRUPO"));
    controle.definirValor(QStringLiteral("B1"), QStringLiteral("CODIGO"));
    controle.definirValor(QStringLiteral("C1"), QStringLiteral("PRODUTO"));
    controle.definirValor(QStringLiteral("E1"), QStringLiteral("ESTOQUE SISTEMA"));
}

void ExportacaoInventarioEstoque::escreverLinha(Planilha& contagem, Planilha& controle, int linha,
                                                const db::Recordset& estoque)
{
    const auto campo = [&](const char* nome) { return estoque.valor(QLatin1String(nome)); };
    const Variant preco = campo("Vl_Preco");
    const QString descricao = campo("Nm_Produto").paraString().trimmed() + QStringLiteral("(R$")
                              + (preco.ehNull() ? QString()
                                                : FormatoBR::numero(preco.paraDouble(), QStringLiteral("###,###,##0.00")))
                              + QStringLiteral(")");
    const QString n = QString::number(linha);
    contagem.definirValor(QStringLiteral("A") + n, campo("Nm_GrupoProduto"));
    contagem.definirValor(QStringLiteral("B") + n, campo("Cd_Produto"));
    contagem.definirValor(QStringLiteral("C") + n, descricao);
    contagem.definirValor(QStringLiteral("E") + n, campo("Qt_Estoque"));
    contagem.definirValor(QStringLiteral("F") + n, campo("Vl_CustoMedio"));
    contagem.definirValor(QStringLiteral("G") + n, campo("Vl_Total"));
    contagem.definirValor(QStringLiteral("H") + n, QStringLiteral("= E%1 - D%1").arg(linha));
    controle.definirValor(QStringLiteral("A") + n, campo("Nm_GrupoProduto"));
    controle.definirValor(QStringLiteral("B") + n, campo("Cd_Produto"));
    controle.definirValor(QStringLiteral("C") + n, contagem.valor(QStringLiteral("C") + n));
    controle.definirValor(QStringLiteral("E") + n, campo("Qt_Estoque"));
}
