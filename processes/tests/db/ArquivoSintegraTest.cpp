/*
 * Runs the Sintegra and GAM exports against a test database and checks what reaches the disk. The
 * usual path is to fill the month with notes or printer days, set the period, export, then parse
 * the file back into records and compare types, fields and totals. Dialogs are scripted: a test
 * queues the box it expects, with its answer, before the call that raises it. The failure tests
 * look at what remains under the chosen name after a refusal, an error or a killed process. The
 * last test repeats one month on the second database engine and compares the bytes.
 */
#include "ArquivoDoFiscoNoBanco.h"

#include "ArquivoDeExportacao.h"
#include "BPExportacaoGam.h"
#include "BPExportacaoSintegra.h"
#include "PassoMorto.h"
#include "TituloDoPrograma.h"
#include "VariavelDeAmbiente.h"

namespace {

using teste::LeitorDeRegistrosFiscais;
using Arquivo = LeitorDeRegistrosFiscais::Arquivo;

class ArquivoSintegra : public ArquivoDoFiscoNoBanco {
protected:
    // GoogleTest builds a new fixture for each test, so counts and flags set on this export cannot
    // leak from one test into another.
    BPExportacaoSintegra sintegra;
};

TEST_F(ArquivoSintegra, MesLidoPeloLeitorComEmpresaEPeriodo)
{
    mesDeNotas();
    periodo(sintegra, dia(1), dia(31));
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const auto r = lido(Arquivo::Sintegra);
    // The order matters as well as the counts: grouped by type, with the closing 90 last. That is
    // 2 + 4 + 4 + 2 + 2 + 1 = 15 lines, the figure the 99 total has to match below.
    EXPECT_EQ(tipos(r), (QStringList{"10", "11", "50", "50", "50", "50", "54", "54", "54", "54", "74", "74", "75",
                                     "75", "90"}));
    const auto& r10 = r[0];
    EXPECT_EQ(r10.texto("Cnpj"), QStringLiteral("11111111000191"));
    // Not trimmed on purpose: the two trailing blanks show that twelve digits are filled on the
    // right to fourteen columns.
    EXPECT_EQ(r10.texto("InscricaoEstadual"), QStringLiteral("111222333444  "));
    EXPECT_EQ(r10.texto("RazaoSocial").trimmed(), QStringLiteral("AUTO POSTO VEXO LTDA"));
    EXPECT_EQ(r10.texto("Municipio").trimmed(), QStringLiteral("SANTOS"));
    EXPECT_EQ(r10.texto("UF"), QStringLiteral("SP"));
    EXPECT_EQ(r10.texto("Fax"), QStringLiteral("1133334444"));
    EXPECT_EQ(r10.data("DataInicial"), QDate(2024, 3, 1));
    EXPECT_EQ(r10.data("DataFinal"), QDate(2024, 3, 31));
    EXPECT_EQ(r10.texto("Finalidade"), QStringLiteral("1"));
    const auto& r11 = r[1];
    EXPECT_EQ(r11.texto("Logradouro").trimmed(), QStringLiteral("RUA DAS FLORES"));
    // Numbers are filled with zeros on the left: 150 becomes 00150 here, and the ten-digit
    // telephone below becomes twelve digits, while the fax in record 10 stays at ten.
    EXPECT_EQ(r11.texto("Numero"), QStringLiteral("00150"));
    EXPECT_EQ(r11.texto("Complemento").trimmed(), QStringLiteral("LOJA 2"));
    EXPECT_EQ(r11.texto("Bairro").trimmed(), QStringLiteral("CENTRO"));
    EXPECT_EQ(r11.texto("Cep"), QStringLiteral("11010000"));
    EXPECT_EQ(r11.texto("Contato").trimmed(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(r11.texto("Telefone"), QStringLiteral("001133334444"));
    // Records 10, 11 and 90 get no pair of their own but do count in 99: 4 + 4 + 2 + 2 = 12, plus
    // those three, gives 15.
    EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(r.back()),
              (QList<QPair<QString, int64_t>>{{"50", 4}, {"54", 4}, {"74", 2}, {"75", 2}, {"99", 15}}));
}

TEST_F(ArquivoSintegra, RetificacaoNaColuna126DoRegistro10)
{
    periodo(sintegra, dia(1), dia(31));
    // The flag turns Finalidade from the 1 seen in the first test into 2. No notes are needed,
    // since record 10 is written even for a month without movement.
    sintegra.setIc_Retificacao(sim);
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const auto r = lido(Arquivo::Sintegra);
    EXPECT_EQ(r[0].texto("Finalidade"), QStringLiteral("2"));
}

TEST_F(ArquivoSintegra, SemMovimentoSoRegistros10_11E90)
{
    // 2024 is a leap year, so the 29th closes February.
    periodo(sintegra, dia(1, 2), dia(29, 2));
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const auto r = lido(Arquivo::Sintegra);
    EXPECT_EQ(tipos(r), (QStringList{"10", "11", "90"}));
    EXPECT_EQ(r[2].texto("Cnpj"), QStringLiteral("11111111000191"));
    EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(r[2]), (QList<QPair<QString, int64_t>>{{"99", 3}}));
}

}  // namespace

namespace {

// Record 90 from counts given, as both exports total them.
template <class E> class TotaisDados : public E {
public:
    void escrever(const typename E::Contagens& contagens)
    {
        this->contagens() = contagens;
        // A failed ASSERT returns from this method alone, not from the test that called it; the
        // caller then goes on to read the file.
        ASSERT_TRUE(this->abrirArquivo());
        this->geraRegistro90();
        this->concluido();
    }
};

struct CasoDeTotais {
    const char* nome;
    bool gam;
    // Eleven counters, by position. In the cases below the first feeds type 50, the third 54, the
    // fourth to eighth are summed into 60, and the last three feed 74, 75 and 88.
    ArquivoDoFiscoEstadual::Contagens contagens;
    QList<QPair<QString, int64_t>> pares;
};

class TotaisDoRegistro90 : public ArquivoDoFiscoNoBanco {};

TEST_F(TotaisDoRegistro90, ParesNaOrdemSemTiposVaziosE99ComTodas)
{
    // In the Sintegra case type 60 is 62 + 93 + 62 + 26 + 5 = 248, and 99 is 4 + 26 + 248 + 35 +
    // 20 = 333 plus the 3 fixed records, 336. In the GAM case 3 + 25 + 4 + 20 + 3 = 55. A zero
    // count gives no pair, so the empty case keeps just 99 with 3.
    const CasoDeTotais casos[] = {
        {"Sintegra", false, {4, 0, 26, 62, 93, 62, 26, 5, 35, 20, 0},
         {{"50", 4}, {"54", 26}, {"60", 248}, {"74", 35}, {"75", 20}, {"99", 336}}},
        {"GAM", true, {3, 0, 25, 0, 0, 0, 0, 0, 0, 4, 20}, {{"50", 3}, {"54", 25}, {"75", 4}, {"88", 20}, {"99", 55}}},
        {"vazio", false, {}, {{"99", 3}}},
    };
    for (const CasoDeTotais& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one path; removing the file makes sure the bytes read below were written
        // by this case.
        QFile::remove(caminho);
        if (c.gam) {
            TotaisDados<BPExportacaoGam> e;
            periodo(e, dia(1), dia(31));
            e.escrever(c.contagens);
        } else {
            TotaisDados<BPExportacaoSintegra> e;
            periodo(e, dia(1), dia(31));
            e.escrever(c.contagens);
        }
        const QByteArray bytes = teste::conteudo(caminho);
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // The file holds a single record here, so dropping the final CR LF leaves exactly one line
        // to parse. Latin-1 maps one byte to one character, which keeps the column positions
        // intact.
        const auto r90 = LeitorDeRegistrosFiscais::ler(QString::fromLatin1(bytes.chopped(2)));
        EXPECT_EQ(r90.texto("Cnpj"), QStringLiteral("11111111000191"));
        EXPECT_EQ(r90.texto("InscricaoEstadual"), QStringLiteral("111222333444  "));
        EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(r90), c.pares);
    }
}

struct CasoDeValidacao {
    const char* nome;
    QDateTime de, ate;
    // Whether a file stands at the path before validation; Validar refuses a path where there is
    // none.
    bool arquivo;
    bool caminhoVazio;
    // An empty mensagem marks the case as accepted: no box is expected and Validar must return
    // true.
    QString mensagem, titulo;
    const char* campo;
};

TEST_F(ArquivoSintegra, ValidarRecusaPeriodoECaminho)
{
    const QString periodoErrado = QStringLiteral("Erro no período");
    const QString umMes = QStringLiteral("Só é permitido exportar o registro de saída de único mês, para exportar um "
                                         "período maior deverá faze-lo mês a mês.");
    // The first case spans 31 days but crosses into February, so the rule is the calendar month
    // and not a length. The second has January at both ends, so the year has to count too. The
    // inverted one stays within March, leaving the order of the days as its sole error.
    const CasoDeValidacao casos[] = {
        {"mes seguinte", Data::civil(QDate(2024, 1, 15)), Data::civil(QDate(2024, 2, 14)), true, false, umMes,
         periodoErrado, "Dt_Inicial"},
        {"ano seguinte", Data::civil(QDate(2023, 1, 10)), Data::civil(QDate(2024, 1, 10)), true, false, umMes,
         periodoErrado, "Dt_Inicial"},
        {"invertido", dia(20), dia(10), true, false, QStringLiteral("A data inicial não pode maior que a final."),
         periodoErrado, "Dt_Inicial"},
        {"sem caminho", dia(1), dia(31), true, true, QStringLiteral("Caminho não informado."),
         QStringLiteral("Caminho não informado"), "Ds_Caminho"},
        {"sem arquivo", dia(1), dia(31), false, false, QStringLiteral("Caminho e/ou arquivo inválido."),
         QStringLiteral("Caminho inválido"), "Ds_Caminho"},
        {"aceito", dia(1), dia(31), true, false, {}, {}, "anterior"},
    };
    for (const CasoDeValidacao& c : casos) {
        SCOPED_TRACE(c.nome);
        BPExportacaoSintegra e;
        periodo(e, c.de, c.ate);
        // A marker to tell whether Validar touched the field name: a refusal replaces it with the
        // field at fault, while the accepted case must leave it as it was.
        e.setNm_CampoErroCrítica(QStringLiteral("anterior"));
        QFile::remove(caminho);
        if (c.arquivo)
            teste::substituirConteudo(caminho, "x");
        if (c.caminhoVazio)
            e.setDs_Caminho({});
        if (!c.mensagem.isEmpty())
            caixa.esperar({c.mensagem, c.titulo, vbOKOnly, vbExclamation}, vbOK);
        EXPECT_EQ(e.Validar(), c.mensagem.isEmpty());
        EXPECT_EQ(e.Nm_CampoErroCrítica(), QLatin1String(c.campo));
        // A box that was expected but not shown would still be pending, so this catches a refusal
        // that returns false silently.
        EXPECT_EQ(caixa.pendentes(), 0u);
    }
}

TEST_F(ArquivoSintegra, NaoASobrescreverDeixaOArquivoEResponde_False)
{
    mesDeNotas();
    teste::substituirConteudo(caminho, "antigo\r\nconteudo");
    BPExportacaoGam gam;
    periodo(sintegra, dia(1), dia(31));
    periodo(gam, dia(1), dia(31));
    // The answer is queued again for the second export, because each export asks its own question
    // about the same file.
    caixa.esperar(sobrescrever(caminho), vbNo);
    EXPECT_FALSE(sintegra.ExportaSintegra());
    caixa.esperar(sobrescrever(caminho), vbNo);
    EXPECT_FALSE(gam.ExportaGAM());
    EXPECT_EQ(teste::conteudo(caminho), "antigo\r\nconteudo");
    // Declining to overwrite is the user's choice and not an error, so nothing goes to the log.
    EXPECT_TRUE(logDoDia().isEmpty());

    // The same export object must work again after its refusal, this time replacing the old
    // content.
    caixa.esperar(sobrescrever(caminho), vbYes);
    EXPECT_TRUE(sintegra.ExportaSintegra());
    EXPECT_EQ(tipos(lido(Arquivo::Sintegra)).first(), QStringLiteral("10"));
}

// An issued item without a tax code on the 12th stops the items' step on
// that day: the box titled with the program's title, one entry in the log,
// and nothing half-written under the chosen name: no file where there was
// none, an older file agreed to be overwritten left whole.
TEST_F(ArquivoSintegra, ErroNosItensNaoDeixaArquivoPelaMetadeRegistraEResponde_False)
{
    mesDeNotas();
    notaSaida(3, 12, 8, "1", "20", nullptr);
    periodo(sintegra, dia(1), dia(31));
    const QString mensagem =
        QStringLiteral("Erro na exportação do Registro 54, nota fiscal:3, emitida em:12/03/2024 possui item sem CST");
    const QString titulo = QStringLiteral("Vexo - Retaguarda");
    // Restores the title in its destructor, so the tests that follow get it back even when an
    // ASSERT leaves this one early.
    const struct TituloPosto {
        explicit TituloPosto(const QString& t) { TituloDoPrograma::definir(t); }
        ~TituloPosto() { TituloDoPrograma::definir(QStringLiteral("Vexo")); }
    } programa(titulo);
    struct Caso {
        const char* nome;
        QByteArray antigo;  // empty: no file before the export
    };
    for (const Caso& c : {Caso{"sem arquivo", {}}, Caso{"sobre um arquivo inteiro", "10 antigo\r\n90 antigo\r\n"}}) {
        SCOPED_TRACE(c.nome);
        QFile::remove(caminho);
        // Both cases log to the same day's file; without this the second would find the first
        // one's entry too, and the line count below would fail.
        QFile::remove(pasta.logErros() + QStringLiteral("/2024-04-10Olvesk.log"));
        if (!c.antigo.isEmpty()) {
            teste::substituirConteudo(caminho, c.antigo);
            // Queued ahead of the error box, since the question about the old file comes before
            // the items are read.
            caixa.esperar(sobrescrever(caminho), vbYes);
        }
        caixa.esperar({mensagem, titulo, vbOKOnly, vbCritical}, vbOK);
        EXPECT_FALSE(sintegra.ExportaSintegra());
        EXPECT_EQ(caixa.pendentes(), 0u);
        if (c.antigo.isEmpty())
            EXPECT_FALSE(QFile::exists(caminho));
        else
            EXPECT_EQ(teste::conteudo(caminho), c.antigo);
        // The wildcard and the Hidden filter also catch a leftover working file whose name extends
        // the chosen one, which checking the exact name would miss.
        EXPECT_EQ(QDir(QFileInfo(caminho).absolutePath()).entryList({QStringLiteral("arquivo.txt*")}, QDir::Files | QDir::Hidden),
                  c.antigo.isEmpty() ? QStringList() : QStringList{QStringLiteral("arquivo.txt")});
        const QList<QByteArray> log = logDoDia().split('\n');
        // Seven pieces mean six line ends, which is one entry; a second entry would give more. The
        // pieces keep their CR, as the comparisons below show.
        ASSERT_EQ(log.size(), 7) << logDoDia().constData();
        EXPECT_TRUE(log[0].startsWith("Data....:10/04/2024 09:30:"));
        EXPECT_EQ(log[1], "Arquivo.:Olvesk\r");
        EXPECT_EQ(log[2], "Erro....:" + QByteArray::number(ErroNumero::RegraDeNegocio) + "-" + mensagem.toLatin1() + "\r");
        EXPECT_TRUE(log[3].startsWith("Fonte...:"));
        // The call path reads from the innermost method outwards. Just the start and the end of
        // the line are compared, leaving what stands between them free.
        EXPECT_TRUE(log[3].endsWith(" -> DALExportacaoFiscoEstadual.geraRegistro54NfEmitida -> BPExportacaoSintegra."
                                    "geraRegistro54, , BPExportacaoSintegra.ExportaSintegra\r"))
            << log[3].constData();
    }
}

// Killed once lines of the month were written, as a power cut or a kill
// during the export would end it: nothing under the chosen name.
TEST_F(ArquivoSintegra, MortoNoMeioNaoDeixaNadaComONomeEscolhido)
{
    const QString passo = QStringLiteral("sintegra-morto-no-meio");
    // This test body runs in two processes. The child takes this branch and is meant to die inside
    // the export, so reaching FAIL means the kill point was never hit; the parent skips the branch
    // and judges the result.
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outra;
        abrirNoOutroProcesso(outra);
        outra.ObBOEmpresaUsuaria().Consultar();
        BPExportacaoSintegra noOutro;
        periodo(noOutro, dia(1), dia(31));
        // Set after periodo so that the child's own connection and the path passed by the parent
        // are the ones in force when the export starts.
        noOutro.setObBOSistema(&outra);
        noOutro.setDs_Caminho(teste::PassoMorto::valor(QStringLiteral("CAMINHO")));
        noOutro.ExportaSintegra();
        FAIL() << "the export went past its point";
    }
    mesDeNotas();
    auto ambiente = teste::PassoEmOutroProcesso::ambienteDoBanco(banco);
    ambiente.insert(QStringLiteral("CAMINHO"), caminho);
    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, ArquivoDeExportacao::pontoLinhaEscrita, ambiente);
    // Without this check the missing file would prove nothing: a child that failed before writing
    // a line would leave none either.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_FALSE(QFile::exists(caminho));
}

}  // namespace

namespace {

// Each printer day's group in the list's order; 60R sums the month's goods
// per product.
TEST_F(ArquivoSintegra, DiasDaImpressoraEmGruposEResumoDoMes)
{
    mesDeNotas();
    diasDaImpressora();
    periodo(sintegra, dia(1), dia(31));
    const auto janelas = janelasDe([&] { ASSERT_TRUE(sintegra.ExportaSintegra()); });
    const auto r = lido(Arquivo::Sintegra);
    QStringList sessenta;
    for (const auto& registro : r) {
        // The type read back carries the subtype letter, as in 60M or 60R, so the group is matched
        // by its prefix. 60R covers a month and has MesAno, 032024, where the daily records have a
        // full date such as 20240308.
        if (registro.tipo().startsWith(QStringLiteral("60")))
            sessenta << registro.tipo() + QLatin1Char(' ') + registro.texto("Subtipo") + QLatin1Char(' ')
                            + (registro.tipo() == QStringLiteral("60R") ? registro.texto("MesAno") : registro.texto("Data"));
    }
    EXPECT_EQ(sessenta, (QStringList{"60M M 20240308", "60A A 20240308", "60D D 20240308", "60I I 20240308",
                                     "60I I 20240308", "60M M 20240309", "60A A 20240309", "60D D 20240309",
                                     "60I I 20240309", "60R R 032024"}));
    for (const auto& registro : r) {
        if (registro.tipo() == QStringLiteral("60R")) {
            EXPECT_EQ(registro.inteiro("Valor"), 1750);
        }
    }
    ASSERT_EQ(janelas.size(), 1u);
    EXPECT_TRUE(janelas[0].contains(QStringLiteral("Acao=Exportando os registros tipo 60 (Cupons fiscais)")));
}

}  // namespace

namespace {

// The same month on the other engine gives the same file, byte for byte.
TEST_F(ArquivoSintegra, OsDoisMotoresEscrevemOsMesmosBytes)
{
    mesDeNotas();
    diasDaImpressora();
    periodo(sintegra, dia(1), dia(31));
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const QByteArray aqui = teste::conteudo(caminho);
    // Guards the comparison at the end: two nearly empty files would also be equal.
    ASSERT_GT(aqui.count("\r\n"), 20);

    // Has to be set before outroBanco is constructed, because the variable decides which engine
    // that database uses.
    teste::VariavelDeAmbiente motor("VEXO_TEST_BD",
                                    teste::emPostgreSQL() ? QStringLiteral("sqlite") : QStringLiteral("postgresql"));
    teste::BancoDeTeste outroBanco;
    if (!outroBanco.disponivel())
        GTEST_SKIP() << "the other engine is not reachable";
    BOSistema outro;
    outroBanco.apontar(outro.ObVO());
    outro.AbrirConexao(QStringLiteral("Tela"));
    CriadorBanco(catalogo).criar(outro.ObVO().ConnectionDb());
    // Points the data helpers at the second system, so the calls below fill its database with the
    // same company, notes and printer days.
    alvo = &outro;
    dadosDaEmpresa();
    mesDeNotas();
    diasDaImpressora();
    BPExportacaoSintegra la;
    periodo(la, dia(1), dia(31));
    la.setDs_Caminho(pasta.caminho(QStringLiteral("outro.txt")));
    // The result is kept and asserted only after alvo is back and the connection closed. An ASSERT
    // here would return at once and leave alvo pointing at a destroyed local.
    const bool escrito = la.ExportaSintegra();
    alvo = &sistema;
    outro.FecharConexao(QStringLiteral("Tela"));
    ASSERT_TRUE(escrito);
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("outro.txt"))), aqui);
}

}  // namespace
