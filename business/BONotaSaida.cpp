#include "BONotaSaida.h"

#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BOSistema.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"

namespace {

// A number of an item row; Null as 0.
double numero(const db::Recordset& item, const char* campo)
{
    const Variant v = item.valor(QLatin1String(campo));
    return v.ehNull() ? 0.0 : v.paraDouble();
}

// Rounded to the cent, halves to the even digit.
Currency centavos(double valor)
{
    return Currency::deDouble(valor, 2);
}

}  // namespace

BONotaSaida::BONotaSaida() : BO("BONotaSaida"), m_item(std::make_shared<BOItemNotaSaida>()) {}

BONotaSaida::~BONotaSaida() = default;

void BONotaSaida::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_item->setObBOSistema(sistema);
}

void BONotaSaida::setObBOItemNotaSaida(std::shared_ptr<BOItemNotaSaida> item)
{
    m_item = std::move(item);
}

void BONotaSaida::Excluir(CdTipoExclusao No_TipoExclusao)
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        dal().Excluir(No_TipoExclusao);
        emit RegistroExcluido();
    });
}

void BONotaSaida::CalcularValores()
{
    protegido("CalcularValores", [&] {
        VONotaSaida& nota = ObVO();
        for (Currency* total : {&nota.Vl_TotalLiquido, &nota.Vl_Total, &nota.Vl_TotProd, &nota.Vl_BasCalIcms,
                                &nota.Vl_Icms, &nota.Vl_TotSer, &nota.Vl_BasCalIss, &nota.Vl_Iss, &nota.Vl_IssRetido})
            *total = Currency();
        const double Tx_Iss = sistema().ObBOEmpresaUsuaria().ObVO().Tx_Iss.paraDouble();
        db::Recordset& itens = dal().ConsultarItens(TodosItens);
        for (; !itens.Eof(); itens.MoveNext()) {
            const Currency valor = centavos(numero(itens, "Vl_UnitVenda") * numero(itens, "Qt_Unidade"));
            const auto tipo = static_cast<int>(numero(itens, "No_Tipo"));
            if (tipo == 1) {
                nota.Vl_TotProd += valor;
                const Variant situacao = itens.valor(QStringLiteral("No_SitTributaria"));
                const QString sit = situacao.ehNull() ? QString() : situacao.paraString();
                if (sit == QLatin1String("000") || sit == QLatin1String("020")) {
                    const Currency base = centavos(numero(itens, "Tx_BaseCalculo") / 100 * valor.paraDouble());
                    nota.Vl_BasCalIcms += base;
                    nota.Vl_Icms = Currency::deDouble(nota.Vl_Icms.paraDouble()
                                                      + numero(itens, "Tx_Icms") / 100 * base.paraDouble());
                }
            } else if (tipo == 2) {
                nota.Vl_TotSer += valor;
                nota.Vl_BasCalIss += valor;
                nota.Vl_Iss = centavos(nota.Vl_BasCalIss.paraDouble() * (Tx_Iss / 100));
            }
            nota.Vl_TotalLiquido += valor;
        }
        nota.Vl_TotalLiquido = nota.Vl_TotalLiquido + nota.Vl_OutrasDespesas + nota.Vl_IPI + nota.Vl_Frete;
    });
}
