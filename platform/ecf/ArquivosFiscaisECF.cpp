/*
 * Turns the reductions kept in the printer's state into text: the fields of the last one, a serial
 * reading, two downloads, and two further texts made from a download. linhaZ writes a reduction as
 * one line and lerZ reads it back, so formatar and cat52 need only the download's lines and not
 * the state. The first field of a download's header, MF or MFD, tells them which kind they were
 * given. Nothing is kept between calls, and a request or download that cannot be used gives
 * nullopt.
 */
#include "ArquivosFiscaisECF.h"

#include "EstadoECF.h"
#include "TextoECF.h"

#include <functional>

namespace ArquivosFiscaisECF {
namespace {

QByteArray d(qint64 v, int largura)
{
    return TextoECF::digitos(v, largura);
}

const QByteArray zeros14(14, '0');

// The day's totals in slot order; a slot without a rate holds 0.
QByteArray porSlot(const TotaisDiaECF& t, bool taxas)
{
    // No separator goes between slots, so a slot is found by its position and an unused one still
    // takes its 4 zeros for a rate or 14 for a total. With two rates registered, the other 14
    // slots add 56 or 196 zeros. Entries past the sixteenth are not written.
    QByteArray r;
    for (size_t i = 0; i < 16; ++i) {
        if (i >= t.aliquotas.size())
            r += taxas ? QByteArray(4, '0') : zeros14;
        else
            r += taxas ? d(t.aliquotas[i].valor.toLongLong(), 4) : d(t.aliquotas[i].total, 14);
    }
    return r;
}

// lerZ depends on this order, on the seven fields and on the date format, so the two must change
// together. An invalid date leaves its field empty, but the count of fields stays the same.
QString linhaZ(const ReducaoZECF& z)
{
    return QStringLiteral("Z;%1;%2;%3;%4;%5;%6")
        .arg(z.crz)
        .arg(z.movimento.toString(QStringLiteral("dd/MM/yyyy")))
        .arg(z.cooInicial)
        .arg(z.cooFinal)
        .arg(z.totais.vendaBruta)
        .arg(z.gtFinal);
}

struct Z {
    int crz = 0;
    QDate movimento;
    int cooInicial = 0;
    int cooFinal = 0;
    qint64 vendaBruta = 0;
    qint64 gtFinal = 0;
};

// Takes only lines of exactly seven fields that begin with Z; callers pass over the rest. Within
// such a line a number that cannot be read becomes 0, and a date an invalid QDate.
std::optional<Z> lerZ(const QString& linha)
{
    const QStringList c = linha.split(u';');
    if (c.size() != 7 || c[0] != QLatin1String("Z"))
        return std::nullopt;
    return Z{c[1].toInt(), QDate::fromString(c[2], QStringLiteral("dd/MM/yyyy")), c[3].toInt(), c[4].toInt(),
             c[5].toLongLong(), c[6].toLongLong()};
}

QString centavos(qint64 v)
{
    return TextoECF::valor(v);
}

// A reduction recorded before the printer kept its figures (or none made
// yet): the counters as they stand and nothing withdrawn or supplied, the
// most the printer knows of it.
FechamentoZECF fechamentoDe(const ReducaoZECF& z, const EstadoECF& e)
{
    if (z.fechamento)
        return *z.fechamento;
    FechamentoZECF f = e.fechamentoAtual();
    f.sangria = f.suprimento = 0;
    return f;
}

}  // namespace

QByteArray dadosUltimaReducao(const EstadoECF& e)
{
    // back() on an empty container is undefined, so a printer with no reduction yet answers from a
    // default one, with the same number of fields.
    const ReducaoZECF z = e.memoriaFiscal.empty() ? ReducaoZECF() : e.memoriaFiscal.back();
    const TotaisDiaECF& t = z.totais;
    const FechamentoZECF f = fechamentoDe(z, e);
    const PorImpostoECF descontos = t.descontosPorImposto();
    const PorImpostoECF acrescimos = t.acrescimosPorImposto();
    const PorImpostoECF cancelamentos = t.cancelamentosPorImposto();
    // These 37 fields are known by position alone, so those without a figure are still sent, as
    // zeros or empty between commas. Each porSlot block counts as one field. An invalid date would
    // print as nothing, hence the six zeros in its place.
    const QList<QByteArray> campos{
        "0", d(z.cro, 4), d(z.crz, 4), d(z.cooFinal, 6), d(f.gnf, 6), d(f.ccf, 6), d(f.grg, 6), d(0, 6),
        d(0, 4), d(f.cancelados, 4), QByteArray(), QByteArray(), d(f.cdc, 4), d(0, 4), d(0, 4),
        d(z.gtFinal, 18), porSlot(t, false), d(t.isento, 14), d(t.naoTributado, 14), d(t.substituicao, 14), zeros14,
        zeros14, zeros14, d(descontos.icms, 14), d(descontos.iss, 14), d(acrescimos.icms, 14), d(acrescimos.iss, 14),
        d(cancelamentos.icms, 14), d(cancelamentos.iss, 14), QByteArray(), d(f.sangria, 14), d(f.suprimento, 14),
        zeros14, zeros14, zeros14, porSlot(t, true),
        z.movimento.isValid() ? z.movimento.toString(QStringLiteral("ddMMyy")).toLatin1() : QByteArray("000000")};
    return campos.join(',');
}

// The four heading lines come back even when no reduction matches. faixa must hold a function:
// calling an empty std::function throws std::bad_function_call.
QStringList leituraSerial(const EstadoECF& e, const std::function<bool(const ReducaoZECF&)>& faixa)
{
    QStringList linhas{QStringLiteral("LEITURA DA MEMÓRIA FISCAL"), QStringLiteral("CNPJ: ") + e.cnpj,
                       QStringLiteral("Usuário:") + QString::fromLatin1(d(e.usuario, 4)),
                       QStringLiteral("Série: ") + e.serie};
    for (const ReducaoZECF& z : e.memoriaFiscal)
        if (faixa(z))
            linhas << linhaZ(z);
    return linhas;
}

// Takes the whole memory, with no range. Its MF header is accepted by formatar but not by cat52.
QStringList downloadMF(const EstadoECF& e)
{
    QStringList linhas{QStringLiteral("MF;%1").arg(e.serie)};
    for (const ReducaoZECF& z : e.memoriaFiscal)
        linhas << linhaZ(z);
    return linhas;
}

// tipo chooses how the bounds are read: "1" as dates, "2" as COO numbers. Another tipo, a bound
// that cannot be read, a start after the end or a usuario that is not a number refuses the
// request; a valid range that matches nothing gives the header alone.
std::optional<QStringList> downloadMFD(const EstadoECF& e, const QByteArray& tipo, const QByteArray& inicial,
                                       const QByteArray& final_, const QByteArray& usuario)
{
    const auto ate = TextoECF::inteiro(usuario);
    if (!ate)
        return std::nullopt;
    std::function<bool(const ReducaoZECF&)> naFaixa;
    if (tipo == "1") {
        const QDate de = QDate::fromString(QString::fromLatin1(inicial), QStringLiteral("ddMMyyyy"));
        const QDate fim = QDate::fromString(QString::fromLatin1(final_), QStringLiteral("ddMMyyyy"));
        if (!de.isValid() || !fim.isValid() || de > fim)
            return std::nullopt;
        // Both ends are included. The bounds are captured by copy because de and fim end with this
        // block, while naFaixa is called after it.
        naFaixa = [=](const ReducaoZECF& z) { return z.movimento >= de && z.movimento <= fim; };
    } else if (tipo == "2") {
        const auto de = TextoECF::inteiro(inicial);
        const auto fim = TextoECF::inteiro(final_);
        if (!de || !fim || *de > *fim)
            return std::nullopt;
        // Keeps a reduction whose COO range overlaps the one asked for, even in part. For 100 to
        // 200, one covering 150 to 250 stays, since 250 >= 100 and 150 <= 200; one covering 201 to
        // 260 is left out.
        naFaixa = [=](const ReducaoZECF& z) { return z.cooFinal >= *de && z.cooInicial <= *fim; };
    } else {
        return std::nullopt;
    }
    // One arg call with all the values fills the places in a single pass, so a "%1" inside a value
    // would not be replaced by the next.
    QStringList linhas{QStringLiteral("MFD;%1;%2;%3;%4;%5")
                           .arg(e.serie, QString::fromLatin1(tipo), QString::fromLatin1(inicial),
                                QString::fromLatin1(final_), QString::fromLatin1(usuario))};
    for (const ReducaoZECF& z : e.memoriaFiscal)
        if (naFaixa(z))
            linhas << linhaZ(z);
    return linhas;
}

std::optional<QStringList> formatar(const QStringList& download)
{
    if (download.isEmpty() || !(download[0].startsWith(QLatin1String("MF;")) ||
                                download[0].startsWith(QLatin1String("MFD;"))))
        return std::nullopt;
    QStringList linhas{download[0].startsWith(QLatin1String("MFD;")) ? QStringLiteral("MEMÓRIA DE FITA-DETALHE")
                                                                     : QStringLiteral("MEMÓRIA FISCAL"),
                       QStringLiteral("ECF: ") + download[0].section(u';', 1, 1)};
    // The header is skipped here, having given the title and series above. Numbers are padded with
    // zeros: CRZ 12 prints as 0012 and COO 345 as 000345.
    for (const QString& l : download.mid(1))
        if (const auto z = lerZ(l))
            linhas << QStringLiteral("CRZ %1  %2  COO %3 a %4  venda bruta %5  GT %6")
                          .arg(z->crz, 4, 10, QLatin1Char('0'))
                          .arg(z->movimento.toString(QStringLiteral("dd/MM/yyyy")))
                          .arg(z->cooInicial, 6, 10, QLatin1Char('0'))
                          .arg(z->cooFinal, 6, 10, QLatin1Char('0'))
                          .arg(centavos(z->vendaBruta), centavos(z->gtFinal));
    return linhas;
}

std::optional<QStringList> cat52(const QStringList& download, const QDate& dia)
{
    if (download.isEmpty() || !download[0].startsWith(QLatin1String("MFD;")))
        return std::nullopt;
    const QString serie = download[0].section(u';', 1, 1);
    QStringList linhas{QStringLiteral("E01%1%2").arg(serie, dia.toString(QStringLiteral("yyyyMMdd")))};
    // A day without reductions leaves only the E01 line. After the series, CRZ 12, final COO 345
    // and a gross sale of 15000 cents give 000012, 000000345 and 00000000015000, run together.
    for (const QString& l : download.mid(1))
        if (const auto z = lerZ(l); z && z->movimento == dia)
            linhas << QStringLiteral("E12") + serie
                          + QStringLiteral("%1%2%3")
                                .arg(z->crz, 6, 10, QLatin1Char('0'))
                                .arg(z->cooFinal, 9, 10, QLatin1Char('0'))
                                .arg(z->vendaBruta, 14, 10, QLatin1Char('0'));
    return linhas;
}

}  // namespace ArquivosFiscaisECF
