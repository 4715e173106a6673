#include "DALAbastecimentos.h"

#include "Recordset.h"
#include "VOSistema.h"

// The nozzle of a dispensing is the company's own of that address.
QString DALAbastecimentos::pendentes(const VOSistema& sistema, const QString& condicao, const QString& ordem)
{
    return QStringLiteral("SELECT A.*, B.Cd_Bomba, C.Cd_Funcionario FROM Abastecimento A"
                          " LEFT JOIN Bomba B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                          " AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico"
                          " LEFT JOIN Caixa C ON C.Cd_Caixa = A.Cd_Caixa"
                          " WHERE A.Cd_PessoaUsuaria = %1 AND A.Ic_Baixado = 0%2 ORDER BY %3")
        .arg(sistema.Cd_PessoaUsuaria)
        .arg(condicao, ordem);
}

db::Recordset& DALAbastecimentos::ConsultarAbastecimentoPendentesRs(int32_t Cd_Funcionario,
                                                                    bool Ic_OrdemDecrescenteTermino)
{
    return consultar("DALAbastecimentos", "ConsultarAbastecimentoPendentesRs", [&](VOSistema& sistema) {
        const QString doCaixa =
            Cd_Funcionario != 0 ? QStringLiteral(" AND C.Cd_Funcionario = %1").arg(Cd_Funcionario) : QString();
        const QString ordem = Ic_OrdemDecrescenteTermino ? QStringLiteral("A.Dt_Termino DESC, B.Cd_Bomba")
                                                         : QStringLiteral("A.Dt_Termino, B.Cd_Bomba");
        auto rs = std::make_unique<db::Recordset>();
        rs->CursorLocation = db::adUseClient;
        rs->Open(pendentes(sistema, doCaixa, ordem), &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        rs->setActiveConnection(nullptr);
        return rs;
    });
}

db::Recordset& DALAbastecimentos::ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs()
{
    return consultar("DALAbastecimentos", "ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs",
                     [&](VOSistema& sistema) {
                         auto rs = std::make_unique<db::Recordset>();
                         rs->Open(pendentes(sistema, {}, QStringLiteral("A.Cd_Abastecimento DESC")),
                                  &sistema.ConnectionDb(), sistema.Cursor,
                                  sistema.LockType != 0 ? sistema.LockType : -1);
                         return rs;
                     });
}
