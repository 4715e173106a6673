/*
 * Drives the account search window over a small chart of accounts held in a test database. The
 * fixture seeds the accounts and lends the window's BOSistema the session object of the base
 * fixture. Each test queues the steps to run inside the window, calls MostrarModal, and then reads
 * the chosen code from Cd_ContaContabil. The cases cover a choice at the third level, a tree
 * limited to one group, and a load that fails.
 */
#include "BancoComCatalogo.h"

#include "BOSistema.h"
#include "BuscaContaContabil.h"
#include "CaixaMensagemRoteirizada.h"
#include "ConteudoDeArquivo.h"
#include "ExecutorModalRoteirizado.h"
#include "GravadorDeLogDeErros.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class BuscaContaContabilTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it touches the database.
        if (IsSkipped())
            return;
        // bo only borrows sistema, hence the deleter that does nothing; a default one would delete
        // an object that was not allocated for it.
        bo.setObVO(std::shared_ptr<VOSistema>(&sistema, [](VOSistema*) {}));
        // The values are the code, the three levels and the name, with NULL below the account's
        // own level. They go in out of code order, so the ordered tree the tests expect cannot
        // come from the order of insertion.
        const char* linhas[] = {
            "3101, 3, 1, 1, 'Descontos obtidos'", "4, 4, NULL, NULL, 'DESPESAS'", "3, 3, NULL, NULL, 'RECEITAS'",
            "31, 3, 1, NULL, 'Receitas financeiras'", "3102, 3, 1, 2, 'Juros recebidos'", "32, 3, 2, NULL, 'Vendas'",
            "41, 4, 1, NULL, 'Perdas'", "4101, 4, 1, 1, 'Evaporação'",
        };
        for (const char* l : linhas)
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3, Nm_ContaContabil) VALUES (1, %1)")
                         .arg(QString::fromUtf8(l)));
    }

    // The tree as "text(children...)" of each top node.
    static QStringList arvore(QDialog& d)
    {
        // A std::function because the lambda calls itself. A leaf gives its text alone and a
        // parent adds its children in brackets: 41 with its one child reads "41 - Perdas(4101 -
        // Evaporação)".
        const std::function<QString(QTreeWidgetItem*)> descrever = [&](QTreeWidgetItem* item) {
            QStringList filhos;
            for (int i = 0; i < item->childCount(); ++i)
                filhos << descrever(item->child(i));
            return filhos.isEmpty() ? item->text(0) : item->text(0) + QLatin1Char('(') + filhos.join(QStringLiteral(", ")) + QLatin1Char(')');
        };
        auto* t = d.findChild<QTreeWidget*>(QStringLiteral("tvwContas"));
        QStringList nos;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            nos << descrever(t->topLevelItem(i));
        return nos;
    }

    BOSistema bo;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo")};
    teste::CaixaMensagemRoteirizada caixa;
    teste::ExecutorModalRoteirizado executor;
};

}  // namespace

TEST_F(BuscaContaContabilTest, ArvoreDoPlanoEEscolhaDeContaDoTerceiroNivel)
{
    BuscaContaContabil busca(bo, gravador);
    executor.esperar(QStringLiteral("BuscaContaContabil"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pesquisar Conta (Receita/Despesa)"));
        EXPECT_EQ(arvore(d), QStringList({QStringLiteral("3 - RECEITAS(31 - Receitas financeiras(3101 - Descontos "
                                                         "obtidos, 3102 - Juros recebidos), 32 - Vendas)"),
                                          QStringLiteral("4 - DESPESAS(41 - Perdas(4101 - Evaporação))")}));
        auto* t = d.findChild<QTreeWidget*>(QStringLiteral("tvwContas"));
        t->setCurrentItem(t->topLevelItem(0)->child(0));
        QTest::keyClick(t, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << "a level-2 account is no choice";
        // The second child of 31 is 3102, a third-level account, so this Return ends the dialog
        // and its code is the one read after MostrarModal.
        t->setCurrentItem(t->topLevelItem(0)->child(0)->child(1));
        QTest::keyClick(t, Qt::Key_Return);
    });
    busca.MostrarModal();
    EXPECT_EQ(busca.Cd_ContaContabil, 3102);
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("Teste")) << "the bracket closed nothing it did not open";
}

TEST_F(BuscaContaContabilTest, SoOGrupoPedidoEFecharDevolveZero)
{
    BuscaContaContabil busca(bo, gravador);
    busca.Cd_Nivel1Mostrar = 4;
    // A code held before the window opens must not survive a close without a choice: 4101 goes in
    // and 0 comes out.
    busca.Cd_ContaContabil = 4101;
    executor.esperar(QStringLiteral("BuscaContaContabil"), [](QDialog& d) {
        EXPECT_EQ(arvore(d), QStringList{QStringLiteral("4 - DESPESAS(41 - Perdas(4101 - Evaporação))")});
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdFechar")), Qt::LeftButton);
    });
    busca.MostrarModal();
    EXPECT_EQ(busca.Cd_ContaContabil, 0);
}

TEST_F(BuscaContaContabilTest, FalhaRegistradaEMostradaComArvoreVazia)
{
    // With company code 0 the load fails with the message scripted below. The window still opens,
    // with no nodes, and has to be closed by its button.
    sistema.Cd_PessoaUsuaria = 0;
    BuscaContaContabil busca(bo, gravador);
    caixa.esperar({QStringLiteral("Nao informado identificador do registro (chave, codigo ou PK ...)"),
                   QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical},
                  vbOK);
    executor.esperar(QStringLiteral("BuscaContaContabil"), [](QDialog& d) {
        EXPECT_TRUE(arvore(d).isEmpty());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdFechar")), Qt::LeftButton);
    });
    busca.MostrarModal();
    EXPECT_TRUE(teste::conteudo(pasta.logErros() + QLatin1Char('/') + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                + QStringLiteral("Varnelo.log"))
                    .contains("DALContaContabil.rsContas"));
}
