/*
 * Runs the opening of a fiscal day on a test database and checks which coupons it marks as
 * deleted, what its progress window showed and whether the day's file is written. Each test
 * prepares rows, calls abrirDia with a date and time, then reads the tables back. diaReduzido
 * comes first where coupons matter, since it fills gtFinal and cancelamentos, from which the
 * coupons' values are built. Progress windows come from a factory installed in SetUp and reach
 * janelas when they are destroyed.
 */
#include "DiaFiscalNoBanco.h"

#include "../../../business/tests/AndamentoGravado.h"
#include "BancoDeTeste.h"
#include "Currency.h"
#include "Data.h"
#include "ErroLancado.h"

#include <algorithm>
#include <optional>

namespace {

const QDate hoje(2026, 12, 17);
// The same day as hoje, already quoted as an SQL literal, so it goes into statements as it stands;
// the two have to change together.
const QString dia = QStringLiteral("'2026-12-17 00:00:00'");

// What a progress window showed, kept when the process unloads it.
struct JanelaDescarregada {
    // Entries in the order told, such as "Caption=..." or "Progresso.Max=6"; janelaDaExclusao
    // recognises a window by the first of them.
    QStringList chamadas;
    // The state at the moment of destruction: false means the window had been hidden before it was
    // unloaded.
    bool visivel = false;
};

class AndamentoGuardado : public AndamentoGravado {
public:
    explicit AndamentoGuardado(std::vector<JanelaDescarregada>& destino) : m_destino(destino) {}
    // The base's members are still alive in this destructor, so the record is copied here, as the
    // last moment it can be read.
    ~AndamentoGuardado() override { m_destino.push_back({chamadas, visivel}); }

private:
    std::vector<JanelaDescarregada>& m_destino;
};

class AberturaDoDia : public DiaFiscalNoBanco {
protected:
    void SetUp() override
    {
        DiaFiscalNoBanco::SetUp();
        // The factory captures this fixture and hands its windows a reference to janelas, so the
        // previous one is kept for TearDown to put back.
        m_fabricaAnterior = Andamento::instalar([this] { return std::make_unique<AndamentoGuardado>(janelas); });
    }
    // A register of the station that keeps hold of some receipts, so the
    // database refuses to delete them.
    void tabelasDoTeste(Catalogo& c) override
    {
        // One row holds one receipt, by company and number. The table stays empty except in the
        // test of the failure halfway.
        c.tabela(QStringLiteral("ReciboRetido"))
            .coluna(QStringLiteral("Cd_PessoaUsuaria"), tipos::Long, Nulidade::NaoNulo)
            .coluna(QStringLiteral("No_Recebimento"), tipos::Long, Nulidade::NaoNulo)
            .chave({QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Recebimento")})
            .estrangeira(QStringLiteral("FK_ReciboRetido_Recebimento"),
                         {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Recebimento")},
                         QStringLiteral("Recebimento"));
    }
    void TearDown() override
    {
        // Put back before the base is torn down, so that no later window is built by a factory
        // pointing at this fixture.
        Andamento::instalar(m_fabricaAnterior);
        DiaFiscalNoBanco::TearDown();
    }

    // Two sales and a cancelled one, the reduction Z, and the point of sale's
    // own opening the next morning storing the day's type-60 rows.
    void diaReduzido()
    {
        vender(30, QStringLiteral("1700"));
        vender(12, QStringLiteral("FF"));
        vender(20, QStringLiteral("1700"));
        // Cancels the third sale, the one of 20, which gives the day the cancellations that the
        // coupon rule compares with.
        ASSERT_TRUE(driver->CancelarUltimoCupom());
        driver->ImprimirReducaoZ();
        telaEm(Data::civil(hoje.addDays(1), QTime(8, 0)));
        ASSERT_TRUE(driver->AbrirDia());
        // Both amounts are read from the stored rows instead of being computed here, so the tests'
        // coupons match what the opening itself finds in the database.
        gtFinal = ler(QStringLiteral("SELECT Vl_GTotalFinal AS v FROM ECFRegistro60Mestre")).paraCurrency();
        cancelamentos = ler(QStringLiteral("SELECT MAX(Vl_Cancelamentos) AS v FROM ECFRegistro60Analitico")).paraCurrency();
        // With cancellations at zero, a coupon with a zero total would meet the rule too, and the
        // cases would prove little.
        ASSERT_GT(cancelamentos, Currency());
    }

    static QString sql(const std::optional<Currency>& valor)
    {
        // A missing amount becomes the bare word NULL, so the result is placed in a statement
        // without quotes.
        return valor ? valor->paraTextoSql() : QStringLiteral("NULL");
    }
    void cupomNoBanco(int impressora, int numero, const QString& movimento, const std::optional<Currency>& gt,
                      const std::optional<Currency>& total, const Currency& proprios, bool excluido = false)
    {
        // The movement date fills both Dt_Emissao and Dt_Movimento through %3, and a deleted
        // coupon is stored as -1. Coupon 105, with no gt, gets Vl_GTotal NULL.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Vl_GTotal, Vl_Total, Vl_Cancelamentos, Ic_Excluido) "
                                "VALUES (1, %1, %2, %3, %3, %4, %5, %6, %7)")
                     .arg(impressora)
                     .arg(numero)
                     .arg(movimento, sql(gt), sql(total), sql(proprios))
                     .arg(excluido ? -1 : 0));
    }
    void recebimento(int numero, int cupom)
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento) VALUES (1, %1, 5, 10, 20, %2)")
                     .arg(numero)
                     .arg(dia));
        // The link names the coupon by printer 1 and issue date dia, so it fits coupons that
        // cupomNoBanco wrote with that printer and movement.
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                     .arg(cupom)
                     .arg(dia)
                     .arg(numero));
    }
    bool excluido(int impressora, int numero)
    {
        // There is no date in the filter, so a test uses a number once per printer; 1/101 and
        // 2/101 are told apart by No_Impressora.
        return ler(QStringLiteral("SELECT Ic_Excluido AS v FROM CupomFiscal WHERE No_Impressora = %1 AND "
                                  "No_CupomFiscal = %2")
                       .arg(impressora)
                       .arg(numero))
                   .paraLong()
               != 0;
    }
    // The window of the coupon removal, among those the opening showed.
    JanelaDescarregada janelaDaExclusao()
    {
        const QString titulo = QStringLiteral("Caption=Excluindo cupons fiscais nao concluidos");
        // value(0) gives an empty text for a window that was told nothing, so such a window is
        // passed over.
        const auto achada = std::find_if(janelas.begin(), janelas.end(),
                                         [&](const JanelaDescarregada& j) { return j.chamadas.value(0) == titulo; });
        if (achada == janelas.end()) {
            ADD_FAILURE() << "sem a janela da exclusao";
            return {};
        }
        return *achada;
    }
    int32_t contar(const QString& sqlContagem) { return ler(sqlContagem).paraLong(); }

    Currency gtFinal;
    Currency cancelamentos;
    std::vector<JanelaDescarregada> janelas;

private:
    Andamento::Fabrica m_fabricaAnterior;
};

TEST_F(AberturaDoDia, TresLeiturasSemDataTerminamEmSilencio)
{
    // The clock may have slept during SetUp; the count taken here lets the test look only at the
    // sleeps of this opening.
    const size_t sonosAntes = relogio.sonos().size();
    ecf.limparChamadas();
    abrirDia(Data::civil(hoje, QTime(21, 0)));

    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("DadosUltimaReducaoMFD")), 3);
    const std::vector<int> sonos(relogio.sonos().begin() + sonosAntes, relogio.sonos().end());
    // Other sleeps are allowed; just those of 1000 are counted, one for each of the three
    // readings.
    EXPECT_EQ(std::count(sonos.begin(), sonos.end(), 1000), 3);
    EXPECT_EQ(reducoesGravadas(), 0);
    EXPECT_TRUE(janelas.empty());
    EXPECT_TRUE(arquivosDoMovimento().isEmpty());
    EXPECT_EQ(edicao, Tp_EdicaoOmitido);
}

// The unfinished coupons of the last movement day are those carrying the
// day's final grand total whose total is the day's cancellations less
// their own; every other coupon stays.
TEST_F(AberturaDoDia, RegrasDeExclusaoDosCuponsNaoConcluidos)
{
    diaReduzido();
    const Currency cinco = Currency::deInteiro(5);
    struct Caso {
        int impressora;
        int numero;
        QString movimento;
        std::optional<Currency> gt;
        std::optional<Currency> total;
        Currency proprios;
        bool jaExcluido;
        bool excluir;
    };
    const QString anterior = QStringLiteral("'2026-12-16 00:00:00'");
    // With C for cancelamentos, the total must equal C less proprios: 102 has C - 5 with 5 of its
    // own and goes, 103 has C + 5 with none and stays. A NULL in gt or total (105, 106) matches
    // nothing. 108 was deleted beforehand and remains so.
    const std::vector<Caso> casos{
        {1, 101, dia, gtFinal, cancelamentos, Currency(), false, true},
        {1, 102, dia, gtFinal, cancelamentos - cinco, cinco, false, true},
        {1, 103, dia, gtFinal, cancelamentos + cinco, Currency(), false, false},
        {1, 104, dia, gtFinal + cinco, cancelamentos, Currency(), false, false},
        {1, 105, dia, std::nullopt, cancelamentos, Currency(), false, false},
        {1, 106, dia, gtFinal, std::nullopt, Currency(), false, false},
        {1, 107, anterior, gtFinal, cancelamentos, Currency(), false, false},
        {1, 108, dia, gtFinal, cancelamentos, Currency(), true, true},
        {2, 101, dia, gtFinal, cancelamentos, Currency(), false, false},
    };
    for (const Caso& c : casos)
        cupomNoBanco(c.impressora, c.numero, c.movimento, c.gt, c.total, c.proprios, c.jaExcluido);

    abrirDia(Data::civil(hoje.addDays(1), QTime(8, 0)));

    for (const Caso& c : casos)
        EXPECT_EQ(excluido(c.impressora, c.numero), c.excluir) << c.impressora << "/" << c.numero;
    // The window counts every coupon of the printer's day not yet deleted.
    const QStringList chamadas = janelaDaExclusao().chamadas;
    EXPECT_EQ(chamadas.front(), QStringLiteral("Caption=Excluindo cupons fiscais nao concluidos"));
    // The six are 101 to 106 of printer 1: 107 belongs to another day, 108 is already deleted and
    // 2/101 is of another printer.
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Progresso.Max=6")));
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Progresso.Value=6")));
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Percentual.Caption=100%")));
    EXPECT_FALSE(janelaDaExclusao().visivel);
    // The file belongs to the reduced day, hoje, although the opening runs the next morning.
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(hoje))));
}

TEST_F(AberturaDoDia, SemAnaliticosDoDiaNenhumCupomSaiMasTodosSaoContados)
{
    diaReduzido();
    // Without these rows there are no cancellations to compare with, so both coupons stay although
    // their gt and total fit; the progress still runs to 2.
    executar(QStringLiteral("DELETE FROM ECFRegistro60Analitico"));
    cupomNoBanco(1, 101, dia, gtFinal, cancelamentos, Currency());
    cupomNoBanco(1, 102, dia, gtFinal, cancelamentos, Currency());
    abrirDia(Data::civil(hoje.addDays(1), QTime(8, 0)));
    EXPECT_FALSE(excluido(1, 101));
    EXPECT_FALSE(excluido(1, 102));
    EXPECT_TRUE(janelaDaExclusao().chamadas.contains(QStringLiteral("Progresso.Value=2")));
}

// A failure while one coupon is removed leaves it whole: its receipts stay
// with it, while the coupon removed before it is gone with its own.
TEST_F(AberturaDoDia, FalhaNoMeioDeixaCadaCupomInteiroOuExcluido)
{
    diaReduzido();
    cupomNoBanco(1, 101, dia, gtFinal, cancelamentos, Currency());
    cupomNoBanco(1, 102, dia, gtFinal, cancelamentos, Currency());
    recebimento(1, 101);
    recebimento(2, 102);
    // The second coupon's receipt is refused after its link to the coupon went.
    executar(QStringLiteral("INSERT INTO ReciboRetido (Cd_PessoaUsuaria, No_Recebimento) VALUES (1, 2)"));

    const Erro e = teste::erroDe([&] { abrirDia(Data::civil(hoje.addDays(1), QTime(8, 0))); });
    // The error's source lists the methods it passed through, innermost first.
    EXPECT_TRUE(e.fonte().endsWith(
        QStringLiteral(" -> BPAbrirDia.ExcluirCuponsNaoConcluidos,  -> BPAbrirDia.AbrirDia, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(excluido(1, 101));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_CupomFiscal = 101")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = 1")), 0);
    // The flag, the link and the receipt of 102 are checked together: the link was already removed
    // when the receipt was refused, so finding it again shows that the coupon's work was undone as
    // a whole.
    EXPECT_FALSE(excluido(1, 102));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_CupomFiscal = 102")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = 2")), 1);
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
    // The window has to be hidden on the failing path as well, and the day's file is not written
    // once the removal fails.
    EXPECT_FALSE(janelaDaExclusao().visivel);
    EXPECT_TRUE(arquivosDoMovimento().isEmpty());
}

}  // namespace
