// Thirty days of a station (250 dispensings and 400 coupons a day, from the
// bench's station maker with its till side; 2 small days at the small size)
// closed through the main window's closing command, its period dialog
// answered and every box taken as it comes, beside the thirty calls of the
// closing window alone on the same data, stopping where the command stops.
// Each path has its own database, filled alike; both must end on the same
// last closed day with the same closing records, and the command must have
// said what the window's outcome calls for. SQLite; prints the days closed,
// both times and the ratio.
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagem.h"
#include "Catalogo.h"
#include "CheckBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DTPicker.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ExecutorModal.h"
#include "FecharDia.h"
#include "ModuleVarnelo.h"
#include "PastaDeProgramaTemporaria.h"
#include "PeriodoFechamentoDiario.h"
#include "Principal.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include "Escala.h"
#include "PostoComCaixa.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const QDate primeiroDia(2025, 3, 1);
const int dias = Escala::de(30, 2);
const QDate ultimoDia = primeiroDia.addDays(dias - 1);

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.abastecimentosPorDia = Escala::de(250, 24);
    return t;
}
TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(350, 30);
    // Every cash sale settled, so that the days close.
    t.recebimentos = t.cupons;
    t.digitados = 2;
    return t;
}

// Every box answered with its last button (No of a question), its text kept.
class CaixasDaBancada : public CaixaMensagem {
public:
    CaixasDaBancada() : m_anterior(instalar(this)) {}
    ~CaixasDaBancada() override { instalar(m_anterior); }
    CaixasDaBancada(const CaixasDaBancada&) = delete;
    CaixasDaBancada& operator=(const CaixasDaBancada&) = delete;

    QStringList textos;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString&, BotoesMsgBox botoes, IconeMsgBox,
                          BotaoPadraoMsgBox) override
    {
        textos << texto;
        return botoes == vbYesNo ? vbNo : vbOK;
    }

private:
    CaixaMensagem* m_anterior;
};

// The closing's period dialog answered as the user does: the last day as
// the end, then "&Ok".
class PeriodoDaBancada : public ExecutorModal {
public:
    PeriodoDaBancada() : m_anterior(instalar(this)) {}
    ~PeriodoDaBancada() override { instalar(m_anterior); }
    PeriodoDaBancada(const PeriodoDaBancada&) = delete;
    PeriodoDaBancada& operator=(const PeriodoDaBancada&) = delete;

protected:
    int rodar(QDialog& dialogo) override
    {
        if (auto* periodo = qobject_cast<PeriodoFechamentoDiario*>(&dialogo)) {
            periodo->Dt_Final().setValue(Data::civil(ultimoDia));
            periodo->findChild<QPushButton*>(QStringLiteral("CmdOk"))->click();
        }
        return 0;
    }

private:
    ExecutorModal* m_anterior;
};

// The module on a new SQLite database holding the station's days, none of
// them closed, its ledger rows' running values zeroed; the clock on the
// morning after the last day.
struct Posto {
    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;
    RelogioFalso relogio{Data::civil(ultimoDia.addDays(1), QTime(9, 0))};

    Posto()
    {
        Catalogo::padrao().tornarAtual();
        ModuleVarnelo::IniciarVariaveisGlobais();
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        sistema.ObVO().Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        PostoComCaixa posto(c, 1, tamanhoDoPosto(), tamanhoDoCaixa());
        posto.cadastrar();
        posto.escreverDias(primeiroDia, dias);
        // The ledger rows' running values zeroed, as rows never recalculated hold them.
        c.Execute(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 0, Vl_CustoMedio = 0, Vl_CredIcmsMedio = 0"));
        // The products' margin booked to one account of the chart.
        c.Execute(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                                 "Cd_Nivel3) VALUES (1, 201, 1, 2, 1)"));
        c.Execute(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201"));
        c.Execute(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                 "Ic_VendeCombustiveis) VALUES ('A1', 'POSTO', 1)"));
        const QString vespera = DialetoSql::date(Data::civil(primeiroDia.addDays(-1)));
        c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = 'A1', Dt_UltimoFechamento = %1, "
                                 "Dt_InicialContEstoque = %1")
                      .arg(vespera));
        sistema.FecharConexao(QStringLiteral("Bench"));
        ModuleVarnelo::ConsultarEmpresaUsuaria();
        ModuleVarnelo::ConsultarAtividadeEconomica();
        VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
        usuario.Cd_PessoaUsuaria = 1;
        usuario.FlEFecDiario_I = Fl_OpcaoPermitida;
    }
    ~Posto() { ModuleVarnelo::Descarregar(); }

    // The last closed day and every closing record's day and text.
    QString desfecho()
    {
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QString texto = rs.Fields(0).Value().paraData().toString(Qt::ISODate);
        db::Recordset registros;
        registros.Open(QStringLiteral("SELECT Dt_FecDiario, Ds_Resultado FROM FecDiario ORDER BY Dt_FecDiario"),
                       &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !registros.Eof(); registros.MoveNext())
            texto += QLatin1Char('|') + registros.Fields(0).Value().paraData().toString(Qt::ISODate) +
                     QLatin1Char(' ') + registros.Fields(1).Value().paraString();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return texto;
    }
};

std::map<std::string, QString> desfechos;
std::map<std::string, QStringList> caixasVistas;
// What stopped the window's run when a day raised, as the command's handler
// would report it.
QStringList erros;

void BM_PeloComando(benchmark::State& state)
{
    Posto posto;
    CaixasDaBancada caixas;
    PeriodoDaBancada periodo;
    Principal janela;
    QAction* fechamento = janela.menuBar()->findChild<QAction*>(QStringLiteral("mnuMovFechamentoDiario"));
    for (auto _ : state)
        fechamento->trigger();
    desfechos["comando"] = posto.desfecho();
    caixasVistas["comando"] = caixas.textos;
}

// The window's calls as the command makes them, without the command.
void BM_SoAJanela(benchmark::State& state)
{
    Posto posto;
    CaixasDaBancada caixas;
    for (auto _ : state) {
        FecharDia tela;
        tela.Mostrar();
        for (QDate d = primeiroDia; d <= ultimoDia; d = d.addDays(1)) {
            QString texto;
            const QDateTime dia = Data::civil(d);
            try {
                if (!tela.fecharDia(dia, texto, false, ModuleVarnelo::EUltimoDiaDoMes(dia)))
                    break;
            } catch (const Erro& e) {
                erros << e.descricao() + QStringLiteral(" (") + e.fonte() + QLatin1Char(')');
                break;
            }
        }
        tela.Unload();
    }
    desfechos["janela"] = posto.desfecho();
    caixasVistas["janela"] = caixas.textos;
}

BENCHMARK(BM_PeloComando)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SoAJanela)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("VEXO_TEST_BD", "sqlite");
    return executarBancadaDeTela(
        argc, argv, "BM_PeloComando", "BM_SoAJanela", "closing through the command / through the window alone", 1.1,
        [] {
            const QString fechadoAte = Data::civil(ultimoDia).toString(Qt::ISODate);
            const bool todos = desfechos["janela"].startsWith(fechadoAte);
            const QStringList& vistas = caixasVistas["comando"];
            // The command's one box: its completion, the failed day's box, or the
            // text of what the day raised.
            const QString esperada = !erros.isEmpty() ? erros.front().section(QStringLiteral(" ("), 0, 0)
                                     : todos          ? QStringLiteral("Fechamento concluído com sucesso.")
                                                      : QStringLiteral("O Fechamento NÃO foi concluído com sucesso.");
            const bool disse = vistas.size() == 1 && vistas.front().startsWith(esperada);
            const bool concordam =
                desfechos["comando"] == desfechos["janela"] && disse && caixasVistas["janela"].isEmpty();
            if (!concordam)
                std::printf("The paths disagree:\n  command: %s\n  window:  %s\n  boxes: %s\n",
                            qPrintable(desfechos["comando"].left(300)), qPrintable(desfechos["janela"].left(300)),
                            qPrintable(vistas.join(QStringLiteral(" / ")).left(600)));
            const int fechados = static_cast<int>(desfechos["janela"].count(QLatin1Char('|')));
            std::printf("%d of %d days closed or failed by both paths\n", fechados, dias);
            if (!erros.isEmpty())
                std::printf("a day raised, which ended both runs: %s\n", qPrintable(erros.front()));
            return concordam;
        });
}
