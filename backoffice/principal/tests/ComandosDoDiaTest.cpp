/*
 * Runs the main window's day commands, namely the ECF summary map, the stock recalculation and the
 * daily check, closing and reopening, and checks both what they say and what they leave in the
 * database. For these tests today is 05/03/2024 and the last closed day is 29/02/2024 until
 * fecharAte or a command moves it. A test queues the boxes it expects, runs an entry with
 * escolher, which answers the dialog by keys and can inspect its presets, and then reads rows and
 * the last closed day. The hook relogio.aoCeder lets a test click or watch a window while a
 * command is at work.
 */
#include "../../fechamento/tests/TelaDoDiaNoBanco.h"
#include "ComandosNaPrincipal.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "DayTaskScreen.h"
#include "Enumeracoes.h"
#include "JanelaFormularioDialogo.h"
#include "VerificarDia.h"
#include "VOEmpresaUsuaria.h"

#include <QPushButton>

namespace {

// The helpers prepare days that fail and build the full texts expected for them, so a test
// compares a whole box or mail and not a fragment. cupomSemItens makes the day fail, and relatorio
// must come after it.
class ComandosDoDiaTest : public ComandosNaPrincipal<TelaDoDiaNoBanco> {
protected:
    // A coupon of the day whose items do not add up to its total.
    void cupomSemItens(int d)
    {
        // The day doubles as coupon number, so days 1 and 4 get coupons 1 and 4 and do not clash.
        // The total is 10 and no item row is added to match it.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Vl_TotalLiquido) VALUES (1, 1, %1, %2, %2, 10)")
                     .arg(d)
                     .arg(DialetoSql::date(dia(d))));
    }
    // The day's failure report, as the day's checks write it.
    QString relatorio(int d)
    {
        // The text comes from the check itself and is not copied into the test. The day must
        // already hold its failing coupon: a day that passes is counted as a failure here. The
        // window is unloaded so that none is left open when the command starts.
        VerificarDia tela;
        EXPECT_TRUE(tela.Mostrar());
        QString texto;
        EXPECT_FALSE(tela.verificarDia(dia(d), texto));
        tela.Unload();
        return texto;
    }
    QStringList diasFechados()
    {
        // Reads the rows of FecDiario, not the last closed date kept on the company, so a test can
        // tell a day that was really closed from a date that was just set.
        QStringList dias;
        executar([&](db::Connection& c) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT Dt_FecDiario FROM FecDiario ORDER BY Dt_FecDiario"), &c, db::adOpenStatic,
                    db::adLockReadOnly);
            for (; !rs.Eof(); rs.MoveNext())
                dias << rs.valor(QStringLiteral("Dt_FecDiario")).paraData().toString(QStringLiteral("dd/MM"));
        });
        return dias;
    }
    static Caixa falha(const QString& linha, const QString& relato, const QString& titulo)
    {
        // First line, blank line, the day's report, blank line, then the question about the mail.
        // The second button is the default, so a bare Enter would mean No.
        return {linha + QStringLiteral("\r\n\r\n") + relato + QStringLiteral("\r\n\r\nDeseja enviar e-mail desse erro?"),
                titulo, vbYesNo, vbQuestion, vbDefaultButton2};
    }
    // A click of the task window's cancel once its task `numero` is done.
    void cancelarNaTarefa(const QString& janelaDaTarefa, int numero)
    {
        // Both values are captured by copy because the hook runs after this method has returned.
        // The command creates the window itself, hence the search through the top-level widgets;
        // until the window is visible and the task is done the hook does nothing.
        relogio.aoCeder = [janelaDaTarefa, numero] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* tela = qobject_cast<DayTaskScreen*>(w); tela && tela->objectName() == janelaDaTarefa &&
                                                                  tela->isVisible() &&
                                                                  tela->tarefa(numero).No_Estado == EstadoTarefaConcluida)
                    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
        };
    }
    QString nomeDaEmpresa() const { return ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Nm_Pessoa; }
};

const Caixa semDireito{QStringLiteral("Você não está autorizado a realizar esse procedimento"),
                       QStringLiteral("Procedimento não autorizado"), vbOKOnly, vbExclamation};
const Caixa erroNaData{QStringLiteral("Data final nao pode ser menor que a inicial."), QStringLiteral("Erro na data"),
                       vbOKOnly, vbExclamation};


// Every refusal ends before a day is touched: no map written, the last
// closed day kept.
TEST_F(ComandosDoDiaTest, MapaResumoRecusas)
{
    // An empty teclas marks a case refused before a dialog opens; the loop then passes an empty
    // dialog name to escolher.
    const struct {
        const char* caso;
        bool direito;
        std::function<void()> teclas;
        std::vector<Caixa> caixas;
    } casos[] = {
        {"sem direito", false, {}, {semDireito}},
        {"cancelado", true, [] { alt(Qt::Key_C); },
         {informacao(QStringLiteral("Fechamento Cancelado pelo usuário"), QStringLiteral("Cancelado"))}},
        {"dia fechado", true,
         [] {
             // The boundary case: 29/02 is the last closed day itself, one day before the earliest
             // start allowed.
             digitarData(QStringLiteral("29022024"));
             alt(Qt::Key_O);
         },
         {exclamacao(QStringLiteral("Não é permitido gerar mapa resumo para dia fechado, o último dia fechado foi:"
                                    "29/02/2024."),
                     QStringLiteral("Data inicial inválida"))}},
        {"hoje", true,
         [] {
             // Keeps the preset start and goes to the end date, which gets today, the earliest
             // date that is too late.
             proximo();
             digitarData(QStringLiteral("05032024"));
             alt(Qt::Key_O);
         },
         {exclamacao(QStringLiteral("É permitido gerar mapa resumo ECF até ontem, data iguais a hoje ou futura não é "
                                    "permitido."),
                     QStringLiteral("Data final inválida"))}},
        {"final antes do inicial", true,
         [] {
             // Both days are open and past, so their order is the one thing wrong with them.
             digitarData(QStringLiteral("03032024"));
             proximo();
             digitarData(QStringLiteral("02032024"));
             alt(Qt::Key_O);
         },
         {erroNaData}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The right is set on the user in memory for every row, so no row inherits the one before
        // it.
        ModuleVarnelo::ObBOUsuario().ObVO().FlEFecDiario_I = c.direito ? Fl_OpcaoPermitida : Fl_OpcaoProibida;
        for (const Caixa& caixa : c.caixas)
            caixas.esperar(caixa, vbOK);
        escolher("mnuMovGeracaoMapaResumoECF", c.teclas ? QStringLiteral("PeriodoDiaMesAno") : QString(), c.teclas);
        EXPECT_EQ(contar(QStringLiteral("MapaResumoECF")), 0);
        EXPECT_EQ(ultimoFechamento().date(), dia(29, 2).date());
    }
}

// Days without sales pass; the presets run from the day after the last
// closed day to yesterday, both free.
TEST_F(ComandosDoDiaTest, MapaResumoSemVendasConcluiDoDiaSeguinteAteOntem)
{
    // The preset period, 01/03 to 04/03, is accepted as it stands. An empty day is not an error,
    // so the run ends in the ordinary success box.
    caixas.esperar(informacao(QStringLiteral("Geração de Mapa Resumo concluída com sucesso."),
                              QStringLiteral("Fechamento concluído")),
                   vbOK);
    // verPresets takes the start, the end and two flags saying whether the start and the end can
    // be changed.
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); },
             [](QDialog& d) { verPresets(d, {dia(1), dia(4), true, true}); });
}

// The wait window's cancel, pressed before the first day is worked,
// names the day before the start.
TEST_F(ComandosDoDiaTest, MapaResumoCanceladoAntesDoPrimeiroDia)
{
    // The hook can run many times during one wait. Asking Ic_Cancelar first keeps it from clicking
    // again once the cancel has been taken.
    relogio.aoCeder = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* espera = qobject_cast<JanelaFormularioDialogo*>(w); espera && espera->isVisible() &&
                                                                          !espera->Ic_Cancelar())
                QTest::mouseClick(espera->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    };
    // The preset start is 01/03/2024 and no day was done, so the date named is 29/02/2024.
    caixas.esperar(exclamacao(QStringLiteral("Geração de Mapa Resumo cancelada, tarefa realizada até dia: 29/02/2024"),
                              ModuleVarnelo::TituloAplicacao),
                   vbOK);
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); });
}

// A day whose printer's map cannot be made: the error reported and logged,
// then the run's end naming the day before it.
TEST_F(ComandosDoDiaTest, MapaResumoDiaComFalha)
{
    // The coupon belongs to printer 7, for which no ECF row is added here, unlike printers 1 and 2
    // in the next test.
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Dt_Movimento, Hr_Emissao, Vl_Total, Ic_CupomConcluido, Ic_Excluido) "
                            "VALUES (1, 7, 1, %1, %1, '10:00:00', 10, 1, 0)")
                 .arg(DialetoSql::date(dia(3))));
    // The order of the two boxes matters: first the error of 03/03, then the summary. 01/03 and
    // 02/03 went through, so the summary names 02/03.
    caixas.esperar({QStringLiteral("Erro na inclusão automática do Mapa Resumo ECF"), ModuleVarnelo::TituloAplicacao,
                    vbOKOnly, vbCritical},
                   vbOK);
    caixas.esperar(exclamacao(QStringLiteral("Geração de Mapa Resumo concluída com erro, tarefa realizada até dia: "
                                             "02/03/2024"),
                              ModuleVarnelo::TituloAplicacao),
                   vbOK);
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); });
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Erro na inclusão automática do Mapa Resumo ECF")));
    // The command's name stands twice in the logged source, and the test holds the log to that
    // exact text.
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Principal.mnuMovGeracaoMapaResumoECF_Click, "
                                                   "Principal.mnuMovGeracaoMapaResumoECF_Click")));
}

// Printers of the MP-2000 model mapped on 29/02 up to the grand total
// 1000.00 under counter 6 with one 17 % slot; a coupon of 10.00 (two items
// of 5.00 of a shop product at 17 %) per printer and day of sales: printer
// 1 sells on 01/03 and 02/03, printer 2 on 02/03 only. Each day gets a map
// for each printer that sold on it.
TEST_F(ComandosDoDiaTest, MapaResumoUmPorImpressoraComVendasNoDia)
{
    // The product has to exist before the coupon items below name it as 30.
    executar([](db::Connection& c) {
        produtos::cadastrosBasicos(c);
        produtos::Produto p = produtos::produto(30, 100);
        p.custoMedio = Currency::deInteiro(2);
        p.preco = Currency::deInteiro(5);
        produtos::inserir(c, p);
    });
    for (int impressora : {1, 2}) {
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, Cd_ModeloECF) VALUES (1, %1, %2)")
                     .arg(impressora)
                     .arg(static_cast<int>(ModeloECFBematechMP2000FITH)));
        // This earlier map is the base for the next one: its final total of 1000 is where the
        // printer's new sales are added. Both printers get their own.
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Tp_T01, Al_T01) "
                                "VALUES (1, %1, %2, 6, 0, 1000, %3, 17)")
                     .arg(DialetoSql::date(dia(29, 2)))
                     .arg(impressora)
                     .arg(static_cast<int>(No_TotalizadorECFIcms)));
    }
    // Each tuple is printer, day, coupon number and grand total after the coupon. Printer 1 goes
    // 1000 + 10 = 1010 on 01/03 and 1010 + 10 = 1020 on 02/03; printer 2 starts from its own 1000
    // and reaches 1010. Coupon numbers count separately for each printer.
    for (const auto& [impressora, d, numero, gtotal] :
         {std::tuple{1, 1, 1, 1010}, std::tuple{1, 2, 2, 1020}, std::tuple{2, 2, 1, 1010}}) {
        const QString data = DialetoSql::date(dia(d));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_DescontoCF, Vl_Total, "
                                "Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, "
                                "Ic_Excluido) VALUES (1, %1, %2, %3, %3, '10:00:00', %4, 10, 0, 10, 0, 0, %5, 0, 1, 0)")
                     .arg(impressora)
                     .arg(numero)
                     .arg(data)
                     .arg(static_cast<int>(Tp_VendaAcertadaSemEmissaoNF))
                     .arg(gtotal));
        // One row of 2 units at 5 makes up the coupon's total of 10, so the items and the coupon
        // agree.
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms) "
                                "VALUES (1, %1, %2, %3, 1, 30, 2, 5, 17)")
                     .arg(impressora)
                     .arg(numero)
                     .arg(data));
    }
    caixas.esperar(informacao(QStringLiteral("Geração de Mapa Resumo concluída com sucesso."),
                              QStringLiteral("Fechamento concluído")),
                   vbOK);
    // Keeps the preset start of 01/03 and brings the end back from 04/03 to 02/03, the last day
    // with sales.
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] {
        proximo();
        digitarData(QStringLiteral("02032024"));
        alt(Qt::Key_O);
    });
    QStringList mapas;
    executar([&](db::Connection& c) {
        db::Recordset rs;
        // Strictly after 29/02, which leaves out the two maps inserted as a base. Sorting by day
        // and then by printer gives the list a fixed order to compare.
        rs.Open(QStringLiteral("SELECT No_Impressora, Dt_Movimento, Vl_GTotalFinal FROM MapaResumoECF WHERE "
                               "Dt_Movimento > %1 ORDER BY Dt_Movimento, No_Impressora")
                    .arg(DialetoSql::date(dia(29, 2))),
                &c, db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            mapas << QStringLiteral("%1 %2 %3")
                         .arg(rs.valor(QStringLiteral("No_Impressora")).paraLong())
                         .arg(rs.valor(QStringLiteral("Dt_Movimento")).paraData().toString(QStringLiteral("dd/MM")))
                         .arg(rs.valor(QStringLiteral("Vl_GTotalFinal")).paraDouble());
    });
    // Three maps, not four: printer 2 has no sale on 01/03. The totals match the Vl_GTotal of the
    // coupons above.
    EXPECT_EQ(mapas, (QStringList{QStringLiteral("1 01/03 1010"), QStringLiteral("1 02/03 1020"),
                                  QStringLiteral("2 02/03 1010")}));
}

// A company that never closed a day starts at its first day of movement,
// or at yesterday when it has none.
TEST_F(ComandosDoDiaTest, SemFechamentoComecaNoPrimeiroDiaDeMovimento)
{
    // The zero date stands for a company without a closing.
    fecharAte(Data::zero());
    const struct {
        const char* caso;
        QString movimento;
        QDateTime inicio;
    } casos[] = {
        {"sem movimento", {}, dia(4)},
        {"abastecimento", QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, Dt_Termino) "
                                         "VALUES (1, 1, '2024-03-02 18:30:00')"),
         dia(2)},
        {"cupom anterior", QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                          "Dt_Emissao, Dt_Movimento) VALUES (1, 1, 1, '2024-02-20 00:00:00', "
                                          "'2024-02-20 00:00:00')"),
         dia(20, 2)},
    };
    // The movements pile up, since no row is removed between cases. The third case therefore holds
    // the fuelling of 02/03 and the coupon of 20/02, and the earlier of the two gives the start.
    // The case without movement has to stay first.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!c.movimento.isEmpty())
            executar(c.movimento);
        // The presets are all that is tested, so the dialog is cancelled; the company stays
        // without a closing for the next case.
        caixas.esperar(informacao(QStringLiteral("Fechamento Cancelado pelo usuário"), QStringLiteral("Cancelado")),
                       vbOK);
        escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_C); },
                 [&](QDialog& d) { verPresets(d, {c.inicio, dia(4), true, true}); });
    }
}

// From the day after the last closed day: a ledger row of 02/03 that
// stores 99 units where its entries add up to 14 is rewritten while that
// day is open, left alone once it is closed.
TEST_F(ComandosDoDiaTest, RecalcularEstoqueDesdeODiaSeguinteAoUltimoFechado)
{
    // The product starts from 0 and stores a stock of 99, as wrong as the ledger row below.
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                            "Qt_EstoqueInicial, Qt_Estoque) VALUES (1, 21, 'P21', 0, 1, 0, 99)"));
    int lancamento = 0;
    // Entry 1 brings 10 on 28/02 and stores the right balance of 10. Entry 2 brings 4 on 02/03 and
    // stores 99 where 10 + 4 = 14 is due.
    for (const auto& [d, quantidade, saldo] : {std::tuple{dia(28, 2), 10, 10}, std::tuple{dia(2), 4, 99}})
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "No_Tipo, Qt_Unidade, Vl_Unitario, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio) "
                                "VALUES (1, %1, 21, %2, 12, %3, 1, %4, 1, 0)")
                     .arg(++lancamento)
                     .arg(DialetoSql::date(d))
                     .arg(quantidade)
                     .arg(saldo));
    // Entry 2 is the row of 02/03, numbered by the counter above.
    const auto saldoDe02 = [this] {
        return ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE Cd_LancamentoCardex = 2")).paraDouble();
    };
    // With 02/03 closed the recalculation starts at 03/03 and passes the wrong row by, yet it ends
    // in the same success box, so the row itself must be read. This half comes first because the
    // other one corrects the row.
    fecharAte(dia(2));
    caixas.esperar(informacao(QStringLiteral("Estoque atualizado com sucesso!"), QStringLiteral("Estoque atualizado")),
                   vbOK);
    escolher("mnuFerramentasRecalcularEstoque");
    EXPECT_DOUBLE_EQ(saldoDe02(), 99) << "a closed day's row is not rewritten";

    // Now the run starts at 01/03: it takes the balance of 10 from the closed days and adds the 4
    // of 02/03.
    fecharAte(dia(29, 2));
    caixas.esperar(informacao(QStringLiteral("Estoque atualizado com sucesso!"), QStringLiteral("Estoque atualizado")),
                   vbOK);
    escolher("mnuFerramentasRecalcularEstoque");
    EXPECT_DOUBLE_EQ(saldoDe02(), 14);
    // The stock kept on the product follows the ledger, from 99 to 14.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 21")).paraDouble(), 14);
}

// Each refusal of the day commands, with its text, caption and icon;
// nothing of a day written, the last closed day kept.
TEST_F(ComandosDoDiaTest, RecusasDosComandosDoDia)
{
    const QString periodo = QStringLiteral("PeriodoDiaMesAno");
    const QString fechamento = QStringLiteral("PeriodoFechamentoDiario");
    // dialogo and teclas are empty where the command refuses before opening a dialog: a missing
    // right, or no day left to work on.
    const struct {
        const char* caso;
        const char* entrada;
        QDateTime fechadoAte;
        // Goes to FlEFecDiario_I alone; the loop sets the separate right used for reopening.
        Fl_OpcaoSenhaEnum direito;
        QString dialogo;
        std::function<void()> teclas;
        Caixa caixa;
    } casos[] = {
        {"conferencia antes do ultimo dia fechado", "mnuMovConferenciaMovimentoDiario", dia(29, 2), Fl_OpcaoProibida,
         periodo,
         [] {
             // The last closed day itself is refused, not just the days before it.
             digitarData(QStringLiteral("29022024"));
             alt(Qt::Key_O);
         },
         exclamacao(QStringLiteral("Foi realizado fechamento diário até:29/02/2024 não é permitido conferência antes "
                                   "dessa data"),
                    QStringLiteral("Data inicial inválida"))},
        {"conferencia de hoje", "mnuMovConferenciaMovimentoDiario", dia(29, 2), Fl_OpcaoProibida, periodo,
         [] {
             // Leaves the preset start alone and puts today, 05/03, as the end.
             proximo();
             digitarData(QStringLiteral("05032024"));
             alt(Qt::Key_O);
         },
         exclamacao(QStringLiteral("É permitido verificar até ontem, data iguais a hoje ou futura não é permitido."),
                    QStringLiteral("Data final inválida"))},
        {"conferencia cancelada", "mnuMovConferenciaMovimentoDiario", dia(29, 2), Fl_OpcaoProibida, periodo,
         [] { alt(Qt::Key_C); },
         informacao(QStringLiteral("Conferencia Cancelada pelo usuário"), QStringLiteral("Cancelado"))},
        {"conferencia sem dia a conferir", "mnuMovConferenciaMovimentoDiario", dia(4), Fl_OpcaoProibida, {}, {},
         informacao(QStringLiteral("Não há dia a conferir: todos os dias até ontem estão fechados (o último, "
                                   "04/03/2024)."),
                    QStringLiteral("Conferência"))},
        {"mapa resumo sem dia a gerar", "mnuMovGeracaoMapaResumoECF", dia(4), Fl_OpcaoPermitida, {}, {},
         informacao(QStringLiteral("Não há dia para gerar o mapa resumo ECF: todos os dias até ontem estão fechados "
                                   "(o último, 04/03/2024)."),
                    QStringLiteral("Gerar Mapa Resumo ECF"))},
        {"fechamento sem direito", "mnuMovFechamentoDiario", dia(29, 2), Fl_OpcaoProibida, {}, {}, semDireito},
        {"fechamento de hoje", "mnuMovFechamentoDiario", dia(29, 2), Fl_OpcaoPermitida, fechamento,
         [] {
             // The start of this dialog cannot be changed, so the first date typed goes into the
             // end.
             digitarData(QStringLiteral("05032024"));
             alt(Qt::Key_O);
         },
         exclamacao(QStringLiteral("É permitido fechar até ontem, data iguais a hoje ou futura não é permitido."),
                    QStringLiteral("Data final inválida"))},
        {"fechamento com o final antes do inicial", "mnuMovFechamentoDiario", dia(29, 2), Fl_OpcaoPermitida,
         fechamento,
         [] {
             // The fixed start is 01/03, the day after the last closed one, so an end of 28/02
             // falls before it.
             digitarData(QStringLiteral("28022024"));
             alt(Qt::Key_O);
         },
         erroNaData},
        {"fechamento cancelado", "mnuMovFechamentoDiario", dia(29, 2), Fl_OpcaoPermitida, fechamento,
         [] { alt(Qt::Key_C); },
         informacao(QStringLiteral("Fechamento Cancelado pelo usuário"), QStringLiteral("Cancelado"))},
        {"reabertura sem direito", "mnuMovExclusaoFechamentoDiario", dia(29, 2), Fl_OpcaoPermitida, {}, {},
         semDireito},
        {"reabertura de hoje", "mnuMovExclusaoFechamentoDiario", dia(5), Fl_OpcaoPermitida, periodo,
         [] { alt(Qt::Key_O); },
         exclamacao(QStringLiteral("É permitido Abrir até ontem, data iguais a hoje ou futura não é permitido."),
                    QStringLiteral("Data final inválida"))},
        {"reabertura cancelada", "mnuMovExclusaoFechamentoDiario", dia(29, 2), Fl_OpcaoPermitida, periodo,
         [] { alt(Qt::Key_C); }, informacao(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"))},
        {"reabertura sem dia fechado", "mnuMovExclusaoFechamentoDiario", Data::zero(), Fl_OpcaoPermitida, {}, {},
         exclamacao(QStringLiteral("Não existe dia fechado para excluir o fechamento."),
                    QStringLiteral("Data inicial inválida"))},
    };
    // Rows closed up to 04/03, which is yesterday, have no open day to offer and are told so
    // without a dialog. The reopening row closed up to 05/03 is refused on its presets alone, with
    // no date typed.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Set again for every row, since the rows need different last closed days.
        fecharAte(c.fechadoAte);
        VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
        usuario.FlEFecDiario_I = c.direito;
        // caso is a char pointer, so one side is made a std::string to compare the text and not
        // the addresses. In the row "reabertura sem direito" the closing right stays granted,
        // which shows that it does not stand in for the reopening right.
        usuario.FlEFecDiario_E = c.caso == std::string("reabertura sem direito") ? Fl_OpcaoProibida : Fl_OpcaoPermitida;
        caixas.esperar(c.caixa, vbOK);
        escolher(c.entrada, c.dialogo, c.teclas);
        // fecharAte moves the last closed day without adding rows to FecDiario, so a count above 0
        // could come from the command alone.
        EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
        EXPECT_EQ(contar(QStringLiteral("MapaResumoECF")), 0);
        // The zero date of the last row is compared too: a refusal must not give the company a
        // closed day.
        EXPECT_EQ(ultimoFechamento().date(), c.fechadoAte.date());
    }
}

// Three days of which the third fails: two closed, the failure box with
// the day's report, Yes composing the mail for the user to address. Taken
// up again, the run starts at the day after the last closed day read
// anew; without a mail client the user is told so.
TEST_F(ComandosDoDiaTest, FechamentoDeTresDiasComFalhaNoTerceiro)
{
    // The coupon goes in before the report is taken, and the report is taken before the run, so
    // the box can be compared with it word for word.
    cupomSemItens(3);
    const QString relato = relatorio(3);
    // Pins down which check fails. It is fatal because the box and the mail expected below are
    // built from this text.
    ASSERT_TRUE(relato.startsWith(QStringLiteral("Erro no procedimento que Confere o total de cupons com a soma dos "
                                                 "itens\r\n")))
        << relato.toStdString();
    const Caixa caixaDaFalha = falha(QStringLiteral("O Fechamento NÃO foi concluído com sucesso."), relato,
                                     QStringLiteral("Erro no fechamento"));
    caixas.esperar(caixaDaFalha, vbYes);
    // The start is fixed at 01/03 and the end is typed as 03/03, which gives three days.
    escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"),
             [] {
                 digitarData(QStringLiteral("03032024"));
                 alt(Qt::Key_O);
             },
             [](QDialog& d) { verPresets(d, {dia(1), dia(4), false, true}); });
    // The failure on 03/03 does not undo the two days closed before it.
    EXPECT_EQ(ultimoFechamento().date(), dia(2).date());
    EXPECT_EQ(diasFechados().mid(0, 2), (QStringList{QStringLiteral("01/03"), QStringLiteral("02/03")}));
    ASSERT_EQ(correios.size(), 1u);
    // The mail names the failing day, repeats the same report as the box and ends with the user's
    // name; the subject ends with the company's.
    const Correio enviado = correio(correios[0]);
    EXPECT_EQ(enviado.assunto, QStringLiteral("Erro fechamento diário ") + nomeDaEmpresa());
    EXPECT_EQ(enviado.corpo, QStringLiteral("Erro no fechamento diário de:03/03/2024\r\n\r\n") + relato +
                                 QStringLiteral("\r\n\r\nANA SOUZA"));

    // From here on the test behaves as if no mail program were installed, so the Yes leads to a
    // critical box.
    semCliente = true;
    caixas.esperar(caixaDaFalha, vbYes);
    caixas.esperar(critica(QStringLiteral("Não foi encontrado um programa de e-mail para enviar o erro."),
                           ModuleVarnelo::TituloAplicacao),
                   vbOK);
    // The start has moved to 03/03, the day after the last one closed. Its coupon is still wrong,
    // so accepting the presets brings the same failure again.
    escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"), [] { alt(Qt::Key_O); },
             [](QDialog& d) { verPresets(d, {dia(3), dia(4), false, true}); });
    EXPECT_EQ(ultimoFechamento().date(), dia(2).date());
    // The attempt without a mail program is recorded as well: 1 from the first run and 1 from this
    // one.
    EXPECT_EQ(correios.size(), 2u);
}

// Another station closed a day meanwhile: the next run starts after it.
TEST_F(ComandosDoDiaTest, FechamentoRetomadoDepoisDeOutraEstacao)
{
    // This cancelled run lets the command see 29/02 as the last closed day. The direct update that
    // follows then changes the date without the program taking part, so a remembered value would
    // give a start of 01/03.
    caixas.esperar(informacao(QStringLiteral("Fechamento Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
    escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"), [] { alt(Qt::Key_C); },
             [](QDialog& d) { verPresets(d, {dia(1), dia(4), false, true}); });
    // Sets the company's date alone. 01/03 and 02/03 get no row in FecDiario, which is why the
    // list at the end holds 03/03 and nothing else.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") + DialetoSql::date(dia(2)));
    caixas.esperar(informacao(QStringLiteral("Fechamento concluído com sucesso."), QStringLiteral("Fechamento concluído")),
                   vbOK);
    escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"),
             [] {
                 digitarData(QStringLiteral("03032024"));
                 alt(Qt::Key_O);
             },
             [](QDialog& d) { verPresets(d, {dia(3), dia(4), false, true}); });
    EXPECT_EQ(ultimoFechamento().date(), dia(3).date());
    EXPECT_EQ(diasFechados(), QStringList{QStringLiteral("03/03")});
}

// A cancel in the task window before any task failed stops the run
// without a word.
TEST_F(ComandosDoDiaTest, FechamentoCanceladoNaJanelaDaTarefa)
{
    // The click falls once task 3 of the first day, 01/03, is done. That day must then not count
    // as closed, so the last closed day stays 29/02.
    cancelarNaTarefa(QStringLiteral("FecharDia"), 3);
    // No box is queued, in keeping with a run that ends silently.
    escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"), [] { alt(Qt::Key_O); });
    EXPECT_EQ(ultimoFechamento().date(), dia(29, 2).date());
    EXPECT_TRUE(correios.empty());
}

// Five days, a failure on the second: the failure box, then the prompt;
// Yes runs to the end, No stops there. A failure on the fifth brings no
// prompt. No answer changes the last closed day.
TEST_F(ComandosDoDiaTest, ConferenciaDeCincoDias)
{
    const Caixa continuar{QStringLiteral("Apesar do erro, deseja continuar com o procedimento de conferência?"),
                          QStringLiteral("Continuar conferência"), vbYesNo, vbQuestion, vbDefaultButton2};
    const Caixa concluida = informacao(QStringLiteral("Verificação concluída."), QStringLiteral("Verificação concluída"));
    // Closing up to 28/02 makes 29/02 the earliest day that can be checked, and 2024 has that day:
    // 29/02, 01/03, 02/03, 03/03 and 04/03 are the five.
    fecharAte(dia(28, 2));
    // The failing days are 01/03 and 04/03, the second and the fifth of the period. Each report is
    // taken right after its coupon is added.
    cupomSemItens(1);
    const QString relatoDe01 = relatorio(1);
    cupomSemItens(4);
    const QString relatoDe04 = relatorio(4);
    const auto cincoDias = [] {
        digitarData(QStringLiteral("29022024"));
        proximo();
        digitarData(QStringLiteral("04032024"));
        alt(Qt::Key_O);
    };
    // The first line and the caption are the same for both failing days; just the report changes.
    const auto falhaDe = [](const QString& relato) {
        return falha(QStringLiteral("A conferência NÃO foi concluído com sucesso."), relato,
                     QStringLiteral("Erro na conferência"));
    };
    const struct {
        const char* caso;
        RespostaMsgBox resposta;
    } casos[] = {{"Sim: ate o fim", vbYes}, {"Nao: para", vbNo}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Answered No so that no mail is composed in either round; the count of 1 after the last
        // run depends on it.
        caixas.esperar(falhaDe(relatoDe01), vbNo);
        caixas.esperar(continuar, c.resposta);
        // After Yes the check goes on and meets 04/03, whose failure box is followed directly by
        // the closing message. After No neither of the two boxes appears, so they must not be
        // queued.
        if (c.resposta == vbYes) {
            caixas.esperar(falhaDe(relatoDe04), vbNo);
            caixas.esperar(concluida, vbOK);
        }
        escolher("mnuMovConferenciaMovimentoDiario", QStringLiteral("PeriodoDiaMesAno"), cincoDias,
                 [](QDialog& d) { verPresets(d, {dia(29, 2), dia(4), true, true}); });
        // Checking a day does not close it, whether it passes or fails.
        EXPECT_EQ(ultimoFechamento().date(), dia(28, 2).date());
    }

    // The failing day the last of the period: no prompt.
    caixas.esperar(falhaDe(relatoDe04), vbYes);
    // The closing message appears even though the one failing day was the last.
    caixas.esperar(concluida, vbOK);
    // Starting at 02/03 leaves out the failing 01/03, and the preset end of 04/03 is kept, so one
    // failure is met and it falls on the last day.
    escolher("mnuMovConferenciaMovimentoDiario", QStringLiteral("PeriodoDiaMesAno"), [] {
        digitarData(QStringLiteral("02032024"));
        alt(Qt::Key_O);
    });
    // Exactly one mail: the two rounds above answered No, and this run answered Yes.
    ASSERT_EQ(correios.size(), 1u);
    const Correio enviado = correio(correios[0]);
    EXPECT_EQ(enviado.assunto, QStringLiteral("Erro conferência diária ") + nomeDaEmpresa());
    EXPECT_EQ(enviado.corpo, QStringLiteral("Erro na conferência diária de:04/03/2024\r\n\r\n") + relatoDe04 +
                                 QStringLiteral("\r\n\r\nANA SOUZA"));
    EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
}

// The start left on the last closed day reopens that day; three days
// earlier, four days from the latest back, the last closed day then the
// day before the start.
TEST_F(ComandosDoDiaTest, ReaberturaDoUltimoDiaEDeQuatroDias)
{
    const Caixa concluida = informacao(QStringLiteral("Exclusão do fechamento concluída com sucesso."),
                                       QStringLiteral("Exclusão de fechamento concluída"));
    // Closed up to yesterday, the latest day that the reopening accepts.
    fecharAte(dia(4));
    caixas.esperar(concluida, vbOK);
    // Both presets are the last closed day and the start alone can be changed, so a reopening
    // reaches back from there. Accepting them reopens 04/03 and leaves 03/03 as the last closed
    // day.
    escolher("mnuMovExclusaoFechamentoDiario", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); },
             [](QDialog& d) { verPresets(d, {dia(4), dia(4), true, false}); });
    EXPECT_EQ(ultimoFechamento().date(), dia(3).date());

    QStringList reabertos;
    // Samples the title of the visible AbrirDia window whenever the command yields. A title equal
    // to the last one kept is skipped, so a day is listed once however often the hook runs during
    // it.
    relogio.aoCeder = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AbrirDia") && w->isVisible() &&
                w->windowTitle().startsWith(QStringLiteral("Cancelando")) &&
                (reabertos.empty() || reabertos.back() != w->windowTitle()))
                reabertos << w->windowTitle();
    };
    // One box for the whole period, not one for each day reopened.
    caixas.esperar(concluida, vbOK);
    escolher("mnuMovExclusaoFechamentoDiario", QStringLiteral("PeriodoDiaMesAno"), [] {
        // The end is fixed at 03/03, so a start of 29/02 gives four days: 29/02, 01/03, 02/03 and
        // 03/03.
        digitarData(QStringLiteral("29022024"));
        alt(Qt::Key_O);
    });
    EXPECT_EQ(ultimoFechamento().date(), dia(28, 2).date());
    // The order is part of the check. Going from the latest day back means that a run stopped
    // halfway leaves no open day underneath a closed one.
    EXPECT_EQ(reabertos, (QStringList{QStringLiteral("Cancelando fechamento do dia 03/03/2024"),
                                      QStringLiteral("Cancelando fechamento do dia 02/03/2024"),
                                      QStringLiteral("Cancelando fechamento do dia 01/03/2024"),
                                      QStringLiteral("Cancelando fechamento do dia 29/02/2024")}));
}

}  // namespace
