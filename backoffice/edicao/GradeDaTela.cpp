/*
 * Builds tab-separated row text and refills a grid through a caller's callback while a connection
 * bracket is open. Column declarations serve both halves: one overload reduces them to a format
 * string and widths for the other, and the row builder takes each cell's number pattern from them.
 * No state is kept between calls.
 */
#include "GradeDaTela.h"

#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QStringList>

namespace {

bool campoAusente(int32_t numero)
{
    return numero == ErroNumero::TipoIncompativel || numero == ErroNumero::PropriedadeInexistente
        || numero == ErroNumero::ErroDeAutomacao || numero == ErroNumero::PropriedadeSemLet;
}

QString celula(const GradeDaTela::Coluna& coluna, const Variant& valor)
{
    // Tested before the pattern, so a Null in a number column never reaches the conversion to
    // double.
    if (valor.ehNull() || valor.ehEmpty())
        return QString();
    if (!coluna.padrao)
        return valor.paraString();
    return FormatoBR::numero(valor.paraDouble(), QLatin1String(coluna.padrao));
}

}  // namespace

QString GradeDaTela::linha(const QList<Coluna>& colunas, const QList<Variant>& valores)
{
    QStringList celulas;
    // The columns set the cell count: three columns with two values give a blank third cell, and
    // surplus values are dropped.
    for (int c = 0; c < colunas.size(); ++c)
        celulas << (c < valores.size() ? celula(colunas[c], valores[c]) : QString());
    return celulas.join(QLatin1Char('\t'));
}

void GradeDaTela::carregar(FlexGrid& grade, const QString& colchete, const char* modulo, const char* rotina, const QString& formato,
                           const QList<int>& larguras, const std::function<void(FlexGrid&)>& linhas, bool mostrar)
{
    ConexaoAberta conexao(EditingContext::ObBOSistema().ObVO(), colchete);
    grade.clearContents();
    grade.setFormatString(formato);
    grade.setRows(2);
    grade.setCols(static_cast<int>(larguras.size()));
    for (int c = 0; c < larguras.size(); ++c)
        grade.setColWidth(c, larguras[c]);
    try {
        linhas(grade);
    } catch (...) {
        const Erro e = Erro::atual();
        // A missing field does not leave this handler, so the trimming and closing below still
        // run.
        if (!campoAusente(e.numero()))
            HandlerFailure::relatar(e, modulo, rotina, {mostrar, true});
    }
    // Row 0 holds the captions and row 1 the blank. Three appended rows make 5, then 4 after
    // removal; with none, the count stays 2 and the blank remains.
    if (grade.Rows() > 2)
        grade.RemoveItem(1);
    conexao.fechar();
}

void GradeDaTela::carregar(FlexGrid& grade, const QString& colchete, const char* modulo, const char* rotina,
                           const QList<Coluna>& colunas, const std::function<void(FlexGrid&)>& linhas, bool mostrar)
{
    QStringList legendas;
    QList<int> larguras;
    for (const Coluna& c : colunas) {
        legendas << QString::fromUtf8(c.legenda);
        larguras << c.largura;
    }
    carregar(grade, colchete, modulo, rotina, legendas.join(QLatin1Char('|')), larguras, linhas, mostrar);
}
