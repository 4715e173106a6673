#include "DALAutomacaoBomba.h"

#include "Connection.h"
#include "VOSistema.h"

DALAutomacaoBomba::DALAutomacaoBomba() : DAL("DALAutomacaoBomba", "AutomacaoBomba", {{{"Cd_PessoaUsuaria"}}}) {}

bool DALAutomacaoBomba::GravarContador()
{
    return protegido("GravarContador", [&] {
        int gravadas = 0;
        ObVOSistema().ConnectionDb().Execute(
            QStringLiteral("UPDATE AutomacaoBomba SET No_ContadorAutomacaoBombas = %1 WHERE Cd_PessoaUsuaria = %2")
                .arg(ObVO().No_ContadorAutomacaoBombas)
                .arg(ObVO().Cd_PessoaUsuaria),
            gravadas);
        return gravadas > 0;
    });
}
