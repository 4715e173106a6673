/*
 * Builds the lines of the state file's records 74, 75, 50, 54, 53, 88E, 88Q, 88T, 88C and 88D from
 * the database. Each geraRegistro method gives gerar, straight or through porItem, gera50 or
 * gera88d, one function for the main query and one that turns a row of it into lines, or into none
 * by returning early. Records 50, 54, 88C, 88D and 88T read the day's invoices first and then
 * query the items of each. The field calls are chained in the order of the layout, so moving one
 * shifts what follows it.
 */
#include "RegistrosDeEstoqueENotas.h"

#include "CaixaMensagem.h"
#include "CidadeDoEndereco.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "LinhaDeRegistro.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <cmath>
#include <limits>

using namespace campoDoRegistro;

namespace {

// For the free helpers that build lines and refusals.
constexpr const char* Classe = ConstrutorDeRegistros::Classe;

}  // namespace

// ---- State file: stock and product codes ------------------------------------

bool RegistrosDeEstoqueENotas::geraRegistro74(const QDateTime& Dt_Final, QString& Ds_Resultado, int32_t& Qt_Registros74,
                                              const QString& Ds_SiglaUF)
{
    static constexpr const char* Membro = "geraRegistro74";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros74, Escrita::Acrescentar,
        [&] {
            // One row per product in stock on the final day; the inner joins leave out stock whose
            // product or group is not registered. The last query of movimentadoOuEmEstoque, which
            // helps choose the products of record 75, repeats these joins and conditions, so a
            // change to one belongs in the other as well.
            return QStringLiteral("SELECT G.Nm_GrupoProduto, S.Cd_Produto, P.Nm_Produto, P.Vl_Preco,\r"
                                  "       S.Qt_Estoque, S.Vl_CustoMedio\r"
                                  "FROM   EstoqueConsolidado S\r"
                                  "       INNER JOIN Produto P\r"
                                  "          ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria\r"
                                  "         AND P.Cd_Produto = S.Cd_Produto\r"
                                  "       INNER JOIN GrupoProduto G ON G.Cd_GrupoProduto = P.Cd_GrupoProduto\r"
                                  "WHERE  S.Cd_PessoaUsuaria = %1\r"
                                  "  AND  %2\r"
                                  "  AND  S.Qt_Estoque > 0\r"
                                  "ORDER BY S.Cd_Produto\r")
                .arg(empresaDoSistema(), entre(QStringLiteral("S.Dt_Referencia"), Dt_Final, Dt_Final));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            const Currency estoque = dinheiro(rs, "Qt_Estoque");
            // A cost of zero or less gives no value to the stock, which then stands at seven
            // tenths of the sale price. The factor is counted in ten-thousandths, so 7000 units
            // are 0.7: a stock of 10 at a price of 5.00 gives 35.00, handed on as 3500 cents.
            const Currency custo = dinheiro(rs, "Vl_CustoMedio");
            // The total at cost is rounded to the cent here, halves away from
            // zero as the database would, so both engines give the same digit.
            const int64_t valor =
                custo > Currency()
                    ? LinhaDeRegistro::produto(100, {estoque, custo}, 0, false)
                    : LinhaDeRegistro::produto(100, {Currency::deUnidades(7000), dinheiro(rs, "Vl_Preco"), estoque},
                                               0, true);
            // The numeric fields receive whole numbers already scaled, the stock in thousandths
            // and the total in cents: a stock of 12.5 goes in as 12500. The stock rounds a tie to
            // the even thousandth, unlike the total above.
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("74"));
            r.data(Dt_Final)
                .texto(obrigatorio(rs, "Cd_Produto"), 14)
                .numero("Qt_Estoque", LinhaDeRegistro::milesimosAoPar(estoque), 13)
                .numero("Vl_Total", valor, 13)
                .literal(QStringLiteral("1"))
                .literal(QString(14, QLatin1Char('0')))
                .texto({}, 14)
                .texto(Ds_SiglaUF, 2)
                .texto({}, 45);
            linhas.escrever(r);
        });
}

// The query lists the candidates and movimentadoOuEmEstoque then decides, product by product, who
// gets a line. That costs three or four more queries for a product, so the time this record takes
// grows with the product table and not with the sales of the period.
bool RegistrosDeEstoqueENotas::geraRegistro75(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                              QString& Ds_Resultado, int32_t& Qt_Registros75,
                                              bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro75";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros75, Escrita::Acrescentar,
        [&] {
            // The GROUP BY sums nothing; it only folds equal rows into one. The fuel condition
            // stands on a line of its own with its own line end, so the text stays valid when it
            // is left out. The code follows the name in the order so that products of the same
            // name keep a fixed sequence.
            return QStringLiteral("SELECT P.Cd_Produto, P.Nm_Produto, P.Cd_Unidade, P.Tx_Icms, P.Tx_BaseCalculo\r"
                                  "FROM   Produto P\r"
                                  "WHERE  P.Cd_PessoaUsuaria = %1\r"
                                  "  AND  P.No_Tipo = 1\r%2"
                                  "GROUP BY P.Cd_Produto, P.Nm_Produto, P.Cd_Unidade, P.Tx_Icms, P.Tx_BaseCalculo\r"
                                  "ORDER BY P.Nm_Produto, P.Cd_Produto\r")
                .arg(empresaUsuaria(),
                     Ic_SomenteCombustivel ? QStringLiteral("  AND  P.Fl_VendBomba <> 0\r") : QString());
        },
        [&](const db::Recordset& produtos, Linhas& linhas) {
            const QString codigo = obrigatorio(produtos, "Cd_Produto");
            if (!movimentadoOuEmEstoque(Membro, codigo, Dt_Inicial, Dt_Final))
                return;
            // The table holds the part of the value that is taxed, while the field takes the
            // reduction, the rest up to 100. A base of 61.11 leaves 38.89 and is written as 3889.
            // A base of zero means that no reduction is registered, so it is written as 0; the
            // subtraction alone would give 10000, a reduction of the whole value.
            const Currency base = dinheiro(produtos, "Tx_BaseCalculo");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("75"));
            r.data(Dt_Inicial)
                .data(Dt_Final)
                .texto(codigo, 14)
                .texto({}, 8)
                .texto(textoDe(produtos, "Nm_Produto"), 53)
                .texto(textoDe(produtos, "Cd_Unidade"), 6)
                .literal(QStringLiteral("00000"))
                .numero("Tx_Icms", LinhaDeRegistro::centesimosAcima(dinheiro(produtos, "Tx_Icms")), 4)
                .numero("Tx_BaseCalculo",
                        base == Currency() ? 0 : LinhaDeRegistro::centesimosAcima(Currency::deInteiro(100) - base), 5)
                .literal(QString(13, QLatin1Char('0')));
            linhas.escrever(r);
        });
}

// Tells whether a product had a coupon, a received invoice or an issued invoice of model 1 within
// the period, or stock on its final day. A single item is enough, whatever its quantity.
bool RegistrosDeEstoqueENotas::movimentadoOuEmEstoque(const char* membro, const QString& codigo,
                                                      const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // The queries count items instead of adding quantities, so entries of opposite signs cannot
    // cancel out and hide a movement; a Null quantity is not counted. The count carries the same
    // column name in the three, which lets one loop read them. The coupon is joined with LEFT so
    // that an item without its coupon still counts by its own issue day: the movement day is then
    // Null and that half of the OR matches nothing.
    const QString empresa = empresaUsuaria();
    // A coupon counts by its items' issue day and by its movement day, so
    // that a coupon issued after midnight for the day before, which 60D,
    // 60I and 60R take by its movement day, gives its product a line.
    const QString contagens[] = {
        QStringLiteral("SELECT COUNT(I.Qt_Unidade) AS SomaDeQt_Unidade\r"
                       "FROM   ItemCupomFiscal I\r"
                       "       LEFT JOIN CupomFiscal C\r"
                       "          ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                       "         AND C.No_Impressora = I.No_Impressora\r"
                       "         AND C.No_CupomFiscal = I.No_CupomFiscal\r"
                       "         AND C.Dt_Emissao = I.Dt_Emissao\r"
                       "WHERE  I.Cd_PessoaUsuaria = %1\r"
                       "  AND  I.Cd_Produto = %2\r"
                       "  AND  (%3 OR %4)\r")
            .arg(empresa, codigo, entre(QStringLiteral("I.Dt_Emissao"), Dt_Inicial, Dt_Final),
                 entre(QStringLiteral("C.Dt_Movimento"), Dt_Inicial, Dt_Final)),
        QStringLiteral("SELECT COUNT(I.Qt_UnidadeItem) AS SomaDeQt_Unidade\r"
                       "FROM   ItemNotaEntrada I\r"
                       "       INNER JOIN NotaEntrada N ON N.No_Entrada = I.No_Entrada\r"
                       "WHERE  I.Cd_PessoaUsuaria = %1\r"
                       "  AND  I.Cd_ProdutoItem = %2\r"
                       "  AND  %3\r")
            .arg(empresa, codigo, entre(QStringLiteral("N.Dt_Entrega"), Dt_Inicial, Dt_Final)),
        QStringLiteral("SELECT COUNT(I.Qt_Unidade) AS SomaDeQt_Unidade\r"
                       "FROM   ItemNotaSaida I\r"
                       "       INNER JOIN NotaSaida N\r"
                       "          ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                       "         AND N.Cd_TipoNF = I.Cd_TipoNF\r"
                       "         AND N.No_Nota = I.No_Nota\r"
                       "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                       "WHERE  I.Cd_PessoaUsuaria = %1\r"
                       "  AND  I.Cd_Produto = %2\r"
                       "  AND  %3\r"
                       "  AND  T.Cd_Modelo = 1\r")
            .arg(empresa, codigo, entre(QStringLiteral("N.Dt_Emissao"), Dt_Inicial, Dt_Final)),
    };
    // A COUNT without GROUP BY gives one row even when nothing matches, so the value is read
    // without testing for the end first.
    int64_t movimentos = 0;
    for (const QString& contagem : contagens)
        movimentos += consultar(membro, contagem).valor(QStringLiteral("SomaDeQt_Unidade")).paraLong();
    // The stock is looked up only when the three counts add up to zero. Here a row is all that
    // matters: the query ends on Eof for a product without positive stock on the final day, and
    // the answer is then false.
    return movimentos != 0
           || !consultar(membro, QStringLiteral("SELECT S.Cd_Produto\r"
                                                "FROM   EstoqueConsolidado S\r"
                                                "       INNER JOIN Produto P\r"
                                                "          ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria\r"
                                                "         AND P.Cd_Produto = S.Cd_Produto\r"
                                                "       INNER JOIN GrupoProduto G ON G.Cd_GrupoProduto = "
                                                "P.Cd_GrupoProduto\r"
                                                "WHERE  S.Cd_PessoaUsuaria = %1\r"
                                                "  AND  %2\r"
                                                "  AND  S.Qt_Estoque > 0\r"
                                                "  AND  S.Cd_Produto = %3\r")
                                     .arg(empresaDoSistema(),
                                          entre(QStringLiteral("S.Dt_Referencia"), Dt_Final, Dt_Final), codigo))
                    .Eof();
}

// ---- Invoices and fuel records of the state files ---------------------------

namespace {

const QString Isento = QStringLiteral("ISENTO");

// The state of a person (alias p), reached through the street of its
// address, as U<sufixo>.Ds_SiglaUF; `juncao` INNER or LEFT.
QString estadoDa(const char* p, const char* sufixo, const char* juncao)
{
    // The suffix keeps the table aliases apart when a query joins the addresses of two people, as
    // 88T does with UE for the supplier and UT for the carrier. The join kind matters to the row
    // count: INNER drops a row whose address leads to no city, LEFT keeps it with a Null state.
    return CidadeDoEndereco::juncoes(p, "Cd_Logradouro", sufixo, juncao);
}

// A registration "ISENTO" (exactly) or none is exempt; any other gives its
// digits, so a registration without digits gives blanks.
QString inscricaoEstadual(const db::Recordset& rs, const char* campo)
{
    // Null is tested before the text is read. Spaces around the word are ignored but its case is
    // not: " ISENTO " is exempt, while "isento" goes on to the digits, has none and leaves the
    // field blank. An empty text is not Null, so it leaves blanks too.
    const Variant v = rs.valor(QLatin1String(campo));
    if (v.ehNull() || v.paraString().trimmed() == Isento)
        return Isento;
    return DALModulo::RetiraCaracteresNaoNumericos(v.paraString());
}

int64_t tipoDePessoa(const db::Recordset& rs)
{
    return inteiro(rs, "No_TipoPessoa");
}

// Types 1 and 2 are the ones whose document is written. Any other number makes documentoPorTipo
// fill the field with zeros.
bool pessoaComDocumento(const db::Recordset& rs)
{
    const int64_t tipo = tipoDePessoa(rs);
    return tipo == 1 || tipo == 2;
}

// The other party's CNPJ or CPF, fourteen zeros for a person of no type.
void documentoPorTipo(LinhaDeRegistro& r, const db::Recordset& rs, const char* campo = "Cd_CgcCpf")
{
    if (pessoaComDocumento(rs))
        r.exigido(rs.valor(QLatin1String(campo)), 14, &LinhaDeRegistro::digitos);
    else
        r.literal(QStringLiteral("0").repeated(14));
}

// Document and registration by person type: a natural person and a person
// of no type are exempt.
void pessoaPorTipo(LinhaDeRegistro& r, const db::Recordset& rs)
{
    documentoPorTipo(r, rs);
    // Only type 2 has its registration read. A person of type 1 with a number stored there is
    // still written as ISENTO, so the stored value never reaches the line.
    r.texto(tipoDePessoa(rs) == 2 ? inscricaoEstadual(rs, "Cd_IEstRg") : Isento, 14);
}

// Model, series and number of the invoice, as 50, 53, 88D and 88T write them.
void modeloSerieENumero(LinhaDeRegistro& r, const db::Recordset& rs)
{
    // These eleven characters stand together in records 50, 53, 54, 88C, 88D and 88T. A width
    // changed here moves the fields that follow in all six.
    r.exigido(rs.valor(QStringLiteral("Cd_Modelo")), 2, &LinhaDeRegistro::zeros)
        .texto(textoDe(rs, "Ds_Serie"), 3)
        .exigido(rs.valor(QStringLiteral("No_Nota")), 6, &LinhaDeRegistro::zeros);
}

// For the messages shown to the user; the dates of the records themselves go through
// LinhaDeRegistro::data.
QString dataBR(const db::Recordset& rs, const char* campo)
{
    return dataDe(rs, campo).toString(QStringLiteral("dd/MM/yyyy"));
}

// An item's value: quantity by price, to the even cent.
int64_t valorDoItem(const db::Recordset& rs, const char* quantidade, const char* preco)
{
    // The rounding is done item by item, before any sum, so a total is the sum of rounded values.
    // Three units at 1.115 make 3.345, a tie between 334 and 335 cents, and give 334, the even
    // one.
    return LinhaDeRegistro::centesimosDoProdutoAoPar(dinheiro(rs, quantidade), dinheiro(rs, preco));
}

// The ICMS of a value in cents at a rate, to the even cent.
int64_t icmsDe(int64_t centavos, const Currency& taxa)
{
    // The cents are read as ten-thousandths, which divides them by 10000; the product in
    // hundredths multiplies by 100 again, and what is left is the division by 100 that a
    // percentage needs. For 100.00 at 18: 10000 cents become 1.0000, times 18 is 18.00, so 1800
    // cents. Any percentage of a value in cents can be taken this way, as record 54 does for its
    // calculation base.
    return LinhaDeRegistro::centesimosDoProdutoAoPar(Currency::deUnidades(centavos), taxa);
}

// Serves amounts as well as rates, since both are written in hundredths: a rate of 18 and an
// amount of 18.00 both give 1800.
int64_t taxa(const Currency& valor)
{
    return LinhaDeRegistro::centesimosAcima(valor);
}

// A CST of two characters completed with "0" on the right.
QString cst3(const Variant& cst)
{
    // A stored "00" becomes "000" and a stored "10" becomes "100": the added character goes after
    // the code, not before it.
    QString codigo = cst.paraString();
    return DALModulo::FixaTamanhoVariavel(codigo, 3, QStringLiteral("0"), 0);
}

// The item counter of one invoice, 16 bits as the file's item field.
void proximoItem(int16_t& item)
{
    // The limit is tested before the increment because 32767 plus one does not fit in 16 bits and
    // would come back negative. The caller gets the runtime's overflow error instead, and the
    // counter stays as it was.
    if (item == std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    ++item;
}

// A stored value compared as the database holds it: Null only with Null.
QString igualA(const QString& coluna, const Variant& valor)
{
    // In SQL a comparison with NULL by the equals sign matches no row, so the Null group needs IS
    // NULL to find its items again. The column may also be an expression: gera50 passes the whole
    // CASE of taxaEfetiva, which its END closes, so either ending can follow it.
    return valor.ehNull() ? coluna + QStringLiteral(" IS NULL")
                          : QStringLiteral("%1 = %2").arg(coluna, DialetoSql::number(valor.paraDouble()));
}

// A CFOP as a text literal; a Null one as the empty text, which no item has.
QString cfopLiteral(const DialetoSql& d, const db::Recordset& rs)
{
    return d.text(textoDe(rs, "Cd_CfopItem"));
}

// A received item's rate as record 50 groups it: none for the CSTs
// without an own ICMS base. Its items are summed in the group of that very
// rate, so an item stored with a rate but such a CST counts only once.
QString taxaEfetiva()
{
    // This text is used twice by gera50, to form the groups of a received invoice and to find the
    // items of each. Both must be the same expression, or an item could fall in no group or in
    // two. An item of CST 060 stored at 18 belongs to the group of rate 0.
    return QStringLiteral("CASE WHEN I.No_SitTributaria IN ('010', '030', '050', '060', '070') THEN 0\r"
                          "            ELSE I.Tx_Icms END");
}

// Both engines sort a Null rate and a Null CFOP first.
QString porTaxaECfop(const char* alias)
{
    return QStringLiteral("ORDER BY COALESCE(%1.Tx_Icms, -1), COALESCE(%1.Cd_CfopItem, '')\r").arg(QLatin1String(alias));
}

}  // namespace

namespace {

// Which invoices of the day: their table, other party, day column, how the
// other party's city is joined (none, INNER or LEFT), model 1 only, order.
struct NotasDoDia {
    const char* tabela;
    // The column of the table that names the other party, joined with Pessoa as P: the customer of
    // an issued invoice, the supplier of a received one.
    const char* pessoa;
    const char* dia;
    // With nullptr the address joins are left out and the state is selected as a plain NULL, for a
    // record that writes no state.
    const char* cidade;
    bool soModelo1;
    // The order ends in columns that tell invoices of the same number apart, so two runs over the
    // same data give the same sequence.
    const char* ordem;
};

// The invoices of a day with their other party, its state and the type.
QString notasDoDia(const NotasDoDia& notas, const QString& empresa, const QDateTime& dia,
                   const QString& colunas = {}, const QString& filtro = {})
{
    // For INNER an invoice whose other party has no complete address disappears from the day; for
    // LEFT it stays and its state is Null, which the record's row function has to deal with.
    const QString cidade = notas.cidade ? estadoDa("P", "", notas.cidade) : QString();
    // The optional pieces bring their own punctuation. `colunas` is glued to the last column, so
    // it must begin with a comma; `filtro` must begin with AND and end with a line break. The ten
    // texts are replaced in a single arg call, so a percent sign inside one of them is not taken
    // for a marker, and %10 is read as the tenth marker and not as %1 followed by a zero.
    return QStringLiteral("SELECT N.*, P.No_TipoPessoa, P.Cd_CgcCpf, P.Cd_IEstRg, %1 AS Ds_SiglaUF,\r"
                          "       T.Cd_Modelo, T.Ds_Serie, T.Cd_SubSerie%9\r"
                          "FROM   %2 N\r"
                          "       INNER JOIN Pessoa P ON P.Cd_Pessoa = N.%3\r"
                          "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                          "%4"
                          "WHERE  N.Cd_PessoaUsuaria = %5\r"
                          "  AND  %6\r"
                          "%7%10"
                          "ORDER BY %8\r")
        .arg(notas.cidade ? QStringLiteral("U.Ds_SiglaUF") : QStringLiteral("NULL"), QLatin1String(notas.tabela),
             QLatin1String(notas.pessoa), cidade, empresa,
             entre(QStringLiteral("N.") + QLatin1String(notas.dia), dia, dia),
             notas.soModelo1 ? QStringLiteral("  AND  T.Cd_Modelo = 1\r") : QString(), QLatin1String(notas.ordem),
             colunas, filtro);
}

const NotasDoDia Emitidas{"NotaSaida", "Cd_Pessoa", "Dt_Emissao", "INNER", true, "N.No_Nota, N.Cd_TipoNF"};
// For 88C, which has no state field: an issued invoice stays in that record even when its
// customer's address leads to no city.
const NotasDoDia EmitidasSemCidade{"NotaSaida", "Cd_Pessoa", "Dt_Emissao", nullptr, true,
                                          "N.No_Nota, N.Cd_TipoNF"};
// Ordered by invoice number, for records 50, 88C and 88D. The LEFT join keeps an invoice whose
// supplier's state cannot be found, so that the writing of the field meets the Null instead of the
// invoice silently leaving the file.
const NotasDoDia Recebidas{"NotaEntrada", "Cd_Fornecedor", "Dt_Entrega", "LEFT", false,
                                  "N.No_Nota, N.No_Entrada"};
// For records 54 and 53, which take the received invoices by type first and then by number.
const NotasDoDia RecebidasPorTipo{"NotaEntrada", "Cd_Fornecedor", "Dt_Entrega", "INNER", false,
                                         "N.Cd_TipoNF, N.No_Nota, N.No_Entrada"};

// The received invoice's own items: by company and entry number.
QString daEntrada(const db::Recordset& nota, const QString& empresa)
{
    // The condition goes through the alias N, so a query that uses it must have NotaEntrada joined
    // under that name. It ends in a line break, and what is appended can begin directly with AND,
    // GROUP BY or ORDER BY.
    return QStringLiteral("N.Cd_PessoaUsuaria = %1\r  AND  N.No_Entrada = %2\r")
        .arg(empresa, DALModulo::IntToSql(inteiro(nota, "No_Entrada"), false));
}

// The issued invoice's own items.
QString daSaida(const db::Recordset& nota, const QString& empresa)
{
    // The number alone does not identify an issued invoice, since two types may use the same one;
    // the type is part of the key. The condition is on the items' own columns, under the alias I,
    // so NotaSaida need not be joined.
    return QStringLiteral("I.Cd_PessoaUsuaria = %1\r  AND  I.No_Nota = %2\r  AND  I.Cd_TipoNF = %3\r")
        .arg(empresa, DALModulo::IntToSql(inteiro(nota, "No_Nota"), false),
             DALModulo::IntToSql(inteiro(nota, "Cd_TipoNF"), false));
}

// The rates and CFOPs of an issued invoice's items.
QString gruposEmitidos(const db::Recordset& nota, const QString& empresa)
{
    return QStringLiteral("SELECT I.Tx_Icms, I.Cd_CfopItem\rFROM   ItemNotaSaida I\r"
                          "WHERE  %1GROUP BY I.Tx_Icms, I.Cd_CfopItem\r%2")
        .arg(daSaida(nota, empresa), porTaxaECfop("I"));
}

QString soCombustivel(bool Ic_SomenteCombustivel)
{
    // Needs Produto joined as R. Where that join is a LEFT one, as in received 88C, the condition
    // also drops the items without a registered product, because Null is not different from zero
    // in SQL.
    return Ic_SomenteCombustivel ? QStringLiteral("  AND  R.Fl_VendBomba <> 0\r") : QString();
}

}  // namespace

QString RegistrosDeEstoqueENotas::itensRecebidos(const db::Recordset& nota, const QString& empresa,
                                                 bool Ic_SomenteCombustivel) const
{
    // The text begins at FROM so that each caller puts its own columns before it and further
    // conditions, grouping or order after it; both of its last pieces end in a line break for
    // that. The inner join with Produto is needed by the fuel condition, and it leaves out items
    // whose product is not registered even when the condition is off.
    return QStringLiteral("FROM   ItemNotaEntrada I\r"
                          "       INNER JOIN NotaEntrada N\r"
                          "          ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada\r"
                          "       INNER JOIN Produto R\r"
                          "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_ProdutoItem\r"
                          "WHERE  %1%2")
        .arg(daEntrada(nota, empresa), soCombustivel(Ic_SomenteCombustivel));
}

// ---- Record 50 --------------------------------------------------------------

namespace {

// Sums in cents of the items of one rate and CFOP. Each item goes into the total and into exactly
// one of base, exempt and others, so those three add up to the total; the ICMS is kept beside
// them.
struct Somas50 {
    int64_t total = 0, base = 0, icms = 0, isenta = 0, outras = 0;
};

// Writes record 50 from the CFOP to its end; the party, date, state and invoice must be on the
// line already. The cancelled mark is read only for issued invoices, and a received one gets "N"
// without that column being looked at. A cancelled invoice keeps its values, and only the mark
// tells it apart.
void linha50(LinhaDeRegistro& r, const db::Recordset& nota, const Somas50& s, const Currency& rate,
             const QString& cfop, bool emitida)
{
    r.zeros(cfop, 4)
        .literal(emitida ? QStringLiteral("P") : QStringLiteral("T"))
        .numero("Vl_Total", s.total, 13)
        .numero("Vl_BaseCalculo", s.base, 13)
        .numero("Vl_Icms", s.icms, 13)
        .numero("Vl_Isentas", s.isenta, 13)
        .numero("Vl_Outras", s.outras, 13)
        .numero("Tx_Icms", taxa(rate), 4)
        .literal(emitida && verdadeiro(nota, "Ic_Cancelada") ? QStringLiteral("S") : QStringLiteral("N"));
}

// Where a received item goes by its CST; a CST outside the table is refused.
void somaRecebida(Somas50& s, int64_t valor, const Variant& cst, const Currency& rate, const db::Recordset& nota,
                  const char* membro)
{
    const QString prefixo = QStringLiteral("Erro na exportação do Registro 50, nota fiscal:%1, emitida em:%2, "
                                           "Fornecedor:%3")
                                .arg(textoDe(nota, "No_Nota"), dataBR(nota, "Dt_Emissao"),
                                     textoDe(nota, "Cd_Fornecedor"));
    if (cst.ehNull())
        lancarRecusa(ErroNumero::RegraDeNegocio, Classe, membro, prefixo + QStringLiteral(" possui item com CFOP nulo"));
    const QString codigo = cst.paraString();
    // The same five codes for which taxaEfetiva gives a rate of zero. The two lists must change
    // together: a code present only here would put its value under others on a line that still
    // shows the item's stored rate.
    static const QStringList semBase{"010", "030", "050", "060", "070"};
    s.total += valor;
    if (semBase.contains(codigo)) {
        s.outras += valor;
    } else if (codigo == QLatin1String("040")) {
        s.isenta += valor;
    } else if (codigo == QLatin1String("000") || codigo == QLatin1String("020")) {
        // The ICMS is rounded for each item and then added, so it may differ from the rate applied
        // to the base. Two items of 0.03 at 18 give 0.54 of a cent each, rounded to 1, and the
        // line shows 0.02; the rate over the base of 0.06 would give 0.01.
        s.base += valor;
        s.icms += icmsDe(valor, rate);
    } else {
        lancarRecusa(ErroNumero::RegraDeNegocio, Classe, membro,
                     prefixo + QStringLiteral(" possui item com CST:%1 não previsto pelo sistema").arg(codigo));
    }
}

// On the issued side the rate decides first: any positive rate sends the value to the base,
// whatever the CST. The CST matters only at a rate of zero, where "040" is exempt and the rest, a
// Null or unknown code included, goes to others. Nothing is refused here, unlike in somaRecebida.
void somaEmitida(Somas50& s, int64_t valor, const Variant& cst, const Currency& rate)
{
    s.total += valor;
    if (rate > Currency()) {
        s.base += valor;
        s.icms += icmsDe(valor, rate);
    } else if (!cst.ehNull() && cst.paraString() == QLatin1String("040")) {
        s.isenta += valor;
    } else {
        s.outras += valor;
    }
}

}  // namespace

// Record 50 of one day, a line for each rate and CFOP of an invoice. The groups are read first and
// the items of each are then fetched by a second query and summed in code, because the rounding to
// the even cent and the choice by CST are made item by item.
bool RegistrosDeEstoqueENotas::gera50(const char* membro, const QDateTime& dia, QString& Ds_Resultado,
                                      int32_t& Qt_Registros50, bool emitidas, const QString& Sg_UfEmpresaUsuaria,
                                      bool Ic_SomenteCombustivel)
{
    // Filled by the query function and read by the row function, both of which hold it by
    // reference. It has its value in time because the rows come out of that query.
    QString empresa;
    return gerar(
        membro, Ds_Resultado, Qt_Registros50, Escrita::Acrescentar,
        [&] {
            empresa = emitidas ? empresaDoSistema() : empresaUsuaria();
            return notasDoDia(emitidas ? Emitidas : Recebidas, empresaDoSistema(), dia);
        },
        [&](const db::Recordset& notas, Linhas& linhas) {
            // The received groups are made distinct in an inner query, so that the outer one may
            // sort by COALESCE over its columns; SQL engines commonly refuse such an ORDER BY
            // directly on a SELECT DISTINCT.
            db::Recordset grupos = consultar(
                membro, emitidas ? gruposEmitidos(notas, empresa)
                                 : QStringLiteral("SELECT G.Tx_Icms, G.Cd_CfopItem\r"
                                                  "FROM   (SELECT DISTINCT %1 AS Tx_Icms, I.Cd_CfopItem\r"
                                                  "        FROM   ItemNotaEntrada I\r"
                                                  "               INNER JOIN NotaEntrada N\r"
                                                  "                  ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                                  "                 AND N.No_Entrada = I.No_Entrada\r"
                                                  "        WHERE  %2) G\r%3")
                                       .arg(taxaEfetiva(), daEntrada(notas, empresa), porTaxaECfop("G")));
            for (; !grupos.Eof(); grupos.MoveNext()) {
                // The rate is kept twice: as a Variant, so that a Null group is searched with IS
                // NULL, and as a Currency for the calculations and the field.
                const Variant taxaDoGrupo = grupos.valor(QStringLiteral("Tx_Icms"));
                const Currency rate = dinheiro(grupos, "Tx_Icms");
                db::Recordset itens = consultar(
                    membro,
                    emitidas ? QStringLiteral("SELECT I.Qt_Unidade, I.Vl_UnitVenda, I.No_SitTributaria\r"
                                              "FROM   ItemNotaSaida I\r"
                                              "       INNER JOIN Produto R\r"
                                              "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                              "         AND R.Cd_Produto = I.Cd_Produto\r"
                                              "WHERE  %1  AND  I.Cd_CfopItem = %2\r  AND  %3\r")
                                   .arg(daSaida(notas, empresa), cfopLiteral(DialetoSql::de(ObVOSistema().ConnectionDb().motor()), grupos),
                                        igualA(QStringLiteral("I.Tx_Icms"), taxaDoGrupo))
                             : QStringLiteral("SELECT I.Qt_UnidadeItem, I.Vl_UnitNota, I.No_SitTributaria\r"
                                              "%1  AND  I.Cd_CfopItem = %2\r  AND  %3\r")
                                   .arg(itensRecebidos(notas, empresa, Ic_SomenteCombustivel), cfopLiteral(DialetoSql::de(ObVOSistema().ConnectionDb().motor()), grupos),
                                        igualA(taxaEfetiva(), taxaDoGrupo)));
                // The received groups are formed without the product join and without the fuel
                // condition, so a group may have no items left here and gets no line. A group of
                // Null CFOP also ends here, since its empty literal matches no item. An issued
                // group goes on instead, so that the test after the sums can refuse a Null CFOP by
                // name.
                if (!emitidas && itens.Eof())
                    continue;
                Somas50 s;
                for (; !itens.Eof(); itens.MoveNext()) {
                    const Variant cst = itens.valor(QStringLiteral("No_SitTributaria"));
                    if (emitidas)
                        somaEmitida(s, valorDoItem(itens, "Qt_Unidade", "Vl_UnitVenda"), cst, rate);
                    else
                        somaRecebida(s, valorDoItem(itens, "Qt_UnidadeItem", "Vl_UnitNota"), cst, rate, notas,
                                     membro);
                }
                if (emitidas && grupos.valor(QStringLiteral("Cd_CfopItem")).ehNull())
                    lancarRecusa(ErroNumero::Validacao, Classe, membro,
                                 QStringLiteral("Cfop Nulo no dia %1 nota fiscal %2")
                                     .arg(dataBR(notas, "Dt_Emissao"), textoDe(notas, "No_Nota")));
                LinhaDeRegistro r(Classe, membro, QStringLiteral("50"));
                // A received invoice must come with the supplier's document whatever the person's
                // type, whereas an issued one may be for a person without document and follows the
                // rules of pessoaPorTipo.
                if (emitidas)
                    pessoaPorTipo(r, notas);
                else
                    r.exigido(notas.valor(QStringLiteral("Cd_CgcCpf")), 14, &LinhaDeRegistro::digitos)
                        .texto(inscricaoEstadual(notas, "Cd_IEstRg"), 14);
                // An issued invoice is placed in the file by its issue day and a received one by
                // its delivery day, the same columns by which notasDoDia chose them.
                r.data(dataDe(notas, emitidas ? "Dt_Emissao" : "Dt_Entrega"));
                const Variant uf = notas.valor(QStringLiteral("Ds_SiglaUF"));
                // A customer without a state takes that of the user company; a supplier has no
                // such replacement, as a guess there would state a wrong origin for the goods.
                if (emitidas)
                    r.texto(uf.ehNull() ? Sg_UfEmpresaUsuaria : uf.paraString(), 2);
                else
                    r.exigido(uf, 2, &LinhaDeRegistro::texto);
                modeloSerieENumero(r, notas);
                linha50(r, notas, s, rate, textoDe(grupos, "Cd_CfopItem"), emitidas);
                linhas.escrever(r);
            }
        });
}

// The fuel choice does not exist for issued invoices, so gera50 gets false. The method's name is
// passed on so that an error raised in the shared code names the method that was called.
bool RegistrosDeEstoqueENotas::geraRegistro50NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                       int32_t& Qt_Registros50, const QString& Sg_UfEmpresaUsuaria)
{
    return gera50("geraRegistro50NfEmitida", Dt_Referencia, Ds_Resultado, Qt_Registros50, true, Sg_UfEmpresaUsuaria,
                  false);
}

// No state is passed, since gera50 replaces a missing one for issued invoices only.
bool RegistrosDeEstoqueENotas::geraRegistro50NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                        int32_t& Qt_Registros50, bool Ic_SomenteCombustivel)
{
    return gera50("geraRegistro50NfRecebida", Dt_Referencia, Ds_Resultado, Qt_Registros50, false, QString(),
                  Ic_SomenteCombustivel);
}

// Walks the invoices and, for each, its items, calling `linha` once per item. The counter starts
// again at zero for each invoice and goes by reference: it is `linha` that advances it, before
// writing, so the first number is 1 and an item may also be written without using one up, as 88C
// does with a complement.
bool RegistrosDeEstoqueENotas::porItem(const char* membro, QString& Ds_Resultado, int32_t& contagem,
                                       const std::function<QString()>& notas,
                                       const std::function<QString(const db::Recordset&)>& itensDaNota,
                                       const PorItem& linha)
{
    return gerar(membro, Ds_Resultado, contagem, Escrita::Acrescentar, notas,
                 [&](const db::Recordset& nota, Linhas& linhas) {
                     db::Recordset itens = consultar(membro, itensDaNota(nota));
                     int16_t item = 0;
                     for (; !itens.Eof(); itens.MoveNext())
                         linha(nota, itens, item, linhas);
                 });
}

// ---- Record 54 --------------------------------------------------------------

namespace {

// Fields 2 to 5, the other party and the invoice.
LinhaDeRegistro inicio54(const char* membro, const db::Recordset& nota)
{
    LinhaDeRegistro r(Classe, membro, QStringLiteral("54"));
    documentoPorTipo(r, nota);
    modeloSerieENumero(r, nota);
    return r;
}

// Fields 8 to 11: item number, product, quantity and value.
void itemDe54(LinhaDeRegistro& r, int16_t item, const QString& produto, const Currency& quantidade, int64_t valor)
{
    // The quantity goes in thousandths and the value in cents: 2.5 units at 4.00 are 2500 and
    // 1000. The twelve zeros at the end are fixed, and the callers continue directly with the
    // calculation base.
    r.zeros(QString::number(item), 3)
        .texto(produto, 14)
        .numero("Qt_Unidade", LinhaDeRegistro::milesimosAcima(quantidade), 11)
        .numero("Vl_Produto", valor, 12)
        .literal(QStringLiteral("0").repeated(12));
}

}  // namespace

// Checks an item's CST before numbering it or starting its line, so a refused item leaves nothing
// half written. The CST must be one of the eight listed with three characters, the same codes that
// somaRecebida has a place for.
bool RegistrosDeEstoqueENotas::geraRegistro54NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                        int32_t& Qt_Registros54, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro54NfRecebida";
    return porItem(
        Membro, Ds_Resultado, Qt_Registros54,
        [&] { return notasDoDia(RecebidasPorTipo, empresaUsuaria(), Dt_Referencia); },
        [&](const db::Recordset& notas) {
            return QStringLiteral("SELECT I.Cd_ProdutoItem, I.No_SitTributaria, I.Qt_UnidadeItem,\r"
                                  "       I.Vl_UnitNota, I.Cd_CfopItem, I.Vl_IcmsSTItem, I.Vl_IpiItem, I.No_Item,\r"
                                  "       CASE WHEN I.No_SitTributaria IN ('010', '030', '050', '060') THEN 0\r"
                                  "            ELSE I.Tx_Icms END AS Tx_Icms\r"
                                  "%1ORDER BY I.No_Item\r")
                .arg(itensRecebidos(notas, empresaUsuaria(), Ic_SomenteCombustivel));
        },
        [&](const db::Recordset& notas, const db::Recordset& itens, int16_t& item, Linhas& linhas) {
            const int64_t valor = valorDoItem(itens, "Qt_UnidadeItem", "Vl_UnitNota");
            const QString cst = textoDe(itens, "No_SitTributaria");
            static const QStringList validos{"000", "010", "020", "030", "040", "050", "060", "070"};
            if (itens.valor(QStringLiteral("No_SitTributaria")).ehNull() || !validos.contains(cst))
                lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                             QStringLiteral("Erro na exportação do Registro 54, nota fiscal:%1, emitida em:%2, "
                                            "Fornecedor:%3 possui item com CST:%4 não previsto pelo sistema")
                                 .arg(textoDe(notas, "No_Nota"), dataBR(notas, "Dt_Emissao"),
                                      textoDe(notas, "Cd_Fornecedor"), cst));
            // A missing CFOP is only announced here: after the message is closed the item still
            // gets its line. Records 53 and issued 50 refuse the same lack and stop.
            if (itens.valor(QStringLiteral("Cd_CfopItem")).ehNull())
                CaixaMensagem::atual().mostrar(
                    QStringLiteral("CFOP Item nota fiscal de entrada n°:%1, Fornecedor:%2, emitida em:%3 "
                                   "não foi informado.")
                        .arg(textoDe(notas, "No_Nota"), textoDe(notas, "Cd_Fornecedor"),
                             dataBR(notas, "Dt_Entrega")),
                    QStringLiteral("CFOP inválido"), vbOKOnly, vbExclamation);
            const Currency rate = dinheiro(itens, "Tx_Icms");
            // Base and rate are written together or not at all. An item of 50.00 with CST 020 at
            // 12 shows a base of 5000 and a rate of 1200; with CST 040 both are zero even if the
            // item has a rate stored.
            const bool tributado =
                rate > Currency() && (cst == QLatin1String("000") || cst == QLatin1String("020"));
            // The number written is the position among the items selected, not the stored No_Item.
            // When only fuel is asked for, items 1 and 3 of an invoice are written as 1 and 2.
            proximoItem(item);
            LinhaDeRegistro r = inicio54(Membro, notas);
            r.zeros(textoDe(itens, "Cd_CfopItem"), 4).texto(cst, 3);
            itemDe54(r, item, textoDe(itens, "Cd_ProdutoItem"), dinheiro(itens, "Qt_UnidadeItem"), valor);
            r.numero("Vl_BaseCalculo", tributado ? valor : 0, 12)
                .numero("Vl_IcmsSTItem", taxa(dinheiro(itens, "Vl_IcmsSTItem")), 12)
                .numero("Vl_IpiItem", taxa(dinheiro(itens, "Vl_IpiItem")), 12)
                .numero("Tx_Icms", tributado ? taxa(rate) : 0, 4);
            linhas.escrever(r);
        });
}

bool RegistrosDeEstoqueENotas::geraRegistro54NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                       int32_t& Qt_Registros54)
{
    static constexpr const char* Membro = "geraRegistro54NfEmitida";
    return porItem(
        Membro, Ds_Resultado, Qt_Registros54,
        [&] { return notasDoDia(Emitidas, empresaUsuaria(), Dt_Referencia); },
        [&](const db::Recordset& notas) {
            // Only items whose product is of type 1 are selected, so the others take no number and
            // the lines of an invoice stay consecutive. The items are read in the order of
            // No_Item, which therefore decides the numbers.
            return QStringLiteral("SELECT I.*, R.No_Tipo AS No_TipoProduto\r"
                                  "FROM   ItemNotaSaida I\r"
                                  "       INNER JOIN Produto R\r"
                                  "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                  "         AND R.Cd_Produto = I.Cd_Produto\r"
                                  "WHERE  %1  AND  R.No_Tipo = 1\r"
                                  "ORDER BY I.No_Item\r")
                .arg(daSaida(notas, empresaUsuaria()));
        },
        [&](const db::Recordset& notas, const db::Recordset& itens, int16_t& item, Linhas& linhas) {
            const int64_t valor = valorDoItem(itens, "Qt_Unidade", "Vl_UnitVenda");
            const Variant cst = itens.valor(QStringLiteral("No_SitTributaria"));
            // Tested ahead of the counter and of the line, because cst3 below turns the code into
            // text and needs one to complete. Any code that is present is accepted, unlike on the
            // received side with its fixed list.
            if (cst.ehNull())
                lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                             QStringLiteral("Erro na exportação do Registro 54, nota fiscal:%1, emitida em:%2 "
                                            "possui item sem CST")
                                 .arg(textoDe(notas, "No_Nota"), dataBR(notas, "Dt_Emissao")));
            proximoItem(item);
            LinhaDeRegistro r = inicio54(Membro, notas);
            r.exigido(itens.valor(QStringLiteral("Cd_CfopItem")), 4, &LinhaDeRegistro::zeros).literal(cst3(cst));
            itemDe54(r, item, textoDe(itens, "Cd_Produto"), dinheiro(itens, "Qt_Unidade"), valor);
            // Tx_BaseCalculo is the percentage of the value that is taxed, so icmsDe serves to
            // take it although no tax is involved: 200.00 at 61.11 gives 20000 cents times 0.6111,
            // a base of 12222.
            r.numero("Vl_BaseCalculo", icmsDe(valor, dinheiro(itens, "Tx_BaseCalculo")), 12)
                .numero("Vl_IcmsST", taxa(dinheiro(notas, "Vl_IcmsST")), 12)
                .numero("Vl_IPI", taxa(dinheiro(notas, "Vl_IPI")), 12)
                .numero("Tx_Icms", taxa(dinheiro(itens, "Tx_Icms")), 4);
            linhas.escrever(r);
        });
}

// ---- Record 53 --------------------------------------------------------------

namespace {

// Writes everything after the record's type for both directions. The two queries name their
// columns differently, so `emitida` must match the query the row came from; a wrong flag would ask
// for columns that the row does not have.
void linha53(LinhaDeRegistro& r, const db::Recordset& rs, const char* membro, bool emitida,
             const QString& Sg_UfEmpresaUsuaria)
{
    pessoaPorTipo(r, rs);
    r.data(dataDe(rs, emitida ? "Dt_Emissao" : "Dt_Entrega"));
    const Variant uf = rs.valor(QStringLiteral("Ds_SiglaUF"));
    r.texto(uf.ehNull() ? Sg_UfEmpresaUsuaria : uf.paraString(), 2);
    modeloSerieENumero(r, rs);
    // For a received invoice the CFOP is the least among its items and MIN passes over Nulls, so
    // this refusal means that no item at all has one. For an issued invoice the CFOP is part of
    // the grouping, and one item without it is enough.
    if (rs.valor(QStringLiteral("Cd_CfopItem")).ehNull())
        lancarRecusa(ErroNumero::Validacao, Classe, membro,
                     QStringLiteral("Cfop Nulo no dia %1 nota fiscal %2")
                         .arg(dataBR(rs, "Dt_Emissao"), textoDe(rs, "No_Nota")));
    // The issued amounts are sums over the items of the CFOP; the received ones are the invoice's
    // own columns. The other expenses and the cancelled mark are each read only on the side whose
    // query brings them.
    r.zeros(textoDe(rs, "Cd_CfopItem"), 4)
        .literal(emitida ? QStringLiteral("P") : QStringLiteral("T"))
        .numero("Vl_BaseST", taxa(dinheiro(rs, emitida ? "SomaDeVl_BaseCalculoIcmsStAnterior" : "Vl_BasCalIcmsST")),
                13)
        .numero("Vl_IcmsST", taxa(dinheiro(rs, emitida ? "SomaDeVl_IcmsStAnterior" : "Vl_IcmsST")), 13)
        .numero("Vl_OutrasDespesas", emitida ? 0 : taxa(dinheiro(rs, "Vl_OutrasDespesas")), 13)
        .literal(emitida && verdadeiro(rs, "Ic_Cancelada") ? QStringLiteral("S") : QStringLiteral("N"))
        .texto(QString(), 30);
}

}  // namespace

// The returned function runs after this call has ended, so it holds copies of what it uses;
// references to the parameters would no longer be valid by then.
ConstrutorDeRegistros::PorLinha RegistrosDeEstoqueENotas::linhas53(const char* membro, bool emitida,
                                                                   const QString& Sg_UfEmpresaUsuaria)
{
    return [=](const db::Recordset& rs, Linhas& linhas) {
        LinhaDeRegistro r(Classe, membro, QStringLiteral("53"));
        linha53(r, rs, membro, emitida, Sg_UfEmpresaUsuaria);
        linhas.escrever(r);
    };
}

bool RegistrosDeEstoqueENotas::geraRegistro53NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                       int32_t& Qt_Registros53, const QString& Sg_UfEmpresaUsuaria)
{
    static constexpr const char* Membro = "geraRegistro53NfEmitida";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros53, Escrita::Acrescentar,
        [&] {
            // The same list is put in the SELECT and in the GROUP BY, both under %1, so the two
            // cannot drift apart; a column added here enters both. It yields one row per invoice
            // and CFOP.
            static const QString grupo = QStringLiteral(
                "P.Cd_CgcCpf, P.Cd_IEstRg, P.No_TipoPessoa, N.Dt_Emissao, U.Ds_SiglaUF, T.Cd_Modelo,\r"
                "       T.Ds_Serie, T.Cd_SubSerie, N.Cd_TipoNF, N.No_Nota, I.Cd_CfopItem, N.Ic_Cancelada");
            // The condition on the earlier base is applied to the items before they are grouped.
            // Items without one add nothing, an invoice made only of them gets no line, and their
            // missing CFOP does not cause a refusal.
            return QStringLiteral("SELECT %1,\r"
                                  "       SUM(I.Vl_BaseCalculoIcmsStAnterior) AS SomaDeVl_BaseCalculoIcmsStAnterior,\r"
                                  "       SUM(I.Vl_IcmsStAnterior) AS SomaDeVl_IcmsStAnterior\r"
                                  "FROM   NotaSaida N\r"
                                  "       INNER JOIN ItemNotaSaida I\r"
                                  "          ON I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria\r"
                                  "         AND I.Cd_TipoNF = N.Cd_TipoNF AND I.No_Nota = N.No_Nota\r"
                                  "       INNER JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Pessoa\r"
                                  "%4"
                                  "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                                  "WHERE  N.Cd_PessoaUsuaria = %2\r"
                                  "  AND  %3\r"
                                  "  AND  T.Cd_Modelo = 1\r"
                                  "  AND  I.Vl_BaseCalculoIcmsStAnterior > 0\r"
                                  "GROUP BY %1\r"
                                  "ORDER BY N.No_Nota, N.Cd_TipoNF, COALESCE(I.Cd_CfopItem, '')\r")
                .arg(grupo, empresaDoSistema(),
                     entre(QStringLiteral("N.Dt_Emissao"), Dt_Referencia, Dt_Referencia), estadoDa("P", "", "INNER"));
        },
        linhas53(Membro, true, Sg_UfEmpresaUsuaria));
}

// One line per received invoice. Its CFOP comes from a subquery over the items, tied to the
// invoice by N, as the amounts are the invoice's own and need no grouping.
bool RegistrosDeEstoqueENotas::geraRegistro53NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                        int32_t& Qt_Registros53, const QString& Sg_UfEmpresaUsuaria,
                                                        bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro53NfRecebida";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros53, Escrita::Acrescentar,
        [&] {
            static const QString itens = QStringLiteral("FROM   ItemNotaEntrada I\r"
                                                        "       INNER JOIN Produto R\r"
                                                        "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                                        "         AND R.Cd_Produto = I.Cd_ProdutoItem\r"
                                                        "WHERE  I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria\r"
                                                        "  AND  I.No_Entrada = N.No_Entrada");
            // The same item text serves the subquery of the CFOP and the EXISTS of the fuel
            // choice. EXISTS keeps an invoice once however many fuel items it has, where a join
            // would repeat it, and it chooses invoices without changing their amounts.
            return notasDoDia(
                RecebidasPorTipo, empresaUsuaria(), Dt_Referencia,
                QStringLiteral(",\r       (SELECT MIN(I.Cd_CfopItem)\r%1) AS Cd_CfopItem").arg(itens),
                Ic_SomenteCombustivel
                    ? QStringLiteral("  AND  EXISTS (SELECT 1\r%1\r  AND  R.Fl_VendBomba <> 0)\r").arg(itens)
                    : QString());
        },
        linhas53(Membro, false, Sg_UfEmpresaUsuaria));
}

// ---- Records 88E and 88Q ----------------------------------------------------

namespace {

// Produto has no alias here, so the fuel condition is written out; the one from soCombustivel
// refers to R and would not be valid in this query.
QString produtosDaEmpresa(const QString& colunas, const QString& empresa, bool Ic_SomenteCombustivel)
{
    return QStringLiteral("SELECT %1\rFROM   Produto\rWHERE  Cd_PessoaUsuaria = %2\r%3ORDER BY Cd_Produto\r")
        .arg(colunas, empresa,
             Ic_SomenteCombustivel ? QStringLiteral("  AND  Fl_VendBomba <> 0\r") : QString());
}

}  // namespace

bool RegistrosDeEstoqueENotas::geraRegistro88e(QString& Ds_Resultado, int32_t& Qt_Registros88,
                                               bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88e";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros88, Escrita::Acrescentar,
        [&] {
            return produtosDaEmpresa(QStringLiteral("Cd_Produto, Cd_ProdutoSEF"), empresaUsuaria(),
                                     Ic_SomenteCombustivel);
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            const VOEmpresaUsuaria& empresa = *ObVOSistema().ObVOEmpresaUsuaria();
            // The SEF code is completed to five digits before it enters its wider text field: 17
            // is written as 00017 followed by blanks. A longer code keeps all its digits, since
            // rightJustified does not cut by default.
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("88E"));
            r.digitosATexto(empresa.Cd_CgcCpf, 14)
                .digitosATexto(empresa.Cd_IEstRg, 14)
                .texto(textoDe(rs, "Cd_Produto"), 14)
                .texto(QString::number(inteiro(rs, "Cd_ProdutoSEF")).rightJustified(5, QLatin1Char('0')), 14)
                .texto(QString(), 67);
            linhas.escrever(r);
        });
}

// For each product, finds its last ledger entry up to the end of the final day: the latest date
// first and, among entries of the same moment, the highest entry code. The end of the day is the
// limit so that entries made at any hour of it are included.
bool RegistrosDeEstoqueENotas::geraRegistro88q(const QDateTime& Dt_Final, QString& Ds_Resultado,
                                               int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88q";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros88, Escrita::Acrescentar,
        [&] { return produtosDaEmpresa(QStringLiteral("Cd_Produto"), empresaUsuaria(), Ic_SomenteCombustivel); },
        [&](const db::Recordset& produtos, Linhas& linhas) {
            // A fuel with a book page on the day stands at the page's
            // closing, as the consolidated stock of a closed day does.
            db::Recordset cardex = consultar(
                Membro, QStringLiteral("SELECT K.Cd_Produto, COALESCE((SELECT L.Qt_TotEstFechamento FROM Lmc L\r"
                                       "         WHERE L.Cd_PessoaUsuaria = K.Cd_PessoaUsuaria\r"
                                       "           AND L.Cd_Produto = K.Cd_Produto AND L.Dt_Lmc = %5),\r"
                                       "         K.Qt_Estoque) AS Qt_Estoque, K.Vl_CustoMedio\r"
                                       "FROM   Cardex K\r"
                                       "WHERE  K.Cd_PessoaUsuaria = %1\r"
                                       "  AND  K.Dt_Emissao <= %2\r"
                                       "  AND  K.Cd_Produto = %3\r"
                                       "ORDER BY K.Dt_Emissao DESC, K.Cd_LancamentoCardex DESC %4\r")
                            .arg(empresaUsuaria(), DialetoSql::endOfDay(Dt_Final),
                                 DALModulo::IntToSql(inteiro(produtos, "Cd_Produto"), false),
                                 DialetoSql::limit(1), DialetoSql::date(Dt_Final)));
            // A product with no ledger entry by that day has no known stock and is left out of the
            // file, which is different from a line with zero.
            if (cardex.Eof())
                return;
            // The stored stock and average cost, not four-decimal amounts:
            // the stock's value is their product, a half away from zero.
            const double estoque = numero(cardex, "Qt_Estoque");
            // Both amounts go through the signed field, since a ledger stock may be below zero. A
            // stock of 10.5 at a cost of 3.333 is 34.9965, or 3499.65 cents, and is written as
            // 3500. The cost is that of the ledger entry even when the stock came from the book
            // page.
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("88Q"));
            r.data(Dt_Final)
                .texto(textoDe(produtos, "Cd_Produto"), 14)
                .numeroComSinal("Qt_Estoque", std::llround(estoque * 1000), 13)
                .numeroComSinal("Vl_Estoque", std::llround(numero(cardex, "Vl_CustoMedio") * estoque * 100), 13)
                .literal(QStringLiteral("1"))
                .texto(QString(), 62);
            linhas.escrever(r);
        });
}

// ---- Record 88T -------------------------------------------------------------

namespace {

// Characters 1 to 3 and 5 to 8 of a plate, on the right of seven; a
// vehicle without a plate is seven blanks.
QString placa(const db::Recordset& rs, const char* campo)
{
    // The fourth character, the separator, is skipped: "ABC-1234" gives "ABC1234". Asking for
    // characters beyond the end of a shorter text gives an empty piece and no error, so a missing
    // plate needs no test of its own.
    const QString valor = textoDe(rs, campo);
    QString escrito = valor.left(3) + valor.mid(4, 4);
    return DALModulo::FixaTamanhoVariavel(escrito, 7, QStringLiteral(" "), 1);
}

}  // namespace

// One line per received invoice that names someone for the freight. The join with that person is
// INNER, so an invoice without one is left out, while the address joins are LEFT and do not cost a
// line.
bool RegistrosDeEstoqueENotas::geraRegistro88t(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                               int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88t";
    // Shared between the two functions below: the first sets it once the invoices are read, the
    // second uses it for the items of each.
    QString empresa;
    return gerar(
        Membro, Ds_Resultado, Qt_Registros88, Escrita::Acrescentar,
        [&] {
            db::Recordset notas = consultar(
                Membro,
                QStringLiteral(
                    "SELECT N.*, E.No_TipoPessoa AS No_TipoPessoaEmitente, E.Cd_CgcCpf AS Cd_CgcCpfEmitente,\r"
                    "       E.Cd_IEstRg AS Cd_IEstRgEmitente, UE.Ds_SiglaUF AS Ds_SiglaUFEmitente,\r"
                    "       F.Cd_CgcCpf AS Cd_CgcCpfTransportador, UT.Ds_SiglaUF AS Ds_SiglaUFTransportador,\r"
                    "       T.Cd_Modelo, T.Cd_SubSerie, T.Ds_Serie\r"
                    "FROM   NotaEntrada N\r"
                    "       INNER JOIN Pessoa E ON E.Cd_Pessoa = N.Cd_Fornecedor\r"
                    "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                    "%3"
                    "       INNER JOIN Pessoa F ON F.Cd_Pessoa = N.Cd_ForFrete\r"
                    "%4"
                    "WHERE  N.Cd_PessoaUsuaria = %1\r"
                    "  AND  %2\r"
                    "ORDER BY N.No_Nota, N.No_Entrada\r")
                    .arg(empresaDoSistema(), entre(QStringLiteral("N.Dt_Entrega"), Dt_Referencia, Dt_Referencia),
                         estadoDa("E", "E", "LEFT"), estadoDa("F", "T", "LEFT")));
            empresa = empresaUsuaria();
            return notas;
        },
        [&](const db::Recordset& notas, Linhas& linhas) {
            // The query only answers whether the invoice has any item left, with the fuel
            // condition when it is asked for; the rates and CFOPs it returns are not used. Without
            // such an item the invoice gets no line.
            if (consultar(Membro, QStringLiteral("SELECT I.Tx_Icms, I.Cd_CfopItem\r%1GROUP BY I.Tx_Icms, I.Cd_CfopItem\r")
                                      .arg(itensRecebidos(notas, empresa, Ic_SomenteCombustivel)))
                    .Eof())
                return;
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("88T"));
            r.exigido(notas.valor(QStringLiteral("Cd_CgcCpfEmitente")), 14, &LinhaDeRegistro::digitos)
                .texto(inscricaoEstadual(notas, "Cd_IEstRgEmitente"), 14)
                .data(dataDe(notas, "Dt_Entrega"))
                .exigido(notas.valor(QStringLiteral("Ds_SiglaUFEmitente")), 2, &LinhaDeRegistro::texto);
            modeloSerieENumero(r, notas);
            // The plates are written as they are because `placa` has already brought them to seven
            // characters; blanks in front are part of the field.
            r.literal(QStringLiteral("1"))
                .exigido(notas.valor(QStringLiteral("Cd_CgcCpfTransportador")), 14, &LinhaDeRegistro::digitos)
                .exigido(notas.valor(QStringLiteral("Ds_SiglaUFTransportador")), 2, &LinhaDeRegistro::texto)
                .literal(placa(notas, "Cd_Veiculo1"))
                .literal(placa(notas, "Cd_Veiculo2"))
                .literal(QStringLiteral(" ").repeated(7))
                .literal(QStringLiteral("0").repeated(28))
                .texto(QString(), 16);
            linhas.escrever(r);
        });
}

// ---- Records 88C and 88D ----------------------------------------------------

namespace {

// Fields 1 to 6 of 88C: the other party, the invoice and the item's CFOP.
LinhaDeRegistro inicio88c(const char* membro, const db::Recordset& nota, const db::Recordset& item)
{
    // The CFOP is taken from the item and the rest from the invoice. No date or state stands
    // between the document and the model, so this start cannot be shared with 88D.
    LinhaDeRegistro r(Classe, membro, QStringLiteral("88C"));
    documentoPorTipo(r, nota);
    modeloSerieENumero(r, nota);
    r.exigido(item.valor(QStringLiteral("Cd_CfopItem")), 4, &LinhaDeRegistro::zeros);
    return r;
}

// Closes a line of 88C after the product code. Only the quantity varies, in thousandths; the zeros
// and blanks that complete the record are the same for received and issued items.
void fim88c(LinhaDeRegistro& r, const Currency& quantidade)
{
    r.numero("Qt_Unidade", LinhaDeRegistro::milesimosAcima(quantidade), 11)
        .literal(QStringLiteral("0").repeated(36))
        .texto(QString(), 12);
}

}  // namespace

bool RegistrosDeEstoqueENotas::geraRegistro88cNfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                         int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88cNfRecebida";
    return porItem(
        Membro, Ds_Resultado, Qt_Registros88,
        [&] { return notasDoDia(Recebidas, empresaDoSistema(), Dt_Referencia); },
        [&](const db::Recordset& notas) {
            // The product is joined with LEFT, unlike in itensRecebidos, so that an item whose
            // product is not registered is still written. With the fuel choice on it is dropped
            // after all, as it has no pump mark to compare.
            return QStringLiteral(
                       "SELECT I.Qt_UnidadeItem, I.Vl_UnitNota, I.No_SitTributaria, I.Tx_Icms,\r"
                       "       I.Cd_CfopItem, I.Cd_ProdutoItem, R.No_Tipo\r"
                       "FROM   ItemNotaEntrada I\r"
                       "       INNER JOIN NotaEntrada N\r"
                       "          ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada\r"
                       "       LEFT JOIN Produto R\r"
                       "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_ProdutoItem\r"
                       "WHERE  %1%2ORDER BY I.No_Item\r")
                .arg(daEntrada(notas, empresaDoSistema()), soCombustivel(Ic_SomenteCombustivel));
        },
        [&](const db::Recordset& notas, const db::Recordset& itens, int16_t& item, Linhas& linhas) {
            proximoItem(item);
            LinhaDeRegistro r = inicio88c(Membro, notas, itens);
            r.literal(cst3(itens.valor(QStringLiteral("No_SitTributaria"))))
                .zeros(QString::number(item), 3)
                .exigido(itens.valor(QStringLiteral("Cd_ProdutoItem")), 14, &LinhaDeRegistro::texto);
            fim88c(r, dinheiro(itens, "Qt_UnidadeItem"));
            linhas.escrever(r);
        });
}

// Splits the items in three. Goods, type 1, take the next number and their product code; a
// complement among them is written with the number 997; an item of another type has 998 and no
// product code.
bool RegistrosDeEstoqueENotas::geraRegistro88cNfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                        int32_t& Qt_Registros88)
{
    static constexpr const char* Membro = "geraRegistro88cNfEmitida";
    return porItem(
        Membro, Ds_Resultado, Qt_Registros88,
        [&] { return notasDoDia(EmitidasSemCidade, empresaUsuaria(), Dt_Referencia); },
        [&](const db::Recordset& notas) {
            return QStringLiteral(
                       "SELECT I.Cd_CfopItem, I.No_SitTributaria, I.Cd_Produto, I.Qt_Unidade,\r"
                       "       R.Fl_Complemento, R.No_Tipo AS No_TipoProduto\r"
                       "FROM   ItemNotaSaida I\r"
                       "       LEFT JOIN Produto R\r"
                       "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_Produto\r"
                       "WHERE  %1ORDER BY I.No_Item\r")
                .arg(daSaida(notas, empresaUsuaria()));
        },
        [&](const db::Recordset& notas, const db::Recordset& itens, int16_t& item, Linhas& linhas) {
            LinhaDeRegistro r = inicio88c(Membro, notas, itens);
            if (inteiro(itens, "No_TipoProduto") == 1) {
                const bool complemento = inteiro(itens, "Fl_Complemento") == 1;
                // A complement does not advance the counter, so the goods around it stay
                // consecutive: goods, complement, goods are written as 001, 997 and 002.
                if (!complemento)
                    proximoItem(item);
                r.literal(cst3(itens.valor(QStringLiteral("No_SitTributaria"))))
                    .zeros(complemento ? QStringLiteral("997") : QString::number(item), 3)
                    .exigido(itens.valor(QStringLiteral("Cd_Produto")), 14, &LinhaDeRegistro::texto);
            } else {
                // These six characters fill two fields at once, three for the CST and three for
                // the item number, and the blanks after them take the place of the product code.
                // The line keeps its length, and fim88c can follow as in the other case.
                r.literal(QStringLiteral("000998")).texto(QString(), 14);
            }
            fim88c(r, dinheiro(itens, "Qt_Unidade"));
            linhas.escrever(r);
        });
}

// Record 88D of one day, a line for each rate and CFOP of an invoice as the items hold them; the
// rate only separates the groups and is not written. An invoice without selected items has no
// groups and so no line.
bool RegistrosDeEstoqueENotas::gera88d(const char* membro, const QDateTime& dia, QString& Ds_Resultado,
                                       int32_t& Qt_Registros88, bool emitidas, bool Ic_SomenteCombustivel)
{
    return gerar(
        membro, Ds_Resultado, Qt_Registros88, Escrita::Acrescentar,
        [&] { return notasDoDia(emitidas ? Emitidas : Recebidas, empresaDoSistema(), dia); },
        [&](const db::Recordset& notas, Linhas& linhas) {
            // The received groups come through itensRecebidos, so the fuel condition and the
            // product join apply before grouping. No group can turn out empty later, and the loop
            // needs no test like the one in gera50.
            db::Recordset grupos = consultar(
                membro, emitidas ? gruposEmitidos(notas, empresaDoSistema())
                                 : QStringLiteral("SELECT I.Tx_Icms, I.Cd_CfopItem\r%1GROUP BY I.Tx_Icms, I.Cd_CfopItem\r%2")
                                       .arg(itensRecebidos(notas, empresaUsuaria(), Ic_SomenteCombustivel),
                                            porTaxaECfop("I")));
            for (; !grupos.Eof(); grupos.MoveNext()) {
                LinhaDeRegistro r(Classe, membro, QStringLiteral("88D"));
                if (emitidas)
                    pessoaPorTipo(r, notas);
                else
                    r.exigido(notas.valor(QStringLiteral("Cd_CgcCpf")), 14, &LinhaDeRegistro::digitos)
                        .texto(inscricaoEstadual(notas, "Cd_IEstRg"), 14);
                // The state is required in both directions; the user company's state is not used
                // in its place as record 50 does for a customer.
                r.data(dataDe(notas, emitidas ? "Dt_Emissao" : "Dt_Entrega"))
                    .exigido(notas.valor(QStringLiteral("Ds_SiglaUF")), 2, &LinhaDeRegistro::texto);
                modeloSerieENumero(r, notas);
                // The two dates are the invoice's issue and the departure of the goods. Only
                // received invoices have a departure column read here; for an issued one the issue
                // day is written in both places.
                r.exigido(grupos.valor(QStringLiteral("Cd_CfopItem")), 4, &LinhaDeRegistro::zeros)
                    .data(dataDe(notas, "Dt_Emissao"))
                    .data(dataDe(notas, emitidas ? "Dt_Emissao" : "Dt_Saida"))
                    .texto(QString(), 61);
                linhas.escrever(r);
            }
        });
}

// Passes false for the direction, which makes gera88d take the delivery day and the supplier, and
// hands on the fuel choice.
bool RegistrosDeEstoqueENotas::geraRegistro88dNfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                         int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    return gera88d("geraRegistro88dNfRecebida", Dt_Referencia, Ds_Resultado, Qt_Registros88, false,
                   Ic_SomenteCombustivel);
}

// The last argument is the fuel choice, which gera88d looks at only for received invoices; false
// is there to fill it.
bool RegistrosDeEstoqueENotas::geraRegistro88dNfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                        int32_t& Qt_Registros88)
{
    return gera88d("geraRegistro88dNfEmitida", Dt_Referencia, Ds_Resultado, Qt_Registros88, true, false);
}
