/*
 * Prints an outgoing invoice with products, coupons and services at positions fixed in the code.
 * The main method chooses printer and font, loads items and coupons and then repeats Cabecalho,
 * Itens, Cupons, Servicos and Rodape until nothing is left to print. Products and coupons share
 * one area and its running line, while services have their own area below, so either area can call
 * for another page. Three counters in the main method carry the progress from page to page by
 * reference. Rodape ends the job of its page, so a failure drops just the page being printed.
 */
#include "RLNotaSaida2.h"

#include "BOItemNotaSaida.h"
#include "BOItensNotaSaida.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "FormularioPreImpresso.h"
#include "NotaSaidaNoFormulario.h"
#include "SuperficieDeImpressao.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QHash>
#include <array>

namespace {

const char* const Classe = "RLNotaSaida2";
const char* const Membro = "ImprimirNotaDestinadaCliente";
const QString Moeda = QStringLiteral("###,###,##0.00");
// Bounds of the two item areas. UltimaLinhaDeItens is passed on as the last line allowed, whereas
// FimDosServicos is the first one past its area: Servicos passes 118.
constexpr int16_t PrimeiraLinhaDeItens = 49;
constexpr int16_t UltimaLinhaDeItens = 93;
constexpr int16_t PrimeiraLinhaDeServicos = 103;
constexpr int16_t FimDosServicos = 119;
constexpr double LarguraDosCupons = 8000;

using N = NotaSaidaNoFormulario;

QString data(const QDateTime& d)
{
    return FormatoBR::data(d, QStringLiteral("dd/mm/yy"));
}

// The quantity's own length without its decimals' zeros, but at least 6.
int larguraDaQuantidade(double quantidade)
{
    // 12345.678 measures 9 characters and gets 9, while 2.5 measures 3 and gets 6. Services are
    // measured with this mask too, though their own shows no decimals.
    return std::max<int>(6, FormatoBR::numero(quantidade, QStringLiteral("#########.###")).size());
}

// The masks and widths of one kind of item line.
struct LinhaDeItem {
    int larguraDoNome;
    bool comCfopSituacaoEUnidade;
    QString quantidade, unitario, total;
};

// Filled by position: name width, flag for the extra columns, then the masks of quantity, unit
// price and total. The three masks are all QString, so a swap would compile.
const LinhaDeItem Produto{50, true, QStringLiteral("########0.0##"), QStringLiteral("###,###,##0.000"),
                          QStringLiteral("###,###,###.00")};
// The name may run to 80 characters because services leave out the columns at 78, 86 and 92 that
// follow it on a product line.
const LinhaDeItem Servico{80, false, QStringLiteral("########0"), QStringLiteral("###,###,##0.00#"),
                          QStringLiteral("###,###,##0.00")};

// One product or service line at the position, by its kind's masks.
void linhaDeItem(const FormularioPreImpresso& f, BOSistema& sistema, BOItemNotaSaida& item, int16_t linha,
                 const LinhaDeItem& tipo)
{
    const auto imprimir = [&](int esquerda, const QString& texto) {
        f.ImprimirNaPosicao(esquerda, linha, Variant(texto));
    };
    item.setObBOSistema(&sistema);
    const VOItemNotaSaida& i = item.ObVO();
    const VOProduto& produto = item.ObBOProduto().ObVO();
    imprimir(0, FormatoBR::numero(double(i.Cd_Produto()), QStringLiteral("000000")));
    imprimir(12, N::aEsquerda(produto.Nm_Produto, tipo.larguraDoNome));
    if (tipo.comCfopSituacaoEUnidade) {
        imprimir(78, N::aEsquerda(i.Cd_CfopItem, 4));
        imprimir(86, N::aEsquerda(i.No_SitTributaria, 3));
        imprimir(92, N::aEsquerda(produto.Cd_Unidade, 2));
    }
    imprimir(98, N::aDireita(FormatoBR::numero(i.Qt_Unidade, tipo.quantidade), larguraDaQuantidade(i.Qt_Unidade)));
    imprimir(103, N::aDireita(FormatoBR::numero(i.Vl_UnitVenda, tipo.unitario), 16));
    // Not read from the item: quantity times unit price, rounded only by the mask, so 3 at 12.50
    // gives 37.50.
    imprimir(124, N::aDireita(FormatoBR::numero(i.Qt_Unidade * i.Vl_UnitVenda.paraDouble(), tipo.total), 12));
    imprimir(141, N::aDireita(FormatoBR::numero(double(i.Tx_Icms), QStringLiteral("00.00")), 5));
}

}  // namespace

RLNotaSaida2::RLNotaSaida2() : RelatorioBase(QString::fromLatin1(Classe))
{
}

RLNotaSaida2::~RLNotaSaida2() = default;

void RLNotaSaida2::imprimir(int esquerda, int topo, const QString& texto) const
{
    m_formulario->ImprimirNaPosicao(esquerda, topo, Variant(texto));
}

bool RLNotaSaida2::ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida)
{
    const VOSistema& cfg = ObBOSistema().ObVO();
    m_formulario = std::make_unique<FormularioPreImpresso>(Classe, cfg.Qt_MargemTopoNF, cfg.Qt_MargemEsquerdaNF);
    const FormularioPreImpresso& f = *m_formulario;
    bool impresso = false;
    try {
        f.passo(Membro, [&] {
            // A cancelled invoice is refused before a printer is chosen or a page begun.
            f.passo(Membro, [&] { NotaSaidaNoFormulario::recusarSeCancelada(ObBONotaSaida); });
            if (!Validar())
                return;
            m_formulario->escolherImpressora(cfg.Nm_ImpressoraNF);
            f.definirFonte(cfg.Nm_FonteImpressoraNF, cfg.Qt_TamanhoFonteImpressoraNF);
            ObBONotaSaida.ConsultarItens(TodosItens);
            const long cupons = ObBONotaSaida.ConsultarCupons().RecordCount();
            int16_t pagina = 0;
            int16_t produtos = 0;
            int16_t cuponsImpressos = 0;
            int16_t servicos = 0;
            // One kind left over is enough for another page: an invoice with services alone still
            // gets its header and footer. With none of the three, no page is printed and the
            // result is still true.
            const auto falta = [&] {
                return produtos < ObBONotaSaida.ObBOItensNotaSaidaSomenteProdutos().Count() ||
                       servicos < ObBONotaSaida.ObBOItensNotaSaidaSomenteServicos().Count() ||
                       cuponsImpressos < cupons;
            };
            while (falta()) {
                ++pagina;
                Cabecalho(ObBONotaSaida);
                // Back to 49 on every page. Itens receives it by reference and Cupons goes on from
                // it, so the two must keep this order; Servicos doesn't use it.
                int16_t linha = PrimeiraLinhaDeItens;
                Itens(ObBONotaSaida, produtos, linha);
                Cupons(ObBONotaSaida, cuponsImpressos, linha);
                Servicos(ObBONotaSaida, servicos);
                // falta() is asked again once the three areas are printed, so Rodape knows whether
                // this page is the last.
                Rodape(ObBONotaSaida, pagina, falta());
            }
            impresso = true;
        });
    } catch (...) {
        // Nothing of the page a failure stopped goes out.
        FormularioPreImpresso::semValorInvalido([] { SuperficieDeImpressao::atual().KillDoc(); });
        throw;
    }
    return impresso;
}

bool RLNotaSaida2::Cabecalho(BONotaSaida& nota)
{
    // Left and top by field name, built on the first call and kept. A name that N::cabecalho gives
    // must be listed here, because value() answers 0, 0 for an unknown one and the field would
    // land in the top left corner.
    static const QHash<QString, std::pair<int, int>> posicoes{
        {QStringLiteral("X"), {99, 0}},           {QStringLiteral("No_Nota1"), {135, 0}},
        {QStringLiteral("No_Nota2"), {159, 0}},   {QStringLiteral("Cd_Operacao"), {0, 16}},
        {QStringLiteral("Cd_Cfop"), {34, 16}},    {QStringLiteral("Nm_Pessoa"), {0, 25}},
        {QStringLiteral("Cd_Pessoa"), {83, 25}},  {QStringLiteral("Cd_CgcCpf"), {100, 25}},
        {QStringLiteral("Dt_Emissao"), {135, 25}}, {QStringLiteral("Nm_Logradouro"), {0, 31}},
        {QStringLiteral("Nm_Bairro"), {59, 31}},  {QStringLiteral("Cd_Ep"), {114, 31}},
        {QStringLiteral("Dt_Emissao2"), {135, 31}}, {QStringLiteral("Nm_Cidade"), {0, 37}},
        {QStringLiteral("Cd_Telefone"), {49, 37}}, {QStringLiteral("Ds_SiglaUF"), {89, 37}},
        {QStringLiteral("Cd_IEstRg"), {97, 37}},  {QStringLiteral("Hr_Emissao"), {135, 37}},
    };
    m_formulario->passo("Cabecalho", [&] {
        for (const N::CampoDoCabecalho& c : N::cabecalho(nota)) {
            const auto [esquerda, topo] = posicoes.value(c.nome);
            m_formulario->ImprimirNaPosicao(esquerda, topo, c.valor);
        }
    });
    return true;
}

bool RLNotaSaida2::Itens(BONotaSaida& nota, int16_t& produtosImpressos, int16_t& linha)
{
    m_formulario->passo("Itens", [&] {
        nota.ConsultarItens(TodosItens);
        N::itensDaFolha(nota.ObBOItensNotaSaidaSomenteProdutos(), produtosImpressos, linha, UltimaLinhaDeItens,
                        [&](BOItemNotaSaida& item, int16_t l) { linhaDeItem(*m_formulario, ObBOSistema(), item, l, Produto); });
    });
    return true;
}

bool RLNotaSaida2::Servicos(BONotaSaida& nota, int16_t& servicosImpressos)
{
    m_formulario->passo("Servicos", [&] {
        nota.ConsultarItens(TodosItens);
        // Local, unlike the line in Itens, as no later step continues below the services; each
        // page starts again at 103.
        int16_t linha = PrimeiraLinhaDeServicos;
        N::itensDaFolha(nota.ObBOItensNotaSaidaSomenteServicos(), servicosImpressos, linha, FimDosServicos - 1,
                        [&](BOItemNotaSaida& item, int16_t l) { linhaDeItem(*m_formulario, ObBOSistema(), item, l, Servico); });
    });
    return true;
}

bool RLNotaSaida2::Cupons(BONotaSaida& nota, int16_t& cuponsImpressos, int16_t& linha)
{
    m_formulario->passo("Cupons", [&] {
        // The width is the fixed LarguraDosCupons, as this layout reads no paper width from a form
        // row.
        N::cuponsDaFolha(nota, cuponsImpressos, linha, UltimaLinhaDeItens, LarguraDosCupons,
                         [&](int16_t l, const QString& texto) { imprimir(0, l, texto); });
    });
    return true;
}

bool RLNotaSaida2::Rodape(BONotaSaida& nota, int16_t pagina, bool continua)
{
    m_formulario->passo("Rodape", [&] {
        const VONotaSaida& vo = nota.ObVO();
        struct Total {
            int topo, esquerda, largura;
            Currency valor;
        };
        // Top comes first, then left and the width in characters, while imprimir takes left first.
        // The entry at top 140, left 24 is a default Currency, not a field of the invoice, and
        // Tx_Iss goes through the same mask as the amounts.
        const std::array<Total, 14> totais{{{124, 39, 17, vo.Vl_BasCalIss},
                                            {124, 63, 17, vo.Vl_Iss},
                                            {124, 84, 14, vo.Tx_Iss},
                                            {124, 106, 30, vo.Vl_TotSer},
                                            {134, 0, 17, vo.Vl_BasCalIcms},
                                            {134, 24, 19, vo.Vl_Icms},
                                            {134, 51, 19, vo.Vl_BasCalIcmsST},
                                            {134, 80, 19, vo.Vl_IcmsST},
                                            {134, 106, 30, vo.Vl_TotProd},
                                            {140, 0, 17, vo.Vl_Frete},
                                            {140, 24, 19, Currency()},
                                            {140, 51, 19, vo.Vl_OutrasDespesas},
                                            {140, 80, 19, vo.Vl_IPI},
                                            {140, 106, 30, vo.Vl_TotalLiquido}}};
        // Totals wait for the last page; the pages before it show asterisks in the same places and
        // widths.
        for (const Total& t : totais)
            imprimir(t.esquerda, t.topo,
                     N::aDireita(continua ? QStringLiteral("**********") : FormatoBR::numero(t.valor, Moeda),
                                 t.largura));
        imprimir(11, 172, vo.Cd_Veiculo);
        imprimir(28, 172, FormatoBR::numero(double(vo.No_Km), QStringLiteral("###,###,##0")));
        imprimir(43, 172, N::ajustado(data(vo.Dt_Vencimento), 10, 2));
        const QString folha = QStringLiteral("FOLHA ") + QStringLiteral("%1").arg(pagina, 2, 10, QLatin1Char('0'));
        // A page with more to follow keeps its three texts at fixed lines, even when the customer
        // id or the observation is empty.
        if (continua) {
            imprimir(0, 180, vo.Nm_IdCliente);
            imprimir(0, 184, vo.Nm_Observacao);
            imprimir(0, 188, folha + QStringLiteral(" - CONTINUA"));
        } else {
            // On the last page the lines close up: with no customer id, an observation on page 2
            // goes to 180, FOLHA 02 to 184, and the ICMS ST base and value to 188 and 192. A
            // single page carries no number.
            int32_t livre = 180;
            const auto linhaLivre = [&](const QString& texto) {
                imprimir(0, livre, texto);
                livre += 4;
            };
            if (!vo.Nm_IdCliente.trimmed().isEmpty())
                linhaLivre(vo.Nm_IdCliente);
            if (!vo.Nm_Observacao.trimmed().isEmpty())
                linhaLivre(vo.Nm_Observacao);
            if (pagina > 1)
                linhaLivre(folha);
            const bool destacar = N::destacarIcmsST(nota);
            if (destacar) {
                linhaLivre(QStringLiteral("BASE CALCULO ICMS ST=") + FormatoBR::numero(vo.Vl_BaseCalculoIcmsStAnterior, Moeda));
                linhaLivre(QStringLiteral("VALOR ICMS ST=") + FormatoBR::numero(vo.Vl_IcmsStAnterior, Moeda));
            }
            // Called with the last page only, whichever way destacar fell, and before EndDoc, so a
            // failure here comes while the page can still be dropped.
            N::gravarDestacado(ObBOSistema(), nota, destacar ? FoiDestacadoIcmsST : NaoFoiDestacadoIcmsST,
                               QStringLiteral("RLNotaSaida2.Rodape"));
        }
        SuperficieDeImpressao::atual().EndDoc();
    });
    return true;
}
