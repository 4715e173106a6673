#include "PagamentoNoBanco.h"

#include "DigitacaoNoFoco.h"
#include "MaskEdBox.h"

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// A day of sales at the turn of 2029 into 2030, the software printer
// answering its clock and its day with two-digit years.
struct DiaDaVenda {
    const char* caso;
    QDate hoje;
    const char* teclas;  // the promissory's date, typed
    const char* mostrado;
    QDate recebimento;
};

void PrintTo(const DiaDaVenda& d, std::ostream* os)
{
    *os << d.caso;
}

// As the failure shows it: the day, readable.
std::string dia(const QDateTime& data)
{
    return data.date().toString(Qt::ISODate).toStdString();
}

class VendaPassadoOAnoDe2029 : public PagamentoNoBanco, public ::testing::WithParamInterface<DiaDaVenda> {
protected:
    QDateTime dataDoCupom(const char* coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2")
                              .arg(QLatin1String(coluna))
                              .arg(cupom))
            .paraData();
    }
};

// The day's first coupon (the printer's clock checked against the
// computer's) and the next (the printer's day against the computer's) are
// concluded and stored on the day; the promissory's date typed on the
// payment step reads around the station's clock and is stored so.
TEST_P(VendaPassadoOAnoDe2029, CuponsConcluidosEDataDoRecebimentoDigitada)
{
    const DiaDaVenda& c = GetParam();
    relogio.definir(Data::civil(c.hoje, QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(abrirVenda({40}));
    EXPECT_EQ(caixas.mostradas().size(), 0u) << caixas.mostradas().front().texto.toStdString();
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("40,00")));
    EXPECT_TRUE(concluido());
    EXPECT_EQ(dataDoCupom("Dt_Movimento"), Data::civil(c.hoje)) << dia(dataDoCupom("Dt_Movimento"));
    EXPECT_EQ(dataDoCupom("Dt_Emissao").date(), c.hoje) << dia(dataDoCupom("Dt_Emissao"));

    ASSERT_NO_FATAL_FAILURE(abrirVenda({100}));
    EXPECT_EQ(caixas.mostradas().size(), 0u) << caixas.mostradas().back().texto.toStdString();
    mostrarTela();
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("PROMISSORIA"));
    sairDaLista();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_IdDocumentoRec"));
    DigitacaoNoFoco::digitar(QStringLiteral("1234"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Recebimento"));
    DigitacaoNoFoco::digitar(QString::fromLatin1(c.teclas));
    EXPECT_EQ(controle<MaskEdBox>("Dt_Recebimento").Text().toStdString(), c.mostrado);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Recebimento"));
    DigitacaoNoFoco::digitar(QStringLiteral("100"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    const int32_t numero = lerDoBanco(QStringLiteral("SELECT MAX(No_Recebimento) FROM Recebimento")).paraLong() + 1;
    caixas.esperar({QStringLiteral("Anote o Número: %1 NO PROMISSORIA").arg(numero),
                    QStringLiteral("Anotar Número no recebimento"), vbOKOnly, vbInformation},
                   vbOK);
    DigitacaoNoFoco::teclar(Qt::Key_Return);

    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(concluido());
    EXPECT_EQ(dataDoCupom("Dt_Movimento"), Data::civil(c.hoje)) << dia(dataDoCupom("Dt_Movimento"));
    const QDateTime recebimento =
        lerDoBanco(QStringLiteral("SELECT Dt_Recebimento FROM Recebimento WHERE No_Recebimento = %1").arg(numero))
            .paraData();
    EXPECT_EQ(recebimento, Data::civil(c.recebimento)) << dia(recebimento);
}

INSTANTIATE_TEST_SUITE_P(
    Dias, VendaPassadoOAnoDe2029,
    ::testing::Values(DiaDaVenda{"Em2030", QDate(2030, 1, 2), "020130", "02/01/30", QDate(2030, 1, 2)},
                      DiaDaVenda{"Em2029", QDate(2029, 12, 31), "311229", "31/12/29", QDate(2029, 12, 31)},
                      DiaDaVenda{"De2029Para2030", QDate(2029, 12, 31), "020130", "02/01/30", QDate(2030, 1, 2)}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
