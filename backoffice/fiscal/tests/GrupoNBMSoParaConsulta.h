#pragma once

#include "JanelaDeEdicao.h"

#include "GrupoNBM.h"
#include "VOUsuario.h"
#include "Variant.h"

#include <QPointer>
#include <QToolBar>

// "Grupo NBM" opened by a user who may only query it, to be left under
// another screen and met again once that one closed itself.
class GrupoNBMSoParaConsulta {
public:
    GrupoNBMSoParaConsulta(JanelaDeEdicao& janela, VOUsuario& usuario) : m_janela(janela)
    {
        for (const char* direito : {"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_E"})
            usuario.definir(QString::fromLatin1(direito), Variant(int32_t(0)));
        usuario.definir(QStringLiteral("FlCProdutos_C"), Variant(int32_t(1)));
        m_tela = new GrupoNBM;
        EXPECT_TRUE(janela.abrir(m_tela));
    }

    // Back on it as the user is, called as soon as the screen over it closed
    // (the offscreen platform later hands the window a deactivation and an
    // activation of its own, which lay the toolbar out again where a window
    // system leaves it as it is): the active screen, the toolbar and the
    // Edição menu offer the query alone; with the window active again and a
    // field of it focused, so do the options F2 and "*" pop up, by their
    // numbers; an inclusion that they take anyway is typed to its end (a
    // code, Tab twice, a name, "6 - Concluir"), and the table must still
    // hold no row; "3 - Consultar" is taken.
    void conferirAoVoltar(const std::function<int()>& linhasGravadas)
    {
        MainWindowEditing& edicao = m_janela.edicao();
        ASSERT_EQ(edicao.ActiveForm(), m_tela.data());
        QStringList botoes;
        for (QAction* a : edicao.ToolbarPrincipal().actions())
            if (a->isVisible())
                botoes << a->objectName();
        EXPECT_EQ(botoes.join(QStringLiteral(", ")).toStdString(), "Consultar, FecharFormulario");
        QStringList itens;
        for (QAction* a : edicao.mnuEdicao().actions())
            if (a->isVisible() && !a->isSeparator())
                itens << a->text();
        EXPECT_EQ(itens.join(QStringLiteral(", ")).toStdString(), "&3 - Consultar, &0 - Fechar Formulário");
        ASSERT_TRUE(m_janela.ativar());
        ASSERT_TRUE(m_tela->isAncestorOf(QApplication::focusWidget()))
            << teste::DigitacaoNoFoco::nomeDoFoco().toStdString();
        const std::function<void()> f2 = [] { teste::DigitacaoNoFoco::teclar(Qt::Key_F2); };
        const std::function<void()> asterisco = [] { teste::DigitacaoNoFoco::digitar(QStringLiteral("*")); };
        for (const auto& mostrar : {f2, asterisco}) {
            for (const Qt::Key numero : {Qt::Key_1, Qt::Key_2, Qt::Key_4}) {
                if (!m_janela.opcaoAceita(numero, mostrar))
                    continue;
                ADD_FAILURE() << "the options took " << static_cast<char>(numero);
                if (numero == Qt::Key_1)
                    incluirAteOFim();
                else
                    m_janela.opcao(Qt::Key_9);
            }
        }
        EXPECT_EQ(linhasGravadas(), 0);
        EXPECT_TRUE(m_janela.opcaoAceita(Qt::Key_3, f2)) << "the query is offered";
        EXPECT_EQ(m_tela->ObcihGerenciamentoFormulario()->No_Andamento(), 3);
    }

private:
    void incluirAteOFim()
    {
        teste::DigitacaoNoFoco::digitar(QStringLiteral("77"));
        teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
        teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
        teste::DigitacaoNoFoco::digitar(QStringLiteral("sem direito"));
        m_janela.opcao(Qt::Key_6);
    }

    JanelaDeEdicao& m_janela;
    QPointer<GrupoNBM> m_tela;
};
