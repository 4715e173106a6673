/*
 * Checks printed invoices and slips, read back from their PDFs, against the page that the database
 * and the station's layout call for, and collects one line of text per difference.
 * divergenciasDosImpressos turns a PDF into lines of text, takes the document's number from its
 * column and uses it as the key to read the rows. From those rows camposDaNota or camposDaBoleta
 * builds the expected fields, which conferirPagina looks for line by line. Places start in
 * millimetres and become character columns in colunaDe, so the font size must be known first. The
 * list `d` gathers the differences, and cadaUmaVez ends by comparing the numbers read with those
 * asked for.
 */
#include "ConferenciaDosImpressos.h"

#include "ArquivoIni.h"
#include "ColunasDoPdf.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "Variant.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <map>

namespace teste {

namespace {

// A text a form places: its field, its place in millimetres and the text
// as the printer writes it, blanks included.
struct Campo {
    // Serves only to name the field in a difference; the match uses the place and the text.
    QString nome;
    int esquerda;
    int topo;
    // Blanks in front count: colunaDe adds them to the column, so a right-aligned figure is looked
    // for where its first digit falls, not at the field's left.
    QString texto;
};

// A kind of document's font size (points) and left margin (mm), as the station's Vexo.ini sets them.
struct Forma {
    double pontos;
    int margemEsquerda;
};

using Linha = QHash<QString, Variant>;

// Liberation Mono's advance, in ems.
constexpr double Avanco = 1229.0 / 2048.0;

// Both settings share the section and differ by the suffix, "NF" or "Boleta". A size that does not
// parse gives 0, which divergenciasDosImpressos refuses before anything divides by it.
Forma formaDe(EstacaoDaEstrada& estacao, const QString& secao, const QString& sufixo)
{
    const QString ini = estacao.caminho(QStringLiteral("Vexo.ini"));
    return {ArquivoIni::lerPerfil(ini, secao, QStringLiteral("Qt_TamanhoFonteImpressora") + sufixo).toDouble(),
            ArquivoIni::lerPerfil(ini, secao, QStringLiteral("Qt_MargemEsquerda") + sufixo).toInt()};
}

// The first row of the query as named columns, each column written "expression AS name".
Linha linhaNomeada(EstacaoDaEstrada& estacao, const QStringList& colunas, const QString& resto)
{
    // The values come back by position, so the list of columns is both the SELECT's order and the
    // source of the names below.
    const QList<QList<Variant>> linhas = estacao.linhas(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + u' ' + resto);
    Linha r;
    // An empty hash is how callers tell that no row exists; a row found has a key for each column,
    // even where its value is null.
    if (linhas.isEmpty())
        return r;
    // The last section after " AS " is taken because the expression itself may be long, as the
    // subselect that ends in "AS CidadeDaEmpresa".
    for (qsizetype i = 0; i < colunas.size(); ++i)
        r.insert(colunas.at(i).section(QStringLiteral(" AS "), -1), linhas.first().at(i));
    return r;
}

// A null becomes an empty text, and conferirPagina expects no ink for a blank field, so a column
// without a value asks nothing of the page.
QString texto(const Linha& l, const QString& nome)
{
    const Variant v = l.value(nome);
    return v.ehNull() || v.ehEmpty() ? QString() : v.paraString();
}

// A null counts as 0, so the tests made on the result (house number 0, receivable above 0, bank
// 389) treat it as no value.
double numero(const Linha& l, const QString& nome)
{
    const Variant v = l.value(nome);
    return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble();
}

// A null date gives an empty text rather than a formatted default date.
QString data(const Linha& l, const QString& nome, const char* formato)
{
    const Variant v = l.value(nome);
    return v.ehNull() || v.ehEmpty() ? QString() : v.paraData().toString(QLatin1String(formato));
}

// The digits with thousands grouped by points, at least six of them ("000.123").
QString comZeros(qint64 n)
{
    // Grouping runs from the right, so an insertion never shifts a position still to come: 1234567
    // gets a point at 4, then at 1, giving "1.234.567". Stopping at 0 keeps a point from leading
    // the six digits.
    QString digitos = QString::number(n).rightJustified(6, u'0');
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, u'.');
    return digitos;
}

// Brazilian figures of that many decimals, thousands grouped; halves away from zero.
QString figura(double v, int casas)
{
    // The nudge of 1e-9 away from zero lifts halves that binary fractions hold just below the
    // half: 1.005 * 100 is 100.49999999999999, which alone would round to 100, and with the nudge
    // gives 101 and "1,01".
    const double escala = std::pow(10.0, casas);
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(std::round(v * escala + (v < 0 ? -1e-9 : 1e-9)) / escala, 'f', casas);
}

// A text trimmed and made exactly that wide: cut, or filled with blanks on the left (right-aligned).
QString aDireita(const QString& t, int largura)
{
    // Too long a text keeps its left part, so a figure loses its last digits: "12.345,678" in 8
    // becomes "12.345,6".
    return t.trimmed().left(largura).rightJustified(largura);
}

// As aDireita, but the blanks go on the right, where they do not move the ink's column.
QString aEsquerda(const QString& t, int largura)
{
    return t.trimmed().left(largura).leftJustified(largura);
}

// The names are matched letter by letter with the page, accents and abbreviations included. A code
// not in the table gives an empty text, so nothing is expected in that field.
QString operacao(int codigo)
{
    static const QHash<int, QString> textos = {
        {31, QStringLiteral("DEVOLUCAO COMODATO")},     {30, QStringLiteral("DEVOLUCAO COMPRA")},
        {32, QStringLiteral("DEV.MERC.REC.P/DEMON.")},  {91, QStringLiteral("NOTA DE CUPOM")},
        {90, QStringLiteral("OUTRAS SAIDAS")},          {10, QStringLiteral("VENDA")},
        {11, QStringLiteral("VENDA IMOBILIZADO")},      {92, QStringLiteral("REMESSA P/CONSERTO")},
        {81, QStringLiteral("BONIF.DOAÇÃO OU BRINDE")}, {93, QStringLiteral("RECLAMAÇÃO GARANTIA")},
    };
    return textos.value(codigo);
}

// The address line: street type, street, house number (none for 0) and complement.
QString endereco(const Linha& l, const QString& sufixo)
{
    // The suffix must be the one given to colunasDoDestinatario, since it is part of the column
    // names. The number passes through figura and gets its thousands point: "RUA", "DAS FLORES",
    // 1234 and no complement give "RUA. DAS FLORES, 1.234". The point and the comma stay even when
    // the street is missing, so the line is never blank.
    const qint64 imovel = static_cast<qint64>(numero(l, QStringLiteral("No_Imovel") + sufixo));
    return (texto(l, QStringLiteral("Ds_AbreviadoTipoLogradouro")).trimmed() + QStringLiteral(". ")
            + texto(l, QStringLiteral("Nm_Logradouro")) + QStringLiteral(", ")
            + (imovel == 0 ? QString() : figura(static_cast<double>(imovel), 0)) + u' '
            + texto(l, QStringLiteral("Ds_Complemento") + sufixo))
        .trimmed();
}

// A quantity without thousands points and without trailing zeros, but with one decimal at least:
// 1234.5 goes from "1.234,500" to "1234,5", and 2 from "2,000" to "2,0".
QString quantidade(double q)
{
    QString t = figura(q, 3);
    // Stopping at ",0" keeps the loop from eating the last decimal and then the comma's whole
    // part, as in "10,0".
    while (t.endsWith(u'0') && !t.endsWith(QLatin1String(",0")))
        t.chop(1);
    return t.remove(u'.');
}

// The recipient's columns, of the person `P` and his street `L`.
QStringList colunasDoDestinatario(const QString& logradouro)
{
    // The suffix is empty for the person's own address and "Cob" for the billing one. It stays in
    // the names of the number and the complement, where endereco looks for them; street, city and
    // state have the same name in both cases, because the join decides which street `L` is.
    return {QStringLiteral("P.Nm_Pessoa AS Nm_Pessoa"), QStringLiteral("P.Cd_Pessoa AS Cd_Pessoa"),
            QStringLiteral("P.Cd_CgcCpf AS Cd_CgcCpf"), QStringLiteral("L.Nm_Logradouro AS Nm_Logradouro"),
            QStringLiteral("T.Ds_AbreviadoTipoLogradouro AS Ds_AbreviadoTipoLogradouro"),
            QStringLiteral("C.Nm_Cidade AS Nm_Cidade"), QStringLiteral("U.Ds_SiglaUF AS Ds_SiglaUF"),
            QStringLiteral("P.No_Imovel%1 AS No_Imovel%1").arg(logradouro),
            QStringLiteral("P.Ds_Complemento%1 AS Ds_Complemento%1").arg(logradouro)};
}

// Left joins keep the document's row when the person has no street or city on file; those fields
// then come out null and are not expected on the page. The text ends in a blank so that the caller
// can append the next clause.
QString juntasDoDestinatario(const QString& logradouro)
{
    return QStringLiteral("LEFT JOIN Logradouro L ON L.Cd_Logradouro = P.Cd_Logradouro%1 LEFT JOIN TipoLogradouro T ON "
                          "T.Cd_TipoLogradouro = L.Cd_TipoLogradouro LEFT JOIN Cidade C ON C.Cd_Cidade = L.Cd_Cidade "
                          "LEFT JOIN UF U ON U.Cd_UF = C.Cd_UF ")
        .arg(logradouro);
}

// ---- the invoice ----

struct Folha {
    QHash<QString, QPair<int, int>> lugares;  // the field's left and top
    // The first three are tops in millimetres. `largura` is compared with twips in cupons.
    // `canhoto` tells which part of the sheet writes the number a second time: 1 cabecalho, 2
    // rodape, any other value neither.
    int primeiroItem, ultimoItem, observacao, largura, canhoto;
};

// Reads the company's layout from two tables: one row per field with its place, and one row with
// the measures of the sheet as a whole.
Folha folhaDaEmpresa(EstacaoDaEstrada& estacao)
{
    // The braces zero the measures.
    Folha f{};
    const QString empresa = QString::number(EstacaoDemo::Empresa);
    // Names are trimmed because em looks them up by their exact text. Should a name come twice,
    // the later row replaces the earlier.
    for (const QList<Variant>& l : estacao.linhas(
             QStringLiteral("SELECT Nm_Campo, Qt_DistanciaEsquerdaEmMilimetro, Qt_DistanciaTopoEmMilimetro FROM "
                            "LayOutCamposNotaFiscalSaida WHERE Cd_PessoaUsuaria = ")
             + empresa))
        f.lugares.insert(l.at(0).paraString().trimmed(), {static_cast<int>(l.at(1).paraLong()), static_cast<int>(l.at(2).paraLong())});
    const Linha l = linhaNomeada(
        estacao,
        {QStringLiteral("Qt_DistanciaDoTopoPrimeiroItem AS p"), QStringLiteral("Qt_DistanciaDoTopoUltimoItem AS u"),
         QStringLiteral("Qt_DistanciaDoTopoLinhaObservacao AS o"), QStringLiteral("Qt_LarguraPapel AS l"),
         QStringLiteral("No_LocalNFCanhoto AS c")},
        QStringLiteral("FROM LayOutNotaFiscalSaida WHERE Cd_PessoaUsuaria = ") + empresa);
    const auto inteiro = [&](const char* n) { return static_cast<int>(numero(l, QLatin1String(n))); };
    f.primeiroItem = inteiro("p");
    f.ultimoItem = inteiro("u");
    f.observacao = inteiro("o");
    f.largura = inteiro("l");
    f.canhoto = inteiro("c");
    return f;
}

// The invoice's rows: the invoice with its recipient, its product items in
// order, its receivable's coupons; empty when the number has none.
struct NotaLida {
    Linha nota;
    QList<Linha> itens;
    QStringList cupons;
};

// Reads the invoice in up to three queries: its header, its items and, when it has a receivable,
// the coupons of that receivable. The header comes first, since an invoice not found ends the
// reading and its Cd_ContaAReceber is the key to the coupons.
NotaLida lerNota(EstacaoDaEstrada& estacao, int32_t numeroDaNota)
{
    // A number alone does not name an invoice, so the condition also fixes the company and the
    // company's invoicing type. It refers to NotaSaida as `N`, an alias both queries that use it
    // must keep.
    const QString daNota = QStringLiteral("N.Cd_PessoaUsuaria = %1 AND N.No_Nota = %2 AND N.Cd_TipoNF = (SELECT "
                                          "Cd_TipoNfFaturamento FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1)")
                               .arg(EstacaoDemo::Empresa)
                               .arg(numeroDaNota);
    QStringList colunas = colunasDoDestinatario({});
    for (const char* c : {"No_Nota", "Cd_Operacao", "Cd_Cfop", "Dt_Emissao", "Hr_Emissao", "Nm_IdCliente", "Nm_Observacao",
                          "Vl_BasCalIcms", "Vl_Icms", "Vl_BasCalIcmsST", "Vl_IcmsST", "Vl_TotProd", "Vl_Frete",
                          "Vl_OutrasDespesas", "Vl_IPI", "Vl_TotalLiquido", "Vl_BaseCalculoIcmsStAnterior",
                          "Vl_IcmsStAnterior", "Cd_Veiculo", "No_Km", "Dt_Vencimento", "Cd_ContaAReceber"})
        colunas << QStringLiteral("N.%1 AS %1").arg(QLatin1String(c));
    // `K` is joined by company and customer together; it brings the flag by which rodape decides
    // on the line of the earlier ICMS ST.
    colunas << QStringLiteral("B.Nm_Bairro AS Nm_Bairro") << QStringLiteral("P.Cd_Ep AS Cd_Ep")
            << QStringLiteral("P.Cd_Telefone AS Cd_Telefone") << QStringLiteral("P.No_TipoPessoa AS No_TipoPessoa")
            << QStringLiteral("P.Cd_IEstRg AS Cd_IEstRg") << QStringLiteral("K.Ic_DestacarIcmsST AS Ic_DestacarIcmsST");
    NotaLida r;
    r.nota = linhaNomeada(estacao, colunas,
                          QStringLiteral("FROM NotaSaida N LEFT JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Pessoa ")
                              + juntasDoDestinatario({})
                              + QStringLiteral("LEFT JOIN Bairro B ON B.Cd_Bairro = P.Cd_Bairro LEFT JOIN Cliente K ON "
                                               "K.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND K.Cd_Cliente = N.Cd_Pessoa WHERE ")
                              + daNota);
    if (r.nota.isEmpty())
        return r;
    // Only products with No_Tipo 1 come through, so an item of another type is not expected on the
    // page. `P` is Produto here, while in the header's query it is Pessoa.
    for (const QList<Variant>& i : estacao.linhas(
             QStringLiteral("SELECT I.Cd_Produto, P.Nm_Produto, I.Cd_CfopItem, I.No_SitTributaria, P.Cd_Unidade, "
                            "I.Qt_Unidade, I.Vl_UnitVenda, I.Tx_Icms FROM ItemNotaSaida I INNER JOIN NotaSaida N ON "
                            "N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF AND N.No_Nota = "
                            "I.No_Nota INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND P.Cd_Produto "
                            "= I.Cd_Produto WHERE P.No_Tipo = 1 AND ")
             + daNota + QStringLiteral(" ORDER BY I.No_Item"))) {
        Linha item;
        // In the order of the SELECT above: a column added there needs its name here and the
        // loop's bound raised.
        const char* nomes[] = {"Cd_Produto", "Nm_Produto", "Cd_CfopItem", "No_SitTributaria",
                               "Cd_Unidade", "Qt_Unidade", "Vl_UnitVenda", "Tx_Icms"};
        for (int c = 0; c < 8; ++c)
            item.insert(QLatin1String(nomes[c]), i.at(c));
        r.itens << item;
    }
    // Without a receivable the list of coupons stays empty.
    const qint64 conta = static_cast<qint64>(numero(r.nota, QStringLiteral("Cd_ContaAReceber")));
    if (conta > 0)
        r.cupons = estacao.coluna(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND "
                                                 "Cd_ContaAReceber = %2 ORDER BY No_CupomFiscal")
                                      .arg(EstacaoDemo::Empresa)
                                      .arg(conta));
    return r;
}


// The texts of one sheet, each at its field's place unless given a top.
struct Pagina {
    // Held by reference, so the sheet's layout must outlive the page built on it.
    const Folha& folha;
    QList<Campo> campos;

    // `topo` replaces the layout's top for texts whose line moves, such as the items; -1 keeps the
    // layout's. A field the layout does not name gets left -1 and, unless a top is given, top -1:
    // if its text is not blank, it is then expected on a line above the others.
    void em(const QString& nome, const QString& t, int topo = -1)
    {
        const QPair<int, int> lugar = folha.lugares.value(nome, {-1, -1});
        campos.append({nome, lugar.first, topo < 0 ? lugar.second : topo, t});
    }
};

// Adds the fields above the items. The number is passed already formatted, because cabecalho and
// rodape both may write it.
void cabecalho(Pagina& p, const Linha& v, const QString& numeroDaNota)
{
    p.em(QStringLiteral("X"), QStringLiteral("X"));
    p.em(QStringLiteral("No_Nota1"), numeroDaNota);
    if (p.folha.canhoto == 1)
        p.em(QStringLiteral("No_Nota2"), numeroDaNota);
    p.em(QStringLiteral("Cd_Operacao"), operacao(static_cast<int>(numero(v, QStringLiteral("Cd_Operacao")))));
    for (const char* c : {"Cd_Cfop", "Nm_Pessoa"})
        p.em(QLatin1String(c), texto(v, QLatin1String(c)));
    // The blank in front moves the expected ink one column to the right of the field's place; the
    // one behind changes nothing in the match.
    p.em(QStringLiteral("Cd_Pessoa"), u' ' + texto(v, QStringLiteral("Cd_Pessoa")) + u' ');
    p.em(QStringLiteral("Cd_CgcCpf"), texto(v, QStringLiteral("Cd_CgcCpf")));
    p.em(QStringLiteral("Dt_Emissao"), data(v, QStringLiteral("Dt_Emissao"), "dd/MM/yy"));
    p.em(QStringLiteral("Nm_Logradouro"), endereco(v, {}));
    for (const char* c : {"Nm_Bairro", "Cd_Ep"})
        p.em(QLatin1String(c), texto(v, QLatin1String(c)));
    p.em(QStringLiteral("Dt_Emissao2"), data(v, QStringLiteral("Dt_Emissao"), "dd/MM/yy"));
    p.em(QStringLiteral("Nm_Cidade"), texto(v, QStringLiteral("Nm_Cidade")));
    p.em(QStringLiteral("Cd_Telefone"), texto(v, QStringLiteral("Cd_Telefone")).left(18));
    p.em(QStringLiteral("Ds_SiglaUF"), texto(v, QStringLiteral("Ds_SiglaUF")));
    // The state registration or identity number is expected only for a person of type 2; for
    // others, any ink there is reported as left over.
    if (numero(v, QStringLiteral("No_TipoPessoa")) == 2)
        p.em(QStringLiteral("Cd_IEstRg"), texto(v, QStringLiteral("Cd_IEstRg")));
    p.em(QStringLiteral("Hr_Emissao"), texto(v, QStringLiteral("Hr_Emissao")));
}

// Adds one item's fields, each at its layout's left but on the line `linha`, a top in millimetres,
// instead of the layout's top. `ordem` counts from 1 and only names the item in a difference.
void item(Pagina& p, const Linha& i, int ordem, int linha)
{
    const double qt = numero(i, QStringLiteral("Qt_Unidade")), unitario = numero(i, QStringLiteral("Vl_UnitVenda"));
    const QString q = quantidade(qt);
    QString total = figura(unitario * qt, 2);
    // A total under 1 is expected without its zero: 0.5 at 1.00 gives "0,50", then ",50", filled
    // with blanks to 12.
    if (total.startsWith(QLatin1String("0,")))
        total.remove(0, 1);
    // The widths decide where the ink starts. A quantity of up to 6 characters is set right in 7,
    // so "2,0" begins 4 columns in, and a longer one starts at the field's left. The rate is
    // filled with zeros to 5, 7 becoming "07,00".
    const struct {
        const char* campo;
        QString texto;
    } campos[] = {
        {"Cd_Produto", texto(i, QStringLiteral("Cd_Produto")).rightJustified(6, u'0')},
        {"Nm_Produto", aEsquerda(texto(i, QStringLiteral("Nm_Produto")), 50)},
        {"Cd_CfopItem", aEsquerda(texto(i, QStringLiteral("Cd_CfopItem")), 4)},
        {"No_SitTributaria", aEsquerda(texto(i, QStringLiteral("No_SitTributaria")), 3)},
        {"Cd_Unidade", aEsquerda(texto(i, QStringLiteral("Cd_Unidade")), 2)},
        {"Qt_Unidade", q.size() <= 6 ? q.rightJustified(7) : q},
        {"Vl_UnitVenda", aDireita(figura(unitario, 3), 8)},
        {"Vl_TotalItem", aDireita(total, 12)},
        {"Tx_Icms", aDireita(figura(numero(i, QStringLiteral("Tx_Icms")), 2).rightJustified(5, u'0'), 5)},
    };
    for (const auto& c : campos) {
        p.em(QLatin1String(c.campo), c.texto, linha);
        // Relies on em having just appended the field, so the last one is the one to rename.
        p.campos.last().nome.prepend(QStringLiteral("item %1 ").arg(ordem));
    }
}

// The coupons' numbers from that line, as many on a line as the form's
// width holds: the line after them, or -1 when they run past the item area.
int cupons(Pagina& p, const QStringList& numeros, double pontos, int linha)
{
    // Points times 20 are twips, the unit in which the sheet's width is compared. At 10 points a
    // character takes about 120, so a width of 11000 holds 91 characters: the first coupon takes 6
    // and each further one 8 with its ", ", which makes 11 coupons, 86 characters, on a line.
    const double larguraDoCaractere = pontos * Avanco * 20;
    QString texto;
    int linhas = 0;
    // Closes the line gathered so far and moves 4 mm down. With no coupons it runs once, on an
    // empty text that conferirPagina leaves out.
    const auto imprimir = [&] {
        p.campos.append({QStringLiteral("cupons %1").arg(++linhas), 0, linha, texto});
        texto.clear();
        linha += 4;
    };
    for (qsizetype i = 0; i < numeros.size();) {
        // Tested before each coupon, so an empty list never runs past the area. It also ends the
        // loop when the width does not hold even one coupon: each turn then closes an empty line
        // until the area is used up.
        if (linha > p.folha.ultimoItem)
            return -1;
        const QString peca = (texto.isEmpty() ? QString() : QStringLiteral(", ")) + numeros.at(i).rightJustified(6, u'0');
        // The index stays where it is, so the same coupon is tried again on the new line, now
        // without the comma in front.
        if ((texto.size() + peca.size()) * larguraDoCaractere > p.folha.largura) {
            imprimir();
            continue;
        }
        texto += peca;
        ++i;
    }
    imprimir();
    return linha;
}

// Adds the fields below the items. The remarks go from the layout's observation line downwards,
// each 4 mm under the one before, and only a remark that is printed takes up its line.
void rodape(Pagina& p, const Linha& v, const QString& numeroDaNota)
{
    int linha = p.folha.observacao;
    QString observacao;
    // Each part that is not blank is trimmed and closed by a point, with no blank between: "ABC"
    // and "XYZ" give "ABC.XYZ.".
    for (const char* parte : {"Nm_IdCliente", "Nm_Observacao"})
        if (!texto(v, QLatin1String(parte)).trimmed().isEmpty())
            observacao += texto(v, QLatin1String(parte)).trimmed() + u'.';
    if (!observacao.isEmpty()) {
        linha += 4;
        p.campos.append({QStringLiteral("observação"), 0, linha, observacao});
    }
    const double baseAnterior = numero(v, QStringLiteral("Vl_BaseCalculoIcmsStAnterior"));
    const double stAnterior = numero(v, QStringLiteral("Vl_IcmsStAnterior"));
    // All three are needed: both earlier amounts above zero and the customer's flag set. Without
    // an observation this text takes the first line, 4 mm under the layout's, otherwise the
    // second, 8 mm under.
    if (baseAnterior > 0 && stAnterior > 0 && numero(v, QStringLiteral("Ic_DestacarIcmsST")) != 0) {
        linha += 4;
        p.campos.append({QStringLiteral("ICMS ST anterior"), 0, linha,
                         QStringLiteral("BASE CALCULO ICMS ST=%1 - VALOR ICMS ST=%2.")
                             .arg(figura(baseAnterior, 2), figura(stAnterior, 2))});
    }
    // Each figure is set right in its width, so the width belongs to the expected column: "0,00"
    // in 17 starts 13 columns after the field's left. Vl_Seguro is not among the columns lerNota
    // reads, so numero gets a default-constructed Variant for it.
    const struct {
        const char* campo;
        int largura;
    } totais[] = {{"Vl_BasCalIcms", 17}, {"Vl_Icms", 19},           {"Vl_BasCalIcmsST", 19}, {"Vl_IcmsST", 19},
                  {"Vl_TotProd", 30},    {"Vl_Frete", 17},          {"Vl_Seguro", 19},       {"Vl_OutrasDespesas", 19},
                  {"Vl_IPI", 19},        {"Vl_TotalLiquido", 30}};
    for (const auto& t : totais)
        p.em(QLatin1String(t.campo), aDireita(figura(numero(v, QLatin1String(t.campo)), 2), t.largura));
    p.em(QStringLiteral("Cd_Veiculo"), texto(v, QStringLiteral("Cd_Veiculo")));
    p.em(QStringLiteral("No_Km"), figura(numero(v, QStringLiteral("No_Km")), 0));
    p.em(QStringLiteral("Dt_Vencimento"), u' ' + data(v, QStringLiteral("Dt_Vencimento"), "dd/MM/yy") + u' ');
    if (p.folha.canhoto == 2)
        p.em(QStringLiteral("No_Nota2"), numeroDaNota);
}

// The invoice's sheet as layout 1 prints it; an invoice that needs a
// second sheet is reported, not laid out.
QList<Campo> camposDaNota(const Folha& f, const NotaLida& n, double pontos, QStringList& d)
{
    // Builds the fields in the order of the sheet, with `linha` as the top of the next line and -1
    // as the sign that the sheet is full.
    Pagina p{f, {}};
    const QString numeroDaNota = comZeros(static_cast<qint64>(numero(n.nota, QStringLiteral("No_Nota"))));
    cabecalho(p, n.nota, numeroDaNota);
    int linha = f.primeiroItem;
    for (qsizetype i = 0; i < n.itens.size() && linha >= 0; ++i) {
        // The first item is laid out wherever it falls; later ones must start within the item
        // area.
        if (i > 0 && linha > f.ultimoItem)
            linha = -1;
        else
            item(p, n.itens.at(i), static_cast<int>(i + 1), std::exchange(linha, linha + 4));
    }
    // The extra 4 mm leave one line free between items and coupons: three items from 100 stand at
    // 100, 104 and 108, `linha` is then 112, and the coupons start at 116.
    if (linha >= 0)
        linha = cupons(p, n.cupons, pontos, linha + 4);
    // The empty list returned here still goes to conferirPagina, so the lines the page has are
    // also reported against none expected.
    if (linha < 0) {
        d << QStringLiteral("nota %1: mais de uma folha, não conferida").arg(numeroDaNota);
        return {};
    }
    rodape(p, n.nota, numeroDaNota);
    return p.campos;
}

// ---- the slip ----

Linha lerConta(EstacaoDaEstrada& estacao, int32_t conta)
{
    QStringList colunas = colunasDoDestinatario(QStringLiteral("Cob"));
    for (const char* c : {"Cd_ContaAReceber", "Dt_Emissao", "Dt_Vencimento", "Vl_Debito", "Tx_Mora"})
        colunas << QStringLiteral("R.%1 AS %1").arg(QLatin1String(c));
    for (const char* c : {"Nm_MensagemBoleta", "Vl_DespesaBoleta", "Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta",
                          "Cd_BancoEmissaoBoleta"})
        colunas << QStringLiteral("E.%1 AS %1").arg(QLatin1String(c));
    colunas << QStringLiteral("(SELECT CE.Nm_Cidade FROM Pessoa PE INNER JOIN Logradouro LE ON LE.Cd_Logradouro = "
                              "PE.Cd_Logradouro INNER JOIN Cidade CE ON CE.Cd_Cidade = LE.Cd_Cidade WHERE PE.Cd_Pessoa = "
                              "E.Cd_PessoaUsuaria) AS CidadeDaEmpresa");
    return linhaNomeada(estacao, colunas,
                        QStringLiteral("FROM ContaAReceber R INNER JOIN EmpresaUsuaria E ON E.Cd_PessoaUsuaria = "
                                       "R.Cd_PessoaUsuaria LEFT JOIN Pessoa P ON P.Cd_Pessoa = R.Cd_Pessoa ")
                            + juntasDoDestinatario(QStringLiteral("Cob"))
                            + QStringLiteral("WHERE R.Cd_PessoaUsuaria = %1 AND R.Cd_ContaAReceber = %2")
                                  .arg(EstacaoDemo::Empresa)
                                  .arg(conta));
}

// The slip as its bank's form places it: bank 389's, or 237's for any other bank.
QList<Campo> camposDaBoleta(const Linha& c)
{
    const double debito = numero(c, QStringLiteral("Vl_Debito"));
    // Tx_Mora is a percentage per month: the product is rounded to four decimals, then divided by
    // 100 and by 30 days. A debt of 1000.00 at 2 gives 2000, then 20.00 a month and 0.6667 a day,
    // "0,67".
    const double moraDoMes = std::round(debito * numero(c, QStringLiteral("Tx_Mora")) * 10000) / 10000;
    const QString mora = figura(moraDoMes / 100 / 30, 2);
    const double despesa = numero(c, QStringLiteral("Vl_DespesaBoleta"));
    // The charge is expected only on a debt strictly below the company's limit; a debt equal to it
    // has none, and the field stays empty.
    const bool cobrada = debito < numero(c, QStringLiteral("Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta")) && despesa > 0;
    const QString pagador = endereco(c, QStringLiteral("Cob")) + QStringLiteral(" - ")
                            + texto(c, QStringLiteral("Nm_Cidade")).trimmed() + u'/' + texto(c, QStringLiteral("Ds_SiglaUF"));
    const bool de389 = numero(c, QStringLiteral("Cd_BancoEmissaoBoleta")) == 389;
    // Each field's place on the forms of banks 237 and 389; 389's has no city.
    const struct {
        const char* campo;
        int esquerda237, topo237, esquerda389, topo389;
        QString texto;
    } campos[] = {
        {"cidade da empresa", 0, 0, -1, -1, texto(c, QStringLiteral("CidadeDaEmpresa"))},
        {"Dt_Vencimento", 125, 0, 135, 0, data(c, QStringLiteral("Dt_Vencimento"), "dd/MM/yyyy")},
        {"Dt_Emissao", 0, 13, 0, 13, data(c, QStringLiteral("Dt_Emissao"), "dd/MM/yyyy")},
        {"Cd_ContaAReceber", 25, 13, 35, 13, comZeros(static_cast<qint64>(numero(c, QStringLiteral("Cd_ContaAReceber"))))},
        {"espécie", 67, 13, 70, 13, QStringLiteral("DM")},
        {"Vl_Debito", 125, 20, 135, 19, aDireita(figura(debito, 2), 14)},
        {"mora diária", 75, 26, 0, 25, de389 ? QStringLiteral("MORA DIARIA:") + mora : aDireita(mora, 14)},
        {"Nm_MensagemBoleta", 0, 32, 0, 30, texto(c, QStringLiteral("Nm_MensagemBoleta"))},
        {"Vl_DespesaBoleta", 125, 45, 135, 43, cobrada ? aDireita(figura(despesa, 2), 14) : QString()},
        {"Nm_Pessoa", 0, 57, 0, 56, texto(c, QStringLiteral("Nm_Pessoa"))},
        {"endereço de cobrança", 0, 60, 0, 59, pagador},
        {"Cd_CgcCpf", 0, 63, 0, 62, texto(c, QStringLiteral("Cd_CgcCpf"))},
    };
    // A left of -1 in 389's columns marks a field that form lacks.
    QList<Campo> r;
    for (const auto& f : campos)
        if (!de389 || f.esquerda389 >= 0)
            r.append({QLatin1String(f.campo), de389 ? f.esquerda389 : f.esquerda237, de389 ? f.topo389 : f.topo237, f.texto});
    return r;
}

// ---- the page read back ----

// Where a field's ink begins, in columns of one character of the font from the page's left.
double colunaDe(const Campo& c, const Forma& forma)
{
    const double twips = std::nearbyint((c.esquerda + forma.margemEsquerda) * 56.7);
    const qsizetype brancos = c.texto.indexOf(c.texto.trimmed());
    return twips / 20 / (forma.pontos * Avanco) + static_cast<double>(brancos);
}

// The fields of one top on one line of the text, the lines in the order of
// their tops; each field's ink at its column, within one; nothing else on
// the page.
void conferirPagina(const QString& documento, const QList<Campo>& campos, const Forma& forma, const QStringList& linhas,
                    QStringList& d)
{
    // The map keeps the tops ascending, the order in which the page's lines are read. Blank fields
    // are dropped first, since a top with nothing but blanks would count as a line the page does
    // not have.
    std::map<int, QList<Campo>> porTopo;
    for (const Campo& c : campos)
        if (!c.texto.trimmed().isEmpty())
            porTopo[c.topo].append(c);
    // A different count does not end the check: lines are still paired by position as far as both
    // go, so after a missing line the later ones are compared one off.
    if (static_cast<qsizetype>(porTopo.size()) != linhas.size())
        d << QStringLiteral("%1: %2 linhas impressas, %3 esperadas").arg(documento, QString::number(linhas.size()),
                                                                         QString::number(porTopo.size()));
    qsizetype n = 0;
    for (const auto& [topo, daLinha] : porTopo) {
        if (n >= linhas.size())
            break;
        QString resto = linhas.at(n);
        for (const Campo& c : daLinha) {
            const QString tinta = c.texto.trimmed();
            const double coluna = colunaDe(c, forma);
            // The search starts a column early to allow for the tolerance, and the distance is
            // then tested, because the same text may stand further right. For column 14.17 it
            // starts at 13 and accepts 14 or 15.
            const qsizetype achada = resto.indexOf(tinta, std::max<qsizetype>(0, static_cast<qsizetype>(coluna) - 1));
            if (achada < 0 || std::abs(static_cast<double>(achada) - coluna) > 1.0) {
                // What the page holds there instead, given up so as not to be reported again.
                const qsizetype de = std::max<qsizetype>(0, qRound(coluna) - 1);
                const QString lido = resto.mid(de, tinta.size() + 2);
                d << QStringLiteral("%1, %2 na linha %3, coluna %4: \"%5\" esperado, \"%6\" impresso")
                         .arg(documento, c.nome, QString::number(n + 1), QString::number(qRound(coluna)), tinta,
                              lido.trimmed());
                resto.replace(de, lido.size(), QString(lido.size(), u' '));
                continue;
            }
            // Found ink is replaced by as many blanks, which keeps the other columns in place and
            // leaves in `resto` only what no field accounts for.
            resto.replace(achada, tinta.size(), QString(tinta.size(), u' '));
        }
        if (!resto.trimmed().isEmpty())
            d << QStringLiteral("%1, linha %2: impresso também \"%3\"").arg(documento, QString::number(n + 1),
                                                                            resto.simplified());
        ++n;
    }
}

// The number a document prints at that column: the first line holding one
// there (digits grouped by points); 0 with none.
int32_t numeroNaColuna(const QStringList& linhas, double coluna)
{
    // At least one point is required, which comZeros guarantees by its six digits. The last
    // condition refuses amounts: "1.234,56" has a comma after its group and does not match. Up to
    // two blanks are allowed because the cut below starts a column before the expected one.
    static const QRegularExpression numero(QStringLiteral("^\\s{0,2}(\\d{1,3}(?:\\.\\d{3})+)(?![\\d,])"));
    for (const QString& l : linhas) {
        const QRegularExpressionMatch m = numero.match(l.mid(std::max(0, static_cast<int>(coluna) - 1)));
        if (m.hasMatch())
            return m.captured(1).remove(u'.').toInt();
    }
    return 0;
}

// Each key printed once: the missing and the repeated ones.
void cadaUmaVez(const QString& tipo, const QList<int32_t>& esperadas, const QList<int32_t>& lidas, QStringList& d)
{
    // Asked for 7 and 8 and reading 7, 7 and 9, this reports 7 as printed 2 times and 8 as printed
    // 0 times, and the second loop reports 9 as not asked for.
    for (const int32_t k : esperadas)
        if (lidas.count(k) != 1)
            d << QStringLiteral("%1 %2 impressa %3 vezes").arg(tipo).arg(k).arg(lidas.count(k));
    for (const int32_t k : lidas)
        if (!esperadas.contains(k))
            d << QStringLiteral("%1 %2 impressa sem ser pedida").arg(tipo).arg(k);
}

}  // namespace

// Reads the fonts and the layout once, then takes the documents one by one. Differences of content
// come first, in the order of printing, and those of missing, repeated or unasked documents last,
// when all the numbers have been read.
QStringList divergenciasDosImpressos(EstacaoDaEstrada& estacao, const QList<DocumentoImpresso>& impressos,
                                     const QList<int32_t>& notas, const QList<int32_t>& contas)
{
    QStringList d;
    const Forma daNota = formaDe(estacao, QStringLiteral("ImpressoraNF"), QStringLiteral("NF"));
    const Forma daBoleta = formaDe(estacao, QStringLiteral("ImpressoraBoleta"), QStringLiteral("Boleta"));
    // Column arithmetic divides by the font size, so without both sizes nothing is compared and
    // this is the only line returned.
    if (daNota.pontos <= 0 || daBoleta.pontos <= 0)
        return {QStringLiteral("Vexo.ini sem o tamanho da fonte da nota ou da boleta")};
    const Folha folha = folhaDaEmpresa(estacao);
    // The receivable's number on the slip of the company's bank.
    const Linha empresa = linhaNomeada(estacao, {QStringLiteral("Cd_BancoEmissaoBoleta AS banco")},
                                       QStringLiteral("FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1").arg(EstacaoDemo::Empresa));
    // These are the lefts of Cd_ContaAReceber in camposDaBoleta's table, needed here before the
    // receivable is known; a change there must be made here too.
    const int esquerdaDaConta = numero(empresa, QStringLiteral("banco")) == 389 ? 35 : 25;
    QList<int32_t> notasLidas, contasLidas;
    for (const DocumentoImpresso& impresso : impressos) {
        const bool nota = impresso.tipo == DocumentoImpresso::Tipo::Nota;
        const Forma& forma = nota ? daNota : daBoleta;
        const QStringList linhas = linhasDoPdf(impresso.pdf, forma.pontos * Avanco);
        // An empty text has no leading blanks, so colunaDe gives the column of the field's left
        // itself.
        const Campo lugarDoNumero{{}, nota ? folha.lugares.value(QStringLiteral("No_Nota1")).first : esquerdaDaConta, 0, {}};
        // A page without a legible number gives 0. That 0 is looked up like any other number and
        // also enters the list read, where cadaUmaVez reports it unless it was asked for.
        const int32_t numero = numeroNaColuna(linhas, colunaDe(lugarDoNumero, forma));
        (nota ? notasLidas : contasLidas) << numero;
        const QString documento = QStringLiteral("%1 %2").arg(nota ? QStringLiteral("nota") : QStringLiteral("conta")).arg(numero);
        if (nota) {
            const NotaLida n = lerNota(estacao, numero);
            if (n.nota.isEmpty())
                d << documento + QStringLiteral(": nenhuma nota de faturamento com esse número");
            else
                conferirPagina(documento, camposDaNota(folha, n, forma.pontos, d), forma, linhas, d);
            continue;
        }
        const Linha c = lerConta(estacao, numero);
        if (c.isEmpty())
            d << documento + QStringLiteral(": nenhuma conta a receber com esse número");
        else
            conferirPagina(documento, camposDaBoleta(c), forma, linhas, d);
    }
    cadaUmaVez(QStringLiteral("nota"), notas, notasLidas, d);
    cadaUmaVez(QStringLiteral("conta"), contas, contasLidas, d);
    return d;
}

}  // namespace teste
