#include "BancoComCatalogo.h"

#include "DALPessoa.h"
#include "Data.h"
#include "RelogioFalso.h"

namespace {

using DALPessoaTest = BancoComDAL<DALPessoa>;

// The row takes the clock's day at 00:00, late in the evening too, in place
// of the record's date; the record keeps the date it was given, and an update
// writes the record's date as it stands.
TEST_F(DALPessoaTest, IncluirCarimbaODiaDoRelogioSoNaLinha)
{
    RelogioFalso relogio(Data::civil(QDate(2026, 3, 9), QTime(23, 59, 30)));
    VOPessoa& vo = dal.ObVO();
    vo.Cd_Pessoa = 12;
    vo.Nm_Pessoa = QStringLiteral("Posto Central");
    vo.Dt_Inclusao = Data::civil(QDate(2001, 5, 4), QTime(10, 0));
    dal.Incluir();

    const auto dataNaLinha = [&] {
        return ler(QStringLiteral("SELECT Dt_Inclusao AS d FROM Pessoa WHERE Cd_Pessoa = 12"), QStringLiteral("d"))
            .paraData();
    };
    EXPECT_EQ(dataNaLinha(), Data::civil(QDate(2026, 3, 9), QTime(0, 0)));
    EXPECT_EQ(vo.Dt_Inclusao, Data::civil(QDate(2001, 5, 4), QTime(10, 0)));
    dal.Consultar();
    dal.Alterar();
    EXPECT_EQ(dataNaLinha(), Data::civil(QDate(2026, 3, 9), QTime(0, 0)));
}

}  // namespace
