#include "DALPagamentoPorCaixa.h"

#include "DALModulo.h"
#include "DialetoSql.h"

DALPagamentoPorCaixa::DALPagamentoPorCaixa()
    : DAL("DALPagamentoPorCaixa", "PagamentoPorCaixa",
          {{{"Cd_PessoaUsuaria", "Cd_Pagamento"}, UsoTodos, UsoAlterar},
           {{"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"}, UsoTodos, UsoAlterar}})
{
}

void DALPagamentoPorCaixa::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

QString DALPagamentoPorCaixa::instrucaoInsert() const
{
    const VOPagamentoPorCaixa& vo = ObVO();
    const QString crlf = QStringLiteral("\r\n");
    return QStringList{QStringLiteral("INSERT INTO PagamentoPorCaixa ("),
                       QStringLiteral("   Cd_PessoaUsuaria,"),
                       QStringLiteral("   Cd_Pagamento,"),
                       QStringLiteral("   Dt_Lancamento,"),
                       QStringLiteral("   No_LancamentoCaixaGeral"),
                       QStringLiteral("   )"),
                       QStringLiteral("Values ("),
                       QStringLiteral("   ") + DALModulo::IntToSql(vo.Cd_PessoaUsuaria, false) + QLatin1Char(','),
                       QStringLiteral("   ") + DALModulo::IntToSql(vo.Cd_Pagamento, false) + QLatin1Char(','),
                       QStringLiteral("   ") + DialetoSql::date(vo.Dt_Lancamento) + QLatin1Char(','),
                       QStringLiteral("   ") + DALModulo::IntToSql(vo.No_LancamentoCaixaGeral, false),
                       QStringLiteral("   )")}
               .join(crlf)
           + crlf;
}
