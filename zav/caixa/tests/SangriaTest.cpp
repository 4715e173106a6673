#include "CaixaNoBanco.h"

#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "DigitacaoNoFoco.h"
#include "OptionButton.h"
#include "Sangria.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

const Caixa segundaVia{QStringLiteral("Imprimir 2ª via da sangria em relatório gerencial?"),
                       QStringLiteral("Imprimir 2ª via da sangria"), vbYesNo, vbQuestion, vbDefaultButton2};
const Caixa semTipo{QStringLiteral("Escolha o tipo do recebimento da sangria."), QStringLiteral("Sangria"), vbOKOnly,
                    vbExclamation};
const Caixa semValor{QStringLiteral("Digite o valor da sangria, maior que zero."), QStringLiteral("Sangria"), vbOKOnly,
                     vbExclamation};
const Caixa nadaMarcado{QStringLiteral("Marque os recebimentos da sangria."), QStringLiteral("Sangria"), vbOKOnly,
                        vbExclamation};

class SangriaTest : public CaixaNoBanco {
protected:
    std::unique_ptr<Sangria> abrir(EstacaoDoCaixa e)
    {
        auto janela = std::make_unique<Sangria>(std::move(e));
        EXPECT_TRUE(janela->Mostrar());
        return janela;
    }
    std::unique_ptr<Sangria> abrir() { return abrir(estacao()); }

    static void escolher(Sangria& janela, const QString& tipo)
    {
        auto* lista = janela.controle<ComboBox>("Cd_TipoRecebimento");
        const int i = lista->findText(tipo);
        ASSERT_GE(i, 0) << tipo.toStdString();
        lista->setListIndex(i);
    }
    static QListWidget& lista(Sangria& janela) { return *janela.controle<QListWidget>("ListRecebimentos"); }
    static void marcar(Sangria& janela, int linha, bool marcado = true)
    {
        lista(janela).item(linha)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
    static QString texto(Sangria& janela, const char* nome) { return janela.controle<TextBox>(nome)->Text(); }
    static void gravar(Sangria& janela) { janela.controle<QPushButton>("cmdGravarFechar")->click(); }

    // In the database too: the receipts' rules read the company again.
    void porLancamento(bool ligado)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ic_FazerSangriaDeDinheiroPorLancamento = %1").arg(ligado));
        Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Ic_FazerSangriaDeDinheiroPorLancamento = ligado;
    }
    QString bobina() { return QString::fromLatin1(teste::conteudo(ecf.arquivoBobina())); }
    int chamadasDe(const QString& funcao) { return int(ecf.funcoesChamadas().count(funcao)); }
};

// The receipts still in the drawer, of the shift and type alone, by number.
TEST_F(SangriaTest, ListaOsRecebimentosDoTurnoAindaNaGaveta)
{
    const int32_t a = receber(cheque, QStringLiteral("CH0001XYZ"), "120.5");
    receber(dinheiro, QStringLiteral("D1"), "10");
    receber(cheque, QStringLiteral("OUTRO"), "3", 8);
    const int32_t b = receber(cheque, QStringLiteral("1"), "1234567.89");
    const int32_t sangrado = receber(cheque, QStringLiteral("S"), "5");
    executar(QStringLiteral("UPDATE Recebimento SET No_Sangria = 40 WHERE No_Recebimento = %1").arg(sangrado));
    auto janela = abrir();
    EXPECT_EQ(conferencias, 1);
    ASSERT_EQ(janela->controle<ComboBox>("Cd_TipoRecebimento")->ListCount(), 2) << "the types taken at the sale";
    escolher(*janela, QStringLiteral("CHEQUE"));
    ASSERT_EQ(lista(*janela).count(), 2);
    EXPECT_EQ(lista(*janela).item(0)->text(), QStringLiteral("%1 CH0001    120,50").arg(a));
    EXPECT_EQ(lista(*janela).item(1)->text(), QStringLiteral("%1 1      1234567,8").arg(b));
}

// A printer that fails its identity check keeps the screen from opening.
TEST_F(SangriaTest, ImpressoraNaoConferidaNaoAbre)
{
    Sangria janela(estacao(false));
    EXPECT_FALSE(janela.Mostrar());
    EXPECT_EQ(conferencias, 1);
}

TEST_F(SangriaTest, MaisRecebimentosQueOMaximoMostraOsPrimeiros)
{
    Vexo::ObBOSistema().ObVO().Qt_MaximaRecebimentoPorSangria = 2;
    for (int i = 0; i < 3; ++i)
        receber(cheque, QStringLiteral("C%1").arg(i), "1");
    auto janela = abrir();
    caixas.esperar({QStringLiteral("No grid foram mostrados somente os 2 primeiros recebimentos, faça a sangria "
                                   "desses e repita essa operação para os restantes"),
                    QStringLiteral("Sangria parcial"), vbOKOnly, vbExclamation},
                   vbOK);
    escolher(*janela, QStringLiteral("CHEQUE"));
    EXPECT_EQ(lista(*janela).count(), 2);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Ticking and unticking keep the amount, the count and the ticked set.
TEST_F(SangriaTest, MarcarEDesmarcarSomamEDescontam)
{
    receber(cheque, QStringLiteral("A"), "1000.25");
    receber(cheque, QStringLiteral("B"), "0.5");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    marcar(*janela, 0);
    marcar(*janela, 1);
    EXPECT_EQ(texto(*janela, "Vl_Total"), QStringLiteral("1.000,75"));
    EXPECT_EQ(texto(*janela, "Qt_Total"), QStringLiteral("2"));
    marcar(*janela, 0, false);
    marcar(*janela, 1, false);
    EXPECT_EQ(texto(*janela, "Vl_Total"), QStringLiteral("0,00"));
    EXPECT_EQ(texto(*janela, "Qt_Total"), QStringLiteral("0"));
    caixas.esperar(nadaMarcado, vbOK);
    gravar(*janela);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(chamadasDe(QStringLiteral("Sangria")), 0) << "nothing ticked prints nothing";
    EXPECT_TRUE(janela->isVisible()) << "kept open for the ticks";
}

// Three ticked cheques: each stamped with the withdrawal's COO, the
// withdrawal printed for their sum and, answered Yes, its copy.
TEST_F(SangriaTest, TresChequesMarcadosSaoCarimbadosComOCOO)
{
    const int32_t r[] = {receber(cheque, QStringLiteral("A"), "10"), receber(cheque, QStringLiteral("B"), "20.5"),
                         receber(cheque, QStringLiteral("C"), "30")};
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    janela->controle<OptionButton>("optMarcar(0)")->setValue(true);
    EXPECT_TRUE(janela->controle<OptionButton>("optMarcar(2)")->Value());
    EXPECT_EQ(texto(*janela, "Qt_Total"), QStringLiteral("3"));
    const int32_t antes = coo();
    caixas.esperar(segundaVia, vbYes);
    gravar(*janela);
    const int32_t sangria = antes + 1;
    for (int32_t n : r)
        EXPECT_EQ(sangriaDe(n), sangria);
    EXPECT_EQ(ecf.chamadas()[ecf.funcoesChamadas().indexOf(QStringLiteral("Sangria"))].argumentos.first(),
              QByteArray("0000000006050"));
    EXPECT_TRUE(bobina().contains(QStringLiteral("SANGRIA:%1 EM CHEQUE").arg(sangria))) << bobina().toStdString();
    EXPECT_TRUE(bobina().contains(QStringLiteral("VALOR:60,50")));
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(SangriaTest, SemSegundaViaNadaMaisImprime)
{
    const int32_t n = receber(cheque, QStringLiteral("A"), "10");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    marcar(*janela, 0);
    caixas.esperar(segundaVia, vbNo);
    gravar(*janela);
    EXPECT_EQ(sangriaDe(n), coo());
    EXPECT_FALSE(bobina().contains(QStringLiteral("SANGRIA:")));
}

// The printer refusing, switched off or leaving its counter where it was:
// the withdrawal is reported and no stamp remains.
TEST_F(SangriaTest, ImpressoraQueFalhaNaoDeixaCarimbo)
{
    const struct {
        const char* caso;
        std::function<void(SimuladorECF&)> falha;
        QString mensagem;
    } casos[] = {
        {"contador parado", [](SimuladorECF& e) { e.injetarCodigo(QStringLiteral("Sangria"), 1); },
         QStringLiteral("Erro no registro da sangria no ECF")},
        {"desligada", [](SimuladorECF& e) { e.definirLigada(false); }, semComunicacao},
        {"sem papel", [](SimuladorECF& e) { e.definirPapel(EstadoPapelECF::Fim); }, QStringLiteral("Erro no Status da impressora")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ecf.limparFalhas();
        const int32_t n = receber(cheque, QStringLiteral("A"), "10");
        auto janela = abrir();
        escolher(*janela, QStringLiteral("CHEQUE"));
        marcar(*janela, lista(*janela).count() - 1);
        c.falha(ecf);
        caixas.esperar(erro(c.mensagem), vbOK);
        gravar(*janela);
        EXPECT_EQ(sangriaDe(n), 0);
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM LogDocumentoEmitidoECF WHERE Ic_Sangria = 1"))
                      .paraLong(),
                  0);
        EXPECT_FALSE(janela->isVisible());
    }
}

// Once the counter moved the stamps stay, even when the copy fails.
TEST_F(SangriaTest, FalhaDaSegundaViaMantemOsCarimbos)
{
    const int32_t n = receber(cheque, QStringLiteral("A"), "10");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    marcar(*janela, 0);
    caixas.esperar(segundaVia, vbYes);
    ecf.injetarCodigo(QStringLiteral("RelatorioGerencial"), 0);
    caixas.esperar(erro(semComunicacao), vbOK);
    gravar(*janela);
    EXPECT_EQ(sangriaDe(n), coo());
    EXPECT_FALSE(bobina().contains(QStringLiteral("SANGRIA:")));
}

// Two stations tick the same receipt; the first to save takes it, the other
// is refused before printing anything.
TEST_F(SangriaTest, DuasEstacoesSoUmaSangraORecebimento)
{
    const int32_t n = receber(cheque, QStringLiteral("A"), "10");
    auto sistemaDaOutra = outraEstacao();
    auto outroDriver = criarDriver(*sistemaDaOutra);
    EstacaoDoCaixa segunda = estacao();
    segunda.sistema = sistemaDaOutra.get();
    segunda.driver = outroDriver.get();
    auto primeira = abrir();
    auto outra = abrir(segunda);
    for (Sangria* j : {primeira.get(), outra.get()}) {
        escolher(*j, QStringLiteral("CHEQUE"));
        marcar(*j, 0);
    }
    caixas.esperar(segundaVia, vbNo);
    gravar(*primeira);
    const int32_t sangria = coo();
    ASSERT_EQ(sangriaDe(n), sangria);
    caixas.esperar(erro(QStringLiteral("O recebimento %1 já foi sangrado, operação não permitida.").arg(n)), vbOK);
    gravar(*outra);
    EXPECT_EQ(coo(), sangria) << "the refused withdrawal prints nothing";
    EXPECT_EQ(sangriaDe(n), sangria);
}

// Cash with the company option off: the amount is typed, the form shrinks,
// nothing is stamped; zero or a negative amount prints nothing and is
// asked for again, the form kept open.
TEST_F(SangriaTest, DinheiroPorValorDigitado)
{
    const int32_t n = receber(dinheiro, QStringLiteral("D"), "50");
    const struct {
        const char* digitado;
        bool imprime;
    } casos[] = {{"0", false}, {"-5", false}, {"25,5", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        porLancamento(false);
        auto janela = abrir();
        escolher(*janela, QStringLiteral("DINHEIRO"));
        EXPECT_FALSE(lista(*janela).isVisibleTo(janela.get()));
        EXPECT_FALSE(janela->controle<TextBox>("Vl_Total")->Locked());
        EXPECT_EQ(janela->height(), Twips::pixels(2650));
        janela->controle<TextBox>("Vl_Total")->setText(QLatin1String(c.digitado));
        const int32_t antes = coo();
        caixas.esperar(c.imprime ? segundaVia : semValor, c.imprime ? vbNo : vbOK);
        gravar(*janela);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(coo(), antes + (c.imprime ? 1 : 0));
        EXPECT_EQ(janela->isVisible(), !c.imprime);
        EXPECT_EQ(sangriaDe(n), 0);
    }
    EXPECT_EQ(ecf.chamadas()[ecf.funcoesChamadas().lastIndexOf(QStringLiteral("Sangria"))].argumentos.first(),
              QByteArray("0000000002550"));
}

// With the option on, cash is listed and ticked like any other type.
TEST_F(SangriaTest, DinheiroPorLancamentoComOpcaoLigada)
{
    porLancamento(true);
    const int32_t n = receber(dinheiro, QStringLiteral("D"), "50");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("DINHEIRO"));
    ASSERT_EQ(lista(*janela).count(), 1);
    EXPECT_EQ(janela->height(), Twips::pixels(7150));
    marcar(*janela, 0);
    caixas.esperar(segundaVia, vbNo);
    gravar(*janela);
    EXPECT_EQ(sangriaDe(n), coo());
}

// The typing rules of the amount: "." is the decimal comma, letters are refused.
TEST_F(SangriaTest, ValorAceitaSoNumeros)
{
    porLancamento(false);
    auto janela = abrir();
    escolher(*janela, QStringLiteral("DINHEIRO"));
    TextBox* valor = janela->controle<TextBox>("Vl_Total");
    QApplication::setActiveWindow(janela.get());
    valor->setFocus();
    EXPECT_EQ(valor->Text(), QString()) << "a zero is emptied on entry";
    caixas.esperar({QStringLiteral("Aqui so e permitido a digitacao de Números"), QStringLiteral("Atencao"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    QTest::keyClicks(valor, QStringLiteral("12.5a"));
    EXPECT_EQ(valor->Text(), QStringLiteral("12,5"));
}

// A typed amount the engines would not keep as typed is refused naming the
// field before the printer is asked; the form stays, and the corrected
// amount is withdrawn.
TEST_F(SangriaTest, ValorQueOsBancosNaoGuardamComoDigitadoRecusadoAntesDaImpressora)
{
    porLancamento(false);
    auto janela = abrir();
    escolher(*janela, QStringLiteral("DINHEIRO"));
    ASSERT_NO_FATAL_FAILURE(gravarValorGrandeDemais(*janela));
    EXPECT_EQ(chamadasDe(QStringLiteral("Sangria")), 0);

    TextBox* valor = janela->controle<TextBox>("Vl_Total");
    valor->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25,5"));
    caixas.esperar(segundaVia, vbNo);
    gravarPeloTeclado();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->isVisible(); }, 1000));
    EXPECT_EQ(ecf.chamadas()[ecf.funcoesChamadas().lastIndexOf(QStringLiteral("Sangria"))].argumentos.first(),
              QByteArray("0000000002550"));
}

}  // namespace

namespace {

// The stamp keeps the receipt's own rules: a day closed meanwhile refuses
// the withdrawal before the printer is asked.
TEST_F(SangriaTest, DiaFechadoRecusaAntesDeImprimir)
{
    const int32_t n = receber(cheque, QStringLiteral("A"), "10");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    marcar(*janela, 0);
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(hoje)));
    const int32_t antes = coo();
    caixas.esperar(erro(QStringLiteral("O movimento desse dia foi fechado, operação não permitida.")), vbOK);
    gravar(*janela);
    EXPECT_EQ(coo(), antes);
    EXPECT_EQ(sangriaDe(n), 0);
}

}  // namespace

namespace {

// A lookup without its key (the company's code lost) stops a tick-all at
// the first receipt with the low-memory advice; the hidden option stays
// unselected and nothing entered the withdrawal.
TEST_F(SangriaTest, MarcarTodosInterrompidoPelaChaveQueFalta)
{
    for (int i = 0; i < 3; ++i)
        receber(cheque, QStringLiteral("C%1").arg(i), "1");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(0);
    caixas.esperar({QStringLiteral("Devido a falta de memória não foi possível realizar a operação por completo, é "
                                   "recomendado concluir essa sangria parcialmente e repetir a operação com os "
                                   "recebimentos restantes"),
                    QStringLiteral("Memória insuficiente"), vbOKOnly, vbExclamation},
                   vbOK);
    janela->controle<OptionButton>("optMarcar(0)")->setValue(true);
    EXPECT_FALSE(janela->controle<OptionButton>("optMarcar(2)")->Value());
    EXPECT_TRUE(janela->controle<OptionButton>("optMarcar(0)")->Value());
    EXPECT_EQ(lista(*janela).item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(lista(*janela).item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(texto(*janela, "Qt_Total"), QStringLiteral("0"));
    EXPECT_TRUE(janela->isEnabled());
}

// Leaving a listed type for cash keeps the amount and lets it be typed.
TEST_F(SangriaTest, DeUmTipoListadoParaDinheiroOValorFicaEditavel)
{
    porLancamento(false);
    receber(cheque, QStringLiteral("A"), "15");
    auto janela = abrir();
    escolher(*janela, QStringLiteral("CHEQUE"));
    marcar(*janela, 0);
    EXPECT_TRUE(janela->controle<TextBox>("Vl_Total")->Locked());
    escolher(*janela, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(texto(*janela, "Vl_Total"), QStringLiteral("15,00"));
    EXPECT_FALSE(janela->controle<TextBox>("Vl_Total")->Locked());
}

}  // namespace

namespace {

using teste::DigitacaoNoFoco;

// "Marcar todos" chosen from the keyboard keeps the keyboard walking: the
// type chosen by the arrows, Enter through the fields, the space bar on "&Marcar todos"
// ticks every cheque with the focus left on it, Enter goes on past the
// other choice of its group to "&Gravar e fechar", and Enter there records
// the withdrawal.
TEST_F(SangriaTest, MarcarTodosPeloTecladoSegueAdiante)
{
    receber(cheque, QStringLiteral("A"), "10");
    receber(cheque, QStringLiteral("B"), "20.5");
    auto janela = abrir();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const struct {
        QString texto;
        Qt::Key tecla;
        const char* foco;
        const char* campo;
        const char* mostrado;
    } passos[] = {
        {{}, Qt::Key_Down, "Cd_TipoRecebimento", "Qt_Total", "0"},
        {{}, Qt::Key_Up, "Cd_TipoRecebimento", "Qt_Total", "0"},
        {{}, Qt::Key_Return, "Qt_Total", "Qt_Total", "0"},
        {{}, Qt::Key_Return, "ListRecebimentos", "Qt_Total", "0"},
        {{}, Qt::Key_Return, "optMarcar(0)", "Qt_Total", "0"},
        {{}, Qt::Key_Space, "optMarcar(0)", "Qt_Total", "2"},
        {{}, Qt::Key_Return, "cmdGravarFechar", "Vl_Total", "30,50"},
    };
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_TipoRecebimento"));
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.foco);
        if (passo.texto.isEmpty())
            DigitacaoNoFoco::teclar(passo.tecla);
        else
            DigitacaoNoFoco::digitar(passo.texto);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(passo.foco));
        EXPECT_EQ(texto(*janela, passo.campo).toStdString(), passo.mostrado);
    }
    EXPECT_EQ(janela->controle<ComboBox>("Cd_TipoRecebimento")->currentText(), QStringLiteral("CHEQUE"));
    caixas.esperar(segundaVia, vbNo);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(chamadasDe(QStringLiteral("Sangria")), 1);
    EXPECT_FALSE(janela->isVisible());
}

}  // namespace

namespace {

// A station whose one withdrawal type is cash, by keys alone: the screen
// opens with no type chosen and the list empty; the type chosen by Down, or
// by Alt+Down and Enter in the list it opens, gives the typed amount; 50
// typed and "Gravar e fechar" print «SANGRIA 50,00» and record the
// document. A press with no type, or with no amount, says what is missing,
// prints and stores nothing and keeps the screen open for the fix.
TEST_F(SangriaTest, SangriaDeDinheiroSoPeloTeclado)
{
    porLancamento(false);
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_DisNaVenda = 0 WHERE Cd_TipoRecebimento <> 5"));
    const struct {
        const char* caso;
        std::function<void()> escolherDinheiro;
    } casos[] = {
        {"Down", [] { DigitacaoNoFoco::teclar(Qt::Key_Down); }},
        {"Alt+Down e Enter",
         [] {
             DigitacaoNoFoco::teclar(Qt::Key_Down, Qt::AltModifier);
             // The list takes the keys once its window has the keyboard.
             ASSERT_TRUE(QTest::qWaitFor(
                 [] {
                     QWidget* lista = QApplication::activePopupWidget();
                     return lista && QGuiApplication::focusWindow() == lista->windowHandle();
                 },
                 5000));
             DigitacaoNoFoco::teclar(Qt::Key_Return);
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
         }},
    };
    const auto documentos = [&] {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM LogDocumentoEmitidoECF WHERE Ic_Sangria = 1")).paraLong();
    };
    int esperados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto janela = abrir();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        auto* tipo = janela->controle<ComboBox>("Cd_TipoRecebimento");
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_TipoRecebimento");
        EXPECT_EQ(tipo->currentText().toStdString(), "") << "no type chosen";
        EXPECT_EQ(lista(*janela).count(), 0);
        const int32_t antes = coo();

        caixas.esperar(semTipo, vbOK);
        gravarPeloTeclado();
        ASSERT_TRUE(QTest::qWaitFor([&] { return caixas.pendentes() == 0; }, 5000));
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_TipoRecebimento");

        ASSERT_NO_FATAL_FAILURE(c.escolherDinheiro());
        EXPECT_EQ(tipo->currentText().toStdString(), "DINHEIRO");
        EXPECT_EQ(janela->height(), Twips::pixels(2650)) << "the typed-amount layout";
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Vl_Total");

        caixas.esperar(semValor, vbOK);
        gravarPeloTeclado();
        ASSERT_TRUE(QTest::qWaitFor([&] { return caixas.pendentes() == 0; }, 5000));
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(coo(), antes);
        EXPECT_EQ(documentos(), esperados);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Vl_Total");

        DigitacaoNoFoco::digitar(QStringLiteral("50"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdGravarFechar");
        caixas.esperar(segundaVia, vbNo);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(coo(), antes + 1);
        ++esperados;
        EXPECT_EQ(documentos(), esperados);
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Documento AS v FROM LogDocumentoEmitidoECF WHERE Ic_Sangria = 1 "
                                     "AND No_COO = %1")
                          .arg(coo()))
                      .paraCurrency(),
                  Currency::deInteiro(50));
        const QStringList linhas = bobina().split(QLatin1Char('\n'));
        EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                                [](const QString& l) {
                                    return l.simplified() == QLatin1String("SANGRIA 50,00");
                                }),
                  esperados)
            << bobina().toStdString();
    }
}

}  // namespace
