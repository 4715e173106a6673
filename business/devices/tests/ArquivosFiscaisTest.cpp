#include "ImpressoraDeTeste.h"

#include "ChaveEADDeTeste.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

#include <QDir>
#include <QFile>

using namespace teste;

namespace {

// The software printer after three days of one coupon and its reduction Z
// each (1, 2 and 3 March 2024), with the signing key in the program folder.
class ArquivosFiscais : public ImpressoraDeTeste {
protected:
    ArquivosFiscais()
    {
        chave.configurar(programa.caminho());
        QDir().mkpath(driveC + QStringLiteral("/Fiscal"));
        QDir().mkpath(driveC + QStringLiteral("/Dados.2009"));
        auto driver = termica();
        for (int dia = 1; dia <= 3; ++dia) {
            relogio.definir(Data::civil(QDate(2024, 3, dia), QTime(10, 0)));
            driver->AbrirCupomFiscal(QString(), QString(), QString());
            driver->VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(10 * dia), QStringLiteral("ITEM"),
                                 QStringLiteral("1700"));
            driver->IniciarFechamentoDeCupom(Currency(), Currency());
            driver->LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deInteiro(10 * dia));
            QString mensagem;
            driver->TerminarFechamentoDeCupom(mensagem);
            driver->ImprimirReducaoZ();
        }
        relogio.definir(Data::civil(QDate(2024, 3, 4), QTime(9, 0)));
    }

    QString naC(const QString& nome) const { return driveC + u'/' + nome; }
    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void gravar(const QString& caminho, const QByteArray& bytes)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QDateTime dia(int d) { return Data::civil(QDate(2024, 3, d)); }

    PastaDeProgramaTemporaria programa;
    ChaveEADDeTeste chave;
};

TEST_F(ArquivosFiscais, Cat52DeTresDiasNomeadosPorDiaEAssinados)
{
    struct Caso {
        const char* nome;
        QStringList dias;
    };
    const Caso casos[] = {
        {"C:\\Fiscal\\cat52.txt", {"Fiscal/cat52 01-03-2024.txt", "Fiscal/cat52 02-03-2024.txt",
                                   "Fiscal/cat52 03-03-2024.txt"}},
        {"C:\\Fiscal\\cat52", {"Fiscal/cat52 01-03-2024.txt", "Fiscal/cat52 02-03-2024.txt",
                               "Fiscal/cat52 03-03-2024.txt"}},
        {"C:\\Dados.2009\\cat52.txt", {"Dados 01-03-2024.txt", "Dados 02-03-2024.txt", "Dados 03-03-2024.txt"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto driver = termica();
        driver->DownloadArquivoMFD1704PorData(dia(1), dia(3), QString::fromLatin1(c.nome), true);
        EXPECT_EQ(vezes("DownloadMFD"), 1);
        EXPECT_EQ(argumentosDe("DownloadMFD"),
                  QList<QByteArray>({"C:\\Temp.Mfd", "1", "01032024", "03032024", "1"}));
        EXPECT_EQ(vezes("GeraRegistrosCAT52MFDEx"), 3);
        for (int d = 0; d < 3; ++d) {
            const QByteArray arquivo = ler(naC(c.dias[d]));
            EXPECT_TRUE(arquivo.startsWith("E01BE0000SIM000001202403" + QByteArray::number(d + 1).rightJustified(2, '0')))
                << c.dias[d].toStdString();
            EXPECT_TRUE(chave.confere(arquivo)) << c.dias[d].toStdString();
        }
        EXPECT_FALSE(QFile::exists(naC(QStringLiteral("Fiscal/cat52.txt"))));
        EXPECT_TRUE(QFile::exists(naC(QStringLiteral("Temp.Mfd"))));
    }
}

TEST_F(ArquivosFiscais, Cat52DeUmDiaNoProprioNomeESemAssinatura)
{
    auto driver = termica();
    driver->DownloadArquivoMFD1704PorData(dia(2), dia(2), QStringLiteral("C:\\Fiscal\\dia.txt"), false);
    const QByteArray arquivo = ler(naC(QStringLiteral("Fiscal/dia.txt")));
    EXPECT_TRUE(arquivo.startsWith("E01BE0000SIM00000120240302"));
    EXPECT_FALSE(arquivo.contains("EAD"));
}

TEST_F(ArquivosFiscais, Cat52ComDatasInvertidasRecusadoSemComando)
{
    auto driver = termica();
    const Erro e = erroDe([&] { driver->DownloadArquivoMFD1704PorData(dia(2), dia(1), "C:\\Fiscal\\x.txt", true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), "Data inicial deverá ser menor que data final.");
    EXPECT_TRUE(funcoes().isEmpty());
}

TEST_F(ArquivosFiscais, Cat52ComFalhaNoSegundoDiaGuardaOPrimeiro)
{
    auto driver = termica();
    // The second CAT52 call is not executed: the printer is reset first.
    sim->injetarCodigo("GeraRegistrosCAT52MFDEx", 1);
    sim->injetarCodigo("GeraRegistrosCAT52MFDEx", -1);
    gravar(naC(QStringLiteral("Fiscal/c.txt")), "E01 do primeiro dia\r\n");
    const Erro e = erroDe([&] { driver->DownloadArquivoMFD1704PorData(dia(1), dia(3), "C:\\Fiscal\\c.txt", false); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405FEu);
    EXPECT_EQ(vezes("ResetaImpressora"), 1);
    EXPECT_EQ(ler(naC(QStringLiteral("Fiscal/c 01-03-2024.txt"))), "E01 do primeiro dia\r\n");
    EXPECT_FALSE(QFile::exists(naC(QStringLiteral("Fiscal/c 02-03-2024.txt"))));
}

TEST_F(ArquivosFiscais, CaminhoVazioRecusadoSemEnviarNada)
{
    auto driver = termica();
    gravar(naC(QStringLiteral("origem.mfd")), "antigo");
    struct Caso {
        const char* nome;
        std::function<void()> chamar;
        const char* descricao;
    };
    QString vazio;
    QString origem = QStringLiteral("C:\\origem.mfd");
    const Caso casos[] = {
        {"DownloadMF", [&] { driver->DownloadMF(vazio, true); },
         "É obrigatório informar nome do arquivo para Download da MF"},
        {"por data, sem origem", [&] { driver->FazerDownloadEFormatarMFDPorData(dia(1), dia(3), vazio, origem, 1, true); },
         "É obrigatório informar nome e onde o arquivo de origem será gravado"},
        {"por COO, sem destino",
         [&] { driver->FazerDownloadEFormatarMFDPorContador(1, 9, origem, vazio, 1, true); },
         "É obrigatório informar nome e onde o arquivo de Destino será gravado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        esperarErro(c.chamar, 0x80040660, QString::fromUtf8(c.descricao));
    }
    EXPECT_TRUE(funcoes().isEmpty());
    // The origin goes before the missing destination is noticed.
    EXPECT_FALSE(QFile::exists(naC(QStringLiteral("origem.mfd"))));
}

TEST_F(ArquivosFiscais, DownloadEFormatoAssinamOQueCadaFaixaPede)
{
    auto driver = termica();
    QString origem = QStringLiteral("C:\\mfd.bin");
    QString destino = QStringLiteral("C:\\espelho.txt");
    driver->FazerDownloadEFormatarMFDPorData(dia(1), dia(2), origem, destino, 1, true);
    EXPECT_TRUE(chave.confere(ler(naC(QStringLiteral("mfd.bin")))));
    const QByteArray espelho = ler(naC(QStringLiteral("espelho.txt")));
    EXPECT_TRUE(espelho.contains("02/03/2024"));
    EXPECT_FALSE(espelho.contains("03/03/2024"));
    EXPECT_TRUE(chave.confere(espelho));

    driver->FazerDownloadEFormatarMFDPorContador(7, 25, origem, destino, 1, true);
    EXPECT_EQ(argumentosDe("DownloadMFD"), QList<QByteArray>({"C:\\mfd.bin", "2", "000007", "000025", "1"}));
    EXPECT_FALSE(ler(naC(QStringLiteral("mfd.bin"))).contains("EAD"));
    EXPECT_TRUE(chave.confere(ler(naC(QStringLiteral("espelho.txt")))));

    QString mf = QStringLiteral("C:\\mf.bin");
    gravar(naC(QStringLiteral("mf.bin")), "antigo");
    driver->DownloadMF(mf, false);
    EXPECT_TRUE(ler(naC(QStringLiteral("mf.bin"))).startsWith("MF;BE0000SIM000001"));
}

TEST_F(ArquivosFiscais, GravacaoDoArquivoRecusadaPelaImpressora)
{
    auto driver = termica();
    QString mf = QStringLiteral("C:\\mf.bin");
    sim->injetarCodigo("DownloadMF", -8);
    esperarErro([&] { driver->DownloadMF(mf, true); }, 0x800405F0,
                "Erro ao criar ou gravar no arquivo STATUS.TXT ou RETORNO.TXT.");
}

TEST_F(ArquivosFiscais, MP2xRecusaOsNoveSemTocarArquivos)
{
    auto driver = mp2x();
    gravar(naC(QStringLiteral("a.txt")), "fica");
    QString a = QStringLiteral("C:\\a.txt");
    QString b = QStringLiteral("C:\\a.txt");
    const std::pair<const char*, std::function<void()>> membros[] = {
        {"DownloadMF", [&] { driver->DownloadMF(a, true); }},
        {"DownloadMFDPorContador", [&] { driver->DownloadMFDPorContador(1, 2, a, 1, true); }},
        {"DownloadMFDPorData", [&] { driver->DownloadMFDPorData(dia(1), dia(2), a, 1, true); }},
        {"DownloadArquivoMFD1704PorContador", [&] { driver->DownloadArquivoMFD1704PorContador(1, 2, a, true); }},
        {"DownloadArquivoMFD1704PorData", [&] { driver->DownloadArquivoMFD1704PorData(dia(1), dia(2), a, true); }},
        {"FormatarDownloadMFDPorContador", [&] { driver->FormatarDownloadMFDPorContador(1, 2, a, b, 1, true); }},
        {"FormatarDownloadMFDPorData", [&] { driver->FormatarDownloadMFDPorData(dia(1), dia(2), a, b, 1, true); }},
        {"FazerDownloadEFormatarMFDPorData",
         [&] { driver->FazerDownloadEFormatarMFDPorData(dia(1), dia(2), a, b, 1, true); }},
        {"FazerDownloadEFormatarMFDPorContador",
         [&] { driver->FazerDownloadEFormatarMFDPorContador(1, 2, a, b, 1, true); }},
    };
    for (const auto& [membro, chamar] : membros) {
        SCOPED_TRACE(membro);
        const Erro e = erroDe(chamar);
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040601u);
        EXPECT_EQ(e.descricao(), "Função não suportada pelo modelo de ECF utilizado");
        const QString m = QStringLiteral("BOECFBematechMP2xFIx.") + QLatin1String(membro);
        EXPECT_EQ(e.fonte(), m + " -> " + m);
    }
    EXPECT_TRUE(funcoes().isEmpty());
    EXPECT_EQ(ler(naC(QStringLiteral("a.txt"))), "fica");
}

TEST_F(ArquivosFiscais, LeituraGravadaEAssinadaEAFeitaAgora)
{
    auto driver = termica();
    QString tipo = QStringLiteral("C");
    QString destino = QStringLiteral("C:\\Fiscal\\lmf.txt");
    driver->ImprimirEGravaLeituraMemoriaFiscalPorContador(2, 3, tipo, destino);
    EXPECT_EQ(tipo, "c");
    EXPECT_EQ(argumentosDe("LeituraMemoriaFiscalReducaoMFD"), QList<QByteArray>({"0002", "0003", "c"}));
    const QByteArray lida = ler(naC(QStringLiteral("Fiscal/lmf.txt")));
    EXPECT_TRUE(lida.contains("Z;2;02/03/2024"));
    EXPECT_FALSE(lida.contains("Z;1;01/03/2024"));
    EXPECT_TRUE(lida.contains("\r\n\r\n\r\nEAD"));
    EXPECT_TRUE(chave.confere(lida));

    // A printer that writes nothing: an older return file is not signed.
    gravar(naC(QStringLiteral("Retorno.txt")), "leitura antiga\r\n");
    sim->injetarCodigo("LeituraMemoriaFiscalSerialDataMFD", 1);
    const Erro e = erroDe([&] { driver->ImprimirEGravaLeituraMemoriaFiscalPorData(dia(1), dia(3), tipo, destino); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(),
              "Não foi encontrado o arquivo 'C:\\Retorno.txt', esse arquivo é gerado pela impressora fiscal");
    EXPECT_EQ(ler(naC(QStringLiteral("Fiscal/lmf.txt"))), lida);
}

TEST_F(ArquivosFiscais, LeiturasRecusamTipoInvalidoEMP2xOSimplificado)
{
    auto driver = termica();
    QString tipo = QStringLiteral("x");
    esperarErro([&] { driver->GravarLeituraMemoriaFiscalMFDPorData(dia(1), dia(3), tipo); }, 0x80040660,
                "Parametro inválido, informe 'c' ou 's' para o parametro Ds_Tipo");
    QString vazio;
    QString c = QStringLiteral("c");
    esperarErro([&] { driver->ImprimirEGravaLeituraMemoriaFiscalPorData(dia(1), dia(3), c, vazio); }, 0x80040660,
                "É obrigatório informar nome e onde o arquivo será salvo");
    EXPECT_TRUE(funcoes().isEmpty());

    sim->injetarCodigo("LeituraMemoriaFiscalSerialReducaoMFD", -8);
    esperarErro([&] { driver->GravarLeituraMemoriaFiscalMFDPorContador(1, 2, c); }, 0x800405F0,
                "Erro ao criar ou gravar no arquivo STATUS.TXT ou RETORNO.TXT.");
    sim->injetarCodigo("LeituraMemoriaFiscalReducaoMFD", -8);
    driver->ImprimirLeituraMemoriaFiscalMFDPorContador(1, 2, c);

    auto mp = mp2x();
    QString s = QStringLiteral("S");
    esperarErro([&] { mp->ImprimirLeituraMemoriaFiscalMFDPorData(dia(1), dia(3), s); }, 0x80040601,
                "Função não suportada pelo modelo de ECF utilizado");
    QString destino = QStringLiteral("C:\\x.txt");
    esperarErro([&] { mp->ImprimirEGravaLeituraMemoriaFiscalPorData(dia(1), dia(3), c, destino); }, 0x80040601,
                "Função não suportada pelo modelo de ECF utilizado. É possível imprimir sem opção para gerar arquivo");
    EXPECT_TRUE(funcoes().isEmpty());
    QString x = QStringLiteral("x");
    mp->ImprimirLeituraMemoriaFiscalMFDPorData(dia(1), dia(3), x);
    EXPECT_EQ(argumentosDe("LeituraMemoriaFiscalData"), QList<QByteArray>({"01/03/24", "03/03/24"}));
}

}  // namespace
