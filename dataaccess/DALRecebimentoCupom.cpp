/*
 * Writes coupon links with a single INSERT and leaves reading and deleting to the base class,
 * which works from the keys declared in the constructor.
 */
#include "DALRecebimentoCupom.h"

#include "DALModulo.h"
#include "LinhasSql.h"

// The short key is marked for reading only. DALRecebimento::Consultar relies on it, clearing the
// link record first so that the whole key is not filled in and the receipt alone finds the row.
DALRecebimentoCupom::DALRecebimentoCupom()
    : DAL("DALRecebimentoCupom", "RecebimentoCupom",
          {{{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Recebimento"}},
           {{"Cd_PessoaUsuaria", "No_Recebimento"}, UsoConsultar}})
{
}

void DALRecebimentoCupom::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

QString DALRecebimentoCupom::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        using namespace DALModulo;
        const VORecebimentoCupom& r = ObVO();
        const QString separador = QStringLiteral(",");
        // The values follow the order of the columns above them, and the last one takes no
        // separator.
        return LinhasSql::comCRLF({
            QStringLiteral("INSERT INTO RecebimentoCupom ("),
            QStringLiteral("Cd_PessoaUsuaria,"),
            QStringLiteral("No_Impressora,"),
            QStringLiteral("No_CupomFiscal,"),
            QStringLiteral("Dt_Emissao,"),
            QStringLiteral("No_Recebimento"),
            QStringLiteral(")"),
            QStringLiteral("Values ("),
            IntToSql(r.Cd_PessoaUsuaria, true) + separador,
            TinyIntToSql(r.No_Impressora, true) + separador,
            IntToSql(r.No_CupomFiscal, true) + separador,
            DateSemHoraToSql(r.Dt_Emissao) + separador,
            IntToSql(r.No_Recebimento, true),
            QStringLiteral(")"),
        });
    });
}
