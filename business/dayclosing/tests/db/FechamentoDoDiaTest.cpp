#include "DiaTrabalhadoDeTeste.h"

#include "BOFecDiario.h"
#include "Erro.h"
#include "ErroLancado.h"

namespace {

class FechamentoDoDiaTest : public DiaTrabalhadoDeTeste {};

const QString todosPassaram = QStringLiteral("1:P 2:P 3:P 4:P 5:P 6:P 7:P 8:P 9:P 10:P 11:P 12:P 13:P 14:P 15:P 16:P");

TEST_F(FechamentoDoDiaTest, DiaTrabalhadoFechaInteiro)
{
    QString texto;
    QStringList relatos;
    EXPECT_TRUE(fechar(sistema, texto, &relatos)) << texto.toStdString();
    EXPECT_EQ(relatos.join(QLatin1Char(' ')), todosPassaram);
    EXPECT_EQ(texto, QStringLiteral("Realizado com sucesso!"));
    EXPECT_EQ(postagens(), (QStringList{
                               QStringLiteral("6 201 1198.8 VENDA (PV:5,899 - CM:4,900 = MC:0,999 * QT:1.200,000) GASOLINA COMUM"),
                               QStringLiteral("8 105 254.8 SOBRAS (CM:4,900 * QT:52,000) GASOLINA COMUM")}));
    EXPECT_EQ(ultimoFechamento(), dia(31));
}

}  // namespace
