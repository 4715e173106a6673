/*
 * Drives the dispensing screen by menu and keyboard against a test database and checks the screen,
 * the message boxes and the stored row. A test inserts its dispensing, opens the screen with or
 * without the calibration right, looks the code up and, where it changes or deletes, queues the
 * expected boxes before concluding. A table of cases covers origin, settled flag, right and
 * command; further tests cover the query, an unknown code and a sale made between look-up and
 * conclusion.
 */
#include "PostoNoBanco.h"

#include "Abastecimento.h"
#include "BOAbastecimento.h"
#include "ComboBox.h"
#include "TextBox.h"
#include "TransacaoAberta.h"

#include <QAction>

namespace {

// The case table keeps the addresses of these two texts, so they have to live as long as the test
// run, which namespace scope gives them.
const QString Baixado = QStringLiteral("Abastecimento Baixado, operação não permitida.");
const QString NaoDigitado = QStringLiteral("Esse abastecimento não foi digitado, operação não permitida.");

// Dispensing 13 at nozzle "A3": 100,00 at 3,00 a litre in shift 40, its origin
// and settled flag as the case says.
class AbastecimentoTest : public PostoNoBanco {
protected:
    // Writes the row by plain SQL, so the starting state does not depend on the classes under
    // test. Cd_Bomba is not among the columns; the nozzle is given by its address alone.
    void gravarAbastecimento(int origem, bool baixado, int codigo = 13)
    {
        executar(QStringLiteral(
                     "INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, Tp_OrigemRegistro, No_Contador, "
                     "Dt_Termino, Qt_TempoSegundos, Qt_Litros, Qt_LitrosAutomacao, Vl_Preco, Vl_Total, "
                     "De_EnderecoLogicoBico, No_EncerranteFechamento, Cd_Caixa, No_TipoPagamento, Ic_BaixaAutomatica, "
                     "Ic_Baixado, Fl_TipoPedidoFeitoAutomacao, No_TipoVencimento, Ic_Afericao, "
                     "Tx_DescontoAbastecimento, No_Hodometro) VALUES (1, %1, %2, 77, %3, 95, 33.33, 33.4, 3, 100, "
                     "'A3', 12345.67, 40, 3, 0, %4, 1, 1, 0, 0, 0)")
                     .arg(codigo)
                     .arg(origem)
                     .arg(DialetoSql::dateTime(hoje.addSecs(8 * 3600)))
                     .arg(baixado ? 1 : 0));
    }
    void abrir(bool comDireito = true)
    {
        // The right is granted before the screen is created, so that it is already in force when
        // the screen decides which commands to offer.
        if (comDireito)
            direitos({"FlMPermitidoAfericoes"});
        tela = new Abastecimento;
        ASSERT_TRUE(janela->abrir(tela));
    }
    // The code typed and searched with Space on the search button.
    static void procurar(const char* codigo)
    {
        // Needs the focus on the code field, which holds after a menu command and also on a
        // freshly opened screen, where the first digit starts the query by itself.
        ASSERT_EQ(foco(), QStringLiteral("Cd_Abastecimento"));
        digitar(QLatin1String(codigo));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
    }
    // "SIM" picked under "Aferição" with the arrow key.
    void marcarAfericao()
    {
        // Call it after the look-up with a change in progress: a single Down has to land on "SIM",
        // so the list must still stand on the entry before it.
        ASSERT_TRUE(irPara(QStringLiteral("Ic_Afericao")));
        teclar(Qt::Key_Down);
        ASSERT_EQ(tela->controle<ComboBox>("Ic_Afericao")->Text(), QStringLiteral("SIM"));
    }
    // Reads the column from the database and not from the screen, so it shows what was really
    // stored.
    Variant doAbastecimento(const char* campo, int codigo = 13)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Abastecimento WHERE Cd_Abastecimento = %2")
                       .arg(QLatin1String(campo))
                       .arg(codigo));
    }
    // The numbers the tests compare with: 0 idle, 2 changing, 3 querying, 4 deleting.
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString texto(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    static Caixa sucesso(const char* texto, const char* titulo)
    {
        return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
    }
    // The second button, No, is expected as the default, so a bare Enter does not confirm the
    // deletion.
    static Caixa confirmacaoDaExclusao()
    {
        return {QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"), vbYesNo,
                vbQuestion, vbDefaultButton2};
    }

    Abastecimento* tela = nullptr;
};

struct CasoDeConclusao {
    int origem;
    bool baixado;
    const char* comando;
    const QString* recusa;  // none: concluded
    bool direito = true;    // the user may record calibrations
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of the struct.
// A failing row then reads, for instance, "mnuEdicaoAlterar origem 1 baixado" instead of a dump of
// bytes.
void PrintTo(const CasoDeConclusao& c, std::ostream* os)
{
    *os << c.comando << " origem " << c.origem << (c.baixado ? " baixado" : "") << (c.direito ? "" : " sem direito");
}

class ConclusaoDoAbastecimento : public AbastecimentoTest, public ::testing::WithParamInterface<CasoDeConclusao> {};

// What the conclusion stores, or refuses with its text, by origin, settled
// flag, right and command; a calibration is stored settled. Without the
// right the command is not offered.
TEST_P(ConclusaoDoAbastecimento, PelaOrigemEPelaBaixa)
{
    const CasoDeConclusao& c = GetParam();
    gravarAbastecimento(c.origem, c.baixado);
    abrir(c.direito);
    if (!c.direito) {
        EXPECT_FALSE(janela->edicao().itemDoMenu(QLatin1String(c.comando))->isVisible());
        // The toolbar button has the menu item's name without "mnuEdicao", which is 9 letters
        // long: "mnuEdicaoAlterar" gives "Alterar".
        EXPECT_FALSE(janela->edicao().botao(QLatin1String(c.comando).mid(9))->isVisible());
        return;
    }
    // Compared as text; == between two const char* would compare addresses.
    const bool alterando = QLatin1String(c.comando) == QLatin1String("mnuEdicaoAlterar");
    janela->menu(c.comando);
    procurar("13");
    // The 3 shows that the look-up found the row, before anything is concluded on it.
    EXPECT_EQ(texto("Cd_Bomba"), QStringLiteral("3"));
    if (alterando)
        marcarAfericao();
    else
        caixas.esperar(confirmacaoDaExclusao(), vbYes);
    // The boxes are queued ahead of the conclusion because they are answered while that command
    // runs. A deletion asks for confirmation first, even when it is then refused; a change goes
    // straight to its result.
    if (c.recusa)
        caixas.esperar(erro(*c.recusa), vbOK);
    else if (alterando)
        caixas.esperar(sucesso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    else
        caixas.esperar(sucesso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    // None left over means that every expected box did appear.
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    if (c.recusa) {
        EXPECT_EQ(andamento(), alterando ? 2 : 4) << "the screen keeps its state";
        // "SIM" was already picked on the screen in the refused change, so a 0 here shows that
        // nothing of it reached the row.
        EXPECT_EQ(doAbastecimento("Ic_Afericao").paraLong(), 0);
        EXPECT_EQ(doAbastecimento("Ic_Baixado").paraLong(), c.baixado ? 1 : 0);
    } else if (alterando) {
        EXPECT_EQ(andamento(), 0);
        EXPECT_EQ(doAbastecimento("Ic_Afericao").paraLong(), 1);
        // The concluded cases all start with the flag at 0, so this 1 was set by the conclusion
        // itself.
        EXPECT_EQ(doAbastecimento("Ic_Baixado").paraLong(), 1) << "a calibration is no sale";
        EXPECT_DOUBLE_EQ(doAbastecimento("No_EncerranteFechamento").paraDouble(), 12345.67) << "the rest as it was";
        EXPECT_EQ(doAbastecimento("Cd_Caixa").paraLong(), 40);
    } else {
        EXPECT_EQ(contar(QStringLiteral("Abastecimento")), 0);
    }
}

// A change is accepted for origins 1, 2 and 3 while the row is not settled; a deletion only for
// origin 3. The row with origin 2, settled and deleted would meet both refusals and expects the
// settled text, so that check comes first. The last two rows, without the right, end at the
// visibility checks.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ConclusaoDoAbastecimento,
    ::testing::Values(CasoDeConclusao{1, false, "mnuEdicaoAlterar", nullptr},
                      CasoDeConclusao{2, false, "mnuEdicaoAlterar", nullptr},
                      CasoDeConclusao{3, false, "mnuEdicaoAlterar", nullptr},
                      CasoDeConclusao{1, true, "mnuEdicaoAlterar", &Baixado},
                      CasoDeConclusao{3, true, "mnuEdicaoAlterar", &Baixado},
                      CasoDeConclusao{1, false, "mnuEdicaoExcluir", &NaoDigitado},
                      CasoDeConclusao{2, false, "mnuEdicaoExcluir", &NaoDigitado},
                      CasoDeConclusao{3, false, "mnuEdicaoExcluir", nullptr},
                      CasoDeConclusao{2, true, "mnuEdicaoExcluir", &Baixado},
                      CasoDeConclusao{3, true, "mnuEdicaoExcluir", &Baixado},
                      CasoDeConclusao{3, false, "mnuEdicaoAlterar", nullptr, false},
                      CasoDeConclusao{3, false, "mnuEdicaoExcluir", nullptr, false}));

// Without the calibration right only the query is offered; the first key
// typed starts it, and the look-up is done by the keyboard alone: the
// code (never "?", at most 7 characters), Enter, Space on the search button.
TEST_F(AbastecimentoTest, ConsultaPeloTecladoSemDireitoDeAfericao)
{
    // Seven digits, to fill the code field to its limit.
    gravarAbastecimento(3, false, 1234567);
    abrir(false);
    EXPECT_FALSE(janela->edicao().itemDoMenu(QStringLiteral("mnuEdicaoIncluir"))->isVisible());
    EXPECT_TRUE(janela->edicao().itemDoMenu(QStringLiteral("mnuEdicaoConsultar"))->isVisible());
    EXPECT_EQ(foco(), QStringLiteral("Cd_Abastecimento"));
    digitar(QStringLiteral("1"));
    EXPECT_EQ(andamento(), 3);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Abastecimento - Consulta"));
    // After the "1" already typed, the "?" is dropped, 2 to 7 complete the seven characters and
    // the 8 no longer fits, which leaves 1234567.
    digitar(QStringLiteral("2?345678"));
    EXPECT_EQ(texto("Cd_Abastecimento"), QStringLiteral("1234567"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Space);
    EXPECT_EQ(texto("Cd_Bomba"), QStringLiteral("3"));
    // The row stores numbers and the lists show words: origin 3 is "DIGITADO", payment 3
    // "DINHEIRO", due type 1 "A VISTA" and settled 0 "NÃO".
    EXPECT_EQ(tela->controle<ComboBox>("Tp_OrigemRegistro")->Text(), QStringLiteral("DIGITADO"));
    EXPECT_EQ(tela->controle<ComboBox>("No_TipoPagamento")->Text(), QStringLiteral("DINHEIRO"));
    EXPECT_EQ(tela->controle<ComboBox>("No_TipoVencimento")->Text(), QStringLiteral("A VISTA"));
    EXPECT_EQ(tela->controle<ComboBox>("Ic_Baixado")->Text(), QStringLiteral("NÃO"));
    EXPECT_EQ(texto("Vl_Preco"), QStringLiteral("3,00"));
    EXPECT_EQ(texto("Vl_Total"), QStringLiteral("100,00"));
    // The row holds 33.33 litres, but the text expected is 100,00 / 3,00 carried to more decimals.
    // Only its beginning is compared, so the last digits are left open.
    EXPECT_TRUE(texto("Qt_Litros").startsWith(QStringLiteral("33,3333333333"))) << texto("Qt_Litros").toStdString();
    EXPECT_EQ(texto("No_EncerranteFechamento"), QStringLiteral("12345,67"));
    EXPECT_EQ(texto("Fl_TipoPedidoFeitoAutomacao"), QStringLiteral("1"));
    EXPECT_EQ(texto("De_EnderecoLogicoBico"), QStringLiteral("A3"));
    for (const char* campo : {"Qt_Litros", "Vl_Total", "Cd_Caixa"})
        EXPECT_FALSE(tela->controle<QWidget>(campo)->isEnabled()) << campo;
    EXPECT_FALSE(tela->controle<QWidget>("Cd_Abastecimento")->isEnabled()) << "the key while the query runs";
    fotografar(*tela, QStringLiteral("Abastecimento"));
}

// A dispensing the pump manager gave up shows its origin in words.
TEST_F(AbastecimentoTest, PerdidoPeloGerenciadorNaOrigem)
{
    gravarAbastecimento(Tp_OrigemRegistroPerdido, false);
    abrir(false);
    // No menu command comes first: typing the code starts the query.
    procurar("13");
    EXPECT_EQ(texto("Cd_Bomba"), QStringLiteral("3"));
    EXPECT_EQ(tela->controle<ComboBox>("Tp_OrigemRegistro")->Text(), QStringLiteral("PERDIDO PELO GERENCIADOR"));
}

// A code that names no dispensing: the framework's message, the screen
// idle again and "Bico" showing 0.
TEST_F(AbastecimentoTest, CodigoSemAbastecimentoDeixaBicoZero)
{
    gravarAbastecimento(3, false);
    abrir();
    janela->menu("mnuEdicaoConsultar");
    // This successful look-up puts 3 in the field, so the 0 checked at the end cannot be a value
    // left from opening the screen.
    procurar("13");
    EXPECT_EQ(texto("Cd_Bomba"), QStringLiteral("3"));
    // The code field is disabled while a query runs, so the query is cancelled before another code
    // can be typed.
    janela->menu("mnuEdicaoCancelar");
    janela->menu("mnuEdicaoConsultar");
    caixas.esperar({QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"), vbOKOnly,
                    vbCritical},
                   vbOK);
    procurar("99");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 0);
    // The two fields differ after a failed look-up: this one shows 0, the total is blank.
    EXPECT_EQ(texto("Cd_Bomba"), QStringLiteral("0"));
    EXPECT_EQ(texto("Vl_Total"), QString());
}

// The till sells the dispensing after the look-up, through the sale's own
// steps on another connection: the conclusion sees it settled, refuses,
// and the row stays as the sale left it.
class VendaDepoisDaConsulta : public AbastecimentoTest, public ::testing::WithParamInterface<const char*> {
protected:
    void venderNoCaixa()
    {
        // A system object of its own, pointed at the same database, gives the sale a connection
        // apart from the screen's.
        BOSistema caixa;
        VOSistema& vo = caixa.ObVO();
        banco.apontar(vo);
        vo.Cd_PessoaUsuaria = 1;
        const QString rotulo = QStringLiteral("Venda");
        caixa.AbrirConexao(rotulo);
        {
            // The inner block ends the transaction and the dispensing object, which was given the
            // address of caixa, before the connection is closed.
            TransacaoAberta venda(vo, rotulo);
            BOAbastecimento abastecimento;
            abastecimento.setObBOSistema(&caixa);
            abastecimento.ObVO().Cd_PessoaUsuaria = 1;
            abastecimento.ObVO().Cd_Abastecimento = 13;
            // The row is read before the flag is set, so that Alterar works on its current values
            // with the settled flag changed.
            abastecimento.Consultar(false);
            abastecimento.ObVO().Ic_Baixado = true;
            abastecimento.Alterar();
            venda.gravar();
        }
        caixa.FecharConexao(rotulo);
    }
};

TEST_P(VendaDepoisDaConsulta, ConclusaoRecusada)
{
    // Origin 3 and not settled: both commands would succeed here without the sale, so the refusal
    // can come only from what the sale stored.
    gravarAbastecimento(3, false);
    abrir();
    const bool alterando = QLatin1String(GetParam()) == QLatin1String("mnuEdicaoAlterar");
    janela->menu(GetParam());
    procurar("13");
    EXPECT_EQ(tela->controle<ComboBox>("Ic_Baixado")->Text(), QStringLiteral("NÃO")) << "free at the look-up";
    // It has to fall between look-up and conclusion. The screen read the row as free, so the
    // conclusion can refuse only if it consults the database again.
    venderNoCaixa();
    if (alterando)
        marcarAfericao();
    else
        caixas.esperar(confirmacaoDaExclusao(), vbYes);
    caixas.esperar(erro(Baixado), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("Abastecimento")), 1);
    // The 1 comes from the sale; the 0 below shows that the calibration picked on the screen was
    // not stored.
    EXPECT_EQ(doAbastecimento("Ic_Baixado").paraLong(), 1);
    EXPECT_EQ(doAbastecimento("Ic_Afericao").paraLong(), 0);
}

INSTANTIATE_TEST_SUITE_P(Comandos, VendaDepoisDaConsulta, ::testing::Values("mnuEdicaoAlterar", "mnuEdicaoExcluir"));

}  // namespace
