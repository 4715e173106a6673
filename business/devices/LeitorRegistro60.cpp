#include "LeitorRegistro60.h"

#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "TextosECF.h"
#include "VOECFRegistro60Analitico.h"
#include "VOECFRegistro60Mestre.h"
#include "Variant.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Columns de..ate (from 1) of a line; past its end they read as empty.
QString colunas(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

// A date written as one, or a number of days from 30/12/1899 (the last day
// that is a date is 31/12/9999); anything else is no date.
std::optional<QDateTime> data(const QString& texto)
{
    constexpr double ultimoDia = 2958465;
    const Variant v(texto);
    if (v.ehData())
        return Data::semHora(v.paraData());
    if (!texto.trimmed().isEmpty() && v.ehNumerico()) {
        const double dias = v.paraDouble();
        if (dias >= -657434 && dias <= ultimoDia)
            return Data::semHora(Data::deDias(dias));
    }
    return std::nullopt;
}

std::optional<QDateTime> dataDaLinha(const QString& linha)
{
    return data(colunas(linha, 43, 52));
}

int32_t numeroInicial(const QString& texto)
{
    return static_cast<int32_t>(TextosECF::numeroInicial(TextosECF::paraBiblioteca(texto), INT32_MIN, INT32_MAX));
}

int32_t numeroEstrito(const QString& texto)
{
    return Variant(texto).paraLong();
}

// A COO of nine blanks is none.
int32_t coo(const QString& texto, int32_t (*converter)(const QString&))
{
    return texto == QString(9, u' ') ? 0 : converter(texto);
}

// Every digit of the field, read as cents.
Currency dinheiro(const QString& linha)
{
    QString digitos = colunas(linha, 39, 53);
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    bool ok = false;
    const qint64 centavos = digitos.toLongLong(&ok);
    if (!ok)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return Currency::deUnidades(centavos * (Currency::Escala / 100));
}

}  // namespace

bool LeitorRegistro60::lerMestre(const QStringList& linhas, VOECFRegistro60Mestre& vo)
{
    Currency vendaBruta;
    for (const QString& linha : linhas) {
        if (linha.startsWith(QStringLiteral("Data de emissão"))) {
            const auto dia = dataDaLinha(linha);
            if (!dia)
                return false;
            vo.Dt_Movimento = *dia;
        }
        if (linha.startsWith(QStringLiteral("Número do equip")))
            vo.No_Impressora = static_cast<int16_t>(numeroInicial(colunas(linha, 49, 52)));
        if (linha.startsWith(QStringLiteral("Modelo do docu")))
            vo.Ds_ModeloECF = colunas(linha, 49, 52);
        if (linha.startsWith(QStringLiteral("COO inici")))
            vo.No_CupomFiscalInicial = coo(colunas(linha, 44, 52), numeroInicial);
        if (linha.startsWith(QStringLiteral("COO final")))
            vo.No_CupomFiscalFinal = coo(colunas(linha, 44, 52), numeroEstrito);
        if (linha.startsWith(QStringLiteral("Contador")))
            vo.Qt_ContReducoes = numeroInicial(colunas(linha, 49, 52));
        if (linha.startsWith(QStringLiteral("Reinicio")))
            vo.No_ReinicioDaOperacao = numeroEstrito(colunas(linha, 49, 52));
        if (linha.startsWith(QStringLiteral("Venda Br")))
            vendaBruta = dinheiro(linha);
        if (linha.startsWith(QStringLiteral("Totaliza")))
            vo.Vl_GTotalFinal = dinheiro(linha);
    }
    vo.Vl_GTotalInicial = vo.Vl_GTotalFinal - vendaBruta;
    return true;
}

void LeitorRegistro60::lerAnalitico(const QStringList& linhas, VOECFRegistro60Analitico& vo,
                                    const std::function<void()>& aoLerSerie, const std::function<void()>& salvar)
{
    const QString dados = QStringLiteral("Dados para Analise");
    const QString cancelamentos = QStringLiteral("Cancelamentos");
    const QString descontos = QStringLiteral("Descontos");
    bool totalizadores = false;
    for (const QString& linha : linhas) {
        const auto dia = dataDaLinha(linha);
        if (!dia)
            return;
        if (linha.startsWith(QStringLiteral("Data de emissão")))
            vo.Dt_Movimento = *dia;
        if (linha.startsWith(QStringLiteral("Número de série")))
            aoLerSerie();
        if (linha.startsWith(cancelamentos))
            vo.Vl_Cancelamentos = dinheiro(linha);
        if (linha.startsWith(descontos))
            vo.Vl_Descontos = dinheiro(linha);
        if (linha.startsWith(u'F'))
            totalizadores = true;
        if (!totalizadores || linha.left(4).trimmed().isEmpty() || linha.startsWith(dados) ||
            linha.startsWith(cancelamentos) || linha.startsWith(descontos))
            continue;
        switch (linha.at(0).unicode()) {
        case u'F': vo.Ds_TipoRegistro = QStringLiteral("FF"); break;
        case u'I': vo.Ds_TipoRegistro = QStringLiteral("II"); break;
        case u'N': vo.Ds_TipoRegistro = QStringLiteral("NN"); break;
        default: vo.Ds_TipoRegistro = linha.left(4);
        }
        salvar();
    }
}
