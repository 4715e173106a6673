#include "TelaFiscalNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "JanelaDeEdicao.h"
#include "ImpressorasDeTeste.h"
#include "ComboBox.h"
#include "FechamentoDoDia.h"
#include "MainWindowEditing.h"
#include "MapaResumoECF.h"
#include "PopUpRelatorios.h"
#include "TextBox.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace {

// Printers for the print dialog: one writing a PDF file, the other the default.
teste::ImpressorasDeTeste impressorasCom(const QString& pdf)
{
    return teste::ImpressorasDeTeste({{QStringLiteral("Laser do escritorio"), QStringLiteral("LPT1:"), QStringLiteral("PCL")},
                                      {QStringLiteral("Arquivo PDF"), pdf, QStringLiteral("PDF")}});
}

// The map screen as a sub-window of a bare main window with the editing
// part, for a user with the day closing's rights; printer 1's map of
// 17/12/2026 adds up: GT 1.000,00 to 1.150,00, 20,00 cancelled, 10,00
// discounted, 100,00 at 18 % and 20,00 exempt.
class MapaResumoECFTest : public TelaFiscalNoBanco {
protected:
    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        if (IsSkipped())
            return;
        direitos({"FlEFecDiario_C", "FlEFecDiario_I", "FlEFecDiario_E"});
        janela = std::make_unique<JanelaDeEdicao>();
        tela = new MapaResumoECF;
        ASSERT_TRUE(janela->abrir(tela));
    }

    void TearDown() override
    {
        janela.reset();
        TelaFiscalNoBanco::TearDown();
    }

    void menu(const char* item) { janela->menu(item); }
    // "F2" and the option's number, as the station manager picks it.
    void opcao(Qt::Key numero) { janela->opcao(numero); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString texto(const char* campo) const { return tela->controle<QLineEdit>(campo)->text(); }

    // Enter until the field has the focus; false when it never comes.
    static bool irPara(const QString& campo)
    {
        for (int i = 0; i < 120 && foco() != campo; ++i)
            teclar(Qt::Key_Return);
        return foco() == campo;
    }
    // Each field reached by Enter in the screen's order, its text erased
    // with Backspace and the value typed.
    static void preencher(std::initializer_list<std::pair<const char*, const char*>> campos)
    {
        for (const auto& [campo, valor] : campos) {
            ASSERT_TRUE(irPara(QLatin1String(campo))) << campo;
            auto* linha = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            teclar(Qt::Key_End);
            for (int n = linha ? static_cast<int>(linha->text().size()) : 0; n > 0; --n)
                teclar(Qt::Key_Backspace);
            digitar(QLatin1String(valor));
        }
    }
    // The key typed and searched with Space on the search button.
    static void chave(const char* dia = "17122026")
    {
        ASSERT_EQ(foco(), QStringLiteral("Dt_Movimento"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(dia));
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
    }
    static void mapaQueConfere()
    {
        preencher({{"Qt_ContReducoes", "7"},
                   {"No_CupomFiscalInicial", "10"},
                   {"No_CupomFiscalFinal", "20"},
                   {"Vl_GTotalInicial", "1000"},
                   {"Vl_GTotalFinal", "1150"},
                   {"Vl_Cancelamentos", "20"},
                   {"Vl_Descontos", "10"},
                   {"Vl_Isentas", "20"},
                   {"Al_T01", "18"},
                   {"Vl_T01", "100"}});
    }
    int mapas() { return contar(QStringLiteral("MapaResumoECF")); }
    // The stored map's reduction counter, -1 without a map.
    int contadorGravado()
    {
        return ler(QStringLiteral("SELECT COALESCE(MAX(Qt_ContReducoes), -1) AS v FROM MapaResumoECF")).paraLong();
    }
    Variant doMapa(const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM MapaResumoECF WHERE No_Impressora = 1")
                       .arg(QLatin1String(campo)));
    }
    void gravarMapa()
    {
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, No_CupomFiscalInicial, No_CupomFiscalFinal, Vl_GTotalInicial, "
                                "Vl_GTotalFinal, Vl_Cancelamentos, Vl_Descontos, Vl_Isentas, Al_T01, Vl_T01) "
                                "VALUES (1, %1, 1, 7, 10, 20, 1000, 1150, 20, 10, 20, 18, 100)")
                     .arg(DialetoSql::date(hoje)));
    }
    // The map of gravarMapa as the screen stores it, saved once unchanged,
    // so that a column written back by another office makes the row the
    // screen's search reads; the screen idle again.
    void gravarMapaPelaTela()
    {
        gravarMapa();
        opcao(Qt::Key_2);
        chave();
        opcao(Qt::Key_8);
        opcao(Qt::Key_9);
        ASSERT_EQ(andamento(), 0);
    }
    std::unique_ptr<JanelaDeEdicao> janela;
    MapaResumoECF* tela = nullptr;
};

TEST_F(MapaResumoECFTest, InclusaoPeloTecladoEChaveExistenteRecusada)
{
    menu("mnuEdicaoIncluir");
    EXPECT_EQ(andamento(), 1);
    chave();
    EXPECT_EQ(foco(), QStringLiteral("Qt_ContReducoes")) << "a new key is searched in silence";
    mapaQueConfere();
    caixas.esperar(sucesso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(mapas(), 1);
    EXPECT_EQ(doMapa("Vl_GTotalFinal").paraCurrency(), Currency::deInteiro(1150));
    EXPECT_EQ(doMapa("Al_T01").paraCurrency(), Currency::deInteiro(18));

    menu("mnuEdicaoIncluir");
    chave();
    mapaQueConfere();
    caixas.esperar(erro(QStringLiteral("Registro existente, não permitido inclusão.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 1) << "the screen keeps its state";
    EXPECT_EQ(texto("Vl_T01"), QStringLiteral("100")) << "and the typed data";
    EXPECT_EQ(mapas(), 1);
}

TEST_F(MapaResumoECFTest, AvisosPerguntadosERecusados)
{
    executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                            "Qt_ContReducoes, Vl_GTotalFinal) VALUES (1, %1, 1, 6, 990)")
                 .arg(DialetoSql::date(hoje.addDays(-1))));
    menu("mnuEdicaoIncluir");
    chave();
    mapaQueConfere();
    const QString aviso = QStringLiteral("01) Grande total inicial não confere com o valor de fechamento do dia "
                                         "anterior, valores:\r\n1.000,00(GT Inicial) e \r\n990,00(GT Final dia "
                                         "anterior) diferença:10,00");
    EXPECT_EQ(tela->Avisos().trimmed(), aviso);
    caixas.esperar({aviso + QStringLiteral(", deseja continuar?"), QStringLiteral("Continuar?"), vbYesNo, vbQuestion,
                    vbDefaultButton2},
                   vbNo);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(mapas(), 1) << "only the previous day's";
}

TEST_F(MapaResumoECFTest, AlteracaoSalvaEConcluida)
{
    gravarMapa();
    menu("mnuEdicaoAlterar");
    chave();
    EXPECT_EQ(texto("Vl_GTotalInicial"), QStringLiteral("1.000,00"));
    EXPECT_FALSE(tela->controle<QWidget>("Dt_Movimento")->isEnabled());
    preencher({{"Qt_ContReducoes", "8"}});
    menu("mnuEdicaoSalvar");
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(doMapa("Qt_ContReducoes").paraLong(), 8);
    tela->controle<QWidget>("Qt_ContOperacoes")->setFocus();
    preencher({{"Qt_ContOperacoes", "55"}});
    caixas.esperar(sucesso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(doMapa("Qt_ContOperacoes").paraLong(), 55);
    EXPECT_EQ(texto("Qt_ContOperacoes"), QString()) << "cleared";
}

// The framework's own save beside "Concluir": this office's saves after its
// own are taken, another office's change after one of them is refused with
// nothing stored, even one that puts back the map as this office's search
// found it or as its first of three saves stored it, or deletes it.
TEST_F(MapaResumoECFTest, SalvarDeNovoDepoisDoProprioSalvar)
{
    const char* const deVolta = "UPDATE MapaResumoECF SET Qt_ContReducoes = 7";
    const char* const comoOPrimeiro = "UPDATE MapaResumoECF SET Qt_ContReducoes = 8";
    const std::vector<const char*> umSalvar{"8"};
    const std::vector<const char*> tresSalvar{"8", "10", "12"};
    const struct {
        const char* nome;
        std::vector<const char*> proprios;  // the counters this office saves first, in order
        const char* outro;  // what another office stores before the last step, "" nothing
        Qt::Key ultimo;  // the last option's number
        bool recusado;
        int depois;  // -1: no map
    } casos[] = {
        {"salvar duas vezes", umSalvar, "", Qt::Key_8, false, 9},
        {"salvar e concluir", umSalvar, "", Qt::Key_6, false, 9},
        {"outro grava depois do proprio salvar", umSalvar, "UPDATE MapaResumoECF SET Qt_ContReducoes = 20", Qt::Key_8,
         true, 20},
        {"outro volta ao da consulta e salvar", umSalvar, deVolta, Qt::Key_8, true, 7},
        {"outro volta ao da consulta e concluir", umSalvar, deVolta, Qt::Key_6, true, 7},
        {"outro apaga depois do proprio salvar", umSalvar, "DELETE FROM MapaResumoECF", Qt::Key_8, true, -1},
        {"salvar quatro vezes", tresSalvar, "", Qt::Key_8, false, 9},
        {"outro volta ao do primeiro de tres salvar", tresSalvar, comoOPrimeiro, Qt::Key_8, true, 8},
        {"outro volta ao do primeiro de tres e concluir", tresSalvar, comoOPrimeiro, Qt::Key_6, true, 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM MapaResumoECF"));
        ASSERT_NO_FATAL_FAILURE(gravarMapaPelaTela());
        opcao(Qt::Key_2);
        chave();
        for (const char* proprio : c.proprios) {
            preencher({{"Qt_ContReducoes", proprio}});
            opcao(Qt::Key_8);
            ASSERT_EQ(contadorGravado(), QLatin1String(proprio).toInt());
            teclar(Qt::Key_Escape);  // back from the field the save left the focus on
            ASSERT_EQ(foco(), QStringLiteral("Qt_ContReducoes"));
        }
        if (*c.outro)
            deOutroComputador(QLatin1String(c.outro));
        preencher({{"Qt_ContReducoes", "9"}});
        const bool conclui = c.ultimo == Qt::Key_6;
        esperarOSalvamento(c.recusado, conclui);
        opcao(c.ultimo);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contadorGravado(), c.depois);
        EXPECT_EQ(andamento(), conclui && !c.recusado ? 0 : 2);
        if (andamento() != 0)  // "Cancelar" is offered only while editing
            opcao(Qt::Key_9);
    }
}

// A save whose commit fails after the map is written and read again inside
// its transaction stores nothing and leaves the map held as the search read
// it: the next save of the same search is taken, and another office's
// change made meanwhile refused, even one storing what the failed save
// would have.
TEST_F(MapaResumoECFTest, SalvarDesfeitoDeixaOQueAConsultaLeu)
{
    const struct {
        const char* nome;
        const char* outro;  // what another office stores after the failure, "" nothing
        bool recusado;
        int depois;
    } casos[] = {
        {"salvar de novo", "", false, 9},
        {"outro grava o que o desfeito gravaria", "UPDATE MapaResumoECF SET Qt_ContReducoes = 8", true, 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM MapaResumoECF"));
        ASSERT_NO_FATAL_FAILURE(gravarMapaPelaTela());
        opcao(Qt::Key_2);
        chave();
        preencher({{"Qt_ContReducoes", "8"}});
        salvarSemCommit("MapaResumoECF", [&] { opcao(Qt::Key_8); });
        EXPECT_EQ(contadorGravado(), 7) << "nothing stored";
        ASSERT_EQ(andamento(), 2);
        if (*c.outro)
            deOutroComputador(QLatin1String(c.outro));
        teclar(Qt::Key_Escape);  // back from the field the save left the focus on
        ASSERT_EQ(foco(), QStringLiteral("Qt_ContReducoes"));
        preencher({{"Qt_ContReducoes", "9"}});
        esperarOSalvamento(c.recusado, false);
        opcao(Qt::Key_8);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contadorGravado(), c.depois);
        EXPECT_EQ(andamento(), 2);
        opcao(Qt::Key_9);
    }
}

TEST_F(MapaResumoECFTest, ExclusaoRespondidaNaoESim)
{
    gravarMapa();
    const Caixa confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                         vbYesNo, vbQuestion, vbDefaultButton2};
    menu("mnuEdicaoExcluir");
    chave();
    caixas.esperar(confirma, vbNo);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(mapas(), 1);
    EXPECT_EQ(andamento(), 4);
    caixas.esperar(confirma, vbYes);
    caixas.esperar(sucesso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(mapas(), 0);
    EXPECT_EQ(andamento(), 0);
}

TEST_F(MapaResumoECFTest, ConsultaConcluidaEConcluirEReiniciar)
{
    gravarMapa();
    menu("mnuEdicaoConsultar");
    chave();
    EXPECT_EQ(texto("Vl_T01"), QStringLiteral("100,00"));
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(texto("Vl_T01"), QString());

    menu("mnuEdicaoAlterar");
    chave();
    preencher({{"No_OrdemUsuario", "3"}});
    caixas.esperar(sucesso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluirINovo");
    EXPECT_EQ(andamento(), 2) << "back in the same operation";
    EXPECT_EQ(doMapa("No_OrdemUsuario").paraLong(), 3);
}

// Another station deletes the map while it is altered: the conclusion is
// refused as over a map changed there, nothing stored and no success
// told, the screen still altering for a new search.
TEST_F(MapaResumoECFTest, MapaExcluidoPorOutraEstacaoDuranteAAlteracao)
{
    gravarMapa();
    menu("mnuEdicaoAlterar");
    chave();
    preencher({{"No_OrdemUsuario", "3"}});
    deOutroComputador(QStringLiteral("DELETE FROM MapaResumoECF"));
    caixas.esperar(erro(QStringLiteral("Este registro foi alterado em outro computador depois da consulta. "
                                       "Consulte-o novamente.")),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(mapas(), 0);
}

// A second "Concluir" given while the first one lets events run is ignored.
TEST_F(MapaResumoECFTest, ConcluirRepetidoDuranteOPrimeiroGravaUmaVez)
{
    menu("mnuEdicaoIncluir");
    chave();
    mapaQueConfere();
    int repeticoes = 0;
    relogio.aoCeder = [&] {
        if (repeticoes++ == 0)
            menu("mnuEdicaoConcluir");
    };
    caixas.esperar(sucesso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    relogio.aoCeder = nullptr;
    EXPECT_GT(repeticoes, 0) << "the conclusion let events run";
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(mapas(), 1);
}

TEST_F(MapaResumoECFTest, MapaMontadoDosCuponsDoDiaPeloBotao)
{
    for (const auto& [coo, gt] : {std::pair{31, "1030"}, std::pair{32, "1080"}})
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_Total, Vl_DescontoCF, "
                                "Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, %2, '10:00:00', 21, 30, 30, 0, 0, 0, %3, 0, 1, 0)")
                     .arg(coo)
                     .arg(DialetoSql::date(hoje))
                     .arg(QLatin1String(gt)));
    menu("mnuEdicaoIncluir");
    chave();
    ASSERT_TRUE(irPara(QStringLiteral("cmdConsultarValores")));
    teclar(Qt::Key_Space);
    EXPECT_EQ(texto("No_CupomFiscalInicial"), QStringLiteral("31"));
    EXPECT_EQ(texto("No_CupomFiscalFinal"), QStringLiteral("32"));
    EXPECT_EQ(texto("Qt_ContReducoes"), QStringLiteral("1"));
    EXPECT_EQ(texto("Vl_GTotalFinal"), QStringLiteral("1.080,00"));
    EXPECT_EQ(texto("Dt_Movimento"), QStringLiteral("17/12/2026"));
    EXPECT_EQ(mapas(), 0) << "nothing stored";
    teste::fotografar(*tela, QStringLiteral("MapaResumoECF"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

// The printer's first day, its one coupon 3 × 30,00 of a service under the
// company's 5 %, the day's reduction Z stored with the printer's 17 % and
// 5 % ISS slots: the button fills the services and those slots, the
// service's in the ISS one, and the map is stored as it stands.
TEST_F(MapaResumoECFTest, DiaComServicoMontadoPeloBotaoEIncluido)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5"));
    sistema.AbrirConexao(QStringLiteral("Teste"));
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    sistema.FecharConexao(QStringLiteral("Teste"));
    executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie) VALUES (1, 1, 'BE0000SIM000001')"));
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_Total, Vl_TotSer, Vl_DescontoCF, "
                            "Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, Ic_Excluido) "
                            "VALUES (1, 1, 31, %1, %1, '10:00:00', 21, 90, 90, 90, 0, 0, 0, 90, 0, 1, 0)")
                 .arg(DialetoSql::date(hoje)));
    executar(QStringLiteral("INSERT INTO ReducaoZ (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes, "
                            "Vl_GTotalFinal, Tp_T01, Al_T01, Tp_T02, Al_T02) VALUES (1, %1, 1, 1, 90, %2, 17, %3, 5)")
                 .arg(DialetoSql::date(hoje))
                 .arg(static_cast<int>(No_TotalizadorECFIcms))
                 .arg(static_cast<int>(No_TotalizadorECFIss)));
    menu("mnuEdicaoIncluir");
    chave();
    ASSERT_TRUE(irPara(QStringLiteral("cmdConsultarValores")));
    teclar(Qt::Key_Space);
    EXPECT_EQ(texto("Vl_Servicos"), QStringLiteral("90,00"));
    EXPECT_EQ(tela->controle<QComboBox>("Tp_T01")->currentText(), QStringLiteral("ICMS"));
    EXPECT_EQ(texto("Al_T01"), QStringLiteral("17,00"));
    EXPECT_EQ(texto("Vl_T01"), QStringLiteral("0,00"));
    EXPECT_EQ(tela->controle<QComboBox>("Tp_T02")->currentText(), QStringLiteral("ISS"));
    EXPECT_EQ(texto("Al_T02"), QStringLiteral("5,00"));
    EXPECT_EQ(texto("Vl_T02"), QStringLiteral("90,00"));
    teste::fotografar(*tela, QStringLiteral("MapaResumoECFComServico"));
    caixas.esperar(sucesso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(mapas(), 1);
    EXPECT_EQ(doMapa("Vl_T02").paraCurrency(), Currency::deInteiro(90));
    EXPECT_EQ(doMapa("Tp_T02").paraLong(), No_TotalizadorECFIss);
}

// A coupon opened at the till and left before any item, stored deleted at
// 0,00 by the till's next start, on 16/12/2026 after the day before's map
// ending at 1.000,00: late that day or the next morning before the till's
// day moved on. The day's check makes the printer's map by itself and
// passes, the coupon left as it was, and again once the map is stored; the
// day closes.
TEST_F(MapaResumoECFTest, CupomDeixadoAbertoDiaMapeadoEFechado)
{
    const QDateTime dia = hoje.addDays(-1);
    const struct {
        const char* caso;
        QDateTime emissao;
        const char* hora;
    } casos[] = {{"no fim do dia", dia, "22:40:00"}, {"na manha seguinte", hoje, "07:05:00"}};
    executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                            "Ic_VendeCombustiveis) VALUES ('A1', 'POSTO', 1)"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = 'A1'"));
    sistema.AbrirConexao(QStringLiteral("Teste"));
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    sistema.FecharConexao(QStringLiteral("Teste"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM FecDiario"));
        executar(QStringLiteral("DELETE FROM MapaResumoECF"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia.addDays(-1))));
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, No_CupomFiscalInicial, No_CupomFiscalFinal, Vl_GTotalInicial, "
                                "Vl_GTotalFinal, Vl_Cancelamentos, Vl_Descontos) VALUES (1, %1, 1, 6, 30, 30, 1000, "
                                "1000, 0, 0)")
                     .arg(DialetoSql::date(dia.addDays(-1))));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_Total, Vl_DescontoCF, "
                                "Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, Ic_Excluido) "
                                "VALUES (1, 1, 31, %1, %2, '%3', 21, 0, 0, 0, 0, 0, 1000, 0, 0, 1)")
                     .arg(DialetoSql::date(c.emissao), DialetoSql::date(dia), QLatin1String(c.hora)));
        const QString doDia = QStringLiteral("Dt_Movimento = %1").arg(DialetoSql::date(dia));
        const auto cupom = [&] {
            return ler(QStringLiteral("SELECT Ic_Excluido || '|' || CAST(Vl_TotalLiquido AS INTEGER) || '|' || "
                                      "CAST(Vl_GTotal AS INTEGER) AS v FROM CupomFiscal WHERE No_CupomFiscal = 31"))
                .paraString()
                .toStdString();
        };
        const auto conferencia = [&](QString& relato) {
            FechamentoDoDia run(sistema);
            return run.verificarDia(dia, relato);
        };

        QString resultado;
        EXPECT_TRUE(conferencia(resultado)) << resultado.toStdString();
        EXPECT_EQ(contar(QStringLiteral("MapaResumoECF"), doDia), 1);
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_GTotalFinal AS v FROM MapaResumoECF WHERE ") + doDia).paraCurrency(),
                  Currency::deInteiro(1000));
        EXPECT_EQ(cupom(), "1|0|1000") << "the coupon as it was";

        EXPECT_TRUE(conferencia(resultado)) << resultado.toStdString();
        FechamentoDoDia fechamento(sistema);
        EXPECT_TRUE(fechamento.fecharDia(dia, false, resultado)) << resultado.toStdString();
        EXPECT_EQ(ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria")).paraData(), dia);
        EXPECT_EQ(contar(QStringLiteral("MapaResumoECF"), doDia), 1);
    }
}

TEST_F(MapaResumoECFTest, ImprimirMostraOMenuDoMapa)
{
    gravarMapa();
    menu("mnuEdicaoConsultar");
    chave();
    QStringList itens;
    QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer, tela, [&](QMenu& m) {
        for (QAction* a : m.actions())
            itens << a->text();
        QTimer::singleShot(0, &m, &QMenu::close);
    });
    menu("mnuEdicaoImprimir");
    EXPECT_EQ(itens, QStringList{QStringLiteral("Formulário")});
    EXPECT_EQ(texto("Vl_T01"), QStringLiteral("100,00")) << "the screen unchanged";
}

TEST_F(MapaResumoECFTest, FormularioImpressoEmPdfEAImpressoraDeAntesDeVolta)
{
    const QString pdf = pasta.caminho(QStringLiteral("mapa.pdf"));
    teste::ImpressorasDeTeste impressoras = impressorasCom(pdf);
    gravarMapa();
    menu("mnuEdicaoConsultar");
    chave();
    modais.esperar(QStringLiteral("DialogoImprimir"), [](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>();
        lista->setCurrentRow(1);
        d.accept();
    });
    tela->ChamarMembro(QStringLiteral("ImprimeFormulario"));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    EXPECT_TRUE(conteudo.startsWith("%PDF"));
    EXPECT_TRUE(conteudo.contains("/Subtype /Image")) << "the screen as it is drawn";
    EXPECT_EQ(conteudo.count("/Type /Page\n") + conteudo.count("/Type /Page\r"), 1) << "one page";
    EXPECT_EQ(CatalogoDeImpressoras::atual().padrao(), QStringLiteral("Laser do escritorio"));
}

// A cancelled dialog is reported and prints nothing, not even on the
// printer that stays chosen.
TEST_F(MapaResumoECFTest, DialogoDeImpressaoCanceladoNaoImprime)
{
    const QString pdf = pasta.caminho(QStringLiteral("mapa.pdf"));
    teste::ImpressorasDeTeste impressoras = impressorasCom(pdf);
    impressoras.definirPadrao(QStringLiteral("Arquivo PDF"));
    modais.esperar(QStringLiteral("DialogoImprimir"), [](QDialog& d) {
        d.findChild<QListWidget*>()->setCurrentRow(0);
        d.reject();
    });
    caixas.esperar(erro(QStringLiteral("Cancel was selected.")), vbOK);
    tela->ChamarMembro(QStringLiteral("ImprimeFormulario"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(CatalogoDeImpressoras::atual().padrao(), QStringLiteral("Arquivo PDF"));
}

}  // namespace
