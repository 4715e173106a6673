/*
 * Compares the records read from the Sintegra and GAM fiscal files with the station's database,
 * and returns one line of text for each difference. Each public check selects records by type,
 * rebuilds the same figures with SQL for the demo company and compares them as whole cents or
 * thousandths, so no tolerance is needed. The Sintegra check chains the company's data, Z
 * reductions, coupon summaries, purchases and product records; the GAM check covers fuel
 * deliveries, closing stock and product records. The helpers append to a list owned by the caller
 * and carry on after a difference, so one run shows them all.
 */
#include "ConferenciaDosArquivosFiscais.h"

#include "BOModuloDocumentos.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "InscricaoEstadual.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QMap>
#include <cmath>

namespace teste {

namespace {

// Rounds instead of truncating, because 19.99 * 100 is slightly under 1999 as a double and a cast
// would give 1998. Null and empty count as zero.
int64_t centavos(const Variant& v)
{
    return v.ehNull() || v.ehEmpty() ? 0 : std::llround(v.paraDouble() * 100);
}

QString dia(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// A figure of the file against the database's, named.
void comparar(QStringList& d, const QString& onde, int64_t noArquivo, int64_t noBanco)
{
    // Both figures must already be in the same unit, cents, thousandths or a plain count, as the
    // comparison is exact.
    if (noArquivo != noBanco)
        d << QStringLiteral("%1: %2 no arquivo, %3 no banco").arg(onde).arg(noArquivo).arg(noBanco);
}

// The reductions Z of the period, each day in 60M and its positive totalisers in 60A.
void conferirReducoes(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros, const QDate& inicio,
                      const QDate& fim, QStringList& d)
{
    // The order of these columns is a contract with the indexes used below: 0 is the date, 1 to 3
    // go to the 60M comparison, 4 to 9 are the fixed totalisers and the rate totalisers start at
    // 10.
    QString colunas = QStringLiteral("Dt_Movimento, No_CupomFiscalInicial, No_CupomFiscalFinal, "
                                     "Vl_GTotalFinal - Vl_GTotalInicial, Vl_SubTrib, Vl_Isentas, Vl_NaoIncidencia, "
                                     "Vl_Cancelamentos, Vl_Descontos, Vl_Servicos");
    // Each turn adds three columns with a two-digit suffix, from Tp_T01, Al_T01 and Vl_T01 up to
    // those of T16.
    for (int t = 1; t <= 16; ++t)
        colunas += QStringLiteral(", Tp_T%1, Al_T%1, Vl_T%1").arg(t, 2, 10, QLatin1Char('0'));
    // Rows are matched with the 60M records by position, so this order by day and printer must be
    // the order of the file.
    const auto mapas = estacao.linhas(QStringLiteral("SELECT %1 FROM MapaResumoECF WHERE Cd_PessoaUsuaria = %2 AND %3 "
                                                     "ORDER BY Dt_Movimento, No_Impressora")
                                          .arg(colunas)
                                          .arg(EstacaoDemo::Empresa)
                                          .arg(periodoSql(inicio, fim, "Dt_Movimento")));
    const auto reducoes = doTipo(registros, "60M");
    if (reducoes.size() != mapas.size())
        d << QStringLiteral("60M: %1 registros, %2 reduções Z no banco").arg(reducoes.size()).arg(mapas.size());
    // Amounts are added up per day and code, so the totalisers of several printers on one day
    // merge under one key. The database side is merged in the same way.
    QMap<QString, int64_t> totalizadores;  // "day code" -> amount, from the file's 60A
    for (const RegistroFiscalLido& r : doTipo(registros, "60A"))
        totalizadores[dia(r.data(QStringLiteral("Data"))) + u' ' + r.texto(QStringLiteral("Totalizador")).trimmed()] +=
            r.inteiro(QStringLiteral("Valor"));
    QMap<QString, int64_t> doBanco;
    for (qsizetype i = 0; i < mapas.size(); ++i) {
        const QList<Variant>& m = mapas.at(i);
        const QString data = dia(m.at(0).paraData().date());
        // When the file has fewer 60M records than there are reductions, the remaining rows skip
        // this comparison but still feed the expected 60A amounts below.
        if (i < reducoes.size()) {
            const RegistroFiscalLido& r = reducoes.at(i);
            const QString onde = QStringLiteral("60M de %1").arg(data);
            if (dia(r.data(QStringLiteral("Data"))) != data)
                d << QStringLiteral("%1: datado %2").arg(onde, dia(r.data(QStringLiteral("Data"))));
            comparar(d, onde + QStringLiteral(" cupom inicial"), r.inteiro(QStringLiteral("CupomInicial")), m.at(1).paraLong());
            comparar(d, onde + QStringLiteral(" cupom final"), r.inteiro(QStringLiteral("CupomFinal")), m.at(2).paraLong());
            comparar(d, onde + QStringLiteral(" venda bruta"), r.inteiro(QStringLiteral("VendaBruta")), centavos(m.at(3)));
        }
        // The position in this list picks the column: code c reads column 4 + c, so "F" takes
        // Vl_SubTrib from column 4 and "ISS" takes Vl_Servicos from column 9. Reordering either
        // list breaks the pairing.
        const QStringList codigos{QStringLiteral("F"),    QStringLiteral("I"),    QStringLiteral("N"),
                                  QStringLiteral("CANC"), QStringLiteral("DESC"), QStringLiteral("ISS")};
        // Zero amounts get no key, so a 60A written in the file with a zero value shows up as a
        // difference.
        for (int c = 0; c < codigos.size(); ++c)
            if (const int64_t valor = centavos(m.at(4 + c)); valor > 0)
                doBanco[data + u' ' + codigos.at(c)] += valor;
        for (int t = 0; t < 16; ++t) {
            // Three columns per totaliser: t = 0 reads 10, 11 and 12, and t = 15 reads 55, 56 and
            // 57, as type, rate and value.
            const int base = 10 + 3 * t;
            // Only a totaliser whose type is present and zero is expected in 60A; an unset or
            // nonzero type leaves it out.
            if (m.at(base).ehNull() || m.at(base).ehEmpty() || m.at(base).paraLong() != 0)
                continue;
            // The key is the rate in hundredths on four digits: 18.00 becomes "1800" and 7.00
            // becomes "0700". Two totalisers with the same rate on one day add up under one key.
            if (const int64_t valor = centavos(m.at(base + 2)); valor > 0)
                doBanco[data + u' ' + QStringLiteral("%1").arg(centavos(m.at(base + 1)), 4, 10, QLatin1Char('0'))] += valor;
        }
    }
    // The maps are compared whole, so a missing key, an extra key and a wrong amount are all
    // caught. A difference prints both sides in full, in key order.
    if (totalizadores != doBanco) {
        QStringList arquivo, banco;
        for (auto it = totalizadores.cbegin(); it != totalizadores.cend(); ++it)
            arquivo << it.key() + u'=' + QString::number(it.value());
        for (auto it = doBanco.cbegin(); it != doBanco.cend(); ++it)
            banco << it.key() + u'=' + QString::number(it.value());
        d << QStringLiteral("60A: %1 no arquivo, %2 nas reduções Z").arg(arquivo.join(u' '), banco.join(u' '));
    }
}

// The period's coupon items of goods, one 60R a product with its quantity
// and value; a service, under ISS, has none.
void conferirResumosDosCupons(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros,
                              const QDate& inicio, const QDate& fim, QStringList& d)
{
    // Shared tail of the queries below, so that the list of products sold and the sums per product
    // rest on exactly the same items. It leaves out excluded items, items of excluded coupons and
    // products of another type.
    const QString itens = QStringLiteral("FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = "
                                         "I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora AND "
                                         "C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                                         "INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND "
                                         "P.Cd_Produto = I.Cd_Produto WHERE I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 "
                                         "AND P.No_Tipo = %3 AND C.Cd_PessoaUsuaria = %1 AND %2")
                              .arg(EstacaoDemo::Empresa)
                              .arg(periodoSql(inicio, fim, "C.Dt_Emissao"))
                              .arg(static_cast<int>(TipoProdutos));
    const QStringList vendidos =
        estacao.coluna(QStringLiteral("SELECT DISTINCT I.Cd_Produto %1 ORDER BY I.Cd_Produto").arg(itens));
    // Keeps repetitions on purpose of the comparison below: two 60R for one product make the list
    // longer than the list of distinct products sold.
    QStringList resumidos;
    for (const RegistroFiscalLido& r : doTipo(registros, "60R")) {
        const QString produto = r.texto(QStringLiteral("Produto")).trimmed();
        resumidos << produto;
        const QString doProduto = QStringLiteral(" %1 AND I.Cd_Produto = %2").arg(itens, produto);
        const QString onde = QStringLiteral("60R do produto %1").arg(produto);
        comparar(d, onde + QStringLiteral(" quantidade"), r.inteiro(QStringLiteral("Quantidade")),
                 milesimosDe(estacao, QStringLiteral("SELECT SUM(I.Qt_Unidade)") + doProduto));
        // The value is quantity times unit sale price, summed in the database and rounded to cents
        // once at the end, not item by item.
        comparar(d, onde + QStringLiteral(" valor"), r.inteiro(QStringLiteral("Valor")),
                 centavosDe(estacao, QStringLiteral("SELECT SUM(I.Qt_Unidade * I.Vl_UnitVenda)") + doProduto));
    }
    resumidos.sort();
    QStringList esperados = vendidos;
    // Both lists are sorted as text before they are compared, because the database's order may
    // differ: as text "10" comes before "9".
    esperados.sort();
    if (resumidos != esperados)
        d << QStringLiteral("60R dos produtos %1, vendidos %2").arg(resumidos.join(u' '), esperados.join(u' '));
}

// The purchase invoices delivered in the period: one 50 each, its items in
// 54; the invoices the station issued in it, each in a 50 of its own.
void conferirCompras(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros, const QDate& inicio,
                     const QDate& fim, QStringList& d)
{
    // The period is that of delivery, not of issue. No_Nota links an invoice to the file's records
    // and No_Entrada links it to its items in the database.
    const auto notas = estacao.linhas(QStringLiteral("SELECT No_Nota, Vl_Total, No_Entrada FROM NotaEntrada WHERE "
                                                     "Cd_PessoaUsuaria = %1 AND %2 ORDER BY No_Nota")
                                          .arg(EstacaoDemo::Empresa)
                                          .arg(periodoSql(inicio, fim, "Dt_Entrega")));
    // All keyed by invoice number. Values accumulate, so an invoice spread over several 50 records
    // is compared by their sum.
    QHash<int64_t, int64_t> totais, quantidades, valores;
    QHash<int64_t, int> itens;
    // A set, so that an issued invoice with several 50 records counts once against the database's
    // count.
    QSet<int64_t> emitidas;
    // The station's own invoices are 50s too ("P"), those of third parties the purchases ("T").
    for (const RegistroFiscalLido& r : doTipo(registros, "50")) {
        if (r.texto(QStringLiteral("Emitente")) == u"P")
            emitidas.insert(r.inteiro(QStringLiteral("Numero")));
        else
            totais[r.inteiro(QStringLiteral("Numero"))] += r.inteiro(QStringLiteral("ValorTotal"));
    }
    // Issued invoices are chosen by issue date and only counted; their amounts are not compared
    // here.
    const int64_t noBanco = estacao
                                .ler(QStringLiteral("SELECT COUNT(*) FROM NotaSaida WHERE Cd_PessoaUsuaria = %1 AND %2")
                                         .arg(EstacaoDemo::Empresa)
                                         .arg(periodoSql(inicio, fim, "Dt_Emissao")))
                                .paraLong();
    if (emitidas.size() != noBanco)
        d << QStringLiteral("50: %1 notas emitidas no arquivo, %2 no banco").arg(emitidas.size()).arg(noBanco);
    // Must run after the 50 records are read: an item counts only if its number is already among
    // the third parties' invoices, which keeps out the items of numbers found only on the
    // station's own.
    for (const RegistroFiscalLido& r : doTipo(registros, "54")) {
        if (!totais.contains(r.inteiro(QStringLiteral("Numero"))))
            continue;
        quantidades[r.inteiro(QStringLiteral("Numero"))] += r.inteiro(QStringLiteral("Quantidade"));
        valores[r.inteiro(QStringLiteral("Numero"))] += r.inteiro(QStringLiteral("ValorDoProduto"));
        ++itens[r.inteiro(QStringLiteral("Numero"))];
    }
    // The count reveals an invoice that is in the file but not in the database, which the loop
    // below, driven by the database, would not name.
    if (totais.size() != notas.size())
        d << QStringLiteral("50: %1 notas no arquivo, %2 entregues no banco").arg(totais.size()).arg(notas.size());
    for (const QList<Variant>& n : notas) {
        const int64_t numero = n.at(0).paraLong();
        const QString onde = QStringLiteral("nota de entrada %1").arg(numero);
        // The default of -1 cannot equal a total of zero, so an invoice absent from the 50 records
        // is reported even when its total in the database is 0.
        comparar(d, onde + QStringLiteral(" total em 50"), totais.value(numero, -1), centavos(n.at(1)));
        const QString doItem = QStringLiteral("FROM ItemNotaEntrada WHERE Cd_PessoaUsuaria = %1 AND No_Entrada = %2")
                                   .arg(EstacaoDemo::Empresa)
                                   .arg(n.at(2).paraLong());
        // An invoice without 54 records gives 0 in all three hashes, so it agrees only if the
        // database holds no items, or none with quantity or value, for the respective figure.
        comparar(d, onde + QStringLiteral(" itens em 54"), itens.value(numero),
                 estacao.ler(QStringLiteral("SELECT COUNT(*) ") + doItem).paraLong());
        comparar(d, onde + QStringLiteral(" quantidade em 54"), quantidades.value(numero),
                 milesimosDe(estacao, QStringLiteral("SELECT SUM(Qt_UnidadeItem) ") + doItem));
        comparar(d, onde + QStringLiteral(" valor em 54"), valores.value(numero),
                 centavosDe(estacao, QStringLiteral("SELECT SUM(Vl_TotalItem) ") + doItem));
    }
}

// A record 75 for each product the records of those types name; beyond
// those, one only for a product of `alemDosNomeados`.
void conferirProdutosNomeados(const QList<RegistroFiscalLido>& registros, const QStringList& quemNomeia,
                              const QStringList& alemDosNomeados, const QString& arquivo, QStringList& d)
{
    // Names are collected once each, from the record types in quemNomeia; product codes are
    // trimmed on both sides so the padding of the fields does not matter.
    QStringList nomeados, comRegistro75;
    for (const RegistroFiscalLido& r : registros) {
        if (r.tipo() == u"75")
            comRegistro75 << r.texto(QStringLiteral("Produto")).trimmed();
        else if (quemNomeia.contains(r.tipo()) && !nomeados.contains(r.texto(QStringLiteral("Produto")).trimmed()))
            nomeados << r.texto(QStringLiteral("Produto")).trimmed();
    }
    nomeados.sort();
    comRegistro75.sort();
    // The two directions are kept apart because only the extra ones have an exception: a named
    // product must have its 75 even when it is in alemDosNomeados.
    QStringList sem75, aMais;
    for (const QString& p : nomeados)
        if (!comRegistro75.contains(p))
            sem75 << p;
    for (const QString& p : comRegistro75)
        if (!nomeados.contains(p) && !alemDosNomeados.contains(p))
            aMais << p;
    if (!sem75.isEmpty() || !aMais.isEmpty())
        d << QStringLiteral("%1: 75 dos produtos %2, nomeados %3").arg(arquivo, comRegistro75.join(u' '), nomeados.join(u' '));
}

}  // namespace

// Keeps the order of the file, which matters to callers that match records by position or compare
// lists of products without sorting them.
QList<RegistroFiscalLido> doTipo(const QList<RegistroFiscalLido>& registros, const char* tipo)
{
    QList<RegistroFiscalLido> r;
    for (const RegistroFiscalLido& l : registros)
        if (l.tipo() == QLatin1String(tipo))
            r << l;
    return r;
}

// A SUM over no rows yields NULL, which becomes 0 here, so a figure with nothing behind it
// compares as zero.
double numeroDe(EstacaoDaEstrada& estacao, const QString& sql)
{
    const Variant v = estacao.ler(sql);
    return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble();
}

// Rounds the finished total and not its parts: three items of 0.333 sum to 0.999 and give 100
// cents, where rounding each would give 99.
int64_t centavosDe(EstacaoDaEstrada& estacao, const QString& sql)
{
    return std::llround(numeroDe(estacao, sql) * 100);
}

// Same rule at three decimal places, the unit of the quantities in the files: 12.345 becomes
// 12345.
int64_t milesimosDe(EstacaoDaEstrada& estacao, const QString& sql)
{
    return std::llround(numeroDe(estacao, sql) * 1000);
}

// The end date is included whole, whatever time a row carries, since the bound is the start of the
// following day: a period ending on the 31st takes everything before the 1st.
QString periodoSql(const QDate& inicio, const QDate& fim, const char* coluna)
{
    return QStringLiteral("%1 >= %2 AND %1 < %3")
        .arg(QLatin1String(coluna), DialetoSql::date(Data::civil(inicio)), DialetoSql::date(Data::civil(fim.addDays(1))));
}

QStringList divergenciasDaEmpresa(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros)
{
    QStringList d;
    // Exactly one of each is required before going on, as the code below takes the first of each
    // list and an empty list has none. Any other count is returned as the sole divergence.
    const auto r10 = doTipo(registros, "10"), r11 = doTipo(registros, "11");
    if (r10.size() != 1 || r11.size() != 1)
        return {QStringLiteral("%1 registros 10 e %2 registros 11").arg(r10.size()).arg(r11.size())};
    // The LEFT JOINs keep the company's row when part of its address is missing, so the gap shows
    // as a blank field instead of losing the whole row. value(0) gives an empty list if there is
    // no row at all.
    const QList<Variant> e = estacao.linhas(
        QStringLiteral("SELECT P.Cd_CgcCpf, P.Cd_IEstRg, P.Nm_Pessoa, C.Nm_Cidade, U.Ds_SiglaUF, L.Nm_Logradouro, "
                       "P.No_Imovel, B.Nm_Bairro, P.Cd_Ep FROM Pessoa P LEFT JOIN Logradouro L ON L.Cd_Logradouro = "
                       "P.Cd_Logradouro LEFT JOIN Cidade C ON C.Cd_Cidade = L.Cd_Cidade LEFT JOIN UF U ON U.Cd_UF = "
                       "C.Cd_UF LEFT JOIN Bairro B ON B.Cd_Bairro = P.Cd_Bairro WHERE P.Cd_Pessoa = %1")
            .arg(EstacaoDemo::Empresa)).value(0);
    // The index follows the order of the SELECT above, from 0 for Cd_CgcCpf to 8 for Cd_Ep. Null
    // and empty both become an empty string.
    const auto doBanco = [&](int i) {
        return e.value(i).ehNull() || e.value(i).ehEmpty() ? QString() : e.value(i).paraString().trimmed();
    };
    // Drops punctuation before comparing, so "12.345-678" becomes "12345678".
    const auto digitos = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\D"))); };
    // Each entry refers to a record inside r10 or r11 instead of copying it, so both lists must
    // outlive the loop. The expected texts take the shape of the field in the file: names cut at
    // 35 or 15 characters, and the number padded with zeros, 42 becoming "00042".
    const struct {
        const RegistroFiscalLido& registro;
        const char* campo;
        QString esperado;
    } campos[] = {
        {r10.first(), "Cnpj", digitos(doBanco(0))},
        {r10.first(), "InscricaoEstadual", digitos(doBanco(1))},
        {r10.first(), "RazaoSocial", doBanco(2).left(35)},
        {r10.first(), "Municipio", doBanco(3)},
        {r10.first(), "UF", doBanco(4)},
        {r11.first(), "Logradouro", doBanco(5)},
        {r11.first(), "Numero", QString::number(doBanco(6).toInt()).rightJustified(5, u'0')},
        {r11.first(), "Bairro", doBanco(7).left(15)},
        {r11.first(), "Cep", digitos(doBanco(8)).rightJustified(8, u'0')},
        {r11.first(), "Contato", EstacaoDemo::LoginDoGerente},
    };
    for (const auto& c : campos) {
        const QString lido = c.registro.texto(QLatin1String(c.campo)).trimmed();
        const QString onde = QStringLiteral("registro %1, %2").arg(c.registro.tipo(), QLatin1String(c.campo));
        if (lido != c.esperado)
            d << QStringLiteral("%1: \"%2\" no arquivo, \"%3\" esperado").arg(onde, lido, c.esperado);
        // Equal to the database is not enough: a field that is blank or all zeros is reported too.
        // A company without a street number expects "00000", so it passes the comparison above and
        // is caught here.
        if (lido.isEmpty() || lido.count(u'0') == lido.size())
            d << onde + QStringLiteral(" em branco");
    }
    // Matching the database does not prove the number valid, so the CNPJ and the state
    // registration are also put through their validators.
    const QString cnpj = r10.first().texto(QStringLiteral("Cnpj"));
    if (!BOModulo::ValidarCnpj(cnpj))
        d << QStringLiteral("registro 10: CNPJ \"%1\" inválido").arg(cnpj);
    const QString inscricao = r10.first().texto(QStringLiteral("InscricaoEstadual")).trimmed();
    const QString uf = r10.first().texto(QStringLiteral("UF"));
    // The rule depends on the state, so the registration is judged together with the UF written in
    // the same record.
    if (InscricaoEstadual::ConsisteInscricaoEstadual(inscricao, uf) != InscricaoEstadual::Valida)
        d << QStringLiteral("registro 10: inscrição estadual \"%1\" inválida em \"%2\"").arg(inscricao, uf);
    return d;
}

QStringList divergenciasDoSintegra(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros,
                                   const QDate& inicio, const QDate& fim)
{
    // The company check returns early on a wrong number of 10 or 11 records, but the checks below
    // still run and add their own lines.
    QStringList d = divergenciasDaEmpresa(estacao, registros);
    conferirReducoes(estacao, registros, inicio, fim, d);
    conferirResumosDosCupons(estacao, registros, inicio, fim, d);
    conferirCompras(estacao, registros, inicio, fim, d);
    // No exceptions are passed, so a 75 for a product that none of these record types names is a
    // divergence.
    conferirProdutosNomeados(registros, {QStringLiteral("54"), QStringLiteral("60D"), QStringLiteral("60I"),
                                         QStringLiteral("60R"), QStringLiteral("74")},
                             {}, QStringLiteral("Sintegra"), d);
    return d;
}

QStringList divergenciasDoGam(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros,
                              const QDate& inicio, const QDate& fim)
{
    QStringList d;
    // 88C carries no date: its invoice's 88D does.
    QHash<QString, QDate> entregas;
    // Must be filled before the 88C records are read. The key joins the CNPJ or CPF with the
    // invoice number, since two suppliers may use the same number.
    for (const RegistroFiscalLido& r : doTipo(registros, "88D"))
        entregas.insert(r.texto(QStringLiteral("CnpjCpf")) + u'/' + r.texto(QStringLiteral("Numero")),
                        r.data(QStringLiteral("DataDeEntradaOuEmissao")));
    QMap<QString, int64_t> recebidos;  // "day product" -> thousandths, from the file
    for (const RegistroFiscalLido& r : doTipo(registros, "88C")) {
        const QString nota = r.texto(QStringLiteral("CnpjCpf")) + u'/' + r.texto(QStringLiteral("Numero"));
        // The quantity is still added, under a key with an empty date, because a null QDate
        // formats as empty text; the comparison with the fuel book then differs as well.
        if (!entregas.contains(nota))
            d << QStringLiteral("88C da nota %1 sem o seu 88D").arg(nota);
        recebidos[dia(entregas.value(nota)) + u' ' + r.texto(QStringLiteral("Produto")).trimmed()] +=
            r.inteiro(QStringLiteral("Quantidade"));
    }
    // Days without a delivery are left out by the query, as the file has no 88C for them. Litres
    // become thousandths to match the file: 5000 litres give 5000000.
    QMap<QString, int64_t> noLivro;
    for (const QList<Variant>& p : estacao.linhas(
             QStringLiteral("SELECT Dt_Lmc, Cd_Produto, Qt_TotVolumeRec FROM Lmc WHERE Cd_PessoaUsuaria = %1 AND %2 "
                            "AND Qt_TotVolumeRec > 0 ORDER BY Dt_Lmc, Cd_Produto")
                 .arg(EstacaoDemo::Empresa)
                 .arg(periodoSql(inicio, fim, "Dt_Lmc"))))
        noLivro[dia(p.at(0).paraData().date()) + u' ' + p.at(1).paraString().trimmed()] =
            std::llround(p.at(2).paraDouble() * 1000);
    // Deliveries are compared per day and product, so the right quantity on the wrong day is a
    // difference. Several invoices for one fuel on one day are summed before this point.
    if (recebidos != noLivro) {
        QStringList arquivo, livro;
        for (auto it = recebidos.cbegin(); it != recebidos.cend(); ++it)
            arquivo << it.key() + u'=' + QString::number(it.value());
        for (auto it = noLivro.cbegin(); it != noLivro.cend(); ++it)
            livro << it.key() + u'=' + QString::number(it.value());
        d << QStringLiteral("88C: recebido %1, o LMC recebeu %2").arg(arquivo.join(u' '), livro.join(u' '));
    }

    // The order by product code matters: the lists from 88Q and 88E are compared with this one as
    // they come, so the file must follow the same order and repeat no product.
    const QStringList combustiveis = estacao.coluna(
        QStringLiteral("SELECT Cd_Produto FROM Produto WHERE Cd_PessoaUsuaria = %1 AND Fl_VendBomba <> 0 ORDER BY "
                       "Cd_Produto")
            .arg(EstacaoDemo::Empresa));
    QStringList comEstoque, com88E;
    for (const RegistroFiscalLido& r : doTipo(registros, "88E"))
        com88E << r.texto(QStringLiteral("Produto")).trimmed();
    for (const RegistroFiscalLido& r : doTipo(registros, "88Q")) {
        const QString produto = r.texto(QStringLiteral("Produto")).trimmed();
        comEstoque << produto;
        const QString onde = QStringLiteral("88Q do produto %1").arg(produto);
        if (r.data(QStringLiteral("Data")) != fim)
            d << QStringLiteral("%1: datado %2, não no último dia").arg(onde, dia(r.data(QStringLiteral("Data"))));
        // The first row is the stock as it stood at the end of the period: the latest entry up to
        // the last day, with the entry number deciding between those that share a date. Later
        // movements are left out.
        const auto cardex = estacao.linhas(
            QStringLiteral("SELECT Qt_Estoque, Vl_CustoMedio FROM Cardex WHERE Cd_PessoaUsuaria = %1 AND "
                           "Cd_Produto = %2 AND Dt_Emissao < %3 ORDER BY Dt_Emissao DESC, Cd_LancamentoCardex DESC")
                .arg(EstacaoDemo::Empresa)
                .arg(produto, DialetoSql::date(Data::civil(fim.addDays(1)))));
        if (cardex.isEmpty()) {
            d << onde + QStringLiteral(": sem ficha de estoque");
            // Skips to the next product, as the figures below need a first row.
            continue;
        }
        const double estoque = cardex.first().at(0).paraDouble();
        comparar(d, onde + QStringLiteral(" estoque"), r.inteiro(QStringLiteral("Quantidade")), std::llround(estoque * 1000));
        // Stock times average cost, rounded once: 1500.5 litres at 2.40 give 3601.20, compared as
        // 360120 cents, and the quantity above as 1500500.
        comparar(d, onde + QStringLiteral(" valor"), r.inteiro(QStringLiteral("Valor")),
                 std::llround(estoque * cardex.first().at(1).paraDouble() * 100));
    }
    if (comEstoque != combustiveis)
        d << QStringLiteral("88Q dos produtos %1, os combustíveis %2").arg(comEstoque.join(u' '), combustiveis.join(u' '));
    // Checked apart from 88Q, so a fuel missing from one record type is reported for that type
    // alone.
    if (com88E != combustiveis)
        d << QStringLiteral("88E dos produtos %1, os combustíveis %2").arg(com88E.join(u' '), combustiveis.join(u' '));
    // The fuels the period used have theirs though no record names them.
    conferirProdutosNomeados(registros, {QStringLiteral("54"), QStringLiteral("88C"), QStringLiteral("88E"),
                                         QStringLiteral("88Q")},
                             combustiveis, QStringLiteral("GAM"), d);
    return d;
}

}  // namespace teste
