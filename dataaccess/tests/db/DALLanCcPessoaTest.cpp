#include "BancoDePagamentos.h"

#include "Connection.h"
#include "Currency.h"
#include "DALLanCcPessoa.h"
#include "Data.h"

#include <QMap>

namespace {

using teste::erroDe;

QDateTime dia(int d, QTime hora = QTime(0, 0))
{
    return Data::civil(QDate(2024, 3, d), hora);
}

// Persons 10 and 11 with entries on the 5th and 7th (10) and the 6th (11),
// their balances right.
class DALLanCcPessoaTest : public BancoComDAL<DALLanCcPessoa> {
protected:
    void dados() override
    {
        for (int pessoa : {10, 11})
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'P%1')").arg(pessoa));
        inserir(10, "2024-03-05 00:00:00", 1, "10", "10");
        inserir(10, "2024-03-07 00:00:00", 2, "20", "30");
        inserir(11, "2024-03-06 00:00:00", 3, "100", "100");
    }
    void inserir(int pessoa, const char* data, int numero, const char* valor, const char* saldo)
    {
        executar(QStringLiteral("INSERT INTO LanCCPessoa (Cd_Pessoa, Dt_Lancamento, No_LancamentoCcPessoa, "
                                "Vl_Lancamento, Vl_Saldo) VALUES (%1, '%2', %3, %4, %5)")
                     .arg(pessoa)
                     .arg(QLatin1String(data))
                     .arg(numero)
                     .arg(QLatin1String(valor), QLatin1String(saldo)));
    }
    void registro(int pessoa, const QDateTime& data, int numero, int valor)
    {
        dal.ObVO().setCd_Pessoa(pessoa);
        dal.ObVO().Dt_Lancamento = data;
        dal.ObVO().No_LancamentoCcPessoa = numero;
        dal.ObVO().Vl_Lancamento = Currency::deInteiro(valor);
        dal.ObVO().Vl_Saldo = Currency::deInteiro(999);
    }
    // number -> stored balance
    QMap<int, QString> saldos()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_LancamentoCcPessoa, Vl_Saldo FROM LanCCPessoa"), &sistema.ConnectionDb(),
                db::adOpenStatic, db::adLockReadOnly);
        QMap<int, QString> lidos;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant v = rs.valor(QStringLiteral("Vl_Saldo"));
            lidos[rs.valor(QStringLiteral("No_LancamentoCcPessoa")).paraLong()] =
                v.ehNull() ? QStringLiteral("-") : DialetoSql::money(v.paraCurrency());
        }
        return lidos;
    }
};

using Saldos = QMap<int, QString>;

}  // namespace

TEST_F(DALLanCcPessoaTest, EntradaAnteriorDeslocaSoAsDaPessoa)
{
    registro(10, dia(2), 4, 5);
    dal.Incluir();
    EXPECT_EQ(saldos(), (Saldos{{1, "15"}, {2, "35"}, {3, "100"}, {4, "5"}}));
    EXPECT_EQ(dal.ObVO().Vl_Saldo, Currency::deInteiro(999));
    EXPECT_FALSE(sistema.ConnectionDb().emTransacao());
}

TEST_F(DALLanCcPessoaTest, MudarOValorMoveOsSeguintes)
{
    registro(10, dia(5), 1, -4);
    dal.Alterar();
    EXPECT_EQ(saldos(), (Saldos{{1, "-4"}, {2, "16"}, {3, "100"}}));
}

TEST_F(DALLanCcPessoaTest, ExclusaoRecomputaDesdeADataMesmoSemLinha)
{
    executar(QStringLiteral("UPDATE LanCCPessoa SET Vl_Saldo = 777 WHERE No_LancamentoCcPessoa = 2"));
    registro(10, dia(6), 99, 0);
    dal.Excluir();
    EXPECT_EQ(saldos(), (Saldos{{1, "10"}, {2, "30"}, {3, "100"}}));
    registro(10, dia(5), 1, 0);
    dal.Excluir();
    EXPECT_EQ(saldos(), (Saldos{{2, "20"}, {3, "100"}}));
}

// The start is the stored balance before the day, wrong or not; the earlier
// entry is left as it is.
TEST_F(DALLanCcPessoaTest, ComecaDoSaldoGuardadoDoUltimoAnterior)
{
    executar(QStringLiteral("UPDATE LanCCPessoa SET Vl_Saldo = 500 WHERE No_LancamentoCcPessoa = 1"));
    registro(10, dia(6), 4, 1);
    dal.Incluir();
    EXPECT_EQ(saldos(), (Saldos{{1, "500"}, {2, "521"}, {3, "100"}, {4, "501"}}));
}

// Two entries on the 5th: a later day starts from the last of them by
// number, and every balance from the 5th on follows from it.
TEST_F(DALLanCcPessoaTest, DiaComDoisLancamentosComecaDoUltimoPeloNumero)
{
    registro(10, dia(5), 5, 7);
    dal.Incluir();
    EXPECT_EQ(saldos(), (Saldos{{1, "10"}, {5, "17"}, {2, "37"}, {3, "100"}}));
    registro(10, dia(6), 6, 1);
    dal.Incluir();
    EXPECT_EQ(saldos(), (Saldos{{1, "10"}, {5, "17"}, {6, "18"}, {2, "38"}, {3, "100"}}));
}

TEST_F(DALLanCcPessoaTest, DataComHoraTemOSaldoReescrito)
{
    registro(10, dia(6, QTime(10, 30)), 4, 1);
    dal.Incluir();
    EXPECT_EQ(saldos().value(4), QStringLiteral("11"));
    EXPECT_EQ(saldos().value(2), QStringLiteral("31"));
}

TEST_F(DALLanCcPessoaTest, LancamentoNuloFalhaSemMudarNada)
{
    executar(QStringLiteral("UPDATE LanCCPessoa SET Vl_Lancamento = NULL WHERE No_LancamentoCcPessoa = 2"));
    registro(10, dia(2), 4, 5);
    const Erro e = erroDe([&] { dal.Incluir(); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALLanCcPessoa.AtualizaSaldo -> DALLanCcPessoa.Incluir")))
        << e.fonte().toStdString();
    EXPECT_EQ(saldos(), (Saldos{{1, "10"}, {2, "30"}, {3, "100"}}));
    EXPECT_FALSE(sistema.ConnectionDb().emTransacao());
}

// Inside a caller's transaction the caller's rollback undoes the write and
// its recompute.
TEST_F(DALLanCcPessoaTest, NaTransacaoDoChamadorQuemDecideEOChamador)
{
    sistema.IniciarTransacao(QStringLiteral("Chamador"));
    registro(10, dia(2), 4, 5);
    dal.Incluir();
    EXPECT_TRUE(sistema.ConnectionDb().emTransacao());
    sistema.CancelarTransacao(QStringLiteral("Chamador"));
    EXPECT_EQ(saldos(), (Saldos{{1, "10"}, {2, "30"}, {3, "100"}}));
}
