#include "TelaDeCaixaNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "AbrirCaixa.h"
#include "BOCaixa.h"
#include "BOUsuario.h"
#include "ComboBox.h"
#include "Principal.h"
#include "VOCaixa.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// The dialog for the logged user, employee 12 "MARIA", with the insert right
// of the cash closing; the back office's main window loaded behind it.
class AbrirCaixaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        janela.reset();
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('4731', 'Posto', 1)"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"));
        empresaLida();
        BOUsuario& usuario = ModuleVarnelo::ObBOUsuario();
        usuario.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().setCd_Funcionario(12);
        direitos({"FlMFecCai_I"});
        principal = std::make_unique<Principal>();
        principal->MDIForm_Load();
    }
    void TearDown() override
    {
        principal.reset();
        TelaDeCaixaNoBanco::TearDown();
    }

    // The dialog shown as the window system shows it, `passos` typed while
    // it is up; the list's entries as the user first sees them.
    QStringList abrir(const std::function<void()>& passos)
    {
        QStringList vistas;
        AbrirCaixa dialogo;
        modais.esperar(QStringLiteral("AbrirCaixa"), [&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            const ComboBox& lista = *d.findChild<ComboBox*>(QStringLiteral("Cd_Caixa"));
            for (int i = 0; i < lista.ListCount(); ++i)
                vistas << lista.List(i);
            vistas << QStringLiteral("escolhido: %1").arg(lista.ListIndex());
            teste::fotografar(d, QStringLiteral("AbrirCaixa"));
            EXPECT_EQ(teste::textosCortados(d).join(QStringLiteral("; ")).toStdString(), "");
            passos();
            if (d.isVisible())
                d.close();
        });
        dialogo.MostrarModal();
        return vistas;
    }
    // The entry picked by the arrows from the top, then recorded by Enter.
    static void gravar(int entrada)
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Caixa"));
        teclar(Qt::Key_Home);
        for (int i = 0; i < entrada; ++i)
            teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
        teclar(Qt::Key_Return);
    }
    QString sequencialNaBarra() const
    {
        return principal->statusBar()->findChild<QLabel*>(QStringLiteral("Panel4"))->text();
    }

    std::unique_ptr<Principal> principal;
};

TEST_F(AbrirCaixaTest, SemODireitoAcessoNegado)
{
    direitos({"FlMFecCai_I"}, 0);
    caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
    AbrirCaixa dialogo;
    EXPECT_FALSE(dialogo.MostrarModal());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("AbrirCaixa.Form_Load")));
}

// No open shift of today: "NOVO CAIXA" alone and nothing chosen; recording
// it opens the employee's next sequence of the day, 1 or 2 after a closed 1.
TEST_F(AbrirCaixaTest, NovoCaixaComOSeguinteSequencial)
{
    for (const auto& [fechado, sequencia] : {std::pair{false, 1}, std::pair{true, 2}}) {
        SCOPED_TRACE(sequencia);
        executar(QStringLiteral("DELETE FROM Caixa"));
        if (fechado)
            caixa(turno, 1, hoje, 2);
        const QStringList vistas = abrir([] { gravar(0); });
        EXPECT_EQ(vistas, (QStringList{"NOVO CAIXA", "escolhido: -1"}));
        ASSERT_TRUE(ModuleVarnelo::ObBOCaixa());
        const VOCaixa& novo = ModuleVarnelo::ObBOCaixa()->ObVO();
        EXPECT_EQ(novo.No_Sequencial, sequencia);
        EXPECT_EQ(contar(QStringLiteral("Caixa"),
                         QStringLiteral("Cd_Funcionario = 12 AND Cd_Situacao = 1 AND No_Sequencial = %1 AND "
                                        "Hr_Abertura = '09:15:07'")
                             .arg(sequencia)),
                  1);
        EXPECT_EQ(sequencialNaBarra(), QString::number(sequencia));
    }
}

// Two open shifts of today by sequence, then "NOVO CAIXA"; another
// company's open shift of the employee is not among them. "SELECIONE ->"
// changes nothing; an entry makes its shift the current one.
TEST_F(AbrirCaixaTest, TurnosAbertosDeHojeDaEmpresa)
{
    caixa(5, 2, hoje, 1);
    executar(QStringLiteral("UPDATE Caixa SET Hr_Abertura = '13:30:00' WHERE Cd_Caixa = 5"));
    caixa(6, 3, Data::civil(QDate(2024, 3, 4)), 1);
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    caixa(7, 1, hoje, 1);
    executar(QStringLiteral("UPDATE Caixa SET Cd_PessoaUsuaria = 2 WHERE Cd_Caixa = 7"));
    const QStringList esperadas{"SELECIONE ->", "01 - 05/03/2024 07:00:00", "02 - 05/03/2024 13:30:00", "NOVO CAIXA",
                                "escolhido: 0"};
    EXPECT_EQ(abrir([] { gravar(0); }), esperadas);
    EXPECT_FALSE(ModuleVarnelo::ObBOCaixa());
    EXPECT_EQ(abrir([] { gravar(2); }), esperadas);
    ASSERT_TRUE(ModuleVarnelo::ObBOCaixa());
    EXPECT_EQ(ModuleVarnelo::ObBOCaixa()->ObVO().Cd_Caixa, 5);
    EXPECT_EQ(ModuleVarnelo::ObBOCaixa()->ObVO().No_Sequencial, 2);
    EXPECT_EQ(contar(QStringLiteral("Caixa")), 4) << "nothing inserted";
}

TEST_F(AbrirCaixaTest, DiaFechadoRecusaONovoCaixa)
{
    executar(QStringLiteral("DELETE FROM Caixa"));
    fecharDia(hoje);
    empresaLida();
    caixas.esperar(erro(QStringLiteral("O movimento desse dia foi fechado, operação não permitida.")), vbOK);
    abrir([] { gravar(0); });
    EXPECT_EQ(contar(QStringLiteral("Caixa")), 0);
}

TEST_F(AbrirCaixaTest, PercentualRecusadoNaLista)
{
    abrir([&] {
        caixas.esperar({QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                        vbExclamation},
                       vbOK);
        digitar(QStringLiteral("%"));
        EXPECT_EQ(foco(), QStringLiteral("Cd_Caixa"));
        atalho(Qt::Key_F);
    });
    EXPECT_FALSE(ModuleVarnelo::ObBOCaixa());
}

}  // namespace
