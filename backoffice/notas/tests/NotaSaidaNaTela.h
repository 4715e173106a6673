#pragma once

#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "BONotaSaida.h"
#include "ComboBox.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "NotaSaida.h"
#include "OptionButton.h"
#include "RLNotaSaida.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "VONotaSaida.h"

#include <QLabel>
#include <QPushButton>

// A printer that records what it was asked to print.
struct ImpressoraQueGuarda : RLNotaSaida {
    static inline std::vector<int32_t> impressas;
    static inline bool recusar = false;
    void setObBOSistema(BOSistema*) override {}
    bool ImprimirNotaDestinadaCliente(BONotaSaida& nota) override
    {
        impressas.push_back(nota.ObVO().No_Nota);
        if (recusar)
            throw Erro(0x80040660, QStringLiteral("Não foi configurado o tipo da nota fiscal de faturamento"),
                       QStringLiteral("RLNotaSaida"));
        return true;
    }
};

// The outgoing invoice screen on company 1 of state 35 (SP), today
// 05/03/2024. Invoice types: 1 numbered by the system and printed, 3
// numbered by the user, 5 numbered by the user and written by hand.
// Nature 1 has a CFOP pair of its own for each operation group; products
// 10 "OLEO" (nature 1, 12,50, ICMS 18, CST 000, 50 in stock) and 11
// "AVULSO" (no nature). People: 7 "ANA" of a district of Niterói (RJ), 8
// "BETO" of a district of Santos (SP), 9 "CAIO" without a district.
class NotaSaidaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (33, 'RJ', 'Rio de Janeiro')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (20, 'Niterói', 33)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (100, 'Centro', 10)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (200, 'Icaraí', 20)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Bairro) VALUES (7, 'ANA', 1, 200)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Bairro) VALUES (8, 'BETO', 1, 100)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa) VALUES (9, 'CAIO', 1)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (1, 'NF 1', 2, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (3, 'NF 3', 1, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (5, 'NF 5', 1, 1)",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPVendaEstadual, "
                 "Cd_CFOPVendaInterestadual, Cd_CFOPDevolucaoEstadual, Cd_CFOPDevolucaoInterestadual, "
                 "Cd_CFOPsimplesRemessaEstadual, Cd_CFOPsimplesRemessaInterestadual, Cd_CFOPNotaCupomEstadual, "
                 "Cd_CFOPNotaCupomInterestadual, Cd_CFOPRemessaConsertoEstadual, "
                 "Cd_CFOPRemessaConsertoInterestadual) VALUES (1, 'REVENDA', '5102', '6102', '5202', '6202', "
                 "'5949', '6949', '5929', '6929', '5915', '6915')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Qt_Estoque, "
                 "Vl_Preco, Tx_Icms, No_SitTributaria, Tx_BaseCalculo, Ic_Ativo) "
                 "VALUES (1, 10, 'OLEO', 1, 1, 50, 12.5, 18, '000', 100, 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Qt_Estoque, Vl_Preco, "
                 "Ic_Ativo) VALUES (1, 11, 'AVULSO', 1, 50, 0.375, 1)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('No_Nota', 100)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_SequencialNota', 500)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)"})
            executar(QString::fromUtf8(sql));
        empresaLida();
        ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_UF = 35;
        direitos(Todos);
    }

    void TearDown() override
    {
        RLNotaSaida::instalar({});
        TelaDeCaixaNoBanco::TearDown();
    }

    static inline const std::initializer_list<const char*> Todos = {"FlMNotaSaida_I", "FlMNotaSaida_A",
                                                                     "FlMNotaSaida_C", "FlMNotaSaida_E"};

    bool abrir()
    {
        tela = new NotaSaida;
        return janela->abrir(tela);
    }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    int32_t andamentoDoItem() const { return tela->ObcihGerenciamentoItem().No_Andamento(); }
    QString naTela(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    QWidget& w(const char* nome) const { return *tela->controle<QWidget>(nome); }
    TabbedPages& guias() const { return *tela->findChild<TabbedPages*>(QStringLiteral("SSTab1")); }
    FlexGrid& grade() const { return *tela->controle<FlexGrid>("GridItens"); }
    void menu(const char* item) { janela->menu(item); }

    // The entry of that item data chosen in the focused list by arrow keys.
    static void escolherNaLista(ComboBox& lista, int itemData)
    {
        ASSERT_EQ(foco(), lista.objectName());
        teclar(Qt::Key_Home);
        for (int i = 0; i < lista.ListCount() && lista.ItemData(lista.ListIndex()) != itemData; ++i)
            teclar(Qt::Key_Down);
        ASSERT_EQ(lista.ItemData(lista.ListIndex()), itemData);
    }
    // Tab until the field has the focus (no button pressed on the way).
    static bool tabPara(const QString& campo)
    {
        for (int i = 0; i < 60 && foco() != campo; ++i)
            teclar(Qt::Key_Tab);
        return foco() == campo;
    }
    // Escape until the field has the focus.
    static bool voltarPara(const QString& campo)
    {
        for (int i = 0; i < 60 && foco() != campo; ++i)
            teclar(Qt::Key_Escape);
        return foco() == campo;
    }
    // "Incluir", the type (and number) and the person typed, the operation
    // chosen on the tab "Geral", then the item editor's inclusion started
    // from its button, reached by the tab's access key.
    void incluirAte(int tipo, const char* pessoa, int operacao, int32_t numero = 0)
    {
        menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
        escolherNaLista(*tela->controle<ComboBox>("Cd_TipoNF"), tipo);
        if (numero) {
            ASSERT_TRUE(tabPara(QStringLiteral("No_Nota")));
            digitar(QString::number(numero));
        }
        ASSERT_TRUE(tabPara(QStringLiteral("Cd_Pessoa")));
        digitar(QLatin1String(pessoa));
        ASSERT_TRUE(tabPara(QStringLiteral("Cd_Operacao")));
        escolherNaLista(*tela->controle<ComboBox>("Cd_Operacao"), operacao);
        atalho(Qt::Key_I);
        ASSERT_EQ(foco(), QStringLiteral("cmdIncluirItem"));
        teclar(Qt::Key_Space);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
    }
    // The product and quantity typed into the item, then the item concluded
    // from its button.
    void item(const char* produto, const char* quantidade)
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
        digitar(QLatin1String(produto));
        ASSERT_TRUE(irPara(QStringLiteral("Qt_Unidade")));
        digitar(QLatin1String(quantidade));
        ASSERT_TRUE(voltarPara(QStringLiteral("cmdConcluirItem")));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    Variant daNota(const char* coluna, int32_t numero, int tipo = 1)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM NotaSaida WHERE Cd_TipoNF = %2 AND No_Nota = %3")
                       .arg(QLatin1String(coluna))
                       .arg(tipo)
                       .arg(numero));
    }
    void notaGuardada(int tipo, int32_t numero, const char* colunas = "", const char* valores = "",
                      int operacao = 10)
    {
        executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, Cd_Operacao, "
                                "Dt_Emissao, Dt_Vencimento, Cd_SequencialNota, Vl_TotalLiquido%4) "
                                "VALUES (1, %1, %2, 8, %6, %3, %3, %2, 100%5)")
                     .arg(tipo)
                     .arg(numero)
                     .arg(DialetoSql::date(hoje))
                     .arg(QLatin1String(colunas), QLatin1String(valores))
                     .arg(operacao));
    }
    void itemGuardado(int tipo, int32_t numero, int noItem, const char* quantidade = "1", const char* preco = "100")
    {
        executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, "
                                "Cd_Produto, Qt_Unidade, Vl_UnitVenda, No_SitTributaria, Tx_BaseCalculo, Tx_Icms, "
                                "Cd_CfopItem) VALUES (1, %1, %2, %3, 10, %4, %5, '000', 100, 18, '5102')")
                     .arg(tipo)
                     .arg(numero)
                     .arg(noItem)
                     .arg(QLatin1String(quantidade), QLatin1String(preco)));
    }
    // The stored invoice searched by its key typed in the state given.
    void buscar(const char* comando, int tipo, int32_t numero)
    {
        menu(comando);
        escolherNaLista(*tela->controle<ComboBox>("Cd_TipoNF"), tipo);
        ASSERT_TRUE(irPara(QStringLiteral("No_Nota")));
        digitar(QString::number(numero));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
    }

    // The discount box answered by keys: the text typed then Enter, or
    // Escape for none.
    void responderDesconto(const QString& resposta)
    {
        modais.esperar(QStringLiteral("InputBox"), [resposta](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Desconto"));
            if (resposta.isEmpty()) {
                teclar(Qt::Key_Escape);
                return;
            }
            digitar(resposta);
            teclar(Qt::Key_Return);
        });
    }
    static Mensagem aviso(const char* texto, const char* titulo, IconeMsgBox icone = vbInformation)
    {
        return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, icone};
    }
    static Mensagem pergunta(const QString& texto, const char* titulo, BotaoPadraoMsgBox padrao = vbDefaultButton1)
    {
        return {texto, QString::fromUtf8(titulo), vbYesNo, vbQuestion, padrao};
    }
    // The screen's window active again once a scripted dialog closed, as
    // the window manager makes it.
    void reativar()
    {
        tela->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
    }
    void fechar()
    {
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }

    NotaSaida* tela = nullptr;
};

