/*
 * Fills the item grid of the sale screen, either with one new row or by reading the coupon's items
 * again. Both ways end in inserir, so a row looks the same whichever way it came.
 * LimparMSHLstItens must have laid out the heading and the blank closing row before the first
 * insertion, because inserir finds its place by counting back from the end.
 */
#include "ListaDeItens.h"

#include "BOCupomFiscal.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "TextosECF.h"
#include "VOSistema.h"
#include "Variant.h"

namespace {

// Headings led by their column's alignment, and the widths in twips.
const QString Titulos = QStringLiteral(">Item|<Cod.|<Descricao|>UN|>Quant.|>Preco|>Total");
// One width for each heading in Titulos, in the same order; inserir fills its cells in that order
// too, so the three change together.
const int Larguras[] = {460, 700, 4100, 400, 800, 800, 900};

// Serves the unit price as well as the quantity: both show three decimals, while the total shows
// two.
const QString PadraoQuantidade = QStringLiteral("#,##0.000");

// Two characters exactly, blanks filling on the right.
QString unidade(const QString& Cd_Unidade)
{
    // "UNID" becomes "UN" and "L" becomes "L" followed by a blank.
    return Cd_Unidade.trimmed().left(2).leftJustified(2, QLatin1Char(' '));
}

}  // namespace

ListaDeItens::ListaDeItens(FlexGrid& grade)
    : m_grade(grade)
{
}

void ListaDeItens::ConfigurarMSHLstItens()
{
    for (int coluna = 0; coluna < int(std::size(Larguras)); ++coluna)
        m_grade.setColWidth(coluna, Larguras[coluna]);
}

void ListaDeItens::LimparMSHLstItens()
{
    // Dropping to no rows discards the old items before the headings are written; the two rows set
    // afterwards are the heading and the blank row.
    m_grade.setRows(0);
    m_grade.setFormatString(Titulos);
    m_grade.setRows(2);
}

void ListaDeItens::AtualizarMSHLstItens(BOCupomFiscal& cupom, VOSistema& sistema, const QString& Nm_Produto,
                                        double Qt_Unidade, const Currency& Vl_UnitVenda, int32_t No_Item,
                                        const QString& Cd_Unidade, int32_t Cd_Produto, const Currency& Vl_UnitTabela)
{
    // One missing value is enough to reload. Vl_UnitVenda serves only this test; the row shows
    // Vl_UnitTabela.
    if (Nm_Produto.isEmpty() || Qt_Unidade == 0 || Vl_UnitVenda == Currency()) {
        CarregarMSHLstItens(cupom, sistema);
        return;
    }
    inserir(No_Item, Cd_Produto, Nm_Produto, Cd_Unidade, Qt_Unidade, Vl_UnitTabela.paraDouble());
}

void ListaDeItens::CarregarMSHLstItens(BOCupomFiscal& cupom, VOSistema& sistema)
{
    LimparMSHLstItens();
    BOCupomFiscal::Recordset itens;
    {
        ConexaoAberta conexao(sistema, QStringLiteral("CupomFiscal.CarregarMSHLstItens"));
        // The rows are walked after the connection is closed, so rsItens must return a recordset
        // that can be read without it.
        itens = cupom.rsItens();
        conexao.fechar();
    }
    for (; !itens->Eof(); itens->MoveNext())
        inserir(itens->valor(QStringLiteral("No_Item")).paraLong(), itens->valor(QStringLiteral("Cd_Produto")).paraLong(),
                itens->valor(QStringLiteral("Nm_Produto")).paraString(),
                itens->valor(QStringLiteral("Cd_Unidade")).paraString(),
                itens->valor(QStringLiteral("Qt_Unidade")).paraDouble(),
                itens->valor(QStringLiteral("Vl_UnitTabela")).paraDouble());
}

// Just above the blank row that closes the list.
void ListaDeItens::inserir(int32_t No_Item, int32_t Cd_Produto, const QString& Nm_Produto, const QString& Cd_Unidade,
                           double Qt_Unidade, double Vl_UnitTabela)
{
    const QString celulas[] = {
        FormatoBR::numero(double(No_Item), QStringLiteral("00")),
        QString::number(Cd_Produto),
        Nm_Produto,
        unidade(Cd_Unidade),
        FormatoBR::numero(Qt_Unidade, PadraoQuantidade),
        FormatoBR::numero(Vl_UnitTabela, PadraoQuantidade),
        FormatoBR::numero(TextosECF::valorDoItem(Qt_Unidade, Currency::deDouble(Vl_UnitTabela)),
                          QStringLiteral("##,##0.00")),
    };
    // Index of the blank row before the insertion, which becomes the item's row. In an empty list
    // Rows() is 2, so the first item goes to row 1 and the blank row moves to 2.
    const int linha = m_grade.Rows() - 1;
    m_grade.insertRow(linha - 1);
    for (int coluna = 0; coluna < int(std::size(celulas)); ++coluna)
        m_grade.setTextMatrix(linha, coluna, celulas[coluna]);
}
