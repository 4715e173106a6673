#include "DALReducaoZ.h"

#include "DALModulo.h"
#include "Erro.h"
#include "Recordset.h"

DALReducaoZ::DALReducaoZ()
    : DAL("DALReducaoZ", "ReducaoZ", {{{"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora"}}})
{
}

VOReducaoZ& DALReducaoZ::ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora)
{
    return protegido("ConsultarUltima", [&]() -> VOReducaoZ& {
        const QString daImpressora = QStringLiteral("Cd_PessoaUsuaria = %1 AND No_Impressora = %2")
                                         .arg(Cd_PessoaUsuaria)
                                         .arg(No_Impressora);
        db::Recordset rs = abrir(QStringLiteral("SELECT *\rFROM   ReducaoZ\rWHERE  %1\r"
                                                "  AND  Dt_Movimento = (SELECT MAX(Dt_Movimento) FROM ReducaoZ WHERE %1)")
                                     .arg(daImpressora));
        if (rs.Eof())
            recusar(ErroNumero::RegistroNaoEncontrado, "ConsultarUltima", descricaoSemRegistroAoConsultar());
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO());
        rs.Close();
        return ObVO();
    });
}
