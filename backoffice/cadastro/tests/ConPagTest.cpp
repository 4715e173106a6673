/*
 * Drives the payment-terms screen by typed keys and menu commands against a real database, then
 * checks three things: what the boxes show, which messages come up and what the ConPag table
 * holds. Each test opens the screen through the fixture, starts a command from the menu, fills or
 * reads a term and concludes or cancels it. Expected messages are queued before the action that
 * raises them, and the count still pending is checked afterwards. Rows that a test needs
 * beforehand are inserted directly by SQL, and stored values are read back the same way, so the
 * screen is not its own witness.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"
#include "CamposPorTeclas.h"
#include "ErrosDaConclusao.h"

#include "ComboBox.h"
#include "ConPag.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"

#include <QPushButton>
#include <vector>

namespace {

using campos::digitarEm;
using campos::digitarEm;
using campos::irA;

// DireitosPorFlag pairs these by index with the letters I, A, C and E, so the order here and there
// must stay the same.
const char* const Direitos[] = {"FlMConPag_I", "FlMConPag_A", "FlMConPag_C", "FlMConPag_E"};

// Builds the warning that the grid raises for a refused end day; the text must match in full,
// accents and final punctuation included.
Mensagem atencao(const QString& texto)
{
    return {texto, QStringLiteral("Atenção"), vbOKOnly, vbExclamation};
}

// Takes plain literals and decodes them as UTF-8, since the success texts carry accents that a
// Latin-1 reading would garble.
Mensagem aviso(const char* texto, const char* titulo)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
}

// Raised when an end falls before the start of its own period, such as start 3 and end 2.
const QString menorQueInicial =
    QStringLiteral("Foi digitado como data final, uma data menor que a data inicial. Corrija");

// The lower bound is the start of the period being typed, not always 1: with period 2 starting at
// 4 in a weekly term the text ends in "entre 4 e 7". The upper bound is 7 for weekly and 31 for
// monthly.
QString invalida(const char* de, const char* ate)
{
    return QStringLiteral("Foi digitado como data final, uma data inválida. Voce deve digitar um numero entre %1 e %2")
        .arg(QLatin1String(de), QLatin1String(ate));
}

// The payment-terms screen of company 1, opened by a user with its four rights.
class ConPagTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip raised inside the base SetUp returns only from that function, so without this
        // check the lines below would still run for a skipped test.
        if (IsSkipped())
            return;
        direitos({Direitos[0], Direitos[1], Direitos[2], Direitos[3]});
        empresaLida();
    }

    // Returns whether the window accepted the screen; a user without rights gets false. Every
    // helper that goes through tela needs this call first.
    bool abrir()
    {
        tela = new ConPag;
        return janela->abrir(tela);
    }
    // Closes through the MDI area of the main window and then runs the pending events, so the
    // closing is handled before the next abrir. The pointer tela is not reset here and must not be
    // used again until abrir replaces it.
    void fechar()
    {
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    void menu(const char* item) { janela->menu(item); }
    // Number of the command in progress; 0 means that the screen is idle.
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    TextBox& caixa(const QString& nome) const { return *tela->controle<TextBox>(nome.toLatin1().constData()); }
    QString naTela(const QString& nome) const { return caixa(nome).Text(); }
    bool travada(const QString& nome) const { return caixa(nome).Locked(); }
    // Qt reports a widget as visible only when its parents are shown too, so this means something
    // only while the screen is open.
    bool visivel(const char* quadro) const { return tela->controle<QWidget>(quadro)->isVisible(); }
    // Gives the first letters of the visible command buttons, in the fixed order I, A, C, E. A
    // user who may only query gets "C".
    QString oferecidos()
    {
        QString letras;
        for (const char* botao : {"Incluir", "Alterar", "Consultar", "Excluir"})
            if (janela->edicao().botao(QLatin1String(botao))->isVisible())
                letras += QLatin1Char(botao[0]);
        return letras;
    }

    // The billing type chosen by the arrow keys on its list.
    void escolherTipo(int tipo)
    {
        // The positions used by the tests are 0 for "SELECIONE ->", 1 for weekly, 2 for monthly
        // and 3 for a fixed term.
        campos::escolher(*tela->controle<ComboBox>("No_TipoFaturamento"), tipo);
    }
    // Inserts a term behind the screen's back, so a test can also store one that the grid would
    // refuse. Columns not named in dias are left to the table.
    void guardar(int32_t codigo, int tipo, std::initializer_list<std::pair<const char*, int>> dias)
    {
        // Names and values grow in step, since only their position ties a value to its column. All
        // values are integers, so they are joined without quotes.
        QStringList nomes{"Cd_PessoaUsuaria", "Cd_ConPag", "No_TipoFaturamento"};
        QStringList valores{"1", QString::number(codigo), QString::number(tipo)};
        for (const auto& [nome, dia] : dias) {
            nomes << QLatin1String(nome);
            valores << QString::number(dia);
        }
        executar(QStringLiteral("INSERT INTO ConPag (%1) VALUES (%2)")
                     .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }
    // Looks the row up by code alone, which is enough while the tests store terms of a single
    // company.
    int32_t gravado(const char* coluna, int32_t codigo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ConPag WHERE Cd_ConPag = %2").arg(QLatin1String(coluna)).arg(codigo))
            .paraLong();
    }
    // The record of the code read through the search button.
    void lerPeloCodigo(const QString& codigo)
    {
        // Needs a command in progress that reads by code: query, alter or delete. Return moves the
        // focus to the search button and the space bar presses it.
        irA(QStringLiteral("Cd_ConPag"));
        digitar(codigo);
        teclar(Qt::Key_Return);
        // A failed ASSERT in a helper ends only the helper, not the calling test; here it keeps
        // the space from being typed into another control.
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
    }

    // Null until abrir creates the screen.
    ConPag* tela = nullptr;
};

// Each of the four flags alone: only the value 1 grants, and then only its
// own command; 0 and 2 refuse the screen.
TEST_F(ConPagTest, DireitosPorFlag)
{
    const char* const letras[] = {"I", "A", "C", "E"};
    for (int d = 0; d < 4; ++d) {
        for (const int32_t valor : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << Direitos[d] << " " << valor);
            // Clears all four flags first, so a right granted in the previous round cannot open
            // the screen in this one.
            direitos({Direitos[0], Direitos[1], Direitos[2], Direitos[3]}, 0);
            direitos({Direitos[d]}, valor);
            const bool abre = valor == 1;
            // Queued before the opening, because the refusal comes up while abrir is still
            // running.
            if (!abre)
                caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
            ASSERT_EQ(abrir(), abre);
            EXPECT_EQ(caixas.pendentes(), 0u);
            // A refused screen has nothing to close and no buttons to look at.
            if (!abre)
                continue;
            EXPECT_EQ(oferecidos(), QLatin1String(letras[d]));
            fechar();
        }
    }
}

// A weekly term typed in by keys: the start 1 and end 3 give TERÇA and the
// next start 4; the end 7 of period 2 closes the rest. Stored, then shown
// again with its words and locks; then altered to monthly.
TEST_F(ConPagTest, SemanalIncluidoEMensalAlterado)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    // The user does not choose the code of a new term, which is why the test later reads it from
    // the table.
    EXPECT_FALSE(caixa(QStringLiteral("Cd_ConPag")).isEnabled());
    escolherTipo(1);
    EXPECT_TRUE(visivel("PicturePeriodo"));
    EXPECT_FALSE(visivel("PicturePrazoFixo"));
    digitarEm(QStringLiteral("Qt_De1"), QStringLiteral("1"));
    digitarEm(QStringLiteral("Qt_A1"), QStringLiteral("3"));
    // Days count from Sunday as 1, so 3 is TERÇA and 7 is SÁBADO. The next period starts one day
    // after this end: 3 + 1 = 4, QUARTA.
    EXPECT_EQ(naTela(QStringLiteral("Nm_A1")), QStringLiteral("TERÇA"));
    EXPECT_EQ(naTela(QStringLiteral("Qt_De2")), QStringLiteral("4"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_De2")), QStringLiteral("QUARTA"));
    // Return goes from the end of period 1 straight to its closing day, so the 4 below is typed
    // without moving to the field first.
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Qt_Fechamento1"));
    digitar(QStringLiteral("4"));
    digitarEm(QStringLiteral("Qt_Pagamento1"), QStringLiteral("6"));
    digitarEm(QStringLiteral("Qt_A2"), QStringLiteral("7"));
    digitarEm(QStringLiteral("Qt_Fechamento2"), QStringLiteral("7"));
    // A payment day may be lower than its closing day: closing 7 with payment 3 is accepted.
    digitarEm(QStringLiteral("Qt_Pagamento2"), QStringLiteral("3"));
    EXPECT_TRUE(travada(QStringLiteral("Qt_A3")));
    EXPECT_TRUE(travada(QStringLiteral("Qt_Pagamento5")));
    caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    // Fatal on purpose, since the next query takes the code from the only row in the table.
    ASSERT_EQ(contar(QStringLiteral("ConPag")), 1);
    const int32_t codigo = ler(QStringLiteral("SELECT Cd_ConPag AS v FROM ConPag")).paraLong();
    // Period 3 was never used and has to read back as 0, while the same field shows as empty on
    // the screen.
    const std::pair<const char*, int32_t> esperados[] = {
        {"No_TipoFaturamento", 1}, {"Qt_De1", 1}, {"Qt_A1", 3}, {"Qt_Fechamento1", 4}, {"Qt_Pagamento1", 6},
        {"Qt_De2", 4}, {"Qt_A2", 7}, {"Qt_Fechamento2", 7}, {"Qt_Pagamento2", 3}, {"Qt_De3", 0}, {"Qt_A3", 0}};
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(gravado(coluna, codigo), valor) << coluna;

    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QString::number(codigo));
    EXPECT_EQ(naTela(QStringLiteral("Nm_A1")), QStringLiteral("TERÇA"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_Pagamento1")), QStringLiteral("SEXTA"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_A2")), QStringLiteral("SÁBADO"));
    EXPECT_EQ(naTela(QStringLiteral("Qt_De3")), QString());
    EXPECT_TRUE(travada(QStringLiteral("Qt_A3")));
    // The end that closes the grid stays open to correction; only the periods after it are locked.
    EXPECT_FALSE(travada(QStringLiteral("Qt_A2")));
    menu("mnuEdicaoConcluir");

    menu("mnuEdicaoAlterar");
    lerPeloCodigo(QString::number(codigo));
    escolherTipo(2);
    // In a monthly term 31 closes the grid, as 7 does in a weekly one, so the end of period 2
    // moves from 7 to 31.
    digitarEm(QStringLiteral("Qt_A2"), QStringLiteral("31"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_A2")), QStringLiteral("TRINTA E UM"));
    caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(gravado("No_TipoFaturamento", codigo), 2);
    EXPECT_EQ(gravado("Qt_A2", codigo), 31);
}

// The grid's reactions, one row per case: the keys typed field by field
// (a message expected after the last key of a step, when given), then what
// the boxes show and which are locked.
TEST_F(ConPagTest, ReacoesDaGrade)
{
    // One field to fill. An empty mensagem means that no box may come up during the step.
    struct Passo {
        const char* campo;
        QString texto;
        QString mensagem = {};
    };
    struct Esperado {
        const char* campo;
        QString texto;
        int travada = -1;  // -1: not looked at
    };
    struct Caso {
        const char* nome;
        int tipo;
        // Order matters, and a field may come twice: an end of 3 first opens period 2, and the
        // later 7 in the same field closes it again.
        std::vector<Passo> passos;
        // Looked at only after the last step, so values passed through on the way are not checked.
        std::vector<Esperado> esperados;
    };
    // A null QString compares equal to an empty one, so this matches any box without text.
    const QString vazio;
    // The boxes react at every key. For a monthly 32 the 3 is accepted first and sets the next
    // start to 4; the 2 then makes 32, which is refused and emptied, and the 4 stays. With 1,5 the
    // next start is 2,5 and both read DOIS, as halves go to the even number. The text 07 is told
    // as before 1 although 7 is greater, which fits a comparison of texts. An end of 7 in period 1
    // empties the later closings but leaves them unlocked, while the monthly 31 keeps them.
    const Caso casos[] = {
        {"semanal, fim 7 no período 1 fecha 2 a 5 com os fechamentos", 1,
         {{"Qt_De1", "1"}, {"Qt_A1", "3"}, {"Qt_Fechamento2", "5"}, {"Qt_A2", "5"}, {"Qt_Pagamento2", "2"},
          {"Qt_A1", "7"}},
         {{"Nm_A1", "SÁBADO"}, {"Qt_De2", vazio}, {"Qt_A2", vazio, 1}, {"Qt_Fechamento2", vazio, 0},
          {"Qt_Pagamento2", vazio, 1}, {"Qt_De3", vazio}, {"Qt_A5", vazio, 1}, {"Qt_Pagamento5", vazio, 1}}},
        {"mensal, fim 31 no período 2 guarda os fechamentos", 2,
         {{"Qt_De1", "1"}, {"Qt_A1", "10"}, {"Qt_A2", "20"}, {"Qt_Fechamento3", "25"}, {"Qt_A3", "28"},
          {"Qt_A2", "31"}},
         {{"Qt_De2", "11"}, {"Qt_De3", vazio}, {"Qt_A3", vazio, 1}, {"Qt_Fechamento3", "25"},
          {"Nm_Fechamento3", "VINTE E CINCO"}, {"Qt_Pagamento4", vazio, 1}}},
        {"semanal, fim 7 no período 4 trava o 5", 1,
         {{"Qt_De1", "1"}, {"Qt_A1", "2"}, {"Qt_A2", "3"}, {"Qt_A3", "4"}, {"Qt_A4", "7"}},
         {{"Qt_De4", "5"}, {"Qt_De5", vazio}, {"Qt_A4", "7", 0}, {"Qt_A5", vazio, 1}, {"Qt_Pagamento5", vazio, 1}}},
        {"semanal, fim antes do início", 1,
         {{"Qt_De1", "3"}, {"Qt_A1", "2", menorQueInicial}},
         {{"Qt_A1", vazio}, {"Nm_A1", vazio}, {"Qt_De2", vazio}}},
        {"semanal, fim 9 no período 2 diz o início 4", 1,
         {{"Qt_De1", "1"}, {"Qt_A1", "3"}, {"Qt_A2", "9", invalida("4", "7")}},
         {{"Qt_A2", vazio}, {"Qt_De2", "4"}}},
        {"mensal, fim 32", 2,
         {{"Qt_De1", "1"}, {"Qt_A1", "32", invalida("1", "31")}},
         {{"Qt_A1", vazio}, {"Qt_De2", "4"}}},
        {"semanal, 07 depois de 1 vem antes", 1,
         {{"Qt_De1", "1"}, {"Qt_A1", "7"}, {"Qt_A1", "07", menorQueInicial}},
         {{"Qt_A1", vazio}, {"Nm_A1", vazio}}},
        {"0 esvazia", 1,
         {{"Qt_De1", "1"}, {"Qt_Fechamento1", "0"}},
         {{"Qt_Fechamento1", vazio}, {"Nm_Fechamento1", vazio}}},
        {"mensal, um e meio", 2,
         {{"Qt_De1", "1"}, {"Qt_A1", "15"}, {"Qt_A1", "1,5"}},
         {{"Nm_A1", "DOIS"}, {"Qt_De2", "2,5"}, {"Nm_De2", "DOIS"}}},
        {"mensal, 31 reage a 3 e depois a 31", 2,
         {{"Qt_De1", "1"}, {"Qt_A1", "31"}},
         {{"Nm_A1", "TRINTA E UM"}, {"Qt_De2", vazio}, {"Qt_A2", vazio, 1}}},
        {"semanal, número acima de 7 num fechamento fica sem palavra", 1,
         {{"Qt_De1", "1"}, {"Qt_Fechamento1", "9"}},
         {{"Qt_Fechamento1", "9"}, {"Nm_Fechamento1", vazio}}},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        menu("mnuEdicaoIncluir");
        escolherTipo(c.tipo);
        for (const Passo& p : c.passos) {
            SCOPED_TRACE(p.campo);
            // The box comes up while the last key is being handled, so the answer has to be
            // waiting before any typing.
            if (!p.mensagem.isEmpty())
                caixas.esperar(atencao(p.mensagem), vbOK);
            // "07" and "1,5" come by a key put into the text already there.
            if (p.texto == QLatin1String("07") || p.texto == QLatin1String("1,5")) {
                irA(QLatin1String(p.campo));
                // From the start of the text, a 0 turns "7" into "07". For the other text the
                // cursor first steps over the 1, so a comma turns "15" into "1,5".
                teclar(Qt::Key_Home);
                if (p.texto == QLatin1String("1,5"))
                    teclar(Qt::Key_Right);
                digitar(p.texto == QLatin1String("07") ? QStringLiteral("0") : QStringLiteral(","));
            } else {
                digitarEm(QLatin1String(p.campo), p.texto);
            }
            // Checked at each step, so a missing message is traced to the field that should have
            // raised it.
            EXPECT_EQ(caixas.pendentes(), 0u);
        }
        for (const Esperado& e : c.esperados) {
            EXPECT_EQ(naTela(QLatin1String(e.campo)), e.texto) << e.campo;
            if (e.travada >= 0) {
                EXPECT_EQ(travada(QLatin1String(e.campo)), e.travada == 1) << e.campo;
            }
        }
        // Gives up the inclusion, so the next case starts a new one instead of going on with these
        // days.
        menu("mnuEdicaoCancelar");
    }
}

// "00": typed as 500 and the 5 taken away, it is not a "0" and stays.
TEST_F(ConPagTest, DoisZerosFicam)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    escolherTipo(1);
    // A 0 typed into an empty box is cleared at once, so "00" cannot be typed directly. Deleting
    // the first digit of 500 is a way to reach it.
    digitarEm(QStringLiteral("Qt_Fechamento1"), QStringLiteral("500"));
    teclar(Qt::Key_Home);
    teclar(Qt::Key_Delete);
    EXPECT_EQ(naTela(QStringLiteral("Qt_Fechamento1")), QStringLiteral("00"));
}

// Another type replays the grid: a monthly end 15 is out of the week. The
// fixed term hides the grid and keeps its values; "SELECIONE ->" hides both.
TEST_F(ConPagTest, TrocaDeTipo)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    escolherTipo(2);
    digitarEm(QStringLiteral("Qt_De1"), QStringLiteral("1"));
    digitarEm(QStringLiteral("Qt_A1"), QStringLiteral("15"));
    digitarEm(QStringLiteral("Qt_Fechamento1"), QStringLiteral("3"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_Fechamento1")), QStringLiteral("TRÊZ"));
    // The replay starts from 1 and the week ends at 7, so the 15 is refused with these bounds and
    // emptied.
    caixas.esperar(atencao(invalida("1", "7")), vbOK);
    escolherTipo(1);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(naTela(QStringLiteral("Qt_A1")), QString());
    // The same 3 is worded anew: a number in a monthly term, a weekday in a weekly one.
    EXPECT_EQ(naTela(QStringLiteral("Nm_Fechamento1")), QStringLiteral("TERÇA"));
    escolherTipo(3);
    EXPECT_FALSE(visivel("PicturePeriodo"));
    EXPECT_TRUE(visivel("PicturePrazoFixo"));
    // Read while the frame is hidden, which shows that hiding the grid does not clear it.
    EXPECT_EQ(naTela(QStringLiteral("Qt_Fechamento1")), QStringLiteral("3"));
    escolherTipo(0);
    EXPECT_FALSE(visivel("PicturePeriodo"));
    EXPECT_FALSE(visivel("PicturePrazoFixo"));
}

// A monthly record read while a weekly one is on the screen ends with its
// own days, words and locks, and nothing told; so does a record whose end
// the grid would refuse.
TEST_F(ConPagTest, RegistroMostradoComOsProprios)
{
    guardar(1, 1, {{"Qt_De1", 1}, {"Qt_A1", 7}, {"Qt_Fechamento1", 7}, {"Qt_Pagamento1", 2}});
    // The 15 and the 31 would be out of range under the weekly type left by record 1. If the days
    // were checked before the record's own type took effect, a warning would come up.
    guardar(2, 2, {{"Qt_De1", 1}, {"Qt_A1", 15}, {"Qt_Fechamento1", 15}, {"Qt_Pagamento1", 20}, {"Qt_De2", 16},
                   {"Qt_A2", 31}, {"Qt_Fechamento2", 31}, {"Qt_Pagamento2", 5}});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QStringLiteral("1"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_A1")), QStringLiteral("SÁBADO"));
    // Record 1 ends its week in period 1, so period 2 is locked; record 2 must undo that lock when
    // it is shown.
    EXPECT_TRUE(travada(QStringLiteral("Qt_A2")));
    menu("mnuEdicaoConcluir");
    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QStringLiteral("2"));
    // Counts all boxes shown, not only expected ones, so an unforeseen warning fails here.
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    const std::pair<const char*, const char*> esperados[] = {
        {"Qt_A1", "15"},          {"Nm_A1", "QUINZE"},  {"Qt_De2", "16"},          {"Nm_De2", "DEZESSEIS"},
        {"Qt_A2", "31"},          {"Nm_A2", "TRINTA E UM"}, {"Nm_Pagamento1", "VINTE"}, {"Qt_De3", ""},
        {"Nm_Fechamento2", "TRINTA E UM"}};
    for (const auto& [campo, texto] : esperados)
        EXPECT_EQ(naTela(QLatin1String(campo)), QString::fromUtf8(texto)) << campo;
    EXPECT_FALSE(travada(QStringLiteral("Qt_A2")));
    EXPECT_TRUE(travada(QStringLiteral("Qt_A3")));
    menu("mnuEdicaoConcluir");

    // Stored with an end before its start: shown as stored, nothing told.
    guardar(3, 1, {{"Qt_De1", 4}, {"Qt_A1", 3}});
    menu("mnuEdicaoConsultar");
    lerPeloCodigo(QStringLiteral("3"));
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    EXPECT_EQ(naTela(QStringLiteral("Qt_A1")), QStringLiteral("3"));
    EXPECT_EQ(naTela(QStringLiteral("Nm_A1")), QStringLiteral("TERÇA"));
    // No next start is derived from an end of 3 that lies before its start of 4.
    EXPECT_EQ(naTela(QStringLiteral("Qt_De2")), QString());
}

// A day the record cannot hold, or a fixed term outside the small
// integers, is refused before anything is written.
TEST_F(ConPagTest, ValorForaDoLimiteRecusado)
{
    struct Caso {
        int tipo;
        const char* campo;
        const char* texto;
    } const casos[] = {{1, "Qt_Fechamento1", "300"}, {3, "Qt_DiasPrazo", "40000"}};
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        menu("mnuEdicaoIncluir");
        escolherTipo(c.tipo);
        // Fills a whole week, 1 to 7, so the value out of range is the only thing wrong. The
        // description is compared in full and must hold a single item, 01.
        if (c.tipo == 1) {
            digitarEm(QStringLiteral("Qt_De1"), QStringLiteral("1"));
            digitarEm(QStringLiteral("Qt_A1"), QStringLiteral("7"));
        }
        digitarEm(QLatin1String(c.campo), QLatin1String(c.texto));
        // Calls Concluir directly instead of through the menu, so the error reaches the test
        // rather than a message box.
        const Erro e = teste::erroDe([&] { tela->Concluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) Valor fora do limite permitido no campo %1.")
                                     .arg(QLatin1String(c.campo)));
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> ConPag.Concluir, "))) << e.fonte().toStdString();
        EXPECT_EQ(contar(QStringLiteral("ConPag")), 0);
        menu("mnuEdicaoCancelar");
    }
}

// "?" in the code: closed without a pick nothing is read; a pick reads the
// term, moving on past the look-up while altering, not while querying. An unknown
// code is told and the screen goes idle.
TEST_F(ConPagTest, BuscaECodigoDesconhecido)
{
    // Type 3 is the fixed term, so the days go to Qt_DiasPrazo and no period is filled.
    guardar(5, 3, {{"Qt_DiasPrazo", 28}});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_ConPag"));
    // Leaves the look-up without a choice; both the code and the term must still be empty
    // afterwards.
    fecharABusca();
    EXPECT_EQ(naTela(QStringLiteral("Cd_ConPag")), QString());
    EXPECT_EQ(naTela(QStringLiteral("Qt_DiasPrazo")), QString());
    // The helper returns the title of the look-up, which shows that the right search was opened.
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("5")), QStringLiteral("Busca por Condição de Pagamento"));
    // Runs the events still pending after the pick, so the record is on the screen before it is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela(QStringLiteral("Qt_DiasPrazo")), QStringLiteral("28"));
    EXPECT_TRUE(visivel("PicturePrazoFixo"));
    EXPECT_EQ(foco(), QStringLiteral("No_TipoFaturamento"));
    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoConsultar");
    escolherNaBusca(1, QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela(QStringLiteral("Qt_DiasPrazo")), QStringLiteral("28"));
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoAlterar");
    caixas.esperar({QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"), vbOKOnly,
                    vbCritical},
                   vbOK);
    lerPeloCodigo(QStringLiteral("99"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    // After an unknown code the command is over, so no cancel is needed.
    EXPECT_EQ(andamento(), 0);
}

// The term's own rules reach the user through the dispatcher, the screen's
// member in the source.
TEST_F(ConPagTest, ValidacaoDoTermoPeloDespachante)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    escolherTipo(1);
    // The week starts at 1, Sunday, so a start of 2 breaks the rule although the grid accepts it
    // while typing.
    digitarEm(QStringLiteral("Qt_De1"), QStringLiteral("2"));
    digitarEm(QStringLiteral("Qt_A1"), QStringLiteral("7"));
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // Only the text after the item number is compared, so the test does not depend on the item's
    // place in the list.
    EXPECT_TRUE(e.descricao().contains(
        QStringLiteral(") Para períodos baseados em dias da semana o primeiro dia deverá ser sempre domingo")))
        << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> ConPag.Concluir, "))) << e.fonte().toStdString();
    EXPECT_EQ(contar(QStringLiteral("ConPag")), 0);
}

// Another computer alters the term this screen searched: this screen's
// alteration or deletion is refused, the other's days stored.
TEST_F(ConPagTest, AlteradoEmOutroComputadorRecusado)
{
    const QString passo = QStringLiteral("outro computador altera o prazo");
    const Mensagem alterado = aviso("Registro alterado com sucesso!", "Registro alterado");
    // The same test body serves both sides. This branch plays the other computer: it reads the
    // term, adds one day to whatever is stored, concludes and returns before the checks of the
    // main side.
    if (ehOOutroComputador(passo)) {
        ASSERT_TRUE(abrir());
        menu("mnuEdicaoAlterar");
        lerPeloCodigo(QStringLiteral("1"));
        digitarEm(QStringLiteral("Qt_DiasPrazo"), QString::number(naTela(QStringLiteral("Qt_DiasPrazo")).toInt() + 1));
        caixas.esperar(alterado, vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        return;
    }
    const Mensagem recusa = alteradoEmOutroComputador();
    const Mensagem confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                            vbYesNo, vbQuestion, vbDefaultButton2};
    guardar(1, 3, {{"Qt_DiasPrazo", 28}});
    ASSERT_TRUE(abrir());
    // The other side adds 1 in each round, so 28 becomes 29 during the alteration and 30 during
    // the deletion.
    int doOutro = 29;
    for (const char* comando : {"mnuEdicaoAlterar", "mnuEdicaoExcluir"}) {
        SCOPED_TRACE(comando);
        menu(comando);
        lerPeloCodigo(QStringLiteral("1"));
        // Must come after the read and before concluding: this screen then holds the term as it
        // was before the other change, which is what the refusal depends on.
        noOutroComputador(passo);
        if (QLatin1String(comando) == QLatin1String("mnuEdicaoAlterar"))
            digitarEm(QStringLiteral("Qt_DiasPrazo"), QStringLiteral("45"));
        else
            caixas.esperar(confirma, vbYes);
        // On deletion the confirmation is queued first and the refusal second, the order in which
        // they come up.
        caixas.esperar(recusa, vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        // Neither the 45 typed here nor the deletion may reach the table; the row stays with the
        // other side's days.
        EXPECT_EQ(gravado("Qt_DiasPrazo", 1), doOutro);
        // Drops the refused command, so the next round reads the term again with its current days.
        menu("mnuEdicaoCancelar");
        ++doOutro;
    }
}

// A failure while the term is written leaves Concluir in the form of its
// number, nothing stored.
TEST_F(ConPagTest, FalhasDaGravacaoPorNumero)
{
    guardar(1, 3, {{"Qt_DiasPrazo", 28}});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    lerPeloCodigo(QStringLiteral("1"));
    digitarEm(QStringLiteral("Qt_DiasPrazo"), QStringLiteral("30"));
    // The helper gets the conclusion as a callable and runs it itself. The pending change from 28
    // to 30 gives Concluir something to write.
    campos::conferirErrosDaConclusao("ConPag", [&] { tela->Concluir(); });
    // Still 28, so none of the failed attempts left the 30 behind.
    EXPECT_EQ(gravado("Qt_DiasPrazo", 1), 28);
}

// The screen with each frame, as a person sees it, with no cut text.
TEST_F(ConPagTest, Retratos)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    escolherTipo(1);
    digitarEm(QStringLiteral("Qt_De1"), QStringLiteral("1"));
    // An end of 4 leaves the week unfinished, so the picture shows period 2 open as well as period
    // 1.
    digitarEm(QStringLiteral("Qt_A1"), QStringLiteral("4"));
    digitarEm(QStringLiteral("Qt_Fechamento1"), QStringLiteral("4"));
    digitarEm(QStringLiteral("Qt_Pagamento1"), QStringLiteral("4"));
    teste::fotografar(*tela, QStringLiteral("ConPagSemanal"));
    // Cut texts are joined into one string, so a failure prints them and not just their number.
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
    escolherTipo(2);
    // Keeps the start of 1 from the weekly picture and replaces only the end, so a two-digit day
    // with a longer word is shown.
    digitarEm(QStringLiteral("Qt_A1"), QStringLiteral("24"));
    teste::fotografar(*tela, QStringLiteral("ConPagMensal"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
    escolherTipo(3);
    digitarEm(QStringLiteral("Qt_DiasPrazo"), QStringLiteral("28"));
    teste::fotografar(*tela, QStringLiteral("ConPagPrazoFixo"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

}  // namespace
