#include "ConferenciaDoMes.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "GerenciadorDeCartaoEmProcesso.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const QDate Primeiro(2027, 5, 1);
constexpr int Dias = 3;

QString data(const QDate& d)
{
    return DialetoSql::date(Data::civil(d));
}

// The demonstration station's fuel book over three days of a month as the
// closings leave it: each fuel's eve page (sheet 1, closing at 10,000 l),
// then one page a day, each the next sheet, opening at its eve's closing
// and closing 10 l lower; each pipe system with a measure pending just
// under one 50-l strapping step, above or below its book.
class ConferenciaDoMes : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
        estacao.iniciarLivroEm(Primeiro.addDays(-1));
        escreverDias();
    }

    // The month's days written again over whatever a case changed.
    void escreverDias()
    {
        estacao.executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc >= %1").arg(data(Primeiro)));
        // Within a step of the tanks' strapping volumes: what the snapped closings leave.
        estacao.executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = CASE Cd_SisTubulacao WHEN 1 THEN 49.9 "
                                        "ELSE -49.9 END"));
        for (const int32_t produto : {EstacaoDemo::Combustivel, EstacaoDemo::SegundoCombustivel})
            for (int i = 0; i < Dias; ++i)
                estacao.executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, "
                                                "Qt_TotEstAbertura, Qt_TotEstFechamento) VALUES (%1, %2, %3, %4, %5, %6)")
                                     .arg(EstacaoDemo::Empresa)
                                     .arg(produto)
                                     .arg(data(Primeiro.addDays(i)))
                                     .arg(i + 2)
                                     .arg(10000 - 10 * i)
                                     .arg(10000 - 10 * (i + 1)));
    }

    QStringList divergencias() { return teste::divergenciasDoLivroDoMes(estacao, Primeiro, Primeiro.addDays(Dias - 1)); }

    teste::EstacaoDaEstrada estacao;
};

TEST_F(ConferenciaDoMes, LivroQueSegueDiaADiaNaoDaLinha)
{
    EXPECT_EQ(divergencias().join(QLatin1Char('\n')).toStdString(), "");
}

// Each fault of the month's book on the second fuel's second day, by plain
// SQL: the line that names it.
TEST_F(ConferenciaDoMes, CadaFalhaDoLivroDaSuaLinha)
{
    const QString pagina = QStringLiteral("Cd_Produto = %1 AND Dt_Lmc = %2")
                               .arg(EstacaoDemo::SegundoCombustivel)
                               .arg(data(Primeiro.addDays(1)));
    const struct {
        const char* falha;
        QString sql;
        QString linha;
    } casos[] = {
        {"a page missing", QStringLiteral("DELETE FROM Lmc WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: 3 páginas de 2027-04-30 a 2027-05-03, os dias pedem 4")},
        {"a sheet number repeated", QStringLiteral("UPDATE Lmc SET No_Pagina = 2 WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: folha 2 em 2027-05-02 depois da folha 2")},
        {"an opening stock changed", QStringLiteral("UPDATE Lmc SET Qt_TotEstAbertura = 9991 WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: 2027-05-02 abre com 9991, a véspera fechou com 9990")},
        {"a closing stock changed", QStringLiteral("UPDATE Lmc SET Qt_TotEstFechamento = 9979 WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: 2027-05-03 abre com 9980, a véspera fechou com 9979")},
        {"a measure left pending a whole strapping step above the book",
         QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = 50 WHERE Cd_Produto = 11"),
         QStringLiteral("LMC do produto 11: sistema de tubulação 2 com 50 pendentes, a tabela dos tanques anda de 50")},
        {"a measure left pending more than a step below the book",
         QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = -60 WHERE Cd_Produto = 11"),
         QStringLiteral("LMC do produto 11: sistema de tubulação 2 com -60 pendentes, a tabela dos tanques anda de 50")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.falha);
        escreverDias();
        estacao.executar(caso.sql);
        const QStringList d = divergencias();
        EXPECT_TRUE(d.contains(caso.linha)) << d.join(QLatin1Char('\n')).toStdString();
    }
}

// Three coupons of the month's second day as the till leaves them: 1 paid
// in cash, 2 by TEF card (its operation confirmed), 3 on credit to
// customer 7 with no receipt; each of 59,99.
class CuponsDoMes : public ConferenciaDoMes {
protected:
    void SetUp() override
    {
        ConferenciaDoMes::SetUp();
        if (IsSkipped())
            return;
        teste::GerenciadorDeCartaoEmProcesso::instalar(estacao);
        escreverCupons();
    }

    // The coupons written again over whatever a case changed.
    void escreverCupons()
    {
        for (const char* tabela : {"RecebimentoCupom", "Recebimento", "CupomFiscal", "TEF"})
            estacao.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        const QString dia = data(Primeiro.addDays(1));
        const struct {
            int tipoDeVenda;
            const char* cliente;
            int recebimento;  // its type, 0 for none
        } cupons[] = {{20, "NULL", EstacaoDemo::Dinheiro}, {20, "NULL", 10}, {12, "7", 0}};
        for (int n = 1; n <= 3; ++n) {
            const auto& c = cupons[n - 1];
            estacao.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                            "Dt_Emissao, Vl_TotalLiquido, Ic_CupomConcluido, Ic_Excluido, Tp_Venda, "
                                            "Cd_Cliente) VALUES (%1, 1, %2, %3, 59.99, 1, 0, %4, %5)")
                                 .arg(EstacaoDemo::Empresa)
                                 .arg(n)
                                 .arg(dia)
                                 .arg(c.tipoDeVenda)
                                 .arg(QLatin1String(c.cliente)));
            if (c.recebimento != 0)
                receber(n, n, c.recebimento);
        }
        estacao.executar(QStringLiteral("INSERT INTO TEF (Cd_PessoaUsuaria, No_Identificacao, No_Transacao, Ds_Status) "
                                        "VALUES (%1, 2, '1001', '0')")
                             .arg(EstacaoDemo::Empresa));
    }

    // Receipt n of 59,99 and that type, on coupon `cupom`.
    void receber(int n, int cupom, int tipo)
    {
        estacao.executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, "
                                        "Vl_Recebimento, Cd_TipoRecebimento) VALUES (%1, %2, %3, 59.99, %4)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(n)
                             .arg(data(Primeiro.addDays(1)))
                             .arg(tipo));
        estacao.executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, No_Recebimento) VALUES (%1, 1, %2, %3, %4)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(cupom)
                             .arg(data(Primeiro.addDays(1)))
                             .arg(n));
    }

    QStringList divergencias()
    {
        return teste::divergenciasDosCuponsDoMes(estacao, Primeiro, Primeiro.addDays(Dias - 1));
    }
};

TEST_F(CuponsDoMes, CuponsPagosEAPrazoNaoDaoLinha)
{
    EXPECT_EQ(divergencias().join(QLatin1Char('\n')).toStdString(), "");
}

// Each fault of a coupon of the month, by plain SQL: exactly the line that names it.
TEST_F(CuponsDoMes, CadaFalhaDoCupomDaSuaLinha)
{
    const struct {
        const char* falha;
        std::function<void()> fazer;
        QString linha;
    } casos[] = {
        {"a cash receipt short",
         [&] { estacao.executar(QStringLiteral("UPDATE Recebimento SET Vl_Recebimento = 50 WHERE No_Recebimento = 1")); },
         QStringLiteral("cupom 1 de 59.99 recebeu 50")},
        {"a card coupon without its receipt",
         [&] { estacao.executar(QStringLiteral("DELETE FROM RecebimentoCupom WHERE No_Recebimento = 2")); },
         QStringLiteral("cupom 2 de 59.99 recebeu 0")},
        {"the card operation not confirmed",
         [&] { estacao.executar(QStringLiteral("UPDATE TEF SET Ds_Status = '1' WHERE No_Identificacao = 2")); },
         QStringLiteral("recebimento 2 no cartão sem operação confirmada")},
        {"a credit coupon without its customer",
         [&] { estacao.executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Cliente = NULL WHERE No_CupomFiscal = 3")); },
         QStringLiteral("cupom 3 a crédito sem cliente")},
        {"a credit coupon paid at the till", [&] { receber(4, 3, EstacaoDemo::Dinheiro); },
         QStringLiteral("cupom 3 a crédito recebeu 59.99")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.falha);
        escreverCupons();
        caso.fazer();
        EXPECT_EQ(divergencias().join(QLatin1Char('\n')).toStdString(), caso.linha.toStdString());
    }
}

}  // namespace
