#include "DiaFiscalNoBanco.h"

#include "Currency.h"
#include "Data.h"

#include <QFile>
#include <QHash>

namespace {

const QDate hoje(2026, 12, 17);

// The day's discounts, surcharges and cancellations, ICMS then ISS, in cents.
struct AjustesDoDia {
    qint64 dt, ds, at, as, canT, canS;
    bool operator==(const AjustesDoDia&) const = default;
};

void PrintTo(const AjustesDoDia& a, std::ostream* os)
{
    *os << "DT " << a.dt << " DS " << a.ds << " AT " << a.at << " AS " << a.as << " Can-T " << a.canT << " Can-S "
        << a.canS;
}

class FechamentoDoDia : public DiaFiscalNoBanco {
protected:
    Currency reais(const char* texto) { return Currency::deTextoSql(QString::fromLatin1(texto)); }
    qint64 centavos(const char* coluna)
    {
        const Currency v = ler(QStringLiteral("SELECT %1 AS v FROM ReducaoZ").arg(QLatin1String(coluna))).paraCurrency();
        return v.unidades() / 100;
    }
    // As the stored reduction holds them.
    AjustesDoDia gravados()
    {
        return {centavos("Vl_DescontosICMS"),     centavos("Vl_DescontosISS"),     centavos("Vl_AcrescimosICMS"),
                centavos("Vl_AcrescimosISS"),     centavos("Vl_CancelamentosICMS"), centavos("Vl_CancelamentosISS")};
    }
    // As the movement file's R03 lines give them, each line by its code.
    AjustesDoDia escritos(const QDate& dia)
    {
        QHash<QString, qint64> r03;
        for (const QByteArray& linha : teste::conteudo(arquivoDoDia(dia)).split('\n'))
            if (linha.startsWith("R03"))
                r03.insert(QString::fromLatin1(linha.mid(52, 7)).trimmed(), linha.mid(59, 13).toLongLong());
        return {r03.value(QStringLiteral("DT"), -1),    r03.value(QStringLiteral("DS"), -1),
                r03.value(QStringLiteral("AT"), -1),    r03.value(QStringLiteral("AS"), -1),
                r03.value(QStringLiteral("Can-T"), -1), r03.value(QStringLiteral("Can-S"), -1)};
    }
    void fecharEConferir(const AjustesDoDia& esperado)
    {
        fecharDia(Data::civil(hoje, QTime(23, 0)));
        EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
        ASSERT_EQ(reducoesGravadas(), 1);
        EXPECT_EQ(gravados(), esperado);
        EXPECT_EQ(escritos(hoje), esperado);
    }
};

// A day closed past midnight, at 00:30 and at 02:00:30: the fuel report
// printed in the day before its reduction, nothing told, and the day's
// movement date returned, stored and filed.
TEST_F(FechamentoDoDia, DepoisDaMeiaNoiteORelatorioAntesDaReducaoDoDia)
{
    const std::pair<QDate, QTime> dias[] = {{hoje, QTime(0, 30)}, {hoje.addDays(1), QTime(2, 0, 30)}};
    for (const auto& [dia, hora] : dias) {
        SCOPED_TRACE(hora.toString().toStdString());
        telaEm(Data::civil(dia, QTime(21, 0)));
        diaDeVendas();
        ecf.limparChamadas();
        const QDateTime movimento = fecharDia(Data::civil(dia.addDays(1), hora));
        EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
        EXPECT_EQ(movimento, Data::civil(dia));
        EXPECT_EQ(ecf.estado().memoriaFiscal.back().movimento, dia);
        const QStringList funcoes = ecf.funcoesChamadas();
        ASSERT_TRUE(funcoes.contains(QStringLiteral("ReducaoZ")));
        EXPECT_LT(funcoes.indexOf(QStringLiteral("RelatorioGerencial")), funcoes.indexOf(QStringLiteral("ReducaoZ")));
        EXPECT_EQ(ler(QStringLiteral("SELECT MAX(Dt_Movimento) AS v FROM ReducaoZ")).paraData(), Data::civil(dia));
        EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(dia))));
    }
}

// A day left open two or more days, closed before 02:01: its documents
// are no longer taken, so the day is reduced first and the fuel report
// printed after (it opens the closing's day, where the next case sells),
// nothing told, the day's movement date returned and stored.
TEST_F(FechamentoDoDia, DiaDeDoisOuMaisDiasAtrasReduzAntesDoRelatorio)
{
    const struct {
        QDate dia;
        int diasDepois;
        QTime hora;
    } casos[] = {{hoje, 2, QTime(0, 30)}, {hoje.addDays(2), 3, QTime(2, 0, 30)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora.toString().toStdString());
        telaEm(Data::civil(c.dia, QTime(21, 0)));
        diaDeVendas();
        ecf.limparChamadas();
        const size_t reducoes = ecf.estado().memoriaFiscal.size();
        const QDateTime movimento = fecharDia(Data::civil(c.dia.addDays(c.diasDepois), c.hora));
        EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
        EXPECT_EQ(movimento, Data::civil(c.dia));
        ASSERT_EQ(ecf.estado().memoriaFiscal.size(), reducoes + 1);
        EXPECT_EQ(ecf.estado().memoriaFiscal.back().movimento, c.dia);
        const QStringList funcoes = ecf.funcoesChamadas();
        ASSERT_TRUE(funcoes.contains(QStringLiteral("RelatorioGerencial")));
        EXPECT_GT(funcoes.lastIndexOf(QStringLiteral("RelatorioGerencial")), funcoes.indexOf(QStringLiteral("ReducaoZ")));
        EXPECT_EQ(ler(QStringLiteral("SELECT MAX(Dt_Movimento) AS v FROM ReducaoZ")).paraData(), Data::civil(c.dia));
    }
}

TEST_F(FechamentoDoDia, ReducaoNaBobinaGravadaIgualAImpressoraEArquivoAssinado)
{
    diaDeVendas();
    const QDateTime movimento = fecharDia(Data::civil(hoje, QTime(23, 0)));

    EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
    const EstadoECF e = ecf.estado();
    ASSERT_EQ(e.memoriaFiscal.size(), 1u);
    const ReducaoZECF& z = e.memoriaFiscal.back();
    EXPECT_EQ(movimento, Data::civil(z.movimento));
    EXPECT_EQ(z.movimento, hoje);
    EXPECT_TRUE(Cp1252::decodificar(teste::conteudo(ecf.arquivoBobina())).contains(QStringLiteral("REDUÇÃO Z")));

    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Movimento AS v FROM ReducaoZ")).paraData(), Data::civil(z.movimento));
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContReducoes AS v FROM ReducaoZ")).paraLong(), z.crz);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContOperacoes AS v FROM ReducaoZ")).paraLong(), z.cooFinal);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_GTotalFinal AS v FROM ReducaoZ")).paraCurrency(),
              Currency::deUnidades(z.gtFinal * 100));

    EXPECT_EQ(arquivosDoMovimento(), QStringList{QStringLiteral("030502E0000SIM00000117122026.txt")});
    const QByteArray bytes = teste::conteudo(arquivoDoDia(hoje));
    EXPECT_TRUE(chave.confere(bytes));
    QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.takeLast().isEmpty());  // the file ends with CR LF
    ASSERT_GE(linhas.size(), 4);
    EXPECT_TRUE(linhas.takeLast().startsWith("EAD"));
    QByteArray anterior = "R00";
    int r02 = 0;
    for (const QByteArray& linha : linhas) {
        ASSERT_TRUE(linha.endsWith('\r')) << linha.constData();
        const QByteArray tipo = linha.left(3);
        EXPECT_TRUE(tipo.startsWith('R') && tipo >= anterior) << linha.constData();
        anterior = tipo;
        r02 += tipo == "R02";
    }
    EXPECT_TRUE(linhas.front().startsWith("R01BE0000SIM000001")) << linhas.front().constData();
    EXPECT_EQ(r02, 1);
}

// Each discount, surcharge and cancellation stored in the column of its tax
// kind and written in its own R03 line.
TEST_F(FechamentoDoDia, DescontosAcrescimosECancelamentosDeIcmsEIssCadaUmNoSeu)
{
    venderCupom({{reais("30.00"), QStringLiteral("1700")}}, reais("1.11"));
    venderCupom({{reais("12.00"), QStringLiteral("1200")}}, Currency(), reais("0.33"));
    vender(5, QStringLiteral("1700"));
    ASSERT_TRUE(driver->CancelarUltimoCupom());
    venderCupom({{reais("20.00"), QStringLiteral("0500")}}, reais("2.22"));
    venderCupom({{reais("8.00"), QStringLiteral("0500")}}, Currency(), reais("0.44"));
    venderCupom({{reais("70.00"), QStringLiteral("0500"), true}, {reais("9.00"), QStringLiteral("FF")}});
    fecharEConferir({111, 222, 33, 44, 500, 7000});
}

// A coupon of both kinds splits its discount by its items' values: 0,05 of
// 10,00 ICMS and 5,00 ISS is 3,33 and 1,67 cents, the cent left over to the
// larger share.
TEST_F(FechamentoDoDia, DescontoDeCupomComOsDoisImpostosRateado)
{
    venderCupom({{reais("10.00"), QStringLiteral("1700")}, {reais("5.00"), QStringLiteral("0500")}}, reais("0.05"));
    fecharEConferir({4, 1, 0, 0, 0, 0});
}

}  // namespace

namespace {

struct Horario {
    int diasDepois;
    QTime hora;
    int adiantamentoDaImpressora;    // seconds, negative when behind
    bool relatorioAntes;
};

void PrintTo(const Horario& h, std::ostream* os)
{
    *os << "+" << h.diasDepois << " " << h.hora.toString().toStdString() << " " << h.adiantamentoDaImpressora;
}

class RelatorioDeEncerrantes : public DiaFiscalNoBanco, public ::testing::WithParamInterface<Horario> {};

// The fuel-volume report of the printer's day comes before the reduction on
// its own day and the next nights up to 02:00:59 of the printer's clock,
// after it from 02:01, whatever the station's clock says.
TEST_P(RelatorioDeEncerrantes, AntesOuDepoisDaReducaoPelaHora)
{
    const Horario h = GetParam();
    diaDeVendas();
    ecf.alterar([&](EstadoECF& e) { e.deslocamentoSegundos = h.adiantamentoDaImpressora; });
    const QDateTime movimento = fecharDia(Data::civil(hoje.addDays(h.diasDepois), h.hora));
    EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
    EXPECT_EQ(movimento, Data::civil(hoje));

    const QString bobina = Cp1252::decodificar(teste::conteudo(ecf.arquivoBobina()));
    const qsizetype relatorio = bobina.indexOf(QStringLiteral("CONTROLE DE ENCERRANTES"));
    const qsizetype reducao = bobina.indexOf(QStringLiteral("REDUÇÃO Z"));
    ASSERT_GE(relatorio, 0);
    ASSERT_GE(reducao, 0);
    EXPECT_EQ(relatorio < reducao, h.relatorioAntes);
    EXPECT_EQ(bobina.count(QStringLiteral("CONTROLE DE ENCERRANTES")), 1);
    EXPECT_TRUE(bobina.contains(QStringLiteral("PERÍODO: 17/12/26 À 17/12/26")));
    EXPECT_TRUE(QFile::exists(arquivoDoDia(hoje)));
}

INSTANTIATE_TEST_SUITE_P(HorasDoFechamento, RelatorioDeEncerrantes,
                         ::testing::Values(Horario{0, QTime(23, 0), 0, true}, Horario{1, QTime(1, 59), 0, true},
                                           Horario{1, QTime(2, 0, 59), 0, true}, Horario{1, QTime(2, 1), 0, false},
                                           Horario{1, QTime(14, 0), 0, false}, Horario{0, QTime(23, 59), 120, true},
                                           Horario{1, QTime(2, 0, 30), 60, false},
                                           Horario{1, QTime(2, 1, 30), -120, true}));

}  // namespace
