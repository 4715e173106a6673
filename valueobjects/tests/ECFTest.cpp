#include "ContratoDeRegistro.h"
#include "Criptografia.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VariavelDeAmbiente.h"
#include "VOECF.h"

namespace contrato {
namespace {

Colunas propriedadesECF()
{
    return Colunas{{"Cd_PessoaUsuaria", Long}, {"No_Impressora", Byte}, {"Cd_ModeloECF", Long}}
           + numeradas("Al_T", Money, indices(20, 1), 2) + numeradas("Tp_T", Long, indices(20, 1), 2)
           + Colunas{
               {"No_SerieCriptografadaBLOWFISH", Texto},
               {"Ic_EmitirComprovanteVinculadoVendasACredito", Bool},
               {"Qt_ViasBobinaECF", Long},
               {"Ds_GTotalCriptografado", Texto},
               {"Vl_GTotal", Money},
               {"Ic_PermitirVendaDeItemEm1Linha", Bool},
               {"Ic_ImprimirNomeCnpjEnderecoFinalCupom", Bool},
               {"Ds_DataUsuarioCriptografado", Texto},
               {"Ds_DataSWBasicoCriptografado", Texto},
               {"Ds_MFAdicionalCriptografado", Texto},
               {"Dt_Usuario", Date},
               {"Dt_SWBasico", Date},
               {"Ds_MFAdicional", Texto},
               {"Ds_VersaoSoftwareBasicoCriptografado", Texto},
               {"Ds_VersaoSoftwareBasico", Texto},
               {"No_Serie", Texto},
           };
}

QSet<QString> mantidosPeloDefaultECF()
{
    QSet<QString> m = {"Cd_ModeloECF",
                       "Ds_GTotalCriptografado",
                       "Ic_ImprimirNomeCnpjEnderecoFinalCupom",
                       "Ds_DataUsuarioCriptografado",
                       "Ds_DataSWBasicoCriptografado",
                       "Ds_MFAdicionalCriptografado",
                       "Ds_VersaoSoftwareBasicoCriptografado"};
    for (const auto& p : numeradas("Al_T", Money, indices(1, 20), 2) + numeradas("Tp_T", Long, indices(1, 20), 2))
        m.insert(p.nome);
    return m;
}

// Read through the cipher from the enciphered columns, which the walk fills
// with texts that do not decipher.
const std::map<QString, Calculo> decifradas = {
    {"Vl_GTotal", Proprio}, {"Dt_Usuario", Proprio}, {"Dt_SWBasico", Proprio},
    {"Ds_MFAdicional", Proprio}, {"Ds_VersaoSoftwareBasico", Proprio},
};

const std::vector<Registro> registros = {
    {.nome = "VOECF",
     .criar = criar<VOECF>(),
     .colunas = propriedadesECF(),
     .padroes = {{"Qt_ViasBobinaECF", int32_t(1)}, {"Ic_PermitirVendaDeItemEm1Linha", true}},
     .mantidos = mantidosPeloDefaultECF(),
     .calculados = decifradas},
};

CONTRATO_INSTANCIAR(ECF, registros);

using teste::erroDe;
using teste::esperarMesmoErro;

TEST(VOECF, GrandeTotalVaiCifradoEVoltaComoValor)
{
    const struct {
        Currency valor;
        const char* texto;  // how the amount is enciphered
    } casos[] = {
        {Currency::deUnidades(12345000), "1234,5"},
        {Currency(), "0"},
        {Currency::deUnidades(-1), "-0,0001"},
        {Currency::deUnidades(9223372036854775807), "922337203685477,5807"},
        {Currency::deInteiro(1000000), "1000000"},
    };
    for (const auto& c : casos) {
        VOECF r;
        r.setVl_GTotal(c.valor);
        EXPECT_EQ(r.Ds_GTotalCriptografado, Criptografia::Encriptar(QString::fromLatin1(c.texto))) << c.texto;
        EXPECT_EQ(r.Vl_GTotal(), c.valor) << c.texto;
    }
    VOECF r;
    r.definir(u"vl_gtotal", QStringLiteral("77,25"));
    EXPECT_EQ(r.obter(u"Vl_GTotal"), Variant(Currency::deUnidades(772500)));
    EXPECT_EQ(r.Ds_GTotalCriptografado, Criptografia::Encriptar(QStringLiteral("77,25")));
}

// Whatever the printer data access wrote into the column is what the total
// reads: numbers the Brazilian way, rounded to four places half to even.
TEST(VOECF, GrandeTotalLidoDoTextoDecifrado)
{
    const struct {
        const char* decifrado;
        int64_t unidades;
    } casos[] = {
        {"99,9", 999000},
        {"1.234,5", 12345000},
        {"  15,25 ", 152500},
        {"-3,5", -35000},
        {"1234,56785", 12345678},   // tie, 8 is even
        {"1234,56775", 12345678},   // tie, 7 is odd
        {"0,00015", 2},
        {"0,00025", 2},
        {"-0,00005", 0},
        {"1,000050001", 10001},     // past the tie
        {"1,00004999", 10000},
        {"não é número", 0},
        {"12/03/2009", 0},
        {" ", 0},
        {"1,2,3", 0},
    };
    for (const auto& c : casos) {
        VOECF r;
        r.Ds_GTotalCriptografado = Criptografia::Encriptar(QString::fromUtf8(c.decifrado));
        EXPECT_EQ(r.Vl_GTotal(), Currency::deUnidades(c.unidades)) << c.decifrado;
    }
}

TEST(VOECF, DatasDecifradasOuDataZero)
{
    const struct {
        const char* decifrado;
        QDateTime data;
    } casos[] = {
        {"14/03/2009", Data::civil(QDate(2009, 3, 14), QTime(0, 0))},
        {"01/10/2007 08:30:15", Data::civil(QDate(2007, 10, 1), QTime(8, 30, 15))},
        {"31/02/2009", Data::zero()},
        {"12345", Data::zero()},
        {"texto", Data::zero()},
        {" ", Data::zero()},
    };
    for (const auto& c : casos) {
        VOECF r;
        r.Ds_DataUsuarioCriptografado = Criptografia::Encriptar(QString::fromLatin1(c.decifrado));
        r.Ds_DataSWBasicoCriptografado = Criptografia::Encriptar(QString::fromLatin1(c.decifrado));
        EXPECT_EQ(r.Dt_Usuario(), c.data) << c.decifrado;
        EXPECT_EQ(r.obter(u"Dt_SWBasico").paraData(), c.data) << c.decifrado;
    }
}

TEST(VOECF, TextosDecifradosVoltamSemMudanca)
{
    VOECF r;
    r.Ds_MFAdicionalCriptografado = Criptografia::Encriptar(QStringLiteral(" B "));
    r.Ds_VersaoSoftwareBasicoCriptografado = Criptografia::Encriptar(QStringLiteral("01.00.02"));
    EXPECT_EQ(r.Ds_MFAdicional(), QStringLiteral(" B "));
    EXPECT_EQ(r.obter(u"Ds_VersaoSoftwareBasico").paraString(), QStringLiteral("01.00.02"));
    // An empty text goes to the cipher as one blank.
    r.Ds_MFAdicionalCriptografado = Criptografia::Encriptar(QString());
    EXPECT_EQ(r.Ds_MFAdicional(), QStringLiteral(" "));
}

// A value that does not decipher is the cipher's error, passed on as it was
// raised; reading leaves the stored text as it was.
TEST(VOECF, FalhaDaCifraChegaIntactaAQuemLe)
{
    const std::pair<const char*, const char*> decifradaDe[] = {
        {"Vl_GTotal", "Ds_GTotalCriptografado"},
        {"Dt_Usuario", "Ds_DataUsuarioCriptografado"},
        {"Dt_SWBasico", "Ds_DataSWBasicoCriptografado"},
        {"Ds_MFAdicional", "Ds_MFAdicionalCriptografado"},
        {"Ds_VersaoSoftwareBasico", "Ds_VersaoSoftwareBasicoCriptografado"},
    };
    const QString naoCifrado = QStringLiteral("1234,5");
    const Erro esperado = erroDe([&] { Criptografia::Desencriptar(naoCifrado); });
    EXPECT_EQ(esperado.numero(), ErroNumero::ChaveNaoInformada);
    for (const auto& [decifrada, cifrada] : decifradaDe) {
        VOECF r;
        r.definir(QString::fromLatin1(cifrada), naoCifrado);
        esperarMesmoErro(erroDe([&] { r.obter(QString::fromLatin1(decifrada)); }), esperado);
        EXPECT_EQ(r.obter(QString::fromLatin1(cifrada)).paraString(), naoCifrado) << cifrada;
    }
}

// A printer whose enciphered columns were never written (a new record)
// reads a zero grand total, zero dates and empty texts: the till's
// grand-total check must not fail on it.
TEST(VOECF, NovoRegistroLeZeroSemPassarPelaCifra)
{
    const VOECF r;
    EXPECT_EQ(r.Vl_GTotal(), Currency());
    EXPECT_EQ(r.Dt_Usuario(), Data::zero());
    EXPECT_EQ(r.Dt_SWBasico(), Data::zero());
    EXPECT_TRUE(r.Ds_MFAdicional().isEmpty());
    EXPECT_TRUE(r.Ds_VersaoSoftwareBasico().isEmpty());
}

TEST(VOECF, CifraQueFalhaDeixaOGrandeTotalGuardado)
{
    VOECF r;
    r.setVl_GTotal(Currency::deInteiro(10));
    const QString antes = r.Ds_GTotalCriptografado;
    {
        const teste::VariavelDeAmbiente curta("VEXO_CHAVE_CIFRA", QStringLiteral("curta"));
        const Erro esperado = erroDe([] { Criptografia::Encriptar(QStringLiteral("20")); });
        EXPECT_NE(esperado.numero(), 0);
        esperarMesmoErro(erroDe([&] { r.setVl_GTotal(Currency::deInteiro(20)); }), esperado);
        esperarMesmoErro(erroDe([&] { r.definir(u"Vl_GTotal", Currency::deInteiro(20)); }), esperado);
    }
    EXPECT_EQ(r.Ds_GTotalCriptografado, antes);
    EXPECT_EQ(r.Vl_GTotal(), Currency::deInteiro(10));
}

TEST(VOECF, DecifradasNaoSeEscrevemPorNome)
{
    VOECF r;
    for (const char* nome : {"Dt_Usuario", "Dt_SWBasico", "Ds_MFAdicional", "Ds_VersaoSoftwareBasico"}) {
        const Erro e = erroDe([&] { r.definir(QString::fromLatin1(nome), QStringLiteral("01/01/2001")); });
        EXPECT_EQ(e.numero(), ErroNumero::PropriedadeSemLet) << nome;
    }
    EXPECT_TRUE(r.Ds_DataUsuarioCriptografado.isEmpty());
    EXPECT_TRUE(r.Ds_MFAdicionalCriptografado.isEmpty());
}

}  // namespace
}  // namespace contrato
