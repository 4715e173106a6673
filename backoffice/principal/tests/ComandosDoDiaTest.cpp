#include "../../modulo/tests/ModuloDaRetaguardaNoBanco.h"

#include "BOUsuario.h"
#include "CorreioDeErro.h"
#include "DTPicker.h"
#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "JanelaFormularioDialogo.h"
#include "Principal.h"
#include "VOUsuario.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

QDateTime dia(int d, int mes = 3)
{
    return Data::civil(QDate(2024, mes, d));
}

// What the keys of a period dialog do: a date typed over the focused
// picker's day, month and year, Enter to the next control, Alt+letter.
void digitarData(const QString& ddmmaaaa)
{
    DigitacaoNoFoco::digitar(ddmmaaaa);
}
void proximo()
{
    DigitacaoNoFoco::teclar(Qt::Key_Return);
}
void alt(Qt::Key letra)
{
    DigitacaoNoFoco::teclar(letra, Qt::AltModifier);
}

// The main window of company 1, days closed up to 29/02/2024 and the
// clock on 05/03/2024; the logged user may close and reopen days.
class ComandosDoDiaTest : public ModuloDaRetaguardaNoBanco {
protected:
    void SetUp() override
    {
        ModuloDaRetaguardaNoBanco::SetUp();
        if (IsSkipped())
            return;
        ultimoFechamento(dia(29, 2));
        VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
        usuario.FlEFecDiario_I = Fl_OpcaoPermitida;
        usuario.FlEFecDiario_E = Fl_OpcaoPermitida;
        janela = std::make_unique<Principal>();
        anterior = CorreioDeErro::instalar([this](const QUrl& url) {
            correios.push_back(url);
            return clienteDeCorreio;
        });
    }
    void TearDown() override
    {
        if (!IsSkipped())
            CorreioDeErro::instalar(anterior);
        janela.reset();
        ModuloDaRetaguardaNoBanco::TearDown();
    }

    void ultimoFechamento(const QDateTime& d)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(d)));
        ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
    }
    QDateTime ultimoFechamento()
    {
        return ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"))
            .paraData();
    }
    int32_t contar(const QString& tabelaECondicao)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM ") + tabelaECondicao).paraLong();
    }

    // The menu entry chosen; the period dialog, when one comes, answered by
    // the keys, seen with its presets first.
    struct Presets {
        QDateTime inicio, fim;
        bool inicioLivre, fimLivre;
    };
    void escolher(const char* entrada, const QString& dialogo = {}, std::function<void()> teclas = {},
                  std::function<void(QDialog&)> ver = {})
    {
        if (!dialogo.isEmpty())
            modais.esperar(dialogo, [teclas, ver](QDialog& d) {
                d.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
                if (ver)
                    ver(d);
                teclas();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
            });
        QAction* acao = janela->menuBar()->findChild<QAction*>(QLatin1String(entrada));
        ASSERT_TRUE(acao);
        ASSERT_TRUE(acao->isEnabled());
        acao->trigger();
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    static void verPresets(QDialog& d, const Presets& p)
    {
        const auto* inicio = d.findChild<DTPicker*>(QStringLiteral("Dt_Inicial"));
        const auto* fim = d.findChild<DTPicker*>(QStringLiteral("Dt_Final"));
        EXPECT_EQ(inicio->Value().date(), p.inicio.date());
        EXPECT_EQ(fim->Value().date(), p.fim.date());
        EXPECT_EQ(inicio->isEnabled(), p.inicioLivre);
        EXPECT_EQ(fim->isEnabled(), p.fimLivre);
    }

    std::unique_ptr<Principal> janela;
    teste::ExecutorModalRoteirizado modais;
    std::vector<QUrl> correios;
    bool clienteDeCorreio = true;
    CorreioDeErro::Abridor anterior;
};

const Caixa semDireito{QStringLiteral("Você não está autorizado a realizar esse procedimento"),
                       QStringLiteral("Procedimento não autorizado"), vbOKOnly, vbExclamation};
const Caixa erroNaData{QStringLiteral("Data final nao pode ser menor que a inicial."), QStringLiteral("Erro na data"),
                       vbOKOnly, vbExclamation};

Caixa exclamacao(const QString& texto, const QString& titulo)
{
    return {texto, titulo, vbOKOnly, vbExclamation};
}
Caixa informacao(const QString& texto, const QString& titulo)
{
    return {texto, titulo, vbOKOnly, vbInformation};
}

// Every refusal ends before a day is touched: no map written, the last
// closed day kept.
TEST_F(ComandosDoDiaTest, MapaResumoRecusas)
{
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
             digitarData(QStringLiteral("29022024"));
             alt(Qt::Key_O);
         },
         {exclamacao(QStringLiteral("Não é permitido gerar mapa resumo para dia fechado, o último dia fechado foi:"
                                    "29/02/2024."),
                     QStringLiteral("Data inicial inválida"))}},
        {"hoje", true,
         [] {
             proximo();
             digitarData(QStringLiteral("05032024"));
             alt(Qt::Key_O);
         },
         {exclamacao(QStringLiteral("É permitido gerar mapa resumo ECF até ontem, data iguais a hoje ou futura não é "
                                    "permitido."),
                     QStringLiteral("Data final inválida"))}},
        {"final antes do inicial", true,
         [] {
             digitarData(QStringLiteral("03032024"));
             proximo();
             digitarData(QStringLiteral("02032024"));
             alt(Qt::Key_O);
         },
         {erroNaData}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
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
    caixas.esperar(informacao(QStringLiteral("Geração de Mapa Resumo concluída com sucesso."),
                              QStringLiteral("Fechamento concluído")),
                   vbOK);
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); },
             [](QDialog& d) { verPresets(d, {dia(1), dia(4), true, true}); });
}

// The wait window's cancel, pressed before the first day is worked,
// names the day before the start.
TEST_F(ComandosDoDiaTest, MapaResumoCanceladoAntesDoPrimeiroDia)
{
    relogio.aoCeder = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* espera = qobject_cast<JanelaFormularioDialogo*>(w); espera && espera->isVisible() &&
                                                                          !espera->Ic_Cancelar())
                QTest::mouseClick(espera->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    };
    caixas.esperar(exclamacao(QStringLiteral("Geração de Mapa Resumo cancelada, tarefa realizada até dia: 29/02/2024"),
                              ModuleVarnelo::TituloAplicacao),
                   vbOK);
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); });
}

// A day whose printer's map cannot be made: the error reported and logged,
// then the run's end naming the day before it.
TEST_F(ComandosDoDiaTest, MapaResumoDiaComFalha)
{
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Dt_Movimento, Hr_Emissao, Vl_Total, Ic_CupomConcluido, Ic_Excluido) "
                            "VALUES (1, 7, 1, %1, %1, '10:00:00', 10, 1, 0)")
                 .arg(DialetoSql::date(dia(3))));
    caixas.esperar({QStringLiteral("Erro na inclusão automática do Mapa Resumo ECF"), ModuleVarnelo::TituloAplicacao,
                    vbOKOnly, vbCritical},
                   vbOK);
    caixas.esperar(exclamacao(QStringLiteral("Geração de Mapa Resumo concluída com erro, tarefa realizada até dia: "
                                             "02/03/2024"),
                              ModuleVarnelo::TituloAplicacao),
                   vbOK);
    escolher("mnuMovGeracaoMapaResumoECF", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); });
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Erro na inclusão automática do Mapa Resumo ECF")));
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Principal.mnuMovGeracaoMapaResumoECF_Click, "
                                                   "Principal.mnuMovGeracaoMapaResumoECF_Click")));
}

// A company that never closed a day starts at its first day of movement,
// or at yesterday when it has none.
TEST_F(ComandosDoDiaTest, SemFechamentoComecaNoPrimeiroDiaDeMovimento)
{
    ultimoFechamento(Data::zero());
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
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!c.movimento.isEmpty())
            executar(c.movimento);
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
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                            "Qt_EstoqueInicial, Qt_Estoque) VALUES (1, 21, 'P21', 0, 1, 0, 99)"));
    int lancamento = 0;
    for (const auto& [d, quantidade, saldo] : {std::tuple{dia(28, 2), 10, 10}, std::tuple{dia(2), 4, 99}})
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "No_Tipo, Qt_Unidade, Vl_Unitario, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio) "
                                "VALUES (1, %1, 21, %2, 12, %3, 1, %4, 1, 0)")
                     .arg(++lancamento)
                     .arg(DialetoSql::date(d))
                     .arg(quantidade)
                     .arg(saldo));
    const auto saldoDe02 = [this] {
        return ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE Cd_LancamentoCardex = 2")).paraDouble();
    };
    ultimoFechamento(dia(2));
    caixas.esperar(informacao(QStringLiteral("Estoque atualizado com sucesso!"), QStringLiteral("Estoque atualizado")),
                   vbOK);
    escolher("mnuFerramentasRecalcularEstoque");
    EXPECT_DOUBLE_EQ(saldoDe02(), 99) << "a closed day's row is not rewritten";

    ultimoFechamento(dia(29, 2));
    caixas.esperar(informacao(QStringLiteral("Estoque atualizado com sucesso!"), QStringLiteral("Estoque atualizado")),
                   vbOK);
    escolher("mnuFerramentasRecalcularEstoque");
    EXPECT_DOUBLE_EQ(saldoDe02(), 14);
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 21")).paraDouble(), 14);
}

}  // namespace
