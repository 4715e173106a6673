/*
 * Runs one grouped query that adds up a day's coupon service items for a service invoice and hands
 * the open recordset to the list base, which keeps it behind the returned reference.
 */
#include "DALCuponsFiscais.h"

#include "DALModulo.h"
#include "Erro.h"
#include "LinhasSql.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QDateTime>

using LinhasSql::comCRLF;

// Quantities are added per product, unit price and unit. Two items of one product in the same
// unit, 2 and 3 at the same price, come back as one row of 5; at different prices they stay two
// rows. Dt_Emissao in the grouping splits nothing further, since the filter fixes it to one value.
db::Recordset& DALCuponsFiscais::rsItensParaEmissaoNFServicosCupons(const QDateTime& Dt_Emissao)
{
    return consultar("DALCuponsFiscais", "rsItensParaEmissaoNFServicosCupons", [&](VOSistema& sistema) {
        const VOEmpresaUsuaria* empresa = sistema.ObVOEmpresaUsuaria();
        // Checked before the statement is built, because the company's code goes straight into its
        // text.
        if (!empresa)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        // The join does not compare the company: the item's does.
        const QString sql =
            comCRLF({QStringLiteral(" SELECT"), QStringLiteral("          A.Cd_PessoaUsuaria, "),
                     QStringLiteral("          A.Cd_Produto, "),
                     QStringLiteral("          Sum(A.Qt_Unidade) AS SomaDeQt_Unidade, "),
                     QStringLiteral("          A.Vl_UnitVenda, A.Cd_Unidade"), QStringLiteral(" FROM "),
                     QStringLiteral("          ItemCupomFiscal AS A "),
                     QStringLiteral("          INNER JOIN CupomFiscal AS B ON (A.Dt_Emissao = B.Dt_Emissao) "),
                     QStringLiteral("                     AND (A.No_CupomFiscal = B.No_CupomFiscal) AND "
                                    "(A.No_Impressora = B.No_Impressora)"),
                     QStringLiteral(" WHERE    A.Cd_PessoaUsuaria= ") + QString::number(empresa->Cd_PessoaUsuaria()),
                     QStringLiteral("          AND A.Dt_Emissao=") + DALModulo::DateSemHoraToSql(Dt_Emissao)
                         + QLatin1Char(' '),
                     QStringLiteral("          AND A.Fl_Tipo='SERVIcO'"), QStringLiteral("          AND B.No_TipoEnvioNF=1")})
            + QStringLiteral("          AND A.Ic_Excluido = 0") + QStringLiteral("          AND B.Ic_Excluido = 0")
            + comCRLF({QStringLiteral(" GROUP BY "), QStringLiteral("          A.Cd_PessoaUsuaria, "),
                       QStringLiteral("          A.Cd_Produto, "), QStringLiteral("          A.Vl_UnitVenda, "),
                       QStringLiteral("          A.Cd_Unidade, "), QStringLiteral("          A.Dt_Emissao")});
        auto rs = std::make_unique<db::Recordset>();
        // A lock type of 0 in the settings is passed as -1; another value goes through unchanged.
        rs->Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
        return rs;
    });
}
