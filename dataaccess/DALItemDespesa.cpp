#include "DALItemDespesa.h"

#include "DALModulo.h"

DALItemDespesa::DALItemDespesa() : DAL("DALItemDespesa", "ItemDespesa", {{{"Cd_SeqDespesa", "No_ItemDespesa"}}}) {}

void DALItemDespesa::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

QString DALItemDespesa::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        const VOItemDespesa& vo = ObVO();
        return QStringLiteral("INSERT INTO ItemDespesa (Cd_PessoaUsuaria, No_ItemDespesa, Cd_SeqDespesa, "
                              "Cd_ContaContabil, Nm_HistoricoComplementar, Vl_Lancamento)\rVALUES (")
               + QStringList{DALModulo::IntToSql(vo.Cd_PessoaUsuaria, false),
                             DALModulo::IntToSql(vo.No_ItemDespesa, false),
                             DALModulo::IntToSql(vo.Cd_SeqDespesa, false),
                             DALModulo::IntToSql(vo.Cd_ContaContabil(), false),
                             DALModulo::VarCharToSql(dialeto(), vo.Nm_HistoricoComplementar, 200, false),
                             DALModulo::MoneyToSql(vo.Vl_Lancamento, 2)}
                     .join(QStringLiteral(", "))
               + QLatin1Char(')');
    });
}
