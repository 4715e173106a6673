#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "CalculoDoCardex.h"
#include "Connection.h"
#include "Recordset.h"

#include <iterator>

namespace {

using produtos::dia;

// The ledger rows' rewrite of many rows in one statement against the
// rewrite row by row, on the same rows and values: negative, tiny, with
// more decimals than the four written, and past what a float holds.
class LinhasDoCardexNumaInstrucaoTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(10, 0));
        for (int codigo = 1; codigo <= static_cast<int>(std::size(valores)); ++codigo)
            produtos::inserir(sistema.ConnectionDb(),
                              produtos::lancamento(codigo, 10, dia(1), EntradaCompras, 1));
    }
    // Each row's three running values as stored, to the last digit.
    QStringList guardados()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio FROM Cardex "
                               "ORDER BY Cd_LancamentoCardex"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2 %3")
                     .arg(rs.Fields(0).Value().paraDouble(), 0, 'g', 17)
                     .arg(rs.Fields(1).Value().paraDouble(), 0, 'g', 17)
                     .arg(rs.Fields(2).Value().paraDouble(), 0, 'g', 17);
        return r;
    }
    void zerar() { executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 77, Vl_CustoMedio = 77, Vl_CredIcmsMedio = 77")); }

    static constexpr CalculoDoCardex::Linha valores[] = {
        {0, 0, 0},
        {-12.345678, 4.9, 0.00004},
        {6199.5, 5.899, 0.123456},
        {10000000.33333, 3.14159265, -0.00005},
        {1234.56785, 0.1, 99999.99995},
        {-0.00004, 1e-9, 7},
    };
};

TEST_F(LinhasDoCardexNumaInstrucaoTest, GuardaOQueCadaLinhaGuardaria)
{
    zerar();
    int codigo = 0;
    for (const CalculoDoCardex::Linha& l : valores)
        executar(CalculoDoCardex::sqlDaLinha(l, 1, ++codigo));
    const QStringList linhaALinha = guardados();

    zerar();
    QStringList conjunto;
    codigo = 0;
    for (const CalculoDoCardex::Linha& l : valores)
        conjunto << CalculoDoCardex::valoresDaLinha(l, 1, ++codigo);
    executar(CalculoDoCardex::sqlDasLinhas(conjunto));
    EXPECT_EQ(guardados(), linhaALinha);
    EXPECT_EQ(linhaALinha.size(), static_cast<qsizetype>(std::size(valores)));
}

}  // namespace
