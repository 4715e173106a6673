/*
 * Checks an outgoing invoice item, keeps its stock-ledger entry in step and works out its earlier
 * ICMS ST before the row is stored. Insert, update and delete first validate and then work on the
 * one record in ObVO(). For an item that moves stock, BaixarEstoque copies that record into the
 * entry held in m_cardex and posts it: before the row on insert and update, after it on delete.
 * The entry's key comes back in Cd_LancamentoCardex, by which later edits find the entry again.
 * The product read through ObBOProduto() serves both the rules and the ST calculation.
 */
#include "BOItemNotaSaida.h"

#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BONaturezaProduto.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOItemNotaSaida::BOItemNotaSaida()
    : BO("BOItemNotaSaida"), m_produto(std::make_shared<BOProduto>()), m_cardex(std::make_shared<BOCardex>())
{
}

BOItemNotaSaida::~BOItemNotaSaida() = default;

void BOItemNotaSaida::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    // The setter may have stored a null product; a new one takes its place so that the call below
    // has an object to work on.
    if (!m_produto)
        m_produto = std::make_shared<BOProduto>();
    m_produto->setObBOSistema(sistema);
    m_cardex->setObBOSistema(sistema);
}

BOProduto& BOItemNotaSaida::ObBOProduto() const
{
    const int32_t codigo = ObVO().Cd_Produto();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; },
        [&](VOProduto& p) { p.Cd_Produto = codigo; }, [](BOProduto& p) { p.Consultar(true, true); });
    return *m_produto;
}

void BOItemNotaSaida::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

BOCardex& BOItemNotaSaida::ObBOCardex() const
{
    const int32_t chave = ObVO().Cd_LancamentoCardex;
    VOCardex& lancamento = m_cardex->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarCardex", [&] { return lancamento.Cd_LancamentoCardex != chave; },
        [&] {
            m_cardex->setObBOSistema(ObBOSistema());
            // Clearing first keeps the former entry's fields from lingering under the new key.
            lancamento.Default();
            lancamento.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
            lancamento.Cd_LancamentoCardex = chave;
            m_cardex->Consultar(true);
        },
        [&] { lancamento.Default(); });
    return *m_cardex;
}

void BOItemNotaSaida::setObBOCardex(std::shared_ptr<BOCardex> cardex)
{
    m_cardex = std::move(cardex);
}

void BOItemNotaSaida::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // Queries and deletes have no rules, so an item whose product has since become invalid can
    // still be removed.
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOItemNotaSaida& item = ObVO();
    const VOProduto& produto = ObBOProduto().ObVO();
    falhas.se(item.Ic_BaixarEstoque && produto.Fl_VendBomba,
              QStringLiteral(") Não é permitido venda de combustível através de nota fiscal"));
    // Code 0 gets its own message; any other code counts as invalid when the product read for it
    // has no name.
    if (item.Cd_Produto() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o produto"));
    else
        falhas.se(produto.Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
    falhas.se(item.Qt_Unidade == 0, QStringLiteral(") Quantidade inválida"));
    falhas.se(item.Vl_UnitVenda == Currency(), QStringLiteral(") Preço unitário de venda inválido"));
    falhas.se(No_TipoEdicao == Tp_EdicaoInclusao && !produto.Ic_Ativo,
              QStringLiteral(") Venda não permitida, produto inativo"));
}

bool BOItemNotaSaida::bloquearEstoqueNegativo() const
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Ic_BloquearVendaQuandoEstoqueForNegativo;
}

void BOItemNotaSaida::Incluir()
{
    protegido("Incluir", [&] {
        Validar(Tp_EdicaoInclusao);
        VOItemNotaSaida& item = ObVO();
        if (item.Ic_BaixarEstoque) {
            // The entry is posted first because the row stores its key, copied on the next line.
            BaixarEstoque(bloquearEstoqueNegativo(), Tp_EdicaoInclusao);
            item.Cd_LancamentoCardex = m_cardex->ObVO().Cd_LancamentoCardex;
        }
        // Only the row's own steps are repeated on a duplicate key.
        uint8_t retentativas = 0;
        // The three steps share one counter, so the retry allowance is for the whole insertion and
        // not for each step.
        const auto passo = [&](const std::function<void()>& executar) { passoDaInclusao(retentativas, executar); };
        passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        CalcularIcmsStAnterior();
        passo([&] { dal().Incluir(); });
        passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        emit RegistroIncluido();
    });
}

void BOItemNotaSaida::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        if (ObVO().Ic_BaixarEstoque)
            BaixarEstoque(bloquearEstoqueNegativo(), Tp_EdicaoAlteracao);
        // Worked out again on each update, since the quantity or the product may have changed.
        CalcularIcmsStAnterior();
        dal().Alterar(Ic_Salvando);
        emit RegistroAlterado();
    });
}

void BOItemNotaSaida::Excluir()
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        dal().Excluir();
        if (ObVO().Ic_BaixarEstoque)
            BaixarEstoque(bloquearEstoqueNegativo(), Tp_EdicaoExclusao);
        emit RegistroExcluido();
    });
}

bool BOItemNotaSaida::BaixarEstoque(bool Ic_BloquearVendaQuandoEstoqueForNegativo, Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("BaixarEstoque", [&] {
        const VOItemNotaSaida& item = ObVO();
        VOCardex& lancamento = m_cardex->ObVO();
        lancamento.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
        lancamento.Cd_LancamentoCardex = item.Cd_LancamentoCardex;
        // A rewrite keeps the running stock and averages the ledger worked out.
        if (No_TipoEdicao == Tp_EdicaoAlteracao)
            m_cardex->Consultar(false);
        // The item's values are set after the read above, which would otherwise put the stored
        // ones back over them.
        lancamento.Cd_Produto = item.Cd_Produto();
        lancamento.Dt_Emissao = item.Dt_Emissao;
        // Item 2 of invoice 1234 gives "NF-1234-2".
        lancamento.setNm_Doc(QStringLiteral("NF-%1-%2").arg(item.No_Nota).arg(int(item.No_Item)));
        lancamento.Cd_SisTubulacao = item.Cd_SisTubulacao;
        lancamento.No_Tipo = SaidaVendas;
        lancamento.Qt_Unidade = item.Qt_Unidade;
        lancamento.Tx_Icms = Currency::deDouble(item.Tx_Icms);
        // A rewrite skips this and keeps the average credit just read from the stored entry.
        if (No_TipoEdicao == Tp_EdicaoInclusao)
            lancamento.Vl_CredIcmsMedio = 0;
        lancamento.Vl_Unitario = item.Vl_UnitVenda.paraDouble();
        if (No_TipoEdicao == Tp_EdicaoInclusao)
            m_cardex->Incluir(Ic_BloquearVendaQuandoEstoqueForNegativo);
        else if (No_TipoEdicao == Tp_EdicaoAlteracao)
            m_cardex->Alterar(false, Ic_BloquearVendaQuandoEstoqueForNegativo);
        else if (No_TipoEdicao == Tp_EdicaoExclusao)
            m_cardex->Excluir();
        return true;
    });
}

void BOItemNotaSaida::CalcularIcmsStAnterior()
{
    protegido("CalcularIcmsStAnterior", [&] {
        VOItemNotaSaida& item = ObVO();
        // Both amounts are zeroed before the product is looked at, so an item changed to a product
        // without highlighted ST does not keep the old product's figures.
        item.Vl_BaseCalculoIcmsStAnterior = Currency();
        item.Vl_IcmsStAnterior = Currency();
        BOProduto& produto = ObBOProduto();
        if (!produto.ObBONaturezaProduto().ObVO().Ic_DestacarIcmsST)
            return;
        // The product holds the base per unit and the rate in percent. With a base of 2.50, 10
        // units and a rate of 18, the item gets a base of 25.00 and an ST of 25.00 * 18 / 100 =
        // 4.50. The ST is taken from the unconverted double, not from the Currency stored on the
        // next line.
        const double base = produto.ObVO().Vl_BaseCalculoIcmsStAnterior.paraDouble() * item.Qt_Unidade;
        item.Vl_BaseCalculoIcmsStAnterior = Currency::deDouble(base);
        item.Vl_IcmsStAnterior = Currency::deDouble(produto.ObVO().Tx_IcmsStAnterior.paraDouble() * base / 100);
    });
}
