#include "TrocaComGerenciador.h"

#include "BOTecban.h"
#include "registroTecBan.h"

namespace {

QDateTime civil(int ano, int mes, int dia, int h, int m, int s)
{
    return Data::civil(QDate(ano, mes, dia), QTime(h, m, s));
}

// A stored moment as a person reads it; an empty column as "vazio".
std::string lido(const Variant& v)
{
    if (v.ehNull() || v.ehEmpty() || Data::ehZero(v.paraData()))
        return "vazio";
    return v.paraData().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString();
}

struct Caso {
    const char* nome;
    QDateTime agora;          // when the reply is read
    QDateTime local;          // the station's moment the manager sends
    int segundosDoHost;
    const char* preDatado;
    const char* host;         // as stored
    const char* localGuardado;
    const char* transacao;
    const char* preDatadoGuardado;
};

void PrintTo(const Caso& c, std::ostream* saida)
{
    *saida << c.nome;
}

const Caso casos[] = {
    {"exemplo_16_de_dezembro", civil(2026, 12, 16, 14, 31, 20), civil(2026, 12, 16, 14, 31, 5), -6, "18012027",
     "16/12/2026 14:30:59", "16/12/2026 14:31:05", "16/12/2026 14:31:05", "18/01/2027 00:00:00"},
    {"dia_18_de_dezembro", civil(2026, 12, 18, 10, 0, 30), civil(2026, 12, 18, 10, 0, 20), 35, "25022027",
     "18/12/2026 10:00:55", "18/12/2026 10:00:20", "18/12/2026 10:00:20", "25/02/2027 00:00:00"},
    {"dia_5_de_dezembro", civil(2026, 12, 5, 9, 7, 40), civil(2026, 12, 5, 9, 7, 31), -4, "05112027",
     "05/12/2026 09:07:27", "05/12/2026 09:07:31", "05/12/2026 09:07:31", "05/11/2027 00:00:00"},
    {"lida_em_2_de_janeiro_feita_em_31_de_dezembro", civil(2027, 1, 2, 8, 0, 0), civil(2026, 12, 31, 23, 59, 58), -3,
     "", "31/12/2026 23:59:55", "31/12/2026 23:59:58", "31/12/2026 23:59:58", "vazio"},
    {"hospedeiro_ja_no_ano_seguinte", civil(2026, 12, 31, 23, 59, 30), civil(2026, 12, 31, 23, 59, 30), 40, "",
     "01/01/2027 00:00:10", "31/12/2026 23:59:30", "31/12/2026 23:59:30", "vazio"},
    {"29_de_fevereiro_longe_de_um_ano_bissexto", civil(2027, 3, 1, 10, 0, 0), civil(2028, 2, 29, 10, 0, 0), 0, "",
     "vazio", "vazio", "29/02/2028 10:00:00", "vazio"},
};

class MomentosDoCartao : public TrocaComGerenciador,
                         public ::testing::WithParamInterface<std::tuple<GerenciadorCartaoSimulado::Gerenciador, Caso>> {
protected:
    // The station's day is the case's from the start, its printer's day too.
    MomentosDoCartao() { relogio.definir(std::get<1>(GetParam()).agora); }

    void preparar() override
    {
        TrocaComGerenciador::preparar();
        ouvir(tecban);
    }

    // A card sale of 15,00 by the client that `g` names, both phases; the
    // identification of its stored transaction.
    int32_t venderPor(G g)
    {
        const int32_t id = receber(15);
        abrirCupom(15);
        if (g == G::TEF) {
            registroTEF r;
            r.setC001_Identificacao(QString::number(id));
            r.setC003_Valor(QStringLiteral("1500"));
            tef.ObVO().Cd_PessoaUsuaria = 1;
            EXPECT_TRUE(tef.CRT(driver.get(), r, ProcessarVendaTEF));
            concluirCupom(15);
            registroTEF fase2;
            EXPECT_TRUE(tef.CRT(driver.get(), fase2, ImprimirVendaTEF));
        } else {
            registroTecBan r;
            r.setC001_Identificacao(QString::number(id));
            r.setC003_Valor(QStringLiteral("1500"));
            tecban.ObVO().Cd_PessoaUsuaria = 1;
            EXPECT_TRUE(tecban.CRT(driver.get(), r, ProcessarVendaTecBan));
            concluirCupom(15);
            registroTecBan fase2;
            EXPECT_TRUE(tecban.CRT(driver.get(), fase2, ImprimirVendaTecBan));
        }
        return id;
    }

    BOTecban tecban;
};

// The moments of an approved card payment, read from the manager's reply
// into the stored transaction: the host's and the station's day and month
// come day first, their year is the one nearest to the reading, and the
// transaction's and the post-dated payment's days are read day first too.
TEST_P(MomentosDoCartao, DiaAntesDoMesEAnoMaisProximo)
{
    const auto& [g, c] = GetParam();
    Roteiro roteiro;
    roteiro.momentoLocal = c.local;
    roteiro.segundosDoHost = c.segundosDoHost;
    roteiro.preDatado = QString::fromLatin1(c.preDatado);
    gerenciador.programar(g, roteiro);
    const int32_t id = venderPor(g);
    const QString tabela = g == G::TEF ? QStringLiteral("TEF") : QStringLiteral("TecBan");
    const auto coluna = [&](const char* nome) {
        return lido(ler(QStringLiteral("SELECT %1 AS v FROM %2 WHERE No_Identificacao = %3")
                            .arg(QLatin1String(nome), tabela, QString::number(id))));
    };
    EXPECT_EQ(coluna("Hr_TransacaoHost"), std::string(c.host));
    EXPECT_EQ(coluna("Hr_TransacaoLocal"), std::string(c.localGuardado));
    EXPECT_EQ(coluna("Dt_Transacao"), std::string(c.transacao));
    EXPECT_EQ(coluna("Dt_PreDatado"), std::string(c.preDatadoGuardado));
}

INSTANTIATE_TEST_SUITE_P(
    PorCliente, MomentosDoCartao,
    ::testing::Combine(::testing::Values(GerenciadorCartaoSimulado::Gerenciador::TEF,
                                         GerenciadorCartaoSimulado::Gerenciador::TecBan),
                       ::testing::ValuesIn(casos)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == GerenciadorCartaoSimulado::Gerenciador::TEF ? "TEF_"
                                                                                                 : "TecBan_")
            + std::get<1>(info.param).nome;
    });

}  // namespace
