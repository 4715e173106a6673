#include "DALLanContaContabil.h"

#include "Recordset.h"

DALLanContaContabil::DALLanContaContabil()
    : DAL("DALLanContaContabil", "LanContaContabil", {{{"Cd_PessoaUsuaria", "No_Lancamento"}}}, {"No_Lancamento"})
{
}

// The account is part of the address but never tested: an account of 0
// finds no row.
db::Recordset DALLanContaContabil::abrirPelaChave(const QString& tabela, const QStringList&,
                                                  const QString& fim) const
{
    return DAL::abrirPelaChave(tabela,
                               {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_ContaContabil"),
                                QStringLiteral("No_Lancamento")},
                               fim);
}

QString DALLanContaContabil::origemDaInclusao() const
{
    return QStringLiteral(
        "SELECT * FROM LanContaContabil WHERE Cd_PessoaUsuaria = 0 and No_Lancamento = 0 and Cd_ContaContabil = 0");
}
