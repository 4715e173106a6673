/*
 * Sells one item on the coupon: the database row first, the fiscal printer second, the coupon row
 * last. VenderItem sends its steps through operacao, which turns an exception into repeat, go on
 * or leave according to tratarFalha, and its returns pass through sair, which commits or rolls
 * back. The Venda record carries the progress between them, and its bancoFeito and ecfFeito flags
 * tell sair what has to be undone and where. Concluir runs the sale as step 3 of the entry, and
 * VenderCombustivel feeds that same step with a list of dispensings. The item's values travel in
 * the screen's coupon object, so the checks that fill it must run before the writes.
 */
#include "VendaDoItem.h"

#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOCaixa.h"
#include "BOCardex.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "EntradaDoItem.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "ImpressoraFiscal.h"
#include "JanelaFormularioDialogo.h"
#include "ListaDeItens.h"
#include "MesclaDePendentes.h"
#include "Relogio.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "VOAbastecimento.h"
#include "VOBomba.h"
#include "VOCaixa.h"
#include "VOCardex.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "ValorDigitado.h"
#include "Variant.h"
#include "Vexo.h"

#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The start, commit and rollback of the item's transaction must all use this one name; Conexao
// likewise pairs the opening of the connection with its closing.
const QString Transacao = QStringLiteral("VenderItem");
const QString Conexao = QStringLiteral("CupomFiscal.VenderItem");
const QString PadraoPreco = QStringLiteral("###,###,##0.00#");
// What the cashier types of an item; each is empty between items.
const char* const CamposDoItem[] = {"Cd_CodBarras", "Cd_Produto", "Cd_Bomba"};

// The first two do not stop a sale: tratarFalha shows them and goes on to the next step. The third
// still settles the dispensing but leaves the item unsold. The last is raised in this file, by
// aguardarGrandeTotal.
constexpr int32_t BobinaAcabando = ErroNumero::hr(0x80040600);
constexpr int32_t ArquivoDaReducao = ErroNumero::hr(0x80042D72);
constexpr int32_t BaixadoPorOutroCupom = ErroNumero::hr(0x8004026F);
constexpr int32_t ECFNaoConfirmou = ErroNumero::hr(0x80040660);

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

BOCaixa& caixa()
{
    BOCaixa* c = Vexo::ObBOCaixa();
    // Without a cash desk the caller gets an error that the sale's rules can handle, instead of a
    // null reference.
    if (!c)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *c;
}

double valorInicial(const QString& texto)
{
    return MesclaDePendentes::valorInicial(texto);
}

// When the shift opened, as its date and the time written beside it.
QDateTime aberturaDoCaixa(const VOCaixa& vo)
{
    // The time is kept as text. When it does not parse, the shift counts as opened at midnight, so
    // a dispensing that ended at 05:10 on the same day is not taken for one of an earlier shift.
    const QTime hora = QTime::fromString(vo.Hr_Abertura.trimmed(), QStringLiteral("hh:mm:ss"));
    return Data::civil(vo.Dt_Abertura.date(), hora.isValid() ? hora : QTime(0, 0));
}

}  // namespace

// One call's working state.
struct VendaDoItem::Venda {
    // Shared by all steps of the sale, not counted per step: the retry rules that test it ask for
    // less than 2, so one such retry uses up the allowance for the rest of the item.
    int tentativa = 1;
    // Counted apart from tentativa, so repeats for an object still open do not use up the single
    // retry of the other errors.
    int repeticoes = 0;
    // Stays zero when the total was not read beforehand; a printer total of zero or more then ends
    // the wait in aguardarGrandeTotal at once.
    Currency gtAntes;
    // The grand total was read before the item: the printer's charge tells
    // the quantity it sold.
    bool gtLidoAntes = false;
    Currency gtDepois;
    // The item's quantity as the database step wrote it.
    double quantidadeGravada = 0;
    // Set once the coupon object has accepted the item, still inside the open transaction.
    bool bancoFeito = false;
    // Set once the printer's grand total has moved. From then on a rollback alone is not enough,
    // because the paper already carries the item.
    bool ecfFeito = false;
    // Decides between commit and rollback in sair, so it may become true only when both flags
    // above are.
    bool vendido = false;
    bool combustivel = false;
    uint8_t tipoDoProduto = 0;
    bool vendidoNaBomba = false;
    bool resultado = false;
};

VendaDoItem::VendaDoItem(CupomFiscal& tela)
    : m_tela(tela)
{
}

// ---- Access to the screen ----

QWidget& VendaDoItem::controle(const char* nome) const
{
    return m_tela.campo<QWidget>(nome);
}

QString VendaDoItem::texto(const char* nome) const
{
    return m_tela.texto(nome);
}

bool VendaDoItem::numero(const char* nome) const
{
    // Asked before quantia is used, so text that is not a number is never converted to an amount.
    return Variant(texto(nome)).ehNumerico();
}

Currency VendaDoItem::quantia(const char* nome) const
{
    return Variant(texto(nome)).paraCurrency();
}

void VendaDoItem::perguntarAteSim(const QString& texto, const QString& titulo, int icone)
{
    // The second button, "Não", is the default, so pressing Enter out of habit brings the box
    // back. The call blocks until the answer is yes; do not hold a connection open across it
    // without need.
    while (CaixaMensagem::atual().mostrar(texto, titulo, vbYesNo, IconeMsgBox(icone), vbDefaultButton2) != vbYes) {
    }
}

// ---- The sale ----

bool VendaDoItem::VenderItem()
{
    Venda v;
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    BOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal();
    // Read once at the start because tratarFalha chooses its rules by the product's type and its
    // pump flag, also when a later step fails.
    if (!operacao(v, [&] {
            const VOProduto& produto = item.ObBOProduto().ObVO();
            v.tipoDoProduto = uint8_t(produto.No_Tipo);
            v.vendidoNaBomba = produto.Fl_VendBomba;
            v.combustivel = m_tela.m_entrada->ehCombustivel();
        }))
        return sair(v);
    // The checks come before the connection and the transaction, so the questions they ask the
    // cashier do not hold a transaction open. Leave through sair here too, as the other returns
    // do.
    if (!conferirAntesDoItem(v))
        return sair(v);
    if (!operacao(v, [&] { sistema().AbrirConexao(Conexao); }))
        return sair(v);
    // Each item has its transaction, also when the automatic sale drives the screen.
    if (!operacao(v, [&] { sistema().ObVO().IniciarTransacao(Transacao); }))
        return sair(v);
    // A refusal comes back as false, without an exception. bancoFeito then stays false, the
    // printer is not touched and sair rolls back.
    bool aceito = false;
    if (!operacao(v, [&] {
            aceito = cupom.VenderItem(sistema().ObBOEmpresaUsuaria().ObVO().Ic_BloquearVendaQuandoEstoqueForNegativo);
        }))
        return sair(v);
    if (!aceito)
        return sair(v);
    v.bancoFeito = true;
    // Kept because the printer step may change the quantity in the same record; quantidadeDoECF
    // compares the two to see whether the row must be written again.
    v.quantidadeGravada = item.ObVO().Qt_Unidade;
    registrarNoECF(v);
    return sair(v);
}

// From the printer's item to the coupon row; every step under the rules.
void VendaDoItem::registrarNoECF(Venda& v)
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    BOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal();
    ImpressoraFiscal& ecf = m_tela.mObBOImpressora();
    // From this call on the paper may hold the item. That is why the database write comes first: a
    // refusal there costs only a rollback, while a printed item has to be cancelled on the
    // printer.
    if (!operacao(v, [&] { ecf.VenderItem(item.ObVO(), item.ObBOProduto().ObVO(), sistema().ObBOEmpresaUsuaria()); }))
        return;
    if (!operacao(v, [&] { aguardarGrandeTotal(v); }))
        return;
    if (!operacao(v, [&] { m_tela.ObBOECF().AtualizarValorGT(v.gtDepois); }))
        return;
    // An unmoved grand total means the printer charged nothing. ecfFeito stays false, so sair
    // undoes the database row and does not try to cancel an item on the printer.
    if (v.gtDepois == v.gtAntes)
        return;
    // Set before the remaining steps, so that a failure in one of them sends sair down the path
    // that cancels the printed item.
    v.ecfFeito = true;
    if (!operacao(v, [&] { quantidadeDoECF(v); }))
        return;
    if (!operacao(v, [&] {
            const VOItemCupomFiscal& vo = item.ObVO();
            // The prices shown are taken back from the record that was sold. This also leaves
            // Vl_UnitVenda a number, which listarOuRecarregar tests before it adds the line.
            m_tela.setTexto("Vl_UnitVenda", FormatoBR::numero(vo.Vl_UnitVenda, PadraoPreco));
            m_tela.setTexto("Vl_AltAut", FormatoBR::numero(vo.Vl_AltAut, PadraoPreco));
        }))
        return;
    if (!operacao(v, [&] { atualizarCupom(v); }))
        return;
    // Reached only after the coupon row was written as well; an earlier return leaves the item
    // unsold and sair cancels the transaction.
    v.vendido = v.bancoFeito && v.ecfFeito;
    v.resultado = v.vendido;
}

// The checks and the item's record before anything is written; false ends
// the sale.
bool VendaDoItem::conferirAntesDoItem(Venda& v)
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    VOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal().ObVO();
    bool seguir = true;
    // A body refuses by setting seguir to false and ending normally, so operacao returns true and
    // the last test, evaluated after the body, turns that into a stop. Nothing sets seguir back to
    // true on a repeat, so a body must set it only once the refusal is final.
    const auto passo = [&](auto&& corpo) { return seguir && operacao(v, corpo) && seguir; };
    if (!passo([&] {
            // Text that is not a number becomes 0, so one test rejects the empty, the invalid and
            // the zero code alike.
            if (!numero("Cd_Produto"))
                m_tela.setTexto("Cd_Produto", QStringLiteral("0"));
            if (valorInicial(texto("Cd_Produto")) != 0)
                return;
            // With a bar code typed but no product found, the cashier sees two messages: this one
            // and then the one about the product code.
            if (!texto("Cd_CodBarras").isEmpty())
                CaixaMensagem::atual().mostrar(QStringLiteral("Código de barras não cadastrado"),
                                               QStringLiteral("Código de barras inválido"), vbOKOnly, vbExclamation);
            CaixaMensagem::atual().mostrar(QStringLiteral("Codigo do produto não informado ou inválido"),
                                           QStringLiteral("Código de produto inválido"), vbOKOnly, vbExclamation);
            seguir = false;
        }))
        return false;
    if (v.combustivel && !conferirAbastecimento(v))
        return false;
    if (!passo([&] {
            // This condition needs the customer's release. Only a released sale has its Tp_ImpNf
            // set; a refusal ends the item here without a message from this step.
            if (cupom.ObVO().Tp_Venda != Tp_VendaAcertadaSemEmissaoNF)
                return;
            Currency limite;
            if (!cupom.VendaEstaLiberada(limite))
                seguir = false;
            else
                cupom.ObVO().Tp_ImpNf = Tp_ImpNfEnumNao;
        }))
        return false;
    if (!passo([&] {
            const Tp_VendaEnum condicao = cupom.ObVO().Tp_Venda;
            if (condicao != Tp_VendaACreditoCartao && condicao != Tp_VendaACreditoPlaca
                && condicao != Tp_VendaACreditoRequisicao)
                return;
            // An empty quantity counts as zero here, since the step that demands one comes further
            // down.
            const Currency quantidade = numero("Qt_Unidade") ? quantia("Qt_Unidade") : Currency();
            item.Qt_Unidade = quantidade.paraDouble();
            if (!cupom.ObBOCliente().VendaDeProdutoPermitida(int32_t(valorInicial(texto("Cd_Produto"))), quantidade,
                                                              cupom.ObVO().Id_Empenho)) {
                // Closed before the message, so the connection is not held while the cashier reads
                // it.
                sistema().FecharConexao(Conexao);
                CaixaMensagem::atual().mostrar(QStringLiteral("Não permitido venda desse produto para esse cliente"),
                                               QStringLiteral("Venda não permitida"), vbOKOnly, vbExclamation);
                seguir = false;
                return;
            }
            cupom.CalcularConsumo();
        }))
        return false;
    if (!passo([&] {
            // Placed after the product and customer checks, so an item they refuse does not cause
            // a coupon to be opened.
            if (m_tela.AndamentoCupom() != 1 && !m_tela.AbrirCupom())
                seguir = false;
        }))
        return false;
    if (!passo([&] {
            if (numero("Qt_Unidade"))
                return;
            // A product typed by its code alone leaves the quantity the
            // nature's change emptied: the item is refused by the field's
            // name, never left unsold without a word.
            if (!m_tela.Ic_BaixaAutomaticaEmAndamento())
                ValorDigitado::avisarNaoInformado(m_tela.legendaDe("Qt_Unidade"));
            if (m_tela.usavel("Cd_Bomba"))
                m_tela.focar("Cd_Bomba");
            else
                m_tela.focar("Cd_CodBarras");
            seguir = false;
        }))
        return false;
    if (!passo([&] {
            const Currency quantidade = quantia("Qt_Unidade");
            // A quantity such as 1,5 changes when rounded to no decimals and counts as fractional;
            // 3 does not. For fractions and for fuel the total must be read now, because after the
            // printer's sale the starting value is gone.
            const bool fracionada = quantidade.arredondado(0) != quantidade;
            if (v.combustivel || fracionada) {
                v.gtAntes = m_tela.mObBOImpressora().Vl_GTotal();
                v.gtLidoAntes = true;
            }
        }))
        return false;
    if (!passo([&] {
            // Must run before the step that copies Qt_Unidade into the item, so that the record
            // receives the quantity worked out from the total.
            if (v.combustivel && cupom.ObBOItemCupomFiscal().ObBOProduto().ObVO().Fl_VendBomba)
                m_tela.m_entrada->quantidadePeloTotal();
        }))
        return false;
    if (!passo([&] {
            // With no seller typed, the item goes to the employee of the open shift.
            if (valorInicial(texto("Cd_Vendedor")) == 0)
                m_tela.setTexto("Cd_Vendedor", QString::number(caixa().ObVO().Cd_Funcionario()));
        }))
        return false;
    if (!passo([&] {
            if (numero("Qt_Unidade"))
                item.Qt_Unidade = Variant(texto("Qt_Unidade")).paraDouble();
            item.setCd_Produto(int32_t(valorInicial(texto("Cd_Produto"))));
            const ComboBox& pontos = m_tela.campo<ComboBox>("Cd_PonVen");
            // Without a selected point of sale there is no code to store. The field gets the
            // focus, the interface is given a turn to show it, and the item ends without a
            // message.
            if (pontos.ListIndex() < 0) {
                m_tela.focar("Cd_PonVen");
                Relogio::atual().cederInterface();
                seguir = false;
                return;
            }
            item.Cd_PonVen = pontos.ItemData(pontos.ListIndex());
        }))
        return false;
    if (!passo([&] {
            const VOCupomFiscal& vo = cupom.ObVO();
            // These fields tie the row to its coupon. They are filled again for each item, because
            // the record object is reused from one item to the next.
            item.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
            item.No_Impressora = m_tela.No_CheckOutECF();
            item.No_CupomFiscal = vo.No_CupomFiscal;
            item.Dt_Emissao = vo.Dt_Emissao();
            // The item number is a byte: the 256th item overflows.
            const int seguinte = int(m_tela.mObBOImpressora().No_UltimoItemVendido()) + 1;
            // The number follows the printer's own count, so rows and paper agree: after 41 sold
            // items this one is 42. 255 is the last that fits; without the test 256 would be
            // stored as 0.
            if (seguinte > 255)
                throw Erro::doRuntime(ErroNumero::Overflow);
            item.No_Item = uint8_t(seguinte);
            // A price field that holds no number leaves the record's value as it was, instead of
            // overwriting it with zero.
            if (numero("Vl_UnitVenda"))
                item.Vl_UnitVenda = quantia("Vl_UnitVenda");
            if (numero("Vl_UnitTabela"))
                item.Vl_UnitTabela = quantia("Vl_UnitTabela");
            // Zero for anything but fuel, so a code left in the dispensing object by an earlier
            // item is not attached to this one.
            item.Cd_Abastecimento =
                v.combustivel ? cupom.ObBOItemCupomFiscal().ObBOAbastecimento().ObVO().Cd_Abastecimento : 0;
        }))
        return false;
    if (!passo([&] {
            // Only the card condition fills the card record. It repeats the coupon's
            // identification given to the item, and a card type not selected is stored as 0.
            if (cupom.ObVO().Tp_Venda != Tp_VendaACreditoCartao)
                return;
            const VOCupomFiscal& vo = cupom.ObVO();
            VOVendaCartaoPorCupomFiscal& cartao = cupom.ObBOVendaCartaoPorCupomFiscal().ObVO();
            cartao.Cd_PessoaUsuaria = item.Cd_PessoaUsuaria;
            cartao.No_CupomFiscal = vo.No_CupomFiscal;
            cartao.setDt_Emissao(vo.Dt_Emissao());
            cartao.No_Impressora = m_tela.No_CheckOutECF();
            const ComboBox& tipos = m_tela.campo<ComboBox>("Cd_TipoCartao");
            cartao.Cd_TipoCartao = tipos.ListIndex() >= 0 ? tipos.ItemData(tipos.ListIndex()) : 0;
            cartao.Cd_Cartao = int32_t(valorInicial(texto("Cd_Cartao")));
        }))
        return false;
    return passo([&] {
        // The limit is tested on the coupon as it would stand with this item: 3 units at 4,50 on a
        // net total of 86,50 are checked as 100,00. It comes last because it needs the price and
        // quantity set above.
        const Currency item2 = item.Vl_UnitVenda.vezes(item.Qt_Unidade, 2);
        if (!m_tela.VerificarLimite(cupom.ObVO().Vl_TotalLiquido + item2))
            seguir = false;
    });
}

// The dispensing as the database has it now: one from before the shift, or
// released for another plate, asks the cashier; one already settled ends.
bool VendaDoItem::conferirAbastecimento(Venda& v)
{
    BOAbastecimento& abastecimento = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOAbastecimento();
    bool seguir = true;
    const bool automatica = m_tela.Ic_BaixaAutomaticaEmAndamento();
    const bool feito = operacao(v, [&] {
        {
            // Read again now, since another till may have settled the dispensing after it was
            // listed. The connection is closed before the questions below.
            ConexaoAberta conexao(sistema().ObVO(), Conexao);
            abastecimento.Consultar(false);
            conexao.fechar();
        }
        const VOAbastecimento& vo = abastecimento.ObVO();
        // 30 December 1899 at midnight is the zero of the automation date type, here an end time
        // never filled in; such a dispensing must not be taken for an old one.
        const QDateTime zero = Data::civil(QDate(1899, 12, 30), QTime(0, 0));
        // With a shift opened at 06:00, a dispensing ended at 05:50 raises the question and one
        // ended at 06:00 does not. The automatic sale has no cashier to ask and skips it.
        if (!automatica && vo.Dt_Termino != zero && aberturaDoCaixa(caixa().ObVO()) > vo.Dt_Termino) {
            const auto resposta = CaixaMensagem::atual().mostrar(
                QStringLiteral("Voce escolheu um abastecimento que foi realizado antes do inicio deste caixa, pode ser "
                               "que voce esteja baixando uma pendencia de um outro turno, tem certeza que quer "
                               "continuar?"),
                QStringLiteral("Pendencia anterior, deseja continuar?"), vbYesNo, vbQuestion, vbDefaultButton2);
            if (resposta != vbYes) {
                seguir = false;
                return;
            }
        }
        const QString placa = texto("Cd_Veiculo");
        // Only a dispensing released for a plate is compared. The match is exact, so leaving the
        // plate empty on the coupon raises the question as well.
        if (!automatica && !vo.Cd_Veiculo.isEmpty() && vo.Cd_Veiculo != placa) {
            const auto resposta = CaixaMensagem::atual().mostrar(
                QStringLiteral("Voce liberou esse abastecimento para o veículo com placa:%1 entretanto no cupom voce "
                               "informou a placa:%2, pode ser que voce não tenha selecionado o abastecimento correto, "
                               "tem certeza que quer continuar?")
                    .arg(vo.Cd_Veiculo, placa),
                QStringLiteral("Placa não confere, deseja continuar?"), vbYesNo, vbQuestion, vbDefaultButton2);
            if (resposta != vbYes) {
                seguir = false;
                return;
            }
        }
        if (!vo.Ic_Baixado)
            return;
        // Already settled means refused, whatever was answered above. The automatic sale leaves
        // silently; the cashier gets the buttons back and has to acknowledge the message.
        seguir = false;
        if (automatica)
            return;
        m_tela.ExibirBotoes();
        perguntarAteSim(QStringLiteral("Esse abastecimento já foi baixado, escolha 'sim' para continuar."),
                        QStringLiteral("Abastecimento baixado"), vbExclamation);
    });
    return feito && seguir;
}

// The printer's grand total grows by the item; a printer that never shows
// it fails the item as the printer's error.
void VendaDoItem::aguardarGrandeTotal(Venda& v)
{
    ImpressoraFiscal& ecf = m_tela.mObBOImpressora();
    v.gtDepois = ecf.Vl_GTotal();
    // Polls every 100 ms and counts only the sleeps, not the time the driver takes to answer. The
    // error raised at the limit has no rule of its own in tratarFalha, so a sale by the cashier
    // that still has its retry waits a second full round before it fails.
    for (int esperado = 0; v.gtDepois < v.gtAntes; esperado += 100) {
        if (esperado >= EsperaMaximaDoGrandeTotalMs)
            throw Erro(ECFNaoConfirmou,
                       QStringLiteral("O grande total do ECF não confirmou o registro do item em %1 segundos.")
                           .arg(EsperaMaximaDoGrandeTotalMs / 1000),
                       QStringLiteral("CupomFiscal.VenderItem"));
        Relogio::atual().dormir(100);
        v.gtDepois = ecf.Vl_GTotal();
    }
}

// The item is stored as the printer charged it. Where the grand total was
// read before the item (fuel, a quantity typed with a fraction), what the
// printer charged over the table price is the quantity it sold; otherwise
// the quantity is the one the printer's driver sent, which it may have
// raised to fit the price (2 at 3,459 goes as 2,001).
void VendaDoItem::quantidadeDoECF(Venda& v)
{
    VOItemCupomFiscal& item = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO();
    // A total going from 1.000,00 to 1.050,00 at a table price of 5,00 gives 10 units.
    // Vl_UnitTabela must not be zero here.
    if (v.gtLidoAntes)
        item.Qt_Unidade = (v.gtDepois - v.gtAntes).paraDouble() / item.Vl_UnitTabela.paraDouble();
    // An exact comparison: the smallest difference in the computed quantity writes the row again,
    // still within the item's transaction.
    if (item.Qt_Unidade == v.quantidadeGravada)
        return;
    m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().Salvar(Tp_VendaEnum(m_tela.codigoDaCondicao()), false);
}

void VendaDoItem::atualizarCupom(Venda& v)
{
    ImpressoraFiscal& ecf = m_tela.mObBOImpressora();
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    VOCupomFiscal& vo = cupom.ObVO();
    const VOCaixa& turno = caixa().ObVO();
    vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.Cd_Funcionario = turno.Cd_Funcionario();
    vo.Cd_Caixa = turno.Cd_Caixa;
    // Zero means the total was not read in this sale, which can happen when tratarFalha calls this
    // method after an early failure; the printer is then asked directly.
    vo.Vl_GTotal = v.gtDepois == Currency() ? ecf.Vl_GTotal() : v.gtDepois;
    vo.Qt_ContReducoes = m_tela.No_ContadorReducoesECF();
    vo.Dt_Movimento = m_tela.Dt_MovimentoECF();
    vo.Vl_Cancelamentos = ecf.Vl_Cancelamentos();
    vo.Cd_Cfop = QStringLiteral("N");
    vo.FL_Fechada = QStringLiteral("N");
    cupom.Salvar(false, false);
    const int condicao = m_tela.codigoDaCondicao();
    // Both ends count: 20 and 29 enable the button, 30 does not. Nothing here disables it again.
    if (condicao >= 20 && condicao <= 29)
        controle("cmdReceberVenda").setEnabled(true);
}

// Runs one step until it succeeds or a rule ends it. A repeat runs the whole body from its first
// line, so a body must bear being run again after stopping halfway. True can also mean that a
// tolerated error cut the body short. What tratarFalha itself throws goes on to the caller.
template <class F>
bool VendaDoItem::operacao(Venda& v, F&& corpo)
{
    for (;;) {
        try {
            corpo();
            return true;
        } catch (...) {
            // Erro::atual reads the exception being handled, so it has to be called inside this
            // catch block.
            switch (tratarFalha(v, Erro::atual())) {
            case Desfecho::Repetir: continue;
            case Desfecho::Continuar: return true;
            case Desfecho::Sair: return false;
            }
        }
    }
}

// The item's error rules, in their order.
VendaDoItem::Desfecho VendaDoItem::tratarFalha(Venda& v, const Erro& e)
{
    const bool automatica = m_tela.Ic_BaixaAutomaticaEmAndamento();
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    BOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal();
    const int32_t n = e.numero();
    // The count covers the whole sale. Once it is used up, the error falls through to the general
    // rules below.
    if (n == ErroNumero::ObjetoAberto && v.repeticoes < RepeticoesDeObjetoAberto) {
        ++v.repeticoes;
        return Desfecho::Repetir;
    }
    if (n == BobinaAcabando || n == ArquivoDaReducao) {
        // Shown to the cashier but without asking for an undo, because the sale goes on and its
        // transaction must survive.
        reportar(v, e, true, false);
        return Desfecho::Continuar;
    }
    if (n == BaixadoPorOutroCupom) {
        reportar(v, e, false, true);
        // The report above asked for an undo, so the settlement gets a connection and a
        // transaction of its own. It is committed here because sair will cancel whatever is open
        // for an item that was not sold.
        sistema().AbrirConexao(Conexao);
        sistema().ObVO().IniciarTransacao(Transacao);
        item.ObBOAbastecimento().BaixarAbastecimento();
        sistema().ObVO().GravarTransacao(Transacao);
        v.vendido = false;
        return Desfecho::Sair;
    }
    if (n == ErroNumero::ViolacaoIntegridade && v.tentativa < 2) {
        reportar(v, e, true, true);
        ++v.tentativa;
        Relogio::atual().dormir(100);
        sistema().AbrirConexao(Conexao);
        // Called from inside the handler: a new failure here is not judged by these rules again
        // but leaves operacao towards the caller of VenderItem.
        atualizarCupom(v);
        v.vendido = v.bancoFeito && v.ecfFeito;
        v.resultado = v.vendido;
        return Desfecho::Sair;
    }
    if (n == ErroNumero::EstoqueInsuficiente && v.tentativa < 2) {
        // The stock record is checked and corrected from the last closing onwards, then the failed
        // step runs again. This rule stands before the test for the automatic sale, so it serves
        // both kinds.
        BOCardex& cardex = item.ObBOCardex();
        cardex.ObVO().Cd_PessoaUsuaria = item.ObVO().Cd_PessoaUsuaria;
        cardex.ObVO().Cd_Produto = item.ObVO().Cd_Produto();
        cardex.ConferirECorrigirEstoqueCardex(sistema().ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento);
        // Puts the count past every retry rule's limit of 2, so a second shortage after the
        // correction is final.
        v.tentativa = 4;
        Relogio::atual().dormir(100);
        return Desfecho::Repetir;
    }
    // For products entered by the cashier, the screen's own handlers are run again to rebuild the
    // entry's values before the step is repeated. An automatic sale does not get this second
    // chance.
    if (n == ErroNumero::Validacao && v.tentativa < 2 && v.tipoDoProduto == TipoProdutos && !automatica) {
        if (v.vendidoNaBomba)
            m_tela.ObterInformacaoImpressora();
        ++v.tentativa;
        if (v.vendidoNaBomba)
            m_tela.m_entrada->Vl_Total_Change();
        m_tela.m_entrada->Cd_Produto_LostFocus();
        return Desfecho::Repetir;
    }
    // Any other error gets one repeat when a cashier is selling, provided no earlier rule has
    // already used it.
    if (v.tentativa < 2 && !automatica) {
        ++v.tentativa;
        return Desfecho::Repetir;
    }
    // The automatic sale reports nothing here; its caller gets the error with the coupon, printer
    // and attempt added to the source. The attempt reads 1, or 4 when the stock was corrected
    // first.
    if (automatica) {
        Erro relancado = e;
        const VOCupomFiscal& vo = cupom.ObVO();
        relancado.acrescentarFonte(QStringLiteral("(Cupom:%1 ECF:%2 Tentativa:%3)")
                                       .arg(vo.No_CupomFiscal)
                                       .arg(vo.No_Impressora)
                                       .arg(v.tentativa));
        throw relancado;
    }
    reportar(v, e, true, true);
    m_tela.focar("Cd_CodBarras");
    // The report with its undo comes first. The coupon is then saved on a connection opened and
    // closed here, apart from the failed item's work.
    sistema().AbrirConexao(Conexao);
    cupom.Salvar(false, false);
    sistema().FecharConexao(Conexao);
    return Desfecho::Sair;
}

void VendaDoItem::reportar(const Venda& v, const Erro& e, bool mostrar, bool desfazer)
{
    const VOCupomFiscal& vo = m_tela.mObBOCupomFiscal().ObVO();
    // The four values go into one arg call, which replaces them in a single pass: a percent sign
    // with a digit inside the error's own source is not mistaken for a place marker.
    const QString fonte = QStringLiteral("%1CupomFiscal.VenderItem (Cupom:%2 ECF:%3 Tentativa:%4)")
                              .arg(e.fonte(), QString::number(vo.No_CupomFiscal), QString::number(vo.No_Impressora),
                                   QString::number(v.tentativa));
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(), fonte, QStringLiteral("CupomFiscal.VenderItem"), mostrar,
                                 gravador.NomeArquivoLog(), false, desfazer);
}

// Commit or roll back; the item into the list, or the list read again and
// the printer's item cancelled when only the printer kept it.
bool VendaDoItem::sair(Venda& v)
{
    VOSistema& ajustes = sistema().ObVO();
    // The transaction is settled before the list is touched, so a list read again from the
    // database shows the final state.
    if (v.vendido)
        ajustes.GravarTransacao(Transacao);
    else
        ajustes.CancelarTransacao(Transacao);
    if (v.ecfFeito && v.bancoFeito && v.vendido) {
        // Must come before LimparItem, because it reads the quantity, price and product name from
        // the entry fields.
        listarOuRecarregar(v);
        m_tela.LimparItem();
        sistema().FecharConexao(Conexao);
    } else if (v.ecfFeito) {
        // The printer has the item but the database does not: the list is read without it, and
        // then the paper is put right.
        m_tela.AtualizarMSHLstItens();
        desfazerNoECF();
    } else {
        // Nothing reached the printer, so the rollback was enough. A failure in closing is
        // swallowed so that it does not replace the sale's own result.
        semPropagarFalha([] { sistema().FecharConexao(Conexao); });
    }
    return v.resultado;
}

void VendaDoItem::listarOuRecarregar(const Venda& v)
{
    BOItemCupomFiscal& item = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal();
    // A single line is added only when the fields can supply it; otherwise the whole list is read
    // again.
    if (numero("Qt_Unidade") && numero("Vl_UnitVenda") && v.resultado) {
        m_tela.AtualizarMSHLstItens(item.ObVO(), texto("Nm_Produto"), item.ObBOProduto().ObVO().Cd_Unidade);
    } else {
        m_tela.AtualizarMSHLstItens();
    }
}

// The printer's subtotal shows this item over the coupon's total: its last
// item is cancelled and the cashier told.
void VendaDoItem::desfazerNoECF()
{
    ImpressoraFiscal& ecf = m_tela.mObBOImpressora();
    const VOCupomFiscal& cupom = m_tela.mObBOCupomFiscal().ObVO();
    const VOItemCupomFiscal& item = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO();
    const Currency subTotal = ecf.Vl_SubTotal();
    // With a coupon total of 50,00 and an item of 2 at 5,00, a printer subtotal of 60,00 shows the
    // item and it is cancelled. A subtotal of 50,00 means it is not there, and 75,00 leaves 15,00
    // that this item does not explain. Differences under 1,00 are accepted as rounding.
    const Currency doItem = (item.Vl_UnitTabela * item.Qt_Unidade).arredondado(2);
    if (cupom.Vl_Total == subTotal || std::abs((subTotal - doItem - cupom.Vl_Total).paraDouble()) >= 1)
        return;
    // Cancels the printer's last item, whichever it is, so it may run only after the test above
    // has matched that item to this sale.
    ecf.CancelarVendaItemAnterior();
    semPropagarFalha([] { sistema().FecharConexao(Conexao); });
    perguntarAteSim(QStringLiteral("O item anterior não foi registrado com sucesso, tente vender esse item novamente, se "
                                   "o problema persistir solicite orientação ao suporte técnico. Escolha <sim> para "
                                   "continuar?"),
                    QStringLiteral("Erro na venda do item"), vbQuestion);
}

// ---- The step commands ----

bool VendaDoItem::Concluir(int passo)
{
    const Formulario::BusyGuard ocupado(m_tela);
    try {
        switch (passo) {
        case 0: {
            const char* const campos[] = {"Cd_Cliente", "Nm_IdCliente", "Id_CampoExtraCF", "Vl_LimCredRes"};
            const char* destino = "Cd_Cliente";
            // The first unlocked field in the order listed gets the focus; with all of them locked
            // it stays Cd_Cliente.
            for (const char* nome : campos)
                if (!m_tela.campo<TextBox>(nome).Locked()) {
                    destino = nome;
                    break;
                }
            m_tela.focar(destino);
            return true;
        }
        case 1:
            // The step stops at the seller only when the company pays commission; otherwise it
            // goes straight on to the items.
            if (sistema().ObBOEmpresaUsuaria().ObVO().Ic_EmpresaPagaComissao) {
                m_tela.focar("Cd_Vendedor");
                return true;
            }
            [[fallthrough]];
        case 2: m_tela.cmdVenderItens_Click(); return true;
        case 3:
            // Before anything reaches the printer: a quantity typed past what
            // its sale command takes goes back to its field.
            if (m_tela.usavel("Qt_Unidade") && m_tela.quantidadeRecusada())
                return false;
            // Hidden while the sale runs, because the sale lets the interface process events and a
            // button could be pressed again meanwhile.
            m_tela.OcultarBotoes();
            if (!VenderItem()) {
                m_tela.focar("Cd_Bomba");
                m_tela.focar("Cd_CodBarras");
                m_tela.ExibirBotoes();
                return false;
            }
            m_tela.ExibirBotoes();
            Relogio::atual().cederInterface();
            m_tela.setTexto("Cd_CodBarras", QString());
            // With the automatic Enter setting the focus is ready for the next bar code; otherwise
            // the cashier starts the next item from the button.
            m_tela.focar(sistema().ObVO().Ic_EnterAutomaticoVendaItem == sim ? "Cd_CodBarras" : "cmdVenderItens");
            return true;
        case 4:
            m_tela.OcultarBotoes();
            if (!m_tela.ReceberVenda()) {
                m_tela.ExibirBotoes();
                return false;
            }
            m_tela.ExibirBotoes();
            // The receive button is enabled by atualizarCupom for certain conditions; where it
            // cannot be used, the focus goes to ending the coupon.
            if (m_tela.usavel("cmdReceberVenda"))
                m_tela.focar("cmdReceberVenda");
            else
                m_tela.focar("cmdTerminarCupom");
            return true;
        default: return true;
        }
    } catch (...) {
        m_tela.tratar("Concluir");
        // A coupon open stays on the step that failed.
        if (m_tela.AndamentoCupom() != 0 && (passo == 3 || passo == 4))
            m_tela.voltarAoPasso(passo);
        else
            m_tela.setAndamentoCupom(0);
        return false;
    }
}

void VendaDoItem::cmdVenderItens_Click()
{
    QWidget& vender = controle("cmdVenderItens");
    // Runs on every way out, also when the error handler itself throws, so the button cannot stay
    // disabled.
    const auto reabilitar = qScopeGuard([&] { vender.setEnabled(true); });
    try {
        // The automatic sale keeps the discount already on the screen; one typed by the cashier
        // does not carry over to the next item.
        if (!m_tela.Ic_BaixaAutomaticaEmAndamento())
            m_tela.setTexto("Tx_Desconto", QStringLiteral("0"));
        HabilitarVendaDeItem(true);
    } catch (...) {
        m_tela.tratar("cmdVenderItens_Click");
    }
}

// One Tab past the item's ">" reaches "&Vender", whose next item empties the
// one in entry: the cashier is asked, and "Não" goes back to the ">".
void VendaDoItem::venderPeloBotao()
{
    const bool digitado = std::any_of(std::begin(CamposDoItem), std::end(CamposDoItem),
                                      [this](const char* nome) { return !texto(nome).trimmed().isEmpty(); });
    if (digitado && m_tela.AndamentoCupom() == 1
        && CaixaMensagem::atual().mostrar(QStringLiteral("O item digitado ainda não foi vendido. Deseja descartá-lo?"),
                                          QStringLiteral("Item não vendido"), vbYesNo, vbQuestion, vbDefaultButton2)
            != vbYes) {
        m_tela.focar("cmdConcluir(3)");
        return;
    }
    // The entry is emptied further down this call, in VenderItemCmd, and only once the coupon is
    // open.
    cmdVenderItens_Click();
}

void VendaDoItem::HabilitarVendaDeItem(bool venderJa)
{
    QWidget& vender = controle("cmdVenderItens");
    vender.setEnabled(false);
    const auto reabilitar = qScopeGuard([&] { vender.setEnabled(true); });
    try {
        // A condition not chosen leaves the card unchecked.
        int condicao = 0;
        try {
            condicao = m_tela.codigoDaCondicao();
        } catch (const Erro& e) {
            // Only the error for no condition chosen is accepted, leaving condicao at 0; any other
            // is handled by the outer catch.
            if (e.numero() != 381)
                throw;
        }
        if (condicao == Tp_VendaACreditoCartao && valorInicial(texto("Cd_Cartao")) == 0) {
            // The focus is set before the error is raised, so the cashier returns to the card
            // field after the message.
            m_tela.focar("Cd_Cartao");
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Informe o número do cartão"),
                       QStringLiteral("CupomFiscal.HabilitarVendaDeItem"));
        }
        // Qt moves the focus away from a widget that is disabled, so the panel that stays in use
        // is enabled before the others are switched off.
        controle("PicturePassos(3)").setEnabled(true);
        for (const char* painel : {"PicturePassos(0)", "PicturePassos(1)", "PicturePassos(2)", "PicturePassos(4)"})
            controle(painel).setEnabled(false);
        if (venderJa) {
            // The item page is shown only when the coupon is open and the entry is ready; after a
            // failure the page stays as it was.
            if (VenderItemCmd())
                m_tela.m_passos->mostrarPagina(3);
            return;
        }
        // Enabled here and not left to the guard, because a disabled button is not usable and
        // could not take the focus below.
        vender.setEnabled(true);
        if (m_tela.usavel("cmdVenderItens")) {
            Relogio::atual().cederInterface();
            vender.setFocus();
        }
        m_tela.m_passos->mostrarPagina(3);
    } catch (...) {
        m_tela.tratar("HabilitarVendaDeItem");
    }
}

bool VendaDoItem::VenderItemCmd()
{
    // The guard's destructor must not let an exception out, which would end the program, so a
    // failure in closing is swallowed.
    const auto fechar = qScopeGuard([] { semPropagarFalha([] { sistema().FecharConexao(QStringLiteral("CupomFiscal.VenderItemCmd")); }); });
    try {
        BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
        const auto cliente = int32_t(valorInicial(texto("Cd_Cliente")));
        // The customer's code may have been typed without its lost-focus handler having run.
        // Comparing it with both the coupon and the customer object catches either one being out
        // of date before the coupon opens.
        if (cliente != cupom.ObVO().Cd_Cliente() || cliente != cupom.ObBOCliente().ObVO().Cd_Cliente())
            m_tela.Cd_Cliente_LostFocus();
        if (!m_tela.AbrirCupom())
            return false;
        m_tela.LimparItem();
        focarNoItem();
        m_tela.m_entrada->escolherPontoUnico();
        return true;
    } catch (...) {
        m_tela.tratar("VenderItemCmd");
        return false;
    }
}

void VendaDoItem::focarNoItem()
{
    // With the stop at the quantity switched off, a plain product goes straight to the bar code.
    // Otherwise the first usable field in the order below takes the focus; if none is usable it
    // stays where it is.
    if (sistema().ObVO().Ic_PararNaQuantidade == Nao && texto("Tp_NaturezaProduto").trimmed() == QLatin1String("PRODUTO")) {
        m_tela.focar("Cd_CodBarras");
        return;
    }
    for (const char* nome : {"Tp_NaturezaProduto", "Cd_PonVen", "Cd_Produto", "Cd_CodBarras"})
        if (m_tela.usavel(nome)) {
            m_tela.focar(nome);
            return;
        }
}

void VendaDoItem::VenderCombustivel(const QStringList& codigos, bool Ic_MostrarProgresso)
{
    // Exists even when it is not shown, so the loop can ask Ic_Cancelar in both cases.
    JanelaFormularioDialogo espera;
    const QString conexao = QStringLiteral("CupomFiscal.VenderCombustivel");
    std::optional<Formulario::BusyGuard> ocupado;
    // Called on both the normal and the failing way out, and before any error is shown, so the
    // message does not appear beneath the waiting window.
    const auto encerrar = [&] {
        semPropagarFalha([&] { sistema().FecharConexao(conexao); });
        ocupado.reset();
        espera.hide();
        Relogio::atual().cederInterface();
    };
    try {
        if (Ic_MostrarProgresso) {
            espera.setIc_MostrarBotaoCancelamento(true);
            espera.setLblMensagem(QStringLiteral("Emitindo cupom dos abastecimentos selecionados"));
            espera.show();
        }
        if (!m_tela.Ic_BaixaAutomaticaEmAndamento())
            ocupado.emplace(m_tela);
        for (const QString& codigo : codigos) {
            // Lets a click on the cancel button be processed before the test that follows.
            // Dispensings already sold stay sold; the rest of the list is left.
            Relogio::atual().cederInterface();
            if (espera.Ic_Cancelar() || !VenderItemCmd())
                break;
            // Its outcome is not returned, so a dispensing that could not be sold does not by
            // itself stop the ones after it.
            venderAbastecimento(int32_t(valorInicial(codigo)));
        }
    } catch (...) {
        encerrar();
        // Without the progress window the caller is the one to deal with the error; with it the
        // error is handled here and the entry is made ready for the next item.
        if (!Ic_MostrarProgresso)
            throw;
        m_tela.tratar("VenderCombustivel");
        m_tela.cmdVenderItens_Click();
        return;
    }
    encerrar();
    m_tela.cmdVenderItens_Click();
}

// A dispensing sold from its pump's list, as the cashier would pick it; one
// settled meanwhile is no longer listed and is not sold.
void VendaDoItem::venderAbastecimento(int32_t Cd_Abastecimento)
{
    const QString conexao = QStringLiteral("CupomFiscal.VenderCombustivel");
    const int32_t empresa = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    // Separate objects are used for the lookup, so the dispensing held by the coupon's current
    // item is not overwritten.
    BOAbastecimento abastecimento;
    abastecimento.setObBOSistema(&sistema());
    abastecimento.ObVO().Cd_PessoaUsuaria = empresa;
    abastecimento.ObVO().Cd_Abastecimento = Cd_Abastecimento;
    BOBomba bomba;
    bomba.setObBOSistema(&sistema());
    bomba.ObVO().Cd_PessoaUsuaria = empresa;
    {
        ConexaoAberta c(sistema().ObVO(), conexao);
        abastecimento.Consultar(false);
        // The pump is found by the nozzle address of the dispensing, so the first query has to
        // finish before the second can be prepared.
        bomba.ObVO().setDe_EnderecoLogicoBico(abastecimento.ObVO().De_EnderecoLogicoBico);
        bomba.Consultar(false);
        c.fechar();
    }
    // Goes through the same step as the cashier's button, with its checks, error handling and
    // cleaning of the entry.
    if (m_tela.m_entrada->escolherAbastecimento(bomba.ObVO().Cd_Bomba, Cd_Abastecimento))
        Concluir(3);
}
