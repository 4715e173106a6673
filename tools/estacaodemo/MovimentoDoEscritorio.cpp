/*
 * Writes one day of sample office records for the demonstration company: credit terms with a
 * customer, two credit coupons and a fuel purchase. gravar fixes the order, because the customer
 * names the payment term and the coupons name the customer. The steps share m_sistema, handed to
 * each business object before it is used, and m_dia, which dates the coupons and the purchase.
 * Within the purchase, later records take their numbers from value objects whose records were
 * inserted earlier.
 */
#include "MovimentoDoEscritorio.h"

#include "BOCliente.h"
#include "BOConPag.h"
#include "BOContaAPagar.h"
#include "BOContaAPagarDeNotaEntrada.h"
#include "BOCupomFiscal.h"
#include "BODescarga.h"
#include "BOItemCupomFiscal.h"
#include "BOItemNotaEntrada.h"
#include "BONotaEntrada.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "Currency.h"
#include "Data.h"
#include "EstacaoDemo.h"
#include "VOCliente.h"
#include "VOConPag.h"
#include "VOContaAPagar.h"
#include "VOContaAPagarDeNotaEntrada.h"
#include "VOCupomFiscal.h"
#include "VODescarga.h"
#include "VOItemCupomFiscal.h"
#include "VOItemNotaEntrada.h"
#include "VOProduto.h"
#include "VONotaEntrada.h"

namespace {

// Serves both the customer's payment term and the due date of the supplier's bill, so changing it
// moves both.
constexpr int PrazoEmDias = 30;
constexpr uint8_t PrazoFixo = 3;
constexpr int32_t OperacaoDeCompra = 10;
constexpr uint8_t Bancaria = 1;
constexpr uint8_t FretePeloFornecedor = 1;

}  // namespace

MovimentoDoEscritorio::MovimentoDoEscritorio(BOSistema& sistema, const QDate& dia)
    : m_sistema(sistema)
    , m_dia(dia)
{
}

void MovimentoDoEscritorio::gravar()
{
    gravarCredito();
    // Coupon i is sold with unidades[i] and numbered i above the first one; the loop's bound of 2
    // has to match this array's length.
    const double unidades[] = {EstacaoDemo::UnidadesDoPrimeiroCupom, EstacaoDemo::UnidadesDoSegundoCupom};
    for (int i = 0; i < 2; ++i)
        gravarCupom(EstacaoDemo::PrimeiroCupomACredito + i, unidades[i]);
    gravarCompra();
}

// The payment term and the customer as the customer screen stores them when
// typed, in the portfolio every database holds.
void MovimentoDoEscritorio::gravarCredito()
{
    BOConPag condicao;
    condicao.setObBOSistema(&m_sistema);
    VOConPag& c = condicao.ObVO();
    c.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    c.Cd_ConPag = EstacaoDemo::CondicaoDePagamento;
    c.No_TipoFaturamento = PrazoFixo;
    c.setQt_DiasPrazo(PrazoEmDias);
    // Inserted before the customer, whose setCd_Pag below names this same code.
    condicao.Incluir();

    BOCliente cliente;
    cliente.setObBOSistema(&m_sistema);
    VOCliente& v = cliente.ObVO();
    v.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    v.No_TipoPessoa = 1;
    v.Nm_Pessoa = QStringLiteral("TRANSPORTES DEMONSTRAÇÃO");
    v.Cd_CgcCpf = QStringLiteral("529.982.247-25");
    v.Cd_UF = EstacaoDemo::Estado;
    v.Cd_Cidade = EstacaoDemo::Cidade;
    v.setCd_Logradouro(EstacaoDemo::Logradouro);
    v.setCd_Bairro(EstacaoDemo::Bairro);
    v.No_Imovel = 100;
    v.Cd_Ep = QStringLiteral("01010-000");
    v.No_SituacaoCredito = SituacaoCreditoLiberado;
    v.Fl_CupomAssinado = 1;
    v.Vl_Limite = Currency::deInteiro(EstacaoDemo::LimiteDoCliente);
    v.setCd_Pag(EstacaoDemo::CondicaoDePagamento);
    v.Cd_CarCob = EstacaoDemo::Carteira;
    v.No_TipoPagamento = EstacaoDemo::FormaDePagamento;
    // The same value that gravarCupom puts in the coupons' Tp_ImpNf; keep the two in step.
    v.No_TipoEnvioNF = Tp_ImpNfEnumNaFatura;
    v.No_RestricaoDeVenda = TodosDesdeQueNaoConsteProibicao;
    cliente.Incluir();
}

// A signed coupon of the customer's, of that many units of the lubricant,
// concluded as the till concludes one: due the day it was sold, pending
// billing.
void MovimentoDoEscritorio::gravarCupom(int32_t numero, double unidades)
{
    // The coupon and its item both take their date from this one value, so they cannot disagree.
    const QDateTime emissao = Data::civil(m_dia);
    BOCupomFiscal cupom;
    cupom.setObBOSistema(&m_sistema);
    VOCupomFiscal& c = cupom.ObVO();
    c.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    c.No_Impressora = EstacaoDemo::Impressora;
    c.No_CupomFiscal = numero;
    c.setDt_Emissao(emissao);
    c.Dt_Movimento = emissao;
    // The minute is the coupon number modulo 60, padded to two digits: number 125 gives 10:05:00.
    // Consecutive coupons therefore get different times.
    c.Hr_Emissao = QStringLiteral("10:%1:00").arg(numero % 60, 2, 10, QLatin1Char('0'));
    c.Tp_Venda = Tp_VendaACreditoRequisicao;
    c.setCd_Cliente(EstacaoDemo::ClienteACredito);
    c.Cd_Funcionario = EstacaoDemo::Caixa;
    // This first save stores the coupon before its item is sold; the one at the end stores the
    // closing fields.
    cupom.Salvar();

    // The coupon's own item object is filled, since VenderItem is not handed an item.
    VOItemCupomFiscal& i = cupom.ObBOItemCupomFiscal().ObVO();
    // Comes before the assignments so that it cannot overwrite them.
    i.Default();
    i.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    i.No_Impressora = EstacaoDemo::Impressora;
    i.No_CupomFiscal = numero;
    i.Dt_Emissao = emissao;
    i.No_Item = 1;
    i.setCd_Produto(EstacaoDemo::Lubrificante);
    i.Qt_Unidade = unidades;
    // Table price and sale price are equal, so the item carries no discount or surcharge.
    i.Vl_UnitTabela = i.Vl_UnitVenda = Currency::deInteiro(EstacaoDemo::PrecoDoLubrificante);
    // The product's own taxation, copied as the till copies it, so the
    // month's fiscal files read these items as they read the till's.
    BOProduto lido;
    lido.setObBOSistema(&m_sistema);
    lido.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    lido.ObVO().Cd_Produto = EstacaoDemo::Lubrificante;
    // The company and product codes set just above select the product, so they have to be in place
    // before this call.
    const VOProduto& produto = lido.Consultar();
    i.No_SitTributaria = produto.No_SitTributaria;
    i.Cd_Unidade = produto.Cd_Unidade;
    i.No_TribIcms = QString::number(produto.No_TribIcms);
    i.Cd_PonVen = 1;
    cupom.VenderItem(true);

    // The sum is brought up to date once the item is in and before the coupon is marked concluded.
    cupom.AtualizarSomaDosItens();
    c.Cd_Cfop = QStringLiteral("-");
    c.Ic_CupomConcluido = true;
    c.Dt_Conclusao = emissao;
    c.Tp_ImpNf = Tp_ImpNfEnumNaFatura;
    cupom.DefinirFechamentoEVencimento();
    // Set after DefinirFechamentoEVencimento, so these are the values the final Salvar sees: a
    // coupon not closed and without a receivable, still open to billing.
    c.FL_Fechada = QStringLiteral("N");
    c.Cd_ContaAReceber = 0;
    cupom.Salvar();
}

// The supplier's invoice of the first fuel, its discharge into the fuel's
// tank and one bill of its total, then concluded as the screen concludes it.
void MovimentoDoEscritorio::gravarCompra()
{
    const QDateTime dia = Data::civil(m_dia);
    // The cost is already in ten-thousandths, the unit deUnidades takes, so nothing is divided or
    // rounded: 1000 litres at 45000 would be 45000000 units, or 4500.00.
    const Currency total = Currency::deUnidades(EstacaoDemo::LitrosComprados * EstacaoDemo::CustoDoLitroEmDecimosMilesimos);
    BONotaEntrada nota;
    nota.setObBOSistema(&m_sistema);
    VONotaEntrada& n = nota.ObVO();
    n.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    n.No_Nota = EstacaoDemo::NotaDeCompra;
    n.setCd_Fornecedor(EstacaoDemo::Fornecedor);
    n.Cd_TipoNF = EstacaoDemo::TipoNFDeEntrada;
    n.Cd_Operacao = static_cast<OperacaoEntrada>(OperacaoDeCompra);
    n.No_TipoEntrada = OperacaoDeCompra;
    n.Dt_Emissao = n.Dt_Saida = n.Dt_Entrega = dia;
    n.Vl_TotProd = n.Vl_Total = total;
    n.No_TipoFrete = FretePeloFornecedor;
    n.setCd_ForFrete(EstacaoDemo::Fornecedor);
    nota.Incluir();

    BOItemNotaEntrada item;
    item.setObBOSistema(&m_sistema);
    VOItemNotaEntrada& i = item.ObVO();
    i.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    // No_Entrada is not assigned in this method; it is read from the note's value object after
    // nota.Incluir(), so the item and the discharge must come later than that call.
    i.No_Entrada = n.No_Entrada;
    i.No_Nota = n.No_Nota;
    i.Dt_Entrega = dia;
    i.No_Item = 1;
    i.setCd_ProdutoItem(EstacaoDemo::Combustivel);
    i.Cd_CfopItem = QStringLiteral("1652");
    i.No_SitTributaria = QStringLiteral("060");
    i.Qt_UnidadeItem = EstacaoDemo::LitrosComprados;
    // The cast comes before the division so that the fraction survives: 45000 ten-thousandths
    // become 4.5.
    i.Vl_UnitNota = static_cast<float>(EstacaoDemo::CustoDoLitroEmDecimosMilesimos) / Currency::Escala;
    i.Vl_TotalItem = static_cast<float>(total.paraDouble());
    item.Incluir();

    BODescarga descarga;
    descarga.setObBOSistema(&m_sistema);
    VODescarga& d = descarga.ObVO();
    d.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    d.No_Entrada = n.No_Entrada;
    d.setNo_Tanque(EstacaoDemo::TanqueDaCompra);
    d.setCd_ProdutoDescarga(EstacaoDemo::Combustivel);
    // The same litres as on the invoice item, so what enters the tank agrees with what was bought.
    d.Qt_UnidadeDescarga = EstacaoDemo::LitrosComprados;
    descarga.Incluir();

    BOContaAPagar conta;
    conta.setObBOSistema(&m_sistema);
    VOContaAPagar& p = conta.ObVO();
    p.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    p.Cd_Fornecedor = EstacaoDemo::Fornecedor;
    p.No_Situacao = 1;
    p.Cd_TipoContaAPagar = 1;
    p.Cd_FPag = Bancaria;
    // Counted in calendar days: a purchase on 1 March falls due on 31 March.
    p.Dt_Vencimento = Data::civil(m_dia.addDays(PrazoEmDias));
    p.Vl_Debito = total;
    p.Id_DocumentoFornecedor = QStringLiteral("%1-1").arg(EstacaoDemo::NotaDeCompra);
    p.Nm_FormularioEdicao = QStringLiteral("NotaEntrada");
    conta.Incluir();
    // Ties the bill to the invoice by supplier, note type and number. It follows conta.Incluir()
    // because it reads the bill's number from that object.
    BOContaAPagarDeNotaEntrada ligacao;
    ligacao.setObBOSistema(&m_sistema);
    VOContaAPagarDeNotaEntrada& l = ligacao.ObVO();
    l.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    l.No_ContasAPagar = p.No_ContasAPagar;
    l.Cd_Fornecedor = EstacaoDemo::Fornecedor;
    l.Cd_TipoNF = EstacaoDemo::TipoNFDeEntrada;
    l.No_Nota = EstacaoDemo::NotaDeCompra;
    ligacao.Incluir();

    // Concluded last, when the item, discharge, bill and link are in; a failure in any of them
    // leaves this step undone.
    n.Ic_Concluido = true;
    nota.Alterar(false);
}
