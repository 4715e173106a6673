/*
 * Moves packs of one product into units of another when stock runs short. Both public runs end in
 * the same write: the rule for the entry product is read, the packs to write off are worked out
 * from stock, quantity and factor, and one transfer record is inserted. The run over many products
 * does not call the single run directly but goes through the company object, which it shares with
 * this class together with the system object. Connections are opened around the database work and
 * closed by hand on each normal way out.
 */
#include "TransferenciaAutomaticaDeEmbalagem.h"

#include "Andamento.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemTransfEmbalagem.h"
#include "BOProduto.h"
#include "BOProdutoTransferencia.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "DALEmpresaUsuaria.h"
#include "Data.h"
#include "Erro.h"
#include "PassoDeAndamento.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <cmath>

namespace {

// These labels name members of the company class, not of this one, and go with the connections
// opened below.
const QString rotuloUm = QStringLiteral("BOEmpresaUsuaria.TransferenciaAutomaticaEmbalagem");
const QString rotuloTodos = QStringLiteral("BOEmpresaUsuaria.GerarTransferenciaEmbalagemTodosProdutos");

// Changes its argument in place: the single run completes its own copy, the run over all products
// the caller's date.
void completarData(QDateTime& Dt_Transferencia)
{
    if (Data::ehZero(Dt_Transferencia))
        Dt_Transferencia = Relogio::atual().agoraEmSegundos();
}

// Tells the one error that means "no such row" from real failures, which both callers let go up.
bool semRegistro(const Erro& e)
{
    return e.numero() == ErroNumero::RegistroNaoEncontrado;
}

}  // namespace

// With stock 10, quantity 25 and factor 6, the shortfall of 15 is 2.5 packs, which rounds to 2 and
// gives 3 packs, or 18 units. Rounding takes off at most half a pack, so for a positive factor the
// added one keeps the result above the shortfall.
double TransferenciaAutomaticaDeEmbalagem::unidadesDeBaixa(float Qt_Estoque, double Qt_UnidadeVenda,
                                                           const Currency& Qt_FatorMultiplicacao)
{
    const double fator = Qt_FatorMultiplicacao.paraDouble();
    // Floating-point division by zero would raise nothing and give an infinite or undefined pack
    // count, so the error is thrown by hand.
    if (fator == 0)
        throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
    // nearbyint rounds a half to the even neighbour under the default mode.
    return std::nearbyint((Qt_UnidadeVenda - double(Qt_Estoque)) / fator) + 1;
}

TransferenciaAutomaticaDeEmbalagem::TransferenciaAutomaticaDeEmbalagem(BOEmpresaUsuaria& empresa)
    : m_empresa(empresa), m_sistema(*empresa.ObBOSistema())
{
}

// Stock -10 with factor 6 is 1.67 packs short, which rounds to 2 and gives 4. A stock of zero
// would give 2, so the caller must decide beforehand whether the product is short at all.
double TransferenciaAutomaticaDeEmbalagem::pacotesParaCobrir(const Currency& Qt_Estoque,
                                                             const Currency& Qt_FatorMultiplicacao)
{
    const double fator = Qt_FatorMultiplicacao.paraDouble();
    if (fator == 0)
        throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
    return std::nearbyint(-Qt_Estoque.paraDouble() / fator) + 2;
}

// On False the three key fields stay set in `regra`, but it holds no rule to use.
bool TransferenciaAutomaticaDeEmbalagem::lerRegraAutomatica(BOProdutoTransferencia& regra, int32_t Cd_PessoaUsuaria,
                                                            int32_t Cd_ProdutoEntrada)
{
    regra.ObVO().Cd_PessoaUsuaria = Cd_PessoaUsuaria;
    regra.ObVO().Cd_ProdutoEntrada = Cd_ProdutoEntrada;
    regra.ObVO().Ic_TransferenciaAutomatica = true;
    try {
        regra.Consultar(true);
    } catch (const Erro& e) {
        if (!semRegistro(e))
            throw;
        return false;
    }
    return true;
}

// The units received follow from the packs: 3 packs at factor 6 write off 3 of one product and
// enter 18 of the other. The factor must come from the same rule as both product codes.
void TransferenciaAutomaticaDeEmbalagem::incluirTransferencia(BOSistema& sistema, const VOProdutoTransferencia& regra,
                                                              double Qt_UnidadeBaixa,
                                                              const QDateTime& Dt_Transferencia,
                                                              bool Ic_BloquearVendaQuandoCardexForNegativo)
{
    BOItemTransfEmbalagem item;
    item.setObBOSistema(&sistema);
    VOItemTransfEmbalagem& vo = item.ObVO();
    vo.Cd_PessoaUsuaria = regra.Cd_PessoaUsuaria;
    vo.Dt_Transferencia = Dt_Transferencia;
    vo.Cd_ProdutoBaixa = regra.Cd_ProdutoBaixa;
    vo.Qt_UnidadeBaixa = Qt_UnidadeBaixa;
    vo.Cd_ProdutoEntrada = regra.Cd_ProdutoEntrada;
    vo.Qt_UnidadeEntrada = regra.Qt_FatorMultiplicacao.paraDouble() * Qt_UnidadeBaixa;
    item.Incluir(Ic_BloquearVendaQuandoCardexForNegativo);
}

bool TransferenciaAutomaticaDeEmbalagem::transferir(BOProduto& ObBOProduto, double Qt_UnidadeVenda,
                                                    QDateTime Dt_Transferencia)
{
    completarData(Dt_Transferencia);
    const VOProduto& produto = ObBOProduto.ObVO();
    ConexaoAberta conexao(m_sistema.ObVO(), rotuloUm);
    BOProdutoTransferencia regra;
    regra.setObBOSistema(&m_sistema);
    if (!lerRegraAutomatica(regra, m_empresa.ObVO().Cd_PessoaUsuaria(), produto.Cd_Produto)) {
        conexao.fechar();
        return false;
    }
    // Zero or less comes out only when the surplus is more than half a pack: with factor 6, a
    // surplus of 3 gives -0.5, rounds to 0 and still asks for one pack, while a surplus of 6 gives
    // 0 packs.
    const double baixa = unidadesDeBaixa(produto.Qt_Estoque, Qt_UnidadeVenda, regra.ObVO().Qt_FatorMultiplicacao);
    // A stock that already covers the quantity needs no pack.
    if (baixa <= 0) {
        conexao.fechar();
        return false;
    }
    incluirTransferencia(m_sistema, regra.ObVO(), baixa, Dt_Transferencia, false);
    conexao.fechar();
    return true;
}

bool TransferenciaAutomaticaDeEmbalagem::transferirTodos(DALEmpresaUsuaria& dal, Andamento& ObAndamento,
                                                         QDateTime& Dt_Transferencia)
{
    // Completed once before the loop, so that a zero date does not become a different moment for
    // each product.
    completarData(Dt_Transferencia);
    try {
        ConexaoAberta lista(m_sistema.ObVO(), rotuloTodos);
        db::Recordset negativos = dal.rsEstoqueAtual(true, false, false);
        // The list's connection closes before its rows are walked, so the recordset must stay
        // readable without it.
        lista.fechar();

        BOProduto produto;
        produto.setObBOSistema(&m_sistema);
        if (negativos.RecordCount() > 0) {
            ObAndamento.setProgressoMax(float(negativos.RecordCount()));
            ObAndamento.Show();
        }
        for (int i = 1; !negativos.Eof(); negativos.MoveNext(), ++i) {
            VOProduto& vo = produto.ObVO();
            vo.Cd_PessoaUsuaria = negativos.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            vo.Cd_Produto = negativos.valor(QStringLiteral("Cd_Produto")).paraLong();
            // The list may be out of date by the time a product's turn comes, so the stock is read
            // again here and the transfer works from this fresh record.
            ConexaoAberta leitura(m_sistema.ObVO(), rotuloTodos);
            produto.Consultar(false, true);
            leitura.fechar();

            ObAndamento.setCaption(QStringLiteral("Gerando transferencia automática de embalagem"));
            ObAndamento.setAcao(vo.Nm_Produto);
            PassoDeAndamento::mostrar(ObAndamento, i, true);
            // Stock that has meanwhile risen above one unit is left alone.
            if (vo.Qt_Estoque <= 1) {
                ConexaoAberta transferencia(m_sistema.ObVO(), rotuloTodos);
                // With quantity 0 only the stock itself is made up: stock -10 at factor 6 takes 3
                // packs and ends at 8.
                m_empresa.TransferenciaAutomaticaEmbalagem(produto, 0, Dt_Transferencia);
                transferencia.fechar();
            }
        }
    } catch (const Erro& e) {
        // A missing row met anywhere in the run ends it with False; products handled earlier are
        // not undone here.
        if (!semRegistro(e))
            throw;
        return false;
    }
    return true;
}
