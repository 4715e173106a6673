/*
 * Drives the screen that releases a blocked nozzle for one fuelling and checks what it leaves in
 * the database. A test opens the window, fills its boxes by control name, scripts the message
 * boxes it expects and clicks the save button; then it reads the nozzle's row and the release log
 * back with SQL. The scripted boxes have to be queued before the action that shows them, and the
 * kind of payment chosen before the plate is typed, because choosing a kind empties the plate.
 * Tests without a save check the window itself: open fields, masks, layout, sale messages and key
 * filtering.
 */
#include "PatioNoBanco.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "MaskEdBox.h"
#include "ResponsabilidadesBico.h"
#include "TextBox.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Asked before a release is stored. With vbDefaultButton2 the default answer is No, so confirming
// takes a deliberate Yes.
const Caixa confirmacao{QStringLiteral("Abastecimento permitido: Voce confirma a desbloqueio do bico?"),
                        QStringLiteral("Liberar abastecimento"), vbYesNo, vbQuestion, vbDefaultButton2};
const Caixa liberado{QStringLiteral("Abastecimento liberado com sucesso. "), QStringLiteral("Abastecimento liberado"),
                     vbOKOnly, vbInformation};
// The box for refusals of the credit check, such as a vehicle over its limit or an unknown plate.
// Other failures come in the fixture's erro(), which has another title and the critical icon.
Caixa recusado(const QString& texto)
{
    return {texto, QStringLiteral("Erro Liberacao abastecimento"), vbOKOnly, vbExclamation};
}

// Nozzle 3 blocked, released per fuelling; nozzle 4 handed over at shift
// change; customer 7 on credit with vehicle ABC1234 and vehicle LIM0100
// whose own limit is 100.00.
class ResponsabilidadesBicoTest : public PatioNoBanco {
protected:
    // Runs at the end of SetUp, when the employee, the open shift and the module's objects already
    // exist.
    void preparar() override
    {
        bico(3);
        bico(4, "B", NaTrocaDeTurno);
        // The payment condition the customer below refers to through Cd_Pag = 3.
        executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento, Qt_De1, "
                                "Qt_A1, Qt_Fechamento1) VALUES (1, 3, 2, 1, 31, 5)"));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) "
                                "VALUES (7, 'TRANSPORTES LIMA', '11.222.333/0001-81')"));
        // The customer's own limit is 0, and so is that of vehicle ABC1234. A credit release of
        // 80,50 on that plate is still expected to pass, so a limit of 0 does not refuse a sale.
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_Pag, No_SituacaoCredito, "
                                "Fl_CupomAssinado, Vl_Limite) VALUES (1, 7, 3, 2, 1, 0)"));
        // The first letter picks the limit: LIM0100 gets 100, ABC1234 gets 0.
        for (const char* placa : {"ABC1234", "LIM0100"})
            executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, "
                                    "No_SituacaoCredito, Fl_AbastecerSomento1VezDia, Vl_Limite) "
                                    "VALUES (1, '%1', 7, 2, 0, %2)")
                         .arg(QLatin1String(placa), QString::number(placa[0] == 'L' ? 100 : 0)));
    }
    // Dropped here because the member itself would be destroyed after TearDown, when the module's
    // objects are already unloaded.
    void limpar() override { janela.reset(); }

    // Cd_Bomba 0 opens the screen with no nozzle filled in. A second call replaces the window, so
    // each case of a loop starts from fresh fields. A failed ASSERT leaves this helper only; the
    // calling test goes on.
    void abrir(uint8_t Cd_Bomba = 0)
    {
        janela = std::make_unique<ResponsabilidadesBico>(Cd_Bomba);
        ASSERT_TRUE(janela->Load());
    }
    // T may be a base class of the real control: text boxes are fetched as QLineEdit, and as plain
    // QWidget where just the state or position matters.
    template <class T>
    T* campo(const char* nome)
    {
        return janela->controle<T>(nome);
    }
    // The text has to match an item exactly. The refusal cases pass an empty text to leave no kind
    // of payment chosen.
    void escolher(const QString& tipo)
    {
        ComboBox* combo = campo<ComboBox>("No_TipoPagamento");
        combo->setListIndex(combo->findText(tipo));
    }
    // Sets the text without key events, so the key filters do not run, and it works on a disabled
    // box too.
    void digitar(const char* nome, const QString& texto) { campo<QLineEdit>(nome)->setText(texto); }
    // click() does nothing on a disabled button, so the save button has to be enabled for this to
    // act.
    void gravar() { campo<QPushButton>("cmdGravarFechar")->click(); }
    // Counts the lines of all nozzles, so a release logged under the wrong nozzle is noticed too.
    int32_t liberacoes() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM LogLiberacaoBico")).paraLong(); }
    // Nothing of a release on nozzle 3's row nor in the log.
    void nadaGravado()
    {
        // bico() creates the row with these columns at 0, so 0 here means untouched. For the cases
        // typed with nozzle 4 or 9 it is the empty log that shows nothing was released.
        EXPECT_FALSE(doBico(3, "Fl_AutorizarAbastecimento").paraBoolean());
        EXPECT_EQ(doBico(3, "Cd_Caixa").paraLong(), 0);
        EXPECT_EQ(doBico(3, "No_TipoPagamento").paraLong(), 0);
        EXPECT_EQ(liberacoes(), 0);
    }

    std::unique_ptr<ResponsabilidadesBico> janela;
};

// One release: the texts typed into the screen, followed by the values expected on the nozzle's
// row.
struct Liberacao {
    const char* nome;
    const char* tipo;
    const char* placa;
    const char* hodometro;
    // Digits only, as day, month and two-digit year: 060324 is 06/03/2024.
    const char* data;
    const char* valor;
    TipoPagamentoEnum pagamento;
    TipoVencimentoEnum vencimento;
    // The automatic write-off expected. The test does not touch its check box, so this is what the
    // screen sets for the kind of payment: on for cash and credit, off for card and cheque.
    bool baixa;
};

// Each kind of payment, with the right password, stores its release on the
// nozzle's row under the open shift and one line of the log.
TEST_F(ResponsabilidadesBicoTest, LiberacaoPorFormaDePagamento)
{
    // The due kind of a cheque depends on the fake clock's day, 05/03/2024: 050324 is the same day
    // and counts as paid at sight, 060324 is a day later and counts as a term sale, and no date
    // counts as at sight.
    const Liberacao casos[] = {
        {"dinheiro", "DINHEIRO", "", "", "", "50,00", PagamentoDinheiro, VencimentoAVista, true},
        {"cartao", "CARTÃO", "", "", "", "30", PagamentoCartao, VencimentoAPrazo, false},
        {"credito", "CREDITO", "ABC1234", "12345", "", "80,50", PagamentoCredito, VencimentoAPrazo, true},
        {"cheque para hoje", "CHEQUE", "", "", "050324", "20", PagamentoCheque, VencimentoAVista, false},
        {"cheque para amanha", "CHEQUE", "", "", "060324", "20", PagamentoCheque, VencimentoAPrazo, false},
        {"cheque sem data", "CHEQUE", "", "", "", "20", PagamentoCheque, VencimentoAVista, false},
    };
    for (const Liberacao& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts with an empty log and a nozzle made anew, or the previous release would
        // still be on the row and the count of one line below would fail.
        executar(QStringLiteral("DELETE FROM LogLiberacaoBico"));
        executar(QStringLiteral("DELETE FROM Bomba WHERE Cd_Bomba = 3"));
        bico(3);
        abrir();
        digitar("Ds_Senha", senha);
        // Has to come before the plate, which a change of the kind of payment empties.
        escolher(QString::fromUtf8(c.tipo));
        digitar("Cd_Veiculo", QLatin1String(c.placa));
        digitar("No_Hodometro", QLatin1String(c.hodometro));
        digitar("Dt_Vencimento", QLatin1String(c.data));
        digitar("Cd_Bomba", QStringLiteral("3"));
        digitar("Vl_Abastecimento", QLatin1String(c.valor));
        // Queued in the order shown: the question first, then the notice. Both must be waiting
        // before the click, which shows them before it returns.
        caixas.esperar(confirmacao, vbYes);
        caixas.esperar(liberado, vbOK);
        gravar();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_FALSE(janela->Carregado()) << "closes after the release";
        EXPECT_TRUE(doBico(3, "Fl_AutorizarAbastecimento").paraBoolean());
        EXPECT_EQ(doBico(3, "Cd_Caixa").paraLong(), turno);
        EXPECT_EQ(doBico(3, "No_TipoPagamento").paraLong(), c.pagamento);
        EXPECT_EQ(doBico(3, "No_TipoVencimento").paraLong(), c.vencimento);
        EXPECT_EQ(doBico(3, "Ic_BaixaAutomatica").paraBoolean(), c.baixa);
        // The typed text goes through the program's own conversion, so 80,50 is compared as the
        // amount 80.50.
        EXPECT_EQ(doBico(3, "Vl_Abastecimento").paraCurrency(), Variant(QLatin1String(c.valor)).paraCurrency());
        // A release without a vehicle may leave NULL in the column; COALESCE makes it compare
        // equal to the empty plate of the case.
        EXPECT_EQ(doBico(3, "COALESCE(Cd_Veiculo, '')").paraString(), QLatin1String(c.placa));
        // An empty text converts to 0, so just the credit case expects a reading, 12345.
        EXPECT_EQ(doBico(3, "No_Hodometro").paraLong(), QByteArray(c.hodometro).toInt());
        // Fatal on purpose: the queries below have no WHERE and rely on the log holding a single
        // line.
        ASSERT_EQ(liberacoes(), 1);
        EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Funcionario AS v FROM LogLiberacaoBico")).paraLong(), funcionario);
        EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM LogLiberacaoBico")).paraLong(), turno);
        EXPECT_EQ(ler(QStringLiteral("SELECT No_TipoPagamento AS v FROM LogLiberacaoBico")).paraLong(), c.pagamento);
        EXPECT_EQ(ler(QStringLiteral("SELECT No_TipoHardware AS v FROM LogLiberacaoBico")).paraLong(), HardwarePc);
        // The fake clock supplies the time of the release, so it can be compared exactly, down to
        // the second.
        EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Liberacao AS v FROM LogLiberacaoBico")).paraData(),
                  relogio.agoraEmSegundos());
    }
}

// Every refusal leaves the row and the log untouched and the screen open
// for correction, with its reason shown.
TEST_F(ResponsabilidadesBicoTest, RecusasNaoGravamNada)
{
    struct Recusa {
        const char* nome;
        const char* tipo;
        const char* senha;
        const char* placa;
        const char* bico;
        // Set on nozzle 3's row, whichever nozzle the case types.
        const char* status;
        // The boxes expected, in order, each with the answer given to it.
        std::vector<std::pair<Caixa, RespostaMsgBox>> caixas;
    };
    const QString trocaDeTurno = QStringLiteral(
        "Esse bico não pode ser desbloqueado porque esta configurado para controle de reponsabilidade por troca de "
        "turno.");
    // The scripts also show the order of the checks. Password, credit, nozzle number,
    // responsibility control and kind of payment refuse before the question is asked, while a
    // nozzle in state A or P is refused after the Yes. The shift-change case has no kind of
    // payment either, yet reports just the nozzle, so that check comes first.
    const Recusa recusas[] = {
        {"senha errada", "DINHEIRO", "9999", "", "3", "B", {{erro(QStringLiteral("Senha ou usuario invalido")), vbOK}}},
        {"limite do veiculo", "CREDITO", "1234", "LIM0100", "3", "B",
         {{recusado(QStringLiteral("L.VEÍCULO:100,00")), vbOK}}},
        {"veiculo desconhecido", "CREDITO", "1234", "XYZ9999", "3", "B",
         {{recusado(QStringLiteral("VEÍCULO NAO CADASTRADO")), vbOK}}},
        {"bico abastecendo", "DINHEIRO", "1234", "", "3", "A",
         {{confirmacao, vbYes}, {erro(QStringLiteral("Bico está abastecendo")), vbOK}}},
        {"bico pronto", "CARTÃO", "1234", "", "3", "P",
         {{confirmacao, vbYes},
          {erro(QStringLiteral("Bico está pronta para abastecer, provavelmente foi liberada anteriormente")), vbOK}}},
        {"nao confirmado", "DINHEIRO", "1234", "", "3", "B", {{confirmacao, vbNo}}},
        {"bico da troca de turno", "", "1234", "", "4", "B", {{erro(trocaDeTurno), vbOK}}},
        {"sem forma de pagamento", "", "1234", "", "3", "B",
         {{erro(QStringLiteral("É obrigatório informar a forma de pagamento")), vbOK}}},
        {"bico inexistente", "DINHEIRO", "1234", "", "9", "B",
         {{erro(QStringLiteral("Registro nao encontrado(Bomba)")), vbOK}}},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        // The row is not made anew between cases, since a refusal must leave it as it was; just
        // the state changes.
        executar(QStringLiteral("UPDATE Bomba SET De_Status = '%1' WHERE Cd_Bomba = 3").arg(QLatin1String(r.status)));
        abrir();
        digitar("Ds_Senha", QLatin1String(r.senha));
        escolher(QString::fromUtf8(r.tipo));
        digitar("Cd_Veiculo", QLatin1String(r.placa));
        digitar("Cd_Bomba", QLatin1String(r.bico));
        // Above the 100.00 of LIM0100, which makes that case fail on its limit; the other cases
        // are not stopped by the amount.
        digitar("Vl_Abastecimento", QStringLiteral("150"));
        for (const auto& [caixa, resposta] : r.caixas)
            caixas.esperar(caixa, resposta);
        gravar();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_TRUE(janela->Carregado());
        EXPECT_EQ(campo<QLineEdit>("Cd_Veiculo")->text(), QLatin1String(r.placa)) << "fields as typed";
        nadaGravado();
        // The refusals leave the save at different points, and none of them may leave the
        // program's connection open.
        EXPECT_EQ(Vexo::ObBOSistema().ObVO().ConnectionDb().State(), db::adStateClosed) << "bracket closed";
    }
}

// Only the rule of the chosen kind's fields are open; each change empties the plate.
TEST_F(ResponsabilidadesBicoTest, CamposPorFormaDePagamento)
{
    abrir();
    // The order matters: position i here is digit i of abertos below. CREDITO has 0000110, so
    // digits 4 and 5 open Cd_Veiculo and No_Hodometro.
    const char* campos[] = {"Cd_Cmc7", "Cd_Tipo0", "Cd_CgcCpf0", "Dt_Vencimento", "Cd_Veiculo", "No_Hodometro",
                            "Tx_DescontoAbastecimento"};
    struct Estado {
        const char* tipo;
        const char* abertos;  // one letter per field above: 1 open
        bool baixaAberta;
        int baixa;
    };
    const Estado estados[] = {
        {"CREDITO", "0000110", true, 1},
        {"CHEQUE", "1111000", false, 0},
        {"DINHEIRO", "0000001", true, 1},
        {"CARTÃO", "0000000", false, 0},
    };
    for (const Estado& e : estados) {
        SCOPED_TRACE(e.tipo);
        // Typed before the choice, so that an empty box at the end shows that the choice cleared
        // it.
        digitar("Cd_Veiculo", QStringLiteral("ABC1234"));
        escolher(QString::fromUtf8(e.tipo));
        for (int i = 0; i < 7; ++i) {
            // Enabled is not the same as visible: the discount counts as open for cash although
            // this user, without the right to it, does not see it.
            EXPECT_EQ(campo<QWidget>(campos[i])->isEnabled(), e.abertos[i] == '1') << campos[i];
            // A field's label is named after it with Lbl in front, as in LblCd_Veiculo, and has to
            // follow its state.
            EXPECT_EQ(campo<QLabel>((QByteArray("Lbl") + campos[i]).constData())->isEnabled(), e.abertos[i] == '1');
        }
        EXPECT_EQ(campo<CheckBox>("Ic_BaixaAutomatica")->isEnabled(), e.baixaAberta);
        EXPECT_EQ(campo<CheckBox>("Ic_BaixaAutomatica")->Value(), e.baixa);
        EXPECT_TRUE(campo<QLineEdit>("Cd_Veiculo")->text().isEmpty());
    }
}

// The same kind of person again keeps the number; the other kind empties it
// and takes its own mask.
TEST_F(ResponsabilidadesBicoTest, MascaraDoDocumentoPeloTipoDePessoa)
{
    abrir();
    // The document boxes are open for a cheque only.
    escolher(QStringLiteral("CHEQUE"));
    ComboBox* tipo = campo<ComboBox>("Cd_Tipo0");
    MaskEdBox* documento = campo<MaskEdBox>("Cd_CgcCpf0");
    tipo->setListIndex(0);
    EXPECT_EQ(documento->Mask(), QStringLiteral("###.###.###-##"));
    documento->setText(QStringLiteral("12345678909"));
    // The same index again: the number typed must survive, now formatted by the mask.
    tipo->setListIndex(0);
    EXPECT_EQ(documento->Text(), QStringLiteral("123.456.789-09"));
    tipo->setListIndex(1);
    EXPECT_EQ(documento->Mask(), QStringLiteral("##.###.###/####-##"));
    // An empty masked box still holds the mask's punctuation, with blanks for the digits;
    // trimmed() takes off the blanks at both ends.
    EXPECT_EQ(documento->Text().trimmed(), QStringLiteral(".   .   /    -"));
}

// From the pump monitor the nozzle comes filled in and locked; the discount
// shows only to a user with its right, and moves the buttons down.
TEST_F(ResponsabilidadesBicoTest, BicoDoMonitorEDescontoPeloDireito)
{
    // Nozzle 7 has no row in this fixture, so opening the screen needs just the number.
    abrir(7);
    EXPECT_EQ(campo<QLineEdit>("Cd_Bomba")->text(), QStringLiteral("7"));
    EXPECT_FALSE(campo<QLineEdit>("Cd_Bomba")->isEnabled());
    // The window is not shown, so isVisible() would be false for any control; isVisibleTo() tells
    // whether it would appear along with the window.
    EXPECT_FALSE(campo<QWidget>("Tx_DescontoAbastecimento")->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->height(), Twips::pixels(7900));
    EXPECT_EQ(campo<QWidget>("cmdGravarFechar")->y(), Twips::pixels(6720));

    // Takes effect in the next window opened. The discount makes that one 600 twips taller, 8500
    // instead of 7900.
    Vexo::ObBOUsuario().ObVO().Fl_DescontoAbastecimento = Fl_OpcaoPermitida;
    abrir();
    EXPECT_TRUE(campo<QLineEdit>("Cd_Bomba")->isEnabled());
    EXPECT_TRUE(campo<QLineEdit>("Cd_Bomba")->text().isEmpty());
    EXPECT_TRUE(campo<QWidget>("Tx_DescontoAbastecimento")->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->height(), Twips::pixels(8500));
    EXPECT_EQ(campo<QWidget>("Ic_BaixaAutomatica")->y(), Twips::pixels(6800));
    EXPECT_EQ(campo<QWidget>("cmdFecharSemGravar")->y(), Twips::pixels(7720));
}

// Leaving the plate shows the vehicle's and its customer's sale messages;
// a plate of no vehicle is reported and shows none.
TEST_F(ResponsabilidadesBicoTest, PlacaMostraAsMensagensDeVenda)
{
    std::vector<std::pair<QString, QString>> mensagens;
    // Built by hand because abrir() does not pass the second argument, which receives the file and
    // title of each sale message; here they are recorded instead of shown.
    janela = std::make_unique<ResponsabilidadesBico>(
        uint8_t(0), [&](const QString& arquivo, const QString& titulo) { mensagens.emplace_back(arquivo, titulo); });
    ASSERT_TRUE(janela->Load());
    escolher(QStringLiteral("CREDITO"));
    digitar("Cd_Veiculo", QStringLiteral("ABC1234"));
    // Called directly, since a hidden window gets no focus events.
    janela->Cd_Veiculo_LostFocus();
    const QString pasta = Vexo::ObBOSistema().ObVO().Ds_PathArquivos;
    // The vehicle's message comes first, then that of customer 7, to whom the plate belongs. The
    // size is checked first because the list is indexed next.
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[0], std::pair(pasta + QStringLiteral("/IVenda/Veiculo/ABC1234.rtf"),
                                      QStringLiteral("Mensagem do veículo")));
    EXPECT_EQ(mensagens[1], std::pair(pasta + QStringLiteral("/IVenda/Cliente/7.rtf"),
                                      QStringLiteral("Mensagem do cliente")));

    // Emptied so that the check below speaks of the unknown plate alone.
    mensagens.clear();
    digitar("Cd_Veiculo", QStringLiteral("XYZ9999"));
    caixas.esperar(erro(QStringLiteral("Registro nao encontrado(Veiculo)")), vbOK);
    janela->Cd_Veiculo_LostFocus();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(campo<QLineEdit>("Cd_Veiculo")->text(), QStringLiteral("XYZ9999"));
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().ConnectionDb().State(), db::adStateClosed);
}

// The password never shows, and the digits-only boxes refuse letters.
TEST_F(ResponsabilidadesBicoTest, SenhaOcultaETeclasFiltradas)
{
    abrir();
    // Shown, unlike in the other tests, because the boxes here take the focus and real key events.
    janela->show();
    QLineEdit* senhaDigitada = campo<QLineEdit>("Ds_Senha");
    EXPECT_EQ(senhaDigitada->echoMode(), QLineEdit::Password);
    senhaDigitada->setFocus();
    QTest::keyClicks(senhaDigitada, QStringLiteral("ab12"));
    // Letters are stored in capitals, while the display has one asterisk for each character.
    EXPECT_EQ(senhaDigitada->text(), QStringLiteral("AB12"));
    EXPECT_EQ(senhaDigitada->displayText(), QStringLiteral("****"));

    QLineEdit* valor = campo<QLineEdit>("Vl_Abastecimento");
    valor->setFocus();
    caixas.esperar({QStringLiteral("Aqui so e permitido a digitacao de Números"), QStringLiteral("Atencao"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    // The x is refused with the one box scripted, and the point is turned into the decimal comma,
    // giving 12,5.
    QTest::keyClicks(valor, QStringLiteral("1x2.5"));
    EXPECT_EQ(valor->text(), QStringLiteral("12,5"));
    // Searched in capitals, the form in which the box holds the password.
    EXPECT_FALSE(logDoDia().contains(QStringLiteral("AB12")));
}

}  // namespace
