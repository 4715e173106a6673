#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "Documento.h"
#include "EditingErrors.h"
#include "ErroLancado.h"
#include "Variant.h"

namespace {

// Behind the main window: customer 555 "CLIENTE TESTE" with a billed
// credit coupon in each of the receivables 10 and 11.
class ComandosDaRelacaoDeCuponsTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (555, 'CLIENTE TESTE')"));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 555)"));
        for (const int conta : {10, 11})
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                    " Dt_Movimento, Cd_Cliente, Tp_Venda, Fl_Fechada, Cd_ContaAReceber, Vl_TotalLiquido)"
                                    " VALUES (1, 9, %1, '2024-03-02 00:00:00', '2024-03-02 00:00:00', 555, 12, 'S', %1, 10)")
                         .arg(conta));
    }

    // Each input box answered in turn: the text typed and Enter, or Escape.
    void respostas(const QStringList& textos)
    {
        for (const QString& t : textos)
            responder(QStringLiteral("CaixaDeEntrada"), [t] {
                if (t == QLatin1String("<Esc>"))
                    teste::DigitacaoNoFoco::teclar(Qt::Key_Escape);
                else {
                    teste::DigitacaoNoFoco::digitar(t);
                    proximo();
                }
            });
    }

    teste::VisualizadorQueGuarda visualizador;
};

// The two numbers asked: an empty answer or Escape cancels; letters are
// refused and asked again, the first number kept; the first above the last
// stops; equal numbers give that one account.
TEST_F(ComandosDaRelacaoDeCuponsTest, IntervaloDeContas)
{
    const QString invalido = QStringLiteral("O número digitado, não é um número válido. Redigite");
    struct Caso {
        const char* nome;
        QStringList respostas;
        std::vector<Caixa> caixas;
        QStringList contas;  // of the report shown; none when empty
    };
    const Caso casos[] = {
        {"uma conta", {"10", "10"}, {}, {"10"}},
        {"duas contas", {"10", "11"}, {}, {"10", "11"}},
        {"vazia", {""}, {informacao(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"))}, {}},
        {"escape", {"10", "<Esc>"}, {informacao(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"))},
         {}},
        {"letras na inicial", {"ab", "11", "11"}, {exclamacao(invalido, QStringLiteral("Número inválido"))}, {"11"}},
        {"letras na final", {"10", "xy", "10"}, {exclamacao(invalido, QStringLiteral("Número inválido"))}, {"10"}},
        {"inicial maior", {"11", "10"},
         {exclamacao(QStringLiteral("Você digitou o número de conta a receber inicial, maior que o final. "
                                    "Relatório cancelado."),
                     QStringLiteral("conta a receber inicial maior que final"))},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        visualizador.documentos.clear();
        for (const Caixa& caixa : c.caixas)
            caixas.esperar(caixa, vbOK);
        respostas(c.respostas);
        const qsizetype antes = modais.executados().size();
        escolher("mnuRelAdmFatRelacaoCupons");
        // Every answer given to a box of its own: a refused one asked again.
        EXPECT_EQ(modais.executados().mid(antes),
                  QStringList(c.respostas.size(), QStringLiteral("CaixaDeEntrada")));
        ASSERT_EQ(visualizador.documentos.size(), c.contas.isEmpty() ? 0u : 1u);
        if (c.contas.isEmpty())
            continue;
        QStringList contas;
        for (const Pagina& p : visualizador.documentos.back()->paginas)
            contas << p.textos("Cd_ContaAReceber");
        EXPECT_EQ(contas, c.contas);
        EXPECT_EQ(visualizador.documentos.back()->paginas.front().textos("Nm_Relatorio"),
                  QStringList{"CUPONS A CRÉDITO FATURADO - REIMPRESSÃO"});
    }
}

// A number past 32 bits fails the command: its description shown, its
// source in the log under the command's name, no report.
TEST_F(ComandosDaRelacaoDeCuponsTest, NumeroGrandeDemaisFalha)
{
    const Erro erro = teste::erroDe([] { (void)Variant(QStringLiteral("3000000000")).paraLong(); });
    caixas.esperar(critica(erro.descricao(), ModuleVarnelo::TituloAplicacao), vbOK);
    respostas({"3000000000"});
    escolher("mnuRelAdmFatRelacaoCupons");
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(", Principal.mnuRelAdmFatRelacaoCupons_Click")))
        << logDoDia().toStdString();
}

// A window unloaded while in use (364) at the command's dialog: dropped in
// a period entry, reported like any failure in the receivable range.
TEST_F(ComandosDaRelacaoDeCuponsTest, TelaDescarregadaSoNaFaixaDeContas)
{
    struct Caso {
        const char* entrada;
        const char* dialogo;
        bool relatada;
    };
    const Caso casos[] = {
        {"mnuContVendaPorGrupoGeral", "PeriodoDiaMesAno", false},
        {"mnuRelAdmFatRelacaoCupons", "CaixaDeEntrada", true},
    };
    const Erro descarregada(ErroEdicao::TelaDescarregada, QStringLiteral("Object was unloaded"), QStringLiteral("Form_Load"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        if (c.relatada)
            caixas.esperar(critica(descarregada.descricao(), ModuleVarnelo::TituloAplicacao), vbOK);
        modais.esperar(QLatin1String(c.dialogo), [&descarregada](QDialog&) { throw descarregada; });
        escolher(c.entrada);
        EXPECT_TRUE(visualizador.documentos.empty());
        EXPECT_EQ(logDoDia().contains(QStringLiteral(", Principal.") + QLatin1String(c.entrada) + QStringLiteral("_Click")),
                  c.relatada)
            << logDoDia().toStdString();
    }
}

}  // namespace
