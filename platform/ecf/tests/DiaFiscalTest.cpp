/*
 * Takes the simulated fiscal printer through its movement day on a fake clock: a first document
 * opens the day, documents take COO numbers, and a reduction Z stores the totals in the fiscal
 * memory and closes the day. Tests act on sim, then compare its answers, tape and state, so the
 * order of calls matters. A table of coupons then checks how discounts, surcharges and
 * cancellations divide between ICMS and ISS. In these tests -27 answers a command the present
 * state refuses, and -2 an argument of the wrong form or value.
 */
#include "SimuladorDeTeste.h"

#include <QFile>

using teste::SimuladorDeTeste;

namespace {

class DiaFiscal : public SimuladorDeTeste {};

// Bit of the fiscal flags that stays on from a day's reduction Z until the date changes; sales are
// refused meanwhile.
constexpr int DiaEncerrado = 8;
// Bit that is on while an earlier day still waits for its reduction Z.
constexpr int ReducaoPendente = 32;

TEST_F(DiaFiscal, LeituraXAbreODiaEContaUmDocumento)
{
    // Six zeros stand for no open movement day; the reading X below opens it with the clock's
    // date.
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("000000"));
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("010324"));
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
    EXPECT_TRUE(bobina().contains(QStringLiteral("LEITURA X")));
}

TEST_F(DiaFiscal, ReducaoZGravaAMemoriaFiscalZeraODiaEEncerraAData)
{
    // The coupon takes COO 1, the withdrawal 2 and the reduction 3, which gives the coupon number
    // and the COO range checked below.
    abrirCupomComItem("00010,000");
    fecharCupom();
    ASSERT_EQ(sim.Sangria("0000000000500"), 1);
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "18:00:00"), 1);

    EXPECT_EQ(numero(&SimuladorECF::NumeroReducoes, 4), 1);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 3);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("000000"));
    // The grand total outlives the reduction while the day's partial totals go back to zero: 10,00
    // sold stays as 1000 cents.
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1000);
    // Totals are 14 digits wide. The first is one the sale could have fed, and the one at 378 is
    // one of the two non-fiscal totals, so both must be back at zero.
    const QByteArray parciais = resposta(&SimuladorECF::VerificaTotalizadoresParciais, 424);
    EXPECT_EQ(parciais.mid(0, 14).toLongLong(), 0);
    EXPECT_EQ(parciais.mid(378, 14).toLongLong(), 0);
    const EstadoECF e = sim.estado();
    ASSERT_EQ(e.memoriaFiscal.size(), 1u);
    EXPECT_EQ(e.memoriaFiscal[0].totais.vendaBruta, 1000);
    EXPECT_EQ(e.memoriaFiscal[0].cooInicial, 1);
    EXPECT_EQ(e.memoriaFiscal[0].cooFinal, 3);
    EXPECT_EQ(e.memoriaFiscal[0].movimento, QDate(2024, 3, 1));

    EXPECT_EQ(flags() & DiaEncerrado, DiaEncerrado);
    // The clock still reads the 1st, so a second reduction is refused as a sale is; a day later
    // the same call opens a coupon.
    EXPECT_EQ(sim.AbreCupom(""), -27);
    EXPECT_EQ(sim.ReducaoZ("01/03/24", "18:05:00"), -27);
    relogio.avancar(24LL * 3600 * 1000);
    EXPECT_EQ(sim.AbreCupom(""), 1);
}

TEST_F(DiaFiscal, ReducaoPendenteBloqueiaVendasAteAReducao)
{
    abrirCupomComItem();
    fecharCupom();
    // Going on 24 hours without a reduction leaves the 1st open behind the clock, which is what
    // raises the pending bit.
    relogio.avancar(24LL * 3600 * 1000);
    EXPECT_EQ(flags() & ReducaoPendente, ReducaoPendente);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    QByteArray dinheiro = "Dinheiro";
    EXPECT_EQ(sim.Suprimento("00000000010,00", dinheiro), -27);
    ASSERT_EQ(sim.ReducaoZ("02/03/24", "08:00:00"), 1);
    // the pending day was the 1st: the 2nd is still free for sales
    EXPECT_EQ(flags() & (ReducaoPendente | DiaEncerrado), 0);
    EXPECT_EQ(sim.AbreCupom(""), 1);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("020324"));
}

// A movement day's documents are taken past midnight until 02:00:59, each
// in that day, its tape stamped with the clock; from 02:01 the day waits
// for its reduction Z, which then closes the day before.
class DiaQuePassaDaMeiaNoite : public DiaFiscal {
protected:
    // Sets the clock by days counted from 31/12/2029, so em(1, ...) falls on 01/01/2030 and the
    // day's end crosses a year as well.
    void em(int dias, const QTime& hora) { relogio.definir(Data::civil(QDate(2029, 12, 31).addDays(dias), hora)); }
    // Each document the printer takes in the movement day.
    void documentosDoDia()
    {
        // One coupon of 10,00 in each run, the sole sale here; the gross sale of a day is
        // therefore 1000 cents times the runs.
        abrirCupomComItem();
        fecharCupom();
        QByteArray dinheiro = "Dinheiro";
        EXPECT_EQ(sim.Suprimento("00000000010,00", dinheiro), 1);
        EXPECT_EQ(sim.Sangria("0000000000500"), 1);
        EXPECT_EQ(sim.RelatorioGerencial("ENCERRANTES"), 1);
        EXPECT_EQ(sim.FechaRelatorioGerencial(), 1);
        EXPECT_EQ(sim.LeituraX(), 1);
    }
};

TEST_F(DiaQuePassaDaMeiaNoite, DocumentosDoDiaAteAs0200)
{
    em(0, QTime(23, 50));
    documentosDoDia();
    // The last time is the final second still inside the old day; the first one refused is
    // 02:01:00, tested after the loop.
    for (const QTime hora : {QTime(0, 20), QTime(1, 59), QTime(2, 0, 59)}) {
        SCOPED_TRACE(hora.toString().toStdString());
        em(1, hora);
        EXPECT_EQ(flags() & ReducaoPendente, 0);
        documentosDoDia();
        // The movement date stays on the 31st while the tape line below carries the clock's
        // 01/01/2030.
        EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("311229"));
        EXPECT_TRUE(bobina().contains(QStringLiteral("01/01/2030 ") + hora.toString(QStringLiteral("HH:mm:ss"))));
    }
    em(1, QTime(2, 1));
    EXPECT_EQ(flags() & ReducaoPendente, ReducaoPendente);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    QByteArray dinheiro = "Dinheiro";
    EXPECT_EQ(sim.Suprimento("00000000010,00", dinheiro), -27);
    EXPECT_EQ(sim.RelatorioGerencial("ENCERRANTES"), -27);
    // The date passed is the clock's, yet the record goes to the 31st, the day that was open.
    ASSERT_EQ(sim.ReducaoZ("01/01/30", "02:01:00"), 1);
    EXPECT_EQ(sim.estado().memoriaFiscal.back().movimento, QDate(2029, 12, 31));
    // Four runs of documentosDoDia, one before midnight and three after, at 1000 cents each.
    EXPECT_EQ(sim.estado().memoriaFiscal.back().totais.vendaBruta, 4000);
    // The reduction closed the 31st and not the 1st, so this coupon opens the new day at the same
    // clock time.
    EXPECT_EQ(sim.AbreCupom(""), 1);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("010130"));
}

// The closing before 02:01 prints its report in the day, then reduces it;
// the new day opens at the next document.
TEST_F(DiaQuePassaDaMeiaNoite, FechamentoAntesDas0201ComORelatorioAntes)
{
    // Each pair is the day to be closed and the time of its closing on the following date. The
    // second pair begins at 22:00 on the day whose early hours held the first closing, so it also
    // shows that day could still be opened.
    const std::pair<QDate, QTime> fechamentos[] = {{QDate(2029, 12, 31), QTime(0, 30)},
                                                   {QDate(2030, 1, 1), QTime(2, 0, 30)}};
    for (const auto& [dia, hora] : fechamentos) {
        SCOPED_TRACE(hora.toString().toStdString());
        relogio.definir(Data::civil(dia, QTime(22, 0)));
        abrirCupomComItem();
        fecharCupom();
        relogio.definir(Data::civil(dia.addDays(1), hora));
        EXPECT_EQ(sim.RelatorioGerencial("ENCERRANTES"), 1);
        EXPECT_EQ(sim.FechaRelatorioGerencial(), 1);
        ASSERT_EQ(sim.ReducaoZ(dia.addDays(1).toString(QStringLiteral("dd/MM/yy")).toLatin1(),
                               hora.toString(QStringLiteral("HH:mm:ss")).toLatin1()),
                  1);
        EXPECT_EQ(sim.estado().memoriaFiscal.back().movimento, dia);
        // The reduction is the last document of its own day: its COO ends the range and is the
        // printer's current one.
        EXPECT_EQ(sim.estado().memoriaFiscal.back().cooFinal, sim.estado().coo);
        // 1000 in both rounds, so the second day starts from zero and carries nothing over from
        // the first.
        EXPECT_EQ(sim.estado().memoriaFiscal.back().totais.vendaBruta, 1000);
        EXPECT_EQ(flags() & (ReducaoPendente | DiaEncerrado), 0);
    }
}

TEST_F(DiaFiscal, ReducaoZComCupomAbertoCancelaOCupom)
{
    // A unit price of 7,000 with quantity 1 makes 700 cents, which the reduction must move to
    // cancellations because the coupon was never closed.
    abrirCupomComItem("00007,000");
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "23:59:00"), 1);
    // Bit 1 of the flags tells of an open coupon.
    EXPECT_EQ(flags() & 1, 0);
    EXPECT_EQ(sim.estado().memoriaFiscal.at(0).totais.cancelamentos, 700);
    // The day is already closed here, which by itself would answer -27; getting -2 shows that the
    // date's form is checked first.
    EXPECT_EQ(sim.ReducaoZ("1/3/2024", "23:59:00"), -2);
}

TEST_F(DiaFiscal, SangriaESuprimentoSomamNosTotalizadoresNaoFiscais)
{
    ASSERT_EQ(sim.Sangria("0000000002550"), 1);
    // An empty payment form is filled in by the call itself with the default, "Dinheiro".
    QByteArray forma;
    ASSERT_EQ(sim.Suprimento("00000000025,50", forma), 1);
    EXPECT_EQ(forma, QByteArray("Dinheiro"));
    // The withdrawal takes its amount as a run of digits in cents, unlike the supply above, which
    // takes a comma. The refused call uses up no number: both counters below stay at 2.
    EXPECT_EQ(sim.Sangria("25,50"), -2);

    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 2);
    EXPECT_EQ(numero(&SimuladorECF::NumeroOperacoesNaoFiscais, 6), 2);
    const QByteArray parciais = resposta(&SimuladorECF::VerificaTotalizadoresParciais, 424);
    // The two non-fiscal totals sit side by side, 14 digits each, at 378 and 392.
    EXPECT_EQ(parciais.mid(378, 14).toLongLong(), 2550);
    EXPECT_EQ(parciais.mid(392, 14).toLongLong(), 2550);
    QByteArray nome = "SANGRIA";
    QByteArray valor(14, ' ');
    ASSERT_EQ(sim.ValorTotalizadorNaoFiscal(nome, valor), 1);
    EXPECT_EQ(valor.toLongLong(), 2550);
    EXPECT_EQ(resposta(&SimuladorECF::DataMovimento, 6), QByteArray("010324"));
    EXPECT_TRUE(bobina().contains(QStringLiteral("SUPRIMENTO")));
}

TEST_F(DiaFiscal, RelatorioGerencialContaGRGEBloqueiaOCupom)
{
    ASSERT_EQ(sim.RelatorioGerencial("LINHA 1"), 1);
    // A second call while the report is open adds to that report instead of starting another, so
    // both counters below read 1.
    ASSERT_EQ(sim.RelatorioGerencial("LINHA 2"), 1);
    EXPECT_EQ(sim.AbreCupom(""), -27);
    ASSERT_EQ(sim.FechaRelatorioGerencial(), 1);
    EXPECT_EQ(numero(&SimuladorECF::ContadorRelatoriosGerenciaisMFD, 6), 1);
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 1);
}

TEST_F(DiaFiscal, HorarioDeVeraoSoForaDoDiaEAdiantaORelogio)
{
    // Summer time must be set before the first document of the day. The fake 10:00 then reads as
    // 110000, and once the reading X opens the day the same command is refused and the setting
    // stays.
    ASSERT_EQ(sim.ProgramaHorarioVerao(), 1);
    EXPECT_EQ(flags() & 4, 4);
    QByteArray data(6, ' '), hora(6, ' ');
    sim.DataHoraImpressora(data, hora);
    EXPECT_EQ(hora, QByteArray("110000"));
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_EQ(sim.ProgramaHorarioVerao(), -27);
    EXPECT_EQ(flags() & 4, 4);
}

TEST_F(DiaFiscal, AliquotasSeProgramamForaDoDiaEIndicamAsDeIss)
{
    ASSERT_EQ(sim.ProgramaAliquota("0300", 1), 1);
    // The printer starts with slot 06 as its ISS rate; the new one, 3% marked with 1 for ISS,
    // takes slot 07.
    EXPECT_EQ(resposta(&SimuladorECF::VerificaIndiceAliquotasIss, 48).left(6), QByteArray("06,07,"));
    // Rates go in as four digits, "0300" for 3%, so a comma is refused; after the reading X even a
    // well-formed rate is refused because the day is open.
    EXPECT_EQ(sim.ProgramaAliquota("3,00", 0), -2);
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_EQ(sim.ProgramaAliquota("0400", 0), -27);
}

TEST_F(DiaFiscal, LeiturasDaMemoriaFiscalValidamAFaixa)
{
    EXPECT_EQ(sim.LeituraMemoriaFiscalData("01/03/24", "31/03/24"), 1);
    // Well formed but not a real date, as February has no 31st.
    EXPECT_EQ(sim.LeituraMemoriaFiscalData("31/02/24", "31/03/24"), -2);
    EXPECT_EQ(sim.LeituraMemoriaFiscalReducao("0007", "12345"), 1);
    EXPECT_EQ(sim.LeituraMemoriaFiscalDataMFD("01/03/24", "02/03/24", "s"), 1);
    EXPECT_EQ(sim.LeituraMemoriaFiscalDataMFD("01/03/24", "02/03/24", "x"), -2);
    // The three accepted readings are documents and take a COO each; the two refused ones take
    // none.
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 3);
}

// Three days of coupons, each day's reduction Z the last of its COOs:
// the 1st holds 1 to 3, the 2nd 4 and 5, the 3rd 6 to 8. A download by COO
// takes every day the range touches, a day only partly inside included.
TEST_F(DiaFiscal, DownloadPorCooTrazCadaDiaQueAFaixaToca)
{
    // Sells the given number of coupons, reduces the day and moves the clock 24 hours on, without
    // which the next day's first coupon would be refused. An ASSERT in here leaves the lambda
    // alone, not the test.
    const auto dia = [&](int cupons, const QByteArray& data) {
        for (int i = 0; i < cupons; ++i) {
            abrirCupomComItem();
            fecharCupom();
        }
        ASSERT_EQ(sim.ReducaoZ(data, "18:00:00"), 1);
        relogio.avancar(24LL * 3600 * 1000);
    };
    dia(2, "01/03/24");
    dia(1, "02/03/24");
    dia(2, "03/03/24");

    struct Caso {
        const char* inicial;
        const char* final_;
        QStringList dias;
    };
    // The ranges try a day touched in its middle, at its reduction and its first coupon, and one
    // past the last COO. For example 3 to 4 joins the reduction of the 1st to the first coupon of
    // the 2nd, so both days come.
    for (const Caso& c : {Caso{"000002", "000002", {"01/03/2024"}},
                          Caso{"000003", "000004", {"01/03/2024", "02/03/2024"}},
                          Caso{"000004", "000006", {"02/03/2024", "03/03/2024"}},
                          Caso{"000005", "000005", {"02/03/2024"}},
                          Caso{"000001", "000008", {"01/03/2024", "02/03/2024", "03/03/2024"}},
                          Caso{"000009", "000012", {}}}) {
        SCOPED_TRACE(std::string(c.inicial) + " a " + c.final_);
        // The path names drive C of the simulated machine, which maps to raizDrive(). Each case
        // downloads to the same name, so a file left from the case before must be replaced, not
        // added to.
        ASSERT_EQ(sim.DownloadMFD("C:\\mfd.txt", "2", c.inicial, c.final_, "1"), 1);
        QFile arquivo(raizDrive() + QStringLiteral("/mfd.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QStringList linhas =
            QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Even the range with no documents succeeds and leaves the header line, with an empty list
        // of days after it.
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(linhas.front().startsWith(QStringLiteral("MFD;"))) << linhas.front().toStdString();
        QStringList dias;
        // The third field of a line is its day; comparing the whole list also fails on a repeated
        // day or a wrong order.
        for (const QString& linha : linhas.mid(1))
            dias << linha.section(u';', 2, 2);
        EXPECT_EQ(dias, c.dias);
    }
}

TEST_F(DiaFiscal, IdentidadeDaImpressoraNosBuffersDeLarguraFixa)
{
    QByteArray marca(15, ' '), modelo(20, ' '), tipo(7, ' ');
    ASSERT_EQ(sim.MarcaModeloTipoImpressoraMFD(marca, modelo, tipo), 1);
    // The answer ends in a null and leaves the blanks after it as they were: 4 letters, the null
    // and 10 blanks make 15. The length is passed because the literal holds a null in its middle.
    EXPECT_EQ(marca, QByteArray("VEXO\0          ", 15));
    EXPECT_EQ(modelo.left(13), QByteArray("SIMULADOR ECF"));
    EXPECT_EQ(tipo, QByteArray("ECF-IF\0", 7));
    QByteArray usuario(20, ' '), softwareBasico(20, ' '), letra(5, ' ');
    ASSERT_EQ(sim.DataHoraGravacaoUsuarioSWBasicoMFAdicional(usuario, softwareBasico, letra), 1);
    EXPECT_EQ(softwareBasico.left(19), QByteArray("01/01/2024 08:00:00"));
    // The date and time take 19 characters, so a 19-byte buffer is filled exactly, with no room
    // for the null, and must not grow.
    QByteArray curto(19, ' ');
    sim.DataHoraGravacaoUsuarioSWBasicoMFAdicional(curto, curto, letra);
    EXPECT_EQ(curto, QByteArray("01/01/2024 08:00:00"));
    EXPECT_EQ(resposta(&SimuladorECF::VersaoFirmwareMFD, 6), QByteArray("010000"));
    EXPECT_EQ(resposta(&SimuladorECF::CNPJMFD, 20).left(14), QByteArray("00000000000191"));
    EXPECT_EQ(resposta(&SimuladorECF::InscricaoEstadualMFD, 20).left(7), QByteArray("ISENTO\0", 7));
}

// A user programmed as a technician types the codes: the tape's head
// prints them as programmed, the answers give their digits, as the fiscal
// records take them.
TEST_F(DiaFiscal, UsuarioProgramadoNaCabecaDaBobinaENasRespostas)
{
    // Changes the stored user before the reading X, which prints the head with the values as they
    // are at that moment.
    sim.alterar([](EstadoECF& e) {
        e.cnpj = QStringLiteral("12.345.678/0001-95");
        e.ie = QStringLiteral("110.042.490.114");
    });
    ASSERT_EQ(sim.LeituraX(), 1);
    EXPECT_TRUE(bobina().contains(QStringLiteral("CNPJ 12.345.678/0001-95       IE 110.042.490.114")))
        << bobina().toStdString();
    // Without dots, slash and dash the 18 characters become 14 digits and a null; the state
    // registration goes from 15 characters to 12 digits and a null.
    EXPECT_EQ(resposta(&SimuladorECF::CNPJMFD, 20).left(15), QByteArray("12345678000195\0", 15));
    EXPECT_EQ(resposta(&SimuladorECF::InscricaoEstadualMFD, 20).left(13), QByteArray("110042490114\0", 13));
}

}  // namespace

namespace {

// Aggregate filled by position in the table below, the surcharge before the discount: {1000,
// "1700", 0, 100} is an item of 10,00 with 1,00 off.
struct ItemDoCaso {
    qint64 valor;              // cents
    const char* aliquota;      // "1700", "FF", "0500" (ISS) ...
    qint64 acrescimo = 0;      // of the item itself
    qint64 desconto = 0;
    bool cancelado = false;
};

// Fields 24 to 29 of the last-reduction answer: discounts, surcharges and
// cancellations, ICMS then ISS.
struct PorImposto {
    qint64 dt, ds, at, as, canT, canS;
    // Compares the six amounts together, so one failed check reports the whole split.
    bool operator==(const PorImposto&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; a failure then shows named amounts instead of raw bytes.
void PrintTo(const PorImposto& p, std::ostream* os)
{
    *os << "DT " << p.dt << " DS " << p.ds << " AT " << p.at << " AS " << p.as << " Can-T " << p.canT << " Can-S "
        << p.canS;
}

struct CupomDoCaso {
    const char* nome;
    std::vector<ItemDoCaso> itens;
    const char* ajuste;        // "A" or "D"
    qint64 valorDoAjuste;      // cents
    bool cancelado;
    PorImposto esperado;
};

void PrintTo(const CupomDoCaso& c, std::ostream* os)
{
    *os << c.nome;
}

// Cents to a decimal comma text, the cents padded to two digits: 5 gives "0,05" and 7000 gives
// "70,00". Amounts must be zero or more, since a minus sign would land in the cents part.
QByteArray reais(qint64 centavos)
{
    return QByteArray::number(centavos / 100) + ',' + QByteArray::number(centavos % 100).rightJustified(2, '0');
}

class AjustesPorImposto : public SimuladorDeTeste, public ::testing::WithParamInterface<CupomDoCaso> {};

// Each amount in the field of the tax kind of the slot it came from (F, I
// and N are ICMS); a coupon's discount or surcharge split pro rata by its
// items, the cent the split leaves over to the larger share.
TEST_P(AjustesPorImposto, CadaValorNoCampoDoTributoDeOndeVeio)
{
    const CupomDoCaso& c = GetParam();
    ASSERT_EQ(sim.AbreCupomMFD("", "", ""), 1);
    for (const ItemDoCaso& i : c.itens) {
        ASSERT_EQ(sim.VendeItemDepartamento("1", "ITEM", i.aliquota, reais(i.valor), "0001,000", reais(i.acrescimo),
                                            reais(i.desconto), "1", "UN"), 1);
    }
    for (size_t i = 0; i < c.itens.size(); ++i) {
        if (c.itens[i].cancelado) {
            // Items are numbered from 1 in three digits, so index 2 is "003". Cancelling comes
            // before the closing starts, so the coupon's adjustment is split without the cancelled
            // item.
            ASSERT_EQ(sim.CancelaItemGenerico(QByteArray::number(qint64(i) + 1).rightJustified(3, '0')), 1);
        }
    }
    ASSERT_EQ(sim.IniciaFechamentoCupom(c.ajuste, "$", reais(c.valorDoAjuste)), 1);
    // 1000,00 in cents, more than the total of every coupon in the table, so the closing is not
    // short of payment.
    ASSERT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "100000"), 1);
    ASSERT_EQ(sim.TerminaFechamentoCupom(""), 1);
    // The coupon is cancelled after it is closed and before the reduction, so its discount or
    // surcharge has already been split when the items are undone.
    if (c.cancelado) {
        ASSERT_EQ(sim.CancelaCupom(), 1);
    }
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "18:00:00"), 1);

    const QList<QByteArray> campos = resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278).split(',');
    // Guards the indexing below: campo counts fields from 1, as the field numbers do, and does no
    // check of its own.
    ASSERT_GE(campos.size(), 37);
    const auto campo = [&](int n) { return campos[n - 1].toLongLong(); };
    EXPECT_EQ((PorImposto{campo(24), campo(25), campo(26), campo(27), campo(28), campo(29)}), c.esperado);
    // the two kinds still make the day's net sale
    const TotaisDiaECF t = sim.estado().memoriaFiscal.back().totais;
    // Gross less cancellations and discounts plus surcharges. For the cancelled coupon with a
    // discount, 1500 less 996, 499, 4 and 1 leaves 0.
    EXPECT_EQ(t.vendaBruta - campo(28) - campo(29) - campo(24) - campo(25) + campo(26) + campo(27), t.vendaLiquida());
}

// Amounts are in cents. A discount of 5 over 1000 and 500 gives 3 and 1 whole cents, and the one
// left goes to the larger: 4 and 1. Cancelling that coupon takes back net items, 1000 - 4 = 996
// and 500 - 1 = 499. An item cancelled with its own adjustments goes out at 800 + 30 - 100 = 730,
// while its 100 and 30 stay in the discount and surcharge fields.
const CupomDoCaso cuponsDosAjustes[] = {
    {"DescontoSoDeIcms", {{1000, "1700"}}, "D", 111, false, {111, 0, 0, 0, 0, 0}},
    {"DescontoSoDeIss", {{1000, "0500"}}, "D", 222, false, {0, 222, 0, 0, 0, 0}},
    {"AcrescimoSoDeIss", {{1000, "0500"}}, "A", 44, false, {0, 0, 0, 44, 0, 0}},
    // 0,05 of 10,00 ICMS and 5,00 ISS: 3,33 and 1,67 cents
    {"DescontoRateadoOCentavoAoMaior", {{1000, "1700"}, {500, "0500"}}, "D", 5, false, {4, 1, 0, 0, 0, 0}},
    {"AcrescimoRateadoComOIssMaior", {{500, "1200"}, {1000, "0500"}}, "A", 5, false, {0, 0, 1, 4, 0, 0}},
    {"SubstituicaoEIsentoSaoIcms", {{300, "FF"}, {300, "II"}, {400, "0500"}}, "D", 10, false, {6, 4, 0, 0, 0, 0}},
    {"EmValoresIguaisOCentavoAoIcms", {{500, "1700"}, {500, "0500"}}, "D", 1, false, {1, 0, 0, 0, 0, 0}},
    {"ItemCanceladoForaDoRateio", {{1000, "1700"}, {500, "0500"}, {7000, "0500", 0, 0, true}}, "D", 5, false,
     {4, 1, 0, 0, 0, 7000}},
    {"CupomComDescontoCanceladoItemAItem", {{1000, "1700"}, {500, "0500"}}, "D", 5, true, {4, 1, 0, 0, 996, 499}},
    {"CupomComAcrescimoCanceladoItemAItem", {{1000, "1700"}, {500, "0500"}}, "A", 5, true, {0, 0, 4, 1, 1004, 501}},
    {"AjustesDoItemNoTributoDoItem", {{1000, "1700", 0, 100}, {500, "0500", 50, 0}}, "D", 0, false,
     {100, 0, 0, 50, 0, 0}},
    {"ItemComAjusteCanceladoPeloLiquido", {{1000, "1700"}, {800, "0500", 30, 100, true}}, "D", 0, false,
     {0, 100, 0, 30, 0, 730}},
};

// Names each test after its case, so nome must be unique in the table and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cupons, AjustesPorImposto, ::testing::ValuesIn(cuponsDosAjustes),
                         [](const ::testing::TestParamInfo<CupomDoCaso>& i) { return std::string(i.param.nome); });

}  // namespace
