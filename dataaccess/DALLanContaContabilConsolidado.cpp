#include "DALLanContaContabilConsolidado.h"

#include "DALModulo.h"
#include "Erro.h"
#include "VOSistema.h"

namespace {

const QStringList chaves{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_ContaContabil"),
                         QStringLiteral("No_Ano"), QStringLiteral("No_Mes")};

QStringList resultados()
{
    QStringList nomes{QStringLiteral("Vl_Resultado")};
    for (int mes = 1; mes <= 12; ++mes) nomes << QStringLiteral("Vl_Resultado%1").arg(mes, 2, 10, QLatin1Char('0'));
    return nomes;
}

}  // namespace

DALLanContaContabilConsolidado::DALLanContaContabilConsolidado()
    : DAL("DALLanContaContabilConsolidado", "LanContaContabilConsolidado", {{chaves}})
{
}

void DALLanContaContabilConsolidado::ExcluirTodosMesAno(int32_t No_Ano, int32_t No_Mes)
{
    protegido("ExcluirTodosMesAno", [&] {
        if (No_Ano == 0 || No_Mes == 0) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "ExcluirTodosMesAno");
        }
        executar(QStringLiteral("DELETE\rFROM    LanContaContabilConsolidado\rWHERE   Cd_PessoaUsuaria = %1\r"
                                "        And No_Ano = %2\r        And No_Mes = %3\r")
                     .arg(ObVOSistema().Cd_PessoaUsuaria)
                     .arg(No_Ano)
                     .arg(No_Mes));
    });
}

bool DALLanContaContabilConsolidado::Existe()
{
    return existeComChave();
}

void DALLanContaContabilConsolidado::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

QString DALLanContaContabilConsolidado::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        static const QStringList montantes = resultados();
        QStringList valores;
        for (const QString& chave : chaves) valores << DALModulo::IntToSql(ObVO().obter(chave).paraLong(), false);
        for (const QString& montante : montantes)
            valores << DALModulo::MoneyToSql(ObVO().obter(montante).paraCurrency(), 3);
        return QStringLiteral("INSERT INTO LanContaContabilConsolidado (%1)Values (%2)")
            .arg((chaves + montantes).join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
    });
}
