#include "Andamento.h"
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"
#include "PontoDeParada.h"

namespace {

// The progress window as the step drives it, each call noted.
class AndamentoNoRegistro : public Andamento {
public:
    explicit AndamentoNoRegistro(QStringList& registro) : m_registro(registro) {}
    void setCaption(const QString& c) override { m_registro << QStringLiteral("Caption=") + c; }
    void Show() override { m_registro << QStringLiteral("Show"); }
    void Hide() override { m_registro << QStringLiteral("Hide"); }
    bool Visible() const override { return true; }
    void Refresh() override { m_registro << QStringLiteral("Refresh"); }
    void Play() override {}
    void setAcao(const QString& a) override { m_registro << QStringLiteral("Acao=") + a; }
    float ProgressoMax() const override { return m_max; }
    void setProgressoMax(float m) override
    {
        m_max = m;
        m_registro << QStringLiteral("Max=%1").arg(m);
    }
    void setProgressoValue(float v) override { m_registro << QStringLiteral("Value=%1").arg(v); }
    void setPercentual(const QString& p) override { m_registro << QStringLiteral("Percentual=") + p; }

protected:
    void ajustarBotaoCancelar(bool, int) override {}

private:
    QStringList& m_registro;
    float m_max = 100;
};

class AtualizarVersoes48a60 : public PassoDeAtualizacao {
protected:
    void SetUp() override
    {
        PassoDeAtualizacao::SetUp();
        m_fabrica = Andamento::instalar([this] { return std::make_unique<AndamentoNoRegistro>(janela); });
    }
    void TearDown() override
    {
        PontoDeParada::instalarAcao({});
        Andamento::instalar(m_fabrica);
        PassoDeAtualizacao::TearDown();
    }

    // Coupon items of printer 2, coupon 1534, naming the stock-card rows given.
    void itensComCardex(const QList<QString>& lancamentos)
    {
        QStringList sqls{"INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Nm_Doc) VALUES "
                         "(1, 10, 1, 'NF-1'), (1, 11, 1, 'NF-2'), (1, 12, 1, 'NF-3')"};
        int item = 0;
        for (const QString& lancamento : lancamentos)
            sqls << QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                   "Dt_Emissao, No_Item, Cd_Produto, Cd_LancamentoCardex) VALUES "
                                   "(1, 2, 1534, '2005-03-01 00:00:00', %1, 1, %2)")
                        .arg(++item)
                        .arg(lancamento);
        semVerificar(sqls);
    }
    // The 3704 of a lost link at the first `vezes` tries of the step's operations.
    void falharCom3704(int vezes)
    {
        PontoDeParada::instalarAcao([this, vezes](const char* ponto) {
            if (QLatin1String(ponto) == QLatin1String("BPAtualizarBancoDeDados.tentativaDoPasso") && m_falhas++ < vezes)
                throw Erro(ErroNumero::ObjetoFechado, QStringLiteral("Operação não permitida com o objeto fechado."),
                           QStringLiteral("Recordset.Open"));
        });
    }

    QStringList janela;

private:
    Andamento::Fabrica m_fabrica;
    int m_falhas = 0;
};

QStringList linhaDoProgresso(int n, const char* percentual)
{
    return {QStringLiteral("Caption=Atualização do banco de dados"),
            QStringLiteral("Acao=Acrescentando nº do item ao registro do Cardex"), QStringLiteral("Value=%1").arg(n),
            QStringLiteral("Percentual=") + QLatin1String(percentual), QStringLiteral("Refresh")};
}

// Each item's stock-card row takes "CF-printer-coupon-item"; a row no item
// names keeps its text, an item naming none is passed over. The window
// counts the rows: "33%" after 1 of 3, "100%" at the last.
TEST_F(AtualizarVersoes48a60, DocumentoDoCardexDosItens)
{
    if (!naVersao(47))
        GTEST_SKIP() << "banco de teste indisponivel";
    itensComCardex({"10", "NULL", "12"});
    atualizarAte(48);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Nm_Doc FROM Cardex ORDER BY 1")),
              (QStringList{"10|CF-2-1534-1", "11|NF-2", "12|CF-2-1534-3"}));
    const QStringList esperado = QStringList{"Caption=Atualização do banco de dados", "Show", "Max=3"} +
                                 linhaDoProgresso(1, "33%") + linhaDoProgresso(2, "67%") + linhaDoProgresso(3, "100%") +
                                 QStringList{"Hide"};
    EXPECT_EQ(janela, esperado);
}

// The stock-card row is found by its number alone, whatever company holds
// it or the item names; a number no row holds changes nothing. While the
// items are written the card has an index leading with that number (a year
// of items would otherwise scan the whole card once each), and the step
// leaves the card's indexes as it found them.
TEST_F(AtualizarVersoes48a60, CardexAchadoPeloNumero)
{
    struct Caso {
        const char* nome;
        int empresa, item, lancamento;  // the coupon item's
        QStringList cardex;
    };
    const Caso casos[] = {
        {"duas empresas com o número", 1, 1, 10, {"1|10|CF-2-1534-1", "1|11|NF-2", "2|10|CF-2-1534-1"}},
        {"item de outra empresa", 2, 4, 11, {"1|10|NF-1", "1|11|CF-2-1534-4", "2|10|NF-3"}},
        {"número sem linha", 1, 2, 99, {"1|10|NF-1", "1|11|NF-2", "2|10|NF-3"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (!naVersao(47))
            GTEST_SKIP() << "banco de teste indisponivel";
        semVerificar({"INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Nm_Doc) VALUES "
                      "(1, 10, 1, 'NF-1'), (1, 11, 1, 'NF-2'), (2, 10, 1, 'NF-3')",
                      QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Item, Cd_LancamentoCardex, "
                                     "No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_Produto) "
                                     "VALUES (%1, %2, %3, 2, 1534, '2005-03-01 00:00:00', 1)")
                          .arg(caso.empresa)
                          .arg(caso.item)
                          .arg(caso.lancamento)});
        const std::optional<FormaDaTabela> antes = tabela(QStringLiteral("Cardex"));
        bool indexado = false;
        PontoDeParada::instalarAcao([&](const char* ponto) {
            if (QLatin1String(ponto) != QLatin1String("BPAtualizarBancoDeDados.tentativaDoPasso"))
                return;
            const std::optional<FormaDaTabela> cardex = EsquemaNoBanco::lerTabela(conexao(), QStringLiteral("Cardex"));
            indexado = std::any_of(cardex->indices.begin(), cardex->indices.end(), [](const auto& i) {
                return i.colunas.value(0).compare(QLatin1String("Cd_LancamentoCardex"), Qt::CaseInsensitive) == 0;
            });
        });
        atualizarAte(48);
        PontoDeParada::instalarAcao({});
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_LancamentoCardex, Nm_Doc FROM Cardex ORDER BY 1, 2")),
                  caso.cardex);
        EXPECT_TRUE(indexado);
        semDiferencas(EsquemaNoBanco::diferencas(*antes, *tabela(QStringLiteral("Cardex"))));
    }
}

// An empty item table: the window shown and unloaded, its maximum untouched.
TEST_F(AtualizarVersoes48a60, SemItensSoMostraAJanela)
{
    if (!naVersao(47))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(48);
    EXPECT_EQ(janela, (QStringList{"Caption=Atualização do banco de dados", "Show", "Hide"}));
    EXPECT_EQ(versao(), 48);
}

// A lost link (3704) is tried again after 1000 ms: once, the step goes on;
// on every one of the ten tries, the step fails with it, the window is
// unloaded and the version stays.
TEST_F(AtualizarVersoes48a60, Retentativa3704)
{
    if (!naVersao(47))
        GTEST_SKIP() << "banco de teste indisponivel";
    itensComCardex({"10"});
    falharCom3704(1);
    atualizarAte(48);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Doc FROM Cardex WHERE Cd_LancamentoCardex = 10")), QStringList{"CF-2-1534-1"});
    EXPECT_EQ(relogio.sonos(), std::vector<int>{1000});

    EXPECT_TRUE(naVersao(47));
    janela.clear();
    falharCom3704(100);
    const Erro e = teste::erroDe([&] { atualizarAte(48); });
    EXPECT_EQ(e.numero(), ErroNumero::ObjetoFechado);
    EXPECT_EQ(e.fonte(), QStringLiteral("Recordset.Open -> BPAtualizarBancoDeDados.AtualizarVersao48,  -> "
                                        "BPAtualizarBancoDeDados.Atualizar"));
    EXPECT_EQ(relogio.sonos().size(), 1u + 9u);
    EXPECT_EQ(janela.last(), QStringLiteral("Hide"));
    EXPECT_EQ(versao(), 47);
}

// The items' updates go to the server together: one the card refuses (two
// items of two companies naming the same document, against a unique index
// the station made) fails the step naming it, none of the rows changes and
// the version stays; without the index the step, run again, goes through.
TEST_F(AtualizarVersoes48a60, DocumentoRecusadoFalhaOPassoSemGravarNada)
{
    if (!naVersao(47))
        GTEST_SKIP() << "banco de teste indisponivel";
    QStringList sqls{"INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Nm_Doc) VALUES "
                     "(1, 10, 1, 'NF-1'), (1, 11, 1, 'NF-2'), (1, 12, 1, 'NF-3')"};
    for (const auto& [empresa, lancamento] : {std::pair{1, 10}, std::pair{1, 12}, std::pair{2, 11}})
        sqls << QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                               "Dt_Emissao, No_Item, Cd_Produto, Cd_LancamentoCardex) VALUES "
                               "(%1, 2, 1534, '2005-03-01 00:00:00', %2, 1, %3)")
                    .arg(empresa)
                    .arg(lancamento == 12 ? 2 : 1)
                    .arg(lancamento);
    semVerificar(sqls);
    executar(QStringLiteral("CREATE UNIQUE INDEX Unico_Cardex_Doc ON Cardex (Nm_Doc)"));
    const QStringList antes = linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Nm_Doc FROM Cardex ORDER BY 1"));
    const Erro e = teste::erroDe([&] { atualizarAte(48); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade) << e.descricao().toStdString();
    for (const char* dito : {"\"UPDATE Cardex SET Nm_Doc = ...\"", "de 3 do texto: o texto todo foi desfeito"})
        EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(dito))) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BPAtualizarBancoDeDados.AtualizarVersao48"))) << e.fonte().toStdString();
    EXPECT_EQ(versao(), 47);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Nm_Doc FROM Cardex ORDER BY 1")), antes);

    executar(QStringLiteral("DROP INDEX Unico_Cardex_Doc"));
    atualizarAte(48);
    EXPECT_EQ(versao(), 48);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Nm_Doc FROM Cardex ORDER BY 1")),
              (QStringList{"10|CF-2-1534-1", "11|CF-2-1534-1", "12|CF-2-1534-2"}));
}

// The payment terms' foreign key checks the customers: one naming terms
// its company lacks fails the step; Null terms do not hinder it.
TEST_F(AtualizarVersoes48a60, CondicaoDePagamentoDoCliente)
{
    for (const auto& [pagamento, aceita] : {std::pair{"NULL", true}, std::pair{"7", false}}) {
        SCOPED_TRACE(pagamento);
        if (!naVersao(48))
            GTEST_SKIP() << "banco de teste indisponivel";
        semVerificar({QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_Pag) VALUES (1, 1, %1)")
                          .arg(QLatin1String(pagamento))});
        if (aceita) {
            atualizarAte(49);
            const auto cliente = tabela(QStringLiteral("Cliente"));
            EXPECT_TRUE(std::any_of(cliente->estrangeiras.begin(), cliente->estrangeiras.end(),
                                    [](const auto& e) { return e.tabelaPai.toLower() == QStringLiteral("conpag"); }));
            EXPECT_EQ(versao(), 49);
        } else {
            EXPECT_EQ(teste::erroDe([&] { atualizarAte(49); }).numero(), ErroNumero::ViolacaoIntegridade);
            EXPECT_EQ(versao(), 48);
        }
    }
}

// Step 52 marks no stored dispensing as a gauging one; step 53 fills each
// company's opening grand totals from its own printer's day before, adds
// the closing's result text and settles company 1's dispensings of 0.
TEST_F(AtualizarVersoes48a60, AfericaoEGrandesTotais)
{
    if (!naVersao(51))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
        "INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, Vl_Total, Ic_Baixado) VALUES "
        "(1, 1, 0, 0), (1, 2, 5, 0), (2, 3, 0, 0)",
        "INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes, Vl_GTotalInicial, "
        "Vl_GTotalFinal) VALUES "
        "(1, '2005-03-01 00:00:00', 1, 1, 100, 250.456), (1, '2005-03-02 00:00:00', 1, 2, 0, 300), "
        "(2, '2005-03-01 00:00:00', 1, 1, 10, 70), (2, '2005-03-02 00:00:00', 1, 2, 0, 90), "
        "(1, '2005-03-05 00:00:00', 1, 3, 0, 400), (1, '2005-01-20 00:00:00', 1, 4, 0, 1)",
    });
    atualizarAte(53);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_Afericao, Ic_Baixado FROM Abastecimento ORDER BY Cd_Abastecimento")),
              (QStringList{"False|True", "False|False", "False|False"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Qt_ContReducoes, Vl_GTotalInicial FROM MapaResumoECF "
                                    "ORDER BY 1, 2")),
              (QStringList{"1|1|100", "1|2|250,46", "1|3|0", "1|4|0", "2|1|10", "2|2|70"}));
    EXPECT_TRUE(tabela(QStringLiteral("FecDiario"))->temColuna(QStringLiteral("Ds_Resultado")));
}

// Step 56's table with its key, step 57's two columns, and step 60's reset
// of products whose code has no stock card in any company.
TEST_F(AtualizarVersoes48a60, EstoqueConsolidadoSangriasEProdutosSemCardex)
{
    if (!naVersao(55))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio) VALUES "
        "(1, 1, 'A', 1, 0, 1, 5, 2, 1), (1, 2, 'B', 1, 0, 1, 6, 3, 1), (2, 1, 'C', 1, 0, 1, 7, 4, 1)",
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto) VALUES (2, 1, 1)",
    });
    atualizarAte(60);
    const auto estoque = tabela(QStringLiteral("EstoqueConsolidado"));
    ASSERT_TRUE(estoque);
    EXPECT_EQ(minusculas(estoque->chave), (QStringList{"cd_pessoausuaria", "dt_referencia", "cd_produto"}));
    EXPECT_EQ(estoque->estrangeiras.size(), 2);
    for (const char* coluna : {"Vl_SobraSangria", "Vl_FaltaSangria"})
        EXPECT_EQ(tipoDe(tabela(QStringLiteral("Caixa")), QLatin1String(coluna)), tipoNoMotor(conexao().motor(), tipos::Money));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_Produto, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio "
                                    "FROM Produto ORDER BY 1, 2")),
              (QStringList{"1|1|5|2|1", "1|2|0|0|0", "2|1|7|4|1"}));
}

}  // namespace
