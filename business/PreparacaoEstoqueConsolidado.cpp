#include "PreparacaoEstoqueConsolidado.h"

#include "Andamento.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSequenciadorGeral.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "DALEmpresaUsuaria.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {

const QString rotuloAberto = QStringLiteral("BOEmpresaUsuaria.PreparaEstoqueConsolidado");
const QString rotuloFechado = QStringLiteral("BOEmpresaUsuaria.PreparaEstoqueConsolidadoFechado");

void mostrarInicio(Andamento& ObAndamento)
{
    ObAndamento.setCaption(QStringLiteral("Atualização do Kardex"));
    ObAndamento.Show();
}

// The closed build's steps on the caller's window.
class AndamentoDoFechado : public DALEmpresaUsuaria::AndamentoDaPreparacao {
public:
    explicit AndamentoDoFechado(Andamento& andamento) : m_andamento(andamento) {}
    void iniciar() override { mostrarInicio(m_andamento); }
    void definirTotal(int produtos) override { m_andamento.setProgressoMax(float(produtos)); }
    void passo(int contador) override
    {
        m_andamento.setCaption(QStringLiteral("Atualização do banco de dados"));
        m_andamento.setAcao(QStringLiteral("Atualizando Kardex "));
        m_andamento.mostrarPasso(contador);
    }

private:
    Andamento& m_andamento;
};

}  // namespace

PreparacaoEstoqueConsolidado::PreparacaoEstoqueConsolidado(BOSistema& sistema, DALEmpresaUsuaria& dal,
                                                           Andamento& ObAndamento)
    : m_sistema(sistema), m_dal(dal), m_andamento(ObAndamento)
{
}

// The ledger's next entry number when the run begins: entries drawn after it
// (sales going on meanwhile) stay out of this run.
int32_t PreparacaoEstoqueConsolidado::limiteDoKardex(const QString& rotulo)
{
    BOSequenciadorGeral sequenciador;
    sequenciador.setObBOSistema(&m_sistema);
    sequenciador.ObVO().Default();
    sequenciador.ObVO().Nm_Atributo = QStringLiteral("Cd_LancamentoCardex");
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo);
    sequenciador.Consultar(false);
    conexao.fechar();
    return sequenciador.ObVO().No_Sequencial;
}

void PreparacaoEstoqueConsolidado::preparar(const QDateTime& Dt_Referencia, bool Ic_ApagaEstoqueConsolidadoIgualZero)
{
    mostrarInicio(m_andamento);
    BOProduto produto;
    produto.setObBOSistema(&m_sistema);
    const int32_t limite = limiteDoKardex(rotuloAberto);

    ConexaoAberta conexao(m_sistema.ObVO(), rotuloAberto);
    db::Recordset comKardex = m_dal.rsProdutosComVendaNoCardexAtePeriodo(Dt_Referencia);
    conexao.fechar();
    if (comKardex.RecordCount() > 0)
        m_andamento.setProgressoMax(float(comKardex.RecordCount()));

    int contador = 0;
    for (; !comKardex.Eof(); comKardex.MoveNext())
        consolidarProduto(Dt_Referencia, comKardex.valor(QStringLiteral("Cd_Produto")).paraLong(), limite, ++contador,
                          produto);
    if (Ic_ApagaEstoqueConsolidadoIgualZero)
        apagarIgualZero(Dt_Referencia, rotuloAberto);
}

void PreparacaoEstoqueConsolidado::consolidarProduto(const QDateTime& Dt_Referencia, int32_t Cd_Produto, int32_t limite,
                                                     int contador, BOProduto& produto)
{
    const QString& rotulo = rotuloAberto;
    const VOEmpresaUsuaria& empresa = m_sistema.ObBOEmpresaUsuaria().ObVO();
    VOProduto& vo = produto.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
    vo.Cd_Produto = Cd_Produto;
    ConexaoAberta leitura(m_sistema.ObVO(), rotulo);
    produto.Consultar(false, true);
    leitura.fechar();

    m_andamento.setCaption(QStringLiteral("Atualização do banco de dados"));
    m_andamento.setAcao(QStringLiteral("Atualizando estoque consolidado ") + vo.Nm_Produto);
    m_andamento.mostrarPasso(contador);

    ConexaoAberta recalculo(m_sistema.ObVO(), rotulo);
    if (!produto.AtualizaEstoqueCardex(empresa.Dt_UltimoFechamento, true))
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Erro na atualização do kardex, produto:%1-%2").arg(Cd_Produto).arg(vo.Nm_Produto),
                   QStringLiteral(" -> ") + rotulo + QStringLiteral(", "));
    recalculo.fechar();

    ConexaoAberta gravacao(m_sistema.ObVO(), rotulo);
    m_dal.BuscaEGravaEstoqueConsolidado(Dt_Referencia, Cd_Produto, limite);
    gravacao.fechar();
}

void PreparacaoEstoqueConsolidado::apagarIgualZero(const QDateTime& Dt_Referencia, const QString& rotulo)
{
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo);
    m_dal.ApagaEstoqueConsolidadoIgualZero(Dt_Referencia);
    conexao.fechar();
}

void PreparacaoEstoqueConsolidado::prepararFechado(const QDateTime& Dt_Referencia)
{
    AndamentoDoFechado andamento(m_andamento);
    m_dal.PreparaEstoqueConsolidadoFechado(Dt_Referencia, andamento);
    apagarIgualZero(Dt_Referencia, rotuloFechado);
}
