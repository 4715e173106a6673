#include "Data.h"
#include "ErroLancado.h"
#include "FaturamentoDoCupom.h"
#include "VOConPag.h"
#include "VOCupomFiscal.h"

#include <gtest/gtest.h>

namespace {

QDate dia(int d, int m, int a) { return QDate(a, m, d); }

struct Periodo {
    uint8_t de, a, fechamento, pagamento;
};

// Terms of the given type with periods 1, 2, ... as listed.
VOConPag condicao(int32_t tipo, std::initializer_list<Periodo> lista)
{
    VOConPag c;
    c.No_TipoFaturamento = tipo;
    const QString sufixos[] = {"1", "2", "3", "4", "5"};
    int n = 0;
    for (const Periodo& p : lista) {
        const QString s = sufixos[n++];
        c.definir(QStringLiteral("Qt_De") + s, Variant(p.de));
        c.definir(QStringLiteral("Qt_A") + s, Variant(p.a));
        c.definir(QStringLiteral("Qt_Fechamento") + s, Variant(p.fechamento));
        c.definir(QStringLiteral("Qt_Pagamento") + s, Variant(p.pagamento));
    }
    return c;
}

struct Caso {
    const char* nome;
    int32_t tipo;
    std::initializer_list<Periodo> periodos;
    QDate emissao, fechamento, vencimento;
};

TEST(FaturamentoDoCupomTest, DatasPelasCondicoesDePagamento)
{
    const Caso casos[] = {
        {"mensal simples", 2, {{1, 31, 5, 10}}, dia(15, 1, 2024), dia(5, 2, 2024), dia(10, 2, 2024)},
        {"primeira quinzena", 2, {{1, 15, 16, 25}, {16, 31, 1, 10}}, dia(15, 3, 2024), dia(16, 3, 2024),
         dia(25, 3, 2024)},
        {"segunda quinzena", 2, {{1, 15, 16, 25}, {16, 31, 1, 10}}, dia(16, 3, 2024), dia(1, 4, 2024),
         dia(10, 4, 2024)},
        {"fechamento dentro do periodo", 2, {{1, 15, 10, 20}}, dia(3, 3, 2024), dia(15, 3, 2024),
         dia(20, 3, 2024)},
        {"fechamento no ultimo dia", 2, {{1, 15, 15, 20}}, dia(3, 3, 2024), dia(15, 3, 2024), dia(20, 3, 2024)},
        {"fechamento alem do mes bissexto", 2, {{16, 31, 30, 10}}, dia(20, 1, 2024), dia(29, 2, 2024),
         dia(10, 3, 2024)},
        {"fechamento alem do mes comum", 2, {{16, 31, 30, 10}}, dia(20, 1, 2023), dia(28, 2, 2023),
         dia(10, 3, 2023)},
        {"periodo ate 31 em mes de 30", 2, {{1, 31, 3, 3}}, dia(20, 4, 2024), dia(3, 5, 2024), dia(3, 5, 2024)},
        {"pagamento alem do mes curto", 2, {{1, 31, 5, 31}}, dia(10, 3, 2024), dia(5, 4, 2024), dia(30, 4, 2024)},
        {"pagamento menor e mes seguinte curto", 2, {{16, 31, 31, 30}}, dia(20, 12, 2023), dia(31, 1, 2024),
         dia(30, 3, 2024)},
        {"periodos sobrepostos", 2, {{1, 31, 5, 10}, {10, 20, 25, 28}}, dia(15, 3, 2024), dia(25, 3, 2024),
         dia(28, 3, 2024)},
        {"semanal quarta", 1, {{1, 7, 2, 6}}, dia(3, 1, 2024), dia(8, 1, 2024), dia(12, 1, 2024)},
        {"semanal sabado", 1, {{1, 7, 2, 6}}, dia(6, 1, 2024), dia(8, 1, 2024), dia(12, 1, 2024)},
        {"semanal domingo", 1, {{1, 7, 1, 1}}, dia(3, 1, 2024), dia(7, 1, 2024), dia(7, 1, 2024)},
        {"semanal fecha sabado", 1, {{1, 7, 7, 2}}, dia(3, 1, 2024), dia(13, 1, 2024), dia(15, 1, 2024)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VOCupomFiscal cupom;
        cupom.setDt_Emissao(Data::civil(caso.emissao, QTime(0, 0)));
        FaturamentoDoCupom(cupom).aplicarCondicao(condicao(caso.tipo, caso.periodos), dia(1, 7, 2025));
        EXPECT_EQ(cupom.Dt_Fechamento, Data::civil(caso.fechamento, QTime(0, 0)));
        EXPECT_EQ(cupom.Dt_Vencimento, Data::civil(caso.vencimento, QTime(0, 0)));
    }
}

TEST(FaturamentoDoCupomTest, PrazoFixoContaDeHoje)
{
    VOCupomFiscal cupom;
    cupom.setDt_Emissao(Data::civil(dia(3, 1, 2020), QTime(0, 0)));
    VOConPag c = condicao(3, {});
    c.setQt_DiasPrazo(30);
    FaturamentoDoCupom(cupom).aplicarCondicao(c, dia(20, 2, 2024));
    EXPECT_EQ(cupom.Dt_Fechamento.date(), dia(20, 2, 2024));
    EXPECT_EQ(cupom.Dt_Vencimento.date(), dia(21, 3, 2024));
}

TEST(FaturamentoDoCupomTest, SemRegraAsDatasFicam)
{
    const QDateTime antes = Data::civil(dia(1, 1, 2024), QTime(0, 0));
    const VOConPag semRegra[] = {condicao(0, {{1, 31, 5, 10}}), condicao(2, {}), condicao(1, {}),
                                 condicao(2, {{1, 10, 12, 20}})};
    for (const VOConPag& c : semRegra) {
        VOCupomFiscal cupom;
        cupom.setDt_Emissao(Data::civil(dia(15, 3, 2024), QTime(0, 0)));
        cupom.Dt_Fechamento = antes;
        cupom.Dt_Vencimento = antes;
        FaturamentoDoCupom(cupom).aplicarCondicao(c, dia(1, 7, 2025));
        EXPECT_EQ(cupom.Dt_Fechamento, antes);
        EXPECT_EQ(cupom.Dt_Vencimento, antes);
    }
}

TEST(FaturamentoDoCupomTest, DiaQueNenhumaDataAtendeERecusado)
{
    VOCupomFiscal cupom;
    FaturamentoDoCupom f(cupom);
    EXPECT_EQ(teste::numeroDoErro([&] { f.encontrarDatas(dia(3, 1, 2024), 7, 9, "S", 2); }),
              ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(teste::numeroDoErro([&] { f.encontrarDatas(dia(3, 1, 2024), 31, 5, "D", 0); }),
              ErroNumero::ArgumentoInvalido);
    EXPECT_TRUE(Data::ehZero(cupom.Dt_Fechamento));
    f.encontrarDatas(dia(3, 1, 2024), 31, 5, "d", 10);
    EXPECT_TRUE(Data::ehZero(cupom.Dt_Fechamento));
}

}  // namespace
