// The cash-closing screen on the bench station (the tests' database,
// VEXO_TEST_BD): the last day's first shift, 400 coupons, 250 dispensings
// and their receipts, queried in the screen and closed by the immediate save
// of its situation list, beside BOCaixa's own calls for the same (read,
// recomputed and saved in a transaction). The shift is put back open before
// each run. Prints both in ms and their ratio; both must store the same
// totals.
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "Caixa.h"
#include "Catalogo.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const QDate primeiroDia(2025, 1, 1);
// At least one day is needed, as the shift number is worked out from the last day.
const int dias = Escala::de(30, 2);

// Holds the written station, the open screen and the shift that both paths close. The constructor
// writes and reads with its own connection and opens the screen last, when the rows it will search
// for exist.
struct Bancada : TelaDeBancada<Caixa> {
    int32_t turno = 0;
    VOCaixa chave;

    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        TamanhoDoPosto posto;
        posto.abastecimentosPorDia = 250;
        TamanhoDoCaixa caixa;
        caixa.cupons = 400;
        caixa.recebimentos = 500;
        PostoComCaixa estacao(conexao(), 1, posto, caixa);
        estacao.cadastrar();
        estacao.escreverDias(primeiroDia, dias);
        // Shifts are numbered from 1, two a day, so this is the first one of the last day: 2 x 29
        // + 1 = 59 for 30 days, and 3 for 2 days. A different number of shifts per day in the
        // station would need a different formula.
        turno = 2 * (dias - 1) + 1;
        // The shift closes as the office would find it: settled, concluded, in a group.
        conexao().Execute(QStringLiteral("INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (1, 'PISTA')"));
        conexao().Execute(QStringLiteral("UPDATE Caixa SET Cd_TipoCaixa = 1 WHERE Cd_Caixa = %1").arg(turno));
        conexao().Execute(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Caixa = %1").arg(turno));
        conexao().Execute(QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 1 WHERE Cd_Caixa = %1").arg(turno));
        conexao().Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = NULL"));
        // The company is read while the connection is still open and after the update above, so
        // the object holds the cleared closing date.
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        // The screen looks for the shift by cashier, opening date and sequence number, not by
        // Cd_Caixa. The shift is read once here to learn those values.
        BOCaixa lido;
        lido.setObBOSistema(&sistema);
        lido.ObVO().Cd_PessoaUsuaria = 1;
        lido.ObVO().Cd_Caixa = turno;
        lido.Consultar();
        // Kept as a copy, because lido ends with the constructor while the screen benchmark needs
        // the key on each iteration.
        chave = lido.ObVO();
        // The screen finds a shift by its cashier, who has a name.
        conexao().Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) SELECT %1, 'CAIXA' WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Pessoa WHERE Cd_Pessoa = %1)")
                              .arg(chave.Cd_Funcionario()));
        // Like the person above, the employee is inserted only when absent, so a cashier the
        // station already registered does not cause a duplicate key.
        conexao().Execute(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) SELECT 1, %1 WHERE "
                                         "NOT EXISTS (SELECT 1 FROM Funcionario WHERE Cd_PessoaUsuaria = 1 AND "
                                         "Cd_Funcionario = %1)")
                              .arg(chave.Cd_Funcionario()));
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlMFecCai_A"});
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    // Puts the situation back to 1 and clears the receipt, debit and credit totals, so what is
    // found there afterwards was stored by the run that followed. Without it, the second iteration
    // would start from a shift that is already closed.
    void reabrir()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        conexao().Execute(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1, Vl_Recebimentos = 0, Vl_TotDebitos = 0, "
                                         "Vl_TotCreditos = 0 WHERE Cd_Caixa = %1")
                              .arg(turno));
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
    // The stored totals the two paths must agree on.
    QString totais()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_Situacao, Vl_Recebimentos, Vl_TotDebitos, Vl_TotCreditos, Vl_Diferenca, "
                               "Vl_TotCombustiveisVend FROM Caixa WHERE Cd_Caixa = %1")
                    .arg(turno),
                &conexao(), db::adOpenStatic, db::adLockReadOnly);
        // The fields are joined in the order of the SELECT with the situation first, which is why
        // a closed shift's text begins with "2|". A null is spelled out so that it cannot compare
        // equal to an empty or zero value.
        QStringList r;
        for (int i = 0; i < 6; ++i) {
            const Variant v = rs.Fields(i).Value();
            r << (v.ehNull() ? QStringLiteral("Null") : v.paraString());
        }
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return r.join(QLatin1Char('|'));
    }
};

// Held by pointer so that main can destroy the screen at a chosen moment instead of leaving it to
// the end of the program.
std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

// The totals text of each path, under "tela" and "objeto". It lives outside Bancada because it is
// compared after the bench has been destroyed.
std::map<std::string, QString> gravado;

// The shift's key on the screen, read, and "FECHADO" chosen in the list.
void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    Caixa& tela = *b.tela;
    for (auto _ : state) {
        // Reopening the shift is a database write of its own and stays out of the measured time.
        state.PauseTiming();
        b.reabrir();
        state.ResumeTiming();
        // Going through 0 before 2 makes each iteration enter the same state anew, whatever the
        // previous one left on the form.
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(2);
        tela.controle<TextBox>("Cd_Funcionario")->setText(QString::number(b.chave.Cd_Funcionario()));
        tela.controle<DTPicker>("Dt_Abertura")->setValue(b.chave.Dt_Abertura);
        tela.controle<TextBox>("No_Sequencial")->setText(QString::number(b.chave.No_Sequencial));
        // The three key fields have to be filled in before this call, as they are what the search
        // goes by.
        tela.cmdBuscarDadosPersistidos_Click();
        // Choosing the entry is itself what saves the closing; no save call follows. It must come
        // after the search, when the shift is on the screen.
        tela.controle<ComboBox>("Cd_Situacao")->setListIndex(1);
    }
    // reabrir runs only at the start of an iteration, so the last closing is still stored when the
    // totals are read.
    gravado["tela"] = b.totais();
}

// The same through the business object's own calls.
void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.reabrir();
        state.ResumeTiming();
        // Opening and closing the connection count in the time of this path.
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        BOCaixa caixa;
        caixa.setObBOSistema(&b.sistema);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        caixa.ObVO().Cd_Caixa = b.turno;
        caixa.Consultar();
        // Set after Consultar, which would otherwise bring back the stored open situation, and
        // before the totals are recomputed and saved.
        caixa.ObVO().Cd_Situacao = Cd_SituacaoFechado;
        caixa.CalcularCaixa();
        // Only the save runs inside the transaction; reading and recomputing come before it. It is
        // committed before the connection is closed.
        TransacaoAberta transacao(b.sistema.ObVO(), QStringLiteral("Bench"));
        caixa.Salvar(false);
        transacao.gravar();
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
    gravado["objeto"] = b.totais();
}

BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    return executarBancadaDeTela(argc, argv, "BM_PelaTela", "BM_PeloObjeto",
                                 "shift closed through the screen / through BOCaixa", 1.5, [] {
                                     aBancada.reset();
                                     // A path that did not run leaves an empty text, and two empty
                                     // texts would be equal, hence the first test. The last one
                                     // requires situation 2, since two paths that both left the
                                     // shift open would agree as well.
                                     const bool concordam = !gravado["tela"].isEmpty()
                                                            && gravado["tela"] == gravado["objeto"]
                                                            && gravado["tela"].startsWith(QLatin1String("2|"));
                                     if (!concordam)
                                         std::printf("The paths disagree: %s / %s\n", qPrintable(gravado["tela"]),
                                                     qPrintable(gravado["objeto"]));
                                     return concordam;
                                 });
}
