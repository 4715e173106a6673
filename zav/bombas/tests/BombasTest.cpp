#include "PatioNoBanco.h"

#include "Bombas.h"
#include "CheckBox.h"
#include "FlexGrid.h"
#include "Timer.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// The monitor shown as the main window's active child; the pump rows and
// dispensings are written by another station's connection, as the pump
// manager writes them.
class BombasTest : public PatioNoBanco {
protected:
    void preparar() override
    {
        Bombas::Ligacoes l;
        l.ativa = [this](const QWidget*) { return ativa; };
        l.liberarBico = [this](uint8_t bico) { liberados.push_back(bico); };
        janela = std::make_unique<Bombas>(l);
    }
    void limpar() override { janela.reset(); }

    void abrir()
    {
        ASSERT_TRUE(janela->Load());
        janela->show();
        janela->Form_Activate();
    }
    // The pumps 1 to n, each in its letter.
    void bombas(int n, const char* status = "L")
    {
        for (int i = 1; i <= n; ++i)
            bico(i, status);
    }
    void estado(int bico, const QString& letra)
    {
        pelaOutra(QStringLiteral("UPDATE Bomba SET De_Status = '%1' WHERE Cd_Bomba = %2").arg(letra).arg(bico));
    }
    // A pending dispensing of pump 1 under shift 5 (employee 8), later codes ending later.
    void pendente(int32_t codigo, int32_t caixa = turno)
    {
        const QString termino = QStringLiteral("2024-03-05 10:%1:00").arg(codigo % 60, 2, 10, QLatin1Char('0'));
        const QByteArray t = termino.toLatin1();
        patio::abastecimento([this](const QString& sql) { pelaOutra(sql); },
                             {.codigo = codigo, .endereco = "41", .termino = t.constData(), .litros = 20.5,
                              .total = 102.5, .caixa = caixa, .contador = codigo + 1000});
    }
    void vender(int32_t codigo)
    {
        pelaOutra(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = %1").arg(codigo));
    }
    void tick() { janela->TimerBombas().tick(); }

    FlexGrid& grade() const { return *janela->controle<FlexGrid>("MSFlexGrid1"); }
    QStringList codigos() const
    {
        QStringList c;
        for (int r = 1; r < grade().Rows(); ++r)
            c << grade().TextMatrix(r, 1);
        return c;
    }
    QFrame& tile(int i) const { return *janela->findChild<QFrame*>(QStringLiteral("Picture1(%1)").arg(i)); }
    QString andamento(int i) const
    {
        return janela->findChild<QLabel*>(QStringLiteral("De_Andamento(%1)").arg(i))->text();
    }
    int twips(const char* controle, int (QWidget::*medida)() const) const
    {
        return (janela->controle<QWidget>(controle)->*medida)() * Twips::PorPixel;
    }

    bool ativa = true;
    std::vector<uint8_t> liberados;
    std::unique_ptr<Bombas> janela;
};

struct Letra {
    const char* letra;
    const char* texto;
    QColor cor;
};

TEST_F(BombasTest, TilesPelaLetraDoEstado)
{
    const Letra letras[] = {
        {"L", "Livre", QColor(0, 192, 0)},         {"A", "Abastecendo", QColor(255, 255, 0)},
        {"B", "Bloqueada", QColor(255, 0, 0)},     {"P", "Pronta", QColor(0, 192, 0)},
        {"F", "Falha", QColor(0, 0, 192)},         {"C", "Concluido", QColor(255, 128, 0)},
        {"E", "Espera", QColor(0, 0, 192)},
    };
    bombas(8);
    for (int i = 0; i < 7; ++i)
        estado(i + 1, QLatin1String(letras[i].letra));
    estado(8, QStringLiteral("X"));
    abrir();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(letras[i].letra);
        EXPECT_TRUE(tile(i + 1).isVisible());
        EXPECT_EQ(andamento(i + 1), QLatin1String(letras[i].texto));
        EXPECT_EQ(tile(i + 1).palette().color(QPalette::Window), letras[i].cor);
    }
    EXPECT_TRUE(tile(8).isVisible()) << "shown, in the background colour";
    EXPECT_EQ(andamento(8), QStringLiteral("0"));
    EXPECT_EQ(tile(8).palette().color(QPalette::Window), Vexo::CorFundo());
    for (int i = 9; i <= Bombas::Tiles; ++i)
        EXPECT_FALSE(tile(i).isVisible()) << i;

    // A letter outside the table leaves the tile as it was.
    estado(2, QStringLiteral("Z"));
    estado(1, QStringLiteral("B"));
    tick();
    EXPECT_EQ(andamento(2), QStringLiteral("Abastecendo"));
    EXPECT_EQ(tile(2).palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(andamento(1), QStringLiteral("Bloqueada"));
    EXPECT_EQ(tile(1).palette().color(QPalette::Window), QColor(255, 0, 0));
}

// Tile i sits in row (i - 1) div 5, column (i - 1) mod 5.
TEST_F(BombasTest, LugarDosTiles)
{
    const struct {
        int bomba, esquerda, topo;
    } lugares[] = {{1, 645, 510}, {5, 6645, 510}, {6, 645, 1380}, {12, 2145, 2250}, {20, 6645, 3120}};
    for (const auto& l : lugares) {
        EXPECT_EQ(tile(l.bomba).x(), Twips::pixels(l.esquerda)) << l.bomba;
        EXPECT_EQ(tile(l.bomba).y(), Twips::pixels(l.topo)) << l.bomba;
    }
}

TEST_F(BombasTest, AlturasPeloNumeroDeBombas)
{
    const struct {
        int bombas, estado, pendentes, altura, grade;
    } casos[] = {
        {1, 3885, 4135, 3065, 2615},  // as designed
        {4, 1370, 1620, 5580, 5130},
        {11, 3110, 3360, 3840, 3390},
        {16, 3980, 4230, 2970, 2520},
    };
    int feitas = 0;
    abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bombas);
        for (; feitas < c.bombas; ++feitas)
            bico(feitas + 1, "L");
        tick();
        EXPECT_NEAR(twips("Frame1(0)", &QWidget::height), c.estado, Twips::PorPixel);
        EXPECT_NEAR(twips("Frame1(1)", &QWidget::y), c.pendentes, Twips::PorPixel);
        EXPECT_NEAR(twips("Frame1(1)", &QWidget::height), c.altura, Twips::PorPixel);
        EXPECT_NEAR(twips("MSFlexGrid1", &QWidget::height), c.grade, 2 * Twips::PorPixel);
    }
}

// A dispensing sold elsewhere leaves at the next tick, a new one comes in
// by its code, and the selected row stays on its dispensing.
TEST_F(BombasTest, PendentesMescladosComASelecaoMantida)
{
    bombas(1);
    for (int32_t c : {101, 102, 103})
        pendente(c);
    abrir();
    ASSERT_EQ(codigos(), (QStringList{"103", "102", "101"}));
    const QStringList linha{"1", "101", "1101", "05/03/2024 10:41:00", "20,500", "5,000", "102,50", "8"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grade().TextMatrix(3, c), linha[c]) << c;
    grade().setRow(2);

    vender(103);
    pendente(104);
    tick();
    EXPECT_EQ(codigos(), (QStringList{"104", "102", "101"}));
    EXPECT_EQ(grade().TextMatrix(grade().Row(), 1), QStringLiteral("102"));

    // The last ones sold: only the header stays; the next one comes back.
    for (int32_t c : {101, 102, 104})
        vender(c);
    tick();
    EXPECT_EQ(grade().Rows(), 1);
    pendente(105);
    tick();
    EXPECT_EQ(codigos(), QStringList{"105"});
}

// Marked, only the dispensings of the logged-in employee's shifts; an
// employee code of 0 still sees them all.
TEST_F(BombasTest, FiltroPeloFuncionarioDoCaixa)
{
    bombas(1);
    patio::caixa(executor(), 6, 9);
    pendente(201, turno);
    pendente(202, 6);
    abrir();
    CheckBox* filtro = janela->controle<CheckBox>("Fl_MostrarTodasPendencias");
    EXPECT_EQ(filtro->text(), QStringLiteral("Mostrar somente pendencias de: ANA"));
    EXPECT_EQ(codigos(), (QStringList{"202", "201"}));
    filtro->setValue(1);
    EXPECT_EQ(codigos(), QStringList{"201"});
    Vexo::ObBOUsuario().ObVO().setCd_Funcionario(0);
    filtro->setValue(0);
    filtro->setValue(1);
    EXPECT_EQ(codigos(), (QStringList{"202", "201"}));
}

// Nothing is read while another window is active or the monitor is
// deactivated; back on it, the refresh comes with the next tick.
TEST_F(BombasTest, SoAtualizaComoJanelaAtiva)
{
    bombas(1);
    abrir();
    pendente(301);
    ativa = false;
    tick();
    EXPECT_EQ(grade().Rows(), 1);
    ativa = true;
    janela->Form_Deactivate();
    tick();
    EXPECT_EQ(grade().Rows(), 1);
    janela->Form_Activate();
    EXPECT_EQ(grade().Rows(), 1) << "a direct run with the timer off only turns it on";
    tick();
    EXPECT_EQ(codigos(), QStringList{"301"});
}

// A pump without a tile stops the pass; after three silent repetitions the
// failure is shown, and the timer runs on.
TEST_F(BombasTest, BombaSemTileRelatadaAposTresRepeticoes)
{
    bico(21, "L");
    caixas.esperar(erro(QStringLiteral("Subscrito fora do intervalo")), vbOK);
    const QDateTime antes = relogio.agora();
    abrir();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(logDoDia().count(QStringLiteral("Bombas.AtualizarEstadoDasBombas")), 4);
    EXPECT_EQ(antes.msecsTo(relogio.agora()), 300);
    EXPECT_TRUE(janela->TimerBombas().Enabled());
}

// A click on a tile's number or picture opens the release of that nozzle.
TEST_F(BombasTest, CliqueNoTileLiberaOBico)
{
    bombas(3);
    abrir();
    QTest::mouseClick(janela->findChild<QLabel*>(QStringLiteral("Cd_Bomba(2)")), Qt::LeftButton);
    QTest::mouseClick(janela->findChild<QLabel*>(QStringLiteral("Image1(3)")), Qt::LeftButton);
    EXPECT_EQ(liberados, (std::vector<uint8_t>{2, 3}));
}

}  // namespace
