/*
 * Prints a product's stock card and the company's product lists. Both cards go through cartao,
 * which builds the parameters and the title from the product's VO; the lists call
 * QuadroDoRelatorio::inteiro directly with the company as their single parameter. That company is
 * either the caller's argument or the system's user company, depending on the report.
 */
#include "RLProduto.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// "KARDEX (ANALÍTICO)- PRODUTO:GASOLINA(7) - ENTRE:01/01/2005 E 31/01/2005".
void cartao(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, const char* prefixo,
            const VOProduto& produto, const QDateTime& inicio, const QDateTime& fim)
{
    // The pattern serves the title alone; the command receives the dates as QDateTime.
    const QString dia = QStringLiteral("dd/mm/yyyy");
    // The company comes from the product itself and not from the system's user company, so the
    // card stays with the company the product belongs to. The prefixes hold accented letters and
    // are decoded as UTF-8, which the source file's encoding has to match.
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando),
                               {produto.Cd_PessoaUsuaria, produto.Cd_Produto, inicio, fim},
                               QString::fromUtf8(prefixo) + produto.Nm_Produto + QLatin1Char('(')
                                   + QString::number(produto.Cd_Produto) + QStringLiteral(") - ENTRE:")
                                   + FormatoBR::data(inicio, dia) + QStringLiteral(" E ") + FormatoBR::data(fim, dia));
}

int32_t empresaDe(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

}  // namespace

RLProduto::RLProduto() : RelatorioBase(QStringLiteral("RLProduto")) {}

void RLProduto::RelatorioCardex(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelatorioCardex", [&] {
        cartao(ObBOSistema(), RelCardex1, "Cardex_Grouping", "KARDEX (ANALÍTICO)- PRODUTO:", ObBOProduto.ObVO(),
               Dt_Inicial, Dt_Final);
    });
}

void RLProduto::RelatorioCardexSintetico(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial,
                                         const QDateTime& Dt_Final)
{
    membro("RelatorioCardexSintetico", [&] {
        // Same parameters and title pattern as the analytic card; the layout and the command have
        // to change together, since the layout prints what its command returns.
        cartao(ObBOSistema(), RelCardex2, "Cardex2_Grouping", "KARDEX (SINTÉTICO)- PRODUTO:", ObBOProduto.ObVO(),
               Dt_Inicial, Dt_Final);
    });
}

void RLProduto::RelatorioProdutosComPreco(const int32_t& Cd_PessoaUsuaria)
{
    membro("RelatorioProdutosComPreco", [&] {
        // The caller chooses the company here, so it may differ from the system's user company.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelProduto1, QStringLiteral("Produto1_Grouping"), {Cd_PessoaUsuaria},
                                   QStringLiteral("RELAÇÃO DE PRODUTOS COM PREÇO"));
    });
}

void RLProduto::RelatorioServicosComPreco()
{
    membro("RelatorioServicosComPreco", [&] {
        // No company is passed in, so the list is that of the system's user company, as in the
        // till worksheet below.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelProduto3, QStringLiteral("Produto3_Grouping"),
                                   {empresaDe(ObBOSistema())}, QStringLiteral("RELAÇÃO DE SERVIÇOS"));
    });
}

void RLProduto::RelatorioControleDasEntradas()
{
    membro("RelatorioControleDasEntradas", [&] {
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelProduto2, QStringLiteral("Produto2_Grouping"),
                                   {empresaDe(ObBOSistema())}, QStringLiteral("RELAÇÃO PARA CONTROLE DE CAIXA"));
    });
}

// The company of its argument, as the price list.
void RLProduto::RelatorioProdutosComPrecoEMargemDeLucro(const int32_t& Cd_PessoaUsuaria)
{
    membro("RelatorioProdutosComPrecoEMargemDeLucro", [&] {
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelProduto4, QStringLiteral("Produto4_Grouping"), {Cd_PessoaUsuaria},
                                   QStringLiteral("RELAÇÃO DE PRODUTOS COM PREÇO E MARGEM DE LUCRO"));
    });
}
