/*
 * Closes the latest responsibility of a shift for a nozzle by reading its row, writing the closing
 * readings and the quantity sold, and updating it in place.
 */
#include "DALRespBomba.h"

#include "DALModulo.h"
#include "Erro.h"
#include "Recordset.h"

DALRespBomba::DALRespBomba()
    : DAL("DALRespBomba", "RespBomba", {{{"Cd_PessoaUsuaria", "Cd_Caixa", "Dt_RespBomba", "Cd_Bomba"}}})
{
}

void DALRespBomba::FecharResponsabilidade()
{
    protegido("FecharResponsabilidade", [&] {
        const VORespBomba& vo = ObVO();
        if (vo.Cd_Caixa == 0)
            return;
        if (vo.Cd_PessoaUsuaria == 0 || vo.Cd_Bomba == 0)
            recusar(ErroNumero::ChaveNaoInformada, "FecharResponsabilidade");
        // The take-over moment is left out of the filter and used for the order instead, so the
        // last row is the latest responsibility.
        db::Recordset rs = abrir(DALModulo::sqlSelect(ObVOSistema(), tabela(), vo, {},
                                                      {"Cd_PessoaUsuaria", "Cd_Caixa", "Cd_Bomba"}, {}, {},
                                                      {"Dt_RespBomba"}));
        if (rs.Eof())
            return;
        rs.MoveLast();
        // The opening comes from the row, not from the record. An opening of 1000.5 and a closing
        // of 1250.5 give a sale of 250.
        const double abertura = rs.valor(QStringLiteral("No_EncerranteEletronicoAbertura")).paraDouble();
        rs.Fields(QStringLiteral("No_EncerranteEletronicoFechamento")).setValue(vo.No_EncerranteEletronicoFechamento);
        rs.Fields(QStringLiteral("No_EncerranteMecanicoFechamento")).setValue(vo.No_EncerranteMecanicoFechamento);
        rs.Fields(QStringLiteral("Qt_Venda")).setValue(vo.No_EncerranteEletronicoFechamento - abertura);
        rs.Update();
    });
}
