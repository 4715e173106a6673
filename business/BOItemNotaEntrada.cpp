/*
 * Validates and stores the items of an incoming invoice and carries their effects to the stock
 * ledger and the product. The operation in the invoice header decides through
 * DeveraAtualizarKardex whether an item has a ledger entry, and Cd_LancamentoCardex in the item
 * links the two. Insert writes the ledger entry before the row so that the row can carry its key,
 * while update and delete handle the row first. SalvarCardex serves all three edits on the held
 * m_cardex, and on deletion it calls back into Alterar. The related objects are read lazily, when
 * the item's keys differ from the ones they hold.
 */
#include "BOItemNotaEntrada.h"

#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BONaturezaProduto.h"
#include "BONotaEntrada.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "ObjetoRelacionado.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The ICMS situations of a tax situation code, after its origin digit.
const QStringList situacoesValidas = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};
// Situation 90 is in neither this list nor the next one, so it passes with or without a rate.
const QStringList situacoesComAliquota = {"00", "10", "20", "70"};
const QStringList situacoesSemAliquota = {"30", "40", "41", "50", "51", "60"};

// The situation of a valid code (origin 0, 1 or 2), empty for any other.
QString situacao(const QString& cst)
{
    // "160" gives "60"; "360" fails on its origin digit, "005" on its situation and "60" on its
    // length, and each of these gives an empty string.
    const bool valido = cst.size() == 3 && cst[0] >= QLatin1Char('0') && cst[0] <= QLatin1Char('2')
                        && situacoesValidas.contains(cst.mid(1));
    return valido ? cst.mid(1) : QString();
}

// The number the text begins with, 0 when none.
double numeroInicial(const QString& texto)
{
    // Only the leading number counts and the decimal mark is a point: "12abc" gives 12, "1,5"
    // gives 1 and "abc" gives 0.
    static const QRegularExpression numero(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)"));
    const QRegularExpressionMatch m = numero.match(texto);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

QString valor(float v)
{
    return FormatoBR::numero(static_cast<double>(v), QStringLiteral("###,###,##0.00"));
}

}  // namespace

BOItemNotaEntrada::BOItemNotaEntrada()
    : BO("BOItemNotaEntrada"), m_produto(std::make_shared<BOProduto>()), m_cardex(std::make_shared<BOCardex>()),
      m_nota(std::make_shared<BONotaEntrada>())
{
}

BOItemNotaEntrada::~BOItemNotaEntrada() = default;

void BOItemNotaEntrada::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_cardex->setObBOSistema(sistema);
    m_nota->setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
}

BOProduto& BOItemNotaEntrada::ObBOProduto() const
{
    // The code is taken once from the item and serves both as the test for a stale product and as
    // the key of the new lookup.
    const int32_t codigo = ObVO().Cd_ProdutoItem();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; }, [&](VOProduto& p) { p.Cd_Produto = codigo; },
        [](BOProduto& p) { p.Consultar(true, true); }, 0, false);
    return *m_produto;
}

void BOItemNotaEntrada::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

BOCardex& BOItemNotaEntrada::ObBOCardex() const
{
    const int32_t chave = ObVO().Cd_LancamentoCardex;
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarCardex", *m_cardex,
        [&](const VOCardex& c) { return c.Cd_LancamentoCardex != chave; },
        [&](VOCardex& c) { c.Cd_LancamentoCardex = chave; }, [](BOCardex& c) { c.Consultar(true); }, 0, false);
    return *m_cardex;
}

void BOItemNotaEntrada::setObBOCardex(std::shared_ptr<BOCardex> cardex)
{
    m_cardex = std::move(cardex);
}

BONotaEntrada& BOItemNotaEntrada::ObBONotaEntrada() const
{
    const int32_t entrada = ObVO().No_Entrada;
    VONotaEntrada& nota = m_nota->ObVO();
    // The entry number alone decides whether the header is read again. Default clears the former
    // header before the keys are set, and the company comes from the system object rather than
    // from the item.
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarNotaEntrada", [&] { return nota.No_Entrada != entrada; },
        [&] {
            m_nota->setObBOSistema(ObBOSistema());
            nota.Default();
            nota.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
            nota.No_Entrada = entrada;
            m_nota->Consultar(true);
        },
        [] {});
    return *m_nota;
}

void BOItemNotaEntrada::setObBONotaEntrada(std::shared_ptr<BONotaEntrada> nota)
{
    m_nota = std::move(nota);
}

// ---- validation ----

void BOItemNotaEntrada::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOItemNotaEntrada& item = ObVO();
    falhas.se(item.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a pessoa usuária"));
    // Every edit except a query first reads the user company's row again, within a connection
    // opened and closed just for that.
    if (No_TipoEdicao != Tp_EdicaoConsulta) {
        abrirConexao("Validar");
        sistema().ObBOEmpresaUsuaria().Consultar(false);
        fecharConexao("Validar");
    }
    falhas.se(item.No_Entrada == 0, QStringLiteral(") Número de entrada invalido"));
    falhas.se(item.No_Item == 0, QStringLiteral(") Número de item inválido"));
    // Insert is left out here because Incluir makes the same check itself, after the row is
    // written.
    if (No_TipoEdicao == Tp_EdicaoAlteracao || No_TipoEdicao == Tp_EdicaoExclusao)
        falhas.se(VerificarSeENotaDeCombustivelESeFoiFeitoLmc(), QStringLiteral(") Foi gerado LMC para essa data"));
    if (No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao)
        regrasDoItem(falhas, No_TipoEdicao);
}

void BOItemNotaEntrada::regrasDoItem(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VOItemNotaEntrada& item = ObVO();
    // A zero code is reported without a lookup; any other code loads the product, which the later
    // rules and SalvarCardex then find in m_produto.
    if (item.Cd_ProdutoItem() == 0)
        falhas.se(true, QStringLiteral(") Produto não informado"));
    else
        falhas.se(ObBOProduto().ObVO().Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
    falhas.se(item.Cd_CfopItem.isEmpty(), QStringLiteral(") CFOP do item é inválido"));
    // The code stays normalised whatever the verdict.
    item.No_SitTributaria = FormatoBR::numero(numeroInicial(item.No_SitTributaria), QStringLiteral("000"));
    // The test sees the normalised code: "60" has become "060" and passes, "5" has become "005"
    // and is refused. Text with no leading number has become "000", which counts as a valid code,
    // so the rate rule for situation 00 applies to it.
    falhas.se(situacao(item.No_SitTributaria).isEmpty(), QStringLiteral(") Código de situação tributária inválido"));
    falhas.se(item.Qt_UnidadeItem == 0, QStringLiteral(") Quantidade do item é inválida"));
    falhas.se(item.Vl_UnitNota == 0, QStringLiteral(") Valor unitário inválido"));
    // The tolerance absorbs rounding to cents and float error: 3 x 3.335 is 10.005, so a typed
    // total of 10.00 or 10.01 passes and 10.03 is refused.
    const float calculado = item.Vl_UnitNota * item.Qt_UnidadeItem;
    falhas.se(std::fabs(item.Vl_TotalItem - calculado) > 0.01f,
              QStringLiteral(") Valor total do item é inválido , valor total digitado: ") + valor(item.Vl_TotalItem)
                  + QStringLiteral(", calculado (Quantidade x Preço): ") + valor(calculado));
    regrasDoIcms(falhas, item.No_SitTributaria);
    falhas.se(item.Tx_IPI > 0 && item.Vl_IpiItem == 0, QStringLiteral(") Valor do IPI do item é inválido"));
    regrasDoIcmsSt(falhas);
    // An inactive product blocks new items only, so existing ones can still be altered, and
    // purchases for the company's own consumption are exempt. The operation is tested before the
    // product is consulted.
    falhas.se(No_TipoEdicao == Tp_EdicaoInclusao
                  && ObBONotaEntrada().ObVO().Cd_Operacao != OperacaoEntradaCompraParaConsumo
                  && !ObBOProduto().ObVO().Ic_Ativo,
              QStringLiteral(") Compra não permitida, produto inativo"));
}

void BOItemNotaEntrada::regrasDoIcms(FalhasDeValidacao& falhas, const QString& cst) const
{
    // An invalid code has an empty situation, found in neither list, so only the 100% limit
    // applies to it. Otherwise "010" with rate 0 and "060" with rate 18 are both refused.
    const float aliquota = ObVO().Tx_Icms;
    const QString sit = situacao(cst);
    falhas.se(aliquota == 0 && situacoesComAliquota.contains(sit),
              QStringLiteral(") Alíquota de ICMS inválida , , para situação tributária:") + cst
                  + QStringLiteral(" é obrigatório informar a alíquota de ICMS"));
    falhas.se(aliquota != 0 && situacoesSemAliquota.contains(sit),
              QStringLiteral(") Alíquota de ICMS inválida, para situação tributária:") + cst
                  + QStringLiteral(" NÃO existe alíquota de ICMS"));
    falhas.se(aliquota > 100, QStringLiteral(") Alíquota de ICMS inválida não é permitido valor superior a 100%"));
}

void BOItemNotaEntrada::regrasDoIcmsSt(FalhasDeValidacao& falhas) const
{
    // The tax substitution amounts are required only when the nature of the item's product asks
    // for them to be shown separately; for other products they may stay at zero.
    if (!ObBOProduto().ObBONaturezaProduto().ObVO().Ic_DestacarIcmsST)
        return;
    const VOItemNotaEntrada& item = ObVO();
    falhas.se(item.Vl_BaseCalculoIcmsStAnterior == Currency(),
              QStringLiteral(") É obrigatório informar o valor da base de cálculo do ICMS ST"));
    falhas.se(item.Vl_IcmsStAnterior == Currency(), QStringLiteral(") É obrigatório informar o valor do ICMS ST"));
    // Equal amounts pass: a base of 100.00 accepts a tax of 100.00 and refuses 100.01.
    falhas.se(item.Vl_IcmsStAnterior > item.Vl_BaseCalculoIcmsStAnterior,
              QStringLiteral(") A base de cálculo do ICMS ST não ser menor que o valor do ICMS ST"));
}

bool BOItemNotaEntrada::DeveraAtualizarKardex() const
{
    // Goods bought for resale, received as bonus or gift, or taken for demonstration enter the
    // ledger; consumption and promotional material do not. Any other operation raises an error
    // instead of counting as "no", since a silent false would leave the stock without its entry. A
    // new operation therefore needs its own case here.
    return protegerMembroBO(ObBOSistema(), classe(), "DeveraAtualizarKardex", [&] {
        return falsoSeFaltarLinha([&] {
            switch (ObBONotaEntrada().ObVO().Cd_Operacao) {
            case OperacaoEntradaCompraParaComercializacao:
            case OperacaoEntradaBonificacaoDoacaoBrinde:
            case OperacaoEntradaMercadoriaParaDemonstracao: return true;
            case OperacaoEntradaCompraParaConsumo:
            case OperacaoEntradaMaterialParaPromocaoVenda: return false;
            default:
                throw Erro(ErroNumero::RegraDeNegocio,
                           QStringLiteral("É obrigatório definir a operação primeiro (compra, bonificação, etc.)"),
                           QStringLiteral("BOItemNotaEntrada.DeveraAtualizarKardex, "));
            }
        });
    });
}

bool BOItemNotaEntrada::VerificarSeENotaDeCombustivelESeFoiFeitoLmc() const
{
    // Only the company and the entry number are passed on, so the answer concerns the whole entry
    // and is the same for each of its items.
    return BONotaEntrada::coberturaDoLmc(ObBOSistema(), classe(), ObVO().Cd_PessoaUsuaria, ObVO().No_Entrada);
}

// ---- ledger and ICMS ST ----

bool BOItemNotaEntrada::SalvarCardex(Tp_EdicaoEnum No_TipoEdicao)
{
    // Works on m_cardex directly, not through ObBOCardex, whose refresh could replace the entry
    // being filled in. After an insert the caller copies the new key from m_cardex to the item.
    return protegido("SalvarCardex", [&] {
        VOItemNotaEntrada& item = ObVO();
        VOCardex& lancamento = m_cardex->ObVO();
        lancamento.Default();
        lancamento.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
        lancamento.Cd_LancamentoCardex = item.Cd_LancamentoCardex;
        // A rewrite keeps the running stock and averages the ledger worked out.
        if (No_TipoEdicao == Tp_EdicaoAlteracao)
            m_cardex->Consultar(false);
        // These values are set after the stored entry was read, so the item's data win over the
        // old ones. The document name joins invoice and item: invoice 1234, item 2 gives
        // "NF-1234-2".
        lancamento.Cd_Produto = item.Cd_ProdutoItem();
        lancamento.Dt_Emissao = item.Dt_Entrega;
        lancamento.setNm_Doc(QStringLiteral("NF-%1-%2").arg(item.No_Nota).arg(item.No_Item));
        if (No_TipoEdicao == Tp_EdicaoExclusao) {
            // The row lets go of the key before the ledger entry is deleted; m_cardex keeps its
            // own copy for that deletion. When Excluir is the caller the row is already gone, and
            // Alterar ignores the RegistroNaoEncontrado error. From ConferirLancamentoKardex the
            // operation takes no ledger, so the nested Alterar does not come back here.
            item.Cd_LancamentoCardex = 0;
            Alterar(false);
            m_cardex->Excluir();
            return true;
        }
        lancamento.No_Tipo = EntradaCompras;
        lancamento.Qt_Unidade = item.Qt_UnidadeItem;
        // Uses the product as held, loaded by the validation in Incluir and Alterar. Only products
        // with No_TribIcms 0 or 2 bring the item's rate into the ledger; for the others the
        // entry's rate is zero.
        const uint8_t tributacao = m_produto->ObVO().No_TribIcms;
        lancamento.Tx_Icms = tributacao == 0 || tributacao == 2 ? Currency::deDouble(item.Tx_Icms) : Currency();
        // A new entry starts with no average credit, while an alteration keeps the value just read
        // from the ledger.
        if (No_TipoEdicao == Tp_EdicaoInclusao)
            lancamento.Vl_CredIcmsMedio = 0;
        lancamento.Vl_Unitario = item.Vl_UnitFinal();
        if (No_TipoEdicao == Tp_EdicaoInclusao)
            m_cardex->Incluir(false);
        else if (No_TipoEdicao == Tp_EdicaoAlteracao)
            m_cardex->Alterar(false, false);
        return true;
    });
}

void BOItemNotaEntrada::SalvarIcmsStAnterior()
{
    protegido("SalvarIcmsStAnterior", [&] {
        const VOItemNotaEntrada& item = ObVO();
        const Currency base = item.Vl_BaseCalculoIcmsStAnterior;
        const Currency imposto = item.Vl_IcmsStAnterior;
        // With either amount at zero the product keeps its former figures. The test also keeps the
        // base from being a zero divisor below; the quantity was already required to be nonzero by
        // regrasDoItem.
        if (imposto == Currency() || base == Currency())
            return;
        BOProduto& produto = ObBOProduto();
        // Reads the product again even if the held one matches, because Salvar writes the whole
        // object back and should start from the current row.
        produto.Consultar(true, true);
        // The product gets a base per unit and a rate in percent. A base of 500.00 and a tax of
        // 90.00 on 100 units give 5.00 per unit and 90 / 500 x 100 = 18.00%.
        produto.ObVO().Vl_BaseCalculoIcmsStAnterior = Currency::deDouble(base.paraDouble() / item.Qt_UnidadeItem);
        produto.ObVO().Tx_IcmsStAnterior = Currency::deDouble(imposto.paraDouble() / base.paraDouble() * 100, 2);
        produto.Salvar();
    });
}

// ---- record members ----

void BOItemNotaEntrada::Incluir()
{
    protegido("Incluir", [&] {
        // The steps run through passo share this one counter; the ledger entry and the product
        // update run outside it.
        uint8_t retentativas = 0;
        const auto passo = [&](const std::function<void()>& executar) { passoDaInclusao(retentativas, executar); };
        passo([&] { Validar(Tp_EdicaoInclusao); });
        VOItemNotaEntrada& item = ObVO();
        // The ledger entry comes before the row because the row stores its key; an operation
        // without ledger stores 0, which ConferirLancamentoKardex reads as "no entry".
        if (DeveraAtualizarKardex()) {
            SalvarCardex(Tp_EdicaoInclusao);
            item.Cd_LancamentoCardex = m_cardex->ObVO().Cd_LancamentoCardex;
            PontoDeParada::aqui(PontoLancamentoGravado);
        } else {
            item.Cd_LancamentoCardex = 0;
        }
        // The sequence fields are filled in before the row is written and the counter moves on
        // only afterwards, so an insert that fails does not advance it.
        passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        passo([&] { dal().Incluir(); });
        passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        SalvarIcmsStAnterior();
        // This check comes after the ledger entry, the row and the product have been written, so
        // undoing them rests on a rollback. RegistroIncluido is not emitted in that case.
        if (VerificarSeENotaDeCombustivelESeFoiFeitoLmc())
            throw Erro(ErroNumero::Validacao,
                       QStringLiteral("Erro na inclusão do item, já foi gerado LMC para essa data."),
                       QStringLiteral("BOItemNotaEntrada.Incluir"));
        emit RegistroIncluido();
    });
}

void BOItemNotaEntrada::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        // A RegistroNaoEncontrado from any step in this block is dropped, the remaining steps are
        // skipped and RegistroAlterado is still emitted. SalvarCardex relies on this when Excluir
        // has already removed the row; any other error goes on to the caller.
        try {
            dal().Alterar(Ic_Salvando);
            if (DeveraAtualizarKardex())
                SalvarCardex(Tp_EdicaoAlteracao);
            else
                ObVO().Cd_LancamentoCardex = 0;
            SalvarIcmsStAnterior();
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
        }
        emit RegistroAlterado();
    });
}

void BOItemNotaEntrada::Excluir()
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        // The row must go before the ledger entry: SalvarCardex calls Alterar, and with the row
        // still there that call would go on to rewrite the ledger.
        dal().Excluir();
        if (DeveraAtualizarKardex())
            SalvarCardex(Tp_EdicaoExclusao);
        emit RegistroExcluido();
    });
}

bool BOItemNotaEntrada::ConferirLancamentoKardex()
{
    return protegido("ConferirLancamentoKardex", [&] {
        return falsoSeFaltarLinha([&] {
            VOItemNotaEntrada& item = ObVO();
            // Brings the ledger in line with the operation after the header's operation has
            // changed. An item with an entry it should not have loses it, one with key 0 that
            // needs an entry gets it, and the rest stay as they are.
            if (item.Cd_LancamentoCardex > 0 && !DeveraAtualizarKardex()) {
                SalvarCardex(Tp_EdicaoExclusao);
            } else if (item.Cd_LancamentoCardex == 0 && DeveraAtualizarKardex()) {
                const VONotaEntrada& nota = ObBONotaEntrada().ObVO();
                // SalvarCardex takes the entry's date and document name from these two item
                // fields, so they are filled from the invoice header.
                item.Dt_Entrega = nota.Dt_Entrega;
                item.No_Nota = nota.No_Nota;
                Consultar(false);
                SalvarCardex(Tp_EdicaoInclusao);
                // The new key has to reach the row; with 0 still stored, the next check would
                // write a second ledger entry for the same item.
                item.Cd_LancamentoCardex = m_cardex->ObVO().Cd_LancamentoCardex;
                Salvar();
            }
            return true;
        });
    });
}
