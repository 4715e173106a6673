/*
 * Enters a supplier and a purchase note on the back office's screens by keys and clicks, as a
 * person would, and checks in the station's database what those steps store. The supplier comes
 * first, since the code cadastrarFornecedor returns is what the note's steps type. digitarCompra
 * then fills header, items, tank discharges and the account payable, and concluirCompra asks for
 * the conclusion and hands back the answer. The steps share numeroDaNota, by which the queries
 * find the note, and the channel's single focus: many start where the previous one left it, so
 * their order matters. A fatal assertion leaves just the function it fails in, hence the
 * ASSERT_NO_FATAL_FAILURE around nested steps.
 */
#include "TesteDasComprasDaRetaguarda.h"

#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"

#include <QRegularExpression>

namespace teste {

namespace {
const QString TelaDoFornecedor = QStringLiteral("Fornecedor");
// Also the window part of the "window/control" paths that clicarNaNota and alterarCompra build.
const QString TelaDaNota = QStringLiteral("NotaEntrada");
const QString Incluido = QStringLiteral("Registro incluído com sucesso!");
// Where a slip's due-date factor counts from, and the day its second cycle starts at 1000.
const QDate BaseDoFator(1997, 10, 7);
const QDate SegundoCiclo(2025, 2, 22);
}  // namespace

TesteDasComprasDaRetaguarda::ItemDaCompra TesteDasComprasDaRetaguarda::combustivelComprado()
{
    // The total is typed into the note as given, never computed from litres and price, so the
    // constants have to agree with each other.
    return {EstacaoDemo::Combustivel, TanqueDoCombustivel, LitrosComprados, PrecoDeCompra, TotalDaCompra};
}

TesteDasComprasDaRetaguarda::TesteDasComprasDaRetaguarda(const QString& executavelZAV, const QString& ecfsim,
                                                         const QString& executavelVarnelo)
    : TesteDoFaturamento(executavelZAV, ecfsim, executavelVarnelo)
{
}

void TesteDasComprasDaRetaguarda::digitarEm(const QString& pagina, const QString& campo, const QString& texto,
                                            bool apagar)
{
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, pagina, campo));
    // Erasing is for fields that may already hold a value, such as the note's number; otherwise
    // the keys go to the field as it stands.
    if (apagar) {
        ASSERT_NO_FATAL_FAILURE(apagarNoFoco(retaguarda));
    }
    digitarNoFoco(retaguarda, texto);
}

// Presses nothing when the focus is already on the field. It goes only the way Enter goes, so
// callers must ask for fields in the screen's own order.
void TesteDasComprasDaRetaguarda::irComEnter(const QString& campo)
{
    // Enter walks a sub-editor's fields (Tab stays on its grid); they have fewer than these.
    constexpr int Campos = 40;
    // Each Enter moves the focus once the screen has handled it: the next waits for that.
    for (int i = 0; i < Campos && retaguarda.ler(ClienteDoCanal::Foco).nome != campo; ++i) {
        // Read before the key goes out: read afterwards, it could already be the new field, and
        // the wait below would run to its deadline.
        const QString antes = retaguarda.ler(ClienteDoCanal::Foco).nome;
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
        ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(ClienteDoCanal::Foco).nome != antes; }, Prazo))
            << "Enter left the focus on " << antes.toStdString() << texto(retaguarda.dialogosSemResposta());
    }
    // The loop also ends when its count runs out, so arrival is asserted here.
    ASSERT_EQ(retaguarda.ler(ClienteDoCanal::Foco).nome.toStdString(), campo.toStdString());
}

void TesteDasComprasDaRetaguarda::digitarComEnter(const QString& campo, const QString& texto)
{
    ASSERT_NO_FATAL_FAILURE(irComEnter(campo));
    digitarNoFoco(retaguarda, texto);
}

// Returns the new supplier's code as text, ready to be typed into the note. Because it returns a
// value, it can't use ASSERT_ macros, which need a void function; it goes on after a failed step
// and the failures are only recorded.
QString TesteDasComprasDaRetaguarda::cadastrarFornecedor()
{
    abrirCadastro(retaguarda, QStringLiteral("mnuCadFornecedor"), TelaDoFornecedor);
    pedirComando(retaguarda, QStringLiteral("mnuEdicaoIncluir"));
    EXPECT_TRUE(esperarAte([&] { return retaguarda.ler(ClienteDoCanal::Foco).nome == u"No_TipoPessoa"; }, Prazo))
        << retaguarda.ler(ClienteDoCanal::Foco).nome.toStdString();
    escolherNoFoco(retaguarda, QStringLiteral("JURÍDICA"));
    teclarNoFoco(retaguarda, QStringLiteral("Return"));
    // Only the digits are typed, while the query below compares with the constant as written, so
    // the supplier is found only if the register stores the number in the constant's form.
    digitarEm({}, QStringLiteral("Cd_CgcCpf"), QString(CnpjDoFornecedor).remove(QRegularExpression(QStringLiteral("\\D"))));
    // Typed in lower case, yet alterarCompra waits for the name exactly as the constant has it.
    digitarEm({}, QStringLiteral("Nm_Pessoa"), NomeDoFornecedor.toLower());
    digitarEm({}, QStringLiteral("Cd_IestRg"), QStringLiteral("isenta"));
    irAoCampo(retaguarda, {}, QStringLiteral("Cd_Uf"));
    escolherNoFoco(retaguarda, QStringLiteral("SAO PAULO"));
    irAoCampo(retaguarda, {}, QStringLiteral("Cd_Cidade"));
    escolherNoFoco(retaguarda, QStringLiteral("SAO PAULO"));
    digitarEm({}, QStringLiteral("Cd_Logradouro"), QStringLiteral("1"), true);
    digitarEm({}, QStringLiteral("Cd_Bairro"), QStringLiteral("1"), true);
    pedirConclusao(retaguarda);
    EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), Incluido.toStdString());
    return estacao
        .ler(QStringLiteral("SELECT F.Cd_Fornecedor FROM Fornecedor F INNER JOIN Pessoa P ON P.Cd_Pessoa = F.Cd_Fornecedor "
                            "WHERE F.Cd_PessoaUsuaria = %1 AND P.Cd_CgcCpf = '%2'")
                 .arg(EstacaoDemo::Empresa)
                 .arg(CnpjDoFornecedor))
        .paraString();
}

void TesteDasComprasDaRetaguarda::pressionarNoFoco(const QString& botao)
{
    // Space presses whatever button has the focus, so the wait keeps it from landing on another
    // control.
    ASSERT_NO_FATAL_FAILURE(esperarFoco(botao));
    teclarNoFoco(retaguarda, QStringLiteral("Space"));
}

void TesteDasComprasDaRetaguarda::clicarNaNota(const QString& botao)
{
    clicarEm(retaguarda, TelaDaNota + u'/' + botao);
}

void TesteDasComprasDaRetaguarda::esperarFoco(const QString& campo)
{
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(ClienteDoCanal::Foco).nome == campo; }, Prazo))
        << "focus on " << retaguarda.ler(ClienteDoCanal::Foco).nome.toStdString() << ", not "
        << campo.toStdString() << texto(retaguarda.dialogosSemResposta());
}

// With `primeiro` the page counts as open once that control has the focus. With it empty, any
// change of focus will do, for a page whose first stop is not one of its controls.
void TesteDasComprasDaRetaguarda::abrirPagina(const QString& tecla, const QString& primeiro)
{
    const QString antes = retaguarda.ler(ClienteDoCanal::Foco).nome;
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, tecla));
    if (!primeiro.isEmpty()) {
        esperarFoco(primeiro);
        return;
    }
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(ClienteDoCanal::Foco).nome != antes; }, Prazo))
        << tecla.toStdString() << " left the focus on " << antes.toStdString();
}

// Used for inclusion and alteration alike. It ends with the focus still on the supplier's field;
// the caller's next key or field makes the screen leave it.
void TesteDasComprasDaRetaguarda::digitarChave(const QString& fornecedor)
{
    ASSERT_NO_FATAL_FAILURE(esperarFoco(QStringLiteral("Cd_TipoNF")));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("NOTA FISCAL DE ENTRADA")));
    ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("No_Nota"), numeroDaNota, true));
    ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("Cd_Fornecedor"), fornecedor, true));
}

void TesteDasComprasDaRetaguarda::digitarCabecalho(const QString& fornecedor, const QDate& dia, const QString& produtos,
                                                   int desconto, const QString& total)
{
    pedirComando(retaguarda, QStringLiteral("mnuEdicaoIncluir"));
    ASSERT_NO_FATAL_FAILURE(digitarChave(fornecedor));
    ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("Dt_Emissao"), dia.toString(QStringLiteral("dd/MM/yyyy"))));
    // The exit and delivery dates follow the issue's.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    // The general page is the one shown.
    if (desconto != 0) {
        ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("Vl_DescontoGeral"), QString::number(desconto)));
    }
    ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("Vl_TotProd"), produtos));
    ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("Vl_Total"), total));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_Operacao")));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("COMPRA P/COMERCIALIZAÇÃO")));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("No_TipoFrete")));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("CIF (FRETE PAGO PELO FORNECEDOR)")));
    // The supplier brings the fuel himself.
    ASSERT_NO_FATAL_FAILURE(digitarEm({}, QStringLiteral("Cd_ForFrete"), fornecedor));
    teclarNoFoco(retaguarda, QStringLiteral("Return"));
}

void TesteDasComprasDaRetaguarda::alterarCompra(const QString& fornecedor)
{
    abrirCadastro(retaguarda, QStringLiteral("mnuMovNotaEntradaCompra"), TelaDaNota);
    pedirComando(retaguarda, QStringLiteral("mnuEdicaoAlterar"));
    ASSERT_NO_FATAL_FAILURE(digitarChave(fornecedor));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(pressionarNoFoco(QStringLiteral("cmdBuscarDadosPersistidos")));
    // Both conditions are needed: the focus leaving the button shows the search was handled, and
    // the supplier's name shows the note was loaded.
    ASSERT_TRUE(esperarAte([&] {
        return retaguarda.ler(ClienteDoCanal::Foco).nome != u"cmdBuscarDadosPersistidos"
               && retaguarda.ler(TelaDaNota + QStringLiteral("/Nm_Fornecedor")).texto == NomeDoFornecedor;
    }, Prazo)) << texto(retaguarda.dialogosSemResposta());
}

// `numero` counts from 1 and is both the item's place and the number of rows the note must have
// once it is stored. Only the first item opens the page and presses the include button.
void TesteDasComprasDaRetaguarda::digitarItem(const ItemDaCompra& item, int numero)
{
    if (numero == 1) {
        ASSERT_NO_FATAL_FAILURE(abrirPagina(QStringLiteral("Alt+I"), QStringLiteral("cmdIncluirItem")));
        ASSERT_NO_FATAL_FAILURE(pressionarNoFoco(QStringLiteral("cmdIncluirItem")));
    }
    // After an item the next is proposed at once.
    ASSERT_NO_FATAL_FAILURE(esperarFoco(QStringLiteral("Cd_ProdutoItem")));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, QString::number(item.produto)));
    // The fields stand in the order Enter visits them. The first element spells out std::pair so
    // that the plain braces after it can convert to the same type.
    for (const auto& [campo, valor] : {std::pair{"No_SitTributaria", QStringLiteral("060")},
                                       {"Qt_UnidadeItem", QString::number(item.litros)},
                                       {"Vl_UnitNota", item.preco},
                                       {"Vl_TotalItem", item.total}})
        ASSERT_NO_FATAL_FAILURE(digitarComEnter(QLatin1String(campo), valor));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    // Enter never reaches a sub-editor's conclusion from its last field: the person clicks it.
    ASSERT_NO_FATAL_FAILURE(clicarNaNota(QStringLiteral("cmdConcluirItem")));
    // The item's row is awaited before returning, so the next item isn't typed while this one is
    // still being stored.
    esperarLinhas(QStringLiteral("ItemNotaEntrada WHERE No_Entrada = ") + entradaNoBanco(), numero);
}

// Works like digitarItem on the discharge page. The item's whole quantity goes into its one tank.
void TesteDasComprasDaRetaguarda::digitarDescarga(const ItemDaCompra& item, int numero)
{
    if (numero == 1) {
        ASSERT_NO_FATAL_FAILURE(abrirPagina(QStringLiteral("Alt+D"), QStringLiteral("cmdIncluirDescarga")));
        ASSERT_NO_FATAL_FAILURE(pressionarNoFoco(QStringLiteral("cmdIncluirDescarga")));
    }
    ASSERT_NO_FATAL_FAILURE(esperarFoco(QStringLiteral("No_Tanque")));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, QString::number(item.tanque)));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(esperarFoco(QStringLiteral("cmdBuscaItemDescarga")));
    // Runs the item search; the quantity can be typed only once the focus has come back from it.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Space")));
    ASSERT_NO_FATAL_FAILURE(esperarFoco(QStringLiteral("Qt_UnidadeDescarga")));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, QString::number(item.litros)));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(clicarNaNota(QStringLiteral("cmdConcluirDescarga")));
    esperarLinhas(QStringLiteral("Descarga WHERE No_Entrada = ") + entradaNoBanco(), numero);
}

void TesteDasComprasDaRetaguarda::digitarConta(const QDate& vencimento, const QString& total)
{
    ASSERT_NO_FATAL_FAILURE(abrirPagina(QStringLiteral("Alt+N"), {}));
    // The page itself takes the focus, none of its buttons: the person clicks "Incluir".
    ASSERT_NO_FATAL_FAILURE(clicarNaNota(QStringLiteral("cmdIncluirContaAPagar")));
    ASSERT_NO_FATAL_FAILURE(esperarFoco(QStringLiteral("Cd_TipoContaAPagar")));
    // Chooses the account's type by position, one entry down, so it depends on the order of the
    // list.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Down")));
    ASSERT_NO_FATAL_FAILURE(digitarComEnter(QStringLiteral("Id_DocumentoFornecedor"), numeroDaNota + QStringLiteral("-1")));
    ASSERT_NO_FATAL_FAILURE(irComEnter(QStringLiteral("Cd_FPag")));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("BANCARIA")));
    // Dropping the comma gives cents only because the total has exactly two decimals and no
    // thousands separator: "1234,50" becomes 123450.
    const qint64 centavos = QString(total).remove(u',').toLongLong();
    ASSERT_NO_FATAL_FAILURE(digitarComEnter(QStringLiteral("No_CodigoBarras"), linhaDigitavel(centavos, vencimento)));
    ASSERT_NO_FATAL_FAILURE(clicarNaNota(QStringLiteral("cmdConcluirContaAPagar")));
    esperarLinhas(QStringLiteral("ContaAPagarDeNotaEntrada WHERE No_Nota = %1").arg(numeroDaNota), 1);
}

void TesteDasComprasDaRetaguarda::esperarLinhas(const QString& deOnde, int linhas)
{
    // The count must match exactly; an extra row fails the wait just as a missing one does.
    ASSERT_TRUE(esperarAte([&] { return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ") + deOnde).paraLong() == linhas; },
                           Prazo))
        << deOnde.toStdString() << texto(retaguarda.dialogosSemResposta());
}

void TesteDasComprasDaRetaguarda::digitarCompra(const QString& fornecedor, const QDate& dia, const QList<ItemDaCompra>& itens,
                                                int desconto)
{
    double soma = 0;
    for (const ItemDaCompra& item : itens)
        soma += QString(item.total).replace(u',', u'.').toDouble();
    // Two items of "1500,00" and "250,50" with a discount of 50 give "1750,50" for the products
    // and "1700,50" for the note, which is also the amount of the account payable.
    const auto emReais = [](double v) { return QString::number(v, 'f', 2).replace(u'.', u','); };
    const QString total = emReais(soma - desconto);
    abrirCadastro(retaguarda, QStringLiteral("mnuMovNotaEntradaCompra"), TelaDaNota);
    ASSERT_NO_FATAL_FAILURE(digitarCabecalho(fornecedor, dia, emReais(soma), desconto, total));
    for (int i = 0; i < itens.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(digitarItem(itens[i], i + 1));
    // Discharges wait until every item is in, because each loop opens its page only on its first
    // turn.
    for (int i = 0; i < itens.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(digitarDescarga(itens[i], i + 1));
    digitarConta(dia.addDays(30), total);
}

QString TesteDasComprasDaRetaguarda::concluirCompra()
{
    pedirConclusao(retaguarda);
    return respostaDaConclusao(retaguarda);
}

QString TesteDasComprasDaRetaguarda::entradaNoBanco() const
{
    // A subquery to embed in other queries. While the note isn't stored it yields NULL, which
    // equals nothing, so esperarLinhas counts 0 and keeps waiting.
    return QStringLiteral("(SELECT No_Entrada FROM NotaEntrada WHERE Cd_PessoaUsuaria = %1 AND No_Nota = %2)")
        .arg(EstacaoDemo::Empresa)
        .arg(numeroDaNota);
}

int TesteDasComprasDaRetaguarda::entradaDaCompra()
{
    return static_cast<int>(estacao.ler(QStringLiteral("SELECT No_Entrada FROM NotaEntrada WHERE No_Entrada = ")
                                        + entradaNoBanco())
                                .paraLong());
}

QString TesteDasComprasDaRetaguarda::linhaDigitavel(qint64 centavos, const QDate& vencimento)
{
    const qint64 dias = BaseDoFator.daysTo(vencimento);
    // The factor has four digits: 21/02/2025 gives 9999, and the next day, which would need five,
    // starts again at 1000.
    const qint64 fator = vencimento < SegundoCiclo ? dias : 1000 + SegundoCiclo.daysTo(vencimento);
    // 3 + 30 + 4 + 10 digits make 47. Zeros pad the last two parts, so 123450 cents becomes
    // 0000123450; the widths are minimums, and a longer value would lengthen the line.
    return QStringLiteral("237") + QString(30, QLatin1Char('1')) + QStringLiteral("%1").arg(fator, 4, 10, QLatin1Char('0'))
           + QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0'));
}

}  // namespace teste
