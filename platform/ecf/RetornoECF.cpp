/*
 * Turns one reduction record into the fixed-column lines of the type-60 reports and writes them to
 * disk. mestre and analitico build their lines through campo, which places the value, and gravar
 * encodes whatever lines it is given.
 */
#include "RetornoECF.h"

#include "Cp1252.h"
#include "EstadoECF.h"
#include "TextoECF.h"

#include <QSaveFile>

namespace RetornoECF {
namespace {

// The label, dots up to the value, the value ending at the column.
QString campo(const QString& rotulo, const QString& valor, int colunaFinal)
{
    // The number of characters before the value, since colunaFinal counts from 1 and is the
    // value's last column. "COO inicial" (11) with 9 digits and column 52 gives 43 before it:
    // label, space, 31 dots. A label too long gets no dots and pushes the value right.
    const qsizetype inicio = colunaFinal - valor.size();
    return rotulo + u' ' + QString(qMax<qsizetype>(0, inicio - rotulo.size() - 1), u'.') + valor;
}

QString numero(qint64 v, int largura)
{
    return QString::fromLatin1(TextoECF::digitos(v, largura));
}

QString dinheiro(const QString& rotulo, qint64 centavos)
{
    return campo(rotulo, numero(centavos, 15), 53);
}

QString dataEmissao(const ReducaoZECF& dia)
{
    return campo(QStringLiteral("Data de emissão"), dia.movimento.toString(QStringLiteral("dd/MM/yyyy")), 52);
}

}  // namespace

QStringList mestre(const ReducaoZECF& dia, int equipamento)
{
    return {
        dataEmissao(dia),
        campo(QStringLiteral("Número do equipamento"), numero(equipamento, 4), 52),
        campo(QStringLiteral("Modelo do documento"), QStringLiteral("2D  "), 52),
        campo(QStringLiteral("COO inicial"), numero(dia.cooInicial, 9), 52),
        campo(QStringLiteral("COO final"), numero(dia.cooFinal, 9), 52),
        campo(QStringLiteral("Contador de reduções"), numero(dia.crz, 4), 52),
        campo(QStringLiteral("Reinicio de operação"), numero(dia.cro, 4), 52),
        dinheiro(QStringLiteral("Venda Bruta"), dia.totais.vendaBruta),
        dinheiro(QStringLiteral("Totalizador geral"), dia.gtFinal),
    };
}

QStringList analitico(const ReducaoZECF& dia, const QString& serie, int equipamento)
{
    QStringList linhas{
        dataEmissao(dia),
        campo(QStringLiteral("Número de série ") + serie.left(15), numero(equipamento, 15), 53),
        dinheiro(QStringLiteral("Cancelamentos"), dia.totais.cancelamentos),
        dinheiro(QStringLiteral("Descontos"), dia.totais.descontos),
        dinheiro(QStringLiteral("F  substituição tributária"), dia.totais.substituicao),
        dinheiro(QStringLiteral("I  isento"), dia.totais.isento),
        dinheiro(QStringLiteral("N  não incidência"), dia.totais.naoTributado),
    };
    // Service-tax slots stay out: the report is of the goods' tax, and a
    // line beginning with "I" would read as the exempt totalizer.
    for (const AliquotaECF& a : dia.totais.aliquotas)
        if (!a.iss)
            linhas << dinheiro(a.valor, a.total);
    return linhas;
}

bool gravar(const QString& arquivo, const QStringList& linhas)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The writes go unchecked one by one because QSaveFile remembers a failed write: commit then
    // gives false and any earlier file stays whole.
    for (const QString& linha : linhas)
        f.write(Cp1252::codificarComSubstituicao(linha) + "\r\n");
    return f.commit();
}

}  // namespace RetornoECF
