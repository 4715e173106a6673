/*
 * Runs the nozzle report against a real database and reads back the document it hands to the
 * installed viewer, control by control. The fixture's dados() supplies three takings, relatorio()
 * makes one report with a new object or with the one given, and item() finds a control on the
 * first page of the latest document. Settings in sistema and changes to the tables must be made
 * before relatorio(), because the run picks them up. The failing cases also check that no document
 * reached the viewer, and one test counts server sessions from inside the viewer's call.
 */
#include "RelatoriosNoBanco.h"

#include "CaminhosDaConstrucao.h"
#include "Caminhos.h"
#include "ErroLancado.h"
#include "EsperaComPrazo.h"
#include "PrazosDeEspera.h"
#include "ReservaPostgreSQL.h"
#include "RLRespBomba.h"
#include "RLResponabilidesBomba.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>

namespace {

using teste::diaHora;

// How many server sessions the server guide says a program holds at most,
// in its pooler section; 0 when it says it in no words read here.
int sessoesDeUmProgramaNoGuia()
{
    // The guide is read from the source tree, so its wording is part of the test: rephrasing the
    // sentence matched below makes the session test stop at its first assertion.
    QFile guia(teste::naPastaDasFontes(u"docs/server-station.md"));
    if (!guia.open(QIODevice::ReadOnly))
        return 0;
    // simplified() turns line breaks and runs of blanks into single blanks, so the sentence is
    // still found when the guide wraps it over two lines.
    const QString texto = QString::fromUtf8(guia.readAll()).simplified();
    const QRegularExpressionMatch dito =
        QRegularExpression(QStringLiteral("Each program holds at most (\\w+):")).match(texto);
    const QStringList numeros{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                              QStringLiteral("four")};
    // indexOf gives -1 both for a word outside the list and for the empty capture of a failed
    // match, and the added 1 makes that 0. For "two" the index is 1 and the result 2.
    return int(numeros.indexOf(dito.captured(1))) + 1;
}

// A viewer that runs a step at the moment the report is shown, its
// connection still open.
class AoMostrar : public VisualizadorDeRelatorio {
public:
    // Installing happens while the object is being built and yields the viewer that was there
    // before, which is kept for forwarding and for putting back.
    explicit AoMostrar(std::function<void()> passo) : m_passo(std::move(passo)), m_anterior(instalar(this)) {}
    // Puts the former viewer back, so nested instances must end in the reverse order of their
    // creation; a scope block takes care of that.
    ~AoMostrar() override { instalar(m_anterior); }
    // A copy would put the former viewer back when it died, while the first object was still meant
    // to be installed.
    AoMostrar(const AoMostrar&) = delete;
    AoMostrar& operator=(const AoMostrar&) = delete;

    void mostrar(std::shared_ptr<const Documento> documento) override
    {
        // The step comes before the forwarding, so it sees the state in which the report arrives
        // and not what showing it may change.
        m_passo();
        m_anterior->mostrar(std::move(documento));
    }

private:
    std::function<void()> m_passo;
    // Not owned; it has to outlive this object, which calls it on each report and reinstalls it at
    // the end.
    VisualizadorDeRelatorio* m_anterior;
};

// The nozzle report of shift 1234, the frame's vehicle here.
class QuadroDoRelatorioTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        // The rows go in out of order on purpose: nozzle 2 at 12:00, nozzle 2 at 08:00, then
        // nozzle 1. A report that merely kept the order of insertion would fail the body test.
        for (const auto& [bomba, hora, fechamento] :
             {std::tuple{2, "12:00:00", "2200"}, std::tuple{2, "08:00:00", "1100"}, std::tuple{1, "09:30:00", "5000"}})
            inserir(QStringLiteral("RespBomba"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_Caixa", "1234"},
                                                  {"Cd_Bomba", QString::number(bomba)},
                                                  {"Dt_RespBomba", diaHora(5, hora)},
                                                  {"No_EncerranteMecanicoAbertura", "1000"},
                                                  {"No_EncerranteMecanicoFechamento", fechamento},
                                                  {"No_EncerranteEletronicoAbertura", "1000.5"},
                                                  {"No_EncerranteEletronicoFechamento", fechamento},
                                                  {"Qt_Venda", "12.25"}});
    }

    // Takes the base class by reference, so the same call drives RLRespBomba and
    // RLResponabilidesBomba. The system object is set on the report first and then also passed as
    // an argument.
    void relatorio(RLRespBomba& r)
    {
        r.setObBOSistema(bo);
        r.RelatorioResponsabilidades(bo, *boEmpresa, funcionario, caixa);
    }
    void relatorio()
    {
        // A new object for each run, so nothing kept in a report object can pass from one run to
        // the next.
        RLRespBomba r;
        relatorio(r);
    }

    // Puts a logo file where the report looks for it below the given folder and returns its path.
    // Without content it is a real red bitmap of 400 x 200; with content the bytes are written as
    // they stand, which gives a file that exists but is no image.
    QString logoEm(const QString& pasta, const char* conteudo = nullptr)
    {
        // mkpath makes the missing parents too and also succeeds when the folder is already there.
        QDir().mkpath(pasta + QStringLiteral("/imagens"));
        const QString arquivo = pasta + QStringLiteral("/imagens/LOGOMARCA.bmp");
        if (conteudo) {
            QFile f(arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        } else {
            QImage imagem(400, 200, QImage::Format_RGB32);
            imagem.fill(Qt::red);
            EXPECT_TRUE(imagem.save(arquivo, "BMP"));
        }
        return arquivo;
    }

    // Gives the first match on page one, or null when the control was not printed, which the logo
    // test relies on. The pointer leads into the document and is good only as long as that
    // document is kept.
    const ItemDePagina* item(const QString& controle)
    {
        for (const ItemDePagina& i : ultimo().paginas.front().itens)
            if (i.controle == controle)
                return &i;
        return nullptr;
    }
};

TEST_F(QuadroDoRelatorioTest, CabecalhoDoTurnoComDataHoraDoRelogio)
{
    relatorio();
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    const Pagina& p = ultimo().paginas.front();
    EXPECT_EQ(p.textos("Nm_Empresa"), QStringList{"POSTO TESTE"});
    EXPECT_EQ(p.textos("Nm_Relatorio"), QStringList{"BICOS ASSUMIDOS NO CAIXA:1.234"});
    // The heading carries the moment of printing, in 2024, while the opening date two checks below
    // is the shift's own, in 2009; mixing up the two sources would show here.
    EXPECT_EQ(p.textos("LblData"), QStringList{"01/03/2024 14:00 - PÁGINA: 1 DE 1 "});
    EXPECT_EQ(p.textos("Nm_Funcionario"), QStringList{"12 - MARIA"});
    EXPECT_EQ(p.textos("Dt_Abertura"), QStringList{"05/03/2009"});
    EXPECT_EQ(p.textos("No_Sequencial"), QStringList{"2"});
}

// Two takings of one nozzle in time order, closing reading before opening.
TEST_F(QuadroDoRelatorioTest, ResponsabilidadesPorBicoEHoraFechamentoAntesDaAbertura)
{
    relatorio();
    // Seven cells a row: nozzle, time, mechanical closing and opening, electronic closing and
    // opening, quantity. Mechanical readings print without decimals and electronic ones with two,
    // so 1000.5 becomes 1.000,50. The total is 3 x 12.25 = 36.75.
    EXPECT_EQ(teste::RelatoriosNoBanco::corpo(ultimo(), QStringLiteral("VENDA")),
              (QStringList{"1", "05/03/2009 09:30:00", "5.000", "1.000", "5.000,00", "1.000,50", "12,25",  //
                           "2", "05/03/2009 08:00:00", "1.100", "1.000", "1.100,00", "1.000,50", "12,25",  //
                           "2", "05/03/2009 12:00:00", "2.200", "1.000", "2.200,00", "1.000,50", "12,25",  //
                           "TOTAL", "36,75"}));
    EXPECT_EQ(teste::RelatoriosNoBanco::sobrepostos(ultimo()), QStringList{});
    EXPECT_EQ(teste::RelatoriosNoBanco::cortados(ultimo()), QStringList{});
}

TEST_F(QuadroDoRelatorioTest, FonteDoDocumentoSoQuandoPreenchida)
{
    struct Caso { const char* ajuste; const char* esperada; };
    // A setting of blanks counts as not filled in and falls back to Arial, but a filled one is
    // used untrimmed: " Courier New " keeps its outer blanks.
    for (const Caso c : {Caso{"", "Arial"}, {"   ", "Arial"}, {" Courier New ", " Courier New "}}) {
        sistema.Nm_FonteImpressoraDoc = QString::fromUtf8(c.ajuste);
        relatorio();
        EXPECT_EQ(item("Qt_Venda")->fonte.familia, QString::fromUtf8(c.esperada)) << c.ajuste;
        EXPECT_EQ(item("LblTotal")->fonte.familia, QString::fromUtf8(c.esperada)) << c.ajuste;
        // The second class ignores the setting: its quantity stays in Arial even in the round
        // where the first class has just printed in Courier New.
        RLResponabilidesBomba outra;
        relatorio(outra);
        EXPECT_EQ(item("Qt_Venda")->fonte.familia, QStringLiteral("Arial")) << c.ajuste;
    }
}

TEST_F(QuadroDoRelatorioTest, LogoNaPastaCompartilhadaMesmoComBarraNoFim)
{
    const QString pasta = Caminhos::pastaPrograma() + QStringLiteral("/compartilhada");
    sistema.Ds_PathArquivos = pasta;
    // No logo file exists yet, so this run shows that a missing file leaves the control out
    // without making the report fail.
    relatorio();
    EXPECT_EQ(item("LogoMarca"), nullptr);

    logoEm(pasta);
    // The same file has to be found with and without the closing backslash, so the path must be
    // joined correctly in both forms.
    for (const QString& ajuste : {pasta, pasta + QLatin1Char('\\')}) {
        sistema.Ds_PathArquivos = ajuste;
        relatorio();
        const ItemDePagina* logo = item("LogoMarca");
        ASSERT_NE(logo, nullptr) << ajuste.toStdString();
        // 400 x 200 into 3975 x 450: the height decides.
        EXPECT_EQ(logo->area.size(), QSize(900, 450));
    }
}

TEST_F(QuadroDoRelatorioTest, LogoQueNaoEImagemFalhaSemPrevia)
{
    const QString pasta = Caminhos::pastaPrograma() + QStringLiteral("/outra");
    // The file is present at the expected place, so the failure comes from its content and not
    // from a missing path, which the test above shows to be tolerated.
    logoEm(pasta, "isto nao e um bitmap");
    sistema.Ds_PathArquivos = pasta;
    const Erro e = teste::erroDe([&] { relatorio(); });
    EXPECT_EQ(e.numero(), 481);
    // Only the end of the source is compared: it names the class and method the error left last,
    // and what stands before it is left open.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLRespBomba.RelatorioResponsabilidades, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

TEST_F(QuadroDoRelatorioTest, ComandoQueFalhaLevaONomeDaClasseQueRoda)
{
    executar(QStringLiteral("DROP TABLE RespBomba"));
    // Both classes run the same failing command; what differs is the class name at the end of the
    // error's source, which must be that of the object actually running.
    for (const bool segunda : {false, true}) {
        RLRespBomba uma;
        RLResponabilidesBomba outra;
        // Both branches are lvalues, and the derived one converts to its base, so the choice
        // yields a reference to the real object and not a sliced copy.
        const Erro e = teste::erroDe([&] { relatorio(segunda ? outra : uma); });
        EXPECT_NE(e.numero(), 0);
        EXPECT_FALSE(e.descricao().isEmpty());
        EXPECT_TRUE(e.fonte().endsWith(segunda ? QStringLiteral(" -> RLResponabilidesBomba.RelatorioResponsabilidades, ")
                                               : QStringLiteral(" -> RLRespBomba.RelatorioResponsabilidades, ")))
            << e.fonte().toStdString();
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

// The tests' server trusts its local users, so the login is refused for a
// user it does not know, with a password that must not show.
TEST_F(QuadroDoRelatorioTest, LoginRecusadoNoServidorSemPreviaESemASenhaNoErro)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the embedded database has no login";
    // The fixture's connection is already open and stays so; the changed user and password take
    // effect on the login the report makes for itself.
    sistema.Nm_UsuarioBD = QStringLiteral("ninguem");
    sistema.Ds_SenhaDB = QStringLiteral("senha-errada-42");
    const Erro e = teste::erroDe([&] { relatorio(); });
    // The cast compares the bits as unsigned, because a value with the top bit set is negative in
    // a signed 32-bit number.
    EXPECT_EQ(uint32_t(e.numero()), 0x80040E4Du);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLRespBomba.RelatorioResponsabilidades, ")));
    EXPECT_FALSE(e.descricao().contains(QStringLiteral("senha-errada-42")));
    EXPECT_FALSE(e.fonte().contains(QStringLiteral("senha-errada-42")));
    EXPECT_TRUE(visualizador.documentos.empty());
}

// Seen from the server while the program makes a report, its own
// connection open for a task: the sessions of the station's database are
// the two the server guide counts, the program's connection's one of them;
// once both connections are closed, only the one kept for the next open.
TEST_F(QuadroDoRelatorioTest, SessoesNoServidorDuranteORelatorioSaoAsQueOGuiaConta)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the embedded database has no server sessions";
    const int doGuia = sessoesDeUmProgramaNoGuia();
    ASSERT_GT(doGuia, 0) << "the guide's pooler section counts no sessions of a program";
    // Of other tasks than the program's: the fixture's own.
    db::ReservaPostgreSQL::esvaziar();
    // The server process behind the program's connection, asked over that connection itself; its
    // pid is what the lists below are checked against.
    const QString daConexao = ler(QStringLiteral("SELECT pg_backend_pid() AS pid"), QStringLiteral("pid")).paraString();
    // A client of its own, on a key the program's opens do not share.
    const auto sessoes = [&] {
        db::Connection servidor;
        servidor.setConnectionString(banco.stringConexao());
        servidor.setConnectionTimeout(7);
        servidor.Open();
        db::Recordset rs;
        // Leaves out the counting client itself, other databases and the server's background
        // processes. The order by pid makes two lists of the same sessions compare equal.
        rs.Open(QStringLiteral("SELECT pid FROM pg_stat_activity "
                               "WHERE datname = current_database() AND pid <> pg_backend_pid() "
                               "AND backend_type = 'client backend' ORDER BY pid"),
                &servidor, db::adOpenStatic, db::adLockReadOnly);
        QStringList vistas;
        for (; !rs.Eof(); rs.MoveNext())
            vistas << rs.valor(QStringLiteral("pid")).paraString();
        rs.Close();
        // Closed for good instead of going back to the reserve, where the idle session could turn
        // up in a later count.
        servidor.fecharDeVez();
        return vistas;
    };
    // The sessions let go of end on the server a moment later.
    ASSERT_TRUE(teste::esperarAte([&] { return sessoes() == QStringList{daConexao}; }, teste::prazo::Linha))
        << sessoes().join(u' ').toStdString();
    QStringList noRelatorio;
    {
        // The count runs inside mostrar(), while the report still holds its connection; the
        // enclosing block then ends and puts the former viewer back.
        const AoMostrar contar([&] { noRelatorio = sessoes(); });
        relatorio();
    }
    std::printf("[ sessões ] durante o relatório: %s (a da conexão do programa: %s)\n",
                qPrintable(noRelatorio.join(u' ')), qPrintable(daConexao));
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(noRelatorio.size(), doGuia) << noRelatorio.join(u' ').toStdString();
    EXPECT_TRUE(noRelatorio.contains(daConexao)) << noRelatorio.join(u' ').toStdString();
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList emRepouso;
    // The wait accepts one session or none, since the server ends them with a delay; the check
    // after it then demands exactly one, so an empty reserve fails too.
    EXPECT_TRUE(teste::esperarAte([&] { return (emRepouso = sessoes()).size() <= 1; }, teste::prazo::Linha));
    std::printf("[ sessões ] com as duas conexões fechadas: %s\n", qPrintable(emRepouso.join(u' ')));
    EXPECT_EQ(emRepouso.size(), 1) << emRepouso.join(u' ').toStdString();
    // Opened again so that the fixture ends with the program's connection in the state in which
    // the test found it.
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(QuadroDoRelatorioTest, DuasChamadasDuasPreviasCadaUmaComSuasLinhas)
{
    relatorio();
    // Removes the rows behind the first document after it was made. It must still show 2.200
    // afterwards, so a document has to hold its own texts and not read them again.
    executar(QStringLiteral("DELETE FROM RespBomba WHERE Cd_Bomba = 2"));
    relatorio();
    ASSERT_EQ(visualizador.documentos.size(), 2u);
    EXPECT_TRUE(textos(*visualizador.documentos[0]).contains(QStringLiteral("2.200")));
    EXPECT_FALSE(textos(*visualizador.documentos[1]).contains(QStringLiteral("2.200")));
}

}  // namespace
