/*
 * Drives the screen where the open cash shift takes over nozzles and sale points at shift change,
 * and checks the hand-over in the database. The window is built by the fixture but reads its lists
 * when a test calls abrir(), so rows changed before that call show on the screen and rows changed
 * after it are met by the save. Ticking an item and saving closes the earlier shift's RespBomba
 * row, opens one for shift 5 at the same totaliser and moves the nozzle's row to that shift. The
 * report is not printed: a callback records its title, which also tells whether the save got that
 * far.
 */
#include "PatioNoBanco.h"

#include "BOFuncionario.h"
#include "GatilhoNoSQLite.h"
#include "ListBox.h"
#include "ResponsabilidadesCaixa.h"
#include "VOFuncionario.h"

#include <QPushButton>

namespace {

// Shown by both lists, for a nozzle as for a sale point.
const Caixa naoDesmarca{QStringLiteral("Voce nao pode desmarcar uma responsabilidade, essa responsabilidade so saira "
                                       "de seu caixa quando outro assumir."),
                        QStringLiteral("Operacao nao permitida"), vbOKOnly, vbExclamation};

// Nozzles handed over at shift change: 1 held by the open shift 5, 2 by the
// earlier shift 4 (taken at totaliser 1000, now at 1250, mechanical 10
// ahead), 5 by nobody (totaliser 500); nozzle 3 is released per fuelling.
// Sale points 1 (held by shift 5) and 2 (by nobody). The cashier ANA.
class ResponsabilidadesCaixaTest : public PatioNoBanco {
protected:
    void preparar() override
    {
        bico(1, "L", NaTrocaDeTurno);
        bico(2, "L", NaTrocaDeTurno);
        bico(3, "L", ACadaAbastecimento);
        bico(5, "L", NaTrocaDeTurno);
        patio::caixa(executor(), 4, 9);
        // bico() leaves Cd_Caixa at 0, so the holders are set after the nozzles are made; nozzle 5
        // keeps the 0 and belongs to nobody.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 5 WHERE Cd_Bomba = 1"));
        // Besides its shift, nozzle 2 carries leftovers of a release: write-off, plate and
        // authorisation. The tests use them to tell a hand-over that was stored from one that was
        // undone.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 4, Qt_DiferencaEncerranteMecanico = 10, "
                                "Ic_BaixaAutomatica = 1, Cd_Veiculo = 'ABC1234', Fl_AutorizarAbastecimento = 1 "
                                "WHERE Cd_Bomba = 2"));
        // Shift 4's open responsibility: it has no closing totalisers yet, and the mechanical one
        // starts 10 ahead, at 1010.
        executar(QStringLiteral("INSERT INTO RespBomba (Cd_PessoaUsuaria, Cd_Caixa, Cd_Bomba, Dt_RespBomba, "
                                "No_EncerranteEletronicoAbertura, No_EncerranteMecanicoAbertura, Qt_Venda) "
                                "VALUES (1, 4, 2, '2024-03-05 06:00:00', 1000, 1010, 0)"));
        // A fuelling is tied to its nozzle by the pump address, which bico() makes as hexadecimal
        // 40 plus the code: 42 is nozzle 2 and 45 is nozzle 5. Nozzle 2 has two, and the later
        // one, 1250 at 10:00, gives its present totaliser.
        abastecimento(1, "42", "2024-03-05 09:00:00", 1200);
        abastecimento(2, "42", "2024-03-05 10:00:00", 1250);
        abastecimento(3, "45", "2024-03-05 08:00:00", 500);
        for (const auto& [codigo, nome, caixa] : {std::tuple{1, "CAIXA 1", 5}, std::tuple{2, "LOJA", 0}})
            executar(QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen, Cd_Caixa) "
                                    "VALUES (1, %1, '%2', %3)")
                         .arg(QString::number(codigo), QLatin1String(nome), QString::number(caixa)));
        // The cashier's name ends the title of the report.
        Vexo::ObBOUsuario().ObBOFuncionario().ObVO().Nm_Pessoa = QStringLiteral("ANA");
        // Built but not loaded, so each test can still change rows or add a trigger before
        // abrir().
        janela = std::make_unique<ResponsabilidadesCaixa>([this](const QString& titulo) { titulos << titulo; });
    }
    void limpar() override { janela.reset(); }

    void abastecimento(int32_t codigo, const char* endereco, const char* termino, double encerrante)
    {
        patio::abastecimento(executor(), {.codigo = codigo, .endereco = endereco, .termino = termino,
                                          .baixado = true, .encerrante = encerrante});
    }
    void abrir() { ASSERT_TRUE(janela->Load()); }
    ListBox& bicos() const { return *janela->controle<ListBox>("ListBicos"); }
    ListBox& pontos() const { return *janela->controle<ListBox>("ListPontosDeVenda"); }
    // With soMarcados false the whole list is returned, otherwise just the ticked items, in the
    // order of the list.
    static QStringList itens(const ListBox& lista, bool soMarcados)
    {
        QStringList l;
        for (int i = 0; i < lista.ListCount(); ++i)
            if (!soMarcados || lista.Selected(i))
                l << lista.List(i);
        return l;
    }
    void gravar() { janela->controle<QPushButton>("cmdGravarFechar")->click(); }
    // A responsibility is found by shift and nozzle together, so the row that shift 4 closes and
    // the one that shift 5 opens on the same nozzle are read apart.
    Variant daResponsabilidade(int32_t caixa, int32_t bico, const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM RespBomba WHERE Cd_Caixa = %2 AND Cd_Bomba = %3")
                       .arg(QLatin1String(coluna))
                       .arg(caixa)
                       .arg(bico));
    }
    // Starts at 1 in each test, the row of shift 4 written by the fixture.
    int32_t responsabilidades()
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM RespBomba")).paraLong();
    }

    // One title for each report asked for; empty means the save stopped before the report.
    QStringList titulos;
    std::unique_ptr<ResponsabilidadesCaixa> janela;
};

// Nozzle 3, released per fuelling, is not listed. An item comes ticked only when shift 5 holds it,
// so nozzle 2 of shift 4 and nozzle 5 of nobody both come unticked.
TEST_F(ResponsabilidadesCaixaTest, ListasComOQueOTurnoAbertoTem)
{
    abrir();
    EXPECT_EQ(itens(bicos(), false), (QStringList{"001", "002", "005"}));
    EXPECT_EQ(itens(bicos(), true), QStringList{"001"});
    EXPECT_EQ(itens(pontos(), false), (QStringList{"001 - CAIXA 1", "002 - LOJA"}));
    EXPECT_EQ(itens(pontos(), true), QStringList{"001 - CAIXA 1"});
}

// What the open shift holds cannot be unticked; the rest can.
TEST_F(ResponsabilidadesCaixaTest, SoDesmarcaOQueOTurnoNaoTem)
{
    abrir();
    // The box appears as soon as the tick is taken off, not at the save, and the tick is put back.
    caixas.esperar(naoDesmarca, vbOK);
    bicos().setSelected(0, false);
    EXPECT_TRUE(bicos().Selected(0));
    caixas.esperar(naoDesmarca, vbOK);
    pontos().setSelected(0, false);
    EXPECT_TRUE(pontos().Selected(0));
    EXPECT_EQ(caixas.pendentes(), 0u);
    // Index 1 is nozzle 2, held by another shift: a tick made by mistake can be taken back, and
    // the count of boxes stays at two.
    bicos().setSelected(1, true);
    bicos().setSelected(1, false);
    EXPECT_FALSE(bicos().Selected(1));
    EXPECT_EQ(caixas.mostradas().size(), 2u);
}

// The earlier shift's responsibility closes with its quantity sold at the
// totaliser where the new one opens; a nozzle of nobody closes nothing.
TEST_F(ResponsabilidadesCaixaTest, PassagemFechaEAbreNoMesmoEncerrante)
{
    abrir();
    // List positions, not codes: 1 and 2 are nozzles 2 and 5, and position 1 of the other list is
    // sale point 2.
    bicos().setSelected(1, true);
    bicos().setSelected(2, true);
    pontos().setSelected(1, true);
    gravar();
    EXPECT_FALSE(janela->Carregado());

    // Closes at the last fuelling, 1250. The mechanical totaliser adds the nozzle's difference of
    // 10, giving 1260, and the quantity sold is 1250 - 1000 = 250. Shift 5 opens at the same two
    // readings, so nothing sold falls between the shifts.
    EXPECT_DOUBLE_EQ(daResponsabilidade(4, 2, "No_EncerranteEletronicoFechamento").paraDouble(), 1250);
    EXPECT_DOUBLE_EQ(daResponsabilidade(4, 2, "No_EncerranteMecanicoFechamento").paraDouble(), 1260);
    EXPECT_DOUBLE_EQ(daResponsabilidade(4, 2, "Qt_Venda").paraDouble(), 250);
    EXPECT_DOUBLE_EQ(daResponsabilidade(turno, 2, "No_EncerranteEletronicoAbertura").paraDouble(), 1250);
    EXPECT_DOUBLE_EQ(daResponsabilidade(turno, 2, "No_EncerranteMecanicoAbertura").paraDouble(), 1260);
    EXPECT_EQ(daResponsabilidade(turno, 2, "Dt_RespBomba").paraData(), relogio.agoraEmSegundos());
    EXPECT_DOUBLE_EQ(daResponsabilidade(turno, 2, "Qt_Venda").paraDouble(), 0);
    // With no earlier responsibility to close, the opening reading is still that of the nozzle's
    // last fuelling.
    EXPECT_DOUBLE_EQ(daResponsabilidade(turno, 5, "No_EncerranteEletronicoAbertura").paraDouble(), 500);
    // The three are shift 4's on nozzle 2 and shift 5's on nozzles 2 and 5.
    EXPECT_EQ(responsabilidades(), 3) << "nozzle 1, already the shift's, gets none";
    for (int bico : {1, 2, 5})
        EXPECT_EQ(doBico(bico, "Cd_Caixa").paraLong(), turno) << bico;
    // What was left of the previous release goes with the hand-over, so it does not pass to the
    // new shift.
    EXPECT_FALSE(doBico(2, "Ic_BaixaAutomatica").paraBoolean());
    EXPECT_TRUE(doBico(2, "Cd_Veiculo").ehNull());
    EXPECT_EQ(doBico(3, "Cd_Caixa").paraLong(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM PonVen WHERE Cd_PonVen = 2")).paraLong(), turno);
    // Lists the nozzles ticked at the save, including nozzle 1, which the shift already held.
    EXPECT_EQ(titulos, QStringList{QStringLiteral("TROCA TURNO-B:1,2,5-CX:5-ANA")});
}

// A flag another station cleared on the nozzle's row after the screen read
// it stays cleared, and the hand-over still names the open shift.
TEST_F(ResponsabilidadesCaixaTest, FlagLimpoPorOutraConexaoNaoDesfazACaixa)
{
    abrir();
    // Has to come after abrir(): the screen has read the flag as 1 by then, and writing back what
    // it read would set it again.
    pelaOutra(QStringLiteral("UPDATE Bomba SET Fl_AutorizarAbastecimento = 0 WHERE Cd_Bomba = 2"));
    bicos().setSelected(1, true);
    gravar();
    EXPECT_EQ(doBico(2, "Cd_Caixa").paraLong(), turno);
    EXPECT_FALSE(doBico(2, "Fl_AutorizarAbastecimento").paraBoolean());
    EXPECT_DOUBLE_EQ(daResponsabilidade(4, 2, "Qt_Venda").paraDouble(), 250);
}

// A failure inside a nozzle's hand-over (here the new responsibility
// refused for want of a date) undoes all of it: the earlier responsibility
// stays open, the row keeps its shift, nothing is printed and the screen
// stays open with its buttons.
TEST_F(ResponsabilidadesCaixaTest, FalhaDesfazAPassagemDoBico)
{
    abrir();
    bicos().setSelected(1, true);
    pontos().setSelected(1, true);
    // Set after the window is loaded, so it is the save that finds no date for the new
    // responsibility.
    relogio.definir(Data::zero());
    caixas.esperar(erro(QStringLiteral("Erro:\r01) É obrigatório informar a data.")), vbOK);
    gravar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(janela->Carregado());
    EXPECT_TRUE(janela->controle<QPushButton>("cmdGravarFechar")->isEnabled());
    EXPECT_EQ(doBico(2, "Cd_Caixa").paraLong(), 4);
    // The hand-over clears this flag when it succeeds, so finding it still set shows that the
    // nozzle's row was not changed.
    EXPECT_TRUE(doBico(2, "Ic_BaixaAutomatica").paraBoolean());
    EXPECT_DOUBLE_EQ(daResponsabilidade(4, 2, "Qt_Venda").paraDouble(), 0);
    EXPECT_TRUE(daResponsabilidade(4, 2, "No_EncerranteEletronicoFechamento").ehNull());
    EXPECT_EQ(responsabilidades(), 1);
    // Sale point 2 was ticked too, but the failure on the nozzle keeps it from being taken.
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM PonVen WHERE Cd_PonVen = 2")).paraLong(), 0);
    EXPECT_TRUE(titulos.isEmpty());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("ResponsabilidadesCaixa.cmdGravarFechar_Click")));
}

// A row that keeps showing the earlier shift (here a trigger puts it back)
// is written and read eleven times, 500 ms apart, then the save stops with
// nothing of that nozzle committed.
TEST_F(ResponsabilidadesCaixaTest, PassagemQueNaoFicaDesisteAposOnzeTentativas)
{
    // The trigger is written for each engine. In PL/pgSQL it needs a function, and running BEFORE
    // the update it can change the row on its way in.
    if (banco.cdBD() == 21) {
        executar(QStringLiteral("CREATE FUNCTION volta_caixa() RETURNS trigger AS 'BEGIN NEW.Cd_Caixa := 4; "
                                "RETURN NEW; END' LANGUAGE plpgsql"));
        executar(QStringLiteral("CREATE TRIGGER volta_caixa BEFORE UPDATE ON Bomba FOR EACH ROW "
                                "WHEN (NEW.Cd_Bomba = 2) EXECUTE FUNCTION volta_caixa()"));
    } else {
        // SQLite cannot assign to NEW, so the trigger puts shift 4 back with a second UPDATE after
        // the first; triggers there do not fire themselves again by default. The macro stops the
        // test if the helper fails, since a fatal failure inside it would end the helper alone.
        ASSERT_NO_FATAL_FAILURE(teste::criarGatilhoNoSQLite(
            banco, QStringLiteral("CREATE TRIGGER volta_caixa AFTER UPDATE ON Bomba WHEN NEW.Cd_Bomba = 2 "
                                  "BEGIN UPDATE Bomba SET Cd_Caixa = 4 WHERE Cd_Bomba = 2; END")));
    }
    abrir();
    bicos().setSelected(1, true);
    caixas.esperar({QStringLiteral("Nao foi possivel gravar a responsabilidade na bomba"),
                    QStringLiteral("Erro na alteracao da bomba"), vbOKOnly, vbCritical},
                   vbOK);
    gravar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    // Eleven attempts have ten waits between them; there is none after the last.
    EXPECT_EQ(relogio.sonos(), std::vector<int>(10, ResponsabilidadesCaixa::EsperaEntreTentativas));
    EXPECT_TRUE(janela->Carregado());
    EXPECT_TRUE(janela->controle<QPushButton>("cmdFecharSemGravar")->isEnabled());
    EXPECT_TRUE(daResponsabilidade(4, 2, "No_EncerranteEletronicoFechamento").ehNull());
    // The trigger puts back only Cd_Caixa, so this flag still being set comes from the rollback
    // and not from the trigger.
    EXPECT_TRUE(doBico(2, "Ic_BaixaAutomatica").paraBoolean()) << "rolled back";
    EXPECT_EQ(responsabilidades(), 1);
    EXPECT_TRUE(titulos.isEmpty());
}

// Nothing newly ticked: nothing written, the report still printed.
TEST_F(ResponsabilidadesCaixaTest, SemNadaNovoSoORelatorio)
{
    // Nozzle 1 and the sale points are freed before the window loads, so it opens with nothing
    // ticked.
    executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 0 WHERE Cd_Bomba = 1"));
    executar(QStringLiteral("UPDATE PonVen SET Cd_Caixa = 0"));
    abrir();
    gravar();
    // The list of nozzles in the title is empty, while the shift and the cashier are still named.
    EXPECT_EQ(titulos, QStringList{QStringLiteral("TROCA TURNO-B:-CX:5-ANA")});
    EXPECT_EQ(responsabilidades(), 1);
    // Saving with nothing ticked does not take over a free nozzle.
    EXPECT_EQ(doBico(1, "Cd_Caixa").paraLong(), 0);
}

}  // namespace
