#include "DALPessoa.h"

#include "Data.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Variant.h"

DALPessoa::DALPessoa()
    : DAL("DALPessoa", "Pessoa", {{{"Cd_Pessoa"}}, {{"Cd_CgcCpf"}, DALBase::UsoConsultar}})
{
}

void DALPessoa::carimbarInclusao(db::Recordset& rs)
{
    rs.Fields(QStringLiteral("Dt_Inclusao")).setValue(Variant(Data::civil(Relogio::atual().agora().date(), QTime(0, 0))));
}

// No stored person has the code 0.
QString DALPessoa::origemDaInclusao() const
{
    return QStringLiteral("Select * From Pessoa Where Cd_Pessoa = 0");
}

void DALPessoa::completarLinhaNova(db::Recordset& rs)
{
    carimbarInclusao(rs);
}

db::Recordset DALPessoa::RsTodasPessoas()
{
    return abrirDesligada("RsTodasPessoas", QStringLiteral("SELECT * FROM Pessoa"));
}
