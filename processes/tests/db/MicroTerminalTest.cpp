/*
 * Plays the attendant at a fuel station terminal: keys go in through a test terminal, the
 * controller answers with screens, and the tests compare those screens with the expected ones. A
 * typical test calls entrar to log in, seguir to walk a table of key groups and screens, one last
 * key to end the dialog, and ocioso to confirm the return to idle. What was keyed is then looked
 * up in the database, in the nozzle's row, the release log and the cheque consultations. The
 * dialog state lives in the controller and terminal of the fixture, so a test that runs several
 * dialogs must bring each one back to idle before the next.
 */
#include "../TerminalDeTeste.h"
#include "PatioDeLiberacao.h"

#include "BOSistema.h"
#include "Erro.h"
#include "ErroLancado.h"

namespace {

using teste::erroDe;
const QString enter = TerminalDeTeste::enter;
const QString esc = TerminalDeTeste::esc;
// The digits 1 to 4 are the offered types. Other digits are not stopped at this prompt: 0 and 5 go
// on to the nozzle and are refused only by the release check.
const QString pgto = QStringLiteral("Pgto(1-Credito,2-CH,3-Dinheiro,4-Cartao)");
// Digits are read as cents: 5000 shows 50.00 and stores 50, and 1999 stores 19.99.
const QString valor = QStringLiteral("Valor abastecimento (vazio = sem valor)");
// Asked in the credit and cash dialogs but not for card or cheque, which go straight from the
// value to the release check. An upper-case N stores false in the credit sale, while the cash case
// that keys a lower-case n expects true.
const QString baixa = QStringLiteral("Baixa automatica (S/N) (vazio = S)");
// Shown at step 27. Enter and esc are both expected to complete the release from here.
const QString permitido = QStringLiteral("PERMITIDO(Tecle enter para liberar bico)");
// First line of the screen for a raised error; the second line carries the error's description. A
// refused release shares step 28 but has a different first line.
const QString erro = QStringLiteral("Erro (Tecle enter)");

// Terminal 1 of a controller on the station's database, the attendant keying.
class MicroTerminalTest : public PatioDeLiberacao {
protected:
    void preparar() override
    {
        // The base fixture runs first so that the station is ready before the controller is given
        // its system object, which it needs before the first key arrives.
        PatioDeLiberacao::preparar();
        controlador.setBOSistema(&sistema);
    }

    // What the terminal shows after each group of keys.
    struct Tela {
        // May hold several keys, even several prompts' worth; only the screen after the last one
        // is compared.
        QString teclas;
        QString linha1;
        QString linha2;
        // The step tells prompts apart where the text alone would not. In these tests: 2 employee,
        // 4 password, 7 payment, 9 cheque line, 11 issuer, 13 deposit date, 15 plate, 17 odometer,
        // 19 nozzle, 21 value, 23 discount, 25 automatic settlement, 27 permitted, 28 error or
        // refusal, and 0 idle.
        int16_t passo;
    };
    // Goes on after a mismatch, with the key group named in the trace, so one wrong screen may be
    // followed by others that merely result from it. It expects the dialog to be still running
    // after each group, so the key that ends a dialog is sent outside it and checked with ocioso.
    void seguir(const std::vector<Tela>& telas)
    {
        for (const Tela& t : telas) {
            SCOPED_TRACE(t.teclas.toStdString());
            terminal.digitar(t.teclas);
            EXPECT_EQ(terminal.ultimo().acao, ActionResponsabilidade);
            EXPECT_EQ(terminal.ultimo().linha1, t.linha1);
            EXPECT_EQ(terminal.ultimo().linha2, t.linha2);
            EXPECT_EQ(terminal.ultimo().passo, t.passo);
        }
    }
    // Employee 8 and the password, up to the payment prompt.
    void entrar()
    {
        terminal.iniciar();
        seguir({{QStringLiteral("8") + enter, QStringLiteral("Senha"), {}, 4},
                {QStringLiteral("1234") + enter, pgto, {}, 7}});
    }
    // The idle terminal after the dialog ended.
    void ocioso()
    {
        // The action, step, buffer and both lines must all be cleared; a leftover buffer would mix
        // old digits into the next dialog's first entry.
        EXPECT_EQ(terminal.ultimo().acao, ActionMain);
        EXPECT_EQ(terminal.ultimo().passo, 0);
        EXPECT_EQ(terminal.ultimo().buffer, QString());
        EXPECT_EQ(terminal.ultimo().linha1, QString());
        EXPECT_EQ(terminal.ultimo().linha2, QString());
    }
    // The error the key raises from Execute, the terminal on the error screen.
    Erro falhaNaTecla(const QString& tecla)
    {
        // Only the failing key may be sent here, since whatever precedes it has to succeed. The
        // source is compared by its ending, because its beginning names the place where the error
        // arose and differs from one error to another.
        const Erro e = erroDe([&] { terminal.digitar(tecla); });
        EXPECT_EQ(terminal.ultimo().linha1, erro);
        EXPECT_EQ(terminal.ultimo().linha2, e.descricao());
        EXPECT_EQ(terminal.ultimo().passo, 28);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPMTLiberarBico.ProcessarAndamento -> "
                                                      "BPMTLiberarBico.Execute -> BPMTControlador.Execute")))
            << e.fonte().toStdString();
        return e;
    }

    // Must stay declared before the terminal, which is constructed with it: members are built in
    // declaration order and destroyed in reverse.
    BPMTControlador controlador;
    TerminalDeTeste terminal{controlador, 1};
};

TEST_F(MicroTerminalTest, VendaACreditoPelosPassos)
{
    terminal.iniciar();
    EXPECT_EQ(terminal.ultimo().linha1, QStringLiteral("Codigo do funcionario"));
    EXPECT_EQ(terminal.ultimo().passo, 2);
    // Digits and enter are split in places to see the echo before the entry is accepted, such as
    // the password as asterisks. Esc after 1500 does not cancel: it accepts the odometer, which is
    // checked below as 1500.
    seguir({
        {QStringLiteral("8"), QStringLiteral("Codigo do funcionario"), QStringLiteral("8"), 2},
        {enter, QStringLiteral("Senha"), {}, 4},
        {QStringLiteral("1234"), QStringLiteral("Senha"), QStringLiteral("****"), 4},
        {enter, pgto, {}, 7},
        {QStringLiteral("1") + enter, QStringLiteral("Placa"), {}, 15},
        {QStringLiteral("ABC1234") + enter, QStringLiteral("Hodometro"), {}, 17},
        {QStringLiteral("1500") + esc, QStringLiteral("Bico"), {}, 19},
        {QStringLiteral("3") + enter, valor, {}, 21},
        {QStringLiteral("5000"), valor, QStringLiteral("   , 50.00."), 21},
        {enter, baixa, {}, 25},
        {QStringLiteral("N") + enter, permitido, {}, 27},
    });
    // Marks where the event list stands, so that linhas1 returns just the screens caused by the
    // next key: the saving notice, then the blank idle screen.
    const size_t antes = terminal.eventos.size();
    terminal.digitar(enter);
    EXPECT_EQ(terminal.linhas1(antes), QStringList({QStringLiteral("Gravando..."), QString()}));
    ocioso();

    EXPECT_TRUE(doBico("Fl_AutorizarAbastecimento").paraBoolean());
    EXPECT_EQ(doBico("Cd_Caixa").paraLong(), turno);
    EXPECT_EQ(doBico("Cd_Veiculo").paraString(), QStringLiteral("ABC1234"));
    EXPECT_EQ(doBico("No_TipoPagamento").paraLong(), PagamentoCredito);
    EXPECT_EQ(doBico("No_TipoVencimento").paraLong(), VencimentoAPrazo);
    EXPECT_EQ(doBico("Vl_Abastecimento").paraCurrency(), Currency::deInteiro(50));
    EXPECT_EQ(doBico("No_Hodometro").paraLong(), 1500);
    EXPECT_FALSE(doBico("Ic_BaixaAutomatica").paraBoolean());
    EXPECT_EQ(liberacoes(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_TipoHardware AS v FROM LogLiberacaoBico")).paraLong(),
              HardwareTerminalWilbor);
}

// Screens that are replaced before the key returns are invisible to seguir, which looks at the
// last event alone. Here the whole run of events is read. The mark is taken after the digits, as
// their echoes are events too.
TEST_F(MicroTerminalTest, TelasDePassagem)
{
    terminal.iniciar();
    terminal.digitar(QStringLiteral("8"));
    size_t antes = terminal.eventos.size();
    terminal.digitar(enter);
    EXPECT_EQ(terminal.linhas1(antes), QStringList({QStringLiteral("Processando..."), QStringLiteral("Senha")}));
    terminal.digitar(QStringLiteral("1234"));
    antes = terminal.eventos.size();
    terminal.digitar(enter);
    EXPECT_EQ(terminal.linhas1(antes), QStringList({QStringLiteral("Verificando senha..."),
                                                    QStringLiteral("Consultando caixa..."), pgto}));
}

// A cheque: its line and the issuer's document through their masks, the
// deposit date keyed, then consulted before the release.
TEST_F(MicroTerminalTest, ChequeComMascaras)
{
    executar(QStringLiteral("UPDATE Cliente SET Fl_ChequeEmissaoPreDatado = 1 WHERE Cd_Cliente = 10"));
    entrar();
    const QString data = QStringLiteral("Data deposito Cheque (vazio = hoje)");
    // The masks are checked half filled and full. The issuer's mask follows the length: 11 digits
    // are laid out as a CPF, a twelfth rearranges them as a CNPJ, and backspace brings the CPF
    // back. The date is seen with its year still blank, then accepted with esc.
    seguir({
        {QStringLiteral("2") + enter, QStringLiteral("CMC7 (I-INCIA LEITURA)"), {}, 9},
        {QStringLiteral("0010234"), QStringLiteral("CMC7 (I-INCIA LEITURA)"),
         QStringLiteral("0010234 -          -            ."), 9},
        {cmc7.mid(7), QStringLiteral("CMC7 (I-INCIA LEITURA)"), QStringLiteral("00102346-0180045675-300123456782."), 9},
        {enter, QStringLiteral("CPF/CNPJ"), {}, 11},
        {QStringLiteral("12345678909"), QStringLiteral("CPF/CNPJ"), QStringLiteral("123.456.789-09."), 11},
        {QStringLiteral("1"), QStringLiteral("CPF/CNPJ"), QStringLiteral("12.345.678/9091-  ."), 11},
        {TerminalDeTeste::backspace, QStringLiteral("CPF/CNPJ"), QStringLiteral("123.456.789-09."), 11},
        {enter, data, {}, 13},
        {QStringLiteral("0603"), data, QStringLiteral("06/03/    ."), 13},
        {QStringLiteral("2024") + esc, QStringLiteral("Bico"), {}, 19},
        {QStringLiteral("3") + enter, valor, {}, 21},
        {QStringLiteral("30000") + enter, permitido,
         QStringLiteral("CONSULTA LOCAL.LIM.DISP.(1.000,00 FORA O CH)."), 27},
    });
    // Leaves with esc where the credit sale uses enter; the release must be logged all the same.
    terminal.digitar(esc);
    ocioso();
    EXPECT_EQ(doBico("No_TipoPagamento").paraLong(), PagamentoCheque);
    EXPECT_EQ(doBico("No_TipoVencimento").paraLong(), VencimentoAPrazo);
    EXPECT_EQ(doBico("Vl_Abastecimento").paraCurrency(), Currency::deInteiro(300));
    EXPECT_FALSE(doBico("Ic_BaixaAutomatica").paraBoolean());
    // The keyed 06/03/2024 reaches the consultation as the 6th, and the issuer's document is
    // stored with its punctuation although only digits were keyed.
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Vencimento AS v FROM ConsultaCheque")).paraData(), dia(6));
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_CgcCpf0 AS v FROM ConsultaCheque")).paraString(),
              QStringLiteral("123.456.789-09"));
    EXPECT_EQ(liberacoes(), 1);
}

// A cheque without its line skips the issuer and the date and is released
// with no consultation, at sight of nothing: its due type stays unset.
TEST_F(MicroTerminalTest, ChequeSemLinhaPulaEmitente)
{
    entrar();
    // Enter on the empty line jumps from step 9 to 19, and the empty value leads directly to 27.
    seguir({{QStringLiteral("2") + enter, QStringLiteral("CMC7 (I-INCIA LEITURA)"), {}, 9},
            {enter, QStringLiteral("Bico"), {}, 19},
            {QStringLiteral("3") + enter, valor, {}, 21},
            {enter, permitido, {}, 27}});
    terminal.digitar(enter);
    ocioso();
    EXPECT_EQ(doBico("No_TipoVencimento").paraLong(), VencimentoIndefinido);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ConsultaCheque")).paraLong(), 0);
}

// Walks the dialogs that differ by payment type. Card goes from value to release. Cash with the
// right to a discount and no value is asked for the discount, then the settlement; cash with a
// value and without that right goes straight to the settlement.
TEST_F(MicroTerminalTest, PagamentoDecideOsPassos)
{
    struct Caso {
        const char* nome;
        bool desconto;  // the user's right to give one
        std::vector<Tela> telas;
        // Amounts are written as text and converted by dinheiro: 250 keyed at the discount prompt
        // is compared with 2.5.
        const char* valorGravado;
        const char* descontoGravado;
        bool baixa;
        int vencimento;
    };
    const QString desconto = QStringLiteral("Desconto (vazio = sem desconto)");
    const Caso casos[] = {
        {"cartao", true,
         {{QStringLiteral("4") + enter, QStringLiteral("Bico"), {}, 19},
          {QStringLiteral("3") + enter, valor, {}, 21},
          {QStringLiteral("1999") + enter, permitido, {}, 27}},
         "19.99", "0", false, VencimentoAPrazo},
        {"dinheiro com desconto", true,
         {{QStringLiteral("3") + enter, QStringLiteral("Bico"), {}, 19},
          {QStringLiteral("3") + enter, valor, {}, 21},
          {enter, desconto, {}, 23},
          {QStringLiteral("250"), desconto, QStringLiteral(" 2.50."), 23},
          {enter, baixa, {}, 25},
          {QStringLiteral("n") + enter, permitido, {}, 27}},
         "0", "2.5", true, VencimentoAVista},
        {"dinheiro sem direito a desconto", false,
         {{QStringLiteral("3") + enter, QStringLiteral("Bico"), {}, 19},
          {QStringLiteral("3") + enter, valor, {}, 21},
          {QStringLiteral("100") + enter, baixa, {}, 25},
          {enter, permitido, {}, 27}},
         "1", "0", true, VencimentoAVista},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Has no WHERE, so the right changes for all users, employee 8 among them.
        executar(QStringLiteral("UPDATE Usuario SET Fl_DescontoAbastecimento = %1").arg(c.desconto ? 1 : 0));
        // The previous case left nozzle 3 authorised; clearing it makes the check after this
        // dialog depend on this dialog alone.
        executar(QStringLiteral("UPDATE Bomba SET Fl_AutorizarAbastecimento = 0"));
        entrar();
        seguir(c.telas);
        terminal.digitar(enter);
        ocioso();
        EXPECT_EQ(doBico("Vl_Abastecimento").paraCurrency(), dinheiro(c.valorGravado));
        EXPECT_EQ(doBico("Tx_DescontoAbastecimento").paraCurrency(), dinheiro(c.descontoGravado));
        EXPECT_EQ(doBico("Ic_BaixaAutomatica").paraBoolean(), c.baixa);
        EXPECT_EQ(doBico("No_TipoVencimento").paraLong(), c.vencimento);
    }
}

// A payment type the rules do not know skips the settlement (0 the value
// too), and the check refuses it without a reason.
TEST_F(MicroTerminalTest, TipoDePagamentoDesconhecido)
{
    const QString naoPermitido = QStringLiteral("NAO PERMITIDO");
    // With 0 the value prompt is skipped, 19 to 28; with 5 it is asked at 21 first. The empty
    // second line is the missing reason.
    const std::vector<Tela> semValor{{QStringLiteral("0") + enter, QStringLiteral("Bico"), {}, 19},
                                     {QStringLiteral("3") + enter, naoPermitido, {}, 28}};
    const std::vector<Tela> comValor{{QStringLiteral("5") + enter, QStringLiteral("Bico"), {}, 19},
                                     {QStringLiteral("3") + enter, valor, {}, 21},
                                     {QStringLiteral("100") + enter, naoPermitido, {}, 28}};
    for (const auto& telas : {semValor, comValor}) {
        entrar();
        seguir(telas);
        terminal.digitar(enter);
        ocioso();
    }
    EXPECT_EQ(liberacoes(), 0);
    EXPECT_FALSE(doBico("Fl_AutorizarAbastecimento").paraBoolean());
}

// Enter on an empty payment entry leaves the prompt as it is, with no event.
TEST_F(MicroTerminalTest, PagamentoVazioFicaNoPasso)
{
    entrar();
    const size_t antes = terminal.eventos.size();
    terminal.digitar(enter);
    EXPECT_EQ(terminal.eventos.size(), antes);
    EXPECT_EQ(terminal.ultimo().passo, 7);
    // Shows that the ignored enter did not harm the dialog: a valid type is still accepted.
    seguir({{QStringLiteral("3") + enter, QStringLiteral("Bico"), {}, 19}});
}

TEST_F(MicroTerminalTest, ErrosNaTela)
{
    terminal.iniciar();
    // Stops short of the enter, so that falhaNaTecla sends the one key that fails.
    terminal.digitar(QStringLiteral("8") + enter + QStringLiteral("9999"));
    const Erro senha = falhaNaTecla(enter);
    EXPECT_EQ(senha.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(senha.descricao(), QStringLiteral("Senha ou usuario invalido"));
    terminal.digitar(enter);
    ocioso();

    entrar();
    // Credit, then empty plate and odometer, which brings the dialog to the nozzle prompt. The
    // entry 300 must fail as an overflow of the number, not as an unknown nozzle.
    terminal.digitar(QStringLiteral("1") + enter + enter + enter + QStringLiteral("300"));
    EXPECT_EQ(terminal.ultimo().linha1, QStringLiteral("Bico"));
    EXPECT_EQ(falhaNaTecla(enter).numero(), ErroNumero::Overflow);
    terminal.digitar(esc);
    ocioso();

    // A refusal of the release check shows its reasons; nothing is raised.
    entrar();
    seguir({{QStringLiteral("1") + enter + QStringLiteral("ZZZ0000") + enter + enter + QStringLiteral("3") + enter +
                 enter + enter,
             QStringLiteral("NAO PERMITIDO"), QStringLiteral("VEÍCULO NAO CADASTRADO"), 28}});
    terminal.digitar(enter);
    ocioso();
    EXPECT_EQ(liberacoes(), 0);
}

// A chained step that fails shows the error once per run of the chain, and
// the error's source names each run.
TEST_F(MicroTerminalTest, ErroNumaCadeiaDePassos)
{
    // With no shift left, the password is accepted and the step chained after it fails.
    executar(QStringLiteral("DELETE FROM Caixa"));
    terminal.iniciar();
    terminal.digitar(QStringLiteral("8") + enter + QStringLiteral("1234"));
    const size_t antes = terminal.eventos.size();
    const Erro e = erroDe([&] { terminal.digitar(enter); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BOCaixa.ConsultarUltimoCaixa -> BPMTLiberarBico.ProcessarAndamento"
                                                  " -> BPMTLiberarBico.ProcessarAndamento -> BPMTLiberarBico.Execute"
                                                  " -> BPMTControlador.Execute")))
        << e.fonte().toStdString();
    // The error screen appears twice because the error passes through two nested runs of
    // ProcessarAndamento, which also appear twice in the source.
    EXPECT_EQ(terminal.linhas1(antes), QStringList({QStringLiteral("Verificando senha..."),
                                                    QStringLiteral("Consultando caixa..."), erro, erro}));
    EXPECT_EQ(terminal.ultimo().passo, 28);
}

TEST_F(MicroTerminalTest, IdadeDoCaixa)
{
    struct Caso {
        int diasAtras;
        QTime hora;
        bool aceito;
    };
    // The clock stands on 5 March at the given time and the shift was opened diasAtras days
    // earlier. Yesterday's shift passes at 06:59:59 and fails at 07:00:01; one two days old fails
    // even at 06:00. Exactly 07:00:00 is not covered.
    const Caso casos[] = {
        {0, QTime(23, 0), true},        {1, QTime(6, 59, 59), true}, {1, QTime(7, 0, 1), false},
        {2, QTime(6, 0), false},        {0, QTime(6, 0), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 dias, %2").arg(c.diasAtras).arg(c.hora.toString()).toStdString());
        // The shift of the fixture or of the previous case goes first, as the new one reuses the
        // same number.
        executar(QStringLiteral("DELETE FROM Caixa"));
        turnoAberto(turno, dia(5 - c.diasAtras));
        agora(Data::civil(QDate(2024, 3, 5), c.hora));
        terminal.iniciar();
        terminal.digitar(QStringLiteral("8") + enter + QStringLiteral("1234") + enter);
        if (c.aceito) {
            EXPECT_EQ(terminal.ultimo().linha1, pgto);
        } else {
            EXPECT_EQ(terminal.ultimo().linha1, erro);
            EXPECT_EQ(terminal.ultimo().linha2, QStringLiteral("Nao e permitido abrir um caixa antigo."));
            EXPECT_EQ(terminal.ultimo().passo, 28);
        }
        // Backspace returns to idle from both outcomes, the error screen and the payment prompt
        // with nothing typed, so the next case starts afresh.
        terminal.digitar(QString(TerminalDeTeste::backspace));
        ocioso();
    }
}

}  // namespace
