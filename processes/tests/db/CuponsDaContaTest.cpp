/*
 * Exports the coupons of one receivable to a text file and two CSV layouts and checks the files
 * byte by byte or line by line. The fixture fills the database so that the coupons add up to the
 * receivable's amount, which the export verifies; tests then change one thing, such as the amount,
 * the folder or an odometer reading. An existing file leads to an overwrite question, so its
 * answer has to be queued before Exportar is called. The later tests stop an export half-way, by a
 * kill or an error, and expect the older file untouched and a repeated export to succeed.
 */
#include "ArquivoDoFiscoNoBanco.h"

#include "ArquivoDeExportacao.h"
#include "BPExportarCupomFiscal.h"
#include "ErroLancado.h"
#include "PassoMorto.h"
#include "PastaSemEscrita.h"

#include <functional>
#include <optional>

namespace {

using teste::insercao;

// Receivable 500 of company 1 with two vehicles: a plate of the column's
// full eight characters (two coupons, 987.65 in all) and BBB2222 (one coupon without odometer);
// receivable 600 has no coupons. Diesel 20 is sold at the pump.
class CuponsDaConta : public ArquivoDoFiscoNoBanco {
protected:
    void preparar() override
    {
        // The base comes first: the inserts and the output folder below rely on the database and
        // the temporary folder it provides.
        ArquivoDoFiscoNoBanco::preparar();
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 60)"));
        for (const char* placa : {"ABCD1234", "BBB2222"})
            executar(insercao("Veiculo", {{"Cd_PessoaUsuaria", "1"},
                                          {"Cd_Veiculo", teste::texto(QLatin1String(placa))},
                                          {"Nm_Marca", "'FIAT'"},
                                          {"Nm_Cor", "'PRATA'"},
                                          {"Nm_IdCliente", "'FROTA'"}}));
        executar(insercao("Produto", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Produto", "20"}, {"Nm_Produto", "'DIESEL'"},
                                      {"No_Tipo", "1"}, {"Fl_VendBomba", "1"}}));
        // Has to equal the coupons' total, 500.00 + 487.65 + 0 = 987.65, or the export ends in an
        // error about the sum.
        conta(500, "987.65");
        conta(600, "10");
        // Totals follow from litres times price: 125 x 4 = 500.00 and 121.9125 x 4 = 487.65. The
        // odometer goes from 1000 to 2000, which gives the synthetic layout its distance.
        venda(10, 2, "09:00:00", "ABCD1234", 1000, "500.00", 500, "125", "4", "8");
        venda(11, 5, "10:00:00", "ABCD1234", 2000, "487.65", 500, "121.9125", "4", "8.2");
        venda(12, 6, "11:00:00", "BBB2222", 0, "0", 500, "0", "4", "0");
        // The folder must exist beforehand, as Validar refuses a path that is not there.
        QDir().mkpath(pasta.caminho(QStringLiteral("saida")));
        exportacao.setObBOSistema(&sistema);
        exportacao.Cd_ContaAReceber = 500;
        exportacao.Ds_Path = pasta.caminho(QStringLiteral("saida"));
    }

    // The issue date, 31 March 2024, is the 310324 that opens the lines of the text layout; the
    // coupons' own dates do not appear there. The amount is passed as text and goes into the SQL
    // as written.
    void conta(int numero, const char* debito)
    {
        executar(insercao("ContaAReceber", {{"Cd_PessoaUsuaria", "1"},
                                            {"Cd_ContaAReceber", QString::number(numero)},
                                            {"Cd_Pessoa", "60"},
                                            {"Dt_Emissao", teste::diaDe(31)},
                                            {"Vl_Debito", QLatin1String(debito)}}));
    }
    // Writes a coupon and its single item, d being the day of the month. The two rows are tied by
    // company, printer, coupon number and date, so these must stay the same in both inserts.
    void venda(int numero, int d, const char* hora, const char* placa, int km, const char* total, int conta,
               const char* litros, const char* preco, const char* kmPorLitro)
    {
        executar(insercao("CupomFiscal", {{"Cd_PessoaUsuaria", "1"},
                                          {"No_Impressora", "1"},
                                          {"No_CupomFiscal", QString::number(numero)},
                                          {"Dt_Emissao", teste::diaDe(d)},
                                          {"Dt_Movimento", teste::diaDe(d)},
                                          {"Hr_Emissao", teste::texto(QLatin1String(hora))},
                                          {"Cd_Cliente", "60"},
                                          {"Cd_Veiculo", teste::texto(QLatin1String(placa))},
                                          {"No_Km", QString::number(km)},
                                          {"Id_CampoExtraCF", "'MOT1'"},
                                          {"Vl_TotalLiquido", QLatin1String(total)},
                                          {"Cd_ContaAReceber", QString::number(conta)}}));
        executar(insercao("ItemCupomFiscal", {{"Cd_PessoaUsuaria", "1"},
                                              {"No_Impressora", "1"},
                                              {"No_CupomFiscal", QString::number(numero)},
                                              {"Dt_Emissao", teste::diaDe(d)},
                                              {"No_Item", "1"},
                                              {"Cd_Produto", "20"},
                                              {"Qt_Unidade", QLatin1String(litros)},
                                              {"Vl_UnitVenda", QLatin1String(preco)},
                                              {"Qt_KmPorLitro", QLatin1String(kmPorLitro)}}));
    }

    // Gives the name the export is expected to use, for example "CF Conta 500.Txt". The CSV
    // suffixes begin with a space of their own.
    QString arquivo(const char* sufixo) const
    {
        return exportacao.Ds_Path + QStringLiteral("/CF Conta ") + QString::number(exportacao.Cd_ContaAReceber)
               + QLatin1String(sufixo);
    }
    // Hidden files are listed too, so that a leftover under a dotted name would also show.
    QStringList naPasta() const { return QDir(exportacao.Ds_Path).entryList(QDir::Files | QDir::Hidden); }

    // Cuts the exported file at CRLF. A file whose last line is properly ended leaves one empty
    // piece, which is taken off; if that piece holds text, the final CRLF is missing and the test
    // fails. An empty file gives an empty list.
    QStringList linhas(const QString& sufixo) const
    {
        const QByteArray bytes =
            teste::conteudo(exportacao.Ds_Path + QStringLiteral("/CF Conta ") + QString::number(exportacao.Cd_ContaAReceber) + sufixo);
        QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(l.takeLast().isEmpty()) << bytes.constData();
        return l;
    }

    BPExportarCupomFiscal exportacao;
    AndamentoGravado doChamador;
};

TEST_F(CuponsDaConta, TresLeiautesEUmSemEfeito)
{
    // The text layout sums by plate and pads it to eight characters. In the analytic one, 121.9125
    // litres print as 121,913 and an odometer of 0 as an empty field. In the synthetic one, 2000 -
    // 1000 = 1000 km over 246.9125 litres is 4.05, printed 4,1; a vehicle with 0 litres shows an
    // average of 0,0.
    const struct {
        TipoArquivoExportacaoEnum tipo;
        const char* sufixo;
        QStringList esperadas;
    } casos[] = {
        {TipoArquivoExportacaoLayout1_TXT, ".Txt", {"310324ABCD1234000000987.65", "310324BBB2222 000000000.00"}},
        {TipoArquivoExportacaoLayout1_CSV, " Analitico.Csv",
         {"PRODUTO;DATA;QUANTIDADE;PRECO;TOTAL;MATRICULA;PLACA;ID;KM;CONSUMO;NOME",
          "DIESEL;02/03/2024;125,0;4,00;500,00;MOT1;ABCD1234;FROTA;1.000;8,0;",
          "DIESEL;05/03/2024;121,913;4,00;487,65;MOT1;ABCD1234;FROTA;2.000;8,2;",
          "DIESEL;06/03/2024;0,0;4,00;0,00;MOT1;BBB2222;FROTA;;0,0;"}},
        {TipoArquivoExportacaoLayout2_CSV, " Sintetico.Csv",
         {"PLACA;MARCA;COR;KM FINAL;KM INICIAL;KM RODADO;QUANTIDADE;MEDIA",
          "ABCD1234;FIAT;PRATA;2.000,0;1.000,0;1.000,0;246,91;4,1",
          "BBB2222;FIAT;PRATA;0,0;0,0;0,0;0,00;0,0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sufixo);
        ASSERT_TRUE(exportacao.Exportar(doChamador, c.tipo));
        QStringList l = linhas(QLatin1String(c.sufixo));
        // The order of CSV lines is left open: those after the header are sorted before comparing.
        // The text layout is compared in file order.
        if (c.tipo != TipoArquivoExportacaoLayout1_TXT)
            std::sort(l.begin() + 1, l.end());
        EXPECT_EQ(l, c.esperadas);
    }
    EXPECT_TRUE(doChamador.visivel);
    const QStringList antes = QDir(exportacao.Ds_Path).entryList(QDir::Files);
    // 150 is none of the three layouts above. Exportar still returns true, and the folder listing
    // stays as it was.
    EXPECT_TRUE(exportacao.Exportar(doChamador, static_cast<TipoArquivoExportacaoEnum>(150)));
    EXPECT_EQ(QDir(exportacao.Ds_Path).entryList(QDir::Files), antes);
}

TEST_F(CuponsDaConta, SomaQueNaoConfereDepoisDeEscreverTodasAsLinhas)
{
    // The amount becomes 1000 while the coupons still add up to 987.65.
    executar(QStringLiteral("UPDATE ContaAReceber SET Vl_Debito = 1000 WHERE Cd_ContaAReceber = 500"));
    const Erro e = teste::erroDe([&] { exportacao.Exportar(doChamador, TipoArquivoExportacaoLayout1_TXT); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro na exportação, a soma dos cupons exportados não confere com o valor "
                                            "da conta a receber. Valor da conta:1.000,00 Valor da exportação:987,65"));
    // The error rises through two methods, and each adds its name to the source: first the one
    // that writes the layout, then Exportar.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPExportarCupomFiscal.ExportarRegistroCF_Txt1,  -> "
                                                  "BPExportarCupomFiscal.Exportar, ")))
        << e.fonte().toStdString();
    // The check of the sum follows the writing, so the file is there with both lines although the
    // export failed.
    EXPECT_EQ(linhas(QStringLiteral(".Txt")).size(), 2);
}

TEST_F(CuponsDaConta, ContaSemCuponsDaArquivoVazio)
{
    // Receivable 600 has an amount of 10 and no coupons. The calls must return true, so the
    // difference between 10 and 0 raises no error here.
    exportacao.Cd_ContaAReceber = 600;
    for (auto tipo : {TipoArquivoExportacaoLayout1_TXT, TipoArquivoExportacaoLayout1_CSV, TipoArquivoExportacaoLayout2_CSV})
        ASSERT_TRUE(exportacao.Exportar(doChamador, tipo));
    for (const char* sufixo : {".Txt", " Analitico.Csv", " Sintetico.Csv"})
        EXPECT_TRUE(QFile::exists(exportacao.Ds_Path + QStringLiteral("/CF Conta 600") + QLatin1String(sufixo)));
    // Without coupons not even the CSV header is written.
    EXPECT_EQ(teste::conteudo(exportacao.Ds_Path + QStringLiteral("/CF Conta 600 Analitico.Csv")), QByteArray());
}

TEST_F(CuponsDaConta, SobrescritaRecusadaEValidacao)
{
    const QString arquivo = exportacao.Ds_Path + QStringLiteral("/CF Conta 500.Txt");
    teste::substituirConteudo(arquivo, "antigo");
    // Refusing the overwrite is not a quiet return: Exportar raises an error, and the older
    // content remains.
    caixa.esperar(sobrescrever(arquivo), vbNo);
    const Erro e = teste::erroDe([&] { exportacao.Exportar(doChamador, TipoArquivoExportacaoLayout1_TXT); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro durante exportação"));
    EXPECT_EQ(teste::conteudo(arquivo), "antigo");

    // An empty message marks the case that must pass. That one asks for "SAIDA" where the folder
    // was created as "saida", so the path is matched regardless of case; a path to a file is
    // refused like a missing folder.
    const struct {
        int32_t conta;
        QString caminho;
        QString mensagem;
    } casos[] = {
        {0, exportacao.Ds_Path, QStringLiteral("É obrigatório informar o número da conta")},
        {500, {}, QStringLiteral("Caminho não informado.")},
        {500, arquivo, QStringLiteral("Caminho e/ou arquivo inválido.")},
        {500, exportacao.Ds_Path + QStringLiteral("/falta"), QStringLiteral("Caminho e/ou arquivo inválido.")},
        {500, pasta.caminho(QStringLiteral("SAIDA")), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // A new object without a system set is enough, since Validar looks at the receivable's
        // number and the path.
        BPExportarCupomFiscal v;
        v.Cd_ContaAReceber = c.conta;
        v.Ds_Path = c.caminho;
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(v.Validar());
            continue;
        }
        const Erro recusa = teste::erroDe([&] { v.Validar(); });
        EXPECT_EQ(recusa.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(recusa.descricao(), c.mensagem);
    }
}

// Killed once its first line was written, as a power cut or a kill would
// end it: the older file under the name whole; the next export writes the
// new file whole under the name.
TEST_F(CuponsDaConta, MortoNoMeioDeixaOArquivoAnteriorInteiro)
{
    const QString passo = QStringLiteral("cupons-da-conta-morto-no-meio");
    // The same test runs in two processes. The one started by matar enters this branch and is
    // killed during Exportar; the one that started it goes on below.
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outra;
        abrirNoOutroProcesso(outra);
        outra.ObBOEmpresaUsuaria().Consultar();
        BPExportarCupomFiscal noOutro;
        noOutro.setObBOSistema(&outra);
        noOutro.Cd_ContaAReceber = 500;
        // The folder comes from the environment, because the export has to hit the starting
        // process's folder and its older file.
        noOutro.Ds_Path = teste::PassoMorto::valor(QStringLiteral("PASTA"));
        caixa.esperar(sobrescrever(noOutro.Ds_Path + QStringLiteral("/CF Conta 500.Txt")), vbYes);
        noOutro.Exportar(doChamador, TipoArquivoExportacaoLayout1_TXT);
        // Reached if the process was not killed at the point.
        FAIL() << "the export went past its point";
    }
    // Another plate and amount, so that older and new content cannot be confused.
    const QByteArray antigo = "310324OUTRA   000000001.00\r\n";
    teste::substituirConteudo(arquivo(".Txt"), antigo);
    auto ambiente = teste::PassoEmOutroProcesso::ambienteDoBanco(banco);
    ambiente.insert(QStringLiteral("PASTA"), exportacao.Ds_Path);
    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, ArquivoDeExportacao::pontoLinhaEscrita, ambiente);
    // Without a death at that very point the next check would prove nothing: the older file would
    // also be whole if the export had not begun.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(teste::conteudo(arquivo(".Txt")), antigo);

    // The question comes up again because the older file is still under the name.
    caixa.esperar(sobrescrever(arquivo(".Txt")), vbYes);
    ASSERT_TRUE(exportacao.Exportar(doChamador, TipoArquivoExportacaoLayout1_TXT));
    EXPECT_EQ(linhas(QStringLiteral(".Txt")),
              (QStringList{"310324ABCD1234000000987.65", "310324BBB2222 000000000.00"}));
    EXPECT_EQ(caixa.pendentes(), 0u);
}

// A failure after the overwrite was agreed leaves the older file as it was
// and nothing else in the folder, the error passed to the caller: the
// folder refusing the new file, or a vehicle without an odometer reading
// stopping the synthetic layout once its header was written. The cause
// gone, the next export writes the new file whole. Each cause is a test of
// its own: where the file system lets a read-only folder take new entries
// (a run as root), only the folder's case is skipped.
enum class CausaDaFalha { PastaSemEscrita, HodometroNulo };

// One cause with what it should lead to: causar brings it about and remover undoes it, numero and
// descricao are the expected error, and novas holds the lines of the export that follows.
struct Falha {
    TipoArquivoExportacaoEnum tipo;
    const char* sufixo;
    std::function<void()> causar, remover;
    int32_t numero;
    QString descricao;
    QStringList novas;
};

class FalhaNosCuponsDaConta : public CuponsDaConta, public ::testing::WithParamInterface<CausaDaFalha> {};

TEST_P(FalhaNosCuponsDaConta, DeixaOArquivoAnteriorEANovaTentativaEscreveOInteiro)
{
    // Declared before the lambdas that capture it by reference. Emptying it lifts the write
    // refusal, which also happens on its destruction when the test leaves early.
    std::optional<teste::PastaSemEscrita> semEscrita;
    // Coupon 12 is the single coupon of BBB2222. Its odometer goes to NULL and then back to the 0
    // it had, so the final file equals that of an undisturbed export.
    const Falha c =
        GetParam() == CausaDaFalha::PastaSemEscrita
            ? Falha{TipoArquivoExportacaoLayout1_TXT, ".Txt",
                    [&] { semEscrita.emplace(exportacao.Ds_Path); }, [&] { semEscrita.reset(); },
                    ErroNumero::CaminhoNaoEncontrado, QStringLiteral("Caminho não encontrado"),
                    {"310324ABCD1234000000987.65", "310324BBB2222 000000000.00"}}
            : Falha{TipoArquivoExportacaoLayout2_CSV, " Sintetico.Csv",
                    [&] { executar(QStringLiteral("UPDATE CupomFiscal SET No_Km = NULL WHERE No_CupomFiscal = 12")); },
                    [&] { executar(QStringLiteral("UPDATE CupomFiscal SET No_Km = 0 WHERE No_CupomFiscal = 12")); },
                    ErroNumero::UsoInvalidoDeNull, QStringLiteral("Uso inválido de Nulo"),
                    {"PLACA;MARCA;COR;KM FINAL;KM INICIAL;KM RODADO;QUANTIDADE;MEDIA",
                     "ABCD1234;FIAT;PRATA;2.000,0;1.000,0;1.000,0;246,91;4,1",
                     "BBB2222;FIAT;PRATA;0,0;0,0;0,0;0,00;0,0"}};
    const QByteArray antigo = "ANTIGO;INTEIRO\r\nSEGUNDA;LINHA\r\n";
    // Written before the cause takes effect, while the folder still accepts files.
    teste::substituirConteudo(arquivo(c.sufixo), antigo);
    c.causar();
    // For the odometer cause semEscrita is empty, so this condition is false and that case runs
    // on.
    if (semEscrita && !semEscrita->recusaEscrita())
        GTEST_SKIP() << "the file system takes new entries in the folder all the same";
    caixa.esperar(sobrescrever(arquivo(c.sufixo)), vbYes);
    const Erro e = teste::erroDe([&] { exportacao.Exportar(doChamador, c.tipo); });
    EXPECT_EQ(e.numero(), c.numero);
    EXPECT_EQ(e.descricao(), c.descricao);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BPExportarCupomFiscal.Exportar, "))) << e.fonte().toStdString();
    EXPECT_EQ(teste::conteudo(arquivo(c.sufixo)), antigo);
    // The older file must be the folder's sole entry, so a half-written new file may not stay
    // behind under another name.
    EXPECT_EQ(naPasta(), QStringList{QFileInfo(arquivo(c.sufixo)).fileName()});
    c.remover();

    caixa.esperar(sobrescrever(arquivo(c.sufixo)), vbYes);
    // The same object exports again, so the failed attempt must not leave it in a state that
    // spoils the next one.
    ASSERT_TRUE(exportacao.Exportar(doChamador, c.tipo));
    QStringList l = linhas(QLatin1String(c.sufixo));
    // The check for an empty list keeps begin() + 1 within range when the file held no lines.
    if (c.tipo != TipoArquivoExportacaoLayout1_TXT && !l.isEmpty())
        std::sort(l.begin() + 1, l.end());
    EXPECT_EQ(l, c.novas);
    // An answer still queued would mean that one of the two overwrite questions was not asked.
    EXPECT_EQ(caixa.pendentes(), 0u);
}

// The generator names the cases by cause instead of by index. GoogleTest requires these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Causas, FalhaNosCuponsDaConta,
                         ::testing::Values(CausaDaFalha::PastaSemEscrita, CausaDaFalha::HodometroNulo),
                         [](const ::testing::TestParamInfo<CausaDaFalha>& i) {
                             return std::string(i.param == CausaDaFalha::PastaSemEscrita ? "PastaSemEscrita"
                                                                                          : "HodometroNulo");
                         });

}  // namespace
