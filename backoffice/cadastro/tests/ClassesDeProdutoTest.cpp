/*
 * Drives the class screens of products by keys and menu commands, and compares what they show with
 * the rows in the database. Two tables feed the tests: one describes each class screen's controls
 * and database names, the other how each screen reads its rights. A typical test opens a screen,
 * starts an edit, types into the focused box, and queues the expected message before the command
 * that raises it. It then checks the screen's state number, the fields and the table. Screens are
 * closed at the end of a pass, so the next one starts from a fresh window.
 */
#include "CadastroNoBanco.h"

#include "Bomba.h"
#include "ComboBox.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "GrupoNBM.h"
#include "GrupoProduto.h"
#include "NaturezaProduto.h"
#include "Produto.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"

#include <QPushButton>
#include <functional>

namespace {

// One of the three class screens: how it is made and what it holds.
struct Cadastro {
    // Doubles as the table's name in the SQL helpers and as the class name expected in an error's
    // source, so it must match both.
    const char* nome;
    // A factory rather than an instance, because a new screen is made for every opening.
    std::function<EditingScreen*()> criar;
    // Names both the key column and the text box that shows it; the helpers rely on the two being
    // equal.
    const char* chave;
    const char* campoDoNome;
    // True when the user types the code on inclusion. When false, the key box and its search
    // button are disabled then and the focus starts at the name.
    bool codigoDigitado;
    const char* legendaDaBusca;
};

// The order matters: tests take the NBM group as entry 0 and the nature as entry 2.
const Cadastro Cadastros[] = {
    {"GrupoNBM", [] { return new GrupoNBM; }, "Cd_GrupoNBM", "Nm_GrupoNBM", true, "Busca por Grupo NBM"},
    {"GrupoProduto", [] { return new GrupoProduto; }, "Cd_GrupoProduto", "Nm_GrupoProduto", false,
     "Busca por Grupo de Mercadoria"},
    {"NaturezaProduto", [] { return new NaturezaProduto; }, "Cd_Natureza", "Nm_Natureza", false,
     "Busca por Natureza de produto"},
};

const char* const DireitosDoProduto[] = {"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"};

// The texts carry accents, so they are read as UTF-8; a Latin-1 reading would not equal the
// message shown.
Mensagem aviso(const char* texto, const char* titulo, IconeMsgBox icone = vbInformation)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, icone};
}

// The three class screens of company 1, opened by a user with every
// product right.
class ClassesDeProdutoTest : public CadastroNoBanco<EditingScreen> {
protected:
    void SetUp() override
    {
        // A skip in the base only leaves the base's own SetUp, so it has to be asked for again
        // before the rights are written.
        CadastroNoBanco::SetUp();
        if (IsSkipped())
            return;
        direitos({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"});
    }

    // This overload hides the base's abrir, which is why callers holding a bare screen pointer
    // qualify the call with the base's name.
    bool abrir(const Cadastro& c) { return CadastroNoBanco::abrir(c.criar()); }
    QString naTela(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    Variant daTabela(const Cadastro& c, const char* coluna, const QString& codigo)
    {
        // The code goes into the SQL unquoted, so it must be the text of a number, such as "77".
        return ler(QStringLiteral("SELECT %1 AS v FROM %2 WHERE %3 = %4")
                       .arg(QLatin1String(coluna), QLatin1String(c.nome), QLatin1String(c.chave), codigo));
    }
    int32_t quantos(const Cadastro& c)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(c.nome))).paraLong();
    }
    void guardar(const Cadastro& c, int32_t codigo, const char* nome)
    {
        // The first arg fills %1 to %3 in one pass; the chained ones then take the lowest marker
        // left, %4 for the code and %5 for the name. Swapping them would swap the values. The name
        // is quoted as it stands, so it must hold no apostrophe.
        executar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, '%5')")
                     .arg(QLatin1String(c.nome), QLatin1String(c.chave), QLatin1String(c.campoDoNome))
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
    }
};

// How each of the five register screens of products and pumps reads its
// rights: the flags' prefix and which values grant.
struct DireitosDaTela {
    const char* nome;
    std::function<EditingScreen*()> criar;
    const char* prefixo;  // nullptr: every right granted, no flag read
    bool somenteUm;       // only a flag of exactly 1 grants, else any non-zero
    // The key box, expected to hold the focus once a typed character has started the query.
    const char* chave;
};

const DireitosDaTela TelasComDireitos[] = {
    {"GrupoNBM", [] { return new GrupoNBM; }, "FlCProdutos", false, "Cd_GrupoNBM"},
    {"GrupoProduto", [] { return new GrupoProduto; }, "FlCProdutos", false, "Cd_GrupoProduto"},
    {"NaturezaProduto", [] { return new NaturezaProduto; }, nullptr, false, "Cd_Natureza"},
    {"Produto", [] { return new Produto; }, "FlCProdutos", true, "Cd_Produto"},
    {"Bomba", [] { return new Bomba; }, "FlCBombas", true, "Cd_Bomba"},
};

// Each screen with its query flag alone at 0, 1 and 2: granted, only
// Consultar is offered and a key typed on the idle screen starts the query;
// none granted: the refusal, logged once, and no window.
TEST_F(ClassesDeProdutoTest, DireitosPorTela)
{
    empresaLida();
    // Ends at 6: one refusal for each product group screen, at 0, and two each for Produto and
    // Bomba, at 0 and 2.
    int32_t recusas = 0;
    for (const DireitosDaTela& t : TelasComDireitos) {
        for (const int32_t valor : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << t.nome << " " << valor);
            // A screen that reads no flag still has the product flags varied, which shows that it
            // opens with every command whatever they hold.
            const QString prefixo = QLatin1String(t.prefixo ? t.prefixo : "FlCProdutos");
            // The other three flags are put at 0 so that the query flag alone decides whether the
            // screen opens.
            for (const char* sufixo : {"_I", "_A", "_E"})
                direitos({qPrintable(prefixo + QLatin1String(sufixo))}, 0);
            direitos({qPrintable(prefixo + QStringLiteral("_C"))}, valor);
            const bool todos = t.prefixo == nullptr;
            // With the flag at 2, GrupoNBM opens, since any non-zero grants, while Produto is
            // refused, since only 1 does.
            const bool abre = todos || (t.somenteUm ? valor == 1 : valor != 0);
            if (!abre) {
                // Queued before the opening, because the refusal is shown while abrir is still
                // running.
                caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
                ++recusas;
            }
            ASSERT_EQ(CadastroNoBanco::abrir(t.criar()), abre);
            EXPECT_EQ(caixas.pendentes(), 0u);
            if (!abre)
                continue;
            EXPECT_EQ(oferecidos(), todos ? QStringLiteral("IACE") : QStringLiteral("C"));
            if (!todos) {
                // No command is chosen first: the key alone must take the idle screen to state 3,
                // the query.
                digitar(QStringLiteral("1"));
                EXPECT_EQ(andamento(), 3);
                EXPECT_EQ(foco(), QLatin1String(t.chave));
            }
            // Reached only by screens that opened; a refused one has left the pass already, with
            // no window to close.
            fechar();
        }
    }
    EXPECT_EQ(logDoDia().count(QStringLiteral("Acesso negado")), recusas) << "one record each refusal";
}

// Inclusion, alteration by Salvar then Concluir, query and deletion (No,
// then Yes), by keys and the Edição menu; the typed code is the NBM
// group's, the other two show the generated one after the conclusion.
TEST_F(ClassesDeProdutoTest, CicloDeEdicaoPelasTeclas)
{
    for (const Cadastro& c : Cadastros) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(abrir(c));
        menu("mnuEdicaoIncluir");
        QWidget* chave = tela->controle<QWidget>(c.chave);
        // The key box and the search button must agree: both enabled for a typed code, both
        // disabled for a generated one.
        EXPECT_EQ(chave->isEnabled(), c.codigoDigitado);
        EXPECT_EQ(tela->controle<QWidget>("cmdBuscarDadosPersistidos")->isEnabled(), c.codigoDigitado);
        if (c.codigoDigitado)
            lerPeloCodigo(QStringLiteral("77"));
        ASSERT_EQ(foco(), QLatin1String(c.campoDoNome));
        digitar(QStringLiteral("combustiveis"));
        caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        ASSERT_EQ(quantos(c), 1);
        // The code is read back from the table because two of the screens generate it; the count
        // of 1 just asserted makes the row unambiguous.
        const QString codigo =
            ler(QStringLiteral("SELECT %1 AS v FROM %2").arg(QLatin1String(c.chave), QLatin1String(c.nome))).paraString();
        if (c.codigoDigitado) {
            EXPECT_EQ(codigo, QStringLiteral("77"));
        }
        // Typed in lower case, stored in upper case.
        EXPECT_EQ(daTabela(c, c.campoDoNome, codigo).paraString(), QStringLiteral("COMBUSTIVEIS"));
        EXPECT_EQ(andamento(), 0);

        menu("mnuEdicaoAlterar");
        ASSERT_EQ(foco(), QLatin1String(c.chave));
        lerPeloCodigo(codigo);
        EXPECT_EQ(naTela(c.campoDoNome), QStringLiteral("COMBUSTIVEIS"));
        // Selecting the whole name makes the typed text replace it; without this the old name
        // could remain around the new one.
        tela->controle<TextBox>(c.campoDoNome)->setFocus();
        tela->controle<TextBox>(c.campoDoNome)->selectAll();
        digitar(QStringLiteral("oleos"));
        // The count before Salvar is kept so that a message box shown by it would be noticed.
        const size_t mostradas = caixas.mostradas().size();
        menu("mnuEdicaoSalvar");
        EXPECT_EQ(caixas.mostradas().size(), mostradas) << "Salvar tells nothing";
        EXPECT_EQ(daTabela(c, c.campoDoNome, codigo).paraString(), QStringLiteral("OLEOS"));
        EXPECT_EQ(andamento(), 2) << "Salvar keeps the record in hand";
        tela->controle<TextBox>(c.campoDoNome)->setFocus();
        // End drops any selection and puts the caret after "OLEOS", so the typing appends and
        // gives "OLEOS E GRAXAS".
        teclar(Qt::Key_End);
        digitar(QStringLiteral(" e graxas"));
        caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(daTabela(c, c.campoDoNome, codigo).paraString(), QStringLiteral("OLEOS E GRAXAS"));
        EXPECT_EQ(andamento(), 0);

        menu("mnuEdicaoConsultar");
        lerPeloCodigo(codigo);
        EXPECT_EQ(naTela(c.campoDoNome), QStringLiteral("OLEOS E GRAXAS"));
        // Concluding a query expects no message: it just clears the fields and returns to idle.
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(andamento(), 0);
        EXPECT_EQ(naTela(c.campoDoNome), QString());

        menu("mnuEdicaoExcluir");
        lerPeloCodigo(codigo);
        const Mensagem confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                                vbYesNo, vbQuestion, vbDefaultButton2};
        // After No the row stays and the deletion remains in hand, so the second Concluir below
        // asks again without the code being read anew.
        caixas.esperar(confirma, vbNo);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(quantos(c), 1);
        // Two boxes are queued in the order they appear: the question answered Yes, then the
        // success notice.
        caixas.esperar(confirma, vbYes);
        caixas.esperar(aviso("Registro excluído com sucesso!", "Registro excluído"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(quantos(c), 0);
        fechar();
    }
}

// "?" in the code box: closed without a choice the box stays empty and
// nothing is read; a choice fills the code and reads the record at once.
// An unknown code in states 2 to 4 is refused and the screen goes idle.
TEST_F(ClassesDeProdutoTest, BuscaECodigoDesconhecido)
{
    for (const Cadastro& c : Cadastros) {
        SCOPED_TRACE(c.nome);
        // The row is written straight to the table, so the search has a record to find without
        // going through an inclusion.
        guardar(c, 5, "LUBRIFICANTES");
        ASSERT_TRUE(abrir(c));
        menu("mnuEdicaoAlterar");
        fecharABusca();
        EXPECT_EQ(naTela(c.chave), QString());
        EXPECT_EQ(naTela(c.campoDoNome), QString());
        // Closing the search leaves the alteration in progress, so the next search can start from
        // the same box.
        EXPECT_EQ(andamento(), 2);
        EXPECT_EQ(escolherNaBusca(2, QStringLiteral("LUBRIFICANTES")), QLatin1String(c.legendaDaBusca));
        QCoreApplication::processEvents();
        EXPECT_EQ(naTela(c.chave), QStringLiteral("5"));
        EXPECT_EQ(naTela(c.campoDoNome), QStringLiteral("LUBRIFICANTES"));
        EXPECT_EQ(foco(), QLatin1String(c.campoDoNome));
        // Brings the screen back to idle before the loop. Inside it no cancel is needed, since
        // each refusal returns to idle by itself.
        menu("mnuEdicaoCancelar");
        for (const char* comando : {"mnuEdicaoAlterar", "mnuEdicaoConsultar", "mnuEdicaoExcluir"}) {
            SCOPED_TRACE(comando);
            menu(comando);
            // Queued before the code is read, because the search button itself raises the refusal.
            caixas.esperar(aviso("Registro não encontrado", "Registro inexistente", vbCritical), vbOK);
            lerPeloCodigo(QStringLiteral("99"));
            EXPECT_EQ(caixas.pendentes(), 0u);
            EXPECT_EQ(andamento(), 0);
        }
        fechar();
    }
}

// Refusals: a blank name lists the business object's item and keeps the
// screen's state and fields; a duplicate typed NBM code is refused.
TEST_F(ClassesDeProdutoTest, RecusasMantemEstadoECampos)
{
    for (const Cadastro& c : Cadastros) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(abrir(c));
        menu("mnuEdicaoIncluir");
        if (c.codigoDigitado)
            lerPeloCodigo(QStringLiteral("8"));
        // Called directly rather than by the menu, so the error can be caught and its number,
        // source and text examined; through the menu it ends in a message box, as the duplicate
        // below does.
        const Erro e = teste::erroDe([&] { tela->Concluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> %1.Concluir, ").arg(QLatin1String(c.nome))))
            << e.fonte().toStdString();
        EXPECT_TRUE(e.descricao().contains(QStringLiteral(") É obrigatório informar o nome"))) << e.descricao().toStdString();
        EXPECT_EQ(andamento(), 1);
        if (c.codigoDigitado) {
            EXPECT_EQ(naTela(c.chave), QStringLiteral("8"));
        }
        EXPECT_EQ(quantos(c), 0);
        fechar();
    }
    const Cadastro& nbm = Cadastros[0];
    // Stored only after the loop, whose checks need an empty table.
    guardar(nbm, 8, "OUTRO");
    ASSERT_TRUE(abrir(nbm));
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("8"));
    // Two Tabs carry the focus from the code to the name without pressing the search button, so
    // the duplicate is met only at the conclusion.
    teclar(Qt::Key_Tab);
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Nm_GrupoNBM"));
    digitar(QStringLiteral("novo"));
    caixas.esperar(erro(QStringLiteral("Registro existente, não permitido inclusão.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(naTela("Nm_GrupoNBM"), QStringLiteral("NOVO"));
    // The stored row must keep its old name: the refused inclusion may not overwrite it.
    EXPECT_EQ(daTabela(nbm, "Nm_GrupoNBM", QStringLiteral("8")).paraString(), QStringLiteral("OUTRO"));
}

// A database failure out of the conclusion reaches the dispatcher with
// the screen's member appended to its source.
TEST_F(ClassesDeProdutoTest, FalhaDoBancoComATelaNaFonte)
{
    ASSERT_TRUE(abrir(Cadastros[0]));
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("9"));
    teclar(Qt::Key_Tab);
    teclar(Qt::Key_Tab);
    digitar(QStringLiteral("nove"));
    // Dropped only once the fields are filled, so that the failure arises inside Concluir and not
    // in an earlier step.
    executar(QStringLiteral("DROP TABLE GrupoNBM"));
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_GT(e.numero(), ErroNumero::hr(0x8004032C)) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> GrupoNBM.Concluir, "))) << e.fonte().toStdString();
}

// The nature screen: "SIM" stores the ICMS substitution shown, "NÃO" not;
// a CFOP box takes 4 characters and a complement 1; the 24 fields are
// stored as typed, in tab order after the flag.
TEST_F(ClassesDeProdutoTest, NaturezaComCfopsEDestaque)
{
    const Cadastro& c = Cadastros[2];
    ASSERT_TRUE(abrir(c));
    // The pair's deduction turns both literals into const char*, so the two entries have one type
    // and can share a braced list.
    for (const auto& [escolha, destacar] : {std::pair{"SIM", true}, std::pair{"NÃO", false}}) {
        SCOPED_TRACE(escolha);
        // Each pass needs an empty table, because the new code is later read by a SELECT with no
        // condition.
        executar(QStringLiteral("DELETE FROM NaturezaProduto"));
        menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("Nm_Natureza"));
        digitar(QStringLiteral("revenda"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Ic_DestacarIcmsST"));
        EXPECT_EQ(tela->controle<ComboBox>("Ic_DestacarIcmsST")->currentText(), QStringLiteral("NÃO"));
        // The list starts at "NÃO", its first entry; one Down reaches "SIM".
        if (destacar)
            teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        QStringList campos;
        for (int par = 0; par < 12; ++par) {
            // The focused control's name is recorded at each step, giving the tab order and,
            // later, the column to read.
            campos << foco();
            // Six characters are typed to prove the limit of 4: for par 3, "5103x9" must be kept
            // as "5103". Likewise "ab" must be kept as "A" in the complement.
            digitar(QStringLiteral("%1x9").arg(5100 + par));
            teclar(Qt::Key_Return);
            campos << foco();
            digitar(QStringLiteral("ab"));
            teclar(Qt::Key_Return);
        }
        caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), 0u);
        const QString codigo = ler(QStringLiteral("SELECT Cd_Natureza AS v FROM NaturezaProduto")).paraString();
        EXPECT_EQ(daTabela(c, "Ic_DestacarIcmsST", codigo).paraLong() != 0, destacar);
        ASSERT_EQ(campos.size(), 24);
        EXPECT_EQ(campos.first(), QStringLiteral("Cd_CFOPVendaEstadual"));
        EXPECT_EQ(campos.last(), QStringLiteral("Cd_CFOPCompRemessaConsertoInterestadual"));
        for (int i = 0; i < campos.size(); ++i) {
            // Even positions are CFOPs and odd ones complements: position 6 belongs to pair 3 and
            // holds "5103", position 7 holds "A".
            const QString esperado = i % 2 ? QStringLiteral("A") : QString::number(5100 + i / 2);
            EXPECT_EQ(daTabela(c, campos[i].toLatin1().constData(), codigo).paraString(), esperado) << campos[i].toStdString();
        }
        EXPECT_EQ(tela->controle<ComboBox>("Ic_DestacarIcmsST")->currentText(), QStringLiteral("NÃO"))
            << "cleared back to its first entry";
    }
}

// Only the group screen offers Exportar, and only in states 1 to 4.
TEST_F(ClassesDeProdutoTest, ExportarSoNoGrupoForaDoRepouso)
{
    for (const Cadastro& c : Cadastros) {
        SCOPED_TRACE(c.nome);
        const bool oferece = QLatin1String(c.nome) == QLatin1String("GrupoProduto");
        ASSERT_TRUE(abrir(c));
        // Fetched after the screen opens and kept through the loop, as only its visibility is
        // expected to change with the state.
        QAction* exportar = janela->edicao().botao(QStringLiteral("Exportar"));
        EXPECT_FALSE(exportar->isVisible());
        for (const char* comando : {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar", "mnuEdicaoExcluir"}) {
            menu(comando);
            EXPECT_EQ(exportar->isVisible(), oferece) << comando;
            // Cancelling returns to idle, where the button must be hidden again even on the group
            // screen.
            menu("mnuEdicaoCancelar");
            EXPECT_FALSE(exportar->isVisible()) << comando;
        }
        fechar();
    }
}

// Each screen as a person sees it, with no cut text.
TEST_F(ClassesDeProdutoTest, Retratos)
{
    for (const Cadastro& c : Cadastros) {
        ASSERT_TRUE(abrir(c));
        // The picture is taken with an alteration started, not on the idle screen.
        menu("mnuEdicaoAlterar");
        teste::fotografar(*tela, QLatin1String(c.nome));
        // The cut texts are joined and compared with an empty string, so a failure prints the
        // texts themselves and not just a count.
        EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "") << c.nome;
        fechar();
    }
}

}  // namespace
