#include "BOTributosDespesa.h"

#include "FalhasDeValidacao.h"

#include <QStringList>
#include <cmath>

namespace {

// The ICMS situations: an origin digit and a treatment.
const QStringList aceitas{"000", "010", "020", "030", "040", "041", "050", "051", "060", "070", "090",
                          "100", "110", "120", "130", "140", "141", "150", "151", "160", "170", "190",
                          "200", "210", "220", "230", "240", "241", "250", "251", "260", "270", "290"};
// Taxed treatments, which need a rate.
const QStringList comAliquota{"000", "010", "020", "070", "100", "110", "120", "170", "200", "210", "220", "270"};
// Treatments with no ICMS of their own, which must have none.
const QStringList semAliquota{"030", "040", "041", "050", "051", "060", "130", "140", "141",
                              "150", "151", "160", "230", "240", "241", "250", "251", "260"};

bool ignorado(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The number at the start of the text, as its digits, sign and point.
QString numeroInicial(const QString& texto)
{
    QString numero;
    bool ponto = false;
    for (const QChar c : texto) {
        if (ignorado(c))
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            numero += c;
        }
        else if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
            numero += c;
        }
        else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && numero.isEmpty()) {
            numero += c;
        } else {
            break;
        }
    }
    return numero;
}

}  // namespace

QString BOTributosDespesa::codigoDaSituacao(const QString& texto)
{
    const double valor = std::round(numeroInicial(texto).toDouble());
    const QString digitos = QString::number(std::fabs(valor), 'f', 0).rightJustified(3, QLatin1Char('0'));
    return valor < 0 ? QLatin1Char('-') + digitos : digitos;
}

void BOTributosDespesa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VOTributosDespesa& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.No_Despesa == 0, QStringLiteral(") É obrigatório informar o número da despesa"));
    falhas.se(vo.Cd_Cfop == 0, QStringLiteral(") É obrigatório informar o codigo fiscal de operação"));
    falhas.se(vo.No_SitTributaria.isEmpty(), QStringLiteral(") É obrigatório informar a situação tributária"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Vl_TotalItem == Currency(), QStringLiteral(") É obrigatório informar o valor do item"));
    vo.No_SitTributaria = codigoDaSituacao(vo.No_SitTributaria);
    const QString& codigo = vo.No_SitTributaria;
    const bool semTaxa = vo.Tx_Icms == Currency();
    falhas.se(!aceitas.contains(codigo), QStringLiteral(") Código de situação tributária inválido"));
    falhas.se(comAliquota.contains(codigo) && semTaxa,
              QStringLiteral(") Alíquota de ICMS inválida , para situação tributária:") + codigo
                  + QStringLiteral(" é obrigatório informar a alíquota de ICMS"));
    falhas.se(semAliquota.contains(codigo) && !semTaxa,
              QStringLiteral(") Alíquota de ICMS inválida, para situação tributária:") + codigo
                  + QStringLiteral(" NÃO existe alíquota de ICMS"));
}
