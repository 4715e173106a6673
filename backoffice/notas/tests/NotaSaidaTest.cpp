#include "NotaSaidaNaTela.h"

#include "DTPicker.h"
#include "Retrato.h"

#include <QMenu>
#include <QTimer>

// Any of the four flags, of any value but 0, opens the screen; none
// refuses it once, logged, with no window and no further message.
TEST_F(NotaSaidaTest, DireitosPorFlag)
{
    struct Caso {
        const char* flag;
        int32_t valor;
        bool abre;
    };
    const Caso casos[] = {{"FlMNotaSaida_I", 1, true}, {"FlMNotaSaida_A", 2, true}, {"FlMNotaSaida_C", 1, true},
                          {"FlMNotaSaida_E", 2, true}, {"FlMNotaSaida_I", 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flag);
        direitos(Todos, 0);
        direitos({c.flag}, c.valor);
        if (!c.abre)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        ASSERT_EQ(abrir(), c.abre);
        EXPECT_EQ(caixas.pendentes(), 0u);
        if (c.abre)
            tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    const QByteArray log = teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                           + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                           + QStringLiteral("Varnelo.log"));
    EXPECT_EQ(log.count("Acesso negado"), 1);
}

// Idle: no tab can be chosen, the first is shown, the grid has its header
// and one empty row; the operation on "ESCOLHA ->".
TEST_F(NotaSaidaTest, TelaOciosa)
{
    ASSERT_TRUE(abrir());
    EXPECT_EQ(guias().currentIndex(), 0);
    EXPECT_FALSE(guias().isTabEnabled(0));
    EXPECT_FALSE(guias().isTabEnabled(1));
    EXPECT_EQ(grade().Rows(), 2);
    EXPECT_EQ(grade().TextMatrix(0, 2), QStringLiteral("Produto"));
    EXPECT_EQ(grade().TextMatrix(1, 1), QString());
    EXPECT_EQ(tela->quantidadeDeItens(), 0);
    EXPECT_EQ(tela->controle<ComboBox>("Cd_Operacao")->Text(), QStringLiteral("ESCOLHA ->"));
}

// A type the system numbers closes the number and the issue date while
// including, Enter passing them by; a type the user numbers leaves both open.
TEST_F(NotaSaidaTest, NumeracaoDoTipoNaInclusao)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
    EXPECT_TRUE(guias().isTabEnabled(1));
    EXPECT_FALSE(w("No_Nota").isEnabled());
    EXPECT_FALSE(w("Dt_Emissao").isEnabled());
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Space);
    EXPECT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Dt_Vencimento"));

    ASSERT_TRUE(voltarPara(QStringLiteral("Cd_TipoNF")));
    escolherNaLista(*tela->controle<ComboBox>("Cd_TipoNF"), 3);
    EXPECT_TRUE(w("No_Nota").isEnabled());
    EXPECT_TRUE(w("Dt_Emissao").isEnabled());
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("No_Nota"));
}

// The item CFOP by the person's state and the operation, chosen when the
// product is typed.
TEST_F(NotaSaidaTest, CfopDoItem)
{
    struct Caso {
        const char* pessoa;
        int operacao;
        const char* produto;
        const char* cfop;
    };
    const Caso casos[] = {
        {"8", 81, "10", "5910"}, {"7", 81, "10", "6910"}, {"8", 93, "10", "5949"}, {"7", 93, "10", "6949"},
        {"8", 11, "10", "5102"}, {"7", 10, "10", "6102"}, {"8", 30, "10", "5202"}, {"7", 32, "10", "6202"},
        {"8", 91, "10", "5929"}, {"9", 10, "10", "6102"}, {"8", 10, "11", ""},     {"8", 81, "11", "5910"},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pessoa << " " << c.operacao << " " << c.produto);
        incluirAte(1, c.pessoa, c.operacao);
        digitar(QLatin1String(c.produto));
        EXPECT_EQ(naTela("Cd_CfopItem"), QLatin1String(c.cfop));
        menu("mnuEdicaoCancelar");
    }
}

// Operation 0 leaves the item's CFOP as it was.
TEST_F(NotaSaidaTest, OperacaoIndefinidaNaoMudaOCfop)
{
    ASSERT_TRUE(abrir());
    incluirAte(1, "8", 10);
    digitar(QStringLiteral("10"));
    ASSERT_EQ(naTela("Cd_CfopItem"), QStringLiteral("5102"));
    ASSERT_TRUE(voltarPara(QStringLiteral("Cd_TipoNF")));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Operacao")));
    EXPECT_TRUE(w("Cd_Operacao").isEnabled());
    escolherNaLista(*tela->controle<ComboBox>("Cd_Operacao"), 0);
    atalho(Qt::Key_I);
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    ASSERT_TRUE(tabPara(QStringLiteral("Cd_Produto")));
    teclar(Qt::Key_Backspace);
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("11"));
    EXPECT_EQ(naTela("Cd_CfopItem"), QStringLiteral("5102"));
}

// Quantity times unit price, rounded half to even, none without a word
// while it cannot be computed; a zero emptied on entry.
TEST_F(NotaSaidaTest, TotalDoItem)
{
    struct Caso {
        const char* quantidade;
        const char* unitario;
        const char* total;
    };
    const Caso casos[] = {
        {"3", "0,375", "1,12"}, {"2", "0,125", "0,25"}, {"", "0,375", "0,00"}, {"1234567890123456", "12,5", ""}};
    ASSERT_TRUE(abrir());
    incluirAte(1, "8", 10);
    digitar(QStringLiteral("11"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        QTest::mouseClick(tela->controle<TextBox>("Vl_UnitVenda"), Qt::LeftButton);
        tela->controle<TextBox>("Vl_UnitVenda")->selectAll();
        digitar(QLatin1String(c.unitario));
        QTest::mouseClick(tela->controle<TextBox>("Qt_Unidade"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Qt_Unidade"));
        tela->controle<TextBox>("Qt_Unidade")->selectAll();
        teclar(Qt::Key_Delete);
        digitar(QLatin1String(c.quantidade));
        EXPECT_EQ(naTela("Vl_TotalItem"), QLatin1String(c.total));
    }
    // Leaving the quantity empty writes 0,0; entering it again empties it.
    tela->controle<TextBox>("Qt_Unidade")->selectAll();
    teclar(Qt::Key_Delete);
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("0,0"));
    ASSERT_TRUE(voltarPara(QStringLiteral("Qt_Unidade")));
    EXPECT_EQ(naTela("Qt_Unidade"), QString());
    digitar(QStringLiteral("2,5"));
    teclar(Qt::Key_Return);
    ASSERT_TRUE(voltarPara(QStringLiteral("Qt_Unidade")));
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("2,5"));
}

// The first item of a new invoice inserts the invoice, numbered by the
// system, and its item, leaves the header altering with its totals stored,
// and opens item 2; operation 81 moves no stock, 10 does.
TEST_F(NotaSaidaTest, PrimeiroItemDeUmaNotaNova)
{
    struct Caso {
        int operacao;
        int movimentos;
    };
    for (const Caso c : {Caso{81, 0}, Caso{10, 1}}) {
        SCOPED_TRACE(c.operacao);
        ASSERT_TRUE(abrir());
        incluirAte(1, "8", c.operacao);
        item("10", "2");
        const int32_t numero = naTela("No_Nota").toInt();
        ASSERT_GE(numero, 100);
        EXPECT_FALSE(w("No_Nota").isEnabled()) << "the system numbered it";
        EXPECT_EQ(andamento(), 2);
        EXPECT_EQ(andamentoDoItem(), 1);
        EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
        EXPECT_EQ(foco(), QStringLiteral("Cd_Produto"));
        EXPECT_EQ(grade().Rows(), 2);
        EXPECT_EQ(grade().TextMatrix(1, 2), QStringLiteral("OLEO"));
        EXPECT_EQ(grade().TextMatrix(1, 7), QStringLiteral("25,00"));
        EXPECT_EQ(daNota("Vl_TotalLiquido", numero).paraCurrency(), Currency::deInteiro(25));
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE No_Nota = %1").arg(numero)).paraLong(),
                  1);
        EXPECT_EQ(contar(QStringLiteral("Cardex"), QStringLiteral("Cd_Produto = 10")), c.movimentos);
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
        executar(QStringLiteral("DELETE FROM Cardex"));
    }
}

// A new invoice typed in the window that held another, cancelled or
// concluded: its first item is item 1, the next one item 2.
TEST_F(NotaSaidaTest, NovaNotaNaMesmaJanelaComecaNoItemUm)
{
    for (const char* fim : {"mnuEdicaoCancelar", "mnuEdicaoConcluir"}) {
        SCOPED_TRACE(fim);
        ASSERT_TRUE(abrir());
        incluirAte(1, "8", 81);
        item("10", "2");
        item("10", "1");
        ASSERT_EQ(naTela("No_Item"), QStringLiteral("3"));
        if (QLatin1String(fim) == QLatin1String("mnuEdicaoConcluir"))
            caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        menu(fim);
        QCoreApplication::processEvents();
        incluirAte(1, "8", 81);
        EXPECT_EQ(naTela("No_Item"), QStringLiteral("1"));
        item("10", "1");
        const int32_t numero = naTela("No_Nota").toInt();
        EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
        EXPECT_EQ(ler(QStringLiteral("SELECT MIN(No_Item) AS v FROM ItemNotaSaida WHERE No_Nota = %1").arg(numero))
                      .paraLong(),
                  1);
        EXPECT_EQ(caixas.pendentes(), 0u);
        fechar();
    }
}

// Items 1, 2 and 5 listed propose item 4; deleting item 2 stores the
// totals without it. Operation 81 moves no stock, so the items name no
// stock-card row for their deletion to undo.
TEST_F(NotaSaidaTest, ItensListadosEExclusao)
{
    notaGuardada(3, 40, "", "", 81);
    for (int n : {1, 2, 5})
        itemGuardado(3, 40, n);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 40);
    ASSERT_EQ(grade().Rows(), 4);
    EXPECT_EQ(grade().TextMatrix(3, 1), QStringLiteral("5"));
    atalho(Qt::Key_I);
    ASSERT_EQ(foco(), QStringLiteral("cmdIncluirItem"));
    teclar(Qt::Key_Space);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("4"));
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdCancelarItem")));
    teclar(Qt::Key_Space);
    EXPECT_EQ(andamentoDoItem(), 0);
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdExcluirItem")));
    teclar(Qt::Key_Space);
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    digitar(QStringLiteral("2"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscaItem"));
    teclar(Qt::Key_Space);
    ASSERT_TRUE(voltarPara(QStringLiteral("cmdConcluirItem")));
    teclar(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(grade().Rows(), 3);
    EXPECT_EQ(daNota("Vl_TotalLiquido", 40, 3).paraCurrency(), Currency::deInteiro(200));
}

// A refused item rolls the new header back too, whether the item's rules
// refuse it or its quantity is too large for its column (one box, naming
// the field); the buttons come back and the item state stays.
TEST_F(NotaSaidaTest, ItemRecusadoDesfazOCabecalho)
{
    const struct {
        const char* quantidade;
        const char* recusa;
    } casos[] = {{"0", "Erro:\r01) Quantidade inválida."},
                 {"1234567890123456", "O valor de Quantidade é grande demais."}};
    ASSERT_TRUE(abrir());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quantidade);
        const size_t antes = caixas.mostradas().size();
        incluirAte(1, "8", 10);
        caixas.esperar(erro(QString::fromUtf8(c.recusa)), vbOK);
        item("10", c.quantidade);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(caixas.mostradas().size(), antes + 1);
        EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 0);
        EXPECT_EQ(andamentoDoItem(), 1);
        EXPECT_TRUE(w("cmdConcluirItem").isEnabled());
        EXPECT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
        menu("mnuEdicaoCancelar");
    }
}

// The net total previewed from the typed freight, the stored one left in
// while the field is empty, none while the freight is too large to add; a
// text that is not a number becomes 0,00.
TEST_F(NotaSaidaTest, PreviaDoTotal)
{
    notaGuardada(3, 41, ", Vl_Frete", ", 4");
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 41);
    ASSERT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("100,00"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Frete")));
    tela->controle<TextBox>("Vl_Frete")->selectAll();
    digitar(QStringLiteral("10,00"));
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("106,00"));
    tela->controle<TextBox>("Vl_Frete")->selectAll();
    digitar(QStringLiteral("1234567890123456"));
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QString()) << "no total stale nor wrong";
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    tela->controle<TextBox>("Vl_Frete")->selectAll();
    teclar(Qt::Key_Delete);
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("100,00"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("Vl_Frete"), QStringLiteral("0,00"));
    EXPECT_EQ(naTela("Vl_TotalLiquido"), QStringLiteral("96,00"));
    ASSERT_TRUE(voltarPara(QStringLiteral("Vl_IPI")));
    tela->controle<TextBox>("Vl_IPI")->selectAll();
    digitar(QStringLiteral(","));
    teclar(Qt::Key_Return);
    EXPECT_EQ(naTela("Vl_IPI"), QStringLiteral("0,00"));
}

// A freight too large for its column: the item's conclusion refuses
// once, naming the field, and stores nothing.
TEST_F(NotaSaidaTest, ValorQueNaoCabeRecusaUmaVezPeloCampo)
{
    notaGuardada(3, 41, ", Vl_Frete", ", 4");
    itemGuardado(3, 41, 1);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 41);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Frete")));
    tela->controle<TextBox>("Vl_Frete")->selectAll();
    digitar(QStringLiteral("1234567890123456"));
    atalho(Qt::Key_I);
    ASSERT_EQ(foco(), QStringLiteral("cmdIncluirItem"));
    teclar(Qt::Key_Space);
    caixas.esperar(erro(QStringLiteral("O valor de Frete é grande demais.")), vbOK);
    item("10", "2");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_EQ(daNota("Vl_Frete", 41, 3).paraCurrency(), Currency::deInteiro(4));
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 1);
}

// A due date that does not exist, typed: "Concluir" refuses it by the
// field, nothing stored and the picker keeping what was typed; the date
// typed again over the whole text, the retry stores it.
TEST_F(NotaSaidaTest, DataQueNaoExisteRecusadaPeloCampo)
{
    notaGuardada(3, 41);
    itemGuardado(3, 41, 1);
    ASSERT_TRUE(abrir());
    buscar("mnuEdicaoAlterar", 3, 41);
    const DTPicker& vencimento = *tela->controle<DTPicker>("Dt_Vencimento");
    ASSERT_TRUE(tabPara(QStringLiteral("Dt_Vencimento")));
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("31022026"));
    teclar(Qt::Key_Tab);
    EXPECT_EQ(vencimento.text(), QStringLiteral("31/02/2026"));
    caixas.esperar(erro(QStringLiteral("O valor de Data Vencimento não é uma data válida.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(daNota("Dt_Vencimento", 41, 3).paraData(), hoje);
    EXPECT_EQ(vencimento.text(), QStringLiteral("31/02/2026"));
    EXPECT_EQ(andamento(), 2);
    teste::fotografar(*tela, QStringLiteral("NotaSaidaDataRecusada"));

    for (int i = 0; i < 20 && foco() != QStringLiteral("Dt_Vencimento"); ++i)
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Vencimento"));
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("28022026"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(daNota("Dt_Vencimento", 41, 3).paraData(), Data::civil(QDate(2026, 2, 28)));
}

// The keys as the screen filters them while including.
TEST_F(NotaSaidaTest, FiltroDeTeclas)
{
    struct Caso {
        const char* campo;
        const char* teclas;
        const char* texto;
        const char* aviso;  // with its title
        const char* titulo;
    };
    const Caso casos[] = {
        {"Nm_Observacao", "ab 1", "AB 1", nullptr, nullptr},
        {"Vl_Frete", "1.5", "1,5", nullptr, nullptr},
        {"Vl_IPI", "2,25", "2,25", nullptr, nullptr},
        {"No_Km", "1a", "1", "Aqui só é permitido a digitacao de Numeros", "Atencao"},
        {"Nm_IdCliente", "A&", "A", "Caractere nao permitido", "Caractere nao permitido"},
    };
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        ASSERT_TRUE(tabPara(QLatin1String(c.campo)));
        if (c.aviso)
            caixas.esperar(aviso(c.aviso, c.titulo, vbExclamation), vbOK);
        digitar(QLatin1String(c.teclas));
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(naTela(c.campo), QLatin1String(c.texto));
    }
    // "/" in a date ends its part, the keypad's too; "*" opens the edit options.
    ASSERT_TRUE(voltarPara(QStringLiteral("Dt_Vencimento")));
    auto& vencimento = *tela->controle<DTPicker>("Dt_Vencimento");
    digitar(QStringLiteral("7/4"));
    teclar(Qt::Key_Slash, Qt::KeypadModifier);
    digitar(QStringLiteral("2024"));
    EXPECT_EQ(vencimento.Value(), Data::civil(QDate(2024, 4, 7)));
    int opcoes = 0;
    QObject::connect(&janela->edicao(), &MainWindowEditing::edicaoVaiAparecer, [&] {
        ++opcoes;
        QTimer::singleShot(0, &janela->edicao().mnuEdicao(), [&] { janela->edicao().mnuEdicao().close(); });
    });
    digitar(QStringLiteral("*"));
    EXPECT_EQ(opcoes, 1);
}

// The item buttons and caption by the item editor's state, the first three
// also by the header's: only while including or altering.
TEST_F(NotaSaidaTest, BotoesDoItemPorEstado)
{
    notaGuardada(3, 43);
    ASSERT_TRUE(abrir());
    const auto botoes = [this] {
        QString r;
        for (const char* b : {"cmdIncluirItem", "cmdAlterarItem", "cmdExcluirItem", "cmdConcluirItem", "cmdCancelarItem"})
            r += w(b).isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    };
    EXPECT_EQ(botoes(), QStringLiteral("00000"));
    buscar("mnuEdicaoAlterar", 3, 43);
    EXPECT_EQ(botoes(), QStringLiteral("11100"));
    struct Caso {
        const char* botao;
        int32_t estado;
        const char* legenda;
        const char* habilitados;
    };
    const Caso casos[] = {
        {"cmdIncluirItem", 1, "Em Inclusão", "00011"}, {"cmdCancelarItem", 0, "", "11100"},
        {"cmdAlterarItem", 2, "Em Alteração", "00011"}, {"cmdCancelarItem", 0, "", "11100"},
        {"cmdExcluirItem", 4, "Em Exclusão", "00011"},  {"cmdCancelarItem", 0, "", "11100"},
    };
    atalho(Qt::Key_I);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        ASSERT_TRUE(voltarPara(QLatin1String(c.botao)));
        teclar(Qt::Key_Space);
        EXPECT_EQ(andamentoDoItem(), c.estado);
        EXPECT_EQ(tela->controle<QLabel>("AndamentoItem")->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(botoes(), QLatin1String(c.habilitados));
    }
    menu("mnuEdicaoCancelar");
    buscar("mnuEdicaoConsultar", 3, 43);
    EXPECT_EQ(botoes(), QStringLiteral("00000"));
    atalho(Qt::Key_I);
    EXPECT_EQ(guias().currentIndex(), 1);
    EXPECT_FALSE(foco().startsWith(QLatin1String("cmd"))) << "no disabled item button takes the focus";
}
