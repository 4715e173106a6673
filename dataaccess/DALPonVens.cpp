#include "DALPonVens.h"

#include "DALModulo.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOPonVen.h"
#include "VOSistema.h"

db::Recordset& DALPonVens::ConsultarTodasRs()
{
    return consultar("DALPonVens", "ConsultarTodasRs", [](VOSistema& sistema) {
        if (!sistema.ObVOEmpresaUsuaria())
            throw Erro(ErroNumero::ObjetoNaoDefinido,
                       QStringLiteral("Object variable or With block variable not set: ObVOEmpresaUsuaria"));
        VOPonVen filtro;
        filtro.Cd_PessoaUsuaria = sistema.ObVOEmpresaUsuaria()->Cd_PessoaUsuaria();
        const QString sql = DALModulo::sqlSelect(sistema, QStringLiteral("PonVen"), filtro, {},
                                                 {QStringLiteral("Cd_PessoaUsuaria")}, {}, {},
                                                 {QStringLiteral("Cd_PonVen")});
        auto rs = std::make_unique<db::Recordset>();
        rs->Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
        return rs;
    });
}
