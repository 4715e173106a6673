#include "DALLogLiberacaoBico.h"

#include "DALModulo.h"

using namespace DALModulo;

DALLogLiberacaoBico::DALLogLiberacaoBico()
    : DAL("DALLogLiberacaoBico", "LogLiberacaoBico",
          {{.colunas = {"Cd_PessoaUsuaria", "No_Liberacao"}, .exigidas = QStringList{"No_Liberacao"}}}, {"No_Liberacao"})
{
}

void DALLogLiberacaoBico::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

QString DALLogLiberacaoBico::instrucaoInsert() const
{
    const VOLogLiberacaoBico& vo = ObVO();
    const QStringList valores{IntToSql(vo.No_Liberacao, false),
                              IntToSql(vo.Cd_PessoaUsuaria, false),
                              IntToSql(vo.Cd_Bomba, false),
                              IntToSql(vo.No_TipoVencimento, false),
                              BitToSql(vo.Ic_BaixaAutomatica),
                              IntToSql(vo.No_TipoPagamento, false),
                              VarCharToSql(dialeto(), vo.Cd_Veiculo, 8, true),
                              IntToSql(vo.Cd_Funcionario, false),
                              DateComHoraToSql(vo.Dt_Liberacao),
                              IntToSql(vo.Cd_Caixa, true),
                              IntToSql(static_cast<int32_t>(vo.No_TipoHardware), false)};
    return QStringLiteral("INSERT INTO LogLiberacaoBico (No_Liberacao, Cd_PessoaUsuaria, Cd_Bomba, "
                          "No_TipoVencimento, Ic_BaixaAutomatica, No_TipoPagamento, Cd_Veiculo, Cd_Funcionario, "
                          "Dt_Liberacao, Cd_Caixa, No_TipoHardware) VALUES (%1)")
        .arg(valores.join(QStringLiteral(", ")));
}
