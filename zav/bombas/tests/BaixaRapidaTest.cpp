/*
 * Exercises the dialog that sells one dispensing, first by itself and then launched from the
 * monitor's grid. The first fixture fills the receipt types, a customer and two vehicles, and sets
 * the company's permissions, terminal flags and user rights on the shared Vexo objects, which the
 * dialog consults. What is typed or chosen is read back through venda(), the same kind of value
 * the monitor passes to its sale callback. In the monitor tests a scripted executor plays the user
 * inside the modal dialog, so its script has to be registered before the key or click that opens
 * it.
 */
#include "PatioNoBanco.h"

#include "BaixaRapida.h"
#include "Bombas.h"
#include "ComboBox.h"
#include "ExecutorModalRoteirizado.h"
#include "FlexGrid.h"
#include "MaskEdBox.h"
#include "TextBox.h"
#include "Timer.h"
#include "VOEmpresaUsuaria.h"

#include <QPushButton>
#include <QTest>

namespace {

// One receipt type to insert. The flags are column names separated by a comma and one space,
// exactly as preparar() splits them.
struct Tipo {
    int codigo;
    const char* nome;
    const char* flags;  // columns set to 1
};

// Receipt types: cash, a cheque with its line, number and a date that may
// be in the future, a cash-supply type, TEF and TecBan cards and one not
// offered in sales. Customer 7 (TRANSPORTES LIMA) with vehicle ABC-1234;
// vehicle SEM-0001 belongs to nobody.
class BaixaRapidaTest : public PatioNoBanco {
protected:
    void preparar() override
    {
        const Tipo tipos[] = {
            {1, "DINHEIRO", "Fl_DisNaVenda"},
            {2, "CHEQUE", "Fl_DisNaVenda, Fl_DigCmc7, Fl_DigNumero, Fl_AceitarDataFutura"},
            {3, "VALE", "Fl_DisNaVenda, Fl_DisParaSuprimento"},
            {4, "CARTAO TEF", "Fl_DisNaVenda, Fl_eTefCRT"},
            {5, "CARTAO TECBAN", "Fl_DisNaVenda, Fl_eTecBanCRT"},
            {6, "PERMUTA", "Fl_DigNumero"},
        };
        // The station's types are these alone, the catalogue's cash among them replaced.
        executar(QStringLiteral("DELETE FROM TipoRecebimento"));
        for (const Tipo& t : tipos) {
            executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) "
                                    "VALUES (%1, '%2')")
                         .arg(t.codigo)
                         .arg(QLatin1String(t.nome)));
            // One UPDATE per named column: "CHEQUE" gets four, "DINHEIRO" one. A space missing
            // after a comma would leave two names in one piece and break the SQL.
            for (const QString& flag : QString::fromLatin1(t.flags).split(QStringLiteral(", ")))
                executar(QStringLiteral("UPDATE TipoRecebimento SET %1 = 1 WHERE Cd_TipoRecebimento = %2")
                             .arg(flag)
                             .arg(t.codigo));
        }
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (7, 'TRANSPORTES LIMA')"));
        // A customer takes two rows, the name in Pessoa and the link to company 1 in Cliente.
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 7)"));
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente) "
                                "VALUES (1, 'ABC-1234', 7)"));
        // Cd_Cliente is left out, which makes this the vehicle that exists but has no customer.
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo) VALUES (1, 'SEM-0001')"));
        permitir({11, 12, 13, 21, 22});
    }
    void limpar() override { janela.reset(); }

    // Makes the given codes the whole set of permitted sale conditions. All five flags are cleared
    // first, so a second call in the same test replaces the earlier set instead of adding to it.
    void permitir(std::initializer_list<int> codigos)
    {
        VOEmpresaUsuaria& vo = Vexo::ObBOEmpresaUsuaria().ObVO();
        for (bool* flag : {&vo.Fl_PerTpVenda11, &vo.Fl_PerTpVenda12, &vo.Fl_PerTpVenda13, &vo.Fl_PerTpVenda21,
                           &vo.Fl_PerTpVenda22})
            *flag = false;
        // The last branch takes whatever is not 11, 12, 13 or 21, so pass only the five known
        // codes: a mistyped one would turn on 22.
        for (int c : codigos)
            *(c == 11   ? &vo.Fl_PerTpVenda11
              : c == 12 ? &vo.Fl_PerTpVenda12
              : c == 13 ? &vo.Fl_PerTpVenda13
              : c == 21 ? &vo.Fl_PerTpVenda21
                        : &vo.Fl_PerTpVenda22) = true;
    }
    // Opened as the monitor opens it, shown and so activated.
    void abrir()
    {
        // Each call replaces the dialog, which lets a test change permissions or flags and open
        // again. Both lists are loaded before show(), because activation picks its defaults from
        // them.
        janela = std::make_unique<BaixaRapida>();
        janela->CarregarCondicoesDeVenda();
        janela->CarregarTiposRecebimento();
        janela->show();
    }
    ComboBox& condicao() const { return *janela->controle<ComboBox>("Tp_Venda"); }
    ComboBox& tipo() const { return *janela->controle<ComboBox>("Cd_TipoRecebimento"); }
    QLineEdit& campo(const char* nome) const { return *janela->controle<QLineEdit>(nome); }
    // A text that is not in the list makes findText() return -1, which clears the choice instead
    // of failing here.
    void escolher(ComboBox& lista, const QString& texto) { lista.setListIndex(lista.findText(texto)); }
    static QStringList itens(const ComboBox& lista)
    {
        QStringList l;
        for (int i = 0; i < lista.ListCount(); ++i)
            l << lista.List(i);
        return l;
    }
    // Asks whether the control would show inside the dialog, so the answer depends on the
    // control's own hiding and not on whether the dialog is on screen.
    bool visivel(const char* nome) const { return janela->controle<QWidget>(nome)->isVisibleTo(janela.get()); }

    std::unique_ptr<BaixaRapida> janela;
};

TEST_F(BaixaRapidaTest, CondicoesPelaEmpresaEmOrdemDeTexto)
{
    abrir();
    EXPECT_EQ(itens(condicao()), (QStringList{"A CREDITO C/CARTÃO", "A CREDITO C/PLACA", "A CREDITO C/REQUISIÇÃO",
                                              "ACERTADA(C/EMISSÃO N.F.", "ACERTADA(S/EMISSÃO N.F."}));
    // The default is picked by its condition and not by its place: it is the last of the five.
    EXPECT_EQ(condicao().Text(), QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    EXPECT_EQ(janela->venda().Tp_Venda, Tp_VendaAcertadaSemEmissaoNF);
    EXPECT_FALSE(campo("Cd_Cliente").isReadOnly()) << "a settled sale names its customer";

    // Without 21 and 22 neither settled sale is listed, so the default is missing, nothing is
    // selected and the customer field stays locked.
    permitir({11, 13});
    abrir();
    EXPECT_EQ(itens(condicao()), (QStringList{"A CREDITO C/CARTÃO", "A CREDITO C/REQUISIÇÃO"}));
    EXPECT_EQ(condicao().ListIndex(), -1);
    EXPECT_TRUE(campo("Cd_Cliente").isReadOnly());
    EXPECT_EQ(tipo().Text(), QStringLiteral("DINHEIRO")) << "cash still chosen at activation";
}

// A card type needs both its sale flag and the matching terminal. "PERMUTA" is in no expected list
// because it lacks Fl_DisNaVenda.
TEST_F(BaixaRapidaTest, TiposDeRecebimentoPeloTerminal)
{
    const struct {
        uint8_t tef, tecban;
        QStringList tipos;
    } terminais[] = {
        {0, 0, {"CHEQUE", "DINHEIRO", "VALE"}},
        {1, 0, {"CARTAO TEF", "CHEQUE", "DINHEIRO", "VALE"}},
        {0, 1, {"CARTAO TECBAN", "CHEQUE", "DINHEIRO", "VALE"}},
    };
    for (const auto& t : terminais) {
        // The terminal flags have to be set before abrir(), which builds the dialog and loads the
        // list anew for each case.
        Vexo::ObBOSistema().ObVO().Ic_TemTEF = t.tef;
        Vexo::ObBOSistema().ObVO().Ic_TemTecBan = t.tecban;
        abrir();
        // The casts make a failure print 0 or 1; a uint8_t would be streamed as a character.
        EXPECT_EQ(itens(tipo()), t.tipos) << int(t.tef) << int(t.tecban);
    }
}

// The receipt type's rules open the cheque's fields, keep only the type of
// a cash-supply one, and read all false with no type at all.
TEST_F(BaixaRapidaTest, RegrasDoTipoDeRecebimento)
{
    abrir();
    ASSERT_EQ(tipo().Text(), QStringLiteral("DINHEIRO"));
    // Cash carries none of the flags that open these fields. The date still shows the fixture
    // clock's day although it cannot be edited.
    EXPECT_FALSE(campo("Cd_Cmc7Rec").isEnabled());
    EXPECT_FALSE(campo("Nm_IdDocumentoRec").isEnabled());
    EXPECT_FALSE(campo("Dt_Recebimento").isEnabled());
    EXPECT_EQ(janela->controle<MaskEdBox>("Dt_Recebimento")->Text(), QStringLiteral("05/03/24"));

    escolher(tipo(), QStringLiteral("CHEQUE"));
    // The rules are applied by a direct call after each choice, so these checks do not rest on the
    // combo box's own event.
    janela->HabilitarOpcoeDePagamento();
    EXPECT_TRUE(campo("Cd_Cmc7Rec").isEnabled());
    EXPECT_TRUE(campo("Nm_IdDocumentoRec").isEnabled());
    EXPECT_TRUE(campo("Dt_Recebimento").isEnabled());

    escolher(tipo(), QStringLiteral("VALE"));
    janela->HabilitarOpcoeDePagamento();
    EXPECT_TRUE(visivel("Cd_TipoRecebimento"));
    for (const char* nome : {"Cd_Cmc7Rec", "LblCd_Cmc7Rec", "Nm_IdDocumentoRec", "Dt_Recebimento", "LblDt_Recebimento"})
        EXPECT_FALSE(visivel(nome)) << nome;

    // Coming from "VALE", which hid the fields, having no type must show them again and yet leave
    // them disabled.
    tipo().setListIndex(-1);
    janela->HabilitarOpcoeDePagamento();
    EXPECT_TRUE(visivel("Cd_Cmc7Rec"));
    EXPECT_FALSE(campo("Cd_Cmc7Rec").isEnabled());
    EXPECT_FALSE(campo("Dt_Recebimento").isEnabled());
}

// A credit by plate hides the receipt; the customer opens only to a cashier
// who may register vehicles. Every change clears the entry fields.
TEST_F(BaixaRapidaTest, CreditoPorPlacaEscondeORecebimento)
{
    abrir();
    // The default condition is a settled sale, so the fields start filled in and the switch to
    // plate credit has something to clear.
    campo("Cd_Cliente").setText(QStringLiteral("7"));
    campo("No_Hodometro").setText(QStringLiteral("1234"));
    escolher(condicao(), QStringLiteral("A CREDITO C/PLACA"));
    EXPECT_TRUE(campo("Cd_Cliente").text().isEmpty());
    EXPECT_TRUE(campo("No_Hodometro").text().isEmpty());
    EXPECT_TRUE(campo("Cd_Cliente").isReadOnly());
    for (const char* nome : {"Cd_TipoRecebimento", "LblCd_TipoRecebimento", "Cd_Cmc7Rec", "Dt_Recebimento"})
        EXPECT_FALSE(visivel(nome)) << nome;

    // The right is changed while the plate condition is already chosen. Going to another condition
    // and back makes the change run again and read the new right; the stop in between also shows
    // the receipt type returning.
    Vexo::ObBOUsuario().ObVO().FlCVeiculos_I = Fl_OpcaoPermitida;
    escolher(condicao(), QStringLiteral("A CREDITO C/CARTÃO"));
    EXPECT_TRUE(visivel("Cd_TipoRecebimento"));
    escolher(condicao(), QStringLiteral("A CREDITO C/PLACA"));
    EXPECT_FALSE(campo("Cd_Cliente").isReadOnly());
}

// The hyphen is added only to three letters followed directly by four digits, and the case is
// kept. Other shapes stay as typed: "ABC 234" has a space where the first digit would be,
// "ABC12X4" a letter among the digits, and "AB1234" is one letter short.
TEST_F(BaixaRapidaTest, PlacaGanhaOHifen)
{
    abrir();
    const struct {
        const char* digitada;
        const char* fica;
    } placas[] = {
        {"ABC1234", "ABC-1234"}, {"abc1234", "abc-1234"}, {"ABC 234", "ABC 234"}, {"ABC-234", "ABC-234"},
        {"123A456", "123A456"},  {"ABC12X4", "ABC12X4"}, {"AB1234", "AB1234"},
    };
    for (const auto& p : placas) {
        campo("Cd_Veiculo").setText(QLatin1String(p.digitada));
        EXPECT_EQ(campo("Cd_Veiculo").text(), QLatin1String(p.fica)) << p.digitada;
    }
}

// The plate brings its vehicle's customer and the customer's name; a plate
// of no vehicle empties both, a vehicle of nobody gives "0".
TEST_F(BaixaRapidaTest, PlacaTrazOCliente)
{
    abrir();
    const struct {
        const char* placa;
        const char* cliente;
        const char* nome;
    } casos[] = {{"ABC-1234", "7", "TRANSPORTES LIMA"}, {"XYZ-9999", "", ""}, {"SEM-0001", "0", ""}};
    // The order matters: the unknown plate comes right after the one that filled in customer 7, so
    // the empty fields prove that the old values were removed.
    for (const auto& c : casos) {
        campo("Cd_Veiculo").setText(QLatin1String(c.placa));
        // The lookup belongs to leaving the field, so it is called directly and needs no real
        // focus change.
        janela->Cd_Veiculo_LostFocus();
        EXPECT_EQ(campo("Cd_Cliente").text(), QLatin1String(c.cliente)) << c.placa;
        EXPECT_EQ(campo("Nm_Pessoa").text(), QLatin1String(c.nome)) << c.placa;
    }
    // The lookups must leave the shared connection closed, also when no vehicle is found.
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().ConnectionDb().State(), db::adStateClosed);
}

// Texts that are no number or date reach the sale as 0 and the zero date;
// a date's two-digit year reads around the clock's 2024 (1974 to 2073).
TEST_F(BaixaRapidaTest, ValoresQueNaoSaoNumeroNemData)
{
    abrir();
    // Dates are given as day, month and year digits. "310224" is 31 February; "290299" reads as
    // 1999, which had no 29 February, so both give the zero date. "30" becomes 2030, while "74" is
    // the first year that falls back to the 1900s.
    const struct {
        const char* data;
        QDateTime esperada;
    } datas[] = {{"310224", Data::zero()}, {"", Data::zero()}, {"290299", Data::zero()},
                 {"010130", Data::civil(QDate(2030, 1, 1))}, {"311229", Data::civil(QDate(2029, 12, 31))},
                 {"010174", Data::civil(QDate(1974, 1, 1))}};
    for (const auto& d : datas) {
        campo("Dt_Recebimento").setText(QLatin1String(d.data));
        EXPECT_EQ(janela->venda().Dt_Recebimento, d.esperada) << d.data;
    }
    // One letter voids the whole number: the result is 0 and not the leading 12.
    campo("No_Hodometro").setText(QStringLiteral("12A"));
    EXPECT_EQ(janela->venda().No_Hodometro, 0);
    // With nothing chosen in either list the sale carries 0 for both codes, so 0 must not be used
    // as a real one.
    condicao().setListIndex(-1);
    tipo().setListIndex(-1);
    EXPECT_EQ(janela->venda().Tp_Venda, 0);
    EXPECT_EQ(janela->venda().Cd_TipoRecebimento, 0);
}

TEST_F(BaixaRapidaTest, ClienteSoAceitaDigitos)
{
    abrir();
    campo("Cd_Cliente").setFocus();
    caixas.esperar({QStringLiteral("Aqui so e permitido a digitacao de Números"),
                    QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation},
                   vbOK);
    // The text is sent as key presses because the check sits on typing; setText() would pass it
    // by. The "7" is accepted and brings the name without the field being left, then the "a"
    // raises the box and is dropped.
    QTest::keyClicks(&campo("Cd_Cliente"), QStringLiteral("7a"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(campo("Cd_Cliente").text(), QStringLiteral("7"));
    EXPECT_EQ(campo("Nm_Pessoa").text(), QStringLiteral("TRANSPORTES LIMA"));
}

// From the monitor: the chosen row fills the dialog; "Fechar e Vender"
// hands its values to the sale screen, "Fechar sem Vender" nothing; an
// empty grid opens nothing; the refreshes resume either way.
class BaixaPeloMonitorTest : public BaixaRapidaTest {
protected:
    void preparar() override
    {
        // The base fixture goes first, since the sale relies on its receipt types, customer,
        // vehicles and permissions.
        BaixaRapidaTest::preparar();
        bico(1, "L");
        // 102.5 for 20.5 litres makes the price of 5,000 that the dialog is expected to show.
        patio::abastecimento(executor(), {.codigo = 77, .endereco = "41", .litros = 20.5, .total = 102.5,
                                          .caixa = turno});
        Bombas::Ligacoes l;
        // Stands in for the sale screen and keeps each sale, so a test can check both the values
        // and how many were handed over.
        l.baixaRapidaVenda = [this](const BaixaRapida::Venda& v) { vendas.push_back(v); };
        monitor = std::make_unique<Bombas>(l);
    }
    void limpar() override
    {
        // The monitor is destroyed while the rest of the fixture is still in place, before the
        // base's own cleanup.
        monitor.reset();
        BaixaRapidaTest::limpar();
    }
    void abrirMonitor()
    {
        ASSERT_TRUE(monitor->Load());
        monitor->show();
        monitor->Form_Activate();
    }
    FlexGrid& grade() const { return *monitor->controle<FlexGrid>("MSFlexGrid1"); }

    std::unique_ptr<Bombas> monitor;
    std::vector<BaixaRapida::Venda> vendas;
    teste::ExecutorModalRoteirizado modais;
};

TEST_F(BaixaPeloMonitorTest, VendaComOsValoresDaTela)
{
    abrirMonitor();
    ASSERT_EQ(grade().Rows(), 2);
    // Row 0 is the header, so the only dispensing, 77, is in row 1.
    grade().setRow(1);
    // Runs inside the modal call started by the Enter key below, while the monitor waits for the
    // dialog.
    modais.esperar(QStringLiteral("BaixaRapida"), [](QDialog& d) {
        auto& b = static_cast<BaixaRapida&>(d);
        EXPECT_EQ(b.controle<QLineEdit>("Qt_Litros")->text(), QStringLiteral("20,500"));
        EXPECT_EQ(b.controle<QLineEdit>("Vl_Preco")->text(), QStringLiteral("5,000"));
        EXPECT_EQ(b.controle<QLineEdit>("Vl_Total")->text(), QStringLiteral("102,50"));
        b.controle<QLineEdit>("No_Hodometro")->setText(QStringLiteral("4321"));
        // The plate is typed without its hyphen. Setting the text adds it, and leaving the field
        // then finds the vehicle and fills in customer 7, as the sale shows later.
        b.controle<QLineEdit>("Cd_Veiculo")->setText(QStringLiteral("ABC1234"));
        b.Cd_Veiculo_LostFocus();
        b.controle<QPushButton>("cmdGravarFechar")->click();
    });
    grade().setFocus();
    QTest::keyClick(&grade(), Qt::Key_Return);
    ASSERT_EQ(vendas.size(), 1u);
    const BaixaRapida::Venda& v = vendas[0];
    EXPECT_EQ(v.Cd_Bomba, 1);
    EXPECT_EQ(v.Cd_Abastecimento, 77);
    EXPECT_EQ(v.Tp_Venda, Tp_VendaAcertadaSemEmissaoNF);
    EXPECT_EQ(v.No_Hodometro, 4321);
    EXPECT_EQ(v.Cd_Veiculo, QStringLiteral("ABC-1234"));
    EXPECT_EQ(v.Cd_Cliente, 7);
    // The script touches neither the receipt type nor its date: code 1 is the cash chosen at
    // activation and the date is the fixture clock's day.
    EXPECT_EQ(v.Cd_TipoRecebimento, 1);
    EXPECT_EQ(v.Dt_Recebimento, Data::civil(QDate(2024, 3, 5)));
    EXPECT_TRUE(monitor->TimerBombas().Enabled());
}

TEST_F(BaixaPeloMonitorTest, CanceladaNaoVende)
{
    abrirMonitor();
    grade().setRow(1);
    modais.esperar(QStringLiteral("BaixaRapida"),
                   [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdGravarSemVender"))->click(); });
    const QPoint celula = grade().visualItemRect(grade().item(0, 1)).center();
    // A real double click begins with a plain click, so both are sent. They go to the viewport,
    // where Qt delivers the mouse events of a scroll area.
    QTest::mouseClick(grade().viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(grade().viewport(), Qt::LeftButton, {}, celula);
    EXPECT_TRUE(vendas.empty());
    EXPECT_TRUE(monitor->TimerBombas().Enabled());
    // Proves that the dialog did open, and only once. Without this check, a double click that did
    // nothing would also leave the sales empty.
    EXPECT_EQ(modais.executados(), QStringList{"BaixaRapida"});
}

TEST_F(BaixaPeloMonitorTest, GradeVaziaNaoAbreNada)
{
    executar(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1"));
    abrirMonitor();
    ASSERT_EQ(grade().Rows(), 1);
    // Tries both ways in, the direct call and the Enter key, with no script registered; the empty
    // list of executed dialogs covers the two.
    monitor->ChamarTelaBaixaRapida();
    grade().setFocus();
    QTest::keyClick(&grade(), Qt::Key_Return);
    EXPECT_TRUE(modais.executados().isEmpty());
    EXPECT_TRUE(vendas.empty());
}

}  // namespace

namespace {

// "+" in the customer code registers a customer on the spot for a settled
// sale only; the form left without saving gives "0".
TEST_F(BaixaRapidaTest, InclusaoRapidaDeClienteSoNaVendaAcertada)
{
    abrir();
    const struct {
        const char* condicao;
        bool abre;
    } casos[] = {{"A CREDITO C/PLACA", false}, {"ACERTADA(S/EMISSÃO N.F.", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.condicao);
        // Changing the condition clears the customer, so the "7" has to be typed after it. The
        // text is decoded as UTF-8 because the "Ã" read as Latin-1 would match no item.
        condicao().setListIndex(condicao().findText(QString::fromUtf8(caso.condicao)));
        auto* cliente = janela->controle<TextBox>("Cd_Cliente");
        cliente->setText(QStringLiteral("7"));
        // Lives for one case only, so a script left over from one condition cannot serve the next.
        teste::ExecutorModalRoteirizado executor;
        if (caso.abre)
            executor.esperar(QStringLiteral("Cliente"), [](QDialog& d) {
                d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
            });
        else
            caixas.esperar({QStringLiteral("Não é permitido inclusão de clientes para venda acertada"),
                            QStringLiteral("Operação não permitida"), vbOKOnly, vbInformation},
                           vbOK);
        janela->controle<QPushButton>("cmdIncluirCliente")->click();
        EXPECT_EQ(caixas.pendentes(), 0u);
        // A refusal leaves the typed "7" alone, while a form that opened and was left without
        // saving overwrites it with "0".
        EXPECT_EQ(cliente->Text(), caso.abre ? QStringLiteral("0") : QStringLiteral("7"));
    }
}

}  // namespace
