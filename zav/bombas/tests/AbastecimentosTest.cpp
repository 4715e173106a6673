/*
 * Runs the picker of pending dispensings against a database that a second connection changes while
 * the window is open. A test writes rows, loads the window with abrir() and then fires the refresh
 * timer by hand through tick(), so every later reading happens at a known point. What the picker
 * would hand back is read from Retorno() after one of its closing buttons or keys. Message boxes
 * are scripted in advance, so an expected box has to be registered before the step that raises it.
 */
#include "PatioNoBanco.h"

#include "Abastecimentos.h"
#include "CheckBox.h"
#include "ListBox.h"
#include "Timer.h"

#include <QPushButton>
#include <QTest>

namespace {

// The picker over pending dispensings of pump 5 (address "45") under shift
// 5, written and sold by another station's connection.
class AbastecimentosTest : public PatioNoBanco {
protected:
    // The window is built but not loaded here, which lets a test write its rows before abrir()
    // makes the first reading.
    void preparar() override
    {
        bico(5, "L");
        janela = std::make_unique<Abastecimentos>();
    }
    void limpar() override { janela.reset(); }

    void pendente(int32_t codigo, double litros = 10, double total = 50, const char* termino = "2024-03-05 10:00:00",
                  int32_t caixa = turno, const char* endereco = "45")
    {
        patio::abastecimento([this](const QString& sql) { pelaOutra(sql); },
                             {.codigo = codigo, .endereco = endereco, .termino = termino, .litros = litros,
                              .total = total, .caixa = caixa});
    }
    void vender(std::initializer_list<int32_t> codigos)
    {
        for (int32_t c : codigos)
            pelaOutra(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = %1").arg(c));
    }
    void abrir() { ASSERT_TRUE(janela->Load()); }
    void tick() { janela->TimerAbastecimentos().tick(); }
    ListBox& lista() const { return *janela->controle<ListBox>("ListAbastecimentos"); }
    QStringList codigos() const
    {
        // Cuts the code out of the fixed-width line: three characters of pump and two spaces, then
        // seven characters of code from position 5. "005     1234" gives "   1234", trimmed to
        // "1234". A change in the line's layout breaks this helper and the tests that use it.
        QStringList c;
        for (int i = 0; i < lista().ListCount(); ++i)
            c << lista().List(i).mid(5, 7).trimmed();
        return c;
    }
    // Gives -1 for a code that is not listed, so marcar() needs a code already on the list.
    int linhaDe(const QString& codigo) const { return int(codigos().indexOf(codigo)); }
    void marcar(const QString& codigo) { lista().setSelected(linhaDe(codigo), true); }

    std::unique_ptr<Abastecimentos> janela;
};

TEST_F(AbastecimentosTest, LinhaDeLarguraFixa)
{
    // Shift 6 belongs to employee 12, and it is the 12 that ends the expected line, not the
    // shift's number.
    patio::caixa(executor(), 6, 12);
    pendente(1234, 20.5, 61.5, "2009-07-05 14:03:27", 6);
    pendente(1300, 1, 100000, "2009-07-05 15:00:00", 6);
    abrir();
    ASSERT_EQ(lista().ListCount(), 2);
    EXPECT_EQ(lista().List(1), QStringLiteral("005     1234    20,500     61,50 05/07/09 14:03:27   12"));
    // The total takes the nine characters from position 23. 100000 formats as "100.000,00", ten
    // characters, and loses its last one instead of pushing the date to the right.
    EXPECT_EQ(lista().List(0).mid(23, 9), QStringLiteral("100.000,0")) << "cut to its first nine characters";
    EXPECT_TRUE(janela->TimerAbastecimentos().Enabled());
}

// The list follows the database; a tick stays with its dispensing, and one
// sold elsewhere is gone from the return with its line.
TEST_F(AbastecimentosTest, MarcasSeguemOsAbastecimentos)
{
    for (int32_t c : {301, 302, 303})
        pendente(c);
    abrir();
    ASSERT_EQ(codigos(), (QStringList{"303", "302", "301"}));
    marcar(QStringLiteral("302"));
    marcar(QStringLiteral("301"));

    vender({302});
    pendente(304);
    tick();
    EXPECT_EQ(codigos(), (QStringList{"304", "303", "301"}));
    EXPECT_TRUE(lista().Selected(linhaDe(QStringLiteral("301"))));
    EXPECT_EQ(lista().SelCount(), 1);
    janela->controle<QPushButton>("cmdGravarFechar")->click();
    // The code comes back right-aligned in seven characters, here four spaces and "301", so a
    // caller has to trim or convert it.
    EXPECT_EQ(janela->Retorno(), QStringList{QStringLiteral("    301")});
}

// Several sold at once from the bottom go in one refresh.
TEST_F(AbastecimentosTest, VariosVendidosSaemNumaAtualizacao)
{
    for (int32_t c = 401; c <= 406; ++c)
        pendente(c);
    abrir();
    // The three lowest codes fill the last three lines, 3 to 5. Removing neighbours in one pass
    // catches a loop that skips the line moving up into a removed one's place.
    vender({401, 402, 403});
    tick();
    EXPECT_EQ(codigos(), (QStringList{"406", "405", "404"}));
    vender({404, 405, 406});
    tick();
    EXPECT_EQ(lista().ListCount(), 0);
    janela->controle<QPushButton>("cmdGravarFechar")->click();
    EXPECT_EQ(janela->Retorno(), QStringList());
}

TEST_F(AbastecimentosTest, DecimaPrimeiraMarcaRecusada)
{
    // Eleven rows, one more than the limit of ten, at indexes 0 to 10.
    for (int32_t c = 501; c <= 511; ++c)
        pendente(c);
    abrir();
    for (int i = 0; i < Abastecimentos::MaximoMarcados; ++i)
        lista().setSelected(i, true);
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    caixas.esperar({QStringLiteral("É permitido no máximo 10 abastecimentos de cada vez."),
                    QStringLiteral("Seleção não permitida"), vbOKOnly, vbExclamation},
                   vbOK);
    // The mark on the eleventh row raises the scripted box and is taken back, while the ten
    // earlier marks stay.
    lista().setSelected(10, true);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_FALSE(lista().Selected(10));
    EXPECT_EQ(lista().SelCount(), Abastecimentos::MaximoMarcados);
}

// Closed without selling, or by Esc, nothing comes back; Enter sells.
TEST_F(AbastecimentosTest, FecharSemVenderDevolveNada)
{
    pendente(601);
    abrir();
    janela->show();
    marcar(QStringLiteral("601"));
    janela->controle<QPushButton>("cmdGravarSemVender")->click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->Retorno(), QStringList());

    // The window is shown again without a new load or a new mark. Enter still returns 601, because
    // closing without selling emptied the return and not the marks.
    janela->show();
    lista().setFocus();
    QTest::keyClick(&lista(), Qt::Key_Return);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->Retorno(), QStringList{QStringLiteral("    601")});
    // Esc follows a successful sale on purpose: it must also discard the "601" left in the return
    // by the Enter before it.
    janela->show();
    QTest::keyClick(&lista(), Qt::Key_Escape);
    EXPECT_EQ(janela->Retorno(), QStringList());
}

// Unticking the box stops the refreshes until it is ticked again.
TEST_F(AbastecimentosTest, AtualizacaoAutomaticaDesligada)
{
    abrir();
    CheckBox* automatico = janela->controle<CheckBox>("Ic_AtualizarAutomaticamente");
    EXPECT_EQ(automatico->text(),
              QStringLiteral("Atualizar lista dos abastecimentos pendentes a cada 2 segundos, última:10:30:00"));
    automatico->setValue(0);
    // The row is already in the database when the tick comes, so an empty list means that the tick
    // read nothing.
    pendente(701);
    tick();
    EXPECT_EQ(lista().ListCount(), 0);
    automatico->setValue(1);
    tick();
    EXPECT_EQ(codigos(), QStringList{"701"});
}

// A dispensing whose address names no pump cannot become a line: three
// silent repetitions 100 ms apart, then the failure shown; the list keeps
// what came before it.
TEST_F(AbastecimentosTest, LinhaSemBombaRelatadaAposRepeticoes)
{
    // Higher codes are listed first, so 802 is already a line when 801 fails. With the codes
    // swapped the list would end up empty.
    pendente(802);
    pendente(801, 10, 50, "2024-03-05 10:00:00", turno, "7F");
    caixas.esperar(erro(QStringLiteral("Uso inválido de Nulo")), vbOK);
    const QDateTime antes = relogio.agora();
    abrir();
    EXPECT_EQ(caixas.pendentes(), 0u);
    // Three waits of 100 ms on the fixture's clock make 300. The failure is logged once, not once
    // per attempt.
    EXPECT_EQ(antes.msecsTo(relogio.agora()), 300);
    EXPECT_EQ(codigos(), QStringList{"802"});
    EXPECT_EQ(logDoDia().count(QStringLiteral("Abastecimentos.Timer_Timer")), 1);
    EXPECT_TRUE(janela->TimerAbastecimentos().Enabled());
}

}  // namespace
