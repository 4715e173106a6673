#include "CuponsDeTeste.h"

#include "Connection.h"
#include "Cp1252.h"
#include "DALExportacaoFiscoEstadual.h"
#include "Erro.h"

#include <QFile>

// The printer-movement head and reductions against lines worked out by hand
// from the layouts.
namespace {

using teste::data;
using teste::diaHora;
using teste::erroDe;

QByteArray esperado(const char* arquivo)
{
    QFile f(QStringLiteral(VEXO_ARQUIVOS_ESPERADOS "/") + QLatin1String(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    return f.readAll();
}

QDateTime em(int d, int m, int h, int n, int s, int a = 2009)
{
    return Data::civil(QDate(a, m, d), QTime(h, n, s));
}

const QString serie = QStringLiteral("BE0910101000112233445");
const QString modelo = QStringLiteral("MP-2100 TH FI");

// Company 1 with printers 1 and 2. Printer 1 closed 28/02 and the two days
// of the period, its second reduction issued after midnight; printer 2 has
// a day of its own in the period; printer 1's day after the period is out.
class MovimentoDaImpressoraTest : public teste::CuponsNoBanco<DALExportacaoFiscoEstadual> {
protected:
    void dados() override
    {
        sistema.Cd_CnpjDesenvolvedor = QStringLiteral("98.765.432/0001-10");
        sistema.Cd_IEstDesenvolvedor = QStringLiteral("ISENTO");
        sistema.Cd_IMunicipalDesenvolvedor = QStringLiteral("1.234-5");
        sistema.Nm_Desenvolvedor = QStringLiteral("  Vexo Automação Ltda");
        sistema.Nm_PAFECF = QStringLiteral("VEXO-ZAV");
        sistema.Ds_VersaoPAFECF = QStringLiteral("1.0.3");
        sistema.Ds_Md5PAFECF = QStringLiteral("0123456789abcdef0123456789ABCDEF");
        for (int impressora : {1, 2})
            inserir(QStringLiteral("ECF"), {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", QString::number(impressora)}});
        reducao(1, diaHora(28, "00:00:00", 2), "100", "2300", "1000.0000", "NULL");
        reducao(1, diaHora(1, "00:00:00"), "101", "2345", "1250.1250", diaHora(1, "23:10:05"));
        reducao(1, diaHora(2, "00:00:00"), "102", "2400", "1500.2600", diaHora(3, "00:05:00"));
        reducao(1, diaHora(3, "00:00:00"), "103", "2500", "1600.0000", diaHora(3, "23:00:00"));
        reducao(2, diaHora(1, "00:00:00"), "7", "80", "90.0000", diaHora(1, "22:00:00"));
    }

    void reducao(int impressora, const QString& movimento, const char* reducoes, const char* operacoes,
                 const char* gtFinal, const QString& emissao)
    {
        const QString numero = QString::number(impressora);
        inserir(QStringLiteral("ReducaoZ"), {{"Cd_PessoaUsuaria", "1"},
                                             {"No_Impressora", numero},
                                             {"Dt_Movimento", movimento},
                                             {"No_OrdemUsuario", "1"},
                                             {"Qt_ContReducoes", QLatin1String(reducoes)},
                                             {"Qt_ContOperacoes", QLatin1String(operacoes)},
                                             {"Vl_GTotalFinal", QLatin1String(gtFinal)},
                                             {"Dt_EmissaoReducaoZ", emissao}});
        inserir(QStringLiteral("ECFRegistro60Mestre"), {{"Cd_PessoaUsuaria", "1"},
                                                        {"No_Impressora", numero},
                                                        {"Ds_ModeloECF", "'2D'"},
                                                        {"Dt_Movimento", movimento},
                                                        {"No_ReinicioDaOperacao", "2"}});
    }

    QString r02(int32_t& contagem, const QDateTime& inicio, const QDateTime& fim)
    {
        QString texto;
        dal.geraRegistroR02(texto, 1, inicio, fim, serie, QStringLiteral("A"), modelo, false, contagem);
        return texto;
    }
};

TEST_F(MovimentoDaImpressoraTest, CabecaEReducoesComoOsArquivosFeitosAMao)
{
    QString r01 = QStringLiteral("o que havia");
    EXPECT_TRUE(dal.geraRegistroR01(r01, data(1), em(2, 3, 18, 0, 0), serie, QStringLiteral("A"),
                                    QStringLiteral("ECF-IF"), QStringLiteral("BEMATECH"), modelo,
                                    QStringLiteral("01.00.01"), em(5, 12, 14, 30, 7, 2008), 7,
                                    QStringLiteral("12.345.678/0001-95"), QStringLiteral("110.042.490.114")));
    int32_t contagem = 5;
    const QString reducoes = r02(contagem, em(1, 3, 12, 0, 0), data(2));
    EXPECT_EQ(contagem, 7) << "the count is added to";

    const QByteArray arquivo = Cp1252::codificar(r01 + QStringLiteral("\r\n") + reducoes);
    EXPECT_EQ(arquivo, esperado("R01R02.txt"));
    const QList<int> larguras{310, 101, 101};
    const QStringList linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), larguras.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i].size(), larguras[i]) << i;
}

// Day 1 has an ICMS slot whose amount ends in half a cent, an ISS slot with
// nothing sold, a slot of no kind (ISS), a slot without rate but with an
// amount, tax substitution just below half a cent and both non-fiscal
// totalizers; day 2 has no rate at all.
TEST_F(MovimentoDaImpressoraTest, TotalizadoresDasReducoesComoOArquivoFeitoAMao)
{
    executar(QStringLiteral("UPDATE ReducaoZ SET Tp_T01 = 0, Al_T01 = 17, Vl_T01 = 100.005, "
                            "Tp_T02 = 1, Al_T02 = 5, Vl_T02 = 0, Al_T03 = 7.5, Vl_T03 = 20, "
                            "Tp_T04 = 0, Al_T04 = 0, Vl_T04 = 99, Vl_SubTribICMS = 50.1249, "
                            "Vl_TotalizadorSangria = 10, Vl_TotalizadorSuprimento = 5.5 "
                            "WHERE No_Impressora = 1 AND Qt_ContReducoes = 101"));
    QString texto = QStringLiteral("o que havia");
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistroR03(texto, 1, data(1), data(2), serie, QStringLiteral("A"), modelo, contagem));
    EXPECT_EQ(contagem, 2) << "one per reduction, not per line";
    const QByteArray arquivo = Cp1252::codificar(texto);
    EXPECT_EQ(arquivo, esperado("R03.txt"));
    for (const QString& linha : QString::fromLatin1(arquivo).split(QStringLiteral("\r\n")))
        EXPECT_EQ(linha.size(), 72) << linha.toStdString();

    texto = QStringLiteral("o que havia");
    EXPECT_TRUE(dal.geraRegistroR03(texto, 1, data(10), data(20), serie, QStringLiteral("A"), modelo, contagem));
    EXPECT_EQ(texto, QString()) << "a period without reductions";
    EXPECT_EQ(contagem, 2);
}

TEST_F(MovimentoDaImpressoraTest, RecusasDasReducoes)
{
    struct Caso {
        const char* nome;
        QString mudanca;  // an UPDATE of the fixture's rows, kept for the cases after it
        QDateTime inicio;
        QDateTime fim;
        QString descricao;
    };
    const std::vector<Caso> casos{
        {"a period without reductions", {}, data(4), data(30),
         QStringLiteral("Erro na geração do Registro R02, não foi encontrado registros")},
        {"a gross sale below zero",
         QStringLiteral("UPDATE ReducaoZ SET Vl_GTotalFinal = 1234.5 WHERE No_Impressora = 1 "
                        "AND Qt_ContReducoes = 102"),
         data(1), data(2),
         QStringLiteral("Erro na exportação do registro R02, para o dia: 02/03/2009, ECF:BE091010100011223344. "
                        "Valor negativo para venda bruta (-15,63)")},
        {"a counter of seven digits",
         QStringLiteral("UPDATE ReducaoZ SET Qt_ContReducoes = 1234567 WHERE No_Impressora = 1"),
         data(1), data(2),
         QStringLiteral("Erro na geração do Registro R02, o campo Qt_ContReducoes (1234567) não cabe em 6 posições")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.mudanca.isEmpty())
            executar(c.mudanca);
        QString texto = QStringLiteral("anterior");
        int32_t contagem = 0;
        const Erro e = erroDe([&] {
            dal.geraRegistroR02(texto, 1, c.inicio, c.fim, serie, QStringLiteral("A"), modelo, false, contagem);
        });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao().toStdString(), c.descricao.toStdString());
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALExportacaoFiscoEstadual.geraRegistroR02")));
        EXPECT_EQ(texto, QStringLiteral("anterior"));
        EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's bracket stays open";
    }
}

}  // namespace
